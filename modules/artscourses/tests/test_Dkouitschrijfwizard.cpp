// The pupil-stops wizard on Ella's enrolment of the demo school with a
// second option: the opening errors, the tree, the refund rules by stop
// date, the financing box, the rental warning, the domain question and job
// 252 as the server runs it; and the wizard's rules.

#include "Dkofixture.h"
#include "Dkouitschrijfregels.h"
#include "Dlgdkouitschrijfwizard.h"
#include "artscourses/Dkouitschrijfjobs.h"
#include "db/Serverjobs.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"

#include "Moduletest.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Dkouitschrijfregels;

// The pupil and the enrolment that the wizard tests work on; they go to the wizard as FLLID and
// FInuitID.
constexpr int cElla = 13;
constexpr int cInschrijving = 14001;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkouitschrijfregels, TheTreeLocksUnderACheckedOptionAndAllSubjectsCheckTheirOption)
{
    TUitschrijfBoom boom;
    // The arguments are the id, whether it is the second option, and the domain. The second flag
    // decides the node type, as the check on ntAdmGroep2 shows.
    const int optie = boom.AddOptie(7701, false, 3);
    const int piano = boom.AddVak(optie, 1, 3);
    const int cultuur = boom.AddVak(optie, 2, 3);
    const int tweede = boom.AddOptie(7703, true, 4);
    boom.AddVak(tweede, 3, 4);
    EXPECT_EQ(boom.Node(tweede).FNodeType, ntAdmGroep2);
    // ToggleNode tells whether the change was allowed. One of two subjects leaves the option
    // unchecked; the last one checks it.
    EXPECT_TRUE(boom.ToggleNode(piano));
    EXPECT_FALSE(boom.Node(optie).Selected);
    EXPECT_TRUE(boom.ToggleNode(cultuur));
    EXPECT_TRUE(boom.Node(optie).Selected);
    // Locked under the checked option.
    EXPECT_FALSE(boom.ToggleNode(piano));
    EXPECT_TRUE(boom.Node(piano).Selected);
    // The option takes its subjects along.
    EXPECT_TRUE(boom.ToggleNode(optie));
    EXPECT_FALSE(boom.Node(piano).Selected);
    EXPECT_FALSE(boom.AnySelected());
    // Checking an option also checks its subject, so both lists are filled: true asks for the
    // options (7703), false for the subjects (3). Domain 4 belongs to both nodes but is given
    // once.
    boom.ToggleNode(tweede);
    EXPECT_EQ(boom.SelectedIDs(true), S("7703"));
    EXPECT_EQ(boom.SelectedIDs(false), S("3"));
    EXPECT_EQ(boom.SelectedDomeinen(), QList<int>{4});
}

TEST(Dkouitschrijfregels, RefundsAreSentWithAPointAndNoTrailingZerosWhateverTheLocale)
{
    // A precondition: only with a comma as the local separator does the text below prove that the
    // refunds are sent independently of the locale.
    ASSERT_EQ(DefaultFormatSettings().DecimalSeparator, QLatin1Char(','));
    TTebetalenList lijst;
    lijst.Add(5, 3, Currency(25), S("Woord"), QString(), 4).FUitvoeren = true;
    lijst.Item(0).FTerugbetalen = Currency::FromDouble(12.5);
    lijst.Add(6, 1, Currency(20), S("Muziek"), QString(), 3).FUitvoeren = true;
    lijst.Add(7, 0, Currency(104), S("Muziek"), QString(), 3);
    EXPECT_EQ(TerugbetalingenTekst(lijst), S("\"5=12.5\",\"6=20\""));
    EXPECT_EQ(TerugbetalingenTekst(TTebetalenList()), QString());
    // The text for the user does follow the locale, and names a refund only for a line that is
    // marked. Kind 3 reads as "Andere", kind 0 as the official fee.
    EXPECT_EQ(LijnTekst(lijst.Item(0)), S("Andere voor Woord: 25,00 €. Terugbetaling van 12,50 €"));
    EXPECT_EQ(LijnTekst(lijst.Item(2)), S("Officiëel inschrijvingsgeld voor Muziek: 104,00 €."));
    EXPECT_FALSE(TerugbetalingBuitenDomein(lijst, {3, 4}));
    EXPECT_TRUE(TerugbetalingBuitenDomein(lijst, {4}));
    // What the server reads back.
    QList<Dkouitschrijfjobs::TTerugbetaling> terug;
    QString fout;
    // Writer and reader have to agree on the format, so the text goes through the server's own
    // parser. That parser refuses a decimal comma, as the last check of this group shows.
    ASSERT_TRUE(Dkouitschrijfjobs::LeesTerugbetalingen(TerugbetalingenTekst(lijst), terug, fout));
    ASSERT_EQ(terug.size(), 2);
    EXPECT_EQ(terug.at(0).Bedrag, Currency::FromDouble(12.5));
    EXPECT_EQ(terug.at(1).DKTID, 6);
    EXPECT_FALSE(Dkouitschrijfjobs::LeesTerugbetalingen(S("\"5=12,5\""), terug, fout));

    // -1 is an amount like any other; a text that is none is refused.
    Currency bedrag;
    EXPECT_TRUE(LeesBedrag(S("-1"), bedrag));
    EXPECT_EQ(bedrag, Currency(-1));
    EXPECT_TRUE(LeesBedrag(S("12,5"), bedrag));
    EXPECT_FALSE(LeesBedrag(S("twaalf"), bedrag));
    // Stops from September into January count as not fundable, stops from February to the end of
    // August do not. 1 September and 31 August show where the school year turns.
    EXPECT_TRUE(NietFinancierbaar(QDate(2027, 1, 10)));
    EXPECT_FALSE(NietFinancierbaar(QDate(2027, 2, 10)));
    EXPECT_FALSE(NietFinancierbaar(QDate(2027, 8, 31)));
    EXPECT_TRUE(NietFinancierbaar(QDate(2026, 9, 1)));
    // The comparison is strict: a rental due back on 30 June runs on after a stop on the 29th, but
    // not after a stop on the 30th itself.
    EXPECT_TRUE(HuurtNaStop({QDate(2027, 6, 30)}, QDate(2027, 6, 29)));
    EXPECT_FALSE(HuurtNaStop({QDate(2027, 6, 30)}, QDate(2027, 6, 30)));
}

// --- the dialog --------------------------------------------------------------------------

class DkouitschrijfwizardTest : public TModuleTest
{
protected:
    DkouitschrijfwizardTest() : TModuleTest("DkouitschrijfwizardTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Dkouitschrijfjobs::RegisterDkouitschrijfJobs(FServer.Server());
        // Adds the data for these tests to the demo school, one statement at a time through Exec.
        // A script that cannot be loaded stops the set-up.
        ASSERT_TRUE(Dkofixture::Laad("dkouitschrijf.sql", [this](const QString& sql) { Exec(sql); }));
        // Ella's payments of November and December (the demo's overpayment)
        // come after the stops these tests make in the autumn.
        Exec(S("DELETE FROM DKOBETALING WHERE DIB_ID IN (32101, 32102)"));
    }

    // The data module, the ids and the date are set before InitWizard, which refuses to go on
    // without a data module or an enrolment. It may throw; the dialog is then freed by the
    // unique_ptr and the exception reaches the test.
    std::unique_ptr<TDKOUitschrijfWizard> Open(const QDate& datum, int inschrijving = cInschrijving)
    {
        auto wizard = std::make_unique<TDKOUitschrijfWizard>();
        wizard->SetDataModule(FDM.get());
        wizard->FInuitID = inschrijving;
        wizard->FSCID = 7702;
        wizard->FLLID = cElla;
        wizard->SetDatum(datum);
        wizard->InitWizard();
        return wizard;
    }

    // The line of the refund list of that amount due.
    static QListWidgetItem* Lijn(TDKOUitschrijfWizard& w, int dkt)
    {
        for (int i = 0; i < w.TeBetalen().Count(); ++i)
            if (w.TeBetalen().Item(i).FDKT_ID == dkt)
                return w.CLBTerugbetaling->item(i);
        ADD_FAILURE() << dkt;
        return nullptr;
    }

    // Walks the options and the subjects below them and takes the first text that begins this way.
    // "316301 - Piano" therefore finds the option and "Piano (PIANO)" the subject.
    static QTreeWidgetItem* Knoop(TDKOUitschrijfWizard& w, const QString& begin)
    {
        for (QTreeWidgetItemIterator it(w.TVVakken); *it; ++it)
            if ((*it)->text(0).startsWith(begin))
                return *it;
        ADD_FAILURE() << begin.toStdString();
        return nullptr;
    }

    // Setting the state makes the tree report a change just as a click does, so the wizard can
    // pass it on to other nodes or put it back.
    static void Vink(QTreeWidgetItem* item, bool aan) { item->setCheckState(0, aan ? Qt::Checked : Qt::Unchecked); }

    static void VinkLijn(QListWidgetItem* item, bool aan)
    {
        item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
        // Runs whatever is waiting in the event loop, so that the caller sees the line in its
        // final state.
        QCoreApplication::processEvents();
    }

    // Amounts are stored as whole ten-thousandths: 25,00 is 250000 and 12,50 is 125000.
    qint64 Raw(const QString& sql) { return Value(sql).toLongLong(); }
};

TEST_F(DkouitschrijfwizardTest, TheDialogOpensOnlyWithAnEnrolmentThatHasAPupilAndCourses)
{
    // Made without Open, which would set the data module whose absence is tested here.
    TDKOUitschrijfWizard zonder;
    zonder.FInuitID = cInschrijving;
    try {
        zonder.InitWizard();
        // Reached only when no exception came; without it a wizard that opens wrongly would pass
        // the test.
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: Datamodule niet gezet"));
    }
    struct TGeval
    {
        int Inschrijving;
        const char* Fout;
    };
    // One case for each stage that can fail: no id given, an id that is not found, and an
    // enrolment that is found but has no courses.
    const TGeval gevallen[] = {
        {0, "Interne fout: Geen Inuit ID"},
        {99999, "Geen leerlinginformatie beschikbaar voor leerling met inuit ID 99999"},
        // Ella's enrolment of 2025 has no courses.
        {14011, "Geen vakken beschikbaar voor leerling met inuit ID 14011"},
    };
    for (const TGeval& g : gevallen) {
        try {
            Open(QDate(2026, 12, 17), g.Inschrijving);
            ADD_FAILURE() << g.Fout;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), S(g.Fout));
        }
    }
}

TEST_F(DkouitschrijfwizardTest, TheOfficialFeeMustBeRefundedBeforeOctoberAndMayBeUpTo15November)
{
    auto w = Open(QDate(2026, 9, 30));
    EXPECT_EQ(w->windowTitle(), S("Leerling stopt lessen"));
    EXPECT_EQ(w->LBTotaalBetaald->text(), S("Totaal betaald bedrag: 104,00 €"));
    struct TGeval
    {
        QDate Datum;
        bool Aangevinkt, Ingeschakeld;
    };
    // The days on both sides of each limit. 30 September is the last day on which the fee is
    // checked by itself, 15 November the last on which the line is enabled.
    const TGeval gevallen[] = {{QDate(2026, 9, 30), true, true},
                               {QDate(2026, 10, 1), false, true},
                               {QDate(2026, 11, 15), false, true},
                               {QDate(2026, 11, 16), false, false}};
    for (const TGeval& g : gevallen) {
        // The same dialog gets each date in turn, so this also tests that a change of date applies
        // the rules again to lines already on screen.
        w->SetDatum(g.Datum);
        QListWidgetItem* officieel = Lijn(*w, 14001);
        ASSERT_NE(officieel, nullptr);
        EXPECT_EQ(officieel->checkState() == Qt::Checked, g.Aangevinkt) << g.Datum.toString().toStdString();
        EXPECT_EQ((officieel->flags() & Qt::ItemIsEnabled) != 0, g.Ingeschakeld) << g.Datum.toString().toStdString();
    }
    // On 30 September the user may uncheck it; a change of date checks it again.
    w->SetDatum(QDate(2026, 9, 30));
    VinkLijn(Lijn(*w, 14001), false);
    EXPECT_FALSE(w->TeBetalen().Item(0).FUitvoeren);
    EXPECT_EQ(Lijn(*w, 14001)->text(), S("Officiëel inschrijvingsgeld voor Muziek: 104,00 €."));
    w->SetDatum(QDate(2026, 9, 29));
    EXPECT_EQ(Lijn(*w, 14001)->checkState(), Qt::Checked);
    EXPECT_EQ(Lijn(*w, 14001)->text(), S("Officiëel inschrijvingsgeld voor Muziek: 104,00 €. Terugbetaling van 104,00 €"));
    // Other kinds keep the user's choice.
    VinkLijn(Lijn(*w, 30951), true);
    // Past the limit of the official fee, to show that this limit does not touch the other
    // amounts.
    w->SetDatum(QDate(2026, 11, 20));
    EXPECT_EQ(Lijn(*w, 30951)->checkState(), Qt::Checked);
    // The official fee's amount cannot be changed; an other amount can.
    w->CLBTerugbetaling->setCurrentItem(Lijn(*w, 14001));
    EXPECT_FALSE(w->BBedragAanpassen->isEnabled());
    w->CLBTerugbetaling->setCurrentItem(Lijn(*w, 30951));
    EXPECT_TRUE(w->BBedragAanpassen->isEnabled());
    // The answer has to be ready before the click, because the click itself opens the input box.
    // The second text is a part of the question expected.
    FDialogs.ExpectInput(S("tien"), S("terugbetaald"));
    w->BBedragAanpassen->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Ingegeven tekst is geen bedrag"));
    FDialogs.ExpectInput(S("-1"), S("terugbetaald"));
    w->BBedragAanpassen->click();
    // The wizard takes -1 as an amount. It lands in item 2, the position of 30951, so the list is
    // not in order of id.
    EXPECT_EQ(w->TeBetalen().Item(2).FTerugbetalen, Currency(-1));
}

TEST_F(DkouitschrijfwizardTest, TheTreeTheFinancingBoxAndTheRentalWarning)
{
    // A rental that is due back only at the end of the school year, for the warning checked at the
    // end.
    Exec(S("INSERT INTO DKOHUURINSTRUMENT (DHI_ID, DHI_INUIT_FK, DHI_DKOINSTRUMENT_FK, DHI_DATUMONTLENING, "
           "DHI_DATUMINLEVERING) VALUES (30981, 14001, 14002, '2026-09-01', '2027-06-30')"));
    auto w = Open(QDate(2027, 1, 10));
    // Leaving wholly: no tree, no boxes.
    EXPECT_FALSE(w->TVVakken->isEnabled());
    EXPECT_FALSE(w->CBFinancierbaarheid->isEnabled());
    // Leaving wholly needs no selection, so the wizard can be confirmed at once.
    EXPECT_TRUE(w->BOK->isEnabled());
    w->RBGedeeltelijk->click();
    EXPECT_TRUE(w->CBFinancierbaarheid->isChecked());
    // Leaving in part does need one: OK stays disabled until a subject or an option is checked.
    EXPECT_FALSE(w->BOK->isEnabled());
    // While leaving in part the box follows the date both ways, by the rule of NietFinancierbaar:
    // off in February, on again in January.
    w->SetDatum(QDate(2027, 2, 10));
    EXPECT_FALSE(w->CBFinancierbaarheid->isChecked());
    w->SetDatum(QDate(2027, 1, 10));
    EXPECT_TRUE(w->CBFinancierbaarheid->isChecked());

    // The two options are the top level; their subjects hang below them.
    ASSERT_EQ(w->TVVakken->topLevelItemCount(), 2);
    QTreeWidgetItem* piano = Knoop(*w, S("Piano (PIANO)"));
    QTreeWidgetItem* cultuur = Knoop(*w, S("Algemene muziekcultuur (ALGMUZ)"));
    QTreeWidgetItem* optie = piano->parent();
    EXPECT_EQ(optie->text(0), S("316301 - Piano"));
    EXPECT_TRUE(optie->isExpanded());
    Vink(piano, true);
    // One of the two subjects is not the whole option, but it is enough to enable OK.
    EXPECT_EQ(optie->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(w->BOK->isEnabled());
    Vink(cultuur, true);
    EXPECT_EQ(optie->checkState(0), Qt::Checked);
    // Locked under its checked option.
    Vink(piano, false);
    // The tree put the check back: the widget may not differ from the model, where ToggleNode
    // refuses this change.
    EXPECT_EQ(piano->checkState(0), Qt::Checked);
    // The first option takes the second-option box along.
    Vink(optie, false);
    EXPECT_FALSE(w->CBTweedeOptie->isChecked());
    EXPECT_EQ(piano->checkState(0), Qt::Unchecked);
    Vink(optie, true);
    EXPECT_TRUE(w->CBTweedeOptie->isChecked());
    EXPECT_EQ(cultuur->checkState(0), Qt::Checked);
    // Leaving wholly unchecks both boxes.
    w->RBVolledig->click();
    EXPECT_FALSE(w->CBTweedeOptie->isChecked());
    EXPECT_FALSE(w->CBFinancierbaarheid->isChecked());

    // The rental due back on 30 June 2027.
    EXPECT_FALSE(w->LBHuurWaarschuwing->isHidden());
    EXPECT_EQ(w->LBHuurWaarschuwing->text(), S("OPGELET leerling huurt ook een instrument !!"));
    // The day of return itself no longer counts as renting after the stop; one day earlier the
    // warning is back.
    w->SetDatum(QDate(2027, 6, 30));
    EXPECT_TRUE(w->LBHuurWaarschuwing->isHidden());
    w->SetDatum(QDate(2027, 6, 29));
    EXPECT_FALSE(w->LBHuurWaarschuwing->isHidden());
}

TEST_F(DkouitschrijfwizardTest, StoppingTheSecondOptionBooksTheRefundsAndEndsItsCourse)
{
    auto w = Open(QDate(2026, 12, 17));
    w->RBGedeeltelijk->click();
    // 17 December falls in the part of the year for which the box is checked by default.
    EXPECT_TRUE(w->CBFinancierbaarheid->isChecked());
    Vink(Knoop(*w, S("316303 - Voordracht")), true);
    // Twelve and a half of the other amount, typed with a comma.
    w->CLBTerugbetaling->setCurrentItem(Lijn(*w, 30951));
    FDialogs.ExpectInput(S("12,5"), S("terugbetaald"));
    w->BBedragAanpassen->click();
    // The line was never checked by hand: changing its amount also marks it for refund.
    EXPECT_EQ(Lijn(*w, 30951)->text(), S("Andere voor Woordkunst-drama: 25,00 €. Terugbetaling van 12,50 €"));
    // The extra fee of music, a domain that does not stop: asked first.
    VinkLijn(Lijn(*w, 30952), true);
    // Answering no leaves the dialog as it was.
    FDialogs.ExpectQuestion(mrNo, S("domein waarvoor niet gestopt wordt"));
    w->BOK->click();
    // Rejected is also the result a dialog has before it is closed, so this says no more than that
    // it was not accepted. The amount still at 20,00 shows that nothing was sent.
    EXPECT_EQ(w->result(), int(QDialog::Rejected));
    EXPECT_EQ(Raw(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_ID = 30952")), 200000);
    EXPECT_EQ(FDialogs.Last().Caption, S("Bevestiging"));

    FDialogs.ExpectQuestion(mrYes, S("domein waarvoor niet gestopt wordt"));
    w->BOK->click();
    EXPECT_EQ(w->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("|")).toStdString();
    // 25,00 less 12,50 leaves 125000, and 20,00 less the full refund leaves 0. The official fee is
    // too late for a refund and keeps its 104,00.
    EXPECT_EQ(Rows(S("SELECT DKT_ID, DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001 ORDER BY DKT_ID")),
              (QStringList{S("14001|1040000"), S("30951|125000"), S("30952|0")}));
    // Only the course of the second option ends on the stop date; the two of the first option run
    // on to June.
    EXPECT_EQ(Rows(S("SELECT DKB_ID, DKB_TOT FROM DKOLOOPBAAN WHERE DKB_ID IN (14001, 30952, 30953) ORDER BY DKB_ID")),
              (QStringList{S("14001|2027-06-30"), S("30952|2027-06-30"), S("30953|2026-12-17")}));
    // Marked not fundable ("01"); the enrolment goes on.
    EXPECT_EQ(Value(S("SELECT P_CODE FROM DKOVERIFICATIE JOIN PARMTAB ON P_ID = DKV_FINANCIERBAARHEID_FKP "
                      "WHERE DKV_ID = 30951"))
                  .toString(),
              S("01"));
    // Stopping in part leaves the end date of the enrolment itself alone.
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 14001")).toString(), S("2027-06-30"));
}

TEST_F(DkouitschrijfwizardTest, ARefusedStopKeepsTheDialogOpenAndAWarningIsShown)
{
    auto w = Open(QDate(2026, 9, 30));
    // More than is due: the server says so and nothing changes.
    w->CLBTerugbetaling->setCurrentItem(Lijn(*w, 30951));
    // Five euro more than the 25,00 due. The wizard accepts the amount, and the refusal comes only
    // when the job runs after OK.
    FDialogs.ExpectInput(S("30"), S("terugbetaald"));
    w->BBedragAanpassen->click();
    w->BOK->click();
    EXPECT_NE(w->result(), int(QDialog::Accepted));
    EXPECT_EQ(FDialogs.Last().Text, S("De terugbetaling van 30,00 € is groter dan het te betalen bedrag van 25,00 €."));
    // On this date the official fee was marked for refund as well. That it is still 104,00 shows
    // that one refused refund stops the whole job.
    EXPECT_EQ(Raw(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_ID = 14001")), 1040000);
    EXPECT_TRUE(Value(S("SELECT DKB_TOT FROM DKOLOOPBAAN WHERE DKB_ID = 14001")).toString() == S("2027-06-30"));

    // The whole official fee back on leaving in September: more paid than due.
    VinkLijn(Lijn(*w, 30951), false);
    FDialogs.Clear();
    w->BOK->click();
    EXPECT_EQ(w->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("|")).toStdString();
    // She paid 104,00, and after the refund 25,00 + 20,00 = 45,00 is still due, which leaves 59,00
    // to pay back. The stop succeeds; the message is only a warning.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Aan de leerling moet nog 59,00 € terugbetaald worden.")});
    EXPECT_EQ(Raw(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_ID = 14001")), 0);
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 14001")).toString(), S("2026-09-30"));
    // A single distinct date means that every course of the enrolment, in both options, ends on
    // the stop date.
    EXPECT_EQ(Rows(S("SELECT DISTINCT DKB_TOT FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                     "WHERE DKV_INUIT_FK = 14001")),
              QStringList{S("2026-09-30")});
}

TEST_F(DkouitschrijfwizardTest, StoppingTheFirstOptionMakesTheSecondOneFirst)
{
    auto w = Open(QDate(2026, 12, 17));
    w->RBGedeeltelijk->click();
    // Unchecked by hand, because the date had checked it. The financing of both options must then
    // stay as it is.
    w->CBFinancierbaarheid->setChecked(false);
    Vink(Knoop(*w, S("316301 - Piano")), true);
    // Checked by the wizard together with the first option, not by the test.
    EXPECT_TRUE(w->CBTweedeOptie->isChecked());
    w->BOK->click();
    EXPECT_EQ(w->result(), int(QDialog::Accepted)) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The row of the option that goes on, 30951, now has the same flags as the other one, and both
    // have the same financing value.
    EXPECT_EQ(Rows(S("SELECT DKV_ID, DKV_FLAGS, DKV_FINANCIERBAARHEID_FKP FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = 14001 "
                     "ORDER BY DKV_ID")),
              (QStringList{S("14001|0|7782"), S("30951|0|7782")}));
    EXPECT_EQ(Rows(S("SELECT DKB_ID, DKB_TOT FROM DKOLOOPBAAN WHERE DKB_ID IN (14001, 30952, 30953) ORDER BY DKB_ID")),
              (QStringList{S("14001|2026-12-17"), S("30952|2026-12-17"), S("30953|2027-06-30")}));
    // Nothing refunded after 15 November.
    EXPECT_EQ(Raw(S("SELECT SUM(DKT_BEDRAG) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001")), 1490000);
}

// Calls the job directly, with data the wizard would not send, since the server has to check
// everything again by itself.
TEST_F(DkouitschrijfwizardTest, Job252RefusesWhatIsNotOfTheEnrolmentAndStoresNothingThen)
{
    const QDateTime stop(QDate(2026, 12, 17), QTime(0, 0));
    struct TGeval
    {
        QVariantList Data;
        const char* Reden;
    };
    // The values are the enrolment, the stop date, the options, the subjects, 1 for leaving wholly
    // or 0 for in part, and the refunds. Each case breaks one rule; the two refund cases name a
    // valid subject so that they get as far as the refunds.
    const TGeval gevallen[] = {
        {{99999, stop, S(""), S(""), 1, S("")}, "De inschrijving werd niet gevonden."},
        {{cInschrijving, QDateTime(QDate(2026, 8, 1), QTime(0, 0)), S(""), S(""), 1, S("")},
         "De stopdatum ligt voor de datum van inschrijving."},
        {{cInschrijving, stop, S(""), S(""), 0, S("")}, "Er werd geen optie of vak aangeduid om te stoppen."},
        {{cInschrijving, stop, S("7702"), S(""), 0, S("")}, "De optie 7702 hoort niet bij deze inschrijving."},
        {{cInschrijving, stop, S(""), S("14002"), 0, S("")}, "Het vak 14002 hoort niet bij deze inschrijving."},
        {{cInschrijving, stop, S(""), S("30953"), 0, S("\"14002=10\"")},
         "Het te betalen bedrag 14002 hoort niet bij deze inschrijving."},
        {{cInschrijving, stop, S(""), S("30953"), 0, S("\"30951=10,5\"")}, "Ongeldige terugbetalingen: \"30951=10,5\""},
    };
    // Taken over the whole table and not just this enrolment, so a change to any course would
    // show.
    const QStringList voor = Rows(S("SELECT DKB_ID, DKB_TOT FROM DKOLOOPBAAN ORDER BY DKB_ID"));
    for (const TGeval& g : gevallen) {
        const QString resultaat = Serverjobs::ExecuteJob(*FServer.Connection(), Dkouitschrijfjobs::JobDKOUitschrijving,
                                                         -1, Serverjobs::CreateJobData(g.Data));
        // A refusal comes back as text, an E followed by the reason, and not as an exception.
        EXPECT_EQ(resultaat, S("E") + S(g.Reden));
    }
    EXPECT_EQ(Rows(S("SELECT DKB_ID, DKB_TOT FROM DKOLOOPBAAN ORDER BY DKB_ID")), voor);
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 14001")).toString(), S("2027-06-30"));
}

} // namespace
