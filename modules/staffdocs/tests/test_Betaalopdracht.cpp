// "&Betaalopdracht" of the allowance screens on the demo school: the account
// dialogs opened through the form manager and driven through their widgets
// (the BIC following a typed account, the European row, "Ok"), the missing
// accounts and BICs listed, and the files written from the school's and the
// governing body's data with the staff members' official addresses.

#include "Dlgcodaextragegevens.h"
#include "Dlgcodaimextragegevens.h"
#include "Onkostbetaalopdracht.h"
#include "Onkostrijen.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "Xmlschema.h"
#include "widgets/Formmanager.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Onkostrijen;

// Adds to the module fixture a screen for the dialogs to belong to and a temporary folder for the
// payment files. Dialogs are either made directly with Dialoog or opened by the code under test
// and handled in an OnModalWindow hook.
class BetaalopdrachtTest : public TModuleTest
{
protected:
    BetaalopdrachtTest() : TModuleTest("BetaalopdrachtTest") {}

    void SetUp() override
    {
        // The base class goes first, because the module and the connection used below depend on
        // what it sets up.
        TModuleTest::SetUp();
        LoadModule("staffdocs");
        // The screen the dialogs belong to; the fixture closes it.
        FScherm = new TQumoForm();
        FScherm->SetConnection(FServer.Connection());
    }

    // Makes the account dialog by its class name, as the form manager does for a screen. The
    // caller deletes it. The kind of file is set before InitDialog, so the dialog already knows it
    // when it fills itself.
    TCodaIMExtraGegevensForm* Dialoog(bool europees)
    {
        // The cast gives null both when no form was made and when it is of another class. An
        // ASSERT cannot be used in a function that returns a value, so the failure is noted here
        // and the tests stop on the null themselves.
        auto* dialoog = dynamic_cast<TCodaIMExtraGegevensForm*>(
            FormManager().CreateForm(FScherm, TCodaIMExtraGegevensForm::StaticClassName()));
        EXPECT_NE(dialoog, nullptr);
        if (dialoog) {
            dialoog->SetEuropees(europees);
            dialoog->InitDialog(FDM.get());
        }
        return dialoog;
    }

    // Reads the whole file as UTF-8. A file that cannot be opened is reported as a failure and
    // gives an empty text, so the checks that follow fail too instead of crashing.
    QString Lees(const QString& bestand)
    {
        QFile f(bestand);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << bestand.toStdString();
        return QString::fromUtf8(f.readAll());
    }

    TQumoForm* FScherm = nullptr;
    QTemporaryDir FDir;
};

} // namespace

TEST_F(BetaalopdrachtTest, TheBicFollowsTheTypedAccountAndOkWaitsForEverything)
{
    TCodaIMExtraGegevensForm* d = Dialoog(true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), S("Selecteer het bankrekeningnummer en geef een bestandsnaam"));
    EXPECT_FALSE(d->LBIC()->isHidden());
    EXPECT_FALSE(d->BOk()->isEnabled());
    // Typed without separators, the account is shown in groups of 4, 3, 7 and 2 characters, while
    // Getrekening gives it back without the dashes. The BIC comes from the three digits after the
    // check digits, here 734.
    Typing::Type(d->EDRekening(), S("BE36734012345681"));
    EXPECT_EQ(d->EDRekening()->text(), S("BE36-734-0123456-81"));
    EXPECT_EQ(d->Getrekening(), S("BE36734012345681"));
    EXPECT_EQ(d->GetBIC(), S("KREDBEBB"));
    // Account and BIC are there, but the file name is still missing.
    EXPECT_FALSE(d->BOk()->isEnabled());
    Typing::Type(d->EDBestandsnaam(), FDir.filePath(S("betaling.xml")));
    EXPECT_TRUE(d->BOk()->isEnabled());
    // Another bank, then one the bank table does not know.
    Typing::Type(d->EDRekening(), S("BE46063000000136"));
    EXPECT_EQ(d->GetBIC(), S("GKCCBEBB"));
    Typing::Type(d->EDRekening(), S("BE71096123456769"));
    // An unknown bank empties the BIC. If the previous one stayed, the payment would carry the BIC
    // of another bank.
    EXPECT_TRUE(d->GetBIC().isEmpty());
    Typing::Type(d->EDRekening(), S("BE69001000000278"));
    EXPECT_EQ(d->GetBIC(), S("GEBABEBB"));
    // Account and file name are still filled in, so it is the empty BIC alone that turns "Ok" off.
    Typing::Type(d->EDBIC(), QString());
    EXPECT_FALSE(d->BOk()->isEnabled());
    // The text is cut at 106 characters; the 14 beyond that are lost.
    Typing::Type(d->EDMededeling(), QString(120, QLatin1Char('m')));
    EXPECT_EQ(d->GetMededeling().size(), 106);
    delete d;

    // The Belgian file has no BIC: no row, and Ok without it.
    d = Dialoog(false);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->LBIC()->isHidden());
    EXPECT_TRUE(d->EDBIC()->isHidden());
    // Uses the setters instead of typing, and "Ok" reacts to them as well.
    d->SetRekening(S("BE36734012345681"));
    EXPECT_TRUE(d->GetBIC().isEmpty());
    d->SetBestandsnaam(FDir.filePath(S("betaling.txt")));
    EXPECT_TRUE(d->BOk()->isEnabled());
    delete d;
}

TEST_F(BetaalopdrachtTest, MissingAccountsAndBicsAreListedAndNoDialogOpens)
{
    // One row is complete, one has an account but no BIC, and one has neither. The last therefore
    // appears in both messages below.
    auto rows = Rijen({{2, "De Wilde", "Bart", 20, "BE14063123456783", "GKCCBEBB"},
                       {3, "Martens", "Sofie", 20, "BE66363000000343", ""},
                       {1, "Van Acker", "Katrien", 20, "", ""}});
    TCodaGegevens g;
    g.bestandsnaam = S("oud.txt");
    bool getoond = false;
    // The hook notes that a dialog opened and cancels it, so the test cannot hang in a modal loop.
    // It serves both calls below: the first must not reach it, the second must.
    Modaldialogs::OnModalWindow<TCodaIMExtraGegevensForm>([&getoond](TCodaIMExtraGegevensForm& d) {
        getoond = true;
        d.SetModalResult(mrCancel);
    });
    EXPECT_FALSE(Onkostbetaalopdracht::BetaalopdrachtPerIM(*FScherm, *rows, g, 1, true));
    EXPECT_FALSE(getoond);
    // The missing accounts and the missing BICs come as two separate messages, and both are given
    // before the payment is refused.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Volgende peroneelsleden hebben geen bankrekeningnummer:\r\nVan Acker Katrien"),
                           S("Volgende personeelsleden hebben geen BIC code:\r\nMartens Sofie\r\nVan Acker Katrien")}));
    // The Belgian file does not need the BICs.
    FDialogs.Clear();
    // Removes the row without an account. One of the rows left still has no BIC, which must not
    // matter for the Belgian file.
    rows->Last();
    rows->Delete();
    // False again, but now because of the cancel: the dialog was shown and no message was given.
    EXPECT_FALSE(Onkostbetaalopdracht::BetaalopdrachtPerIM(*FScherm, *rows, g, 1, false));
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    // Cancelled: the payment data stay as they were.
    EXPECT_EQ(g.bestandsnaam, S("oud.txt"));
}

TEST_F(BetaalopdrachtTest, TheGoverningBodyPaysWithTheTypedAccountAndTheOfficialAddresses)
{
    // Both values return in the XML: the number in "SGZ-4711", the box in "Kerkplein 1/A".
    Exec(S("UPDATE INRICHTENDEMACHT SET IM_NUMMER = '4711', IM_STRAATBUS = 'A' WHERE IM_ID = 1"));
    // The second row has amount 0 and must be left out of the file, hence the single transaction
    // expected below.
    auto rows = Rijen({{6, "Claes", "Els", 12.5, "BE14063123456783", "GKCCBEBB"},
                       {2, "De Wilde", "Bart", 0, "BE14063123456783", "GKCCBEBB"}});
    TCodaGegevens g;
    g.mededeling = S("Fietsvergoeding december");
    const QString gekozen = FDir.filePath(S("fiets.txt"));
    // The BIC is not typed, as it follows from the account. Clicking "Ok" ends the modal dialog
    // and lets BetaalopdrachtPerIM go on.
    Modaldialogs::OnModalWindow<TCodaIMExtraGegevensForm>([&gekozen](TCodaIMExtraGegevensForm& d) {
        EXPECT_EQ(d.GetMededeling(), S("Fietsvergoeding december"));
        Typing::Type(d.EDRekening(), S("BE36734012345681"));
        Typing::Type(d.EDBestandsnaam(), gekozen);
        d.BOk()->click();
    });
    ASSERT_TRUE(Onkostbetaalopdracht::BetaalopdrachtPerIM(*FScherm, *rows, g, 1, true))
        << FDialogs.Texts().join(u'|').toStdString();
    // What was entered is handed back through g, and the second payment below starts from it.
    EXPECT_EQ(g.rekeningnr, S("BE36734012345681"));
    EXPECT_EQ(g.BIC, S("KREDBEBB"));
    // The European file gets the extension ".XML" whatever was chosen, and g holds the name really
    // written.
    const QString bestand = FDir.filePath(S("fiets.XML"));
    EXPECT_EQ(g.bestandsnaam, bestand);
    EXPECT_TRUE(Xmlschema::Geldig(bestand, "/sepa/pain.001.001.03.xsd"));
    const QString xml = Lees(bestand);
    // The staff member's street and town are not in the rows above, so they must come from the
    // database. The end-to-end id starts with the row's first value, 6.
    for (const char* deel : {"<NbOfTxs>1</NbOfTxs>", "<PmtInfId>SGZ-4711</PmtInfId>",
                             "<Nm>Scholengroep Zonnedal</Nm>", "<Ctry>BE</Ctry>", "<AdrLine>Kerkplein 1/A</AdrLine>",
                             "<AdrLine>9050 Gentbrugge</AdrLine>", "<IBAN>BE36734012345681</IBAN>",
                             "<BIC>KREDBEBB</BIC>", "<EndToEndId>6-1</EndToEndId>", "<Nm>Claes Els</Nm>",
                             "<AdrLine>Beukenlaan 12</AdrLine>", "<AdrLine>9030 Mariakerke</AdrLine>",
                             "<Ustrd>Fietsvergoeding december</Ustrd>"})
        EXPECT_TRUE(xml.contains(S(deel))) << deel;
    EXPECT_FALSE(xml.contains(S("De Wilde")));

    // The Belgian file under the name as chosen.
    Modaldialogs::OnModalWindow<TCodaIMExtraGegevensForm>([&gekozen](TCodaIMExtraGegevensForm& d) {
        EXPECT_TRUE(d.EDBIC()->isHidden());
        // The account is remembered from the first payment. The file name has to be typed again,
        // since g now holds the ".XML" name.
        EXPECT_EQ(d.Getrekening(), S("BE36734012345681"));
        Typing::Type(d.EDBestandsnaam(), gekozen);
        d.BOk()->click();
    });
    ASSERT_TRUE(Onkostbetaalopdracht::BetaalopdrachtPerIM(*FScherm, *rows, g, 1, false));
    const QStringList lijnen = Lees(gekozen).split(S("\r\n"), Qt::SkipEmptyParts);
    // One payment gives three lines; the first two are looked at below.
    ASSERT_EQ(lijnen.size(), 3);
    // Fixed columns: the account without its first four characters, then name and street each
    // padded to 26 positions. A changed width would shift everything after it.
    EXPECT_TRUE(lijnen[0].contains(S("734012345681") + S("Scholengroep Zonnedal").leftJustified(26)
                                   + S("Kerkplein 1/A").leftJustified(26) + S("9050Gentbrugge")))
        << lijnen[0].toStdString();
    // The amount of 12.5 is written in cents over twelve positions, 000000001250, directly after
    // the twelve digits of the account.
    EXPECT_TRUE(lijnen[1].startsWith(S("10001") + QString(18, QLatin1Char(' ')) + S("063123456783000000001250Claes Els")))
        << lijnen[1].toStdString();
}

TEST_F(BetaalopdrachtTest, TheSchoolPaysFromItsOwnAccountsOnTheEuropeanTypeFirst)
{
    auto rows = Rijen({{6, "Claes", "Els", 100, "BE14063123456783", "GKCCBEBB"}});
    TCodaGegevens g;
    g.BIC = S("KREDBEBB");
    g.bestandsnaam = FDir.filePath(S("school.xml"));
    Modaldialogs::OnModalWindow<TCodaExtraGegevensForm>([](TCodaExtraGegevensForm& d) {
        // The European type is preselected although g.CodaType was not set by the test; the same
        // value 1 comes back in g afterwards.
        EXPECT_EQ(d.CBType()->currentIndex(), 1);
        ASSERT_GE(d.CBRekening()->count(), 1);
        // Looks the account up by its text, so the order of the list does not matter.
        d.ChooseRekening(d.CBRekening()->findText(S("WERKING")));
        d.BOk()->click();
    });
    ASSERT_TRUE(Onkostbetaalopdracht::BetaalopdrachtPerSchool(*FScherm, *rows, g, 1))
        << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(g.CodaType, 1);
    EXPECT_EQ(g.rekeningnr, S("BE36734012345681"));
    // The extension becomes upper case here too, which is a different file where names are
    // case-sensitive.
    const QString bestand = FDir.filePath(S("school.XML"));
    EXPECT_TRUE(Xmlschema::Geldig(bestand, "/sepa/pain.001.001.03.xsd"));
    const QString xml = Lees(bestand);
    // For a school the payment id is its own number, without the prefix used for the governing
    // body. The whole amount 100 is written without decimals.
    for (const char* deel : {"<PmtInfId>012345</PmtInfId>", "<Nm>De Zonnebloem</Nm>",
                             "<AdrLine>Schoolstraat 12</AdrLine>", "<IBAN>BE36734012345681</IBAN>",
                             "<InstdAmt Ccy=\"EUR\">100</InstdAmt>", "<EndToEndId>6-1</EndToEndId>"})
        EXPECT_TRUE(xml.contains(S(deel))) << deel;
}
