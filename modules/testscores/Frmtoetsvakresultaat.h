/*
 * The screen's state turns on FJobID and on whether the result dataset is open. While it is closed
 * the lookups can be changed and the id fields follow them; after a fetch with rows the lookups
 * are locked and the id ties those rows to the server job. The totals and the average describe
 * only the current pupil and are recomputed on each scroll. The accessors hand out the form's own
 * controls and datasets without transferring ownership.
 */
#pragma once
// The learning-area results of one pupil group in one report period: a row
// per pupil (server job 186 prepares them with the stored results, or
// recalculated from the tests), beside it the chosen pupil's tests of that
// area and period with their weighted average, which "&Toepassen" takes
// over. "Ver&werken" applies the rows and runs the job, which stores them.

#include "Toetsschermen.h"
#include "widgets/Qumodbform.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TToetsVakResultaatForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsVakResultaatForm)
public:
    explicit TToetsVakResultaatForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVakResultaat() const { return FResultaten; }
    TQumoClientDataSet* CDSToetsen() const { return FToetsen; }
    TQumoClientDataSet* CDSLeergebieden() const { return FGebieden; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FSchooljaar; }
    TQumoCustomLookupEdit* LUGroep() const { return FGroep; }
    TQumoCustomLookupEdit* LUPeriode() const { return FPeriode; }
    TQumoCustomLookupEdit* LULeergebied() const { return FGebied; }
    QLineEdit* EDGemiddelde() const { return FGemiddeldeEdit; }
    QLabel* LBToetsenVan() const { return FToetsenVan; }
    QCheckBox* CBVolgend() const { return FVolgend; }
    QAction* AOphalen() const { return FOphalen; }
    int JobID() const { return FJobID; }
    int Gemiddelde() const { return iGemiddelde; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    TCloseQueryResult CloseQuery() override;
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void SelectieGewijzigd();
    void GroepGewijzigd();
    void Ophalen();
    void Herbereken();
    void Verwerken();
    void Leegmaken();
    void Toepassen();
    void CalcGemiddeldeVanToetsen();
    void UpdateActies();
    // The flag asks the job for points recalculated from the tests instead of the stored ones.
    QVariantList JobData(bool herberekenen) const;

    // As a member object it exists before the constructor body runs, which binds the institution
    // and school year lookups to its datasets.
    TToetsSelecties FSelecties{this};
    TQumoClientDataSet* FResultaten = nullptr;
    TQumoClientDataSet* FToetsen = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FGebieden = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    TQumoCustomLookupEdit* FGroep = nullptr;
    TQumoCustomLookupEdit* FPeriode = nullptr;
    TQumoCustomLookupEdit* FGebied = nullptr;
    QLineEdit* FGemiddeldeEdit = nullptr;
    QLabel* FToetsenVan = nullptr;
    QCheckBox* FVolgend = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FPaneel = nullptr;
    // One button for two actions: it offers Ophalen until rows are fetched, then Verwerken, and
    // returns to Ophalen after Leegmaken.
    QToolButton* FOphaalKnop = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FVerwerken = nullptr;
    QAction* FHerbereken = nullptr;
    QAction* FToepassen = nullptr;
    QAction* FLeegmaken = nullptr;

    // Copies of the choices in FSelecties, updated when a lookup changes. A value of -1 means not
    // chosen, and the dependent lists open only when all three are 0 or higher.
    qint64 iDV_ID = -1;
    qint64 iIS_ID = -1;
    qint64 iSJ_ID = -1;
    QString sSJ_CODE;
    // Stays -1 while there is no job; the code treats only values above 0 as a real id.
    int FJobID = -1;
    qint32 iTotPunt = 0;
    qint32 iTotGewicht = 0;
    qint32 iGemiddelde = 0;
    bool FBezig = false;
};
