// Precompiled for the test programs without widgets: GoogleTest beside the
// QtCore and standard headers.
#include "base.h"

#include <gtest/gtest.h>
