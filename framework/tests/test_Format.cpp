#include "rtl/Format.h"

#include <gtest/gtest.h>
