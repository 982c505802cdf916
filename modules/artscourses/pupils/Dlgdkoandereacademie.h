#pragma once
// The other-academy dialog and the attest picker of arts-school enrolments.
//
// "Wijziging andere academie": once "Betaald in andere academie" of an
// enrolment is set, the official fee of a domain leaves the enrolment's
// amounts due (delete mode); once it is cleared, the fee is computed for a
// domain under a reduction and added (add mode). Both go through job 469
// of the enrolments screen, under the job id the screen hands in; the
// dialog cleans the job when it closes.
//
// Add mode: "Bereken inschrijfgeld" prepares the job and shows the fee it
// proposes (the two extras may be changed); the button then reads
// "Inschrijfgeld leegmaken", which cleans the job, takes a new job id and
// lets the user choose again. OK needs a domain and, in add mode, a
// reduction and a computed fee.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QString>

class QLabel;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBEdit;
class TQumoForm;

class TDKOAndereAcademieDialog : public TQumoDlg
{
public:
    explicit TDKOAndereAcademieDialog(QWidget* parent = nullptr);
    // Owns: the job rows of job 469 under its job id, cleaned when it goes.
    ~TDKOAndereAcademieDialog() override;

    // What the dialog works on, before it is shown: the screen that runs
    // the job, the arts-school enrolment, a fresh job id, whether the fee
    // goes (an other academy is now set), the other academy's name and
    // municipality and the current school's name.
    void Init(TQumoForm* scherm, int diuID, int jobID, bool verwijderen, const QString& academie,
              const QString& gemeente, const QString& school);

    int JobID() const { return FJobID; }
    bool Verwijderen() const { return FVerwijderen; }
    bool Berekend() const { return FBerekend; }
    // The job data: DIU_ID, reduction, domain, delete flag, empty.
    QVariant JobData() const;

    QLabel* LTitel = nullptr;
    QLabel* LTekst = nullptr;
    TQumoCustomLookupEdit* LUDomein = nullptr;
    TQumoCustomLookupEdit* LUReductie = nullptr;
    QLabel* LReductie = nullptr;
    QPushButton* BBereken = nullptr;
    QWidget* PInschrijfgeld = nullptr;
    TQumoDBEdit* EDOfficieel = nullptr;
    TQumoDBEdit* EDExtra = nullptr;
    TQumoDBEdit* EDExtraDMW = nullptr;
    TQumoDBEdit* EDTotaal = nullptr;
    QPushButton* BOK = nullptr;
    TQumoClientDataSet* CDSDomeinen() const { return FDomeinen; }
    TQumoClientDataSet* CDSVoorstel() const { return FVoorstel; }

    void BerekenClick();
    void UpdateOK();
    void OKClick();

protected:
    void done(int result) override;

private:
    void Leegmaken();
    void Opruimen();

    TQumoForm* FScherm = nullptr;
    int FDIUID = -1;
    int FJobID = -1;
    bool FVerwijderen = false;
    bool FBerekend = false;
    bool FOpgeruimd = false;
    TQumoClientDataSet* FDomeinen = nullptr;
    TQumoClientDataSet* FBetaald = nullptr;
    TQumoClientDataSet* FTeBetalen = nullptr;
    TQumoClientDataSet* FReducties = nullptr;
    TQumoClientDataSet* FVoorstel = nullptr;
    TDataSource* FDSVoorstel = nullptr;
    TScreenData FData{this};
};

// "Nieuw attest": the rows of a data source (the reduction attests a
// payment may get) in a grid; a double click or "&Ok" closes with OK and
// the caller reads the chosen row from its own dataset.
class TQumoDBgrid;

class TVeranderAttestDialog : public TQumoDlg
{
public:
    explicit TVeranderAttestDialog(QWidget* parent = nullptr);

    void SetDatasource(TDataSource* source);
    TQumoDBgrid* Grid() const { return FGrid; }

private:
    TQumoDBgrid* FGrid = nullptr;
};
