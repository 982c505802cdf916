#include "Graph.Itembody.h"

TItemBody::TItemBody() = default;
TItemBody::~TItemBody() = default;

QUMO_BEGIN_CLASS(TItemBody, TGraphObject)
    .String("content", &TItemBody::content, &TItemBody::Setcontent)
    .Enum<TBodyType>("contentType", {"text", "html"}, &TItemBody::contentType, &TItemBody::SetcontentType)
QUMO_END_CLASS

namespace {
const bool itemBodyJson = Graph::Types::Describe<TItemBody>().Done();
}
