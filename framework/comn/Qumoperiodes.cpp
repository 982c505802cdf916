#include "Qumoperiodes.h"
