#pragma once
// Decides during a registration whether the pupil is new or one of the
// listed existing pupils ("Selectie leerling").
//
//     TIWSearchLeerlingDialog dlg(this);
//     dlg.InitConnection(connection);
//     dlg.cdsLeerling()->ParamByName("Geboortedatum")->SetValue(datum);   // the caller fills
//     dlg.cdsLeerling()->Open();                                          // (or filters) the list
//     if (dlg.ShowModal() == mrOk) id = dlg.LeerlingID();                 // -1: a new pupil
//
// OK is enabled for "Leerling is nieuw", or for "Bestaande leerling:" with
// rows in the list; a double click on a row chooses that pupil. Cancelling
// gives -1.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QPushButton;
class QRadioButton;
class TCustomQumoConnection;
class TDataSourceWatch;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TIWSearchLeerlingDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIWSearchLeerlingDialog)
public:
    explicit TIWSearchLeerlingDialog(QWidget* parent = nullptr);
    ~TIWSearchLeerlingDialog() override;

    // The connection the pupil list reads on.
    void InitConnection(std::shared_ptr<TCustomQumoConnection> connection);

    int LeerlingID() const { return FLeerlingID; }
    void SetLeerlingID(int id) { FLeerlingID = id; }

    TQumoClientDataSet* cdsLeerling() const { return FLeerlingen; }
    TQumoDBgrid* DBGLeerling() const { return FGrid; }
    QRadioButton* RBBestaand() const { return FBestaand; }
    QRadioButton* RBNew() const { return FNieuw; }
    QAction* AOK() const { return FOKAction; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

    // Re-evaluates OK (after the caller filled or filtered the list).
    void UpdateOK();

private:
    void AOKExecute();

    int FLeerlingID = -1;
    std::unique_ptr<TDataSourceWatch> FWatch;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QRadioButton* FBestaand = nullptr;
    QRadioButton* FNieuw = nullptr;
    QAction* FOKAction = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
