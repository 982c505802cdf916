// The counts of the verification screen on small fixtures: the weighted
// absences and presences around the registration and photo moments, the
// fundability prognosis, the statistics, the lesson-moment line and the
// registration-month list.

#include "Vwoverificatie.h"

#include "Vwoloopbaan.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

using Vwoverificatie::TPrognose;

namespace {

// The registration moment, the photo moment 28 days later and the server date are handed to each
// fixture's list. The cases below place their lessons by literal dates around these three, so
// moving one of them changes which counts a lesson falls into.
const QDate cR(2026, 10, 1);
const QDate cF = cR.addDays(28); // 29/10/2026
const QDate cS(2026, 12, 1);

struct TLes
{
    int ID;
    QDate Dag;
    bool Vervalt = false;
};

// One absence row as a case writes it. It carries the lesson's day and flags itself, because the
// absence dataset has its own VWL_DATUM and VWL_FLAGS columns beside the lesson list.
struct TAfw
{
    int LesID;
    QDate Dag;
    const char* Status;
    const char* Code;
    // Goes into VWL_FLAGS. The cases use 8 for a distance lesson and 2 for a cancelled one; with
    // either of them the absence stays in the item's list but weighs nothing.
    int LesVlaggen = 0;
};

// An in-memory stand for the career list: two datasets, the lesson list and the career list that
// is given their addresses. The list is declared last, so it is destroyed first, while the objects
// it was pointed at still exist.
struct TFixture
{
    TDataSet Loopbanen;
    TDataSet Afwezigheden;
    TVWOLEsMomenten Lessen;
    TVWOLoopbanen Lijst;

    TFixture()
    {
        const struct
        {
            const char* Naam;
            TFieldType Type;
            int Size;
        } velden[] = {{"VL_ID", TFieldType::ftInteger, 0},
                      {"VL_VAN", TFieldType::ftDate, 0},
                      {"VL_TOT", TFieldType::ftDate, 0},
                      {"VL_FLAGS", TFieldType::ftInteger, 0},
                      {"VL_STOPZETTINGSDATUM", TFieldType::ftDate, 0},
                      {"VL_PLAATSINGSSTATUS", TFieldType::ftString, 20},
                      {"VL_TOELATINGSVOORWAARDE", TFieldType::ftString, 20},
                      {"VL_VRIJSTELLINGBETALING", TFieldType::ftString, 20},
                      {"VL_VRIJSTELLINGHINT", TFieldType::ftString, 80},
                      {"VL_TOELATINGSPROEFRESULTAAT", TFieldType::ftString, 20},
                      {"VL_TOELATINGSPROEFOPMERKING", TFieldType::ftString, 80},
                      {"VL_MOTIVATIEVRIJSTELLING", TFieldType::ftString, 80},
                      {"VL_VERIFICATIEBESLISSING", TFieldType::ftString, 80},
                      {"VL_VERIFICATIEMOTIVERING", TFieldType::ftString, 80},
                      {"LL_ID", TFieldType::ftInteger, 0},
                      {"LL_NAAM", TFieldType::ftString, 50},
                      {"LL_VOORNAAM", TFieldType::ftString, 50},
                      {"LL_GEBOORTEDATUM", TFieldType::ftDate, 0}};
        // The definitions must be in place before CreateDataSet, which builds the columns from
        // them. A field that a test fills by name has to be in this table.
        for (const auto& v : velden)
            Loopbanen.FieldDefs().Add(S(v.Naam), v.Type, v.Size);
        Loopbanen.CreateDataSet();
        const struct
        {
            const char* Naam;
            TFieldType Type;
            int Size;
        } afw[] = {{"VWP_ID", TFieldType::ftInteger, 0},           {"VWP_LES_FK", TFieldType::ftInteger, 0},
                   {"VAC_CODE", TFieldType::ftString, 1},          {"VAC_PARTICIPATIESTATUS", TFieldType::ftString, 20},
                   {"VWL_DATUM", TFieldType::ftDate, 0},           {"VWL_FLAGS", TFieldType::ftInteger, 0},
                   {"VL_ID", TFieldType::ftInteger, 0}};
        for (const auto& v : afw)
            Afwezigheden.FieldDefs().Add(S(v.Naam), v.Type, v.Size);
        Afwezigheden.CreateDataSet();
        // The list gets its absences, lessons and dates here, but not yet the career dataset;
        // Loopbaan attaches that with the first row.
        Lijst.SetAfwezighedenDataset(&Afwezigheden);
        Lijst.SetLesmomenten(&Lessen);
        Lijst.SetRegistratieMoment(cR);
        Lijst.SetFotoMoment(cF);
        Lijst.SetServerDatum(cS);
    }

    // Puts a lesson straight into the lesson list. The tests add lessons and absences before the
    // career, since they read the item's counts right after it is created.
    void Les(const TLes& les)
    {
        TVWOLesMoment* m = Lessen.Add();
        m->SetID(les.ID);
        m->SetLesdag(Sysutils::QDateToDateTime(les.Dag));
        m->SetVervalt(les.Vervalt);
    }

    // Writes one absence for the career vlID. Rows of several careers share this dataset, so VL_ID
    // is what ties a row to its career.
    void Afwezig(int vlID, const TAfw& a)
    {
        // Static, so the numbering runs on across fixtures and no two absences in a run share a
        // VWP_ID. No test relies on a particular value.
        static int volgnummer = 1;
        Afwezigheden.Append();
        Afwezigheden.FieldByName(S("VWP_ID"))->SetValue(volgnummer++);
        Afwezigheden.FieldByName(S("VWP_LES_FK"))->SetValue(a.LesID);
        Afwezigheden.FieldByName(S("VAC_CODE"))->SetValue(S(a.Code));
        Afwezigheden.FieldByName(S("VAC_PARTICIPATIESTATUS"))->SetValue(S(a.Status));
        Afwezigheden.FieldByName(S("VWL_DATUM"))->SetValue(a.Dag);
        Afwezigheden.FieldByName(S("VWL_FLAGS"))->SetValue(a.LesVlaggen);
        Afwezigheden.FieldByName(S("VL_ID"))->SetValue(vlID);
        Afwezigheden.Post();
    }

    // Posts one career row and lets the list make its item from it. Add takes no argument, so the
    // row just posted has to be the current one when it is called. The returned item belongs to
    // the list.
    TVWOLoopbaanItem* Loopbaan(int vlID, const QDate& van, const QDate& tot, int flags = 0,
                               const char* vrijstelling = "", const char* beslissing = "")
    {
        Loopbanen.Append();
        Loopbanen.FieldByName(S("VL_ID"))->SetValue(vlID);
        Loopbanen.FieldByName(S("VL_VAN"))->SetValue(van);
        Loopbanen.FieldByName(S("VL_TOT"))->SetValue(tot);
        Loopbanen.FieldByName(S("VL_FLAGS"))->SetValue(flags);
        Loopbanen.FieldByName(S("VL_VRIJSTELLINGBETALING"))->SetValue(S(vrijstelling));
        Loopbanen.FieldByName(S("VL_VERIFICATIEBESLISSING"))->SetValue(S(beslissing));
        // Kept different from the career's ID, for example 70 for career 7, so that a mix-up of
        // the two would show.
        Loopbanen.FieldByName(S("LL_ID"))->SetValue(vlID * 10);
        Loopbanen.FieldByName(S("LL_NAAM"))->SetValue(S("Naam %1").arg(vlID));
        Loopbanen.Post();
        // There is no field map until a dataset is attached, so SetDataset runs for the first
        // career and later calls go straight to Add.
        if (!Lijst.VWOLoopbaanFieldmap())
            Lijst.SetDataset(&Loopbanen);
        return Lijst.Add();
    }
};

// Turns the decimals of the case tables into Currency, the type of the counts, so that EXPECT_EQ
// compares values such as 9.7 and 0.3 as Currency and not as doubles.
Currency C(double v) { return Currency::FromDouble(v); }

} // namespace

// Ten lessons in September, before the registration moment, and the
// absences and lessons of each case around them.
TEST(VwoVerificatieTellingen, CountsAroundTheRegistrationAndPhotoMoments)
{
    struct TCase
    {
        const char* Naam;
        std::vector<TLes> ExtraLessen;
        std::vector<TAfw> Afw;
        QDate Van, Tot;
        // Four pairs of presences and absences: up to the registration moment, up to the photo
        // moment, between the two, and in total.
        double AanwReg, AfwReg, AanwFoto, AfwFoto, AanwTussen, AfwTussen, Aanw, Afw_;
        // Can be higher than the weighted absences: a distance lesson or a cancelled lesson gives
        // 1 here and 0 there.
        int AantalAfwezigheden; // in the item's list
    };
    // The ten standard lessons fall on 1 to 10 September, so a career that starts here has 10
    // presences before any absence is taken off.
    const QDate sep(2026, 9, 1);
    // Presences are the lessons within the career minus the weighted absences: 10 - 3 = 7, or 10 -
    // 0.3 = 9.7 for a justified one. A career from 6 September keeps five lessons, and the absence
    // of 1 September still comes off: 5 - 1 = 4. From 10 September it is 1 - 2, which becomes 0.
    // Lessons on the registration and photo days count up to those moments, 11 - 1 and 12 - 2, but
    // not in between.
    const std::vector<TCase> cases = {
        {"drie ongewettigd", {}, {{1, sep, "AFWEZIG", "O"}, {2, sep.addDays(1), "AFWEZIG", "O"}, {3, sep.addDays(2), "AFWEZIG", "O"}},
         sep, QDate(2027, 1, 31), 7, 3, 7, 3, 0, 0, 7, 3, 3},
        {"gewettigd weegt 0.3", {}, {{1, sep, "VERANTW_AFWEZIG", "G"}}, sep, QDate(2027, 1, 31), 9.7, 0.3, 9.7, 0.3, 0, 0, 9.7, 0.3, 1},
        {"aanwezig telt niet als afwezig", {}, {{1, sep, "AANWEZIG", "A"}}, sep, QDate(2027, 1, 31), 10, 0, 10, 0, 0, 0, 10, 0, 0},
        {"afstandsles toont de code maar telt niet", {}, {{1, sep, "AFWEZIG", "D", 8}}, sep, QDate(2027, 1, 31), 10, 0, 10, 0, 0, 0, 10, 0, 1},
        {"afgelaste les telt niet", {{20, QDate(2026, 10, 15), true}}, {{20, QDate(2026, 10, 15), "AFWEZIG", "O", 2}},
         sep, QDate(2027, 1, 31), 10, 0, 10, 0, 0, 0, 10, 0, 1},
        {"na de serverdatum telt niets", {{21, QDate(2026, 12, 2)}}, {{21, QDate(2026, 12, 2), "AFWEZIG", "O"}},
         sep, QDate(2027, 1, 31), 10, 0, 10, 0, 0, 0, 10, 0, 0},
        {"les op R en op F", {{22, cR}, {23, cF}}, {{22, cR, "AFWEZIG", "O"}, {23, cF, "AFWEZIG", "O"}},
         sep, QDate(2027, 1, 31), 10, 1, 10, 2, 0, 0, 10, 2, 2},
        {"les tussen R en F", {{24, QDate(2026, 10, 10)}}, {{24, QDate(2026, 10, 10), "AFWEZIG", "O"}},
         sep, QDate(2027, 1, 31), 10, 0, 10, 1, 0, 1, 10, 1, 1},
        {"afwezigheid buiten de loopbaan telt toch", {}, {{1, sep, "AFWEZIG", "O"}},
         sep.addDays(5), QDate(2027, 1, 31), 4, 1, 4, 1, 0, 0, 4, 1, 1},
        {"presence clamped at zero", {}, {{1, sep, "AFWEZIG", "O"}, {2, sep.addDays(1), "AFWEZIG", "O"}},
         sep.addDays(9), QDate(2027, 1, 31), 0, 2, 0, 2, 0, 0, 0, 2, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        // A new fixture per case, so lessons and absences of one case cannot leak into the counts
        // of the next.
        TFixture fx;
        for (int i = 0; i < 10; ++i)
            fx.Les({i + 1, sep.addDays(i)});
        for (const TLes& les : c.ExtraLessen)
            fx.Les(les);
        for (const TAfw& a : c.Afw)
            fx.Afwezig(7, a);
        // Same lesson and code as many of the cases use, but for career 8. If the rows were not
        // narrowed to career 7, its absences and list would come out one too high.
        fx.Afwezig(8, {1, sep, "AFWEZIG", "O"}); // another career's absence
        TVWOLoopbaanItem* item = fx.Loopbaan(7, c.Van, c.Tot);
        EXPECT_EQ(item->AantalAanwVoorReg, C(c.AanwReg));
        EXPECT_EQ(item->AantalAfwVoorReg, C(c.AfwReg));
        EXPECT_EQ(item->AantalAanwVoorFoto, C(c.AanwFoto));
        EXPECT_EQ(item->AantalAfwVoorFoto, C(c.AfwFoto));
        EXPECT_EQ(item->AantalAanwTussenRegEnFoto, C(c.AanwTussen));
        EXPECT_EQ(item->AantalAfwTussenRegEnFoto, C(c.AfwTussen));
        EXPECT_EQ(item->Aantalaanwezigheden, C(c.Aanw));
        EXPECT_EQ(item->AantalAfwezigheden, C(c.Afw_));
        EXPECT_EQ(item->Afwezigheden().Count(), c.AantalAfwezigheden);
        EXPECT_FALSE(fx.Afwezigheden.Filtered()); // the filter is removed again
    }
}

// Two unjustified absences leave 10 - 2 = 8 presences; the distance lesson takes nothing off. That
// is 8 out of 10, above the 0.6 at which the prognosis is fundable.
TEST(VwoVerificatieTellingen, TheFirstCaseIsFundableAndADistanceLessonKeepsItsCode)
{
    TFixture fx;
    const QDate sep(2026, 9, 1);
    for (int i = 0; i < 10; ++i)
        fx.Les({i + 1, sep.addDays(i)});
    fx.Afwezig(7, {1, sep, "AFWEZIG", "O"});
    fx.Afwezig(7, {2, sep.addDays(1), "AFWEZIG", "O"});
    fx.Afwezig(7, {3, sep.addDays(2), "AFWEZIG", "D", 8});
    TVWOLoopbaanItem* item = fx.Loopbaan(7, sep, QDate(2027, 1, 31));
    EXPECT_EQ(item->AantalAanwVoorReg, Currency(8));
    EXPECT_EQ(Vwoverificatie::Prognose(*item), TPrognose::ProgFinan);
    // Asserted first, because the next line dereferences the result. The absence is looked up by
    // lesson ID 3.
    ASSERT_NE(item->Afwezigheden().GetAfwezigheidLesmoment(3), nullptr);
    EXPECT_EQ(item->Afwezigheden().GetAfwezigheidLesmoment(3)->Code(), QLatin1Char('D'));
    EXPECT_EQ(Vwoverificatie::Aantal(item->AantalAanwVoorReg), S("8"));
    // A zero count is shown as an empty text, not as "0".
    EXPECT_EQ(Vwoverificatie::Aantal(Currency()), QString());
}

// The first pair is tried first: a share of 0.6 or more is fundable and a share below 0.4 is not,
// whatever the second pair says, so 3.9 of 10 fails despite 5 against 0. From 0.4 up to 0.6 the
// second pair decides: 1 of 2 passes, 1 of 3 fails, and an empty pair leaves Normaal. With 5.9 of
// 10 the share is 0.59, just under the limit, and 0.3 of 0.6 then passes.
TEST(VwoVerificatiePrognose, RatiosAtTheirBoundaries)
{
    const struct
    {
        double P, A, T, U;
        TPrognose Verwacht;
    } cases[] = {
        {7, 3, 0, 0, TPrognose::ProgFinan},
        {6, 4, 0, 0, TPrognose::ProgFinan},          // exactly 0.6
        {3, 7, 0, 0, TPrognose::ProgNietFinan},
        {3.9, 6.1, 5, 0, TPrognose::ProgNietFinan},
        {4, 6, 1, 1, TPrognose::ProgFinanFotom},     // 0.4 goes to the photo rule, 0.5 is fundable
        {4, 6, 1, 2, TPrognose::ProgNietFinanFotom},
        {4, 6, 0, 0, TPrognose::Normaal},
        {5.9, 4.1, 0.3, 0.3, TPrognose::ProgFinanFotom},
        {0, 0, 3, 0, TPrognose::ProgFinanZelf},      // no count before R at all
    };
    for (const auto& c : cases) {
        // The rows have no name, so their four numbers identify a failing one.
        SCOPED_TRACE(testing::Message() << c.P << "/" << c.A << " " << c.T << "/" << c.U);
        EXPECT_EQ(Vwoverificatie::Prognose(C(c.P), C(c.A), C(c.T), C(c.U)), c.Verwacht);
    }
}

// Five careers that differ in flag, exemption and decision, so that each figure in the lines can
// be traced to particular careers.
TEST(VwoVerificatieStatistieken, LinesAndLessonMomentLine)
{
    TFixture fx;
    const QDate sep(2026, 9, 1);
    fx.Les({1, sep});
    fx.Les({2, sep.addDays(7), true});
    fx.Afwezig(1, {1, sep, "AFWEZIG", "O"});
    // The status says absent but the code is blank; the lesson line further down goes by the code.
    fx.Afwezig(2, {1, sep, "AFWEZIG", " "});
    fx.Loopbaan(1, sep, QDate(2027, 1, 31), Vwoloopbaan::VlagFinancierbaar, "Deel", "Financierbaar");
    fx.Loopbaan(2, sep, QDate(2027, 1, 31), Vwoloopbaan::VlagFinancierbaar, "Volledig");
    fx.Loopbaan(3, sep, QDate(2027, 1, 31), Vwoloopbaan::VlagFinancierbaar, "");
    fx.Loopbaan(4, sep, QDate(2027, 1, 31), Vwoloopbaan::VlagFinancierbaar, "Xander");
    // Starts a day after the first lesson, so it is missing from that lesson's enrolment and
    // present in the one of 8 September.
    fx.Loopbaan(5, sep.addDays(1), QDate(2027, 1, 31), 0, "Deel", "Niet financierbaar");
    // Fills the totals that Stats returns, so it has to come after the last career is added.
    fx.Lijst.CalcStats();
    // With 40 lesson hours per participant, five careers give 5 * 40 = 200 hours and the four with
    // the fundable flag give 4 * 40 = 160.
    const QStringList regels = Vwoverificatie::Statistieken(fx.Lijst.Count(), fx.Lijst.Stats(), 40);
    ASSERT_EQ(regels.size(), 3);
    // Careers 1 and 5 have a decision and count as verified, whether it was positive or negative.
    // Fundable follows the flag, not the decision: careers 2 to 4 have the flag without a
    // decision.
    EXPECT_EQ(regels[0], S("Cursisten: 5,  geverifieerd: 2,  niet geverifieerd: 3.   -   Financierbaar : 4,  Niet financierbaar: 1."));
    EXPECT_EQ(regels[1], S("Aantal lesuren cursist: 200,  financierbare lesuren: 160"));
    // The three figures do not add up to five. "Xander" is none of the known exemptions, and
    // career 5 has "Deel" but not the fundable flag, so neither is counted here.
    EXPECT_EQ(regels[2], S("Vrijstelling betaling;  Geen: 1, Gedeeltelijk: 1, Volledig: 1 "));

    // Careers 1 to 4 contain the first lesson day; career 2's blank code is present.
    EXPECT_EQ(Vwoverificatie::LesmomentRegel(fx.Lijst, *fx.Lessen.GetLesMoment(0)),
              S("Lesmoment 01/09/2026 - ingeschreven cursisten: 4,  aanwezig: 3,  afwezig: 1"));
    // A cancelled lesson reports the enrolment alone, without presences and absences.
    EXPECT_EQ(Vwoverificatie::LesmomentRegel(fx.Lijst, *fx.Lessen.GetLesMoment(1)),
              S("Lesmoment 08/09/2026 - Lesmoment afgelast, ingeschreven cursisten: 5"));
}

TEST(VwoVerificatieLoopbanen, AddWithoutDatasetsIsRefused)
{
    TVWOLoopbanen lijst;
    try {
        lijst.Add();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Een dataset of lijst is niet opgegeven in vwoloopbaan collection."));
    }
    // The refusal comes without leaving a half-made item in the list.
    EXPECT_EQ(lijst.Count(), 0);
}

// Steps a month at a time from the first date while the step is not past the second: 15/09, 15/10
// and 15/11 fit before 10/12, and 15/12 does not. Each entry's range is the whole calendar month,
// not the part from the 15th.
TEST(VwoVerificatieMaanden, ChainedMonthSteps)
{
    const auto maanden = Vwoverificatie::Registratiemaanden(QDate(2026, 9, 15), QDate(2026, 12, 10));
    ASSERT_EQ(maanden.size(), 3);
    EXPECT_EQ(maanden[0].Tekst, S("september 2026"));
    EXPECT_EQ(maanden[2].Tekst, S("november 2026"));
    EXPECT_EQ(maanden[1].Bereik.First, QDate(2026, 10, 1));
    EXPECT_EQ(maanden[1].Bereik.Last, QDate(2026, 10, 31));

    // From 31/01 the day steps to the 28th (29th in a leap year) and stays there.
    const struct
    {
        int Jaar;
        int Dag;
    } jaren[] = {{2027, 28}, {2028, 29}};
    for (const auto& j : jaren) {
        // A to date on the 28th/29th of April holds four months; one day
        // earlier, three.
        EXPECT_EQ(Vwoverificatie::Registratiemaanden(QDate(j.Jaar, 1, 31), QDate(j.Jaar, 4, j.Dag)).size(), 4);
        EXPECT_EQ(Vwoverificatie::Registratiemaanden(QDate(j.Jaar, 1, 31), QDate(j.Jaar, 4, j.Dag - 1)).size(), 3);
        // An end date on the last day of February still includes February, because the step from
        // 31 January lands exactly on that day.
        const auto feb = Vwoverificatie::Registratiemaanden(QDate(j.Jaar, 1, 31), QDate(j.Jaar, 2, j.Dag));
        EXPECT_EQ(feb.size(), 2);
        EXPECT_EQ(feb[1].Bereik.Last, QDate(j.Jaar, 2, j.Dag));
    }
    // A start later than the end gives an empty list, not an error.
    EXPECT_TRUE(Vwoverificatie::Registratiemaanden(QDate(2026, 9, 2), QDate(2026, 9, 1)).isEmpty());
}

// The number is written in upper-case hexadecimal and padded with zeros to ten places: 1234 = 4 *
// 256 + 13 * 16 + 2, which is 4D2.
TEST(VwoVerificatieCursuscode, TenHexDigits)
{
    EXPECT_EQ(Vwoloopbaan::Cursusnummer(1234), S("00000004D2"));
}
