#pragma once
// The fields a range manager maps for the absence calendars: a pupil's
// absences (AF_...) and a calendar's details (KD_...). The pupil's absence
// screens, the class calendars and the follow-up's absence view all map the
// same fields, so they are named here once.
//
//     Afwezigheidsvelden::Afwezigheden(*FRangeManager, DSAfwezig);

#include "basescreens_export.h"

class TDataSource;
class TRangeManager;

namespace Afwezigheidsvelden {

// A pupil's absences (DSPLeerlingAfwezig and its kin) from `source`.
BASESCREENS_EXPORT void Afwezigheden(TRangeManager& manager, TDataSource* source);
// A calendar's details (KD_...) from `source`.
BASESCREENS_EXPORT void Kalenderdetails(TRangeManager& manager, TDataSource* source);

} // namespace Afwezigheidsvelden
