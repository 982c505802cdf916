#pragma once
// One criterion of one period as an evaluation screen enters it, with the
// control it is entered in, and the list of them in the order shown. The
// results of a sheet and the deliberation of an exam list keep the same
// entry, each on the control of its own kind.

#include <QString>

#include <memory>
#include <vector>

template <typename TControl>
class TDkoResultaatItemBasis
{
public:
    TControl* Control() const { return FControl; }
    void SetControl(TControl* value) { FControl = value; }
    int VakID() const { return FVakID; }
    void SetVakID(int value) { FVakID = value; }
    int CriteriumID() const { return FCriteriumID; }
    void SetCriteriumID(int value) { FCriteriumID = value; }
    const QString& Vak() const { return FVak; }
    void SetVak(const QString& value) { FVak = value; }
    const QString& Criterium() const { return FCriterium; }
    void SetCriterium(const QString& value) { FCriterium = value; }
    int CriteriumType() const { return FCriteriumType; }
    void SetCriteriumType(int value) { FCriteriumType = value; }
    const QString& OldEvaluatiePunt() const { return FOldEvaluatiePunt; }
    void SetOldEvaluatiePunt(const QString& value) { FOldEvaluatiePunt = value; }
    const QString& OldEvaluatieText() const { return FOldEvaluatieText; }
    void SetOldEvaluatieText(const QString& value) { FOldEvaluatieText = value; }
    qint64 ResultaatID() const { return FResultaatID; }
    void SetResultaatID(qint64 value) { FResultaatID = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    const QString& Periode() const { return FPeriode; }
    void SetPeriode(const QString& value) { FPeriode = value; }
    int PeriodeID() const { return FPeriodeID; }
    void SetPeriodeID(int value) { FPeriodeID = value; }
    const QString& Gewicht() const { return FGewicht; }
    void SetGewicht(const QString& value) { FGewicht = value; }

private:
    TControl* FControl = nullptr;
    int FVakID = -1;
    int FCriteriumID = -1;
    QString FVak;
    QString FCriterium;
    int FCriteriumType = 0;
    QString FOldEvaluatiePunt;
    QString FOldEvaluatieText;
    qint64 FResultaatID = -1;
    QString FOmschrijving;
    QString FPeriode;
    int FPeriodeID = -1;
    QString FGewicht;
};

template <typename TItem>
class TDkoResultaatLijst
{
public:
    TItem* GetItem(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

protected:
    // A new entry at the end.
    TItem* Nieuw()
    {
        FItems.push_back(std::make_unique<TItem>());
        return FItems.back().get();
    }

private:
    std::vector<std::unique_ptr<TItem>> FItems;
};
