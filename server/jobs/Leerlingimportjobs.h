#pragma once
// The job of the pupil import in the central-registration layout.
//
// 482 "Import Leerlingen": data [institution id, rows], each row the
//     16 values [surname, first name, birthplace, national number, birth
//     date, gender, street, number, box, postal code, municipality, the
//     parent's relation ("Va"), the parent's surname and first name, GSM,
//     e-mail]. Each row finds its pupil (by national number, else by
//     surname, first name and birth date) or creates him with his official
//     address; a row without surname or first name is skipped. One result
//     row per file row: J_TEXT1 surname, J_TEXT2 first name, J_TEXT3
//     national number, J_EXTRALONGTEXT1 what was done, J_INTEGER1 the
//     pupil ("DSPSelectImportLeerlingen"). Needs the insert right on
//     TImportLeerlingenForm and an institution; answers an empty text. All
//     rows in one transaction: a failing row leaves nothing behind.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Leerlingimportjobs {

inline constexpr int JobImportLeerlingen = 482;

QUMOSERVER_EXPORT void RegisterLeerlingimportJobs(TEmbeddedServer& server);

} // namespace Leerlingimportjobs
