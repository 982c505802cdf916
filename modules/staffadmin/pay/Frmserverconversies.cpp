#include "Frmserverconversies.h"

#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

constexpr auto cErrorsProvider = "DSPBBANTOIBANERRORS";
constexpr auto cBBANCounts = "DSPBBANTOIBANCounts";
constexpr auto cTelCounts = "DSPConvTelCounts";
constexpr int cJobBBAN = 264;
constexpr int cJobTel = 390;

// The names of the kinds in the counts message, by kind number.
QString TellingNaam(int soort)
{
    switch (soort) {
    case 1:
        return S("Personeelsleden");
    case 2:
        return S("Leerlingen/Cursisten");
    case 3:
        return S("Officieel/Structuur");
    default:
        return TConvertServerBaseForm::SoortNaam(soort);
    }
}

} // namespace

QString TConvertServerBaseForm::SoortNaam(int soort)
{
    switch (soort) {
    case 1:
        return S("Personeel");
    case 2:
        return S("Leerling/Cursist");
    case 3:
        return S("Officieel/Structuur");
    default:
        return S("Onbekende soort : ") + QString::number(soort);
    }
}

TConvertServerBaseForm::TConvertServerBaseForm(QWidget* parent, int jobType, const char* countsProvider)
    : TQumoDBForm(parent), FJobType(jobType)
{
    SetGroup(S("Extra"));
    Screenrights::NoRecordChanges(*this);

    FErrors = CreateClientDataSet(S(cErrorsProvider), S("CDSErrors"));
    FErrors->SetReadOnly(true);
    FErrors->AddCalcField(S("J_SOORT"), TFieldType::ftString, 25);
    FErrors->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("J_SOORT"))->SetAsString(SoortNaam(dataSet.FieldByName(S("J_INTEGER2"))->AsInteger()));
    };
    FErrors->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_LONGTEXT1", "Naam"},
                                  {"J_LONGTEXT2", "Voornaam"},
                                  {"J_LONGTEXT3", "Bericht"},
                                  {"J_TEXT1", "Bankrekening"},
                                  {"J_TEXT2", "Code"},
                                  {"J_TEXT3", "Stamboek"},
                                  {"J_INTEGER1", "ID"},
                                  {"J_INTEGER2", "Soort"},
                                  {"J_SOORT", "Soort"}});
        dataSet.HideFields({"J_ID", "J_INTEGER2"});
    };
    FDSErrors = CreateDataSource(FErrors);
    SetMainDataSource(FDSErrors);
    FCounts = CreateClientDataSet(S(countsProvider), S("CDSCounts"));
    FCounts->SetReadOnly(true);
    AddReportDef(S("Foutenrapport"), S("bbantoibanfouten.arf"), true);

    FCBPersoneel = Named<QCheckBox>(S("CBPersoneel"), S("&Personeel"), this);
    FCBLeerlingen = Named<QCheckBox>(S("CBLeerlingen"), S("Leerlingen/Cursisten"), this);
    FBExecute = Named<QPushButton>(S("BExecute"), S("&Omzetten"), this);
    connect(FBExecute, &QPushButton::clicked, this, Guarded([this] { Omzetten(); }));
}

int TConvertServerBaseForm::Soorten() const
{
    int soorten = 0;
    if (FCBPersoneel->isChecked())
        soorten |= 1;
    if (FCBLeerlingen->isChecked())
        soorten |= 2;
    if (FCBOfficieel && FCBOfficieel->isChecked())
        soorten |= 4;
    return soorten;
}

void TConvertServerBaseForm::Omzetten()
{
    const int soorten = Soorten();
    if (soorten == 0)
        Qumoutils::RaiseClientError(GeenSoortTekst());
    FErrors->Close();
    FCounts->Close();
    if (FJobID < 0)
        FJobID = GetJobID();
    else
        CleanJob(FJobType, FJobID, QVariant());
    ExecuteJob(FJobType, FJobID, CreateJobData({soorten}));
    FCounts->FetchParams();
    FCounts->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FCounts->Open();
    QStringList regels{S("Omzetting voltooid:")};
    for (FCounts->First(); !FCounts->Eof(); FCounts->Next())
        regels << TellingRegel(*FCounts);
    Qumodlg::ShowMessage(regels.join(u'\n'));
    FErrors->FetchParams();
    FErrors->RefreshParam(S("J_JOBID"), FJobID);
}

void TConvertServerBaseForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const TParam* job = FErrors->FindParam(S("J_JOBID"));
    params << S("JobiD=%1").arg(job && !job->Value().isNull() ? job->Value().toInt() : FJobID);
}

// --- account numbers

TConvertBBANToIBANForm::TConvertBBANToIBANForm(QWidget* parent)
    : TConvertServerBaseForm(parent, cJobBBAN, cBBANCounts)
{
    SetCaption(S("Extra BBAN omzetten naar IBAN"));
    SetTabCaption(S("Omzetting BBAN naar IBAN"));
    auto* grid = Schermdelen::Grid(this, "GRErrors", FDSErrors);
    auto* boxes = new QHBoxLayout();
    boxes->addWidget(FCBPersoneel);
    boxes->addWidget(FCBLeerlingen);
    boxes->addStretch(1);
    boxes->addWidget(FBExecute);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(grid, 1);
    resize(800, 500);
}

QString TConvertBBANToIBANForm::TellingRegel(const TDataSet& counts) const
{
    const int aantal = counts.FieldByName(S("J_INTEGER2"))->AsInteger();
    const int fout = counts.FieldByName(S("J_INTEGER3"))->AsInteger();
    return S("%1 %2, %3 correct, %4 fout.")
        .arg(aantal)
        .arg(TellingNaam(counts.FieldByName(S("J_INTEGER1"))->AsInteger()))
        .arg(aantal - fout)
        .arg(fout);
}

QString TConvertBBANToIBANForm::GeenSoortTekst() const
{
    return S("Gelieve minstens een van \"Personeel\" of \"Leerlingen/Cursisten\" aan te vinken");
}

// --- phone numbers

TConvertTelGsmFaxForm::TConvertTelGsmFaxForm(QWidget* parent)
    : TConvertServerBaseForm(parent, cJobTel, cTelCounts)
{
    SetCaption(S("Extra Conversie Tel, Gsm en Fax-nummer"));
    SetTabCaption(S("Conversie Tel, Gsm en Fax-nummer"));
    FCBOfficieel = Named<QCheckBox>(S("CBOfficieel"), S("Officieel/Structuur"), this);
    auto* boxes = new QHBoxLayout();
    boxes->addWidget(FCBPersoneel);
    boxes->addWidget(FCBLeerlingen);
    boxes->addWidget(FCBOfficieel);
    boxes->addStretch(1);
    boxes->addWidget(FBExecute);

    auto* uitleg = Named<QGroupBox>(S("GBSchrijfwijze"),
                                    S("De schrijfwijze van telefoon- en faxnummers in België"), this);
    auto* uitlegLayout = new QVBoxLayout(uitleg);
    const auto deel = [&](const char* titel, const char* naam, const QString& tekst) {
        auto* kop = new QLabel(S(titel), uitleg);
        QFont bold = kop->font();
        bold.setBold(true);
        kop->setFont(bold);
        auto* label = Named<QLabel>(S(naam), tekst, uitleg);
        label->setWordWrap(true);
        uitlegLayout->addWidget(kop);
        uitlegLayout->addWidget(label);
    };
    deel("Nationale telefoon- en faxnummers", "LNationaal", NationaleTekst());
    deel("Internationale telefoon- en faxnummers (België)", "LInternationaal", InternationaleTekst());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(uitleg, 1);
    resize(700, 460);
}

QString TConvertTelGsmFaxForm::NationaleTekst()
{
    return S("Een nationaal nummer bevat altijd het zonenummer. Een spatie scheidt het zonenummer van het "
             "abonneenummer. Het abonneenummer wordt van rechts af in groepjes van twee cijfers geschreven, "
             "gescheiden door een spatie; heeft het een oneven aantal cijfers, dan begint het met een groepje "
             "van drie. Ook de abonneenummers van gsm-nummers staan in groepjes van twee. Er worden geen punten "
             "gebruikt.\nVoorbeelden: 02 123 45 67, 050 12 34 56, 0475 12 34 56");
}

QString TConvertTelGsmFaxForm::InternationaleTekst()
{
    return S("Een internationaal nummer begint met \"+\", gevolgd door het landnummer (32) en het zonenummer "
             "zonder de 0 vooraan, telkens gescheiden door een spatie. Het abonneenummer wordt geschreven zoals "
             "bij een nationaal nummer.\nVoorbeelden: +32 2 123 45 67, +32 50 12 34 56, +32 475 12 34 56");
}

QString TConvertTelGsmFaxForm::TellingRegel(const TDataSet& counts) const
{
    return S("In totaal %1 records omgezet voor %2")
        .arg(counts.FieldByName(S("TOTALCOUNT"))->AsLargeInt())
        .arg(TellingNaam(counts.FieldByName(S("J_INTEGER1"))->AsInteger()));
}

QString TConvertTelGsmFaxForm::GeenSoortTekst() const
{
    return S("Gelieve minstens een van \"Personeel\" of \"Leerlingen/Cursisten\" of \"Officieel/Structuur\" aan te "
             "vinken");
}
