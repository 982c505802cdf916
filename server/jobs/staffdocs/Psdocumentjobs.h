#pragma once
// The jobs that make the official documents of a staff member, as the
// document wizard sends them. Each makes, in one transaction, the document
// (INSTELLINGDOCUMENT) under the id it is given, its link to the staff
// member (PERSONEELDOCUMENT, with the type's number and code) and the rows
// of its kind, filled from the values sent and from the staff member's
// assignments (OPDRACHT) in the school of the document. The id of a
// document that exists already is refused.
//
// Job data (n + 7 values, those a kind does not use unassigned), common to
// all: 0 the source (an institution id, or minus the id
// of a school community: the document goes to the community's first real
// institution and keeps the community), 1 the new document id, 2 the
// document type (TDocType), 3 the staff member (-1 none), 4 the validity
// date. Further:
// 73 "Aanmaken RVA document C4" (9 values): 6 the signer's staff id (-1
//     none), 7 the enterprise number of the department (0) or of the
//     governing body (1). A C4 row and one assignment row per assignment of
//     the school year of the validity date.
// 74 "Aanmaken RVA document C131A", 75 "Aanmaken RVA document C131B" (7
//     values): the form with the first three assignments that run on the
//     validity date (C131B: of its month).
// 76 "Aanmaken RVA document C61" (10 values): 6 begin and 7 end of the
//     career break, 8 1 for C61, 2 for C61 SV; the full-time and worked
//     minutes per week of the assignments on the begin date.
// 78 "Aanmaken Overeenkomst" (14 values): 5 skip the details, 6 the
//     agreement type ("TPOK"), 7 its code, 8 the agreement date, 9 the date
//     from which all assignments are taken, 10 the function, 11 the
//     representative's name, 12 the representative's staff id (-1 or 0
//     none). Details: a V or L type gets one row of the function, a W type
//     one per assignment in the agreement on date 9.
// 79 "Aanmaken DienstAttest" (11 values): 5 no details, 6 from, 7 up to and
//     including, 8 the mandated representative's name, 9 the signing
//     contact. Details: one period per assignment in the certificate that
//     overlaps the dates, cut to them.
// 82 "Aanmaken AL3" (9 values): 6 false, 7 false for AL3, true for AL3bis.
//     The statement of the institution with its staff members' hours of the
//     assignments on the validity date; the link has no staff member unless
//     one is given. With 8 values [-1, document, 8, -1, date, -, true, -]
//     the statement screen's detail print instead: one job row per detail
//     (J_INTEGER1 the staff member, J_TEXT1-3 name, first name and
//     registration number, J_TEXT6-7 the remarks, J_SHORTTEXT1-3 the
//     totals and the administrative state, J_LONGTEXT1-2 the subject and
//     the equated subject) with its hours in the column of its grade and
//     form (Al3regels: J_FLOAT1 first grade, J_FLOAT2-5 ASO/TSO/KSO/BSO 2,
//     J_CURRENCY1-5 ASO/TSO/KSO/BSO 3 and ASBO, J_INTEGER5 and J_INTEGER6
//     the fourth grade and H in 1/10000); it needs a right on TAL3Form or
//     TAL3BisForm.
// 144 "BuSO formulieren" (3 values: institution, date, form 0 to 2): one
//     job row per pupil enrolled in the school of the institution on the date (J_INTEGER1
//     the pupil, J_INTEGER2 the form, J_TEXT1-3 name, first name and class,
//     J_DATE1 birth date, J_DATE2 enrolled from); the edit right of
//     TBuSOForm.
// 103 "Algemeen personeelsdocument aanmaken", 105 "Document uitgestelde
//     bezoldiging aanmaken", 442 "Aanmaken aanvraag zorgkrediet" (9
//     values): 6 the subtype, 7 the values as comma text of name=value
//     lines. A general document whose data are those lines; the deferred-pay
//     documents add "Ambten" (the functions of the staff member's
//     assignments), the care-credit request the interruption's dates
//     ("DO_VAN", "DO_TOT") and the school's number ("Vestigingsnummer").
// 106 "Overeenkomst dienstonderbreking aanmaken" (15 values): 5 skip the
//     details, 6 the agreement type, 7 its code, 8 the agreement date, 9 the
//     interruption's begin date (0 none), 10 0, 11 the representative's
//     name, 12 the representative's staff id, 13 the service interruption
//     (-1 none). The agreement carries the interruption's period and code;
//     details: the assignments on its begin date as the rows of the kinds
//     the type needs of "currently" (1) and "remains" (2).
// Each needs the edit right of the wizard's rights key (the community
// wizard's too for 78 and 79); bad data stops it with
// "Serverjob %d: ongeldige jobgegevens".

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Psdocumentjobs {

inline constexpr int JobC4 = 73;
inline constexpr int JobC131A = 74;
inline constexpr int JobC131B = 75;
inline constexpr int JobC61 = 76;
inline constexpr int JobOvereenkomst = 78;
inline constexpr int JobDienstattest = 79;
inline constexpr int JobAL3 = 82;
inline constexpr int JobAlgemeen = 103;
inline constexpr int JobUitgesteldeBezoldiging = 105;
inline constexpr int JobDOOvereenkomst = 106;
inline constexpr int JobZorgkrediet = 442;
inline constexpr int JobBuSO = 144;

SERVERJOBS_EXPORT void RegisterPsdocumentJobs(TEmbeddedServer& server);

} // namespace Psdocumentjobs
