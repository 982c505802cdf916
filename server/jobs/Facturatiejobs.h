#pragma once
// The bulk assignments of the billing master data: each prepares one job
// row per candidate with J_BOOLEAN1 "+" for the present members, lets the
// screen change the ticks (providers "DSPARTargetGroup", "DSPPrsPersGroep",
// "DSPGrpTargetGroup") and, on execute, makes the members exactly the
// ticked rows among the candidates; cleaning drops the rows.
//
// 201 "Toewijzing artikelen aan doelgroep": data of 2 values: 0 the rubric
//     (AG_ID), 1 the articles' target group (GR_ID). A row per article of
//     the rubric: J_INTEGER1 AR_ID, J_TEXT1 code, J_TEXT2 description.
//     Needs the insert and delete rights on TfDoelgroepARSCForm.
// 204 "Toewijzing personeelsleden aan groepen": data of 3 values: 0 the
//     main institution (IS_ID), 1 the work date, 2 the staff group (PP_ID).
//     A row per staff member with a service contract in the institution on
//     that date: J_INTEGER1 PS_ID, J_SHORTTEXT1 code, J_LONGTEXT1/2 name
//     and first name (J_LONGTEXT3/4 their sort forms). Needs the insert and
//     delete rights on TfPersGroepLidForm.
// 210 "Toewijzing klasgroepen aan doelgroepen": data of 4 values: 0 the
//     institution, 1 the school year, 2 the group kind ("L" class groups of
//     a pupils' target group, "O" CVO classes, "V" VWO classes, "D" DKO
//     classes), 3 the target group, whose kind must fit (1, 5, 6, 7). A row
//     per group of the institution in that school year: J_INTEGER1 its id,
//     J_SHORTTEXT1 the kind, J_TEXT1 code, J_TEXT2 description,
//     J_LONGTEXT2 the class's description, J_EXTRALONGTEXT1, J_DATE1 and
//     J_DATE2 the VWO class's description and period. Needs the insert and
//     delete rights on TfDoelgroepIGForm.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Facturatiejobs {

inline constexpr int JobArtikelenDoelgroep = 201;
inline constexpr int JobPersoneelGroepen = 204;
inline constexpr int JobKlasgroepenDoelgroep = 210;

QUMOSERVER_EXPORT void RegisterFacturatieJobs(TEmbeddedServer& server);

} // namespace Facturatiejobs
