#include "Qumodbparams.h"
