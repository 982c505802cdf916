#pragma once
// The verified careers of an institution: the career lines whose organised
// module variant's registration moment lies in a range and that carry a
// chosen verification decision and/or motivation, with where the centre's
// own fundable flag deviates from the decision. With only the deviations
// shown, the ticked ones are set equal to the decision ("Gelijkstellen");
// each changed row is committed at once.

#include "Vwoverificatie.h"
#include "widgets/Qumodbform.h"

class QAction;
class QCheckBox;
class QToolButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOGeverifieerdeLoopbanenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOGeverifieerdeLoopbanenForm)
public:
    explicit TVWOGeverifieerdeLoopbanenForm(QWidget* parent = nullptr);

    void Ophalen();
    void Leegmaken();
    void ToonAfwijkingen(bool aan);
    void Gelijkstellen();
    void AllesSelecteren(bool aan);

    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    const Vwoverificatie::TBeslissingIDs& BeslissingIDs() const { return FIDs; }
    int FVWVBDefaultID() const { return FIDs.Onbekend; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingChange();
    void UpdateActions();
    void BeslissingenGeopend();

    Vwoverificatie::TBeslissingIDs FIDs;
    int FIS_ID = -1;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FBeslissingen = nullptr;
    TQumoClientDataSet* FMotiveringen = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TDataSource* DSLoopbanen = nullptr;

    QAction* AOphalen = nullptr;
    QAction* AClear = nullptr;
    QAction* AGelijkstellen = nullptr;
    QAction* ASelectAll = nullptr;
    QAction* ASelectNone = nullptr;
    QToolButton* BOphalen = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    TQumoLookupEdit* LUBeslissing = nullptr;
    TQumoLookupEdit* LUMotivering = nullptr;
    QCheckBox* CKAfwijkingen = nullptr;
    TQumoDBgrid* GRLoopbanen = nullptr;
    QWidget* PNOnder = nullptr;
};
