// "&Afwezigheden|Niet leerplichtige kleuters melden per week": the week
// list, the collection of the month figures before listing (job 129, here
// recorded), the colours of the ten half days and the half days handed to
// job 376.

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "attendance/Afwezigheidsverzameljobs.h"
#include "school/Schooljobs.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The anonymous namespace keeps this helper local, so another test source can define its own L
// without a clash when both are linked together.
std::string L(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

constexpr int cZonnebloem = 1;
// SJ_ID of the row that PrepareServer writes for 2018-2019.
constexpr int cSJ2018 = 90;
constexpr int cSJ2017 = 31601; // the demo's school year 2017 of the arts school's old decree

// Toddlers of De Zonnebloem in 2018-2019 (all three classes with a
// calendar): Mila and Finn in K1A, Finn leaving on Wednesday 31 October,
// Nina in K2B; Sam in K3C is of compulsory school age.
class NlpKleuterWeekTest : public TModuleTest
{
protected:
    NlpKleuterWeekTest() : TModuleTest("NlpKleuterWeekTest") {}

    // The years 2011 to 2016 get the year minus 1900 as their id, so 2015 is 115, and the tests
    // calculate the same number when they choose a year. In the loop, arg() replaces each
    // occurrence of a marker: for 2011, "%2" becomes both the code 2011 and the start 2011-09-01,
    // and "%3" gives the two end dates in 2012.
    void PrepareServer() override
    {
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
               "SJ_GELDIGEXT) VALUES (90, '2018', 'Schooljaar 2018-2019', '2018-2019', '2018-09-01', '2019-06-30', "
               "'2019-08-31'), (91, '2019', 'Schooljaar 2019-2020', '2019-2020', '2019-09-01', '2020-06-30', '2020-08-31')"));
        // 2011 to 2016; 2017 is the demo's.
        for (int jaar = 2011; jaar <= 2016; ++jaar)
            Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, "
                   "SJ_GELDIGTOT, SJ_GELDIGEXT) VALUES (%1, '%2', 'Schooljaar', 'SJ', '%2-09-01', '%3-06-30', '%3-08-31')")
                     .arg(jaar - 1900)
                     .arg(jaar)
                     .arg(jaar + 1));
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (99001, 'HOOF', '111', 'Gewoon kleuteronderwijs')"));
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_HOOFDSTRUCTUUR_FKP) "
               "VALUES (99001, '111000', 'Kleuteronderwijs', 'S', '2010-09-01', 99001)"));
        Exec(S("INSERT INTO SCHOOLKALENDER (AK_ID, AK_CODE, AK_OMSCHRIJVING, AK_INSTELLING_FK, AK_SCHOOLJAAR_FK) VALUES "
               "(99001, 'BAS18', 'Kalender 2018-2019', 1, 90)"));
        // With a calendar on all three classes a fetch without a chosen class runs through, and
        // the log counts "klas 1 van 3" to "klas 3 van 3".
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_KALENDER_FK) VALUES "
               "(901, 1, 90, 'K1A', 'Eerste kleuterklas', 99001), (902, 1, 90, 'K2B', 'Tweede kleuterklas', 99001), "
               "(903, 1, 90, 'K3C', 'Derde kleuterklas', 99001)"));
        Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES (901, 901, 'K1A', 'K1A'), "
               "(902, 902, 'K2B', 'K2B'), (903, 903, 'K3C', 'K3C')"));
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, "
               "LL_GEBOORTEDATUM) VALUES (901, 'Aerts', 'Mila', 'aerts', 'mila', 'V', '2015-04-02'), "
               "(902, 'Bosmans', 'Finn', 'bosmans', 'finn', 'M', '2014-10-20'), "
               "(903, 'Claes', 'Sam', 'claes', 'sam', 'M', '2012-05-05'), "
               "(904, 'Dierckx', 'Nina', 'dierckx', 'nina', 'V', '2015-01-09')"));
        // Finn's enrolment also runs until 2999. His departure on 31 October stands in LB_TOT of
        // his LOOPBAAN row alone, and that date greys out the rest of his week.
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
               "IU_STAMBOEKNUMMER) VALUES (901, 901, 1, '2018-09-01', '2999-06-30', 'K001'), "
               "(902, 902, 1, '2018-09-01', '2999-06-30', 'K002'), (903, 903, 1, '2018-09-01', '2999-06-30', 'K003'), "
               "(904, 904, 1, '2018-09-01', '2999-06-30', 'K004')"));
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, LB_ADMGROEP_FK, "
               "LB_KLASNUMMER) VALUES (901, 901, '2018-09-01', '2019-06-30', '+', 901, 99001, 1), "
               "(902, 902, '2018-09-01', '2018-10-31', '+', 901, 99001, 2), "
               "(903, 903, '2018-09-01', '2019-06-30', '+', 903, 99001, 1), "
               "(904, 904, '2018-09-01', '2019-06-30', '+', 902, 99001, 0)"));
    }

    // The recorder is registered after the school jobs, so it is the handler that answers job 129:
    // for a number registered twice, the later handler counts. The last test relies on the same
    // rule to put the real collection in its place.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
        TServerJobHandler recorder;
        // Stores nothing but the third value of the job data, the class id as text. value(2) gives
        // an invalid QVariant for a shorter list, which would appear as an empty entry. The lambda
        // writes to the fixture through this, so it may not run once the fixture is gone.
        recorder.Execute = [this](TEmbeddedSession&, int, const QVariant& data) {
            const QVariantList values = data.toList();
            FVerzameld << values.value(2).toString();
            return TJobResult{};
        };
        recorder.RightsKey = S("*");
        recorder.RunsWithoutJobID = true;
        FServer.Server().RegisterJobHandler(129, std::move(recorder));
    }

    // Open() sets the server date and leaves the client clock alone, so the server date is what
    // has to be reset here.
    void TearDown() override
    {
        FServer.Server().SetServerDateTime(QDateTime());
        TModuleTest::TearDown();
    }

    // serverDatum is today for the form: it decides which week is preselected and which half days
    // still lie in the future. It must be set before the form is created, because the week is
    // chosen on opening.
    TQumoDBForm* Open(const QDate& serverDatum)
    {
        FServer.Server().SetServerDateTime(QDateTime(serverDatum, QTime(10, 0)));
        Adminprefs::WerkDatum() = QDateTime(serverDatum, QTime(8, 0));
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwIngaveBrowseInstForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // The week form takes its institution from this row through the data source passed below.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cZonnebloem));
        auto* form = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(lijst, S("TIngaveAanwezighedenNLPKleutersWeekForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // The cast-free lookup depends on T: findChild() compares the class as well as the object
    // name, so a wrong T fails just as a wrong name does.
    template <class T>
    static T* W(QWidget* form, const char* name)
    {
        T* w = form->findChild<T*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The entries as shown, for example "29/10/2018 - 02/11/2018 (week 44)", in the order of the
    // box.
    static QStringList Weken(QWidget* form)
    {
        QStringList weken;
        auto* box = W<QComboBox>(form, "CBWeek");
        for (int i = 0; i < box->count(); ++i)
            weken << box->itemText(i);
        return weken;
    }

    // Chooses the week by the date of its Monday, the first part of the entry. Without a match the
    // choice stays as it was and nothing fails here, so the date must be a Monday of the chosen
    // school year.
    static void KiesWeek(QWidget* form, const QString& begin)
    {
        auto* box = W<QComboBox>(form, "CBWeek");
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).startsWith(begin))
                box->setCurrentIndex(i);
    }

    // The log without the times.
    static QStringList Log(QWidget* form)
    {
        QStringList regels;
        for (const QString& regel : W<QPlainTextEdit>(form, "MLog")->toPlainText().split(QLatin1Char('\n'),
                                                                                          Qt::SkipEmptyParts)) {
            // Each line must end in a space and a time in brackets, such as " (10:00:00)". That is
            // 1 + 1 + 8 + 1 = 11 characters, the number cut off below; another time format would
            // need both places changed.
            EXPECT_TRUE(QRegularExpression(S(" \\(\\d\\d:\\d\\d:\\d\\d\\)$")).match(regel).hasMatch()) << regel.toStdString();
            regels << regel.left(regel.size() - 11);
        }
        return regels;
    }

    // Per grid row: the first name and the ten half days as code/colour
    // (g green, r red, x grey, y yellow).
    static QStringList Grid(QWidget* form)
    {
        // Column 1 holds the first name, columns 7 to 16 the half days, two per day: 7 is Monday
        // morning, 8 Monday afternoon and 16 Friday afternoon. A reported presence in green
        // becomes "|g", an empty red cell just "r".
        auto* grid = W<QTableWidget>(form, "GRLeerlingen");
        QStringList rijen;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cellen{grid->item(r, 1)->text()};
            for (int k = 7; k < 17; ++k) {
                // A cell without a background of its own has the default brush, whose colour is
                // black, and so gives "?"; it cannot pass for one of the four colours.
                const QColor kleur = grid->item(r, k)->background().color();
                const char* letter = kleur == QColor(Qt::green)       ? "g"
                                     : kleur == QColor(Qt::red)       ? "r"
                                     : kleur == QColor(Qt::lightGray) ? "x"
                                     : kleur == QColor(Qt::yellow)    ? "y"
                                                                      : "?";
                cellen << grid->item(r, k)->text() + S(letter);
            }
            rijen << cellen.join(QLatin1Char(' '));
        }
        return rijen;
    }

    // Writes one half day for a pupil. iuID fills both the pupil and the enrolment column, which
    // works because the fixture gives them equal ids. A status of 0 or more also adds the
    // DISCIMUSID row, under the same id as the record; a negative status leaves it out, as for a
    // half day that was never reported.
    void Record(int id, int iuID, const char* datum, const char* deel, const char* code, const char* discimus,
                int status)
    {
        Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
               "LAF_CODEDISCIMUS, LAF_FLAGS) VALUES (%1, %2, %2, '%3', '%4', '%5', '%6', 0)")
                 .arg(id)
                 .arg(iuID)
                 .arg(S(datum), S(deel), S(code), S(discimus)));
        if (status >= 0)
            Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_STATUSOBJECT) "
                   "VALUES (%1, 1, 4, %1, %2, %3)")
                     .arg(id)
                     .arg(iuID)
                     .arg(status));
    }

    // The class ids job 129 was called with, in order: one entry per class and month, so a class
    // collected for two months appears twice.
    QStringList FVerzameld;
};

} // namespace

// data/isoweken.txt was written with Python's datetime.date.isocalendar and
// date.fromisocalendar: per school year 2012-2018 the entries of its weeks.
TEST_F(NlpKleuterWeekTest, TheWeekListFollowsTheIsoWeeksOfEachSchoolYear)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/isoweken.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // A line is the school year, a bar and the entry. section(..., 1) takes all that follows the
    // first bar, so the entry itself is kept whole.
    QMap<QString, QStringList> oracle;
    for (const QString& regel : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        oracle[regel.section(QLatin1Char('|'), 0, 0)] << regel.section(QLatin1Char('|'), 1);
    // Guards the loop below: value() returns an empty list for a year that is not in the file, and
    // two empty lists would compare as equal.
    ASSERT_EQ(oracle.size(), 7);
    TQumoDBForm* form = Open(QDate(2018, 10, 31));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Niet leerplichtige kleuters melden per week"));
    // The current week by the server date.
    EXPECT_EQ(W<QComboBox>(form, "CBWeek")->currentText(), S("29/10/2018 - 02/11/2018 (week 44)"));
    for (int jaar = 2012; jaar <= 2018; ++jaar) {
        SCOPED_TRACE(jaar);
        // The ids follow three schemes: 2018 is the fixture's 90, 2017 the demo's own row, and
        // 2012 to 2016 are 112 to 116.
        const int schooljaar = jaar == 2018 ? cSJ2018 : jaar == 2017 ? cSJ2017 : jaar - 1900;
        W<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(schooljaar);
        EXPECT_EQ(L(Weken(form)), L(oracle.value(QString::number(jaar))));
    }
    // 2015 has an ISO week 53, from Monday 28 December 2015 to Friday 1 January 2016. The filter
    // must find it exactly once, so the days in January may not lead to a second entry.
    W<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(2015 - 1900);
    EXPECT_EQ(Weken(form).filter(S("(week 53)")), QStringList{S("28/12/2015 - 01/01/2016 (week 53)")});
    // No week holds the server date: none is chosen, nothing to fetch.
    EXPECT_EQ(W<QComboBox>(form, "CBWeek")->currentIndex(), -1);
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    EXPECT_FALSE(Enabled(form, "APrevWeek"));
    // On the first week there is something to fetch, but nothing to go back to.
    W<QComboBox>(form, "CBWeek")->setCurrentIndex(0);
    EXPECT_TRUE(Enabled(form, "AOphalen"));
    EXPECT_FALSE(Enabled(form, "APrevWeek"));
    Trigger(form, "ANextWeek");
    EXPECT_EQ(W<QComboBox>(form, "CBWeek")->currentIndex(), 1);
}

// 3 November 2018 is a Saturday. The entries run from Monday to Friday, so it falls between the
// week of 29 October and that of 5 November.
TEST_F(NlpKleuterWeekTest, OnAWeekendNoWeekIsChosen)
{
    TQumoDBForm* form = Open(QDate(2018, 11, 3));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(W<QComboBox>(form, "CBWeek")->currentIndex(), -1);
    EXPECT_FALSE(Enabled(form, "AOphalen"));
}

// The two limits act at different moments. For 2011 the message comes on choosing the year and the
// week list stays empty; for 2019 the weeks are listed and the fetch is what gets refused.
TEST_F(NlpKleuterWeekTest, SchoolYearsBefore2012AreRefusedAtOnceFrom2019AtTheFetch)
{
    TQumoDBForm* form = Open(QDate(2018, 10, 31));
    ASSERT_NE(form, nullptr);
    W<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(2011 - 1900);
    EXPECT_EQ(FDialogs.Last().Text, S("Aanwezigheden kan pas vanaf schooljaar 2012"));
    EXPECT_TRUE(Weken(form).isEmpty());
    W<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(91);
    EXPECT_FALSE(Weken(form).isEmpty());
    // The server date lies in 2018, so no week of 2019-2020 is preselected, and without a choice
    // AOphalen would be disabled.
    W<QComboBox>(form, "CBWeek")->setCurrentIndex(2);
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Vanaf schooljaar 2019-2020 worden de afwezigheden i.p.v. aanwezigheden naar Discimus gestuurd.\r\n"
                "Gelieve de afwezigheden in te geven via Leerlingen > Afwezigheden > Ingave Afwezigheden."));
    // The refusal comes before the collection: job 129 was not called for any class.
    EXPECT_TRUE(FVerzameld.isEmpty());
}

// The week of 29 October covers October and November, so three classes give 3 x 2 = 6 collections.
// What was collected is remembered per class and month as long as the school year stays the same.
TEST_F(NlpKleuterWeekTest, MonthsAreCollectedOncePerClass)
{
    TQumoDBForm* form = Open(QDate(2018, 11, 14));
    ASSERT_NE(form, nullptr);
    KiesWeek(form, S("29/10/2018"));
    Trigger(form, "AOphalen");
    // The first seven lines are the six collections, class by class with October before November,
    // and then the start of the listing.
    EXPECT_EQ(L(Log(form).mid(0, 7)),
              L({S("Verzamelen klas 1 van 3 voor maand 10"), S("Verzamelen afwezigheden klas 1 van 3 voor maand 11"),
                 S("Verzamelen klas 2 van 3 voor maand 10"), S("Verzamelen afwezigheden klas 2 van 3 voor maand 11"),
                 S("Verzamelen klas 3 van 3 voor maand 10"), S("Verzamelen afwezigheden klas 3 van 3 voor maand 11"),
                 S("Ophalen leerlingen")}));
    EXPECT_EQ(FVerzameld, (QStringList{S("901"), S("901"), S("902"), S("902"), S("903"), S("903")}));
    EXPECT_EQ(W<QToolButton>(form, "BActie")->text(), S("&Aanwezig melden"));
    // The week is locked while pupils are listed; the form must be emptied before another week can
    // be chosen.
    EXPECT_FALSE(W<QComboBox>(form, "CBWeek")->isEnabled());
    Trigger(form, "ALeegMaken");
    EXPECT_EQ(W<QLabel>(form, "LBand1")->text(), S("Dag 1"));
    KiesWeek(form, S("05/11/2018"));
    Trigger(form, "AOphalen");
    // The week of 5 November lies wholly in November, which all three classes already have: the
    // count stays at 6.
    EXPECT_EQ(FVerzameld.size(), 6);
    EXPECT_FALSE(Log(form).join(S(",")).contains(S("Verzamelen")));
    // Another school year forgets what was collected.
    Trigger(form, "ALeegMaken");
    // Choosing another year and coming back is enough to forget the collected months. The fetch
    // below then collects November again for three classes: 6 + 3 = 9.
    W<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(cSJ2017);
    W<TQumoLookupEdit>(form, "LESchooljaar")->SetLookupID(cSJ2018);
    KiesWeek(form, S("05/11/2018"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(FVerzameld.size(), 9);
}

// Takes four kinds of half day through the whole path: grid colour, line in JOBDATA for job 376,
// and the stored result after reporting.
TEST_F(NlpKleuterWeekTest, TheHalfDaysAreColouredAndTheRedOnesReported)
{
    // Mila: Monday morning reported but failed (red, again), Monday
    // afternoon created (green), Tuesday morning late with a failed object
    // (green, not reported).
    Record(9901, 901, "2018-10-29", "V", "|", "|", 2);
    Record(9902, 901, "2018-10-29", "N", "|", "|", 3);
    Record(9903, 901, "2018-10-30", "V", "L", "L", 2);
    TQumoDBForm* form = Open(QDate(2018, 11, 14));
    ASSERT_NE(form, nullptr);
    W<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(901);
    KiesWeek(form, S("29/10/2018"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(W<QLabel>(form, "LBand1")->text(), S("29/10/2018"));
    EXPECT_EQ(W<QLabel>(form, "LBand5")->text(), S("02/11/2018"));
    // Mila has eight red cells: the failed Monday morning and the seven without a record. Finn has
    // six red ones up to Wednesday and four grey ones after he left. Together that is the 14
    // actions in the log and in JOBDATA.
    EXPECT_EQ(L(Grid(form)), L({S("Mila |r |g Lg r r r r r r r"), S("Finn r r r r r r x x x x")}));
    EXPECT_EQ(L(Log(form).mid(Log(form).size() - 2)),
              L({S("Aantal leerling / loopbaan combinaties: 2"), S("Aantal acties nodig: 14")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 376 AND J_TYPERECORD = 0")).toInt(), 14);
    // J_BIGINT1 carries the id of the existing record, 9901 for the failed morning, or -1 where
    // there is none yet. The second row is already Tuesday afternoon, because the two green half
    // days in between are not handed over.
    EXPECT_EQ(L(Rows(S("SELECT J_INTEGER2, J_SHORTTEXT1, J_DATE1, J_BIGINT1 FROM JOBDATA WHERE J_JOBTYPE = 376 "
                       "AND J_INTEGER2 = 901 ORDER BY J_DATE1, J_SHORTTEXT1 DESC")).mid(0, 2)),
              L({S("901|V|2018-10-29|9901"), S("901|N|2018-10-30|-1")}));

    Trigger(form, "AAanwezigMelden");
    EXPECT_EQ(FDialogs.Last().Text, S("Aanwezigheden werden met succes in de wachtrij geplaatst om verstuurd te worden."));
    EXPECT_EQ(W<QToolButton>(form, "BActie")->text(), S("&Ophalen"));
    // The 14 include Mila's Monday morning, which had status 2 and now has 1. Her Monday afternoon
    // has code "|" as well, but its status 3 keeps it out of the count.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID JOIN DISCIMUSID ON ID_TYPE = 4 AND ID_DATA_FK = LAF_ID "
                      "WHERE LAF_INUIT_FK IN (901, 902) AND LAF_CODE = '|' AND ID_STATUSOBJECT = 1"))
                  .toInt(),
              14);
    // The green half days are left as they were: the created one keeps its status and the late
    // arrival its code.
    EXPECT_EQ(Value(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID = 9902")).toInt(), 3);
    EXPECT_EQ(Value(S("SELECT LAF_CODE FROM LEERLINGAFWEZIGHEID WHERE LAF_ID = 9903")).toString(), S("L"));
}

// Today is Wednesday 31 October. Today still counts in full, afternoon included, so three days
// give six red cells and Thursday and Friday are yellow. The week needs no choice, as Open()
// already puts the form on it.
TEST_F(NlpKleuterWeekTest, FutureDaysAreYellowAndNotReported)
{
    TQumoDBForm* form = Open(QDate(2018, 10, 31));
    ASSERT_NE(form, nullptr);
    W<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(902);
    Trigger(form, "AOphalen");
    EXPECT_EQ(L(Grid(form)), L({S("Nina r r r r r r y y y y")}));
    EXPECT_EQ(Log(form).last(), S("Aantal acties nodig: 6"));
}

TEST_F(NlpKleuterWeekTest, OnlyPupilsNeedingActionAndTheErrorsInTheLog)
{
    // Nina's week is all coded; Mila's Monday morning holds an own code
    // without Discimus code: it is reported and the server refuses it.
    const char* dagen[] = {"2018-10-29", "2018-10-30", "2018-10-31", "2018-11-01", "2018-11-02"};
    // Ids 9910 to 9919, one for each of the ten half days.
    int id = 9910;
    for (const char* dag : dagen)
        for (const char* deel : {"V", "N"})
            Record(id++, 904, dag, deel, "Z", "Z", 3);
    // Status -1 writes no DISCIMUSID row, so this half day looks as if it was never reported.
    Record(9950, 901, "2018-10-29", "V", "Z", "", -1);
    TQumoDBForm* form = Open(QDate(2018, 11, 14));
    ASSERT_NE(form, nullptr);
    KiesWeek(form, S("29/10/2018"));
    // Set before the fetch, which is when the pupils are listed.
    W<QCheckBox>(form, "CBEnkelActie")->setChecked(true);
    Trigger(form, "AOphalen");
    EXPECT_EQ(L(Grid(form)).find("Nina"), std::string::npos);
    // Mila and Finn remain. Nina is dropped because none of her half days needs action, and Sam is
    // not listed in the first place.
    EXPECT_TRUE(Log(form).contains(S("Aantal leerling / loopbaan combinaties: 2")));
    Trigger(form, "AAanwezigMelden");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn fouten opgetreden bij de verwerking. Raadpleeg de log onderaan het scherm."));
    // The log of the fetch is gone: the error is the one line left, so the user does not have to
    // search for it.
    EXPECT_EQ(L(Log(form)), L({S("Aerts Mila: 29/10/2018 voormiddag heeft al de code \"Z\"")}));
    EXPECT_EQ(W<QToolButton>(form, "BActie")->text(), S("&Ophalen"));
    // The grid is emptied even after errors, unlike the list per day, which keeps its errors on
    // screen.
    EXPECT_EQ(W<QTableWidget>(form, "GRLeerlingen")->rowCount(), 0);
}

TEST_F(NlpKleuterWeekTest, CollectingTheMonthKeepsTheReportedPresences)
{
    // The real collection this time: a presence is no absence, yet it
    // must survive it, or every reported half day would turn red again.
    Afwezigheidsverzameljobs::RegisterAfwezigheidsverzamelJobs(FServer.Server());
    // Status 3 is that of a created object, which the grid shows in green.
    Record(9901, 901, "2018-10-29", "V", "|", "|", 3);
    TQumoDBForm* form = Open(QDate(2018, 11, 14));
    ASSERT_NE(form, nullptr);
    W<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(901);
    KiesWeek(form, S("29/10/2018"));
    Trigger(form, "AOphalen");
    EXPECT_EQ(Value(S("SELECT LAF_CODE FROM LEERLINGAFWEZIGHEID WHERE LAF_ID = 9901")).toString(), S("|"));
    // Green on Monday morning shows that the presence was kept; the red afternoon, which has no
    // record, shows that the grid was really filled. value(0) gives an empty text if there is no
    // row, so the check then fails without reading outside the list.
    EXPECT_TRUE(Grid(form).value(0).startsWith(S("Mila |g r"))) << L(Grid(form));
}
