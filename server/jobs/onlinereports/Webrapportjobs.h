#pragma once
// Job 488 "Web rapporten punten ophalen": the class groups (or the pupils of
// one class group) of an entity or of one institution whose report cards
// are printed from the grades kept on the Velmora point-book site.
//
// Data, seven values: [source id (the entity's IG_ID or the institution's
// IS_ID), print level (2 per class group, 4 per pupil), class-situation
// date, the site's WW_ID, sort name ("LL_NAAMSORT" or "LB_KLASNUMMER"),
// source flag (1 entity, 0 institution), the class group's KG_ID (level 4;
// 0 otherwise)].
//
// Prepare writes one row per class group of the source's classes in the
// school year of the date that has pupils on the date (level 2), or one
// row per pupil of the class group on the date in the sort order (level
// 4): J_BOOLEAN1 "-", J_INTEGER1 class group, J_INTEGER2 subject package,
// J_INTEGER3 its subject model (VK_RAPPORTVAKKENMODEL_FK), J_INTEGER4 class,
// J_INTEGER7 the row's order; level 4 also J_INTEGER6 pupil and
// J_LONGTEXT1/2 first and family name. J_INTEGER5 and J_TEXT1 (the chosen
// print model) are the screen's.
//
// Execute fetches the grades of every row from the site into J_MEMO (a
// JSON object with a "data" array) and writes the status into
// J_EXTRALONGTEXT1. The point-book API of the site has no public contract,
// so this server cannot fetch: every row gets the status
// ExecuteNietMogelijk and an empty J_MEMO, and nothing prints.
//
// Clean drops the job's rows. The site must be the source's point-book
// site of that school year, the class group one of the source's. Running
// the job needs the read right of the print screen the level and flag
// belong to.
//
// "DSPIngVakToinstellinggroepIngVak" (a provider whose opening is the
// request; parameter IG_ID, the insert right of TEntiteitVakkenForm): in
// one transaction it bundles the organised subjects of the entity's
// institutions that have the same code (in upper case) and official
// subject and that the entity does not bundle yet, each group whose code
// no entity subject has yet into a new entity subject with that code (a
// code equal to the previous group's gets "_" and the official subject's
// code), named after the group's smallest description. Its one row: the
// number of entity subjects made (AANTAL).
//
// "DSPWebRapCreateVakkenModel" (the same kind; parameter IG_ID, the insert
// right of TWebRapVakkenModelForm, and only for the top administrator, user
// id 0): for every subject package of the entity's school year and
// institutions without a subject model, and whose institution has no
// model of its code yet, a model with that code and the package's
// description (else its official name), linked to the package, with one
// block and one subject "ALLE" ("Alle vakken") and one part per organised
// subject of the package's subject rows (its whole hours summed, in the
// rows' order). Its one row: the number of models made (AANTAL).

#include "serverjobs_export.h"

class TEmbeddedServer;
struct TServerJobHandler;

namespace Webrapportjobs {

inline constexpr int JobWebRapportenPuntenOphalen = 488;
inline constexpr const char ExecuteNietMogelijk[] = "Punten ophalen van Velmora is niet mogelijk vanaf deze server";

// The handler as registered, for a caller that replaces one of its steps.
SERVERJOBS_EXPORT TServerJobHandler Handler();
inline constexpr const char ImportIngerichteVakken[] = "DSPIngVakToinstellinggroepIngVak";
inline constexpr const char CreateVakkenModel[] = "DSPWebRapCreateVakkenModel";

// Job 488 and the import of organised subjects.
SERVERJOBS_EXPORT void RegisterWebrapportJobs(TEmbeddedServer& server);

} // namespace Webrapportjobs
