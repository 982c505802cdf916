#include "Textutils.h"
