#include "Db.h"
