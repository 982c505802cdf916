/*
 * Assigns subject titulars to the subject parts of a class through job working tables. One screen
 * prepares a job's rows for a class, lets the user change or add staff members and then executes
 * the same job; a modal picker returns extra staff as ticked ids. A second screen runs the
 * lesverdeling job for each ticked class, and a dialog turns the same job's settings into a stored
 * configuration and back. Both screens obtain a job id when first shown and pass it to the job
 * calls they make. In the first screen a change of institution or class unloads the prepared rows,
 * and they must be loaded again before they can be executed.
 */
#include "printing/Frmvaktitularis.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Modaleknoppen.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cTitularisProvider = "DSPVakTitularis";
constexpr auto cPersoneelProvider = "DSPBrowseHuidigPersoneelInDienst";
constexpr auto cKlassenProvider = "DSPBrowseKlassen";
constexpr auto cLesverdelingProvider = "DSPSelectLesverdeling";
constexpr auto cKlasProvider = "DSPSelectKlas";
// Job type behind the grid of TVakTitularisForm: Laad prepares it, AExecuteExecute executes it and
// Ontlaad cleans it. The rows carry this number in J_JOBTYPE.
constexpr int cJobVakTitularis = 87;
// Job type that takes titulars from the lesverdeling. Its data has five slots in fixed order:
// institution, class, lesverdeling, empty existing first, and replacement date.
constexpr int cJobUitLesverdeling = 176;
// Set to "+" by TitularisGekozen when the user picks another staff member for a row.
constexpr auto cGewijzigd = "J_BOOLEAN1";

// Joins both name fields with a space, which is also there when one of them is empty. Used by the
// calculated field PS_OMSCHRIJVING, so it runs for the record being calculated.
QString Omschrijving(TDataSet& staff)
{
    return staff.FieldByName(S("PS_NAAM"))->AsString() + QLatin1Char(' ') +
           staff.FieldByName(S("PS_VOORNAAM"))->AsString();
}

// The buddy makes the mnemonic in the text, such as "&Klas", move the focus to the field. Callers
// pass Editor() because the focus has to land in the inner edit and not on the composite widget.
QLabel* Label(QWidget* owner, const char* text, QWidget* buddy)
{
    auto* label = new QLabel(S(text), owner);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// --- TSelectTitularissenForm ----------------------------------------------------------------

TSelectTitularissenForm::TSelectTitularissenForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Bijkomende vaktitularissen"));
    FGrid = Named<TQumoDBgrid>(S("Grid"), this);
    FGrid->SetReadOnly(true);
    // The grid is read-only, so a tick is made by this handler: a click in any column of a row
    // flips its mark.
    connect(FGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { RunUserAction([&] { FlipRow(index.row()); }); });
    FELookup = Named<TQumoCustomLookupEdit>(S("ELookup"), this);
    FCBField = Named<QComboBox>(S("CBField"), this);
    // Changes the column that is searched while PS_ID stays the key. Index -1, which a combo box
    // reports when it has no current item, is ignored.
    connect(FCBField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (TDataSet* ds = FELookup->LookupDataSet(); ds && index >= 0)
            FELookup->SetLookupDataSet(ds, S("PS_ID"), FCBField->itemData(index).toString());
    });
    // Moves the grid to the staff member found but does not tick it; that still takes a click.
    FELookup->OnChange = [this] {
        TDataSet* ds = FELookup->LookupDataSet();
        if (ds && FELookup->GetLookupID() >= 0)
            ds->Locate(S("PS_ID"), FELookup->GetLookupID());
    };
    auto* zoek = new QHBoxLayout;
    zoek->addWidget(FCBField);
    zoek->addWidget(FELookup, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zoek);
    layout->addWidget(FGrid, 1);
    FBOK = Modaleknoppen::AddOkAnnuleren(*this, layout);
    resize(560, 480);
}

TSelectTitularissenForm::~TSelectTitularissenForm() = default;

// Connects the picker to the caller's staff list and mark list. The marks stay the caller's, which
// reads them after the dialog closes; null for both disconnects the picker again.
void TSelectTitularissenForm::SetDataSource(TDataSource* source, TIDList* marks)
{
    FMarks = marks;
    FGrid->SetDataSource(source);
    FGrid->SetCheckList(marks, S("PS_ID"));
    TDataSet* ds = source ? source->DataSet() : nullptr;
    // Clearing and refilling the combo box would otherwise run the column handler on a half-filled
    // list. Because the handler is silent here, the lookup is set explicitly below, before the
    // signals come back on.
    FCBField->blockSignals(true);
    FCBField->clear();
    int start = 0;
    if (ds) {
        // One item is added per field, so the item index equals the field index and start can
        // serve for both. If PS_NAAM is the third field, start becomes 2; without such a field the
        // first column is used.
        for (int i = 0; i < ds->FieldCount(); ++i) {
            TField* f = ds->Fields(i);
            FCBField->addItem(f->DisplayLabel(), f->FieldName());
            if (f->FieldName().compare(S("PS_NAAM"), Qt::CaseInsensitive) == 0)
                start = i;
        }
        FCBField->setCurrentIndex(start);
        FELookup->SetLookupDataSet(ds, S("PS_ID"), FCBField->itemData(start).toString());
    } else {
        FELookup->SetLookupDataSet(nullptr, QString(), QString());
    }
    FCBField->blockSignals(false);
}

void TSelectTitularissenForm::FlipRow(int row)
{
    // Without a mark list there is nothing to tick, and an invalid model index gives row -1.
    if (!FMarks || row < 0)
        return;
    FGrid->Model().SetRowChecked(row, !FGrid->Model().RowChecked(row));
}

// --- TVakTitularisForm ----------------------------------------------------------------------

TVakTitularisForm::TVakTitularisForm(QWidget* parent) : TQumoDBForm(parent), FMarks(std::make_unique<TIDList>())
{
    SetCaption(S("Rapport Hulpschermen Vaktitularis instellen"));
    SetTabCaption(S("Vaktitularis instellen"));
    SetGroup(S("Vaktitularis instellen"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FInstellingen->SetIDField(S("IS_ID"));
    FInstellingen->SetReadOnly(true);

    CDSBrowseKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSBrowseKlassen"));
    CDSBrowseKlassen->SetIDField(S("KL_ID"));
    CDSBrowseKlassen->SetReadOnly(true);
    CDSBrowseKlassen->Sort(S("KL_CODE;KL_ID"));

    CDSPersoneelFromIS = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneelFromIS"));
    CDSPersoneelFromIS->SetIDField(S("PS_ID"));
    CDSPersoneelFromIS->SetReadOnly(true);
    CDSPersoneelFromIS->Sort(S("PS_NAAM;PS_VOORNAAM;PS_ID"));
    CDSPersoneelFromIS->AddCalcField(S("PS_OMSCHRIJVING"), TFieldType::ftString, 250);
    // The description exists on the client alone. The picker shows it as a column and the titular
    // rows receive a copy cut to 80 characters.
    CDSPersoneelFromIS->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("PS_OMSCHRIJVING"))->SetValue(Omschrijving(ds));
    };
    CDSPersoneelFromIS->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"PS_CODE", "Code"},
                           {"PS_OMSCHRIJVING", "Personeelslid"},
                           {"PS_STAMBOEKNUMMER", "Stamboeknummer"}});
    };
    FDSPersoneel = CreateDataSource(CDSPersoneelFromIS);

    CDSVakTitularis = CreateClientDataSet(S(cTitularisProvider), S("CDSVakTitularis"));
    CDSVakTitularis->SetIDField(S("J_ID"));
    // Edits are held back until AExecuteExecute calls ApplyUpdates; Ontlaad throws them away with
    // CancelUpdates.
    CDSVakTitularis->SetAutoCommit(false);
    CDSVakTitularis->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_ID", "Id"},
                             {"J_JOBID", "JobId"},
                             {"J_JOBTYPE", "JobType"},
                             {"J_TYPERECORD", "Type record"},
                             {"J_INTEGER3", "Vaktitularis"},
                             {"J_INTEGER4", "Id Personeelslid"},
                             {"J_SHORTTEXT1", "Vakonderdeel"},
                             {"J_LONGTEXT1", "Omschrijving"},
                             {"J_SHORTTEXT2", "Personeelslid"},
                             {"J_LONGTEXT2", "Naam"},
                             {"J_BOOLEAN1", "Gewijzigd"}});
        // The hidden fields are still needed: AAdditionalExecute copies J_INTEGER1 and J_INTEGER2
        // to the rows it adds, and the staff lookup is bound to J_INTEGER4.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                       "J_INTEGER4", "J_BOOLEAN1", "J_BOOLEAN2"});
        UpdateActions();
    };
    CDSVakTitularis->AfterClose = [this](TDataSet&) { UpdateActions(); };
    // Keeps the label beside the staff lookup in step with the current row. The label is made
    // further down in this constructor, which works because the data set is opened from Laad and
    // not during construction.
    CDSVakTitularis->AfterScroll = [this](TDataSet& ds) {
        FLVakonderdeel->setText(ds.IsEmpty() ? QString()
                                             : ds.FieldByName(S("J_SHORTTEXT1"))->AsString() + S("  ") +
                                                   ds.FieldByName(S("J_LONGTEXT1"))->AsString());
        UpdateActions();
    };
    FDSVakTitularis = CreateDataSource(CDSVakTitularis);
    // A row going in or out of edit changes whether AAdditional is allowed, since that action
    // requires the browse state.
    FDSVakTitularis->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSVakTitularis);
    Screenrights::NoInsertOrDelete(*this);
    AddReportDef(S("Overzicht vaktitularissen"), S("ivaktit.arf"), true);

    using Basescreens::NewAction;
    FAPrepare = NewAction(this, S("V&oorbereiden"), S("APrepare"), [this] { APrepareExecute(); });
    FAExecute = NewAction(this, S("Verwerke&n"), S("AExecute"), [this] { AExecuteExecute(); });
    FAAdditional = NewAction(this, S("Bijkomende t&itularissen"), S("AAdditional"), [this] { AAdditionalExecute(); });
    FALesverdeling = NewAction(this, S("&Uit lesverdeling"), S("ALesverdeling"), [this] { ALesverdelingExecute(); });

    FLEInstelling = Schermdelen::Keuze(this, "LEinstelling", FInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    FSEKlas = Named<TCustomSearchControl>(S("SEKlas"), this);
    FSEKlas->SetLookupDataSet(CDSBrowseKlassen, S("KL_ID"), S("KL_CODE"));
    FSEKlas->SetSearchTitle(S("Selecteer een klas"));
    FSEKlas->OnChange = [this] { RunUserAction([this] { KlasGekozen(); }); };
    // One button serves two steps: it starts as prepare, Laad turns it into execute and Ontlaad
    // turns it back.
    FBexecute = Basescreens::ActionButton(this, FAPrepare, S("Bexecute"));
    // Takes back the choice of class and does nothing else itself; unloading the rows is the work
    // of KlasGekozen, the handler of the search control.
    auto* annuleren = Schermdelen::Knop(this, S("&Annuleren"), "BAnnuleren", [this] { FSEKlas->SetLookupID(-1); });
    FCBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("&Bestaande leegmaken"), this);
    FCBLeegmaken->setChecked(true);
    FCBOpWerkdatum =
        Named<QCheckBox>(S("CBOpWerkdatum"), S("Vervangingen alleen op de werkdatum bekijken"), this);

    FGrid = Named<TQumoDBgrid>(S("GVakTitularis"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSVakTitularis);
    FLVakonderdeel = Named<QLabel>(S("LVakonderdeel"), this);
    FLEPersoneelslid = Schermdelen::Keuze(this, "LEPersoneelslid", CDSPersoneelFromIS, "PS_ID", "PS_CODE");
    FLEPersoneelslid->SetSearchTitle(S("Selecteer een personeelslid"));
    FLEPersoneelslid->SetRecordForm(S("TPersoneelFicheForm"));
    // The lookup writes the chosen PS_ID straight into the current row. TitularisGekozen then adds
    // the code and the name that belong to it.
    FLEPersoneelslid->Bind(FDSVakTitularis, S("J_INTEGER4"));
    FLEPersoneelslid->OnChange = [this] { RunUserAction([this] { TitularisGekozen(); }); };

    auto* keuze = new QFormLayout;
    keuze->addRow(Label(this, "&Instelling", FLEInstelling->Editor()), FLEInstelling);
    keuze->addRow(Label(this, "&Klas", FSEKlas->Editor()), FSEKlas);
    auto* opties = new QHBoxLayout;
    opties->addWidget(FCBLeegmaken);
    opties->addWidget(FCBOpWerkdatum);
    opties->addStretch(1);
    opties->addWidget(Basescreens::ActionButton(this, FALesverdeling, S("BLesverdeling")));
    opties->addWidget(FBexecute);
    opties->addWidget(annuleren);
    auto* onder = new QHBoxLayout;
    onder->addWidget(FLVakonderdeel, 1);
    onder->addWidget(Label(this, "&Personeelslid", FLEPersoneelslid->Editor()));
    onder->addWidget(FLEPersoneelslid, 1);
    onder->addWidget(Basescreens::ActionButton(this, FAAdditional, S("BAdditional")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(opties);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);
    resize(900, 600);
    UpdateActions();
}

TVakTitularisForm::~TVakTitularisForm() = default;

void TVakTitularisForm::InitDataModule()
{
    FInstellingen->Open();
}

// The job id is fetched at the first show and kept, so hiding and showing the screen again stays
// with the same job rows.
void TVakTitularisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FJobId < 0)
        FJobId = GetJobID();
}

void TVakTitularisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    if (TQumoForm* browser = GetMasterBrowserForm())
        browser->SetGroup(Group());
    // Called directly so that the class and staff lists are opened for the institution just taken
    // from the master list.
    RunUserAction([this] { InstellingGekozen(); });
}

void TVakTitularisForm::UpdateActions()
{
    // Data set and lookup callbacks lead here too, and may do so before the constructor has made
    // the actions. The last line of the constructor sets the first real state.
    if (!FAPrepare)
        return;
    const bool open = CDSVakTitularis->Active();
    FAPrepare->setEnabled(FKLID > 0);
    // Stays enabled without loaded rows; AExecuteExecute itself returns when the data set is
    // closed.
    FAExecute->setEnabled(true);
    // An extra titular needs a current row that already has one and that is not being edited,
    // because the new row copies its keys and texts from that row.
    FAAdditional->setEnabled(open && !CDSVakTitularis->IsEmpty() &&
                             !CDSVakTitularis->FieldByName(S("J_INTEGER4"))->IsNull() &&
                             CDSVakTitularis->State() == TDataSetState::dsBrowse);
    FALesverdeling->setEnabled(open && !CDSVakTitularis->IsEmpty());
}

// The replacement slot of the job data: the working date when the box is ticked, otherwise the
// number 0 instead of a date.
QVariant TVakTitularisForm::WerkdatumOfNul() const
{
    return FCBOpWerkdatum->isChecked() ? QVariant(Adminprefs::WerkDatum()) : QVariant(0);
}

// Rebuilds what depends on the institution. Both lists are closed before their parameters change
// and stay closed when no institution is chosen, so no class or staff member of the previous one
// can be picked.
void TVakTitularisForm::InstellingGekozen()
{
    FISID = int(FLEInstelling->GetLookupID());
    CDSBrowseKlassen->Close();
    if (FISID > 0) {
        CDSBrowseKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSBrowseKlassen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        CDSBrowseKlassen->Open();
    }
    // The class belonged to the previous institution. It is reset here and not left to the search
    // control's handler, so that Ontlaad and UpdateActions already see that there is no class.
    FKLID = -1;
    FSEKlas->SetLookupID(-1);
    Ontlaad();
    CDSPersoneelFromIS->Close();
    if (FISID > 0) {
        CDSPersoneelFromIS->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSPersoneelFromIS->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        CDSPersoneelFromIS->Open();
    }
    UpdateActions();
}

// Choosing a class does not load it. The old rows go and the button returns to prepare, so rows of
// one class cannot be executed under the id of another.
void TVakTitularisForm::KlasGekozen()
{
    FKLID = int(FSEKlas->GetLookupID());
    Ontlaad();
}

// Returns the screen to the state before preparing: the job's working rows are cleaned, pending
// edits dropped and the button reset. It may be called when nothing is loaded, as Laad does each
// time.
void TVakTitularisForm::Ontlaad()
{
    // The institution can be set before the first show, when there is no job id yet and so nothing
    // to clean.
    if (FJobId >= 0)
        CleanJob(cJobVakTitularis, FJobId);
    if (CDSVakTitularis->Active()) {
        CDSVakTitularis->CancelUpdates();
        CDSVakTitularis->Close();
    }
    Basescreens::SwitchAction(FBexecute, FAPrepare);
    UpdateActions();
}

// Starts from a clean job, lets PrepareJob make the rows and then opens the data set on them. The
// order matters: the data set selects by job id and type, so opening it earlier would miss the
// prepared rows.
void TVakTitularisForm::Laad()
{
    Ontlaad();
    if (FKLID <= 0)
        return;
    // Covers a load that comes before showEvent has fetched the id.
    if (FJobId < 0)
        FJobId = GetJobID();
    PrepareJob(cJobVakTitularis, FJobId, CreateJobData({FKLID, FISID, 0}));
    CDSVakTitularis->ParamByName(S("J_JobId"))->SetValue(FJobId);
    CDSVakTitularis->ParamByName(S("J_JobType"))->SetValue(cJobVakTitularis);
    CDSVakTitularis->Open();
    Basescreens::SwitchAction(FBexecute, FAExecute);
    UpdateActions();
}

void TVakTitularisForm::APrepareExecute()
{
    if (FKLID > 0)
        Laad();
}

// Copies code and name of the chosen staff member into the row, so that the grid shows them
// without a join, and marks the row as changed.
void TVakTitularisForm::TitularisGekozen()
{
    // FKiest is set while AAdditionalExecute fills a new row. Writing J_INTEGER4 there can reach
    // this handler through the bound lookup, and the row would be marked as a user's change.
    if (!CDSVakTitularis->Active() || CDSVakTitularis->IsEmpty() || FKiest)
        return;
    // Only a choice the user made marks the row; moving the cursor shows the
    // row's titular without changing it.
    if (CDSVakTitularis->State() == TDataSetState::dsBrowse)
        return;
    TField* id = CDSVakTitularis->FieldByName(S("J_INTEGER4"));
    // An emptied choice must also empty the two texts, or the row would go on showing the previous
    // titular. It still counts as a change and gets its mark below.
    if (id->IsNull()) {
        CDSVakTitularis->FieldByName(S("J_LONGTEXT2"))->Clear();
        CDSVakTitularis->FieldByName(S("J_SHORTTEXT2"))->Clear();
    } else if (CDSPersoneelFromIS->Locate(S("PS_ID"), id->AsInteger())) {
        // The description may be up to 250 characters long and is cut here: of one with 95
        // characters the first 80 are stored.
        CDSVakTitularis->FieldByName(S("J_LONGTEXT2"))
            ->SetValue(CDSPersoneelFromIS->FieldByName(S("PS_OMSCHRIJVING"))->AsString().left(80));
        CDSVakTitularis->FieldByName(S("J_SHORTTEXT2"))
            ->SetValue(CDSPersoneelFromIS->FieldByName(S("PS_CODE"))->AsString());
    }
    CDSVakTitularis->FieldByName(S(cGewijzigd))->SetValue(S("+"));
    UpdateActions();
}

// Sends the edits to the server, has the job process them and loads the class again, so that the
// grid shows the rows as prepared after the processing.
void TVakTitularisForm::AExecuteExecute()
{
    if (!CDSVakTitularis->Active())
        return;
    // A row still being edited has to be posted first; otherwise its change would not be in the
    // updates sent before the job runs.
    if (CDSVakTitularis->State() != TDataSetState::dsBrowse)
        CDSVakTitularis->Post();
    if (CDSVakTitularis->ChangeCount() > 0)
        CDSVakTitularis->ApplyUpdates(0);
    ExecuteJob(cJobVakTitularis, FJobId, CreateJobData({FKLID, FISID, 0}));
    Laad();
}

// Adds a row per ticked staff member for the subject part of the current row. For example, with 8
// rows and ticks for 14, 22 and 31, of which 22 is already there for this part, 14 and 31 are
// appended and 10 rows remain.
void TVakTitularisForm::AAdditionalExecute()
{
    if (!CDSVakTitularis->Active() || CDSVakTitularis->IsEmpty())
        return;
    if (CDSVakTitularis->State() != TDataSetState::dsBrowse)
        CDSVakTitularis->Post();
    // Keys, texts and position are read now, because the search for duplicates below moves the
    // cursor away from this row.
    const QVariant sleutel1 = CDSVakTitularis->FieldByName(S("J_INTEGER1"))->Value();
    const QVariant sleutel2 = CDSVakTitularis->FieldByName(S("J_INTEGER2"))->Value();
    const QString code = CDSVakTitularis->FieldByName(S("J_SHORTTEXT1"))->AsString();
    const QString omschrijving = CDSVakTitularis->FieldByName(S("J_LONGTEXT1"))->AsString();
    const int positie = CDSVakTitularis->RecNo();

    FMarks->Clear();
    TSelectTitularissenForm picker(this);
    picker.setWindowFlag(Qt::Dialog);
    picker.SetDataSource(FDSPersoneel, FMarks.get());
    // The mark list is a member that is used again at each call. The picker opens with nothing
    // ticked, so the ids read after OK come from this choice.
    FMarks->Clear();
    // When OnPicker is set it replaces the modal dialog: it gets the filled picker and its answer
    // counts as OK or cancel.
    const bool ok = OnPicker ? OnPicker(picker) : picker.ShowModal() == mrOk;
    // Disconnected before the loop, which moves the staff list with Locate; the picker itself
    // lives until the end of the method.
    picker.SetDataSource(nullptr, nullptr);
    if (ok) {
        for (int i = 0; i < FMarks->Count(); ++i) {
            const int psID = FMarks->GetID(i);
            bool bestaat = false;
            // Record numbers run from 1. RecordCount is read again for each id, so rows appended
            // earlier in this loop are compared as well. The null test keeps a row without titular
            // from matching on the integer value of an empty field.
            for (int r = 1; r <= CDSVakTitularis->RecordCount() && !bestaat; ++r) {
                CDSVakTitularis->SetRecNo(r);
                bestaat = CDSVakTitularis->FieldByName(S("J_INTEGER1"))->Value() == sleutel1 &&
                          CDSVakTitularis->FieldByName(S("J_INTEGER4"))->AsInteger() == psID &&
                          !CDSVakTitularis->FieldByName(S("J_INTEGER4"))->IsNull();
            }
            // Locate does more than test: it puts the staff list on the person whose code and
            // description are copied below. An id that is no longer in the list is skipped.
            if (bestaat || !CDSPersoneelFromIS->Locate(S("PS_ID"), psID))
                continue;
            FKiest = true;
            // Resets the flag at the end of each pass and also when Append or Post throws; left
            // on, it would make TitularisGekozen ignore the user's later choices.
            const auto klaar = qScopeGuard([this] { FKiest = false; });
            CDSVakTitularis->Append();
            // Job id and type equal the parameters Laad opens the data set with, so the new row
            // belongs to the same set of working rows.
            CDSVakTitularis->FieldByName(S("J_JOBID"))->SetValue(FJobId);
            CDSVakTitularis->FieldByName(S("J_JOBTYPE"))->SetValue(cJobVakTitularis);
            CDSVakTitularis->FieldByName(S("J_TYPERECORD"))->SetValue(0);
            CDSVakTitularis->FieldByName(S("J_INTEGER1"))->SetValue(sleutel1);
            CDSVakTitularis->FieldByName(S("J_INTEGER2"))->SetValue(sleutel2);
            CDSVakTitularis->FieldByName(S("J_INTEGER4"))->SetValue(psID);
            CDSVakTitularis->FieldByName(S("J_SHORTTEXT1"))->SetValue(code);
            CDSVakTitularis->FieldByName(S("J_LONGTEXT1"))->SetValue(omschrijving);
            CDSVakTitularis->FieldByName(S("J_SHORTTEXT2"))
                ->SetValue(CDSPersoneelFromIS->FieldByName(S("PS_CODE"))->AsString());
            CDSVakTitularis->FieldByName(S("J_LONGTEXT2"))
                ->SetValue(CDSPersoneelFromIS->FieldByName(S("PS_OMSCHRIJVING"))->AsString().left(80));
            CDSVakTitularis->Post();
        }
    }
    FMarks->Clear();
    // Back to the row the user started from, after a cancel as well. The range test covers a
    // position that does not exist in the data set.
    if (positie > 0 && positie <= CDSVakTitularis->RecordCount())
        CDSVakTitularis->SetRecNo(positie);
    UpdateActions();
}

void TVakTitularisForm::ALesverdelingExecute()
{
    // Runs the lesverdeling job for this one class. The -1 fills the lesverdeling slot, where the
    // group screen passes the one chosen there.
    const QVariant data =
        CreateJobData({FISID, FKLID, -1, FCBLeegmaken->isChecked(), WerkdatumOfNul()});
    ExecuteJob(cJobUitLesverdeling, FJobId, data);
    CleanJob(cJobVakTitularis, FJobId, data);
    Laad();
}

// Passes the current choice on as name=value texts. With class 12, institution 3 and job 405 the
// list gains KL_ID=12, IS_ID=3 and JOBID=405; after a change of institution KL_ID is -1 until a
// class is chosen.
void TVakTitularisForm::GetGlobalParams(QStringList& params)
{
    TQumoDBForm::GetGlobalParams(params);
    params << QStringLiteral("KL_ID=%1").arg(FKLID) << QStringLiteral("IS_ID=%1").arg(FISID)
           << QStringLiteral("JOBID=%1").arg(FJobId);
}

// Uses the moment of closing to clean up the job's working rows; there is nothing to clean if no
// id was ever fetched.
bool TVakTitularisForm::CanClose()
{
    if (FJobId >= 0)
        RunUserAction([this] { CleanJob(cJobVakTitularis, FJobId); });
    return true;
}

// --- TVakTitularisInGroepForm ---------------------------------------------------------------

TVakTitularisInGroepForm::TVakTitularisInGroepForm(QWidget* parent)
    : TQumoDBForm(parent), FKlassen(std::make_unique<TIDList>())
{
    SetCaption(S("Rapporten Hulpschermen Vaktitularis uit lesverdeling in groep"));
    SetTabCaption(S("Vaktitularis in groep"));
    SetGroup(S("Vaktitularis instellen in groep"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FInstellingen->SetIDField(S("IS_ID"));
    FInstellingen->SetReadOnly(true);
    CDSSelectLesverdeling = CreateClientDataSet(S(cLesverdelingProvider), S("CDSSelectLesverdeling"));
    CDSSelectLesverdeling->SetIDField(S("LT_ID"));
    CDSSelectLesverdeling->SetReadOnly(true);
    CDSSelectKlas = CreateClientDataSet(S(cKlasProvider), S("CDSSelectKlas"));
    CDSSelectKlas->SetIDField(S("KL_ID"));
    CDSSelectKlas->SetReadOnly(true);
    CDSSelectKlas->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"}});
        UpdateActions();
    };
    // Select all and select none depend on the class list being open and filled, so they are set
    // again when it closes.
    CDSSelectKlas->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSKlassen = CreateDataSource(CDSSelectKlas);
    SetMainDataSource(FDSKlassen);
    Screenrights::NoRecordChanges(*this);

    using Basescreens::NewAction;
    FAFetch = NewAction(this, S("&Ophalen"), S("AFetch"), [this] { AFetchExecute(); });
    FAExecute = NewAction(this, S("Ver&werken"), S("AExecute"), [this] { AExecuteExecute(); });
    FAClear = NewAction(this, S("&Leegmaken"), S("AClear"), [this] { AClearExecute(); });
    FAAlles = NewAction(this, S("&Alles selecteren"), S("AAlles"), [this] { Selecteer(true); });
    FANiets = NewAction(this, S("&Niets selecteren"), S("ANiets"), [this] { Selecteer(false); });

    FLEInstelling = Schermdelen::Keuze(this, "LEinstelling", FInstellingen, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] {
        FISID = int(FLEInstelling->GetLookupID());
        UpdateActions();
    };
    FLELesverdeling = Named<TQumoCustomLookupEdit>(S("LELesverdeling"), this);
    FLELesverdeling->SetLookupDataSet(CDSSelectLesverdeling, S("LT_ID"), S("LT_OMSCHRIJVING"));
    FLELesverdeling->setEnabled(false);
    FLELesverdeling->OnChange = [this] {
        FLTID = int(FLELesverdeling->GetLookupID());
        UpdateActions();
    };
    FCBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("&Bestaande leegmaken"), this);
    FCBLeegmaken->setChecked(true);
    FCBOpWerkdatum =
        Named<QCheckBox>(S("CBOpWerkdatum"), S("Vervangingen alleen op de werkdatum bekijken"), this);
    FBFetch = Basescreens::ActionButton(this, FAFetch, S("BFetch"));

    FGrid = Named<TQumoDBgrid>(S("GKlassen"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSKlassen);
    // The ticks are kept as KL_ID values in FKlassen, apart from the data set. Selecteer fills the
    // same list and AExecuteExecute reads it.
    FGrid->SetCheckList(FKlassen.get(), S("KL_ID"));

    auto* keuze = new QFormLayout;
    keuze->addRow(Label(this, "&Instelling", FLEInstelling->Editor()), FLEInstelling);
    keuze->addRow(Label(this, "&Lesverdeling", FLELesverdeling->Editor()), FLELesverdeling);
    auto* opties = new QHBoxLayout;
    opties->addWidget(FCBLeegmaken);
    opties->addWidget(FCBOpWerkdatum);
    opties->addStretch(1);
    opties->addWidget(FBFetch);
    opties->addWidget(Basescreens::ActionButton(this, FAClear, S("BClear")));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FAAlles, S("BAlles")));
    knoppen->addWidget(Basescreens::ActionButton(this, FANiets, S("BNiets")));
    knoppen->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(opties);
    layout->addWidget(FGrid, 1);
    layout->addLayout(knoppen);
    resize(800, 560);
    UpdateActions();
}

TVakTitularisInGroepForm::~TVakTitularisInGroepForm() = default;

void TVakTitularisInGroepForm::InitDataModule()
{
    FInstellingen->Open();
}

void TVakTitularisInGroepForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FJobID < 0) {
        FJobID = GetJobID();
        // There is no lesverdeling to choose until AFetchExecute has opened the list.
        FLELesverdeling->setEnabled(CDSSelectLesverdeling->Active());
    }
}

void TVakTitularisInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Read directly after the lookup was set, so that FISID is right whether or not its change
    // handler ran.
    FISID = int(FLEInstelling->GetLookupID());
    UpdateActions();
}

void TVakTitularisInGroepForm::UpdateActions()
{
    if (!FAFetch)
        return;
    const bool klassen = CDSSelectKlas->Active() && !CDSSelectKlas->IsEmpty();
    FAFetch->setEnabled(FISID > 0);
    FAClear->setEnabled(FISID > 0);
    // Depends on the lesverdeling and not on the ticks: executing with no class ticked walks the
    // list and starts no job.
    FAExecute->setEnabled(FLTID > 0);
    FAAlles->setEnabled(klassen);
    FANiets->setEnabled(klassen);
}

// Opens the lesverdelingen and classes of the institution and moves the screen to its second step,
// in which the same button executes.
void TVakTitularisInGroepForm::AFetchExecute()
{
    if (FISID <= 0)
        return;
    CDSSelectLesverdeling->Close();
    CDSSelectLesverdeling->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSSelectLesverdeling->ParamByName(S("FilterSJ"))->SetValue(1);
    CDSSelectLesverdeling->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    // The parameters restrict the list to the current working year; this filter further keeps the
    // records whose LT_ACTIEF is "+".
    CDSSelectLesverdeling->SetFilter(S("LT_ACTIEF = '+'"));
    CDSSelectLesverdeling->SetFiltered(true);
    CDSSelectLesverdeling->Open();
    // The ticks are class ids from an earlier list and would otherwise carry over to the new one.
    FKlassen->Clear();
    CDSSelectKlas->Close();
    CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSSelectKlas->ParamByName(S("STARTDAT"))->SetValue(Adminprefs::StartOfWerkJaar());
    CDSSelectKlas->Open();
    // Locked as long as the fetched lists are shown, so that FISID in the job data keeps matching
    // the classes and the lesverdeling. AClearExecute releases it.
    FLEInstelling->setEnabled(false);
    FLELesverdeling->setEnabled(true);
    Basescreens::SwitchAction(FBFetch, FAExecute);
    UpdateActions();
}

// Undoes AFetchExecute: choice, lists and ticks go, the institution can be changed again and the
// button fetches once more. The institution itself stays selected.
void TVakTitularisInGroepForm::AClearExecute()
{
    FLELesverdeling->SetLookupID(-1);
    FLTID = -1;
    CDSSelectLesverdeling->Close();
    CDSSelectKlas->Close();
    FKlassen->Clear();
    FLEInstelling->setEnabled(true);
    FLELesverdeling->setEnabled(false);
    Basescreens::SwitchAction(FBFetch, FAFetch);
    UpdateActions();
}

// Runs the job once per ticked class, with the same lesverdeling and options for each, and cleans
// up after each run before the next one starts.
void TVakTitularisInGroepForm::AExecuteExecute()
{
    if (FLTID <= 0 || !CDSSelectKlas->Active())
        return;
    const int positie = CDSSelectKlas->RecNo();
    const QVariant datum =
        FCBOpWerkdatum->isChecked() ? QVariant(Adminprefs::WerkDatum()) : QVariant(0);
    {
        CDSSelectKlas->DisableControls();
        // Restores the row and then the display on the way out, also when a job throws halfway.
        // The position goes first, so that the grid does not follow the cursor back from where the
        // loop ended.
        const auto ontdooi = qScopeGuard([this, positie] {
            if (positie > 0 && positie <= CDSSelectKlas->RecordCount())
                CDSSelectKlas->SetRecNo(positie);
            CDSSelectKlas->EnableControls();
        });
        // Walks the class list instead of the mark list, so jobs run in the order on screen. With
        // classes 4, 7 and 9 listed and 9 and 4 ticked in that order, 4 is done first and then 9.
        for (CDSSelectKlas->First(); !CDSSelectKlas->Eof(); CDSSelectKlas->Next()) {
            const int klID = CDSSelectKlas->FieldByName(S("KL_ID"))->AsInteger();
            if (FKlassen->IndexOf(klID) < 0)
                continue;
            // Kept in a member because CanClose cleans the job once more with the data of the
            // class handled last.
            FJobData = CreateJobData({FISID, klID, FLTID, FCBLeegmaken->isChecked(), datum});
            ExecuteJob(cJobUitLesverdeling, FJobID, FJobData);
            CleanJob(cJobUitLesverdeling, FJobID, FJobData);
        }
    }
}

void TVakTitularisInGroepForm::Selecteer(bool alles)
{
    if (!CDSSelectKlas->Active())
        return;
    // Clearing first serves both buttons: for none this is the whole work, and for all it prevents
    // ids already ticked from being added twice.
    FKlassen->Clear();
    if (alles) {
        const int positie = CDSSelectKlas->RecNo();
        // Collecting the ids moves the cursor over the whole list; the grid is held still until
        // the old position is back.
        CDSSelectKlas->DisableControls();
        for (CDSSelectKlas->First(); !CDSSelectKlas->Eof(); CDSSelectKlas->Next())
            FKlassen->Add(CDSSelectKlas->FieldByName(S("KL_ID"))->AsInteger());
        if (positie > 0)
            CDSSelectKlas->SetRecNo(positie);
        CDSSelectKlas->EnableControls();
    }
    // The mark list was changed behind the model's back, so the grid has to be told to draw its
    // ticks again.
    FGrid->Model().Invalidate();
}

bool TVakTitularisInGroepForm::CanClose()
{
    if (FJobID >= 0)
        RunUserAction([this] { CleanJob(cJobUitLesverdeling, FJobID, FJobData); });
    return true;
}

// --- TToekennenVaktitularisInGroepDialog ----------------------------------------------------

TToekennenVaktitularisInGroepDialog::TToekennenVaktitularisInGroepDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    FInstellingen = CreateClientDataSet(S(cInstellingProvider));
    SetCaption(S("Toekennen vaktitularis in groep"));
    // The scheduled job is the same type the two screens run by hand, so its data must keep the
    // same five slots.
    SetJobNumber(cJobUitLesverdeling);
    FInstellingen->SetReadOnly(true);
    LEinstelling = Schermdelen::Keuze(this, "LEinstelling", FInstellingen, "IS_ID", "IS_CODE");
    CBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("Bestaande leegmaken"), this);
    CBOpWerkdatum = Named<QCheckBox>(S("CBOpWerkdatum"), S("Vervangers op werkdatum"), this);
    auto* keuze = new QFormLayout;
    keuze->addRow(Label(this, "Instelling", LEinstelling->Editor()), LEinstelling);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(CBLeegmaken);
    layout->addWidget(CBOpWerkdatum);
    Modaleknoppen::AddOkAnnuleren(*this, layout);

    // Packs the settings in slot order. Class and lesverdeling are -1 because this dialog names
    // neither, and the last slot holds the state of the check box. With institution 3 and both
    // boxes ticked the data is 3, -1, -1, true, true.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        return CreateJobData({int(LEinstelling->GetLookupID()), -1, -1, CBLeegmaken->isChecked(),
                              CBOpWerkdatum->isChecked()});
    };
    // Reads back what OnGetExecuteConfig packed; the indexes 0, 3 and 4 must follow any change in
    // the order there.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        const QVariantList waarden = data.toList();
        // Without a stored configuration the dialog starts with no institution and both boxes
        // ticked.
        if (data.isNull() || waarden.isEmpty()) {
            LEinstelling->SetLookupID(-1);
            CBLeegmaken->setChecked(true);
            CBOpWerkdatum->setChecked(true);
            return;
        }
        LEinstelling->SetLookupID(waarden.value(0).toInt());
        // value() answers an empty variant beyond the end of the list, so a shorter configuration
        // gives unticked boxes instead of an index error.
        CBLeegmaken->setChecked(waarden.value(3).toBool());
        CBOpWerkdatum->setChecked(waarden.value(4).toBool());
    };
    // The institutions are opened before the configuration is set, so that the lookup has its
    // records when an id is assigned.
    RunUserAction([this] { FInstellingen->Open(); });
    // A new job starts from the empty configuration.
    OnSetExecuteConfig(*this, QVariant());
}

TToekennenVaktitularisInGroepDialog::~TToekennenVaktitularisInGroepDialog() = default;
