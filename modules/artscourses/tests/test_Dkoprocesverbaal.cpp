// The proces-verbaal of the arts schools' transition and final tests: the
// domains of the institution, the grades of the school year, job 260's
// preparation of the groups and gathering of the points, the print and
// clearing the screen for a new preparation.

#include "Dkofixture.h"
#include "Frmdkopv.h"
#include "artscourses/Dkocriteriajobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

// Drives the proces-verbaal screen from its menu entry against an embedded server and checks each
// stage by what the user sees, what job 260 receives and which rows stay in JOBDATA. The fixture
// wraps the job's Prepare step, so a test can read the data and the job id of each preparation.
// The stages run in a fixed order: tick a domain and a grade, prepare, tick groups, execute, then
// print or clear. The helpers that read or tick a list walk the form's own datasets and so move
// their cursors.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace that
// holds QString, also when Qt is built with a namespace of its own. A failed comparison then shows
// the text in quotes.
QT_END_NAMESPACE

namespace {

// These are database ids, which is what the job receives; the lists show codes instead. 7702 is
// also the id of a domain, which the second test writes as a bare number.
constexpr int cKunstacademie = 7702;
constexpr int cMuziek = 7703;
constexpr int cTweedeGraad = 7712;
constexpr int cDerdeGraad = 7713;

class DkoprocesverbaalTest : public TModuleTest
{
protected:
    DkoprocesverbaalTest() : TModuleTest("DkoprocesverbaalTest") {}

    // The preferred institution is set before any screen opens, because the screen starts on it.
    // The job must be registered before its handler can be read back and wrapped.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkocriteriajobs::RegisterDkocriteriaJobs(FServer.Server());
        // What the server receives of job 260.
        TServerJobHandler handler = FServer.Server().JobHandler(Dkocriteriajobs::JobProcesVerbaal);
        // Keeps the real step apart before Prepare is overwritten. Calling handler.Prepare from
        // inside the new function would not reach the original any more.
        const TServerJobHandler::TStep voorbereiden = handler.Prepare;
        // Records first and then runs the real step, so a preparation that throws is still
        // counted. Both lists get one entry per call and keep the same index.
        handler.Prepare = [this, voorbereiden](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FVoorbereid << data.toList();
            FJobIDs << jobID;
            voorbereiden(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Dkocriteriajobs::JobProcesVerbaal, std::move(handler));
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(Dkofixture::Laad("dko_punten.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    // Returns null when the screen does not open, so callers assert on the result. The caption
    // check is an EXPECT because the fatal macros only work in functions returning void.
    TDKOPVForm* Open()
    {
        auto* form = OpenFromMenu<TDKOPVForm>();
        if (form)
            EXPECT_EQ(form->Caption(), S("DKO proces-verbaal"));
        return form;
    }

    // Gives the codes in the order the dataset has now, which lets the tests check sorting as well
    // as content. The cursor is at the end afterwards.
    static QStringList Codes(TQumoClientDataSet& lijst)
    {
        QStringList codes;
        for (lijst.First(); !lijst.Eof(); lijst.Next())
            codes << lijst.FieldByName(S("P_CODE"))->AsString();
        return codes;
    }

    // Ticks a row the way the grid stores it: "+" or "-" in the dataset's check field, posted at
    // once. An unknown id fails the test but returns from this helper only.
    static void Vink(TQumoClientDataSet& lijst, qint64 id, bool aan = true)
    {
        ASSERT_TRUE(lijst.LocateID(id)) << id;
        lijst.Edit();
        lijst.FieldByName(lijst.CheckField())
            ->SetAsString(aan ? S("+") : S("-"));
        lijst.Post();
    }

    // Counts only rows holding "+"; a blank check field counts as not ticked.
    static int Aangevinkt(TQumoClientDataSet& lijst)
    {
        int aantal = 0;
        for (lijst.First(); !lijst.Eof(); lijst.Next())
            aantal += lijst.FieldByName(lijst.CheckField())->AsString() == S("+") ? 1 : 0;
        return aantal;
    }

    // A tab that does not exist gives false, just like a hidden one.
    static bool TabZichtbaar(TDKOPVForm* form, const char* tekst)
    {
        QTabWidget* tabs = form->Tabs();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == S(tekst))
                return tabs->isTabVisible(i);
        return false;
    }

    QList<QVariantList> FVoorbereid;
    QList<int> FJobIDs;
};

TEST_F(DkoprocesverbaalTest, TheInstitutionsFlagsGiveTheDomainsAndAGradeIsNeededToPrepare)
{
    // The flags must be in the table before the screen opens. 0x80 | 0x40 is written as 192 and
    // leaves domains 2 and 4; the untouched fixture row in the next test gives 2, 3 and 4.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = %1 WHERE IS_ID = 7702").arg(0x80 | 0x40));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LESelectIS()->GetLookupID(), cKunstacademie);
    EXPECT_EQ(Codes(*form->CDSDomeinen()), (QStringList{S("2"), S("4")}));
    // A tick column in front of the codes.
    for (const char* naam : {"GRDomeinen", "GRGraden"}) {
        auto* grid = form->findChild<TQumoDBgrid*>(S(naam));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), S("?")) << naam;
        EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), S("Code")) << naam;
        EXPECT_EQ(grid->model()->columnCount(), 3) << naam;
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), S("Omschrijving")) << naam;
    }
    // The work year 2026 and the grades valid on its first day.
    EXPECT_EQ(form->Begindatum(), QDate(2026, 9, 1));
    EXPECT_EQ(form->Einddatum(), QDate(2027, 6, 30));
    const QStringList graden = Codes(*form->CDSGraad());
    EXPECT_TRUE(graden.contains(S("09")));
    EXPECT_FALSE(graden.contains(S("LG")));
    EXPECT_FALSE(TabZichtbaar(form, "Adm. groepen"));
    EXPECT_FALSE(TabZichtbaar(form, "Proces-verbaal"));

    // One tick is not enough: after the domain alone the action is still disabled, and the grade
    // makes it available.
    EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
    Vink(*form->CDSDomeinen(), 7704);
    EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
    Vink(*form->CDSGraad(), cDerdeGraad);
    ASSERT_TRUE(Enabled(form, "AVoorbereiden"));

    // Word in the third grade: no group with pupils this year.
    Trigger(form, "AVoorbereiden");
    ASSERT_EQ(FVoorbereid.size(), 1);
    // The ticked rows travel as text holding ids, so the domain with code 4 is sent as "7704".
    EXPECT_EQ(FVoorbereid.at(0),
              (QVariantList{cKunstacademie, QDate(2026, 9, 1), QDate(2027, 6, 30), S("7704"), S("7713"), cKunstacademie}));
    // Without groups the screen stays in its first stage: the institution can still be changed and
    // the button still prepares.
    EXPECT_EQ(FDialogs.Last().Text, S("Geen administratieve groepen gevonden"));
    EXPECT_FALSE(TabZichtbaar(form, "Adm. groepen"));
    EXPECT_TRUE(form->LESelectIS()->isEnabled());
    EXPECT_EQ(form->BActie()->text(), S("V&oorbereiden"));
}

TEST_F(DkoprocesverbaalTest, PreparingExecutingPrintingAndClearing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Codes(*form->CDSDomeinen()), (QStringList{S("2"), S("3"), S("4")}));
    // Ticked in reverse on purpose for the check below: 7703 first, then 7702, yet the job gets
    // "7702,7703".
    Vink(*form->CDSDomeinen(), cMuziek);
    Vink(*form->CDSDomeinen(), 7702);
    Vink(*form->CDSGraad(), cTweedeGraad);
    Trigger(form, "AVoorbereiden");
    ASSERT_EQ(FVoorbereid.size(), 1);
    // The ticked ids in the list's order (the codes').
    EXPECT_EQ(FVoorbereid.at(0).at(3), QVariant(S("7702,7703")));
    EXPECT_EQ(FVoorbereid.at(0).at(4), QVariant(S("7712")));
    // A copy, since the id is still needed after the form is deleted at the end.
    const int jobID = form->JobID();
    EXPECT_GT(jobID, 0);
    ASSERT_TRUE(TabZichtbaar(form, "Adm. groepen")) << FDialogs.Texts().join(S("|")).toStdString();
    TQumoClientDataSet& groepen = *form->CDSAdmGroep();
    EXPECT_EQ(groepen.RecordCount(), 1);
    EXPECT_EQ(groepen.FieldByName(S("AG_CODE"))->AsString(), S("316301"));
    EXPECT_EQ(groepen.FieldByName(S("DKOGRAAD_EXTRA"))->AsString(), S("2de graad"));
    EXPECT_EQ(groepen.FieldByName(S("DKOOPTIE_OMSCHRIJVING"))->AsString(), S("Piano"));
    // Once prepared, the choices are locked, so the groups on screen keep matching what was sent.
    EXPECT_FALSE(form->LESelectIS()->isEnabled());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBOnderscheiding"))->isEnabled());
    EXPECT_EQ(form->BActie()->text(), S("&Uitvoeren"));

    // No group ticked: nobody.
    Trigger(form, "ANietsSelecteren");
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen leerlingen gevonden"));
    EXPECT_FALSE(TabZichtbaar(form, "Proces-verbaal"));
    EXPECT_EQ(form->BActie()->text(), S("&Uitvoeren"));

    Trigger(form, "AAllesSelecteren");
    Trigger(form, "AUitvoeren");
    ASSERT_TRUE(TabZichtbaar(form, "Proces-verbaal")) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->BActie()->text(), S("&Afdrukken"));
    // Per pupil and official subject with points: piano and pupil 1's dance.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER2, J_INTEGER3, J_INTEGER1, J_FLOAT1, J_FLOAT2 FROM JOBDATA WHERE J_JOBID = %1 "
                     "AND J_JOBTYPE = 260 AND J_TYPERECORD = 1 AND J_INTEGER2 IN (1, 4, 8) ORDER BY J_INTEGER2, "
                     "J_INTEGER3")
                       .arg(jobID)),
              (QStringList{S("1|7701|100|75|75"), S("1|7702|50|40|80"), S("8|7701|0|50|0")}));
    TQumoClientDataSet& vakken = *form->CDSVakken();
    EXPECT_EQ(vakken.RecordCount(),
              Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 1").arg(jobID)).toInt());
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 1")).toString();
    ASSERT_TRUE(vakken.Locate(S("LL_ID"), 1));
    // The first column is the name; sorting on it sorts on its sort form.
    auto* grid = form->findChild<TQumoDBgrid*>(S("GRVakken"));
    ASSERT_NE(grid, nullptr);
    grid->SortByColumn(0);
    EXPECT_EQ(vakken.IndexFieldNames(), S("LL_NAAMSORT"));
    grid->SortByColumn(1);
    EXPECT_EQ(vakken.IndexFieldNames(), S("LL_VOORNAAMSORT"));
    ASSERT_TRUE(vakken.Locate(S("LL_ID"), 1));

    // The print with its parameters in their order.
    form->findChild<QCheckBox*>(S("CBOnderscheiding"))->setEnabled(true);
    form->findChild<QCheckBox*>(S("CBOnderscheiding"))->setChecked(true);
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("pv.pdf"));
    form->ReportExport(S("Proces-verbaal"), S("PDF"), pdf, false);
    // Other parameters may come first, so the check starts at the institution and takes the six
    // that follow in order. A ticked box is passed as -1, an unticked one as 0.
    const int is = params.indexOf(S("IS_ID=7702"));
    ASSERT_GE(is, 0) << params.join(S(" ")).toStdString();
    EXPECT_EQ(params.mid(is, 6), (QStringList{S("IS_ID=7702"), S("SC_ID=7702"), S("SJ_ID=2"),
                                              S("J_JOBID=%1").arg(jobID), S("Onderscheiding=-1"), S("Leerkracht=0")}));
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(naam)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Proces-verbaal van de overgangs- en eindproeven")));
    EXPECT_TRUE(tekst.contains(S("Instelling 7702, schooljaar 2, onderscheiding -1, leerkrachten 0")))
        << tekst.toStdString();

    // Clearing: no ticks, no rows, the job cleaned; its id stays.
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(Aangevinkt(*form->CDSDomeinen()), 0);
    EXPECT_EQ(Aangevinkt(*form->CDSGraad()), 0);
    // The dataset is closed, not merely emptied.
    EXPECT_FALSE(form->CDSAdmGroep()->Active());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    EXPECT_FALSE(TabZichtbaar(form, "Adm. groepen"));
    EXPECT_FALSE(TabZichtbaar(form, "Proces-verbaal"));
    EXPECT_EQ(form->BActie()->text(), S("V&oorbereiden"));
    EXPECT_TRUE(form->LESelectIS()->isEnabled());
    EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
    EXPECT_EQ(form->JobID(), jobID);
    Vink(*form->CDSDomeinen(), cMuziek);
    Vink(*form->CDSGraad(), cTweedeGraad);
    Trigger(form, "AVoorbereiden");
    // The second preparation reuses the first job id, so clearing had to remove the old rows or
    // both runs would mix.
    ASSERT_EQ(FJobIDs.size(), 2);
    EXPECT_EQ(FJobIDs.at(1), jobID);
    EXPECT_EQ(form->CDSAdmGroep()->RecordCount(), 1);

    // Closing the screen cleans the job.
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

} // namespace
