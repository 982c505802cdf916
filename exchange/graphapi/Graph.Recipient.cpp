#include "Graph.Recipient.h"

namespace Graph::Recipient {

TRecipient::TRecipient() = default;
TRecipient::~TRecipient() = default;

TEmailAddress* TRecipient::emailAddress()
{
    if (!FemailAddress)
        FemailAddress = std::make_unique<TEmailAddress>();
    return FemailAddress.get();
}

void TRecipient::SetemailAddress(TEmailAddress* value)
{
    if (value != FemailAddress.get())
        FemailAddress.reset(value);
}

TRecipients::TRecipients() = default;
TRecipients::~TRecipients() = default;

QUMO_BEGIN_CLASS(TRecipient, TGraphObject)
    .Object<TEmailAddress>("emailAddress", &TRecipient::emailAddressField)
QUMO_END_CLASS

namespace {
const bool recipientJson = Graph::Types::Describe<TRecipient>()
                               .Creates("emailAddress", [](TRecipient& o) { return o.emailAddress(); })
                               .Done();
}

} // namespace Graph::Recipient
