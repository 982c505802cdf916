#include "Rapporten.h"
