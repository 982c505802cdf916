#pragma once
// The screen "Toekennen Stamboeknummers" that assigns register numbers in
// bulk to the enrolments of one institution through server job 312. "&Voorbereiden"
// prepares the job (the enrolments without a number whose enrolment date is
// to come, or has passed) and lists its rows, ticked; the user unticks what
// must wait and "&Toekennen" (the same button) executes the job, after which
// the rows show the numbers and what was done. "&Annuleren" cleans the job
// and frees the choice of institution and dates again. A held job is cleaned
// before every new preparation and when the screen closes.

#include "widgets/Qumodbform.h"

#include <QString>
#include <QVariant>

class QAction;
class QRadioButton;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TStamboekToekennenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStamboekToekennenForm)
public:
    static constexpr int JobStamboekToekennen = 312;

    explicit TStamboekToekennenForm(QWidget* parent = nullptr);
    ~TStamboekToekennenForm() override;

    // The job's rows ("DSPDiscimusStamboekSelectLeerlingen").
    TQumoClientDataSet* CDSDiscimusStamboekSelectLeerlingen = nullptr;

    // -1 while no job is held.
    int JobID() const { return FJobID; }
    // The data of the last preparation: institution, 0 or 1.
    const QVariant& JobData() const { return FJobData; }
    // Re-evaluates the actions and the button's action.
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void VoorbereidenClick();
    void ToekennenClick();
    void AnnulerenClick();
    void SelecteerAlles(bool selected);
    void InstellingChange();
    // Cleans a held job (Null data), closes the rows, id -1.
    void CleanHeldJob();
    void SetKeuzeEnabled(bool enabled);

    int FJobID = -1;
    QVariant FJobData;
    qint64 FLaatsteInstelling = -1;
    bool FVoorbereid = false;
    TDataSource* FDSLeerlingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QRadioButton* FRBToekomstig = nullptr;
    QRadioButton* FRBVerstreken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FBUitvoeren = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAToekennen = nullptr;
    QAction* FAAnnuleren = nullptr;
    QAction* FASelectieAlles = nullptr;
    QAction* FASelectieNiets = nullptr;
};
