// The extended pupil import screen, driven as a user would on the demo
// school: reading and linking (automatic, by configuration, by dragging,
// undone step by step), loading and ticking the rows, and the import through
// job 491 with its log, a failing row rolled back while the next goes in,
// and STOP. The import record's JSON text is checked against RFC 8259 by
// Qt's parser and its dates against ISO 8601 in UTC.

#include "Dlgimportleerlingenuitgebreidconfig.h"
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

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString cFixture = Q(QUMO_PUPILADMIN_TESTDATA "/leerlingimport_demo.csv");

class ImportUitgebreidFormTest : public TModuleTest
{
protected:
    ImportUitgebreidFormTest() : TModuleTest("ImportUitgebreidFormTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The official tables' rows the fixture's codes and classes point
        // to, as the department's data would give them.
        Exec(Q("UPDATE LEERLING SET LL_NATIONALITEIT_FK = 1"));
        Exec(Q("UPDATE LEERLINGADRES SET LA_GEMEENTE_FK = (SELECT MIN(GM_ID) FROM GEMEENTE WHERE GM_POSTNUMMER = "
               "LA_POSTNUMMER AND UPPER(GM_DEELGEMEENTE) = UPPER(LA_GEMEENTE))"));
        Exec(Q("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING) VALUES (1, '000101', 'Eerste leerjaar A'), "
               "(2, '000102', 'Eerste leerjaar B'), (3, '000201', 'Tweede leerjaar A')"));
        Exec(Q("INSERT INTO VAKKENPAKKET (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_ADMGROEP_FK) VALUES "
               "(1, 2, 1, '1A', 1), (2, 2, 1, '1B', 2), (3, 2, 2, '1A', 1), (4, 2, 2, '2A', 3)"));
        Exec(Q("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = CASE KG_ID WHEN 3 THEN 1 WHEN 4 THEN 2 WHEN 6 THEN 3 ELSE 4 "
               "END WHERE KG_ID IN (3, 4, 6, 7)"));
        Exec(Q("UPDATE LOOPBAAN SET LB_VAKKENPAKKET_FK = (SELECT KG_VAKKENPAKKET_FK FROM KLASGROEP WHERE KG_ID = "
               "LB_KLASGROEP_FK), LB_ADMGROEP_FK = (SELECT VK_ADMGROEP_FK FROM KLASGROEP JOIN VAKKENPAKKET ON VK_ID = "
               "KG_VAKKENPAKKET_FK WHERE KG_ID = LB_KLASGROEP_FK) WHERE LB_KLASGROEP_FK IN (3, 4, 6, 7)"));
        LoadModule("pupiladmin");
        FForm = dynamic_cast<TImportLeerlingenUitgebreidForm*>(
            Mgrdock::NewQumoForm(nullptr, Q("TImportLeerlingenUitgebreidForm")));
        ASSERT_NE(FForm, nullptr);
        if (FForm->LEInstelling()->GetLookupID() != 2)
            FForm->LEInstelling()->SetLookupID(2);
    }

    QAction* A(const char* name) { return FForm->Action(name); }

    void Trigger(const char* name)
    {
        ASSERT_TRUE(A(name)->isEnabled()) << name;
        A(name)->trigger();
    }

    void Read(const QString& path = cFixture)
    {
        FForm->WFEImportbestand()->setText(path);
        Trigger("ARead");
    }

    QString Linked(const char* csvName)
    {
        QTreeWidgetItem* item = FForm->CSVItem(Q(csvName));
        return item ? item->text(2) : Q("<geen item>");
    }

    bool Drop(QTreeWidget* source, QTreeWidgetItem* item, QTreeWidget* target, QTreeWidgetItem* on)
    {
        bool accepted = false;
        TQumoForm::RunUserAction([&] { accepted = FForm->DropItem(source, item, target, on); });
        FForm->UpdateActions();
        return accepted;
    }

    // Loads the rows and ticks those of the given row numbers (1-based).
    void LoadAndTick(const QList<int>& rows)
    {
        Read();
        Trigger("ANext");
        ASSERT_EQ(FForm->Page(), TImportLeerlingenUitgebreidForm::pgImporteren);
        for (int row : rows)
            FForm->WDBGCSVData()->Model().SetRowChecked(row - 1, true);
        FForm->UpdateActions();
    }

    QPointer<TImportLeerlingenUitgebreidForm> FForm;
};

} // namespace

TEST_F(ImportUitgebreidFormTest, RegisteredUnderHulpschermen)
{
    const TQumoFormDef* def = FormManager().FindFormDef(Q("TImportLeerlingenUitgebreidForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->TopMenu, Q("Leerlingen"));
    EXPECT_EQ(def->MenuPath, Q("Hulpschermen|Import leerlingen uit CSV (uitgebreid)"));
    EXPECT_EQ(FForm->Caption(), Q("LL Hulpschermen Import leerlingen uit CSV (uitgebreid)"));
    EXPECT_EQ(FForm->DefaultBrowserForm(), Q("TLLHulpBrowseISForm"));
    EXPECT_TRUE(FForm->WCBOverschrijven()->isChecked());
}

TEST_F(ImportUitgebreidFormTest, LinksAutomaticallyAndUndoesEachUserActionInOneStep)
{
    // Without a file there is nothing to read; a file that is not there is named.
    EXPECT_FALSE(A("ARead")->isEnabled());
    FForm->WFEImportbestand()->setText(Q("/bestaat/niet.csv"));
    Trigger("ARead");
    EXPECT_EQ(FDialogs.Last().Text, Q("Bestand '/bestaat/niet.csv' niet gevonden."));
    FDialogs.Clear();

    // The header's names are the target names: every column is linked at once.
    Read();
    EXPECT_EQ(FForm->WLVLinking()->topLevelItemCount(), 17);
    EXPECT_EQ(Linked("Officieel adres straat"), Q("Officieel adres straat"));
    EXPECT_EQ(FForm->UndoList(), QList<int>{17});
    EXPECT_EQ(FForm->QumoItem(Q("Naam")), nullptr);
    EXPECT_NE(FForm->QumoItem(TCSVImportQumoFields::GetDoNotImport()), nullptr);
    EXPECT_TRUE(A("ANext")->isEnabled());
    EXPECT_TRUE(A("ASaveConfiguration")->isEnabled());

    // One undo takes the whole automatic linking back.
    Trigger("AUndo");
    EXPECT_EQ(Linked("Naam"), Q("Nog te koppelen"));
    EXPECT_EQ(Linked("Vader voornaam"), Q("Nog te koppelen"));
    EXPECT_NE(FForm->QumoItem(Q("Naam")), nullptr);
    EXPECT_FALSE(A("AUndo")->isEnabled());
    EXPECT_FALSE(A("ANext")->isEnabled());
    EXPECT_FALSE(A("ASaveConfiguration")->isEnabled());

    // Every column set aside but the mandatory ones: still no "Volgende".
    Trigger("ADoNotImportRemainingItems");
    EXPECT_EQ(Linked("Naam"), TCSVImportQumoFields::GetDoNotImport());
    EXPECT_FALSE(A("ANext")->isEnabled());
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
    ASSERT_TRUE(Drop(csv, FForm->CSVItem(Q("Bankrekeningnummer leerling")), qumo, nullptr));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), Q("Nog te koppelen"));
    ASSERT_NE(FForm->QumoItem(Q("Bankrekeningnummer leerling")), nullptr);
    EXPECT_FALSE(A("ANext")->isEnabled());

    // A link moved onto the free column, and undone in one step.
    ASSERT_TRUE(Drop(csv, FForm->CSVItem(Q("Vader voornaam")), csv, FForm->CSVItem(Q("Bankrekeningnummer leerling"))));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), Q("Vader voornaam"));
    EXPECT_EQ(Linked("Vader voornaam"), Q("Nog te koppelen"));
    EXPECT_EQ(FForm->UndoList(), (QList<int>{17, 1, 2}));
    Trigger("AUndo");
    EXPECT_EQ(Linked("Vader voornaam"), Q("Vader voornaam"));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), Q("Nog te koppelen"));

    // What is not a move is refused: onto a linked column, from an unlinked one.
    EXPECT_FALSE(Drop(csv, FForm->CSVItem(Q("Naam")), csv, FForm->CSVItem(Q("Voornaam"))));
    EXPECT_FALSE(Drop(csv, FForm->CSVItem(Q("Bankrekeningnummer leerling")), qumo, nullptr));
    EXPECT_FALSE(Drop(qumo, FForm->QumoItem(Q("Bankrekeningnummer leerling")), csv, FForm->CSVItem(Q("Naam"))));

    // A target dropped on the free column links it and leaves the list.
    ASSERT_TRUE(Drop(qumo, FForm->QumoItem(Q("Bankrekeningnummer leerling")), csv,
                     FForm->CSVItem(Q("Bankrekeningnummer leerling"))));
    EXPECT_EQ(Linked("Bankrekeningnummer leerling"), Q("Bankrekeningnummer leerling"));
    EXPECT_EQ(FForm->QumoItem(Q("Bankrekeningnummer leerling")), nullptr);
    EXPECT_TRUE(A("ANext")->isEnabled());

    // A name the target table does not know.
    FForm->CSVItem(Q("Naam"))->setText(2, Q("Onbestaand"));
    EXPECT_FALSE(Drop(csv, FForm->CSVItem(Q("Naam")), qumo, nullptr));
    EXPECT_EQ(FDialogs.Last().Text, Q("Qumo field not found"));
    FDialogs.Clear();
}

TEST_F(ImportUitgebreidFormTest, SavesAConfigurationAndLinksThroughIt)
{
    Read();
    // Without a configuration chosen there is nothing to link with.
    EXPECT_FALSE(A("ALinkViaConfiguration")->isEnabled());
    FForm->LinkViaConfiguration();
    EXPECT_EQ(FDialogs.Last().Text, Q("Er is geen configuratie geselecteerd"));
    FDialogs.Clear();

    // "Vader voornaam" set aside, then the links saved through the dialog.
    ASSERT_TRUE(Drop(FForm->WLVLinking(), FForm->CSVItem(Q("Vader voornaam")), FForm->WLVQumoFieldnames(), nullptr));
    Trigger("ADoNotImportRemainingItems");
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TImportLeerlingenUitgebreidConfig*>(widget)) {
                dialog->EOmschrijving()->setText(Q("Aanmeldingen"));
                dialog->SaveConfiguration();
            }
    });
    Trigger("ASaveConfiguration");
    const qint64 csvID = Value(Q("SELECT CSV_ID FROM CSVIMPORTCONFIGURATIE WHERE CSV_OMSCHRIJVING = 'Aanmeldingen'"))
                             .toLongLong();
    ASSERT_GT(csvID, 0);
    EXPECT_EQ(Value(Q("SELECT COUNT(*) FROM CSVIMPORTCONFIGURATIEDETAIL WHERE CSD_CSVIMPORTCONFIGURATIE_FK = %1")
                        .arg(csvID))
                  .toInt(),
              16);
    EXPECT_TRUE(A("AManageConfiguration")->isEnabled());

    // Read again: linked by name; through the configuration the column it
    // lacks is not imported, and the whole step undoes at once.
    Read();
    FForm->WLCConfiguratie()->SetLookupID(csvID);
    Trigger("ALinkViaConfiguration");
    EXPECT_EQ(Linked("Vader voornaam"), TCSVImportQumoFields::GetDoNotImport());
    EXPECT_EQ(Linked("Naam"), Q("Naam"));
    EXPECT_EQ(FForm->UndoList(), (QList<int>{17, 34}));
    Trigger("AUndo");
    EXPECT_EQ(Linked("Vader voornaam"), Q("Vader voornaam"));
}

TEST_F(ImportUitgebreidFormTest, ImportsTheTickedRowsWithTheirLogAndRollsBackAFailingOne)
{
    LoadAndTick({});
    TQumoDBGridModel& grid = FForm->WDBGCSVData()->Model();
    TDataSet* rows = FForm->ImportData();
    ASSERT_EQ(rows->RecordCount(), 4);
    // The tick column in front, the picture, then the linked targets.
    TQumoDBgrid* view = FForm->WDBGCSVData();
    ASSERT_TRUE(grid.HasCheckColumn());
    EXPECT_FALSE(view->isColumnHidden(0));
    EXPECT_GT(view->columnWidth(0), 0);
    EXPECT_EQ(view->VisibleColumns().mid(0, 3), (QStringList{Q("StatusField"), Q("Voornaam"), Q("Naam")}));
    EXPECT_EQ(grid.data(grid.index(0, 1), Qt::DisplayRole).toString(), QString());
    // Jan Peeters has errors: his tick does not change, not even by "Alles selecteren".
    grid.SetRowChecked(3, true);
    EXPECT_FALSE(grid.RowChecked(3));
    EXPECT_FALSE(A("AImport")->isEnabled());
    FForm->CBSelectAll()->click();
    EXPECT_TRUE(grid.RowChecked(0));
    EXPECT_TRUE(grid.RowChecked(1));
    EXPECT_FALSE(grid.RowChecked(3));
    EXPECT_EQ(FForm->CSVData()->CheckedFieldsCount(), 3);
    grid.SetRowChecked(2, false); // the empty line
    ASSERT_TRUE(A("AImport")->isEnabled());

    // Ella's record went away meanwhile: her row fails, Mila's still goes in.
    rows->SetRecNo(1);
    rows->Edit();
    rows->FieldByName(Q("LeerlingExistsField"))->SetAsInteger(99999);
    rows->Post();
    const int before = Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt();
    Trigger("AImport");

    EXPECT_EQ(FForm->Page(), TImportLeerlingenUitgebreidForm::pgResultaten);
    EXPECT_EQ(Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt(), before + 1);
    const int mila = Value(Q("SELECT LL_ID FROM LEERLING WHERE LL_NAAM = 'Claeys' AND LL_VOORNAAM = 'Mila'")).toInt();
    ASSERT_GT(mila, 0);
    EXPECT_EQ(Value(Q("SELECT LL_GEBOORTEDATUM FROM LEERLING WHERE LL_ID = %1").arg(mila)).toDate(), QDate(2015, 5, 12));
    EXPECT_EQ(Value(Q("SELECT LA_STRAAT || ' ' || LA_STRAATNR FROM LEERLINGADRES WHERE LA_LEERLING_FK = %1").arg(mila))
                  .toString(),
              Q("Veldstraat 3"));
    EXPECT_EQ(Value(Q("SELECT IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_LEERLING_FK = %1").arg(mila)).toDate(),
              QDate(2025, 9, 1));
    EXPECT_EQ(Value(Q("SELECT COUNT(*) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE IU_LEERLING_FK = %1 "
                      "AND LB_KLASGROEP_FK = 4").arg(mila))
                  .toInt(),
              1);

    QStringList log = FForm->LogLines();
    for (QString& line : log)
        line = line.section(QLatin1Char('\t'), 2);
    const int rollback = int(log.indexOf(Q("Import Rollback")));
    ASSERT_GE(rollback, 2) << log.join(Q("\n")).toStdString();
    EXPECT_EQ(log.at(0), Q("Begin import"));
    EXPECT_EQ(log.at(rollback - 2), Q("--- CSV import leerling: Ella Vermeulen ---"));
    EXPECT_EQ(log.at(rollback - 1), Q("LEERLING met id 99999 bestaat niet"));
    EXPECT_EQ(log.at(rollback + 1), Q("--- CSV import leerling: Mila Claeys ---"));
    EXPECT_TRUE(FForm->LogLines().at(rollback + 1).contains(Q(" (insert)\t\t")));
    EXPECT_EQ(log.at(rollback + 2), Q("Officieel adres: Veldstraat 3"));
    EXPECT_EQ(log.at(rollback + 3), Q("Inschrijving: 01/09/2025"));
    EXPECT_EQ(log.at(rollback + 4), Q("Loopbaan: 01/09/2025 - 30/06/2026"));
    EXPECT_EQ(log.at(rollback + 5), Q("Einde import"));
    EXPECT_EQ(FForm->LogLines().mid(rollback + 6), (QStringList{QString(), QString(26, QLatin1Char('-')), QString()}));

    // Once imported, the rows do not go in again; the log can be kept.
    EXPECT_FALSE(A("AImport")->isEnabled());
    EXPECT_TRUE(A("ANewImport")->isEnabled());
    QTemporaryDir dir;
    const QString logFile = dir.filePath(Q("import"));
    const auto former = Qumodlg::SetSaveFileNameHandler([&](const QString& caption, const QString&, const QString& filter) {
        EXPECT_EQ(caption, Q("Bewaar logfile"));
        EXPECT_EQ(filter, Q("Text file (*.txt)"));
        return logFile;
    });
    Trigger("ASaveLog");
    Qumodlg::SetSaveFileNameHandler(former);
    QFile saved(logFile + Q(".txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(Q("Import Rollback")));
    // The job's rows are cleaned when the screen goes.
    const int jobID = FForm->JobID();
    ASSERT_GT(jobID, 0);
    delete FForm.data();
    EXPECT_EQ(Value(Q("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 491 AND J_JOBID = %1").arg(jobID)).toInt(), 0);
}

TEST_F(ImportUitgebreidFormTest, StopEndsTheRunAfterTheCurrentRow)
{
    LoadAndTick({1, 2});
    const int before = Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt();
    // STOP pressed while the first row is imported.
    bool stopped = false;
    QObject::connect(FForm->ProgressBar(), &QProgressBar::valueChanged, FForm, [&](int value) {
        if (value == 1 && !stopped) {
            stopped = true;
            EXPECT_EQ(FForm->BNewImport()->defaultAction(), A("AStopImport"));
            EXPECT_TRUE(A("AStopImport")->isEnabled());
            A("AStopImport")->trigger();
        }
    });
    Trigger("AImport");
    EXPECT_TRUE(stopped);
    // Ella was updated, Mila never came.
    EXPECT_EQ(Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt(), before);
    EXPECT_EQ(Value(Q("SELECT LL_BANKREKENING FROM LEERLING WHERE LL_ID = 13")).toString(), Q("BE71096123456769"));
    EXPECT_TRUE(FForm->LogLines().join(Q("\n")).contains(Q("Einde import")));
    EXPECT_FALSE(FForm->LogLines().join(Q("\n")).contains(Q("Mila")));
    EXPECT_FALSE(A("AImport")->isEnabled());
    EXPECT_EQ(FForm->BNewImport()->defaultAction(), A("ANewImport"));
    EXPECT_EQ(FForm->BNewImport()->actions().size(), 1);
}

TEST_F(ImportUitgebreidFormTest, TheImportRecordIsJsonWithItsDatesInUtc)
{
    LoadAndTick({2});
    TDataSet* rows = FForm->ImportData();
    rows->SetRecNo(2);
    FForm->CSVData()->MakeCommonImportObject();
    TJsonOptions options;
    options.UtcDates = true;
    const QString text = Jsonmapper::ObjectToJsonString(*FForm->CSVData()->CommonImportObject(), options);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(json.value(Q("Naam")).toString(), Q("Claeys"));
    EXPECT_EQ(json.value(Q("LLID")).toInt(), -1);
    // 20/06/2025 09:00 local time, written in UTC.
    const QString aanmelding = json.value(Q("Aanmeldingstijdstip")).toString();
    EXPECT_TRUE(aanmelding.endsWith(QLatin1Char('Z'))) << aanmelding.toStdString();
    EXPECT_EQ(QDateTime::fromString(aanmelding, Qt::ISODateWithMs),
              QDateTime(QDate(2025, 6, 20), QTime(9, 0)).toUTC());
    // The server reads it back into the same moment.
    TImportLLUitgebreidCommonClass back;
    Jsonmapper::JsonStringToObject(text, back);
    EXPECT_EQ(back.Aanmeldingstijdstip(), FForm->CSVData()->CommonImportObject()->Aanmeldingstijdstip());
}

TEST_F(ImportUitgebreidFormTest, AMissingDefaultCodeEndsTheRunBeforeAnyJob)
{
    Exec(Q("DELETE FROM PARMTAB WHERE P_TYPE = 'AANS' AND P_CODE = '8'"));
    LoadAndTick({2});
    const int before = Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt();
    Trigger("AImport");
    EXPECT_EQ(FDialogs.Last().Text, Q("Kan PARMTAB record type 'AANS', waarde '8' niet vinden."));
    FDialogs.Clear();
    EXPECT_EQ(Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt(), before);
    EXPECT_EQ(FForm->JobID(), -1);
    EXPECT_FALSE(FForm->LogLines().join(Q("\n")).contains(Q("Einde import")));
    // The screen is usable again and the rows are not imported twice.
    EXPECT_TRUE(A("ANewImport")->isEnabled());
    EXPECT_EQ(FForm->BNewImport()->defaultAction(), A("ANewImport"));
    EXPECT_FALSE(A("AImport")->isEnabled());
}

TEST_F(ImportUitgebreidFormTest, TheJobChecksTheScreensRights)
{
    // A record of a new pupil and one of an existing pupil (Ella, 13).
    TImportLLUitgebreidCommonClass nieuw;
    nieuw.SetVoornaam(Q("Lotte"));
    nieuw.SetNaam(Q("Wouters"));
    TImportLLUitgebreidCommonClass bestaand;
    bestaand.SetLLID(13);
    bestaand.SetVoornaam(Q("Ella"));
    bestaand.SetNaam(Q("Vermeulen-Peeters"));
    // Its national number is not imported: the pupil's stays.
    bestaand.SetdiRijksregisternummer(false);
    const auto run = [](const std::shared_ptr<TCustomQumoConnection>& connection,
                        const TImportLLUitgebreidCommonClass& record) {
        const int jobID = Serverjobs::GetJobID(*connection);
        Serverjobs::ExecuteJob(*connection, 491, jobID,
                               Serverjobs::CreateJobData({Jsonmapper::ObjectToJsonString(record)}));
    };
    FServer.CreateUser(Q("lezer"), {{Q("TImportLeerlingenUitgebreidForm"), 1}});
    FServer.CreateUser(Q("wijziger"), {{Q("TImportLeerlingenUitgebreidForm"), 1 | 4}});
    const auto lezer = FServer.Login(Q("lezer"));
    const auto wijziger = FServer.Login(Q("wijziger"));
    const int before = Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt();
    EXPECT_ANY_THROW(run(lezer, bestaand));
    EXPECT_ANY_THROW(run(wijziger, nieuw));
    EXPECT_EQ(Value(Q("SELECT COUNT(*) FROM LEERLING")).toInt(), before);
    EXPECT_NO_THROW(run(wijziger, bestaand));
    EXPECT_EQ(Value(Q("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 13")).toString(), Q("Vermeulen-Peeters"));
    EXPECT_EQ(Value(Q("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = 13")).toString(), Q("12051100479"));
}
