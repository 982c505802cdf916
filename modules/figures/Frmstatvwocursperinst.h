#pragma once
// The participant statistics of one centre in the adult-education model of
// modules: the careers of a date range or reference period per class,
// module variant, organised module variant, module, training variant,
// training, tariff, location and lesson place, as grids or bar charts with
// the totals line (whose persons, men and women are distinct over all
// careers), and printed per grouping. Opened from the menu "VWO" and from
// the link "Statistieken cursisten" of the overview of VWO institutions.

#include "Frmstatcursbasis.h"

class TStatVWOCursistenPerInstellingForm : public TStatCursistenBasisForm
{
    QUMO_FORM_CLASS(TStatVWOCursistenPerInstellingForm)
public:
    enum TStatType {
        stCount,
        stFinCount,
        stNotFinCount,
        stPersoonCount,
        stManCount,
        stVrouwCount,
        stC98,
        stlesurencursist
    };

    explicit TStatVWOCursistenPerInstellingForm(QWidget* parent = nullptr);
    ~TStatVWOCursistenPerInstellingForm() override;

    TQumoLookupEdit* LEReferteperiode = nullptr;

    TQumoClientDataSet* CDSKLassen = nullptr;
    TQumoClientDataSet* CDSModules = nullptr;
    TQumoClientDataSet* CDSModulevarianten = nullptr;
    TQumoClientDataSet* CDSIngModuleVariant = nullptr;
    TQumoClientDataSet* CDSOpleidingen = nullptr;
    TQumoClientDataSet* CDSOpleidingsvarianten = nullptr;
    TQumoClientDataSet* CDSVrijstellingInschrijvingsgeld = nullptr;
    TQumoClientDataSet* CDSSelectReferteperiode = nullptr;

protected:
    void InitDataModule() override;
    void OpenDatasets() override;
    bool Beschrijf(int groepering, int id, QString& code, QString& omschrijving) override;
    int KiesDialoog() override;
    QString Totaalregel(const QList<Cursiststat::TTotaal>& totalen) override;

private:
    void ReferteperiodeChange();
};
