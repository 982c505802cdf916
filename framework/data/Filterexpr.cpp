#include "Filterexpr.h"
