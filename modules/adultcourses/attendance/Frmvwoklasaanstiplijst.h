#pragma once
// The empty attendance tick lists per class of adult education.
//
// "VWO Hulpschermen: Klassikaal aanmaken lege aanwezigheidslijst/aanstiplijst":
// for the ticked classes of the institution in a class period, the report
// "Aanstiplijst" (one column per lesson moment) printed, shown or saved as
// PDF in the export folder, as many pages per class as its lesson moments
// in the counting period need (Vwoaanstiplijst). A print of the main
// window runs the same loop.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOKlasAanstiplijstForm"));

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOKlasAanstiplijstForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKlasAanstiplijstForm)
public:
    explicit TVWOKlasAanstiplijstForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSLesmomenten() const { return FLesmomenten; }
    int InstellingID() const;
    // The page being printed: its lesson moments before it; -1 outside the loop.
    int SkipCount() const { return FSkipCount; }

    void Ophalen();
    void Leegmaken();
    void AllesSelecteren(bool aan);
    // The loop over the ticked classes: 0 print, 1 preview, 2 PDF.
    void AfdrukLus(int actie);
    void UpdateActions();
    QString DefaultReportName() const override;
    // The main window's print, preview and export run the loop.
    void PrintAction(int action, const QString& reportName) override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;

private:
    void InstellingGewijzigd();
    void ActieGewijzigd();
    void KeuzeGewijzigd();
    void TelPeriode(QDate& begin, QDate& eind) const;
    void Afdrukken();
    void OpenPagina(int skip, int aantal);

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLesmomenten = nullptr;
    TQumoClientDataSet* FCursisten = nullptr;
    TDataSource* FDSKlassen = nullptr;

    TQumoLookupEdit* FLUInstelling = nullptr;
    QComboBox* FCBKlassen = nullptr;
    QComboBox* FCBHoofding = nullptr;
    QSpinBox* FSEKolommen = nullptr;
    QComboBox* FCBActie = nullptr;
    QCheckBox* FCBBeperk = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FLKlas = nullptr;
    QProgressBar* FVoortgang = nullptr;
    QToolButton* FBHoofd = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAAfdrukken = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;

    int FInstelling = -1;
    bool FBezig = false;
    int FSkipCount = -1;
    QDate FTelVan;
    QDate FTelTot;
    QDate FBegin;
    QDate FEind;
};
