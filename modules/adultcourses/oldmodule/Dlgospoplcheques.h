#pragma once
// "Bedrag in opleidingscheques" of the older module's payments: the voucher
// dialog of the current module's payments tab with the total shown beside
// "Totaal bedrag". Bedrag is face value x count in whole euro (0 without a
// face value), and "&OK" is enabled only while it is above 0.
//
//     TOSPOpleidingsChequesForm dialog(this);
//     dialog.SetAantal(aantal);            // 0 or less keeps the count 1
//     dialog.SetNummer(nummers);
//     if (dialog.exec() == QDialog::Accepted)
//         use(dialog.Bedrag(), dialog.Aantal(), dialog.Nummer());

#include "Dlgvwoopleidingscheques.h"

class QLabel;

class TOSPOpleidingsChequesForm : public TVWOOpleidingsChequesForm
{
public:
    explicit TOSPOpleidingsChequesForm(QWidget* parent = nullptr);

    int Bedrag() const { return FBedrag; }
    int Aantal() const { return GetAantal(); }
    QString Nummer() const { return GetNummer(); }
    QLabel* TotaalLabel() const { return FTotaal; }

protected:
    void BedragGewijzigd() override;

private:
    QLabel* FTotaal = nullptr;
};
