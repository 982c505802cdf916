// The points entry of the arts school per subject and per teacher: the
// rules (job data, domains, row filter, the common scale, the report sort
// and the print parameters a report takes) and both screens opened from
// their menu entries on the demo school with ten pupils of piano, driving
// job 230 through prepare, execute and "Leegmaken".

#include "Dkofixture.h"
#include "Dkopuntenregels.h"
#include "Frmdkobrowsestructuur.h"
#include "Frmdkoingavepunten.h"
#include "artscourses/Dkopuntenjobs.h"
#include "rtl/Literal.h"
#include "rtl/FormatSettings.h"

#include "Adminprefs.h"
#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

// GoogleTest looks for PrintTo in the namespace of the type it prints. The macros put the function
// where QString lives, also when Qt is built with a namespace of its own; without it a failed
// comparison would show the bytes of the object instead of its text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Institution and school share this id in the demo, so one constant checks both InstellingID and
// SchoolID.
constexpr int cKunstacademie = 7702;
constexpr int cPiano = 7701;
// The id of a subject, which happens to equal the id of the institution above; the two belong to
// different tables and are not interchangeable.
constexpr int cDans = 7702;
constexpr int cLeerkracht = 4;
constexpr int cPianoWoensdag = 30501;

using namespace Dkopuntenregels;

// Runs the action and returns the message of the exception it throws. Without an exception the
// result is empty, so comparing with an expected text also fails when nothing was thrown.
// Something not derived from std::exception is not caught.
QString Fout(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// --- the rules ---------------------------------------------------------------------------

TEST(Dkopuntenregels, JobDataCarriesTheModeKeySideAndMaximumAction)
{
    const QDate datum(2026, 12, 17);
    // The settings of a screen with the list the server should receive for them.
    struct TGeval
    {
        bool Leerkracht;
        bool Jury;
        TModus Modus;
        bool AlleenLeeg;
        int Max;
        // The order is what the server relies on: teacher or subject, its key, the jury,
        // institution, school, date, maximum action, maximum and pass marks. The action is 0
        // outside the maximum mode, 1 for lines with or without a maximum and 3 for the empty ones
        // alone; the ticked AlleenLeeg of the first case therefore has no effect.
        QVariantList Verwacht;
    } const gevallen[] = {
        {false, false, TModus::mdPunten, true, 0, {0, 7701, 0, 7702, 7703, datum, 0, 0, 0}},
        {false, true, TModus::mdControleMaximum, true, 80, {0, 7701, 1, 7702, 7703, datum, 3, 80, 0}},
        {false, false, TModus::mdControleMaximum, false, 60, {0, 7701, 0, 7702, 7703, datum, 1, 60, 0}},
        {true, true, TModus::mdGeslaagd, true, 0, {1, 7701, 1, 7702, 7703, datum, 0, 0, 1}},
    };
    for (const TGeval& g : gevallen) {
        TJobWaarden w;
        w.Leerkracht = g.Leerkracht;
        w.Sleutel = 7701;
        w.Jury = g.Jury;
        w.Instelling = 7702;
        // The school differs from the institution on purpose: with equal ids, as in the demo,
        // swapping the two positions would go unnoticed.
        w.School = 7703;
        w.Werkdatum = datum;
        w.Modus = g.Modus;
        w.AlleenLeeg = g.AlleenLeeg;
        w.Max = g.Max;
        EXPECT_EQ(JobData(w), g.Verwacht) << int(g.Modus);
    }
}

TEST(Dkopuntenregels, TheDomainsFollowTheInstitutionsFlags)
{
    // The terms come out in the order of the codes, not of the bits: 0x80 alone accounts for code
    // 2, 0x40 for code 4. Beside 0x10 the bit 0x20 adds nothing, while together with 0x40 and 0x80
    // code 3 appears as well. No flag at all gives an empty filter.
    const std::pair<int, const char*> gevallen[] = {
        {0, ""},
        {0x10, "(P_CODE='1')"},
        {0x10 | 0x20, "(P_CODE='1')"},
        {0x20 | 0x40 | 0x80, "(P_CODE='2') or (P_CODE='3') or (P_CODE='4')"},
        {0x40, "(P_CODE='4')"},
        {0x10 | 0x200000, "(P_CODE='1') or (P_CODE='5')"},
        {0x80 | 0x200000, "(P_CODE='2') or (P_CODE='5')"},
    };
    for (const auto& [flags, filter] : gevallen)
        EXPECT_EQ(DomeinFilter(flags), S(filter)) << flags;
}

TEST(Dkopuntenregels, TheRowFilterJoinsTheChosenLookupsInOrder)
{
    // -1 means that nothing was chosen and drops the term, while 0 is a value like others and is
    // kept. With nothing chosen the filter is empty, without a stray AND or parentheses.
    EXPECT_EQ(RijFilter({{S("A"), -1}, {S("B"), -1}}), QString());
    EXPECT_EQ(RijFilter({{S("AG_DKOGRAAD_FKP"), 7712}, {S("AG_LEERJAAR_FKP"), -1}, {S("J_INTEGER2"), 0}}),
              S("(AG_DKOGRAAD_FKP=7712) AND (J_INTEGER2=0)"));
}

TEST(Dkopuntenregels, TheCommonScaleShowsAndStoresPointsAgainstTheRowMaximum)
{
    // Maximum 100, given 20: 75 shows as 15, 10 typed stores 50.
    EXPECT_EQ(ToonOpSchaal(75.0, 100.0, 20), S("15"));
    // Typed points are scaled up to the maximum of the row: 10 out of 20 is half, so half of 100
    // is stored.
    EXPECT_EQ(UitSchaal(S("10"), 100.0, 20), Currency::FromDouble(50));
    // Points and maximum of a row, the maximum given on the screen, and the text expected in the
    // grid.
    const struct
    {
        QVariant Punten, Max;
        int Ingave;
        const char* Getoond;
    } tonen[] = {
        {QVariant(), 100.0, 20, ""},  {12.5, 0.0, 20, "0"},    {12.5, QVariant(), 20, "0"},
        {40.0, 100.0, 0, "0"},        {100.0, 100.0, 100, "100"}, {33.33, 50.0, 100, "66.66"},
    };
    for (const auto& t : tonen) {
        // The table is written with a point, whereas the text shown uses the separator in the
        // program's settings; without this replacement the last row would depend on the locale.
        QString verwacht = S(t.Getoond);
        // The program's decimal separator.
        verwacht.replace(u'.', DefaultFormatSettings().DecimalSeparator);
        EXPECT_EQ(ToonOpSchaal(t.Punten, t.Max, t.Ingave), verwacht) << t.Getoond;
    }
    // Typed values keep the field's 2 decimals; a row maximum of 0 stores 0.
    EXPECT_EQ(UitSchaal(S("7"), 50.0, 30), Currency::FromDouble(11.67));
    // Currency() is zero, a stored result. The blank input on the next line gives nullopt instead,
    // which means no points at all.
    EXPECT_EQ(UitSchaal(S("10"), 0.0, 20), Currency());
    EXPECT_EQ(UitSchaal(S("  "), 100.0, 20), std::nullopt);
    // The third decimal is a 5 and the expected outcome is 12.34, not 12.35; the screen test
    // further on expects the same for 82.345.
    EXPECT_EQ(LeesPunten(S("12.345")), Currency::FromDouble(12.34));
    // A given maximum of 0 cannot be typed against.
    EXPECT_EQ(Fout([] { UitSchaal(S("10"), 100.0, 0); }),
              S("Het opgegeven maximum is 0: geef een maximum groter dan 0 op om punten in te geven."));
    EXPECT_EQ(Fout([] { LeesPunten(S("tien")); }), S("'tien' is geen geldig getal."));
}

TEST(Dkopuntenregels, TheReportSortIsRewrittenByTheList)
{
    // A sort as the grid gives it, with names separated by semicolons, and the clause the report
    // should receive.
    const struct
    {
        const char* Sort;
        bool Leerkracht;
        // Names of the grid become columns of the report query, and one name can become two: a
        // pupil or teacher sorts by surname, then by first name. An empty sort still gives ORDER
        // BY 1. For the teacher's list J_LEERKRACHT and AG_DKODOMEIN stay as they are.
        const char* OrderBy;
    } gevallen[] = {
        {"", false, "ORDER BY 1"},
        {"J_LEERLINGSORT", false, "ORDER BY ll_naamsort,ll_voornaamsort"},
        {"J_KLAS;J_LEERLINGSORT DESC", false, "ORDER BY kl_code,ll_naamsort,ll_voornaamsort DESC"},
        {"J_LEERKRACHT;AG_DKODOMEIN", false, "ORDER BY ps_naamsort,ps_voornaamsort,pDOMEIN.p_omschrijving"},
        {"J_LEERKRACHT;AG_DKODOMEIN", true, "ORDER BY J_LEERKRACHT,AG_DKODOMEIN"},
        {"AG_DKOGRAAD;AG_LEERJAAR;AG_DKOOPTIE;DKB_VESTIGINGSPLAATS", true,
         "ORDER BY pgraad.p_code,pleerjaar.p_code,poptie.p_extra,vp_naam"},
        // Only the first occurrence of each.
        {"J_KLAS;J_KLAS", false, "ORDER BY kl_code,J_KLAS"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(OrderBy(S(g.Sort), g.Leerkracht), S(g.OrderBy)) << g.Sort;
}

TEST(Dkopuntenregels, AReportTakesOnlyKnownFilterTermsAndSortNames)
{
    const QStringList velden = FilterVeldenVak();
    // Accepted are the fixed term (1=1), which stands for no filter, and terms of a listed field
    // compared with a whole number, joined by AND.
    for (const char* goed : {"(1=1)", "(AG_DKOGRAAD_FKP=7712)", "(J_INTEGER2=30501) AND (dkb_vestigingsplaats_fk=7702)"})
        EXPECT_TRUE(IsVeiligFilter(S(goed), velden)) << goed;
    // Each text breaks the accepted form in its own way: empty, no parentheses, OR, a field not in
    // the list, something after the last term, a quoted value, a subquery. The check knows what is
    // allowed rather than what is forbidden, so a new kind of term has to be added to it before a
    // report takes it.
    for (const char* fout : {"", "1=1", "(AG_DKOGRAAD_FKP=7712) OR (1=1)", "(LL_ID=1)", "(J_INTEGER2=1); DROP TABLE X",
                             "(J_INTEGER2='a')", "(J_INTEGER2=1) AND (J_INTEGER2=(SELECT 1))"})
        EXPECT_FALSE(IsVeiligFilter(S(fout), velden)) << fout;
    // The column names are passed in by the caller and are accepted besides the fixed sort
    // columns; that is why J_CURRENCY1 passes here.
    const QStringList kolommen{S("J_CURRENCY1"), S("J_LEERLING")};
    for (const char* goed : {"ORDER BY 1", "ORDER BY ll_naamsort,ll_voornaamsort DESC", "ORDER BY J_CURRENCY1",
                             "ORDER BY pDOMEIN.p_omschrijving,vp_naam"})
        EXPECT_TRUE(IsVeiligeSortering(S(goed), kolommen)) << goed;
    // ORDER BY 1 is accepted as the clause for no sort, yet ORDER BY 2 is refused: it is that one
    // text that is allowed, not column numbers in general.
    for (const char* fout : {"", "ORDER BY", "ORDER BY 2", "ORDER BY LL_ID", "ORDER BY J_CURRENCY1; DELETE FROM X",
                             "ORDER BY (SELECT 1)", "GROUP BY J_CURRENCY1"})
        EXPECT_FALSE(IsVeiligeSortering(S(fout), kolommen)) << fout;
}

// --- the screens -------------------------------------------------------------------------

class DkoingavepuntenTest : public TModuleTest
{
protected:
    DkoingavepuntenTest() : TModuleTest("DkoingavepuntenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkopuntenjobs::RegisterDkopuntenJobs(FServer.Server());
        // The server's job as it runs, with each step it is asked.
        const TServerJobHandler echt = FServer.Server().JobHandler(Dkopuntenjobs::JobIngavePunten);
        // The copy keeps whatever else the real handler holds; just the three steps replaced below
        // get a recording version.
        TServerJobHandler opgenomen = echt;
        // Notes the step and its data, then hands over to the real job, so the tests see both what
        // was sent and what it did to the database. The real handler is captured by value because
        // the local variable is gone by the time the lambda runs. The step is noted first, so a
        // refused one is recorded as well.
        opgenomen.Prepare = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("prepare %1").arg(jobID);
            FData = data.toList();
            echt.Prepare(session, jobID, data);
        };
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("execute %1").arg(jobID);
            FData = data.toList();
            return echt.Execute(session, jobID, data);
        };
        opgenomen.Clean = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FStappen << S("clean %1").arg(jobID);
            echt.Clean(session, jobID, data);
        };
        // Registered under the same job number, so the recording handler takes the place of the
        // one registered above.
        FServer.Server().RegisterJobHandler(Dkopuntenjobs::JobIngavePunten, opgenomen);
        // The course lines and points used by the tests come from this script. It runs before a
        // screen is opened; if it cannot be loaded, the set-up stops here.
        ASSERT_TRUE(Dkofixture::Laad("dko_punten.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The forms have to go while the server and this fixture still exist: closing a prepared
        // screen runs the clean step, and the recording handler then writes to FStappen. QPointer
        // covers a form that disappears together with another one.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Opens a points screen and fixes its work date at 17 December 2026, a date that the expected
    // job data and print parameters contain. The caller has to check for nullptr.
    template <class T>
    T* Open()
    {
        auto* form = OpenFromMenu<T>();
        if (form) {
            EXPECT_EQ(form->InstellingID(), cKunstacademie);
            EXPECT_EQ(form->SchoolID(), cKunstacademie);
            form->EWerkDatum()->setDate(QDate(2026, 12, 17));
        }
        return form;
    }

    // The rows as "line|points|maximum|passed", in line order.
    static QStringList Rijen(TDKOIngavePuntenForm* form)
    {
        // Walks through the whole dataset and leaves it at the end, so a test has to move to a
        // line again before it edits one. Rows hidden by a filter are not in the list.
        QStringList rijen;
        TDataSet& ds = *form->CDSPunten();
        for (ds.First(); !ds.Eof(); ds.Next())
            rijen << S("%1|%2|%3|%4")
                         .arg(ds.FieldByName(S("J_INTEGER1"))->AsString(), ds.FieldByName(S("J_CURRENCY1"))->AsString(),
                              ds.FieldByName(S("J_CURRENCY2"))->AsString(), ds.FieldByName(S("J_BOOLEAN2"))->AsString());
        // This is a sort by text; it matches the order of the line numbers as long as those have
        // the same number of digits.
        rijen.sort();
        return rijen;
    }

    // Moves to the job row of a course line; J_INTEGER1 holds its DKB_ID. False means that the
    // line is not in the job or is filtered out.
    bool Ga(TDKOIngavePuntenForm* form, int lijn)
    {
        return form->CDSPunten()->Locate(S("J_INTEGER1"), lijn);
    }

    // The steps the server was asked since the test last cleared the list, with their job ids.
    QStringList FStappen;
    // The data of the last prepare, execute or clean; a later step overwrites it.
    QVariantList FData;
};

TEST_F(DkoingavepuntenTest, TheSubjectScreenSendsEachModesValuesAndReusesItsJob)
{
    auto* form = Open<TDKOIngavePuntenPerVakForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Ingave punten per vak"));
    EXPECT_NE(dynamic_cast<TDKOBrowseVakkenForm*>(form->GetMasterBrowserForm()), nullptr);
    // No subject: nothing to prepare and no classes.
    EXPECT_FALSE(form->APrepare()->isEnabled());
    EXPECT_FALSE(form->EKlas()->isEnabled());
    // Choosing the subject is what releases both the list of classes and the preparation.
    form->EVak()->SetLookupID(cPiano);
    ASSERT_TRUE(form->EKlas()->isEnabled());
    EXPECT_TRUE(form->CDSSelectKlas()->Locate(S("KL_ID"), cPianoWoensdag));
    ASSERT_TRUE(form->APrepare()->isEnabled());

    const QDate datum(2026, 12, 17);
    // The buttons and values to set on the screen, with the job data that should result.
    struct TGeval
    {
        QRadioButton* Modus;
        QRadioButton* Wie;
        bool AlleenLeeg;
        int Max;
        QVariantList Verwacht;
    } const gevallen[] = {
        {form->RBIngavePunten(), form->RBLeerkracht(), true, 0, {0, cPiano, 0, 7702, 7702, datum, 0, 0, 0}},
        {form->RBControleMaximum(), form->RBJury(), true, 80, {0, cPiano, 1, 7702, 7702, datum, 3, 80, 0}},
        {form->RBControleMaximum(), form->RBLeerkracht(), false, 90, {0, cPiano, 0, 7702, 7702, datum, 1, 90, 0}},
        {form->RBIngaveGeslaagd(), form->RBJury(), true, 0, {0, cPiano, 1, 7702, 7702, datum, 0, 0, 1}},
    };
    int jobID = -1;
    for (const TGeval& g : gevallen) {
        // Mode and side are set anew in each round, because AClear at the end of the previous one
        // puts them back to points and teacher.
        g.Modus->setChecked(true);
        g.Wie->setChecked(true);
        form->CBOnlyEmpty()->setChecked(g.AlleenLeeg);
        form->EMax()->setValue(g.Max);
        FStappen.clear();
        Trigger(form, "APrepare");
        EXPECT_EQ(FData, g.Verwacht);
        // The first round determines the job id and the later ones are compared with it, so a
        // screen that asked for a new id at each preparation would fail in the second round.
        if (jobID == -1)
            jobID = form->JobID();
        // The same job id every time.
        EXPECT_EQ(FStappen, QStringList{S("prepare %1").arg(jobID)});
        EXPECT_EQ(form->CDSPunten()->RecordCount(), 10);
        // One button serves both steps: after preparing it executes, after clearing it prepares
        // again.
        EXPECT_EQ(form->BVoorbereiden()->defaultAction(), form->AExecute());
        const bool controle = g.Modus == form->RBControleMaximum();
        const bool punten = g.Modus == form->RBIngavePunten();
        // isVisibleTo asks whether the panel would show if the form did, so the outcome does not
        // depend on the form being on the screen.
        EXPECT_EQ(form->PButtons()->isVisibleTo(form), controle);
        EXPECT_EQ(form->PMaximum()->isVisibleTo(form), punten);
        EXPECT_EQ(form->CDSPunten()->FieldByName(S("J_BOOLEAN1"))->Visible(), controle);
        EXPECT_EQ(form->CDSPunten()->FieldByName(S("J_CURRENCY1"))->Visible(), punten);
        // Subject and date are locked while a job is prepared. The rows belong to these choices,
        // and a change without a new preparation would leave the two out of step.
        EXPECT_FALSE(form->EVak()->isEnabled());
        EXPECT_FALSE(form->EWerkDatum()->isEnabled());
        EXPECT_FALSE(form->APrepare()->isEnabled());
        FStappen.clear();
        Trigger(form, "AClear");
        EXPECT_EQ(FStappen, QStringList{S("clean %1").arg(jobID)});
        // Clearing empties the job but keeps its id for the next preparation.
        EXPECT_EQ(form->JobID(), jobID);
        EXPECT_FALSE(form->CDSPunten()->Active());
        EXPECT_TRUE(form->RBIngavePunten()->isChecked());
        EXPECT_TRUE(form->RBLeerkracht()->isChecked());
        EXPECT_EQ(form->BVoorbereiden()->defaultAction(), form->APrepare());
        EXPECT_TRUE(form->EVak()->isEnabled());
    }
    // Closing a prepared screen cleans its job.
    Trigger(form, "APrepare");
    FStappen.clear();
    delete form;
    EXPECT_EQ(FStappen, QStringList{S("clean %1").arg(jobID)});
    // 230 is the number of this job. No row may stay behind once the screen is closed, since no
    // other screen would clean it up.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 230")).toInt(), 0);
}

TEST_F(DkoingavepuntenTest, TypedPointsAreStoredInHundredthsAndPointsAboveTheMaximumAreRefused)
{
    auto* form = Open<TDKOIngavePuntenPerVakForm>();
    ASSERT_NE(form, nullptr);
    form->EVak()->SetLookupID(cPiano);
    Trigger(form, "APrepare");
    EXPECT_EQ(Rijen(form).mid(0, 3),
              (QStringList{S("14001||20|-"), S("20811|75|100|+"), S("20812|60|100|-")}));
    TQumoClientDataSet& ds = *form->CDSPunten();
    // Needed after Rijen, which has left the dataset at its end.
    ASSERT_TRUE(Ga(form, 20812));
    ds.Edit();
    ds.FieldByName(S("J_CURRENCY1"))->SetText(S("82.345"));
    EXPECT_EQ(ds.FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency::FromDouble(82.34));
    // Above the row's maximum: refused, the value stays.
    EXPECT_EQ(Fout([&] { ds.FieldByName(S("J_CURRENCY1"))->SetText(S("120")); }),
              S("Punten moet kleiner of gelijk zijn aan Max. punten."));
    // The refusal leaves the earlier 82.34 in the field and the row in edit, so the user can
    // correct the entry and go on.
    EXPECT_EQ(ds.FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency::FromDouble(82.34));
    ds.Post();
    // A maximum set above 300 stays at 300.
    ASSERT_TRUE(Ga(form, 20813));
    ds.Edit();
    // Unlike points that are too high, a maximum that is too high raises no message: 450 is
    // brought down to 300.
    ds.FieldByName(S("J_CURRENCY2"))->SetAsCurrency(Currency::FromDouble(450));
    EXPECT_EQ(ds.FieldByName(S("J_CURRENCY2"))->AsCurrency(), Currency::FromDouble(300));
    // Clearing the points must arrive as NULL in the database, not as 0.
    ds.FieldByName(S("J_CURRENCY1"))->Clear();
    ds.Post();
    ASSERT_TRUE(form->AExecute()->isEnabled());
    Trigger(form, "AExecute");
    // Points are stored in hundredths, so 82.34 becomes 8234, whereas the maximum is stored as a
    // whole number.
    EXPECT_EQ(Rows(S("SELECT DKB_ID, DKB_PUNTLERAAR, DKB_MAXLERAAR FROM DKOLOOPBAAN WHERE DKB_ID IN (20811, 20812, "
                     "20813) ORDER BY DKB_ID")),
              (QStringList{S("20811|7500|100"), S("20812|8234|100"), S("20813||300")}));
    // The job stays: a second correction runs on the same id.
    ASSERT_TRUE(Ga(form, 20811));
    ds.Edit();
    ds.FieldByName(S("J_CURRENCY1"))->SetText(S("99"));
    ds.Post();
    FStappen.clear();
    Trigger(form, "AExecute");
    EXPECT_EQ(FStappen, QStringList{S("execute %1").arg(form->JobID())});
    EXPECT_EQ(Value(S("SELECT DKB_PUNTLERAAR FROM DKOLOOPBAAN WHERE DKB_ID = 20811")).toInt(), 9900);

    // The common scale: 20 on a maximum of 100.
    form->RBMaxOpgegeven()->setChecked(true);
    form->EMaxIngeven()->setValue(20);
    // On the common scale the maximum of each row is hidden, as the points shown no longer relate
    // to it.
    EXPECT_FALSE(ds.FieldByName(S("J_CURRENCY2"))->Visible());
    ASSERT_TRUE(Ga(form, 20814));
    ds.Edit();
    ds.FieldByName(S("J_CURRENCY1"))->SetText(S("10"));
    ds.Post();
    // The field holds the points on the row's own maximum, 50 out of 100, while the grid shows the
    // 10 that was typed on the scale of 20. What goes to the server is therefore independent of
    // the scale chosen.
    EXPECT_EQ(ds.FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency::FromDouble(50));
    EXPECT_EQ(ds.FieldByName(S("J_CURRENCY1"))->DisplayText(), S("10"));
    // The line with a maximum of 0 shows 0.
    ASSERT_TRUE(Ga(form, 20818));
    EXPECT_EQ(ds.FieldByName(S("J_CURRENCY1"))->DisplayText(), S("0"));
    // A given maximum of 0 shows 0 and refuses typing.
    form->EMaxIngeven()->setValue(0);
    ASSERT_TRUE(Ga(form, 20815));
    EXPECT_EQ(ds.FieldByName(S("J_CURRENCY1"))->DisplayText(), S("0"));
    ds.Edit();
    EXPECT_EQ(Fout([&] { ds.FieldByName(S("J_CURRENCY1"))->SetText(S("5")); }),
              S("Het opgegeven maximum is 0: geef een maximum groter dan 0 op om punten in te geven."));
    // Leaves the edit that the refused input opened, so nothing is pending when the form is
    // closed.
    ds.Cancel();
}

TEST_F(DkoingavepuntenTest, PassMarksAndMaximaGoToTheCourseLines)
{
    auto* form = Open<TDKOIngavePuntenPerVakForm>();
    ASSERT_NE(form, nullptr);
    form->EVak()->SetLookupID(cPiano);
    // The mode is chosen before preparing, because it is part of the data the job is prepared
    // with.
    form->RBIngaveGeslaagd()->setChecked(true);
    Trigger(form, "APrepare");
    EXPECT_FALSE(form->PButtons()->isVisibleTo(form));
    Trigger(form, "AAllesGeslaagd");
    Trigger(form, "AExecute");
    // The mask looks at bit 32 alone, so other flags on the line do not influence the count. Ten
    // matches the number of rows in the job.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_INGERICHTVAK_FK = 7701 AND DKB_DKOVERIFICATIE_FK "
                      "IN (SELECT DKV_ID FROM DKOVERIFICATIE JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE IU_SCHOOL_FK = "
                      "7702) AND DKB_TOT >= '2026-12-17' AND (DKB_FLAGS & 32) = 32"))
                  .toInt(),
              10);
    // A job is prepared for one mode; it is cleared before another one can be chosen.
    Trigger(form, "AClear");

    // The jury's maxima: only the empty ones, then all ticked ones.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_MAXJURY = NULL WHERE DKB_ID IN (20811, 20812)"));
    form->RBControleMaximum()->setChecked(true);
    form->RBJury()->setChecked(true);
    form->EMax()->setValue(60);
    Trigger(form, "APrepare");
    ASSERT_TRUE(form->PButtons()->isVisibleTo(form));
    Trigger(form, "AAllesSelecteren");
    EXPECT_EQ(form->CDSPunten()->GetCheckedCount(), 10);
    Trigger(form, "ANietsSelecteren");
    EXPECT_EQ(form->CDSPunten()->GetCheckedCount(), 0);
    Trigger(form, "AAllesSelecteren");
    // Printing is refused in this mode.
    EXPECT_FALSE(form->AllowsPrint());
    Trigger(form, "AExecute");
    EXPECT_EQ(Rows(S("SELECT DKB_ID, DKB_MAXJURY FROM DKOLOOPBAAN WHERE DKB_ID IN (20811, 20812, 20813) ORDER BY "
                     "DKB_ID")),
              (QStringList{S("20811|60"), S("20812|60"), S("20813|100")}));
    Trigger(form, "AClear");
    // Clearing has put the mode back to points and the side to the teacher, so both have to be set
    // again.
    form->RBControleMaximum()->setChecked(true);
    form->RBJury()->setChecked(true);
    form->CBOnlyEmpty()->setChecked(false);
    form->EMax()->setValue(80);
    Trigger(form, "APrepare");
    ASSERT_TRUE(Ga(form, 20813));
    form->CDSPunten()->Edit();
    // Ticks a single row by hand. With the restriction to empty maxima off, the tick alone
    // decides: 20813 goes from 100 to 80 and the unticked 20811 keeps its 60.
    form->CDSPunten()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    form->CDSPunten()->Post();
    Trigger(form, "AExecute");
    EXPECT_EQ(Rows(S("SELECT DKB_ID, DKB_MAXJURY FROM DKOLOOPBAAN WHERE DKB_ID IN (20811, 20813) ORDER BY DKB_ID")),
              (QStringList{S("20811|60"), S("20813|80")}));
}

TEST_F(DkoingavepuntenTest, TheRowFilterAndThePrintFollowTheLookups)
{
    auto* form = Open<TDKOIngavePuntenPerVakForm>();
    ASSERT_NE(form, nullptr);
    form->EVak()->SetLookupID(cPiano);
    Trigger(form, "APrepare");
    EXPECT_EQ(form->RijFilter(), QString());
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("punten.pdf"));
    form->ReportExport(S("Overzicht ingegeven punten"), S("PDF"), pdf, false);
    // The report expects a value for each lookup, so one that is not chosen is sent as -1 and an
    // empty row filter as (1=1).
    const QStringList verwacht{S("JobID=%1").arg(form->JobID()),
                               S("IS_ID=7702"),
                               S("SC_ID=7702"),
                               S("IV_ID=7701"),
                               S("Filter=(1=1)"),
                               S("KL_ID=-1"),
                               S("LJ_ID=-1"),
                               S("DKDO_ID=-1"),
                               S("VE_ID=-1"),
                               S("GR_ID=-1"),
                               S("SE_ID=-1"),
                               S("OP_ID=-1"),
                               S("PuntenLeerkracht=-1"),
                               S("OpDatum=17/12/2026"),
                               S("PLPV=0"),
                               S("OrderBy=ORDER BY 1")};
    ASSERT_GE(params.size(), verwacht.size());
    // Compared as one block starting at the job id, so the order counts as well; parameters
    // outside the block do not matter.
    EXPECT_EQ(params.mid(params.indexOf(S("JobID=%1").arg(form->JobID())), verwacht.size()), verwacht);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Punten"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Peeters"))) << tekst.toStdString();

    // The class filter in the field order of the screen.
    form->EKlas()->SetLookupID(cPianoWoensdag);
    form->EGraad()->SetLookupID(7712);
    // The class was chosen before the grade, yet the grade comes first: the order is that of the
    // fields on the screen, not that of the choices.
    EXPECT_EQ(form->RijFilter(), S("(AG_DKOGRAAD_FKP=7712) AND (J_INTEGER2=30501)"));
    EXPECT_EQ(form->CDSPunten()->RecordCount(), 9);
    form->ReportExport(S("Puntenlijst"), S("PDF"), pdf, false);
    // The print gets the same filter as the grid, so paper and screen show the same rows.
    EXPECT_TRUE(params.contains(S("Filter=(AG_DKOGRAAD_FKP=7712) AND (J_INTEGER2=30501)")));
    EXPECT_TRUE(params.contains(S("KL_ID=30501")));
    // A filter that is no term of the known fields is not printed.
    form->CDSPunten()->MaybeApplyFilter(S("(J_INTEGER6=1) or (1=1)"));
    // The filter is checked when printing, and the export stops with a message instead of printing
    // something other than what the grid shows.
    EXPECT_EQ(Fout([&] { form->ReportExport(S("Puntenlijst"), S("PDF"), pdf, false); }),
              S("De filter '(J_INTEGER6=1) or (1=1)' kan niet afgedrukt worden."));
}

TEST_F(DkoingavepuntenTest, TheTeacherScreenTakesTheTeachersSubjectsAndPrintsItsScoreList)
{
    auto* form = Open<TDKOIngavePuntenPerLeerkrachtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Ingave punten per leerkracht"));
    EXPECT_NE(dynamic_cast<TDKOBrowseLeerkrachtenInJaarForm*>(form->GetMasterBrowserForm()), nullptr);
    EXPECT_FALSE(form->APrepare()->isEnabled());
    // The list of subjects depends on the teacher and stays closed until one is chosen.
    EXPECT_FALSE(form->EVak()->isEnabled());
    form->ELeerkracht()->SetLookupID(cLeerkracht);
    ASSERT_TRUE(form->EVak()->isEnabled());
    // Piano, dance and recitation, the teacher's subjects on the date.
    EXPECT_EQ(form->CDSVakkenLeerkracht()->RecordCount(), 3);
    EXPECT_TRUE(form->EKlas()->isEnabled());
    Trigger(form, "APrepare");
    // The first value switches the job to the teacher, and the second then is the id of that
    // teacher instead of a subject.
    EXPECT_EQ(FData.at(0).toInt(), 1);
    EXPECT_EQ(FData.at(1).toInt(), cLeerkracht);
    // Nine piano lines and one of dance of the teacher, and Warre's dance
    // and recitation.
    EXPECT_EQ(form->CDSPunten()->RecordCount(), 12);
    ASSERT_TRUE(Ga(form, 20821));
    EXPECT_EQ(form->CDSPunten()->FieldByName(S("J_VAK"))->AsString(), S("DANST; Danstechniek"));
    EXPECT_FALSE(form->CDSPunten()->FieldByName(S("J_LEERLING"))->AsString().isEmpty());
    // The subject first in the filter.
    form->EVak()->SetLookupID(cDans);
    // -1 empties the lookup, so the filter consists of the subject alone.
    form->EKlas()->SetLookupID(-1);
    EXPECT_EQ(form->RijFilter(), S("(J_Integer4=7702)"));
    EXPECT_EQ(form->CDSPunten()->RecordCount(), 2);
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("score.pdf"));
    form->ReportExport(S("Scorelijst"), S("PDF"), pdf, false);
    const int job = params.indexOf(S("JobID=%1").arg(form->JobID()));
    ASSERT_GE(job, 0);
    // In the teacher's report PS_ID takes the place of the subject's IV_ID, and the chosen subject
    // follows the filter as VAK_ID.
    EXPECT_EQ(params.mid(job, 6), (QStringList{S("JobID=%1").arg(form->JobID()), S("IS_ID=7702"), S("SC_ID=7702"),
                                                S("PS_ID=4"), S("Filter=(J_Integer4=7702)"), S("VAK_ID=7702")}));
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Danstechniek")));
    // "Controle maximum" with its maximum is enough to execute here; the
    // subject screen waits for ticked rows.
    Trigger(form, "AClear");
    form->RBControleMaximum()->setChecked(true);
    Trigger(form, "APrepare");
    EXPECT_TRUE(form->EMax()->isEnabled());
    EXPECT_TRUE(form->AExecute()->isEnabled());
}

TEST_F(DkoingavepuntenTest, TheServerRefusesBadJobDataAndRowsOfOtherLines)
{
    auto* form = Open<TDKOIngavePuntenPerVakForm>();
    ASSERT_NE(form, nullptr);
    // Called directly on the form, past the checks of the screen itself. Three values instead of
    // nine must be refused by the server with an exception.
    EXPECT_THROW(form->PrepareJob(Dkopuntenjobs::JobIngavePunten, form->GetJobID(),
                                  TQumoForm::CreateJobData({0, cPiano, 0})),
                 std::exception);
    form->EVak()->SetLookupID(cPiano);
    Trigger(form, "APrepare");
    // A job row pointed at a line of another subject is not written.
    const QVariant voor = Value(S("SELECT DKB_PUNTLERAAR FROM DKOLOOPBAAN WHERE DKB_ID = 14002"));
    Exec(S("UPDATE JOBDATA SET J_INTEGER1 = 14002 WHERE J_JOBID = %1 AND J_INTEGER1 = 20811").arg(form->JobID()));
    EXPECT_THROW(form->ExecuteJob(Dkopuntenjobs::JobIngavePunten, form->JobID(),
                                  TQumoForm::CreateJobData(form->JobWaarden())),
                 std::exception);
    EXPECT_EQ(Value(S("SELECT DKB_PUNTLERAAR FROM DKOLOOPBAAN WHERE DKB_ID = 14002")), voor);
}

TEST_F(DkoingavepuntenTest, EachModeOfTheJobNeedsTheEditRightOfItsScreen)
{
    // The two screens get different levels, 5 and 1, so the same job can succeed for one and be
    // refused for the other.
    FServer.CreateUser(S("secretariaat"), {{S("TDKOIngavePuntenPerVakForm"), 5},
                                           {S("TDKOIngavePuntenPerLeerkrachtForm"), 1}});
    // A connection of this user's own, so the server judges the rights of this login and not those
    // of the user under whom the tests run.
    auto verbinding = FServer.Login(S("secretariaat"));
    const int jobID = Serverjobs::GetJobID(*verbinding);
    const QDate datum(2026, 12, 17);
    // The subject screen's user prepares per subject...
    Serverjobs::PrepareJob(*verbinding, Dkopuntenjobs::JobIngavePunten, jobID,
                           Serverjobs::CreateJobData({0, cPiano, 0, 7702, 7702, datum, 0, 0, 0}));
    // The ten rows show that the first preparation really ran; without this check a user refused
    // everywhere would also pass the next expectation.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 10);
    // ... but not per teacher, where he only reads.
    EXPECT_THROW(Serverjobs::PrepareJob(*verbinding, Dkopuntenjobs::JobIngavePunten, jobID,
                                        Serverjobs::CreateJobData({1, cLeerkracht, 0, 7702, 7702, datum, 0, 0, 0})),
                 std::exception);
}

} // namespace
