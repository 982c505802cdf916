// The class grade matrix: filled from the server's grade rows, looked up by
// name, code and id, its statistics, and its compressed blob.
#include "Rapporten.h"
#include "Testhulp.h"
#include "rtl/Literal.h"

#include "compress/Compression.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QVariant>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Runs the action and returns the message of the E it throws. Without an exception the result is a
// marker text, so a comparison with the expected message fails; an exception of another type
// passes through and fails the test itself.
template <class E>
QString MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& e) {
        return e.Message();
    }
    return S("<geen fout>");
}

// --- the server's grade rows

struct TPuntRij
{
    // The ids are looked up in the maps of the matrix. VulKaarten supplies pupils 1001 to 1003 and
    // subjects 71 and 72; another id is how a test provokes an index error.
    int LLID;
    int VakID;
    int Blok;
    // Position in the block and grade; the other columns stay empty.
    std::vector<std::pair<int, int>> Punten;
    // The remark column as stored: a remark list (period id, text).
    std::vector<std::pair<int, const char*>> Opmerkingen = {};
};

// Builds the dataset as the loader expects it: the fields first, then CreateDataSet, then one
// posted row per TPuntRij. The cursor ends on the first row, which a test may still edit before it
// loads.
void VulPuntRijen(TQumoClientDataSet& ds, std::initializer_list<TPuntRij> rijen)
{
    TFieldDefs& d = ds.FieldDefs();
    d.Add(S("LL_ID"), TFieldType::ftInteger);
    d.Add(S("LP_VAKONDERDEEL_FK"), TFieldType::ftInteger);
    d.Add(S("LP_BLOK"), TFieldType::ftInteger);
    for (int k = 0; k < Rapporten::PuntenPerBlok; ++k)
        d.Add(QStringLiteral("LP_PUNT%1").arg(k), TFieldType::ftInteger);
    d.Add(S("LP_OPMERKING"), TFieldType::ftBlob);
    ds.CreateDataSet();
    for (const TPuntRij& r : rijen) {
        ds.Append();
        ds.FieldByName(S("LL_ID"))->SetAsInteger(r.LLID);
        ds.FieldByName(S("LP_VAKONDERDEEL_FK"))->SetAsInteger(r.VakID);
        ds.FieldByName(S("LP_BLOK"))->SetAsInteger(r.Blok);
        for (const auto& [positie, punt] : r.Punten)
            ds.FieldByName(QStringLiteral("LP_PUNT%1").arg(positie))->SetAsInteger(punt);
        // A row without remarks leaves the blob field unset instead of storing an empty list in
        // it.
        if (!r.Opmerkingen.empty()) {
            TVakOpmerkingen lijst;
            for (const auto& [periodeID, tekst] : r.Opmerkingen)
                lijst.AddOpmerking(periodeID, S(tekst));
            lijst.SaveToField(*ds.FieldByName(S("LP_OPMERKING")));
        }
        ds.Post();
    }
    ds.First();
}

// A matrix of two subject parts and three pupils, with `periodes` periods
// whose map order is the reverse of their positions: period index k sits at
// position periodes - 1 - k, so a grade that lands by position instead of
// by the recorded link shows.
void VulKaarten(TKlasPunten& kp, int periodes)
{
    for (int k = 0; k < periodes; ++k) {
        // Id and code follow the position, not the index. With 20 periods, index 0 gets position
        // 19, id 519 and code P19, and index 19 gets position 0, id 500 and code P0.
        const int positie = periodes - 1 - k;
        kp.AddPeriode(QStringLiteral("Periode %1").arg(positie), QStringLiteral("P%1").arg(positie), 500 + positie,
                      positie);
    }
    kp.AddVak(S("Wiskunde"), S("WIS"), 71);
    kp.AddVak(S("Nederlands"), S("NED"), 72);
    kp.AddLeerling(2001, 3001, 1001);
    kp.AddLeerling(2002, 3002, 1002);
    kp.AddLeerling(2003, 3003, 1003);
}

// Undoes the reversed order of VulKaarten: with 20 periods, position 0 is index 19 and position 18
// is index 1. It holds just for a map filled by that helper.
int PeriodeOpPositie(const TKlasPunten& kp, int positie)
{
    return int(kp.PeriodeMap().size()) - 1 - positie;
}

// Values go to the fields by number, so they must stand in the order in which the field
// definitions were added, and there may not be more values than fields.
void VoegRijToe(TDataSet& ds, std::initializer_list<QVariant> waarden)
{
    ds.Append();
    int i = 0;
    for (const QVariant& waarde : waarden)
        ds.Fields(i++)->SetValue(waarde);
    ds.Post();
}

// A block covers 18 positions, so the position of a grade is block * 18 + column: block 1, column
// 1 is position 19. A column that belongs to no period is skipped without an error, and cells
// without a row keep -1.
TEST(KlasPuntenLaden, BlocksFillThePeriodsOfTheirPositions)
{
    TKlasPunten kp;
    VulKaarten(kp, 20);
    TQumoClientDataSet ds;
    VulPuntRijen(ds, {{1001, 71, 0, {{0, 7000}, {17, 7100}}},
                      // Block 1 holds positions 18 and 19 in its first two columns.
                      {1001, 71, 1, {{0, 8000}, {1, 8100}}},
                      {1002, 72, 0, {{3, 5000}}},
                      {1002, 72, 1, {{1, 6000}, {5, 9999}}}});
    kp.LoadPuntenFromDataset(ds, true);

    ASSERT_EQ(kp.PeriodeCount(), 20);
    EXPECT_EQ(kp.Punten(0, 0, PeriodeOpPositie(kp, 0)), 7000);
    EXPECT_EQ(kp.Punten(0, 0, PeriodeOpPositie(kp, 17)), 7100);
    EXPECT_EQ(kp.Punten(0, 0, PeriodeOpPositie(kp, 18)), 8000);
    EXPECT_EQ(kp.Punten(0, 0, PeriodeOpPositie(kp, 19)), 8100);
    EXPECT_EQ(kp.Punten(1, 1, PeriodeOpPositie(kp, 3)), 5000);
    EXPECT_EQ(kp.Punten(1, 1, PeriodeOpPositie(kp, 19)), 6000);
    // Column 5 of block 1 would be position 23, which no period has.
    EXPECT_EQ(kp.Punten(0, 0, PeriodeOpPositie(kp, 1)), -1);
    EXPECT_EQ(kp.Punten(2, 0, PeriodeOpPositie(kp, 0)), -1);
    // The same grade through the name look-up: code P18 leads to the period at position 18,
    // wherever it stands in the map.
    EXPECT_EQ(kp.LeerlingPunt(1001, S("P18"), S("WIS")), 8000);
}

TEST(KlasPuntenLaden, ManyBlocksAndPeriodIndexesBeyond255KeepTheirPeriods)
{
    // Five blocks (90 columns) and 300 periods: more than a byte per block
    // can link, so each grade must still land in its own period.
    TKlasPunten kp;
    VulKaarten(kp, 300);
    TQumoClientDataSet ds;
    VulPuntRijen(ds, {{1001, 71, 4, {{0, 4000}, {17, 4017}}},
                      {1003, 72, 16, {{11, 2999}}},
                      {1003, 72, 0, {{0, 100}}}});
    kp.LoadPuntenFromDataset(ds, true);

    // Block 4 starts at position 4 * 18 = 72 and its column 17 is position 89. Block 16, column 11
    // gives 16 * 18 + 11 = 299, the last position.
    EXPECT_EQ(kp.Punten(0, 0, PeriodeOpPositie(kp, 72)), 4000);
    EXPECT_EQ(kp.Punten(0, 0, PeriodeOpPositie(kp, 89)), 4017);
    EXPECT_EQ(kp.Punten(2, 1, PeriodeOpPositie(kp, 299)), 2999);
    EXPECT_EQ(kp.Punten(2, 1, PeriodeOpPositie(kp, 0)), 100);
    // Position 0 sits at index 299, so the grade 100 tests a period index that does not fit in a
    // byte.
    EXPECT_EQ(PeriodeOpPositie(kp, 0), 299);
    // Nothing else was written.
    int gevuld = 0;
    // Counts the filled cells over all 3 * 2 * 300 = 1800. The rows hold four grades, so a fifth
    // filled cell would mean that a grade also landed in a wrong place.
    for (int l = 0; l < kp.LeerlingCount(); ++l)
        for (int v = 0; v < kp.VakCount(); ++v)
            for (int p = 0; p < kp.PeriodeCount(); ++p)
                gevuld += kp.Punten(l, v, p) != -1;
    EXPECT_EQ(gevuld, 4);
}

TEST(KlasPuntenLaden, RemarksOfBlockZeroWithoutPeriodGoToTheFirstPeriod)
{
    TKlasPunten kp;
    VulKaarten(kp, 20);
    TQumoClientDataSet ds;
    VulPuntRijen(ds, {{1001, 71, 0, {}, {{-1, "Algemeen"}, {505, "Bij periode 5"}}},
                      // Remarks outside block 0 are not read.
                      {1001, 71, 1, {}, {{-1, "Genegeerd"}}}});
    kp.LoadPuntenFromDataset(ds, true);

    ASSERT_EQ(kp.OpmerkingCount(), 2);
    // First means index 0 of the map and not position 0. VulKaarten puts position 19 there, so the
    // remark with period id -1 gets id 519, while the one that names 505 keeps it.
    const int eerste = kp.PeriodeMap().first().ID;
    EXPECT_EQ(eerste, 519);
    EXPECT_EQ(kp.Opmerkingen(0)->PE_ID, eerste);
    EXPECT_EQ(kp.Opmerkingen(0)->LL_ID, 1001);
    EXPECT_EQ(kp.Opmerkingen(0)->VK_ID, 71);
    EXPECT_EQ(kp.Opmerkingen(0)->Opmerking, S("Algemeen"));
    EXPECT_EQ(kp.Opmerkingen(1)->PE_ID, 505);
    EXPECT_EQ(kp.LeerlingOpmerking(1001, S("WIS"), S("P19")), S("Algemeen"));
    EXPECT_EQ(kp.LeerlingOpmerking(1001, S("Wiskunde"), S("Periode 5")), S("Bij periode 5"));
}

TEST(KlasPuntenLaden, PlainTextRemarkColumnIsOneRemarkOnTheFirstPeriod)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    TQumoClientDataSet ds;
    VulPuntRijen(ds, {{1002, 72, 0, {}}});
    // VulPuntRijen left the cursor on the only row, so this edit changes that row. The bytes are
    // bare text and not a saved remark list.
    ds.Edit();
    ds.FieldByName(S("LP_OPMERKING"))->SetAsBytes(QByteArray("Goed gedaan"));
    ds.Post();
    ds.First();
    kp.LoadPuntenFromDataset(ds, true);
    ASSERT_EQ(kp.OpmerkingCount(), 1);
    // With two periods the first in the map is position 1, hence id 501.
    EXPECT_EQ(kp.Opmerkingen(0)->PE_ID, 501);
    EXPECT_EQ(kp.Opmerkingen(0)->Opmerking, S("Goed gedaan"));
}

// An id that is not in the map gives index -1, and that index, not the id, is what the message
// shows. In the first case a good row comes before the bad one, so the failure arises midway
// through the rows.
TEST(KlasPuntenLaden, UnknownPupilOrSubjectFailsWithTheIndexMessage)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    {
        TQumoClientDataSet ds;
        VulPuntRijen(ds, {{1001, 71, 0, {{0, 5000}}}, {4242, 71, 0, {{0, 6000}}}});
        EXPECT_EQ(MessageOf<ERapporten>([&] { kp.LoadPuntenFromDataset(ds, true); }),
                  S("\"-1\" is geen geldige leerling index."));
    }
    {
        TQumoClientDataSet ds;
        VulPuntRijen(ds, {{1001, 99, 0, {{1, 6000}}}});
        EXPECT_EQ(MessageOf<ERapporten>([&] { kp.LoadPuntenFromDataset(ds, true); }),
                  S("\"-1\" is geen geldige vak index."));
    }
}

TEST(KlasPuntenLaden, WithoutPeriodsThereIsNoColumnList)
{
    TQumoClientDataSet ds;
    VulPuntRijen(ds, {{1001, 71, 0, {{0, 5000}}}});
    TKlasPunten leeg;
    EXPECT_EQ(MessageOf<ERapporten>([&] { leeg.LoadPuntenFromDataset(ds, true); }),
              S("Geen periodes gevonden om een lijst mee te maken."));
    // A period with position -1 is not tied to a grade column. A map with just such a period gives
    // the same error as an empty map.
    TKlasPunten zonderKolom;
    zonderKolom.AddPeriode(S("Totaal"), S("T"), 9, -1);
    EXPECT_EQ(MessageOf<ERapporten>([&] { zonderKolom.LoadPuntenFromDataset(ds, true); }),
              S("Geen periodes gevonden om een lijst mee te maken."));
}

TEST(KlasPuntenLaden, MapsFromTheServerDatasets)
{
    TQumoClientDataSet periodes;
    periodes.FieldDefs().Add(S("PE_ID"), TFieldType::ftInteger);
    periodes.FieldDefs().Add(S("PE_CODE"), TFieldType::ftString, 10);
    periodes.FieldDefs().Add(S("PE_OMSCHRIJVING"), TFieldType::ftString, 50);
    periodes.FieldDefs().Add(S("PE_KOLOM"), TFieldType::ftInteger);
    periodes.CreateDataSet();
    for (int i = 1; i <= 3; ++i) {
        VoegRijToe(periodes, {500 + i, QStringLiteral("R%1").arg(i), QStringLiteral("Rapport %1").arg(i), i});
    }
    periodes.First();
    // Skips the row of period 501. The two periods found below show that the loader starts at the
    // current row and does not go back to the first.
    periodes.Next(); // from the current row on

    TQumoClientDataSet vakken;
    vakken.FieldDefs().Add(S("MN_ID"), TFieldType::ftInteger);
    vakken.FieldDefs().Add(S("MN_CODE"), TFieldType::ftString, 10);
    vakken.FieldDefs().Add(S("MN_OMSCHRIJVING"), TFieldType::ftString, 50);
    vakken.CreateDataSet();
    VoegRijToe(vakken, {71, S("WIS"), S("Wiskunde")});
    vakken.First();

    TQumoClientDataSet leerlingen;
    leerlingen.FieldDefs().Add(S("LB_ID"), TFieldType::ftInteger);
    leerlingen.FieldDefs().Add(S("IU_ID"), TFieldType::ftInteger);
    leerlingen.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    leerlingen.CreateDataSet();
    VoegRijToe(leerlingen, {2001, 3001, 1001});
    leerlingen.First();

    TKlasPunten kp;
    // This entry must be gone after the load: a loader replaces its map and does not add to it.
    kp.AddPeriode(S("oud"), S("oud"), 1, 0);
    kp.LoadPeriodeFromDataset(periodes);
    kp.LoadVakkenFromDataset(vakken);
    kp.LoadLeerlingenFromDataset(leerlingen);

    ASSERT_EQ(kp.PeriodeMap().size(), 2);
    EXPECT_EQ(kp.PeriodeMap()[0].ID, 502);
    // PE_KOLOM counts from 1 and Positie from 0, so column 2 of period 502 becomes position 1.
    EXPECT_EQ(kp.PeriodeMap()[0].Positie, 1);
    EXPECT_EQ(kp.PeriodeMap()[0].Code, S("R2"));
    EXPECT_EQ(kp.PeriodeMap()[0].Naam, S("Rapport 2"));
    EXPECT_EQ(kp.PeriodeMap()[1].Positie, 2);
    ASSERT_EQ(kp.VakMap().size(), 1);
    EXPECT_EQ(kp.VakMap()[0].Naam, S("Wiskunde"));
    ASSERT_EQ(kp.LeerlingMap().size(), 1);
    EXPECT_EQ(kp.LeerlingMap()[0].LLID, 1001);
    EXPECT_EQ(kp.LeerlingMap()[0].LBID, 2001);
    EXPECT_EQ(kp.LeerlingMap()[0].IUID, 3001);
}

// --- look-ups and access

TEST(KlasPuntenZoeken, NamesExactlyFromTheLastThenCodes)
{
    // Both subjects and periods are looked up by name first, with case, and then by code. Two
    // periods share the name Rapport, and the later one, index 1, wins. The text Rapport 3 is no
    // name here, so it is found as the code of index 2.
    TKlasPunten kp;
    kp.AddPeriode(S("Rapport"), S("R1"), 501, 0);
    kp.AddPeriode(S("Rapport"), S("R2"), 502, 1);
    kp.AddPeriode(S("Examen"), S("Rapport 3"), 503, 2);
    kp.AddVak(S("Wiskunde"), S("WIS"), 71);
    kp.AddVak(S("wiskunde"), S("Wiskunde2"), 72);

    EXPECT_EQ(kp.IndexOfPeriode(S("Rapport")), 1);
    EXPECT_EQ(kp.IndexOfPeriode(S("rapport")), -1);
    EXPECT_EQ(kp.IndexOfPeriode(S("R1")), 0);
    EXPECT_EQ(kp.IndexOfPeriode(S("Rapport 3")), 2);
    EXPECT_EQ(kp.IndexOfPeriodeCode(S("r1")), -1);
    EXPECT_EQ(kp.IndexOfPeriodeID(503), 2);
    EXPECT_EQ(kp.IndexOfPeriodeID(504), -1);
    EXPECT_EQ(kp.IndexOfVak(S("wiskunde")), 1);
    EXPECT_EQ(kp.IndexOfVak(S("Wiskunde")), 0);
    EXPECT_EQ(kp.IndexOfVak(S("WIS")), 0);
    EXPECT_EQ(kp.IndexOfVakID(72), 1);
    EXPECT_EQ(kp.IndexOfVak(S("Frans")), -1);
}

// Two values must be kept apart: -9999 says that the pupil, subject or period is unknown, and -1
// that the cell exists but holds no grade.
TEST(KlasPuntenZoeken, GradesByNameAndTheCurrentPupil)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    kp.AllocatePuntenFromMaps();
    kp.SetPunten(1, 0, PeriodeOpPositie(kp, 1), 6500);

    EXPECT_EQ(kp.CurrentLeerling(), -1);
    // Punt depends on the current pupil and raises an error while none is chosen, whereas
    // LeerlingPunt answers an unknown pupil id with -9999.
    EXPECT_EQ(MessageOf<ERapporten>([&] { kp.Punt(S("P1"), S("WIS")); }), S("\"-1\" is geen geldige leerling index."));
    kp.SetCurrentLeerlingID(1002);
    EXPECT_EQ(kp.CurrentLeerling(), 1);
    EXPECT_EQ(kp.Punt(S("P1"), S("WIS")), 6500);
    EXPECT_EQ(kp.Punt(S("Periode 1"), S("Wiskunde")), 6500);
    EXPECT_EQ(kp.Punt(S("P9"), S("WIS")), -9999);
    EXPECT_EQ(kp.Punt(S("P1"), S("FRA")), -9999);
    EXPECT_EQ(kp.LeerlingPunt(1002, S("P1"), S("WIS")), 6500);
    EXPECT_EQ(kp.LeerlingPunt(4242, S("P1"), S("WIS")), -9999);
    EXPECT_EQ(kp.LeerlingPunt(1001, S("P1"), S("WIS")), -1);

    kp.SetCurrentLeerling(2);
    EXPECT_EQ(kp.CurrentLeerlingID(), 1003);
    // An index beyond the three pupils is kept as given and its id reads -1. The reverse holds for
    // an unknown id below: 4242 is kept and the index reads -1.
    kp.SetCurrentLeerling(7);
    EXPECT_EQ(kp.CurrentLeerling(), 7);
    EXPECT_EQ(kp.CurrentLeerlingID(), -1);
    kp.SetCurrentLeerlingID(4242);
    EXPECT_EQ(kp.CurrentLeerlingID(), 4242);
    EXPECT_EQ(kp.CurrentLeerling(), -1);
    EXPECT_EQ(kp.LeerlingID(3), -1);
    EXPECT_EQ(kp.LeerlingID(0), 1001);
}

// Reading and writing check the indexes in the same order, so with several wrong ones the pupil is
// reported first, then the subject. The case 3, 2, 2 has all three out of range and names the 3.
TEST(KlasPuntenZoeken, IndexMessagesInPupilSubjectPeriodOrder)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    kp.AllocatePuntenFromMaps();
    struct
    {
        int L, V, P;
        const char* Melding;
    } gevallen[] = {
        {3, 2, 2, "\"3\" is geen geldige leerling index."},
        {-1, 0, 0, "\"-1\" is geen geldige leerling index."},
        {0, 2, 2, "\"2\" is geen geldige vak index."},
        {0, 1, 2, "\"2\" is geen geldige periode index."},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(MessageOf<ERapporten>([&] { kp.Punten(g.L, g.V, g.P); }), S(g.Melding));
        EXPECT_EQ(MessageOf<ERapporten>([&] { kp.SetPunten(g.L, g.V, g.P, 1); }), S(g.Melding));
    }
    // A refused write must not mark the matrix as changed, since that mark triggers a new
    // calculation of the statistics.
    EXPECT_FALSE(kp.Modified());
}

// Two remarks may share pupil, subject and period; both are stored and the look-up returns the
// later one. A known combination without a remark gives an empty text, but an unknown name raises
// an error.
TEST(KlasPuntenZoeken, RemarksByNameOrCodeAndTheirMessages)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    kp.AddOpmerking(1001, 71, 501, S("eerste"));
    kp.AddOpmerking(1001, 71, 501, S("laatste"));
    kp.AddOpmerking(1002, 71, 500, S("andere periode"));

    EXPECT_EQ(kp.LeerlingOpmerking(1001, S("WIS"), S("P1")), S("laatste"));
    EXPECT_EQ(kp.LeerlingOpmerking(1001, S("WIS"), S("P0")), QString());
    kp.SetCurrentLeerling(1);
    EXPECT_EQ(kp.Opmerking(S("Wiskunde"), S("Periode 0")), S("andere periode"));
    EXPECT_EQ(MessageOf<ERapporten>([&] { kp.LeerlingOpmerking(1001, S("FRA"), S("P1")); }),
              S("\"FRA\" is geen geldige vaknaam."));
    EXPECT_EQ(MessageOf<ERapporten>([&] { kp.LeerlingOpmerking(1001, S("WIS"), S("P7")); }),
              S("\"P7\" is geen geldige vaknaam."));
    kp.ClearOpmerkingen();
    EXPECT_EQ(kp.OpmerkingCount(), 0);
}

TEST(KlasPuntenZoeken, DescriptionLines)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    kp.AllocatePuntenFromMaps();
    kp.SetPunten(2, 0, 0, 7000);
    kp.SetPunten(2, 1, 1, -65);

    EXPECT_EQ(kp.GetLLDescr(2), S("2 : LL:1003 IU:3003 LB:2003"));
    EXPECT_EQ(kp.GetVakDescr(1), S("1 : ID:72 Code:\"NED\" Oms:\"Nederlands\""));
    EXPECT_EQ(kp.GetPeriodeDescr(0), S("0 : ID:501 Code:\"P1\" Oms:\"Periode 1\""));

    TStringList lijst;
    // The list is not empty beforehand, so the checks on entry 0 show that the methods clear it
    // before they fill it.
    lijst.Add(S("weg"));
    EXPECT_EQ(kp.GetLeerlingList(lijst), 3);
    EXPECT_EQ(lijst[0], S("0 : LL:1001 IU:3001 LB:2001"));
    EXPECT_EQ(kp.GetVakList(lijst), 2);
    EXPECT_EQ(kp.GetPeriodeList(lijst), 2);
    EXPECT_EQ(lijst[1], S("1 : ID:500 Code:\"P0\" Oms:\"Periode 0\""));
    // The grades follow the order of the period map, each with a comma before it. Index 0 is P1
    // here, so 7000 comes first and the missing grade of P0 second.
    EXPECT_EQ(kp.GetLeerlingPunten(2, lijst), 2);
    EXPECT_EQ(lijst[0], S("0 : ID:71 Code:\"WIS\" Oms:\"Wiskunde\" : ,7000,-1"));
    EXPECT_EQ(lijst[1], S("1 : ID:72 Code:\"NED\" Oms:\"Nederlands\" : ,-1,-65"));
}

// --- statistics

struct TStatGeval
{
    // Becomes the last part of the test name, so GoogleTest needs it to be unique and made of
    // letters, digits or underscores.
    const char* Naam;
    std::vector<int> Punten;
    // Mean, median, minimum, maximum, count, sum.
    qint32 Verwacht[6];
};

// Makes GoogleTest show a case by its name instead of dumping the bytes of the struct.
void PrintTo(const TStatGeval& g, std::ostream* os)
{
    *os << g.Naam;
}

class KlasPuntenStatistiek : public ::testing::TestWithParam<TStatGeval>
{
};

// Builds a matrix of one subject and one period with a pupil for each grade. Every statistic is
// asked by name or code and again by id, and both ways must give the same number.
TEST_P(KlasPuntenStatistiek, SixValues)
{
    const TStatGeval& g = GetParam();
    TKlasPunten kp;
    kp.AddPeriode(S("Rapport"), S("R1"), 501, 0);
    kp.AddVak(S("Wiskunde"), S("WIS"), 71);
    for (int l = 0; l < int(g.Punten.size()); ++l)
        kp.AddLeerling(2000 + l, 3000 + l, 1000 + l);
    kp.AllocatePuntenFromMaps();
    for (int l = 0; l < int(g.Punten.size()); ++l)
        kp.SetPunten(l, 0, 0, qint16(g.Punten[size_t(l)]));

    // The sd constants index the expected values, so the six numbers of a case must stand in the
    // order of those constants.
    EXPECT_EQ(kp.Gemiddelde(S("WIS"), S("R1")), g.Verwacht[sdGemiddelde]);
    EXPECT_EQ(kp.Mediaan(S("Wiskunde"), S("Rapport")), g.Verwacht[sdMediaan]);
    EXPECT_EQ(kp.KlasMinimum(S("WIS"), S("R1")), g.Verwacht[sdMin]);
    EXPECT_EQ(kp.KlasMaximum(S("WIS"), S("R1")), g.Verwacht[sdMax]);
    EXPECT_EQ(kp.PuntenAantal(S("WIS"), S("R1")), g.Verwacht[sdCount]);
    EXPECT_EQ(kp.PuntenSom(S("WIS"), S("R1")), g.Verwacht[sdSum]);
    EXPECT_EQ(kp.GemiddeldeByID(71, 501), g.Verwacht[sdGemiddelde]);
    EXPECT_EQ(kp.MediaanByID(71, 501), g.Verwacht[sdMediaan]);
    EXPECT_EQ(kp.KlasMinimumByID(71, 501), g.Verwacht[sdMin]);
    EXPECT_EQ(kp.KlasMaximumByID(71, 501), g.Verwacht[sdMax]);
    EXPECT_EQ(kp.PuntenAantalByID(71, 501), g.Verwacht[sdCount]);
    EXPECT_EQ(kp.PuntenSomByID(71, 501), g.Verwacht[sdSum]);
}

// Halves round to the even neighbour: 5000.5 becomes 5000 and 5001.5 becomes 5002. Other fractions
// go to the nearest number, so 14000 / 3 = 4666.67 gives 4667. An even count takes the mean of the
// middle two as median. A grade of 0 counts, while negative values do not; with nothing to count,
// the count is 0 and the other five are -1.
INSTANTIATE_TEST_SUITE_P(
    KlasPunten, KlasPuntenStatistiek,
    ::testing::Values(
        TStatGeval{"TweePuntenEnGeen", {6000, 8000, -1}, {7000, 7000, 6000, 8000, 2, 14000}},
        TStatGeval{"EenPunt", {7501}, {7501, 7501, 7501, 7501, 1, 7501}},
        // 5000.5 goes to the even neighbour, for the mean and the median.
        TStatGeval{"HalfNaarEven", {5001, 5000}, {5000, 5000, 5000, 5001, 2, 10001}},
        TStatGeval{"HalfNaarEvenBoven", {5003, 5000}, {5002, 5002, 5000, 5003, 2, 10003}},
        TStatGeval{"OnevenMediaan", {9000, 1000, 4000}, {4667, 4000, 1000, 9000, 3, 14000}},
        // Letters, text codes and no grade do not count.
        TStatGeval{"GeenPunt", {-1, -65, -1001}, {-1, -1, -1, -1, 0, -1}},
        TStatGeval{"Nul", {0, -1}, {0, 0, 0, 0, 1, 0}},
        // More than 32767 in all: the sum stays whole.
        TStatGeval{"GroteSom", {10000, 10000, 10000, 9000, 8000}, {9400, 10000, 8000, 10000, 5, 47000}}),
    [](const ::testing::TestParamInfo<TStatGeval>& info) { return std::string(info.param.Naam); });

// A count of -1 means that the subject or period is unknown; a known pair without grades counts 0.
TEST(KlasPuntenStatistieken, UnknownNamesAndIdsGiveMinusOne)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    kp.AllocatePuntenFromMaps();
    EXPECT_EQ(kp.Gemiddelde(S("FRA"), S("P1")), -1);
    EXPECT_EQ(kp.PuntenAantal(S("WIS"), S("P7")), -1);
    EXPECT_EQ(kp.PuntenAantalByID(71, 999), -1);
    EXPECT_EQ(kp.PuntenAantalByID(71, 501), 0);
}

// The subject and period are added after the array was sized, so the look-up finds index 2 while
// the array has just 0 and 1. The statistics must report that instead of reading past the array.
TEST(KlasPuntenStatistieken, MapsBeyondTheArrayRaiseTheIndexMessage)
{
    TKlasPunten kp;
    VulKaarten(kp, 2);
    kp.AllocatePuntenFromMaps();
    kp.AddVak(S("Frans"), S("FRA"), 73);
    kp.AddPeriode(S("Examen"), S("EX"), 600, 2);
    EXPECT_EQ(MessageOf<EQumoError>([&] { kp.Gemiddelde(S("FRA"), S("P1")); }), S("\"2\" is geen geldige vak index."));
    EXPECT_EQ(MessageOf<EQumoError>([&] { kp.GemiddeldeByID(71, 600); }), S("\"2\" is geen geldige periode index."));
}

// Counts how often the statistics are calculated, by overriding the virtual method and passing the
// call on to the base class.
class TTellendeKlasPunten : public TKlasPunten
{
public:
    int Berekeningen = 0;

protected:
    void CalcStatistics() override
    {
        ++Berekeningen;
        TKlasPunten::CalcStatistics();
    }
};

// Statistics are calculated on the first question after a change. That calculation clears
// Modified, and later questions use the stored results until a grade is set again.
TEST(KlasPuntenStatistieken, RecomputedAfterAChangeOnly)
{
    TTellendeKlasPunten kp;
    VulKaarten(kp, 2);
    kp.AllocatePuntenFromMaps();
    kp.SetPunten(0, 0, 0, 6000);
    EXPECT_TRUE(kp.Modified());

    EXPECT_EQ(kp.PuntenSom(S("WIS"), S("P1")), 6000);
    EXPECT_EQ(kp.Berekeningen, 1);
    EXPECT_FALSE(kp.Modified());
    EXPECT_EQ(kp.Gemiddelde(S("WIS"), S("P1")), 6000);
    // Another subject and period, asked by id, cost no new calculation: one run fills the results
    // of the whole matrix.
    EXPECT_EQ(kp.PuntenAantalByID(72, 500), 0);
    EXPECT_EQ(kp.Berekeningen, 1);

    kp.SetPunten(1, 0, 0, 8000);
    EXPECT_EQ(kp.Gemiddelde(S("WIS"), S("P1")), 7000);
    EXPECT_EQ(kp.Berekeningen, 2);
    EXPECT_EQ(kp.KlasMaximum(S("WIS"), S("P1")), 8000);
    EXPECT_EQ(kp.Berekeningen, 2);

    // A fresh array has no statistics yet.
    kp.AllocatePuntenFromMaps();
    // Allocating again drops the grades 6000 and 8000. The count of 0 and the third calculation
    // show that the old results are not reused.
    EXPECT_EQ(kp.PuntenAantal(S("WIS"), S("P1")), 0);
    EXPECT_EQ(kp.Berekeningen, 3);
}

// --- the blob

QByteArray Blob(const TKlasPunten& kp)
{
    // The buffer writes straight into this array, so it holds the whole blob once SaveToStream
    // returns.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    kp.SaveToStream(buffer);
    return bytes;
}

// Takes the bytes by value because QBuffer needs an array it may change; the data of the caller
// stays as it was.
void Laad(TKlasPunten& kp, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    kp.LoadFromStream(buffer);
}

// The matrix that klaspunten_body_v2.hex describes.
void VulFixtureMatrix(TKlasPunten& kp)
{
    kp.AddPeriode(S("Rapport 1"), S("R1"), 501, 0);
    kp.AddPeriode(S("Examen é"), S("EX1"), 502, 1);
    kp.AddVak(S("Wiskunde"), S("WIS"), 71);
    kp.AddVak(S("Nederlands"), S("NED"), 72);
    kp.AddLeerling(2001, 3001, 1001);
    kp.AddLeerling(2002, 3002, 1002);
    kp.AddLeerling(2003, 3003, 1003);
    kp.AllocatePuntenFromMaps();
    // Indexed by subject, period, pupil, while SetPunten takes pupil, subject, period. So
    // punten[0][1][1] = -65 is pupil 1, subject 0, period 1.
    const int punten[2][2][3] = {{{7000, 8000, -1}, {5000, -65, 6000}}, {{10000, 0, -1001}, {-1, -1, -1}}};
    for (int v = 0; v < 2; ++v)
        for (int p = 0; p < 2; ++p)
            for (int l = 0; l < 3; ++l)
                kp.SetPunten(l, v, p, qint16(punten[v][p][l]));
    kp.AddOpmerking(1001, 71, 501, S("Goed"));
    kp.AddOpmerking(1003, 72, 502, S("Let op"));
}

// The period ids of the remarks are parameters because a version 1 blob does not hold them and
// loads them as -1.
void ExpectFixtureMatrix(const TKlasPunten& kp, int remarkPeriode1, int remarkPeriode2)
{
    // The sizes are asserted before the entries are read, since a wrong index into a map would
    // stop the whole test program. A failed ASSERT leaves this helper but not the test that called
    // it.
    ASSERT_EQ(kp.PeriodeMap().size(), 2);
    EXPECT_EQ(kp.PeriodeMap()[1].Naam, S("Examen é"));
    EXPECT_EQ(kp.PeriodeMap()[1].Positie, 1);
    EXPECT_EQ(kp.PeriodeMap()[1].Code, S("EX1"));
    EXPECT_EQ(kp.PeriodeMap()[0].ID, 501);
    ASSERT_EQ(kp.VakMap().size(), 2);
    EXPECT_EQ(kp.VakMap()[1].Naam, S("Nederlands"));
    EXPECT_EQ(kp.VakMap()[0].Code, S("WIS"));
    ASSERT_EQ(kp.LeerlingMap().size(), 3);
    EXPECT_EQ(kp.LeerlingMap()[2].LLID, 1003);
    EXPECT_EQ(kp.LeerlingMap()[2].LBID, 2003);
    EXPECT_EQ(kp.LeerlingMap()[2].IUID, 3003);
    ASSERT_EQ(kp.VakCount(), 2);
    ASSERT_EQ(kp.PeriodeCount(), 2);
    ASSERT_EQ(kp.LeerlingCount(), 3);
    EXPECT_EQ(kp.Punten(0, 0, 0), 7000);
    EXPECT_EQ(kp.Punten(1, 0, 1), -65);
    EXPECT_EQ(kp.Punten(2, 1, 0), -1001);
    EXPECT_EQ(kp.Punten(0, 1, 0), 10000);
    EXPECT_EQ(kp.Punten(2, 1, 1), -1);
    ASSERT_EQ(kp.OpmerkingCount(), 2);
    EXPECT_EQ(kp.Opmerkingen(1)->LL_ID, 1003);
    EXPECT_EQ(kp.Opmerkingen(1)->VK_ID, 72);
    EXPECT_EQ(kp.Opmerkingen(0)->PE_ID, remarkPeriode1);
    EXPECT_EQ(kp.Opmerkingen(1)->PE_ID, remarkPeriode2);
    EXPECT_EQ(kp.Opmerkingen(1)->Opmerking, S("Let op"));
    // A freshly loaded matrix counts as unchanged.
    EXPECT_FALSE(kp.Modified());
}

TEST(KlasPuntenStroom, SavedBlobIsVersion2AndAZlibStreamOfTheBody)
{
    TKlasPunten kp;
    VulFixtureMatrix(kp);
    const QByteArray blob = Blob(kp);
    ASSERT_GT(blob.size(), 6);
    // The blob starts with the version as four bytes, lowest first, so 2 reads 02000000. The zlib
    // stream begins at offset 4.
    EXPECT_EQ(blob.left(4).toHex(), QByteArray("02000000"));
    // Level 9 announces itself in the zlib header (RFC 1950: 78 DA).
    EXPECT_EQ(blob.mid(4, 2).toHex(), QByteArray("78da"));
    // Compares the inflated body and not the packed bytes, because another zlib build may pack the
    // same data differently.
    EXPECT_EQ(Compression::Inflate(blob.mid(4), 1 << 20), LeesHexFixture(S("klaspunten_body_v2.hex")));
}

TEST(KlasPuntenStroom, PythonsZlibReadsOurBody)
{
    TKlasPunten kp;
    VulFixtureMatrix(kp);
    const QByteArray body = Blob(kp).mid(4);
    QProcess python;
    python.start(S("/usr/bin/python3"),
                 {S("-c"), S("import sys, zlib; sys.stdout.write(zlib.decompress(sys.stdin.buffer.read()).hex())")});
    // A machine without this interpreter skips the test instead of failing it.
    if (!python.waitForStarted(10000))
        GTEST_SKIP() << "python3 is not installed";
    python.write(body);
    // Python reads its input to the end, so without this close it would keep waiting and the test
    // would run into the time limit.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Both sides are lower case hex without a line end: the script uses write and not print.
    EXPECT_EQ(python.readAllStandardOutput(), LeesHexFixture(S("klaspunten_body_v2.hex")).toHex());
}

TEST(KlasPuntenStroom, BlobCompressedByPythonLoads)
{
    TKlasPunten kp;
    // A period that is not in the blob; the check for exactly two periods fails if loading adds to
    // the map.
    kp.AddPeriode(S("weg"), S("weg"), 1, 0);
    kp.SetCurrentLeerling(0);
    Laad(kp, LeesHexFixture(S("klaspunten_python_v2.hex")));
    ExpectFixtureMatrix(kp, 501, 502);
}

TEST(KlasPuntenStroom, Version1HasNoPeriodIdsInItsRemarks)
{
    TKlasPunten kp;
    Laad(kp, LeesHexFixture(S("klaspunten_python_v1.hex")));
    ExpectFixtureMatrix(kp, -1, -1);
}

TEST(KlasPuntenStroom, RoundTripThroughABlobField)
{
    TKlasPunten bron;
    VulFixtureMatrix(bron);
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("KP_PUNTEN"), TFieldType::ftBlob);
    ds.CreateDataSet();
    ds.Append();
    // The field is written while the new row is still being edited, so it has to come before Post.
    bron.SaveToBlobField(*ds.FieldByName(S("KP_PUNTEN")));
    ds.Post();

    TKlasPunten kopie;
    kopie.LoadFromBlobField(*ds.FieldByName(S("KP_PUNTEN")));
    ExpectFixtureMatrix(kopie, 501, 502);
    // Saving the copy gives the same bytes, which also covers the grades and names that
    // ExpectFixtureMatrix does not look at.
    EXPECT_EQ(Blob(kopie), Blob(bron));

    // A class whose grades were never stored.
    ds.Edit();
    // A null field is no error: it loads as an empty matrix and clears what the copy held from the
    // load before.
    ds.FieldByName(S("KP_PUNTEN"))->Clear();
    ds.Post();
    kopie.LoadFromBlobField(*ds.FieldByName(S("KP_PUNTEN")));
    EXPECT_TRUE(kopie.VakMap().isEmpty());
    EXPECT_EQ(kopie.VakCount(), 0);
    EXPECT_EQ(kopie.OpmerkingCount(), 0);
}

TEST(KlasPuntenStroom, EmptyMatrixRoundTrips)
{
    TKlasPunten leeg;
    TKlasPunten kopie;
    // The target starts filled, so the zeros below prove that loading an empty blob removes the
    // old periods, pupils and remarks.
    VulFixtureMatrix(kopie);
    Laad(kopie, Blob(leeg));
    EXPECT_EQ(kopie.PeriodeMap().size(), 0);
    EXPECT_EQ(kopie.LeerlingCount(), 0);
    EXPECT_EQ(kopie.OpmerkingCount(), 0);
}

TEST(KlasPuntenStroom, MapsThatDoNotMatchTheArrayAreNotWritten)
{
    TKlasPunten kp;
    VulFixtureMatrix(kp);
    // Added after the array was sized: the map now has four pupils and the array three. Saving
    // must refuse this, or the counts in the blob would not fit its grades.
    kp.AddLeerling(2004, 3004, 1004);
    EXPECT_TRUE(MessageOf<ERapporten>([&] { Blob(kp); }).startsWith(S("Interne fout: ")));
}

// Damaged blobs: each fails with a clear error and leaves the matrix whole.
struct TSchade
{
    // Names the case in the test list. Maak then builds the damaged blob from either the whole
    // good blob or its unpacked body, whichever suits the damage.
    const char* Naam;
    std::function<QByteArray(const QByteArray& goed, const QByteArray& body)> Maak;
    // Empty: a zlib error (its own text).
    const char* Melding;
};

void PrintTo(const TSchade& s, std::ostream* os)
{
    *os << s.Naam;
}

// Packs a damaged body in a correct version number and a correct zlib stream, so that the error
// must come from reading the body.
QByteArray MetBody(const QByteArray& body)
{
    // The length is given because the text holds zero bytes; without it the array would end after
    // the first byte.
    QByteArray blob("\x02\x00\x00\x00", 4);
    return blob + Compression::Deflate(body, Compression::BestCompression);
}

// Writes the number lowest byte first on every platform, as the blob stores it.
QByteArray Int32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

class KlasPuntenSchade : public ::testing::TestWithParam<TSchade>
{
};

TEST_P(KlasPuntenSchade, RaisesAndKeepsWhatWasThere)
{
    TKlasPunten bron;
    VulFixtureMatrix(bron);
    const QByteArray goed = Blob(bron);
    const QByteArray body = LeesHexFixture(S("klaspunten_body_v2.hex"));
    const QByteArray slecht = GetParam().Maak(goed, body);

    // The target holds a full matrix before the load, so a reader that cleared or half filled it
    // before failing would show in the comparison at the end.
    TKlasPunten kp;
    VulFixtureMatrix(kp);
    const QByteArray voor = Blob(kp);
    // Stays without a value when nothing is thrown, which differs from the empty text that stands
    // for a zlib error.
    std::optional<QString> melding;
    try {
        Laad(kp, slecht);
    } catch (const ERapporten& e) {
        melding = e.Message();
    } catch (const EQumoError& e) {
        melding = e.Message();
    } catch (const ECompressionError&) {
        // The text of a zlib error is not compared; an empty text matches the cases that expect
        // this type of error.
        melding = QString();
    }
    ASSERT_TRUE(melding.has_value()) << "geladen zonder fout";
    EXPECT_EQ(*melding, S(GetParam().Melding));
    EXPECT_EQ(Blob(kp), voor);
}

// The cases go from the outside in: version number, zlib stream, then the body. AfgekapteBody
// loses three bytes of the last remark, so its length still says 6 with three bytes left. The two
// count cases overwrite the first four bytes of the body, a count that must be refused before it
// is used.
INSTANTIATE_TEST_SUITE_P(
    KlasPunten, KlasPuntenSchade,
    ::testing::Values(
        TSchade{"Versie3", [](const QByteArray& goed, const QByteArray&) { return Int32(3) + goed.mid(4); },
                "Ongeldige gegevensstroom: 3 is geen geldig versienummer."},
        TSchade{"AfgekapteZlib", [](const QByteArray& goed, const QByteArray&) { return goed.left(goed.size() - 9); },
                ""},
        TSchade{"KapotteZlib",
                [](const QByteArray& goed, const QByteArray&) {
                    QByteArray b = goed;
                    // An exclusive or with a value other than zero changes the byte whatever it
                    // was, so the stream is sure to differ.
                    b[20] = char(b[20] ^ 0x5A);
                    b[21] = char(b[21] ^ 0xA5);
                    return b;
                },
                ""},
        TSchade{"GeenBody", [](const QByteArray&, const QByteArray&) { return Int32(2); }, ""},
        TSchade{"AfgekapteBody",
                [](const QByteArray&, const QByteArray& body) { return MetBody(body.left(body.size() - 3)); },
                "Ongeldige gegevensstroom: ongeldige lengte 6"},
        TSchade{"TeWeinigPunten",
                // Only the maps: the grades the counts promise are missing.
                [](const QByteArray&, const QByteArray& body) { return MetBody(body.left(150)); },
                "Ongeldige gegevensstroom: onverwacht einde"},
        TSchade{"ReuzeAantal",
                [](const QByteArray&, const QByteArray& body) { return MetBody(Int32(0x7FFFFFFF) + body.mid(4)); },
                "Ongeldige gegevensstroom: ongeldig aantal 2147483647"},
        TSchade{"NegatiefAantal",
                [](const QByteArray&, const QByteArray& body) { return MetBody(Int32(-5) + body.mid(4)); },
                "Ongeldige gegevensstroom: ongeldig aantal -5"}),
    [](const ::testing::TestParamInfo<TSchade>& info) { return std::string(info.param.Naam); });

// --- life time

TEST(KlasPuntenLevensduur, RegisteredObjectsHearOfTheDestruction)
{
    // These variables stand outside the block because the callbacks refer to them while the matrix
    // is being destroyed. The addresses of klant1 and klant2 serve as keys for the registrations.
    int gehoord = 0;
    int afgemeld = 0;
    TKlasPunten* gezien = nullptr;
    int klant1 = 0;
    int klant2 = 0;
    {
        TComponent eigenaar;
        auto* kp = new TKlasPunten(&eigenaar);
        kp->FreeNotification(&klant1, [&](TKlasPunten* sender) {
            ++gehoord;
            gezien = sender;
        });
        kp->FreeNotification(&klant2, [&](TKlasPunten*) { ++afgemeld; });
        // Its callback must not run any more, so afgemeld stays 0.
        kp->RemoveFreeNotification(&klant2);
        // Registering again replaces, it does not add.
        kp->FreeNotification(&klant1, [&](TKlasPunten* sender) {
            gehoord += 10;
            gezien = sender;
        });
        EXPECT_EQ(kp->ClassName(), S("TKlasPunten"));
        // Cleared just before the end of the block, so a pointer found afterwards was set during
        // the destruction.
        gezien = nullptr;
        // The owner frees the matrix.
    }
    // Exactly 10 means that the second callback ran once and the first did not: 11 would mean both
    // were kept, and 1 that the first was not replaced.
    EXPECT_EQ(gehoord, 10);
    EXPECT_EQ(afgemeld, 0);
    // Just the pointer value is tested; the matrix itself no longer exists here.
    EXPECT_NE(gezien, nullptr);
}

} // namespace
