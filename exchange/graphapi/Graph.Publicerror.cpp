#include "Graph.Publicerror.h"

TPublicErrorDetail::TPublicErrorDetail() = default;
TPublicErrorDetail::~TPublicErrorDetail() = default;
TPublicErrorDetails::TPublicErrorDetails() = default;
TPublicErrorDetails::~TPublicErrorDetails() = default;

QUMO_BEGIN_CLASS(TPublicErrorDetail, TGraphObject)
    .String("code", &TPublicErrorDetail::code, &TPublicErrorDetail::Setcode)
    .String("message", &TPublicErrorDetail::message, &TPublicErrorDetail::Setmessage)
    .String("target", &TPublicErrorDetail::target, &TPublicErrorDetail::Settarget)
QUMO_END_CLASS

TPublicInnerError::TPublicInnerError() = default;
TPublicInnerError::~TPublicInnerError() = default;

TPublicErrorDetails* TPublicInnerError::details()
{
    if (!Fdetails)
        Fdetails = std::make_unique<TPublicErrorDetails>();
    return Fdetails.get();
}

void TPublicInnerError::Setdetails(TPublicErrorDetails* value)
{
    if (value != Fdetails.get())
        Fdetails.reset(value);
}

QUMO_BEGIN_CLASS(TPublicInnerError, TGraphObject)
    .String("code", &TPublicInnerError::code, &TPublicInnerError::Setcode)
    .Collection<TPublicErrorDetails>("details", &TPublicInnerError::detailsField)
    .String("message", &TPublicInnerError::message, &TPublicInnerError::Setmessage)
    .String("target", &TPublicInnerError::target, &TPublicInnerError::Settarget)
QUMO_END_CLASS

TPublicError::TPublicError() = default;
TPublicError::~TPublicError() = default;

TPublicErrorDetails* TPublicError::details()
{
    if (!Fdetails)
        Fdetails = std::make_unique<TPublicErrorDetails>();
    return Fdetails.get();
}

void TPublicError::Setdetails(TPublicErrorDetails* value)
{
    if (value != Fdetails.get())
        Fdetails.reset(value);
}

TPublicInnerError* TPublicError::innerError()
{
    if (!FinnerError)
        FinnerError = std::make_unique<TPublicInnerError>();
    return FinnerError.get();
}

void TPublicError::SetinnerError(TPublicInnerError* value)
{
    if (value != FinnerError.get())
        FinnerError.reset(value);
}

QUMO_BEGIN_CLASS(TPublicError, TGraphObject)
    .String("code", &TPublicError::code, &TPublicError::Setcode)
    .Collection<TPublicErrorDetails>("details", &TPublicError::detailsField)
    .Object<TPublicInnerError>("innerError", &TPublicError::innerErrorField)
    .String("message", &TPublicError::message, &TPublicError::Setmessage)
    .String("target", &TPublicError::target, &TPublicError::Settarget)
QUMO_END_CLASS

namespace {
const bool detailJson = Graph::Types::Describe<TPublicErrorDetail>().Done();
const bool innerErrorJson = Graph::Types::Describe<TPublicInnerError>()
                                .Creates("details", [](TPublicInnerError& o) { return o.details(); })
                                .Done();
const bool publicErrorJson = Graph::Types::Describe<TPublicError>()
                                 .Creates("details", [](TPublicError& o) { return o.details(); })
                                 .Creates("innerError", [](TPublicError& o) { return o.innerError(); })
                                 .Done();
} // namespace
