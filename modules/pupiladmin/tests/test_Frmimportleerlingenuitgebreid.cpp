// The extended pupil import screen, driven as a user would on the demo
// school: reading and linking (automatic, by configuration, by dragging,
// undone step by step), loading and ticking the rows, and the import through
// job 491 with its log, a failing row rolled back while the next goes in,
// and STOP. The import record's JSON text is checked against RFC 8259 by
// Qt's parser and its dates against ISO 8601 in UTC.

#include "Dlgimportleerlingenuitgebreidconfig.h"
#include "rtl/Literal.h"
#include "Frmimportleerlingenuitgebreid.h"
#include "ImportLeerlingenUitgebreid.h"

#include "Moduletest.h"
#include "classes/Jsonmapper.h"
#include "db/Db.h"
#include "db/Serverjobs.h"
#include "pupils/Importleerlingenuitgebreidcommon.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "Testpaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The file has 17 columns and four rows that the tests address by position: 1 is Ella Vermeulen,
// who exists as pupil 13; 2 is Mila Claeys, who is new; 3 is an empty line; 4 is Jan Peeters,
// whose row has errors. Reordering the file breaks the tests that tick or edit by row number.
const QString cFixture = Testpaths::Path(Testpaths::DataDir, "/leerlingimport_demo.csv");

// The helpers act through the screen's own actions and drop handler, so enabled states, undo steps
// and dialogs are tested along the way. The server, the recorded dialogs and the SQL helpers come
// from the base class.
class ImportUitgebreidFormTest : public TModuleTest
{
protected:
    ImportUitgebreidFormTest() : TModuleTest("ImportUitgebreidFormTest") {}

    // The order matters: the base class set-up comes first, then the jobs and the table rows, and
    // the form last, so that it opens on data that is already complete.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The official tables' rows the fixture's codes and classes point
        // to, as the department's data would give them.
        Exec(S("UPDATE LEERLING SET LL_NATIONALITEIT_FK = 1"));
        // MIN picks one municipality when several share the postcode and name; an address without
        // a match gets NULL. Upper case on both sides makes the comparison ignore case.
        Exec(S("UPDATE LEERLINGADRES SET LA_GEMEENTE_FK = (SELECT MIN(GM_ID) FROM GEMEENTE WHERE GM_POSTNUMMER = "
               "LA_POSTNUMMER AND UPPER(GM_DEELGEMEENTE) = UPPER(LA_GEMEENTE))"));
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING) VALUES (1, '000101', 'Eerste leerjaar A'), "
               "(2, '000102', 'Eerste leerjaar B'), (3, '000201', 'Tweede leerjaar A')"));
        // The code '1A' occurs in school year 1 and again in year 2, as ids 1 and 3, both pointing
        // to ADMGROEP 1. The code alone therefore does not identify a row; the year is needed too.
        Exec(S("INSERT INTO VAKKENPAKKET (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_ADMGROEP_FK) VALUES "
               "(1, 2, 1, '1A', 1), (2, 2, 1, '1B', 2), (3, 2, 2, '1A', 1), (4, 2, 2, '2A', 3)"));
        // Maps class groups 3, 4, 6 and 7 to the rows 1, 2, 3 and 4 inserted above. The WHERE is
        // essential: without it the ELSE would give 4 to every other class group.
        Exec(S("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = CASE KG_ID WHEN 3 THEN 1 WHEN 4 THEN 2 WHEN 6 THEN 3 ELSE 4 "
               "END WHERE KG_ID IN (3, 4, 6, 7)"));
        // Reads KG_VAKKENPAKKET_FK, so it must follow the update of KLASGROEP. A career line in
        // class group 4, for instance, gets VAKKENPAKKET 2 and through it ADMGROEP 2.
        Exec(S("UPDATE LOOPBAAN SET LB_VAKKENPAKKET_FK = (SELECT KG_VAKKENPAKKET_FK FROM KLASGROEP WHERE KG_ID = "
               "LB_KLASGROEP_FK), LB_ADMGROEP_FK = (SELECT VK_ADMGROEP_FK FROM KLASGROEP JOIN VAKKENPAKKET ON VK_ID = "
               "KG_VAKKENPAKKET_FK WHERE KG_ID = LB_KLASGROEP_FK) WHERE LB_KLASGROEP_FK IN (3, 4, 6, 7)"));
        LoadModule("pupiladmin");
        FForm = dynamic_cast<TImportLeerlingenUitgebreidForm*>(
            Mgrdock::NewQumoForm(nullptr, S("TImportLeerlingenUitgebreidForm")));
        ASSERT_NE(FForm, nullptr);
        if (FForm->LEInstelling()->GetLookupID() != 2)
            FForm->LEInstelling()->SetLookupID(2);
    }

    QAction* A(const char* name) { return FForm->Action(name); }

    // Triggering a disabled QAction does nothing and reports nothing, so the state is asserted
    // first; otherwise a test could go on as if the action had run.
    void Trigger(const char* name)
    {
        ASSERT_TRUE(A(name)->isEnabled()) << name;
        A(name)->trigger();
    }

    // Also used to start over within a test: reading again replaces the links and begins a new
    // undo list.
    void Read(const QString& path = cFixture)
    {
        FForm->WFEImportbestand()->setText(path);
        Trigger("ARead");
    }

    // Column 2 of the item holds the target name. For a column name that is not in the list the
    // result is a text that equals no target, so a misspelt name fails the comparison and does not
    // crash.
    QString Linked(const char* csvName)
    {
        QTreeWidgetItem* item = FForm->CSVItem(S(csvName));
        return item ? item->text(2) : S("<geen item>");
    }

    // Passing nullptr for "on" means a drop on the list itself and not on one of its items. The
    // result stays false when DropItem raises an error before it returns, so a refused and a
    // failed drop look alike here; the recorded dialogs tell them apart.
    bool Drop(QTreeWidget* source, QTreeWidgetItem* item, QTreeWidget* target, QTreeWidgetItem* on)
    {
        bool accepted = false;
        TQumoForm::RunUserAction([&] { accepted = FForm->DropItem(source, item, target, on); });
        // Brings the enabled states up to date at once, as the tests read them right after a drop.
        FForm->UpdateActions();
        return accepted;
    }

    // Loads the rows and ticks those of the given row numbers (1-based).
    void LoadAndTick(const QList<int>& rows)
    {
        // Relies on the fixture's automatic linking being complete: only then is ANext enabled and
        // can the import page be reached.
        Read();
        Trigger("ANext");
        ASSERT_EQ(FForm->Page(), TImportLeerlingenUitgebreidForm::pgImporteren);
        // The grid model counts rows from 0, the callers from 1. A row with errors ignores the
        // tick without any message.
        for (int row : rows)
            FForm->WDBGCSVData()->Model().SetRowChecked(row - 1, true);
        FForm->UpdateActions();
    }

    // A test may delete the form itself; the pointer is null from then on.
    QPointer<TImportLeerlingenUitgebreidForm> FForm;
};

} // namespace

TEST_F(ImportUitgebreidFormTest, RegisteredUnderHulpschermen)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TImportLeerlingenUitgebreidForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->TopMenu, S("Leerlingen"));
    EXPECT_EQ(def->MenuPath, S("Hulpschermen|Import leerlingen uit CSV (uitgebreid)"));
    EXPECT_EQ(FForm->Caption(), S("LL Hulpschermen Import leerlingen uit CSV (uitgebreid)"));
    EXPECT_EQ(FForm->DefaultBrowserForm(), S("TLLHulpBrowseISForm"));
    // Overwriting is on when the screen opens, so the import tests below run with it without
    // setting it.
    EXPECT_TRUE(FForm->WCBOverschrijven()->isChecked());
}

TEST_F(ImportUitgebreidFormTest, LinksAutomaticallyAndUndoesEachUserActionInOneStep)
{
    // Without a file there is nothing to read; a file that is not there is named.
    EXPECT_FALSE(A("ARead")->isEnabled());
    FForm->WFEImportbestand()->setText(S("/bestaat/niet.csv"));
    Trigger("ARead");
    EXPECT_EQ(FDialogs.Last().Text, S("Bestand '/bestaat/niet.csv' niet gevonden."));
    FDialogs.Clear();

    // The header's names are the target names: every column is linked at once.
    Read();
    EXPECT_EQ(FForm->WLVLinking()->topLevelItemCount(), 17);
    EXPECT_EQ(Linked("Officieel adres straat"), S("Officieel adres straat"));
    // The undo list holds one number for each user action: how many link changes one undo must
    // take back. Automatic linking changed 17 columns in a single action, hence one entry of 17.
    EXPECT_EQ(FForm->UndoList(), QList<int>{17});
    // A linked target leaves the target list, which keeps it from being linked twice. The "do not
    // import" entry stays, because several columns may be set aside.
    EXPECT_EQ(FForm->QumoItem(S("Naam")), nullptr);
    EXPECT_NE(FForm->QumoItem(TCSVImportQumoFields::GetDoNotImport()), nullptr);
    EXPECT_TRUE(A("ANext")->isEnabled());
    EXPECT_TRUE(A("ASaveConfiguration")->isEnabled());

    // One undo takes the whole automatic linking back.
    Trigger("AUndo");
    EXPECT_EQ(Linked("Naam"), S("Nog te koppelen"));
    EXPECT_EQ(Linked("Vader voornaam"), S("Nog te koppelen"));
    EXPECT_NE(FForm->QumoItem(S("Naam")), nullptr);
    EXPECT_FALSE(A("AUndo")->isEnabled());
    EXPECT_FALSE(A("ANext")->isEnabled());
    EXPECT_FALSE(A("ASaveConfiguration")->isEnabled());

    // Every column set aside but the mandatory ones: still no "Volgende".
    Trigger("ADoNotImportRemainingItems");
    // Naam itself now carries the "do not import" target. No column is left open, yet ANext stays
    // disabled, as setting a column aside is not the same as linking it.
    EXPECT_EQ(Linked("Naam"), TCSVImportQumoFields::GetDoNotImport());
    EXPECT_FALSE(A("ANext")->isEnabled());
    // Puts all columns back to open, which is what lets the automatic linking fill them again.
    Trigger("AUndo");
    Trigger("AAutomaticLinking");
    EXPECT_TRUE(A("ANext")->isEnabled());
}

TEST_F(ImportUitgebreidFormTest, DragAndDropMovesLinksAndUndoPutsThemBack)
{
    Read();
    QTreeWidget* csv = FForm->WLVLinking();
    QTreeWidget* qumo = FForm->WLVQumoFieldnames();

    // A linked column dropped on the target list: the link goes, the target returns.
    ASSERT_TRUE(Drop(csv, FForm->CSVItem(S("Bankrekeningnummer leerling")), qumo, nullptr));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), S("Nog te koppelen"));
    ASSERT_NE(FForm->QumoItem(S("Bankrekeningnummer leerling")), nullptr);
    // One open column is enough to hold ANext back, even though the other sixteen are linked.
    EXPECT_FALSE(A("ANext")->isEnabled());

    // A link moved onto the free column, and undone in one step.
    ASSERT_TRUE(Drop(csv, FForm->CSVItem(S("Vader voornaam")), csv, FForm->CSVItem(S("Bankrekeningnummer leerling"))));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), S("Vader voornaam"));
    EXPECT_EQ(Linked("Vader voornaam"), S("Nog te koppelen"));
    // Three actions so far: 17 automatic links, 1 link removed, and a move that counts 2, one for
    // the column that lost its link and one for the column that gained it. The undo below takes
    // back only the last entry, so the bank account column stays open.
    EXPECT_EQ(FForm->UndoList(), (QList<int>{17, 1, 2}));
    Trigger("AUndo");
    EXPECT_EQ(Linked("Vader voornaam"), S("Vader voornaam"));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), S("Nog te koppelen"));

    // What is not a move is refused: onto a linked column, from an unlinked one.
    EXPECT_FALSE(Drop(csv, FForm->CSVItem(S("Naam")), csv, FForm->CSVItem(S("Voornaam"))));
    EXPECT_FALSE(Drop(csv, FForm->CSVItem(S("Bankrekeningnummer leerling")), qumo, nullptr));
    EXPECT_FALSE(Drop(qumo, FForm->QumoItem(S("Bankrekeningnummer leerling")), csv, FForm->CSVItem(S("Naam"))));

    // A target dropped on the free column links it and leaves the list.
    ASSERT_TRUE(Drop(qumo, FForm->QumoItem(S("Bankrekeningnummer leerling")), csv,
                     FForm->CSVItem(S("Bankrekeningnummer leerling"))));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), S("Bankrekeningnummer leerling"));
    EXPECT_EQ(FForm->QumoItem(S("Bankrekeningnummer leerling")), nullptr);
    EXPECT_TRUE(A("ANext")->isEnabled());

    // A name the target table does not know.
    FForm->CSVItem(S("Naam"))->setText(2, S("Onbestaand"));
    EXPECT_FALSE(Drop(csv, FForm->CSVItem(S("Naam")), qumo, nullptr));
    EXPECT_EQ(FDialogs.Last().Text, S("Qumo field not found"));
    FDialogs.Clear();
}

TEST_F(ImportUitgebreidFormTest, SavesAConfigurationAndLinksThroughIt)
{
    Read();
    // Without a configuration chosen there is nothing to link with.
    EXPECT_FALSE(A("ALinkViaConfiguration")->isEnabled());
    // Called directly because the action is disabled and triggering it would do nothing. This
    // reaches the method's own check for a missing configuration.
    FForm->LinkViaConfiguration();
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen configuratie geselecteerd"));
    FDialogs.Clear();

    // "Vader voornaam" set aside, then the links saved through the dialog.
    ASSERT_TRUE(Drop(FForm->WLVLinking(), FForm->CSVItem(S("Vader voornaam")), FForm->WLVQumoFieldnames(), nullptr));
    // Vader voornaam is the only open column at this point, so it alone is set aside; the other
    // sixteen keep their links.
    Trigger("ADoNotImportRemainingItems");
    // Must be queued before the action is triggered. The configuration dialog blocks the test
    // until it closes, so the timer fires inside the dialog's own event loop, finds it among the
    // top-level windows, fills in the name and saves.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TImportLeerlingenUitgebreidConfig*>(widget)) {
                dialog->EOmschrijving()->setText(S("Aanmeldingen"));
                dialog->SaveConfiguration();
            }
    });
    Trigger("ASaveConfiguration");
    const qint64 csvID = Value(S("SELECT CSV_ID FROM CSVIMPORTCONFIGURATIE WHERE CSV_OMSCHRIJVING = 'Aanmeldingen'"))
                             .toLongLong();
    ASSERT_GT(csvID, 0);
    // 17 columns minus the one set aside: a column that is not imported gets no detail row.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CSVIMPORTCONFIGURATIEDETAIL WHERE CSD_CSVIMPORTCONFIGURATIE_FK = %1")
                        .arg(csvID))
                  .toInt(),
              16);
    EXPECT_TRUE(A("AManageConfiguration")->isEnabled());

    // Read again: linked by name; through the configuration the column it
    // lacks is not imported, and the whole step undoes at once.
    Read();
    // Chosen after reading, when all 17 columns are linked by name again, so the configuration has
    // existing links to replace.
    FForm->WLCConfiguratie()->SetLookupID(csvID);
    Trigger("ALinkViaConfiguration");
    EXPECT_EQ(Linked("Vader voornaam"), TCSVImportQumoFields::GetDoNotImport());
    EXPECT_EQ(Linked("Naam"), S("Naam"));
    // Linking through the configuration first takes away the 17 automatic links and then sets 17
    // new targets, "do not import" among them. That makes 34 changes in one entry, and one undo
    // restores the links by name.
    EXPECT_EQ(FForm->UndoList(), (QList<int>{17, 34}));
    Trigger("AUndo");
    EXPECT_EQ(Linked("Vader voornaam"), S("Vader voornaam"));
}

TEST_F(ImportUitgebreidFormTest, ImportsTheTickedRowsWithTheirLogAndRollsBackAFailingOne)
{
    // An empty list ticks nothing; the call only brings the screen to the import page.
    LoadAndTick({});
    TQumoDBGridModel& grid = FForm->WDBGCSVData()->Model();
    TDataSet* rows = FForm->ImportData();
    ASSERT_EQ(rows->RecordCount(), 4);
    // The tick column in front, the picture, then the linked targets.
    TQumoDBgrid* view = FForm->WDBGCSVData();
    ASSERT_TRUE(grid.HasCheckColumn());
    EXPECT_FALSE(view->isColumnHidden(0));
    EXPECT_GT(view->columnWidth(0), 0);
    EXPECT_EQ(view->VisibleColumns().mid(0, 3), (QStringList{S("StatusField"), S("Voornaam"), S("Naam")}));
    // Grid column 0 holds the tick, so index 1 is StatusField. It shows a picture and must give no
    // text, or the two would be drawn together.
    EXPECT_EQ(grid.data(grid.index(0, 1), Qt::DisplayRole).toString(), QString());
    // Jan Peeters has errors: his tick does not change, not even by "Alles selecteren".
    grid.SetRowChecked(3, true);
    EXPECT_FALSE(grid.RowChecked(3));
    EXPECT_FALSE(A("AImport")->isEnabled());
    FForm->CBSelectAll()->click();
    EXPECT_TRUE(grid.RowChecked(0));
    EXPECT_TRUE(grid.RowChecked(1));
    EXPECT_FALSE(grid.RowChecked(3));
    // Rows 0, 1 and 2 are ticked. "Alles selecteren" takes the empty line along but passes over
    // the row with errors.
    EXPECT_EQ(FForm->CSVData()->CheckedFieldsCount(), 3);
    grid.SetRowChecked(2, false); // the empty line
    ASSERT_TRUE(A("AImport")->isEnabled());

    // Ella's record went away meanwhile: her row fails, Mila's still goes in.
    rows->SetRecNo(1);
    rows->Edit();
    // LeerlingExistsField carries the id of the pupil to update. No pupil has id 99999, so the job
    // fails on this row after the screen has already accepted it.
    rows->FieldByName(S("LeerlingExistsField"))->SetAsInteger(99999);
    rows->Post();
    const int before = Value(S("SELECT COUNT(*) FROM LEERLING")).toInt();
    Trigger("AImport");

    EXPECT_EQ(FForm->Page(), TImportLeerlingenUitgebreidForm::pgResultaten);
    // Exactly one more: Mila was added, and Ella's failed row neither added a pupil nor stopped
    // the run.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING")).toInt(), before + 1);
    const int mila = Value(S("SELECT LL_ID FROM LEERLING WHERE LL_NAAM = 'Claeys' AND LL_VOORNAAM = 'Mila'")).toInt();
    ASSERT_GT(mila, 0);
    EXPECT_EQ(Value(S("SELECT LL_GEBOORTEDATUM FROM LEERLING WHERE LL_ID = %1").arg(mila)).toDate(), QDate(2015, 5, 12));
    EXPECT_EQ(Value(S("SELECT LA_STRAAT || ' ' || LA_STRAATNR FROM LEERLINGADRES WHERE LA_LEERLING_FK = %1").arg(mila))
                  .toString(),
              S("Veldstraat 3"));
    EXPECT_EQ(Value(S("SELECT IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_LEERLING_FK = %1").arg(mila)).toDate(),
              QDate(2025, 9, 1));
    // Class group 4 is one of those given a VAKKENPAKKET in the set-up. The join through INUIT
    // shows that the career line hangs under the new enrolment.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE IU_LEERLING_FK = %1 "
                      "AND LB_KLASGROEP_FK = 4").arg(mila))
                  .toInt(),
              1);

    QStringList log = FForm->LogLines();
    // Drops the first two tab-separated fields, leaving the message. Only this copy is shortened;
    // LogLines() still gives the full lines.
    for (QString& line : log)
        line = line.section(QLatin1Char('\t'), 2);
    // indexOf gives -1 when the text is absent. The lower bound of 2 catches that and also
    // protects the two lookups before this position.
    const int rollback = int(log.indexOf(S("Import Rollback")));
    ASSERT_GE(rollback, 2) << log.join(S("\n")).toStdString();
    EXPECT_EQ(log.at(0), S("Begin import"));
    // A failing row leaves three lines in a fixed order: its heading, the error and the rollback.
    // The next row's heading follows directly.
    EXPECT_EQ(log.at(rollback - 2), S("--- CSV import leerling: Ella Vermeulen ---"));
    EXPECT_EQ(log.at(rollback - 1), S("LEERLING met id 99999 bestaat niet"));
    EXPECT_EQ(log.at(rollback + 1), S("--- CSV import leerling: Mila Claeys ---"));
    // Looks at the unshortened line, where the kind of change stands in the first field. The two
    // tabs enclose an empty second field, which is why the message begins at the third.
    EXPECT_TRUE(FForm->LogLines().at(rollback + 1).contains(S(" (insert)\t\t")));
    EXPECT_EQ(log.at(rollback + 2), S("Officieel adres: Veldstraat 3"));
    EXPECT_EQ(log.at(rollback + 3), S("Inschrijving: 01/09/2025"));
    EXPECT_EQ(log.at(rollback + 4), S("Loopbaan: 01/09/2025 - 30/06/2026"));
    EXPECT_EQ(log.at(rollback + 5), S("Einde import"));
    // After the closing line the log ends with an empty line, 26 dashes and another empty line,
    // which set one run apart from the next.
    EXPECT_EQ(FForm->LogLines().mid(rollback + 6), (QStringList{QString(), QString(26, QLatin1Char('-')), QString()}));

    // Once imported, the rows do not go in again; the log can be kept.
    EXPECT_FALSE(A("AImport")->isEnabled());
    EXPECT_TRUE(A("ANewImport")->isEnabled());
    QTemporaryDir dir;
    const QString logFile = dir.filePath(S("import"));
    // Replaces the file dialog, which would otherwise wait for a user. The handler refers to the
    // local logFile, so the former one must be put back before this test ends.
    const auto former = Qumodlg::SetSaveFileNameHandler([&](const QString& caption, const QString&, const QString& filter) {
        EXPECT_EQ(caption, S("Bewaar logfile"));
        EXPECT_EQ(filter, S("Text file (*.txt)"));
        return logFile;
    });
    Trigger("ASaveLog");
    Qumodlg::SetSaveFileNameHandler(former);
    // The handler returned a name without an extension; the screen added ".txt" to it.
    QFile saved(logFile + S(".txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(S("Import Rollback")));
    // The job's rows are cleaned when the screen goes.
    const int jobID = FForm->JobID();
    ASSERT_GT(jobID, 0);
    delete FForm.data();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 491 AND J_JOBID = %1").arg(jobID)).toInt(), 0);
}

TEST_F(ImportUitgebreidFormTest, StopEndsTheRunAfterTheCurrentRow)
{
    LoadAndTick({1, 2});
    const int before = Value(S("SELECT COUNT(*) FROM LEERLING")).toInt();
    // STOP pressed while the first row is imported.
    bool stopped = false;
    // The slot runs directly inside the import loop, so STOP is pressed while Trigger("AImport")
    // has not yet returned. The flag makes sure it is pressed once, even if the bar reports 1
    // again.
    QObject::connect(FForm->ProgressBar(), &QProgressBar::valueChanged, FForm, [&](int value) {
        if (value == 1 && !stopped) {
            stopped = true;
            EXPECT_EQ(FForm->BNewImport()->defaultAction(), A("AStopImport"));
            EXPECT_TRUE(A("AStopImport")->isEnabled());
            A("AStopImport")->trigger();
        }
    });
    Trigger("AImport");
    // Guards the checks below: if the bar never reached 1, nothing was stopped and they would
    // prove nothing.
    EXPECT_TRUE(stopped);
    // Ella was updated, Mila never came.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING")).toInt(), before);
    EXPECT_EQ(Value(S("SELECT LL_BANKREKENING FROM LEERLING WHERE LL_ID = 13")).toString(), S("BE71096123456769"));
    EXPECT_TRUE(FForm->LogLines().join(S("\n")).contains(S("Einde import")));
    EXPECT_FALSE(FForm->LogLines().join(S("\n")).contains(S("Mila")));
    EXPECT_FALSE(A("AImport")->isEnabled());
    EXPECT_EQ(FForm->BNewImport()->defaultAction(), A("ANewImport"));
    // STOP has left the button again: during the run it was the default action, now only
    // ANewImport is attached.
    EXPECT_EQ(FForm->BNewImport()->actions().size(), 1);
}

TEST_F(ImportUitgebreidFormTest, TheImportRecordIsJsonWithItsDatesInUtc)
{
    LoadAndTick({2});
    TDataSet* rows = FForm->ImportData();
    // The import object is built from the current record, not from the ticked rows, so the cursor
    // must stand on Mila.
    rows->SetRecNo(2);
    FForm->CSVData()->MakeCommonImportObject();
    TJsonOptions options;
    options.UtcDates = true;
    const QString text = Jsonmapper::ObjectToJsonString(*FForm->CSVData()->CommonImportObject(), options);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(json.value(S("Naam")).toString(), S("Claeys"));
    // -1 marks a pupil who does not exist yet; an existing one would carry his own id here.
    EXPECT_EQ(json.value(S("LLID")).toInt(), -1);
    // 20/06/2025 09:00 local time, written in UTC.
    const QString aanmelding = json.value(S("Aanmeldingstijdstip")).toString();
    EXPECT_TRUE(aanmelding.endsWith(QLatin1Char('Z'))) << aanmelding.toStdString();
    // Compares moments and not texts, so the check holds in whatever time zone the test runs.
    EXPECT_EQ(QDateTime::fromString(aanmelding, Qt::ISODateWithMs),
              QDateTime(QDate(2025, 6, 20), QTime(9, 0)).toUTC());
    // The server reads it back into the same moment.
    TImportLLUitgebreidCommonClass back;
    // Read back without options: the Z in the text itself tells that the time is UTC, so both
    // objects must agree on the moment.
    Jsonmapper::JsonStringToObject(text, back);
    EXPECT_EQ(back.Aanmeldingstijdstip(), FForm->CSVData()->CommonImportObject()->Aanmeldingstijdstip());
}

TEST_F(ImportUitgebreidFormTest, AMissingDefaultCodeEndsTheRunBeforeAnyJob)
{
    // Only this default code is removed. The row itself has no errors and can still be ticked, so
    // the failure comes at the import and not while loading.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '8'"));
    LoadAndTick({2});
    const int before = Value(S("SELECT COUNT(*) FROM LEERLING")).toInt();
    Trigger("AImport");
    EXPECT_EQ(FDialogs.Last().Text, S("Kan PARMTAB record type 'AANS', waarde '8' niet vinden."));
    FDialogs.Clear();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING")).toInt(), before);
    // Still -1: the codes are looked up before a job number is taken, so there are no job rows to
    // clean up.
    EXPECT_EQ(FForm->JobID(), -1);
    EXPECT_FALSE(FForm->LogLines().join(S("\n")).contains(S("Einde import")));
    // The screen is usable again and the rows are not imported twice.
    EXPECT_TRUE(A("ANewImport")->isEnabled());
    EXPECT_EQ(FForm->BNewImport()->defaultAction(), A("ANewImport"));
    EXPECT_FALSE(A("AImport")->isEnabled());
}

TEST_F(ImportUitgebreidFormTest, TheJobChecksTheScreensRights)
{
    // A record of a new pupil and one of an existing pupil (Ella, 13).
    TImportLLUitgebreidCommonClass nieuw;
    nieuw.SetVoornaam(S("Lotte"));
    nieuw.SetNaam(S("Wouters"));
    TImportLLUitgebreidCommonClass bestaand;
    bestaand.SetLLID(13);
    bestaand.SetVoornaam(S("Ella"));
    bestaand.SetNaam(S("Vermeulen-Peeters"));
    // Its national number is not imported: the pupil's stays.
    bestaand.SetdiRijksregisternummer(false);
    // Sends one record to job 491 as the given user, past the screen. Each call takes its own job
    // number, and an error in the job comes back to the caller as an exception.
    const auto run = [](const std::shared_ptr<TCustomQumoConnection>& connection,
                        const TImportLLUitgebreidCommonClass& record) {
        const int jobID = Serverjobs::GetJobID(*connection);
        Serverjobs::ExecuteJob(*connection, 491, jobID,
                               Serverjobs::CreateJobData({Jsonmapper::ObjectToJsonString(record)}));
    };
    FServer.CreateUser(S("lezer"), {{S("TImportLeerlingenUitgebreidForm"), 1}});
    // With 1 alone a user may not change a pupil. Adding 4 allows changing an existing one, but
    // creating one is still refused.
    FServer.CreateUser(S("wijziger"), {{S("TImportLeerlingenUitgebreidForm"), 1 | 4}});
    const auto lezer = FServer.Login(S("lezer"));
    const auto wijziger = FServer.Login(S("wijziger"));
    const int before = Value(S("SELECT COUNT(*) FROM LEERLING")).toInt();
    EXPECT_ANY_THROW(run(lezer, bestaand));
    EXPECT_ANY_THROW(run(wijziger, nieuw));
    // Checked before the permitted run, so that it covers the two refused ones alone.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLING")).toInt(), before);
    EXPECT_NO_THROW(run(wijziger, bestaand));
    EXPECT_EQ(Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 13")).toString(), S("Vermeulen-Peeters"));
    // The record carries no national number. Had its flag stayed on, the empty value could have
    // replaced the stored one.
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = 13")).toString(), S("12051100479"));
}

namespace {

// One record for job 491 that imports only the values it names.
struct TJobCase
{
    // Shown through SCOPED_TRACE when a check fails, which tells which case of the table it was.
    const char* Name;
    // Also fills the place left open in the Check query.
    int LLID;
    // property=value pairs, imported; a value "@sql" is the id the query gives.
    QStringList Values;
    // Properties given a value but not imported.
    QStringList NotImported;
    // A query whose text tells what the school holds afterwards.
    const char* Check;
    // Compared with the whole text of the query, so Check joins several columns with '|' to test
    // them in one go.
    const char* Expected;
    // The job's log row: table kind|insert (1) or edit (2)|message.
    const char* Log;
};

} // namespace

TEST_F(ImportUitgebreidFormTest, TheJobWritesAddressesFlagsAndHistoryAsTheCompanionsAllow)
{
    // The leading @ makes the case loop run the rest as a query and use its result, so no
    // generated id is written into the table.
    const auto gm = S("@SELECT MIN(GM_ID) FROM GEMEENTE WHERE GM_POSTNUMMER = '9000'");
    const QString iuElla = Value(S("SELECT MIN(IU_ID) FROM INUIT WHERE IU_LEERLING_FK = 13")).toString();
    const QString lbElla = Value(S("SELECT MIN(LB_ID) FROM LOOPBAAN WHERE LB_INUIT_FK = %1").arg(iuElla)).toString();
    const QString vanElla =
        Value(S("SELECT LB_VAN FROM LOOPBAAN WHERE LB_ID = %1").arg(lbElla)).toDate().toString(S("dd/MM/yyyy"));
    // The address a pupil's column points to: type, street and number, name, phone, mobile, e-mail, mailing.
    const auto adres = [](const char* column) {
        // In SQL, joining a NULL makes the whole text NULL, so the columns that may be empty are
        // wrapped in COALESCE. The first place takes the column name here; %2 stays open for the
        // pupil's id.
        return S("SELECT P_CODE || '|' || LA_STRAAT || ' ' || COALESCE(LA_STRAATNR, '') || '|' || COALESCE(LA_NAAM, '') "
                 "|| '|' || COALESCE(LA_TELEFOON, '') || '|' || COALESCE(LA_GSM, '') || '|' || COALESCE(LA_EMAIL, '') "
                 "|| '|' || LA_MAILING FROM LEERLING JOIN LEERLINGADRES ON LA_ID = %1 "
                 "JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP WHERE LL_ID = %2")
            .arg(S(column));
    };
    // The table below stores bare pointers into these byte arrays. They must be named variables
    // that live to the end of the test; a temporary would leave the pointer dangling.
    const QByteArray vaderAdres = adres("LL_VADERADRES_FK").toUtf8();
    const QByteArray moederAdres = adres("LL_MOEDERADRES_FK").toUtf8();
    const QByteArray voogdAdres = adres("LL_VOOGDADRES_FK").toUtf8();
    const QByteArray lastendragerAdres = adres("LL_LASTENDRAGERADRES_FK").toUtf8();
    const QByteArray officieelAdres =
        S("SELECT COALESCE(LA_NAAM, '') || '|' || COALESCE(LA_GSM, '') || '|' || COALESCE(LA_EMAIL, '') || '|' || "
          "LA_MAILING || '|' || (SELECT P_CODE FROM PARMTAB WHERE P_ID = LA_AANSPREKING_FKP) FROM LEERLINGADRES "
          "JOIN PARMTAB T ON T.P_ID = LA_TYPEADRES_FKP WHERE LA_LEERLING_FK = %2 AND T.P_CODE = 'O'")
            .toUtf8();
    // The mask 3072 is 1024 + 2048. The case sets Thuisloos to J and TrekkendeBevolking to N, so
    // just 2048 remains, both in the career line and in its history. "AND %2 > 0" changes nothing
    // in the result; it gives the pupil's id a place to go.
    const QByteArray historiek = S("SELECT LB_ANDERSTALIGENIEUWKOMER || '|' || (LB_FLAGS & 3072) || '|' || "
                                   "(SELECT P_CODE FROM PARMTAB WHERE P_ID = HI_RONDTREKKENDBEROEP_FKP) || '|' || "
                                   "(HI_FLAGS & 3072) || '|' || SUBSTR(HI_GELDIGVAN, 1, 10) FROM LOOPBAAN "
                                   "JOIN LOOPBAANHISTORIEK ON HI_LOOPBAAN_FK = LB_ID WHERE LB_ID = %1 AND %2 > 0")
                                     .arg(lbElla)
                                     .toUtf8();
    const QByteArray logInschrijving = S("5|2|Inschrijving: %1")
                                           .arg(Value(S("SELECT IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_ID = %1")
                                                          .arg(iuElla))
                                                    .toDate()
                                                    .toString(S("dd/MM/yyyy")))
                                           .toUtf8();
    const QByteArray historiekNa =
        "+|2048|K|2048|"
        + Value(S("SELECT LB_VAN FROM LOOPBAAN WHERE LB_ID = %1").arg(lbElla)).toDate().toString(Qt::ISODate).toUtf8();
    const QByteArray logHistoriek = S("7|1|Loopbaanhistoriek: vanaf %1").arg(vanElla).toUtf8();
    // The three bits add up to 4 + 32768 + 131072 = 163844, the value expected when all three
    // enrolment marks are J.
    const QByteArray inschrijving =
        S("SELECT IU_FLAGS & (4 | 32768 | 131072) FROM INUIT WHERE IU_ID = %1 AND %2 > 0").arg(iuElla).toUtf8();
    const QByteArray iu = S("IUID=%1").arg(iuElla).toUtf8();
    const QByteArray lb = S("LBID=%1").arg(lbElla).toUtf8();

    // In the case with six J values, four land in LL_FLAGS: 2 + 1048576 + 67108864 + 268435456 =
    // 336592898. The mask's other two bits, 2097152 and 33554432, stay clear, for the value N and
    // the value not imported. The remaining two J values give 32 + 8 = 40 in LL_FLAGS2. The later
    // case with "N" starts from there: 1048576 and 32 are cleared and the empty value keeps 2,
    // which leaves "2|8".
    const TJobCase cases[] = {
        {"the father's own address, pointed to from the pupil", 13,
         {S("VaderAdresLeerling=N"), S("VaderNaam=Vermeulen"), S("VaderVoornaam=Tom"), S("VaderAdresStraat=Molenstraat"),
          S("VaderAdresNummer=8"), S("AdresVaderFK=") + gm, S("VaderAdresGSM=0470123456"),
          S("VaderAdresEmail=tom@example.be"), S("VaderMailingAdresFacturatie=+"),
          S("AdresVaderAansprekingFKP=@SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '8'")},
         {}, vaderAdres.constData(), "AP|Molenstraat 8|Vermeulen Tom||0470123456|tom@example.be|+",
         "2|1|Vader adres: Molenstraat 8"},
        {"a value not imported leaves the father's address alone", 13,
         {S("VaderAdresLeerling=N"), S("VaderAdresStraat=Molenstraat"), S("VaderAdresNummer=10"),
          S("VaderAdresTelefoon=092223344")},
         {S("VaderAdresGSM=0499999999"), S("VaderAdresEmail=ander@example.be")}, vaderAdres.constData(),
         "AP|Molenstraat 10|Vermeulen Tom|092223344|0470123456|tom@example.be|+", "2|2|Vader adres: Molenstraat 10"},
        {"a mother who lives with the pupil points to his official address", 13, {S("MoederAdresLeerling=j")}, {},
         moederAdres.constData(), "O|Dorpsstraat 13|||||+", "3|2|Moeder adres: adres van de leerling"},
        {"the guardian's own address", 13,
         {S("VoogdAdresLeerling=N"), S("VoogdAdresStraat=Kerkplein"), S("VoogdAdresNummer=1"), S("AdresVoogdFK=") + gm,
          S("VoogdAdresTelefoon=091234567")},
         {}, voogdAdres.constData(), "AV|Kerkplein 1||091234567|||-", "4|1|Voogd adres: Kerkplein 1"},
        {"the payer's address of the type other is updated in place", 5,
         {S("LastendragerAdresStraat=Kouter"), S("LastendragerAdresNummer=9"), S("LastendragerAdresNaam=Peeters An"),
          S("LastendragerAdresEmail=an@example.be"), S("LastendragerMailingAdresFacturatie=J")},
         {}, lastendragerAdres.constData(), "ALA|Kouter 9|Peeters An|||an@example.be|+",
         "1|2|Adres lastendrager: Kouter 9"},
        {"the official address's name, mobile number, e-mail, mailing mark and salutation", 13,
         {S("OfficieelAdresNaam=Familie Vermeulen"), S("OfficieelAdresGSM=0471234567"),
          S("OfficieelAdresEmail=thuis@example.be"), S("OfficieelMailingAdresFacturatie=-"),
          S("AansprekingFKP=@SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '3'")},
         {S("OfficieelAdresTelefoon=090000000")}, officieelAdres.constData(),
         "Familie Vermeulen|0471234567|thuis@example.be|-|3", "1|2|Officieel adres: Dorpsstraat 13"},
        {"the pupil's J/N values set their bits", 13,
         {S("LeerlingVrijVlag1=J"), S("VaderWenstSMS=J"), S("MoederWenstEmails=j"), S("WenstElektronischFactuur=J"),
          S("VoogdWensSMS=J"), S("LastendragerCoouderschap=J"), S("VaderWenstEmails=N")},
         {S("MoederWenstSMS=J")},
         "SELECT (LL_FLAGS & (2 | 1048576 | 2097152 | 33554432 | 67108864 | 268435456)) || '|' || (LL_FLAGS2 & 40) "
         "FROM LEERLING WHERE LL_ID = %2",
         "336592898|40", "0|2|Ella Vermeulen"},
        {"an unknown birth date comes as \"+\" and stays \"+\"", 13, {S("GeboortedatumOnbekend=+")}, {},
         "SELECT LL_GEBOORTEDATUMONGEKEND FROM LEERLING WHERE LL_ID = %2", "+", "0|2|Ella Vermeulen"},
        {"\"N\" clears a bit, an empty value leaves it", 13,
         {S("VaderWenstSMS=N"), S("LeerlingVrijVlag1="), S("LastendragerCoouderschap=n")}, {},
         "SELECT (LL_FLAGS & (2 | 1048576)) || '|' || (LL_FLAGS2 & 40) FROM LEERLING WHERE LL_ID = %2", "2|8",
         "0|2|Ella Vermeulen"},
        {"the enrolment's J/N values", 13,
         {QString::fromUtf8(iu), S("ToestemmingPublicatieBeeld=J"), S("Indicatorleerling=J"),
          S("InschrijvingVrijVlag2=J")},
         {}, inschrijving.constData(), "163844",
         logInschrijving.constData()},
        {"the career line's marks and its history from its first day", 13,
         {QString::fromUtf8(iu), QString::fromUtf8(lb), S("AnderstaligeNieuwkomer=J"), S("Thuisloos=J"),
          S("TrekkendeBevolking=N"),
          S("RondtrekkendBeroepFKP=@SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ROBE' AND P_CODE = 'K'")},
         {}, historiek.constData(), historiekNa.constData(), logHistoriek.constData()},
    };
    // The cases share one database and build on each other: the second expects the father's name
    // and mobile number written by the first. Reordering or removing one changes what later ones
    // find.
    for (const TJobCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TImportLLUitgebreidCommonClass record;
        // Switches off every "di" flag, so that only the properties a case names are imported and
        // the rest of the pupil stays as it was.
        for (const TPropInfo* prop : record.ClassInfo().Properties())
            if (prop->Name.startsWith(S("di")))
                Typinfo::SetPropValue(record, prop->Name, false);
        record.SetLLID(c.LLID);
        const auto set = [&](const QString& pair, bool imported) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            // Takes everything after the first '=', further ones included. A value such as
            // "@SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'AANS'" therefore arrives whole.
            QString value = pair.section(QLatin1Char('='), 1);
            if (value.startsWith(QLatin1Char('@')))
                value = Value(value.mid(1)).toString();
            // The value is passed as text for every property, ids such as IUID too; the conversion
            // to the property's type is left to SetPropValue.
            Typinfo::SetPropValue(record, name, value);
            // Not every property needs a flag of its own, so the flag is looked up first and
            // skipped when there is none.
            if (Typinfo::FindPropInfo(record, S("di") + name))
                Typinfo::SetPropValue(record, S("di") + name, imported);
        };
        for (const QString& pair : c.Values)
            set(pair, true);
        // These get a value with the flag off, which shows that the job goes by the flag and not
        // by whether a value is present.
        for (const QString& pair : c.NotImported)
            set(pair, false);
        const int jobID = Serverjobs::GetJobID(*FServer.Connection());
        // Fatal on purpose: after a failed job the cases that build on this one would fail too and
        // hide the cause.
        ASSERT_NO_THROW(Serverjobs::ExecuteJob(*FServer.Connection(), 491, jobID,
                                               Serverjobs::CreateJobData({Jsonmapper::ObjectToJsonString(record)})));
        // arg fills the lowest-numbered place still open. The queries prepared above have used up
        // %1, so the pupil's id goes into %2.
        EXPECT_EQ(Value(S(c.Check).arg(c.LLID)).toString(), S(c.Expected));
        QStringList log;
        // A fresh job number for each case keeps the log lines of earlier cases out of this
        // result.
        QSqlQuery rows = FServer.Session()->Exec(S("SELECT J_INTEGER2 || '|' || J_INTEGER1 || '|' || J_EXTRALONGTEXT1 FROM JOBDATA "
                                         "WHERE J_JOBTYPE = 491 AND J_JOBID = %1 ORDER BY J_ID")
                                           .arg(jobID));
        while (rows.next())
            log << rows.value(0).toString();
        // Only looks for the expected line, as a job may log others next to it.
        EXPECT_TRUE(log.contains(S(c.Log))) << log.join(S("\n")).toStdString();
    }
}

TEST_F(ImportUitgebreidFormTest, AnAddressTypeTheSchoolLacksLeavesTheRecordUnwritten)
{
    // The type of a mother's own address. It is needed only because the record below says that she
    // does not live with the pupil.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'AM'"));
    TImportLLUitgebreidCommonClass record;
    for (const TPropInfo* prop : record.ClassInfo().Properties())
        if (prop->Name.startsWith(S("di")))
            Typinfo::SetPropValue(record, prop->Name, false);
    record.SetLLID(13);
    // A valid change in the same record. Without it the test could not show that the failure over
    // the address also holds back the pupil's own data.
    record.SetNaam(S("Vermeulen-Maes"));
    record.SetdiNaam(true);
    record.SetMoederAdresLeerling(S("N"));
    record.SetdiMoederAdresLeerling(true);
    record.SetMoederAdresStraat(S("Stationsstraat"));
    record.SetdiMoederAdresStraat(true);
    const int jobID = Serverjobs::GetJobID(*FServer.Connection());
    // Caught by hand because the message has to be checked as well. It is searched for and not
    // compared whole, so text added around it on the way from the job does no harm.
    try {
        Serverjobs::ExecuteJob(*FServer.Connection(), 491, jobID,
                               Serverjobs::CreateJobData({Jsonmapper::ObjectToJsonString(record)}));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(S("Kan PARMTAB record type 'TPAD', waarde 'AM' niet vinden."))) << e.Message().toStdString();
    }
    // The name is the old one, no address was added and the job left no log rows: the record was
    // written entirely or not at all.
    EXPECT_EQ(Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 13")).toString(), S("Vermeulen"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_STRAAT = 'Stationsstraat'")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 491 AND J_JOBID = %1").arg(jobID)).toInt(), 0);
}
