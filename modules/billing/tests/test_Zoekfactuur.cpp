// The invoice search of the payment booking, opened as its caller opens it
// (with the caller's job id, typed text, book, main group and bank
// account): the amount range, the split of the typed text, the search by
// job 270 and its rebuilding, the populations, and the ticks that reach the
// job's rows only on "&OK"; and the rules of the amount range on their own.

#include "Moduletest.h"
#include "Typing.h"
#include "reminders/Aanmaningregels.h"
#include "reminders/Frmzoekfactuur.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Both functions under test take the amount and the deviation as a percentage: 100 with 5 gives 95
// to 105. The sign of the deviation does not matter. An amount of 0 does not collapse to an empty
// range but runs from 0 to 0,01, whatever the deviation.
TEST(Zoekfactuurregels, TheAmountRangeFollowsTheDeviationInCurrencyArithmetic)
{
    // Amounts are written as text with a decimal comma and parsed by StrToCurr, so a value such as
    // 0,0005 reaches the calculation as an exact Currency of four decimals. In the tie case, half
    // of it is 0,00025, which becomes 0,0002, while 0,00075 becomes 0,0008.
    const struct
    {
        const char* Bedrag;
        const char* Afwijking;
        const char* Laag;
        const char* Hoog;
        // The text is empty only when amount and deviation are both 0. The range itself is still 0
        // to 0,01 then, so an empty text does not mean that there are no bounds.
        const char* Tekst;
    } cases[] = {
        {"100", "5", "95", "105", "95    -    105"},
        {"100", "-5", "95", "105", "95    -    105"},
        {"0", "5", "0", "0,01", "0    -    0,01"},
        {"250", "0", "250", "250", "250    -    250"},
        {"0", "0", "0", "0,01", ""},
        // Ties of the fourth decimal go to the even one.
        {"0,0005", "50", "0,0002", "0,0008", "0,0002    -    0,0008"},
        {"33,33", "3", "32,3301", "34,3299", "32,3301    -    34,3299"},
    };
    for (const auto& c : cases) {
        // Names the failing case in the test output, since the expectations of every case share
        // the same lines.
        SCOPED_TRACE(std::string(c.Bedrag) + " " + c.Afwijking);
        const Currency bedrag = Sysutils::StrToCurr(S(c.Bedrag));
        const Currency afwijking = Sysutils::StrToCurr(S(c.Afwijking));
        const Zoekfactuurregels::Bedragen b = Zoekfactuurregels::BerekenBedragen(bedrag, afwijking);
        EXPECT_EQ(b.Laag, Sysutils::StrToCurr(S(c.Laag)));
        EXPECT_EQ(b.Hoog, Sysutils::StrToCurr(S(c.Hoog)));
        EXPECT_EQ(Zoekfactuurregels::BedragenTekst(bedrag, afwijking), S(c.Tekst));
    }
    // A period is one number, year times 12 plus month, so periods compare as integers: 2025 and
    // 11 give 24311. Without a usable year the result is -1, whatever the month holds; a year
    // without a month counts month 0 and gives 24300.
    EXPECT_EQ(Zoekfactuurregels::Periode(S("2025"), S("11")), 2025 * 12 + 11);
    EXPECT_EQ(Zoekfactuurregels::Periode(QString(), S("")), -1);
    EXPECT_EQ(Zoekfactuurregels::Periode(S("0"), S("x")), -1);
    EXPECT_EQ(Zoekfactuurregels::Periode(S("2025"), QString()), 2025 * 12);
}

// The placeholders are matched without regard to case, and the names are trimmed before they are
// filled in, as is the finished text. A blank subject or body falls back to a default.
TEST(Aanmaningregels, TheMailOfAnAddresseeFillsInItsNames)
{
    EXPECT_EQ(Aanmaningregels::Onderwerp(S("  [:NAAM IDEN:], [:naam iden:] en [:Voornaam Iden:]  "), S(" Lotte "),
                                         S(" Peeters ")),
              S("Peeters, Peeters en Lotte"));
    EXPECT_EQ(Aanmaningregels::Onderwerp(S("   "), S("Lotte"), S("Peeters")), S("Aanmaning facturen"));
    // A body of one's own comes back as a single list element with its line break still inside,
    // whereas the default body for an empty text is a list of six.
    EXPECT_EQ(Aanmaningregels::Inhoud(S(" Beste [:voornaam IDEN:],\r\nzie bijlage. "), S("Lotte"), S("Peeters")),
              QStringList{S("Beste Lotte,\r\nzie bijlage.")});
    EXPECT_EQ(Aanmaningregels::Inhoud(QString(), S("Lotte"), S("Peeters")).size(), 6);
    EXPECT_EQ(Aanmaningregels::Bijlage(S("2025120001")), S("Aanmaning-2025120001.pdf"));
    // Text that is not a number gives the default of 24 lines; blanks around a number are ignored.
    EXPECT_EQ(Aanmaningregels::Detaillijnen(S("abc")), 24);
    EXPECT_EQ(Aanmaningregels::Detaillijnen(S(" 30 ")), 30);
    EXPECT_TRUE(Aanmaningregels::IsPerIdentificatie(S("Aanmaning per identificatie individueel")));
    EXPECT_TRUE(Aanmaningregels::IsDocumentHerinnering(S("Afdruk creditnota ter herinnering (kopie)")));
    // This title also ends in "per identificatie", so a test on those words alone would wrongly
    // accept it.
    EXPECT_FALSE(Aanmaningregels::IsPerIdentificatie(S("Overzicht openstaande facturen per identificatie")));
}

// Fixture for the form tests. SetUp loads the modules and draws a job id, which links the form,
// the rows in JOBDATA and the direct queries on them. A form from Open belongs to the test, which
// deletes it.
class ZoekfactuurTest : public TModuleTest
{
protected:
    ZoekfactuurTest() : TModuleTest("ZoekfactuurTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        FJob = Serverjobs::GetJobID(*FServer.Connection());
    }

    // As the payment booking opens it: its job, the typed text, its book,
    // main group and bank account.
    TZoekFactuurForm* Open(const QString& tekst, qint64 hoofdgroep = 0, qint64 bankrekening = -1)
    {
        // The form is created by its class name, so the cast checks that the name really yields a
        // TZoekFactuurForm. A fatal ASSERT cannot be used in a function that returns a value,
        // hence the null return, which each test asserts on.
        auto* form = dynamic_cast<TZoekFactuurForm*>(Mgrdock::NewQumoForm(nullptr, S("TZoekFactuurForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // The caller's values go in before show(), because the edits, populations and books are
        // already expected to reflect them once Open returns.
        form->fJobId = FJob;
        form->fFactuur = tekst;
        form->fDB_ID = 10;
        form->fMG_ID = hoofdgroep;
        form->fBankrekeningID = bankrekening;
        form->show();
        return form;
    }

    // Collects the document numbers in dataset order, so comparisons with the result check the
    // order as well as the content. The walk moves the cursor to the end; locate a row again
    // before reading the fields of a particular invoice.
    static QStringList Documenten(TZoekFactuurForm* form)
    {
        QStringList result;
        TQumoClientDataSet* ds = form->CDSJobData;
        for (ds->First(); !ds->Eof(); ds->Next())
            result << ds->FieldByName(S("CD_DOCUMENT"))->AsString();
        return result;
    }

    // Clears first, so that the typed text replaces what stood there. Typing instead of setText
    // lets the input rules of the edit apply.
    static void Zet(QLineEdit* edit, const char* text)
    {
        edit->clear();
        Typing::Type(edit, S(text));
    }

    int FJob = 0;
};

TEST_F(ZoekfactuurTest, TheSearchFindsTheInvoicesOfAnAmountWithItsDeviation)
{
    auto* form = Open(S(","));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Boekh : Zoek factuur"));
    EXPECT_EQ(form->PCMain->tabText(0), S("Selectie"));
    EXPECT_EQ(form->PCMain->tabText(1), S("Resultaat"));
    EXPECT_EQ(form->CBHeropbouwen->currentText(), S("Ja"));
    EXPECT_EQ(form->LBBedragen->text(), QString());
    // A secondary school offers neither participants nor arts-school pupils.
    EXPECT_FALSE(form->CBCvo->isVisible());
    EXPECT_FALSE(form->CBDko->isVisible());
    // Index 1 is "Nee", so only pupils and staff are left to search.
    form->CBCvo->setCurrentIndex(1);
    form->CBVwo->setCurrentIndex(1);
    form->CBDko->setCurrentIndex(1);
    Zet(form->EDBedrag, "15");
    Zet(form->EDAfwijking, "5");
    // The label follows the typing, before any search: 5 percent of 15 is 0,75, which gives 14,25
    // and 15,75.
    EXPECT_EQ(form->LBBedragen->text(), S("14,25    -    15,75"));
    form->BStart->click();
    EXPECT_EQ(form->PCMain->currentIndex(), 1);
    // The search values are checked by position. Bounds are at 8 and 9, the chosen book at 3 and
    // the starting period at 4, where -1 stands for nothing chosen; 19 and 20 carry the main group
    // and bank account given to Open.
    const QVariantList& w = form->JobData();
    ASSERT_EQ(w.size(), 22);
    EXPECT_EQ(w.at(8).toDouble(), 14.25);
    EXPECT_EQ(w.at(9).toDouble(), 15.75);
    EXPECT_EQ(w.at(3), QVariant(-1));
    EXPECT_EQ(w.at(4), QVariant(-1));
    EXPECT_EQ(w.at(6), QVariant(-1));
    EXPECT_EQ(w.at(19), QVariant(qint64(0)));
    EXPECT_EQ(w.at(20), QVariant(qint64(-1)));
    EXPECT_EQ(w.at(21), QVariant(1));
    // The open invoices of 15 of the general main group: the paid one of
    // October is not open; Wout's is partly paid.
    EXPECT_EQ(Documenten(form), QStringList{S("2025300002")});
    // Documenten has left the cursor at the end, so the invoice is looked up before its fields are
    // read. Its difference is the total less what is paid: 15 - 5 = 10.
    ASSERT_TRUE(form->CDSJobData->Locate(S("CD_DOCUMENT"), 2025300002));
    EXPECT_EQ(form->CDSJobData->FieldByName(S("CD_SUMTOTAL"))->AsCurrency(), Currency(15));
    EXPECT_EQ(form->CDSJobData->FieldByName(S("BETAALD"))->AsCurrency(), Currency(5));
    EXPECT_EQ(form->CDSJobData->FieldByName(S("VERSCHIL"))->AsCurrency(), Currency(10));
    EXPECT_EQ(form->CDSJobData->FieldByName(S("LL_NAAM"))->AsString(), S("Janssens"));
    EXPECT_EQ(form->CDSJobData->FieldByName(S("DB_CODE"))->AsString(), S("A5"));
    // The three sections format positive, negative and zero values in that order, so a zero
    // difference shows as a plain 0 without decimals.
    EXPECT_EQ(form->CDSJobData->FieldByName(S("VERSCHIL"))->DisplayFormat(), S("0.00;'-'0.00;0"));
    EXPECT_EQ(form->CDSJobData->FieldByName(S("LL_MOEDERNAAM"))->DisplayLabel(), S("Moeder/Partner"));

    // All invoices, then exactly 22,50 without deviation.
    form->PCMain->setCurrentIndex(0);
    form->CBOpenstaande->setCurrentIndex(1);
    form->BStart->click();
    EXPECT_EQ(Documenten(form), (QStringList{S("2025300001"), S("2025300002")}));
    form->PCMain->setCurrentIndex(0);
    Zet(form->EDBedrag, "22,5");
    // An empty deviation counts as 0, so both bounds become 22,5 and only that exact amount
    // matches.
    form->EDAfwijking->clear();
    EXPECT_EQ(form->LBBedragen->text(), S("22,5    -    22,5"));
    form->BStart->click();
    EXPECT_EQ(Documenten(form), QStringList{S("2025300003")});
    EXPECT_EQ(form->JobData().at(8).toDouble(), 22.5);
    EXPECT_EQ(form->JobData().at(9).toDouble(), 22.5);
    delete form;
}

TEST_F(ZoekfactuurTest, PartsOfTextsPeriodsAndTheTypedTextNarrowTheSearch)
{
    // "name,mother,P": staff instead of pupils.
    auto* form = Open(S("van ac,,P"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDNaam->text(), S("van ac"));
    EXPECT_EQ(form->EDMoeder->text(), QString());
    EXPECT_EQ(form->CBLeerlingen->currentText(), S("Nee"));
    EXPECT_EQ(form->CBPersoneel->currentText(), S("Ja"));
    form->BStart->click();
    EXPECT_EQ(Documenten(form), (QStringList{S("2025310001"), S("2024320001"), S("2025320001")}));
    EXPECT_EQ(form->CDSJobData->FieldByName(S("DB_TYPEIDEN"))->AsString(), S("P"));
    delete form;

    form = Open(S("PEET"));
    ASSERT_NE(form, nullptr);
    // No third part: the populations as they were.
    EXPECT_EQ(form->CBLeerlingen->currentText(), S("Ja"));
    EXPECT_EQ(form->CBPersoneel->currentText(), S("Ja"));
    Zet(form->EDJaarVanaf, "2025");
    Zet(form->EDMaandVanaf, "12");
    form->BStart->click();
    // December 2025 becomes 24300 + 12 = 24312. The end of the period was left empty and stays -1,
    // so it sets no limit.
    EXPECT_EQ(form->JobData().at(4), QVariant(2025 * 12 + 12));
    EXPECT_EQ(form->JobData().at(5), QVariant(-1));
    EXPECT_EQ(Documenten(form), QStringList{S("2025300003")});
    // Letters do not go into the period and document edits.
    form->PCMain->setCurrentIndex(0);
    Typing::Type(form->EDDocument, S("12x"));
    EXPECT_EQ(form->EDDocument->text(), S("12"));
    delete form;
}

TEST_F(ZoekfactuurTest, WithoutRebuildingTheRowsOfTheJobAreShownAgain)
{
    auto* form = Open(S("Janssens"));
    ASSERT_NE(form, nullptr);
    form->BStart->click();
    const QStringList eerste = Documenten(form);
    EXPECT_EQ(eerste, (QStringList{S("2025300002")}));
    form->PCMain->setCurrentIndex(0);
    form->CBHeropbouwen->setCurrentIndex(1);
    // The new name would find other invoices if the search ran again; getting the first list back
    // shows that the edits are ignored while rebuilding is off.
    Zet(form->EDNaam, "Peeters");
    form->BStart->click();
    EXPECT_EQ(Documenten(form), eerste);
    // No population: the job's rows go and nothing is searched.
    form->PCMain->setCurrentIndex(0);
    form->CBHeropbouwen->setCurrentIndex(0);
    for (QComboBox* combo : {form->CBLeerlingen, form->CBPersoneel, form->CBCvo, form->CBVwo, form->CBDko})
        combo->setCurrentIndex(1);
    form->BStart->click();
    EXPECT_TRUE(Documenten(form).isEmpty());
    // Counts in the table itself, because an empty dataset on the form would not prove that the
    // rows are gone.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(FJob)).toInt(), 0);
    delete form;
}

TEST_F(ZoekfactuurTest, TheTicksReachTheJobRowsOnOkAndTheCallerCleansTheJob)
{
    auto* form = Open(S(","));
    ASSERT_NE(form, nullptr);
    form->CBOpenstaande->setCurrentIndex(1);
    form->BStart->click();
    ASSERT_EQ(form->CDSJobData->RecordCount(), 7);
    form->BAlles->click();
    ASSERT_TRUE(form->CDSJobData->Locate(S("CD_DOCUMENT"), 2025300001));
    // Unticks one of the seven rows after all were ticked, so six remain. The Post changes the
    // form's dataset only, which the count of 0 just below confirms.
    form->CDSJobData->Edit();
    form->CDSJobData->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSJobData->Post();
    const QString aangevinkt = S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_BOOLEAN1 = '+'").arg(FJob);
    EXPECT_EQ(Value(aangevinkt).toInt(), 0);
    form->BOK->click();
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Value(aangevinkt).toInt(), 6);
    delete form;
    // The caller reads the ticked invoices and cleans the job itself.
    TQumoClientDataSet gekozen;
    // Reads through the provider after the form is deleted, so the ticks must come from the stored
    // rows. Both parameters take the same job id. The unticked 2025300001 is missing from the
    // list, and negative differences are kept.
    gekozen.SetConnection(FServer.Connection());
    gekozen.SetProvName(S("DSPZoekFactuur4"));
    gekozen.ParamByName(S("J_JOBID"))->SetValue(FJob);
    gekozen.ParamByName(S("J_JOBID2"))->SetValue(FJob);
    gekozen.Open();
    QStringList documenten;
    for (gekozen.First(); !gekozen.Eof(); gekozen.Next())
        documenten << gekozen.FieldByName(S("CD_DOCUMENT"))->AsString() + S(":")
                          + Sysutils::CurrToStr(gekozen.FieldByName(S("VERSCHIL"))->AsCurrency());
    EXPECT_EQ(documenten, (QStringList{S("2025300002:10"), S("2025300003:22,5"), S("2025310001:-5"), S("2025310002:-7,5"),
                                      S("2024320001:80"), S("2025320001:120")}));
    // All seven rows, ticked or not, are still there after OK; the form does not remove them, and
    // CleanJob does.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(FJob)).toInt(), 7);
    Serverjobs::CleanJob(*FServer.Connection(), 270, FJob, QVariant());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(FJob)).toInt(), 0);

    // "Annuleren" leaves the ticks where they were.
    form = Open(S(","));
    ASSERT_NE(form, nullptr);
    form->BStart->click();
    form->BAlles->click();
    form->BAnnuleren->click();
    EXPECT_EQ(form->ModalResult(), mrCancel);
    EXPECT_EQ(Value(aangevinkt).toInt(), 0);
    delete form;
}

TEST_F(ZoekfactuurTest, TheBooksOfferedAreThoseOfTheMainGroupWithTheFinancialBooksAccount)
{
    // With main group 1 and bank account 1 the list of books is already filled on opening, before
    // any search, and holds D1 alone.
    auto* form = Open(S(","), 1, 1);
    ASSERT_NE(form, nullptr);
    QStringList codes;
    for (form->CDSDetailboekSel4->First(); !form->CDSDetailboekSel4->Eof(); form->CDSDetailboekSel4->Next())
        codes << form->CDSDetailboekSel4->FieldByName(S("DB_CODE"))->AsString();
    EXPECT_EQ(codes, QStringList{S("D1")});
    ASSERT_TRUE(form->LUDetailboek->LookupText(S("D1")));
    EXPECT_EQ(form->LBDetailboek->text(), S("Facturen leerlingen"));
    form->BStart->click();
    // Choosing D1 puts the book's id, 2, in the search values instead of the -1 of an unchosen
    // book.
    EXPECT_EQ(form->JobData().at(3), QVariant(qint64(2)));
    EXPECT_EQ(Documenten(form),
              (QStringList{S("2025120001"), S("2025120002"), S("2026120102"), S("2026120103")}));
    delete form;
}

} // namespace
