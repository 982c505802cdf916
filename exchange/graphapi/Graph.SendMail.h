#pragma once
// The body of a send-mail request: the message and whether to keep a copy.

#include "cloudapi_export.h"
#include "Graph.Message.h"

#include <memory>

class CLOUDAPI_EXPORT TSendMail : public TGraphObject
{
    QUMO_CLASS(TSendMail)
public:
    TSendMail();
    ~TSendMail() override;

    // Made on first read; owned. The setter frees the message it replaces.
    TMessage* Message();
    void SetMessage(TMessage* value);
    TMessage* MessageField() const { return FMessage.get(); }
    bool SaveToSentItems() const { return FSaveToSentItems; }
    void SetSaveToSentItems(bool value) { FSaveToSentItems = value; }

    // "me/sendmail"
    QString Endpoint() const override;
    static QString ClassEndpoint();

private:
    std::unique_ptr<TMessage> FMessage;
    bool FSaveToSentItems = false;
};
