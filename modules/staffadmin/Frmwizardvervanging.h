#pragma once
// "Vervangingen personeelslid": a staff member takes over, in one go, the
// assignments of a colleague during one of the colleague's service
// interruptions. The server (job 30) proposes the colleague's assignments
// with the hours still to replace; the user selects rows and sets hours;
// the server creates the replacing assignments. One job id serves the whole
// wizard and is cleaned however the wizard closes.

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class TField;
class QPushButton;
class QTabWidget;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TWizardVervangingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWizardVervangingForm)
public:
    explicit TWizardVervangingForm(QWidget* parent = nullptr);
    ~TWizardVervangingForm() override;

    // What the assignments tab hands over.
    void SetPSID(int psID) { FPSID = psID; }
    void SetPeriode(const QDate& begin, const QDate& eind);
    // -1: every institution can be chosen.
    void SetISID(int isID);

    int ISID() const { return FISID; }
    int VPSID() const { return FVPSID; }
    int DOID() const { return FDOID; }
    int JobID() const { return FJobID; }
    QDate OpDatum() const { return FOpDatum; }
    bool Uitgevoerd() const { return FUitgevoerd; }

    TQumoClientDataSet* CDSSelectInstelling() const { return FInstelling; }
    TQumoClientDataSet* CDSSelectPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSSelectDO() const { return FDO; }
    TQumoClientDataSet* CDSVervangingOpdrachten() const { return FRows; }
    TQumoClientDataSet* CDSVervangers() const { return FVervangers; }

    void KiesInstelling(int isID);
    void KiesPersoneel(int psID);
    void KiesDO(int doID);
    void SetBeginDatum(const QDate& date);
    // "&Opdrachten" (prepare) or "&Vervangen" (execute).
    QAction* AOpdrachten() const { return FAOpdrachten; }
    QAction* AVervangen() const { return FAVervangen; }
    void Opdrachten();
    void Vervangen();
    // "Deselecteer alle opdrachten" / "Selecteer alle opdrachten".
    QPushButton* BSelecteer() const { return FBSelecteer; }
    void SelecteerAlle();
    void Afsluiten();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QVariantList JobData() const;
    void OpenPersoneel();
    void OpenDO();
    void UpdateActions();
    void SluitRijen();
    void CleanVervangJob();
    void ValidateUren(TField& field);
    void PageChanged(int index);

    int FISID = -1;
    int FPSID = -1;
    int FVPSID = -1;
    int FDOID = -1;
    int FJobID = -1;
    QDate FOpDatum;
    QDate FBeginDatum;
    QDate FEindDatum;
    bool BSelected = true;
    bool FUitgevoerd = false;
    TQumoClientDataSet* FInstelling = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FDO = nullptr;
    TQumoClientDataSet* FRows = nullptr;
    TQumoClientDataSet* FVervangers = nullptr;
    TQumoClientDataSet* FOpleiding = nullptr;
    TQumoClientDataSet* FStudieGebied = nullptr;
    TQumoClientDataSet* FModule = nullptr;
    TQumoCustomLookupEdit* FLEInstelling = nullptr;
    TQumoCustomLookupEdit* FLEPersoneel = nullptr;
    TQumoCustomLookupEdit* FLEDO = nullptr;
    TQumoDBDateEdit* FBegin = nullptr;
    QAction* FAOpdrachten = nullptr;
    QAction* FAVervangen = nullptr;
    QPushButton* FBActie = nullptr;
    QPushButton* FBSelecteer = nullptr;
    QTabWidget* FPages = nullptr;
    bool FOpening = false;
};
