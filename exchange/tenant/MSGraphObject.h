#pragma once
// Bases of the Graph objects that are written to JSON by the framework's
// JSON writer from their published properties, and the abstract base of the
// tenant objects that read and write themselves member by member.

#include "tenantmodel_export.h"

#include "classes/Classes.h"
#include "classes/Jsonmapper.h"

#include <QList>
#include <QString>

class QJsonObject;
class QJsonValue;
class TMSGraphJsonObject;

class TENANTMODEL_EXPORT TMSGraphBase
{
public:
    TMSGraphBase() = default;
    TMSGraphBase(const TMSGraphBase&) = delete;
    TMSGraphBase& operator=(const TMSGraphBase&) = delete;
    virtual ~TMSGraphBase();

    virtual void DoAfterCreateRequest(const QJsonValue& AResponse) = 0;
    virtual void DoAfterGetRequest(const QJsonValue& AResponse) = 0;
    virtual void DoAfterUpdateRequest(const QJsonValue& AResponse) = 0;
    virtual bool FromJSon(const QJsonObject& AJO) = 0;
    // Fills the object in the member order Graph bodies are written in.
    virtual void ToJSon(TMSGraphJsonObject& AJO) const = 0;
};

class TENANTMODEL_EXPORT TMSGraphObject : public TPersistent
{
    QUMO_CLASS(TMSGraphObject)
public:
    TMSGraphObject() = default;
    ~TMSGraphObject() override;

    // The resource path of the class; empty here.
    virtual QString EndPoint() const { return QString(); }
    virtual QString ToJsonString(const TJsonOptions& AOptions = {}) const;
};

class TENANTMODEL_EXPORT TMSGraphIDObject : public TMSGraphObject
{
    QUMO_CLASS(TMSGraphIDObject)
public:
    TMSGraphIDObject() = default;
    ~TMSGraphIDObject() override;

    const QString& ID() const { return Fid; }

protected:
    QString Fid;
};

class TENANTMODEL_EXPORT TMSGraphObjectList
{
public:
    TMSGraphObjectList(const TClassInfo& AObjectClass, bool AOwnsobjects);
    ~TMSGraphObjectList();
    TMSGraphObjectList(const TMSGraphObjectList&) = delete;
    TMSGraphObjectList& operator=(const TMSGraphObjectList&) = delete;

    bool OwnsObjects() const { return FOwnsObjects; }
    const TClassInfo& ObjectClass() const { return *FObjectClass; }
    QList<TMSGraphObject*>& Value() { return FValue; }

private:
    bool FOwnsObjects;
    const TClassInfo* FObjectClass;
    QList<TMSGraphObject*> FValue;
};
