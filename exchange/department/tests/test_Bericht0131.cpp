/*
 * Tests the arts enrolment record 0131: its fixed layout, its checks and its way through a saved
 * shipment. TDKOOpbouw builds an enrolment without errors, and most tests hand Toets a table in
 * which each case changes a few values and lists the exact messages expected, in order. The
 * shipment class matters: a TDKOZending carries the official fees and the groups with an
 * experiment, and these drive the fee checks, while under a plain TZerozuZending the fee is tested
 * only against a second option. The same fixture serves both through its constructor argument.
 */
#include "Bericht0131.h"
#include "Tellingtestdata.h"

#include "comn/Qumoutils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

// Not among the experiments, so the ordinary rule for a second option applies to it.
constexpr int GewoneGroep = 5001;
// Registered as an experiment by ZetTarieven, and so known only to a shipment that went through
// that function.
constexpr int ExperimentGroep = 5099;

// The official fees of the school year: 120 and 75 in full, 80 and 45
// reduced.
void ZetTarieven(TDKOZending& zending)
{
    zending.SetIGVolwassenen(Currency(120));
    zending.SetIGJongeren(Currency(75));
    zending.SetReducIGVolwassenen(Currency(80));
    zending.SetReducIGJongeren(Currency(45));
    // Adds the one group for which a second option may carry a fee.
    zending.Experimenten().Add(ExperimentGroep);
}

// A part-time arts count of 1 October 2020 with one enrolment: one subject,
// first option, the full adult fee.
struct TDKOOpbouw
{
    // Held by pointer because the class is chosen at run time. The message keeps the address of
    // the shipment itself, which does not change when the unique_ptr is moved.
    std::unique_ptr<TZerozuZending> Zending;
    TZerozuBericht* Bericht = nullptr;
    TDKOInschrijvingsLijn* Lijn = nullptr;

    explicit TDKOOpbouw(bool dkoZending = true)
    {
        if (dkoZending) {
            auto dko = std::make_unique<TDKOZending>();
            // The fees are set before the move, while the pointer still has the type TDKOZending
            // that ZetTarieven takes.
            ZetTarieven(*dko);
            Zending = std::move(dko);
        } else {
            Zending = std::make_unique<TZerozuZending>();
        }
        Zending->SetInstellingsNummer(Instelling);
        Bericht = new TDKOTellingBericht(Zending.get());
        // The header has to be the first line. The enrolment follows as index 1 and the closing
        // line as index 2.
        MaakHeader(Bericht, hs316, QDate(2020, 10, 1));
        Lijn = TZendingLijn::Create<TDKOInschrijvingsLijn>(Zending.get(), Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs316);
        Lijn->SetStamboekNummer(909900017);
        Lijn->SetAdmGroep(GewoneGroep);
        Lijn->SetToelatingsVoorwaarde(1);
        Lijn->SetFinancierbaarheid(1);
        // Not verified goes together with reason 0; another reason is an error until Geverifieerd
        // is 1.
        Lijn->SetGeverifieerd(0);
        Lijn->SetRedenwijziging(0);
        Lijn->SetVak(1, 1020);
        // With exemption code 1 the subject needs an establishment, which the next line supplies.
        // With code 2 it may be left out.
        Lijn->SetVrijstelling(1, 1);
        Lijn->SetVestiging(1, 1);
        Lijn->SetEersteOptie(ebTrue);
        // 120 is the full adult fee and needs no reduction reason, so a case can change the option
        // or the reason without a message about the amount.
        Lijn->SetInschrijvingsGeld(120);
        SluitAf(Bericht);
    }

    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }
};

struct TGeval
{
    const char* Naam;
    // Applied to an enrolment that is correct beforehand, so the expected messages come from this
    // change alone.
    std::function<void(TDKOInschrijvingsLijn&)> Zet;
    QStringList Fouten;
};

// Builds a new fixture for each case, applies the change and compares the whole list of messages,
// including their order. Pass false to run the case under a plain shipment.
void Toets(const TGeval& g, bool dkoZending = true)
{
    SCOPED_TRACE(g.Naam);
    TDKOOpbouw opbouw(dkoZending);
    g.Zet(*opbouw.Lijn);
    EXPECT_EQ(opbouw.Check(), g.Fouten);
}

const QString TweedeOptieFout = QStringLiteral("Inschrijvingsgeld bij tweede optie mag niet ingevuld zijn");

// Expected for an amount that counts as reduced and has no reason. In these cases that is 0 and
// 80, but not 75 or 120.
QString GeenReden(int bedrag)
{
    return QStringLiteral("Geen reden vermindering opgegeven bij verminderd inschrijvingsgeld %1").arg(bedrag);
}

// Expected for an amount outside the fees of the shipment, such as 100.
QString NietOfficieel(int bedrag)
{
    return QStringLiteral("Het inschrijvingsgeld %1 is geen officieel toegelaten bedrag").arg(bedrag);
}

} // namespace

TEST(TDKOInschrijvingsLijn, WritesAndReadsItsLayout)
{
    TDKOOpbouw opbouw;
    TDKOInschrijvingsLijn* lijn = opbouw.Lijn;
    EXPECT_EQ(lijn->VersieNummer(), 4);
    lijn->SetGeverifieerd(1);
    lijn->SetRedenwijziging(12);
    lijn->SetVak(2, 2210);
    lijn->SetVrijstelling(2, 3);
    lijn->SetVestiging(2, 2);
    // The setters with a number in their name and the indexed ones reach the same seven slots; the
    // establishment set here is read back further on as Vestigingsplaatsen(7).
    lijn->SetVak7(3999);
    lijn->SetVrijstelling7(1);
    lijn->SetVestigingsplaats7(14);
    lijn->SetInschrijvingsGeld(80);
    lijn->SetRedenVerminderdTarief(QLatin1Char('C'));
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // Type 0131, version 04, line number 000001, school 012345, structure 316 and a register
    // number of nine digits: 4 + 2 + 6 + 6 + 3 + 9 = 30.
    EXPECT_EQ(tekst.left(30), QStringLiteral("013104000001012345316909900017"));
    // Group 005001, admission 01, fundability 01, verified 1 and reason 12.
    EXPECT_EQ(tekst.mid(30, 13), QStringLiteral("0050010101112"));
    // A subject takes 8 characters: code 1020, exemption 1, establishment 001. Seven of them fill
    // indexes 43 to 98.
    EXPECT_EQ(tekst.mid(43, 8), QStringLiteral("10201001"));
    EXPECT_EQ(tekst.mid(51, 8), QStringLiteral("22103002"));
    // Subjects 3 to 6 unset: zeros.
    EXPECT_EQ(tekst.mid(59, 32), QString(32, QLatin1Char('0')));
    // Subject 7 starts at 43 + 6 * 8 = 91.
    EXPECT_EQ(tekst.mid(91, 8), QStringLiteral("39991014"));
    // First option J, the fee in five digits and the reason letter. The filler then runs from
    // index 106 to the end, 210 - 106 = 104 blanks.
    EXPECT_EQ(tekst.mid(99, 7), QStringLiteral("J00080C"));
    EXPECT_EQ(tekst.mid(106), QString(104, QLatin1Char(' ')));

    EXPECT_EQ(lijn->GetFieldCount(), 36);
    EXPECT_EQ(lijn->GetFieldNames(6), QStringLiteral("StamboekNummer"));
    EXPECT_EQ(lijn->GetFieldNames(7), QStringLiteral("Adm. Groep"));
    // Three fields per subject, so subject n starts at field 12 + 3 * (n - 1). Subject 7 therefore
    // has fields 30 to 32, and option, fee, reason and filler follow as 33 to 36.
    EXPECT_EQ(lijn->GetFieldNames(12), QStringLiteral("Vak1"));
    EXPECT_EQ(lijn->GetFieldNames(13), QStringLiteral("Vrijstelling1"));
    EXPECT_EQ(lijn->GetFieldNames(32), QStringLiteral("Vestigingsplaats7"));
    EXPECT_EQ(lijn->GetFieldNames(34), QStringLiteral("InschrijfGeld"));
    EXPECT_EQ(lijn->GetFieldNames(36), QStringLiteral("Blancos"));
    EXPECT_EQ(lijn->GetFieldValues(30), QStringLiteral("3999"));

    // Created without a message, so this pointer is the owner of the line.
    std::unique_ptr<TDKOInschrijvingsLijn> terug(
        TZendingLijn::Create<TDKOInschrijvingsLijn>(opbouw.Zending.get(), nullptr));
    terug->SetAsString(tekst);
    EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->Vakken(2), 2210);
    EXPECT_EQ(terug->Vrijstellingen(2), 3);
    EXPECT_EQ(terug->Vestigingsplaatsen(7), 14);
    // An unset subject is -1 in a new line, is written as zeros and comes back as 0. Code that
    // tests for a missing subject has to accept both.
    EXPECT_EQ(terug->Vak3(), 0);
    EXPECT_EQ(terug->EersteOptie(), ebTrue);
    EXPECT_EQ(terug->InschrijvingsGeld(), 80);
    EXPECT_EQ(terug->RedenVerminderdTarief(), QLatin1Char('C'));

    QString vuil = tekst;
    // Index 180 lies inside the filler, so the stray character is reported by the trailer test and
    // not by a field.
    vuil[180] = QLatin1Char('#');
    std::unique_ptr<TDKOInschrijvingsLijn> slecht(
        TZendingLijn::Create<TDKOInschrijvingsLijn>(opbouw.Zending.get(), nullptr));
    slecht->SetAsString(vuil);
    EXPECT_EQ(slecht->Errors(),
              QStringList{QStringLiteral("TDKOInschrijvingsLijn : Einde lijn bevat onzin: \"#\" (104 van 210)")});

    // A new line: second option, not verified, no subjects.
    std::unique_ptr<TDKOInschrijvingsLijn> nieuw(
        TZendingLijn::Create<TDKOInschrijvingsLijn>(opbouw.Zending.get(), nullptr));
    EXPECT_EQ(nieuw->EersteOptie(), ebFalse);
    EXPECT_EQ(nieuw->Geverifieerd(), 0);
    EXPECT_EQ(nieuw->GetVak(1), -1);
    EXPECT_EQ(nieuw->GetVestiging(7), -1);
    EXPECT_EQ(nieuw->GetLine().mid(99, 7), QStringLiteral("N00000 "));

    // Subjects are numbered 1 to 7. The indexes just outside that range, 0 and 8, throw instead of
    // reaching another field.
    EXPECT_THROW(lijn->GetVak(0), EQumoError);
    EXPECT_THROW(lijn->SetVestiging(8, 1), EQumoError);
}

TEST(TDKOInschrijvingsLijn, EnrolmentRules)
{
    const TGeval gevallen[] = {
        {"in orde", [](TDKOInschrijvingsLijn&) {}, {}},
        {"versie 3", [](TDKOInschrijvingsLijn& l) { l.SetVersieNummer(3); },
         {QStringLiteral("Versienummer moet 4 zijn")}},
        {"geen groep", [](TDKOInschrijvingsLijn& l) { l.SetAdmGroep(0); },
         {QStringLiteral("Administratieve groep is verplicht")}},
        {"toelating 0", [](TDKOInschrijvingsLijn& l) { l.SetToelatingsVoorwaarde(0); },
         {QStringLiteral("Toelatingsvoorwaarde moet 1, 2 of 3 zijn.")}},
        {"toelating 4", [](TDKOInschrijvingsLijn& l) { l.SetToelatingsVoorwaarde(4); },
         {QStringLiteral("Toelatingsvoorwaarde moet 1, 2 of 3 zijn.")}},
        {"toelating 3", [](TDKOInschrijvingsLijn& l) { l.SetToelatingsVoorwaarde(3); }, {}},
        {"financierbaarheid 15", [](TDKOInschrijvingsLijn& l) { l.SetFinancierbaarheid(15); }, {}},
        {"financierbaarheid 5", [](TDKOInschrijvingsLijn& l) { l.SetFinancierbaarheid(5); },
         {QStringLiteral("Financierbaarheid moet een van 1,2,3,4,8,9,15 of 99 zijn.")}},
        {"geverifieerd 2", [](TDKOInschrijvingsLijn& l) { l.SetGeverifieerd(2); },
         {QStringLiteral("Geverifieerd moet 0 of 1 zijn.")}},
        {"geverifieerd, reden 20",
         [](TDKOInschrijvingsLijn& l) {
             // Verified has to be set as well, or the message about a reason without verification
             // would come into play.
             l.SetGeverifieerd(1);
             l.SetRedenwijziging(20);
         },
         {}},
        {"geverifieerd, reden 13",
         [](TDKOInschrijvingsLijn& l) {
             l.SetGeverifieerd(1);
             // 13 falls between the allowed range 0 to 12 and the separate values 19 and 20.
             l.SetRedenwijziging(13);
         },
         {QStringLiteral("Reden wijziging moet 0-12, 19 of 20 zijn")}},
        {"niet geverifieerd, reden 3", [](TDKOInschrijvingsLijn& l) { l.SetRedenwijziging(3); },
         {QStringLiteral("Reden wijziging moet 0 zijn indien niet geverifieerd")}},
        {"optie leeg", [](TDKOInschrijvingsLijn& l) { l.SetEersteOptie(ebEmpty); },
         {QStringLiteral("Eerste optie moet ingevuld zijn")}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TDKOInschrijvingsLijn, SubjectRules)
{
    const TGeval gevallen[] = {
        {"vak 1020 twee maal",
         [](TDKOInschrijvingsLijn& l) {
             // The second subject gets its own exemption and establishment, so that the repetition
             // is the one thing wrong with it.
             l.SetVak(2, 1020);
             l.SetVrijstelling(2, 1);
             l.SetVestiging(2, 1);
         },
         {QStringLiteral("Vak 2 met code 1020 komt 2 maal voor")}},
        {"vak 1020 drie maal",
         [](TDKOInschrijvingsLijn& l) {
             // Subjects 1, 3 and 5 are equal. Each later subject is reported once per earlier
             // equal one: 3 against 1, then 5 against 1 and 5 against 3. That gives three
             // messages, each speaking of 2 times. Exemption 2 keeps the missing establishments
             // out of the result.
             for (int i : {3, 5}) {
                 l.SetVak(i, 1020);
                 l.SetVrijstelling(i, 2);
             }
         },
         {QStringLiteral("Vak 3 met code 1020 komt 2 maal voor"),
          QStringLiteral("Vak 5 met code 1020 komt 2 maal voor"),
          QStringLiteral("Vak 5 met code 1020 komt 2 maal voor")}},
        {"vak 2 leeg met vestigingsplaats 3", [](TDKOInschrijvingsLijn& l) { l.SetVestiging(2, 3); },
         {QStringLiteral("Vestigingsplaats maar geen vak bij vak 2")}},
        {"vak 4 leeg met vrijstelling", [](TDKOInschrijvingsLijn& l) { l.SetVrijstelling(4, 2); },
         {QStringLiteral("Code vrijstelling maar geen vak bij vak 4")}},
        {"geen vakken", [](TDKOInschrijvingsLijn& l) { l.SetVak(1, 0); },
         {QStringLiteral("De leerling moet minstens 1 vak hebben."),
          QStringLiteral("Vestigingsplaats maar geen vak bij vak 1"),
          QStringLiteral("Code vrijstelling maar geen vak bij vak 1")}},
        {"geen vestigingsplaats", [](TDKOInschrijvingsLijn& l) { l.SetVestiging(1, -1); },
         {QStringLiteral("Geen vestigingsplaats bij vak 1")}},
        // An exempted subject is not taught at an establishment.
        {"vrijgesteld zonder vestigingsplaats",
         [](TDKOInschrijvingsLijn& l) {
             l.SetVrijstelling(1, 2);
             l.SetVestiging(1, -1);
         },
         {}},
        {"geen code vrijstelling", [](TDKOInschrijvingsLijn& l) { l.SetVrijstelling(1, 0); },
         {QStringLiteral("Geen code vrijstelling bij vak 1")}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TDKOInschrijvingsLijn, FeeAndReductionReason)
{
    const TGeval gevallen[] = {
        {"eerste optie, 0, geen reden", [](TDKOInschrijvingsLijn& l) { l.SetInschrijvingsGeld(0); },
         {GeenReden(0)}},
        {"eerste optie, 0, blanco reden",
         [](TDKOInschrijvingsLijn& l) {
             // A reason of one blank is treated like no reason, so this case expects the same
             // message as the one before it.
             l.SetInschrijvingsGeld(0);
             l.SetRedenVerminderdTarief(QLatin1Char(' '));
         },
         {GeenReden(0)}},
        {"eerste optie, 45, reden A",
         [](TDKOInschrijvingsLijn& l) {
             l.SetInschrijvingsGeld(45);
             l.SetRedenVerminderdTarief(QLatin1Char('A'));
         },
         {}},
        {"eerste optie, 80, geen reden", [](TDKOInschrijvingsLijn& l) { l.SetInschrijvingsGeld(80); },
         {GeenReden(80)}},
        {"eerste optie, 75", [](TDKOInschrijvingsLijn& l) { l.SetInschrijvingsGeld(75); }, {}},
        {"eerste optie, 100", [](TDKOInschrijvingsLijn& l) { l.SetInschrijvingsGeld(100); }, {NietOfficieel(100)}},
        {"tweede optie, 120", [](TDKOInschrijvingsLijn& l) { l.SetEersteOptie(ebFalse); }, {TweedeOptieFout}},
        {"tweede optie, 0",
         [](TDKOInschrijvingsLijn& l) {
             // For a group without an experiment, a second option has to have fee 0, and then no
             // reduction reason is asked.
             l.SetEersteOptie(ebFalse);
             l.SetInschrijvingsGeld(0);
         },
         {}},
        // A group that runs an experiment may ask a fee for a second option.
        {"tweede optie, 120, experiment",
         [](TDKOInschrijvingsLijn& l) {
             // With an experiment the fee rules of a first option apply: 120 passes, 100 is not
             // official and 0 needs a reason.
             l.SetEersteOptie(ebFalse);
             l.SetAdmGroep(ExperimentGroep);
         },
         {}},
        {"tweede optie, 100, experiment",
         [](TDKOInschrijvingsLijn& l) {
             l.SetEersteOptie(ebFalse);
             l.SetAdmGroep(ExperimentGroep);
             l.SetInschrijvingsGeld(100);
         },
         {NietOfficieel(100)}},
        {"tweede optie, 0, experiment",
         [](TDKOInschrijvingsLijn& l) {
             l.SetEersteOptie(ebFalse);
             l.SetAdmGroep(ExperimentGroep);
             l.SetInschrijvingsGeld(0);
         },
         {GeenReden(0)}},
        {"optie leeg, 100",
         [](TDKOInschrijvingsLijn& l) {
             // An empty option is reported but is not taken for a second option: 100 is judged as
             // an amount, and there is no message that the fee should be empty.
             l.SetEersteOptie(ebEmpty);
             l.SetInschrijvingsGeld(100);
         },
         {QStringLiteral("Eerste optie moet ingevuld zijn"), NietOfficieel(100)}},
        {"reden z", [](TDKOInschrijvingsLijn& l) { l.SetRedenVerminderdTarief(QLatin1Char('z')); }, {}},
        {"reden i", [](TDKOInschrijvingsLijn& l) { l.SetRedenVerminderdTarief(QLatin1Char('i')); }, {}},
        {"reden J", [](TDKOInschrijvingsLijn& l) { l.SetRedenVerminderdTarief(QLatin1Char('J')); },
         {QStringLiteral("Ongeldige waarde voor Reden verminderd tarief: J")}},
        {"reden 1", [](TDKOInschrijvingsLijn& l) { l.SetRedenVerminderdTarief(QLatin1Char('1')); },
         {QStringLiteral("Ongeldige waarde voor Reden verminderd tarief: 1")}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TDKOInschrijvingsLijn, PlainShipmentOnlyLooksAtTheSecondOption)
{
    // Without official amounts, 100 or an unexplained 0 raises nothing. The second option and the
    // reason letter are still checked, and the experiment group gets no exception because a plain
    // shipment knows no experiments.
    const TGeval gevallen[] = {
        {"eerste optie, 0, geen reden", [](TDKOInschrijvingsLijn& l) { l.SetInschrijvingsGeld(0); }, {}},
        {"eerste optie, 100", [](TDKOInschrijvingsLijn& l) { l.SetInschrijvingsGeld(100); }, {}},
        {"tweede optie, 120", [](TDKOInschrijvingsLijn& l) { l.SetEersteOptie(ebFalse); }, {TweedeOptieFout}},
        {"tweede optie, 120, groep die elders experimenteert",
         [](TDKOInschrijvingsLijn& l) {
             l.SetEersteOptie(ebFalse);
             l.SetAdmGroep(ExperimentGroep);
         },
         {TweedeOptieFout}},
        {"reden J", [](TDKOInschrijvingsLijn& l) { l.SetRedenVerminderdTarief(QLatin1Char('J')); },
         {QStringLiteral("Ongeldige waarde voor Reden verminderd tarief: J")}},
    };
    for (const TGeval& g : gevallen)
        Toets(g, false);
}

TEST(TDKOInschrijvingsLijn, ReadFromAShipmentFile)
{
    TDKOOpbouw opbouw;
    opbouw.Zending->SetReferentieNummer(QStringLiteral("20201002000000001"));
    // Fee 0 with a reason, so that the check after loading passes only if both values survive the
    // file.
    opbouw.Lijn->SetInschrijvingsGeld(0);
    opbouw.Lijn->SetRedenVerminderdTarief(QLatin1Char('B'));
    const QByteArray bytes = Bewaar(*opbouw.Zending);

    TDKOZending gelezen;
    // The fees are set on the receiving shipment too, because the check of the loaded line looks
    // at the shipment it belongs to.
    ZetTarieven(gelezen);
    Laad(gelezen, bytes);
    ASSERT_EQ(gelezen.GetBerichtCount(), 1);
    TBericht* bericht = gelezen.GetBericht(0);
    // Header, enrolment and closing line, which makes index 1 the enrolment.
    ASSERT_EQ(bericht->GetLineCount(), 3);
    auto* lijn = dynamic_cast<TDKOInschrijvingsLijn*>(bericht->GetLine(1));
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->GetLine(), opbouw.Lijn->GetLine());
    lijn->Check();
    EXPECT_TRUE(lijn->Errors().isEmpty()) << lijn->Errors().join(QLatin1Char('|')).toStdString();
}
