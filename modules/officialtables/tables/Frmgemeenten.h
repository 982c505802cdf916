#pragma once
// The municipalities with their country: a foreign municipality has NIS
// code "99999", a Belgian one its own; the edits of an official row's
// address are disabled, an existing municipality is saved only after the
// user confirms, and "Kopieer" starts a user row from the current one.

#include "Frmofftabel.h"

class QAction;

class TGemeentenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TGemeentenForm)
public:
    explicit TGemeentenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLanden() const { return FLanden; }
    TQumoLookupEdit* LULand() const { return FLand; }
    TQumoDBEdit* ENisCode() const { return FNisCode; }
    QAction* AKopieer() const { return FKopieer; }
    // The id of Belgium (the country "00150"); raises "Kon het land ID voor
    // Belgie niet bepalen!" when there is none.
    int BelgieID();
    // Only the active countries in the pick list, or every country again.
    void BeperkLanden(bool actief);
    void Kopieer();

protected:
    void InitDataModule() override;
    void TabelGeopend() override;
    void TabelStaat() override;

private:
    bool IsBelgie();
    void VolgEdits();

    TQumoClientDataSet* FLanden = nullptr;
    TQumoLookupEdit* FLand = nullptr;
    TQumoDBEdit* FNisCode = nullptr;
    QList<QWidget*> FAdres;
    QAction* FKopieer = nullptr;
    int FBelgie = -1;
};
