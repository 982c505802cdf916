// The enrolment wizard's payment page on the demo school's centre, in a
// small screen wired as the wizard wires it, with the amounts due of job 347
// for the cooking training (50) and the NT2 training (100): automatic
// distribution, once-only material, training vouchers over the eligible
// modules, the actions' states, the question before Next, the location
// warning and the page's reference.

#include "Dlgvwobetaling.h"
#include "Fravwobetaling.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Adminprefs.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// GoogleTest finds a PrintTo overload by argument-dependent lookup, so it has to stand in the
// namespace QString belongs to. The macros open that namespace when Qt is built with one and
// expand to nothing otherwise. Without the overload a failing comparison would not show the text
// as readable characters.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

constexpr int cRaes = 97418;
// 98201 occurs twice with different meanings: here as the id of a training, and in the next
// comment as the module variant of the other training. Bedrag takes the training first and the
// module variant second, and swapping the two numbers still compiles.
constexpr int cKoken = 98201; // organised training variant, module variant 98207
constexpr int cNT2 = 98202;   // organised training variant, module variant 98201

// The fixture prepares a real job 347 on the test server and hangs the page on it. Tests put rows
// straight into the job table with Rij or Bedrag and must then call LoadData, because the page
// does not see such rows before that. Payments go through Betaal, which drives the actual dialog,
// and are read back with Betalingen.
class FravwobetalingTest : public TModuleTest
{
protected:
    FravwobetalingTest() : TModuleTest("FravwobetalingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The handlers have to be registered before PrepareJob below sends job 347 to this server.
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        // A fixed work date keeps the results independent of the day on which the tests run.
        Adminprefs::WerkDatum() = QDateTime(QDate(2027, 10, 15), QTime(8, 0));
        FScherm = std::make_unique<TQumoForm>();
        FScherm->SetConnection(FServer.Connection());
        FJobID = FScherm->GetJobID();
        FScherm->PrepareJob(347, FJobID, TQumoForm::CreateJobData({0, 0, cRaes, 0.0, -1, -1, -1, -1, 0}));
        FCursist = FScherm->CreateClientDataSet(S("DSPIWCursist"));
        // The dataset selects by job id, so the parameter is set before Open, and PrepareJob has
        // run by then so that the participant's row can be found.
        FCursist->ParamByName(S("jobid"))->SetAsInteger(FJobID);
        FCursist->Open();
        FPagina = std::make_unique<TVWOBetalingFrame>(FScherm.get());
        FPagina->SetConnection(FServer.Connection());
        FPagina->Cursist = FCursist;
        FPagina->ISID = 7701;
        for (int cio : {cKoken, cNT2})
            Rij(5, {{S("J_INTEGER5"), cio}});
    }

    void TearDown() override
    {
        // The page holds a raw pointer to the screen and uses a dataset the screen created, so the
        // page goes first.
        FPagina.reset();
        FScherm.reset();
        TModuleTest::TearDown();
    }

    void Rij(int type, const TParamValues& velden) { FServer.Session()->InsertJobRow(347, FJobID, type, velden); }

    // An amount due of the job (currency as raw units of 1/10000).
    void Bedrag(int cio, int imv, double bedrag, int soort = 0, const TParamValues& meer = {})
    {
        // Amounts are stored as whole units of 1/10000, so a fee of 50 becomes 500000. These are
        // the defaults of an ordinary fee row.
        TParamValues velden{{S("J_INTEGER4"), soort},
                            {S("J_INTEGER8"), imv},
                            {S("J_INTEGER10"), cio},
                            {S("J_CURRENCY1"), qint64(bedrag * 10000)},
                            {S("J_BOOLEAN1"), S("-")},
                            {S("J_BOOLEAN2"), S("+")}};
        // A column given in meer replaces the default of the same name, so the row never carries a
        // column twice. For example, J_BOOLEAN2 "-" first removes the default "+" and is then
        // appended.
        for (const TParamValue& extra : meer) {
            velden.removeIf([&extra](const TParamValue& v) { return v.Name == extra.Name; });
            velden << extra;
        }
        Rij(4, velden);
    }

    // A method action with the dialog's amount and, when given, the
    // training; the dialog is accepted.
    void Betaal(QAction* actie, double bedrag, int cio = -1)
    {
        bool getoond = false;
        // The handler is set up before the trigger, because the trigger does not return until the
        // modal dialog is closed. With cio -1 the training the dialog opened with is left alone.
        Modaldialogs::OnModal<TVWOBetalingForm>([&](TVWOBetalingForm& d) {
            getoond = true;
            if (cio != -1)
                d.setopleiding(cio);
            d.SetBedrag(Currency::FromDouble(bedrag));
            d.accept();
        });
        actie->trigger();
        // If the dialog never opened, the handler would never run and no payment would be made.
        // This puts the failure here and not in a later comparison of amounts.
        EXPECT_TRUE(getoond);
    }

    // Returns training and amount per payment in dataset order. The walk leaves the cursor at the
    // end, so a caller that needs a particular row has to position it again.
    QList<std::pair<int, double>> Betalingen()
    {
        QList<std::pair<int, double>> rijen;
        auto* b = FPagina->CDSBetalingen;
        for (b->First(); !b->Eof(); b->Next())
            rijen << std::pair{b->FieldByName(S("J_INTEGER10"))->AsInteger(), b->FieldByName(S("J_CURRENCY1"))->AsFloat()};
        return rijen;
    }

    std::unique_ptr<TQumoForm> FScherm;
    std::unique_ptr<TVWOBetalingFrame> FPagina;
    TQumoClientDataSet* FCursist = nullptr;
    int FJobID = 0;
};

TEST_F(FravwobetalingTest, AnAutomaticPaymentFillsTheTrainingsInOrder)
{
    Bedrag(cKoken, 98207, 50);
    Bedrag(cNT2, 98201, 100);
    FPagina->InitFrame();
    FPagina->LoadData();
    EXPECT_EQ(FPagina->LTitel->text(), S("Cursist inschrijven stap 3  -  Betaling"));
    EXPECT_EQ(FPagina->TotaalTeBetalen(), Currency(150));
    EXPECT_TRUE(FPagina->CBAutomatisch->isChecked());
    EXPECT_EQ(FPagina->TeBetalenTekst(), Sysutils::Format(S("Te betalen = %m"), {Currency(150)}));
    EXPECT_EQ(FPagina->BetaaldTekst(), S("Betaald = 0"));
    // 120 is spread in list order: 50 settles the first training, the remaining 70 goes to the
    // second, and 30 of its 100 stays open.
    Betaal(FPagina->AContant, 120);
    EXPECT_EQ(Betalingen(), (QList<std::pair<int, double>>{{cKoken, 50}, {cNT2, 70}}));
    EXPECT_EQ(FPagina->NogTeBetalen(), Currency(30));
    EXPECT_EQ(FPagina->BetaaldTekst(), Sysutils::Format(S("Betaald = %m"), {Currency(120)}));
    // The payment rows are the job's, of record type 3.
    auto* b = FPagina->CDSBetalingen;
    b->First();
    EXPECT_EQ(b->FieldByName(S("J_TYPERECORD"))->AsInteger(), 3);
    EXPECT_EQ(b->FieldByName(S("J_INTEGER1"))->AsInteger(), cRaes);
    EXPECT_EQ(b->FieldByName(S("J_INTEGER7"))->AsInteger(), cKoken);
    EXPECT_EQ(b->FieldByName(S("P_CODE"))->AsString(), S("CONT"));

    // Deleting them all, then 200: the rest goes to the last training.
    while (!FPagina->CDSBetalingen->IsEmpty())
        FPagina->AVerwijderen->trigger();
    EXPECT_EQ(FPagina->TotaalBetaald(), Currency());
    // 200 is 50 more than the 150 due. The surplus becomes a separate third row on the last
    // training; the row of 100 is not raised to 150.
    Betaal(FPagina->ABancontact, 200);
    EXPECT_EQ(Betalingen(), (QList<std::pair<int, double>>{{cKoken, 50}, {cNT2, 100}, {cNT2, 50}}));
    // Nothing left to pay: the method actions are off.
    FPagina->AVerwijderen->trigger();
    // One payment of 50 has been deleted, so 150 is paid against 150 due. UpdateActions is called
    // by hand to bring the enabled states up to date before they are read.
    FPagina->UpdateActions();
    EXPECT_EQ(FPagina->NogTeBetalen(), Currency());
    for (QAction* a : {FPagina->AContant, FPagina->ABancontact, FPagina->AOplChk, FPagina->AOverschrijving})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(FravwobetalingTest, OnceOnlyMaterialIsChargedOnceAndCanBeRefused)
{
    FServer.Session()->Exec(S("UPDATE VWOINGMODULEVARIANTDETAIL SET IMD_FLAGS = 5 WHERE IMD_ID = 98301"));
    // One material, 98301, is due in both trainings for 25 each, beside a fee of 100. The material
    // row listed first keeps its 25 and the other shows "Ja" with 0, so the total is 125 and not
    // 150.
    Bedrag(cNT2, 98201, 100);
    Bedrag(cNT2, 98201, 25, 1, {{S("J_INTEGER7"), 98301}, {S("J_BOOLEAN2"), S("-")}});
    Bedrag(cKoken, 98207, 25, 1, {{S("J_INTEGER7"), 98301}, {S("J_BOOLEAN2"), S("-")}});
    FPagina->LoadData();
    auto* t = FPagina->CDSTeBetalen;
    QStringList rijen;
    for (t->First(); !t->Eof(); t->Next())
        rijen << S("%1 %2 %3 %4")
                     .arg(t->FieldByName(S("Type"))->AsString(), t->FieldByName(S("omschrijving"))->AsString(),
                          t->FieldByName(S("geweigerd"))->AsString())
                     .arg(t->FieldByName(S("B"))->AsFloat());
    EXPECT_EQ(rijen, (QStringList{S("Aankoop materialen Cursusboek Nee 25"),
                                  S("Officieel Inschrijvingsgeld Nederlands tweede taal A1 breakthrough Nee 100"),
                                  S("Aankoop materialen Cursusboek Ja 0")}));
    EXPECT_EQ(FPagina->TotaalTeBetalen(), Currency(125));
    // Refusing the first, and its material not yet received.
    t->First();
    FPagina->UpdateActions();
    ASSERT_TRUE(FPagina->AEigenMateriaal->isEnabled());
    FPagina->AEigenMateriaal->trigger();
    // 125 less the refused 25. The second row of the same material does not take over the charge.
    EXPECT_EQ(FPagina->TotaalTeBetalen(), Currency(100));
    t->First();
    FPagina->ANietOntvangen->trigger();
    t->First();
    EXPECT_EQ(t->FieldByName(S("omschrijving"))->AsString(), S("Cursusboek (Materiaal nog niet ontvangen)"));
    // The fee row may not be refused.
    t->Locate(S("J_INTEGER4"), 0);
    FPagina->UpdateActions();
    EXPECT_FALSE(FPagina->AEigenMateriaal->isEnabled());
}

TEST_F(FravwobetalingTest, VouchersAreSpreadOverTheModulesThatAcceptThem)
{
    FServer.Session()->Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
                              "(30, 'VWDB', 'OPL_CHEQ', 'Opleidingscheques')"));
    FServer.Session()->Exec(S("UPDATE VWOMODULE SET VOM_DERDEBETALERREGELINGEN = '12,5,30' WHERE VOM_ID IN (97401, 98201)"));
    FPagina->LoadData();
    EXPECT_TRUE(FPagina->OplChkMogelijk(S("12,5,30")));
    EXPECT_TRUE(FPagina->OplChkMogelijk(S("30")));
    EXPECT_FALSE(FPagina->OplChkMogelijk(S("12,5,31")));
    // The voucher id 30 is matched against whole elements of the comma list, so "300,12" does not
    // count although it contains the characters 30.
    EXPECT_FALSE(FPagina->OplChkMogelijk(S("300,12")));

    // Two modules of one training: fees 100 and 150 (the cooking module in
    // the NT2 training for the test), each with its course row.
    Bedrag(cNT2, 98201, 100);
    Bedrag(cNT2, 98207, 150);
    Rij(1, {{S("J_INTEGER4"), 98201}, {S("J_INTEGER5"), cNT2}});
    Rij(1, {{S("J_INTEGER4"), 98207}, {S("J_INTEGER5"), cNT2}, {S("J_TEXT2"), S("OCMW")}});
    FPagina->LoadData();
    FDialogs.Clear();
    // The modules can take 100 + 150 = 250, so 50 of the 300 finds no place and the warning
    // appears. Both modules are still filled up to their fee.
    Betaal(FPagina->AOplChk, 300, cNT2);
    EXPECT_FALSE(FPagina->CBAutomatisch->isChecked());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Opgepast, u heeft meer opleidingscheques ingegeven \r\ndan "
                                              "mogelijk/toegelaten. Gelieve dit na te kijken.")});
    auto* c = FPagina->CDSCurricula;
    ASSERT_TRUE(c->Locate(S("J_INTEGER4"), 98201));
    EXPECT_DOUBLE_EQ(c->FieldByName(S("J_CURRENCY3"))->AsFloat(), 100.0);
    EXPECT_EQ(c->FieldByName(S("J_TEXT2"))->AsString(), S("OPL_CHEQ"));
    ASSERT_TRUE(c->Locate(S("J_INTEGER4"), 98207));
    EXPECT_DOUBLE_EQ(c->FieldByName(S("J_CURRENCY3"))->AsFloat(), 150.0);
    EXPECT_EQ(c->FieldByName(S("J_TEXT2"))->AsString(), S("OCMW, OPL_CHEQ"));
    // Deleting the voucher payment takes the vouchers out again.
    FPagina->AVerwijderen->trigger();
    ASSERT_TRUE(c->Locate(S("J_INTEGER4"), 98207));
    // The voucher amount goes back to null, not to 0, and the code is cut from the text while the
    // "OCMW" that was there before stays.
    EXPECT_TRUE(c->FieldByName(S("J_CURRENCY3"))->IsNull());
    EXPECT_EQ(c->FieldByName(S("J_TEXT2"))->AsString(), S("OCMW"));
}

TEST_F(FravwobetalingTest, LeavingWithAnAmountOpenAsksFirst)
{
    Bedrag(cNT2, 98201, 100);
    FPagina->LoadData();
    // With the control switched off, as it is by default, the open 100 raises no question. Once it
    // is on, No and Cancel both stop the page with EAbort and Yes lets it pass.
    EXPECT_NO_THROW(FPagina->CheckData());
    EXPECT_EQ(FDialogs.Count(), 0);
    FPagina->DoenControleTebetalenBetaald = true;
    for (TModalResult antwoord : {mrNo, mrCancel}) {
        FDialogs.ExpectQuestion(antwoord, S("Alles is niet betaald. Toch verdergaan?"));
        EXPECT_THROW(FPagina->CheckData(), EAbort);
    }
    FDialogs.ExpectQuestion(mrYes);
    EXPECT_NO_THROW(FPagina->CheckData());
    EXPECT_EQ(FDialogs.Verify(), std::string());
}

TEST_F(FravwobetalingTest, AMissingCompulsoryLocationWarnsAndThePaymentIsAdded)
{
    auto* opties = dynamic_cast<TQumoadminDBParams*>(&DMQumo()->GetQumoDBParams());
    ASSERT_NE(opties, nullptr);
    // The setting lives in an object reached through DMQumo and not in the page, so the test puts
    // it back at its end.
    opties->SetVWOBetalingVPVerplicht(true);
    Bedrag(cNT2, 98201, 100);
    FPagina->LoadData();
    FDialogs.Clear();
    Betaal(FPagina->AOverschrijving, 40);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de vestigingsplaats in te vullen voor de betaling")});
    EXPECT_EQ(Betalingen(), (QList<std::pair<int, double>>{{cNT2, 40}}));
    opties->SetVWOBetalingVPVerplicht(false);
}

TEST_F(FravwobetalingTest, ThePagesReferenceIsTheFirstOfTheAmountsWhateverTheirOrder)
{
    // In each pair one value is above zero and the other is 0 or -1. The maximum is therefore the
    // reference expected: 55, 55 and 77, whichever row holds it.
    for (const auto& [eerste, tweede] : {std::pair{-1, 55}, std::pair{55, -1}, std::pair{0, 77}}) {
        SCOPED_TRACE(std::to_string(eerste) + " " + std::to_string(tweede));
        // Rows of the previous round would otherwise still offer their reference to the next load.
        FServer.Session()->Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_TYPERECORD = 4"));
        Bedrag(cNT2, 98201, 100, 0, {{S("J_INTEGER20"), eerste}});
        Bedrag(cNT2, 98201, 10, 2, {{S("J_INTEGER20"), tweede}});
        FPagina->LoadData();
        EXPECT_EQ(FPagina->Referentie(), std::max(eerste, tweede));
    }
    FServer.Session()->Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 347 AND J_TYPERECORD = 4"));
    Bedrag(cNT2, 98201, 100, 0, {{S("J_INTEGER20"), -1}});
    FPagina->LoadData();
    EXPECT_EQ(FPagina->Referentie(), -1);
}

} // namespace
