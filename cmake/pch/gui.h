// Precompiled for the widget libraries and the feature modules.
#include "data.h"

#include <QWidget>
