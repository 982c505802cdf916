// The learning-area results of the demo group T Klas 1A (Sint-Michiels,
// 2025) in September: the weighted average of a pupil's tests, taken over
// with "&Toepassen", job 186 prepared, recalculated and executed with its
// six values, the closing question, the areas of the group's grade and
// moving on to the next area after processing.

#include "Frmtoetsvakresultaat.h"
#include "Toetsgroepregels.h"
#include "jobs/Toetsgroepjobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

const auto Column = Datasetkolom::Waarden;

constexpr int cSintMichiels = 2;
constexpr int cSchooljaar2025 = 1;
// The group, the period and the area share the number 94601, each in a table of its own, so a job
// value of 94601 doesn't tell which of the three it is; its place in the list does. 94602 is
// mathematics as an area and October as a period.
constexpr int cGroep1A = 94601;
constexpr int cSeptember = 94601;
constexpr int cNederlands = 94601;
constexpr int cWiskunde = 94602;

// Sums points times weight, divides by the weights that counted and rounds a half to the even
// neighbour. 8/1 and 6/3 give 26 / 4 = 6,5, so 6.
TEST(Toetsvakregels, TheAverageSkipsEmptyAndNegativeResultsAndRoundsHalvesToEven)
{
    using Toetsgroepregels::TToetsPunt;
    // A skipped test must lose its weight too: with 8/1 and an empty result of weight 5, counting
    // the weight would give 8 / 6 and so 1 instead of 8. 72,5 and 73,5 stand side by side because
    // rounding halves up would give 73 for the first and still 74 for the second.
    const struct
    {
        const char* Naam;
        QList<TToetsPunt> Toetsen;
        qint32 Gemiddelde;
    } cases[] = {
        {"8/1 and 6/3", {{8, 1}, {6, 3}}, 6},
        {"a test without points", {{8, 1}, {QVariant(), 5}}, 8},
        {"a negative result", {{-1, 4}, {7, 1}}, 7},
        {"all weights 0", {{8, 0}, {6, 0}}, 0},
        {"no points at all", {{QVariant(), 1}}, 0},
        {"72,5", {{72, 1}, {73, 1}}, 72},
        {"73,5", {{73, 1}, {74, 1}}, 74},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Toetsgroepregels::GemiddeldeVanToetsen(c.Toetsen).Gemiddelde, c.Gemiddelde) << c.Naam;
    // The totals behind the average: 8 * 1 + 6 * 3 = 26 points over 1 + 3 = 4 weight.
    const auto g = Toetsgroepregels::GemiddeldeVanToetsen({{8, 1}, {6, 3}});
    EXPECT_EQ(g.TotPunt, 26);
    EXPECT_EQ(g.TotGewicht, 4);
}

// Runs the screen against the embedded server and notes the data of each run of the job, so a test
// can check both what was sent and what was stored.
class ToetsvakresultaatTest : public TModuleTest
{
protected:
    ToetsvakresultaatTest() : TModuleTest("ToetsvakresultaatTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        // Fetched before the recording handler is registered under the same number; fetched
        // afterwards, the wrapper would end up calling itself. The lambdas hold their own copy, as
        // this local is gone when SetUp returns.
        const TServerJobHandler echt = FServer.Server().JobHandler(Toetsgroepjobs::JobToetsvakResultaten);
        TServerJobHandler opgenomen = echt;
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FVoorbereid << data.toList();
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FUitgevoerd << data.toList();
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Toetsgroepjobs::JobToetsvakResultaten, opgenomen);
    }

    // Chooses the lookups from institution down to area and fetches. Returns null when the screen
    // doesn't open, so callers assert on the result first.
    TToetsVakResultaatForm* OpenEnHaalOp(int gebied = cNederlands)
    {
        auto* form = OpenFromMenu<TToetsVakResultaatForm>();
        if (!form)
            return nullptr;
        form->LUInstelling()->SetLookupID(cSintMichiels);
        form->LUSchooljaar()->SetLookupID(cSchooljaar2025);
        // The group isn't set here: it has to follow from the school year by itself.
        EXPECT_EQ(form->LUGroep()->GetLookupID(), cGroep1A) << "the one group";
        form->LUPeriode()->SetLookupID(cSeptember);
        form->LULeergebied()->SetLookupID(gebied);
        Trigger(form, "AOphalen");
        return form;
    }

    // A failed ASSERT leaves this helper but not the calling test, which then goes on at whatever
    // row was current.
    static void NaarLeerling(TToetsVakResultaatForm* form, int inuit)
    {
        ASSERT_TRUE(form->CDSVakResultaat()->Locate(S("IU_ID"), inuit));
    }

    // One "pupil|points|area" text per stored row, sorted by pupil so that lists compare directly.
    // The points show with four decimals and no separator: 78 reads 780000.
    QStringList Opgeslagen()
    {
        return Rows(S("SELECT TV_INUIT_FK, TV_PUNTEN, TV_INGLEERGEBIED_FK FROM TOETSVAKRESULTAAT ORDER BY TV_INUIT_FK"));
    }

    // One entry per run, in order of running: what the job was prepared with and what it was
    // executed with.
    QList<QVariantList> FVoorbereid;
    QList<QVariantList> FUitgevoerd;
};

TEST_F(ToetsvakresultaatTest, TheAverageOfThePupilsTestsIsTakenOverAndStored)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Ingave leergebied resultaat"));
    ASSERT_EQ(FVoorbereid.size(), 1);
    // Institution, school year, group, period, area and whether to recalculate.
    EXPECT_EQ(FVoorbereid.first(), (QVariantList{2, 1, cGroep1A, cSeptember, cNederlands, false}));
    EXPECT_EQ(form->CDSVakResultaat()->RecordCount(), 4);
    EXPECT_FALSE(form->LUGroep()->isEnabled());
    // Noor's reading test: 15,5 of 20 is 78 of 100; the dictation has no points.
    NaarLeerling(form, 13);
    EXPECT_EQ(form->CDSToetsen()->RecordCount(), 2);
    // 15,5 / 20 is 77,5 percent, halfway between 77 and 78, and 78 is the even one.
    EXPECT_EQ(form->Gemiddelde(), 78);
    EXPECT_EQ(form->EDGemiddelde()->text(), S("78"));
    EXPECT_TRUE(form->LBToetsenVan()->text().startsWith(S("Toetsen van : ")));
    Trigger(form, "AToepassen");
    EXPECT_EQ(form->CDSVakResultaat()->FieldByName(S("J_CURRENCY1"))->AsInteger(), 78);
    NaarLeerling(form, 14);
    EXPECT_EQ(form->Gemiddelde(), 90);
    // Pupil 13 is still absent here: taking over changes the screen's dataset, and the table
    // follows when the job is executed.
    EXPECT_EQ(Opgeslagen(), (QStringList{S("14|900000|94601"), S("15|650000|94601")})) << "the demo's before processing";
    Trigger(form, "AVerwerken");
    ASSERT_EQ(FUitgevoerd.size(), 1);
    EXPECT_EQ(FUitgevoerd.first(), (QVariantList{2, 1, cGroep1A, cSeptember, cNederlands, false}));
    EXPECT_EQ(Opgeslagen(), (QStringList{S("13|780000|94601"), S("14|900000|94601"), S("15|650000|94601")}));

    // Recalculating sends true and gives every pupil the average.
    Trigger(form, "AHerbereken");
    EXPECT_EQ(FVoorbereid.last().last(), QVariant(true));
    QStringList punten;
    // Pupil 15 had 65 stored but has an average of 0, so recalculating replaces points that were
    // already there.
    for (int inuit : {13, 14, 15}) {
        NaarLeerling(form, inuit);
        punten << form->CDSVakResultaat()->FieldByName(S("J_CURRENCY1"))->AsString();
    }
    EXPECT_EQ(punten, (QStringList{S("78"), S("90"), S("0")}));

    // The points lie from 0 to 100.
    form->CDSVakResultaat()->Edit();
    EXPECT_ANY_THROW(form->CDSVakResultaat()->FieldByName(S("J_CURRENCY1"))->SetAsFloat(100.5));
    form->CDSVakResultaat()->FieldByName(S("J_CURRENCY1"))->SetText(S("99.5"));
    EXPECT_DOUBLE_EQ(form->CDSVakResultaat()->FieldByName(S("J_CURRENCY1"))->AsFloat(), 99.5);
    // Drops the 99,5, so that the row keeps its recalculated points for the print below.
    form->CDSVakResultaat()->Cancel();

    // The print of the averages.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("gemiddelden.pdf"));
    form->ReportExport(S("Overzicht vakgemiddelden voor geselecteerde toets"), S("PDF"), pdf, false);
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("78"))) << Pdftext::Text(pdf).toStdString();

    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(form->CDSVakResultaat()->Active());
    EXPECT_TRUE(form->LUGroep()->isEnabled());
    EXPECT_EQ(form->JobID(), -1);
}

// Pupil 15 goes from a stored 65 to an average of 0, a change that shows in the table. The single
// execution at the end proves that the No stored nothing.
TEST_F(ToetsvakresultaatTest, TheClosingQuestionStoresOnYesAndDiscardsOnNo)
{
    for (const TModalResult antwoord : {mrNo, mrYes}) {
        auto* form = OpenEnHaalOp();
        ASSERT_NE(form, nullptr);
        NaarLeerling(form, 15);
        Trigger(form, "AToepassen");
        // The answer has to be waiting before CloseForm, which puts the question.
        FDialogs.ExpectQuestion(antwoord, S("nog niet verwerkte gegevens"));
        EXPECT_TRUE(form->CloseForm());
        FMain.reset();
    }
    EXPECT_EQ(Opgeslagen(), (QStringList{S("14|900000|94601"), S("15|0|94601")})) << "only the Yes stored";
    EXPECT_EQ(FUitgevoerd.size(), 1);
}

TEST_F(ToetsvakresultaatTest, TheAreasFollowTheGroupsGradeAndProcessingMovesToTheNext)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    form->CBVolgend()->setChecked(true);
    Trigger(form, "AVerwerken");
    EXPECT_EQ(form->LULeergebied()->GetLookupID(), cWiskunde) << "on to the next area, fetched";
    EXPECT_TRUE(form->CDSVakResultaat()->Active());
    // The fifth value of the job is the area, so the next area was really fetched and not just
    // shown in the lookup.
    EXPECT_EQ(FVoorbereid.last().at(4), QVariant(cWiskunde));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(form->LULeergebied()->GetLookupID(), cWiskunde) << "the last stays";
    Trigger(form, "ALeegmaken");

    // No test of mathematics in October: nothing to take over.
    form->LUPeriode()->SetLookupID(94602);
    form->LULeergebied()->SetLookupID(cWiskunde);
    Trigger(form, "AOphalen");
    // The pupils are listed even without a test; what is missing is an average to take over.
    EXPECT_EQ(form->CDSVakResultaat()->RecordCount(), 4);
    EXPECT_TRUE(form->CDSToetsen()->IsEmpty());
    EXPECT_FALSE(Enabled(form, "AToepassen"));
    EXPECT_EQ(form->Gemiddelde(), 0);
    Trigger(form, "ALeegmaken");

    // A group of grade 3 offers the areas of grade 3 only.
    Exec(S("INSERT INTO TOETSLEERLINGGROEP (TL_ID, TL_CODE, TL_OMSCHRIJVING, TL_LEERJAAR, TL_DIENSTVERBAND_FK, "
           "TL_SCHOOLJAAR_FK) VALUES (94740, 'LJ3', 'Derde', 3, 6, 1)"));
    Exec(S("INSERT INTO INGLEERGEBIED (ILG_ID, ILG_INSTELLING_FK, ILG_LEERJAAR, ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE) "
           "VALUES (94740, 2, 3, 1, 2)"));
    // To another school year and back, so that the groups are read again and the one just inserted
    // can be chosen.
    form->LUSchooljaar()->SetLookupID(2);
    form->LUSchooljaar()->SetLookupID(cSchooljaar2025);
    form->LUGroep()->SetLookupID(94740);
    EXPECT_EQ(Column(*form->CDSLeergebieden(), "ILG_ID"), QStringList{S("94740")});
    EXPECT_EQ(form->LULeergebied()->GetLookupID(), 94740) << "the one area";
    form->LUGroep()->SetLookupID(cGroep1A);
    EXPECT_EQ(Column(*form->CDSLeergebieden(), "ILG_ID"), (QStringList{S("94601"), S("94602")}));
}

} // namespace
