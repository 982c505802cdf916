/*
 * Shows the memberships of one enrolment beside the groups of its institution and moves groups
 * between the two lists. The master's IU_ID selects the memberships and its IS_ID the available
 * groups. FSelectie copies a group's fields into a new membership, while OnNewRecord adds the keys
 * of enrolment and pupil. Opening a list, scrolling the memberships, changing a selection and
 * finishing a button's work all end in UpdateActions, which decides which buttons can be used.
 */
#include "Frmgroepenvanleerling.h"

#include "Adminprefs.h"
#include "Gekozenrijen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cGroepenProvider = "DSPGroepenVanLeerling";
constexpr auto cBeschikbaarProvider = "DSPBrowseLeerlingGroepen";

} // namespace

TGroepenVanLeerlingForm::TGroepenVanLeerlingForm(QWidget* parent)
    : TQumoDBForm(parent), FSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("LL : Leerling Leerlinggroepen"));
    SetTabCaption(S("Groepen van leerling"));
    SetGroup(S("Leerlingen"));

    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetIDField(S("LGL_ID"));
    // A new membership is one of the enrolment and the pupil of the list.
    FGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        // The enrolment comes from the parameter the list was opened with, so the new row belongs
        // to the memberships on screen. The group's key is not set here; it arrives through the
        // copy field LGL_LEERLINGGROEP_FK.
        dataSet.FieldByName(S("LGL_INUIT_FK"))->SetValue(FGroepen->ParamByName(S("IU_ID"))->Value());
        dataSet.FieldByName(S("LGL_LEERLING_FK"))->SetValue(FLeerlingID);
    };
    FGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LGL_ID", "Id"},
                                  {"LGL_INUIT_FK", "Inuit ID"},
                                  {"LGL_LEERLING_FK", "Leerling ID"},
                                  {"LGL_LEERLINGGROEP_FK", "Leerlinggroep ID"},
                                  {"LGL_VERANDERDDOOR", "Veranderd door"},
                                  {"LGL_VERANDERDOP", "Veranderd op"},
                                  {"LLG_CODE", "Groepcode"},
                                  {"LLG_OMSCHRIJVING", "Groep"}});
        dataSet.HideFields({"LGL_ID", "LGL_INUIT_FK", "LGL_LEERLING_FK", "LGL_LEERLINGGROEP_FK", "LGL_VERANDERDDOOR",
                            "LGL_VERANDERDOP"});
        // The pupil of the memberships: LL_ID of the list up the chain.
        if (TDataSource* leerling = FindDataSourceWithField(FDSGroepen, S("LL_ID"));
            leerling != nullptr && leerling->DataSet() != nullptr && leerling->DataSet()->Active()
            && !leerling->DataSet()->IsEmpty())
            FLeerlingID = leerling->DataSet()->FieldByName(S("LL_ID"))->AsInteger();
        // Whether the list is empty can change with each opening, and two of the buttons depend on
        // that.
        UpdateActions();
    };
    FGroepen->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    FDSGroepen = CreateDataSource(FGroepen);
    SetMainDataSource(FDSGroepen);
    SetMasterKey(FGroepen, S("IU_ID"));

    FBeschikbaar = CreateClientDataSet(S(cBeschikbaarProvider), S("CDSBeschikbareGroepen"));
    FBeschikbaar->SetReadOnly(true);
    FBeschikbaar->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LLG_CODE", "Code"}, {"LLG_ID", "Id"}, {"LLG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"LLG_ID", "LLG_INSTELLING_FK", "LLG_VERANDERDDOOR", "LLG_VERANDERDOP"});
        UpdateActions();
    };
    FDSBeschikbaar = CreateDataSource(FBeschikbaar);

    // The available groups are the source and the memberships the target. Code and description are
    // copied as well as the key, so a new membership can show its group at once. LLG_ID identifies
    // a group in the source list and lands in the target under another name, LGL_LEERLINGGROEP_FK.
    FSelectie->SetListDatasource(FDSBeschikbaar);
    FSelectie->SetSelectionDatasource(FDSGroepen);
    FSelectie->AddCopyField(S("LLG_CODE"), S("LLG_CODE"));
    FSelectie->AddCopyField(S("LLG_OMSCHRIJVING"), S("LLG_OMSCHRIJVING"));
    FSelectie->AddCopyField(S("LLG_ID"), S("LGL_LEERLINGGROEP_FK"));
    FSelectie->SetUniqueListKey(S("LLG_ID"));

    const auto grid = [this](const char* name, TDataSource* source) {
        auto* result = Named<TQumoDBgrid>(S(name), this);
        result->SetDataSource(source);
        result->setSelectionMode(QAbstractItemView::ExtendedSelection);
        result->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Connected after SetDataSource on purpose: a Qt view gets a new selection model whenever
        // its model is set, and a connection to the previous one would no longer report this
        // grid's selection.
        connect(result->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });
        return result;
    };
    FGRBeschikbaar = grid("GRBeschikbaar", FDSBeschikbaar);
    FGRGroepen = grid("GRGroepen", FDSGroepen);

    // One row of the button table. Name becomes the object name by which Action() finds the button
    // later, and the member pointer lets one loop connect all of them.
    struct TKnop
    {
        const char* Name;
        const char* Hint;
        TAdminBitmapType Glyph;
        void (TGroepenVanLeerlingForm::*Execute)();
    };
    const TKnop knoppen[] = {
        {"AToevoegen", "Geselecteerde groepen toevoegen", ABMRIGHTARROW, &TGroepenVanLeerlingForm::AToevoegenExecute},
        {"AAllesToevoegen", "Alle groepen toevoegen", ABMDOUBLERIGHTARROW,
         &TGroepenVanLeerlingForm::AAllesToevoegenExecute},
        {"AVerwijderen", "Geselecteerde groepen verwijderen", ABMLEFTARROW,
         &TGroepenVanLeerlingForm::AVerwijderenExecute},
        {"AAllesVerwijderen", "Alle groepen verwijderen", ABMDOUBLELEFTARROW,
         &TGroepenVanLeerlingForm::AAllesVerwijderenExecute},
    };
    auto* knoppenLayout = new QVBoxLayout;
    knoppenLayout->addStretch();
    for (const TKnop& knop : knoppen) {
        auto* action =
            Named<QAction>(S(knop.Name), QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(knop.Glyph))),
                           S(knop.Hint), this);
        // The member pointer is copied into the lambda, because knop refers to a table that is
        // gone once the constructor returns.
        connect(action, &QAction::triggered, this, Guarded([this, execute = knop.Execute] { (this->*execute)(); }));
        FActions << action;
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        knoppenLayout->addWidget(button);
    }
    knoppenLayout->addStretch();

    const auto box = [this](const char* title, TQumoDBgrid* inhoud) {
        auto* result = new QGroupBox(S(title), this);
        auto* layout = new QVBoxLayout(result);
        layout->addWidget(inhoud);
        return result;
    };
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(box("Beschikbare groepen", FGRBeschikbaar), 1);
    layout->addLayout(knoppenLayout);
    layout->addWidget(box("Groepen waar leerling lid van is", FGRGroepen), 1);
    resize(640, 360);
    // Gives the buttons their first state; calls made before all four actions existed returned
    // without doing anything.
    UpdateActions();
}

TGroepenVanLeerlingForm::~TGroepenVanLeerlingForm() = default;

void TGroepenVanLeerlingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The groups of the institution of the list.
    if (TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"))) {
        // Without a source that has IS_ID the available list is left as it was. If it has never
        // been opened, both add buttons stay disabled.
        FBeschikbaar->SetMasterdataSource(instelling, S("IS_ID"));
        if (!FBeschikbaar->Active())
            FBeschikbaar->Open();
    }
}

QAction* TGroepenVanLeerlingForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

// Returns row numbers counted from 0 in ascending order, whatever order the user clicked in.
// Callers add 1 for SetRecNo: rows 4, 0 and 2 come back as 0, 2, 4 and become records 1, 3 and 5.
QList<int> TGroepenVanLeerlingForm::GeselecteerdeRijen(TQumoDBgrid* grid) const
{
    QList<int> rows = Gekozenrijen::Rijen(grid);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TGroepenVanLeerlingForm::UpdateActions()
{
    // The handlers set in the constructor can fire before the buttons are made, and Action() would
    // then return nullptr. The 4 must match the size of the button table.
    if (FActions.size() < 4)
        return;
    const bool beschikbaar = FBeschikbaar->Active() && !FBeschikbaar->IsEmpty();
    const bool lid = FGroepen->Active() && !FGroepen->IsEmpty();
    // The buttons for selected rows need a selection as well as a filled list; those for all rows
    // need only a filled list.
    Action(S("AToevoegen"))->setEnabled(beschikbaar && !GeselecteerdeRijen(FGRBeschikbaar).isEmpty());
    Action(S("AAllesToevoegen"))->setEnabled(beschikbaar);
    Action(S("AVerwijderen"))->setEnabled(lid && !GeselecteerdeRijen(FGRGroepen).isEmpty());
    Action(S("AAllesVerwijderen"))->setEnabled(lid);
}

void TGroepenVanLeerlingForm::AToevoegenExecute()
{
    // The rows' ids first: adding a membership moves no available row.
    QList<int> groepen;
    // The selected rows are read once, before SetRecNo first moves the cursor, so the choice stays
    // fixed even if the grid's selection follows the cursor.
    for (int row : GeselecteerdeRijen(FGRBeschikbaar)) {
        FBeschikbaar->SetRecNo(row + 1);
        groepen << FBeschikbaar->FieldByName(S("LLG_ID"))->AsInteger();
    }
    // A group that can no longer be found or that FSelectie does not allow is skipped without a
    // message, and the others still go through.
    for (int groep : std::as_const(groepen))
        if (FBeschikbaar->Locate(S("LLG_ID"), groep) && FSelectie->GetAllowSelectCurrent())
            FSelectie->SelectCurrent();
    UpdateActions();
}

void TGroepenVanLeerlingForm::AAllesToevoegenExecute()
{
    // The walk moves the cursor over the whole list, so the controls are disconnected meanwhile
    // and the position is put back afterwards. The catch block does the same before passing the
    // exception on; otherwise the grid would stay frozen after a failure.
    FBeschikbaar->DisableControls();
    const int positie = FBeschikbaar->RecNo();
    try {
        for (FBeschikbaar->First(); !FBeschikbaar->Eof(); FBeschikbaar->Next())
            if (FSelectie->GetAllowSelectCurrent())
                FSelectie->SelectCurrent();
    } catch (...) {
        FBeschikbaar->SetRecNo(positie);
        FBeschikbaar->EnableControls();
        throw;
    }
    FBeschikbaar->SetRecNo(positie);
    FBeschikbaar->EnableControls();
    UpdateActions();
}

void TGroepenVanLeerlingForm::AVerwijderenExecute()
{
    // Ids are collected before anything is removed, since each removal shifts the rows below it.
    // With rows 1 and 3 chosen, removing row 1 turns the old row 3 into row 2, so row numbers
    // would then point at the wrong membership.
    QList<int> leden;
    for (int row : GeselecteerdeRijen(FGRGroepen)) {
        FGroepen->SetRecNo(row + 1);
        leden << FGroepen->FieldByName(S("LGL_ID"))->AsInteger();
    }
    for (int lid : std::as_const(leden))
        if (FGroepen->Locate(S("LGL_ID"), lid) && FSelectie->GetAllowUnSelectCurrent())
            FSelectie->UnSelectCurrent();
    UpdateActions();
}

void TGroepenVanLeerlingForm::AAllesVerwijderenExecute()
{
    // Deletes directly from the dataset instead of through FSelectie. It goes back to the first
    // record each time and tests for an empty list rather than Eof, because the list shrinks with
    // every deletion.
    while (FGroepen->Active() && !FGroepen->IsEmpty()) {
        FGroepen->First();
        FGroepen->Delete();
    }
    UpdateActions();
}
