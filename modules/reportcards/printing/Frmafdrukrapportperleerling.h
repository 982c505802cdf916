#pragma once
// Printing the report cards of one class for the pupils the user ticks,
// without preparation on the server: "Ophalen" reads the class's pupils and
// print models; the run prints, previews or exports the ticked pupils' cards
// in one job, or files one PDF per pupil in the report cabinet "LLRAP".
// The class comes from the master browser (the classes with a points
// model), the institution code from a screen above it.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class TAfdrukDataModule;
class TDataSourceWatch;
class TMgrJobNaarKast;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TReportPrintJob;

// One ticked pupil.
struct TSelectedItem
{
    int FLLID = -1;
    int FIUID = -1;
    int FLBID = -1;
};

// The ticked pupils in the order they were ticked, known by career id.
class TSelection
{
public:
    int Count() const { return int(FItems.size()); }
    const TSelectedItem& Items(int index) const { return FItems.at(index); }
    int IndexOf(int lbID) const;
    bool IsSelected(int lbID) const { return IndexOf(lbID) >= 0; }
    void Add(int llID, int iuID, int lbID);
    void Remove(int lbID);
    void Clear() { FItems.clear(); }

private:
    QList<TSelectedItem> FItems;
};

class TAfdrukRapportenPerLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfdrukRapportenPerLeerlingForm)
public:
    explicit TAfdrukRapportenPerLeerlingForm(QWidget* parent = nullptr);
    ~TAfdrukRapportenPerLeerlingForm() override;

    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSAfdrukModellen = nullptr;
    const TSelection& Selected() const { return FSelected; }
    // Ticks or unticks the pupil of the career, as the user does in the grid.
    void Vink(int lbID, bool aan);
    void SetActie(int mode);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;

private:
    void UpdateActions();
    void KlasChanged();
    void AFetchExecute();
    void AfdrukModelChanged();
    void ActieChanged();
    void CalcFields(TDataSet& dataSet);
    void MarkeringGewijzigd(TDataSet& dataSet);
    void SelecteerAlles(bool selected);
    void Start(int mode);
    void PrintHandler(TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel);
    QString KlasCode() const;
    // Asks whether the run goes on after the failure; No cancels it.
    void VraagVerder(const QString& fout);

    TDataSource* FDSLeerlingen = nullptr;
    std::unique_ptr<TDataSourceWatch> FKlassen;
    // The first source above with the institution code.
    std::unique_ptr<TDataSourceWatch> FInstelling;
    TQumoCustomLookupEdit* FLEKlas = nullptr;
    TQumoCustomLookupEdit* FLEAfdrukModel = nullptr;
    QComboBox* FCBAction = nullptr;
    QComboBox* FCBSort = nullptr;
    QCheckBox* FCBPrintAfwezigheden = nullptr;
    TQumoDBDateEdit* FDEPrintAfwezigVan = nullptr;
    TQumoDBDateEdit* FDEPrintAfwezigTot = nullptr;
    TQumoDBgrid* FGleerlingen = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAPrint = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;

    int FKlasID = -1;
    int FMRID = -1;
    QString FMRCode;
    TSelection FSelected;
    bool FCalcSelected = false;
    bool FBusy = false;
    bool FCanceled = false;
    TReportPrintJob* FCurrentJob = nullptr;
    TAfdrukDataModule* FDrukker = nullptr;
    std::unique_ptr<TMgrJobNaarKast> FMgrJobNaarKast;
    QString FDataFile;
    QSet<TReportPrintJob*> FMislukt;
};
