#pragma once
// The body of a mail message: its content and whether that is text or HTML.

#include "cloudapi_export.h"
#include "Graph.Types.h"

enum class TBodyType : quint8 { text, html };

class CLOUDAPI_EXPORT TItemBody : public TGraphObject
{
    QUMO_CLASS(TItemBody)
public:
    TItemBody();
    ~TItemBody() override;

    const QString& content() const { return Fcontent; }
    void Setcontent(const QString& value) { Fcontent = value; }
    TBodyType contentType() const { return FcontentType; }
    void SetcontentType(TBodyType value) { FcontentType = value; }

private:
    QString Fcontent;
    TBodyType FcontentType = TBodyType::text;
};
