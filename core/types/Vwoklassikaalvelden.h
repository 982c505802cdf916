#pragma once
// The fields a class-wise change of adult-education data may set.
//
// Which fields of the participant, school enrolment, career line and
// enrolment moment records may be set, shared by the screen that offers
// them and server job 323 that carries the change out (and refuses
// anything else):
//
//     Vwoklassikaalvelden::TabelNaam(QStringLiteral("vwoloopbaan"));     // "VWOLOOPBAAN"
//     Vwoklassikaalvelden::CodeType(QStringLiteral("VL_WERKSITUATIE2_FK")); // "VWWS"
//     Vwoklassikaalvelden::VeldAangeboden(QStringLiteral("VWOLOOPBAAN"),
//                                         QStringLiteral("VL_VAN"), QString()); // false
//
// A field is offered when the data dictionary lists it for its table, it is
// not on the list of fields never offered, a field ending in "_FK" has a
// look-up or an adult-education code type and one ending in "_FKP" has a
// parameter type in the data dictionary.

#include "schoolcore_export.h"

#include <QList>
#include <QString>

#include <utility>

namespace Vwoklassikaalvelden {

// Display name and table name, in the order the screen lists them.
SCHOOLCORE_EXPORT const QList<std::pair<QString, QString>>& Tabellen();
// The table's name as the list spells it ("leerling", "Inuit",
// "VWOLOOPBAAN", "OSPInschrijving"); empty for any other table. Names
// compare without regard to case.
SCHOOLCORE_EXPORT QString TabelNaam(const QString& table);
// The prefix of the table's fields ("LL_", "IU_", "VL_", "OI_"); empty for
// any other table.
SCHOOLCORE_EXPORT QString VeldPrefix(const QString& table);

SCHOOLCORE_EXPORT bool NooitAangeboden(const QString& field);
// "provider,key field,list field,list field" of a reference field chosen
// from a list (the last list field is the label); empty when it has none.
SCHOOLCORE_EXPORT QString ForeignKeyEntry(const QString& field);
// The adult-education code type ("DSPSelectVWOParamsForCDS") of a career
// line's code field; empty when it has none.
SCHOOLCORE_EXPORT QString CodeType(const QString& field);

// Whether a field of the table is offered, given the parameter type the
// data dictionary names for it (empty when none).
SCHOOLCORE_EXPORT bool VeldAangeboden(const QString& table, const QString& field, const QString& paramType);

// The parameter type a "_FKP" field's list of the common code table is
// read with: "FINB" is read as "FINS" when the first character of the
// institution's main-structure code is above "2".
SCHOOLCORE_EXPORT QString ParmType(const QString& paramType, const QString& hoofdstructuur);

} // namespace Vwoklassikaalvelden
