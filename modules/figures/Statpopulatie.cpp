/*
 * Counts staff rows per age bracket, per sex and per both. Tel derives the bracket of each row and
 * raises one counter in each of three sorted lists; VanLaatsteNaarEerste then copies keys and
 * numbers out before the lists go out of scope and free their counters. The results therefore hold
 * plain values and no pointer into a list.
 */
#include "Statpopulatie.h"

// --- TCountList

TCountList::TCountList()
{
    SetSorted(true);
    SetCaseSensitive(false);
}

TCountList::~TCountList()
{
    FreeObjects(false);
}

TCountObject* TCountList::GetCountObject(const QString& key) const
{
    int index = -1;
    if (!Find(key, index))
        return nullptr;
    return static_cast<TCountObject*>(Objects(index));
}

TCountObject* TCountList::GetCountObject(const QString& key, bool create)
{
    TCountObject* counter = GetCountObject(key);
    if (!counter && create) {
        // Only a missing key is added, so keys that differ in case alone share one counter under
        // the first spelling: after "m", an "M" raises the counter of "m".
        counter = new TCountObject;
        AddObject(key, counter);
    }
    return counter;
}

void TCountList::FreeObjects(bool deleteLines)
{
    // Runs backwards, so that Delete(i) shifts no entry still to be visited.
    for (int i = Count() - 1; i >= 0; --i) {
        delete static_cast<TCountObject*>(Objects(i));
        SetObjects(i, nullptr);
        if (deleteLines)
            Delete(i);
    }
}

namespace Statpopulatie {

QDate NulDatum()
{
    return QDate(1899, 12, 30);
}

QString Leeftijdscategorie(int jaar, const QDate& geboortedatum, int breedte)
{
    const int w = breedte < 1 ? 1 : breedte;
    const QDate datum = geboortedatum.isValid() ? geboortedatum : NulDatum();
    // Integer division towards zero, as Pascal's div.
    const int b = (jaar - datum.year()) / w * w;
    // Born in 1987, year 2024, width 10: 37 / 10 * 10 = 30 gives "30 - 39"; width 1 gives "37 -
    // 37".
    return QString::number(b) + QStringLiteral(" - ") + QString::number(b + w - 1);
}

QList<TTelling> VanLaatsteNaarEerste(const TCountList& list)
{
    QList<TTelling> tellingen;
    for (int i = list.Count() - 1; i >= 0; --i) {
        const auto* counter = static_cast<const TCountObject*>(list.Objects(i));
        tellingen.append(TTelling{list.Strings(i), counter ? counter->FCount : 0});
    }
    return tellingen;
}

TPopulatieTelling Tel(const QList<TPopulatieRij>& rijen, int jaar, int breedte)
{
    TCountList leeftijd;
    TCountList geslacht;
    TCountList geslachtLeeftijd;
    for (const TPopulatieRij& rij : rijen) {
        const QString categorie = Leeftijdscategorie(jaar, rij.Geboortedatum, breedte);
        leeftijd.GetCountObject(categorie, true)->FCount++;
        geslachtLeeftijd.GetCountObject(categorie + QStringLiteral(": ") + rij.Geslacht, true)->FCount++;
        geslacht.GetCountObject(rij.Geslacht, true)->FCount++;
    }
    return TPopulatieTelling{VanLaatsteNaarEerste(leeftijd), VanLaatsteNaarEerste(geslacht),
                             VanLaatsteNaarEerste(geslachtLeeftijd)};
}

} // namespace Statpopulatie
