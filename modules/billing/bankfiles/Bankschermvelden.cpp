/*
 * Reads dataset fields and edits leniently and cuts file paths for the bank-file screens. A
 * missing field or unreadable number gives a fallback value instead of an error, so callers test
 * for that value.
 */
#include "bankfiles/Bankschermvelden.h"

#include "db/Db.h"
#include "rtl/Literal.h"

#include <QDir>
#include <QLineEdit>

#include <algorithm>

namespace Bankschermvelden {

QString Tekst(const TDataSet& dataSet, const char* veld)
{
    const TField* field = dataSet.FindField(S(veld));
    return field ? field->AsString().trimmed() : QString();
}

qint64 IdVan(const TDataSet& dataSet, const char* veld)
{
    // The id is read through its text, so a blank or non-numeric value also ends as -1.
    const TField* field = dataSet.FindField(S(veld));
    if (!field || field->IsNull())
        return -1;
    bool ok = false;
    const qint64 id = field->AsString().trimmed().toLongLong(&ok);
    return ok ? id : -1;
}

int TypeVan(const TDataSet& dataSet)
{
    bool ok = false;
    const int type = Tekst(dataSet, "TYPEDETAILBOEK").toInt(&ok);
    return ok ? type : 0;
}

int Getal(const QLineEdit* edit)
{
    return edit->text().trimmed().toInt();
}

QString ZonderMap(const QString& pad)
{
    // The later of both separators counts, so "uit/mei/a.xml" gives "a.xml"; a path ending in a
    // separator gives an empty name.
    const int slash = std::max(pad.lastIndexOf(QLatin1Char('/')), pad.lastIndexOf(QDir::separator()));
    return slash >= 0 ? pad.mid(slash + 1) : pad;
}

QString MetScheiding(const QString& map)
{
    if (map.isEmpty() || map.endsWith(QLatin1Char('/')) || map.endsWith(QDir::separator()))
        return map;
    return map + QDir::separator();
}

} // namespace Bankschermvelden
