#pragma once
// The move of the points of arts-school evaluation sheets into the pupils'
// courses: job 289 collects the numeric results of an administrative
// group, a class or a teacher of an institution and moves them, after which
// job 280 recalculates each pupil's subject score.

#include "Dkotoekenning.h"
#include "widgets/Qumodbform.h"

#include <QColor>
#include <QVariant>

class QAction;
class QRadioButton;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOVerzamelenPuntenEvaluatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOVerzamelenPuntenEvaluatieForm)
public:
    static constexpr int JobPuntenOverbrengen = 289;
    static constexpr int JobHerberekenScore = 280;
    // The background of a row whose course holds no teacher points yet.
    static QColor MoneyGreen() { return QColor(0xC0, 0xDC, 0xC0); }

    explicit TDKOVerzamelenPuntenEvaluatieForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPunten() const { return FPunten; }
    TQumoDBgrid* GRPunten() const { return FGrid; }
    Dkotoekenning::TPuntenKeuze Keuze() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void InstellingGewijzigd();
    void KeuzeGewijzigd();
    void OphalenClick();
    void Ophalen();
    void Uitvoeren();
    void Leegmaken();
    void UpdateKnoppen();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLeerkrachten = nullptr;
    TQumoClientDataSet* FPunten = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FGroep = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    TQumoLookupEdit* FLeerkracht = nullptr;
    QRadioButton* FRBGroep = nullptr;
    QRadioButton* FRBKlas = nullptr;
    QRadioButton* FRBLeerkracht = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FLeegmaken = nullptr;
    QVariant FJobData;
    int FJobID = 0;
    bool FUitvoeren = false;
};
