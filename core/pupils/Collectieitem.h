#pragma once
// Putting an item of an enrolment's collections in the place of another:
// the arts-school and the participants' enrolments set their items by index.

#include "comn/Qumoutils.h"
#include "comn/Streamcoll.h"

#include <QString>

#include <memory>
#include <vector>

namespace Collectieitem {

// Puts `item` at `index` of the collection in place of the item there, which
// is freed; the items after it keep their order.
template <class TColl, class TItem>
void ReplaceItem(TColl& collection, int index, std::unique_ptr<TItem> item)
{
    collection.Items(index); // raises for an index outside the collection
    if (!item)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: geen item om op plaats %d te zetten"), {index});
    std::vector<std::unique_ptr<TStreamCollectionItem>> tail;
    while (collection.Count() > index + 1)
        tail.push_back(collection.Extract(index + 1));
    collection.Delete(index);
    collection.AddItem(std::move(item));
    for (std::unique_ptr<TStreamCollectionItem>& rest : tail)
        collection.AddItem(std::move(rest));
}

} // namespace Collectieitem
