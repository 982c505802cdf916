// The pupils on a bus ride on the demo school: ride R2 takes Lotte Peeters
// (07:30), Wout Janssens (07:40) and Noor Maes (07:50) of 6A.

#include "Frmbusrit.h"
#include "Regpupiladmin.h"
#include "Moduletest.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>

namespace {

// The tests change a ride through the form and its actions and then read LEERLINGVERVOER with SQL,
// so they see what was really saved and not just what the list shows.
class BusritTest : public TModuleTest
{
protected:
    BusritTest() : TModuleTest("BusritTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    // Opens the form from institution 1 and chooses the ride, which must open the list of riders.
    // The checks in here are EXPECT because ASSERT works only in functions that return void; the
    // caller has to test for null.
    TBusritForm* OpenRit(int rit)
    {
        auto* form = OpenFromList<TBusritForm>("TLLHulpBrowseISForm", "IS_ID", 1);
        if (!form)
            return nullptr;
        Mgrdock::ShowQumoForm(*form);
        form->LEBusrit->SetLookupID(rit);
        EXPECT_TRUE(form->CDSBusritLeerlingen->Active());
        return form;
    }

    // Gives the boarding times as "pupil=time", ordered by pupil, so the result does not depend on
    // how the form sorts. It reads ride 2, whichever ride was opened.
    QStringList Opstap()
    {
        return Rows(S("SELECT VR_LEERLING_FK || '=' || VR_OPSTAPUUR FROM LEERLINGVERVOER WHERE VR_BUSRIT_FK = 2 "
                      "ORDER BY VR_LEERLING_FK"));
    }
};

} // namespace

// The minutes wrap at midnight: 23:55 is minute 1435, plus 10 is 1445, less 1440 is 5, so 00:05.
// Text that is no time gives an empty result instead of a guess.
TEST(BusritTijden, TimesMoveWithinTheDay)
{
    EXPECT_EQ(TBusritForm::Verschuif(S("07:40"), 10), S("07:50"));
    EXPECT_EQ(TBusritForm::Verschuif(S("07:55"), -60), S("06:55"));
    EXPECT_EQ(TBusritForm::Verschuif(S("23:55"), 10), S("00:05"));
    EXPECT_EQ(TBusritForm::Verschuif(S("abc"), 10), QString());
}

TEST_F(BusritTest, ANewRiderRidesMondayToFridayUntilTheEndOfTheSchoolYear)
{
    TBusritForm* form = OpenRit(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DEToevoegenVanaf->Date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->CDSBusritLeerlingen->RecordCount(), 3);
    // The pupils of the institution chosen in the list.
    ASSERT_TRUE(form->CDSLeerlingen->Active());
    EXPECT_EQ(form->CDSLeerlingen->RecordCount(), 6);
    // AToevoegen takes the current row of this list, so the pupil has to be located before the
    // action is triggered.
    ASSERT_TRUE(form->CDSLeerlingen->Locate(S("LL_ID"), 4));
    // Differs from the proposed 17 December, so that the VR_VAN saved below shows that the date
    // comes from this field.
    form->DEToevoegenVanaf->SetDate(QDate(2027, 1, 4));
    Trigger(form, "AToevoegen");
    TQumoClientDataSet& rij = *form->CDSBusritLeerlingen;
    EXPECT_EQ(rij.FieldByName(S("Ochtend"))->AsString(), S("MaDiWoDoVr      "));
    EXPECT_EQ(rij.FieldByName(S("Avond"))->AsString(), S("MaDiWoDoVr      "));
    EXPECT_EQ(rij.FieldByName(S("LL_NAAM"))->AsString(), S("Jacobs"));
    // The place look-ups list the new pupil's addresses; without a box no "/".
    EXPECT_EQ(form->CDSPlaatsen->ParamByName(S("LL_ID"))->Value().toInt(), 4);
    // The new ride row is not posted yet; the places must already follow it, or the user could not
    // choose one while filling in the row.
    ASSERT_TRUE(form->CDSPlaatsen->Locate(S("LA_ID"), 4));
    EXPECT_FALSE(form->CDSPlaatsen->FieldByName(S("omschrijving"))->AsString().contains(QLatin1Char('/')))
        << form->CDSPlaatsen->FieldByName(S("omschrijving"))->AsString().toStdString();
    rij.FieldByName(S("VR_VOLGNNUMMER"))->SetAsInteger(4);
    rij.FieldByName(S("VR_OPSTAPUUR"))->SetAsString(S("08:00"));
    rij.FieldByName(S("VR_OPSTAPPLAATS_FK"))->SetAsInteger(23);
    rij.Post();
    // The columns come back joined with "|". substr keeps the ten characters of the date and drops
    // a time behind it.
    EXPECT_EQ(Rows(S("SELECT VR_LEERLING_FK, VR_BUSRIT_FK, substr(VR_VAN, 1, 10), substr(VR_TOT, 1, 10), VR_TIJDSTIPPEN, "
                     "VR_ACTIEF, VR_OPSTAPUUR FROM LEERLINGVERVOER WHERE VR_BUSRIT_FK = 2 AND VR_LEERLING_FK = 4")),
              QStringList{"4|2|2027-01-04|2027-06-30|3999|+|08:00"});
    // An address with a box shows it behind a "/".
    ASSERT_TRUE(rij.Locate(S("VR_LEERLING_FK"), 3));
    ASSERT_TRUE(form->CDSPlaatsen->Locate(S("LA_ID"), 3));
    EXPECT_TRUE(form->CDSPlaatsen->FieldByName(S("omschrijving"))->AsString().contains(S("3/A, ")))
        << form->CDSPlaatsen->FieldByName(S("omschrijving"))->AsString().toStdString();
}

TEST_F(BusritTest, ShiftingMovesTheCurrentStopAndLaterOnesOnly)
{
    TBusritForm* form = OpenRit(2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& rij = *form->CDSBusritLeerlingen;
    // Sorted on the time: the walk must still see every row once.
    rij.Sort(S("VR_OPSTAPUUR"));
    ASSERT_TRUE(rij.Locate(S("VR_LEERLING_FK"), 2));

    // No number, or zero, changes nothing.
    for (const char* waarde : {"abc", "0"}) {
        SCOPED_TRACE(waarde);
        FDialogs.ExpectInput(S(waarde), S("Geef het aantal minuten om te verschuiven:"));
        Trigger(form, "ASchuivenOpstap");
        // Zero gets the same message as text that is no number, although it could be read as one.
        EXPECT_EQ(FDialogs.Last().Text, S("Opgegeven waarde bevat geen getal."));
        EXPECT_EQ(Opstap(), (QStringList{"1=07:30", "2=07:40", "3=07:50"}));
    }
    // Cancelling the question is a separate path from a wrong answer, and must leave the times
    // alone too.
    FDialogs.ExpectInputCancel();
    Trigger(form, "ASchuivenOpstap");
    EXPECT_EQ(Opstap(), (QStringList{"1=07:30", "2=07:40", "3=07:50"}));

    FDialogs.ExpectInput(S("10"));
    // Wout is current, so 07:40 becomes 07:50 and Noor's 07:50 becomes 08:00, while Lotte's
    // earlier 07:30 stays.
    Trigger(form, "ASchuivenOpstap");
    EXPECT_EQ(Opstap(), (QStringList{"1=07:30", "2=07:50", "3=08:00"}));
    // The list stays on its row and keeps its order.
    EXPECT_EQ(rij.FieldByName(S("VR_LEERLING_FK"))->AsInteger(), 2);
    EXPECT_EQ(rij.IndexFieldNames(), S("VR_OPSTAPUUR"));

    // Earlier by a negative number, from Lotte on: all three.
    ASSERT_TRUE(rij.Locate(S("VR_LEERLING_FK"), 1));
    FDialogs.ExpectInput(S("-5"));
    Trigger(form, "ASchuivenAfstap");
    // The other action works on VR_AFSTAPUUR. With Lotte current no rider is skipped, and each
    // time ends five minutes earlier: 16:30 becomes 16:25.
    EXPECT_EQ(Rows(S("SELECT VR_AFSTAPUUR FROM LEERLINGVERVOER WHERE VR_BUSRIT_FK = 2 ORDER BY VR_LEERLING_FK")),
              (QStringList{"16:25", "16:35", "16:45"}));
}
