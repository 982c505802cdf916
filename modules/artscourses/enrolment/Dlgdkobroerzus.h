#pragma once
// Finds a brother or sister of the pupil being enrolled in the arts school
// ("Broer/zus opzoeken"), so that the pupil page copies that pupil's
// address and family data. The sibling search of the pupil
// administration's registration does the work: "&Zoek" (more than 2
// characters) lists the pupils whose sort name holds the sort form of the
// text, the pupil being enrolled (LLID) left out, through a named query
// that takes both as bound values.
//
//     TDKOBroerZusForm dlg(this);
//     dlg.SetDataModule(DMQumo());
//     dlg.LLID = leerling; dlg.LLNAAM = naam; dlg.ESearchBroerZus()->setText(naam);
//     dlg.FillBroerZusParams();
//     if (dlg.ShowModal() == mrOk) broerZus = dlg.GetBroerZusID();   // -1: none

#include "Dlgiwsearchbroerzus.h"

class TDKOBroerZusForm : public TIWSearchBroerZusDialog
{
    QUMO_FORM_CLASS(TDKOBroerZusForm)
public:
    explicit TDKOBroerZusForm(QWidget* parent = nullptr);
};
