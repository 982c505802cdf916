#include "Zending.h"
