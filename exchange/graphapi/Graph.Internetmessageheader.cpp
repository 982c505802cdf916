#include "Graph.Internetmessageheader.h"

TinternetMessageHeader::TinternetMessageHeader() = default;
TinternetMessageHeader::~TinternetMessageHeader() = default;

TinternetMessageHeaders::TinternetMessageHeaders() = default;
TinternetMessageHeaders::~TinternetMessageHeaders() = default;

QUMO_BEGIN_CLASS(TinternetMessageHeader, TGraphObject)
    .String("Name", &TinternetMessageHeader::Name, &TinternetMessageHeader::SetName)
    .String("Value", &TinternetMessageHeader::Value, &TinternetMessageHeader::SetValue)
QUMO_END_CLASS

namespace {
const bool headerJson = Graph::Types::Describe<TinternetMessageHeader>().Done();
}
