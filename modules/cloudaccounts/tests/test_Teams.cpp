// The demo school's Office 365 teams, opened from the menu over the tenant
// and the institution overviews, against the loopback Graph peer: the list
// and the teams it lets the user enter, which single-team actions each
// team's interface and state allow, the calls of job 465 with the team's
// information and members as Graph's samples give them (accented names
// intact), and the school-side members added and removed through job 464.

#include "Frmazureactivedirectories.h"
#include "Frmo365coe.h"
#include "Frmo365teams.h"
#include "O365groupmemberdatasource.h"
#include "Tenantpeertest.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the real forms through their named widgets and checks three places after each step: the
// form's datasets, the database, and the calls the Graph peer recorded. Nearly everything hangs on
// the current record of CDSTeams, so a test first locates a team and then clicks, and moving to
// another team changes the buttons and empties what was fetched. FDialogs collects the messages
// and answers questions, which must be announced before the click that raises them. Column walks a
// dataset and so loses the current record; a test that still needs a team has to locate it
// afterwards.
class TeamsTest : public TTenantPeerTest
{
protected:
    TeamsTest() : TTenantPeerTest("TeamsTest") {}

    template <class T>
    T* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<T>();
    }

    // Reads the rows in the dataset's own order and within its current filter, so a comparison
    // checks sorting and filtering as well. The cursor is left at the end.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // Uses EXPECT because the ASSERT macros of Google Test return without a value and cannot stand
    // in a function that returns a pointer. A missing widget is therefore reported by name, but
    // the caller still receives a null pointer.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // A missing button also gives false, but Child has then recorded a failure, so a renamed
    // button cannot pass for a disabled one.
    static bool Aan(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        return button && button->isEnabled();
    }

    // Qt ignores click() on a disabled button, so without the check on isEnabled a test would go
    // on as if the action had run. The ASSERT macros leave this helper only; the calling test
    // continues after the failure is recorded.
    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    // The "Leden toevoegen" list of a tab, shown as the user opens it.
    static TQumoClientDataSet* ToonTab(TO365TeamsPerTenantForm* form, int tab)
    {
        // The tab widgets are nested, so they are opened from the outside in: the members page,
        // the page for adding, then the list itself. The index of the innermost tab is also the
        // number of its dataset in CDSSelectie.
        Child<QTabWidget>(form, "PCTeam")->setCurrentIndex(3);
        Child<QTabWidget>(form, "PCQumoLeden")->setCurrentIndex(1);
        Child<QTabWidget>(form, "PCLedenToevoegen")->setCurrentIndex(tab);
        return form->CDSSelectie(tab);
    }

    // Column 0 holds the displayed name. The rows are read through the model, so they come in the
    // order and with the filter the grid would show.
    static QStringList Namen(const TGroupMembersDataSource* bron)
    {
        QStringList namen;
        for (int i = 0; i < bron->rowCount(); ++i)
            namen << bron->data(bron->index(i, 0)).toString();
        return namen;
    }

    // Gives one "METHOD path" text per recorded call, in the order of GraphCalls. Bodies are left
    // out; a test that needs them reads GraphCalls itself.
    QStringList Paden()
    {
        QStringList paden;
        for (const QJsonObject& call : GraphCalls())
            paden << call.value(S("method")).toString() + QLatin1Char(' ') + call.value(S("path")).toString();
        return paden;
    }
};

TEST_F(TeamsTest, TheTenantScreenShowsTheYearsTeamsAndEntersNone)
{
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    // GetMasterBrowserForm gives a general form, so the cast checks that the menu opened this
    // screen over the tenant overview and not over the institution overview.
    auto* master = dynamic_cast<TO365OverzichtAzureActiveDirectoriesForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->AppTypeSV(), 1);
    EXPECT_EQ(Child<QLabel>(form, "LBMaster")->text(), S("Demoschool"));
    EXPECT_EQ(Column(form->CDSTeams(), "OGR_OMSCHRIJVING"),
              (QStringList{S("1A_WISK"), S("6A_ALG"), S("6A_Archief"), S("6A_Frans"), S("Klas 6A")}));
    // Column has left the cursor at the end, so the archived team is made current again before its
    // fields are read.
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3702));
    EXPECT_EQ(form->CDSTeams()->FieldByName(S("StatusObject"))->AsString(), S("Creatie ok"));
    EXPECT_TRUE(form->CDSTeams()->FieldByName(S("OGR_ARCHIEVED"))->AsBoolean());
    EXPECT_FALSE(Enabled(form, "ANieuw")) << "no team is entered per tenant";

    // The state filter; another school year closes the list.
    auto* status = Child<QComboBox>(form, "CBStatus");
    // Index 0 of the combo box means no filter, which moves every state up by one: state 2, a
    // failed creation, is at index 3.
    status->setCurrentIndex(2 + 1);
    EXPECT_EQ(Column(form->CDSTeams(), "OGR_OMSCHRIJVING"), QStringList{S("6A_Frans")});
    status->setCurrentIndex(0);
    // Choosing another year only closes the list. It is filled again by BTeamsTonen, so the test
    // checks the closed state first and the empty result afterwards.
    Child<TQumoLookupEdit>(form, "LUSchooljaar")->SetLookupID(1);
    EXPECT_FALSE(form->CDSTeams()->Active());
    Klik(form, "BTeamsTonen");
    EXPECT_TRUE(form->CDSTeams()->IsEmpty()) << "no teams in 2025-2026";
}

// The forms are created by class name, outside the menu, because the menu would supply the right
// master. Each screen is given the other's overview and has to refuse it by throwing.
TEST_F(TeamsTest, EachScreenRefusesAMasterOfTheOtherKind)
{
    LoadModule("cloudaccounts");
    struct TGeval
    {
        const char* Lijst;
        const char* Scherm;
        const char* Fout;
    };
    for (const TGeval& c :
         {TGeval{"TO365InstellingenEntiteitenForm", "TO365TeamsPerTenantForm",
                 "Interne fout: Masterbrowserform moet Overzicht active directories form zijn"},
          TGeval{"TO365OverzichtAzureActiveDirectoriesForm", "TO365TeamsPerInstellingForm",
                 "Interne fout: Masterbrowserform moet Overzicht instelling entiteiten form zijn"}}) {
        SCOPED_TRACE(c.Scherm);
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S(c.Lijst)));
        ASSERT_NE(lijst, nullptr);
        QString fout;
        try {
            // The result is not kept, since no form is expected. If the constructor did not throw,
            // fout would stay empty and the comparison below would fail.
            Mgrdock::NewQumoForm(lijst, S(c.Scherm), lijst->MainDataSource());
        } catch (const EQumoError& e) {
            fout = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(fout, S(c.Fout));
        // The list was created without a parent, so the test has to delete it itself.
        delete lijst;
    }
}

TEST_F(TeamsTest, TheInstitutionScreenEntersATeamOnlyForAChosenYear)
{
    auto* form = Open<TO365TeamsPerInstellingForm>();
    ASSERT_NE(form, nullptr);
    auto* master = dynamic_cast<TO365InstellingenEntiteitenForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->AppType(), 1);
    EXPECT_EQ(Child<QLabel>(form, "LBMaster")->text(), S("De Zonnebloem"));
    EXPECT_EQ(Column(form->CDSTeams(), "OGR_OMSCHRIJVING"),
              (QStringList{S("6A_ALG"), S("6A_Archief"), S("6A_Frans"), S("Klas 6A")}));
    EXPECT_EQ(Column(form->CDSIngVak(), "IV_CODE"),
              (QStringList{S("AARDR"), S("ALG"), S("NED"), S("wisk")}));

    auto* jaar = Child<TQumoLookupEdit>(form, "LUSchooljaar");
    // A lookup id of -1 means nothing chosen. The year is cleared on purpose to see ANieuw
    // disabled, then set to 2 and the list shown again, because entering a team needs both.
    jaar->SetLookupID(-1);
    EXPECT_FALSE(Enabled(form, "ANieuw")) << "not before a school year is chosen";
    jaar->SetLookupID(2);
    Klik(form, "BTeamsTonen");
    ASSERT_TRUE(Enabled(form, "ANieuw"));
    Trigger(form, "ANieuw");
    // The name differs from the existing 6A_Frans in case only, and is still accepted as a new
    // team.
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("6A_FRANS"));
    Child<TQumoLookupEdit>(form, "LUIngVak")->SetLookupID(1482);
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Verify(), "");
    // Only the name and the subject were entered, so the remaining columns must be filled in
    // without the user: flags 2 for the team interface, group type 23, year 2, and 1 for the
    // institution and both tenant keys. The last value, 1482, is the subject picked above.
    EXPECT_EQ(Rows(S("SELECT OGR_FLAGS, OGR_GROEPTYPE, OGR_SCHOOLJAAR_FK, OGR_INSTELLING_FK, OGR_OFFICECOMMENTITEIT_FK, "
                     "OGR_AZUREAD_FK, OGR_INGVAK_FK FROM OFFICEGROEP WHERE OGR_OMSCHRIJVING = '6A_FRANS'")),
              QStringList{S("2|23|2|1|1|1|1482")});

    // Without a school year the post is refused and the row stays as typed.
    Trigger(form, "ANieuw");
    Typing::Type(Child<QLineEdit>(form, "EDOmschrijving"), S("Zonder jaar"));
    // LUSchooljaarTeam is the year of the row being entered; LUSchooljaar above the list is only
    // the choice of what to show. Clearing this one gives the row no year while ANieuw stays
    // available.
    Child<TQumoLookupEdit>(form, "LUSchooljaarTeam")->SetLookupID(-1);
    FDialogs.Clear();
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Schooljaar moet ingevuld worden")});
    // The dataset is still inserting, so the typed values are not lost and the user can correct
    // them. AAnnuleren then drops the row, and the count confirms that nothing reached the
    // database.
    EXPECT_EQ(form->CDSTeams()->State(), dsInsert);
    Trigger(form, "AAnnuleren");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEP WHERE OGR_OMSCHRIJVING = 'Zonder jaar'")).toInt(), 0);
}

// Each team stands for one state, and the booleans follow the order of the buttons checked in the
// loop. BMaakTeam is not in the table because it is enabled for all five teams.
TEST_F(TeamsTest, EachActionFollowsTheTeamsInterfaceAndState)
{
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    struct TGeval
    {
        int Team;
        bool Ophalen, Verwijderen, Archiveren, Dearchiveren, Leden;
        const char* Waarom;
    };
    // Fetching and the member buttons go together: both are on for the three teams that exist in
    // the tenant and off for the failed and the planned one. Deleting goes further and also covers
    // the failed creation. At most one of archiving and unarchiving is on, and neither for the
    // education class 3703.
    for (const TGeval& c : {TGeval{3701, true, true, true, false, true, "a created team of the team interface"},
                            TGeval{3702, true, true, false, true, true, "an archived team"},
                            TGeval{3703, true, true, false, false, true, "an education class is never archived"},
                            TGeval{3704, false, true, false, false, false, "a failed creation can be deleted"},
                            TGeval{3705, false, false, false, false, false, "a team only planned"}}) {
        SCOPED_TRACE(c.Waarom);
        ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), c.Team));
        EXPECT_TRUE(Aan(form, "BMaakTeam"));
        EXPECT_EQ(Aan(form, "BOphalenTeam"), c.Ophalen);
        EXPECT_EQ(Aan(form, "BVerwijderTeam"), c.Verwijderen);
        EXPECT_EQ(Aan(form, "BArchiveren"), c.Archiveren);
        EXPECT_EQ(Aan(form, "BDearchiveren"), c.Dearchiveren);
        EXPECT_EQ(Aan(form, "BToonLeerkrachten"), c.Leden);
        EXPECT_EQ(Aan(form, "BSynchroniseerLeerlingen"), c.Leden);
    }
    // The mask changes while the form is already open, so the list is refreshed and the team
    // located again before the buttons are read. Team 3705 is used because BMaakTeam was enabled
    // for it a moment ago, so the difference can only come from the rights.
    form->SetRightsMask(1);
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3705));
    form->CDSTeams()->Refresh();
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3705));
    EXPECT_FALSE(Aan(form, "BMaakTeam")) << "view rights alone";
    EXPECT_FALSE(Aan(form, "BLidToevoegen"));
}

TEST_F(TeamsTest, AFailedCreationIsDeletedWithoutCallingGraph)
{
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3704));
    // The question appears during the click, so the answer has to be ready beforehand. Verify
    // afterwards returns an empty text if it was really asked.
    FDialogs.ExpectQuestion(mrYes, S("alle documenten"));
    Klik(form, "BVerwijderTeam");
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(FDialogs.Texts().last(), S("Delete education team met succes uitgevoerd"));
    const QStringList paden = Paden();
    // A failed creation left nothing in the tenant to remove, so the deletion has to be settled in
    // the database alone.
    EXPECT_TRUE(paden.isEmpty()) << paden.join(u',').toStdString();
    // The OFFICEID row is not removed: it stays with state 6, which is why the team can still be
    // current in the list below.
    EXPECT_EQ(Value(S("SELECT OFF_STATUSOBJECT FROM OFFICEID WHERE OFF_ID = 3704")).toInt(), 6);
    EXPECT_EQ(form->CDSTeams()->FieldByName(S("OGR_ID"))->AsInteger(), 3704) << "the list stays on the team";
}

// Goes through fetch, archive and unarchive on one team, since each step depends on the state the
// previous one left. OGR_FLAGS moves from 2 to 3 and back to 2, and the buttons follow it.
TEST_F(TeamsTest, ATeamOfTheTeamInterfaceIsFetchedArchivedAndUnarchived)
{
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3701));
    Klik(form, "BOphalenTeam");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Raadplegen education team met succes uitgevoerd")});
    EXPECT_EQ(Child<QLabel>(form, "LBDisplayname")->text(), S("6A_ALG Zonnébloem"));
    EXPECT_FALSE(Child<QCheckBox>(form, "CBGearchiveerd")->isChecked());
    EXPECT_TRUE(Child<QLabel>(form, "LBExternalID")->isHidden()) << "the labels of an education class";

    Klik(form, "BArchiveren");
    EXPECT_EQ(FDialogs.Texts().last(), S("Team archiveren met succes uitgevoerd"));
    EXPECT_EQ(Value(S("SELECT OGR_FLAGS FROM OFFICEGROEP WHERE OGR_ID = 3701")).toInt(), 3);
    EXPECT_EQ(form->CDSTeams()->FieldByName(S("OGR_ID"))->AsInteger(), 3701);
    // The check box was unchecked after the first fetch and nobody clicked BOphalenTeam again, so
    // archiving itself must have renewed the shown information.
    EXPECT_TRUE(Child<QCheckBox>(form, "CBGearchiveerd")->isChecked()) << "the team as Graph answers it now";
    EXPECT_FALSE(Aan(form, "BArchiveren"));
    Klik(form, "BDearchiveren");
    EXPECT_EQ(Value(S("SELECT OGR_FLAGS FROM OFFICEGROEP WHERE OGR_ID = 3701")).toInt(), 2);
    const QStringList paden = Paden();
    // The database flags alone would not prove that Graph was asked; the recorded paths show one
    // call for each direction, both on this team's own object.
    EXPECT_TRUE(paden.contains(S("POST /v1.0/teams/8c1d5a2e-3f47-4b9a-a6d2-71e0c4b95f13/archive")));
    EXPECT_TRUE(paden.contains(S("POST /v1.0/teams/8c1d5a2e-3f47-4b9a-a6d2-71e0c4b95f13/unarchive")))
        << paden.join(u',').toStdString();

    // An education class shows its three labels.
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3703));
    EXPECT_TRUE(Child<QLabel>(form, "LBDisplayname")->text().isEmpty()) << "another team clears the information";
    // The labels are empty after the move to another team, so the values below can only come from
    // this fetch.
    Klik(form, "BOphalenTeam");
    EXPECT_EQ(Child<QLabel>(form, "LBMailNickname")->text(), S("klas.6a"));
    EXPECT_EQ(Child<QLabel>(form, "LBExternalID")->text(), S("QUMO-3703"));
    EXPECT_TRUE(Child<QCheckBox>(form, "CBGearchiveerd")->isHidden());
}

// The same two buttons work on both kinds of team, but the lists are put together differently.
// NewTeamApi on the data source tells which form the rows have, and the accented names show that
// the answers survive decoding.
TEST_F(TeamsTest, TeachersAndPupilsAreShownWithTheirCountAndAccentsIntact)
{
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    // A team of the team interface: its owners and its other members.
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3701));
    Klik(form, "BToonLeerkrachten");
    EXPECT_TRUE(form->LedenBron(true)->NewTeamApi());
    EXPECT_EQ(Namen(form->LedenBron(true)), QStringList{S("Katrien Van Acker")});
    // The first number counts the rows shown and the second all rows fetched. They are equal here
    // because no search text is active.
    EXPECT_EQ(Child<QLabel>(form, "LBAantalLeerkrachten")->text(), S("Aantal leden: 1 van 1"));
    Klik(form, "BToonLeerlingen");
    EXPECT_EQ(Namen(form->LedenBron(false)), (QStringList{S("Zoë Peeters"), S("Jérôme Müller")}));
    // The search ignores case: "müll" in lower case finds one of the two pupils, so the label
    // becomes 1 of 2. It also shows that an accented letter can be searched for.
    Typing::Type(Child<QLineEdit>(form, "EDZoekLeerling"), S("müll"));
    EXPECT_EQ(Child<QLabel>(form, "LBAantalLeerlingen")->text(), S("Aantal leden: 1 van 2"));

    // An education class: Graph users, read as UTF-8.
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3703));
    // Members belong to the team they were fetched for. Keeping them after a move would show one
    // team's pupils under another, so both the list and the search text are emptied.
    EXPECT_EQ(form->AantalLeerlingen(), 0) << "another team empties the lists";
    EXPECT_TRUE(Child<QLineEdit>(form, "EDZoekLeerling")->text().isEmpty());
    Klik(form, "BToonLeerkrachten");
    EXPECT_FALSE(form->LedenBron(true)->NewTeamApi());
    EXPECT_EQ(Namen(form->LedenBron(true)), (QStringList{S("Katrien Van Acker"), S("Frédérique Lambrechts")}));
    // Row 1, column 1 is the first name of the second teacher, which checks that accents are also
    // intact in a column other than the displayed name.
    EXPECT_EQ(form->LedenBron(true)->data(form->LedenBron(true)->index(1, 1)).toString(), S("Frédérique"));
    Klik(form, "BToonLeerlingen");
    EXPECT_EQ(Namen(form->LedenBron(false)), QStringList{S("Zoë Peeters")}) << "the class's members but its teachers";
}

TEST_F(TeamsTest, SynchronisingAddsTheMembersGraphLacksAndShowsThem)
{
    // Graph knows a member only by the GUID of the account. Account 3 gets one and is made a
    // member of team 3701 with detail type 5, an individual account. Both are written before the
    // screen opens, so it starts with this data.
    Exec(S("UPDATE OFFICEID SET OFF_GUID = '9d86b008-c244-4b79-adad-b1866665d2f7' WHERE OFF_ID = 3"));
    Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK) VALUES (3701, 3701, 5, 3)"));
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3701));
    Klik(form, "BSynchroniseerLeerkrachten");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Synchronisatie leerkrachten met succes uitgevoerd")});
    QJsonObject toegevoegd;
    // Reads do not matter here, so only the body of a POST is kept. If there were several, the
    // last one would remain.
    for (const QJsonObject& call : GraphCalls())
        if (call.value(S("method")).toString() == QLatin1String("POST"))
            toegevoegd = QJsonDocument::fromJson(call.value(S("body")).toString().toUtf8()).object();
    EXPECT_EQ(toegevoegd.value(S("user@odata.bind")).toString(),
              S("https://graph.microsoft.com/v1.0/users('9d86b008-c244-4b79-adad-b1866665d2f7')"));
    // A team of the team interface has a single member list, in which the role makes someone a
    // teacher. Without "owner" the account would be added as an ordinary member.
    EXPECT_EQ(toegevoegd.value(S("roles")).toArray().first().toString(), S("owner"));
    EXPECT_EQ(form->AantalLeerkrachten(), 1) << "the teachers are fetched after the synchronisation";

    // An education class takes a pupil Graph does not list as a member; one
    // it lists already is not sent again.
    Exec(S("UPDATE OFFICEID SET OFF_GUID = 'e8a7c6b5-d4e3-4f21-9a0b-1c2d3e4f5a6b' WHERE OFF_ID = 1"));
    Exec(S("UPDATE OFFICEID SET OFF_GUID = '5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10' WHERE OFF_ID = 10"));
    // Both accounts become members of class 3703 on the school side. The peer already lists
    // account 10 and not account 1, so only the latter may be sent.
    Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, OGRD_SOURCE_FK) VALUES "
           "(3702, 3703, 5, 1), (3703, 3703, 5, 10)"));
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3703));
    FDialogs.Clear();
    Klik(form, "BSynchroniseerLeerlingen");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Synchronisatie leerlingen met succes uitgevoerd")});
    QStringList refs;
    // An education class takes a reference in "@odata.id", not a member with roles. Path and
    // reference are joined into one text, so the comparison covers the class addressed, the
    // account added and the number of additions.
    for (const QJsonObject& call : GraphCalls())
        if (call.value(S("method")).toString() == QLatin1String("POST"))
            refs << call.value(S("path")).toString() + QLatin1Char(' ')
                        + QJsonDocument::fromJson(call.value(S("body")).toString().toUtf8())
                              .object()
                              .value(S("@odata.id"))
                              .toString();
    EXPECT_EQ(refs, QStringList{S("/v1.0/education/classes/f1e6a2c9-5b3d-4e78-8a1f-0d9c6b4e2a37/members/$ref "
                                  "https://graph.microsoft.com/v1.0/education/users/e8a7c6b5-d4e3-4f21-9a0b-1c2d3e4f5a6b")});
    EXPECT_EQ(form->AantalLeerlingen(), 1);
}

// All lists end in the same table, so a member is known only by its kind together with its key.
// The test adds one from each tab to a team that is only planned, then removes one again.
TEST_F(TeamsTest, AMemberIsAddedWithItsTabsKeyAndKind)
{
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3705));
    struct TGeval
    {
        int Tab;
        const char* Veld;
        QVariant Waarde;
        const char* Verwacht; // kind|source
        const char* Waarom;
    };
    // Tab number and kind are different numberings: tabs 0 and 1 both store kind 5, tab 2 stores 0
    // and tab 5 stores 7. For staff the key differs too: the row has PS_ID 1, but the account 3 is
    // stored, hence "5|3".
    for (const TGeval& c : {TGeval{0, "PS_NAAM", S("Van Acker"), "5|3", "a staff member by his account, not by PS_ID 1"},
                            TGeval{1, "OFF_ID", 1, "5|1", "a pupil by his account"},
                            TGeval{2, "KL_ID", 6, "0|6", "a class by its id"},
                            TGeval{3, "KG_ID", 7, "1|7", "a class group"},
                            TGeval{4, "LE_ID", 1, "2|1", "a teaching unit"},
                            TGeval{5, "LG_ID", 1, "7|1", "a lesson group"},
                            TGeval{6, "LTD_ID", 7, "6|7", "a lesson allocation line"}}) {
        SCOPED_TRACE(c.Waarom);
        TQumoClientDataSet* lijst = ToonTab(form, c.Tab);
        ASSERT_TRUE(lijst->Active());
        ASSERT_TRUE(lijst->Locate(S(c.Veld), c.Waarde));
        Klik(form, "BLidToevoegen");
        // The rows of earlier turns stay in the table, so the test looks for the expected pair
        // among them instead of comparing the whole list.
        EXPECT_TRUE(Rows(S("SELECT OGRD_DETAILTYPE, OGRD_SOURCE_FK FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = 3705"))
                        .contains(S(c.Verwacht)));
    }
    // Seven additions leave a single row for the team, so it is marked once for synchronisation
    // and not once per member.
    EXPECT_EQ(Rows(S("SELECT OGS_OFFICEGROEP_FK FROM OFFICEGROEPSYNC")), QStringList{S("3705")});

    // They are the team's current members now; removing the class asks.
    Child<QTabWidget>(form, "PCQumoLeden")->setCurrentIndex(0);
    ASSERT_TRUE(form->CDSDetails()->Active());
    EXPECT_EQ(form->CDSDetails()->RecordCount(), 7);
    // OGRTYPE 0 is the class added from tab 2. It brings in a whole group of people, which is why
    // its removal asks a question first.
    ASSERT_TRUE(form->CDSDetails()->Locate(S("OGRTYPE"), 0));
    FDialogs.ExpectQuestion(mrYes, S("niet van het type individu"));
    Klik(form, "BVerwijderLid");
    EXPECT_EQ(FDialogs.Verify(), "");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = 3705 AND OGRD_DETAILTYPE = 0"))
                  .toInt(),
              0);
    EXPECT_EQ(form->CDSDetails()->RecordCount(), 6);
}

TEST_F(TeamsTest, TheAllocationsAreThoseOfTheTeamsSubjectAndTheListsFilterOnTheText)
{
    auto* form = Open<TO365TeamsPerTenantForm>();
    ASSERT_NE(form, nullptr);
    // The expected ids come from the database and not from constants, so the test follows the demo
    // data. Only active allocations of year 2 count, the same year as the teams in the list.
    const QStringList alle = Rows(S("SELECT LTD_ID FROM LESVERDELINGDETAIL JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
                                    "WHERE LT_ACTIEF = '+' AND LT_SCHOOLJAAR_FK = 2 ORDER BY LTD_ID"));
    const QStringList wiskunde = Rows(S("SELECT LTD_ID FROM LESVERDELINGDETAIL JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
                                        "WHERE LT_ACTIEF = '+' AND LT_SCHOOLJAAR_FK = 2 AND LTD_VAK_FK = 13001 ORDER BY LTD_ID"));
    // These two guards keep the test meaningful: if every line had the same subject, or none had
    // this one, a missing subject filter would go unnoticed.
    ASSERT_GT(alle.size(), wiskunde.size());
    ASSERT_FALSE(wiskunde.isEmpty());
    // The grid has its own order while the query sorts by number. The ids are sorted as integers
    // before they become text; sorted as text, 10 would come before 9.
    const auto ids = [](TDataSet* ds) {
        QList<int> result;
        for (ds->First(); !ds->Eof(); ds->Next())
            result << ds->FieldByName(S("LTD_ID"))->AsInteger();
        std::sort(result.begin(), result.end());
        QStringList tekst;
        for (int id : result)
            tekst << QString::number(id);
        return tekst;
    };
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3703));
    TQumoClientDataSet* lijst = ToonTab(form, 6);
    EXPECT_EQ(ids(lijst), alle) << "a team without a subject";
    // The tab is not opened again. Making 3705 current, whose subject is 13001, must be enough to
    // narrow the list that is already open.
    ASSERT_TRUE(form->CDSTeams()->Locate(S("OGR_ID"), 3705));
    EXPECT_EQ(ids(lijst), wiskunde) << "re-applied for the team that became current";

    // The quick filter of a list; another tab empties the text.
    TQumoClientDataSet* klassen = ToonTab(form, 2);
    // Counted before any text is typed, so it can show at the end that the list is complete again.
    const int totaal = klassen->RecordCount();
    auto* filter = Child<QLineEdit>(form, "EDFilterLeden");
    Typing::Type(filter, S("2a"));
    // The text is typed in lower case and finds 2A, so this filter ignores case too.
    EXPECT_EQ(Column(klassen, "KL_CODE"), QStringList{S("2A")});
    ToonTab(form, 3);
    EXPECT_TRUE(filter->text().isEmpty());
    ToonTab(form, 2);
    EXPECT_EQ(klassen->RecordCount(), totaal);
}

} // namespace
