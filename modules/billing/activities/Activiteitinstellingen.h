#pragma once
// The list of institutions the activity prints tick (job rows of the
// print's job): their captions, the job's own columns hidden, rows ticked
// but never added or removed.

class TDataSet;

namespace Activiteitinstellingen {

void Zet(TDataSet& instellingen);

} // namespace Activiteitinstellingen
