/*
 * Implements the collections behind the registration-file import: one describes the expected
 * columns, the other holds the pupils. A column starts with its name and no position; once its
 * index in the file is known, it can be looked up by name and given that position. Both
 * collections replace an element by copying into the existing item, so pointers to items stay
 * usable. The property registrations cover the plain values, while Assign copies the nested ones
 * too.
 */
#include "pupils/Meldjeaan.h"

// --- TMeldJeAanItem ----------------------------------------------------------

QUMO_BEGIN_CLASS(TMeldJeAanItem, TCollectionItem)
    .String("CSVName", &TMeldJeAanItem::CSVName, &TMeldJeAanItem::SetCSVName)
    .Int("CSVPosition", &TMeldJeAanItem::CSVPosition, &TMeldJeAanItem::SetCSVPosition)
QUMO_END_CLASS

TMeldJeAanItem::TMeldJeAanItem() = default;
TMeldJeAanItem::~TMeldJeAanItem() = default;

// Copies only between items of this type. Another source goes to the base class, which decides
// what happens with it.
void TMeldJeAanItem::Assign(const TPersistent& source)
{
    if (const auto* item = dynamic_cast<const TMeldJeAanItem*>(&source)) {
        FCSVName = item->FCSVName;
        FCSVPosition = item->FCSVPosition;
        return;
    }
    TCollectionItem::Assign(source);
}

// --- TMeldJeAanBestand -------------------------------------------------------

QUMO_BEGIN_CLASS(TMeldJeAanBestand, TCollection)
QUMO_END_CLASS

TMeldJeAanBestand::TMeldJeAanBestand() = default;
TMeldJeAanBestand::~TMeldJeAanBestand() = default;

// Builds on the inherited Add, so the new item is already in the collection when its name and
// position are filled in.
TMeldJeAanItem* TMeldJeAanBestand::Add(const QString& aCSVName, int aCSVPosition)
{
    TMeldJeAanItem* item = Add();
    item->SetCSVName(aCSVName);
    item->SetCSVPosition(aCSVPosition);
    return item;
}

TMeldJeAanItem* TMeldJeAanBestand::Add(const QString& aCSVName)
{
    return Add(aCSVName, -1);
}

// Scans from the front and compares exactly, so "naam" does not find "Naam". If a name was added
// twice, the later item is never returned. Callers must be ready for nullptr when the file has an
// unexpected column.
TMeldJeAanItem* TMeldJeAanBestand::GetMeldJeAanItemByCSVName(const QString& aCSVName) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->CSVName() == aCSVName)
            return Items(i);
    return nullptr;
}

TMeldJeAanItem* TMeldJeAanBestand::GetMeldJeAanItem(int index) const
{
    return Items(index);
}

void TMeldJeAanBestand::SetMeldJeAanItem(int index, const TMeldJeAanItem& item)
{
    // Goes through Assign rather than swapping pointers: the item at index keeps its identity and
    // the caller keeps its own item.
    Items(index)->Assign(item);
}

// --- TMeldJeAanLeerling ------------------------------------------------------

QUMO_BEGIN_CLASS(TMeldJeAanLeerling, TCollectionItem)
    .String("Naam", &TMeldJeAanLeerling::Naam, &TMeldJeAanLeerling::SetNaam)
    .String("Voornaam", &TMeldJeAanLeerling::Voornaam, &TMeldJeAanLeerling::SetVoornaam)
    .String("Geboorteplaats", &TMeldJeAanLeerling::Geboorteplaats, &TMeldJeAanLeerling::SetGeboorteplaats)
    .String("Rijksregisternummer", &TMeldJeAanLeerling::Rijksregisternummer, &TMeldJeAanLeerling::SetRijksregisternummer)
    .String("Geslacht", &TMeldJeAanLeerling::Geslacht, &TMeldJeAanLeerling::SetGeslacht)
    .DateTime("GebDat", &TMeldJeAanLeerling::GebDat, &TMeldJeAanLeerling::SetGebDat)
    .String("Opmerking", &TMeldJeAanLeerling::Opmerking, &TMeldJeAanLeerling::SetOpmerking)
    .Int("DBID", &TMeldJeAanLeerling::DBID, &TMeldJeAanLeerling::SetDBID)
QUMO_END_CLASS

TMeldJeAanLeerling::TMeldJeAanLeerling() = default;
TMeldJeAanLeerling::~TMeldJeAanLeerling() = default;

// Copies member by member, so a new field has to be added here by hand or copies will silently
// lack it.
void TMeldJeAanLeerling::Assign(const TPersistent& source)
{
    if (const auto* l = dynamic_cast<const TMeldJeAanLeerling*>(&source)) {
        FNaam = l->FNaam;
        FVoornaam = l->FVoornaam;
        FGeboorteplaats = l->FGeboorteplaats;
        FRijksregisternummer = l->FRijksregisternummer;
        FGeslacht = l->FGeslacht;
        FGebDat = l->FGebDat;
        // The address and both parents are not among the registered properties above; a copy that
        // went by those properties alone would miss them.
        FOffAdres = l->FOffAdres;
        FVader = l->FVader;
        FMoeder = l->FMoeder;
        FOpmerking = l->FOpmerking;
        // The copy refers to the same database pupil as its source.
        FDBID = l->FDBID;
        return;
    }
    TCollectionItem::Assign(source);
}

// --- TMeldJeAanLeerlingen ----------------------------------------------------

QUMO_BEGIN_CLASS(TMeldJeAanLeerlingen, TCollection)
QUMO_END_CLASS

TMeldJeAanLeerlingen::TMeldJeAanLeerlingen() = default;
TMeldJeAanLeerlingen::~TMeldJeAanLeerlingen() = default;

TMeldJeAanLeerling* TMeldJeAanLeerlingen::GetMeldJeAanLeerling(int index) const
{
    return Items(index);
}

// Overwrites the pupil at index in place; every value it held is lost, DBID included.
void TMeldJeAanLeerlingen::SetMeldJeAanLeerling(int index, const TMeldJeAanLeerling& leerling)
{
    Items(index)->Assign(leerling);
}
