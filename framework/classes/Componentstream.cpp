#include "Componentstream.h"
