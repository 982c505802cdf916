#pragma once
// The base of Outlook items (mail messages).

#include "cloudapi_export.h"
#include "Graph.Directoryobject.h"

#include <QDateTime>

class CLOUDAPI_EXPORT ToutlookItem : public TEntity
{
    QUMO_CLASS(ToutlookItem)
public:
    ToutlookItem();
    ~ToutlookItem() override;

    const TGraphStringArray& categories() const { return Fcategories; }
    void Setcategories(const TGraphStringArray& value) { Fcategories = value; }
    const QString& changeKey() const { return FchangeKey; }
    void SetchangeKey(const QString& value) { FchangeKey = value; }
    const QDateTime& createdDateTime() const { return FcreatedDateTime; }
    void SetcreatedDateTime(const QDateTime& value) { FcreatedDateTime = value; }
    const QDateTime& lastModifiedDateTime() const { return FlastModifiedDateTime; }
    void SetlastModifiedDateTime(const QDateTime& value) { FlastModifiedDateTime = value; }

private:
    TGraphStringArray Fcategories;
    QString FchangeKey;
    QDateTime FcreatedDateTime;
    QDateTime FlastModifiedDateTime;
};
