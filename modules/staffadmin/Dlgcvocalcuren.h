#pragma once
// The hours calculator of the assignments tab ("Bereken aantal uren
// opdracht"): the hours per week of an adult-education course from its hours
// and the period it is given in. Every change of the
// hours or the dates recomputes; the result counts only when it is not 0.
//
//     TCVOCalcUrenForm dlg(parent);
//     dlg.SetAto4(ato4);
//     dlg.SetDatums(van, tot);
//     if (dlg.exec() == QDialog::Accepted && dlg.Uren() != Currency()) ...

#include "rtl/Currency.h"

#include <QDate>
#include "widgets/Qumodlg.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TQumoDBDateEdit;

class TCVOCalcUrenForm : public TQumoDlg
{
public:
    explicit TCVOCalcUrenForm(QWidget* parent = nullptr);
    ~TCVOCalcUrenForm() override;

    // In ATO 4 mode the dates are the assignment's and cannot change.
    void SetAto4(bool on);
    bool Ato4() const { return FAto4; }
    void SetDatums(const QDate& van, const QDate& tot);
    QDate Van() const;
    QDate Tot() const;
    // The hours per week (4 decimals); 0 while there is no result.
    Currency Uren() const { return FUren; }
    QLineEdit* EDUren() const { return FEDUren; }
    TQumoDBDateEdit* EDVan() const { return FVan; }
    TQumoDBDateEdit* EDTot() const { return FTot; }
    QLabel* LResultaat() const { return FResultaat; }
    void Bereken();

private:
    QLineEdit* FEDUren = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QLabel* FResultaat = nullptr;
    Currency FUren;
    bool FAto4 = false;
};
