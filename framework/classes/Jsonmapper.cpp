#include "Jsonmapper.h"
