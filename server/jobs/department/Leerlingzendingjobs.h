#pragma once
// The pupil submissions of the Zerozu exchange on the server: the jobs of
// the seven submission screens of the pupil exchange module.
//
// Prepare (15 problematic absences, 196 home education, 197 nursery
// attendance: institution id and submission date; 133 integrated
// education, 26 hospital count, 295 study certificates: the screen's whole
// create data) writes the selection rows of the job (record type 1):
// J_BOOLEAN1 "+" (send), J_LONGTEXT1/2 surname and first name, J_SHORTTEXT1
// class, J_SHORTTEXT2 group, J_INTEGER1-3 pupil, enrolment and career line,
// J_INTEGER4 the report (problematic absences, home education) or the half
// days present (nursery, with J_INTEGER5 possible and J_INTEGER6 absent),
// J_DATE1 the report's date, J_LONGTEXT3/J_SHORTTEXT3 remark and absence
// code. Problematic absences: the unsent reports ("EDST" X) of the
// institution's enrolments; home education: the periods marked for the
// next submission that run on the date; integrated education: the pupils
// in integrated education, with the ordinary school and its main structure
// in J_SHORTTEXT1/2; the others: the pupils with a career line in the
// institution on the date (nursery: those born in the last six calendar
// years before the school year; study certificates: those whose career line
// has a certificate).
//
// Execute (data: institution id, submission date, document id, institution
// number, reference, test flag, main-structure ordinal, contact person,
// contact telephone, then per job what the screen adds) composes the lines
// of the ticked rows (all rows where the screen sends all; the stage count
// everyone with an internship in the school year) with the message class of
// the submission: a header, per pupil the identification record 0211, for
// problematic absences and the hospital count his enrolment record (0250 in
// basic, 0251 in secondary education) and the member's records, filled by
// the exchange library's line fillers (problematic absences 0230, 0231, 0232 and 0233 for a second responsible
// person; integrated education 0300; stages one 0330 per internship; home
// education 0400; nursery 0350 with the half days of the selection row;
// study certificates 0260), every line tagged with pupil, enrolment and
// career line (EZ_PRIVATE1-3); the end of message. The lines replace those of the document (ZEROZUZENDINGLIJN,
// EZ_VOLGNUMMER from 0 for the shipment's header) and
// the document (INSTELLINGDOCUMENT, type of "DOCT" the extension in capitals)
// is stored under the reference. The checks are the client's.
//
// 181 (job id: the document id, data Null) marks the document sent (and
// the problematic-absence reports in it, "EDST" V with the reference and
// date); 86 (job id -1: institution id, date, "+"/"-" pupils without a
// certificate count as undecided, kind 0-3) fills the certificate fields
// of the institution's career lines from the awarded certificates.
//
// Every job needs the edit right on its screen's class.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Leerlingzendingjobs {

inline constexpr int JobProbAfw = 15;
inline constexpr int JobTellingZiekenhuis = 26;
inline constexpr int JobControleStudiebewijzen = 86;
inline constexpr int JobTellingGON = 133;
inline constexpr int JobTellingStages = 149;
inline constexpr int JobDocumentVerzonden = 181;
inline constexpr int JobOnderwijsAanHuis = 196;
inline constexpr int JobKleuterAanwezigheden = 197;
inline constexpr int JobStudiebewijzen = 295;

SERVERJOBS_EXPORT void RegisterLeerlingzendingJobs(TEmbeddedServer& server);

} // namespace Leerlingzendingjobs
