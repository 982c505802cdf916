#include "Mgrapp.h"
