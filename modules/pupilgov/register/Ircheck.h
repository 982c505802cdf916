#pragma once
// The check of a capacity tree ("Nakijken"): the tree as plain objects
// (TCapaciteit), the level types a main structure allows under each level,
// and the capacities it requires, with the first year A and B of secondary
// education ("006246", "006247") kept together.

#include "types/Admtypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTreeWidgetItem;

// One capacity of the check tree; the root stands for no capacity.
class TCapaciteit
{
public:
    TCapaciteit() = default;
    TCapaciteit(int id, int type, QTreeWidgetItem* node, bool heeftIndicator);
    TCapaciteit(const TCapaciteit&) = delete;
    TCapaciteit& operator=(const TCapaciteit&) = delete;

    // A new child, appended and returned.
    TCapaciteit* Add(int id, int type, QTreeWidgetItem* node, bool heeftIndicator);
    void Clear();
    TCapaciteit* GetChild(int index) const;
    int GetChildrenCount() const;

    int Id = -1;
    int Type = -1;
    QTreeWidgetItem* Node = nullptr;
    bool HeeftIndicator = false;
    // What the check reads besides: the level (IRC_NIVEAU_FK), the
    // description (the tree's first column) and, for a main structure,
    // its code.
    int Niveau = -1;
    QString Omschrijving;
    QString Code;

private:
    std::vector<std::unique_ptr<TCapaciteit>> FChildren;
};

namespace Ircheck {

// What the check needs to know of the institution.
struct TContext
{
    THoofdStructuur Hoof = hsOnbekend;
    bool Campus = false;
    QString HoofCode; // the school's main structure code, for the error
    // The groups of the first year A and B (-1 when the school has none).
    int AG1A = -1;
    int AG1B = -1;
    // The members of the combinations in order: (combination, group).
    QList<std::pair<int, int>> CombinatieLeden;
};

struct TUitkomst
{
    QStringList Meldingen;
    QString Fout; // the check stopped here (the messages before it stay)
};

// The level types allowed under a node; raises EClientError for a main
// structure a school of hs111/hs211 may not use.
QList<int> ToegelatenKinderen(const TContext& context, const TCapaciteit& node);

// The check of the tree under `root`; "Geen opmerkingen" when it finds
// nothing.
TUitkomst Nakijken(const TCapaciteit& root, const TContext& context);

} // namespace Ircheck
