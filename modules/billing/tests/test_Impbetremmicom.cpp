// The import of a Remmicom payment file: the file rebuilt where its size is
// no multiple of 41, its bytes packed two to a character for job 463, a
// garbled file refused with nothing booked, the books' target groups asked
// about, and the payments booked against the demo invoices with the file
// renamed afterwards.

#include "Moduletest.h"
#include "Testpaths.h"
#include "formats/Betaling.h"
#include "jobs/school/Schooljobs.h"
#include "payments/Frmimpbet.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QByteArray Fixture()
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/remmicom/pay.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void Schrijf(const QString& pad, const QByteArray& bytes)
{
    QFile file(pad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(Impbetaling, AFileOfWholeRecordsIsKeptAndAnyOtherRebuilt)
{
    const QByteArray lf = Fixture();
    ASSERT_EQ(lf.size(), 123);
    EXPECT_EQ(Impbetaling::Herbouw(lf), lf);
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    ASSERT_EQ(crlf.size(), 126);
    EXPECT_EQ(Impbetaling::Herbouw(crlf), lf);
    // Empty lines go, short lines are padded to 40, the last gets its LF.
    EXPECT_EQ(Impbetaling::Herbouw(QByteArray(38, 'a') + "\n\n" + QByteArray(38, 'b')),
              QByteArray(38, 'a') + "  \n" + QByteArray(38, 'b') + "  \n");
    // A longer line stays as it is; UTF-8 becomes one byte a character.
    EXPECT_EQ(Impbetaling::Herbouw(QByteArray(41, 'c') + "\r\n"), QByteArray(41, 'c') + "\n");
    EXPECT_EQ(Impbetaling::Herbouw("\xC3\xA9"), QByteArray("\xE9").leftJustified(40, ' ') + "\n");
}

TEST(Impbetaling, TheBytesArePackedTwoToACharacter)
{
    const QByteArray bytes("AB\x01\xFF" "C", 5);
    const QString tekst = Betalingsbestand::Inpakken(bytes);
    ASSERT_EQ(tekst.size(), 5);
    EXPECT_EQ(tekst.at(0).unicode(), 0x4241);
    EXPECT_EQ(tekst.at(1).unicode(), 0xFF01);
    EXPECT_EQ(tekst.at(2).unicode(), 0x0043);
    EXPECT_EQ(tekst.at(3).unicode(), 0);
    EXPECT_EQ(tekst.at(4).unicode(), 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tekst.utf16()), 5), bytes);
    EXPECT_EQ(Betalingsbestand::Uitpakken(tekst), bytes);
    EXPECT_EQ(Betalingsbestand::Uitpakken(Betalingsbestand::Inpakken(Fixture())), Fixture());
    EXPECT_TRUE(Betalingsbestand::Inpakken(QByteArray()).isEmpty());
}

class ImpbetremmicomTest : public TModuleTest
{
protected:
    ImpbetremmicomTest() : TModuleTest("ImpbetremmicomTest") {}

    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        ASSERT_TRUE(FMap.isValid());
    }

    TImpBetRemmicomForm* Open()
    {
        auto* form = dynamic_cast<TImpBetRemmicomForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, TImpBetRemmicomForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(hoofdgroep, nullptr);
        if (hoofdgroep) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->show();
        return form;
    }

    // The payments booked in F1 as "invoice|amount|date".
    QStringList Betalingen()
    {
        return Rows(S("SELECT PDD_INVOICE_FK, PDD_LOCALAMOUNT, PDD_DATEVALUTA, PDD_IDEN_FK, PD_YEAR, PD_MONTH, "
                      "PD_DOCUMENT, PD_DESCRIPTION FROM PAYMDET JOIN PAYMDOC ON PD_ID = PDD_PAYMDOCUMENT_FK "
                      "WHERE PD_DETAILBOOK_FK = 5 AND PD_DESCRIPTION LIKE 'Remmicom%' ORDER BY PDD_ID"));
    }

    QString Pad(const char* naam) const { return FMap.path() + QDir::separator() + S(naam); }

    QTemporaryDir FMap;
};

TEST_F(ImpbetremmicomTest, ThePaymentsAreBookedAndTheFileRenamed)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Import betalingen uit Remmicom"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToHoofdGroepSelForm"));
    EXPECT_FALSE(Enabled(form, "AImport"));
    EXPECT_FALSE(form->BImport->isEnabled());
    // Payment books of type 9, invoice books of type 5, of main group 1.
    EXPECT_FALSE(form->SEBetalingen->LookupText(S("D1")));
    ASSERT_TRUE(form->SEBetalingen->LookupText(S("F1")));
    EXPECT_FALSE(form->SEFacturen->LookupText(S("F1")));
    EXPECT_FALSE(form->SEFacturen->LookupText(S("D3")));
    ASSERT_TRUE(form->SEFacturen->LookupText(S("D1")));
    EXPECT_EQ(form->BetaalboekId(), 5);
    EXPECT_EQ(form->FactuurboekId(), 2);
    EXPECT_FALSE(Enabled(form, "AImport"));
    Schrijf(Pad("pay.txt"), Fixture());
    Schrijf(Pad("Verwerktpay.txt"), "van vroeger");
    form->EBestand->setText(Pad("pay.txt"));
    ASSERT_TRUE(Enabled(form, "AImport"));
    EXPECT_TRUE(form->BImport->isEnabled());
    FDialogs.Clear();
    form->BImport->click();
    EXPECT_EQ(FDialogs.Texts().join(S("\n")).toStdString(), "Einde import betalingen");
    EXPECT_TRUE(form->Verwerkt());
    // By document number, by structured message, a part payment; numbered
    // after the book's last payment of the year.
    EXPECT_EQ(Betalingen().join(S("\n")).toStdString(), (QStringList{S("1896|2050000|2026-12-16|1|2026|12|1892|Remmicom pay.txt"),
                                         S("1897|1640000|2026-12-17|7|2026|12|1892|Remmicom pay.txt"),
                                         S("1898|410000|2026-12-18|8|2026|12|1892|Remmicom pay.txt")}).join(S("\n")).toStdString());
    EXPECT_FALSE(QFile::exists(Pad("pay.txt")));
    QFile verwerkt(Pad("Verwerktpay.txt"));
    ASSERT_TRUE(verwerkt.open(QIODevice::ReadOnly));
    EXPECT_EQ(verwerkt.readAll(), Fixture());

    // The same file with CR LF is rebuilt and booked in a new document.
    QByteArray crlf = Fixture();
    crlf.replace("\n", "\r\n");
    Schrijf(Pad("pay.txt"), crlf);
    const int vorigeJob = form->JobId();
    FDialogs.Clear();
    form->BImport->click();
    EXPECT_EQ(FDialogs.Texts().join(S("\n")).toStdString(), "Einde import betalingen");
    EXPECT_NE(form->JobId(), vorigeJob);
    const QStringList tweemaal = Betalingen();
    ASSERT_EQ(tweemaal.size(), 6);
    EXPECT_EQ(tweemaal.at(3).toStdString(), "1896|2050000|2026-12-16|1|2026|12|1893|Remmicom pay.txt");
    QFile opnieuw(Pad("Verwerktpay.txt"));
    ASSERT_TRUE(opnieuw.open(QIODevice::ReadOnly));
    EXPECT_EQ(opnieuw.readAll(), crlf);

    // A name that cannot be taken (a folder of that name): told, the
    // payments booked all the same.
    Schrijf(Pad("mei.txt"), Fixture());
    ASSERT_TRUE(QDir(FMap.path()).mkpath(S("Verwerktmei.txt/bezet")));
    form->EBestand->setText(Pad("mei.txt"));
    FDialogs.Clear();
    form->BImport->click();
    EXPECT_EQ(FDialogs.Texts().join(S("\n")).toStdString(),
              (S("De hernoeming van het bestand ") + Pad("mei.txt") + S(" naar ") + Pad("Verwerktmei.txt")
               + S(" is niet gelukt. De verwerking is voor de rest goed verlopen\nEinde import betalingen"))
                  .toStdString());
    EXPECT_EQ(Betalingen().size(), 9);
    EXPECT_TRUE(QFile::exists(Pad("mei.txt")));
}

TEST_F(ImpbetremmicomTest, AGarbledFileIsRefusedWithNothingBooked)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->SEBetalingen->LookupText(S("F1")));
    ASSERT_TRUE(form->SEFacturen->LookupText(S("D1")));
    QByteArray fout = Fixture();
    fout.replace(31, 9, "0000AB500");
    Schrijf(Pad("pay.txt"), fout);
    form->EBestand->setText(Pad("pay.txt"));
    FDialogs.Clear();
    Trigger(form, "AImport");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het betalingsbestand bevat fouten.")});
    EXPECT_FALSE(form->Verwerkt());
    EXPECT_TRUE(Betalingen().isEmpty());
    EXPECT_TRUE(QFile::exists(Pad("pay.txt")));
    EXPECT_FALSE(QFile::exists(Pad("Verwerktpay.txt")));

    // The server refuses such bytes too, and a record naming no invoice of
    // the book, booking nothing.
    auto& server = FServer.Connection()->Server();
    EXPECT_ANY_THROW(server.ExecuteJob(463, 1, TQumoForm::CreateJobData({5, S("pay.txt"), Betalingsbestand::Inpakken(fout), 2})));
    QByteArray onbekend = Fixture();
    onbekend.replace(0, 22, "0000000099000000000000");
    EXPECT_ANY_THROW(
        server.ExecuteJob(463, 1, TQumoForm::CreateJobData({5, S("pay.txt"), Betalingsbestand::Inpakken(onbekend), 2})));
    // A month up to which the payment book is locked books nothing.
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (93101, 5, 1, 2026, 12)"));
    EXPECT_ANY_THROW(
        server.ExecuteJob(463, 1, TQumoForm::CreateJobData({5, S("pay.txt"), Betalingsbestand::Inpakken(Fixture()), 2})));
    Exec(S("DELETE FROM DETAILBOEKSLOT WHERE OS_ID = 93101"));
    // Books of other types are no job data.
    EXPECT_ANY_THROW(
        server.ExecuteJob(463, 1, TQumoForm::CreateJobData({2, S("pay.txt"), Betalingsbestand::Inpakken(Fixture()), 5})));
    EXPECT_TRUE(Betalingen().isEmpty());
    // The same bytes as they should be are booked.
    server.ExecuteJob(463, 1, TQumoForm::CreateJobData({5, S("pay.txt"), Betalingsbestand::Inpakken(Fixture()), 2}));
    EXPECT_EQ(Betalingen().size(), 3);
}

TEST_F(ImpbetremmicomTest, BooksOfDifferentTargetGroupsAreAskedAboutAndClearedWhenReadAgain)
{
    Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = 1 WHERE DB_ID = 2"));
    Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPI_FK = 3 WHERE DB_ID = 5"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->SEBetalingen->LookupText(S("F1")));
    ASSERT_TRUE(form->SEFacturen->LookupText(S("D1")));
    Schrijf(Pad("pay.txt"), Fixture());
    form->EBestand->setText(Pad("pay.txt"));
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo, S("De doelgroepen van de geselecteerde detailboeken stemmen niet overeen.\r\nWilt u "
                                    "de betalingen toch importeren?"));
    Trigger(form, "AImport");
    EXPECT_TRUE(Betalingen().isEmpty());
    EXPECT_TRUE(QFile::exists(Pad("pay.txt")));
    // The payment book's invoice target group matching: no question.
    Exec(S("UPDATE DETAILBOEK SET DB_TARGETGROUPA_FK = 1 WHERE DB_ID = 5"));
    form->CDSFactuurboeken->Close();
    form->CDSBetaalboeken->Close();
    form->CDSBetaalboeken->Open();
    form->CDSFactuurboeken->Open();
    // Read again: both choices start over.
    EXPECT_EQ(form->SEBetalingen->GetLookupID(), -1);
    EXPECT_EQ(form->SEFacturen->GetLookupID(), -1);
    EXPECT_FALSE(Enabled(form, "AImport"));
    ASSERT_TRUE(form->SEBetalingen->LookupText(S("F1")));
    ASSERT_TRUE(form->SEFacturen->LookupText(S("D1")));
    FDialogs.Clear();
    Trigger(form, "AImport");
    EXPECT_EQ(FDialogs.Texts().join(S("\n")).toStdString(), "Einde import betalingen");
    EXPECT_EQ(Betalingen().size(), 3);
}

} // namespace
