// A new document's number and the duplicate-invoice check read on the demo
// school: the book's highest number of the period's year, the kengetal of
// that year for its first one, and another invoice with the same number.

#include "Moduletest.h"
#include "documents/Documentregels.h"

#include "checks/Controles.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

class DocumentnummeringTest : public TModuleTest
{
protected:
    DocumentnummeringTest() : TModuleTest("DocumentnummeringTest") {}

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
