/*
 * Builds and searches a list of institutions, each a collection item whose four properties are
 * published by name in the table below. The short CreateItem forwards to the long one, so both
 * fill an item along the same path.
 */
#include "Zerozuinstellingen.h"

QUMO_BEGIN_CLASS(TZerozuInstelling, TCollectionItem)
    .Int("ISID", &TZerozuInstelling::ISID, &TZerozuInstelling::SetISID)
    .String("InstellingsNR", &TZerozuInstelling::InstellingsNR, &TZerozuInstelling::SetInstellingsNR)
    .String("Code", &TZerozuInstelling::Code, &TZerozuInstelling::SetCode)
    .String("Naamgebruiker", &TZerozuInstelling::Naamgebruiker, &TZerozuInstelling::SetNaamgebruiker)
QUMO_END_CLASS

TZerozuInstellingen::~TZerozuInstellingen() = default;

TZerozuInstelling* TZerozuInstellingen::CreateItem(int aISID, const QString& aInstellingsnr)
{
    return CreateItem(aISID, aInstellingsnr, QString(), QString());
}

TZerozuInstelling* TZerozuInstellingen::CreateItem(int aISID, const QString& aInstellingsnr, const QString& aCode,
                                                   const QString& aNaamGebruiker)
{
    TZerozuInstelling* item = Add();
    item->SetISID(aISID);
    item->SetInstellingsNR(aInstellingsnr);
    item->SetCode(aCode);
    item->SetNaamgebruiker(aNaamGebruiker);
    return item;
}

TZerozuInstelling* TZerozuInstellingen::FindInstelling(int aISID) const
{
    // Runs from the back so that the later item wins when two carry the same id; an empty list
    // starts at -1 and skips the loop.
    for (int i = Count() - 1; i >= 0; --i) {
        if (Items(i)->ISID() == aISID)
            return Items(i);
    }
    return nullptr;
}
