#pragma once
// One-off conversions of the whole database, run by an administrator.
//
// 264 "BBAN naar IBAN": data [kinds]: bit value 1 staff (PS_BANKREKENING),
//     2 pupils/participants (LL_BANKREKENING). Every old Belgian account
//     number (twelve digits, with or without separators) becomes its IBAN
//     (compact form); numbers already written as an IBAN are left alone.
//     Per kind a counts row (record type 0: J_INTEGER1 the kind number 1 or
//     2, J_INTEGER2 the records handled, J_INTEGER3 those in error) and per
//     record in error a row (record type 1: J_LONGTEXT1 name, J_LONGTEXT2
//     first name, J_LONGTEXT3 the reason, J_TEXT1 the number, J_TEXT2 code,
//     J_TEXT3 registration number, J_INTEGER1 the record's id, J_INTEGER2
//     the kind number); the record in error keeps its number.
// 390 "Tel, Gsm en Fax omzetten": data [kinds]: bit values 1 staff, 2
//     pupils/participants, 4 official/structure (schools, governing bodies,
//     school communities). Every phone, mobile and fax number is rewritten
//     in the Belgian national writing (Telefoonnummers::Schrijfwijze).
//     Counts rows (record type 0: J_INTEGER1 kind number 1 to 3, J_BIGINT1
//     the records changed, J_BIGINT2 the records with a number that could
//     not be rewritten) and error rows as for 264 (J_TEXT1 the number).
// Both replace the earlier rows of their job id and run only for an
// administrator: they change every record of the database, whatever
// screen rights a user holds.

#include "serverjobs_export.h"

#include <QString>

class TEmbeddedServer;

namespace Serverconversiejobs {

inline constexpr int JobBBANToIBAN = 264;
inline constexpr int JobConvTelGsmFax = 390;
inline constexpr int RecordTelling = 0;
inline constexpr int RecordFout = 1;

// The number in the Belgian national writing ("02 123 45 67",
// "050 12 34 56", "0475 12 34 56"); a number given with +32 or 0032 is
// written nationally. Empty when the text is no Belgian number.
SERVERJOBS_EXPORT QString Schrijfwijze(const QString& nummer);

SERVERJOBS_EXPORT void RegisterServerconversieJobs(TEmbeddedServer& server);

} // namespace Serverconversiejobs
