#include "Inifiles.h"
