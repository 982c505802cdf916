#pragma once
// The curricula a print of the older module may cover: one item per
// curriculum with its class, period and description, in the order the
// screen lists them (the curricula dialog, Dlgselcurricula.h, picks from it).

#include <QDate>
#include <QList>
#include <QString>

class TCurriculumItem
{
public:
    TCurriculumItem() = default;
    TCurriculumItem(int id, int klasID, const QDate& van, const QDate& tot, const QString& omschrijving)
        : fID(id), fKlasID(klasID), fOmschrijving(omschrijving), fTot(tot), fVan(van)
    {
    }

    int ID() const { return fID; }
    int KlasID() const { return fKlasID; }
    const QString& Omschrijving() const { return fOmschrijving; }
    const QDate& Van() const { return fVan; }
    const QDate& Tot() const { return fTot; }

private:
    int fID = 0;
    int fKlasID = 0;
    QString fOmschrijving;
    QDate fTot;
    QDate fVan;
};

class TCurriculumDef
{
public:
    void AddCurriculum(int id, int klasID, const QDate& van, const QDate& tot, const QString& omschrijving)
    {
        FItems.append(TCurriculumItem(id, klasID, van, tot, omschrijving));
    }
    const TCurriculumItem& GetCurriculum(int index) const { return FItems.at(index); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    QList<TCurriculumItem> FItems;
};
