// The Graph payloads: published subsets, member binding, team reading,
// channels, the send-mail body with a file attachment, and the bodies of a
// member addition and a class-team creation against the shapes of Graph's
// public reference.

#include "Graph.Message.h"
#include "Graph.SendMail.h"
#include "Graph.Team.h"
#include "Graph.User.h"
#include "Graphtesthelpers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

using Graphtest::Contains;
using Graphtest::ParseObject;

namespace {

const QString ObjectId = QStringLiteral("8b081ef6-4792-4def-b2c9-c363a1bf41d5");

QStringList Keys(const QString& json)
{
    QStringList keys = ParseObject(json).keys();
    keys.sort();
    return keys;
}

template <class T>
void FillUser(T& user)
{
    user.SetuserPrincipalName(QStringLiteral("jan.peeters@school.example"));
    user.SetdisplayName(QStringLiteral("Jan Peeters"));
    user.SetgivenName(QStringLiteral("Jan"));
    user.Setsurname(QStringLiteral("Peeters"));
    user.SetjobTitle(QStringLiteral("Leerkracht"));
    user.SetaccountEnabled(true);
}

// The host of bind references follows the setting; tests restore it.
class HostGuard
{
public:
    explicit HostGuard(const QString& host) { Graph::Types::SetGraphHost(host); }
    ~HostGuard() { Graph::Types::SetGraphHost(QString()); }
};

} // namespace

TEST(GraphPayloads, PublishedSubsetsDecideTheMembersOfAUserBody)
{
    TPrincipaleNameUser principal;
    FillUser(principal);
    TUser full;
    FillUser(full);
    full.assignedLicenses()->Add()->SetskuId(QStringLiteral("c42b9cae-ea4f-4ab7-9717-81576235ccac"));
    full.assignedLicenses()->Items(0)->SetdisabledPlans({QStringLiteral("a23b959c-7ce8-4e57-9140-b90eb88a9e97")});

    EXPECT_EQ(Keys(principal.ToJsonStringPretty()), QStringList{QStringLiteral("userPrincipalName")});
    const QJsonObject body = ParseObject(full.ToJsonStringPretty());
    EXPECT_EQ(body.value(QStringLiteral("userPrincipalName")).toString(), QStringLiteral("jan.peeters@school.example"));
    EXPECT_EQ(body.value(QStringLiteral("jobTitle")).toString(), QStringLiteral("Leerkracht"));
    EXPECT_TRUE(body.value(QStringLiteral("accountEnabled")).toBool());
    EXPECT_EQ(body.value(QStringLiteral("assignedLicenses")).toArray().at(0).toObject(),
              (QJsonObject{{QStringLiteral("skuId"), QStringLiteral("c42b9cae-ea4f-4ab7-9717-81576235ccac")},
                           {QStringLiteral("disabledPlans"),
                            QJsonArray{QStringLiteral("a23b959c-7ce8-4e57-9140-b90eb88a9e97")}}}));

    TUserBaseSetA setA;
    FillUser(setA);
    EXPECT_EQ(Keys(setA.ToJsonStringGraphApi()),
              (QStringList{QStringLiteral("displayName"), QStringLiteral("givenName"), QStringLiteral("surname"),
                           QStringLiteral("userPrincipalName")}));

    // And back: a user read from Graph keeps what its class publishes.
    TUser read;
    read.FromJsonString(full.ToJsonStringGraphApi());
    EXPECT_EQ(read.surname(), QStringLiteral("Peeters"));
    ASSERT_EQ(read.assignedLicenses()->Count(), 1);
    EXPECT_EQ(read.assignedLicenses()->Items(0)->disabledPlans().size(), 1);
}

TEST(GraphPayloads, OnlyAnObjectIdOf36CharactersBecomesAUserBind)
{
    const QString id36 = ObjectId;
    const struct
    {
        QString Value;
        QString Stored;
    } cases[] = {
        {id36.left(35), id36.left(35)},
        {id36, QStringLiteral("https://graph.microsoft.com/v1.0/users('%1')").arg(id36)},
        {id36 + QLatin1Char('x'), id36 + QLatin1Char('x')},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        TConversationMember member;
        member.SetUserID(c.Value);
        EXPECT_EQ(member.GetUserID(), c.Stored) << c.Value.size();
    }
    const HostGuard host(QStringLiteral("https://graph.example.test/"));
    TConversationMember member;
    member.SetUserID(id36);
    EXPECT_EQ(member.GetUserID(), QStringLiteral("https://graph.example.test/v1.0/users('%1')").arg(id36));
}

TEST(GraphPayloads, OwnersByRoleIgnoringCase)
{
    TTeam team;
    team.AddOwner(ObjectId);
    team.AddMember(QStringLiteral("ander-id"));
    team.AddMember(QString());
    ASSERT_EQ(team.Members()->Count(), 2);
    EXPECT_TRUE(team.Members()->Items(0)->IsOwner());
    EXPECT_FALSE(team.Members()->Items(1)->IsOwner());
    EXPECT_FALSE(team.Members()->Items(0)->Addrole(QStringLiteral("OWNER")));
    EXPECT_TRUE(team.Members()->Items(1)->Addrole(QStringLiteral("guest")));

    // A team as Graph gives it, with a member whose role is "Owner".
    TTeam read;
    read.FromJsonString(QString::fromUtf8(Graphtest::ReadData(QStringLiteral("team_from_graph.json"))));
    EXPECT_EQ(read.displayName(), QStringLiteral("3B Wiskunde"));
    EXPECT_TRUE(read.isArchived());
    EXPECT_EQ(read.specialization(), TTeamSpecialization::educationClass);
    EXPECT_EQ(read.Visibility(), TTeamVisibilityType::HiddenMembership);
    EXPECT_EQ(read.createdDateTime().toUTC(), QDateTime(QDate(2021, 3, 4), QTime(12, 0), Qt::UTC));
    EXPECT_TRUE(read.memberSettingsField()->allowCreateUpdateChannels());
    EXPECT_EQ(read.funSettings()->giphyContentRating(), TGiphyRatingType::moderate);
    EXPECT_EQ(read.resourceProvisioningOptions(), QStringList{QStringLiteral("Team")});
    EXPECT_EQ(read.guestSettingsField(), nullptr);
    ASSERT_EQ(read.Members()->Count(), 1);
    EXPECT_TRUE(read.Members()->Items(0)->IsOwner());
    EXPECT_EQ(read.Members()->Items(0)->EntityODataType(), QStringLiteral("#microsoft.graph.aadUserConversationMember"));
}

TEST(GraphPayloads, AddChannelFindsAChannelWhateverItsCase)
{
    TTeam team;
    TChannel* first = team.Channels()->AddChannel(QStringLiteral("Algemeen"));
    TChannel* second = team.Channels()->AddChannel(QStringLiteral("ALGEMEEN"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(team.Channels()->Count(), 1);
    EXPECT_EQ(team.Channels()->FindChannel(QStringLiteral("algemeen")), first);
    EXPECT_EQ(team.Channels()->FindChannel(QStringLiteral("Huiswerk")), nullptr);
    team.Channels()->AddChannel(QStringLiteral("Huiswerk"));
    EXPECT_EQ(team.Channels()->Count(), 2);
}

TEST(GraphPayloads, MemberAdditionBodyIsGraphsShape)
{
    TTeam team;
    team.AddOwner(ObjectId);
    const QJsonObject body = ParseObject(team.Members()->Items(0)->ToJsonStringPretty());
    const QJsonObject reference = QJsonDocument::fromJson(Graphtest::ReadData(QStringLiteral("add_member_body.json"))).object();
    EXPECT_EQ(body, reference);
    // The bulk form carries the members as "values".
    TTeamMembers bulk;
    bulk.Setid(QStringLiteral("team-1"));
    bulk.AddMember(ObjectId);
    const QJsonObject bulkBody = ParseObject(bulk.ToJsonStringGraphApi());
    // Besides the inherited entity members, only the members.
    EXPECT_EQ(bulkBody.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("values")}));
    EXPECT_EQ(bulkBody.value(QStringLiteral("values")).toArray().at(0).toObject().value(QStringLiteral("user@odata.bind")),
              reference.value(QStringLiteral("user@odata.bind")));
    EXPECT_EQ(bulk.EndPointAdd(), QStringLiteral("teams/team-1/members/add"));
}

TEST(GraphPayloads, ClassTeamBodyIsGraphsShape)
{
    TEducationTeam team;
    team.SetdisplayName(QStringLiteral("3B Wiskunde"));
    team.Setdescription(QStringLiteral("Klasteam van 3B voor wiskunde"));
    const QJsonObject reference = QJsonDocument::fromJson(Graphtest::ReadData(QStringLiteral("class_team_body.json"))).object();
    EXPECT_EQ(ParseObject(team.ToJsonStringPretty()), reference);

    TEducationTeamPATCH change;
    change.SetdisplayName(QStringLiteral("3B Wiskunde"));
    change.Setdescription(QStringLiteral("Nieuw"));
    change.SetisArchived(true);
    EXPECT_EQ(Keys(change.ToJsonStringGraphApi()), (QStringList{QStringLiteral("description"), QStringLiteral("displayName")}));

    team.SetTemplate(QString());
    EXPECT_FALSE(ParseObject(team.ToJsonStringGraphApi()).contains(QStringLiteral("template@odata.bind")));
}

TEST(GraphPayloads, SendMailWithAFileAttachment)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("rapport.txt"));
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.append(char(i % 251));
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QByteArray base64 = Graphtest::Run(QStringLiteral("base64"), {QStringLiteral("-w0"), fileName});
    ASSERT_FALSE(base64.isEmpty());

    TSendMail mail;
    TMessage* message = mail.Message();
    message->Setsubject(QStringLiteral("Rapport 3B"));
    message->body()->Setcontent(QStringLiteral("In bijlage het rapport."));
    EXPECT_TRUE(TMessageHelper::AddRecipient(*message, QStringLiteral("ouder@example.com"), QString(),
                                             TMessageHelper::TRecipientType::rtTo));
    EXPECT_TRUE(TMessageHelper::AddFileAttachment(*message, fileName));
    EXPECT_FALSE(TMessageHelper::AddFileAttachment(*message, dir.filePath(QStringLiteral("ontbreekt.pdf"))));
    ASSERT_EQ(message->attachments()->Count(), 1);

    const QJsonObject body = ParseObject(mail.ToJsonStringPretty());
    QByteArray referenceText = Graphtest::ReadData(QStringLiteral("sendmail_attachment_body.json"));
    referenceText.replace("{BASE64}", base64.trimmed());
    QString where;
    EXPECT_TRUE(Contains(body, QJsonDocument::fromJson(referenceText).object(), where)) << where.toStdString();

    const QJsonObject json = body.value(QStringLiteral("message")).toObject();
    EXPECT_EQ(json.value(QStringLiteral("importance")).toString(), QStringLiteral("normal"));
    const QJsonObject attachment = json.value(QStringLiteral("attachments")).toArray().at(0).toObject();
    EXPECT_EQ(attachment.value(QStringLiteral("@odata.type")).toString(), QStringLiteral("#microsoft.graph.fileAttachment"));
    // The size is that of the file, not of its base64 text.
    EXPECT_EQ(attachment.value(QStringLiteral("size")).toInt(), 1000);
    EXPECT_NE(base64.trimmed().size(), 1000);
    EXPECT_EQ(mail.Endpoint(), QStringLiteral("me/sendmail"));
}

TEST(GraphPayloads, RecipientsAndSendingOnBehalf)
{
    TMessage message;
    using T = TMessageHelper::TRecipientType;
    EXPECT_TRUE(TMessageHelper::AddRecipient(message, QStringLiteral("a@x.be"), QStringLiteral("A"), T::rtTo));
    EXPECT_TRUE(TMessageHelper::AddRecipient(message, QStringLiteral("b@x.be"), QStringLiteral("B"), T::RtCC));
    EXPECT_TRUE(TMessageHelper::AddRecipient(message, QStringLiteral("c@x.be"), QStringLiteral("C"), T::rtBCC));
    EXPECT_FALSE(TMessageHelper::AddRecipient(message, QStringLiteral("d@x.be"), QString(), static_cast<T>(7)));
    EXPECT_EQ(message.toRecipients()->Items(0)->emailAddress()->name(), QStringLiteral("A"));
    EXPECT_EQ(message.ccRecipients()->Items(0)->emailAddress()->address(), QStringLiteral("b@x.be"));
    EXPECT_EQ(message.bccRecipients()->Count(), 1);

    TMessageHelper::SetOnBehalf(message, QStringLiteral("secretariaat@school.example"));
    TMessageHelper::SetOnBehalf(message, QStringLiteral("directie@school.example"));
    const QJsonObject json = ParseObject(message.ToJsonStringGraphApi());
    const QJsonObject from{{QStringLiteral("emailAddress"),
                            QJsonObject{{QStringLiteral("address"), QStringLiteral("directie@school.example")}}}};
    EXPECT_EQ(json.value(QStringLiteral("from")).toObject(), from);
    EXPECT_EQ(json.value(QStringLiteral("sender")).toObject(), from);
    // Nothing was made that the message does not hold.
    EXPECT_FALSE(json.contains(QStringLiteral("flag")));
    EXPECT_FALSE(json.contains(QStringLiteral("uniqueBody")));
}

TEST(GraphPayloads, EndpointsAndPaths)
{
    const struct
    {
        QString Actual;
        QString Expected;
    } cases[] = {
        {TGraphObject().Endpoint(), QString()},
        {TEntity().Endpoint(), QString()},
        {TUser().Endpoint(), QStringLiteral("users")},
        {TPrincipaleNameUser().EndpointGetObject(), QStringLiteral("users/%s")},
        {TTeam().Endpoint(), QStringLiteral("teams")},
        {TEducationTeam().Endpoint(), QStringLiteral("teams")},
        {TTeamMembers().Endpoint(), QStringLiteral("teams/%s/members")},
        {TSendMail().Endpoint(), QStringLiteral("me/sendmail")},
        {TBaseTeam::EndpointAddMember(), QStringLiteral("teams/%s/members")},
        {TBaseTeam::EndpointArchiveTeam(), QStringLiteral("teams/%s/archive")},
        {TBaseTeam::EndpointUnArchiveTeam(), QStringLiteral("teams/%s/unarchive")},
        {TBaseTeam::EndpointDeleteTeam(), QStringLiteral("groups/%s")},
        {TBaseTeam::EndpointRemoveMember(), QStringLiteral("groups/%s/members/%s/$ref")},
        {TBaseTeam::EndpointRemoveOwner(), QStringLiteral("groups/%s/owners/%s/$ref")},
        {TUser().ODataContextName(), QStringLiteral("users")},
        {TChannel().ODataContextName(), QStringLiteral("directoryObjects")},
        {TFileAttachment().ODataContextName(), QStringLiteral("fileAttachments")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Actual, c.Expected);
}

TEST(GraphPayloads, SaveToFileWritesThePrettyJson)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TChannel channel;
    channel.SetdisplayName(QStringLiteral("Algemeen"));
    const QString fileName = dir.filePath(QStringLiteral("kanaal.json"));
    channel.SaveToFile(fileName);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), channel.ToJsonStringPretty());
    EXPECT_TRUE(channel.ToJsonStringPretty().contains(QLatin1Char('\n')));
    EXPECT_FALSE(channel.ToJsonStringGraphApi().contains(QLatin1Char('\n')));
    EXPECT_THROW(channel.SaveToFile(dir.filePath(QStringLiteral("geen/map/kanaal.json"))), Exception);
}
