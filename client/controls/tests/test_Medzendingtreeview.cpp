// The readable tree of a department submission over small shipments built
// as the submission screens build them: the node texts of every line type,
// the marks of pupils with remarks, the remarks lists, the search for the
// next error and the pupil counts.
#include "Medzendingtreeview.h"
#include "rtl/Literal.h"

#include "Aanwezigtelling.h"
#include "Bericht0131.h"
#include "Bericht0140.h"
#include "Bericht0211.h"
#include "Bericht0250.h"
#include "Bericht0251.h"
#include "Bericht0260.h"
#include "Bericht0280.h"
#include "Bericht0330.h"
#include "Gontelling.h"
#include "Internaat.h"
#include "Middelen.h"
#include "Probafw.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"

#include "rtl/Rtlerrors.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A line whose record type is no number.
class TVreemdeLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    // The code after the digits makes the type unreadable as a number. The text itself still shows
    // up in the build error, as in "Geen geldig lijntype voor lijn 1  : 02X1", so changing it here
    // means changing that expectation too.
    QString LineType() const override { return S("02X1"); }
};

// The builders within reach of the tests.
class TTestMediator : public TZendingTreeMediator
{
public:
    using TZendingTreeMediator::AddError;
    using TZendingTreeMediator::TZendingTreeMediator;
};

// A node and what lies under it, a line per node, two spaces a level.
void Dump(const QTreeWidgetItem* node, int depth, QStringList& lines)
{
    // Depth 0 gives an empty prefix, depth 3 gives six blanks. Only column 0 is read, so text in
    // other columns would go unnoticed.
    lines << QString(depth * 2, QLatin1Char(' ')) + node->text(0);
    // A parent comes before its children and children come in index order, so a comparison with a
    // dump also pins the order of the nodes, not just their texts.
    for (int i = 0; i < node->childCount(); ++i)
        Dump(node->child(i), depth + 1, lines);
}

QString Dump(const QTreeWidgetItem* node)
{
    QStringList lines;
    Dump(node, 0, lines);
    // Joining puts a line break between nodes and none after the last, which is why the expected
    // texts end without one.
    return lines.join(QLatin1Char('\n'));
}

// The helpers are public: the tables of cases build through a reference.
class ZendingTree : public ::testing::Test
{
public:
    // GoogleTest makes a new fixture for each test, so each starts with an empty shipment and an
    // empty tree. The constructor only wires things up. A test adds its lines first and then calls
    // ShowZending itself, because the nodes are made from the lines present at that moment.
    ZendingTree()
    {
        Zending.SetInstellingsNummer(123456);
        Zending.SetReferentieNummer(S("20240115000012345paf"));
        Mediator.SetTreeView(&Tree);
        Mediator.SetZending(&Zending);
        // The three state indices differ from each other, so NodeStateIndex tells the states
        // apart: 1 is a node without remarks, 2 one with errors, 3 one with warnings but no
        // errors. Expectations further down use these bare numbers.
        Mediator.SetOKIndex(1);
        Mediator.SetErrorIndex(2);
        Mediator.SetWarningIndex(3);
    }

    // A message of the event code with its header line; the caller adds
    // the lines and closes it with Einde.
    TZerozuBericht* Bericht(int code = 10004)
    {
        // The same message class serves every event code in these tests. The shape of the tree
        // therefore follows from the code: 10004 gives pupils, 10031 courses, 10028 and 10080
        // resources, and 10070 is refused.
        auto* bericht = new TLeerlingTellingBericht(&Zending);
        bericht->SetGebeurtenisCode(code);
        bericht->SetGeldigheidsDatum(QDate(2024, 2, 1));
        auto* header = Lijn<TLeerlingTellingBerichtHeader>(bericht);
        header->SetBestemming(S("SBTSEC"));
        header->SetContactPersoon(S("Jan Peeters"));
        header->SetContactTelefoon(S("09 230 11 11"));
        return bericht;
    }
    template <class T>
    T* Lijn(TZerozuBericht* bericht)
    {
        // The line lands in the message in the order of the calls. Nothing else ties a detail line
        // to its pupil or course: it belongs to the one created last before it, so swapping two
        // calls in a test moves nodes to another parent.
        return TZendingLijn::Create<T>(&Zending, bericht);
    }
    // The closing line gets no node of its own. NextErrorWalksTheLinesWithErrors relies on that
    // when it selects the last line of a message and expects no current node.
    void Einde(TZerozuBericht* bericht) { Lijn<TBerichtEinde>(bericht); }

    // Pupils differ in first name and register number only; family name, national number, birth
    // date and address are the same for all. Tests with several pupils pass another number for
    // each. The line is returned so that a test can hang remarks on it.
    TIdentificatieLijn* Leerling(TZerozuBericht* bericht, const char* voornaam = "Jan", int stamboek = 101400123)
    {
        auto* lijn = Lijn<TIdentificatieLijn>(bericht);
        lijn->SetVoorNaam(S(voornaam));
        lijn->SetFamilieNaam(S("Peeters"));
        lijn->SetGeslacht(QLatin1Char('M'));
        lijn->SetStamboekNummer(stamboek);
        // Eleven digits do not fit in a 32-bit integer, whose maximum is 2147483647, so the value
        // has to stay 64 bits wide on its way to the node text.
        lijn->SetIdentificatieNummer(14031500187LL);
        lijn->SetGeboortedatum(QDate(2014, 3, 15));
        lijn->SetNationaliteit(150);
        lijn->SetStraat(S("Kerkstraat"));
        lijn->SetHuisNummer(12);
        // The box number follows the house number after a slash, so 12 and B become "12/B" in the
        // address node.
        lijn->SetBus(S("B"));
        lijn->SetPostcode(S("9000"));
        // The same 150 is printed in two ways: the nationality as "00150" with leading zeros, the
        // country in the address node padded with blanks.
        lijn->SetLand(150);
        return lijn;
    }
    // Fills the fields shared by the enrolment types 250 and 251 through their common base class.
    // The first two lines of each expected enrolment text come from here, so a value changed here
    // changes several cases of the table.
    static void Inschrijving(TInschrijvingsLijn* lijn)
    {
        // The widths differ per field: group 15000 prints as "015000", financing 1 as "01",
        // location 1 as "1", philosophy 52 as "052" and residence 0 as "00".
        lijn->SetHuidigeAdmGroep(15000);
        lijn->SetFinancierBaarheid(1);
        lijn->SetVestigingsPlaats(1);
        lijn->SetLevensbeschouwing(52);
        lijn->SetVerblijfsRegeling(0);
        // The three-valued flags print ebFalse as N and ebTrue as J. One that was not set prints
        // as a blank.
        lijn->SetThuisloos(ebFalse);
        lijn->SetTrekkendeBevolking(ebFalse);
        // The previous school and group show up in the 250 text and in the 251 text up to version
        // 6. The 251 text from version 7 shows the previous main structure instead, although these
        // values are set there as well.
        lijn->SetVorigeInstelling(999999);
        lijn->SetVorigeAdmgroep(123);
    }

    // Builds the tree; the pupil nodes' children from the third on (the
    // nodes of the detail lines) as text.
    QString Details(QTreeWidgetItem* pupil)
    {
        // This only reads nodes, so ShowZending must have run before. A pupil without detail lines
        // gives an empty string.
        QStringList lines;
        // Child 0 is the node with birth date and nationality, child 1 the address. Each later
        // child is dumped from depth 0, so the expected texts begin at the left margin whatever
        // the depth of the pupil in the tree.
        for (int i = 2; i < pupil->childCount(); ++i)
            Dump(pupil->child(i), 0, lines);
        return lines.join(QLatin1Char('\n'));
    }
    // Qt returns a null pointer when the tree has no items, so the helpers that start from this
    // node need a built tree.
    QTreeWidgetItem* ZendingNode() { return Tree.topLevelItem(0); }
    // Messages are children of the shipment node in the order of their creation. Under each, child
    // 0 is the destination and child 1 the group with the content, be it pupils, courses or
    // resources.
    QTreeWidgetItem* BerichtNode(int i = 0) { return ZendingNode()->child(i); }
    // The pupils of a pupil message: the children of "Leerlingen".
    QTreeWidgetItem* Leerlingen(int bericht = 0) { return BerichtNode(bericht)->child(1); }
    QTreeWidgetItem* LeerlingNode(int i, int bericht = 0) { return Leerlingen(bericht)->child(i); }
    // Turns the outcome of an action into text, so that one comparison covers both whether it
    // threw and what it said. Exceptions of a type other than Exception pass through and make
    // GoogleTest fail the test.
    QString ErrorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Exception& e) {
            return e.Message();
        }
        // A text that no expected message equals: when an error is expected and none comes, the
        // comparison fails and shows this instead of passing silently.
        return S("<geen fout>");
    }

    // The order of these members matters. C++ destroys them in reverse, so the mediator goes
    // first, and the tree and the shipment it points to are still alive at that moment.
    TZerozuZending Zending;
    // The widget is never shown; its items can be read without that. Qt does demand that a
    // QApplication exists before a widget is made, so the test program has to create one before
    // the first fixture.
    QTreeWidget Tree;
    TTestMediator Mediator;
};

} // namespace

TEST_F(ZendingTree, AShipmentWithoutMessagesIsOneExpandedNode)
{
    // The flag changes the first word of the node: "Testzending" here, "Zending" in the tests that
    // leave it off.
    Zending.SetTestZending(true);
    Mediator.ShowZending();
    ASSERT_EQ(Tree.topLevelItemCount(), 1);
    EXPECT_EQ(Dump(ZendingNode()).toStdString(), std::string("Testzending voor instelling 123456, referentie 20240115000012345paf"));
    EXPECT_TRUE(ZendingNode()->isExpanded());
    // The shipment node stands for no single line, so callers of NodeLine must be ready for a null
    // pointer.
    EXPECT_EQ(TZendingTreeMediator::NodeLine(ZendingNode()), nullptr);
}

TEST_F(ZendingTree, APupilMessageShowsItsHeaderAndPupil)
{
    TZerozuBericht* bericht = Bericht();
    Leerling(bericht);
    Einde(bericht);
    Mediator.ShowZending();
    // Blanks at the end of a text count as well, such as the one after "00150". The comparison is
    // of whole strings, so trimming in the builders would break it.
    EXPECT_EQ(Dump(ZendingNode()).toStdString(), std::string("Zending voor instelling 123456, referentie 20240115000012345paf\n"
                                     "  Bericht: \"Leerling telling\". Geldigheidsdatum: 01/02/2024\n"
                                     "    Bestemming: SBTSEC, Contactpersoon: Jan Peeters, Tel.: 09 230 11 11\n"
                                     "    Leerlingen\n"
                                     "      Jan Peeters (M, Stamboek : 101400123, Rijksregister/Bis: 14031500187)\n"
                                     "        Geboortedatum: 15/03/2014 Nationaliteit: 00150 \n"
                                     "        Adres: Kerkstraat 12/B Postcode: 9000 land:    150"));
    // The message node, its destination and "Leerlingen" hold the header
    // line; the pupil and its children the pupil line.
    TZendingLijn* header = bericht->GetLine(0);
    EXPECT_EQ(TZendingTreeMediator::NodeLine(BerichtNode()), header);
    EXPECT_EQ(TZendingTreeMediator::NodeLine(BerichtNode()->child(0)), header);
    EXPECT_EQ(TZendingTreeMediator::NodeLine(Leerlingen()), header);
    EXPECT_EQ(TZendingTreeMediator::NodeLine(LeerlingNode(0)->child(1)), bericht->GetLine(1));
    // Without remarks on any line of the pupil the node gets the OK index set in the fixture.
    EXPECT_EQ(TZendingTreeMediator::NodeStateIndex(LeerlingNode(0)), 1);
    EXPECT_TRUE(BerichtNode()->isExpanded());
    EXPECT_TRUE(Leerlingen()->isExpanded());
    // Pupils start closed when there is nothing to report, while the message and its group are
    // open. PupilsCarryTheRemarksOfTheirLines shows the opposite for a pupil with an error.
    EXPECT_FALSE(LeerlingNode(0)->isExpanded());
}

TEST_F(ZendingTree, TheBuildStopsWithTheErrorOfTheFirstBadLine)
{
    struct TCase
    {
        const char* name;
        // The lambdas capture nothing and get the fixture as an argument, so the table can be
        // written before the loop decides when each build runs.
        std::function<void(ZendingTree&)> build;
        const char* error;
    };
    const TCase cases[] = {
        {"details before any pupil",
         [](ZendingTree& t) {
             // An enrolment directly after the header has no pupil to belong to. The error names
             // both its position, 1, and its record type, 250.
             TZerozuBericht* b = t.Bericht();
             Inschrijving(t.Lijn<TBOInschrijvingsLijn>(b));
             t.Einde(b);
         },
         "Geen leerling lijn voor lijn 1 met leerling details type: 250"},
        {"an event code of no kind shown",
         [](ZendingTree& t) { t.Einde(t.Bericht(10070)); },
         "Niet ondersteunde gebeurteniscode: 10070. Alleen leerling zending kan op dit ogenblik getoond worden."},
        {"a record type that is no number",
         [](ZendingTree& t) {
             TZerozuBericht* b = t.Bericht();
             t.Lijn<TVreemdeLijn>(b);
             t.Einde(b);
         },
         "Geen geldig lijntype voor lijn 1  : 02X1"},
        {"a record type no pupil has",
         [](ZendingTree& t) {
             // The pupil takes position 1 and the module line position 2. The type 280 is a
             // readable number here, so the error is that of an unsupported type and not that of
             // an invalid one.
             TZerozuBericht* b = t.Bericht();
             t.Leerling(b);
             t.Lijn<TModuleLijn>(b);
             t.Einde(b);
         },
         "Niet ondersteund lijntype op lijn: 2 (280)"},
        {"participants before any course",
         [](ZendingTree& t) {
             // Code 10031 expects a course line before its participants. The same pupil line that
             // is fine under 10004 is refused here, with its own type 211 in the message.
             TZerozuBericht* b = t.Bericht(10031);
             t.Leerling(b);
             t.Einde(b);
         },
         "Geen cursus lijn voor lijn 1 met cursus details type: 211"},
        {"a pupil among the resources",
         [](ZendingTree& t) {
             TZerozuBericht* b = t.Bericht(10028);
             t.Leerling(b);
             t.Einde(b);
         },
         "Geen middelen lijn voor lijn 1 met middelen details type: 211"},
    };
    for (const TCase& c : cases) {
        // Adds the name of the case to every failure inside the loop; without it a failed
        // comparison would not say which row of the table it came from.
        SCOPED_TRACE(c.name);
        // Removes the messages of the previous case. Otherwise the build would stop at the earlier
        // bad line again and report the wrong error.
        Zending.Clear();
        c.build(*this);
        EXPECT_EQ(ErrorOf([this] { Mediator.ShowZending(); }), S(c.error));
        // What was built before the error stays.
        EXPECT_EQ(Tree.topLevelItemCount(), 1);
    }
    // With neither a tree nor a shipment the missing tree is reported first. Once the tree is set
    // the same call gets as far as the missing shipment, so this pins the order of the two checks.
    TZendingTreeMediator bare;
    EXPECT_EQ(ErrorOf([&] { bare.ShowZending(); }), S("Geen treeview om zending in te tonen."));
    bare.SetTreeView(&Tree);
    EXPECT_EQ(ErrorOf([&] { bare.ShowZending(); }), S("Geen zending om te tonen."));
}

TEST_F(ZendingTree, EveryPupilLineTypeSpellsOutItsFields)
{
    struct TCase
    {
        const char* name;
        // Adds only the detail lines. The loop below supplies the message, the pupil before them
        // and the closing line after them.
        std::function<void(ZendingTree&, TZerozuBericht*)> detail;
        const char* expected;
    };
    // The number in a case name is the record type. The expected texts leave out the two fixed
    // nodes of the pupil, as Details does. Where a case leaves a field unset, the text shows how
    // an unfilled field looks.
    const TCase cases[] = {
        {"250 with GOK data",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TBOInschrijvingsLijn>(b);
             Inschrijving(l);
             l->SetOnderwijsTaal(1);
             l->SetTweedeTaal(2);
             l->SetTaalInitiatieFrans(false);
             l->SetTaalinitiatieAndere(0);
             // With this flag the text gets a block of GOK data. The 251 cases do not set it and
             // end with "Geen GOK gegevens beschikbaar".
             l->SetGOKBeschikbaar(ebTrue);
             // Four flags become four letters in the order Dutch, French, other, none. For the
             // mother that gives JNNN, for the father NNNJ and for the friends JJNN. The flags for
             // brother and sister are not set and leave four blanks.
             l->SetSpreektaalMoederNederlands(ebTrue);
             l->SetSpreektaalMoederFrans(ebFalse);
             l->SetSpreektaalMoederAndere(ebFalse);
             l->SetSpreektaalMoederGeen(ebFalse);
             l->SetSpreektaalVaderNederlands(ebFalse);
             l->SetSpreektaalVaderFrans(ebFalse);
             l->SetSpreektaalVaderAndere(ebFalse);
             l->SetSpreektaalVaderGeen(ebTrue);
             l->SetSpreektaalVriendenNederlands(ebTrue);
             l->SetSpreektaalVriendenFrans(ebTrue);
             l->SetSpreektaalVriendenAndere(ebFalse);
             l->SetSpreektaalVriendenGeen(ebFalse);
             l->SetOpleidingsNiveauMoeder(3);
         },
         "Inschrijving: Adm. Groep: 015000 Financierbaar: 01 Vestiging: 1 \n"
         "  Levensbeschouwing: 052 Verblijfsregeling: 00 Thuisloos: N Trekkende bevolking: N\n"
         "  Vorige instelling: 999999 Adm. groep:    123\n"
         "  Onderwijstaal: 1 Tweede taal: 2\n"
         "  Taalinitiatie frans: N Andere taal: 0\n"
         "  GOK gegevens\n"
         "    Spreektaal moeder: JNNN\n"
         "    Spreektaal vader: NNNJ\n"
         "    Spreektaal broer/zus:     \n"
         "    Spreektaal vrienden: JJNN\n"
         "    Opleidingsniveau moeder : 3"},
        {"251 from version 7",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TSOInschrijvingsLijn>(b);
             Inschrijving(l);
             // The enumerator hs311 prints as "311". The older 251 case leaves the previous main
             // structure unset and gets "000".
             l->SetVorigeHoofdStructuur(hs311);
             l->SetDatumEersteInschrijving(QDate(2023, 9, 1));
             l->SetRedenVroegeUitschrijving(QLatin1Char('A'));
             l->SetSituatieNaUitschrijving(5);
             l->SetInclusiefOnderw(ebFalse);
             l->SetSpreidingLesProgramma(QLatin1Char('S'));
             l->SetOKAN(ebTrue);
             l->SetTaalregime(1);
             // Subject codes are filled up to four digits, so 12 becomes "0012". A zero in slot 3
             // is not skipped but prints as "0000", so the position of a code still tells its
             // slot.
             l->SetVreemdeTaalVak1(12);
             l->SetVreemdeTaalVak2(34);
             l->SetVreemdeTaalVak3(0);
             l->SetVreemdeTaalVak4(7);
             // The type is a text in this version and is printed as it stands. In the version 6
             // case it is the number 5, which is padded to "05".
             l->SetTypeBO(S("02"));
             l->SetStatuutVerpleegkunde(0);
             l->SetSportStatuut(QLatin1Char('J'));
             l->SetSoortSport(4);
         },
         "Inschrijving: Adm. Groep: 015000 Financierbaar: 01 Vestiging: 1 \n"
         "  Levensbeschouwing: 052 Verblijfsregeling: 00 Thuisloos: N Trekkende bevolking: N\n"
         "  Vorige hoofdstructuur: 311\n"
         "  Datum eerste inschrijving: 01/09/2023 Vroege uitschrijving: reden: A Situatie na uitschrijving: 05\n"
         "  Inclusief onderwijs: N  Spreiding lesprogramma: S  OKAN in DBSO: J\n"
         "  Taalregime: 1  Vreemde taalvakken: 0012  0034  0000  0007\n"
         "  Type BO: 02  Statuut verpleegkunde: 0  Sportstatuut: J Soort sport: 04\n"
         "  Geen GOK gegevens beschikbaar"},
        {"251 up to version 6",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TOudeSOInschrijvingsLijn>(b);
             // The older layout has a line class of its own as well as a version number. It also
             // shows fields the newer text lacks, such as contract kind and certificates.
             l->SetVersieNummer(6);
             Inschrijving(l);
             l->SetVorigAttest(1);
             l->SetVorigTypeBO(3);
             l->SetTaalregime(2);
             l->SetVreemdeTaalVak1(12);
             l->SetVreemdeTaalVak2(34);
             l->SetVreemdeTaalVak3(0);
             l->SetVreemdeTaalVak4(7);
             l->SetTypeBO(5);
             l->SetSportStatuut(QLatin1Char('N'));
             l->SetSoortSport(0);
             l->SetGraadDBSO(QLatin1Char('2'));
             l->SetSoortContract(1);
             l->SetStatuutVerpleegkunde(0);
             l->SetBehaaldAttest(1);
             l->SetBehaaldCertificaat(QLatin1Char('J'));
             l->SetLaatsteStudieBewijs(10);
             l->SetDiplomaVerpleegkunde(QLatin1Char('N'));
             l->SetGetuigSchrift2GDBSO(QLatin1Char('N'));
             l->SetGetuigSchriftBB(QLatin1Char('J'));
             l->SetBasisOnderwijsNL(QLatin1Char('J'));
             l->SetStudiebewijsAB(QLatin1Char('N'));
             l->SetRedenVroegeUitschrijving(QLatin1Char('B'));
             l->SetSituatieNaUitschrijving(2);
         },
         "Inschrijving: Adm. Groep: 015000 Financierbaar: 01 Vestiging: 1 \n"
         "  Levensbeschouwing: 052 Verblijfsregeling: 00 Thuisloos: N Trekkende bevolking: N\n"
         "  Vorige instelling: 999999 Adm. groep:    123\n"
         "  Vorige hoofdstructuur: 000 Attest: 1 Type BO: 03 \n"
         "  Taalregime: 2  Vreemde taalvakken: 0012 0034  0000  0007\n"
         "  Type BO: 05 Sportstatuut: N Soort sport: 00\n"
         "  Graad DBSO: 2 Soort contract: 01 Statuut verpleegkunde: 0\n"
         "  Attesten en getuigschriften\n"
         "    Attest: 1 Certificaat: J Studiebewijs: 10\n"
         "    Diploma verpleegkunde: N 2de graad DBSO: N Basiskennis bedrijfsbeheer: J\n"
         "    Getuigschrift basisonderwijs in het nederlands onderwijs: J\n"
         "    Studiebewijs alternerende beroepsopleiding: \"N\"\n"
         "  Vroege uitschrijving: reden: B Situatie na uitschrijving: 02\n"
         "  Geen GOK gegevens beschikbaar"},
        {"252",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TInternInschrijvingsLijn>(b);
             // Here location 1 prints as "001", while the enrolments of type 250 and 251 print it
             // as "1". The formats belong to the record type, not to the kind of field.
             l->SetVestigingsPLaats(1);
             l->SetLeerlingSchool(23456);
             l->SetLeerlingHoofdstructuur(hs311);
             l->SetLeerlingStamboekNummer(1234567);
         },
         "Internaat inschrijving:\n"
         "  Vestigingsplaats: 001 School: 023456 Hoofdstructuur: 311 Stamboeknummer: 1234567"},
        {"260",
         [](ZendingTree& t, TZerozuBericht* b) {
             // The field for the alternating training certificate is left unset, so its quotes
             // hold a single blank. The quotes make such an empty value visible.
             auto* l = t.Lijn<TStudiebewijzenLijn>(b);
             l->SetHuidigeAdmGroep(4012);
             l->SetOrienteringsAttest(1);
             l->SetStudieBewijs(7);
             l->SetDiplomaVerpleegkunde(QLatin1Char('N'));
             l->SetCertificaat(QLatin1Char('J'));
             l->SetGetuigSchriftBB(QLatin1Char('N'));
         },
         "Studiebewijzen gegevens\n"
         "  Adm. groep: 004012\n"
         "  Oriënteringsattest: 1\n"
         "  Studiebewijs: 07\n"
         "  Diploma verpleegkunde: N\n"
         "  Certificaat: \"J\"\n"
         "  Studiebewijs alternerende beroepsopleiding: \" \"\n"
         "  Basiskennis bedrijfsbeheer: \"N\""},
        {"300",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TGONTellingLijn>(b);
             l->SetInstellingGewoonOnd(12345);
             l->SethoofdstrGewoonOnd(hs211);
             l->SetAardHandicap(3);
             l->SetTypeBuitengewoon(S("4"));
             l->SetAardIntegratie1(QLatin1Char('P'));
             l->SetAardIntegratie2(QLatin1Char('T'));
             l->SetSoortVerslag(QLatin1Char('G'));
             l->SetFinancierbaarheidscode(1);
         },
         "GON gegevens\n"
         "  Gewoon onderwijs instellingsnummer: 012345, Hoofdstructuur: 211\n"
         "  aard handicap: 3, Type buitengewoon: 4 \n"
         "  Aard integratie 1: P, Aard integratie 2: T \n"
         "  Soort verslag: G, Financierbaarheidscode: 1 "},
        {"330 of version 2",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TLeerlingStagesLijn>(b);
             // The version decides the second line: version 2 ends it with the health supervision,
             // version 3 adds the permanent presence of a supervisor. The box number is not set
             // here, so nothing follows "Bus: ".
             l->SetVersieNummer(2);
             l->SetBegindatum(QDate(2024, 2, 5));
             l->SetEinddatum(QDate(2024, 2, 16));
             l->SetStagesoort(QLatin1Char('A'));
             l->SetAantalHalveDagen(20);
             l->SetGezondheidstoezicht(QLatin1Char('N'));
             l->SetFinancierbaarheid(1);
             l->SetStagegeverNaam(S("Bakkerij Peeters"));
             l->SetStagegeverNummer(403170701LL);
             l->SetParitairComite(S("118"));
             l->SetRSZwerkgeverskengetal(10);
             l->SetNace(10711);
             l->SetStagegeverStraat(S("Markt"));
             l->SetStagegeverHuisnummer(5);
             l->SetStagegeverPostcode(S("9000"));
             l->SetStagegeverLand(150);
         },
         "Stage gegevens periode 05/02/2024 - 16/02/2024\n"
         "  Soort stage: A, Aantal halve dagen: 20 Gezondheidstoezicht: N\n"
         "  Financierbaarheid: 1\n"
         "  Stagegever\n"
         "    Naam : Bakkerij Peeters Nummer: 403170701 Paritair comite: 118 RSZ Kengetal: 10 NACE: 10711\n"
         "    Adres: Markt 5 Bus: \n"
         "    Postcode: 9000 Land: 00150"},
        {"330 of version 3, stopped early",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TLeerlingStagesLijn>(b);
             l->SetVersieNummer(3);
             l->SetBegindatum(QDate(2024, 2, 5));
             l->SetEinddatum(QDate(2024, 2, 16));
             l->SetStagesoort(QLatin1Char('A'));
             l->SetAantalHalveDagen(20);
             l->SetGezondheidstoezicht(QLatin1Char('J'));
             l->SetPermanenteAanw(S("N"));
             l->SetFinancierbaarheid(1);
             // This is the one 330 case that sets a date for an early stop, and the one whose text
             // has a line for it, between the financing and the employer.
             l->SetVoortijdigeStopzetting(QDate(2024, 2, 9));
             l->SetStagegeverNaam(S("Bakkerij Peeters"));
             l->SetStagegeverNummer(403170701LL);
             l->SetParitairComite(S("118"));
             l->SetRSZwerkgeverskengetal(10);
             l->SetNace(10711);
             l->SetStagegeverStraat(S("Markt"));
             l->SetStagegeverHuisnummer(5);
             l->SetStagegeverBusnummer(S("2"));
             l->SetStagegeverPostcode(S("9000"));
             l->SetStagegeverLand(150);
         },
         "Stage gegevens periode 05/02/2024 - 16/02/2024\n"
         "  Soort stage: A, Aantal halve dagen: 20 Gezondheidstoezicht: J, Perm. aanw. begeleider: N\n"
         "  Financierbaarheid: 1\n"
         "  Voortijdige stopzetting: 09/02/2024\n"
         "  Stagegever\n"
         "    Naam : Bakkerij Peeters Nummer: 403170701 Paritair comite: 118 RSZ Kengetal: 10 NACE: 10711\n"
         "    Adres: Markt 5 Bus: 2\n"
         "    Postcode: 9000 Land: 00150"},
        {"330 of another version",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TLeerlingStagesLijn>(b);
             l->SetVersieNummer(1);
             l->SetBegindatum(QDate(2024, 2, 5));
             l->SetEinddatum(QDate(2024, 2, 16));
             l->SetFinancierbaarheid(1);
             // Zeros are printed and not left out: the employer number shows as "0" and the
             // country as "00000". The texts that were not set come out empty, which leaves two
             // blanks after "Naam :".
             l->SetStagegeverNummer(0);
             l->SetRSZwerkgeverskengetal(0);
             l->SetNace(0);
             l->SetStagegeverHuisnummer(0);
             l->SetStagegeverLand(0);
         },
         "Stage gegevens periode 05/02/2024 - 16/02/2024\n"
         "  Stage gegevens periode 05/02/2024 - 16/02/2024\n"
         "  Financierbaarheid: 1\n"
         "  Stagegever\n"
         "    Naam :  Nummer: 0 Paritair comite:  RSZ Kengetal: 0 NACE: 0\n"
         "    Adres:  0 Bus: \n"
         "    Postcode:  Land: 00000"},
        {"340",
         [](ZendingTree& t, TZerozuBericht* b) {
             // Only the second day gets an absence code. For the first and third day the unset
             // code prints as one blank, after the blank that follows the colon.
             auto* l = t.Lijn<TAanwezigLijn>(b);
             l->SetAanwezigheid1(QLatin1Char('A'));
             l->SetAanwezigheid2(QLatin1Char('B'));
             l->SetAfwezigcode2(QLatin1Char('Z'));
             l->SetAanwezigheid3(QLatin1Char('A'));
         },
         "Aanwezigheden eerste 3 dagen\n"
         "  Eerste dag: A, code:  \n"
         "  Tweede dag: B, code: Z\n"
         "  Derde  dag: A, code:  "},
        {"350",
         [](ZendingTree& t, TZerozuBericht* b) { t.Lijn<TKleuterAanwezigheidLijn>(b)->SetAantalHalveDagen(180); },
         "Aantal halve dagen aanwezigheid: 180"},
        {"400",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TLeerlingOnderwijsAanhuisLijn>(b);
             l->SetBeginDatum(QDate(2024, 1, 8));
             l->SetEindDatum(QDate(2024, 3, 29));
             l->SetVervolg(QLatin1Char('N'));
             l->SetSoort(S("AB"));
             l->SetUren(4);
             l->SetVerblijfPlaats(1);
             l->SetStraat(S("Dorp"));
             // This address puts a blank before the slash, "3 /A", unlike that of the pupil,
             // "12/B".
             l->SetHuisNummer(3);
             l->SetBusNummer(S("A"));
             l->SetPostCode(S("9050"));
             l->SetLandCode(150);
             l->SetAfstand(12);
         },
         "Onderwijs aan huis: periode 08/01/2024 - 29/03/2024\n"
         "  Vervolg: N Soort: AB Uren: 4 verblijfplaats: 1\n"
         "  Adres: Dorp 3 /A\n"
         "  Postcode: 9050 Landcode: 00150\n"
         "  Afstand: 12"},
        {"410 in each of its forms",
         [](ZendingTree& t, TZerozuBericht* b) {
             // Three lines of this type end up as three children of one group node, instead of as
             // three nodes directly under the pupil.
             auto* l = t.Lijn<TLeerlingClausuleringLijn>(b);
             l->SetOnderwijsVorm(S("ASO"));
             l->SetAdmGroep(12);
             // The pointer moves on to a second line; the first stays in the message. Setting the
             // group gives "Adm. groep", setting the excluded group "Behalve Adm. groep", and the
             // third line, with neither, ends after the form and a blank.
             l = t.Lijn<TLeerlingClausuleringLijn>(b);
             l->SetOnderwijsVorm(S("TSO"));
             l->SetBehalveAdmGroep(34);
             t.Lijn<TLeerlingClausuleringLijn>(b)->SetOnderwijsVorm(S("BSO"));
         },
         "Clausuleringen\n"
         "  Onderwijsvorm: ASO Adm. groep: 000012\n"
         "  Onderwijsvorm: TSO Behalve Adm. groep: 000034\n"
         "  Onderwijsvorm: BSO "},
        {"230 from version 4",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TOorzakenExternenLijn>(b);
             l->SetAfwezigCode(QLatin1Char('B'));
             l->SetAantalCodes(10);
             l->SetDatumEersteCode(QDate(2024, 1, 8));
             l->SetDatumTweedeCode(QDate(2024, 1, 9));
             l->SetDatumDerdeCode(QDate(2024, 1, 10));
             l->SetZorgwekkend(ebTrue);
             // The odd causes are true. Because a row holds five, the pattern flips with each row:
             // 1 to 5 give J N J N J and 6 to 10 give N J N J N. A row that started one cause too
             // early or too late would show at once.
             for (int i = 1; i <= 20; ++i)
                 l->SetOorzaak(i, i % 2 == 1 ? ebTrue : ebFalse);
             // Only the last of the 25 is true, so the single J must be at the end of the last
             // row. That checks that the final row is complete.
             for (int i = 1; i <= 25; ++i)
                 l->SetBetrokkenExternen(i, i == 25 ? ebTrue : ebFalse);
             l->SetAndereOorzaken(S("pesten"));
             l->SetAndereExternen(S("CLB"));
         },
         "Melding afwezigheid\n"
         "  Afwezigcode: B, Aantal Codes: 10\n"
         "  Datum eerste code: 08/01/2024, Tweede Code: 09/01/2024 Derde code: 10/01/2024\n"
         "  Zorgwekkend : J\n"
         "  Oorzaken\n"
         "    Oorzaak 1  -  5  : J N J N J\n"
         "    Oorzaak 6  - 10 : N J N J N\n"
         "    Oorzaak 11 - 15  : J N J N J\n"
         "    Oorzaak 16 - 20 : N J N J N\n"
         "    Andere : pesten\n"
         "  Betrokken externen\n"
         "    Betrokken externen 1  -  5  : N N N N N\n"
         "    Betrokken externen 6  - 10 : N N N N N\n"
         "    Betrokken externen 11 - 15  : N N N N N\n"
         "    Betrokken externen 16 - 20 : N N N N N\n"
         "    Betrokken externen 21 - 25  : N N N N J\n"
         "    Andere : CLB"},
        {"230 up to version 3",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TOudeOorzakenExternenLijn>(b);
             l->SetMelding(1);
             l->SetAantalBCode(12);
             // In the older layout causes and parties are numbers and not flags, so they print as
             // digits, one node each instead of five in a row.
             const int oorzaken[] = {1, 0, 2, 0, 3};
             const int betrokken[] = {1, 1, 0, 0, 2};
             for (int i = 1; i <= 5; ++i) {
                 // The setters count from 1 and the arrays from 0, hence the shift by one.
                 l->SetOorzaak(i, oorzaken[i - 1]);
                 l->SetBetrokkenExternen(i, betrokken[i - 1]);
             }
             l->SetandereOorzaken(S("ziekte"));
             l->SetAndereExternen(1, S("CLB"));
             // Slot 2 is skipped on purpose of the text: it still gets a node, with nothing after
             // the colon. The groups after the causes are not children of the notification node
             // but stand beside it, directly under the pupil.
             l->SetAndereExternen(3, S("Politie"));
             l->SetToekomstPerspectieven1(QLatin1Char('J'));
             l->SetToekomstPerspectieven2(S("werk"));
             l->SetToekomstPerspectieven3(QLatin1Char('N'));
         },
         "Melding afwezigheid\n"
         "  Melding: 1, Aantal B-Codes: 12\n"
         "  Oorzaken\n"
         "    Oorzaak 1: 1\n"
         "    Oorzaak 2: 0\n"
         "    Oorzaak 3: 2\n"
         "    Oorzaak 4: 0\n"
         "    Oorzaak 5: 3\n"
         "    Andere : ziekte\n"
         "Betrokken externen\n"
         "  Betrokken Externe 1: 1\n"
         "  Betrokken Externe 2: 1\n"
         "  Betrokken Externe 3: 0\n"
         "  Betrokken Externe 4: 0\n"
         "  Betrokken Externe 5: 2\n"
         "Andere externen\n"
         "  Andere externe 1: CLB\n"
         "  Andere externe 2: \n"
         "  Andere externe 3: Politie\n"
         "Toekomstperspectieven\n"
         "  Toekomstperspectieven 1: J\n"
         "  Toekomstperspectieven 2: werk\n"
         "  Toekomstperspectieven 3: N\n"
         "  Toekomstperspectieven 4:  "},
        {"231",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TIdBegeleiders>(b);
             l->SetNaamVerantwSchool(S("An Smets"));
             l->SetTelefoonVerantwSchool(S("09 230 22 22"));
             l->SetNaamVerantwCLB(S("Piet Claes"));
             l->SetTelefoonVerantwCLB(S("09 333 44 55"));
             l->SetDatumOverleg(QDate(2024, 1, 12));
         },
         "Identificatie begeleiders\n"
         "  School verantwoordelijke : An Smets, Telefoon: 09 230 22 22\n"
         "  CLB verantwoordelijke : Piet Claes, Telefoon: 09 333 44 55\n"
         "  Datum overleg: 12/01/2024"},
        {"232 and 233",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TIdLeerplichtVerantwoordelijke>(b);
             l->SetNaam(S("Peeters"));
             l->SetVoornaam(S("Marc"));
             l->SetGeslacht(QLatin1Char('M'));
             l->SetStraat(S("Kerkstraat"));
             l->SetStraatNr(12);
             l->SetPostcode(S("9000"));
             // The country prints as plain "150" in these two record types, without the leading
             // zeros of the other address texts.
             l->SetLand(150);
             // A second responsible person is a record type of its own, so the two lines give two
             // separate nodes under the pupil, in the order of the lines.
             auto* tweede = t.Lijn<TIdTweedeLeerplichtVerantwoordelijke>(b);
             tweede->SetNaam(S("Janssens"));
             tweede->SetVoornaam(S("Els"));
             tweede->SetGeslacht(QLatin1Char('V'));
             tweede->SetStraat(S("Dorp"));
             tweede->SetStraatNr(3);
             tweede->SetBusNummer(S("A"));
             tweede->SetPostcode(S("9050"));
             tweede->SetLand(150);
         },
         "Identificatie leerplichtverantwoordelijke\n"
         "  Naam: Peeters, Voornaam: Marc, Geslacht: M\n"
         "  Straat: Kerkstraat, Nr: 12, Bus: \n"
         "  Postcode: 9000, Land: 150\n"
         "Identificatie tweede leerplichtverantwoordelijke\n"
         "  Naam: Janssens, Voornaam: Els, Geslacht: V\n"
         "  Straat: Dorp, Nr: 3, Bus: A\n"
         "  Postcode: 9050, Land: 150"},
        {"500",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TVoltijdsEngagementLijn>(b);
             l->SetKCodes(3);
             l->SetMCodes(1);
         },
         "Voltijds engagement: 3 K-codes, 1 M-Codes"},
        {"131 with subjects in slots 1 and 3",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TDKOInschrijvingsLijn>(b);
             l->SetAdmGroep(1234);
             l->SetFinancierbaarheid(1);
             l->SetGeverifieerd(0);
             l->SetRedenwijziging(3);
             l->SetEersteOptie(ebTrue);
             l->SetInschrijvingsGeld(76);
             l->SetRedenVerminderdTarief(QLatin1Char('B'));
             // The first argument is the slot. Slot 2 is never filled and gets no node, while the
             // third keeps its number: "Vak 1" is followed by "Vak 3". Code 512 prints as "0512",
             // 77 as "0077" and location 1 as "001".
             l->SetVak(1, 512);
             l->SetVrijstelling(1, 0);
             l->SetVestiging(1, 1);
             l->SetVak(3, 77);
             l->SetVrijstelling(3, 1);
             l->SetVestiging(3, 2);
         },
         "Adm. groep: 001234 (Fin.: 1, Verif: 0, reden wijziging: 03)\n"
         "  Eerste optie: J, Inschrijvingsgeld: 76, reden vermindering: B\n"
         "  Vak 1: Vakcode: 0512 Vrijstelling: 0 Vestiging: 001\n"
         "  Vak 3: Vakcode: 0077 Vrijstelling: 1 Vestiging: 002"},
        {"142 and 143",
         [](ZendingTree& t, TZerozuBericht* b) {
             auto* l = t.Lijn<TOSPInschrijvingsLijn>(b);
             l->SetInschrijvingsdatum(QDate(2023, 9, 4));
             // The amount prints with a decimal comma and two decimals, "123,50". A half is exact
             // in binary, so rounding of the float plays no part.
             l->SetInschrijvingsbedrag(123.5f);
             l->SetFinancierbaarheid(1);
             l->SetVrijstellingInschrGeld(0);
             l->SetSocEcStatuut(2);
             l->SetOpleidingsNiveau(3);
             l->SetKredieturen(QLatin1Char('N'));
             l->SetUrenVrijstelling(0);
             l->SetEersteLesAanwezig(1);
             l->SetWervingskanaal(4);
             l->SetGeboorteland(150);
             l->SetDiplomaland(150);
             // The certificate is not nested under the enrolment: it gets its own node beside it,
             // which is why the last expected line has no indent.
             auto* s = t.Lijn<TOSPStudiebewijsLijn>(b);
             s->SetEvaluatieResultaat(1);
             s->SetStudiebewijs(2);
         },
         "Inschrijving op: 04/09/2023 Bedrag 123,50 \n"
         "  Financierbaarheid: 01, Vrijstelling inschrijfgeld: 0\n"
         "  Soc. ec. statuut: 2, Opleidingsniveau: 3\n"
         "  Kredieturen: N, Uren vrijstelling: 0\n"
         "  Eerste les aanwezig: 1, Wervingskanaal: 4\n"
         "  Geboorteland: 00150, Diplomaland: 00150\n"
         "Evaluatieresultaat: 1, Studiebewijs: 2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zending.Clear();
        // The order is fixed: header, pupil, details, closing line. Details created before the
        // pupil would stop the build, as the case "details before any pupil" shows.
        TZerozuBericht* bericht = Bericht();
        Leerling(bericht);
        c.detail(*this, bericht);
        Einde(bericht);
        Mediator.ShowZending();
        // The pupil is looked up again in each round, because ShowZending replaces the nodes and
        // pointers from the previous round must not be used.
        EXPECT_EQ(Details(LeerlingNode(0)).toStdString(), std::string(c.expected));
        // Every node under the pupil holds its line, except the groups.
        const QTreeWidgetItem* first = LeerlingNode(0)->child(2);
        const bool group = first->text(0) == S("Clausuleringen");
        // Compares two truth values, so it fails both when a group node holds a line and when an
        // ordinary first detail node holds none. The case of type 410 is the one in which a group
        // comes first.
        EXPECT_EQ(TZendingTreeMediator::NodeLine(first) == nullptr, group);
    }
}

TEST_F(ZendingTree, CoursesListTheirParticipants)
{
    TZerozuBericht* bericht = Bericht(10031);
    // The lambda returns the course line so that a remark can be added in the same statement, as
    // for the second course. The code and the unit number vary; the other fields are equal, and
    // thus so are the expected texts.
    const auto cursus = [&](const char* code, int eenheid) {
        auto* l = Lijn<TIngEenheidLijn>(bericht);
        l->SetCursusCode(S(code));
        l->SetAdmGroep(2345);
        l->SetEenheid(eenheid);
        l->SetLineairModulair(1);
        l->SetBegindatum(QDate(2023, 9, 4));
        l->SetEinddatum(QDate(2024, 6, 30));
        l->SetRegistratiemoment(QDate(2023, 9, 4));
        l->SetAantalLestijden(120);
        l->SetLesplaats(12);
        l->SetIndicatieLesmoment(2);
        l->SetOrganisatieVorm(1);
        l->SetAantalContactUren(100);
        l->SetFinancieringsbron(1);
        l->SetNormaalContract(1);
        l->SetSamenwerkingsverband(0);
        for (int i = 1; i <= 5; ++i) {
            // Partner 1 gets a number and the other four are zero. Unlike empty subject slots,
            // empty partners are still listed, as "Partner 2: 0 Soort: 0".
            l->SetPartner(i, i == 1 ? 11 : 0);
            l->SetSoortPartner(i, i == 1 ? 1 : 0);
        }
        l->SetAantalNietVermeldePartners(0);
        return l;
    };
    cursus("NT2", 67);
    // Participants belong to the course line before them, so these two fall under the first course
    // and the one created after the second course falls under that.
    Leerling(bericht, "Jan");
    Leerling(bericht, "Piet", 101400124);
    cursus("WIS", 68)->AddtoErrors(S("Eenheid onbekend"));
    Leerling(bericht, "Els", 101400125);
    Einde(bericht);
    // Catching the error here turns a refused build into a readable failure, instead of an
    // exception that ends the test without its text in the comparison.
    EXPECT_EQ(ErrorOf([this] { Mediator.ShowZending(); }), S("<geen fout>"));
    ASSERT_EQ(Tree.topLevelItemCount(), 1);
    // The destination and the group of courses. On failure the dump of the tree is added to the
    // message, and being an ASSERT it stops before child(1) is used as a null pointer.
    ASSERT_EQ(BerichtNode()->childCount(), 2) << Dump(ZendingNode()).toStdString();
    QTreeWidgetItem* cursussen = BerichtNode()->child(1);
    EXPECT_EQ(cursussen->text(0), S("Cursussen"));
    // This group holds no line, whereas "Leerlingen" in a pupil message holds the header line.
    EXPECT_EQ(TZendingTreeMediator::NodeLine(cursussen), nullptr);
    ASSERT_EQ(cursussen->childCount(), 2);
    EXPECT_EQ(Dump(cursussen->child(0)).toStdString(), std::string("Cursus NT2: Adm. Groep 002345, Eenheid: 000067 Lineair/modulair: 1\n"
                "  Periode: 04/09/2023 - 30/06/2024, Registratiemoment: 04/09/2023\n"
                "  Aantal lestijden: 120 Lesplaats: 000012, Indicatie Lesmoment: 2\n"
                "  Organisatievorm: 1 Aantal contacturen: 100\n"
                "  Financieringsbron: 1, Normaal contract: 1 Samenwerkingsverband: 0\n"
                "  Partners\n"
                "    Partner 1: 11 Soort: 1\n"
                "    Partner 2: 0 Soort: 0\n"
                "    Partner 3: 0 Soort: 0\n"
                "    Partner 4: 0 Soort: 0\n"
                "    Partner 5: 0 Soort: 0\n"
                "    Aantal niet vermelde partners: 0\n"
                "  Cursisten\n"
                "    Jan Peeters (M, Stamboek : 101400123, Rijksregister/Bis: 14031500187)\n"
                "      Geboortedatum: 15/03/2014 Nationaliteit: 00150 \n"
                "      Adres: Kerkstraat 12/B Postcode: 9000 land:    150\n"
                "    Piet Peeters (M, Stamboek : 101400124, Rijksregister/Bis: 14031500187)\n"
                "      Geboortedatum: 15/03/2014 Nationaliteit: 00150 \n"
                "      Adres: Kerkstraat 12/B Postcode: 9000 land:    150"));
    QTreeWidgetItem* wis = cursussen->child(1);
    // The count of errors is appended to the text of the node, and the index becomes that of
    // errors.
    EXPECT_EQ(wis->text(0), S("Cursus WIS: Adm. Groep 002345, Eenheid: 000068 Lineair/modulair: 1 (1 fouten)"));
    EXPECT_EQ(TZendingTreeMediator::NodeStateIndex(wis), 2);
    // A node with errors is opened with all it holds, and its ancestors.
    EXPECT_TRUE(wis->isExpanded());
    // Child 4 is the group of partners, after the four nodes with period, lesson hours,
    // organisation and financing. It has no error of its own and is open because the course above
    // it has one; the same group of the first course stays closed.
    EXPECT_TRUE(wis->child(4)->isExpanded());
    EXPECT_FALSE(cursussen->child(0)->child(4)->isExpanded());
    // Four nodes of fields, the partners and the participants. It has to be an ASSERT, since the
    // next two checks follow child(5).
    ASSERT_EQ(wis->childCount(), 6);
    EXPECT_EQ(wis->child(5)->text(0), S("Cursisten"));
    // The first 11 characters are first name, blank and family name, which leaves out the numbers
    // already checked above.
    EXPECT_EQ(wis->child(5)->child(0)->text(0).left(11), S("Els Peeters"));
}

TEST_F(ZendingTree, ResourcesAndTransfersAreExpandedWhole)
{
    struct TCase
    {
        int code;
        const char* group;
    };
    // Two event codes share one layout and differ only in the title of the group, so the same
    // lines and the same expected children serve both.
    for (const TCase& c : {TCase{10028, "Aangewende middelen en overdrachten"},
                           TCase{10080, "Ingerichte uren praktische vakken"}}) {
        SCOPED_TRACE(c.code);
        Zending.Clear();
        TZerozuBericht* bericht = Bericht(c.code);
        auto* middel = Lijn<TMiddelenLijn>(bericht);
        middel->SetToepassing(3);
        middel->SetSoort(12);
        // A fraction prints with a decimal comma, "1,5", and the whole number 2 below as "2",
        // without decimals.
        middel->SetAantal(1.5);
        // The target year is compared with school year 2023 set below. A transfer to 2024 is one
        // to the next year and reads "Overdracht naar volgend schooljaar"; one to 2023 stays in
        // the same year and reads "Overdracht naar".
        for (int naarJaar : {2024, 2023}) {
            auto* overdracht = Lijn<TOverdrachtlijn>(bericht);
            overdracht->SetToepassing(3);
            overdracht->SetSoort(12);
            overdracht->SetAantal(2);
            overdracht->SetSchooljaar(2023);
            overdracht->SetNaarSchooljaar(naarJaar);
            overdracht->SetNaarToepassing(3);
            overdracht->SetNaarSoort(14);
            overdracht->SetNaarInstelling(23456);
        }
        Einde(bericht);
        Mediator.ShowZending();
        QTreeWidgetItem* group = BerichtNode()->child(1);
        EXPECT_EQ(Dump(group).toStdString(), std::string(c.group) + std::string("\n"
                                               "  Toepassing: 003, Code: 0012, Middelen: 1,5\n"
                                               "  Toepassing: 003, Code: 0012, Middelen: 2\n"
                                               "    Overdracht naar volgend schooljaar: Toepassing: 003, Code: "
                                               "0014, Instelling: 023456\n"
                                               "  Toepassing: 003, Code: 0012, Middelen: 2\n"
                                               "    Overdracht naar: Toepassing: 003, Code: 0014, Instelling: 023456"));
        EXPECT_TRUE(group->child(1)->isExpanded());
        // No line has a remark, so the index is the OK one. That the nodes are open here comes
        // from the kind of message and not from errors.
        EXPECT_EQ(TZendingTreeMediator::NodeStateIndex(group->child(0)), 1);
    }
}

TEST_F(ZendingTree, PupilsCarryTheRemarksOfTheirLines)
{
    TZerozuBericht* bericht = Bericht();
    // This error is on the identification line itself, the warnings that follow are on the
    // enrolment line. The pupil node has to add them up: 1 error and 2 warnings.
    Leerling(bericht, "Jan")->AddtoErrors(S("Rijksregisternummer ongeldig"));
    auto* inschrijving = Lijn<TBOInschrijvingsLijn>(bericht);
    Inschrijving(inschrijving);
    inschrijving->AddtoWarnings(S("GOK gegevens ontbreken"));
    inschrijving->AddtoWarnings(S("Tweede taal onbekend"));
    Leerling(bericht, "Piet", 101400124);
    auto* tweede = Lijn<TBOInschrijvingsLijn>(bericht);
    Inschrijving(tweede);
    tweede->AddtoWarnings(S("GOK gegevens ontbreken"));
    tweede->AddtoWarnings(S("Tweede taal onbekend"));
    // The pupil's third warning comes from another line than the first two, so a count of 3 proves
    // that all lines up to the next pupil are added.
    auto* studiebewijs = Lijn<TStudiebewijzenLijn>(bericht);
    studiebewijs->AddtoWarnings(S("Studiebewijs ontbreekt"));
    Einde(bericht);
    Mediator.ShowZending();

    QTreeWidgetItem* jan = LeerlingNode(0);
    EXPECT_EQ(jan->text(0),
              S("Jan Peeters (M, Stamboek : 101400123, Rijksregister/Bis: 14031500187) (1 fouten, 2 waarschuwingen)"));
    // An error outweighs warnings: with both present the node gets index 2, not 3.
    EXPECT_EQ(TZendingTreeMediator::NodeStateIndex(jan), 2);
    EXPECT_TRUE(jan->isExpanded());
    EXPECT_TRUE(Leerlingen()->isExpanded());
    // The enrolment's own node shows its own warnings.
    EXPECT_TRUE(jan->child(2)->text(0).endsWith(S(" (2 waarschuwingen)")));
    EXPECT_EQ(TZendingTreeMediator::NodeStateIndex(jan->child(2)), 3);

    QTreeWidgetItem* piet = LeerlingNode(1);
    EXPECT_EQ(piet->text(0),
              S("Piet Peeters (M, Stamboek : 101400124, Rijksregister/Bis: 14031500187) (3 waarschuwingen)"));
    EXPECT_EQ(TZendingTreeMediator::NodeStateIndex(piet), 3);
    // Warnings alone mark a pupil but do not open it; the first pupil is open because of its
    // error.
    EXPECT_FALSE(piet->isExpanded());

    // The remarks of a pupil are those of its lines; the 260 line's
    // warnings among them.
    QStringList remarks;
    Mediator.SetCurrentNode(piet);
    // The return value counts errors only. It is 0 here although the list gets two entries, so
    // callers cannot use it to decide whether there is something to show.
    EXPECT_EQ(Mediator.GetCurrentErrors(remarks), 0);
    // There is one entry per line and kind of remark. The two warnings of the 250 line share an
    // entry, separated by a carriage return and line feed.
    EXPECT_EQ(remarks, QStringList({S("Waarschuwing(en) in record 0250: GOK gegevens ontbreken\r\nTweede taal onbekend"),
                                    S("Waarschuwing(en) in record 0260: Studiebewijs ontbreekt")}));
    Mediator.SetCurrentNode(jan);
    // The list is passed in again without clearing it. The expectation of exactly two entries
    // shows that each call replaces what was in it.
    EXPECT_EQ(Mediator.GetCurrentErrors(remarks), 1);
    // The line of the pupil is named as the identification record and the other lines by their
    // record number in four digits.
    EXPECT_EQ(remarks, QStringList({S("Fout(en) in identificatierecord: Rijksregisternummer ongeldig"),
                                    S("Waarschuwing(en) in record 0250: GOK gegevens ontbreken\r\nTweede taal onbekend")}));
    // A detail node shows its own line only.
    Mediator.SetCurrentNode(piet->child(3));
    // The current node is child 3, the 260 line: after birth date, address and the 250 line. Its
    // two sibling warnings do not appear.
    EXPECT_EQ(Mediator.GetCurrentErrors(remarks), 0);
    EXPECT_EQ(remarks, QStringList({S("Waarschuwing(en) in record 0260: Studiebewijs ontbreekt")}));
    Mediator.SetCurrentNode(nullptr);
    // Without a current node the result is 0 and the list is emptied, so no remarks of the former
    // node remain on display.
    EXPECT_EQ(Mediator.GetCurrentErrors(remarks), 0);
    EXPECT_TRUE(remarks.isEmpty());
}

TEST_F(ZendingTree, EachPupilGetsItsOwnClauses)
{
    TZerozuBericht* bericht = Bericht();
    Leerling(bericht, "Jan");
    Lijn<TLeerlingClausuleringLijn>(bericht)->SetOnderwijsVorm(S("ASO"));
    Lijn<TLeerlingClausuleringLijn>(bericht)->SetOnderwijsVorm(S("TSO"));
    Leerling(bericht, "Piet", 101400124);
    // This clause must start a new group. If the group of the first pupil were kept when the next
    // pupil begins, this form would appear there as a third child.
    Lijn<TLeerlingClausuleringLijn>(bericht)->SetOnderwijsVorm(S("KSO"));
    Einde(bericht);
    Mediator.ShowZending();
    EXPECT_EQ(Details(LeerlingNode(0)), S("Clausuleringen\n  Onderwijsvorm: ASO \n  Onderwijsvorm: TSO "));
    EXPECT_EQ(Details(LeerlingNode(1)), S("Clausuleringen\n  Onderwijsvorm: KSO "));
}

TEST_F(ZendingTree, PupilCountsCountEachPupilWithRemarksOnce)
{
    TZerozuBericht* bericht = Bericht();
    // Remarks before the first pupil belong to no pupil.
    bericht->GetLine(0)->AddtoErrors(S("Contactpersoon ontbreekt"));
    Leerling(bericht, "Jan");
    Inschrijving(Lijn<TBOInschrijvingsLijn>(bericht));
    Leerling(bericht, "Piet", 101400124);
    auto* inschrijving = Lijn<TBOInschrijvingsLijn>(bericht);
    Inschrijving(inschrijving);
    inschrijving->AddtoWarnings(S("GOK gegevens ontbreken"));
    // This pupil has an error on its own line and another on its enrolment, yet may add only one
    // to the count of pupils with remarks.
    Leerling(bericht, "Els", 101400125)->AddtoErrors(S("Rijksregisternummer ongeldig"));
    auto* tweede = Lijn<TBOInschrijvingsLijn>(bericht);
    Inschrijving(tweede);
    tweede->AddtoErrors(S("Administratieve groep onbekend"));
    Einde(bericht);
    // Neither starting value is a possible count, so the checks fail if the function leaves one of
    // the two untouched.
    int count = -1;
    int withRemarks = -1;
    // Works on the shipment alone: no tree is built in this test.
    TZendingTreeMediator::GetErrorStats(&Zending, count, withRemarks);
    EXPECT_EQ(count, 3);
    // One pupil with just warnings and one with errors; the first pupil has no remarks, and the
    // error on the header is not counted.
    EXPECT_EQ(withRemarks, 2);

    // A line whose type is no number is no pupil: its remarks go to the
    // pupil before it.
    bericht = Bericht();
    // The same kind of line makes ShowZending stop with an error, but counting goes on. The totals
    // stay 3 and 2: the line adds no pupil, and the last pupil before it already had remarks.
    Lijn<TVreemdeLijn>(bericht)->AddtoErrors(S("Onbekende lijn"));
    Einde(bericht);
    TZendingTreeMediator::GetErrorStats(&Zending, count, withRemarks);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(withRemarks, 2);
}

TEST_F(ZendingTree, AllRemarksAreListedInBlocksPerPupil)
{
    TZerozuBericht* bericht = Bericht();
    bericht->GetLine(0)->AddtoErrors(S("Contactpersoon ontbreekt"));
    bericht->GetLine(0)->AddtoWarnings(S("Telefoon ontbreekt"));
    Leerling(bericht, "Jan")->AddtoErrors(S("Rijksregisternummer ongeldig"));
    auto* inschrijving = Lijn<TBOInschrijvingsLijn>(bericht);
    Inschrijving(inschrijving);
    inschrijving->AddtoErrors(S("Administratieve groep onbekend"));
    inschrijving->AddtoErrors(S("Vestigingsplaats onbekend"));
    inschrijving->AddtoWarnings(S("GOK gegevens ontbreken"));
    Leerling(bericht, "Piet", 101400124)->AddtoWarnings(S("Geboortedatum ongewoon"));
    Einde(bericht);

    QStringList all;
    // The result counts errors, not entries: 1 on the header, 1 on the first pupil and 2 on its
    // enrolment make 4. The three warnings are listed but not counted.
    EXPECT_EQ(Mediator.GetAllErrors(all, true), 4);
    // An entry starts with a header when the pupil changes, with only the kind when errors turn
    // into warnings, and with neither when both stay the same. The two errors of the enrolment are
    // thus one entry of bare text.
    EXPECT_EQ(all, QStringList({S("\r\n--- Bericht informatie ---\r\n- Fouten -\r\nContactpersoon ontbreekt"),
                                S("- Waarschuwingen -\r\nTelefoon ontbreekt"),
                                S("\r\n--- Jan Peeters (101400123) ---\r\n- Fouten -\r\nRijksregisternummer ongeldig"),
                                S("Administratieve groep onbekend\r\nVestigingsplaats onbekend"),
                                S("- Waarschuwingen -\r\nGOK gegevens ontbreken"),
                                S("\r\n--- Piet Peeters (101400124) ---\r\n- Waarschuwingen -\r\nGeboortedatum ongewoon")}));
    // A block of the same header and another kind names only the kind.
    QStringList blocks;
    // The arguments after the list are header, remark and kind. The first call writes header and
    // kind, the second the remark alone, the third only the new kind.
    Mediator.AddError(blocks, S("Kop"), S("a"), S("Fouten"));
    Mediator.AddError(blocks, S("Kop"), S("b"), S("Fouten"));
    Mediator.AddError(blocks, S("Kop"), S("c"), S("Waarschuwingen"));
    // This also prepares the next check: the last block written now has the header and kind with
    // which GetAllErrors begins, so a header remembered from this list would go missing there.
    Mediator.AddError(blocks, S("Bericht informatie"), S("d"), S("Fouten"));
    EXPECT_EQ(blocks, QStringList({S("\r\n--- Kop ---\r\n- Fouten -\r\na"), S("b"), S("- Waarschuwingen -\r\nc"),
                                   S("\r\n--- Bericht informatie ---\r\n- Fouten -\r\nd")}));

    // A new list starts with its header, also when the last block written
    // had the same one; without warnings only error blocks.
    QStringList errors;
    // Leaving out the warnings does not change the count of 4. The second pupil has only a warning
    // and so gets no block at all.
    EXPECT_EQ(Mediator.GetAllErrors(errors, false), 4);
    EXPECT_EQ(errors, QStringList({S("\r\n--- Bericht informatie ---\r\n- Fouten -\r\nContactpersoon ontbreekt"),
                                   S("\r\n--- Jan Peeters (101400123) ---\r\n- Fouten -\r\nRijksregisternummer ongeldig"),
                                   S("Administratieve groep onbekend\r\nVestigingsplaats onbekend")}));
}

TEST_F(ZendingTree, NextErrorWalksTheLinesWithErrors)
{
    TZerozuBericht* eerste = Bericht();
    eerste->GetLine(0)->AddtoErrors(S("Contactpersoon ontbreekt"));
    Leerling(eerste, "Jan");
    auto* inschrijving = Lijn<TBOInschrijvingsLijn>(eerste);
    Inschrijving(inschrijving);
    // A warning between the two errors: the search has to pass over this line to reach the next
    // message.
    inschrijving->AddtoWarnings(S("Alleen een waarschuwing"));
    Einde(eerste);
    TZerozuBericht* tweede = Bericht();
    TIdentificatieLijn* piet = Leerling(tweede, "Piet", 101400124);
    piet->AddtoErrors(S("Rijksregisternummer ongeldig"));
    Einde(tweede);
    // The tree has to exist before the search, since a line that is found is made current by
    // selecting its node.
    Mediator.ShowZending();

    // Nothing selected: the first message's own line is looked at too.
    ASSERT_EQ(Mediator.CurrentNode(), nullptr);
    EXPECT_TRUE(Mediator.ShowNextError());
    EXPECT_EQ(Mediator.CurrentLine(), eerste->GetLine(0));
    // Three nodes hold the header line: the message, its destination and the group of pupils. The
    // message node is the one that gets selected.
    EXPECT_EQ(Mediator.CurrentNode(), BerichtNode(0));
    // Warnings do not stop it; the next message is searched from its start.
    EXPECT_TRUE(Mediator.ShowNextError());
    EXPECT_EQ(Mediator.CurrentLine(), piet);
    // The second search starts after the current line and crosses into the next message, so the
    // pupil is found under message node 1.
    EXPECT_EQ(Mediator.CurrentNode(), LeerlingNode(0, 1));
    // After the last error: false, and the selection stays.
    EXPECT_FALSE(Mediator.ShowNextError());
    // The search does not wrap around to the first error and does not clear the selection.
    EXPECT_EQ(Mediator.CurrentLine(), piet);

    // A line that no node holds selects nothing.
    Mediator.SetCurrentLine(dynamic_cast<TCustomZerozuLijn*>(eerste->GetLine(eerste->GetLineCount() - 1)));
    EXPECT_EQ(Mediator.CurrentNode(), nullptr);
}

TEST_F(ZendingTree, TheMediatorLetsGoOfADestroyedTree)
{
    // Made on the heap so that it can be destroyed in the middle of the test, while the mediator
    // lives on. The tree of the fixture cannot be used for that.
    auto* tree = new QTreeWidget();
    TZendingTreeMediator mediator;
    mediator.SetTreeView(tree);
    mediator.SetZending(&Zending);
    delete tree;
    // The mediator has to notice the destruction by itself; nothing tells it here. A pointer that
    // was kept would make the next call read freed memory.
    EXPECT_EQ(mediator.TreeView(), nullptr);
    EXPECT_EQ(mediator.CurrentLine(), nullptr);
}

TEST_F(ZendingTree, UnderARootNodeOnlyItsChildrenAreReplaced)
{
    // The constructor hangs the item in the tree, which then owns it, so the test does not delete
    // it.
    auto* root = new QTreeWidgetItem(&Tree, {S("Resultaat")});
    Mediator.SetRootNode(root);
    Mediator.ShowZending();
    // The second build must replace the children made by the first. If it added to them, the dump
    // below would show the shipment twice under the root.
    Mediator.ShowZending();
    ASSERT_EQ(Tree.topLevelItemCount(), 1);
    EXPECT_EQ(Dump(root).toStdString(), std::string("Resultaat\n  Zending voor instelling 123456, referentie 20240115000012345paf"));
}
