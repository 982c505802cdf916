#pragma once
// The licence profiles of a communication entity: each names licences of
// the entity's tenant that the server assigns together, and per licence
// the service plans that stay switched off. Licences and switched-off plans
// move through two record selections; "Licenties ophalen" fetches the
// tenant's licences anew (job 418 for the entity).

#include "widgets/Qumodbform.h"

#include <memory>

class QLabel;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

class TO365LicentieProfielenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365LicentieProfielenForm)
public:
    explicit TO365LicentieProfielenForm(QWidget* parent = nullptr);
    ~TO365LicentieProfielenForm() override;

    TQumoClientDataSet* CDSProfielen() const { return FCDSProfielen; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FCDSBeschikbaar; }
    TQumoClientDataSet* CDSLicenties() const { return FCDSLicenties; }
    TQumoClientDataSet* CDSPlannen() const { return FCDSPlannen; }
    TQumoClientDataSet* CDSUitgeschakeld() const { return FCDSUit; }

    void LicentieToevoegen();
    void LicentieVerwijderen();
    void PlanUitschakelen();
    void PlanInschakelen();
    void LicentiesOphalen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BuildLayout();
    void Herfilter();
    void UpdateButtons();
    bool ProfielInRust() const;

    TDataSource* FEntiteit = nullptr;
    TQumoClientDataSet* FCDSProfielen = nullptr;
    TDataSource* FDSProfielen = nullptr;
    TQumoClientDataSet* FCDSBeschikbaar = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TQumoClientDataSet* FCDSLicenties = nullptr;
    TDataSource* FDSLicenties = nullptr;
    TQumoClientDataSet* FCDSPlannen = nullptr;
    TDataSource* FDSPlannen = nullptr;
    // The licence's plans unfiltered: the names of the switched-off ones.
    TQumoClientDataSet* FCDSAllePlannen = nullptr;
    TQumoClientDataSet* FCDSUit = nullptr;
    TDataSource* FDSUit = nullptr;
    std::unique_ptr<TRecSelectionManager> FSelLicenties;
    std::unique_ptr<TRecSelectionManager> FSelPlannen;

    QLabel* FLEntiteit = nullptr;
    QLabel* FLToeTeKennen = nullptr;
    QToolButton* FBToevoegen = nullptr;
    QToolButton* FBVerwijderen = nullptr;
    QToolButton* FBUitschakelen = nullptr;
    QToolButton* FBInschakelen = nullptr;
    QAction* FAOphalen = nullptr;
    bool FHerfilteren = false;
};
