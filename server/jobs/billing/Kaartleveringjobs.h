#pragma once
// Job 219 "Aanmaak leveringen via kaartlezer": the registrations of one card
// reader within a time span turned into delivery lines of one article in a
// delivery book.
//
// Job data of 13 values: 0 the card reader, 1 and 2 the first and last
// moment of the span (both included), 3 the article, 4 the delivery book,
// 5 and 6 the booking year and month, 7 the account period, 8 0 for one
// line per registration and 1 for one line per person, 9 the activity flag
// number the persons must have (-1: any), 10 the code of the regime
// ("REGI") the pupils must follow (empty: any), 11 0 to take every
// registration of a person on one day, 1 to take only the first, 12 the
// mode: 1 the deliveries below, 2 the comparison at the end (another mode
// is refused).
//
// The book's identification type says whose registrations count: "L"
// pupils (registrations of source type 1), "P" staff (source type 2); a
// registration without a person finds it through the card (CARDDEF). The
// activity flag is the enrolment's (pupils) or the service relation's
// (staff) that runs on the day of the registration; the regime the pupil's
// career line of that day.
// - Prepare lists the persons: per person a row of record type 1
//   (J_INTEGER1 the person, J_INTEGER2 the registrations that count,
//   J_CURRENCY1 their amount at the article's price) and per registration
//   that counts a row of record type 3 (J_INTEGER1 the person, J_DATE1 its
//   day, J_INTEGER2 the registration).
// - Execute makes the lines of the prepared rows in one transaction, in
//   each person's open document of the book, account period and booking
//   month (made where there is none): one line of quantity 1 per
//   registration, delivered on its day, or one line per person with the
//   count as quantity, delivered on the last day counted. A day on which
//   the person already had a line of the article in the book before the
//   run is skipped and noted. The documents' totals follow. Refused for a
//   book of another identification type, a booking month the book is
//   locked up to and a locked account period. The result rows (record type
//   2, provider "DSPResCardData") are first the summary (J_LONGTEXT1 the
//   text, J_INTEGER1 the count) and then a note per person (J_INTEGER2 the
//   pupil or J_INTEGER3 the staff member, J_INTEGER1 -1).
// Prepare needs the read right of the document fiche (TfDDocSCvForm),
// execute the edit right of the detail lines (TfDDetSCvForm).
//
// Mode 2 ("Registraties versus planning", executed): 0 the card reader, 1
// and 2 the span, 8 whom (0 pupils, 1 staff, 2 both), 9 the activity flag;
// the other values are not read. Every person registered at the reader in
// the span and every person planned for the flag (an enrolment with a
// career line in, or a service relation at, one of the institutions
// ticked in job 221's rows of the same job, running in the span) gets a row
// of record type 4, its earlier rows replaced: J_INTEGER1 the person,
// J_SHORTTEXT1 "L" or "P", J_LONGTEXT1 and J_LONGTEXT2 name and first name,
// J_TEXT1 "Leerling" or "Personeel", J_TEXT2 "Gepland en geregistreerd",
// "Gepland, niet geregistreerd" or "Geregistreerd, niet gepland",
// J_INTEGER2 the registrations, J_BOOLEAN1 planned and J_BOOLEAN2
// registered ("+"/"-"); provider "DSPJBRegistratiesPlanning".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Kaartleveringjobs {

inline constexpr int JobKaartlezer = 219;
inline constexpr int ModusLeveringen = 1;
inline constexpr int ModusVergelijking = 2;
inline constexpr int RecordPersoon = 1;
inline constexpr int RecordResultaat = 2;
inline constexpr int RecordRegistratie = 3;
inline constexpr int RecordVergelijking = 4;
inline constexpr const char* EnkelLeerlingenPersoneel =
    "Serverjob 219: leveringen via kaartlezer kunnen enkel in een detailboek van leerlingen of personeel.";
inline constexpr const char* PeriodeRefused =
    "In een vergrendelde periode of rekeningperiode kunnen geen leveringen toegevoegd worden.";

SERVERJOBS_EXPORT void RegisterKaartleveringJobs(TEmbeddedServer& server);

} // namespace Kaartleveringjobs
