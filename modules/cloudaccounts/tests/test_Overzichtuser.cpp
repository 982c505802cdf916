// The accounts of the demo tenant, opened from the menu over the tenant
// overview: which action each account allows, job 419 against the loopback
// Graph peer (the user with accented names, the licence plans, blocking,
// the groups over two pages), the alternative user name, the default
// password with its warning, the login sheet and an entity without tenant.

#include "CommunicatieEntiteit.h"
#include "Fralogboek.h"
#include "Frajsonviewer.h"
#include "Frmo365overzichtuser.h"
#include "MSGraphGroup.h"
#include "Overzichtuserregels.h"
#include "Tenantpeertest.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "reportview/Reportpreview.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using namespace Overzichtuserregels;

// Table test for Acties, which derives from an account's stored state which buttons may be used.
// Each row fills TAccountStand by position, so a change in that struct's field order silently
// shifts the meaning of all rows.
TEST(Overzichtuserregels, EachActionFollowsTheAccountsStateBitsEntityAndRights)
{
    struct TGeval
    {
        // Describes the row for SCOPED_TRACE, so that a failing comparison says which account
        // state it belongs to.
        const char* Naam;
        TAccountStand Stand;
        // Ophalen, Maak, Verwijder, Reset, Blokkeer, Activeer, NeemAf, Alternatief, Paswoord
        std::array<bool, 9> Verwacht;
    };
    // With rights, Maak depends on the pair of the last two values: kind 0 needs bit 0 of the last
    // one and kind 1 needs bit 1. So {0, 1} and {1, 2} may create, {0, 2} may not. The fourth
    // value alone decides the last expected column, even without rights.
    const QList<TGeval> gevallen{
        {"not created, pupil entity with bit 0", {true, 0, 0, true, true, 0, 1}, {false, true, false, false, false, false, false, false, true}},
        {"pupil entity without bit 0", {true, 0, 0, true, true, 0, 2}, {false, false, false, false, false, false, false, false, true}},
        {"staff entity with bit 1", {true, 0, 0, false, true, 1, 2}, {false, true, false, false, false, false, false, false, false}},
        {"created, licensed", {true, 3, 4, true, true, 0, 1}, {true, true, true, true, true, false, true, true, true}},
        {"created, blocked, alternative", {true, 7, 3, true, true, 0, 1}, {true, true, true, true, false, true, false, false, true}},
        {"created without rights", {true, 3, 4, true, false, 0, 1}, {true, false, false, false, false, false, false, false, true}},
        {"planned deletion, no user id", {true, 4, 0, false, true, 0, 0}, {true, false, true, false, true, false, false, true, false}},
        {"deleted", {true, 6, 4, true, true, 0, 1}, {false, true, false, false, false, false, false, false, true}},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        // The nine results are packed in one array in the order of Verwacht, so one comparison
        // covers the row and a failure prints both sides in full.
        const TActies a = Acties(geval.Stand);
        EXPECT_EQ((std::array<bool, 9>{a.Ophalen, a.Maak, a.Verwijder, a.PaswoordReset, a.Blokkeer, a.Activeer,
                                       a.NeemLicentieAf, a.AlternatieveNaam, a.StandaardPaswoord}),
                  geval.Verwacht);
        // These actions have no column of their own because they follow another one: showing
        // groups, showing licences and copying go with Ophalen, so they stay available without
        // edit rights.
        EXPECT_EQ(a.ToonGroepen, a.Ophalen);
        EXPECT_EQ(a.ToonLicenties, a.Ophalen);
        EXPECT_EQ(a.Kopieer, a.Ophalen);
        // Placing in groups and assigning a licence go with Verwijder instead. The row "created
        // without rights" has Ophalen true and Verwijder false, which keeps the two families
        // apart.
        EXPECT_EQ(a.PlaatsInGroepen, a.Verwijder);
        EXPECT_EQ(a.KenLicentieToe, a.Verwijder);
    }
    // A default-constructed state stands for an empty list. StandaardPaswoord is the one to check,
    // since it is the action that stays on in most rows where the others are off.
    EXPECT_FALSE(Acties(TAccountStand{}).StandaardPaswoord) << "no account, nothing";
}

// The object name of the button is the key to the call number, so renaming a button in the form
// breaks its action without a compile error. The same numbers return further down as
// CL_REQUESTTYPE in the log (20 and 24) and as the call argument of job 419 (23 and 28).
TEST(Overzichtuserregels, TheButtonNameChoosesTheCallKind)
{
    // The last entry is a name without a call: it must give -1, not a number that belongs to
    // another button.
    const QList<std::pair<const char*, int>> knoppen{
        {"BShowUser", 23},       {"BSyncUser", 20},     {"BDeleteUser", 22},   {"BRestPW", 24},
        {"BDisableAccount", 28}, {"BEnableAccount", 29}, {"BShowGroups", 31},  {"BSyncGroups", 32},
        {"BGetLicenties", 27},   {"BToekennenLicentie", 25}, {"BDeleteLicense", 26}, {"BAnder", -1}};
    for (const auto& [naam, call] : knoppen)
        EXPECT_EQ(CallVoorKnop(S(naam)), call) << naam;
}

// Two independent rules: which plans of a licence answer count, and when a user name and a domain
// together form an address.
TEST(Overzichtuserregels, OnlyEnabledPlansCountAndAnAlternativeNameMustMakeAnAddress)
{
    // Mixed states and mixed case. "Enabled" and "ENABLED" both count, so the status is compared
    // without regard to case, while the service name is passed on in its own spelling.
    const QJsonArray plannen = QJsonDocument::fromJson(
                                   R"([{"capabilityStatus":"Enabled","service":"exchange"},
                                       {"capabilityStatus":"Suspended","service":"SharePoint"},
                                       {"capabilityStatus":"ENABLED","service":"TeamspaceAPI"},
                                       {"capabilityStatus":"Deleted","service":"MicrosoftOffice"}])")
                                   .array();
    // Four plans go in and two come out, in the order of the answer.
    EXPECT_EQ(IngeschakeldePlannen(plannen), (QStringList{S("exchange"), S("TeamspaceAPI")}));
    // A null value means no plans and gives an empty list, whereas a value of another type, such
    // as the string below, throws. A malformed answer is thus not mistaken for an account without
    // plans.
    EXPECT_EQ(IngeschakeldePlannen(QJsonValue()), QStringList{});
    EXPECT_THROW(IngeschakeldePlannen(QJsonValue(S("geen lijst"))), Exception);
    EXPECT_TRUE(GeldigeAlternatieveNaam(S("lotte.p"), S("leerling.zonnedal.be")));
    EXPECT_FALSE(GeldigeAlternatieveNaam(S("lotte p"), S("leerling.zonnedal.be")));
    EXPECT_FALSE(GeldigeAlternatieveNaam(QString(), S("leerling.zonnedal.be")));
    EXPECT_FALSE(GeldigeAlternatieveNaam(S("lotte"), QString()));
}

// Fixture for the tests that drive the real form against the demo database and the loopback peer.
// A test usually selects an account with Locate, clicks a button by name, and then compares
// dialogs, recorded Graph calls and database rows.
class OverzichtuserTest : public TTenantPeerTest
{
protected:
    OverzichtuserTest() : TTenantPeerTest("OverzichtuserTest") {}

    // The module has to be loaded before its menu entry can be opened. Rows that the list must
    // show from the start are therefore inserted before Open is called, and the tests stop at once
    // when it returns null.
    TO365OverzichtUserForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TO365OverzichtUserForm>();
    }

    // Finds a widget by object name and type. It uses EXPECT_NE because GoogleTest's fatal
    // assertions return without a value and so work only in void functions; after a failure the
    // null pointer still goes back to the caller.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Being void, this helper can use fatal assertions, but these leave only the helper: the
    // calling test carries on.
    static void Klik(QWidget* form, const char* name)
    {
        auto* button = Child<QPushButton>(form, name);
        ASSERT_NE(button, nullptr);
        // Qt ignores click() on a disabled button, so without this check a wrongly disabled button
        // would show up later as a puzzling absence of dialogs and calls.
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }

    // Collects one column over the records the dataset currently shows, so an active filter is
    // part of the result. The cursor ends up past the last record: a test that needs a particular
    // row must Locate it afterwards.
    static QStringList Column(TDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        return values;
    }

    // Turns the recorded calls into strings of method, space and path, such as "POST /v1.0/users",
    // in the order in which GraphCalls returns them.
    QStringList Paden()
    {
        QStringList paden;
        for (const QJsonObject& call : GraphCalls())
            paden << call.value(S("method")).toString() + QLatin1Char(' ') + call.value(S("path")).toString();
        return paden;
    }
};

// Follows the list from unfiltered through one filter, two filters that exclude each other, and
// back to none. The steps build on each other: each combo box keeps its choice until the test
// resets it.
TEST_F(OverzichtuserTest, TheTenantsAccountsAreListedAndFilteredOnStateKindAndDomain)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* users = form->CDSUsers();
    // Compares the order as well as the names: the list comes sorted by name.
    EXPECT_EQ(Column(users, "NAAM"), (QStringList{S("Claes"), S("Janssens"), S("Peeters"), S("Van Acker")}));
    ASSERT_TRUE(users->Locate(S("OFF_ID"), 1));
    EXPECT_EQ(users->FieldByName(S("Gebruikersnaam"))->AsString(), S("lotte.peeters@leerling.zonnedal.be"));
    EXPECT_EQ(users->FieldByName(S("Status"))->AsString(), S("Creatie ok"));
    EXPECT_EQ(users->FieldByName(S("Type"))->AsString(), S("Leerling"));
    EXPECT_TRUE(users->FieldByName(S("Licentie"))->AsBoolean());
    EXPECT_FALSE(users->FieldByName(S("AccountGeblokkeerd"))->AsBoolean());
    ASSERT_TRUE(users->Locate(S("OFF_ID"), 2));
    EXPECT_TRUE(users->FieldByName(S("Gebruikersnaam"))->AsString().isEmpty()) << "deleted: not in the tenant";

    auto* type = Child<QComboBox>(form, "CBType");
    // Index 0 is the choice without a filter, followed by the two kinds of account.
    ASSERT_EQ(type->count(), 3);
    // The second kind is staff, of which the demo tenant lists one account.
    type->setCurrentIndex(2);
    EXPECT_EQ(Column(users, "NAAM"), QStringList{S("Van Acker")});
    // Back to no choice, because the domain filter below would otherwise be combined with the
    // kind.
    type->setCurrentIndex(0);
    auto* domein = Child<QComboBox>(form, "CBDomein");
    const int leerling = domein->findText(S("leerling.zonnedal.be"));
    // findText gives -1 for a missing text and index 0 means no filter, so only a position above 0
    // is a real domain.
    ASSERT_GT(leerling, 0);
    domein->setCurrentIndex(leerling);
    EXPECT_EQ(Column(users, "NAAM"), QStringList{S("Peeters")});
    // The status code is 6, the value a deleted account has in OFF_STATUSOBJECT. One is added
    // because position 0 of the box is the choice without a filter, so code 6 sits at index 7.
    Child<QComboBox>(form, "CBStatus")->setCurrentIndex(6 + 1);
    EXPECT_EQ(Column(users, "NAAM"), QStringList{}) << "every chosen filter must match";
    // Dropping the domain while the status choice stays makes the deleted account appear, which
    // shows that the empty result came from the combination and not from the status.
    domein->setCurrentIndex(0);
    EXPECT_EQ(Column(users, "NAAM"), QStringList{S("Janssens")}) << "the deleted account";
    Child<QComboBox>(form, "CBStatus")->setCurrentIndex(0);
    // With every box back at 0 the filter itself is switched off, not merely set to a condition
    // that lets every record through.
    EXPECT_FALSE(users->Filtered());
}

// Runs two calls on the same account and then changes rows, to check both what a refresh keeps and
// what a change of account drops.
TEST_F(OverzichtuserTest, FetchingTheUserShowsItsAccentsAndTheLicenceShowsOnlyEnabledPlans)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 1));
    Klik(form, "BShowUser");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Raadplegen gebruiker met succes uitgevoerd")});
    // The local account is Lotte Peeters while the peer answers with another name, so these labels
    // can only have been filled from the answer.
    EXPECT_EQ(Child<QLabel>(form, "LWeergavenaam")->text(), S("Zoë Hervé"));
    EXPECT_EQ(Child<QLabel>(form, "LNickname")->text(), S("zoe.herve"));
    EXPECT_EQ(Child<QLabel>(form, "LID")->text(), S("5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10"));
    EXPECT_EQ(form->CDSUsers()->FieldByName(S("OFF_ID"))->AsInteger(), 1) << "the refresh keeps the row";
    // The user is addressed by the object id in the tenant, not by user name, so the request still
    // fits after a name change.
    EXPECT_EQ(Paden().last(), S("GET /v1.0/users/5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10"));

    // Texts() holds everything since the last Clear. Emptying it here lets the next comparison be
    // exact for the licence call alone.
    FDialogs.Clear();
    Klik(form, "BGetLicenties");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Licentie raadplegen met succes uitgevoerd")});
    EXPECT_EQ(form->Licenties(), QStringList{S("exchange")}) << "three plans, one enabled";
    EXPECT_EQ(Child<QLabel>(form, "LWeergavenaam")->text(), S("Zoë Hervé")) << "the refresh kept the pages";

    // Another account clears what was shown.
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 3));
    // The shown licences and names belong to one account. If moving the cursor did not clear them,
    // they would be read as those of the newly selected account.
    EXPECT_TRUE(form->Licenties().isEmpty());
    EXPECT_TRUE(Child<QLabel>(form, "LWeergavenaam")->text().isEmpty());
}

// Checks the whole round of blocking: the request, the refreshed record, the check box and the
// swap of the two buttons.
TEST_F(OverzichtuserTest, BlockingRefreshesTheListAndOffersActivatingInstead)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 1));
    // Establishes the starting position, without which the enabled button at the end would prove
    // nothing.
    EXPECT_FALSE(Child<QPushButton>(form, "BEnableAccount")->isEnabled());
    Klik(form, "BDisableAccount");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Account blokkeren met succes uitgevoerd")});
    const QJsonObject call = GraphCalls().last();
    EXPECT_EQ(call.value(S("method")).toString(), S("PATCH"));
    // The recorded body is text. Parsing it first makes the comparison independent of spacing, and
    // comparing the whole object also shows that no other property is changed along with
    // accountEnabled.
    EXPECT_EQ(QJsonDocument::fromJson(call.value(S("body")).toString().toUtf8()).object(),
              (QJsonObject{{S("accountEnabled"), false}}));
    // The list is read again after the call. The cursor must come back to the same account, since
    // the checks after this one read the current record.
    EXPECT_EQ(form->CDSUsers()->FieldByName(S("OFF_ID"))->AsInteger(), 1);
    EXPECT_TRUE(form->CDSUsers()->FieldByName(S("AccountGeblokkeerd"))->AsBoolean());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBGeblokkeerd")->isChecked());
    EXPECT_FALSE(Child<QPushButton>(form, "BDisableAccount")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(form, "BEnableAccount")->isEnabled());
}

// One click leads to two requests, because the answer is spread over pages, but to a single
// message and a single combined list.
TEST_F(OverzichtuserTest, TheGroupsOfEveryPageAreShownWithTheirAccents)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 1));
    Klik(form, "BShowGroups");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Lidmaatschap ophalen met succes uitgevoerd")});
    ASSERT_EQ(form->Groepen().Count(), 2);
    // Get counts from 0, so this is the second of the two groups. Its accent also shows that the
    // answer was decoded as UTF-8.
    EXPECT_EQ(form->Groepen().Get(1)->displayName(), S("Leerkrachten Zonnëdal"));
    EXPECT_EQ(Paden().size(), 2) << "two pages";
}

// First a name with a space, which must change neither the database nor the tenant, then a valid
// one that must change both. The second attempt builds on the first, which leaves the record in
// edit state.
TEST_F(OverzichtuserTest, AnInvalidAlternativeNameIsRefusedBeforeSavingAndAValidOneUpdatesTheTenant)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 1));
    Klik(form, "BAlternatieveNaam");
    auto* editor = Child<TQumoDBEdit>(form, "EDAlternatieveNaam");
    // isVisibleTo asks whether the editor would be visible if the form were, so the check does not
    // depend on the form really being on screen.
    EXPECT_TRUE(editor->isVisibleTo(form));
    EXPECT_EQ(form->CDSUsers()->State(), dsEdit);
    form->CDSUsers()->FieldByName(S("OFF_USERNAME"))->SetAsString(S("lotte peeters"));
    // RunUserAction turns the exception from Post into a dialog and the result false. Calling Post
    // bare here would let the exception end the test.
    EXPECT_FALSE(TQumoForm::RunUserAction([form] { form->CDSUsers()->Post(); }));
    EXPECT_EQ(FDialogs.Texts().value(0), S("Geen geldig E-mail adres"));
    // Name and flags are read as one string. The flags are still 4, so the refused Post left both
    // columns as they were.
    EXPECT_EQ(Value(S("SELECT OFF_USERNAME || '/' || OFF_FLAGS FROM OFFICEID WHERE OFF_ID = 1")).toString(),
              S("lotte.peeters/4"));
    EXPECT_TRUE(GraphCalls().isEmpty());

    FDialogs.Clear();
    // No second click on the button: the record is still being edited after the refusal, so the
    // new name can be set at once.
    form->CDSUsers()->FieldByName(S("OFF_USERNAME"))->SetAsString(S("lotte.p"));
    form->CDSUsers()->Post();
    // Lets work that waits in the event loop run before the Graph calls and dialogs are read.
    QCoreApplication::processEvents();
    // The flags go from 4 to 5: bit 0 is added for the alternative name and the licence bit with
    // value 4 stays.
    EXPECT_EQ(Value(S("SELECT OFF_USERNAME || '/' || OFF_FLAGS FROM OFFICEID WHERE OFF_ID = 1")).toString(),
              S("lotte.p/5"));
    const QList<QJsonObject> calls = GraphCalls();
    // When no call was made, the dialog texts are printed, as they are the likeliest place to find
    // the reason.
    ASSERT_FALSE(calls.isEmpty()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(calls.first().value(S("method")).toString(), S("PATCH"));
    EXPECT_TRUE(calls.first().value(S("body")).toString().contains(S("lotte.p@leerling.zonnedal.be")));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Creatie - Update gebruiker met succes uitgevoerd")});
    EXPECT_FALSE(Child<QPushButton>(form, "BAlternatieveNaam")->isEnabled()) << "bit 0 is set now";
}

// Follows the password along the places where it may appear (screen, clipboard and the request to
// Graph) and the one where it may not, the communication log.
TEST_F(OverzichtuserTest, TheDefaultPasswordComesAfterTheShippedPrefixWarningAndStaysOutOfTheLog)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 1));
    // The expected value is computed with the generator itself, so the test checks that the form
    // feeds it the right prefix and number, not how the password is built.
    const QString paswoord = TMSGraphTypes::GenerateDefaultPassword(CommunicatieEntiteit::PaswoordPrefixLL(), 20001);
    EXPECT_EQ(form->StandaardPaswoord(), paswoord);
    // The answer has to be registered before the click, because the question is asked while the
    // click is still being handled.
    FDialogs.ExpectQuestion(mrYes, S("Het standaard wachtwoord"));
    Klik(form, "BToonPaswoord");
    // Two dialogs in a fixed order: the warning about the shipped prefix, then the question that
    // shows the password. Answering yes is what puts it on the clipboard.
    ASSERT_EQ(FDialogs.Count(), 2);
    EXPECT_EQ(FDialogs.Records().at(0).Text,
              CommunicatieEntiteit::ShippedPaswoordPrefixWarning(TCommunicatieEntiteitType::cetLeerling));
    EXPECT_EQ(FDialogs.Records().at(1).Text, S("Het standaard wachtwoord = %1").arg(paswoord));
    EXPECT_EQ(QApplication::clipboard()->text(), paswoord);
    EXPECT_EQ(FDialogs.Verify(), "");

    // This copy holds the user name and the password, separated by a line feed.
    form->Kopieer(2);
    EXPECT_EQ(QApplication::clipboard()->text(), S("lotte.peeters@leerling.zonnedal.be\n") + paswoord);

    // Every call logged: the reset's request holds no password.
    Exec(S("UPDATE AZUREAD SET AAD_FLAGS = 1, AAD_LOGUNTIL = NULL WHERE AAD_ID = 1"));
    FDialogs.Clear();
    Klik(form, "BRestPW");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het wachtwoord werd teruggezet naar het standaard wachtwoord.")});
    EXPECT_TRUE(GraphCalls().last().value(S("body")).toString().contains(paswoord)) << "Graph gets it";
    // One logged reset must exist first. Without it, the zero in the next check would also hold if
    // nothing had been logged at all.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMUNICATIONLOG WHERE CL_REQUESTTYPE = 24")).toInt(), 1);
    // arg replaces only %1, so the outer percent signs remain as LIKE wildcards: the pattern
    // becomes '%', the password, '%' and finds it anywhere in a request.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMUNICATIONLOG WHERE CL_REQUEST LIKE '%%1%'").arg(paswoord)).toInt(), 0);
}

// Uses a staff account, so both the printed user name and the prefix warning must be those for
// staff and not those for pupils.
TEST_F(OverzichtuserTest, TheLoginSheetFollowsTheAccountsKind)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 3));
    form->Preview(S("Office 365 aanmeld gegevens"));
    TReportPreviewForm* window = nullptr;
    // Preview returns no window, so it is looked up among the children of the form by its type.
    for (QObject* child : form->children())
        if (auto* found = dynamic_cast<TReportPreviewForm*>(child))
            window = found;
    ASSERT_NE(window, nullptr);
    // The texts of the first page are joined with a bar, so one contains() per expected piece is
    // enough, wherever it stands on the page.
    const QString tekst = window->Report().PageTexts(0).join(u'|');
    EXPECT_TRUE(tekst.contains(S("Office 365 aanmeld gegevens"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Katrien Van Acker"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Gebruikersnaam: katrien.vanacker@zonnedal.be"))) << tekst.toStdString();
    // value(0) gives a default record when there was no dialog, so the comparison fails normally
    // instead of reading outside the list.
    EXPECT_EQ(FDialogs.Records().value(0).Text,
              CommunicatieEntiteit::ShippedPaswoordPrefixWarning(TCommunicatieEntiteitType::cetPersoneel));
    // Deleting a QObject also takes it out of its parent's children, so the form will not delete
    // the window a second time.
    delete window;
}

// The entity, not the account, must supply the tenant for a call.
TEST_F(OverzichtuserTest, AnEntityWithoutTenantAnswersWithItsText)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 1));
    // Changed after opening, so the form still shows the loaded data and its button is still
    // enabled. It is the call itself that meets the missing link.
    Exec(S("UPDATE OFFICECOMMENTITEIT SET OCE_AZUREAD_FK = NULL WHERE OCE_ID = 1"));
    // The account keeps its own link to tenant 1. The refusal can therefore come only from the
    // entity's empty column.
    Exec(S("UPDATE OFFICEID SET OFF_AZUREAD_FK = 1 WHERE OFF_ID = 1"));
    Klik(form, "BShowUser");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is geen Office 365-tenant gekoppeld aan deze communicatie-entiteit")});
    EXPECT_TRUE(GraphCalls().isEmpty());
}

// Takes one account through its life: inserted with status 0, created with status 3, deleted with
// status 6, with the buttons following each step.
TEST_F(OverzichtuserTest, CreatingAnAccountSendsTheDefaultPasswordToGraphOnlyAndDeletingAsksFirst)
{
    // A pupil of the entity that makes its own accounts, not yet in the tenant.
    Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN, "
           "OFF_STATUSOBJECT, OFF_FLAGS) VALUES (950, 3, 0, 1, 'noor.maes', 'leerling.zonnedal.be', 0, 0)"));
    Exec(S("UPDATE AZUREAD SET AAD_FLAGS = 1, AAD_LOGUNTIL = NULL WHERE AAD_ID = 1"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 950));
    // Status 0 means there is nothing to fetch yet, as in the first row of the table test, while
    // creating is already possible.
    EXPECT_FALSE(Child<QPushButton>(form, "BShowUser")->isEnabled());
    Klik(form, "BSyncUser");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Creatie - Update gebruiker met succes uitgevoerd")});
    // first() picks the creating request itself, whatever calls may come after it.
    const QJsonObject post = GraphCalls().first();
    EXPECT_EQ(post.value(S("method")).toString() + S(" ") + post.value(S("path")).toString(), S("POST /v1.0/users"));
    const QJsonObject body = QJsonDocument::fromJson(post.value(S("body")).toString().toUtf8()).object();
    // The expected password comes from the same generator with this pupil's number, 20003, so it
    // must differ from the one of account 1.
    const QString paswoord = TMSGraphTypes::GenerateDefaultPassword(CommunicatieEntiteit::PaswoordPrefixLL(), 20003);
    EXPECT_EQ(body.value(S("userPrincipalName")).toString(), S("noor.maes@leerling.zonnedal.be"));
    EXPECT_EQ(body.value(S("passwordProfile")).toObject().value(S("password")).toString(), paswoord);
    // Status 3 and the object id from the peer's answer are stored together; later calls need that
    // id to address the user.
    EXPECT_EQ(Value(S("SELECT OFF_STATUSOBJECT || '/' || OFF_GUID FROM OFFICEID WHERE OFF_ID = 950")).toString(),
              S("3/5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10"));
    // The log row of the creation exists and shows asterisks, which have no special meaning in
    // LIKE. Together with the next check this shows a masked value instead of an unlogged call.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMUNICATIONLOG WHERE CL_REQUESTTYPE = 20 AND CL_REQUEST LIKE '%***%'")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMUNICATIONLOG WHERE CL_REQUEST LIKE '%%1%'").arg(paswoord)).toInt(), 0);
    EXPECT_EQ(form->CDSUsers()->FieldByName(S("OFF_ID"))->AsInteger(), 950);
    EXPECT_TRUE(Child<QPushButton>(form, "BShowUser")->isEnabled()) << "created now";

    // Deleting asks; "Neen" leaves the account alone.
    const int aantal = int(GraphCalls().size());
    // Clears the message of the creation, so that Verify at the end concerns the two delete
    // questions.
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo, S("bij het verwijderen van een gebruiker"));
    Klik(form, "BDeleteUser");
    // Compared with the count taken before the click: after "no" not one request has gone out.
    EXPECT_EQ(int(GraphCalls().size()), aantal);
    // An expectation serves one question, so the second click needs its own.
    FDialogs.ExpectQuestion(mrYes, S("bij het verwijderen van een gebruiker"));
    Klik(form, "BDeleteUser");
    EXPECT_EQ(GraphCalls().last().value(S("method")).toString(), S("DELETE"));
    // Deleting keeps the row and sets its status to 6, the code that the status filter of the list
    // offers.
    EXPECT_EQ(Value(S("SELECT OFF_STATUSOBJECT FROM OFFICEID WHERE OFF_ID = 950")).toInt(), 6);
    EXPECT_EQ(FDialogs.Verify(), "");
}

// Calls the job directly, past the form and its disabled buttons, because the server has to
// enforce the right by itself.
TEST_F(OverzichtuserTest, TheServerNeedsTheEditRightForAChangingCall)
{
    FServer.CreateUser(S("lezer"), {{S("TO365OverzichtUserForm"), urRead}});
    const auto verbinding = FServer.Login(S("lezer"));
    // Gives the error text of a call, or a null string when it succeeded, so both outcomes can be
    // checked in one line. It holds the connection by reference and must not outlive it.
    const auto fout = [&verbinding](int call) {
        try {
            // The kind of call is the fourth element of the argument list; the rest stays the
            // same, so the call number alone makes the difference between allowed and refused.
            verbinding->AppServer()->ExecuteJob(419, -1, QVariantList{1, 0, S("QUMO"), call, 0, 1});
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(fout(23), QString()) << "reading is allowed";
    // The text after << is evaluated only when the check fails, so the job normally runs once here
    // and not twice.
    EXPECT_TRUE(fout(28).contains(S("Geen rechten"))) << fout(28).toStdString();
    // Still the flags of the demo data: the refusal came before any change to the account.
    EXPECT_EQ(Value(S("SELECT OFF_FLAGS FROM OFFICEID WHERE OFF_ID = 1")).toInt(), 4);
}

// Checks that the log loads only when its tab is shown, and that the tree view masks a password
// which the underlying record does contain.
TEST_F(OverzichtuserTest, TheLogShowsTheAccountsCallsWithTheFirstPasswordMasked)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSUsers()->Locate(S("OFF_ID"), 1));
    auto* pages = Child<QTabWidget>(form, "PCUser");
    TO365LogboekFrame* logboek = form->Logboek();
    ASSERT_NE(logboek, nullptr);
    // The log stays closed while another tab is in front; choosing tab 3 opens it for the current
    // account.
    EXPECT_FALSE(logboek->CDSLog()->Active());
    pages->setCurrentIndex(3);
    ASSERT_TRUE(logboek->CDSLog()->Active());
    EXPECT_GE(logboek->CDSLog()->RecordCount(), 1);
    ASSERT_TRUE(logboek->CDSLog()->Locate(S("CL_ID"), 1));
    // The detail dataset in its turn opens only on the second tab of the log frame, so the row
    // must be selected before the switch.
    Child<QTabWidget>(logboek, "PCLogboek")->setCurrentIndex(1);
    ASSERT_TRUE(logboek->CDSLogDet()->Active());
    // The raw request holds the password. This is the control for the check on the tree: its
    // absence there is then the work of the viewer and not of other test data.
    EXPECT_TRUE(logboek->CDSLogDet()->FieldByName(S("CL_REQUEST"))->AsString().contains(S("Zomer-2025-Demo")));
    QStringList tekst;
    QTreeWidget* boom = Child<TJsonViewerFrame>(logboek, "fraRequest")->TVJson();
    // The iterator visits nested items too, so a value deep in the JSON is also examined.
    for (QTreeWidgetItemIterator it(boom); *it; ++it)
        tekst << (*it)->text(0);
    // An empty tree would pass the next check without showing anything.
    EXPECT_FALSE(tekst.isEmpty());
    EXPECT_FALSE(tekst.join(u'|').contains(S("Zomer-2025-Demo"))) << tekst.join(u'|').toStdString();
    // Leaving the tab closes the log again, so that it is not kept up to date unseen while the
    // user walks through the accounts.
    pages->setCurrentIndex(0);
    EXPECT_FALSE(logboek->CDSLog()->Active());
}

} // namespace
