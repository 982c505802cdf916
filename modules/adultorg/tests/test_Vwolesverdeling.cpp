// The lesson allocation of adult education and the auxiliary screens over
// the lesson moments of many classes, on the demo school centre (CVO
// Zonnedal) opened from their menu entries: the rules of a line and of the
// statistics, the allocation screen with job 324, the processing of the
// lesson moments (job 316), the class memos (job 328) and the check of the
// planned lesson periods (job 320) with its print; each job's data noted as
// the server receives it.

#include "Dlgvwolesverdeling.h"
#include "Frmvwocheckaantallesmomenten.h"
#include "Frmvwolesmomententomemoingroep.h"
#include "Frmvwolesverdeling.h"
#include "Frmvwoverwerklesmomenten.h"
#include "Vwolesverdeling.h"
#include "adultorg/Vwoimvjobs.h"
#include "adultorg/Vwoklasjobs.h"
#include "adultorg/Vwolesverdelingjobs.h"
#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

// gtest looks for PrintTo through argument-dependent lookup, so these overloads have to sit in the
// namespace of the Qt types themselves. The macros open that namespace when Qt is built inside one
// and expand to nothing otherwise.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// The separator keeps the elements apart in a failure message, since several of the compared lists
// hold whole sentences or rows that contain commas.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

using namespace Vwolesverdeling;

// The IS_ID that Open locates in the master list. It comes back as the first value in the noted
// data of jobs 324 and 320.
constexpr int cCentrum = 7701;

// Gives one job parameter a text that can be compared. Dates become ISO text, with the time of day
// dropped, whether they come as a date, a date-time or a day number in a double.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // A double above 1000 is read as a day number, a smaller one as a plain number, so a date
        // of 0 stays "0". Ids such as 7701 arrive as integers and keep their digits; sent as a
        // double, the same id would turn into a date.
        if (d > 1000)
            return Sysutils::DateTimeToQDateTime(d).date().toString(Qt::ISODate);
    }
    return v.toString();
}

// Runs the screens against the embedded server with four jobs wrapped, so that each call is
// written to FJobs before the real handler does its work. Tests compare FJobs after a step and
// clear it before the next, which shows both which calls were made and in what order.
class VwolesverdelingTest : public TModuleTest
{
protected:
    VwolesverdelingTest() : TModuleTest("VwolesverdelingTest") {}

    void PrepareServer() override
    {
        // The real handlers must be registered first: the loop below looks each one up by its
        // number and registers a wrapper in its place.
        Vwolesverdelingjobs::RegisterVwolesverdelingJobs(FServer.Server());
        Vwoimvjobs::RegisterVwoimvJobs(FServer.Server());
        Vwoklasjobs::RegisterVwoklasJobs(FServer.Server());
        for (int job : {Vwolesverdelingjobs::JobLesverdeling, Vwolesverdelingjobs::JobCheckLestijden,
                        Vwoimvjobs::JobVerwerkenLesmomenten, Vwoklasjobs::JobKlasmemoUitLesmoment}) {
            // The real handler is copied and then captured by value in the lambdas. It therefore
            // stays callable after the registration under the same number has been replaced.
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler genoteerd = echt;
            // A job without a Prepare keeps an empty one here. Otherwise the server would see a
            // prepare step that the job does not have.
            if (echt.Prepare)
                genoteerd.Prepare = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                    Noteer(S("P"), job, id, data);
                    echt.Prepare(session, id, data);
                };
            // Execute is forwarded without a test, so a job added to this loop must have one.
            genoteerd.Execute = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                Noteer(S("E"), job, id, data);
                return echt.Execute(session, id, data);
            };
            // Clean is wrapped in every case, unlike Prepare. A clean request is noted even for a
            // job that has nothing of its own to clean, and the real one is called only if it
            // exists.
            genoteerd.Clean = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                Noteer(S("C"), job, id, data);
                if (echt.Clean)
                    echt.Clean(session, id, data);
            };
            FServer.Server().RegisterJobHandler(job, genoteerd);
        }
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("adultorg");
    }

    // Builds one note: kind letter, job number, slash, id, colon, values. A prepare of job 324
    // under id 57 with three values gives "P324/id:7701,2026-12-17,0". Data that is no list counts
    // as a single value, and invalid data leaves nothing after the colon, as in "C324/id:".
    void Noteer(const QString& soort, int job, int id, const QVariant& data)
    {
        QStringList waarden;
        if (data.typeId() == QMetaType::QVariantList)
            for (const QVariant& v : data.toList())
                waarden << Waarde(v);
        else if (data.isValid())
            waarden << Waarde(data);
        // A positive id is given out at run time, so it is written as the word "id" to keep the
        // expected texts fixed. Zero and negative ids are passed on purpose by some calls and keep
        // their number, as in "E328/-1:7704". Tests that care whether an id stays the same compare
        // JobID() instead.
        FJobs << S("%1%2/%3:%4").arg(soort).arg(job).arg(id > 0 ? S("id") : QString::number(id)).arg(waarden.join(u','));
    }

    // The screen from its menu entry, on the demo centre in its master list.
    template <class T>
    T* Open()
    {
        // Stays null if the action fails to open the screen. The failure then quotes the dialogs
        // that appeared, and the caller must stop on a null result, which the tests do with
        // ASSERT_NE.
        T* form = nullptr;
        Qumodlg::RunAction([&] { form = OpenFromMenu<T>(); });
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!form)
            return nullptr;
        EXPECT_NE(form->GetMasterBrowserForm(), nullptr);
        // The expectation above does not end the function, so the pointer is tested again before
        // it is used. The screens work on the institution that is current in the master list,
        // hence the Locate before the form is handed out.
        if (form->GetMasterBrowserForm())
            EXPECT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        return form;
    }

    // Notes in the order of the server calls. gtest makes a new fixture object for each test, so
    // it starts empty.
    QStringList FJobs;
};

// --- the rules

TEST(VwolesverdelingRules, TheSplitProposesHalfTheHoursAndReadsTheTypedHours)
{
    const struct
    {
        // Raw values count ten-thousandths of an hour, so raw 3 is 0.0003 and its half, 0.00015,
        // falls exactly between two representable values. Both raw 3 and raw 5 end at 0.0002,
        // which ordinary rounding up would not give for the second.
        Currency Uren;
        QString Voorstel;
    } splitsingen[] = {
        {Currency(3), S("1,5")},
        {Currency(1), S("0,5")},
        {Currency::FromRaw(3), S("0,0002")}, // 0.00015 to even
        {Currency::FromRaw(5), S("0,0002")}, // 0.00025 to even
        {Currency(0), S("0")},
    };
    for (const auto& s : splitsingen)
        EXPECT_EQ(UrenTekst(SplitVoorstel(s.Uren)), s.Voorstel) << s.Uren.Raw();
    Currency uren;
    EXPECT_TRUE(LeesUren(S("1,25"), uren));
    EXPECT_EQ(uren, Currency::FromRaw(12500));
    // A refusal covers the whole text: a valid number followed by a word fails just like an empty
    // text or a second separator.
    for (const QString& fout : {S("abc"), S(""), S("1.2.3"), S("1,5 uur")})
        EXPECT_FALSE(LeesUren(fout, uren)) << fout.toStdString();
    EXPECT_EQ(Sysutils::Format(S(UrenOngeldig), {S("abc")}), S("Ingegeven uren (abc) zijn niet geldig"));
}

TEST(VwolesverdelingRules, ALineWithHoursNeedsTeacherAndTitularAndOneWithoutNeedsNobody)
{
    // Turns a check into its message: an empty text if it passes, the EQumoError text if it
    // refuses. Any other exception is not caught and fails the test.
    const auto fout = [](auto check) -> QString {
        try {
            check();
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return {};
    };
    const struct
    {
        // With hours above zero, even 0.0001, both teacher and titular are required while the
        // subject stays optional. With zero hours none of the three may be filled in, and each is
        // tried alone to show that one is enough for a refusal. An empty Melding stands for a line
        // that must pass.
        Currency Uren;
        int Lesgever, Titularis, Vak;
        const char* Melding;
    } lijnen[] = {
        {Currency(3), 3, 3, 0, ""},
        {Currency(3), 3, 5, 92901, ""},
        {Currency(3), 3, 0, 0, LesgeverTitularisVerplicht},
        {Currency(3), 0, 3, 0, LesgeverTitularisVerplicht},
        {Currency::FromRaw(1), 0, 0, 0, LesgeverTitularisVerplicht},
        {Currency(0), 0, 0, 0, ""},
        {Currency(0), 3, 0, 0, NulUrenLeeg},
        {Currency(0), 0, 3, 0, NulUrenLeeg},
        {Currency(0), 0, 0, 92901, NulUrenLeeg},
    };
    for (const auto& l : lijnen)
        EXPECT_EQ(fout([&] { CheckLijn(l.Uren, l.Lesgever, l.Titularis, l.Vak); }), S(l.Melding))
            << l.Uren.Raw() << " " << l.Lesgever << " " << l.Titularis << " " << l.Vak;
    // Zero is the lower limit and is itself allowed, which a split relies on when it gives away
    // all the hours of a line.
    EXPECT_EQ(fout([] { CheckUren(false, Currency(-1)); }), S(UrenNegatief));
    EXPECT_EQ(fout([] { CheckUren(false, Currency(0)); }), QString());
    EXPECT_EQ(fout([] { CheckUren(true, Currency()); }), QString());
    // What is left of the organisation's lesson periods, in whole hours.
    EXPECT_EQ(RestUren(80, Currency(70)), Currency(10));
    // Raw 795000 is 79.5 hours, which leaves 0.5 of the 80. That half hour comes out as 1 whole
    // hour and not as 0.
    EXPECT_EQ(RestUren(80, Currency::FromRaw(795000)), Currency(1));
    EXPECT_EQ(RestUren(80, Currency(80)), Currency(0));
    EXPECT_EQ(LestijdenTekst(120, 108), S("120 (108)"));
}

// Lines of an allocation as the screen holds them.
class TLijnen
{
public:
    // The field names and types follow the screen's dataset, because the statistics read their
    // lines by field name. Adding the definitions has to come before CreateDataSet, which builds
    // the dataset from them.
    TLijnen()
    {
        for (const char* veld : {"J_INTEGER3", "J_INTEGER4", "J_INTEGER5", "VOM_ID", "VWK_ID"})
            FData.FieldDefs().Add(S(veld), TFieldType::ftInteger, 0);
        FData.FieldDefs().Add(S("J_CURRENCY1"), TFieldType::ftCurrency, 0);
        for (const char* veld : {"VD3_LESGEVER", "VD3_TITULARIS", "VD3_VAK", "VOM_OMSCHRIJVING"})
            FData.FieldDefs().Add(S(veld), TFieldType::ftString, 120);
        FData.CreateDataSet();
    }
    // Appends one posted line. An id of 0 means that nobody or nothing is filled in.
    void Add(int lesgever, int titularis, int vak, int module, int klas, double uren)
    {
        FData.Append();
        // Leaves the field null for an id of 0 instead of storing the 0, as on the screen, where a
        // line without a person has null there. The statistics thus have to handle nulls as well.
        const auto zet = [this](const char* veld, int id) {
            if (id > 0)
                FData.FieldByName(S(veld))->SetAsInteger(id);
        };
        zet("J_INTEGER3", lesgever);
        zet("J_INTEGER4", titularis);
        zet("J_INTEGER5", vak);
        zet("VOM_ID", module);
        zet("VWK_ID", klas);
        FData.FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Currency::FromDouble(uren));
        // The descriptions are made from the ids, so an expected row such as "L5|T3|V0|M1" shows
        // at once which combination it was grouped under. An absent subject still gets the text
        // "V0".
        FData.FieldByName(S("VD3_LESGEVER"))->SetAsString(S("L%1").arg(lesgever));
        FData.FieldByName(S("VD3_TITULARIS"))->SetAsString(S("T%1").arg(titularis));
        FData.FieldByName(S("VD3_VAK"))->SetAsString(S("V%1").arg(vak));
        FData.FieldByName(S("VOM_OMSCHRIJVING"))->SetAsString(S("M%1").arg(module));
        FData.Post();
    }
    TDataSet FData;
};

// Feeds eight lines to the count for person 3 and checks the grouping, the totals and their text.
TEST(VwolesverdelingRules, ThePersonsStatisticsGroupLinesByTeacherTitularSubjectAndModule)
{
    TLijnen lijnen;
    lijnen.Add(3, 3, 0, 1, 10, 3);      // teacher and titular of his own line
    lijnen.Add(3, 3, 0, 1, 11, 2);      // the same in another class: added
    lijnen.Add(3, 3, 7, 1, 10, 1.5);    // another subject
    lijnen.Add(3, 3, 0, 2, 10, 4);      // another module
    lijnen.Add(5, 3, 0, 1, 10, 6);      // titular of Smets's hours
    lijnen.Add(3, 5, 0, 1, 12, 2.25);   // teacher under another titular
    lijnen.Add(5, 5, 0, 1, 10, 9);      // not his
    lijnen.Add(0, 0, 0, 1, 10, 0);      // nobody's
    TPersoonStats stats;
    // Takes a line if person 3 is its teacher or its titular. The line of 9 hours, with 5 in both
    // places, and the line without persons drop out.
    stats.Tel(lijnen.FData, 3);
    QStringList rijen;
    for (int i = 0; i < stats.Count(); ++i)
        rijen << TPersoonStats::RijTeksten(*stats.Items(i)).join(u'|');
    // The groups appear in the order in which their first line was met. The first two lines differ
    // only in class, which is no part of the key, so their 3 and 2 hours become one row of 5,00.
    EXPECT_EQ(rijen, (QStringList{S(" 5,00|L3|T3|V0|M1"), S(" 1,50|L3|T3|V7|M1"), S(" 4,00|L3|T3|V0|M2"),
                                  S(" 6,00|L5|T3|V0|M1"), S(" 2,25|L3|T5|V0|M1")}));
    // The figures overlap and must not be added up. Titular is 5 + 1.5 + 4 + 6 = 16.5 and teacher
    // is 5 + 1.5 + 4 + 2.25 = 12.75, with the 10.5 hours where he is both counted in each. The
    // total of 18.75 takes every group once.
    const TPersoonStatTotalen totalen = stats.Totalen(3);
    EXPECT_EQ(totalen.Totaal, Currency::FromDouble(18.75));
    EXPECT_EQ(totalen.Titularis, Currency::FromDouble(16.5));
    EXPECT_EQ(totalen.Lesgever, Currency::FromDouble(12.75));
    // Only where he is titular of another's hours.
    EXPECT_EQ(totalen.NietGepresteerd, Currency(6));
    // The hours are padded to six characters, so the amounts line up until they pass 999,99.
    EXPECT_EQ(TPersoonStats::TotaalTekst(totalen),
              S("Totaal uren:  18,75  Titularis:  16,50  lesgever:  12,75  niet gepresteerd:   6,00"));
}

// CreateStat adds an item even when one with the same four ids exists; it does not look for a
// duplicate. Code that wants one item per combination has to call FindStat first.
TEST(VwolesverdelingRules, FindStatSearchesFromTheLastItem)
{
    TPersoonStats stats;
    TPersoonStatItem* eerste = stats.CreateStat(3, 3, 0, 1);
    TPersoonStatItem* tweede = stats.CreateStat(3, 3, 0, 1);
    stats.CreateStat(3, 5, 0, 1);
    EXPECT_NE(eerste, tweede);
    // Of two equal items the later one is returned, although another item follows it. A search
    // from the front would give the first.
    EXPECT_EQ(stats.FindStat(3, 3, 0, 1), tweede);
    EXPECT_EQ(stats.FindStat(3, 3, 0, 2), nullptr);
    // All four ids have to agree: a different subject alone is enough for no match.
    EXPECT_TRUE(eerste->Ismatch(3, 3, 0, 1));
    EXPECT_FALSE(eerste->Ismatch(3, 3, 1, 1));
}

TEST(VwolesverdelingRules, RowsBelow92AreRedAndAbove100Orange)
{
    const struct
    {
        // Both limits belong to the uncoloured range: 92.00 and 100.00 give an invalid QColor,
        // while one hundredth below or above gives a colour.
        double Percentage;
        QColor Kleur;
    } rijen[] = {
        {92.00, QColor()}, {100.00, QColor()}, {96.5, QColor()}, {91.99, QColor(Qt::red)},
        {0, QColor(Qt::red)}, {100.01, QColor(255, 128, 64)}, {125, QColor(255, 128, 64)},
    };
    for (const auto& r : rijen)
        EXPECT_EQ(TVWOCheckAantalLesmomentenForm::RijKleur(Currency::FromDouble(r.Percentage)), r.Kleur)
            << r.Percentage;
}

// --- the allocation screen

TEST_F(VwolesverdelingTest, TheAllocationSplitsLinesAssignsTheRestAndWritesThemBack)
{
    // Follows one allocation from fetch to close on a single form, so each step builds on the rows
    // and the job id left by the one before it.
    auto* form = Open<TVWOLesverdelingForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Hulpschermen - lesverdeling bewerken"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingStructHulpschermenForm"));
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    EXPECT_FALSE(Enabled(form, "ASplitsen"));
    Trigger(form, "AOphalen");
    // Fetching runs only the prepare half of job 324. The execute half follows with AVerwerken,
    // under the same id and with the same parameters.
    EXPECT_EQ(FJobs, QStringList{S("P324/id:7701,2026-12-17,0")});
    FJobs.clear();
    TQumoClientDataSet* l = form->CDSLijnen;
    // A line per Document 3B line, and one for the variant without any.
    EXPECT_EQ(l->RecordCount(), 4);
    // J_INTEGER1 holds the VD3_ID of the stored line and J_INTEGER2 the IMV_ID of the variant. A
    // null J_INTEGER1 therefore marks a line that has no stored row yet.
    ASSERT_TRUE(l->Locate(S("J_INTEGER1"), 98612));
    EXPECT_EQ(l->FieldByName(S("VD3_LESGEVER"))->AsString(), S("Smets Ann"));
    EXPECT_EQ(l->FieldByName(S("VD3_TITULARIS"))->AsString(), S("Martens Sofie"));
    EXPECT_EQ(l->FieldByName(S("VMV_LESTIJDENTEKST"))->AsString(), S("80 (80)"));
    ASSERT_TRUE(l->Locate(S("J_INTEGER2"), 99203));
    EXPECT_TRUE(l->FieldByName(S("J_INTEGER1"))->IsNull());
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(0));

    // The Dutch line of 108 hours is given 3.
    ASSERT_TRUE(l->Locate(S("J_INTEGER1"), 98601));
    // J_ID identifies the row within the job data and brings the cursor back to it after a split
    // has moved to the new line.
    const qint64 nederlands = l->FieldByName(S("J_ID"))->AsLargeInt();
    l->Edit();
    l->FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Currency(3));
    l->Post();
    EXPECT_TRUE(Enabled(form, "AVerwerken"));

    // The split proposes half; cancelling changes nothing.
    FDialogs.ExpectInputCancel(S("Geef het aantal uren in voor de nieuwe lijn"));
    Trigger(form, "ASplitsen");
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Caption, S("Aantal uren ingeven"));
    EXPECT_EQ(FDialogs.Last().Input, S("1,5"));
    FDialogs.Clear();
    EXPECT_EQ(l->RecordCount(), 4);
    // More than the line holds is refused, and no line is added.
    FDialogs.ExpectInput(S("4"));
    Trigger(form, "ASplitsen");
    EXPECT_EQ(FDialogs.Texts().last(), S("Het aantal uren moet positief of nul zijn"));
    FDialogs.Clear();
    EXPECT_EQ(l->RecordCount(), 4);
    EXPECT_EQ(l->State(), dsBrowse);
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(3));
    // A text that is no number is asked again; the new line waits in insert.
    FDialogs.ExpectInput(S("abc"));
    FDialogs.ExpectInput(S("1"));
    QString titel;
    // The handler has to be set before the trigger, because the trigger does not return until the
    // modal dialog is closed. Place 1 is the teacher and place 2 the titular, both preset from the
    // line being split.
    Modaldialogs::OnModal<TVWOAssignLesgeverTitularisForm>([&](TVWOAssignLesgeverTitularisForm& dialoog) {
        titel = dialoog.windowTitle();
        EXPECT_EQ(dialoog.GetID(1), 3);
        EXPECT_EQ(dialoog.GetID(2), 3);
        dialoog.reject();
    });
    Trigger(form, "ASplitsen");
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Geef het aantal uren in voor de nieuwe lijn"),
                                             S("Ingegeven uren (abc) zijn niet geldig"),
                                             S("Geef het aantal uren in voor de nieuwe lijn")}));
    FDialogs.Clear();
    EXPECT_EQ(titel, S("Lesgever/Titularis toekennen"));
    // Rejecting the dialog does not undo the split. The new line stays unposted with the persons
    // of its source, and the user can still change, post or cancel it.
    ASSERT_EQ(l->State(), dsInsert);
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(1));
    EXPECT_TRUE(l->FieldByName(S("J_INTEGER1"))->IsNull());
    EXPECT_EQ(l->FieldByName(S("J_INTEGER2"))->AsInteger(), 97403);
    EXPECT_EQ(l->FieldByName(S("J_INTEGER3"))->AsInteger(), 3);
    // Cancelling the new line gives the split line its hours back.
    l->Cancel();
    EXPECT_EQ(l->RecordCount(), 4);
    ASSERT_TRUE(l->Locate(S("J_ID"), nederlands));
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(3));

    // A split kept: 2 and 1 hours.
    FDialogs.ExpectInput(S("1"));
    Modaldialogs::OnModal<TVWOAssignLesgeverTitularisForm>([](TVWOAssignLesgeverTitularisForm& dialoog) {
        EXPECT_TRUE(dialoog.BOK()->isEnabled());
        dialoog.BOK()->click();
    });
    Trigger(form, "ASplitsen");
    FDialogs.Clear();
    // Only this post makes the new line final; closing the dialog with OK leaves it in insert.
    l->Post();
    EXPECT_EQ(l->RecordCount(), 5);
    ASSERT_TRUE(l->Locate(S("J_ID"), nederlands));
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(2));

    // The Spanish variant has 10 of its 80 periods free.
    ASSERT_TRUE(l->Locate(S("J_INTEGER1"), 98611));
    Modaldialogs::OnModal<TVWOAssignLesgeverTitularisForm>([](TVWOAssignLesgeverTitularisForm& dialoog) {
        dialoog.BOK()->click();
    });
    Trigger(form, "AResterend");
    ASSERT_EQ(l->State(), dsInsert);
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(10));
    EXPECT_EQ(l->FieldByName(S("J_INTEGER2"))->AsInteger(), 97404);
    l->Post();

    Trigger(form, "AVerwerken");
    EXPECT_EQ(FJobs, QStringList{S("E324/id:7701,2026-12-17,0")});
    // VD3_UREN is stored in ten-thousandths, so 20000 is 2 hours. Sorting on VD3_ID puts the three
    // existing rows first, updated in place, and the two new rows after them with the 1 split off
    // and the 10 left over.
    EXPECT_EQ(Rows(S("SELECT VD3_VWOINGMODULEVARIANT_FK, VD3_UREN, VD3_LESGEVER_FK, VD3_TITULARIS_FK "
                     "FROM VWOINGMODULEVARDOC3B WHERE VD3_VWOINGMODULEVARIANT_FK IN (97403, 97404) ORDER BY VD3_ID")),
              (QStringList{S("97403|20000|3|3"), S("97404|500000|3|3"), S("97404|200000|5|3"), S("97403|10000|3|3"),
                           S("97404|100000|3|3")}));
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    EXPECT_EQ(l->RecordCount(), 6);
    // Now every period of the Spanish variant is given.
    ASSERT_TRUE(l->Locate(S("J_INTEGER1"), 98611));
    // With 50 + 20 + 10 = 80 nothing is left, so the action reports this and does not start an
    // insert.
    Trigger(form, "AResterend");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Alle lestijden zijn reeds toegekend")});
    FDialogs.Clear();
    EXPECT_EQ(l->RecordCount(), 6);
    EXPECT_EQ(l->State(), dsBrowse);

    // Clearing cleans the rows and keeps the id for the next fetch.
    const int job = form->JobID();
    FJobs.clear();
    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(l->Active());
    Trigger(form, "AOphalen");
    // (the fetch cleans again before it prepares)
    EXPECT_EQ(FJobs, (QStringList{S("C324/id:"), S("C324/id:"), S("P324/id:7701,2026-12-17,0")}));
    EXPECT_EQ(form->JobID(), job);
    FJobs.clear();
    // After processing and a new fetch there is nothing pending, so the form closes without a
    // question and removes its job rows.
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(FJobs, QStringList{S("C324/id:")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 324")).toInt(), 0);
}

// Covers the assignment of persons to a selection, the statistics over changes that are still
// pending, and the refusal or dropping of such changes.
TEST_F(VwolesverdelingTest, ASelectionGetsTheChosenPersonsAndZeroHoursTheirLessonPeriods)
{
    // The bookkeeping variant asks 40 lesson periods.
    Exec(S("UPDATE VWOMODULEVARIANT SET VMV_LESTIJDENORGANISATIE = 40 WHERE VMV_ID = "
           "(SELECT IMV_VWOMODULEVARIANT_FK FROM VWOINGMODULEVARIANT WHERE IMV_ID = 99203)"));
    auto* form = Open<TVWOLesverdelingForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    TQumoClientDataSet* l = form->CDSLijnen;
    EXPECT_FALSE(Enabled(form, "AToekennen"));
    // The user selects the bookkeeping line and Smets's Spanish line.
    QItemSelectionModel* selectie = form->GLijnen()->selectionModel();
    // The row numbers are collected before anything is selected, so that no Locate moves the
    // cursor while the selection is being built up.
    QList<int> gekozen;
    for (const auto& [veld, waarde] : {std::pair{"J_INTEGER2", 99203}, std::pair{"J_INTEGER1", 98612}}) {
        ASSERT_TRUE(l->Locate(S(veld), waarde));
        // RecNo counts from 1 and model rows from 0.
        gekozen << l->RecNo() - 1;
    }
    for (int rij : std::as_const(gekozen))
        selectie->select(form->GLijnen()->model()->index(rij, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(selectie->selectedRows().size(), 2);
    EXPECT_EQ(form->GeselecteerdeLijnen().size(), 2);
    ASSERT_TRUE(Enabled(form, "AToekennen"));
    QString titel;
    Modaldialogs::OnModal<TVWOAssignLesgeverTitularisForm>([&](TVWOAssignLesgeverTitularisForm& dialoog) {
        titel = dialoog.windowTitle();
        // The current line presets both; Smets is not in service here.
        EXPECT_EQ(dialoog.GetID(1), -1);
        // The current line is the one located last, Smets's Spanish line. Its titular can be
        // chosen and is preset; its teacher is not in the list, which gives -1 and keeps OK
        // disabled until somebody is chosen.
        EXPECT_EQ(dialoog.GetID(2), 3);
        EXPECT_FALSE(dialoog.BOK()->isEnabled());
        dialoog.SetID(1, 3);
        dialoog.BOK()->click();
    });
    Trigger(form, "AToekennen");
    // The 120 is the sum of what the two variants ask, 40 for bookkeeping and 80 for Spanish, and
    // not of the hours on the two lines.
    EXPECT_EQ(titel, S("Lesgever/Titularis toekennen : 2 ingerichte module varianten, 120 lesuren"));
    ASSERT_TRUE(l->Locate(S("J_INTEGER2"), 99203));
    // A line at zero hours takes over the variant's 40 periods when it gets persons, because a
    // line with persons and no hours would be refused. The other line already has hours and keeps
    // its 20.
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(40));
    EXPECT_EQ(l->FieldByName(S("J_INTEGER3"))->AsInteger(), 3);
    EXPECT_EQ(l->FieldByName(S("J_INTEGER4"))->AsInteger(), 3);
    EXPECT_EQ(l->FieldByName(S("VD3_LESGEVER"))->AsString(), S("Martens Sofie"));
    ASSERT_TRUE(l->Locate(S("J_INTEGER1"), 98612));
    EXPECT_EQ(l->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(20));
    EXPECT_EQ(l->FieldByName(S("J_INTEGER3"))->AsInteger(), 3);

    // Sofie Martens's load, unapplied changes included.
    ASSERT_TRUE(Enabled(form, "ASituatieLesgever"));
    // The cells are copied inside the handler, while the dialog is still open. The three rows are
    // Dutch with 108, Spanish with 50 + 20 = 70, and bookkeeping with 40, together 218. She is
    // teacher and titular of all of it, so nothing is left as not performed.
    QStringList rijen;
    QString totaal;
    QString kop;
    Modaldialogs::OnModal<TVWOLesverdelingPersonStatForm>([&](TVWOLesverdelingPersonStatForm& dialoog) {
        kop = dialoog.windowTitle();
        QTableWidget* grid = dialoog.GStats();
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cellen;
            for (int c = 0; c < grid->columnCount(); ++c)
                cellen << grid->item(r, c)->text();
            rijen << cellen.join(u'|');
        }
        totaal = dialoog.LTotaal()->text();
        dialoog.reject();
    });
    Trigger(form, "ASituatieLesgever");
    EXPECT_EQ(kop, S("Statistiek voor Martens Sofie"));
    EXPECT_EQ(rijen.size(), 3) << rijen.join(u'/').toStdString();
    EXPECT_EQ(totaal, S("Totaal uren: 218,00  Titularis: 218,00  lesgever: 218,00  niet gepresteerd:   0,00"));

    // Hours set to 0 take the persons off, so the line passes.
    l->Edit();
    l->FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Currency(0));
    // The persons and the subject disappear as soon as the hours are set, before the post. If they
    // stayed, the post would run into the rule that a line with zero hours must be empty.
    EXPECT_TRUE(l->FieldByName(S("J_INTEGER3"))->IsNull());
    EXPECT_TRUE(l->FieldByName(S("J_INTEGER4"))->IsNull());
    EXPECT_TRUE(l->FieldByName(S("J_INTEGER5"))->IsNull());
    l->Post();
    EXPECT_EQ(l->State(), dsBrowse);
    // Hours without persons are refused before the post.
    ASSERT_TRUE(l->Locate(S("J_INTEGER2"), 99203));
    l->Edit();
    // This line holds 40 hours, so without persons it breaks the opposite rule. The failed post
    // leaves the dataset in edit, and the Cancel below is needed before the form can go on.
    l->FieldByName(S("J_INTEGER3"))->Clear();
    l->FieldByName(S("J_INTEGER4"))->Clear();
    EXPECT_THROW(l->Post(), EQumoError);
    l->Cancel();

    // Closing asks about the unapplied changes: Cancel stays, No drops them.
    FDialogs.ExpectQuestion(mrCancel, S("Er zijn nog niet-verwerkte wijzigingen."));
    EXPECT_FALSE(form->CloseForm());
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    FJobs.clear();
    FDialogs.ExpectQuestion(mrNo, S("Er zijn nog niet-verwerkte wijzigingen."));
    EXPECT_TRUE(form->CloseForm());
    // A clean without an execute before it: the changes are dropped. The table still holds 200000,
    // the original 20 hours.
    EXPECT_EQ(FJobs, QStringList{S("C324/id:")});
    EXPECT_EQ(Value(S("SELECT VD3_UREN FROM VWOINGMODULEVARDOC3B WHERE VD3_ID = 98612")).toLongLong(), 200000);
}

// The counterpart of answering No: the close itself starts the processing.
TEST_F(VwolesverdelingTest, ClosingWithYesWritesTheChangesBack)
{
    auto* form = Open<TVWOLesverdelingForm>();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AOphalen");
    TQumoClientDataSet* l = form->CDSLijnen;
    ASSERT_TRUE(l->Locate(S("J_INTEGER1"), 98612));
    l->Edit();
    // The line is left in edit without a post. The 25 hours still reach the table, so closing has
    // to post the open line before it runs the job.
    l->FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Currency(25));
    FJobs.clear();
    FDialogs.ExpectQuestion(mrYes, S("Wenst u deze te verwerken alvorens het scherm te sluiten?"));
    EXPECT_TRUE(form->CloseForm());
    // The execute must come before the clean, because it works from the job rows that the clean
    // removes.
    EXPECT_EQ(FJobs, (QStringList{S("E324/id:7701,2026-12-17,0"), S("C324/id:")}));
    EXPECT_EQ(Value(S("SELECT VD3_UREN FROM VWOINGMODULEVARDOC3B WHERE VD3_ID = 98612")).toLongLong(), 250000);
}

TEST_F(VwolesverdelingTest, TheChangeOfTeacherNeedsAnEndAfterTheStart)
{
    // The dialog is given datasets built in memory, so this test needs no screen and no job. They
    // are declared ahead of the calls that use them and live until the end of the test.
    TDataSet personeel;
    personeel.FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger, 0);
    personeel.FieldDefs().Add(S("PS_NAAM"), TFieldType::ftString, 60);
    personeel.CreateDataSet();
    for (const auto& [id, naam] : {std::pair{3, "Martens"}, std::pair{5, "Smets"}}) {
        personeel.Append();
        personeel.FieldByName(S("PS_ID"))->SetAsInteger(id);
        personeel.FieldByName(S("PS_NAAM"))->SetAsString(S(naam));
        personeel.Post();
    }
    TDataSource bron(&personeel);
    TDataSet lessen;
    lessen.FieldDefs().Add(S("VWL_ID"), TFieldType::ftInteger, 0);
    lessen.FieldDefs().Add(S("VWL_DATUM"), TFieldType::ftDate, 0);
    lessen.FieldDefs().Add(S("VWL_LESGEVER_FK"), TFieldType::ftInteger, 0);
    lessen.CreateDataSet();
    // Read once, so that all lesson dates and expectations share the same day.
    const QDate vandaag = QDate::currentDate();
    const struct
    {
        // One lesson lies in the past and three in the future, a week apart. Lesson 3 already has
        // teacher 5, so it falls within the period without needing a change.
        int ID;
        QDate Datum;
        int Lesgever;
    } rijen[] = {{1, vandaag.addDays(-7), 3}, {2, vandaag.addDays(7), 3}, {3, vandaag.addDays(14), 5},
                 {4, vandaag.addDays(21), 3}};
    for (const auto& r : rijen) {
        lessen.Append();
        lessen.FieldByName(S("VWL_ID"))->SetAsInteger(r.ID);
        lessen.FieldByName(S("VWL_DATUM"))->SetAsDate(r.Datum);
        lessen.FieldByName(S("VWL_LESGEVER_FK"))->SetAsInteger(r.Lesgever);
        lessen.Post();
    }
    bool bleefOpen = false;
    Modaldialogs::OnModal<TVWOZetLesgeverForm>([&](TVWOZetLesgeverForm& dialoog) {
        EXPECT_EQ(dialoog.windowTitle(), S("Lesgever wijzigen"));
        // From today (the first lesson lies before it) to the last lesson.
        EXPECT_EQ(dialoog.DEVan()->Date(), vandaag);
        EXPECT_EQ(dialoog.DETot()->Date(), vandaag.addDays(21));
        dialoog.LULesgever()->SetLookupID(5);
        // An end equal to the start is not accepted: the click leaves the dialog open, and no
        // message appears. The second click, with an end two weeks on, closes it.
        dialoog.DETot()->SetDate(vandaag);
        dialoog.BOK()->click();
        bleefOpen = dialoog.isVisible();
        dialoog.DETot()->SetDate(vandaag.addDays(14));
        dialoog.BOK()->click();
    });
    // Today up to and including day 14 covers lessons 2 and 3. Only lesson 2 changes hands, and
    // the result is 1.
    EXPECT_EQ(Dlgvwolesverdeling::DoSetLesgever(lessen, &bron), 1);
    EXPECT_TRUE(bleefOpen);
    EXPECT_EQ(FDialogs.Count(), 0);
    QStringList lesgevers;
    for (lessen.First(); !lessen.Eof(); lessen.Next())
        lesgevers << lessen.FieldByName(S("VWL_LESGEVER_FK"))->AsString();
    // Lesson 1 lies before the period and lesson 4, on day 21, after it, so both keep teacher 3.
    EXPECT_EQ(lesgevers, (QStringList{S("3"), S("5"), S("5"), S("3")}));
    Modaldialogs::OnModal<TVWOZetLesgeverForm>([](TVWOZetLesgeverForm& dialoog) { dialoog.reject(); });
    // A rejected dialog gives 0.
    EXPECT_EQ(Dlgvwolesverdeling::DoSetLesgever(lessen, &bron), 0);
}

// --- the auxiliary screens

TEST_F(VwolesverdelingTest, ProcessingLessonMomentsNeedsAComputingOptionAndItsDate)
{
    auto* form = Open<TVWOVerwerkLesmomentenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Hulpschermen - verwerken lesmomenten"));
    // isVisibleTo asks whether the box would show if the form did, so the answer does not depend
    // on the form being on screen.
    EXPECT_FALSE(form->CBAfstand()->isVisibleTo(form));
    Trigger(form, "AVoorbereiden");
    ASSERT_TRUE(form->CDSKlassen->Active());
    // Having classes is not enough; at least one computing option must be ticked as well.
    EXPECT_FALSE(Enabled(form, "AUitvoeren"));
    // The date box serves the counting of the lesson periods only.
    EXPECT_FALSE(form->CBTotDatum()->isEnabled());
    form->CBLestijden()->setChecked(true);
    EXPECT_TRUE(form->CBTotDatum()->isEnabled());
    EXPECT_FALSE(form->DETotDatum()->isEnabled());
    EXPECT_TRUE(Enabled(form, "AUitvoeren"));
    form->CBTotDatum()->setChecked(true);
    EXPECT_TRUE(form->DETotDatum()->isEnabled());
    EXPECT_FALSE(Enabled(form, "AUitvoeren")); // no date
    form->DETotDatum()->SetDate(QDate(2026, 10, 1));
    EXPECT_TRUE(Enabled(form, "AUitvoeren"));
    form->CBLestijden()->setChecked(false);
    // The ticked date box still counts as bit 1 although it has been disabled. It computes nothing
    // by itself, so the action stays disabled.
    EXPECT_EQ(form->Opties(), 1);
    EXPECT_FALSE(Enabled(form, "AUitvoeren"));
    form->CBTotDatum()->setChecked(false);
    form->CBLestijden()->setChecked(true);
    form->CBLesdagen()->setChecked(true);
    // Lesson periods are bit 2 and lesson days bit 16, together 18; the date bit is gone because
    // its box was unticked.
    EXPECT_EQ(form->Opties(), 18);
    // Only the Dutch class.
    Trigger(form, "ANietsSelecteren");
    ASSERT_TRUE(form->CDSKlassen->Locate(S("VWK_ID"), 7703));
    form->CDSKlassen->Edit();
    // A "+" in the check field is what a ticked row holds. Setting it through the dataset has the
    // same effect as a tick in the grid.
    form->CDSKlassen->FieldByName(form->CDSKlassen->CheckField())->SetAsString(S("+"));
    form->CDSKlassen->Post();
    // Set to zero first, so that a value above zero afterwards can only come from the job.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESDAGEN = 0 WHERE IMV_ID = 97403"));
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Taak met succes uitgevoerd")});
    FDialogs.Clear();
    // The date goes along as it stands; without bit 1 the server leaves it.
    EXPECT_EQ(FJobs, QStringList{S("E316/0:7703,0,18,2026-10-01")});
    // The lesson periods per leave period and the lesson days are computed.
    EXPECT_EQ(Rows(S("SELECT IMV_GEGEVENLESTIJDEN1, IMV_GEGEVENLESTIJDEN2, IMV_LESDAGEN > 0 FROM VWOINGMODULEVARIANT "
                     "WHERE IMV_ID = 97403")),
              QStringList{S("60000|0|1")});
}

// Calls the job directly with the same four values as the screen sends, in order to test the date
// limit apart from the boxes.
TEST_F(VwolesverdelingTest, JobThreeSixteenCountsOnlyTheLessonsBeforeTheDate)
{
    const auto gegeven = [this] {
        return Value(S("SELECT IMV_GEGEVENLESTIJDEN1 FROM VWOINGMODULEVARIANT WHERE IMV_ID = 97403")).toLongLong();
    };
    const auto run = [this](int opties, double datum) {
        Serverjobs::ExecuteJob(*FServer.Connection(), Vwoimvjobs::JobVerwerkenLesmomenten, 0,
                               Serverjobs::CreateJobData({7703, 0, opties, datum}));
    };
    const QStringList lessen = Rows(S("SELECT SUBSTR(VWL_DATUM, 1, 10), VWL_LESUREN FROM VWOLESMOMENT "
                                      "WHERE VWL_INGMODULEVARIANT_FK = 97403 AND (VWL_FLAGS & 2) = 0 ORDER BY VWL_DATUM"));
    // The rest of the test depends on there being exactly two lessons; it reads the second one by
    // its index.
    ASSERT_EQ(lessen.size(), 2) << lessen.join(u' ').toStdString();
    // A row is "date|hours", so the first section is the date.
    const QDate tweede = QDate::fromString(lessen.at(1).section(u'|', 0, 0), Qt::ISODate);
    // Without the date bit both lessons count, 3 periods each, stored as 60000.
    run(2, 0);
    EXPECT_EQ(gegeven(), 60000);
    // Up to the second lesson's date: only the first counts.
    run(3, Sysutils::QDateToDateTime(tweede));
    EXPECT_EQ(gegeven(), 30000);
    // Without bit 2 nothing is counted, with or without the date.
    run(1, Sysutils::QDateToDateTime(tweede.addDays(1)));
    EXPECT_EQ(gegeven(), 30000);
}

// Ticks two classes, makes their memos and then checks the actions that select and clear.
TEST_F(VwolesverdelingTest, TheClassMemosAreMadeForEveryTickedClass)
{
    auto* form = Open<TVWOLesmomentenToMemoInGroepForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Hulpschermen - lesmomenten naar klasmemo gegevens omzetten"));
    EXPECT_FALSE(Enabled(form, "AAanmaken"));
    Trigger(form, "AOphalen");
    ASSERT_TRUE(form->CDSKlassen->Active());
    EXPECT_FALSE(form->CDSKlassen->IsEmpty());
    EXPECT_FALSE(Enabled(form, "AAanmaken"));
    // The school year of the work date: 1 September to 31 August.
    EXPECT_EQ(form->CDSKlassen->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(form->CDSKlassen->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2027, 8, 31));
    // The user ticks Spanish, then Dutch.
    for (int klas : {7704, 7703}) {
        ASSERT_TRUE(form->CDSKlassen->Locate(S("VWK_ID"), klas));
        // The tick is set through the grid's model, the way a click in the check box does it. The
        // row is RecNo less one, as the model counts from 0.
        QAbstractItemModel* model = form->GKlassen()->model();
        ASSERT_TRUE(model->setData(model->index(form->CDSKlassen->RecNo() - 1, 0), Qt::Checked, Qt::CheckStateRole));
    }
    // The ids come back in the order of ticking and not in that of the list, and the jobs below
    // follow the same order.
    EXPECT_EQ(form->Aangevinkt().IDs(), (QList<int>{7704, 7703}));
    // Memos that exist already are removed, so the count of 2 further on can only come from this
    // run.
    Exec(S("DELETE FROM VWOKLASMEMO WHERE VKM_KLAS_FK IN (7703, 7704)"));
    Trigger(form, "AAanmaken");
    // One job is sent per class, with id -1, instead of one job for the whole selection.
    EXPECT_EQ(FJobs, (QStringList{S("E328/-1:7704"), S("E328/-1:7703")}));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Klasmemo gegevens voor 2 klassen aangemaakt.")});
    FDialogs.Clear();
    EXPECT_FALSE(form->PBVoortgang()->isVisible());
    // One memo of kind KAL for each of the two classes.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLASMEMO WHERE VKM_KLAS_FK IN (7703, 7704) AND VKM_SOORT = 'KAL'")).toInt(), 2);
    // All and none.
    Trigger(form, "AAllesSelecteren");
    EXPECT_EQ(form->Aangevinkt().Count(), form->CDSKlassen->RecordCount());
    Trigger(form, "ANietsSelecteren");
    EXPECT_EQ(form->Aangevinkt().Count(), 0);
    EXPECT_FALSE(Enabled(form, "AAanmaken"));
    Trigger(form, "ALeegmaken");
    EXPECT_FALSE(form->CDSKlassen->Active());
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    EXPECT_FALSE(Enabled(form, "ALeegmaken"));
}

// Covers the whole life of a run of job 320: the period, the computed rows and their colours, the
// print, a second fetch and the close.
TEST_F(VwolesverdelingTest, TheCheckOfThePlannedPeriodsColoursPrintsAndCleansItsRuns)
{
    auto* form = Open<TVWOCheckAantalLesmomentenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Hulpschermen - nakijken aantal lesmomenten"));
    EXPECT_EQ(form->DEVan()->Date(), QDate(2026, 9, 1));
    EXPECT_EQ(form->DETot()->Date(), QDate(2027, 6, 30));
    // There is no run yet, so the first fetch has nothing to clean; its note below shows an
    // execute alone.
    EXPECT_EQ(form->JobID(), -1);
    // One day before the start date, which blocks fetching until the period is valid again.
    form->DETot()->SetDate(QDate(2026, 8, 31));
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    form->DETot()->SetDate(QDate(2027, 6, 30));
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(FJobs, QStringList{S("E320/id:7701,-1,2026-09-01,2027-06-30")});
    FJobs.clear();
    TQumoClientDataSet* c = form->CDSLestijden;
    // Collects the display texts, so rounding and decimals are compared as the user sees them. For
    // Dutch, 6 of 108 periods is 5,56 percent. The 93,36 still to plan runs up to the 92 percent
    // limit, 108 x 0.92 = 99.36 less 6, and not up to the full 108.
    QStringList rijen;
    for (c->First(); !c->Eof(); c->Next()) {
        QStringList r;
        for (const char* veld : {"VKL_CODE", "IMV_TOTAALUREN", "IMV_VEREISTEUREN", "IMV_PERCENTAGE", "IMV_NOGTEPLANNEN"})
            r << c->FieldByName(S(veld))->DisplayText();
        rijen << r.join(u'|');
    }
    // Dutch planned far too few, Spanish too many against its contact periods.
    EXPECT_TRUE(rijen.contains(S("NT2-A1-MA|6,00|108,00|5,56|93,36"))) << rijen.join(u'/').toStdString();
    // 5 planned against 4 required is 125 percent. The amount still to plan stops at zero and does
    // not become negative.
    EXPECT_TRUE(rijen.contains(S("SPA-1-DI|5,00|4,00|125,00|0,00"))) << rijen.join(u'/').toStdString();
    ASSERT_TRUE(c->Locate(S("IMV_ID"), 97404));
    const TGridRow spaans(c, c->RecNo() - 1, nullptr);
    // The colour is computed from the fetched percentage, 125 here and 5.56 for the Dutch row,
    // which ties the limits of RijKleur to real rows.
    EXPECT_EQ(TVWOCheckAantalLesmomentenForm::RijKleur(c->FieldByName(S("IMV_PERCENTAGE"))->AsCurrency()),
              QColor(255, 128, 64));
    ASSERT_TRUE(c->Locate(S("IMV_ID"), 97403));
    EXPECT_EQ(TVWOCheckAantalLesmomentenForm::RijKleur(c->FieldByName(S("IMV_PERCENTAGE"))->AsCurrency()),
              QColor(Qt::red));

    // The list prints with its institution and job.
    QTemporaryDir dir;
    // The directory and the print in it are removed when dir goes out of scope, so the text has to
    // be read within the test.
    const QString pdf = dir.filePath(S("lestijden.pdf"));
    form->ReportExport(S("Nakijken aantal lesmomenten"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The job number is taken from the form because it differs from run to run.
    for (const QString& verwacht : {S("Nakijken aantal lesmomenten"), S("Instelling 7701"),
                                    S("job %1").arg(form->JobID()), S("NT2-A1-MA"), S("Spaans richtgraad 1 deel 1")})
        EXPECT_TRUE(tekst.contains(verwacht)) << verwacht.toStdString() << ": " << tekst.toStdString();

    // A second fetch cleans the first run and keeps its id.
    const int job = form->JobID();
    form->BOphalen()->click();
    // The clean has to come first. The run keeps its id, so rows of the earlier fetch would
    // otherwise be mixed with the new ones.
    EXPECT_EQ(FJobs, (QStringList{S("C320/id:"), S("E320/id:7701,-1,2026-09-01,2027-06-30")}));
    EXPECT_EQ(form->JobID(), job);
    // As many job rows as the screen shows means that one run is stored; leftovers of the first
    // would make the count higher.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 320")).toInt(), c->RecordCount());
    FJobs.clear();
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(FJobs, QStringList{S("C320/id:")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 320")).toInt(), 0);
}

} // namespace
