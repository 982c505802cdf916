#pragma once
// Pupil photos between the photo folder and the photo cabinet, for the
// pupils of an institution's school (on the work date or in its school
// year): every step of a run is a line of the message log ("[I]", "[W]",
// "[E]"), and a run ends with its statistics.

#include "basescreens_export.h"
#include "Fotokast.h"
#include "Frmfotobasis.h"

class QAction;
class QLabel;
class TLeerlingFotoManager;
class TQumoClientDataSet;
class TQumoLookupEdit;

// The words of a transfer screen: the pupils' screen and the
// adult-education participants' screen log the same steps in their own
// words (Fotokast::TTeksten), under their own captions.
struct TFotoKastTeksten : Fotokast::TTeksten
{
    QString Caption, TabCaption, Group, Browser;
    // The choice lists the records of the master list (keyed on SC_ID)
    // instead of the screen's own institutions.
    bool KeuzeUitMaster = false;
};

class BASESCREENS_EXPORT TLeerlingFotoInKastForm : public TFotoInKastBasisForm
{
    QUMO_FORM_CLASS(TLeerlingFotoInKastForm)
public:
    explicit TLeerlingFotoInKastForm(QWidget* parent = nullptr);
    ~TLeerlingFotoInKastForm() override;

    TQumoClientDataSet* CDSInstelling = nullptr;
    TQumoClientDataSet* CDSLeerlingFotos = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QAction* AFetch = nullptr;
    QAction* ACopyTo = nullptr;
    QAction* ACopyFrom = nullptr;
    TLeerlingFotoManager* FotoManager() const;
    void AFetchExecute() { Ophalen(); }
    void ACopyToExecute() { NaarKast(); }
    void ACopyFromExecute() { UitKast(); }

protected:
    TLeerlingFotoInKastForm(QWidget* parent, const TFotoKastTeksten& teksten);
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void PersonenLabels(TDataSet& dataSet) override;

private:
    void CDSInstellingAfterOpen(TDataSet& list);
    void LEInstellingChange();

    QLabel* FNaam = nullptr;
    TFotoKastTeksten FTeksten;
};
