#include "rtl/Win1252.h"

#include <gtest/gtest.h>
