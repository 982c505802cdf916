// The Davinci screens of the adult-education structure on the demo
// school's centre (CVO Zonnedal) in 2033-2034, opened from their menu
// entries beside their institution lists: the synchronisation per step with
// job 354 as the server runs it (its data noted at fetch, send and clean),
// the failed cancellations of the structure (job 377), the calls overview,
// the transfer registrations, and the cancellation of an organised module
// variant from the module variant screen with job 393.

#include "Dlgdepartementcalls.h"
#include "Dlgvwoannuleerimv.h"
#include "Frmvwoingmodulevariant.h"
#include "Frmvwoklas.h"
#include "Frmvwostrucdavinci.h"
#include "Vwoannuleerimv.h"
#include "Vwodavincistruc.h"
#include "adultcourses/Vwodavincijobs.h"
#include "adultorg/Vwodavincistrucjobs.h"
#include "adultorg/Vwoimvjobs.h"
#include "types/Davinciperiode.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

// gtest looks up PrintTo by argument-dependent lookup, so both overloads must stand in the
// namespace of the Qt types themselves. The macros open that namespace when Qt is built with one
// and expand to nothing otherwise. Outside it, a failed comparison would print a string as a
// container of characters.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// The separator only serves the printed message. The comparison itself works on the lists, so an
// element that contains " | " can look like two in the output but is still compared as one.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// The demo data uses 7701 both as the institution's IS_ID and as the school's SC_ID. An expected
// text with 7701 in it therefore doesn't tell by its number alone which of the two keys was
// passed; the name in front of it does.
constexpr int cCentrum = 7701;
constexpr int cKlas = 112901;
// This class carries flag bit 25 in VWK_FLAGS, which keeps it out of the class search and keeps
// its variant out of step 2.
constexpr int cKlasNooitMelden = 112902;
// Group A: two lessons and the variant in Davinci; group B: a
// participation, a lesson never created and one whose cancellation failed.
constexpr int cIMVGroepA = 112901;
constexpr int cIMVGroepB = 112902;

// Gives a job argument one fixed spelling, so that the log can be compared with literal strings:
// QDate(2033, 9, 1) becomes 2033-09-01, true becomes "true", -1 stays "-1". An invalid date gives
// an empty text and so leaves an empty place between two commas.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // The time of day is dropped, so a date passed as QDateTime reads the same in the log as one
    // passed as QDate. A difference in time only can't be seen in FJobs.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? S("true") : S("false");
    return v.toString();
}

// Fixture with the real job handlers behind a logging layer. A test drives a screen, then compares
// FJobs with the calls that reached the server, in order, and reads the database to see what they
// did. Setting FFaaltJob and FFaaltNa makes one of those jobs fail at a chosen moment.
class VwostrucdavinciTest : public TModuleTest
{
protected:
    VwostrucdavinciTest() : TModuleTest("VwostrucdavinciTest") {}

    void PrepareServer() override
    {
        // The three registrations come before the loop, because the loop fetches the registered
        // handlers to wrap them.
        Vwodavincijobs::RegisterVwodavinciJobs(FServer.Server());
        Vwodavincistrucjobs::RegisterVwodavincistrucJobs(FServer.Server());
        Vwoimvjobs::RegisterVwoimvJobs(FServer.Server());
        // The jobs as the server runs them, their data noted first.
        for (int job : {Vwodavincistrucjobs::JobStructuurSync, Vwodavincistrucjobs::JobAnnulatieCalls,
                        Vwodavincijobs::JobDavinciAnnulaties}) {
            // The handler is taken by value, and the lambdas capture that copy. The wrapper is
            // then registered under the same number, so looking the handler up again inside a
            // lambda would find the wrapper and call itself without end.
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            // Starting from a full copy keeps what isn't replaced below. A job without a Prepare
            // stays without one, while Clean gets a wrapper in either case, so a "C" line is
            // logged even where the real handler has nothing to clean.
            TServerJobHandler genoteerd = echt;
            if (echt.Prepare)
                genoteerd.Prepare = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                    Noteer(S("P"), job, id, data);
                    echt.Prepare(session, id, data);
                };
            genoteerd.Execute = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                // Noted before the failure check, so the refused call is in the log too and counts
                // towards FFaaltNa. With FFaaltNa = 3 on an empty log, the calls that bring the
                // size to 1 and 2 go through and the one that makes it 3 is refused. Prepare and
                // clean lines count as well.
                Noteer(S("E"), job, id, data);
                if (job == FFaaltJob && FJobs.size() >= FFaaltNa)
                    Qumoutils::RaiseServerError(S("Davinci weigert"));
                // Reached only when no failure is raised, so a refused call leaves no trace of the
                // real handler in the database.
                return echt.Execute(session, id, data);
            };
            genoteerd.Clean = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                Noteer(S("C"), job, id, data);
                if (echt.Clean)
                    echt.Clean(session, id, data);
            };
            // Registering under the same job number puts the wrapper in the place of the real
            // handler; the screens keep calling the job by its number and don't notice.
            FServer.Server().RegisterJobHandler(job, genoteerd);
        }
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // 13 November 2033 lies in the school year that starts on 1 September 2033, hence the
        // 2033-09-01 and 2034-08-31 in the logged calls. A test that needs another year sets the
        // work date again before it opens its form.
        Adminprefs::WerkDatum() = QDateTime(QDate(2033, 11, 13), QTime(9, 0));
        LoadModule("adultorg");
    }

    // Writes one line per server call: kind (P, E or C), job number, a colon and the arguments
    // joined by commas. The list {7701, 4} at the fetch of job 377 gives "P377:7701,4", the single
    // value 0 gives "C354:0", and an invalid variant leaves the part after the colon empty, as in
    // "C393:".
    void Noteer(const QString& soort, int job, int id, const QVariant& data)
    {
        QStringList waarden;
        if (data.typeId() == QMetaType::QVariantList)
            for (const QVariant& v : data.toList())
                waarden << Waarde(v);
        else if (data.isValid())
            waarden << Waarde(data);
        FJobs << S("%1%2:%3").arg(soort).arg(job).arg(waarden.join(u','));
        // Both lists grow together, but several tests clear only FJobs. After that the indexes no
        // longer match, and the ids have to be read from the end of FJobIDs.
        FJobIDs << id;
    }

    // The screen as its menu entry opens it, its institution list on the centre.
    template <class T>
    T* Open()
    {
        // Starts as null so that an opening that fails inside RunAction is seen by the check
        // below. That check is an EXPECT because gtest's ASSERT macros can't be used in a function
        // that returns a value; callers therefore test the result with ASSERT_NE themselves.
        T* form = nullptr;
        Qumodlg::RunAction([&] { form = OpenFromMenu<T>(); });
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (form) {
            // The institution list decides which institution the form works on, so it has to stand
            // on the centre before anything is fetched. The source is tested first because the
            // Locate would otherwise go through a null pointer.
            EXPECT_TRUE(form->MasterBrowserSource() && form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        }
        return form;
    }

    // Reads one column in the data set's own order, so the comparisons check the sorting as well
    // as the content. The cursor of the set is moved: callers that need a particular row have to
    // Locate it afterwards.
    static QStringList Kolom(TDataSet& ds, const char* veld)
    {
        QStringList waarden;
        for (ds.First(); !ds.Eof(); ds.Next())
            waarden << ds.FieldByName(S(veld))->AsString();
        // Leaves the set on its first row. Some tests rely on this and read the fields of a
        // one-row result straight after Kolom, without a Locate.
        ds.First();
        return waarden;
    }

    // Chooses a step and fetches it. `stap` counts from 0, so 2 is step 3. Use it only while
    // nothing is fetched: after a fetch the same button reads "&Leegmaken" and a click empties the
    // list instead.
    static void Haal(TVWOStrucDavinciSynchronisatieForm* form, int stap)
    {
        form->RBStap(stap)->click();
        // An ASSERT in a helper leaves only the helper. The test goes on after it, and its next
        // expectations fail too.
        ASSERT_TRUE(form->BOphalen()->isEnabled());
        form->BOphalen()->click();
    }

    // Ticks the "Opnieuw verzenden" column of one row, as a user would in the grid, and posts it.
    // Booleans are stored as "+" in these sets, hence the text.
    static void Markeer(TQumoClientDataSet* ds, const char* veld, const QString& waarde)
    {
        ASSERT_TRUE(ds->Locate(S(veld), waarde)) << veld << " " << waarde.toStdString();
        ds->Edit();
        ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        ds->Post();
    }

    // Log of the calls to the three wrapped jobs since the start of the test or the last clear().
    // The failure switch counts its lines, so clearing it also restarts that count.
    QStringList FJobs;
    // The job id of every logged call. It is not cleared along with FJobs.
    QList<int> FJobIDs;
    // Job number that has to fail. 0 matches none of the wrapped jobs and so switches the failure
    // off.
    int FFaaltJob = 0;
    // Size of FJobs, the current call included, from which the calls of FFaaltJob fail. Later
    // calls keep failing until FFaaltJob or the log is reset.
    int FFaaltNa = 0;
};

// --- the menus

TEST_F(VwostrucdavinciTest, TheFourScreensAreUnderDavinciInSchoolstructuurAndOpenOnTheirInstitutionLists)
{
    // The rows are also used by index further down: schermen[1] is the cancellations screen, the
    // only one of the four with another institution list.
    struct
    {
        const char* Klasse;
        const char* Browser;
    } const schermen[] = {
        {"TVWOStrucDavinciSynchronisatieForm", "TBrowseVWOStructInstellingDavinciForm"},
        {"TVWODavinciSyncStrucVerwijderForm", "TBrowseVWOInstellingenDavinciForm"},
        {"TVWOStrucDavinciCallsForm", "TBrowseVWOStructInstellingDavinciForm"},
        {"TVWORegistreerOverdrachtenForm", "TBrowseVWOStructInstellingDavinciForm"},
    };
    QStringList menus;
    for (const auto& scherm : schermen) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(scherm.Klasse));
        ASSERT_NE(def, nullptr) << scherm.Klasse;
        // MenuPath and TopMenu are joined so that one comparison covers both the place in the menu
        // and the order of the four screens.
        menus << def->MenuPath + u'|' + def->TopMenu;
    }
    EXPECT_EQ(menus, (QStringList{S("Davinci|Synchronisatie|Schoolstructuur"),
                                  S("Davinci|Synchronisatie verwijderingen|Schoolstructuur"),
                                  S("Davinci|Overzicht calls|Schoolstructuur"),
                                  S("Davinci|Registreer Overdrachten|Schoolstructuur")}));
    // The cancellations screen's default list lives in the participants'
    // module: its browser is there only when that module is loaded.
    LoadModule("adultcourses");
    auto* sync = Open<TVWOStrucDavinciSynchronisatieForm>();
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->Caption(), S("Struc VWO: Davinci Synchronisatie"));
    EXPECT_EQ(sync->GetMasterBrowserForm()->ClassName(), S(schermen[0].Browser));
    EXPECT_EQ(sync->GetMasterBrowserForm()->Caption(), S("Struc VWO: Davinci - lijst instellingen"));
    auto* verwijder = Open<TVWODavinciSyncStrucVerwijderForm>();
    ASSERT_NE(verwijder, nullptr);
    EXPECT_EQ(verwijder->Caption(), S("Struc VWO: Synchronisatie annulaties"));
    EXPECT_EQ(verwijder->GetMasterBrowserForm()->ClassName(), S(schermen[1].Browser));
    auto* calls = Open<TVWOStrucDavinciCallsForm>();
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls->Caption(), S("Struc VWO: Davinci overzicht calls"));
    EXPECT_EQ(calls->GetMasterBrowserForm()->ClassName(), S(schermen[2].Browser));
    auto* overdrachten = Open<TVWORegistreerOverdrachtenForm>();
    ASSERT_NE(overdrachten, nullptr);
    EXPECT_EQ(overdrachten->Caption(), S("Registreer Overdrachten"));
    EXPECT_EQ(overdrachten->GetMasterBrowserForm()->ClassName(), S(schermen[3].Browser));
}

// --- the synchronisation: period, classes and checks

TEST_F(VwostrucdavinciTest, ThePeriodItemsOfWorkYear2024GiveTheirDatesAndTitles)
{
    // Replaces the 2033 date of SetUp before the form is opened. All dates in the table follow
    // from it: 13/11/2024 falls in the school year from 01/09/2024 to 31/08/2025, with the second
    // semester starting on 1 February.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 13), QTime(9, 0));
    auto* form = Open<TVWOStrucDavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBPeriode()->currentText(), S("Schooljaar"));
    // Item 4 is left out because it has no fixed dates; it is tried after the loop. "Huidig" is
    // the odd one: begin and end are the same day, and the title then says "op datum" with one
    // date instead of "van ... tot".
    const struct
    {
        int Item;
        const char* Tekst;
        QDate Begin;
        QDate Eind;
        const char* Titel;
    } gevallen[] = {
        {0, "Schooljaar", {2024, 9, 1}, {2025, 8, 31}, "Overzicht communicatie Davinci van 01/09/2024 tot 31/08/2025"},
        {1, "1ste semester", {2024, 9, 1}, {2025, 1, 31}, "Overzicht communicatie Davinci van 01/09/2024 tot 31/01/2025"},
        {2, "2de semester", {2025, 2, 1}, {2025, 8, 31}, "Overzicht communicatie Davinci van 01/02/2025 tot 31/08/2025"},
        {3, "Huidig", {2024, 11, 13}, {2024, 11, 13}, "Overzicht communicatie Davinci op datum 13/11/2024"},
        {5, "Volgend schooljaar", {2025, 9, 1}, {2026, 8, 31},
         "Overzicht communicatie Davinci van 01/09/2025 tot 31/08/2026"},
    };
    for (const auto& geval : gevallen) {
        form->CBPeriode()->setCurrentIndex(geval.Item);
        EXPECT_EQ(form->CBPeriode()->currentText(), S(geval.Tekst));
        EXPECT_EQ(form->BeginDatum(), geval.Begin) << geval.Tekst;
        EXPECT_EQ(form->EindDatum(), geval.Eind) << geval.Tekst;
        EXPECT_EQ(form->LBTitel()->text(), S(geval.Titel));
        EXPECT_FALSE(form->DEVan()->isVisibleTo(form)) << geval.Tekst;
    }
    // "Periode": the editors (at the work year) show; either one sets both
    // dates; an empty one keeps "&Ophalen" off.
    form->CBPeriode()->setCurrentIndex(4);
    EXPECT_TRUE(form->DEVan()->isVisibleTo(form));
    // The loop ended on "Volgend schooljaar", which begins on 01/09/2025. Getting 2024 here shows
    // that the editors bring their own dates and don't take over those of the item chosen before.
    EXPECT_EQ(form->BeginDatum(), QDate(2024, 9, 1));
    Typing::Type(form->DETot(), S("15/10/2024"));
    EXPECT_EQ(form->EindDatum(), QDate(2024, 10, 15));
    EXPECT_EQ(form->LBTitel()->text(), S("Overzicht communicatie Davinci van 01/09/2024 tot 15/10/2024"));
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    form->DETot()->clear();
    EXPECT_FALSE(form->BOphalen()->isEnabled());
}

TEST_F(VwostrucdavinciTest, TheClassSearchLeavesOutClassesNeverToBeReportedAndServesStepsTwoAndThreeOnly)
{
    auto* form = Open<TVWOStrucDavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    // The lookup set must be open before its ids are read; on a closed set the check that a class
    // is absent would say nothing.
    TDataSet* klassen = form->LEKlas()->LookupDataSet();
    ASSERT_TRUE(klassen && klassen->Active());
    const QStringList ids = Kolom(*klassen, "VWK_ID");
    EXPECT_TRUE(ids.contains(QString::number(cKlas))) << ids.join(u',').toStdString();
    EXPECT_FALSE(ids.contains(QString::number(cKlasNooitMelden)));
    // Shows that the class does exist and carries just this flag. Without it, the expectation
    // above would also pass if the demo data had no such class at all.
    EXPECT_EQ(Value(S("SELECT VWK_FLAGS FROM VWOKLAS WHERE VWK_ID = %1").arg(cKlasNooitMelden)).toInt(), 1 << 25);
    // Step 1 has no class; the choice goes when step 1 is chosen again.
    EXPECT_FALSE(form->LEKlas()->isEnabled());
    form->RBStap(1)->click();
    EXPECT_TRUE(form->LEKlas()->isEnabled());
    form->LEKlas()->SetLookupID(cKlas);
    form->RBStap(0)->click();
    // -1 is the lookup's value for no class, and the same -1 goes to the server as the class
    // argument of job 354. The link to the class screen goes off along with it.
    EXPECT_EQ(form->LEKlas()->GetLookupID(), -1);
    EXPECT_FALSE(form->FindFormLink(S("Klas"))->Available);
}

TEST_F(VwostrucdavinciTest, TheLessonCheckGivesItsThreeTextsInOrder)
{
    using Vwodavincistruc::ControleerLessen;
    // 1 September 2034 is the first day of the next school year, so `sep` to `volgend` crosses the
    // border by one day, the narrowest case for that check.
    const QDate sep(2033, 9, 1), okt(2033, 10, 1), volgend(2034, 9, 1);
    // The order shows in the cases: the class is checked first, even with good dates, and the
    // dates only count when errors alone are asked. Both dates missing gives the text about
    // filling them in, but one missing date is treated as not in the same school year.
    const struct
    {
        bool Fouten, Klas;
        QDate Van, Tot;
        const char* Tekst;
    } gevallen[] = {
        {false, false, sep, okt, "Correct verstuurde lessen kunnen enkel per klas"},
        // With a class and everything asked, the dates are not looked at.
        {false, true, sep, volgend, ""},
        {false, true, QDate(), QDate(), ""},
        {true, false, sep, volgend, "De van en tot datum moeten binnen hetzelfde schooljaar liggen"},
        {true, true, sep, QDate(), "De van en tot datum moeten binnen hetzelfde schooljaar liggen"},
        {true, false, QDate(), QDate(), "De van en tot datum moeten ingevuld worden"},
        {true, false, sep, okt, ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(ControleerLessen(g.Fouten, g.Klas, g.Van, g.Tot), S(g.Tekst)) << g.Tekst;
}

TEST_F(VwostrucdavinciTest, StepThreeIsRefusedWithoutClassOrOverTwoSchoolYearsAndFetchesAClassWholeOtherwise)
{
    auto* form = Open<TVWOStrucDavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    // Everything asked, no class: refused, nothing fetched, still selecting.
    form->CBEnkelFouten()->setChecked(false);
    // The fetch button is enabled here although the choice can't be fetched. The refusal comes at
    // the click, before any call to the server, which is why FJobs must still be empty.
    Haal(form, 2);
    EXPECT_EQ(FDialogs.Last().Text, S("Correct verstuurde lessen kunnen enkel per klas"));
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_TRUE(form->PSelectie()->isEnabled());
    // Errors only over two school years: refused.
    form->CBEnkelFouten()->setChecked(true);
    form->CBPeriode()->setCurrentIndex(4);
    // 1 June 2033 belongs to the school year 2032-2033 and 30 September 2033 to the next one, so
    // this span of four months is refused although both dates are filled in.
    Typing::Type(form->DEVan(), S("01/06/2033"));
    Typing::Type(form->DETot(), S("30/09/2033"));
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De van en tot datum moeten binnen hetzelfde schooljaar liggen"));
    EXPECT_TRUE(FJobs.isEmpty());
    // With a class and everything asked, the dates do not count: the class's
    // lessons, all of them.
    form->CBEnkelFouten()->setChecked(false);
    form->LEKlas()->SetLookupID(cKlas);
    form->BOphalen()->click();
    // The arguments are step, begin, end, class, errors only and institution. The dates refused a
    // moment ago are still sent; with a class and errors only off they don't narrow the result, as
    // the five lessons below show. There is no "C" line in front because nothing was fetched
    // before.
    EXPECT_EQ(FJobs, QStringList{S("P354:2,2033-06-01,2033-09-30,112901,false,7701")});
    TQumoClientDataSet* ds = form->ActiveCDS();
    // ActiveCDS follows the chosen step, here the lessons. A test that goes to another step has to
    // ask for it again.
    ASSERT_EQ(ds, form->CDSLessen);
    EXPECT_EQ(Kolom(*ds, "VWL_ID"), (QStringList{S("112901"), S("112902"), S("112903"), S("112904"), S("112905")}));
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 112903));
    EXPECT_EQ(ds->FieldByName(S("STATUSOBJECT"))->AsString(), S("Creatie mislukt"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("F"));
    EXPECT_EQ(ds->FieldByName(S("J_EXTRALONGTEXT3"))->AsString(), S("Les valt buiten de cursus"));
    EXPECT_EQ(ds->FieldByName(S("IMV_AFKORTING"))->AsString(), S("NED1-B"));
    EXPECT_EQ(ds->FieldByName(S("VWK_ID"))->AsInteger(), cKlas);
    EXPECT_EQ(ds->FieldByName(S("IS_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(ds->FieldByName(S("SC_ID"))->AsInteger(), 7701);
    // This lesson was not sent yet, so it has no J_BIGINT1. For rows that do have one, that field
    // holds the id that Historiek passes as ID_ID.
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 112904));
    EXPECT_EQ(ds->FieldByName(S("BUITENSCHOOLS"))->AsString(), S("+"));
    EXPECT_TRUE(ds->FieldByName(S("J_BIGINT1"))->IsNull());
    // One button does both jobs: after a fetch it reads "&Leegmaken", and the selection panel
    // stays locked until the list is emptied or sent. The criteria on the screen thus keep
    // matching the rows in the grid.
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->PSelectie()->isEnabled());
    EXPECT_TRUE(form->FindFormLink(S("Klas"))->Available);
}

// --- the synchronisation: fetch, send and clean

TEST_F(VwostrucdavinciTest, StepOneListsTheVariantsInErrorAndSendQueuesARegistrationForEachMarkedRow)
{
    auto* form = Open<TVWOStrucDavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, 0);
    // Kept in a variable because the send and the clean below must carry this same id.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    // Shows the defaults of the screen: the whole school year, no class (-1) and errors only on.
    EXPECT_EQ(FJobs, QStringList{S("P354:0,2033-09-01,2034-08-31,-1,true,7701")});
    TQumoClientDataSet* ds = form->ActiveCDS();
    ASSERT_EQ(ds, form->CDSOpleiding);
    // The failed one and the one never sent; not the one that went through.
    EXPECT_EQ(Kolom(*ds, "J_INTEGER1"), (QStringList{S("112902"), S("112903")}));
    ASSERT_TRUE(ds->Locate(S("J_INTEGER1"), 112902));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT1"))->AsString(), S("SPA1"));
    EXPECT_EQ(ds->FieldByName(S("J_TEXT1"))->AsString(), S("Creatie mislukt"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT3"))->AsString(), S("V"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("F"));
    EXPECT_EQ(ds->FieldByName(S("J_EXTRALONGTEXT3"))->AsString(), S("Opleidingsvariant onbekend"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT4"))->AsString(), S("034567-01"));
    EXPECT_EQ(ds->FieldByName(S("J_BIGINT1"))->AsLargeInt(), 112902);
    EXPECT_EQ(ds->FieldByName(S("J_BOOLEAN1"))->DisplayLabel(), S("Opnieuw verzenden"));
    EXPECT_TRUE(form->BSelectieAlles()->isEnabled());
    // The call list of the row.
    const auto h = form->Historiek();
    // Header, provider and parameters are all built from the current row, so the Locate above
    // decides whose calls are shown.
    EXPECT_EQ(h.Header, S("Davinci communicatie voor opleiding SPA1 Spaans richtgraad 1"));
    EXPECT_EQ(h.Provider, S("DSPDavinciOpleidingsVar"));
    EXPECT_EQ(h.Params, S("ID_ID=112902,SC_ID=7701"));
    bool getoond = false;
    // The handler is set before the dialog opens, because ToonCalls doesn't return while a modal
    // window is up. The expectations inside run only if the dialog appears, so `getoond` is needed
    // to notice that it didn't.
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), h.Header);
        EXPECT_EQ(d.CDSCalls()->ProvName(), h.Provider);
        EXPECT_EQ(Kolom(*d.CDSCalls(), "WC_ID"), (QStringList{S("112902"), S("112903")}));
        // Ends the modal loop; without it ToonCalls would not come back.
        d.SetModalResult(mrCancel);
    });
    form->ToonCalls();
    EXPECT_TRUE(getoond);

    // Both marked ("Selectie &alles"), the mark of the last one not posted.
    form->BSelectieAlles()->click();
    // Taken before the send, since the demo data already holds calls. The check afterwards is on
    // the difference: two marked rows, two new calls.
    const int voor = Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt();
    FJobs.clear();
    form->BVersturen()->click();
    // Sending repeats the arguments of the fetch and then cleans. The marked rows themselves are
    // not among the arguments: they are found through the job id, so execute and fetch have to use
    // the same one.
    EXPECT_EQ(FJobs, (QStringList{S("E354:0,2033-09-01,2034-08-31,-1,true,7701"), S("C354:0")}));
    // FJobIDs still holds the id of the fetch, hence the look at the last two only.
    EXPECT_EQ(FJobIDs.mid(FJobIDs.size() - 2), (QList<int>{job, job}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt(), voor + 2);
    // The failed one is registered again; the new one got its object first.
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_PERSONEEL_FK, WC_SCHOOL_FK FROM "
                     "WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 112902 ORDER BY WC_ID DESC LIMIT 1")),
              QStringList{S("1001|X|X|3|7701")});
    // Variant 112903 had no DISCIMUSID record before. The query finds it by type and data id
    // instead of by its own id, which is only handed out during the send, and counts the waiting
    // calls that hang on it.
    EXPECT_EQ(Rows(S("SELECT ID_STATUSOBJECT, (SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = ID_ID AND "
                     "WC_CALLTYPE = 1001 AND WC_CALLSTATUS = 'X') FROM DISCIMUSID WHERE ID_TYPE = 1001 AND "
                     "ID_DATA_FK = 112903")),
              QStringList{S("1|1")});
    // After the send the screen is back where it started: list closed, JOBDATA rows of this job
    // gone, button on "&Ophalen" and selection open.
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->PSelectie()->isEnabled());
}

TEST_F(VwostrucdavinciTest, StepTwoSendsAChangeForACreatedVariantAndTheJobIdServesEveryFetch)
{
    auto* form = Open<TVWOStrucDavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    Haal(form, 1);
    const int job = form->JobID();
    TQumoClientDataSet* ds = form->ActiveCDS();
    ASSERT_EQ(ds, form->CDSModuleVar);
    // Group B's last call failed; group A went through; the variant of the
    // class never to be reported is left out.
    EXPECT_EQ(Kolom(*ds, "J_INTEGER1"), QStringList{S("112902")});
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT3"))->AsString(), S("R"));
    // The object's status is still "Creatie OK" although its last call failed. The errors list
    // looks at the last call as well as at the status, and since the variant does exist in
    // Davinci, sending it gives a change (1005) and not a new registration.
    EXPECT_EQ(ds->FieldByName(S("J_TEXT1"))->AsString(), S("Creatie OK"));
    EXPECT_EQ(ds->FieldByName(S("J_TEXT3"))->AsString(), S("NED-DAV"));
    EXPECT_EQ(ds->FieldByName(S("VWK_ID"))->AsInteger(), cKlas);
    const auto h = form->Historiek();
    EXPECT_EQ(h.Header, S("Davinci communicatie voor modulevariant NED1-B Nederlands 1 groep B"));
    EXPECT_EQ(h.Provider, S("DSPDavinciSyncModuleVar"));
    // Two ids that are easy to mix up: 112902 is the module variant, 112905 its DISCIMUSID record,
    // and calls hang on the latter. Step 1 passes the school (SC_ID) as second parameter, this
    // step the institution (IS_ID).
    EXPECT_EQ(h.Params, S("ID_ID=112905,IS_ID=7701"));
    // Everything: group A too; a second fetch reuses the id after cleaning.
    form->BOphalen()->click();
    form->CBEnkelFouten()->setChecked(false);
    // Cleared after the list was emptied, so the "C" line expected below comes from the second
    // fetch itself. It cleans before it prepares: JOBDATA is keyed by the job id, and with the id
    // reused, old rows would end up among the new ones.
    FJobs.clear();
    Haal(form, 1);
    EXPECT_EQ(FJobs, (QStringList{S("C354:0"), S("P354:1,2033-09-01,2034-08-31,-1,false,7701")}));
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(Kolom(*ds, "J_INTEGER1"), (QStringList{S("112901"), S("112902")}));
    // With errors only off, the list also holds variants that went through, such as group A, and
    // marking everything at once is not offered. In the errors list of step 1 the button was
    // enabled.
    EXPECT_FALSE(form->BSelectieAlles()->isEnabled());
    Markeer(ds, "J_INTEGER1", S("112902"));
    form->BVersturen()->click();
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 112905 "
                     "ORDER BY WC_ID DESC LIMIT 1")),
              QStringList{S("1005|X")});
    // 112904 is the record of group A, which was listed but not marked. A send must leave such a
    // row without a waiting call.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 112904 AND WC_CALLSTATUS = 'X'")).toInt(),
              0);
    // Closing cleans (nothing open: nothing to clean twice).
    Haal(form, 2);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(FJobs.last(), S("C354:0"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(VwostrucdavinciTest, ALessonRowShowsItsCallsWithDateHoursAndModuleVariant)
{
    auto* form = Open<TVWOStrucDavinciSynchronisatieForm>();
    ASSERT_NE(form, nullptr);
    // The step comes first because the class search is disabled in step 1. Haal isn't used here,
    // since the class has to be chosen between the step and the fetch.
    form->RBStap(2)->click();
    form->LEKlas()->SetLookupID(cKlas);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->ActiveCDS();
    // Errors only: the lesson never created, the one never sent and the one
    // whose cancellation failed.
    EXPECT_EQ(Kolom(*ds, "VWL_ID"), (QStringList{S("112903"), S("112904"), S("112905")}));
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 112903));
    const auto h = form->Historiek();
    EXPECT_EQ(h.Header, S("Davinci communicatie voor les op 03/02/2034 van 18:30:00 tot 21:30:00 voor module var NED1-B"));
    EXPECT_EQ(h.Provider, S("DSPDavinciSyncLessen"));
    // Lesson 112903 has DISCIMUSID record 112908; the header describes the lesson, the parameters
    // name the record.
    EXPECT_EQ(h.Params, S("ID_ID=112908,IS_ID=7701"));
    bool getoond = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), h.Header);
        EXPECT_EQ(Kolom(*d.CDSCalls(), "WC_ID"), QStringList{S("112909")});
        d.SetModalResult(mrCancel);
    });
    form->ToonCalls();
    EXPECT_TRUE(getoond);
}

// --- the failed cancellations

TEST_F(VwostrucdavinciTest, TheCancellationsScreenOffersItsThreeKindsAndFetchesTheFailedLessons)
{
    LoadModule("adultcourses");
    auto* form = Open<TVWODavinciSyncStrucVerwijderForm>();
    ASSERT_NE(form, nullptr);
    // -1 means that no kind is chosen yet, and the fetch stays disabled as long as that is so.
    EXPECT_EQ(form->GetSyncTYpe(), -1);
    auto* fetch = form->findChild<QToolButton*>(S("BOphalen"));
    ASSERT_NE(fetch, nullptr);
    EXPECT_FALSE(fetch->isEnabled());
    const QStringList items = {S("Stap 1: Les"), S("Stap 2: Ingerichte modulevariant"),
                               S("Stap 3: Ingerichte opleidingsvariant")};
    // The kinds are numbered 4, 5 and 6, not from 0, and this number is what job 377 gets as its
    // second argument. They run from the lesson up to the training variant, the reverse of the
    // synchronisation steps.
    for (int i = 0; i < 3; ++i) {
        auto* knop = form->findChild<QRadioButton*>(S("RBKeuze%1").arg(i));
        ASSERT_NE(knop, nullptr);
        EXPECT_EQ(knop->text(), items.at(i));
        knop->click();
        EXPECT_EQ(form->GetSyncTYpe(), 4 + i);
    }
    // The loop ended on the third kind, so the first one has to be chosen again before the fetch.
    form->findChild<QRadioButton*>(S("RBKeuze0"))->click();
    ASSERT_TRUE(fetch->isEnabled());
    fetch->click();
    // Institution first, then the kind. The fetch only prepares; no execute is logged.
    EXPECT_EQ(FJobs, QStringList{S("P377:7701,4")});
    EXPECT_EQ(Kolom(*form->CDSDavinciSyncDeletes, "J_BIGINT1"), QStringList{S("112909")});
    EXPECT_EQ(form->CDSDavinciSyncDeletes->FieldByName(S("J_EXTRALONGTEXT3"))->AsString(), S("Les heeft participaties"));
}

// --- the calls overview

TEST_F(VwostrucdavinciTest, TheCallsOverviewShowsEachKindWithItsTextsAndFetchesOnlyForASpan)
{
    auto* form = Open<TVWOStrucDavinciCallsForm>();
    ASSERT_NE(form, nullptr);
    // From today 00:00:01 to now.
    EXPECT_EQ(form->DEVan()->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 1)));
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), 7701);
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    // From and to at the same moment is no span: the end has to lie after the begin before a fetch
    // is possible.
    form->DETot()->setDateTime(form->DEVan()->dateTime());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    form->DEVan()->setDateTime(QDateTime(QDate(2033, 8, 1), QTime(0, 0)));
    form->DETot()->setDateTime(QDateTime(QDate(2034, 3, 1), QTime(0, 0)));
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    const struct
    {
        int Soort;
        const char* Veld;
        QStringList Rijen;
    } gevallen[] = {
        {0, "WC_ID", {S("112901"), S("112902"), S("112903")}},
        {1, "WC_ID", {S("112904"), S("112905"), S("112906")}},
        {2, "WC_ID", {S("112907"), S("112908"), S("112909"), S("112910")}},
    };
    // Each kind has its own result set, so ActiveCDS is asked again after every fetch. The
    // criteria are locked while a list is open, and the separate "Leegmaken" button releases them,
    // which the next round needs in order to choose another kind.
    for (const auto& g : gevallen) {
        form->RBSoort(g.Soort)->click();
        form->BOphalen()->click();
        TQumoClientDataSet* ds = form->ActiveCDS();
        ASSERT_TRUE(ds->Active());
        EXPECT_EQ(Kolom(*ds, g.Veld), g.Rijen) << g.Soort;
        EXPECT_FALSE(form->RGSoort()->isEnabled());
        EXPECT_FALSE(form->DEVan()->isEnabled());
        EXPECT_TRUE(form->BLeegmaken()->isEnabled());
        form->BLeegmaken()->click();
        EXPECT_TRUE(form->RGSoort()->isEnabled());
    }
    // The texts of a cancelled, a failed and a retried call.
    form->RBSoort(0)->click();
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->ActiveCDS();
    ASSERT_TRUE(ds->Locate(S("WC_ID"), 112902));
    EXPECT_EQ(ds->FieldByName(S("WC_STATUS"))->AsString(), S("Geannuleerd"));
    EXPECT_EQ(ds->FieldByName(S("WC_FOUT"))->AsString(), S("Nog niet verzonden"));
    EXPECT_EQ(ds->FieldByName(S("WC_TYPE"))->AsString(), S("Registreer ingerichte opleidingsvariant"));
    ASSERT_TRUE(ds->Locate(S("WC_ID"), 112903));
    EXPECT_EQ(ds->FieldByName(S("WC_FOUT"))->AsString(), S("Fout opgetreden"));
    // Read on the row found last, call 112903. It belongs to the same record as call 112902, so
    // the parameters name 112902 while the cursor is on another call.
    const auto opleiding = form->Historiek();
    EXPECT_EQ(opleiding.Header, S("Davinci communicatie voor opleiding SPA1 Spaans richtgraad 1"));
    EXPECT_EQ(opleiding.Params, S("ID_ID=112902,SC_ID=7701"));
    form->BLeegmaken()->click();
    form->RBSoort(1)->click();
    form->BOphalen()->click();
    ASSERT_TRUE(form->ActiveCDS()->Locate(S("WC_ID"), 112906));
    EXPECT_EQ(form->ActiveCDS()->FieldByName(S("WC_STATUS"))->AsString(), S("Opnieuw proberen"));
    EXPECT_EQ(form->ActiveCDS()->FieldByName(S("WC_FOUT"))->AsString(), S("Communicatiefout"));
    EXPECT_EQ(form->ActiveCDS()->FieldByName(S("WC_TYPE"))->AsString(), S("Wijzig ingerichte modulevariant"));
    const auto imv = form->Historiek();
    // The wording differs from the synchronisation screen, which says "modulevariant" without
    // "ing." for the same variant. The two headers have to be kept apart when one of them is
    // changed.
    EXPECT_EQ(imv.Header, S("Davinci communicatie voor ing. modulevariant NED1-B Nederlands 1 groep B"));
    EXPECT_EQ(imv.Provider, S("DSPDavinciSyncModuleVar"));
    EXPECT_EQ(imv.Params, S("ID_ID=112905,IS_ID=7701"));
    form->BLeegmaken()->click();
    form->RBSoort(2)->click();
    form->BOphalen()->click();
    ASSERT_TRUE(form->ActiveCDS()->Locate(S("WC_ID"), 112910));
    EXPECT_EQ(form->ActiveCDS()->FieldByName(S("WC_TYPE"))->AsString(), S("Annuleer les"));
    const auto les = form->Historiek();
    EXPECT_EQ(les.Header, S("Davinci communicatie voor les op 17/02/2034 van 18:30:00 tot 21:30:00"));
    // Here IS_ID stands before ID_ID, and the lesson header has no module variant at its end,
    // unlike in the synchronisation screen. The parameters are compared as one text, so their
    // order counts.
    EXPECT_EQ(les.Params, S("IS_ID=7701,ID_ID=112909"));
}

TEST_F(VwostrucdavinciTest, ACallsListWhoseMasterHasNoInstitutionCannotShowItsCalls)
{
    // Created without its institution list, so that the test can put a list of its own in the
    // place of the master.
    auto* form = dynamic_cast<TVWOStrucDavinciCallsForm*>(Mgrdock::NewQumoForm(nullptr, S("TVWOStrucDavinciCallsForm")));
    ASSERT_NE(form, nullptr);
    // A list of schools only: their id and code, no institution.
    auto lijst = std::make_unique<TQumoClientDataSet>(QString());
    TDataPacket scholen;
    scholen.Fields = {{S("SC_ID"), TFieldType::ftInteger}, {S("IS_CODE"), TFieldType::ftString, 20}};
    scholen.Rows = {{7701, S("CVO")}};
    lijst->LoadFromPacket(scholen);
    auto bron = std::make_unique<TDataSource>();
    bron->SetDataSet(lijst.get());
    form->SetMasterBrowser(bron.get());
    // The master has no IS_ID, so the preselected 7701 can only come from its SC_ID.
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), 7701);
    form->DEVan()->setDateTime(QDateTime(QDate(2033, 8, 1), QTime(0, 0)));
    form->DETot()->setDateTime(QDateTime(QDate(2034, 3, 1), QTime(0, 0)));
    // The calls of a module variant are asked with IS_ID, which this master can't give. Those of a
    // training variant are asked with SC_ID, which it does have, so that kind would not show the
    // case.
    form->RBSoort(1)->click();
    form->BOphalen()->click();
    ASSERT_FALSE(form->ActiveCDS()->IsEmpty());
    // A double click on a row asks for its calls. The fetch itself worked, so the message is about
    // the missing institution and not about an empty list.
    form->Grid()->OnDblClick();
    EXPECT_EQ(FDialogs.Last().Text, S("Kon de instelling niet bepalen"));
    // The order matters: the form refers to the data source and the source to the data set, so
    // they go in that order. `lijst` is released last, at the end of the test.
    delete form;
    bron.reset();
}

// --- the transfers

TEST_F(VwostrucdavinciTest, TheSchoolYearsAreTheWorkYearAndTheNextWhenItExistsElseAll)
{
    // December 2026 belongs to school year 2026, SJ_ID 2 in the demo data. The next year exists as
    // SJ_ID 3, which gives the filter on 2 and 3.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    auto* form = Open<TVWORegistreerOverdrachtenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSSchooljaren->Filter(), S("SJ_ID in (2, 3)"));
    EXPECT_EQ(Kolom(*form->CDSSchooljaren, "SJ_CODE"), (QStringList{S("2026"), S("2027")}));
    // The demo's transfer of the centre, ready for Davinci.
    ASSERT_EQ(form->CDSOverdrachten->RecordCount(), 1);
    EXPECT_EQ(form->CDSOverdrachten->FieldByName(S("VWA_CODE"))->AsString(), S("UITGAAND"));
    EXPECT_EQ(form->CDSOverdrachten->FieldByName(S("RO_OVERGEDRAGENLERAARSUREN"))->DisplayLabel(),
              S("Overgedragen Aantal Leraarsuren"));
    // On a saved transfer the tick box is closed and the call list is open; while a new one is
    // being entered it is the other way round.
    EXPECT_FALSE(form->CBKlaarVoorDavinci()->isEnabled());
    EXPECT_TRUE(form->ADavinciCommunicatie()->isEnabled());
    bool getoond = false;
    Modaldialogs::OnModalWindow<TDepartementCallsDialog>([&](TDepartementCallsDialog& d) {
        getoond = true;
        EXPECT_EQ(d.Header(), S("Davinci communicatie voor Registreer Overdracht 112901 UITGAAND"));
        EXPECT_EQ(d.CDSCalls()->ProvName(), S("DSPDavinciRegistreeroverdrachten"));
        EXPECT_EQ(Kolom(*d.CDSCalls(), "WC_CALLSTATUS"), (QStringList{S("B"), S("X")}));
        d.SetModalResult(mrCancel);
    });
    form->ADavinciCommunicatie()->trigger();
    EXPECT_TRUE(getoond);
}

TEST_F(VwostrucdavinciTest, WithoutTheNextSchoolYearEveryYearIsOffered)
{
    // No school year after 2027 (2017 is the arts school's old decree).
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 12, 17), QTime(9, 0));
    auto* form = Open<TVWORegistreerOverdrachtenForm>();
    ASSERT_NE(form, nullptr);
    // School year 2027 has no successor here, so no filter is set at all. Even the work year isn't
    // singled out, and older years show up in the list.
    EXPECT_FALSE(form->CDSSchooljaren->Filtered());
    EXPECT_EQ(Kolom(*form->CDSSchooljaren, "SJ_CODE"), (QStringList{S("2017"), S("2025"), S("2026"), S("2027")}));
    EXPECT_TRUE(form->CDSOverdrachten->IsEmpty());
}

TEST_F(VwostrucdavinciTest, EverySavedTransferIsReadyForDavinciTickedOrNot)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    auto* form = Open<TVWORegistreerOverdrachtenForm>();
    ASSERT_NE(form, nullptr);
    // Unticked first, then ticked: both rounds must store "+" in RO_DAVINCIKLAAR, so the box has
    // no influence on what is saved.
    for (bool aangevinkt : {false, true}) {
        TQumoClientDataSet* ds = form->CDSOverdrachten;
        ds->Append();
        EXPECT_TRUE(form->CBKlaarVoorDavinci()->isEnabled());
        EXPECT_FALSE(form->ADavinciCommunicatie()->isEnabled());
        ds->FieldByName(S("RO_CODE_FK"))->SetAsInteger(112902);
        ds->FieldByName(S("RO_OVERDRACHTNAAR_FK"))->SetAsInteger(1);
        // The amounts are 2 in the first round and 3 in the second. They also serve as the key for
        // finding the new record again in the query below, so they must differ per round and from
        // the demo's own transfer.
        for (const char* veld : {"RO_OVERGEDRAGENLERAARSUREN", "RO_OVERGEDRAGENPUNTEN", "RO_LERAARSURENVOLGJAAR",
                                 "RO_PUNTENVOLGJAAR", "RO_LERAARSURENVOORDRACHTGEVERS"})
            ds->FieldByName(S(veld))->SetAsInteger(aangevinkt ? 3 : 2);
        form->CBKlaarVoorDavinci()->setChecked(aangevinkt);
        Trigger(form, "ABewaren");
        // Back in browse state means that the record was posted; if the save was refused, the
        // dialog texts tell why.
        EXPECT_EQ(ds->State(), dsBrowse) << FDialogs.Texts().join(u'|').toStdString();
        // The test itself never fills in the institution or the school year. 7701 and 2 come from
        // the screen: the centre of the institution list and the work year.
        EXPECT_EQ(Rows(S("SELECT RO_DAVINCIKLAAR, RO_INSTELLING_FK, RO_SCHOOLJAAR_FK FROM REGISTREEROVERDRACHT WHERE "
                         "RO_OVERGEDRAGENPUNTEN = %1")
                           .arg(aangevinkt ? 3 : 2)),
                  QStringList{S("+|7701|2")});
        EXPECT_FALSE(form->CBKlaarVoorDavinci()->isEnabled());
        EXPECT_TRUE(form->ADavinciCommunicatie()->isEnabled());
    }
}

// --- cancelling an organised module variant

class VwoannuleerimvTest : public VwostrucdavinciTest
{
protected:
    // The module variant screen of the Dutch class, on the variant.
    TVWOIngModuleVariantForm* OpenIMV(int imv)
    {
        // A QPointer becomes null by itself when the form is destroyed, so a form that was closed
        // again while opening is reported as missing and not used after its end.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")); });
        auto* klassen = dynamic_cast<TVWOKlasForm*>(form.data());
        EXPECT_NE(klassen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!klassen)
            return nullptr;
        // Institution first, then class: the classes shown depend on the institution, and the link
        // opens the variants of the class the cursor is on.
        EXPECT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), cKlas));
        QPointer<TQumoForm> link;
        Qumodlg::RunAction([&] { link = klassen->OpenFormLink(S("Modulevarianten")); });
        auto* scherm = dynamic_cast<TVWOIngModuleVariantForm*>(link.data());
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (scherm)
            EXPECT_TRUE(scherm->MainDataSet()->Locate(S("IMV_ID"), imv));
        return scherm;
    }

    // "Annuleer IMV" with `act` on its dialog.
    void Annuleer(TVWOIngModuleVariantForm* scherm, std::function<void(TVWOAnnuleerIMVForm&)> act)
    {
        // `act` runs while Trigger is still waiting for the modal dialog, and the close() after it
        // lets Trigger return. Closing also sends the clean of job 393, so that line reaches FJobs
        // only after `act` is done.
        bool getoond = false;
        Modaldialogs::OnModalWindow<TVWOAnnuleerIMVForm>([&](TVWOAnnuleerIMVForm& d) {
            getoond = true;
            act(d);
            d.close();
        });
        Trigger(scherm, "AAnnuleerIMV");
        EXPECT_TRUE(getoond);
    }

    // One "Davinci/Qumo" pair per line of the dialog: index -1 holds the totals, 0 to 5 the kinds
    // in the order of Soorten(). "3/4" reads as three records in Davinci and four in the own
    // database.
    static QStringList Tellingen(TVWOAnnuleerIMVForm& d)
    {
        QStringList t;
        for (int i = -1; i < 6; ++i)
            t << d.LBDavinci(i)->text() + u'/' + d.LBQumo(i)->text();
        return t;
    }
};

TEST_F(VwoannuleerimvTest, TwoLessonsAndTheVariantAreCancelledLessonsFirstEachKindStartingWithPlus)
{
    auto* scherm = OpenIMV(cIMVGroepA);
    ASSERT_NE(scherm, nullptr);
    Annuleer(scherm, [&](TVWOAnnuleerIMVForm& d) {
        EXPECT_EQ(d.Caption(), S("VWO: Ingerichte modulevariant annuleren"));
        EXPECT_EQ(d.LBAfkorting()->text(), S("NED1-A"));
        EXPECT_EQ(d.LBCode()->text(), S("M1A1"));
        EXPECT_EQ(d.LBOmschrijving()->text(), S("Nederlands 1 groep A"));
        // Totals, certificates, participations, HVN, placements, lessons, variant.
        EXPECT_EQ(Tellingen(d), (QStringList{S("3/3"), S("0/0"), S("0/0"), S("0/0"), S("0/0"), S("2/2"), S("1/1")}));
        EXPECT_FALSE(d.BStart()->isEnabled());
        EXPECT_FALSE(d.PBTotaal()->isVisibleTo(&d));
        d.RBBehouden()->click();
        ASSERT_TRUE(d.BStart()->isEnabled());
        d.BStart()->click();
        // The eight values are institution, call type, "QUMO", DISCIMUSID id, id of the record, id
        // type, "+" for the first row of its kind, and "+" for keeping the records. The second
        // lesson thus gets "-" as its seventh value and the variant "+" again.
        EXPECT_EQ(FJobs, (QStringList{S("E393:7701,1010,QUMO,112906,112901,1003,+,+"),
                                      S("E393:7701,1010,QUMO,112907,112902,1003,-,+"),
                                      S("E393:7701,1006,QUMO,112904,112901,1002,+,+")}))
            << FDialogs.Texts().join(u'|').toStdString();
        ASSERT_GT(d.JobID(), 0);
        // The whole run shares one job id. The list is compared from its start, so it also shows
        // that nothing was logged before the first execute.
        EXPECT_EQ(FJobIDs, (QList<int>{d.JobID(), d.JobID(), d.JobID()}));
        // Kept: the records stay (planned for deletion in Davinci), the
        // variant is no longer ready and its class takes no enrolments.
        EXPECT_EQ(Tellingen(d), (QStringList{S("3/3"), S("0/0"), S("0/0"), S("0/0"), S("0/0"), S("2/2"), S("1/1")}));
        EXPECT_FALSE(d.RBBehouden()->isChecked());
        EXPECT_FALSE(d.BStart()->isEnabled());
        EXPECT_FALSE(d.PBTotaal()->isVisibleTo(&d));
        // Cleared as the last step in the dialog, so that only the clean sent by closing it is
        // left to check.
        FJobs.clear();
    });
    EXPECT_EQ(FJobs, QStringList{S("C393:")});
    EXPECT_EQ(Rows(S("SELECT WC_CALLTYPE, WC_CALLSTATUS FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK IN (112904, 112906, "
                     "112907) AND WC_CALLSTATUS = 'X' ORDER BY WC_ID")),
              (QStringList{S("1010|X"), S("1010|X"), S("1006|X")}));
    // Status 4 lies in the range 3 to 5 that counts as being in Davinci, which is why the counts
    // in the dialog stayed at 3/3 after the run.
    EXPECT_EQ(Rows(S("SELECT ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_ID IN (112904, 112906, 112907)")),
              (QStringList{S("4"), S("4"), S("4")}));
    EXPECT_EQ(Rows(S("SELECT IMV_DAVINCIKLAAR, VWK_FLAGS FROM VWOINGMODULEVARIANT JOIN VWOKLAS ON VWK_ID = "
                     "IMV_VWOKLAS_FK WHERE IMV_ID = %1")
                       .arg(cIMVGroepA)),
              QStringList{S("-|0")});
}

TEST_F(VwoannuleerimvTest, DeletingSendsAStatusTwoLessonTooAndAFailureStopsTheRunAndReloadsTheCounts)
{
    auto* scherm = OpenIMV(cIMVGroepB);
    ASSERT_NE(scherm, nullptr);
    // The server refuses the third row (the first lesson).
    FFaaltJob = Vwoannuleerimv::JobAnnulatieCalls;
    // Nothing is logged before the run starts, so 3 is the third row sent, lesson 112905: the
    // participation and lesson 112903 go through first.
    FFaaltNa = 3;
    Annuleer(scherm, [&](TVWOAnnuleerIMVForm& d) {
        // The lesson never created counts under "Qumo" only.
        EXPECT_EQ(Tellingen(d), (QStringList{S("3/4"), S("0/0"), S("1/1"), S("0/0"), S("0/0"), S("1/2"), S("1/1")}));
        d.RBVerwijderen()->click();
        d.BStart()->click();
        EXPECT_TRUE(FDialogs.Last().Text.contains(S("Davinci weigert"))) << FDialogs.Last().Text.toStdString();
        // Lesson 112903 is sent although its creation failed and it isn't counted under Davinci.
        // The refused row is the last line: the variant after it is not tried, so it can't
        // disappear while a lesson still hangs on it.
        EXPECT_EQ(FJobs, (QStringList{S("E393:7701,1027,QUMO,112910,112901,1006,+,-"),
                                      S("E393:7701,1010,QUMO,112908,112903,1003,+,-"),
                                      S("E393:7701,1010,QUMO,112909,112905,1003,-,-")}));
        // The participation and the lesson never created are gone; the rest stays.
        EXPECT_EQ(Tellingen(d), (QStringList{S("2/2"), S("0/0"), S("0/0"), S("0/0"), S("0/0"), S("1/1"), S("1/1")}));
        // The choice is open again after the failure. What was already deleted stays deleted (from
        // 3/4 to 2/2), so a new run picks up the remainder.
        EXPECT_TRUE(d.RBVerwijderen()->isEnabled());
        EXPECT_FALSE(d.PBSub()->isVisibleTo(&d));
        // A second run deletes the rest, the variant last.
        FFaaltJob = 0;
        FJobs.clear();
        d.RBVerwijderen()->click();
        d.BStart()->click();
        // "First of its kind" is counted per run: lesson 112905 had "-" when it was refused and
        // gets "+" now that it is the first lesson of the list.
        EXPECT_EQ(FJobs, (QStringList{S("E393:7701,1010,QUMO,112909,112905,1003,+,-"),
                                      S("E393:7701,1006,QUMO,112905,112902,1002,+,-")}));
        EXPECT_EQ(Tellingen(d), (QStringList{S("0/0"), S("0/0"), S("0/0"), S("0/0"), S("0/0"), S("0/0"), S("0/0")}))
            << FDialogs.Texts().join(u'|').toStdString();
        EXPECT_FALSE(d.BStart()->isEnabled());
    });
    // The dialog's zeros come from its own counts; these queries check that the records themselves
    // are gone.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGMODULEVARIANT WHERE IMV_ID = %1").arg(cIMVGroepB)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = %1").arg(cIMVGroepB)).toInt(),
              0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOPARTICIPATIE WHERE VWP_ID = 112901")).toInt(), 0);
    // The variant screen read its list again: the variant is gone.
    EXPECT_FALSE(scherm->MainDataSet()->Locate(S("IMV_ID"), cIMVGroepB));
}

TEST_F(VwoannuleerimvTest, ClosingWithoutARunCleansJob393WithIdMinusOne)
{
    auto* scherm = OpenIMV(cIMVGroepA);
    ASSERT_NE(scherm, nullptr);
    EXPECT_TRUE(Enabled(scherm, "AAnnuleerIMV"));
    // Without a run no job id was handed out. The clean on closing is still sent, with -1 as its
    // id and no data.
    Annuleer(scherm, [&](TVWOAnnuleerIMVForm& d) { EXPECT_EQ(d.JobID(), -1); });
    EXPECT_EQ(FJobs, QStringList{S("C393:")});
    EXPECT_EQ(FJobIDs, QList<int>{-1});
    // Without the delete right the action stays off; the server refuses the
    // job to such a user as well.
    scherm->SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit);
    scherm->MainDataSet()->First();
    ASSERT_TRUE(scherm->MainDataSet()->Locate(S("IMV_ID"), cIMVGroepA));
    EXPECT_FALSE(Enabled(scherm, "AAnnuleerIMV"));
}

TEST_F(VwoannuleerimvTest, TheDialogsRulesGiveTheKindsInOrderAndTheEightValues)
{
    QStringList soorten;
    // The order is that of the run: what hangs on the variant first, the variant itself last. The
    // two sorts of placement share call type 1023 and differ only in id type. The labels end in a
    // colon of their own, hence the double colon in the expected texts.
    for (const Vwoannuleerimv::TSoort& s : Vwoannuleerimv::Soorten())
        soorten << S("%1:%2:%3").arg(s.IdType).arg(S(s.Label)).arg(s.CallType);
    EXPECT_EQ(soorten, (QStringList{S("1011:Studiebewijzen::1034"), S("1006:Participaties::1027"),
                                    S("1010:Plaatsingen Huizen van het Nederlands::1023"), S("1005:Plaatsingen::1023"),
                                    S("1003:Lessen::1010"), S("1002:Ingerichte modulevariant::1006")}));
    // 0 to 6 takes in both borders: 2, a failed creation, and 6 fall outside, 3, 4 and 5 count as
    // being in Davinci.
    for (int status = 0; status <= 6; ++status)
        EXPECT_EQ(Vwoannuleerimv::InDavinci(status), status >= 3 && status <= 5) << status;
    EXPECT_EQ(Vwoannuleerimv::VoortgangSoort(S("Lessen"), 1, 2), S("Verwijdering Lessen: record 1 van 2"));
    EXPECT_EQ(Vwoannuleerimv::VoortgangTotaal(3, 3), S("Totale voortgang: record 3 van 3"));
}

TEST_F(VwostrucdavinciTest, TheServerChecksTheScreensRightsOnJobs354_377And393)
{
    // The reader gets read only on the two synchronisation screens, and everything but delete on
    // the variant screen, so the refusals below hang on exactly the rights that are left out.
    FServer.CreateUser(S("lezer"), {{S("TVWOStrucDavinciSynchronisatieForm"), urRead},
                                    {S("TVWODavinciSyncStrucVerwijderForm"), urRead},
                                    {S("TVWOIngModuleVariantForm"), urRead | urInsert | urEdit}});
    const auto verbinding = FServer.Login(S("lezer"));
    ASSERT_NE(verbinding, nullptr);
    // Turns a server call into its error text, or an empty string when it succeeds, so that
    // allowed and refused calls can be checked in the same way.
    const auto fout = [](const std::function<void()>& doe) {
        try {
            doe();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const auto server = verbinding->AppServer();
    const QVariantList sync = {1, QDate(2033, 9, 1), QDate(2034, 8, 31), -1, true, cCentrum};
    // Reading: prepared; sending and cancelling: refused.
    EXPECT_EQ(fout([&] { server->PrepareJob(Vwodavincistrucjobs::JobStructuurSync, 71, sync); }), QString());
    EXPECT_EQ(fout([&] { server->PrepareJob(Vwodavincijobs::JobDavinciAnnulaties, 72, QVariantList{7701, 4}); }),
              QString());
    EXPECT_TRUE(fout([&] { server->ExecuteJob(Vwodavincistrucjobs::JobStructuurSync, 71, sync); })
                    .contains(S("Onvoldoende rechten")));
    EXPECT_TRUE(fout([&] { server->ExecuteJob(Vwodavincijobs::JobDavinciAnnulaties, 72, QVariantList{7701, 4}); })
                    .contains(S("Onvoldoende rechten")));
    // The same values as the first row of a real run on group A, so the call is refused for the
    // missing right and not for its content.
    const QVariantList annulatie = {cCentrum, 1010, S("QUMO"), 112906, 112901, 1003, S("+"), S("+")};
    EXPECT_TRUE(fout([&] { server->ExecuteJob(Vwodavincistrucjobs::JobAnnulatieCalls, 0, annulatie); })
                    .contains(S("Onvoldoende rechten")));
    // A record of another kind than the call cancels is refused as well.
    const QVariantList verkeerd = {cCentrum, 1006, S("QUMO"), 112906, 112901, 1003, S("+"), S("+")};
    EXPECT_FALSE(fout([&] { FServer.Connection()->AppServer()->ExecuteJob(Vwodavincistrucjobs::JobAnnulatieCalls, 0,
                                                                        verkeerd); })
                     .isEmpty());
    // Checks both attempts at once: neither may leave a waiting call on the lesson's record.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = 112906 AND WC_CALLSTATUS = 'X'"))
                  .toInt(),
              0);
}

} // namespace
