#pragma once
// Gives each class of the current school year of an institution its points
// model, or takes it away: by the transfer button or by dragging a model
// onto a class (or a class onto a model). Taking a model away also removes
// the class's subject titulars and pupil grades; the server does that when
// the class row is saved.

#include "Werkjaarid.h"
#include "widgets/Qumodbform.h"

class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TPuntenModelAanKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPuntenModelAanKlasForm)
public:
    explicit TPuntenModelAanKlasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlasPuntenModel() const { return FKlassen; }
    TQumoClientDataSet* CDSBrowsePuntenModel() const { return FModellen; }
    TQumoDBgrid* GRKlassen() const { return FGRKlassen; }
    TQumoDBgrid* GRPuntenModellen() const { return FGRModellen; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KlassenBeforeOpen();
    void BOverdrachtClick();
    void BClearPuntenmodelClick();
    // A drop of one grid's row on the other: the target moves to the row
    // under the point, then the pair is made.
    void DropOn(TQumoDBgrid* target, const QPoint& point);
    TQumoDBgrid* GridOfViewport(QObject* viewport) const;

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSModellen = nullptr;
    TQumoDBgrid* FGRKlassen = nullptr;
    TQumoDBgrid* FGRModellen = nullptr;
    QPushButton* FBOverdracht = nullptr;
    QPushButton* FBClear = nullptr;
    // The work year the school-year id was looked up for.
    TWerkjaarID FSchooljaar;
    QPoint FDragStart;
    TQumoDBgrid* FDragGrid = nullptr;
};
