// The POM sending run of the mail screen on the demo school, driven from its
// menu entry with a recording POM transport: a PDF per address placed in the
// bucket, the run's report byte for byte, the batch recorded only for the
// report's own name, the private folder gone afterwards (also after a failed
// upload), and closing refused during a run.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "net/Secrets.h"
#include "printing/Frmmaildoccsc.h"
#include "printing/Pomrapport.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "net/Pomcomm.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// One bucket upload as the recording transport saw it. Text and Pom are read during the call,
// because the PDF and the rows of the job are gone once the run has ended.
struct TUpload
{
    QString File;
    QString Bucket;
    QString AccessKeyID;
    QString SecretAccessKey;
    QString Text;
    // One entry per document of the job, as number and flag: "2025120001|+" after the POM step.
    QStringList Pom;
};

// Drives the mail screen without a network. Recording installs a transport that copies what the
// run hands over into the members below, OpenPrepared brings the screen to the point where
// BTVerzenden can be clicked, and the tests then compare the copies with the database and the
// dialogs. Recording must come before that click, and FForm must be set before the first upload.
class PomverzendenTest : public TModuleTest
{
protected:
    PomverzendenTest() : TModuleTest("PomverzendenTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // Mail settings are stored as for an ordinary mail run. OpenPrepared replaces the mailer's
        // transport, so a mail sent by mistake ends up in FMails, where the tests can see it.
        TSMTPSettings smtp;
        smtp.Host = S("smtp.example.be");
        smtp.SenderAddress = S("secretariaat@example.be");
        Screenmailer::SaveSettings(smtp);
        // Lotte's family takes mail at three addresses, Wout's at one.
        Exec(S("UPDATE LEERLING SET LL_FLAGS = %1, LL_VADEREMAIL = 'vader.peeters@example.be', "
               "LL_MOEDEREMAIL = 'moeder.peeters@example.be', LL_VOOGDEMAIL = 'voogd.peeters@example.be' "
               "WHERE LL_ID = 1")
                 .arg(0x10000000 | 0x2000000 | 0x4000000 | 0x8000000));
        // The flags are overwritten as a whole: two of the four bits given to the other pupil,
        // with a single address.
        Exec(S("UPDATE LEERLING SET LL_FLAGS = %1, LL_VADEREMAIL = 'vader.janssens@example.be' WHERE LL_ID = 2")
                 .arg(0x10000000 | 0x2000000));
        // These values come back in FAuth, joined with bars, which shows that the run passes each
        // of them on to the transport.
        Exec(S("UPDATE POMPARENTSENDER SET PPS_APIURL = 'https://pom.example.be/api', PPS_AUTHTOKENEXPIRESIN = 300, "
               "PPS_PLATFORM = 'QUMO', PPS_APPNAME = 'Administratie', PPS_ENVIRONMENTID = 'ENV-7'"));
        // The password and the secret key are stored sealed, while the tests expect the readable
        // text in FAuth and in the uploads. The run therefore has to open both; the user name and
        // the access key ID are stored as they are.
        Exec(S("UPDATE POMSENDER SET POM_USERNAME = 'zonnebloem', POM_PASSWORD = '%1', "
               "POM_BUCKETACCESSKEYID = 'AKIA1', POM_BUCKETSECRETACCESSKEY = '%2' WHERE POM_ID = 1")
                 .arg(Secrets::Seal(S("pom-wachtwoord")), Secrets::Seal(S("geheime-sleutel"))));
        // 125.00 and 12.50; Wout's family pays by direct debit to the
        // book's creditor, Lotte's mandate is no longer active.
        Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = 1250000 WHERE CD_ID = 1"));
        Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = 125000 WHERE CD_ID = 2"));
        Exec(S("UPDATE DETAILBOEK SET DB_DOMICIL = '+' WHERE DB_ID = 2"));
        // Both pupils have a mandate for creditor 1, and only the flag differs. The active one for
        // pupil 2 makes that line a DirectDebitNote with a memo date; the inactive one leaves
        // pupil 1 an Invoice with a due date.
        Exec(S("INSERT INTO MANDAAT (MD_ID, MD_SCHULDEISER_FK, MD_TYPEIDEN, MD_IDEN_FK, MD_IDENTIFICATIE, MD_ACTIVE) "
               "VALUES (9001, 1, 'L', 2, 'ZZ-L2', '+'), (9002, 1, 'L', 1, 'ZZ-L1', '-')"));
    }

    void TearDown() override
    {
        // The transport is held by TPomComm and not by the fixture, and its functions capture this
        // fixture. It has to be replaced before the fixture is destroyed.
        TPomComm::SetTransport(TPomTransport::Refusing());
        TModuleTest::TearDown();
    }

    // Records every call; the report is read when it is handed over.
    void Recording(std::function<QString(const QString& expected)> answer = {})
    {
        TPomTransport t;
        // The settings are joined into one string so that a test can compare them at once. The
        // fixed token must come back in the report upload, which proves that the run keeps it in
        // the same authentication data.
        t.AccessToken = [this](const TPomAuth& auth) {
            FAuth = QStringList{auth.ApiURL(), auth.UserName(), auth.Password(),
                                QString::number(auth.AuthTokenExpiresIn()), auth.Platform(), auth.AppName(),
                                auth.EnvironmentID()}
                        .join(QLatin1Char('|'));
            return S("token-1");
        };
        t.BucketUpload = [this](const QString& file, const QString& bucket, const QString& key,
                                const QString& secret) {
            // The hook runs before anything is recorded. When it raises an error, the call is
            // counted by the hook but leaves no entry in FUploads.
            if (OnUpload)
                OnUpload(file);
            TUpload upload{file, bucket, key, secret, QString(), {}};
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
            upload.Text = Pdftext::Text(file);
            // Read while the run is busy, since the job is cleaned afterwards. The sort by
            // document number makes the list comparable with a fixed one.
            upload.Pom = Rows(S("SELECT TN_DOCUMENT, TN_POM FROM FACTAFDRUK WHERE TN_JOBID = %1 ORDER BY TN_DOCUMENT")
                                  .arg(FForm->JobId()));
            // The file before it was removed after its upload.
            if (!FUploads.isEmpty()) {
                // This covers each file but the last of a run; for that one the tests check that
                // the whole folder is gone.
                EXPECT_FALSE(QFile::exists(FUploads.last().File)) << FUploads.last().File.toStdString();
            }
            // Added only now, so that last() above still means the previous upload.
            FUploads << upload;
        };
        t.UploadReport = [this, answer](const TPomAuth& auth, const QString& report, const QString& apiURL,
                                        const QString& senderID, QString&) {
            EXPECT_EQ(auth.AccessToken(), S("token-1"));
            FReportFile = report;
            FApiURL = apiURL;
            FSenderID = senderID;
            QFile f(report);
            // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function
            // returning QString cannot do.
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << report.toStdString();
            FReport = f.readAll();
            const QString expected = QFileInfo(report).completeBaseName();
            // Without an answer function POM repeats the report's own name, the one reply that
            // counts as success.
            return answer ? answer(expected) : expected;
        };
        TPomComm::SetTransport(std::move(t));
    }

    // Opens the screen, chooses the book and the period, prepares the documents and selects them.
    // The document numbers are optional bounds: with "2025120001" as the upper one, 2025120002
    // stays out. The result is null when the screen cannot be made, so callers assert on it; they
    // end the form with delete or CloseForm.
    TMailDocCSCForm* OpenPrepared(const char* boek = "D1", const char* totDoc = nullptr, const char* vanDoc = nullptr)
    {
        auto* form = dynamic_cast<TMailDocCSCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TMailDocCSCForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // Set before the first click, because the transport's functions ask this form for its job.
        FForm = form;
        form->show();
        // The screen has a browser of books, and that one a browser of main groups. The upper one
        // is put on group 1 before the book is looked up below.
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->Mailer().Transport = [this](const TSMTPSettings&, const TMailMessage& message) { FMails << message; };
        EXPECT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        // Each field is cleared first, as typing would otherwise add to the text already there.
        // The period runs from November to December 2025.
        for (auto [edit, text] : {std::pair{form->EDJaarVan, "2025"}, std::pair{form->EDMaandVan, "11"},
                                  std::pair{form->EDJaarTot, "2025"}, std::pair{form->EDMaandTot, "12"}}) {
            edit->clear();
            Typing::Type(edit, S(text));
        }
        if (totDoc)
            form->EDTotDoc->setText(S(totDoc));
        if (vanDoc)
            form->EDVanDoc->setText(S(vanDoc));
        // The helper does not tick this box: the screen must have done so itself for the chosen
        // book.
        EXPECT_TRUE(form->CBViaPom->isChecked());
        form->BTVoorbereiden->click();
        EXPECT_TRUE(form->CDSOverzicht->Active());
        form->BTAlles->click();
        return form;
    }

    // Counts the whole table, so tests compare with a count taken before the run and do not depend
    // on the number of rows in the demo data.
    int Batches() { return Value(S("SELECT COUNT(*) FROM POMBATCH")).toInt(); }

    // Not owned: it points to the form opened last, for use by the transport during a run.
    TMailDocCSCForm* FForm = nullptr;
    QList<TUpload> FUploads;
    QList<TMailMessage> FMails;
    // Optional hook with which a test steps in during an upload, to raise an error or to try to
    // close the screen.
    std::function<void(const QString&)> OnUpload;
    QString FAuth, FReportFile, FApiURL, FSenderID;
    QByteArray FReport;
};

TEST_F(PomverzendenTest, EveryAddressGetsItsOwnPdfKeyAndLineAndTheBatchIsRecorded)
{
    Recording();
    const int voor = Batches();
    auto* form = OpenPrepared();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->CDSOverzicht->RecordCount(), 2);
    // Taken before sending, to look for the rows of this job once the run has cleaned up.
    const int job = form->JobId();
    FDialogs.Clear();
    form->BTVerzenden->click();

    // Lotte's invoice at three addresses, Wout's at one.
    ASSERT_EQ(FUploads.size(), 4);
    ASSERT_FALSE(FReportFile.isEmpty());
    // The first group is the stamp, the second the identifier. Only the stamp is used further on:
    // it has to return in the PDF names and in the document identifiers of the report.
    const QRegularExpression naam(
        S("^POMreport_(\\d{14})_1234567890_([0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12})\\.csv$"));
    const QRegularExpressionMatch m = naam.match(QFileInfo(FReportFile).fileName());
    ASSERT_TRUE(m.hasMatch()) << FReportFile.toStdString();
    const QString t = m.captured(1);
    const QStringList bestanden{S("Factuur-2025120001-%1.pdf"), S("Factuur-2025120001_1-%1.pdf"),
                                S("Factuur-2025120001_2-%1.pdf"), S("Factuur-2025120002-%1.pdf")};
    // The order is fixed: three uploads for the first invoice, in the order of its addresses, then
    // one for the second.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TUpload& u = FUploads.at(i);
        EXPECT_EQ(QFileInfo(u.File).fileName(), bestanden.at(i).arg(t));
        EXPECT_EQ(u.Bucket + u.AccessKeyID + u.SecretAccessKey, S("zonnebloem-facturenAKIA1geheime-sleutel"));
        // Every PDF is that invoice, and none lands in the process's folder.
        const QString eigen = i < 3 ? S("2025120001") : S("2025120002");
        const QString ander = i < 3 ? S("2025120002") : S("2025120001");
        EXPECT_TRUE(u.Text.contains(eigen)) << u.Text.toStdString();
        // The other invoice's number must be absent, so a PDF holding the whole selection would
        // fail here.
        EXPECT_FALSE(u.Text.contains(ander)) << u.Text.toStdString();
        EXPECT_NE(QFileInfo(u.File).absolutePath(), QDir::currentPath());
        // The PDFs and the report share one folder, which is why the single folder check at the
        // end covers them all.
        EXPECT_EQ(QFileInfo(u.File).absolutePath(), QFileInfo(FReportFile).absolutePath());
        // The POM step (mode 5) ran before the first document was made.
        EXPECT_EQ(u.Pom, (QStringList{S("2025120001|+"), S("2025120002|+")}));
    }
    EXPECT_EQ(FAuth, S("https://pom.example.be/api|zonnebloem|pom-wachtwoord|300|QUMO|Administratie|ENV-7"));
    EXPECT_EQ(FApiURL, S("https://pom.example.be/api"));
    EXPECT_EQ(FSenderID, S("4711"));

    // The heading is taken from the code itself, as its exact text is already fixed by the report
    // test; this test is about the lines.
    const QString kop = Pomrapport::Koptekst();
    const QString vast = S("1234567890;BE68539007547034 GKCCBEBB;");
    QByteArray verwacht = QByteArrayLiteral("\xEF\xBB\xBF") + kop.toUtf8() + "\r\n";
    // T stands for the stamp of the run, which is not known beforehand.
    const QStringList regels{
        S("2025120001_T;Factuur-2025120001.pdf;125;EUR;2025-11-28;;2025-12-28;Invoice;"
          "s3://zonnebloem-facturen/Factuur-2025120001-T.pdf;Factuur-2025120001-T.pdf;202512000176;;;L01;Lotte;Peeters;"
          ";;;;vader.peeters@example.be;;;nl_BE"),
        S("2025120001_1_T;Factuur-2025120001_1.pdf;125;EUR;2025-11-28;;2025-12-28;Invoice;"
          "s3://zonnebloem-facturen/Factuur-2025120001_1-T.pdf;Factuur-2025120001_1-T.pdf;202512000176;;;L11;Lotte;"
          "Peeters;;;;;moeder.peeters@example.be;;;nl_BE"),
        S("2025120001_2_T;Factuur-2025120001_2.pdf;125;EUR;2025-11-28;;2025-12-28;Invoice;"
          "s3://zonnebloem-facturen/Factuur-2025120001_2-T.pdf;Factuur-2025120001_2-T.pdf;202512000176;;;L21;Lotte;"
          "Peeters;;;;;voogd.peeters@example.be;;;nl_BE"),
        S("2025120002_T;Factuur-2025120002.pdf;12.5;EUR;2025-11-28;2025-12-28;;DirectDebitNote;"
          "s3://zonnebloem-facturen/Factuur-2025120002-T.pdf;Factuur-2025120002-T.pdf;202512000277;;;L02;Wout;Janssens;"
          ";;;;vader.janssens@example.be;;;nl_BE"),
    };
    // The marker is replaced together with its neighbours, "_T;" and "-T.pdf", so that no other
    // letter T is touched. "2025120001_1_T;" becomes "2025120001_1_" with the 14 digits and the
    // semicolon; the title "Factuur-2025120001_1.pdf" has no stamp and stays as it is.
    for (const QString& r : regels)
        verwacht += (vast + QString(r).replace(S("_T;"), S("_%1;").arg(t)).replace(S("-T.pdf"), S("-%1.pdf").arg(t)))
                        .toUtf8()
                    + "\r\n";
    EXPECT_EQ(FReport.toStdString(), verwacht.toStdString());

    // The batch is POM's answer, the report's own name.
    const QString batch = QFileInfo(FReportFile).completeBaseName();
    EXPECT_EQ(Batches(), voor + 1);
    // The batch is stored with the sender of the book, POM_ID 1.
    EXPECT_EQ(Rows(S("SELECT POB_BATCH, POB_POMSENDER_FK FROM POMBATCH WHERE POB_BATCH = '%1'").arg(batch)),
              QStringList{batch + S("|1")});
    // The whole list is compared, so an extra dialog would fail as well.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Documenten werden uitgewisseld via POM.\r\nBatchID = %1.").arg(batch)});
    // Nothing stays behind: the folder of the run is gone, no mail went out,
    // the screen is back on the choice with the job cleaned.
    EXPECT_FALSE(QDir(QFileInfo(FReportFile).absolutePath()).exists());
    EXPECT_TRUE(FMails.isEmpty());
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    EXPECT_FALSE(form->PBVerzenden->isVisible());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(job)).toInt(), 0);
    delete form;
}

// Runs the same sending four times with a different reply from POM. A batch may be stored only if
// the reply equals the report's base name; the other replies each have their own message.
TEST_F(PomverzendenTest, OnlyTheReportsOwnNameIsRecorded)
{
    const struct
    {
        const char* Geval;
        // The function that raises an error needs its written return type: without a return
        // statement it would be deduced as void and would not fit here.
        std::function<QString(const QString&)> Antwoord;
        const char* Melding; // %1: the expected name
        bool Bewaard;
    } cases[] = {
        {"no batch id", [](const QString&) { return QString(); }, "Fout bij doorsturen gegevens naar POM.", false},
        {"another batch id", [](const QString&) { return S("BATCH-ELDERS"); }, "BATCH-ELDERS en %1", false},
        {"an error of the upload",
         [](const QString&) -> QString { Qumoutils::RaiseClientError(S("verbinding verbroken")); },
         "Fout bij communicatie met POM : verbinding verbroken", false},
        {"its own name", [](const QString& expected) { return expected; },
         "Documenten werden uitgewisseld via POM.\r\nBatchID = %1.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Geval);
        // The fixture lives through the four cases. An old FReportFile would let the check after
        // the click pass even if this run had sent no report.
        FUploads.clear();
        FReportFile.clear();
        Recording(c.Antwoord);
        const int voor = Batches();
        auto* form = OpenPrepared("D1", "2025120001");
        ASSERT_NE(form, nullptr);
        FDialogs.Clear();
        form->BTVerzenden->click();
        ASSERT_FALSE(FReportFile.isEmpty());
        const QString expected = QFileInfo(FReportFile).completeBaseName();
        // The name is filled in only where the text has a place for it, since arg on a text
        // without a marker makes Qt print a warning.
        const QString melding = S(c.Melding).contains(S("%1")) ? S(c.Melding).arg(expected) : S(c.Melding);
        EXPECT_EQ(FDialogs.Texts(), QStringList{melding});
        EXPECT_EQ(Batches(), voor + (c.Bewaard ? 1 : 0));
        // The folder must go in each case, also when the reply is refused or the upload raises an
        // error.
        EXPECT_FALSE(QDir(QFileInfo(FReportFile).absolutePath()).exists());
        delete form;
    }
}

TEST_F(PomverzendenTest, AFailedBucketUploadStopsTheRunAndLeavesNoFileBehind)
{
    Recording();
    int aantal = 0;
    // The first upload succeeds and the second raises an error, so the run is broken off with two
    // more addresses to go and one file already handled.
    OnUpload = [&](const QString&) {
        if (++aantal == 2)
            Qumoutils::RaiseClientError(S("De bucket weigert het bestand."));
    };
    const int voor = Batches();
    auto* form = OpenPrepared();
    ASSERT_NE(form, nullptr);
    FDialogs.Clear();
    form->BTVerzenden->click();
    EXPECT_EQ(aantal, 2);
    // Two calls but one entry, because the hook raises its error before the upload is recorded.
    ASSERT_EQ(FUploads.size(), 1);
    // The report is never offered once a PDF has failed, so POM is not told of an incomplete run.
    EXPECT_TRUE(FReportFile.isEmpty());
    EXPECT_EQ(Batches(), voor);
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    EXPECT_TRUE(FDialogs.Texts().last().contains(S("De bucket weigert het bestand."))) << FDialogs.Texts().last().toStdString();
    EXPECT_FALSE(QDir(QFileInfo(FUploads.first().File).absolutePath()).exists());
    // After a failure the prepared selection is closed and the screen is back on its first page,
    // so documents must be prepared again before a new attempt.
    EXPECT_FALSE(form->CDSOverzicht->Active());
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    // Closing is refused while a run is busy; that it works here shows that the failed run has
    // ended its busy state.
    EXPECT_TRUE(form->CloseForm());
}

TEST_F(PomverzendenTest, ARefusedAddressIsLeftOutOfTheRunAndOfThePomStep)
{
    // The doubled @ makes the address invalid. It is the only one of that pupil, so the whole
    // document drops out.
    Exec(S("UPDATE LEERLING SET LL_VADEREMAIL = 'vader.janssens@@example' WHERE LL_ID = 2"));
    Recording();
    auto* form = OpenPrepared();
    ASSERT_NE(form, nullptr);
    form->BTVerzenden->click();
    ASSERT_EQ(FUploads.size(), 3);
    for (const TUpload& u : FUploads)
        EXPECT_TRUE(QFileInfo(u.File).fileName().startsWith(S("Factuur-2025120001"))) << u.File.toStdString();
    // The refused document is still a row of the job, hence two rows, but it has no plus. The test
    // asks only that the flag differs and does not fix its value.
    EXPECT_EQ(FUploads.first().Pom.size(), 2);
    EXPECT_EQ(FUploads.first().Pom.value(0), S("2025120001|+"));
    EXPECT_NE(FUploads.first().Pom.value(1), S("2025120002|+"));
    EXPECT_FALSE(QString::fromUtf8(FReport).contains(S("2025120002")));
    delete form;
}

TEST_F(PomverzendenTest, ACreditNoteGoesOutWithItsDueDateAsMemoDateAndWithoutThePomStep)
{
    // Book 4 is given POM sender 1 and a bank account here, so that its credit notes can go out
    // through POM.
    Exec(S("UPDATE DETAILBOEK SET DB_ELECTRONICINVOICE = '+', DB_POMSENDER_FK = 1, DB_BANKACCOUNTFIRM_FK = 1 "
           "WHERE DB_ID = 4"));
    Recording();
    // Equal lower and upper bounds leave exactly one document, which the loop below confirms
    // before sending.
    auto* form = OpenPrepared("C1", "2025140002", "2025140002");
    ASSERT_NE(form, nullptr);
    QStringList docs;
    for (form->CDSOverzicht->First(); !form->CDSOverzicht->Eof(); form->CDSOverzicht->Next())
        docs << form->CDSOverzicht->FieldByName(S("TN_DOCUMENT"))->AsString();
    ASSERT_EQ(docs, QStringList{S("2025140002")});
    form->BTVerzenden->click();
    ASSERT_EQ(FUploads.size(), 1);
    EXPECT_TRUE(QFileInfo(FUploads.first().File).fileName().startsWith(S("Creditnota-2025140002-")));
    // The document is uploaded all the same, while its flag stays at minus: for a credit note the
    // run skips the POM step.
    EXPECT_EQ(FUploads.first().Pom, QStringList{S("2025140002|-")});
    const QStringList regels = QString::fromUtf8(FReport).split(S("\r\n"));
    // Entry 0 is the heading and entry 1 the line of the document.
    ASSERT_GE(regels.size(), 2);
    const QStringList w = regels.at(1).split(QLatin1Char(';'));
    ASSERT_EQ(w.size(), 26);
    EXPECT_EQ(w.at(3), S("Creditnota-2025140002.pdf"));
    // Columns count from 0: amount, memoDate, dueDate and documentType. The empty part between the
    // bars is the due date, whose value has moved to memoDate.
    EXPECT_EQ(w.at(4) + S("|") + w.at(7) + S("|") + w.at(8) + S("|") + w.at(9), S("-16|2025-12-15||CreditNote"));
    EXPECT_EQ(w.at(15), S("L02"));
    delete form;
}

TEST_F(PomverzendenTest, TheScreenDoesNotCloseDuringARun)
{
    Recording();
    // An optional tells "never asked" from "refused": without an upload it stays empty and the
    // test fails, where a plain false would have passed.
    std::optional<bool> gesloten;
    OnUpload = [&](const QString&) {
        // Asks only at the first of the three uploads, in the middle of the run.
        if (!gesloten)
            gesloten = FForm->CloseForm();
    };
    auto* form = OpenPrepared("D1", "2025120001");
    ASSERT_NE(form, nullptr);
    form->BTVerzenden->click();
    ASSERT_TRUE(gesloten.has_value());
    EXPECT_FALSE(*gesloten);
    // The same call succeeds after the run. It also ends the form, so no delete follows.
    EXPECT_TRUE(form->CloseForm());
}

TEST_F(PomverzendenTest, TheProgramsOwnTransportRefusesBeforeAnythingIsMade)
{
    // Replaces the recorder by the refusing transport, the one TearDown puts back.
    TPomComm::SetTransport(TPomTransport::Refusing());
    const int voor = Batches();
    auto* form = OpenPrepared("D1");
    ASSERT_NE(form, nullptr);
    const int job = form->JobId();
    FDialogs.Clear();
    form->BTVerzenden->click();
    // One dialog with the fixed text: the refusal comes before the run does any work that could
    // give a message of its own.
    EXPECT_EQ(FDialogs.Texts(), QStringList{PomComm::NotAvailableText()});
    // No POM step (mode 5) ran.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FACTAFDRUK WHERE TN_JOBID = %1 AND TN_POM = '+'").arg(job)).toInt(), 0);
    EXPECT_EQ(Batches(), voor);
    EXPECT_TRUE(FMails.isEmpty());
    delete form;
}

} // namespace
