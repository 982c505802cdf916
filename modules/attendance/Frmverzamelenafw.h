#pragma once
// Lets the server collect the absence codes of chosen months (job 129),
// for the whole institution or for classes ticked in the list that job 14
// builds for the work date. Nothing is shown afterwards: other screens read
// what was collected.

#include "widgets/Qumodbform.h"

#include <QList>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVerzamelenAfwForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVerzamelenAfwForm)
public:
    static constexpr int JobVerzamelen = 129;
    static constexpr int ScopeKlas = 2;
    static constexpr int ScopeInstelling = 3;

    explicit TVerzamelenAfwForm(QWidget* parent = nullptr);
    ~TVerzamelenAfwForm() override;

    int KlasJobID() const { return FKlasJobID; }
    TQumoClientDataSet* CDSKlassen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    bool HeleInstelling() const;
    QList<int> Maanden() const;
    void InstellingChange();
    void ScopeChange();
    void SluitKlassen();
    void Ophalen();
    void Verzamelen();
    void Selecteer(bool selected);
    void UpdateActions();

    int FISID = -1;
    int FKlasJobID = -1;
    bool FGetoond = false;
    bool FGesloten = false;
    TDataSource* FDSKlassen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    QList<QCheckBox*> FMaanden;
    QButtonGroup* FRGScope = nullptr;
    TQumoDBgrid* FGRKlassen = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
};
