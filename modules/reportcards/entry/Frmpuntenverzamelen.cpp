/*
 * Collects grade points per class for one institution and school year, in two phases that share
 * one job id. Preparing lets job 89 put class rows under that id, and CDSKLassen reads them;
 * executing walks the ticked rows and runs job 89 once for each class. The outcome per class goes
 * into FErrors, which feeds the calculated result column and through it the row colour. Whether
 * CDSKLassen is open decides which phase the buttons and look-ups show. The run handles events
 * between classes, so cancelling or closing can arrive halfway; both set FCanceled, which the loop
 * tests before it takes the next row.
 */
#include "entry/Frmpuntenverzamelen.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "printing/Rapportafdrukhulp.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPPuntenVerzamelen";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr int cJobPuntenVerzamelen = 89;
constexpr auto cCheck = "J_BOOLEAN1";
// Stored as the result of a class that went well and compared again for the row colour, so both
// places must use this same text.
constexpr auto cSucces = "Succes";

} // namespace

TPuntenVerzamelenForm::TPuntenVerzamelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Verzamelen punten per klas"));
    SetTabCaption(S("Punten verzamelen"));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSchoolJaar"));
    FSchooljaren->SetIDField(S("SJ_ID"));
    FSchooljaren->SetReadOnly(true);
    // FLESchoolJaar is made further down; this handler can use it because the dataset is not
    // opened before InitDataModule.
    FSchooljaren->AfterOpen = [this](TDataSet&) { FLESchoolJaar->SetLookupID(Adminprefs::WerkJaarID()); };

    FInstellingen = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectInstelling"));
    FInstellingen->SetIDField(S("IS_ID"));
    FInstellingen->SetReadOnly(true);

    CDSKLassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKLassen"));
    CDSKLassen->SetIDField(S("J_ID"));
    // Only the ticks change, and they stay in the screen.
    CDSKLassen->SetAutoCommit(false);
    CDSKLassen->SetLogChanges(false);
    CDSKLassen->SetCheckField(S(cCheck));
    CDSKLassen->Sort(S("J_SHORTTEXT1"));
    CDSKLassen->AddCalcField(S("J_TEST"), TFieldType::ftString, 50);
    CDSKLassen->AddCalcField(S("J_RESULT"), TFieldType::ftString, 255);
    CDSKLassen->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    // Runs at every opening, so labels, hidden columns and the visible reason column are set anew
    // for each prepared list.
    CDSKLassen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"J_DATE1", "Punten gewijzigd op"},
                                  {"J_DATE2", "Bron gewijzigd op"},
                                  {"J_ID", "ID"},
                                  {"J_INTEGER1", "Klas ID"},
                                  {"J_INTEGER2", "Test ID"},
                                  {"J_INTEGER3", "Puntenmodel ID"},
                                  {"J_INTEGER4", "Puntenrecord ID"},
                                  {"J_INTEGER5", "Periodemodel ID"},
                                  {"J_INTEGER6", "Vakkenmodel ID"},
                                  {"J_LONGTEXT1", "Klas"},
                                  {"J_LONGTEXT2", "Puntenmodel"},
                                  {"J_SHORTTEXT1", "Klascode"},
                                  {"J_SHORTTEXT2", "Puntenmodel code"},
                                  {"J_TEST", "Reden"},
                                  {"J_RESULT", "Resultaat"}});
        // The tick shows in the grid's check column.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1", "J_INTEGER1", "J_INTEGER2",
                            "J_INTEGER3", "J_INTEGER4", "J_INTEGER5", "J_INTEGER6"});
        for (const char* datum : {"J_DATE1", "J_DATE2"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        ToonResultaat(false);
        UpdateActions();
    };
    // Closing the list unlocks the look-ups and turns the main button back to preparing.
    CDSKLassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSKlassen = CreateDataSource(CDSKLassen);
    SetMainDataSource(FDSKlassen);
    Screenrights::NoInsertOrDelete(*this);

    using Basescreens::NewAction;
    FAPrepare = NewAction(this, S("Voo&rbereiden"), S("APrepare"), [this] { APrepareExecute(); });
    FAExecute = NewAction(this, S("Verwe&rken"), S("AExecute"), [this] { AExecuteExecute(); });
    FACancel = NewAction(this, S("&Annuleren"), S("ACancel"), [this] { ACancelExecute(); });
    FASelectAll = NewAction(this, S("A&lle klassen"), S("ASelectAll"), [this] { SelecteerAlles(true); });
    FASelectNone = NewAction(this, S("&Geen klassen"), S("ASelectNone"), [this] { SelecteerAlles(false); });
    FASelectAll->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FASelectNone->setIcon(Basescreens::AdminIcon(abmSelectNone));

    FLEInstelling = Schermdelen::Keuze(this, "LEInstelling", FInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] {
        FISID = int(FLEInstelling->GetLookupID());
        UpdateActions();
    };
    FLESchoolJaar = Named<TQumoCustomLookupEdit>(S("LESchoolJaar"), this);
    FLESchoolJaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchoolJaar->OnChange = [this] {
        FSJID = int(FLESchoolJaar->GetLookupID());
        UpdateActions();
    };

    FGKlassen = Schermdelen::Grid(this, "GKlassen", FDSKlassen);
    FGKlassen->SetCheckField(S(cCheck));
    // Row() counts from 0 and RecNo() from 1: with the cursor on record 3, row 2 is the focused
    // one. For the other rows an empty result gives no colour, the success text green and any
    // other text, being an error message, red.
    FGKlassen->SetOnGetRowColor([this](const TGridRow& row) {
        // The focused row keeps its own colours, so the cursor stays visible.
        if (row.Row() == CDSKLassen->RecNo() - 1)
            return QColor();
        const QString result = row.AsString(S("J_RESULT"));
        if (result.isEmpty())
            return QColor();
        return result == S(cSucces) ? QColor(Qt::green) : QColor(Qt::red);
    });

    FPProgress = Named<QWidget>(S("PProgress"), this);
    FLProgress = Named<QLabel>(S("LProgress"), FPProgress);
    FPBKlassen = Named<QProgressBar>(S("PBKlassen"), FPProgress);
    auto* voortgang = new QHBoxLayout(FPProgress);
    voortgang->setContentsMargins(0, 0, 0, 0);
    voortgang->addWidget(FLProgress);
    voortgang->addWidget(FPBKlassen, 1);
    FPProgress->setVisible(false);

    // One button serves both phases; UpdateActions swaps its action between FAPrepare and
    // FAExecute.
    FBExecute = Basescreens::ActionButton(this, FAPrepare, S("BExecute"));
    auto* keuze = new QFormLayout;
    auto* isLabel = new QLabel(S("&Instelling"), this);
    isLabel->setBuddy(FLEInstelling->Editor());
    keuze->addRow(isLabel, FLEInstelling);
    auto* sjLabel = new QLabel(S("&Schooljaar"), this);
    sjLabel->setBuddy(FLESchoolJaar->Editor());
    keuze->addRow(sjLabel, FLESchoolJaar);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(FBExecute);
    knoppen->addWidget(Basescreens::ActionButton(this, FACancel, S("BCancel")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FGKlassen, 1);
    layout->addWidget(FPProgress);
    layout->addLayout(knoppen);
    resize(900, 560);
    // Comes last because UpdateActions reaches the look-ups and FBExecute, which must exist by
    // then.
    UpdateActions();
}

TPuntenVerzamelenForm::~TPuntenVerzamelenForm() = default;

void TPuntenVerzamelenForm::InitDataModule()
{
    FSchooljaren->Open();
    FInstellingen->Open();
}

void TPuntenVerzamelenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Read back explicitly, so that FISID is right whether or not filling the look-up fired
    // OnChange.
    FISID = int(FLEInstelling->GetLookupID());
    UpdateActions();
}

// Derives the whole button state from three things: the list being open, its having rows, and
// FBusy. An open but empty list shows the execute action disabled, and cancelling is then the way
// back to the choice.
void TPuntenVerzamelenForm::UpdateActions()
{
    if (!FAPrepare)
        return;
    const bool rijen = CDSKLassen->Active() && !CDSKLassen->IsEmpty();
    FAPrepare->setEnabled(FISID > 0 && FSJID > 0 && !FBusy);
    FAExecute->setEnabled(rijen && !FBusy);
    FASelectAll->setEnabled(rijen);
    FASelectNone->setEnabled(rijen);
    // The look-ups stay locked while the list is open, because executing sends the current FISID
    // along with class ids that were prepared for it.
    FLEInstelling->setEnabled(!CDSKLassen->Active());
    FLESchoolJaar->setEnabled(!CDSKLassen->Active());
    Basescreens::SwitchAction(FBExecute, CDSKLassen->Active() ? FAExecute : FAPrepare);
}

void TPuntenVerzamelenForm::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("J_TEST"))->SetValue(Rapportafdrukhulp::RedenTekst(dataSet.FieldByName(S("J_INTEGER2"))->AsInteger()));
    // Results are kept by class id and not by row, so sorting does not matter. A class without an
    // entry yields an empty text, which leaves its row uncoloured.
    dataSet.FieldByName(S("J_RESULT"))->SetValue(FErrors.value(dataSet.FieldByName(S("J_INTEGER1"))->AsInteger()));
}

// Reason and result take turns: the reason shows before a run, the result after it. On a closed
// dataset nothing happens, which is what the clean-up after a cancelled run relies on.
void TPuntenVerzamelenForm::ToonResultaat(bool resultaat)
{
    if (!CDSKLassen->Active())
        return;
    CDSKLassen->FieldByName(S("J_RESULT"))->SetVisible(resultaat);
    CDSKLassen->FieldByName(S("J_TEST"))->SetVisible(!resultaat);
}

void TPuntenVerzamelenForm::APrepareExecute()
{
    // Refreshes the enabled state first, so the test below checks the current institution, school
    // year and FBusy.
    UpdateActions();
    if (!FAPrepare->isEnabled())
        return;
    // A negative id means that no job was requested yet. Once obtained, the id is kept and reused,
    // and its old rows are cleaned before new ones are prepared.
    if (FJobID < 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobPuntenVerzamelen, FJobID);
    // Emptied before the list opens again, otherwise the calculated column would show results of
    // the previous run.
    FErrors.clear();
    CDSKLassen->Close();
    // Must precede Open, since the dataset reads the rows prepared under this job id.
    PrepareJob(cJobPuntenVerzamelen, FJobID, CreateJobData({FISID, FSJID, FOptions}));
    CDSKLassen->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSKLassen->Open();
    ToonResultaat(false);
    UpdateActions();
}

void TPuntenVerzamelenForm::AExecuteExecute()
{
    if (!CDSKLassen->Active())
        return;
    // A tick still being edited is posted first, so that the count and the loop both see it.
    if (CDSKLassen->State() != TDataSetState::dsBrowse)
        CDSKLassen->Post();
    FPProgress->setVisible(true);
    QApplication::processEvents();
    // Runs on every way out, exceptions included, so the progress bar never stays up and FBusy
    // never stays set. After a cancelled run Reset has already closed the list, and ToonResultaat
    // then does nothing.
    const auto opruimen = qScopeGuard([this] {
        ToonResultaat(true);
        FLProgress->clear();
        FPBKlassen->setValue(0);
        FPProgress->setVisible(false);
        FBusy = false;
        UpdateActions();
    });
    const int aantal = CDSKLassen->GetCheckedCount();
    if (aantal == 0)
        Qumoutils::RaiseClientError(S("Geen klassen geselecteerd."));
    FPBKlassen->setMaximum(aantal);
    FPBKlassen->setValue(0);
    // A new run forgets all earlier results, also those of classes that are not ticked this time.
    FErrors.clear();
    FCanceled = false;
    // Set before the loop handles events, so that preparing or executing cannot be started again
    // from within the run.
    FBusy = true;
    UpdateActions();

    const int positie = CDSKLassen->RecNo();
    // Taken once, so every class in the run gets the same work date.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    int nummer = 0;
    {
        CDSKLassen->DisableControls();
        const auto ontdooi = qScopeGuard([this] { CDSKLassen->EnableControls(); });
        // FCanceled is tested only here. If cancelling arrives while class 3 of 5 is being
        // announced, class 3 is still executed and 4 and 5 are not.
        for (CDSKLassen->First(); !CDSKLassen->Eof() && !FCanceled; CDSKLassen->Next()) {
            if (CDSKLassen->FieldByName(S(cCheck))->AsString() != S("+"))
                continue;
            // Counts ticked rows only: with rows 2 and 5 ticked, row 5 is announced as class 2 of
            // 2.
            ++nummer;
            const int klasID = CDSKLassen->FieldByName(S("J_INTEGER1"))->AsInteger();
            FPBKlassen->setValue(nummer);
            FLProgress->setText(QStringLiteral("Klas %1 van %2: %3")
                                    .arg(nummer)
                                    .arg(aantal)
                                    .arg(CDSKLassen->FieldByName(S("J_SHORTTEXT1"))->AsString()));
            // Lets the progress text be painted and a click on cancel come through before the job
            // call.
            QApplication::processEvents();
            try {
                // Qt turns a valid date with an invalid time into midnight, so the job receives
                // the start of the work date.
                ExecuteJob(cJobPuntenVerzamelen, FJobID, CreateJobData({FISID, klasID, QDateTime(werkdatum, QTime())}));
                FErrors.insert(klasID, S(cSucces));
            } catch (const Exception& e) {
                // A failing class does not end the run; its message becomes the row's result and
                // the loop goes on.
                FErrors.insert(klasID, e.Message());
            }
            // The optional callback is told about each class handled, failed ones included.
            if (OnKlasVerzameld)
                OnKlasVerzameld(klasID);
            QApplication::processEvents();
        }
    }
    // Every row shows its result: the calculated fields are read again.
    if (CDSKLassen->Active()) {
        CDSKLassen->DisableControls();
        for (CDSKLassen->First(); !CDSKLassen->Eof(); CDSKLassen->Next()) {
        }
        // The loops moved the cursor, so the saved record number is restored if it still fits: 4
        // of 10 returns to record 4, while 0 is skipped.
        if (positie > 0 && positie <= CDSKLassen->RecordCount())
            CDSKLassen->SetRecNo(positie);
        CDSKLassen->EnableControls();
        FGKlassen->Model().Invalidate();
    }
    if (FCanceled)
        Reset();
}

// During a run only the flag is set, because resetting at once would close the dataset the loop is
// still walking through.
void TPuntenVerzamelenForm::ACancelExecute()
{
    if (FBusy) {
        // The run stops before its next class and resets then.
        FCanceled = true;
        return;
    }
    Reset();
}

// Returns the screen to the choice phase. FJobID is kept on purpose: the next preparation cleans
// and reuses it.
void TPuntenVerzamelenForm::Reset()
{
    if (FJobID >= 0)
        CleanJob(cJobPuntenVerzamelen, FJobID);
    FLESchoolJaar->SetLookupID(Adminprefs::WerkJaarID());
    FLEInstelling->SetLookupID(-1);
    FErrors.clear();
    FBusy = false;
    FCanceled = false;
    if (CDSKLassen->Active()) {
        // Needs the dataset still open, so it comes before Close; a tick still being edited is
        // cancelled rather than posted.
        ToonResultaat(false);
        if (CDSKLassen->State() != TDataSetState::dsBrowse)
            CDSKLassen->Cancel();
        CDSKLassen->Close();
    }
    UpdateActions();
}

// With the list closed no ticks change and the grid is merely redrawn.
void TPuntenVerzamelenForm::SelecteerAlles(bool selected)
{
    if (CDSKLassen->Active())
        CDSKLassen->SetSelectedField(S(cCheck), selected);
    FGKlassen->Model().Invalidate();
}

bool TPuntenVerzamelenForm::CanClose()
{
    // Closing counts as cancelling: a run in progress stops at its next loop test. The job rows
    // are cleaned only if an id was ever obtained.
    FCanceled = true;
    if (FJobID >= 0)
        RunUserAction([this] { CleanJob(cJobPuntenVerzamelen, FJobID); });
    return true;
}
