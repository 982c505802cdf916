/*
 * Implements the shared base behaviour of entities: empty defaults for the type text and context
 * name that subclasses override, the path pattern for one object, and saving an object as JSON to
 * a file.
 */
#include "Graph.Directoryobject.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

TEntity::TEntity() = default;
TEntity::~TEntity() = default;

QString TEntity::GetODataType() const
{
    return QString();
}

QString TEntity::ODataContextName() const
{
    return QString();
}

// The "%s" stays in the result as a placeholder for the id: an endpoint "users" gives "users/%s".
QString TEntity::EndpointGetObject() const
{
    return Endpoint() + QStringLiteral("/%s");
}

void TEntity::SaveToFile(const QString& AFilename) const
{
    QString fileName = AFilename;
    if (fileName.isEmpty())
        fileName = QDir(QCoreApplication::applicationDirPath()).filePath(ClassName() + QStringLiteral(".Json"));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(fileName);
    // The order matters: each step runs only if the one before it succeeded, and the error text
    // comes from the step that failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(ToJsonStringPretty().toUtf8()) < 0 || !file.commit())
        throw Exception(QStringLiteral("Het bestand %1 kan niet geschreven worden: %2").arg(fileName, file.errorString()));
}

QUMO_BEGIN_CLASS(TEntity, TGraphObject)
    .String("id", &TEntity::id, &TEntity::Setid)
QUMO_END_CLASS

TDirectoryObject::TDirectoryObject() = default;
TDirectoryObject::~TDirectoryObject() = default;

QString TDirectoryObject::ODataContextName() const
{
    return QStringLiteral("directoryObjects");
}

QUMO_BEGIN_CLASS(TDirectoryObject, TEntity)
    .DateTime("deletedDateTime",
              [](const TDirectoryObject& o) { return Graph::Types::ToDateTime(o.deletedDateTime()); },
              [](TDirectoryObject& o, double v) { o.SetdeletedDateTime(Graph::Types::FromDateTime(v)); })
QUMO_END_CLASS

namespace {
const bool entityJson = Graph::Types::Describe<TEntity>().Done();
const bool directoryObjectJson = Graph::Types::Describe<TDirectoryObject>().Done();
} // namespace
