// The service-interruption tab of the staff file on the demo school, opened
// from the list of all staff as the user opens it: a record's defaults, the
// code rules and checks before the post, the number of days, the links to
// assignments, periods and captions, the RL reporting, the preferences and
// a print; and the two dialogs that extend an interruption through job 83
// with the RL documents of jobs 31 and 32.

#include "Fradienstonderbrekingensettings.h"
#include "Frmdoverlengen.h"
#include "Frmpersoneeldo.h"
#include "Frmpersoneelopdrachten.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsebasis.h"
#include "Frmdaterange.h"
#include "Iscolor.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Regbasescreens.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "rtl/Inifiles.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The demo school's RL documents that wait for a shipment are not the ones
// these tests make.
constexpr auto cNotTheDemosShipment = "COALESCE(RL_VERANDERDDOOR, '') <> 'demo'";

// The staff exchange's screens, which live in another module.
class TRLWizardForm : public TQumoForm
{
    // The report test finds the open form by this class name and reads the properties set on it;
    // the form has no behaviour of its own.
    QUMO_FORM_CLASS(TRLWizardForm)
public:
    using TQumoForm::TQumoForm;
};

class TDOMeldenAlleInstellingenForm : public TQumoForm
{
    // Stands under its own class name, so the test can tell whether the report opened this form or
    // the wizard.
    QUMO_FORM_CLASS(TDOMeldenAlleInstellingenForm)
public:
    using TQumoForm::TQumoForm;
};

// Fixture for the whole tab: it adds main structures to the demo data, switches both preference
// offers on and keeps the list of staff from which each tab is opened. Tests work through the
// editors and actions of the tab and then read the result back from the server's tables with SQL.
class DienstonderbrekingenTest : public TStaffModuleTest
{
protected:
    DienstonderbrekingenTest() : TStaffModuleTest("DienstonderbrekingenTest") {}

    // Runs against the server's own session, so the rows are there before a form loads its data.
    // The insert skips rows that already exist, so a demo that has these codes does not make it
    // fail.
    void PrepareServer() override
    {
        // The main structures (an official table the school loads); the
        // demo's institutions have two each.
        FServer.Session()->Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
                                  "(9002, 'HOOF', '211', 'Gewoon lager onderwijs'), "
                                  "(9003, 'HOOF', '311', 'Gewoon voltijds secundair onderwijs') ON CONFLICT DO NOTHING"));
        // The assignments of relations 1 and 3 get structure 9002 and the next line gives those of
        // 2 and 4 structure 9003. The report test relies on this: the wizard must open with 9002
        // for Bart.
        FServer.Session()->Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9002 WHERE OP_DIENSTVERBAND_FK IN (1, 3)"));
        FServer.Session()->Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9003 WHERE OP_DIENSTVERBAND_FK IN (2, 4)"));
    }

    void PreparePrefs() override
    {
        // Both settings are static, so they belong to no single tab. The period test switches the
        // second one off through the preference page, and a test that expects the question about
        // all institutions needs it on.
        Frmpersoneeldo::OfferRL2() = true;
        Frmpersoneeldo::OfferAllInst() = true;
    }

    void ModuleLoaded() override
    {
        // The tab's module opens these two forms by class name, so they must be registered before
        // a test runs the report.
        FormManager().RegisterForm(FormClass<TRLWizardForm>(), S("staffexchange"), QString());
        FormManager().RegisterForm(FormClass<TDOMeldenAlleInstellingenForm>(), S("staffexchange"), QString());
    }

    // Looks up the id of an interruption code, because the lookup edit and DO_CODE_FKP work with
    // ids and not with codes. A code that is not in the table gives 0, since value(0) of an empty
    // result is an empty string.
    qint64 Code(const char* code)
    {
        return Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '%1'").arg(S(code))).value(0).toLongLong();
    }

    // The main structure of an institution (its own code table).
    qint64 IsHoof(int isID, const char* code)
    {
        // The same code can have another id in each institution, so both are needed: code 211 is
        // asked of institution 1 and code 311 of institution 2. Gives 0 when there is no such row.
        return Rows(S("SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'HOOF' AND IP_INSTELLING_FK = %1 "
                      "AND IP_CODE = '%2'")
                        .arg(isID)
                        .arg(S(code)))
            .value(0)
            .toLongLong();
    }

    // Opens the tab for the staff member with this code. A failure is recorded with EXPECT and
    // answered with nullptr, because ASSERT cannot be used in a function that returns a value;
    // callers therefore assert the result themselves.
    TPersoneelDOForm* OpenTab(const char* code)
    {
        // The list is made once and used again by later calls in the same test. FList is a
        // QPointer, so it turns null when the form is destroyed, and the next call then makes a
        // new list.
        if (!FList)
            FList = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(FList.data(), nullptr);
        if (!FList)
            return nullptr;
        // The link opens for the current row of the list, so the row must be found before
        // OpenFormLink. A second call with another code moves the list while the first tab stays
        // open.
        EXPECT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        auto* tab = dynamic_cast<TPersoneelDOForm*>(FList->OpenFormLink(S("Dienstonderbrekingen")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // Finds a child by object name and type, with QWidget as the default where only the enabled or
    // visible state matters. Callers use the result at once, so name and type must both match an
    // object on the form.
    template <typename T = QWidget>
    static T* Child(QObject& form, const char* name)
    {
        T* child = form.findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static void ChooseCode(TPersoneelDOForm& tab, qint64 id)
    {
        // Goes through the lookup edit and not the dataset, so that what the tab does on a choice
        // of code (clearing and enabling fields) happens as well.
        Child<TQumoLookupEdit>(tab, "LUCode")->SetLookupID(id);
    }

    static QString Field(TPersoneelDOForm& tab, const char* name)
    {
        // Reads the current record of the dataset, so a value shows up here before it is posted.
        return tab.CDSDienstOnderbrekingen()->FieldByName(S(name))->AsString();
    }

    // Shared by OpenTab and the tests that open the assignments tab from the same list.
    QPointer<TBrowseBasisForm> FList;

};

} // namespace

TEST_F(DienstonderbrekingenTest, ANewRecordStartsOnTheWorkDateAndNeedsACode)
{
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Steekkaart Dienstonderbrekingen"));
    // These are all of Katrien's interruptions: the tab starts without a limit on the period.
    EXPECT_EQ(tab->CDSDienstOnderbrekingen()->RecordCount(), 4);
    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 1));
    EXPECT_EQ(Field(*tab, "DO_OMSCHRIJVING"), S("Ziekte (001)"));
    EXPECT_EQ(Field(*tab, "DO_TYPE"), S("2"));
    // Both the first and the last day count: 03/11/2026 to 28/11/2026 is 28 - 3 + 1 = 26 days.
    EXPECT_EQ(tab->CDSDienstOnderbrekingen()->FieldByName(S("DO_AANTALDAGEN"))->AsInteger(), 26);

    ASSERT_TRUE(tab->InsertRecord());
    TDataSet& ds = *tab->CDSDienstOnderbrekingen();
    // 17/12/2026 is the work date of the demo, not the date of the machine, so the result does not
    // depend on the day the test runs.
    EXPECT_EQ(ds.FieldByName(S("DO_BEGINDATUM"))->AsDate(), QDate(2026, 12, 17));
    for (const char* name : {"DO_INRL", "DO_INPERS", "DO_INANCIENNITEIT"})
        EXPECT_EQ(Field(*tab, name), S("+")) << name;
    EXPECT_EQ(ds.FieldByName(S("DO_FLAGS"))->AsInteger(), 0);
    EXPECT_TRUE(ds.FieldByName(S("DO_CODE_FKP"))->IsNull());
    // Without a code DOCode gives -1. With one it gives the number of the code and not its id:
    // \"001\" gives 1 further down.
    EXPECT_EQ(tab->DOCode(), -1);
    EXPECT_EQ(Field(*tab, "DO_OMSCHRIJVING"), S("(onbekende code)"));
    // The end is filled in first, so that a later begin of 20/12 falls after it and has to move
    // it.
    Typing::Type(Child<QLineEdit>(*tab, "EDEindDatum"), S("18/12/2026"));
    EXPECT_FALSE(tab->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Code is verplicht in te geven."));
    // A refused post leaves the record in insert state with its values, so the test corrects that
    // same record instead of starting again.
    EXPECT_EQ(ds.State(), dsInsert);
    // A begin after the end takes the end along.
    Typing::Type(Child<QLineEdit>(*tab, "EDBeginDatum"), S("20/12/2026"));
    EXPECT_EQ(ds.FieldByName(S("DO_EINDDATUM"))->AsDate(), QDate(2026, 12, 20));
    ChooseCode(*tab, Code("001"));
    EXPECT_EQ(tab->DOCode(), 1);
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    // Rows joins the columns of a row with a bar. The staff id 1 was never set by the test: the
    // tab fills it in for the person it was opened for.
    EXPECT_EQ(Rows(S("SELECT DO_PERSONEEL_FK, DO_BEGINDATUM, DO_EINDDATUM, DO_INRL, DO_FLAGS FROM DIENSTONDERBREKING "
                     "WHERE DO_ID = %1")
                       .arg(ds.FieldByName(S("DO_ID"))->AsInteger())),
              QStringList{"1|2026-12-20|2026-12-20|+|0"});
}

TEST_F(DienstonderbrekingenTest, TheCodeDecidesTheFieldsInRLAndTheHalfDay)
{
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    TDataSet& ds = *tab->CDSDienstOnderbrekingen();
    ASSERT_TRUE(tab->InsertRecord());
    ChooseCode(*tab, Code("045"));
    // Code 045 opens both strike fields and keeps the employer field shut; after the switch to
    // code 090 the days field must be shut again.
    EXPECT_TRUE(Child(*tab, "EDStakingsdagen")->isEnabled());
    EXPECT_TRUE(Child(*tab, "EDStakingsuren")->isEnabled());
    EXPECT_FALSE(Child(*tab, "EDOpdrachtgever")->isEnabled());
    // One strike field clears the other.
    Typing::Type(Child<QLineEdit>(*tab, "EDStakingsuren"), S("4"));
    // The days are typed last, so they stay and the four hours go. That leaves a value in the days
    // field for the change to code 090 to clear.
    Typing::Type(Child<QLineEdit>(*tab, "EDStakingsdagen"), S("1"));
    EXPECT_TRUE(ds.FieldByName(S("DO_STAKINGSUREN"))->IsNull());
    EXPECT_EQ(Field(*tab, "DO_INRL"), S("+"));

    // Code 90: not in the RL documents, every code field cleared.
    ChooseCode(*tab, Code("090"));
    EXPECT_EQ(tab->DOCode(), 90);
    EXPECT_EQ(Field(*tab, "DO_INRL"), S("-"));
    EXPECT_TRUE(ds.FieldByName(S("DO_STAKINGSDAGEN"))->IsNull());
    EXPECT_FALSE(Child(*tab, "EDStakingsdagen")->isEnabled());
    // The type of RL is replaced by a text. isVisibleTo asks whether the editor would show when
    // the tab does, so the answer does not depend on the window being on the screen.
    EXPECT_EQ(Child<QLabel>(*tab, "LRLType")->text(), S("Niet zenden met RL"));
    EXPECT_FALSE(Child(*tab, "EDType")->isVisibleTo(tab));
    // With code 090 the half-day box is open for an interruption of one day: 03/03 to 03/03
    // enables it, and moving the end to 04/03 disables it again.
    Typing::Type(Child<QLineEdit>(*tab, "EDBeginDatum"), S("03/03/2027"));
    Typing::Type(Child<QLineEdit>(*tab, "EDEindDatum"), S("03/03/2027"));
    EXPECT_TRUE(Child(*tab, "CBHalveDagVerlof")->isEnabled());
    Typing::Type(Child<QLineEdit>(*tab, "EDEindDatum"), S("04/03/2027"));
    EXPECT_FALSE(Child(*tab, "CBHalveDagVerlof")->isEnabled());
    // The loop below inserts its own records, so this unfinished one is dropped first.
    tab->CancelRecord();

    // The half-day bit as it is stored.
    const struct
    {
        // Each case is a code, a number of days, the state of the box and the bit expected in
        // DO_FLAGS. For code 144 the days decide: 0.5 sets the bit, and 1 clears it even when it
        // was set before the post. For code 090 without days the bit stays as the user left it.
        const char* Code;
        double Dagen;
        bool Aangevinkt;
        int Bit;
    } cases[] = {{"144", 0.5, false, 2048}, {"144", 1, false, 0}, {"144", 1, true, 0},
                 {"090", 0, true, 2048},    {"090", 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Code) + " " + std::to_string(c.Dagen) + (c.Aangevinkt ? " +" : " -"));
        ASSERT_TRUE(tab->InsertRecord());
        ChooseCode(*tab, Code(c.Code));
        Typing::Type(Child<QLineEdit>(*tab, "EDBeginDatum"), S("03/03/2027"));
        Typing::Type(Child<QLineEdit>(*tab, "EDEindDatum"), S("03/03/2027"));
        // A case with 0 days leaves the field null, which is not the same as storing a zero.
        if (c.Dagen > 0)
            ds.FieldByName(S("DO_STAKINGSDAGEN"))->SetAsFloat(c.Dagen);
        // 2048 is the half-day bit. It is written straight to the dataset, so for code 144 the
        // post itself has to take it away again.
        if (c.Aangevinkt)
            ds.FieldByName(S("DO_FLAGS"))->SetAsInteger(2048);
        ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
        // The highest id is the record just posted. Masking with 2048 leaves out the other flags,
        // so the result is 2048 or 0 and compares directly with the case.
        EXPECT_EQ(Rows(S("SELECT DO_FLAGS FROM DIENSTONDERBREKING WHERE DO_ID = (SELECT MAX(DO_ID) FROM "
                         "DIENSTONDERBREKING)"))
                          .value(0)
                          .toInt()
                      & 2048,
                  c.Bit);
    }
}

TEST_F(DienstonderbrekingenTest, InRLMinusSkipsTheNumberedRules)
{
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->InsertRecord());
    ChooseCode(*tab, Code("045"));
    // The begin keeps its default, the work date, so this is a complete one-day record apart from
    // the length of the strike.
    Typing::Type(Child<QLineEdit>(*tab, "EDEindDatum"), S("17/12/2026"));
    // A strike without its duration breaks a rule of the department.
    EXPECT_FALSE(tab->PostRecord());
    // Messages of the numbered rules begin with the rule in parentheses. Testing only that first
    // character tells them from the plain checks, such as the one for a missing code, without
    // tying the test to one rule.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("("))) << FDialogs.Last().Text.toStdString();
    // The record is still in insert state after the refusal. The click turns DO_INRL from + to -,
    // and the same data without a duration can then be posted.
    Child<QCheckBox>(*tab, "CBInRL")->click();
    EXPECT_EQ(Field(*tab, "DO_INRL"), S("-"));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    // Also checks that the post did not fill in a duration by itself.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DIENSTONDERBREKING WHERE DO_INRL = '-' AND DO_STAKINGSDAGEN IS NULL "
                     "AND DO_CODE_FKP = %1").arg(Code("045"))),
              QStringList{"1"});
}

TEST_F(DienstonderbrekingenTest, TheNumberOfDaysSetsTheEndAndRefusesWhatIsNoNumberOfDays)
{
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    QAction* dagen = Child<QAction>(*tab, "ADagen");
    // The action belongs to a record being edited: it is disabled while browsing and becomes
    // enabled with the insert.
    EXPECT_FALSE(dagen->isEnabled());
    ASSERT_TRUE(tab->InsertRecord());
    EXPECT_TRUE(dagen->isEnabled());
    ChooseCode(*tab, Code("001"));
    Typing::Type(Child<QLineEdit>(*tab, "EDBeginDatum"), S("01/09/2026"));
    Typing::Type(Child<QLineEdit>(*tab, "EDEindDatum"), S("05/09/2026"));
    TDataSet& ds = *tab->CDSDienstOnderbrekingen();
    // The answer has to be set up before the trigger, because the trigger returns only after the
    // input box has been answered. Ten days from 01/09 end on 10/09, since the first day counts
    // too.
    FDialogs.ExpectInput(S("10"), S("kalenderdagen"));
    dagen->trigger();
    EXPECT_EQ(FDialogs.Last().Caption, S("Aantal dagen dienstonderbreking"));
    EXPECT_EQ(FDialogs.Last().Text, S("Geef het aantal dagen dienstonderbreking\r\n(geheel aantal kalenderdagen):"));
    EXPECT_EQ(ds.FieldByName(S("DO_EINDDATUM"))->AsDate(), QDate(2026, 9, 10));
    // The box offers the days the record has.
    FDialogs.ExpectInputCancel();
    dagen->trigger();
    // The box opened with 10, counted back from 01/09 to 10/09. The user cancelled, so the end
    // date stays as it was for the cases below.
    EXPECT_EQ(FDialogs.Last().Input, S("10"));
    // Text, zero and negative numbers get the same message with the typed input quoted. The end
    // must stay on 10/09 each time, as a count below 1 would put it before the begin.
    for (const char* wrong : {"abc", "0", "-2", "-1"}) {
        SCOPED_TRACE(wrong);
        FDialogs.ExpectInput(S(wrong));
        dagen->trigger();
        EXPECT_EQ(FDialogs.Last().Text, S("\"%1\" is geen geldig aantal dagen ").arg(S(wrong)));
        EXPECT_EQ(ds.FieldByName(S("DO_EINDDATUM"))->AsDate(), QDate(2026, 9, 10));
    }
    // The smallest number accepted: one day puts the end on the begin date, 01/09.
    FDialogs.ExpectInput(S("1"));
    dagen->trigger();
    EXPECT_EQ(ds.FieldByName(S("DO_EINDDATUM"))->AsDate(), QDate(2026, 9, 1));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(Rows(S("SELECT DO_BEGINDATUM, DO_EINDDATUM FROM DIENSTONDERBREKING WHERE DO_ID = %1")
                       .arg(ds.FieldByName(S("DO_ID"))->AsInteger())),
              QStringList{"2026-09-01|2026-09-01"});
}

// Goes through the page of links from refusal to storage: which interruptions may have links,
// which assignments are offered, the limits on hours and end date, and what storing a link does to
// the interruption.
TEST_F(DienstonderbrekingenTest, LinksToAssignmentsKeepToTheAssignmentAndTheInterruption)
{
    // An assignment of five hours that ends before the interruption does.
    FServer.Session()->Exec(S("INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, "
                              "OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK) "
                              "VALUES (150, 1, 2, 2, '2026-10-01', '2027-01-31', 50000, 220000, 8102, 8203)"));
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* links = tab->CDSOpdrachtBijDO();
    QWidget* page = Child(*tab, "TSOpdrachten");
    // The position is looked up from the page itself, so the test does not depend on the order of
    // the tabs.
    const int index = tab->Pages()->indexOf(page);
    // An RL 2 interruption has no assignments to link.
    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 1));
    EXPECT_FALSE(tab->Pages()->isTabEnabled(index));
    // The page is disabled for this interruption and so cannot open its dataset. The test opens it
    // by hand to reach the check inside the action itself.
    links->ParamByName(S("DO_ID"))->SetAsInteger(1);
    links->Open();
    Child<QAction>(*tab, "AODNieuw")->trigger();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Alleen aan een opdrachtgebonden dienstonderbrekingkunnen opdrachten gekoppeld worden."));
    // The action refused before it inserted anything.
    EXPECT_EQ(links->State(), dsBrowse);
    // Closed again, so that Active further on shows that choosing the page opened the dataset.
    links->Close();

    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 2));
    ASSERT_TRUE(tab->Pages()->isTabEnabled(index));
    tab->Pages()->setCurrentIndex(index);
    ASSERT_TRUE(links->Active()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(links->RecordCount(), 1);
    EXPECT_TRUE(links->FieldByName(S("OD_DESCRIPTION"))->AsString().contains(S("Wiskunde")))
        << links->FieldByName(S("OD_DESCRIPTION"))->AsString().toStdString();
    // Only the assignments during the interruption.
    QStringList shown;
    // This dataset fills the lookup of assignments. Its order does not matter here, so the ids are
    // collected and sorted as text.
    TQumoClientDataSet* opdrachten = tab->CDSSelectOpdracht();
    for (opdrachten->First(); !opdrachten->Eof(); opdrachten->Next())
        shown << opdrachten->FieldByName(S("OP_ID"))->AsString();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"1", "102", "103", "150"}));

    Child<QAction>(*tab, "AODNieuw")->trigger();
    ASSERT_EQ(links->State(), dsInsert);
    Child<TQumoLookupEdit>(*tab, "LUOpdracht")->SetLookupID(150);
    // Hours are stored multiplied by 10000: the 50000 inserted above reads as 5.0, and the 2 typed
    // below is stored as 20000.
    EXPECT_EQ(links->FieldByName(S("OP_AANTALUREN"))->AsFloat(), 5.0);
    // The link ends with the assignment, before the interruption does.
    EXPECT_EQ(links->FieldByName(S("OD_EINDDATUM"))->AsDate(), QDate(2027, 1, 31));
    // The checks run when the editor is left, before any post: 6 is more than the 5 hours of the
    // assignment, and 0 is refused by the lower limit.
    Typing::Type(Child<QLineEdit>(*tab, "EDODUren"), S("6"));
    EXPECT_EQ(FDialogs.Last().Text,
              S("Aantal uren dienstonderbreking moet kleiner of gelijk zijn aan aantal uren opdracht ( 5.00)."));
    Typing::Type(Child<QLineEdit>(*tab, "EDODUren"), S("0"));
    EXPECT_EQ(FDialogs.Last().Text, S("Aantal uren dienstonderbreking moet groter zijn dan 0."));
    // The three end dates, checked in this order.
    const struct
    {
        // In the first case 15/07/2027 is past both the assignment (31/01/2027) and the
        // interruption (30/06/2027), and the assignment is reported. Assignment 1 does not stop
        // that date, so there the end of the interruption is reported. The last date lies before
        // the begin of assignment 150.
        qint64 Opdracht;
        const char* Einde;
        const char* Melding;
    } cases[] = {
        {150, "15/07/2027", "Einde opdrachtgebonden dienstonderbreking moet voor einde opdracht (31/01/2027) liggen."},
        {1, "15/07/2027",
         "Einde opdrachtgebonden dienstonderbreking moet voor einde dienstonderbreking (30/06/2027) liggen."},
        {150, "15/09/2026", "Einde opdrachtgebonden dienstonderbreking moet na begin opdracht (01/10/2026) liggen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Einde);
        // The assignment is chosen before the date is typed, because the date is compared with the
        // begin and end of the chosen assignment.
        Child<TQumoLookupEdit>(*tab, "LUOpdracht")->SetLookupID(c.Opdracht);
        Typing::Type(Child<QLineEdit>(*tab, "EDODEindDatum"), S(c.Einde));
        EXPECT_EQ(FDialogs.Last().Text, S(c.Melding));
    }
    Child<TQumoLookupEdit>(*tab, "LUOpdracht")->SetLookupID(150);
    // A refused date stays in its editor until it is corrected.
    EXPECT_EQ(Child<QLineEdit>(*tab, "EDODEindDatum")->text(), S("15/09/2026"));
    Typing::Type(Child<QLineEdit>(*tab, "EDODEindDatum"), S("31/01/2027"));
    Typing::Type(Child<QLineEdit>(*tab, "EDODUren"), S("2"));
    // The page cannot be left while a link is edited.
    tab->Pages()->setCurrentIndex(0);
    // The change of page is turned back, so the link stays in view until it is saved or cancelled.
    EXPECT_EQ(tab->Pages()->currentIndex(), index);
    Child<QAction>(*tab, "AODBewaren")->trigger();
    // The first row is the link the demo already had; the second is the new one, with the
    // corrected hours and end date.
    EXPECT_EQ(Rows(S("SELECT OD_DIENSTONDERBREKING_FK, OD_OPDRACHT_FK, OD_UREN, OD_EINDDATUM FROM OPDRACHTBIJDO "
                     "ORDER BY OD_ID")),
              (QStringList{"2|102|20000|2027-06-30", "2|150|20000|2027-01-31"}));
    // Storing a link counts as a change of the interruption, although the interruption itself was
    // not edited. Because it is bound to assignments the type is RL 1, and that is why closing the
    // tab asks about an RL.
    EXPECT_TRUE(tab->DOModified());
    EXPECT_EQ(tab->TypeRL(), 1);
    tab->Pages()->setCurrentIndex(0);
    // Leaving the page closes the dataset, which is possible now that no link is being edited.
    EXPECT_FALSE(links->Active());
    // The question must be announced before close, which waits for the answer. Only part of its
    // text is given here. With No as the answer the tab still closes.
    FDialogs.ExpectQuestion(mrNo, S("Dienstonderbrekingen werden gewijzigd.\r\nWenst u een RL "));
    EXPECT_TRUE(tab->close());
}

TEST_F(DienstonderbrekingenTest, ThePeriodChoosesTheListAndItsCaption)
{
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->DOPeriode(), opAlle);
    // No limit is shown as a period from 01/01/1900 to 31/12/2999.
    EXPECT_EQ(tab->ListCaption(), S("Dienstonderbrekingen gedurende periode 01/01/1900 tot 31/12/2999"));
    tab->FilterMenu()->findChild<QAction*>(S("miHuidig"))->trigger();
    EXPECT_EQ(tab->ListCaption(), S("Dienstonderbrekingen op datum 17/12/2026"));
    EXPECT_EQ(Child<QLabel>(*tab, "PCaption")->text(), tab->ListCaption());
    // Only the reduced performance runs on the work date.
    EXPECT_EQ(tab->CDSDienstOnderbrekingen()->RecordCount(), 1);
    // The selected dates are not cut down to the period of the list: this list covers one day,
    // while the dates run from 01/09/2026 to 31/08/2027. The period of October below also gives
    // dates outside that month.
    EXPECT_EQ(tab->SelBeginDatum(), QDate(2026, 9, 1));
    EXPECT_EQ(tab->SelEindDatum(), QDate(2027, 8, 31));
    tab->FilterMenu()->findChild<QAction*>(S("miBeginSchooljaar"))->trigger();
    // The period runs from the start of the school year to the work date, so it also holds
    // interruptions that have already ended.
    EXPECT_EQ(tab->ListCaption(), S("Dienstonderbrekingen gedurende periode 01/09/2026 tot 17/12/2026"));
    EXPECT_EQ(tab->CDSDienstOnderbrekingen()->RecordCount(), 4);

    QString caption;
    // The handler is set up before the menu item is triggered, as the trigger does not return
    // while the dialog is open. The caption is copied out because the dialog is only available
    // inside the handler.
    Modaldialogs::OnModalWindow<TDateRangeForm>([&](TDateRangeForm& dialog) {
        caption = dialog.Caption();
        Typing::Type(dialog.EDBegindatum(), S("01/10/2026"));
        Typing::Type(dialog.EDEinddatum(), S("31/10/2026"));
        dialog.BOK()->click();
    });
    tab->FilterMenu()->findChild<QAction*>(S("miPeriode"))->trigger();
    EXPECT_EQ(caption, S("Dienstonderbrekingen in periode"));
    EXPECT_EQ(tab->DOPeriode(), opCustom);
    EXPECT_EQ(tab->ListCaption(), S("Dienstonderbrekingen gedurende periode 01/10/2026 tot 31/10/2026"));
    EXPECT_EQ(tab->CDSDienstOnderbrekingen()->RecordCount(), 3);
    EXPECT_EQ(tab->SelBeginDatum(), QDate(2026, 9, 1));
    EXPECT_EQ(tab->SelEindDatum(), QDate(2027, 6, 30));
    // Cancelling the dialog keeps the period and the dates that were chosen before.
    Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) { dialog.BAnnuleren()->click(); });
    tab->FilterMenu()->findChild<QAction*>(S("miPeriode"))->trigger();
    EXPECT_EQ(tab->ListCaption(), S("Dienstonderbrekingen gedurende periode 01/10/2026 tot 31/10/2026"));

    // The preference page sets the period and the two offers.
    TDienstOnderbrekingenSettingsFrame frame;
    // The page reads from and writes to this tab, so the tab is set before Init and Load.
    frame.SetForm(tab);
    frame.Init();
    frame.Load();
    EXPECT_TRUE(Child<QRadioButton>(frame, "RBCustom")->isChecked());
    // Loading the current values must not count as a change by the user.
    EXPECT_FALSE(frame.Modified());
    // Checking one radio button unchecks RBCustom, as the buttons exclude each other.
    Child<QRadioButton>(frame, "RBHuidig")->setChecked(true);
    Child<QCheckBox>(frame, "CBOfferAllInst")->setChecked(false);
    EXPECT_TRUE(frame.Modified());
    // Save changes the open tab at once and writes the offer to the static setting, so both can be
    // checked without reopening anything.
    frame.Save();
    EXPECT_EQ(tab->DOPeriode(), opHuidig);
    EXPECT_FALSE(Frmpersoneeldo::OfferAllInst());
    EXPECT_EQ(frame.GetTabCaption(), S("DienstOnderbrekingen"));
    frame.Final();
}

// Covers two things: one old shared period is moved to the tab that opens first, and after that
// each of the two tabs saves and restores its own.
TEST_F(DienstonderbrekingenTest, TheInterruptionAndAssignmentTabsKeepTheirOwnPeriodsAcrossARestart)
{
    {
        // An older version kept one period for every screen in a shared
        // section: the tab that opens first takes it over.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        // TMemIniFile keeps changes in memory until UpdateFile writes them. That has to happen
        // before the tab opens, because the tab reads the file then.
        ini.WriteString(S("Settings"), S("Periode"), S("opHuidig"));
        ini.UpdateFile();
    }
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->DOPeriode(), opHuidig);
    {
        // A new object reads the file again. The value now stands in a section named after the
        // class of the tab.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        EXPECT_EQ(ini.ReadString(S("TPersoneelDOForm"), S("Periode"), QString()), S("opHuidig"));
        EXPECT_FALSE(ini.ValueExists(S("Settings"), S("Periode"))) << "moved, not copied";
    }
    // Opened second, when the shared value is gone, so this tab starts with its default of all
    // periods.
    auto* opdrachten = dynamic_cast<TPersoneelOpdrachtenForm*>(FList->OpenFormLink(S("Opdrachten")));
    ASSERT_NE(opdrachten, nullptr);
    EXPECT_EQ(opdrachten->OpdrachtenPeriode(), opAlle) << "the other tab's period is not this one's";
    Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) {
        Typing::Type(dialog.EDBegindatum(), S("01/10/2026"));
        Typing::Type(dialog.EDEinddatum(), S("31/10/2026"));
        dialog.BOK()->click();
    });
    opdrachten->FilterMenu()->findChild<QAction*>(S("miPeriode"))->trigger();
    ASSERT_EQ(opdrachten->OpdrachtenPeriode(), opCustom);
    // The two tabs now differ, opCustom against opBeginSchooljaar, so a mix-up after the restart
    // would show.
    tab->FilterMenu()->findChild<QAction*>(S("miBeginSchooljaar"))->trigger();

    // A restart: both tabs closed (their settings saved) and opened again.
    EXPECT_TRUE(opdrachten->close());
    EXPECT_TRUE(tab->close());
    // Carries out deletions that closing left in the event queue. The test runs no event loop of
    // its own here, and the tabs opened next must be new ones that read their settings from the
    // file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    opdrachten = dynamic_cast<TPersoneelOpdrachtenForm*>(FList->OpenFormLink(S("Opdrachten")));
    ASSERT_NE(opdrachten, nullptr);
    EXPECT_EQ(tab->DOPeriode(), opBeginSchooljaar);
    EXPECT_EQ(opdrachten->OpdrachtenPeriode(), opCustom);
    // A custom period is only complete with its dates, so these must come back as well as the
    // choice itself.
    EXPECT_EQ(opdrachten->CustomBeginDatum(), QDate(2026, 10, 1));
    EXPECT_EQ(opdrachten->CustomEindDatum(), QDate(2026, 10, 31));
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // Saving two tabs did not bring the shared section back.
    EXPECT_FALSE(ini.SectionExists(S("Settings")));
}

TEST_F(DienstonderbrekingenTest, TheRLReportAsksForAllInstitutionsOrOpensTheWizard)
{
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 1));
    ASSERT_TRUE(tab->MeldingEnabled());
    // Katrien teaches in both schools during her sickness.
    FDialogs.ExpectQuestion(
        mrYes, S("Wilt u deze dienstonderbreking melden voor alle instellingen waar het personeel opdrachten heeft ?"));
    // The question announced above is answered with Yes, which leads to the form for all
    // institutions and not to the wizard.
    tab->AMeldingExecute();
    TQumoForm* alle = nullptr;
    // The report does not return the form it opens, so it is looked up by class name among the
    // open forms.
    for (TQumoForm* form : FormManager().OpenForms())
        if (form->ClassName() == S("TDOMeldenAlleInstellingenForm"))
            alle = form;
    ASSERT_NE(alle, nullptr);
    // The tab hands over its context in properties: the staff member, the interruption, and
    // 03/11/2026, the day on which the interruption begins.
    EXPECT_EQ(alle->property("DefaultPSID").toInt(), 1);
    EXPECT_EQ(alle->property("DefaultDOID").toInt(), 1);
    EXPECT_EQ(alle->property("DefaultDate").toDate(), QDate(2026, 11, 3));
    delete alle;

    // Bart De Wilde teaches in one school: the wizard at once, on the
    // begin date and the main structure of his assignment.
    FServer.Session()->Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, "
                              "DO_EINDDATUM, DO_INRL, DO_INPERS, DO_INANCIENNITEIT, DO_FLAGS) VALUES "
                              "(20, 2, %1, '2026-12-01', '2026-12-04', '+', '+', '+', 0)")
                                .arg(Code("001")));
    // Opened after the insert, so that the list of this tab is loaded with interruption 20 in it.
    TPersoneelDOForm* bart = OpenTab("BDW");
    ASSERT_NE(bart, nullptr);
    ASSERT_TRUE(bart->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 20));
    // No question is announced here, since assignments in a single school leave nothing to choose.
    bart->AMeldingExecute();
    TQumoForm* wizard = nullptr;
    for (TQumoForm* form : FormManager().OpenForms())
        if (form->ClassName() == S("TRLWizardForm"))
            wizard = form;
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->property("TypeRL").toInt(), 2);
    EXPECT_EQ(wizard->property("PSID").toInt(), 2);
    EXPECT_EQ(wizard->property("DatumGeldigHeid").toDate(), QDate(2026, 12, 1));
    // 9002 is the structure PrepareServer gave to the assignments of relations 1 and 3.
    EXPECT_EQ(wizard->property("HSID").toLongLong(), 9002);
    delete wizard;

    // A stored change of an RL 2 interruption offers the RL when the list
    // closes.
    ASSERT_TRUE(tab->EditRecord());
    // Katrien's tab stayed open on interruption 1 while Bart's was used, so this edits her
    // sickness, which is reported with an RL 2.
    Child<TQumoDBMemo>(*tab, "MEOpmerking")->setPlainText(S("Attest binnen"));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(tab->DOModified());
    FDialogs.ExpectQuestion(mrNo, S("Dienstonderbrekingen werden gewijzigd.\r\nWenst u een RL 2 aan te maken ?"));
    // Another period loads the list again, so the question comes here without the tab being
    // closed. Answering No also clears the mark, so the same change is not asked about twice.
    tab->FilterMenu()->findChild<QAction*>(S("miHuidig"))->trigger();
    EXPECT_FALSE(tab->DOModified());
}

TEST_F(DienstonderbrekingenTest, AFicheListsTheInterruptionWithItsPrintParameters)
{
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 1));
    QStringList sent;
    // The handler copies the parameters while the export runs, which makes them available to the
    // checks below.
    tab->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    // The folder and the files in it are removed when the test ends, so the text has to be read
    // from the PDF before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("do.pdf"));
    tab->ReportExport(QString(), S("PDF"), pdf, false);
    // Each parameter is compared as a whole entry, so the notation counts: the begin of the school
    // year has no leading zeros (1/9/2026), while the other dates do.
    for (const char* param : {"DO_ID=1", "PS_ID=1", "Werkdatum=17/12/2026", "Beginjaar=1/9/2026", "EindJaar=31/08/2027"})
        EXPECT_TRUE(sent.contains(S(param))) << param << " " << sent.join(S(", ")).toStdString();
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Ziekte (001)"))) << text.toStdString();
    // The fiche is about the current record, so the strike in the same list must not be printed.
    EXPECT_FALSE(text.contains(S("Staking (045)"))) << text.toStdString();
    const QString lijst = dir.filePath(S("lijst.pdf"));
    tab->ReportExport(S("Lijst huidige dienstonderbrekingen"), S("PDF"), lijst, false);
    const QString huidig = Pdftext::Text(lijst);
    // Only the reduced performance runs on the work date.
    EXPECT_TRUE(huidig.contains(S("01/09/2026"))) << huidig.toStdString();
    EXPECT_FALSE(huidig.contains(S("03/11/2026"))) << huidig.toStdString();
}

// --- extension

TEST_F(DienstonderbrekingenTest, ExtendingInOneInstitutionMovesTheEndsAndMakesTheRLs)
{
    // A second replacement of Sofie's and one of Pieter's, who cannot get
    // an RL: his failure asks whether to go on.
    FServer.Session()->Exec(S("INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, "
                              "OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, "
                              "OP_VERVANGTPERSONEEL_FK, OP_VERVANGTDO_FK) VALUES "
                              "(151, 3, 4, 2, '2026-11-03', '2026-11-28', 20000, 220000, 8103, 8204, 1, 1), "
                              "(152, 4, 5, 2, '2026-11-10', '2026-11-28', 20000, 220000, 8103, 8204, 1, 1)"));
    // The trigger makes the database refuse an RL for staff member 4. The failure therefore comes
    // while the RLs are made, after his assignment was prepared with the others.
    FServer.Session()->Exec(S("CREATE TRIGGER GEEN_RL_PCO BEFORE INSERT ON RLPERPERSONEEL "
                              "WHEN NEW.RL_PERSONEEL_FK = 4 BEGIN SELECT RAISE(ABORT, 'Geen RL voor Pieter'); END"));
    const qint64 hs311 = IsHoof(2, "311");
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 1));
    ASSERT_TRUE(tab->VerlengenEnabled());

    QString vorige;
    QDate einde;
    // The values below are filled in by the dialog handler. Those that start at true, -1 and -2
    // differ from what is expected later, so a handler that never ran cannot pass unnoticed.
    bool voorbereidenGelijk = true;
    qint64 alleen = -1;
    qint64 twee = -2;
    int rijen = 0;
    QStringList jobRows;
    Modaldialogs::OnModalWindow<TDOVerlengenForm>([&](TDOVerlengenForm& dialog) {
        // The dialog proposes the day after the previous end: 28/11/2026 gives 29/11/2026.
        vorige = dialog.VorigeEinddatumText();
        einde = dialog.EDEinddatum()->Date();
        dialog.LUInstelling()->SetLookupID(2);
        Typing::Type(dialog.EDEinddatum(), S("28/11/2026"));
        // An end equal to the previous one, 28/11, extends nothing, so the button must be
        // disabled. The later date typed next enables it again.
        voorbereidenGelijk = dialog.BUitvoeren()->isEnabled();
        Typing::Type(dialog.EDEinddatum(), S("20/12/2026"));
        dialog.CBRLsAanmaken()->setChecked(true);
        // The RLs take effect on the first day of the extension, 29/11, and do not follow the new
        // end of 20/12.
        EXPECT_EQ(dialog.EDGeldigheidsdatum()->Date(), QDate(2026, 11, 29));
        // De Zonnebloem has one contact person: chosen without asking.
        dialog.LUInstelling()->SetLookupID(1);
        alleen = dialog.CPID();
        dialog.LUInstelling()->SetLookupID(2);
        // Going back to institution 2 must drop the contact person of institution 1. With more
        // than one to choose from, CPID gives -1 until the user picks one.
        twee = dialog.CPID();
        dialog.LUContactpersoon()->SetLookupID(2);
        dialog.LUHandtekening()->SetLookupID(4);
        // Two main structures: none is chosen for the user.
        EXPECT_EQ(dialog.HSID(), -1);
        dialog.LUHoofdstructuur()->SetLookupID(hs311);
        EXPECT_EQ(dialog.HSID(), hs311);
        ASSERT_TRUE(dialog.BUitvoeren()->isEnabled());
        // The first click only prepares: it writes the rows of job 83 and changes the button to
        // Verlengen. The second click carries out the extension.
        dialog.BUitvoeren()->click();
        EXPECT_EQ(dialog.BUitvoeren()->text(), S("&Verlengen"));
        rijen = dialog.CDSDOVerlengen()->RecordCount();
        // Read between the two clicks, because the rows of the job are gone once the extension is
        // done. They hold the assignment, the replacement's staff id and name, and the new end
        // date.
        jobRows = Rows(S("SELECT J_INTEGER1, J_INTEGER2, J_DATE3, J_LONGTEXT1 FROM JOBDATA WHERE J_JOBTYPE = 83 "
                         "AND J_TYPERECORD = 0 ORDER BY J_INTEGER1"));
        // Announced before the second click, which brings up the question. With Yes the work goes
        // on after Pieter's failure.
        FDialogs.ExpectQuestion(mrYes, S("Bij het aanmaken van een RL-1 voor Coppens Pieter trad de volgende fout op:"));
        dialog.BUitvoeren()->click();
    });
    // This comes before the dialog and decides which one opens: No gives the dialog for one
    // institution, Yes the one for all institutions.
    FDialogs.ExpectQuestion(mrNo, S("verlengen voor alle instellingen"));
    tab->AVerlengenExecute();
    EXPECT_EQ(vorige, S("Vorige einddatum: 28/11/2026"));
    EXPECT_EQ(einde, QDate(2026, 11, 29));
    EXPECT_FALSE(voorbereidenGelijk);
    EXPECT_EQ(alleen, 1);
    EXPECT_EQ(twee, -1);
    EXPECT_EQ(rijen, 3);
    // Sofie has two replacement assignments and Pieter one, which makes the three rows.
    EXPECT_EQ(jobRows, (QStringList{"105|3|2026-12-20|Martens Sofie", "151|3|2026-12-20|Martens Sofie",
                                    "152|4|2026-12-20|Coppens Pieter"}));
    EXPECT_EQ(Rows(S("SELECT DO_EINDDATUM, DO_VORIGEEINDDATUM FROM DIENSTONDERBREKING WHERE DO_ID = 1")),
              QStringList{"2026-12-20|2026-11-28"});
    // Pieter's assignment 152 is extended too: the failure of his RL does not undo the new end
    // date.
    EXPECT_EQ(Rows(S("SELECT OP_ID, OP_EINDDATUM FROM OPDRACHT WHERE OP_VERVANGTDO_FK = 1 ORDER BY OP_ID")),
              (QStringList{"105|2026-12-20", "151|2026-12-20", "152|2026-12-20"}));
    // The member's RL 2 and one RL 1 for Sofie; Pieter's failed.
    EXPECT_EQ(Rows(S("SELECT RL_PERSONEEL_FK, RL_TYPE, RL_GEBEURTENISCODE, RL_INSTELLING_FK, RL_HOOFDSTRUCTUUR_FKP, "
                     "RL_CONTACTPERSOON_FK, RL_HANDTEKENINGNAAM, RL_GELDIGHEIDSDATUM, RL_DIENSTONDERBREKING_FK "
                     "FROM RLPERPERSONEEL WHERE RL_STATUSVERZENDING <> 'V' AND %1 ORDER BY RL_ID")
                       .arg(S(cNotTheDemosShipment))),
              (QStringList{S("1|2|23001|2|%1|2|Verbruggen|2026-11-29|1").arg(hs311),
                           S("3|1|22001|2|%1|2|Verbruggen|2026-11-29|").arg(hs311)}));
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 83")), QStringList{"0"});
    // The open tab shows the new end without being reopened.
    EXPECT_EQ(tab->CDSDienstOnderbrekingen()->FieldByName(S("DO_EINDDATUM"))->AsDate(), QDate(2026, 12, 20));

    // Redoing the last extension starts on its end date; the chosen
    // institution is remembered. Cancelling cleans the job.
    QString opnieuwVorige;
    QDate opnieuwEinde;
    int instelling = -1;
    int voorbereid = 0;
    Modaldialogs::OnModalWindow<TDOVerlengenForm>([&](TDOVerlengenForm& dialog) {
        opnieuwVorige = dialog.VorigeEinddatumText();
        opnieuwEinde = dialog.EDEinddatum()->Date();
        instelling = dialog.ISID();
        dialog.BUitvoeren()->click();
        // Counted after preparing and before cancelling. The three rows show that there was
        // something for the cancel to clean up.
        voorbereid = Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 83")).value(0).toInt();
        dialog.BAnnuleren()->click();
    });
    FDialogs.ExpectQuestion(mrNo, S("verlengen voor alle instellingen"));
    // The second question appears because this interruption has a previous end date. No means
    // redoing the last extension: the previous end stays 28/11 and the dialog starts on 20/12
    // instead of the day after it.
    FDialogs.ExpectQuestion(mrNo, S("Deze dienstonderbreking werd reeds verlengd."));
    tab->AVerlengenExecute();
    EXPECT_EQ(opnieuwVorige, S("Vorige einddatum: 28/11/2026"));
    EXPECT_EQ(opnieuwEinde, QDate(2026, 12, 20));
    EXPECT_EQ(instelling, 2);
    EXPECT_EQ(voorbereid, 3);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 83")), QStringList{"0"});
}

// The other dialog prepares one row per institution, and the user completes the RL details row by
// row before the extension can be carried out.
TEST_F(DienstonderbrekingenTest, ExtendingInAllInstitutionsTakesTheRLDetailsPerInstitution)
{
    const qint64 hs211 = IsHoof(1, "211");
    const qint64 hs311 = IsHoof(2, "311");
    TPersoneelDOForm* tab = OpenTab("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 1));
    QStringList instellingen;
    QStringList gekozen;
    QString fout;
    Modaldialogs::OnModalWindow<TDOVerlengenAlleInstellingenForm>([&](TDOVerlengenAlleInstellingenForm& dialog) {
        EXPECT_EQ(dialog.EDGeldigheidsdatum()->Date(), QDate(2026, 11, 29));
        // The RL choices appear only after the first click, when the rows per institution exist.
        // From then on the end date is locked, as the prepared rows were made for it.
        EXPECT_FALSE(dialog.CBRLsAanmaken()->isVisibleTo(&dialog));
        Typing::Type(dialog.EDEinddatum(), S("10/12/2026"));
        dialog.BUitvoeren()->click();
        EXPECT_TRUE(dialog.CBRLsAanmaken()->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.EDEinddatum()->isEnabled());
        // J_INTEGER3 holds the contact person and J_INTEGER4 the signatory; J_INTEGER2 is still
        // empty, as the main structure is left to the user. BAZ starts with contact person 1 and
        // SMZ with signatory 4.
        TQumoClientDataSet* is = dialog.CDSDOVerlengenIS();
        for (is->First(); !is->Eof(); is->Next())
            instellingen << is->FieldByName(S("IS_CODE"))->AsString() + u'|' + is->FieldByName(S("J_INTEGER2"))->AsString()
                                + u'|' + is->FieldByName(S("J_INTEGER3"))->AsString() + u'|'
                                + is->FieldByName(S("J_INTEGER4"))->AsString();
        dialog.CBRLsAanmaken()->setChecked(true);
        // Choosing the signatory of a row stores his details in it at once.
        ASSERT_TRUE(is->Locate(S("IS_CODE"), S("BAZ")));
        // The lookups write to the current row, so each group of choices has to follow the Locate
        // of its institution.
        dialog.LUHandtekening()->SetLookupID(7);
        dialog.LUHoofdstructuur()->SetLookupID(hs211);
        gekozen << is->FieldByName(S("J_INTEGER5"))->AsString() + u'|' + is->FieldByName(S("J_LONGTEXT1"))->AsString();
        // The row of SMZ stays current from here on, so the contact person and main structure
        // chosen after the refusal go into it.
        ASSERT_TRUE(is->Locate(S("IS_CODE"), S("SMZ")));
        gekozen << is->FieldByName(S("J_INTEGER4"))->AsString() + u'|' + is->FieldByName(S("J_LONGTEXT1"))->AsString();
        // Sint-Michiels has two contact persons: none was chosen.
        dialog.BUitvoeren()->click();
        // The click was refused with a message naming the institution that is incomplete. The
        // dialog stays open, so the missing details can be added and the button clicked again.
        fout = FDialogs.Last().Text;
        dialog.LUContactpersoon()->SetLookupID(3);
        dialog.LUHoofdstructuur()->SetLookupID(hs311);
        dialog.BUitvoeren()->click();
    });
    FDialogs.ExpectQuestion(mrYes, S("verlengen voor alle instellingen"));
    tab->AVerlengenExecute();
    // Each institution has two main structures; the contact person and
    // signatory that are the only ones of their kind are filled in.
    EXPECT_EQ(instellingen, (QStringList{"BAZ||1|", "SMZ|||4"}));
    // For BAZ the row took over staff id 2 and the name that belong to signatory 7. For SMZ the
    // name was already there from the signatory filled in during the preparation.
    EXPECT_EQ(gekozen, (QStringList{"2|De Wilde", "4|Verbruggen"}));
    EXPECT_TRUE(fout.endsWith(S("contactpersoon en handtekening van aan te vullen voor instelling SMZ"))) << fout.toStdString();
    EXPECT_EQ(Rows(S("SELECT DO_EINDDATUM FROM DIENSTONDERBREKING WHERE DO_ID = 1")), QStringList{"2026-12-10"});
    // An RL 2 per institution, each with its own signatory, and Sofie's
    // RL 1 in Sint-Michiels.
    EXPECT_EQ(Rows(S("SELECT RL_PERSONEEL_FK, RL_TYPE, RL_INSTELLING_FK, RL_CONTACTPERSOON_FK, "
                     "RL_HANDTEKENINGPERSONEEL_FK, RL_HANDTEKENINGNAAM FROM RLPERPERSONEEL "
                     "WHERE RL_STATUSVERZENDING <> 'V' AND %1 ORDER BY RL_ID")
                       .arg(S(cNotTheDemosShipment))),
              (QStringList{"1|2|1|1|2|De Wilde", "1|2|2|3|-1|Verbruggen", "3|1|2|3|-1|Verbruggen"}));
}

// Extends an interruption without replacements, so the only RL to expect is the member's own.
TEST_F(DienstonderbrekingenTest, AnRL2CarriesTheEventCodeOfTheInterruption)
{
    FServer.Session()->Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, "
                              "DO_EINDDATUM, DO_INRL, DO_INPERS, DO_INANCIENNITEIT, DO_FLAGS) VALUES "
                              "(30, 2, %1, '2026-12-01', '2026-12-04', '+', '+', '+', 0)")
                                .arg(Code("050")));
    // Taken from institution 1, the one chosen in the dialog, because main structures belong to an
    // institution.
    const qint64 hs211 = IsHoof(1, "211");
    TPersoneelDOForm* tab = OpenTab("BDW");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSDienstOnderbrekingen()->Locate(S("DO_ID"), 30));
    Modaldialogs::OnModalWindow<TDOVerlengenForm>([&](TDOVerlengenForm& dialog) {
        // The institution comes first, since the contact person and main structures depend on it.
        // Institution 1 has a single contact person, who is filled in without a choice here.
        dialog.LUInstelling()->SetLookupID(1);
        dialog.CBRLsAanmaken()->setChecked(true);
        dialog.LUHandtekening()->SetLookupID(5);
        dialog.LUHoofdstructuur()->SetLookupID(hs211);
        // One click prepares and the next extends. The end date is left as the dialog proposed it,
        // the day after 04/12.
        dialog.BUitvoeren()->click();
        dialog.BUitvoeren()->click();
    });
    FDialogs.ExpectQuestion(mrNo, S("verlengen voor alle instellingen"));
    tab->AVerlengenExecute();
    // The event code ends in the code of the interruption: 050 gives 23050, as 001 gave 23001 for
    // Katrien's sickness.
    EXPECT_EQ(Rows(S("SELECT RL_PERSONEEL_FK, RL_TYPE, RL_GEBEURTENISCODE, RL_DIENSTONDERBREKING_FK, "
                     "RL_HOOFDSTRUCTUUR_FKP FROM RLPERPERSONEEL WHERE RL_STATUSVERZENDING <> 'V' AND %1")
                       .arg(S(cNotTheDemosShipment))),
              QStringList{S("2|2|23050|30|%1").arg(hs211)});
    // The proposed date was used as it stood, so the interruption grew by one day.
    EXPECT_EQ(Rows(S("SELECT DO_EINDDATUM FROM DIENSTONDERBREKING WHERE DO_ID = 30")), QStringList{"2026-12-05"});
}
