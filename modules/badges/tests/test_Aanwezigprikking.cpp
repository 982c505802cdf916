// The registrations of Thursday 17 December 2026 at Sint-Michiels turned
// into absences, from the menu entry beside the absence-entry institution
// list: job 140's values as the server got them, the modes and the group
// list, the review of the late and absent pupils and "Verwerken".

#include "Frmaanwezigprikking.h"
#include "Frmtijdsvenster.h"
#include "badges/Prikkingjobs.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Reads the values of one field over the rows of a data set, so a whole column can be compared
// with one list.
const auto Column = Datasetkolom::Waarden;
// The key of the institution; the SQL in the coded-row test repeats it as AC_INSTELLING_FK = 2.
constexpr int cSintMichiels = 2;

// Puts a recording layer around the real handler of the conversion job. The tests can then check
// what the screen sent as well as what the job did with it, because each recorded call is still
// carried out. GoogleTest builds a new fixture for each test, so the recorded lists start empty.
class AanwezigPrikkingTest : public TModuleTest
{
protected:
    AanwezigPrikkingTest() : TModuleTest("AanwezigPrikkingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The jobs have to be registered first: the next statement fetches the real handler in
        // order to wrap it.
        Prikkingjobs::RegisterPrikkingJobs(FServer.Server());
        // What the server got, in order.
        const TServerJobHandler echt = FServer.Server().JobHandler(Prikkingjobs::JobOmzettingPrikkingen);
        // Starts as a copy of the real handler, so whatever is not replaced below keeps its
        // behaviour. The lambdas hold their own copy of `echt`, which is needed because they run
        // long after SetUp has returned.
        TServerJobHandler opgenomen = echt;
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Recording comes before the real call, so a run that fails on the server still shows
            // up in the lists.
            FVoorbereid << data.toList();
            FJobIDs << jobID;
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FUitgevoerd << data.toList();
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FOpgeruimd << jobID;
            echt.Clean(session, jobID, data);
        };
        // Registers the wrapper under the same job number, so that the screen's calls pass through
        // it. This happens before the modules are loaded and a screen can start a run.
        FServer.Server().RegisterJobHandler(Prikkingjobs::JobOmzettingPrikkingen, opgenomen);
        // The screen's master browser, TAfwIngaveBrowseInstForm, is not among the classes of the
        // badges module, so loading badges alone does not bring it.
        LoadModule("attendance");
        LoadModule("badges");
    }

    // Opens the screen through its menu entry and picks the institution, as a user would. Returns
    // null when the screen does not open, so each test asserts on the result before using it.
    TAanwezigPrikkingForm* Open()
    {
        auto* form = OpenFromMenu<TAanwezigPrikkingForm>();
        if (!form)
            return nullptr;
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TAfwIngaveBrowseInstForm"));
        // Setting the lookup is expected to reach FISID at once; the later steps depend on that
        // institution.
        form->LEinstelling()->SetLookupID(cSintMichiels);
        EXPECT_EQ(form->FISID, cSintMichiels);
        return form;
    }

    // Checks one class as the grid does, by storing "+" in KL_SELECTED. The cursor stays on that
    // class afterwards.
    static void Vink(TQumoClientDataSet* klassen, const char* code)
    {
        // A failed assertion here leaves only this helper, not the calling test; the test then
        // goes on with the class unchecked.
        ASSERT_TRUE(klassen->Locate(S("KL_CODE"), S(code)));
        klassen->Edit();
        klassen->FieldByName(S("KL_SELECTED"))->SetAsString(S("+"));
        klassen->Post();
    }

    // Gives each row as name|first name|class|mark|absence code|time. It reads whatever CDSData
    // holds for the current tab, so a test selects the tab first: 1 for the late pupils, 2 for the
    // absent ones. The loop leaves the cursor at the end, so a test that needs a certain row must
    // locate it again.
    QStringList Resultaat(TAanwezigPrikkingForm* form)
    {
        QStringList rijen;
        TQumoClientDataSet* data = form->CDSData();
        for (data->First(); !data->Eof(); data->Next())
            rijen << QStringList{data->FieldByName(S("J_TEXT1"))->AsString(), data->FieldByName(S("J_TEXT2"))->AsString(),
                                 data->FieldByName(S("J_SHORTTEXT1"))->AsString(),
                                 data->FieldByName(S("J_BOOLEAN1"))->AsString(),
                                 data->FieldByName(S("J_SHORTTEXT2"))->AsString(),
                                 data->FieldByName(S("J_DATE1"))->DisplayText()}
                         .join(u'|');
        return rijen;
    }

    // FVoorbereid and FJobIDs grow together, one entry for each preparation, so equal indexes
    // belong to the same run. FUitgevoerd holds the values of "Verwerken" and FOpgeruimd the job
    // ids that were cleaned.
    QList<QVariantList> FVoorbereid;
    QList<QVariantList> FUitgevoerd;
    QList<int> FJobIDs;
    QList<int> FOpgeruimd;
};

TEST_F(AanwezigPrikkingTest, WithTheClassWindowsARunNeedsNoTimesAndListsTheLateAndTheAbsent)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The work date, the code "L", only the classes with a window.
    EXPECT_EQ(form->DEDatum()->Date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->ECodeAfwezig()->Text(), S("L"));
    EXPECT_FALSE(form->ECodeAfwezig()->isEnabled());
    TQumoClientDataSet* klassen = form->CDSSelectKlas();
    EXPECT_EQ(Column(*klassen, "KL_CODE"), (QStringList{S("1A")}));
    EXPECT_EQ(Column(*klassen, "KL_TIJDSVENSTER"), (QStringList{S("DAG")}));
    EXPECT_FALSE(form->EBegin()->isEnabled());
    EXPECT_FALSE(form->BKiesVenster()->isEnabled());
    // The check button has no accessor in use here and is found by its object name, so renaming
    // the widget breaks these tests.
    auto* nakijken = form->findChild<QPushButton*>(S("BNakijken"));
    ASSERT_TRUE(nakijken->isEnabled());

    // No class checked: nothing goes to the server.
    nakijken->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen klas(sen) geselecteerd!"));
    EXPECT_TRUE(FVoorbereid.isEmpty());

    Vink(klassen, "1A");
    nakijken->click();
    // Asserted, not expected, because the reads by index below need the entry; the dialog texts
    // are printed to show why a run was refused.
    ASSERT_EQ(FVoorbereid.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    const QVariantList& data = FVoorbereid.at(0);
    ASSERT_EQ(data.size(), 10);
    EXPECT_EQ(data.at(0).toInt(), cSintMichiels);
    // The keys of the checked classes travel as one comma-separated text; "6" is class 1A.
    EXPECT_EQ(data.at(1).toString(), S("6"));
    EXPECT_EQ(data.at(2).toDate(), QDate(2026, 12, 17));
    // The three times still take their places in the list when class windows are used, each as the
    // empty mask text of five characters.
    EXPECT_EQ(data.at(3).toString(), S("  :  "));
    EXPECT_EQ(data.at(4).toString(), S("  :  "));
    EXPECT_EQ(data.at(5).toString(), S("  :  "));
    EXPECT_EQ(data.at(6).toString(), S("L"));
    EXPECT_EQ(data.at(7).toInt(), 1);
    // Tells the job to use the class windows; the run with typed times sends 0 in this place.
    EXPECT_EQ(data.at(8).toInt(), 1);
    // The group mask: only group 0 is checked, so bit 0 gives 1.
    EXPECT_EQ(data.at(9).toInt(), 1);
    // Louise swiped at the entrance after 08:25; Mathis never came; the
    // gate's registration of group 1 does not count.
    EXPECT_EQ(form->PCTabs()->currentIndex(), 1);
    EXPECT_EQ(Resultaat(form), (QStringList{S("Dubois|Louise|1A|+||08:41:20")}));
    form->PCTabs()->setCurrentIndex(2);
    EXPECT_EQ(Resultaat(form), (QStringList{S("Hermans|Mathis|1A|+||")}));

    // The same run with the gate's group too: Louise was there in time.
    form->PCTabs()->setCurrentIndex(0);
    // Adds bit 1 to the mask, so the next run sends 1 + 2 = 3.
    form->CLBGroepen()->item(1)->setCheckState(Qt::Checked);
    nakijken->click();
    ASSERT_EQ(FVoorbereid.size(), 2);
    EXPECT_EQ(FVoorbereid.at(1).at(9).toInt(), 3);
    // One job id for the screen, cleaned before the second run.
    EXPECT_EQ(FJobIDs.at(0), FJobIDs.at(1));
    EXPECT_EQ(form->FJobID, FJobIDs.at(0));
    // One cleaning after two runs: the first run had nothing to clear away.
    EXPECT_EQ(FOpgeruimd, (QList<int>{FJobIDs.at(0)}));
    EXPECT_TRUE(Resultaat(form).isEmpty());
    form->PCTabs()->setCurrentIndex(2);
    EXPECT_EQ(Resultaat(form), (QStringList{S("Hermans|Mathis|1A|+||")}));

    // Closing the screen cleans its job once more.
    const int job = form->FJobID;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(FOpgeruimd, (QList<int>{job, job}));
    // Looks past the screen into the table: no rows of this job type may stay behind.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 140")).toInt(), 0);
}

TEST_F(AanwezigPrikkingTest, TypedTimesNeedAllThreeAndAModeSwitchClearsTheChecks)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* klassen = form->CDSSelectKlas();
    Vink(klassen, "1A");
    EXPECT_EQ(klassen->GetCheckedCount(), 1);
    // Switching to typed times has three effects checked below: the class list loses its filter,
    // its marks are dropped and the half-day choice is disabled.
    form->RBTijden()->click();
    EXPECT_EQ(form->FType, 0);
    // Every class, none checked.
    EXPECT_EQ(Column(*klassen, "KL_CODE"), (QStringList{S("1A"), S("2A")}));
    EXPECT_EQ(klassen->GetCheckedCount(), 0);
    // With typed times the same hours hold for all chosen classes, so the column with the class's
    // own window is hidden.
    EXPECT_FALSE(klassen->FieldByName(S("KL_TIJDSVENSTER"))->Visible());
    EXPECT_FALSE(form->RBVoormiddag()->isEnabled());
    EXPECT_TRUE(form->BKiesVenster()->isEnabled());
    auto* nakijken = form->findChild<QPushButton*>(S("BNakijken"));
    EXPECT_FALSE(nakijken->isEnabled());
    // Only digits are typed; the colon comes from the edit mask.
    Typing::Type(form->EBegin(), S("0800"));
    Typing::Type(form->ETelaat(), S("0825"));
    // Two of the three times are filled; the end is still "  :  ", which is enough to keep the
    // button disabled.
    EXPECT_FALSE(nakijken->isEnabled());

    // The clock picks a general window: its hours fill the three edits.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* keuze = dynamic_cast<TSelTijdsvensterform*>(w); keuze && keuze->isVisible()) {
                // Only the general window is offered, since a detailed one has no single set of
                // three times to hand back.
                EXPECT_EQ(Datasetkolom::Waarden(*keuze->CDSTijden(), "TV_CODE"), (QStringList{S("ALG")}));
                keuze->BOk()->click();
            }
    });
    form->BKiesVenster()->click();
    EXPECT_EQ(form->EBegin()->text(), S("08:00"));
    EXPECT_EQ(form->ETelaat()->text(), S("08:25"));
    // This value can only come from the chosen window, as no end was typed.
    EXPECT_EQ(form->EEinde()->text(), S("12:00"));
    ASSERT_TRUE(nakijken->isEnabled());

    // Both classes have to be checked now, because the mode switch cleared the earlier mark on 1A.
    Vink(klassen, "1A");
    Vink(klassen, "2A");
    nakijken->click();
    ASSERT_EQ(FVoorbereid.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FVoorbereid.at(0).at(1).toString(), S("6,7"));
    EXPECT_EQ(FVoorbereid.at(0).at(3).toString(), S("08:00"));
    EXPECT_EQ(FVoorbereid.at(0).at(4).toString(), S("08:25"));
    EXPECT_EQ(FVoorbereid.at(0).at(5).toString(), S("12:00"));
    EXPECT_EQ(FVoorbereid.at(0).at(7).toInt(), 0);
    // 2A's four pupils did not register at all that morning, and Marie's
    // registration of 07:51 lies before the typed begin.
    form->PCTabs()->setCurrentIndex(2);
    // Six rows: the four pupils of 2A plus Mathis and Marie of 1A.
    EXPECT_EQ(Resultaat(form).size(), 6);
    EXPECT_TRUE(Resultaat(form).contains(S("Hermans|Mathis|1A|+||")));
    EXPECT_TRUE(Resultaat(form).contains(S("Claes|Marie|1A|+||")));

    // Back to the class windows: the checks go and the times are cleared.
    form->RBKlasVensters()->click();
    // The marks are dropped in this direction too, so a class chosen without a window cannot
    // linger in the filtered list.
    EXPECT_EQ(klassen->GetCheckedCount(), 0);
    EXPECT_FALSE(form->EBegin()->isEnabled());
}

TEST_F(AanwezigPrikkingTest, ACodedRowKeepsItsMarkAndVerwerkenStoresTheAbsences)
{
    // Mathis (enrolment 26) was already reported absent that morning; Elise
    // (enrolment 23) did not swipe her card this time.
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR) "
           "SELECT 15901, 26, MIN(AC_ID), '2026-12-17', '2026-12-17', 1, 1 FROM ABSENTIECODE "
           "WHERE AC_INSTELLING_FK = 2 AND AC_CODE <> 'L' AND AC_LEERLING = '+'"));
    Exec(S("DELETE FROM CARDDATA WHERE CT_ID = 1503"));
    // The insert took the lowest code id other than "L", so the test reads back which code that is
    // instead of fixing one in the expected rows.
    const QString ziek = Value(S("SELECT AC_CODE FROM ABSENTIECODE WHERE AC_ID = "
                                 "(SELECT AF_CODE_FKP FROM AFWEZIGHEID WHERE AF_ID = 15901)"))
                             .toString();
    // MIN over no rows gives null, so an empty text means that there was no other code to use and
    // the rows expected below would have no sense.
    ASSERT_FALSE(ziek.isEmpty());
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vink(form->CDSSelectKlas(), "1A");
    form->findChild<QPushButton*>(S("BNakijken"))->click();
    form->PCTabs()->setCurrentIndex(2);
    // The coded row starts with "-" and shows its code, while Elise starts with "+" and no code.
    // Both are absent, but only she is up for processing.
    EXPECT_EQ(Resultaat(form), (QStringList{S("Hermans|Mathis|1A|-|") + ziek + S("|"), S("Wouters|Elise|1A|+||")}));

    // Select all and none pass the coded row; its mark stays.
    form->BSelectNiets(2)->click();
    EXPECT_EQ(Resultaat(form), (QStringList{S("Hermans|Mathis|1A|-|") + ziek + S("|"), S("Wouters|Elise|1A|-||")}));
    form->BSelectAlles(2)->click();
    EXPECT_EQ(Resultaat(form), (QStringList{S("Hermans|Mathis|1A|-|") + ziek + S("|"), S("Wouters|Elise|1A|+||")}));
    // Reads the marks from the table to prove that the selection reached the server and does not
    // live only in the client's rows. The absent pupils carry J_TYPERECORD 1 although they stand
    // on tab 2.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1, J_BOOLEAN1 FROM JOBDATA WHERE J_JOBTYPE = 140 AND J_TYPERECORD = 1 "
                     "ORDER BY J_TEXT1")),
              (QStringList{S("Hermans|-"), S("Wouters|+")}));
    // The coded row cannot be edited.
    ASSERT_TRUE(form->CDSData()->Locate(S("J_TEXT1"), S("Hermans")));
    EXPECT_THROW(form->CDSData()->Edit(), EAbort);

    // "Verwerken" on "Afwezigen": Elise gets the code, Mathis keeps his.
    form->BVerwerken(2)->click();
    // Processing must reach the server exactly once; the values are then read from that single
    // entry.
    ASSERT_EQ(FUitgevoerd.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    const QVariantList& data = FUitgevoerd.at(0);
    ASSERT_EQ(data.size(), 7);
    EXPECT_EQ(data.at(0).toInt(), cSintMichiels);
    // The record type of the absent pupils, the same 1 as J_TYPERECORD above, and not the tab
    // index.
    EXPECT_EQ(data.at(1).toInt(), 1);
    EXPECT_EQ(data.at(2).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(data.at(3).toString(), S("  :  "));
    EXPECT_EQ(data.at(6).toString(), S("L"));
    // One row for each pupil proves two things: Elise got an absence with code "L" for the morning
    // only, and Mathis got no second absence beside the one he had.
    EXPECT_EQ(Rows(S("SELECT AF_INUIT_FK, AC_CODE, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR FROM AFWEZIGHEID "
                     "JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP WHERE AF_INUIT_FK IN (23, 26) AND AF_VAN <= '2026-12-17' "
                     "AND AF_TOT >= '2026-12-17' ORDER BY AF_INUIT_FK")),
              (QStringList{S("23|L|2026-12-17|1|2026-12-17|1"), S("26|") + ziek + S("|2026-12-17|1|2026-12-17|1")}));
    // After processing, Elise's row shows the stored code and keeps its "+" mark.
    EXPECT_EQ(Resultaat(form), (QStringList{S("Hermans|Mathis|1A|-|") + ziek + S("|"), S("Wouters|Elise|1A|+|L|")}));
    // The late pupils were left alone.
    form->PCTabs()->setCurrentIndex(1);
    EXPECT_EQ(Resultaat(form), (QStringList{S("Dubois|Louise|1A|+||08:41:20")}));
}

TEST_F(AanwezigPrikkingTest, AFreshSettingsFileChecksOnlyTheFirstGroupAndTheMaskIsKept)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QListWidget* groepen = form->CLBGroepen();
    // One item for each reader group, 0 to 9; the item index is also the bit number in the mask.
    ASSERT_EQ(groepen->count(), 10);
    EXPECT_EQ(groepen->item(0)->text(), S("Aanwezigheden / te laat"));
    EXPECT_EQ(groepen->item(1)->text(), S("Refter"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(groepen->item(i)->checkState(), i == 0 ? Qt::Checked : Qt::Unchecked) << i;
    EXPECT_EQ(form->FGroepen, 1);

    // The mask of the last run is the screen's own setting.
    groepen->item(0)->setCheckState(Qt::Unchecked);
    // Mark 3 alone gives the mask 1 << 3 = 8.
    groepen->item(3)->setCheckState(Qt::Checked);
    Vink(form->CDSSelectKlas(), "1A");
    // A run is made first because the setting under test is the mask of the last run, not the
    // marks as they stand.
    form->findChild<QPushButton*>(S("BNakijken"))->click();
    EXPECT_EQ(form->FGroepen, 8);
    // Saved explicitly and then deleted, so the second screen can know the mask only from the
    // settings.
    form->SaveFormSettings();
    delete form;
    auto* tweede = OpenFromMenu<TAanwezigPrikkingForm>();
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->FGroepen, 8);
    EXPECT_EQ(tweede->CLBGroepen()->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(tweede->CLBGroepen()->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(AanwezigPrikkingTest, TheMaskOfTheOldSharedSectionIsTakenOverOnce)
{
    {
        // The inner block ends the life of this object before the screen opens, and UpdateFile has
        // written the values by then. The screen thus finds the old section when it reads its
        // settings.
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("Settings"), S("Groepen"), 6);
        ini.WriteString(S("Settings"), S("Ander"), S("blijft"));
        ini.UpdateFile();
    }
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // 6 is 2 + 4, so items 1 and 2 are checked and item 0 is not, which also rules out the default
    // mask of 1.
    EXPECT_EQ(form->FGroepen, 6);
    EXPECT_EQ(form->CLBGroepen()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form->CLBGroepen()->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(form->CLBGroepen()->item(2)->checkState(), Qt::Checked);
    TIniFile ini(Cliconf::GetSettingsIniFileName());
    // The default of -1 cannot be a real mask here, so getting it back shows that the old key is
    // gone. The neighbouring key must survive: just this one value moves, not the whole section.
    EXPECT_EQ(ini.ReadInteger(S("Settings"), S("Groepen"), -1), -1);
    EXPECT_EQ(ini.ReadString(S("Settings"), S("Ander"), QString()), S("blijft"));
    // The new place is a section named after the form class, written by the time the screen is
    // open.
    EXPECT_EQ(ini.ReadInteger(S("TAanwezigPrikkingForm"), S("Groepen"), -1), 6);
}

TEST_F(AanwezigPrikkingTest, AMissingGroupRowIsReported)
{
    // Removed before opening, because the groups are read while the screen opens.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'CRGR' AND P_CODE = 'GROEP4'"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon lezer 4 niet vinden"))) << FDialogs.Texts().join(u'|').toStdString();
    // Groups 0 to 3 are listed and filling stops at the gap; groups 5 to 9 are not added although
    // their rows are still there.
    EXPECT_EQ(form->CLBGroepen()->count(), 4);
}

} // namespace
