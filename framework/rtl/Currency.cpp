#include "Currency.h"
