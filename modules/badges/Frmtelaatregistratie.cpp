#include "Frmtelaatregistratie.h"

#include "Screenrights.h"
#include "Kaartregels.h"
#include "Regbadges.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "messaging/Messengers.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPInstellingenTelaat";
constexpr auto cAfwezighedenProvider = "DSPLeerlingAfwezig";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cCodeFilter = "AC_ZEROZU = 'L'";
constexpr auto cTeLaatCode = "L";
constexpr auto cBriefje = "Afwezigheidsbriefje";
constexpr auto cBriefjeBestand = "LLAfwBrief.arf";
constexpr auto cMeegeleverd = ":/badges/reports";

constexpr auto cGeenKaart = "Geen kaart";
constexpr auto cLezen = "Lezen kaart";
constexpr auto cOpzoeken = "Opzoeken leerling gegevens";
constexpr auto cNietGevonden = "Geen leerling of inschrijving gevonden.";
constexpr auto cReedsAfwezig = "Er is reeds een afwezigheid (%1) geregistreerd.";
constexpr auto cReedsOngekend = "Er is reeds een ongekende afwezigheid geregistreerd.";

} // namespace

TTelaatRegistratieForm::TTelaatRegistratieForm(QWidget* parent) : TQumoDBForm(parent)
{
    Regbadges::Toepassen(*this, StaticClassName());
    AddReportDef(S(cBriefje), S(cBriefjeBestand), true);
    SetShippedReportFolder(S(cMeegeleverd));
    Klok = [] { return QDateTime::currentDateTime(); };

    FInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSInstelling"));
    FInstelling->SetReadOnly(true);
    FInstelling->SetIDField(S("IU_ID"));
    FInstelling->Sort(S("IS_CODE"));
    FInstelling->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"KL_CODE", "Klas"}, {"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Instelling"}});
    };

    FAfwezigheden = CreateClientDataSet(S(cAfwezighedenProvider), S("CDSAfwezigheden"));
    FAfwezigheden->SetIDField(S("AF_ID"));
    FAfwezigheden->SetChangedByField(S("AF_VERANDERDDOOR"));
    FAfwezigheden->SetChangedOnField(S("AF_VERANDERDOP"));
    FAfwezigheden->AfterOpen = [](TDataSet& dataSet) {
        for (const char* veld : {"AF_CODE_FKP", "AF_VAN", "AF_TOT"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    FAfwezigheden->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AF_INUIT_FK"))->SetValue(FAfwezigheden->ParamByName(S("IU_ID"))->Value());
    };
    FDSAfwezigheden = CreateDataSource(FAfwezigheden);
    SetMainDataSource(FDSAfwezigheden);
    Screenrights::NoRecordChanges(*this);

    FCodes = CreateClientDataSet(S(cCodesProvider), S("CDSAfwCodes"));
    FCodes->SetReadOnly(true);
    FCodes->Sort(S("AC_CODE"));
    FCodes->ParamByName(S("Kalender"))->SetValue(S("-"));
    FCodes->ParamByName(S("Leerling"))->SetValue(S("+"));
    FCodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"AC_CODE", "Code"}, {"AC_OMSCHRIJVING", "Omschrijving"}});
        dataSet.SetFilter(S(cCodeFilter));
        dataSet.SetFiltered(true);
    };

    FKaart = Named<TBelgIDFrame>(S("BelgIDFrame"), this);
    FKaart->setFixedWidth(520);

    FStatus = Named<QLabel>(S("LBStatus"), S(cGeenKaart), this);
    QFont vet = FStatus->font();
    vet.setBold(true);
    vet.setPointSize(vet.pointSize() + 2);
    FStatus->setFont(vet);

    FInschrijving = Named<TQumoCustomLookupEdit>(S("LEInschrijving"), this);
    FInschrijving->SetLookupDataSet(FInstelling, S("IU_ID"), S("KL_CODE"));
    FInschrijving->setEnabled(false);
    FInschrijving->OnChange = [this] {
        if (!FVullen && FInstelling->Active() && FInschrijving->GetLookupID() >= 0)
            ControleerInschrijving();
    };
    FDatumLabel = Named<QLabel>(S("LBDatum"), this);
    FDagdeelLabel = Named<QLabel>(S("LBDagdeel"), this);
    FReden = Named<QLineEdit>(S("EReden"), this);
    FReden->setMaxLength(250);
    FReden->setEnabled(false);
    FCode = Named<TQumoCustomLookupEdit>(S("LECode"), this);
    FCode->SetLookupDataSet(FCodes, S("AC_ID"), S("AC_CODE"));
    FCode->setEnabled(false);
    FBriefje = Named<QCheckBox>(S("CBBriefje"), S("Afdrukken briefje voor leraar"), this);
    FSms = Named<QCheckBox>(S("CBSms"), S("SMS ouder(s)"), this);
    FVerwerken = Named<QPushButton>(S("BVerwerken"), S("Verwerken"), this);
    FVerwerken->setEnabled(false);
    connect(FVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));

    auto* datum = new QHBoxLayout;
    datum->addWidget(FDatumLabel);
    datum->addWidget(FDagdeelLabel);
    datum->addStretch(1);
    auto* velden = new QFormLayout;
    velden->addRow(S("Klas - Instelling"), FInschrijving);
    velden->addRow(S("Datum"), datum);
    velden->addRow(S("Reden te laat"), FReden);
    velden->addRow(S("Code afwezig"), FCode);
    velden->addRow(QString(), FBriefje);
    velden->addRow(QString(), FSms);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(FVerwerken);

    // The card frame has a place of its own: it is centred by hand.
    auto* kaartPlaats = new QWidget(this);
    kaartPlaats->setMinimumHeight(FKaart->sizeHint().height());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kaartPlaats);
    layout->addWidget(FStatus);
    layout->addLayout(velden);
    layout->addLayout(knoppen);
    layout->addStretch(1);
    FKaart->raise();

    FTimer = Named<QTimer>(S("Timer"), this);
    FTimer->setInterval(PollInterval);
    connect(FTimer, &QTimer::timeout, this, [this] { RunUserAction([this] { Tik(); }); });
    resize(640, 420);
}

bool TTelaatRegistratieForm::DoBeforePrint(const QString& reportName)
{
    FRapport = reportName.isEmpty() ? S(cBriefje) : reportName;
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TTelaatRegistratieForm::DoAfterPrint(const QString& reportName)
{
    TQumoDBForm::DoAfterPrint(reportName);
    FRapport.clear();
}

// The note names the enrolment and, for itself only, what the desk
// recorded.
void TTelaatRegistratieForm::DoOnGetPrintParams(QStringList& params)
{
    if (FInstelling->Active() && !FInstelling->IsEmpty())
        for (const char* veld : {"LB_ID", "IU_ID", "IS_ID"})
            TDMQumo::SetParamLine(params, S(veld), FInstelling->FieldByName(S(veld))->AsString());
    if (FRapport == QLatin1String(cBriefje)) {
        TDMQumo::SetParamLine(params, S("AF_Datum"), Sysutils::DateToStr(Sysutils::QDateToDateTime(FWerkdatum)));
        TDMQumo::SetParamLine(params, S("AF_Uur"), QString::number(FWerkuur));
        TDMQumo::SetParamLine(params, S("AF_Reden"), FReden->text());
        TDMQumo::SetParamLine(params, S("AF_AfwCode"), FCode->Text());
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TTelaatRegistratieForm::ExtraReportDataSets() const
{
    return {FInstelling};
}

void TTelaatRegistratieForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (event->spontaneous())
        return;
    DoHandleRemoved = false;
    DoHandleInserted = true;
    NeemMoment();
    Status(S(cGeenKaart));
    CentreerKaart();
    FTimer->start();
}

void TTelaatRegistratieForm::resizeEvent(QResizeEvent* event)
{
    TQumoDBForm::resizeEvent(event);
    CentreerKaart();
}

void TTelaatRegistratieForm::CentreerKaart()
{
    FKaart->move((width() - FKaart->width()) / 2, FKaart->y());
}

void TTelaatRegistratieForm::NeemMoment()
{
    const QDateTime nu = Klok();
    FWerkdatum = nu.date();
    FWerkuur = Kaartregels::Dagdeel(nu.time());
    FDatumLabel->setText(Sysutils::DateToStr(Sysutils::QDateToDateTime(FWerkdatum)));
    FDagdeelLabel->setText(Kaartregels::DagdeelTekst(FWerkuur));
}

void TTelaatRegistratieForm::Status(const QString& text)
{
    FStatus->setText(text);
    FStatus->repaint();
}

void TTelaatRegistratieForm::Tik()
{
    if (FKaart->CardPresent() && DoHandleInserted && !FKaart->Reading()) {
        FTimer->stop();
        const auto herstart = qScopeGuard([this] { FTimer->start(); });
        DoHandleInserted = false;
        DoHandleRemoved = true;
        KaartIngestoken();
    }
    if (!FKaart->CardPresent() && DoHandleRemoved) {
        FTimer->stop();
        const auto herstart = qScopeGuard([this] { FTimer->start(); });
        DoHandleInserted = true;
        DoHandleRemoved = false;
        KaartVerwijderd();
    }
}

void TTelaatRegistratieForm::KaartIngestoken()
{
    // The moment of the arrival, not the one the screen was opened at: a
    // desk left open past noon records the afternoon.
    NeemMoment();
    Status(S(cLezen));
    FKaart->DoCard();
    Status(S(cOpzoeken));
    FInstelling->Close();
    FInstelling->ParamByName(S("werkdatum"))->SetValue(FWerkdatum);
    FInstelling->ParamByName(S("rijksregnr"))->SetValue(FKaart->EID().NationalNumber);
    FInstelling->ParamByName(S("CardID"))->SetValue(FKaart->EID().GetHexCardChipNumber());
    FInstelling->Open();
    if (FInstelling->IsEmpty()) {
        Status(S(cNietGevonden));
        return;
    }
    FInstelling->First();
    {
        const QScopedValueRollback<bool> vullen(FVullen, true);
        FInschrijving->SetLookupID(FInstelling->FieldByName(S("IU_ID"))->AsInteger());
    }
    ControleerInschrijving();
}

void TTelaatRegistratieForm::KaartVerwijderd()
{
    Wachten();
}

void TTelaatRegistratieForm::ControleerInschrijving()
{
    FInstelling->Locate(S("IU_ID"), FInschrijving->GetLookupID());
    FInschrijving->setEnabled(true);
    FSms->setEnabled(Kaartregels::SmsMogelijk(FInstelling->FieldByName(S("LL_FLAGS"))->AsLargeInt()));

    const QVariant inschrijving = FInstelling->FieldByName(S("IU_ID"))->Value();
    FAfwezigheden->Close();
    FAfwezigheden->ParamByName(S("IU_ID"))->SetValue(inschrijving);
    FAfwezigheden->ParamByName(S("WerkDatum"))->SetValue(FWerkdatum);
    FAfwezigheden->Open();
    bool gedekt = false;
    for (FAfwezigheden->First(); !FAfwezigheden->Eof(); FAfwezigheden->Next()) {
        if (Kaartregels::DektDagdeel(FAfwezigheden->FieldByName(S("AF_VAN"))->AsDate(),
                                     FAfwezigheden->FieldByName(S("AF_VANUUR"))->AsInteger(),
                                     FAfwezigheden->FieldByName(S("AF_TOT"))->AsDate(),
                                     FAfwezigheden->FieldByName(S("AF_TOTUUR"))->AsInteger(), FWerkdatum, FWerkuur)) {
            gedekt = true;
            break;
        }
    }

    FCodes->Close();
    FCodes->ParamByName(S("IS_ID"))->SetValue(FInstelling->FieldByName(S("IS_ID"))->Value());
    FCodes->Open();
    FCode->setEnabled(true);
    if (FCodes->Locate(S("AC_Code"), S(cTeLaatCode)))
        FCode->SetLookupID(FCodes->FieldByName(S("AC_ID"))->AsInteger());
    else
        FCode->SetLookupID(-1);

    if (!gedekt) {
        Status(QString());
        FReden->setText(Kaartregels::RedenBegin(Klok().time()));
        FReden->setEnabled(true);
        FVerwerken->setEnabled(true);
        return;
    }
    const QVariant code = FAfwezigheden->FieldByName(S("AF_CODE_FKP"))->Value();
    if (!code.isNull() && FCodes->Locate(S("AC_ID"), code))
        Status(S(cReedsAfwezig).arg(FCodes->FieldByName(S("AC_CODE"))->AsString()));
    else
        Status(S(cReedsOngekend));
    FReden->setText(FAfwezigheden->FieldByName(S("AF_COMMENTAAR"))->AsString());
    FReden->setEnabled(false);
    FVerwerken->setEnabled(false);
}

void TTelaatRegistratieForm::Verwerken()
{
    const QString codeTekst = FCode->Text();
    if (!FCodes->Active() || !FCodes->Locate(S("AC_Code"), codeTekst))
        Qumoutils::RaiseClientError(S("Afwezigheidscode %s niet gevonden"), {codeTekst});
    const int code = FCodes->FieldByName(S("AC_ID"))->AsInteger();

    if (FBriefje->isChecked())
        Print(S(cBriefje));
    // A message that could not leave does not keep the late arrival from
    // being recorded: the user hears of it once the absence is stored.
    QString smsFout;
    if (FSms->isEnabled() && FSms->isChecked()) {
        try {
            ZendSms();
        } catch (const Exception& e) {
            smsFout = e.Message();
        }
    }

    FAfwezigheden->Append();
    try {
        FAfwezigheden->FieldByName(S("AF_CODE_FKP"))->SetAsInteger(code);
        FAfwezigheden->FieldByName(S("AF_COMMENTAAR"))->SetAsString(FReden->text());
        FAfwezigheden->FieldByName(S("AF_VAN"))->SetAsDate(FWerkdatum);
        FAfwezigheden->FieldByName(S("AF_TOT"))->SetAsDate(FWerkdatum);
        FAfwezigheden->FieldByName(S("AF_VANUUR"))->SetAsInteger(FWerkuur);
        FAfwezigheden->FieldByName(S("AF_TOTUUR"))->SetAsInteger(FWerkuur);
        FAfwezigheden->FieldByName(S("AF_VANWEEKDAG"))->SetAsInteger(0);
        FAfwezigheden->FieldByName(S("AF_TOTWEEKDAG"))->SetAsInteger(0);
        FAfwezigheden->Post();
    } catch (...) {
        FAfwezigheden->Cancel();
        throw;
    }
    Wachten();
    if (!smsFout.isEmpty())
        Qumodlg::ShowMessage(S("De afwezigheid is geregistreerd, maar de SMS kon niet verzonden worden: %1").arg(smsFout));
}

void TTelaatRegistratieForm::ZendSms()
{
    const QStringList nummers = Kaartregels::SmsOntvangers(FInstelling->FieldByName(S("LL_FLAGS"))->AsLargeInt(),
                                                           FInstelling->FieldByName(S("LL_VADERGSM"))->AsString(),
                                                           FInstelling->FieldByName(S("LL_MOEDERGSM"))->AsString());
    if (nummers.isEmpty())
        return;
    MessengerManager().SendSMS(nummers,
                               Kaartregels::TelaatSms(FInstelling->FieldByName(S("LL_NAAM"))->AsString(),
                                                      FInstelling->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                                      FReden->text()));
}

void TTelaatRegistratieForm::Wachten()
{
    Status(S(cGeenKaart));
    FInstelling->Close();
    FInschrijving->SetLookupID(-1);
    FInschrijving->setEnabled(false);
    FReden->clear();
    FReden->setEnabled(false);
    FVerwerken->setEnabled(false);
    FCodes->Close();
    FCode->SetLookupID(-1);
    FCode->setEnabled(false);
    FKaart->ClearCardData();
}
