#include "OracleVectors.h"

#include <gtest/gtest.h>
