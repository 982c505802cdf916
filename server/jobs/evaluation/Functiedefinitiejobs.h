#pragma once
// The jobs of the function definitions, run without a job id:
//
// 275 "Copieren van een functiedefinitie, incl. details en competenties":
//     data [FB_ID, new code, new title]. Copies the definition under the
//     code and title (at most 80 characters) with its detail lines. An
//     unknown definition, an empty code or title, or a code that another
//     definition of the same FB_TYPE has (exact comparison) raise. Needs the
//     insert right on TFunctieDefinitiesForm.
// 265 "Functiebeschrijving omzetten naar vragenlijst": data [FB_ID, option
//     mask, answers (one a line), the ids of the sections to evaluate (a
//     TIDList text, "3,17,42"), the question text]. Makes a questionnaire
//     (EVALUATIEDEFINITIE of type 3 under the definition's code and title
//     and period) whose questions are one-answer questions with the answers
//     given and "Niet van toepassing": one per detail line of a chosen
//     section, each section a rubric of its own with option bit 0, one
//     question per section with bit 4 ("Alleen Secties evalueren"), one
//     rubric of the definition otherwise. Bit 1 lets the questions be
//     answered in any order, bit 2 makes them mandatory, bit 3 asks an
//     explanation with the last answer. Answers its questionnaire's code.
//     Needs the edit right on TFunctieDefinitiesForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Functiedefinitiejobs {

inline constexpr int JobCopierenFunctiedefinitie = 275;
inline constexpr int JobFunctiebeschrijvingNaarVragenlijst = 265;

// The option bits of job 265.
inline constexpr int OptieRubriekPerSectie = 1;
inline constexpr int OptieVrijeNavigatie = 2;
inline constexpr int OptieAllesVerplicht = 4;
inline constexpr int OptieUitlegBijLaatste = 8;
inline constexpr int OptieAlleenSecties = 16;

// The answer the questionnaire adds to those given.
inline constexpr const char* NietVanToepassing = "Niet van toepassing";

SERVERJOBS_EXPORT void RegisterFunctiedefinitieJobs(TEmbeddedServer& server);

} // namespace Functiedefinitiejobs
