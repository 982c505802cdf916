#pragma once
// Teams: the base holding every member, the published forms (a whole team,
// the change and the creation of a class team, a bulk member addition) and
// the typed answers about teams and their members.

#include "cloudapi_export.h"
#include "Graph.Aaduserconversationmember.h"
#include "Graph.Aaduserconversationmemberresult.h"
#include "Graph.Channel.h"
#include "Graph.Conversationmember.h"
#include "Graph.Directoryobject.h"
#include "Graph.Membersettings.h"
#include "Graph.Response.h"
#include "Graph.Teamfunsettings.h"
#include "Graph.Teamguestsettings.h"
#include "Graph.Teammessagingsettings.h"

#include <QDateTime>

enum class TTeamSpecialization : quint8 {
    none,
    educationStandard,
    educationClass,
    educationProfessionalLearningCommunity,
    educationStaff,
    healthcareStandard,
    healthcareCareCoordination,
    UnknownFutureValue
};

// "private" and "public" in JSON.
enum class TTeamVisibilityType : quint8 { Private, Public, HiddenMembership, unknownFutureValue };

// The four settings objects and the member and channel lists are made on
// first read; while OwnsObjects is true the team owns them: a setter frees
// the object it replaces and the team frees them all.
class CLOUDAPI_EXPORT TBaseTeam : public TDirectoryObject
{
    QUMO_CLASS(TBaseTeam)
public:
    TBaseTeam();
    ~TBaseTeam() override;

    const QString& classification() const { return Fclassification; }
    void Setclassification(const QString& value) { Fclassification = value; }
    const QString& displayName() const { return FdisplayName; }
    void SetdisplayName(const QString& value) { FdisplayName = value; }
    const QDateTime& createdDateTime() const { return FcreatedDateTime; }
    void SetcreatedDateTime(const QDateTime& value) { FcreatedDateTime = value; }
    const QString& description() const { return Fdescription; }
    void Setdescription(const QString& value) { Fdescription = value; }
    TTeamFunSettings* funSettings();
    void SetfunSettings(TTeamFunSettings* value);
    TTeamGuestSettings* guestSettings();
    void SetguestSettings(TTeamGuestSettings* value);
    const QString& internalId() const { return FinternalId; }
    void SetinternalId(const QString& value) { FinternalId = value; }
    bool isArchived() const { return FisArchived; }
    void SetisArchived(bool value) { FisArchived = value; }
    TMemberSettings* memberSettings();
    void SetmemberSettings(TMemberSettings* value);
    TTeamMessagingSettings* messagingSettings();
    void SetmessagingSettings(TTeamMessagingSettings* value);
    TTeamSpecialization specialization() const { return Fspecialization; }
    void Setspecialization(TTeamSpecialization value) { Fspecialization = value; }
    TTeamVisibilityType Visibility() const { return FVisibility; }
    void SetVisibility(TTeamVisibilityType value) { FVisibility = value; }
    const QString& webUrl() const { return FwebUrl; }
    void SetwebUrl(const QString& value) { FwebUrl = value; }
    const QString& Template() const { return FTemplate; }
    TConversationMembers* Members();
    void SetMembers(TConversationMembers* value);
    const TGraphStringArray& resourceProvisioningOptions() const { return FresourceProvisioningOptions; }
    void SetresourceProvisioningOptions(const TGraphStringArray& value) { FresourceProvisioningOptions = value; }
    TChannelList* Channels();
    void SetChannels(TChannelList* value);

    // What the team holds now, without making anything.
    TTeamFunSettings* funSettingsField() const { return FfunSettings; }
    TTeamGuestSettings* guestSettingsField() const { return FguestSettings; }
    TMemberSettings* memberSettingsField() const { return FmemberSettings; }
    TTeamMessagingSettings* messagingSettingsField() const { return FmessagingSettings; }
    TConversationMembers* MembersField() const { return FMembers; }
    TChannelList* ChannelsField() const { return FChannels; }

    // A non-empty name becomes the bind reference to that template on the
    // Graph v1.0 base; an empty one clears the template.
    void SetTemplate(const QString& aTemplate);
    // Appends a member bound to the user with that object id (an owner also
    // gets the role "owner"); nothing for an empty id, and a failure adds
    // nothing and is not passed on.
    void AddMember(const QString& aObjectID);
    void AddOwner(const QString& aObjectID);

    // "teams"
    QString Endpoint() const override;
    static QString ClassEndpoint();
    // Paths of team actions; %s stands for an id.
    static QString EndpointAddMember();
    static QString EndpointArchiveTeam();
    static QString EndpointUnArchiveTeam();
    static QString EndpointDeleteTeam();
    static QString EndpointRemoveMember();
    static QString EndpointRemoveOwner();

protected:
    // Published setter of the template: the text as given.
    void SetTemplateText(const QString& value) { FTemplate = value; }

private:
    void AddMemberWithRole(const QString& aObjectID, bool owner);

    QString Fclassification;
    QString FdisplayName;
    QDateTime FcreatedDateTime;
    QString Fdescription;
    TTeamFunSettings* FfunSettings = nullptr;
    TTeamGuestSettings* FguestSettings = nullptr;
    QString FinternalId;
    bool FisArchived = false;
    TMemberSettings* FmemberSettings = nullptr;
    TTeamMessagingSettings* FmessagingSettings = nullptr;
    TTeamSpecialization Fspecialization = TTeamSpecialization::none;
    TTeamVisibilityType FVisibility = TTeamVisibilityType::Private;
    QString FwebUrl;
    QString FTemplate;
    TConversationMembers* FMembers = nullptr;
    TGraphStringArray FresourceProvisioningOptions;
    TChannelList* FChannels = nullptr;
};

class CLOUDAPI_EXPORT TTeam : public TBaseTeam
{
    QUMO_CLASS(TTeam)
public:
    TTeam();
    ~TTeam() override;
};

// The body of a change of a class team: description and display name.
class CLOUDAPI_EXPORT TEducationTeamPATCH : public TBaseTeam
{
    QUMO_CLASS(TEducationTeamPATCH)
public:
    TEducationTeamPATCH();
    ~TEducationTeamPATCH() override;
};

// The body that creates a class team from the "educationClass" template.
class CLOUDAPI_EXPORT TEducationTeam : public TEducationTeamPATCH
{
    QUMO_CLASS(TEducationTeam)
public:
    TEducationTeam();
    ~TEducationTeam() override;
};

// The body of a bulk member addition: the members as "values".
class CLOUDAPI_EXPORT TTeamMembers : public TBaseTeam
{
    QUMO_CLASS(TTeamMembers)
public:
    TTeamMembers();
    ~TTeamMembers() override;

    // "teams/%s/members"
    QString Endpoint() const override;
    static QString ClassEndpoint();
    // "teams/<id>/members/add" for this team's id.
    QString EndPointAdd() const;
};

// ---------------------------------------------------------------- answers

class CLOUDAPI_EXPORT TTeamResponse : public Graph::Response::TTypedObjectResponse<TTeam>
{
    QUMO_CLASS(TTeamResponse)
public:
    TTeamResponse();
    ~TTeamResponse() override;
};

class CLOUDAPI_EXPORT TTeamsResponse : public Graph::Response::TTypedListResponse<TTeam>
{
    QUMO_CLASS(TTeamsResponse)
public:
    TTeamsResponse();
    ~TTeamsResponse() override;
};

// The per-user results of a bulk member addition.
class CLOUDAPI_EXPORT TTeamsResponseAddMembers
    : public Graph::Response::TTypedListResponse<TAadUserConversationMemberResult>
{
    QUMO_CLASS(TTeamsResponseAddMembers)
public:
    TTeamsResponseAddMembers();
    ~TTeamsResponseAddMembers() override;

    // True while no kept result has an error object.
    bool AllOK() const { return FAllOK; }
    bool AddToList(TGraphObject* item) override;

private:
    bool FAllOK = true;
};

// The members of a team: all, only students (no owners) or only owners.
class CLOUDAPI_EXPORT TTeamsResponseListMembers : public Graph::Response::TTypedListResponse<TaadUserConversationMember>
{
    QUMO_CLASS(TTeamsResponseListMembers)
public:
    enum class TListType : quint8 { All, Students, Owners };

    TTeamsResponseListMembers();
    ~TTeamsResponseListMembers() override;

    TListType ListType() const { return FListType; }
    void SetListType(TListType value) { FListType = value; }
    bool AddToList(TGraphObject* item) override;

private:
    TListType FListType = TListType::All;
};

class CLOUDAPI_EXPORT TTeamsResponseAddMember : public Graph::Response::TTypedObjectResponse<TaadUserConversationMember>
{
    QUMO_CLASS(TTeamsResponseAddMember)
public:
    TTeamsResponseAddMember();
    ~TTeamsResponseAddMember() override;
};

// Creating a team answers without content; the new team's id is in the
// "Content-Location" header.
class CLOUDAPI_EXPORT TCreateTeamResponse : public TMsGraphBaseResponse
{
    QUMO_CLASS(TCreateTeamResponse)
public:
    TCreateTeamResponse();
    ~TCreateTeamResponse() override;

    const QString& ID() const { return FID; }
    void SetHeaders(const TStringList& headers) override;

private:
    QString FID;
};
