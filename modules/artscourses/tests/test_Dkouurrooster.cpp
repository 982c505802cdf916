// The timetable of the demo's arts school (institution 7702: the classes
// BEELD-1 and DOMOV-1 on Wednesday at Kunstlaan, Warre's individual dance
// lesson on Saturday at Filiaal Parkwijk with Pieter Coppens), the lesson
// moments per teacher, the change of teacher of non-class lessons (jobs 272,
// 273 and 410, as the server receives them) and the overview of the
// organised training offer, each opened from its menu.

#include "Dkouurroosterregels.h"
#include "Frmdkoopleidingsaanbodoverzicht.h"
#include "Frmdkouurrooster.h"
#include "artscourses/Dkouurroosterjobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

namespace R = Dkouurroosterregels;

// The institution and the establishment Kunstlaan share the number 7702 but are different ids,
// IS_ID and VP_ID. Parkwijk's 7703 is the value that shows which of the two a job or a row
// carries.
constexpr int cKunstacademie = 7702;
constexpr int cKunstlaan = 7702;
constexpr int cParkwijk = 7703;
constexpr int cMartens = 3;
constexpr int cCoppens = 4;
// Warre's dance line with Pieter Coppens, without a class, at Parkwijk.
constexpr int cWarreDans = 14002;

// One step of a job as the server received it. It is filled with braces in SetUp, so the order of
// the members has to stay type, step, job id, data.
struct TJobCall
{
    int JobType;
    QString Step;
    // The id under which a screen keeps its job rows on the server. The tests compare it with the
    // form's JobID() to see that a second fetch reuses it.
    int JobID;
    QVariantList Data;
};

// The rows of a job, each as its values joined by "|".
QString Waarden(const QVariantList& data)
{
    QStringList delen;
    // The date format is fixed here, so that QDate(2026, 12, 17) reads 2026-12-17 in the expected
    // text. Other values use the text QVariant gives them: -1 stays -1 and a bool becomes true or
    // false.
    for (const QVariant& v : data)
        delen << (v.metaType().id() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
    return delen.join(u'|');
}

} // namespace

TEST(Dkouurroosterregels, TimesAreTypedAsHoursAndMinutes)
{
    const struct
    {
        // QTime() is the invalid time and differs from QTime(0, 0). So "00:00" is expected to read
        // as no time, just like "25:00", "abc" and an empty text. Without a colon, "1830" splits
        // into 18 and 30, and "18" is a whole hour.
        const char* Tekst;
        QTime Tijd;
    } cases[] = {{"18:30", QTime(18, 30)}, {"9:05", QTime(9, 5)}, {"1830", QTime(18, 30)}, {"18", QTime(18, 0)},
                 {"00:00", QTime()},      {"25:00", QTime()},   {"abc", QTime()},        {"", QTime()}};
    for (const auto& c : cases)
        EXPECT_EQ(R::LeesTijd(S(c.Tekst)), c.Tijd) << c.Tekst;
    EXPECT_EQ(R::EenUurLater(QTime(18, 30)), QTime(19, 30));
    // No time in gives no time out, so an emptied start does not produce an end.
    EXPECT_FALSE(R::EenUurLater(QTime()).isValid());
    // TijdVan takes a moment in two forms, and both have to lose their date. The text form carries
    // day zero, 1899-12-30. The number is a fraction of a day: 0.75 x 24 = 18 hours.
    EXPECT_EQ(R::TijdTekst(R::TijdVan(S("1899-12-30T13:30:00.000"))), S("13:30"));
    EXPECT_EQ(R::TijdTekst(R::TijdVan(0.75)), S("18:00"));
    // A try block instead of EXPECT_THROW, because the text the user sees is compared too.
    // ADD_FAILURE is reached only when no exception came.
    try {
        R::ControleerLesmoment(QTime(19, 30), QTime(19, 30));
        ADD_FAILURE() << "an end equal to the start was accepted";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Het einduur moet na het beginuur komen."));
    }
    // The end has to be strictly later, and one minute is enough. A moment without an end is
    // accepted, so a half-filled row does not raise the message.
    EXPECT_NO_THROW(R::ControleerLesmoment(QTime(19, 30), QTime(19, 31)));
    EXPECT_NO_THROW(R::ControleerLesmoment(QTime(19, 30), QTime()));
    // Days count from 1 for Monday to 7 for Sunday. A number outside that range gives an empty
    // name, not an error.
    EXPECT_EQ(R::Lesdag(1), S("maandag"));
    EXPECT_EQ(R::Lesdag(7), S("zondag"));
    EXPECT_EQ(R::Lesdag(8), QString());
    EXPECT_EQ(R::LeerkrachtFilter(4), S("PS_ID=4"));
    // -1 is what a lookup returns when nothing is chosen. It has to become an empty filter,
    // because PS_ID=-1 would hide every row.
    EXPECT_EQ(R::LeerkrachtFilter(-1), QString());
}

TEST(Dkouurroosterregels, TheProgrammeFilterTestsEachChoiceAndTheActiveState)
{
    // The ids stand in the order of the filter's choices: domain, option, study direction, grade,
    // learning track. The Flags value given here does not matter, since the loop below sets it for
    // each case.
    R::TProgramma piano{7703, 7741, 7752, 7712, 17401, 2, S("Piano voor JONGEREN")};
    const struct
    {
        const char* Wat;
        // In a filter -1 means no choice. The default {} stands for no choice at all with Actief
        // checked, as the first two cases show: flags 2 is listed and flags 3 is not.
        R::TAanbodFilter Filter;
        // Bit 1 of the flags (value 1) marks a programme as inactive. So 2 is an active programme
        // and 3 = 2 + 1 an inactive one.
        int Flags;
        bool Toont;
    } cases[] = {
        {"nothing chosen, active", {}, 2, true},
        {"nothing chosen, inactive programme", {}, 3, false},
        {"Actief unchecked: only the inactive", {-1, -1, -1, -1, -1, false, {}}, 2, false},
        {"Actief unchecked, inactive programme", {-1, -1, -1, -1, -1, false, {}}, 3, true},
        {"its domain", {7703, -1, -1, -1, -1, true, {}}, 2, true},
        {"another domain", {7702, -1, -1, -1, -1, true, {}}, 2, false},
        {"another domain whatever the rest", {7702, 7741, 7752, 7712, 17401, true, S("piano")}, 2, false},
        {"another option", {-1, 7742, -1, -1, -1, true, {}}, 2, false},
        {"another study direction", {-1, -1, 7751, -1, -1, true, {}}, 2, false},
        {"another grade", {-1, -1, -1, 7711, -1, true, {}}, 2, false},
        {"another learning track", {-1, -1, -1, -1, 17402, true, {}}, 2, false},
        {"lower case at the start", {-1, -1, -1, -1, -1, true, S("piano")}, 2, true},
        {"lower case further on", {-1, -1, -1, -1, -1, true, S("jongeren")}, 2, true},
        {"a name it lacks", {-1, -1, -1, -1, -1, true, S("viool")}, 2, false},
    };
    // One programme is reused for all cases, so each case gives its own flags and none depends on
    // the case before it. The description is printed on failure, as the filters are hard to tell
    // apart.
    for (const auto& c : cases) {
        piano.Flags = c.Flags;
        EXPECT_EQ(R::ToontProgramma(c.Filter, piano), c.Toont) << c.Wat;
    }
}

TEST(Dkouurroosterregels, TheCalculatedColumnsOfTheOffer)
{
    // Two flags are read separately. Value 1 set means not active, value 2 set means shown on the
    // web. Hence 3 gives "Actief -" with "Web +", and 0 gives "Actief +" with "Web -": the first
    // flag is negative, the second positive.
    EXPECT_EQ(R::ProgrammaActief(1), S("Neen"));
    EXPECT_EQ(R::ProgrammaActief(2), S("Ja"));
    EXPECT_EQ(R::ProgrammaOpWeb(2), S("Ja"));
    EXPECT_EQ(R::ProgrammaOpWeb(1), S("Neen"));
    EXPECT_EQ(R::JaarActief(3), S("Actief -"));
    EXPECT_EQ(R::JaarWeb(3), S("Web +"));
    EXPECT_EQ(R::JaarActief(0), S("Actief +"));
    EXPECT_EQ(R::JaarWeb(0), S("Web -"));
    EXPECT_EQ(R::Leerjaar(S("2")), S("2lj"));
    // A subject group goes before the subject: with both filled in, the group's name and the type
    // Vakkengroep are shown. Only an empty group lets the subject itself through.
    EXPECT_EQ(R::VakRij(S("Muziek en woord"), S("Piano")).Omschrijving, S("Muziek en woord"));
    EXPECT_EQ(R::VakRij(S("Muziek en woord"), S("Piano")).Type, S("Vakkengroep"));
    EXPECT_EQ(R::VakRij(QString(), S("Piano")).Omschrijving, S("Piano"));
    EXPECT_EQ(R::VakRij(QString(), S("Piano")).Type, S("Vak"));
    EXPECT_EQ(R::VerplichtKeuzevak(1), S("Verplicht keuzevak"));
    EXPECT_EQ(R::VerplichtKeuzevak(0), QString());
    // Currency keeps four decimals, so raw 20000 is 2 hours. Only the unit at the end is compared,
    // not how the number is written.
    EXPECT_TRUE(R::Lestijden(Currency::FromRaw(20000)).endsWith(S(" wlt")));
    // The limit is the end date of a code: 31 August 2018 is too early, 1 September 2018 is just
    // enough. No end date means the code has not ended. A date given as text follows the same rule
    // as a QDate.
    EXPECT_FALSE(R::CodeGeldig(QDate(2018, 8, 31)));
    EXPECT_TRUE(R::CodeGeldig(QDate(2018, 9, 1)));
    EXPECT_TRUE(R::CodeGeldig(QVariant()));
    EXPECT_TRUE(R::CodeGeldig(S("2019-06-30")));
    EXPECT_FALSE(R::CodeGeldig(S("2017-06-30")));
    // Order counts here, because lists are compared item by item. Each choice left open is passed
    // as -1 instead of being left out. The promo name and the Actief state are not among the
    // parameters.
    EXPECT_EQ(R::AanbodPrintParams(7702, {}, 17401),
              (QStringList{S("IS_ID=7702"), S("FilterDomein=-1"), S("FilterOptie=-1"), S("FilterStudierichting=-1"),
                           S("FilterGraad=-1"), S("FilterLeertraject=-1"), S("DIS_ID=17401")}));
}

class DkouurroosterTest : public TModuleTest
{
protected:
    DkouurroosterTest() : TModuleTest("DkouurroosterTest") {}

    void SetUp() override
    {
        // The base class goes first, because the steps below use what it holds, such as FServer.
        // The jobs are registered before the module is loaded, so no screen can call one that is
        // not there yet.
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkouurroosterjobs::RegisterDkouurroosterJobs(FServer.Server());
        // What the server receives of the three jobs, before it runs them.
        for (const int type : {Dkouurroosterjobs::JobDKOUurrooster, Dkouurroosterjobs::JobDKOLesmomentenPerLeraar,
                               Dkouurroosterjobs::JobDKONietKlassikaleLessen}) {
            // The registered handler is fetched, wrapped and registered again under the same type,
            // so RegisterDkouurroosterJobs has to run before this loop. The lambdas capture it by
            // value, because they outlive this turn of the loop.
            TServerJobHandler echt = FServer.Server().JobHandler(type);
            // A copy of the whole handler, so that whatever it holds besides the three replaced
            // steps stays as registered.
            TServerJobHandler handler = echt;
            handler.Prepare = [this, type, echt](TEmbeddedSession& s, int id, const QVariant& data) {
                // The call is noted before the real step runs, so a step that throws is in the
                // list as well.
                FJobs.append({type, S("prepare"), id, data.toList()});
                echt.Prepare(s, id, data);
            };
            handler.Execute = [this, type, echt](TEmbeddedSession& s, int id, const QVariant& data) {
                FJobs.append({type, S("execute"), id, data.toList()});
                // The result of the real step is passed on, so the caller gets the same answer as
                // without the recording.
                return echt.Execute(s, id, data);
            };
            handler.Clean = [this, type, echt](TEmbeddedSession& s, int id, const QVariant& data) {
                FJobs.append({type, S("clean"), id, data.toList()});
                echt.Clean(s, id, data);
            };
            FServer.Server().RegisterJobHandler(type, std::move(handler));
        }
        LoadModule("artscourses");
    }

    QStringList Stappen(int type) const
    {
        // The steps of one job type in the order of arrival, which lets a test see that "clean"
        // came before "prepare". A test clears FJobs first when it wants the steps of one action
        // only.
        QStringList stappen;
        for (const TJobCall& call : FJobs)
            if (call.JobType == type)
                stappen << call.Step;
        return stappen;
    }
    const TJobCall* Laatste(int type, const char* stap) const
    {
        // Searched from the end, since the same step can be recorded several times. The pointer
        // goes into FJobs and is valid only until the next job call or clear(), so read it before
        // triggering another action. It is null when the step was not received.
        for (auto it = FJobs.crbegin(); it != FJobs.crend(); ++it)
            if (it->JobType == type && it->Step == S(stap))
                return &*it;
        return nullptr;
    }
    // Counts the rows of the type under any job id, so 0 means that nothing of that job was left
    // behind.
    int JobRijen(int type) { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1").arg(type)).toInt(); }

    QList<TJobCall> FJobs;
};

TEST_F(DkouurroosterTest, TheTimetableOfOneAndOfAllEstablishmentsPrintedAndWrittenToTheWebsite)
{
    auto* form = OpenFromMenu<TDKOUurRoosterForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Uurrooster"));
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), cKunstacademie);
    EXPECT_EQ(form->SchoolID(), cKunstacademie);
    EXPECT_EQ(form->EDatum()->date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->Tabs()->currentIndex(), 0);
    // Without a result there is nothing to filter or to write, so both stay disabled until
    // AOphalen has run. After it the roles turn round: the choices are locked, so that the rows
    // keep belonging to them.
    EXPECT_FALSE(form->LELeerkracht()->isEnabled());
    EXPECT_FALSE(form->AWegschrijven()->isEnabled());

    // One establishment: Warre's lesson at Parkwijk only.
    form->RBAlleenVestiging()->setChecked(true);
    // The chosen establishment is the fourth value of the job data, here 7703. With all
    // establishments that same place holds -1.
    form->LEVestiging()->SetLookupID(cParkwijk);
    Trigger(form, "AOphalen");
    const TJobCall* prepare = Laatste(272, "prepare");
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(Waarden(prepare->Data), S("7702|7702|2026-12-17|7703"));
    const int jobID = form->JobID();
    EXPECT_EQ(prepare->JobID, jobID);
    TQumoClientDataSet& rooster = *form->CDSUurrooster();
    ASSERT_TRUE(rooster.Active());
    // With a single establishment these columns would say the same on each row, so they are
    // expected to be hidden. They come back further on, when all establishments are fetched.
    EXPECT_FALSE(rooster.FieldByName(S("VP_CODE"))->Visible());
    EXPECT_FALSE(rooster.FieldByName(S("VP_NAAM"))->Visible());
    QStringList rijen;
    // The times are read with DisplayText, which is what the grid shows, such as 10:00 without a
    // date. VP_ID is put last on purpose: the check on the establishment looks at the end of the
    // text.
    for (rooster.First(); !rooster.Eof(); rooster.Next())
        rijen << rooster.FieldByName(S("PS_NAAM"))->AsString() + u'|' + rooster.FieldByName(S("LESDAGNAAM"))->AsString()
                     + u'|' + rooster.FieldByName(S("LESBEGINUUR"))->DisplayText() + u'|'
                     + rooster.FieldByName(S("LESEINDUUR"))->DisplayText() + u'|'
                     + rooster.FieldByName(S("IVVakken"))->AsString() + u'|'
                     + rooster.FieldByName(S("VP_ID"))->AsString();
    // The part searched for stops before the subjects, so the lesson is found whatever its
    // subjects are called.
    EXPECT_FALSE(rijen.filter(S("Coppens|zaterdag|10:00|11:40|")).isEmpty()) << rijen.join(u'\n').toStdString();
    for (const QString& rij : rijen)
        EXPECT_TRUE(rij.endsWith(S("|7703"))) << rij.toStdString();
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->EDatum()->isEnabled());
    EXPECT_TRUE(form->LELeerkracht()->isEnabled());
    EXPECT_TRUE(form->AWegschrijven()->isEnabled());
    EXPECT_FALSE(form->AOphalen()->isEnabled());

    // All establishments: the same job id, cleaned first; the classes of
    // Kunstlaan too, and the location columns shown.
    Trigger(form, "ALeegmaken");
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->LELeerkracht()->isEnabled());
    form->RBAlleVestigingen()->setChecked(true);
    FJobs.clear();
    Trigger(form, "AOphalen");
    // FJobs was cleared after ALeegmaken, so this "clean" is sent by the second AOphalen itself.
    // Without it the rows of the first fetch would remain under the same job id.
    EXPECT_EQ(Stappen(272), (QStringList{S("clean"), S("prepare")}));
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_EQ(Waarden(Laatste(272, "prepare")->Data), S("7702|7702|2026-12-17|-1"));
    EXPECT_TRUE(rooster.FieldByName(S("VP_CODE"))->Visible());
    // Locate also moves to the row it finds, and the checks below read that row.
    ASSERT_TRUE(rooster.Locate(S("KL_CODE"), S("BEELD-1")));
    EXPECT_EQ(rooster.FieldByName(S("PS_NAAM"))->AsString(), S("Martens"));
    EXPECT_EQ(rooster.FieldByName(S("LESDAGNAAM"))->AsString(), S("woensdag"));
    EXPECT_EQ(rooster.FieldByName(S("LESBEGINUUR"))->DisplayText(), S("13:30"));
    EXPECT_EQ(rooster.FieldByName(S("LESEINDUUR"))->DisplayText(), S("15:10"));
    EXPECT_EQ(rooster.FieldByName(S("VP_ID"))->AsInteger(), cKunstlaan);
    EXPECT_EQ(rooster.FieldByName(S("IngVakCode"))->AsString(), S("BEELD"));
    // The length in hours with four decimals: 13:30 to 15:10 is 100 minutes, and 100 / 60 =
    // 1.6667, raw 16667.
    EXPECT_EQ(rooster.FieldByName(S("LESAANTALUUR"))->AsCurrency(), Currency::FromRaw(16667));
    // The teacher filter lists each teacher of the result once.
    TDataSet& leerkrachten = *form->Leerkrachten();
    QStringList codes;
    for (leerkrachten.First(); !leerkrachten.Eof(); leerkrachten.Next())
        codes << leerkrachten.FieldByName(S("PS_CODE"))->AsString();
    EXPECT_TRUE(codes.contains(S("PCO")));
    EXPECT_TRUE(codes.contains(S("SMA")));
    // removeDuplicates returns how many it took out, so 0 means each code occurred once. It
    // changes the list, which is why it comes after the two contains checks.
    EXPECT_EQ(codes.removeDuplicates(), 0);

    // Printed without a teacher filter: -1 and every teacher.
    QStringList params;
    // Called for each export, it replaces the list, so params holds the parameters of the latest
    // print only. It refers to a local variable, which has to live as long as the form prints.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    form->ReportExport(S("Uurrooster gesorteerd op leerkracht"), S("PDF"), dir.filePath(S("alle.pdf")), false);
    EXPECT_TRUE(params.contains(S("PS_ID=-1"))) << params.join(u'|').toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7702")));
    EXPECT_TRUE(params.contains(S("VP_ID=-1")));
    // The report gets the date as day/month/year, while the job gets it as a date value.
    EXPECT_TRUE(params.contains(S("WerkDatum=17/12/2026")));
    EXPECT_TRUE(params.contains(S("jobid=%1").arg(jobID)));
    QString tekst = Pdftext::Text(dir.filePath(S("alle.pdf")));
    for (const char* verwacht : {"Uurrooster gesorteerd op leerkracht", "Martens", "Coppens", "BEELD-1", "woensdag",
                                 "13:30", "zaterdag", "Filiaal Parkwijk"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // With the teacher filter: that teacher's PS_ID and only his lessons.
    form->LELeerkracht()->SetLookupID(cCoppens);
    // The chosen teacher filters the rows already fetched; no new fetch is triggered. The print
    // takes the same choice as its PS_ID.
    EXPECT_EQ(rooster.Filter(), S("PS_ID=4"));
    form->ReportExport(S("Uurrooster leerkracht"), S("PDF"), dir.filePath(S("coppens.pdf")), false);
    EXPECT_TRUE(params.contains(S("PS_ID=4"))) << params.join(u'|').toStdString();
    tekst = Pdftext::Text(dir.filePath(S("coppens.pdf")));
    EXPECT_TRUE(tekst.contains(S("Coppens"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("BEELD-1"))) << tekst.toStdString();
    form->ReportExport(S("Uurrooster gesorteerd op klas"), S("PDF"), dir.filePath(S("klas.pdf")), false);
    EXPECT_TRUE(Pdftext::Text(dir.filePath(S("klas.pdf"))).contains(S("Uurrooster gesorteerd op klas")));
    form->LELeerkracht()->SetLookupID(-1);
    // Either the filter is switched off or its text is empty; both show all rows. This has to be
    // so before the rows are counted against the website's below.
    EXPECT_FALSE(rooster.Filtered() && !rooster.Filter().isEmpty());

    // Written to the website and read back on its tab.
    Trigger(form, "AWegschrijven");
    // Writing uses the same values and the same job id as the fetch before it.
    EXPECT_EQ(Waarden(Laatste(272, "execute")->Data), S("7702|7702|2026-12-17|-1"));
    EXPECT_EQ(Laatste(272, "execute")->JobID, jobID);
    // The table is asked for this school year and institution and may hold more rows than the
    // grid. The exact comparison is made on the website tab below.
    EXPECT_GE(Value(S("SELECT COUNT(*) FROM DKOUURROOSTER WHERE DKU_SCHOOLJAAR_FK = 2 AND DKU_INSTELLING_FK = 7702")).toInt(),
              rooster.RecordCount());
    form->Tabs()->setCurrentIndex(1);
    TQumoClientDataSet& website = *form->CDSWebsite();
    ASSERT_TRUE(website.Active());
    EXPECT_EQ(website.RecordCount(), rooster.RecordCount());
    ASSERT_TRUE(website.Locate(S("KL_CODE"), S("BEELD-1")));
    EXPECT_EQ(website.FieldByName(S("DAGNAAM"))->AsString(), S("woensdag"));
    EXPECT_EQ(website.FieldByName(S("DKU_BEGINUUR"))->DisplayText(), S("13:30"));
    EXPECT_EQ(website.FieldByName(S("IVCODES"))->AsString(), S("BEELD"));
    EXPECT_EQ(website.FieldByName(S("VP_NAAM"))->AsString(), S("Kunstlaan"));
    EXPECT_TRUE(website.FieldByName(S("VP_NAAM"))->Visible());

    // The job goes with the screen.
    form->close();
    // Deleted by hand before the count, so that the rows are counted after the screen is really
    // gone.
    delete form;
    EXPECT_EQ(JobRijen(272), 0);
}

TEST_F(DkouurroosterTest, TheWebsiteTabNeedsAnInstitutionAndWritingNeedsTheEditRight)
{
    auto* form = OpenFromMenu<TDKOUurRoosterForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Tabs()->isTabEnabled(1));
    form->LEInstelling()->SetLookupID(-1);
    EXPECT_FALSE(form->Tabs()->isTabEnabled(1));
    EXPECT_FALSE(form->AOphalen()->isEnabled());

    // A user who may read the timetable but not write it.
    FServer.CreateUser(S("lezer"), {{S("TDKOUurRoosterForm"), 1}});
    // A connection of its own, without the form. So it is the server that has to refuse the job,
    // not a disabled button.
    auto connectie = FServer.Login(S("lezer"));
    const QVariant data = Serverjobs::CreateJobData({7702, 7702, QDate(2026, 12, 17), -1});
    const int jobID = Serverjobs::GetJobID(*connectie);
    // Preparing is allowed with the right to read; only the step that writes the timetable asks
    // for more. The refused call may leave no row at all in the table, which the count below
    // confirms.
    EXPECT_NO_THROW(Serverjobs::PrepareJob(*connectie, 272, jobID, data));
    EXPECT_THROW(Serverjobs::ExecuteJob(*connectie, 272, jobID, data), EQumoError);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOUURROOSTER")).toInt(), 0);
}

TEST_F(DkouurroosterTest, LessonMomentsOfATeacherEditedAndStoredInTheCourses)
{
    auto* form = OpenFromMenu<TDKOLesmomentPerLeerkrachtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO LL Lesmoment per leerkracht"));
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), cKunstacademie);
    ASSERT_TRUE(form->CDSLeerkrachten()->Active());
    form->LELeerkracht()->SetLookupID(cCoppens);
    EXPECT_FALSE(form->AUitvoeren()->isEnabled());
    Trigger(form, "AOphalen");
    const int jobID = form->JobID();
    // This job takes three values: institution, date and teacher. There is no establishment among
    // them.
    EXPECT_EQ(Waarden(Laatste(273, "prepare")->Data), S("7702|2026-12-17|4"));
    EXPECT_FALSE(form->LELeerkracht()->isEnabled());
    // Still disabled after the fetch: it opens only once a row has been changed, which happens
    // further down.
    EXPECT_FALSE(form->AUitvoeren()->isEnabled());
    TQumoClientDataSet& rijen = *form->CDSLesmomenten();
    ASSERT_TRUE(rijen.Locate(S("OV_OMSCHRIJVING"), S("Danstechniek")));
    // The job's general columns as this screen uses them: J_INTEGER6 is the day, J_DATE1 the
    // start, J_DATE2 the end, and J_BOOLEAN1 the mark of a changed row, "-" as fetched.
    EXPECT_EQ(rijen.FieldByName(S("J_INTEGER6"))->DisplayText(), S("zaterdag"));
    EXPECT_EQ(rijen.FieldByName(S("J_DATE1"))->DisplayText(), S("10:00"));
    EXPECT_EQ(rijen.FieldByName(S("J_DATE2"))->DisplayText(), S("11:40"));
    EXPECT_EQ(rijen.FieldByName(S("VESTIGING"))->AsString(), S("Filiaal Parkwijk"));
    EXPECT_EQ(rijen.FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));

    // A second fetch: the same job id, cleaned first.
    Trigger(form, "ALeegmaken");
    FJobs.clear();
    Trigger(form, "AOphalen");
    EXPECT_EQ(Stappen(273), (QStringList{S("clean"), S("prepare")}));
    EXPECT_EQ(form->JobID(), jobID);
    // The first call is the "clean" checked above. It carries a single 0 instead of the values of
    // a fetch.
    EXPECT_EQ(Waarden(FJobs.first().Data), S("0"));
    ASSERT_TRUE(rijen.Locate(S("OV_OMSCHRIJVING"), S("Danstechniek")));

    // 18:30 as "Van": "Tot" 19:30 and the row marked.
    rijen.Edit();
    // SetText goes the way of typing in the grid, so the end is filled in and the row marked at
    // once, before Post.
    rijen.FieldByName(S("J_DATE1"))->SetText(S("18:30"));
    EXPECT_EQ(rijen.FieldByName(S("J_DATE2"))->DisplayText(), S("19:30"));
    EXPECT_EQ(rijen.FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));
    EXPECT_TRUE(form->AUitvoeren()->isEnabled());
    // 19:30 to 19:30 is refused with its text; the row stays as typed.
    rijen.FieldByName(S("J_DATE2"))->SetText(S("19:30"));
    // A new start can move the end to an hour later. The end is therefore typed again after it, so
    // that both really are 19:30 when Post checks them.
    rijen.FieldByName(S("J_DATE1"))->SetValue(R::Tijdstip(QTime(19, 30)));
    rijen.FieldByName(S("J_DATE2"))->SetText(S("19:30"));
    try {
        rijen.Post();
        ADD_FAILURE() << "19:30 to 19:30 was saved";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Het einduur moet na het beginuur komen."));
    }
    // A refused Post leaves the row in edit, so the corrections below need no new Edit().
    EXPECT_EQ(rijen.State(), dsEdit);
    // A day and an establishment typed by name; then Tuesday 18:30-19:30.
    rijen.FieldByName(S("J_DATE1"))->SetText(S("18:30"));
    // Names are typed but numbers are stored: "dinsdag" ends up as day 2, and "Kunstlaan" as the
    // establishment's id.
    rijen.FieldByName(S("J_INTEGER6"))->SetText(S("dinsdag"));
    rijen.FieldByName(S("VESTIGING"))->SetText(S("Kunstlaan"));
    ASSERT_NO_THROW(rijen.Post());
    EXPECT_TRUE(form->Gewijzigd());
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(Waarden(Laatste(273, "execute")->Data), S("7702|2026-12-17|4"));
    EXPECT_EQ(Laatste(273, "execute")->JobID, jobID);
    // The line's own moment now Tuesday 18:30-19:30, at Kunstlaan.
    const QStringList moment = Rows(S("SELECT DLL_DAG, DLL_VAN, DLL_TOT FROM DKOLOOPBAANLESMOMENT "
                                      "WHERE DLL_DKOLOOPBAAN_FK = %1").arg(cWarreDans));
    // Exactly one moment, so the existing one was changed and no second one was added beside it.
    ASSERT_EQ(moment.size(), 1);
    const QStringList delen = moment.first().split(u'|');
    EXPECT_EQ(delen.at(0), S("2"));
    // The stored moment goes through TijdVan, so only the time is compared and not the date part
    // stored with it.
    EXPECT_EQ(R::TijdVan(delen.at(1)), QTime(18, 30)) << delen.at(1).toStdString();
    EXPECT_EQ(R::TijdVan(delen.at(2)), QTime(19, 30)) << delen.at(2).toStdString();
    // The establishment belongs to the course line itself, not to its lesson moment, so the job
    // has to update two tables.
    EXPECT_EQ(Value(S("SELECT DKB_VESTIGINGSPLAATS_FK FROM DKOLOOPBAAN WHERE DKB_ID = %1").arg(cWarreDans)).toInt(),
              cKunstlaan);
    // The screen emptied, the job cleaned.
    EXPECT_FALSE(rijen.Active());
    EXPECT_TRUE(form->LELeerkracht()->isEnabled());
    EXPECT_TRUE(form->AOphalen()->isEnabled());
    EXPECT_EQ(JobRijen(273), 0);

    // Printed with the job id.
    Trigger(form, "AOphalen");
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    form->ReportExport(S("Leerlingen lesmoment per leerkracht"), S("PDF"), dir.filePath(S("lm.pdf")), false);
    // The parameter is written JobID here and jobid in the timetable's print, and contains() looks
    // at the case. The id is still that of the first fetch.
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(jobID))) << params.join(u'|').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("lm.pdf")));
    for (const char* verwacht : {"Leerlingen lesmoment per leerkracht", "Van den Broeck", "Warre", "18:30", "dinsdag"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_FALSE(form->InsertRecord());
}

TEST_F(DkouurroosterTest, NonClassLessonsMoveToTheNewTeacherFromTheDate)
{
    // Sofie Martens is under contract at the arts school too (the demo's),
    // so his lessons can move to her.
    // Two non-class lines of Pieter Coppens: Warre's dance and a second
    // subject; Warre's evaluation sheet of his dance with him.
    Exec(S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, "
           "DKB_INGERICHTVAK_FK, DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_FLAGS) VALUES "
           "(35001, 14002, '2026-09-03', '2027-06-30', 7703, 7703, 4, 7703, 16)"));
    // Counted before the job runs, because afterwards these sheets should stand under the new
    // teacher. The same number is expected there at the end.
    const int fiches = Value(S("SELECT COUNT(*) FROM DKOEVALUATIEFICHE WHERE DEF_LEERKRACHT_FK = 4 AND "
                               "DEF_DKOVERIFICATIE_FK = 14002 AND DEF_INGERICHTVAK_FK = 7702")).toInt();
    auto* form = OpenFromMenu<TTDKOWijzigNietKlassikaleLessenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO: Niet-klassikale lessen van leerkracht veranderen"));
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), cKunstacademie);
    ASSERT_TRUE(form->CDSPersoneel()->Active());
    form->LELeerkracht()->SetLookupID(cCoppens);
    form->EVanaf()->setDate(QDate(2027, 1, 4));
    EXPECT_FALSE(form->LENaarLeerkracht()->isEnabled());
    Trigger(form, "AOphalen");
    // The second value is the teacher whose lessons are fetched, here 4. In the execute step that
    // same place holds the new teacher, 3, and the last value tells whether the evaluation sheets
    // go along.
    EXPECT_EQ(Waarden(Laatste(410, "prepare")->Data), S("7702|4|2027-01-04|false"));
    TQumoClientDataSet& lessen = *form->CDSLessen();
    ASSERT_GE(lessen.RecordCount(), 2);
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->LELeerkracht()->isEnabled());
    EXPECT_FALSE(form->EVanaf()->isEnabled());
    EXPECT_TRUE(form->LENaarLeerkracht()->isEnabled());
    EXPECT_TRUE(form->CBFichesVerhangen()->isEnabled());
    EXPECT_TRUE(form->LBNaarLeerkracht()->font().bold());
    EXPECT_FALSE(form->AUitvoeren()->isEnabled());
    EXPECT_FALSE(form->InsertRecord());

    // Warre's dance ticked, the other line not; the sheets go along.
    Trigger(form, "AAllesSelecteren");
    // Ticking everything first and then nothing makes the start certain: all rows unticked,
    // whatever the fetch had set.
    Trigger(form, "ANietsSelecteren");
    // The rows are looked up by subject code, so the code is read from the database by its id
    // instead of being written out here.
    ASSERT_TRUE(lessen.Locate(S("IV_CODE"), Value(S("SELECT IV_CODE FROM INGERICHTVAK WHERE IV_ID = 7702"))));
    lessen.Edit();
    // The row is not posted by the test. The tick has to count all the same when AUitvoeren is
    // triggered with the row still in edit.
    lessen.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    form->LENaarLeerkracht()->SetLookupID(cMartens);
    form->CBFichesVerhangen()->setChecked(true);
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(Waarden(Laatste(410, "execute")->Data), S("7702|3|2027-01-04|true"));
    // The old line keeps its teacher and ends the day before the change: 2027-01-04 minus one day
    // is 2027-01-03. So the lessons already given stay with the teacher who gave them.
    EXPECT_EQ(Rows(S("SELECT DKB_TOT, DKB_LEERKRACHT_FK FROM DKOLOOPBAAN WHERE DKB_ID = %1").arg(cWarreDans)),
              QStringList{S("2027-01-03|4")});
    const QStringList nieuw = Rows(S("SELECT DKB_VAN, DKB_TOT, DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK FROM "
                                     "DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = 14002 AND DKB_INGERICHTVAK_FK = 7702 "
                                     "AND DKB_VAN = '2027-01-04'"));
    // The new line starts on the date of the change and takes over the old end date and
    // establishment. The two lines join without a gap or an overlap.
    EXPECT_EQ(nieuw, QStringList{S("2027-01-04|2027-06-30|3|7703")});
    // Its own Saturday moment went along.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOLOOPBAANLESMOMENT JOIN DKOLOOPBAAN ON DKB_ID = DLL_DKOLOOPBAAN_FK "
                      "WHERE DKB_VAN = '2027-01-04' AND DKB_DKOVERIFICATIE_FK = 14002 AND DLL_DAG = 6")).toInt(),
              1);
    // The line that was not ticked keeps its teacher, though it was in the same result.
    EXPECT_EQ(Value(S("SELECT DKB_LEERKRACHT_FK FROM DKOLOOPBAAN WHERE DKB_ID = 35001")).toInt(), cCoppens);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOEVALUATIEFICHE WHERE DEF_LEERKRACHT_FK = 3 AND "
                      "DEF_DKOVERIFICATIE_FK = 14002 AND DEF_INGERICHTVAK_FK = 7702")).toInt(),
              fiches);
    // Emptied: the rows closed, the job cleaned, the choices free again.
    EXPECT_FALSE(lessen.Active());
    EXPECT_TRUE(form->LELeerkracht()->isEnabled());
    EXPECT_FALSE(form->LENaarLeerkracht()->isEnabled());
    EXPECT_FALSE(form->LBNaarLeerkracht()->font().bold());
    EXPECT_EQ(JobRijen(410), 0);

    // Nothing ticked: the job still runs, and nothing moves.
    Trigger(form, "AOphalen");
    // The line is still fetched for its old teacher. Its being there matters: otherwise the check
    // that nothing moved would say little.
    ASSERT_TRUE(lessen.Locate(S("IV_CODE"), Value(S("SELECT IV_CODE FROM INGERICHTVAK WHERE IV_ID = 7703"))));
    Trigger(form, "ANietsSelecteren");
    form->LENaarLeerkracht()->SetLookupID(cMartens);
    // Cleared after the fetch, so the list below holds only what AUitvoeren sends.
    FJobs.clear();
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(Stappen(410), (QStringList{S("execute"), S("clean")}));
    EXPECT_EQ(Value(S("SELECT DKB_LEERKRACHT_FK FROM DKOLOOPBAAN WHERE DKB_ID = 35001")).toInt(), cCoppens);
}

TEST_F(DkouurroosterTest, TheOfferOverviewFiltersItsProgrammesAndPrints)
{
    // (The demo's jazz-piano training is no longer active.) A year of the
    // dance training both inactive and on the web, and option codes ending
    // before and at the start of the new decree.
    Exec(S("UPDATE DKOINGOPLEIDINGSAANBODAG SET DOA_FLAGS = 3 WHERE DOA_ID = 17403"));
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_GELDIGTOT) VALUES "
           "(35001, 'DKOA', 'ZZOUD', 'Optie tot 2018', '2018-08-31'), "
           "(35002, 'DKOA', 'ZZNIEUW', 'Optie vanaf 2018', '2018-09-01')"));
    auto* form = OpenFromMenu<TDKOIngerichtOpleidingsAanbodOverzichtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc DKO: Ingericht opleidingsaanbodaanbod overzicht"));
    QTreeWidget* boom = form->Boom();
    // Reads the tree anew at each call, because each change of a filter fills it again. Only the
    // top level counts, which holds the programmes.
    const auto programmas = [boom] {
        QStringList namen;
        for (int i = 0; i < boom->topLevelItemCount(); ++i)
            namen << boom->topLevelItem(i)->text(0);
        return namen;
    };
    EXPECT_TRUE(form->CBActief()->isChecked());
    // Kept as the list without filters, to compare with after the filters have been emptied.
    const QStringList actief = programmas();
    EXPECT_TRUE(actief.contains(S("Piano")));
    EXPECT_TRUE(actief.contains(S("Hedendaagse dans")));
    EXPECT_FALSE(actief.contains(S("Jazzpiano (stopgezet)")));
    EXPECT_EQ(boom->headerItem()->text(0), S("Promonaam"));

    // Every level expanded; the calculated columns of each level.
    QTreeWidgetItem* piano = boom->findItems(S("Piano"), Qt::MatchExactly).value(0);
    ASSERT_NE(piano, nullptr);
    EXPECT_TRUE(piano->isExpanded());
    // The columns mean different things on each level. For a programme, 7 is active and 8 is on
    // the web; for a year these are 2 and 3; for a subject, 1 is the name, 2 the type and 4 the
    // mark of a compulsory choice.
    EXPECT_EQ(piano->text(7), S("Ja"));
    EXPECT_EQ(piano->text(8), S("Ja"));
    ASSERT_GE(piano->childCount(), 1);
    QTreeWidgetItem* jaar = piano->child(0);
    EXPECT_TRUE(jaar->isExpanded());
    EXPECT_TRUE(jaar->text(0).endsWith(S("lj"))) << jaar->text(0).toStdString();
    EXPECT_EQ(jaar->text(2), S("Actief +"));
    EXPECT_EQ(jaar->text(3), S("Web +"));
    QStringList vakken;
    for (int i = 0; i < jaar->childCount(); ++i)
        vakken << jaar->child(i)->text(1) + u'|' + jaar->child(i)->text(2);
    EXPECT_TRUE(vakken.contains(S("Muziek en woord|Vakkengroep"))) << vakken.join(u',').toStdString();
    QTreeWidgetItem* dans = boom->findItems(S("Hedendaagse dans"), Qt::MatchExactly).value(0);
    ASSERT_NE(dans, nullptr);
    // Remembers that an inactive year was found at all. Without it the loop would also pass if no
    // year matched and nothing was compared.
    bool drie = false;
    for (int i = 0; i < dans->childCount(); ++i)
        if (dans->child(i)->text(2) == S("Actief -")) {
            drie = true;
            EXPECT_EQ(dans->child(i)->text(3), S("Web +"));
        }
    EXPECT_TRUE(drie);
    QTreeWidgetItem* voordracht = boom->findItems(S("Voordracht voor volwassenen"), Qt::MatchExactly).value(0);
    ASSERT_NE(voordracht, nullptr);
    ASSERT_GE(voordracht->childCount(), 1);
    EXPECT_EQ(voordracht->child(0)->text(2), S("Actief +"));
    EXPECT_EQ(voordracht->child(0)->text(3), S("Web -"));
    EXPECT_EQ(voordracht->text(8), S("Neen"));

    // Unchecked: only the inactive programme.
    form->CBActief()->setChecked(false);
    // The checkbox does not add the inactive programmes but swaps the list: the active ones
    // disappear.
    EXPECT_EQ(programmas(), QStringList{S("Jazzpiano (stopgezet)")});
    EXPECT_EQ(boom->topLevelItem(0)->text(7), S("Neen"));
    ASSERT_EQ(boom->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(boom->topLevelItem(0)->child(0)->text(2), S("Actief -"));
    ASSERT_EQ(boom->topLevelItem(0)->child(0)->childCount(), 1);
    EXPECT_EQ(boom->topLevelItem(0)->child(0)->child(0)->text(4), S("Verplicht keuzevak"));
    form->CBActief()->setChecked(true);

    // A lower-case promo name finds its capitals.
    Typing::Type(form->EPromonaam(), S("dans"));
    EXPECT_EQ(programmas(), QStringList{S("Hedendaagse dans")});
    Typing::Type(form->EPromonaam(), S("piano"));
    // The text is also part of "Jazzpiano (stopgezet)", but that programme is inactive and Actief
    // is checked, so one name remains.
    EXPECT_EQ(programmas(), QStringList{S("Piano")});
    // A domain filter hides the programmes of other domains.
    form->EPromonaam()->clear();
    form->LEDomein()->SetLookupID(7702);
    EXPECT_EQ(programmas(), QStringList{S("Hedendaagse dans")});
    form->LEDomein()->SetLookupID(7701);
    // A filter without results leaves one item with this message in the tree, so its item count is
    // 1 and not 0.
    EXPECT_EQ(programmas(), QStringList{S("Geen gegevens beschikbaar")});

    // "Filter leeg maken": once, "Actief" checked.
    form->CBActief()->setChecked(false);
    Typing::Type(form->EPromonaam(), S("x"));
    // Taken after the two changes above, since these fill the tree too. Emptying resets several
    // controls, and the tree may be filled only once for all of them together.
    const int voor = form->Vullingen();
    form->BFilterLeegMaken()->click();
    EXPECT_EQ(form->Vullingen(), voor + 1);
    EXPECT_TRUE(form->CBActief()->isChecked());
    EXPECT_EQ(form->LEDomein()->GetLookupID(), -1);
    EXPECT_TRUE(form->EPromonaam()->text().isEmpty());
    EXPECT_EQ(programmas(), actief);

    // The option offered only from the new decree on.
    TQumoClientDataSet& opties = *form->CDSOptie();
    EXPECT_FALSE(opties.Locate(S("P_CODE"), S("ZZOUD")));
    EXPECT_TRUE(opties.Locate(S("P_CODE"), S("ZZNIEUW")));
    // The ended option is not in the list, so setting its id directly is not accepted either and
    // the lookup stays at no choice.
    form->LEOptie()->SetLookupID(35001);
    EXPECT_EQ(form->LEOptie()->GetLookupID(), -1);

    // Printed with no filter: -1 for each, the current programme.
    // (The tree was filled anew: its items are new ones.)
    piano = boom->findItems(S("Piano"), Qt::MatchExactly).value(0);
    ASSERT_NE(piano, nullptr);
    // A year is made current, not the programme itself. DIS_ID must still be that of the programme
    // above it, 17401.
    boom->setCurrentItem(piano->child(0));
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    form->ReportExport(S("Lessenroosters overzicht"), S("PDF"), dir.filePath(S("overz.pdf")), false);
    // After the program's own parameters, in their order.
    EXPECT_EQ(params.mid(params.indexOf(S("IS_ID=7702")), 7),
              (QStringList{S("IS_ID=7702"), S("FilterDomein=-1"), S("FilterOptie=-1"), S("FilterStudierichting=-1"),
                           S("FilterGraad=-1"), S("FilterLeertraject=-1"), S("DIS_ID=17401")}));
    QString tekst = Pdftext::Text(dir.filePath(S("overz.pdf")));
    for (const char* verwacht : {"Lessenroosters overzicht", "Piano", "Hedendaagse dans"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // The inactive programme is not printed, although the state of Actief is not among the
    // parameters checked above.
    EXPECT_FALSE(tekst.contains(S("Jazzpiano")));
    // The promo print: the current programme's years and subjects only.
    form->ReportExport(S("Lessenrooster promonaam"), S("PDF"), dir.filePath(S("promo.pdf")), false);
    tekst = Pdftext::Text(dir.filePath(S("promo.pdf")));
    for (const char* verwacht : {"Lessenrooster promonaam", "Piano", "1lj", "Muziek en woord", "Vakkengroep", "wlt"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("Danstechniek"))) << tekst.toStdString();
    // The promo print is limited to one programme, but that limit may not stay behind on the
    // subjects the screen works with.
    EXPECT_FALSE(form->CDSVakken()->Filtered());
    EXPECT_FALSE(form->InsertRecord());
}

TEST_F(DkouurroosterTest, TheScreensRefuseABrowserWithoutInstitution)
{
    const struct
    {
        QString Klasse;
        const char* Tekst;
    } cases[] = {{TDKOIngerichtOpleidingsAanbodOverzichtForm::StaticClassName(),
                  "Interne fout: Instelling id niet gevonden."},
                 {TDKOLesmomentPerLeerkrachtForm::StaticClassName(), "Geen instelling ID gevonden!"}};
    // A browser with a field but without IS_ID, so the screens cannot find an institution in it.
    // It is declared before the data source that points to it and so is destroyed after it.
    TDataSet zonder;
    zonder.FieldDefs().Add(S("KL_ID"), TFieldType::ftInteger, 0);
    zonder.CreateDataSet();
    TDataSource bron(&zonder);
    for (const auto& c : cases) {
        // The screen is made by its class name. The cast gives null if that name yields no form or
        // one without a database side, and the test stops there.
        auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, c.Klasse));
        ASSERT_NE(form, nullptr) << c.Klasse.toStdString();
        try {
            form->SetMasterBrowser(&bron);
            ADD_FAILURE() << c.Klasse.toStdString() << " took a browser without IS_ID";
        } catch (const EQumoError& e) {
            // Each screen has its own text for the same refusal, so the message is part of the
            // case.
            EXPECT_EQ(e.Message(), S(c.Tekst));
        }
        // Reached after the refusal as well, since the exception is caught above. The form is gone
        // before the data source it was offered.
        delete form;
    }
}
