#pragma once
// The registrations of one institution, date and half day checked against
// the time windows: job 140 lists the pupils of the checked classes who did
// not register at a reader of the chosen groups ("Afwezigen") or came too
// late ("Te laat"); after review "Verwerken" records absences with the
// chosen code for the ticked rows of the tab.

#include "widgets/Qumodbform.h"

#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TAanwezigPrikkingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAanwezigPrikkingForm)
public:
    // The job id is taken at the first check run and kept for the screen's
    // life; the base cleans its rows when the screen goes.
    explicit TAanwezigPrikkingForm(QWidget* parent = nullptr);

    static constexpr int JobOmzetting = 140;

    int FISID = 0;
    int FJobID = -1;
    int FType = 1;
    int FVMNM = 1;
    int FGroepen = 1;

    TQumoClientDataSet* CDSSelectKlas() const { return FKlassen; }
    TQumoClientDataSet* CDSAfwCodes() const { return FCodes; }
    TQumoClientDataSet* CDSGroepen() const { return FGroepenCodes; }
    TQumoClientDataSet* CDSData() const { return FData; }
    TQumoLookupEdit* LEinstelling() const { return FInstelling; }
    TQumoDBDateEdit* DEDatum() const { return FDatum; }
    TQumoCustomLookupEdit* ECodeAfwezig() const { return FCode; }
    QRadioButton* RBKlasVensters() const { return FKlasVensters; }
    QRadioButton* RBTijden() const { return FTijden; }
    QRadioButton* RBVoormiddag() const { return FVoormiddag; }
    QRadioButton* RBNamiddag() const { return FNamiddag; }
    QLineEdit* EBegin() const { return FBegin; }
    QLineEdit* ETelaat() const { return FTelaat; }
    QLineEdit* EEinde() const { return FEinde; }
    QToolButton* BKiesVenster() const { return FKies; }
    QListWidget* CLBGroepen() const { return FGroepLijst; }
    QTabWidget* PCTabs() const { return FTabs; }
    // Rows of the tab (1 "Te laat", 2 "Afwezigen").
    TQumoDBgrid* Grid(int tab) const { return FGrids.value(tab); }
    QPushButton* BSelectAlles(int tab) const { return FAlles.value(tab); }
    QPushButton* BSelectNiets(int tab) const { return FNiets.value(tab); }
    QPushButton* BVerwerken(int tab) const { return FVerwerken.value(tab); }

    // The steps of the screen, as its buttons run them.
    void Nakijken();
    void Verwerken(int soort);
    void SelecteerResultaten(bool aan);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingChange();
    void VernieuwKlassen();
    void PasKlasFilterToe();
    void VinkKlassen(bool aan);
    void ModusGekozen();
    void KiesVenster();
    void BouwGroepen(TDataSet& dataSet);
    void LeesGroepen();
    void CodesOpened(TDataSet& dataSet);
    void TabGekozen(int index);
    void UpdateActions();
    void RuimJobOp();
    QStringList Tijden() const;
    bool RijVrij() const;

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FVensterLookup = nullptr;
    TQumoClientDataSet* FCodes = nullptr;
    TQumoClientDataSet* FGroepenCodes = nullptr;
    TQumoClientDataSet* FData = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSData = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    TQumoCustomLookupEdit* FCode = nullptr;
    QRadioButton* FKlasVensters = nullptr;
    QRadioButton* FTijden = nullptr;
    QRadioButton* FVoormiddag = nullptr;
    QRadioButton* FNamiddag = nullptr;
    QLineEdit* FBegin = nullptr;
    QLineEdit* FTelaat = nullptr;
    QLineEdit* FEinde = nullptr;
    QToolButton* FKies = nullptr;
    QListWidget* FGroepLijst = nullptr;
    TQumoDBgrid* FKlassenGrid = nullptr;
    QPushButton* FKlassenAlles = nullptr;
    QPushButton* FKlassenNiets = nullptr;
    QPushButton* FNakijken = nullptr;
    QTabWidget* FTabs = nullptr;
    QList<TQumoDBgrid*> FGrids;
    QList<QPushButton*> FAlles;
    QList<QPushButton*> FNiets;
    QList<QPushButton*> FVerwerken;
    bool FBezig = false;
};
