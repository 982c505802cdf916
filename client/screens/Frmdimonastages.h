#pragma once
// The internship declarations of pupils and course participants to the
// social-security declaration service (Dimona), per institution and school
// year: the declarations made and their status, new declarations from
// internship contracts or for whole classes, failed, refused or cancelled
// ones to submit again, and cancellations.
//
// All work runs in server job 494: preparing it writes the five lists (and
// their details) as the job's rows; the user marks rows (the marks are the
// rows' CHECKFIELD, applied to the server as they change) and the page's
// action executes the job on the marked rows. The screen follows the
// institution of its master list (the institution browser); a derived
// screen answers IsVWO: participants of adult education (true) or pupils.
//
//     class TDimonaLeerlingStagesForm : public TDimonaStagesForm
//     {
//         QUMO_FORM_CLASS(TDimonaLeerlingStagesForm)
//     public:
//         using TDimonaStagesForm::TDimonaStagesForm;
//         bool IsVWO() override { return false; }
//     };

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QShowEvent;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class BASESCREENS_EXPORT TDimonaStagesForm : public TQumoDBForm
{
public:
    explicit TDimonaStagesForm(QWidget* parent = nullptr);
    ~TDimonaStagesForm() override;

    // True for adult education's participants.
    virtual bool IsVWO() = 0;

    // --- the pages (page index = list tag)
    enum TPagina : int { pgOverzicht, pgNieuwContract, pgNieuwKlas, pgMislukt, pgAnnuleren, pgAantal };

    int ISID() const { return FISID; }
    int SJID() const { return FSJID; }
    int JobID() const { return FJobID; }
    // The number of marked rows of a list.
    int CheckedDimonas(int tag) const { return FCheckedDimonas.at(size_t(tag)); }

    // Marks (or unmarks) every row of the list; with `setCounter` its
    // counter becomes the record count (or 0).
    void SelectAll(int tag, bool select, bool setCounter);
    // Enables the page's action (posting and applying a pending mark first).
    void ADeclarationsActionUpdate();
    // Runs the page's action with the job data of its tag, then refreshes.
    void ADeclarationsActionExecute(int tag);
    // Prepares the job again and reopens the lists.
    void RefreshDimonas();

    // --- controls
    QTabWidget* pcDimona() const { return FPcDimona; }
    TQumoLookupEdit* LUInstelling() const { return FLUInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FLUSchooljaar; }
    QLabel* LURL() const { return FLURL; }
    QLabel* LTestOmgeving() const { return FLTestOmgeving; }
    QToolButton* BActionButton() const { return FBActionButton; }
    QAction* Action(int tag) const { return FActions.at(size_t(tag - 3)); }
    QAction* ASelectAll() const { return FASelectAll; }
    QAction* AUnselectAll() const { return FAUnselectAll; }
    QAction* ACommunicationOverview() const { return FACommunicationOverview; }
    QCheckBox* cbAlleKlassen() const { return FcbAlleKlassen; }
    // The kind-of-employment combo of pages 1 to 3.
    QComboBox* cbAardTewerkstelling(int page) const { return FAard.at(size_t(page - 1)); }
    QLabel* LFixedValues(int page) const { return FFixed.at(size_t(page - 1)); }
    TQumoDBgrid* GRList(int tag) const { return FGrids.at(size_t(tag)); }
    TQumoDBgrid* GRKlas() const { return FGRKlas; }
    TQumoClientDataSet* List(int tag) const { return FLists.at(size_t(tag)); }
    TQumoClientDataSet* CDSKlas() const { return FCDSKlas; }
    TQumoClientDataSet* CDSOverviewWScallData() const { return FCDSOverviewWScallData; }
    TQumoClientDataSet* CDSFailedDimonasWScallData() const { return FCDSFailedDimonasWScallData; }
    TQumoClientDataSet* CDSLeerlingContract() const { return FCDSLeerlingContract; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FillAardCombos();
    void ShowWebserviceURL();
    // Step 5: take a job id when there is none, prepare the job.
    void GetDimonas();
    // Step 6: open every list and detail on the job.
    void ShowDimonas();
    void ClearDimonas();
    void CloseDatasets();
    void ListAfterOpen(int tag);
    void ListAfterScroll(int tag);
    void CheckChanged(int tag, const QString& value);
    void KlasCheckChanged();
    void FilterKlassen();
    // Sets every row's mark (only those that differ) and applies them.
    void MarkAll(TQumoClientDataSet* list, bool select);
    void ApplyMarks(TQumoClientDataSet* list);
    void PageChanged(int page);
    void InstellingChanged();
    void SchooljaarChanged();
    void CommunicationOverview();
    void ShowError(const std::exception& error);
    int ActivePage() const;
    int AardKey(int page) const;

    int FISID = -1;
    int FSJID = -1;
    int FJobID = -1;
    std::array<int, pgAantal> FCheckedDimonas{};
    bool FInitializing = true;
    bool FSelecting = false;
    bool FShown = false;
    int FPreviousPage = 0;

    std::array<TQumoClientDataSet*, pgAantal> FLists{};
    std::array<TDataSource*, pgAantal> FSources{};
    std::array<TQumoDBgrid*, pgAantal> FGrids{};
    TQumoClientDataSet* FCDSKlas = nullptr;
    TQumoClientDataSet* FCDSOverviewWScallData = nullptr;
    TQumoClientDataSet* FCDSFailedDimonasWScallData = nullptr;
    TQumoClientDataSet* FCDSLeerlingContract = nullptr;
    TQumoClientDataSet* FCDSSchooljaar = nullptr;
    std::array<TQumoParamClientDataset*, 3> FCDSAard{};
    TQumoParamClientDataset* FCDSWebserviceURL = nullptr;
    TQumoDBgrid* FGRKlas = nullptr;

    QTabWidget* FPcDimona = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoCustomLookupEdit* FLUSchooljaar = nullptr;
    QLabel* FLURL = nullptr;
    QLabel* FLTestOmgeving = nullptr;
    QToolButton* FBActionButton = nullptr;
    std::array<QAction*, 5> FActions{};
    QAction* FASelectAll = nullptr;
    QAction* FAUnselectAll = nullptr;
    QAction* FACommunicationOverview = nullptr;
    QCheckBox* FcbAlleKlassen = nullptr;
    std::array<QComboBox*, 3> FAard{};
    std::array<QLabel*, 3> FFixed{};
};
