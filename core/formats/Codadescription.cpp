#include "formats/Codadescription.h"

// The layouts are declarations only; this unit exists so that the header
// is compiled (and its size checks run) with the library.
