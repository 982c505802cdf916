// The pupil import in the central-registration layout, driven as a user
// would on the demo school: the header check, the job that finds or creates
// the pupils, the renaming of the processed file and the printed listing.
// The fixture files quote as RFC 4180 describes (a quoted cell holds the
// separator, "" stands for one quote).

#include "Frmimportleerlingen.h"
#include "rtl/Literal.h"

#include "Pdftext.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "db/Csvdataset.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A full file has 17 columns. Six of them, Status, INDStatus, Naam_ouder, Voornaam_ouder, Gsm and
// Email, may be absent: the header check below accepts a file with the other eleven.
const char* const cHeader = "Naam_kind;Voornaam_kind;Status;Geboorteplaats;RijksregisterNummer;GebDat;Geslacht;"
                            "INDStatus;Straat;Nummer;Bus;Postcode;Gemeente;Naam_ouder;Voornaam_ouder;Gsm;Email";

// Each test gets its own server, folders and form. Members are destroyed in reverse order, so the
// server goes before the two temporary directories are deleted from disk.
class ImportLeerlingenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        // Set before the module is loaded and the form made, so that code reading the variable
        // finds the temporary folder and not one left from the environment.
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FServer.MakeDefault();
        FormManager().SetPluginFolder(Testpaths::Path(Testpaths::PluginDir));
        TQumoModule& module = FormManager().LoadModule(QStringLiteral("pupiladmin"));
        ASSERT_TRUE(module.IsLoaded()) << module.ErrorText().toStdString();
        Regbasescreens::RegisterBaseScreens(FormManager());
        // The cast gives null for a form of another class. The ASSERT after it then ends the
        // set-up, and gtest skips the test body after a fatal failure in SetUp.
        FForm = dynamic_cast<TImportLeerlingenForm*>(
            Mgrdock::NewQumoForm(nullptr, QStringLiteral("TImportLeerlingenForm")));
        ASSERT_NE(FForm, nullptr);
        if (FForm->LEInstelling()->GetLookupID() != 2)
            FForm->LEInstelling()->SetLookupID(2);
    }

    void TearDown() override
    {
        // Runs while FServer still exists, as the members are destroyed only after TearDown has
        // returned.
        FormManager().Clear();
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Lines are joined with CRLF and the last one is closed with it too, so an empty list gives
    // the header line alone. The open is checked with EXPECT because a gtest ASSERT cannot be used
    // in a function that returns a value.
    QString Write(const QString& name, const QString& header, const QStringList& lines, bool byteOrderMark = false)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        if (byteOrderMark)
            file.write("\xEF\xBB\xBF");
        file.write((QStringList{header} + lines).join(S("\r\n")).toUtf8() + "\r\n");
        return path;
    }

    // Presses the same button that later empties the screen, so a second call needs a click on
    // "Leegmaken" first. A failed ASSERT leaves only this helper; the calling test goes on.
    void Read(const QString& path)
    {
        FForm->EBestand()->setText(path);
        ASSERT_TRUE(FForm->BRead()->isEnabled());
        FForm->BRead()->click();
    }

    // Gives -1 when the query yields no row. COUNT(*) cannot return that, so a query without a
    // result is not mistaken for a count of zero.
    int Count(const char* sql)
    {
        QSqlQuery q = FServer.Session()->Exec(S(sql));
        return q.next() ? q.value(0).toInt() : -1;
    }

    QTemporaryDir FConfig;
    QTemporaryDir FDir;
    TTestServer FServer;
    // Does not own the form; it turns null by itself once the form is destroyed.
    QPointer<TImportLeerlingenForm> FForm;
};

} // namespace

TEST_F(ImportLeerlingenTest, RegisteredUnderHulpschermen)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TImportLeerlingenForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->TopMenu, S("Leerlingen"));
    EXPECT_EQ(def->MenuPath, S("Hulpschermen|Import leerlingen uit CSV"));
    EXPECT_EQ(FForm->Caption(), S("LL Hulpschermen Import leerlingen uit CSV"));
    EXPECT_EQ(FForm->DefaultBrowserForm(), S("TLLHulpBrowseISForm"));
}

TEST_F(ImportLeerlingenTest, ChecksTheHeaderCaseInsensitivelyAndAsksOnlyTheRequiredColumns)
{
    TScriptedDialogs dialogs;
    // Without a file "Inlezen" cannot be pressed.
    EXPECT_FALSE(FForm->BRead()->isEnabled());

    // Upper and lower case differ from the expected names in both directions, and the national
    // number cell is empty: neither keeps the row from being read.
    const QString lower = Write(S("lower.csv"),
                                S("naam_kind;VOORNAAM_KIND;geboorteplaats;rijksregisternummer;gebdat;geslacht;straat;"
                                  "nummer;bus;postcode;gemeente"),
                                {S("Peeters;Lotte;Gent;;01/02/2020;V;Kerkstraat;1;;9000;Gent")});
    Read(lower);
    EXPECT_EQ(dialogs.Texts(), QStringList());
    EXPECT_EQ(FForm->ImportDataCSV()->RecordCount(), 1);
    EXPECT_EQ(FForm->BRead()->text(), S("Leegmaken"));
    EXPECT_TRUE(FForm->BImporteren()->isEnabled());

    // After "Leegmaken" a header without "Bus" is refused.
    FForm->BRead()->click();
    // The caption tells which of its two actions the button performs next, so it must be back to
    // reading before the second file is tried.
    EXPECT_EQ(FForm->BRead()->text(), S("Inle&zen"));
    // "Bus" is left out of the header and of the row alike, ten cells each, so the refusal comes
    // from the missing name and not from a row of uneven length.
    const QString zonderBus = Write(S("zonderbus.csv"),
                                    S("Naam_kind;Voornaam_kind;Geboorteplaats;RijksregisterNummer;GebDat;Geslacht;"
                                      "Straat;Nummer;Postcode;Gemeente"),
                                    {S("Peeters;Lotte;Gent;;01/02/2020;V;Kerkstraat;1;9000;Gent")});
    Read(zonderBus);
    EXPECT_EQ(dialogs.Texts(), QStringList{S("Veldnamen in importbestand zijn niet volledig of niet correct.")});
    EXPECT_FALSE(FForm->ImportDataCSV()->Active());
    // Importing what was not read names the first missing column.
    FForm->BImporteren()->click();
    EXPECT_EQ(dialogs.Texts().last(), S("Veld Naam_kind niet gevonden"));
    // The refused import left no rows of job type 482 behind.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 482"), 0);

    // Outside quotes both the semicolon and the space separate: the space in "b c" is kept, the
    // one after the closing quote starts the cell d, and the two adjacent semicolons give an empty
    // cell.
    EXPECT_EQ(TImportLeerlingenForm::SplitHeader(S("a;\"b c\" d;;e")), (QStringList{S("a"), S("b c"), S("d"), S(""), S("e")}));
}

TEST_F(ImportLeerlingenTest, ImportsTheRowsRenamesTheFileAndPrintsTheResult)
{
    TScriptedDialogs dialogs;
    // Counted before the import, so the later check does not depend on how many pupils the demo
    // school holds.
    const int leerlingen = Count("SELECT COUNT(*) FROM LEERLING");
    // An older processed file of that name is replaced.
    QFile older(FDir.filePath(S("Verwerktinschrijvingen.csv")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("oud");
    older.close();
    // The first street holds the separator inside its quotes; split there, each later cell would
    // shift one column and the bus and postcode checks would fail.
    const QString path = Write(
        S("inschrijvingen.csv"), S(cHeader),
        {S("Peeters;Lotte;Nieuw;Gent;20020112345;01/02/2020;V;;\"Kerkstraat; achteraan\";1;B;9000;Gent;Peeters;Jan;"
           "0475123456;jan@x.be"),
         // Ella Vermeulen is known by her national number.
         S("Vermeulen;Ella;Nieuw;Gent;12051100479;11/05/2012;V;;Dorpsstraat;13;A;9000;Gent;;;;")},
        // Saved as UTF-8 with its mark, which the header check passes over.
        true);
    Read(path);
    ASSERT_EQ(FForm->ImportDataCSV()->RecordCount(), 2);
    FForm->BImporteren()->click();
    EXPECT_EQ(dialogs.Texts(), QStringList()) << dialogs.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(FForm->BImporteren()->isEnabled());

    // Two rows went in but only one pupil was added, as the second row matched an existing one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM LEERLING"), leerlingen + 1);
    QSqlQuery q = FServer.Session()->Exec(
        S("SELECT LL_ID, LL_GESLACHT, LL_GEBOORTEDATUM, LL_VADERNAAM, LA_STRAAT, LA_STRAATBUS, LA_POSTNUMMER "
          "FROM LEERLING JOIN LEERLINGADRES ON LA_LEERLING_FK = LL_ID WHERE LL_RIJKSREGISTERNR = '20020112345'"));
    ASSERT_TRUE(q.next());
    const int nieuw = q.value(0).toInt();
    EXPECT_EQ(q.value(1).toString(), S("V"));
    // The file's 01/02/2020 is read day first: 1 February, not 2 January.
    EXPECT_EQ(q.value(2).toString(), S("2020-02-01"));
    EXPECT_EQ(q.value(3).toString(), S("Peeters"));
    EXPECT_EQ(q.value(4).toString(), S("Kerkstraat; achteraan"));
    EXPECT_EQ(q.value(5).toString(), S("B"));
    EXPECT_EQ(q.value(6).toString(), S("9000"));

    // One result row per file row, with its pupil.
    ASSERT_TRUE(FForm->PCPages()->isTabVisible(1));
    EXPECT_EQ(FForm->PCPages()->currentIndex(), 1);
    TQumoClientDataSet* result = FForm->CDSImportLeerlingen();
    ASSERT_EQ(result->RecordCount(), 2);
    result->First();
    EXPECT_EQ(result->FieldByName(S("J_TEXT1"))->AsString(), S("Peeters"));
    EXPECT_EQ(result->FieldByName(S("LL_ID"))->AsInteger(), nieuw);
    EXPECT_EQ(result->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(), S("Nieuwe leerling aangemaakt"));
    result->Next();
    // 13 is the id Ella already had in the demo school, so her row was matched and not created
    // again.
    EXPECT_EQ(result->FieldByName(S("LL_ID"))->AsInteger(), 13);
    EXPECT_EQ(result->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(), S("Bestaande leerling"));

    // The file is marked processed, the older one replaced.
    EXPECT_FALSE(QFile::exists(path));
    QFile verwerkt(FDir.filePath(S("Verwerktinschrijvingen.csv")));
    ASSERT_TRUE(verwerkt.open(QIODevice::ReadOnly));
    // Shows that the new file took the name, as the older one held only "oud", and that its byte
    // order mark is still there. The N after \xBF is no hexadecimal digit, so the escape ends
    // where it should.
    EXPECT_TRUE(verwerkt.readAll().startsWith("\xEF\xBB\xBFNaam_kind;"));

    // The listing prints the result rows.
    const QString pdf = FDir.filePath(S("listing.pdf"));
    FForm->ReportExport(S("Volledige listing"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Nieuwe leerling aangemaakt"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Vermeulen"))) << text.toStdString();

    // "Leegmaken" cleans the job.
    const int job = FForm->JobID();
    FForm->BRead()->click();
    ASSERT_GT(job, 0);
    QSqlQuery rows = FServer.Session()->Exec(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :J"), {{S("J"), job}});
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 0);
    EXPECT_EQ(FForm->JobID(), -1);
    EXPECT_FALSE(FForm->PCPages()->isTabVisible(1));
}

TEST_F(ImportLeerlingenTest, AHeaderOnlyFileRunsNoJobAndStaysUnprocessed)
{
    TScriptedDialogs dialogs;
    const QString path = Write(S("leeg.csv"), S(cHeader), {});
    Read(path);
    FForm->BImporteren()->click();
    EXPECT_EQ(dialogs.Texts(), QStringList());
    // -1 means that no job was started. The result page still opens, with an empty data set.
    EXPECT_EQ(FForm->JobID(), -1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 482"), 0);
    EXPECT_TRUE(FForm->PCPages()->isTabVisible(1));
    EXPECT_EQ(FForm->CDSImportLeerlingen()->RecordCount(), 0);
    // Nothing was processed, so nothing is marked processed.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(FDir.filePath(S("Verwerktleeg.csv"))));
}
