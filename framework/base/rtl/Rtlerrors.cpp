/*
 * Keeps each message as a QString and as the UTF-8 bytes what() points into until SetMessage
 * replaces them.
 */
#include "Rtlerrors.h"

// FWhat reads FMessage, since message is already moved from.
Exception::Exception(QString message) : FMessage(std::move(message)), FWhat(FMessage.toUtf8()) {}

Exception::~Exception() = default;

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    FWhat = FMessage.toUtf8();
}

const char* Exception::what() const noexcept
{
    return FWhat.constData();
}

EConvertError::~EConvertError() = default;
EStringListError::~EStringListError() = default;
EMathError::~EMathError() = default;
