// The check of the Bingel synchronisation on the demo school: the filter
// before and after a run, two runs on one job id, the row colours, the
// links a message enables, the moment of the last synchronisation and the
// messages the server gives (synchronisation itself is not available).

#include "Frmbingelcontrole.h"
#include "Moduletest.h"
#include "Regpupiladmin.h"
#include "db/Db.h"
#include "school/Schooljobs.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Registers the school jobs with the test server and the pupil administration forms with the form
// manager, so that a form opened with Open can run its job. The results are then read in two ways:
// through the form's CDSMeldingen, which obeys the filter, and with a count on JOBDATA, which does
// not.
class BingelcontroleTest : public TModuleTest
{
protected:
    BingelcontroleTest() : TModuleTest("BingelcontroleTest") {}

    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    TBingelControleForm* Open(int instelling)
    {
        return OpenFromList<TBingelControleForm>("TLLHulpBrowseISForm", "IS_ID", instelling);
    }

    // Turns each row into type/severity/text. The first two are trimmed because the codes can
    // carry trailing spaces, so "rood  " still gives "Instelling/rood/Synchronisatie". The walk
    // leaves the dataset at its end; a test that needs a current row has to Locate one afterwards.
    static QStringList Meldingen(TDataSet& dataSet)
    {
        QStringList rijen;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            rijen << dataSet.FieldByName(S("TYPECONTROLE"))->AsString().trimmed() + S("/")
                         + dataSet.FieldByName(S("TYPEMELDING"))->AsString().trimmed() + S("/")
                         + dataSet.FieldByName(S("J_EXTRALONGTEXT1"))->AsString();
        return rijen;
    }

    // A link that the form does not have gives false, just as one that is there but switched off.
    // The positive checks in the tests below show that the names used do exist.
    static bool Beschikbaar(TQumoDBForm* form, const char* link)
    {
        TQumoFormLink* found = form->FindFormLink(S(link));
        return found && found->Available;
    }
};

TEST_F(BingelcontroleTest, TheFilterWaitsForARunAndRunsShareOneJob)
{
    TBingelControleForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->InstellingID(), 2);
    EXPECT_TRUE(form->ACUitvoeren->isEnabled());
    // Choosing a filter before a run may not open the messages or take a job number; JobID stays
    // -1 until ACUitvoeren has run.
    form->CBFilter->setCurrentIndex(1);
    EXPECT_EQ(form->Filter(), 1);
    EXPECT_FALSE(form->CDSMeldingen->Active());
    EXPECT_EQ(form->JobID(), -1);
    // Back to the first choice, so that the lists compared after both runs hold the green messages
    // as well as the red ones.
    form->CBFilter->setCurrentIndex(0);

    form->ACUitvoeren->trigger();
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    const QStringList eerste = Meldingen(*form->CDSMeldingen);
    EXPECT_TRUE(eerste.contains(S("Instelling/rood/Synchronisatie"))) << eerste.join(S("\n")).toStdString();
    EXPECT_TRUE(eerste.contains(S("Instelling/groen/Instellingsnummer"))) << eerste.join(S("\n")).toStdString();
    form->ACUitvoeren->trigger();
    EXPECT_EQ(form->JobID(), job);
    // The first run's rows were cleaned before the second.
    EXPECT_EQ(Meldingen(*form->CDSMeldingen), eerste);
    // Counts below the filter, in the table itself: if the first run's rows had stayed under the
    // shared job number, there would be more rows here than in the list.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 472 AND J_JOBID = %1").arg(job)).toInt(),
              eerste.size());

    // Only the red messages.
    form->CBFilter->setCurrentIndex(1);
    for (const QString& rij : Meldingen(*form->CDSMeldingen))
        EXPECT_TRUE(rij.contains(S("/rood/"))) << rij.toStdString();

    // Closing cleans the job.
    form->close();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 472 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(BingelcontroleTest, RowsAreColouredBySeverity)
{
    struct TCase {
        const char* Melding;
        QColor Kleur;
    };
    // The padded "rood  " must give the same red as the bare code. An unknown or empty code gives
    // an invalid QColor, which means that the row gets no colour of its own.
    const TCase cases[] = {
        {"groen", QColor(0, 255, 0)},    {"geel", QColor(255, 255, 0)},   {"oranje", QColor(255, 165, 0)},
        {"rood  ", QColor(255, 99, 71)}, {"blauw", QColor()},             {"", QColor()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TBingelControleForm::KleurVanMelding(S(c.Melding)), c.Kleur) << c.Melding;
}

TEST_F(BingelcontroleTest, AMessageEnablesTheLinksOfItsKind)
{
    TBingelControleForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    for (const char* link : {"Instelling", "Klas", "Klasgroep", "Vakkenpakket", "Leerling fiche", "Inschrijving", "Loopbaan"})
        EXPECT_FALSE(Beschikbaar(form, link)) << link;
    form->ACUitvoeren->trigger();
    TDataSet* meldingen = form->CDSMeldingen;
    // Locate makes the message current, and the links follow the current row without a further
    // call. The move to a Klas row must therefore also switch the Instelling link off again.
    ASSERT_TRUE(meldingen->Locate(S("J_EXTRALONGTEXT1"), QVariant(S("Synchronisatie"))));
    EXPECT_TRUE(Beschikbaar(form, "Instelling"));
    EXPECT_FALSE(Beschikbaar(form, "Klas"));
    ASSERT_TRUE(meldingen->Locate(S("TYPECONTROLE"), QVariant(S("Klas"))));
    for (const char* link : {"Klas", "Klasgroep", "Vakkenpakket"})
        EXPECT_TRUE(Beschikbaar(form, link)) << link;
    EXPECT_FALSE(Beschikbaar(form, "Instelling"));
    // A pupil message without pupil enables no pupil link.
    ASSERT_TRUE(meldingen->Locate(S("TYPECONTROLE"), QVariant(S("Leerling"))));
    // A row without a pupil holds -1 here, not null, so the links have to test the value as well
    // as the kind of message.
    EXPECT_EQ(meldingen->FieldByName(S("LL_ID"))->AsInteger(), -1);
    for (const char* link : {"Leerling fiche", "Inschrijving", "Loopbaan", "Instelling", "Klas"})
        EXPECT_FALSE(Beschikbaar(form, link)) << link;
}

TEST_F(BingelcontroleTest, TwinPupilsAreReportedWithTheirPupil)
{
    // A second pupil with the name and birth date of one in institution 2.
    const QVariant id = Value(S("SELECT MIN(L.LL_ID) FROM LEERLING L JOIN INUIT ON IU_LEERLING_FK = L.LL_ID "
                                "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                "JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE KL_INSTELLING_FK = 2 "
                                "AND LB_VAN <= CURRENT_DATE AND LB_TOT >= CURRENT_DATE"));
    // MIN without matching rows gives one row with NULL. That happens when today's real date falls
    // outside the demo careers, since the query compares with CURRENT_DATE.
    if (id.isNull())
        GTEST_SKIP() << "geen leerling in instelling 2 vandaag";
    // The name, the sort names and the birth date are copied from the existing pupil, so the two
    // differ in LL_ID only as far as these columns go. The row must be there before the run that
    // has to find it.
    Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_NAAMSORT, LL_VOORNAAMSORT) "
           "SELECT 99001, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_NAAMSORT, LL_VOORNAAMSORT FROM LEERLING "
           "WHERE LL_ID = %1").arg(id.toInt()));
    TBingelControleForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->ACUitvoeren->trigger();
    TDataSet* meldingen = form->CDSMeldingen;
    // Searches on the existing pupil, not on 99001. The message carries a real LL_ID, which is
    // what switches on the three pupil links that stay off for -1.
    ASSERT_TRUE(meldingen->Locate(S("LL_ID"), id));
    EXPECT_EQ(meldingen->FieldByName(S("TYPEMELDING"))->AsString().trimmed(), S("oranje"));
    for (const char* link : {"Leerling fiche", "Inschrijving", "Loopbaan"})
        EXPECT_TRUE(Beschikbaar(form, link)) << link;
}

TEST_F(BingelcontroleTest, TheLabelShowsTheLastSynchronisationOrNone)
{
    // First every institution is cleared and then only institution 1 gets a moment, so one form
    // can show both texts: "geen" for 2 and a date for 1.
    Exec(S("UPDATE INSTELLING SET IS_LAATSTGELUKTEBINGELSYNC = NULL"));
    Exec(S("UPDATE INSTELLING SET IS_LAATSTGELUKTEBINGELSYNC = '2026-12-01T07:30:00.000' WHERE IS_ID = 1"));
    TBingelControleForm* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LSync->text(), S("Laatst gelukte synchronisatie voor deze instelling : geen"));
    // Another choice in the look-up must change both the institution and the label while the form
    // stays open.
    form->LEInstelling->SetLookupID(1);
    EXPECT_EQ(form->InstellingID(), 1);
    // The comparison stops after the day, 01, and leaves the notation of the rest of the moment
    // open.
    EXPECT_TRUE(form->LSync->text().startsWith(S("Laatst gelukte synchronisatie voor deze instelling : 01")))
        << form->LSync->text().toStdString();
    // The XML choice is the first user's only.
    EXPECT_EQ(!form->CBXML->isHidden(), DMQumo()->GetUserID() == 0);
}

} // namespace
