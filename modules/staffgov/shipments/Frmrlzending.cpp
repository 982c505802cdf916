/*
 * Turns the staff assignment rows of one institution into a Zerozu shipment file, with a server
 * job doing the work behind the screen. Choosing an institution drops the previous shipment and
 * looks up the folder to send from; Prepare then takes a job and a document ID, lets the server
 * fill the job's rows and shows them for ticking. Create sends the edited rows back, executes the
 * job and goes on to ReadBack, which writes the file only when reading and analysis both succeed.
 * Mailing, signing, printing and the copy for the network follow that write. FJobID, FDocID and
 * FZendingWritten carry the state between these steps, with -1 meaning that no ID has been taken,
 * and Reset brings them back to the start.
 */
#include "Frmrlzending.h"

#include "Adminprefs.h"
#include "Dmgotransfer.h"
#include "Dmqumoadmin.h"
#include "Docsignutils.h"
#include "Frarlzendingsettings.h"
#include "Rlzendingregels.h"
#include "Schermdelen.h"
#include "Zerozurl.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"
#include "widgets/Settingsframe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <utility>
#include <cstring>

namespace {

constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cZendingRLProvider = "DSPZendingRL";
constexpr auto cZendingProvider = "DSPGetZerozuZendingFromDoc";
constexpr auto cZerozuMapProvider = "DSPSelectZerozuMap";
// Opens no data set in this form: Prepare passes this name to GetNewID to draw the ID of a new
// document.
constexpr auto cDocumentenProvider = "DSPDocumenten";
constexpr auto cRightsKey = "TRLZendingForm";

} // namespace

using namespace Rlzendingbasis;

TRLZendingForm::TRLZendingForm(QWidget* parent) : TRLZendingBasisForm(parent)
{
    SetCaption(S("PS Zerozu zending aanmaken"));
    SetTabCaption(S("Zerozu zending aanmaken"));
    SetGroup(S("Zerozu"));
    SetHelpContext(900500);
    SetRightsKey(S(cRightsKey));
    SetDefaultBrowserForm(S("TZerozuBrowseInstellingenForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});

    FCDSSelectInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FCDSSelectInstelling->SetIDField(S("IS_ID"));
    FCDSZendingRL = CreateClientDataSet(S(cZendingRLProvider), S("CDSZendingRL"));
    // The institution is not among the fields the server returns for a row, so the calculated
    // IS_ID gets the institution now chosen on the form. GetInstellingIDField hands out this same
    // field.
    FCDSZendingRL->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FISID);
    };
    BewaakZendingRL();
    FCDSZending = CreateClientDataSet(S(cZendingProvider), S("CDSZending"));
    FCDSZerozuMap = CreateClientDataSet(S(cZerozuMapProvider), S("CDSZerozuMap"));
    MaakRLDelen();

    BuildLayout(900);
    // Holds only until InitDataModule, which puts its own AfterOpen handler in this place; that
    // one therefore has to call UpdateActions too.
    FCDSZendingRL->AfterOpen = [this](TDataSet&) { UpdateActions(); };
    UpdateActions();
}

// Owns: the shipment's server job, cleaned with the not-written flag so an
// unwritten document goes with it.
TRLZendingForm::~TRLZendingForm()
{
    SilenceData();
    if (FJobID != -1) {
        // An exception that leaves a destructor ends the program, so a failed clean-up must stop
        // here.
        try {
            CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(FDocID, !FZendingWritten)));
        } catch (...) {
            // The server drops the job's rows with the session in any case.
        }
    }
}

void TRLZendingForm::BouwKeuze(QWidget* top, QFormLayout* form)
{
    FLEInstelling = Schermdelen::Keuze(top, "LEInstelling", FCDSSelectInstelling, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLInstelling = Named<QLabel>(S("LInstelling"), top);
    auto* instellingRow = new QHBoxLayout;
    instellingRow->addWidget(FLEInstelling, 1);
    instellingRow->addWidget(FLInstelling, 2);
    auto* instellingCaption = new QLabel(S("&Instelling"), top);
    instellingCaption->setBuddy(FLEInstelling->Editor());
    form->addRow(instellingCaption, instellingRow);

    FCBTestZending = Named<QCheckBox>(S("CBTestZending"), S("T&estzending"), top);
    FLReferentie = Named<QLabel>(S("LReferentie"), top);
    FLReferentie->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* refRow = new QHBoxLayout;
    refRow->addWidget(FCBTestZending);
    refRow->addWidget(new QLabel(S("Referentie:"), top));
    refRow->addWidget(FLReferentie, 1);
    form->addRow(QString(), refRow);
    // InstellingChange also uses the two boxes that BouwOpties creates, so both parts must have
    // been built before the first change of institution comes in.
    FLEInstelling->OnChange = [this] { InstellingChange(); };
}

void TRLZendingForm::BouwOpties(QWidget* top, QFormLayout* form)
{
    FCBGOZending = Named<QCheckBox>(S("CBGOZending"), S("Kopij naar GO"), top);
    // Hidden until InstellingChange finds that the institution's flags ask for the copy. CopyToGO
    // tests visibility as well as the tick, so a hidden box never starts a transfer.
    FCBGOZending->hide();
    FCBPiloot = Named<QCheckBox>(S("CBPiloot"), S("Piloot test EPD VWO zending"), top);
    FCBPiloot->hide();
    FSBZerozu = Named<QToolButton>(S("SBZerozu"), top);
    FSBZerozu->setText(S("Zerozu"));
    FSBZerozu->setToolTip(S("Zerozu programma starten"));
    // Stays off until showEvent has checked the program's path.
    FSBZerozu->setEnabled(false);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(FCBGOZending);
    checkRow->addWidget(FCBPiloot);
    checkRow->addStretch(1);
    checkRow->addWidget(FSBZerozu);
    form->addRow(QString(), checkRow);
    connect(FSBZerozu, &QToolButton::clicked, this, Guarded([this] { StartZerozu(); }));
}

void TRLZendingForm::UpdateActions()
{
    // The actions may not exist yet when this is called; without them there is nothing to set.
    if (!FAPrepare)
        return;
    const bool open = FCDSZendingRL->Active();
    FAPrepare->setEnabled(FISID != -1);
    // Needs at least one row and a shipment that is not yet written. After Write the flag keeps
    // this action off, so the same shipment is not made twice; Reset clears the flag.
    FAExecute->setEnabled(open && !FCDSZendingRL->IsEmpty() && !FZendingWritten);
    FAClear->setEnabled(open);
    FASelectAll->setEnabled(open);
    FASelectNone->setEnabled(open);
    if (FMainAction)
        FBMain->setEnabled(FMainAction->isEnabled());
}

void TRLZendingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSSelectInstelling->Open();
    FCDSSelectInstelling->SetDisplayLabels({{"IS_CODE", "Code"},
                                            {"IS_NAAMGEBRUIKER", "Naam"},
                                            {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                            {"SC_NAAM", "Naam school"}});
    FCDSSelectInstelling->HideFields(
        {"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "IS_FLAGS", "IS_FLAGS2", "IS_MAILTEKSTRL"});
    // The rows of the job: the fields as the server gives them, the
    // institution as a calculated field.
    FCDSZendingRL->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    // Replaces the constructor's handler. It runs at each opening, so also when Create closes and
    // reopens the rows, and labels and column order are then applied again.
    FCDSZendingRL->AfterOpen = [this](TDataSet& ds) {
        ToonZendingRL(ds, "Aanstellingsdoc Mailen");
        ds.FieldByName(S("HOOFDSTRUCTUUR"))->SetDisplayLabel(S("Hoofdstructuur"));
        ds.HideFields({"IS_ID"});
        FGZendingRL->SetColumnOrder(
            {S("J_BOOLEAN1"), S("J_INTEGER4"), S("J_INTEGER5"), S("J_DATE2"), S("J_DATE1"), S("J_LONGTEXT1"),
             S("J_BOOLEAN2"), S("J_BOOLEAN3"), S("J_SHORTTEXT1"), S("J_TEXT1"), S("J_TEXT2"), S("J_INTEGER6"),
             S("J_INTEGER7"), S("J_EXTRALONGTEXT1"), S("HOOFDSTRUCTUUR"), S("J_BOOLEAN4"), S("J_BOOLEAN5")});
        UpdateActions();
    };
}

void TRLZendingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The wish to show the warnings is kept in the property "shown", set by Prepare and Reset,
    // because a widget's own visibility in Qt also depends on whether its parents are shown.
    FPNFouten->setVisible(FPNFouten->property("shown").toBool());
    // Folder and program are read from the preferences at each showing, so a changed preference is
    // picked up when the form is shown again.
    FLBackupMap->setText(Adminprefs::BackupZerozuMap());
    EnableZerozuButton();
}

void TRLZendingForm::EnableZerozuButton()
{
    const QString program = Adminprefs::ZerozuProgram();
    FSBZerozu->setEnabled(!program.trimmed().isEmpty() && QFileInfo::exists(program));
}

void TRLZendingForm::StartZerozu()
{
    // The program runs on its own, in the Zerozu folder; no shell is
    // involved, so the path is taken as it stands.
    const QString program = Adminprefs::ZerozuProgram();
    // Checked again although the button is only enabled for an existing file: the file or the
    // preference can have changed since the form was shown.
    if (program.trimmed().isEmpty() || !QFileInfo::exists(program))
        Qumoutils::RaiseClientError(S("Het Zerozu programma \"%s\" bestaat niet."), {program});
    if (!QProcess::startDetached(program, {}, Adminprefs::ZerozuMap()))
        Qumoutils::RaiseClientError(S("Het Zerozu programma \"%s\" kon niet gestart worden."), {program});
}

void TRLZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// --- the institution

void TRLZendingForm::InstellingChange()
{
    // The pilot box and the copy for the network follow what the screen
    // holds, also when the folder of a new institution cannot be found.
    struct TBoxes
    {
        TRLZendingForm* Form;
        // As the destructor of a local object this runs on a normal end and on an exception alike.
        // When BepaalZerozuMap raises, Reset has already emptied FInstellingsNR and set FISFlags
        // to 0, so the boxes are judged by those values and not by the previous institution's.
        ~TBoxes()
        {
            const bool piloot = Rlzending::IsPilotInstelling(Form->FInstellingsNR);
            Form->FCBPiloot->setVisible(piloot);
            if (!piloot)
                Form->FCBPiloot->setChecked(false);
            const bool go = Rlzending::KopijNaarGO(Form->FISFlags);
            Form->FCBGOZending->setVisible(go);
            // The tick is set from the flags on each run, so a box the user has cleared is ticked
            // again when the institution changes to one that asks for the copy.
            Form->FCBGOZending->setChecked(go);
            Form->UpdateActions();
        }
    } boxes{this};
    const int id = int(FLEInstelling->GetLookupID());
    if (FCDSSelectInstelling->Active() && id != -1)
        FCDSSelectInstelling->Locate(S("IS_ID"), id);
    // Choosing the institution that is already there keeps the prepared shipment; only a different
    // ID, including -1 for none, throws it away.
    if (id != FISID) {
        // The previous institution's shipment goes first, so that after a
        // failure below nothing of it is left on the screen.
        Reset();
        FZerozuMap.clear();
        FEZerozuMap->clear();
        FLInstelling->clear();
        // Must be set before BepaalZerozuMap, which uses it as the query's parameter.
        FISID = id;
        if (id != -1) {
            // The result of Locate above is not looked at, so the row under the cursor is compared
            // with the ID. Without this a failed search would give the number and flags of
            // whatever institution the cursor happened to stand on.
            const bool found = FCDSSelectInstelling->Active() &&
                               FCDSSelectInstelling->FieldByName(S("IS_ID"))->AsInteger() == id;
            const QString nummer =
                found ? FieldText(FCDSSelectInstelling, "SC_INSTELLINGSNUMMER") : QString();
            const int flags = found ? FCDSSelectInstelling->FieldByName(S("IS_FLAGS"))->AsInteger() : 0;
            const int flags2 = found ? FCDSSelectInstelling->FieldByName(S("IS_FLAGS2"))->AsInteger() : 0;
            // Raises when there is no folder row. The number and flags are kept in locals until it
            // has returned, so after a failure the fields still hold what Reset left: an empty
            // number and flags 0.
            BepaalZerozuMap();
            FISFlags = flags;
            FISFlags2 = flags2;
            FInstellingsNR = nummer;
            FLInstelling->setText(found ? FieldText(FCDSSelectInstelling, "IS_NAAMGEBRUIKER") : QString());
        }
    }
    if (id == -1) {
        FISFlags = 0;
        FISFlags2 = 0;
        FInstellingsNR.clear();
        FLInstelling->clear();
    }
}

// Looks up the folder of FISID and leaves its full path, ending in a separator, in FZerozuMap,
// from which Prepare builds the file name. The query is closed first so that the new parameters
// take effect at Open. The stored folder is expanded with the general Zerozu folder as its base.
void TRLZendingForm::BepaalZerozuMap()
{
    FCDSZerozuMap->Close();
    FCDSZerozuMap->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    FCDSZerozuMap->ParamByName(S("SG_ID"))->SetAsInteger(-1);
    FCDSZerozuMap->Open();
    if (FCDSZerozuMap->IsEmpty())
        Qumoutils::RaiseClientError(S("Kon geen zerozumap bepalen voor instelling %d"), {FISID});
    FZerozuMap = Adminprefs::WithTrailingSeparator(Qumoutils::ExpandFilenameBaseDir(
        FieldText(FCDSZerozuMap, "IS_ZEROZUTOSEND"), Adminprefs::ZerozuMap()));
    FEZerozuMap->setText(FZerozuMap);
}

QString TRLZendingForm::InstellingMailTekst()
{
    // Searches again by FISID, since the cursor of the lookup's data set may stand on another row.
    // It moves that cursor, and gives an empty text when the set is closed, the row is not found
    // or the field is null.
    if (!FCDSSelectInstelling->Active() || !FCDSSelectInstelling->Locate(S("IS_ID"), FISID))
        return QString();
    TField* field = FCDSSelectInstelling->FieldByName(S("IS_MAILTEKSTRL"));
    return field->IsNull() ? QString() : field->AsString();
}

// --- prepare, create, read back, analyse, write

QVariantList TRLZendingForm::JobData() const
{
    // Built from the fields at the moment of the call. Prepare, Create and Write each ask for it
    // anew, so a changed commit flag or file name reaches the next job call.
    return Rlzending::JobData(FISID, FDocID, FCommit, FTestZending, FReferentie, FFlags, FZendingFilename);
}

// Can be run again for the same shipment: job and document ID are then reused and only the job's
// rows are made anew. Does nothing without an institution.
void TRLZendingForm::Prepare()
{
    if (FISID == -1)
        return;
    if (FCDSZendingRL->Active() && FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    FFlags = 0;
    // The first run draws a job ID. A later one cleans the existing job with null data, unlike
    // Reset, which sends the document ID and the not-written flag along.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobZending, FJobID, QVariant());
    if (FDocID == -1)
        FDocID = int(GetConnection()->GetNewID(S(cDocumentenProvider)));
    // The document ID is one of the parts of the names, so it has to be drawn before this. As it
    // is kept until Reset, preparing twice works with the same document.
    const Rlzending::TZendingNamen namen =
        Rlzending::MaakZendingNamen(FZerozuMap, FISID, QDate::currentDate(), FDocID);
    FReferentie = namen.Referentie;
    FReferentieNr = namen.ReferentieNr;
    FZendingFilename = namen.Bestand;
    FLReferentie->setText(FReferentie);
    // Taken over here once, after which the box is disabled until Reset; the tick on the screen
    // and the value sent with the job therefore stay the same.
    FTestZending = FCBTestZending->isChecked();
    FFlags = Rlzending::JobFlags(FCBPiloot->isVisible() && FCBPiloot->isChecked());
    PrepareJob(JobZending, FJobID, CreateJobData(JobData()));
    FCBTestZending->setEnabled(false);
    SetMainAction(FAExecute);
    // The rows exist on the server only after PrepareJob, and they are selected by job ID, so the
    // set is opened after that call and with the new parameter.
    FCDSZendingRL->Close();
    FCDSZendingRL->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FCDSZendingRL->Open();
    bool warnings = false;
    // One row with J_INTEGER7 above 0 is enough to show the warnings: values null, 0 and 2 give
    // true, null and 0 give false. The loop ends past the last row, hence the First that follows
    // it.
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        TField* w = FCDSZendingRL->FieldByName(S("J_INTEGER7"));
        warnings = warnings || (!w->IsNull() && w->AsInteger() > 0);
    }
    FPNFouten->setProperty("shown", warnings);
    FPNFouten->setVisible(warnings);
    FCDSZendingRL->First();
    UpdateActions();
}

void TRLZendingForm::Create()
{
    // A row still being edited is posted first, so that its last change is part of the updates
    // sent to the server. The job is executed after that, and so works with the ticks and values
    // as the screen shows them.
    if (FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    FCDSZendingRL->ApplyUpdates(0);
    FCDSZendingRL->Close();
    FCDSZendingRL->Open();
    ExecuteJob(JobZending, FJobID, CreateJobData(JobData()));
    // Stays false until Write has finished its job call. If reading or analysis fails in between,
    // Reset and the destructor still clean the job with the not-written flag.
    FZendingWritten = false;
    ReadBack();
}

void TRLZendingForm::ReadBack()
{
    TStatusGuard status(S("Verwerken van de zerozuzending"));
    TCursorGuard cursor;
    // True means that errors were found. The exception leaves the method here, before Analyse and
    // Write, so no shipment file is made.
    if (LeesZending())
        Qumoutils::RaiseClientError(S("Er zijn fouten ontdekt tijdens het aanmaken van de zending\r\nEr "
                                      "wordt geen zendingsbestand aangemaakt."));
    if (Analyse()) {
        Write();
        // Shown after Write has returned, so after mailing, signing, printing and copying too.
        // When one of those raises, this message does not appear.
        Qumodlg::ShowMessage(Rlzending::SuccesBericht(FReferentieNr, FWCount));
    } else {
        Qumodlg::ShowMessage(Rlzending::FoutBericht(FWCount, FECount));
    }
    UpdateActions();
}

bool TRLZendingForm::Analyse()
{
    return AnalyseZending(true);
}

// The file is written first and the job is then executed a second time, with the job data as they
// are by now. The later steps come after both because they work with a finished shipment.
void TRLZendingForm::Write()
{
    SchrijfZending();
    ExecuteJob(JobZending, FJobID, CreateJobData(JobData()));
    // Set before the mail and the steps after it. If one of them fails, the shipment still counts
    // as written, and a later Reset does not clean its document away as unwritten.
    FZendingWritten = true;
    UpdateActions();
    if (FMRLAC)
        Mail();
    if (FSAC)
        Sign();
    PrintAfterShipment();
    CopyToGO();
}

// --- mail

void TRLZendingForm::Mail()
{
    MailZending(S("Afdruk RL_") + FLEInstelling->Text());
}

// Sends one mail per run of rows with the same PS_ID, with an attachment for each of those rows.
// This relies on the sort order: address first, then PS_ID, so that one person's rows at one
// address stand together. The filter leaves only rows with both ticks.
void TRLZendingForm::MailLoop(TQumoMassMailer& mailer)
{
    const QString sort = FCDSZendingRL->IndexFieldNames();
    FCDSZendingRL->DisableControls();
    FCDSZendingRL->SetIndexFieldNames(S("J_EXTRALONGTEXT1;PS_ID"));
    FCDSZendingRL->SetFilter(S("J_BOOLEAN1='+' and J_BOOLEAN2='+'"));
    FCDSZendingRL->SetFiltered(true);
    struct TRestore
    {
        TRLZendingForm* Form;
        QString Sort;
        // Runs also when the loop is broken off or a mail raises. The filter is removed and the
        // user's sort order put back before the controls are switched on again, so the grid does
        // not show the steps in between.
        ~TRestore()
        {
            TQumoClientDataSet* ds = Form->FCDSZendingRL;
            ds->SetFiltered(false);
            ds->SetFilter(QString());
            ds->SetIndexFieldNames(Sort);
            ds->EnableControls();
            Form->FPBProgress->hide();
        }
    } restore{this, sort};
    // Counted after the filter is set, so the bar runs over the rows to be mailed. Both the outer
    // and the inner loop add one per row: for PS_ID 7, 7, 9 that is 1 for the first 7, 1 in the
    // inner loop and 1 for the 9, 3 in all.
    FPBProgress->setMaximum(FCDSZendingRL->RecordCount());
    FPBProgress->setValue(0);
    FPBProgress->show();
    const QString instellingTekst = InstellingMailTekst();
    FCDSZendingRL->First();
    while (!FCDSZendingRL->Eof()) {
        FPBProgress->setValue(FPBProgress->value() + 1);
        // Lets the window repaint during the loop. Qt also delivers waiting user input here, so
        // other code of the form can run between two mails.
        QApplication::processEvents();
        if (Ticked(FCDSZendingRL, "J_BOOLEAN2") && Ticked(FCDSZendingRL, "J_BOOLEAN1")) {
            const QString naam = FieldText(FCDSZendingRL, "J_TEXT1");
            const QString voornaam = FieldText(FCDSZendingRL, "J_TEXT2");
            mailer.Addrecipient(FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1"), voornaam, naam, true);
            mailer.SetSubject(Rlzending::MailSubject(QDate::currentDate(), naam, voornaam));
            // The pair \r\n comes first in the pattern so that it counts as one line end: "a\r\nb"
            // gives two lines, where testing \r and \n singly would put an empty line between
            // them.
            mailer.SetBody(Rlzending::MailBody(instellingTekst, FMailInhoud, naam, voornaam)
                               .split(QRegularExpression(S("\r\n|\n|\r"))));
            // Reads the row under the cursor at the moment it is called, so the same code serves
            // the first row and the further rows of the staff member.
            const auto attach = [&] {
                mailer.CreateAtt(
                    OfficieleAfdrukReport(), S("PDF"), true, S("pdf"),
                    Rlzending::ExportFilename(FCDSZendingRL->FieldByName(S("J_DATE1"))->AsDate(),
                                              FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger(),
                                              FCDSZendingRL->FieldByName(S("J_DATE2"))->AsDate(),
                                              FieldText(FCDSZendingRL, "J_TEXT1"),
                                              FieldText(FCDSZendingRL, "J_TEXT2")));
            };
            attach();
            const int psID = FCDSZendingRL->FieldByName(S("PS_ID"))->AsInteger();
            // The staff member's other RL's go into the same mail.
            for (;;) {
                // The end of a group is only seen by stepping past it, so the place is kept to go
                // back to. With PS_ID 7, 7, 9 the inner loop reaches the 9, returns to the second
                // 7, and the outer Next then moves to the 9. Without the way back that Next would
                // skip the 9 and its mail.
                const TBookmark here = FCDSZendingRL->GetBookmark();
                FCDSZendingRL->Next();
                if (FCDSZendingRL->Eof() || FCDSZendingRL->FieldByName(S("PS_ID"))->AsInteger() != psID) {
                    FCDSZendingRL->GotoBookmark(here);
                    break;
                }
                FPBProgress->setValue(FPBProgress->value() + 1);
                attach();
            }
            // The example is shown as long as it has not been confirmed. If it is still not
            // confirmed afterwards, the loop stops before SendMail, so nothing goes out without
            // the user's consent.
            if (!mailer.ExampleConfirmed())
                mailer.ShowExample(false, false);
            if (!mailer.ExampleConfirmed())
                break;
            mailer.SendMail();
        }
        FCDSZendingRL->Next();
    }
}

// --- signing

QString TRLZendingForm::PackageName(const QString&)
{
    // Describes the current row of the job. The institution's name stays empty when its row cannot
    // be found, and the description is then made without it.
    QString naamGebruiker;
    if (FCDSSelectInstelling->Active() && FCDSSelectInstelling->Locate(S("IS_ID"), FISID))
        naamGebruiker = FieldText(FCDSSelectInstelling, "IS_NAAMGEBRUIKER");
    return TQumoDocsignUtils::RLDescription(
        FieldText(FCDSZendingRL, "J_LONGTEXT1"), FInstellingsNR, FieldText(FCDSZendingRL, "J_DATE2"),
        naamGebruiker, FieldText(FCDSZendingRL, "J_TEXT1"), FieldText(FCDSZendingRL, "J_TEXT2"));
}

TField* TRLZendingForm::GetInstellingIDField()
{
    // The calculated field, so its value is the form's FISID. Null while the rows are closed; a
    // caller has to allow for that.
    return FCDSZendingRL->Active() ? FCDSZendingRL->FindField(S("IS_ID")) : nullptr;
}

// --- printing

void TRLZendingForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                             const QString& fileName)
{
    // Only a request for the official print, made outside signing, mailing and a running print
    // loop, becomes one print per row. The three flags let requests made during that work through
    // to the ordinary printing; without them such a request would start PrintLoop again from
    // within itself.
    if (FSignLoop || FMailing || FPrintLoop || reportName != OfficieleAfdrukReport()) {
        if (reportName == OverzichtReport() && FCDSZendingRL->Active()) {
            DrukOverzicht(reportName, mode, format, fileName);
            return;
        }
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // The request itself is replaced by one print per row: it has no
    // after-print of its own.
    PrintLoop(mode, fileName);
    FPrintReplaced = true;
}

void TRLZendingForm::PrintLoop(TPrintMode mode, const QString& fileName)
{
    // The folder comes from AfdrukLus, and rows without the J_BOOLEAN1 tick are passed over. The
    // file name is made from the row's dates, number and names, in the same way as for the mail
    // attachments.
    AfdrukLus(fileName, [this, mode](const QString& folder) {
        if (!Ticked(FCDSZendingRL, "J_BOOLEAN1"))
            return;
        DrukRapport(OfficieleAfdrukReport(), mode,
                    QDir(folder).filePath(Rlzending::ExportFilename(
                        FCDSZendingRL->FieldByName(S("J_DATE1"))->AsDate(),
                        FCDSZendingRL->FieldByName(S("J_INTEGER4"))->AsInteger(),
                        FCDSZendingRL->FieldByName(S("J_DATE2"))->AsDate(), FieldText(FCDSZendingRL, "J_TEXT1"),
                        FieldText(FCDSZendingRL, "J_TEXT2"))));
    });
}

void TRLZendingForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Without a current row the three row values become -1: an empty set gives PS_ID=-1, RL_ID=-1
    // and DC_ID=-1, while the reference, IS_ID and JobID still come from the form.
    const bool row = FCDSZendingRL->Active() && !FCDSZendingRL->IsEmpty();
    const auto value = [this, row](const char* field) {
        return row ? FCDSZendingRL->FieldByName(S(field))->AsInteger() : -1;
    };
    params << S("Referentie=%1").arg(FLReferentie->text()) << S("IS_ID=%1").arg(FISID)
           << S("PS_ID=%1").arg(value("PS_ID")) << S("RL_ID=%1").arg(value("RL_ID"))
           << S("DC_ID=%1").arg(value("DC_ID")) << S("JobID=%1").arg(FJobID);
    AddSignParams(params);
}

// --- the copy for the community education network

void TRLZendingForm::CopyToGO()
{
    if (!FCBGOZending->isVisible() || !FCBGOZending->isChecked())
        return;
    TGOTransferDataModule transfer;
    transfer.OnProgress = [this](QObject&) { FPBProgress->setValue(FPBProgress->value() + 1); };
    // The number of steps is not known beforehand; with minimum and maximum both 0, Qt shows a
    // busy bar instead of a percentage.
    FPBProgress->setMaximum(0);
    FPBProgress->show();
    struct THide
    {
        QProgressBar* Bar;
        // Hides the bar also when the transfer raises.
        ~THide() { Bar->hide(); }
    } hide{FPBProgress};
    // Sends the zip that stands next to the shipment file under the same name. Only the last
    // extension is replaced: "map/a.b.xml" becomes "map/a.b.zip".
    transfer.TransferFile(FInstellingsNR, QFileInfo(FZendingFilename).path() + S("/") +
                                              QFileInfo(FZendingFilename).completeBaseName() + S(".zip"));
    Qumodlg::ShowMessage(S("Het zendingsbestand werd met succes naar de server gekopieerd"));
}

// --- reset, ticks, closing

void TRLZendingForm::Reset()
{
    FZending.reset();
    // Has to come before the fields below are cleared, since the clean-up needs the job ID, the
    // document ID and the written flag. A shipment that was written is cleaned with false for the
    // last argument, one that was only prepared with true.
    if (FJobID != -1)
        CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(FDocID, !FZendingWritten)));
    FJobID = -1;
    FDocID = -1;
    FCommit = false;
    FZendingWritten = false;
    // Closing the rows is what makes UpdateActions, at the end, switch off executing, clearing and
    // ticking.
    FCDSZendingRL->Close();
    SetMainAction(FAPrepare);
    FCBTestZending->setEnabled(true);
    FInstellingsNR.clear();
    FISFlags = 0;
    FISFlags2 = 0;
    FReferentie.clear();
    FReferentieNr.clear();
    FZendingFilename.clear();
    FLReferentie->clear();
    FPNFouten->setProperty("shown", false);
    FPNFouten->hide();
    UpdateActions();
}

void TRLZendingForm::SelectAll(bool ticked)
{
    ZetAlleKeuzes(ticked);
}

// --- settings

