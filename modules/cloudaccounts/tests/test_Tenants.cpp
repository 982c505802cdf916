// The tenant screen on the demo school, opened from its menu entry and
// driven through its controls: the application type, the token fields a
// type change clears, the sender of the PowerShell warning, the recipient
// lists, the client secret that only the server holds (sealed), the
// overview per application type; and the server's Graph jobs 418 and 481
// against a loopback TLS peer standing in for the identity platform and
// Graph (data/tenant_peer.py, sample answers of the public Graph v1.0
// reference).

#include "Frmazureactivedirectories.h"
#include "Frmo365coe.h"
#include "Frmo365licentieprofielen.h"
#include "Graph.Types.h"
#include "cloud/Graphtenantcall.h"
#include "Peerprocess.h"
#include "net/Secrets.h"
#include "Regcloudaccounts.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

// The one plain secret the tests share: pasted into the screen, sealed straight into the row and
// scrambled by hand. The job tests count on the peer granting a token for it, while any test that
// wants a refusal saves another text.
constexpr auto cSecret = "Geheim-Demo-42";

// Shared by the screen tests and, through TenantJobTest, by the job tests. Its helpers act on the
// form as a user would and then read the database directly, so a test can compare what the screen
// shows with what was stored.
class TenantTest : public TModuleTest
{
protected:
    TenantTest() : TModuleTest("TenantTest") {}

    // The jobs are registered here because the form's actions run them on this server. The flag is
    // raised by adding 4, which counts on the demo row not having it yet: 1 becomes 5, but a row
    // already at 5 would become 9 and lose it.
    void PrepareServer() override
    {
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // The Office 365 synchronisation is on at this school.
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 4 WHERE DBP_CODE = 'DBPAR'"));
    }

    // The module is loaded before its menu entry is used. A test that needs other data in the
    // tenant row changes it before calling this, so that the form reads it on opening. The result
    // may be null and is asserted by each caller.
    TAzureActiveDirectoriesForm* Open()
    {
        LoadModule("cloudaccounts");
        return OpenFromMenu<TAzureActiveDirectoriesForm>();
    }

    // Searches all descendants by object name. A missing control is reported with its name and
    // still returned as null, since a gtest ASSERT can't be used in a function that returns a
    // value. Callers use the pointer at once, so a renamed control shows up here first.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        auto* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Types into a line edit as the user does.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        // Qt sends textEdited only for input by the user, never for setText, so it is sent by hand
        // here. Tests that need the form to react as to typing must use this helper instead of a
        // bare setText.
        emit edit->textEdited(text);
    }

    // Puts the rows of a one-column query on one line, so ids 1 and 2 give "1,2". The order is
    // that of the query, hence the ORDER BY wherever more than one row can come back.
    QString Column(const char* sql) { return Rows(S(sql)).join(S(",")); }
};

TEST_F(TenantTest, TheDemoTenantOpensFromTheMenuWithItsDomainsAndWarning)
{
    TAzureActiveDirectoriesForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Active directories"));
    TQumoClientDataSet* tenants = form->CDSAzureAD();
    // The demo tenant comes first; the second one signs in to PowerShell
    // with a certificate.
    ASSERT_EQ(tenants->RecordCount(), 2);
    EXPECT_EQ(tenants->FieldByName(S("AAD_NAAM"))->AsString(), S("Demoschool"));
    // No secret yet: nothing to fetch with.
    EXPECT_FALSE(Enabled(form, "ADomeinenOphalen"));
    EXPECT_FALSE(Enabled(form, "ALicentiesOphalen"));
    EXPECT_EQ(Child<QLineEdit>(form, "EDClientSecret")->toolTip(), S("Nog geen client secret aanwezig"));
    EXPECT_EQ(Child<QListWidget>(form, "LBTo")->item(0)->text(), S("ict@zonnedal.be"));
    // Filling the sender and the lists must not count as typing. If it did, the row would be in
    // dsEdit as soon as the screen opened.
    EXPECT_EQ(tenants->State(), dsBrowse) << "loading the warning does not edit the row";

    // The log of the tenant with its client texts, and a call's details.
    auto* pages = Child<QTabWidget>(form, "PCFiche");
    // The page has to be chosen before the log is read: its dataset is expected open here and
    // closed again once another page is chosen.
    pages->setCurrentWidget(Child<QWidget>(form, "TSLogboek"));
    TQumoClientDataSet* log = form->CDSLog();
    ASSERT_TRUE(log->Active());
    ASSERT_EQ(log->RecordCount(), 2);
    log->First();
    EXPECT_EQ(log->FieldByName(S("RequestType"))->AsString(), S("Domeinen ophalen"));
    // The spelling "Auzure" is the text the screen really gives, so it has to stay as it is in
    // this comparison.
    EXPECT_EQ(log->FieldByName(S("Brontype"))->AsString(), S("Auzure active directory"));
    EXPECT_FALSE(log->FieldByName(S("Callstatus"))->AsString().isEmpty());
    Child<QTabWidget>(form, "PCLogboek")->setCurrentWidget(Child<QWidget>(form, "TSDetails"));
    ASSERT_TRUE(form->CDSLogDet()->Active());
    // The details belong to the log record that First() made current, so moving the log before
    // this check would change the expected request.
    EXPECT_EQ(form->CDSLogDet()->FieldByName(S("CL_REQUEST"))->AsString(), S("GET domains"));
    pages->setCurrentIndex(0);
    EXPECT_FALSE(log->Active()) << "the log closes when another page is chosen";
}

TEST_F(TenantTest, TypeZeroIsRefusedAndATypeChangeClearsTheSixTokenFields)
{
    // All six token fields get a value first. Without that, finding them empty at the end would
    // prove nothing about the type change.
    Exec(S("UPDATE AZUREAD SET AAD_APPTYPE = 0, AAD_ACCESSTOKEN = 'a', AAD_ACCESSTOKENEXPIRESONUTC = "
           "'2026-12-01T10:00:00.000', AAD_REFRESHTOKEN = 'r', AAD_SCOPES = 'User.Read', AAD_ACCESSTOKENCLIENT = 'c', "
           "AAD_ACCTOKENCLIENTEXPIRESONUTC = '2026-12-01T11:00:00.000' WHERE AAD_ID = 1"));
    TAzureActiveDirectoriesForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* tenants = form->CDSAzureAD();
    // A type 0 tenant shows the delegated token pages, a Web-app the secret.
    auto* registratie = Child<QTabWidget>(form, "PCAppRegistratie");
    EXPECT_TRUE(registratie->isTabVisible(1)) << "Refresh token";
    EXPECT_FALSE(registratie->isTabVisible(4)) << "Client access token";
    // The client gets a flag that says a refresh token exists. The label below takes its text from
    // the same fact, without the token ever being in the dataset.
    EXPECT_EQ(tenants->FieldByName(S("AAD_HEEFTREFRESHTOKEN"))->AsInteger(), 1);
    EXPECT_EQ(tenants->FindField(S("AAD_REFRESHTOKEN")), nullptr) << "never the token itself";
    EXPECT_EQ(Child<QLabel>(form, "LRefreshToken")->text(), S("Bewaard in de databank"));

    Trigger(form, "AWijzigen");
    Child<QLineEdit>(form, "EDNaam")->setText(S("Demoschool bis"));
    // The field is set as well as the edit, so the new name is surely pending in the row, whatever
    // the edit passes on by itself.
    tenants->FieldByName(S("AAD_NAAM"))->SetAsString(S("Demoschool bis"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Toepassingstype systeem eigen kan niet meer gebruikt worden.\n"
                                      "Gelieve een Web-app/-API te registreren."));
    // The refused save must leave the row in edit with its changes. The name typed before the
    // refusal is expected in the database after the second save.
    EXPECT_EQ(tenants->State(), dsEdit);

    auto* type = Child<TQumoDBComboBox>(form, "CBToepassingstype");
    type->setCurrentIndex(1);
    // setCurrentIndex sends no activated signal, because Qt keeps that one for a choice by the
    // user. It is sent by hand so that the form handles the new type.
    emit type->activated(1);
    // The pages follow the chosen type at once, before anything is saved: the refresh token page
    // goes and the client token page comes.
    EXPECT_FALSE(registratie->isTabVisible(1));
    EXPECT_TRUE(registratie->isTabVisible(4));
    Trigger(form, "ABewaren");
    EXPECT_EQ(tenants->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    // Eight columns joined by bars: the type, the name and six empty token fields, which gives six
    // bars after the name. COALESCE makes a null and an empty text count alike as cleared.
    EXPECT_EQ(Rows(S("SELECT AAD_APPTYPE, AAD_NAAM, COALESCE(AAD_ACCESSTOKEN, ''), COALESCE(AAD_REFRESHTOKEN, ''), "
                     "COALESCE(AAD_SCOPES, ''), COALESCE(AAD_ACCESSTOKENCLIENT, ''), "
                     "COALESCE(AAD_ACCESSTOKENEXPIRESONUTC, ''), COALESCE(AAD_ACCTOKENCLIENTEXPIRESONUTC, '') "
                     "FROM AZUREAD WHERE AAD_ID = 1")),
              QStringList{S("1|Demoschool bis||||||")});
}

TEST_F(TenantTest, TheSenderMustBeOfTheTenantAndRecipientsAreUniquePerPage)
{
    TAzureActiveDirectoriesForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* tenants = form->CDSAzureAD();
    auto* afzender = Child<QLineEdit>(form, "EDAfzender");
    // This domain is not among those of the demo tenant. The check is made on saving, so typing is
    // accepted and only ABewaren is refused.
    Type(afzender, S("ict@elders.be"));
    EXPECT_EQ(tenants->State(), dsEdit) << "typing the sender edits the row";
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Domein van de afzender moet een domein zijn dat behoort tot de tenant"));
    EXPECT_EQ(tenants->State(), dsEdit);

    // One address once per page, but in To and CC alike.
    auto* adres = Child<QLineEdit>(form, "EDAdres");
    auto* pages = Child<QTabWidget>(form, "PCOntvangers");
    adres->setText(S("ict@zonnedal.be"));
    EXPECT_FALSE(Enabled(form, "AToevoegenAanLijst")) << "already in To";
    // The duplicate check looks at the list of the page in front. The same address that was
    // refused on the first page is therefore allowed on the second.
    pages->setCurrentIndex(1);
    ASSERT_TRUE(Enabled(form, "AToevoegenAanLijst"));
    Trigger(form, "AToevoegenAanLijst");
    EXPECT_EQ(Child<QListWidget>(form, "LBCC")->count(), 1);
    // The address is entered again so that the check does not depend on what adding leaves in the
    // edit.
    adres->setText(S("ict@zonnedal.be"));
    EXPECT_FALSE(Enabled(form, "AToevoegenAanLijst"));
    adres->setText(S("geen adres"));
    EXPECT_FALSE(Enabled(form, "AToevoegenAanLijst"));
    adres->setText(S("directie@zonnedal.be"));
    Trigger(form, "AToevoegenAanLijst");
    auto* cc = Child<QListWidget>(form, "LBCC");
    // The list now holds two addresses in the order they were added. Removal works on the selected
    // item of the current page, so taking out the first leaves only the second.
    cc->item(0)->setSelected(true);
    Trigger(form, "AVerwijderenUitLijst");
    ASSERT_EQ(cc->count(), 1);
    EXPECT_EQ(cc->item(0)->text(), S("directie@zonnedal.be"));

    // An empty sender is accepted; a sender of the tenant's domains too.
    Type(afzender, QString());
    Trigger(form, "ABewaren");
    EXPECT_EQ(tenants->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    // The whole text is compared, including the key order and the underscore in "_To". The address
    // removed from CC is gone, while the same address in To is untouched.
    EXPECT_EQ(Value(S("SELECT AAD_POWERSHELLERRORCONFIG FROM AZUREAD WHERE AAD_ID = 1")).toString(),
              S(R"({"From":"","_To":"ict@zonnedal.be","CC":"directie@zonnedal.be","BCC":""})"));
    Type(afzender, S("ict@zonnedal.be"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(tenants->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    // Only the start is compared, because the lists did not change since the full comparison
    // above.
    EXPECT_TRUE(Value(S("SELECT AAD_POWERSHELLERRORCONFIG FROM AZUREAD WHERE AAD_ID = 1"))
                    .toString()
                    .startsWith(S(R"({"From":"ict@zonnedal.be")")));
}

TEST_F(TenantTest, TheClientSecretIsSealedOnTheServerAndReadByNoProvider)
{
    TAzureActiveDirectoriesForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* secret = Child<QLineEdit>(form, "EDClientSecret");
    EXPECT_FALSE(Enabled(form, "ABewaarClientSecret"));
    QGuiApplication::clipboard()->setText(S(cSecret));
    // The paste action reads the application's clipboard, so the test fills that first. Pasting
    // only puts the text in the edit; storing it takes the separate action below.
    Trigger(form, "APlakClientSecret");
    EXPECT_EQ(secret->text(), S(cSecret));
    Trigger(form, "ABewaarClientSecret");
    EXPECT_TRUE(secret->text().isEmpty());
    EXPECT_EQ(secret->toolTip(), S("Bewaard in de databank"));
    // The secret is stored apart from the tenant row: no edit is opened, and the emptied field and
    // the new tooltip are the only traces on this screen.
    EXPECT_EQ(form->CDSAzureAD()->State(), dsBrowse);
    // The fetch action becomes available on the same form, without opening the screen again.
    EXPECT_TRUE(Enabled(form, "ADomeinenOphalen"));

    const QString stored = Value(S("SELECT AAD_CLIENTSECRET FROM AZUREAD WHERE AAD_ID = 1")).toString();
    // The prefix marks a sealed value. The next check is needed beside it, since a prefix alone
    // would not show that the plain text is gone.
    EXPECT_TRUE(stored.startsWith(S("enc:v1:"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(S(cSecret)));
    // No provider the client can read gives the secret back.
    for (const char* provider : {"DSPO365AzureAD", "DSPO365TenantTokens"}) {
        const TDataPacket packet = FServer.Session()->GetRecords(S(provider), {{S("AAD_ID"), 1}});
        // An empty packet would let the loops below pass without looking at a single value, so a
        // row is required first.
        EXPECT_FALSE(packet.Rows.isEmpty()) << provider;
        for (const QVariantList& row : packet.Rows)
            for (const QVariant& value : row) {
                EXPECT_NE(value.toString(), S(cSecret)) << provider;
                // The sealed form is kept from the client as well, not only the plain text.
                EXPECT_FALSE(value.toString().startsWith(S("enc:"))) << provider;
            }
    }
    EXPECT_EQ(form->CDSAzureAD()->FieldByName(S("AAD_HEEFTSECRET"))->AsInteger(), 1);

    // A refresh token from the clipboard goes the same way.
    QGuiApplication::clipboard()->setText(S("0.AAAA-refresh-token"));
    // Unlike the client secret, the refresh token is stored by the paste action itself, with no
    // save step after it.
    Trigger(form, "APlakRefreshToken");
    EXPECT_EQ(Child<QLabel>(form, "LRefreshToken")->text(), S("Bewaard in de databank"));
    const QString token = Value(S("SELECT AAD_REFRESHTOKEN FROM AZUREAD WHERE AAD_ID = 1")).toString();
    EXPECT_TRUE(token.startsWith(S("enc:v1:"))) << token.toStdString();
    // Storing the token must leave the secret saved earlier in its place.
    EXPECT_TRUE(Value(S("SELECT AAD_CLIENTSECRET FROM AZUREAD WHERE AAD_ID = 1")).toString().startsWith(S("enc:v1:")));
}

TEST_F(TenantTest, TheOverviewKeepsTheTenantsOfOneApplicationType)
{
    // The demo data has no type 0 tenant to filter on, so one is added. Its id must be free, next
    // to the demo tenant with id 1.
    Exec(S("INSERT INTO AZUREAD (AAD_ID, AAD_NAAM, AAD_TENANT, AAD_APPTYPE) VALUES (2, 'Oud', 'oud.onmicrosoft.com', 0)"));
    LoadModule("cloudaccounts");
    // The form is made by its class name and not from the menu, so the test owns it. The
    // unique_ptr frees it at the end of the test body, before the fixture is torn down.
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("TO365OverzichtAzureActiveDirectoriesForm")));
    auto* overzicht = dynamic_cast<TO365OverzichtAzureActiveDirectoriesForm*>(made.get());
    ASSERT_NE(overzicht, nullptr);
    // The demo's certificate tenant, the tenant added here and the demo tenant.
    EXPECT_EQ(overzicht->CDSAzureAD()->RecordCount(), 3);
    // Before a type is set the overview holds all three tenants. Type 1 leaves one of them, so the
    // certificate tenant is of another type.
    overzicht->SetAppTypeSV(1);
    EXPECT_EQ(overzicht->CDSAzureAD()->RecordCount(), 1);
    EXPECT_EQ(overzicht->CDSAzureAD()->FieldByName(S("AAD_NAAM"))->AsString(), S("Demoschool"));
    // The new type replaces the former filter. If the two were combined, no tenant could match
    // both 1 and 0 and the list would be empty.
    overzicht->SetAppTypeSV(0);
    EXPECT_EQ(overzicht->CDSAzureAD()->FieldByName(S("AAD_NAAM"))->AsString(), S("Oud"));
}

// ---------------------------------------------------------------- the Graph jobs

class TenantPeer : public THttpsTestPeer
{
public:
    // Narrows the base class's Start to the tenant script and its data directory. When it returns
    // false, the reason is in error.
    bool Start(QString& error)
    {
        return THttpsTestPeer::Start(Testpaths::Path(Testpaths::DataDir, "/tenant_peer.py"),
                                     {Testpaths::Path(Testpaths::DataDir)}, error, S("tenant-peer"));
    }
};

// Adds the loopback peer to the screen tests. The host and certificate settings live outside the
// fixture, so they are changed after the base set-up and put back in TearDown.
class TenantJobTest : public TenantTest
{
protected:
    void SetUp() override
    {
        TenantTest::SetUp();
        FPeer = std::make_unique<TenantPeer>();
        QString error;
        ASSERT_TRUE(FPeer->Start(error)) << error.toStdString();
        // The three values are read before the first Set call below. Taken later, they would be
        // the peer's own and later tests would go on calling a peer that has stopped.
        FFormerGraph = Graph::Types::GraphHost();
        FFormerLogin = Graphtenantcall::LoginHost();
        FFormerCA = Graph::Types::GraphCAFile();
        // Graph and the login host both point to the same peer, so token requests and Graph calls
        // end up in one list, in the order they were made. The peer's certificate serves as the CA
        // file, so that the TLS connection is accepted.
        Graph::Types::SetGraphHost(FPeer->Base());
        Graph::Types::SetGraphCAFile(FPeer->CertFile());
        Graphtenantcall::SetLoginHost(FPeer->Base());
    }

    void TearDown() override
    {
        // The settings are restored before the peer goes away and the base class is torn down
        // last, the reverse of SetUp.
        Graph::Types::SetGraphHost(FFormerGraph);
        Graph::Types::SetGraphCAFile(FFormerCA);
        Graphtenantcall::SetLoginHost(FFormerLogin);
        FPeer.reset();
        TenantTest::TearDown();
    }

    // Saves the secret through the screen, so that it reaches the jobs sealed as in real use. The
    // dialogs are cleared afterwards, which lets a test count only those of its own steps.
    TAzureActiveDirectoriesForm* OpenWithSecret(const QString& secret)
    {
        TAzureActiveDirectoriesForm* form = Open();
        if (!form)
            return nullptr;
        Child<QLineEdit>(form, "EDClientSecret")->setText(secret);
        Trigger(form, "ABewaarClientSecret");
        FDialogs.Clear();
        return form;
    }

    // Gives each request as method, space and path. Requests() hands over what came in since it
    // was last called, so this also empties the list and a second call shows only newer traffic.
    QStringList Paths()
    {
        QStringList paths;
        for (const QJsonObject& r : FPeer->Requests())
            paths << r.value(S("method")).toString() + S(" ") + r.value(S("path")).toString();
        return paths;
    }

    std::unique_ptr<TenantPeer> FPeer;
    QString FFormerGraph;
    QString FFormerLogin;
    QString FFormerCA;
};

TEST_F(TenantJobTest, DomainsAndLicencesAreFetchedStoredAndShown)
{
    TAzureActiveDirectoriesForm* form = OpenWithSecret(S(cSecret));
    ASSERT_NE(form, nullptr);
    Trigger(form, "ADomeinenOphalen");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    const QList<QJsonObject> requests = FPeer->Requests();
    // Two requests are expected for one click: first the token from the login host, then the
    // domains with it.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].value(S("path")).toString(), S("/demoschool.onmicrosoft.com/oauth2/v2.0/token"));
    // The body is form-encoded, so the scope is looked for with %3A for the colon and %2F for the
    // slash. Searching for the parts leaves the order of the parameters free.
    const QString form0 = requests[0].value(S("body")).toString();
    for (const char* part : {"grant_type=client_credentials", "client_id=3f2b8c71-6d4e-4a9b-8e25-0c7d1a9f4b62",
                             "scope=https%3A%2F%2Fgraph.microsoft.com%2F.default"})
        EXPECT_TRUE(form0.contains(S(part))) << part;
    EXPECT_EQ(requests[1].value(S("method")).toString() + requests[1].value(S("path")).toString(),
              S("GET/v1.0/domains"));

    // The tenant's domains as Graph lists them; demoschool.be, no longer
    // listed and used by no entity, is gone; the sites screen's table follows.
    QStringList domeinen;
    // The dataset is read without opening the form again, so the form must have reloaded it after
    // the job.
    TQumoClientDataSet* shown = form->CDSDomeinen();
    for (shown->First(); !shown->Eof(); shown->Next())
        domeinen << shown->FieldByName(S("ES_DOMAIN"))->AsString();
    EXPECT_EQ(domeinen, (QStringList{S("demoschool.onmicrosoft.com"), S("leerling.zonnedal.be"), S("zonnedal.be")}));
    // The ids matter because entities refer to them. Deleting and inserting the domains again
    // would give the same names but break those references.
    EXPECT_EQ(Column("SELECT ES_ID FROM EXTERNSYSTEEM WHERE ES_DOMAIN IN ('zonnedal.be', 'leerling.zonnedal.be') "
                     "ORDER BY ES_ID"),
              S("1,2")) << "the entities' domains kept their ids";
    EXPECT_EQ(Column("SELECT ADD_DOMEIN FROM AZUREADDOMEIN WHERE ADD_AZUREAD_FK = 1 ORDER BY ADD_DOMEIN"),
              S("demoschool.onmicrosoft.com,leerling.zonnedal.be,zonnedal.be"));
    // The token is kept sealed with its expiry; the full log is on.
    EXPECT_TRUE(Value(S("SELECT AAD_ACCESSTOKENCLIENT FROM AZUREAD WHERE AAD_ID = 1")).toString().startsWith(S("enc:v1:")));
    // The expiry is what lets a later job decide whether the stored token can still be used, as
    // the licence fetch below does.
    EXPECT_FALSE(Value(S("SELECT AAD_ACCTOKENCLIENTEXPIRESONUTC FROM AZUREAD WHERE AAD_ID = 1")).isNull());
    // Two requests went out, but one row is expected for this source type: request type 1 with
    // status 200.
    EXPECT_EQ(Column("SELECT CL_REQUESTTYPE || '/' || CL_STATUS FROM COMMUNICATIONLOG WHERE CL_SOURCETYPE = 0 "
                     "AND CL_ID > 9802"),
              S("1/200"));

    Trigger(form, "ALicentiesOphalen");
    // No POST precedes the GET, because the token kept by the domains job is still valid. The
    // earlier requests are not in this list since they were already taken out above.
    EXPECT_EQ(Paths(), QStringList{S("GET /v1.0/subscribedSkus")}) << "the token is taken again";
    TQumoClientDataSet* licenties = form->CDSLicenties();
    licenties->First();
    ASSERT_EQ(licenties->RecordCount(), 2);
    EXPECT_EQ(licenties->FieldByName(S("SKU_PARTNUMBER"))->AsString(), S("CRMSTANDARD"));
    // The record stays on the second licence from here on. The service plans read below are those
    // of the current licence, so the move has to come before that loop.
    licenties->Next();
    EXPECT_EQ(licenties->FieldByName(S("SKU_PARTNUMBER"))->AsString(), S("ENTERPRISEPREMIUM"));
    EXPECT_EQ(licenties->FieldByName(S("SKU_PREPAIDUNITSENABLED"))->AsInteger(), 25);
    EXPECT_EQ(licenties->FieldByName(S("SKU_CONSUMEDUNITS"))->AsInteger(), 14);
    QStringList plans;
    for (form->CDSServicePlans()->First(); !form->CDSServicePlans()->Eof(); form->CDSServicePlans()->Next())
        plans << form->CDSServicePlans()->FieldByName(S("OFSP_SERVICEPLANNAME"))->AsString();
    EXPECT_EQ(plans, (QStringList{S("ADALLOM_S_O365"), S("EXCHANGE_S_STANDARD")}));
    // Two plans were listed for the current licence, which leaves one other row in the whole
    // table. Old plans left beside the new ones would raise the count.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM OFFICESERVICEPLAN"), S("3")) << "the demo licence was replaced";
}

TEST_F(TenantJobTest, TheTestMailGoesThroughGraphToTheThreeLists)
{
    TAzureActiveDirectoriesForm* form = OpenWithSecret(S(cSecret));
    ASSERT_NE(form, nullptr);
    Type(Child<QLineEdit>(form, "EDAfzender"), S("ict@zonnedal.be"));
    // Pages 0, 1 and 2 are To, CC and BCC. The address goes to the list of the current page, so
    // the page is chosen before adding.
    Child<QTabWidget>(form, "PCOntvangers")->setCurrentIndex(2);
    Child<QLineEdit>(form, "EDAdres")->setText(S("archief@zonnedal.be"));
    Trigger(form, "AToevoegenAanLijst");
    Trigger(form, "ABewaren");
    ASSERT_EQ(form->CDSAzureAD()->State(), dsBrowse) << FDialogs.Texts().join(S("|")).toStdString();
    // The result is dropped on purpose: the call empties the peer's list, so that what follows
    // comes from the test mail alone.
    FPeer->Requests();
    Trigger(form, "ATestMail");
    EXPECT_EQ(FDialogs.Last().Text, S("Test mail verstuurd"));
    const QList<QJsonObject> requests = FPeer->Requests();
    ASSERT_FALSE(requests.isEmpty());
    // No job ran before in this test, so a token request may come first. The mail is therefore
    // taken from the end of the list, after the check that it isn't empty.
    const QJsonObject mail = requests.last();
    // The sender is part of the path, with its at sign encoded as %40.
    EXPECT_EQ(mail.value(S("path")).toString(), S("/v1.0/users/ict%40zonnedal.be/sendMail"));
    // The peer reports each body as text inside its own JSON, so the mail has to be parsed a
    // second time.
    const QJsonObject body = QJsonDocument::fromJson(mail.value(S("body")).toString().toUtf8()).object();
    const QJsonObject message = body.value(S("message")).toObject();
    EXPECT_EQ(message.value(S("subject")).toString(), S("Test configuratie powershell waarschuwing"));
    EXPECT_EQ(message.value(S("body")).toObject().value(S("content")).toString(),
              S("Test configuratie powershell waarschuwing voltooid"));
    EXPECT_EQ(message.value(S("toRecipients")).toArray().at(0).toObject().value(S("emailAddress")).toObject().value(
                  S("address")).toString(),
              S("ict@zonnedal.be"));
    EXPECT_EQ(message.value(S("bccRecipients")).toArray().at(0).toObject().value(S("emailAddress")).toObject().value(
                  S("address")).toString(),
              S("archief@zonnedal.be"));
    // toArray() gives an empty array for a missing key too, so leaving the CC key out is as good
    // as sending an empty list.
    EXPECT_TRUE(message.value(S("ccRecipients")).toArray().isEmpty());
    EXPECT_FALSE(body.value(S("saveToSentItems")).toBool());
}

TEST_F(TenantJobTest, ARefusedTokenGivesADutchErrorAndStoresNothing)
{
    TAzureActiveDirectoriesForm* form = OpenWithSecret(S("verkeerd"));
    ASSERT_NE(form, nullptr);
    // Taken before the job, so that the comparison at the end covers both the ids and the names of
    // the domains.
    const QStringList voor = Rows(S("SELECT ES_ID, ES_DOMAIN FROM EXTERNSYSTEEM ORDER BY ES_ID"));
    Trigger(form, "ADomeinenOphalen");
    // The message ends with the error code from the login host's answer, after the name of the
    // tenant.
    EXPECT_EQ(FDialogs.Last().Text, S("Er kon geen access token aangevraagd worden voor tenant "
                                      "demoschool.onmicrosoft.com: invalid_client"));
    // The job stops at the refused token: no Graph call follows the POST.
    EXPECT_EQ(Paths(), QStringList{S("POST /demoschool.onmicrosoft.com/oauth2/v2.0/token")});
    EXPECT_EQ(Rows(S("SELECT ES_ID, ES_DOMAIN FROM EXTERNSYSTEEM ORDER BY ES_ID")), voor);
    EXPECT_EQ(Value(S("SELECT COALESCE(AAD_ACCESSTOKENCLIENT, '') FROM AZUREAD WHERE AAD_ID = 1")).toString(), QString());
}

// The licence profile screen fetches its entity's tenant's licences and
// reads the available list again only once the job returned.
TEST_F(TenantJobTest, TheLicenceProfilesFetchTheLicencesOfTheirEntitysTenant)
{
    LoadModule("cloudaccounts");
    auto* coe = OpenFromMenu<TO365COEForm>();
    ASSERT_NE(coe, nullptr);
    // The linked screen opens for the entity that is current here, so the record is located before
    // the link is followed.
    ASSERT_TRUE(coe->CDSCOE()->Locate(S("OCE_ID"), 1));
    auto* form = dynamic_cast<TO365LicentieProfielenForm*>(coe->OpenFormLink(S("Licentie profielen")));
    ASSERT_NE(form, nullptr);
    // Walks the dataset again at every call, so the same lambda serves before and after the fetch.
    // It leaves the dataset at its end.
    const auto beschikbaar = [form] {
        QStringList parts;
        TQumoClientDataSet* ds = form->CDSBeschikbaar();
        for (ds->First(); !ds->Eof(); ds->Next())
            parts << ds->FieldByName(S("SKU_PARTNUMBER"))->AsString();
        return parts;
    };
    // Without a secret the job fails and the list stays as it was.
    Trigger(form, "ALicentiesOphalen");
    EXPECT_EQ(FDialogs.Last().Text, S("De tenant demoschool.onmicrosoft.com heeft geen client secret"));
    EXPECT_EQ(beschikbaar(), QStringList{S("STANDARDWOFFPACK_STUDENT")});

    // The sealed secret is written straight into the row. The open form need not be told, since
    // the job reads the secret on the server.
    Exec(S("UPDATE AZUREAD SET AAD_CLIENTSECRET = '%1' WHERE AAD_ID = 1").arg(Secrets::Seal(S(cSecret))));
    FPeer->Requests();
    Trigger(form, "ALicentiesOphalen");
    // This tenant has no stored token yet, so the POST comes first here, unlike in the second
    // fetch of the domains test.
    EXPECT_EQ(Paths(), (QStringList{S("POST /demoschool.onmicrosoft.com/oauth2/v2.0/token"),
                                    S("GET /v1.0/subscribedSkus")}));
    EXPECT_EQ(beschikbaar(), (QStringList{S("CRMSTANDARD"), S("ENTERPRISEPREMIUM")}));
    EXPECT_TRUE(form->CDSLicenties()->IsEmpty()) << "the licence Graph no longer lists left the profile";
}

// A secret an older database holds scrambled is read with the server's
// key and stored sealed in its place.
TEST_F(TenantJobTest, AScrambledSecretOfAnOlderDatabaseIsSealedOnFirstUse)
{
    // The key must be on the server before the fetch, since the stored text can't be turned back
    // without it.
    FServer.Server().SetServerSetting(S("O365ClientSecretKey"), S("K9x!"));
    // XorEncode("K9x!", "Geheim-Demo-42"), worked out by hand.
    QByteArray scrambled;
    const QByteArray key("K9x!"), plain(cSecret);
    // The key repeats every four bytes: 'G' (47) with 'K' (4B) gives 0C, 'e' (65) with '9' (39)
    // gives 5C, and the fifth letter meets 'K' again. The result holds control characters, so the
    // row stores it as hex, 28 digits for the 14 letters.
    for (int i = 0; i < plain.size(); ++i)
        scrambled += char(plain[i] ^ key[i % key.size()]);
    Exec(S("UPDATE AZUREAD SET AAD_CLIENTSECRET = '%1' WHERE AAD_ID = 1").arg(QString::fromLatin1(scrambled.toHex())));
    TAzureActiveDirectoriesForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ADomeinenOphalen");
    // No dialog means the peer granted a token, so the secret was turned back correctly; a wrong
    // one ends in the invalid_client message.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_TRUE(Value(S("SELECT AAD_CLIENTSECRET FROM AZUREAD WHERE AAD_ID = 1")).toString().startsWith(S("enc:v1:")));
}

} // namespace
