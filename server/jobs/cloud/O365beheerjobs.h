#pragma once
// The bulk Office 365 jobs of the user-management and standard-group
// screens.
//
// 424 "Office 365 leerling gebruikersbeheer in groep": data [institution id,
//     communication entity id (the institution's pupils' or staff entity:
//     its type says which), call kind (20, 22, 24, 25, 26, 28, 29 or 32),
//     selection (0 on the date, 1 on or after the date, 2 gone before the
//     date), date, future flag, licence profile id (-1 none)].
//     Prepare: one row per person of the institution (record type 0 pupils,
//     1 staff; provider DSPO365LLUserBeheer or DSPO365PSUserBeheer): for a
//     creation those without a live account in the entity, for every other
//     call those with one. When deleting or for those gone before the date,
//     a person with an enrolment (service relation) starting after the date
//     in an institution of the entity is marked (J_BOOLEAN2 "+") and never
//     acted on, unless the future flag asks to take them as well.
//     Execute: one OFFICEQUEUE row per ticked, unmarked row with the call
//     kind and, for a licence, the profile; a text when nothing was queued.
//     Needs the edit right on TO365LLUserBeheerForm for the pupils,
//     TO365PSUserBeheerForm for the staff.
// 423 "Beheer Office 365 standaard groepen": data [institution id, entity
//     id, group kind (-1: every kind the entity allows), school year id,
//     action (0 new definitions, 1 fill details, 2 empty details; 127 on a
//     preparation without action), -1].
//     Prepare: action 0 proposes a definition (record type 0) for every
//     allowed kind and every structure entry of its level in the school
//     year that has none yet, named as the entity builds group names;
//     action 1 proposes the entries of the school year with a definition's
//     code (record type 1) not yet among its details. What could not be
//     proposed, and an empty proposal, become preparation messages.
//     Execute: stores the ticked proposals of action 0 or 1, or (2) removes
//     the details of the school year from the entity's definitions of the
//     kinds, without preparation. A definition whose nickname the entity has
//     already is not stored: the result lists those as warnings (kind 1).
//     Needs the edit right on TO365StandaardGroepsDefinitiesForm.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace O365beheerjobs {

inline constexpr int JobGebruikersbeheer = 424;
inline constexpr int JobStandaardGroepen = 423;
inline constexpr int RecordLeerling = 0;
inline constexpr int RecordPersoneel = 1;
inline constexpr int RecordNieuweGroep = 0;
inline constexpr int RecordGroepDetail = 1;
inline constexpr int GeenActie = 127;

SERVERJOBS_EXPORT void RegisterO365beheerJobs(TEmbeddedServer& server);

} // namespace O365beheerjobs
