// Education classes, list pages, look-ups, licences and mail messages of the
// tenant model, read from fixtures in the shapes Graph returns.

#include "MSGraphAssignedLicense.h"
#include "MSGraphContact.h"
#include "MSGraphEducationClass.h"
#include "MSGraphGroup.h"
#include "MSGraphJson.h"
#include "MSGraphMessage.h"
#include "MSGraphOrganization.h"
#include "MSGraphUser.h"
#include "MSGraphVerifiedDomains.h"
#include "Qumoo365groep.h"
#include "rtl/Stringlist.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

QJsonValue Fixture(const char* name)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "fixture missing: " << name;
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonValue Parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// An independent parser compares the written text with the expected one,
// member by member and in member order (objects kept as ordered pairs).
void ExpectSameJsonInOrder(const QByteArray& written, const QByteArray& expected)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not found";
    const QString script = QStringLiteral(
        "import json,sys\n"
        "w=json.loads(sys.argv[1],object_pairs_hook=list)\n"
        "e=json.loads(sys.argv[2],object_pairs_hook=list)\n"
        "sys.exit(0 if w==e else print(w,'\\n!=\\n',e) or 1)\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, QString::fromUtf8(written), QString::fromUtf8(expected)});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString()
                                     << process.readAllStandardError().toStdString();
}

class TTestGroupData : public TQumoO365Group
{
public:
    TTestGroupData(const QDate& van, const QDate& tot)
    {
        FDisplayName = QStringLiteral("3B Wiskunde");
        FMailNickName = QStringLiteral("3bwiskunde");
        FOGRID = 4711;
        FVan = van;
        FTot = tot;
        FHasVan = van.isValid();
        FHasTot = tot.isValid();
    }
};

} // namespace

// --- list pages ------------------------------------------------------------------------------

TEST(TenantPages, TwoUserPagesFollowedToAnEmptyNextPage)
{
    TMSGraphUsers users;
    users.DoAfterListUsers(Fixture("users_page1.json"));
    EXPECT_EQ(users.NextPage(), QStringLiteral("https://graph.microsoft.com/v1.0/users?$skiptoken=page2"));
    users.DoAfterListUsers(Fixture("users_page2.json"));
    EXPECT_TRUE(users.NextPage().isEmpty());
    ASSERT_EQ(users.Count(), 3);
    EXPECT_EQ(users.Get(2)->DisplayName(), QStringLiteral("Chris Maes"));
    EXPECT_EQ(users.Get(0)->AccountEnabledStr(), QStringLiteral("+"));
    EXPECT_EQ(users.Get(2)->AccountEnabledStr(), QStringLiteral("-"));

    // The password read with the first user appears in no list text.
    TStringList lines;
    users.PrintUserlist(&lines);
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines.Strings(0), QStringLiteral("Weergavenaam;Voornaam;Achternaam;mail;principalname;id"));
    EXPECT_EQ(lines.Strings(1), QStringLiteral("An Peeters;An;Peeters;an.peeters@school.be;an.peeters@school.be;"
                                               "87d349ed-44d7-43e1-9a83-5f2406dee5bd"));
    EXPECT_FALSE(lines.Text().contains(QStringLiteral("Pagina1Geheim")));
    EXPECT_FALSE(users.ToJsonString().contains(QStringLiteral("Pagina1Geheim")));
    users.PrintUserlist(nullptr);

    EXPECT_EQ(users.getUserFromIDOrPrincipalName(QStringLiteral("bart.janssens@school.be")), users.Get(1));
    EXPECT_EQ(users.getUserFromIDOrPrincipalName(QStringLiteral("BART.janssens@school.be")), nullptr);
}

TEST(TenantPages, ElementFailingInTheMiddle)
{
    TMSGraphUsers users;
    EXPECT_THROW(users.DoAfterListUsers(Fixture("users_badmiddle.json")), EJsonToUserParseException);
    ASSERT_EQ(users.Count(), 1);
    EXPECT_EQ(users.Get(0)->ID(), QStringLiteral("u1"));
    EXPECT_EQ(users.NextPage(), QStringLiteral("https://graph.microsoft.com/v1.0/users?$skiptoken=next"));

    // The group list adds a group before reading it, so the failed one stays.
    TMSGraphGroups groups;
    try {
        groups.DoAfterListGroups(Fixture("groups_badmiddle.json"));
        FAIL() << "no error";
    } catch (const EJSonToGroupParseException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Fout bij het parsen van JsonObject naar MSGraphGroup\r\n")));
    }
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Get(1)->ID(), QStringLiteral("g2"));

    TMSGraphEducationClasses classes;
    EXPECT_THROW(classes.DoAfterListEducationClasses(Parse(R"({"value":[{"id":"c1"},{"id":"c2","term":"x"}]})")),
                 EJSONToEdcucationClassException);
    EXPECT_EQ(classes.Count(), 1);
}

// --- groups and contacts -------------------------------------------------------------------------

TEST(TenantGroups, GroupTypeCases)
{
    struct Case
    {
        QStringList types;
        QStringList options;
        bool mail;
        bool security;
        TListGroupTypes expected;
    };
    const QList<Case> cases{
        {{"Unified"}, {"ExchangeProvisioningFlags:461", "classAssignments"}, true, false, TListGroupTypes::lgtEduClass},
        {{"unified"}, {"CLASSASSIGNMENTS"}, false, false, TListGroupTypes::lgtEduClass},
        {{"DynamicMembership", "Unified"}, {}, true, false, TListGroupTypes::lgtOffice365},
        {{"DynamicMembership"}, {}, true, false, TListGroupTypes::lgtUnknown},
        {{}, {}, true, false, TListGroupTypes::lgtDistributionLists},
        {{}, {}, false, true, TListGroupTypes::lgtSecurityGroup},
        {{}, {}, true, true, TListGroupTypes::lgtMailEnabledSecurity},
        {{}, {}, false, false, TListGroupTypes::lgtUnknown},
    };
    for (const Case& c : cases) {
        TMSGraphGroup group;
        for (const QString& t : c.types)
            group.groupTypes()->Add(t);
        for (const QString& o : c.options)
            group.CreationOptions()->Add(o);
        group.SetmailEnabled(c.mail);
        group.SetsecurityEnabled(c.security);
        EXPECT_EQ(group.GroupType(), c.expected) << c.types.join(',').toStdString() << " " << c.mail << c.security;
    }
}

TEST(TenantGroups, ToStringMatchesExportHeaderAndLookUps)
{
    EXPECT_EQ(TMSGraphGroups::ExportHeader(),
              QStringLiteral("description;displayName;ID;Mail;mailNickname;Grouptype;allowExternalSenders;"
                             "autoSubscribeNewMembers;isSubscribedByMail;mailEnabled;securityEnabled;visibility"));
    auto* group = new TMSGraphGroup;
    group->FromJSon(Fixture("group_educlass.json").toObject());
    EXPECT_EQ(group->ToString(), QStringLiteral("Klasteam 3B;3B Wiskunde;02bd9fd6-8f93-4758-87c3-1fb73740a315;"
                                                "3bwiskunde@school.be;3bwiskunde;Education classes;False;False;False;"
                                                "True;False;HiddenMembership"));

    TMSGraphGroups groups;
    groups.Add(group);
    auto* later = new TMSGraphGroup;
    later->SetID(QStringLiteral("02bd9fd6-8f93-4758-87c3-1fb73740a315"));
    later->SetmailNickname(QStringLiteral("3BWiskunde"));
    groups.Add(later);
    EXPECT_EQ(groups.GetGroupFromID(QStringLiteral("02bd9fd6-8f93-4758-87c3-1fb73740a315")), later);
    EXPECT_EQ(groups.GetGroupFromID(QStringLiteral("02BD9FD6-8f93-4758-87c3-1fb73740a315")), nullptr);
    EXPECT_EQ(groups.GetGroupFromID(QString()), nullptr);
    EXPECT_EQ(groups.GetGroupFromMailNickName(QStringLiteral("3bwiskunde")), later);
    EXPECT_EQ(groups.GetGroupFromMailNickName(QStringLiteral("andere")), nullptr);
}

TEST(TenantContacts, MailFromProxyAddressesAndLookUps)
{
    TMSGraphContacts contacts;
    contacts.DoAfterListContacts(Fixture("contacts.json"));
    ASSERT_EQ(contacts.Count(), 2);
    TMSGraphContact* peeters = contacts.Get(0);
    TMSGraphContact* maes = contacts.Get(1);
    // X.500 first, then "SMTP:": the second without its prefix, and kept.
    EXPECT_EQ(peeters->Email(), QStringLiteral("els.peeters@voorbeeld.be"));
    EXPECT_EQ(peeters->Username(), QStringLiteral("els.peeters"));
    EXPECT_EQ(peeters->Domain(), QStringLiteral("voorbeeld.be"));
    TMSGraphJsonObject body;
    peeters->ToJSon(body);
    EXPECT_EQ(body.Value(QStringLiteral("email")).toString(), QStringLiteral("els.peeters@voorbeeld.be"));
    // Only an X.500 entry: no mail, however often it is asked for.
    EXPECT_TRUE(maes->Email().isEmpty());
    EXPECT_TRUE(maes->Email().isEmpty());

    EXPECT_EQ(contacts.GetContactByMAil(QStringLiteral("els.peeters@voorbeeld.be")), peeters);
    EXPECT_EQ(contacts.GetContactByMAil(QStringLiteral("smtp:ELS.PEETERS@voorbeeld.be")), peeters);
    EXPECT_EQ(contacts.GetContactByMAil(QStringLiteral("ELS.PEETERS@voorbeeld.be")), nullptr);
    EXPECT_EQ(contacts.GetContactByID(QStringLiteral("3f2c7d10-7a5e-4b33-9a8e-2b0d9c3e1f44")), maes);
    EXPECT_EQ(contacts.GetContactByID(QStringLiteral("3F2C7D10-7a5e-4b33-9a8e-2b0d9c3e1f44")), nullptr);
    EXPECT_EQ(contacts.GetContactByID(QString()), nullptr);
}

// --- education classes ---------------------------------------------------------------------------

TEST(TenantEducationClass, ReadsGraphClassAndWritesItsBody)
{
    TMSGraphEducationClass eduClass;
    eduClass.FromJSon(Fixture("educationclass.json").toObject());
    EXPECT_EQ(eduClass.ExternalSource(), TExternalSource::esSys);
    EXPECT_EQ(eduClass.CreatedByUser()->DisplayName(), QStringLiteral("Beheerder"));
    EXPECT_EQ(eduClass.CreatedByApp()->ID(), QStringLiteral("a1b2c3"));
    EXPECT_EQ(eduClass.EducationTerm()->Startdate(), QStringLiteral("2024-09-01"));

    TMSGraphJsonObject body;
    eduClass.ToJSon(body);
    ExpectSameJsonInOrder(body.ToJson(), R"({"displayName":"3B Wiskunde","description":"Wiskunde derde jaar",
        "classCode":"3B-WIS","externalId":"4711","externalName":"3B Wiskunde 2024","externalSource":"sis",
        "mailNickName":"3bwiskunde","term":{"displayName":"Schooljaar 2024-2025","externalID":"SJ2024",
        "startDate":"2024-09-01","endDate":"2025-06-30"}})");
}

TEST(TenantEducationClass, ExternalSourceTexts)
{
    const QList<std::pair<QString, TExternalSource>> cases{
        {"sis", TExternalSource::esSys},
        {"SIS", TExternalSource::esSys},
        {"Manual", TExternalSource::esManual},
        {"unknownfuturevalue", TExternalSource::esUnknowFutureValue},
        {"", TExternalSource::esQumoUnknown},
        {"lms", TExternalSource::esQumoUnknown},
    };
    for (const auto& [text, source] : cases)
        EXPECT_EQ(TMSGraphEducationClass::ExternalSourceStringToType(text), source) << text.toStdString();
    EXPECT_EQ(TMSGraphEducationClass::ExternalSourceTypeToString(TExternalSource::esQumoUnknown), QString());
    EXPECT_EQ(TMSGraphEducationClass::ExternalSourceTypeToString(TExternalSource::esManual), QStringLiteral("manual"));
    EXPECT_EQ(TMSGraphEducationClass::ExternalSourceTypeToString(TExternalSource::esUnknowFutureValue),
              QStringLiteral("unknownFutureValue"));
}

TEST(TenantEducationClass, TermOfTheWrongKindIsWrappedTwice)
{
    TMSGraphEducationClass eduClass;
    try {
        eduClass.FromJSon(Parse(R"({"id":"c","term":["2024-09-01"]})").toObject());
        FAIL() << "no error";
    } catch (const EJSONToEdcucationClassException& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Fout bij het parsen van JsonObject naar MsGraphEducationClass\r\n"
                           "Fout bij het parsen van JsonObject naar MsGraphEducationTerm\r\n")))
            << e.Message().toStdString();
    }
}

TEST(TenantEducationClass, TeachersAndStudentsPagesKeepTheClassLink)
{
    TMSGraphEducationClass eduClass;
    eduClass.DoAfterListTeachers(Parse(R"({"@odata.nextLink":"t2","value":[{"id":"t1"}]})"));
    EXPECT_EQ(eduClass.NextPage(), QStringLiteral("t2"));
    eduClass.DoAfterListStudents(Parse(R"({"value":[{"id":"s1"},{"id":"s2"}]})"));
    EXPECT_TRUE(eduClass.NextPage().isEmpty());
    EXPECT_EQ(eduClass.Teachers()->Count(), 1);
    EXPECT_EQ(eduClass.Students()->Count(), 2);

    TMSGraphEducationClasses classes;
    classes.DoAfterListEducationClasses(Parse(R"({"value":[{"id":"abc"},{"id":"ABC"}]})"));
    EXPECT_EQ(classes.GetEduClassFromID(QStringLiteral("Abc")), classes.Get(1));
    EXPECT_EQ(classes.GetEduClassFromID(QStringLiteral("x")), nullptr);
}

// Term dates are ISO dates for Graph, not dates in the regional format.
TEST(TenantEducationClass, LoadFromGroepDataWithAndWithoutDates)
{
    TMSGraphEducationClass withDates;
    withDates.LoadFromGroepData(TTestGroupData(QDate(2024, 9, 1), QDate(2025, 6, 30)));
    EXPECT_EQ(withDates.DisplayName(), QStringLiteral("3B Wiskunde"));
    EXPECT_EQ(withDates.Description(), QStringLiteral("3B Wiskunde"));
    EXPECT_EQ(withDates.MailNickName(), QStringLiteral("3bwiskunde"));
    EXPECT_EQ(withDates.ExternalID(), QStringLiteral("4711"));
    EXPECT_EQ(withDates.ExternalSource(), TExternalSource::esSys);
    EXPECT_EQ(withDates.EducationTerm()->Startdate(), QStringLiteral("2024-09-01"));
    EXPECT_EQ(withDates.EducationTerm()->EndDate(), QStringLiteral("2025-06-30"));

    TMSGraphEducationClass withoutDates;
    withoutDates.LoadFromGroepData(TTestGroupData(QDate(), QDate()));
    EXPECT_TRUE(withoutDates.EducationTerm()->Startdate().isEmpty());
    EXPECT_TRUE(withoutDates.EducationTerm()->EndDate().isEmpty());
    TMSGraphJsonObject body;
    withoutDates.ToJSon(body);
    EXPECT_EQ(body.Value(QStringLiteral("externalSource")).toString(), QStringLiteral("sis"));
}

// --- users ---------------------------------------------------------------------------------------

TEST(TenantUser, BodyWithoutPasswordOrBirthday)
{
    TMSGraphUser user;
    user.SetUsageLocation(QStringLiteral("NL"));
    user.PasswordProfile();
    TMSGraphJsonObject body;
    user.ToJSon(body);
    EXPECT_EQ(body.Names(), (QStringList{"usageLocation", "preferredLanguage", "accountEnabled", "displayName",
                                         "mailNickname", "userPrincipalName", "givenName", "surname"}));
    EXPECT_EQ(body.Value(QStringLiteral("usageLocation")).toString(), QStringLiteral("BE"));
}

// --- licences and organisation -----------------------------------------------------------------

TEST(TenantLicences, LicenceWithoutDisabledPlansWritesSkuIdOnly)
{
    TAssignedLicenses licences;
    EXPECT_TRUE(licences.FromJSon(
        Parse(R"({"v":[{"skuId":"s1","disabledPlans":[]},"geen object",{"skuId":"s2","disabledPlans":["p1","p2"]}]})")
            .toObject()
            .value(QStringLiteral("v"))));
    EXPECT_FALSE(licences.FromJSon(QJsonValue(QJsonValue::Undefined)));
    QJsonArray written;
    licences.ToJSonArray(written);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.at(0).toObject().keys(), QStringList{"skuId"});
    EXPECT_EQ(written.at(1).toObject().value(QStringLiteral("disabledPlans")).toArray(), (QJsonArray{"p1", "p2"}));
    EXPECT_EQ(licences.FindskuID(QStringLiteral("s2")), licences.GetItem(1));
}

TEST(TenantOrganisation, VerifiedDomainsFromFirstValueOrWholeAnswer)
{
    TMSGraphOrganization organisation;
    organisation.DoAfterGetOrgDetails(Fixture("organization.json"));
    ASSERT_EQ(organisation.VerifiedDomains()->Count(), 2);
    TVerifiedDomain* first = organisation.VerifiedDomains()->GetItem(0);
    EXPECT_EQ(first->Name(), QStringLiteral("school.be"));
    EXPECT_EQ(first->Capabilities()->ToQStringList(), (QStringList{"Email", "OfficeCommunicationsOnline"}));
    EXPECT_TRUE(organisation.VerifiedDomains()->GetItem(1)->Initial());

    // The first "value" element is no object: the answer itself is searched.
    TMSGraphOrganization whole;
    whole.DoAfterGetOrgDetails(Fixture("organization_valuenoobject.json"));
    ASSERT_EQ(whole.VerifiedDomains()->Count(), 1);
    EXPECT_EQ(whole.VerifiedDomains()->GetItem(0)->Capabilities()->ToQStringList(), (QStringList{"a", "b"}));
    EXPECT_EQ(whole.VerifiedDomains()->GetItem(0)->DType(), QStringLiteral("Managed"));
}

// --- mail ----------------------------------------------------------------------------------------

TEST(TenantMail, ImportanceTextsBothWays)
{
    TMSGraphMessage message;
    EXPECT_EQ(message.Importance(), TMSGraphMessageImportance::_Normal);
    const QList<std::pair<TMSGraphMessageImportance, QString>> cases{
        {TMSGraphMessageImportance::_Low, "low"},
        {TMSGraphMessageImportance::_Normal, "normal"},
        {TMSGraphMessageImportance::_High, "high"},
    };
    for (const auto& [importance, text] : cases) {
        message.SetImportance(importance);
        EXPECT_EQ(Typinfo::GetPropValue(message, QStringLiteral("importance")).toString(), text);
        EXPECT_EQ(message.Importance(), importance);
    }
    Typinfo::SetPropValue(message, QStringLiteral("importance"), QStringLiteral("dringend"));
    EXPECT_EQ(message.Importance(), TMSGraphMessageImportance::_Normal);
}

TEST(TenantMail, RecipientsByType)
{
    TMSGraphMessage message;
    message.AddRecipients(QStringLiteral("a@school.be, b@school.be"), TMSGrapRecientType::rtTo);
    ASSERT_EQ(message.toRecipientCount(), 2);
    EXPECT_EQ(message.toRecipients(1)->emailAddress()->address(), QStringLiteral("b@school.be"));
    EXPECT_TRUE(message.toRecipients(1)->emailAddress()->name().isEmpty());

    message.AddRecipient(QString(), QStringLiteral("Niemand"), TMSGrapRecientType::rtCC);
    message.AddRecipients(static_cast<const TStringList*>(nullptr), TMSGrapRecientType::rtCC);
    EXPECT_EQ(message.ccRecipientCount(), 0);

    TStringList list;
    list.Add(QStringLiteral("c@school.be"));
    message.AddRecipients(&list, TMSGrapRecientType::rtBCC);
    message.AddRecipient(QStringLiteral("d@school.be"), QStringLiteral("Secretariaat"), TMSGrapRecientType::rtReplyTo);
    EXPECT_EQ(message.bccRecipientCount(), 1);
    EXPECT_EQ(message.ReplyTo(0)->emailAddress()->name(), QStringLiteral("Secretariaat"));
}

TEST(TenantMail, SendMailJsonMembersAndOrder)
{
    TMSGraphSendmail sendmail;
    TMSGraphMessage* message = sendmail._Message();
    message->Setsubject(QStringLiteral("Rapport"));
    message->body()->Setcontent(QStringLiteral("<p>Dag</p>"));
    message->body()->SetcontentType(TMSGraphBodyType::HTML);
    message->AddRecipients(QStringLiteral("a@school.be, b@school.be"), TMSGrapRecientType::rtTo);
    message->AddRecipient(QStringLiteral("c@school.be"), QStringLiteral("Directie"), TMSGrapRecientType::rtCC);
    message->from();
    message->SetImportance(TMSGraphMessageImportance::_High);
    sendmail.SetsaveToSentItems(true);

    ExpectSameJsonInOrder(sendmail.ToJsonString().toUtf8(), R"({"message":{"id":"","bccRecipients":[],
        "ccRecipients":[{"emailAddress":{"address":"c@school.be","name":"Directie"}}],
        "toRecipients":[{"emailAddress":{"address":"a@school.be","name":""}},
                        {"emailAddress":{"address":"b@school.be","name":""}}],
        "replyTo":[],"body":{"content":"<p>Dag</p>","contentType":"HTML"},
        "from":{"emailAddress":{"address":"","name":""}},"subject":"Rapport","importance":"high"},
        "saveToSentItems":true})");
}
