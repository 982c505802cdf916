#pragma once
// The code remaps of the server maintenance: every reference of the school
// database to an old row of a code table (municipality, office, official
// subject, administrative group, official unit, module or modular
// training) moves to a new row of the same table, in one transaction, and
// the old row goes when asked.
//
// Each remap is a provider whose opening is the request ("DSPRemapGemeente",
// "DSPRemapAmbt", "DSPRemapOffVak", "DSPRemapAdmGroep", "DSPRemapOffEenheid",
// "DSPRemapModule"), with the parameters OldId, NewId and DeleteOld (1 to
// delete the old row); it answers one row (AANTAL: the references moved).
// Opening it needs the insert right of the screen's class name (a delete
// also its delete right), and the
// server applies the screens' rules itself:
// - the old and the new row exist and differ;
// - deleting an official old row (record type "O") is
//   only for the user with id 0;
// - on administrative groups and official units no row whose code begins
//   with "999" is deleted, by anyone.

#include "qumoserver_export.h"

#include <QList>
#include <QString>

class TEmbeddedServer;

namespace Remapcodesjobs {

struct TVerwijzing
{
    const char* Tabel;
    const char* Kolom;
};

struct TRemapDef
{
    const char* Provider;
    const char* Rechten;      // the screen's class name
    const char* Tabel;
    const char* IDKolom;
    const char* CodeKolom;
    const char* RecordTypeKolom;
    bool Code999Blijft;       // rule B: a "999" code is never deleted
    QList<TVerwijzing> Verwijzingen;
};

// The six remaps, with the columns that point to each table.
QUMOSERVER_EXPORT const QList<TRemapDef>& Remaps();

// Refusals of the server.
inline constexpr const char* GelijkeRijen = "De oude en de nieuwe rij moeten verschillen.";
inline constexpr const char* RijOnbekend = "De rij met ID %d bestaat niet.";
inline constexpr const char* OfficieelBlijft =
    "Een officiële rij kan enkel door gebruiker 0 verwijderd worden.";
inline constexpr const char* Code999Blijft = "Een rij met een code die begint met 999 kan niet verwijderd worden.";

QUMOSERVER_EXPORT void RegisterRemapCodesJobs(TEmbeddedServer& server);

} // namespace Remapcodesjobs
