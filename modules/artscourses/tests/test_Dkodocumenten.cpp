// The arts school's documents: the inspection overviews of one subject
// (jobs 397 and 398), the staffing in teacher hours (job 283) and the hour
// package (job 271) of the personnel, the SEMU counts (job 279) and the
// pupils financed at 50%: their rules, the jobs on a small fixture and the
// screens opened from their menu entries, fetched, cleared and printed.

#include "Dkodocumentregels.h"
#include "Dkofixture.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoinspectie.h"
#include "Frmdkoomkadering.h"
#include "Frmdkopercentleerlingen.h"
#include "Frmdkotellingensemu.h"
#include "artscourses/Dkoinspectiejobs.h"
#include "artscourses/Dkoomkaderingjobs.h"
#include "artscourses/Dkosemujobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dkodemo.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "comn/Cliconf.h"
#include "db/Serverjobs.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

// GoogleTest finds PrintTo by the namespace of its argument, so the overloads are declared in Qt's
// own, which the macros open if Qt was built with one. Without them a failed comparison would not
// print the text in readable form.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// The separator has spaces around it, which tells it apart from the bare "|" that Kolom puts
// between the fields of one row.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

using namespace Dkodocumentregels;

// This id and the next have the same value but belong to different things, an institution and a
// subject. In the printed parameters IS_ID=7702 is the institution; the subject goes out as code
// and description.
constexpr int cKunstacademie = 7702;
constexpr int cDansTechniek = 7702;
// A school year's id does not follow from its year: 2010 is 33110 and 2019 is 33119, but 2020 is
// 33150 and 2017 is 31601. A neighbouring year has to be found by its code and not by adding one
// to the id.
constexpr int cSchooljaar2010 = 33110;

// --- rules ------------------------------------------------------------------------------------

TEST(Dkodocumentregels, TheYearColumnsRunFromTheStartToTheCurrentYearAtMostTheGridsColumns)
{
    // From 2010 up to and including 2035 there are 26 years. The maximum of 20 keeps the first
    // ones, so the last column is 2029 and the latest years fall off. With 19 columns it ends at
    // 2028.
    const QStringList collectief = Jaarkolommen(2010, 2035, 20);
    ASSERT_EQ(collectief.size(), 20);
    EXPECT_EQ(collectief.first(), S("2010"));
    EXPECT_EQ(collectief.last(), S("2029"));
    const QStringList individueel = Jaarkolommen(2010, 2035, 19);
    ASSERT_EQ(individueel.size(), 19);
    EXPECT_EQ(individueel.last(), S("2028"));
    // Both ends count, so an equal start and current year give one column. A start after the
    // current year gives an empty list and no error, which the individual screen relies on further
    // down.
    EXPECT_EQ(Jaarkolommen(2026, 2026, 20), QStringList{S("2026")});
    EXPECT_TRUE(Jaarkolommen(2027, 2026, 20).isEmpty());
}

// A cell value is a group times 100 plus a year: 302 splits into 3 and 2 and reads "L2", 802 into
// 8 and 2 and reads "12". A group without a prefix of its own shows "?" before the year, so 702
// gives "?2" and a bare 5 gives "?5".
TEST(Dkodocumentregels, TheIndividualCellsShowTheGradeKindAndTheYear)
{
    // The second row is a variant that has the type int but no value. It has to read as empty,
    // like an untyped one, and not as a zero with a "?".
    const struct
    {
        QVariant Waarde;
        const char* Tekst;
    } cases[] = {{QVariant(), ""},       {QVariant(QMetaType(QMetaType::Int)), ""},
                 {102, "H(4)2"},         {201, "H(5)1"},
                 {302, "L2"},            {403, "M3"},
                 {501, "S1"},            {604, "H4"},
                 {802, "12"},            {702, "?2"},
                 {901, "?1"},            {5, "?5"}};
    for (const auto& c : cases)
        EXPECT_EQ(CelCode(c.Waarde), S(c.Tekst)) << c.Waarde.toString().toStdString();
    // The pupil group has the same shape with another meaning: 100 times the row number plus the
    // years since the start. Row 3 in 2012, counted from 2010, is 302, and the start year itself
    // ends in 00. It must not be run through CelCode.
    EXPECT_EQ(LeerlingGroep(3, 2012, 2010), 302);
    EXPECT_EQ(LeerlingGroep(1, 2010, 2010), 100);
}

// The text of a cell depends on the kind of node, the column and the school year together. OC
// 0.123456 reads "0,1235" in 2017 and "0,12346" in 2018, so the number of decimals changes with
// the year, and the decimal sign is a comma.
TEST(Dkodocumentregels, TheStaffingCellsFollowTheNodeKindAndTheSchoolYear)
{
    TOmkNode detail;
    detail.Soort = TNodeSoort::Detail;
    detail.Domein = S("Muziek");
    detail.Structuur = S("Piano");
    detail.Leertraject = S("L");
    // Column 11 shows this as "1.05", without the last character, and only in 2018; in 2017 the
    // cell is empty.
    detail.WF = S("1.05x");
    detail.Fin100 = 3;
    detail.Fin50 = 1;
    detail.Aantal = 3.5;
    detail.OC = 0.123456;
    detail.UrenLeraar = 0.5;
    // This value and the available hours below are filled in to show that a detail does not
    // display them: column 10 stays empty and column 12 reads "0".
    detail.AP = 2;
    detail.Beschikbaar = 9;
    TOmkNode samenvatting;
    samenvatting.Soort = TNodeSoort::Samenvatting;
    samenvatting.AP = 1.5;
    samenvatting.UrenLeraar = 2.25;
    samenvatting.Beschikbaar = 2.5;
    TOmkNode domein;
    domein.Soort = TNodeSoort::Domein;
    domein.Domein = S("Muziek");
    // A domain does not show its own AP either: column 10 reads "0" in spite of the 7. Its
    // available hours do come from the node, as "3,75" in column 12.
    domein.AP = 7;
    domein.Beschikbaar = 3.75;
    const struct
    {
        const TOmkNode* Node;
        int Kolom;
        const char* Jaar;
        const char* Tekst;
    } cases[] = {
        {&detail, 0, "2017", "OC"},        {&detail, 8, "2017", "0,1235"},       {&detail, 8, "2018", "0,12346"},
        {&detail, 7, "2018", "3,5"},       {&detail, 5, "2018", "3"},            {&detail, 6, "2018", "1"},
        {&detail, 10, "2017", ""},        {&detail, 10, "2018", ""},            {&detail, 11, "2018", "1.05"},
        {&detail, 11, "2017", ""},         {&detail, 12, "2018", "0"},           {&detail, 1, "2018", ""},
        {&detail, 3, "2018", "Piano"},     {&samenvatting, 0, "2017", "AP"},     {&samenvatting, 0, "2018", "Struucturonderdeel"},
        {&samenvatting, 10, "2017", "1,5"}, {&samenvatting, 9, "2018", "2,25"},  {&samenvatting, 12, "2018", "2,5"},
        {&samenvatting, 7, "2018", ""},    {&domein, 0, "2018", "Domein"},       {&domein, 1, "2018", "Muziek"},
        {&domein, 10, "2017", "0"},        {&domein, 12, "2018", "3,75"},        {&domein, 2, "2018", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OmkCelTekst(*c.Node, c.Kolom, S(c.Jaar)), S(c.Tekst))
            << int(c.Node->Soort) << " column " << c.Kolom << " in " << c.Jaar;

    // The two years swap columns: 2017 has 9 and 10 but not 3 and 4, and 2018 the reverse with 13,
    // 16 and 17 added. Columns 11, 14 and 15 show in neither, so a column can have a cell text and
    // still be hidden.
    QList<int> zichtbaar2017;
    QList<int> zichtbaar2018;
    for (int kolom = 0; kolom < OmkKolommen; ++kolom) {
        if (OmkKolomZichtbaar(kolom, S("2017")))
            zichtbaar2017 << kolom;
        if (OmkKolomZichtbaar(kolom, S("2018")))
            zichtbaar2018 << kolom;
    }
    EXPECT_EQ(zichtbaar2017, (QList<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(zichtbaar2018, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 16, 17}));
    EXPECT_EQ(OmkKolomCaption(3), S("Struucturonderdeel"));
    EXPECT_EQ(OmkKolomCaption(17), S("Overzitten zonder vrijstelling"));
    // The factor can be chosen in 2018 but not in 2017, and an empty year code counts as not
    // choosable, so a screen without a school year keeps the box closed.
    EXPECT_FALSE(FactorKiesbaar(S("2017")));
    EXPECT_TRUE(FactorKiesbaar(S("2018")));
    EXPECT_FALSE(FactorKiesbaar(QString()));
}

// Makes one input row for BouwBoom. Type 0 becomes a summary and type 1 a detail; the bookmark is
// the number by which a node can be traced back to its row.
TOmkRij Rij(int domein, int graad, int type, double beschikbaar, int bookmark)
{
    TOmkRij rij;
    rij.Domein = domein;
    rij.Graad = graad;
    rij.TypeRecord = type;
    rij.Beschikbaar = beschikbaar;
    rij.Bookmark = bookmark;
    rij.DomeinTekst = S("D%1").arg(domein);
    rij.GraadTekst = S("G%1").arg(graad);
    return rij;
}

// BouwBoom turns a flat list into domain, grade, summary and detail in a single order of reading.
// A row's place depends on the rows before it, so the input has to arrive sorted.
TEST(Dkodocumentregels, TheTreeAddsTheSummariesToTheirGradeAndDomain)
{
    // Two summaries of one grade with their details, then a second domain.
    const QList<TOmkNode> boom = BouwBoom({Rij(1, 10, 0, 2.5, 1), Rij(1, 10, 1, 99, 2), Rij(1, 10, 0, 1.25, 3),
                                           Rij(1, 10, 1, 99, 4), Rij(2, 20, 0, 4, 5)});
    ASSERT_EQ(boom.size(), 2);
    EXPECT_EQ(boom.at(0).Soort, TNodeSoort::Domein);
    // The two summaries give 2.5 + 1.25 = 3.75, for the grade as well as the domain. The 99 on
    // each detail is not added; otherwise hours that a summary already holds would count twice.
    EXPECT_DOUBLE_EQ(boom.at(0).Beschikbaar, 3.75);
    ASSERT_EQ(boom.at(0).Kinderen.size(), 1);
    const TOmkNode& graad = boom.at(0).Kinderen.at(0);
    EXPECT_EQ(graad.Soort, TNodeSoort::Graad);
    EXPECT_DOUBLE_EQ(graad.Beschikbaar, 3.75);
    ASSERT_EQ(graad.Kinderen.size(), 2);
    EXPECT_EQ(graad.Kinderen.at(0).Kinderen.size(), 1);
    // A detail hangs under the last summary before it: the row with bookmark 4 follows the summary
    // with bookmark 3 and becomes its child, not that of the first summary.
    EXPECT_EQ(graad.Kinderen.at(1).Kinderen.at(0).Bookmark, 4);
    EXPECT_DOUBLE_EQ(boom.at(1).Beschikbaar, 4);

    // A detail before any summary goes to the root, after the domain of its row.
    const QList<TOmkNode> los = BouwBoom({Rij(1, 10, 1, 0, 1), Rij(1, 10, 0, 2, 2), Rij(1, 11, 0, 1, 3)});
    ASSERT_EQ(los.size(), 2);
    // The first row is a detail, but its domain is made before the row itself is placed. The root
    // therefore holds the domain first and the loose detail second.
    EXPECT_EQ(los.at(0).Soort, TNodeSoort::Domein);
    EXPECT_EQ(los.at(1).Soort, TNodeSoort::Detail);
    EXPECT_EQ(los.at(1).Bookmark, 1);
    // The summaries of grades 10 and 11 add up to 2 + 1 = 3 in their shared domain, while each
    // grade keeps its own node.
    EXPECT_DOUBLE_EQ(los.at(0).Beschikbaar, 3);
    EXPECT_EQ(los.at(0).Kinderen.size(), 2);
    EXPECT_TRUE(BouwBoom({}).isEmpty());
}

TEST(Dkodocumentregels, TheHourPackageTypesTemplatesAndFiltersAndTheSEMUDates)
{
    EXPECT_EQ(DocumentTypes().size(), 3);
    // DocumentType translates a position in the list into a document type. The two are different
    // numbers, as the last position, 2, gives type 4, so a combo box index cannot be used as a
    // type.
    EXPECT_EQ(DocumentType(0), 1);
    EXPECT_EQ(DocumentType(1), 2);
    EXPECT_EQ(DocumentType(2), 4);
    // Written as try and catch because the message is checked too. If no error comes, ADD_FAILURE
    // records it, since the catch would never run.
    try {
        DocumentType(3);
        ADD_FAILURE() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Ongekend document type gekozen"));
    }
    // The second argument says whether there is a result: without one there is no template, and so
    // nothing to print. Types 1 and 2 share a template, and type 4 has its own.
    EXPECT_EQ(UrenpakketTemplate(4, true), S("DKOBestedingUrenpakketAdm.arf"));
    EXPECT_EQ(UrenpakketTemplate(1, true), S("DKOBestedingUrenpakket.arf"));
    EXPECT_EQ(UrenpakketTemplate(2, true), S("DKOBestedingUrenpakket.arf"));
    EXPECT_TRUE(UrenpakketTemplate(1, false).isEmpty());
    // The filter follows the tab: the first leaves out the rows of type 3, the second shows only
    // those, and another index filters nothing.
    EXPECT_EQ(UrenpakketFilter(0), S("(J_TYPERECORD<>3)"));
    EXPECT_EQ(UrenpakketFilter(1), S("(J_TYPERECORD=3)"));
    EXPECT_TRUE(UrenpakketFilter(2).isEmpty());
    // The reference date is 1 February of the calendar year after the code, so "2019" gives 1
    // February 2020. A code that is no plain year gives an invalid date, which the caller can test
    // with isValid().
    EXPECT_EQ(SEMUPeildatum(S("2019")), QDate(2020, 2, 1));
    EXPECT_FALSE(SEMUPeildatum(S("19-20")).isValid());
    EXPECT_EQ(VolgendSchooljaarCode(S("2019")), S("2020"));
    EXPECT_EQ(SEMUFilter(2), S("j_typerecord=2"));
    // Grade "04" and year "2" become 4 * 100 + 2 = 402, the form that CelCode splits again.
    // Letters in the codes give 0 and no error.
    EXPECT_EQ(Dkoinspectiejobs::GraadLeerjaarCode(S("04"), S("2")), 402);
    EXPECT_EQ(Dkoinspectiejobs::GraadLeerjaarCode(S("LG"), S("V")), 0);
    // An accepted factor comes back as a number; "2" is turned down with 0, so a caller has to
    // treat 0 as refused.
    EXPECT_EQ(Dkoomkaderingjobs::Vestigingsfactor(S("1.4")), 1.4);
    EXPECT_EQ(Dkoomkaderingjobs::Vestigingsfactor(S("2")), 0);
}

// --- the screens on the demo school -----------------------------------------------------------

class DkodocumentenTest : public TModuleTest
{
protected:
    DkodocumentenTest() : TModuleTest("DkodocumentenTest") {}

    // The base class comes first, as it provides the server on which the jobs are registered and
    // the rows are loaded. Data and date are in place before the module is loaded and a test opens
    // its first screen.
    void SetUp() override
    {
        TModuleTest::SetUp();
        // The function returns a reference, so this sets the preference itself. The screens open
        // on this institution, which is why tests find ISID() or SCID() filled in without choosing
        // one.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkoinspectiejobs::RegisterDkoinspectieJobs(FServer.Server());
        Dkoomkaderingjobs::RegisterDkoomkaderingJobs(FServer.Server());
        Dkosemujobs::RegisterDkosemuJobs(FServer.Server());
        // A virtual call works here because SetUp runs on the finished object; from the
        // constructor the override of the derived fixture would not be reached.
        if (MetFixture()) {
            // The fixture's counts and staffing are those of Ella and Warre.
            Dkodemo::ZonderLateInschrijving([this](const QString& sql) { Exec(sql); });
            ASSERT_TRUE(Dkofixture::Laad("dkodocumenten.sql", [this](const QString& sql) { Exec(sql); }));
        }
        // The current date comes through a replaceable function, so the number of year columns
        // does not depend on the day the test runs. 1 March 2036 falls in the school year 2035.
        TDKOInspectieForm::Vandaag() = [] { return QDate(2036, 3, 1); };
        LoadModule("artscourses");
    }

    // The school years and course lines of the fixture beside the demo.
    virtual bool MetFixture() const { return true; }

    void TearDown() override
    {
        // The replaced function is static and would stay in force for the tests that follow, so
        // the real date is put back.
        TDKOInspectieForm::Vandaag() = [] { return QDate::currentDate(); };
        // Deleting a form can take other forms with it and changes the list of open ones. The loop
        // therefore runs over a copy of guarded pointers: one whose form is already gone reads as
        // null, and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The forms go first, since the base class takes down what they work on.
        TModuleTest::TearDown();
    }

    // Walks the data set and joins the chosen fields of each row with "|". It reads the display
    // text, so formatting counts: a stored 802 comes out as "12" and an empty field as nothing
    // between two bars. A filter on the data set limits the rows.
    static QStringList Kolom(TDataSet& ds, const QStringList& velden)
    {
        QStringList rows;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList values;
            for (const QString& veld : velden)
                values << ds.FieldByName(veld)->DisplayText();
            rows << values.join(QLatin1Char('|'));
        }
        // The walk ends past the last row, so the cursor is put back at the first. A test that had
        // focused another row has to focus it again.
        ds.First();
        return rows;
    }

    // Opens the screen from its menu entry and expects it to have an institution browser as its
    // master. It returns null if no form came, so callers check that first. TearDown deletes the
    // form, not the caller.
    template <class T>
    T* OpenOpKunstacademie()
    {
        auto* form = OpenFromMenu<T>();
        if (form == nullptr)
            return nullptr;
        EXPECT_NE(form->GetMasterBrowserForm(), nullptr);
        return form;
    }

    static QString Params(TQumoForm& form)
    {
        QStringList params;
        form.GetGlobalParams(params);
        return params.join(QLatin1Char(';'));
    }
};

// Runs one screen through a series of choices. Each step starts from the state the former one
// left, and the job id from the first fetch stays in use to the end.
TEST_F(DkodocumentenTest, TheCollectiveOverviewCountsThePupilsPerGradeAndYearFromTheStartYear)
{
    auto* form = OpenOpKunstacademie<TDKOInspectieCollectiefForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Inspectie Overzicht Collectief"));
    EXPECT_EQ(form->TabCaption(), S("Inspectie overzicht collectief"));
    EXPECT_NE(dynamic_cast<TDKOBrowseInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
    EXPECT_EQ(form->ISID(), cKunstacademie);
    EXPECT_EQ(form->SCID(), cKunstacademie);
    // Fetching needs a school year and a subject. The institution alone is not enough, and neither
    // is the year without the subject.
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    form->ESchooljaar()->SetLookupID(cSchooljaar2010);
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    form->EVak()->SetLookupID(cDansTechniek);
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    // The order is institution, school year, subject, section and the higher grade choice, which
    // the job reads by position. No section goes out as 0.
    EXPECT_EQ(form->JobData(), (QVariantList{cKunstacademie, cSchooljaar2010, cDansTechniek, 0, false}));
    form->AOphalen()->trigger();
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    // Today 2036: the school year 2035; twenty columns from 2010.
    const QStringList jaren = form->Jaarkolommen();
    ASSERT_EQ(jaren.size(), 20);
    EXPECT_EQ(jaren.first(), S("2010"));
    // J_INTEGER1 holds the first year, so with 2010 as start J_INTEGERn stands for 2009 + n. The
    // columns 14 to 17 read below are 2023 to 2026.
    EXPECT_EQ(jaren.last(), S("2029"));
    // The higher grade of 2025 counts without a dance line.
    EXPECT_EQ(Kolom(*form->CDSData(), {S("J_LONGTEXT1"), S("J_INTEGER14"), S("J_INTEGER15"), S("J_INTEGER16"),
                                      S("J_INTEGER17")}),
              (QStringList{S("Hogere graad / Eerste leerjaar|||1|"), S("Eerste graad / Tweede leerjaar|1|1||1"),
                           S("Tweede graad / Eerste leerjaar||||1")}));
    // Beside the counts the job keeps a row for each pupil in a cell, with the pupil group in
    // J_INTEGER2. 213 is row 2 in 2010 + 13 = 2023, and 115 is row 1 in 2025. Adding or moving a
    // row in the overview changes these numbers.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_INTEGER2 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 398 "
                     "AND J_TYPERECORD = 1 ORDER BY J_INTEGER2, J_INTEGER1").arg(job)),
              (QStringList{S("14|115"), S("14|213"), S("14|214"), S("14|216"), S("13|316")}));

    // With the higher grade checked on the subject, and the same job id.
    form->CBHogereGraad()->setChecked(true);
    // With the box checked the higher grade has to have the subject itself, so its row goes and
    // the other two move up. A pupil group taken from the former result would now name another
    // row.
    form->AOphalen()->trigger();
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(Kolom(*form->CDSData(), {S("J_LONGTEXT1")}),
              (QStringList{S("Eerste graad / Tweede leerjaar"), S("Tweede graad / Eerste leerjaar")}));
    // A section without these options: nothing.
    form->ESectie()->SetLookupID(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DKSC' AND P_CODE = '02'")).toInt());
    EXPECT_FALSE(form->CDSData()->Active());
    form->AOphalen()->trigger();
    // Fetched without a match differs from not fetched: the data set is open and empty here, while
    // a changed choice leaves it closed.
    EXPECT_TRUE(form->CDSData()->IsEmpty());
    form->ESectie()->SetLookupID(-1);
    form->CBHogereGraad()->setChecked(false);
    form->AOphalen()->trigger();

    // Choosing the same institution again keeps the result; another subject clears it.
    form->EInstelling()->SetLookupID(cKunstacademie);
    EXPECT_TRUE(form->CDSData()->Active());
    // The eight rows are the three of the overview and the five of pupils seen above, so the
    // repeated fetches under one job id replaced the rows and did not pile them up.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 8);
    form->EVak()->SetLookupID(7701);
    EXPECT_FALSE(form->CDSData()->Active());
    // A changed choice also removes the job's rows on the server, so that a print cannot show
    // figures that belong to the former subject.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// A print takes its year from the focused column and its grade from the current row, so both have
// to be set before the report is called.
TEST_F(DkodocumentenTest, TheCollectivePrintGivesThePupilGroupOfTheFocusedYearCell)
{
    auto* form = OpenOpKunstacademie<TDKOInspectieCollectiefForm>();
    ASSERT_NE(form, nullptr);
    form->ESchooljaar()->SetLookupID(cSchooljaar2010);
    form->EVak()->SetLookupID(cDansTechniek);
    form->AOphalen()->trigger();
    TQumoDBgrid* grid = form->Grid();
    // Moves the grid and the data set together. The grid's rows count from 0 and the record
    // numbers from 1, so row 2 here is record 3.
    const auto focus = [grid](int rij, const char* veld) {
        grid->setCurrentIndex(grid->model()->index(rij, grid->ColumnByName(S(veld))));
        grid->DataSet()->SetRecNo(rij + 1);
    };
    // The text column is no school year.
    focus(2, "J_LONGTEXT1");
    QStringList params;
    // The hook copies the parameter list of each print, so after several prints it holds those of
    // the last one.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    try {
        // The choice of column is checked before anything is written, so besides the error there
        // must be no file either.
        form->ReportExport(S("Overzicht"), S("PDF"), dir.filePath(S("fout.pdf")), false);
        ADD_FAILURE() << "printed";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Er is geen schooljaar kolom geselecteerd"));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(S("fout.pdf"))));

    // Row 3 in the column of 2012.
    focus(2, "J_INTEGER3");
    // The third row gives 300 and the column of 2012 lies two years after the start, together 302.
    EXPECT_EQ(form->GetLeerlingGroep(), 302);
    const QString overzicht = dir.filePath(S("overzicht.pdf"));
    form->ReportExport(S("Overzicht"), S("PDF"), overzicht, false);
    // The empty "sectie=" belongs here too: a choice that was not made is still passed, with an
    // empty value.
    for (const QString& param : {S("LLgroep=302"), S("jobid=%1").arg(form->JobID()),
                                 S("graadleerjaar=Tweede graad / Eerste leerjaar"), S("jaar=2012"),
                                 S("IS_ID=7702"), S("eerstejaar=2010"), S("laatstejaar=2029"),
                                 S("vak=DANST  Danstechniek"), S("sectie=")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << ": " << params.join(S(";")).toStdString();
    const QString tekst = Pdftext::Text(overzicht);
    for (const char* verwacht : {"Inspectie overzicht collectief", "Danstechniek", "2010 tot en met 2029",
                                 "Eerste graad / Tweede leerjaar"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // The pupil list of Warre's cell of 2024.
    focus(1, "J_INTEGER15");
    // The focused cell is row 2 in J_INTEGER15, the year 2024, so the group is 200 + 14 = 214, as
    // the printed title says.
    const QString lijst = dir.filePath(S("lijst.pdf"));
    form->ReportExport(S("Leerlingenlijst"), S("PDF"), lijst, false);
    const QString lijstTekst = Pdftext::Text(lijst);
    for (const char* verwacht : {"Inspectie leerlingenlijst", "Van den Broeck", "Warre", "schooljaar 2024",
                                 "Leerlingengroep 214"})
        EXPECT_TRUE(lijstTekst.contains(S(verwacht))) << verwacht << ": " << lijstTekst.toStdString();
    // The other pupil has no dance line in that cell. Her absence shows that the list is limited
    // to the group and does not print all pupils of the job.
    EXPECT_FALSE(lijstTekst.contains(S("Vermeulen")));
}

// The individual screen shares the flow of the collective one but gives a row per pupil and a code
// per year. It has no section or higher grade choice, so its job data stops at three values.
TEST_F(DkodocumentenTest, TheIndividualOverviewShowsTheCodesPerPupilAndNineteenYears)
{
    auto* form = OpenOpKunstacademie<TDKOInspectieIndividueelForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Inspectie Overzicht Individueel"));
    form->ESchooljaar()->SetLookupID(cSchooljaar2010);
    form->EVak()->SetLookupID(cDansTechniek);
    EXPECT_EQ(form->JobData(), (QVariantList{cKunstacademie, cSchooljaar2010, cDansTechniek}));
    form->AOphalen()->trigger();
    const QStringList jaren = form->Jaarkolommen();
    // This job uses J_INTEGER20 for the pupil, as the query below shows, which leaves 19 number
    // fields for the years. A twentieth year column would show the pupil's id as if it were a
    // code.
    ASSERT_EQ(jaren.size(), 19);
    EXPECT_EQ(jaren.last(), S("2028"));
    // Only the dance lines: no higher grade of 2025.
    EXPECT_EQ(Kolom(*form->CDSData(), {S("LL_VOORNAAM"), S("J_INTEGER14"), S("J_INTEGER15"), S("J_INTEGER16"),
                                      S("J_INTEGER17")}),
              (QStringList{S("Warre|12|12||12"), S("Ella||||?1")}));
    // The table holds the bare codes, 802 and 901; the "12" and "?1" above are made only when the
    // cell is displayed.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER20, J_INTEGER14, J_INTEGER17 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 397 "
                     "ORDER BY J_INTEGER20").arg(form->JobID())),
              (QStringList{S("13||901"), S("14|802|802")}));
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("individueel.pdf"));
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    for (const QString& param : {S("IS_ID=7702"), S("jobid=%1").arg(form->JobID()), S("eerstejaar=2010"),
                                 S("laatstejaar=2028"), S("vak=DANST  Danstechniek")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString();
    // A row here is one pupil, so no pupil group goes with the print, even though the same report
    // call is used.
    EXPECT_TRUE(params.filter(S("LLgroep")).isEmpty());
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Inspectie overzicht individueel", "Van den Broeck", "Vermeulen", "2010 tot en met 2028"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // A start after the current year: no year column, no last year.
    form->ESchooljaar()->SetLookupID(33140);
    // The fetch still runs with a start in the future. It must cope with having no columns, and
    // the print passes an empty last year.
    form->AOphalen()->trigger();
    EXPECT_TRUE(form->Jaarkolommen().isEmpty());
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("laatstejaar="))) << params.join(S(";")).toStdString();
}

// The jobs are called directly, without a screen, so the server itself has to check the right. It
// goes by the class name of the screen the job belongs to.
TEST_F(DkodocumentenTest, TheInspectionJobsNeedTheScreensReadRight)
{
    FServer.CreateUser(S("bezoeker"));
    auto bezoeker = FServer.Login(S("bezoeker"));
    EXPECT_THROW(Serverjobs::ExecuteJob(*bezoeker, 397, Serverjobs::GetJobID(*bezoeker),
                                        Serverjobs::CreateJobData({cKunstacademie, cSchooljaar2010, cDansTechniek})),
                 std::exception);
    // Reading the individual screen is enough for job 397 and gives nothing for 398, which hangs
    // on the collective screen's name.
    FServer.CreateUser(S("inspectie"), {{S("TDKOInspectieIndividueelForm"), urRead}});
    auto inspectie = FServer.Login(S("inspectie"));
    const int job = Serverjobs::GetJobID(*inspectie);
    Serverjobs::ExecuteJob(*inspectie, 397, job,
                           Serverjobs::CreateJobData({cKunstacademie, cSchooljaar2010, cDansTechniek}));
    // One row for each of the two pupils with a dance line, so the job did run and wrote under the
    // id that was passed.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 2);
    // The collective one is another screen's.
    EXPECT_THROW(Serverjobs::ExecuteJob(*inspectie, 398, job,
                                        Serverjobs::CreateJobData(
                                            {cKunstacademie, cSchooljaar2010, cDansTechniek, 0, false})),
                 std::exception);
    // The right is there but two of the three values are not: the job refuses short data instead
    // of filling in a default.
    EXPECT_THROW(Serverjobs::ExecuteJob(*inspectie, 397, job, Serverjobs::CreateJobData({cKunstacademie})),
                 std::exception);
}

// One button both fetches and clears, and its caption tells which comes next. While a result is
// shown the choices are locked, so the figures on screen always belong to the year and factor
// beside them.
TEST_F(DkodocumentenTest, TheStaffingTreeFollowsTheSchoolYearAndKeepsItsJobId)
{
    auto* form = OpenOpKunstacademie<TDKOOmkaderingForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Berekening omkadering"));
    EXPECT_NE(dynamic_cast<TDKOBrowseInstellingenPSForm*>(form->GetMasterBrowserForm()), nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->Caption(), S("DKO PS Overzicht instellingen"));
    EXPECT_EQ(form->SCID(), cKunstacademie);
    // The work year 2026: the factor can be chosen.
    EXPECT_EQ(form->LESchooljaar()->GetLookupID(), Adminprefs::WerkJaarID());
    EXPECT_EQ(form->SJCode(), S("2026"));
    EXPECT_TRUE(form->LEVestigingsplaats()->isEnabled());
    EXPECT_EQ(form->SVF(), S("1"));
    form->LEVestigingsplaats()->setCurrentIndex(1);
    EXPECT_EQ(form->SVF(), S("1.05"));
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    // The factor travels as the text from the box, with a point as decimal sign, and is turned
    // into a number on the server's side.
    EXPECT_EQ(form->GetJobData(), (QVariantList{cKunstacademie, Adminprefs::WerkJaarID(), S("1.05")}));
    form->BAction()->click();
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    EXPECT_EQ(form->BAction()->text(), S("Leegmaken"));
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->LEVestigingsplaats()->isEnabled());
    // Dance (Warre, short study direction) and music (Ella).
    EXPECT_EQ(Rows(S("SELECT J_TYPERECORD, J_INTEGER3, J_FLOAT1, J_FLOAT2, J_FLOAT3, J_FLOAT5, J_INTEGER7, J_SHORTTEXT2 "
                     "FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 283 ORDER BY J_ID").arg(job)),
              (QStringList{S("2||||0.0625|0.0656||"), S("1|1|1|0.0625|0.0625||1|1.05"), S("2||||0.0833|0.0875||"),
                           S("1|1|1|0.08333|0.0833||0|1.05")}));
    QTreeWidget* tree = form->TreeDetails();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* dans = tree->topLevelItem(0);
    EXPECT_EQ(dans->text(0), S("Domein"));
    EXPECT_EQ(dans->text(1), S("Dans"));
    // The 0.0625 teacher hours of the summary times the chosen factor 1.05 make 0.065625, rounded
    // to 0.0656. The domain has one summary, so its sum is the same figure.
    EXPECT_EQ(dans->text(12), S("0,0656"));
    ASSERT_EQ(dans->childCount(), 1);
    // The first child of a domain is a grade, and the summary hangs below that. The detail with
    // the study direction is one level deeper still.
    QTreeWidgetItem* samenvatting = dans->child(0)->child(0);
    EXPECT_EQ(samenvatting->text(0), S("Struucturonderdeel"));
    EXPECT_EQ(samenvatting->child(0)->text(3), S("Dans - hedendaagse dans, eerste graad"));
    // Five decimals, as for 2018: the work year 2026 follows the later rules, also for the columns
    // checked below.
    EXPECT_EQ(samenvatting->child(0)->text(8), S("0,06250"));
    EXPECT_TRUE(tree->isColumnHidden(9));
    EXPECT_FALSE(tree->isColumnHidden(3));

    // Print with its parameters.
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("omkadering.pdf"));
    form->ReportExport(S("Berekening uren-leraar"), S("PDF"), pdf, false);
    for (const QString& param : {S("jobid=%1").arg(job), S("SJ_ID=%1").arg(Adminprefs::WerkJaarID()), S("SC_ID=7702")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Berekening uren-leraar", "Muziek - piano, tweede graad", "Dans"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // Cleared: the job's rows go, the id stays; 2017 fixes the factor.
    form->BAction()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(form->BAction()->text(), S("Ophalen"));
    // The year is changed after clearing, since the choices are locked while a result is shown. In
    // 2017 the box is closed and reads "1", although 1.05 was chosen before.
    form->LESchooljaar()->SetLookupID(31601);
    EXPECT_EQ(form->SJCode(), S("2017"));
    EXPECT_FALSE(form->LEVestigingsplaats()->isEnabled());
    EXPECT_EQ(form->LEVestigingsplaats()->currentText(), S("1"));
    EXPECT_EQ(form->SVF(), S("1"));
    form->BAction()->click();
    EXPECT_EQ(form->JobID(), job);
    // The columns are set again at each fetch: those of 2017 come back and the ones that belong to
    // later years go, with the same job id.
    EXPECT_TRUE(tree->isColumnHidden(3));
    EXPECT_FALSE(tree->isColumnHidden(9));
    EXPECT_FALSE(tree->isColumnHidden(10));
    form->LESchooljaar()->setEnabled(true);
}

// The screen fetches one type of document at a date. A change of type or date drops the result,
// while the tab only filters the rows that are already there.
TEST_F(DkodocumentenTest, TheHourPackageDocumentsListTheAssignmentsOfTheirKind)
{
    auto* form = OpenOpKunstacademie<TDKOBestedingUrenpakketForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO PS Besteding urenpakket"));
    EXPECT_EQ(form->SCID(), cKunstacademie);
    EXPECT_EQ(form->Datum(), QDate(2026, 10, 31));
    EXPECT_EQ(form->DocType(), 1);
    EXPECT_EQ(form->CBDocType()->count(), 3);
    EXPECT_TRUE(form->ReportTemplate().isEmpty());
    form->EDatum()->setDate(QDate(2026, 11, 15));
    EXPECT_EQ(form->Datum(), QDate(2026, 11, 15));
    EXPECT_EQ(form->GetJobData(), (QVariantList{cKunstacademie, 1, QDate(2026, 11, 15)}));
    form->AExecute()->trigger();
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    // The form keeps one data set for all its fetches, so this reference stays good while the data
    // is closed and opened again.
    TQumoClientDataSet& data = *form->CDSData();
    const QStringList velden{S("J_TYPERECORD"), S("J_LONGTEXT1"), S("J_LONGTEXT2"), S("J_LONGTEXT3"), S("J_CURRENCY1"),
                             S("J_LONGTEXT4")};
    // The name of the second teacher is read from the database, so the expectation follows the
    // demo data and not a text copied from it.
    EXPECT_EQ(Kolom(data, velden), (QStringList{S("1|Coppens Pieter||DANST|8|"),
                                                S("1|%1|Coppens Pieter|VOORDR|4|").arg(
                                                    Value(S("SELECT PS_NAAM || ' ' || PS_VOORNAAM FROM PERSONEEL "
                                                            "WHERE PS_ID = 3")).toString())}));
    EXPECT_EQ(data.FieldByName(S("J_CURRENCY1"))->GridCaption(), S("Uren (GR 1-2-3)"));
    EXPECT_TRUE(data.FieldByName(S("J_CURRENCY2"))->Visible());
    // The hours that go over.
    form->TCFilter()->setCurrentIndex(1);
    // Switching the tab needs no new fetch: the rows of type 3 came along with the others and were
    // held back by the first tab's filter.
    EXPECT_EQ(Kolom(data, {S("J_TYPERECORD"), S("J_LONGTEXT1"), S("J_CURRENCY1")}),
              QStringList{S("3|Coppens Pieter|2")});

    // The same type again keeps the result; the administrative staff.
    form->CBDocType()->setCurrentIndex(0);
    EXPECT_TRUE(data.Active());
    form->CBDocType()->setCurrentIndex(2);
    EXPECT_EQ(form->DocType(), 4);
    EXPECT_FALSE(data.Active());
    // The rows of the former type are removed at the change itself, before the next fetch, so they
    // cannot be mixed with those of the new type.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    // Back to the first tab, because the second shows only rows of type 3 and would hide the
    // administrative ones, which have type 4.
    form->TCFilter()->setCurrentIndex(0);
    form->AExecute()->trigger();
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(Kolom(data, {S("J_TYPERECORD"), S("J_LONGTEXT1"), S("J_CURRENCY1")}), QStringList{S("4|Coppens Pieter|3")});
    // The administrative document has one kind of hours, so the second hours column is hidden and
    // the first loses the grades from its caption.
    EXPECT_FALSE(data.FieldByName(S("J_CURRENCY2"))->Visible());
    EXPECT_FALSE(data.FieldByName(S("J_LONGTEXT4"))->Visible());
    EXPECT_EQ(data.FieldByName(S("J_LONGTEXT3"))->GridCaption(), S("ambt"));
    EXPECT_EQ(data.FieldByName(S("J_CURRENCY1"))->GridCaption(), S("Uren"));
    EXPECT_EQ(form->ReportTemplate(), S("DKOBestedingUrenpakketAdm.arf"));

    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    // Only one of the two carried-over fields is filled in. The print has to pass the other one as
    // 0 and not leave it out.
    form->ELS()->setText(S("3"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("urenpakket.pdf"));
    form->ReportExport(S("Afdruk document"), S("PDF"), pdf, false);
    for (const QString& param : {S("Datum=15/11/2026"), S("jobid=%1").arg(job), S("TypeDocument=4"),
                                 S("OverdrachtLS=3"), S("OverdrachtHS=0"), S("IS_ID=7702")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"administratief, hulpopvoedend en bestuurspersoneel", "Coppens Pieter", "15/11/2026"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // Another type of the list only; no date: no fetch.
    EXPECT_THROW(form->KiesDocType(5), EQumoError);
    // A refused type changes nothing; the screen stays on the type it had.
    EXPECT_EQ(form->DocType(), 4);
    // An invalid date closes the result and the fetch, and with the result the template goes too,
    // so nothing can be printed.
    form->KiesDatum(QDate());
    EXPECT_FALSE(form->AExecute()->isEnabled());
    EXPECT_FALSE(data.Active());
    EXPECT_TRUE(form->ReportTemplate().isEmpty());
}

// One fetch brings the counts at three levels, for the governing body, its institutions and their
// locations. The pages filter the same data set, so what is visible in it depends on the page
// chosen last.
TEST_F(DkodocumentenTest, TheSEMUCountsPerBodyInstitutionAndLocation)
{
    auto* form = OpenFromMenu<TDKOTellingenSEMUForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Tellingen SEMU"));
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_EQ(form->LESchooljaar()->GetLookupID(), Adminprefs::WerkJaarID());
    EXPECT_FALSE(form->AExecute()->isEnabled());
    form->LEInrichtendeMacht()->SetLookupID(1);
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_EQ(Kolom(*form->CDSSelectIS(), {S("IS_CODE")}), (QStringList{S("ZKA"), S("ZKH")}));
    ASSERT_TRUE(form->AExecute()->isEnabled());
    form->BExecute()->click();
    // An institution of -1 asks for all those of the body. The work year 2026 gives 1 February
    // 2027 as the reference date.
    EXPECT_EQ(form->JobData(), (QVariantList{1, -1, QDateTime(QDate(2027, 2, 1), QTime(0, 0))}));
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    EXPECT_EQ(form->BExecute()->text(), S("&Leegmaken"));
    EXPECT_TRUE(form->MachtPagina());
    TQumoClientDataSet& telling = *form->CDSTellingSEMU();
    // The three pupils come back on each level: 1 + 2 over the institutions and 1 + 1 + 1 over the
    // locations.
    EXPECT_EQ(Kolom(telling, {S("J_INTEGER3"), S("J_INTEGER4")}), QStringList{S("3|0")});
    // The body's page: only counts.
    EXPECT_FALSE(telling.FieldByName(S("J_INSTELLING"))->Visible());
    EXPECT_FALSE(telling.FieldByName(S("J_VESTIGING"))->Visible());
    EXPECT_EQ(telling.FieldByName(S("J_INTEGER17"))->DisplayLabel(), S("Vrije lln muziek"));
    form->PCTellingSEMU()->setCurrentIndex(1);
    EXPECT_EQ(Kolom(telling, {S("J_INSTELLING"), S("J_INTEGER3")}),
              (QStringList{S("Kunstacademie Heide|1"), S("Kunstacademie Zonnedal|2")}));
    form->PCTellingSEMU()->setCurrentIndex(2);
    EXPECT_EQ(Kolom(telling, {S("J_INSTELLING"), S("J_VESTIGING"), S("J_INTEGER3")}),
              (QStringList{S("Kunstacademie Heide|Heidebaan|1"), S("Kunstacademie Zonnedal|Filiaal Parkwijk|1"),
                           S("Kunstacademie Zonnedal|Kunstlaan|1")}));
    EXPECT_TRUE(telling.FieldByName(S("J_INSTELLING"))->Visible());
    EXPECT_TRUE(telling.FieldByName(S("J_VESTIGING"))->Visible());

    // "&Leegmaken" resets everything; then one institution in 2019.
    form->BExecute()->click();
    EXPECT_FALSE(telling.Active());
    EXPECT_EQ(form->LEInrichtendeMacht()->GetLookupID(), -1);
    // Clearing goes further than in the other screens: it also empties the choice of the body and
    // returns to the first page, so the choices have to be made again before the next fetch.
    EXPECT_EQ(form->PCTellingSEMU()->currentIndex(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    form->LEInrichtendeMacht()->SetLookupID(1);
    form->LEInstelling()->SetLookupID(cKunstacademie);
    // With one institution a total for the whole body makes no sense, so that page is gone and the
    // result opens on the second one.
    EXPECT_FALSE(form->MachtPagina());
    form->LESchooljaar()->SetLookupID(33119);
    form->BExecute()->click();
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(form->JobData(), (QVariantList{1, cKunstacademie, QDateTime(QDate(2020, 2, 1), QTime(0, 0))}));
    // One institution: its pages without the institution column.
    EXPECT_EQ(form->PCTellingSEMU()->currentIndex(), 1);
    // The column would repeat the same institution on every row. It is set per page, so it is
    // checked again after the switch to the locations.
    EXPECT_FALSE(telling.FieldByName(S("J_INSTELLING"))->Visible());
    form->PCTellingSEMU()->setCurrentIndex(2);
    EXPECT_FALSE(telling.FieldByName(S("J_INSTELLING"))->Visible());
    EXPECT_TRUE(telling.FieldByName(S("J_VESTIGING"))->Visible());
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("semu.pdf"));
    form->ReportExport(S("Contractuele aangifte"), S("PDF"), pdf, false);
    // The school year 2020 by its code, not the id after 2019's.
    for (const QString& param : {S("J_JOBID=%1").arg(job), S("IM_ID=1"), S("SJ_ID=33150")})
        EXPECT_TRUE(params.contains(param)) << param.toStdString() << ": " << params.join(S(";")).toStdString();
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Contractuele aangifte")));

    // Another body limits the list; without a body no institution and no run.
    form->BExecute()->click();
    form->LEInrichtendeMacht()->SetLookupID(33101);
    // No institution belongs to this body, and the list then is empty. It does not fall back to
    // all institutions, as it does without a body.
    EXPECT_TRUE(Kolom(*form->CDSSelectIS(), {S("IS_CODE")}).isEmpty());
    form->LEInrichtendeMacht()->SetLookupID(-1);
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->AExecute()->isEnabled());
    // Without a body the list is no longer limited and holds both institutions, but the box stays
    // closed, so none can be chosen.
    EXPECT_EQ(Kolom(*form->CDSSelectIS(), {S("IS_CODE")}).size(), 2);
}

TEST_F(DkodocumentenTest, TheHalfFinancedPupilsListKeepsItsPeriodChoice)
{
    // Warre's enrolment names the other academy; Ella has an option of a
    // subject followed elsewhere.
    Exec(S("UPDATE DKOVERIFICATIE SET DKV_FINANCIERBAARHEID_FKP = 30503 WHERE DKV_ID = 14001"));
    // The list is filled when the screen opens, without a fetch button, so the changed row has to
    // be in the database before this line.
    auto* form = OpenFromMenu<TDKOPercentLeerlingenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO 50% leerlingen"));
    EXPECT_EQ(form->TabCaption(), S("50% leerlingen"));
    EXPECT_NE(dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
    ASSERT_TRUE(form->RBIngeschrevenDitJaar()->isChecked());
    EXPECT_EQ(form->Periode().Begin, QDate(2026, 9, 1));
    TQumoClientDataSet& lijst = *form->CDSLeerlingen();
    // A pupil gets on the list in two ways, and only the first gives a name: the enrolment names
    // another academy, or an option has the fundability for a subject followed elsewhere. In the
    // second case the column stays empty.
    EXPECT_EQ(Kolom(lijst, {S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER"), S("DKB_REDEN")}),
              (QStringList{S("Warre|2600002|Academie Noorderkempen"), S("Ella|2600001|")}));
    EXPECT_EQ(lijst.FieldByName(S("DKB_REDEN"))->DisplayLabel(), S("Andere academie"));
    // On a work date before Warre's enrolment: Ella only.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 9, 2), QTime(8, 0));
    // The work date is set before the choice, since the period is worked out from it when the
    // button is checked. Begin and end then are the same day.
    form->RBIngeschrevenOpWerkdatum()->setChecked(true);
    EXPECT_EQ(form->Periode().Begin, QDate(2026, 9, 2));
    EXPECT_EQ(form->Periode().Eind, QDate(2026, 9, 2));
    EXPECT_EQ(Kolom(lijst, {S("LL_VOORNAAM")}), QStringList{S("Ella")});
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    // Back to the whole year before printing: on the work date Warre is not on the list, and the
    // text checks below look for his row.
    form->RBIngeschrevenDitJaar()->setChecked(true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("percent.pdf"));
    form->ReportExport(S("Afdruk lijst"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("SC_ID=7702"))) << params.join(S(";")).toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Overzicht 50% leerlingen", "Van den Broeck", "Academie Noorderkempen"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // The choice is kept and read back by the next list.
    form->RBIngeschrevenOpWerkdatum()->setChecked(true);
    // Saved by hand here, so that the file can be read while the first form is still open.
    form->SaveFormSettings();
    {
        // The block ends the reader's life before the second form reads the file. The default "?"
        // tells a key that was not written from the expected "0".
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadString(S("TDKOPercentLeerlingenForm.Vorige"), S("IngeschrevenDitJaar"), S("?")), S("0"));
    }
    // Made by its class name, outside the menu, to get a second form beside the first. The cast
    // gives null if the name yields another class, hence the check that follows.
    auto* tweede = dynamic_cast<TDKOPercentLeerlingenForm*>(
        Mgrdock::NewQumoForm(nullptr, TDKOPercentLeerlingenForm::StaticClassName()));
    ASSERT_NE(tweede, nullptr);
    // A new form has the whole year checked, as the first one showed. After restoring, the other
    // button is checked, so the choice must come from the file.
    tweede->RestoreFormSettings();
    EXPECT_TRUE(tweede->RBIngeschrevenOpWerkdatum()->isChecked());
    EXPECT_FALSE(tweede->RBIngeschrevenDitJaar()->isChecked());
}

// The demo school as it stands, without the fixture: each document shows
// its rows.
class DkodocumentenDemoTest : public DkodocumentenTest
{
protected:
    // Without the fixture the late enrolment is not removed either. That changes the counts: the
    // SEMU figure of the demo's own academy is 4 here and 2 in the test above.
    bool MetFixture() const override { return false; }
};

// Opens the screens one after another in the same session, each on its own result. The
// expectations hold only for the untouched demo data.
TEST_F(DkodocumentenDemoTest, EachDocumentShowsTheDemoSchoolsRows)
{
    constexpr int cSchooljaar2017 = 31601;
    // Warre's years of dance technique from the old decree's year on.
    auto* individueel = OpenOpKunstacademie<TDKOInspectieIndividueelForm>();
    ASSERT_NE(individueel, nullptr);
    individueel->ESchooljaar()->SetLookupID(cSchooljaar2017);
    individueel->EVak()->SetLookupID(cDansTechniek);
    individueel->AOphalen()->trigger();
    // The columns start at the chosen year, so J_INTEGERn now stands for 2016 + n: 7, 8 and 10 are
    // 2023, 2024 and 2026. With 2010 as start the same years were in 14, 15 and 17.
    EXPECT_EQ(individueel->Jaarkolommen().first(), S("2017"));
    EXPECT_EQ(Kolom(*individueel->CDSData(), {S("LL_VOORNAAM"), S("J_INTEGER7"), S("J_INTEGER8"), S("J_INTEGER10")}),
              QStringList{S("Warre|12|12|12")});
    auto* collectief = OpenOpKunstacademie<TDKOInspectieCollectiefForm>();
    ASSERT_NE(collectief, nullptr);
    collectief->ESchooljaar()->SetLookupID(cSchooljaar2017);
    collectief->EVak()->SetLookupID(cDansTechniek);
    collectief->AOphalen()->trigger();
    EXPECT_EQ(Kolom(*collectief->CDSData(), {S("J_LONGTEXT1"), S("J_INTEGER7"), S("J_INTEGER8"), S("J_INTEGER10")}),
              QStringList{S("Eerste graad / Tweede leerjaar|1|1|1")});

    // The hour package with the replacement of the demo.
    auto* urenpakket = OpenOpKunstacademie<TDKOBestedingUrenpakketForm>();
    ASSERT_NE(urenpakket, nullptr);
    urenpakket->AExecute()->trigger();
    EXPECT_EQ(Kolom(*urenpakket->CDSData(), {S("J_LONGTEXT2"), S("J_LONGTEXT3")}),
              (QStringList{S("|DANST"), S("Coppens Pieter|VOORDR")}));

    // The staffing of the work year.
    auto* omkadering = OpenOpKunstacademie<TDKOOmkaderingForm>();
    ASSERT_NE(omkadering, nullptr);
    omkadering->BAction()->click();
    EXPECT_EQ(omkadering->TreeDetails()->topLevelItemCount(), 2);

    // The SEMU counts of the governing body's two arts schools and three
    // locations on 1 February: at the demo's academy Ella's and Warre's
    // options and the two of Mathis, enrolled in October.
    auto* semu = OpenFromMenu<TDKOTellingenSEMUForm>();
    ASSERT_NE(semu, nullptr);
    semu->LEInrichtendeMacht()->SetLookupID(1);
    semu->BExecute()->click();
    TQumoClientDataSet& telling = *semu->CDSTellingSEMU();
    semu->PCTellingSEMU()->setCurrentIndex(1);
    EXPECT_EQ(Kolom(telling, {S("J_INSTELLING"), S("J_INTEGER3")}),
              (QStringList{S("Kunstacademie Heide|1"), S("Kunstacademie Zonnedal|4")}));
    semu->PCTellingSEMU()->setCurrentIndex(2);
    EXPECT_EQ(Kolom(telling, {S("J_VESTIGING")}),
              (QStringList{S("Heidebaan"), S("Filiaal Parkwijk"), S("Kunstlaan")}));

    // Warre's enrolment names the other academy.
    auto* percent = OpenFromMenu<TDKOPercentLeerlingenForm>();
    ASSERT_NE(percent, nullptr);
    // Only one pupil here: Ella's row came from the changed fundability in the test above, which
    // the demo data does not have.
    EXPECT_EQ(Kolom(*percent->CDSLeerlingen(), {S("LL_VOORNAAM"), S("DKB_REDEN")}),
              QStringList{S("Warre|Academie Noorderkempen")});
}

} // namespace
