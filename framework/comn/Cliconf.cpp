#include "Cliconf.h"
