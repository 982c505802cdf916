/*
 * Narrows the general detail-book lists to the books that a totals print can use, and names each
 * list after its menu entry. The account-period lists select by type through constructor arguments
 * or query parameters, the class lists through a provider of their own. The article and class
 * lists also set a filter expression, the account-period rubric lists do not. All the work happens
 * in the constructors.
 */
#include "totals/Frmoarttotaaldbk.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

// Type 3 is the delivery book, 5 the invoice book and 6 the credit-note book, the same numbers
// BereidVoor demands of the chosen books.
constexpr auto cLeveringFilter = "(DB_SalesPurch = 'C') and (TypeDetailBoek = '3')";
constexpr auto cFactuurFilter = "(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))";
// Adds the identification type 'L', which KlasParameter treats as pupils, to the conditions of the
// delivery filter.
constexpr auto cKlasLeveringFilter = "(DB_TypeIden = 'L') and (DB_SalesPurch = 'C') and (TypeDetailBoek = '3')";
constexpr auto cKlasFactuurFilter =
    "(DB_TypeIden = 'L') and (DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))";

// The entry serves as group and as middle part of the caption, so it must match the text that the
// corresponding print screen passes to Soort.
void BenoemAfdruk(ToDetailboekForm& form, const QString& entry)
{
    form.SetCaption(S("Fact : Afdruk-") + entry + S(" : overzicht detailboeken"));
    form.SetTabCaption(S("Detailboeken"));
    form.SetGroup(entry);
}

// The query has three type parameters and each gets a value; a list with fewer types repeats one.
// Invoices and credit notes pass 5, 6, 6 and deliveries 3, 3, 3.
void Types(TQumoClientDataSet& boeken, const char* type1, const char* type2, const char* type3)
{
    boeken.ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S(type1));
    boeken.ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S(type2));
    boeken.ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S(type3));
}

// The pupils' books of a main group come without the reference file: the
// list shows code, description and type.
void KlasBoeken(TQumoClientDataSet& boeken, const char* provider)
{
    boeken.SetProvName(S(provider));
    // Runs after every opening, so the labels and the visible columns are restored when the list
    // is reloaded.
    boeken.AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_CODE", "Code"}, {"DB_DESCRIPTION", "Omschrijving"}, {"P_OMSCHRIJVING", "Type"}});
        // Hides every column except the three named ones, so a field added to the provider stays
        // out of sight until it is listed here. The names are compared without regard to case.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            const QString naam = dataSet.Fields(i)->FieldName();
            dataSet.Fields(i)->SetVisible(naam.compare(S("DB_CODE"), Qt::CaseInsensitive) == 0
                                          || naam.compare(S("DB_DESCRIPTION"), Qt::CaseInsensitive) == 0
                                          || naam.compare(S("P_OMSCHRIJVING"), Qt::CaseInsensitive) == 0);
        }
    };
}

} // namespace

ToArtTotaalRekAdmLevDbkform::ToArtTotaalRekAdmLevDbkform(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    BenoemAfdruk(*this, S("Artikeltotalen per rekening op basis van leveringen"));
    FilterBoeken(S(cLeveringFilter));
}

// The base already selects deliveries by its class; the type parameters are set once more here,
// after the base constructor, and no filter is added.
ToArtTotaalRekAdmLevRubDbkform::ToArtTotaalRekAdmLevRubDbkform(QWidget* parent)
    : ToDetailboekSelLevForm(parent)
{
    BenoemAfdruk(*this, S("Rubriektotalen per rekening op basis van leveringen"));
    Types(*CDSDetailboeken, "3", "3", "3");
}

ToArtTotaalRekAdmFacDbkForm::ToArtTotaalRekAdmFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    BenoemAfdruk(*this, S("Artikeltotalen per rekening op basis van facturen"));
    FilterBoeken(S(cFactuurFilter));
}

ToArtTotaalRekAdmFacRubDbkForm::ToArtTotaalRekAdmFacRubDbkForm(QWidget* parent)
    : ToDetailboekSelFacForm(parent)
{
    BenoemAfdruk(*this, S("Rubriektotalen per rekening op basis van facturen"));
    Types(*CDSDetailboeken, "5", "6", "6");
}

ToArtTotaalKlasAdmLevDbkForm::ToArtTotaalKlasAdmLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent)
{
    BenoemAfdruk(*this, S("Artikeltotalen per klas op basis van leveringen"));
    // Provider and AfterOpen handler are in place before the filter is set, so an opening from
    // here on uses both.
    KlasBoeken(*CDSDetailboeken, "DSPDetailboekenSelLL3");
    FilterBoeken(S(cKlasLeveringFilter));
}

ToArtTotaalKlasAdmFacDbkForm::ToArtTotaalKlasAdmFacDbkForm(QWidget* parent)
    : ToArtTotaalKlasAdmFacDbkForm(parent, S("Artikeltotalen per klas op basis van facturen"))
{
}

// Shared by the invoice list and the open-amounts list, which show the same books and differ in
// the entry they are named after.
ToArtTotaalKlasAdmFacDbkForm::ToArtTotaalKlasAdmFacDbkForm(QWidget* parent, const QString& entry)
    : ToDetailboekSelForm(parent)
{
    BenoemAfdruk(*this, entry);
    KlasBoeken(*CDSDetailboeken, "DSPDetailboekenSelLL2");
    FilterBoeken(S(cKlasFactuurFilter));
}

ToArtTotaalKlasAdmFacOpenDbkForm::ToArtTotaalKlasAdmFacOpenDbkForm(QWidget* parent)
    : ToArtTotaalKlasAdmFacDbkForm(parent, S("Openstaande per klas"))
{
}
