#pragma once
// The rules of the attitude screens that need no widgets: the filters on
// the attitude groups and on the official motivations of an attitude, the
// print order a new or moved attitude takes in its group, and the
// quotations a motivation can belong to (values 10 to 40 with the
// school's texts).

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace Attituderegels {

// The official attitudes of one group: "OT_GROEP_FKP = <id>"; empty for
// -1 (no group chosen: no filter).
QString GroepFilter(qint64 groep);
// The filter of the model screens on a group field: "(<field>=<id>)";
// empty for -1.
QString VeldFilter(const QString& field, qint64 groep);
// The official motivations of one attitude: "(OM_OFFATTITUDE_FK=<id>)";
// empty (all of them) for an id of 0 or less.
QString MotivatieFilter(qint64 attitude);
// The print order after the highest one of a group (VOLGNR): one more,
// 1 for a group without attitudes (null or 0).
int VolgendeVolgorde(const QVariant& hoogste);
// The quotation items in index order: text and stored value.
QList<std::pair<QString, int>> Quoteringen();

} // namespace Attituderegels
