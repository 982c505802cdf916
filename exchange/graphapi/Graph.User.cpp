#include "Graph.User.h"

// ---------------------------------------------------------------- TBaseUser

TBaseUser::TBaseUser() = default;
TBaseUser::~TBaseUser() = default;

TBaseUser::TassignedLicenses* TBaseUser::assignedLicenses()
{
    if (!FassignedLicenses)
        FassignedLicenses = std::make_unique<TassignedLicenses>();
    return FassignedLicenses.get();
}

void TBaseUser::SetassignedLicenses(TassignedLicenses* value)
{
    if (value != FassignedLicenses.get())
        FassignedLicenses.reset(value);
}

TBaseUser::TAssignedPlans* TBaseUser::assignedPlans()
{
    if (!FassignedPlans)
        FassignedPlans = std::make_unique<TAssignedPlans>();
    return FassignedPlans.get();
}

void TBaseUser::SetassignedPlans(TAssignedPlans* value)
{
    if (value != FassignedPlans.get())
        FassignedPlans.reset(value);
}

QString TBaseUser::Endpoint() const
{
    return ClassEndpoint();
}

QString TBaseUser::ClassEndpoint()
{
    return QStringLiteral("users");
}

QString TBaseUser::ODataContextName() const
{
    return QStringLiteral("users");
}

QUMO_BEGIN_CLASS(TBaseUser, TDirectoryObject)
QUMO_END_CLASS

// ---------------------------------------------------------------- published subsets

TPrincipaleNameUser::TPrincipaleNameUser() = default;
TPrincipaleNameUser::~TPrincipaleNameUser() = default;

QUMO_BEGIN_CLASS(TPrincipaleNameUser, TBaseUser)
    .String("userPrincipalName", &TBaseUser::userPrincipalName, &TBaseUser::SetuserPrincipalName)
QUMO_END_CLASS

TUserBaseSetA::TUserBaseSetA() = default;
TUserBaseSetA::~TUserBaseSetA() = default;

QUMO_BEGIN_CLASS(TUserBaseSetA, TPrincipaleNameUser)
    .String("displayName", &TBaseUser::displayName, &TBaseUser::SetdisplayName)
    .String("givenName", &TBaseUser::givenName, &TBaseUser::SetgivenName)
    .String("mail", &TBaseUser::mail, &TBaseUser::Setmail)
    .String("surname", &TBaseUser::surname, &TBaseUser::Setsurname)
QUMO_END_CLASS

TUser::TUser() = default;
TUser::~TUser() = default;

QUMO_BEGIN_CLASS(TUser, TPrincipaleNameUser)
    .Bool("accountEnabled", &TBaseUser::accountEnabled, &TBaseUser::SetaccountEnabled)
    .String("ageGroup", &TBaseUser::ageGroup, &TBaseUser::SetageGroup)
    .Collection<TBaseUser::TassignedLicenses>("assignedLicenses", &TBaseUser::assignedLicensesField)
    .Collection<TBaseUser::TAssignedPlans>("assignedPlans", &TBaseUser::assignedPlansField)
    .String("displayName", &TBaseUser::displayName, &TBaseUser::SetdisplayName)
    .String("givenName", &TBaseUser::givenName, &TBaseUser::SetgivenName)
    .String("jobTitle", &TBaseUser::jobTitle, &TBaseUser::SetjobTitle)
    .String("mail", &TBaseUser::mail, &TBaseUser::Setmail)
    .String("mobilePhone", &TBaseUser::mobilePhone, &TBaseUser::SetmobilePhone)
    .String("officeLocation", &TBaseUser::officeLocation, &TBaseUser::SetofficeLocation)
    .String("preferredLanguage", &TBaseUser::preferredLanguage, &TBaseUser::SetpreferredLanguage)
    .String("surname", &TBaseUser::surname, &TBaseUser::Setsurname)
QUMO_END_CLASS

namespace {
const bool baseUserJson = Graph::Types::Describe<TBaseUser>().Done();
const bool principalJson = Graph::Types::Describe<TPrincipaleNameUser>().Done();
const bool setAJson = Graph::Types::Describe<TUserBaseSetA>().Done();
const bool userJson = Graph::Types::Describe<TUser>()
                          .Creates("assignedLicenses", [](TUser& o) { return o.assignedLicenses(); })
                          .Creates("assignedPlans", [](TUser& o) { return o.assignedPlans(); })
                          .Done();
} // namespace

// ---------------------------------------------------------------- responses

TUserResponse::TUserResponse() = default;
TUserResponse::~TUserResponse() = default;

QUMO_BEGIN_CLASS(TUserResponse, TMsGraphBaseObjectResponse)
QUMO_END_CLASS

TUsersResponse::TUsersResponse() = default;
TUsersResponse::~TUsersResponse() = default;

QUMO_BEGIN_CLASS(TUsersResponse, TMsGraphListResponse)
QUMO_END_CLASS
