#pragma once
// What the urgent import of official tables decides without a screen: the
// tables the school is offered, the marks the user's choice becomes and
// the tables that follow from them.
//
//     Offtabelimportregels::KopieerKeuze(register, keuzes);   // the grid's flags
//     Offtabelimportregels::MarkeerAfhankelijke(register);    // newer ones only
//     Offtabelimportregels::MarkeerMetgezellen(register);     // forced, with the link

#include <QList>
#include <QString>
#include <QStringList>

class TOffTabellenImporter;
class TRegisteredImporters;

namespace Offtabelimportregels {

// The register positions the grid offers, in register order: selectable
// tables only, adult-education tables only for a school with adult
// education.
QList<int> AangebodenTabellen(TOffTabellenImporter& importer);

// The user's choice of one grid row.
struct TKeuze
{
    int Index = -1; // position in the register; -1: no table
    bool Importeren = false;
    bool Volledig = false;
};
void KopieerKeuze(TRegisteredImporters& reg, const QList<TKeuze>& keuzes);

// A marked table marks the tables it needs, each only when its publication
// is newer than the stored version.
struct TRegel
{
    QString Bron;
    QStringList Doelen;
};
const QList<TRegel>& Afhankelijkheden();
void MarkeerAfhankelijke(TRegisteredImporters& reg);

// A marked table brings its companions whatever their versions, with its
// own download link.
const QList<TRegel>& Metgezellen();
void MarkeerMetgezellen(TRegisteredImporters& reg);

// "Importeren van geselecteerde tabellen:" and the description of every
// marked table.
QStringList Overzicht(const TRegisteredImporters& reg);

} // namespace Offtabelimportregels
