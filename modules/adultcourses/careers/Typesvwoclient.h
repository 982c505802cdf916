#pragma once
// The curriculum definition of the career screens: a list of career lines
// ("curricula") that a screen fills and a dialog offers for choice.
//
//     TCurriculumDef def;
//     def.AddCurriculum(vlID, vwkID, van, tot, S("NT2 richtgraad 1"));
//     for (int i = 0; i < def.Count(); ++i) use(def.GetCurriculum(i).fID);
//
// The items keep the order in which they were added; the older
// participant module uses the same definition.

#include <QDate>
#include <QList>
#include <QString>

struct TCurriculumItem
{
    int fID = -1;         // the career line
    int fKlasID = -1;     // its class
    QString fOmschrijving; // the text shown in lists
    QDate fVan;
    QDate fTot;
};

class TCurriculumDef
{
public:
    void AddCurriculum(int id, int klasID, const QDate& van, const QDate& tot, const QString& omschrijving);
    const TCurriculumItem& GetCurriculum(int index) const { return FItems.at(index); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    QList<TCurriculumItem> FItems;
};
