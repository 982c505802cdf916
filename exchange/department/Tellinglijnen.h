#pragma once
// The line classes of the pupil-count records, for the family's record-type
// table (`TLeerlingTellingBericht::LineTypeClass`). Each record's own unit
// defines its function; nil means the record type has no line class.

#include "files/Zending.h"

#include <QString>

namespace Tellinglijnen {

// 0251 has a class per layout; `versie` is the line's version (positions 5-6).
TZendingLijnClass Record0251(const QString& versie);

TZendingLijnClass Record0131();
TZendingLijnClass Record0260();
TZendingLijnClass Record0280();
TZendingLijnClass Record0330();
TZendingLijnClass Record0350();
TZendingLijnClass Record0400();
TZendingLijnClass Record0410();
TZendingLijnClass Record0500();

TZendingLijnClass Record0140();
TZendingLijnClass Record0141();
TZendingLijnClass Record0142();
TZendingLijnClass Record0143();

} // namespace Tellinglijnen
