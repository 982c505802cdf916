// Assigning evaluation sheets and moving their points at Kunstacademie
// Zonnedal: the rules of the screens and of job 289's scaling, the sheets
// assigned and removed for a pupil selection (jobs 290 and 286), models
// dragged onto organised subjects and their print, the sheets assigned by
// organised subject (job 288), and the sheet points moved into the courses
// with the score recalculated per row (jobs 289 and 280).

#include "Artsassesstest.h"
#include "assign/Dkotoekenning.h"
#include "assign/Frmdkotoekennenfiches.h"
#include "assign/Frmdkoverzamelenpunten.h"
#include "jobs/artsassess/Dkotoekenningjobs.h"
#include "jobs/artscourses/Dkocursusjobs.h"

#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAbstractButton>
#include <QBrush>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using namespace Dkotoekenning;

// ------------------------------------------------------------- the rules

TEST(DkotoekenningRegels, FiltersAndTicksFollowTheMode)
{
    // J_BOOLEAN2 tells whether a course already has a sheet. Assigning shows the rows with '-',
    // removing those with '+'. Subject -1 leaves out the second condition.
    EXPECT_EQ(RijenFilter(false, -1), S("(J_BOOLEAN2='-')"));
    EXPECT_EQ(RijenFilter(true, -1), S("(J_BOOLEAN2='+')"));
    EXPECT_EQ(RijenFilter(false, 7701), S("(J_BOOLEAN2='-') AND (IV_ID=7701)"));
    EXPECT_EQ(RijenFilter(true, 7703), S("(J_BOOLEAN2='+') AND (IV_ID=7703)"));
    // This filter has no part for J_BOOLEAN2, so rows with and without a sheet stay together;
    // without a subject it is empty and restricts nothing.
    EXPECT_EQ(VakFilter(-1), QString());
    EXPECT_EQ(VakFilter(7702), S("(IV_ID=7702)"));
    struct Geval
    {
        bool verwijderen;
        const char* reeds;
        bool mag;
    };
    // A row takes a tick when its mark fits the mode: '-' for assigning, '+' for removing. An
    // empty mark fits neither, so the rule must test for the expected sign and not for the absence
    // of the other.
    const Geval gevallen[] = {{false, "-", true}, {false, "+", false}, {true, "+", true}, {true, "-", false},
                              {false, "", false}, {true, "", false}};
    for (const Geval& g : gevallen)
        EXPECT_EQ(MagAanvinken(g.verwijderen, S(g.reeds)), g.mag) << g.verwijderen << g.reeds;
    // Each mode has a tick field of its own, so switching modes does not mix or lose ticks.
    EXPECT_EQ(TickVeld(false), S("J_BOOLEAN1"));
    EXPECT_EQ(TickVeld(true), S("J_BOOLEAN3"));
    EXPECT_EQ(ActieCaption(true), S("Fiches &verwijderen"));
    EXPECT_EQ(Afgerond(false), S("Fiches zijn toegekend"));
    // Name columns sort on a separate sort field. The field name is accepted in lower case, and a
    // field without a sort partner, like IV_NAAMGEBRUIKER, comes back as it was.
    for (const auto& [veld, sort] : {std::pair{"LL_NAAM", "LL_NAAMSORT"}, {"ll_voornaam", "LL_VOORNAAMSORT"},
                                     {"PS_NAAM", "PS_NAAMSORT"}, {"PS_VOORNAAM", "PS_VOORNAAMSORT"},
                                     {"IV_NAAMGEBRUIKER", "IV_NAAMGEBRUIKER"}}) {
        // NaamSortering changes its argument in place, so it needs a variable of its own.
        QString naam = S(veld);
        NaamSortering(naam);
        EXPECT_EQ(naam, S(sort));
    }
}

TEST(DkotoekenningRegels, OnlyTheChosenLookupGoesIntoTheJobData)
{
    const QDate datum(2026, 12, 17);
    // Disabled look-ups may still hold a value: it is never sent.
    EXPECT_EQ(PuntenJobData(7702, datum, TPuntenKeuze::AdmGroep, 7701, 12, 5),
              (QVariantList{7702, datum, 7701, -1, -1}));
    // The list holds institution, date, group, class and teacher, in that order. With Klas chosen,
    // 7701, 12 and 5 become -1, 12, -1.
    EXPECT_EQ(PuntenJobData(7702, datum, TPuntenKeuze::Klas, 7701, 12, 5), (QVariantList{7702, datum, -1, 12, -1}));
    EXPECT_EQ(PuntenJobData(7702, datum, TPuntenKeuze::Leerkracht, 7701, 12, 5),
              (QVariantList{7702, datum, -1, -1, 5}));
    // The chosen kind has no value here, so all three places are -1; the values of the other
    // look-ups do not step in for it.
    EXPECT_EQ(PuntenJobData(7702, datum, TPuntenKeuze::Klas, 7701, -1, 5), (QVariantList{7702, datum, -1, -1, -1}));
    EXPECT_TRUE(KanOphalen(7702, TPuntenKeuze::AdmGroep, 7701, -1, -1));
    EXPECT_FALSE(KanOphalen(7702, TPuntenKeuze::Klas, 7701, -1, -1)) << "the group's look-up is disabled";
    // A group alone is not enough: without an institution nothing can be fetched.
    EXPECT_FALSE(KanOphalen(-1, TPuntenKeuze::AdmGroep, 7701, -1, -1));
    EXPECT_EQ(StapCaption(TStap::Voorbereiden), S("V&oorbereiden"));
    EXPECT_EQ(StapCaption(TStap::Uitvoeren), S("&Uitvoeren"));
    EXPECT_EQ(StapCaption(TStap::Leegmaken), S("&Leegmaken"));
}

TEST(DkotoekenningRegels, PointsScaleToTheMaximumInHundredthsHalvesToEven)
{
    struct Geval
    {
        // Points and result are in hundredths while weight and maximum are whole points, so 1500
        // with weight 20 means 15 out of 20.
        qint64 punten; // hundredths
        qint64 gewicht;
        QVariant maximum;
        QVariant verwacht;
    };
    // The result is points x maximum / weight: 2500 x 20 / 40 = 1250, and 100 x 20 / 3 = 666.67,
    // rounded to 667. Zero points do give a result of 0, whereas an absent or zero maximum, or a
    // zero weight, gives an empty value. Callers must keep those two apart.
    const Geval gevallen[] = {
        {1500, 20, 20, 1500},
        {2500, 40, 20, 1250},
        {1500, 20, 100, 7500},
        // 1/3 of 20 points: 6.666.. -> 6.67
        {100, 3, 20, 667},
        // Exactly half a hundredth: to the even neighbour.
        {1, 8, 4, 0},  // 0.5 -> 0
        {3, 8, 4, 2},  // 1.5 -> 2
        {5, 8, 4, 2},  // 2.5 -> 2
        {7, 8, 4, 4},  // 3.5 -> 4
        {0, 20, 20, 0},
        // Without a maximum or a weight nothing is moved.
        {1500, 20, QVariant(), QVariant()},
        {1500, 20, 0, QVariant()},
        {1500, 0, 20, QVariant()},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Dkotoekenningjobs::GeschaaldePunten(g.punten, g.gewicht, g.maximum), g.verwacht)
            << g.punten << "/" << g.gewicht << " max " << g.maximum.toString().toStdString();
}

// -------------------------------------------------------------- screens

class ToekenningTest : public ArtsassessTest
{
protected:
    ToekenningTest() : ArtsassessTest("DkoToekenningTest") {}

    // These ids are the course rows: they are used as DKB_ID in DKOLOOPBAAN and as
    // DEF_DKOVERIFICATIE_FK in the sheets.
    static constexpr int cWarreOptie = 14002;
    // Mathis's dance option on the demo: his visual-arts workshop has no sheet.
    static constexpr int cMathisOptie = 28702;
    static constexpr int cEllaOptie = 14001;
    static constexpr int cVoordracht = 7703;

    void SetUp() override
    {
        // The base class goes first, since the lines below need its server. The jobs are
        // registered before their handlers are looked up and wrapped.
        ArtsassessTest::SetUp();
        // The institution lists of the arts school.
        LoadModule("artscourses");
        Dkocursusjobs::RegisterDkocursusJobs(FServer.Server());
        const TServerJobHandler score = FServer.Server().JobHandler(Dkocursusjobs::JobDKOHerberekenScore);
        // A copy of the real handler in which just Execute is replaced, so its other steps keep
        // working as registered.
        TServerJobHandler opgenomen = score;
        // The real handler is captured by value, because the local variable is gone when the job
        // runs later.
        opgenomen.Execute = [this, score](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // The call is recorded before it can fail, so a refused recalculation counts too, and
            // FScoreFout can compare with the size of the list.
            FScores << std::pair{jobID, data.toList()};
            if (FScoreFout > 0 && FScores.size() == FScoreFout)
                Qumoutils::RaiseServerError(S("Score kan niet berekend worden."));
            return score.Execute(session, jobID, data);
        };
        // Registers the wrapped handler under the same job, so that the screens run it in place of
        // the first one.
        FServer.Server().RegisterJobHandler(Dkocursusjobs::JobDKOHerberekenScore, opgenomen);
        const TServerJobHandler punten = FServer.Server().JobHandler(Dkotoekenningjobs::JobPuntenOverbrengen);
        TServerJobHandler puntenOpgenomen = punten;
        // Here Prepare is wrapped and not Execute: the data of interest is what the screen sends
        // when it fetches, so a later execution adds nothing to FPuntenData.
        puntenOpgenomen.Prepare = [this, punten](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FPuntenData << data.toList();
            punten.Prepare(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Dkotoekenningjobs::JobPuntenOverbrengen, puntenOpgenomen);
    }

    static TQumoLookupEdit* Lookup(QWidget* form, const char* naam)
    {
        // Widgets are found by object name. Renaming one in a form still compiles and shows up
        // when the test runs.
        auto* edit = form->findChild<TQumoLookupEdit*>(S(naam));
        EXPECT_NE(edit, nullptr) << naam;
        return edit;
    }
    static QAction* Actie(QWidget* form, const char* naam) { return form->findChild<QAction*>(S(naam)); }

    int Fiches(int optie, int vak)
    {
        // Counts and does not just look for existence, so that a second sheet for the same course
        // and subject would be noticed.
        return Value(S("SELECT COUNT(*) FROM DKOEVALUATIEFICHE WHERE DEF_DKOVERIFICATIE_FK = %1 AND "
                       "DEF_INGERICHTVAK_FK = %2")
                         .arg(optie)
                         .arg(vak))
            .toInt();
    }

    // The ids of the rows the dataset shows, by a field.
    static QStringList Waarden(TDataSet* rijen, const char* veld)
    {
        // Reads the rows that pass the dataset's current filter and ends on the first one. A test
        // that needs another row has to locate it again afterwards.
        QStringList waarden;
        for (rijen->First(); !rijen->Eof(); rijen->Next())
            waarden << rijen->FieldByName(S(veld))->AsString();
        rijen->First();
        return waarden;
    }

    // The job id and data of each score recalculation, in the order of the calls.
    QList<std::pair<int, QVariantList>> FScores;
    QList<QVariantList> FPuntenData;
    // Which recalculation must fail, counted from 1 over FScores; 0 lets them all through. Clear
    // FScores before setting it in the middle of a test.
    int FScoreFout = 0;
};

// A selection of the dancer's group: her dance course has a sheet, her
// recitation course none.
TEST_F(ToekenningTest, SheetsAreAssignedAndRemovedForTheSelectionsCourses)
{
    auto* form = OpenFromMenu<TDKOToekennenEvaluatieFichesForm>();
    ASSERT_NE(form, nullptr);
    auto* pagina = form->findChild<QTabWidget*>(S("PCSelectie"));
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBLLUniek"))->isVisible());
    Lookup(form, "EInstelling")->SetLookupID(cZonnedal);

    // Nobody is ninety.
    form->findChild<QLineEdit*>(S("ELeeftijdVan"))->setText(S("90"));
    form->findChild<QLineEdit*>(S("ELeeftijdTot"))->setText(S("99"));
    form->findChild<QAbstractButton*>(S("BOphalen"))->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen leerlingen gevonden die voldoen aan de selectie"));
    // An empty result leaves nothing to act on, so assigning and selecting stay disabled.
    EXPECT_FALSE(Actie(form, "AToekennen")->isEnabled());
    EXPECT_FALSE(Actie(form, "AAllesSelecteren")->isEnabled());
    // Forgets the message, so that the check for no dialogs after the next fetch speaks of that
    // fetch alone. The age limits must be emptied too, or that fetch would find nobody again.
    FDialogs.Clear();
    form->findChild<QLineEdit*>(S("ELeeftijdVan"))->clear();
    form->findChild<QLineEdit*>(S("ELeeftijdTot"))->clear();

    Lookup(form, "EAdmGroep")->SetLookupID(7702);
    form->findChild<QCheckBox*>(S("CBClearData"))->setChecked(true);
    form->findChild<QAbstractButton*>(S("BOphalen"))->click();
    ASSERT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    // The screen moves to this tab by itself once the fetch has found rows.
    EXPECT_EQ(pagina->tabText(pagina->currentIndex()), S("Toekennen"));
    TQumoClientDataSet* rijen = form->CDSSelectie;
    // Assign mode: only the courses without a sheet (Mathis's workshop of
    // the same group beside it), and they take a tick.
    EXPECT_EQ(Waarden(rijen, "IV_ID"), (QStringList{S("17601"), S("7703")}));
    EXPECT_EQ(form->findChild<QAction*>(S("AToekennen"))->text(), S("Fiches &toekennen"));
    EXPECT_FALSE(Actie(form, "AToekennen")->isEnabled()) << "no model chosen";
    ASSERT_TRUE(rijen->Locate(S("IV_ID"), cVoordracht));
    // Grid rows count from 0 and RecNo from 1, hence the - 1. The row number holds for the current
    // filter, so locate the row right before using it.
    form->GRSelectie()->Model().SetRowChecked(rijen->RecNo() - 1, true);
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));

    // Remove mode: only the course with a sheet; the assign tick stays.
    form->findChild<QRadioButton*>(S("RBVerwijderen"))->setChecked(true);
    EXPECT_EQ(Waarden(rijen, "IV_ID"), QStringList{S("7702")});
    EXPECT_EQ(Actie(form, "AToekennen")->text(), S("Fiches &verwijderen"));
    Trigger(form, "AAllesSelecteren");
    // In remove mode selecting all writes J_BOOLEAN3 and leaves J_BOOLEAN1 alone; the tick set on
    // the recitation course a moment ago must survive until the run below.
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN3"))->AsString(), S("+"));
    Trigger(form, "ANietsSelecteren");
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN3"))->AsString(), S("-"));
    // A subject chosen in "V&ak" filters the rows and hides their subject column.
    Lookup(form, "LUVak")->SetLookupID(cVoordracht);
    // The recitation course has no sheet yet, so its subject combined with remove mode matches no
    // row.
    EXPECT_TRUE(rijen->IsEmpty());
    EXPECT_FALSE(rijen->FieldByName(S("IV_NAAMGEBRUIKER"))->Visible());
    Lookup(form, "LUVak")->SetLookupID(-1);
    form->findChild<QRadioButton*>(S("RBToekennen"))->setChecked(true);

    Lookup(form, "LUModel")->SetLookupID(cDans);
    Trigger(form, "AToekennen");
    EXPECT_EQ(FDialogs.Last().Text, S("Fiches zijn toegekend"));
    // The sheet gets the model chosen on the screen. The teacher, 4, was not chosen anywhere in
    // this test and is filled in by the job.
    EXPECT_EQ(Rows(S("SELECT DEF_MODEL_FK, DEF_LEERKRACHT_FK FROM DKOEVALUATIEFICHE WHERE DEF_DKOVERIFICATIE_FK = %1 "
                     "AND DEF_INGERICHTVAK_FK = %2")
                       .arg(cWarreOptie)
                       .arg(cVoordracht)),
              QStringList{S("30202|4")});
    // Mathis's row was shown together with the other one, so this proves that the run follows the
    // ticks and not the visible rows.
    EXPECT_EQ(Fiches(cMathisOptie, 17601), 0) << "not ticked";
    // After a run the screen is back at its start: first tab, second tab hidden, no model, assign
    // mode.
    EXPECT_EQ(pagina->currentWidget()->objectName(), pagina->widget(0)->objectName());
    EXPECT_FALSE(pagina->isTabVisible(1));
    EXPECT_EQ(Lookup(form, "LUModel")->GetLookupID(), -1);
    EXPECT_TRUE(form->findChild<QRadioButton*>(S("RBToekennen"))->isChecked());

    // The dance sheet is on an exam list: refused, nothing removed.
    FDialogs.Clear();
    form->findChild<QAbstractButton*>(S("BOphalen"))->click();
    form->findChild<QRadioButton*>(S("RBVerwijderen"))->setChecked(true);
    // The recitation course now has a sheet too, so it has moved to the rows of remove mode.
    EXPECT_EQ(Waarden(rijen, "IV_ID"), (QStringList{S("7702"), S("7703")}));
    Trigger(form, "AAllesSelecteren");
    // The previous run reset the model, so it is chosen again before the action is triggered.
    Lookup(form, "LUModel")->SetLookupID(cDans);
    Doe([form] { Trigger(form, "AToekennen"); });
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("staat op een examenlijst"))) << FDialogs.Last().Text.toStdString();
    // One sheet on an exam list stops the whole run: the recitation sheet is on no list and yet
    // stays as well.
    EXPECT_EQ(Fiches(cWarreOptie, 7702), 1);
    EXPECT_EQ(Fiches(cWarreOptie, cVoordracht), 1);

    // Once off the list, removing takes the sheet's results along.
    Exec(S("DELETE FROM DKOEXAMENLIJSTLEERLING WHERE DXL_EVALUATIEFICHE_FK = 30303"));
    FDialogs.Clear();
    form->findChild<QAbstractButton*>(S("BOphalen"))->click();
    form->findChild<QRadioButton*>(S("RBVerwijderen"))->setChecked(true);
    // Just the dance course is ticked this time, so that the recitation sheet can show that
    // unticked rows are kept.
    ASSERT_TRUE(rijen->Locate(S("IV_ID"), 7702));
    form->GRSelectie()->Model().SetRowChecked(rijen->RecNo() - 1, true);
    Lookup(form, "LUModel")->SetLookupID(cDans);
    Trigger(form, "AToekennen");
    EXPECT_EQ(FDialogs.Last().Text, S("Fiches zijn verwijderd"));
    EXPECT_EQ(Fiches(cWarreOptie, 7702), 0);
    EXPECT_EQ(Fiches(cWarreOptie, cVoordracht), 1) << "not ticked";
    // Result 30313 belongs to the dance sheet and must not outlive it.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOEVALUATIERESULTAAT WHERE DER_ID = 30313")).toInt(), 0);

    // "&Leegmaken" cleans both jobs' rows.
    const int job = form->JobID();
    form->findChild<QAbstractButton*>(S("BOphalen"))->click();
    Trigger(form, "ALeegmaken");
    // The count goes by J_JOBID and not by job type, so a row left by either the assigning or the
    // removing job would be seen.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// On the demo as it stands: the recitation sheet assigned to the dancer's
// group is removed again; the sheets on the exam list are left alone.
TEST_F(ToekenningTest, TheDemosRecitationGetsItsSheetAndLosesItAgain)
{
    auto* form = OpenFromMenu<TDKOToekennenEvaluatieFichesForm>();
    ASSERT_NE(form, nullptr);
    Lookup(form, "EInstelling")->SetLookupID(cZonnedal);
    Lookup(form, "EAdmGroep")->SetLookupID(7702);
    const auto ophalen = [form] { form->findChild<QAbstractButton*>(S("BOphalen"))->click(); };
    ophalen();
    TQumoClientDataSet* rijen = form->CDSSelectie;
    // Warre's recitation and Mathis's workshop.
    ASSERT_EQ(Waarden(rijen, "IV_ID"), (QStringList{S("17601"), S("7703")}));
    // Both rows are ticked here, so one run has to make two sheets, for two different pupils.
    Trigger(form, "AAllesSelecteren");
    Lookup(form, "LUModel")->SetLookupID(cDans);
    Trigger(form, "AToekennen");
    EXPECT_EQ(FDialogs.Last().Text, S("Fiches zijn toegekend"));
    ASSERT_EQ(Fiches(cWarreOptie, cVoordracht), 1);
    ASSERT_EQ(Fiches(cMathisOptie, 17601), 1);

    ophalen();
    form->findChild<QRadioButton*>(S("RBVerwijderen"))->setChecked(true);
    // Three rows have a sheet now. The dance course must stay unticked, because its sheet is on
    // the exam list and would have the whole run refused.
    ASSERT_TRUE(rijen->Locate(S("IV_ID"), cVoordracht));
    form->GRSelectie()->Model().SetRowChecked(rijen->RecNo() - 1, true);
    Lookup(form, "LUModel")->SetLookupID(cDans);
    Trigger(form, "AToekennen");
    EXPECT_EQ(FDialogs.Last().Text, S("Fiches zijn verwijderd"));
    EXPECT_EQ(Fiches(cWarreOptie, cVoordracht), 0);
    EXPECT_EQ(Fiches(cWarreOptie, 7702), 1);
    EXPECT_EQ(Fiches(cMathisOptie, 17601), 1) << "not ticked";
}

TEST_F(ToekenningTest, DraggingAModelLinksTheTickedSubjectsAskingPerLinkedOne)
{
    auto* form = OpenFromMenu<TDKOIngVakModelForm>();
    ASSERT_NE(form, nullptr);
    Lookup(form, "LUInstelling")->SetLookupID(cZonnedal);
    TQumoClientDataSet* vakken = form->CDSVakken();
    ASSERT_TRUE(vakken->Active());
    // Reads the link from the database and not from the screen's dataset, so a link that was
    // changed on screen but not stored would fail. No link reads as -1.
    const auto koppeling = [this](int vak) {
        return Value(S("SELECT COALESCE(IV_DKOEVALUATIEMODEL_FK, -1) FROM INGERICHTVAK WHERE IV_ID = %1").arg(vak))
            .toInt();
    };
    // The number of questions expected below rests on this start: piano and recitation are linked,
    // dance technique is not.
    ASSERT_EQ(koppeling(7701), cPiano);
    ASSERT_EQ(koppeling(7702), -1);
    ASSERT_EQ(koppeling(cVoordracht), cDans);
    const auto vinkAan = [&](int vak) {
        ASSERT_TRUE(vakken->LocateID(vak, S("IV_ID")));
        form->GRVakken()->Model().SetRowChecked(vakken->RecNo() - 1, true);
    };
    // Returns the grid row, counted from 0, and also moves the cursor of the models. It uses
    // EXPECT because a failed ASSERT cannot leave a lambda that returns a value.
    const auto modelRij = [&](int model) {
        TDataSet* modellen = form->GRModellen()->DataSet();
        EXPECT_TRUE(modellen->Locate(S("DEM_ID"), model));
        return modellen->RecNo() - 1;
    };

    // Dance onto piano (linked) and dance technique: one question, both linked.
    vinkAan(7701);
    vinkAan(7702);
    // Answers are queued before the drop, as the question comes up during it. Piano has a model
    // and asks; dance technique has none and is linked without a question.
    FDialogs.ExpectQuestion(mrYes, S("Overschrijven?"));
    // The dragged model is the current row of the models grid, so that row is set first. The drop
    // row 0 plays no part while subjects are ticked.
    form->GRModellen()->GotoRow(modelRij(cDans));
    form->GRVakken()->OnDragDrop(*form->GRModellen(), 0);
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text,
              S("Er is reeds een evaluatiemodel gekoppeld aan het ingericht vak.\r\nOverschrijven?"));
    EXPECT_EQ(koppeling(7701), cDans);
    EXPECT_EQ(koppeling(7702), cDans);
    // The ticks are gone after a drop, so the next one starts with none.
    EXPECT_TRUE(form->Aangevinkt().IsEmpty());
    vakken->LocateID(7702, S("IV_ID"));
    // The screen shows the new model's name without being opened again.
    EXPECT_EQ(vakken->FieldByName(S("IV_MODEL"))->AsString(), S("Evaluatie hedendaagse dans"));

    // "Nee" leaves that subject and goes on with the next.
    FDialogs.Clear();
    vinkAan(7702);
    vinkAan(cVoordracht);
    // The answers are used in the order of the ticked subjects: no for 7702, which keeps the dance
    // model, then yes for 7703, which goes to piano.
    FDialogs.ExpectQuestion(mrNo, S("Overschrijven?"));
    FDialogs.ExpectQuestion(mrYes, S("Overschrijven?"));
    // Subjects dropped on a model take the model under the drop point.
    form->GRModellen()->OnDragDrop(*form->GRVakken(), modelRij(cPiano));
    EXPECT_EQ(FDialogs.Count(), 2);
    EXPECT_EQ(koppeling(7702), cDans);
    EXPECT_EQ(koppeling(cVoordracht), cPiano);

    // No ticks: the subject under the drop point.
    FDialogs.Clear();
    form->Aangevinkt().Clear();
    vakken->LocateID(7704, S("IV_ID"));
    // The drop row is remembered and the cursor then moved to the first record, so the link can
    // reach 7704 only through the drop point and not through the current record.
    const int rij = vakken->RecNo() - 1;
    vakken->First();
    form->GRModellen()->GotoRow(modelRij(cDans));
    form->GRVakken()->OnDragDrop(*form->GRModellen(), rij);
    EXPECT_EQ(koppeling(7704), cDans);

    vakken->LocateID(7702, S("IV_ID"));
    // Unlinking works on the current row, without ticks and, in this test, without a question.
    Trigger(form, "AOntkoppelen");
    EXPECT_EQ(koppeling(7702), -1);

    QStringList params;
    const QString tekst = Afdruk(form, "Overzicht ingerichte vakken modellen", &params);
    EXPECT_TRUE(tekst.contains(S("Overzicht ingerichte vakken modellen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Voordracht"))) << tekst.toStdString();
    // After the drops above it is the recitation course that carries the piano model, while piano
    // itself has the dance model.
    EXPECT_TRUE(tekst.contains(S("Evaluatie piano"))) << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7702"))) << params.join(u',').toStdString();
}

TEST_F(ToekenningTest, SheetsAreAssignedByOrganisedSubject)
{
    auto* form = OpenFromMenu<TDKOEvaluatieFicheToekennenPerIVForm>();
    ASSERT_NE(form, nullptr);
    // A single action leads through the screen. Its caption tells the next step: prepare, execute,
    // then clear.
    QAction* stap = Actie(form, "AStap");
    // An institution without courses to assign: nothing changes.
    const int andere =
        Value(S("SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_ID NOT IN (0, %1)").arg(cZonnedal)).toInt();
    Lookup(form, "LUInstelling")->SetLookupID(andere);
    // Makes sure the look-up took the other institution; otherwise the checks below would pass
    // without having tried anything.
    ASSERT_EQ(Lookup(form, "LUInstelling")->GetLookupID(), andere);
    Trigger(form, "AStap");
    // Preparing without a result does not move on to the next step, so the institution can still
    // be changed.
    EXPECT_EQ(stap->text(), S("V&oorbereiden"));
    EXPECT_TRUE(Lookup(form, "LUInstelling")->isEnabled());
    EXPECT_FALSE(Lookup(form, "LUVak")->isEnabled());

    // The demo links piano and recitation to a model.
    Lookup(form, "LUInstelling")->SetLookupID(cZonnedal);
    Trigger(form, "AStap");
    EXPECT_EQ(stap->text(), S("&Uitvoeren"));
    EXPECT_FALSE(Lookup(form, "LUInstelling")->isEnabled());
    TQumoClientDataSet* rijen = form->CDSRijen();
    // Ella's piano has its sheet already: shown, never ticked.
    EXPECT_EQ(Waarden(rijen, "IV_ID"), (QStringList{S("7701"), S("7703")}));
    EXPECT_EQ(Waarden(rijen, "J_BOOLEAN2"), (QStringList{S("+"), S("-")}));
    Trigger(form, "AAllesSelecteren");
    // Selecting all passes over the piano row, since a course with a sheet may not get a second
    // one.
    EXPECT_EQ(Waarden(rijen, "J_BOOLEAN1"), (QStringList{S("-"), S("+")}));
    rijen->First();
    EXPECT_TRUE(rijen->FieldByName(S("J_BOOLEAN1"))->ReadOnly());
    // Tries the same tick by hand through the grid; the field is read-only on this row and keeps
    // its '-'.
    form->GRRijen()->Model().SetRowChecked(0, true);
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));

    Lookup(form, "LUVak")->SetLookupID(cVoordracht);
    EXPECT_EQ(Waarden(rijen, "IV_ID"), QStringList{S("7703")});
    EXPECT_FALSE(rijen->FieldByName(S("IV_NAAMGEBRUIKER"))->Visible());

    Trigger(form, "AStap");
    EXPECT_EQ(FDialogs.Last().Text, S("Fiches zijn toegekend"));
    // No model was chosen on this screen: 30202 comes from the link between the recitation subject
    // and its model.
    EXPECT_EQ(Rows(S("SELECT DEF_MODEL_FK, DEF_LEERKRACHT_FK FROM DKOEVALUATIEFICHE WHERE DEF_DKOVERIFICATIE_FK = %1 "
                     "AND DEF_INGERICHTVAK_FK = %2")
                       .arg(cWarreOptie)
                       .arg(cVoordracht)),
              QStringList{S("30202|4")});
    EXPECT_EQ(Fiches(cEllaOptie, 7701), 1) << "no second piano sheet";
    EXPECT_EQ(stap->text(), S("&Leegmaken"));
    Trigger(form, "AStap");
    EXPECT_EQ(stap->text(), S("V&oorbereiden"));
    EXPECT_FALSE(rijen->Active());
    EXPECT_TRUE(Lookup(form, "LUInstelling")->isEnabled());
    EXPECT_EQ(Lookup(form, "LUVak")->GetLookupID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 288")).toInt(), 0);
}

TEST_F(ToekenningTest, SheetPointsMoveIntoTheCoursesAndEveryRowRecalculatesItsScore)
{
    auto* form = OpenFromMenu<TDKOVerzamelenPuntenEvaluatieForm>();
    ASSERT_NE(form, nullptr);
    Lookup(form, "LUInstelling")->SetLookupID(cZonnedal);
    QAction* ophalen = Actie(form, "AOphalen");
    EXPECT_FALSE(ophalen->isEnabled()) << "nothing chosen";
    // Only the chosen button's look-up can be used.
    EXPECT_TRUE(Lookup(form, "LUAdmGroep")->isEnabled());
    EXPECT_FALSE(Lookup(form, "LUKlas")->isEnabled());
    EXPECT_FALSE(Lookup(form, "LULeerkracht")->isEnabled());

    // A teacher's choice left behind in a disabled look-up is not sent.
    form->findChild<QRadioButton*>(S("RBLeerkracht"))->setChecked(true);
    EXPECT_TRUE(Lookup(form, "LULeerkracht")->isEnabled());
    TDataSet* leerkrachten = Lookup(form, "LULeerkracht")->LookupDataSet();
    ASSERT_FALSE(leerkrachten->IsEmpty());
    // Takes whichever teacher the list is on; the test needs just some value that stays behind in
    // the look-up.
    const int leerkracht = leerkrachten->FieldByName(S("PS_ID"))->AsInteger();
    Lookup(form, "LULeerkracht")->SetLookupID(leerkracht);
    form->findChild<QRadioButton*>(S("RBAdmGroep"))->setChecked(true);
    // The look-up keeps its value when another button is chosen. This is what gives the check on
    // the sent data its meaning.
    EXPECT_EQ(Lookup(form, "LULeerkracht")->GetLookupID(), leerkracht);

    // Ella's group: a result of her piano sheet, and a second one of the same course.
    Exec(S("INSERT INTO DKOEVALUATIERESULTAAT (DER_ID, DER_DKOEVALUATIEFICHE_FK, DER_EVALUATIECRITERIUM_FK, "
           "DER_PERIODE_FKP, DER_EVALUATIEPUNT) VALUES (34190, 30301, 30222, %1, 10)")
             .arg(Periode("02")));
    // The added result has 10 points, next to the 15 that result 30311 holds already.
    Lookup(form, "LUAdmGroep")->SetLookupID(7701);
    Trigger(form, "AOphalen");
    ASSERT_EQ(FPuntenData.size(), 1);
    // mid(2) skips the institution and the date and leaves group, class and teacher. The teacher
    // is -1 although the look-up still holds one.
    EXPECT_EQ(FPuntenData.at(0).mid(2), (QVariantList{7701, -1, -1}));
    TQumoClientDataSet* rijen = form->CDSPunten();
    EXPECT_EQ(Waarden(rijen, "DER_ID"), (QStringList{S("30311"), S("34190")}));
    EXPECT_EQ(ophalen->text(), S("&Uitvoeren"));
    EXPECT_FALSE(Lookup(form, "LUInstelling")->isEnabled());
    EXPECT_FALSE(Lookup(form, "LUAdmGroep")->isEnabled());

    // Rows of a course without teacher points are green in every cell.
    const auto kleur = [form](int row, int column) {
        // A model may give its background as a brush or as a colour, so both are read. A cell
        // without a background gives an invalid colour.
        const QVariant v = form->GRPunten()->model()->data(form->GRPunten()->model()->index(row, column),
                                                           Qt::BackgroundRole);
        return v.canConvert<QBrush>() ? v.value<QBrush>().color() : v.value<QColor>();
    };
    const int kolommen = form->GRPunten()->model()->columnCount();
    for (int kolom = 0; kolom < kolommen; ++kolom)
        EXPECT_EQ(kleur(0, kolom), TDKOVerzamelenPuntenEvaluatieForm::MoneyGreen()) << kolom;

    // The cursor stands on the last row when the run starts, yet both rows must be handled.
    rijen->Last();
    Trigger(form, "AOphalen");
    // (15 + 10) of 40 on 20 teacher points; the score over both maxima.
    EXPECT_EQ(Rows(S("SELECT DKB_PUNTLERAAR, COALESCE(DKB_PUNTJURY, -1), DKB_SCORE FROM DKOLOOPBAAN WHERE DKB_ID = "
                     "14001")),
              QStringList{S("1250|-1|4167")});
    ASSERT_EQ(FScores.size(), 2) << "once per row, also for one pupil and subject";
    // std::as_const keeps the loop from making a copy of the shared Qt list.
    for (const auto& [jobID, data] : std::as_const(FScores)) {
        EXPECT_EQ(jobID, -1);
        EXPECT_EQ(data.size(), 4);
        EXPECT_EQ(data.at(0).toInt(), 14001);
        EXPECT_EQ(data.at(1).toInt(), 7701);
    }
    EXPECT_EQ(ophalen->text(), S("&Ophalen"));
    EXPECT_FALSE(rijen->Active());
    EXPECT_EQ(Lookup(form, "LUAdmGroep")->GetLookupID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 289")).toInt(), 0);

    // The dancer's course holds teacher points: drawn normally. A failing
    // recalculation keeps the rows.
    Lookup(form, "LUAdmGroep")->SetLookupID(7702);
    Trigger(form, "AOphalen");
    ASSERT_FALSE(rijen->IsEmpty());
    // A cell without a colour of its own passes as well; the point is that it is not green.
    EXPECT_FALSE(kleur(0, 0).isValid() && kleur(0, 0) == TDKOVerzamelenPuntenEvaluatieForm::MoneyGreen());
    // The failing call is found by the size of FScores, so the list is emptied first and 1 then
    // means the next recalculation.
    FScores.clear();
    FScoreFout = 1;
    Doe([form] { Trigger(form, "AOphalen"); });
    EXPECT_EQ(FDialogs.Last().Text, S("Score kan niet berekend worden."));
    // The rows stay and the button still says execute, so the user can try again or clear the
    // screen.
    EXPECT_TRUE(rijen->Active());
    EXPECT_EQ(ophalen->text(), S("&Uitvoeren"));
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(ophalen->text(), S("&Ophalen"));

    // A teacher without sheet points: the screen clears at once.
    FDialogs.Clear();
    form->findChild<QRadioButton*>(S("RBLeerkracht"))->setChecked(true);
    leerkrachten->First();
    QList<int> inDienst;
    // First gathers the ids, then queries them, so the walk through the look-up's own dataset is
    // finished before the test goes on.
    for (; !leerkrachten->Eof(); leerkrachten->Next())
        inDienst << leerkrachten->FieldByName(S("PS_ID"))->AsInteger();
    int zonderPunten = -1;
    // Ends with the last teacher who has no sheet at all; the ASSERT below stops the test if there
    // is none, as -1 would mean that no teacher was chosen.
    for (const int id : std::as_const(inDienst))
        if (Value(S("SELECT COUNT(*) FROM DKOEVALUATIEFICHE WHERE DEF_LEERKRACHT_FK = %1").arg(id)).toInt() == 0)
            zonderPunten = id;
    ASSERT_GT(zonderPunten, 0);
    Lookup(form, "LULeerkracht")->SetLookupID(zonderPunten);
    Trigger(form, "AOphalen");
    // A fetch without rows does not wait for the clear button: the screen is back at its start,
    // with the choice emptied.
    EXPECT_FALSE(rijen->Active());
    EXPECT_EQ(ophalen->text(), S("&Ophalen"));
    EXPECT_EQ(Lookup(form, "LULeerkracht")->GetLookupID(), -1);
    EXPECT_TRUE(Lookup(form, "LUInstelling")->isEnabled());
}

// The demo's Saturday piano class: Ella's piano points go into her course,
// which holds none yet; the score of her piano is recalculated.
TEST_F(ToekenningTest, TheSheetPointsOfTheDemosPianoClassMoveIntoTheCourse)
{
    auto* form = OpenFromMenu<TDKOVerzamelenPuntenEvaluatieForm>();
    ASSERT_NE(form, nullptr);
    Lookup(form, "LUInstelling")->SetLookupID(cZonnedal);
    form->findChild<QRadioButton*>(S("RBKlas"))->setChecked(true);
    // The class must be among the choices of the look-up before it can be set.
    ASSERT_TRUE(Lookup(form, "LUKlas")->LookupDataSet()->Locate(S("KL_ID"), 30503));
    Lookup(form, "LUKlas")->SetLookupID(30503);
    Trigger(form, "AOphalen");
    ASSERT_EQ(FPuntenData.size(), 1);
    // The same list as for a group, now with the class in the middle and -1 on both sides.
    EXPECT_EQ(FPuntenData.at(0).mid(2), (QVariantList{-1, 30503, -1}));
    TQumoClientDataSet* rijen = form->CDSPunten();
    ASSERT_TRUE(rijen->Active());
    // The text result of Ella's sheet is no points row.
    QStringList getoond;
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        getoond << S("%1|%2|%3").arg(rijen->FieldByName(S("DER_ID"))->AsString(),
                                    rijen->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                    rijen->FieldByName(S("DER_EVALUATIEPUNT"))->AsString());
    // A single row for the whole class, which also means that one recalculation is expected below.
    EXPECT_EQ(getoond, QStringList{S("30311|Ella|15")});
    rijen->First();
    const QVariant kleur =
        form->GRPunten()->model()->data(form->GRPunten()->model()->index(0, 0), Qt::BackgroundRole);
    EXPECT_EQ(kleur.canConvert<QBrush>() ? kleur.value<QBrush>().color() : kleur.value<QColor>(),
              TDKOVerzamelenPuntenEvaluatieForm::MoneyGreen())
        << "no teacher points yet";

    Trigger(form, "AOphalen");
    // A run that succeeds reports nothing, so any dialog here would be an error.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // 15 of 20 on 20 teacher points; Warre's dance keeps its own.
    EXPECT_EQ(Rows(S("SELECT DKB_ID, COALESCE(DKB_PUNTLERAAR, -1), COALESCE(DKB_PUNTJURY, -1) FROM DKOLOOPBAAN "
                     "WHERE DKB_ID IN (14001, 14002) ORDER BY DKB_ID")),
              (QStringList{S("14001|1500|-1"), S("14002|1200|-1")}));
    ASSERT_EQ(FScores.size(), 1);
    EXPECT_EQ(FScores.at(0).first, -1);
    // The first two values name the course and the subject whose score is recalculated.
    EXPECT_EQ(FScores.at(0).second.mid(0, 2), (QVariantList{14001, 7701}));
    EXPECT_FALSE(Value(S("SELECT DKB_SCORE FROM DKOLOOPBAAN WHERE DKB_ID = 14001")).isNull());
    EXPECT_EQ(Actie(form, "AOphalen")->text(), S("&Ophalen"));
    // The rows the job kept on the server are removed after the run, without an extra clear.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 289")).toInt(), 0);
}

} // namespace
