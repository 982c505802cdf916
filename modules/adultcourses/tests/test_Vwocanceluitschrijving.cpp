// The withdrawal cancellation on the demo centre: the amounts of an
// enrolment with their descriptions, only the career line's own amounts when
// it comes from the career screen, and job 369 making the lines run again
// and charging the ticked amounts again.

#include "Dlgvwocanceluitschrijving.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "adultcourses/Vwoloopbaanjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test opens the dialog through Dialoog on rows of the demo centre, then checks the listed
// amounts through Bedragen or clicks Verwerken and reads the result back from the database.
class VwocanceluitschrijvingTest : public TModuleTest
{
protected:
    VwocanceluitschrijvingTest() : TModuleTest("VwocanceluitschrijvingTest") {}

    void PrepareServer() override
    {
        Vwoloopbaanjobs::RegisterVwoloopbaanJobs(FServer.Server());
        FServer.Session()->Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
                                  "(99101, 'VWPS', 'UITGESCHREVEN', 'Uitgeschreven')"));
    }

    // The caller owns the form. vwiID is the enrolment whose amounts are listed, while loopbanen
    // holds the career lines to run again; the count is taken from that same list, so title and
    // lines can't disagree.
    std::unique_ptr<TVWOCancelUitschrijvingForm> Dialoog(const QList<int>& loopbanen, bool vanuitLoopbaan, int vwiID)
    {
        auto dialoog = std::make_unique<TVWOCancelUitschrijvingForm>();
        dialoog->SetLoopbanen(loopbanen);
        dialoog->SetVanuitLoopbaan(vanuitLoopbaan);
        dialoog->InitDataModule(*FDM);
        dialoog->SetAantal(int(loopbanen.size()));
        dialoog->SetVWIID(vwiID);
        dialoog->SetExportReferentie(-1);
        dialoog->show();
        return dialoog;
    }

    // Gives one "id|description|details" string per amount, in dataset order. The walk leaves the
    // dataset at its end, so code that needs a current row must position it again.
    static QStringList Bedragen(TVWOCancelUitschrijvingForm& dialoog)
    {
        QStringList rijen;
        TDataSet* bedragen = dialoog.CDSBedragen();
        for (bedragen->First(); !bedragen->Eof(); bedragen->Next())
            rijen << bedragen->FieldByName(S("VTB_ID"))->AsString() + S("|")
                         + bedragen->FieldByName(S("VTB_TypeBeschrijving"))->AsString() + S("|")
                         + bedragen->FieldByName(S("VTB_Details"))->AsString();
        return rijen;
    }
};

} // namespace

TEST_F(VwocanceluitschrijvingTest, TheTitleCountsTheLinesAndTheTypesAreDescribed)
{
    EXPECT_EQ(Dialoog({97404}, true, 97404)->windowTitle(), S("Uitschrijving teniet doen van 1 loopbaan"));
    EXPECT_EQ(Dialoog({99101, 99102}, false, 97411)->windowTitle(), S("Uitschrijving teniet doen van 2 loopbanen"));
    // The index is the amount's type: 3 gives "Teruggave Officieel Inschrijvingsgeld". Types 7 and
    // 8 have an empty description, and the loop runs up to and including 8 to cover them.
    const char* const typen[] = {"Officieel Inschrijvingsgeld", "Aankoop materialen", "Extra Inschrijvingsgeld",
                                 "Teruggave Officieel Inschrijvingsgeld", "Teruggave Materiaal",
                                 "Teruggave Extra Inschrijvingsgeld", "Korting Officieel Inschrijvingsgeld", "", ""};
    for (int type = 0; type <= 8; ++type)
        EXPECT_EQ(TVWOCancelUitschrijvingForm::TypeBeschrijving(type), QString::fromUtf8(typen[type])) << type;
}

TEST_F(VwocanceluitschrijvingTest, FromTheCareerScreenOnlyThatLinesAmountsAreListed)
{
    auto dialoog = Dialoog({97411}, true, 97411);
    EXPECT_TRUE(dialoog->Verwerken()->isEnabled());
    const QString nt2 = S(" in NT2-A1-MA : [NT2-A1.1] Nederlands tweede taal A1 breakthrough");
    const QStringList rijen = Bedragen(*dialoog);
    ASSERT_EQ(rijen.size(), 3);
    // The bar after the description makes it match in full, not just as a prefix.
    EXPECT_TRUE(rijen.at(0).startsWith(S("99101|Officieel Inschrijvingsgeld|"))) << rijen.at(0).toStdString();
    EXPECT_EQ(rijen.at(1), S("99102|Aankoop materialen|Cursusboek"));
    EXPECT_TRUE(rijen.at(2).startsWith(S("99103|Extra Inschrijvingsgeld|")));
    // From the enrolments screen every amount of the enrolment.
    EXPECT_EQ(Bedragen(*Dialoog({99101, 99102}, false, 97411)).size(), 5);
}

TEST_F(VwocanceluitschrijvingTest, WithNoAmountTickedTheLinesRunAgainAndNothingIsCharged)
{
    // Whole rows in a fixed order, so that a changed, added or removed amount shows up in the
    // comparison after the click.
    const QStringList voor = Rows(S("SELECT * FROM VWOTEBETALEN ORDER BY VTB_ID"));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_PLAATSINGSSTATUS_FK = 99101 WHERE VL_ID = 97404"));
    auto dialoog = Dialoog({97404}, true, 97404);
    dialoog->Verwerken()->click();
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
    // COALESCE turns a cleared date and reason into '' and 0, so the row reads "|0|94806": no stop
    // date, no reason, and status 99101 replaced.
    EXPECT_EQ(Rows(S("SELECT COALESCE(VL_STOPZETTINGSDATUM, ''), COALESCE(VL_STOPZETTINGSMOTIVATIE_FK, 0), "
                     "VL_PLAATSINGSSTATUS_FK FROM VWOLOOPBAAN WHERE VL_ID = 97404")),
              QStringList{S("|0|94806")});
    EXPECT_EQ(Rows(S("SELECT * FROM VWOTEBETALEN ORDER BY VTB_ID")), voor);
}

TEST_F(VwocanceluitschrijvingTest, ATickedRefundIsUndoneAndATickedFeeChargedAgain)
{
    auto dialoog = Dialoog({97404}, true, 97404);
    TDataSet* bedragen = dialoog->CDSBedragen();
    // Rows are ticked by grid index, so rij has to advance in step with the dataset.
    int rij = 0;
    for (bedragen->First(); !bedragen->Eof(); bedragen->Next(), ++rij)
        dialoog->Grid()->Model().SetRowChecked(rij, true);
    dialoog->Verwerken()->click();
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
    // The first two rows are the original fee of 80 and refund of -40, both kept. Ticking them
    // adds two rows of the same types: the fee again as 80, and the refund with its sign turned,
    // 40. The enrolment's total goes from 40 to 160.
    EXPECT_EQ(Rows(S("SELECT VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = 97404 "
                     "ORDER BY VTB_ID")),
              (QStringList{S("97404|0|80"), S("97404|3|-40"), S("97404|0|80"), S("97404|3|40")}));
}
