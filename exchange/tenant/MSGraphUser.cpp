#include "MSGraphUser.h"

#include "MSGraphAssignedLicense.h"
#include "MSGraphAssignedPlan.h"
#include "MSGraphContact.h"
#include "MSGraphJson.h"
#include "MSGraphPage.h"
#include "MSGraphProvisionedPlan.h"
#include "rtl/Format.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

EMSGraphUsersException::~EMSGraphUsersException() = default;

// --- password profile ---------------------------------------------------------------

bool TPasswordProfile::FromJSon(const QJsonValue& AJValue)
{
    if (AJValue.isUndefined() || AJValue.isNull())
        return false;
    if (!AJValue.isObject())
        throw EMSGraphException(QStringLiteral("Fout bij parsen van PasswordProfile. Niet de verwachte structuur"));
    const QJsonObject jo = AJValue.toObject();
    FforceChangePasswordNextSignIn = TMSGraphTypes::JStringToBool(jo, QStringLiteral("forceChangePasswordNextSignIn"));
    FPassword = TMSGraphTypes::JStringToString(jo, QStringLiteral("password"));
    return true;
}

// --- user ---------------------------------------------------------------------------

TMSGraphUser::TMSGraphUser() = default;
TMSGraphUser::~TMSGraphUser() = default;

TAssignedLicenses* TMSGraphUser::AssignedLicenses()
{
    if (!FAssignedLicenses)
        FAssignedLicenses = std::make_unique<TAssignedLicenses>();
    return FAssignedLicenses.get();
}

TAssignedPlans* TMSGraphUser::AssignedPlans()
{
    if (!FAssignedPlans)
        FAssignedPlans = std::make_unique<TAssignedPlans>();
    return FAssignedPlans.get();
}

TProvisionedPlans* TMSGraphUser::ProvisionedPlans()
{
    if (!FProvisionedPlans)
        FProvisionedPlans = std::make_unique<TProvisionedPlans>();
    return FProvisionedPlans.get();
}

TPasswordProfile* TMSGraphUser::PasswordProfile()
{
    if (!FPasswordProfile)
        FPasswordProfile = std::make_unique<TPasswordProfile>();
    return FPasswordProfile.get();
}

TMSGraphContacts* TMSGraphUser::Contacts()
{
    if (!FContacts)
        FContacts = std::make_unique<TMSGraphContacts>();
    return FContacts.get();
}

TMemberOf* TMSGraphUser::MemberOf()
{
    if (!FMemberOf)
        FMemberOf = std::make_unique<TMemberOf>();
    return FMemberOf.get();
}

TStringList* TMSGraphUser::BusinessPhones()
{
    if (!FBusinessPhones)
        FBusinessPhones = std::make_unique<TStringList>();
    return FBusinessPhones.get();
}

TStringList* TMSGraphUser::PasswordPolicies()
{
    if (!FPasswordPolicies)
        FPasswordPolicies = std::make_unique<TStringList>();
    return FPasswordPolicies.get();
}

TStringList* TMSGraphUser::ProxyAddresses()
{
    if (!FProxyAddresses)
        FProxyAddresses = std::make_unique<TStringList>();
    return FProxyAddresses.get();
}

TStringList* TMSGraphUser::Interests()
{
    if (!FInterests)
        FInterests = std::make_unique<TStringList>();
    return FInterests.get();
}

TStringList* TMSGraphUser::PastProjects()
{
    if (!FPastProjects)
        FPastProjects = std::make_unique<TStringList>();
    return FPastProjects.get();
}

TStringList* TMSGraphUser::Responsibilities()
{
    if (!FResponsibilities)
        FResponsibilities = std::make_unique<TStringList>();
    return FResponsibilities.get();
}

TStringList* TMSGraphUser::Schools()
{
    if (!FSchools)
        FSchools = std::make_unique<TStringList>();
    return FSchools.get();
}

TStringList* TMSGraphUser::Skills()
{
    if (!FSkills)
        FSkills = std::make_unique<TStringList>();
    return FSkills.get();
}

TStringList* TMSGraphUser::OwnedDevices()
{
    if (!FOwnedDevices)
        FOwnedDevices = std::make_unique<TStringList>();
    return FOwnedDevices.get();
}

QString TMSGraphUser::AccountEnabledStr() const
{
    return FAccountEnabled ? QStringLiteral("+") : QStringLiteral("-");
}

TDateTime TMSGraphUser::BirthDayLT() const
{
    return MSGraphAssignedPlan::UtcToLocal(FBirthday);
}

TDateTime TMSGraphUser::HireDateLT() const
{
    return MSGraphAssignedPlan::UtcToLocal(FHireDate);
}

TDateTime TMSGraphUser::OnPremisesLastSyncDateTimeLT() const
{
    return MSGraphAssignedPlan::UtcToLocal(FOnPremisesLastSyncDateTime);
}

void TMSGraphUser::DoAfterCreateRequest(const QJsonValue& AResponse)
{
    if (AResponse.isObject())
        Fid = TMSGraphTypes::JStringToString(AResponse.toObject(), QStringLiteral("id"));
}

void TMSGraphUser::DoAfterGetRequest(const QJsonValue& AResponse)
{
    if (AResponse.isObject())
        FromJSon(AResponse.toObject());
}

void TMSGraphUser::DoAfterUpdateRequest(const QJsonValue& AResponse)
{
    DoAfterCreateRequest(AResponse);
}

bool TMSGraphUser::FromJSon(const QJsonObject& AJO)
{
    try {
        FAccountEnabled = TMSGraphTypes::JStringToBool(AJO, QStringLiteral("accountEnabled"));
        FDisplayName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("displayName"));
        FGivenName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("givenName"));
        Fid = TMSGraphTypes::JStringToString(AJO, QStringLiteral("id"));
        FJobTitle = TMSGraphTypes::JStringToString(AJO, QStringLiteral("jobTitle"));
        FMail = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mail"));
        FMobilePhone = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mobilePhone"));
        FOfficeLocation = TMSGraphTypes::JStringToString(AJO, QStringLiteral("officeLocation"));
        FPreferredLanguage = TMSGraphTypes::JStringToString(AJO, QStringLiteral("preferredLanguage"));
        FSurName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("surname"));
        FUserPrincipalName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("userPrincipalName"));
        FCity = TMSGraphTypes::JStringToString(AJO, QStringLiteral("city"));
        FCompanyName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("companyName"));
        FCountry = TMSGraphTypes::JStringToString(AJO, QStringLiteral("country"));
        FDepartment = TMSGraphTypes::JStringToString(AJO, QStringLiteral("department"));
        FJobTitle = TMSGraphTypes::JStringToString(AJO, QStringLiteral("jobTitle"));
        FMailNickName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mailNickname"));
        FOnPremisesImmutableId = TMSGraphTypes::JStringToString(AJO, QStringLiteral("onPremisesImmutableId"));
        FPostalCode = TMSGraphTypes::JStringToString(AJO, QStringLiteral("postalCode"));
        FOnPremisesSyncEnabled = TMSGraphTypes::JStringToBool(AJO, QStringLiteral("onPremisesSyncEnabled"));
        FOnPremisesSecurityIdentifier = TMSGraphTypes::JStringToString(AJO, QStringLiteral("onPremisesSecurityIdentifier"));
        FState = TMSGraphTypes::JStringToString(AJO, QStringLiteral("state"));
        FStreetAddress = TMSGraphTypes::JStringToString(AJO, QStringLiteral("streetAddress"));
        FusageLocation = TMSGraphTypes::JStringToString(AJO, QStringLiteral("usageLocation"));
        FUserType = TMSGraphTypes::JStringToString(AJO, QStringLiteral("userType"));
        FAboutMe = TMSGraphTypes::JStringToString(AJO, QStringLiteral("aboutMe"));
        FMySite = TMSGraphTypes::JStringToString(AJO, QStringLiteral("mySite"));
        FPreferredName = TMSGraphTypes::JStringToString(AJO, QStringLiteral("preferredName"));
        FEmployeeID = TMSGraphTypes::JStringToString(AJO, QStringLiteral("employeeId"));
        FBirthday = TMSGraphTypes::JStringToDate(AJO, QStringLiteral("birthday"));
        FHireDate = TMSGraphTypes::JStringToDate(AJO, QStringLiteral("hireDate"));
        FOnPremisesLastSyncDateTime = TMSGraphTypes::JStringToDate(AJO, QStringLiteral("onPremisesLastSyncDateTime"));
        TMSGraphTypes::JStringListToStringList(*BusinessPhones(), AJO, QStringLiteral("businessPhones"));
        TMSGraphTypes::JStringListToStringList(*ProxyAddresses(), AJO, QStringLiteral("proxyAddresses"));
        TMSGraphTypes::JStringListToStringList(*Interests(), AJO, QStringLiteral("interests"));
        TMSGraphTypes::JStringListToStringList(*PastProjects(), AJO, QStringLiteral("pastProjects"));
        TMSGraphTypes::JStringListToStringList(*Responsibilities(), AJO, QStringLiteral("responsibilities"));
        TMSGraphTypes::JStringListToStringList(*Schools(), AJO, QStringLiteral("schools"));
        TMSGraphTypes::JStringListToStringList(*Skills(), AJO, QStringLiteral("skills"));
        TMSGraphTypes::JStringToStringList(*PasswordPolicies(), QStringLiteral("passwordPolicies"), AJO);
        AssignedLicenses()->FromJSon(AJO.value(QStringLiteral("assignedLicenses")));
        AssignedPlans()->FromJSon(AJO.value(QStringLiteral("assignedPlans")));
        PasswordProfile()->FromJSon(AJO.value(QStringLiteral("passwordProfile")));
        ProvisionedPlans()->FromJSon(AJO.value(QStringLiteral("provisionedPlans")));
    } catch (const Exception& e) {
        // The caught messages name members and values, never the password:
        // the profile reader reports only its structure.
        throw EJsonToUserParseException(QStringLiteral("Fout bij het parsen van JsonObject naar MSGraphUser\r\n")
                                        + e.Message());
    }
    return true;
}

void TMSGraphUser::ToJSon(TMSGraphJsonObject& AJO) const
{
    WriteJSon(AJO, true);
}

void TMSGraphUser::ToJSonWithoutPassword(TMSGraphJsonObject& AJO) const
{
    WriteJSon(AJO, false);
}

void TMSGraphUser::WriteJSon(TMSGraphJsonObject& AJO, bool AWithPassword) const
{
    // Every account the synchronisation makes is a Belgian, Dutch-speaking,
    // enabled one, whatever was read.
    AJO.Add(QStringLiteral("usageLocation"), QStringLiteral("BE"));
    AJO.Add(QStringLiteral("preferredLanguage"), QStringLiteral("nl-BE"));
    AJO.Add(QStringLiteral("accountEnabled"), true);
    AJO.Add(QStringLiteral("displayName"), FDisplayName);
    AJO.Add(QStringLiteral("mailNickname"), FMailNickName);
    AJO.Add(QStringLiteral("userPrincipalName"), FUserPrincipalName);
    AJO.Add(QStringLiteral("givenName"), FGivenName);
    AJO.Add(QStringLiteral("surname"), FSurName);
    if (!FMail.isEmpty())
        AJO.Add(QStringLiteral("mail"), FMail);
    if (!Fid.isEmpty())
        AJO.Add(QStringLiteral("id"), Fid);
    if (!FEmployeeID.isEmpty())
        AJO.Add(QStringLiteral("employeeId"), FEmployeeID);
    if (FBirthday != 0) {
        QDateTime utc = Sysutils::DateTimeToQDateTime(FBirthday);
        utc = QDateTime(utc.date(), utc.time(), QTimeZone::utc());
        AJO.Add(QStringLiteral("birthday"), utc.toString(Qt::ISODate));
    }
    if (AWithPassword && FPasswordProfile && !FPasswordProfile->Password().isEmpty()) {
        TMSGraphJsonObject profile;
        profile.Add(QStringLiteral("forceChangePasswordNextSignIn"), FPasswordProfile->forceChangePasswordNextSignIn());
        profile.Add(QStringLiteral("password"), FPasswordProfile->Password());
        AJO.Add(QStringLiteral("passwordProfile"), profile);
    }
}

QString TMSGraphUser::PrintUser() const
{
    return Sysutils::Format(QStringLiteral("%s;%s;%s;%s;%s;%s"),
                            {FDisplayName, FGivenName, FSurName, FMail, FUserPrincipalName, Fid});
}

QString TMSGraphUser::UserPrincipalname_LocalPart() const
{
    const qsizetype at = FUserPrincipalName.indexOf(QLatin1Char('@'));
    return at < 0 ? QString() : FUserPrincipalName.left(at);
}

QString TMSGraphUser::UserPrincipalname_DomainPart() const
{
    const qsizetype at = FUserPrincipalName.indexOf(QLatin1Char('@'));
    return at < 0 ? QString() : FUserPrincipalName.mid(at + 1);
}

// --- user list ------------------------------------------------------------------------

TMSGraphUsers::~TMSGraphUsers()
{
    Clear();
}

int TMSGraphUsers::Add(TMSGraphUser* AUser)
{
    FItems.append(AUser);
    return int(FItems.size()) - 1;
}

void TMSGraphUsers::Clear()
{
    qDeleteAll(FItems);
    FItems.clear();
}

QString TMSGraphUsers::ReadPage(TMSGraphUsers& AUsers, const QJsonValue& AResponse)
{
    QString next;
    MSGraphPage::ReadPage<TMSGraphUser>(AUsers, AResponse, next);
    return next;
}

void TMSGraphUsers::DoAfterListUsers(const QJsonValue& AResponse)
{
    if (!AResponse.isObject())
        return;
    FNextPage = TMSGraphTypes::JStringToString(AResponse.toObject(), QStringLiteral("@odata.nextLink"));
    ReadPage(*this, AResponse);
}

QString TMSGraphUsers::ToJsonString() const
{
    QList<QByteArray> elements;
    for (const TMSGraphUser* user : FItems) {
        TMSGraphJsonObject jo;
        user->ToJSonWithoutPassword(jo);
        elements.append(jo.ToJson());
    }
    return QString::fromUtf8(MSGraphJson::ArrayText(elements));
}

void TMSGraphUsers::PrintUserlist(TStringList* AList) const
{
    if (!AList)
        return;
    AList->Add(QStringLiteral("Weergavenaam;Voornaam;Achternaam;mail;principalname;id"));
    for (const TMSGraphUser* user : FItems)
        AList->Add(user->PrintUser());
}

TMSGraphUser* TMSGraphUsers::getUserFromIDOrPrincipalName(const QString& AValue) const
{
    for (TMSGraphUser* user : FItems)
        if (user->ID() == AValue || user->UserPrincipalName() == AValue)
            return user;
    return nullptr;
}
