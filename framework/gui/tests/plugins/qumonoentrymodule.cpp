// A library in the plug-in folder that is no module: it lacks the entry point.

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int qumo_something_else()
{
    return 1;
}
