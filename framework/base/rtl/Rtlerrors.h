#pragma once
// Exception classes of the runtime-library layer.
//
// `Exception` is the common base of every error this program raises on
// purpose (the framework's EQumoError family derives from it too), so a
// handler at a user-action boundary can catch one type and show its Message().
// Destructors are out of line so that one type identity spans every shared
// library and plug-in.

#include "qumobase_export.h"

#include <QByteArray>
#include <QString>
#include <exception>

class QUMOBASE_EXPORT Exception : public std::exception
{
public:
    explicit Exception(QString message);
    ~Exception() override;

    const QString& Message() const noexcept { return FMessage; }
    void SetMessage(const QString& message);
    const char* what() const noexcept override;

private:
    QString FMessage;
    QByteArray FWhat;
};

// A text could not be converted to a number, date or Boolean, or a format
// string does not match its arguments.
class QUMOBASE_EXPORT EConvertError : public Exception
{
public:
    using Exception::Exception;
    ~EConvertError() override;
};

// An index or a duplicate in a string list.
class QUMOBASE_EXPORT EStringListError : public Exception
{
public:
    using Exception::Exception;
    ~EStringListError() override;
};

// Arithmetic out of range (currency overflow, division by zero).
class QUMOBASE_EXPORT EMathError : public Exception
{
public:
    using Exception::Exception;
    ~EMathError() override;
};
