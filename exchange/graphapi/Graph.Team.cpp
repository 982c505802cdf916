#include "Graph.Team.h"

#include "rtl/Stringlist.h"

#include <memory>

namespace {

template <class T>
T* Made(T*& field)
{
    if (!field)
        field = new T;
    return field;
}

} // namespace

// ---------------------------------------------------------------- TBaseTeam

TBaseTeam::TBaseTeam() = default;

TBaseTeam::~TBaseTeam()
{
    if (!OwnsObjects())
        return;
    delete FfunSettings;
    delete FguestSettings;
    delete FmemberSettings;
    delete FmessagingSettings;
    delete FMembers;
    delete FChannels;
}

template <class T>
static void ReplaceOwned(T*& field, T* value, bool owns)
{
    if (value == field)
        return;
    if (owns)
        delete field;
    field = value;
}

TTeamFunSettings* TBaseTeam::funSettings() { return Made(FfunSettings); }
void TBaseTeam::SetfunSettings(TTeamFunSettings* value) { ReplaceOwned(FfunSettings, value, OwnsObjects()); }
TTeamGuestSettings* TBaseTeam::guestSettings() { return Made(FguestSettings); }
void TBaseTeam::SetguestSettings(TTeamGuestSettings* value) { ReplaceOwned(FguestSettings, value, OwnsObjects()); }
TMemberSettings* TBaseTeam::memberSettings() { return Made(FmemberSettings); }
void TBaseTeam::SetmemberSettings(TMemberSettings* value) { ReplaceOwned(FmemberSettings, value, OwnsObjects()); }
TTeamMessagingSettings* TBaseTeam::messagingSettings() { return Made(FmessagingSettings); }
void TBaseTeam::SetmessagingSettings(TTeamMessagingSettings* value)
{
    ReplaceOwned(FmessagingSettings, value, OwnsObjects());
}
TConversationMembers* TBaseTeam::Members() { return Made(FMembers); }
void TBaseTeam::SetMembers(TConversationMembers* value) { ReplaceOwned(FMembers, value, OwnsObjects()); }
TChannelList* TBaseTeam::Channels() { return Made(FChannels); }
void TBaseTeam::SetChannels(TChannelList* value) { ReplaceOwned(FChannels, value, OwnsObjects()); }

void TBaseTeam::SetTemplate(const QString& aTemplate)
{
    if (aTemplate.isEmpty())
        FTemplate.clear();
    else
        FTemplate = Graph::Types::GraphV1Base() + QStringLiteral("/teamsTemplates('%1')").arg(aTemplate);
}

void TBaseTeam::AddMember(const QString& aObjectID)
{
    AddMemberWithRole(aObjectID, false);
}

void TBaseTeam::AddOwner(const QString& aObjectID)
{
    AddMemberWithRole(aObjectID, true);
}

void TBaseTeam::AddMemberWithRole(const QString& aObjectID, bool owner)
{
    if (aObjectID.isEmpty())
        return;
    try {
        auto member = std::make_unique<TConversationMember>();
        member->SetUserID(aObjectID);
        if (owner)
            member->Addrole(QStringLiteral("owner"));
        member.release()->SetCollection(Members());
    } catch (const Exception&) {
        // A member that cannot be added is left out; the caller goes on.
    }
}

QString TBaseTeam::Endpoint() const
{
    return ClassEndpoint();
}

QString TBaseTeam::ClassEndpoint()
{
    return QStringLiteral("teams");
}

QString TBaseTeam::EndpointAddMember()
{
    return ClassEndpoint() + QStringLiteral("/%s/members");
}

QString TBaseTeam::EndpointArchiveTeam()
{
    return ClassEndpoint() + QStringLiteral("/%s/archive");
}

QString TBaseTeam::EndpointUnArchiveTeam()
{
    return ClassEndpoint() + QStringLiteral("/%s/unarchive");
}

QString TBaseTeam::EndpointDeleteTeam()
{
    return QStringLiteral("groups/%s");
}

QString TBaseTeam::EndpointRemoveMember()
{
    return QStringLiteral("groups/%s/members/%s/$ref");
}

QString TBaseTeam::EndpointRemoveOwner()
{
    return QStringLiteral("groups/%s/owners/%s/$ref");
}

QUMO_BEGIN_CLASS(TBaseTeam, TDirectoryObject)
QUMO_END_CLASS

// ---------------------------------------------------------------- TTeam

TTeam::TTeam() = default;
TTeam::~TTeam() = default;

QUMO_BEGIN_CLASS(TTeam, TBaseTeam)
    .String("classification", &TBaseTeam::classification, &TBaseTeam::Setclassification)
    .DateTime("createdDateTime", [](const TTeam& o) { return Graph::Types::ToDateTime(o.createdDateTime()); },
              [](TTeam& o, double v) { o.SetcreatedDateTime(Graph::Types::FromDateTime(v)); })
    .String("description", &TBaseTeam::description, &TBaseTeam::Setdescription)
    .String("displayName", &TBaseTeam::displayName, &TBaseTeam::SetdisplayName)
    .Object<TTeamFunSettings>("funSettings", &TBaseTeam::funSettingsField)
    .Object<TTeamGuestSettings>("guestSettings", &TBaseTeam::guestSettingsField)
    .String("internalId", &TBaseTeam::internalId, &TBaseTeam::SetinternalId)
    .Bool("isArchived", &TBaseTeam::isArchived, &TBaseTeam::SetisArchived)
    .Object<TMemberSettings>("memberSettings", &TBaseTeam::memberSettingsField)
    .Object<TTeamMessagingSettings>("messagingSettings", &TBaseTeam::messagingSettingsField)
    .Enum<TTeamSpecialization>("specialization",
                               {"none", "educationStandard", "educationClass", "educationProfessionalLearningCommunity",
                                "educationStaff", "healthcareStandard", "healthcareCareCoordination",
                                "UnknownFutureValue"},
                               &TBaseTeam::specialization, &TBaseTeam::Setspecialization)
    .Enum<TTeamVisibilityType>("visibility", {"private", "public", "HiddenMembership", "unknownFutureValue"},
                               &TBaseTeam::Visibility, &TBaseTeam::SetVisibility)
    .String("webUrl", &TBaseTeam::webUrl, &TBaseTeam::SetwebUrl)
    .String("template", &TBaseTeam::Template, [](TTeam& o, const QString& v) { o.SetTemplateText(v); })
    .Collection<TConversationMembers>("members", &TBaseTeam::MembersField)
    .Collection<TChannelList>("channels", &TBaseTeam::ChannelsField)
QUMO_END_CLASS

// ---------------------------------------------------------------- class teams

TEducationTeamPATCH::TEducationTeamPATCH() = default;
TEducationTeamPATCH::~TEducationTeamPATCH() = default;

QUMO_BEGIN_CLASS(TEducationTeamPATCH, TBaseTeam)
    .String("description", &TBaseTeam::description, &TBaseTeam::Setdescription)
    .String("displayName", &TBaseTeam::displayName, &TBaseTeam::SetdisplayName)
QUMO_END_CLASS

TEducationTeam::TEducationTeam()
{
    SetTemplate(QStringLiteral("educationClass"));
}

TEducationTeam::~TEducationTeam() = default;

QUMO_BEGIN_CLASS(TEducationTeam, TEducationTeamPATCH)
    .String("template", &TBaseTeam::Template, [](TEducationTeam& o, const QString& v) { o.SetTemplateText(v); })
    .Collection<TConversationMembers>("members", &TBaseTeam::MembersField)
    .Collection<TChannelList>("channels", &TBaseTeam::ChannelsField)
QUMO_END_CLASS

// ---------------------------------------------------------------- TTeamMembers

TTeamMembers::TTeamMembers() = default;
TTeamMembers::~TTeamMembers() = default;

QString TTeamMembers::Endpoint() const
{
    return ClassEndpoint();
}

QString TTeamMembers::ClassEndpoint()
{
    return QStringLiteral("teams/%s/members");
}

QString TTeamMembers::EndPointAdd() const
{
    return QString(ClassEndpoint()).replace(QStringLiteral("%s"), id()) + QStringLiteral("/add");
}

QUMO_BEGIN_CLASS(TTeamMembers, TBaseTeam)
    .Collection<TConversationMembers>("members", &TBaseTeam::MembersField)
QUMO_END_CLASS

namespace {

const bool baseTeamJson = Graph::Types::Describe<TBaseTeam>().Done();
const bool teamJson = Graph::Types::Describe<TTeam>()
                          .Creates("funSettings", [](TTeam& o) { return o.funSettings(); })
                          .Creates("guestSettings", [](TTeam& o) { return o.guestSettings(); })
                          .Creates("memberSettings", [](TTeam& o) { return o.memberSettings(); })
                          .Creates("messagingSettings", [](TTeam& o) { return o.messagingSettings(); })
                          .Creates("members", [](TTeam& o) { return o.Members(); })
                          .Creates("channels", [](TTeam& o) { return o.Channels(); })
                          .Done();
const bool teamArrays = Graph::Types::StringArray<TTeam>("resourceProvisioningOptions",
                                                         &TBaseTeam::resourceProvisioningOptions,
                                                         &TBaseTeam::SetresourceProvisioningOptions);
const bool educationPatchJson = Graph::Types::Describe<TEducationTeamPATCH>().Done();
// Graph takes the template of a new team through the "template@odata.bind"
// annotation.
const bool educationTeamJson = Graph::Types::Describe<TEducationTeam>()
                                   .Name("template", "template@odata.bind")
                                   .Creates("members", [](TEducationTeam& o) { return o.Members(); })
                                   .Creates("channels", [](TEducationTeam& o) { return o.Channels(); })
                                   .Done();
const bool teamMembersJson = Graph::Types::Describe<TTeamMembers>()
                                 .Name("members", "values")
                                 .Creates("members", [](TTeamMembers& o) { return o.Members(); })
                                 .Done();

} // namespace

// ---------------------------------------------------------------- answers

TTeamResponse::TTeamResponse() = default;
TTeamResponse::~TTeamResponse() = default;

QUMO_BEGIN_CLASS(TTeamResponse, TMsGraphBaseObjectResponse)
QUMO_END_CLASS

TTeamsResponse::TTeamsResponse() = default;
TTeamsResponse::~TTeamsResponse() = default;

QUMO_BEGIN_CLASS(TTeamsResponse, TMsGraphListResponse)
QUMO_END_CLASS

TTeamsResponseAddMembers::TTeamsResponseAddMembers() = default;
TTeamsResponseAddMembers::~TTeamsResponseAddMembers() = default;

bool TTeamsResponseAddMembers::AddToList(TGraphObject* item)
{
    if (!TTypedListResponse::AddToList(item))
        return false;
    if (static_cast<TAadUserConversationMemberResult*>(item)->HasError())
        FAllOK = false;
    return true;
}

QUMO_BEGIN_CLASS(TTeamsResponseAddMembers, TMsGraphListResponse)
QUMO_END_CLASS

TTeamsResponseListMembers::TTeamsResponseListMembers() = default;
TTeamsResponseListMembers::~TTeamsResponseListMembers() = default;

bool TTeamsResponseListMembers::AddToList(TGraphObject* item)
{
    if (!item || !item->InheritsFrom<TaadUserConversationMember>())
        return false;
    const bool owner = static_cast<TaadUserConversationMember*>(item)->IsOwner();
    if ((FListType == TListType::Students && owner) || (FListType == TListType::Owners && !owner))
        return false;
    return TTypedListResponse::AddToList(item);
}

QUMO_BEGIN_CLASS(TTeamsResponseListMembers, TMsGraphListResponse)
QUMO_END_CLASS

TTeamsResponseAddMember::TTeamsResponseAddMember() = default;
TTeamsResponseAddMember::~TTeamsResponseAddMember() = default;

QUMO_BEGIN_CLASS(TTeamsResponseAddMember, TMsGraphBaseObjectResponse)
QUMO_END_CLASS

TCreateTeamResponse::TCreateTeamResponse() = default;
TCreateTeamResponse::~TCreateTeamResponse() = default;

void TCreateTeamResponse::SetHeaders(const TStringList& headers)
{
    TMsGraphBaseResponse::SetHeaders(headers);
    FID = GetIDFromLocationHeader();
}

QUMO_BEGIN_CLASS(TCreateTeamResponse, TMsGraphBaseResponse)
QUMO_END_CLASS
