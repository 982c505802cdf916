// Matching the lines of an imported weekly timetable with the agenda's
// lesson hours: the same moment, the detail and staff-group look-ups, where
// new hours go, and the preview log of what saving will change.

#include "import/Importlesverdelingtijden.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Importlesverdelingtijden;

namespace {

// Joins log lines into one string, so that a mismatch prints as readable text. Empty lines at the
// end still count: {"a", ""} becomes "a\n" and differs from {"a"}. An empty list and a list with
// one empty string both become "".
std::string Tekst(const QStringList& regels)
{
    return regels.join(QLatin1Char('\n')).toStdString();
}

// A time of day without a date, as the fraction of a day that a TDateTime stores: 08:25 is 505 of
// 1440 minutes, about 0.3507.
TDateTime Tijd(int uur, int minuut, int seconde = 0)
{
    return Sysutils::EncodeTime(uur, minuut, seconde, 0);
}

// Katrien Van Acker teaches WIS to 1A (lines 10 with 2 hours and 11 with
// 1 hour); her Monday 08:25-09:15 hour in B12 is an agenda point (501). The
// staff group of Piet Coppens and her teaches NED to 1A in B14, on Tuesday
// 10:00-10:50 (point 502).
class ImportKoppelen : public ::testing::Test
{
protected:
    // Runs before each test on a new FRun. Staff, class, subjects and rooms come first, because
    // the distribution, the staff group and the lesson data are built from pointers to them.
    void SetUp() override
    {
        FRun.SetLogger([this](const QString& text) { FLog << text; });
        auto kva = std::make_unique<TPersoneel>();
        kva->FID = 1;
        kva->FVoornaam = S("Katrien");
        kva->FNaam = S("Van Acker");
        FKVA = FRun.pers.Append(std::move(kva));
        auto pco = std::make_unique<TPersoneel>();
        pco->FID = 4;
        pco->FVoornaam = S("Piet");
        pco->FNaam = S("Coppens");
        FPCO = FRun.pers.Append(std::move(pco));
        FKlas = FRun.klas.Add(1, 1, S("1A"), S("SMZ"), 51);
        FWis = FRun.vak.Add(31, 1, S("WIS"), S("SMZ"), 0);
        // The description differs from the code, so the "WIS" that the preview test expects can
        // only be the code.
        FWis->FOMschrijving = S("Wiskunde");
        FNed = FRun.vak.Add(32, 1, S("NED"), S("SMZ"), 0);
        FB12 = FRun.lokaal.Add(41, 1, S("B12"), S("SMZ"), 0);
        FB14 = FRun.lokaal.Add(42, 1, S("B14"), S("SMZ"), 0);
        // A second B14, in institution 2 and added last. It would win a look-up by the bare code,
        // so a line that ends up with FB14 shows that the institution was taken into account.
        FRun.lokaal.Add(43, 2, S("B14"), S("BAZ"), 0);
        TLeerlingGroep groep;
        groep.setklas(FKlas);
        FDetail = FRun.lesverdeling.Add(FKVA, false, S("WIS"), groep);
        FLijn10 = FDetail->FUren.Add(10, 1, 2, 31);
        FLijn11 = FDetail->FUren.Add(11, 1, 1, 31);
        FPunt501 = FLijn10->FLesuren.Add(501, 1, Tijd(8, 25), Tijd(9, 15), TWeektype::weekAB, FB12);
        // FQUMO marks an hour that exists in the agenda. ReadAgendaPunten sets it on what it
        // loads, and hours made by LinkNieuwe have it false.
        FPunt501->FQUMO = true;
        // The description is given as text instead of being built by MakeOmschrijving; the preview
        // log is expected to show exactly this text.
        FGroep = FRun.PersGroepen.Add(5, S("Piet Coppens, Katrien Van Acker"));
        FGroep->Add(FPCO);
        FGroep->Add(FKVA);
        // Lesson data has a staff group or a staff member, not both: Add throws when it gets the
        // two together, so the member is null here.
        FNedData = FRun.Lesdata.Add(601, FGroep, nullptr, FNed, FKlas, FB14);
        // Lesson data of a staff group is listed here as well as in Lesdata. LinkNieuwe does the
        // same for the data it adds.
        FRun.MultiPersoneel.push_back(FNedData);
        FPunt502 = FNedData->FLesuren.Add(502, 2, Tijd(10, 0), Tijd(10, 50), TWeektype::weekAB, FB14);
        FPunt502->FQUMO = true;
    }

    // Adds a line of the file for class 1A, every week. Pass either ps or pg and leave the other
    // null; with both null the line cannot be linked and is logged. The returned pointer belongs
    // to FRun.rooster.
    TRoosterLijn* Lijn(const QString& nr, TPersoneel* ps, TPersoneelGroep* pg, const QString& vakCode, int dag,
                       TDateTime begin, TDateTime einde, const QString& lokaal = QString())
    {
        TRoosterLijn* lijn = FRun.rooster.Add(pg, ps, false, vakCode, {S("1A")}, TWeektype::weekAB, dag, begin, einde);
        lijn->FNr = nr;
        // Sets the pupils directly, so ConvertLeerlingGroep is not needed. A line with an empty
        // group is refused by LinkBestaande.
        lijn->FLLGroep.setklas(FKlas);
        // The room as the file writes it, a text that linking still has to resolve. Empty means no
        // room.
        lijn->FLokaal = lokaal;
        return lijn;
    }

    TTijdenImport FRun;
    QStringList FLog;
    // The pointers below refer to objects that FRun's lists hold; the tests compare by address to
    // see that the very same object was linked.
    TPersoneel* FKVA = nullptr;
    TPersoneel* FPCO = nullptr;
    TKlas* FKlas = nullptr;
    TVak* FWis = nullptr;
    TVak* FNed = nullptr;
    TLokaal* FB12 = nullptr;
    TLokaal* FB14 = nullptr;
    TDetail* FDetail = nullptr;
    TUur* FLijn10 = nullptr;
    TUur* FLijn11 = nullptr;
    TLesuur* FPunt501 = nullptr;
    TPersoneelGroep* FGroep = nullptr;
    TLesData* FNedData = nullptr;
    TLesuur* FPunt502 = nullptr;
};

} // namespace

TEST_F(ImportKoppelen, TheSameMomentAllowsLessThanFiveSecondsOnBeginAndEnd)
{
    // Begin and end are each judged on their own: with 4 and -4 the lesson is 8 seconds shorter
    // and still matches, while 5 seconds on one side is already too much. The last case has equal
    // times on another day.
    const struct
    {
        int Dag;
        int Begin; // seconds after 08:25:00
        int Einde; // seconds after 09:15:00
        bool Zelfde;
    } cases[] = {
        {1, 0, 0, true},  {1, 3, 0, true},  {1, 4, -4, true}, {1, 5, 0, false},
        {1, -5, 0, false}, {1, 0, 5, false}, {2, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Dag << " " << c.Begin << " " << c.Einde);
        // A new run for each case, because linking writes into the hour. With a shared one, the
        // FImport of an earlier match would still be set in the cases that expect none.
        TTijdenImport run;
        TPersoneel ps;
        TKlas klas;
        TLeerlingGroep groep;
        groep.setklas(&klas);
        TDetail* detail = run.lesverdeling.Add(&ps, false, S("WIS"), groep);
        TLesuur* punt = detail->FUren.Add(10, 1, 1, 31)->FLesuren.Add(501, 1, Tijd(8, 25), Tijd(9, 15),
                                                                       TWeektype::weekAB, nullptr);
        punt->FQUMO = true;
        // A TDateTime counts in days, so one second is 1/86400. The divisor must be a
        // floating-point number: the integer division 3 / 86400 would give 0 and remove the
        // offset.
        TRoosterLijn* lijn = run.rooster.Add(nullptr, &ps, false, S("WIS"), {S("1A")}, TWeektype::weekAB, c.Dag,
                                             Tijd(8, 25) + c.Begin / 86400.0, Tijd(9, 15) + c.Einde / 86400.0);
        lijn->FLLGroep.setklas(&klas);
        run.LinkBestaande();
        // The detail is found by staff member, subject and pupils, so it is set even when no
        // agenda hour is at the line's moment.
        EXPECT_EQ(lijn->FDetail, detail);
        EXPECT_EQ(lijn->FLesuur == punt, c.Zelfde);
        // Without a match the agenda hour must stay untouched: no import mark and no line. The
        // preview lists such an hour as one to delete.
        EXPECT_EQ(punt->FImport, c.Zelfde);
        EXPECT_EQ(punt->FRoosterlijn == lijn, c.Zelfde);
    }
}

TEST_F(ImportKoppelen, ADetailIgnoresTheSubjectsCaseAStaffGroupNeedsItExactly)
{
    // Differs from the stored data in two ways that are allowed: the subject in lower case and a
    // begin 3 seconds late.
    TRoosterLijn* wis = Lijn(S("1"), FKVA, nullptr, S("wis"), 1, Tijd(8, 25, 3), Tijd(9, 15), S("B12"));
    // "SMZ B14": the bare code would find the other institution's B14.
    TRoosterLijn* ned = Lijn(S("2"), nullptr, FGroep, S("ned"), 2, Tijd(10, 0), Tijd(10, 50), S("SMZ B14"));
    TRoosterLijn* nedExact = Lijn(S("3"), nullptr, FGroep, S("NED"), 2, Tijd(10, 0), Tijd(10, 50), S("B14"));
    // A later line at the same moment takes the hour over.
    TRoosterLijn* wisLater = Lijn(S("4"), FKVA, nullptr, S("WIS"), 1, Tijd(8, 25), Tijd(9, 15), S("B12"));
    FRun.LinkBestaande();
    EXPECT_EQ(wis->FDetail, FDetail);
    // The link is not symmetric after a takeover: both lines keep pointing to the hour, but the
    // hour points back only to the last one.
    EXPECT_EQ(wis->FLesuur, FPunt501);
    EXPECT_EQ(wisLater->FLesuur, FPunt501);
    EXPECT_EQ(FPunt501->FRoosterlijn, wisLater);
    // Group, day and times fit point 502, so only the case of the subject keeps this line apart.
    // That is no error either: the log below has just its heading and closing empty line.
    EXPECT_EQ(ned->FLesuur, nullptr);
    EXPECT_EQ(nedExact->FLesuur, FPunt502);
    EXPECT_EQ(FPunt502->FRoosterlijn, nedExact);
    EXPECT_EQ(Tekst(FLog), Tekst({S("Bestaande agendapunten vergelijken met ingelezen uren"), QString()}));

    // The unlinked "ned" line finds the subject in the pupils' institution
    // (case ignored) and joins the lesson data of the same group and room.
    FRun.LinkNieuwe();
    ASSERT_NE(ned->FLesuur, nullptr);
    EXPECT_EQ(FNedData->FLesuren.Count(), 2);
    EXPECT_EQ(FNedData->FLesuren.Items(1), ned->FLesuur);
    // The marks of a new hour: id -1, as the agenda has no key for it yet, FImport set because the
    // file asked for it, and FQUMO off.
    EXPECT_EQ(ned->FLesuur->FID, -1);
    EXPECT_TRUE(ned->FLesuur->FImport);
    EXPECT_FALSE(ned->FLesuur->FQUMO);
    EXPECT_EQ(ned->FLesuur->FRoosterlijn, ned);
    // "SMZ B14" led to the room of FNedData. Had it led to room 43, the look-up by group, subject,
    // class and room would have failed and a second record been added.
    EXPECT_EQ(FRun.Lesdata.Count(), 1);
}

TEST_F(ImportKoppelen, LinesThatCannotBeLinkedAreLogged)
{
    // Replaces the class that Lijn() filled in by an empty group, the first reason for refusing a
    // line.
    Lijn(S("7"), FKVA, nullptr, S("WIS"), 1, Tijd(8, 25), Tijd(9, 15))->FLLGroep = TLeerlingGroep();
    // Piet Coppens exists, but only as a member of the staff group; he has no detail of his own
    // for WIS and 1A.
    Lijn(S("8"), FPCO, nullptr, S("WIS"), 1, Tijd(8, 25), Tijd(9, 15));
    Lijn(S("9"), nullptr, nullptr, S("WIS"), 1, Tijd(8, 25), Tijd(9, 15));
    FRun.LinkBestaande();
    EXPECT_EQ(Tekst(FLog), Tekst({
                        S("Bestaande agendapunten vergelijken met ingelezen uren"),
                        S("Geen leerling groep voor lijn nr 7"),
                        S("Geen lesverdeling combinatie gevonden voor lijn nr 8 (pers id 4, Piet Coppens; vak WIS, "
                          "leerlingen 1A"),
                        S("Geen personeelslid of personeelgroep voor lijn nr 9"),
                        QString(),
                    }));
    // None of them gets a new hour.
    FRun.LinkNieuwe();
    // LinkNieuwe has to pass over lines without a detail or a staff group, since there is no
    // distribution line or lesson data to hang an hour on.
    for (int i = 0; i < FRun.rooster.Count(); ++i)
        EXPECT_EQ(FRun.rooster.GetLijn(i)->FLesuur, nullptr) << i;
    // The three lines have the moment of point 501, yet none of them may claim it.
    EXPECT_FALSE(FPunt501->FImport);
}

TEST_F(ImportKoppelen, NewHoursFillTheFirstLineWithFreeHoursThenGoToTheFirst)
{
    // Line 10 has 2 hours, line 11 one; the agenda point of line 10 is on
    // another moment than the file's lines and counts for nothing.
    QList<TRoosterLijn*> lijnen;
    lijnen << Lijn(S("1"), FKVA, nullptr, S("WIS"), 3, Tijd(8, 25), Tijd(9, 15), S("B14"));
    lijnen << Lijn(S("2"), FKVA, nullptr, S("WIS"), 3, Tijd(9, 15), Tijd(10, 5));
    lijnen << Lijn(S("3"), FKVA, nullptr, S("WIS"), 4, Tijd(8, 25), Tijd(10, 5), S("B12"));
    lijnen << Lijn(S("4"), FKVA, nullptr, S("WIS"), 5, Tijd(8, 25), Tijd(9, 0), S("X1"));
    lijnen << Lijn(S("5"), FKVA, nullptr, S("WIS"), 5, Tijd(9, 0), Tijd(9, 34), S("B14"));
    FRun.LinkBestaande();
    FRun.LinkNieuwe();
    // One row for each entry of lijnen, in the same order: the distribution line that must receive
    // the hour, its number of lesson hours and its room.
    const struct
    {
        TUur* Uur;
        int Aantal;
        TLokaal* Lokaal;
    } verwacht[] = {
        {FLijn10, 1, FB14}, // institution 1's B14, not the other institution's
        {FLijn10, 1, nullptr},
        {FLijn11, 2, FB12}, // line 10 is full
        {FLijn10, 1, nullptr}, // all full: the first line; 35 minutes make one hour, an unknown room none
        {FLijn10, 0, FB14}, // 34 minutes make none
    };
    for (int i = 0; i < lijnen.size(); ++i) {
        SCOPED_TRACE(i);
        TLesuur* uur = lijnen.at(i)->FLesuur;
        // Stops the test here when there is no hour, since the checks below read through this
        // pointer.
        ASSERT_NE(uur, nullptr);
        // Looks for the hour's address in the list of the expected line; an hour with equal values
        // under the other line would not count.
        bool gevonden = false;
        for (int h = 0; h < verwacht[i].Uur->FLesuren.Count(); ++h)
            gevonden = gevonden || verwacht[i].Uur->FLesuren.Items(h) == uur;
        EXPECT_TRUE(gevonden);
        EXPECT_EQ(uur->FAantal, verwacht[i].Aantal);
        EXPECT_EQ(uur->FLokaal, verwacht[i].Lokaal);
        EXPECT_EQ(uur->FDag, lijnen.at(i)->FDag);
    }
    EXPECT_EQ(FLijn10->vrijeuren(), -1);
    EXPECT_EQ(FLijn11->vrijeuren(), -1);
}

TEST_F(ImportKoppelen, AStaffGroupLineWithAnUnknownSubjectAddsNothingAndNewDataGetsIdMinusOne)
{
    // FYS is not among the subjects. The line is dropped without a message, as the empty log below
    // shows.
    TRoosterLijn* onbekend = Lijn(S("1"), nullptr, FGroep, S("FYS"), 2, Tijd(11, 0), Tijd(11, 50));
    // Same group, subject and class as lesson data 601, but in B12 instead of B14. The room is
    // part of the look-up, so a new record is needed.
    TRoosterLijn* anderLokaal = Lijn(S("2"), nullptr, FGroep, S("NED"), 3, Tijd(11, 0), Tijd(11, 50), S("B12"));
    // Differs from the line before only in its day. It must find the record just made for that
    // line and not add a third.
    TRoosterLijn* zelfdeData = Lijn(S("3"), nullptr, FGroep, S("NED"), 4, Tijd(11, 0), Tijd(11, 50), S("B12"));
    FRun.LinkBestaande();
    // Removes what LinkBestaande logged, so that the check for an empty log concerns LinkNieuwe
    // alone.
    FLog.clear();
    FRun.LinkNieuwe();
    EXPECT_TRUE(FLog.isEmpty());
    EXPECT_EQ(onbekend->FLesuur, nullptr);
    ASSERT_EQ(FRun.Lesdata.Count(), 2);
    TLesData* nieuw = FRun.Lesdata.Items(1);
    EXPECT_EQ(nieuw->FID, -1);
    EXPECT_EQ(nieuw->PersoneelGroep, FGroep);
    EXPECT_EQ(nieuw->FVak, FNed);
    EXPECT_EQ(nieuw->FGroep, FKlas);
    EXPECT_EQ(nieuw->Flokaal, FB12);
    ASSERT_EQ(FRun.MultiPersoneel.size(), 2u);
    EXPECT_EQ(FRun.MultiPersoneel.back(), nieuw);
    ASSERT_EQ(nieuw->FLesuren.Count(), 2);
    EXPECT_EQ(nieuw->FLesuren.Items(0), anderLokaal->FLesuur);
    EXPECT_EQ(nieuw->FLesuren.Items(1), zelfdeData->FLesuur);
}

TEST_F(ImportKoppelen, ThePreviewLogsEveryChangeAndTheCounts)
{
    // Point 503: a second Monday hour of line 10 in B12, irregular in the
    // agenda, not in the file. Point 504 of line 11 is gone. Point 505
    // of lesson data whose distribution line is gone.
    TLesuur* punt503 = FLijn10->FLesuren.Add(503, 1, Tijd(9, 15), Tijd(10, 5), TWeektype::weekA, FB12);
    punt503->FQUMO = true;
    TLesuur* punt504 = FLijn11->FLesuren.Add(504, 5, Tijd(13, 0), Tijd(13, 50), TWeektype::weekAB, nullptr);
    punt504->FQUMO = true;
    TLesData* oud = FRun.Lesdata.Add(602, nullptr, FKVA, FWis, FKlas, nullptr);
    TLesuur* punt505 = oud->FLesuren.Add(505, 4, Tijd(14, 0), Tijd(14, 50), TWeektype::weekAB, nullptr);
    punt505->FQUMO = true;
    // Entered as ReadAgendaPunten does it: the key of the point with its lesson data as object.
    // From that object the preview takes subject, staff and pupils for its "Verwijderen" line.
    FRun.FouteAgendapuntenIDs->AddObject(505, oud);
    // Filled by hand, because none of the lines below names an unknown room. The preview joins the
    // codes with " / ".
    FRun.LokaalNietGekend = QStringList{S("A7"), S("Z9")};

    // Point 506: a second hour of the staff group, every week in the agenda.
    // Point 507: Friday's hour of line 11 that stays as it is.
    TLesuur* punt506 = FNedData->FLesuren.Add(506, 2, Tijd(11, 0), Tijd(11, 50), TWeektype::weekAB, FB14);
    punt506->FQUMO = true;
    TLesuur* punt507 = FLijn11->FLesuren.Add(507, 5, Tijd(8, 25), Tijd(9, 15), TWeektype::weekAB, FB12);
    punt507->FQUMO = true;

    Lijn(S("1"), FKVA, nullptr, S("WIS"), 1, Tijd(8, 25), Tijd(9, 15), S("B14"));  // room change
    Lijn(S("2"), FKVA, nullptr, S("WIS"), 1, Tijd(9, 15), Tijd(10, 5), S("B12"));  // no longer irregular
    Lijn(S("3"), nullptr, FGroep, S("NED"), 2, Tijd(10, 0), Tijd(10, 50));         // room gone
    Lijn(S("4"), FKVA, nullptr, S("WIS"), 3, Tijd(10, 5), Tijd(10, 55), S("B12")); // new
    // The "R" makes the line irregular, while the flags of point 506 lack 0x1000. Point 503 is the
    // reverse: flags 0x1001 and a line without mark.
    Lijn(S("5"), nullptr, FGroep, S("NED"), 2, Tijd(11, 0), Tijd(11, 50), S("B14"))->FKenmerk = S("R");
    Lijn(S("6"), FKVA, nullptr, S("WIS"), 5, Tijd(8, 25), Tijd(9, 15), S("B12")); // unchanged
    FRun.LinkBestaande();
    FRun.LinkNieuwe();

    auto punten = std::make_unique<TQumoClientDataSet>();
    // The preview gets the agenda points' flags from this dataset, matched by key. Point 505 is
    // not in it and is still logged, from FouteAgendapuntenIDs.
    punten->FieldDefs().Add(S("APU_ID"), TFieldType::ftLargeint, 0);
    punten->FieldDefs().Add(S("APU_FLAGS"), TFieldType::ftInteger, 0);
    punten->CreateDataSet();
    for (const auto& [id, flags] :
         {std::pair{501, 0x0001}, {502, 0x0001}, {503, 0x1001}, {504, 0x0001}, {506, 0x0001}, {507, 0x0001}}) {
        punten->Append();
        punten->FieldByName(S("APU_ID"))->SetAsLargeInt(id);
        punten->FieldByName(S("APU_FLAGS"))->SetAsInteger(flags);
        punten->Post();
    }
    FLog.clear();
    FRun.OverzichtWrite(*punten);
    const QStringList verwacht{
        S("Lokalen in het import bestand die niet teruggevonden werden bij een instelling van de lesverdeling:"),
        S("  A7 / Z9"),
        QString(),
        S("Bewaren gaat het volgende doen:"),
        QString(),
        S("Verwijderen Donderdag 14:00 - 14:50; WIS; Katrien Van Acker; 1A; <geen lokaal>"),
        S("Wijziging lokaal Maandag 08:25 - 09:15; WIS; Katrien Van Acker; 1A; B12 naar B14"),
        S("Aanpassen onregelmatige weken Maandag 09:15 - 10:05; WIS; Katrien Van Acker; 1A; B12"),
        S("Toevoegen Woensdag 10:05 - 10:55; WIS; Katrien Van Acker; 1A; B12"),
        S("Verwijderen Vrijdag 13:00 - 13:50; WIS; Katrien Van Acker; 1A; <geen lokaal>"),
        S("Wijziging lokaal Dinsdag 10:00 - 10:50; NED; Piet Coppens, Katrien Van Acker; 1A; B14 naar <geen lokaal>"),
        S("Aanpassen onregelmatige weken Dinsdag 11:00 - 11:50; NED; Piet Coppens, Katrien Van Acker; 1A; B14"),
        QString(),
        S("Verwijderen agendapunt    : 2"),
        S("Nieuwe agendapunten       : 1"),
        S("Veranderingen van lokaal  : 2"),
        S("Ongewijzigde agendapunten : 1"),
    };
    EXPECT_EQ(Tekst(FLog), Tekst(verwacht));
}
