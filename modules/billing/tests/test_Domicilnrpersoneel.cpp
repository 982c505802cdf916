// The staff members' Dom'80 numbers per financial book on the demo school,
// from the menu entry: the book list, the grid of its staff members that
// job 227 prepares, the number reduced to its digits before the check, the
// previous book's changes written when another book is chosen, and the
// numbers written when the grid closes.

#include "Moduletest.h"
#include "payments/Frmdomicilp.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

namespace {

class DomicilnrpersoneelTest : public TModuleTest
{
protected:
    DomicilnrpersoneelTest() : TModuleTest("DomicilnrpersoneelTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // A second financial book of staff members.
    void TweedeBoek()
    {
        // The type, main group and account are copied from book 10, so the new book shows up in
        // the same list. Without a book 10 the SELECT yields no row and nothing is inserted,
        // without an error.
        Exec(S("INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, "
               "DB_MAINGROUP_FK, DB_PARTACC_FK) SELECT 90, 'A8', 'Betalingen personeel 2', DB_TYPE_FKP, 'P', 'C', "
               "DB_MAINGROUP_FK, DB_PARTACC_FK FROM DETAILBOEK WHERE DB_ID = 10"));
    }

    // The order matters: the main group decides which books are listed, and the link opens the
    // grid for the book the cursor is on. On failure it returns nullptr, which the caller must
    // test.
    ToDomicilPForm* Grid(int boek = 10)
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, ToDetailboekSelDomPForm::StaticClassName());
        auto* boeken = dynamic_cast<ToDetailboekSelDomPForm*>(form);
        EXPECT_NE(boeken, nullptr);
        if (!boeken)
            return nullptr;
        boeken->show();
        // Kept because the tests go on to move the cursor of the book list, which is how a user
        // chooses another book.
        FBoeken = boeken;
        // The staff's books are of the general main group.
        if (auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 0));
        }
        EXPECT_TRUE(boeken->CDSDetailboeken->Locate(S("DB_ID"), boek));
        auto* grid = dynamic_cast<ToDomicilPForm*>(boeken->OpenFormLink(S("Personeelsleden")));
        EXPECT_NE(grid, nullptr);
        if (grid)
            grid->show();
        return grid;
    }

    // Reads the database, not the grid, so it tells whether a number was really written. A missing
    // row gives an empty string too, the same as an empty number.
    QString Nummer(int boek, int personeel)
    {
        return Rows(S("SELECT DI_ACCOUNT FROM DOMICILIERINGNR WHERE DI_DETAILBOEK_FK = %1 AND DI_IDEN_FK = %2")
                        .arg(boek)
                        .arg(personeel))
            .value(0);
    }

    void Typ(ToDomicilPForm* grid, const char* code, const QString& nummer)
    {
        // A failing ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(grid->CDSDomicilNr->Locate(S("PS_CODE"), S(code)));
        // The row stays in edit state with the typed text; the "ABewaren" action checks and posts
        // it.
        grid->CDSDomicilNr->Edit();
        grid->CDSDomicilNr->FieldByName(S("J_TEXT1"))->SetText(nummer);
    }

    ToDetailboekSelDomPForm* FBoeken = nullptr;
};

TEST_F(DomicilnrpersoneelTest, TheFinancialBooksListTheirStaffAndTheNumberIsReducedAndChecked)
{
    ToDomicilPForm* grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(FBoeken->Caption(), S("Fact : Basisgegevens-Domiciliëringsnummers personeel : Detailboeken"));
    EXPECT_EQ(grid->Caption(), S("Fact : Organisatie-Domiciliëringsnummers personeel : personeelsleden"));
    // Only the financial books.
    for (FBoeken->CDSDetailboeken->First(); !FBoeken->CDSDetailboeken->Eof(); FBoeken->CDSDetailboeken->Next())
        EXPECT_EQ(Rows(S("SELECT P_CODE FROM DETAILBOEK JOIN PARMTAB ON P_ID = DB_TYPE_FKP WHERE DB_ID = %1")
                           .arg(FBoeken->CDSDetailboeken->FieldByName(S("DB_ID"))->AsInteger())),
                  QStringList{S("9")});
    // A staff member without a number has a row as well, otherwise there would be nothing to type
    // in.
    EXPECT_EQ(grid->CDSDomicilNr->RecordCount(), Rows(S("SELECT COUNT(*) FROM PERSONEEL")).value(0).toInt());
    // The demo number of Bart De Wilde.
    ASSERT_TRUE(grid->CDSDomicilNr->Locate(S("PS_CODE"), S("BDW")));
    EXPECT_EQ(grid->CDSDomicilNr->FieldByName(S("J_TEXT1"))->AsString(), S("063123456783"));

    // Without a Fout the number is accepted and must read as Bewaard; with one, Bewaard is not
    // looked at. The last two digits must equal the first ten modulo 97, with 97 standing for a
    // rest of 0: 9700000000 is a multiple of 97, so ending in 97 passes and ending in 00 fails.
    // Letters and dashes drop out before the length is checked, and 11 digits are too few. An
    // empty number is allowed and clears the row.
    const struct
    {
        const char* Getypt;
        const char* Bewaard;
        const char* Fout;
    } gevallen[] = {
        {"310-1234567-37 oude rekening", "310123456737", nullptr},
        {"970000000097", "970000000097", nullptr},
        {"970000000000", nullptr, "Domiciliëringsnummer niet correct. Modulo 97 klopt niet."},
        {"31012345673", nullptr, "Domiciliëringsnummer niet correct. Lengte niet correct."},
        {"", "", nullptr},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Getypt);
        FDialogs.Clear();
        Typ(grid, "KVA", S(geval.Getypt));
        Trigger(grid, "ABewaren");
        if (geval.Fout) {
            EXPECT_EQ(FDialogs.Texts(), QStringList{S(geval.Fout)});
            // A refused number keeps the row in edit state so that it can be corrected. Cancel
            // drops it, or the next case would start in a row still being edited.
            EXPECT_EQ(grid->CDSDomicilNr->State(), dsEdit);
            grid->CDSDomicilNr->Cancel();
        } else {
            EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("\n")).toStdString();
            EXPECT_EQ(grid->CDSDomicilNr->FieldByName(S("J_TEXT1"))->AsString(), S(geval.Bewaard));
        }
    }
    // The last case emptied the number, so it is typed again to have something to write.
    Typ(grid, "KVA", S("310-1234567-37"));
    Trigger(grid, "ABewaren");
    // Saving a row keeps it in the grid's own data; the form still counts it as a change to be
    // written.
    EXPECT_TRUE(grid->Gewijzigd());
    // Closing writes the numbers.
    EXPECT_TRUE(grid->close());
    EXPECT_EQ(Nummer(10, 1), S("310123456737"));
    // Staff member 2 was not edited, and the existing number survives the writing.
    EXPECT_EQ(Nummer(10, 2), S("063123456783"));
}

TEST_F(DomicilnrpersoneelTest, ChoosingAnotherBookWritesThePreviousBooksChangesFirst)
{
    TweedeBoek();
    ToDomicilPForm* grid = Grid();
    ASSERT_NE(grid, nullptr);
    const int job = grid->JobID();
    Typ(grid, "SMA", S("310123456737"));
    Trigger(grid, "ABewaren");
    // Saved in the grid, but not yet in the database. This makes sure that the next step is what
    // writes it.
    EXPECT_EQ(Nummer(10, 3), QString());

    // Moving the cursor is enough: the grid writes the rows of book 10 and then loads those of
    // book 90.
    ASSERT_TRUE(FBoeken->CDSDetailboeken->Locate(S("DB_ID"), 90));
    EXPECT_EQ(Nummer(10, 3), S("310123456737"));
    // The job number is reused for the second book, so the rows of the first have to be replaced,
    // not added to.
    EXPECT_EQ(grid->JobID(), job);
    EXPECT_FALSE(grid->Gewijzigd());
    ASSERT_TRUE(grid->CDSDomicilNr->Locate(S("PS_CODE"), S("SMA")));
    // The number just typed belongs to book 10. Seeing it here would mean that rows of the
    // previous book were left behind.
    EXPECT_EQ(grid->CDSDomicilNr->FieldByName(S("J_TEXT1"))->AsString(), QString());
    // Unchanged rows of the second book write nothing when closing.
    EXPECT_TRUE(grid->close());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOMICILIERINGNR WHERE DI_DETAILBOEK_FK = 90")), QStringList{S("0")});
    // The job's working rows are removed on closing, for both books.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 227")), QStringList{S("0")});
}

} // namespace
