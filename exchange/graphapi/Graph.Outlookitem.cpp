#include "Graph.Outlookitem.h"

ToutlookItem::ToutlookItem() = default;
ToutlookItem::~ToutlookItem() = default;

QUMO_BEGIN_CLASS(ToutlookItem, TEntity)
    .String("changeKey", &ToutlookItem::changeKey, &ToutlookItem::SetchangeKey)
    .DateTime("createdDateTime", [](const ToutlookItem& o) { return Graph::Types::ToDateTime(o.createdDateTime()); },
              [](ToutlookItem& o, double v) { o.SetcreatedDateTime(Graph::Types::FromDateTime(v)); })
    .DateTime("lastModifiedDateTime",
              [](const ToutlookItem& o) { return Graph::Types::ToDateTime(o.lastModifiedDateTime()); },
              [](ToutlookItem& o, double v) { o.SetlastModifiedDateTime(Graph::Types::FromDateTime(v)); })
QUMO_END_CLASS

namespace {
const bool outlookItemJson = Graph::Types::Describe<ToutlookItem>().Done();
const bool outlookItemArrays =
    Graph::Types::StringArray<ToutlookItem>("categories", &ToutlookItem::categories, &ToutlookItem::Setcategories);
} // namespace
