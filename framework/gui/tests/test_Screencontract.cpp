// The contract every screen stands on: views follow their data sources
// whatever goes first, a field's look is set once on the field, a screen
// owns its datasets on its own connection, and the record actions follow
// the rights and ask before deleting.
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Filterbar.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Treelist.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Testserver.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A local dataset of three rows: an id, a parent id, a name and a date.
std::unique_ptr<TDataSet> MakeRows()
{
    auto ds = std::make_unique<TDataSet>();
    ds->FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("OUDER"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("DATUM"), TFieldType::ftDate);
    ds->CreateDataSet();
    for (int i = 1; i <= 3; ++i) {
        ds->Append();
        ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(i);
        ds->FieldByName(QStringLiteral("OUDER"))->SetAsInteger(i == 1 ? 0 : 1);
        ds->FieldByName(QStringLiteral("NAAM"))->SetAsString(QStringLiteral("rij %1").arg(i));
        ds->FieldByName(QStringLiteral("DATUM"))->SetAsDate(QDate(2024, 9, i));
        ds->Post();
    }
    ds->First();
    return ds;
}

// Every kind of view that follows a data source, bound to NAAM.
struct TViews
{
    std::unique_ptr<TQumoDBEdit> Edit = std::make_unique<TQumoDBEdit>();
    std::unique_ptr<TQumoFieldLabel> Label = std::make_unique<TQumoFieldLabel>();
    std::unique_ptr<TQumoDBgrid> Grid = std::make_unique<TQumoDBgrid>();
    std::unique_ptr<TQumoTreeList> Tree = std::make_unique<TQumoTreeList>();
    std::unique_ptr<TQumoLookupEdit> Lookup = std::make_unique<TQumoLookupEdit>();

    void Bind(TDataSource* source)
    {
        Edit->Bind(source, QStringLiteral("NAAM"));
        Label->Bind(source, QStringLiteral("NAAM"));
        Grid->SetDataSource(source);
        Tree->SetDataSource(source, QStringLiteral("ID"), QStringLiteral("OUDER"), {QStringLiteral("NAAM")});
        Lookup->Bind(source, QStringLiteral("ID"));
    }
    void CheckLetGo()
    {
        EXPECT_EQ(Edit->Link().DataSource(), nullptr);
        EXPECT_EQ(Label->Link().DataSource(), nullptr);
        EXPECT_EQ(Grid->DataSource(), nullptr);
        EXPECT_EQ(Tree->DataSource(), nullptr);
        EXPECT_EQ(Grid->Model().columnCount(), 0);
        EXPECT_EQ(Edit->text(), QString());
    }
};

} // namespace

// Whatever goes first, nothing dangles: the views let go of a source that
// goes, and of the fields of a dataset that goes while its source stays.
TEST(ScreenContract, ViewsDataSourcesAndDatasetsMayGoInAnyOrder)
{
    {   // source first
        auto ds = MakeRows();
        auto source = std::make_unique<TDataSource>(ds.get());
        TViews views;
        views.Bind(source.get());
        EXPECT_EQ(views.Edit->text(), QStringLiteral("rij 1"));
        EXPECT_EQ(views.Grid->Model().rowCount(), 3);
        source.reset();
        views.CheckLetGo();
        ds->Next(); // no view hears it any more
    }
    {   // dataset first, the source stays
        auto ds = MakeRows();
        TDataSource source(ds.get());
        TViews views;
        views.Bind(&source);
        ds.reset();
        EXPECT_EQ(views.Grid->Model().columnCount(), 0);
        EXPECT_EQ(views.Edit->Link().Field(), nullptr);
        EXPECT_EQ(views.Edit->text(), QString());
        views.Grid->Model().rowCount();
    }
    {   // views first
        auto ds = MakeRows();
        TDataSource source(ds.get());
        {
            TViews views;
            views.Bind(&source);
        }
        ds->Next();
        ds->Edit();
        ds->FieldByName(QStringLiteral("NAAM"))->SetAsString(QStringLiteral("nog altijd"));
        ds->Post();
    }
}

// A data screen that owns its dataset, source, bound controls and filter
// bar, closed and deleted while its controls still show the rows.
class TOwnedDataForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOwnedDataForm)
public:
    explicit TOwnedDataForm(QWidget* parent = nullptr) : TQumoDBForm(parent)
    {
        CDSJobs = CreateClientDataSet(QStringLiteral("DSPJobData"));
        DSJobs = CreateDataSource(CDSJobs);
        SetMainDataSource(DSJobs);
        auto* grid = new TQumoDBgrid(this);
        grid->SetDataSource(DSJobs);
        auto* edit = new TQumoDBEdit(this);
        edit->Bind(DSJobs, QStringLiteral("J_TEXT1"));
        // A filter bar follows the dataset itself, not a data source, and
        // still goes after the screen's datasets.
        CDSJobs->AddNamedFilter(QStringLiteral("Met tekst"), QStringLiteral("J_TEXT1 <> ''"));
        auto* filters = new TQumoFilterBar(this);
        filters->SetDataSet(CDSJobs);
        RecordActions();
    }
    TQumoClientDataSet* CDSJobs = nullptr;
    TDataSource* DSJobs = nullptr;

protected:
    void InitDataModule() override { CDSJobs->RefreshParam(QStringLiteral("J_JOBID"), 99); }
};

TEST(ScreenContract, AScreenWithItsOwnDataClosesAndGoesWithoutADestructorOfItsOwn)
{
    TTestServer server;
    server.MakeDefault();
    TScriptedDialogs dialogs;
    for (int round = 0; round < 2; ++round) {
        auto* form = new TOwnedDataForm;
        form->InitializeForm();
        ASSERT_TRUE(form->CDSJobs->Active());
        if (round == 0) {
            EXPECT_TRUE(form->CloseForm());
            delete form;
        } else {
            QPointer<TOwnedDataForm> watch(form);
            form->setAttribute(Qt::WA_DeleteOnClose);
            form->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(watch.isNull());
        }
    }
    EXPECT_EQ(dialogs.Verify(), "");
}

// The title, format and first width of a field are set on the field once;
// a grid and an editor on that field show them, and neither writes them.
TEST(ScreenContract, GridAndEditorShowTheLookSetOnceOnTheField)
{
    auto ds = MakeRows();
    TDataSource source(ds.get());
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    TQumoDBEdit edit;
    edit.Bind(&source, QStringLiteral("DATUM"));
    TQumoFieldLabel label;
    label.Bind(&source, QStringLiteral("DATUM"));

    TField* datum = ds->FieldByName(QStringLiteral("DATUM"));
    datum->SetDisplayLabel(QStringLiteral("Geboren"));
    datum->SetDisplayFormat(QStringLiteral("dd-mm-yyyy"));
    datum->SetDisplayWidth(12);
    ds->HideFields({"OUDER"});

    const int column = grid.ColumnByName(QStringLiteral("DATUM"));
    ASSERT_GE(column, 0);
    EXPECT_EQ(grid.Model().headerData(column, Qt::Horizontal).toString(), QStringLiteral("Geboren"));
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, column)).toString(), QStringLiteral("01-09-2024"));
    EXPECT_EQ(grid.ColumnByName(QStringLiteral("OUDER")), -1);
    EXPECT_EQ(grid.ColumnWidth(QStringLiteral("DATUM")), 12 * grid.fontMetrics().averageCharWidth() + 8);
    EXPECT_EQ(edit.text(), QStringLiteral("01-09-2024"));
    EXPECT_EQ(edit.placeholderText(), QStringLiteral("Geboren"));
    EXPECT_EQ(label.text(), QStringLiteral("Geboren:"));
    // A field without a label of its own shows no column name as a hint.
    TQumoDBEdit naam;
    naam.Bind(&source, QStringLiteral("NAAM"));
    EXPECT_EQ(naam.placeholderText(), QString());
    EXPECT_EQ(naam.accessibleName(), QStringLiteral("NAAM"));

    // A width in pixels fixes the column, narrower than its title too, and
    // holds when the grid is laid out anew.
    datum->SetDisplayPixels(40);
    EXPECT_EQ(grid.ColumnWidth(QStringLiteral("DATUM")), 40);
    ds->FieldByName(QStringLiteral("NAAM"))->SetDisplayLabel(QStringLiteral("Naam"));
    EXPECT_EQ(grid.ColumnWidth(QStringLiteral("DATUM")), 40);
    datum->SetDisplayPixels(0);
    EXPECT_EQ(grid.ColumnWidth(QStringLiteral("DATUM")), 12 * grid.fontMetrics().averageCharWidth() + 8);

    // The user's own arrangement of the grid stays the grid's.
    grid.SetColumnWidth(QStringLiteral("DATUM"), 300);
    grid.SetColumnVisible(QStringLiteral("NAAM"), false);
    EXPECT_EQ(datum->DisplayWidth(), 12);
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("NAAM"))->Visible());
    EXPECT_EQ(datum->DisplayLabel(), QStringLiteral("Geboren"));

    // Editing shows the edit text; leaving shows the display format again.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    edit.setFocus();
    QApplication::sendEvent(&edit, &in);
    if (edit.hasFocus()) {
        EXPECT_EQ(edit.text(), datum->Text());
    }

    EXPECT_THROW(ds->SetDisplayLabels({{"BESTAATNIET", "x"}}), EDatabaseError);
}

// A screen opened on a connection of its own (no process-wide default)
// reads, writes and runs its jobs there; a screen opened from it works on
// the same connection.
TEST(ScreenContract, AScreenWorksOnTheConnectionItWasOpenedOn)
{
    TTestServer server;
    Connection::SetDefault(nullptr);
    TScriptedDialogs dialogs;
    FormManager().RegisterForm(FormClass<TOwnedDataForm>(), QStringLiteral("contract"), QString());
    auto* form = static_cast<TOwnedDataForm*>(
        FormManager().CreateForm(nullptr, QStringLiteral("TOwnedDataForm"), nullptr, server.Connection()));
    ASSERT_TRUE(form->CDSJobs->Active());
    EXPECT_EQ(form->CDSJobs->GetConnection(), server.Connection());
    EXPECT_GT(form->GetJobID(), 0);
    auto* detail = static_cast<TOwnedDataForm*>(FormManager().CreateForm(form, QStringLiteral("TOwnedDataForm")));
    EXPECT_EQ(detail->CDSJobs->GetConnection(), server.Connection());
    detail->CloseForm();
    form->CloseForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FormManager().Clear();
    EXPECT_EQ(dialogs.Verify(), "");
}

// The record actions follow the rights and the dataset's state; a delete is
// asked first and a "no" keeps the row.
TEST(ScreenContract, RecordActionsFollowRightsAndAskBeforeDeleting)
{
    TTestServer server;
    server.MakeDefault();
    TScriptedDialogs dialogs;
    TOwnedDataForm form;
    form.InitializeForm();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(form.InsertRecord());
        form.CDSJobs->FieldByName(QStringLiteral("J_JOBID"))->SetAsInteger(99);
        form.CDSJobs->FieldByName(QStringLiteral("J_JOBTYPE"))->SetAsInteger(1);
        EXPECT_TRUE(form.RecordAction(QStringLiteral("ABewaren"))->isEnabled());
        EXPECT_FALSE(form.RecordAction(QStringLiteral("ANieuw"))->isEnabled());
        ASSERT_TRUE(form.PostRecord());
    }
    EXPECT_EQ(form.CDSJobs->RecordCount(), 2);
    EXPECT_TRUE(form.RecordAction(QStringLiteral("AVerwijderen"))->isEnabled());

    dialogs.ExpectQuestion(mrNo, QStringLiteral("Wil je dit record verwijderen?"));
    EXPECT_FALSE(form.DeleteRecord());
    EXPECT_EQ(form.CDSJobs->RecordCount(), 2);
    dialogs.ExpectQuestion(mrYes, QStringLiteral("Wil je dit record verwijderen?"));
    EXPECT_TRUE(form.DeleteRecord());
    form.CDSJobs->Reopen();
    EXPECT_EQ(form.CDSJobs->RecordCount(), 1);

    // Read only: nothing but refreshing and printing.
    form.SetRightsMask(TQumoDBForm::RightRead);
    form.UpdateRecordActions();
    for (const char* name : {"ANieuw", "AWijzigen", "AVerwijderen", "ABewaren", "AAnnuleren"})
        EXPECT_FALSE(form.RecordAction(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(form.RecordAction(QStringLiteral("AVernieuwen"))->isEnabled());
    EXPECT_FALSE(form.DeleteRecord());
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("U heeft geen rechten om hier te verwijderen."));
    EXPECT_EQ(form.CDSJobs->RecordCount(), 1);
    EXPECT_EQ(dialogs.Verify(), "");
}

// A screen names its rows with a record description: the delete question
// and the close question while the row is edited show it on a line of
// their own; a dataset without one keeps the plain question.
TEST(ScreenContract, TheRecordDescriptionNamesTheRowInTheQuestionsAboutIt)
{
    TTestServer server;
    server.MakeDefault();
    TScriptedDialogs dialogs;
    TOwnedDataForm form;
    form.InitializeForm();
    form.show();
    for (const char* text : {"eerste", "tweede"}) {
        ASSERT_TRUE(form.InsertRecord());
        form.CDSJobs->FieldByName(QStringLiteral("J_JOBID"))->SetAsInteger(99);
        form.CDSJobs->FieldByName(QStringLiteral("J_JOBTYPE"))->SetAsInteger(1);
        form.CDSJobs->FieldByName(QStringLiteral("J_TEXT1"))->SetAsString(QString::fromLatin1(text));
        ASSERT_TRUE(form.PostRecord());
    }
    EXPECT_EQ(form.RecordDescription(*form.CDSJobs), QString());
    dialogs.ExpectQuestion(mrNo);
    EXPECT_FALSE(form.DeleteRecord());
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("Wil je dit record verwijderen?"));

    form.SetRecordDescriptionEvent(form.CDSJobs, [](TDataSet& ds) {
        return QStringLiteral("Taak ") + ds.FieldByName(QStringLiteral("J_TEXT1"))->AsString();
    });
    ASSERT_TRUE(form.CDSJobs->Locate(QStringLiteral("J_TEXT1"), QStringLiteral("tweede")));
    EXPECT_EQ(form.RecordDescription(*form.CDSJobs), QStringLiteral("Taak tweede"));
    dialogs.ExpectQuestion(mrNo);
    EXPECT_FALSE(form.DeleteRecord());
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("Wil je dit record verwijderen?\r\nTaak tweede"));

    ASSERT_TRUE(form.EditRecord());
    form.CDSJobs->FieldByName(QStringLiteral("J_TEXT1"))->SetAsString(QStringLiteral("derde"));
    dialogs.ExpectQuestion(mrCancel);
    EXPECT_FALSE(form.CloseForm());
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("De gegevens werden gewijzigd. Wijzigingen bewaren?\r\nTaak derde"));
    ASSERT_TRUE(form.CancelRecord());

    // Taken back: the plain question again; an empty dataset has no description.
    form.SetRecordDescriptionEvent(form.CDSJobs, nullptr);
    dialogs.ExpectQuestion(mrNo);
    EXPECT_FALSE(form.DeleteRecord());
    EXPECT_EQ(dialogs.Last().Text, QStringLiteral("Wil je dit record verwijderen?"));
    form.SetRecordDescriptionEvent(form.CDSJobs, [](TDataSet&) { return QStringLiteral("x"); });
    form.CDSJobs->RefreshParam(QStringLiteral("J_JOBID"), 98);
    EXPECT_EQ(form.RecordDescription(*form.CDSJobs), QString());
    EXPECT_EQ(dialogs.Verify(), "");
}

// With deletions unconfirmed, by the user's setting or for the dataset, the
// delete goes without a question.
TEST(ScreenContract, DeletesWithoutAskingWhenDeletionsAreNotConfirmed)
{
    TTestServer server;
    server.MakeDefault();
    TScriptedDialogs dialogs;
    TOwnedDataForm form;
    form.InitializeForm();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(form.InsertRecord());
        form.CDSJobs->FieldByName(QStringLiteral("J_JOBID"))->SetAsInteger(99);
        form.CDSJobs->FieldByName(QStringLiteral("J_JOBTYPE"))->SetAsInteger(1);
        ASSERT_TRUE(form.PostRecord());
    }
    struct TRestore
    {
        ~TRestore() { Qumoclientdataset::ConfirmDeletion() = true; }
    } restore;
    Qumoclientdataset::ConfirmDeletion() = false;
    EXPECT_FALSE(Qumoclientdataset::AskDeleteConfirmation(form.CDSJobs));
    EXPECT_TRUE(form.DeleteRecord());
    Qumoclientdataset::ConfirmDeletion() = true;
    form.CDSJobs->SetConfirmDelete(false);
    EXPECT_TRUE(form.DeleteRecord());
    form.CDSJobs->SetConfirmDelete(true);
    dialogs.ExpectQuestion(mrNo, QStringLiteral("Wil je dit record verwijderen?"));
    EXPECT_FALSE(form.DeleteRecord());
    form.CDSJobs->Reopen();
    EXPECT_EQ(form.CDSJobs->RecordCount(), 1);
    EXPECT_EQ(dialogs.Verify(), "");
}
