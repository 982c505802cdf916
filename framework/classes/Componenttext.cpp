#include "Componenttext.h"
