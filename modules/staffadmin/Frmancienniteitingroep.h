#pragma once
// The seniority calculation for many staff members of a community at once.
// Choose a school community and a date: "&Voorbereiden" lists the
// community's staff of that school year, "&Berekenen" runs the seniority
// tab's calculation (jobs 99 and, with the partition option, 301) for every
// ticked staff member, one after the other, and shows per row what failed.
// "&Annuleren" stops before the next staff member, or closes the list when
// nothing runs.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QMap>
#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Frmancienniteitingroep {

inline constexpr int JobBerekenen = 99;
inline constexpr int JobPartitie = 301;

} // namespace Frmancienniteitingroep

class TAncienniteitInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAncienniteitInGroepForm)
public:
    explicit TAncienniteitInGroepForm(QWidget* parent = nullptr);
    ~TAncienniteitInGroepForm() override;

    TQumoClientDataSet* CDSSelectSG() const { return FSelectSG; }
    TQumoClientDataSet* CDSSelectPS() const { return FSelectPS; }
    TQumoLookupEdit* LESG() const { return FLESG; }
    TQumoDBDateEdit* DEDatum() const { return FDEDatum; }
    QCheckBox* CBPartitie() const { return FCBPartitie; }
    QProgressBar* PBVoortgang() const { return FPBVoortgang; }
    QToolButton* BMain() const { return FBMain; }
    int SGID() const { return FSGID; }
    bool Busy() const { return FBusy; }
    bool Canceled() const { return FCanceled; }
    // The error text of each staff member's calculation, by staff id.
    const QMap<int, QString>& Remarks() const { return FRemarks; }

    void Prepare();
    void Execute();
    void Cancel();
    void SelectAll(bool selected);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void SGChanged();
    void CloseStaffList();
    void UpdateActions();
    void CalcFields(TDataSet& dataSet);

    TQumoClientDataSet* FSelectSG = nullptr;
    TQumoClientDataSet* FSelectPS = nullptr;
    TDataSource* FDSSelectPS = nullptr;
    TQumoLookupEdit* FLESG = nullptr;
    QLabel* FLSGNaam = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QCheckBox* FCBPartitie = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QProgressBar* FPBVoortgang = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FACancel = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QToolButton* FBMain = nullptr;
    int FSGID = -1;
    QDate FDate;
    bool FBusy = false;
    bool FCanceled = false;
    QMap<int, QString> FRemarks;
};
