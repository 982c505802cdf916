// The career manager on the demo centre: the enrolment of Kums (97411) with
// three career lines (NT2 with a fee of 45, an extra fee of 10 and books of
// 25; Spanish with 60; a Spanish line starting later with 30), a withdrawal
// through job 321 and a class change into job-data rows of job 347, driven
// through the dialog's widgets.

#include "Dlgvwoloopbaanbeheerder.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "Embeddedserver.h"
#include "adultcourses/Vwoloopbaanjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the career-manager dialog through its widgets against an embedded server and then checks
// the messages, the widget states and the database rows it leaves. The fixture shifts the demo
// dates to lie around today, and Dialoog() hands out an initialised dialog whose job id stays in
// FJobID. Vink, Typ and ZetMateriaal play the user, after which a click on Uitvoeren() runs the
// checks and the job. Refusals show up in FDialogs with result() still 0, a success as
// QDialog::Accepted. A second fixture answers job 321 itself, to see exactly what the dialog sends
// and how it handles the reply.
constexpr int cInschrijving = 97411;
// A VL_ID of VWOLOOPBAAN that happens to equal the enrolment's VWI_ID. Many statements below use
// the bare 97411, so look at the column to know which of the two is meant.
constexpr int cNT2 = 97411;
constexpr int cSpaans = 99101;
constexpr int cSpaansLater = 99102;
// A withdrawal reason, stored in VL_STOPZETTINGSMOTIVATIE_FK. It shares its number with
// cSpaansLater but refers to something else.
constexpr int cRedenCentrum = 99102;
// Must equal the VWA_ID that PrepareServer inserts, since that statement spells the number out.
constexpr int cUitgeschreven = 99101;
// The payment method as the lookup takes it and as it comes back in VWB_BETAALWIJZE_FKP.
constexpr int cContant = 97901;

// Base of all the tests here. It adds the career jobs to the module's test server and keeps two
// values the tests compare with: the date taken as today and the id of the latest dialog's job.
class VwoloopbaanbeheerTest : public TModuleTest
{
protected:
    VwoloopbaanbeheerTest() : TModuleTest("VwoloopbaanbeheerTest") {}

    // Registers the real job handlers, so that a click in the dialog goes all the way to the
    // tables, and adds one parameter row that the withdrawal looks for.
    void PrepareServer() override
    {
        Vwoloopbaanjobs::RegisterVwoloopbaanJobs(FServer.Server());
        // The placement status a withdrawal leaves.
        FServer.Session()->Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
                                  "(99101, 'VWPS', 'UITGESCHREVEN', 'Uitgeschreven')"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Dates around today, so that a withdrawal today is possible.
        FVandaag = QDate::currentDate();
        // Gives the date a number of days from today as ISO text for the SQL below; d(-60) is
        // sixty days ago.
        const auto d = [this](int dagen) { return FVandaag.addDays(dagen).toString(Qt::ISODate); };
        // Sixty days back is the lower limit for a withdrawal:
        // TheWithdrawalDateChecksComeBeforeAnything uses day -61 as the first date before it.
        Exec(S("UPDATE VWOINSCHRIJVING SET VWI_INSCHRIJVINGOP = '%1' WHERE VWI_ID IN (97411, 97407, 97409)").arg(d(-60)));
        // The end on day +30 is the boundary of the class-change date test, which computes the
        // same day itself. Change both together.
        Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = '%1', VL_TOT = '%2' WHERE VL_ID IN (97411, 97407, 97409)").arg(d(-50), d(30)));
        Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = '%1', VL_TOT = '%2' WHERE VL_ID = 99101").arg(d(-50), d(60)));
        // This line starts on day +70, so it is not running today. A class change today leaves it
        // out, and a withdrawal with the delete option removes it instead of stopping it.
        Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = '%1', VL_TOT = '%2' WHERE VL_ID = 99102").arg(d(70), d(150)));
        // Lessons end well after every date the tests normally use, and an empty registration
        // moment keeps the photo-moment message away. Tests that count FDialogs would otherwise
        // see one message too many.
        Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESTOT = '%1', IMV_REGISTRATIEMOMENT = NULL WHERE IMV_ID IN (97403, 97404)")
                 .arg(d(200)));
        // The enrolment is for the NT2 training variant.
        Exec(S("UPDATE VWOINSCHRIJVING SET VWI_VWOINGOPLEIDINGVARIANT_FK = 97403 WHERE VWI_ID = 97411"));
        // Nobody waits for the Spanish course.
        Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = 0 WHERE VL_ID = 97406"));
    }

    // Builds a dialog for one enrolment with the given VL_IDs proposed as selection. The action,
    // selection, job id, enrolment, server date and delete right are set before InitWizard(),
    // which works from them. Each call takes a new job id and overwrites FJobID, so with two
    // dialogs in one test FJobID belongs to the last one.
    std::unique_ptr<TVWOLoopbaanBeheerderForm> Dialoog(int actie, const QStringList& selectie,
                                                       int inschrijving = cInschrijving, bool wisRecht = true)
    {
        auto dialoog = std::make_unique<TVWOLoopbaanBeheerderForm>();
        dialoog->SetDataModule(*FDM);
        dialoog->SetActie(actie);
        dialoog->SetSelectie(selectie);
        FJobID = Serverjobs::GetJobID(*FDM->GetConnection());
        dialoog->SetJobID(FJobID);
        dialoog->SetVWIID(inschrijving);
        dialoog->SetServerDatum(FVandaag);
        dialoog->SetWisRecht(wisRecht);
        dialoog->InitWizard();
        // -1 stands for no export reference; the job test sets one afterwards.
        dialoog->SetExportReferentie(-1);
        return dialoog;
    }

    // Ticks or clears a career line in the grid, as the user does.
    static void Vink(TVWOLoopbaanBeheerderForm& dialoog, int loopbaan, bool aan)
    {
        // The grid ticks by row index and not by VL_ID, so the walk counts rows along with the
        // dataset. It also leaves the dataset standing on the line found, or at the end when there
        // is none.
        TDataSet* lijnen = dialoog.CDSLoopbanen();
        int rij = 0;
        for (lijnen->First(); !lijnen->Eof(); lijnen->Next(), ++rij)
            if (lijnen->FieldByName(S("VL_ID"))->AsInteger() == loopbaan)
                break;
        // A fatal assertion leaves just this helper: the calling test is marked as failed but runs
        // on with its next statement.
        ASSERT_FALSE(lijnen->Eof()) << loopbaan;
        dialoog.Loopbanen()->Model().SetRowChecked(rij, aan);
    }

    // Stands in for typing and leaving the field. setText() alone does not emit editingFinished,
    // so the signal is sent by hand to let the dialog take over the amount and check it.
    static void Typ(QLineEdit* edit, const QString& tekst)
    {
        edit->setText(tekst);
        emit edit->editingFinished();
    }

    // Changes the refund of the first material row through Edit and Post, because the dialog
    // checks and totals the amount on the post. Writing the table behind it would skip that.
    static void ZetMateriaal(TVWOLoopbaanBeheerderForm& dialoog, const QString& bedrag)
    {
        TDataSet* materialen = dialoog.CDSMaterialen();
        materialen->First();
        materialen->Edit();
        materialen->FieldByName(S("VTB_TERUGGAVE"))->SetAsCurrency(StrToCurrency(bedrag));
        materialen->Post();
    }

    static Currency StrToCurrency(const QString& tekst) { return Currency::FromDouble(tekst.toDouble()); }

    // Gives the to-pay rows as line|type|amount|source, with -1 where there is no source row. They
    // are sorted by id, so the rows of the demo data come first and new ones last. Tests skip the
    // existing five with mid(5), or four when a line was deleted with its fee.
    QStringList TeBetalen(int inschrijving = cInschrijving)
    {
        return Rows(S("SELECT VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, COALESCE(VTB_SOURCE_FK, -1) FROM VWOTEBETALEN "
                      "WHERE VTB_VWOINSCHRIJVING_FK = %1 ORDER BY VTB_ID")
                        .arg(inschrijving));
    }

    QDate FVandaag;
    // Key of the JOBDATA rows that the latest dialog writes; -1 until Dialoog() has run.
    int FJobID = -1;
};

} // namespace

// Opening the dialog with a selection proposes everything paid for that line as refund: 45
// official, 10 extra and 25 for books make 80. It then follows the execute button, which needs
// both a reason and a ticked line in a withdrawal.
TEST_F(VwoloopbaanbeheerTest, InitialisationShowsTheEnrolmentAndProposesTheSelectionAsRefund)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    EXPECT_EQ(dialoog->windowTitle(), S("Cursist LoopbaanBeheerder"));
    EXPECT_EQ(dialoog->DatumLabel()->text(), S("&Uitschrijving op:"));
    EXPECT_EQ(dialoog->Uitvoeren()->text(), S("Uitschrijven"));
    EXPECT_EQ(dialoog->Datum()->Date(), QDate::currentDate());
    EXPECT_EQ(dialoog->findChild<QLabel*>(S("LCursist"))->text(), S("Eva Kums - 10/10/1975"));
    EXPECT_EQ(dialoog->findChild<QLabel*>(S("LOpleiding"))->text(), S("Nederlands tweede taal richtgraad 1 (NT2A1)"));
    // Every to-pay line of the line counts; official 45, extra 10, books 25.
    EXPECT_EQ(dialoog->SelectieTotaal(), Currency(80));
    EXPECT_EQ(dialoog->SelectieOfficieel(), Currency(45));
    EXPECT_EQ(dialoog->SelectieExtra(), Currency(10));
    EXPECT_EQ(dialoog->SelectieMateriaal(), Currency(25));
    EXPECT_EQ(dialoog->TeruggaveMateriaal(), Currency(25));
    EXPECT_EQ(dialoog->TeruggaveTotaal(), Currency(80));
    EXPECT_EQ(dialoog->TeruggaveOfficieelEdit()->text(), S("45,00"));
    EXPECT_EQ(dialoog->findChild<QLabel*>(S("LTeruggaveMateriaal"))->text(), S("€ 25,0"));
    EXPECT_FALSE(dialoog->TeruggavePanel()->isHidden());
    EXPECT_FALSE(dialoog->AdmKostEdit()->isHidden());
    // The line's amounts in the grid.
    ASSERT_TRUE(dialoog->CDSLoopbanen()->Locate(S("VL_ID"), cNT2));
    // The grid holds the fees and the books apart: 45 + 10 = 55 here and 25 in the next column.
    EXPECT_EQ(dialoog->CDSLoopbanen()->FieldByName(S("VL_BEDRAG"))->AsCurrency(), Currency(55));
    EXPECT_EQ(dialoog->CDSLoopbanen()->FieldByName(S("VL_BEDRAGMAT"))->AsCurrency(), Currency(25));
    EXPECT_EQ(dialoog->CDSLoopbanen()->FieldByName(S("VL_VRIJSTELLINGIG"))->AsString(), S("Verminderd tarief"));
    EXPECT_TRUE(dialoog->CDSLoopbanen()->FieldByName(S("VL_DETAILS"))->AsString().endsWith(S(" : [NT2-A1.1] Nederlands tweede taal A1 breakthrough")));
    // No reason yet: the button waits.
    EXPECT_FALSE(dialoog->Uitvoeren()->isEnabled());
    // Most withdrawal tests set a reason for this cause: click() on a disabled button does
    // nothing, so without it no check would run.
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    EXPECT_TRUE(dialoog->Uitvoeren()->isEnabled());
    // Nothing selected: the refund panel goes and the selection reads "0".
    Vink(*dialoog, cNT2, false);
    EXPECT_TRUE(dialoog->TeruggavePanel()->isHidden());
    EXPECT_EQ(dialoog->findChild<QLabel*>(S("LSelectieTotaal"))->text(), S("0"));
    EXPECT_FALSE(dialoog->Uitvoeren()->isEnabled());
}

// With 80 selected, setting all parts of the refund to 0 while refund lines are asked for is
// refused on the click. The button itself stays enabled, so the message is the sole sign.
TEST_F(VwoloopbaanbeheerTest, ANoughtRefundWithRefundLinesIsRefusedWhenSomethingWasSelected)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    dialoog->Terugbetalingslijnen()->setChecked(true);
    ZetMateriaal(*dialoog, S("0"));
    Typ(dialoog->TeruggaveOfficieelEdit(), S("0"));
    Typ(dialoog->TeruggaveExtraEdit(), S("0"));
    EXPECT_EQ(dialoog->TeruggaveTotaal(), Currency());
    ASSERT_TRUE(dialoog->Uitvoeren()->isEnabled());
    dialoog->Uitvoeren()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Indien bedrag teruggave en adm kost uitschrijving 0 is,\r\n"
                                      "mag \"Terugbetalingslijnen aanmaken\" niet aangevinkt zijn."));
    // A dialog that was not accepted still has result 0; the empty stop date below shows that the
    // job did not touch the line.
    EXPECT_EQ(dialoog->result(), 0);
    EXPECT_TRUE(Value(S("SELECT VL_STOPZETTINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = 97411")).isNull());

    // The class change has its own text.
    auto klaswissel = Dialoog(TVWOLoopbaanBeheerderForm::ActieKlaswissel, {S("97411")});
    klaswissel->Terugbetalingslijnen()->setChecked(true);
    ZetMateriaal(*klaswissel, S("0"));
    Typ(klaswissel->TeruggaveOfficieelEdit(), S("0"));
    Typ(klaswissel->TeruggaveExtraEdit(), S("0"));
    klaswissel->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Indien bedrag teruggave 0 is,\r\nmag \"Terugbetalingslijnen aanmaken\" niet aangevinkt zijn."));
}

// Counterpart of the previous test: the same tick with a refund of 0 passes when the selected line
// had nothing to pay in the first place.
TEST_F(VwoloopbaanbeheerTest, ANoughtRefundWithRefundLinesIsAllowedWhenTheSelectionIsNought)
{
    // Removes the fee of 30 of the later Spanish line, the one to-pay row it has.
    Exec(S("DELETE FROM VWOTEBETALEN WHERE VTB_ID = 99105"));
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("99102")});
    EXPECT_EQ(dialoog->SelectieTotaal(), Currency());
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    dialoog->Terugbetalingslijnen()->setChecked(true);
    ASSERT_TRUE(dialoog->Uitvoeren()->isEnabled());
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
    // One withdrawal fills three columns: the stop date, the chosen reason and the placement
    // status that PrepareServer added.
    EXPECT_EQ(Rows(S("SELECT VL_STOPZETTINGSDATUM, VL_STOPZETTINGSMOTIVATIE_FK, VL_PLAATSINGSSTATUS_FK FROM VWOLOOPBAAN "
                     "WHERE VL_ID = 99102")),
              QStringList{S("%1|%2|%3").arg(FVandaag.toString(Qt::ISODate)).arg(cRedenCentrum).arg(cUitgeschreven)});
    EXPECT_EQ(FDialogs.Count(), 0);
}

// A payment method makes sense only together with refund lines. The combination is refused on the
// click, not on choosing the method.
TEST_F(VwoloopbaanbeheerTest, APaymentMethodWithoutRefundLinesIsRefused)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    dialoog->Terugbetalingslijnen()->setChecked(false);
    dialoog->Betaalwijze()->SetLookupID(cContant);
    ASSERT_TRUE(dialoog->Uitvoeren()->isEnabled());
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Indien de betaalwijze ingevuld is, moet \"Terugbetalingslijnen aanmaken\" aangevinkt zijn"));
    EXPECT_EQ(dialoog->result(), 0);
    // Switching the refund lines off again clears the payment method.
    dialoog->Terugbetalingslijnen()->setChecked(true);
    // Clearing the tick empties the payment method set earlier in this test, and -1 is the id of
    // an empty lookup.
    dialoog->Terugbetalingslijnen()->setChecked(false);
    EXPECT_EQ(dialoog->Betaalwijze()->GetLookupID(), -1);
}

// The official part is limited to what the ticked lines paid together, 45 + 60 = 105. Equal is
// allowed and 105,01 is not.
TEST_F(VwoloopbaanbeheerTest, AnOfficialRefundUpToTheSelectionPassesAndOneCentMoreIsRefused)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411"), S("99101")});
    EXPECT_EQ(dialoog->SelectieOfficieel(), Currency(105));
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    dialoog->Terugbetalingslijnen()->setChecked(true);
    dialoog->Betaalwijze()->SetLookupID(cContant);
    const QString teHoog = S("Teruggave officieel inschrijfgeld mag niet hoger zijn dan bedrag officieel inschrijfgeld");
    // The limit is checked twice, once on leaving the field and again on the click. The amount is
    // not put back and the button stays enabled, so the second check is needed. That gives the two
    // messages counted below.
    Typ(dialoog->TeruggaveOfficieelEdit(), S("105,01"));
    EXPECT_EQ(FDialogs.Last().Text, teHoog);
    ASSERT_TRUE(dialoog->Uitvoeren()->isEnabled());
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Count(), 2);
    EXPECT_EQ(FDialogs.Last().Text, teHoog);
    EXPECT_EQ(dialoog->result(), 0);

    Typ(dialoog->TeruggaveOfficieelEdit(), S("105,00"));
    EXPECT_EQ(FDialogs.Count(), 2);
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
    // The official refund spread over the lines, the extra fee and the books
    // refunded, and the money paid back in cash.
    EXPECT_EQ(TeBetalen().mid(5), (QStringList{S("97411|3|-45|-1"), S("99101|3|-60|-1"), S("97411|5|-10|-1"),
                                              S("97411|4|-25|98301")}));
    // The first payment covers the whole enrolment, 45 + 10 + 25 + 60 + 30 = 170. The second pays
    // back 105 + 10 + 25 = 140.
    EXPECT_EQ(Rows(S("SELECT VWB_BEDRAG, VWB_BETAALWIJZE_FKP FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = 97411 "
                     "ORDER BY VWB_ID")),
              (QStringList{S("170|97901"), S("-140|97901")}));
    // Job 321 was cleaned: its material row is gone.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(FJobID)).toInt(), 0);
}

// The end date of a line is the last day on which its class can change. The check runs when a line
// is ticked and once more on the click.
TEST_F(VwoloopbaanbeheerTest, AClassChangeOnTheLinesEndPassesAndADayLaterIsRefused)
{
    const QDate tot = FVandaag.addDays(30);
    // On selection.
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieKlaswissel, {});
    EXPECT_EQ(dialoog->DatumLabel()->text(), S("&Klaswissel op:"));
    EXPECT_EQ(dialoog->Uitvoeren()->text(), S("Verwerken"));
    EXPECT_TRUE(dialoog->AdmKostEdit()->isHidden());
    // The date is set before the tick, so it is the tick that is refused: the message appears and
    // the line ends up unticked.
    dialoog->Datum()->SetDate(tot.addDays(1));
    Vink(*dialoog, cNT2, true);
    EXPECT_EQ(FDialogs.Last().Text, S("Datum klaswissel mag niet vallen na de loopbaan tot"));
    EXPECT_EQ(dialoog->CDSLoopbanen()->GetCheckedCount(), 0);
    // At execution.
    dialoog->Datum()->SetDate(tot);
    Vink(*dialoog, cNT2, true);
    EXPECT_EQ(dialoog->CDSLoopbanen()->GetCheckedCount(), 1);
    // Moving the date after a valid tick gives no message and leaves the line ticked. The click
    // has to catch it.
    dialoog->Datum()->SetDate(tot.addDays(1));
    ASSERT_TRUE(dialoog->Uitvoeren()->isEnabled());
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Datum klaswissel mag niet vallen na de loopbaan tot"));
    EXPECT_EQ(dialoog->result(), 0);
    // On the end itself.
    dialoog->Datum()->SetDate(tot);
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(dialoog->KlaswisselDatum(), tot);
    // One refusal on the tick and one on the click; neither the date changes nor the final run
    // added a message.
    EXPECT_EQ(FDialogs.Count(), 2);
}

// A class change does not alter the lines itself but leaves rows for job 347 under the job id. The
// official refund is dealt out in line order, each line taking at most its own fee.
TEST_F(VwoloopbaanbeheerTest, ClassChangeRowsCarryAtMostEachLinesAmountAndTogetherTheRefund)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieKlaswissel, {S("97411"), S("99101"), S("99102")});
    // The later line does not run today: it is not taken.
    EXPECT_EQ(dialoog->CDSLoopbanen()->GetCheckedCount(), 2);
    dialoog->Vestiging()->SetLookupID(97401);
    dialoog->Terugbetalingslijnen()->setChecked(true);
    dialoog->Betaalwijze()->SetLookupID(cContant);
    Typ(dialoog->TeruggaveOfficieelEdit(), S("50"));
    dialoog->Uitvoeren()->click();
    ASSERT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
    const QString datum = FVandaag.toString(Qt::ISODate);
    // Amounts are stored in ten-thousandths. Of the 50 refunded the NT2 line takes its full 45
    // (450000) and the Spanish line the remaining 5 (50000); the extra fee of 10 (100000) goes
    // with the NT2 line. The record of type 8 carries the 25 for books (250000) and the material
    // 98301.
    EXPECT_EQ(Rows(S("SELECT J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, "
                     "J_INTEGER6, J_INTEGER7, SUBSTR(J_DATE1, 1, 10), J_CURRENCY1, J_CURRENCY3, J_INTEGER10, "
                     "COALESCE(J_BOOLEAN1, '') FROM JOBDATA WHERE J_JOBID = %1 ORDER BY J_ID")
                       .arg(FJobID)),
              (QStringList{S("347|2|97411|97411|97411|97411|97401|97901|-1|%1|450000|100000|97403|").arg(datum),
                           S("347|2|97411|97411|97411|99101|97401|97901|-1|%1|50000|0|97403|").arg(datum),
                           S("347|8|97411|97411|97411|97411|98301|97901|||250000||97401|+")}));
}

// The other side of the same minimum: a refund of 30 is below the fee of 45, so the row carries
// 30. Location and payment method were left empty and are written as -1.
TEST_F(VwoloopbaanbeheerTest, OneLineCarriesTheSmallerOfItsAmountAndTheRefund)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieKlaswissel, {S("97411")});
    Typ(dialoog->TeruggaveOfficieelEdit(), S("30"));
    dialoog->Uitvoeren()->click();
    ASSERT_EQ(dialoog->result(), int(QDialog::Accepted));
    EXPECT_EQ(Rows(S("SELECT J_CURRENCY1, J_CURRENCY3, J_INTEGER5, J_INTEGER6 FROM JOBDATA WHERE J_JOBID = %1 "
                     "AND J_TYPERECORD = 2")
                       .arg(FJobID)),
              QStringList{S("300000|100000|-1|-1")});
}

// A line with a verification decision is refused before any job row is written, which the count of
// 0 shows.
TEST_F(VwoloopbaanbeheerTest, AVerifiedLineCannotChangeClass)
{
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VERIFICATIEBESLISSING_FK = 97401 WHERE VL_ID = 97411"));
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieKlaswissel, {S("97411")});
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De cursist kan niet van klas veranderd worden:\r\nEr is reeds verificatie verricht."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(FJobID)).toInt(), 0);
}

// Starts from one case where deleting is allowed and changes the action, the right or the line, so
// that each later case has its own ground for the disabled option.
TEST_F(VwoloopbaanbeheerTest, TheDeleteOptionIsOnlyForAWithdrawalByAUserWithTheRightOnLinesNotExportedNorFromHVN)
{
    // Aan is the expected state of the delete option; Naam goes into the failure text to tell the
    // cases apart.
    struct TGeval
    {
        const char* Naam;
        int Actie;
        int Inschrijving;
        QString Loopbaan;
        bool Recht;
        bool Aan;
    };
    const TGeval gevallen[] = {
        {"withdrawal", 1, 97411, S("97411"), true, true},
        {"class change", 0, 97411, S("97411"), true, false},
        {"without the delete right", 1, 97411, S("97411"), false, false},
        {"an exported to-pay line", 1, 97407, S("97407"), true, false},
        {"a line from an HVN placement", 1, 97409, S("97409"), true, false},
    };
    for (const TGeval& geval : gevallen) {
        auto dialoog = Dialoog(geval.Actie, {geval.Loopbaan}, geval.Inschrijving, geval.Recht);
        EXPECT_EQ(dialoog->Wissen()->isEnabled(), geval.Aan) << geval.Naam;
    }
}

// The refund of a material row must lie between 0 and the amount paid for it, 25 here. The dataset
// enforces this on Post by throwing.
TEST_F(VwoloopbaanbeheerTest, AMaterialRefundOfNoughtIsAcceptedAndANegativeOneRefused)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    ZetMateriaal(*dialoog, S("0"));
    EXPECT_EQ(dialoog->TeruggaveMateriaal(), Currency());
    // The total follows the post at once: 80 - 25 = 55.
    EXPECT_EQ(dialoog->TeruggaveTotaal(), Currency(55));
    TDataSet* materialen = dialoog->CDSMaterialen();
    materialen->Edit();
    materialen->FieldByName(S("VTB_TERUGGAVE"))->SetAsCurrency(Currency(-1));
    try {
        materialen->Post();
        ADD_FAILURE() << "a negative refund was posted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Bedrag teruggave moet groter zijn dan 0"));
    }
    // The refused post left the row in edit mode, so a new value can be set without another
    // Edit(). 26 is one above the amount paid.
    materialen->FieldByName(S("VTB_TERUGGAVE"))->SetAsCurrency(Currency(26));
    try {
        materialen->Post();
        ADD_FAILURE() << "a refund above the total was posted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Bedrag teruggave mag niet groter zijn dan het te betalen bedrag"));
    }
    // Drops the refused value and brings back the 0 posted at the start.
    materialen->Cancel();
    EXPECT_EQ(dialoog->TeruggaveMateriaal(), Currency());
}

// Three limits on the withdrawal date, each tried one day past its edge: not after today, not
// before the enrolment and not after the last lesson day. The stop date stays empty throughout.
TEST_F(VwoloopbaanbeheerTest, TheWithdrawalDateChecksComeBeforeAnything)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    dialoog->Datum()->SetDate(FVandaag.addDays(1));
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De uitschrijvingsdatum moet op of voor vandaag liggen"));
    dialoog->Datum()->SetDate(FVandaag.addDays(-61));
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De uitschrijvingsdatum moet na of op de inschrijfdatum liggen"));
    // Lessons now end yesterday, so the date of today that a new dialog proposes is already too
    // late.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESTOT = '%1' WHERE IMV_ID = 97403")
             .arg(FVandaag.addDays(-1).toString(Qt::ISODate)));
    auto later = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    later->Motivatie()->SetLookupID(cRedenCentrum);
    later->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De stopzettingsdatum moet voor de einddatum van de ingerichte modulevariant liggen"));
    EXPECT_TRUE(Value(S("SELECT VL_STOPZETTINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = 97411")).isNull());
}

// With the delete option the button works without a reason. What happens to a line depends on its
// start: the one beginning on day +70 is deleted with its fee, while the one already running is
// stopped.
TEST_F(VwoloopbaanbeheerTest, TheDeleteOptionAsksAndDeletesTheLinesStartingAfterTheDate)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("99101"), S("99102")});
    dialoog->Wissen()->setChecked(true);
    ASSERT_TRUE(dialoog->Uitvoeren()->isEnabled());
    const QString vraag = S("Alle loopbanen en betalingsinformatie gekoppeld aan het inschrijfmoment worden verwijderd.");
    // The answer has to be lined up before the click that asks the question. No leaves the dialog
    // open and the data as they were, so the same dialog can be run again with Yes.
    FDialogs.ExpectQuestion(mrNo, vraag);
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(dialoog->result(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 99102")).toInt(), 1);
    FDialogs.ExpectQuestion(mrYes, vraag);
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 99102")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK = 99102")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT VL_STOPZETTINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = 99101")).toString(),
              FVandaag.toString(Qt::ISODate));
    // The deleted line took its fee along; the line that stays gets back at
    // most what it paid.
    EXPECT_EQ(TeBetalen().mid(4), QStringList{S("99101|3|-60|-1")});
}

// Both messages inform and block nothing. The photo moment is reported while the dialog opens, the
// waiting list while it executes, and the withdrawal still succeeds.
TEST_F(VwoloopbaanbeheerTest, TheWaitingListAndThePhotoMomentAreOnlyTold)
{
    Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = 1, VL_STOPZETTINGSDATUM = NULL WHERE VL_ID IN (97402, 97404)"));
    // A moment in the past on the Spanish module variant; SetUp had emptied it.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_REGISTRATIEMOMENT = '2020-01-15' WHERE IMV_ID = 97404"));
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("99101")});
    EXPECT_EQ(FDialogs.Last().Text, S("Opgelet: het fotomoment van deze cursus is verstreken."));
    EXPECT_EQ(dialoog->CDSLoopbanen()->GetCheckedCount(), 1);
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    dialoog->Uitvoeren()->click();
    EXPECT_TRUE(FDialogs.Texts().contains(S("Voor [SPA-1.1] Spaans richtgraad 1 deel 1 staan er nog 2 cursist(en) op de wachtlijst.")));
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
}

namespace {

// Job 321 answered by the test: the data it got and the text it gives.
class VwoloopbaanbeheerJobTest : public VwoloopbaanbeheerTest
{
protected:
    // The base set-up runs first, and the handler registered here then answers job 321 in place of
    // the real one. No withdrawal is carried out in these tests, so they look at what was sent and
    // not at the career lines.
    void SetUp() override
    {
        VwoloopbaanbeheerTest::SetUp();
        TServerJobHandler job;
        job.RightsKey = S("*");
        // Keeps the data and job id for the test, then either raises a server error or returns the
        // prepared text.
        job.Execute = [this](TEmbeddedSession&, int jobID, const QVariant& data) -> TJobResult {
            FJobData = data.toList();
            FUitgevoerdMet = jobID;
            if (FFout)
                Qumoutils::RaiseServerError(S("De databank weigert"));
            return TJobResult{FAntwoord, 0};
        };
        // Just notes the id. The list shows whether the dialog asked for cleaning and how often;
        // JOBDATA rows are left alone.
        job.Clean = [this](TEmbeddedSession&, int jobID, const QVariant&) { FGekuist << jobID; };
        FServer.Server().RegisterJobHandler(321, job);
    }

    QVariantList FJobData;
    int FUitgevoerdMet = 0;
    QList<int> FGekuist;
    // The first letter tells the dialog what the text is: W for a message after success, e for an
    // error. The rest is shown without that letter, and an empty text is a silent success.
    QString FAntwoord;
    bool FFout = false;
};

} // namespace

// Fixes the order of the values job 321 expects: enrolment, date, options, official, material and
// extra refund, payment method, reason, lines, location, administrative cost and export reference.
// Material comes before extra, which is easily swapped because both are plain amounts.
TEST_F(VwoloopbaanbeheerJobTest, Job321GetsItsTwelveValuesAndIsCleanedAfterSuccess)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411"), S("99101")});
    // The export reference, sent as the twelfth value. That it equals the job number is chance.
    dialoog->SetExportReferentie(321);
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    dialoog->Terugbetalingslijnen()->setChecked(true);
    dialoog->Betaalwijze()->SetLookupID(cContant);
    dialoog->Vestiging()->SetLookupID(97401);
    Typ(dialoog->TeruggaveOfficieelEdit(), S("100"));
    Typ(dialoog->AdmKostEdit(), S("7,5"));
    FAntwoord = S("WDe terugbetaling staat klaar");
    dialoog->Uitvoeren()->click();
    ASSERT_EQ(FJobData.size(), 12);
    QStringList waarden;
    for (const QVariant& v : std::as_const(FJobData))
        waarden << v.toString();
    // Option 2 stands for the refund lines ticked above. The ticked lines travel as one
    // comma-separated text, and the 7,5 typed by the user arrives as the number 7.5.
    EXPECT_EQ(waarden, (QStringList{S("97411"), FVandaag.toString(Qt::ISODate), S("2"), S("100"), S("25"), S("10"),
                                    S("97901"), S("99102"), S("97411,99101"), S("97401"), S("7.5"), S("321")}));
    EXPECT_EQ(FUitgevoerdMet, FJobID);
    EXPECT_EQ(FDialogs.Last().Text, S("De terugbetaling staat klaar"));
    EXPECT_EQ(FGekuist, QList<int>{FJobID});
    EXPECT_EQ(dialoog->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("; ")).toStdString();
}

// Cleaning happens only after success. After an error text or an exception the message is shown,
// the dialog stays open and the same dialog can be run again.
TEST_F(VwoloopbaanbeheerJobTest, AnErrorResultOrAServerErrorLeavesTheDialogOpenAndTheJobUncleaned)
{
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    FAntwoord = S("eDe loopbaan is al gestopt");
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De loopbaan is al gestopt"));
    EXPECT_TRUE(FGekuist.isEmpty());
    EXPECT_EQ(dialoog->result(), 0);
    // The material row waits under the job id.
    EXPECT_EQ(Rows(S("SELECT J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_CURRENCY1 FROM JOBDATA WHERE J_JOBID = %1")
                       .arg(FJobID)),
              QStringList{S("321|0|97411|98301|250000")});
    FFout = true;
    dialoog->Uitvoeren()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De databank weigert"));
    EXPECT_TRUE(FGekuist.isEmpty());
    EXPECT_EQ(dialoog->result(), 0);
}

// Calls the jobs directly, without the dialog, because the server has to guard the rights by
// itself. Reading alone is not enough for job 369, which clears the stop date of a line; with the
// edit right it passes.
TEST_F(VwoloopbaanbeheerTest, TheJobsNeedTheRightsOfTheEnrolmentsScreen)
{
    const QString scherm = S("TVWOCursistVWOInschrijvingenForm");
    FServer.CreateUser(S("lezer"), {{scherm, TQumoDBForm::RightRead}});
    FServer.CreateUser(S("wijziger"), {{scherm, TQumoDBForm::RightRead | TQumoDBForm::RightEdit}});
    const auto lezer = FServer.Login(S("lezer"));
    const auto wijziger = FServer.Login(S("wijziger"));
    const QVariant teniet = Serverjobs::CreateJobData({S("97404"), QString(), 97404, -1});
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 369, -1, teniet), Exception);
    EXPECT_FALSE(Value(S("SELECT VL_STOPZETTINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = 97404")).isNull());
    EXPECT_EQ(Serverjobs::ExecuteJob(*wijziger, 369, -1, teniet), QString());
    EXPECT_TRUE(Value(S("SELECT VL_STOPZETTINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = 97404")).isNull());

    // Deleting lines needs the delete right as well; a line of another
    // enrolment is refused.
    const auto uitschrijven = [this](int opties, const QString& lijnen) {
        return Serverjobs::CreateJobData({cInschrijving, FVandaag, opties, 0.0, 0.0, 0.0, -1, cRedenCentrum, lijnen, -1,
                                          0.0, -1});
    };
    const int job = Serverjobs::GetJobID(*wijziger);
    EXPECT_THROW(Serverjobs::ExecuteJob(*wijziger, 321, job, uitschrijven(1, S("99102"))), Exception);
    EXPECT_THROW(Serverjobs::ExecuteJob(*wijziger, 321, job, uitschrijven(0, S("97404"))), Exception);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_ID = 99102")).toInt(), 1);
    // The same user and line as in the refused deletion, now with option 0: the line stays and
    // gets a stop date.
    EXPECT_EQ(Serverjobs::ExecuteJob(*wijziger, 321, job, uitschrijven(0, S("99102"))), QString());
    EXPECT_EQ(Value(S("SELECT VL_STOPZETTINGSDATUM FROM VWOLOOPBAAN WHERE VL_ID = 99102")).toString(),
              FVandaag.toString(Qt::ISODate));
}

// An enrolment id of 0 and an unknown id each stop InitWizard() with their own text. Defaults
// given afterwards are taken over only when the lookup lists them.
TEST_F(VwoloopbaanbeheerTest, InitialisationNeedsAnExistingEnrolmentAndTakesOnlyListedDefaults)
{
    // Makes its own dialog because InitWizard() is expected to throw. It returns the message, or
    // an empty text when nothing was thrown, which then fails the comparison.
    const auto fout = [this](int inschrijving) {
        TVWOLoopbaanBeheerderForm dialoog;
        dialoog.SetDataModule(*FDM);
        dialoog.SetActie(TVWOLoopbaanBeheerderForm::ActieUitschrijven);
        dialoog.SetVWIID(inschrijving);
        try {
            dialoog.InitWizard();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(fout(0), S("Interne fout: deze dialoog heeft een inschrijving ID nodig."));
    EXPECT_EQ(fout(12345), S("Fout: inschrijfmoment 12345 bestaat niet!"));

    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    // An id that is not in the list leaves the field empty instead of selecting something that
    // does not exist.
    dialoog->SetDefBetaalwijze(12345);
    EXPECT_EQ(dialoog->Betaalwijze()->GetLookupID(), -1);
    dialoog->SetDefBetaalwijze(cContant);
    EXPECT_EQ(dialoog->Betaalwijze()->GetLookupID(), cContant);
    dialoog->SetDefVP(12345);
    EXPECT_EQ(dialoog->Vestiging()->GetLookupID(), -1);
    dialoog->SetDefVP(97401);
    EXPECT_EQ(dialoog->Vestiging()->GetLookupID(), 97401);
    dialoog->SetAddBetaling(true);
    EXPECT_TRUE(dialoog->Terugbetalingslijnen()->isChecked());
}

// Besides the limit per part there is one for the total, the balance of the whole enrolment: 170 -
// 100 = 70. Unlike the official limit, this one disables the button.
TEST_F(VwoloopbaanbeheerTest, ARefundAboveWhatTheEnrolmentHasToPayKeepsTheButtonDisabled)
{
    // A discount on the later line: the enrolment has 70 to pay, the
    // proposed refund of the NT2 line is 80.
    Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG) "
           "VALUES (99190, 97411, 99102, 6, -100.00)"));
    auto dialoog = Dialoog(TVWOLoopbaanBeheerderForm::ActieUitschrijven, {S("97411")});
    dialoog->Motivatie()->SetLookupID(cRedenCentrum);
    EXPECT_EQ(dialoog->TeruggaveTotaal(), Currency(80));
    EXPECT_FALSE(dialoog->Uitvoeren()->isEnabled());
    // Without the extra fee the refund is 45 + 25 = 70, exactly the balance, which is allowed. The
    // 5 typed further on makes it 75 and blocks the button again.
    Typ(dialoog->TeruggaveExtraEdit(), S("0"));
    EXPECT_EQ(dialoog->TeruggaveTotaal(), Currency(70));
    EXPECT_TRUE(dialoog->Uitvoeren()->isEnabled());
    Typ(dialoog->TeruggaveExtraEdit(), S("5"));
    EXPECT_EQ(FDialogs.Last().Text, S("Teruggave mag niet hoger zijn dan bedrag inschrijving"));
    EXPECT_FALSE(dialoog->Uitvoeren()->isEnabled());
}
