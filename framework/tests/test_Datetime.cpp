#include "rtl/Datetime.h"

#include <gtest/gtest.h>
