#pragma once
// The pupil groups of a pupil (the tab "Groepen" of the pupil file): the
// groups the pupil's enrolment is a member of beside those of the
// institution, moved between both lists with four buttons; a group is
// chosen once.

#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

class TGroepenVanLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGroepenVanLeerlingForm)
public:
    explicit TGroepenVanLeerlingForm(QWidget* parent = nullptr);
    ~TGroepenVanLeerlingForm() override;

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSBeschikbareGroepen() const { return FBeschikbaar; }
    TQumoDBgrid* GRGroepen() const { return FGRGroepen; }
    TQumoDBgrid* GRBeschikbaar() const { return FGRBeschikbaar; }
    QAction* Action(const QString& objectName) const;
    int LeerlingID() const { return FLeerlingID; }

    // The buttons: the groups selected in the available list, every
    // available group, the memberships selected, every membership.
    void AToevoegenExecute();
    void AAllesToevoegenExecute();
    void AVerwijderenExecute();
    void AAllesVerwijderenExecute();
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    QList<int> GeselecteerdeRijen(TQumoDBgrid* grid) const;

    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TDataSource* FDSGroepen = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TQumoDBgrid* FGRGroepen = nullptr;
    TQumoDBgrid* FGRBeschikbaar = nullptr;
    std::unique_ptr<TRecSelectionManager> FSelectie;
    QList<QAction*> FActions;
    int FLeerlingID = -1;
};
