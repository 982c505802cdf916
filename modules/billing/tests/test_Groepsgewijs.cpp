// Group-wise creation of documents and group-wise deletion and change of
// detail lines on the demo school, from their menu entries: the pages and
// their visibility, the article lines with their line-type rules, the
// results prepared by the server and the documents and lines the server
// makes, removes or changes; the pupils present on a date; the period lock.

#include "Moduletest.h"
#include "Zonderleveringendemo.h"
#include "Typing.h"
#include "Adminprefs.h"
#include "groupwise/Frmgroep.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Fixture for the group-wise screens. It fixes the work date, because the proposals of the screens
// are derived from it, and offers helpers that fill a screen in the order a user would.
class GroepsgewijsTest : public TModuleTest
{
protected:
    GroepsgewijsTest() : TModuleTest("GroepsgewijsTest") {}
    // The screens leave preparing and making documents to server jobs, so these must be registered
    // on the test server.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // Without the December 2026 deliveries and invoices of the demo school.
        for (const QString& sql : ZonderLeveringenDemo())
            Exec(sql);
        // WerkDatum hands out a reference to a shared value, so the old date is kept here for
        // TearDown to put back.
        FWerkdatum = Adminprefs::WerkDatum();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
    }
    void TearDown() override
    {
        // Without this the fixed date would leak into tests that run later in the same process.
        Adminprefs::WerkDatum() = FWerkdatum;
        TModuleTest::TearDown();
    }

    // The second argument is the main group whose books are offered: group 1 for L1, D1 and C1 in
    // these tests, group 0 for A3. A missing screen is reported and returned as null.
    TGroepForm* Open(const char* klasse, int hoofdgroep)
    {
        auto* form = dynamic_cast<TGroepForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        // The book browser may be null after the check above, hence the test before asking it for
        // its own master.
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        return form;
    }

    // Goes through the typing helper instead of setText, so that what a field does with keystrokes
    // takes part, such as "." becoming the decimal separator.
    static void Zet(QLineEdit* edit, const QString& text) { Typing::Type(edit, text); }

    // A book and an account period of the school year.
    static void Kies(TGroepForm* form, const char* boek, const char* rekening)
    {
        // The assertions end this helper only. A test goes on after a failed choice, though it is
        // then marked as failed.
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        ASSERT_TRUE(form->LURekeningperiode->LookupText(S(rekening))) << rekening;
    }

    qint64 LijnType(const char* code)
    {
        // The type box works with the id of the parameter row, while the tests speak of the code,
        // so the code is looked up first.
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }

    // A new article line of this type on page "Artikelen".
    void NieuweLijn(TGroepForm* form, const char* code)
    {
        // The steps build on each other: show the page, start the line, then choose its type. The
        // line is left open, so the caller must fill it and then Post or Cancel.
        form->PCMain->setCurrentIndex(TGroepForm::pArtikelen);
        form->BTNieuweLijn->click();
        form->CBTypeLijn->SetLookupID(LijnType(code));
    }

    // Reads from the current record, so the data set has to be positioned first.
    static QString Veld(TDataSet* dataSet, const char* veld) { return dataSet->FieldByName(S(veld))->AsString(); }

    QDateTime FWerkdatum;
};

// One loop covers creation, deletion and change for both deliveries and invoices. Labels,
// proposals and visible fields depend mostly on the mode, and the table gives the rest.
TEST_F(GroepsgewijsTest, TheSixScreensOpenFromTheirMenusWithTheirModesCaptionsAndProposals)
{
    const struct
    {
        const char* Klasse;
        const char* Menu;
        const char* Caption;
        const char* Browse;
        // The mode is 0 for creation, 1 for deletion and 2 for change; the checks on visibility
        // below are written in terms of it.
        int Mode;
        const char* Datum;
        const char* Eerste;
    } cases[] = {
        {"TGroepCreSCLevForm", "Leveringen|Groepsgewijs|Aanmaak documenten",
         "Fact : Leveringen-Groepsgewijs-Aanmaak documenten : aanmaak leveringen", "ToGroepCreScLevDbkForm", 0,
         "Datum document", "Eerste document"},
        {"TGroepCreSCFacForm", "Facturen/creditnota's|Groepsgewijs|Aanmaak documenten",
         "Fact : Facturen/creditnota's-Groepsgewijs-Aanmaak documenten : aanmaak facturen", "ToGroepCreScFacDbkForm", 0,
         "Datum document", "Eerste document"},
        {"TGroepDelSCLevForm", "Leveringen|Groepsgewijs|Verwijdering detaillijnen",
         "Fact : Leveringen-Groepsgewijs-Verwijdering detaillijnen", "ToGroepDelScLevDbkForm", 1, "Vanaf datum",
         "Vanaf document"},
        {"TGroepDelSCFacForm", "Facturen/creditnota's|Groepsgewijs|Verwijdering detaillijnen",
         "Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering detaillijnen", "ToGroepDelSCFacDbkForm", 1,
         "Vanaf datum", "Vanaf document"},
        {"TGroepModSCLevForm", "Leveringen|Groepsgewijs|Wijziging detaillijnen",
         "Fact : Leveringen-Groepsgewijs-Wijziging detaillijnen : wijziging detaillijnen leveringen",
         "ToGroepModScLevDbkForm", 2, "Vanaf datum", "Vanaf document"},
        {"TGroepModSCFacForm", "Facturen/creditnota's|Groepsgewijs|Wijziging detaillijnen",
         "Fact : Facturen/creditnota's-Groepsgewijs-Wijziging detaillijnen : wijziging detaillijnen facturen",
         "ToGroepModScFacDbkForm", 2, "Vanaf datum", "Vanaf document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Klasse);
        EXPECT_EQ(FormManager().FindFormDef(S(c.Klasse))->MenuPath, S(c.Menu));
        auto* form = Open(c.Klasse, 1);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(c.Caption));
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S(c.Browse));
        EXPECT_EQ(form->TypePrg(), c.Mode);
        EXPECT_EQ(form->LBDatum->text(), S(c.Datum));
        EXPECT_EQ(form->LBEerste->text(), S(c.Eerste));
        // The school year of the work date.
        EXPECT_EQ(form->EDSchooljaar->text(), S("2025"));
        EXPECT_EQ(form->DETotDatum->date(), QDate(2026, 8, 31));
        // A creation proposes the work date for the new documents. The other modes start their
        // range on the first day of the school year, which with 31 August 2026 as end covers the
        // whole year.
        EXPECT_EQ(form->DEDatum->date(), c.Mode == 0 ? QDate(2026, 3, 2) : QDate(2025, 9, 1));
        EXPECT_EQ(form->EDJaar->text(), S("2026"));
        EXPECT_EQ(form->EDMaand->text(), S("3"));
        // isVisibleTo asks whether the field would show if the form did, so the result does not
        // depend on the window system.
        EXPECT_EQ(form->EDJaar->isVisibleTo(form), c.Mode == 0);
        EXPECT_EQ(form->EDTotDocument->isVisibleTo(form), c.Mode != 0);
        EXPECT_EQ(form->DETotDatum->isVisibleTo(form), c.Mode != 0);
        EXPECT_EQ(form->CBInzage->isVisibleTo(form), c.Mode == 0);
        EXPECT_FALSE(form->CBSelArtikel->isVisibleTo(form));
        EXPECT_EQ(form->DEVervaldatum->isVisibleTo(form), std::string(c.Klasse) == "TGroepCreSCFacForm");
        // Here isHidden is used, which looks at the widget's own flag even when the page around it
        // is not the current one.
        EXPECT_EQ(!form->LBOpgelet->isHidden(), c.Mode == 2);
        EXPECT_EQ(!form->DELeveringsdatum->isHidden(), c.Mode != 2);
        EXPECT_EQ(form->LBVolgorde->text(),
                  c.Mode == 0 ? S("Volgorde aanmaak") : c.Mode == 1 ? S("Volgorde") : S("Volgorde wijziging"));
        // Choosing a book proposes the numbers.
        const char* boek = std::string(c.Menu).starts_with("Leveringen") ? "L1" : "D1";
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek)));
        if (c.Mode == 0) {
            // A creation proposes the next number to give out, which differs per book.
            EXPECT_EQ(form->EDEersteDocument->text(), boek == std::string("L1") ? S("1") : S("2026120001"));
        } else {
            EXPECT_EQ(form->EDEersteDocument->text(), S("1"));
            // The largest signed 32-bit number serves as an open end, so the proposed range takes
            // in all documents.
            EXPECT_EQ(form->EDTotDocument->text(), S("2147483647"));
        }
        // Each screen is removed before the next one opens, so the passes do not influence each
        // other.
        delete form;
    }
    // The delivery screens list only delivery books.
    auto* form = Open("TGroepCreSCLevForm", 1);
    ASSERT_NE(form, nullptr);
    // The lookup itself fails: an invoice book is not in the list, as opposed to being found and
    // then refused.
    EXPECT_FALSE(form->LUDetailboek->LookupText(S("D1")));
    delete form;
}

// The pages are shown and hidden as the choices on the first page change, so the checks follow one
// screen through a series of states.
TEST_F(GroepsgewijsTest, WithoutAnAccountPeriodTheArticlesAndResultsStayHiddenAndNothingStarts)
{
    auto* form = Open("TGroepCreSCLevForm", 1);
    ASSERT_NE(form, nullptr);
    // A book alone is not enough; both pages below stay hidden until an account period is chosen
    // too.
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("L1")));
    EXPECT_FALSE(form->PCMain->isTabVisible(TGroepForm::pArtikelen));
    EXPECT_FALSE(form->PCMain->isTabVisible(TGroepForm::pResultaten));
    ASSERT_TRUE(form->LURekeningperiode->LookupText(S("SJ2526")));
    EXPECT_TRUE(form->PCMain->isTabVisible(TGroepForm::pArtikelen));
    EXPECT_TRUE(form->PCMain->isTabVisible(TGroepForm::pResultaten));
    // No article line yet.
    EXPECT_FALSE(form->BTStart->isEnabled());
    // A locked account period is refused and cleared.
    Zet(form->EDSchooljaar, S("2024"));
    FDialogs.Clear();
    // The lookup still returns true because the period exists. The refusal comes afterwards, as a
    // message and a choice reset to -1.
    ASSERT_TRUE(form->LURekeningperiode->LookupText(S("SJ2425")));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De gekozen rekeningperiode is vergrendeld, en kan dus niet worden "
                                              "gebruikt.\nDe gekozen selectie wordt leeggemaakt.")});
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), -1);
    // Clearing the period takes the page away again, just as choosing it had made it appear.
    EXPECT_FALSE(form->PCMain->isTabVisible(TGroepForm::pArtikelen));
    // "Selectief" on "Nee" hides the groups and identifications,
    // "Inzage resultaat" on "Nee" the results grid.
    form->CBSelectief->setCurrentIndex(1);
    EXPECT_FALSE(form->PCMain->isTabVisible(TGroepForm::pGroepen));
    EXPECT_FALSE(form->PCMain->isTabVisible(TGroepForm::pIdentificaties));
    form->CBInzage->setCurrentIndex(1);
    EXPECT_FALSE(form->GRResultaten->isVisibleTo(form));
    delete form;
}

// First the starting values and open fields per line type and book, then one line worked out with
// its amount, order and reduction.
TEST_F(GroepsgewijsTest, NewLinesFollowTheirLineTypeAndBookAndTheAmountIsRounded)
{
    const struct
    {
        const char* Klasse;
        const char* Boek;
        const char* Rekening;
        const char* Code;
        // The expected starting quantity depends on both type and book: type 6 gives 1, but -1 in
        // the credit book C1, and type 3 gives 0.
        const char* Aantal;
        bool PrijsAan;
        bool ArtikelAan;
        bool OmschrijvingAan;
    } cases[] = {
        {"TGroepCreSCFacForm", "C1", "SJ2526", "6", "-1", true, true, false},
        {"TGroepCreSCFacForm", "D1", "SJ2526", "6", "1", true, true, false},
        {"TGroepCreSCLevForm", "L1", "SJ2526", "6", "1", true, true, false},
        {"TGroepCreSCLevForm", "L1", "SJ2526", "3", "0", false, false, true},
        {"TGroepCreSCLevForm", "L1", "SJ2526", "2", "1", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Boek) + " type " + c.Code);
        auto* form = Open(c.Klasse, 1);
        ASSERT_NE(form, nullptr);
        Kies(form, c.Boek, c.Rekening);
        NieuweLijn(form, c.Code);
        // A new line that started as type 6 and switched.
        form->CDSArtikellijnen->Cancel();
        // The type is set without an open line first, after which a fresh line is started, so that
        // the result does not hang on what the cancelled line left behind.
        form->CBTypeLijn->SetLookupID(LijnType(c.Code));
        NieuweLijn(form, c.Code);
        EXPECT_EQ(Veld(form->CDSArtikellijnen, "TYPELIJN"), S(c.Code));
        EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_QTY"))->AsCurrency(), Currency(S(c.Aantal).toInt()));
        // Type 3 has no price, so price and reduction are closed together.
        EXPECT_EQ(form->EDPrijs->isEnabled(), c.PrijsAan);
        EXPECT_EQ(form->EDKorting->isEnabled(), c.PrijsAan);
        // Article and description exclude each other: type 6 takes its text from the article,
        // types 2 and 3 have theirs typed.
        EXPECT_EQ(form->LUArtikel->isEnabled(), c.ArtikelAan);
        EXPECT_EQ(form->EDOmschrijving->isEnabled(), c.OmschrijvingAan);
        EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("J_DATE1"))->AsDate(), QDate(2026, 3, 2));
        delete form;
    }

    // 3 × 12.35 less 10 %: 37.05 less 3.705 is 33.345, rounded half away
    // from zero; "." typed is the decimal separator. An order of 250 makes
    // the next line 300.
    auto* form = Open("TGroepCreSCLevForm", 1);
    ASSERT_NE(form, nullptr);
    Kies(form, "L1", "SJ2526");
    NieuweLijn(form, "2");
    // The first line of a screen gets order 100, which leaves room to place others before or after
    // it.
    EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_SERIAL"))->AsInteger(), 100);
    Zet(form->EDAantal, S("3"));
    Zet(form->EDPrijs, S("12.35"));
    Zet(form->EDKorting, S("10"));
    Zet(form->EDOmschrijving, S("Busrit"));
    EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_PRICE"))->AsCurrency(), Currency::FromDouble(12.35));
    EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_AMOUNT"))->AsCurrency(), Currency::FromDouble(33.35));
    Zet(form->EDVolgorde, S("250"));
    form->CDSArtikellijnen->Post();
    // The proposal moves on to the next hundred above the order posted: 250 gives 300, not 350.
    EXPECT_EQ(form->SavSerial(), 300);
    NieuweLijn(form, "2");
    EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_SERIAL"))->AsInteger(), 300);
    // The reduction typed last is the next line's.
    EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_REDUCTION"))->AsCurrency(), Currency(10));
    // Drops the open second line; the one already posted is enough for the start button.
    form->CDSArtikellijnen->Cancel();
    EXPECT_TRUE(form->BTStart->isEnabled());
    delete form;
}

// Skips the review, so the server selects the pupils and makes the documents in a single step. It
// also checks the values handed to the job and what remains of the job's rows.
TEST_F(GroepsgewijsTest, ACreationWithoutReviewRunsStepTwoAndNumbersTheDocumentsFromTheFirstNumber)
{
    auto* form = Open("TGroepCreSCLevForm", 1);
    ASSERT_NE(form, nullptr);
    Kies(form, "L1", "SJ2526");
    // "Nee" for a selection by group means that every pupil of the school year takes part.
    form->CBSelectief->setCurrentIndex(1);
    form->CBInzage->setCurrentIndex(1);
    // The third order in the list; the job receives it as "3", one more than the index.
    form->CBVolgorde->setCurrentIndex(2);
    Zet(form->EDEersteDocument, S("40"));
    NieuweLijn(form, "6");
    ASSERT_TRUE(form->LUArtikel->LookupText(S("ZOO")));
    EXPECT_EQ(Veld(form->CDSArtikellijnen, "ARTIKELNAAM"), S("Uitstap dierentuin"));
    // The price comes along with the article: one ZOO at 12.50.
    EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_AMOUNT"))->AsCurrency(), Currency::FromDouble(12.5));
    form->CDSArtikellijnen->Post();
    // The results are never prepared with "Inzage resultaat" on "Nee".
    form->PCMain->setCurrentIndex(TGroepForm::pResultaten);
    EXPECT_FALSE(form->CDSResultaten->Active());
    // The first answer is no, to show that the start button alone changes nothing before the
    // question is confirmed.
    FDialogs.ExpectQuestion(mrNo, S("Verdergaan"));
    form->BTStart->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_DETAILBOOK_FK = 1 AND CD_YEAR = 2026")).toInt(), 0);
    FDialogs.ExpectQuestion(mrYes, S("Aan de hand van uw selecties zullen nu nieuwe documenten worden aangemaakt."));
    form->BTStart->click();
    // Step 2 is creation straight from the selections. With a review the screen would run step 1
    // and then step 3.
    EXPECT_EQ(form->LaatsteStap(), 2);
    EXPECT_EQ(FDialogs.Last().Text, S("De aanmaak van de documenten is gebeurd"));
    EXPECT_EQ(form->PCMain->currentIndex(), TGroepForm::pAlgemeen);
    // Every pupil of the school year, by sort name, from number 40 on.
    const QString eerste = Value(S("SELECT MIN(ID_NAME) FROM COMMDOC WHERE CD_DETAILBOOK_FK = 1 AND CD_YEAR = 2026")).toString();
    EXPECT_EQ(eerste, S("Aerts"));
    const QStringList documenten =
        Rows(S("SELECT CD_DOCUMENT, ID_NAME, CD_DATE, CD_SUMTOTAL, CD_ACCOUNT_FK, CD_OGM FROM COMMDOC "
               "WHERE CD_DETAILBOOK_FK = 1 AND CD_YEAR = 2026 ORDER BY CD_DOCUMENT"));
    // Fatal, because first() below may not be called on an empty list.
    ASSERT_GE(documenten.size(), 12);
    // The payment reference is the number in ten digits followed by its remainder modulo 97:
    // 0000000040 and 40 give 000000004040.
    EXPECT_EQ(documenten.first(), S("40|Aerts|2026-03-02|125000|1|000000004040"));
    // Counts lines of one ZOO at 12.50 and compares with the number of documents, so a missing or
    // a doubled line would show.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDET JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK WHERE "
                      "CD_DETAILBOOK_FK = 1 AND CD_YEAR = 2026 AND AR_CODE = 'ZOO' AND CDD_AMOUNT = 125000"))
                  .toInt(),
              documenten.size());
    // The proposal moves past the numbers just used, ready for a next run.
    EXPECT_EQ(form->EDEersteDocument->text(), QString::number(40 + documenten.size()));
    // The job's results went, the article lines stay for the next run.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 205").arg(form->JobId())).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 3").arg(form->JobId())).toInt(), 1);
    const QVariantList& w = form->JobData2();
    // Checked before any position is read: the server finds its values by place in this list, so
    // its length and order must stay as they are.
    ASSERT_EQ(w.size(), 21);
    EXPECT_EQ(w.at(0).toInt(), 1);
    EXPECT_EQ(w.at(1).toString(), S("3"));
    EXPECT_EQ(w.at(5).toLongLong(), 40);
    EXPECT_EQ(w.at(6).toLongLong(), 40);
    EXPECT_EQ(w.at(7).toInt(), 2);
    EXPECT_EQ(w.at(9).toString(), S("L"));
    EXPECT_EQ(w.at(10).toInt(), 1);
    EXPECT_EQ(w.at(15).toInt(), -1);
    EXPECT_EQ(w.at(16).toInt(), 1);
    EXPECT_FALSE(w.at(19).toBool());
    // Closing cleans every row of the screen's job.
    const int job = form->JobId();
    // The job number was read beforehand, so the query after closing does not need the form any
    // more.
    ASSERT_TRUE(form->CloseForm());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// Follows the review path: groups, pupils, article line, results, then creation from the rows as
// edited. Each page takes its data from the choices on the pages before it, so they are visited in
// that order.
TEST_F(GroepsgewijsTest, ReviewedResultsAreCreatedAsTheyWereLeftWithStepThree)
{
    auto* form = Open("TGroepCreSCFacForm", 1);
    ASSERT_NE(form, nullptr);
    Kies(form, "D1", "SJ2526");
    // A month other than that of the work date, to show that the period of a document and its date
    // are separate: month 4 with a date of 2 March.
    Zet(form->EDMaand, S("4"));
    // The books with their payment term; the due date follows the book's.
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->MainDataSet()->FieldByName(S("TO_DUEDATEDAYS"))->DisplayLabel(), S("Dagen"));
    EXPECT_EQ(boeken->MainDataSet()->FieldByName(S("TYPETERM"))->DisplayLabel(), S("Berekening"));
    EXPECT_TRUE(form->DEVervaldatum->isVisibleTo(form));
    EXPECT_TRUE(form->DEVervaldatum->date().isValid());
    form->PCMain->setCurrentIndex(TGroepForm::pGroepen);
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), 1));
    form->CDSGroepen->Edit();
    // These yes/no fields hold text: "+" selects the row and "-" leaves it out.
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    // The mark must be posted before the next page shows, since the pupils are fetched for the
    // groups marked.
    form->CDSGroepen->Post();
    form->PCMain->setCurrentIndex(TGroepForm::pIdentificaties);
    ASSERT_EQ(form->CDSIdentificaties->RecordCount(), 6);
    NieuweLijn(form, "6");
    ASSERT_TRUE(form->LUArtikel->LookupText(S("ZOO")));
    form->CDSArtikellijnen->Post();
    // Showing this page makes the server prepare the rows; no button is involved.
    form->PCMain->setCurrentIndex(TGroepForm::pResultaten);
    EXPECT_EQ(form->LaatsteStap(), 1);
    ASSERT_TRUE(form->CDSResultaten->Active());
    EXPECT_EQ(form->CDSResultaten->RecordCount(), 6);
    EXPECT_EQ(form->LBAantalResultaten->text(), S("6"));
    // In the order per group and sort name: Jacobs, Janssens, Maes, Mertens,
    // Peeters, Willems. A negative price is made positive, a description on
    // a type 6 line refused, a line cleared stays out.
    ASSERT_TRUE(form->CDSResultaten->Locate(S("ID_ID"), 1));
    form->CDSResultaten->Edit();
    // Setting the field runs its checks at once: -20 turns into 20, and the amount follows as one
    // times 20.
    form->CDSResultaten->FieldByName(S("JD_PRICE"))->SetAsCurrency(Currency(-20));
    EXPECT_EQ(form->CDSResultaten->FieldByName(S("JD_PRICE"))->AsCurrency(), Currency(20));
    EXPECT_EQ(form->CDSResultaten->FieldByName(S("JD_AMOUNT"))->AsCurrency(), Currency(20));
    FDialogs.Clear();
    // The row comes from an article, so the text is refused with a message and emptied again
    // instead of being kept.
    form->CDSResultaten->FieldByName(S("JD_DESCRIPTION"))->SetValue(S("Korting"));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Omschrijving is niet van toepassing bij een type 6-lijn")});
    EXPECT_TRUE(form->CDSResultaten->FieldByName(S("JD_DESCRIPTION"))->AsString().isEmpty());
    form->CDSResultaten->Post();
    ASSERT_TRUE(form->CDSResultaten->Locate(S("ID_ID"), 2));
    form->CDSResultaten->Edit();
    // Leaves out pupil 2, who would have been second in the order of creation.
    form->CDSResultaten->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSResultaten->Post();
    // A "." typed in the price cell is the decimal separator; in the
    // description cell it stays.
    for (const auto& [veld, verwacht] : {std::pair{"JD_PRICE", "7,5"}, std::pair{"JD_DESCRIPTION", "7.5"}}) {
        // Found by field name, so the check holds when columns are moved or added.
        const int kolom = form->GRResultaten->Model().ColumnOfField(S(veld));
        ASSERT_GE(kolom, 0) << veld;
        const QModelIndex cel = form->GRResultaten->model()->index(0, kolom);
        form->GRResultaten->setCurrentIndex(cel);
        form->GRResultaten->edit(cel);
        // The editor may not be registered for the cell, in which case it is looked up among the
        // children of the grid.
        auto* editor = qobject_cast<QLineEdit*>(form->GRResultaten->indexWidget(cel));
        if (!editor)
            editor = form->GRResultaten->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << veld;
        editor->clear();
        for (const QChar ch : S("7.5")) {
            // The event carries the character as text with key code 0, which is what the editor's
            // handling of a typed character gets to see.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor, &press);
        }
        EXPECT_EQ(editor->text(), S(verwacht)) << veld;
        form->GRResultaten->closePersistentEditor(cel);
        // Escape gives up the edit, so the 7,5 does not reach the row and the amounts checked
        // later still hold.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
        // A row still being edited would stand in the way of the creation, so it is put back to
        // browsing.
        if (form->CDSResultaten->State() != TDataSetState::dsBrowse)
            form->CDSResultaten->Cancel();
    }
    // Read before the start, so that the comparison uses the date that was on screen when the
    // documents were made.
    const QDate vervaldatum = form->DEVervaldatum->date();
    FDialogs.ExpectQuestion(mrYes, S("Verdergaan"));
    form->BTStart->click();
    EXPECT_EQ(form->LaatsteStap(), 3);
    // Numbers are given to the selected rows only and have no gap: the second number goes to the
    // pupil after the one left out. Pupil 1 gets 200000, the 20.00 set in the review.
    EXPECT_EQ(Rows(S("SELECT CD_DOCUMENT, ID_ID, CD_MONTH, CD_SUMTOTAL FROM COMMDOC WHERE CD_DETAILBOOK_FK = 2 AND "
                     "CD_YEAR = 2026 ORDER BY CD_DOCUMENT")),
              (QStringList{S("2026120001|4|4|125000"), S("2026120002|3|4|125000"), S("2026120003|5|4|125000"),
                           S("2026120004|1|4|200000"), S("2026120005|6|4|125000")}));
    // One distinct row means that all five share the due date from the screen and the document
    // date.
    EXPECT_EQ(Rows(S("SELECT DISTINCT CD_DUEDATE, CD_DATE FROM COMMDOC WHERE CD_DETAILBOOK_FK = 2 AND CD_YEAR = 2026")),
              QStringList{vervaldatum.toString(Qt::ISODate) + S("|2026-03-02")});
    // Recomputes the payment reference in SQL: 2026120001 leaves 6 modulo 97, so it must end in
    // 06. A remainder of 0 is written as 97.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_DETAILBOOK_FK = 2 AND CD_YEAR = 2026 "
                      "AND CD_OGM = SUBSTR('000' || CD_DOCUMENT, -10) || printf('%02d', CASE CD_DOCUMENT % 97 "
                      "WHEN 0 THEN 97 ELSE CD_DOCUMENT % 97 END)")).toInt(),
              5);
    // One past the fifth number; the row left out did not use one up.
    EXPECT_EQ(form->EDEersteDocument->text(), S("2026120006"));
    delete form;
}

TEST_F(GroepsgewijsTest, APeriodTheBookIsLockedUpToRefusesTheCreationWithTheMendedText)
{
    auto* form = Open("TGroepCreSCLevForm", 1);
    ASSERT_NE(form, nullptr);
    // L1 is locked up to January 2026.
    FDialogs.Clear();
    Kies(form, "L1", "SJ2526");
    Zet(form->EDMaand, S("1"));
    // The message comes as soon as the month is typed, before anything is started.
    EXPECT_EQ(FDialogs.Last().Text, S("Detailboek is vergrendeld t/m 1/2026. \nEr mogen geen nieuwe documenten worden "
                                      "aangemaakt tot en met deze maand.\nPas de maand aan"));
    NieuweLijn(form, "2");
    Zet(form->EDPrijs, S("5"));
    // A complete line is posted so that the start is not already blocked for want of one, and the
    // lock is what stops it.
    form->CDSArtikellijnen->Post();
    FDialogs.Clear();
    form->BTStart->click();
    // Exactly one message: the refusal comes instead of the question to go on, not after it.
    EXPECT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Detailboek is vergrendeld t/m 1/2026.")));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_DETAILBOOK_FK = 1 AND CD_YEAR = 2026")).toInt(), 0);
    delete form;
}

// Calls the job directly, past the checks of the screen, because the server has to guard the lock
// by itself.
TEST_F(GroepsgewijsTest, TheServerRefusesALockedPeriodItselfAndCreatesNothing)
{
    auto* form = Open("TGroepCreSCLevForm", 0);
    ASSERT_NE(form, nullptr);
    // The job needs a number of its own even though no page of the screen has been used.
    const int job = form->GetJobID();
    const QString documenten = S("SELECT COUNT(*) FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7");
    const int voor = Value(documenten).toInt();
    // A3 is locked up to June 2025: a creation in June, a deletion from a
    // date in May.
    const struct
    {
        // For the creation in step 2 the month 6 falls within the lock. In the other two cases
        // month 7 lies after it, so the refusal of steps 5 and 7 has to come from the date in May.
        int Maand;
        QDate Datum;
        int Stap;
        const char* Tekst;
    } cases[] = {
        {6, QDate(2025, 6, 30), 2, "Er mogen geen nieuwe documenten worden aangemaakt tot en met deze maand."},
        {7, QDate(2025, 5, 1), 5, "Detaillijnen tot en met deze periode mogen niet verwijderd worden."},
        {7, QDate(2025, 5, 1), 7, "Detaillijnen tot en met deze periode mogen niet gewijzigd worden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stap);
        // The list has the same 21 places as the screen's own job values; places not set here stay
        // invalid variants.
        QVariantList w(21);
        w[0] = 7;
        w[1] = S("3");
        w[2] = 2025;
        w[3] = c.Maand;
        w[4] = c.Datum;
        w[5] = 1;
        w[6] = 2147483647;
        w[9] = S("L");
        w[10] = 1;
        w[11] = QDate(2026, 3, 2);
        w[14] = QDate(2026, 8, 31);
        w[15] = -1;
        w[16] = -1;
        // The last place tells the server which step to carry out.
        w[20] = c.Stap;
        try {
            form->ExecuteJob(205, job, TQumoForm::CreateJobData(w));
            // Reached only when the call returns normally, so a server that lets the job through
            // fails the test.
            ADD_FAILURE() << "not refused";
        } catch (const Exception& e) {
            // The server's text stands on one line and lacks the closing advice that the screen
            // adds to its own message.
            EXPECT_EQ(e.Message(), S("Detailboek is vergrendeld t/m 6/2025. ") + S(c.Tekst));
        }
    }
    // A refusal must come before any writing: the number of documents in the book is the same as
    // before the three calls.
    EXPECT_EQ(Value(documenten).toInt(), voor);
    delete form;
}

TEST_F(GroepsgewijsTest, PresentPupilsAreTheOnesWhoseHalfDaysAreEmptyPresentOrLeave)
{
    const struct
    {
        // Both half days have to pass: "Z" in the morning with nothing in the afternoon is already
        // absent. The code "|" counts as present with flag 4 and as absent with flag 0, whichever
        // half day it stands in.
        const char* VM;
        int VlagVM;
        const char* NM;
        int VlagNM;
        bool Aanwezig;
    } cases[] = {
        {"", 0, "", 0, true},    {" ", 0, "-", 0, true},   {"L", 0, "_", 0, true},   {"WE", 0, "VA", 0, true},
        {"Z", 0, "", 0, false},  {"", 0, "A", 0, false},   {"|", 4, "", 0, true},    {"|", 0, "", 0, false},
        {"", 0, "|", 4, true},   {"Lx", 0, "-x", 0, true}, {"B", 0, "B", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TGroepForm::Aanwezig(S(c.VM), c.VlagVM, S(c.NM), c.VlagNM), c.Aanwezig)
            << c.VM << "/" << c.VlagVM << " " << c.NM << "/" << c.VlagNM;

    // Class 5A on 5 March 2026: Wout ill in the morning, Fien absent in the
    // afternoon; Noor late, Lars on leave and Seppe's reported presence count.
    auto* form = Open("TGroepCreSCLevForm", 1);
    ASSERT_NE(form, nullptr);
    Kies(form, "L1", "SJ2526");
    // The absences are looked up for the date of the document, so it is set before the pupils are
    // fetched.
    form->DEDatum->setDate(QDate(2026, 3, 5));
    form->PCMain->setCurrentIndex(TGroepForm::pGroepen);
    EXPECT_EQ(form->JobData().value(8).toDate(), QDate(2026, 3, 5));
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), 1));
    form->CDSGroepen->Edit();
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    form->CDSGroepen->Post();
    form->PCMain->setCurrentIndex(TGroepForm::pIdentificaties);
    EXPECT_TRUE(form->CBAanwezigen->isVisibleTo(form));
    // Collects the ids marked "+" as a sorted list, so the checks do not depend on the order on
    // screen. It leaves the cursor at the end, which is why a Locate follows before fields are
    // read.
    auto gekozen = [form] {
        QStringList ids;
        for (form->CDSIdentificaties->First(); !form->CDSIdentificaties->Eof(); form->CDSIdentificaties->Next())
            if (Veld(form->CDSIdentificaties, "J_BOOLEAN1") == S("+"))
                ids << Veld(form->CDSIdentificaties, "ID_ID");
        ids.sort();
        return ids;
    };
    // At first every pupil of the group is selected, whatever the absences.
    EXPECT_EQ(gekozen(), (QStringList{S("1"), S("2"), S("3"), S("4"), S("5"), S("6")}));
    EXPECT_FALSE(form->CDSIdentificaties->FieldByName(S("AFWCODEVM"))->Visible());
    form->CBAanwezigen->click();
    // Pupils 2 and 5 lose their mark because one of their half days is an absence; their rows stay
    // in the list.
    EXPECT_EQ(gekozen(), (QStringList{S("1"), S("3"), S("4"), S("6")}));
    EXPECT_TRUE(form->CDSIdentificaties->FieldByName(S("AFWCODEVM"))->Visible());
    // The column title carries the date the codes belong to, so it has to follow the date of the
    // document.
    EXPECT_EQ(form->CDSIdentificaties->FieldByName(S("AFWCODEVM"))->DisplayLabel(), S("Afwcode VM 05/03/2026"));
    EXPECT_EQ(form->CDSIdentificaties->FieldByName(S("AFWCODENM"))->DisplayLabel(), S("Afwcode NM 05/03/2026"));
    ASSERT_TRUE(form->CDSIdentificaties->Locate(S("ID_ID"), 4));
    // Pupil 4 has a code and is still selected, as leave counts as present.
    EXPECT_EQ(Veld(form->CDSIdentificaties, "AFWCODEVM"), S("VA"));
    ASSERT_TRUE(form->CDSIdentificaties->Locate(S("ID_ID"), 6));
    // Flag 4 is what makes the reported presence of pupil 6 count.
    EXPECT_EQ(form->CDSIdentificaties->FieldByName(S("AFWFLAGKLEUTERVM"))->AsInteger(), 4);
    form->CBAanwezigen->click();
    // Unchecking selects all six again and hides the absence columns.
    EXPECT_EQ(gekozen().size(), 6);
    EXPECT_FALSE(form->CDSIdentificaties->FieldByName(S("AFWCODEVM"))->Visible());
    // Another condition on the pupils undoes the selection.
    form->PCMain->setCurrentIndex(TGroepForm::pAlgemeen);
    ASSERT_TRUE(form->CBWerkdatum->isVisibleTo(form));
    FDialogs.Clear();
    form->CBWerkdatum->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Een voorwaarde met betrekking tot het ophalen van leerlingen is "
                                              "gewijzigd. Uw huidige selecties worden ongedaan gemaakt.")});
    EXPECT_TRUE(form->JobData().value(4).toBool());
    // The selection is also removed on the server; otherwise a next step could still work with
    // pupils fetched under the old condition.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = %1 AND J_TYPERECORD = 2")
                        .arg(form->JobId()))
                  .toInt(),
              0);
    delete form;
}

// The line entered works as a pattern to search with. The test narrows the matches by document
// number and by hand before deleting.
TEST_F(GroepsgewijsTest, TheGroupWiseDeletionRemovesTheMatchingLinesOfTheChosenRange)
{
    // The February meals of A3 for four pupils; the book is locked up to
    // June 2025.
    auto* form = Open("TGroepDelSCLevForm", 0);
    ASSERT_NE(form, nullptr);
    Kies(form, "A3", "ALG2526");
    form->CBSelectief->setCurrentIndex(1);
    NieuweLijn(form, "2");
    // Quantity and price are left alone, and the lines found still amount to 45.00, so the
    // description does the finding here.
    Zet(form->EDOmschrijving, S("Middagmalen februari"));
    form->CDSArtikellijnen->Post();
    // A from-date in a locked month is refused with the deletion text.
    form->DEDatum->setDate(QDate(2025, 6, 30));
    FDialogs.Clear();
    form->BTStart->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Detailboek is vergrendeld t/m 6/2025. \nDetaillijnen tot en met deze "
                                              "periode mogen niet verwijderd worden.\nPas de vanaf datum aan.")});
    // Moved past the lock, back to the start of the school year; otherwise the results could not
    // lead to a deletion.
    form->DEDatum->setDate(QDate(2025, 9, 1));
    form->PCMain->setCurrentIndex(TGroepForm::pResultaten);
    // Step 4 looks up the lines to be deleted and step 5 deletes them, so nothing is lost by
    // viewing the page.
    EXPECT_EQ(form->LaatsteStap(), 4);
    ASSERT_EQ(form->CDSResultaten->RecordCount(), 4);
    // Just prepared, so the results match the conditions and need no new request.
    EXPECT_FALSE(form->RefreshResultaat());
    // A changed to-number prepares the results again when they show next.
    Zet(form->EDTotDocument, S("2"));
    EXPECT_TRUE(form->RefreshResultaat());
    form->PCMain->setCurrentIndex(TGroepForm::pArtikelen);
    // The changed number only marks the results as outdated. They are fetched again when the page
    // is shown, so it has to be left and reopened.
    form->PCMain->setCurrentIndex(TGroepForm::pResultaten);
    EXPECT_EQ(form->CDSResultaten->RecordCount(), 2);
    // Janssens before Peeters.
    EXPECT_EQ(Veld(form->CDSResultaten, "J_TEXT1"), S("Document 2"));
    EXPECT_EQ(form->CDSResultaten->FieldByName(S("J_CURRENCY5"))->AsCurrency(), Currency(45));
    ASSERT_TRUE(form->CDSResultaten->Locate(S("ID_ID"), 2));
    form->CDSResultaten->Edit();
    // Spares the line of pupil 2, which leaves one line to delete.
    form->CDSResultaten->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSResultaten->Post();
    FDialogs.ExpectQuestion(mrYes, S("Aan de hand van uw selecties zullen nu detaillijnen worden geannuleerd."));
    form->BTStart->click();
    EXPECT_EQ(form->LaatsteStap(), 5);
    EXPECT_EQ(FDialogs.Last().Text, S("De geselecteerde detaillijnen zijn verwijderd."));
    // Document 301 loses its line and its total drops to 0, but the document itself stays. The
    // other three keep their line of 45.00.
    EXPECT_EQ(Rows(S("SELECT CD_ID, CD_SUMTOTAL, (SELECT COUNT(*) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = CD_ID) "
                     "FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7 AND CD_YEAR = 2026 ORDER BY CD_ID")),
              (QStringList{S("301|0|0"), S("302|450000|1"), S("307|450000|1"), S("308|450000|1")}));
    delete form;
}

// The description finds the lines, while the quantity and price typed are the contents they will
// get.
TEST_F(GroepsgewijsTest, TheGroupWiseChangeGivesTheMatchingLinesTheNewContents)
{
    auto* form = Open("TGroepModSCLevForm", 0);
    ASSERT_NE(form, nullptr);
    Kies(form, "A3", "ALG2526");
    form->CBSelectief->setCurrentIndex(1);
    NieuweLijn(form, "2");
    EXPECT_TRUE(form->DELeveringsdatum->isHidden());
    Zet(form->EDOmschrijving, S("Middagmalen februari"));
    Zet(form->EDAantal, S("8"));
    // Together with the quantity this makes the new amount: 8 × 4.50 = 36.00.
    Zet(form->EDPrijs, S("4.5"));
    form->CDSArtikellijnen->Post();
    form->PCMain->setCurrentIndex(TGroepForm::pResultaten);
    // Step 6 prepares the change and step 7 carries it out, in the same way as the pair 4 and 5
    // for a deletion.
    EXPECT_EQ(form->LaatsteStap(), 6);
    ASSERT_EQ(form->CDSResultaten->RecordCount(), 4);
    // A change does not touch the delivery date, so the column cannot be edited; the field on the
    // article page is hidden for the same reason.
    EXPECT_TRUE(form->CDSResultaten->FieldByName(S("J_DATE1"))->ReadOnly());
    EXPECT_EQ(form->CDSResultaten->FieldByName(S("JD_AMOUNT"))->AsCurrency(), Currency(36));
    // The row holds the present amount beside the new one: 45.00 now, 36.00 after the change.
    EXPECT_EQ(form->CDSResultaten->FieldByName(S("J_CURRENCY5"))->AsCurrency(), Currency(45));
    EXPECT_EQ(Veld(form->CDSResultaten, "J_LONGTEXT2"), S("Middagmalen februari"));
    FDialogs.ExpectQuestion(mrYes, S("Aan de hand van uw selecties zullen nu detaillijnen worden gewijzigd."));
    form->BTStart->click();
    EXPECT_EQ(form->LaatsteStap(), 7);
    EXPECT_EQ(FDialogs.Last().Text, S("De geselecteerde detaillijnen zijn gewijzigd."));
    // Stored with four decimals: 80000 is a quantity of 8, 45000 a price of 4.50 and 360000 the
    // amount. The document totals must have moved along with their lines.
    EXPECT_EQ(Rows(S("SELECT CD_ID, CD_SUMTOTAL, CDD_QTY, CDD_PRICE, CDD_AMOUNT FROM COMMDOC JOIN COMMDET ON "
                     "CDD_COMMDOCUMENT_FK = CD_ID WHERE CD_DETAILBOOK_FK = 7 AND CD_YEAR = 2026 ORDER BY CD_ID")),
              (QStringList{S("301|360000|80000|45000|360000"), S("302|360000|80000|45000|360000"),
                           S("307|360000|80000|45000|360000"), S("308|360000|80000|45000|360000")}));
    delete form;
}

// Copying fills the article lines from an existing document, which is named by book, year, month
// and number together.
TEST_F(GroepsgewijsTest, TheLinesOfAnotherDocumentAreCopiedAsArticleLines)
{
    auto* form = Open("TGroepCreSCLevForm", 0);
    ASSERT_NE(form, nullptr);
    Kies(form, "A3", "ALG2526");
    Zet(form->EDMaand, S("7"));
    form->PCMain->setCurrentIndex(TGroepForm::pArtikelen);
    form->BTKopieren->click();
    // The fields for the source show only while copying and disappear once the copy has succeeded.
    EXPECT_TRUE(form->PNKopie->isVisibleTo(form));
    ASSERT_TRUE(form->LUVanafDetailboek->LookupText(S("A3")));
    Zet(form->EDKopieJaar, S("2026"));
    Zet(form->EDKopieMaand, S("2"));
    Zet(form->EDKopieDocument, S("2"));
    form->BTStartKopieren->click();
    EXPECT_FALSE(form->PNKopie->isVisibleTo(form));
    // The document has one line, so the copy gives one article line, posted and ready for use.
    ASSERT_EQ(form->CDSArtikellijnen->RecordCount(), 1);
    EXPECT_EQ(Veld(form->CDSArtikellijnen, "JD_DESCRIPTION"), S("Middagmalen februari"));
    EXPECT_EQ(Veld(form->CDSArtikellijnen, "TYPELIJN"), S("2"));
    EXPECT_EQ(form->CDSArtikellijnen->FieldByName(S("JD_AMOUNT"))->AsCurrency(), Currency(45));
    // A document that does not exist is told; the lines stay.
    form->BTKopieren->click();
    // Only the number is typed again; the other three parts still stand from the first copy.
    Zet(form->EDKopieDocument, S("99"));
    FDialogs.Clear();
    form->BTStartKopieren->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("bestaat niet"))) << FDialogs.Last().Text.toStdString();
    // The count is still one: a failed copy neither clears the lines already there nor adds an
    // empty one.
    EXPECT_EQ(form->CDSArtikellijnen->RecordCount(), 1);
    delete form;
}

} // namespace
