#pragma once
// The verification screen of adult-education funding: one organised module
// variant at a time, every participant with his weighted attendance around
// the registration and photo moments, the colour prognosis of fundability
// and the absence code per lesson moment; the centre's own fundable flag is
// toggled in the grid (a double click, or "N" / "F" on that column) and
// written at once. Its preference tab holds the seven colours.

#include "Vwoverificatie.h"
#include "Adminprefs.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class TColorButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOVerificatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOVerificatieForm)
public:
    explicit TVWOVerificatieForm(QWidget* parent = nullptr);

    enum TKleur { kFinancierbaar, kNietFinancierbaar, kProgFinan, kProgNietFinan, kProgFinanFotom,
                  kProgNietFinanFotom, kProgFinanZelf };
    static constexpr int AantalKleuren = 7;
    TColor Kleur(TKleur kleur) const { return FKleuren[kleur]; }
    void SetKleur(TKleur kleur, TColor value);

    // The actions of the screen.
    void Ophalen();
    void BeginVerificatie();
    void Startscherm();
    void Volgende();
    void Vorige();
    void ToggleDetails();
    // Toggles the fundability of the career of that grid row.
    void ToggleFinancierbaar(int row);
    // A key typed on a grid cell ("N" / "F" on the column "Financierbaar").
    void GridKey(int row, int column, const QString& text);
    void SelecteerCel(int row, int column);

    TVWOLoopbanen& Loopbanen() const { return *FLoopbanen; }
    TVWOLEsMomenten& Lesmomenten() const { return *FLesmomenten; }
    QTableWidget* Grid() const { return FGrid; }
    QStringList StatistiekRegels() const;
    QDate ServerDatum() const { return FServerDatum; }
    QDate WerkdatumVan() const { return FWerkdatumVan; }
    QDate WerkdatumTot() const { return FWerkdatumTot; }
    // The month ranges behind the entries of the month box (after its empty
    // first entry).
    const std::vector<std::unique_ptr<TMonthRange>>& Maanden() const { return FMaanden; }
    QString SelectieFilter() const;
    bool OpCursistenPagina() const;

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstellingChange();
    void DatumChange();
    void FilterChange();
    void VulCombo(QComboBox* combo, TDataSet* dataSet, const QString& idField, const QString& codeField,
                  const QString& omsField, const QString& filterField = QString(), int filterID = -1);
    int ComboID(QComboBox* combo) const;
    void LaadLoopbanen();
    void VulDetails();
    void TekenGrid();
    void TekenRij(int row);
    void ToonStatistieken();
    void UpdateActions();
    void SluitDetails();

    std::unique_ptr<TVWOLEsMomenten> FLesmomenten;
    std::unique_ptr<TVWOLoopbanen> FLoopbanen;
    std::vector<std::unique_ptr<TMonthRange>> FMaanden;
    std::array<TColor, AantalKleuren> FKleuren;

    int FIS_ID = -1;
    int FSC_ID = -1;
    QString FSC_INSTELLINGSNUMMER;
    QDate fWerkdatumVan;
    QDate FWerkdatumVan;
    QDate FWerkdatumTot;
    TMonthRange* FFilterMaand = nullptr;
    int FVP_ID = -1;
    int FVO_ID = -1;
    int FVOM_ID = -1;
    int FVOG_ID = -1;
    int MouseCelX = -1;
    int MouseCelY = -1;
    QDate FServerDatum;
    bool FVullen = false;

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSSelectie = nullptr;
    TQumoClientDataSet* CDSModules = nullptr;
    TQumoClientDataSet* CDSOpleidingen = nullptr;
    TQumoClientDataSet* CDSVestigingen = nullptr;
    TQumoClientDataSet* CDSLesplaatsen = nullptr;
    TQumoClientDataSet* CDSVariant = nullptr;
    TQumoClientDataSet* CDSLessen = nullptr;
    TQumoClientDataSet* CDSAfwezigheden = nullptr;
    TQumoClientDataSet* CDSLoopbanen = nullptr;
    TQumoClientDataSet* CDSTarieven = nullptr;
    TQumoClientDataSet* CDSStatussen = nullptr;
    // The rows of the two lists, read when they are printed.
    TQumoClientDataSet* CDSNietBelgen = nullptr;
    TQumoClientDataSet* CDSVrijstellingen = nullptr;
    TDataSource* DSSelectie = nullptr;
    TDataSource* DSLoopbanen = nullptr;

    QAction* AOphalen = nullptr;
    QAction* ABeginVerificatie = nullptr;
    QAction* ACancel = nullptr;
    QAction* ANext = nullptr;
    QAction* APrevious = nullptr;
    QAction* ADetails = nullptr;
    QAction* AEId = nullptr;
    QToolButton* BOphalen = nullptr;
    QToolButton* BVolgende = nullptr;
    QToolButton* BVorige = nullptr;
    QToolButton* BDetails = nullptr;

    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QComboBox* CBModule = nullptr;
    QComboBox* CBVestiging = nullptr;
    QComboBox* CBOpleiding = nullptr;
    QComboBox* CBOplGebied = nullptr;
    QComboBox* CBMaand = nullptr;
    QCheckBox* CKFinancierbaar = nullptr;
    QStackedWidget* FPaginas = nullptr;
    QWidget* FSelectiePagina = nullptr;
    QWidget* FCursistenPagina = nullptr;
    TQumoDBgrid* GRSelectie = nullptr;
    QWidget* PNDetails = nullptr;
    QLabel* LDetails = nullptr;
    QTableWidget* FGrid = nullptr;
    std::array<QLabel*, 4> LStat{};
};

// The preference tab "Verificatiescherm": the seven colours of the screen.
class TVWOVerificatieOptions : public TFormSettingsFrame
{
public:
    explicit TVWOVerificatieOptions(QWidget* parent = nullptr);
    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    TColorButton* Knop(int index) const { return FKnoppen[index]; }

private:
    std::array<TColorButton*, TVWOVerificatieForm::AantalKleuren> FKnoppen{};
};
