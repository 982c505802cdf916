#pragma once
// An organisational contact of the tenant and one page of a contact list.

#include "tenantmodel_export.h"

#include "MSGraphObject.h"
#include "MSGraphTypes.h"
#include "rtl/Stringlist.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class TENANTMODEL_EXPORT EMSGraphContactException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EMSGraphContactException() override;
};

class TENANTMODEL_EXPORT TMSGraphContact : public TMSGraphBase
{
public:
    TMSGraphContact() = default;
    ~TMSGraphContact() override;

    void DoAfterCreateRequest(const QJsonValue& AResponse) override;
    void DoAfterGetRequest(const QJsonValue&) override {}
    void DoAfterUpdateRequest(const QJsonValue&) override {}
    bool FromJSon(const QJsonObject& AJO) override;
    void ToJSon(TMSGraphJsonObject& AJO) const override;

    const QString& ID() const { return FID; }
    void SetID(const QString& value) { FID = value; }
    const QString& DisplayName() const { return FDisplayName; }
    void SetDisplayName(const QString& value) { FDisplayName = value; }
    TStringList* ProxyAddresses() const;
    const QString& Surname() const { return FSurname; }
    void SetSurname(const QString& value) { FSurname = value; }
    const QString& GivenName() const { return FGivenName; }
    void SetGivenName(const QString& value) { FGivenName = value; }
    // The stored mail, else the first "smtp:" proxy address (then stored).
    QString Email() const;
    void SetEmail(const QString& value) { FEmail = value; }
    // From the mail address, kept once found.
    QString Username() const;
    QString Domain() const;

private:
    QString FDisplayName;
    mutable std::unique_ptr<TStringList> FProxyAddresses;
    QString FID;
    QString FSurname;
    QString FGivenName;
    mutable QString FEmail;
    mutable QString FuserName;
    mutable QString FDomain;
};

// Owns its contacts.
class TENANTMODEL_EXPORT TMSGraphContacts
{
public:
    TMSGraphContacts() = default;
    ~TMSGraphContacts();
    TMSGraphContacts(const TMSGraphContacts&) = delete;
    TMSGraphContacts& operator=(const TMSGraphContacts&) = delete;

    int Count() const { return int(FItems.size()); }
    int Add(TMSGraphContact* AContact);
    TMSGraphContact* Get(int AIndex) const { return FItems.at(AIndex); }
    void DoAfterListContacts(const QJsonValue& AResponse);
    QString ToJsonString() const;
    // From the end: the mail equal exactly, or a proxy address ignoring case.
    TMSGraphContact* GetContactByMAil(const QString& AMail) const;
    // From the end, exact; nullptr for an empty text.
    TMSGraphContact* GetContactByID(const QString& AID) const;
    const QString& NextPage() const { return FNextPage; }

private:
    QList<TMSGraphContact*> FItems;
    QString FNextPage;
};
