#pragma once
// The shortage models of an institution: a period model, a threshold, the
// periods and totals whose shortages select pupils, those shown in the
// result and the levels (subject part, subject) the check runs on. The
// ticked periods live in TM_DETAILS: 32-bit little-endian integers, version
// 1, then the count and ids of the selection list and of the result list.

#include "widgets/Qumodbform.h"

#include <QList>

class QListWidget;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

namespace Tekortenmodel {

inline constexpr int MaxKolommen = 40;

// The detail blob of the two lists of period ids.
QByteArray Details(const QList<int>& selectie, const QList<int>& resultaat);
// Reads it back; false (and nothing read) for a blob of another version or
// one cut short. An empty blob is two empty lists.
bool LeesDetails(const QByteArray& blob, QList<int>& selectie, QList<int>& resultaat);

} // namespace Tekortenmodel

class TTekortenModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTekortenModelForm)
public:
    explicit TTekortenModelForm(QWidget* parent = nullptr);
    ~TTekortenModelForm() override;

    TQumoClientDataSet* CDSTekortenModellen() const { return FModellen; }
    QTabWidget* Pages() const { return FPages; }
    QListWidget* LBSelectie() const { return FSelectie; }
    QListWidget* LBResultaat() const { return FResultaat; }
    bool PeriodePaginasZichtbaar() const;

    // Reads the periods of the model into both lists and ticks them.
    void LaadPeriodes();
    // Writes the ticks into TM_DETAILS (raises above 40 per list).
    void BewaarVinkjes();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void NewRecord(TDataSet& dataSet);
    void ToonPeriodePaginas(bool zichtbaar);
    void ToonVinkjes();
    bool PeriodePaginaActief() const;
    void PaginaGewisseld(int index);

    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FPeriodeModellen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TDataSource* FDSModellen = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FFiche = nullptr;
    QWidget* FPaginaSelectie = nullptr;
    QWidget* FPaginaResultaat = nullptr;
    QListWidget* FSelectie = nullptr;
    QListWidget* FResultaat = nullptr;
    // The periods the lists show, in their order.
    QList<int> FPeriodeIDs;
    // The lists show the ticks of the current record.
    bool FGeladen = false;
    bool FVult = false;
    int FVorigePagina = 0;
};
