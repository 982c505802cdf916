#pragma once
// An institution's structured clauses (its own, kind 3, and the official
// read-only ones, kind 4) with their not-admitted education forms,
// exceptions, subdivisions and finalities, and its standard exclusion notes
// with their not-admitted basic options and packages.

#include "widgets/Qumodbform.h"

class QAction;
class QTabWidget;
class QLabel;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TClausuleringDiscimusForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TClausuleringDiscimusForm)
public:
    explicit TClausuleringDiscimusForm(QWidget* parent = nullptr);
    ~TClausuleringDiscimusForm() override;

    TQumoClientDataSet* CDSClausuleringen = nullptr;
    TQumoClientDataSet* CDSKGLJ = nullptr;
    // The clause's detail rows, by kind.
    TQumoClientDataSet* CDSONDV = nullptr;
    TQumoClientDataSet* CDSUitzonderingen = nullptr;
    TQumoClientDataSet* CDSOnderverdelingen = nullptr;
    TQumoClientDataSet* CDSFINA = nullptr;

    // Whether the current row may change: the institution's own kind 3.
    bool Wijzigbaar();
    // Opens the details dialog on the current clause.
    void BewerkDetails();
    QAction* ActBewerkDetails = nullptr;

protected:
    void InitDataModule() override;

private:
    void BeforePostClausulering(TDataSet& dataSet);
    void OpenDetails();
    void UpdateCaptions();
    void UpdateBewerkDetails();

    TDataSource* DSClausuleringen = nullptr;
    bool FVanuitDetails = false;
    QTabWidget* PCClausulering = nullptr;
    QWidget* TSOnderverdeling = nullptr;
    QLabel* LOnderverdeling = nullptr;
    TQumoDBgrid* GOnderverdelingen = nullptr;
    qint64 FDetailsVan = -1;
};

class TSpecificatieDiscimusForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSpecificatieDiscimusForm)
public:
    explicit TSpecificatieDiscimusForm(QWidget* parent = nullptr);
    ~TSpecificatieDiscimusForm() override;

    TQumoClientDataSet* CDSSpecificaties = nullptr;
    TQumoClientDataSet* CDSBasisopties = nullptr;
    TQumoClientDataSet* CDSPakketten = nullptr;

    // Opens the details dialog on the current exclusion note.
    void BewerkDetails();
    QAction* ActBewerkDetails = nullptr;

private:
    void OpenDetails();
    void UpdateBewerkDetails();

    TDataSource* DSSpecificaties = nullptr;
    qint64 FDetailsVan = -1;
    bool FVanuitDetails = false;
};
