// The import of a day's absences from a CSV or dBase file, driven through
// the screen's widgets on the demo school: the log line by line, the
// matching by national number and by name, and the absences on the server.

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include <shapefil.h>

#include <gtest/gtest.h>

namespace {

// Joins the lines so that a failing comparison prints the two logs in readable form. An empty list
// and a list holding one empty string both give "", so a comparison through L cannot tell them
// apart.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral("\n")).toStdString();
}

constexpr int cSintMichiels = 2;
// The header line the import accepts. Csv files start with it and Dbf splits it on the semicolons
// for its field names, so the order here also fixes the column of each value in the test rows.
const QString cKop = S("NAAM;VOORNAAM;RIJKSREG;STAMBOEK;GEBOORTE;FOUTCODE_V;FOUTCODE_N;OPMERKING");

// A test writes a file into FDir, opens the import form, picks the file with Kies, then triggers
// AOphalen (fetch) and AVerwerken (process). The outcome is read in two places: the log widget
// through Log, and the server's tables through Afwezig and JobRows.
class AfwImportTest : public TModuleTest
{
protected:
    AfwImportTest() : TModuleTest("AfwImportTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
        // The import file has no column for the day of absence. The work date set here is the day
        // on which Afwezig looks for the imported rows, so the two dates must change together.
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 3, 15), QTime(8, 0));
    }

    // Opens the institution list first and the import form on top of it, with the list's data
    // source. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; a failed cast comes back as nullptr and the caller must stop on it.
    TQumoDBForm* Open()
    {
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwBrowseInstellingenForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // The list is put on Sint-Michiels before its data source goes to the import form; the
        // run's log then names that institution, "SMZ".
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
        auto* form =
            dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(lijst, S("TAfwImportForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Writes UTF-8 with CRLF between the lines and none after the last. Opening with WriteOnly
    // truncates, so a second call with the same name replaces the first file, and the QFile closes
    // on return, before the caller uses the path.
    QString Csv(const QString& name, const QStringList& lines)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join(S("\r\n")).toUtf8());
        return path;
    }

    // A dBase III table with the eight fields, texts in Windows-1252.
    QString Dbf(const QString& name, const QList<QStringList>& rows)
    {
        const QString path = FDir.filePath(name);
        // "LDID/87" records the code page in the table itself. The texts below go through
        // toLatin1, which agrees with Windows-1252 for the letters used here: "ë" is byte 0xEB in
        // both.
        DBFHandle dbf = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
        // Pairs by position with the names in cKop, so a ninth name there would read past the end
        // of this array. RIJKSREG gets 11 places, just enough for a number such as 12051100479.
        const int widths[] = {50, 30, 11, 7, 10, 10, 10, 254};
        const QStringList names = cKop.split(QLatin1Char(';'));
        for (int i = 0; i < names.size(); ++i)
            DBFAddField(dbf, names.at(i).toLatin1().constData(), FTString, widths[i], 0);
        for (int r = 0; r < rows.size(); ++r)
            for (int i = 0; i < names.size(); ++i) {
                // value(i) gives an empty string when a row has fewer cells than there are fields,
                // so a short row is padded with NULLs instead of failing.
                const QString value = rows.at(r).value(i);
                if (value.isEmpty())
                    DBFWriteNULLAttribute(dbf, r, i);
                else
                    DBFWriteStringAttribute(dbf, r, i, value.toLatin1().constData());
            }
        // Closing writes out the pending record and the final header, so it has to come before the
        // path is handed to the import.
        DBFClose(dbf);
        return path;
    }

    // Splitting an empty text still gives one empty string, so the list has at least one element
    // and last() can be called on it without a check.
    static QStringList Log(TQumoDBForm* form)
    {
        return form->findChild<QPlainTextEdit*>(S("MLog"))->toPlainText().split(QLatin1Char('\n'));
    }

    // Type 0 is the dBase table and 1 the CSV file. The type goes first because changing it
    // empties the file name, as the test of the file dialog shows; the other way round the path
    // would be lost.
    static void Kies(TQumoDBForm* form, int type, const QString& path)
    {
        form->findChild<QComboBox*>(S("CBType"))->setCurrentIndex(type);
        form->findChild<QLineEdit*>(S("EBestand"))->setText(path);
    }

    // "half code remark" of the pupil's dated absences on the import date.
    QStringList Afwezig(int llID)
    {
        // AF_VANUUR is 1 for the morning and 2 for the afternoon. COALESCE is needed because
        // joining a NULL remark with || would make the whole line NULL; without a remark the line
        // ends in a blank, as in "1 B ".
        return Rows(S("SELECT AF_VANUUR || ' ' || AC_CODE || ' ' || COALESCE(AF_COMMENTAAR, '') FROM AFWEZIGHEID "
                      "JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP JOIN INUIT ON IU_ID = AF_INUIT_FK "
                      "WHERE IU_LEERLING_FK = %1 AND AF_VAN = '2027-03-15' ORDER BY AF_VANUUR")
                        .arg(llID));
    }

    // Job type 17 is the import's own job. The count shows whether a run got as far as storing job
    // data and whether ALeegmaken removed it again.
    int JobRows() { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 17")).toInt(); }

    // Removed with its contents when the fixture is destroyed, so tests may reuse names such as
    // dag.csv without meeting each other's files.
    QTemporaryDir FDir;
};

} // namespace

TEST_F(AfwImportTest, AWrongStructureStopsAtTheFetch)
{
    struct TCase
    {
        const char* Kop;
        QStringList Log;
    };
    // The first header has nine names and fails on the count, so the names are not looked at. The
    // second has eight but writes "Naam" for "NAAM", which shows that names are compared with
    // regard to case.
    const TCase cases[] = {
        {"NAAM;VOORNAAM;RIJKSREG;STAMBOEK;GEBOORTE;FOUTCODE_V;FOUTCODE_N;OPMERKING;EXTRA",
         {S("I - Nakijken structuur importbestand..."), S("F - Foutief aantal velden <9> in importbestand!")}},
        {"Naam;VOORNAAM;RIJKSREG;STAMBOEK;GEBOORTE;FOUTCODE_V;FOUTCODE_N;OPMERKING",
         {S("I - Nakijken structuur importbestand..."), S("I - Aantal velden in importbestand OK"),
          S("F - Foutieve veldnamen!")}},
    };
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Afwezigheden import"));
    // Both cases run in the same form. ALeegmaken at the end of the first pass empties the log,
    // otherwise the second comparison would also see the lines of the first.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kop);
        Kies(form, 1, Csv(S("fout.csv"), {S(c.Kop), S("Vermeulen;Ella;;;;Z;;")}));
        Trigger(form, "AOphalen");
        EXPECT_EQ(L(Log(form)), L(c.Log));
        EXPECT_FALSE(Enabled(form, "AVerwerken"));
        EXPECT_FALSE(form->findChild<QLineEdit*>(S("EBestand"))->isEnabled());
        Trigger(form, "ALeegmaken");
        EXPECT_EQ(L(Log(form)), L({QString()}));
    }
}

TEST_F(AfwImportTest, ACsvRunMatchesByNumberThenNameAndWritesTheAbsences)
{
    // Longer than what is kept of a remark: of these 100 characters the absence further down holds
    // the first 80.
    const QString lang = QString(100, QLatin1Char('x'));
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The four rows take different paths: a match by number, a match by name without regard to
    // case ("WARRE"), a pupil unknown by number and by name, and a known pupil without codes.
    Kies(form, 1,
         Csv(S("dag.csv"), {cKop, S("Vermeulen;Ella;12051100479;;;Z;D;Griep"),
                            S("Van den Broëck;WARRE;;;;B;;") + lang, S("Onbekend;Piet;99999999999;;;Z;Z;x"),
                            S("Aerts;Nore;;;;;;")}));
    Trigger(form, "AOphalen");
    ASSERT_TRUE(Enabled(form, "AVerwerken"));
    Trigger(form, "AVerwerken");
    const int vermeulen = 13, vandenbroeck = 14, aerts = 15;
    const QStringList log = Log(form);
    // Read after the run, while the job's rows are still in the table; they go only with
    // ALeegmaken further down. The log line with the id can therefore be compared with what the
    // server holds.
    const int jobID = Value(S("SELECT MAX(J_JOBID) FROM JOBDATA WHERE J_JOBTYPE = 17")).toInt();
    // The unknown pupil gives warnings (W) and the run goes on. The three records are the three
    // pupils found, Aerts included although that row has no codes, and the line after it shows one
    // dot per record.
    EXPECT_EQ(L(log), L({S("I - Nakijken structuur importbestand..."),
                         S("I - Aantal velden in importbestand OK"),
                         S("I - Structuur importbestand OK"),
                         S("I - Ophalen leerlingen voor instelling SMZ"),
                         S("I - Ophalen afwezigheidscodes"),
                         S("I - Voorbereiding leerling ID lijst"),
                         S("I - Opvragen IDs leerlingen:"),
                         S("I - Opvragen leerling ID voor <Vermeulen Ella>"),
                         S("I - Leerling ID gevonden, RijksRegNr=12051100479, ID=13"),
                         S("I - Opvragen leerling ID voor <Van den Broëck WARRE>"),
                         S("W - Leerling niet gevonden via rijksregisternummer!"),
                         S("I - Leerling gevonden via naam/voornaam, ID=14"),
                         S("I - Opvragen leerling ID voor <Onbekend Piet>"),
                         S("W - Leerling niet gevonden via rijksregisternummer!"),
                         S("W - Leerling niet gevonden via naam/voornaam!"),
                         S("W - ID Leerling niet gevonden binnen instelling!!!"),
                         S("I - Opvragen leerling ID voor <Aerts Nore>"),
                         S("W - Leerling niet gevonden via rijksregisternummer!"),
                         S("I - Leerling gevonden via naam/voornaam, ID=15"),
                         S("I - Aanmaken leerling ID lijst OK"),
                         S("I - Starten voorbereiding jobdata"),
                         S("I - JobID jobdata = %1").arg(jobID),
                         S("I - Voorbereiding jobdata OK"),
                         S("I - Bijwerken jobdata met data import"),
                         S("I - Open jobdata gegevens OK, 3 records"),
                         S("I - ..."),
                         S("I - Bijwerken jobdata OK"),
                         S("I - Bijwerken afwezigheden dmv jobdata"),
                         S("I - Afwezigheden werden bijgewerkt!"),
                         S("I - Importeren van afwezigheden verwerkt.")}));
    EXPECT_EQ(L(Afwezig(vermeulen)), L({S("1 Z Griep"), S("2 D Griep")}));
    EXPECT_EQ(L(Afwezig(vandenbroeck)), L({S("1 B ") + lang.left(80)}));
    EXPECT_EQ(L(Afwezig(aerts)), L({}));
    // Once per file: again only after "&Leegmaken", under the same job id.
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(JobRows(), 0);
    Trigger(form, "AOphalen");
    Trigger(form, "AVerwerken");
    EXPECT_TRUE(Log(form).contains(S("I - Importeren van afwezigheden verwerkt.")));
    // The second run must log another job id than the first, so the line with the first id may not
    // be in the new log.
    EXPECT_FALSE(Log(form).contains(S("I - JobID jobdata = %1").arg(jobID)));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(AfwImportTest, AnUnknownCodeFailsTheRunBeforeAnyJob)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 1, Csv(S("dag.csv"), {cKop, S("Vermeulen;Ella;12051100479;;;ZZ;;"), S("Aerts;Nore;;;;Z;;")}));
    Trigger(form, "AOphalen");
    Trigger(form, "AVerwerken");
    const QStringList log = Log(form);
    EXPECT_TRUE(log.contains(S("E - Afwezigheidcode <ZZ> niet gevonden")));
    // The last four lines show that the fetch does not stop at the wrong code: Aerts, in the row
    // after it, is still looked up, and the run is refused only once the list is complete.
    EXPECT_EQ(L(log.mid(log.size() - 4)),
              L({S("I - Leerling gevonden via naam/voornaam, ID=15"), S("E - Fouten gevonden bij aanmaken leerling ID lijst"),
                 S("E - Er werden fouten gevonden tijdens het importeren van de afwezigheden!!!"),
                 S("E - Gelieve deze log na te kijken.")}));
    EXPECT_EQ(JobRows(), 0);
    // The row of Aerts has a valid code and a known pupil, yet nothing is written for it: one
    // wrong code holds back the whole file.
    EXPECT_EQ(L(Afwezig(15)), L({}));
}

TEST_F(AfwImportTest, ADbaseTableIsReadByItsCodePage)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 0, Dbf(S("dag.dbf"), {{S("Van den Broëck"), S("Warre"), QString(), QString(), QString(), S("D"), S("D"), S("Attest")}}));
    Trigger(form, "AOphalen");
    Trigger(form, "AVerwerken");
    // The name comes out with its "ë" only if the byte 0xEB in the table is decoded by the table's
    // code page; read as UTF-8 it would not be a valid character.
    EXPECT_TRUE(Log(form).contains(S("I - Opvragen leerling ID voor <Van den Broëck Warre>")));
    EXPECT_EQ(Log(form).last(), S("I - Importeren van afwezigheden verwerkt."));
    EXPECT_EQ(L(Afwezig(14)), L({S("1 D Attest"), S("2 D Attest")}));
}

TEST_F(AfwImportTest, SixtyPupilsShowFiftyDotsThenTen)
{
    // Sixty pupils more in 1A of Sint-Michiels; sort names hold letters only.
    const auto voornaam = [](int i) { return S("Nr") + QChar(u'a' + i / 26) + QChar(u'a' + i % 26); };
    // The same number serves as the key of the pupil, the enrolment and the class record, which
    // keeps the three inserts linked. The names run from "Nraa" (i = 0) over "Nrbb" (27) to "Nrch"
    // (59), so no two pupils share a name and the match by name is unique.
    for (int i = 0; i < 60; ++i) {
        const int id = 3000 + i;
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT) "
               "VALUES (%1, 'Test', '%2', 'test', '%3')").arg(id).arg(voornaam(i), voornaam(i).toLower()));
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
               "VALUES (%1, %1, 2, '2026-09-01', '2999-06-30')").arg(id));
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) "
               "VALUES (%1, %1, '2026-09-01', '2027-06-30', '+', 6)").arg(id));
    }
    QStringList lines{cKop};
    for (int i = 0; i < 60; ++i)
        lines << S("Test;%1;;;;Z;;").arg(voornaam(i));
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 1, Csv(S("zestig.csv"), lines));
    Trigger(form, "AOphalen");
    Trigger(form, "AVerwerken");
    const QStringList log = Log(form);
    const qsizetype open = log.indexOf(S("I - Open jobdata gegevens OK, 60 records"));
    ASSERT_GE(open, 0) << L(log);
    // The progress line breaks after 50 dots, so 60 records give one line of 50 and one of 10
    // before the closing message.
    EXPECT_EQ(log.value(open + 1), S("I - ") + QString(50, QLatin1Char('.')));
    EXPECT_EQ(log.value(open + 2), S("I - ") + QString(10, QLatin1Char('.')));
    EXPECT_EQ(log.value(open + 3), S("I - Bijwerken jobdata OK"));
}

TEST_F(AfwImportTest, TheDemoFilesOfBothTypesImportAlike)
{
    const QString lang = S("Niet verwittigd, de ouders werden opgebeld en beloofden een verklaring te bezorgen voor het einde van de week");
    // The second pass imports the same day again on the same database. That the lists below are
    // equal in both passes also shows that importing twice replaces the absences and does not
    // double them.
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        TQumoDBForm* form = Open();
        ASSERT_NE(form, nullptr);
        Kies(form, type, Testpaths::Path(Testpaths::DemoImportDir) + (type == 0 ? S("/afwezigheden.dbf") : S("/afwezigheden.csv")));
        Trigger(form, "AOphalen");
        Trigger(form, "AVerwerken");
        const QStringList log = Log(form);
        EXPECT_TRUE(log.contains(S("I - Opvragen leerling ID voor <Van den Broëck Warre>"))) << L(log);
        EXPECT_TRUE(log.contains(S("W - ID Leerling niet gevonden binnen instelling!!!")));
        // Four records against the five half days checked below: the job data hold a record per
        // pupil found, not per half day.
        EXPECT_TRUE(log.contains(S("I - Open jobdata gegevens OK, 4 records")));
        EXPECT_EQ(log.last(), S("I - Importeren van afwezigheden verwerkt."));
        EXPECT_EQ(L(Afwezig(13)), L({S("1 Z Griep"), S("2 Z Griep")}));
        EXPECT_EQ(L(Afwezig(14)), L({S("1 D Tandarts in de voormiddag")}));
        EXPECT_EQ(L(Afwezig(15)), L({}));
        EXPECT_EQ(L(Afwezig(16)), L({S("1 B ") + lang.left(80), S("2 B ") + lang.left(80)}));
        Trigger(form, "ALeegmaken");
        form->close();
    }
}

TEST_F(AfwImportTest, TheFileDialogOpensInTheFolderOfTheLastFile)
{
    QStringList starts;
    QStringList filters;
    const QString bestand = Csv(S("dag.csv"), {cKop});
    // Stands in for the system's file dialog: it notes the folder and filter it was asked for and
    // answers with the CSV file. Only the location of that file matters, so it holds nothing but
    // the header.
    const auto vorige = Qumodlg::SetOpenFileNameHandler([&](const QString&, const QString& start, const QString& filter) {
        starts << start;
        filters << filter;
        return bestand;
    });
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->findChild<QComboBox*>(S("CBType"))->setCurrentIndex(1);
    form->findChild<QToolButton*>(S("BBestand"))->click();
    EXPECT_EQ(form->findChild<QLineEdit*>(S("EBestand"))->text(), bestand);
    // Another type empties the name.
    form->findChild<QComboBox*>(S("CBType"))->setCurrentIndex(0);
    EXPECT_TRUE(form->findChild<QLineEdit*>(S("EBestand"))->text().isEmpty());
    form->findChild<QComboBox*>(S("CBType"))->setCurrentIndex(1);
    form->findChild<QToolButton*>(S("BBestand"))->click();
    ASSERT_TRUE(form->close());

    TQumoDBForm* weer = Open();
    ASSERT_NE(weer, nullptr);
    weer->findChild<QToolButton*>(S("BBestand"))->click();
    // The handler refers to local variables of this test, so the earlier one is put back before
    // the checks below, where a failing ASSERT would leave the function.
    Qumodlg::SetOpenFileNameHandler(vorige);
    ASSERT_EQ(starts.size(), 3);
    // The third call is the first click in the newly opened form, so the folder was remembered
    // from one form to the next. The type was not: the third filter is the DBF one, while the
    // first form was closed on CSV.
    EXPECT_EQ(starts.at(2), FDir.path());
    EXPECT_EQ(L(filters), L({S("CSV bestanden (*.csv)"), S("CSV bestanden (*.csv)"), S("DBF bestanden (*.dbf)")}));
}

// The fixture is written by Debian's python3-dbf and read back by
// python3-dbfread; the national numbers pass python3-stdnum's check.
TEST_F(AfwImportTest, ATableWrittenByAnotherDbaseWriterImports)
{
    const QString fixture = FDir.filePath(S("ander.dbf"));
    QProcess python;
    python.start(S("/usr/bin/python3"), {Testpaths::Path(Testpaths::DataDir, "/afwezigheden_dbase.py"), fixture,
                                         Testpaths::Path(Testpaths::DemoImportDir, "/afwezigheden.csv")});
    // waitForFinished is false when python does not start as well as when it runs for over a
    // minute. The output must begin with "ok", so a script that ends normally without confirming
    // its table does not pass either.
    if (!python.waitForFinished(60000) || python.exitCode() != 0
        || !python.readAllStandardOutput().startsWith("ok")) {
        const QByteArray fout = python.readAllStandardError();
        // A missing interpreter or python module says nothing about the import, so the test is
        // skipped. Other errors of the script fail it, with its error output as the message.
        if (fout.contains("ModuleNotFoundError") || python.error() == QProcess::FailedToStart)
            GTEST_SKIP() << "python3-dbf, python3-dbfread or python3-stdnum missing";
        FAIL() << fout.toStdString();
    }
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 0, fixture);
    Trigger(form, "AOphalen");
    Trigger(form, "AVerwerken");
    // This table spells the first name "Wärre", a second letter outside ASCII; the absences must
    // still arrive at pupil 14.
    EXPECT_TRUE(Log(form).contains(S("I - Opvragen leerling ID voor <Van den Broëck Wärre>"))) << L(Log(form));
    EXPECT_EQ(Log(form).last(), S("I - Importeren van afwezigheden verwerkt."));
    EXPECT_EQ(L(Afwezig(13)), L({S("1 Z Gewone griep")}));
    EXPECT_EQ(L(Afwezig(14)), L({S("1 D Attest"), S("2 D Attest")}));
}
