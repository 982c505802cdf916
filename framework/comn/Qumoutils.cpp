/*
 * Builds the text of a client, framework or server error and throws it as the matching class, and
 * converts between bool and its one-character text.
 */
#include "Qumoutils.h"

// Defined out of line, so that the class's virtual table has one home in this library.
EQumoError::~EQumoError() = default;
EClientError::~EClientError() = default;
EServerError::~EServerError() = default;

namespace Qumoutils {

void RaiseClientError(const QString& message)
{
    throw EClientError(message);
}

void RaiseClientError(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    // Format runs before the throw: if it raises an error itself, that one reaches the caller
    // instead.
    throw EClientError(Sysutils::Format(format, args));
}

void RaiseQumoError(const QString& message)
{
    throw EQumoError(message);
}

void RaiseQumoError(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EQumoError(Sysutils::Format(format, args));
}

void RaiseServerError(const QString& message)
{
    throw EServerError(message);
}

void RaiseServerError(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EServerError(Sysutils::Format(format, args));
}

QString Boolchars(bool value)
{
    return value ? QStringLiteral("+") : QStringLiteral("-");
}

bool BoolcharToBool(const QString& text)
{
    // The comparison is exact, so "+ " with a blank reads as false.
    return text == QLatin1String("+");
}

} // namespace Qumoutils
