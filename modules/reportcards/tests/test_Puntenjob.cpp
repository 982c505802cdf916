// Job 88 on the demo school: the grades of class 6A (class 5, pupils with
// career ids 21..26) gathered into one batch, the posted changes stored and
// nothing else, and the server's own check of the entry screen's edit right.

#include "Rapporten.h"
#include "Testserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "grades/Puntenjobs.h"
#include "rtl/Rtlerrors.h"
#include "school/Schooljobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int cJob = Puntenjobs::JobPuntenIngave;
// The rights test adds 1 to 3 and 11 to 13 to this number, so keep the ids just above it free.
constexpr int cJobID = 8801;

// Periods P1 (column 1) and P2 (column 2); subject parts WIS1 and NED1.
QVariant JobData(int soort, int id, int vakleraar = 0)
{
    // The job reads this list by position. Kind 0 takes a class id, as in (0, 5); kind 1 takes a
    // pupil's career id, as in (1, 23).
    QVariantList data{soort, id, QDate(2026, 12, 17), 1, QVariantList{1, 1, 2, 2}, QVariant(),
                      QVariantList{111, 121}, vakleraar};
    return data;
}

// Each test follows the same path: PrepareJob fills the job row, OpenBatch reads it, the test
// changes grades in memory, PostBatch writes the batch back and ExecuteJob stores it. Punt then
// reads the database directly, so a result never comes from the batch itself.
class PuntenJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The data sets in the tests are built without a connection and rely on this default.
        FServer.MakeDefault();
    }

    QVariant Value(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        // No row and a NULL column both satisfy isNull(), and toInt() makes 0 of either.
        return q.next() ? q.value(0) : QVariant();
    }

    // The grade column of a pupil (by career id) in class 5.
    QVariant Punt(int lbID, int mnID, int kolom)
    {
        // The column number becomes part of the field name: kolom 2 reads LP_PUNT2.
        return Value(QStringLiteral("SELECT LP_PUNT%1 FROM LEERLINGPUNT JOIN INUIT ON IU_LEERLING_FK = LP_LEERLING_FK "
                                    "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID WHERE LB_ID = %2 AND LP_KLAS_FK = 5 "
                                    "AND LP_VAKONDERDEEL_FK = %3 AND LP_BLOK = 0")
                         .arg(kolom)
                         .arg(lbID)
                         .arg(mnID));
    }

    // Opens the job's batch as the entry screen does.
    void OpenBatch(TQumoClientDataSet& cds, TIngavePuntenGroep& groep)
    {
        // The parameter selects the job row, so it must be set before Open.
        cds.ParamByName(S("J_JobId"))->SetAsInteger(cJobID);
        cds.Open();
        // A failing ASSERT leaves only this helper; the calling test runs on with an unfilled
        // group.
        ASSERT_EQ(cds.RecordCount(), 1);
        groep.LoadFromBlobField(*cds.FieldByName(S("J_MEMO")));
    }

    void PostBatch(TQumoClientDataSet& cds, const TIngavePuntenGroep& groep)
    {
        cds.Edit();
        groep.SaveToBlobField(*cds.FieldByName(S("J_MEMO")));
        cds.Post();
        cds.ApplyUpdates(0);
    }

    TTestServer FServer;
};

TEST_F(PuntenJobTest, GathersTheClassAndStoresOnlyTheChangedGrades)
{
    auto& server = *FServer.Session();
    // OpenBatch expects exactly one row for the job id, so anything left under it goes first.
    server.CleanJob(cJob, cJobID, JobData(0, 5));
    server.PrepareJob(cJob, cJobID, JobData(0, 5));

    TQumoClientDataSet cds(S("DSPPunten"));
    TIngavePuntenGroep groep;
    OpenBatch(cds, groep);
    ASSERT_EQ(groep.Count(), 6);
    TIngavePuntenGroepItem* eerste = groep.LeerlingByLBID(21);
    TIngaveVakPuntenItem* wis = eerste->VakPunten().VakByID(111);
    ASSERT_EQ(wis->PeriodePunten().Count(), 2);
    EXPECT_EQ(wis->PeriodePunten().FindPeriodeByID(1)->Punt(), Punt(21, 111, 1).toInt());
    EXPECT_EQ(wis->PeriodePunten().FindPeriodeByID(1)->Kolom(), 1);
    // In the batch -1 stands for no grade, so it differs from a real 0.
    EXPECT_EQ(wis->PeriodePunten().FindPeriodeByID(2)->Punt(), -1);
    // The demo remark on Lezen, in its older plain form.
    TIngaveVakPuntenItem* ned = eerste->VakPunten().VakByID(121);
    ASSERT_EQ(ned->Opmerkingen().Count(), 1);
    EXPECT_EQ(ned->Opmerkingen().Items(0)->Opmerking(), S("Leest vlot en met inleving."));

    // P1 and P2 of one subject part share a row; this value shows that writing P2 leaves P1 alone.
    const QVariant nedVoor = Punt(22, 121, 1);
    wis->PeriodePunten().FindPeriodeByID(1)->SetPunt(4100);
    groep.LeerlingByLBID(22)->VakPunten().VakByID(121)->PeriodePunten().FindPeriodeByID(2)->SetPunt(7300);
    PostBatch(cds, groep);
    server.ExecuteJob(cJob, cJobID, QVariant(1));

    EXPECT_EQ(Punt(21, 111, 1).toInt(), 4100);
    EXPECT_EQ(Punt(22, 121, 2).toInt(), 7300);
    EXPECT_EQ(Punt(22, 121, 1), nedVoor);
    // The two changes touch two rows, pupil 21 for WIS1 and pupil 22 for NED1. A third stamped row
    // would mean that an unchanged grade was written too. Rows with a remark are not counted.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_VERANDERDOP IS NOT NULL AND LP_OPMERKING IS NULL"))
                  .toInt(),
              2);

    // A new start reads what is stored now; cleaning leaves no job row.
    server.CleanJob(cJob, cJobID, JobData(0, 5));
    server.PrepareJob(cJob, cJobID, JobData(0, 5));
    // A fresh data set and group, so that 7300 can only come from the newly prepared job.
    TQumoClientDataSet opnieuw(S("DSPPunten"));
    TIngavePuntenGroep tweede;
    OpenBatch(opnieuw, tweede);
    EXPECT_EQ(tweede.LeerlingByLBID(22)->VakPunten().VakByID(121)->PeriodePunten().FindPeriodeByID(2)->Punt(), 7300);
    server.CleanJob(cJob, cJobID, JobData(0, 5));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(cJobID)).toInt(), 0);
}

TEST_F(PuntenJobTest, OnePupilAndAClearedGrade)
{
    auto& server = *FServer.Session();
    server.PrepareJob(cJob, cJobID, JobData(1, 23));
    TQumoClientDataSet cds(S("DSPPunten"));
    TIngavePuntenGroep groep;
    OpenBatch(cds, groep);
    ASSERT_EQ(groep.Count(), 1);
    EXPECT_EQ(groep.Items(0)->LBID(), 23);
    // Clearing a grade must end as NULL in the database, not as a stored -1.
    groep.Items(0)->VakPunten().VakByID(111)->PeriodePunten().FindPeriodeByID(1)->SetPunt(-1);
    PostBatch(cds, groep);
    server.ExecuteJob(cJob, cJobID, QVariant(1));
    EXPECT_TRUE(Punt(23, 111, 1).isNull());
    // Pupil 24 is in the same class but outside this batch, so the grade must survive.
    EXPECT_FALSE(Punt(24, 111, 1).isNull());
}

TEST_F(PuntenJobTest, StoringNeedsTheEditRightOfTheEntryScreen)
{
    struct TCase
    {
        const char* Sleutel;
        int Soort;
        int ID;
        int Vakleraar;
    };
    // Each row pairs a screen's right with the job that screen starts. The first and third differ
    // only in the last job value, the subject teacher.
    const TCase cases[] = {{"TPuntenIngavePerKlasForm", 0, 5, 0},
                           {"TPuntenIngavePerLeerlingForm", 1, 21, 0},
                           {"TPuntenIngavePerVakleraarForm", 0, 5, 1}};
    int n = 0;
    for (const TCase& c : cases) {
        const QString naam = QStringLiteral("lezer%1").arg(++n);
        // Level 1 is enough to prepare the job but not to execute it.
        FServer.CreateUser(naam, {{S(c.Sleutel), 1}});
        auto connection = FServer.Login(naam);
        IQumoAppServer& server = connection->Server();
        const QVariant voor = Punt(21, 111, 1);
        // Outside the try on purpose: a refusal here fails the test.
        server.PrepareJob(cJob, cJobID + n, JobData(c.Soort, c.ID, c.Vakleraar));
        // Stays empty when nothing is thrown, so a job that is wrongly allowed fails the check
        // below.
        QString fout;
        try {
            server.ExecuteJob(cJob, cJobID + n, QVariant(1));
        } catch (const Exception& e) {
            fout = e.Message();
        }
        EXPECT_TRUE(fout.contains(S("Onvoldoende rechten"))) << c.Sleutel << ": " << fout.toStdString();
        EXPECT_EQ(Punt(21, 111, 1), voor);
        // Another screen's right does not let him prepare.
        const int ander = c.Soort == 1 ? 0 : 1;
        // Without this the first refusal's text would satisfy the second check.
        fout.clear();
        try {
            // Kind 1 is swapped for class 5 and kind 0 for pupil 21, under ids 8812 to 8814, apart
            // from the jobs prepared above.
            server.PrepareJob(cJob, cJobID + 10 + n, JobData(ander, ander == 1 ? 21 : 5));
        } catch (const Exception& e) {
            fout = e.Message();
        }
        EXPECT_TRUE(fout.contains(S("Onvoldoende rechten"))) << c.Sleutel;
    }
}

} // namespace
