#include "Qumoflags.h"
