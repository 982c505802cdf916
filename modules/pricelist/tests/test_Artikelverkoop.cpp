// What was delivered, invoiced and credited of an article, opened from the
// article overview: totals per year and month and the lines of a year and
// a month, each of its own document type, with the pupil or staff member
// of every line.

#include "Pricelisttest.h"

#include "Frmartikel.h"
#include "Frmartikelverkoop.h"
#include "Frmhoofdgroep.h"

#include "db/Qumoclientdataset.h"

namespace {

// Drives the article sales forms as a user would: the article overview opens a form of totals per
// year, which in turn opens totals per month and the lines of a year or a month. Each form follows
// the current row of the one that opened it, so a test first puts the master on the wanted row and
// then opens or reads the detail. The fixture adds documents of four detail books around article
// 4, and the expected rows are sums over them plus what the demo school already holds for 2026.
class ArtikelverkoopTest : public TPricelistTest
{
protected:
    void SetUp() override
    {
        // The rows below are added to the demo school, so the base set-up has to come first.
        TPricelistTest::SetUp();
        // Warm meals (article 4) in two years: invoices to a pupil and a
        // staff member, a delivery and a credit note. The demo school adds
        // its December 2026 deliveries and invoices.
        Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_IDEN_FK, "
               "CD_TYPEIDEN) VALUES "
               "(9001, 2, 2024, 9, 2024090001, '2024-09-30', 1, 'L'), "
               "(9002, 2, 2025, 3, 2025030001, '2025-03-31', 1, 'L'), "
               "(9003, 2, 2025, 3, 2025030002, '2025-03-31', 2, 'L'), "
               "(9004, 3, 2025, 5, 2025050001, '2025-05-31', 1, 'P'), "
               "(9005, 1, 2025, 3, 1, '2025-03-15', 1, 'L'), "
               "(9006, 4, 2025, 4, 2025040001, '2025-04-02', 1, 'L')"));
        Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_ARTICLE_FK, CDD_QTY, CDD_PRICE, "
               "CDD_AMOUNT, CDD_DATEDELIVERY) VALUES "
               "(9101, 9001, 100, 4, 100000, 25000, 250000, '2024-09-30'), "
               "(9102, 9002, 100, 4, 200000, 25000, 500000, '2025-03-31'), "
               "(9103, 9002, 200, 5, 10000, 10000, 10000, '2025-03-31'), "
               "(9104, 9003, 100, 4, 40000, 25000, 100000, '2025-03-31'), "
               "(9105, 9004, 100, 4, 20000, 30000, 60000, '2025-05-31'), "
               "(9106, 9005, 100, 4, 120000, 25000, 300000, '2025-03-15'), "
               "(9107, 9006, 100, 4, 20000, 25000, -50000, '2025-04-02')"));
    }

    // Returns the article overview on article 4 of main group 1, or null when the form did not
    // open. An ASSERT cannot be used in a function that returns a value, hence the EXPECT with an
    // early return here and an ASSERT on the result in each test.
    ToArtikelSCForm* Artikelen()
    {
        auto* overzicht = OpenFromMenu<ToArtikelSCForm>();
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* selectie = dynamic_cast<ToHoofdGroepSelForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_NE(selectie, nullptr);
        if (selectie) {
            // The main group comes before the article, because the overview lists its articles
            // under this selection.
            EXPECT_TRUE(selectie->CDSHoofdgroepen->Locate(S("MG_ID"), 1));
        }
        EXPECT_TRUE(overzicht->CDSArtikelen->Locate(S("AR_ID"), 4));
        return overzicht;
    }

    // Turns each record into one string of its fields joined by a bar. DisplayText is used, so the
    // expected values include the formatting, such as the decimal comma in 25,00. The walk moves
    // the cursor to the end, so a test has to Locate again before it opens a link that depends on
    // the current row.
    static QStringList Rij(TDataSet& dataSet, std::initializer_list<const char*> fields)
    {
        QStringList rows;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            QStringList values;
            for (const char* field : fields)
                values << dataSet.FieldByName(S(field))->DisplayText();
            rows << values.join(S("|"));
        }
        return rows;
    }
};

TEST_F(ArtikelverkoopTest, InvoicesPerYearMonthAndLineMatchTheDocuments)
{
    auto* artikelen = Artikelen();
    ASSERT_NE(artikelen, nullptr);
    QStringList links;
    for (const TQumoFormLink* link : artikelen->OfferedFormLinks())
        links << link->Name;
    EXPECT_EQ(links, (QStringList{S("Fiche"), S("Doelgroepen"), S("Leveringen"), S("Facturen"), S("Creditnota's")}));

    auto* jaren = dynamic_cast<ToSumYearSCv5Form*>(artikelen->OpenFormLink(S("Facturen")));
    ASSERT_NE(jaren, nullptr);
    EXPECT_EQ(jaren->Caption(), S("Fact : Basisgegevens-Artikelen : facturen"));
    // For 2025 the invoices of books 2 and 3 count together: 20 + 4 + 2 = 26 pieces and 50 + 10 +
    // 6 = 66,00. The delivery of 12 and the credit note of 2 in that year stay out.
    EXPECT_EQ(Rij(*jaren->CDSVerkoop, {"CD_YEAR", "AANTAL", "BEDRAG"}),
              (QStringList{S("2024|10|25,00"), S("2025|26|66,00"), S("2026|5|20,50")}));

    ASSERT_TRUE(jaren->CDSVerkoop->Locate(S("CD_YEAR"), 2025));
    auto* maanden = dynamic_cast<ToSumMonthSCv5Form*>(jaren->OpenFormLink(S("Maanden")));
    ASSERT_NE(maanden, nullptr);
    EXPECT_EQ(maanden->Caption(), S("Fact : Basisgegevens-Artikelen : facturen-maanden"));
    EXPECT_EQ(Rij(*maanden->CDSVerkoop, {"CD_YEAR", "CD_MONTH", "AANTAL", "BEDRAG"}),
              (QStringList{S("2025|3|24|60,00"), S("2025|5|2|6,00")}));

    auto* jaarlijnen = dynamic_cast<ToLineYearSCv5Form*>(jaren->OpenFormLink(S("Jaaroverzicht")));
    ASSERT_NE(jaarlijnen, nullptr);
    EXPECT_EQ(jaarlijnen->Caption(), S("Fact : Basisgegevens-Artikelen : facturen-jaaroverzicht"));
    // The staff member's name is read from the table in the same barred form as Rij gives. Pupil 1
    // and staff member 1 share an id, so the last line is right only when CD_TYPEIDEN decides
    // where the name is looked up.
    const QString personeel = Rows(S("SELECT PS_NAAM || '|' || PS_VOORNAAM || '|' || PS_CODE FROM PERSONEEL "
                                     "WHERE PS_ID = 1")).value(0);
    EXPECT_EQ(Rij(*jaarlijnen->CDSVerkoop, {"DB_CODE", "CD_DOCUMENT", "CDD_AMOUNT", "DB_TYPEIDEN", "Naam", "Voornaam",
                                            "Code"}),
              (QStringList{S("D1|2025030001|50,00|L|Peeters|Lotte|1"), S("D1|2025030002|10,00|L|Janssens|Wout|2"),
                           S("D2|2025050001|6,00|P|") + personeel}));

    ASSERT_TRUE(maanden->CDSVerkoop->Locate(S("CD_MONTH"), 5));
    auto* maandlijnen = dynamic_cast<ToLineMonthSCv5Form*>(maanden->OpenFormLink(S("Maandoverzicht")));
    ASSERT_NE(maandlijnen, nullptr);
    EXPECT_EQ(maandlijnen->Caption(), S("Fact : Basisgegevens-Artikelen : facturen-maandoverzicht"));
    EXPECT_EQ(Rij(*maandlijnen->CDSVerkoop, {"CD_DOCUMENT", "CDD_QTY", "CDD_AMOUNT"}),
              QStringList{S("2025050001|2|6,00")});
    // The month follows the month row.
    ASSERT_TRUE(maanden->CDSVerkoop->Locate(S("CD_MONTH"), 3));
    // The lines form stays open while its master moves from May to March, where documents 9002 and
    // 9003 each have one line of article 4.
    EXPECT_EQ(maandlijnen->CDSVerkoop->RecordCount(), 2);
}

TEST_F(ArtikelverkoopTest, DeliveriesAndCreditNotesReadTheirOwnDocumentType)
{
    auto* artikelen = Artikelen();
    ASSERT_NE(artikelen, nullptr);
    const struct
    {
        const char* Link;
        const char* Caption;
        QStringList Jaren;
    } cases[] = {
        {"Leveringen", "Fact : Basisgegevens-Artikelen : leveringen", {S("2025|12|30,00"), S("2026|9|36,90")}},
        // A credit note's amount shows with its sign in front.
        {"Creditnota's", "Fact : Basisgegevens-Artikelen : creditnota's", {S("2025|2|-5,00")}},
    };
    for (const auto& c : cases) {
        // The cast goes to the type the year forms have in common, so one loop can handle both
        // links.
        auto* jaren = dynamic_cast<TArtikelVerkoopForm*>(artikelen->OpenFormLink(S(c.Link)));
        ASSERT_NE(jaren, nullptr) << c.Link;
        EXPECT_EQ(jaren->Caption(), S(c.Caption));
        EXPECT_EQ(Rij(*jaren->CDSVerkoop, {"CD_YEAR", "AANTAL", "BEDRAG"}), c.Jaren) << c.Link;
    }
}

TEST_F(ArtikelverkoopTest, AnArticleWithoutSalesShowsNoRowsAndZeroShowsAsZero)
{
    auto* artikelen = Artikelen();
    ASSERT_NE(artikelen, nullptr);
    // The theatre visit: nothing of it was ever delivered or invoiced.
    ASSERT_TRUE(artikelen->CDSArtikelen->Locate(S("AR_ID"), 2));
    auto* jaren = dynamic_cast<ToSumYearSCv5Form*>(artikelen->OpenFormLink(S("Facturen")));
    ASSERT_NE(jaren, nullptr);
    EXPECT_TRUE(jaren->CDSVerkoop->IsEmpty());
    // One piece at price 0 gives the year a row whose sum is zero, which must show as 0 and not as
    // an empty cell.
    Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_IDEN_FK, "
           "CD_TYPEIDEN) VALUES (9010, 2, 2025, 6, 2025060001, '2025-06-30', 1, 'L')"));
    Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_ARTICLE_FK, CDD_QTY, CDD_PRICE, "
           "CDD_AMOUNT, CDD_DATEDELIVERY) VALUES (9110, 9010, 100, 2, 10000, 0, 0, '2025-06-30')"));
    // The form was already open and empty when the document was inserted, so it has to be
    // refreshed first.
    Trigger(jaren, "AVernieuwen");
    EXPECT_EQ(Rij(*jaren->CDSVerkoop, {"CD_YEAR", "BEDRAG"}), QStringList{S("2025|0")});
}

} // namespace
