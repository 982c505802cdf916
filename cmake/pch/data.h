// Precompiled for the libraries without widgets.
#include "base.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QVariantList>
