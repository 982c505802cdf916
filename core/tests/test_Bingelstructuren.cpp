/*
 * Builds small trees of pupils, careers, schools and classes in memory and checks how the
 * structures store texts, find items, detect duplicates and pass on fault marks. Lists make their
 * own items through Add, and setters then fill them in. A reference upward, such as from a class
 * group to its class, is a separate step, and fault marks travel along it. The duplicate checks
 * take one item and a list and return the item it clashes with, or null. Each test makes its own
 * objects, so no state passes between tests.
 */
#include "exchange/platforms/Bingelstructuren.h"

#include "comn/Qumoutils.h"
#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

namespace {

// The list makes the item and the tests hold on to the returned pointer while adding more, so
// items must stay where they are when the list grows.
TIdentificatie* AddLeerling(TIdentificatieLijst& lijst, int id, const char* rijksregister)
{
    TIdentificatie* leerling = lijst.Add();
    leerling->SetIdenID(id);
    leerling->SetRijksregister(QString::fromLatin1(rijksregister));
    return leerling;
}

// The dates go in as given; a null QDate as end stands for a career without an end date.
TLoopbaan* AddLoopbaan(TIdentificatie* leerling, int lbID, const char* klas, int klasnummer, QDate vanaf, QDate tot)
{
    TLoopbaan* loopbaan = leerling->Loopbanen().Add();
    loopbaan->SetLB_ID(lbID);
    loopbaan->SetKlas(QString::fromLatin1(klas));
    loopbaan->SetKlasnummer(klasnummer);
    loopbaan->SetDatumVanaf(vanaf);
    loopbaan->SetDatumTot(tot);
    // Sets the way back to the pupil, along which a fault on the career reaches the pupil.
    loopbaan->SetLeerling(leerling);
    return loopbaan;
}

} // namespace

TEST(Bingelstructuren, NewItemsAndOwnedSubLists)
{
    TIdentificatieLijst lijst;
    TIdentificatie* leerling = lijst.Add();
    EXPECT_EQ(leerling->IdenID(), 0);
    // An unset field is not always empty: both GUIDs start as "#" and Thuisloos as "-", while Naam
    // starts empty. Code that tests for "not filled in" has to know which is which.
    EXPECT_EQ(leerling->IdenGUID(), QStringLiteral("#"));
    EXPECT_EQ(leerling->IdenGUIDuitgebreid(), QStringLiteral("#"));
    EXPECT_EQ(leerling->AantalAfwezigheden(), 0);
    EXPECT_EQ(leerling->Thuisloos(), QStringLiteral("-"));
    EXPECT_EQ(leerling->Naam(), QString());
    EXPECT_FALSE(leerling->HeeftFout());
    EXPECT_TRUE(leerling->Geboortedatum().isNull());

    // Sub-lists exist on first read and keep what was added.
    TAdres* adres = leerling->Adressen().Add();
    adres->Telecoms().Add()->SetGsm(QStringLiteral("0470 11 22 33"));
    EXPECT_EQ(leerling->Adressen().Count(), 1);
    // Walks the whole chain again instead of using the earlier pointers, so it fails if a getter
    // hands out a new list on each call.
    EXPECT_EQ(leerling->Adressen().GetItem(0)->Telecoms().GetItem(0)->Gsm(), QStringLiteral("0470 11 22 33"));
    EXPECT_EQ(leerling->Familieleden().Count(), 0);
    EXPECT_EQ(lijst.GetItem(0), leerling);
    // With one item, index 1 is the first past the end. A bad index throws and does not give null,
    // unlike the lookups by ID.
    EXPECT_THROW(lijst.GetItem(1), EQumoError);
    EXPECT_THROW(lijst.GetItem(-1), EQumoError);

    TDienstverbandLijst dienstverbanden;
    TOpdracht* opdracht = dienstverbanden.Add()->Opdrachten().Add();
    opdracht->SetAantalUren(12.5);
    // 12.5 has an exact binary form, so a plain comparison of doubles will do.
    EXPECT_EQ(dienstverbanden.GetItem(0)->Opdrachten().GetItem(0)->AantalUren(), 12.5);
    EXPECT_EQ(dienstverbanden.GetItem(0)->DVID(), 0);
}

TEST(Bingelstructuren, EightBitTextsKeepWhatWindows1252Holds)
{
    TIdentificatie leerling;
    // A character outside Windows-1252 becomes a question mark. The euro sign and curly quotes
    // must survive, which a conversion to Latin-1 would not allow. The emoji takes two UTF-16
    // units in a QString but must give one '?', not two.
    const struct {
        const char* in;
        const char* kept;
    } cases[] = {
        {"Zoë Müller-Françoise", "Zoë Müller-Françoise"},
        {"€ 5 – “ok”", "€ 5 – “ok”"},
        {"Łukasz", "?ukasz"},
        {"李", "?"},
        {"😀x", "?x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        leerling.SetNaam(QString::fromUtf8(c.in));
        EXPECT_EQ(leerling.Naam(), QString::fromUtf8(c.kept));
    }
    // The Unicode fields keep every character.
    leerling.SetRijksregisterString(QStringLiteral("Łukasz 李"));
    EXPECT_EQ(leerling.RijksregisterString(), QStringLiteral("Łukasz 李"));
    TIdentificatieLijst lijst;
    lijst.SetBodyString(QStringLiteral("{\"naam\": \"Łukasz\"}"));
    EXPECT_EQ(lijst.BodyString(), QStringLiteral("{\"naam\": \"Łukasz\"}"));
}

TEST(Bingelstructuren, DubbeleInsz)
{
    // A clash needs the same number under another ID, and the number must not be the text "NULL".
    // The pupils below come in pairs that each touch one part of that rule.
    TIdentificatieLijst lijst;
    TIdentificatie* a = AddLeerling(lijst, 1, "12345678901");
    TIdentificatie* b = AddLeerling(lijst, 2, "12345678901");
    TIdentificatie* c = AddLeerling(lijst, 3, "NULL");
    TIdentificatie* d = AddLeerling(lijst, 4, "NULL");
    // Empty numbers get no exemption: these two have equal texts and different IDs, so they clash.
    TIdentificatie* e = AddLeerling(lijst, 5, "");
    TIdentificatie* f = AddLeerling(lijst, 6, "");
    TIdentificatie* g = AddLeerling(lijst, 7, "98765432109");
    TIdentificatie* h = AddLeerling(lijst, 7, "98765432109"); // same pupil twice
    // Finds nothing here because no other pupil has "null" in small letters, which also shows that
    // it does not match the two with "NULL".
    TIdentificatie* i = AddLeerling(lijst, 8, "null");

    const struct {
        const char* what;
        TIdentificatie* leerling;
        TIdentificatie* expected;
    } cases[] = {
        {"same number, other id", a, b},
        {"and the other way", b, a},
        {"NULL never conflicts", c, nullptr},
        {"also not with another NULL", d, nullptr},
        {"empty numbers find each other", e, f},
        {"both ways", f, e},
        {"same id is no conflict", g, nullptr},
        {"also for the second entry", h, nullptr},
        {"only the exact text NULL is exempt", i, nullptr},
        {"no pupil", nullptr, nullptr},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(lijst.CheckDubbeleInsz(t.leerling), t.expected);
    }

    // A pupil outside the list is checked against all of it.
    TIdentificatie buiten;
    // An ID that no pupil in the list has, so the exemption for equal IDs cannot hide the clash
    // with the eighth ID.
    buiten.SetIdenID(9);
    buiten.SetRijksregister(QStringLiteral("null"));
    EXPECT_EQ(lijst.CheckDubbeleInsz(&buiten), i);
}

// Two careers clash when class and class number are equal, the LB_IDs differ, the number is not 0
// and both cover the date asked for. Each career below misses or meets one of these conditions.
TEST(Bingelstructuren, DubbeleKlasnummer)
{
    const QDate dag(2024, 10, 1);
    const QDate start(2024, 9, 1);
    const QDate einde(2025, 6, 30);

    TIdentificatieLijst lijst;
    TIdentificatie* een = AddLeerling(lijst, 1, "1");
    TIdentificatie* twee = AddLeerling(lijst, 2, "2");
    TLoopbaan* basis = AddLoopbaan(een, 100, "1A", 5, start, einde);
    TLoopbaan* gedaan = AddLoopbaan(twee, 200, "1A", 5, start, dag.addDays(-1)); // ended the day before
    TLoopbaan* open = AddLoopbaan(twee, 201, "1A", 5, start, QDate());          // no end date
    TLoopbaan* zelfdeID = AddLoopbaan(twee, 100, "1A", 5, start, einde);        // same LB_ID
    TLoopbaan* andereKlas = AddLoopbaan(twee, 202, "1B", 5, start, einde);
    TLoopbaan* anderNummer = AddLoopbaan(twee, 203, "1A", 6, start, einde);
    TLoopbaan* eindeOpDag = AddLoopbaan(twee, 204, "1A", 6, start, dag);         // ends on the day: covers it
    TLoopbaan* nul = AddLoopbaan(twee, 205, "1B", 0, start, einde);
    TLoopbaan* nul2 = AddLoopbaan(een, 206, "1B", 0, start, einde);
    (void)open;
    (void)zelfdeID;
    (void)nul2;

    // Nothing clashes with 1A number 5 on 1 October: one career ended on 30 September, the one
    // without an end date covers no real day, and the third has the same LB_ID.
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(basis, dag), nullptr);
    // Both careers belong to the same pupil and still clash, so it is the LB_ID that tells them
    // apart and not the pupil.
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(anderNummer, dag), eindeOpDag);
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(eindeOpDag, dag), anderNummer);
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(andereKlas, dag), nullptr);
    // Class number 0 is "none yet".
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(nul, dag), nullptr);
    // A career that does not cover the date is not checked at all.
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(gedaan, dag), nullptr);
    // On 2 October the other career with 1A number 6 still runs, but the one asked about ended the
    // day before, so the answer is null.
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(eindeOpDag, dag.addDays(1)), nullptr);
    // On the day before, the career that ended then does clash.
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(basis, dag.addDays(-1)), gedaan);
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(gedaan, dag.addDays(-1)), basis);
    EXPECT_EQ(lijst.CheckDubbeleKlasNummer(nullptr, dag), nullptr);

    // An empty end date covers no real date, only day 0.
    TIdentificatieLijst leeg;
    TIdentificatie* p = AddLeerling(leeg, 1, "1");
    TIdentificatie* q = AddLeerling(leeg, 2, "2");
    TLoopbaan* zonderEinde = AddLoopbaan(p, 1, "2A", 3, QDate(), QDate());
    TLoopbaan* ookZonderEinde = AddLoopbaan(q, 2, "2A", 3, QDate(), QDate());
    EXPECT_FALSE(zonderEinde->Covers(dag));
    EXPECT_EQ(leeg.CheckDubbeleKlasNummer(zonderEinde, dag), nullptr);
    // Asking with an empty date does find a clash between two careers without dates, so a caller
    // should have a real date before it asks.
    EXPECT_EQ(leeg.CheckDubbeleKlasNummer(zonderEinde, QDate()), ookZonderEinde);
}

TEST(Bingelstructuren, LookupsOverPupils)
{
    TIdentificatieLijst lijst;
    TIdentificatie* a = AddLeerling(lijst, 10, "1");
    TIdentificatie* b = AddLeerling(lijst, 20, "2");
    // Repeats ID 10 and has no careers: it must not win the lookup by ID, and it adds nothing to
    // the class list.
    AddLeerling(lijst, 10, "3");
    AddLoopbaan(a, 1, "1A", 1, QDate(2023, 9, 1), QDate(2024, 6, 30));
    AddLoopbaan(a, 2, "2A", 1, QDate(2024, 9, 1), QDate(2025, 6, 30));
    AddLoopbaan(b, 3, "1A", 2, QDate(2024, 9, 1), QDate(2025, 6, 30));

    EXPECT_EQ(lijst.GetLeerlingByID(10), a); // the first of two
    EXPECT_EQ(lijst.GetLeerlingByID(20), b);
    EXPECT_EQ(lijst.GetLeerlingByID(30), nullptr);

    TStringList klassen;
    // Put in beforehand to show that GetKlasLijst adds to the list and does not clear it.
    klassen.Add(QStringLiteral("bestaand"));
    lijst.GetKlasLijst(&klassen);
    // The classes come pupil by pupil and, within a pupil, career by career. Doubles stay: 1A
    // appears once for each of the two pupils who had it.
    EXPECT_EQ(klassen.ToQStringList(), QStringList({"bestaand", "1A", "2A", "1A"}));
    // A null list is accepted; getting past this call is the whole check.
    lijst.GetKlasLijst(nullptr);
}

TEST(Bingelstructuren, GetKlasSearchesPlacesInOrder)
{
    TInstelling instelling;
    TVestigingsplaats* eerste = instelling.Vestigingsplaatsen().Add();
    TVestigingsplaats* tweede = instelling.Vestigingsplaatsen().Add();
    TKlas* k1 = eerste->Klassen().Add();
    k1->SetKlasID(1);
    TKlas* k7a = eerste->Klassen().Add();
    k7a->SetKlasID(7);
    TKlas* k7b = tweede->Klassen().Add();
    k7b->SetKlasID(7);
    TKlas* k8 = tweede->Klassen().Add();
    k8->SetKlasID(8);
    TKlas* k8b = tweede->Klassen().Add();
    k8b->SetKlasID(8);

    // Class ID 7 exists in both places, and the place added first wins. ID 8 exists twice within
    // one place, where the class added first wins.
    EXPECT_EQ(instelling.GetKlas(7), k7a);
    EXPECT_EQ(instelling.GetKlas(8), k8);
    EXPECT_EQ(instelling.GetKlas(1), k1);
    EXPECT_EQ(instelling.GetKlas(9), nullptr);
    // Asked of a place, the search stays inside it: ID 7 gives its own class, and ID 1 from the
    // other place is not found.
    EXPECT_EQ(tweede->GetKlas(7), k7b);
    EXPECT_EQ(tweede->GetKlas(1), nullptr);
    EXPECT_EQ(TInstelling().GetKlas(7), nullptr);
}

TEST(Bingelstructuren, FaultsMarkUpwardsAndClearOneItem)
{
    TInstelling instelling;
    TVestigingsplaats* plaats = instelling.Vestigingsplaatsen().Add();
    plaats->SetInstelling(&instelling);
    TKlas* klas = plaats->Klassen().Add();
    klas->SetVestigingsplaats(plaats);
    TKlasgroep* groep = klas->Klasgroepen().Add();
    groep->SetKlas(klas);
    TKlasgroep* losseGroep = klas->Klasgroepen().Add(); // no reference set

    // This group is in the class's list but has no reference to the class, so its fault stays
    // where it is. The reference carries the mark upward, not the membership of the list.
    losseGroep->SetHeeftFout(true);
    EXPECT_TRUE(losseGroep->HeeftFout());
    EXPECT_FALSE(klas->HeeftFout());

    groep->SetHeeftFout(true);
    EXPECT_TRUE(klas->HeeftFout());
    EXPECT_TRUE(plaats->HeeftFout());
    EXPECT_TRUE(instelling.HeeftFout());

    // Clearing is not passed on. The class may have other faulty groups, as it does here with the
    // loose one, so its mark has to be cleared on its own.
    groep->SetHeeftFout(false);
    EXPECT_FALSE(groep->HeeftFout());
    EXPECT_TRUE(klas->HeeftFout());
    EXPECT_TRUE(plaats->HeeftFout());
    EXPECT_TRUE(instelling.HeeftFout());

    klas->SetHeeftFout(false);
    EXPECT_FALSE(klas->HeeftFout());
    EXPECT_TRUE(plaats->HeeftFout());

    TIdentificatieLijst lijst;
    TIdentificatie* leerling = AddLeerling(lijst, 1, "1");
    TLoopbaan* loopbaan = AddLoopbaan(leerling, 1, "1A", 1, QDate(2024, 9, 1), QDate(2025, 6, 30));
    // The same rule on the pupil's side: the mark climbs from career to pupil, and clearing the
    // career leaves the pupil marked.
    loopbaan->SetHeeftFout(true);
    EXPECT_TRUE(leerling->HeeftFout());
    loopbaan->SetHeeftFout(false);
    EXPECT_TRUE(leerling->HeeftFout());
    EXPECT_FALSE(loopbaan->HeeftFout());
}
