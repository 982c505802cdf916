/*
 * Ships the RL messages of a whole school group in one run: one server job holds the rows of its
 * institutions, and each institution gets its own document, reference and file. Prepare fills the
 * job and opens the rows, Create walks the institutions and ships those with a chosen row, and
 * Reset cleans the job again. The user's choice is kept in FSelect, because the job's own tick,
 * J_BOOLEAN1, is borrowed to mark one institution's rows at a time. FISID, FDocID, FReferentie and
 * FCommit describe the institution in hand and must be set before job data or print parameters are
 * built from them.
 */
#include "Frmrlzendingsg.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Docsignutils.h"
#include "Frarlzendingsettings.h"
#include "Frmrlzending.h"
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
#include "rtl/Format.h"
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
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr auto cSGProvider = "DSPOScholenGemeenschap";
constexpr auto cInstellingenProvider = "DSPISOverzichtSG";
constexpr auto cZendingRLProvider = "DSPZendingRL";
constexpr auto cZendingProvider = "DSPGetZerozuZendingFromDoc";
constexpr auto cZerozuMapProvider = "DSPSelectZerozuMap";
constexpr auto cDocumentenProvider = "DSPDocumenten";
constexpr auto cRightsKey = "TRLZendingPerSGForm";
// Bit value 1 of IS_FLAGS: a virtual institution, which ships nothing.
constexpr int cVirtueel = 1;

// A missing field and a null both give 0, so callers cannot tell them from a real 0: an
// institution without IS_FLAGS counts as not virtual, for instance.
int FieldInt(TDataSet* dataSet, const char* field)
{
    TField* f = dataSet->FindField(S(field));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString ReadErrorText()
{
    return S("Er zijn fouten ontdekt tijdens het aanmaken van de zending\r\nEr wordt geen zendingsbestand aangemaakt.");
}

} // namespace

using namespace Rlzendingbasis;

// --- texts

QString TRLZendingPerSGForm::SuccesParagraaf(const QString& instellingsNr, const QString& referentieNr,
                                             int waarschuwingen)
{
    // The line break at the end matters: ReadBack appends one paragraph per institution to
    // FResultMsg, and they appear one below the other in a single message.
    return S("Instellingsnummer  ") + instellingsNr + S(" :\r\nDe zending met ") + referentieNr +
           S(" werd met succes aangemaakt (met ") + QString::number(waarschuwingen) + S(" waarschuwingen)") +
           S("\r\n");
}

QString TRLZendingPerSGForm::FoutParagraaf(const QString& instellingsNr, int waarschuwingen, int fouten)
{
    return S("Instellingsnummer  ") + instellingsNr +
           S(" :\r\nDe zerozu zending kon niet aangemaakt worden, er zijn ") + QString::number(waarschuwingen) +
           S(" waarschuwingen en ") + QString::number(fouten) + S(" fouten") + S("\r\n");
}

QString TRLZendingPerSGForm::ExportBase(const QString& reportName)
{
    // Only spaces are replaced, so "Mijn rapport" becomes "Mijn_rapport"; other characters reach
    // the file name unchanged.
    QString base = reportName;
    base.replace(QLatin1Char(' '), QLatin1Char('_'));
    return base;
}

// --- the screen

TRLZendingPerSGForm::TRLZendingPerSGForm(QWidget* parent) : TRLZendingBasisForm(parent)
{
    SetCaption(S("PS Zerozu zendingen aanmaken per scholengemeenschap"));
    SetTabCaption(S("Zerozu zendingen aanmaken per SG"));
    SetGroup(S("Zerozu"));
    SetRightsKey(S(cRightsKey));
    SetDefaultBrowserForm(S("TZerozuBrowseSGForm"));

    FCDSSG = CreateClientDataSet(S(cSGProvider), S("CDSSG"));
    FCDSSG->SetIDField(S("SG_ID"));
    FCDSInstellingenInSG = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingenInSG"));
    FCDSInstellingenInSG->SetIDField(S("IS_ID"));
    FCDSInstellingenInSG->SetReadOnly(true);
    FCDSZendingRL = CreateClientDataSet(S(cZendingRLProvider), S("CDSZendingRL"));
    FCDSZendingRL->SetIDField(S("J_ID"));
    BewaakZendingRL();
    // The user's tick is the row's choice ("Select"), except while a create
    // run marks the rows of one institution after the other.
    FCDSZendingRL->AfterPost = [this](TDataSet& dataSet) {
        // A post while FMarking is set comes from the program itself. Recording it would overwrite
        // the user's choice with the temporary marks of one institution.
        if (!FMarking)
            FSelect[FieldInt(&dataSet, "J_ID")] = Ticked(&dataSet, "J_BOOLEAN1");
    };
    FCDSZendingRL->OnCalcFields = [this](TDataSet& dataSet) {
        // A row unknown to FSelect shows "-". The field is computed from the map and not stored,
        // so it only follows a change of FSelect when the row is calculated again.
        dataSet.FieldByName(S("Select"))->SetAsString(FSelect.value(FieldInt(&dataSet, "J_ID"), false) ? S("+") : S("-"));
    };
    FCDSZendingRL->AddCalcField(S("Select"), TFieldType::ftString, 1);
    // Both lookup fields go from the row's J_INTEGER8 to the institutions of the group, so that
    // dataset has to be open for the right SG_ID before the rows are; SGChange sees to this.
    FCDSZendingRL->AddLookupField(S("Instellingsnummer"), TFieldType::ftString, 6, S("J_INTEGER8"),
                                  FCDSInstellingenInSG, S("IS_ID"), S("SC_INSTELLINGSNUMMER"));
    FCDSZendingRL->AddLookupField(S("IS_NAAMGEBRUIKER"), TFieldType::ftString, 80, S("J_INTEGER8"),
                                  FCDSInstellingenInSG, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FCDSZending = CreateClientDataSet(S(cZendingProvider), S("CDSZending"));
    FCDSSelectZerozuMap = CreateClientDataSet(S(cZerozuMapProvider), S("CDSSelectZerozuMap"));
    MaakRLDelen();

    // Called here and not in the base constructor, since it relies on BouwKeuze, which is still
    // pure virtual while the base is being constructed. FCDSSG must exist by now, as the lookup
    // edit is bound to it.
    BuildLayout(950);
    UpdateActions();
}

// Owns: the shipment's server job; every prepared document that was not
// written goes with it.
TRLZendingPerSGForm::~TRLZendingPerSGForm()
{
    SilenceData();
    if (FJobID == -1)
        return;
    // Repeats only the server part of Reset. An exception may not leave a destructor, so a failing
    // clean-up is swallowed.
    try {
        if (FDocList.isEmpty())
            CleanJob(JobZending, FJobID, QVariant());
        for (const QString& entry : std::as_const(FDocList)) {
            const int isID = entry.section(QLatin1Char('='), 0, 0).toInt();
            const int docID = entry.section(QLatin1Char('='), 1).toInt();
            CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(docID, !FWritten.contains(isID))));
        }
    } catch (...) {
        // The server drops the job's rows with the session in any case.
    }
}

void TRLZendingPerSGForm::BouwKeuze(QWidget* top, QFormLayout* form)
{
    FLEScholengemeenschap = Schermdelen::Keuze(top, "LEScholengemeenschap", FCDSSG, "SG_ID", "SG_NUMMER");
    FLEScholengemeenschap->SetSearchTitle(S("Scholengemeenschap"));
    FLScholengemeenschap = Named<QLabel>(S("LScholengemeenschap"), top);
    auto* sgRow = new QHBoxLayout;
    sgRow->addWidget(FLEScholengemeenschap, 1);
    sgRow->addWidget(FLScholengemeenschap, 2);
    auto* sgCaption = new QLabel(S("&Scholengemeenschap"), top);
    sgCaption->setBuddy(FLEScholengemeenschap->Editor());
    form->addRow(sgCaption, sgRow);
    // Hooked up last, when the label that SGChange writes to exists.
    FLEScholengemeenschap->OnChange = [this] { SGChange(); };
}

void TRLZendingPerSGForm::UpdateActions()
{
    // The actions may not have been made yet when this is called.
    if (!FAPrepare)
        return;
    const bool open = FCDSZendingRL->Active();
    const bool rows = open && !FCDSZendingRL->IsEmpty();
    // Preparing needs closed rows, executing needs open ones plus FAExecute as main action. After
    // a create run the rows stay open while the main action is FAPrepare, so both are disabled
    // until the user clears; this keeps the same job from being shipped twice.
    FAPrepare->setEnabled(FSGID != -1 && !open);
    FAExecute->setEnabled(rows && FMainAction == FAExecute);
    FAClear->setEnabled(open);
    FASelectAll->setEnabled(rows);
    FASelectNone->setEnabled(rows);
    if (FMainAction)
        FBMain->setEnabled(FMainAction->isEnabled());
}

void TRLZendingPerSGForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSSG->Open();
    FCDSSG->SetFilter(S("SG_ID <> 0"));
    FCDSSG->SetFiltered(true);
    // Runs at each opening of the rows, thus after every Prepare, because captions, hidden columns
    // and column order are applied to the freshly opened fields.
    FCDSZendingRL->AfterOpen = [this](TDataSet& ds) {
        ToonZendingRL(ds, "Aanstellingsdoc. Mailen");
        ds.FieldByName(S("Instellingsnummer"))->SetDisplayLabel(S("Instellingsnummer"));
        ds.HideFields({"HOOFDSTRUCTUUR", "Select", "IS_NAAMGEBRUIKER"});
        FGZendingRL->SetColumnOrder({S("J_BOOLEAN1"), S("Instellingsnummer"), S("J_INTEGER4"), S("J_INTEGER5"),
                                     S("J_DATE2"), S("J_DATE1"), S("J_LONGTEXT1"), S("J_BOOLEAN2"), S("J_BOOLEAN3"),
                                     S("J_SHORTTEXT1"), S("J_TEXT1"), S("J_TEXT2"), S("J_INTEGER6"), S("J_INTEGER7"),
                                     S("J_EXTRALONGTEXT1"), S("J_BOOLEAN4"), S("J_BOOLEAN5")});
        UpdateActions();
    };
}

void TRLZendingPerSGForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The panel's wanted state is kept in its "shown" property, set by Prepare and Reset, so
    // showing the form brings back the right state whatever the visibility was before.
    FPNFouten->setVisible(FPNFouten->property("shown").toBool());
    FLBackupMap->setText(Adminprefs::BackupZerozuMap());
}

void TRLZendingPerSGForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    Adminprefs::InitInstellingLookup(FLEScholengemeenschap, master);
    // Covers the case where setting the lookup did not lead to SGChange by itself. If it did,
    // FSGID already equals the lookup's ID and nothing happens twice.
    if (FLEScholengemeenschap->GetLookupID() != FSGID)
        SGChange();
}

// --- the school group

void TRLZendingPerSGForm::SGChange()
{
    const int id = int(FLEScholengemeenschap->GetLookupID());
    // Choosing the same group again must not reset, as that would throw away a prepared job.
    if (id == FSGID)
        return;
    if (id == -1) {
        // Set before Reset, which ends in UpdateActions: with FSGID at -1 the prepare action comes
        // out disabled.
        FSGID = -1;
        FZerozuMap.clear();
        FEZerozuMap->clear();
        FLScholengemeenschap->clear();
        Reset();
        return;
    }
    // The old group's job is cleaned before FSGID and the institution list change, so no prepared
    // rows remain whose institutions are no longer in the list.
    Reset();
    FSGID = id;
    FCDSInstellingenInSG->Close();
    FCDSInstellingenInSG->ParamByName(S("SG_ID"))->SetAsInteger(FSGID);
    FCDSInstellingenInSG->Open();
    TDataSet* list = FLEScholengemeenschap->LookupDataSet();
    FLScholengemeenschap->setText(list && list->FindField(S("SG_NAAMOFFICIEEL")) && list->Locate(S("SG_ID"), id)
                                      ? FieldText(list, "SG_NAAMOFFICIEEL")
                                      : QString());
    // Emptied first because BepaalZerozuMap raises an error when it finds no folder; the previous
    // group's folder must not stay behind then.
    FZerozuMap.clear();
    FEZerozuMap->clear();
    BepaalZerozuMap();
    UpdateActions();
}

void TRLZendingPerSGForm::BepaalZerozuMap()
{
    FCDSSelectZerozuMap->Close();
    // The provider takes an institution or a school group; -1 leaves the institution out.
    FCDSSelectZerozuMap->ParamByName(S("IS_ID"))->SetAsInteger(-1);
    FCDSSelectZerozuMap->ParamByName(S("SG_ID"))->SetAsInteger(FSGID);
    FCDSSelectZerozuMap->Open();
    if (FCDSSelectZerozuMap->IsEmpty())
        Qumoutils::RaiseClientError(S("Kon geen zerozumap bepalen voor scholengemeenschap %d"), {FSGID});
    // The stored folder is expanded against the general Zerozu folder and ends in a separator,
    // ready for a file name to be put behind it.
    FZerozuMap = Adminprefs::WithTrailingSeparator(Qumoutils::ExpandFilenameBaseDir(
        FieldText(FCDSSelectZerozuMap, "IS_ZEROZUTOSEND"), Adminprefs::ZerozuMap()));
    FEZerozuMap->setText(FZerozuMap);
}

QString TRLZendingPerSGForm::ListValue(const QStringList& list, int isID) const
{
    // The "=" is part of the key, so that institution 12 does not match the entry "123=77". With
    // "12=4501" in the list the answer for 12 is "4501"; an institution that was not prepared
    // gives an empty string.
    const QString key = QString::number(isID) + QLatin1Char('=');
    for (const QString& entry : list)
        if (entry.startsWith(key))
            return entry.mid(key.size());
    return QString();
}

QVariantList TRLZendingPerSGForm::JobData(const QString& bestand) const
{
    // Built from the current state of the form, so FISID, FDocID, FReferentie and FCommit must
    // belong to the same institution at the moment of the call.
    return Rlzending::JobData(FISID, FDocID, FCommit, false, FReferentie, 0, bestand);
}

void TRLZendingPerSGForm::SetSelected(int jID, bool value)
{
    // Changes only the kept choice. The job's tick on the row follows at the next MarkInstelling
    // or RestoreTicks.
    FSelect[jID] = value;
}

// --- prepare

void TRLZendingPerSGForm::Prepare()
{
    if (FSGID == -1)
        return;
    if (FJobID != -1)
        Reset();
    if (FCDSZendingRL->Active() && FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    // Taken once, so that all references of the run are made with the same date, even when it
    // passes midnight.
    const QDate today = QDate::currentDate();
    for (FCDSInstellingenInSG->First(); !FCDSInstellingenInSG->Eof(); FCDSInstellingenInSG->Next()) {
        FISID = FieldInt(FCDSInstellingenInSG, "IS_ID");
        // A bit test, as other flags may be set too: IS_FLAGS 5 (binary 101) is skipped, 4 (binary
        // 100) is not. A skipped institution gets no entry in FDocList, and by that Create passes
        // it over later.
        if ((FieldInt(FCDSInstellingenInSG, "IS_FLAGS") & cVirtueel) != 0)
            continue;
        // One job serves the whole group; it is requested at the first institution that ships, and
        // an ID kept from an earlier run is used again.
        if (FJobID == -1)
            FJobID = GetJobID();
        FDocID = int(GetConnection()->GetNewID(S(cDocumentenProvider)));
        // Noted before PrepareJob is called: if that fails, Reset and the destructor still find
        // the document and can clean it up.
        FDocList << S("%1=%2").arg(FISID).arg(FDocID);
        const Rlzending::TZendingNamen namen = Rlzending::MaakZendingNamen(FZerozuMap, FISID, today, FDocID);
        FReferentie = namen.Referentie;
        FRefList << S("%1=%2").arg(FISID).arg(FReferentie);
        FRefNrs[FISID] = namen.ReferentieNr;
        PrepareJob(JobZending, FJobID, CreateJobData(JobData(QString())));
    }
    SetMainAction(FAExecute);
    FSelect.clear();
    // A parameter change needs a closed dataset; the opening then fetches the rows of all
    // institutions just prepared.
    FCDSZendingRL->Close();
    FCDSZendingRL->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FCDSZendingRL->Open();
    bool warnings = false;
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        // The job's own proposal is the starting choice; from here on FSelect leads and J_BOOLEAN1
        // follows.
        FSelect[FieldInt(FCDSZendingRL, "J_ID")] = Ticked(FCDSZendingRL, "J_BOOLEAN1");
        TField* w = FCDSZendingRL->FieldByName(S("J_INTEGER7"));
        warnings = warnings || (!w->IsNull() && w->AsInteger() > 0);
    }
    // While the rows were being opened FSelect was still empty, so "Select" was calculated as "-"
    // throughout; now that the map is filled the rows are refreshed.
    FCDSZendingRL->Refresh();
    FPNFouten->setProperty("shown", warnings);
    FPNFouten->setVisible(warnings);
    FCDSZendingRL->First();
    UpdateActions();
}

// --- create

// Gives the rows of one institution that the user chose the job's tick,
// every other row none, and sends the ticks to the server; answers whether
// the institution has a chosen row.
bool TRLZendingPerSGForm::MarkInstelling(int isID)
{
    // Must come before FMarking is set: this post carries a tick the user has just made, and
    // AfterPost has to record it in FSelect.
    if (FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    FMarking = true;
    struct TDone
    {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FMarking};
    bool any = false;
    FCDSZendingRL->DisableControls();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        // With row A of institution 12 and row B of institution 15 both chosen, marking 12 gives A
        // "+" and B "-". FSelect keeps both, so marking 15 afterwards gives A "-" and B "+".
        const bool mark = FSelect.value(FieldInt(FCDSZendingRL, "J_ID"), false) &&
                          FieldInt(FCDSZendingRL, "J_INTEGER8") == isID;
        any = any || mark;
        const QString value = mark ? S("+") : S("-");
        // Rows that already have the right tick are left alone, which spares an edit and an update
        // to the server.
        if (FieldText(FCDSZendingRL, "J_BOOLEAN1") == value)
            continue;
        FCDSZendingRL->Edit();
        FCDSZendingRL->FieldByName(S("J_BOOLEAN1"))->SetAsString(value);
        FCDSZendingRL->Post();
    }
    // The data passed to ExecuteJob names no rows, so the ticks have to reach the server before
    // the job is executed.
    FCDSZendingRL->ApplyUpdates(0);
    FCDSZendingRL->First();
    FCDSZendingRL->EnableControls();
    return any;
}

// The job's ticks follow the user's choice again.
void TRLZendingPerSGForm::RestoreTicks()
{
    // Also reached from clean-up code, when the rows may be closed; there is nothing to restore
    // then.
    if (!FCDSZendingRL->Active())
        return;
    FMarking = true;
    struct TDone
    {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FMarking};
    FCDSZendingRL->DisableControls();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        const QString value = FSelect.value(FieldInt(FCDSZendingRL, "J_ID"), false) ? S("+") : S("-");
        if (FieldText(FCDSZendingRL, "J_BOOLEAN1") == value)
            continue;
        FCDSZendingRL->Edit();
        FCDSZendingRL->FieldByName(S("J_BOOLEAN1"))->SetAsString(value);
        FCDSZendingRL->Post();
    }
    FCDSZendingRL->ApplyUpdates(0);
    FCDSZendingRL->First();
    FCDSZendingRL->EnableControls();
}

void TRLZendingPerSGForm::Create()
{
    SetMainAction(FAPrepare);
    UpdateActions();
    // Tells the printing code that a shipment is under way: PrintLoop then goes by the job's
    // ticks, and the overview is printed for the current institution instead of for each one in
    // turn.
    FPrintCheck = true;
    FResultMsg.clear();
    FWrittenFiles.clear();
    // Runs on every way out, also when ReadBack raises an error halfway. The exception of
    // RestoreTicks is caught because a second one during unwinding would end the program.
    struct TEnd
    {
        TRLZendingPerSGForm* Form;
        ~TEnd()
        {
            Form->FPrintCheck = false;
            try {
                Form->RestoreTicks();
            } catch (...) {
            }
            Form->UpdateActions();
        }
    } end{this};
    if (FCDSZendingRL->State() == dsEdit)
        FCDSZendingRL->Post();
    for (FCDSInstellingenInSG->First(); !FCDSInstellingenInSG->Eof(); FCDSInstellingenInSG->Next()) {
        const int isID = FieldInt(FCDSInstellingenInSG, "IS_ID");
        const QString doc = ListValue(FDocList, isID);
        // No document means that Prepare skipped this institution.
        if (doc.isEmpty())
            continue;
        FISID = isID;
        FInstellingsNR = FieldText(FCDSInstellingenInSG, "SC_INSTELLINGSNUMMER");
        FFlags2 = FieldInt(FCDSInstellingenInSG, "IS_FLAGS2");
        // Without a chosen row nothing is executed or reported. The prepared document stays out of
        // FWritten, so Reset has it removed.
        if (!MarkInstelling(isID))
            continue;
        // The institution list drives this loop while the steps below may use the same dataset;
        // the bookmark makes Next continue from the right institution.
        const TBookmark institution = FCDSInstellingenInSG->GetBookmark();
        FDocID = doc.toInt();
        FReferentie = ListValue(FRefList, isID);
        FReferentieNr = FRefNrs.value(isID);
        FZendingFilename = Rlzending::MaakZendingNamen(FZerozuMap, isID, QDate::currentDate(), FDocID).Bestand;
        // First of two executions: FCommit is false here, so the job makes the shipment without
        // committing it. Write executes it again with the commit once the file is there.
        ExecuteJob(JobZending, FJobID, CreateJobData(JobData(QFileInfo(FZendingFilename).fileName())));
        FZendingWritten = false;
        bool geschreven = false;
        ReadBack(geschreven);
        FCDSInstellingenInSG->GotoBookmark(institution);
    }
    // Reached only when no institution raised an error; in that case ReadBack has already put the
    // results so far into the error text.
    if (!FResultMsg.isEmpty())
        Qumodlg::ShowMessage(FResultMsg);
}

void TRLZendingPerSGForm::ReadBack(bool& geschreven)
{
    TStatusGuard status(S("Verwerken van de zerozuzending"));
    TCursorGuard cursor;
    // A shipment that cannot be read properly ends the whole run, and institutions not yet handled
    // are not shipped. Errors found by Analyse are milder: they cost only this institution its
    // file, and the loop goes on.
    if (LeesZending()) {
        // The institutions done so far are shipped: their results come with
        // the error.
        QString text = ReadErrorText();
        if (!FResultMsg.isEmpty())
            text += S("\r\n\r\n") + FResultMsg;
        // Cleared because its text has moved into the error.
        FResultMsg.clear();
        Qumoutils::RaiseClientError(text);
    }
    if (Analyse()) {
        Write();
        geschreven = true;
        FResultMsg += SuccesParagraaf(FInstellingsNR, FReferentieNr, FWCount);
    } else {
        FResultMsg += FoutParagraaf(FInstellingsNR, FWCount, FECount);
    }
}

bool TRLZendingPerSGForm::Analyse()
{
    // The rows changed here are no choice of the user.
    FMarking = true;
    const struct TEinde
    {
        bool& Marking;
        ~TEinde() { Marking = false; }
    } einde{FMarking};
    // False keeps earlier findings on rows without new ones. This shipment holds one institution's
    // messages only, so wiping would erase the findings of the institutions done before.
    return AnalyseZending(false);
}

void TRLZendingPerSGForm::Write()
{
    // The file comes first and the commit second: if writing fails, the job has not been committed
    // and the institution is not counted as written.
    SchrijfZending();
    // Lowers the flag also when ExecuteJob fails; a flag left up would make the next institution's
    // first execution commit at once.
    struct TCommitOff
    {
        bool& Flag;
        ~TCommitOff() { Flag = false; }
    } off{FCommit};
    ExecuteJob(JobZending, FJobID, CreateJobData(JobData(QFileInfo(FZendingFilename).fileName())));
    FCommit = false;
    FZendingWritten = true;
    // Noted before mailing, signing and printing, so that a failure in one of those does not make
    // Reset drop the document of a shipment that has been committed.
    FWritten.insert(FISID);
    FWrittenFiles[FISID] = FZendingFilename;
    if (FMRLAC)
        Mail();
    if (FSAC)
        Sign();
    PrintAfterShipment();
}

// --- mail

void TRLZendingPerSGForm::Mail()
{
    MailZending(S("Afdruk RL_") + FInstellingsNR);
}

void TRLZendingPerSGForm::MailLoop(TQumoMassMailer& mailer)
{
    // The loop moves the cursor of the dataset the grid shows; the controls are switched off
    // meanwhile, and TRestore puts the cursor and controls back on every way out.
    FCDSZendingRL->DisableControls();
    const TBookmark here = FCDSZendingRL->GetBookmark();
    struct TRestore
    {
        TRLZendingPerSGForm* Form;
        TBookmark Here;
        ~TRestore()
        {
            Form->FCDSZendingRL->GotoBookmark(Here);
            Form->FCDSZendingRL->EnableControls();
            Form->FPBProgress->hide();
        }
    } restore{this, here};
    // Counts all rows, including those that get no mail, since the bar also moves for skipped
    // rows.
    FPBProgress->setMaximum(FCDSZendingRL->RecordCount());
    FPBProgress->setValue(0);
    FPBProgress->show();
    for (FCDSZendingRL->First(); !FCDSZendingRL->Eof(); FCDSZendingRL->Next()) {
        FPBProgress->setValue(FPBProgress->value() + 1);
        QApplication::processEvents();
        // The job's tick limits the loop to the institution being shipped; J_BOOLEAN2 must be "+"
        // as well for the row to get a mail.
        if (!Ticked(FCDSZendingRL, "J_BOOLEAN1") || !Ticked(FCDSZendingRL, "J_BOOLEAN2"))
            continue;
        const QString naam = FieldText(FCDSZendingRL, "J_TEXT1").trimmed();
        const QString voornaam = FieldText(FCDSZendingRL, "J_TEXT2").trimmed();
        mailer.Addrecipient(FieldText(FCDSZendingRL, "J_EXTRALONGTEXT1"), voornaam, naam, true);
        mailer.SetSubject(Sysutils::Format(S("RL - %s %s"), {naam, voornaam}));
        // The kept text only: its first two "%s" take the names.
        mailer.SetBody(Rlzending::MailBody(QString(), FMailInhoud, naam, voornaam)
                           .split(QRegularExpression(S("\r\n|\n|\r"))));
        mailer.CreateAtt(OfficieleAfdrukReport(), S("PDF"), true, S("pdf"), S("RL.pdf"));
        // The example is shown until the user has confirmed it, normally at the first mail only;
        // the rest then goes out without asking. Without confirmation the loop stops before
        // sending this mail.
        if (!mailer.ExampleConfirmed())
            mailer.ShowExample(false, false);
        if (!mailer.ExampleConfirmed())
            break;
        mailer.SendMail();
    }
}

// --- signing

QString TRLZendingPerSGForm::PackageName(const QString&)
{
    // Number and name of the institution come from the row's lookup fields, not from FISID, so the
    // description fits the row whichever institution was handled last.
    return TQumoDocsignUtils::RLDescription(
        FieldText(FCDSZendingRL, "J_LONGTEXT1"), FieldText(FCDSZendingRL, "Instellingsnummer"),
        FieldText(FCDSZendingRL, "J_DATE2"), FieldText(FCDSZendingRL, "IS_NAAMGEBRUIKER"),
        FieldText(FCDSZendingRL, "J_TEXT1"), FieldText(FCDSZendingRL, "J_TEXT2"));
}

TField* TRLZendingPerSGForm::GetInstellingIDField()
{
    return FCDSZendingRL->Active() ? FCDSZendingRL->FindField(S("J_INTEGER8")) : nullptr;
}

// --- printing

void TRLZendingPerSGForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                  const QString& fileName)
{
    const bool official = reportName == OfficieleAfdrukReport();
    const bool overview = reportName == OverzichtReport();
    // The loops print through this method again, and their flags send those inner calls on to a
    // single report. Without the flags a loop would start itself over and over.
    if (!FSignLoop && !FMailing && !FPrintLoop && (official || (overview && !FPrintCheck))) {
        // The request is replaced by one print per row, or per institution.
        if (official)
            PrintLoop(mode, fileName);
        else
            OverzichtLoop(mode, fileName);
        FPrintReplaced = true;
        return;
    }
    if (overview && FCDSZendingRL->Active()) {
        // The overview lists the messages of the institution being printed.
        DrukOverzicht(reportName, mode, format, fileName);
        return;
    }
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

void TRLZendingPerSGForm::PrintLoop(TPrintMode mode, const QString& fileName)
{
    const QString report = OfficieleAfdrukReport();
    // With the rows of institutions 12 and 15 chosen, a create run busy with 12 prints only the
    // rows of 12; the same print asked for by the user afterwards covers both.
    AfdrukLus(fileName, [this, mode, &report](const QString& folder) {
        // In a create run the rows of the institution being shipped, else
        // the user's choice.
        const bool takesPart = FPrintCheck ? Ticked(FCDSZendingRL, "J_BOOLEAN1")
                                           : FSelect.value(FieldInt(FCDSZendingRL, "J_ID"), false);
        if (!takesPart)
            return;
        // The print parameters take IS_ID and the reference from FISID, so it has to follow the
        // row.
        FISID = FieldInt(FCDSZendingRL, "J_INTEGER8");
        // For J_TEXT1 "Peeters" and J_TEXT2 "An" the file name ends in "_Peeters-An-.pdf". Two
        // rows with the same names get the same file name.
        DrukRapport(report, mode,
                    QDir(folder).filePath(ExportBase(report) + S("_") + FieldText(FCDSZendingRL, "J_TEXT1") + S("-") +
                                          FieldText(FCDSZendingRL, "J_TEXT2") + S("-") + S(".pdf")));
    });
}

void TRLZendingPerSGForm::OverzichtLoop(TPrintMode mode, const QString& fileName)
{
    if (!FCDSZendingRL->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen berichten om af te drukken."));
    FPrintLoop = true;
    // The loop uses the form's current institution for its parameters and file names, and
    // MarkInstelling changes the ticks; TRestore puts both back, also after an error.
    const int wasIS = FISID;
    const QString wasNR = FInstellingsNR;
    struct TRestore
    {
        TRLZendingPerSGForm* Form;
        int IS;
        QString NR;
        ~TRestore()
        {
            Form->FPrintLoop = false;
            Form->FISID = IS;
            Form->FInstellingsNR = NR;
            try {
                Form->RestoreTicks();
            } catch (...) {
            }
        }
    } restore{this, wasIS, wasNR};
    std::unique_ptr<TPrintOptionsGuard> options;
    const QString folder = AfdrukVoorbereiden(options, fileName);
    const QString report = OverzichtReport();
    for (FCDSInstellingenInSG->First(); !FCDSInstellingenInSG->Eof(); FCDSInstellingenInSG->Next()) {
        const int isID = FieldInt(FCDSInstellingenInSG, "IS_ID");
        FISID = isID;
        FInstellingsNR = FieldText(FCDSInstellingenInSG, "SC_INSTELLINGSNUMMER");
        // Taken before MarkInstelling and returned to right after it, so the walk over the
        // institutions does not depend on what the marking does to this cursor.
        const TBookmark institution = FCDSInstellingenInSG->GetBookmark();
        const bool marked = MarkInstelling(isID);
        FCDSInstellingenInSG->GotoBookmark(institution);
        if (!marked)
            continue;
        // The ticks now hold this institution's chosen rows only, which is what limits the
        // overview to them. DrukRapport comes back to DoPrint, where FPrintLoop leads to
        // DrukOverzicht.
        DrukRapport(report, mode, QDir(folder).filePath(ExportBase(report) + S("_") + FInstellingsNR + S("-") + S(".pdf")),
                    S("pdf"));
    }
}

void TRLZendingPerSGForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Without a current row the row's IDs go out as -1, so the parameter list always has the same
    // names.
    const bool row = FCDSZendingRL->Active() && !FCDSZendingRL->IsEmpty();
    const auto value = [this, row](const char* field) {
        return row ? FCDSZendingRL->FieldByName(S(field))->AsInteger() : -1;
    };
    params << S("IS_ID=%1").arg(FISID) << S("Referentie=%1").arg(ListValue(FRefList, FISID))
           << S("PS_ID=%1").arg(value("PS_ID")) << S("RL_ID=%1").arg(value("RL_ID"))
           << S("DC_ID=%1").arg(value("DC_ID")) << S("JobID=%1").arg(FJobID);
    AddSignParams(params);
}

// --- reset, ticks, closing

void TRLZendingPerSGForm::Reset()
{
    FZending.reset();
    if (FJobID != -1) {
        // Every prepared document of the run: one not written goes.
        if (FDocList.isEmpty())
            CleanJob(JobZending, FJobID, QVariant());
        for (const QString& entry : std::as_const(FDocList)) {
            const int isID = entry.section(QLatin1Char('='), 0, 0).toInt();
            const int docID = entry.section(QLatin1Char('='), 1).toInt();
            // With 12 written and 15 not, the flag is false for 12, whose document stays, and true
            // for 15, whose document goes.
            CleanJob(JobZending, FJobID, CreateJobData(Rlzending::ResetJobData(docID, !FWritten.contains(isID))));
        }
    }
    FDocID = -1;
    FCommit = false;
    FZendingWritten = false;
    FCDSZendingRL->Close();
    SetMainAction(FAPrepare);
    FInstellingsNR.clear();
    // The lists are emptied only after the clean-up above, which needs both FDocList and FWritten.
    // FJobID is kept, so the next Prepare fills the same job again.
    FDocList.clear();
    FRefList.clear();
    FRefNrs.clear();
    FWritten.clear();
    FSelect.clear();
    FPNFouten->setProperty("shown", false);
    FPNFouten->hide();
    UpdateActions();
}

void TRLZendingPerSGForm::SelectAll(bool ticked)
{
    // FSelect is set for each row before its tick changes, so the calculated "Select" already has
    // the new choice when the row is posted.
    ZetAlleKeuzes(ticked, [this, ticked] { FSelect[FieldInt(FCDSZendingRL, "J_ID")] = ticked; });
}

// --- settings

