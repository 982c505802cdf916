// The study certificates of an institution on the demo school: new ones
// from the dialog (cancelled, "Ander", a standard certificate), copies of
// official rows, the couplings between switches and values, the checks
// before a post and the session's certificate checks read again after an
// official certificate changed, driven through the screen's widgets.

#include "Adminprefs.h"
#include "Dlgnieuwattest.h"
#include "Frmattesten.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "pupils/Studiebewijzen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test opens the certificates screen from the list of institutions, works through its
// actions, widgets and dataset, and then asks the database by SQL what was stored. The tests lean
// on fixed rows of the demo school: institution 2, certificate 75102 as one of its own that may be
// edited, 80001 as the standard and 80010 as an official row. Changing those demo rows changes the
// outcomes here.
class AttestenTest : public TModuleTest
{
protected:
    AttestenTest() : TModuleTest("AttestenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    // Gives null when the form did not open, so callers assert the result first. The form is shown
    // explicitly because Qt reports a child as visible only while its parents are shown, and
    // several tests ask isVisible().
    TAttestenForm* OpenVoor(int instelling)
    {
        auto* form = OpenFromList<TAttestenForm>("TISKeuzelijstenForm", "IS_ID", instelling);
        if (form)
            form->show();
        return form;
    }

    // Finds a widget by type and object name. A miss is recorded with EXPECT, since ASSERT needs a
    // function returning void, and null still goes back to the caller.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* widget = form->findChild<T*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QString Veld(TDataSet& dataSet, const char* name) { return dataSet.FieldByName(S(name))->AsString(); }

    // Looks the id up by type and code, so that expectations don't depend on the numbering of the
    // code table. A result that is no number becomes 0.
    qint64 Parm(const char* type, const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toLongLong();
    }

    // The institution's own code of a main structure.
    qint64 Hoof(int instelling, const char* code)
    {
        // MIN brings the answer down to one value: the lowest id when a code occurs more than
        // once, and NULL, read as 0, when the institution lacks it.
        return Value(S("SELECT MIN(IP_ID) FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = %1 AND IP_TYPE = 'HOOF' "
                       "AND IP_CODE = '%2'")
                         .arg(instelling)
                         .arg(S(code)))
            .toLongLong();
    }

    // A demo certificate of Sint-Michiels with what the fiche requires.
    void Volledig(int atID)
    {
        // Writes straight to the database, past any open dataset. Call it before the screen opens,
        // or refresh the dataset afterwards; otherwise the screen keeps the old row and a post may
        // still complain about an empty main structure.
        Exec(S("UPDATE ATTEST SET AT_HOOFDSTRUCTUUR_FKP = %1, AT_GELDIGVAN = '2000-09-01', AT_GELDIGTOT = '2999-12-31' "
               "WHERE AT_ID = %2")
                 .arg(Hoof(2, "311"))
                 .arg(atID));
    }

    // Posts through the screen: the message it showed, empty when none.
    std::string Bewaar(TAttestenForm* form)
    {
        // The recorded dialogs pile up during a test, so the count before and after the post tells
        // whether this post showed one. With several, the last text is returned. The result of
        // PostRecord isn't passed on; tests that need it look at the dataset's state.
        const int before = FDialogs.Count();
        form->PostRecord();
        if (FDialogs.Count() == before)
            return "";
        return FDialogs.Last().Text.toStdString();
    }

    // Fills the required fields of a row already in insert or edit state and doesn't post. The
    // main structure is a parameter because the check on the report section depends on it.
    static void Verplicht(TDataSet& ds, const char* code, qint64 hoofd)
    {
        ds.FieldByName(S("AT_CODE"))->SetAsString(S(code));
        ds.FieldByName(S("AT_NAAMOFFICIEEL"))->SetAsString(S("Nieuw attest ") + S(code));
        ds.FieldByName(S("AT_HOOFDSTRUCTUUR_FKP"))->SetAsLargeInt(hoofd);
        ds.FieldByName(S("AT_FORMULIER"))->SetAsString(S("eigen.arf"));
        ds.FieldByName(S("AT_GELDIGVAN"))->SetAsDate(QDate(2026, 9, 1));
        ds.FieldByName(S("AT_GELDIGTOT"))->SetAsDate(QDate(2999, 12, 31));
    }
};

} // namespace

// Runs the same action three times, with a different answer in the dialog each time. Each handler
// is registered before the action is triggered, because the dialog is modal and has to be answered
// while the action is still running.
TEST_F(AttestenTest, NewCertificatesStartFromTheDialogAndACancelLeavesNothing)
{
    TAttestenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSAttesten;
    ASSERT_TRUE(cds->Active());
    const int rijen = cds->RecordCount();

    // Cancelled: no row, no message.
    Modaldialogs::OnModalWindow<TNieuwAttestDialog>([](TNieuwAttestDialog& dlg) { dlg.BAnnuleren->click(); });
    Trigger(form, "ANieuw");
    EXPECT_EQ(cds->State(), dsBrowse);
    EXPECT_EQ(cds->RecordCount(), rijen);
    EXPECT_EQ(FDialogs.Count(), 0);

    // "Ander": an empty own row with every switch "-".
    bool okZonderKeuze = true;
    // The flag starts as true and is read before a choice is made. A dialog that never came up
    // would leave it true and fail the check below, just like an OK button enabled too early.
    Modaldialogs::OnModalWindow<TNieuwAttestDialog>([&okZonderKeuze](TNieuwAttestDialog& dlg) {
        okZonderKeuze = dlg.BOK->isEnabled();
        dlg.RBAnder->click();
        dlg.BOK->click();
    });
    Trigger(form, "ANieuw");
    EXPECT_FALSE(okZonderKeuze);
    ASSERT_EQ(cds->State(), dsInsert);
    for (const char* name : {"AT_HOOFDATTEST", "AT_OPNEMENINPV", "AT_ZETLBATTEST", "AT_ZETLBSTUDIEBEWIJS",
                             "AT_ZETLBCERTIFICAAT", "AT_ZETLBDIPLOMAVERPLEEGKUNDIGE", "AT_ZETLBGTGSGRAAD2DBSO",
                             "AT_ZETLBBASISBEDRBEHEER", "AT_ZETSTUDIEBEWIJSAB"})
        EXPECT_EQ(Veld(*cds, name), S("-")) << name;
    EXPECT_EQ(Veld(*cds, "AT_OPTIES"), S("0"));
    EXPECT_EQ(Veld(*cds, "AT_RECORDTYPE"), S("U"));
    Verplicht(*cds, "ANDER", Hoof(2, "311"));
    EXPECT_EQ(Bewaar(form), "");
    // Rows joins the columns with "|". The expected row reads: institution 2, type U, not in the
    // report, section 0. Verplicht doesn't touch the last two, so they come from the new row's own
    // defaults.
    EXPECT_EQ(Rows(S("SELECT AT_INSTELLING_FK, AT_RECORDTYPE, AT_OPNEMENINPV, AT_REEKSPV FROM ATTEST "
                     "WHERE AT_CODE = 'ANDER'")),
              QStringList{S("2|U|-|0")});

    // A standard certificate: its values, without its id, in this
    // institution and as its own.
    QString naam;
    // The name is copied out inside the handler, while the dialog and its label still exist.
    Modaldialogs::OnModalWindow<TNieuwAttestDialog>([&naam](TNieuwAttestDialog& dlg) {
        dlg.LEStandaard->SetLookupID(80001);
        naam = dlg.LStandaardNaam->text();
        dlg.BOK->click();
    });
    Trigger(form, "ANieuw");
    EXPECT_EQ(naam, S("Oriënteringsattest A"));
    ASSERT_EQ(cds->State(), dsInsert);
    // Both outcomes are accepted, an id still empty or one already given out, as long as it isn't
    // the id of the standard.
    EXPECT_TRUE(cds->FieldByName(S("AT_ID"))->IsNull() || cds->FieldByName(S("AT_ID"))->AsLargeInt() != 80001);
    EXPECT_EQ(Veld(*cds, "AT_CODE"), S("A"));
    EXPECT_EQ(Veld(*cds, "AT_NAAMAFDRUK"), S("Attest A"));
    EXPECT_EQ(Veld(*cds, "AT_FORMULIER"), S("GTGS.arf"));
    EXPECT_EQ(Veld(*cds, "AT_ZETLBATTEST"), S("+"));
    EXPECT_EQ(cds->FieldByName(S("AT_LBATTEST_FKP"))->AsLargeInt(), Parm("DPAT", "A"));
    EXPECT_EQ(Veld(*cds, "AT_INSTELLING_FK"), S("2"));
    EXPECT_EQ(Veld(*cds, "AT_RECORDTYPE"), S("U"));
    // The standard is for any main structure: the institution chooses its own.
    EXPECT_TRUE(cds->FieldByName(S("AT_HOOFDSTRUCTUUR_FKP"))->IsNull());
    // The refused post leaves the row in insert state, so the missing main structure can be filled
    // in and the same row posted again.
    EXPECT_EQ(Bewaar(form), "Veld 'Hoofdstructuur' moet een waarde hebben");
    Child<TQumoLookupEdit>(form, "LEHoofdstructuur")->SetLookupID(Hoof(2, "311"));
    EXPECT_EQ(Bewaar(form), "");
    // The condition on AT_ID keeps the standard itself, 80001 with the same code A, out of the
    // result. The last column shows that the link to official certificate 66001 came along with
    // the other values.
    EXPECT_EQ(Rows(S("SELECT AT_INSTELLING_FK, AT_RECORDTYPE, AT_NAAMOFFICIEEL, AT_OFFSTUDIEBEWIJS_FK FROM ATTEST "
                     "WHERE AT_CODE = 'A' AND AT_ID > 80010")),
              QStringList{S("2|U|Oriënteringsattest A|66001")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ATTEST WHERE AT_ID = 80001 AND AT_INSTELLING_FK = 0")).toInt(), 1);
}

// Official rows are guarded in three places, tested one after the other: the screen's actions, the
// screen's dataset and the server. After that the copy is followed from the button to the database
// and changed once more.
TEST_F(AttestenTest, OfficialRowsAreOnlyShownAndTheirCopyIsTheInstitutionsOwn)
{
    TAttestenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSAttesten;
    ASSERT_TRUE(cds->Locate(S("AT_ID"), QVariant(80010)));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    // Calls the dataset directly, so the refusal doesn't rest on the disabled actions alone.
    EXPECT_THROW(cds->Edit(), Exception);
    EXPECT_EQ(cds->State(), dsBrowse);

    // The server keeps official rows as they are, whatever a client sends.
    auto* ander = new TQumoClientDataSet(S("DSPAttesten"));
    // Owns the second dataset, so it is also freed when a failing ASSERT leaves the test early.
    std::unique_ptr<TQumoClientDataSet> guard(ander);
    ander->SetConnection(FServer.Connection());
    ander->ParamByName(S("IS_ID"))->SetAsInteger(2);
    ander->Open();
    ASSERT_TRUE(ander->Locate(S("AT_ID"), QVariant(80010)));
    // This dataset lacks the screen's guard: Edit and the assignment go through, and the refusal
    // comes at Post. The SQL below then confirms that the name in the database is still the old
    // one.
    ander->Edit();
    ander->FieldByName(S("AT_NAAMOFFICIEEL"))->SetAsString(S("Gewijzigd"));
    EXPECT_THROW(ander->Post(), Exception);
    ander->Cancel();
    EXPECT_EQ(Value(S("SELECT AT_NAAMOFFICIEEL FROM ATTEST WHERE AT_ID = 80010")).toString(),
              S("Officieel getuigschrift (vervallen)"));

    ASSERT_TRUE(form->BKopieren->isEnabled());
    form->BKopieren->click();
    ASSERT_EQ(cds->State(), dsInsert);
    // While the copy is being entered the button is off, so a second copy can't start on top of an
    // unposted row.
    EXPECT_FALSE(form->BKopieren->isEnabled());
    EXPECT_EQ(Veld(*cds, "AT_RECORDTYPE"), S("U"));
    EXPECT_EQ(Veld(*cds, "AT_NAAMAFDRUK"), S("Getuigschrift"));
    EXPECT_TRUE(cds->FieldByName(S("AT_VERANDERDOP"))->IsNull());
    cds->FieldByName(S("AT_CODE"))->SetAsString(S("A2"));
    EXPECT_EQ(Bewaar(form), "");
    // The comparison in the SELECT yields 1 when the main structure is the expected one, which
    // keeps its id out of the expected text. So "+|1|75001|1" reads: main attest, section 1,
    // official certificate 75001, main structure 311.
    EXPECT_EQ(Rows(S("SELECT AT_INSTELLING_FK, AT_RECORDTYPE, AT_NAAMAFDRUK, AT_HOOFDATTEST, AT_REEKSPV, "
                     "AT_OFFSTUDIEBEWIJS_FK, AT_HOOFDSTRUCTUUR_FKP = %1 FROM ATTEST WHERE AT_CODE = 'A2'")
                       .arg(Hoof(2, "311"))),
              QStringList{S("2|U|Getuigschrift|+|1|75001|1")});
    // The copy can be changed.
    ASSERT_TRUE(cds->Locate(S("AT_CODE"), S("A2")));
    EXPECT_TRUE(Enabled(form, "AWijzigen"));
    Trigger(form, "AWijzigen");
    cds->FieldByName(S("AT_NAAMAFDRUK"))->SetAsString(S("Eigen attest A"));
    EXPECT_EQ(Bewaar(form), "");
    EXPECT_EQ(Value(S("SELECT AT_NAAMAFDRUK FROM ATTEST WHERE AT_CODE = 'A2'")).toString(), S("Eigen attest A"));
}

// Tests the couplings in one edit of 75102 that is cancelled in the end, then the section check on
// two new rows.
TEST_F(AttestenTest, SwitchesValuesAndTheChecksBeforeThePost)
{
    TAttestenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSAttesten;
    // The career switches can be reached: their page has a tab of its own.
    ASSERT_EQ(form->PCAttest->count(), 2);
    EXPECT_EQ(form->PCAttest->tabText(1), S("Telling studiebewijzen"));
    EXPECT_TRUE(form->PCAttest->tabBar()->isVisible());

    Volledig(75102);
    // Volledig changed the row behind the dataset. Refresh fetches it, and Locate follows because
    // the current row can't be relied on after a refresh.
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("AT_ID"), QVariant(75102)));
    Trigger(form, "AWijzigen");
    auto* schakelaar = Child<QCheckBox>(form, "CBZETLBATTEST");
    auto* waarde = Child<TQumoParamLookupCombo>(form, "COLBATTEST_FKP");
    ASSERT_TRUE(schakelaar && waarde);
    EXPECT_FALSE(waarde->isEnabled());
    schakelaar->click();
    EXPECT_EQ(Veld(*cds, "AT_ZETLBATTEST"), S("+"));
    EXPECT_TRUE(waarde->isEnabled());
    EXPECT_EQ(Bewaar(form), "Veld \"Loopbaan attest\" moet ingevuld zijn indien \"Loopbaan attest aanpassen\" is aangevinkt.");
    EXPECT_EQ(cds->State(), dsEdit);
    // Filled in without posting, so that the unticking below has a value to clear.
    cds->FieldByName(S("AT_LBATTEST_FKP"))->SetAsLargeInt(Parm("DPAT", "B"));
    // Unticking clears the value and locks the choice.
    schakelaar->click();
    EXPECT_EQ(Veld(*cds, "AT_ZETLBATTEST"), S("-"));
    EXPECT_TRUE(cds->FieldByName(S("AT_LBATTEST_FKP"))->IsNull());
    EXPECT_FALSE(waarde->isEnabled());

    // Main attest: "+" puts it in the report, "-" takes its section away.
    cds->FieldByName(S("AT_OPNEMENINPV"))->SetAsString(S("-"));
    // The report switch was put at "-" just before, so the "+" found next can only come from this
    // coupling.
    cds->FieldByName(S("AT_HOOFDATTEST"))->SetAsString(S("+"));
    EXPECT_EQ(Veld(*cds, "AT_OPNEMENINPV"), S("+"));
    // Starts from a section other than 0. After the main attest goes to "-" the field holds 0, not
    // null.
    cds->FieldByName(S("AT_REEKSPV"))->SetAsInteger(3);
    cds->FieldByName(S("AT_HOOFDATTEST"))->SetAsString(S("-"));
    EXPECT_EQ(Veld(*cds, "AT_REEKSPV"), S("0"));
    // Drops every change to 75102 and brings the dataset back to browse, ready for the new rows.
    form->CancelRecord();

    // In the report without a section: only the part-time main structure
    // "312" may.
    struct
    {
        const char* Hoofd;
        const char* Code;
        const char* Melding;
    } const gevallen[] = {{"312", "DBSO1", ""}, {"311", "VOLT1", "Sectie PV moet ingevuld zijn"}};
    // With 312 the post gives no message, the dataset returns to browse and one row is stored.
    // With 311 the message appears, the dataset stays in insert and the count is 0.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Hoofd);
        Modaldialogs::OnModalWindow<TNieuwAttestDialog>([](TNieuwAttestDialog& dlg) {
            dlg.RBAnder->click();
            dlg.BOK->click();
        });
        Trigger(form, "ANieuw");
        ASSERT_EQ(cds->State(), dsInsert);
        Verplicht(*cds, g.Code, Hoof(2, g.Hoofd));
        cds->FieldByName(S("AT_OPNEMENINPV"))->SetAsString(S("+"));
        // Null is set on purpose: a row from "Ander" gets section 0 when nobody touches the field,
        // and this case is about a section that is empty.
        cds->FieldByName(S("AT_REEKSPV"))->Clear();
        EXPECT_EQ(Bewaar(form), std::string(g.Melding));
        const bool bewaard = std::string(g.Melding).empty();
        EXPECT_EQ(cds->State(), bewaard ? dsBrowse : dsInsert);
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ATTEST WHERE AT_CODE = '%1'").arg(S(g.Code))).toInt(), bewaard ? 1 : 0);
        if (!bewaard)
            form->CancelRecord();
    }
}

// The table holds the rule: "Competenties" shows when one of the three kinds of education is on or
// the official code is 483, while the three module boxes follow modular education alone.
TEST_F(AttestenTest, SupplementKindsFollowTheEducationAndTheOfficialCode)
{
    struct
    {
        const char* Naam;
        bool Deeltijds, Modulair, Buitengewoon;
        int OSB;
        bool Competenties, Modules;
    } const gevallen[] = {
        {"nothing switched on", false, false, false, 66001, false, false},
        {"official code 483", false, false, false, 48301, true, false},
        {"part-time", true, false, false, 66001, true, false},
        {"modular", false, true, false, 66001, true, true},
        {"special needs", false, false, true, 66001, true, false},
    };
    Exec(S("INSERT INTO OFFSTUDIEBEWIJS (OSB_ID, OSB_CODE, OSB_AFKORTING, OSB_OMSCHRIJVING) "
           "VALUES (48301, '483', 'DBSO', 'Getuigschrift deeltijds')"));
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // The row and the settings are put in place before the screen opens, so that it starts
        // from them.
        Exec(S("UPDATE ATTEST SET AT_OFFSTUDIEBEWIJS_FK = %1, AT_OPTIES = 4 WHERE AT_ID = 75102").arg(g.OSB));
        // The preferences are references to settings that outlive a pass. All three are therefore
        // assigned each time, or the previous case would leak into this one.
        Adminprefs::DeeltijdsOnderwijs() = g.Deeltijds;
        Adminprefs::ModulairOnderwijs() = g.Modulair;
        Adminprefs::BuitenGewoonOnderwijs() = g.Buitengewoon;
        TAttestenForm* form = OpenVoor(2);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->CDSAttesten->Locate(S("AT_ID"), QVariant(75102)));
        EXPECT_EQ(form->CBCompetenties->isVisible(), g.Competenties);
        EXPECT_EQ(form->CBModules->isVisible(), g.Modules);
        EXPECT_EQ(form->CBOpleiding->isVisible(), g.Modules);
        EXPECT_EQ(form->CBLoopbaanmodule->isVisible(), g.Modules);
        delete form;
    }
    // Choosing an official certificate that hides "Competenties" clears its bit.
    Adminprefs::DeeltijdsOnderwijs() = false;
    // The last case left special needs switched on. With all three off, the box can be visible
    // through code 483 alone.
    Adminprefs::ModulairOnderwijs() = false;
    Adminprefs::BuitenGewoonOnderwijs() = false;
    Exec(S("UPDATE ATTEST SET AT_OFFSTUDIEBEWIJS_FK = 48301, AT_OPTIES = 4 WHERE AT_ID = 75102"));
    TAttestenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAttesten->Locate(S("AT_ID"), QVariant(75102)));
    EXPECT_TRUE(form->CBCompetenties->isVisible());
    Trigger(form, "AWijzigen");
    Child<TQumoLookupEdit>(form, "LECodeDiscimus")->SetLookupID(66001);
    EXPECT_FALSE(form->CBCompetenties->isVisible());
    // The options were stored as 4 and are now 0, so hiding the box also took its bit out of the
    // row.
    EXPECT_EQ(form->CDSAttesten->FieldByName(S("AT_OPTIES"))->AsInteger(), 0);
}

// The codes are compared whole and with case: HBO5 would pass a test on the beginning of the code,
// and "hbo" one that ignores case, yet both leave the field disabled.
TEST_F(AttestenTest, PartnerSchoolOnlyForHigherVocationalCodes)
{
    TAttestenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSAttesten;
    ASSERT_TRUE(cds->Locate(S("AT_ID"), QVariant(75102)));
    Trigger(form, "AWijzigen");
    for (const auto& [code, aan] : {std::pair{"HBO", true}, std::pair{"DGHBO", true}, std::pair{"HBOSUB", true},
                                    std::pair{"HBO5", false}, std::pair{"hbo", false}, std::pair{"C", false}}) {
        cds->FieldByName(S("AT_CODE"))->SetAsString(S(code));
        EXPECT_EQ(form->LESamenwerking->isEnabled(), aan) << code;
    }
    form->CancelRecord();
}

// Keeps one pointer to the session's checks for the whole test, but fetches the certificate from
// it again for each comparison, so that a reload inside the object is noticed.
TEST_F(AttestenTest, ChangingTheOfficialCertificateReloadsTheSessionsChecksOnce)
{
    TStudiebewijsControleData* controle = FDM->GetStudiebewijsControleData();
    ASSERT_NE(controle, nullptr);
    ASSERT_EQ(controle->GetAttesten()->GetAttestByID(75102)->OffStudiebewijs()->OSBID(), 75001);
    Volledig(75102);
    TAttestenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->CDSAttesten;
    ASSERT_TRUE(cds->Locate(S("AT_ID"), QVariant(75102)));
    Trigger(form, "AWijzigen");
    Child<TQumoLookupEdit>(form, "LECodeDiscimus")->SetLookupID(66002);
    EXPECT_EQ(Veld(*cds, "AT_CODEDISCIMUS"), S("472"));
    EXPECT_EQ(Bewaar(form), "");
    EXPECT_EQ(Value(S("SELECT AT_OFFSTUDIEBEWIJS_FK FROM ATTEST WHERE AT_ID = 75102")).toInt(), 66002);
    EXPECT_EQ(controle->GetAttesten()->GetAttestByID(75102)->OffStudiebewijs()->OSBID(), 66002);

    // A change of anything else leaves the checks as they are: the server's
    // row changes behind them and they keep what they read.
    Exec(S("UPDATE ATTEST SET AT_OFFSTUDIEBEWIJS_FK = 66001 WHERE AT_ID = 75102"));
    // Brings 66001 into the screen's row, so that the following edit differs in the printed name
    // alone and doesn't count as a change of the official certificate.
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("AT_ID"), QVariant(75102)));
    Trigger(form, "AWijzigen");
    cds->FieldByName(S("AT_NAAMAFDRUK"))->SetAsString(S("Attest C"));
    EXPECT_EQ(Bewaar(form), "");
    // The database now says 66001. Still finding 66002 proves that this post caused no reload.
    EXPECT_EQ(controle->GetAttesten()->GetAttestByID(75102)->OffStudiebewijs()->OSBID(), 66002);
}

TEST_F(AttestenTest, TheReportsListTheInstitutionsCertificates)
{
    TAttestenForm* form = OpenVoor(2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSAttesten->Locate(S("AT_ID"), QVariant(80010)));
    QStringList params;
    // Copies the parameters the screen hands to the report, so they can be checked beside the text
    // of the PDF.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir dir;
    for (const char* rapport : {"Fiche attest", "Overzicht officiele attesten", "Overzicht eigen attesten"}) {
        SCOPED_TRACE(rapport);
        const QString file = dir.filePath(S(rapport) + S(".pdf"));
        form->ReportExport(S(rapport), S("PDF"), file, false);
        const QString tekst = Pdftext::Text(file);
        // On a failure the whole text read from the PDF is printed, which shows whether the title,
        // the institution or the row is missing.
        EXPECT_TRUE(tekst.contains(S(rapport))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Instelling 2"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("Officieel getuigschrift (vervallen)"))) << tekst.toStdString();
        EXPECT_TRUE(params.contains(S("IS_ID=2")));
        EXPECT_TRUE(params.contains(S("AT_ID=80010")));
    }
}
