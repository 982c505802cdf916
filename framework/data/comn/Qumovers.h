#pragma once
// The program's version and four-part version numbers ("5.2.0.113": major,
// minor, release, build) in texts such as version resources and document
// references.

#include "qumodata_export.h"

#include <QString>

namespace Qumovers {

// "Qumoad <major>.<minor>.<patch>.<build>" of this build.
QUMODATA_EXPORT QString GetProgramVersion();

// The first four-part version in the text ("Qumoad 5.2.0.113", "5.2.0.113",
// "versie 5.2.0.113 (beta)"): four numbers separated by dots. False, with all
// four set to 0, when the text holds none or a part does not fit in an int.
QUMODATA_EXPORT bool ExtractVersionQuad(const QString& text, int& a, int& b, int& c, int& d);

// True when the version in `a` is newer than the one in `b`, comparing the
// four numbers in order (5.10.0.0 is newer than 5.9.9.9). A text without a
// version counts as 0.0.0.0.
QUMODATA_EXPORT bool NewerVersion(const QString& a, const QString& b);

} // namespace Qumovers
