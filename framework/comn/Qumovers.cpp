#include "Qumovers.h"
