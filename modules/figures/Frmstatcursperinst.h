#pragma once
// The course-participant statistics of one centre in the older model of
// units: the curricula of a date range per class, unit, administrative
// group, training, study area, type of fee exemption, location and lesson
// place, as grids or bar charts with the totals line, and printed per
// grouping. Reached through the link "Statistieken cursisten" of the
// overview of adult-education institutions.

#include "Frmstatcursbasis.h"

class TStatCursistenPerInstellingForm : public TStatCursistenBasisForm
{
    QUMO_FORM_CLASS(TStatCursistenPerInstellingForm)
public:
    // The statistic types, one per counter of the model.
    enum TStatType {
        stCount,
        stFinCount,
        stNotFinCount,
        stPersoonCount,
        stManCount,
        stVrouwCount,
        stKredietUren,
        stC98,
        stlesurencursist
    };

    explicit TStatCursistenPerInstellingForm(QWidget* parent = nullptr);
    ~TStatCursistenPerInstellingForm() override;

    QAction* ASchooljaar = nullptr;
    QPushButton* BSchooljaar = nullptr;

    TQumoClientDataSet* CDSKLassen = nullptr;
    TQumoClientDataSet* CDSEenheden = nullptr;
    TQumoClientDataSet* CDSAdmGroepen = nullptr;
    TQumoClientDataSet* CDSOpleidingen = nullptr;
    TQumoClientDataSet* CDSStudiegebied = nullptr;
    TQumoClientDataSet* CDSVrijstellingInschrijvingsgeld = nullptr;

protected:
    void OpenDatasets() override;
    bool Beschrijf(int groepering, int id, QString& code, QString& omschrijving) override;
    int KiesDialoog() override;
};
