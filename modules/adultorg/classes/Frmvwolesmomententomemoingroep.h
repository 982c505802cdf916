#pragma once
// The class memos of many classes made from their lesson moments: the user
// chooses an institution of the master list, "O&phalen" lists the classes
// of its school in the school year of the work date ("DSPBrowseVWOKlas"),
// he ticks classes, and "Aanma&ken" runs server job 328 for every ticked
// class in the order they were ticked, then tells how many classes got
// their memo. "&Leegmaken" forgets the institution and the list.

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

class QAction;
class QProgressBar;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOLesmomentenToMemoInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOLesmomentenToMemoInGroepForm)
public:
    explicit TVWOLesmomentenToMemoInGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlassen = nullptr;
    TIDList& Aangevinkt() { return FAangevinkt; }
    TQumoDBgrid* GKlassen() const { return FGKlassen; }
    QProgressBar* PBVoortgang() const { return FPBVoortgang; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void KiesInstelling();
    void OphalenClick();
    void AanmakenClick();
    void LeegmakenClick();
    void Selecteer(bool alles);
    void UpdateActions();

    int FISID = -1;
    int FSCID = -1;
    bool FBezig = false;
    TIDList FAangevinkt;
    TDataSource* FDSKlassen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBgrid* FGKlassen = nullptr;
    QProgressBar* FPBVoortgang = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAAanmaken = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
};
