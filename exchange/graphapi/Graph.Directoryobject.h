#pragma once
// Graph's entities (objects with an id) and directory objects, the bases of
// the users, teams, members and channels.

#include "cloudapi_export.h"
#include "Graph.Types.h"

#include <QDateTime>
#include <QString>

#include <optional>

class CLOUDAPI_EXPORT TEntity : public TGraphObject
{
    QUMO_CLASS(TEntity)
public:
    TEntity();
    ~TEntity() override;

    const QString& id() const { return Fid; }
    void Setid(const QString& value) { Fid = value; }

    // The entity's own type text, which some payloads publish as
    // "@odata.type"; it starts as GetODataType of the object's class.
    QString EntityODataType() const { return FODataType ? *FODataType : GetODataType(); }
    void SetEntityODataType(const QString& value) { FODataType = value; }

    virtual QString GetODataType() const;
    virtual QString ODataContextName() const;
    // The path of one object: the endpoint followed by "/%s".
    QString EndpointGetObject() const;

    // Writes the object as JSON (mapping GraphApiOutput); an empty name
    // writes the class name with ".Json" in the program's folder. Raises
    // Exception when the file cannot be written.
    void SaveToFile(const QString& AFilename = QString()) const;

private:
    QString Fid;
    std::optional<QString> FODataType;
};

class CLOUDAPI_EXPORT TDirectoryObject : public TEntity
{
    QUMO_CLASS(TDirectoryObject)
public:
    TDirectoryObject();
    ~TDirectoryObject() override;

    const QDateTime& deletedDateTime() const { return FdeletedDateTime; }
    void SetdeletedDateTime(const QDateTime& value) { FdeletedDateTime = value; }
    // Whether the object frees the sub-objects it holds (not a member).
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool value) { FOwnsObjects = value; }

    QString ODataContextName() const override;

private:
    QDateTime FdeletedDateTime;
    bool FOwnsObjects = true;
};
