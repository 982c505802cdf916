#pragma once
// The waiting list of adult education. "VWO Hulpschermen: Verwerking
// wachtlijst" (tab "Wachtlijst") lists the career lines of one school that
// wait on a full organised module variant (bit 0 of VL_FLAGS) in the
// period chosen, following the institution chosen above, and processes
// them: "&Schrijf in op" enrols the current line directly through job 347,
// or hands all the participant's waiting lines to the enrolment wizard in
// waiting-list mode; "&Verwijder" takes the line off the list (job 333),
// with its enrolment when the option says so and it has nothing else.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOVerwerkWachtlijstForm"));
//
// The screen keeps one job id for its whole life. Before a run writes its
// course rows the rows of an earlier run are removed; a wizard's
// completion takes the lines of its rows off the waiting list. The start
// of a line moves to a later enrolment date, never to an earlier one.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QPointer>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TVWOInschrijfWizardForm;

class TVWOVerwerkWachtlijstForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOVerwerkWachtlijstForm)
public:
    explicit TVWOVerwerkWachtlijstForm(QWidget* parent = nullptr);

    // The periods of "Toon wachtlijst voor".
    enum TPeriode { pWerkdatum = 0, pWerkjaar = 1, pVorigSchooljaar = 2, pVolgendSchooljaar = 3 };

    TQumoClientDataSet* CDSWachtlijst() const { return FWachtlijst; }
    TQumoClientDataSet* CDSJobData() const { return FJobData; }
    QRadioButton* RBPeriode(int periode) const { return FPeriode[periode]; }
    TQumoDBDateEdit* DEInschrijfDatum() const { return FDatum; }
    QPushButton* BSchrijfIn() const { return FSchrijfIn; }
    QPushButton* BVerwijder() const { return FVerwijder; }
    QCheckBox* CBOpenWizard() const { return FOpenWizard; }
    QCheckBox* CBVerwijderInschrijving() const { return FVerwijderInschrijving; }
    TVWOInschrijfWizardForm* Wizard() const { return FWizardForm.data(); }
    int WachtlijstJobID() const { return FJobID; }
    // How often the list was read from the server.
    int AantalKeerGeopend() const { return FGeopend; }

    // The dates of a period around the work date.
    static std::pair<QDate, QDate> Periode(int periode, const QDate& werkdatum);

    void ToonPeriode(bool forceer);
    void SchrijfIn();
    void Verwijder();
    void WachtlijstVerwerkingOK();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    int MasterISID() const;
    int MasterSCID() const;
    bool HeeftRijen() const;
    void UpdateControls();
    void OpenJobData();
    void SchrijfJobRij(const QDate& inschrijfDatum);
    void VerwijderVorigeRun();
    static void ToonJobTekst(const QString& tekst);

    TQumoClientDataSet* FWachtlijst = nullptr;
    TDataSource* FDSWachtlijst = nullptr;
    TQumoClientDataSet* FJobData = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QRadioButton* FPeriode[4] = {};
    TQumoDBDateEdit* FDatum = nullptr;
    QPushButton* FSchrijfIn = nullptr;
    QCheckBox* FOpenWizard = nullptr;
    QPushButton* FVerwijder = nullptr;
    QCheckBox* FVerwijderInschrijving = nullptr;
    QPointer<TVWOInschrijfWizardForm> FWizardForm;
    int FJobID = -1;
    int FGeopend = 0;
    int FWizardLeerling = -1;
    QDate FWizardDatum;
};
