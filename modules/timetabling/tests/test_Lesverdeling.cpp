// The lines of a teaching-load simulation: the checked hours, a new line,
// the computed properties, the copy, the line list's ownership, the lesson
// groups and the properties reached by name.

#include "model/Lesverdeling.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Compared as a whole string in the refused cases, so it has to equal the model's message to the
// character.
const char* const UrenFout = "De som van uren plage en uren extra kan niet groter zijn dan uren teller.";

// The literals are written with a decimal comma, as in "1,5", and are read with a
// default-constructed TFormatSettings.
Currency Uren(const char* text)
{
    return Sysutils::StrToCurr(S(text), TFormatSettings());
}

// Fills the three parts of a reference at once. It changes the object it is given, so a line's own
// reference can be passed by dereferencing its getter.
void SetRef(TReference& reference, int id, const char* code, const char* description)
{
    reference.SetID(id);
    reference.SetCode(S(code));
    reference.SetDescription(S(description));
}

// A line of 2 hours of which 1.5 extra and 0.5 plage: the numerator is
// exactly their sum.
void VulUren(TLesVerdelingDetail& line)
{
    // The numerator has to come first. A new line has 0 hours, and setting 1.5 extra hours against
    // a numerator of 0 would be refused by the check.
    line.SetUrenTeller(2);
    line.SetUrenExtra(Uren("1,5"));
    line.SetUrenPlage(Uren("0,5"));
}

} // namespace

// Table-driven: each case starts from 2 = 1.5 + 0.5, changes one of the three amounts and notes
// whether the setter raised an EClientError. A refusal must leave the old value in place.
TEST(LesverdelingDetailTest, TheHourSettersKeepTheNumeratorAtLeastExtraPlusPlage)
{
    // Picks both the setter that a case calls and the getter that reads the result back.
    enum class Veld { Teller, Extra, Plage };
    struct Geval
    {
        const char* Naam;
        Veld Soort;
        const char* Waarde;
        bool Aanvaard;
    };
    // The refused values lie just past the border. A numerator of 1.9999 is less than 1.5 + 0.5,
    // and 1.5001 extra plus 0.5 plage makes 2.0001, more than 2. The border itself, 2 = 2, is
    // accepted.
    const Geval gevallen[] = {
        {"numerator equal to extra plus plage", Veld::Teller, "2", true},
        {"numerator just below", Veld::Teller, "1,9999", false},
        {"numerator raised", Veld::Teller, "10", true},
        {"numerator 0", Veld::Teller, "0", false},
        {"extra up to numerator minus plage", Veld::Extra, "1,5", true},
        {"extra above numerator minus plage", Veld::Extra, "1,5001", false},
        {"extra lowered", Veld::Extra, "0", true},
        {"plage above numerator minus extra", Veld::Plage, "0,5001", false},
        {"plage lowered", Veld::Plage, "0,25", true},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        // A fresh line for each case, so that a value accepted in one case does not move the
        // border of the next.
        TLesVerdelingDetail line;
        VulUren(line);
        const auto lees = [&line](Veld veld) {
            return veld == Veld::Teller ? line.UrenTeller() : veld == Veld::Extra ? line.UrenExtra() : line.UrenPlage();
        };
        // Read before the setter runs, as it is what a refused case must still find afterwards.
        const Currency oud = lees(geval.Soort);
        const Currency nieuw = Uren(geval.Waarde);
        // Stays empty when the setter does not throw, so one string tells both whether it was
        // refused and with which text.
        QString fout;
        try {
            if (geval.Soort == Veld::Teller)
                line.SetUrenTeller(nieuw);
            else if (geval.Soort == Veld::Extra)
                line.SetUrenExtra(nieuw);
            else
                line.SetUrenPlage(nieuw);
        } catch (const EClientError& e) {
            fout = e.Message();
        }
        if (geval.Aanvaard) {
            EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
            EXPECT_EQ(lees(geval.Soort), nieuw);
        } else {
            EXPECT_EQ(fout, S(UrenFout));
            EXPECT_EQ(lees(geval.Soort), oud);
        }
        // The rule holds after acceptance and after refusal alike. With plage lowered to 0.25 it
        // reads 2 >= 1.75.
        EXPECT_GE(line.UrenTeller(), line.UrenExtra() + line.UrenPlage());
    }
}

// Fixes the starting values that other code can rely on: no group is -1, while the line's own ID
// and the day are 0.
TEST(LesverdelingDetailTest, ANewLineIsEmpty)
{
    TLesVerdelingDetail line;
    EXPECT_EQ(line.GroepID(), -1);
    EXPECT_EQ(line.Lesdag(), 0);
    EXPECT_EQ(line.LesdagNaam(), QString());
    EXPECT_EQ(line.GroepTypeDisplay(), QString());
    EXPECT_EQ(line.ID(), 0);
    EXPECT_EQ(line.UrenTeller(), Currency());
    EXPECT_EQ(line.UrenNoemer(), Currency());
    EXPECT_EQ(line.CoOpdracht(), nullptr);
    EXPECT_FALSE(line.CoLeerkracht());
    EXPECT_FALSE(line.Changed());
    EXPECT_FALSE(line.OpmerkingAanwezig());
    EXPECT_EQ(line.Klassen()->Count(), 0);
    EXPECT_EQ(line.Instellingen()->Count(), 0);
    // Each reference exists from the start and is empty rather than null, so callers can use it
    // without a check. Empty means ID -1, not 0.
    for (TReference* reference :
         {line.Onderwijsvorm(), line.Instelling(), line.Leerjaar(), line.Lokaal(), line.LLLesuur(), line.Graad(),
          line.AdmToestand(), line.Titularis(), line.PersoneelsLid(), line.OffVak(), line.IngVak(),
          line.Vestigingsplaats(), line.Rubricering()}) {
        EXPECT_EQ(reference->ID(), -1);
        EXPECT_TRUE(reference->Code().isEmpty());
        EXPECT_TRUE(reference->Description().isEmpty());
    }
    // Without a main line there is no titular to name, so the text is empty.
    EXPECT_EQ(line.coopdrachttitularis(), QString());
}

TEST(LesverdelingDetailTest, ComputedProperties)
{
    TLesVerdelingDetail line;
    // Indexed by the day number. The empty strings at 0 and 8 are the values just outside the week
    // of 1 to 7.
    const char* const dagen[] = {"", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag", ""};
    for (int dag = 0; dag <= 8; ++dag) {
        line.SetLesdag(dag);
        EXPECT_EQ(line.LesdagNaam(), S(dagen[dag])) << dag;
    }
    // A negative day cannot index the table above, so it is checked apart.
    line.SetLesdag(-1);
    EXPECT_EQ(line.LesdagNaam(), QString());

    const std::pair<TMijnGroepType, const char*> soorten[] = {{TMijnGroepType::mgtKlas, "klas"},
                                                              {TMijnGroepType::mgtKlasGroep, "klasgroep"},
                                                              {TMijnGroepType::mgtLeseenheid, "leseenheid"},
                                                              {TMijnGroepType::mgtLeerlingGroep, "lesgroep"}};
    for (const auto& [soort, naam] : soorten) {
        line.SetGroepType(soort);
        line.SetGroepID(12);
        EXPECT_EQ(line.GroepTypeDisplay(), S(naam));
        // The group type is still set here. A group ID of 0 alone is enough to leave the name
        // empty.
        line.SetGroepID(0);
        EXPECT_EQ(line.GroepTypeDisplay(), QString()) << naam;
    }

    line.SetOpmerking(S("nazien"));
    EXPECT_TRUE(line.OpmerkingAanwezig());
}

TEST(LesverdelingDetailTest, ACoAssignmentLineSortsRightAfterItsMainLineAndNamesItsTeachers)
{
    TLesVerdelingDetail hoofd;
    hoofd.SetID(17);
    SetRef(*hoofd.Titularis(), 4, "JAN", "Janssens An");
    SetRef(*hoofd.PersoneelsLid(), 5, "PEE", "Peeters Bart");
    TLesVerdelingDetail co;
    co.SetID(40);
    co.SetCoOpdracht(&hoofd);

    // The sort key comes from the main line's ID: 17 gives 34 for the main line and 35 for its
    // co-assignment line. The co line's own ID, 40, plays no part, which keeps the pair together.
    EXPECT_EQ(hoofd.CoOpdrachtSort(), 34);
    EXPECT_EQ(co.CoOpdrachtSort(), 35);
    EXPECT_EQ(co.coopdrachttitularis(), S("JAN Janssens An"));
    EXPECT_EQ(co.coopdrachtleerkracht(), S("PEE Peeters Bart"));
    EXPECT_EQ(hoofd.coopdrachttitularis(), QString());
    EXPECT_EQ(hoofd.coopdrachtleerkracht(), QString());
}

TEST(LesverdelingDetailTest, CopyFromCopiesTheLineButNotItsIdentity)
{
    TLesVerdelingDetail hoofd;
    TLesVerdelingDetail bron;
    // The getters are kept as callables, so that one loop can fill the references of the source
    // and a second can compare them with the target's.
    const std::function<TReference*(TLesVerdelingDetail&)> referenties[] = {
        &TLesVerdelingDetail::Onderwijsvorm, &TLesVerdelingDetail::Instelling, &TLesVerdelingDetail::Leerjaar,
        &TLesVerdelingDetail::Lokaal, &TLesVerdelingDetail::LLLesuur, &TLesVerdelingDetail::Graad,
        &TLesVerdelingDetail::AdmToestand, &TLesVerdelingDetail::Titularis, &TLesVerdelingDetail::PersoneelsLid,
        &TLesVerdelingDetail::OffVak, &TLesVerdelingDetail::IngVak, &TLesVerdelingDetail::Vestigingsplaats,
        &TLesVerdelingDetail::Rubricering};
    int id = 100;
    for (const auto& referentie : referenties) {
        ++id;
        SetRef(*referentie(bron), id, "C", "Omschrijving");
        // Replaces the "C" by the number itself. The thirteen references thus hold 101 to 113 as
        // ID and code, and a copy that swapped two of them would fail SameAs.
        referentie(bron)->SetCode(QString::number(id));
    }
    VulUren(bron);
    bron.SetUrenNoemer(22);
    bron.SetVanDatum(45536);
    bron.SetTotDatum(45838);
    bron.SetVanUur(0.25);
    bron.SetTotUur(0.5);
    bron.SetOpmerking(S("opmerking"));
    bron.SetLesdag(3);
    bron.SetCoLeerkracht(true);
    bron.SetPuntenbladExist(true);
    bron.SetCoOpdracht(&hoofd);
    bron.SetGroepID(8);
    bron.SetGroepType(TMijnGroepType::mgtLeseenheid);
    bron.SetGroepOmschrijving(S("3A wiskunde"));
    bron.Klassen()->Add(10);
    bron.Klassen()->Add(11);
    bron.Instellingen()->Add(1);
    // The ID, the changed mark and the substitutes are given values on the source so that their
    // absence from the target can be seen.
    bron.SetID(7);
    bron.SetChanged(true);
    bron.SetVervangers(S("Peeters"));

    TLesVerdelingDetail doel;
    doel.SetID(99);
    doel.SetVervangers(S("eigen"));
    doel.CopyFrom(bron);

    for (const auto& referentie : referenties) {
        // Different objects with the same content: the target keeps its own references and takes
        // over their values, so a later change to one line does not reach the other.
        EXPECT_NE(referentie(doel), referentie(bron));
        EXPECT_TRUE(referentie(doel)->SameAs(*referentie(bron))) << referentie(bron)->Code().toStdString();
    }
    EXPECT_EQ(doel.UrenTeller(), 2);
    EXPECT_EQ(doel.UrenNoemer(), 22);
    EXPECT_EQ(doel.UrenExtra(), Uren("1,5"));
    EXPECT_EQ(doel.UrenPlage(), Uren("0,5"));
    EXPECT_EQ(doel.VanDatum(), 45536);
    EXPECT_EQ(doel.TotDatum(), 45838);
    EXPECT_EQ(doel.VanUur(), 0.25);
    EXPECT_EQ(doel.TotUur(), 0.5);
    EXPECT_EQ(doel.Opmerking(), S("opmerking"));
    EXPECT_EQ(doel.Lesdag(), 3);
    EXPECT_TRUE(doel.CoLeerkracht());
    EXPECT_TRUE(doel.PuntenbladExist());
    // The main line is shared by pointer. The copy refers to the same object and not to a copy of
    // it.
    EXPECT_EQ(doel.CoOpdracht(), &hoofd);
    EXPECT_EQ(doel.GroepID(), 8);
    EXPECT_EQ(doel.GroepType(), TMijnGroepType::mgtLeseenheid);
    EXPECT_EQ(doel.GroepOmschrijving(), S("3A wiskunde"));
    EXPECT_EQ(doel.Klassen()->GetAsString(), S("10,11"));
    EXPECT_EQ(doel.Instellingen()->GetAsString(), S("1"));
    // Its own identity stays.
    EXPECT_EQ(doel.ID(), 99);
    EXPECT_FALSE(doel.Changed());
    EXPECT_EQ(doel.Vervangers(), S("eigen"));

    // The lists are copies.
    bron.Klassen()->Add(12);
    // The source now holds 10, 11 and 12, and the target still has its two.
    EXPECT_EQ(doel.Klassen()->Count(), 2);
}

namespace {

// A line that counts how many of its kind were freed.
class TGeteldeLijn : public TLesVerdelingDetail
{
public:
    // The counter belongs to the test and is held by reference, so it must outlive the lines that
    // count into it.
    explicit TGeteldeLijn(int& vrijgegeven) : FVrijgegeven(vrijgegeven) {}
    // Runs when a line is deleted through a base pointer as well, which is how the list holds it.
    ~TGeteldeLijn() override { ++FVrijgegeven; }

private:
    int& FVrijgegeven;
};

} // namespace

TEST(LesverdelingDetailsTest, TheListFreesItsLinesOnlyWhenItOwnsThem)
{
    int vrijgegeven = 0;
    // Owns the lines during the first half. The list gets bare pointers and must leave the objects
    // alone.
    std::vector<std::unique_ptr<TGeteldeLijn>> elders;
    {
        TLesverdelingDetails lijst;
        EXPECT_FALSE(lijst.OwnsObjects());
        for (int i = 0; i < 3; ++i) {
            elders.push_back(std::make_unique<TGeteldeLijn>(vrijgegeven));
            lijst.AddDetail(elders.back().get());
        }
        // Takes the pointer out of the list without freeing the line, which elders still owns.
        lijst.Delete(elders[1].get());
        EXPECT_EQ(lijst.Count(), 2);
        lijst.Clear();
        EXPECT_EQ(lijst.Count(), 0);
    }
    // By now Delete, Clear and the list's own destructor have all run without freeing a line.
    EXPECT_EQ(vrijgegeven, 0);
    elders.clear();
    EXPECT_EQ(vrijgegeven, 3);

    vrijgegeven = 0;
    {
        TLesverdelingDetails lijst;
        // Switched on before the lines go in, since from here nothing else will free them.
        lijst.SetOwnsObjects(true);
        auto* eerste = new TGeteldeLijn(vrijgegeven);
        lijst.AddDetail(eerste);
        lijst.AddDetail(new TGeteldeLijn(vrijgegeven));
        lijst.AddDetail(new TGeteldeLijn(vrijgegeven));
        // Frees the line as well as removing it, so eerste must not be dereferenced after this.
        lijst.Delete(eerste);
        EXPECT_EQ(vrijgegeven, 1);
        TLesVerdelingDetail vreemd;
        // A line that is not in the list is left alone. This one lives on the stack, so freeing it
        // would be an error.
        lijst.Delete(&vreemd);
        EXPECT_EQ(lijst.Count(), 2);
    }
    // One was freed by Delete and the other two by the list's destructor at the end of the block.
    EXPECT_EQ(vrijgegeven, 3);
}

TEST(LesverdelingDetailsTest, SearchesRunFromTheLastLineDown)
{
    TLesverdelingDetails lijst;
    lijst.SetOwnsObjects(true);
    TLesVerdelingDetail* eerste = lijst.Add();
    eerste->SetID(5);
    TLesVerdelingDetail* tweede = lijst.Add();
    tweede->SetID(5);
    // The same pointer goes in twice, so the list reads eerste, tweede, eerste. IndexOf then gives
    // 2 for eerste and not 0, which shows the direction of the search.
    lijst.AddDetail(eerste);

    EXPECT_EQ(lijst.Count(), 3);
    EXPECT_EQ(lijst.IndexOf(eerste), 2);
    EXPECT_EQ(lijst.IndexOf(tweede), 1);
    EXPECT_EQ(lijst.FindID(5), eerste);
    EXPECT_EQ(lijst.FindID(6), nullptr);
    TLesVerdelingDetail vreemd;
    EXPECT_EQ(lijst.IndexOf(&vreemd), -1);
    EXPECT_EQ(lijst.Details(1), tweede);
    // Taken out again before the list frees its lines, so each goes once.
    lijst.SetOwnsObjects(false);
    // With ownership off this drops one of the two entries for eerste and frees nothing.
    lijst.Delete(eerste);
    // Ownership goes back on so that the destructor frees the two lines left, each of which is now
    // listed once.
    lijst.SetOwnsObjects(true);
}

TEST(LesgroepTest, APartIsAddedOncePerKindAndID)
{
    TLesgroep groep;
    EXPECT_EQ(groep.LesgroepID(), 0);
    TLesgroepDeel* klas = groep.AddGroep(TMijnGroepType::mgtKlas, 10, S("3A"), S("3A"), S("Klas 3A"));
    ASSERT_NE(klas, nullptr);
    EXPECT_EQ(klas->KlasCode(), S("3A"));
    EXPECT_EQ(klas->Omschrijving(), S("Klas 3A"));
    // A duplicate of kind and ID returns null and changes nothing: the count stays 1 and the first
    // description is kept.
    EXPECT_EQ(groep.AddGroep(TMijnGroepType::mgtKlas, 10, S("3A"), S("3A"), S("ander")), nullptr);
    EXPECT_EQ(groep.Count(), 1);
    EXPECT_EQ(klas->Omschrijving(), S("Klas 3A"));

    // The same id of another kind is another part.
    TLesgroepDeel* klasgroep =
        groep.AddGroep(TMijnGroepType::mgtKlasGroep, 10, S("3B"), S("3B1"), S("Klasgroep 3B1"));
    ASSERT_NE(klasgroep, nullptr);
    EXPECT_EQ(groep.Count(), 2);
    // Kind and ID are matched together. ID 10 is at index 0 as a class, at 1 as a class group, and
    // gives -1 as a lesson unit.
    EXPECT_EQ(groep.IndexOf(TMijnGroepType::mgtKlasGroep, 10), 1);
    EXPECT_EQ(groep.IndexOf(TMijnGroepType::mgtKlas, 10), 0);
    EXPECT_EQ(groep.IndexOf(TMijnGroepType::mgtLeseenheid, 10), -1);
    EXPECT_TRUE(groep.Heeft(TMijnGroepType::mgtKlas, 10));
    EXPECT_FALSE(groep.Heeft(TMijnGroepType::mgtKlas, 11));
    EXPECT_EQ(groep.Groep(1), klasgroep);
    EXPECT_EQ(groep.GetLesgroepDeel(0), klas);
}

TEST(LesverdelingPropertiesTest, EveryPropertyIsReachedByNameInAnyCaseWithItsKind)
{
    using K = TLVPropertyKind;
    // The names are written in mixed case on purpose, as the lookup must not depend on it.
    const std::pair<const char*, K> eigenschappen[] = {
        {"PuntenbladExist", K::Boolean}, {"urennoemer", K::Currency}, {"URENTELLER", K::Currency},
        {"TotUur", K::DateTime}, {"vandatum", K::DateTime}, {"VanUur", K::DateTime}, {"totdatum", K::DateTime},
        {"onderwijsvorm", K::Reference}, {"Instelling", K::Reference}, {"leerjaar", K::Reference},
        {"Lokaal", K::Reference}, {"lllesuur", K::Reference}, {"GRAAD", K::Reference}, {"opmerking", K::Text},
        {"admtoestand", K::Reference}, {"titularis", K::Reference}, {"personeelslid", K::Reference},
        {"OffVak", K::Reference}, {"ingvak", K::Reference}, {"Vestigingsplaats", K::Reference},
        {"rubricering", K::Reference}, {"id", K::Integer}, {"coleerkracht", K::Boolean},
        {"CoOpdracht", K::Line}, {"changed", K::Boolean}, {"vervangers", K::Text}, {"UrenExtra", K::Currency},
        {"groepomschrijving", K::Text}, {"GroepID", K::Integer}, {"urenplage", K::Currency},
        {"lesdagnaam", K::Text}, {"GroepTypeDisplay", K::Text}, {"coopdrachtsort", K::Integer},
        {"CoopdrachtTitularis", K::Text}, {"coopdrachtleerkracht", K::Text}, {"opmerkingaanwezig", K::Boolean},
    };
    for (const auto& [naam, soort] : eigenschappen)
        EXPECT_EQ(Lesverdeling::PropertyKind(S(naam)), soort) << naam;

    TLesVerdelingDetail hoofd;
    hoofd.SetID(3);
    SetRef(*hoofd.Titularis(), 4, "JAN", "Janssens An");
    TLesVerdelingDetail line;
    line.SetID(8);
    line.SetCoOpdracht(&hoofd);
    line.SetUrenTeller(Uren("2,5"));
    line.SetVanDatum(45536);
    line.SetOpmerking(S("x"));
    SetRef(*line.PersoneelsLid(), 5, "PEE", "Peeters Bart");
    using namespace Lesverdeling;
    // The main line has ID 3, so the sort key is 2 * 3 + 1 = 7, and the 8 of the line itself does
    // not count.
    EXPECT_EQ(GetIntegerProp(line, LineProperty(S("coopdrachtsort"))), 7);
    EXPECT_EQ(GetCurrencyProp(line, LineProperty(S("urenteller"))), Uren("2,5"));
    EXPECT_EQ(GetDateTimeProp(line, LineProperty(S("VANDATUM"))), 45536);
    EXPECT_TRUE(GetBoolProp(line, LineProperty(S("OpmerkingAanwezig"))));
    EXPECT_EQ(GetTextProp(line, LineProperty(S("COOPDRACHTTITULARIS"))), S("JAN Janssens An"));
    // Hands back the line's own reference object, so writing through it changes the line.
    EXPECT_EQ(GetReferenceProp(line, LineProperty(S("PersoneelsLid"))), line.PersoneelsLid());
    EXPECT_EQ(GetLineProp(line, LineProperty(S("coopdracht"))), &hoofd);
}

TEST(LesverdelingPropertiesTest, UnknownNamesAndOtherKindsAreRefusedByName)
{
    // Reached directly only, and names no line has.
    for (const char* naam : {"Lesdag", "GroepType", "Klassen", "Instellingen", "Bestaatniet", ""}) {
        try {
            // Must throw. If it returns, the next statement records the failure.
            Lesverdeling::LineProperty(S(naam));
            ADD_FAILURE() << naam;
        } catch (const EPropertyError& e) {
            // The name is looked for between quotes, so that even the empty name has something to
            // match: two quotes in a row.
            EXPECT_TRUE(e.Message().contains(QLatin1Char('"') + S(naam) + QLatin1Char('"'))) << e.Message().toStdString();
        }
    }
    TLesVerdelingDetail line;
    try {
        // The name exists, but it is a text and the getter asks for an amount, so the refusal
        // comes from the kind. The message carries the spelling "Opmerking" although "opmerking"
        // was asked for.
        Lesverdeling::GetCurrencyProp(line, Lesverdeling::LineProperty(S("opmerking")));
        ADD_FAILURE();
    } catch (const EPropertyError& e) {
        EXPECT_TRUE(e.Message().contains(S("Opmerking"))) << e.Message().toStdString();
    }
}
