#pragma once
// A recipient of a mail message and a list of them. The names are taken by
// the framework's messaging recipients, hence the unit's namespace.

#include "cloudapi_export.h"
#include "Graph.Emailaddress.h"
#include "Graph.Types.h"

#include <memory>

namespace Graph::Recipient {

class CLOUDAPI_EXPORT TRecipient : public TGraphObject
{
    QUMO_CLASS(TRecipient)
public:
    TRecipient();
    ~TRecipient() override;

    // Made on first read; the recipient owns it.
    TEmailAddress* emailAddress();
    // Takes ownership and frees the address it replaces.
    void SetemailAddress(TEmailAddress* value);
    TEmailAddress* emailAddressField() const { return FemailAddress.get(); }

private:
    std::unique_ptr<TEmailAddress> FemailAddress;
};

// An owning list of recipients.
class CLOUDAPI_EXPORT TRecipients : public TCollectionOf<TRecipient>
{
public:
    TRecipients();
    ~TRecipients() override;
};

} // namespace Graph::Recipient
