#pragma once
// The counts of the staff population, without widgets: the age bracket of
// a staff member, the count lists (TCountList: a key per bracket, sex or
// both, each with its counter) and the three counts of a set of staff rows.
//
//     const Statpopulatie::TPopulatieTelling telling =
//         Statpopulatie::Tel({{QDate(1980, 5, 1), "M"}, {QDate(1985, 1, 1), "V"}}, 2024, 5);
//     // telling.PerLeeftijd: "40 - 44" 1, "35 - 39" 1 (from the last key to the first)
//
// The age is the difference of the years alone: whoever is born in 1980
// counts 44 in 2024, also before his birthday. An empty birth date reads as
// 30 December 1899, the zero date.

#include "rtl/Stringlist.h"

#include <QDate>
#include <QList>
#include <QString>

// One counter of a count list.
class TCountObject
{
public:
    int FCount = 0;
};

// A sorted list of keys (case-insensitive text order) with a counter each,
// owned by the list.
class TCountList : public TStringList
{
public:
    TCountList();
    ~TCountList() override;
    TCountList(const TCountList&) = delete;
    TCountList& operator=(const TCountList&) = delete;

    // The counter of the key; nullptr when there is none.
    TCountObject* GetCountObject(const QString& key) const;
    // The same; with `create` a key without one gets a new counter.
    TCountObject* GetCountObject(const QString& key, bool create);
    // Frees every counter, from the last to the first; with `deleteLines`
    // the keys go too.
    void FreeObjects(bool deleteLines);
};

namespace Statpopulatie {

// The zero date an empty birth date reads as.
QDate NulDatum();
// The bracket of an age of `breedte` years for one born on `geboortedatum`
// in the year `jaar`: b = (jaar - birth year) div breedte * breedte, written
// "b - (b + breedte - 1)" ("40 - 44"). A width below 1 counts as 1.
QString Leeftijdscategorie(int jaar, const QDate& geboortedatum, int breedte);

// One staff member as the population provider gives him.
struct TPopulatieRij
{
    QDate Geboortedatum; // null: empty
    QString Geslacht;
};

struct TTelling
{
    QString Key;
    int Count = 0;
};

// The three counts, each from the last key to the first (descending text
// order), as the charts show them: per age bracket, per sex, and per
// bracket and sex ("40 - 44: V"; an empty sex leaves "40 - 44: ").
struct TPopulatieTelling
{
    QList<TTelling> PerLeeftijd;
    QList<TTelling> PerGeslacht;
    QList<TTelling> PerGeslachtLeeftijd;
};

// The keys and counts of a count list from the last key to the first.
QList<TTelling> VanLaatsteNaarEerste(const TCountList& list);
// Counts the rows for the year `jaar` in brackets of `breedte` years.
TPopulatieTelling Tel(const QList<TPopulatieRij>& rijen, int jaar, int breedte);

} // namespace Statpopulatie
