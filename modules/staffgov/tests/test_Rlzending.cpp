// The RL shipment per institution on the demo school, driven through its
// widgets from its menu entry: job 66 as the server records its calls,
// the shipment written, zipped and committed, the refusals (check errors,
// read errors, a folder that cannot be written), the mails, the prints
// and the settings page.

#include "Frarlzendingsettings.h"
#include "Frmrlzending.h"
#include "Rlzendingregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "comn/Cliconf.h"
#include "Dmgotransfer.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Mailpeer.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "Testtools.h"
#include "db/Db.h"
#include "db/Serverjobs.h"
#include "db/Qumoclientdataset.h"
#include "department/Rlzendingjobs.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Looks the widget up by its object name, as the form's design gives it. EXPECT_NE is used because
// the function returns a value, while the ASSERT macros of gtest need a void function; a wrong
// name or type therefore fails the test but still returns null.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// One call of job 66 as the server received it.
struct TJobCall
{
    // The handler that was called: "prepare", "execute" or "clean". The check run and the
    // committing run are both "execute" and differ only in the third value of Data.
    QString Step;
    // For prepare and execute the positions are: 0 the institution, 1 the document, 2 commit, 3
    // test shipment, 4 the reference, 5 pilot shipment (0 or 1), 7 the file name. For clean there
    // are two values: the document and whether the unwritten document must be dropped.
    QVariantList Data;
};

// Drives the screen through one main button that has two meanings. The first click prepares job 66
// and fills the rows. The second runs execute without commit, writes and zips the file if no
// errors came back, and then runs execute again with commit. Cleaning happens on clear, on a
// change of institution, or when the form is deleted. FCalls shows which of these steps reached
// the server, so the tests can tell a checked shipment from a committed one.
class RlZendingTest : public TModuleTest
{
protected:
    RlZendingTest() : TModuleTest("RlZendingTest") {}

    // The program's server jobs, job 66 recorded on its way in; after the
    // execute step a test may spoil the stored lines.
    void PrepareServer() override
    {
        // The school's jobs are registered first, because the real handler of job 66 is fetched
        // from the server next and then replaced by a wrapped copy under the same number.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        TServerJobHandler real = FServer.Server().JobHandler(Rlzendingjobs::JobRLZending);
        TServerJobHandler recorded = real;
        // The real handler is captured by value, since the local variable is gone by the time the
        // server calls the lambda. The call is recorded before it is passed on, so a call that
        // throws is counted too.
        recorded.Prepare = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("prepare"), data.toList()});
            real.Prepare(s, id, data);
        };
        recorded.Execute = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("execute"), data.toList()});
            TJobResult result = real.Execute(s, id, data);
            // Position 2 is the commit flag, so the extra SQL runs after the check run only. It
            // runs in the same session, before the result goes back to the client, which then
            // reads the altered lines.
            if (!FAfterExecute.isEmpty() && !data.toList().value(2).toBool())
                s.Exec(FAfterExecute);
            return result;
        };
        // Recorded like the other steps, because the second value of the clean call is the only
        // sign of whether the screen asked for the document to be dropped or kept.
        recorded.Clean = [this, real](TEmbeddedSession& s, int id, const QVariant& data) {
            FCalls.append({S("clean"), data.toList()});
            real.Clean(s, id, data);
        };
        FServer.Server().RegisterJobHandler(Rlzendingjobs::JobRLZending, recorded);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so the failure must be
        // tested here before the rest of the setup leans on it.
        if (HasFatalFailure())
            return;
        // The shipment folders come under the test's own configuration folder. Institution 2, for
        // instance, writes to zerozu/SMZ/ZEND below it.
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        LoadModule("staffgov");
    }

    // The screen from its menu entry, as the main window opens it.
    TRLZendingForm* OpenFromMenu()
    {
        // The class name is taken from the menu rather than written out, so a menu entry that
        // moves or points to another form fails here. Without a match the name stays empty and the
        // check below reports it.
        QString className;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") &&
                item.MenuPath == S("Zerozu|Nieuwe zending aanmaken|per instelling"))
                className = item.FormClassName;
        EXPECT_EQ(className, S("TRLZendingForm"));
        // The cast gives null when another class was created. The form is then not shown, and
        // callers have to stop on the null they get back.
        auto* form = dynamic_cast<TRLZendingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // The screen prepared for Sint-Michiels, without the copy for the
    // community education network.
    TRLZendingForm* Prepared()
    {
        TRLZendingForm* form = OpenFromMenu();
        if (!form)
            return nullptr;
        // The institution comes first: choosing it sets the network box again from the
        // institution's own flags, which would undo an earlier untick.
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
        Child<QCheckBox>(form, "CBGOZending")->setChecked(false);
        // The first click prepares. The changed caption proves that the next click on the same
        // button will create the shipment, which is what Create relies on.
        Child<QPushButton>(form, "BMain")->click();
        EXPECT_EQ(Child<QPushButton>(form, "BMain")->text(), S("Aanma&ken"));
        return form;
    }

    // Is the same click as the one that prepares, so it creates only on a form that has been
    // prepared. On a fresh form it would prepare the job instead.
    static void Create(TRLZendingForm* form) { Child<QPushButton>(form, "BMain")->click(); }

    // Unticks the rows of every staff member but the one named.
    static void OnlyFor(TRLZendingForm* form, const QString& naam)
    {
        // Rows are matched on J_TEXT1, the surname, so a staff member with several RLs keeps all
        // of them: "Coppens" leaves three ticked rows. Each row is posted on its own, and the
        // cursor ends on the first row.
        TQumoClientDataSet* rows = form->CDSZendingRL();
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName(S("J_BOOLEAN1"))
                ->SetAsString(rows->FieldByName(S("J_TEXT1"))->AsString() == naam ? S("+") : S("-"));
            rows->Post();
        }
        rows->First();
    }

    QString ZipOf(const TRLZendingForm* form) const
    {
        // Only the last suffix is replaced, in the same folder: 2-20270620-000000123.RLZ becomes
        // 2-20270620-000000123.zip. The form needs a file name first, so the job must have been
        // prepared.
        const QFileInfo info(form->ZendingFilename());
        return info.path() + S("/") + info.completeBaseName() + S(".zip");
    }

    QStringList Statuses()
    {
        // X stands for an RL that still waits and Z for one that has been sent. COALESCE keeps
        // waiting rows visible, because in SQL a null reference would turn the whole joined text
        // into null. A waiting RL reads like "Smets:14:X:", and a sent one has the reference after
        // the last colon.
        return Rows(
            S("SELECT PS_NAAM || ':' || RL_TYPE || ':' || RL_STATUSVERZENDING || ':' || COALESCE(RL_ZENDING, "
              "'') "
              "FROM RLPERPERSONEEL JOIN PERSONEEL ON PS_ID = RL_PERSONEEL_FK "
              "WHERE RL_INSTELLING_FK = 2 AND RL_STATUSVERZENDING IN ('X', 'Z') ORDER BY PS_NAAM, RL_TYPE"));
    }

    // A loopback mail server (STARTTLS, a user and a password) as the
    // program's mail server; its mails land in the peer's folder as JSON files.
    bool StartMailServer() { return FMail.Start(S("secretariaat@sintmichiels.test"), S("SintMichiels-Geheim-2718")); }

    // The mails the server received, in the order it got them.
    QList<QJsonObject> Mails(int count) { return FMail.Mails(count); }

    static QStringList AttachmentNames(const QJsonObject& mail)
    {
        // A mail without an attachments entry gives an empty list, since a missing JSON value
        // converts to an empty array. The order is that of the mail.
        QStringList names;
        for (const QJsonValue& a : mail.value(S("attachments")).toArray())
            names << a.toObject().value(S("filename")).toString();
        return names;
    }

    // Calls in order of arrival, over the whole test and over all forms opened in it. Tests that
    // use fixed positions open one form only; the others look at the last call.
    QList<TJobCall> FCalls;
    // SQL to run after the check run; empty means that nothing is changed. It must be set before
    // the shipment is created.
    QString FAfterExecute;
    TMailPeer FMail;
};

// Follows one shipment from menu to clean-up. A warning does not stop it: the file is still
// written and the RLs are still committed, which sets it apart from the test with check errors.
TEST_F(RlZendingTest, FromTheMenuAWarningsOnlyShipmentIsWrittenZippedAndCommitted)
{
    TRLZendingForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Zerozu zending aanmaken"));
    EXPECT_EQ(form->TabCaption(), S("Zerozu zending aanmaken"));
    EXPECT_EQ(form->HelpContext(), 900500);
    // The screen follows the list of Zerozu schools, on Sint-Michiels.
    EXPECT_EQ(form->ISID(), 2);
    // The button can be used at once, because the screen opened with an institution already
    // chosen.
    EXPECT_TRUE(Child<QPushButton>(form, "BMain")->isEnabled());
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    EXPECT_EQ(form->InstellingsNR(), S("023456"));
    // Both paths are cleaned before they are compared, so a doubled or closing slash makes no
    // difference.
    EXPECT_EQ(QDir::cleanPath(form->ISZerozuMap()), QDir::cleanPath(FConfig.path() + S("/zerozu/SMZ/ZEND")));
    EXPECT_EQ(Child<QLineEdit>(form, "EZerozuMap")->text(), form->ISZerozuMap());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBPiloot")->isHidden());
    // Sint-Michiels asks for a copy on the network; not this time.
    EXPECT_FALSE(Child<QCheckBox>(form, "CBGOZending")->isHidden());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBGOZending")->isChecked());
    Child<QCheckBox>(form, "CBGOZending")->setChecked(false);

    // Earlier messages are dropped, so the texts read after the creation hold everything shown
    // from the preparation on.
    FDialogs.Clear();
    Child<QPushButton>(form, "BMain")->click();
    ASSERT_GT(form->JobID(), 0);
    ASSERT_GT(form->DocID(), 0);
    const QString today = QDate::currentDate().toString(S("yyyyMMdd"));
    // The document number is padded with zeros to nine digits. Document 123 on 20 June 2027 gives
    // the number 20270620000000123, the reference 20270620000000123RLZ and the file
    // 2-20270620-000000123.RLZ.
    const QString nr = S("%1").arg(form->DocID(), 9, 10, QLatin1Char('0'));
    EXPECT_EQ(form->Referentie(), today + nr + S("RLZ"));
    EXPECT_EQ(form->ReferentieNr(), today + nr);
    EXPECT_EQ(QFileInfo(form->ZendingFilename()).fileName(), S("2-") + today + S("-") + nr + S(".RLZ"));
    EXPECT_EQ(Child<QLabel>(form, "LReferentie")->text(), form->Referentie());
    // The test choice has already gone to the server with the prepare call, so it is locked until
    // the job is cleared.
    EXPECT_FALSE(Child<QCheckBox>(form, "CBTestZending")->isEnabled());
    // The new job is not cleaned first; the prepare call has the eight values.
    ASSERT_EQ(FCalls.size(), 1);
    EXPECT_EQ(FCalls.at(0).Step, S("prepare"));
    // The commit flag at position 2 is false while preparing, and the file name is sent without
    // its folder.
    EXPECT_EQ(FCalls.at(0).Data, (QVariantList{2, form->DocID(), false, false, form->Referentie(), 0, true,
                                               QFileInfo(form->ZendingFilename()).fileName()}));
    // The five RL's of Sint-Michiels waiting for a shipment, ticked, with
    // the staff members' addresses and the mail choice.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1 || ' ' || J_TEXT2 || ':' || J_INTEGER4 || ':' || J_INTEGER5 || ':' || "
                     "J_BOOLEAN1 "
                     "|| ':' || J_BOOLEAN2 || ':' || J_EXTRALONGTEXT1 || ':' || J_SHORTTEXT2 FROM JOBDATA "
                     "WHERE J_JOBID = %1 AND J_JOBTYPE = 66 ORDER BY J_TEXT1, J_DATE2, J_INTEGER4")
                       .arg(form->JobID())),
              (QStringList{S("Coppens Pieter:11:21016:+:+:pieter.coppens@zonnedal.be:311"),
                           S("Coppens Pieter:16:21026:+:+:pieter.coppens@zonnedal.be:311"),
                           S("Coppens Pieter:10:21014:+:+:pieter.coppens@zonnedal.be:311"),
                           S("Martens Sofie:4:22003:+:+:sofie.martens@zonnedal.be:311"),
                           S("Smets Ann:14:21022:+:+:ann.smets@zonnedal.be:311")}));
    // The screen holds the same five rows as the server. In the query above RL 11 and RL 16 come
    // before RL 10 because the date sorts before the type: the PDF names further on carry 20270901
    // for the first two and 20270915 for RL 10.
    EXPECT_EQ(form->CDSZendingRL()->RecordCount(), 5);

    // This one click covers the check run, the writing, the zipping and the committing run. The
    // message comes last, so a single text means that no question was asked on the way.
    Create(form);
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(S(" / ")).toStdString();
    EXPECT_EQ(
        texts.at(0),
        S("De zending met %1 werd met succes aangemaakt(met 1 waarschuwingen).").arg(form->ReferentieNr()));
    EXPECT_TRUE(form->ZendingWritten());
    EXPECT_FALSE(Child<QPushButton>(form, "BMain")->isEnabled());
    // Three calls in all: prepare, the check run and the committing run. The file is made between
    // the last two, so that the RLs are marked as sent only once it exists.
    ASSERT_EQ(FCalls.size(), 3);
    EXPECT_EQ(FCalls.at(1).Step, S("execute"));
    EXPECT_FALSE(FCalls.at(1).Data.at(2).toBool());
    EXPECT_EQ(FCalls.at(2).Step, S("execute"));
    EXPECT_TRUE(FCalls.at(2).Data.at(2).toBool()) << "the second run commits";
    // Both runs have to carry the same reference, because it stands in the file and is also stored
    // with each RL.
    EXPECT_EQ(FCalls.at(2).Data.at(4).toString(), form->Referentie());

    // Ann's new bank account warns; her row says so.
    TQumoClientDataSet* rows = form->CDSZendingRL();
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Smets")));
    // J_INTEGER7 counts the warnings of a row and J_INTEGER6 its errors. J_MEMO explains them per
    // line of the RL, starting with the count and the line number.
    EXPECT_EQ(rows->FieldByName(S("J_INTEGER7"))->AsInteger(), 1);
    EXPECT_TRUE(rows->FieldByName(S("J_MEMO"))->AsString().startsWith(S("1 waarschuwing(en) in lijn 1: ")))
        << rows->FieldByName(S("J_MEMO"))->AsString().toStdString();
    EXPECT_TRUE(Child<QWidget>(form, "PNFouten")->isVisible());

    // The zipped file holds the shipment of 210-character lines.
    const QString zip = ZipOf(form);
    ASSERT_TRUE(QFile::exists(zip)) << zip.toStdString();
    // Only the zip file remains; the plain file is removed once it has been packed.
    EXPECT_FALSE(QFile::exists(form->ZendingFilename()));
    QProcess test;
    // The -t option makes unzip test the checksums without unpacking, and exit code 0 means the
    // archive is whole. The program must be installed on the machine that runs the test.
    test.start(S("unzip"), {S("-t"), zip});
    ASSERT_TRUE(test.waitForFinished(30000));
    EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().toStdString();
    QProcess list;
    // The -p option sends the file's bytes to standard output as they are, so the CR LF line ends
    // can be checked.
    list.start(S("unzip"), {S("-p"), zip, QFileInfo(form->ZendingFilename()).fileName()});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QByteArray content = list.readAllStandardOutput();
    ASSERT_TRUE(content.endsWith("\r\n"));
    // Only the last CR LF is cut off before splitting on LF. Each line but the last therefore
    // still ends in CR, and no empty line follows the last one.
    const QList<QByteArray> lines = content.left(content.size() - 2).split('\n');
    // The shipment's header, then per RL its header, its line and its end,
    // each 210 characters and CR LF.
    ASSERT_EQ(lines.size(), 1 + 5 * 3);
    for (int i = 0; i < lines.size(); ++i) {
        // The last line gets its CR back so that all lines pass the same test: 211 bytes with CR,
        // 210 without.
        const QByteArray line = i + 1 < lines.size() ? lines.at(i) : lines.at(i) + '\r';
        ASSERT_TRUE(line.endsWith('\r')) << i;
        EXPECT_EQ(line.size() - 1, 210) << i;
    }
    // The shipment's header opens with the institution's number, the same one the screen showed.
    EXPECT_TRUE(lines.at(0).startsWith("023456")) << lines.at(0).toStdString();

    // The RL's went out with the reference.
    const QString ref = form->Referentie();
    EXPECT_EQ(Statuses(),
              (QStringList{S("Coppens:10:Z:") + ref, S("Coppens:11:Z:") + ref, S("Coppens:16:Z:") + ref,
                           S("Martens:4:Z:") + ref, S("Smets:14:Z:") + ref}));
    // Leaving the screen cleans the job and keeps the written document.
    const int docID = form->DocID();
    // The document number is copied before this line because the form is gone after it. The
    // destructor sends the clean call, so the call is already in FCalls on the next line.
    delete form;
    EXPECT_EQ(FCalls.last().Step, S("clean"));
    EXPECT_EQ(FCalls.last().Data, (QVariantList{docID, false}));
    // The stored lines remain: one header and three lines for each of five RLs, 1 + 5 * 3 = 16.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1").arg(docID)).toInt(),
              16);
}

TEST_F(RlZendingTest, CheckErrorsMarkTheRowsAndNothingIsWrittenOrCommitted)
{
    // Sofie's dismissal code does not exist.
    Exec(S("UPDATE RLDETAIL SET RLD_CODE = '9' WHERE RLD_RL_FK IN (SELECT RL_ID FROM RLPERPERSONEEL "
           "WHERE RL_PERSONEEL_FK = 3 AND RL_TYPE = 4 AND RL_STATUSVERZENDING = 'X')"));
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    FDialogs.Clear();
    Create(form);
    // The exact number of errors is left open; the checks below compare the message, the row and
    // the memo with this same count. One wrong code may thus give several errors.
    EXPECT_GT(form->ECount(), 0);
    EXPECT_EQ(form->WCount(), 1);
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("De zerozu zending kon niet aangemaakt worden,\r\ner zijn 1 waarschuwingen "
                            "en %1 fouten.")
                              .arg(form->ECount())});
    TQumoClientDataSet* rows = form->CDSZendingRL();
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Martens")));
    // The row's count equals the total, so all the errors belong to this one RL and none were put
    // on another row.
    EXPECT_EQ(rows->FieldByName(S("J_INTEGER6"))->AsInteger(), form->ECount());
    // The memo has one text per line of the RL, separated by CR LF. The first must name the field
    // at fault, here the dismissal code.
    const QStringList memo = rows->FieldByName(S("J_MEMO"))->AsString().split(S("\r\n"));
    ASSERT_FALSE(memo.isEmpty());
    EXPECT_TRUE(memo.first().startsWith(S("%1 fout(en) in lijn 1: ").arg(form->ECount())))
        << memo.first().toStdString();
    EXPECT_TRUE(memo.first().contains(S("Ontslagcode"))) << memo.first().toStdString();
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Smets")));
    // A row with only a warning has an error count of 0, while a row without any finding keeps
    // null in its count, as the next row shows.
    EXPECT_EQ(rows->FieldByName(S("J_INTEGER6"))->AsInteger(), 0);
    EXPECT_EQ(rows->FieldByName(S("J_INTEGER7"))->AsInteger(), 1);
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Coppens")));
    EXPECT_TRUE(rows->FieldByName(S("J_INTEGER7"))->IsNull());
    // No file, no commit: the job stays prepared.
    EXPECT_FALSE(QFile::exists(ZipOf(form)));
    EXPECT_FALSE(form->ZendingWritten());
    // Only prepare and the check run were called. The errors stop the shipment before the file is
    // written and so before the commit.
    EXPECT_EQ(FCalls.size(), 2);
    // The button still creates, so the user can try again on the same job without preparing it
    // anew.
    EXPECT_EQ(Child<QPushButton>(form, "BMain")->text(), S("Aanma&ken"));
    EXPECT_TRUE(Child<QPushButton>(form, "BMain")->isEnabled());
    for (const QString& status : Statuses())
        EXPECT_TRUE(status.contains(S(":X:"))) << status.toStdString();
    // Leaving drops the unwritten document.
    const int docID = form->DocID();
    // Clearing sends the clean call with true, because nothing was written. The document and the
    // lines stored by the check run both go, and the job number returns to -1, which means no job.
    Child<QPushButton>(form, "BClear")->click();
    EXPECT_EQ(FCalls.last().Data, (QVariantList{docID, true}));
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1").arg(docID)).toInt(),
              0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT WHERE DC_ID = %1").arg(docID)).toInt(), 0);
    EXPECT_EQ(Child<QPushButton>(form, "BMain")->text(), S("V&oorbereiden"));
    EXPECT_TRUE(Child<QCheckBox>(form, "CBTestZending")->isEnabled());
}

TEST_F(RlZendingTest, AReadErrorFillsTheMemoAndWritesNothing)
{
    // The stored lines come back one too short.
    FAfterExecute =
        S("UPDATE ZEROZUZENDINGLIJN SET EZ_LIJN = substr(EZ_LIJN, 1, 100) WHERE EZ_VOLGNUMMER = 2 "
          "AND EZ_DOCUMENT_FK = (SELECT MAX(EZ_DOCUMENT_FK) FROM ZEROZUZENDINGLIJN)");
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    FDialogs.Clear();
    Create(form);
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Er zijn fouten ontdekt tijdens het aanmaken van de zending\r\nEr wordt "
                            "geen zendingsbestand aangemaakt.")});
    // Read errors belong to the shipment as a whole and appear in the memo of the error panel.
    EXPECT_TRUE(Child<QWidget>(form, "PNFouten")->isVisible());
    EXPECT_FALSE(Child<QPlainTextEdit>(form, "MFouten")->toPlainText().trimmed().isEmpty());
    EXPECT_FALSE(QFile::exists(ZipOf(form)));
    // The prepare call and the check run are the only calls, so the RLs keep their waiting status.
    EXPECT_EQ(FCalls.size(), 2) << "no commit";
    for (const QString& status : Statuses())
        EXPECT_TRUE(status.contains(S(":X:"))) << status.toStdString();
}

TEST_F(RlZendingTest, AFolderThatCannotBeWrittenAsksAgainAndNoLeavesNoCommit)
{
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    // A file stands where the folder must come.
    QDir().mkpath(FConfig.path() + S("/zerozu/SMZ"));
    {
        // A plain file with the folder's name makes it impossible to create the folder, whatever
        // rights the user of the test has. The inner block closes the file before the shipment is
        // created.
        QFile blocker(FConfig.path() + S("/zerozu/SMZ/ZEND"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // The two expected questions are parts of the same text, its start and its end. Yes makes the
    // screen try again, which fails in the same way; No ends the attempt.
    FDialogs.ExpectQuestion(mrYes, S("Er is een fout opgetreden bij het schrijven van de zending:\r\n"));
    FDialogs.ExpectQuestion(mrNo, S("Wilt u opnieuw proberen?"));
    FDialogs.Clear();
    Create(form);
    const QStringList texts = FDialogs.Texts();
    // Two texts are the least that must appear. They have to be equal, since the second attempt
    // meets the same obstacle as the first.
    ASSERT_GE(texts.size(), 2) << texts.join(S(" / ")).toStdString();
    EXPECT_TRUE(texts.at(0).startsWith(S("Er is een fout opgetreden bij het schrijven van de zending:\r\n")));
    EXPECT_TRUE(texts.at(0).endsWith(S("\r\nWilt u opnieuw proberen?")));
    EXPECT_EQ(texts.at(1), texts.at(0));
    EXPECT_FALSE(form->ZendingWritten());
    // Writing comes before the commit, so giving up here leaves the RLs waiting for a later
    // shipment.
    EXPECT_EQ(FCalls.size(), 2) << "no commit";
    for (const QString& status : Statuses())
        EXPECT_TRUE(status.contains(S(":X:"))) << status.toStdString();
}

TEST_F(RlZendingTest, AnInstitutionWithoutFolderKeepsNothingOfThePreviousOne)
{
    // A Zerozu school the server no longer knows by the time it is chosen.
    Exec(S("INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_ZEROZUSCHOOL) VALUES "
           "(77, 'ZZZ', 'Verdwenen school', 2, '+')"));
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    // Kept now, because choosing another institution cleans the job and the clean call must name
    // this document.
    const int docID = form->DocID();
    // Bit 4 is set for institution 2, so its later absence shows that the flags were really reset
    // and had not been 0 from the start.
    EXPECT_EQ(form->ISFlags() & 4, 4);
    Exec(S("DELETE FROM INSTELLING WHERE IS_ID = 77"));
    FDialogs.Clear();
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(77);
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    EXPECT_EQ(FDialogs.Texts().first(), S("Kon geen zerozumap bepalen voor instelling 77"));
    // The prepared shipment of Sint-Michiels was cleaned first.
    EXPECT_EQ(FCalls.last().Data, (QVariantList{docID, true})) << FCalls.last().Step.toStdString();
    EXPECT_EQ(form->JobID(), -1);
    // The rows of the former shipment are closed as well; otherwise they would stand under the
    // newly chosen institution.
    EXPECT_FALSE(form->CDSZendingRL()->Active());
    // The look-up may stay on 77 or go back to 2, and both are accepted. What matters is that the
    // number, flags, folder and network box all belong to the institution that ISID names.
    if (form->ISID() == 77) {
        EXPECT_TRUE(form->InstellingsNR().isEmpty());
        EXPECT_EQ(form->ISFlags(), 0);
        EXPECT_TRUE(form->ISZerozuMap().isEmpty());
        EXPECT_TRUE(Child<QLineEdit>(form, "EZerozuMap")->text().isEmpty());
        EXPECT_TRUE(Child<QCheckBox>(form, "CBGOZending")->isHidden());
    } else {
        // The look-up went back to Sint-Michiels: what the screen holds is
        // Sint-Michiels' own.
        EXPECT_EQ(form->ISID(), 2);
        EXPECT_EQ(form->InstellingsNR(), S("023456"));
    }
}

// The pilot box depends on the school's number, the network box on the institution's flags. Each
// must be unticked when it is hidden, because an unseen tick would still count in the shipment.
TEST_F(RlZendingTest, ThePilotBoxAndTheCopyForTheNetworkFollowTheInstitution)
{
    const struct
    {
        // The cases surround the rule: two plain pilot numbers, one with a leading blank that must
        // still count, a number just one above a pilot number, and a text that is no number at
        // all.
        const char* Nummer;
        bool Piloot;
    } cases[] = {{"115444", true},  {"28531", true},   {" 46532", true},
                 {"023456", false}, {"115445", false}, {"ABC", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nummer);
        // The number is changed before the form opens, so each round's screen reads the new value.
        Exec(S("UPDATE SCHOOL SET SC_INSTELLINGSNUMMER = '%1' WHERE SC_ID = 2").arg(S(c.Nummer)));
        TRLZendingForm* form = OpenFromMenu();
        ASSERT_NE(form, nullptr);
        Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
        auto* piloot = Child<QCheckBox>(form, "CBPiloot");
        EXPECT_EQ(!piloot->isHidden(), c.Piloot);
        if (c.Piloot) {
            piloot->setChecked(true);
            Child<QPushButton>(form, "BMain")->click();
            // The click has only prepared the job, so the last call is that prepare call, with the
            // pilot choice at position 5.
            EXPECT_EQ(FCalls.last().Data.value(5).toInt(), 1) << "a pilot shipment";
        } else {
            EXPECT_FALSE(piloot->isChecked());
        }
        // Closing the form cleans the round's job, and the next round starts with a new screen and
        // the next number.
        delete form;
    }
    // Another Zerozu school without the network's bit hides and unticks the copy.
    Exec(S("UPDATE INSTELLING SET IS_ZEROZUSCHOOL = '+' WHERE IS_ID = 7701"));
    TRLZendingForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    auto* go = Child<QCheckBox>(form, "CBGOZending");
    // The school's number is still "ABC" from the last round, yet the box shows: the copy for the
    // network does not depend on that number.
    EXPECT_FALSE(go->isHidden());
    EXPECT_TRUE(go->isChecked());
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(7701);
    EXPECT_EQ(form->ISID(), 7701);
    EXPECT_TRUE(go->isHidden());
    EXPECT_FALSE(go->isChecked());
}

// A row is signed only if three things hold together: it is ticked, it is marked for signing and
// its address is valid. Each case that must be refused lacks exactly one of them.
TEST_F(RlZendingTest, OnlyTickedRowsWithAValidAddressMarkedForSigningAreSigned)
{
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    Exec(S("UPDATE JOBDATA SET J_EXTRALONGTEXT1 = 'geen adres' WHERE J_JOBID = %1 AND J_TEXT1 = 'Smets'")
             .arg(form->JobID()));
    TQumoClientDataSet* rows = form->CDSZendingRL();
    // The address was changed on the server directly, so the rows are closed and opened again to
    // fetch it.
    rows->Close();
    rows->Open();
    const struct
    {
        const char* Naam;
        const char* Tick;
        const char* Tekenen;
        bool Process;
    } cases[] = {{"Coppens", "+", "+", true},
                 {"Coppens", "+", "-", false},
                 {"Coppens", "-", "+", false},
                 {"Smets", "+", "+", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Naam) + c.Tick + c.Tekenen);
        ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S(c.Naam)));
        rows->Edit();
        rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S(c.Tick));
        rows->FieldByName(S("J_BOOLEAN4"))->SetAsString(S(c.Tekenen));
        rows->Post();
        // The answer is about the current row, which is why each case first locates its row and
        // posts its values.
        EXPECT_EQ(form->GetDoProcessRecord(), c.Process);
    }
    // The last case left the cursor on another staff member, and the values below are read from
    // the current row.
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Coppens")));
    EXPECT_EQ(form->GetEmailAdres(), S("pieter.coppens@zonnedal.be"));
    EXPECT_EQ(form->GetLogNaamVoornaam(), S("Pieter Coppens"));
    EXPECT_EQ(form->GetPersoonID(), 4);
    EXPECT_EQ(form->GetDocumentSourceId(), rows->FieldByName(S("RL_ID"))->AsInteger());
    EXPECT_EQ(form->GetDialogClass(), S("TDocSignPsSingleDlg"));
    EXPECT_EQ(form->GetInstellingIDField()->AsInteger(), 2);
    EXPECT_TRUE(form->DocumentName(S("RL")).startsWith(S("RL ")));
}

TEST_F(RlZendingTest, EachStaffMemberGetsOneMailWithHisRLsAndTheInstitutionsText)
{
    // The server is started before the screen opens, so its settings are in place when the mails
    // are made.
    ASSERT_TRUE(StartMailServer());
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    form->SetMailRL(true);
    // Sofie's RL stays out of the shipment.
    TQumoClientDataSet* rows = form->CDSZendingRL();
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Martens")));
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    rows->Post();
    // One example mail is shown for approval before the sending starts. Yes lets all the mails go.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    FDialogs.Clear();
    Create(form);
    const QStringList texts = FDialogs.Texts();
    // Three texts in a fixed order: the example mail, the print of the RLs and the success
    // message.
    ASSERT_EQ(texts.size(), 3) << texts.join(S(" / ")).toStdString();
    // The mails go in the order of the addresses: the example is Ann's.
    EXPECT_TRUE(texts.at(0).contains(S("ann.smets@zonnedal.be"))) << texts.at(0).toStdString();
    EXPECT_TRUE(texts.at(1).startsWith(S("Afdruk RL_SMZ\n"))) << texts.at(1).toStdString();
    EXPECT_TRUE(texts.at(2).startsWith(S("De zending met ")));
    const QList<QJsonObject> mails = Mails(2);
    // Four ticked rows give two mails: the three RLs of one staff member share a mail, and the
    // other gets a mail with one.
    ASSERT_EQ(mails.size(), 2);
    const QString today = QDate::currentDate().toString(S("dd/MM/yyyy"));
    const QJsonObject& ann = mails.at(0);
    const QJsonObject& pieter = mails.at(1);
    EXPECT_EQ(pieter.value(S("subject")).toString(), S("Zerozu zending - %1 - Coppens Pieter").arg(today));
    EXPECT_TRUE(pieter.value(S("to")).toString().contains(S("pieter.coppens@zonnedal.be")));
    // The institution's own text, its lower-case placeholder filled too.
    const QString body = pieter.value(S("plain")).toString();
    EXPECT_TRUE(body.startsWith(S("Beste Pieter,"))) << body.toStdString();
    EXPECT_TRUE(
        body.contains(S("In bijlage vind je de RL's van Coppens Pieter voor de zending van Sint-Michiels.")))
        << body.toStdString();
    QStringList names = AttachmentNames(pieter);
    // The names are sorted because only the set of attachments matters here, not their order in
    // the mail.
    names.sort();
    EXPECT_EQ(names, (QStringList{S("Zending_20270620_RL10-20270915-Coppens-Pieter.pdf"),
                                  S("Zending_20270620_RL11-20270901-Coppens-Pieter.pdf"),
                                  S("Zending_20270620_RL16-20270901-Coppens-Pieter.pdf")}));
    EXPECT_EQ(AttachmentNames(ann), QStringList{S("Zending_20270620_RL14-20271001-Smets-Ann.pdf")});
    EXPECT_TRUE(ann.value(S("to")).toString().contains(S("ann.smets@zonnedal.be")));
}

// The institution's own text has priority, and one made up of blanks counts as none. The mail then
// takes its text from the screen's setting.
TEST_F(RlZendingTest, ABlankInstitutionTextFallsBackOnTheSettingWithEveryOtherPercentAsTyped)
{
    ASSERT_TRUE(StartMailServer());
    Exec(S("UPDATE INSTELLING SET IS_MAILTEKSTRL = '   ' WHERE IS_ID = 2"));
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    form->SetMailRL(true);
    // Only the first two %s are filled, with the surname and the first name. The %d after 100 and
    // the third %s must reach the reader as typed, so the text cannot be handled as an ordinary
    // format string.
    form->SetMailInhoud(S("Beste %s %s,\r\n\r\nUw RL is voor 100%d in orde (%s)."));
    // One ticked row gives one mail, which is the number the test waits for.
    OnlyFor(form, S("Martens"));
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    Create(form);
    const QList<QJsonObject> mails = Mails(1);
    ASSERT_EQ(mails.size(), 1);
    const QString body = mails.at(0).value(S("plain")).toString();
    EXPECT_TRUE(body.startsWith(S("Beste Martens Sofie,"))) << body.toStdString();
    EXPECT_TRUE(body.contains(S("Uw RL is voor 100%d in orde (%s)."))) << body.toStdString();
}

// Refusing the example cancels the mailing alone. The commit has already been done by then, so the
// print and the success message still follow.
TEST_F(RlZendingTest, AnUnconfirmedExampleSendsNothingAndStillShowsTheResult)
{
    ASSERT_TRUE(StartMailServer());
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    form->SetMailRL(true);
    FDialogs.ExpectQuestion(mrNo, S("Deze mail versturen?"));
    FDialogs.Clear();
    Create(form);
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 3) << texts.join(S(" / ")).toStdString();
    EXPECT_TRUE(texts.at(1).startsWith(S("Afdruk RL_SMZ"))) << texts.at(1).toStdString();
    // The absence of a mail can only be shown by waiting: the peer gets 1.5 seconds to report one,
    // after which its folder must be empty too.
    EXPECT_TRUE(FMail.Peer()->WaitForLine("RECEIVED", 1500).isEmpty());
    EXPECT_TRUE(QDir(FMail.MailDir()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(form->ZendingWritten()) << "the shipment stays committed";
}

// Without a mail server the screen explains which ways of sending exist and then goes on. Two
// texts mean that no example mail was offered.
TEST_F(RlZendingTest, WithoutAMailServerNothingIsMailed)
{
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    form->SetMailRL(true);
    FDialogs.Clear();
    Create(form);
    const QStringList texts = FDialogs.Texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(S(" / ")).toStdString();
    EXPECT_TRUE(texts.at(0).startsWith(S("Elektronisch versturen van RL's kan enkel via:")))
        << texts.at(0).toStdString();
}

TEST_F(RlZendingTest, TheOfficialPrintFromThePrintMenuGivesOnePDFPerTickedRow)
{
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    // Three rows remain ticked here, and the row ticked by hand below makes four. The one waiting
    // RL left out must not get a PDF.
    OnlyFor(form, S("Coppens"));
    TQumoClientDataSet* rows = form->CDSZendingRL();
    ASSERT_TRUE(rows->Locate(S("J_TEXT1"), S("Smets")));
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    rows->Post();
    QTemporaryDir out;
    // Answers the save dialog in place of the user. Only the folder of the chosen name is used:
    // the files get their own names and no gekozen.pdf appears.
    const auto former = Qumodlg::SetSaveFileNameHandler(
        [&](const QString&, const QString&, const QString&) { return out.filePath(S("gekozen.pdf")); });
    form->PrintAction(2, TRLZendingForm::OfficieleAfdrukReport());
    // The handler is shared by the whole program and refers to the local folder, so the former one
    // is put back before that folder goes out of scope.
    Qumodlg::SetSaveFileNameHandler(former);
    QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{S("Zending_20270620_RL10-20270915-Coppens-Pieter.pdf"),
                                  S("Zending_20270620_RL11-20270901-Coppens-Pieter.pdf"),
                                  S("Zending_20270620_RL14-20271001-Smets-Ann.pdf"),
                                  S("Zending_20270620_RL16-20270901-Coppens-Pieter.pdf")}));
    // Each with the layout of its own type.
    const struct
    {
        const char* File;
        const char* Title;
        const char* Detail;
    } cases[] = {
        {"Zending_20270620_RL10-20270915-Coppens-Pieter.pdf", "RL 10 - Melding plage uren", "Coppens"},
        {"Zending_20270620_RL14-20271001-Smets-Ann.pdf", "RL 14 - Wijziging IBAN en BIC", "BE71063123456700"},
        {"Zending_20270620_RL11-20270901-Coppens-Pieter.pdf", "RL 11", "30/06/2028"}};
    // The texts show that each RL type has its own layout, with its own title and a value that
    // belongs to that RL.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const QString text = Pdftext::Text(out.filePath(S(c.File)));
        EXPECT_TRUE(text.contains(S(c.Title))) << text.toStdString();
        EXPECT_TRUE(text.contains(S(c.Detail))) << text.toStdString();
    }
}

// The overview is printed once for the whole shipment, and then each ticked row gets its own
// official print. Three ticked rows thus give four prints.
TEST_F(RlZendingTest, AfterTheShipmentTheOverviewAndOneCopyPerRowArePrinted)
{
    TRLZendingForm* form = Prepared();
    ASSERT_NE(form, nullptr);
    OnlyFor(form, S("Coppens"));
    form->SetPrintContents(true);
    form->SetPrintRL(true);
    // Zero is set on purpose: the number used for printing is raised to 1, so a ticked official
    // print still yields paper.
    form->SetCopies(0);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    // The options are pushed so that the output file set below applies to this test alone; the pop
    // after the creation restores the former ones.
    pm->PushPrintOptions(true);
    QTemporaryDir out;
    pm->Options().OutputFileName = out.filePath(S("afdruk.pdf"));
    QStringList printed;
    QString overview;
    // The overview is read as soon as it is printed, before the prints that follow can use the
    // same output name.
    form->OnAfterPrint = [&](TQumoForm&, const QString& report) {
        printed << report;
        if (report == TRLZendingForm::OverzichtReport())
            overview = Pdftext::Text(out.filePath(S("afdruk.pdf")));
    };
    Create(form);
    pm->PopPrintOptions();
    // "Copies" 0 prints one of each.
    EXPECT_EQ(
        printed,
        (QStringList{TRLZendingForm::OverzichtReport(), TRLZendingForm::OfficieleAfdrukReport(),
                     TRLZendingForm::OfficieleAfdrukReport(), TRLZendingForm::OfficieleAfdrukReport()}));
    EXPECT_EQ(form->PrintCopies(), 1);
    // The overview lists the messages taken into the shipment.
    EXPECT_TRUE(overview.contains(S("Overzicht opgenomen berichten"))) << overview.toStdString();
    EXPECT_TRUE(overview.contains(form->Referentie())) << overview.toStdString();
    EXPECT_TRUE(overview.contains(S("Coppens"))) << overview.toStdString();
    EXPECT_FALSE(overview.contains(S("Martens"))) << overview.toStdString();
}

TEST_F(RlZendingTest, TheTestShipmentTheTicksAndTheZerozuProgram)
{
    // The department's program: a script that notes the folder it runs in.
    const QString zerozu = FConfig.path() + S("/zerozu/");
    QDir().mkpath(zerozu);
    const QString program = FConfig.path() + S("/zerozuprogramma.sh");
    {
        // The inner block closes the script before it is started, because Linux refuses to run a
        // file that is still open for writing.
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // In the shell $0 is the script's own path, so the working folder is noted in
        // zerozuprogramma.sh.map beside the script.
        script.write("#!/bin/sh\npwd > \"$0.map\"\n");
    }
    // A newly written file is not executable, so the owner's right to run it is added.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Adminprefs::ZerozuProgram() = program;
    TRLZendingForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    auto* start = Child<QToolButton>(form, "SBZerozu");
    EXPECT_EQ(start->toolTip(), S("Zerozu programma starten"));
    ASSERT_TRUE(start->isEnabled());
    start->click();
    QString map;
    // The program runs apart from the screen, so its note is awaited: 400 turns of 50 ms, at most
    // about 20 seconds. An empty file counts as not yet written.
    for (int i = 0; i < 400 && map.isEmpty(); ++i) {
        QFile noted(program + S(".map"));
        if (noted.open(QIODevice::ReadOnly))
            map = QString::fromLocal8Bit(noted.readAll()).trimmed();
        if (map.isEmpty())
            QThread::msleep(50);
    }
    // The setting ends in a slash and pwd prints none, hence the cleaning of both paths.
    EXPECT_EQ(QDir::cleanPath(map), QDir::cleanPath(zerozu));

    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    Child<QCheckBox>(form, "CBTestZending")->setChecked(true);
    Child<QPushButton>(form, "BMain")->click();
    EXPECT_TRUE(FCalls.last().Data.value(3).toBool()) << "a test shipment";
    // Unticking is checked twice, in the screen's rows and in JOBDATA, because the server makes
    // the shipment from its own copy of the ticks.
    Child<QPushButton>(form, "BSelectNone")->click();
    TQumoClientDataSet* rows = form->CDSZendingRL();
    int ticked = 0;
    for (rows->First(); !rows->Eof(); rows->Next())
        ticked += rows->FieldByName(S("J_BOOLEAN1"))->AsString() == S("+") ? 1 : 0;
    EXPECT_EQ(ticked, 0);
    EXPECT_EQ(
        Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_BOOLEAN1 = '+'").arg(form->JobID()))
            .toInt(),
        0)
        << "each tick reaches the server";
    Child<QPushButton>(form, "BSelectAll")->click();
    EXPECT_EQ(
        Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_BOOLEAN1 = '+'").arg(form->JobID()))
            .toInt(),
        5);
    // A choice is "+" or "-"; anything else stays as typed and is refused.
    rows->First();
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN2"))->SetAsString(S("j"));
    // Post must throw; ADD_FAILURE reports the case in which it returns. The message names the
    // column by its title on the screen, not by its field name.
    try {
        rows->Post();
        ADD_FAILURE() << "posted";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Vul \"+\" of \"-\" in bij \"RL Mailen\"."));
    }
    // A refused post leaves the row in edit mode with the typed value still in it. Cancel drops
    // that value.
    EXPECT_EQ(rows->State(), dsEdit);
    rows->Cancel();
}

TEST_F(RlZendingTest, SigningAndTheCopyForTheNetworkComeAfterTheCommit)
{
    TRLZendingForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    ASSERT_TRUE(Child<QCheckBox>(form, "CBGOZending")->isChecked());
    // Set before the preparation, since the columns are shown or hidden when the rows come in.
    // Mailing is off, so its column stays hidden.
    form->SetSignRl(true);
    Child<QPushButton>(form, "BMain")->click();
    // The sign column shows with the setting.
    EXPECT_TRUE(form->CDSZendingRL()->FieldByName(S("J_BOOLEAN4"))->Visible());
    EXPECT_FALSE(form->CDSZendingRL()->FieldByName(S("J_BOOLEAN2"))->Visible());
    FDialogs.Clear();
    // The network box is still ticked this time, so the copy is tried after the commit and after
    // the signing.
    Child<QPushButton>(form, "BMain")->click();
    const QStringList texts = FDialogs.Texts();
    // The signing stand-in, then the network without a server configured,
    // which stops what follows (the success message) but keeps the commit.
    ASSERT_EQ(texts.size(), 2) << texts.join(S(" / ")).toStdString();
    EXPECT_TRUE(texts.at(0).startsWith(S("Digitaal tekenen is niet beschikbaar op dit platform")))
        << texts.at(0).toStdString();
    EXPECT_TRUE(texts.at(1).contains(S("FTPHost"))) << texts.at(1).toStdString();
    // What fails after the commit does not undo it: the file exists and the RLs keep status Z.
    EXPECT_TRUE(form->ZendingWritten());
    for (const QString& status : Statuses())
        EXPECT_TRUE(status.contains(S(":Z:"))) << status.toStdString();
}

TEST_F(RlZendingTest, TheWrittenFileIsCopiedToTheNetworksServer)
{
    // The network's server: FTP over explicit TLS on loopback.
    QTemporaryDir ftp;
    // Only the folder named in FTPDir is made in advance. The folder 023456 below it is not, so
    // the transfer has to create it.
    QDir(ftp.path()).mkpath(S("root/zerozu"));
    TestCertificate cert;
    QString error;
    ASSERT_TRUE(TestCertificate::Make(ftp.path(), S("ftp"), cert, &error)) << error.toStdString();
    const QString password = S("Go-Geheim-2718");
    PeerProcess peer(Testpaths::Path(Testpaths::FtpPeer),
                     {S("--root"), ftp.filePath(S("root")), S("--user"), S("qumo"), S("--password"), password,
                      S("--cert"), cert.CertFile, S("--key"), cert.KeyFile});
    // The port is known only once the peer runs, so the start is checked before the port goes into
    // the settings.
    ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
    {
        // The settings are written to the file before the screen uses them, and the block releases
        // the ini object right after the update.
        const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), false);
        const QString section = TGOTransferDataModule::SettingsSection();
        ini->WriteString(section, S("FTPHost"), S("127.0.0.1"));
        ini->WriteInteger(section, S("FTPPort"), peer.Port());
        ini->WriteString(section, S("FTPPassword"), password);
        // The certificate made for this test serves as its own authority, so the client can verify
        // the server without any outside certificate.
        ini->WriteString(section, S("FTPCAFile"), cert.CertFile);
        ini->WriteString(section, S("FTPDir"), S("zerozu"));
        ini->UpdateFile();
    }
    TRLZendingForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(2);
    ASSERT_TRUE(Child<QCheckBox>(form, "CBGOZending")->isChecked());
    Child<QPushButton>(form, "BMain")->click();
    FDialogs.Clear();
    Child<QPushButton>(form, "BMain")->click();
    // The message about the copy comes before the success message, because the screen reports the
    // result only after the last step.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Het zendingsbestand werd met succes naar de server gekopieerd"),
                           S("De zending met %1 werd met succes aangemaakt(met 1 waarschuwingen).")
                               .arg(form->ReferentieNr())}))
        << FDialogs.Texts().join(S(" / ")).toStdString();
    // The zip file in the institution's folder, named after the moment it went.
    const QString folder = ftp.filePath(S("root/zerozu/023456"));
    QStringList sent;
    // The folder is looked at for up to 400 turns of 25 ms, about 10 seconds, until the file is
    // there.
    for (int i = 0; i < 400 && sent.isEmpty(); ++i) {
        sent = QDir(folder).entryList(QDir::Files);
        if (sent.isEmpty())
            QThread::msleep(25);
    }
    ASSERT_EQ(sent.size(), 1);
    // The time of sending is put before the zip file's own name, so only the end of the name is
    // fixed.
    EXPECT_TRUE(sent.at(0).endsWith(QFileInfo(ZipOf(form)).fileName())) << sent.at(0).toStdString();
}

// Job 66 runs for a user with the edit right of a shipment screen only, and
// writes into no document but its own.
TEST_F(RlZendingTest, TheServerChecksTheRightAndTheDocument)
{
    // Calls the job without the screen, as any client could, so that the server's own checks are
    // tested. It returns the server's refusal, or an empty text when both steps went through.
    const auto run = [&](const char* user, int docID) {
        const auto connection = FServer.Login(S(user));
        const int jobID = Serverjobs::GetJobID(*connection);
        const QVariant data = Serverjobs::CreateJobData(
            Rlzending::JobData(2, docID, false, false, S("20270101000000999RLZ"), 0, S("x.RLZ")));
        QString message;
        try {
            Serverjobs::PrepareJob(*connection, Rlzendingjobs::JobRLZending, jobID, data);
            Serverjobs::ExecuteJob(*connection, Rlzendingjobs::JobRLZending, jobID, data);
        } catch (const EQumoError& e) {
            message = e.Message();
        }
        // Stands outside the try block so that the job is cleaned after a refusal as well.
        Serverjobs::CleanJob(*connection, Rlzendingjobs::JobRLZending, jobID);
        return message;
    };
    // The two users differ only in bit 4: the first has 1, the second 1 | 4 = 5. With the same
    // screen and the same document, only the second may run the job.
    FServer.CreateUser(S("lezer"), {{S("TRLZendingForm"), 1}});
    FServer.CreateUser(S("zender"), {{S("TRLZendingForm"), 1 | 4}});
    EXPECT_TRUE(run("lezer", 999999).contains(S("Onvoldoende rechten")))
        << run("lezer", 999999).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = 999999")).toInt(), 0);
    // An RL's own document row is no shipment.
    const int rlDoc = Value(S("SELECT MIN(DC_ID) FROM INSTELLINGDOCUMENT WHERE DC_RL_FK IS NOT NULL AND "
                              "DC_INSTELLING_FK = 2"))
                          .toInt();
    // The right is sufficient here, so the refusal comes from the document: it belongs to a single
    // RL and must not be overwritten with shipment lines.
    EXPECT_TRUE(run("zender", rlDoc).contains(S("geen RL zending"))) << run("zender", rlDoc).toStdString();
    // The row still exists afterwards, so neither the refused job nor its clean step touched it.
    EXPECT_EQ(
        Value(
            S("SELECT COUNT(*) FROM INSTELLINGDOCUMENT WHERE DC_ID = %1 AND DC_RL_FK IS NOT NULL").arg(rlDoc))
            .toInt(),
        1);
    EXPECT_EQ(run("zender", 999999), QString());
    // One header and three lines for each of five RLs. They are stored although the commit flag
    // was false, and this clean call, which carries no data, leaves them in place.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = 999999")).toInt(), 16);
}

// The settings page edits the screen's kept values; the mail text keeps its
// lines through the settings file.
TEST_F(RlZendingTest, TheSettingsPageAndTheKeptSettings)
{
    TRLZendingForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    // The default text has two %s for the surname and the first name, and its lines end in CR LF.
    EXPECT_EQ(form->MailInhoud(), S("Beste,\r\n\r\nGelieve in bijlage de RL voor %s %s te vinden."));
    TRLZendingSettingsFrame frame;
    EXPECT_EQ(frame.GetTabCaption(), S("RL Zending"));
    EXPECT_EQ(frame.MailText(), S("Beste,\r\n\r\nGelieve in bijlage de RL voor %s %s te vinden.\r\n    "))
        << "the design text";
    frame.SetForm(form);
    form->SetPrintRL(true);
    form->SetCopies(3);
    frame.Load();
    // Loading fills the widgets but does not count as a change made by the user.
    EXPECT_FALSE(frame.Modified());
    auto* copies = Child<QSpinBox>(&frame, "SECopies");
    EXPECT_EQ(copies->value(), 3);
    EXPECT_EQ(copies->minimum(), 1);
    EXPECT_EQ(copies->maximum(), 10);
    // The number of copies can be edited only while the official print is ticked, which is why
    // PrintRL was set before the load.
    EXPECT_TRUE(copies->isEnabled());
    auto* printRL = Child<QCheckBox>(&frame, "CBPrintRL");
    printRL->click();
    EXPECT_FALSE(copies->isEnabled());
    EXPECT_TRUE(frame.Modified());
    // Ticking the box again brings the number of copies back into use. Modified compares the
    // widgets with the loaded values, so boxes that were switched back no longer count as a
    // change.
    printRL->click();
    EXPECT_TRUE(copies->isEnabled());
    Child<QCheckBox>(&frame, "CBMailRL")->click();
    EXPECT_TRUE(copies->isEnabled()) << "the mail box follows the official-print box";
    Child<QCheckBox>(&frame, "CBMailRL")->click();
    EXPECT_FALSE(frame.Modified());
    // Only the mail text changes.
    Child<QPlainTextEdit>(&frame, "MMailInhoud")->setPlainText(S("Dag %s %s,\n\nin bijlage je RL.\n  "));
    EXPECT_TRUE(frame.Modified());
    // Saving writes to the form and takes the saved values as the new starting point. The text
    // widget uses LF, and the form gets each line end as CR LF, with the closing blanks kept.
    frame.Save();
    EXPECT_EQ(form->MailInhoud(), S("Dag %s %s,\r\n\r\nin bijlage je RL.\r\n  "));
    EXPECT_FALSE(frame.Modified());
    // A page on another screen does nothing.
    TRLZendingSettingsFrame other;
    QWidget notAShipment;
    // The page accepts any widget but works only with a shipment screen; Load and Save on this one
    // must pass without effect.
    other.SetForm(&notAShipment);
    other.Load();
    other.Save();
    EXPECT_FALSE(other.Modified());

    // Through the settings file: the text with its line breaks; without the
    // official print no copies.
    form->SetMailRL(true);
    // The first save writes 4 copies with the official print on, the second has 7 with it off. The
    // reopened screen must show neither number but the default, 1.
    form->SetCopies(4);
    form->SaveFormSettings();
    form->SetPrintRL(false);
    form->SetCopies(7);
    form->SaveFormSettings();
    // The form is deleted so that the next one has to take its values from the settings file.
    delete form;
    TRLZendingForm* again = OpenFromMenu();
    ASSERT_NE(again, nullptr);
    // An ini value takes up one line, so this shows that the line breaks and the closing blanks
    // survive being written and read back.
    EXPECT_EQ(again->MailInhoud(), S("Dag %s %s,\r\n\r\nin bijlage je RL.\r\n  "));
    EXPECT_TRUE(again->MailRL());
    EXPECT_FALSE(again->PrintRL());
    EXPECT_EQ(again->Copies(), 1) << "Copies is neither written nor read without the official print";
    EXPECT_EQ(again->PrintCopies(), 1);
}

} // namespace
