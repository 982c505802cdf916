#include "rtl/Currency.h"

#include <gtest/gtest.h>
