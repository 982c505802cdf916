#include "Idlist.h"
