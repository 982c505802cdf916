#pragma once
// "Vrijstelling van betaling van inschrijvingsgeld:": the reason a
// participant is exempt from paying the enrolment fee, chosen from a code
// table the caller supplies (P_ID, P_CODE, P_OMSCHRIJVING).
//
//     TVWOVrijstellingBetalingForm dialog(this);
//     dialog.SetDataset(&redenen);
//     dialog.SetRedenVrijStelling(huidig);
//     if (dialog.exec() == QDialog::Accepted)
//         use(dialog.RedenVrijStelling());

#include "widgets/Qumodlg.h"

class TDataSet;
class TQumoLookupEdit;

class TVWOVrijstellingBetalingForm : public TQumoDlg
{
public:
    explicit TVWOVrijstellingBetalingForm(QWidget* parent = nullptr);

    void SetDataset(TDataSet* dataSet);
    TDataSet* Dataset() const { return FDataSet; }
    // The chosen P_ID; -1 when none.
    qint64 RedenVrijStelling() const;
    void SetRedenVrijStelling(qint64 id);

    TQumoLookupEdit* LUReden() const { return FReden; }

private:
    TDataSet* FDataSet = nullptr;
    TQumoLookupEdit* FReden = nullptr;
};
