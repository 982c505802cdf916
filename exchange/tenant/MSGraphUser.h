#pragma once
// A user account of the tenant, as Graph returns it and as it is sent to
// Graph, and one page at a time of a list of users.

#include "tenantmodel_export.h"

#include "MSGraphObject.h"
#include "MSGraphTypes.h"
#include "rtl/Datetime.h"
#include "rtl/Stringlist.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class TAssignedLicenses;
class TAssignedPlans;
class TProvisionedPlans;
class TMSGraphContacts;
class TMSGraphJsonObject;

class TENANTMODEL_EXPORT EMSGraphUsersException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EMSGraphUsersException() override;
};

class TENANTMODEL_EXPORT TPasswordProfile
{
public:
    // False for an absent or null member; another kind raises
    // EMSGraphException and changes nothing.
    bool FromJSon(const QJsonValue& AJValue);

    bool forceChangePasswordNextSignIn() const { return FforceChangePasswordNextSignIn; }
    const QString& Password() const { return FPassword; }
    void SetPassword(const QString& value) { FPassword = value; }

private:
    bool FforceChangePasswordNextSignIn = true;
    QString FPassword;
};

class TENANTMODEL_EXPORT TMSGraphUser : public TMSGraphBase
{
public:
    TMSGraphUser();
    ~TMSGraphUser() override;

    void DoAfterCreateRequest(const QJsonValue& AResponse) override;
    void DoAfterGetRequest(const QJsonValue& AResponse) override;
    void DoAfterUpdateRequest(const QJsonValue& AResponse) override;
    // Raises EJsonToUserParseException for a member it cannot read.
    bool FromJSon(const QJsonObject& AJO) override;
    // The body for Graph; the only text that carries the password.
    void ToJSon(TMSGraphJsonObject& AJO) const override;
    // The same without the password profile, for lists and logs.
    void ToJSonWithoutPassword(TMSGraphJsonObject& AJO) const;

    // "display;given;surname;mail;principal;id"; never the password.
    QString PrintUser() const;
    QString UserPrincipalname_LocalPart() const;
    QString UserPrincipalname_DomainPart() const;

    // Created on first read.
    TAssignedLicenses* AssignedLicenses();
    TAssignedPlans* AssignedPlans();
    TProvisionedPlans* ProvisionedPlans();
    TPasswordProfile* PasswordProfile();
    TMSGraphContacts* Contacts();
    TMemberOf* MemberOf();
    TStringList* BusinessPhones();
    TStringList* PasswordPolicies();
    TStringList* ProxyAddresses();
    TStringList* Interests();
    TStringList* PastProjects();
    TStringList* Responsibilities();
    TStringList* Schools();
    TStringList* Skills();
    TStringList* OwnedDevices();

    bool AccountEnabled() const { return FAccountEnabled; }
    void SetAccountEnabled(bool value) { FAccountEnabled = value; }
    // "+" enabled, "-" not.
    QString AccountEnabledStr() const;
    bool OnPremisesSyncEnabled() const { return FOnPremisesSyncEnabled; }
    void SetOnPremisesSyncEnabled(bool value) { FOnPremisesSyncEnabled = value; }
    const QString& DisplayName() const { return FDisplayName; }
    void SetDisplayName(const QString& value) { FDisplayName = value; }
    const QString& MailNickName() const { return FMailNickName; }
    void SetMailNickName(const QString& value) { FMailNickName = value; }
    const QString& Department() const { return FDepartment; }
    void SetDepartment(const QString& value) { FDepartment = value; }
    const QString& OnPremisesImmutableId() const { return FOnPremisesImmutableId; }
    void SetOnPremisesImmutableId(const QString& value) { FOnPremisesImmutableId = value; }
    const QString& CompanyName() const { return FCompanyName; }
    void SetCompanyName(const QString& value) { FCompanyName = value; }
    const QString& OnPremisesSecurityIdentifier() const { return FOnPremisesSecurityIdentifier; }
    void SetOnPremisesSecurityIdentifier(const QString& value) { FOnPremisesSecurityIdentifier = value; }
    const QString& Country() const { return FCountry; }
    void SetCountry(const QString& value) { FCountry = value; }
    const QString& MobilePhone() const { return FMobilePhone; }
    void SetMobilePhone(const QString& value) { FMobilePhone = value; }
    const QString& Mail() const { return FMail; }
    void SetMail(const QString& value) { FMail = value; }
    const QString& JobTitle() const { return FJobTitle; }
    void SetJobTitle(const QString& value) { FJobTitle = value; }
    const QString& City() const { return FCity; }
    void SetCity(const QString& value) { FCity = value; }
    const QString& GivenName() const { return FGivenName; }
    void SetGivenName(const QString& value) { FGivenName = value; }
    const QString& PreferredLanguage() const { return FPreferredLanguage; }
    void SetPreferredLanguage(const QString& value) { FPreferredLanguage = value; }
    const QString& PostalCode() const { return FPostalCode; }
    void SetPostalCode(const QString& value) { FPostalCode = value; }
    const QString& MySite() const { return FMySite; }
    void SetMySite(const QString& value) { FMySite = value; }
    const QString& OfficeLocation() const { return FOfficeLocation; }
    void SetOfficeLocation(const QString& value) { FOfficeLocation = value; }
    const QString& UserPrincipalName() const { return FUserPrincipalName; }
    void SetUserPrincipalName(const QString& value) { FUserPrincipalName = value; }
    const QString& AboutMe() const { return FAboutMe; }
    void SetAboutMe(const QString& value) { FAboutMe = value; }
    const QString& State() const { return FState; }
    void SetState(const QString& value) { FState = value; }
    const QString& Surname() const { return FSurName; }
    void SetSurname(const QString& value) { FSurName = value; }
    const QString& UserType() const { return FUserType; }
    void SetUserType(const QString& value) { FUserType = value; }
    const QString& StreetAddress() const { return FStreetAddress; }
    void SetStreetAddress(const QString& value) { FStreetAddress = value; }
    const QString& PreferredName() const { return FPreferredName; }
    void SetPreferredName(const QString& value) { FPreferredName = value; }
    // UTC; the LT forms in local time (0 stays 0).
    TDateTime BirthDay() const { return FBirthday; }
    void SetBirthDay(TDateTime value) { FBirthday = value; }
    TDateTime HireDate() const { return FHireDate; }
    void SetHireDate(TDateTime value) { FHireDate = value; }
    TDateTime OnPremisesLastSyncDateTime() const { return FOnPremisesLastSyncDateTime; }
    void SetOnPremisesLastSyncDateTime(TDateTime value) { FOnPremisesLastSyncDateTime = value; }
    TDateTime BirthDayLT() const;
    TDateTime HireDateLT() const;
    TDateTime OnPremisesLastSyncDateTimeLT() const;
    const QString& ID() const { return Fid; }
    void SetID(const QString& value) { Fid = value; }
    const QString& UsageLocation() const { return FusageLocation; }
    void SetUsageLocation(const QString& value) { FusageLocation = value; }
    const QString& EmployeeID() const { return FEmployeeID; }
    void SetEmployeeID(const QString& value) { FEmployeeID = value; }

private:
    void WriteJSon(TMSGraphJsonObject& AJO, bool AWithPassword) const;

    std::unique_ptr<TAssignedLicenses> FAssignedLicenses;
    std::unique_ptr<TAssignedPlans> FAssignedPlans;
    bool FAccountEnabled = false;
    bool FOnPremisesSyncEnabled = false;
    QString FDisplayName;
    QString FMailNickName;
    QString FDepartment;
    QString FOnPremisesImmutableId;
    QString FCompanyName;
    QString FOnPremisesSecurityIdentifier;
    QString FCountry;
    QString FMobilePhone;
    QString FMail;
    QString FJobTitle;
    QString FCity;
    QString FGivenName;
    QString FPreferredLanguage;
    QString FPostalCode;
    QString FMySite;
    QString FOfficeLocation;
    QString FUserPrincipalName;
    QString FAboutMe;
    QString FState;
    QString FSurName;
    QString FUserType;
    QString FStreetAddress;
    QString FPreferredName;
    TDateTime FBirthday = 0;
    TDateTime FHireDate = 0;
    TDateTime FOnPremisesLastSyncDateTime = 0;
    std::unique_ptr<TStringList> FBusinessPhones;
    std::unique_ptr<TStringList> FPasswordPolicies;
    std::unique_ptr<TStringList> FProxyAddresses;
    std::unique_ptr<TStringList> FInterests;
    std::unique_ptr<TStringList> FPastProjects;
    std::unique_ptr<TStringList> FResponsibilities;
    std::unique_ptr<TStringList> FSchools;
    std::unique_ptr<TStringList> FSkills;
    std::unique_ptr<TStringList> FOwnedDevices;
    std::unique_ptr<TPasswordProfile> FPasswordProfile;
    std::unique_ptr<TProvisionedPlans> FProvisionedPlans;
    std::unique_ptr<TMemberOf> FMemberOf;
    std::unique_ptr<TMSGraphContacts> FContacts;
    QString Fid;
    QString FusageLocation;
    QString FEmployeeID;
};

// Owns its users.
class TENANTMODEL_EXPORT TMSGraphUsers
{
public:
    TMSGraphUsers() = default;
    ~TMSGraphUsers();
    TMSGraphUsers(const TMSGraphUsers&) = delete;
    TMSGraphUsers& operator=(const TMSGraphUsers&) = delete;

    int Count() const { return int(FItems.size()); }
    // Takes ownership.
    int Add(TMSGraphUser* AUser);
    TMSGraphUser* Get(int AIndex) const { return FItems.at(AIndex); }
    void Clear();

    // One page: the next link, then the users of "value"; a user that fails
    // to read is not added and its error passes on.
    void DoAfterListUsers(const QJsonValue& AResponse);
    // An array of the users' bodies without their password profiles.
    QString ToJsonString() const;
    // Header line, then PrintUser of each; nothing without a list.
    void PrintUserlist(TStringList* AList) const;
    TMSGraphUser* getUserFromIDOrPrincipalName(const QString& AValue) const;

    const QString& NextPage() const { return FNextPage; }
    // For the group and class readers that keep their own next link.
    static QString ReadPage(TMSGraphUsers& AUsers, const QJsonValue& AResponse);

private:
    QList<TMSGraphUser*> FItems;
    QString FNextPage;
};
