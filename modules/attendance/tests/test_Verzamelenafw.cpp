// Collecting a month's absence codes from "&Afwezigheden|&Verzamelen": the
// runs of job 129 the screen asks for, per month and per ticked class, on
// the demo school.

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "school/Schooljobs.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Lists compared as one line, readable when they differ.
std::string L(const QStringList& list)
{
    // An empty list gives an empty line, which is how the tests below state that no dialog text
    // appeared.
    return list.join(QStringLiteral(" | ")).toStdString();
}

// The IS_ID on which Open() positions the institution list. It returns as the last value of the
// expected runs.
constexpr int cSintMichiels = 2;

// Job 129 is answered by a recorder, so the tests see what the screen asks for and in which order
// without any collecting being done.
class VerzamelenAfwTest : public TModuleTest
{
protected:
    VerzamelenAfwTest() : TModuleTest("VerzamelenAfwTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The school's jobs are registered before the recorder, which takes 129 for itself at the
        // end of the set-up.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
        TServerJobHandler recorder;
        // Keeps the number and the arguments of the run and answers with an empty result, which
        // the screen takes as a run without messages.
        recorder.Execute = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            FJobIDs << jobID;
            FCalls << data.toList();
            return TJobResult{};
        };
        recorder.RightsKey = S("*");
        recorder.RunsWithoutJobID = true;
        FServer.Server().RegisterJobHandler(129, std::move(recorder));
    }

    // Opens the screen as a user would, from the institution list standing on cSintMichiels. Gives
    // nullptr when a form is missing, so callers assert on the result before using it.
    TQumoDBForm* Open(const QDate& werkdatum)
    {
        // Set before the forms are made, because the screen ticks the month of the work date when
        // it is shown.
        Adminprefs::WerkDatum() = QDateTime(werkdatum, QTime(8, 0));
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwBrowseInstellingenForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
        // The data source of the list is the master, so the screen takes over the institution
        // located above.
        auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(lijst, S("TVerzamelenAfwForm"), lijst->MainDataSource()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Sets all twelve boxes and not just the given ones: {1, 9} also unticks October, which the
    // screen had ticked itself. An empty list leaves no month ticked.
    static void Maanden(TQumoDBForm* form, std::initializer_list<int> maanden)
    {
        for (int maand = 1; maand <= 12; ++maand)
            form->findChild<QCheckBox*>(S("CBMaand%1").arg(maand))->setChecked(std::find(maanden.begin(), maanden.end(), maand) != maanden.end());
    }

    // The text of the button tells which step comes next, fetching the classes or collecting.
    static QString Knop(TQumoDBForm* form) { return form->findChild<QToolButton*>(S("BActie"))->text(); }

    // A run as "first day|scope|id|work date|institution".
    QStringList Runs() const
    {
        QStringList runs;
        for (const QVariantList& call : FCalls) {
            QStringList values;
            // Positions 0 and 3 hold dates as numbers and are written as ISO dates; the others are
            // taken as text.
            for (int i = 0; i < call.size(); ++i)
                values << (i == 0 || i == 3 ? Sysutils::DateTimeToQDate(call.at(i).toDouble()).toString(Qt::ISODate)
                                            : call.at(i).toString());
            runs << values.join(QLatin1Char('|'));
        }
        return runs;
    }

    // Both lists grow by one entry per run, so the same index belongs to the same run.
    QList<int> FJobIDs;
    QList<QVariantList> FCalls;
};

} // namespace

TEST_F(VerzamelenAfwTest, WholeInstitutionRunsOncePerMonthInSchoolYearOrder)
{
    TQumoDBForm* form = Open(QDate(2023, 10, 10));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Afwezigheden verzamelen"));
    // The work date's month is checked on show.
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBMaand10"))->isChecked());
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBMaand5"))->text(), S("M&ei"));
    EXPECT_EQ(Knop(form), S("&Verzamelen"));
    // Given as January and September, but September has to run first: in the school year of
    // October 2023 it falls in 2023 and January in 2024.
    Maanden(form, {1, 9});
    Trigger(form, "AExecute");
    EXPECT_EQ(FJobIDs, (QList<int>{129, 129}));
    EXPECT_EQ(L(Runs()), L((QStringList{S("2023-09-01|3|2|2023-10-10|2"), S("2024-01-01|3|2|2023-10-10|2")})));
    EXPECT_EQ(L(FDialogs.Texts()), L(QStringList()));
}

TEST_F(VerzamelenAfwTest, SelectedClassesRunPerMonthInListOrderAndAnotherInstitutionDropsTheList)
{
    // A class of the same institution is added, so that the list has three rows and their order
    // means something.
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) "
           "VALUES (960, 2, 2, '3A', 'Derde jaar A-stroom')"));
    Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES (960, 960, '3A', 'Derde jaar')"));
    TQumoDBForm* form = Open(QDate(2026, 11, 17));
    ASSERT_NE(form, nullptr);
    form->findChild<QRadioButton*>(S("RGScope1"))->click();
    EXPECT_EQ(Knop(form), S("&Ophalen klassen"));
    Maanden(form, {});
    // Without a month there is nothing to collect, so the classes cannot be fetched either.
    EXPECT_FALSE(Enabled(form, "APrepare"));
    Maanden(form, {11, 2});
    Trigger(form, "APrepare");
    EXPECT_EQ(Knop(form), S("&Verzamelen"));
    auto* klassen = dynamic_cast<TQumoClientDataSet*>(form->MainDataSet());
    ASSERT_EQ(klassen->RecordCount(), 3);

    // Nothing ticked: nothing runs.
    Trigger(form, "ASelectNone");
    Trigger(form, "AExecute");
    EXPECT_TRUE(FCalls.isEmpty());

    Trigger(form, "ASelectAll");
    // The expected order is read from the list itself, so the test does not fix how the classes
    // are sorted.
    QStringList volgorde;
    for (klassen->First(); !klassen->Eof(); klassen->Next())
        volgorde << klassen->FieldByName(S("J_INTEGER1"))->AsString();
    Trigger(form, "AExecute");
    QStringList verwacht;
    // Months form the outer loop: the three classes for November 2026, then the same three for
    // February 2027, six runs in all.
    for (const char* maand : {"2026-11-01", "2027-02-01"})
        for (const QString& klas : volgorde)
            verwacht << S("%1|2|%2|2026-11-17|2").arg(S(maand), klas);
    EXPECT_EQ(L(Runs()), L(verwacht));

    // Another institution: the list goes, its job rows too.
    const int klasJob = klassen->ParamByName(S("J_JOBID"))->Value().toInt();
    // The job number was read just before this change, because the change closes the list it came
    // from.
    form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->SetLookupID(1);
    EXPECT_FALSE(klassen->Active());
    EXPECT_EQ(Knop(form), S("&Ophalen klassen"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(klasJob)).toInt(), 0);
    EXPECT_EQ(L(FDialogs.Texts()), L(QStringList()));
}
