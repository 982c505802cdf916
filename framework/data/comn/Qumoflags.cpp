// The flag routines are constexpr and live in the header; this unit only
// checks that the header stands on its own.
#include "Qumoflags.h"
