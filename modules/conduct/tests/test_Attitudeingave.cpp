// Entering attitude scores on the demo school, from the menu entries
// "Ingave|Attitudes per attitude" and "Ingave|Attitudes per leerling"
// with their chains (institutions, teachers, the teacher's classes): the
// attitude periods offered, the jobs 158 and 194 with their seven values,
// the motivation and quotation rules, the check before processing, next
// and previous, closing without saving, and the lists they print.

#include "Frmattitudebrowse.h"
#include "Frmingaveattitudes.h"
#include "grades/Attitudejobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Attitudetest.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Ids of rows in the demo school. They return as plain numbers in the logged steps, where
// "5,1,4,2026-12-17,0,0,1" starts with class 5, period 1 and teacher 4.
constexpr int cZonnebloem = 1;
constexpr int cCoppens = 4; // first of the teachers of 6A by name
constexpr int cKlas6A = 5;
constexpr int cPeriodeP1 = 1; // the first trimester, an attitude period too
constexpr int cConcentratie = 1; // configured attitude IA_ID
constexpr int cSamenwerken = 2;
// The number in each name is the quotation that comes with the motivation, while the value is its
// OM_ID. Choosing cMotivatie20, id 2, thus puts 20 in J_INTEGER5 and not 2.
constexpr int cMotivatie10 = 1; // "Is snel afgeleid ..."
constexpr int cMotivatie20 = 2; // "Moet vaak aangespoord worden ..."
constexpr int cMotivatie30 = 3; // "Werkt meestal geconcentreerd."

using Attitudetest::Column;

QString Waarde(const QVariant& v)
{
    // A date and time is cut down to its date, so the logged text does not depend on the time
    // part. The other values use the variant's own text.
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(S("yyyy-MM-dd"));
    return v.toString();
}

// Chooses the id in the look-up as the user does.
void Kies(TQumoLookupEdit* edit, qint64 id)
{
    // A null look-up ends only this helper, not the test that called it. The choice is set by
    // code, so it also works on a look-up that is disabled at that moment, as the motivation is on
    // a row without a quotation.
    ASSERT_NE(edit, nullptr);
    Qumodlg::RunAction([&] { edit->SetLookupID(id); });
}

// The fixture wraps the handlers of both entry jobs, so that FStappen shows which server steps an
// action caused and in what order. The helpers bring a form to a given stage, and Evaluaties shows
// what has really been stored.
class AttitudeIngaveTest : public TModuleTest
{
protected:
    AttitudeIngaveTest() : TModuleTest("AttitudeIngaveTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("conduct");
        // The quotation 20 of "Concentratie" is configured too.
        Exec(S("INSERT INTO INGERICHTEMOTIVATIE (NM_ID, NM_ATTITUDEMODEL_FK, NM_OFFMOTIVATIE_FK, NM_FLAGS) "
               "VALUES (901, 1, 2, 0)"));
        // The real handlers have to be registered before the loop can copy them.
        Attitudejobs::RegisterAttitudeJobs(FServer.Server());
        for (int jobType : {Attitudejobs::JobIngaveAttitudes, Attitudejobs::JobIngaveAttitudesLeerlingen}) {
            // Each lambda holds its own copy of the real handler, so registering the wrapper under
            // the same job type does not make it call itself.
            const TServerJobHandler echt = FServer.Server().JobHandler(jobType);
            TServerJobHandler opgenomen = echt;
            opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
                // The step is logged before the real handler runs, so a refused job is still
                // visible. An empty FStappen therefore means that the server was not asked at all.
                FStappen << S("prepare:") + Lijst(data);
                echt.Prepare(session, jobID, data);
            };
            opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
                FStappen << S("execute:") + Lijst(data);
                return echt.Execute(session, jobID, data);
            };
            opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
                // Cleaning is logged with the job's data and not its number. This shows that the
                // job is cleaned with the same seven values it was prepared with.
                FStappen << S("clean:") + Lijst(data);
                echt.Clean(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(jobType, opgenomen);
        }
    }

    static QString Lijst(const QVariant& data)
    {
        // Joins the job's values with commas. The seventh is the attitude on the screen per
        // attitude and the pupil on the screen per pupil, so the same text can mean two different
        // things.
        QStringList waarden;
        for (const QVariant& v : data.toList())
            waarden << Waarde(v);
        return waarden.join(u',');
    }

    // The entry per attitude on 6A, period AT1, group "WH" and the attitude
    // "Concentratie".
    TIngaveAttitudesForm* OpenPerAttitude()
    {
        auto* form = OpenFromMenu<TIngaveAttitudesForm>();
        if (!form)
            return nullptr;
        auto* klassen = dynamic_cast<TBrowseAttitudePersoneelKlassenForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(klassen, nullptr);
        // Teacher and class are already filled in from the browse screens the form was opened
        // through; the helper checks them instead of choosing them.
        EXPECT_EQ(form->EPersoneelslid()->GetLookupID(), cCoppens);
        EXPECT_EQ(form->EKlas()->GetLookupID(), cKlas6A);
        Kies(form->EPeriode(), cPeriodeP1);
        // The group goes before the attitude because it filters the attitudes on offer.
        Kies(form->EGroep(), Groep("WH"));
        Kies(form->EAttitude(), cConcentratie);
        return form;
    }

    // The same, prepared.
    TIngaveAttitudesForm* Voorbereid()
    {
        auto* form = OpenPerAttitude();
        // The action is triggered only when enabled, and a form that did not get prepared comes
        // back as null. A test thus needs one assertion to know that it has a form with an open
        // job.
        if (form && form->AVoorbereiden()->isEnabled())
            form->AVoorbereiden()->trigger();
        EXPECT_TRUE(form && form->Prepared()) << FDialogs.Texts().join(u'|').toStdString();
        return form && form->Prepared() ? form : nullptr;
    }

    // Types a quotation in the pupil's row, without motivation.
    static void ZetQuotering(TIngaveAttitudesBaseForm* form, const char* veld, int waarde, int quotering)
    {
        // Writes the quotation straight into the row and leaves the motivation alone, which
        // choosing a motivation cannot do. The field picks the row: J_INTEGER1 is the pupil on the
        // screen per attitude, J_INTEGER7 the attitude on the screen per pupil.
        TQumoClientDataSet& rijen = *form->CDSIngaveAttitude();
        ASSERT_TRUE(rijen.Locate(S(veld), waarde));
        rijen.Edit();
        rijen.FieldByName(S("J_INTEGER5"))->SetAsInteger(quotering);
        rijen.Post();
    }

    qint64 Groep(const char* code)
    {
        // The id is looked up by its code, so the tests do not depend on the number the group has
        // in the demo data.
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ARGR' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }

    // The entry row of the pupil.
    static bool NaarLeerling(TIngaveAttitudesBaseForm* form, int leerling)
    {
        // Leaves the cursor on the pupil's row, which is the row the motivation look-up then
        // writes to.
        return form->CDSIngaveAttitude()->Locate(S("J_INTEGER1"), leerling);
    }

    QStringList Evaluaties()
    {
        // One string per score: pupil, attitude, quotation, motivation and staff member, with
        // nothing between the bars for a null. "1|1|40||1" is pupil 1 with quotation 40 and no
        // motivation. The fixed order lets two snapshots be compared as they are.
        return Rows(S("SELECT AE_LEERLING_FK, AE_INGATTITUDE_FK, AE_QUOTERING, AE_OFFMOTIVATIE_FK, AE_PERSONEEL_FK "
                      "FROM ATTITUDEEVALUATIE ORDER BY AE_LEERLING_FK, AE_INGATTITUDE_FK"));
    }

    int JobRijen(int jobType)
    {
        // Counts over every job of this type, not just the form's own, so zero means that no job
        // left rows behind.
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1").arg(jobType)).toInt();
    }

    QStringList FStappen;
};

// ------------------------------------------------------------ per attitude

TEST_F(AttitudeIngaveTest, OnlyAttitudePeriodsAreOfferedAndPreparingSendsTheSevenValues)
{
    auto* form = OpenPerAttitude();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Caption(), S("Rapport Ingave Attitudes per klas per attitude"));
    // T1, HOUD and PBT are no attitude periods.
    EXPECT_EQ(Column(*form->CDSSelectPeriode(), "PE_CODE"), (QStringList{S("P1"), S("P2")}));
    EXPECT_EQ(Column(*form->CDSSelectAttitudeGroep(), "P_CODE"), (QStringList{S("SV"), S("WH")}));
    // The group filters the attitudes of the class's model.
    EXPECT_EQ(Column(*form->CDSSelectIngAttitude(), "OT_TITEL"), QStringList{S("Concentratie")});
    EXPECT_FALSE(form->AVerwerken()->isEnabled());
    ASSERT_TRUE(form->AVoorbereiden()->isEnabled());
    EXPECT_FALSE(form->CBQuotering()->isEnabled());

    Trigger(form, "AVoorbereiden");
    // Class 5, period 1, teacher 4, the date, two zeros and attitude 1. It is the only step, so
    // opening the form and choosing the values had not started a job yet.
    EXPECT_EQ(FStappen, QStringList{S("prepare:5,1,4,2026-12-17,0,0,1")});
    EXPECT_TRUE(form->Prepared());
    // One button serves both stages: preparing turns it into the button for processing, and
    // processing turns it back.
    EXPECT_EQ(form->BActie()->defaultAction(), form->AVerwerken());
    // The list names QWidget* because the selectors are of different types. They are locked since
    // the job was prepared for exactly these values.
    for (QWidget* selector : std::initializer_list<QWidget*>{form->EPersoneelslid(), form->EKlas(), form->EPeriode(),
                                                             form->EGroep(), form->EAttitude()})
        EXPECT_FALSE(selector->isEnabled()) << selector->objectName().toStdString();
    EXPECT_TRUE(form->CBQuotering()->isEnabled());
    // A row per pupil of 6A with what is stored.
    TQumoClientDataSet& rijen = *form->CDSIngaveAttitude();
    // Pupils without a score get a row too. Pupil 1 shows the stored 30 with its motivation, pupil
    // 4 has an empty quotation, and that also keeps the motivation disabled.
    EXPECT_EQ(rijen.RecordCount(), 6);
    ASSERT_TRUE(NaarLeerling(form, 1));
    EXPECT_EQ(rijen.FieldByName(S("J_INTEGER5"))->AsInteger(), 30);
    EXPECT_EQ(rijen.FieldByName(S("AE_OFFMOTIVATIE"))->AsString(), S("Werkt meestal geconcentreerd."));
    EXPECT_EQ(rijen.FieldByName(S("AE_QUOTERING"))->AsString(), S("Werkt goed mee"));
    EXPECT_EQ(rijen.FieldByName(S("J_LONGTEXT2"))->AsString(), S("Peeters"));
    ASSERT_TRUE(NaarLeerling(form, 4));
    EXPECT_TRUE(rijen.FieldByName(S("J_INTEGER5"))->IsNull());
    EXPECT_FALSE(form->EMotivatie()->isEnabled());
    // The change mark is ticked in the grid and posted at once.
    ASSERT_TRUE(NaarLeerling(form, 4));
    // RecNo counts from 1 and the rows of the grid from 0.
    form->Grid()->Model().SetRowChecked(form->CDSIngaveAttitude()->RecNo() - 1, true);
    EXPECT_EQ(rijen.State(), dsBrowse);
    EXPECT_EQ(rijen.FieldByName(S("GEWIJZIGD"))->AsString(), S("+"));
    // No rows are added or deleted by hand.
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
}

TEST_F(AttitudeIngaveTest, TheNameColumnsSortOnTheirHiddenKeys)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    // Lars sorts last by his key, whatever his first name says.
    Exec(S("UPDATE JOBDATA SET J_LONGTEXT3 = 'zz' WHERE J_JOBID = %1 AND J_INTEGER1 = 4").arg(form->JobID()));
    form->CDSIngaveAttitude()->Refresh();
    form->Grid()->SortByColumn(form->Grid()->ColumnByName(S("J_LONGTEXT1")));
    EXPECT_EQ(Column(*form->CDSIngaveAttitude(), "J_LONGTEXT1"),
              (QStringList{S("Fien"), S("Lotte"), S("Noor"), S("Seppe"), S("Wout"), S("Lars")}));
}

TEST_F(AttitudeIngaveTest, AMotivationBringsItsQuotationAndEscapeEmptiesIt)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& rijen = *form->CDSIngaveAttitude();
    ASSERT_TRUE(NaarLeerling(form, 4));
    Kies(form->EMotivatie(), cMotivatie20);
    EXPECT_EQ(rijen.FieldByName(S("J_INTEGER5"))->AsInteger(), 20);
    EXPECT_EQ(rijen.FieldByName(S("GEWIJZIGD"))->AsString(), S("+"));
    EXPECT_TRUE(form->EMotivatie()->isEnabled());
    // Choosing -1 clears the motivation and takes the quotation with it, which disables the
    // look-up again.
    Kies(form->EMotivatie(), -1);
    EXPECT_TRUE(rijen.FieldByName(S("J_INTEGER5"))->IsNull());
    EXPECT_FALSE(form->EMotivatie()->isEnabled());

    // The choice list offers the motivations of the quotation only.
    Kies(form->EMotivatie(), cMotivatie30);
    ASSERT_EQ(rijen.FieldByName(S("J_INTEGER5"))->AsInteger(), 30);
    form->EMotivatie()->Editor()->setFocus();
    // The focus events are sent by hand, so the test does not depend on the window really being
    // active. Gaining focus narrows the list to quotation 30, and losing it brings back the full
    // list, which the other rows need to show their texts.
    QApplication::sendEvent(form->EMotivatie()->Editor(), new QFocusEvent(QEvent::FocusIn));
    EXPECT_EQ(Column(*form->CDSMotivering(), "OM_ID"), QStringList{S("3")});
    QApplication::sendEvent(form->EMotivatie()->Editor(), new QFocusEvent(QEvent::FocusOut));
    EXPECT_EQ(Column(*form->CDSMotivering(), "OM_ID"), (QStringList{S("1"), S("2"), S("3")}));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form->CBQuotering(), &escape);
    // Escape empties the quotation but neither posts nor cancels the row, so the user can go on
    // editing it.
    EXPECT_EQ(rijen.State(), dsEdit);
    EXPECT_TRUE(rijen.FieldByName(S("J_INTEGER5"))->IsNull());
    EXPECT_FALSE(form->EMotivatie()->isEnabled());
}

TEST_F(AttitudeIngaveTest, AQuotationWithoutMotivationRefusesProcessing)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    const QStringList voor = Evaluaties();
    ASSERT_TRUE(NaarLeerling(form, 4));
    Kies(form->EMotivatie(), cMotivatie20);
    // Pupil 4 is complete, while pupil 5 has a quotation without a motivation. That one row is
    // enough to refuse the whole screen, including the valid change.
    ZetQuotering(form, "J_INTEGER1", 5, 40);
    FStappen.clear();
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Officiële motivatie is niet ingevuld...")});
    EXPECT_EQ(Evaluaties(), voor);
    // The refusal comes from the form itself, before a job step reaches the server, so the
    // prepared rows are still there to be corrected.
    EXPECT_TRUE(FStappen.isEmpty());
    EXPECT_TRUE(form->Prepared());
    EXPECT_FALSE(form->EKlas()->isEnabled());
}

TEST_F(AttitudeIngaveTest, ProcessingStoresTheScoresAndEmptiesTheScreen)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(NaarLeerling(form, 4));
    Kies(form->EMotivatie(), cMotivatie20);
    ASSERT_TRUE(NaarLeerling(form, 2));
    Kies(form->EMotivatie(), cMotivatie30);
    // Kept before processing, because the screen gives up its job there and the last query still
    // needs the number.
    const int jobID = form->JobID();
    FStappen.clear();
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FStappen, (QStringList{S("execute:5,1,4,2026-12-17,0,0,1"), S("clean:5,1,4,2026-12-17,0,0,1")}));
    // Pupil 2 goes from quotation 10 by staff member 1 to 30 by teacher 4, and pupil 4 is new.
    // Pupils 1 and 3 were not touched and keep staff member 1, so unchanged rows are not written
    // again under the current teacher.
    EXPECT_EQ(Evaluaties(), (QStringList{S("1|1|30|3|1"), S("2|1|30|3|4"), S("3|1|30|3|1"), S("4|1|20|2|4")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    EXPECT_FALSE(form->Prepared());
    EXPECT_EQ(form->BActie()->defaultAction(), form->AVoorbereiden());
    EXPECT_EQ(form->EKlas()->GetLookupID(), -1);
    EXPECT_EQ(form->EAttitude()->GetLookupID(), -1);
    EXPECT_TRUE(form->EKlas()->isEnabled());
    EXPECT_TRUE(form->EPersoneelslid()->isEnabled());
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(AttitudeIngaveTest, RowsLeftAsPreparedKeepWhatOthersStoredSince)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    // Someone else scores Peeters while this job is open.
    Exec(S("UPDATE ATTITUDEEVALUATIE SET AE_QUOTERING = 40, AE_OFFMOTIVATIE_FK = NULL WHERE AE_LEERLING_FK = 1"));
    ASSERT_TRUE(NaarLeerling(form, 4));
    Kies(form->EMotivatie(), cMotivatie20);
    Trigger(form, "AVerwerken");
    EXPECT_EQ(Evaluaties(), (QStringList{S("1|1|40||1"), S("2|1|10|1|1"), S("3|1|30|3|1"), S("4|1|20|2|4")}));
}

TEST_F(AttitudeIngaveTest, NextOnTheLastAttitudeSavesWithoutTheCheckAndPreparesItAgain)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    // The same row that makes processing refuse in the test above. Moving to another attitude has
    // to save it all the same.
    ZetQuotering(form, "J_INTEGER1", 5, 40);
    FStappen.clear();
    Trigger(form, "AVolgendeAttitude");
    // Saved although processing would refuse the row.
    EXPECT_TRUE(Evaluaties().contains(S("5|1|40||4")));
    // The old job is executed and cleaned before the new one is prepared. The group holds one
    // attitude, so "next" has nowhere to go and prepares the same one again, this time with the
    // stored scores.
    EXPECT_EQ(FStappen, (QStringList{S("execute:5,1,4,2026-12-17,0,0,1"), S("clean:5,1,4,2026-12-17,0,0,1"),
                                     S("prepare:5,1,4,2026-12-17,0,0,1")}));
    EXPECT_EQ(form->EAttitude()->GetLookupID(), cConcentratie);
    EXPECT_EQ(form->EAttitude()->Text(), S("Concentratie"));
    EXPECT_TRUE(form->Prepared());
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    Trigger(form, "AVorigeAttitude");
    EXPECT_EQ(form->EAttitude()->GetLookupID(), cConcentratie);
    EXPECT_TRUE(form->Prepared());
}

TEST_F(AttitudeIngaveTest, ClosingWhilePreparedSavesNothingAndCleansTheJob)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    const QStringList voor = Evaluaties();
    ASSERT_TRUE(NaarLeerling(form, 4));
    // Leaves a change that has not been processed, so closing has something to lose.
    Kies(form->EMotivatie(), cMotivatie10);
    // Makes sure the job has rows at this point; otherwise the count of zero after closing would
    // prove nothing.
    ASSERT_TRUE(JobRijen(Attitudejobs::JobIngaveAttitudes) > 0);
    FStappen.clear();
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Evaluaties(), voor);
    // Cleaning is the only step: no execute, so the change is dropped together with the job's
    // rows.
    EXPECT_EQ(FStappen, QStringList{S("clean:5,1,4,2026-12-17,0,0,1")});
    EXPECT_EQ(JobRijen(Attitudejobs::JobIngaveAttitudes), 0);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(AttitudeIngaveTest, EmptyingCleansWithoutSaving)
{
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    const QStringList voor = Evaluaties();
    ASSERT_TRUE(NaarLeerling(form, 4));
    Kies(form->EMotivatie(), cMotivatie10);
    // Emptying drops the change and the job just as closing does, but the form stays open with its
    // selectors cleared, ready for another choice.
    Trigger(form, "AAnnuleren");
    EXPECT_EQ(Evaluaties(), voor);
    EXPECT_EQ(JobRijen(Attitudejobs::JobIngaveAttitudes), 0);
    EXPECT_FALSE(form->Prepared());
    EXPECT_EQ(form->EPeriode()->GetLookupID(), -1);
}

TEST_F(AttitudeIngaveTest, TheListsPrintTheEnteredAttitudes)
{
    // The folder goes when the test ends, so both files are read back before that.
    QTemporaryDir dir;
    auto* form = Voorbereid();
    ASSERT_NE(form, nullptr);
    const QString gekozen = dir.filePath(S("gekozen.pdf"));
    form->ReportExport(S("Ingegeven attitudes gekozen attitude"), S("PDF"), gekozen, false);
    const QString gekozenTekst = Pdftext::Text(gekozen);
    for (const char* verwacht : {"Peeters", "Janssens", "Werkt goed mee", "Werkt meestal geconcentreerd."})
        EXPECT_TRUE(gekozenTekst.contains(S(verwacht))) << verwacht << ": " << gekozenTekst.toStdString();
    const QString alle = dir.filePath(S("alle.pdf"));
    // This list is not limited to the chosen attitude, so the name of the attitude is expected in
    // its text as well.
    form->ReportExport(S("Alle ingegeven attitudes"), S("PDF"), alle, false);
    const QString alleTekst = Pdftext::Text(alle);
    for (const char* verwacht : {"Peeters", "Janssens", "Concentratie", "Werkt niet mee", "Werkt meestal geconcentreerd."})
        EXPECT_TRUE(alleTekst.contains(S(verwacht))) << verwacht << ": " << alleTekst.toStdString();
}

// --------------------------------------------------------------- per pupil

TEST_F(AttitudeIngaveTest, PerPupilTheRowsAreTheModelsAttitudesAndAQuotationAloneIsSaved)
{
    auto* form = OpenFromMenu<TIngaveAttitudesLeerlingenForm>();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Caption(), S("Rapport Ingave Attitudes per klas per leerling"));
    EXPECT_EQ(form->EKlas()->GetLookupID(), cKlas6A);
    EXPECT_EQ(form->CDSLeerlingKlasLijst()->RecordCount(), 6);
    Kies(form->EPeriode(), cPeriodeP1);
    Kies(form->ELeerling(), 1);
    Trigger(form, "AVoorbereiden");
    // The last 1 is the pupil here, not an attitude. The pupil's look-up stays free after
    // preparing, unlike the attitude on the other screen.
    EXPECT_EQ(FStappen, QStringList{S("prepare:5,1,4,2026-12-17,0,0,1")});
    // The pupil stays free; staff, class and period are locked.
    EXPECT_TRUE(form->ELeerling()->isEnabled());
    EXPECT_FALSE(form->EPeriode()->isEnabled());
    TQumoClientDataSet& rijen = *form->CDSIngaveAttitude();
    // A row per attitude of the model, the one of "Sociale vaardigheden" before the one of
    // "Werkhouding", so attitude 2 comes before attitude 1.
    EXPECT_EQ(Column(rijen, "J_INTEGER7"), (QStringList{S("2"), S("1")}));
    EXPECT_EQ(Column(rijen, "ATTITUDEGROEP"), (QStringList{S("Sociale vaardigheden"), S("Werkhouding")}));
    EXPECT_EQ(Column(rijen, "OFFATTITUDE"),
              (QStringList{S("Werkt samen met medeleerlingen"), S("Werkt geconcentreerd aan een taak")}));
    // No motivation is given, which the screen per attitude refuses. Here the row is stored as
    // "20|", with a null motivation and no message.
    ZetQuotering(form, "J_INTEGER7", cSamenwerken, 20);
    FStappen.clear();
    Trigger(form, "AVerwerken");
    // value(0) gives an empty string when nothing was logged, so the test fails on the comparison
    // instead of on the index.
    EXPECT_EQ(FStappen.value(0), S("execute:5,1,4,2026-12-17,0,0,1"));
    EXPECT_EQ(Rows(S("SELECT AE_QUOTERING, AE_OFFMOTIVATIE_FK FROM ATTITUDEEVALUATIE "
                     "WHERE AE_LEERLING_FK = 1 AND AE_INGATTITUDE_FK = 2")),
              QStringList{S("20|")});
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->ELeerling()->GetLookupID(), -1);
}

TEST_F(AttitudeIngaveTest, PerPupilNextGoesToTheNextPupilAndTheListPrints)
{
    QTemporaryDir dir;
    auto* form = OpenFromMenu<TIngaveAttitudesLeerlingenForm>();
    ASSERT_NE(form, nullptr);
    Kies(form->EPeriode(), cPeriodeP1);
    // Jacobs, Janssens, Maes, Mertens, Peeters, Willems.
    Kies(form->ELeerling(), 2);
    Trigger(form, "AVoorbereiden");
    const QString lijst = dir.filePath(S("leerling.pdf"));
    // The list is exported before moving on, while the rows are still those of pupil 2, whose
    // score reads "Werkt niet mee".
    form->ReportExport(S("Ingegeven attitudes leerling"), S("PDF"), lijst, false);
    const QString tekst = Pdftext::Text(lijst);
    for (const char* verwacht : {"Werkhouding", "Werkt niet mee"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    FStappen.clear();
    Trigger(form, "AVolgendeLeerling");
    EXPECT_EQ(form->ELeerling()->GetLookupID(), 3);
    EXPECT_EQ(form->ELeerling()->Text(), S("Maes Noor"));
    // Only the last step is compared: whatever was saved before it, moving on has to end with a
    // job prepared for pupil 3.
    EXPECT_EQ(FStappen.last(), S("prepare:5,1,4,2026-12-17,0,0,3"));
}

// ------------------------------------------------------------ the server

TEST_F(AttitudeIngaveTest, TheServerRefusesAPeriodThatIsNoAttitudePeriodAndRowsOutsideTheJob)
{
    auto* form = OpenPerAttitude();
    ASSERT_NE(form, nullptr);
    // T1 is a period of the class, but no attitude period.
    EXPECT_THROW(form->PrepareJob(Attitudejobs::JobIngaveAttitudes, form->GetJobID(),
                                  TQumoForm::CreateJobData({cKlas6A, 3, cCoppens, QDate(2026, 12, 17), 0, 0,
                                                            cConcentratie})),
                 EQumoError);
    Trigger(form, "AVoorbereiden");
    // Turns the row of pupil 4 into one for pupil 99, who is not in the class, with a quotation
    // and a matching motivation. Only the pupil is wrong, so nothing else can cause the refusal.
    Exec(S("UPDATE JOBDATA SET J_INTEGER1 = 99, J_INTEGER5 = 20, J_INTEGER6 = 2 WHERE J_JOBID = %1 AND J_INTEGER1 = 4")
             .arg(form->JobID()));
    const QStringList voor = Evaluaties();
    // First the job alone, where the error reaches the caller, then the same job through the
    // action, where it becomes a message. The second attempt works because the refused one left
    // the job's rows in place.
    EXPECT_THROW(form->ExecuteJob(Attitudejobs::JobIngaveAttitudes, form->JobID(),
                                  TQumoForm::CreateJobData(form->JobData())),
                 EQumoError);
    EXPECT_EQ(Evaluaties(), voor);
    // Refused while processing, the screen stays prepared.
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De ingave bevat een leerling of attitude die niet bij de klas hoort.")});
    FDialogs.Clear();
    EXPECT_EQ(Evaluaties(), voor);
    EXPECT_TRUE(form->Prepared());
    EXPECT_FALSE(form->EKlas()->isEnabled());
    // A refused job is not cleaned, so the user still has the entered rows on the screen.
    EXPECT_GT(JobRijen(Attitudejobs::JobIngaveAttitudes), 0);
}

TEST_F(AttitudeIngaveTest, TheJobsNeedTheScreensRights)
{
    // The same seven values that the form sends. The test works on sessions without a form, so it
    // is the server that has to check the rights.
    const QVariantList data{cKlas6A, cPeriodeP1, cCoppens, QDateTime(QDate(2026, 12, 17), QTime()), 0, 0,
                            cConcentratie};
    // Right 1 on the form is enough to prepare the job and read its rows, but not to execute it.
    FServer.CreateUser(S("lezer"), {{S("TIngaveAttitudesForm"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    const int job = Serverjobs::GetJobID(*lezer);
    Serverjobs::PrepareJob(*lezer, Attitudejobs::JobIngaveAttitudes, job, data);
    // Gives every row a valid quotation and motivation. Without a change there would be nothing to
    // store, and unchanged scores would not show that the refusal worked.
    Exec(S("UPDATE JOBDATA SET J_INTEGER5 = 10, J_INTEGER6 = 1 WHERE J_JOBID = %1").arg(job));
    const QStringList voor = Evaluaties();
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, Attitudejobs::JobIngaveAttitudes, job, data), std::exception);
    EXPECT_EQ(Evaluaties(), voor);
    FServer.CreateUser(S("niemand"), {});
    auto niemand = FServer.Login(S("niemand"));
    // Without any right on the form even preparing is refused. The other job type is used here, so
    // both jobs are covered.
    EXPECT_THROW(Serverjobs::PrepareJob(*niemand, Attitudejobs::JobIngaveAttitudesLeerlingen,
                                        Serverjobs::GetJobID(*niemand), data),
                 std::exception);
}

} // namespace
