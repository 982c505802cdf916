#include "rtl/Stringlist.h"

#include <gtest/gtest.h>
