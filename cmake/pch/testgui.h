// Precompiled for the test programs of screens: GoogleTest beside the
// widget headers.
#include "gui.h"

#include <gtest/gtest.h>
