#include "Compression.h"
