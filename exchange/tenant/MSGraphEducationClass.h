#pragma once
// An education class (class team) of the tenant with its teachers, students
// and term, and one page of a class list.

#include "tenantmodel_export.h"

#include "MSGraphObject.h"
#include "MSGraphTypes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class TMSGraphUsers;
class TQumoO365Group;

class TENANTMODEL_EXPORT EMSGrapEducationClassException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~EMSGrapEducationClassException() override;
};

// Where the class came from; esQumoUnknown is also what any unknown text reads as.
enum class TExternalSource : quint8 { esQumoUnknown, esSys, esManual, esUnknowFutureValue };

// Who made the class ("createdBy"."user" or "createdBy"."application").
class TENANTMODEL_EXPORT TMSGraphIdentity
{
public:
    // False for an absent or null value; another kind than an object raises
    // EJSONToEdcucationClassException.
    bool FromJSon(const QJsonValue& AJValue);

    const QString& DisplayName() const { return FDisplayname; }
    const QString& ID() const { return FID; }

private:
    QString FDisplayname;
    QString FID;
};

// Dates are kept as the texts Graph sends ("2024-09-01").
class TENANTMODEL_EXPORT TMsGraphEducationTerm
{
public:
    // As TMSGraphIdentity::FromJSon.
    bool FromJSon(const QJsonValue& AJValue);

    const QString& DisplayName() const { return FDisplayname; }
    void SetDisplayName(const QString& value) { FDisplayname = value; }
    const QString& ExternalID() const { return FExternalID; }
    void SetExternalID(const QString& value) { FExternalID = value; }
    const QString& Startdate() const { return FStartDate; }
    void SetStartdate(const QString& value) { FStartDate = value; }
    const QString& EndDate() const { return FEndDate; }
    void SetEndDate(const QString& value) { FEndDate = value; }

private:
    QString FEndDate;
    QString FExternalID;
    QString FDisplayname;
    QString FStartDate;
};

class TENANTMODEL_EXPORT TMSGraphEducationClass : public TMSGraphBase
{
public:
    TMSGraphEducationClass();
    ~TMSGraphEducationClass() override;

    void DoAfterCreateRequest(const QJsonValue& AResponse) override;
    void DoAfterGetRequest(const QJsonValue& AResponse) override;
    void DoAfterUpdateRequest(const QJsonValue&) override {}
    // One page of users each; the next link is the class's.
    void DoAfterListTeachers(const QJsonValue& AResponse);
    void DoAfterListStudents(const QJsonValue& AResponse);
    // Raises EJSONToEdcucationClassException for a member it cannot read.
    bool FromJSon(const QJsonObject& AJO) override;
    void ToJSon(TMSGraphJsonObject& AJO) const override;
    // Term dates become ISO dates, as Graph reads them.
    void LoadFromGroepData(const TQumoO365Group& AGroup);

    static TExternalSource ExternalSourceStringToType(const QString& AValue);
    static QString ExternalSourceTypeToString(TExternalSource AValue);

    const QString& ID() const { return FID; }
    void SetID(const QString& value) { FID = value; }
    const QString& ExternalID() const { return FExternalID; }
    void SetExternalID(const QString& value) { FExternalID = value; }
    const QString& DisplayName() const { return FDisplayName; }
    void SetDisplayName(const QString& value) { FDisplayName = value; }
    // Created on first use.
    TMSGraphIdentity* CreatedByUser();
    TMSGraphIdentity* CreatedByApp();
    const QString& ClassCode() const { return FClassCode; }
    void SetClassCode(const QString& value) { FClassCode = value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    const QString& ExternalName() const { return FExternalName; }
    void SetExternalName(const QString& value) { FExternalName = value; }
    TExternalSource ExternalSource() const { return FExternalSource; }
    void SetExternalSource(TExternalSource value) { FExternalSource = value; }
    TMsGraphEducationTerm* EducationTerm();
    const QString& MailNickName() const { return FMailNickName; }
    void SetMailNickName(const QString& value) { FMailNickName = value; }
    TMSGraphUsers* Students();
    TMSGraphUsers* Teachers();
    const QString& NextPage() const { return FNextPage; }

private:
    void ReadUsersPage(TMSGraphUsers& AUsers, const QJsonValue& AResponse);

    QString FID;
    QString FExternalID;
    QString FDisplayName;
    std::unique_ptr<TMSGraphIdentity> FCreatedByUser;
    std::unique_ptr<TMSGraphIdentity> FCreatedByApp;
    QString FClassCode;
    QString FDescription;
    QString FExternalName;
    TExternalSource FExternalSource = TExternalSource::esQumoUnknown;
    std::unique_ptr<TMsGraphEducationTerm> FEducationTerm;
    QString FMailNickName;
    std::unique_ptr<TMSGraphUsers> FStudents;
    std::unique_ptr<TMSGraphUsers> FTeachers;
    QString FNextPage;
};

// Owns its classes.
class TENANTMODEL_EXPORT TMSGraphEducationClasses
{
public:
    TMSGraphEducationClasses() = default;
    ~TMSGraphEducationClasses();
    TMSGraphEducationClasses(const TMSGraphEducationClasses&) = delete;
    TMSGraphEducationClasses& operator=(const TMSGraphEducationClasses&) = delete;

    int Count() const { return int(FItems.size()); }
    int Add(TMSGraphEducationClass* AClass);
    TMSGraphEducationClass* Get(int AIndex) const { return FItems.at(AIndex); }
    // One page; a class that fails to read is not added and its error passes on.
    void DoAfterListEducationClasses(const QJsonValue& AResponse);
    // From the end, the id equal ignoring case.
    TMSGraphEducationClass* GetEduClassFromID(const QString& AID) const;
    // Classes are neither exported nor listed as JSON.
    QString ToJsonString() const { return QString(); }
    static QString ExportHeader() { return QString(); }
    const QString& NextPage() const { return FNextPage; }

private:
    QList<TMSGraphEducationClass*> FItems;
    QString FNextPage;
};
