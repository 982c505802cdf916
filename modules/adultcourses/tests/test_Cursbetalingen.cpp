// What an enrolment moment of the older course-participant module owes and
// what was paid for it, opened from the moments of the demo school's centre
// (CVO Zonnedal) through their links "Te betalen" and "Betalingen". Tom
// Bogaert's NT2 moment has two curricula (one in a unit of the unknown
// official unit "999999"), fees of 30.00, 5.00 and 15.00 (the last converted
// to the current structure), a workbook bought three times at 12.50 and a
// dictionary not bought yet; it was paid with three vouchers of 25 euro, an
// invoice of 2.50 still to be received and 5.00 in cash (converted).

#include "adultcourses/Cursoudemodulejobs.h"
#include "Dlgospoplcheques.h"
#include "Dlgselectcurriculum.h"
#include "Cursoudemoduletest.h"
#include "Dlgselectvrijstellingig.h"
#include "Frmcursistospinschrijvingen.h"
#include "Frmospbetalingen.h"
#include "Frmosptebetalen.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

constexpr int cBogaert = 97402;
// Several tables hold a row with key 96501: the moment, a curriculum, a material, a payment and a
// payment method. A constant therefore has a meaning only together with the key field it is used
// on, such as OI_ID, CU_ID, ED_ID or OB_ID. Swapping two of them would still compile and might
// even pass.
constexpr int cMoment = 96501;
constexpr int cCurriculumR1 = 96501;    // NT2 richtgraad 1.1 in R1-VR
constexpr int cCurriculumOnbekend = 96502; // a unit of official unit "999999"
constexpr int cWerkboek = 96501;        // 3 x 12.50
constexpr int cWoordenboek = 96502;     // 1 x 20.00
constexpr int cOmgezetBedrag = 96503;   // converted
constexpr int cChequeBetaling = 96501;  // 75.00 in 3 vouchers
constexpr int cFactuur = 96502;         // 2.50, still to be received
constexpr int cOmgezetteBetaling = 96503;
constexpr int cMethodeFactuur = 96501;  // "FACT", P_EXTRA "-"
constexpr int cMethodeCheque = 97903;   // "OPLCHK", the default
constexpr int cMethodeContant = 97901;  // "CONT"
// The exact colour expected behind the grid row of a converted record, both for amounts and for
// payments. RijKleur returns an invalid QColor for rows without a background, so the tests compare
// with this one or ask isValid().
const QColor cRood(Qt::red);

// Every screen here is reached by real navigation: Momenten opens the moments and stands on
// cMoment, then TeBetalen or Betalingen follows a link from there. A step that fails yields
// nullptr, so each test asserts the returned form before using it.
class CursbetalingenTest : public TCursoudemoduleTest
{
protected:
    CursbetalingenTest() : TCursoudemoduleTest("CursbetalingenTest") {}

    // The moments of the participant in the centre, as the institution
    // list, the participant list and its link open them, on the moment.
    TCursistOSPInschrijvingenForm* Momenten()
    {
        auto* momenten = Open<TCursistOSPInschrijvingenForm>("Inschrijfmomenten", cBogaert);
        if (momenten != nullptr) {
            // The links open for the current moment, so the cursor must stand on cMoment before
            // one is followed. New payments in the tests below are expected to carry this key in
            // OB_OSPINSCHRIJVING_FK.
            EXPECT_TRUE(momenten->CDSInschrijvingen()->Locate(S("OI_ID"), cMoment));
        }
        return momenten;
    }

    TOSPTeBetalenForm* TeBetalen()
    {
        TCursistOSPInschrijvingenForm* momenten = Momenten();
        // A moments form that did not open is passed on as nullptr instead of being dereferenced;
        // the ASSERT_NE in the calling test then stops it.
        return momenten != nullptr ? OpenLink<TOSPTeBetalenForm>(momenten, "Te betalen") : nullptr;
    }

    TOSPBetalingenForm* Betalingen()
    {
        TCursistOSPInschrijvingenForm* momenten = Momenten();
        return momenten != nullptr ? OpenLink<TOSPBetalingenForm>(momenten, "Betalingen") : nullptr;
    }

    // The colour of the grid's row of the record with that key, the cursor
    // on another row.
    static QColor RijKleur(TQumoDBgrid* grid, const char* keyField, int key)
    {
        // The row number is found by walking the dataset from the first record and counting, which
        // relies on the grid model showing the records in dataset order. The walk moves the
        // dataset's cursor and does not restore it, so a caller that needs a certain record must
        // Locate it again afterwards.
        TDataSet* ds = grid->DataSet();
        int rij = -1;
        int i = 0;
        for (ds->First(); !ds->Eof(); ds->Next(), ++i)
            if (ds->FieldByName(S(keyField))->AsInteger() == key)
                rij = i;
        // A key that is not in the dataset gives an invalid colour, the same result as a row that
        // has no background.
        if (rij < 0)
            return {};
        ds->First();
        // The cursor must not stand on the examined row, where a current-row colour could hide the
        // record's own. Going to the first record is enough unless that is the row itself. The
        // voucher payment, for example, is row 0 of three, so the cursor goes to the last; the
        // converted payment is row 2, so it stays on the first. This needs at least two records.
        if (rij == 0)
            ds->Last();
        // Column 0 stands for the whole row. When the model has no background for it, the QVariant
        // is empty and value<QColor>() yields an invalid colour.
        const QVariant kleur = grid->model()->data(grid->model()->index(rij, 0), Qt::BackgroundRole);
        return kleur.value<QColor>();
    }
};

// --- the amounts to pay --------------------------------------------------------------------

TEST_F(CursbetalingenTest, TheAmountsShowTheirTypeDetailsAndTheBalanceOfTheMoment)
{
    TOSPTeBetalenForm* scherm = TeBetalen();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs CVO te betalen"));
    TQumoClientDataSet* cds = scherm->CDSTeBetalen();
    // The comparison includes the order of the rows, which is not that of their keys.
    EXPECT_EQ(Waarden(*cds, "UB_ID"), (QStringList{S("96502"), S("96503"), S("96501"), S("96504")}));
    struct
    {
        int ID;
        const char* Type;
        const char* Details;
    } const cases[] = {
        {96501, "Officieel Inschrijvingsgeld", "11/09/2026 - 29/01/2027 in NT2-R1 R1-VR : [M1A1] Richtgraad 1.1"},
        // The unknown official unit: the administrative group names it.
        {cOmgezetBedrag, "Officieel Inschrijvingsgeld", "11/09/2026 - 18/12/2026 in NT2-R1 R1-VR : [803451] NT2 richtgraad 1"},
        // Any type but a fee names its material; an extra fee has none.
        {96502, "Extra Inschrijvingsgeld", ""},
        {96504, "Aankoop materialen", "Werkboek Nederlands richtgraad 1"},
    };
    for (const auto& c : cases) {
        // Fields are read from the current record, so each case first moves the cursor to its row.
        // The ASSERT stops the test there, since the checks below would otherwise describe another
        // amount.
        ASSERT_TRUE(cds->Locate(S("UB_ID"), c.ID)) << c.ID;
        EXPECT_EQ(cds->FieldByName(S("UB_TYPEBESCHRIJVING"))->AsString(), S(c.Type)) << c.ID;
        EXPECT_EQ(cds->FieldByName(S("UB_DETAILS"))->AsString(), S(c.Details)) << c.ID;
    }
    // The demo rows have no amount of type 3, so its text is asked from the function directly.
    // Type 4 shows what a number without a description gives: an empty text, not an error.
    EXPECT_EQ(TOSPTeBetalenForm::TypeBeschrijving(3), S("Teruggave Inschrijvingsgeld"));
    EXPECT_EQ(TOSPTeBetalenForm::TypeBeschrijving(4), QString());
    auto* grid = scherm->findChild<TQumoDBgrid*>(S("GRTeBetalen"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->VisibleColumns(), (QStringList{S("UB_BEDRAG"), S("UB_TYPEBESCHRIJVING"), S("UB_DETAILS")}));
    // The sum of all four rows, the converted one included: 30.00 + 5.00 + 15.00 + 3 x 12.50 =
    // 87.50.
    EXPECT_EQ(scherm->TeBetalenLabel()->text(), S("Te betalen: 87,50"));
    // The payments add up to 75.00 + 2.50 + 5.00 = 82.50. The invoice counts as paid although it
    // is still to be received.
    EXPECT_EQ(scherm->BetaaldLabel()->text(), S("Betaald: 82,50"));
    // The converted fee is red, the others not; the curriculum button is
    // hidden, the material button there.
    EXPECT_EQ(RijKleur(grid, "UB_ID", cOmgezetBedrag), cRood);
    EXPECT_FALSE(RijKleur(grid, "UB_ID", 96501).isValid());
    // isVisibleTo asks whether the button would show if the form did, so the result depends on the
    // button's own hidden state and that of the parents in between, not on whether the form is on
    // screen.
    EXPECT_FALSE(scherm->findChild<QToolButton*>(S("BKiesCurriculum"))->isVisibleTo(scherm));
    EXPECT_TRUE(scherm->findChild<QToolButton*>(S("BKiesMateriaal"))->isVisibleTo(scherm));
    // Both choices are off while the dataset is merely browsed. The tests below show the material
    // choice going on for a new material row and staying off for a fee being edited.
    EXPECT_FALSE(Enabled(scherm, "AKiesMateriaal"));
    EXPECT_FALSE(Enabled(scherm, "AKiesCurriculum"));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursbetalingenTest, ANewAmountIsAMaterialOfACurriculumOfTheMomentAtCountTimesPrice)
{
    TOSPTeBetalenForm* scherm = TeBetalen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSTeBetalen();
    QStringList curricula;
    QString materiaalTitel;
    int materialen = 0;
    // The handler has to be registered before ANieuw is triggered, because the modal dialog blocks
    // inside that call. Choosing the curriculum and choosing the material use the same form class,
    // so the handler for the second dialog is registered inside the first, before its OK button is
    // clicked.
    Modaldialogs::OnModal<TSelectCurriculumForm>([&](TSelectCurriculumForm& dialoog) {
        EXPECT_EQ(dialoog.windowTitle(), S("Selecteer een curriculum"));
        // Only the curricula of the moment.
        curricula = Waarden(*dialoog.Curricula()->DataSet(), "CU_ID");
        // The second curriculum is chosen on purpose. Accepting the dialog untouched gives the
        // first one, as the cancelling test below shows, so this proves that the choice itself is
        // what reaches UB_CURRICULUM_FK.
        dialoog.Curricula()->DataSet()->Locate(S("CU_ID"), cCurriculumOnbekend);
        Modaldialogs::OnModal<TSelectCurriculumForm>([&](TSelectCurriculumForm& materiaal) {
            materiaalTitel = materiaal.windowTitle();
            materialen = materiaal.Curricula()->DataSet()->RecordCount();
            materiaal.Curricula()->DataSet()->Locate(S("ED_ID"), cWerkboek);
            materiaal.findChild<QPushButton*>(S("BOK"))->click();
        });
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
    });
    // Trigger returns after both dialogs have closed, so the values captured by the handlers are
    // filled in from here on. The row itself is still unsaved.
    Trigger(scherm, "ANieuw");
    ASSERT_EQ(cds->State(), dsInsert);
    EXPECT_EQ(curricula, (QStringList{S("96501"), S("96502")}));
    EXPECT_EQ(materiaalTitel, S("Selecteer het materiaal"));
    EXPECT_EQ(materialen, 2);
    EXPECT_EQ(cds->FieldByName(S("UB_TYPE"))->AsInteger(), 1);
    EXPECT_EQ(cds->FieldByName(S("UB_CURRICULUM_FK"))->AsInteger(), cCurriculumOnbekend);
    EXPECT_EQ(cds->FieldByName(S("UB_SOURCE_FK"))->AsInteger(), cWerkboek);
    // The amount is worked out from the chosen material: 3 x 12.50 = 37.50. Nothing was typed in.
    EXPECT_EQ(cds->FieldByName(S("UB_BEDRAG"))->AsCurrency(), Currency::FromDouble(37.5));
    EXPECT_EQ(cds->FieldByName(S("UB_DETAILS"))->AsString(), S("Werkboek Nederlands richtgraad 1"));
    EXPECT_TRUE(Enabled(scherm, "AKiesMateriaal"));
    // The curricula list is whole again.
    EXPECT_EQ(scherm->CDSCurricula()->RecordCount(), 2);
    EXPECT_FALSE(scherm->CDSCurricula()->Filtered());

    // Another material through the action while the row is new.
    MetDialoog<TSelectCurriculumForm>([&] { Trigger(scherm, "AKiesMateriaal"); }, [](TSelectCurriculumForm& d) {
        // The dialog opens on the material the row already has. Choosing the dictionary then has
        // to replace both the source and the amount, now 1 x 20.00.
        EXPECT_EQ(d.Curricula()->DataSet()->FieldByName(S("ED_ID"))->AsInteger(), cWerkboek);
        d.Curricula()->DataSet()->Locate(S("ED_ID"), cWoordenboek);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    EXPECT_EQ(cds->FieldByName(S("UB_BEDRAG"))->AsCurrency(), Currency::FromDouble(20));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The demo amounts end at key 96504, so the condition leaves just the row saved here. It holds
    // the second choice of material, with nothing left of the workbook's 37.50.
    EXPECT_EQ(Rows(S("SELECT UB_OSPINSCHRIJVING_FK, UB_CURRICULUM_FK, UB_TYPE, UB_BEDRAG, UB_SOURCE_FK, UB_FLAGS "
                     "FROM CURRICULUMTEBETALEN WHERE UB_ID > 96504 AND UB_OSPINSCHRIJVING_FK = 96501")),
              QStringList{S("96501|96502|1|20|96502|0")});
    // The balance and the moment's own total count the purchase.
    EXPECT_EQ(scherm->TeBetalenLabel()->text(), S("Te betalen: 107,50"));
    // 87.50 + 20.00 = 107.50. The label could be right from the screen's own data alone; this
    // query shows that saving also updated the total stored with the moment.
    EXPECT_EQ(Value(S("SELECT OI_TEBETALEN FROM OSPINSCHRIJVING WHERE OI_ID = 96501")).toDouble(), 107.5);
}

TEST_F(CursbetalingenTest, CancellingTheMaterialDialogLeavesTheAmountEmpty)
{
    TOSPTeBetalenForm* scherm = TeBetalen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSTeBetalen();
    Modaldialogs::OnModal<TSelectCurriculumForm>([&](TSelectCurriculumForm& dialoog) {
        // Registered before the accept below, since accepting the curriculum is what brings up the
        // material dialog.
        Modaldialogs::OnModal<TSelectCurriculumForm>([](TSelectCurriculumForm& materiaal) { materiaal.reject(); });
        dialoog.accept();
    });
    Trigger(scherm, "ANieuw");
    // Cancelling the second dialog does not undo the new row: it stays in insert with the
    // curriculum filled in. Material and amount are null rather than zero.
    ASSERT_EQ(cds->State(), dsInsert);
    EXPECT_EQ(cds->FieldByName(S("UB_TYPE"))->AsInteger(), 1);
    EXPECT_EQ(cds->FieldByName(S("UB_CURRICULUM_FK"))->AsInteger(), cCurriculumR1);
    EXPECT_TRUE(cds->FieldByName(S("UB_SOURCE_FK"))->IsNull());
    EXPECT_TRUE(cds->FieldByName(S("UB_BEDRAG"))->IsNull());
    // Saving it so asks for an amount and keeps the row.
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve een bedrag in te vullen.")});
    EXPECT_EQ(cds->State(), dsInsert);
    // The refused row is still pending in the dataset and has to be dropped before the cursor can
    // go to another amount.
    Trigger(scherm, "AAnnuleren");
    // A fee being edited offers neither choice.
    ASSERT_TRUE(cds->Locate(S("UB_ID"), 96501));
    Trigger(scherm, "AWijzigen");
    EXPECT_FALSE(Enabled(scherm, "AKiesMateriaal"));
    EXPECT_FALSE(Enabled(scherm, "AKiesCurriculum"));
    Trigger(scherm, "AAnnuleren");
}

// --- the payments --------------------------------------------------------------------------

TEST_F(CursbetalingenTest, ThePaymentsShowTheirMethodReceiverAndTheBalance)
{
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs CVO betalingen"));
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    // Unlike the amounts, the payments are listed in the order of their keys.
    EXPECT_EQ(Waarden(*cds, "OB_ID"), (QStringList{S("96501"), S("96502"), S("96503")}));
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cChequeBetaling));
    EXPECT_EQ(cds->FieldByName(S("OB_BETALINGSWIJZE"))->AsString(), S("OPLCHK - Opleidingscheque"));
    EXPECT_EQ(cds->FieldByName(S("OB_ONTVANGENDOORINFO"))->AsString(), S("smartens"));
    EXPECT_TRUE(cds->FieldByName(S("OB_OPLEIDINGSCHEQUE"))->AsBoolean());
    EXPECT_FALSE(cds->FieldByName(S("OB_NOGTEONTVANGEN"))->AsBoolean());
    // The voucher controls are there for the voucher payment only.
    EXPECT_TRUE(scherm->findChild<QLineEdit*>(S("EDAantal"))->isEnabled());
    // The controls follow the current record: moving from the voucher payment to the invoice below
    // is enough to switch them off, without any editing.
    EXPECT_TRUE(scherm->ChequeKnop()->isEnabled());
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cFactuur));
    EXPECT_TRUE(cds->FieldByName(S("OB_NOGTEONTVANGEN"))->AsBoolean());
    EXPECT_FALSE(cds->FieldByName(S("OB_OPLEIDINGSCHEQUE"))->AsBoolean());
    EXPECT_FALSE(scherm->findChild<QLineEdit*>(S("EDAantal"))->isEnabled());
    EXPECT_FALSE(scherm->findChild<QLineEdit*>(S("EDNummer"))->isEnabled());
    EXPECT_FALSE(scherm->ChequeKnop()->isEnabled());
    auto* grid = scherm->findChild<TQumoDBgrid*>(S("GRBetalingen"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->VisibleColumns(),
              (QStringList{S("OB_BEDRAG"), S("OB_BETALINGSWIJZE"), S("OB_NOGTEONTVANGEN"), S("OB_ONTVANGENOP"),
                           S("OB_ONTVANGENDOORINFO"), S("OB_AANTAL"), S("OB_NUMMER")}));
    EXPECT_EQ(RijKleur(grid, "OB_ID", cOmgezetteBetaling), cRood);
    EXPECT_FALSE(RijKleur(grid, "OB_ID", cChequeBetaling).isValid());
    EXPECT_EQ(scherm->TeBetalenLabel()->text(), S("Te betalen: 87,50"));
    // The invoice of 2.50 is included although OB_NOGTEONTVANGEN is set for it: 75.00 + 2.50 +
    // 5.00 = 82.50. The balance is therefore 87.50 - 82.50 = 5.00.
    EXPECT_EQ(scherm->BetaaldLabel()->text(), S("Betaald: 82,50"));
    EXPECT_EQ(scherm->SaldoLabel()->text(), S("Saldo: 5,00"));
    EXPECT_TRUE(scherm->VrijstellingKnop()->isEnabled());
    EXPECT_EQ(Waarden(*scherm->CDSVestigingen(), "VP_TEKST"), (QStringList{S("40 Stationsstraat"), S("41 Filiaal Molenwijk")}));
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursbetalingenTest, ANewPaymentProposesTheOpenBalanceReceivedNowByTheUser)
{
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    // One second of slack, so that a time stored with less precision than the clock does not seem
    // to lie before the start of the test.
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    Trigger(scherm, "ANieuw");
    ASSERT_EQ(cds->State(), dsInsert);
    // The proposal is what is still open: 87.50 to pay less 82.50 paid.
    EXPECT_EQ(cds->FieldByName(S("OB_BEDRAG"))->AsCurrency(), Currency::FromDouble(5));
    EXPECT_EQ(cds->FieldByName(S("OB_OSPINSCHRIJVING_FK"))->AsInteger(), cMoment);
    EXPECT_EQ(cds->FieldByName(S("OB_ONTVANGENDOOR"))->AsInteger(), FDM->GetUserID());
    EXPECT_GE(cds->FieldByName(S("OB_ONTVANGENOP"))->Value().toDateTime(), voor);
    EXPECT_EQ(cds->FieldByName(S("OB_FLAGS"))->AsInteger(), 0);
    // The voucher method is the default, so cash has to be chosen explicitly. This also switches
    // the voucher controls off while the row is being entered.
    scherm->MethodeLookup()->SetLookupID(cMethodeContant);
    EXPECT_FALSE(scherm->findChild<QLineEdit*>(S("EDAantal"))->isEnabled());
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT OB_BEDRAG, OB_BETAALWIJZE_FKP, OB_FLAGS, OB_ONTVANGENDOOR FROM OSPBETALINGEN "
                     "WHERE OB_OSPINSCHRIJVING_FK = 96501 AND OB_ID > 96503")),
              QStringList{S("5|97901|0|%1").arg(FDM->GetUserID())});
    EXPECT_EQ(scherm->SaldoLabel()->text(), S("Saldo: 0,00"));
    // 82.50 + 5.00 = 87.50, which equals the amount to pay and brings the balance to zero. The
    // total is read from the database to show that saving updated the moment as well.
    EXPECT_EQ(Value(S("SELECT OI_BETAALD FROM OSPINSCHRIJVING WHERE OI_ID = 96501")).toDouble(), 87.5);
}

TEST_F(CursbetalingenTest, AVoucherPaymentIsANumberOfVouchersOf5To25Euro)
{
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    const QString fout = S("Bedrag is niet een veelvoud van 5, 10 of 25 EUR.");
    struct
    {
        double Bedrag;
        // Zero means that no count was given. There is then no value per voucher to work out and
        // the amount itself is judged: 35 passes as 7 x 5, while 72.50 is no multiple of 5. With a
        // count, the amount is divided by it: 75 / 3 = 25 and 40 / 4 = 10 pass.
        int Aantal;
        bool Aanvaard;
    } const cases[] = {
        {75, 3, true},
        // 37.5 a voucher rounds to 38.
        {75, 2, false},
        {72.50, 0, false},
        {35, 0, true},
        {40, 4, true},
        // 12.5 rounds to the even 12.
        {25, 2, false},
    };
    for (const auto& c : cases) {
        // The dialog texts pile up over the whole test, so without this a refusal in one case
        // would show up again in the next.
        FDialogs.Clear();
        Trigger(scherm, "ANieuw");
        scherm->MethodeLookup()->SetLookupID(cMethodeCheque);
        EXPECT_TRUE(scherm->findChild<QLineEdit*>(S("EDAantal"))->isEnabled());
        // A new row proposes the open balance, which changes with every case that is saved. Each
        // case therefore overwrites the amount with its own.
        cds->FieldByName(S("OB_BEDRAG"))->SetAsCurrency(Currency::FromDouble(c.Bedrag));
        cds->FieldByName(S("OB_AANTAL"))->SetAsInteger(c.Aantal);
        Trigger(scherm, "ABewaren");
        EXPECT_EQ(FDialogs.Texts(), c.Aanvaard ? QStringList() : QStringList{fout}) << c.Bedrag << " " << c.Aantal;
        EXPECT_EQ(cds->State(), c.Aanvaard ? dsBrowse : dsInsert) << c.Bedrag << " " << c.Aantal;
        // An accepted payment leaves the dataset browsing. A refused one stays in insert and must
        // be cancelled before the next case can start a new row.
        if (!c.Aanvaard)
            Trigger(scherm, "AAnnuleren");
    }
    // The three accepted cases are stored, in the order they were saved, and the refused ones left
    // nothing behind. The condition on OB_ID keeps out the demo payments, which end at 96503.
    EXPECT_EQ(Rows(S("SELECT OB_BEDRAG, OB_AANTAL FROM OSPBETALINGEN WHERE OB_ID > 96503 ORDER BY OB_ID")),
              (QStringList{S("75|3"), S("35|0"), S("40|4")}));
    // Another method takes any amount.
    FDialogs.Clear();
    Trigger(scherm, "ANieuw");
    scherm->MethodeLookup()->SetLookupID(cMethodeContant);
    // The same 72.50 that was refused above as vouchers.
    cds->FieldByName(S("OB_BEDRAG"))->SetAsCurrency(Currency::FromDouble(72.5));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursbetalingenTest, AMethodStillToBeReceivedTicksItAndClearingItStampsTheReceiver)
{
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    auto* vinkje = scherm->findChild<TQumoDBCheckFlags*>(S("CBNogTeOntvangen"));
    ASSERT_NE(vinkje, nullptr);
    Trigger(scherm, "ANieuw");
    // Choosing the method is enough to set the field and tick the box. The tick follows each new
    // choice, so a switch to cash before saving removes it again.
    scherm->MethodeLookup()->SetLookupID(cMethodeFactuur);
    EXPECT_TRUE(cds->FieldByName(S("OB_NOGTEONTVANGEN"))->AsBoolean());
    EXPECT_TRUE(vinkje->isChecked());
    // A method without "-" clears it again.
    scherm->MethodeLookup()->SetLookupID(cMethodeContant);
    EXPECT_FALSE(vinkje->isChecked());
    Trigger(scherm, "AAnnuleren");

    // The invoice of 2.50 arrives: unticked and saved, the user who saves
    // it received it, now.
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cFactuur));
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    Trigger(scherm, "AWijzigen");
    // The box is clicked instead of setting the field, so the test also covers the path from the
    // control to the dataset.
    vinkje->click();
    EXPECT_FALSE(cds->FieldByName(S("OB_NOGTEONTVANGEN"))->AsBoolean());
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT OB_FLAGS, OB_ONTVANGENDOOR FROM OSPBETALINGEN WHERE OB_ID = 96502")),
              QStringList{S("0|%1").arg(FDM->GetUserID())});
    // Makes sure the fields below are read from the invoice, wherever saving left the cursor. The
    // name of the receiver has to be up to date without reopening the screen.
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cFactuur));
    EXPECT_GE(cds->FieldByName(S("OB_ONTVANGENOP"))->Value().toDateTime(), voor);
    EXPECT_EQ(cds->FieldByName(S("OB_ONTVANGENDOORINFO"))->AsString(), FDM->GetUserName());

    // A payment that was never still to be received keeps its receiver.
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cOmgezetteBetaling));
    Trigger(scherm, "AWijzigen");
    // Some other field is changed so that there is something to save. The stored receiver and time
    // must survive this, because the stamp belongs to clearing the mark, not to saving as such.
    cds->FieldByName(S("OB_NUMMER"))->SetAsString(S("kassa"));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT OB_ONTVANGENDOOR, OB_ONTVANGENOP FROM OSPBETALINGEN WHERE OB_ID = 96503")),
              QStringList{S("901|2026-09-04T11:00:00.000")});
}

TEST_F(CursbetalingenTest, TheRefundOfAnEarlyWithdrawalIsAPaymentReceivedThatDayByTheUser)
{
    // The job has to be known to the server before ExecuteJob can run it by name. It also runs
    // before the screen is opened, so that the screen loads the refund along with the other
    // payments.
    Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
    const QDateTime dag(QDate(2026, 10, 5), QTime(0, 0));
    EXPECT_EQ(FServer.Connection()->AppServer()->ExecuteJob(Cursoudemodulejobs::JobVervroegdUitschrijven, -1,
                                                            QVariantList{cMoment, dag, 0, 10.0, cMethodeContant, -1, -1}),
              QString());
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    EXPECT_EQ(Waarden(*cds, "OB_ID").size(), 4);
    cds->Last();
    // The refund of 10.00 is kept as a negative payment and so lowers the total paid: 82.50 -
    // 10.00 = 72.50. The amount to pay is not involved.
    EXPECT_EQ(cds->FieldByName(S("OB_BEDRAG"))->AsCurrency(), Currency::FromDouble(-10));
    EXPECT_EQ(cds->FieldByName(S("OB_BETALINGSWIJZE"))->AsString(), S("CONT - Contant"));
    // The time of receipt is the day handed to the job, not the moment at which it ran.
    EXPECT_EQ(cds->FieldByName(S("OB_ONTVANGENOP"))->Value().toDateTime(), dag);
    EXPECT_EQ(cds->FieldByName(S("OB_ONTVANGENDOORINFO"))->AsString(), FDM->GetUserName());
    EXPECT_FALSE(cds->FieldByName(S("OB_NOGTEONTVANGEN"))->AsBoolean());
    EXPECT_EQ(scherm->BetaaldLabel()->text(), S("Betaald: 72,50"));
}

TEST_F(CursbetalingenTest, TheVoucherDialogTurnsValueTimesCountIntoTheAmount)
{
    {
        // The dialog is first tested on its own, without a screen or a payment behind it. The
        // block destroys it before the one opened by the button appears.
        TOSPOpleidingsChequesForm dialoog;
        EXPECT_EQ(dialoog.windowTitle(), S("Bedrag in opleidingscheques"));
        auto* ok = dialoog.findChild<QPushButton*>(S("BOK"));
        ASSERT_NE(ok, nullptr);
        // A count of 1 is preset but no voucher value is chosen yet, so there is no amount to
        // accept. Picking 25 and a count of 4 gives 25 x 4 = 100 and enables the button.
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(dialoog.Aantal(), 1);
        dialoog.findChild<QRadioButton*>(S("RB25"))->click();
        dialoog.findChild<QSpinBox*>(S("SEAantal"))->setValue(4);
        EXPECT_EQ(dialoog.Bedrag(), 100);
        EXPECT_EQ(dialoog.TotaalLabel()->text(), S("100"));
        EXPECT_TRUE(ok->isEnabled());
    }
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cChequeBetaling));
    MetDialoog<TOSPOpleidingsChequesForm>([&] { scherm->ChequeKnop()->click(); }, [](TOSPOpleidingsChequesForm& d) {
        // The row's count and numbers come along.
        EXPECT_EQ(d.Aantal(), 3);
        EXPECT_EQ(d.Nummer(), S("OC-2001/2003"));
        d.findChild<QRadioButton*>(S("RB25"))->click();
        d.findChild<QSpinBox*>(S("SEAantal"))->setValue(4);
        d.findChild<QLineEdit*>(S("EDNummer"))->setText(S("OC-2001/2004"));
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    // The button was clicked while browsing. Accepting the dialog puts the row into edit by
    // itself, with the new amount, but leaves saving to the user.
    ASSERT_EQ(cds->State(), dsEdit);
    EXPECT_EQ(cds->FieldByName(S("OB_BEDRAG"))->AsCurrency(), Currency::FromDouble(100));
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Rows(S("SELECT OB_BEDRAG, OB_AANTAL, OB_NUMMER FROM OSPBETALINGEN WHERE OB_ID = 96501")),
              QStringList{S("100|4|OC-2001/2004")});
    // The voucher payment went from 75.00 to 100.00, so 100.00 + 2.50 + 5.00 = 107.50 is paid
    // against 87.50 to pay. An overpayment shows as a negative balance.
    EXPECT_EQ(scherm->SaldoLabel()->text(), S("Saldo: -20,00"));
}

TEST_F(CursbetalingenTest, TheExemptionOfAnAdjustedMomentAdvisesToCheckTheMaximumInvoice)
{
    // One of the two curricula is marked as adjusted, directly in the database and before the
    // screen opens. A single marked curriculum is enough for the advice.
    Exec(S("UPDATE CURRICULUM SET CU_FLAGS = 16384 WHERE CU_ID = %1").arg(cCurriculumR1));
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    // A row being edited is saved first.
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cOmgezetteBetaling));
    Trigger(scherm, "AWijzigen");
    cds->FieldByName(S("OB_NUMMER"))->SetAsString(S("kassa"));
    // The action is triggered with the payment still in edit and without ABewaren. The query for
    // "kassa" below then proves that the action saved it.
    MetDialoog<TSelectVrijstellingIGForm>([&] { Trigger(scherm, "AVrijstellingIG"); },
                                          [](TSelectVrijstellingIGForm& dialoog) {
                                              EXPECT_EQ(dialoog.OIID(), cMoment);
                                              dialoog.SetSelectedID(95103);
                                              dialoog.findChild<QPushButton*>(S("BOK"))->click();
                                          });
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("De te betalen bedragen werden bij inschrijving aangepast omwille van de maximumfactuur.\r\n"
                            "Het is aan te raden de controle op de maximumfactuur opnieuw te doen.")});
    EXPECT_EQ(Value(S("SELECT OB_NUMMER FROM OSPBETALINGEN WHERE OB_ID = 96503")).toString(), S("kassa"));
    // The chosen exemption is written to both curricula of the moment, not just to the one that
    // was marked.
    EXPECT_EQ(Rows(S("SELECT CU_ID, CU_OSPVRIJSTELLINGIG_FK FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = 96501 "
                     "ORDER BY CU_ID")),
              (QStringList{S("96501|95103"), S("96502|95103")}));

    // Without an adjusted curriculum nothing is said.
    Exec(S("UPDATE CURRICULUM SET CU_FLAGS = 0 WHERE CU_ID = %1").arg(cCurriculumR1));
    // Clears the earlier advice, so that the empty list below speaks for the second run alone. The
    // screen has stayed open while the flag was reset in the database, so the action has to go by
    // the present value and not by one remembered from the first run.
    FDialogs.Clear();
    MetDialoog<TSelectVrijstellingIGForm>([&] { Trigger(scherm, "AVrijstellingIG"); },
                                          [](TSelectVrijstellingIGForm& dialoog) {
                                              dialoog.SetSelectedID(95101);
                                              dialoog.findChild<QPushButton*>(S("BOK"))->click();
                                          });
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

TEST_F(CursbetalingenTest, WithoutAnInstitutionThePaymentsCannotOpen)
{
    // This opens the moments straight from a list of participants instead of through the
    // institution list, so the form has no institution to hand on to the payments.
    auto* momenten = OpenFromList<TCursistOSPInschrijvingenForm>("TBrowseVWOAlleCursistenForm", "LL_ID", cBogaert);
    ASSERT_NE(momenten, nullptr);
    momenten->show();
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = momenten->OpenFormLink(S("Betalingen")); });
    // The message is looked for among all texts shown, so other messages beside it do not matter.
    // What the link returned is deliberately not checked.
    EXPECT_TRUE(FDialogs.Texts().contains(S("Kon de instelling niet bepalen"))) << FDialogs.Texts().join(u'|').toStdString();
    Q_UNUSED(geopend);
}

TEST_F(CursbetalingenTest, TheLockDateIsClearedOnEveryShow)
{
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    // 30 December 1899 is day zero of a TDateTime and stands here for no lock at all.
    EXPECT_EQ(scherm->DatumVergrendeld(), QDate(1899, 12, 30));
    TQumoClientDataSet* cds = scherm->CDSBetalingen();
    scherm->SetDatumVergrendeld(QDate(2026, 9, 3));
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cChequeBetaling));
    // With the lock on 3 September 2026 the voucher payment can no longer be edited. The converted
    // payment was received on 4 September at 11:00, after the lock, and stays open.
    EXPECT_FALSE(scherm->CanEdit());
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cOmgezetteBetaling));
    EXPECT_TRUE(scherm->CanEdit());
    Trigger(scherm, "ANieuw");
    // A new row is allowed under the lock, but its date is checked on saving: 2 September lies
    // before 3 September, so the save is refused and the row has to be cancelled.
    cds->FieldByName(S("OB_ONTVANGENOP"))->SetValue(QDateTime(QDate(2026, 9, 2), QTime(12, 0)));
    scherm->MethodeLookup()->SetLookupID(cMethodeContant);
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Datum niet aanvaard. Datum dient groter te zijn dan 03/09/2026.")});
    Trigger(scherm, "AAnnuleren");
    // Hiding and showing the same form is enough to drop the lock; it need not be opened anew. The
    // voucher payment refused above is editable again afterwards.
    scherm->hide();
    scherm->show();
    EXPECT_EQ(scherm->DatumVergrendeld(), QDate(1899, 12, 30));
    ASSERT_TRUE(cds->Locate(S("OB_ID"), cChequeBetaling));
    EXPECT_TRUE(scherm->CanEdit());
}

TEST_F(CursbetalingenTest, ThePaymentProofListsThePaymentsOfTheMoment)
{
    TOSPBetalingenForm* scherm = Betalingen();
    ASSERT_NE(scherm, nullptr);
    // The directory and the PDF in it are removed when this object goes out of scope, so the text
    // has to be read within the test.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("bewijs.pdf"));
    const QStringList params = PrintParams(scherm, S("Betalingsbewijs"), pdf);
    // The proof must be printed for the moment the screen was opened on; its key is passed as a
    // report parameter.
    EXPECT_TRUE(params.contains(S("OI_ID=96501"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    // Fragments are looked for rather than the full text, so the layout may change freely. The
    // invoice has to be marked as still to be received on paper too, since the balance counts it
    // as paid.
    for (const char* verwacht : {"Betalingsbewijs", "OPLCHK - Opleidingscheque", "FACT - Factuur (nog te ontvangen)",
                                 "OC-2001/2003", "smartens", "Saldo:"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace
