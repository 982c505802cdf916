#pragma once
// The clock of screens that choose by the time of day (a half day proposed
// by the hour, a date that may not lie in the future). A test fixes it to
// drive such a screen as at a chosen moment:
//
//     Klok::SetVast(QDateTime(QDate(2026, 12, 17), QTime(11, 59)));
//     ...
//     Klok::SetVast(QDateTime());   // the real clock again

#include "qumobase_export.h"

#include <QDateTime>

namespace Klok {

// The fixed moment when one was set, else the system's local time.
QUMOBASE_EXPORT QDateTime Nu();
QUMOBASE_EXPORT QDate Vandaag();
// An invalid moment returns to the system's clock.
QUMOBASE_EXPORT void SetVast(const QDateTime& moment);

} // namespace Klok
