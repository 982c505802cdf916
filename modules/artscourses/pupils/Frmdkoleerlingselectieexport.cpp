/*
 * Prints the rows of CDSSelectie, writes them to a file and mails a fiscal attest per pupil. The
 * constructor registers the layouts, creates the datasets and builds the button bar; opening the
 * selection reloads the mail settings and sets which buttons work. Prints follow the current row,
 * so LeesRijgegevens has to load its detail lists before DoOnGetPrintParams turns them into
 * parameters. Mailing needs a setting chosen through KiesMailSetting and passes the pupil to the
 * report in FLLID. The layouts of the adjustable lists stand apart from this and are found by
 * name.
 */
#include "Frmdkoleerlingselectieexport.h"

#include "Adminprefs.h"
#include "Dkonaamsortering.h"
#include "Dkoselectieregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "report/Exportdata.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "report/Appqumoglue.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectieProvider = "DSPDKOBrowseLeerlingSelectie";
constexpr auto cLoopbanenProvider = "DSPDKOAlleInuitLoopbanen";
constexpr auto cBetalingenProvider = "DSPDKOAlleInuitBetalingen";
constexpr auto cTebetalenProvider = "DSPDKOAlleInuitTebetalen";
constexpr auto cFicheProvider = "DSPDKOInuitFiche";
constexpr auto cMailSettingProvider = "DSPDKOMailSettingFiscaalAttest";
constexpr auto cProfielProvider = "DSPDKOSelectieAfdrukProfiel";
constexpr auto cShippedReports = ":/artscourses/pupils/reports";

// These names both register a layout and recognise it later: DoBeforePrint compares with cRapport,
// DoPrint with cInschrijvingsfiche, and the mailing asks for its attachment by
// cFiscaalAttestIndividueel. A different text in one of those places would break the match without
// an error here.
constexpr auto cRapport = "Rapport";
constexpr auto cInschrijvingsfiche = "Inschrijvingsfiche";
constexpr auto cFiscaalAttestIndividueel = "Fiscaal Attest Individueel";

// The formats "&Export" offers, by the extension of the file the user names.
const int cExportFormaten[] = {efCSV, efText, efHTML, efXML, efJSON, efXlsx, efODS};

} // namespace

TDKOLeerlingSelectieExportForm::TDKOLeerlingSelectieExportForm(QWidget* parent)
    : TDKOLeerlingSelectieBaseForm(parent)
{
    SetCaption(S("DKO leerling selectie en export"));
    SetTabCaption(S("Leerling selectie en export"));
    SetShippedReportFolder(S(cShippedReports));
    // The screen is for browsing: both callbacks refuse whatever the current record is.
    OnCanDelete = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };

    AddReportDef(S("Overzicht leerlingen volgens selectie"), S("odkoselectie.arf"), true);
    AddReportDef(S("Etiket voor geselecteerde leerlingen"), S("DKOLeerlingEtiket.arf"));
    AddReportDef(S("Etiket voor geselecteerde leerkrachten"), S("DKOLeerkrachtEtiket.arf"));
    AddReportDef(S("Aanpasbare overzichtslijst (liggend)"), S("dkocustsel.arf"));
    AddReportDef(S("Aanpasbare overzichtslijst (staand)"), S("dkocustselstaand.arf"));
    AddReportDef(S("Inschrijvingsfiche volgend schooljaar"), S("dkoinschrijvingvolgendjaar.arf"));
    AddReportDef(S("Fiscaal Attest"), S("DKOFALLSELEX.arf"));
    AddReportDef(S(cRapport), S("DKOrapport.arf"));
    AddReportDef(S("Etiket huur instrumenten"), S("DKOLeerlingEtiketHuurInstrumenten.arf"));
    AddReportDef(S(cInschrijvingsfiche), S("DKOinschrijving.arf"));
    // Registered because FiscaalAttestMailen asks for it by name as the PDF to attach. It concerns
    // one pupil, the one that FLLID holds during a mailing.
    AddUnlistedReportDef(S(cFiscaalAttestIndividueel), S("DKOFiscaalattestIndividueel.arf"));
    // "Rapport" lists every course line: offered only while a pupil may be
    // listed more than once.
    SetReportListed(S(cRapport), !CBLLUniek->isChecked());
    // Keeps the list in step after the first setting above. DoBeforePrint tests the check box
    // again, so a print asked for by name is refused as well.
    connect(CBLLUniek, &QCheckBox::toggled, this, [this](bool uniek) { SetReportListed(S(cRapport), !uniek); });

    CDSSelectie->SetProvName(S(cSelectieProvider));
    // Runs at each opening, so what depends on the open fields or on the institution is set up
    // again after a new search.
    CDSSelectie->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LA_STRAAT", "Straat"},
                                  {"LA_STRAATNR", "Nr"},
                                  {"LA_STRAATBUS", "Bus"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"GM_DEELGEMEENTE", "Gemeente"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMAANMELDING", "Datum Aanmelding"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                  {"DKB_VAN", "Van"},
                                  {"DKB_TOT", "Tot"},
                                  {"IV_CODE", "Vak"},
                                  {"IV_NAAMGEBRUIKER", "Vak omschrijving"},
                                  {"OV_CODE", "Code officiëel vak"},
                                  {"OV_OMSCHRIJVING", "Officieel vak"},
                                  {"PS_CODE", "Code leerkracht"},
                                  {"PS_NAAM", "Naam leerkracht"},
                                  {"PS_VOORNAAM", "Voornaam leerkracht"},
                                  {"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Klas omschrijving"},
                                  {"AG_CODE", "Code administatieve groep"},
                                  {"AG_OMSCHRIJVING", "Administratieve groep"},
                                  {"Score100", "Score"},
                                  {"DIU_TEBETALEN", "Te betalen"},
                                  {"DIU_BETAALD", "Betaald"},
                                  {"FINANCIERBAARHEID_OMSCHRIJVING", "Financierbaarheid"},
                                  {"LL_LEEFTIJD", "Leeftijd op 31/12"},
                                  {"AGOmschrijving", "Adm. groep"}});
        // Hidden in the grid but still read by the code: LL_ID and LL_FLAGS by the mailing, IU_ID
        // and DIU_ID for the detail lists, AG_ID by GetAGID. They have to stay in the provider's
        // result.
        dataSet.HideFields({"LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_ID", "IU_ID", "DIU_ID", "AG_ID", "LL_FLAGS",
                            "DKB_SCORE", "DKV_ID", "J_ID", "SC_ID", "IS_ID", "AGOmschrijving"});
        for (const char* datum : {"LL_GEBOORTEDATUM", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING", "DKB_VAN",
                                  "DKB_TOT"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The mail settings of the selection's institution.
        OpenMailSettings();
        // Needed besides OpenMailSettings: that updates the buttons itself only when no setting is
        // chosen, not when the earlier choice is kept.
        UpdateExportActions();
    };
    // Without this the buttons would stay enabled on a closed selection.
    CDSSelectie->AfterClose = [this](TDataSet&) { UpdateExportActions(); };
    DBGSelectie->OnGetSortField = Dkonaamsortering::NaamSortering;

    // The lists the prints and their parameters read for the current row;
    // under the names the enrolment layouts know them by.
    FSelectLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FSelectBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    FSelectTebetalen = CreateClientDataSet(S(cTebetalenProvider), S("CDSTeBetalen"));
    FFiche = CreateClientDataSet(S(cFicheProvider), S("CDSFiche"));
    for (TQumoClientDataSet* lijst : {FSelectLoopbanen, FSelectBetalingen, FSelectTebetalen, FFiche})
        lijst->SetReadOnly(true);
    FMailSettings =
        Basescreens::NewReadOnlyDataSet(*this, S(cMailSettingProvider), S("CDSMailSettingFiscaalAttest"));
    FProfielen = CreateClientDataSet(S(cProfielProvider), S("CDSAfdrukProfielen"));
    FProfielen->SetIDField(S("IE_ID"));
    FTypeMemo = Basescreens::NewReadOnlyDataSet(*this, S("ParmDropDown"), S("CDSTypeMemo"));
    // Set once here; TypeMemoID closes and reopens the dataset with the same value.
    FTypeMemo->ParamByName(S("P_TYPE"))->SetAsString(S("ISMM"));

    FMM = Screenmailer::Create(*this);

    // --- the result page: export and the fiscal attests
    auto* rij = Named<QWidget>(S("PExport"), TSResultaat);
    auto* rijLayout = new QHBoxLayout(rij);
    rijLayout->setContentsMargins(0, 0, 0, 0);
    FBExport = Named<QPushButton>(S("BExport"), S("&Export"), rij);
    connect(FBExport, &QPushButton::clicked, this, Guarded([this] { Exporteren(); }));
    rijLayout->addWidget(FBExport);
    auto* label = new QLabel(S("&Mail Fiscale Attesten"), rij);
    FCBMail = Named<QComboBox>(S("CBMailFiscaleAttesten"), rij);
    FCBMail->setMinimumWidth(220);
    label->setBuddy(FCBMail);
    // The activated signal comes from a choice by the user, not from setCurrentIndex in code. The
    // blank first item carries no data, so its QVariant is invalid and choosing it drops the
    // setting.
    connect(FCBMail, &QComboBox::activated, this, [this](int index) {
        RunUserAction([this, index] {
            const QVariant id = FCBMail->itemData(index);
            if (id.isValid())
                KiesMailSetting(id.toInt());
            else
                ClearMailSetting();
        });
    });
    rijLayout->addWidget(label);
    rijLayout->addWidget(FCBMail);
    FBVoorbeeld = Named<QPushButton>(S("BVoorbeeldMail"), S("Voorbeeld mail "), rij);
    connect(FBVoorbeeld, &QPushButton::clicked, this, Guarded([this] { VoorbeeldMail(); }));
    rijLayout->addWidget(FBVoorbeeld);
    FBMailen = Named<QPushButton>(S("BFiscaalAttestMailen"), S("Fiscaal attest mailen"), rij);
    connect(FBMailen, &QPushButton::clicked, this, Guarded([this] { FiscaalAttestMailen(); }));
    rijLayout->addWidget(FBMailen);
    FVoortgang = Named<QProgressBar>(S("PBMailen"), rij);
    FVoortgang->setVisible(false);
    rijLayout->addWidget(FVoortgang, 1);
    rijLayout->addStretch();
    // Position 0 puts the bar above what the result layout already holds.
    ResultaatLayout->insertWidget(0, rij);

    // Has to wait until the buttons exist: UpdateExportActions tests FBExport alone and then uses
    // the other two as well. The combo box is still empty here, so just the texts and the id are
    // reset.
    ClearMailSetting();
    UpdateExportActions();
}

TDKOLeerlingSelectieExportForm::~TDKOLeerlingSelectieExportForm() = default;

// --- the base's operations

QDate TDKOLeerlingSelectieExportForm::GetGeboorteDatum()
{
    return CDSSelectie->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
}

int TDKOLeerlingSelectieExportForm::GetAGID()
{
    return CDSSelectie->FieldByName(S("AG_ID"))->AsInteger();
}

void TDKOLeerlingSelectieExportForm::SetupForm() {}

void TDKOLeerlingSelectieExportForm::RegisterFormLinks() {}

void TDKOLeerlingSelectieExportForm::Opendata()
{
    TDKOLeerlingSelectieBaseForm::Opendata();
}

void TDKOLeerlingSelectieExportForm::CloseData()
{
    TDKOLeerlingSelectieBaseForm::CloseData();
    // These were opened by the selection's AfterOpen and not by Opendata, so they get their own
    // close here.
    FMailSettings->Close();
}

TSettingsFrameClass TDKOLeerlingSelectieExportForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDKOFiscaleAttestenMailenFrame>(S("TDKOFiscaleAttestenMailenFrame"));
}

// Exporting needs at least one row; the two mail buttons need a chosen setting too. FMailSettingID
// is -1 when none is chosen, so an id of 0 would count as a choice.
void TDKOLeerlingSelectieExportForm::UpdateExportActions()
{
    // The selection's events are connected before the buttons are made, so a call can come while
    // they are still null.
    if (!FBExport)
        return;
    const bool rijen = CDSSelectie->Active() && !CDSSelectie->IsEmpty();
    FBExport->setEnabled(rijen);
    const bool mail = rijen && FMailSettingID >= 0;
    FBVoorbeeld->setEnabled(mail);
    FBMailen->setEnabled(mail);
}

// --- export

void TDKOLeerlingSelectieExportForm::Exporteren()
{
    // Tested here again because the method is public and can be called without the button.
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    QStringList filters;
    // Builds one filter per format: a description "D" with extension ".csv" becomes "D (*.csv)".
    // The double semicolon below is Qt's separator between filters.
    for (int formaat : cExportFormaten)
        filters << S("%1 (*%2)").arg(TExportDataModule::GetExportDescription(formaat),
                                     TExportDataModule::GetExportExtension(formaat));
    const QString bestand = Qumodlg::SaveFileName(S("Exporteren"), S("Leerling selectie.csv"), filters.join(S(";;")));
    if (bestand.isEmpty())
        return;
    // The typed extension decides the format, not the filter picked in the dialog. QFileInfo takes
    // what follows the last dot, so "lijst.mei.CSV" gives ".csv"; a name without a dot gives "."
    // and ends in the error below.
    const QString extensie = S(".") + QFileInfo(bestand).suffix().toLower();
    QString naam;
    // The loop runs on after a match, so if two formats shared an extension the later one in
    // cExportFormaten would win.
    for (int formaat : cExportFormaten)
        if (TExportDataModule::GetExportExtension(formaat).compare(extensie, Qt::CaseInsensitive) == 0)
            naam = TExportDataModule::GetExportName(formaat);
    if (naam.isEmpty())
        Qumoutils::RaiseClientError(S("Geen exportformaat voor een bestand met de extensie %1.").arg(extensie));
    // The export may move through the rows; the bookmark brings the user back to the row that was
    // current.
    const TBookmark plaats = CDSSelectie->GetBookmark();
    TExportDataModule module;
    module.ExportData(*CDSSelectie, bestand, naam, true);
    CDSSelectie->GotoBookmark(plaats);
}

// --- the mail settings and the mailing

void TDKOLeerlingSelectieExportForm::OpenMailSettings()
{
    // Closed first, so that the new IS_ID takes effect when the dataset opens.
    FMailSettings->Close();
    FMailSettings->ParamByName(S("IS_ID"))->SetValue(ISID());
    FMailSettings->Open();
    // Emptying and refilling the combo box changes its index several times; nobody should react to
    // those steps.
    const QSignalBlocker blocker(FCBMail);
    FCBMail->clear();
    FCBMail->addItem(QString());
    // Index 0 is the blank item and doubles as "not found". With the blank item and two settings
    // added, count is 3 and the second setting sits at index 2.
    int huidig = 0;
    for (FMailSettings->First(); !FMailSettings->Eof(); FMailSettings->Next()) {
        const int id = FMailSettings->FieldByName(S("IE_ID"))->AsInteger();
        FCBMail->addItem(FMailSettings->FieldByName(S("IE_OMSCHRIJVING"))->AsString(), id);
        if (id == FMailSettingID)
            huidig = FCBMail->count() - 1;
    }
    FCBMail->setCurrentIndex(huidig);
    // The chosen setting does not belong to this institution or is gone, so its texts go too. If
    // it is still listed, FSubject and FBody stay as KiesMailSetting read them.
    if (huidig == 0)
        ClearMailSetting();
}

void TDKOLeerlingSelectieExportForm::KiesMailSetting(int ieID)
{
    // Locate also makes the setting the current record, from which IE_MEMO is read below. On
    // failure the old choice is dropped before the error is raised; otherwise the buttons would go
    // on using the previous texts.
    if (!FMailSettings->Active() || !FMailSettings->Locate(S("IE_ID"), ieID)) {
        ClearMailSetting();
        Qumoutils::RaiseClientError(S("Mail setting niet gevonden"));
    }
    const auto tekst = Dkoselectieregels::LeesMailSetting(FMailSettings->FieldByName(S("IE_MEMO"))->AsString());
    FSubject = tekst.Onderwerp;
    FBody = tekst.Bericht;
    FMailSettingID = ieID;
    // The id can come from a caller other than the combo box, so the box is brought in line with
    // it. An id that is not in the box leaves the index alone.
    const int index = FCBMail->findData(ieID);
    if (index >= 0) {
        const QSignalBlocker blocker(FCBMail);
        FCBMail->setCurrentIndex(index);
    }
    UpdateExportActions();
}

void TDKOLeerlingSelectieExportForm::ClearMailSetting()
{
    FMailSettingID = -1;
    FSubject.clear();
    FBody.clear();
    // An empty combo box has index -1, which also differs from 0, hence the test on count.
    if (FCBMail && FCBMail->currentIndex() != 0 && FCBMail->count() > 0) {
        const QSignalBlocker blocker(FCBMail);
        FCBMail->setCurrentIndex(0);
    }
    UpdateExportActions();
}

void TDKOLeerlingSelectieExportForm::MailSettingsGewijzigd()
{
    // The choice is cleared before reading, because OpenMailSettings would keep a setting that is
    // still listed together with its old texts, while the settings page may have changed them. The
    // user has to choose again.
    ClearMailSetting();
    if (CDSSelectie->Active())
        OpenMailSettings();
}

QString TDKOLeerlingSelectieExportForm::VulIn(const QString& tekst)
{
    // VulVelden finds the field names in the text and asks this callback for each value. A name
    // the selection lacks is reported with false, which leaves its treatment to VulVelden. The
    // values come from the current row, so a caller must be on the right pupil first.
    return Dkoselectieregels::VulVelden(tekst, [this](const QString& naam, QString& waarde) {
        TField* veld = CDSSelectie->FindField(naam);
        if (!veld)
            return false;
        waarde = veld->AsString();
        return true;
    });
}

void TDKOLeerlingSelectieExportForm::VoorbeeldMail()
{
    if (FMailSettingID < 0 || !CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    // Filled in for the row that is current in the grid; nothing is sent and no row is moved.
    const QString onderwerp = VulIn(FSubject);
    const QString bericht = VulIn(FBody);
    Qumodlg::MessageDlg(S("Voorbeeld"), onderwerp + S("\r\n----------\r\n\r\n") + bericht, mtInformation, {mbOK});
}

void TDKOLeerlingSelectieExportForm::FiscaalAttestMailen()
{
    // Sending is tested as well, so a second click during a running mailing does not start another
    // one over the same dataset.
    if (FMailSettingID < 0 || !CDSSelectie->Active() || CDSSelectie->IsEmpty() || FMM->Sending())
        return;
    if (!FMM->HasDirectMailer(S("Elektronisch versturen van fiscale attesten kan enkel via:")))
        return;
    const TCursorGuard cursor;
    FMM->StartSending();
    // Also runs when a row raises an error, so that the mailer, the progress bar and FLLID do not
    // stay in their mailing state.
    const auto einde = qScopeGuard([this] {
        FMM->StopSending();
        FVoortgang->setVisible(false);
        FLLID = -1;
    });
    // Reads the rows again, so that addresses and flags are those stored now. AfterOpen runs along
    // with it and keeps the chosen setting as long as it is still listed.
    CDSSelectie->Reopen();
    // The bar counts rows, not mails: with five course lines for three pupils it runs from 0 to 5,
    // and skipped rows move it too.
    FVoortgang->setRange(0, CDSSelectie->RecordCount());
    FVoortgang->setValue(0);
    FVoortgang->setVisible(true);
    // Read once, so that all pupils are judged by the same date even if the mailing takes long.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    QList<int> gemaild;
    bool gestopt = false;
    for (CDSSelectie->First(); !CDSSelectie->Eof() && !gestopt; CDSSelectie->Next()) {
        const int llID = CDSSelectie->FieldByName(S("LL_ID"))->AsInteger();
        // A pupil has a row per course line but gets one mail: rows for pupils 7, 9 and 7 give
        // mails for 7 and 9. The list remembers all pupils handled, so the rows need no particular
        // order.
        if (!gemaild.contains(llID)
            && Dkoselectieregels::KrijgtFiscaalAttest(CDSSelectie->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(),
                                                     werkdatum)) {
            gemaild << llID;
            // Must be set before CreateAtt, since DoOnGetPrintParams passes it to the report as
            // LL_ID.
            FLLID = llID;
            const QStringList adressen = Dkoselectieregels::Ontvangers(
                CDSSelectie->FieldByName(S("LL_FLAGS"))->AsLargeInt(),
                CDSSelectie->FieldByName(S("LL_EMAIL"))->AsString(),
                CDSSelectie->FieldByName(S("LL_VADEREMAIL"))->AsString(),
                CDSSelectie->FieldByName(S("LL_MOEDEREMAIL"))->AsString());
            const QString voornaam = CDSSelectie->FieldByName(S("LL_VOORNAAM"))->AsString();
            const QString naam = CDSSelectie->FieldByName(S("LL_NAAM"))->AsString();
            // The first address is marked with true and the others with false; two addresses give
            // true, false. All of them go on the same mail, under the pupil's name.
            for (int i = 0; i < adressen.size(); ++i)
                FMM->Addrecipient(adressen.at(i), voornaam, naam, i == 0);
            FMM->SetSubject(VulIn(FSubject));
            // The mailer takes the body as separate lines. The split is on "\r\n", so a bare "\n"
            // stays inside its line.
            FMM->SetBody(VulIn(FBody).split(S("\r\n")));
            FMM->CreateAtt(S(cFiscaalAttestIndividueel), S("PDF"), true, S("fis"), S("FiscaalAttest.pdf"));
            // The first mail is shown with its attachment before anything leaves. If the user does
            // not confirm it, that mail is not sent and the loop ends; once confirmed, the
            // following mails go out without asking.
            if (!FMM->ExampleConfirmed()) {
                FMM->ShowExample(false, true);
                gestopt = !FMM->ExampleConfirmed();
            }
            if (!gestopt)
                FMM->SendMail();
        }
        FVoortgang->setValue(FVoortgang->value() + 1);
    }
    // The same steps as the scope guard, done early so that the bar is gone before the result is
    // shown. The guard repeats them on leaving.
    FMM->StopSending();
    FVoortgang->setVisible(false);
    FLLID = -1;
    FMM->ShowMailResult(S("FiscaleAttesten_") + EInstelling->Text());
}

// --- the layouts of the adjustable lists

int TDKOLeerlingSelectieExportForm::TypeMemoID()
{
    // Read each time: the code table may have changed since.
    FTypeMemo->Close();
    FTypeMemo->Open();
    // Locate leaves the cursor on the type, whose P_ID is read below. When it is missing, FISMM
    // goes back to -1 so that no id from an earlier call remains.
    if (!FTypeMemo->Locate(S("P_CODE"), S("DKOSAP"))) {
        FISMM = -1;
        Qumoutils::RaiseClientError(S("Kon type DKOSAP niet vinden voor instellingmemo"));
    }
    FISMM = FTypeMemo->FieldByName(S("P_ID"))->AsInteger();
    return FISMM;
}

QStringList TDKOLeerlingSelectieExportForm::AfdrukProfielen()
{
    // Called for its check, not its result: without the memo type this raises an error before any
    // layout is read.
    TypeMemoID();
    FProfielen->Close();
    FProfielen->ParamByName(S("IS_ID"))->SetValue(ISID());
    FProfielen->Open();
    QStringList namen;
    // The names come in record order, so a position in this list is also the distance from the
    // first record. LaadAfdrukProfiel and BewaarAfdrukProfiel rely on that, and on the dataset
    // staying open.
    for (FProfielen->First(); !FProfielen->Eof(); FProfielen->Next())
        namen << FProfielen->FieldByName(S("IE_OMSCHRIJVING"))->AsString();
    return namen;
}

QString TDKOLeerlingSelectieExportForm::LaadAfdrukProfiel(const QString& naam)
{
    // AfdrukProfielen opens the dataset as a side effect, so the moves below work on the same
    // records: index 2 goes to the first record and then two further, to the third.
    const int index = Dkoselectieregels::ZoekProfiel(AfdrukProfielen(), naam);
    if (index < 0)
        return QString();
    FProfielen->First();
    FProfielen->MoveBy(index);
    return FProfielen->FieldByName(S("IE_MEMO"))->AsString();
}

void TDKOLeerlingSelectieExportForm::BewaarAfdrukProfiel(const QString& naam, const QString& tekst)
{
    // Fetched before AfdrukProfielen reopens the list, and used for a new layout. An existing one
    // keeps its type, its school year and the spelling of its name; just the memo is replaced.
    const int type = TypeMemoID();
    const int index = Dkoselectieregels::ZoekProfiel(AfdrukProfielen(), naam);
    if (index >= 0) {
        FProfielen->First();
        FProfielen->MoveBy(index);
        FProfielen->Edit();
    } else {
        FProfielen->Append();
        FProfielen->FieldByName(S("IE_INSTELLING_FK"))->SetAsInteger(ISID());
        FProfielen->FieldByName(S("IE_OMSCHRIJVING"))->SetAsString(naam);
        FProfielen->FieldByName(S("IE_TYPE_FKP"))->SetAsInteger(type);
        FProfielen->FieldByName(S("IE_FLAGS"))->SetAsInteger(0);
        FProfielen->FieldByName(S("IE_SCHOOLJAAR_FK"))->SetAsInteger(Adminprefs::WerkJaarID());
    }
    FProfielen->FieldByName(S("IE_MEMO"))->SetAsString(tekst);
    FProfielen->Post();
}

// --- printing

QList<int> TDKOLeerlingSelectieExportForm::IDs(TQumoClientDataSet* lijst, const char* param, const QVariant& waarde,
                                                const char* veld)
{
    lijst->Close();
    // A null id becomes -1, so the query runs with a value even when there is no current row.
    lijst->ParamByName(S(param))->SetValue(waarde.isNull() ? QVariant(-1) : waarde);
    lijst->Open();
    QList<int> ids;
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        ids << lijst->FieldByName(S(veld))->AsInteger();
    // Back to the top, so that a report starts with the first record and not at the end.
    lijst->First();
    return ids;
}

// Loads the detail lists for the current row and has to be called again whenever that row changes.
// The id lists returned by IDs are ignored here; what counts is that the datasets are open.
// Without a row they are opened with -1.
void TDKOLeerlingSelectieExportForm::LeesRijgegevens()
{
    const bool rij = CDSSelectie->Active() && !CDSSelectie->IsEmpty();
    const QVariant iu = rij ? CDSSelectie->FieldByName(S("IU_ID"))->Value() : QVariant();
    const QVariant diu = rij ? CDSSelectie->FieldByName(S("DIU_ID"))->Value() : QVariant();
    IDs(FSelectLoopbanen, "IU_ID", iu, "DKB_ID");
    IDs(FSelectBetalingen, "DIU_ID", diu, "DIB_ID");
    IDs(FSelectTebetalen, "DIU_ID", diu, "DKT_ID");
    FFiche->Close();
    FFiche->ParamByName(S("IU_ID"))->SetValue(iu.isNull() ? QVariant(-1) : iu);
    FFiche->Open();
}

bool TDKOLeerlingSelectieExportForm::DoBeforePrint(const QString& reportName)
{
    // A report of every course line makes no sense when each pupil is
    // listed once.
    if (reportName == QLatin1String(cRapport) && CBLLUniek->isChecked())
        return false;
    // Done before the base's part, so that the print finds the lists of the row that is current
    // now.
    LeesRijgegevens();
    return TDKOLeerlingSelectieBaseForm::DoBeforePrint(reportName);
}

QList<TDataSet*> TDKOLeerlingSelectieExportForm::ExtraReportDataSets() const
{
    return {FFiche, FSelectLoopbanen, FSelectBetalingen, FSelectTebetalen};
}

void TDKOLeerlingSelectieExportForm::DoOnGetPrintParams(QStringList& params)
{
    const bool rij = CDSSelectie->Active() && !CDSSelectie->IsEmpty();
    // Walks the whole dataset and returns to its first record, so the report does not start at the
    // end. A dataset that is closed gives an empty list.
    const auto lijst = [this](TQumoClientDataSet* ds, const char* veld) {
        QList<int> ids;
        if (ds->Active())
            for (ds->First(); !ds->Eof(); ds->Next())
                ids << ds->FieldByName(S(veld))->AsInteger();
        ds->First();
        return Dkoselectieregels::IDLijst(ids);
    };
    // Each entry has the form name=value. Without a current row, schooljaar is empty and IU_ID is
    // -1; otherwise the school year follows from the enrolment date, not from today.
    params << S("betalingen=") + lijst(FSelectBetalingen, "DIB_ID")
           << S("tebetalen=") + lijst(FSelectTebetalen, "DKT_ID")
           << S("loopbanen=") + lijst(FSelectLoopbanen, "DKB_ID")
           << S("schooljaar=")
                  + (rij ? QString::number(Dbchecks::GetSchooljaarFrom(
                               CDSSelectie->FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate()))
                         : QString())
           << S("LL_ID=") + QString::number(FLLID)
           << S("IU_ID=") + (rij ? CDSSelectie->FieldByName(S("IU_ID"))->AsString() : S("-1"))
           << S("IS_ID=") + QString::number(ISID()) << S("JobID=") + QString::number(JobID());
    TDKOLeerlingSelectieBaseForm::DoOnGetPrintParams(params);
}

void TDKOLeerlingSelectieExportForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                             const QString& fileName)
{
    // The base handles other reports and exports directly. FAfdrukLus does the same for a call
    // that comes back here while the loop below runs, which would otherwise start the loop again
    // from inside.
    if (reportName != QLatin1String(cInschrijvingsfiche) || FAfdrukLus || mode == TPrintMode::pmExport) {
        TDKOLeerlingSelectieBaseForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    if (mode == TPrintMode::pmPreview) {
        Qumodlg::ShowMessage(S("Geen afdrukvoorbeeld, enkel afdrukken is mogelijk."));
        return;
    }
    // One form per pupil, in the order of the names, on the default printer.
    FAfgedrukteFiches.clear();
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    // Sorting by name puts the course lines of a pupil together, which the comparison with vorige
    // below depends on.
    CDSSelectie->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    TPrintOptionsGuard opties(*manager);
    manager->Options().PrinterName = manager->GetDefaultPrinterName();
    FAfdrukLus = true;
    // Reset on an error too; a flag left on would make the next run print for the current row
    // alone.
    const auto einde = qScopeGuard([this] { FAfdrukLus = false; });
    int vorige = -1;
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
        const int llID = CDSSelectie->FieldByName(S("LL_ID"))->AsInteger();
        // Rows for pupils 7, 7 and 9 give two forms. The list is compared with the previous row
        // alone, so the starting value -1 must not be a real LL_ID.
        if (llID == vorige)
            continue;
        vorige = llID;
        LeesRijgegevens();
        TDKOLeerlingSelectieBaseForm::DoPrint(reportName, mode, format, fileName);
        // Added after the print, so a pupil whose form raised an error is not in the list.
        FAfgedrukteFiches << llID;
    }
}

// --- the settings page

TDKOFiscaleAttestenMailenFrame::TDKOFiscaleAttestenMailenFrame(QWidget* parent) : TMailEditorSettingsFrame(parent)
{
    setObjectName(S("TDKOFiscaleAttestenMailenFrame"));
}

QString TDKOFiscaleAttestenMailenFrame::getmemotype()
{
    return S("DFAM");
}

// The institution is asked from the screen at each call, so the page follows a change there.
// Outside that screen the answer is -1.
int TDKOFiscaleAttestenMailenFrame::getisid()
{
    auto* scherm = FormAs<TDKOLeerlingSelectieExportForm>();
    return scherm ? scherm->ISID() : -1;
}

void TDKOFiscaleAttestenMailenFrame::Final()
{
    // The base finishes first, so that the screen reads the mail settings after the page is done
    // with them.
    TMailEditorSettingsFrame::Final();
    if (auto* scherm = FormAs<TDKOLeerlingSelectieExportForm>())
        scherm->MailSettingsGewijzigd();
}
