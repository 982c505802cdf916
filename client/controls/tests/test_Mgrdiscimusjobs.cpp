// The registry of department job types and the base of their parameter
// frames.
#include "Mgrdiscimusjobs.h"

#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dmqumo.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mgrdiscimusjobs;

// Overrides none of the hooks, so what it answers is the base class's own default. Its factory
// also serves where any valid frame class will do.
class TFrameA : public TDiscimusJobParamsFrame
{
public:
    using TDiscimusJobParamsFrame::TDiscimusJobParamsFrame;
};

// Answers each hook with a value the base does not give (true and 600 against false and -1), which
// shows that the public calls reach the overrides. Inits counts the calls of DoInitDataModule.
class TFrameB : public TDiscimusJobParamsFrame
{
public:
    using TDiscimusJobParamsFrame::TDiscimusJobParamsFrame;
    bool DoJobdataReady() override { return true; }
    int GetWebserviceCalltype() override { return 600; }
    void DoInitDataModule(TDMQumo&) override { ++Inits; }
    int Inits = 0;
};

class DiscimusJobsTest : public ::testing::Test
{
protected:
    // The registry outlives a test, and the tests count its definitions, so the whole valid range
    // is emptied. Types that were not registered may be passed too: unregistering them does
    // nothing.
    void TearDown() override
    {
        for (int type = 1; type <= 11; ++type)
            UnRegisterDiscimusJobType(type);
    }
};

TEST_F(DiscimusJobsTest, RegisteringATypeTwiceUpdatesItsOneDefinition)
{
    // Registered before type 3, so that type 3 stands at position 1 and a position cannot be
    // mistaken for a type.
    RegisterDiscimusJobType(1, QStringLiteral("TEen"), &CreateDiscimusJobParamsFrame<TFrameA>);
    TDiscimusJobDef* first = RegisterDiscimusJobType(3, QStringLiteral("TOud"), &CreateDiscimusJobParamsFrame<TFrameA>);
    TDiscimusJobDef* second = RegisterDiscimusJobType(3, QStringLiteral("TNieuw"), &CreateDiscimusJobParamsFrame<TFrameB>);

    // The second registration changes the existing definition in place: pointers handed out
    // earlier stay good, and the count is 2 after three calls.
    EXPECT_EQ(first, second);
    TDiscimusJobManager& manager = DiscimusJobManager();
    ASSERT_EQ(manager.GetJobDefCount(), 2);
    EXPECT_EQ(manager.IndexofType(3), 1);
    const TDiscimusJobDef* def = manager.GetJobDef(3);
    EXPECT_EQ(def->JobType(), 3);
    // The job name follows from the type number; only the form name and the frame class come from
    // the registration.
    EXPECT_EQ(def->JobName(), QStringLiteral("Aanwezigheidsinformatie"));
    EXPECT_EQ(def->DetailsFormName(), QStringLiteral("TNieuw"));
    EXPECT_EQ(def->JobParamsFrameClass(), &CreateDiscimusJobParamsFrame<TFrameB>);
    EXPECT_EQ(GetJobDescription(1), QStringLiteral("Dubbele inschrijvingen"));
    // GetJobD takes a position and GetJobDef a type. With two definitions position 2 is past the
    // end and gives nullptr.
    EXPECT_EQ(manager.GetJobD(0)->JobType(), 1);
    EXPECT_EQ(manager.GetJobD(2), nullptr);
}

TEST_F(DiscimusJobsTest, AnUnregisteredTypeIsUnknown)
{
    RegisterDiscimusJobType(5, QStringLiteral("TOndersteuning"), &CreateDiscimusJobParamsFrame<TFrameA>);
    RegisterDiscimusJobType(11, QStringLiteral("TLoopbanen"), &CreateDiscimusJobParamsFrame<TFrameA>);
    EXPECT_EQ(GetJobDescription(5), QStringLiteral("Leerlingen met ondersteuning"));
    EXPECT_EQ(GetJobDescription(11), QStringLiteral("Raadpleeg schoolloopbanen"));

    UnRegisterDiscimusJobType(5);
    UnRegisterDiscimusJobType(5); // a second time: nothing
    EXPECT_EQ(GetJobDescription(5), QStringLiteral("Onbekend Discimus job type: 5"));
    // FindJobDef and IndexofType report an unknown type by their result, while GetJobDef raises.
    EXPECT_EQ(DiscimusJobManager().FindJobDef(5), nullptr);
    EXPECT_EQ(DiscimusJobManager().IndexofType(5), -1);
    try {
        DiscimusJobManager().GetJobDef(5);
        FAIL() << "GetJobDef raised nothing";
    } catch (const EQumoError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Onbekend Discimus Jobtype : 5"));
    }
    EXPECT_EQ(DiscimusJobManager().GetJobDefCount(), 1);
}

TEST_F(DiscimusJobsTest, TypesOutsideTheNameTableAreRefused)
{
    // 0 and 12 lie just outside the valid range of 1 to 11.
    for (const int type : {0, 12, -1}) {
        EXPECT_THROW(RegisterDiscimusJobType(type, QStringLiteral("TX"), &CreateDiscimusJobParamsFrame<TFrameA>),
                     EQumoError)
            << type;
    }
    EXPECT_EQ(DiscimusJobManager().GetJobDefCount(), 0);
}

TEST_F(DiscimusJobsTest, AFrameThatOverridesNothingIsNeverReady)
{
    std::unique_ptr<TDiscimusJobParamsFrame> frame(CreateDiscimusJobParamsFrame<TFrameA>(nullptr));
    QStringList params;
    frame->GetJobParams(params);
    EXPECT_TRUE(params.isEmpty());
    EXPECT_EQ(frame->WebserviceCalltype(), -1);
    EXPECT_EQ(frame->GetExtraJobInfo(), QString());
    EXPECT_FALSE(frame->JobDataReady());
    // Start values other than -1 prove that the call writes both variables.
    int jobID = 7;
    int jobType = 8;
    frame->GetSelectionJobInfo(jobID, jobType);
    EXPECT_EQ(jobID, -1);
    EXPECT_EQ(jobType, -1);
    QStringList settings{QStringLiteral("a=1")};
    frame->SaveSettings(settings);
    frame->RestoreSettings(settings);
    EXPECT_EQ(settings, QStringList{QStringLiteral("a=1")});
}

TEST_F(DiscimusJobsTest, InitDataModulePutsTheFramesDatasetsOnTheSessionFirst)
{
    TTestServer server;
    TDMQumo dm(server.Connection());
    TFrameB frame;
    TQumoClientDataSet* leerlingen = frame.CreateClientDataSet(QStringLiteral("DSPLeerlingen"));
    ASSERT_EQ(leerlingen->OwnConnection(), nullptr);
    // Gives the frame's dataset the connection of the data module and also calls the frame's own
    // hook; Open comes after it because the dataset had no connection of its own before.
    frame.InitDataModule(dm);
    EXPECT_EQ(leerlingen->OwnConnection(), server.Connection());
    EXPECT_EQ(frame.Inits, 1);
    leerlingen->Open();
    EXPECT_EQ(leerlingen->RecordCount(), 40); // the pupils and the adult-education participants
    EXPECT_TRUE(frame.JobDataReady());
    EXPECT_EQ(frame.WebserviceCalltype(), 600);
}

} // namespace
