#pragma once
// The rules of the adult-education official tables, free of widgets: the
// module codes, the validity choice of the official courses, the tariff
// codes of a history row, the official course of a VWO course code and
// what the parameter screen lets edit per record type.

#include <QDate>
#include <QString>

#include <functional>

namespace Cvoregels {

// The validity of new rows of the VWO tables.
inline const QDate NieuwVan{2010, 9, 1};
inline const QDate NieuwTot{4444, 12, 31};

// Rule E: a row is edited and deleted when it is the school's own ("U") or
// by the user with id 0.
bool RegelE(const QString& recordType, int userID);

// A module code as it is stored: digits only, else the client error "De
// module code moet numeriek zijn. "%s" is geen numerieke code."; shorter
// than eight characters it is left-padded with zeros to eight.
QString ModuleCode(const QString& code);

// The choice "Selectie" of the official courses on the work date.
enum class TGeldigheid : quint8
{
    gGeldig,     // "Gelidg op werkdatum": valid on the date
    gAlle,       // "Alle"
    gNietGeldig, // "Niet meer geldig op werkdatum": starting after or ended before it
};
// An empty "Geldig van" counts as always started, an empty "Geldig tot" as
// never ended.
bool OpleidingZichtbaar(TGeldigheid keuze, const QDate& van, const QDate& tot, const QDate& werkdatum);

// The tariff codes of a history row: the ids of the comma-separated list
// (one that is no number counts as -1) looked up with `code` (empty when
// not found, then skipped), sorted, without duplicates, joined by commas.
QString TariefCodes(const QString& ids, const std::function<QString(int id)>& code);

// The code of the official CVO course a VWO course of this code links: a
// number below 10000 as four digits; empty for any other code.
QString OfficieleOpleidingCode(const QString& vwoCode);

// The parameter screen: which parts of a value its record type lets edit,
// whether it may be deleted, whether a type takes new values.
bool ParamCodeBewerkbaar(const QString& recordType);
bool ParamOmschrijvingBewerkbaar(const QString& recordType);
bool ParamVerwijderbaar(const QString& recordType);
bool ParamToevoegbaar(const QString& typeRecordType);
// The search text of a type: code, a space and description, lower-cased.
QString ParamFilterVeld(const QString& code, const QString& omschrijving);
// Whether a type's code starts with the code a screen was opened on,
// without regard to case.
bool ParamCodePast(const QString& code, const QString& begin);

// --- units, their groups and prerequisites

// The main-structure code of the groups a unit may belong to: three
// characters ending in "17".
bool IsCvoHoofdstructuur(const QString& code);
// The unit filter: the administrative group's code or description
// contains `admGroep`, and the unit's name contains `omschrijving`; an
// empty text asks nothing. Literal matches.
bool EenheidFilterPast(const QString& admGroep, const QString& omschrijving, const QString& agCode,
                       const QString& agOmschrijving, const QString& naam);
// The group filter: the type code equals the typed type (an empty text
// passes every group).
bool GroepTypePast(const QString& type, const QString& typeCode);
// The record type of a new prerequisite: units "0" and groups "1" on a
// unit, "2" and "3" on a group.
QString VoorvereisteRecordType(bool opGroep, bool groepVereist);
// The title of the prerequisites: "V&oorvereisten voor eenheid: " (on a
// group "V&oorvereisten voor groep: ") with code and name joined by " - ",
// or "... met ID %d" when both are empty.
QString VoorvereisteTitel(bool opGroep, const QString& code, const QString& naam, int id);

} // namespace Cvoregels
