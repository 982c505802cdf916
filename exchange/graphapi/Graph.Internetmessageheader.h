#pragma once
// One internet header of a mail message, and a list of them.

#include "cloudapi_export.h"
#include "Graph.Types.h"

class CLOUDAPI_EXPORT TinternetMessageHeader : public TGraphObject
{
    QUMO_CLASS(TinternetMessageHeader)
public:
    TinternetMessageHeader();
    ~TinternetMessageHeader() override;

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& Value() const { return FValue; }
    void SetValue(const QString& value) { FValue = value; }

private:
    QString FName;
    QString FValue;
};

class CLOUDAPI_EXPORT TinternetMessageHeaders : public TCollectionOf<TinternetMessageHeader>
{
public:
    TinternetMessageHeaders();
    ~TinternetMessageHeaders() override;
};
