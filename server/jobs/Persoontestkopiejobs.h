#pragma once
// The job that copies a test or questionnaire definition of persons.
//
// 233 "Copieren personeeltest": data [VD_ID, -1, new code, new
// description]. Copies the definition under the new code and description
// with its owners (EVALUATIEVOOR), its rubrics and its questions; the copy
// is kept for the same owners (and the same governing body, for the
// evaluation forms of one). A definition that does not exist, an empty
// code or a code the owner already uses (exact comparison) raise. Needs the
// insert right on TPersoonTestForm or TPersoneelTestForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Persoontestkopiejobs {

inline constexpr int JobCopierenPersoneeltest = 233;

QUMOSERVER_EXPORT void RegisterPersoontestkopieJobs(TEmbeddedServer& server);

} // namespace Persoontestkopiejobs
