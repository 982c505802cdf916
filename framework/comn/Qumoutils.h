#pragma once
// Common helpers of the client framework: the error classes every layer
// raises, the raise routines, and small services (ages, amounts in words,
// job descriptions, temporary folders and file names).
//
// Errors: throw through RaiseClientError (a check on the client failed: the
// user sees the text, the screen stays as it was), RaiseQumoError (a rule of
// the framework or a shared model failed) or RaiseServerError (the server
// refused or failed). They never return. Catch `Exception` (rtl/Rtlerrors.h)
// at the boundary of a user action and show its Message().

#include "qumoframework_export.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"

#include <QString>
#include <initializer_list>

// Base of the framework's own errors.
class QUMOFRAMEWORK_EXPORT EQumoError : public Exception
{
public:
    using Exception::Exception;
    ~EQumoError() override;
};

// A check on the client refused the user's input or action.
class QUMOFRAMEWORK_EXPORT EClientError : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EClientError() override;
};

// The application server reported a failure.
class QUMOFRAMEWORK_EXPORT EServerError : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EServerError() override;
};

// The result of ExecuteJobWithResult: an empty text means success; status 0
// is a message to show, status 1 a run with warnings that the screen lists.
struct TJobResult
{
    QString Text;
    quint8 Status = 0;

    bool Succeeded() const { return Text.isEmpty(); }
};

namespace Qumoutils {

[[noreturn]] QUMOFRAMEWORK_EXPORT void RaiseClientError(const QString& message);
[[noreturn]] QUMOFRAMEWORK_EXPORT void RaiseClientError(const QString& format,
                                                        std::initializer_list<Sysutils::FormatArg> args);
[[noreturn]] QUMOFRAMEWORK_EXPORT void RaiseQumoError(const QString& message);
[[noreturn]] QUMOFRAMEWORK_EXPORT void RaiseQumoError(const QString& format,
                                                      std::initializer_list<Sysutils::FormatArg> args);
[[noreturn]] QUMOFRAMEWORK_EXPORT void RaiseServerError(const QString& message);
[[noreturn]] QUMOFRAMEWORK_EXPORT void RaiseServerError(const QString& format,
                                                        std::initializer_list<Sysutils::FormatArg> args);

// The texts of one-character Boolean fields: Boolchars[false] is "-",
// Boolchars[true] is "+".
QUMOFRAMEWORK_EXPORT QString Boolchars(bool value);
// "+" reads as true; anything else as false.
QUMOFRAMEWORK_EXPORT bool BoolcharToBool(const QString& text);

} // namespace Qumoutils
