// The staff evaluation module's one ordered registration: the 26 rows with
// their captions, kinds, top menus and paths, the whole table in order with
// stand-in classes, the rows the module holds now, one registration however
// often the module initialises, the Fendri overview never registered; and
// the rules of the screens without widgets.

#include "Evaluatieregels.h"
#include "Frapersoontestvraag.h"
#include "Regstaffreview.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include "Moduletest.h"

#include <QHash>

namespace {

// Reads the definitions back from the form manager instead of from the module's own table, so the
// tests see what registration really did.
class RegstaffreviewTest : public TModuleTest
{
protected:
    RegstaffreviewTest() : TModuleTest("RegstaffreviewTest") {}

    // "kind|class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        // A form without a menu entry leaves its last two parts empty, as in
        // "F|TFunctieDefinitieDetailsForm||". Definitions of other modules are passed over, so
        // they can't disturb the order or the count.
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("staffreview"))
                rows << S(def->Kind == TQumoFormKind::fkForm ? "F" : "M") + S("|") + def->ClassName() + S("|")
                            + def->MenuPath + S("|") + def->TopMenu;
        return rows;
    }
};

TEST_F(RegstaffreviewTest, TheWholeTableIsRegisteredInItsOrder)
{
    const QList<Regstaffreview::TRegistratie>& rows = Regstaffreview::Registraties();
    ASSERT_EQ(rows.size(), 26);
    QHash<QString, TQumoFormClass> standIns;
    for (int i = 0; i < rows.size(); ++i) {
        // The number in a row is its position counted from 1, so a row put in between means
        // renumbering those after it.
        EXPECT_EQ(rows[i].Nummer, i + 1);
        standIns.insert(S(rows[i].ClassName),
                        TQumoFormClass{S(rows[i].ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
    }
    // A class the table does not hold is never registered.
    standIns.insert(S("TOpvolgingPerPeriodeFendriForm"),
                    TQumoFormClass{S("TOpvolgingPerPeriodeFendriForm"), [](QWidget* owner) { return new TQumoForm(owner); }});
    Regstaffreview::RegisterForms(FormManager(), standIns);
    // The menu path uses the same bar as the separator, so these strings can be compared but not
    // split reliably after the class name. With this prefix the row of TPersoneelTestForm has the
    // path "Evaluatie gesubsidieerd personeel|Vragenlijsten" and the top menu "Personeel"; a row
    // that ends in a bar has a path but no top menu.
    const QString e = S("|Evaluatie gesubsidieerd personeel|");
    EXPECT_EQ(Registered(),
              (QStringList{
                  S("M|TPSEvaluatieOverzichtISForm||"),
                  S("M|TPSEvaluatieOverzichtIMForm||"),
                  S("M|TPSEvaluatieOverzichtPSIMForm||"),
                  S("M|TPSEvaluatieOverzichtPSISForm||"),
                  S("M|TBrowseTeEvaluerenPersonenForm||"),
                  S("M|TPersoneelTestForm") + e + S("Vragenlijsten|Personeel"),
                  S("M|TPersoneelTestVragenForm||"),
                  S("M|TPSEvaluatorInGroepISForm") + e + S("Instellen evaluatoren per instelling|Personeel"),
                  S("M|TPSEvaluatorInGroepIMForm") + e + S("Instellen evaluatoren per inrichtende macht|Personeel"),
                  S("M|TBrowseEvaluatorenForm") + e + S("Overzicht evaluatoren per instelling|Personeel"),
                  S("M|TTeEvaluerenPersonenForm") + e + S("Mijn te evalueren personen|Personeel"),
                  S("M|TPersoneelOpvolgingForm||"),
                  S("M|TPersoneelOpvolgingFendriForm||"),
                  S("M|TMijnEvaluatieGesprekkenForm") + e + S("Mijn evaluatiegesprekken|Personeel"),
                  S("M|TPersoneelVragenlijstForm||"),
                  S("M|TOpvolgingPerPeriodeForm") + e + S("Overzicht geplande gesprekken in inrichtende macht|Personeel"),
                  S("M|TEvaluatorOpvolgingPerPeriodeForm") + e
                      + S("Evaluator: Overzicht geplande evaluatiegesprekken|Personeel"),
                  S("F|TCompetentiesFicheForm|E&xtra|Systeemgegevens|Competenties|"),
                  S("F|TFunctieDefinitiesForm|E&xtra|Systeemgegevens|Functiedefinities|"),
                  S("F|TFunctieDefinitieDetailsForm||"),
                  S("F|TFunctieCompetentiesForm||"),
                  S("F|TPersoneelCompetentiesForm||"),
                  S("F|TDienstverbandFunctiesForm||"),
                  S("F|TPersoneelFunctiePersonalisatieForm||"),
                  S("M|TFunctieBeschrijvingEvaluatieForm||"),
                  S("M|TPersoneelFunctieInGroep") + e + S("Toewijzen functie per instelling|Personeel"),
              }));
    // A class was on offer for this name, so its absence shows that the table decides what is
    // registered, not the map.
    EXPECT_EQ(FormManager().FindFormDef(S("TOpvolgingPerPeriodeFendriForm")), nullptr);
}

TEST_F(RegstaffreviewTest, ThePluginRegistersTheScreensItHoldsOnceWithTheirCaptions)
{
    LoadModule("staffreview");
    QStringList classes;
    // Section 1 is the class name: "M|TPersoneelTestForm|..." gives "TPersoneelTestForm". It
    // stands before the path, so bars inside the path do no harm.
    for (const QString& row : Registered())
        classes << row.section(u'|', 1, 1);
    EXPECT_EQ(classes, (QStringList{S("TPSEvaluatieOverzichtISForm"), S("TPSEvaluatieOverzichtIMForm"),
                                    S("TPSEvaluatieOverzichtPSIMForm"), S("TPSEvaluatieOverzichtPSISForm"),
                                    S("TBrowseTeEvaluerenPersonenForm"), S("TPersoneelTestForm"),
                                    S("TPersoneelTestVragenForm"), S("TPSEvaluatorInGroepISForm"),
                                    S("TPSEvaluatorInGroepIMForm"), S("TBrowseEvaluatorenForm"),
                                    S("TTeEvaluerenPersonenForm"), S("TPersoneelOpvolgingForm"),
                                    S("TPersoneelOpvolgingFendriForm"),
                                    S("TMijnEvaluatieGesprekkenForm"),
                                    S("TPersoneelVragenlijstForm"), S("TOpvolgingPerPeriodeForm"),
                                    S("TEvaluatorOpvolgingPerPeriodeForm"), S("TCompetentiesFicheForm"),
                                    S("TFunctieDefinitiesForm"), S("TFunctieDefinitieDetailsForm"),
                                    S("TFunctieCompetentiesForm"), S("TPersoneelCompetentiesForm"),
                                    S("TDienstverbandFunctiesForm"),
                                    S("TPersoneelFunctiePersonalisatieForm"), S("TFunctieBeschrijvingEvaluatieForm"),
                                    S("TPersoneelFunctieInGroep")}));
    for (const Regstaffreview::TRegistratie& row : Regstaffreview::Registraties()) {
        if (!classes.contains(S(row.ClassName)))
            continue;
        // Made without an owner, so the unique_ptr deletes each form before the next one is
        // created. The caption is that of the real form, compared with the one in the table.
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S(row.ClassName)));
        ASSERT_NE(form, nullptr) << row.ClassName;
        EXPECT_EQ(form->Caption(), S(row.Caption)) << row.ClassName;
    }
    // A second load of the unit registers nothing more.
    const int count = Registered().size();
    // The second call raises the number of initialisations but leaves the list of definitions as
    // long as it was. The count is tested with a lower bound, since it need not start at zero for
    // this test.
    Regstaffreview::Initialize(FormManager());
    EXPECT_EQ(Registered().size(), count);
    EXPECT_GE(Regstaffreview::InitializationCount(), 2);
    // Pairs with the extra Initialize call made by this test.
    Regstaffreview::Finalize();
    // The Fendri overview is found by no look-up by class name.
    EXPECT_EQ(FormManager().FindFormDef(S("TOpvolgingPerPeriodeFendriForm")), nullptr);
}

TEST_F(RegstaffreviewTest, LinksToScreensNotBuiltYetAreNotOffered)
{
    LoadModule("staffreview");
    // The form has no owner and is deleted by this unique_ptr; the pointer cast from it only
    // borrows it.
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("TPSEvaluatieOverzichtPSISForm")));
    auto* lijst = dynamic_cast<TQumoDBForm*>(made.get());
    ASSERT_NE(lijst, nullptr);
    QStringList links;
    for (const TQumoFormLink& link : lijst->FormLinks())
        links << link.Name;
    // FormLinks holds all seven links, whether or not their target can be opened; OfferedFormLinks
    // below leaves just two of them.
    EXPECT_EQ(links, (QStringList{S("Opvolging"), S("Fiche"), S("Dienstverband"), S("Opdrachten"),
                                  S("Dienstonderbrekingen"), S("Competenties"), S("Personeel documenten")}));
    // The staff file is not loaded here. The follow-up and the competences
    // of a staff function are the module's own.
    EXPECT_FALSE(TQumoDBForm::IsLinkVisible(*lijst->FormLinkByName(S("Fiche"))));
    // This must be an ASSERT, because constFirst and constLast are undefined on an empty list. The
    // offered links keep the order of the full list.
    ASSERT_EQ(lijst->OfferedFormLinks().size(), 2);
    EXPECT_EQ(lijst->OfferedFormLinks().constFirst()->Name, S("Opvolging"));
    EXPECT_EQ(lijst->OfferedFormLinks().constLast()->Name, S("Competenties"));
}

// ------------------------------------------------------------------ rules

TEST(Evaluatieregels, ThePeriodsOfTheStaffLists)
{
    using namespace Evaluatieregels;
    // A school year runs from 1 September to 31 August: 10 March 2025 falls in 2024-2025, and 1
    // September 2025 already opens the next one. The three-year choice starts on the same day
    // three years earlier but ends with the current school year, not on the work date, so 10 March
    // 2025 gives 10 March 2022 to 31 August 2025.
    const struct
    {
        TFiltering Filtering;
        QDate Werkdatum;
        QDate Begin;
        QDate Eind;
    } cases[] = {
        {fOpWerkdatum, {2025, 3, 10}, {2025, 3, 10}, {2025, 3, 10}},
        {fDitSchooljaar, {2025, 3, 10}, {2024, 9, 1}, {2025, 8, 31}},
        {fVoorbije3Jaar, {2025, 3, 10}, {2022, 3, 10}, {2025, 8, 31}},
        {fDitSchooljaar, {2025, 9, 1}, {2025, 9, 1}, {2026, 8, 31}},
        {fVoorbije3Jaar, {2025, 8, 31}, {2022, 8, 31}, {2025, 8, 31}},
    };
    for (const auto& c : cases) {
        const TPeriode periode = Periode(c.Filtering, c.Werkdatum);
        EXPECT_EQ(periode.Begin, c.Begin) << int(c.Filtering) << c.Werkdatum.toString().toStdString();
        EXPECT_EQ(periode.Eind, c.Eind) << int(c.Filtering) << c.Werkdatum.toString().toStdString();
    }
    // A date in the autumn belongs to the school year that began in the same calendar year, so the
    // end lies in the next one.
    const TPeriode schooljaar = SchooljaarPeriode(QDate(2026, 12, 17));
    EXPECT_EQ(schooljaar.Begin, QDate(2026, 9, 1));
    EXPECT_EQ(schooljaar.Eind, QDate(2027, 8, 31));
    EXPECT_EQ(FilteringKeuzes(), (QStringList{S("op werkdatum"), S("dit schooljaar"), S("voorbije 3 jaar")}));
}

TEST(Evaluatieregels, FlagsLoseWhatTheirConditionDoesNotAllow)
{
    // Bit 4 survives only together with bit 2, and bit 8 only together with bit 1. So 13 (8+4+1)
    // loses the 4 and becomes 9, 14 (8+4+2) loses the 8 and becomes 6, and 12 loses both. Bit 16
    // has no condition: 20 becomes 16.
    const struct
    {
        int Flags;
        int Geldig;
    } cases[] = {
        {0, 0}, {4, 0}, {6, 6}, {8, 0}, {9, 9}, {15, 15}, {12, 0}, {13, 9}, {14, 6}, {16 + 4, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluatieregels::GeldigeFlags(c.Flags), c.Geldig) << c.Flags;
}

TEST(Evaluatieregels, TheRequiredFieldsAreCheckedInTheirOrder)
{
    const QDate dag(2026, 12, 1);
    // Each row fills in one field more than the row before, so the message must name the first
    // field still missing. The dates are tested with type 3.
    const struct
    {
        QVariant Type;
        const char* Code;
        const char* Omschrijving;
        QVariant Van;
        QVariant Tot;
        const char* Fout;
    } cases[] = {
        {QVariant(), "", "", QVariant(), QVariant(), "Type is een verplicht veld."},
        {2, "", "", QVariant(), QVariant(), "Code is een verplicht veld."},
        {2, "C", "", QVariant(), QVariant(), "Omschrijving is een verplicht veld."},
        {3, "C", "O", QVariant(), QVariant(), "Van is een verplicht veld."},
        {3, "C", "O", dag, QVariant(), "Tot is een verplicht veld"},
        {3, "C", "O", dag, dag, ""},
    };
    for (const auto& c : cases) {
        // Stays empty when nothing is thrown, which is what the last, complete row expects. An
        // exception of another type is not caught here and fails the test.
        QString fout;
        try {
            Evaluatieregels::CheckVerplicht(c.Type, S(c.Code), S(c.Omschrijving), c.Van, c.Tot);
        } catch (const EClientError& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, S(c.Fout));
    }
}

TEST(Evaluatieregels, TypesMonthsAndTheCoupledPeriod)
{
    using namespace Evaluatieregels;
    EXPECT_EQ(TypeTekst(2), S("Test"));
    EXPECT_EQ(TypeTekst(3), S("Vragenlijst"));
    // An unknown number, zero and an empty value all give the same text, so a record without a
    // type can be shown too.
    for (const QVariant& type : {QVariant(4), QVariant(0), QVariant()})
        EXPECT_EQ(TypeTekst(type), S("Foutief"));
    // A new period covers the whole month of the given date. 2028 is a leap year, so February has
    // to end on the 29th.
    const TPeriode februari = NieuwePeriode(QDate(2028, 2, 14));
    EXPECT_EQ(februari.Begin, QDate(2028, 2, 1));
    EXPECT_EQ(februari.Eind, QDate(2028, 2, 29));

    // a lies before b, and both functions take the start first and the end second. The field just
    // changed keeps its value and the other one gives way: with start b and end a, a changed start
    // moves the end to b.
    const QDate a(2026, 1, 10), b(2026, 2, 10);
    // A start after the end, or without an end, moves the end.
    EXPECT_EQ(NaVanGewijzigd(b, a).Eind, b);
    EXPECT_EQ(NaVanGewijzigd(a, QDate()).Eind, a);
    // A period already in order is left as it is.
    EXPECT_EQ(NaVanGewijzigd(a, b).Eind, b);
    // An end before the start moves the start.
    EXPECT_EQ(NaTotGewijzigd(b, a).Begin, a);
    EXPECT_EQ(NaTotGewijzigd(a, b).Begin, a);
    // Unlike an empty end, an empty start is not filled in when the other date changes.
    EXPECT_EQ(NaTotGewijzigd(QDate(), a).Begin, QDate());
}

TEST(Evaluatieregels, TheExplanationChoiceOfAQuestion)
{
    using namespace Frapersoontestvraag;
    // Two fixed choices come first, then one for each answer, so answer n stands at index n + 1.
    EXPECT_EQ(UitlegKeuzes(4), (QStringList{S("Geen enkel antwoord"), S("Alle antwoorden"), S("Antwoord - 1"),
                                            S("Antwoord - 2"), S("Antwoord - 3"), S("Antwoord - 4")}));
    // No more than ten answers get a choice of their own: 14 lines give 2 + 10 = 12 entries.
    EXPECT_EQ(UitlegKeuzes(14).size(), 12);
    EXPECT_EQ(UitlegKeuzes(14).last(), S("Antwoord - 10"));
    // Bit n - 1 belongs to answer n, so 4 is answer 3 and gives choice 4. With several bits set
    // the highest one counts: 1 | 8 gives answer 4, choice 5. A bit beyond the number of lines
    // gives choice 0, as 16 does with four lines. When all ten lowest bits are set the choice is
    // 1, also with a higher bit added, as in 2047.
    const struct
    {
        int Flags;
        int Regels;
        int Keuze;
    } keuzes[] = {
        {0, 4, 0}, {1023, 4, 1}, {4, 4, 4}, {1, 4, 2}, {1 | 8, 4, 5}, {16, 4, 0}, {2047, 12, 1}, {512, 12, 11},
    };
    for (const auto& k : keuzes)
        EXPECT_EQ(UitlegKeuze(k.Flags, k.Regels), k.Keuze) << k.Flags << " " << k.Regels;
    // The way back: choice 1 gives all ten bits, 1023, and a choice k from 2 up gives the single
    // bit k - 2, so 11 gives 512.
    const struct
    {
        int Keuze;
        int Flags;
    } flags[] = {{0, 0}, {1, 1023}, {2, 1}, {4, 4}, {11, 512}};
    // The round trip uses ten lines, because choice 11 stands for the tenth answer and would fall
    // back to 0 with fewer.
    for (const auto& f : flags) {
        EXPECT_EQ(UitlegFlags(f.Keuze), f.Flags) << f.Keuze;
        // What is stored is shown again.
        EXPECT_EQ(UitlegKeuze(UitlegFlags(f.Keuze), 10), f.Keuze) << f.Keuze;
    }
    // 1023 asks explanation with every answer, also beyond the tenth.
    for (int index : {0, 9, 10, 20})
        EXPECT_TRUE(UitlegBijAntwoord(1023, index)) << index;
    // The index of an answer counts from 0 here: 4 is bit 2, so it asks for an explanation with
    // index 2 and not with index 1.
    EXPECT_TRUE(UitlegBijAntwoord(4, 2));
    EXPECT_FALSE(UitlegBijAntwoord(4, 1));
    // 1022 lacks only the lowest bit, so it does not count as all answers, and the first answer
    // asks for no explanation.
    EXPECT_FALSE(UitlegBijAntwoord(1022, 0));
}

} // namespace
