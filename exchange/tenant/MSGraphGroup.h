/*
 * Keeps a group's fields in memory, with setters that change only the object and send nothing, and
 * keeps fetched groups in an owning list. Data comes in through the DoAfter methods, which take
 * the JSON answer of a finished request, and goes out through ToJSon. Both classes keep a next
 * page link of their own, so the caller can go on fetching after each answer.
 */
#pragma once
// A group of the tenant with its members, and one page of a group list.

#include "tenantmodel_export.h"

#include "MSGraphObject.h"
#include "MSGraphTypes.h"
#include "rtl/Stringlist.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class TMSGraphUsers;

// Derives from the general Graph exception, so a handler for EMSGraphException catches it too.
class TENANTMODEL_EXPORT EMSGraphGroupException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EMSGraphGroupException() override;
};

// Cannot be copied, because the base deletes its copy operations; pass it by pointer or reference.
class TENANTMODEL_EXPORT TMSGraphGroup : public TMSGraphBase
{
public:
    TMSGraphGroup();
    // Must be defined where TMSGraphUsers is a complete type, since FMembers deletes one; with
    // only the forward declaration above, a default here would not compile.
    ~TMSGraphGroup() override;

    void DoAfterCreateRequest(const QJsonValue& AResponse) override;
    void DoAfterGetRequest(const QJsonValue& AResponse) override;
    // The answer to an update is ignored, so the fields keep the values the caller set before the
    // request.
    void DoAfterUpdateRequest(const QJsonValue&) override {}
    void DoAfterGetGroupMembers(const QJsonValue& AResponse);
    bool FromJSon(const QJsonObject& AJO) override;
    void ToJSon(TMSGraphJsonObject& AJO) const override;
    // The columns of TMSGraphGroups::ExportHeader.
    QString ToString() const;
    // No field stores the kind and there is no setter for it.
    TListGroupTypes GroupType() const;

    bool allowExternalSenders() const { return FallowExternalSenders; }
    void SetallowExternalSenders(bool value) { FallowExternalSenders = value; }
    bool autoSubscribeNewMembers() const { return FautoSubscribeNewMembers; }
    void SetautoSubscribeNewMembers(bool value) { FautoSubscribeNewMembers = value; }
    const QString& description() const { return Fdescription; }
    void Setdescription(const QString& value) { Fdescription = value; }
    const QString& displayName() const { return FdisplayName; }
    void SetdisplayName(const QString& value) { FdisplayName = value; }
    // This getter and the next two return the member itself: edit the list in place, never free
    // it, and drop the pointer when the group goes.
    TStringList* groupTypes() { return &FgroupTypes; }
    TStringList* CreationOptions() { return &FCreationOptions; }
    TStringList* proxyAddresses() { return &FproxyAddresses; }
    const QString& ID() const { return FID; }
    void SetID(const QString& value) { FID = value; }
    bool isSubscribedByMail() const { return FisSubscribedByMail; }
    const QString& mail() const { return Fmail; }
    void Setmail(const QString& value) { Fmail = value; }
    bool mailEnabled() const { return FmailEnabled; }
    void SetmailEnabled(bool value) { FmailEnabled = value; }
    const QString& mailNickname() const { return FmailNickname; }
    void SetmailNickname(const QString& value) { FmailNickname = value; }
    bool securityEnabled() const { return FsecurityEnabled; }
    void SetsecurityEnabled(bool value) { FsecurityEnabled = value; }
    // Like isSubscribedByMail, it has no setter, so callers can only read it.
    int unseenCount() const { return FunseenCount; }
    const QString& visibility() const { return Fvisibility; }
    void Setvisibility(const QString& value) { Fvisibility = value; }
    // Created on first use.
    TMSGraphUsers* Members();
    const QString& NextPage() const { return FNextPage; }

private:
    bool FallowExternalSenders = false;
    bool FautoSubscribeNewMembers = false;
    QString Fdescription;
    QString FdisplayName;
    TStringList FgroupTypes;
    TStringList FCreationOptions;
    TStringList FproxyAddresses;
    QString FID;
    bool FisSubscribedByMail = false;
    QString Fmail;
    bool FmailEnabled = false;
    QString FmailNickname;
    bool FsecurityEnabled = false;
    // Starts at -1, which no real count can be, so a group without a count differs from one with 0
    // unseen items.
    int FunseenCount = -1;
    QString Fvisibility;
    // Null until Members() is first called. The group owns it, so a pointer from Members() dies
    // with the group.
    std::unique_ptr<TMSGraphUsers> FMembers;
    QString FNextPage;
};

// Owns its groups.
class TENANTMODEL_EXPORT TMSGraphGroups
{
public:
    TMSGraphGroups() = default;
    ~TMSGraphGroups();
    // A copy would hold the same raw pointers, and both lists would then free the same groups.
    TMSGraphGroups(const TMSGraphGroups&) = delete;
    TMSGraphGroups& operator=(const TMSGraphGroups&) = delete;

    int Count() const { return int(FItems.size()); }
    // The list takes ownership, so pass a group made with new that no other owner will delete.
    int Add(TMSGraphGroup* AGroup);
    // Frees the groups; the next page link is forgotten too.
    void Clear();
    // AIndex must lie in 0 to Count() - 1, as QList::at does not handle others. The group remains
    // the list's property.
    TMSGraphGroup* Get(int AIndex) const { return FItems.at(AIndex); }
    // One page; a group is added before it is read, so one that fails stays.
    // Then the kind filter runs over the whole list.
    void DoAfterListGroups(const QJsonValue& AResponse);
    QString ToJsonString() const;
    static QString ExportHeader();
    TMSGraphGroup* GetGroupFromID(const QString& AID) const;
    TMSGraphGroup* GetGroupFromMailNickName(const QString& ANickName) const;

    const QString& NextPage() const { return FNextPage; }
    TListGroupTypes GroupTypesInList() const { return FGroupTypesInList; }
    // Only stores the filter. Groups already in the list are not checked against it until the next
    // DoAfterListGroups.
    void SetGroupTypesInList(TListGroupTypes value) { FGroupTypesInList = value; }

private:
    QList<TMSGraphGroup*> FItems;
    QString FNextPage;
    TListGroupTypes FGroupTypesInList = TListGroupTypes::lgtAll;
};
