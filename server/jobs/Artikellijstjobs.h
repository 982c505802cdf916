#pragma once
// Job 217 "Ophalen selectie van artikelen": the articles a horizontal
// delivery entry chooses from, kept as the job's rows (JOBDATA, job type
// 217, record type 5): J_INTEGER1 the article, J_TEXT1 its code,
// J_LONGTEXT1 its description, J_LONGTEXT2 its rubric's description,
// J_BOOLEAN1 "+" when chosen.
//
// Job data of 2 values: 0 the article list (a target group of kind 4, -1
// none), 1 the value 1. Execute replaces the job's article rows: the
// list's articles, all chosen, or without a list every article, none
// chosen. Needs the read right of the document fiche (TfDDocSCvForm).
//
// Provider "DSPJBArtikelen" (J_JOBID, J_TYPERECORD; J_BOOLEAN1 editable).

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Artikellijstjobs {

inline constexpr int JobArtikellijst = 217;
inline constexpr int RecordArtikel = 5;

QUMOSERVER_EXPORT void RegisterArtikellijstJobs(TEmbeddedServer& server);

} // namespace Artikellijstjobs
