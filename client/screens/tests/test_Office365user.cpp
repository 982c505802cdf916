// The Office 365 account screen of a pupil and of a staff member, derived
// here as the person files derive it, on the demo school. Job 419 is
// answered by a handler of the test with Graph's answers in the shape of the
// public v1.0 reference (a user, a page of memberOf groups, the assigned
// plans) or with a message.

#include "Schermtest.h"

#include "CommunicatieEntiteit.h"
#include "comn/Qumoutils.h"
#include "jobs/Office365jobs.h"
#include "Frajsonviewer.h"
#include "Frmoffice365user.h"
#include "MSGraphGroup.h"
#include "MSGraphTypes.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The number under which the test's own Graph handler is registered. It carries several kinds of
// call, told apart by the fourth value of the job data.
constexpr int JobGraph = 419;
// Linking an existing account is a separate job, with its own handler in the test that needs it.
constexpr int JobKoppel = 443;

// GET /users/{id}, as the reference shows a user.
const char* const UserAnswer = R"({
  "@odata.context": "https://graph.microsoft.com/v1.0/$metadata#users/$entity",
  "businessPhones": ["+1 425 555 0109"],
  "displayName": "Adele Vance",
  "givenName": "Adele",
  "jobTitle": "Retail Manager",
  "mail": "AdeleV@contoso.com",
  "mailNickname": "AdeleV",
  "mobilePhone": "+1 425 555 0109",
  "officeLocation": "18/2111",
  "preferredLanguage": "en-US",
  "surname": "Vance",
  "userPrincipalName": "AdeleV@contoso.com",
  "id": "87d349ed-44d7-43e1-9a83-5f2406dee5bd"
})";

// GET /users/{id}/memberOf: one page of groups.
const char* const MemberOfAnswer = R"({
  "@odata.context": "https://graph.microsoft.com/v1.0/$metadata#directoryObjects",
  "value": [
    {"@odata.type": "#microsoft.graph.group", "id": "45b7d2e7-b882-4a80-ba97-10b7a63b8fa4",
     "deletedDateTime": null, "createdDateTime": "2018-12-22T02:21:05Z", "creationOptions": [],
     "description": "Self help community for golf", "displayName": "Golf Assist", "groupTypes": ["Unified"],
     "mail": "golfassist@contoso.com", "mailEnabled": true, "mailNickname": "golfassist",
     "proxyAddresses": ["smtp:golfassist@contoso.onmicrosoft.com", "SMTP:golfassist@contoso.com"],
     "securityEnabled": false, "visibility": "Public"},
    {"@odata.type": "#microsoft.graph.group", "id": "02bd9fd6-8f93-4758-87c3-1fb73740a315",
     "description": "Welcome to the HR Taskforce team.", "displayName": "HR Taskforce", "groupTypes": ["Unified"],
     "mail": "HRTaskforce@contoso.com", "mailEnabled": true, "mailNickname": "HRTaskforce",
     "securityEnabled": false, "visibility": "Private"},
    {"@odata.type": "#microsoft.graph.group", "id": "0a53828f-36c9-44c3-be3d-99a7fce977ac",
     "description": "Sales and Marketing", "displayName": "Sales and Marketing", "groupTypes": [],
     "mail": "SalesAndMarketing@contoso.com", "mailEnabled": true, "mailNickname": "SalesAndMarketing",
     "securityEnabled": true}
  ]
})";

// The assigned plans of the account: one enabled, one suspended.
const char* const LicenseAnswer = R"({
  "@odata.context": "https://graph.microsoft.com/v1.0/$metadata#users('87d349ed-44d7-43e1-9a83-5f2406dee5bd')/assignedPlans",
  "value": [
    {"assignedDateTime": "2022-11-28T05:19:09Z", "capabilityStatus": "Enabled", "service": "exchange",
     "servicePlanId": "efb87545-963c-4e0d-99df-69c6916d9eb0"},
    {"assignedDateTime": "2022-11-28T05:19:09Z", "capabilityStatus": "Suspended", "service": "SharePoint",
     "servicePlanId": "5dbe027f-2339-4123-9542-606e4d348a72"}
  ]
})";

// Expected unchanged in the dialogs, both when a test handler returns it and when the embedded
// server's own handlers do.
const QString GeenTenant = QStringLiteral("Er is geen Office 365-tenant gekoppeld aan deze communicatie-entiteit");

// Job data as texts (the numbers may travel as any integer type).
QStringList Texts(const QVariantList& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts << value.toString();
    return texts;
}

// The pupil screen as the pupil file derives it; the management variant
// shows the page "Beheerder".
class TTestLLOffice365Form : public TOffice365UserForm
{
    QUMO_FORM_CLASS(TTestLLOffice365Form)
public:
    explicit TTestLLOffice365Form(QWidget* parent = nullptr)
        : TOffice365UserForm(parent, "DSPO365SelectOCEFromISLL", "DSPO365SelectLLData")
    {
    }

protected:
    // The type decides which accounts are asked for: the fifth value of the job data is 0 on this
    // screen and 1 on the staff screen.
    void InitOfficeIDType() override { SetOfficeIDType(TOfficeIDType::oIDLeerling, 1); }
    void DoSetMasterBrowser(TDataSource* master) override
    {
        // The base is connected first. LinkPersoon() then names the master's field that holds the
        // person, LL_ID here and PS_ID for staff.
        TOffice365UserForm::DoSetMasterBrowser(master);
        LinkPersoon(master, QStringLiteral("LL_ID"));
    }
};

class TTestLLOffice365BeheerForm : public TTestLLOffice365Form
{
    QUMO_FORM_CLASS(TTestLLOffice365BeheerForm)
public:
    using TTestLLOffice365Form::TTestLLOffice365Form;
    // The only difference with the plain pupil screen: the page for linking an existing account
    // becomes visible.
    bool ShowBeheerder() const override { return true; }
};

// The staff screen as the staff file derives it.
class TTestPSOffice365Form : public TOffice365UserForm
{
    QUMO_FORM_CLASS(TTestPSOffice365Form)
public:
    explicit TTestPSOffice365Form(QWidget* parent = nullptr)
        : TOffice365UserForm(parent, "DSPO365SelectOCEFromISPS", "DSPO365SelectPSData")
    {
    }
    bool ShowBeheerder() const override { return true; }

protected:
    // Selects the staff accounts, so that the calls carry 1 where the pupil screen sends 0.
    void InitOfficeIDType() override { SetOfficeIDType(TOfficeIDType::oIDPersoneel, 2); }
    void DoSetMasterBrowser(TDataSource* master) override
    {
        TOffice365UserForm::DoSetMasterBrowser(master);
        LinkPersoon(master, QStringLiteral("PS_ID"));
    }
};

class Office365UserTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        // The tests create the screens by class name through the form manager, so the classes have
        // to be registered first.
        FormManager().RegisterForm(FormClass<TTestLLOffice365Form>(), QStringLiteral("test"), QString());
        FormManager().RegisterForm(FormClass<TTestLLOffice365BeheerForm>(), QStringLiteral("test"), QString());
        FormManager().RegisterForm(FormClass<TTestPSOffice365Form>(), QStringLiteral("test"), QString());
        // The key is the kind of call: 23 for the user, 31 for the groups, 27 for the licences. A
        // kind without an entry gets an empty result, and several tests rely on that.
        Answers.insert(23, TJobResult{QString::fromUtf8(UserAnswer), 1});
        Answers.insert(31, TJobResult{QString::fromUtf8(MemberOfAnswer), 1});
        Answers.insert(27, TJobResult{QString::fromUtf8(LicenseAnswer), 1});
        TServerJobHandler graph;
        graph.RightsKey = QStringLiteral("*");
        // The answer is looked up at each call, so a test can change Answers between two clicks
        // without registering again.
        graph.Execute = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            EXPECT_EQ(jobID, -1);
            // Recorded before the answer is chosen, so calls that get an empty answer are counted
            // as well.
            Calls << data.toList();
            // The fourth value of the job data is the kind. Missing data would read as 0, which
            // has no entry here, and so give an empty result.
            return Answers.value(data.toList().value(3).toInt());
        };
        Server->Server().RegisterJobHandler(JobGraph, graph);
    }

    // The order goes from user to used: the form refers to the data source, the data source to the
    // rows. The base class cleans up last.
    void TearDown() override
    {
        Form.reset();
        FMaster.reset();
        FMasterRows.reset();
        SchermTest::TearDown();
    }

    // The screen on the pupil's row of the pupils' list.
    TOffice365UserForm* OpenPupil(int pupil, const char* className = "TTestLLOffice365Form")
    {
        // The real list of pupils from the server, so a test can later move to another pupil in
        // the same rows.
        auto rows = std::make_unique<TQumoClientDataSet>(QStringLiteral("DSPLeerlingen"));
        rows->Open();
        EXPECT_TRUE(rows->Locate(QStringLiteral("LL_ID"), pupil));
        return OpenOn(std::move(rows), className);
    }

    // The screen on a staff member of an institution.
    TOffice365UserForm* OpenStaff(int staff, int institution)
    {
        // Staff rows are built in memory with just the two fields the screen needs, the person and
        // the institution.
        auto rows = std::make_unique<TQumoClientDataSet>();
        rows->FieldDefs().Add(QStringLiteral("PS_ID"), TFieldType::ftInteger);
        rows->FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
        rows->CreateDataSet();
        rows->Append();
        rows->FieldByName(QStringLiteral("PS_ID"))->SetAsInteger(staff);
        rows->FieldByName(QStringLiteral("IS_ID"))->SetAsInteger(institution);
        rows->Post();
        return OpenOn(std::move(rows), "TTestPSOffice365Form");
    }

    // Shared end of OpenPupil() and OpenStaff(): it takes over the rows, puts a data source on
    // them and creates the screen by name. A name of another class gives null and a failed check.
    TOffice365UserForm* OpenOn(std::unique_ptr<TQumoClientDataSet> rows, const char* className)
    {
        // A test may open a second screen. The old form goes first, since it still refers to the
        // old data source and rows. Child pointers taken from it are then no longer valid.
        Form.reset();
        FMasterRows = std::move(rows);
        FMaster = std::make_unique<TDataSource>(FMasterRows.get());
        Form.reset(dynamic_cast<TOffice365UserForm*>(
            FormManager().CreateForm(nullptr, QString::fromLatin1(className), FMaster.get())));
        EXPECT_NE(Form, nullptr);
        return Form.get();
    }

    // Moving this data set to another row is how a test brings the open screen to another person.
    TQumoClientDataSet& MasterRows() { return *FMasterRows; }

    // Looks by object name and by type at any depth, so a widget of another class under the same
    // name counts as missing. The name goes into the failure message.
    template <class T = QWidget> T* Child(const char* name) const
    {
        T* child = Form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Needs the explicit type, because an action is a QObject but not a widget and the default
    // would not find it.
    QAction* Action(const char* name) const { return Child<QAction>(name); }
    QString Label(const char* name) const { return Child<QLabel>(name)->text(); }
    void ShowPage(const char* page) const
    {
        auto* pages = Child<QTabWidget>("PCOffice");
        // Changing the page is what sets off the screen's automatic fetches, so a call may be
        // recorded before this returns.
        pages->setCurrentWidget(Child(page));
    }
    // The call kinds received since the last look.
    QList<int> TakeKinds()
    {
        // Reads and clears, so each check sees the calls since the previous one. A test calls it
        // without using the result to drop the fetch done on opening.
        QList<int> kinds;
        for (const QVariantList& call : std::as_const(Calls))
            kinds << call.value(3).toInt();
        Calls.clear();
        return kinds;
    }
    QStringList GroupNames() const
    {
        // Reads the model behind the grid, so the names come in the shown order and with the
        // search applied.
        const QAbstractItemModel* model = Child<QTableView>("GRGroepen")->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }
    QStringList LicenceRows() const
    {
        auto* grid = Child<QTableWidget>("GRLicentie");
        QStringList rows;
        // Column 0 holds the name of the service.
        for (int row = 0; row < grid->rowCount(); ++row)
            rows << grid->item(row, 0)->text();
        return rows;
    }
    // The fixed ending of the success messages. The part before it is the name of the call, as the
    // log shows it too.
    QString Success(const char* caption) const { return QString::fromUtf8(caption) + QStringLiteral(" met succes uitgevoerd"); }

    QHash<int, TJobResult> Answers;
    QList<QVariantList> Calls;
    std::unique_ptr<TOffice365UserForm> Form;

private:
    // Declared before the data source that points at it, so it is destroyed after it.
    std::unique_ptr<TQumoClientDataSet> FMasterRows;
    std::unique_ptr<TDataSource> FMaster;
};

} // namespace

TEST_F(Office365UserTest, TheEntityShowsItsNamesAndPatternsWithTheNoteForTheNameGoneBy)
{
    OpenPupil(1);
    EXPECT_EQ(Form->Caption(), QStringLiteral("Office 365 gegevens"));
    EXPECT_EQ(Form->TabCaption(), QStringLiteral("Office 365"));
    EXPECT_EQ(Label("LBNaam"), QStringLiteral("Leerlingen"));
    EXPECT_EQ(Label("LBDomein"), QStringLiteral("leerling.zonnedal.be"));
    EXPECT_EQ(Label("LBFullName"), QStringLiteral("Lotte Peeters"));

    // Every pattern: the note goes with those that use the name the person
    // goes by.
    const QString note = QStringLiteral(" (Indien geen roepnaam wordt voornaam gebruikt)");
    // Goes through every pattern for the user name. The display name has six patterns, so its
    // number is the remainder: pattern 7 gives 7 % 6 = 1, and then both labels carry the note.
    for (int pattern = 0; pattern < OpbouwGebruikersNaamCount; ++pattern) {
        Exec(QStringLiteral("UPDATE OFFICECOMMENTITEIT SET OCE_OPBOUWGEBRUIKERSNAAM = %1, OCE_OPBOUWWEERGAVENAAM = %2 "
                            "WHERE OCE_ID = 1")
                 .arg(pattern)
                 .arg(pattern % 6));
        // The table was changed behind the screen's back. Reopening makes it read the new patterns
        // and refresh its labels.
        Form->CDSCommunicatieentiteit()->Reopen();
        // The user name patterns that carry the note: 4 to 7, 11 and 12. A new pattern with this
        // note has to be added here.
        const bool roepnaam = (pattern >= 4 && pattern <= 7) || pattern == 11 || pattern == 12;
        EXPECT_EQ(Label("LBOpbouwGebruikersnaam"),
                  MSGraphTypes::cOpbouwGebruikersNaam[pattern].toString() + (roepnaam ? note : QString()))
            << pattern;
        const int weergave = pattern % 6;
        // Of the display name patterns, the odd numbers 1, 3 and 5 carry the note.
        EXPECT_EQ(Label("LBOpbouwWeergavenaam"),
                  MSGraphTypes::cOpbouwWeergaveNaam[weergave].toString()
                      + (weergave == 1 || weergave == 3 || weergave == 5 ? note : QString()))
            << pattern;
    }

    // An institution without entity: no names, no patterns, no account.
    Exec(QStringLiteral("UPDATE INSTELLING SET IS_OFFICECOMMENTITEITLL_FK = NULL WHERE IS_ID = 1"));
    Form->CDSCommunicatieentiteit()->Reopen();
    EXPECT_EQ(Label("LBNaam"), QString());
    EXPECT_EQ(Label("LBOpbouwGebruikersnaam"), QString());
    EXPECT_EQ(Label("LBOpbouwWeergavenaam"), QString());
    // An account is looked up within the entity, so without one there is none, even though the
    // pupil's account row itself still exists.
    EXPECT_FALSE(Form->AccountExists());
    EXPECT_FALSE(Action("ASyncUser")->isEnabled());
}

TEST_F(Office365UserTest, AMasterWithoutTheFieldsIsAnInternalError)
{
    auto rows = std::make_unique<TQumoClientDataSet>();
    // Has the pupil but not the institution, so IS_ID is the field reported missing.
    rows->FieldDefs().Add(QStringLiteral("LL_ID"), TFieldType::ftInteger);
    rows->CreateDataSet();
    TDataSource source(rows.get());
    try {
        FormManager().CreateForm(nullptr, QStringLiteral("TTestLLOffice365Form"), &source);
        FAIL() << "no error";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interne fout: veld IS_ID niet gevonden"));
    }
    auto staff = std::make_unique<TQumoClientDataSet>();
    // The other way round: with the institution present, the missing person field PS_ID is
    // reported.
    staff->FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
    staff->CreateDataSet();
    TDataSource staffSource(staff.get());
    try {
        FormManager().CreateForm(nullptr, QStringLiteral("TTestPSOffice365Form"), &staffSource);
        FAIL() << "no error";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interne fout: veld PS_ID niet gevonden"));
    }
    // The base itself is registered by its name but is no screen of its own.
    EXPECT_NE(FormManager().FindFormDef(QStringLiteral("TOffice365UserForm")), nullptr);
    // Being registered is not enough: creating the base by its name must throw.
    EXPECT_THROW(FormManager().CreateForm(nullptr, QStringLiteral("TOffice365UserForm"), &source), EClientError);
}

TEST_F(Office365UserTest, TheFirstFetchIsQuietAndShowingTheUserAgainReportsSuccess)
{
    OpenPupil(1);
    // Opening on the page "Gebruiker" fetched the user without a message.
    EXPECT_EQ(Dialogs.Count(), 0);
    // An assertion, because the next line reads the first call and needs the list to hold one.
    ASSERT_EQ(Calls.size(), 1);
    // The first value is the entity, the third the database, the fourth the kind of call and the
    // fifth the account type. The last is the licence profile, -1 while none applies.
    EXPECT_EQ(Texts(Calls.first()), (QStringList{"1", "0", "QUMO", "23", "0", "1", "-1"}));
    Calls.clear();
    EXPECT_EQ(Label("LBNickname"), QStringLiteral("AdeleV"));
    EXPECT_EQ(Label("LBGebruikersnaam"), QStringLiteral("AdeleV@contoso.com"));
    EXPECT_EQ(Label("LBWeergavenaam"), QStringLiteral("Adele Vance"));
    EXPECT_EQ(Label("LBID"), QStringLiteral("87d349ed-44d7-43e1-9a83-5f2406dee5bd"));
    // The automatic fetch works once: it is spent for the user, but still armed for the groups
    // because their page was not shown yet.
    EXPECT_FALSE(Form->AutoGetDataArmed(TAutoGetDataTypes::agUser));
    EXPECT_TRUE(Form->AutoGetDataArmed(TAutoGetDataTypes::agGroepen));

    // The same call as on opening, but asked for by hand, so this time success is reported.
    Action("AShowUser")->trigger();
    EXPECT_EQ(TakeKinds(), QList<int>{23});
    ASSERT_EQ(Dialogs.Count(), 1);
    EXPECT_EQ(Dialogs.Last().Text, Success("Raadplegen gebruiker"));

    // A message of the server is shown as it is, and leaves the labels.
    Answers.insert(23, TJobResult{GeenTenant, 0});
    // A text with result 0 is a message and not data, so the labels keep the last good answer.
    Action("AShowUser")->trigger();
    EXPECT_EQ(Dialogs.Last().Text, GeenTenant);
    EXPECT_EQ(Label("LBNickname"), QStringLiteral("AdeleV"));
    // No answer at all: the labels are cleared, without a message.
    Answers.insert(23, TJobResult{});
    Action("AShowUser")->trigger();
    // Still the two dialogs of before, the success and the server's message. The empty answer
    // added none.
    EXPECT_EQ(Dialogs.Count(), 2);
    EXPECT_EQ(Label("LBNickname"), QString());
}

TEST_F(Office365UserTest, APersonWithoutAccountRowClearsTheLabelsAndCallsNothing)
{
    OpenPupil(1);
    EXPECT_EQ(TakeKinds(), QList<int>{23});
    EXPECT_EQ(Label("LBNickname"), QStringLiteral("AdeleV"));
    // Wout's account lives in another entity: in his institution's he has none.
    ASSERT_TRUE(MasterRows().Locate(QStringLiteral("LL_ID"), 2));
    EXPECT_EQ(Label("LBFullName"), QStringLiteral("Wout Janssens"));
    EXPECT_TRUE(Form->CDSOfficeID()->IsEmpty());
    // Visits each page that fetches by itself and returns to the first, to show that none of them
    // calls the server for a person without account.
    for (const char* page : {"TSGebruiker", "TSGroepen", "TSLicentie", "TSGebruiker"})
        ShowPage(page);
    EXPECT_TRUE(TakeKinds().isEmpty());
    for (const char* label : {"LBNickname", "LBGebruikersnaam", "LBWeergavenaam", "LBID"})
        EXPECT_EQ(Label(label), QString()) << label;
    EXPECT_TRUE(GroupNames().isEmpty());
    // Checked after the visits, so empty lists are a result of the pages being shown and not of
    // never having been opened.
    EXPECT_TRUE(LicenceRows().isEmpty());
    // Without account only making one is offered (the entity makes pupil
    // accounts), and his default password.
    for (const char* name : {"ASyncUser", "AShowPassword"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    for (const char* name : {"AShowUser", "ADeleteUser", "AResetPassword", "ADisableAccount", "AEnableAccount",
                             "AShowGroups", "ASyncGroups", "AShowLicense", "ASyncLicense", "ADeleteLicense",
                             "AAlternatieveGebruikeersnaam", "AKoppelGebruiker", "ACopy"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
    EXPECT_EQ(Dialogs.Count(), 0);
}

TEST_F(Office365UserTest, BlockingAlwaysReportsSuccessAndEachActionRunsItsCall)
{
    OpenPupil(1);
    // Drops the user fetch of the opening, so that the next check sees the blocking alone.
    TakeKinds();
    Action("ADisableAccount")->trigger();
    // Kind 28 has no entry in Answers, so the result is empty, and still success is reported.
    EXPECT_EQ(Dialogs.Last().Text, Success("Account blokkeren"));
    EXPECT_EQ(TakeKinds(), QList<int>{28});

    // The server blocked it: the screen offers activating instead.
    Exec(QStringLiteral("UPDATE OFFICEID SET OFF_FLAGS = OFF_FLAGS + 2 WHERE OFF_ID = 1"));
    Form->CDSPersoon()->Reopen();
    EXPECT_FALSE(Action("ADisableAccount")->isEnabled());
    EXPECT_TRUE(Action("AEnableAccount")->isEnabled());
    EXPECT_TRUE(Form->findChild<QCheckBox*>(QStringLiteral("CBGeblokkeerd"))->isChecked());

    struct TCase
    {
        const char* Action;
        int Kind;
        // Null means that the action must not show a dialog.
        const char* Message;
    };
    // The order matters. The first AShowGroups uses up the automatic fetch and stays quiet, so the
    // second one reports. Kinds 29 and 24 have no answer entry and report success on an empty
    // result.
    const TCase cases[] = {
        {"AEnableAccount", 29, "Account activeren"},
        {"AResetPassword", 24, "Paswoord reset"},
        {"ASyncUser", 20, nullptr},    // no text: the labels are cleared
        {"AShowGroups", 31, nullptr},  // the groups were still to fetch: quietly
        {"AShowGroups", 31, "Lidmaatschap ophalen"},
        {"ASyncGroups", 32, nullptr},  // no text
        {"AShowLicense", 27, nullptr}, // quietly, as the groups
        {"ADeleteLicense", 26, "Licentie verwijderen"},
    };
    for (const TCase& c : cases) {
        // The action needs plans in the answer. An empty list is valid and means that no licence
        // is left.
        Answers.insert(26, TJobResult{QStringLiteral("{\"assignedPlans\": []}"), 1});
        // Compared as a difference, because the dialogs of earlier cases stay recorded.
        const int before = Dialogs.Count();
        Action(c.Action)->trigger();
        EXPECT_EQ(TakeKinds(), QList<int>{c.Kind}) << c.Action;
        if (c.Message) {
            EXPECT_EQ(Dialogs.Count(), before + 1) << c.Action;
            EXPECT_EQ(Dialogs.Last().Text, Success(c.Message)) << c.Action;
        } else {
            EXPECT_EQ(Dialogs.Count(), before) << c.Action;
        }
    }
    // A message of the server instead of the block.
    Answers.insert(29, TJobResult{GeenTenant, 0});
    // Activating reports success on an empty result, but a text that comes back with 0 replaces
    // that report.
    Action("AEnableAccount")->trigger();
    EXPECT_EQ(Dialogs.Last().Text, GeenTenant);
    // No groups in the answer to "show the groups": an internal error.
    Answers.insert(31, TJobResult{});
    Action("AShowGroups")->trigger();
    EXPECT_EQ(Dialogs.Last().Text, QStringLiteral("Interne fout: Onverwacht resultaat bij het verwerken van tonen groepen"));
    // Kind 27 behaves as the groups do: an empty result is not taken for an empty list but
    // reported as an internal error.
    Answers.insert(27, TJobResult{});
    Action("AShowLicense")->trigger();
    EXPECT_EQ(Dialogs.Last().Text,
              QStringLiteral("Interne fout: Onverwacht resultaat bij het verwerken van ProcessLicenseResult"));
}

TEST_F(Office365UserTest, DeletingAsksFirstAndNeenRunsNothing)
{
    OpenPupil(1);
    TakeKinds();
    // Queued before the action, which waits for the answer. The text given is the part of the
    // question to be recognised.
    Dialogs.ExpectQuestion(mrNo, QStringLiteral("Opgepast: bij het verwijderen van een gebruiker"));
    Action("ADeleteUser")->trigger();
    // After the refusal no job may have gone out, which is what keeps the account alive.
    EXPECT_TRUE(TakeKinds().isEmpty());
    const TDialogRecord& question = Dialogs.Last();
    EXPECT_EQ(question.Caption, QStringLiteral("Verwijderen office 365 gebruiker"));
    EXPECT_EQ(question.Buttons, (QStringList{"Ja", "Neen"}));
    EXPECT_TRUE(question.Text.endsWith(
        QStringLiteral("\ngekoppeld aan de gebruiker ook verwijderd worden. Bent u zeker?")));

    // The same action once more with the other answer, so the difference in calls comes from the
    // answer alone.
    Dialogs.ExpectQuestion(mrYes);
    Action("ADeleteUser")->trigger();
    EXPECT_EQ(TakeKinds(), QList<int>{22});
}

TEST_F(Office365UserTest, ReadOnlyUsersOnlyLook)
{
    OpenPupil(1);
    // Leaves the right to read and nothing else. Reopening the person afterwards makes the screen
    // work out its actions again.
    Form->SetRightsMask(TQumoDBForm::RightRead);
    Form->CDSPersoon()->Reopen();
    for (const char* name : {"AShowUser", "AShowGroups", "AShowLicense", "ACopy"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    // Each of these changes something at the server or in the account, whereas the four actions
    // above only read or copy.
    for (const char* name : {"ASyncUser", "ADeleteUser", "AResetPassword", "ADisableAccount", "ASyncGroups",
                             "ADeleteLicense", "AAlternatieveGebruikeersnaam"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name;
}

TEST_F(Office365UserTest, TheLogIsReadEveryTimeItShowsNewestFirstWithItsTexts)
{
    OpenPupil(1);
    ShowPage("TSLogboek");
    TQumoClientDataSet* log = Form->CDSO365Log();
    ASSERT_EQ(log->RecordCount(), 4);
    // The highest ID comes first, so the newest call is on top.
    EXPECT_EQ(log->FieldByName(QStringLiteral("CL_ID"))->AsInteger(), 4);
    // RequestType, Brontype and Callstatus are texts for the numbers kept in the log table.
    EXPECT_EQ(log->FieldByName(QStringLiteral("RequestType"))->AsString(), QStringLiteral("Raadplegen gebruiker"));
    EXPECT_EQ(log->FieldByName(QStringLiteral("Brontype"))->AsString(), QStringLiteral("Office ID"));
    EXPECT_EQ(log->FieldByName(QStringLiteral("Callstatus"))->AsString(), QStringLiteral("OK"));
    ASSERT_TRUE(log->Locate(QStringLiteral("CL_ID"), 3));
    EXPECT_EQ(log->FieldByName(QStringLiteral("Callstatus"))->AsString(), QStringLiteral("Onvoldoende rechten"));

    // A call logged meanwhile, and one of another database: the second
    // visit reads the log again.
    Exec(QStringLiteral("INSERT INTO COMMUNICATIONLOG (CL_ID, CL_DATABASENAME, CL_REQUESTTYPE, CL_SOURCEID_FK, "
                        "CL_SOURCETYPE, CL_STATUS) VALUES (10, 'QUMO', 31, 1, 1, 200), (11, 'ANDERE', 31, 1, 1, 200)"));
    // Leaves the page and comes back, since it is showing the page that reads the log.
    ShowPage("TSGroepen");
    ShowPage("TSLogboek");
    // Four rows and one new one. The row of the database ANDERE is left out, otherwise there would
    // be six.
    EXPECT_EQ(log->RecordCount(), 5);
    EXPECT_EQ(log->FieldByName(QStringLiteral("CL_ID"))->AsInteger(), 10);
    EXPECT_EQ(log->FieldByName(QStringLiteral("RequestType"))->AsString(), QStringLiteral("Lidmaatschap ophalen"));
    // Unlike the fetch of the user, this one stays armed after use, which is why every visit reads
    // again.
    EXPECT_TRUE(Form->AutoGetDataArmed(TAutoGetDataTypes::agLogboek));

    // A person without account has no log; the grid says so.
    ASSERT_TRUE(MasterRows().Locate(QStringLiteral("LL_ID"), 2));
    EXPECT_TRUE(log->IsEmpty());
    EXPECT_EQ(Child<TQumoDBgrid>("DBGLog")->EmptyText(), QStringLiteral("Geen communicatie logboek beschikbaar"));
}

TEST_F(Office365UserTest, TheLogDetailsShowRequestAndAnswerWithoutPasswords)
{
    OpenPupil(1);
    ShowPage("TSLogboek");
    // Chooses the row before the details open, as they show the current log row.
    ASSERT_TRUE(Form->CDSO365Log()->Locate(QStringLiteral("CL_ID"), 1));
    auto* pages = Child<QTabWidget>("PCLogboek");
    pages->setCurrentWidget(Child("TSDetails"));
    // The detail data set is open only while its page shows, so the long request and answer texts
    // are not read for the overview.
    EXPECT_TRUE(Form->CDSLogDet()->Active());

    // Collects the text of every node of the tree, whatever its depth, so a check for a hidden
    // text also covers collapsed branches.
    auto texts = [](TJsonViewerFrame* viewer) {
        QStringList all;
        // A std::function and not auto, because the lambda calls itself.
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            all << item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        for (int i = 0; i < viewer->TVJson()->topLevelItemCount(); ++i)
            walk(viewer->TVJson()->topLevelItem(i));
        return all;
    };
    const QStringList request = texts(Child<TJsonViewerFrame>("fraRequest"));
    EXPECT_TRUE(request.contains(QStringLiteral("displayName: Lotte Peeters")));
    // The whole member is replaced, not just the password in it. That is why
    // forceChangePasswordNextSignIn, which sits inside it, must be gone too.
    EXPECT_TRUE(request.contains(QStringLiteral("passwordProfile: ***")));
    EXPECT_FALSE(request.join(QLatin1Char('\n')).contains(QStringLiteral("Zomer-2025-Demo")));
    EXPECT_FALSE(request.join(QLatin1Char('\n')).contains(QStringLiteral("forceChangePasswordNextSignIn")));
    EXPECT_TRUE(texts(Child<TJsonViewerFrame>("fraResponse"))
                    .contains(QStringLiteral("userPrincipalName: lotte.peeters@leerling.zonnedal.be")));

    // A password member deeper down and in a list is hidden as well.
    Exec(QStringLiteral("UPDATE COMMUNICATIONLOG SET CL_REQUEST = "
                        "'{\"users\":[{\"naam\":\"x\",\"Password\":\"geheim1\"}]}' WHERE CL_ID = 1"));
    // Going back to the overview closes the details and empties the viewer. The next visit then
    // reads the changed row.
    pages->setCurrentWidget(Child("TSOverzicht"));
    EXPECT_FALSE(Form->CDSLogDet()->Active());
    EXPECT_EQ(Child<TJsonViewerFrame>("fraRequest")->TVJson()->topLevelItemCount(), 0);
    pages->setCurrentWidget(Child("TSDetails"));
    const QStringList nested = texts(Child<TJsonViewerFrame>("fraRequest"));
    // This member sits in an object within a list and is spelled with a capital, and still its
    // value is replaced.
    EXPECT_TRUE(nested.contains(QStringLiteral("Password: ***")));
    EXPECT_FALSE(nested.join(QLatin1Char('\n')).contains(QStringLiteral("geheim1")));
}

TEST_F(Office365UserTest, TheLicenceShowsEnabledPlansAndAProfileIsChosenBeforeAssigning)
{
    OpenPupil(1);
    TakeKinds();
    ShowPage("TSLicentie");
    // The first visit to the page fetches the licences, quietly like the other automatic fetches.
    EXPECT_EQ(TakeKinds(), QList<int>{27});
    EXPECT_EQ(Dialogs.Count(), 0);
    // The answer has two plans, but the suspended SharePoint is not shown.
    EXPECT_EQ(LicenceRows(), QStringList{QStringLiteral("exchange")});
    // Two profiles: the user chooses.
    EXPECT_EQ(Form->CDSLicentieProfiel()->RecordCount(), 2);
    auto* picker = Child<TQumoCustomLookupEdit>("LELicentieProfiel");
    // With two profiles nothing is chosen for the user, and -1 stands for no choice. Assigning
    // stays disabled until there is one.
    EXPECT_EQ(picker->GetLookupID(), -1);
    EXPECT_FALSE(Action("ASyncLicense")->isEnabled());
    picker->SetLookupID(2);
    EXPECT_TRUE(Action("ASyncLicense")->isEnabled());
    // The plans now come under assignedPlans instead of value. The status counts in any case, so
    // "enabled" is shown as well as "Enabled", while "Deleted" is left out.
    Answers.insert(25, TJobResult{QStringLiteral("{\"id\": \"87d349ed\", \"assignedPlans\": ["
                                                 "{\"capabilityStatus\": \"Enabled\", \"service\": \"MicrosoftOffice\"},"
                                                 "{\"capabilityStatus\": \"enabled\", \"service\": \"exchange\"},"
                                                 "{\"capabilityStatus\": \"Deleted\", \"service\": \"Teams\"}]}"),
                                  1});
    Action("ASyncLicense")->trigger();
    ASSERT_EQ(Calls.size(), 1);
    // The chosen profile travels as the last value, where the calls without a profile carry -1.
    EXPECT_EQ(Texts(Calls.first()), (QStringList{"1", "0", "QUMO", "25", "0", "1", "2"}));
    Calls.clear();
    EXPECT_EQ(Dialogs.Last().Text, Success("Licentie toekennen"));
    EXPECT_EQ(LicenceRows(), (QStringList{"MicrosoftOffice", "exchange"}));
    // The choice stays after the call.
    EXPECT_EQ(picker->GetLookupID(), 2);

    // One profile only: it is the choice.
    Exec(QStringLiteral("DELETE FROM OFFICELICPROF WHERE OLP_ID = 2"));
    // The list of profiles stays open between visits. Closing it makes the next visit read it
    // again, now with one row.
    Form->CDSLicentieProfiel()->Close();
    ShowPage("TSGebruiker");
    ShowPage("TSLicentie");
    EXPECT_EQ(picker->GetLookupID(), 1);
}

TEST_F(Office365UserTest, InvalidJsonLeavesTheLabelsAndListsEmpty)
{
    // Set before the screen opens, because opening already fetches the user. The text breaks off
    // in the middle of a list.
    for (int kind : {23, 31, 27})
        Answers.insert(kind, TJobResult{QStringLiteral("{\"value\": [ niet af"), 1});
    OpenPupil(1);
    ShowPage("TSGroepen");
    ShowPage("TSLicentie");
    // Each page still made its call, so the empty labels below come from the answers and not from
    // calls left out.
    EXPECT_EQ(TakeKinds(), (QList<int>{23, 31, 27}));
    EXPECT_EQ(Label("LBNickname"), QString());
    EXPECT_EQ(Label("LBID"), QString());
    EXPECT_TRUE(GroupNames().isEmpty());
    EXPECT_TRUE(LicenceRows().isEmpty());
    // Not even by hand does a broken answer count as done.
    Action("AShowUser")->trigger();
    // No success is reported even for the fetch by hand, and no error dialog appears either.
    EXPECT_EQ(Dialogs.Count(), 0);
}

TEST_F(Office365UserTest, TheGroupsAreSortedAndSearchedInEveryColumn)
{
    OpenPupil(1);
    ShowPage("TSGroepen");
    EXPECT_EQ(Form->MembershipGroups().Count(), 3);
    EXPECT_EQ(GroupNames(), (QStringList{"Golf Assist", "HR Taskforce", "Sales and Marketing"}));
    const QAbstractItemModel* model = Child<QTableView>("GRGroepen")->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Groep"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Office Guid"));
    // The grid is for looking only: no cell may be edited.
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);

    auto* search = Child<QLineEdit>("EDZoeken");
    struct TCase
    {
        const char* Text;
        QStringList Groups;
    };
    // The search ignores case, matches any part of a cell and also looks in the second column. An
    // empty text brings all groups back.
    const TCase cases[] = {
        {"GOLF", {"Golf Assist"}},
        {"and", {"Sales and Marketing"}},
        {"a", {"Golf Assist", "HR Taskforce", "Sales and Marketing"}},
        {"1fb737", {"HR Taskforce"}},        // a part of the Office Guid
        {"-99a7fce", {"Sales and Marketing"}},
        {"zwemmen", {}},
        {"", {"Golf Assist", "HR Taskforce", "Sales and Marketing"}},
    };
    for (const TCase& c : cases) {
        // Each text replaces the one before, so a case also shows that rows hidden by the previous
        // search return.
        search->setText(QString::fromLatin1(c.Text));
        EXPECT_EQ(GroupNames(), c.Groups) << c.Text;
    }
    // A new answer empties the search.
    search->setText(QStringLiteral("golf"));
    // Fetching again empties the search box and with it the filter, so the count returns from one
    // group to three.
    Action("AShowGroups")->trigger();
    EXPECT_EQ(search->text(), QString());
    EXPECT_EQ(GroupNames().size(), 3);
}

TEST_F(Office365UserTest, TheAlternativeUserNameMustMakeAValidAddressAndUpdatesTheAccount)
{
    OpenPupil(1);
    TakeKinds();
    EXPECT_FALSE(Child("PAlternatief")->isVisibleTo(Form.get()));
    // Starts from another page to show that the action brings the user to the page with the box.
    ShowPage("TSLogboek");
    Action("AAlternatieveGebruikeersnaam")->trigger();
    EXPECT_EQ(Child<QTabWidget>("PCOffice")->currentWidget(), Child("TSGebruiker"));
    EXPECT_TRUE(Child("PAlternatief")->isVisibleTo(Form.get()));
    EXPECT_EQ(Label("LBAlternatiefDomein"), QStringLiteral("leerling.zonnedal.be"));
    // The action puts the account row in edit, so that typing the name has a record to go to.
    EXPECT_EQ(Form->CDSOfficeID()->State(), dsEdit);

    auto* edit = Child<QLineEdit>("EDAlternatief");
    // The space makes the name invalid in front of the domain, though neither part is empty.
    Typing::Type(edit, QStringLiteral("lotte peeters"));
    EXPECT_FALSE(Form->PostRecord());
    EXPECT_EQ(Dialogs.Last().Text, QStringLiteral("Geen geldig E-mail adres"));
    // The refused record stays in edit with the typed text, so the user can correct it. Nothing is
    // sent to the server's Graph job.
    EXPECT_EQ(Form->CDSOfficeID()->State(), dsEdit);
    EXPECT_TRUE(TakeKinds().isEmpty());

    Typing::Type(edit, QStringLiteral("l.peeters"));
    EXPECT_TRUE(Form->PostRecord());
    // A successful post is followed by kind 20, the same call as ASyncUser, which passes the new
    // name on to the account.
    EXPECT_EQ(TakeKinds(), QList<int>{20});
    // A data set of its own, so the checks see the stored row and not the copy of the screen.
    TQumoClientDataSet row(QStringLiteral("DSPO365OfficeID"));
    row.ParamByName(QStringLiteral("AOFFSOURCEID"))->SetAsInteger(1);
    row.ParamByName(QStringLiteral("AType"))->SetAsInteger(0);
    row.ParamByName(QStringLiteral("OCE_ID"))->SetAsInteger(1);
    row.Open();
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.FieldByName(QStringLiteral("OFF_USERNAME"))->AsString(), QStringLiteral("l.peeters"));
    // The flags were 4, and 1 is added to mark the account as having an alternative user name.
    EXPECT_EQ(row.FieldByName(QStringLiteral("OFF_FLAGS"))->AsInteger(), 4 + 1);
    EXPECT_EQ(row.FieldByName(QStringLiteral("OFF_STATUSOBJECT"))->AsInteger(), 3);
    EXPECT_FALSE(row.FieldByName(QStringLiteral("OFF_VERANDERDDOOR"))->IsNull());
    EXPECT_TRUE(Child("PAlternatief")->isVisibleTo(Form.get()));
    // The account has its alternative name now, so the panel stays in view and the action to start
    // one is off.
    EXPECT_FALSE(Action("AAlternatieveGebruikeersnaam")->isEnabled());
}

TEST_F(Office365UserTest, CancellingTheAlternativeUserNameHidesItAgain)
{
    OpenPupil(1);
    Action("AAlternatieveGebruikeersnaam")->trigger();
    EXPECT_TRUE(Child("PAlternatief")->isVisibleTo(Form.get()));
    EXPECT_TRUE(Form->CancelRecord());
    EXPECT_FALSE(Child("PAlternatief")->isVisibleTo(Form.get()));
    // The 1 that marks an alternative name must be gone again, which leaves the original 4.
    EXPECT_EQ(Form->CDSOfficeID()->FieldByName(QStringLiteral("OFF_FLAGS"))->AsInteger(), 4);
}

TEST_F(Office365UserTest, TheDefaultPasswordIsShownAfterTheShippedPrefixWarning)
{
    OpenPupil(1);
    // The password is the prefix followed by the pupil's user ID, 20001.
    EXPECT_EQ(Form->DefaultPassword(), QStringLiteral("k842_AB20001"));
    // Emptied first, so that the text found later cannot be left over from another test.
    QGuiApplication::clipboard()->clear();
    // Yes stands for the second button, "Kopieer naar klembord", and so fills the clipboard.
    Dialogs.ExpectQuestion(mrYes, QStringLiteral("Het standaard wachtwoord = k842_AB20001"));
    Action("AShowPassword")->trigger();
    // Two dialogs in a fixed order: the warning about the prefix comes first, then the question
    // that shows the password.
    ASSERT_EQ(Dialogs.Count(), 2);
    EXPECT_EQ(Dialogs.Records().at(0).Type, mtWarning);
    EXPECT_EQ(Dialogs.Records().at(0).Text,
              CommunicatieEntiteit::ShippedPaswoordPrefixWarning(TCommunicatieEntiteitType::cetLeerling));
    EXPECT_EQ(Dialogs.Last().Buttons, (QStringList{"OK", "Kopieer naar klembord"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("k842_AB20001"));

    // The copy menu: the user name, and both after the warning.
    auto* menu = Child<QMenu>("PMCopy");
    // The entries are found by position: 0 copies the user name, 1 the password and 2 both.
    menu->actions().at(0)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("lotte.peeters@leerling.zonnedal.be"));
    // The user name alone holds no password, so copying it adds no warning.
    EXPECT_EQ(Dialogs.Count(), 2);
    menu->actions().at(2)->trigger();
    // User name and password are each on their own line, with a carriage return and line feed
    // between them.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("lotte.peeters@leerling.zonnedal.be\r\nk842_AB20001"));
    EXPECT_EQ(Dialogs.Count(), 3);
    EXPECT_EQ(Dialogs.Last().Type, mtWarning);

    // A prefix of the school's own: no warning.
    CommunicatieEntiteit::SetPaswoordPrefixLL(QStringLiteral("Zq7!sch"));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Zq7!sch20001"));
    EXPECT_EQ(Dialogs.Count(), 3);
    // The prefix is set through a static function and outlives this test, so it is emptied again
    // for the tests that follow.
    CommunicatieEntiteit::SetPaswoordPrefixLL(QString());
}

TEST_F(Office365UserTest, LinkingAnAccountNeedsAnAddressAndAnAccountThatFailedOrIsMissing)
{
    // Filled by the handler through a reference, so it has to live as long as the server may call
    // that handler in this test.
    QVariantList received;
    TServerJobHandler koppel;
    koppel.RightsKey = QStringLiteral("*");
    koppel.Execute = [&received](TEmbeddedSession&, int jobID, const QVariant& data) {
        EXPECT_EQ(jobID, -1);
        received = data.toList();
        return TJobResult{};
    };
    Server->Server().RegisterJobHandler(JobKoppel, koppel);

    OpenPupil(1);
    // Page 4 is the one for linking. It is hidden here and shown on the variant that overrides
    // ShowBeheerder().
    EXPECT_FALSE(Child<QTabWidget>("PCOffice")->isTabVisible(4));
    OpenPupil(1, "TTestLLOffice365BeheerForm");
    EXPECT_TRUE(Child<QTabWidget>("PCOffice")->isTabVisible(4));
    // Looked up after the second opening, because the first screen and its boxes are gone by then.
    auto* adres = Child<QLineEdit>("EDKoppelMail");
    // Typed with capitals. The job must receive the address in lower case.
    adres->setText(QStringLiteral("Lotte.Peeters@Leerling.Zonnedal.be"));
    // A created account is not linked again.
    EXPECT_FALSE(Action("AKoppelGebruiker")->isEnabled());
    // Gives the account a status other than created, so that linking is allowed again.
    Exec(QStringLiteral("UPDATE OFFICEID SET OFF_STATUSOBJECT = 2 WHERE OFF_ID = 1"));
    Form->CDSPersoon()->Reopen();
    EXPECT_TRUE(Action("AKoppelGebruiker")->isEnabled());
    adres->clear();
    // With the account now fit for linking, it is the empty address alone that turns the action
    // off.
    EXPECT_FALSE(Action("AKoppelGebruiker")->isEnabled());
    adres->setText(QStringLiteral("Lotte.Peeters@Leerling.Zonnedal.be"));
    Action("AKoppelGebruiker")->trigger();
    // One line of text with semicolons: the person's ID, L for a pupil, the address, an empty part
    // and J.
    EXPECT_EQ(received, (QVariantList{QStringLiteral("1;L;lotte.peeters@leerling.zonnedal.be;;J"), true}));
    // The box is emptied once the link is made. A failed link leaves the address in place.
    EXPECT_EQ(adres->text(), QString());
    EXPECT_EQ(Dialogs.Last().Text, QStringLiteral("Koppeling uitgevoerd"));

    // A staff member without account row: linked as "P".
    OpenStaff(2, 1);
    EXPECT_TRUE(Form->CDSOfficeID()->IsEmpty());
    // Looked up anew, because OpenStaff() replaced the form that the earlier pointer belonged to.
    Child<QLineEdit>("EDKoppelMail")->setText(QStringLiteral("bart.dewilde@zonnedal.be"));
    Action("AKoppelGebruiker")->trigger();
    EXPECT_EQ(received, (QVariantList{QStringLiteral("2;P;bart.dewilde@zonnedal.be;;J"), true}));
}

TEST_F(Office365UserTest, TheEmbeddedServerHasNoTenantToLinkOrCall)
{
    // The server's own handlers instead of the test's.
    Office365jobs::RegisterOffice365Jobs(Server->Server());
    OpenPupil(2, "TTestLLOffice365BeheerForm");
    auto* adres = Child<QLineEdit>("EDKoppelMail");
    adres->setText(QStringLiteral("wout.janssens@leerling.zonnedal.be"));
    Action("AKoppelGebruiker")->trigger();
    EXPECT_EQ(Dialogs.Last().Text, GeenTenant);
    // The address stays after the failure, so the user need not type it again.
    EXPECT_EQ(adres->text(), QStringLiteral("wout.janssens@leerling.zonnedal.be"));
    Action("ASyncUser")->trigger();
    // One message for the linking and one for the synchronising, so each failed call is reported
    // once.
    EXPECT_EQ(Dialogs.Count(), 2);
    EXPECT_EQ(Dialogs.Last().Text, GeenTenant);
}

TEST_F(Office365UserTest, TheStaffScreenAsksForStaffAccounts)
{
    OpenStaff(1, 2);
    EXPECT_EQ(Label("LBNaam"), QStringLiteral("Personeel"));
    EXPECT_EQ(Label("LBFullName"), QStringLiteral("Katrien Van Acker"));
    ASSERT_EQ(Calls.size(), 1);
    // Entity 4 and account type 1, where the pupil's first call had 1 and 0.
    EXPECT_EQ(Texts(Calls.first()), (QStringList{"4", "0", "QUMO", "23", "1", "1", "-1"}));
    // Staff accounts are made by bit 1 of the entity; without a user there
    // is no default password.
    EXPECT_TRUE(Action("ASyncUser")->isEnabled());
    EXPECT_FALSE(Action("AShowPassword")->isEnabled());
    EXPECT_FALSE(Action("AResetPassword")->isEnabled());
    // Leaves bit 0 and clears bit 1, whose value is 2, so the entity no longer makes staff
    // accounts.
    Exec(QStringLiteral("UPDATE OFFICECOMMENTITEIT SET OCE_FLAGS = 1 WHERE OCE_ID = 4"));
    Form->CDSCommunicatieentiteit()->Reopen();
    EXPECT_FALSE(Action("ASyncUser")->isEnabled());
}

TEST_F(Office365UserTest, TheLoginFichePrintsThePupilsAccount)
{
    OpenPupil(1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fiche.pdf"));
    QStringList params;
    // Keeps a copy of the parameters just as the report gets them, so they can be checked apart
    // from the printed text.
    Form->OnGetPrintParams = [&params](TQumoForm&, QStringList& lines) { params = lines; };
    Form->ReportExport(TOffice365UserForm::ReportName(), QStringLiteral("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(QStringLiteral("OFF_ID=1")));
    EXPECT_TRUE(params.contains(QStringLiteral("userID=20001")));
    EXPECT_TRUE(params.contains(QStringLiteral("werkdatum=01/10/2025")));
    EXPECT_TRUE(params.contains(QStringLiteral("IS_ID=1")));
    // A lambda called on the spot, which lets the collected lines be a constant.
    const QStringList lines = [&] {
        QStringList texts;
        for (const TPdfLine& line : Pdftext::Lines(pdf))
            texts << line.Text;
        return texts;
    }();
    EXPECT_EQ(lines.value(0), QStringLiteral("Office 365 aanmeld gegevens"));
    EXPECT_EQ(lines.value(1), QStringLiteral("Leerling"));
    // A failure prints all lines of the page, joined by bars, to show what was there instead.
    EXPECT_TRUE(lines.contains(QStringLiteral("Naam: Lotte Peeters"))) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Gebruikersnaam: lotte.peeters@leerling.zonnedal.be")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Communicatie entiteit: Leerlingen")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Afgedrukt op 01/10/2025")));

    // Without account there is nothing to print.
    ASSERT_TRUE(MasterRows().Locate(QStringLiteral("LL_ID"), 2));
    // Run as a user action, so that the error the export raises ends up as a dialog and does not
    // leave the test as an exception.
    TQumoForm::RunUserAction([&] {
        Form->ReportExport(TOffice365UserForm::ReportName(), QStringLiteral("PDF"),
                           dir.filePath(QStringLiteral("x.pdf")), false);
    });
    EXPECT_EQ(Dialogs.Last().Text, QStringLiteral("Deze persoon heeft geen Office 365 account om af te drukken."));
}
