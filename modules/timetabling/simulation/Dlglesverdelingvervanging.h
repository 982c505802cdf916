#pragma once
// The dialog in which the user picks the staff members who will give the lessons of a line in someone's place.
//
//     TLesVerdelingVervangingDialog dialog(this);
//     dialog.setWindowTitle(...);
//     dialog.SetPersoneel(dm->CDSSelectPersoneel);       // the simulation's staff look-up
//     if (dialog.exec() == QDialog::Accepted) ... dialog.Leerkrachten() ...
//
// The caller gives the caption and reads the check box.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <memory>

class QCheckBox;
class TDataSet;
class TIDList;
class TQumoClientDataSet;
class TQumoDBgrid;

class TLesVerdelingVervangingDialog : public TQumoDlg
{
public:
    explicit TLesVerdelingVervangingDialog(QWidget* parent = nullptr);

    // The rows of the staff look-up to choose from (IS_CODE,
    // SC_INSTELLINGSNUMMER, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_ID), copied.
    void SetPersoneel(TDataSet* personeel);
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    // The staff members chosen with OK (owned).
    TIDList* Leerkrachten() const { return FLeerkrachten.get(); }
    // Adds the PS_ID of every ticked row to the list, in the order they
    // were ticked; the grid's current row stays.
    void GetLeerKrachten(TIDList& list) const;
    // "Huidige leerkracht is titularis uren".
    bool HuidigeIsTitularis() const;
    QCheckBox* CBTitularis() const { return FCBTitularis; }
    TQumoDBgrid* Grid() const { return FGrid; }

private:
    TQumoDBgrid* FGrid = nullptr;
    QCheckBox* FCBTitularis = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    const std::unique_ptr<TIDList> FLeerkrachten;
    // The ticked rows.
    const std::unique_ptr<TIDList> FGekozen;
    TScreenData FData{this};
};
