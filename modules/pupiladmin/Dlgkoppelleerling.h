#pragma once
// Links a pupil to a user account of the parents' website: the caller hands
// in its link dataset in insert state (Init), the user chooses the role to
// the pupil and types the pupil's link code; OK posts the row.

#include "widgets/Qumoform.h"

class QAction;
class QComboBox;
class QLineEdit;
class TDataSet;

class TKoppelLeerlingDlg : public TQumoForm
{
    QUMO_FORM_CLASS(TKoppelLeerlingDlg)
public:
    explicit TKoppelLeerlingDlg(QWidget* parent = nullptr);

    // Raises "Interne fout: dataset not asisgned" without a dataset and
    // "Dataset moet in insertmode zijn" when it is not being inserted.
    void Init(TDataSet* dataSet);
    QComboBox* CBRol() const { return FRol; }
    QLineEdit* EKoppelcode() const { return FKoppelcode; }
    QAction* AOK() const { return FOK; }
    void AOKExecute();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void VulRollen();
    void UpdateOK();

    TDataSet* FDataSet = nullptr;
    QComboBox* FRol = nullptr;
    QLineEdit* FKoppelcode = nullptr;
    QAction* FOK = nullptr;
};
