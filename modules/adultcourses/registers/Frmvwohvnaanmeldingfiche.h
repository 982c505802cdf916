#pragma once
// The details of one HVN row ("Fiche aanmelding"): the applicant, his
// registration and, for a placement, the placement, on three read-only
// pages of THVNFicheFrame. Opened from the HVN lists ("Details aanmelding",
// "Details plaatsing"), it follows their current row; the list says with
// SetShowPlaasting whether the placement page shows. A title line names the
// row; the print "Fiche" gives it on paper.

#include "widgets/Qumodbform.h"
#include "widgets/Screendata.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QShowEvent;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;

class THVNFicheFrame : public QWidget
{
public:
    explicit THVNFicheFrame(QWidget* parent = nullptr);

    // The row, on "DSPSelectHVNFiche" ("HA_ID"), read-only.
    TQumoClientDataSet* CDSFiche() const { return FFiche; }
    TDataSource* DSFiche() const { return FDSFiche; }
    QTabWidget* Pages() const { return FPages; }
    // The desired lesson moment of a day (0 Monday .. 6 Sunday) and part
    // (0 morning, 1 afternoon, 2 evening).
    TQumoDBCheckFlags* Lesmoment(int dagdeel, int dag) const;
    // Opens the code lists the shown fields look up.
    void OpenCodes();

private:
    void Bereken(TDataSet& ds);

    TQumoClientDataSet* FFiche = nullptr;
    TDataSource* FDSFiche = nullptr;
    QList<TQumoClientDataSet*> FCodes;
    QTabWidget* FPages = nullptr;
    QList<TQumoDBCheckFlags*> FLesmomenten;
    TScreenData FData{this};
};

class TVWOHVNAanmeldingFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOHVNAanmeldingFicheForm)
public:
    explicit TVWOHVNAanmeldingFicheForm(QWidget* parent = nullptr);

    THVNFicheFrame* Frame() const { return FFrame; }
    QLabel* Titel() const { return FTitel; }
    bool ShowPlaatsing() const { return fShowPlaatsing; }
    // false hides the page "Plaatsing".
    void SetShowPlaasting(bool value);

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void ZetTitel();

    THVNFicheFrame* FFrame = nullptr;
    QLabel* FTitel = nullptr;
    bool fShowPlaatsing = true;
};
