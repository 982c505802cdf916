#include "Embeddedserver.h"
