#include "Graph.Actionresultpart.h"

TactionResultPart::TactionResultPart() = default;
TactionResultPart::~TactionResultPart() = default;

TPublicError* TactionResultPart::error()
{
    if (!Ferror)
        Ferror = std::make_unique<TPublicError>();
    return Ferror.get();
}

void TactionResultPart::Seterror(TPublicError* value)
{
    if (value != Ferror.get())
        Ferror.reset(value);
}

QUMO_BEGIN_CLASS(TactionResultPart, TGraphObject)
    .Object<TPublicError>("error", &TactionResultPart::errorField)
QUMO_END_CLASS

namespace {
const bool actionResultJson =
    Graph::Types::Describe<TactionResultPart>().Creates("error", [](TactionResultPart& o) { return o.error(); }).Done();
}
