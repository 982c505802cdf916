#pragma once
// The notifications (signals) the Davinci register sent about the
// participants of an institution: one kind at a time, for a span of days,
// processed ones only on request. Ticking "Verwerkt?" marks a signal
// processed (bit 0 of VDS_FLAGS), unticking flips that bit back; every
// other bit stays and the row is written at once. Signals are never added
// or removed here.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWODavinciNotificatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODavinciNotificatiesForm)
public:
    explicit TVWODavinciNotificatiesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSNotificaties = nullptr;
    TQumoClientDataSet* CDSTypes = nullptr;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QComboBox* CBSoort() const { return FCBSoort; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    QCheckBox* CBVerwerkt() const { return FCBVerwerkt; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    TQumoDBgrid* Grid() const { return FGrid; }

    void Ophalen();
    void Leegmaken();
    void UpdateKnoppen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void ZetSelectieAan(bool aan);
    int SCID() const;

    TDataSource* FDSNotificaties = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QComboBox* FCBSoort = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QCheckBox* FCBVerwerkt = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    bool FSelectieAan = true;
    bool FBezig = false;
};
