// Grade entry batches and remark lists: modified tracking, the batch stream
// the entry screens exchange with the server, remark blobs.
#include "Rapporten.h"
#include "Testhulp.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Win1252.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Builds trees of group, pupil, subject item, grade entry and remark, and checks how changes and
// bytes travel through them. A change to an entry shows in the Modified state of its item, pupil
// and group, and that state decides what a modified-only stream holds. VulGroep makes the common
// starting tree and Schrijf turns a tree into bytes, which are compared with fixtures or with a
// second write after loading. Remarks live in a list on the subject item; an entry finds its own
// by period ID. The later tests store that list in a blob field and look up entries by ID for the
// class percentage.
TIngavePunt* Punt(TIngaveVakPuntenItem* vak, int periodeID, int kolom, int sourceID, qint16 punt)
{
    TIngavePunt* p = vak->PeriodePunten().AddPunt();
    p->SetPeriodeID(periodeID);
    p->SetKolom(kolom);
    p->SetSourceID(sourceID);
    p->SetPunt(punt);
    return p;
}

TIngaveVakPuntenItem* Vak(TIngavePuntenGroepItem* leerling, int vakID)
{
    TIngaveVakPuntenItem* vak = leerling->VakPunten().AddVak();
    vak->SetVakID(vakID);
    return vak;
}

// Two pupils with subject parts 11 and 12 and periods 31 and 32; the second
// pupil's part 12 has two remarks. Nothing modified but those remarks.
void VulGroep(TIngavePuntenGroep& groep)
{
    TIngavePuntenGroepItem* ll1 = groep.AddLeerling();
    ll1->SetLBID(501);
    TIngaveVakPuntenItem* v = Vak(ll1, 11);
    Punt(v, 31, 1, 1001, 7000);
    Punt(v, 32, 2, 1002, 5000);
    v = Vak(ll1, 12);
    Punt(v, 31, 1, 1003, 6000);
    Punt(v, 32, 2, 1004, -1);

    TIngavePuntenGroepItem* ll2 = groep.AddLeerling();
    ll2->SetLBID(502);
    v = Vak(ll2, 11);
    Punt(v, 31, 1, 4001, 8000);
    Punt(v, 32, 2, 4002, -65);
    v = Vak(ll2, 12);
    // The remark set through the entry lands in the remark list of v under period 31; the entry
    // keeps no text of its own.
    Punt(v, 31, 1, 4003, 7500)->SetOpmerking(S("Goed gedaan"));
    Punt(v, 32, 2, 4004, 6000);
    // Period -1 marks a remark that belongs to the subject item as a whole and not to one period.
    v->Opmerkingen().AddOpmerking(-1, S("Eén fout"));
    // The setters above have raised flags, and this clears those of items and entries. Remarks
    // keep theirs, so pupil 502 still counts as modified and tests that use this tree start from a
    // ModifiedCount of 1.
    groep.SetModified(false);
}

QByteArray Schrijf(const TIngavePuntenGroep& groep, bool modifiedOnly)
{
    QByteArray bytes;
    // QBuffer writes straight into bytes, so the array is complete once SaveToStream returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    groep.SaveToStream(buffer, modifiedOnly);
    return bytes;
}

TEST(RapportenIngave, ModifiedOnlyStreamHoldsTheOneChangedEntry)
{
    TIngavePuntenGroep groep;
    VulGroep(groep);
    // This entry belongs to the pupil whose remarks are already modified. ModifiedCount counts
    // pupils, so it stays at 1.
    groep.LeerlingByLBID(502)->VakPunten().VakByID(12)->PeriodePunten().PeriodeByID(32)->SetPunt(6500);
    EXPECT_EQ(groep.ModifiedCount(), 1);
    EXPECT_EQ(Schrijf(groep, true), LeesHexFixture(S("batch_gewijzigd.hex")));
}

TEST(RapportenIngave, GradeSetToItsOwnValueChangesNothing)
{
    TIngavePuntenGroep groep;
    VulGroep(groep);
    TIngavePuntenGroepItem* ll1 = groep.LeerlingByLBID(501);
    TIngaveVakPuntenItem* vak = ll1->VakPunten().VakByID(11);
    TIngavePunt* punt = vak->PeriodePunten().PeriodeByID(31);
    // only the remarks of the second pupil count before anything is typed
    EXPECT_FALSE(ll1->Modified());
    EXPECT_EQ(groep.ModifiedCount(), 1);

    // The setter compares with the value it holds, so typing the same grade again raises no flag
    // on any level.
    punt->SetPunt(7000);
    EXPECT_FALSE(punt->Modified());
    EXPECT_FALSE(vak->Modified());
    EXPECT_FALSE(ll1->Modified());

    punt->SetPunt(7100);
    EXPECT_TRUE(punt->Modified());
    EXPECT_TRUE(vak->Modified());
    EXPECT_EQ(vak->PeriodePunten().ModifiedCount(), 1);
    EXPECT_EQ(ll1->VakPunten().ModifiedCount(), 1);
    EXPECT_TRUE(ll1->Modified());
    // Pupil 501 now counts for the new grade and pupil 502 still counts for the remarks.
    EXPECT_EQ(groep.ModifiedCount(), 2);
    EXPECT_TRUE(groep.Modified());

    // clearing a subject item clears its entries, never its remarks
    vak->SetModified(false);
    EXPECT_FALSE(punt->Modified());
    TIngaveVakPuntenItem* metOpmerking = groep.LeerlingByLBID(502)->VakPunten().VakByID(12);
    // Modified of a subject item combines its own flag, its entries and its remarks. After the
    // clear its own flag is down, yet the remarks keep the combined answer true.
    metOpmerking->SetModified(false);
    EXPECT_TRUE(metOpmerking->Modified());
    EXPECT_FALSE(metOpmerking->OwnModified());

    // Setting the flag on the group goes down the whole tree, to subject items and to entries that
    // were not touched.
    groep.SetModified(true);
    EXPECT_TRUE(ll1->VakPunten().VakByID(12)->PeriodePunten().PeriodeByID(32)->Modified());
    EXPECT_TRUE(ll1->VakPunten().VakByID(12)->OwnModified());
}

TEST(RapportenIngave, FullStreamRoundTripsAndLinksRemarks)
{
    TIngavePuntenGroep groep;
    VulGroep(groep);
    const QByteArray bytes = Schrijf(groep, false);

    // QBuffer needs an array it may modify, so it reads a copy and bytes stays behind as the
    // reference for the second write.
    QByteArray lees = bytes;
    QBuffer buffer(&lees);
    buffer.open(QIODevice::ReadOnly);
    TIngavePuntenGroep terug;
    terug.LoadFromStream(buffer);
    EXPECT_TRUE(buffer.atEnd());
    EXPECT_EQ(Schrijf(terug, false), bytes);

    // ASSERT stops the test here if pupils are absent, before the look-ups below would run on a
    // wrong tree.
    ASSERT_EQ(terug.Count(), 2);
    TIngaveVakPuntenItem* vak = terug.LeerlingByLBID(502)->VakPunten().VakByID(12);
    EXPECT_EQ(vak->PeriodePunten().Vak(), vak);
    TIngavePunt* p31 = vak->PeriodePunten().PeriodeByID(31);
    EXPECT_EQ(p31->Opmerking(), S("Goed gedaan"));
    // Both sides must give the same pointer: loading links the entry to the remark object in the
    // list and makes no copy of it.
    EXPECT_EQ(p31->VakOpmerking(), vak->Opmerkingen().PeriodeOpmerking(31));
    // The remark for period -1 does not spill over to an entry without a remark; that entry reads
    // as empty text.
    EXPECT_EQ(vak->PeriodePunten().PeriodeByID(32)->Opmerking(), S(""));
    EXPECT_EQ(vak->Opmerkingen().PeriodeOpmerking(-1)->Opmerking(), S("Eén fout"));
    EXPECT_EQ(terug.LeerlingByLBID(502)->VakPunten().VakByID(11)->PeriodePunten().PeriodeByID(32)->Punt(), -65);
    EXPECT_EQ(terug.Items(0)->VakPunten().Items(1)->PeriodePunten().Items(1)->SourceID(), 1004);
    EXPECT_FALSE(terug.LeerlingByLBID(501)->Modified());
}

TEST(RapportenIngave, GradeTravelsWidenedAndReadsBackAs16Bits)
{
    // one pupil, one part, one entry whose Int32 holds 70000
    QByteArray bytes = HexUitTekst("01000000 F5010000 01000000 0B000000 00000000"
                                   " 01000000 00000000 01000000"
                                   " 01000000 01000000 01000000 1F000000 70110100");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TIngavePuntenGroep groep;
    groep.LoadFromStream(buffer);
    EXPECT_EQ(groep.Items(0)->VakPunten().Items(0)->PeriodePunten().Items(0)->Punt(), qint16(70000 - 65536));
}

TEST(RapportenIngave, BatchTravelsThroughABlobField)
{
    TIngavePuntenGroep groep;
    VulGroep(groep);
    // Position 1, 1, 1 is pupil 502, part 12, period 32. That is the entry the modified-only test
    // changes by ID, which is why the same fixture fits.
    groep.Items(1)->VakPunten().Items(1)->PeriodePunten().Items(1)->SetPunt(6500);
    // The batch is binary, so the memo field has to hand back the same bytes as the blob field,
    // without any text conversion.
    for (TFieldType type : {TFieldType::ftBlob, TFieldType::ftMemo}) {
        TQumoClientDataSet ds;
        ds.FieldDefs().Add(S("J_MEMO"), type);
        ds.CreateDataSet();
        ds.Append();
        groep.SaveToBlobField(*ds.FieldByName(S("J_MEMO")));
        ds.Post();

        TIngavePuntenGroep terug;
        // This pupil must be gone after the load, which replaces the content and does not add to
        // it. The count of 1 also shows that the blob held the modified pupil alone.
        terug.AddLeerling()->SetLBID(1);
        terug.LoadFromBlobField(*ds.FieldByName(S("J_MEMO")));
        ASSERT_EQ(terug.Count(), 1);
        EXPECT_EQ(Schrijf(terug, false), LeesHexFixture(S("batch_gewijzigd.hex")));
    }
}

TEST(RapportenIngave, RemarkListOfAnotherVersionIsRefused)
{
    QByteArray bytes = LeesHexFixture(S("batch_opmerking_v2.hex"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TIngavePuntenGroep groep;
    try {
        groep.LoadFromStream(buffer);
        FAIL() << "geen fout";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Ongeldige encodering van opmerking"));
    }
}

TEST(RapportenIngave, StreamThatEndsEarlyRaises)
{
    // The first 40 bytes end inside the batch, so the reader runs out of data halfway and must
    // raise, not return a partial group.
    QByteArray bytes = LeesHexFixture(S("batch_gewijzigd.hex")).left(40);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TIngavePuntenGroep groep;
    EXPECT_THROW(groep.LoadFromStream(buffer), EQumoError);
}

// --- remarks

class OpmerkingVeldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDataSet.FieldDefs().Add(S("LP_OPMERKING"), TFieldType::ftBlob);
        FDataSet.CreateDataSet();
        // The appended row is left open and unposted, so the tests can write to the field straight
        // away.
        FDataSet.Append();
    }
    TField& Veld() { return *FDataSet.FieldByName(S("LP_OPMERKING")); }

    TQumoClientDataSet FDataSet;
};

TEST_F(OpmerkingVeldTest, PlainTextIsOneRemarkWithoutPeriod)
{
    struct TGeval
    {
        QByteArray Blob;
        QString Tekst;
    };
    // In the second text the byte E9 is é in Windows-1252. The hex escape stops there because n is
    // no hex digit.
    for (const TGeval& g : {TGeval{QByteArray("Goed gedaan"), S("Goed gedaan")},
                            TGeval{QByteArray("Ze\xE9n fout"), S("Zeén fout")}}) {
        Veld().SetAsBytes(g.Blob);
        TVakOpmerkingen opmerkingen;
        opmerkingen.LoadFromField(Veld());
        ASSERT_EQ(opmerkingen.Count(), 1);
        EXPECT_EQ(opmerkingen.Items(0)->PeriodeID(), -1);
        EXPECT_EQ(opmerkingen.Items(0)->Opmerking(), g.Tekst);

        // saved, it takes the stream form
        opmerkingen.SaveToField(Veld());
        // The expected bytes are two Int32 values of 1, period -1 as FFFFFFFF, the length as an
        // Int32 and then the text. The length counts Windows-1252 bytes: 0B for the 11 of Goed
        // gedaan and 09 for Zeén fout. Two hex digits are enough because both texts are shorter
        // than 256 bytes.
        const QByteArray verwacht = HexUitTekst("01000000 01000000 FFFFFFFF") +
                                    HexUitTekst(QByteArray::number(g.Blob.size(), 16).rightJustified(2, '0') +
                                                "000000") +
                                    g.Blob;
        EXPECT_EQ(Veld().AsBytes(), verwacht);

        TVakOpmerkingen terug;
        terug.LoadFromField(Veld());
        ASSERT_EQ(terug.Count(), 1);
        EXPECT_EQ(terug.Items(0)->Opmerking(), g.Tekst);
        // Remarks that were just loaded already count as modified, unlike grade entries.
        EXPECT_TRUE(terug.Modified());
    }
}

TEST_F(OpmerkingVeldTest, EmptyListIsANullField)
{
    // The field gets content first, so IsNull below proves that saving an empty list clears the
    // field and does not skip it.
    Veld().SetAsBytes(QByteArray("iets"));
    TVakOpmerkingen opmerkingen;
    opmerkingen.SaveToField(Veld());
    EXPECT_TRUE(Veld().IsNull());
    opmerkingen.AddOpmerking(3, S("x"));
    // Loading from the null field must also drop the remark added just before.
    opmerkingen.LoadFromField(Veld());
    EXPECT_EQ(opmerkingen.Count(), 0);
}

TEST(RapportenOpmerking, WritersMarkModifiedAndEntriesLinkTheirRemark)
{
    TVakOpmerkingen lijst;
    TVakOpmerking* leeg = lijst.AddOpmerking();
    EXPECT_FALSE(lijst.Modified());
    // A new remark already holds empty text, so this is no change. The period ID set next is one,
    // and the list reports it through its own Modified.
    leeg->SetOpmerking(S(""));
    EXPECT_FALSE(leeg->Modified());
    leeg->SetPeriodeID(4);
    EXPECT_TRUE(lijst.Modified());

    TIngaveVakPuntenItem vak;
    TIngavePunt* punt = vak.PeriodePunten().AddPunt();
    punt->SetPeriodeID(33);
    EXPECT_EQ(punt->Vak(), &vak);
    // Empty text on an entry without a remark creates none. Setting the period ID of the entry has
    // not marked the item either.
    punt->SetOpmerking(S(""));
    EXPECT_EQ(vak.Opmerkingen().Count(), 0);
    EXPECT_FALSE(vak.Modified());
    punt->SetOpmerking(S("Inzet"));
    // The second text goes into the existing remark of period 33, so the list still holds one
    // item.
    punt->SetOpmerking(S("Meer inzet"));
    ASSERT_EQ(vak.Opmerkingen().Count(), 1);
    EXPECT_EQ(vak.Opmerkingen().PeriodeOpmerking(33)->Opmerking(), S("Meer inzet"));
    EXPECT_EQ(punt->Opmerking(), S("Meer inzet"));
    EXPECT_TRUE(vak.Modified());
    // The remark marks the subject item as modified but not the grade entry, whose own value is
    // unchanged.
    EXPECT_FALSE(punt->Modified());
}

TEST(RapportenOpmerking, MessagesOfTheByLookUps)
{
    TIngavePuntenGroep groep;
    VulGroep(groep);
    const TIngaveVakPuntenItem* vak = groep.Items(0)->VakPunten().Items(0);
    struct TGeval
    {
        std::function<void()> Actie;
        QString Fout;
    };
    // The first subject item of pupil 501 has no remarks, so even period 31, which does have a
    // grade there, fails in the remark look-up.
    const TGeval gevallen[] = {
        {[&] { groep.LeerlingByLBID(9); }, S("Geen leerling met loopbaan ID 9 gevonden")},
        {[&] { groep.Items(0)->VakPunten().VakByID(99); }, S("Geen vak met ID 99 gevonden.")},
        {[&] { vak->PeriodePunten().PeriodeByID(77); }, S("Geen periode met ID 77 gevonden.")},
        {[&] { vak->Opmerkingen().PeriodeOpmerking(31); },
         S("Kon de periode met ID 31 niet terugvinden in de databank.")}};
    for (const TGeval& g : gevallen) {
        try {
            g.Actie();
            // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "geen fout: " << g.Fout.toStdString();
        } catch (const ERapporten& e) {
            EXPECT_EQ(e.Message(), g.Fout);
        }
    }
}

// --- class percentage

TEST(RapportenIngave, SumAndTotalFindEveryPupilsEntryByItsIds)
{
    TIngavePuntenGroep groep;
    for (auto [lbID, punt] : {std::pair{1, 7000}, std::pair{2, -1}, std::pair{3, 5000}}) {
        TIngavePuntenGroepItem* ll = groep.AddLeerling();
        ll->SetLBID(lbID);
        TIngaveVakPuntenItem* v = Vak(ll, 11);
        Punt(v, 31, 1, 0, static_cast<qint16>(punt));
        // The 9999 here and the 100 in part 12 are decoys: either one would show up in the sum if
        // the wrong period or part were added.
        Punt(v, 32, 2, 0, 9999);
        Punt(Vak(ll, 12), 31, 1, 0, 100);
    }
    int sum = 0;
    int total = 0;
    // The two positions are read in the first pupil and name part 11 and period 31. The sum is
    // 7000 + 5000 = 12000; the grade -1 counts in neither figure, so the total is 2 * 10000.
    groep.CalcSumTotaal(0, 0, sum, total);
    EXPECT_EQ(sum, 12000);
    EXPECT_EQ(total, 20000);

    // a pupil whose parts and periods lie in another order still adds the
    // grade of part 11 in period 31, not what sits at those positions
    TIngavePuntenGroepItem* anders = groep.AddLeerling();
    TIngaveVakPuntenItem* v12 = Vak(anders, 12);
    Punt(v12, 32, 2, 0, 9000);
    Punt(v12, 31, 1, 0, 9000);
    TIngaveVakPuntenItem* v11 = Vak(anders, 11);
    Punt(v11, 32, 2, 0, 1000);
    Punt(v11, 31, 1, 0, 6000);
    // and a pupil without that part counts nothing
    Punt(Vak(groep.AddLeerling(), 12), 31, 1, 0, 4000);

    // The reordered pupil adds 6000 to the sum and 10000 to the total. Going by position would
    // have added 9000.
    groep.CalcSumTotaal(0, 0, sum, total);
    EXPECT_EQ(sum, 18000);
    EXPECT_EQ(total, 30000);

    TIngavePuntenGroep leeg;
    // sum and total still hold 18000 and 30000, so the zeros show that the call resets both even
    // for an empty group.
    leeg.CalcSumTotaal(0, 0, sum, total);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(total, 0);
}

} // namespace
