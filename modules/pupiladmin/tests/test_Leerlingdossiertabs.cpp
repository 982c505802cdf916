// The free fields, IQ tests, education at home and special-needs reports of
// a pupil on the demo school (Lars Jacobs, pupil 4, enrolment 4), and the
// server jobs of the characteristics search and the parent-website
// accounts.

#include "Frmleerlingdossiertabs.h"
#include "Frmleerlingkenmerken.h"
#include "Frawebusers.h"
#include "Frmleerlingcontract.h"
#include "Modaldialogs.h"
#include "widgets/Fradocuments.h"
#include "widgets/Frmresetuserwachtwoord.h"
#include "docs/Mgrdocument.h"
#include "Dlgkoppelleerling.h"
#include "Regpupiladmin.h"
#include "Pdftext.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Regbasescreens.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Iscolor.h"
#include "Embeddedserver.h"
#include "jobs/Leerlingdossierjobs.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchmanager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs each test against its own embedded server, with scripted dialogs in place of real message
// boxes. A test opens a real form, drives it through its fields, buttons and actions, and then
// checks two places: what the form shows and what the server tables hold. The session, the
// registered screens and the caches are process-wide, so SetUp builds them and TearDown takes them
// down again around each test. A record id seen in a test refers to the demo data, unless that
// test inserted the row itself.
class LeerlingDossierTest : public ::testing::Test
{
protected:
    // The order matters: the configuration directory and the application key are set before the
    // session starts, and the server is made the default before the data module is built on its
    // connection. Screens are registered last; the tests create their forms by class name, which
    // relies on that registration.
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        // Kept so that TearDown can put it back, because the application manager outlives the
        // test.
        FFormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(S("LeerlingDossierTest"));
        FServer.MakeDefault();
        Adminprefs::SetDefaultAdminPrefs();
        FDM = std::make_unique<TQumoAdminDataModule>(FServer.Connection());
        FDM->StartSession(QString());
        FDM->LoadDBParams();
        Regbasescreens::RegisterBaseScreens(FormManager());
        Regpupiladmin::Register(FormManager());
    }

    // Undoes SetUp roughly from the outside in: first the forms, then the registries and caches,
    // then the data module. The forms must go first because they still use data sets that hang on
    // the data module.
    void TearDown() override
    {
        // The open forms are gathered before the first delete, since closing a form can change the
        // list being walked. QPointer covers a form that disappears along with an earlier one,
        // such as a tab with its list: the pointer turns null, and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : open)
            delete form.data();
        // Checked after the forms are gone, so that a dialog raised while closing them counts too.
        // An empty string means there is nothing to report.
        EXPECT_EQ(FDialogs.Verify(), std::string());
        FormManager().Clear();
        SearchManager().Clear();
        TQumoCachedClientDataSet::ClearCaches();
        FDM.reset();
        Iscolor::ClearColorCodes();
        Datadictionary::Clear();
        Adminprefs::SetDefaultAdminPrefs();
        Mgrapp::ApplicationManager().SetApplicationKey(FFormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // Reads the first column of the first row straight from the server, past the client data sets,
    // so a test sees what was really stored. Without a row it returns an invalid QVariant, which
    // reads as 0 through toInt() and as null through isNull().
    QVariant OnServer(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // A tab of a pupil, opened from the pupil list of the institution (its
    // rows carry IS_ID, SC_ID and the enrolment IU_ID).
    template <class T>
    T* Tab(int instelling, int pupil)
    {
        // Creates the list together with the browser it depends on, so that the institution can be
        // chosen in that master before a pupil is looked up.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseLeerlingForm")));
        // EXPECT with a separate return, because the ASSERT macros can only be used in a function
        // that returns void. Callers check the returned pointer with ASSERT_NE themselves.
        EXPECT_NE(lijst, nullptr);
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        // The institution comes first: the pupil list shows the pupils of the current institution,
        // so the pupil can only be located after this move.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), instelling));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("LL_ID"), pupil)) << pupil;
        // The tab gets the list's data source as its master and therefore works on the pupil row
        // just located.
        auto* tab = dynamic_cast<T*>(Mgrdock::NewQumoForm(lijst, T::StaticClassName(), lijst->MainDataSource()));
        EXPECT_NE(tab, nullptr);
        return tab;
    }

    // Finds a widget by object name at any depth below the form. Both the name and the type W must
    // match; otherwise the test is marked as failed and null is returned.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TScriptedDialogs FDialogs;
    TTestServer FServer;
    // Declared after FServer, so that it is destroyed before the server whose connection it uses,
    // even where TearDown did not reset it.
    std::unique_ptr<TQumoAdminDataModule> FDM;

private:
    QTemporaryDir FConfig;
    QString FFormerKey;
};

TEST_F(LeerlingDossierTest, FreeFieldsTakeTheSchoolsCaptionsAndCheckANationalNumberField)
{
    auto* tab = Tab<TLeerlingVrijveldForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    EXPECT_EQ(Child<QLabel>(tab, "LEVRIJVELD1")->text(), S("Hobby"));
    EXPECT_EQ(Child<QLabel>(tab, "LEVRIJVELD8")->text(), S("Rijksregisternummer moeder"));
    EXPECT_EQ(Child<TQumoDBCheckFlags>(tab, "CBVLAG2")->text(), S("Zwembrevet"));
    EXPECT_EQ(Child<QLineEdit>(tab, "EDVRIJVELD1")->text(), S("Scouts"));
    // The free fields are columns of the pupil's own LEERLING row, so this tab only edits; there
    // is no separate record to add or remove.
    EXPECT_FALSE(tab->CanInsert());
    EXPECT_FALSE(tab->CanDelete());

    // The first nine digits, 123456789, leave 39 modulo 97, so the last two would have to be 97 -
    // 39 = 58. They are 01, and saving is refused.
    Typing::Type(Child<QLineEdit>(tab, "EDVRIJVELD8"), S("12345678901"));
    tab->RecordAction(S("ABewaren"))->trigger();
    // The message opens with the caption the school gave the field, not with the column name, so
    // the user can find the field on the screen.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Rijksregisternummer moeder : "))) << FDialogs.Last().Text.toStdString();
    // A refused save leaves the record in edit with the typed value still there, and nothing has
    // reached the server.
    EXPECT_EQ(tab->CDSLeerlingVrijvelden()->State(), dsEdit);
    EXPECT_TRUE(OnServer(S("SELECT LL_VRIJVELD8 FROM LEERLING WHERE LL_ID = 4")).isNull());

    // A valid number (850730033 mod 97 is 69, 97 - 69 = 28) passes.
    tab->CDSLeerlingVrijvelden()->FieldByName(S("LL_VRIJVELD8"))->SetAsString(S("85073003328"));
    tab->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(OnServer(S("SELECT LL_VRIJVELD8 FROM LEERLING WHERE LL_ID = 4")).toString(), S("85073003328"));
}

TEST_F(LeerlingDossierTest, AnIQScoreBelowZeroIsRefusedAtOnce)
{
    auto* tab = Tab<TLeerlingIQTestForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    EXPECT_EQ(tab->CDSLeerlingIQ()->RecordCount(), 1);
    EXPECT_EQ(Child<QLabel>(tab, "LBVrijveld1")->text(), S("Opmerking testafname"));
    ASSERT_TRUE(tab->InsertRecord());
    EXPECT_EQ(tab->CDSLeerlingIQ()->FieldByName(S("LQ_DATUM"))->AsDate(), QDate::currentDate());
    TField* totaal = tab->CDSLeerlingIQ()->FieldByName(S("LQ_IQTOTAAL"));
    // The check runs on assignment, not on saving: the call throws and the field keeps its former
    // value, here null.
    EXPECT_ANY_THROW(totaal->SetAsInteger(-1));
    EXPECT_TRUE(totaal->IsNull());
    // Zero is the lowest score that is accepted, so the limit itself lies inside the range.
    totaal->SetAsInteger(0);
    tab->RecordAction(S("ABewaren"))->trigger();
    // The one test from the demo data plus the one just saved.
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM LEERLINGIQ WHERE LQ_LEERLING_FK = 4")).toInt(), 2);
}

TEST_F(LeerlingDossierTest, HomeEducationChecksHoursDistanceAndHolidaysInOrder)
{
    auto* tab = Tab<TLeerlingOnderwijsAanHuisForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    TQumoClientDataSet* cds = tab->CDSLeerlingOnderwijsAanhuis();
    ASSERT_TRUE(tab->InsertRecord());
    // Inserting fills in a default for both parameter fields, so the user does not start with
    // empty required choices.
    EXPECT_FALSE(cds->FieldByName(S("LOH_VERVOLG_FKP"))->IsNull());
    EXPECT_FALSE(cds->FieldByName(S("LOH_VERBLIJFPLAATS_FKP"))->IsNull());
    // Hours run from 1 to 4 and the distance stays below 1000. These limits are checked per field
    // on assignment: 0, 5 and 1000 throw, while 4 and 999 below are accepted.
    EXPECT_ANY_THROW(cds->FieldByName(S("LOH_UREN"))->SetAsInteger(0));
    EXPECT_ANY_THROW(cds->FieldByName(S("LOH_UREN"))->SetAsInteger(5));
    EXPECT_ANY_THROW(cds->FieldByName(S("LOH_AFSTAND"))->SetAsFloat(1000));
    cds->FieldByName(S("LOH_AFSTAND"))->SetAsFloat(999);
    cds->FieldByName(S("LOH_UREN"))->SetAsInteger(4);

    // One attempt to save: the period, the distance and the dialog text that must refuse it.
    struct TGeval
    {
        QDate Van, Tot;
        double Afstand;
        const char* Fout;
    };
    // Each row breaks one rule and meets the others, so the dialog can only name that rule. In the
    // third row, for instance, 5 October and 5 September both lie outside the holidays and only
    // their order is wrong; in the last row the period is fine and 12.5 is not a whole number.
    const TGeval gevallen[] = {
        {QDate(2026, 6, 25), QDate(2026, 7, 5), 12, "De tot datum mag niet in de vakantie liggen"},
        {QDate(2026, 8, 25), QDate(2026, 9, 5), 12, "De van datum mag niet in de vakantie liggen"},
        {QDate(2026, 10, 5), QDate(2026, 9, 5), 12, "De begindatum moet voor de einddatum liggen"},
        {QDate(2025, 9, 1), QDate(2026, 6, 30), 12.5, "Afstand mag geen decimalen bevatten."},
    };
    // The cases share one inserted record, since a refused save leaves it in insert state. Each
    // round therefore sets all three fields again, so that nothing of the previous case remains.
    for (const TGeval& geval : gevallen) {
        cds->FieldByName(S("LOH_VAN"))->SetAsDate(geval.Van);
        cds->FieldByName(S("LOH_TOT"))->SetAsDate(geval.Tot);
        cds->FieldByName(S("LOH_AFSTAND"))->SetAsFloat(geval.Afstand);
        tab->RecordAction(S("ABewaren"))->trigger();
        EXPECT_EQ(FDialogs.Last().Text, S(geval.Fout));
        EXPECT_EQ(cds->State(), dsInsert);
    }
    // The default kind is valid on the start date and was taken.
    EXPECT_FALSE(cds->FieldByName(S("LOH_SOORT_FKP"))->IsNull());
    // The period of the last case, 1 September 2025 to 30 June 2026, was valid, so a whole
    // distance is all that is still needed to save.
    cds->FieldByName(S("LOH_AFSTAND"))->SetAsFloat(12);
    tab->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM LEERLINGONDERWIJSAANHUIS WHERE LOH_INUIT_FK = 4")).toInt(), 1);
}

TEST_F(LeerlingDossierTest, AReportTheDepartmentSentCannotBeChanged)
{
    auto* tab = Tab<TLeerlingVerslagForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    ASSERT_EQ(tab->CDSVerslag()->RecordCount(), 1);
    // A report that came from the department is read-only on three levels: CanEdit says no, the
    // edit box is disabled and EditRecord refuses.
    EXPECT_TRUE(tab->UitDiscimus());
    EXPECT_FALSE(tab->CanEdit());
    EXPECT_FALSE(Child<QLineEdit>(tab, "EDIdentificatie")->isEnabled());
    EXPECT_FALSE(tab->EditRecord());
    // A new one is the school's own.
    ASSERT_TRUE(tab->InsertRecord());
    // The lock belongs to the current record and not to the tab, so it lifts as soon as a new
    // report is started.
    EXPECT_TRUE(Child<QLineEdit>(tab, "EDIdentificatie")->isEnabled());
    Typing::Type(Child<QLineEdit>(tab, "EDIdentificatie"), S("CR000001"));
    tab->CDSVerslag()->FieldByName(S("LLV_GELDIGVAN"))->SetAsDate(QDate(2026, 9, 1));
    tab->RecordAction(S("ABewaren"))->trigger();
    // A report entered at the school is stored without flags, and so it stays editable after
    // saving.
    EXPECT_EQ(OnServer(S("SELECT LLV_FLAGS FROM LEERLINGVERSLAG WHERE LLV_IDENTIFICATIE = 'CR000001'")).toInt(), 0);
    EXPECT_TRUE(tab->CanEdit());
}

// --- characteristics -----------------------------------------------------------------------

namespace {

// Builds a mask from bit positions: Bits({0, 4}) is 1 + 16 = 17. A repeated position changes
// nothing and an empty list gives 0. Positions must stay below 31 to fit a positive int.
int Bits(std::initializer_list<int> bits)
{
    int value = 0;
    for (int bit : bits)
        value |= 1 << bit;
    return value;
}

} // namespace

TEST_F(LeerlingDossierTest, HomeLanguageIndicatorFollowsTheLanguagesOfMotherFatherAndSiblings)
{
    // Bits: mother 0-3, father 4-7, brothers and sisters 8-11 (Dutch,
    // French, other, cannot answer); 24 not Dutch at home.
    struct TGeval
    {
        const char* Naam;
        // The numbers live in a temporary array that lasts as long as the array of cases it
        // initialises. A TGeval copied out of that scope would point at memory that is gone.
        std::initializer_list<int> Talen;
        // Whether the indicator must be set once all the languages have been clicked.
        bool Bit24;
        // Whether the user may set the indicator by hand.
        bool Ingeschakeld;
    };
    // One Dutch speaker out of two is enough to keep the indicator off (second row), but one out
    // of three is not (first row). As soon as a language is known the indicator is derived and
    // locked; only when nobody could answer is it left to the user.
    const TGeval gevallen[] = {
        {"Frans moeder en vader, Nederlands broer/zus", {1, 5, 8}, true, false},
        {"Frans moeder, Nederlands vader, geen broer/zus", {1, 4}, false, false},
        {"Frans moeder en vader, geen broer/zus", {1, 5}, true, false},
        {"Nederlands moeder en vader", {0, 4}, false, false},
        {"Alleen geen antwoord", {3, 7, 11}, false, true},
    };
    auto* tab = Tab<TLeerlingkenmerkenForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    for (const TGeval& geval : gevallen) {
        ASSERT_TRUE(tab->InsertRecord()) << geval.Naam;
        // Real clicks, so that the tab's own handling recalculates bit 24 after each one. The
        // result is read only after the last click, as the values in between may differ.
        for (int bit : geval.Talen)
            tab->Bit(bit)->click();
        const int bits = tab->CDSLeerlingKenmerk()->FieldByName(S("LLK_LEERLINGKENMERKEN"))->AsInteger();
        EXPECT_EQ((bits & (1 << 24)) != 0, geval.Bit24) << geval.Naam;
        EXPECT_EQ(tab->Bit(24)->isEnabled(), geval.Ingeschakeld) << geval.Naam;
        // Drops the clicks, so that the next case starts from a new, empty form.
        tab->CancelRecord();
    }
}

TEST_F(LeerlingDossierTest, MothersDiplomaSetsAndClearsTheLowEducationBitAndTwoAreRefused)
{
    auto* tab = Tab<TLeerlingkenmerkenForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    ASSERT_TRUE(tab->InsertRecord());
    TField* bits = tab->CDSLeerlingKenmerk()->FieldByName(S("LLK_LEERLINGKENMERKEN"));
    tab->Bit(17)->click();
    // Ticking bit 17 also sets bit 23. Comparing with the whole mask requires both bits, where a
    // test for non-zero would pass with only one of them.
    EXPECT_EQ(bits->AsInteger() & Bits({17, 23}), Bits({17, 23}));
    // Bit 23 is derived from the diploma, so the user cannot change it separately.
    EXPECT_FALSE(tab->Bit(23)->isEnabled());
    // The second diploma is ticked while the first still is. The derived bit disappears at once,
    // but the click itself is allowed: the rule of one diploma is only checked on saving.
    tab->Bit(20)->click();
    EXPECT_EQ(bits->AsInteger() & (1 << 23), 0);
    tab->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Hoogst behaalde onderwijsdiploma van moeder mag niet meer dan 1 diploma bevatten"));
    EXPECT_EQ(tab->CDSLeerlingKenmerk()->State(), dsInsert);
    // Unticking 17 leaves 20 as the only diploma. Bit 23 does not come back, so the stored value
    // is exactly 1 << 20.
    tab->Bit(17)->click();
    tab->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(OnServer(S("SELECT LLK_LEERLINGKENMERKEN FROM LEERLINGKENMERK WHERE LLK_LEERLING_FK = 4")).toInt(),
              Bits({20}));
}

TEST_F(LeerlingDossierTest, ACopiedFormIsTodaysWithTheSameAnswersButBit21)
{
    // Inserted before the tab is opened, so that the tab loads this form as the one to copy. It
    // has an old date and includes bit 21, the two things the copy must not take over.
    FServer.Session()->Exec(S("INSERT INTO LEERLINGKENMERK (LLK_ID, LLK_LEERLING_FK, LLK_SCHOOL_FK, LLK_FORMULIERDATUM, "
                              "LLK_LEERLINGKENMERKEN) VALUES (50, 4, 1, '2024-09-01', %1)")
                                .arg(Bits({0, 4, 9, 18, 21, 23})));
    auto* tab = Tab<TLeerlingkenmerkenForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    QAction* kopieer = tab->Action(S("AKopieerFormulier"));
    ASSERT_TRUE(kopieer->isEnabled());
    kopieer->trigger();
    // Copying only starts a new record; nothing is stored until it is saved.
    EXPECT_EQ(tab->CDSLeerlingKenmerk()->State(), dsInsert);
    tab->RecordAction(S("ABewaren"))->trigger();
    QSqlQuery q = FServer.Session()->Exec(S("SELECT LLK_FORMULIERDATUM, LLK_LEERLINGKENMERKEN, LLK_SCHOOL_FK FROM "
                                            "LEERLINGKENMERK WHERE LLK_LEERLING_FK = 4 AND LLK_ID <> 50"));
    // The query leaves out form 50, so a row here is the copy.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDate(), QDate::currentDate());
    // The same list as the source without 21. Bit 23 does come along.
    EXPECT_EQ(q.value(1).toInt(), Bits({0, 4, 9, 18, 23}));
    EXPECT_EQ(q.value(2).toInt(), 1);
}

TEST_F(LeerlingDossierTest, AnotherSchoolsFormCanBeReadButNotChangedOrDeleted)
{
    // Marie Claes (7) has a form of De Zonnebloem and one of Sint-Michiels.
    auto* tab = Tab<TLeerlingkenmerkenForm>(2, 7);
    ASSERT_NE(tab, nullptr);
    tab->show();
    TQumoClientDataSet* cds = tab->CDSLeerlingKenmerk();
    ASSERT_EQ(cds->RecordCount(), 2);
    // The rights follow the current row: form 4 belongs to the other school and form 5 to the
    // school the tab was opened from. Moving between the two must switch both the delete right and
    // the tick boxes.
    ASSERT_TRUE(cds->Locate(S("LLK_ID"), 4));
    EXPECT_FALSE(tab->CanDelete());
    EXPECT_FALSE(tab->Bit(0)->isEnabled());
    EXPECT_FALSE(tab->Bit(19)->isEnabled());
    ASSERT_TRUE(cds->Locate(S("LLK_ID"), 5));
    EXPECT_TRUE(tab->CanDelete());
    EXPECT_TRUE(tab->Bit(0)->isEnabled());
}

TEST_F(LeerlingDossierTest, TheSearchIsQueuedThroughTheTabAndRefusedWhileOneWaits)
{
    // Lotte Peeters's enrolment is registered at the department.
    FServer.Session()->Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 3 WHERE ID_ID = 2"));
    auto* tab = Tab<TLeerlingkenmerkenForm>(1, 1);
    ASSERT_NE(tab, nullptr);
    tab->show();
    QAction* zoek = tab->Action(S("AZoek"));
    ASSERT_TRUE(zoek->isEnabled());
    zoek->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("De zoek leerlingkenmerken call werd in de wachtrij geplaatst"));
    // The search does not run at once: it becomes a row in WEBSERVICECALL that waits with status
    // 'X'.
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 204 AND WC_CALLSTATUS = 'X'")).toInt(), 1);
    // The tab has read its search status again after queuing, and that is what disables the action
    // below.
    EXPECT_EQ(tab->CDSCanSearchGOK()->FieldByName(S("IDA_TYPE"))->AsInteger(), 204);
    EXPECT_FALSE(zoek->isEnabled());
    // A second search while the first waits is refused.
    try {
        // The action is disabled by now, so the method is called directly to reach the check
        // behind it. It must throw and leave the queue at one call.
        tab->ZoekLeerlingkenmerk();
        ADD_FAILURE() << "a second search was queued";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(S("Er staat nog een registreer leerlingkenmerk formulier in de wachtrij.")));
    }
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 204")).toInt(), 1);
}

// --- parent-website accounts ---------------------------------------------------------------------

TEST_F(LeerlingDossierTest, APupilsAccountsShowTheLinkCodeAndOnlyParentAccountsCanBeDeleted)
{
    auto* tab = Tab<TLeerlingGebruikersForm>(1, 4);
    ASSERT_NE(tab, nullptr);
    tab->show();
    TQumoClientDataSet* users = tab->Frame()->CDSWEBUsers();
    EXPECT_EQ(users->RecordCount(), 2); // Griet Mertens's and his own; Pieter Jacobs's is in creation
    EXPECT_EQ(Child<QLineEdit>(tab, "EDKoppelcode")->text(), S("LJ4K8P2M"));
    tab->KopieerKoppelcode();
    EXPECT_EQ(QApplication::clipboard()->text(), S("LJ4K8P2M"));
    // Account 103 is the pupil's own. It has no page with links and cannot be deleted from here,
    // unlike the parent account 101 further down.
    ASSERT_TRUE(users->Locate(S("U_ID"), 103));
    EXPECT_EQ(users->FieldByName(S("Rol"))->AsString(), S("Leerling"));
    EXPECT_FALSE(tab->Frame()->Pages()->isTabVisible(1));
    EXPECT_FALSE(tab->CanDelete());
    ASSERT_TRUE(users->Locate(S("U_ID"), 101));
    EXPECT_EQ(users->FieldByName(S("Rol"))->AsString(), S("Moeder"));
    EXPECT_TRUE(tab->Frame()->Pages()->isTabVisible(1));
    // This parent is linked to two pupils, and the frame shows both links although the tab was
    // opened for one of them.
    EXPECT_EQ(tab->Frame()->CDSKoppelingen()->RecordCount(), 2);
    EXPECT_FALSE(Child<QLineEdit>(tab, "EDEmail")->isEnabled()); // the login is the address
    EXPECT_TRUE(tab->CanDelete());
    // The answer has to be ready before DeleteRecord, which asks for confirmation while it runs.
    FDialogs.ExpectQuestion(mrYes);
    ASSERT_TRUE(tab->DeleteRecord());
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKER WHERE U_ID = 101")).toInt(), 0);
    // Deleting the parent's account leaves the pupil's own account alone.
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKER WHERE U_ID = 103")).toInt(), 1);
}

TEST_F(LeerlingDossierTest, AnInvalidReplyAddressIsRefusedUnlessTheLoginIsTheAddress)
{
    auto* form = dynamic_cast<TUsersWebForm*>(Mgrdock::NewQumoForm(nullptr, TUsersWebForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    form->show();
    TQumoClientDataSet* users = form->Frame()->CDSWEBUsers();
    ASSERT_TRUE(users->Locate(S("U_ID"), 1)); // els.peeters: no "@" in the login
    ASSERT_TRUE(form->EditRecord());
    // There is nothing after the "@", so this is not a complete address.
    users->FieldByName(S("U_EMAIL"))->SetAsString(S("els.peeters@"));
    form->RecordAction(S("ABewaren"))->trigger();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Veld Antwoord E-mail adres bevat geen geldig mailadres ("))) 
        << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(users->State(), dsEdit);
    // An empty reply address is allowed; only one that is filled in has to be valid.
    users->FieldByName(S("U_EMAIL"))->Clear();
    form->RecordAction(S("ABewaren"))->trigger();
    EXPECT_TRUE(OnServer(S("SELECT U_EMAIL FROM WEBGEBRUIKER WHERE U_ID = 1")).isNull());
}

TEST_F(LeerlingDossierTest, ActivatingAnAccountInCreationTakesItOffTheList)
{
    auto* form = dynamic_cast<TUsersWebForm*>(Mgrdock::NewQumoForm(nullptr, TUsersWebForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    form->show();
    TWebUsersFrame* frame = form->Frame();
    // An account in creation is missing from the normal list, and activation is only offered once
    // the box below shows those accounts.
    EXPECT_FALSE(frame->CDSWEBUsers()->Locate(S("U_ID"), 102));
    EXPECT_FALSE(frame->Action(S("AActiveren"))->isEnabled());
    frame->CBInCreatie()->click();
    ASSERT_EQ(frame->CDSWEBUsers()->RecordCount(), 1);
    ASSERT_TRUE(frame->Action(S("AActiveren"))->isEnabled());
    frame->Action(S("AActiveren"))->trigger();
    // Activating clears the flag that the list is filtered on, so the account drops out of the
    // list at once.
    EXPECT_EQ(frame->CDSWEBUsers()->RecordCount(), 0);
    EXPECT_EQ(OnServer(S("SELECT U_APPFLAGS FROM WEBGEBRUIKER WHERE U_ID = 102")).toInt(), 0);
}

TEST_F(LeerlingDossierTest, ACancelledLinkDialogLeavesNoLinkAndOkLinksByTheCode)
{
    auto* form = dynamic_cast<TUsersWebForm*>(Mgrdock::NewQumoForm(nullptr, TUsersWebForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    form->show();
    TWebUsersFrame* frame = form->Frame();
    ASSERT_TRUE(frame->CDSWEBUsers()->Locate(S("U_ID"), 2));
    const int voor = OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKERKOPPELING")).toInt();
    // WithModal opens the dialog through the first function and works in it through the second. It
    // returns true here, where the dialog is cancelled, as well as below, where it is accepted, so
    // the outcome has to be checked in the data.
    EXPECT_TRUE(Modaldialogs::WithModal<TKoppelLeerlingDlg>([&] { frame->Action(S("AKoppelLeerling"))->trigger(); },
                                              [](TKoppelLeerlingDlg& dialog) {
                                                  dialog.findChild<QPushButton*>(S("BAnnuleren"))->click();
                                              }));
    EXPECT_EQ(frame->CDSKoppelingen()->State(), dsBrowse);
    // No change may stay behind in the client data set either, since a later save would still send
    // it.
    EXPECT_EQ(frame->CDSKoppelingen()->ChangeCount(), 0);
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKERKOPPELING")).toInt(), voor);

    EXPECT_TRUE(Modaldialogs::WithModal<TKoppelLeerlingDlg>([&] { frame->Action(S("AKoppelLeerling"))->trigger(); },
                                              [](TKoppelLeerlingDlg& dialog) {
                                                  // The position in the list is not the stored value:
                                                  // index 0 is saved as UK_ROL 1.
                                                  dialog.CBRol()->setCurrentIndex(0); // Vader
                                                  dialog.EKoppelcode()->setText(S("FM5T3R9W"));
                                                  dialog.AOK()->trigger();
                                              }));
    // The link code is all the dialog was given about the pupil; it was resolved to pupil 5.
    EXPECT_EQ(OnServer(S("SELECT UK_SOURCE_FK FROM WEBGEBRUIKERKOPPELING WHERE UK_USER_FK = 2 AND UK_ROL = 1")).toInt(), 5);
}

TEST_F(LeerlingDossierTest, TheCleanUpScreenFindsNothingWhenEveryAccountIsLinked)
{
    // Links each account that has no link yet, apart from the pupils' own accounts, so that none
    // is left to find. The new key is 500 + U_ID, which gives each account a different one.
    FServer.Session()->Exec(S("INSERT INTO WEBGEBRUIKERKOPPELING (UK_ID, UK_USER_FK, UK_SOURCE_FK, UK_TYPE, UK_ROL) "
                              "SELECT 500 + U_ID, U_ID, 1, 0, 0 FROM WEBGEBRUIKER WHERE U_LEERLING_FK IS NULL AND NOT "
                              "EXISTS (SELECT 1 FROM WEBGEBRUIKERKOPPELING WHERE UK_USER_FK = U_ID)"));
    auto* form = dynamic_cast<TUsersWebForm*>(Mgrdock::NewQumoForm(nullptr, TUsersWebForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    form->show();
    // With no result the screen stays ready for another search: the choices remain enabled and the
    // button keeps its caption.
    form->BOphalen()->click();
    EXPECT_TRUE(form->CDSUsersWeb()->IsEmpty());
    EXPECT_TRUE(form->RBGeenLeerling()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));

    // One unlinked account: found, ticked and deleted after the question.
    FServer.Session()->Exec(S("DELETE FROM WEBGEBRUIKERKOPPELING WHERE UK_USER_FK = 3"));
    form->BOphalen()->click();
    ASSERT_EQ(form->CDSUsersWeb()->RecordCount(), 1);
    // While there are rows, the choices are locked so that the list keeps matching them, and the
    // same button now empties the list.
    EXPECT_FALSE(form->RBGeenLeerling()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    form->findChild<QPushButton*>(S("BAlles"))->click();
    // Deleting works on the ticked rows and asks first. The second argument is the text expected
    // in the question.
    FDialogs.ExpectQuestion(mrYes, "verwijderen van de geselecteerde webgebruikers");
    form->findChild<QPushButton*>(S("BVerwijderen"))->click();
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKER WHERE U_ID = 3")).toInt(), 0);
    EXPECT_TRUE(form->CDSUsersWeb()->IsEmpty());
}

TEST_F(LeerlingDossierTest, ANewPasswordReachesTheServerOnlyAsAHashAndAttemptsAreReset)
{
    FServer.Session()->Exec(S("UPDATE WEBGEBRUIKER SET U_ATTEMPTS = 3 WHERE U_ID = 1"));
    auto* form = dynamic_cast<TUsersWebForm*>(Mgrdock::NewQumoForm(nullptr, TUsersWebForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    form->show();
    TWebUsersFrame* frame = form->Frame();
    ASSERT_TRUE(frame->CDSWEBUsers()->Locate(S("U_ID"), 1));
    // Takes effect on the server straight away, without a separate save.
    frame->Action(S("AResetPogingen"))->trigger();
    EXPECT_EQ(OnServer(S("SELECT U_ATTEMPTS FROM WEBGEBRUIKER WHERE U_ID = 1")).toInt(), 0);

    // Filled inside the dialog callback, because the success message that follows replaces the
    // last dialog.
    QString fout;
    EXPECT_TRUE(Modaldialogs::WithModal<TResetUserWachtwoordForm>(
        [&] { frame->Action(S("AWachtwoord"))->trigger(); },
        [&](TResetUserWachtwoordForm& dialog) {
            dialog.EWachtwoord()->setText(S("Zomer-2027"));
            dialog.EHerhaling()->setText(S("Zomer-2028"));
            // Wrapped as a user action, because this click must be refused and the refusal is then
            // read as a dialog text. The second click has matching passwords and is called
            // directly.
            TQumoForm::RunUserAction([&] { dialog.BOKClick(); });
            fout = FDialogs.Last().Text;
            dialog.EHerhaling()->setText(S("Zomer-2027"));
            dialog.BOKClick();
        }));
    EXPECT_EQ(fout, S("De twee wachtwoorden zijn niet gelijk"));
    EXPECT_EQ(FDialogs.Last().Text, S("Wachtwoord werd succesvol gewijzigd"));
    const QString hash = OnServer(S("SELECT U_PASWOORDHASH FROM WEBGEBRUIKER WHERE U_ID = 1")).toString();
    EXPECT_FALSE(hash.isEmpty());
    EXPECT_FALSE(hash.contains(S("Zomer")));
    // The accounts' data set does not even have a column for the hash, so it cannot reach the
    // client along with the other fields.
    EXPECT_EQ(frame->CDSWEBUsers()->FindField(S("U_PASWOORDHASH")), nullptr);
}

// --- contracts ---------------------------------------------------------------------------------------

namespace {

// Looks up the id of a parameter by type and code, because the contract stores ids while the cases
// below are written with codes. It returns -1 when there is no such row.
qint64 Param(TTestServer& server, const char* type, const char* code)
{
    QSqlQuery q = server.Session()->Exec(
        S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)));
    return q.next() ? q.value(0).toLongLong() : -1;
}

} // namespace

TEST_F(LeerlingDossierTest, AContractOutsideEveryEnrolmentIsRefusedAndOneOverlappingIsLinked)
{
    // Marie Claes (7) is enrolled at Sint-Michiels from 1 September 2026.
    auto* tab = Tab<TLeerlingContractForm>(2, 7);
    ASSERT_NE(tab, nullptr);
    tab->show();
    TQumoClientDataSet* cds = tab->CDSLeerlingContract();
    ASSERT_TRUE(tab->InsertRecord());
    cds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(1);
    // The period ends on 31 August, one day before the enrolment starts, so the two do not
    // overlap.
    cds->FieldByName(S("LC_VAN"))->SetAsDate(QDate(2026, 7, 1));
    cds->FieldByName(S("LC_TOT"))->SetAsDate(QDate(2026, 8, 31));
    tab->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Geen inschrijvingsperiode gevonden die overlapt met stage periode !"));
    EXPECT_EQ(cds->State(), dsInsert);
    // Part of the period is enough: from 20 August to 15 September only the days from 1 September
    // fall within the enrolment, and the contract is linked to it.
    cds->FieldByName(S("LC_VAN"))->SetAsDate(QDate(2026, 8, 20));
    cds->FieldByName(S("LC_TOT"))->SetAsDate(QDate(2026, 9, 15));
    tab->RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(cds->State(), dsBrowse);
    EXPECT_EQ(OnServer(S("SELECT LC_INUIT_FK FROM LEERLINGCONTRACT WHERE LC_VAN = '2026-08-20'")).toInt(), 21);
}

TEST_F(LeerlingDossierTest, DeclarationCodesFollowTheNaceJointCommitteeAndCategoryRules)
{
    auto* tab = Tab<TLeerlingContractForm>(2, 13);
    ASSERT_NE(tab, nullptr);
    tab->show();
    TQumoClientDataSet* cds = tab->CDSLeerlingContract();
    ASSERT_TRUE(tab->InsertRecord());
    // A company brings its NACE code, joint committee and category.
    cds->FieldByName(S("LC_BEDRIJF_FK"))->SetAsInteger(2);
    EXPECT_EQ(cds->FieldByName(S("LC_NACE_FKP"))->AsLargeInt(), Param(FServer, "NACE", "47110"));
    EXPECT_TRUE(cds->FieldByName(S("LC_PARITAIRCOMITEE"))->IsNull());
    EXPECT_EQ(cds->FieldByName(S("LC_RSZKENGETAL_FKP"))->AsLargeInt(), Param(FServer, "RSZK", "000"));

    struct TGeval
    {
        const char* Nace;
        const char* Paritair;
        const char* Rsz;
        // The expected message, or null when the combination must be accepted.
        const char* Fout;
    };
    // The codes exclude each other. A joint committee that is empty or 999 together with category
    // 000 counts as nothing filled in, and then a real NACE code is needed (first and third row).
    // Once either of them is filled in, NACE must be 00000 (the other rows).
    const TGeval gevallen[] = {
        {"00000", "999", "000",
         "Indien paritair comitée niet gekend of 999 en RSZ kengetal is 000, mag de NACE code niet 00000 zijn."},
        {"00000", "", "123", nullptr},
        {"47110", "", "000", nullptr},
        {"47110", "112", "000", "Indien paritair comitée of RSZ kengetal ingevuld is, moet NACE code 00000 zijn"},
        {"00000", "112", "000", nullptr},
    };
    for (const TGeval& geval : gevallen) {
        cds->FieldByName(S("LC_NACE_FKP"))->SetAsLargeInt(Param(FServer, "NACE", geval.Nace));
        cds->FieldByName(S("LC_PARITAIRCOMITEE"))->SetAsString(S(geval.Paritair));
        cds->FieldByName(S("LC_RSZKENGETAL_FKP"))->SetAsLargeInt(Param(FServer, "RSZK", geval.Rsz));
        try {
            tab->CheckCodes();
            EXPECT_EQ(geval.Fout, nullptr) << geval.Nace << " " << geval.Paritair << " " << geval.Rsz;
        } catch (const Exception& e) {
            // Checked first, because the next line makes a string of it and a case that should
            // pass has none.
            ASSERT_NE(geval.Fout, nullptr) << e.Message().toStdString();
            EXPECT_EQ(e.Message(), S(geval.Fout));
        }
    }
    // The project list keeps the company's and the general projects of the period.
    cds->FieldByName(S("LC_VAN"))->SetAsDate(QDate(2026, 2, 2));
    // A project stays in the list if it has no end date or ends on or after the start of the
    // contract, and if it belongs to no company or to company 2, the one chosen above.
    EXPECT_EQ(tab->ProjectFilter(), S("(PJ_Tot is null or '02/02/2026' <= PJ_Tot) and (PJ_Bedrijf_FK is null or "
                                      "PJ_Bedrijf_FK = 2)"));
    // The codes were only checked, so the inserted record is dropped without being stored.
    tab->CancelRecord();
}

TEST_F(LeerlingDossierTest, TheTimetableCopiesADayAndAnEmptyAfternoonClearsTheTargets)
{
    auto* tab = Tab<TLeerlingContractForm>(2, 13);
    ASSERT_NE(tab, nullptr);
    tab->show();
    TQumoClientDataSet* cds = tab->CDSLeerlingContract();
    ASSERT_TRUE(cds->Locate(S("LC_ID"), 1));
    const auto waarde = [cds](const char* veld) { return cds->FieldByName(S(veld))->AsString(); };
    // Monday onto Monday: nothing changes.
    tab->KopieerUurrooster(1, 1 << 1);
    EXPECT_EQ(waarde("LC_ROOSTERMAVAN1"), S("08:30"));
    EXPECT_EQ(waarde("LC_ROOSTERMATOT2"), S("16:30"));
    // Tuesday gets an afternoon of its own, and Monday's is emptied below. Copying must then clear
    // Tuesday's hours and not just skip the empty ones.
    cds->FieldByName(S("LC_ROOSTERDIVAN2"))->SetAsString(S("13:00"));
    cds->FieldByName(S("LC_ROOSTERDITOT2"))->SetAsString(S("16:00"));
    cds->FieldByName(S("LC_ROOSTERMAVAN2"))->Clear();
    cds->FieldByName(S("LC_ROOSTERMATOT2"))->Clear();
    // The source is a day number and the targets are a mask with one bit per day: 1 is Monday, so
    // bits 2 and 3, together 12, are Tuesday and Wednesday.
    tab->KopieerUurrooster(1, (1 << 2) | (1 << 3));
    tab->RecordAction(S("ABewaren"))->trigger();
    QSqlQuery q = FServer.Session()->Exec(S("SELECT LC_ROOSTERDIVAN1, LC_ROOSTERDITOT1, LC_ROOSTERDIVAN2, "
                                            "LC_ROOSTERWOTOT1, LC_ROOSTERWOVAN2 FROM LEERLINGCONTRACT WHERE LC_ID = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), S("08:30"));
    EXPECT_EQ(q.value(1).toString(), S("12:00"));
    // The morning was copied and the old 13:00 is gone: an empty source field overwrites the
    // target.
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_EQ(q.value(3).toString(), S("12:00"));
    EXPECT_TRUE(q.value(4).isNull());
}

TEST_F(LeerlingDossierTest, TheStaffViewChangesOnlyItsOwnContractsAndTheCabinetListsTheContractsDocuments)
{
    auto* tab = Tab<TLeerlingMijnContractForm>(2, 13);
    ASSERT_NE(tab, nullptr);
    tab->show();
    ASSERT_TRUE(tab->CDSLeerlingContract()->Locate(S("LC_ID"), 1));
    // The same contract stays current; only the staff member changes, and the rights must follow
    // at once.
    tab->SetPSID(4); // neither supervisor nor coordinator of it
    EXPECT_FALSE(tab->CanEdit());
    EXPECT_FALSE(tab->CanDelete());
    EXPECT_FALSE(tab->EditRecord());
    tab->SetPSID(3); // its school supervisor
    EXPECT_TRUE(tab->CanEdit());

    TDocumentsFrame* documenten = tab->KastDocumenten()->Documents();
    ASSERT_EQ(documenten->Count(), 1);
    EXPECT_EQ(documenten->Document(0)->GetOmschrijving(), S("Getekende stageovereenkomst"));
    EXPECT_TRUE(documenten->AllowAdd());
}

// --- prints ------------------------------------------------------------------------------------------

TEST_F(LeerlingDossierTest, TheTabsPrintsRenderToPdf)
{
    QTemporaryDir out;
    // Exports one report to a PDF named after it and looks for a text in the result. The text
    // comes from the data or the title, so a report that renders without its contents fails.
    const auto print = [&](TQumoDBForm* form, const char* report, const char* expected) {
        // Adds the report name to a failure, since all prints fail on the same lines.
        SCOPED_TRACE(report);
        const QString file = out.filePath(S(report) + S(".pdf"));
        form->ReportExport(S(report), S("PDF"), file, false);
        const QString text = Pdftext::Text(file);
        EXPECT_TRUE(text.contains(S(expected))) << text.toStdString();
    };
    // The forms are not shown here: a print needs the form and its data, not a visible window.
    auto* contract = Tab<TLeerlingContractForm>(2, 13);
    print(contract, "Stageovereenkomst", "Garage Van Hecke");
    print(contract, "Overzicht contracten leerling", "02/02/2026");
    auto* iq = Tab<TLeerlingIQTestForm>(1, 4);
    print(iq, "Overzicht tests", "104");
    print(iq, "Fiche test", "20/11/2025");
    auto* oah = Tab<TLeerlingOnderwijsAanHuisForm>(1, 4);
    print(oah, "Fiche", "Leerling onderwijs aan huis");
    auto* kenmerken = Tab<TLeerlingkenmerkenForm>(2, 7);
    print(kenmerken, "Brief leerlingkenmerken", "023456");
    auto* accounts = dynamic_cast<TUsersWebForm*>(Mgrdock::NewQumoForm(nullptr, TUsersWebForm::StaticClassName()));
    print(accounts, "Fiche webgebruiker", "griet.mertens@example.be");
    print(accounts, "Lijst webgebruikers", "Griet Mertens");
}

// --- server jobs -----------------------------------------------------------------------------

TEST_F(LeerlingDossierTest, TheCleanUpListsOnlyUnlinkedParentAccountsAndDeletesTheTickedOnes)
{
    TEmbeddedSession* session = FServer.Session().get();
    using namespace Leerlingdossierjobs;
    // Preparing only collects: the accounts found become JOBDATA rows under the given job id.
    // Executing then works on those rows and CleanJob removes them. The three runs use different
    // ids, so their rows cannot mix.
    session->PrepareJob(JobOnderhoudWebgebruikers, 900, QVariantList{false});
    const int gevonden = OnServer(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = 900")).toInt();
    // The same condition written out directly in SQL, so the count does not depend on the demo
    // data having a fixed number of unlinked accounts.
    EXPECT_EQ(gevonden, OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKER WHERE U_LEERLING_FK IS NULL AND NOT EXISTS "
                                   "(SELECT 1 FROM WEBGEBRUIKERKOPPELING WHERE UK_USER_FK = U_ID)"))
                            .toInt());
    // 101 has links and 103 is a pupil's own account, so neither may be offered for deletion.
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = 900 AND J_INTEGER1 IN (101, 103)")).toInt(), 0);
    session->CleanJob(JobOnderhoudWebgebruikers, 900, QVariant());

    // Linked to two pupils who are enrolled: not found either way.
    session->PrepareJob(JobOnderhoudWebgebruikers, 901, QVariantList{true});
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = 901 AND J_INTEGER1 = 101")).toInt(), 0);
    session->CleanJob(JobOnderhoudWebgebruikers, 901, QVariant());

    // Without its links, account 102 becomes one that the next run finds.
    session->Exec(S("DELETE FROM WEBGEBRUIKERKOPPELING WHERE UK_USER_FK = 102"));
    session->PrepareJob(JobOnderhoudWebgebruikers, 902, QVariantList{false});
    // Does what ticking the row on the screen does; '+' is the stored form of true.
    session->Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBID = 902 AND J_INTEGER1 = 102"));
    session->ExecuteJob(JobOnderhoudWebgebruikers, 902, QVariantList{false});
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKER WHERE U_ID = 102")).toInt(), 0);
    // Account 101 was not in the list, so deleting the ticked rows leaves it in place.
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBGEBRUIKER WHERE U_ID = 101")).toInt(), 1);
    session->CleanJob(JobOnderhoudWebgebruikers, 902, QVariant());
}

TEST_F(LeerlingDossierTest, ASearchOfCharacteristicsIsQueuedOnceAndAPasswordIsStoredOnlyHashed)
{
    TEmbeddedSession* session = FServer.Session().get();
    using namespace Leerlingdossierjobs;
    const QVariantList data{1, 1, 1, 1};
    // Runs the job directly on the server, without the tab, so the refusal of a second search is
    // shown to come from the server and not only from the disabled action.
    session->ExecuteJob(JobZoekLeerlingkenmerken, JobZoekLeerlingkenmerken, data);
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 204 AND WC_CALLSTATUS = 'X'")).toInt(), 1);
    try {
        session->ExecuteJob(JobZoekLeerlingkenmerken, JobZoekLeerlingkenmerken, data);
        ADD_FAILURE() << "a second search was queued";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(S("Er staat nog een registreer leerlingkenmerk formulier in de wachtrij.")));
    }
    EXPECT_EQ(OnServer(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 204")).toInt(), 1);

    // The job receives the account and the new password; only the hash may end up in the table.
    session->ExecuteJob(JobWebgebruikerWachtwoord, JobWebgebruikerWachtwoord, QVariantList{101, S("Geheim-2026!")});
    const QString opgeslagen = OnServer(S("SELECT U_PASWOORDHASH FROM WEBGEBRUIKER WHERE U_ID = 101")).toString();
    EXPECT_FALSE(opgeslagen.isEmpty());
    EXPECT_FALSE(opgeslagen.contains(S("Geheim")));
    // No account provider sends it.
    for (const char* provider : {"DSPLeerlingUsers", "DSPOuderUsers"}) {
        const TDataPacket rows = session->GetRecords(S(provider), {{S("LL_ID"), 4}});
        // -1 means that the packet has no such column at all, which is stricter than a column that
        // is empty.
        EXPECT_EQ(rows.FieldIndex(S("U_PASWOORDHASH")), -1) << provider;
        EXPECT_EQ(rows.FieldIndex(S("U_PASWOORD")), -1) << provider;
        // Makes sure that the provider really returned accounts and that the checks above were not
        // made on an empty answer.
        EXPECT_GT(rows.Rows.size(), 0) << provider;
    }
}

} // namespace
