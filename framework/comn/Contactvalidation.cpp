#include "Contactvalidation.h"
