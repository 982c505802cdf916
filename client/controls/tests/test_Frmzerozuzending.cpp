// The base of the submission screens on the embedded server's demo school,
// through a screen derived here (extension "paf", job 15) and driven through
// its widgets; the grid of a submission's fields; the copy to the community
// education network against a loopback FTP peer over TLS.
#include "Dmgotransfer.h"
#include "Frmzerozuzending.h"
#include "Zerozugrid.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Peerprocess.h"
#include "Testserver.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"
#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A submission screen as the feature packages derive one.
class TTestZendingForm : public TZerozuZendingForm
{
    QUMO_FORM_CLASS(TTestZendingForm)
public:
    explicit TTestZendingForm(QWidget* parent = nullptr) : TZerozuZendingForm(parent)
    {
        // The first text is the key that the linked-screen test hands to OpenFormLink. The last
        // one has to match the class name of a form registered with the form manager, which SetUp
        // does for TTestGekoppeldForm.
        AddFormLink(S("Gekoppeld"), S("&Gekoppeld"), S("TTestGekoppeldForm"));
    }

    // These accessors lay open what a preparation leaves in the base class, so that a test can
    // compare it with the labels and with the rows on the server.
    int JobID() const { return FJobID; }
    const QString& Filename() const { return FZendingFilename; }
    const QString& Referentie() const { return FReferentie; }
    const QString& HoofdStructuur() const { return FHoofdStructuur; }
    const QString& ContactTelefoon() const { return FContactTelefoon; }
    // Lets a test copy a file without a preparation first, which would otherwise decide the name.
    void SetFilename(const QString& name) { FZendingFilename = name; }

    // Read at the moment of cleaning, so a test can prepare normally and switch it on just before
    // the close.
    bool CleanFails = false;
    // Counted before the failure check, so a cleaning that raises is counted too.
    int Cleaned = 0;

protected:
    // Ends both the file name and the reference: document 12345 of 15 January 2024 gives
    // "...-000012345.paf" and "20240115000012345paf".
    QString GetFileExt() override { return S("paf"); }
    // JobHeader looks for this same number in J_JOBTYPE; change both together.
    int GetJobType() override { return 15; }
    // The base goes first because it settles the document ID and the file name; the folder is
    // checked after that. A missing folder therefore stops the preparation with the file name
    // already filled in, which the test of the missing folder relies on.
    void APrepareExecute() override
    {
        TZerozuZendingForm::APrepareExecute();
        CheckZerozuMap();
    }
    // A raise here skips the base class, so the rows of the job stay on the server in that case.
    void DoCleanJob() override
    {
        ++Cleaned;
        if (CleanFails)
            Qumoutils::RaiseClientError(S("de server is weg"));
        TZerozuZendingForm::DoCleanJob();
    }
};

// A screen that follows the school of the screen that opened it.
class TTestGekoppeldForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTestGekoppeldForm)
public:
    // Starts at -1, so the 2 that the linked-screen test reads can only have been put there while
    // the link was opened.
    explicit TTestGekoppeldForm(QWidget* parent = nullptr) : TQumoDBForm(parent) { setProperty("UseSC_ID", -1); }
};

// Gives each test its own settings folder, application key, demo server and scripted dialogs. A
// test calls Open for the screen, usually Fill for the date and time, and then reads the widgets,
// the dialogs or the job rows. Changes to the demo data have to come before Open when the screen
// takes them over while opening.
class ZendingFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        // Sends the settings file to the temporary folder, so a test neither reads nor changes the
        // settings of whoever runs it.
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        // The key belongs to the whole process; TearDown puts this value back for the tests that
        // follow.
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("ZendingTest"));
        // Open makes its dataset without naming a connection, so this server has to be the default
        // before then.
        Server.MakeDefault();
        Adminprefs::SetDefaultAdminPrefs();
        // ZerozuMap() returns a reference, which makes it assignable. The closing slash matters,
        // since the subfolders are pasted straight behind it.
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        // SMZ is the folder of institution 2 and BAZ that of institution 1. Both must exist, or
        // CheckZerozuMap ends the preparation with a dialog.
        QDir().mkpath(Adminprefs::ZerozuMap() + S("SMZ/ZEND"));
        QDir().mkpath(Adminprefs::ZerozuMap() + S("BAZ/ZEND"));
        // Open asks for the screen by class name, which works once the class is registered;
        // TearDown empties the register again.
        FormManager().RegisterForm(FormClass<TTestZendingForm>(), S("test"), QString());
        FormManager().RegisterForm(FormClass<TTestGekoppeldForm>(), S("test"), QString());
        // The number that the first test expects in the label, the file name and the header row of
        // institution 2.
        Exec(S("UPDATE SCHOOL SET SC_INSTELLINGSNUMMER = '123456' WHERE SC_ID = 2"));
        // One below the first number handed out: the first document of a test becomes 12345, the
        // next 12346.
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = 12344 WHERE GEN_NAAM = 'GEN_DOCUMENT'"));
    }

    // The form goes before the data source and dataset it is attached to. Tests that closed the
    // form may already have destroyed it, hence the check of the guarded pointer.
    void TearDown() override
    {
        if (FForm)
            delete FForm.data();
        // An empty text is the pass. It is asked after the form is destroyed, so what the
        // destruction does comes before the check.
        EXPECT_EQ(Dialogs.Verify(), std::string());
        FormManager().Clear();
        FMaster.reset();
        FSource.reset();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Works on the server's session beside the screen, both to arrange rows beforehand and to read
    // back what the screen has stored.
    QSqlQuery Exec(const QString& sql) { return Server.Session()->Exec(sql); }

    // The screen opened on the institution list with the institution current.
    TTestZendingForm& Open(int isID, const QString& provider = S("DSPSelectInstellingSchool"))
    {
        FMaster = std::make_unique<TQumoClientDataSet>(provider);
        FMaster->Open();
        // EXPECT and not ASSERT: the latter returns without a value, which a function returning a
        // reference cannot do. The record has to be current before the form is made, since the
        // form takes its institution from there.
        EXPECT_TRUE(FMaster->LocateID(isID, S("IS_ID")));
        FSource = std::make_unique<TDataSource>(FMaster.get());
        // The form manager's result is cast back to the test class to reach its accessors.
        FForm = dynamic_cast<TTestZendingForm*>(
            Mgrdock::NewQumoForm(nullptr, TTestZendingForm::StaticClassName(), FSource.get()));
        // Showing belongs to the setup: it puts the document ID at -1, the state in which the
        // first test finds it.
        FForm->show();
        return *FForm;
    }

    // What the user fills in besides what the institution gave.
    static void Fill(TTestZendingForm& form)
    {
        // A fixed date keeps the reference and the file name predictable; the time comes back as
        // "14:05:00" in the header row.
        form.DEZending()->SetDate(QDate(2024, 1, 15));
        form.METime()->setText(S("14:05"));
    }

    // The header row that job 16 keeps for the screen's job.
    QStringList JobHeader(int jobID)
    {
        // The column order here is the order of the list that the tests compare with.
        QSqlQuery q = Exec(S("SELECT J_TEXT1, J_TEXT2, J_BOOLEAN1, J_SHORTTEXT1, J_DATE1, J_SHORTTEXT2 FROM JOBDATA "
                             "WHERE J_JOBTYPE = 15 AND J_TYPERECORD = 16 AND J_JOBID = %1")
                               .arg(jobID));
        QStringList values;
        // The rows are laid end to end, six texts each. A size of 6 thus means exactly one header
        // row, 12 would mean two, and an empty list means that the job was cleaned.
        while (q.next())
            for (int i = 0; i < 6; ++i)
                values << q.value(i).toString();
        return values;
    }

    // Declared before the private members and therefore destroyed after them, so the dataset still
    // has its server when it goes.
    TTestServer Server;
    TScriptedDialogs Dialogs;

private:
    QTemporaryDir FConfig;
    QString FFormerKey;
    std::unique_ptr<TQumoClientDataSet> FMaster;
    std::unique_ptr<TDataSource> FSource;
    // Becomes null by itself when the form is destroyed, which prevents a second delete in
    // TearDown.
    QPointer<TTestZendingForm> FForm;
};

} // namespace

// Follows one preparation from what the institution fills in, through the last missing choice, to
// the names and the row on the server.
TEST_F(ZendingFormTest, ThePreparationNamesTheFileAndKeepsTheHeaderOnTheServer)
{
    TTestZendingForm& form = Open(2);
    // Sint-Michiels: two main structures, its own 311 chosen; two contact
    // persons, none chosen; a school of the community education network.
    EXPECT_EQ(form.LInstelling()->text(), S("123456 Sint-Michiels"));
    EXPECT_EQ(form.LEHoofdStructuur()->Text(), S("311"));
    EXPECT_EQ(form.LHoofdStructuur()->text(), S("Gewoon voltijds secundair onderwijs"));
    // -1 is the lookup's value for no choice; with two contact persons the screen does not pick
    // one itself.
    EXPECT_EQ(form.LEContactPersoon()->GetLookupID(), -1);
    EXPECT_EQ(form.EZerozuMap()->text(), Adminprefs::ZerozuMap() + S("SMZ/ZEND/"));
    EXPECT_FALSE(form.CBGOZending()->isHidden());
    EXPECT_TRUE(form.CBGOZending()->isChecked());
    EXPECT_TRUE(form.TransferToGo());
    EXPECT_TRUE(form.CBTestZending()->isHidden());
    // The proposed time depends on the clock, so just its length is checked: five characters, as
    // in "14:05".
    EXPECT_EQ(form.METime()->text().size(), 5);
    EXPECT_EQ(form.DocID(), -1);
    EXPECT_FALSE(form.APrepare()->isEnabled());

    Fill(form);
    // A date and a time are not enough while the contact person is still -1.
    EXPECT_FALSE(form.APrepare()->isEnabled());
    // Choosing by surname also fills the label with the first name and stores the telephone
    // number.
    ASSERT_TRUE(form.LEContactPersoon()->LookupText(S("Smets")));
    EXPECT_EQ(form.LContactPersoon()->text(), S("Ann"));
    EXPECT_EQ(form.ContactTelefoon(), S("09 230 22 22"));
    ASSERT_TRUE(form.APrepare()->isEnabled());
    EXPECT_TRUE(form.BPrepare()->isEnabled());

    // The button is clicked instead of triggering the action, which also proves that the two are
    // connected.
    form.BPrepare()->click();
    EXPECT_EQ(Dialogs.Count(), 0) << Dialogs.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.DocID(), 12345);
    // The date without separators, the document ID padded to nine digits and the extension:
    // 20240115, 000012345, paf. The file name uses the same parts, with the institution number in
    // front and hyphens between.
    EXPECT_EQ(form.LReferentie()->text(), S("20240115000012345paf"));
    EXPECT_EQ(form.Filename(), Adminprefs::ZerozuMap() + S("SMZ/ZEND/123456-20240115-000012345.paf"));
    ASSERT_GT(form.JobID(), 0);
    // In the order of JobHeader's query: institution number, reference, the boolean as text, main
    // structure, date and time.
    EXPECT_EQ(JobHeader(form.JobID()), QStringList({S("123456"), S("20240115000012345paf"), S("-"), S("311"),
                                                     S("2024-01-15"), S("14:05:00")}));
}

// Institution 1 needs nothing beyond Fill, since its single contact person and its main structure
// are chosen on opening. The test separates two lifetimes: a job lasts until the next preparation
// or the close, a document ID until it is reset or the screen is shown again.
TEST_F(ZendingFormTest, EveryPreparationCleansThePreviousJobAndKeepsTheDocumentID)
{
    TTestZendingForm& form = Open(1);
    // De Zonnebloem has one contact person: chosen.
    EXPECT_EQ(form.LContactPersoon()->text(), S("Bart"));
    EXPECT_EQ(form.HoofdStructuur(), S("211"));
    Fill(form);
    form.APrepare()->trigger();
    // Copied, because the next preparation overwrites the form's job ID.
    const int first = form.JobID();
    ASSERT_EQ(JobHeader(first).size(), 6);

    form.APrepare()->trigger();
    const int second = form.JobID();
    EXPECT_NE(second, first);
    EXPECT_TRUE(JobHeader(first).isEmpty());
    // The new job carries the old reference, because the document ID was kept.
    EXPECT_EQ(JobHeader(second).value(1), S("20240115000012345paf"));
    EXPECT_EQ(form.DocID(), 12345);
    // One and not two: the first preparation had no earlier job to clean.
    EXPECT_EQ(form.Cleaned, 1);

    // Drops the kept ID, so the next preparation takes a new number from the generator: 12346.
    form.ResetDocID();
    form.APrepare()->trigger();
    EXPECT_EQ(form.DocID(), 12346);
    EXPECT_EQ(form.Referentie(), S("20240115000012346paf"));
    EXPECT_EQ(form.Filename(), Adminprefs::ZerozuMap() + S("BAZ/ZEND/012345-20240115-000012346.paf"));

    // Showing the screen again starts a new document.
    form.hide();
    form.show();
    EXPECT_EQ(form.DocID(), -1);

    // Closing cleans the last job.
    const int last = form.JobID();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(JobHeader(last).isEmpty());
}

// An error while closing must not keep the screen open. It is shown as a dialog with "Onverwachte
// fout: " in front, and close() still returns true.
TEST_F(ZendingFormTest, ACloseWhoseCleaningFailsSaysSoAndCloses)
{
    TTestZendingForm& form = Open(1);
    Fill(form);
    form.APrepare()->trigger();
    form.CleanFails = true;
    EXPECT_TRUE(form.close());
    EXPECT_EQ(Dialogs.Texts(), QStringList({S("Onverwachte fout: de server is weg")}));
}

// The action's enabled state follows the main structure, the date and the contact person. Each is
// missing once here while the other two are filled in, so a dropped condition shows up.
TEST_F(ZendingFormTest, ThePreparationWaitsForEveryChoice)
{
    // Has to happen before Open, since the screen takes over the institution's own main structure
    // while opening.
    Exec(S("UPDATE INSTELLING SET IS_HOOFDSTRUCTUUR = NULL WHERE IS_ID = 2"));
    TTestZendingForm& form = Open(2);
    Fill(form);
    form.LEContactPersoon()->LookupText(S("Coppens"));
    // Two main structures and none of its own: the user picks one.
    EXPECT_EQ(form.LEHoofdStructuur()->GetLookupID(), -1);
    EXPECT_FALSE(form.APrepare()->isEnabled());
    ASSERT_TRUE(form.LEHoofdStructuur()->LookupText(S("312")));
    EXPECT_TRUE(form.APrepare()->isEnabled());
    // An empty QDate stands for a cleared date field; putting the date back enables the action
    // again without another step.
    form.DEZending()->SetDate(QDate());
    EXPECT_FALSE(form.APrepare()->isEnabled());
    form.DEZending()->SetDate(QDate(2024, 1, 15));
    EXPECT_TRUE(form.APrepare()->isEnabled());
    form.LEContactPersoon()->SetLookupID(-1);
    EXPECT_FALSE(form.APrepare()->isEnabled());
}

// Unlike the choices that disable the action, a bad time and a missing folder are found during the
// preparation itself.
TEST_F(ZendingFormTest, ABadTimeOrAMissingFolderStopsThePreparation)
{
    TTestZendingForm& form = Open(1);
    Fill(form);
    // The action stays enabled without a time. Triggering a disabled QAction does nothing, so the
    // single dialog proves that the check runs inside the preparation.
    form.METime()->clear();
    form.APrepare()->trigger();
    ASSERT_EQ(Dialogs.Count(), 1);
    // Still 0: the preparation stopped before it had a job.
    EXPECT_EQ(form.JobID(), 0);
    // Otherwise the message about the time would still be in the list compared below.
    Dialogs.Clear();

    // Puts the time back, so the folder is the one thing left to complain about.
    Fill(form);
    form.EZerozuMap()->setText(S("/bestaat/niet/"));
    form.APrepare()->trigger();
    EXPECT_EQ(Dialogs.Texts(), QStringList({S("De opgegeven zerozu map \"/bestaat/niet/\" bestaat niet.\r\n"
                                              "Gelieve de correcte map in te stellen")}));
    // The name is complete although the folder is missing. Number 12345 also shows that the two
    // attempts together took one document ID.
    EXPECT_EQ(form.Filename(), S("/bestaat/niet/012345-20240115-000012345.paf"));
}

// The list behind this provider has an id 0 that the screen's own list lacks. The master can
// therefore stand on it while the screen's search finds nothing, and the message already appears
// during Open.
TEST_F(ZendingFormTest, AnInstitutionThatIsNotInTheListIsAnInternalFault)
{
    // The unknown institution of the institution lists sends nothing.
    TTestZendingForm& form = Open(0, S("DSPBrowseInstelling"));
    EXPECT_EQ(Dialogs.Texts(), QStringList({S("Interne fout, kon de instelling met id 0 niet vinden!")}));
    EXPECT_FALSE(form.APrepare()->isEnabled());
}

TEST_F(ZendingFormTest, OnlyASchoolOfTheNetworkOffersTheCopy)
{
    TTestZendingForm& form = Open(2);
    EXPECT_TRUE(form.GetTransferToGO());
    // Choosing another institution on the open screen hides and unchecks the box, so a tick left
    // from institution 2 cannot start a copy for institution 1.
    form.LEinstelling()->SetLookupID(1);
    EXPECT_TRUE(form.CBGOZending()->isHidden());
    EXPECT_FALSE(form.CBGOZending()->isChecked());
    EXPECT_FALSE(form.GetTransferToGO());
    // Without the tick the call returns silently: no connection and no dialog.
    form.TransferZendingToGO();
    EXPECT_EQ(Dialogs.Count(), 0);

    // Without a server in the settings the copy stops and says which one.
    form.LEinstelling()->SetLookupID(2);
    // RunUserAction turns the exception into a dialog and returns false. The fixture's settings
    // file has no FTP section, so the host is what is missing.
    EXPECT_FALSE(TQumoForm::RunUserAction([&] { form.TransferZendingToGO(); }));
    ASSERT_EQ(Dialogs.Count(), 1);
    EXPECT_TRUE(Dialogs.Last().Text.contains(S("\"FTPHost\"")));
    EXPECT_TRUE(Dialogs.Last().Text.contains(S("[GemeenschapsOnderwijs]")));
    // The progress bar has to disappear after a failed copy as well.
    EXPECT_TRUE(form.PBTransfer()->isHidden());
}

// The linked form began with UseSC_ID at -1; opening it through the link must fill in the school
// of institution 2.
TEST_F(ZendingFormTest, ALinkedScreenFollowsTheChosenSchool)
{
    TTestZendingForm& form = Open(2);
    TQumoForm* linked = form.OpenFormLink(S("Gekoppeld"));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->property("UseSC_ID").toInt(), 2);
    linked->close();
}

// --- the grid

TEST(ZerozuGrid, CellsShowWhatTheEventsAnswer)
{
    TZerozuZending zending;
    auto* bericht = new TLeerlingTellingBericht(&zending);
    bericht->SetGebeurtenisCode(10004);
    TZendingLijn::Create<TLeerlingTellingBerichtHeader>(&zending, bericht)->SetContactPersoon(S("Jan Peeters"));

    TZerozuGrid grid;
    // The grid's row count includes the header row 0, so a new grid has one row for fields.
    EXPECT_EQ(grid.RowCount(), 2);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    // The handlers answer through their reference parameters; a parameter left alone keeps the
    // value that the grid gave it.
    grid.OnGetHeader = [](TZerozuGrid&, int col, QString& s) { s = QStringLiteral("Kolom %1").arg(col); };
    // Row 2 sets warnings and leaves errors untouched. Its text "? 1" shows that the counts start
    // at zero and that a zero count is left out.
    grid.OnGetErrorCount = [](TZerozuGrid&, int row, int& errors, int& warnings) {
        if (row == 1) {
            errors = 2;
            warnings = 1;
        } else if (row == 2) {
            warnings = 1;
        }
    };
    grid.OnMapCell = [](TZerozuGrid&, int col, int row, int& b, int& l, int& v) {
        if (row == 3)
            return; // nothing mapped
        b = 0;
        l = row == 2 ? 7 : 0; // row 2: a line the message does not have
        v = col == 1 ? 1 : 9;
    };
    EXPECT_EQ(grid.CellText(1, 0), S("Kolom 1"));
    EXPECT_EQ(grid.CellText(0, 1), S("! 2, ? 1"));
    EXPECT_EQ(grid.CellText(0, 2), S("? 1"));
    EXPECT_EQ(grid.CellText(0, 3), QString());
    // Without a submission no field is shown.
    EXPECT_EQ(grid.CellText(1, 1), QString());
    // The cell (1, 1) that was empty a moment ago now gets its text: the mapping alone is not
    // enough.
    grid.SetZending(&zending);
    EXPECT_EQ(grid.CellText(1, 1), S("0005"));
    EXPECT_EQ(grid.CellText(2, 1), bericht->GetLine(0)->GetFieldValues(9));
    // A mapping beyond the last line gives an empty text instead of an error; an unmapped cell
    // does the same below.
    EXPECT_EQ(grid.CellText(1, 2), QString());
    EXPECT_EQ(grid.CellText(1, 3), QString());
    // The view asks the same texts.
    EXPECT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), S("! 2, ? 1"));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), S("Kolom 2"));
}

// --- the copy to the community education network

namespace {

// Equals the user name that the transfer falls back on without FTPUser in the settings.
// WriteSettings leaves that key out, so the two have to stay the same.
const QString cUser = QStringLiteral("qumo");
const QString cPassword = QStringLiteral("Go-Geheim-2024");

// An FTP peer over explicit TLS with a certificate made for it.
class GoPeer
{
public:
    // A constructor cannot use ASSERT, so trouble is kept for Error(). A test has to check that
    // first: when the certificate fails there is no peer process, and WriteSettings would ask its
    // port.
    GoPeer()
    {
        QDir(FDir.path()).mkdir(QStringLiteral("root"));
        QString error;
        if (!TestCertificate::Make(FDir.path(), QStringLiteral("ftp"), FCert, &error)) {
            FError = error;
            return;
        }
        // Started after the certificate exists, because its files go along as arguments; that is
        // why the peer is an optional.
        FPeer.emplace(Testpaths::Path(Testpaths::FtpPeer),
                      QStringList{QStringLiteral("--root"), Root(), QStringLiteral("--user"), cUser,
                                  QStringLiteral("--password"), cPassword, QStringLiteral("--cert"), FCert.CertFile,
                                  QStringLiteral("--key"), FCert.KeyFile});
        if (!FPeer->Started())
            FError = FPeer->Error();
    }
    QString Error() const { return FError; }
    QString Root() const { return FDir.path() + QStringLiteral("/root"); }
    // The section of the settings file for this peer.
    void WriteSettings(TCustomIniFile& ini, const QString& dir) const
    {
        // The peer's own certificate doubles as the authority that the client checks it against.
        // UpdateFile puts the section on disk, where a transfer made afterwards finds it; one made
        // earlier would miss it.
        const QString section = TGOTransferDataModule::SettingsSection();
        ini.WriteString(section, QStringLiteral("FTPHost"), QStringLiteral("127.0.0.1"));
        ini.WriteInteger(section, QStringLiteral("FTPPort"), FPeer->Port());
        ini.WriteString(section, QStringLiteral("FTPPassword"), cPassword);
        ini.WriteString(section, QStringLiteral("FTPCAFile"), FCert.CertFile);
        ini.WriteString(section, QStringLiteral("FTPDir"), dir);
        ini.UpdateFile();
    }

private:
    // Declared first and so removed last: the peer process ends before its root folder is deleted.
    QTemporaryDir FDir;
    TestCertificate FCert;
    std::optional<PeerProcess> FPeer;
    QString FError;
};

// The peer may still be closing an uploaded file when the client has its
// answer.
QByteArray WaitForFile(const QString& path, qint64 size)
{
    QDeadlineTimer deadline(10000);
    // A new QFileInfo in each round reads the size afresh. When the ten seconds are over the loop
    // just ends, and the comparison in the test reports what is there.
    while (QFileInfo(path).size() != size && !deadline.hasExpired())
        QThread::msleep(10);
    // The marker text tells a missing file from a short or empty one in the failure message.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

// Prepares a settings file of its own for each test, with Ini as the writing side. The transfer
// module reads that file when it is constructed, so a test writes, calls UpdateFile and then makes
// the module.
class GoTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("GoTest"));
        // Opened last, after the folder and the key are set, so that Ini and the transfer module
        // work on the same file.
        Ini = Cliconf::CreateIniFile(QString(), false);
    }
    void TearDown() override
    {
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }
    // The name has the form that a preparation gives, because its last part returns in the remote
    // name. The QFile closes on leaving the function, so the content is on disk when the caller
    // gets the path.
    QString LocalFile(const QByteArray& content)
    {
        const QString name = FConfig.path() + S("/123456-20240115-000012345.paf");
        QFile f(name);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return name;
    }
    std::unique_ptr<TMemIniFile> Ini;

private:
    QTemporaryDir FConfig;
    QString FFormerKey;
};

} // namespace

TEST_F(GoTransferTest, TheSettingsAreReadOnlyFromTheirOwnSection)
{
    // The same keys elsewhere change nothing.
    Ini->WriteString(S("Andere"), S("FTPHost"), S("ftp.elders.test"));
    Ini->WriteString(S("Andere"), S("FTPUser"), S("iemand"));
    Ini->WriteString(S("Andere"), S("FTPDir"), S("elders"));
    // Needed before the module below is made: it reads the file and not this object in memory.
    Ini->UpdateFile();
    {
        TGOTransferDataModule transfer;
        // With its own section absent the host is empty, which stops a copy; the user name and the
        // protocol do have a default.
        EXPECT_EQ(transfer.FTPGo().Host, QString());
        EXPECT_EQ(transfer.FTPGo().UserName, S("qumo"));
        EXPECT_EQ(transfer.FTPGo().Password, S("Tq4mVr7K"));
        EXPECT_EQ(transfer.DirPrefix(), QString());
        EXPECT_EQ(transfer.FTPGo().Protocol, TFileTransferProtocol::FtpExplicitTls);
    }
    const QString section = TGOTransferDataModule::SettingsSection();
    Ini->WriteString(section, S("FTPHost"), S("ftp.go.test"));
    Ini->WriteString(section, S("FTPUser"), S("school"));
    Ini->WriteString(section, S("FTPPassword"), S("Klaar-Tekst-1"));
    Ini->WriteString(section, S("FTPDir"), S("zerozu"));
    Ini->UpdateFile();
    {
        TGOTransferDataModule transfer;
        EXPECT_EQ(transfer.FTPGo().Host, S("ftp.go.test"));
        EXPECT_EQ(transfer.FTPGo().UserName, S("school"));
        EXPECT_EQ(transfer.FTPGo().Password, S("Klaar-Tekst-1"));
        EXPECT_EQ(transfer.DirPrefix(), S("zerozu"));
    }
    // The password typed in clear is kept sealed from then on.
    TMemIniFile reread(Cliconf::GetSettingsIniFileName());
    // Read past the module, straight from the file, to see what is really stored.
    const QString stored = reread.ReadString(section, S("FTPPassword"), QString());
    EXPECT_TRUE(Secrets::IsSealed(stored));
    EXPECT_FALSE(stored.contains(S("Klaar-Tekst-1")));
    // Proves the way back: this module meets the sealed text and must still give the password as
    // it was typed.
    TGOTransferDataModule again;
    EXPECT_EQ(again.FTPGo().Password, S("Klaar-Tekst-1"));
}

TEST_F(GoTransferTest, TheRemoteNameStartsWithTheMomentOfSending)
{
    // Two-digit year, month and day, then the time with underscores, then the file name without
    // its folder, with nothing between them: 240115, 14_05_09 and 123456-20240115-000012345.paf.
    EXPECT_EQ(TGOTransferDataModule::RemoteFileName(QDateTime(QDate(2024, 1, 15), QTime(14, 5, 9)),
                                                    S("/tmp/zerozu/123456-20240115-000012345.paf")),
              S("24011514_05_09123456-20240115-000012345.paf"));
    EXPECT_EQ(TGOTransferDataModule::InstellingMap(S("zerozu"), S("123456")), S("zerozu/123456"));
    // A slash already present is not doubled, and an empty base folder gives no leading slash.
    EXPECT_EQ(TGOTransferDataModule::InstellingMap(S("zerozu/"), S("123456")), S("zerozu/123456"));
    EXPECT_EQ(TGOTransferDataModule::InstellingMap(QString(), S("123456")), S("123456"));
}

TEST_F(GoTransferTest, TheFileGoesIntoTheInstitutionsFolderOverTls)
{
    GoPeer peer;
    ASSERT_TRUE(peer.Error().isEmpty()) << peer.Error().toStdString();
    // Only the base folder exists: the first upload makes the institution's
    // folder, the second finds it.
    QDir(peer.Root()).mkpath(S("zerozu"));
    // 2002 bytes with a line end at the close, so a transfer that rewrites line ends would fail
    // the comparison.
    const QByteArray content = QByteArray(2000, 'x') + "\r\n";
    const QString local = LocalFile(content);
    struct TCase
    {
        const char* dir;
        const char* folder;
    };
    // The same folder whichever way the base folder is written.
    for (const TCase& c : {TCase{"zerozu", "zerozu/123456"}, TCase{"zerozu/", "zerozu/123456"}, TCase{"", "123456"}}) {
        SCOPED_TRACE(c.dir);
        // Written again for each case, before the module that has to read it is made.
        peer.WriteSettings(*Ini, S(c.dir));
        TGOTransferDataModule transfer;
        // The clock is replaced because the remote name starts with the moment of sending.
        transfer.Now = [] { return QDateTime(QDate(2024, 1, 15), QTime(14, 5, 9)); };
        int progress = 0;
        transfer.OnProgress = [&](QObject& sender) {
            EXPECT_EQ(&sender, &transfer);
            ++progress;
        };
        transfer.TransferFile(S("123456"), local);
        const QString remote = peer.Root() + S("/") + S(c.folder) + S("/24011514_05_09123456-20240115-000012345.paf");
        EXPECT_EQ(WaitForFile(remote, content.size()), content);
        EXPECT_GT(progress, 0);
        // The first two cases end in the same remote name. Without removing the file, the second
        // could pass on what the first had left behind.
        QFile::remove(remote);
    }
}

// The module makes the institution's folder but not the base folder above it, so a wrong FTPDir
// becomes an error that names the institution.
TEST_F(GoTransferTest, AFolderThatCannotBeMadeIsNamed)
{
    GoPeer peer;
    ASSERT_TRUE(peer.Error().isEmpty()) << peer.Error().toStdString();
    // The base folder is missing too: the institution's folder cannot be made.
    peer.WriteSettings(*Ini, S("ontbreekt"));
    TGOTransferDataModule transfer;
    // Caught by hand instead of with EXPECT_THROW, since the start of the message is checked as
    // well. ADD_FAILURE covers the case that nothing is thrown.
    try {
        transfer.TransferFile(S("123456"), LocalFile("x"));
        ADD_FAILURE() << "no error";
    } catch (const EFileTransferError& e) {
        EXPECT_TRUE(e.Message().startsWith(S("Kon de map voor de instelling 123456 niet aanmaken:\r\n")))
            << e.Message().toStdString();
    }
}

// Runs the copy through the screen, which needs this fixture's settings file; the server, dialogs
// and master of the other fixture are therefore set up here by hand.
TEST_F(GoTransferTest, TheScreenCopiesTheFileAndSaysSo)
{
    GoPeer peer;
    ASSERT_TRUE(peer.Error().isEmpty()) << peer.Error().toStdString();
    peer.WriteSettings(*Ini, QString());
    TTestServer server;
    server.MakeDefault();
    TScriptedDialogs dialogs;
    TQumoClientDataSet master(S("DSPSelectInstellingSchool"));
    master.Open();
    ASSERT_TRUE(master.LocateID(2, S("IS_ID")));
    TDataSource source(&master);
    TTestZendingForm form;
    // The form is constructed directly and not through the form manager, so initialising it and
    // tying it to the institution are separate calls here.
    form.InitializeForm();
    form.SetMasterBrowser(&source);
    const QByteArray content = "zending\r\n";
    // Takes the place of a preparation: the copy needs no more than a file name.
    form.SetFilename(LocalFile(content));
    form.TransferZendingToGO();
    EXPECT_EQ(dialogs.Texts(), QStringList({S("Het zendingsbestand werd met succes naar de server gekopieerd")}));
    EXPECT_TRUE(form.PBTransfer()->isHidden());
    // The folder comes from the institution's number in the demo data, 023456, since the change to
    // 123456 belongs to the other fixture. The file keeps the 123456 of LocalFile, which shows
    // that the folder is not derived from the file name.
    const QStringList sent = QDir(peer.Root() + S("/023456")).entryList(QDir::Files);
    ASSERT_EQ(sent.size(), 1);
    // The screen uses the real clock, so the front of the remote name cannot be predicted.
    EXPECT_TRUE(sent.at(0).endsWith(S("123456-20240115-000012345.paf")));
    EXPECT_EQ(dialogs.Verify(), std::string());
}
