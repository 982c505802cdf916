#pragma once
// A system library the program opens on its first use rather than at its
// start: the libraries that only some work needs (mail and web calls,
// PostgreSQL, zip files) and that bring many libraries of their own would
// otherwise all be loaded, and their symbols bound, before the first window.
//
// Each user keeps a table of the functions it calls, filled once through
// Function(); a missing library or function is an ELibraryError that names
// it, raised where the work needs it.

#include "qumobase_export.h"
#include "rtl/Rtlerrors.h"

#include <QLibrary>
#include <QMutex>
#include <QString>

class QUMOBASE_EXPORT ELibraryError : public Exception
{
public:
    using Exception::Exception;
    ~ELibraryError() override;
};

class QUMOBASE_EXPORT TLazyLibrary
{
public:
    // The library lib<name>.so.<version>.
    TLazyLibrary(const QString& name, int version);
    TLazyLibrary(const TLazyLibrary&) = delete;
    TLazyLibrary& operator=(const TLazyLibrary&) = delete;
    ~TLazyLibrary();

    // The address of the exported symbol, the library opened first if need be.
    void* Resolve(const char* symbol);

    template <typename F>
    void Bind(F& function, const char* symbol)
    {
        function = reinterpret_cast<F>(Resolve(symbol));
    }

private:
    QMutex FLock;
    QString FFileName;
    QLibrary FLibrary;
    bool FLoaded = false;
};
