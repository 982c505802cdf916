/*
 * Shows the sales of one article as totals or as document lines, from the year down to a month.
 * TArtikelVerkoopForm does the work: it creates the read-only dataset, fixes the document type and
 * sales side, and builds the toolbar and grid. The four families below it choose the provider,
 * caption, master key and kind of rows, and the two families of totals add links to the next
 * level. The final classes merely pass one of three TVerkoopSoort constants, whose suffix keeps a
 * user within the same document type while going deeper.
 */
#include "Frmartikelverkoop.h"

#include "Ficheoverzicht.h"
#include "Pricelistconst.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cVerkopen = "C";
constexpr auto cBedragFormaat = "0.00;'-'0.00;0";

// The first text goes to the query as P_CODE, the second into the caption, and the third into the
// class names of the linked screens.
constexpr TVerkoopSoort cLeveringen{"3", "leveringen", "v3"};
constexpr TVerkoopSoort cFacturen{"5", "facturen", "v5"};
constexpr TVerkoopSoort cCreditnotas{"6", "creditnota's", "v6"};

// "Fact : Basisgegevens-Artikelen : leveringen-maanden"
QString VerkoopCaption(const TVerkoopSoort& soort, const char* rol)
{
    QString caption = S("Fact : Basisgegevens-Artikelen : ") + S(soort.Woord);
    // The yearly totals pass an empty role, and their caption ends after the document word. The
    // test reads the first character, so the role may be empty but not null.
    if (*rol)
        caption += S("-") + S(rol);
    return caption;
}

// Builds the class name of a linked screen: "SumMonth" with suffix "v3" gives
// "ToSumMonthSCv3Form". The result must match a class declared in the header, as the compiler does
// not check the text.
QString Variant(const char* family, const TVerkoopSoort& soort)
{
    return S("To%1SC%2Form").arg(S(family), S(soort.Suffix));
}

void SetTotaalLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"CD_YEAR", "Jaar"}, {"AANTAL", "Aantal"}, {"BEDRAG", "Bedrag"}});
    // Serves both the yearly and the monthly totals. FindField is used because the month column
    // need not be there.
    if (TField* maand = dataSet.FindField(S("CD_MONTH")))
        maand->SetDisplayLabel(S("Maand"));
    dataSet.HideFields({"AR_ID", "P_CODE", "DB_SALESPURCH"});
    dataSet.FieldByName(S("BEDRAG"))->SetDisplayFormat(S(cBedragFormaat));
}

void SetLijnLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DB_CODE", "Detailboek"},
                              {"CD_YEAR", "Jaar"},
                              {"CD_MONTH", "Maand"},
                              {"CD_DOCUMENT", "Document"},
                              {"CD_DATE", "Datum"},
                              {"CDD_QTY", "Aantal"},
                              {"CDD_PRICE", "Prijs"},
                              {"CDD_REDUCTION", "%"},
                              {"CDD_AMOUNT", "Bedrag"},
                              {"DB_TYPEIDEN", "T"},
                              {"Naam", "Naam"},
                              {"Voornaam", "Voornaam"},
                              {"Code", "Code"}});
    // The separate name columns of pupils and staff are hidden because the grid shows them joined,
    // in the calculated fields Naam, Voornaam and Code.
    dataSet.HideFields({"CDD_ID", "LL_ID", "LL_NAAM", "LL_VOORNAAM", "PS_CODE", "PS_NAAM", "PS_VOORNAAM"});
    dataSet.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S(cBedragFormaat));
    dataSet.FieldByName(S("CD_DATE"))->SetDisplayFormat(S("dd/mm/yyyy"));
}

// A pupil's line fills the pupil's fields, a staff member's line the staff
// member's: the two joined give the person.
void CalcPersoon(TDataSet& dataSet)
{
    // Joins without a separator and relies on one side being empty: "12" with an empty staff code
    // gives "12", but with "JAN" it would give "12JAN".
    const auto samen = [&dataSet](const char* leerling, const char* personeel) {
        return dataSet.FieldByName(S(leerling))->AsString() + dataSet.FieldByName(S(personeel))->AsString();
    };
    dataSet.FieldByName(S("Naam"))->SetValue(samen("LL_NAAM", "PS_NAAM"));
    dataSet.FieldByName(S("Voornaam"))->SetValue(samen("LL_VOORNAAM", "PS_VOORNAAM"));
    dataSet.FieldByName(S("Code"))->SetValue(samen("LL_ID", "PS_CODE"));
}

} // namespace

TArtikelVerkoopForm::TArtikelVerkoopForm(QWidget* parent, const TVerkoopSoort& soort, const char* provider,
                                         const char* rol, const char* masterKey, bool lines)
    : TQumoDBForm(parent)
{
    SetCaption(VerkoopCaption(soort, rol));
    SetGroup(S(Pricelistconst::Groep));
    CDSVerkoop = CreateClientDataSet(S(provider), S("CDSVerkoop"));
    CDSVerkoop->SetReadOnly(true);
    // These two parameters are fixed for the life of the screen. Article, year and month follow
    // the master row through masterKey.
    CDSVerkoop->ParamByName(S("P_CODE"))->SetValue(S(soort.PCode));
    CDSVerkoop->ParamByName(S("DB_SALESPURCH"))->SetValue(S(cVerkopen));
    // Calculated fields are added here, before the dataset is opened, so that CalcPersoon and
    // SetLijnLabels find them. Totals have no person and skip this.
    if (lines) {
        CDSVerkoop->AddCalcField(S("Naam"), TFieldType::ftString, 100);
        CDSVerkoop->AddCalcField(S("Voornaam"), TFieldType::ftString, 100);
        CDSVerkoop->AddCalcField(S("Code"), TFieldType::ftString, 30);
        CDSVerkoop->OnCalcFields = [](TDataSet& dataSet) { CalcPersoon(dataSet); };
        CDSVerkoop->AfterOpen = [](TDataSet& dataSet) { SetLijnLabels(dataSet); };
    } else
        CDSVerkoop->AfterOpen = [](TDataSet& dataSet) { SetTotaalLabels(dataSet); };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSVerkoop, S(masterKey));

    auto* tools = Named<QToolBar>(S("TBVerkoop"), this);
    tools->addActions(RecordActions());
    GRVerkoop = new TQumoDBgrid(this);
    GRVerkoop->setObjectName(S("GRVerkoop"));
    GRVerkoop->SetDataSource(source);
    // The links are looked up at the click, since the derived constructors add them after this one
    // has run. The line screens have none, and a double click there does nothing.
    GRVerkoop->OnDblClick = Guarded([this] {
        if (!FormLinks().isEmpty())
            OpenDefaultFormLink();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GRVerkoop, 1);
}

ToSumYearForm::ToSumYearForm(QWidget* parent, const TVerkoopSoort& soort)
    : TArtikelVerkoopForm(parent, soort, "DSPSumYear", "", "AR_ID", false)
{
    // Both links keep the document type: from the yearly deliveries they lead to
    // ToSumMonthSCv3Form and ToLineYearSCv3Form.
    AddFormLink(S("Maanden"), S("&Maanden"), Variant("SumMonth", soort), true);
    AddFormLink(S("Jaaroverzicht"), S("&Jaaroverzicht"), Variant("LineYear", soort));
}

ToSumMonthForm::ToSumMonthForm(QWidget* parent, const TVerkoopSoort& soort)
    : TArtikelVerkoopForm(parent, soort, "DSPSumMonth", "maanden", "AR_ID;CD_YEAR", false)
{
    // The master key of this family adds the year to the article, and the linked line screen adds
    // the month as well.
    AddFormLink(S("Maandoverzicht"), S("M&aandoverzicht"), Variant("LineMonth", soort), true);
}

ToLineYearForm::ToLineYearForm(QWidget* parent, const TVerkoopSoort& soort)
    : TArtikelVerkoopForm(parent, soort, "DSPLineYear", "jaaroverzicht", "AR_ID;CD_YEAR", true)
{
}

ToLineMonthForm::ToLineMonthForm(QWidget* parent, const TVerkoopSoort& soort)
    : TArtikelVerkoopForm(parent, soort, "DSPLineMonth", "maandoverzicht", "AR_ID;CD_YEAR;CD_MONTH", true)
{
}

// The twelve constructors combine four families with three document types. The suffix in the class
// name must agree with that of the constant, or the links would lead to another document type.
ToSumYearSCv3Form::ToSumYearSCv3Form(QWidget* parent) : ToSumYearForm(parent, cLeveringen) {}
ToSumYearSCv5Form::ToSumYearSCv5Form(QWidget* parent) : ToSumYearForm(parent, cFacturen) {}
ToSumYearSCv6Form::ToSumYearSCv6Form(QWidget* parent) : ToSumYearForm(parent, cCreditnotas) {}
ToSumMonthSCv3Form::ToSumMonthSCv3Form(QWidget* parent) : ToSumMonthForm(parent, cLeveringen) {}
ToSumMonthSCv5Form::ToSumMonthSCv5Form(QWidget* parent) : ToSumMonthForm(parent, cFacturen) {}
ToSumMonthSCv6Form::ToSumMonthSCv6Form(QWidget* parent) : ToSumMonthForm(parent, cCreditnotas) {}
ToLineYearSCv3Form::ToLineYearSCv3Form(QWidget* parent) : ToLineYearForm(parent, cLeveringen) {}
ToLineYearSCv5Form::ToLineYearSCv5Form(QWidget* parent) : ToLineYearForm(parent, cFacturen) {}
ToLineYearSCv6Form::ToLineYearSCv6Form(QWidget* parent) : ToLineYearForm(parent, cCreditnotas) {}
ToLineMonthSCv3Form::ToLineMonthSCv3Form(QWidget* parent) : ToLineMonthForm(parent, cLeveringen) {}
ToLineMonthSCv5Form::ToLineMonthSCv5Form(QWidget* parent) : ToLineMonthForm(parent, cFacturen) {}
ToLineMonthSCv6Form::ToLineMonthSCv6Form(QWidget* parent) : ToLineMonthForm(parent, cCreditnotas) {}
