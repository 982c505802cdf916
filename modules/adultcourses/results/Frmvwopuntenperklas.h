#pragma once
// The points entry of one class of an adult-education institution, chosen
// in the list of the class-wise auxiliary screens, in the period of "V&an"
// and "&Tot", with the course search "Davinci cursuscode zoeken" (caption
// "VWO Hulpschermen - Klassikaal ingave punten per klas"; see TVWOPuntenForm).
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOPuntenPerKlasForm"));

#include "Frmvwopunten.h"

class QDateEdit;

class TVWOPuntenPerKlasForm : public TVWOPuntenForm
{
    QUMO_FORM_CLASS(TVWOPuntenPerKlasForm)
public:
    explicit TVWOPuntenPerKlasForm(QWidget* parent = nullptr);

    QDateEdit* DEVan() const { return FDEVan; }
    QDateEdit* DETot() const { return FDETot; }
    // The course search with the number the user typed.
    void ZoekCursusnummer(const QString& nummer);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    void ZetKlasParams() override;
    int InstellingID() const override;

private:
    void PeriodeGewijzigd(bool van);

    TQumoClientDataSet* FZoek = nullptr;
    TField* FISID = nullptr;
    QDateEdit* FDEVan = nullptr;
    QDateEdit* FDETot = nullptr;
};
