/*
 * Edits the division of teaching hours as job rows on the client. Ophalen prepares the rows for
 * the chosen institution and opens CDSLijnen; changes from the panel, the split and the assignment
 * dialogs collect there until Verwerken applies them, executes the job and reads the rows again.
 * Two pieces of state tie the handlers together: FKopieren silences the field handlers while code
 * copies values, and FSplitsing remembers a split whose new line is not posted yet. UpdateActions
 * derives all buttons from the state of the dataset and is called after each change of it.
 */
#include "Frmvwolesverdeling.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgvwolesverdeling.h"
#include "Pickerbasis.h"
#include "widgets/Sluitvraag.h"
#include "Vwoinstellingkeuze.h"
#include "Vwolesverdeling.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cLijnenProvider = "DSPVWOLesverdeling";
constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
constexpr auto cPersoneelProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cVakkenProvider = "DSPSelectOffVakIng";
constexpr auto cLesurenProvider = "DSPVWOSelectLesurenCount";
constexpr int cJobLesverdeling = 324;

using namespace Vwolesverdeling;

// Null and zero both become 0, so callers can test for a person or subject with a single "> 0".
int IdVan(const TField* field)
{
    return field->IsNull() ? 0 : field->AsInteger();
}

// Every pass over the lines keeps the current line and holds the controls
// back meanwhile.
class TBevriezen
{
public:
    // The bookmark is taken in the initialiser list, before the controls are disabled and before
    // the caller can move the current line.
    explicit TBevriezen(TDataSet& dataSet) : FDataSet(dataSet), FPlaats(dataSet.GetBookmark())
    {
        FDataSet.DisableControls();
    }
    // Runs on every way out of the scope, also when a line raises an error halfway, so the
    // controls do not stay disabled. The bookmark is tested because its line may be gone by then.
    ~TBevriezen()
    {
        FDataSet.EnableControls();
        if (FDataSet.BookmarkValid(FPlaats))
            FDataSet.GotoBookmark(FPlaats);
    }
    // A copy would enable the controls a second time for one disable.
    TBevriezen(const TBevriezen&) = delete;
    TBevriezen& operator=(const TBevriezen&) = delete;

private:
    TDataSet& FDataSet;
    TBookmark FPlaats;
};

} // namespace

TVWOLesverdelingForm::TVWOLesverdelingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Hulpschermen - lesverdeling bewerken"));
    SetTabCaption(S("VWO lesverdeling"));
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    // Limits the columns of the search list. PS_OMSCHRIJVING, which the lookups and ZetTekst use
    // as text, stays available in the dataset without being shown.
    CDSPersoneel->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"PS_CODE", "Code"}, {"PS_STAMBOEKNUMMER", "Stamboeknummer"}, {"PS_NAAM", "Naam"},
                           {"PS_VOORNAAM", "Voornaam"}});
    };
    FDSPersoneel = CreateDataSource(CDSPersoneel);
    CDSVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    CDSVakken->SetReadOnly(true);
    CDSVakken->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"OV_CODE", "Code"}, {"OV_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSLesuren = CreateClientDataSet(S(cLesurenProvider), S("CDSLesuren"));
    CDSLesuren->SetReadOnly(true);

    // The lines are never linked to a master; their changes wait for
    // "Verwerken".
    CDSLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    CDSLijnen->SetIDField(S("J_ID"));
    CDSLijnen->SetAutoCommit(false);
    // Calculated on the client from the two lesson counts. KopieerLijn skips it for that reason:
    // it fills itself once those counts have been copied.
    CDSLijnen->AddCalcField(S("VMV_LESTIJDENTEKST"), TFieldType::ftString, 20);
    CDSLijnen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("VMV_LESTIJDENTEKST"))
            ->SetAsString(LestijdenTekst(ds.FieldByName(S("VMV_LESTIJDENINSCHRIJVINGSGELD"))->AsInteger(),
                                         ds.FieldByName(S("VMV_LESTIJDENORGANISATIE"))->AsInteger()));
    };
    CDSLijnen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_ID", "Id"},
                             {"J_INTEGER1", "Doc3B Info ID"},
                             {"J_INTEGER2", "Klaseenheid ID"},
                             {"J_INTEGER3", "Lesgever ID"},
                             {"J_INTEGER4", "Titularis ID"},
                             {"J_INTEGER5", "Officieelvak ID"},
                             {"J_INTEGER6", "Klas ID"},
                             {"J_JOBID", "Jobid"},
                             {"J_JOBTYPE", "Jobtype"},
                             {"J_CURRENCY1", "Uren"},
                             {"J_TYPERECORD", "Type record"},
                             {"VWK_CODE", "Code klas"},
                             {"VWK_OMSCHRIJVING", "Klas"},
                             {"IMV_LESVAN", "Les van"},
                             {"IMV_LESTOT", "Les tot"},
                             {"VOM_ID", "Module id"},
                             {"VOM_CODE", "Code module"},
                             {"VOM_OMSCHRIJVING", "Module"},
                             {"VMV_LESTIJDENINSCHRIJVINGSGELD", "Lestijden inschrijvingsgeld"},
                             {"VMV_LESTIJDENORGANISATIE", "Lestijden organisatie"},
                             {"VD3_LESGEVER", "Lesgever"},
                             {"VD3_TITULARIS", "Titularis"},
                             {"VD3_VAK", "Vak"},
                             {"VMV_LESTIJDENTEKST", "Lest. (cont.)"}});
        // Hides everything first and then shows the chosen fields, so a field added by the
        // provider stays out of sight until it is listed here.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(false);
        for (const char* veld : {"VWK_CODE", "VWK_OMSCHRIJVING", "IMV_LESVAN", "IMV_LESTOT", "VMV_LESTIJDENTEKST",
                                 "VOM_CODE", "VOM_OMSCHRIJVING", "J_CURRENCY1", "VD3_LESGEVER", "VD3_TITULARIS",
                                 "VD3_VAK"})
            ds.FieldByName(S(veld))->SetVisible(true);
        ds.FieldByName(S("J_CURRENCY1"))->SetDisplayFormat(S("0.00"));
        ds.FieldByName(S("IMV_LESVAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.FieldByName(S("IMV_LESTOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The handlers sit on field objects that are looked up in the open dataset, so they are
        // attached at each opening, including the reopening at the end of Verwerken.
        TField* uren = ds.FieldByName(S("J_CURRENCY1"));
        uren->OnValidate = [](TField& field) { CheckUren(field.IsNull(), field.AsCurrency()); };
        uren->OnChange = [this](TField& field) { UrenGewijzigd(field); };
        ds.FieldByName(S("J_INTEGER3"))->OnChange = [this](TField& field) { LesgeverGewijzigd(field); };
        // While a line is being copied its name texts are copied as well, so looking them up again
        // is skipped.
        ds.FieldByName(S("J_INTEGER4"))->OnChange = [this](TField& field) {
            if (!FKopieren)
                ZetTekst("VD3_TITULARIS", CDSPersoneel, "PS_ID", S("PS_OMSCHRIJVING"), &field);
        };
        ds.FieldByName(S("J_INTEGER5"))->OnChange = [this](TField& field) {
            if (!FKopieren)
                ZetTekst("VD3_VAK", CDSVakken, "OV_ID", S("OV_CODE"), &field);
        };
        UpdateActions();
    };
    // A split cannot be undone once its lines are closed, so its memory goes with them.
    CDSLijnen->AfterClose = [this](TDataSet&) {
        FSplitsing.reset();
        UpdateActions();
    };
    // Stands between every post and the change log, whether it comes from the panel, a split or
    // the assignment to a selection. Missing ids reach the check as 0.
    CDSLijnen->BeforePost = [](TDataSet& ds) {
        CheckLijn(ds.FieldByName(S("J_CURRENCY1"))->AsCurrency(), IdVan(ds.FieldByName(S("J_INTEGER3"))),
                  IdVan(ds.FieldByName(S("J_INTEGER4"))), IdVan(ds.FieldByName(S("J_INTEGER5"))));
    };
    // Posting makes the split final: from then on cancelling some other edit must not hand hours
    // back.
    CDSLijnen->AfterPost = [this](TDataSet&) { FSplitsing.reset(); };
    // A split whose new line is cancelled gives the split line its hours back.
    CDSLijnen->BeforeCancel = [this](TDataSet& ds) {
        // Whether a new line or an existing one is being cancelled must be seen before the cancel,
        // while the state still shows it. Cancelling an edit of an existing line forgets the
        // split.
        if (ds.State() != dsInsert)
            FSplitsing.reset();
    };
    CDSLijnen->AfterCancel = [this](TDataSet& ds) {
        if (!FSplitsing)
            return;
        // Copied and reset first, because the Post below runs AfterPost, which clears FSplitsing.
        // Example: a line of 5 hours split for 2 stands at 3; cancelling the new line finds the
        // source by J_ID and makes it 3 + 2 = 5.
        const TSplitsing splitsing = *FSplitsing;
        FSplitsing.reset();
        if (!ds.Locate(S("J_ID"), splitsing.Bron))
            return;
        const QScopedValueRollback<bool> kopieren(FKopieren, true);
        ds.Edit();
        TField* uren = ds.FieldByName(S("J_CURRENCY1"));
        uren->SetAsCurrency(uren->AsCurrency() + splitsing.Uren);
        ds.Post();
    };
    FDSLijnen = CreateDataSource(CDSLijnen);
    // The dataset reports both changes of state and moves to another line; the second matters
    // because the two situation actions depend on the persons of the current line.
    FDSLijnen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSLijnen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(FDSLijnen);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAVerwerken = NewAction(this, S("&Verwerken"), S("AVerwerken"), [this] { Verwerken(); });
    FALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FASplitsen = NewAction(this, S("Uren &splitsen"), S("ASplitsen"), [this] { SplitsUren(); });
    FAResterend = NewAction(this, S("&Resterende uren toekennen"), S("AResterend"), [this] { ResterendeUren(); });
    FAToekennen =
        NewAction(this, S("&Lesgever/Titularis toekennen "), S("AToekennen"), [this] { ToekennenAanSelectie(); });
    FASituatieLesgever = NewAction(this, S("Bekijk s&ituatie lesgever"), S("ASituatieLesgever"),
                                   [this] { ToonSituatie("J_INTEGER3", "VD3_LESGEVER"); });
    FASituatieTitularis = NewAction(this, S("Bekijk si&tuatie titularis"), S("ASituatieTitularis"),
                                    [this] { ToonSituatie("J_INTEGER4", "VD3_TITULARIS"); });

    FLEInstelling = Vwoinstellingkeuze::Maak(this, "LEInstelling", [this] { KiesInstelling(); });
    FLEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(FLEInstelling);

    FBOphalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    auto* acties = Named<QToolButton>(S("BActies"), this);
    acties->setText(S("Acties..."));
    acties->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(acties);
    // The same action objects serve the menu button and the context menu of the grid, so enabling
    // one in UpdateActions takes effect in both.
    const QList<QAction*> lijnActies = {FASplitsen, FAResterend, FAToekennen, FASituatieLesgever, FASituatieTitularis};
    menu->addActions(lijnActies);
    acties->setMenu(menu);
    auto* boven = new QHBoxLayout();
    boven->addWidget(instellingLabel);
    boven->addWidget(FLEInstelling);
    boven->addWidget(FBOphalen);
    boven->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    boven->addWidget(acties);
    boven->addStretch(1);

    FGLijnen = Schermdelen::Grid(this, "GLijnen", FDSLijnen);
    // The grid is for looking and selecting; a line is edited in the panel below, whose controls
    // are bound to the same data source.
    FGLijnen->SetReadOnly(true);
    FGLijnen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGLijnen->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGLijnen->setContextMenuPolicy(Qt::ActionsContextMenu);
    FGLijnen->addActions(lijnActies);
    FGLijnen->SetColumnOrder({S("VWK_CODE"), S("VWK_OMSCHRIJVING"), S("IMV_LESVAN"), S("IMV_LESTOT"),
                              S("VMV_LESTIJDENTEKST"), S("VOM_CODE"), S("VOM_OMSCHRIJVING"), S("J_CURRENCY1"),
                              S("VD3_LESGEVER"), S("VD3_TITULARIS"), S("VD3_VAK")});
    // Selecting rows need not change the dataset, so the assignment action needs this signal of
    // its own.
    connect(FGLijnen->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });

    FEDUren = Schermdelen::Veld<TQumoDBEdit>(this, "EDUren", FDSLijnen, "J_CURRENCY1");
    // Both person lookups share one list and write straight into the current line, so choosing
    // someone triggers the OnChange handler of that field and with it the name text.
    const auto persoon = [this](const char* naam, const char* titel, const char* veld) {
        auto* lookup = Named<TQumoLookupEdit>(S(naam), this);
        lookup->SetLookupDataSet(CDSPersoneel, S("PS_ID"), S("PS_OMSCHRIJVING"));
        lookup->SetSearchTitle(S(titel));
        lookup->Bind(FDSLijnen, S(veld));
        return lookup;
    };
    FLULesgever = persoon("LULesgever", "Selecteer de lesgever", "J_INTEGER3");
    FLUTitularis = persoon("LUTitularis", "Selecteer de titularis", "J_INTEGER4");
    FLUVak = Schermdelen::Keuze(this, "LUVak", CDSVakken, "OV_ID", "OV_CODE");
    FLUVak->SetSearchTitle(S("Selecteer het vak"));
    FLUVak->Bind(FDSLijnen, S("J_INTEGER5"));
    FEDLestijden = Schermdelen::Veld<TQumoDBEdit>(this, "EDLestijden", FDSLijnen, "VMV_LESTIJDENTEKST");
    // The text is calculated, so there is nothing to write back.
    FEDLestijden->setReadOnly(true);
    auto* paneel = new QGridLayout();
    const auto label = [this](const char* tekst, QWidget* buddy) {
        auto* l = new QLabel(S(tekst), this);
        l->setBuddy(buddy);
        return l;
    };
    paneel->addWidget(label("Uren", FEDUren), 0, 0);
    paneel->addWidget(FEDUren, 0, 1);
    paneel->addWidget(label("Lest. (cont.)", FEDLestijden), 0, 2);
    paneel->addWidget(FEDLestijden, 0, 3);
    paneel->addWidget(label("Lesgever", FLULesgever), 1, 0);
    paneel->addWidget(FLULesgever, 1, 1);
    paneel->addWidget(label("Titularis", FLUTitularis), 1, 2);
    paneel->addWidget(FLUTitularis, 1, 3);
    paneel->addWidget(label("Vak", FLUVak), 2, 0);
    paneel->addWidget(FLUVak, 2, 1);
    paneel->setColumnStretch(1, 1);
    paneel->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGLijnen, 1);
    layout->addLayout(paneel);
    resize(1000, 600);
    UpdateActions();
}

// The institution list is opened here and not in the constructor, after the base class has done
// its own preparation.
void TVWOLesverdelingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSInstellingen->Open();
}

// KiesInstelling ignores calls while FBezig is set, so the choice is taken over explicitly after
// binding.
void TVWOLesverdelingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Vwoinstellingkeuze::Bind(FLEInstelling, master, FBezig);
    KiesInstelling();
}

void TVWOLesverdelingForm::KiesInstelling()
{
    if (FBezig)
        return;
    FISID = Vwoinstellingkeuze::GekozenIS(FLEInstelling);
    UpdateActions();
}

bool TVWOLesverdelingForm::LijnenOpen() const
{
    return CDSLijnen->Active();
}

// The change count misses a line that is still being typed in, so an open edit or insert counts as
// a change too. With the lines closed the rest is not looked at.
bool TVWOLesverdelingForm::HeeftWijzigingen() const
{
    return LijnenOpen() && (CDSLijnen->ChangeCount() > 0 || CDSLijnen->State() == dsEdit
                            || CDSLijnen->State() == dsInsert);
}

// Gives the ids of the selected lines in grid order. Ids and not row numbers are returned, because
// the callers move through the dataset and find each line again with Locate. Closed lines give an
// empty list.
QList<qint64> TVWOLesverdelingForm::GeselecteerdeLijnen() const
{
    QList<int> rijen;
    if (FGLijnen->selectionModel())
        for (const QModelIndex& index : FGLijnen->selectionModel()->selectedRows())
            rijen << index.row();
    // The selection model does not promise an order, so the rows are sorted before their ids are
    // read.
    std::sort(rijen.begin(), rijen.end());
    QList<qint64> ids;
    // Read through the grid's rows, so the selection stays as it is.
    const auto* model = dynamic_cast<const TQumoDBGridModel*>(FGLijnen->model());
    if (!LijnenOpen() || !model)
        return ids;
    for (int rij : std::as_const(rijen))
        if (const QVariantList* waarden = model->RowValues(rij))
            ids << TGridRow(CDSLijnen, rij, waarden).Value(S("J_ID")).toLongLong();
    return ids;
}

// The early return covers events that arrive before the constructor has made the actions.
void TVWOLesverdelingForm::UpdateActions()
{
    if (!FAOphalen)
        return;
    const bool open = LijnenOpen();
    // The actions on a line need a current line at rest: during an edit or insert they are off, so
    // a split cannot start on top of another unposted line.
    const bool bladeren = open && CDSLijnen->State() == dsBrowse && !CDSLijnen->IsEmpty();
    FAOphalen->setEnabled(FISID > 0 && !open);
    FAVerwerken->setEnabled(HeeftWijzigingen());
    FALeegmaken->setEnabled(open);
    FASplitsen->setEnabled(bladeren);
    FAResterend->setEnabled(bladeren);
    FAToekennen->setEnabled(bladeren && FGLijnen->selectionModel() && FGLijnen->selectionModel()->hasSelection());
    // The test on bladeren comes first, so the fields are not requested while the dataset is
    // closed.
    FASituatieLesgever->setEnabled(bladeren && IdVan(CDSLijnen->FieldByName(S("J_INTEGER3"))) > 0);
    FASituatieTitularis->setEnabled(bladeren && IdVan(CDSLijnen->FieldByName(S("J_INTEGER4"))) > 0);
    // The institution stays fixed while lines are open, since Verwerken sends FISID along with the
    // job prepared for it.
    FLEInstelling->setEnabled(!open);
    // One button shows one of two actions. Straight after a fetch it already shows Verwerken, but
    // disabled until there is a change.
    Basescreens::SwitchAction(FBOphalen, open ? FAVerwerken : FAOphalen);
}

// The job rows must exist before CDSLijnen opens on their id. Subjects and staff are opened before
// the lines too, because ZetTekst finds the names in them as soon as a person or subject changes.
void TVWOLesverdelingForm::Ophalen()
{
    if (FISID <= 0)
        return;
    const Qumostatus::TCursorGuard cursor;
    // A later fetch first cleans the rows of the one before; the id stays.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobLesverdeling, FJobID, QVariant());
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    PrepareJob(cJobLesverdeling, FJobID, CreateJobData({FISID, Sysutils::QDateToDateTime(werkdatum), 0}));
    CDSVakken->Close();
    CDSVakken->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSVakken->Open();
    // A parameter takes effect at the next opening, so each list is closed first; otherwise the
    // staff of an earlier institution would remain.
    CDSPersoneel->Close();
    CDSPersoneel->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSPersoneel->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    CDSPersoneel->Open();
    CDSLijnen->Close();
    CDSLijnen->ParamByName(S("jobID"))->SetValue(FJobID);
    CDSLijnen->Open();
    UpdateActions();
}

// Works in a fixed order: post the open line, apply the changes, execute the job, read again. The
// job works on the rows at the server, so it may start only after the changes have arrived there.
void TVWOLesverdelingForm::Verwerken()
{
    if (!LijnenOpen())
        return;
    const Qumostatus::TCursorGuard cursor;
    if (CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert)
        CDSLijnen->Post();
    // Zero errors are tolerated. If a line is refused, the first message is raised and the job
    // does not run, while the lines stay open for correction.
    if (CDSLijnen->ChangeCount() > 0 && CDSLijnen->ApplyUpdates(0) > 0) {
        const auto& fouten = CDSLijnen->LastApplyErrors();
        Qumoutils::RaiseClientError(fouten.isEmpty() ? S("De wijzigingen konden niet verwerkt worden.")
                                                     : fouten.first().Message);
    }
    ExecuteJob(cJobLesverdeling, FJobID,
               CreateJobData({FISID, Sysutils::QDateToDateTime(Adminprefs::WerkDatum().date()), 0}));
    // Reopening uses the jobID parameter set by Ophalen, so the screen then shows the rows as the
    // server left them.
    CDSLijnen->Close();
    CDSLijnen->Open();
    UpdateActions();
}

// The job id is kept after the clean. A next Ophalen uses it again, which is why that method
// cleans whenever it already holds an id.
void TVWOLesverdelingForm::Leegmaken()
{
    CDSLijnen->Close();
    if (FJobID > 0)
        CleanJob(cJobLesverdeling, FJobID, QVariant());
    UpdateActions();
}

// Reacts to exactly zero: an empty field leaves the persons alone. Clearing the three ids triggers
// their own handlers, which empty the name texts, so those need no separate step here.
void TVWOLesverdelingForm::UrenGewijzigd(TField& field)
{
    if (FKopieren || field.IsNull() || field.AsCurrency() != Currency())
        return;
    // No hours: nobody gives them.
    TDataSet& ds = *field.DataSet();
    for (const char* veld : {"J_INTEGER3", "J_INTEGER4", "J_INTEGER5"})
        ds.FieldByName(S(veld))->Clear();
}

// Example: choosing person 12 fills VD3_LESGEVER and sets J_INTEGER4 to 12, whose own handler then
// fills VD3_TITULARIS. Clearing the teacher empties the teacher's name and leaves the titular as
// it was.
void TVWOLesverdelingForm::LesgeverGewijzigd(TField& field)
{
    if (FKopieren)
        return;
    ZetTekst("VD3_LESGEVER", CDSPersoneel, "PS_ID", S("PS_OMSCHRIJVING"), &field);
    // The teacher is the titular too, until the user chooses another.
    if (!field.IsNull() && field.AsInteger() > 0)
        field.DataSet()->FieldByName(S("J_INTEGER4"))->SetAsInteger(field.AsInteger());
}

// Keeps the readable text beside an id in step with it. No id empties the text; an id that is not
// in the list gives an empty string. With a real id but a closed list nothing can be looked up,
// and the present text stays.
void TVWOLesverdelingForm::ZetTekst(const char* tekstVeld, TQumoClientDataSet* lijst, const char* idVeld,
                                    const QString& kolom, TField* id)
{
    TField* tekst = id->DataSet()->FieldByName(S(tekstVeld));
    if (id->IsNull() || id->AsInteger() <= 0 || !lijst->Active()) {
        if (id->IsNull() || id->AsInteger() <= 0)
            tekst->Clear();
        return;
    }
    const QVariant waarde = lijst->Lookup(S(idVeld), id->AsInteger(), kolom);
    tekst->SetAsString(waarde.isValid() ? waarde.toString() : QString());
}

// Moves part of the hours of the current line to a new one. With 5 hours and an answer of 2, the
// current line is posted with 3 and the new line gets 2. The input is asked again until it can be
// read, with the rejected text kept for correction; cancelling the question changes nothing.
void TVWOLesverdelingForm::SplitsUren()
{
    TDataSet& ds = *CDSLijnen;
    const Currency uren = ds.FieldByName(S("J_CURRENCY1"))->AsCurrency();
    QString tekst = UrenTekst(SplitVoorstel(uren));
    Currency nieuw;
    for (;;) {
        if (!Qumodlg::InputQuery(S("Aantal uren ingeven"), S("Geef het aantal uren in voor de nieuwe lijn"), tekst))
            return;
        if (LeesUren(tekst, nieuw))
            break;
        Qumodlg::ShowMessage(Sysutils::Format(S(UrenOngeldig), {tekst}));
    }
    const qint64 bron = ds.FieldByName(S("J_ID"))->AsLargeInt();
    ds.Edit();
    try {
        ds.FieldByName(S("J_CURRENCY1"))->SetAsCurrency(uren - nieuw);
        ds.Post();
    } catch (...) {
        // Puts the line back when the reduced hours are refused, before a new line has been made.
        ds.Cancel();
        throw;
    }
    // The source line must be posted by now, because KopieerLijn takes the current line as its
    // example and then appends.
    KopieerLijn(nieuw);
    // Recorded after the copy and not earlier, since posting the source line runs AfterPost, which
    // would wipe it. If the new line is not open any more there is nothing left to cancel, and so
    // nothing to remember.
    if (ds.State() == dsInsert)
        FSplitsing = TSplitsing{bron, nieuw};
}

// Makes a line for the hours not yet given for this IMV_ID: RestUren sets the organisation's
// lesson count against the counted hours.
void TVWOLesverdelingForm::ResterendeUren()
{
    TDataSet& ds = *CDSLijnen;
    CDSLesuren->Close();
    CDSLesuren->ParamByName(S("IMV_ID"))->SetValue(ds.FieldByName(S("IMV_ID"))->AsInteger());
    CDSLesuren->Open();
    const Currency rest = RestUren(ds.FieldByName(S("VMV_LESTIJDENORGANISATIE"))->AsInteger(),
                                   CDSLesuren->FieldByName(S("THECOUNT"))->AsCurrency());
    CDSLesuren->Close();
    // Zero or less raises the message before anything is appended, so no empty line arises.
    // CDSLesuren is already closed at that point.
    if (rest <= Currency())
        Qumoutils::RaiseClientError(S(AllesToegekend));
    KopieerLijn(rest);
}

// Appends a copy of the current line with other hours and lets the user choose the persons. The
// new line is left unposted, also when the dialog is cancelled: the user then finishes or cancels
// it in the panel with the copied persons still filled in.
void TVWOLesverdelingForm::KopieerLijn(Currency uren)
{
    TDataSet& ds = *CDSLijnen;
    // All values are collected beforehand, because after Append the fields belong to the new,
    // empty line. J_ID is left out so that two lines do not share one id.
    QList<std::pair<QString, QVariant>> waarden;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField* field = ds.Fields(i);
        if (!field->IsCalculated() && field->FieldName() != QLatin1String("J_ID"))
            waarden.append({field->FieldName(), field->Value()});
    }
    {
        // Without this the copied teacher would also be written as titular, and a source line
        // standing at zero hours would clear the persons being copied. The flag falls back at the
        // end of the block, also after an error.
        const QScopedValueRollback<bool> kopieren(FKopieren, true);
        ds.Append();
        for (const auto& [naam, waarde] : std::as_const(waarden))
            ds.FieldByName(naam)->SetValue(waarde);
        // Overwrites the hours copied from the source. J_INTEGER1 is emptied next, so the copy
        // does not carry the source line's Doc3B Info ID.
        ds.FieldByName(S("J_CURRENCY1"))->SetAsCurrency(uren);
        ds.FieldByName(S("J_INTEGER1"))->Clear();
    }
    TVWOAssignLesgeverTitularisForm dialoog(this);
    dialoog.SetLijst(CDSPersoneel);
    const int lesgever = IdVan(ds.FieldByName(S("J_INTEGER3")));
    const int titularis = IdVan(ds.FieldByName(S("J_INTEGER4")));
    if (lesgever > 0)
        dialoog.SetID(1, lesgever);
    if (titularis > 0)
        dialoog.SetID(2, titularis);
    if (dialoog.exec() == QDialog::Accepted) {
        // The order matters: the handlers are active again, so setting the teacher also writes
        // that person into J_INTEGER4. The next statement then puts the chosen titular in place;
        // the other way round that choice would be lost.
        ds.FieldByName(S("J_INTEGER3"))->SetAsLargeInt(dialoog.GetID(1));
        ds.FieldByName(S("J_INTEGER4"))->SetAsLargeInt(dialoog.GetID(2));
    }
    UpdateActions();
}

// Gives the selected lines one teacher and titular. The first pass only adds up lesson counts for
// the text in the dialog; nothing changes until the dialog is accepted.
void TVWOLesverdelingForm::ToekennenAanSelectie()
{
    TDataSet& ds = *CDSLijnen;
    const QList<qint64> ids = GeselecteerdeLijnen();
    if (ids.isEmpty())
        return;
    int lestijden = 0;
    {
        // This block ends before the dialog opens, so the grid is live again and the user's own
        // line is current. The proposed persons are read from that line.
        const TBevriezen bevriezen(ds);
        for (qint64 id : ids)
            if (ds.Locate(S("J_ID"), id))
                lestijden += ds.FieldByName(S("VMV_LESTIJDENORGANISATIE"))->AsInteger();
    }
    TVWOAssignLesgeverTitularisForm dialoog(this);
    dialoog.SetLijst(CDSPersoneel);
    dialoog.SetExtraTekst(Sysutils::Format(S("%d ingerichte module varianten, %d lesuren"), {int(ids.size()), lestijden}));
    const int lesgever = IdVan(ds.FieldByName(S("J_INTEGER3")));
    const int titularis = IdVan(ds.FieldByName(S("J_INTEGER4")));
    if (lesgever > 0)
        dialoog.SetID(1, lesgever);
    if (titularis > 0)
        dialoog.SetID(2, titularis);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    TIDList lijst;
    for (qint64 id : ids)
        lijst.Add(int(id));
    // Holds for the whole second pass and is undone at the end or on an error. Lines posted before
    // an error keep their new persons as pending changes.
    const TBevriezen bevriezen(ds);
    for (int i = 0; i < lijst.Count(); ++i) {
        const int id = lijst.GetID(i);
        if (!ds.Locate(S("J_ID"), id))
            Qumoutils::RaiseClientError(S(RecordNietGevonden), {id});
        ds.Edit();
        try {
            // Teacher before titular, because the teacher's handler fills in the titular too.
            ds.FieldByName(S("J_INTEGER3"))->SetAsLargeInt(dialoog.GetID(1));
            ds.FieldByName(S("J_INTEGER4"))->SetAsLargeInt(dialoog.GetID(2));
            TField* uren = ds.FieldByName(S("J_CURRENCY1"));
            // A line without hours gets the full organisation count, while hours already entered
            // stay: 0 hours with a count of 4 becomes 4, and 3 hours remain 3. This happens before
            // Post, so the line is checked with its hours filled in.
            if (uren->AsCurrency() == Currency())
                uren->SetAsCurrency(Currency(ds.FieldByName(S("VMV_LESTIJDENORGANISATIE"))->AsInteger()));
            ds.Post();
        } catch (...) {
            // Leaves edit state before passing the error on, so restoring the bookmark does not
            // meet a half-changed line.
            ds.Cancel();
            throw;
        }
    }
}

// Serves teacher and titular alike, with the id and name fields given by the action. Both values
// are read before the count, while the line the user asked about is certainly current.
void TVWOLesverdelingForm::ToonSituatie(const char* idVeld, const char* naamVeld)
{
    TDataSet& ds = *CDSLijnen;
    const int persoon = IdVan(ds.FieldByName(S(idVeld)));
    const QString naam = ds.FieldByName(S(naamVeld))->AsString();
    if (persoon <= 0)
        return;
    TPersoonStats stats;
    {
        const TBevriezen bevriezen(ds);
        // Counts over the client dataset itself, so changes that have not been applied yet are
        // part of what is counted.
        stats.Tel(ds, persoon);
    }
    TVWOLesverdelingPersonStatForm dialoog(this);
    dialoog.SetPersoon(naam);
    dialoog.SetPersoonID(persoon);
    dialoog.SetStats(stats);
    dialoog.exec();
}

// Without changes there is nothing to ask, and answering "discard" lets the closing go on.
// HeeftWijzigingen also sees a line still being edited, so unfinished typing brings up the
// question too.
TCloseQueryResult TVWOLesverdelingForm::CloseQuery()
{
    if (!HeeftWijzigingen())
        return TCloseQueryResult::cqDiscard;
    return Sluitvraag::Vraag(S(SluitenVraag), mtWarning);
}

// An error raised by Verwerken passes through to the caller, so a failed save does not look like a
// finished one.
void TVWOLesverdelingForm::SaveChanges()
{
    Verwerken();
}

// The open line is cancelled before the change log is dropped. For a new split line this first
// gives the hours back through AfterCancel, which posts the source line again; CancelUpdates must
// come after that to remove this change as well.
void TVWOLesverdelingForm::DiscardChanges()
{
    if (!LijnenOpen())
        return;
    if (CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert)
        CDSLijnen->Cancel();
    CDSLijnen->CancelUpdates();
}

// The base class is asked first, because Leegmaken closes the lines without a question of its own.
// If it refuses, the lines and the job rows stay as they are.
bool TVWOLesverdelingForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { Leegmaken(); });
    return true;
}
