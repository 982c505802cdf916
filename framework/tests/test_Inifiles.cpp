#include "rtl/Inifiles.h"

#include <gtest/gtest.h>
