#include "rtl/Textutils.h"

#include <gtest/gtest.h>
