#pragma once
// The result of one item of a bulk action: its error, when it failed.

#include "cloudapi_export.h"
#include "Graph.Publicerror.h"
#include "Graph.Types.h"

#include <memory>

class CLOUDAPI_EXPORT TactionResultPart : public TGraphObject
{
    QUMO_CLASS(TactionResultPart)
public:
    TactionResultPart();
    ~TactionResultPart() override;

    // Made on first read; owned; the setter frees the error it replaces.
    TPublicError* error();
    void Seterror(TPublicError* value);
    TPublicError* errorField() const { return Ferror.get(); }
    // Whether an error object exists.
    bool HasError() const { return Ferror != nullptr; }

private:
    std::unique_ptr<TPublicError> Ferror;
};
