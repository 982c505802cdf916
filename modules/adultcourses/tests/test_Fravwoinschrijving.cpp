// The contract of the enrolment wizard's pages, through small pages derived
// here: the root's answers, the participant id and its event, the job calls
// with and without the owning screen's events (reaching the in-memory
// server), the title line and the reloading of lists.

#include "Fravwoinschrijving.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Lookupedit.h"

#include <QLabel>

// Qt's namespace macros keep this function in QString's own namespace, where argument-dependent
// lookup from gtest finds it. Without it a failed comparison prints a QString as a container of
// separate characters.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A page that overrides nothing.
class TKalePagina : public TVWOInschrijvingFrame
{
};

// A page that counts the wizard's question about the default button.
class TTellendePagina : public TVWOInschrijvingFrame
{
public:
    int DefaultGevraagd = 0;
    bool GetNextDefault() override
    {
        // Counts first and then hands over to the root, so the answer stays the root's own and
        // only the number of questions is added.
        ++DefaultGevraagd;
        return TVWOInschrijvingFrame::GetNextDefault();
    }
};

// Job type under which the wired case registers its own handler. The case without events uses the
// same number while no handler stands behind it.
constexpr int cTestJob = 9347;

class FravwoinschrijvingTest : public TModuleTest
{
protected:
    FravwoinschrijvingTest() : TModuleTest("FravwoinschrijvingTest") {}
};

TEST_F(FravwoinschrijvingTest, APageThatOverridesNothingKeepsBothActionsDisabled)
{
    TKalePagina pagina;
    EXPECT_FALSE(pagina.NextOK());
    EXPECT_FALSE(pagina.PreviousOK());
    // The ampersand marks the access key, so these texts also fix n for the next button and r for
    // the previous one.
    EXPECT_EQ(pagina.NextCaption(), S("Volge&nde"));
    EXPECT_EQ(pagina.PreviousCaption(), S("Vo&rige"));
    EXPECT_FALSE(pagina.NextIsDefault());
    // The lifecycle calls do nothing; the user id is kept.
    pagina.SetNextDefault(true);
    // The root does not remember the value just set: true went in and the answer is still false. A
    // page that wants to be the default must answer so itself through GetNextDefault.
    EXPECT_FALSE(pagina.NextIsDefault());
    pagina.InitFrame();
    pagina.ResetData();
    pagina.LoadData();
    pagina.CheckData();
    pagina.SaveData();
    pagina.ReloadFromServer();
    pagina.SetMasterBrowser(nullptr);
    pagina.SetUserID(12);
    EXPECT_EQ(pagina.UserID, 12);
    // A page asks the root only when it is asked.
    TTellendePagina tellend;
    EXPECT_FALSE(tellend.NextIsDefault());
    // One NextIsDefault gives exactly one GetNextDefault. A virtual call from the base constructor
    // would not reach this override, so the count covers only questions put after construction.
    EXPECT_EQ(tellend.DefaultGevraagd, 1);
}

TEST_F(FravwoinschrijvingTest, SettingTheParticipantIdTellsWhetherHeIsNew)
{
    TKalePagina pagina;
    QList<bool> gemeld;
    pagina.OnSettingCursistID = [&gemeld](bool nieuw) { gemeld << nieuw; };
    // The cases lie on both sides of the border: 0 and -1 report a new participant, 1 and higher
    // an existing one.
    const struct
    {
        int ID;
        bool Nieuw;
    } cases[] = {{0, true}, {-1, true}, {1, false}, {97401, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ID);
        // Emptied for each case, so the comparison with a list of one value also proves that the
        // event fires exactly once per set.
        gemeld.clear();
        pagina.SetCursistID(c.ID);
        EXPECT_EQ(pagina.CursistID(), c.ID);
        EXPECT_EQ(gemeld, QList<bool>{c.Nieuw});
    }
    // Without the event the id is still set.
    pagina.OnSettingCursistID = nullptr;
    // The id goes from 97401 to 5 here, so a setter that returned early for lack of an event would
    // still show the old id.
    pagina.SetCursistID(5);
    EXPECT_EQ(pagina.CursistID(), 5);
}

TEST_F(FravwoinschrijvingTest, WithoutTheScreensEventsTheJobCallsDoNothing)
{
    TKalePagina pagina;
    // -1 stands for no job id as long as OnGetJobid is empty. The wired case below expects an id
    // above 0.
    EXPECT_EQ(pagina.GetJobId(), -1);
    EXPECT_NO_THROW(pagina.ExecuteJob(cTestJob, 1, QVariant()));
    EXPECT_NO_THROW(pagina.PrepareJob(cTestJob, 1, QVariant()));
    EXPECT_NO_THROW(pagina.ClearJob(cTestJob, 1, QVariant()));
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(FravwoinschrijvingTest, AWiredPageReachesTheServersJobThroughItsScreen)
{
    // The job on the server notes what reaches it, in order.
    QStringList bereikt;
    TServerJobHandler job;
    job.RightsKey = S("*");
    const auto waarden = [](const QVariant& data) {
        // The job data arrives as one QVariant holding a list. Turning the values into text drops
        // their types: the integer 1 becomes 1 and a QDate becomes its ISO form, such as
        // 2025-09-14.
        QStringList list;
        for (const QVariant& v : data.toList())
            list << v.toString();
        return list.join(u',');
    };
    // The three handlers refer to bereikt and waarden, which are locals of this body, so the job
    // may be called only while the body runs.
    job.Prepare = [&](TEmbeddedSession&, int jobID, const QVariant& data) {
        bereikt << S("prepare %1: ").arg(jobID) + waarden(data);
    };
    job.Execute = [&](TEmbeddedSession&, int jobID, const QVariant& data) -> TJobResult {
        bereikt << S("execute %1: ").arg(jobID) + waarden(data);
        return TJobResult{};
    };
    job.Clean = [&](TEmbeddedSession&, int jobID, const QVariant& data) {
        bereikt << S("clean %1: ").arg(jobID) + waarden(data);
    };
    FServer.Server().RegisterJobHandler(cTestJob, job);

    TQumoForm scherm;
    // Only the screen gets a connection. The page has none of its own and reaches the server
    // through the four events wired below.
    scherm.SetConnection(FServer.Connection());
    TKalePagina pagina;
    pagina.ExecJob = [&scherm](int type, int id, const QVariant& data) { return scherm.ExecuteJob(type, id, data); };
    // The page hands on the job type first and the job id second. Both are plain integers, so
    // swapping them would compile without complaint.
    pagina.PrepJob = [&scherm](int type, int id, const QVariant& data) {
        scherm.PrepareJob(type, id, data);
        return QString();
    };
    pagina.ClrJob = [&scherm](int type, int id, const QVariant& data) {
        scherm.CleanJob(type, id, data);
        return QString();
    };
    pagina.OnGetJobid = [&scherm] { return scherm.GetJobID(); };

    const int jobID = pagina.GetJobId();
    ASSERT_GT(jobID, 0);
    pagina.PrepareJob(cTestJob, jobID, TQumoForm::CreateJobData({1, S("voorbereid")}));
    pagina.ExecuteJob(cTestJob, jobID, TQumoForm::CreateJobData({2, QDate(2025, 9, 14)}));
    pagina.ClearJob(cTestJob, jobID, TQumoForm::CreateJobData({3}));
    // The handlers write down the id they receive, so this shows the order of the three calls as
    // well as the id and the values of each.
    EXPECT_EQ(bereikt, (QStringList{S("prepare %1: 1,voorbereid").arg(jobID),
                                    S("execute %1: 2,2025-09-14").arg(jobID), S("clean %1: 3").arg(jobID)}));
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(FravwoinschrijvingTest, TheTitleLineCountsWholeYearsUpToTheEnrolmentDate)
{
    TQumoClientDataSet cursist;
    // The dataset lives in memory: the field definitions come first, CreateDataSet builds it from
    // them, and only then can a row be appended.
    cursist.FieldDefs().Add(S("j_text1"), TFieldType::ftString, 40);
    cursist.FieldDefs().Add(S("j_text2"), TFieldType::ftString, 40);
    cursist.FieldDefs().Add(S("j_date1"), TFieldType::ftDate);
    cursist.CreateDataSet();
    cursist.Append();
    cursist.FieldByName(S("j_text1"))->SetAsString(S("Amira"));
    cursist.FieldByName(S("j_text2"))->SetAsString(S("Benali"));
    cursist.FieldByName(S("j_date1"))->SetValue(QDate(2000, 9, 15));
    cursist.Post();

    TKalePagina pagina;
    QLabel titel;
    // The expected date is made with the short date format of the current settings. The last check
    // of this case pins it to 15/09/2000, so expectation and caption cannot both drift unnoticed.
    const QString geboorte = Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(QDate(2000, 9, 15)));
    const struct
    {
        QDate Inschrijfdatum;
        int Jaar;
    } cases[] = {{QDate(2025, 9, 14), 24}, {QDate(2025, 9, 15), 25}, {QDate(2026, 9, 14), 25}};
    // Born on 15 September 2000: the day before the birthday in 2025 gives 24, the birthday itself
    // 25, and the day before the next one still 25. Subtracting the years alone would give 25, 25
    // and 26.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Inschrijfdatum.toString(Qt::ISODate).toStdString());
        pagina.Inschrijfdatum = c.Inschrijfdatum;
        pagina.SetCursistCaption(&titel, &cursist);
        EXPECT_EQ(titel.text(), S("Amira Benali - %1 (%2 jaar)").arg(geboorte).arg(c.Jaar));
    }
    EXPECT_EQ(geboorte, S("15/09/2000"));
}

TEST_F(FravwoinschrijvingTest, ReloadRefreshesACacheAndReopensAnyOtherListQuietly)
{
    // A cached list reads the server again.
    TQumoCachedClientDataSet tarieven(S("DSPSelectVWOTarieven"));
    tarieven.ParamByName(S("WERKDATUM"))->SetValue(QDate(2026, 12, 17));
    tarieven.Open();
    const int voor = tarieven.RecordCount();
    // The new rate starts on 2026-01-01, before the WERKDATUM of 2026-12-17, so it belongs in the
    // list and the count must rise by one.
    Exec(S("INSERT INTO VWOTARIEF (VTA_ID, VTA_CODE, VTA_NAAM, VTA_AANVANGSDATUM) "
           "VALUES (97490, 'NIEUW', 'Nieuw tarief', '2026-01-01')"));
    TVWOInschrijvingFrame::Reload(&tarieven);
    EXPECT_EQ(tarieven.RecordCount(), voor + 1);

    // A plain list opens again; when that fails it stays closed, silently.
    TQumoClientDataSet cursisten(S("DSPBrowseVWOCursisten"));
    cursisten.Open();
    // The career rows go first because they refer to the enrolment that is deleted next.
    Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = 97401"));
    Exec(S("DELETE FROM VWOINSCHRIJVING WHERE VWI_ID = 97401"));
    TVWOInschrijvingFrame::Reload(&cursisten);
    ASSERT_TRUE(cursisten.Active());
    EXPECT_EQ(cursisten.RecordCount(), 19);
    // With the table renamed the list's query can no longer run, which makes the reopening fail on
    // purpose.
    Exec(S("ALTER TABLE VWOINSCHRIJVING RENAME TO VWOINSCHRIJVING_WEG"));
    EXPECT_NO_THROW(TVWOInschrijvingFrame::Reload(&cursisten));
    // After the failure the list is closed rather than still showing its earlier 19 rows, and no
    // dialog tells of it.
    EXPECT_FALSE(cursisten.Active());
    EXPECT_EQ(FDialogs.Count(), 0);
    Exec(S("ALTER TABLE VWOINSCHRIJVING_WEG RENAME TO VWOINSCHRIJVING"));
    TVWOInschrijvingFrame::Reload(nullptr);
}

TEST_F(FravwoinschrijvingTest, GetCDSGivesTheOpenedListBehindALookUpOrSearchControl)
{
    TQumoClientDataSet tarieven(S("DSPSelectVWOTarieven"));
    // The parameter is filled in beforehand because GetCDS itself opens the list, as the closed
    // state checked below makes visible.
    tarieven.ParamByName(S("WERKDATUM"))->SetValue(QDate(2026, 12, 17));
    TQumoLookupEdit editor;
    editor.SetLookupDataSet(&tarieven, S("VTA_ID"), S("VTA_CODE"));
    ASSERT_FALSE(tarieven.Active());
    EXPECT_EQ(TVWOInschrijvingFrame::GetCDS(&editor), &tarieven);
    EXPECT_TRUE(tarieven.Active());
    EXPECT_EQ(tarieven.RecordCount(), 15);

    TCustomSearchControl zoeken;
    TQumoClientDataSet cursisten(S("DSPBrowseVWOCursisten"));
    zoeken.SetLookupDataSet(&cursisten, S("LL_ID"), S("LL_NAAM"));
    EXPECT_EQ(TVWOInschrijvingFrame::GetCDS(&zoeken), &cursisten);
    EXPECT_TRUE(cursisten.Active());

    // A list that is no client dataset, or none at all: nothing.
    TDataSet eigen;
    // This dataset has a field and is created like the others, so its class is the only reason for
    // the null answer.
    eigen.FieldDefs().Add(S("ID"), TFieldType::ftInteger);
    eigen.CreateDataSet();
    TQumoLookupEdit zonder;
    zonder.SetLookupDataSet(&eigen, S("ID"), S("ID"));
    EXPECT_EQ(TVWOInschrijvingFrame::GetCDS(&zonder), nullptr);
    TQumoLookupEdit leeg;
    EXPECT_EQ(TVWOInschrijvingFrame::GetCDS(&leeg), nullptr);
    // The cast gives the null pointer a type, because a bare nullptr does not say which kind of
    // control is meant.
    EXPECT_EQ(TVWOInschrijvingFrame::GetCDS(static_cast<TQumoCustomLookupEdit*>(nullptr)), nullptr);
}

} // namespace
