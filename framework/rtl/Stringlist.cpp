#include "Stringlist.h"
