#pragma once
// Job 212 "Openstaande per identificatie": the open sales documents of one
// or two books (an invoice and a credit-note book) that the reminders list,
// print and mail, kept as the job's rows (JOBDATA, job type 212).
//
// Job data of 17 values: 0 the invoice book, 1 the credit-note book (0 for
// none), 2 the school year (0 every one; the account period's year, else
// the school year of the document date), 3 the account period (0 every
// one), 4 whose documents: 0 the pupils enrolled on the work date, 1 the
// pupils no longer enrolled then, 2 all, 5 the identifications' target
// group (-1 or 0 none), 6 selective (0: only the identifications ticked in
// job 202's rows of the same job id), 7 the work date, 8 the order (the ten
// orders of the screen, 0 "Factuurnummer" to 9 "Schooljaar + Rekening +
// Klas + Klasnummer + Factuurnummer"), 9 the identification type, 10 the
// extra message (an invoice text, -1 none), 11 pupils with a payment plan
// included (0) or left out (1), 12 detail lines per page, 13 a due-date
// range, 14 and 16 its first and last day, 15 the mode.
//
// Mode 1 builds the list (record type 1; the job's earlier rows of this
// type go): one row per document whose balance (total less the payment
// lines allocated to it) is not zero, in the chosen order (J_ID ascending),
// ticked "+": J_INTEGER1 document, J_INTEGER2 enrolment, J_INTEGER3 pupil
// or staff member, J_INTEGER4 to 6 year, month and number, J_INTEGER7 class
// number, J_INTEGER8 book, J_INTEGER12 the addressee's second key (the
// document's delivery address, 0 for the person's own), J_TEXT1 book code,
// J_TEXT2 account period, J_DATE1 date, J_DATE2 due date, J_CURRENCY1 to 3
// total, paid and balance, J_LONGTEXT1 "name first name", J_SHORTTEXT1 to 5
// location, school year, class, class group and institution, J_BOOLEAN2
// "+" for a pupil no longer enrolled, J_TEXT3 to J_TEXT9 street, number,
// box, postcode, municipality, name and first name, J_EXTRALONGTEXT1 to 4
// the mail addresses (the person's own, then a pupil's father, mother and
// guardian where the family takes mail).
//
// Mode 2 lays out the reminders per identification (record type 2, the
// earlier ones go): of the ticked list rows, per addressee (J_INTEGER3,
// J_INTEGER12) in list order, one row per document with the list row's
// values, J_INTEGER13 its line within the addressee, J_INTEGER14 its page
// (the lines per page of value 12), J_INTEGER15 the addressee's sequence,
// J_CURRENCY4 the addressee's total balance and J_MEMO the lines of the
// extra message. Clean removes the job's rows. Needs the read right of the
// document fiche (TfDDocSCvForm).
//
// Providers "DSPJBResRappel" (the list, J_BOOLEAN1 editable),
// "DSPJBRappelIden" (the reminders per identification) and
// "DSPAllesAfgepunt2" (the payment lines of a main group allocated to no
// invoice or credit note, per financial book).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Aanmaningjobs {

inline constexpr int JobOpenstaande = 212;
inline constexpr int ModeLijst = 1;
inline constexpr int ModePerIdentificatie = 2;
inline constexpr int RecordLijst = 1;
inline constexpr int RecordIdentificatie = 2;

QUMOSERVER_EXPORT void RegisterAanmaningJobs(TEmbeddedServer& server);

} // namespace Aanmaningjobs
