// "&Afwezigheden|&Ingave afwezigheden|Opvullen uit ingave per lesuur": the
// late and absent pupils of one lesson hour become half-day absences of the
// chosen classes (job 310), on the demo school's lesson-hour attendance of
// Thursday 17 December 2026; and the dialog of its scheduled run.

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Klok.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scheduledjobform.h"
#include "widgets/Settingsframe.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Joins the rows with " | " into one std::string, so a failed comparison prints as readable text.
// Two absences become "13|1|l | 22|1|-". The expected list goes through the same function, so both
// sides of a comparison have the same form.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

// The institutions' IDs in the demo data. The SQL below writes them as plain 1 and 2 in
// AC_INSTELLING_FK, so a change here has to be made there too.
constexpr int cZonnebloem = 1;
constexpr int cSintMichiels = 2;
// The demo's late-arrival code of Sint-Michiels.
constexpr int cTeLaatSintMichiels = 23;
// The SQL texts repeat this day as '2026-12-17', so the constant and those texts have to change
// together.
const QDate cDag(2026, 12, 17);

// Each test opens the form on an institution of the list, works through its widgets and actions,
// and then reads the database or the form again. The clock and the codes are prepared in SetUp, so
// a test that needs another hour or the codes of Sint-Michiels sets them before it calls Open().
class LesuurAanwezighedenTest : public TModuleTest
{
protected:
    LesuurAanwezighedenTest() : TModuleTest("LesuurAanwezighedenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
        // Nine o'clock makes the form propose the morning and lesson hour 1. The tests that fetch
        // classes rely on this, as they never choose a half day themselves.
        Klok::SetVast(QDateTime(cDag, QTime(9, 0)));
        // Both schools get a late and an absent code; De Zonnebloem has "L".
        Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
               "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_VERIFICATIEREGISTER, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) VALUES "
               "(901, 1, '-', 'Afwezig tijdens de les', 'R', 'R', 3, '-', '+', '-', 0, 1, 'U')"));
        // The highest absence ID before the test writes anything. Afwezigheden() shows rows above
        // it only. COALESCE turns the null of an empty table into 0, so that every new row would
        // still count.
        FVoorTest = Value(S("SELECT COALESCE(MAX(AF_ID), 0) FROM AFWEZIGHEID")).toLongLong();
    }

    void TearDown() override
    {
        // The clock is set by a static call and not held by the fixture, so it is handed a null
        // date-time here; otherwise the fixed hour could reach a later test.
        Klok::SetVast(QDateTime());
        TModuleTest::TearDown();
    }

    // Sint-Michiels' late code of the demo written "l", and an absent code.
    void CodesSintMichiels()
    {
        // The small letter differs on purpose from the "L" of De Zonnebloem, so that the tests can
        // tell a comparison that ignores case from an exact one.
        Exec(S("UPDATE ABSENTIECODE SET AC_CODE = 'l' WHERE AC_ID = %1").arg(cTeLaatSintMichiels));
        Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
               "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_VERIFICATIEREGISTER, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) VALUES "
               "(903, 2, '-', 'Afwezig tijdens de les', 'R', 'R', 3, '-', '+', '-', 0, 1, 'U')"));
    }

    // Opens the institution list, puts it on isID and opens the form with that list as its master.
    // It returns null after recording a failure, so a caller has to assert the result before using
    // it.
    TQumoDBForm* Open(int isID)
    {
        // The work date stays at 8:00 whatever the clock says. A form that proposes the afternoon
        // therefore took the half day from the clock and not from here.
        Adminprefs::WerkDatum() = QDateTime(cDag, QTime(8, 0));
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwBrowseInstellingenForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // The list has to stand on the institution before the form is created, because the form
        // receives the list's data source as its master.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), isID));
        auto* form = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TAanwezig2AfwezigForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    template <class T>
    static T* W(QWidget* form, const char* name)
    {
        // Finds a child by object name and type. The callers use the result at once, so the name
        // has to exist in the form with type T or a class derived from it.
        T* w = form->findChild<T*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The absences the test wrote on the date as "enrolment|half|code" (the
    // demo's own absences left aside).
    QStringList Afwezigheden()
    {
        // Gives rows such as "22|1|-": enrolment 22, first half of the day, code "-". The order by
        // enrolment and half makes the list comparable with a fixed text.
        return Rows(S("SELECT AF_INUIT_FK, AF_VANUUR, AC_CODE FROM AFWEZIGHEID JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP "
                      "WHERE AF_VAN = '2026-12-17' AND AF_VANWEEKDAG = 0 AND AF_ID > %1 ORDER BY AF_INUIT_FK, AF_VANUUR")
                        .arg(FVoorTest));
    }

    qint64 FVoorTest = 0;
};

} // namespace

TEST_F(LesuurAanwezighedenTest, TheClockProposesTheHalfDayAndItsLessonHour)
{
    struct TCase
    {
        QTime Tijd;
        bool Namiddag;
        const char* Lesuur;
    };
    // The two cases lie on either side of the border: 11:59 still gives the morning with hour 1,
    // and 12:00 already gives the afternoon with hour 5.
    for (const TCase& c : {TCase{QTime(11, 59), false, "1"}, TCase{QTime(12, 0), true, "5"}}) {
        SCOPED_TRACE(c.Tijd.toString().toStdString());
        Klok::SetVast(QDateTime(cDag, c.Tijd));
        // The form is opened anew for each case, because the proposal is made at opening; moving
        // the clock under an open form would not test it.
        TQumoDBForm* form = Open(cZonnebloem);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("LL Afwezigheden Opvullen uit ingave per lesuur"));
        EXPECT_EQ(W<QRadioButton>(form, "RBNamiddag")->isChecked(), c.Namiddag);
        EXPECT_EQ(W<QRadioButton>(form, "RBVoormiddag")->isChecked(), !c.Namiddag);
        EXPECT_EQ(W<QComboBox>(form, "CBLesuur")->currentText(), S(c.Lesuur));
        EXPECT_EQ(W<TQumoDBDateEdit>(form, "EDDatum")->Date(), cDag);
        // The defaults "L" and "-" of De Zonnebloem are chosen.
        EXPECT_EQ(W<TQumoLookupEdit>(form, "LETeLaat")->Text(), S("L"));
        EXPECT_EQ(W<TQumoLookupEdit>(form, "LEAfwezig")->Text(), S("-"));
        // Choosing the other half takes its lesson hour.
        W<QRadioButton>(form, c.Namiddag ? "RBVoormiddag" : "RBNamiddag")->click();
        // The click goes to the half that was not proposed. After the 12:00 case the morning is
        // chosen and "5" becomes "1"; after the 11:59 case "1" becomes "5".
        EXPECT_EQ(W<QComboBox>(form, "CBLesuur")->currentText(), S(c.Namiddag ? "1" : "5"));
        delete form;
    }
}

TEST_F(LesuurAanwezighedenTest, FetchWaitsForADateAfter2000AndBothCodes)
{
    TQumoDBForm* form = Open(cZonnebloem);
    ASSERT_NE(form, nullptr);
    auto* datum = W<TQumoDBDateEdit>(form, "EDDatum");
    struct TCase
    {
        QDate Datum;
        bool Kan;
    };
    // The border is strict: 1 January 2000 is refused and 2 January 2000 is the first day
    // accepted. An empty date is refused as well. The valid day comes last, so the date cannot be
    // what blocks the fetch in the checks after the loop.
    for (const TCase& c : {TCase{QDate(2000, 1, 1), false}, TCase{QDate(1999, 12, 31), false},
                           TCase{QDate(2000, 1, 2), true}, TCase{QDate(), false}, TCase{cDag, true}}) {
        datum->SetDate(c.Datum);
        EXPECT_EQ(Enabled(form, "APrepare"), c.Kan) << c.Datum.toString().toStdString();
    }
    // Sint-Michiels has its late code "L" but neither "-" nor the previous
    // absent code: no fetch with one code.
    W<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(cSintMichiels);
    EXPECT_EQ(W<TQumoLookupEdit>(form, "LETeLaat")->GetLookupID(), cTeLaatSintMichiels);
    // -1 means that no code is chosen. The lookup is left empty instead of keeping the code of the
    // previous institution.
    EXPECT_EQ(W<TQumoLookupEdit>(form, "LEAfwezig")->GetLookupID(), -1);
    EXPECT_FALSE(Enabled(form, "APrepare"));
}

TEST_F(LesuurAanwezighedenTest, CodesFollowTheInstitutionIgnoringCase)
{
    // Runs before the form opens, so that the changed codes are there whenever the form reads
    // them.
    CodesSintMichiels();
    TQumoDBForm* form = Open(cZonnebloem);
    ASSERT_NE(form, nullptr);
    // "L" is found again as "l", "-" as "-".
    W<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(cSintMichiels);
    EXPECT_EQ(W<TQumoLookupEdit>(form, "LETeLaat")->GetLookupID(), cTeLaatSintMichiels);
    EXPECT_EQ(W<TQumoLookupEdit>(form, "LEAfwezig")->GetLookupID(), 903);
    // The previous text goes before the defaults: "Z" stays "Z" elsewhere.
    W<TQumoLookupEdit>(form, "LEAfwezig")->SetLookupID(6);
    W<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(cZonnebloem);
    // ID 1 is the "Z" of De Zonnebloem. Had the default "-" been taken, this would be 901, the
    // code that SetUp added.
    EXPECT_EQ(W<TQumoLookupEdit>(form, "LEAfwezig")->GetLookupID(), 1);
    // The same match in the other direction: the "l" with ID 23 leads back to "L" with ID 15.
    EXPECT_EQ(W<TQumoLookupEdit>(form, "LETeLaat")->GetLookupID(), 15);
}

TEST_F(LesuurAanwezighedenTest, ExecuteWritesTheCodesOfTheTickedClassesOnly)
{
    CodesSintMichiels();
    // 2A of Sint-Michiels also registered the first hour: Ella late.
    Exec(S("INSERT INTO LESUURAANWEZIGHEID (LUA_ID, LUA_INUIT_FK, LUA_KLAS_FK, LUA_DATUM, LUA_LESUUR, LUA_STATUS, "
           "LUA_LEERKRACHT_FK) VALUES (90, 13, 7, '2026-12-17', 1, 'L', 5), (91, 14, 7, '2026-12-17', 2, '-', 5)"));
    // Row 90 puts enrolment 13 late in hour 1, the hour the form proposes. Row 91 puts enrolment
    // 14 absent in hour 2, which must not count.
    TQumoDBForm* form = Open(cSintMichiels);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(W<TQumoLookupEdit>(form, "LETeLaat")->GetLookupID(), cTeLaatSintMichiels);
    Trigger(form, "APrepare");
    EXPECT_EQ(W<QToolButton>(form, "BActie")->text(), S("Ui&tvoeren"));
    // After the fetch the choices are locked, so the classes in the grid keep belonging to the
    // hour and institution they were fetched for. AClear unlocks them again.
    EXPECT_FALSE(W<QComboBox>(form, "CBLesuur")->isEnabled());
    EXPECT_FALSE(W<TQumoLookupEdit>(form, "LEInstelling")->isEnabled());
    auto* klassen = dynamic_cast<TQumoClientDataSet*>(form->MainDataSet());
    ASSERT_NE(klassen, nullptr);
    QStringList rijen;
    for (klassen->First(); !klassen->Eof(); klassen->Next())
        rijen << QStringList{klassen->FieldByName(S("J_BOOLEAN1"))->AsString(),
                             klassen->FieldByName(S("J_TEXT1"))->AsString(),
                             klassen->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(),
                             klassen->FieldByName(S("J_LONGTEXT2"))->AsString()}
                     .join(QLatin1Char('|'));
    // The columns are tick, class, teacher and count. 2A shows "1 van 4" because only row 90 lies
    // in hour 1; row 91 of hour 2 is left out. The classes arrive ticked.
    EXPECT_EQ(L(rijen), L({S("+|1A|Martens Sofie|2 van 6"), S("+|2A|Smets Ann|1 van 4")}));

    // 2A is left out.
    ASSERT_TRUE(klassen->Locate(S("J_TEXT1"), S("2A")));
    // Unticking is done in the dataset itself: J_BOOLEAN1 holds "+" or "-", and the execute action
    // reads the posted value.
    klassen->Edit();
    klassen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    klassen->Post();
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("Alle aangeduide klassen zijn verwerkt"));
    // Enrolment 13 of 2A is missing here, since its class was unticked.
    EXPECT_EQ(L(Afwezigheden()), L({S("22|1|-")}));

    // Again with 2A ticked, for the afternoon's first hour.
    Trigger(form, "ASelectAll");
    Trigger(form, "AExecute");
    // Neither the half day nor the hour was changed, so this run is again for the morning. It adds
    // 13 with half 1 and code "l", and enrolment 22 still has one row: a repeated run does not
    // write an absence twice.
    EXPECT_EQ(L(Afwezigheden()), L({S("13|1|l"), S("22|1|-")}));

    Trigger(form, "AClear");
    EXPECT_EQ(W<QToolButton>(form, "BActie")->text(), S("Op&halen"));
    EXPECT_TRUE(W<QComboBox>(form, "CBLesuur")->isEnabled());
    EXPECT_FALSE(klassen->Active());
}

TEST_F(LesuurAanwezighedenTest, TheSettingsPageWithoutInstitutionOnlyChangesTheLessonHours)
{
    TQumoDBForm* form = Open(cZonnebloem);
    ASSERT_NE(form, nullptr);
    W<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(-1);
    const TSettingsFrameClass pagina = form->SettingsFrameClass();
    ASSERT_FALSE(pagina.IsNull());
    // The frame is created without a parent, so the unique_ptr owns it and deletes it at the end
    // of the test.
    std::unique_ptr<TSettingsFrame> frame(pagina.Create(nullptr));
    auto* eigen = dynamic_cast<TFormSettingsFrame*>(frame.get());
    ASSERT_NE(eigen, nullptr);
    // The frame has to know its form before Init(), because the message there depends on the
    // institution chosen in that form.
    eigen->SetForm(form);
    EXPECT_EQ(frame->GetTabCaption(), S("Aanwezigheden naar afwezigregister"));
    frame->Init();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Standaard afwezigheidscodes kunnen alleen gekozen worden als er een instelling is gekozen"));
    frame->Load();
    EXPECT_FALSE(W<TQumoLookupEdit>(frame.get(), "LEDefaultTeLaat")->isEnabled());
    EXPECT_EQ(W<QComboBox>(frame.get(), "CBLesuurNM")->currentText(), S("5"));
    EXPECT_FALSE(frame->Modified());
    // The items count from 0, so index 5 is lesson hour 6, as the form shows after the save.
    W<QComboBox>(frame.get(), "CBLesuurNM")->setCurrentIndex(5);
    EXPECT_TRUE(frame->Modified());
    frame->Save();
    // The form stands on the morning since the clock says 9:00. The click is therefore a real
    // change of half, which fetches the newly saved hour.
    W<QRadioButton>(form, "RBNamiddag")->click();
    EXPECT_EQ(W<QComboBox>(form, "CBLesuur")->currentText(), S("6"));
}

TEST_F(LesuurAanwezighedenTest, TheScheduledRunsDialogShowsAndGivesTheJobData)
{
    CodesSintMichiels();
    TScheduledJobList jobs;
    ASSERT_TRUE(TScheduledJobList::HasDialog(310));
    {
        // Nothing stored: nothing chosen, OK disabled.
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 310));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Caption(), S("Opvullen afwezigheden uit ingave per lesuur configuratie"));
        EXPECT_EQ(dialog->GetOptions(), 12);
        EXPECT_EQ(W<QComboBox>(dialog.get(), "CBLesuur")->currentText(), QString());
        EXPECT_EQ(W<TQumoLookupEdit>(dialog.get(), "LEInstelling")->GetLookupID(), -1);
        EXPECT_FALSE(W<QPushButton>(dialog.get(), "BOK")->isEnabled());
    }
    // The values are the institution, date 0, half day 2, lesson hour 3, and the IDs of the late
    // and the absent code. The dialog shows them below as the afternoon, "3" and "L".
    jobs.SetConfig(310, QVariantList{cZonnebloem, 0, 2, 3, 15, 901});
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 310));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(W<QComboBox>(dialog.get(), "CBLesuur")->currentText(), S("3"));
    EXPECT_TRUE(W<QRadioButton>(dialog.get(), "RBNamiddag")->isChecked());
    EXPECT_EQ(W<TQumoLookupEdit>(dialog.get(), "LETeLaat")->Text(), S("L"));
    EXPECT_TRUE(W<QPushButton>(dialog.get(), "BOK")->isEnabled());
    // The dialog gives back what was stored, including the date 0, so opening it and pressing OK
    // does not change the job.
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), (QVariantList{cZonnebloem, 0, 2, 3, 15, 901}));
    EXPECT_EQ(dialog->GetPrepareConfigData().toList(), dialog->GetExecuteConfigData().toList());
    // Another institution keeps a code only with exactly the same text:
    // "-" stays, "L" is not "l".
    W<TQumoLookupEdit>(dialog.get(), "LEInstelling")->SetLookupID(cSintMichiels);
    EXPECT_EQ(W<TQumoLookupEdit>(dialog.get(), "LEAfwezig")->GetLookupID(), 903);
    // Here the dialog differs from the form, which does accept "l" for "L". Without a late code
    // the list is incomplete and OK goes off.
    EXPECT_EQ(W<TQumoLookupEdit>(dialog.get(), "LETeLaat")->GetLookupID(), -1);
    EXPECT_FALSE(W<QPushButton>(dialog.get(), "BOK")->isEnabled());
}

TEST_F(LesuurAanwezighedenTest, AScheduledRunTakesTheDayItRunsAndEveryClass)
{
    // The server's job as the scheduler runs it: no screen, date 0, the
    // server's date the day of the run.
    FServer.Server().SetServerDateTime(QDateTime(cDag, QTime(13, 0)));
    Exec(S("INSERT INTO LESUURAANWEZIGHEID (LUA_ID, LUA_INUIT_FK, LUA_KLAS_FK, LUA_DATUM, LUA_LESUUR, LUA_STATUS) "
           "VALUES (95, 4, 5, '2026-12-17', 5, 'L')"));
    const int jobID = int(FServer.Session()->GetNewID(S("GEN_JOBID")));
    // The date is 0, so the job takes the server's date. Half day 2 and lesson hour 5 match the
    // row inserted above, and no class is named.
    FServer.Session()->ExecuteJob(310, jobID, QVariantList{cZonnebloem, 0, 2, 5, 15, 901});
    // Enrolment 4 gets the late code 15 from the inserted row. Enrolment 3 gets the absent code
    // 901 without any row from this test, so its entry comes from the demo data.
    EXPECT_EQ(L(Rows(S("SELECT AF_INUIT_FK, AF_VANUUR, AF_CODE_FKP FROM AFWEZIGHEID WHERE AF_VAN = '2026-12-17' "
                       "AND AF_VANWEEKDAG = 0 AND AF_INUIT_FK IN (3, 4) ORDER BY AF_INUIT_FK"))),
              L({S("3|2|901"), S("4|2|15")}));
    FServer.Server().SetServerDateTime(QDateTime());
}

TEST_F(LesuurAanwezighedenTest, TheOverviewPrintsThePreparedClasses)
{
    TQumoDBForm* form = Open(cZonnebloem);
    ASSERT_NE(form, nullptr);
    // The report prints the fetched classes, so they have to be fetched first. The half day 1 and
    // hour 1 expected in the text follow from the clock at 9:00.
    Trigger(form, "APrepare");
    EXPECT_EQ(form->DefaultReportName(), S("Overzicht"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("overzicht.pdf"));
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* deel : {"Afwezigheden uit de ingave per lesuur", "Dagdeel: 1", "Lesuur: 1", "6A",
                             "Van Acker Katrien", "4 van 6"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();
}
