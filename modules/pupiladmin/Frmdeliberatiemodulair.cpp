/*
 * Awards module certificates to a group of pupils in one go. The user picks institution,
 * education, module and date; Voorbereiden has a server job gather the candidates under a job
 * number, the user marks pupils, and Uitvoeren saves the marks and runs the same job for real. Run
 * then prints the module certificates and HaalCertificatenOp shows and prints those for a whole
 * education. FJobID and FJobData tie these steps together and must stay unchanged until Opkuisen
 * has cleaned the job; Annuleren does so and returns the screen to its starting state.
 */
#include "Frmdeliberatiemodulair.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr auto cStudiebewijs = "Studiebewijs";
constexpr auto cShippedReports = ":/pupiladmin/reports";
// The administrative groups of the nursing education.
constexpr auto cVerpleegkunde = "036997,036998,036999,037000,037001";
// The placeholder takes "certificaat" or "diploma", depending on whether the list concerns
// nursing.
constexpr auto cLabel = "Leerlingen die voor al de modules in een opleiding geslaagd zijn en automatisch een %1 "
                        "uitgereikt kregen.";

} // namespace

TDeliberatieModulairForm::TDeliberatieModulairForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Deliberatie modulair"));
    SetTabCaption(S("Deliberatie modulair"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSOpleiding = CreateClientDataSet(S("DSPSelectIngOpleiding"), S("CDSOpleiding"));
    CDSOpleiding->SetReadOnly(true);
    FDSOpleiding = CreateDataSource(CDSOpleiding);
    CDSOpleidingModules = CreateClientDataSet(S("DSPOpleidingModules"), S("CDSOpleidingModules"));
    CDSOpleidingModules->SetReadOnly(true);
    CDSLeerlingMetModule = CreateClientDataSet(S("DSPLeerlingMetModule"), S("CDSLeerlingMetModule"));
    CDSLeerlingMetModule->SetIDField(S("J_ID"));
    // Opening the candidates opens the list of their classes for the same job number, after which
    // the class filter can be used. Its members are created further on, which is fine because
    // nothing opens this dataset before the constructor has made them.
    CDSLeerlingMetModule->AfterOpen = [this](TDataSet& ds) {
        // The mark column comes first and has an empty title; fields not named here stay hidden.
        ds.ShowOnlyFields({{"J_BOOLEAN1", ""},
                           {"J_TEXT3", "Naam"},
                           {"J_TEXT4", "Voornaam"},
                           {"J_SHORTTEXT1", "Klas"},
                           {"J_DATE1", "Begin module"},
                           {"J_DATE2", "Eind module"}});
        CDSKlassenModulair->Close();
        CDSKlassenModulair->ParamByName(S("JOBID"))->SetValue(FJobID);
        CDSKlassenModulair->Open();
        FLEKlas->setEnabled(true);
    };
    // Closing runs down the chain: the candidates close the class list, and that in turn clears
    // and disables the class filter.
    CDSLeerlingMetModule->AfterClose = [this](TDataSet&) { CDSKlassenModulair->Close(); };
    FDSLeerlingen = CreateDataSource(CDSLeerlingMetModule);
    // The state may change while the controls are still being made; UpdateActions returns early in
    // that case.
    FDSLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    CDSKlassenModulair = CreateClientDataSet(S("DSPSelectKlassenModulair"), S("CDSKlassenModulair"));
    CDSKlassenModulair->SetReadOnly(true);
    CDSKlassenModulair->AfterClose = [this](TDataSet&) {
        // The filter control is made later than this dataset, hence the test before it is touched.
        if (FLEKlas) {
            FLEKlas->SetLookupID(-1);
            FLEKlas->setEnabled(false);
        }
    };
    CDSLeerlingenMetCert = CreateClientDataSet(S("DSPSelectLeerlingMetCert"), S("CDSLeerlingenMetCert"));
    CDSLeerlingenMetCert->SetReadOnly(true);
    CDSLeerlingenMetCert->SetIDField(S("LL_ID"));
    CDSLeerlingenMetCert->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"J_SHORTTEXT1", "Klas"},
                           {"J_TEXT5", "Opleiding"}});
    };
    FDSCert = CreateDataSource(CDSLeerlingenMetCert);
    CDSSelectAttest = CreateClientDataSet(S("DSPSelectAttestInjaar"), S("CDSSelectAttest"));
    CDSSelectAttest->SetReadOnly(true);

    SetMainDataSource(FDSOpleiding);
    Screenrights::NoRecordChanges(*this);
    // Registered without a file name, because the form to print is known only once a certificate
    // record has been found; GetReportFileName supplies it.
    AddReportDef(S(cStudiebewijs), QString());
    AddFormLink(S("Loopbaan"), S("Loopbaan"), S("TLoopbaanForm"));
    // The career opened by this link is that of the pupil selected among the certificates, not
    // something in the main data source, which holds the educations.
    if (TQumoFormLink* link = FindFormLink(S("Loopbaan")))
        link->MasterSource = FDSCert;

    FAPrepare = Basescreens::NewAction(this, S("&Voorbereiden"), S("APrepare"), [this] { Voorbereiden(); });
    FAExecute = Basescreens::NewAction(this, S("&Uitvoeren"), S("Aexecute"), [this] { Uitvoeren(); });
    FACancel = Basescreens::NewAction(this, S("&Annuleren"), S("ACancel"), [this] { Annuleren(); });
    FASelectAll = Basescreens::NewAction(this, S("Selectie &alles"), S("ASelectAll"), [this] {
        // J_BOOLEAN1 is the mark that Uitvoeren filters on, so both selection buttons only change
        // what the next run will take.
        CDSLeerlingMetModule->SetSelectedField(S("J_BOOLEAN1"), true);
    });
    FASelectNone = Basescreens::NewAction(this, S("Selectie &niets"), S("ASelectNone"), [this] {
        CDSLeerlingMetModule->SetSelectedField(S("J_BOOLEAN1"), false);
    });
    // Prints the certificates of the whole education again on request. FindAttest has already told
    // the user why when it finds none.
    FAPrint = Basescreens::NewAction(this, S("&Afdrukken"), S("APrint"), [this] {
        if (FindAttest(true))
            Afdrukken();
    });

    // --- top panel
    FLEInstelling = Named<TQumoLookupEdit>(S("LEinstelling"), this);
    FLEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    FLEOpleiding = Named<TQumoLookupEdit>(S("LEOpleiding"), this);
    FLEOpleiding->SetLookupDataSet(CDSOpleiding, S("MO_ID"), S("MO_OMSCHRIJVING"));
    FLEOpleiding->OnChange = [this] { RunUserAction([this] { OpleidingGekozen(); }); };
    FLEModule = Named<TQumoLookupEdit>(S("LEModule"), this);
    FLEModule->SetLookupDataSet(CDSOpleidingModules, S("OMO_MODULE_FK"), S("MO_OMSCHRIJVING"));
    // Nothing depends on the module choice except the buttons, so no dataset needs reopening here.
    FLEModule->OnChange = [this] {
        FModuleID = FLEModule->GetLookupID();
        UpdateActions();
    };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    FBPrepare = Basescreens::ActionButton(this, FAPrepare, S("bPrepare"));
    FBCancel = Basescreens::ActionButton(this, FACancel, S("bCancel"));
    FCBAfdruk = Named<QCheckBox>(S("cbAfdruk"), S("Studiebewijzen afdrukken na toekennen"), this);
    FCBAfdruk->setChecked(true);

    auto* keuze = new QFormLayout();
    keuze->addRow(S("&Instelling"), FLEInstelling);
    keuze->addRow(S("&Opleiding"), FLEOpleiding);
    keuze->addRow(S("&Module"), FLEModule);
    keuze->addRow(S("Datum toekenning"), FDEDatum);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBPrepare);
    knoppen->addWidget(FBCancel);
    knoppen->addWidget(FCBAfdruk);
    knoppen->addStretch(1);
    keuze->addRow(QString(), knoppen);

    // --- pages
    FPages = Named<QTabWidget>(S("PCMain"), this);
    FTSSelectie = Named<QWidget>(S("TSSelectie"), FPages);
    FTSSelectie->setToolTip(S("Selecteer de leerlingen waarvoor je een deelcertificaat wil uitreiken"));
    FTSCertificaten = Named<QWidget>(S("TSCertificaten"), FPages);
    FPages->addTab(FTSSelectie, S("Selectie leerlingen"));
    FPages->addTab(FTSCertificaten, S("Certificaten"));

    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), FTSSelectie);
    FGRLeerlingen->SetDataSource(FDSLeerlingen);
    FLEKlas = Named<TQumoLookupEdit>(S("LEKLAS"), FTSSelectie);
    FLEKlas->SetLookupDataSet(CDSKlassenModulair, S("J_INTEGER5"), S("J_SHORTTEXT1"));
    FLEKlas->OnChange = [this] { RunUserAction([this] { KlasGekozen(); }); };
    auto* selectieKnoppen = new QHBoxLayout();
    selectieKnoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    selectieKnoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    selectieKnoppen->addStretch(1);
    selectieKnoppen->addWidget(new QLabel(S("Filter klas"), FTSSelectie));
    selectieKnoppen->addWidget(FLEKlas);
    auto* selectie = new QVBoxLayout(FTSSelectie);
    selectie->addLayout(selectieKnoppen);
    selectie->addWidget(FGRLeerlingen, 1);

    FGRCert = Named<TQumoDBgrid>(S("GRCertificaten"), FTSCertificaten);
    FGRCert->SetDataSource(FDSCert);
    FGRCert->SetReadOnly(true);
    FLCertificaten = Named<QLabel>(S("LCertificaten"), FTSCertificaten);
    FLCertificaten->setWordWrap(true);
    auto* cert = new QVBoxLayout(FTSCertificaten);
    cert->addWidget(FLCertificaten);
    cert->addWidget(FGRCert, 1);
    cert->addWidget(Basescreens::ActionButton(this, FAPrint, S("BAfdrukken")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FPages, 1);
    resize(820, 600);
    // Comes last, since the reset touches nearly every control and dataset made above.
    Start();
}

TDeliberatieModulairForm::~TDeliberatieModulairForm() = default;

void TDeliberatieModulairForm::InitDataModule()
{
    // The inherited set-up comes first; the institutions are opened after it, and
    // DoSetMasterBrowser and the lookup can then find their records.
    TQumoDBForm::InitDataModule();
    CDSSelectIS->Open();
}

void TDeliberatieModulairForm::DoSetMasterBrowser(TDataSource* master)
{
    // With a master the institution is preselected from it; without one the choice is emptied, -1
    // being the value for no choice.
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    else
        FLEInstelling->SetLookupID(-1);
    UpdateActions();
}

void TDeliberatieModulairForm::Start()
{
    // While this is set InstellingGekozen returns at once, so changes made during the reset do not
    // reload lists halfway. It is lifted at the end and the handler is then called once on
    // purpose.
    FStarten = true;
    FISID = -1;
    FOpleidingID = -1;
    FModuleID = -1;
    // With -1 the next Voorbereiden asks for a new job number. The old job must be cleaned before
    // this, as its number is lost here.
    FJobID = -1;
    FJobData.clear();
    FDatum = Adminprefs::WerkDatum().date();
    FDEDatum->SetDate(FDatum);
    FUitvoeren = false;
    FVerpleegkunde = false;
    FLEModule->setEnabled(CDSOpleidingModules->Active());
    FLEKlas->setEnabled(false);
    CDSLeerlingMetModule->MaybeApplyFilter(QString());
    // The tab stays hidden until a run has produced certificates to show.
    FPages->setTabVisible(FPages->indexOf(FTSCertificaten), false);
    FPages->setCurrentWidget(FTSSelectie);
    FStarten = false;
    InstellingGekozen();
}

void TDeliberatieModulairForm::ZetTopPaneel(bool enabled)
{
    // The casts give the list one element type; the four controls are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FLEOpleiding),
                       static_cast<QWidget*>(FLEModule), static_cast<QWidget*>(FDEDatum)})
        w->setEnabled(enabled);
    // Enabling everything would also open the module choice when no module list is loaded, so that
    // one is set again by its own rule.
    if (enabled)
        FLEModule->setEnabled(CDSOpleidingModules->Active());
}

void TDeliberatieModulairForm::InstellingGekozen()
{
    if (FStarten)
        return;
    // Choices depend on each other from top to bottom: institution, education, module. A change
    // clears all levels below it, so a module can never be left over from another education.
    const qint64 id = FLEInstelling->GetLookupID();
    CDSOpleiding->Close();
    if (id >= 0) {
        CDSOpleiding->ParamByName(S("IS_ID"))->SetValue(id);
        // The school year follows from the work date and not from the award date entered on the
        // screen.
        CDSOpleiding->ParamByName(S("SJ_ID"))->SetValue(Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date()));
        CDSOpleiding->Open();
    }
    FLEOpleiding->SetLookupID(-1);
    // Called directly, so that the module level is cleared even if emptying the education raises
    // no change event.
    OpleidingGekozen();
}

void TDeliberatieModulairForm::OpleidingGekozen()
{
    const qint64 id = FLEOpleiding->GetLookupID();
    CDSOpleidingModules->Close();
    if (id >= 0) {
        CDSOpleidingModules->ParamByName(S("MO_ID"))->SetValue(id);
        CDSOpleidingModules->Open();
    }
    FLEModule->SetLookupID(-1);
    FModuleID = -1;
    // Three conditions: there is a module list, no run has started, and no candidates are open.
    // The last keeps the module fixed once a list has been made for it.
    FLEModule->setEnabled(CDSOpleidingModules->Active() && !FUitvoeren && !CDSLeerlingMetModule->Active());
    UpdateActions();
}

void TDeliberatieModulairForm::KlasGekozen()
{
    // Clearing the filter control when the candidates close also ends up here, and there is
    // nothing to filter then.
    if (!CDSLeerlingMetModule->Active())
        return;
    const qint64 klas = FLEKlas->GetLookupID();
    // Class 42 gives the filter "J_INTEGER5 = 42"; no class gives an empty filter, which shows all
    // candidates again.
    CDSLeerlingMetModule->MaybeApplyFilter(klas >= 0 ? S("J_INTEGER5 = %1").arg(klas) : QString());
}

void TDeliberatieModulairForm::UpdateActions()
{
    // Events can arrive while the constructor is still at work; the date box is made after the
    // actions, so both are tested.
    if (!FAPrint || !FDEDatum)
        return;
    const bool lijst = CDSLeerlingMetModule->Active();
    // Preparing requires that no candidate list is open and executing that one is, so the two are
    // never enabled together.
    FAPrepare->setEnabled(!lijst && FLEInstelling->GetLookupID() >= 0 && FLEOpleiding->GetLookupID() >= 0
                          && FLEModule->GetLookupID() >= 0 && FDEDatum->Date().isValid());
    // FUitvoeren stays set after a completed run, which keeps the same list from being executed
    // twice; Annuleren resets it through Start.
    FAExecute->setEnabled(lijst && !CDSLeerlingMetModule->IsEmpty() && !FUitvoeren);
    FASelectAll->setEnabled(lijst && !FUitvoeren);
    FASelectNone->setEnabled(lijst && !FUitvoeren);
    FAPrint->setEnabled(CDSLeerlingenMetCert->Active() && !CDSLeerlingenMetCert->IsEmpty());
}

void TDeliberatieModulairForm::OpenLeerlingen()
{
    CDSLeerlingMetModule->Close();
    CDSLeerlingMetModule->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSLeerlingMetModule->Open();
}

// The choices are copied into members here, and Run and the print steps work from these copies.
void TDeliberatieModulairForm::Voorbereiden()
{
    FISID = FLEInstelling->GetLookupID();
    // The main structure is stored as text. With surrounding spaces, " 311 " still gives 311; text
    // that is no number gives -1 and not the 0 that toInt returns on failure.
    FHoofdstructuur = -1;
    if (FISID >= 0 && CDSSelectIS->Locate(S("IS_ID"), FISID)) {
        bool ok = false;
        const int getal = CDSSelectIS->FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString().trimmed().toInt(&ok);
        FHoofdstructuur = ok ? getal : -1;
    }
    FOpleidingID = FLEOpleiding->GetLookupID();
    FModuleID = FLEModule->GetLookupID();
    FDatum = FDEDatum->Date();
    // A number already obtained is kept, for instance when the user answered "Nee" to the date
    // question below and prepares again.
    if (FJobID == -1)
        FJobID = GetJobID();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    const QDate einde = Dbchecks::GetSchooljaarEndFrom(werkdatum);
    // First and last day of the school year count as inside. A limit that could not be determined
    // is skipped instead of being treated as exceeded.
    if ((begin.isValid() && FDatum < begin) || (einde.isValid() && FDatum > einde)) {
        const TModalResult antwoord = Qumodlg::QuestionDlg(
            QString(), S("Datum toekenning ligt niet in het schooljaar van de werkdatum. Bent u zeker?"), mtConfirmation,
            {{TModalResult(1), S("Ja")}, {TModalResult(2), S("Nee")}});
        // Anything but "Ja" stops here, before a job has been prepared, so there is nothing to
        // undo.
        if (antwoord != TModalResult(1))
            return;
    }
    {
        // The block ends the wait cursor before the message about an empty list can appear.
        TCursorGuard wacht;
        // The job reads these values by position, so the order must match the list in Run. The
        // last value is the nursing mark; it is 0 here because it can only be derived from the
        // candidates once they are loaded.
        FJobData = QVariantList{FISID, FOpleidingID, FModuleID, werkdatum, FDatum, FHoofdstructuur, -1, -1, 0};
        PrepareJob(JobDeliberatieModulair, FJobID, FJobData);
        OpenLeerlingen();
    }
    // Going through Annuleren cleans the prepared job and frees the choices again, so the user can
    // try another selection.
    if (CDSLeerlingMetModule->IsEmpty()) {
        Qumodlg::QumoMessage(S("Er zijn geen leerlingen die voldoen aan uw selectie."));
        Annuleren();
        return;
    }
    CDSLeerlingMetModule->First();
    // The first record decides for the whole list. The second test is needed because every text
    // contains the empty text: without it a candidate with no group code would count as nursing.
    FVerpleegkunde = S(cVerpleegkunde).contains(CDSLeerlingMetModule->FieldByName(S("J_TEXT5"))->AsString().trimmed())
                     && !CDSLeerlingMetModule->FieldByName(S("J_TEXT5"))->AsString().trimmed().isEmpty();
    // From here the choices are locked, because the candidates belong to exactly these values; the
    // prepare button takes on the execute action.
    ZetTopPaneel(false);
    Basescreens::SwitchAction(FBPrepare, FAExecute);
    UpdateActions();
}

void TDeliberatieModulairForm::Uitvoeren()
{
    FUitvoeren = true;
    // A mark just clicked may still be in an unposted record, and ApplyUpdates would not send it.
    // The 0 means that no error is tolerated.
    if (CDSLeerlingMetModule->State() != dsBrowse)
        CDSLeerlingMetModule->Post();
    CDSLeerlingMetModule->ApplyUpdates(0);
    // With a class filter on, marked pupils of other classes are out of sight although they will
    // be processed too. The filter is therefore replaced by one showing all marked pupils, with
    // their number, and the user must confirm.
    if (FLEKlas->GetLookupID() >= 0) {
        FLEKlas->SetLookupID(-1);
        // Set after the class choice is emptied, because KlasGekozen may remove the filter in
        // response.
        CDSLeerlingMetModule->MaybeApplyFilter(S("J_BOOLEAN1 = '+'"));
        const int aantal = CDSLeerlingMetModule->RecordCount();
        const TModalResult antwoord = Qumodlg::QuestionDlg(
            QString(),
            S("Voor de geselecteerde leerlingen (%1) zullen deelcertificaten aangemaakt worden. Bent u zeker?").arg(aantal),
            mtConfirmation, {{TModalResult(1), S("Ja")}, {TModalResult(2), S("Nee")}});
        if (antwoord != TModalResult(1)) {
            // After a refusal the screen can be used again: marks are kept, all candidates are
            // shown, and the class filter stays empty.
            FUitvoeren = false;
            CDSLeerlingMetModule->MaybeApplyFilter(QString());
            UpdateActions();
            return;
        }
    }
    Run();
}

void TDeliberatieModulairForm::Run()
{
    // The destructor runs however the method is left, by an error in the job as well, so the
    // cancel button becomes "Leegmaken" and the buttons match the state in all cases.
    struct TEinde
    {
        TDeliberatieModulairForm* Form;
        ~TEinde()
        {
            Form->FACancel->setText(S("&Leegmaken"));
            Form->UpdateActions();
        }
    } einde{this};
    TCursorGuard wacht;
    // Same layout as in Voorbereiden, now with the nursing mark filled in. It is stored in
    // FJobData, so that cleaning gets the values of the last run.
    FJobData = QVariantList{FISID, FOpleidingID, FModuleID, Adminprefs::WerkDatum().date(), FDatum, FHoofdstructuur,
                            -1, -1, FVerpleegkunde ? 1 : 0};
    ExecuteJob(JobDeliberatieModulair, FJobID, FJobData);
    // The job changed the data on the server; the grid would otherwise show the rows as they were
    // before the run.
    CDSLeerlingMetModule->Refresh();
    // The module certificates are printed before the others are fetched, because both use
    // CDSSelectAttest and the next FindAttest replaces its contents.
    if (FCBAfdruk->isChecked() && FindAttest(false))
        Afdrukken();
    HaalCertificatenOp();
}

void TDeliberatieModulairForm::HaalCertificatenOp()
{
    CDSLeerlingenMetCert->Close();
    CDSLeerlingenMetCert->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSLeerlingenMetCert->Open();
    // When no pupil completed the education there is nothing to show, and the tab stays hidden.
    if (CDSLeerlingenMetCert->IsEmpty())
        return;
    const int index = FPages->indexOf(FTSCertificaten);
    FPages->setTabVisible(index, true);
    FPages->setTabText(index, FVerpleegkunde ? S("Diploma") : S("Certificaten"));
    FLCertificaten->setText(S(cLabel).arg(FVerpleegkunde ? S("diploma") : S("certificaat")));
    UpdateActions();
    if (FCBAfdruk->isChecked()) {
        // The result is not needed here: Afdrukken stops by itself when the list of certificates
        // is empty.
        FindAttest(true);
        Afdrukken();
    }
}

// Chooses the certificate code and leaves CDSSelectAttest open on the matching record for
// Afdrukken and GetReportFileName. With volledig false it is DCERT; with true nursing goes first,
// so a nursing list with main structure 311 gives DGHBO and not CERT.
bool TDeliberatieModulairForm::FindAttest(bool volledig)
{
    // Outside nursing a main structure other than 311 or 312 has no
    // certificate of the education to print: no code of an earlier print is
    // taken over.
    QString code = S("DCERT");
    if (volledig) {
        if (FVerpleegkunde)
            code = S("DGHBO");
        else if (FHoofdstructuur == 311)
            code = S("CERT");
        else if (FHoofdstructuur == 312)
            code = S("MCERT");
        else
            code.clear();
    }
    FAfdrukCode = code;
    CDSSelectAttest->Close();
    CDSSelectAttest->ParamByName(S("SJ_ID"))->SetValue(Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date()));
    CDSSelectAttest->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSSelectAttest->Open();
    // Quotes within the code are doubled, so the filter text stays well formed for any code.
    CDSSelectAttest->MaybeApplyFilter(S("(AT_CODE = '%1')").arg(QString(code).replace(QLatin1Char('\''), S("''"))));
    // The missing code has its own message, which names the main structure; a known code without a
    // record for this institution and school year names the code.
    if (code.isEmpty() || CDSSelectAttest->IsEmpty()) {
        if (code.isEmpty())
            Qumodlg::QumoMessage(S("Studiebewijs voor hoofdstructuur %1 niet gevonden. Afdruk kan niet gebeuren.")
                                     .arg(FHoofdstructuur));
        else
            Qumodlg::QumoMessage(S("Studiebewijs met code '%1' niet gevonden. Afdruk kan niet gebeuren.").arg(code));
        return false;
    }
    return true;
}

void TDeliberatieModulairForm::Afdrukken()
{
    if (!CDSSelectAttest->Active() || CDSSelectAttest->IsEmpty())
        return;
    // The signer is asked for at each print, so a run that prints both kinds of certificate asks
    // twice.
    const TStudiebewijsOndertekenaar signer = GetStudiebewijsOndertekenaar(DMQumo(), int(FISID), true);
    if (signer.FICID == -1)
        Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    FOndertekenaar = signer.FICID;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Optional because there may be no manager. The guard lives until the method ends and so spans
    // the change to Copies as well as the preview.
    std::optional<TPrintOptionsGuard> guard;
    if (manager)
        guard.emplace(*manager);
    const QString formulier = CDSSelectAttest->FieldByName(S("AT_FORMULIER"))->AsString();
    // Only the extension counts, in capitals or not: form.ARF is accepted, while an empty name or
    // another extension ends with a message.
    if (QFileInfo(formulier).suffix().compare(S("arf"), Qt::CaseInsensitive) != 0) {
        Qumodlg::QumoMessage(S("Formulier met naam %1 niet gevonden").arg(formulier));
        return;
    }
    FAfdrukParams = {S("IC_ID=%1").arg(FOndertekenaar), S("JOBID=%1").arg(FJobID), S("IS_ID=%1").arg(FISID),
                     S("ATCODE=%1").arg(FAfdrukCode)};
    // A copy is kept because FAfdrukParams is emptied as soon as the method ends.
    FLaatsteParams = FAfdrukParams;
    if (manager)
        manager->Options().Copies = 1;
    // DoOnGetPrintParams reads the list during Preview. Emptying it in a destructor makes sure
    // that, after an error too, a later report does not receive the parameters of this one.
    struct TLeeg
    {
        QStringList& Lijst;
        ~TLeeg() { Lijst.clear(); }
    } leeg{FAfdrukParams};
    Preview(S(cStudiebewijs));
}

QString TDeliberatieModulairForm::GetReportFileName(const QString& reportName)
{
    if (reportName != S(cStudiebewijs))
        return TQumoDBForm::GetReportFileName(reportName);
    QString file;
    if (CDSSelectAttest->Active() && !CDSSelectAttest->IsEmpty()) {
        file = CDSSelectAttest->FieldByName(S("AT_FORMULIER"))->AsString();
        // Inserts GROEP before the first dot: form.arf becomes formGROEP.arf. A name without a dot
        // is left as it is.
        const int punt = file.indexOf(QLatin1Char('.'));
        if (punt >= 0)
            file.replace(punt, 1, S("GROEP."));
    }
    // Runs before the lookup below, so a name changed by the handler is the one that is looked up.
    if (OnGetReportFileName)
        OnGetReportFileName(*this, file);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

QList<TDataSet*> TDeliberatieModulairForm::ExtraReportDataSets() const
{
    // The job's lists are not the main data of the form, so they are handed to the reports
    // separately.
    return {CDSLeerlingMetModule, CDSLeerlingenMetCert};
}

void TDeliberatieModulairForm::DoOnGetPrintParams(QStringList& params)
{
    params << FAfdrukParams;
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TDeliberatieModulairForm::Opkuisen()
{
    // With -1 no job was ever requested. FJobData still holds the values of the last preparation
    // or run, so it must not be emptied before this call.
    if (FJobID != -1)
        CleanJob(JobDeliberatieModulair, FJobID, FJobData);
    CDSLeerlingMetModule->Close();
    CDSLeerlingenMetCert->Close();
    CDSKlassenModulair->Close();
}

void TDeliberatieModulairForm::Annuleren()
{
    Opkuisen();
    // Remembered before Start, which empties the education while it reloads the lists.
    const qint64 instelling = FLEInstelling->GetLookupID();
    const qint64 opleiding = FLEOpleiding->GetLookupID();
    Basescreens::SwitchAction(FBPrepare, FAPrepare);
    FACancel->setText(S("&Annuleren"));
    FLCertificaten->setText(S(cLabel).arg(S("certificaat")));
    FPages->setTabText(FPages->indexOf(FTSCertificaten), S("Certificaten"));
    ZetTopPaneel(true);
    Start();
    // The choices stay; the lists are read again.
    if (instelling >= 0 && FLEInstelling->GetLookupID() != instelling)
        FLEInstelling->SetLookupID(instelling);
    // The educations have been read again, so the earlier choice is restored only if it is still
    // among them. The module is not restored and must be chosen anew.
    if (opleiding >= 0 && CDSOpleiding->Active() && CDSOpleiding->Locate(S("MO_ID"), opleiding))
        FLEOpleiding->SetLookupID(opleiding);
    UpdateActions();
}

bool TDeliberatieModulairForm::CanClose()
{
    // The base class decides first: cleaning earlier would throw away the job of a screen that
    // then stays open.
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { Opkuisen(); });
    return true;
}
