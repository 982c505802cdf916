#pragma once
// Default captions of the yes/no flags that pupil, career and enrolment
// records keep in integer bit fields; the screens show them in check lists
// and group-edit screens. The caption at position k belongs to flag k + 1
// (bit k).
//
// The lists live for the whole run and may be changed: the session renames
// the parents' receiver flags after reading the school's own names for the
// two parents (SetLLFlagCaptions). Change them from the user-interface thread.

#include "schoolcore_export.h"

#include <QString>
#include <QStringList>

#include <array>

namespace Admflags {

// Pupil flags (31).
SCHOOLCORE_EXPORT QStringList& LeerlingFlags();
// The second pupil flag field (6).
SCHOOLCORE_EXPORT QStringList& LeerlingFlags2();
// Career flags (15).
SCHOOLCORE_EXPORT QStringList& LoopbaanFlags();
// Enrolment flags (16).
SCHOOLCORE_EXPORT QStringList& InUitFlags();
// The flag bit of waiting-list categories 1 to 10 of job applicants.
SCHOOLCORE_EXPORT std::array<int, 10>& WachtlijstCategorieBit();

// Names the SMS and e-mail receiver flags of the parents after the school's
// captions for them: "<moeder> SMS ontvanger" and "<moeder> Email ontvanger"
// at positions 20 and 25, the same with the father's caption at 19 and 24.
SCHOOLCORE_EXPORT void SetLLFlagCaptions(const QString& moederCaption, const QString& vaderCaption);

} // namespace Admflags
