#pragma once
// The classes of the school-structure module that other modules derive
// from (the institution overviews).

#include <QtGlobal>

#if defined(SCHOOLORG_LIBRARY)
#define SCHOOLORG_EXPORT Q_DECL_EXPORT
#else
#define SCHOOLORG_EXPORT Q_DECL_IMPORT
#endif
