#pragma once
// The types of the registration register's capacities: the level types
// (TTypeCapaciteit) with their texts, the level types a main structure
// offers, the priority groups, the kind flags of a capacity, the change
// markers and the texts the capacity tree shows.

#include "types/Admtypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Irtypes {

enum TTypeCapaciteit
{
    irtcSchool = 0,
    irtcVestigingsplaats = 1,
    irtcHoofdstructuur = 2,
    irtcLeerjaar = 3,
    irtcGeboortejaar = 4,
    irtcTypeBuitengewoon = 5,
    irtcPedagogisheEenheid = 6,
    irtcAdmGroep = 7,
    irtcAdmGroepCombinatie = 8,
    irtcOpleidingsvorm = 9
};
inline constexpr int CapaciteitTypeCount = 10;

// The capacity flags of IRC_FLAGS.
inline constexpr int FlagRegister = 1;  // bit 0: keeps a register
inline constexpr int FlagVolzet = 2;    // bit 1: for full declaration
inline constexpr int FlagVerklaard = 4; // bit 2: declared full

// The markers in IRV_VORIGEZITTENDINDICATOR.
inline constexpr int MarkerVolzet = -2;
inline constexpr int MarkerOpheffen = -1;

// The notification the register's screens send when the server accepted a
// change of their rows: the sender is the screen's class, the key the
// provider's name.
inline constexpr int EventGegevensGewijzigd = 1;

// The stored type is read with its high bit masked.
inline int MaskType(int stored) { return stored & 127; }

// The long texts (StringsCapaciteit) and the labels of the level field
// (ShortStringsCapaciteit); empty outside 0 to 9.
QString StringCapaciteit(int type);
QString ShortStringCapaciteit(int type);

// The text of a priority group (StringsVoorrangsgroep); empty outside 0 to 9.
QString StringVoorrangsgroep(int type);

// "(" code ") ", or empty for an empty code.
QString CodeDeel(const QString& code);

// The description of a level in the tree: its type's words, the code part
// and the name. `campus` only counts for type 0.
QString Omschrijving(int type, const QString& code, const QString& naam, bool campus);

// One entry of the level-type list.
struct TTypeKeuze
{
    int Type;
    QString Tekst;
};
// The level types a main structure offers; a campus leaves out type 1 and
// shows type 0 as "Campus". Nothing for a structure without capacity model.
QList<TTypeKeuze> TypesVoorHoofdstructuur(THoofdStructuur hs, bool campus);
// The priority groups of exceptional periods: 2 to 6, 8 and 9.
QList<int> UitzonderingsTypes();

// The structures whose capacities can be declared full.
bool HeeftVolzetVerklaring(THoofdStructuur hs);

// The ";"-separated text of a tree node: description, places, indicator
// places, others, staying, staying indicator, staying others; a number
// column is empty for zero or null (null given as a null QVariant).
QString NodeTekst(const QString& omschrijving, const QVariantList& getallen);

// The texts of a change row's marker.
QString Verklaring(const QVariant& vorigeZittendIndicator);

} // namespace Irtypes
