// The class-wise structure tools of adult education on the demo school
// centre (CVO Zonnedal), opened from their menu entries beside their
// institution list: the class actions with job 407, the transfer between
// institutions with job 405, the class transfer with job 336 and the copy
// of a class from the class screen with job 350; each job's data noted as
// the server receives it.

#include "Dlgcopyvwoklas.h"
#include "Frmvwoklas.h"
#include "Frmvwoklasacties.h"
#include "Frmvwoklasoverdracht.h"
#include "Frmvwooverdrachtinstellingen.h"
#include "Vwoklasoverdracht.h"
#include "adultorg/Vwoklasoverdrachtjobs.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QComboBox>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

// GoogleTest looks up PrintTo by argument-dependent lookup, so both overloads have to sit in the
// namespace of QString itself, which the macros open when Qt is built inside one. Without them a
// failed EXPECT_EQ would print a QString as a container, character by character, instead of as
// readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// The separator between the items is wider than the bare bar that joins the columns of a database
// row, so a failure message still shows where one list item ends and the next begins.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

using namespace Vwoklasoverdracht;

// The prerequisites and certificates come from the first centre; the
// classes are those of the second.
constexpr int cCentrum = 7701;
constexpr int cHeuvelland = 95301;
// The tests lean on how these three classes differ: 122001 is OVD-NED, the one that can be
// transferred and copied, 122002 is cancelled and is refused as a candidate, and 122003 is
// OVD-SPA, which starts in February and so falls outside the first semester.
constexpr int cKlasNed = 122001;
constexpr int cKlasAfgelast = 122002;
constexpr int cKlasSpa = 122003;

// Turns one job value into the fixed text the expectations compare with. It tests the stored type
// and not whether a conversion would succeed, so an integer 95301 stays "95301" and never passes
// through the date branches.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // The time of day is dropped, so a job that sends a date-time and one that sends a plain date
    // are noted alike, as 2025-09-01.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? S("true") : S("false");
    return v.toString();
}

// --- the rules

TEST(VwoklasoverdrachtRules, TheFirstSemesterEndsOnThe31stOfJanuaryOfTheSchoolYear)
{
    // Each row gives a period, a work date and the two dates expected. The work dates lie on
    // either side of New Year: 10 March 2025 still belongs to the school year that began on 1
    // September 2024, so its first semester is 2024-09-01 to 2025-01-31, exactly as for 15 October
    // 2024.
    const struct
    {
        int Periode;
        QDate Werkdatum;
        QDate Van;
        QDate Tot;
    } gevallen[] = {
        {apSemester1, {2024, 10, 15}, {2024, 9, 1}, {2025, 1, 31}},
        {apSemester1, {2025, 3, 10}, {2024, 9, 1}, {2025, 1, 31}},
        {apSemester2, {2024, 10, 15}, {2025, 2, 1}, {2025, 6, 30}},
        {apSemester2, {2025, 3, 10}, {2025, 2, 1}, {2025, 6, 30}},
        {apSchooljaar, {2025, 3, 10}, {2024, 9, 1}, {2025, 6, 30}},
        {apWerkdatum, {2025, 3, 10}, {2025, 3, 10}, {2025, 3, 10}},
    };
    for (const auto& g : gevallen) {
        QDate van;
        QDate tot;
        ActiePeriodeDatums(g.Periode, g.Werkdatum, van, tot);
        EXPECT_EQ(van, g.Van) << g.Periode << " " << g.Werkdatum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(tot, g.Tot) << g.Periode << " " << g.Werkdatum.toString(Qt::ISODate).toStdString();
    }
    // "Periode" leaves what the user typed.
    QDate van(2024, 12, 1);
    QDate tot(2024, 12, 20);
    // Both dates go in by reference and are filled beforehand with values no other period would
    // give, so an accidental overwrite shows. The work date of 10 March plays no part in this
    // case.
    ActiePeriodeDatums(apPeriode, QDate(2025, 3, 10), van, tot);
    EXPECT_EQ(van, QDate(2024, 12, 1));
    EXPECT_EQ(tot, QDate(2024, 12, 20));
}

TEST(VwoklasoverdrachtRules, TheActionsAreTheFiveTextsInTheirOrder)
{
    // The order is a contract, since the screen tests choose an action by its index in the combo
    // box: 0 switches "Inschrijven mag" on and 2 is "Klaar voor DaVinci". Putting a text in
    // between would silently make those tests run another action.
    EXPECT_EQ(Acties(), (QStringList{S("\"Inschrijven mag\" aanzetten"), S("\"Inschrijven mag\" uitzetten"),
                                     S("\"Klaar voor DaVinci\" aanzetten"), S("\"Opleidingskompas\" aanzetten"),
                                     S("\"Opleidingskompas\" uitzetten")}));
}

TEST(VwoklasoverdrachtRules, TheCopyChecksNameSubjectDatesAndPeriod)
{
    // An empty string means the dates are accepted. Begin and end on the same day pass, although
    // the message says the begin must lie before the end; the refusal starts at one day too late,
    // as with 2 and 1 September below.
    EXPECT_EQ(ControleerDatums(S("klas van/tot"), QDate(2026, 9, 1), QDate(2026, 9, 1)), QString());
    EXPECT_EQ(ControleerDatums(S("modulevariant van/tot"), QDate(2026, 9, 2), QDate(2026, 9, 1)),
              S("Foute datums voor modulevariant van/tot:\r\n begindatum (02/09/2026) moet voor einddatum (01/09/2026) "
                "liggen."));
    EXPECT_EQ(BestaandeKlasFout(S("OVD-NED"), QDate(2026, 9, 15), QDate(2027, 1, 26)),
              S("Er bestaat al een klas met code \"OVD-NED\" in de periode 15/09/2026 - 26/01/2027"));
    // The first list holds what is needed and the second what is available. An extra 96201 on the
    // available side does no harm, while a single needed training that is absent, 97402, makes the
    // answer false.
    EXPECT_TRUE(AlleOpleidingenIngericht({97401}, {97401, 96201}));
    EXPECT_FALSE(AlleOpleidingenIngericht({97401, 97402}, {97401}));
}

TEST(VwoklasoverdrachtRules, FetchingNeedsAnInstitutionAndAFullChoice)
{
    // The steps build on one another in the same object. Item 0 needs both start dates; item 1
    // needs two different years. The dates stay filled in when the item changes to 1, so the
    // refusal there comes from the equal years, and the last refusal comes from the institution
    // alone, with the rest complete.
    TKlasOverdracht o;
    o.IS = cCentrum;
    EXPECT_FALSE(MagOphalen(o));
    o.Item = 0;
    o.StartDatum = QDate(2025, 9, 16);
    EXPECT_FALSE(MagOphalen(o));
    o.NieuweStartDatum = QDate(2026, 2, 3);
    EXPECT_TRUE(MagOphalen(o));
    o.Item = 1;
    o.VanJaar = 1;
    o.NaarJaar = 1;
    EXPECT_FALSE(MagOphalen(o));
    o.NaarJaar = 2;
    EXPECT_TRUE(MagOphalen(o));
    o.IS = -1;
    EXPECT_FALSE(MagOphalen(o));
}

// --- the screens

class VwoklasoverdrachtTest : public TModuleTest
{
protected:
    VwoklasoverdrachtTest() : TModuleTest("VwoklasoverdrachtTest") {}

    void PrepareServer() override
    {
        // The real handlers must be registered first, because the loop fetches each of them by its
        // job number to wrap it. The wrappers write a note and then pass the call on, so the tests
        // see the data sent as well as its real effect in the database.
        Vwoklasoverdrachtjobs::RegisterVwoklasoverdrachtJobs(FServer.Server());
        for (int job : {JobKlasOverdracht, JobKlasKopieren, JobOverdrachtInstellingen, JobActieKlas}) {
            TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler genoteerd = echt;
            // The wrapper starts as a copy of the real handler, so a job without a prepare step
            // keeps an empty one. Filling it regardless would make the wrapper call an empty
            // function.
            if (echt.Prepare)
                genoteerd.Prepare = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                    Noteer(S("P"), job, data);
                    echt.Prepare(session, id, data);
                };
            // The note is made before the real work, so a run that throws is still on the list.
            // The handler is captured by value because the loop variable is gone by the time the
            // server calls the lambda; capturing it by reference would leave it dangling.
            genoteerd.Execute = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                Noteer(S("E"), job, data);
                return echt.Execute(session, id, data);
            };
            // Unlike the prepare step, this one is wrapped in all cases and the check sits inside,
            // so a clean-up request leaves a "C" note even for a job that has nothing of its own
            // to clean.
            genoteerd.Clean = [this, echt, job](TEmbeddedSession& session, int id, const QVariant& data) {
                Noteer(S("C"), job, data);
                if (echt.Clean)
                    echt.Clean(session, id, data);
            };
            FServer.Server().RegisterJobHandler(job, genoteerd);
        }
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The dates expected by the screen tests follow from this work date. 15 October 2025 lies
        // in the school year 2025-09-01 to 2026-06-30, with 2026-09-01 as the start of the next.
        // It has to be set before a screen opens, as the screens fill their date fields from it.
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 15), QTime(9, 0));
        LoadModule("adultorg");
    }

    // Builds one line from the step letter, the job number and the values, such as
    // "E407:95301,2025-09-01,2026-01-31,0,-1". Invalid data gives nothing after the colon, as in
    // "C407:". Values are not quoted, so a comma inside one would look like two values.
    void Noteer(const QString& soort, int job, const QVariant& data)
    {
        QStringList waarden;
        if (data.typeId() == QMetaType::QVariantList)
            for (const QVariant& v : data.toList())
                waarden << Waarde(v);
        else if (data.isValid())
            waarden << Waarde(data);
        // The data is filled in by the last arg call, so a percent sign followed by a digit within
        // it cannot be taken for a placeholder.
        FJobs << S("%1%2:%3").arg(soort).arg(job).arg(waarden.join(u','));
    }

    // The screen as its menu entry opens it, its institution list on `is`.
    template <class T>
    T* Open(int is = cHeuvelland)
    {
        // The pointer is set inside the action, so it stays null if opening fails. Checks in this
        // function are EXPECTs because GoogleTest's ASSERT macros need a function returning void;
        // each caller therefore has to test the result for null before using it.
        T* form = nullptr;
        Qumodlg::RunAction([&] { form = OpenFromMenu<T>(); });
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (form) {
            // The institution is set in two places: the record of the institution list, and then
            // the look-up on the screen itself. The look-ups are found by object name and a name
            // the screen doesn't have is skipped, which lets one helper serve screens with
            // different fields.
            EXPECT_TRUE(form->MasterBrowserSource() && form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), is));
            // The user picks it in the screen's own look-up.
            for (const char* naam : {"LEInstelling", "LEVanInstelling"})
                if (auto* lookup = form->template findChild<TQumoLookupEdit*>(S(naam)))
                    lookup->SetLookupID(is);
        }
        return form;
    }

    // Walks the whole dataset and puts it back on its first record. The caller's position is lost,
    // so a test that wants a particular row must call Locate after this and not before.
    static QStringList Kolom(TDataSet& ds, const char* veld)
    {
        QStringList waarden;
        for (ds.First(); !ds.Eof(); ds.Next())
            waarden << ds.FieldByName(S(veld))->AsString();
        ds.First();
        return waarden;
    }

    // Reads the flags from the database and not from an open dataset, so it shows what the job
    // really stored.
    int Flags(int klas) { return Value(S("SELECT VWK_FLAGS FROM VWOKLAS WHERE VWK_ID = %1").arg(klas)).toInt(); }

    // The notes in the order in which the server got the steps: P for prepare, E for execute, C
    // for clean. Tests clear the list halfway when they want to compare just the steps that
    // follow.
    QStringList FJobs;
};

// --- class actions

TEST_F(VwoklasoverdrachtTest, ClassActionsOpenFromTheirMenuWithTheFiveActionsAndNoneChosen)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TVWOKlassenActiesForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath + u'|' + def->TopMenu, S("VWO Hulpschermen|Acties voor klassen|Schoolstructuur"));
    auto* form = Open<TVWOKlassenActiesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Hulpschermen - acties voor klassen"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingStructHulpschermenForm"));
    EXPECT_EQ(form->ISID(), cHeuvelland);
    EXPECT_EQ(form->CBActie()->count(), 5);
    // Index -1 means that nothing is chosen. The user has to pick an action deliberately, since
    // index 0 is already a real one.
    EXPECT_EQ(form->CBActie()->currentIndex(), -1);
    // The school year of the work date; no action: nothing to prepare.
    EXPECT_EQ(form->DEVan()->Date(), QDate(2025, 9, 1));
    EXPECT_EQ(form->DETot()->Date(), QDate(2026, 6, 30));
    EXPECT_FALSE(form->BVoorbereiden()->isEnabled());
    form->CBActie()->setCurrentIndex(0);
    EXPECT_TRUE(form->BVoorbereiden()->isEnabled());
    // Semester 1 of October and of March both end on 31 January 2026.
    form->CBPeriode()->setCurrentIndex(apSemester1);
    EXPECT_EQ(form->DEVan()->Date(), QDate(2025, 9, 1));
    EXPECT_EQ(form->DETot()->Date(), QDate(2026, 1, 31));
    // The dates can be typed only while the period is "Periode"; for a semester they are derived,
    // and typing would make them disagree with the chosen period.
    EXPECT_TRUE(form->DEVan()->isReadOnly());
    // A from-date after the to-date keeps "Voorbereiden" off.
    form->CBPeriode()->setCurrentIndex(apPeriode);
    EXPECT_FALSE(form->DEVan()->isReadOnly());
    form->DEVan()->SetDate(QDate(2026, 3, 1));
    form->DETot()->SetDate(QDate(2026, 2, 1));
    EXPECT_FALSE(form->BVoorbereiden()->isEnabled());
}

TEST_F(VwoklasoverdrachtTest, AnActionWithoutErrorsSwitchesTheFlagShowsTheMessageAndClears)
{
    auto* form = Open<TVWOKlassenActiesForm>();
    ASSERT_NE(form, nullptr);
    form->CBPeriode()->setCurrentIndex(apSemester1);
    form->CBActie()->setCurrentIndex(0);
    form->BVoorbereiden()->click();
    ASSERT_TRUE(form->CDSKlassen->Active()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->BVoorbereiden()->text(), S("Uitvoeren"));
    EXPECT_FALSE(form->CBActie()->isEnabled());
    // Kept in a variable because the screen resets its own job number to -1 once the action is
    // done, while the final check still needs the number to look for rows left in JOBDATA.
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    // One click has prepared the job and nothing more; the execute step waits for the second click
    // on the same button, which by now reads "Uitvoeren".
    EXPECT_EQ(FJobs, (QStringList{S("P407:95301,2025-09-01,2026-01-31,0,-1")}));
    const QStringList codes = Kolom(*form->CDSKlassen, "VWK_CODE");
    EXPECT_TRUE(codes.contains(S("OVD-NED")));
    EXPECT_FALSE(codes.contains(S("OVD-SPA"))) << "starts in February";
    // Reading the column left the dataset on its first record, so the class has to be located
    // again before its mark is set. The plus sign must be posted, as the execute step reads the
    // marks of the job.
    ASSERT_TRUE(form->CDSKlassen->Locate(S("VWK_ID"), cKlasNed));
    form->CDSKlassen->Edit();
    form->CDSKlassen->FieldByName(S("SELECTED"))->SetAsString(S("+"));
    form->CDSKlassen->Post();
    FJobs.clear();
    form->BVoorbereiden()->click();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Geen fouten gevonden. Actie uitgevoerd.")}));
    EXPECT_EQ(FJobs, (QStringList{S("E407:95301,2025-09-01,2026-01-31,0,-1"), S("C407:")}));
    // Bit 11, value 2048, is the one that action 0 switches on. The second check proves that the
    // job keeps to the marked rows, as the cancelled class keeps that bit off.
    EXPECT_TRUE(Flags(cKlasNed) & (1 << 11));
    EXPECT_FALSE(Flags(cKlasAfgelast) & (1 << 11)) << "not marked";
    EXPECT_FALSE(form->CDSKlassen->Active());
    EXPECT_EQ(form->CBActie()->currentIndex(), -1);
    EXPECT_TRUE(form->CBActie()->isEnabled());
    EXPECT_EQ(form->BVoorbereiden()->text(), S("Voorbereiden"));
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(VwoklasoverdrachtTest, AClassWhoseTrainingIsNotReadyIsShownOnTheErrorsPage)
{
    auto* form = Open<TVWOKlassenActiesForm>();
    ASSERT_NE(form, nullptr);
    // The second semester runs from 1 February to 30 June 2026, which brings in the Spanish class
    // that the first semester leaves out.
    form->CBPeriode()->setCurrentIndex(apSemester2);
    form->CBActie()->setCurrentIndex(2);
    form->BVoorbereiden()->click();
    ASSERT_TRUE(form->CDSKlassen->Active());
    ASSERT_TRUE(form->CDSKlassen->Locate(S("VWK_ID"), cKlasSpa));
    form->BAlles()->click();
    form->BVoorbereiden()->click();
    // Errors are shown on a page of the screen and not in a dialog, so a message here would mean
    // that the action took the path without errors or failed altogether.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Paginas()->currentWidget(), form->TSFouten());
    ASSERT_TRUE(form->CDSFouten->Active());
    ASSERT_TRUE(form->CDSFouten->Locate(S("VWK_ID"), cKlasSpa));
    EXPECT_EQ(form->CDSFouten->FieldByName(S("J_MEMO"))->AsString(),
              S("De opleiding SPA1 is nog niet klaar voor Davinci"));
    // An error on a class must also leave its module variants untouched, so none of them may carry
    // the plus sign afterwards.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = %1 AND IMV_DAVINCIKLAAR = '+'")
                        .arg(cKlasSpa))
                  .toInt(),
              0);
    // "Leegmaken" cleans the job and shows the classes again.
    form->BLeegmaken()->click();
    EXPECT_EQ(form->Paginas()->currentWidget(), form->TSKlassen());
    EXPECT_FALSE(form->CDSFouten->Active());
    EXPECT_TRUE(FJobs.last().startsWith(S("C407")));
}

// --- transfer between institutions

TEST_F(VwoklasoverdrachtTest, TheInstitutionTransferNeedsTwoInstitutionsAndACheckedRow)
{
    auto* form = Open<TVWOOverdrachtInstellingenForm>(cCentrum);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Hulpschermen - overdracht instellingen"));
    EXPECT_EQ(form->LEVan()->GetLookupID(), cCentrum);
    EXPECT_EQ(form->LENaar()->GetLookupID(), -1);
    EXPECT_TRUE(form->RBVoorvereisten()->isChecked());
    ASSERT_TRUE(form->CDSModules->Active());
    EXPECT_FALSE(form->BUitvoeren()->isEnabled());
    // The button depends on three conditions, tried one by one: at least one checked row, a
    // target, and a target other than the source. Checking every row first makes the missing
    // target the sole reason for the refusal that follows.
    form->BAlles()->click();
    EXPECT_FALSE(form->BUitvoeren()->isEnabled()) << "no target";
    // The same institution as source and target.
    form->LENaar()->SetLookupID(cCentrum);
    EXPECT_FALSE(form->BUitvoeren()->isEnabled());
    form->LENaar()->SetLookupID(cHeuvelland);
    EXPECT_TRUE(form->BUitvoeren()->isEnabled());
    form->BNiets()->click();
    EXPECT_FALSE(form->BUitvoeren()->isEnabled());
}

TEST_F(VwoklasoverdrachtTest, ARequiredGroupShowsTypeCodeAndDescriptionAndAModuleNoType)
{
    auto* form = Open<TVWOOverdrachtInstellingenForm>(cCentrum);
    ASSERT_NE(form, nullptr);
    // Module 96201 requires module 97401 and the group KEUZE at the centre.
    ASSERT_TRUE(form->CDSModules->Locate(S("VIM_VWOMODULE_FK"), 96201));
    ASSERT_TRUE(form->CDSVoorvereisten->Active());
    QStringList rijen;
    for (form->CDSVoorvereisten->First(); !form->CDSVoorvereisten->Eof(); form->CDSVoorvereisten->Next()) {
        TDataSet& d = *form->CDSVoorvereisten;
        rijen << QStringList{d.FieldByName(S("VWV_RECORDTYPE"))->AsString(), d.FieldByName(S("VWV_TYPE"))->AsString(),
                             d.FieldByName(S("VWV_CODE"))->AsString(), d.FieldByName(S("VWV_OMSCHRIJVING"))->AsString()}
                     .join(u'|');
    }
    // The code of the group's type is looked up in the parameter table, so the expectation follows
    // the demo data. With a code X the row would read "5|X|KEUZE|Keuzemodules".
    const QString groep = Rows(S("SELECT P_CODE FROM PARMTAB WHERE P_ID = 96202")).value(0);
    EXPECT_TRUE(rijen.contains(S("5|%1|KEUZE|Keuzemodules").arg(groep))) << rijen.join(u';').toStdString();
    const QStringList module = Rows(S("SELECT VOM_CODE, VOM_OMSCHRIJVING FROM VWOMODULE WHERE VOM_ID = 97401"));
    // A module has no type, which leaves its second column empty and gives two bars in a row. The
    // query already returns code and description joined by a bar, so its first row completes the
    // line.
    EXPECT_TRUE(rijen.contains(S("4||") + module.value(0))) << rijen.join(u';').toStdString();
}

TEST_F(VwoklasoverdrachtTest, PrerequisitesOfTheCheckedModulesGoToTheTargetSchoolWithTheirGroup)
{
    auto* form = Open<TVWOOverdrachtInstellingenForm>(cCentrum);
    ASSERT_NE(form, nullptr);
    form->LENaar()->SetLookupID(cHeuvelland);
    ASSERT_TRUE(form->CDSModules->Locate(S("VIM_VWOMODULE_FK"), 96201));
    // RecNo counts from 1 and the rows of the grid model from 0, hence the subtraction: record 3
    // is row 2. Without it the tick would land on the next module.
    form->GRModules()->Model().SetRowChecked(form->CDSModules->RecNo() - 1, true);
    EXPECT_EQ(form->GekozenModules().GetAsString(), S("96201"));
    form->CBLeegmaken()->setChecked(true);
    ASSERT_TRUE(form->BUitvoeren()->isEnabled());
    form->BUitvoeren()->click();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    // The data holds the source, the target, the kind of transfer (0 for prerequisites, 1 for
    // certificates), the chosen keys and whether the target is cleared first. Both institutions
    // appear twice in it.
    EXPECT_EQ(FJobs, (QStringList{S("E405:7701,7701,95301,95301,0,96201,true")}));
    // A prerequisite points through one key column to either a module or a group, and its record
    // type says which. Each join therefore also tests the type; otherwise a group whose key equals
    // that of a module would match both tables.
    EXPECT_EQ(Rows(S("SELECT VWV_RECORDTYPE, COALESCE(VOM_CODE, VMG_CODE) FROM VWOVOORVEREISTE "
                     "LEFT JOIN VWOMODULE ON VOM_ID = VWV_VEREIST_FK AND VWV_RECORDTYPE = '4' "
                     "LEFT JOIN VWOMODULEGROEP ON VMG_ID = VWV_VEREIST_FK AND VWV_RECORDTYPE = '5' "
                     "WHERE VWV_SCHOOL_FK = 95301 AND VWV_VOOR_FK = 96201 ORDER BY VWV_RECORDTYPE")),
              (QStringList{S("4|") + Rows(S("SELECT VOM_CODE FROM VWOMODULE WHERE VOM_ID = 97401")).value(0),
                           S("5|KEUZE")}));
    // The group has to exist under the target school itself, exactly once: missing, the
    // prerequisite would have nothing of that school to point to, and doubled, its code would no
    // longer be unique there.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOMODULEGROEP WHERE VMG_SCHOOL_FK = 95301 AND VMG_CODE = 'KEUZE'")).toInt(), 1);
}

TEST_F(VwoklasoverdrachtTest, SwitchingToCertificatesSendsOnlyTheCheckedCertificates)
{
    auto* form = Open<TVWOOverdrachtInstellingenForm>(cCentrum);
    ASSERT_NE(form, nullptr);
    form->LENaar()->SetLookupID(cHeuvelland);
    // All modules are ticked on purpose before the switch. Those ticks must not enable the button
    // on the certificates page, nor travel along with the job.
    form->BAlles()->click();
    form->RBStudiebewijzen()->setChecked(true);
    EXPECT_EQ(form->Paginas()->currentIndex(), 1);
    EXPECT_FALSE(form->BUitvoeren()->isEnabled()) << "no certificate checked";
    ASSERT_TRUE(form->CDSAttesten->Locate(S("VAT_ID"), 95501));
    form->GRStudiebewijzen()->Model().SetRowChecked(form->CDSAttesten->RecNo() - 1, true);
    ASSERT_TRUE(form->BUitvoeren()->isEnabled());
    const int paden = Value(S("SELECT COUNT(*) FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = 95501")).toInt();
    // Counts by institution and code, because the key of the certificate at the target is not
    // known beforehand. It runs before and after the transfer, so the check is on the growth: with
    // 2 paths there and 3 copied it must give 5.
    const auto padenBijDoel = [this] {
        return Value(S("SELECT COUNT(*) FROM VWOATTESTPAD JOIN VWOATTEST ON VAT_ID = VAP_VWOATTEST_FK "
                       "WHERE VAT_INSTELLING_FK = 95301 AND VAT_CODE = 'CERTNT2'"))
            .toInt();
    };
    // Without clearing, the paths go after those the target has already.
    const int voor = padenBijDoel();
    form->BUitvoeren()->click();
    EXPECT_EQ(FJobs, (QStringList{S("E405:7701,7701,95301,95301,1,95501,false")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOATTEST WHERE VAT_INSTELLING_FK = 95301 AND VAT_CODE = 'CERTNT2'")).toInt(), 1);
    EXPECT_EQ(padenBijDoel(), voor + paden);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOVOORVEREISTE WHERE VWV_SCHOOL_FK = 95301")).toInt(), 0)
        << "the checked modules stay behind";
}

// --- class transfer

TEST_F(VwoklasoverdrachtTest, WithoutAnItemNothingIsFetchedAndEqualYearsKeepFetchingOff)
{
    auto* form = Open<TVWOKlasOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc VWO: Hulpschermen - overdracht klassen"));
    EXPECT_EQ(form->HelpContext(), 600000);
    EXPECT_FALSE(form->RBItem(0)->isChecked());
    EXPECT_FALSE(form->RBItem(1)->isChecked());
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    // isVisibleTo asks whether the field would show if the form did, so the check doesn't depend
    // on the form being on the screen at this moment.
    for (QWidget* w : std::initializer_list<QWidget*>{form->DEStart(), form->DENieuweStart(), form->LEVanJaar(),
                                                      form->LENaarJaar(), form->SEBeginVerschil()})
        EXPECT_FALSE(w->isVisibleTo(form)) << w->objectName().toStdString();
    // The dates are filled in although their fields are still hidden, so choosing an item at once
    // gives a complete choice: the start of the school year of the work date, and that of the
    // next.
    EXPECT_EQ(form->DEStart()->Date(), QDate(2025, 9, 1));
    EXPECT_EQ(form->DENieuweStart()->Date(), QDate(2026, 9, 1));
    form->RBItem(1)->click();
    EXPECT_TRUE(form->LEVanJaar()->isVisibleTo(form));
    EXPECT_FALSE(form->DEStart()->isVisibleTo(form));
    EXPECT_EQ(form->LEVanJaar()->GetLookupID(), 1);
    EXPECT_EQ(form->LENaarJaar()->GetLookupID(), 2);
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    form->LENaarJaar()->SetLookupID(1);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
}

TEST_F(VwoklasoverdrachtTest, AFetchWithoutCandidatesLeavesTheScreenAsItWasWithTheJobCleaned)
{
    auto* form = Open<TVWOKlasOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    form->RBItem(0)->click();
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    // With nothing found, the prepare step is followed at once by the clean step, without a
    // question or message. A job left open would keep its rows in JOBDATA, and the screen would
    // hold on to a job number it can't use.
    EXPECT_EQ(FJobs, (QStringList{S("P336:95301,0,2025-09-01,2026-09-01,0,0,1,2,true,true,true"), S("C336:")}));
    EXPECT_FALSE(form->CDSKandidaten->Active());
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_TRUE(form->DEStart()->isEnabled());
}

TEST_F(VwoklasoverdrachtTest, ClassesOfTheYearAreCarriedOverWithTheirCopiesAfterTheQuestion)
{
    // The class gets a teacher before the screen opens, so that the empty teacher on the copy
    // proves the unticked box did its work and not that there was nothing to copy.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESGEVER_FK = 3 WHERE IMV_VWOKLAS_FK = %1").arg(cKlasNed));
    auto* form = Open<TVWOKlasOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    form->RBItem(1)->click();
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSKandidaten->Active()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FJobs, (QStringList{S("P336:95301,1,2025-09-01,2026-09-01,0,0,1,2,true,true,true")}));
    EXPECT_EQ(form->BOphalen()->text(), S("Ver&werken"));
    EXPECT_FALSE(form->LEVanJaar()->isEnabled());
    // The existing classes of the target year beside them.
    ASSERT_TRUE(form->CDSBestaand->Active());
    // The parameters of this dataset cover the target school year, 1 September 2026 to 30 June
    // 2027, and not the year being copied from.
    EXPECT_EQ(form->CDSBestaand->ParamByName(S("begindatum"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(form->CDSBestaand->ParamByName(S("einddatum"))->AsDate(), QDate(2027, 6, 30));
    TQumoClientDataSet* k = form->CDSKandidaten;
    // In a candidate row J_INTEGER1 is the class, J_BOOLEAN2 tells whether it may be carried over
    // and J_BOOLEAN1 is the user's tick. The new dates keep day and month and move one year on: an
    // end on 27 January 2026 becomes 27 January 2027.
    ASSERT_TRUE(k->Locate(S("J_INTEGER1"), cKlasNed));
    EXPECT_EQ(k->FieldByName(S("J_BOOLEAN2"))->AsString(), S("+"));
    EXPECT_EQ(k->FieldByName(S("J_DATE3"))->AsDate(), QDate(2026, 9, 16));
    EXPECT_EQ(k->FieldByName(S("J_DATE4"))->AsDate(), QDate(2027, 1, 27));
    ASSERT_TRUE(k->Locate(S("J_INTEGER1"), cKlasAfgelast));
    EXPECT_EQ(k->FieldByName(S("J_BOOLEAN2"))->AsString(), S("-"));
    EXPECT_EQ(k->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));
    EXPECT_EQ(k->FieldByName(S("J_LONGTEXT3"))->AsString(), S("Klas is afgelast"));
    // A candidate that may not be carried over takes no tick.
    EXPECT_THROW(k->Edit(), EQumoError);
    // The refusal has to leave the dataset in browse state. If it stayed in edit state, the moves
    // to other records below would first try to post the refused row.
    EXPECT_EQ(k->State(), dsBrowse);
    // Ticking everything has to pass over the refused class quietly; if it tried to edit that row,
    // it would meet the same exception as above and show a message.
    form->BNiets()->click();
    form->BAlles()->click();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_TRUE(k->Locate(S("J_INTEGER1"), cKlasAfgelast));
    EXPECT_EQ(k->FieldByName(S("J_BOOLEAN1"))->AsString(), S("-"));
    ASSERT_TRUE(k->Locate(S("J_INTEGER1"), cKlasNed));
    EXPECT_EQ(k->FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));
    // The list of the candidates prints with its job, date and institution.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("overdracht.pdf"));
    form->ReportExport(S("Lijst klassen in nieuwe periode"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const QString& verwacht : {S("Lijst klassen in nieuwe periode"), S("Instelling 95301"),
                                    S("nieuwe startdatum 01/09/2026"), S("job %1").arg(form->JobID()), S("OVD-NED"),
                                    S("Klas is afgelast")})
        EXPECT_TRUE(tekst.contains(verwacht)) << verwacht.toStdString() << ": " << tekst.toStdString();
    // Only the Dutch class goes.
    form->BNiets()->click();
    ASSERT_TRUE(k->Locate(S("J_INTEGER1"), cKlasNed));
    k->Edit();
    k->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    k->Post();
    // The box is changed after the fetch, so the prepare note has true in the place where the
    // execute note has false. The options that count are those on the screen at the moment of
    // processing.
    form->CBLesgever()->setChecked(false);
    FJobs.clear();
    FDialogs.ExpectQuestion(mrYes, S("U staat op het punt om 1 klassen over te zetten. Wilt u doorgaan?"));
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(FJobs, (QStringList{S("E336:95301,1,2025-09-01,2026-09-01,0,0,1,2,true,false,true"), S("C336:")}));
    EXPECT_FALSE(form->CDSKandidaten->Active());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    // The key of the new class is not known, so it is found by its code with the original left
    // out. Exactly one row may come back; two would mean the class was copied twice.
    const QStringList nieuw = Rows(S("SELECT VWK_ID, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT FROM VWOKLAS WHERE VWK_CODE = 'OVD-NED' "
                                     "AND VWK_ID <> %1")
                                       .arg(cKlasNed));
    ASSERT_EQ(nieuw.size(), 1);
    EXPECT_TRUE(nieuw.first().endsWith(S("|Nederlands dinsdagnamiddag|2026-09-16|2027-01-27"))) << nieuw.first().toStdString();
    const QString id = nieuw.first().section(u'|', 0, 0);
    // COALESCE turns an empty teacher into -1, which keeps the last column visible in the compared
    // text.
    EXPECT_EQ(Rows(S("SELECT IMV_AFKORTING, IMV_VAN, IMV_TOT, COALESCE(IMV_LESGEVER_FK, -1) FROM VWOINGMODULEVARIANT "
                     "WHERE IMV_VWOKLAS_FK = %1")
                       .arg(id)),
              (QStringList{S("OVD-NED1|2026-09-16|2027-01-27|-1")}));
    EXPECT_EQ(Rows(S("SELECT VKM_MEMO FROM VWOKLASMEMO WHERE VKM_KLAS_FK = %1").arg(id)),
              (QStringList{S("Dinsdag 13:30 - 16:30")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLASCP WHERE VKC_VWOKLAS_FK = %1").arg(id)).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLASOPLEIDING WHERE VKO_KLAS_FK = %1").arg(id)).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLAS WHERE VWK_CODE = 'OVD-AFG'")).toInt(), 1);
}

TEST_F(VwoklasoverdrachtTest, ACandidateWhoseTickIsEmptyCountsAsChosenAndNoStopsTheProcess)
{
    auto* form = Open<TVWOKlasOverdrachtForm>();
    ASSERT_NE(form, nullptr);
    form->RBItem(1)->click();
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSKandidaten->Active());
    // Counts the ticks as stored in the job, so the number in the question is compared with the
    // real rows and not with a fixed number from the demo data.
    const int mag = Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 336 AND J_BOOLEAN1 = '+'")
                              .arg(form->JobID()))
                        .toInt();
    // The tick is emptied directly in the table because the screen refuses to edit this row. The
    // open dataset doesn't see that change, hence the close and reopen. An empty tick counts as
    // chosen, so the question must name one class more than there are plus signs.
    Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = NULL WHERE J_JOBID = %1 AND J_INTEGER1 = %2").arg(form->JobID()).arg(cKlasAfgelast));
    form->CDSKandidaten->Close();
    form->CDSKandidaten->Open();
    FDialogs.ExpectQuestion(mrNo, S("U staat op het punt om %1 klassen over te zetten.").arg(mag + 1));
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // After "no" the candidates stay open and the job is neither executed nor cleaned, so the user
    // can go on with the same list.
    EXPECT_TRUE(form->CDSKandidaten->Active());
    EXPECT_FALSE(FJobs.last().startsWith(S("E336")));
}

// --- copy of a class

class VwoklaskopieTest : public VwoklasoverdrachtTest
{
protected:
    // Returns null only when the screen didn't open. A class that can't be found is recorded as a
    // failure, but the form is still returned, standing on another record.
    TVWOKlasForm* OpenKlas(int klas)
    {
        auto* form = Open<TVWOKlasForm>();
        if (!form)
            return nullptr;
        EXPECT_TRUE(form->CDSVWOKlas()->Locate(S("VWK_ID"), klas));
        return form;
    }

    static QPushButton* Knop(TCopyVWOklasForm& d, const char* naam) { return d.findChild<QPushButton*>(S(naam)); }
};

TEST_F(VwoklaskopieTest, TheClassIsCopiedToTheNextYearWithTheDialogsBoxesInTheJob)
{
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESGEVER_FK = 3 WHERE IMV_VWOKLAS_FK = %1").arg(cKlasNed));
    auto* klassen = OpenKlas(cKlasNed);
    ASSERT_NE(klassen, nullptr);
    auto* kopieer = klassen->findChild<QToolButton*>(S("BKlasKopieren"));
    ASSERT_NE(kopieer, nullptr);
    ASSERT_TRUE(kopieer->isEnabled());
    // "Yes" copies to the next school year and "no" to a later moment in this one; the answer
    // decides the dates the dialog proposes.
    FDialogs.ExpectQuestion(mrYes, S("Wilt u de klas naar het volgend schooljaar kopieren of naar een later moment dit jaar?"));
    int nieuw = -1;
    // The first lambda opens the modal dialog and doesn't return until it closes; the second works
    // on the dialog in the meantime. The result tells whether the dialog appeared at all, without
    // which the checks inside would have been skipped unnoticed.
    const bool getoond = Modaldialogs::Answer<TCopyVWOklasForm>([&] { kopieer->click(); }, [&](TCopyVWOklasForm& d) {
        EXPECT_EQ(d.windowTitle(), S("VWO Klas kopieren"));
        EXPECT_EQ(d.CDSKlas->FieldByName(S("J_TEXT1"))->AsString(), S("OVD-NED"));
        EXPECT_EQ(d.CDSKlas->FieldByName(S("J_DATE1"))->AsDate(), QDate(2026, 9, 16));
        EXPECT_EQ(d.CDSKlas->FieldByName(S("J_DATE2"))->AsDate(), QDate(2027, 1, 27));
        EXPECT_FALSE(d.LEVestiging()->isEnabled());
        EXPECT_TRUE(d.CBKlasmemos()->isChecked());
        EXPECT_FALSE(d.CBLesmomenten()->isChecked());
        EXPECT_TRUE(d.CBContactpersonen()->isChecked());
        ASSERT_TRUE(d.BOK()->isEnabled()) << FDialogs.Texts().join(u'|').toStdString();
        d.CBKlasmemos()->setChecked(false);
        d.BOK()->click();
    });
    ASSERT_TRUE(getoond);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // An ASSERT and not an EXPECT, because the next line takes the first note and an empty list
    // would make that an invalid access.
    ASSERT_EQ(FJobs.size(), 3) << FJobs.join(u';').toStdString();
    // The key of the new class is already in the prepare data as its second value, so it can be
    // read from the note. The execute step must carry the same key, with just the memo box changed
    // from true to false.
    nieuw = FJobs.at(0).section(u',', 1, 1).toInt();
    EXPECT_EQ(FJobs, (QStringList{S("P350:122001,%1,1,true,false,true").arg(nieuw),
                                  S("E350:122001,%1,1,false,false,true").arg(nieuw), S("C350:")}));
    // The row ends in a bar because the default classroom is empty, which leaves the last column
    // blank.
    EXPECT_EQ(Rows(S("SELECT VWK_CODE, VWK_VAN, VWK_TOT, VWK_VESTIGINGSPLAATS_FK, VWK_STANDAARDLOKAAL_FK FROM VWOKLAS "
                     "WHERE VWK_ID = %1")
                       .arg(nieuw)),
              (QStringList{S("OVD-NED|2026-09-16|2027-01-27|95301|")}));
    EXPECT_EQ(Rows(S("SELECT IMV_AFKORTING, IMV_VAN, IMV_LESTOT, IMV_LESGEVER_FK, IMV_LESPLAATS_FK FROM VWOINGMODULEVARIANT "
                     "WHERE IMV_VWOKLAS_FK = %1")
                       .arg(nieuw)),
              (QStringList{S("OVD-NED1|2026-09-16|2027-01-27|3|92901")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLASMEMO WHERE VKM_KLAS_FK = %1").arg(nieuw)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLASCP WHERE VKC_VWOKLAS_FK = %1").arg(nieuw)).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 350")).toInt(), 0);
}

TEST_F(VwoklaskopieTest, ALocationWithoutOneOfTheTrainingVariantsCannotBeConfirmed)
{
    auto* klassen = OpenKlas(cKlasSpa);
    ASSERT_NE(klassen, nullptr);
    FDialogs.ExpectQuestion(mrYes);
    const bool getoond = Modaldialogs::Answer<TCopyVWOklasForm>(
        [&] { klassen->findChild<QToolButton*>(S("BKlasKopieren"))->click(); },
        [&](TCopyVWOklasForm& d) {
            // The dialog must be left through reject here, since its OK button stays off. That
            // gives a prepare and a clean step with no execute in between, and no second class
            // with this code.
            EXPECT_FALSE(d.MagSluiten());
            EXPECT_FALSE(d.BOK()->isEnabled());
            d.reject();
        });
    ASSERT_TRUE(getoond);
    EXPECT_TRUE(FDialogs.Texts().contains(S(VestigingFout))) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FJobs.size(), 2);
    EXPECT_TRUE(FJobs.last().startsWith(S("C350")));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOKLAS WHERE VWK_CODE = 'OVD-SPA'")).toInt(), 1);
}

TEST_F(VwoklaskopieTest, ANewStartMovesEveryVariantAndAnExistingCodeInThePeriodIsRefused)
{
    auto* klassen = OpenKlas(cKlasNed);
    ASSERT_NE(klassen, nullptr);
    FDialogs.ExpectQuestion(mrNo);
    const bool getoond = Modaldialogs::Answer<TCopyVWOklasForm>(
        [&] { klassen->findChild<QToolButton*>(S("BKlasKopieren"))->click(); },
        [&](TCopyVWOklasForm& d) {
            // Later this year: right after the class ends.
            EXPECT_EQ(d.CDSKlas->FieldByName(S("J_DATE1"))->AsDate(), QDate(2026, 1, 28));
            Typing::Type(d.DEVan(), S("02/02/2026"));
            // Typing a new start for the class has to reach each module variant, so the loop
            // checks them all and not just the current one.
            for (d.CDSModules->First(); !d.CDSModules->Eof(); d.CDSModules->Next()) {
                EXPECT_EQ(d.CDSModules->FieldByName(S("J_DATE1"))->AsDate(), QDate(2026, 2, 2));
                EXPECT_EQ(d.CDSModules->FieldByName(S("J_DATE3"))->AsDate(), QDate(2026, 2, 2));
            }
            // Read from JOBDATA itself, which shows that the moved date has been stored there and
            // not merely changed on the screen; the server works from those rows.
            EXPECT_EQ(Value(S("SELECT J_DATE3 FROM JOBDATA WHERE J_JOBTYPE = 350 AND J_TYPERECORD = 1")).toString(),
                      S("2026-02-02"));
            // The Spanish class runs then.
            Typing::Type(d.EDKlascode(), S("OVD-SPA"));
            Typing::Type(d.DETot(), S("10/02/2026"));
            // Clearing first makes the comparison cover just the messages of the next click,
            // without the question answered earlier. The refusal has to keep the dialog open, so
            // the same copy can be corrected and tried again.
            FDialogs.Clear();
            d.BOK()->click();
            EXPECT_EQ(FDialogs.Texts(),
                      (QStringList{S("Er bestaat al een klas met code \"OVD-SPA\" in de periode 02/02/2026 - 10/02/2026")}));
            EXPECT_TRUE(d.isVisible());
            Typing::Type(d.DETot(), S("02/02/2026"));
            // Equal begin and end pass the date check; a module variant ending
            // before it starts does not.
            Typing::Type(d.EDKlascode(), S("OVD-NED2"));
            // The date field edits the current module variant, so the first one is made current
            // before typing.
            d.CDSModules->First();
            Typing::Type(d.findChild<TQumoDBDateEdit*>(S("DEIMVTot")), S("01/02/2026"));
            FDialogs.Clear();
            d.BOK()->click();
            EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Foute datums voor modulevariant van/tot:\r\n begindatum (02/02/2026) "
                                                       "moet voor einddatum (01/02/2026) liggen.")}));
            Typing::Type(d.findChild<TQumoDBDateEdit*>(S("DEIMVTot")), S("02/02/2026"));
            FDialogs.Clear();
            d.BOK()->click();
            EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        });
    ASSERT_TRUE(getoond);
    // The one-day class is stored with equal dates, which confirms that the dates typed in the
    // dialog, and not those first proposed, reach the new class.
    EXPECT_EQ(Rows(S("SELECT VWK_VAN, VWK_TOT FROM VWOKLAS WHERE VWK_CODE = 'OVD-NED2'")),
              (QStringList{S("2026-02-02|2026-02-02")}));
}

} // namespace
