#pragma once
// The user's setting that a new record is confirmed before it is inserted.

#include "qumodata_export.h"

namespace Qumoclientdataset {
// Off at start: screens that turn an insert into work of their own ask
// "Wilt u een nieuw record inbrengen ?" while it is on.
QUMODATA_EXPORT bool& ConfirmInsert();
} // namespace Qumoclientdataset
