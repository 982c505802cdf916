#include "Qumodocsign.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

IQumoDocSignParent::~IQumoDocSignParent() = default;
IQumoDocSignBatchSigner::~IQumoDocSignBatchSigner() = default;

namespace Qumodocsign {

int InstellingID(TField* field)
{
    return field ? field->AsInteger() : -1;
}

void SetInstellingParam(TDataSet& dataSet, TField* field)
{
    if (auto* client = dynamic_cast<TQumoClientDataSet*>(&dataSet))
        if (TParam* param = client->FindParam(QStringLiteral("IS_ID")))
            param->SetValue(InstellingID(field));
}

} // namespace Qumodocsign
