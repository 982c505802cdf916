/*
 * Pairs a list form on the browse base with an edit form that exposes its dataset and keeps its
 * data source, tabs and buttons private.
 */
#pragma once
// The overview and fiche of school communities, with address, Zerozu
// folders, logo and stamp.

#include "Frmbrowsebasis.h"
#include "widgets/Qumodbform.h"

// Forward declarations are enough because the classes below hold these types by pointer only; code
// that calls into them needs the full headers.
class QPushButton;
class QTabWidget;
class TDataSource;
class TFrameImageDB;
class TQumoClientDataSet;

class TSGOverzichtForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TSGOverzichtForm)
public:
    explicit TSGOverzichtForm(QWidget* parent = nullptr);
};

class TSGFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSGFicheForm)
public:
    explicit TSGFicheForm(QWidget* parent = nullptr);
    ~TSGFicheForm() override;

    TQumoClientDataSet* CDSFScholenGemeenschap = nullptr;

private:
    void UpdateButtons();
    void TabChanged();

    TDataSource* DSSG = nullptr;
    QTabWidget* PCSG = nullptr;
    QWidget* TSLogo = nullptr;
    QWidget* TSStempel = nullptr;
    TFrameImageDB* FLogo = nullptr;
    TFrameImageDB* FStempel = nullptr;
    QPushButton* BMail = nullptr;
    QPushButton* BWWW = nullptr;
};
