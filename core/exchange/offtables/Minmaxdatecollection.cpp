/*
 * Keeps one date range per code in a vector of owned items. ProcessMinMax finds the code's item by
 * a linear scan, appends one when there is none and otherwise stretches its two ends, with Earlier
 * deciding both, so null dates follow one rule throughout.
 */
#include "exchange/offtables/Minmaxdatecollection.h"

TMinMaxDateItem::TMinMaxDateItem(const QString& ACode, const QDateTime& AMinDate, const QDateTime& AMaxDate)
    : FCode(ACode)
    , FMaxDate(AMaxDate)
    , FMinDate(AMinDate)
{
}

TMinMaxDateCollection::TMinMaxDateCollection() = default;

TMinMaxDateCollection::~TMinMaxDateCollection() = default;

bool TMinMaxDateCollection::Earlier(const QDateTime& a, const QDateTime& b)
{
    // Testing b first makes two null dates compare as not earlier. ProcessMinMax therefore never
    // replaces a null minimum, while a null maximum gives way to the first real end date.
    if (!b.isValid())
        return false;
    if (!a.isValid())
        return true;
    return a < b;
}

TMinMaxDateItem* TMinMaxDateCollection::AddMinMax(const QString& ACode, const QDateTime& ABeginDatum,
                                                  const QDateTime& AEindDatum)
{
    FItems.push_back(std::make_unique<TMinMaxDateItem>(ACode, ABeginDatum, AEindDatum));
    return FItems.back().get();
}

TMinMaxDateItem* TMinMaxDateCollection::GetMinMax(const QString& ACode) const
{
    const QString folded = ACode.toCaseFolded();
    for (const auto& item : FItems) {
        if (item->Code().toCaseFolded().localeAwareCompare(folded) == 0)
            return item.get();
    }
    return nullptr;
}

TMinMaxDateItem* TMinMaxDateCollection::ProcessMinMax(const QString& ACode, const QDateTime& ABeginDatum,
                                                      const QDateTime& AEindDatum)
{
    TMinMaxDateItem* item = GetMinMax(ACode);
    if (!item)
        return AddMinMax(ACode, ABeginDatum, AEindDatum);
    if (Earlier(ABeginDatum, item->MinDate()))
        item->SetMinDate(ABeginDatum);
    if (Earlier(item->MaxDate(), AEindDatum))
        item->SetMaxDate(AEindDatum);
    return item;
}
