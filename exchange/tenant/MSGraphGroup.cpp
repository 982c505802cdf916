/*
 * Reads groups from Graph JSON, derives their kind and gives them back as JSON or as
 * semicolon-separated text. A list answer is appended to the groups already held, after which
 * groups of an unwanted kind are deleted. The kind is not stored: GroupType works it out from the
 * type texts, creation options and two flags at each call, so those must be read first. Group
 * members come in pages whose next link is kept in the group, apart from the link of the list.
 */
#include "MSGraphGroup.h"

#include "MSGraphJson.h"
#include "MSGraphUser.h"

#include <QJsonArray>

using namespace MSGraphTypes;

EMSGraphGroupException::~EMSGraphGroupException() = default;

// A new group is written as "Private" unless the caller sets another visibility; FromJSon replaces
// this start value.
TMSGraphGroup::TMSGraphGroup()
    : Fvisibility(QStringLiteral("Private"))
{
}

TMSGraphGroup::~TMSGraphGroup() = default;

TMSGraphUsers* TMSGraphGroup::Members()
{
    if (!FMembers)
        FMembers = std::make_unique<TMSGraphUsers>();
    return FMembers.get();
}

void TMSGraphGroup::DoAfterCreateRequest(const QJsonValue& AResponse)
{
    if (!AResponse.isObject())
        return;
    // Only the id and mail are taken from the answer; the other fields keep what was set before
    // the request.
    FID = TMSGraphTypes::JStringToString(AResponse.toObject(), QStringLiteral("id"));
    Fmail = TMSGraphTypes::JStringToString(AResponse.toObject(), QStringLiteral("mail"));
}

void TMSGraphGroup::DoAfterGetRequest(const QJsonValue& AResponse)
{
    if (AResponse.isObject())
        FromJSon(AResponse.toObject());
}

void TMSGraphGroup::DoAfterGetGroupMembers(const QJsonValue& AResponse)
{
    if (!AResponse.isObject())
        return;
    // The link is assigned only once ReadPage has returned, so an exception while reading users
    // leaves the previous link.
    FNextPage = TMSGraphUsers::ReadPage(*Members(), AResponse);
}

bool TMSGraphGroup::FromJSon(const QJsonObject& AJO)
{
    try {
        FallowExternalSenders = TMSGraphTypes::JStringToBool(AJO, QStringLiteral("allowExternalSenders"));
        FautoSubscribeNewMembers = TMSGraphTypes::JStringToBool(AJO, QStringLiteral("autoSubscribeNewMembers"));
        Fdescription = TMSGraphTypes::JStringToString(AJO, QStringLiteral("description"));
        FdisplayName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("displayName"));
        FID = TMSGraphTypes::JStringToString(AJO, QStringLiteral("id"));
        FisSubscribedByMail = TMSGraphTypes::JStringToBool(AJO, QStringLiteral("isSubscribedByMail"));
        Fmail = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mail"));
        FmailEnabled = TMSGraphTypes::JStringToBool(AJO, QStringLiteral("mailEnabled"));
        FmailNickname = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mailNickname"));
        FsecurityEnabled = TMSGraphTypes::JStringToBool(AJO, QStringLiteral("securityEnabled"));
        FunseenCount = TMSGraphTypes::JIntToInt(AJO, QStringLiteral("unseenCount"));
        Fvisibility = TMSGraphTypes::JStringToString(AJO, QStringLiteral("visibility"));
        TMSGraphTypes::JStringListToStringList(FgroupTypes, AJO, QStringLiteral("groupTypes"));
        TMSGraphTypes::JStringListToStringList(FproxyAddresses, AJO, QStringLiteral("proxyAddresses"));
        // GroupType needs these options to tell a class from an ordinary Office 365 group. If an
        // answer lacks them, a class counts as lgtOffice365.
        TMSGraphTypes::JStringListToStringList(FCreationOptions, AJO, QStringLiteral("creationOptions"));
    } catch (const Exception& e) {
        throw EJSonToGroupParseException(QStringLiteral("Fout bij het parsen van JsonObject naar MSGraphGroup\r\n")
                                         + e.Message());
    }
    return true;
}

// Writes fewer members than FromJSon reads: among others mail, proxyAddresses and creationOptions
// are left out, so the text is no full copy of the group.
void TMSGraphGroup::ToJSon(TMSGraphJsonObject& AJO) const
{
    if (!FdisplayName.isEmpty())
        AJO.Add(QStringLiteral("displayName"), FdisplayName);
    if (!Fdescription.isEmpty())
        AJO.Add(QStringLiteral("description"), Fdescription);
    AJO.Add(QStringLiteral("mailEnabled"), FmailEnabled);
    AJO.Add(QStringLiteral("mailNickname"), FmailNickname);
    AJO.Add(QStringLiteral("securityEnabled"), FsecurityEnabled);
    AJO.Add(QStringLiteral("visibility"), Fvisibility);
    AJO.Add(QStringLiteral("id"), FID);
    if (FgroupTypes.Count() > 0)
        AJO.Add(QStringLiteral("groupTypes"), QJsonArray::fromStringList(FgroupTypes.ToQStringList()));
}

namespace {

bool ContainsText(const TStringList& list, const QString& text)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.Strings(i).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

TListGroupTypes TMSGraphGroup::GroupType() const
{
    // This test has to come before the flags. A group with "Unified", mail enabled and security
    // disabled would otherwise be taken for a distribution list.
    if (ContainsText(FgroupTypes, QStringLiteral("Unified")))
        return ContainsText(FCreationOptions, QStringLiteral("classAssignments")) ? TListGroupTypes::lgtEduClass
                                                                                  : TListGroupTypes::lgtOffice365;
    // Type texts without "Unified" end here and the flags are not consulted: "DynamicMembership"
    // alone gives lgtUnknown, even with security enabled.
    if (FgroupTypes.Count() > 0)
        return TListGroupTypes::lgtUnknown;
    if (FmailEnabled && !FsecurityEnabled)
        return TListGroupTypes::lgtDistributionLists;
    if (FsecurityEnabled && !FmailEnabled)
        return TListGroupTypes::lgtSecurityGroup;
    if (FsecurityEnabled && FmailEnabled)
        return TListGroupTypes::lgtMailEnabledSecurity;
    return TListGroupTypes::lgtUnknown;
}

QString TMSGraphGroup::ToString() const
{
    // The order must match the twelve names in ExportHeader, so change both together. The kind's
    // text is looked up by enum value, which ties the order of cListGroupTYpes to that of
    // TListGroupTypes.
    const QStringList columns{Fdescription,
                              FdisplayName,
                              FID,
                              Fmail,
                              FmailNickname,
                              cListGroupTYpes[int(GroupType())].toString(),
                              BoolText(FallowExternalSenders),
                              BoolText(FautoSubscribeNewMembers),
                              BoolText(FisSubscribedByMail),
                              BoolText(FmailEnabled),
                              BoolText(FsecurityEnabled),
                              Fvisibility};
    return columns.join(QLatin1Char(';'));
}

TMSGraphGroups::~TMSGraphGroups()
{
    qDeleteAll(FItems);
}

void TMSGraphGroups::Clear()
{
    qDeleteAll(FItems);
    // qDeleteAll frees the groups but leaves their pointers in the list, so it must be emptied
    // too. The kind filter is not reset.
    FItems.clear();
    FNextPage.clear();
}

int TMSGraphGroups::Add(TMSGraphGroup* AGroup)
{
    FItems.append(AGroup);
    return int(FItems.size()) - 1;
}

void TMSGraphGroups::DoAfterListGroups(const QJsonValue& AResponse)
{
    if (!AResponse.isObject())
        return;
    const QJsonObject answer = AResponse.toObject();
    // Stored before the groups are read, so the link is known even if one of them raises.
    FNextPage = TMSGraphTypes::JStringToString(answer, QStringLiteral("@odata.nextLink"));
    const QJsonValue value = answer.value(QStringLiteral("value"));
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            auto* group = new TMSGraphGroup;
            // Added before it is read, so the list already owns the group if FromJSon raises. The
            // half-read group then stays in the list, and the filter below is not reached.
            Add(group);
            group->FromJSon(element.toObject());
        }
    }
    // The filter runs over the whole list, including groups from earlier pages or from Add. A page
    // can leave nothing behind while more pages follow, so continue on NextPage, not on Count.
    if (FGroupTypesInList != TListGroupTypes::lgtAll) {
        // Going backwards keeps the untested indexes valid: removing index 2 of 4 moves index 3 to
        // 2, and that one was already tested.
        for (qsizetype i = FItems.size() - 1; i >= 0; --i) {
            if (FItems.at(i)->GroupType() != FGroupTypesInList)
                delete FItems.takeAt(i);
        }
    }
}

QString TMSGraphGroups::ToJsonString() const
{
    QList<QByteArray> elements;
    for (const TMSGraphGroup* group : FItems) {
        TMSGraphJsonObject jo;
        group->ToJSon(jo);
        elements.append(jo.ToJson());
    }
    return QString::fromUtf8(MSGraphJson::ArrayText(elements));
}

QString TMSGraphGroups::ExportHeader()
{
    return QStringLiteral("description;displayName;ID;Mail;mailNickname;Grouptype;allowExternalSenders;"
                          "autoSubscribeNewMembers;isSubscribedByMail;mailEnabled;securityEnabled;visibility");
}

TMSGraphGroup* TMSGraphGroups::GetGroupFromID(const QString& AID) const
{
    // A group not yet created has an empty id and would otherwise be found by an empty text.
    if (AID.isEmpty())
        return nullptr;
    for (qsizetype i = FItems.size() - 1; i >= 0; --i)
        if (FItems.at(i)->ID() == AID)
            return FItems.at(i);
    return nullptr;
}

TMSGraphGroup* TMSGraphGroups::GetGroupFromMailNickName(const QString& ANickName) const
{
    // Nicknames are compared ignoring case, unlike ids above; of two equal ones, the group added
    // last is returned.
    for (qsizetype i = FItems.size() - 1; i >= 0; --i)
        if (FItems.at(i)->mailNickname().compare(ANickName, Qt::CaseInsensitive) == 0)
            return FItems.at(i);
    return nullptr;
}
