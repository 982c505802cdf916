#pragma once
// The approval of enrolments: the career lines of an institution not yet
// approved (bit 16 of VL_FLAGS), of enrolments made on the school's website
// or of ordinary ones, narrowed to an enrolment period and a class. The
// user ticks lines and approves them: bit 16 is cleared on the ticked
// lines, asked first when more than one is approved.

#include "widgets/Qumodbform.h"

#include <QDate>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QShowEvent;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOCursistenIngeschrevenViaWebForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistenIngeschrevenViaWebForm)
public:
    explicit TVWOCursistenIngeschrevenViaWebForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCursisten() const { return FCDS; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoLookupEdit* Instelling() const { return FInstelling; }
    QPushButton* BOphalen() const { return FOphalen; }
    QCheckBox* NietGoedgekeurd() const { return FNietGoedgekeurd; }
    QCheckBox* DatumInschrijving() const { return FDatum; }
    TQumoDBDateEdit* Van() const { return FVan; }
    TQumoDBDateEdit* Tot() const { return FTot; }
    QCheckBox* KlasFilter() const { return FKlasFilter; }
    TQumoLookupEdit* Klas() const { return FKlas; }
    QRadioButton* ViaWeb() const { return FViaWeb; }
    QRadioButton* Gewoon() const { return FGewoon; }
    QPushButton* BGoedkeuren() const { return FGoedkeuren; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    TQumoDBgrid* Grid() const { return FGrid; }

    int InstellingID() const { return FInstellingID; }
    // "&Ophalen" or "L&eegmaken", as the button stands.
    void OphalenClick();
    void Goedkeuren();
    void Selecteer(bool selected);
    // Enables the controls as the choices allow.
    void UpdateControls();

protected:
    // The report folder's layout, else the one shipped with the module.
    QString GetReportFileName(const QString& reportName) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void showEvent(QShowEvent* event) override;

private:
    void KiesInstelling(int id);
    void DatumGewijzigd(TQumoDBDateEdit* box);
    void Ophalen();
    void Leegmaken();
    void ToonOphalen();
    int MasterInstelling() const;

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    QPushButton* FOphalen = nullptr;
    QGroupBox* FFilter = nullptr;
    QCheckBox* FNietGoedgekeurd = nullptr;
    QCheckBox* FDatum = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QCheckBox* FKlasFilter = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    QLabel* FKlasOmschrijving = nullptr;
    QGroupBox* FSoort = nullptr;
    QRadioButton* FViaWeb = nullptr;
    QRadioButton* FGewoon = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    QPushButton* FGoedkeuren = nullptr;
    int FInstellingID = -1;
    QDate FBeginDatum;
    QDate FEindDatum;
    bool FGeladen = false;
};
