#include "Streamcoll.h"
