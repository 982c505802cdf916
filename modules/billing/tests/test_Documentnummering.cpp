// What a new document and its lines read on the demo school: the book's
// highest number of the period's year (the kengetal of that year for its
// first one), another invoice with the same number, and a document's lines
// with their highest serial and base total, the delivery a line came from
// and the lock that closes a book's documents.

#include "Moduletest.h"
#include "Zonderleveringendemo.h"
#include "documents/Documentregels.h"

#include "checks/Controles.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DocumentnummeringTest : public TModuleTest
{
protected:
    DocumentnummeringTest() : TModuleTest("DocumentnummeringTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Without the December 2026 deliveries and invoices of the demo school.
        for (const QString& sql : ZonderLeveringenDemo())
            Exec(sql);
    }

    qint64 Hoogste(int boek, int jaar)
    {
        TQumoClientDataSet last(S("DSPDetLast2"), FServer.Connection());
        last.ParamByName(S("DB_ID"))->SetValue(boek);
        last.ParamByName(S("CD_YEAR"))->SetValue(jaar);
        last.Open();
        return last.FieldByName(S("CD_DOCUMENT"))->AsLargeInt();
    }
};

} // namespace

TEST_F(DocumentnummeringTest, TheNextNumberFollowsTheBooksHighestOfThePeriodsYear)
{
    using Documentregels::NieuwDocumentNr;
    // Book 2 (kengetal 12, layout "0" of the demo dossier) has 2025120001
    // and 2025120002 in 2025; book 1 (kengetal 0) number 1 in 2025.
    const QString nummering = Rows(S("SELECT DS_TYPENUMBERINVOICE FROM FACTDOSSIER")).value(0);
    EXPECT_EQ(Hoogste(2, 2025), 2025120002);
    EXPECT_EQ(NieuwDocumentNr(12, Hoogste(2, 2025), 2025, nummering), 2025120003);
    EXPECT_EQ(Hoogste(1, 2025), 1);
    EXPECT_EQ(NieuwDocumentNr(0, Hoogste(1, 2025), 2025, nummering), 2);

    // A year without documents: the first number carries that year.
    EXPECT_EQ(Hoogste(2, 2026), 0);
    const qint64 eerste = NieuwDocumentNr(12, Hoogste(2, 2026), 2026, S("0"));
    EXPECT_EQ(eerste, 2026120001);
    EXPECT_TRUE(Controles::TestDocumentNr(12, 2026, QString::number(eerste), S("0"), false));
    EXPECT_EQ(Documentregels::DocumentOgm(eerste), S("202612000106"));
}

TEST_F(DocumentnummeringTest, AnotherInvoiceWithTheSameNumberIsFoundWithItsBookAndPeriod)
{
    TQumoClientDataSet dubbel(S("DSPTstFacNr"), FServer.Connection());
    dubbel.ParamByName(S("CD_DOCUMENT"))->SetValue(2025120002);
    dubbel.ParamByName(S("CD_ID"))->SetValue(-1);
    dubbel.Open();
    ASSERT_FALSE(dubbel.IsEmpty());
    EXPECT_EQ(Documentregels::DubbeleFactuurMelding(true, dubbel.FieldByName(S("MG_CODE"))->AsString(),
                                                    dubbel.FieldByName(S("DB_CODE"))->AsString(),
                                                    dubbel.FieldByName(S("CD_YEAR"))->AsInteger(),
                                                    dubbel.FieldByName(S("CD_MONTH"))->AsInteger(),
                                                    dubbel.FieldByName(S("CD_DOCUMENT"))->AsLargeInt()),
              S("Er bestaat reeds een factuur met zelfde nummer : %1 D1 2025-11 2025120002")
                  .arg(Rows(S("SELECT MG_CODE FROM HOOFDGROEP WHERE MG_ID = 1")).value(0)));

    // The document itself is no duplicate.
    dubbel.ParamByName(S("CD_ID"))->SetValue(2);
    dubbel.Reopen();
    EXPECT_TRUE(dubbel.IsEmpty());

    // Number 1 belongs to a delivery, not to an invoice.
    dubbel.ParamByName(S("CD_DOCUMENT"))->SetValue(1);
    dubbel.ParamByName(S("CD_ID"))->SetValue(-1);
    dubbel.Reopen();
    EXPECT_TRUE(dubbel.IsEmpty());
}

TEST_F(DocumentnummeringTest, ALinesSerialAndBaseTotalComeFromItsDocumentsLines)
{
    const auto lees = [this](const char* provider, int document, const char* veld) {
        TQumoClientDataSet set(S(provider), FServer.Connection());
        set.ParamByName(S("CD_ID"))->SetValue(document);
        if (QByteArray(provider) == "DSPCalcBasis")
            set.ParamByName(S("CD_ID2"))->SetValue(document);
        set.Open();
        return set.FieldByName(S(veld))->AsCurrency();
    };
    struct Geval
    {
        int Document;
        int Volgende;
        qint64 Totaal;
    };
    // The demo's lines add up to the documents' totals; a document without
    // lines starts at 100.
    for (const Geval& g : {Geval{1, 300, 4550000}, Geval{2, 200, 3200000}, Geval{3, 300, 1250000}, Geval{99, 100, 0}}) {
        SCOPED_TRACE(g.Document);
        EXPECT_EQ(Documentregels::VolgendVolgnummer(int(lees("DSPMaxSerial", g.Document, "CDD_SERIAL").Raw()
                                                         / Currency::Scale)),
                  g.Volgende);
        EXPECT_EQ(lees("DSPCalcBasis", g.Document, "TOTAAL"), Currency::FromRaw(g.Totaal));
    }
    EXPECT_EQ(Rows(S("SELECT CD_ID FROM COMMDOC WHERE CD_SUMTOTAL <> (SELECT COALESCE(SUM(CDD_AMOUNT), 0) "
                     "FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = CD_ID)")),
              QStringList());

    TQumoClientDataSet lijnen(S("DSPCommDet"), FServer.Connection());
    lijnen.ParamByName(S("CD_ID"))->SetValue(3);
    lijnen.Open();
    QStringList volgorde;
    for (lijnen.First(); !lijnen.Eof(); lijnen.Next())
        volgorde << lijnen.FieldByName(S("CDD_SERIAL"))->AsString();
    EXPECT_EQ(volgorde, (QStringList{S("100"), S("250")}));
    // Each stored amount is the rule's amount of its quantity, price and discount.
    lijnen.First();
    EXPECT_EQ(Documentregels::Lijnbedrag(lijnen.FieldByName(S("CDD_QTY"))->AsCurrency(),
                                         lijnen.FieldByName(S("CDD_PRICE"))->AsCurrency(),
                                         lijnen.FieldByName(S("CDD_REDUCTION"))->AsCurrency()),
              lijnen.FieldByName(S("CDD_AMOUNT"))->AsCurrency());
}

TEST_F(DocumentnummeringTest, ABooksLockClosesItsDocumentsUpToTheLatestLockedPeriod)
{
    const auto afsluiting = [this](int boek) {
        TQumoClientDataSet slot(S("DSPDetailbookClosed"), FServer.Connection());
        slot.ParamByName(S("OS_DETAILBOOK_FK"))->SetValue(boek);
        slot.Open();
        std::vector<Documentregels::Afsluiting> rijen;
        for (slot.First(); !slot.Eof(); slot.Next())
            rijen.push_back({slot.FieldByName(S("OS_LASTYEAR"))->AsInteger(),
                             slot.FieldByName(S("OS_LASTMONTH"))->AsInteger()});
        return Documentregels::LaatsteAfsluiting(rijen);
    };
    // Book 2 is locked up to 2025-08 by one kind of lock and 2025-12 by the
    // other: its invoices of 2025-11 are closed, January 2026 is open.
    const Documentregels::Afsluiting boek2 = afsluiting(2);
    EXPECT_EQ(boek2.Jaar, 2025);
    EXPECT_EQ(boek2.Maand, 12);
    Documentregels::DocumentToestand factuur;
    factuur.TypeDetailboek = S("5");
    factuur.Afgesloten = Documentregels::IsAfgesloten(2025, 11, boek2);
    EXPECT_EQ(Documentregels::StatusTekst(factuur), S("Periode afgesloten"));
    EXPECT_FALSE(Documentregels::MagBewerken(factuur));
    EXPECT_FALSE(Documentregels::IsAfgesloten(2026, 1, boek2));
    // A book without locks.
    const Documentregels::Afsluiting boek3 = afsluiting(3);
    EXPECT_FALSE(Documentregels::IsAfgesloten(2000, 1, boek3));
}

TEST_F(DocumentnummeringTest, ALineMadeFromADeliveryNamesIt)
{
    TQumoClientDataSet link(S("DSPCommDetLink"), FServer.Connection());
    link.ParamByName(S("CDD_COMMDOCUMENT2_FK"))->SetValue(3);
    link.Open();
    ASSERT_FALSE(link.IsEmpty());
    EXPECT_EQ(link.FieldByName(S("DB_CODE"))->AsString() + S(" ") + link.FieldByName(S("CD_YEAR"))->AsString() + S("-")
                  + link.FieldByName(S("CD_MONTH"))->AsString() + S(" ") + link.FieldByName(S("CD_DOCUMENT"))->AsString(),
              S("L1 2025-10 1"));
}
