#include "Datetime.h"
