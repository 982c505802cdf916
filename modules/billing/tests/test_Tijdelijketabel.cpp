// The repair of open entry batches and the established rights of an
// account period on the demo school: the batch another user left open is
// listed, cannot be edited and is removed with its lines; a new
// established right gets the account period it is entered under, and one
// without its numbers is refused.

#include "Moduletest.h"
#include "Facturatieregels.h"
#include "jobs/school/Schooljobs.h"
#include "Typing.h"
#include "documents/Frmfvastgrecht.h"
#include "documents/Frmtempdetail.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

class TijdelijketabelTest : public TModuleTest
{
protected:
    TijdelijketabelTest() : TModuleTest("TijdelijketabelTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }
};

} // namespace

TEST_F(TijdelijketabelTest, AnOpenBatchIsListedAndOnlyRemoved)
{
    TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToTempDetailSCForm"));
    auto* lijst = dynamic_cast<ToTempDetailSCForm*>(form);
    ASSERT_NE(lijst, nullptr);
    lijst->show();
    ASSERT_EQ(lijst->CDSTempDetails->RecordCount(), 1);
    EXPECT_EQ(lijst->CDSTempDetails->FieldByName(S("U_NAAM"))->AsString(), S("secretariaat2"));
    EXPECT_EQ(lijst->CDSTempDetails->FieldByName(S("CD_DOCUMENT"))->AsLargeInt(), 2025140002);
    EXPECT_EQ(lijst->StatusText(), S("C1 2025 12 2025140002"));
    auto* fiche = dynamic_cast<TfTempDetailSCForm*>(lijst->OpenFormLink(S("Fiche")));
    ASSERT_NE(fiche, nullptr);
    fiche->show();
    EXPECT_EQ(fiche->Caption(), S("Fact : Extra-Herstel tijdelijke tabel detailboeken : fiche"));
    EXPECT_FALSE(Enabled(fiche, "ANieuw"));
    EXPECT_FALSE(Enabled(fiche, "AWijzigen"));
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(fiche, "AVerwijderen");
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOCIMPORT")), QStringList{S("0")});
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDETIMPORT")), QStringList{S("0")});
    // The document's own lines stay.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = 5")), QStringList{S("1")});
    lijst->CDSTempDetails->Reopen();
    EXPECT_TRUE(lijst->CDSTempDetails->IsEmpty());
}

TEST_F(TijdelijketabelTest, ANewEstablishedRightTakesItsAccountPeriod)
{
    TQumoClientDataSet rekeningen(S("DSPRekeningen"), FServer.Connection());
    rekeningen.ParamByName(S("MG_ID"))->SetValue(1);
    rekeningen.Open();
    ASSERT_TRUE(rekeningen.Locate(S("AC_ID"), 1));
    TDataSource bron(&rekeningen);
    auto* rechten = dynamic_cast<TfVastgRechtForm*>(FormManager().CreateForm(nullptr, S("TfVastgRechtForm"), &bron));
    ASSERT_NE(rechten, nullptr);
    rechten->show();
    EXPECT_EQ(rechten->Caption(), S("Fact : Basisgegevens-Rekeningperiodes : vastgestelde rechten"));
    EXPECT_EQ(rechten->CDSVastgRechten->RecordCount(), 2);

    // Without its numbers a right is refused.
    Trigger(rechten, "ANieuw");
    FDialogs.Clear();
    EXPECT_FALSE(rechten->PostRecord());
    EXPECT_EQ(FDialogs.Count(), 1);
    rechten->CancelRecord();

    Trigger(rechten, "ANieuw");
    Typing::Type(rechten->EDInternNr, S("102"));
    Typing::Type(rechten->EDVastgRecht, S("250003"));
    EXPECT_TRUE(rechten->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT VS_ACCOUNT_FK, VS_NO, VS_CHANGEDBY IS NOT NULL FROM VASTGRECHT WHERE VS_INTERNNO = 102")),
              QStringList{S("1|250003|1")});
    delete rechten;
}

TEST_F(TijdelijketabelTest, TheServerKeepsABatchToItsUserAndItsRemovalToTheRepairRight)
{
    Schooljobs::RegisterSchoolJobs(FServer.Server());
    const auto waarden = [](qint64 document, int actie) {
        return QVariantList{-1, -1, -1, -1, -1, document, S("6"), actie};
    };
    // Another user's open batch of credit note 5.
    try {
        FServer.Session()->PrepareJob(199, 1, waarden(5, 0));
        ADD_FAILURE() << "prepared";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Het document wordt bewerkt door secretariaat2."));
    }
    // Saving without a batch of one's own.
    try {
        FServer.Session()->ExecuteJob(199, 1, waarden(6, 1));
        ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S(Facturatieregels::BatchRefused));
    }
    // A user who may edit lines but not repair cannot remove the other batch.
    FServer.CreateUser(S("boekhouding"), {{S("TfDDetSCvForm"), 15}, {S("TfTempDetailSCForm"), 1}});
    auto verbinding = FServer.Login(S("boekhouding"));
    TQumoClientDataSet batch(S("DSPTempDetail"), verbinding);
    batch.ParamByName(S("CDDI_COMMDOCUMENT_FK"))->SetValue(5);
    batch.Open();
    ASSERT_FALSE(batch.IsEmpty());
    EXPECT_ANY_THROW({
        batch.Delete();
        batch.ApplyUpdates(0);
    });
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = 5")), QStringList{S("1")});
}
