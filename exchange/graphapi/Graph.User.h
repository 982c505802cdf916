#pragma once
// Users of the tenant. TBaseUser holds every member; the classes below it
// decide by what they publish which members a body carries: a user sent as
// TPrincipaleNameUser carries only its principal name, TUserBaseSetA the
// names and mail, TUser everything.

#include "cloudapi_export.h"
#include "Graph.Assignedlicense.h"
#include "Graph.Assignedplan.h"
#include "Graph.Directoryobject.h"
#include "Graph.Response.h"

#include <memory>

class CLOUDAPI_EXPORT TBaseUser : public TDirectoryObject
{
    QUMO_CLASS(TBaseUser)
public:
    using TassignedLicenses = Graph::Assignedlicense::TassignedLicenses;
    using TAssignedPlans = Graph::Assignedplan::TAssignedPlans;

    TBaseUser();
    ~TBaseUser() override;

    bool accountEnabled() const { return FaccountEnabled; }
    void SetaccountEnabled(bool value) { FaccountEnabled = value; }
    const QString& ageGroup() const { return FageGroup; }
    void SetageGroup(const QString& value) { FageGroup = value; }
    // Both lists are made on first read and owned; the setters free what
    // they replace.
    TassignedLicenses* assignedLicenses();
    void SetassignedLicenses(TassignedLicenses* value);
    TassignedLicenses* assignedLicensesField() const { return FassignedLicenses.get(); }
    TAssignedPlans* assignedPlans();
    void SetassignedPlans(TAssignedPlans* value);
    TAssignedPlans* assignedPlansField() const { return FassignedPlans.get(); }
    const QString& displayName() const { return FdisplayName; }
    void SetdisplayName(const QString& value) { FdisplayName = value; }
    const QString& givenName() const { return FgivenName; }
    void SetgivenName(const QString& value) { FgivenName = value; }
    const QString& jobTitle() const { return FjobTitle; }
    void SetjobTitle(const QString& value) { FjobTitle = value; }
    const QString& mail() const { return Fmail; }
    void Setmail(const QString& value) { Fmail = value; }
    const QString& mobilePhone() const { return FmobilePhone; }
    void SetmobilePhone(const QString& value) { FmobilePhone = value; }
    const QString& officeLocation() const { return FofficeLocation; }
    void SetofficeLocation(const QString& value) { FofficeLocation = value; }
    const QString& preferredLanguage() const { return FpreferredLanguage; }
    void SetpreferredLanguage(const QString& value) { FpreferredLanguage = value; }
    const QString& surname() const { return Fsurname; }
    void Setsurname(const QString& value) { Fsurname = value; }
    const QString& userPrincipalName() const { return FuserPrincipalName; }
    void SetuserPrincipalName(const QString& value) { FuserPrincipalName = value; }

    // "users"
    QString Endpoint() const override;
    static QString ClassEndpoint();
    QString ODataContextName() const override;

private:
    bool FaccountEnabled = false;
    QString FageGroup;
    std::unique_ptr<TassignedLicenses> FassignedLicenses;
    std::unique_ptr<TAssignedPlans> FassignedPlans;
    QString FdisplayName;
    QString FgivenName;
    QString FjobTitle;
    QString Fmail;
    QString FmobilePhone;
    QString FofficeLocation;
    QString FpreferredLanguage;
    QString Fsurname;
    QString FuserPrincipalName;
};

class CLOUDAPI_EXPORT TPrincipaleNameUser : public TBaseUser
{
    QUMO_CLASS(TPrincipaleNameUser)
public:
    TPrincipaleNameUser();
    ~TPrincipaleNameUser() override;
};

class CLOUDAPI_EXPORT TUserBaseSetA : public TPrincipaleNameUser
{
    QUMO_CLASS(TUserBaseSetA)
public:
    TUserBaseSetA();
    ~TUserBaseSetA() override;
};

class CLOUDAPI_EXPORT TUser : public TPrincipaleNameUser
{
    QUMO_CLASS(TUser)
public:
    TUser();
    ~TUser() override;
};

class CLOUDAPI_EXPORT TUserResponse : public Graph::Response::TTypedObjectResponse<TUser>
{
    QUMO_CLASS(TUserResponse)
public:
    TUserResponse();
    ~TUserResponse() override;
};

class CLOUDAPI_EXPORT TUsersResponse : public Graph::Response::TTypedListResponse<TUser>
{
    QUMO_CLASS(TUsersResponse)
public:
    TUsersResponse();
    ~TUsersResponse() override;
};
