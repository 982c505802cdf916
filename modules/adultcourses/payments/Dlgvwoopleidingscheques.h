#pragma once
// "Bedrag in opleidingscheques": a number of paper training vouchers of one
// face value (5, 10 or 25 euro) turned into an amount for the payments tab.
//
//     TVWOOpleidingsChequesForm dialog(this);
//     dialog.SetAantal(2);                  // 0 or less keeps the count
//     if (dialog.exec() == QDialog::Accepted)
//         use(dialog.FBedrag, dialog.GetAantal(), dialog.GetNummer());
//
// "&OK" is enabled only while the amount (face value x count) is above 0,
// so not before a face value is chosen.

#include "widgets/Qumodlg.h"

#include <QString>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TVWOOpleidingsChequesForm : public TQumoDlg
{
public:
    explicit TVWOOpleidingsChequesForm(QWidget* parent = nullptr);

    // The amount in whole euro: face value x count, 0 without face value.
    int FBedrag = 0;

    void SetAantal(int aantal);
    int GetAantal() const;
    void SetNummer(const QString& nummer);
    QString GetNummer() const;

protected:
    // The form the dialog's rows are in, for a dialog that adds one.
    QFormLayout* Form() const { return FForm; }
    // After every change of FBedrag.
    virtual void BedragGewijzigd() {}

private:
    void Herbereken();

    QFormLayout* FForm = nullptr;

    QRadioButton* RB5 = nullptr;
    QRadioButton* RB10 = nullptr;
    QRadioButton* RB25 = nullptr;
    QSpinBox* SEAantal = nullptr;
    QLineEdit* EDNummer = nullptr;
    QPushButton* BOK = nullptr;
};
