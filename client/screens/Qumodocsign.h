#pragma once
// What a screen that offers digital signing implements: the framework's
// signing parents with the institution of the document's row and the staff
// member who co-signs.

#include "basescreens_export.h"
#include "devices/Docsign.h"

class TField;

class BASESCREENS_EXPORT IQumoDocSignParent : public IDocSignParent
{
public:
    ~IQumoDocSignParent() override;
    // The field holding the institution id of the document's row, or null.
    virtual TField* GetInstellingIDField() = 0;
    // The staff member who co-signs.
    virtual int GetStafPsID() = 0;
};

class BASESCREENS_EXPORT IQumoDocSignBatchSigner : public IDocSignBatchSigner
{
public:
    ~IQumoDocSignBatchSigner() override;
    virtual TField* GetInstellingIDField() = 0;
};

namespace Qumodocsign {
// The institution id of the caller's field; -1 without a field.
BASESCREENS_EXPORT int InstellingID(TField* field);
// Gives "IS_ID" of the dataset that institution id, when it has that
// parameter.
BASESCREENS_EXPORT void SetInstellingParam(TDataSet& dataSet, TField* field);
} // namespace Qumodocsign
