#include "printing/Frmoprintdbk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

// The books of the selection with the texts of their documents.
constexpr auto cBoekenProvider = "DSPDetailboekenAfdruk";
constexpr auto cFactuurFilter = "(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))";
constexpr auto cLeveringFilter = "(DB_SalesPurch = 'C') and (TypeDetailboek = '3')";

void Vernauw(TQumoClientDataSet& boeken, const char* filter, const char* type1, const char* type2, const char* type3)
{
    boeken.SetProvName(S(cBoekenProvider));
    boeken.ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    boeken.ParamByName(S("TYPEDETAILBOEK1"))->SetValue(S(type1));
    boeken.ParamByName(S("TYPEDETAILBOEK2"))->SetValue(S(type2));
    boeken.ParamByName(S("TYPEDETAILBOEK3"))->SetValue(S(type3));
    boeken.AddNamedFilter(S("Detailboeken"), S(filter), false, 0, true);
}

} // namespace

ToPrintCommCSCDbkForm::ToPrintCommCSCDbkForm(QWidget* parent)
    : ToPrintCommCSCDbkForm(parent, S("Fact : Afdruk-Facturen : overzicht detailboeken"), S("Afdruk facturen"))
{
}

ToPrintCommCSCDbkForm::ToPrintCommCSCDbkForm(QWidget* parent, const QString& caption, const QString& group)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    SetCaption(caption);
    SetGroup(group);
    SetTabCaption(S("Detailboeken"));
    Vernauw(*CDSDetailboeken, cFactuurFilter, "5", "6", "6");
}

ToPrintCommCSCDetDbkform::ToPrintCommCSCDetDbkform(QWidget* parent)
    : ToPrintCommCSCDbkForm(parent, S("Fact : Afdruk-Facturen in lijstvorm : overzicht detailboeken"),
                            S("Afdruk facturen in lijstvorm"))
{
}

ToPrintLevform::ToPrintLevform(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    SetCaption(S("Fact : Afdruk-Leveringen in lijstvorm : overzicht detailboeken"));
    SetGroup(S("Afdruk leveringen in lijstvorm"));
    SetTabCaption(S("Detailboeken"));
    Vernauw(*CDSDetailboeken, cLeveringFilter, "3", "3", "3");
    CDSDetailboeken->AddNamedFilter(S("MailenToegestaan"), S("DB_ELECTRONICINVOICE = '+'"), false);
    const auto vorige = CDSDetailboeken->AfterOpen;
    CDSDetailboeken->AfterOpen = [vorige](TDataSet& dataSet) {
        if (vorige)
            vorige(dataSet);
        dataSet.SetDisplayLabels({{"DB_TEXTINVOICE_FK", "Id Tekst voet"}, {"DB_TEXTINVOICE2_FK", "Id Tekst hoofding"}});
    };
}
