// "&Afwezigheden|Niet leerplichtige kleuters melden per dag": the presence
// of toddlers not of compulsory school age reported for one day (job 353)
// in the school year 2018-2019, and the dialog of its scheduled run.

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Klok.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scheduledjobform.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Joins the rows with " | " into one std::string, so that a failed EXPECT_EQ prints both lists as
// readable text. The columns within a row are split by a bare "|", which keeps the two levels
// apart. An empty list gives an empty string.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

// IS_ID of the institution. The SQL of the fixture writes the same 1 as a literal in its
// institution and school columns, so the two must change together.
constexpr int cZonnebloem = 1;

// Toddlers of De Zonnebloem in 2018-2019: K1A has a calendar, K2B and K3C
// not; Mila (born 2015) and Finn (born 2014) are not of compulsory school
// age, Sam (born 2012) is.
class NlpKleutersTest : public TModuleTest
{
protected:
    NlpKleutersTest() : TModuleTest("NlpKleutersTest") {}

    // The rows hang together by fixed ids. A pupil has the same id, 901 to 904, in LEERLING, INUIT
    // and LOOPBAAN, so an LAF_INUIT_FK in a test result points straight at the pupil.
    void PrepareServer() override
    {
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
               "SJ_GELDIGEXT) VALUES (90, '2018', 'Schooljaar 2018-2019', '2018-2019', '2018-09-01', '2019-06-30', "
               "'2019-08-31'), (91, '2019', 'Schooljaar 2019-2020', '2019-2020', '2019-09-01', '2020-06-30', '2020-08-31')"));
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (99001, 'HOOF', '111', 'Gewoon kleuteronderwijs')"));
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_HOOFDSTRUCTUUR_FKP) "
               "VALUES (99001, '111000', 'Kleuteronderwijs', 'S', '2010-09-01', 99001)"));
        Exec(S("INSERT INTO SCHOOLKALENDER (AK_ID, AK_CODE, AK_OMSCHRIJVING, AK_INSTELLING_FK, AK_SCHOOLJAAR_FK) VALUES "
               "(99001, 'BAS18', 'Kalender 2018-2019', 1, 90)"));
        // The NULL calendars of K2B and K3C make a fetch for all classes stop with a message. A
        // test that needs a filled list therefore restricts itself to class 901.
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_KALENDER_FK) VALUES "
               "(901, 1, 90, 'K1A', 'Eerste kleuterklas', 99001), (902, 1, 90, 'K2B', 'Tweede kleuterklas', NULL), "
               "(903, 1, 90, 'K3C', 'Derde kleuterklas', NULL)"));
        Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES (901, 901, 'K1A', 'K1A'), "
               "(902, 902, 'K2B', 'K2B'), (903, 903, 'K3C', 'K3C')"));
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, "
               "LL_GEBOORTEDATUM) VALUES (901, 'Aerts', 'Mila', 'aerts', 'mila', 'V', '2015-04-02'), "
               "(902, 'Bosmans', 'Finn', 'bosmans', 'finn', 'M', '2014-10-20'), "
               "(903, 'Claes', 'Sam', 'claes', 'sam', 'M', '2012-05-05'), "
               "(904, 'Dierckx', 'Nina', 'dierckx', 'nina', 'V', '2015-01-09')"));
        // The enrolments run until 2999, so none of the tested dates falls after them; the end of
        // the school year comes from LB_TOT in LOOPBAAN.
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
               "IU_STAMBOEKNUMMER) VALUES (901, 901, 1, '2018-09-01', '2999-06-30', 'K001'), "
               "(902, 902, 1, '2018-09-01', '2999-06-30', 'K002'), (903, 903, 1, '2018-09-01', '2999-06-30', 'K003'), "
               "(904, 904, 1, '2018-09-01', '2999-06-30', 'K004')"));
        // Mila and Finn share class group 901, with class numbers 1 and 2. Sam sits in 903 and
        // Nina, also born in 2015, in 902, so a list of K1A holds two pupils.
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, LB_ADMGROEP_FK, "
               "LB_KLASNUMMER) VALUES (901, 901, '2018-09-01', '2019-06-30', '+', 901, 99001, 1), "
               "(902, 902, '2018-09-01', '2019-06-30', '+', 901, 99001, 2), "
               "(903, 903, '2018-09-01', '2019-06-30', '+', 903, 99001, 1), "
               "(904, 904, '2018-09-01', '2019-06-30', '+', 902, 99001, 1)"));
    }

    // The default moment is a Thursday at 09:00. That makes 20 June the latest date that can be
    // fetched and preselects the morning; a test that wants the whole day has to click RBDagdeel2
    // itself.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
        Nu(QDateTime(QDate(2019, 6, 20), QTime(9, 0)));
    }

    // Klok is set through a static call, so a moment left there would outlive this fixture and
    // reach the next test. Both clocks get a null date-time before the base class tears down.
    void TearDown() override
    {
        Klok::SetVast(QDateTime());
        FServer.Server().SetServerDateTime(QDateTime());
        TModuleTest::TearDown();
    }

    // Moves the client clock and the server clock together; with one of them left behind, the form
    // and the server would disagree on what today is.
    void Nu(const QDateTime& moment)
    {
        Klok::SetVast(moment);
        FServer.Server().SetServerDateTime(moment);
    }

    // Opens the institution list, puts it on De Zonnebloem and creates the form on the list's data
    // source. The checks are EXPECTs because ASSERT cannot be used in a function that returns a
    // value; on failure the result is null and the caller's ASSERT_NE ends the test.
    TQumoDBForm* Open()
    {
        // The work date is derived from the clock, so Nu() has to come before Open().
        Adminprefs::WerkDatum() = QDateTime(Klok::Vandaag(), QTime(8, 0));
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwIngaveBrowseInstForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // The form receives this data set's source as its master, so the cursor must stand on the
        // institution before the form is created.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cZonnebloem));
        auto* form = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TAfwIngaveAanwezighedenInstellingForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Finds a child widget by object name and class. A widget of another class under that name
    // counts as missing, and the failure message names it.
    template <class T>
    static T* W(QWidget* form, const char* name)
    {
        T* w = form->findChild<T*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Only class K1A (with calendar).
    static void KiesK1A(QWidget* form)
    {
        // click() also emits clicked(), as a user's click does, which setChecked() would not.
        W<QRadioButton>(form, "RBSelectieKlas")->click();
        W<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(901);
    }

    // One "J_TEXT2|field" text per row, such as "Mila|+" for J_BOOLEAN1. A closed data set gives
    // an empty list. The loop moves the form's own cursor and leaves it at the end.
    static QStringList Leerlingen(TQumoDBForm* form, const char* veld)
    {
        QStringList rijen;
        TDataSet* ds = form->MainDataSet();
        if (!ds->Active())
            return rijen;
        for (ds->First(); !ds->Eof(); ds->Next())
            rijen << ds->FieldByName(S("J_TEXT2"))->AsString() + QLatin1Char('|') + ds->FieldByName(S(veld))->AsString();
        return rijen;
    }

    // Reads back what was stored for the test pupils. The code of a presence is itself a "|", so a
    // morning present with object status 1 reads "901|2019-06-19|V|||1". The left join keeps
    // records without a DISCIMUSID row, and their last column stays empty, as in
    // "902|2019-06-18|V|Z|". The descending sort puts V, the morning, before N.
    QStringList Records()
    {
        return Rows(S("SELECT LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, ID_STATUSOBJECT FROM LEERLINGAFWEZIGHEID "
                      "LEFT JOIN DISCIMUSID ON ID_TYPE = 4 AND ID_DATA_FK = LAF_ID WHERE LAF_INUIT_FK >= 901 "
                      "ORDER BY LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL DESC"));
    }
};

} // namespace

// The form opens on the work date. Whether AOphalen can be used then follows the date field, here
// with today fixed at Thursday 20 June 2019.
TEST_F(NlpKleutersTest, FetchOnlyForAWeekdayNotAfterToday)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Niet leerplichtige kleuters melden"));
    EXPECT_EQ(W<TQumoDBDateEdit>(form, "EDDatum")->Date(), QDate(2019, 6, 20));
    struct TCase
    {
        QDate Datum;
        bool Kan;
    };
    // In order: a Saturday, a Sunday, tomorrow (a Friday), today and last Monday. The allowed
    // dates come after the refused ones, so the action must also become enabled again.
    for (const TCase& c : {TCase{QDate(2019, 6, 15), false}, TCase{QDate(2019, 6, 16), false},
                           TCase{QDate(2019, 6, 21), false}, TCase{QDate(2019, 6, 20), true},
                           TCase{QDate(2019, 6, 17), true}}) {
        W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(c.Datum);
        EXPECT_EQ(Enabled(form, "AOphalen"), c.Kan) << c.Datum.toString(Qt::ISODate).toStdString();
    }
}

// The four times lie on both sides of the two limits: 08:00 still gives the whole day, 08:01 to
// 12:59 the morning, and 13:00 the whole day again.
TEST_F(NlpKleutersTest, TheClockChoosesTheWholeDayOutsideTheMorning)
{
    struct TCase
    {
        QTime Tijd;
        const char* Knop;
    };
    for (const TCase& c : {TCase{QTime(8, 0), "RBDagdeel2"}, TCase{QTime(8, 1), "RBDagdeel0"},
                           TCase{QTime(12, 59), "RBDagdeel0"}, TCase{QTime(13, 0), "RBDagdeel2"}}) {
        // The half day is preselected while the form opens, so each case sets the clock first and
        // uses a new form.
        Nu(QDateTime(QDate(2019, 6, 20), c.Tijd));
        TQumoDBForm* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(W<QRadioButton>(form, c.Knop)->isChecked()) << c.Tijd.toString().toStdString();
        delete form;
    }
}

// 18 September 2019 is a Wednesday before the fixed today, so AOphalen is enabled and the school
// year is what stops the fetch.
TEST_F(NlpKleutersTest, SchoolYearsFrom2019AreRefused)
{
    Nu(QDateTime(QDate(2019, 9, 20), QTime(10, 0)));
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2019, 9, 18));
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Vanaf schooljaar 2019-2020 worden de afwezigheden i.p.v. aanwezigheden naar Discimus gestuurd.\r\n"
                "Gelieve de afwezigheden in te geven via Leerlingen > Afwezigheden > Ingave Afwezigheden."));
    // The refusal leaves the date editable, and the same form can go on with a date in June.
    EXPECT_TRUE(W<TQumoDBDateEdit>(form, "EDDatum")->isEnabled());
    // June 2019 still belongs to 2018-2019.
    W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2019, 6, 18));
    KiesK1A(form);
    Trigger(form, "AOphalen");
    EXPECT_EQ(L(Leerlingen(form, "J_BOOLEAN1")), L({S("Mila|+"), S("Finn|+")}));
}

// The form starts on all classes. K1A has a calendar and is missing from the message; the other
// two each get a line of their own.
TEST_F(NlpKleutersTest, ClassesWithoutCalendarAreNamedOnePerLine)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2019, 6, 18));
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text.toStdString(), "Volgende klassen hebben nog geen klaskalender:\r\nK2B\r\nK3C\r\n"
                                                  "Er kunnen geen aanwezigheden gemaakt worden");
    // For a single class the text is different and does not name the class.
    W<QRadioButton>(form, "RBSelectieKlas")->click();
    W<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(902);
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Deze klas heeft nog geen gekoppelde klaskalender.\r\nEr kunnen geen aanwezigheden gemaakt worden"));
    // Back in the initial state.
    EXPECT_TRUE(W<QRadioButton>(form, "RBAlleKlassen")->isChecked());
    EXPECT_FALSE(form->MainDataSet()->Active());
}

// 19 June 2019 is a Wednesday. The whole day has to be clicked, because at 09:00 the form starts
// on the morning and there would be nothing to adjust.
TEST_F(NlpKleutersTest, AWednesdayWholeDayIsReportedAsItsMorning)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2019, 6, 19));
    W<QRadioButton>(form, "RBDagdeel2")->click();
    KiesK1A(form);
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Selectie bevat een woensdag namiddag. Selectie wordt aangepast naar woensdag voormiddag."));
    EXPECT_TRUE(W<QRadioButton>(form, "RBDagdeel0")->isChecked());
    // J_SHORTTEXT3 holds the codes collected and is hidden for a single half day; the run for a
    // whole day further on expects it visible.
    EXPECT_FALSE(form->MainDataSet()->FieldByName(S("J_SHORTTEXT3"))->Visible());
    EXPECT_EQ(W<QToolButton>(form, "BActie")->text(), S("&Leegmaken"));
    Trigger(form, "AExecute");
    // One record per toddler: the afternoon is not stored at all.
    EXPECT_EQ(L(Records()), L({S("901|2019-06-19|V|||1"), S("902|2019-06-19|V|||1")}));
}

TEST_F(NlpKleutersTest, AnErrorFreeRunEndsEmptyAndErrorsStayOnScreen)
{
    // Finn was ill on Tuesday morning.
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_FLAGS) VALUES (9901, 902, 902, '2019-06-18', 'V', 'Z', 0)"));
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Finn's illness is on the 18th, so this first run, for the 17th, has nothing in its way.
    W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2019, 6, 17));
    W<QRadioButton>(form, "RBDagdeel2")->click();
    KiesK1A(form);
    Trigger(form, "AOphalen");
    // The whole day shows the codes collected.
    EXPECT_TRUE(form->MainDataSet()->FieldByName(S("J_SHORTTEXT3"))->Visible());
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("Aanwezigheden zijn correct verwerkt"));
    EXPECT_FALSE(form->MainDataSet()->Active());
    EXPECT_EQ(W<QToolButton>(form, "BActie")->text(), S("&Ophalen"));

    W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2019, 6, 18));
    W<QRadioButton>(form, "RBDagdeel2")->click();
    KiesK1A(form);
    Trigger(form, "AOphalen");
    // Mila has no code on this day; Finn shows the "Z" of his morning.
    EXPECT_EQ(L(Leerlingen(form, "J_SHORTTEXT3")), L({S("Mila|"), S("Finn|Z")}));
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn fouten opgetreden bij de verwerking."));
    EXPECT_TRUE(form->MainDataSet()->FieldByName(S("J_EXTRALONGTEXT1"))->Visible());
    // The errors take the place of the pupils. Such a row has no J_TEXT2, hence the text that
    // starts with the separator.
    EXPECT_EQ(L(Leerlingen(form, "J_EXTRALONGTEXT1")),
              L({S("|Bosmans Finn: 18/06/2019 voormiddag heeft al de code \"Z\"")}));
    // One refused half day does not hold back the others: Finn keeps his "Z" without an object
    // status on the morning of the 18th, while his afternoon and both of Mila's half days are
    // stored.
    EXPECT_EQ(L(Records()), L({S("901|2019-06-17|V|||1"), S("901|2019-06-17|N|||1"), S("901|2019-06-18|V|||1"),
                               S("901|2019-06-18|N|||1"), S("902|2019-06-17|V|||1"), S("902|2019-06-17|N|||1"),
                               S("902|2019-06-18|V|Z|"), S("902|2019-06-18|N|||1")}));
}

// The pupils are fetched first; the handler that refuses is registered for job 353 after that, so
// the failure falls in the execution.
TEST_F(NlpKleutersTest, AFailedRunIsNoSuccessAndKeepsThePupils)
{
    TQumoDBForm* form = Open();
    ASSERT_NE(form, nullptr);
    W<TQumoDBDateEdit>(form, "EDDatum")->SetDate(QDate(2019, 6, 17));
    KiesK1A(form);
    Trigger(form, "AOphalen");
    // The user may no longer run the job: the server refuses.
    TServerJobHandler weigert;
    weigert.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    // The return type must be written out: the body has no return statement, and void would be
    // deduced.
    weigert.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(S("De server weigert de verwerking."));
    };
    weigert.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    weigert.RightsKey = S("*");
    FServer.Server().RegisterJobHandler(353, std::move(weigert));
    Trigger(form, "AExecute");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("De server weigert de verwerking."))) << FDialogs.Last().Text.toStdString();
    // Looks through all dialogs shown, not just the last one, so a success message before the
    // error would be noticed too.
    EXPECT_FALSE(FDialogs.Texts().contains(S("Aanwezigheden zijn correct verwerkt")));
    EXPECT_EQ(L(Leerlingen(form, "J_BOOLEAN1")), L({S("Mila|+"), S("Finn|+")}));
    // The list and the action both remain, so the user can try again without a new fetch.
    EXPECT_TRUE(Enabled(form, "AExecute"));
    EXPECT_TRUE(L(Records()).empty());
}

// The configuration is a list of five values. Position 0 returns in the institution field and
// position 4 in the number of days; the run reports the day that many days before the server date.
TEST_F(NlpKleutersTest, TheScheduledRunReportsTheDayItsDaysBefore)
{
    TScheduledJobList jobs;
    {
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 353));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Caption(), S("Melden aanwezigheid NLP kleuters"));
        EXPECT_EQ(dialog->GetOptions(), 12);
        // Without a stored configuration the dialog cannot be confirmed.
        EXPECT_FALSE(W<QPushButton>(dialog.get(), "BOK")->isEnabled());
    }
    // The configuration must be stored before the second dialog is created, since that dialog is
    // expected to open with these values.
    jobs.SetConfig(353, QVariantList{cZonnebloem, -1, 0.0, 2, 3});
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 353));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(W<TQumoLookupEdit>(dialog.get(), "LEInstelling")->GetLookupID(), cZonnebloem);
    EXPECT_EQ(W<QSpinBox>(dialog.get(), "SEDagen")->value(), 3);
    EXPECT_TRUE(W<QPushButton>(dialog.get(), "BOK")->isEnabled());
    const QVariantList data = dialog->GetExecuteConfigData().toList();
    // An ASSERT, because at() below requires the positions to exist.
    ASSERT_EQ(data.size(), 5);
    EXPECT_EQ(data.at(0).toInt(), cZonnebloem);
    EXPECT_EQ(data.at(1).toInt(), -1);
    EXPECT_EQ(data.at(3).toInt(), 2);
    EXPECT_EQ(data.at(4).toInt(), 3);
    EXPECT_EQ(dialog->GetCleanConfigData().toList().value(4), data.value(4));
    // Zero days is not accepted. The run below is not affected: data was read while the field
    // still held 3.
    W<QSpinBox>(dialog.get(), "SEDagen")->setValue(0);
    EXPECT_FALSE(W<QPushButton>(dialog.get(), "BOK")->isEnabled());

    // Run on Thursday 20 June with 3 days: Monday 17 June, whole day, every
    // toddler of the institution (Sam is of compulsory school age).
    const int jobID = int(FServer.Session()->GetNewID(S("GEN_JOBID")));
    FServer.Session()->ExecuteJob(353, jobID, data);
    // 20 June minus 3 days is 17 June, and three toddlers with two half days each make six
    // records. Nina is among them although K2B has no calendar: the scheduled run does not stop on
    // that as the form does.
    EXPECT_EQ(L(Records()), L({S("901|2019-06-17|V|||1"), S("901|2019-06-17|N|||1"), S("902|2019-06-17|V|||1"),
                               S("902|2019-06-17|N|||1"), S("904|2019-06-17|V|||1"), S("904|2019-06-17|N|||1")}));
}
