// The remuneration tabs of the staff file on the demo school: the defaults
// of a new record, the means of transport with their unit prices, the
// amount, the checks before the post (limits for non-administrators only,
// the maximum amounts, the decimal comma), the mention dialog of expense
// allowances, and the paid records the server keeps for administrators.

#include "pay/Dlgvermeldingwijzigen.h"
#include "pay/Frmpersoneelbezoldiging.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsebasis.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Fixture for the tests that drive the real forms: it opens the remuneration tab through its staff
// list and offers shortcuts to its controls and fields. Forms can run on the fixture's own
// connection or on that of a logged-in user, which decides whether the administrator rules apply.
class BezoldigingenTest : public TStaffModuleTest
{
protected:
    BezoldigingenTest() : TStaffModuleTest("BezoldigingenTest") {}

    // Turns a remuneration type code into the P_ID of its TPBZ row. The lookup edit and the P_ID
    // parameter of the datasets take this id, not the code.
    qint64 TypeID(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPBZ' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }

    // The per-school tab of a staff member, opened from the staff in service
    // of the first institution; `connection` set: the list (and so the tab)
    // works on it.
    TPersoneelBezoldigingPerSchoolForm* OpenPerSchool(const char* code,
                                                      std::shared_ptr<TCustomQumoConnection> connection = nullptr)
    {
        // EXPECT with an early return is used because the fatal ASSERT macros do not compile in a
        // function that returns a value. A caller therefore has to test the result for nullptr.
        auto* list = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelPerInstellingForm")));
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        // The list must stand on the staff member before the tab opens, since the tab follows the
        // list's current record.
        EXPECT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        TPersoneelBezoldigingPerSchoolForm* tab = nullptr;
        if (connection) {
            // Opened by a screen on the user's connection, following the list.
            auto* owner = Mgrdock::NewQumoForm(nullptr, S("TVergoedingInGroepForm"));
            EXPECT_NE(owner, nullptr);
            if (!owner)
                return nullptr;
            // The connection is set on the owner before the tab is created under it; the tab
            // itself is given no connection here.
            owner->SetConnection(connection);
            tab = dynamic_cast<TPersoneelBezoldigingPerSchoolForm*>(
                Mgrdock::NewQumoForm(owner, S("TPersoneelBezoldigingPerSchoolForm"), list->MainDataSource()));
        } else {
            tab = dynamic_cast<TPersoneelBezoldigingPerSchoolForm*>(list->OpenFormLink(S("Bezoldigingen")));
        }
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // Chooses the type as a user would in the lookup; the tab then refills its list with the
    // records of that type.
    static void KiesType(TPersoneelBezoldigingBaseForm* form, qint64 id)
    {
        Child<TQumoCustomLookupEdit>(form, "LEParamType")->SetLookupID(id);
    }

    // Field of the dataset's current record, so the result depends on the row or pending insert
    // the form stands on at that moment.
    static TField* F(TPersoneelBezoldigingBaseForm* form, const char* name)
    {
        return form->CDSBezoldiging()->FieldByName(S(name));
    }

    // Goes through Currency so that amounts and unit prices are compared as decimal values, for
    // example 0.3573, and not as raw floating point results.
    static double D(TPersoneelBezoldigingBaseForm* form, const char* name)
    {
        return F(form, name)->AsCurrency().ToDouble();
    }
};

} // namespace

TEST(BezoldigingRegels, LimitDatesUnitPricesAndTheBicycleRate)
{
    using namespace Bezoldiging;
    // Both notations, with and without dashes, must give the same date.
    EXPECT_EQ(LimietDatum(S("2022-01-01")), QDate(2022, 1, 1));
    EXPECT_EQ(LimietDatum(S("20220101")), QDate(2022, 1, 1));
    // 30 February does not exist and the year needs four digits, but 1900-01-01 is a real date
    // that is refused all the same. An invalid QDate is how the function reports that there is no
    // limit.
    for (const char* geen : {"2022-02-30", "1900-01-01", "22-01-01", "2022-01-011", "", "geen"})
        EXPECT_FALSE(LimietDatum(S(geen)).isValid()) << geen;

    struct TCase
    {
        // Same values as PB_FLAGS: 1 is what ticking CBAuto stores, 2 what CBFiets stores. The
        // case with 3 has both bits set and expects the bicycle's 0.21.
        int Flags;
        // Start of the period, which selects the price. An invalid date expects the price of the
        // oldest period in the table: 0.3456 for flag 1 and 0.15 for flag 2.
        QDate Van;
        double Prijs; // 0: no means of transport
    };
    // The dates sit on both sides of a price change: flag 1 costs 0.3573 on 30 June 2019 and
    // 0.3653 a day later. Moving a boundary by one day makes a case fail.
    const TCase cases[] = {
        {1, QDate(2019, 6, 30), 0.3573}, {1, QDate(2019, 7, 1), 0.3653}, {1, QDate(2013, 6, 30), 0.3456},
        {1, QDate(2013, 7, 1), 0.3461},  {1, QDate(2016, 7, 1), 0.3363}, {1, QDate(), 0.3456},
        {2, QDate(2012, 12, 31), 0.15},  {2, QDate(2013, 1, 1), 0.21},   {2, QDate(), 0.15},
        {4, QDate(2000, 1, 1), 1.0},     {3, QDate(2020, 1, 1), 0.21},   {0, QDate(2020, 1, 1), 0},
    };
    for (const TCase& c : cases) {
        // The 9 is a marker. Without a means of transport the function must return false and leave
        // the argument alone, so 9 is expected back; a price of 0 would be an error.
        Currency prijs = Currency::FromDouble(9);
        EXPECT_EQ(VervoerEenheidsprijs(c.Flags, c.Van, prijs), c.Prijs != 0) << c.Flags;
        EXPECT_DOUBLE_EQ(prijs.ToDouble(), c.Prijs != 0 ? c.Prijs : 9.0) << c.Flags << " " << c.Van.toString().toStdString();
    }
    // The text is a rate in cents, so 24 becomes 0.24. Text that is not a number falls back to 1.0
    // instead of 0, which would make every amount zero.
    EXPECT_DOUBLE_EQ(FietsEenheidsprijs(S("24")).ToDouble(), 0.24);
    EXPECT_DOUBLE_EQ(FietsEenheidsprijs(S("")).ToDouble(), 1.0);
    EXPECT_DOUBLE_EQ(FietsEenheidsprijs(S("veel")).ToDouble(), 1.0);
}

TEST_F(BezoldigingenTest, ANewRecordTakesTheMonthTheTypeAndTheMeansOfTransport)
{
    // Set before the tab opens, because the defaults are derived from it: the start of the list is
    // one year earlier, 15 March 2026, and the new period is the month before, February 2027.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 3, 15), QTime(8, 0));
    // P_EXTRA of the type row holds the rate in cents from which the new record below gets its
    // unit price of 0.24.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '24' WHERE P_TYPE = 'TPBZ' AND P_CODE = 'FV'"));
    TPersoneelBezoldigingPerSchoolForm* tab = OpenPerSchool("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Child<TQumoDBDateEdit>(tab, "DEVanaf")->Date(), QDate(2026, 3, 15));

    // The list holds the records of the chosen type of the contract.
    KiesType(tab, TypeID("FV"));
    EXPECT_EQ(tab->CDSBezoldiging()->RecordCount(), 1);
    // isVisibleTo asks whether the panel would show if the tab were shown, so the answer does not
    // depend on the state of the windows above it.
    EXPECT_FALSE(Child<QWidget>(tab, "PROAH")->isVisibleTo(tab));

    // "FV": its rate in cents, no paid date, the previous month.
    Trigger(tab, "ANieuw");
    EXPECT_EQ(F(tab, "PB_VAN")->AsDate(), QDate(2027, 2, 1));
    EXPECT_EQ(F(tab, "PB_TOT")->AsDate(), QDate(2027, 2, 28));
    EXPECT_EQ(F(tab, "PB_DIENSTVERBAND_FK")->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(D(tab, "PB_EENHEIDSPRIJS"), 0.24);
    EXPECT_TRUE(F(tab, "PB_BETAALDOP")->IsNull());
    Typing::Type(Child<QLineEdit>(tab, "EDEenheden"), S("12"));
    Typing::Type(Child<QLineEdit>(tab, "EDAantalDagen"), S("10"));
    // 12 units x 10 days x 0.24 = 28.80.
    EXPECT_DOUBLE_EQ(D(tab, "PB_BEDRAG"), 28.8);
    // With a unit price the amount follows, also down to 0.
    Typing::Type(Child<QLineEdit>(tab, "EDAantalDagen"), S("0"));
    EXPECT_DOUBLE_EQ(D(tab, "PB_BEDRAG"), 0.0);
    // Ends the insert, so that the next type is chosen with no record pending.
    Trigger(tab, "AAnnuleren");

    // Unchecked "vorige maand": the work date's month.
    Child<QCheckBox>(tab, "cbvorigemaand")->setChecked(false);
    KiesType(tab, TypeID("OAH"));
    EXPECT_TRUE(Child<QWidget>(tab, "PROAH")->isVisibleTo(tab));
    Trigger(tab, "ANieuw");
    EXPECT_EQ(F(tab, "PB_VAN")->AsDate(), QDate(2027, 3, 1));
    EXPECT_EQ(F(tab, "PB_TOT")->AsDate(), QDate(2027, 3, 31));
    // This type starts without a price, as no means of transport has been ticked yet.
    EXPECT_DOUBLE_EQ(D(tab, "PB_EENHEIDSPRIJS"), 0.0);

    // One means of transport; its unit price by the period's start.
    Typing::Type(Child<QLineEdit>(tab, "EDVan"), S("30/06/2019"));
    Child<QCheckBox>(tab, "CBAuto")->click();
    EXPECT_EQ(F(tab, "PB_FLAGS")->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(D(tab, "PB_EENHEIDSPRIJS"), 0.3573);
    Typing::Type(Child<QLineEdit>(tab, "EDEenheden"), S("10"));
    Typing::Type(Child<QLineEdit>(tab, "EDAantalDagen"), S("2"));
    // 10 x 2 x 0.3573 = 7.146, rounded to cents.
    EXPECT_DOUBLE_EQ(D(tab, "PB_BEDRAG"), 7.15);
    // Changing the date alone must renew the price and then the amount: 20 x 0.3653 = 7.306, which
    // becomes 7.31.
    Typing::Type(Child<QLineEdit>(tab, "EDVan"), S("01/07/2019"));
    EXPECT_DOUBLE_EQ(D(tab, "PB_EENHEIDSPRIJS"), 0.3653);
    EXPECT_DOUBLE_EQ(D(tab, "PB_BEDRAG"), 7.31);
    Child<QCheckBox>(tab, "CBFiets")->click();
    EXPECT_EQ(F(tab, "PB_FLAGS")->AsInteger(), 2) << "the car is no longer ticked";
    EXPECT_DOUBLE_EQ(D(tab, "PB_EENHEIDSPRIJS"), 0.21);
    // Before 2013 the bicycle's price was 0.15, so the date is followed for this means of
    // transport too.
    Typing::Type(Child<QLineEdit>(tab, "EDVan"), S("01/12/2012"));
    EXPECT_DOUBLE_EQ(D(tab, "PB_EENHEIDSPRIJS"), 0.15);

    // The transport of a pupil needs the pupil.
    Typing::Type(Child<QLineEdit>(tab, "EDVan"), S("01/03/2027"));
    Trigger(tab, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Voor dit type bezoldiging (=OAH), bent u veplicht een leerling in te vullen."));
    // A refused post leaves the record in insert, so the user can correct it without typing
    // everything again.
    EXPECT_EQ(tab->CDSBezoldiging()->State(), dsInsert);
    // The second click unticks the bicycle. The pupil is still empty, yet the message is now about
    // the transport, which shows that this check comes before the one on the pupil.
    Child<QCheckBox>(tab, "CBFiets")->click();
    Trigger(tab, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Voor dit type bezoldiging (=OAH), verplichte keuze van vervoersmiddel."));
    Trigger(tab, "AAnnuleren");

    // The overview of the chosen type prints the list of the screen.
    KiesType(tab, TypeID("FV"));
    const QString file = FConfig.filePath(S("bezoldigingen.pdf"));
    tab->ReportExport(S("Overzicht gekozen type"), S("PDF"), file, false);
    ASSERT_TRUE(QFile::exists(file));
    // The text is the remark of the one record of this type, so the report holds the rows and not
    // just its headings.
    EXPECT_TRUE(Pdftext::Text(file).contains(S("Fiets november")));
}

TEST_F(BezoldigingenTest, TheChecksRefuseInTheirOrderAndTheLimitsHoldForUsersOnly)
{
    // The code of a limit is MI or MA followed by the type code, here PREM, and its date stands in
    // P_EXTRA.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) "
           "VALUES (9001, 'TVEB', 'MIPREM', 'vroegste', '2022-01-01'), (9008, 'TVEB', 'MAPREM', 'ongeldig', '2022-02-30')"));
    // Runs one record from insert to post. With a message in fout the post must be refused with
    // that text; with nullptr it must pass without a dialog. The amount is fixed at 15, which is
    // what the maximum checks below are measured against.
    const auto check = [this](TPersoneelBezoldigingPerSchoolForm* tab, const char* van, const char* tot,
                              const char* fout) {
        SCOPED_TRACE(std::string(van) + " - " + tot);
        // Emptied for each run, so that the counts below concern this record alone.
        FDialogs.Clear();
        Trigger(tab, "ANieuw");
        Typing::Type(Child<QLineEdit>(tab, "EDVan"), S(van));
        Typing::Type(Child<QLineEdit>(tab, "EDTot"), S(tot));
        Typing::Type(Child<QLineEdit>(tab, "EDBedrag"), S("15"));
        tab->PostRecord();
        if (fout) {
            // A fatal assertion here leaves the lambda but not the test, so the calls after it
            // still run.
            ASSERT_GT(FDialogs.Count(), 0);
            EXPECT_EQ(FDialogs.Last().Text, S(fout));
            EXPECT_EQ(tab->CDSBezoldiging()->State(), dsInsert);
            // Cancelled so that the next run can start a new record. A record that passed stays
            // stored.
            Trigger(tab, "AAnnuleren");
        } else {
            EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
            EXPECT_EQ(tab->CDSBezoldiging()->State(), dsBrowse);
        }
    };

    TPersoneelBezoldigingPerSchoolForm* tab = OpenPerSchool("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsBeheerder());
    KiesType(tab, TypeID("PREM"));
    // An empty start is reported before the order of the two dates is looked at.
    check(tab, "", "31/01/2022", "Periode Van-Tot moet ingevuld zijn.");
    check(tab, "02/01/2022", "01/01/2022", "de \"Van\" datum (02/01/2022) moet voor de \"Tot\" datum (01/01/2022) liggen.");
    // An administrator is held to no limit; no maximum without a PBZM entry.
    check(tab, "31/12/2021", "31/12/2021", nullptr);

    FServer.CreateUser(S("loon"), {{S("TPersoneelBezoldigingPerSchoolForm"), 15},
                                   {S("TPersoneelPerInstellingForm"), 1},
                                   {S("TPSBrowseInstellingenForm"), 1}});
    auto loon = FServer.Login(S("loon"));
    // The administrator's forms are closed before the user's are opened; the old tab pointer must
    // not be used after this, and it is replaced on the next line.
    CloseForms();
    tab = OpenPerSchool("KVA", loon);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->IsBeheerder());
    KiesType(tab, TypeID("PREM"));
    // The same dates the administrator could store are refused for the user, because 31 December
    // 2021 is a day before the limit.
    check(tab, "31/12/2021", "31/12/2021",
          "Voor vergoedingen van type \"PREM\" moet de \"Van\" datum minimaal 01/01/2022 zijn.");
    // The limit is inclusive: 1 January 2022 itself is accepted.
    check(tab, "01/01/2022", "31/12/2030", nullptr); // 2022-02-30 is no date: no limit

    // The maximum of the type: a number, then the amount under it.
    auto& params = dynamic_cast<TQumoAdminDataModule*>(DMQumo())->AdminDBParams();
    // A list of code=amount pairs. The maximum for PREM ends in the letter O and is not a number;
    // the valid pair for FV must not be applied to it.
    params.SetPersoneelBezoldigingMaximum(S("FV=100,PREM=1O"));
    check(tab, "01/02/2022", "28/02/2022",
          "Maximum waarde voor dit type bezoldiging (1O) moet een getal zijn. Check de parameter PBZM bij type DBPAR "
          "in de parametertabel.");
    // The space and the lower case must not matter: the pair still applies to PREM, and 15 is
    // above 10.
    params.SetPersoneelBezoldigingMaximum(S("FV=100, prem=10"));
    check(tab, "01/02/2022", "28/02/2022", "Voor dit type bezoldiging is het maximum bedrag 10");

    // The decimal comma: 12 is refused, 12,00 taken.
    params.SetPersoneelBezoldigingMaximum(QString());
    params.SetPersoneelBezoldigingKomma(true);
    FDialogs.Clear();
    Trigger(tab, "ANieuw");
    // The message comes on entering the value, without a post, and the field keeps its 0.
    Typing::Type(Child<QLineEdit>(tab, "EDBedrag"), S("12"));
    EXPECT_EQ(FDialogs.Last().Text, S("In het veld bedrag moet een decimaal getal ingevuld worden."));
    EXPECT_DOUBLE_EQ(D(tab, "PB_BEDRAG"), 0.0);
    // A point does not count as a decimal comma, although 0.5 is a decimal number.
    Typing::Type(Child<QLineEdit>(tab, "EDEenheidsprijs"), S("0.5"));
    EXPECT_EQ(FDialogs.Last().Text, S("In het veld eenheidsprijs moet een decimaal getal ingevuld worden."));
    Typing::Type(Child<QLineEdit>(tab, "EDBedrag"), S("12,00"));
    EXPECT_DOUBLE_EQ(D(tab, "PB_BEDRAG"), 12.0);
    Trigger(tab, "AAnnuleren");
    // The setting lives in the data module, so cancelling the record or closing the tab does not
    // reset it.
    params.SetPersoneelBezoldigingKomma(false);
}

TEST_F(BezoldigingenTest, APaidRecordIsTheAdministratorsOnTheScreenAndOnTheServer)
{
    // The row has no P_EXTRA; its presence is enough. It is inserted before the user's tab opens.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9009, 'TVEB', 'BOIM', 'betaald')"));
    FServer.CreateUser(S("loon"), {{S("TPersoneelBezoldigingPerSchoolForm"), 15},
                                   {S("TPersoneelPerInstellingForm"), 1},
                                   {S("TPSBrowseInstellingenForm"), 1}});
    auto loon = FServer.Login(S("loon"));
    TPersoneelBezoldigingPerSchoolForm* tab = OpenPerSchool("KVA", loon);
    ASSERT_NE(tab, nullptr);
    KiesType(tab, TypeID("FV"));
    // Record 1 is the paid one, and the button states below belong to the current record, so it
    // has to be located first.
    ASSERT_TRUE(tab->CDSBezoldiging()->Locate(S("PB_ID"), 1));
    EXPECT_FALSE(Enabled(tab, "AWijzigen"));
    EXPECT_FALSE(Enabled(tab, "AVerwijderen"));
    EXPECT_FALSE(Child<QWidget>(tab, "EDBetaaldOp")->isEnabled()) << "BOIM";

    // The server refuses the user whatever the screen does.
    TQumoClientDataSet direct(S("DSPPersoneelBezoldigingPerSchool"), loon);
    direct.ParamByName(S("DV_ID"))->SetValue(1);
    direct.ParamByName(S("P_ID"))->SetValue(TypeID("FV"));
    direct.ParamByName(S("BeginDatum"))->SetValue(QDate(2000, 1, 1));
    direct.ParamByName(S("BetaalDatum"))->SetValue(QDate(2000, 1, 1));
    direct.Open();
    ASSERT_TRUE(direct.Locate(S("PB_ID"), 1));
    direct.Edit();
    // Changes the remark and not the paid date, so the refusal is about the record being paid and
    // not about the field touched.
    direct.FieldByName(S("PB_OPMERKING"))->SetAsString(S("gewijzigd"));
    EXPECT_ANY_THROW(direct.Post());
    // A failed post leaves the dataset in edit; it has to return to browse before the delete is
    // tried.
    direct.Cancel();
    EXPECT_ANY_THROW(direct.Delete());
    // Read from the database, since the dataset could still show its own copy of the row.
    EXPECT_EQ(Rows(S("SELECT PB_OPMERKING FROM PERSONEELBEZOLDIGING WHERE PB_ID = 1")), QStringList{S("Fiets november")});

    // An unpaid record is the user's, and so is paying it.
    TQumoClientDataSet wwv(S("DSPPersoneelBezoldigingPerSchool"), loon);
    wwv.ParamByName(S("DV_ID"))->SetValue(1);
    wwv.ParamByName(S("P_ID"))->SetValue(TypeID("WWV"));
    wwv.ParamByName(S("BeginDatum"))->SetValue(QDate(2000, 1, 1));
    wwv.ParamByName(S("BetaalDatum"))->SetValue(QDate(2000, 1, 1));
    wwv.Open();
    // Record 2 has no paid date yet. The check looks at the state before the change, so filling in
    // the date is allowed.
    ASSERT_TRUE(wwv.Locate(S("PB_ID"), 2));
    wwv.Edit();
    wwv.FieldByName(S("PB_BETAALDOP"))->SetAsDate(QDate(2027, 1, 5));
    EXPECT_NO_THROW(wwv.Post());
    EXPECT_EQ(Rows(S("SELECT PB_BETAALDOP FROM PERSONEELBEZOLDIGING WHERE PB_ID = 2")), QStringList{S("2027-01-05")});

    // The administrator changes and deletes a paid record.
    TQumoClientDataSet beheerder(S("DSPPersoneelBezoldigingPerSchool"), FServer.Connection());
    beheerder.ParamByName(S("DV_ID"))->SetValue(1);
    beheerder.ParamByName(S("P_ID"))->SetValue(TypeID("FV"));
    beheerder.ParamByName(S("BeginDatum"))->SetValue(QDate(2000, 1, 1));
    beheerder.ParamByName(S("BetaalDatum"))->SetValue(QDate(2000, 1, 1));
    beheerder.Open();
    ASSERT_TRUE(beheerder.Locate(S("PB_ID"), 1));
    beheerder.Delete();
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEELBEZOLDIGING WHERE PB_ID = 1")), QStringList{S("0")});
}

TEST_F(BezoldigingenTest, AnotherMentionAsksWhichOneTheContractKeepsInTheYear)
{
    // Katrien's contract 2 has an expense allowance of 2026 with mention "1".
    const qint64 keaw = TypeID("KEAW");
    // KEAW is used twice: as the code of a remuneration type in TPBZ and as the P_TYPE of the rows
    // that hold the mentions. TypeID finds the first, this lambda the second.
    const auto mention = [this](const char* code) {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KEAW' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    };
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 17), QTime(8, 0));

    // Another list and another tab class than in the tests above: this one covers all schools and
    // so offers both contracts of the staff member.
    auto* list = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->CDSBrowse()->Locate(S("PS_CODE"), S("KVA")));
    auto* tab = dynamic_cast<TPersoneelBezoldigingAlleScholenForm*>(list->OpenFormLink(S("Bezoldigingen")));
    ASSERT_NE(tab, nullptr);
    Mgrdock::ShowQumoForm(*tab);
    KiesType(tab, keaw);
    EXPECT_EQ(tab->CDSBezoldiging()->RecordCount(), 1);
    EXPECT_TRUE(Child<QWidget>(tab, "PKEAWVANAF2022")->isVisibleTo(tab));
    EXPECT_FALSE(Child<QWidget>(tab, "PDetails")->isVisibleTo(tab));
    EXPECT_EQ(F(tab, "PB_BEDRAG")->DisplayLabel(), S("Bedrag (niet volgens ernstige normen)"));
    EXPECT_EQ(tab->CDSDienstverbanden()->RecordCount(), 2);

    // Leaves the new record in insert, so that each scenario can prepare its answer to the dialog
    // before posting. The period lies in 2026, the year of the existing allowance, which makes a
    // different mention a conflict.
    const auto nieuw = [&](const char* vermelding) {
        Trigger(tab, "ANieuw");
        EXPECT_EQ(F(tab, "PB_VERMELDING_FKP")->AsLargeInt(), mention("0")) << "the default mention";
        // The contract is set explicitly because there are two to choose from.
        F(tab, "PB_DIENSTVERBAND_FK")->SetAsInteger(2);
        F(tab, "PB_VAN")->SetAsDate(QDate(2026, 11, 1));
        F(tab, "PB_TOT")->SetAsDate(QDate(2026, 11, 30));
        F(tab, "PB_VERMELDING_FKP")->SetAsLargeInt(mention(vermelding));
    };

    // Closing the dialog: the record goes, nothing is stored.
    nieuw("2");
    QString tekst;
    // Registered before the post, because the modal dialog opens inside PostRecord and holds it
    // until it is closed. The text is copied out while the label still exists and is checked
    // afterwards.
    Modaldialogs::OnModal<TVermeldingWijzigenDialog>([&](TVermeldingWijzigenDialog& dialog) {
        tekst = Child<QLabel>(&dialog, "HTMLLabel")->text();
        EXPECT_EQ(Child<QLabel>(&dialog, "LBetalingsjaar")->text(), S("2026"));
        EXPECT_EQ(Child<QLabel>(&dialog, "LPersoneelslid")->text(), S("Van Acker Katrien"));
        dialog.reject();
    });
    tab->PostRecord();
    // Lets events that are still queued run first, so that the state below is the final one.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_TRUE(tekst.contains(S("vermelding <b>1 - Forfaitaire onkostenvergoeding</b> ingegeven")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("bevat vermelding <b>2 - Werkelijke kosten</b>"))) << tekst.toStdString();
    EXPECT_EQ(tab->CDSBezoldiging()->State(), dsBrowse);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEELBEZOLDIGING WHERE PB_DIENSTVERBAND_FK = 2")), QStringList{S("1")});

    // "Bestaande vermelding": the new record takes the existing mention.
    nieuw("2");
    Modaldialogs::OnModal<TVermeldingWijzigenDialog>(
        [](TVermeldingWijzigenDialog& dialog) { Child<QPushButton>(&dialog, "BBestaandeVermelding")->click(); });
    tab->PostRecord();
    // Two rows, both with mention 1: the new record gave up its 2. The extra parentheses around
    // the expected list keep the macro from splitting it at the comma.
    EXPECT_EQ(Rows(S("SELECT PB_VERMELDING_FKP FROM PERSONEELBEZOLDIGING WHERE PB_DIENSTVERBAND_FK = 2 ORDER BY PB_ID")),
              (QStringList{QString::number(mention("1")), QString::number(mention("1"))}));

    // "Nieuwe vermelding": every allowance of the contract in 2026 takes it.
    nieuw("2");
    Modaldialogs::OnModal<TVermeldingWijzigenDialog>(
        [](TVermeldingWijzigenDialog& dialog) { Child<QPushButton>(&dialog, "BNieuweVermelding")->click(); });
    tab->PostRecord();
    // A single distinct value means that the two older records were changed along with the new
    // one.
    EXPECT_EQ(Rows(S("SELECT DISTINCT PB_VERMELDING_FKP FROM PERSONEELBEZOLDIGING WHERE PB_DIENSTVERBAND_FK = 2")),
              QStringList{QString::number(mention("2"))});
    // DISTINCT hides how many rows there are, so the count proves that the third record was stored
    // as well.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PERSONEELBEZOLDIGING WHERE PB_DIENSTVERBAND_FK = 2")), QStringList{S("3")});
}
