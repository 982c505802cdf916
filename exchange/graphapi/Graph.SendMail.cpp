#include "Graph.SendMail.h"

TSendMail::TSendMail() = default;
TSendMail::~TSendMail() = default;

TMessage* TSendMail::Message()
{
    if (!FMessage)
        FMessage = std::make_unique<TMessage>();
    return FMessage.get();
}

void TSendMail::SetMessage(TMessage* value)
{
    if (value != FMessage.get())
        FMessage.reset(value);
}

QString TSendMail::Endpoint() const
{
    return ClassEndpoint();
}

QString TSendMail::ClassEndpoint()
{
    return QStringLiteral("me/sendmail");
}

QUMO_BEGIN_CLASS(TSendMail, TGraphObject)
    .Object<TMessage>("Message", &TSendMail::MessageField)
    .Bool("SaveToSentItems", &TSendMail::SaveToSentItems, &TSendMail::SetSaveToSentItems)
QUMO_END_CLASS

namespace {
const bool sendMailJson =
    Graph::Types::Describe<TSendMail>().Creates("Message", [](TSendMail& o) { return o.Message(); }).Done();
}
