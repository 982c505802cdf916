// The upload of a shipment file from disk to the server, opened from its
// menu entry on the demo school: the line-length and institution checks,
// and the document job 69 makes with the file's lines under it.

#include "Frmuploadzending.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "db/Serverjobs.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A line of the shipment layout: its text padded with blanks to 210.
QString Lijn(const QString& text, int length = 210)
{
    // Passing true cuts longer text as well, so the result has exactly the asked length.
    // Lijn(text, 209) therefore yields a line one character short, which the refusal test uses.
    return text.leftJustified(length, QLatin1Char(' '), true);
}

// Each test opens the real form, writes its input file to a temporary folder and reads the outcome
// back from the database with SQL, so form, job and tables are checked together.
class UploadZendingTest : public TModuleTest
{
protected:
    UploadZendingTest() : TModuleTest("UploadZendingTest") {}

    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves that function alone, not this one. Without
        // this check the module would be loaded on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
        ASSERT_TRUE(FDir.isValid());
    }

    // A file of these lines, each closed by "\r\n".
    QString Bestand(const char* name, const QStringList& lines)
    {
        // The file goes out in binary mode, so "\r\n" stays two bytes, and Latin-1 gives one byte
        // per character. An empty list still creates a file, of zero bytes. The QFile destructor
        // closes it on return, before the caller hands the path to the form.
        const QString path = FDir.filePath(S(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            file.write(line.toLatin1() + "\r\n");
        return path;
    }

    TUploadZendingForm* Open()
    {
        // EXPECT with a separate return is used because ASSERT needs a function that returns void.
        // A null result is caught by the caller's own ASSERT.
        const TQumoFormDef* def = FormManager().FindFormDef(TUploadZendingForm::StaticClassName());
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        EXPECT_EQ(def->MenuPath, S("Zerozu|Inlezen zendingsbestand"));
        EXPECT_EQ(def->TopMenu, S("Personeel"));
        TUploadZendingForm* form = nullptr;
        Qumodlg::RunAction([&] {
            // The cast gives null if the registered class creates something else. The form is
            // shown inside the same action that creates it.
            form = dynamic_cast<TUploadZendingForm*>(
                Mgrdock::NewQumoFormWithBrowser(nullptr, TUploadZendingForm::StaticClassName()));
            if (form)
                form->show();
        });
        return form;
    }

    // Chooses the document type by its code, as typed.
    static void KiesType(TUploadZendingForm* form, const char* code)
    {
        Qumodlg::RunAction([&] { form->LEType()->LookupText(S(code)); });
    }

    QStringList Opgeslagen()
    {
        // Packs each document into one string of id, institution, type code, reference and line
        // count, for instance "880001:2:RLZ:2026121900000042RLZ :0". The LIKE keeps other
        // documents out of the comparison, and the ordering by id makes the list predictable.
        return Rows(S("SELECT DC_ID || ':' || DC_INSTELLING_FK || ':' || P_CODE || ':' || DC_REFERENTIE || ':' || "
                      "(SELECT COUNT(*) FROM ZEROZUTERUGZENDING WHERE EZ_DOCUMENT_FK = DC_ID) "
                      "FROM INSTELLINGDOCUMENT JOIN PARMTAB ON P_ID = DC_TYPE_FKP "
                      "WHERE DC_OMSCHRIJVING LIKE 'Ingelezen zending%' ORDER BY DC_ID"));
    }

    // Counts over the whole table, whatever the document, so lines left without a matching
    // document would show up too.
    int Lijnen() { return Rows(S("SELECT COUNT(*) FROM ZEROZUTERUGZENDING")).value(0).toInt(); }

    QTemporaryDir FDir;
};

// The first six characters are the institution number, 023456. The next twenty,
// "2026121900000042RLZ " with its closing blank, are what the tests expect as reference, so that
// blank must stay.
const QString cHeader = S("0234562026121900000042RLZ ");

TEST_F(UploadZendingTest, ReadIsEnabledByAnExistingFileAndAType)
{
    QPointer<TUploadZendingForm> form = Open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), S("PS Zerozu Inlezen zendingsbestand naar server"));
    EXPECT_EQ(form->TabCaption(), S("Inlezen zending"));
    EXPECT_EQ(form->Group(), S("Zerozu"));
    EXPECT_FALSE(form->BLezen()->isEnabled());
    // The path is filled in but the file does not exist. Once the type is chosen as well, the
    // missing file is the one thing left that can keep the button off.
    form->EBestand()->setText(FDir.filePath(S("bestaat-niet.txt")));
    KiesType(form, "RLZ");
    EXPECT_EQ(form->LEType()->Text(), S("RLZ"));
    EXPECT_FALSE(form->BLezen()->isEnabled());
    form->EBestand()->setText(Bestand("zending.txt", {Lijn(cHeader)}));
    EXPECT_TRUE(form->BLezen()->isEnabled());
    // Takes the type away again while the file still exists, so the button has to follow both
    // conditions in either direction.
    Qumodlg::RunAction([&] { form->LEType()->SetLookupID(-1); });
    EXPECT_FALSE(form->BLezen()->isEnabled());
    delete form.data();
}

TEST_F(UploadZendingTest, AFaultyFileIsRefusedBeforeAnythingReachesTheServer)
{
    const struct
    {
        const char* Name;
        QStringList Lines;
        QString Message;
    } cases[] = {
        {"kort.txt", {Lijn(cHeader), Lijn(S("000001")), Lijn(S("000002"), 209), Lijn(S("000003"))},
         S("Lengte van lijn 2 (209) is niet 210.")},
        {"leeg.txt", {}, S("Kon de instelling van de zending () niet vinden.")},
        {"onbekend.txt", {Lijn(S("9999992026121900000042RLZ "))},
         S("Kon de instelling van de zending (999999) niet vinden.")},
    };
    QPointer<TUploadZendingForm> form = Open();
    ASSERT_TRUE(form);
    KiesType(form, "RLZ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        form->EBestand()->setText(Bestand(c.Name, c.Lines));
        ASSERT_TRUE(form->BLezen()->isEnabled());
        // Drops the messages of the previous round, so the comparison below sees just those of
        // this click.
        FDialogs.Clear();
        form->BLezen()->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{c.Message});
        // Checked after each refusal, so a failure points at the file that let something through.
        EXPECT_TRUE(Opgeslagen().isEmpty());
        EXPECT_EQ(Lijnen(), 0);
    }
    delete form.data();
}

TEST_F(UploadZendingTest, TheSameFileReadTwiceGivesTwoDocumentsWithTheirLines)
{
    // One header and two messages make three stored lines, the 3 at the end of the strings
    // expected below.
    const QStringList lines{Lijn(cHeader), Lijn(S("100001 bericht een")), Lijn(S("100002 bericht twee"))};
    QPointer<TUploadZendingForm> form = Open();
    ASSERT_TRUE(form);
    KiesType(form, "RLZ");
    form->EBestand()->setText(Bestand("zending.txt", lines));
    QList<int> docs;
    // The same form and file are used in both rounds, and the document id is kept after each
    // because the form holds the latest one.
    for (int i = 0; i < 2; ++i) {
        FDialogs.Clear();
        form->BLezen()->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S("Zending met succes naar server overgebracht.")});
        EXPECT_EQ(form->ISID(), 2);
        EXPECT_EQ(form->LEInstelling()->GetLookupID(), 2);
        EXPECT_EQ(form->Referentie(), S("2026121900000042RLZ "));
        docs << form->DocID();
    }
    ASSERT_NE(docs.at(0), docs.at(1));
    EXPECT_EQ(form->MZending()->toPlainText(), lines.join(QLatin1Char('\n')));
    const QString ref = S("2026121900000042RLZ ");
    // Both documents carry the same reference, so it does not identify a document. The query sorts
    // by id, so this order also requires the second id to be higher than the first.
    EXPECT_EQ(Opgeslagen(), (QStringList{S("%1:2:RLZ:%2:3").arg(docs.at(0)).arg(ref),
                                         S("%1:2:RLZ:%2:3").arg(docs.at(1)).arg(ref)}));
    // The lines in order, the header first with 0.
    QStringList expected;
    // The sequence number is the index in the file: "0:" goes before the header and "1:" before
    // "100001 bericht een". The padding blanks must come back from the database too.
    for (int i = 0; i < lines.size(); ++i)
        expected << S("%1:%2").arg(i).arg(lines.at(i));
    EXPECT_EQ(Rows(S("SELECT EZ_VOLGNUMMER || ':' || EZ_LIJN FROM ZEROZUTERUGZENDING WHERE EZ_DOCUMENT_FK = %1 "
                     "ORDER BY EZ_VOLGNUMMER")
                       .arg(docs.at(1))),
              expected);
    delete form.data();
}

// Job 69 itself: the upload screen's right, and only a known institution,
// document type and a free document id.
TEST_F(UploadZendingTest, JobSixtyNineRefusesWhatItCannotStore)
{
    const QString ref = S("2026121900000042RLZ ");
    FServer.CreateUser(S("lezer"), {{S("TUploadZendingForm"), TQumoDBForm::RightRead}});
    FServer.CreateUser(S("inlezer"), {{S("TUploadZendingForm"), TQumoDBForm::RightRead | TQumoDBForm::RightEdit}});
    const auto lezer = FServer.Login(S("lezer"));
    // The data holds institution, document id, type code and reference, in that order. The same
    // values are accepted further down from the user with edit right, so here the missing right is
    // the cause of the refusal.
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 69, 0, Serverjobs::CreateJobData({2, 880001, S("RLZ"), ref})),
                 Exception);
    const auto inlezer = FServer.Login(S("inlezer"));
    const struct
    {
        // Each entry spoils one thing in otherwise good data: the type, the institution, the
        // absent reference and the negative document id.
        QVariantList Data;
    } refused[] = {
        {{2, 880001, S("GEENTYPE"), ref}},
        {{777, 880001, S("RLZ"), ref}},
        {{2, 880001, S("RLZ")}},
        {{2, -1, S("RLZ"), ref}},
    };
    for (const auto& c : refused)
        EXPECT_THROW(Serverjobs::ExecuteJob(*inlezer, 69, 0, Serverjobs::CreateJobData(c.Data)), Exception)
            << c.Data.value(0).toInt() << " " << c.Data.value(2).toString().toStdString();
    EXPECT_TRUE(Opgeslagen().isEmpty());
    // The refused calls left id 880001 free, so it can be used here. The job stores the document
    // alone, which is why the line count below is 0. The repeat after it names institution 1
    // instead of 2, so the id by itself is enough to clash.
    Serverjobs::ExecuteJob(*inlezer, 69, 0, Serverjobs::CreateJobData({2, 880001, S("RLZ"), ref}));
    EXPECT_EQ(Opgeslagen(), QStringList{S("880001:2:RLZ:%1:0").arg(ref)});
    // The same document id twice is refused.
    EXPECT_THROW(Serverjobs::ExecuteJob(*inlezer, 69, 0, Serverjobs::CreateJobData({1, 880001, S("RLZ"), ref})),
                 Exception);
    EXPECT_EQ(Opgeslagen().size(), 1);
}

} // namespace
