#pragma once
// "CVO Vrijstellingen" (tab "Vrijstellingen"): the organised units the
// participant is exempted from, in every school enrolment; only the rows of
// the enrolment of the master row ("IU_ID") can be edited or deleted, and a
// new exemption belongs to it. The unit is chosen in the unit dialog, which
// opens on the training chosen the time before.

#include "widgets/Qumodbform.h"

class QToolButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBEdit;
class TQumoDBgrid;

class TOSPVrijstellingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOSPVrijstellingenForm)
public:
    explicit TOSPVrijstellingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVrijstellingen() const { return FCDS; }
    QToolButton* EenheidKnop() const { return FEenheidKnop; }
    TQumoDBEdit* RedenEdit() const { return FReden; }
    TQumoDBCheckFlags* PapierenBox() const { return FPapieren; }
    // The training chosen last in the unit dialog (0 when the screen opens).
    int LaatsteOpleiding() const { return FOpleiding; }
    // The master's enrolment; -1 without one.
    int EigenInschrijving() const;
    bool IsEigenRij() const;
    void KiesEenheid();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void ZetActies();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TField* FInuitVeld = nullptr;
    TDataSource* FInuitMaster = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FEenheidKnop = nullptr;
    TQumoDBEdit* FReden = nullptr;
    TQumoDBCheckFlags* FPapieren = nullptr;
    int FOpleiding = 0;
};
