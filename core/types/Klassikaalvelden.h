#pragma once
// Which fields of the pupil, enrolment and career records a class-wide
// change may set, shared by the screen that offers them and the server job
// that carries the change out (which refuses anything else):
//
//     Klassikaalvelden::TabelNaam(QStringLiteral("LEERLING"));      // "leerling"
//     Klassikaalvelden::VeldAangeboden(QStringLiteral("Loopbaan"),
//                                      QStringLiteral("LB_KLASNUMMER"), QString()); // true
//     Klassikaalvelden::FlagBitAangeboden(QStringLiteral("LL_FLAGS"), 12);          // false
//
// A field is offered when the data dictionary lists it for its table, it is
// not on the list of fields never offered, a "_FK" field has a look-up
// entry and a "_FKP" field has a code table. Flag fields are never offered
// as a whole, only their bits (numbered from 1) not on the list of bits
// never offered.

#include "schoolcore_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace Klassikaalvelden {

// Caption and table name, in the order the screen lists them.
SCHOOLCORE_EXPORT const QList<std::pair<QString, QString>>& Tabellen();
// The table's name as the list spells it ("leerling", "Inuit", "Loopbaan");
// empty for any other table. Names compare without regard to case.
SCHOOLCORE_EXPORT QString TabelNaam(const QString& table);
// The same in another list of captions and tables (that of adult education).
SCHOOLCORE_EXPORT QString TabelNaamIn(const QList<std::pair<QString, QString>>& tabellen, const QString& table);
// The prefix of the table's fields ("LL_", "IU_", "LB_"); empty for others.
SCHOOLCORE_EXPORT QString VeldPrefix(const QString& table);

SCHOOLCORE_EXPORT bool NooitAangeboden(const QString& field);
// "provider,key field,list field,list field" of a foreign-key field that
// can be chosen from a list; empty when it has none.
SCHOOLCORE_EXPORT QString ForeignKeyEntry(const QString& field);

struct TFlagVeld
{
    QString Veld;
    int LaatsteBit = 0; // bits 1 to LaatsteBit
};
// The flag fields of the table with their number of bits.
SCHOOLCORE_EXPORT QList<TFlagVeld> FlagVelden(const QString& table);
SCHOOLCORE_EXPORT bool IsFlagVeld(const QString& field);
SCHOOLCORE_EXPORT bool FlagBitAangeboden(const QString& flagField, int bit);

// Whether a plain field of the table is offered, given the code table the
// data dictionary names for it (empty when none).
SCHOOLCORE_EXPORT bool VeldAangeboden(const QString& table, const QString& field, const QString& paramType);

} // namespace Klassikaalvelden
