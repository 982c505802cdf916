// The actions on an arts-school pupil's courses: the rules of the stop, the
// class change, the option swap and the score; and the courses screen
// opened from the pupil lists on the demo school, with the stop and its
// follow-up wizard, the class change, the option swap, the score, the
// evaluation sheet and the lesson moments, against the server's jobs.

#include "Dkocursusacties.h"
#include "Dkofixture.h"
#include "Dkowisseladmgroepregels.h"
#include "artscourses/Dkowisseladmgroepjobs.h"
#include "artscourses/Dkocursusjobs.h"
#include "Dlgdkoklaswissel.h"
#include "Dlgdkouitschrijfwizard.h"
#include "Dlgselectevaluatiemodel.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Frmdkoleerlingcursussen.h"
#include "Frmdkoleerlingen.h"
#include "Frmdkowisseladmgroep.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Dkocursusacties;

namespace {

// SetUp makes this school the preferred institution and Open looks it up by IS_ID. The SQL in the
// tests writes the same ids out as literals (7702, 13, 14001, 30503), so a changed constant needs
// those statements changed with it.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;
constexpr int cWarre = 14;
// Ella's piano line of this school year in the Saturday class, and the
// Wednesday class of piano.
constexpr int cEllaPiano = 14001;
// Ella's piano line starts out in the Saturday class; the class change moves it to the Wednesday
// one, and the test of the maximum turns the two around by SQL.
constexpr int cPianoZaterdag = 30503;
constexpr int cPianoWoensdag = 30501;
constexpr int cWarreDans = 14002;

// --- the rules ----------------------------------------------------------------------------

TEST(Dkocursusacties, AStopNeedsALineRunningOnTheWorkDate)
{
    // Both ends belong to the period: the cases accept 1 September and 30 June themselves and
    // refuse 31 August and 1 July.
    const QDate van(2026, 9, 1), tot(2027, 6, 30);
    struct TGeval
    {
        // The order of the fields is the order of the values in the case table, and three booleans
        // in a row give no compile error when swapped.
        bool Lijnen, Bewerkt, Recht;
        QDate Werkdatum;
        bool Mag;
    };
    const TGeval gevallen[] = {
        {true, false, true, QDate(2026, 12, 17), true},  {true, false, true, van, true},
        {true, false, true, tot, true},                  {true, false, true, van.addDays(-1), false},
        {true, false, true, tot.addDays(1), false},      {false, false, true, QDate(2026, 12, 17), false},
        {true, true, true, QDate(2026, 12, 17), false},  {true, false, false, QDate(2026, 12, 17), false},
    };
    // EXPECT instead of ASSERT lets the remaining cases run after a failure; the date and the
    // three flags in the message tell which case it was.
    for (const TGeval& g : gevallen)
        EXPECT_EQ(StopMag(g.Lijnen, g.Bewerkt, g.Recht, van, tot, g.Werkdatum), g.Mag)
            << g.Werkdatum.toString(Qt::ISODate).toStdString() << g.Lijnen << g.Bewerkt << g.Recht;
}

TEST(Dkowisseladmgroepregels, TheChangeDateLiesInTheAutumnOfTheWorkYear)
{
    using Dkowisseladmgroepregels::WisseldatumGeldig;
    struct TGeval
    {
        QDate Datum;
        bool Oktober;
        bool Geldig;
    };
    // Without the October flag 1 September up to and including 31 December 2024 are valid. With it
    // the range opens on 2 October, so 1 October is refused, while the upper end stays: 1 January
    // 2025 fails either way. An empty date is never valid.
    const TGeval gevallen[] = {
        {QDate(2024, 8, 31), false, false}, {QDate(2024, 9, 1), false, true}, {QDate(2024, 12, 31), false, true},
        {QDate(2025, 1, 1), false, false},  {QDate(2024, 10, 1), true, false}, {QDate(2024, 10, 2), true, true},
        {QDate(2025, 1, 1), true, false},   {QDate(), false, false},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(WisseldatumGeldig(g.Datum, 2024, g.Oktober), g.Geldig)
            << g.Datum.toString(Qt::ISODate).toStdString() << " " << g.Oktober;
    EXPECT_EQ(Dkowisseladmgroepregels::StapTitel(2), S("Wissel administratieve groep stap 2 - Nieuwe groep"));
    // The age counts completed years: born on 31 December 2014, the pupil is still 12 on 1 March
    // 2027, where subtracting the years alone would give 13.
    EXPECT_EQ(Dkowisseladmgroepregels::LeerlingTekst(S("Vermeulen"), S("Ella"), QDate(2014, 12, 31), QDate(2027, 3, 1)),
              S("Vermeulen Ella (12 jaar)"));
    // The second argument comes back only for the value 2; for 1 the result is an empty string.
    EXPECT_EQ(Dkowisseladmgroepregels::Groep(2, S("Notenleer")), S("Notenleer"));
    EXPECT_EQ(Dkowisseladmgroepregels::Groep(1, S("Notenleer")), QString());
    // A line without a subject group gets no subject, one without a
    // location no class.
    EXPECT_FALSE(Dkowisseladmgroepregels::VakBewerkbaar(QVariant()));
    EXPECT_TRUE(Dkowisseladmgroepregels::VakBewerkbaar(5));
    // A class needs both arguments filled in: each is left empty once, and only the pair 5 and
    // 7702 passes.
    EXPECT_FALSE(Dkowisseladmgroepregels::KlasBewerkbaar(5, QVariant()));
    EXPECT_FALSE(Dkowisseladmgroepregels::KlasBewerkbaar(QVariant(), 7702));
    EXPECT_TRUE(Dkowisseladmgroepregels::KlasBewerkbaar(5, 7702));
    EXPECT_TRUE(Dkowisseladmgroepregels::OpnemenAlleenLezen(1));
    EXPECT_FALSE(Dkowisseladmgroepregels::OpnemenAlleenLezen(0));
    EXPECT_EQ(Dkowisseladmgroepregels::LeerkrachtFilter(3, true), S("(PS_ID = 3)"));
    // With false there is no restriction at all, hence an empty string and not a condition that
    // holds for every teacher.
    EXPECT_EQ(Dkowisseladmgroepregels::LeerkrachtFilter(3, false), QString());
}

TEST(Dkocursusacties, TheFollowUpWizardIsThatOfTheDecreeOfTheDayAfterTheStop)
{
    // The link depends on the day after the stop, not on the stop itself. A stop on 31 August 2018
    // gives 1 September and the ND wizard; one day earlier gives 31 August and the other wizard.
    // Passing the stop date to VervolgLink directly would move the boundary by a day.
    EXPECT_EQ(VervolgDatum(QDate(2018, 8, 31)), QDate(2018, 9, 1));
    EXPECT_EQ(VervolgLink(VervolgDatum(QDate(2018, 8, 31))), S("InschrijfwizardND"));
    EXPECT_EQ(VervolgDatum(QDate(2018, 8, 30)), QDate(2018, 8, 31));
    EXPECT_EQ(VervolgLink(VervolgDatum(QDate(2018, 8, 30))), S("Inschrijfwizard"));
    EXPECT_EQ(VervolgLink(QDate(2026, 12, 18)), S("InschrijfwizardND"));
}

TEST(Dkocursusacties, TheClassChangeTitleFilterAndCount)
{
    EXPECT_EQ(KlasWisselTitel(S("Peeters"), S("An"), S("Piano")),
              S("Leerling Peeters An voor vak Piano in een andere klas plaatsen"));
    // An empty second filter leaves the single condition without a dangling AND; an existing one
    // is appended as it stands, so it has to bring its own parentheses. The id -1 is written out
    // like any other.
    EXPECT_EQ(KlasWisselFilter(30503, QString()), S("(KL_ID<>30503)"));
    EXPECT_EQ(KlasWisselFilter(-1, S("(KL_ID IN (1,2))")), S("(KL_ID<>-1) AND (KL_ID IN (1,2))"));
    // The pupil counts as one more: red once the class holds its maximum.
    EXPECT_FALSE(KlasTeVol(10, 12));
    // The first argument is the number already in the class. With 11 of 12 the pupil takes the
    // last place and it still fits; with 12 of 12 it does not.
    EXPECT_FALSE(KlasTeVol(11, 12));
    EXPECT_TRUE(KlasTeVol(12, 12));
    EXPECT_TRUE(KlasTeVol(13, 12));
}

TEST(Dkocursusacties, TheSwapGoesBetweenInstrumentAndEnsembleOnly)
{
    EXPECT_TRUE(OptieWisselMag(S("INS")));
    EXPECT_TRUE(OptieWisselMag(S("SS")));
    EXPECT_FALSE(OptieWisselMag(S("PIA")));
    EXPECT_FALSE(OptieWisselMag(QString()));
    // The target is the other one of the two options, so applying the swap twice ends where it
    // started; the swap test on the screen relies on that.
    EXPECT_EQ(OptieWisselDoel(S("SS")), S("INS"));
    EXPECT_EQ(OptieWisselDoel(S("INS")), S("SS"));
    // The question counts four lines separated by CR LF, and the third ends in a space. The dialog
    // test compares the whole text, so trimming that space breaks the expectation here.
    EXPECT_EQ(EvaluatieficheVraag().split(S("\r\n")).size(), 4);
    EXPECT_TRUE(EvaluatieficheVraag().split(S("\r\n")).at(2).endsWith(QLatin1Char(' ')));
}

TEST(Dkocursusacties, TheScoreIsThePointsOverBothMaxima)
{
    struct TGeval
    {
        QVariant PuntLeraar, MaxLeraar, PuntJury, MaxJury, Score;
    };
    // Points are in hundredths and maxima in whole points; the score is a percentage in
    // hundredths. So 1500 over 20 is 75%, stored as 7500, and 2300 over 30 is 76.67%, stored as
    // 7667. Missing points count as zero while their maximum still counts, as the third case
    // shows. Points without a maximum, or maxima without any points, give no score instead of 0.
    const TGeval gevallen[] = {
        {1500, 20, QVariant(), QVariant(), 7500},  // 15 of 20
        {1500, 20, 800, 10, 7667},                 // 23 of 30, rounded
        {QVariant(), 20, 1000, 20, 2500},          // 10 of 40
        {1500, QVariant(), QVariant(), QVariant(), QVariant()},
        {QVariant(), 20, QVariant(), 10, QVariant()},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(Dkocursusjobs::BerekenScore(g.PuntLeraar, g.MaxLeraar, g.PuntJury, g.MaxJury), g.Score)
            << g.PuntLeraar.toString().toStdString() << "/" << g.MaxLeraar.toString().toStdString();
}

// --- the screen ---------------------------------------------------------------------------

class DkocursusactiesTest : public TModuleTest
{
protected:
    DkocursusactiesTest() : TModuleTest("DkocursusactiesTest") {}

    // The base class comes first, since the job registration and the fixture both use its server.
    // When the fixture fails to load, the ASSERT leaves SetUp and gtest skips the body of the
    // test, though TearDown still runs.
    void SetUp() override
    {
        TModuleTest::SetUp();
        // The jobs are registered on the test's own server, so an action triggered on the screen
        // runs the job code itself and the tests can check the tables afterwards.
        Dkocursusjobs::RegisterDkocursusJobs(FServer.Server());
        Dkowisseladmgroepjobs::RegisterDkowisseladmgroepJobs(FServer.Server());
        // Instrument and ensemble of music, with a group of each.
        ASSERT_TRUE(Dkofixture::Laad("dkocursusacties.sql", [this](const QString& sql) { Exec(sql); }));
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The forms are collected first because deleting one changes the list of open forms.
        // Deleting one may also take another with it; its QPointer is then null, and deleting null
        // does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The base class is taken down last, after the forms that were opened on top of it are
        // gone.
        TModuleTest::TearDown();
    }

    // The courses of the pupil through the link of the list of enrolled
    // pupils of the work date's school year.
    TDKOLeerlingCursussenForm* Open(int leerling, int lijn)
    {
        // Follows the user's route: the pupil list, the school in its master browser, the school
        // year, the pupil, the link. The result is null when a form does not open, so each caller
        // asserts on it before use. A failed Locate is only recorded as a failure and the form is
        // still returned.
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        // School and school year are set before the pupil is looked up, because they decide which
        // pupils the list holds.
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), leerling));
        // The cast gives null both when the link opens nothing and when it opens a form of another
        // type; the texts of the dialogs shown so far are printed to tell why.
        auto* form = dynamic_cast<TDKOLeerlingCursussenForm*>(lijst->OpenFormLink(S("Cursussen")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        // The actions work on the current row, so the wanted line is made current before the form
        // is handed over.
        if (form != nullptr)
            EXPECT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), lijn));
        return form;
    }

    // Gives the first column of the first row. No row yields an empty QVariant, which toInt()
    // turns into 0 just like a NULL, so tests that expect 0 use COUNT(*), which returns a row in
    // any case.
    QVariant Waarde(const QString& sql) const
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // Each row becomes one string with its columns joined by a bar, for example "30303|30202", so
    // whole results compare in one go. A NULL shows as an empty piece, and the order is that of
    // the query: several rows need an ORDER BY.
    QStringList Rijen(const QString& sql) const
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        QStringList rijen;
        while (q.next()) {
            QStringList velden;
            for (int i = 0; i < q.record().count(); ++i)
                velden << q.value(i).toString();
            rijen << velden.join(S("|"));
        }
        return rijen;
    }

    // Without any dialog the answer is an empty string, so a comparison with an expected message
    // fails instead of reading a last entry that is not there.
    QString Laatste() const { return FDialogs.Count() ? FDialogs.Last().Text : QString(); }
};

TEST_F(DkocursusactiesTest, TheActionsFollowTheRightsTheStateAndTheCurrentRows)
{
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    for (const char* actie : {"AStop", "AKlaswissel", "AWisselAdmgroep", "AHerbereken", "AEvaluatiefiche"})
        EXPECT_TRUE(Enabled(form, actie)) << actie;
    // Piano is no instrument-or-ensemble option.
    EXPECT_FALSE(Enabled(form, "AOptieWissel"));
    // While the line is edited nothing that moves it.
    form->CDSLoopbaan()->Edit();
    // The line is put in edit mode but not changed: the state of the dataset alone has to disable
    // these.
    for (const char* actie : {"AStop", "AKlaswissel", "AEvaluatiefiche"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    form->CDSLoopbaan()->Cancel();
    // Leaving the edit state brings the action back without a call to UpdateActies.
    EXPECT_TRUE(Enabled(form, "AStop"));
    // Outside the line's period there is no stop.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 7, 1), QTime(8, 0));
    // The work date is a global setting, not something on the form, so the test asks for the new
    // state of the actions itself.
    form->UpdateActies();
    EXPECT_FALSE(Enabled(form, "AStop"));
    // The same date that blocks the stop leaves the class change available.
    EXPECT_TRUE(Enabled(form, "AKlaswissel"));
    // A line without teacher gets no evaluation sheet.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));
    // The teacher is removed directly in the database, so the screen must be refreshed to see it;
    // the line is located again afterwards, as the refresh need not keep the current row.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_LEERKRACHT_FK = NULL WHERE DKB_ID = 14001"));
    Trigger(form, "AVernieuwen");
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cEllaPiano));
    EXPECT_FALSE(Enabled(form, "AEvaluatiefiche"));
    // A reader may stop nothing and move nothing.
    form->SetReadOnly(true);
    // The work date is back within the period here, so the date cannot be what disables the stop.
    form->UpdateActies();
    EXPECT_FALSE(Enabled(form, "AStop"));
    EXPECT_FALSE(Enabled(form, "AKlaswissel"));
}

TEST_F(DkocursusactiesTest, AClassChangeEndsTheLineAndStartsItInTheNewClass)
{
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    // Filled inside the dialog and checked after it has closed.
    QString titel;
    QStringList klassen;
    QStringList kleuren;
    // The first lambda triggers the action that opens the modal dialog, the second works in that
    // dialog while the action waits. The result tells whether the dialog appeared at all; without
    // the assertion on it the expectations inside could be skipped unnoticed.
    const bool getoond = Modaldialogs::Answer<TDKOKlasWisselForm>([form] { Trigger(form, "AKlaswissel"); },
                                                                  [&](TDKOKlasWisselForm& dialog) {
        titel = dialog.windowTitle();
        // Walking the dataset from first to last collects exactly the rows its filter lets
        // through.
        TQumoClientDataSet& lijst = *dialog.CDSKlassen();
        for (lijst.First(); !lijst.Eof(); lijst.Next())
            klassen << lijst.FieldByName(S("KL_ID"))->AsString();
        EXPECT_FALSE(dialog.BOK->isEnabled());
        dialog.SetDatum(QDate(2027, 1, 10));
        dialog.LUKlas->SetLookupID(cPianoWoensdag);
        // Nobody follows the Wednesday class yet: one of twelve.
        EXPECT_EQ(dialog.LAantal->text(), S("1"));
        EXPECT_EQ(dialog.LMaximum->text(), S("12"));
        kleuren << dialog.LAantal->styleSheet();
        // Qt ignores a click on a disabled button, so the changed lines checked below also prove
        // that the date and the class together enabled OK.
        dialog.BOK->click();
    });
    ASSERT_TRUE(getoond);
    EXPECT_EQ(titel, S("Leerling Vermeulen Ella voor vak Piano in een andere klas plaatsen"));
    // The picker's classes of piano, the line's own class left out.
    EXPECT_FALSE(klassen.contains(QString::number(cPianoZaterdag)));
    EXPECT_TRUE(klassen.contains(QString::number(cPianoWoensdag))) << klassen.join(S(",")).toStdString();
    EXPECT_EQ(kleuren, QStringList{S("color: green")});
    // Job 298 ended the line the day before and started it in the new class.
    EXPECT_EQ(Rijen(S("SELECT DKB_VAN, DKB_TOT, DKB_KLAS_FK, DKB_INGERICHTVAK_FK, DKB_LEERKRACHT_FK FROM DKOLOOPBAAN "
                      "WHERE DKB_DKOVERIFICATIE_FK = 14001 ORDER BY DKB_VAN")),
              (QStringList{S("2026-09-01|2027-01-09|30503|7701|3"), S("2027-01-10|2027-06-30|30501|7701|3")}));
    // The class list is whole again and the screen shows both lines.
    EXPECT_FALSE(form->CDSKlas()->Filtered());
    // The test does not refresh the form, so the second line is there only if the action reloaded
    // the courses.
    EXPECT_EQ(form->CDSLoopbaan()->RecordCount(), 2);
}

TEST_F(DkocursusactiesTest, TheCountIsRedOnceTheClassHoldsItsMaximumAndAFailedMoveClearsTheFilter)
{
    // Warre follows piano on Saturday; Ella's piano moves there from Wednesday.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_INGERICHTVAK_FK = 7701, DKB_KLAS_FK = 30503 WHERE DKB_ID = 14002"));
    // Both updates run before the form opens, so the screen starts from the changed classes.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 30501 WHERE DKB_ID = 14001"));
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    QStringList kleuren;
    // One pupil follows the class already, so Ella makes two. With a maximum of 2 that fits and is
    // green; with a maximum of 1 the class was full before her and the same count turns red.
    for (int maximum : {2, 1}) {
        // The maximum changes while the courses form stays open, so the dialog has to pick up the
        // new value each time it is shown.
        Exec(S("UPDATE KLAS SET KL_MAXLEERLINGEN = %1 WHERE KL_ID = 30503").arg(maximum));
        const bool getoond = Modaldialogs::Answer<TDKOKlasWisselForm>([form] { Trigger(form, "AKlaswissel"); },
                                                                      [&](TDKOKlasWisselForm& dialog) {
            dialog.SetDatum(QDate(2027, 1, 10));
            dialog.LUKlas->SetLookupID(cPianoZaterdag);
            kleuren << dialog.LAantal->text() + S(" ") + dialog.LAantal->styleSheet();
            // Rejecting leaves the line where it was, so the next round counts from the same
            // state.
            dialog.reject();
        });
        ASSERT_TRUE(getoond);
    }
    EXPECT_EQ(kleuren, (QStringList{S("2 color: green"), S("2 color: red")}));

    // A date before the line starts: the server refuses, the filter goes.
    const bool getoond = Modaldialogs::Answer<TDKOKlasWisselForm>([form] { Trigger(form, "AKlaswissel"); },
                                                                  [&](TDKOKlasWisselForm& dialog) {
        // This is the first day of the line itself: the old part would have to end on 31 August,
        // before it begins.
        dialog.SetDatum(QDate(2026, 9, 1));
        dialog.LUKlas->SetLookupID(cPianoZaterdag);
        dialog.BOK->click();
    });
    ASSERT_TRUE(getoond);
    EXPECT_TRUE(Laatste().contains(S("klaswissel"))) << Laatste().toStdString();
    // The filter must be switched off and its text emptied too, also after a refusal; otherwise
    // the class list of the form would stay narrowed to the picker's choice.
    EXPECT_FALSE(form->CDSKlas()->Filtered());
    EXPECT_TRUE(form->CDSKlas()->Filter().isEmpty());
    // Still one line: the refused move neither ended the old one nor left a new one behind.
    EXPECT_EQ(Waarde(S("SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = 14001")).toInt(), 1);
}

TEST_F(DkocursusactiesTest, AnEvaluationSheetIsKeptOrMadeAgainFromTheSubjectsOrAChosenModel)
{
    // Warre's dance line already has a sheet of the dance model (teacher 5);
    // the demo's June exam list names it, which a new sheet would not keep.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_LEERKRACHT_FK = 5 WHERE DKB_ID = 14002"));
    Exec(S("DELETE FROM DKOEXAMENLIJSTLEERLING WHERE DXL_EVALUATIEFICHE_FK = 30303"));
    auto* form = Open(cWarre, cWarreDans);
    ASSERT_NE(form, nullptr);
    // Reused before and after each attempt. The id is part of it, so a sheet deleted and made
    // again with the same model would show as a difference.
    const QString fiches = S("SELECT DEF_ID, DEF_MODEL_FK FROM DKOEVALUATIEFICHE WHERE DEF_DKOVERIFICATIE_FK = 14002");
    const QStringList voor = Rijen(fiches);
    // Fatal, since the rest compares with this sheet and later looks for the results under its id
    // 30303.
    ASSERT_EQ(voor, QStringList{S("30303|30202")});

    // "Huidige fiche behouden" changes nothing.
    FDialogs.ExpectQuestion(mrNo);
    // The answer is queued before the action runs, because the question is put and answered inside
    // Trigger. The answer mrNo keeps the sheet, mrYes below asks for a new one.
    Trigger(form, "AEvaluatiefiche");
    EXPECT_EQ(Laatste(), EvaluatieficheVraag());
    EXPECT_EQ(Rijen(fiches), voor);

    // A new one: the subject has no model, the picker offers those of the
    // work year; cancelled, no sheet is made.
    FDialogs.ExpectQuestion(mrYes);
    bool getoond = Modaldialogs::Answer<TSelectEvaluatiemodelForm>([form] { Trigger(form, "AEvaluatiefiche"); },
                                                                   [](TSelectEvaluatiemodelForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Selecteer evaluatiemodel"));
        EXPECT_EQ(dialog.CDSSelectModellen()->RecordCount(), 2);
        // No model is chosen at the start, and OK becomes available only once one is, as the next
        // round shows.
        EXPECT_FALSE(dialog.BOK->isEnabled());
        dialog.reject();
    });
    ASSERT_TRUE(getoond);
    EXPECT_EQ(Laatste(), S("Evaluatiefiche is niet toegekend omdat er geen model werd geselecteerd."));
    // The old sheet survives a cancelled picker, so nothing may be deleted before a model has been
    // chosen.
    EXPECT_EQ(Rijen(fiches), voor);

    // Chosen: job 306 replaces the sheet and its results by one of the model.
    FDialogs.ExpectQuestion(mrYes);
    getoond = Modaldialogs::Answer<TSelectEvaluatiemodelForm>([form] { Trigger(form, "AEvaluatiefiche"); },
                                                              [](TSelectEvaluatiemodelForm& dialog) {
        // Another model than the 30202 of the existing sheet, so that the replacement can be seen
        // in the row.
        dialog.LEModel->SetLookupID(30201);
        EXPECT_TRUE(dialog.BOK->isEnabled());
        dialog.BOK->click();
    });
    ASSERT_TRUE(getoond);
    const QStringList na = Rijen(S("SELECT DEF_MODEL_FK, DEF_LEERKRACHT_FK, DEF_INGERICHTVAK_FK FROM DKOEVALUATIEFICHE "
                                   "WHERE DEF_DKOVERIFICATIE_FK = 14002"));
    // A single row shows that the new sheet replaced the old one instead of joining it. The
    // teacher 5 and the subject 7702 are those of the line; the id is left out of the query
    // because the test does not fix it.
    EXPECT_EQ(na, QStringList{S("30201|5|7702")});
    EXPECT_EQ(Waarde(S("SELECT COUNT(*) FROM DKOEVALUATIERESULTAAT WHERE DER_DKOEVALUATIEFICHE_FK = 30303")).toInt(), 0);

    // With a model of its own the subject needs no picker.
    Exec(S("UPDATE INGERICHTVAK SET IV_DKOEVALUATIEMODEL_FK = 30202 WHERE IV_ID = 7702"));
    // The form is closed and opened again so that it reads the subject with its new model.
    delete form;
    form = Open(cWarre, cWarreDans);
    ASSERT_NE(form, nullptr);
    FDialogs.ExpectQuestion(mrYes);
    // Here the picker must stay away, so the expected result is false. The handler that rejects it
    // is a way out: if the picker did appear, the test would fail instead of waiting on a modal
    // dialog.
    EXPECT_FALSE(Modaldialogs::WithModal<TSelectEvaluatiemodelForm>(
        [form] { Trigger(form, "AEvaluatiefiche"); }, [](TSelectEvaluatiemodelForm& dialog) { dialog.reject(); }));
    EXPECT_EQ(Rijen(S("SELECT DEF_MODEL_FK FROM DKOEVALUATIEFICHE WHERE DEF_DKOVERIFICATIE_FK = 14002")),
              QStringList{S("30202")});
}

TEST_F(DkocursusactiesTest, TheLessonMomentsAreTakenFromTheClassAndClearedInOneGo)
{
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    Exec(S("DELETE FROM DKOLOOPBAANLESMOMENT WHERE DLL_DKOLOOPBAAN_FK = 14001"));
    // Both queries list day, start, end and room in the same order and sort alike, so the moments
    // of the class and those of the line compare as plain strings.
    const QString klas = S("SELECT DKM_DAG, DKM_VAN, DKM_TOT, DKM_LOKAAL_FK FROM DKOKLASMOMENT WHERE DKM_KLAS_FK = 30503 "
                           "ORDER BY DKM_DAG, DKM_VAN");
    const QString eigen = S("SELECT DLL_DAG, DLL_VAN, DLL_TOT, DLL_LOKAAL_FK FROM DKOLOOPBAANLESMOMENT "
                            "WHERE DLL_DKOLOOPBAAN_FK = 14001 ORDER BY DLL_DAG, DLL_VAN");
    // Only when the demo data has no moments for this class. Without any, copying would compare
    // one empty list with another and prove nothing.
    if (Rijen(klas).isEmpty())
        Exec(S("INSERT INTO DKOKLASMOMENT (DKM_ID, DKM_KLAS_FK, DKM_DAG, DKM_VAN, DKM_TOT) VALUES "
               "(32001, 30503, 6, '1899-12-30T09:00:00.000', '1899-12-30T10:00:00.000'), "
               "(32002, 30503, 3, '1899-12-30T14:00:00.000', '1899-12-30T15:00:00.000')"));
    // The dataset of the lesson moments is checked only after its tab has been made current.
    form->PCCursussen()->setCurrentWidget(form->findChild<QWidget*>(S("TSLesmomenten")));
    ASSERT_TRUE(form->CDSLoopbaanLes()->Active());
    // The two actions exclude each other here: copying is offered while the line has no moments of
    // its own, clearing while it has some. Each step below flips both the rows and the action.
    EXPECT_TRUE(Enabled(form, "AKlasToLes"));
    EXPECT_FALSE(Enabled(form, "ALesLeegmaken"));
    Trigger(form, "AKlasToLes");
    EXPECT_EQ(Rijen(eigen), Rijen(klas));
    // After the copy the inner tabs stand on the second page.
    EXPECT_EQ(form->PCLesmomenten()->currentIndex(), 1);
    EXPECT_FALSE(Enabled(form, "AKlasToLes"));
    Trigger(form, "ALesLeegmaken");
    EXPECT_TRUE(Rijen(eigen).isEmpty());
    // Whatever mode the clearing uses while it works, the dataset has to end up committing by
    // itself again.
    EXPECT_TRUE(form->CDSLoopbaanLes()->AutoCommit());
    EXPECT_TRUE(Enabled(form, "AKlasToLes"));
}

TEST_F(DkocursusactiesTest, TheScoreIsRecomputedForTheSubjectOfTheOption)
{
    // The score is emptied first, so a value left from the demo data cannot pass for a computed
    // one. The points are those of the second case of the rule: 23 of 30 gives 7667.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTLERAAR = 1500, DKB_MAXLERAAR = 20, DKB_PUNTJURY = 800, DKB_MAXJURY = 10, "
           "DKB_SCORE = NULL WHERE DKB_ID = 14001"));
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    Trigger(form, "AHerbereken");
    EXPECT_EQ(Waarde(S("SELECT DKB_SCORE FROM DKOLOOPBAAN WHERE DKB_ID = 14001")).toInt(), 7667);
    // The screen has to show the stored score without a refresh by the test.
    EXPECT_EQ(form->CDSLoopbaan()->FieldByName(S("DKB_SCORE"))->AsInteger(), 7667);
}

TEST_F(DkocursusactiesTest, TheSwapMovesTheOptionsOfTheSchoolYearToTheEquivalentGroup)
{
    // Ella plays in the ensemble this year and did so in 2024 too.
    Exec(S("UPDATE DKOVERIFICATIE SET DKV_ADMGROEP_FK = 32082 WHERE DKV_ID = 14001"));
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_CARRIERE, IU_FLAGS) VALUES (32091, 13, 7702, '2024-09-01', '2025-06-30', 6, 0)"));
    // An option in the same group but under the earlier stay. A swap that went by pupil or by
    // group alone would move this one as well.
    Exec(S("INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FLAGS) VALUES (32091, 32091, 32082, 0)"));
    const QString groepen = S("SELECT DKV_ID, DKV_ADMGROEP_FK FROM DKOVERIFICATIE WHERE DKV_ID IN (14001, 32091) ORDER BY DKV_ID");

    // Without an organised equivalent nothing moves.
    Exec(S("DELETE FROM INGADMGROEP WHERE IAG_ID = 32081"));
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSVerificatie()->Locate(S("DKV_ID"), 14001));
    // The starting point is the ensemble, one of the two options for which the swap is allowed at
    // all.
    EXPECT_EQ(form->CDSVerificatie()->FieldByName(S("AG_OPTIE"))->AsString(), S("SS"));
    Trigger(form, "AOptieWissel");
    EXPECT_EQ(Laatste(), S("Er bestaat geen equivalent in de andere optie"));
    // The message alone is not enough: both options must still be in their old group.
    EXPECT_EQ(Rijen(groepen), (QStringList{S("14001|32082"), S("32091|32082")}));
    // Closed before the equivalent group is organised again, so the second attempt starts on a
    // fresh form.
    delete form;

    Exec(S("INSERT INTO INGADMGROEP (IAG_ID, IAG_INSTELLING_FK, IAG_ADMGROEP_FK) VALUES (32081, 7702, 32081)"));
    form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSVerificatie()->Locate(S("DKV_ID"), 14001));
    Trigger(form, "AOptieWissel");
    // Only the option of the line's school year.
    EXPECT_EQ(Rijen(groepen), (QStringList{S("14001|32081"), S("32091|32082")}));
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cEllaPiano));
    // The group's code on the courses tab has changed too, so the swap must refresh the lines and
    // not only the options.
    EXPECT_EQ(form->CDSLoopbaan()->FieldByName(S("AG_CODE"))->AsString(), S("316311"));
    // Instrument swaps back to ensemble.
    ASSERT_TRUE(form->CDSVerificatie()->Locate(S("DKV_ID"), 14001));
    // The reloaded option now reads as instrument, which makes the same action go the other way.
    EXPECT_EQ(form->CDSVerificatie()->FieldByName(S("AG_OPTIE"))->AsString(), S("INS"));
    Trigger(form, "AOptieWissel");
    // Back to the rows of the start, with the option of 2024 untouched by either swap.
    EXPECT_EQ(Rijen(groepen), (QStringList{S("14001|32082"), S("32091|32082")}));
}

TEST_F(DkocursusactiesTest, AStopWithoutTheLinesOptionIsRefusedOnTheCoursesTab)
{
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    // The option moves to a stay in another school behind the screen's back.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_CARRIERE, IU_FLAGS) VALUES (32092, 13, 17490, '2026-09-01', '2027-06-30', 6, 0)"));
    Exec(S("UPDATE DKOVERIFICATIE SET DKV_INUIT_FK = 32092 WHERE DKV_ID = 14001"));
    // Only the options are reloaded, not the courses. The line therefore stays on the screen while
    // the option it refers to has dropped out of the dataset, which is the state this message is
    // for.
    form->CDSVerificatie()->Close();
    form->CDSVerificatie()->Open();
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cEllaPiano));
    Trigger(form, "AStop");
    EXPECT_EQ(Laatste(), S("Interne fout: verificatierecord niet gevonden"));
}

// The two stops lie on either side of the boundary of the rule, and each round uses a form of its
// own. The stop wizard is accepted directly, without walking through its pages.
TEST_F(DkocursusactiesTest, AStopLeadsToTheWizardOfTheDecreeOfTheNextDay)
{
    struct TGeval
    {
        QDate Stop;
        bool NieuwDecreet;
    };
    for (const TGeval& g : {TGeval{QDate(2018, 8, 31), true}, TGeval{QDate(2018, 8, 30), false}}) {
        auto* form = Open(cElla, cEllaPiano);
        ASSERT_NE(form, nullptr);
        QDate start;
        const bool getoond = Modaldialogs::Answer<TDKOUitschrijfWizard>([form] { Trigger(form, "AStop"); },
                                                                        [&](TDKOUitschrijfWizard& wizard) {
            // Read before SetDatum overwrites it: this is the date the wizard proposes by itself,
            // compared with 17 December 2026 afterwards.
            start = wizard.GetDatum();
            EXPECT_EQ(wizard.FInuitID, 14001);
            EXPECT_EQ(wizard.FLLID, cElla);
            wizard.SetDatum(g.Stop);
            // Asks for the enrolment wizard as follow-up; the choice must be made before accept()
            // closes the dialog.
            wizard.FUseInschrijfwizard = true;
            wizard.accept();
        });
        ASSERT_TRUE(getoond);
        EXPECT_EQ(start, QDate(2026, 12, 17));
        // The follow-up wizard is an ordinary open form, not a modal one, so it is searched for
        // among the open forms through the base class that both variants share.
        TDKOInschrijfWizardBaseForm* wizard = nullptr;
        for (TQumoForm* open : FormManager().OpenForms())
            if (auto* w = dynamic_cast<TDKOInschrijfWizardBaseForm*>(open))
                wizard = w;
        ASSERT_NE(wizard, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        // Checking both types, one positive and one negative, shows that exactly the expected
        // variant opened.
        EXPECT_EQ(dynamic_cast<TDKOInschrijfWizardNDForm*>(wizard) != nullptr, g.NieuwDecreet);
        EXPECT_EQ(dynamic_cast<TDKOInschrijfWizardForm*>(wizard) != nullptr, !g.NieuwDecreet);
        // The enrolment continues without a gap: a stop on 31 August 2018 proposes 1 September
        // 2018.
        EXPECT_EQ(wizard->GetDatum(), g.Stop.addDays(1));
        EXPECT_EQ(wizard->GetleerlingID(), cElla);
        EXPECT_EQ(wizard->GetInstelling(), cKunstacademie);
        EXPECT_EQ(wizard->GetDomein(), 7703);
        EXPECT_EQ(form->VervolgDatum(), g.Stop.addDays(1));

        // What the wizard enrolled shows once it closes.
        Exec(S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, "
               "DKB_INGERICHTVAK_FK, DKB_FLAGS) VALUES (32093, 14001, '2027-01-05', '2027-06-30', 7701, 7701, 0)"));
        // The extra line is in the database already but not yet on the screen, so this count
        // leaves it out. Closing the wizard must reload the courses, which then show one more.
        const int voor = form->CDSLoopbaan()->RecordCount();
        delete wizard;
        EXPECT_EQ(form->CDSLoopbaan()->RecordCount(), voor + 1);
        // Removed again because the next round inserts the same id and counts from the same lines.
        Exec(S("DELETE FROM DKOLOOPBAAN WHERE DKB_ID = 32093"));
        delete form;
    }
}

TEST_F(DkocursusactiesTest, TheGroupChangeWizardPreparesAgainUnderItsIdAndMovesTheOption)
{
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSVerificatie()->Locate(S("DKV_ID"), 14001));
    // The %1 takes the job id later on. Judging by the checks below, the columns hold the new
    // group, the subject, the location and the class, followed by the reference 14001 and a flag.
    const QString jobRijen = S("SELECT J_INTEGER1, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER8, J_BOOLEAN2 FROM JOBDATA "
                               "WHERE J_JOBID = %1 AND J_JOBTYPE = 421 ORDER BY J_ID");
    // Copied out of the wizard, because the job's rows are still looked up after it has closed.
    int job = -1;
    // Set on the last line of the handler, so the assertion after the trigger fails when the
    // wizard never opened.
    bool gedaan = false;
    // The handler is set up before the action is triggered, since Trigger returns only after the
    // modal wizard has closed.
    Modaldialogs::OnModalWindow<TDKOWisselAdmgroepForm>([&](TDKOWisselAdmgroepForm& wizard) {
        // Reads the label anew on each call, so one lambda serves all steps.
        const auto stap = [&wizard] { return wizard.Kop->Titel->LTitel->text(); };
        EXPECT_EQ(wizard.Caption(), S("DKO Leerlingen wissel administratieve  groep"));
        EXPECT_EQ(stap(), S("Wissel administratieve groep stap 1 - Oude groep"));
        EXPECT_TRUE(wizard.Kop->LLeerling->text().startsWith(S("Vermeulen Ella (")));
        EXPECT_TRUE(wizard.OudeFrame->EWisseldatum->text().isEmpty());
        EXPECT_FALSE(wizard.BVolgende->isEnabled());
        EXPECT_FALSE(wizard.BVorige->isEnabled());
        // Work year 2026: from 1 September up to 31 December.
        const struct
        {
            const char* Tekst;
            bool Aan;
        } datums[] = {{"31/08/2026", false}, {"01/09/2026", true}, {"01/01/2027", false}, {"01/12/2026", true}};
        // The order matters: the last date, 1 December 2026, is a valid one and stays in the
        // field, so the rest of the wizard works with it as the change date.
        for (const auto& d : datums) {
            wizard.OudeFrame->EWisseldatum->setText(S(d.Tekst));
            EXPECT_EQ(wizard.BVolgende->isEnabled(), d.Aan) << d.Tekst;
        }
        wizard.BVolgende->click();
        EXPECT_EQ(stap(), S("Wissel administratieve groep stap 2 - Nieuwe groep"));
        // The music groups organised now; the search narrows them.
        TQumoClientDataSet& groepen = *wizard.NieuweFrame->CDSAdmgroepen;
        EXPECT_TRUE(groepen.Locate(S("AG_ID"), 32081));
        EXPECT_FALSE(groepen.Locate(S("AG_ID"), 7704)) << "old decree";
        wizard.NieuweFrame->EZoek->setText(S("instrument"));
        // One group is left and becomes the chosen one without a click in the list.
        EXPECT_EQ(groepen.RecordCount(), 1);
        EXPECT_EQ(wizard.NieuweFrame->fagid, 32081);
        wizard.BVolgende->click();
        EXPECT_EQ(stap(), S("Wissel administratieve groep stap 3 - Loopbanen"));
        // On the last step the same button carries out the change instead of moving on.
        EXPECT_EQ(wizard.BVolgende->text(), S("Uitvoeren"));
        // Step 3 is where the job has been prepared: it has an id, and its rows stand in JOBDATA
        // until the wizard is done.
        job = wizard.fjobid;
        EXPECT_GT(job, 0);
        // Ella's piano goes on in its class, within its subject group.
        EXPECT_EQ(Rijen(jobRijen.arg(job)), QStringList{S("32081|7701|7702|30503|14001|+")});
        TDKOWisselAdmgroepLoopbanenFrame& lijnen = *wizard.LoopbanenFrame;
        EXPECT_EQ(lijnen.CDSNieuweLoopbanen->RecordCount(), 1);
        // This column holds the subject group; the statement below empties it to lock the subject.
        EXPECT_EQ(lijnen.CDSNieuweLoopbanen->FieldByName(S("J_INTEGER2"))->AsInteger(), 17601);
        EXPECT_TRUE(lijnen.LUVak->isEnabled());
        EXPECT_TRUE(lijnen.LUKlas->isEnabled());
        EXPECT_TRUE(lijnen.CBOpnemen->isEnabled());
        // Without a subject group no subject, without a location no class;
        // a required subject is always taken.
        Exec(S("UPDATE JOBDATA SET J_INTEGER2 = NULL, J_INTEGER7 = 1 WHERE J_JOBID = %1").arg(job));
        // The row was changed by SQL, so the dataset must be closed and opened to see it; the
        // controls then follow the new values.
        lijnen.CDSNieuweLoopbanen->Close();
        lijnen.CDSNieuweLoopbanen->Open();
        EXPECT_FALSE(lijnen.LUVak->isEnabled());
        EXPECT_FALSE(lijnen.LUKlas->isEnabled());
        EXPECT_FALSE(lijnen.CBOpnemen->isEnabled());
        // The subject group is back but the location is gone: the subject can be chosen again, the
        // class still cannot, in line with KlasBewerkbaar(5, QVariant()).
        Exec(S("UPDATE JOBDATA SET J_INTEGER2 = 17601, J_INTEGER4 = NULL, J_INTEGER7 = 0 WHERE J_JOBID = %1").arg(job));
        lijnen.CDSNieuweLoopbanen->Close();
        lijnen.CDSNieuweLoopbanen->Open();
        EXPECT_TRUE(lijnen.LUVak->isEnabled());
        EXPECT_FALSE(lijnen.LUKlas->isEnabled());

        // Back, the ensemble instead: prepared again under the same id.
        wizard.BVorige->click();
        EXPECT_EQ(stap(), S("Wissel administratieve groep stap 2 - Nieuwe groep"));
        // The ampersand marks the shortcut key of the button and is part of its text.
        EXPECT_EQ(wizard.BVolgende->text(), S("Vol&gende"));
        wizard.NieuweFrame->EZoek->setText(S("samenspel"));
        EXPECT_EQ(wizard.NieuweFrame->fagid, 32082);
        wizard.BVolgende->click();
        // Going back and forth reuses the id instead of leaving the rows of an abandoned job
        // behind.
        EXPECT_EQ(wizard.fjobid, job);
        // One row, with the new group and with the location 7702 that was emptied above: the
        // preparation replaced the old rows and did not merely update the group.
        EXPECT_EQ(Rijen(jobRijen.arg(job)), QStringList{S("32082|7701|7702|30503|14001|+")});
        // This is the click that carries out the change.
        wizard.BVolgende->click();
        gedaan = true;
    });
    Trigger(form, "AWisselAdmgroep");
    ASSERT_TRUE(gedaan);
    EXPECT_EQ(Laatste(), S("Wissel administratieve groep met succes uitgevoerd"));
    // Job 421: the old line ended the day before, the new option holds the
    // line from the date; the job's rows are gone.
    EXPECT_EQ(Rijen(S("SELECT DKB_TOT FROM DKOLOOPBAAN WHERE DKB_ID = 14001")), QStringList{S("2026-11-30")});
    // The change date of 1 December ends the old line on 30 November.
    EXPECT_EQ(Rijen(S("SELECT DKV_INUIT_FK, DKV_ADMGROEP_FK, DKB_VAN, DKB_TOT, DKB_INGERICHTVAK_FK, DKB_KLAS_FK "
                      "FROM DKOVERIFICATIE JOIN DKOLOOPBAAN ON DKB_DKOVERIFICATIE_FK = DKV_ID WHERE DKV_ID <> 14001 "
                      "AND DKV_INUIT_FK = 14001")),
              QStringList{S("14001|32082|2026-12-01|2027-06-30|7701|30503")});
    EXPECT_TRUE(Rijen(jobRijen.arg(job)).isEmpty());
    // The courses show both lines.
    EXPECT_EQ(form->CDSLoopbaan()->RecordCount(), 2);
}

TEST_F(DkocursusactiesTest, AnOctoberVerificationMovesTheFirstChangeDateAndCancelStoresNothing)
{
    // Stored before the form opens, so that the wizard gets the verified option.
    Exec(S("UPDATE DKOVERIFICATIE SET DKV_VERIFICATIEOP1 = '2026-10-05T10:00:00.000' WHERE DKV_ID = 14001"));
    auto* form = Open(cElla, cEllaPiano);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSVerificatie()->Locate(S("DKV_ID"), 14001));
    int job = -1;
    Modaldialogs::OnModalWindow<TDKOWisselAdmgroepForm>([&](TDKOWisselAdmgroepForm& wizard) {
        wizard.OudeFrame->EWisseldatum->setText(S("01/10/2026"));
        // The change date is valid from 2 October on, although the verification itself is of 5
        // October: its presence moves the boundary, not its day.
        EXPECT_FALSE(wizard.BVolgende->isEnabled());
        wizard.OudeFrame->EWisseldatum->setText(S("02/10/2026"));
        EXPECT_TRUE(wizard.BVolgende->isEnabled());
        wizard.BVolgende->click();
        wizard.NieuweFrame->EZoek->setText(S("instrument"));
        wizard.BVolgende->click();
        job = wizard.fjobid;
        // Cancelled on the third step, after the job was prepared, so there are rows to clean up.
        wizard.BAnnuleren->click();
    });
    Trigger(form, "AWisselAdmgroep");
    // Makes sure the preparation took place; with an id of -1 the count below would be 0 without
    // proving anything.
    ASSERT_GT(job, 0);
    EXPECT_EQ(Waarde(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    // No second option was made in this enrolment, and the line below keeps its original end.
    EXPECT_EQ(Waarde(S("SELECT COUNT(*) FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = 14001")).toInt(), 1);
    EXPECT_EQ(Rijen(S("SELECT DKB_TOT FROM DKOLOOPBAAN WHERE DKB_ID = 14001")), QStringList{S("2027-06-30")});
}

} // namespace
