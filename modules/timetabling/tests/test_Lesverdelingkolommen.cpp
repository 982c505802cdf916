// Columns over teaching-load lines: their display and sort texts, their
// order, the column list, the sort of a simulation's lines with its
// co-assignment lines, the column positions and the filters.

#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks the columns and filters laid over teaching-load lines, on lines built in memory and
// without a database. A column reads a property of a line by its name and turns it into a text to
// show, a text to sort on and a comparison. A column list joins those sort texts, a sort list
// orders its lines by the columns it is given, and SortDetails adds a column that keeps
// co-assignment lines behind their main lines. Filters are columns as well, but they answer
// whether a line passes. The small helpers fill references and turn a sorted list into something
// comparable.
void SetRef(TReference& reference, int id, const char* code, const char* description)
{
    reference.SetID(id);
    reference.SetCode(S(code));
    reference.SetDescription(S(description));
}

// Takes the decimal separator from the format settings, so the expected texts hold in each locale:
// "2" and "5" become "2,5" where a comma is used.
QString Decimaal(const char* geheel, const char* decimalen)
{
    return S(geheel) + DefaultFormatSettings().DecimalSeparator + S(decimalen);
}

// The lines in the order the list holds them, as their remarks.
QStringList Volgorde(const TSortList& list)
{
    // The tests give their lines different remarks, so the remarks alone identify the order.
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result << list.Line(i)->Opmerking();
    return result;
}

} // namespace

TEST(LVKolomTest, AColumnNeedsACaptionAndAPropertyName)
{
    // Each pair leaves out one of the two, and both must end in the same error.
    for (const auto& [caption, property] : {std::pair{"", "Opmerking"}, std::pair{"Opmerking", ""}}) {
        try {
            TLVStringKolom kolom(S(caption), S(property), 10);
            // Reached only when the constructor accepted the empty text.
            ADD_FAILURE();
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), S("Een kolom moet steeds een property naam en een titel tekst hebben"));
        }
    }
    TLVStringKolom kolom(S("Opmerking"), S("opmerking"), 10);
    EXPECT_TRUE(kolom.ShowInGrid());
    EXPECT_FALSE(kolom.ReverseSort());
    EXPECT_EQ(kolom.MaxSize(), 10);
    // A column over something other than a reference has no id to look up and answers -1.
    EXPECT_EQ(kolom.LookupID(TLesVerdelingDetail()), -1);
}

TEST(LVKolomTest, DisplayAndSortTextsOfEveryKind)
{
    // One case: the column class to create, the property and size to give it, how to fill the
    // line, and the expected display text, sort text and lookup id.
    struct Geval
    {
        const char* Naam;
        // Held as a value that creates a column when called with caption, property and size, so
        // one loop can test every class.
        TLVKolomClass Soort;
        const char* Eigenschap;
        int MaxSize;
        // Changes an otherwise empty line; a case with an empty body tests the default value.
        std::function<void(TLesVerdelingDetail&)> Vul;
        QString Toon;
        QString Sorteer;
        int LookupID;
    };
    const TDateTime dag = Sysutils::EncodeDate(2024, 9, 1);
    const TDateTime halfNegen = Sysutils::EncodeTime(8, 30, 0, 0);
    const auto opmerking = [](const char* tekst) {
        return [tekst](TLesVerdelingDetail& l) { l.SetOpmerking(S(tekst)); };
    };
    const auto klas3A = [](TLesVerdelingDetail& l) { SetRef(*l.Instelling(), 42, "3A", "Klas 3A"); };
    const auto graad = [](const char* code) {
        return [code](TLesVerdelingDetail& l) { SetRef(*l.Graad(), 2, code, "Graad"); };
    };
    // Texts are padded or cut to MaxSize: "abc" at 5 becomes "abc" and two blanks. Numbers are
    // padded in front: 42 at 10 gives 0000000042, but a reference id takes 15 digits even with
    // size 3. Hours are sorted on their raw value, four decimals scaled up: 2.5 is 25000,
    // right-aligned to 12. Three hours give 30000 with four decimals, ten characters that are not
    // cut to 8. Grades 3, 2 and 1 map to 0, 1 and 2, and a grade that is no number joins the last.
    const std::vector<Geval> gevallen = {
        {"short text padded", LVKolomClass<TLVStringKolom>(), "Opmerking", 5, opmerking("abc"), S("abc"), S("abc  "), -1},
        {"long text cut", LVKolomClass<TLVStringKolom>(), "Opmerking", 5, opmerking("abcdefg"), S("abcdefg"), S("abcde"), -1},
        {"integer zero-padded", LVKolomClass<TLVIntegerKolom>(), "GroepID", 10,
         [](TLesVerdelingDetail& l) { l.SetGroepID(42); }, S("42"), S("0000000042"), -1},
        {"reference id in 15 digits", LVKolomClass<TLVRefIDKolom>(), "Instelling", 3, klas3A, S("42"),
         S("000000000000042"), 42},
        {"hours in the locale", LVKolomClass<TLVCurrencyKolom>(), "UrenTeller", 12,
         [](TLesVerdelingDetail& l) { l.SetUrenTeller(Currency::FromRaw(25000)); }, Decimaal("2", "5"),
         S("  ") + Decimaal("25000", "0000"), -1},
        {"no hours shown as 0", LVKolomClass<TLVCurrencyKolom>(), "UrenTeller", 8, [](TLesVerdelingDetail&) {},
         S("0"), S("  ") + Decimaal("0", "0000"), -1},
        {"no hours shown empty", LVKolomClass<TLVCurrencyWithEmptyKolom>(), "UrenTeller", 8,
         [](TLesVerdelingDetail&) {}, QString(), S("  ") + Decimaal("0", "0000"), -1},
        {"hours with the empty column", LVKolomClass<TLVCurrencyWithEmptyKolom>(), "UrenTeller", 8,
         [](TLesVerdelingDetail& l) { l.SetUrenTeller(3); }, S("3"), Decimaal("30000", "0000"), -1},
        {"reference code", LVKolomClass<TLVRefCodeKolom>(), "Instelling", 4, klas3A, S("3A"), S("3A  "), 42},
        {"reference description", LVKolomClass<TLVRefDescrKolom>(), "Instelling", 4, klas3A, S("Klas 3A"),
         S("Klas"), 42},
        {"reference caption", LVKolomClass<TLVRefCaptionKolom>(), "Instelling", 12, klas3A, S("3A Klas 3A"),
         S("3A Klas 3A  "), 42},
        {"zero date", LVKolomClass<TLVDateKolom>(), "VanDatum", 8, [](TLesVerdelingDetail&) {}, QString(),
         S("18991230"), -1},
        {"a date", LVKolomClass<TLVDateKolom>(), "VanDatum", 8,
         [dag](TLesVerdelingDetail& l) { l.SetVanDatum(dag); }, Sysutils::DateToStr(dag), S("20240901"), -1},
        {"midnight", LVKolomClass<TLVTimeKolom>(), "VanUur", 8, [](TLesVerdelingDetail&) {}, QString(),
         S("00:00:00"), -1},
        {"midnight of a day", LVKolomClass<TLVTimeKolom>(), "VanUur", 8,
         [dag](TLesVerdelingDetail& l) { l.SetVanUur(dag); }, QString(), S("00:00:00"), -1},
        {"a time", LVKolomClass<TLVTimeKolom>(), "VanUur", 8,
         [halfNegen](TLesVerdelingDetail& l) { l.SetVanUur(halfNegen); }, Sysutils::TimeToStr(halfNegen),
         S("08:30:00"), -1},
        {"true", LVKolomClass<TLVBoolKolom>(), "CoLeerkracht", 3,
         [](TLesVerdelingDetail& l) { l.SetCoLeerkracht(true); }, S("Ja"), S("Ja "), -1},
        {"false", LVKolomClass<TLVBoolKolom>(), "CoLeerkracht", 3, [](TLesVerdelingDetail&) {}, S("Nee"),
         S("Nee"), -1},
        {"co-taught", LVKolomClass<TLVCoLesKolom>(), "CoLeerkracht", 2,
         [](TLesVerdelingDetail& l) { l.SetCoLeerkracht(true); }, S("Ja"), S("Ja"), -1},
        {"neither co-taught nor co-assignment", LVKolomClass<TLVCoLesKolom>(), "CoLeerkracht", 2,
         [](TLesVerdelingDetail&) {}, QString(), S("  "), -1},
        {"grade 3 first", LVKolomClass<TLVGraad3Kolom>(), "Graad", 1, graad("3"), S("0"), S("0"), -1},
        {"grade 2 second", LVKolomClass<TLVGraad3Kolom>(), "Graad", 1, graad("2"), S("1"), S("1"), -1},
        {"grade 1 last", LVKolomClass<TLVGraad3Kolom>(), "Graad", 1, graad("1"), S("2"), S("2"), -1},
        {"grade that is no number last", LVKolomClass<TLVGraad3Kolom>(), "Graad", 1, graad("B"), S("2"), S("2"), -1},
        {"statistic on the description, cut", LVKolomClass<TLVStatistiekKolom>(), "Instelling", 4, klas3A,
         S("3A Klas 3A"), S("Klas"), 42},
        {"statistic on the description, not padded", LVKolomClass<TLVStatistiekKolom>(), "Instelling", 20, klas3A,
         S("3A Klas 3A"), S("Klas 3A"), 42},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        // The created column belongs to this pointer and is freed after each case.
        std::unique_ptr<TLVKolom> kolom(geval.Soort(S("Kolom"), S(geval.Eigenschap), geval.MaxSize));
        // A new line for each case, so nothing set by an earlier one shows through.
        TLesVerdelingDetail line;
        geval.Vul(line);
        EXPECT_EQ(kolom->AsDisplayText(line), geval.Toon);
        EXPECT_EQ(kolom->AsSortText(line), geval.Sorteer);
        EXPECT_EQ(kolom->LookupID(line), geval.LookupID);
    }

    TLVRefIDKolom idKolom(S("Id"), S("Instelling"), 15);
    // The id column serves sorting and lookup and is not offered in the grid.
    EXPECT_FALSE(idKolom.ShowInGrid());
    TLVStatistiekKolom metCode(S("Instelling"), S("Instelling"), 20);
    metCode.SetUseCode(true);
    TLesVerdelingDetail line;
    SetRef(*line.Instelling(), 42, "3A", "Klas 3A");
    // With UseCode the code follows the description after a slash, so equal descriptions with
    // different codes still sort apart.
    EXPECT_EQ(metCode.AsSortText(line), S("Klas 3A/3A"));

    TLesVerdelingDetail hoofd;
    // A link to a main line makes this a co-assignment line. It is not marked as co-taught, so the
    // column shows "Co" instead of "Ja".
    line.SetCoOpdracht(&hoofd);
    TLVCoLesKolom coKolom(S("Co"), S("CoLeerkracht"), 2);
    EXPECT_EQ(coKolom.AsDisplayText(line), S("Co"));
}

TEST(LVKolomTest, ComparisonsFollowTheValueAndReverseSort)
{
    TLesVerdelingDetail a;
    TLesVerdelingDetail b;
    a.SetOpmerking(S("abc"));
    b.SetOpmerking(S("ABC"));
    a.SetUrenTeller(1);
    b.SetUrenTeller(3);
    a.SetCoLeerkracht(true);
    SetRef(*a.Instelling(), 9, "b", "");
    SetRef(*b.Instelling(), 4, "A", "");

    TLVStringKolom tekst(S("Opmerking"), S("Opmerking"), 10);
    // "abc" and "ABC" count as equal, since text columns ignore case.
    EXPECT_EQ(tekst.Compare(a, b), 0);
    TLVCurrencyKolom uren(S("Uren"), S("UrenTeller"), 10);
    // Hours compare to -1, 0 or 1, however large the difference: 1 against 3 gives -1.
    EXPECT_EQ(uren.Compare(a, b), -1);
    EXPECT_EQ(uren.Compare(b, a), 1);
    EXPECT_EQ(uren.Compare(a, a), 0);
    uren.SetReverseSort(true);
    EXPECT_EQ(uren.Compare(a, b), 1);
    TLVBoolKolom co(S("Co"), S("CoLeerkracht"), 3);
    // True ranks above false.
    EXPECT_GT(co.Compare(a, b), 0);
    TLVRefIDKolom id(S("Id"), S("Instelling"), 15);
    // The id column returns the difference itself, 9 - 4 = 5, so callers should rely on the sign
    // only.
    EXPECT_EQ(id.Compare(a, b), 5);
    // The statistic column compares the codes as they are written.
    TLVStatistiekKolom statistiek(S("Instelling"), S("Instelling"), 10);
    EXPECT_GT(statistiek.Compare(a, b), 0);
    TLVRefCodeKolom code(S("Code"), S("Instelling"), 10);
    EXPECT_GT(code.Compare(a, b), 0);
    code.SetReverseSort(true);
    // Reversing turns the sign around for the same two lines.
    EXPECT_LT(code.Compare(a, b), 0);
}

TEST(LVKolomTest, SortingOnATextColumnAndOnTheCoLessonColumn)
{
    TLesverdelingDetails lijnen;
    lijnen.SetOwnsObjects(true);
    TLesVerdelingDetail hoofd;
    for (const char* opmerking : {"Maes", "adams", "Zeger", "Claes"}) {
        TLesVerdelingDetail* line = lijnen.Add();
        line->SetOpmerking(S(opmerking));
    }
    TLVKolomLijst kolommen;
    auto* tekst = kolommen.Add<TLVStringKolom>(S("Opmerking"), S("Opmerking"), 10);
    TSortList list;
    // The sort list keeps a pointer to the columns, so later changes to them take effect at the
    // next Sorteer without setting them again.
    list.SetSortKolommen(&kolommen);
    for (int i = 0; i < lijnen.Count(); ++i)
        list.AddObject(QString::number(i), lijnen.Details(i));
    list.Sorteer();
    // Case is ignored: by character code "adams" would come after the names with a capital.
    EXPECT_EQ(Volgorde(list), QStringList({S("adams"), S("Claes"), S("Maes"), S("Zeger")}));
    tekst->SetReverseSort(true);
    list.Sorteer();
    EXPECT_EQ(Volgorde(list), QStringList({S("Zeger"), S("Maes"), S("Claes"), S("adams")}));

    // Co-taught lines first, then co-assignment lines, then the others, in
    // both directions.
    lijnen.Details(0)->SetCoOpdracht(&hoofd);
    lijnen.Details(2)->SetCoLeerkracht(true);
    kolommen.Clear();
    kolommen.SetOwnsObjects(true);
    auto* coLes = kolommen.Add<TLVCoLesKolom>(S("Co"), S("CoLeerkracht"), 2);
    kolommen.Add<TLVStringKolom>(S("Opmerking"), S("Opmerking"), 10);
    for (bool omgekeerd : {false, true}) {
        // This column ignores the reversal, so both rounds expect the same order.
        coLes->SetReverseSort(omgekeerd);
        list.Sorteer();
        EXPECT_EQ(Volgorde(list), QStringList({S("Zeger"), S("Maes"), S("adams"), S("Claes")})) << omgekeerd;
    }
}

TEST(LVKolomLijstTest, FindsByCaptionAddsOnceAndJoinsSortTexts)
{
    TLVKolomLijst kolommen;
    kolommen.SetOwnsObjects(true);
    auto* eerste = kolommen.Add<TLVStringKolom>(S("Opmerking"), S("Opmerking"), 3);
    auto* tweede = kolommen.Add<TLVIntegerKolom>(S("Groep"), S("GroepID"), 4);
    auto* derde = kolommen.Add<TLVStringKolom>(S("opmerking"), S("Vervangers"), 2);
    // Captions are found without regard to case. Two columns carry this one, and the one added
    // last is returned.
    EXPECT_EQ(kolommen.FindKolom(S("OPMERKING")), derde);
    EXPECT_EQ(kolommen.FindKolomIndex(S("groep")), 1);
    EXPECT_EQ(kolommen.FindKolom(S("Bestaat niet")), nullptr);
    EXPECT_EQ(kolommen.FindKolomIndex(S("Bestaat niet")), -1);
    // Adding a column that is already in the list changes nothing, so the count stays at three.
    kolommen.AddKolom(eerste);
    EXPECT_EQ(kolommen.Count(), 3);
    EXPECT_EQ(kolommen.GetKolomIndex(tweede), 1);

    TLesVerdelingDetail line;
    line.SetOpmerking(S("ab"));
    line.SetGroepID(7);
    line.SetVervangers(S("xyz"));
    // Each column fills its own width: "ab" padded to 3, 7 as four digits, "xyz" cut to 2.
    EXPECT_EQ(kolommen.MakeSortText(line), S("ab 0007xy"));

    kolommen.Delete(tweede);
    EXPECT_EQ(kolommen.Count(), 2);
    // The columns behind a deleted one move up, here from index 2 to 1.
    EXPECT_EQ(kolommen.GetKolomIndex(derde), 1);
}

TEST(SortDetailsTest, EveryCoAssignmentLineFollowsItsMainLine)
{
    TLesverdelingDetails lijnen;
    lijnen.SetOwnsObjects(true);
    // Main lines of institutions B, A and C, each with a co-assignment line
    // of the same institution; the co-assignment lines come first.
    const std::pair<int, const char*> hoofdlijnen[] = {{5, "B"}, {3, "A"}, {9, "C"}};
    QList<TLesVerdelingDetail*> coLijnen;
    for (const auto& [id, instelling] : hoofdlijnen) {
        TLesVerdelingDetail* co = lijnen.Add();
        co->SetID(100 + id);
        SetRef(*co->Instelling(), 1, instelling, "");
        co->SetOpmerking(S("co ") + S(instelling));
        coLijnen << co;
    }
    for (int i = 0; i < 3; ++i) {
        TLesVerdelingDetail* hoofd = lijnen.Add();
        hoofd->SetID(hoofdlijnen[i].first);
        SetRef(*hoofd->Instelling(), 1, hoofdlijnen[i].second, "");
        hoofd->SetOpmerking(S(hoofdlijnen[i].second));
        // Linked in a second pass, because the main lines did not exist when their co-assignment
        // lines were added.
        coLijnen[i]->SetCoOpdracht(hoofd);
    }

    TLVKolomLijst kolommen;
    // The column is a local object, so it must not be put in a list that owns its columns.
    TLVRefCodeKolom instelling(S("Instelling"), S("Instelling"), 5);
    kolommen.AddKolom(&instelling);
    TSortList list;
    Dmlesverdelingsimulatie::SortDetails(lijnen, kolommen, list);
    // A main line and its co-assignment line share an institution and tie on the first column; the
    // column that SortDetails appended puts the main line in front.
    EXPECT_EQ(Volgorde(list), QStringList({S("A"), S("co A"), S("B"), S("co B"), S("C"), S("co C")}));
    ASSERT_EQ(kolommen.Count(), 2);
    TLVKolom* coOpdracht = kolommen.Kolom(1);
    EXPECT_EQ(coOpdracht->Caption(), S("Sortering Coopdracht"));
    EXPECT_EQ(coOpdracht->PropertyName(), S("CoOpdrachtSort"));
    EXPECT_EQ(coOpdracht->MaxSize(), 11);

    // Already last: it stays where it is.
    instelling.SetReverseSort(true);
    Dmlesverdelingsimulatie::SortDetails(lijnen, kolommen, list);
    // Only the institutions turn around. Within each pair the main line still comes first, as the
    // added column has its own direction.
    EXPECT_EQ(Volgorde(list), QStringList({S("C"), S("co C"), S("B"), S("co B"), S("A"), S("co A")}));
    ASSERT_EQ(kolommen.Count(), 2);
    // The same column object is reused, so sorting again does not make the list grow.
    EXPECT_EQ(kolommen.Kolom(1), coOpdracht);

    // Elsewhere in the list (the user put a column after it): moved last.
    TLVStringKolom opmerking(S("Opmerking"), S("Opmerking"), 5);
    kolommen.AddKolom(&opmerking);
    Dmlesverdelingsimulatie::SortDetails(lijnen, kolommen, list);
    ASSERT_EQ(kolommen.Count(), 3);
    // The user's column moves up to index 1; behind the co-assignment column it could no longer
    // separate any lines.
    EXPECT_EQ(kolommen.Kolom(1), &opmerking);
    EXPECT_EQ(kolommen.Kolom(2), coOpdracht);
    // Every line once, each with its position in the list as text.
    ASSERT_EQ(list.Count(), 6);
    // The text leads back from a sorted line to its place in the unsorted list.
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Strings(i), QString::number(lijnen.IndexOf(list.Line(i))));

    // A list that owns its columns would free the shared one.
    TLVKolomLijst eigen;
    eigen.SetOwnsObjects(true);
    EXPECT_THROW(Dmlesverdelingsimulatie::SortDetails(lijnen, eigen, list), EQumoError);
    // The refusal comes before the shared column is added, so the list is left as it was.
    EXPECT_EQ(eigen.Count(), 0);
}

TEST(KolPosListTest, APositionIsAddedAtTheFront)
{
    TLVStringKolom a(S("A"), S("Opmerking"), 1);
    TLVStringKolom b(S("B"), S("Opmerking"), 1);
    TLVStringKolom c(S("C"), S("Opmerking"), 1);
    TKolPosList posities;
    posities.Add(&a, 0, 50);
    posities.Add(&b, 1, 60);
    TKolpos* laatste = posities.Add(&c, 2, 70);
    ASSERT_EQ(posities.Count(), 3);
    EXPECT_EQ(posities.GetPositie(0), laatste);
    EXPECT_EQ(posities.GetKolom(0), &c);
    EXPECT_EQ(posities.GetKolom(1), &b);
    EXPECT_EQ(posities.GetKolom(2), &a);
    // Width 50 was given to the first column, which has ended up last.
    EXPECT_EQ(posities.GetPositie(2)->Width(), 50);

    TLVFilterGepresteerd filter(S("Gepresteerd"), S("Titularis"), 1);
    filter.AddKolPos(&a, 0, 50);
    filter.AddKolPos(&b, 3, 20);
    EXPECT_EQ(filter.KolomCount(), 2);
    EXPECT_EQ(filter.KolomPosities(0)->Kolom(), &b);
    // The position is the number that was passed in, not the index in the list: the newest entry
    // sits at index 0 and holds position 3.
    EXPECT_EQ(filter.KolomPosities(0)->Position(), 3);
    EXPECT_FALSE(filter.KeepKolom());
}

TEST(LVFilterTest, FiltersPassTheLinesTheyAreFor)
{
    // Three lines of staff member 5: one with himself as Titularis, one with an empty Titularis
    // (id 0), and one where Titularis is somebody else (id 4).
    TLesVerdelingDetail eigen;
    SetRef(*eigen.PersoneelsLid(), 5, "PEE", "Peeters Bart");
    SetRef(*eigen.Titularis(), 5, "PEE", "Peeters Bart");
    TLesVerdelingDetail zonderTitularis;
    SetRef(*zonderTitularis.PersoneelsLid(), 5, "PEE", "Peeters Bart");
    SetRef(*zonderTitularis.Titularis(), 0, "", "");
    TLesVerdelingDetail nietGepresteerd;
    SetRef(*nietGepresteerd.PersoneelsLid(), 5, "PEE", "Peeters Bart");
    SetRef(*nietGepresteerd.Titularis(), 4, "JAN", "Janssens An");

    TLVFilterGepresteerd gepresteerd(S("Gepresteerd"), S("Titularis"), 1);
    // IsFiltered is true for a line that passes. By default this filter lets through only a line
    // whose Titularis is filled in and differs from the staff member, so an empty one does not
    // count as different.
    EXPECT_FALSE(gepresteerd.IsFiltered(eigen));
    EXPECT_FALSE(gepresteerd.IsFiltered(zonderTitularis));
    EXPECT_TRUE(gepresteerd.IsFiltered(nietGepresteerd));
    gepresteerd.SetGepresteerd(true);
    // With Gepresteerd on, the filter no longer holds back any of the three.
    for (const TLesVerdelingDetail* line : {&eigen, &zonderTitularis, &nietGepresteerd})
        EXPECT_TRUE(gepresteerd.IsFiltered(*line));

    TLVFilterPersoneel personeel(S("Personeel"), S("PersoneelsLid"), 1);
    personeel.SetIDWaarde(4);
    // The staff member of this line is 5 and only its Titularis is 4, so a match on either of them
    // is enough.
    EXPECT_TRUE(personeel.IsFiltered(nietGepresteerd));
    EXPECT_FALSE(personeel.IsFiltered(eigen));

    // The property name is written in lower case here and still finds the property.
    TLVFilterReference referentie(S("Titularis"), S("titularis"), 1);
    referentie.SetIDWaarde(4);
    EXPECT_TRUE(referentie.IsFiltered(nietGepresteerd));
    EXPECT_FALSE(referentie.IsFiltered(eigen));
    // Ids 5 and 0 compare to 1, not to their difference as in the id column.
    EXPECT_EQ(referentie.Compare(eigen, zonderTitularis), 1);
    EXPECT_EQ(referentie.Compare(eigen, eigen), 0);
    // An empty reference never passes, not even for the id -1.
    TLesVerdelingDetail leeg;
    referentie.SetIDWaarde(-1);
    EXPECT_FALSE(referentie.IsFiltered(leeg));

    TLVFilterToegekend toegekend(S("Toegekend"), S("Titularis"), 1);
    // The flag chooses between lines with a Titularis (true) and lines without one (false). A
    // reference set to id 0 and one that was never filled both count as without.
    toegekend.SetToegekend(true);
    EXPECT_TRUE(toegekend.IsFiltered(eigen));
    EXPECT_FALSE(toegekend.IsFiltered(zonderTitularis));
    toegekend.SetToegekend(false);
    EXPECT_TRUE(toegekend.IsFiltered(zonderTitularis));
    EXPECT_TRUE(toegekend.IsFiltered(leeg));

    // A co-assignment line is tested against its main line's classes.
    TLesVerdelingDetail hoofd;
    // The main line has class 10 and the co-assignment line class 11, so the result shows whose
    // classes were used.
    hoofd.Klassen()->Add(10);
    TLesVerdelingDetail co;
    co.Klassen()->Add(11);
    co.SetCoOpdracht(&hoofd);
    TLVFilterKlas klas(S("Klas"), S("Klassen"), 1);
    klas.SetIDWaarde(10);
    EXPECT_TRUE(klas.IsFiltered(co));
    EXPECT_TRUE(klas.IsFiltered(hoofd));
    klas.SetIDWaarde(11);
    // Its own class 11 does not count once the line has a main line.
    EXPECT_FALSE(klas.IsFiltered(co));

    // A filter shows nothing and never orders lines.
    klas.SetReverseSort(true);
    EXPECT_EQ(klas.AsDisplayText(co), QString());
    EXPECT_EQ(klas.AsSortText(co), QString());
    // Even reversed the comparison stays 0, so a filter among the sort columns leaves the order to
    // the others.
    EXPECT_EQ(klas.Compare(co, hoofd), 0);
}
