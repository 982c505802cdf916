// The numbers of the register per capacity (free places and their text,
// whether a change of staying pupils fits a capacity) and the dialog that
// asks for such a change, driven through its widgets.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "pupils/Inschrijvingsregisterjobs.h"
#include "db/Qumoclientdataset.h"
#include "register/Dlgwijzigzittenden.h"
#include "register/Irregister.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Irregister::TTelling;
using Irregister::TZittendenUitkomst;

// A default-made QVariant is invalid and so also null. It stands for a number that was not filled
// in, which several tests keep apart from 0 with isNull().
QVariant Null()
{
    return QVariant();
}

// Places, indicator places, staying, staying indicator, registered,
// registered indicator; the three free counts.
TEST(IrregisterTest, TheFreePlacesCountNullsAsZero)
{
    struct TGeval
    {
        // Aggregate initialisation fills the six counts by position, so a new row must keep the
        // order given above the test; a swapped pair would still compile.
        TTelling Telling;
        int Vrij;
        int IndVrij;
        int NietIndVrij;
    };
    // The fourth row worked out: 120 - 40 - 20 = 60 free in total, 30 - 12 - 3 = 15 free for
    // indicator pupils, and 60 - 15 = 45 left for the others. The second row, 25 - 21 - 5 = -1,
    // shows that a shortage stays negative and is not cut off at 0.
    const TGeval gevallen[] = {
        {{25, 0, 20, Null(), 5, 0}, 0, 0, 0},
        {{25, 0, 21, Null(), 5, 0}, -1, 0, -1},
        {{120, 30, 10, Null(), 20, 3}, 90, 27, 63},
        {{120, 30, 40, 12, 20, 3}, 60, 15, 45},
        {{Null(), Null(), Null(), Null(), Null(), Null()}, 0, 0, 0},
        {{10, Null(), Null(), Null(), 4, Null()}, 6, 0, 6},
    };
    for (const TGeval& g : gevallen) {
        // A failing row is named by its places and staying pupils, as in "25/21". A null prints as
        // empty text, so the row without numbers shows up as "/".
        SCOPED_TRACE(g.Telling.Aantal.toString().toStdString() + "/" + g.Telling.Zittend.toString().toStdString());
        EXPECT_EQ(g.Telling.AantalVrij(), g.Vrij);
        EXPECT_EQ(g.Telling.AantalIndVrij(), g.IndVrij);
        EXPECT_EQ(g.Telling.AantalNietIndVrij(), g.NietIndVrij);
    }
}

// The sign picks the wording and the number is shown without it: -14 becomes "14 teveel". Zero has
// a word of its own and shows no number, so both sides of 0 are tested.
TEST(IrregisterTest, TheFreeTextSaysFreeFullOrOver)
{
    EXPECT_EQ(Irregister::VrijTekst(12), S("12 vrij"));
    EXPECT_EQ(Irregister::VrijTekst(1), S("1 vrij"));
    EXPECT_EQ(Irregister::VrijTekst(0), S("volzet"));
    EXPECT_EQ(Irregister::VrijTekst(-1), S("1 teveel"));
    EXPECT_EQ(Irregister::VrijTekst(-14), S("14 teveel"));
}

// Without indicator places the totals count; with them an indicator change
// counts on the indicator numbers and any other on the others'.
TEST(IrregisterTest, AChangeOfStayingPupilsIsTestedOnItsContingent)
{
    // Worked out: 25 - 20 - 3 = 2.
    const TTelling zonder{25, 0, 20, Null(), 3, 0};          // 2 free
    // Worked out: 30 - 12 - 3 = 15 for indicator pupils. In total 120 - 40 - 20 = 60 are free,
    // which leaves 45 for the others.
    const TTelling met{120, 30, 40, 12, 20, 3};              // 15 indicator free, 45 others free
    struct TGeval
    {
        // A pointer, so that the rows share the two counts above; those must outlive the table.
        const TTelling* Telling;
        int Wijziging;
        bool Indicator;
        TZittendenUitkomst Uitkomst;
    };
    // The rows come in pairs around each limit. An increase is limited by the free places and a
    // decrease by the staying pupils of the same contingent. For "met" the others staying are 40 -
    // 12 = 28, so -28 is accepted and -29 is not, although 40 pupils stay in total.
    const TGeval gevallen[] = {
        {&zonder, 2, false, TZittendenUitkomst::zuGoed},
        {&zonder, 3, false, TZittendenUitkomst::zuTeVeel},
        {&zonder, 3, true, TZittendenUitkomst::zuTeVeel}, // no indicator places: the totals
        {&zonder, -20, false, TZittendenUitkomst::zuGoed},
        {&zonder, -21, false, TZittendenUitkomst::zuTeWeinigZittenden},
        {&met, 15, true, TZittendenUitkomst::zuGoed},
        {&met, 16, true, TZittendenUitkomst::zuTeVeel},
        {&met, -12, true, TZittendenUitkomst::zuGoed},
        {&met, -13, true, TZittendenUitkomst::zuTeWeinigZittenden},
        {&met, 45, false, TZittendenUitkomst::zuGoed},
        {&met, 46, false, TZittendenUitkomst::zuTeVeel},
        {&met, -28, false, TZittendenUitkomst::zuGoed},
        {&met, -29, false, TZittendenUitkomst::zuTeWeinigZittenden},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.Wijziging) + (g.Indicator ? " indicator" : ""));
        EXPECT_EQ(Irregister::TestZittenden(*g.Telling, g.Wijziging, g.Indicator), g.Uitkomst);
    }
    EXPECT_EQ(Irregister::TeWeinigZittenden(),
              S("Er zijn niet zoveel zittenden ingegeven in de capaciteit of een bovenliggende capaciteit."));
}

// A school (1, register) holds a grouping site (2, no flags) that holds a
// year (3, register, with indicator places) that holds a class (4, full
// declaration only).
Irregister::TCapaciteitBoom Boom()
{
    // Each entry holds the id of the capacity above it, its flags and its counts, stored under its
    // own id. A null parent marks the root. The tests get a fresh tree from each call and may
    // change their copy freely.
    Irregister::TCapaciteitBoom boom;
    boom.insert(1, {Null(), 1, TTelling{100, 0, 60, Null(), 10, 0}});
    boom.insert(2, {1, 0, TTelling{Null(), Null(), Null(), Null(), Null(), Null()}});
    boom.insert(3, {2, 1, TTelling{50, 10, 30, 4, 5, 1}});
    boom.insert(4, {3, 2, TTelling{25, 0, 3, Null(), 2, 0}});
    return boom;
}

Irregister::TZittendenVraag Vraag(int wijziging, bool indicator, const QDateTime& tijdstip)
{
    // The last value is the start of the first priority period, fixed on 1 March 2026. The tests
    // that use this helper pass later moments, so their plans include the change row.
    return {wijziging, indicator, tijdstip, QDate(2026, 3, 1)};
}

TEST(IrregisterTest, AStayingPupilChangeWalksUpToTheRootSkippingGroupingCapacities)
{
    // Two indicator pupils are added from the class upwards. Only the year has indicator places,
    // with 10 - 4 - 1 = 5 free, so the change is tested there on the indicator numbers and at the
    // class and the school on the totals.
    const auto plan = Irregister::PlanZittenden(Boom(), 4, Vraag(2, true, QDateTime(QDate(2026, 3, 2), QTime(9, 0))));
    ASSERT_TRUE(plan.Fout.isEmpty()) << plan.Fout.toStdString();
    // The path does list the grouping site 2, while the adjustments leave it out: four ids against
    // three changes.
    EXPECT_EQ(plan.Pad, (QList<int>{4, 3, 2, 1}));
    // ASSERT and not EXPECT, because the three references below index the list and would read past
    // its end if it were shorter.
    ASSERT_EQ(plan.Aanpassingen.size(), 3);
    const auto& klas = plan.Aanpassingen[0];
    const auto& jaar = plan.Aanpassingen[1];
    const auto& school = plan.Aanpassingen[2];
    EXPECT_EQ(klas.Id, 4);
    EXPECT_EQ(klas.Zittend, 5);
    EXPECT_TRUE(klas.ZittendIndicator.isNull()); // no indicator places: only the total grows
    EXPECT_EQ(jaar.Id, 3);
    // 30 + 2 = 32 staying pupils, and in the line below 4 + 2 = 6 of them with indicator: an
    // indicator pupil counts in both numbers.
    EXPECT_EQ(jaar.Zittend, 32);
    EXPECT_EQ(jaar.ZittendIndicator, QVariant(6));
    EXPECT_EQ(school.Id, 1);
    EXPECT_EQ(school.Zittend, 62);
    // After the first period's start each capacity remembers its numbers;
    // indicator numbers that are not positive are remembered as null.
    for (const auto& a : plan.Aanpassingen)
        EXPECT_TRUE(a.MetVerandering) << a.Id;
    // The Vorige values are the numbers from before the change, here 50 places and 30 staying, not
    // the new 32.
    EXPECT_EQ(jaar.Vorige, QVariant(50));
    EXPECT_EQ(jaar.VorigeIndicator, QVariant(10));
    EXPECT_EQ(jaar.VorigeZittend, QVariant(30));
    EXPECT_EQ(jaar.VorigeZittendIndicator, QVariant(4));
    EXPECT_EQ(klas.Vorige, QVariant(25));
    // The class has 0 indicator places, which is remembered as null and not as 0.
    EXPECT_TRUE(klas.VorigeIndicator.isNull());
    EXPECT_EQ(klas.VorigeZittend, QVariant(3));
    EXPECT_TRUE(klas.VorigeZittendIndicator.isNull());
}

// The moment must lie strictly after midnight at the start of the first period's day: 00:00 itself
// gives no change row and 08:00 on the same day does. Without a valid first date there is no
// change row at all, however late the moment.
TEST(IrregisterTest, AChangeBeforeTheFirstPriorityPeriodMakesNoChangeRow)
{
    struct TGeval
    {
        QDateTime Tijdstip;
        QDate Eerste;
        bool MetVerandering;
    };
    const TGeval gevallen[] = {
        {QDateTime(QDate(2026, 2, 28), QTime(23, 59)), QDate(2026, 3, 1), false},
        {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDate(2026, 3, 1), false},
        {QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QDate(2026, 3, 1), true},
        {QDateTime(QDate(2026, 6, 1), QTime(8, 0)), QDate(), false}, // no periods
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Tijdstip.toString(Qt::ISODate).toStdString());
        // Starting at the year, the path is 3, 2, 1. The grouping site 2 drops out, which leaves
        // two adjustments.
        const auto plan = Irregister::PlanZittenden(Boom(), 3, {1, false, g.Tijdstip, g.Eerste});
        ASSERT_TRUE(plan.Fout.isEmpty());
        ASSERT_EQ(plan.Aanpassingen.size(), 2);
        EXPECT_EQ(plan.Aanpassingen[0].Zittend, 31); // the numbers change all the same
        for (const auto& a : plan.Aanpassingen)
            EXPECT_EQ(a.MetVerandering, g.MetVerandering) << a.Id;
    }
}

// A refusal anywhere on the path leaves nothing to apply, also when the
// capacities below it would have taken the change.
TEST(IrregisterTest, ARefusalOnThePathChangesNoCapacity)
{
    // Well after the first period's start, so the moment plays no part in these refusals.
    const QDateTime nu(QDate(2026, 5, 5), QTime(10, 0));
    auto boom = Boom();
    // The year keeps its 30 staying pupils, so a decrease can pass there and still fail at the
    // school.
    boom[1].Telling.Zittend = 4; // the school holds fewer staying pupils than the class below
    struct TGeval
    {
        Irregister::TCapaciteitBoom Boom;
        int Id;
        int Wijziging;
        bool Indicator;
        QString Fout;
    };
    // The walk from 4 passes 3 and 2 and then looks for 77. The error names the missing parent,
    // not the capacity that was asked for.
    auto zonderOuder = Boom();
    zonderOuder[2].Bovenliggend = 77;
    // The root now points back to the class, a circle of 4, 3, 2, 1 and 4 again. The walk must end
    // with an error when it meets 4 for the second time, where simply following the parents would
    // go on forever.
    auto kring = Boom();
    kring[1].Bovenliggend = 4;
    // For the third row, the year has 30 - 4 = 26 staying pupils without indicator, so 5 fewer
    // fits, but the school has only 4. In the fourth row the year has 30 staying pupils, yet only
    // its 4 with indicator count for an indicator change, so 5 fewer is refused.
    const TGeval gevallen[] = {
        {Boom(), 4, -4, false, Irregister::TeWeinigZittenden()},   // the class itself
        {boom, 4, -3, false, QString()},   // 3 fewer fits class and school
        {boom, 3, -5, false, Irregister::TeWeinigZittenden()},     // the year fits, the school refuses
        {Boom(), 3, -5, true, Irregister::TeWeinigZittenden()},    // 4 staying indicator pupils
        {Boom(), 9, 1, false, S("Capaciteit met ID 9 niet gevonden")},
        {zonderOuder, 4, 1, false, S("Capaciteit met ID 77 niet gevonden")},
        {kring, 4, 1, false, S("Capaciteit met ID 4 niet gevonden")},
    };
    for (const TGeval& g : gevallen) {
        SCOPED_TRACE(g.Fout.toStdString() + " " + std::to_string(g.Id) + " " + std::to_string(g.Wijziging));
        const auto plan = Irregister::PlanZittenden(g.Boom, g.Id, Vraag(g.Wijziging, g.Indicator, nu));
        // An empty expected text means the plan must succeed, so this one comparison covers both
        // the accepted and the refused rows.
        EXPECT_EQ(plan.Fout, g.Fout);
        if (!g.Fout.isEmpty()) {
            EXPECT_TRUE(plan.Aanpassingen.isEmpty());
        }
    }
}

// PlanZittenden refuses a decrease below the staying pupils but not an increase above the free
// places. TestZittenden does report the latter, as zuTeVeel, so a caller who wants to warn about
// it has to ask separately.
TEST(IrregisterTest, GoingOverCapacityIsAllowed)
{
    const auto plan = Irregister::PlanZittenden(Boom(), 4, Vraag(40, false, QDateTime(QDate(2026, 5, 5), QTime(10, 0))));
    ASSERT_TRUE(plan.Fout.isEmpty());
    ASSERT_EQ(plan.Aanpassingen.size(), 3);
    EXPECT_EQ(plan.Aanpassingen[0].Zittend, 43);
    // The plan only describes the new numbers and the tree stays as it was. The class is therefore
    // taken from a fresh tree and given its new count by hand: 25 - 43 - 2 = -20, shown as "20
    // teveel".
    TTelling klas = Boom()[4].Telling;
    klas.Zittend = plan.Aanpassingen[0].Zittend;
    EXPECT_EQ(Irregister::VrijTekst(klas.AantalVrij()), S("20 teveel"));
}

// The widgets are found by their object names, so renaming one in the dialog breaks these tests at
// run time and not when compiling.
TEST(WijzigZittendenTest, TheDialogStartsAsAnIncreaseOfOneOtherPupilNow)
{
    TWijzigZittendenDialog dialoog;
    EXPECT_EQ(dialoog.windowTitle(), S("Wijziginging van het aantal zittende leerlingen"));
    EXPECT_EQ(dialoog.findChild<QLabel*>(S("LTitel"))->text(), S("Wijzig voor volgende capaciteiten:"));
    EXPECT_TRUE(dialoog.GetVerhoging());
    EXPECT_FALSE(dialoog.GetIsIndicator());
    EXPECT_EQ(dialoog.GetAantal(), 1);
    EXPECT_EQ(dialoog.AantalLabel(), S("Verhogen met"));
    auto* aantal = dialoog.findChild<QSpinBox*>(S("SEAantal"));
    ASSERT_NE(aantal, nullptr);
    // With a minimum of 1 the number itself never carries a sign; the direction comes from
    // GetVerhoging alone.
    EXPECT_EQ(aantal->minimum(), 1);
    EXPECT_EQ(aantal->maximum(), 5555);
    // A moment set before showing does not last: show() replaces the year 2020 with the current
    // time. Code that wants another moment has to set it once the dialog is visible.
    dialoog.setTijdstip(QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    const QDateTime voor = QDateTime::currentDateTime();
    dialoog.show();
    const QDateTime getoond = dialoog.Gettijdstip();
    // A minute of room on either side allows for a shown time without seconds and for the time
    // that passes while the dialog opens.
    EXPECT_GE(getoond.secsTo(voor), -60);
    EXPECT_LE(getoond.secsTo(voor), 60);
    dialoog.hide();
}

// A user picks a decrease of three indicator pupils at a moment of their
// own; the label follows the choice and "Wijzigen" accepts.
TEST(WijzigZittendenTest, TheUsersChoicesComeBackFromTheDialog)
{
    TWijzigZittendenDialog dialoog;
    const QString lijst = S("Instelling 001 - De Zonnebloem  30 zittenden\n      Zesde leerjaar  4 zittenden");
    dialoog.SetList(lijst);
    EXPECT_EQ(dialoog.List(), lijst);
    // The dialog has to be high enough for the list it was just given, or the lines and buttons
    // would be squeezed together.
    EXPECT_GE(dialoog.height(), dialoog.sizeHint().height());
    // The handler is set up before exec(), because exec() returns only once the dialog is closed.
    // The click on "BWijzigen" must come last in it, since that click ends the dialog.
    Modaldialogs::OnModal<TWijzigZittendenDialog>([](TWijzigZittendenDialog& d) {
        // click() acts like a user's click and sends the signals that go with it, which is what
        // lets the label change at once.
        d.findChild<QRadioButton*>(S("RBVerlaging"))->click();
        EXPECT_EQ(d.AantalLabel(), S("Verlagen met"));
        d.findChild<QRadioButton*>(S("RBIndicatorJa"))->click();
        d.findChild<QSpinBox*>(S("SEAantal"))->setValue(3);
        d.findChild<QDateEdit*>(S("DEDatum"))->setDate(QDate(2026, 3, 2));
        d.findChild<QTimeEdit*>(S("TETijd"))->setTime(QTime(9, 15));
        d.findChild<QPushButton*>(S("BWijzigen"))->click();
    });
    ASSERT_EQ(dialoog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialoog.GetVerhoging());
    EXPECT_TRUE(dialoog.GetIsIndicator());
    EXPECT_EQ(dialoog.GetAantal(), 3);
    // The chosen moment survives accepting the dialog: the current time is filled in on showing,
    // before the handler sets its own date and time.
    EXPECT_EQ(dialoog.Gettijdstip(), QDateTime(QDate(2026, 3, 2), QTime(9, 15)));
    // Back to an increase: the label follows; the setters pick the choices.
    dialoog.SetVerhoging(true);
    EXPECT_EQ(dialoog.AantalLabel(), S("Verhogen met"));
    dialoog.SetIsIndicator(false);
    EXPECT_FALSE(dialoog.GetIsIndicator());
    // QSpinBox limits a value to its range, so 6000 becomes the maximum 5555 without an error. A
    // caller that sets a larger number gets a different one back.
    dialoog.SetAantal(6000);
    EXPECT_EQ(dialoog.GetAantal(), 5555);
}

// The caller learns of a cancel only through the result of exec(), so it must check that before it
// reads the choices.
TEST(WijzigZittendenTest, CancellingGivesNoChange)
{
    TWijzigZittendenDialog dialoog;
    Modaldialogs::OnModal<TWijzigZittendenDialog>(
        [](TWijzigZittendenDialog& d) { d.findChild<QPushButton*>(S("BAnnuleren"))->click(); });
    EXPECT_EQ(dialoog.exec(), QDialog::Rejected);
}

// The registers on the demo school's server: the register of a capacity in
// its numbers' order with each pupil's latest status, and job 359 numbering
// the registers of an institution and year again.
class IrregisterServerTest : public TModuleTest
{
protected:
    IrregisterServerTest() : TModuleTest("IrregisterServerTest") {}

    // The tests below run their jobs through this server, so the register's jobs have to be
    // registered with it.
    void PrepareServer() override { Inschrijvingsregisterjobs::RegisterInschrijvingsregisterJobs(FServer.Server()); }

    // Gives each row as "number|registration|first name|status" in the order the server sends
    // them. A new dataset is opened per call, so changes made directly in the database show up.
    // The status is trimmed because it may come padded with spaces.
    QStringList Register(int capaciteit)
    {
        TQumoClientDataSet ds(S("DSPInschrijvingsregister"));
        // The parameter goes in before Open, which fetches the rows for it.
        ds.ParamByName(S("IRC_ID"))->SetValue(capaciteit);
        ds.Open();
        QStringList rijen;
        for (ds.First(); !ds.Eof(); ds.Next())
            rijen << S("%1|%2|%3|%4")
                         .arg(ds.FieldByName(S("IRN_VOLGNUMMER"))->AsString(), ds.FieldByName(S("IRI_ID"))->AsString(),
                              ds.FieldByName(S("LL_VOORNAAM"))->AsString(),
                              ds.FieldByName(S("IRS_Status"))->AsString().trimmed());
        return rijen;
    }
};

TEST_F(IrregisterServerTest, TheRegisterShowsItsRowsInNumberOrderWithTheLatestStatus)
{
    // The second pupil's first name is read from the database, so the test depends on the join
    // being right and not on the name itself.
    EXPECT_EQ(Register(6), (QStringList{S("1|3|Noor|N"), S("2|4|%1|U").arg(Value(
        S("SELECT LL_VOORNAAM FROM LEERLING WHERE LL_ID = 4")).toString())}));
    // Registration 3 moves from number 1 to number 3 and so falls behind registration 4, which
    // keeps number 2. The gap at 1 stays: reading the register sorts the rows but does not number
    // them again.
    Exec(S("UPDATE IRINSCHRIJVINGSNUMMER SET IRN_VOLGNUMMER = 3 WHERE IRN_ID = 3"));
    EXPECT_EQ(Register(6).first().section(QLatin1Char('|'), 0, 1), S("2|4"));
    // An unknown capacity gives an empty register, not an error.
    EXPECT_TRUE(Register(99).isEmpty());
}

// Priority group decides first and the moment only after it. Registration 90 is the earliest but
// has no group, so it still ends behind 3 and 4, while group 0 counts as a real group and puts 4
// in front.
TEST_F(IrregisterServerTest, RebuildingNumbersTheRegistersByPriorityGroupAndMoment)
{
    auto session = FServer.Session();
    // A third registration at Sint-Michiels without priority group, earlier
    // than the others; the second gets priority group 0.
    Exec(S("INSERT INTO IRINSCHRIJVING (IRI_ID, IRI_INSTELLING_FK, IRI_SCHOOLJAAR_FK, IRI_LEERLING_FK, "
           "IRI_INSCHRIJVINGSTIJDSTIP, IRI_VLAGGEN) VALUES (90, 2, 2, 1, '2026-03-01T08:00:00.000', 0)"));
    Exec(S("INSERT INTO IRINSCHRIJVINGSNUMMER (IRN_ID, IRN_INSCHRIJVING_FK, IRN_CAPACITEIT_FK, IRN_VOLGNUMMER) "
           "VALUES (90, 90, 6, NULL)"));
    Exec(S("UPDATE IRINSCHRIJVING SET IRI_VOORRANGSGROEP = 0 WHERE IRI_ID = 4"));
    // Another institution's register is left alone.
    Exec(S("UPDATE IRINSCHRIJVINGSNUMMER SET IRN_VOLGNUMMER = 7 WHERE IRN_ID = 1"));
    const auto nummers = [this] {
        // Each text is "registration:number", sorted by registration, so a new numbering changes
        // only the part after the colon. COALESCE shows a missing number as 0; without it the
        // whole joined text would be null.
        return Rows(S("SELECT IRN_INSCHRIJVING_FK || ':' || COALESCE(IRN_VOLGNUMMER, 0) FROM IRINSCHRIJVINGSNUMMER "
                      "WHERE IRN_CAPACITEIT_FK = 6 ORDER BY IRN_INSCHRIJVING_FK"));
    };
    ASSERT_EQ(nummers(), (QStringList{S("3:1"), S("4:2"), S("90:0")}));

    // The two job values are the institution and the school year, in that order.
    session->ExecuteJob(Inschrijvingsregisterjobs::JobHermaakRegisters, -1, QVariantList{2, 2});
    EXPECT_EQ(nummers(), (QStringList{S("3:2"), S("4:1"), S("90:3")}));
    EXPECT_EQ(Value(S("SELECT IRN_VOLGNUMMER FROM IRINSCHRIJVINGSNUMMER WHERE IRN_ID = 1")).toInt(), 7);
    // Running again changes nothing; De Zonnebloem's registers get 1 and 2.
    session->ExecuteJob(Inschrijvingsregisterjobs::JobHermaakRegisters, -1, QVariantList{2, 2});
    EXPECT_EQ(nummers(), (QStringList{S("3:2"), S("4:1"), S("90:3")}));
    // Now the job runs for institution 1, so the 7 that the runs for institution 2 left alone is
    // replaced by 1.
    session->ExecuteJob(Inschrijvingsregisterjobs::JobHermaakRegisters, -1, QVariantList{1, 2});
    EXPECT_EQ(Rows(S("SELECT IRN_ID || ':' || IRN_VOLGNUMMER FROM IRINSCHRIJVINGSNUMMER WHERE IRN_CAPACITEIT_FK = 2 "
                     "ORDER BY IRN_ID")),
              (QStringList{S("1:1"), S("2:2")}));
}

TEST_F(IrregisterServerTest, RebuildingNeedsAnInstitutionAYearAndTheScreensEditRight)
{
    // Turns an exception into its text and gives an empty text when the call succeeds, so that
    // refusals and successes can be compared in the same way.
    const auto fout = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    auto session = FServer.Session();
    // One value where the job needs two: the year is missing, and the job refuses instead of
    // assuming one.
    EXPECT_TRUE(fout([&] { session->ExecuteJob(Inschrijvingsregisterjobs::JobHermaakRegisters, -1, QVariantList{2}); })
                    .contains(S("ongeldige jobgegevens")));
    TEmbeddedServer& server = FServer.Server();
    server.CreateUser(S("lezer"), S("wachtwoord-lezer"), false);
    // The job's right hangs on the name of the screen, so the name here must match the one the job
    // checks. Reading alone is not enough to renumber.
    server.SetUserRights(S("lezer"), S("TIRInschrijvingsregisterForm"), urRead);
    auto lezer = server.NewSession();
    // Asserted first, so that the refusal below comes from the rights and not from a failed login.
    ASSERT_TRUE(lezer->ValidateUser(S("lezer"), S("wachtwoord-lezer")).Valid);
    EXPECT_TRUE(fout([&] { lezer->ExecuteJob(Inschrijvingsregisterjobs::JobHermaakRegisters, -1, QVariantList{2, 2}); })
                    .contains(S("Onvoldoende rechten")));
    // The same session is used again without a new login: changed rights count from the next job
    // on.
    server.SetUserRights(S("lezer"), S("TIRInschrijvingsregisterForm"), urRead | urEdit);
    EXPECT_EQ(fout([&] { lezer->ExecuteJob(Inschrijvingsregisterjobs::JobHermaakRegisters, -1, QVariantList{2, 2}); }),
              QString());
}

// The end of a priority period sends job 360 seven values per
// registration: the record gets the status from the period's last second on.
TEST_F(IrregisterServerTest, EndingAPeriodGivesEachRegistrationItsStatusFromThePeriodsEnd)
{
    const auto fout = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    auto session = FServer.Session();
    const QDateTime einde(QDate(2026, 4, 30), QTime(23, 59, 59));
    // Builds the seven values in the order the job reads them. The end moment is shared, the third
    // value stays null and the fourth is 1 throughout; only institution, registration, status and
    // the plus or minus differ per call.
    const auto waarden = [&](int instelling, int record, int status, const char* plus) {
        return QVariantList{instelling, einde, QVariant(), 1, record, status, S(plus)};
    };
    // Gives the newest status as "code@moment". When two statuses have the same moment the highest
    // IRS_ID wins, so the answer does not depend on the order of the rows.
    const auto laatste = [&](int record) {
        return Value(S("SELECT P_CODE || '@' || IRS_TIJDSTIP FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP "
                       "WHERE IRS_INSCHRIJVING_FK = %1 ORDER BY IRS_TIJDSTIP DESC, IRS_ID DESC LIMIT 1").arg(record))
            .toString();
    };
    // Counted beforehand, so the checks look at the rows added and not at how many the demo data
    // holds.
    const int voor = Value(S("SELECT COUNT(*) FROM IRSTATUS")).toInt();
    session->ExecuteJob(Inschrijvingsregisterjobs::JobInschrijvingsregister, -1,
                        waarden(2, 3, static_cast<int>(TIRStatus::irsG), "+"));
    session->ExecuteJob(Inschrijvingsregisterjobs::JobInschrijvingsregister, -1,
                        waarden(2, 4, static_cast<int>(TIRStatus::irsNcap), "-"));
    // Date and time are checked apart, which leaves the character between them in the stored text
    // open.
    EXPECT_TRUE(laatste(3).startsWith(S("G@2026-04-30"))) << laatste(3).toStdString();
    EXPECT_TRUE(laatste(3).contains(S("23:59:59"))) << laatste(3).toStdString();
    EXPECT_TRUE(laatste(4).startsWith(S("Ncap@2026-04-30"))) << laatste(4).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRSTATUS")).toInt(), voor + 2);
    // Another institution's record, a status outside the table: refused,
    // nothing written.
    for (const QVariantList& fouteWaarden : {waarden(1, 3, 10, "+"), waarden(2, 3, 14, "-"), waarden(2, 3, -1, "-"),
                                             waarden(2, 999, 10, "+")}) {
        // In turn: registration 3 belongs to institution 2 and not 1, statuses 14 and -1 fall
        // outside the table, and registration 999 does not exist. All four give the same error
        // text.
        EXPECT_TRUE(fout([&] {
                        session->ExecuteJob(Inschrijvingsregisterjobs::JobInschrijvingsregister, -1, fouteWaarden);
                    }).contains(S("ongeldige jobgegevens")));
    }
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRSTATUS")).toInt(), voor + 2);
}

TEST(IrregisterTest, TheEndOfAPeriodStartsOnTheLastPeriodEndedByTheWorkDate)
{
    // Deliberately not in date order: the result is the position in the list as given, so a caller
    // can use it directly as an index into its own rows.
    const QList<QDate> tot{QDate(2026, 5, 31), QDate(2026, 3, 15), QDate(2026, 4, 30)};
    struct TGeval
    {
        QDate Werkdatum;
        int Index;
    };
    // For 5 May the ended periods are those of 15 March and 30 April; the latest of these is at
    // position 2. On 1 January none has ended, so the earliest end, 15 March at position 1, is
    // taken.
    const TGeval gevallen[] = {
        {QDate(2026, 5, 5), 2},  // 30 April
        {QDate(2026, 4, 30), 2}, // ending on the work date counts
        {QDate(2026, 4, 29), 1},
        {QDate(2026, 6, 1), 0},
        {QDate(2026, 1, 1), 1},  // none ended yet: the first by its end
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(Irregister::VoorkeurPeriode(tot, g.Werkdatum), g.Index) << g.Werkdatum.toString(Qt::ISODate).toStdString();
    // Without periods the result is -1, which a caller must check before using it as an index.
    EXPECT_EQ(Irregister::VoorkeurPeriode({}, QDate(2026, 5, 5)), -1);
}

// A copy from 2024 to 2025: a birth year moves on a year, a declaration of
// full is not copied, a pedagogical unit stays behind, and one with
// children under it stops the copy.
TEST(IrregisterTest, CopyingCapacitiesFromAnotherYear)
{
    // The ids do not follow the years without gaps: 2020 has id 12 and 2024 has id 24. Moving on a
    // year therefore has to go through the codes, not through the ids.
    const QList<Irregister::TSchooljaar> jaren{{11, S("2019")}, {12, S("2020")}, {24, S("2024")}, {25, S("2025")}};
    using K = Irregister::TKopieCapaciteit;
    // The third value is the kind of capacity: 4 is a birth year, whose Niveau is a school year
    // id, and 6 is a pedagogical unit. The flags 1 | 4 of the first row hold the declaration of
    // full, which the copy drops, leaving 1.
    QList<K> bron{
        {1, Null(), 0, 5, 1 | 4, 100, Null(), 60, Null()},
        {2, 1, 4, 11, 1, 25, 5, 20, 2},   // born in the year of 2019
        {3, 1, 6, 9, 1, 10, Null(), 0, Null()},
    };
    int volgende = 500;
    // Hands out 500, 501 and so on, captured by reference so that later copies in this test
    // continue the same series and never reuse an id.
    const auto nieuwID = [&volgende] { return volgende++; };
    const auto kopie = Irregister::KopieerCapaciteiten(bron, jaren, 24, 25, nieuwID);
    ASSERT_TRUE(kopie.Fout.isEmpty());
    ASSERT_EQ(kopie.Capaciteiten.size(), 2);
    const K& school = kopie.Capaciteiten[0];
    const K& geboortejaar = kopie.Capaciteiten[1];
    EXPECT_EQ(school.Id, 500);
    EXPECT_TRUE(school.Bovenliggend.isNull());
    EXPECT_EQ(school.Flags, 1);
    EXPECT_EQ(school.Niveau, 5);
    EXPECT_TRUE(school.AantalIndicator.isNull());
    EXPECT_EQ(geboortejaar.Id, 501);
    // The parent is translated to the new id 500. Keeping the old id 1 would hang the copy under
    // the capacity of the source year.
    EXPECT_EQ(geboortejaar.Bovenliggend, QVariant(500));
    // The birth year's level was id 11, the year 2019; one year on is 2020, which has id 12.
    EXPECT_EQ(geboortejaar.Niveau, 12);
    EXPECT_EQ(geboortejaar.Aantal, QVariant(25));
    EXPECT_EQ(geboortejaar.AantalIndicator, QVariant(5));
    EXPECT_EQ(geboortejaar.Zittend, QVariant(20));
    EXPECT_EQ(geboortejaar.ZittendIndicator, QVariant(2));
    // From 2020 to 2025 moves 2019 to 2024; 2020 one year on has no school year,
    // so the birth year gets no level.
    EXPECT_EQ(Irregister::KopieerCapaciteiten(bron, jaren, 12, 25, nieuwID).Capaciteiten[1].Niveau, 24);
    // A separate list, so that bron keeps its birth year of 2019 for the case after this one.
    QList<K> zonderJaar = bron;
    zonderJaar[1].Niveau = 12;
    // 2020 plus one is 2021, which is not in the list. The level becomes 0 but the capacity is
    // still copied; a missing school year does not stop the run.
    EXPECT_EQ(Irregister::KopieerCapaciteiten(zonderJaar, jaren, 24, 25, nieuwID).Capaciteiten[1].Niveau, 0);

    bron.append(K{4, 3, 3, 7, 1, 5, Null(), 0, Null()}); // a year under the pedagogical unit
    // The year with id 4 hangs under unit 3, which is not copied, so there is no new parent for it
    // to point to.
    const auto gestopt = Irregister::KopieerCapaciteiten(bron, jaren, 24, 25, nieuwID);
    EXPECT_EQ(gestopt.Fout, S("Een bovenliggend niveau van een gekopieerde capaciteit is niet gevonden"));
    // The school and the birth year could have been copied, but an error leaves the whole result
    // empty, so a caller cannot save half a tree.
    EXPECT_TRUE(gestopt.Capaciteiten.isEmpty());
}

// "Uitvoeren" sends each row once: an unknown status stops the run with its
// text after the rows before it, and a run after the error sends only the
// rows not yet done.
TEST_F(IrregisterServerTest, AnEndOfPeriodRunStopsAtAnUnknownStatusAndARerunSkipsTheRowsDone)
{
    auto session = FServer.Session();
    int verstuurd = 0;
    // Counts what is really sent to the job. The count goes up before the job runs, so a job that
    // fails would be counted as well.
    const auto voerUit = [&](const QVariantList& waarden) {
        ++verstuurd;
        session->ExecuteJob(Inschrijvingsregisterjobs::JobInschrijvingsregister, -1, waarden);
    };
    const QDate tot(2026, 4, 30);
    // A date becomes the last second of that day, and the status text becomes its number.
    const auto waarden = Irregister::EindePeriodeWaarden(2, tot, {3, S("G"), false});
    EXPECT_EQ(waarden, (QVariantList{2, QDateTime(tot, QTime(23, 59, 59)), QVariant(), 1, 3,
                                     static_cast<int>(TIRStatus::irsG), S("+")}));
    // The last value follows from the status: "+" for G and "-" for Nafw.
    EXPECT_EQ(Irregister::EindePeriodeWaarden(2, tot, {3, S("Nafw"), false}).at(6), QVariant(S("-")));

    // Not const: the run marks each row in this list as done, and a rerun relies on finding those
    // marks.
    QList<Irregister::TEindePeriodeRij> rijen{{3, S("G"), false}, {4, S("Xyz"), false}};
    const int voor = Value(S("SELECT COUNT(*) FROM IRSTATUS")).toInt();
    QString fout;
    try {
        // Row 3 is sent and marked before row 4 is looked at. The statuses are thus not checked
        // beforehand, and what was sent stays written when the run stops.
        Irregister::VoerEindePeriodeUit(rijen, 2, tot, voerUit);
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    // The text would be empty if nothing had been thrown, so this also proves that the run
    // stopped.
    EXPECT_EQ(fout, S("Ongeldige IRStatus: Xyz"));
    EXPECT_TRUE(rijen[0].Gedaan);
    EXPECT_FALSE(rijen[1].Gedaan);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRSTATUS")).toInt(), voor + 1);

    // Only the wrong status is corrected, and the same list goes in again with its marks.
    rijen[1].Status = S("Ncap");
    Irregister::VoerEindePeriodeUit(rijen, 2, tot, voerUit);
    EXPECT_EQ(verstuurd, 2); // record 3 went once
    EXPECT_TRUE(rijen[1].Gedaan);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRSTATUS")).toInt(), voor + 2);
    // Also checked in the database: registration 3 has status G just once from 30 April on, so the
    // rerun did not write it a second time.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRSTATUS JOIN PARMTAB ON P_ID = IRS_STATUS_FKP WHERE IRS_INSCHRIJVING_FK = 3 "
                      "AND P_CODE = 'G' AND IRS_TIJDSTIP >= '2026-04-30'")).toInt(), 1);
    // With all rows done a further run sends nothing and raises no error.
    Irregister::VoerEindePeriodeUit(rijen, 2, tot, voerUit);
    EXPECT_EQ(verstuurd, 2);
}

// An institution's registers in the overview and on the card, with what
// their flags say computed by the server; the card writes the flags.
TEST_F(IrregisterServerTest, TheRegistersOfAnInstitutionSayWhatTheirFlagsMean)
{
    TQumoClientDataSet overzicht(S("DSPIRBrowseRegisters"));
    overzicht.ParamByName(S("IS_ID"))->SetValue(1);
    overzicht.Open();
    ASSERT_EQ(overzicht.RecordCount(), 1);
    EXPECT_EQ(overzicht.FieldByName(S("IRO_ID"))->AsInteger(), 1);
    EXPECT_EQ(overzicht.FieldByName(S("SJ_ID"))->AsInteger(), 2);
    EXPECT_EQ(overzicht.FieldByName(S("IRO_SCHOOLJAAR"))->AsString(),
              Value(S("SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = 2")).toString());
    EXPECT_EQ(overzicht.FieldByName(S("IS_CODE"))->AsString(), Value(S("SELECT IS_CODE FROM INSTELLING WHERE IS_ID = 1")).toString());
    EXPECT_TRUE(overzicht.FieldByName(S("IRO_Aanmeldingsregister"))->AsBoolean());
    EXPECT_FALSE(overzicht.FieldByName(S("IRO_Manueel"))->AsBoolean());

    TQumoClientDataSet fiche(S("DSPIRFicheRegister"));
    fiche.ParamByName(S("IS_ID"))->SetValue(1);
    fiche.Open();
    ASSERT_EQ(fiche.RecordCount(), 1);
    fiche.Edit();
    // The value 2 clears the one flag and sets the other: after reopening, IRO_Aanmeldingsregister
    // is false and IRO_Manueel is true.
    fiche.FieldByName(S("IRO_FLAGS"))->SetAsInteger(2);
    fiche.Post();
    // Post only stores the change in the client's dataset; ApplyUpdates sends it to the server and
    // returns the number of errors, so 0 means it was written.
    ASSERT_EQ(fiche.ApplyUpdates(0), 0);
    EXPECT_EQ(Value(S("SELECT IRO_FLAGS FROM IROPTIES WHERE IRO_ID = 1")).toInt(), 2);
    // The fields that explain the flags are computed by the server, so the dataset is opened again
    // to get their new values.
    fiche.Close();
    fiche.Open();
    EXPECT_FALSE(fiche.FieldByName(S("IRO_Aanmeldingsregister"))->AsBoolean());
    EXPECT_TRUE(fiche.FieldByName(S("IRO_Manueel"))->AsBoolean());
    EXPECT_FALSE(fiche.FieldByName(S("IRO_WeigerenOBVCapaciteit"))->AsBoolean());
    // This setting has a column of its own with '+' for yes; it is not one of the flags, which is
    // why writing IRO_FLAGS left it false.
    Exec(S("UPDATE IROPTIES SET IRO_WEIGERENOBVCAPACITEIT = '+' WHERE IRO_ID = 1"));
    fiche.Close();
    fiche.Open();
    EXPECT_TRUE(fiche.FieldByName(S("IRO_WeigerenOBVCapaciteit"))->AsBoolean());

    // A new parameter value takes effect at the next Open, hence the Close and Open below.
    overzicht.ParamByName(S("IS_ID"))->SetValue(2);
    overzicht.Close();
    overzicht.Open();
    EXPECT_EQ(overzicht.RecordCount(), int(Value(S("SELECT COUNT(*) FROM IROPTIES WHERE IRO_INSTELLING_FK = 2")).toInt()));

    TQumoClientDataSet jaren(S("DSPSelectSchooljaar"));
    jaren.Open();
    EXPECT_EQ(jaren.RecordCount(), Value(S("SELECT COUNT(*) FROM SCHOOLJAAR")).toInt());
    // Locate also moves the dataset to the row it finds, and the check after it reads from that
    // row.
    EXPECT_TRUE(jaren.Locate(S("SJ_ID"), 2));
    EXPECT_EQ(jaren.FieldByName(S("SJ_OMSCHRIJVINGKORT"))->AsString(),
              Value(S("SELECT SJ_OMSCHRIJVINGKORT FROM SCHOOLJAAR WHERE SJ_ID = 2")).toString());
}

// The next school year of a register is the one whose code is one higher,
// whatever the ids: work year id 41 is 2025 and 2026 has id 7.
TEST_F(IrregisterServerTest, TheNextSchoolYearIsTheOneWithTheNextCode)
{
    // Inserted with ids that run against the years: 41 is 2030, 7 is 2031 and 42 is 2032. Taking
    // the next higher id would go from 2030 straight to 2032.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (41, '2030', 'Schooljaar 2030-2031', '2030-2031', '2030-09-01', '2031-06-30', "
           "'2031-08-31'), (42, '2032', 'Schooljaar 2032-2033', '2032-2033', '2032-09-01', '2033-06-30', '2033-08-31'), "
           "(7, '2031', 'Schooljaar 2031-2032', '2031-2032', '2031-09-01', '2032-06-30', '2032-08-31')"));
    TQumoClientDataSet jaren(S("DSPSelectSchooljaar"));
    jaren.Open();
    QList<Irregister::TSchooljaar> lijst;
    for (jaren.First(); !jaren.Eof(); jaren.Next())
        lijst.append({jaren.FieldByName(S("SJ_ID"))->AsInteger(), jaren.FieldByName(S("SJ_CODE"))->AsString()});
    EXPECT_EQ(Irregister::VolgendSchooljaar(lijst, 41), 7);
    // From 2031 with id 7 to 2032 with id 42; together with the step before it, the id once falls
    // and once rises.
    EXPECT_EQ(Irregister::VolgendSchooljaar(lijst, 7), 42);
    EXPECT_EQ(Irregister::VolgendSchooljaar(lijst, 1), 2);
    EXPECT_EQ(Irregister::VolgendSchooljaar(lijst, 42), -1); // no 2033
    EXPECT_EQ(Irregister::VolgendSchooljaar(lijst, 99), -1); // unknown year
    // A code that is not a number has no next year. If "x" were read as 0, the year with code 1
    // would wrongly come out as the next one.
    EXPECT_EQ(Irregister::VolgendSchooljaar({{5, S("x")}, {6, S("1")}}, 5), -1);
}

// A combination of administrative groups kept through its providers, its
// groups with their codes, and the years in which an institution has
// capacities to copy from.
TEST_F(IrregisterServerTest, CombinationsKeepTheirGroupsAndTheYearsWithCapacitiesAreListed)
{
    // Any administrative group will do, so the test takes the lowest id and reads its code along
    // with it.
    const int ag = Value(S("SELECT MIN(AG_ID) FROM ADMGROEP")).toInt();
    const QString agCode = Value(S("SELECT AG_CODE FROM ADMGROEP WHERE AG_ID = %1").arg(ag)).toString();
    TQumoClientDataSet combinaties(S("DSPIRAGCombinaties"));
    combinaties.ParamByName(S("IS_ID"))->SetValue(2);
    combinaties.Open();
    const int voor = combinaties.RecordCount();
    combinaties.Append();
    combinaties.FieldByName(S("IRA_CODE"))->SetValue(S("TSTAB"));
    combinaties.FieldByName(S("IRA_OMSCHRIJVING"))->SetValue(S("Eerste leerjaar A en B"));
    combinaties.FieldByName(S("IRA_INSTELLING_FK"))->SetValue(2);
    combinaties.Post();
    ASSERT_EQ(combinaties.ApplyUpdates(0), 0);
    // The id is not filled in by the test, so it is looked up by the code after saving. The
    // members below need it, which is why the combination has to be written first.
    const int ira = Value(S("SELECT IRA_ID FROM IRAGCOMBINATIE WHERE IRA_CODE = 'TSTAB'")).toInt();
    ASSERT_GT(ira, 0);

    TQumoClientDataSet leden(S("DSPIRAGCombinatieDetails"));
    leden.ParamByName(S("IS_ID"))->SetValue(2);
    leden.Open();
    leden.Append();
    leden.FieldByName(S("IRD_AGCOMBINATIE_FK"))->SetValue(ira);
    leden.FieldByName(S("IRD_ADMGROEP_FK"))->SetValue(ag);
    leden.Post();
    ASSERT_EQ(leden.ApplyUpdates(0), 0);
    // Only the two keys were filled in; the group's code comes from the server when the dataset is
    // opened again.
    leden.Close();
    leden.Open();
    // Asserted because Delete further down removes the current row; without a match that would be
    // some other member.
    ASSERT_TRUE(leden.Locate(S("IRD_AGCOMBINATIE_FK"), ira));
    EXPECT_EQ(leden.FieldByName(S("AG_CODE"))->AsString(), agCode);
    leden.Delete();
    ASSERT_EQ(leden.ApplyUpdates(0), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM IRAGCOMBINATIEDETAIL WHERE IRD_AGCOMBINATIE_FK = %1").arg(ira)).toInt(), 0);
    combinaties.Close();
    combinaties.Open();
    // The combination is still there after its last group was removed, so deleting members does
    // not delete the combination itself.
    EXPECT_EQ(combinaties.RecordCount(), voor + 1);
    // Another institution's combinations stay out of sight.
    combinaties.ParamByName(S("IS_ID"))->SetValue(1);
    combinaties.Close();
    combinaties.Open();
    EXPECT_FALSE(combinaties.Locate(S("IRA_ID"), ira));

    TQumoClientDataSet jaren(S("DSPIRSchooljarenMetCap"));
    jaren.ParamByName(S("IS_ID"))->SetValue(2);
    jaren.Open();
    QStringList codes;
    for (jaren.First(); !jaren.Eof(); jaren.Next())
        codes << jaren.FieldByName(S("SJ_CODE"))->AsString();
    // Compared as lists, so the provider has to give each year once and in the order of the codes,
    // even when a year has several capacities.
    const QStringList verwacht = Rows(S("SELECT DISTINCT SJ_CODE FROM SCHOOLJAAR JOIN IRCAPACITEIT ON IRC_SCHOOLJAAR_FK = SJ_ID "
                                        "WHERE IRC_INSTELLING_FK = 2 ORDER BY SJ_CODE"));
    // Without this check two empty lists would be equal and the comparison would prove nothing.
    EXPECT_FALSE(verwacht.isEmpty());
    EXPECT_EQ(codes, verwacht);
}

// The pupils in an institution's registers of a year with their latest
// status; the classes of the institution over all years.
TEST_F(IrregisterServerTest, ThePupilsInTheRegistersAndTheInstitutionsClasses)
{
    TQumoClientDataSet ll(S("DSPIRLLInInschrijvingsregister"));
    ll.ParamByName(S("SJ_ID"))->SetValue(2);
    ll.ParamByName(S("IS_ID"))->SetValue(2);
    ll.Open();
    QStringList rijen;
    for (ll.First(); !ll.Eof(); ll.Next())
        rijen << ll.FieldByName(S("IRI_ID"))->AsString() + S("|") + ll.FieldByName(S("IRS_Status"))->AsString().trimmed();
    // Sorted here because the order of the pupils is not part of what this test checks.
    rijen.sort();
    EXPECT_EQ(rijen, (QStringList{S("3|N"), S("4|U")}));
    // The institution stays the same and only the year changes, so the different rows show that
    // the year is used as a filter.
    ll.ParamByName(S("SJ_ID"))->SetValue(1);
    ll.Close();
    ll.Open();
    EXPECT_EQ(ll.RecordCount(), 5);

    TQumoClientDataSet kl(S("DSPSelectKL"));
    // The institution is the only parameter set, so classes of every year are expected, as in the
    // count without a year below.
    kl.ParamByName(S("IS_ID"))->SetValue(1);
    kl.Open();
    EXPECT_EQ(kl.RecordCount(), Value(S("SELECT COUNT(*) FROM KLAS WHERE KL_INSTELLING_FK = 1")).toInt());
    // Makes sure the equal counts above are not simply two zeros.
    EXPECT_GT(kl.RecordCount(), 0);
}

} // namespace
