// The deletion of a range of documents on the demo school, from the menu
// entries of deliveries and of invoices: the texts and proposals, the lock
// of the period, the count of what the server removed and of what it keeps
// because an invoice refers to it.

#include "Moduletest.h"
#include "Typing.h"
#include "groupwise/Frmdelcommc.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The tests drive the two deletion screens against a test server that has the school jobs
// registered. A test opens a screen with Open, fills in book and period with Kies, answers the
// confirmation through FDialogs and then queries the database, so that the screen's message and
// the real rows are checked separately.
class VerwijderingdocumentenTest : public TModuleTest
{
protected:
    VerwijderingdocumentenTest() : TModuleTest("VerwijderingdocumentenTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // Makes the screen by its class name and walks up two browsers, from the books to the main
    // groups, to put the latter on hoofdgroep. The tests use 1 for C1, D2 and L1 and 0 for A3. The
    // caller deletes the form; nullptr means that no form of the expected class came back.
    TDelCommCForm* Open(const char* klasse, int hoofdgroep)
    {
        auto* form = dynamic_cast<TDelCommCForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr);
        // EXPECT_NE lets the code go on, so a null form has to be stopped here.
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        return form;
    }

    // A failed ASSERT leaves this helper only and not the calling test, which then goes on with
    // whatever was filled in.
    static void Kies(TDelCommCForm* form, const char* boek, const char* jaar, const char* maand)
    {
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        for (auto [edit, text] : {std::pair{form->EDJaar, jaar}, std::pair{form->EDMaand, maand}}) {
            // The screen opens with the current year and month proposed, so the old text has to go
            // before the new one is typed.
            edit->clear();
            Typing::Type(edit, S(text));
        }
    }

    // boek is the key of the book and not its code: C1 is 4 and A3 is 7.
    int Documenten(int boek, int jaar, int maand)
    {
        return Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_DETAILBOOK_FK = %1 AND CD_YEAR = %2 AND CD_MONTH = %3")
                         .arg(boek)
                         .arg(jaar)
                         .arg(maand))
            .toInt();
    }
};

constexpr auto cInfo =
    "OPGELET :\r\n\r\n- Een annulatie van documenten heeft tot gevolg dat ook de statistieken verdwijnen.\r\n\r\n"
    "- Documenten waarnaar verwezen wordt vanuit een volgend niveau in de ketting, kunnen niet geannuleerd worden.";

TEST_F(VerwijderingdocumentenTest, BothScreensOpenFromTheirMenuWithTheirTextsAndProposals)
{
    const struct
    {
        const char* Klasse;
        const char* Menu;
        const char* Caption;
        const char* Browse;
    } cases[] = {
        {"TDelCommCSCLevForm", "Leveringen|Groepsgewijs|Verwijdering documenten",
         "Fact : Leveringen-Groepsgewijs-Verwijdering documenten : verwijdering leveringen", "ToDelCommCSCLevDbkForm"},
        {"TDelCommCSCFacForm", "Facturen/creditnota's|Groepsgewijs|Verwijdering documenten",
         "Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering documenten : verwijdering facturen",
         "ToDelCommCSCFacDbkForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        EXPECT_EQ(FormManager().FindFormDef(S(c.Klasse))->MenuPath, S(c.Menu));
        auto* form = Open(c.Klasse, 1);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Caption));
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S(c.Browse));
        EXPECT_EQ(form->LBInfo->text(), S(cInfo));
        // The proposed period follows the system date, so the expected texts are computed instead
        // of fixed.
        EXPECT_EQ(form->EDJaar->text(), QString::number(QDate::currentDate().year()));
        EXPECT_EQ(form->EDMaand->text(), QString::number(QDate::currentDate().month()));
        EXPECT_EQ(form->EDVanDoc->text(), S("1"));
        EXPECT_EQ(form->EDTotDoc->text(), S("2147483647"));
        // Year, month and range are filled in at this point; the button waits for a book.
        EXPECT_FALSE(form->BTStart->isEnabled());
        delete form;
    }
    // The delivery books only, and the button with every field filled.
    auto* form = Open("TDelCommCSCLevForm", 1);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->LUDetailboek->LookupText(S("D1")));
    Kies(form, "L1", "2026", "2");
    EXPECT_TRUE(form->BTStart->isEnabled());
    form->EDTotDoc->clear();
    EXPECT_FALSE(form->BTStart->isEnabled());
    delete form;
}

// The lock row is for book 4, which is C1. December 2025 must be refused although 12 is above 3,
// so the year counts before the month. The row does not touch D2, which accepts March 2026.
TEST_F(VerwijderingdocumentenTest, ALockInMarchRefusesTheMonthsUpToMarchAndAcceptsApril)
{
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (9001, 4, 2, 2026, 3)"));
    auto* form = Open("TDelCommCSCFacForm", 1);
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* Boek;
        const char* Jaar;
        const char* Maand;
        bool Geweigerd;
    } cases[] = {
        {"C1", "2026", "1", true},  {"C1", "2026", "3", true},  {"C1", "2025", "12", true},
        {"C1", "2026", "4", false}, {"D2", "2020", "1", false}, {"D2", "2026", "3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Boek) + " " + c.Maand + "/" + c.Jaar);
        Kies(form, c.Boek, c.Jaar, c.Maand);
        // Texts() must hold the dialogs of this case alone: a refusal is compared with the whole
        // list, which also shows that no question came before it.
        FDialogs.Clear();
        if (!c.Geweigerd)
            FDialogs.ExpectQuestion(mrYes, S("Verder"));
        form->BTStart->click();
        ASSERT_FALSE(FDialogs.Texts().isEmpty());
        if (c.Geweigerd)
            EXPECT_EQ(FDialogs.Texts(), QStringList{S("De periode met betrekking tot de te verwijderen documenten en het "
                                                      "detailboek, is vergrendeld. Derhalve kunnen geen documenten "
                                                      "worden verwijderd")});
        else
            EXPECT_EQ(FDialogs.Last().Text, S("Aantal documenten verwijderd : 0 van de 0"));
    }
    delete form;
}

TEST_F(VerwijderingdocumentenTest, TheRangeIsDeletedOnTheServerAndAnAnsweredNoDeletesNothing)
{
    auto* form = Open("TDelCommCSCFacForm", 1);
    ASSERT_NE(form, nullptr);
    Kies(form, "C1", "2025", "12");
    ASSERT_EQ(Documenten(4, 2025, 12), 2);
    FDialogs.ExpectQuestion(mrNo, S("Verder"));
    form->BTStart->click();
    EXPECT_EQ(Documenten(4, 2025, 12), 2);

    // December 2025 holds 2025140002 and 2025140003. Raising the first number to 2025140003 leaves
    // one document in the range, hence "1 van de 1" and not "1 van de 2".
    form->EDVanDoc->setText(S("2025140003"));
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Aantal documenten verwijderd : 1 van de 1"));
    EXPECT_EQ(Rows(S("SELECT CD_DOCUMENT FROM COMMDOC WHERE CD_DETAILBOOK_FK = 4 AND CD_YEAR = 2025 AND CD_MONTH = 12")),
              QStringList{S("2025140002")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = 6")).toInt(), 0);
    // The job data goes by position: book, year, month, first and last number are at 0 to 4. This
    // is a reference to the form's own list, so it must be read before the form is deleted.
    const QVariantList& w = form->JobData();
    ASSERT_EQ(w.size(), 8);
    EXPECT_EQ(w.at(0).toInt(), 4);
    EXPECT_EQ(w.at(1).toInt(), 2025);
    EXPECT_EQ(w.at(2).toInt(), 12);
    EXPECT_EQ(w.at(3).toLongLong(), 2025140003);
    EXPECT_EQ(w.at(4).toLongLong(), 2147483647);
    EXPECT_EQ(w.at(5).toInt(), -1);
    EXPECT_EQ(w.at(6).toString(), S("6"));
    EXPECT_EQ(w.at(7).toInt(), 4);
    delete form;
}

// The inserted line belongs to document 101 and points to delivery 301 through
// CDD_COMMDOCUMENT2_FK. That link keeps 301: four deliveries are in the range, three go, and the
// message shows the difference.
TEST_F(VerwijderingdocumentenTest, ADeliveryAnInvoiceRefersToIsKeptAndCountedAsNotRemoved)
{
    // The February meals of A3: one of them already on an invoice.
    Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_QTY, CDD_PRICE, CDD_REDUCTION, "
           "CDD_AMOUNT, CDT_DESCRIPTION, CDD_DATEDELIVERY, CDD_COMMDOCUMENT2_FK) "
           "VALUES (9001, 101, 200, 10000, 45000, 0, 45000, 'Middagmalen', '2026-02-27', 301)"));
    auto* form = Open("TDelCommCSCLevForm", 0);
    ASSERT_NE(form, nullptr);
    Kies(form, "A3", "2026", "2");
    FDialogs.ExpectQuestion(mrYes, S("Verder"));
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Aantal documenten verwijderd : 3 van de 4"));
    EXPECT_EQ(Rows(S("SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7 AND CD_YEAR = 2026")), QStringList{S("301")});
    delete form;
}

// The job is started without the button, so the refusal has to come from the server. June 2025 is
// the last locked month itself, the edge of the lock.
TEST_F(VerwijderingdocumentenTest, TheServerRefusesALockedPeriodItself)
{
    auto* form = Open("TDelCommCSCLevForm", 0);
    ASSERT_NE(form, nullptr);
    // A3 is locked up to June 2025.
    try {
        form->ExecuteJob(199, form->GetJobID(),
                         TQumoForm::CreateJobData({7, 2025, 6, 1, 2147483647, -1, S("3"), 4}));
        ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(S("vergrendeld"))) << e.Message().toStdString();
    }
    delete form;
}

} // namespace
