#pragma once
// "Leerling inschrijven stap 5  -  Details gevolgde cursussen" of the
// old-decree wizard: the career lines of the wizard's current option
// (FOptie), in the editor the new-decree page shares
// (TDKOCursusDetailsPaneel). No page list of the wizard holds it yet; it is
// complete for a wizard that places it.

#include "Fradkoinschrijving.h"

class TDKOCursusDetailsPaneel;

class TDKOCursusDetails : public TDKOInschrijvingFrame
{
public:
    explicit TDKOCursusDetails(QWidget* parent = nullptr);
    ~TDKOCursusDetails() override;

    bool GetNextOK() override { return true; }
    bool GetPreviousOK() override { return true; }
    void InitFrame() override;
    void LoadData() override;
    void SaveData() override;
    void ReloadFromServer() override;

    TDKOCursusDetailsPaneel* Paneel() const { return FPaneel; }

private:
    TDKOCursusDetailsPaneel* FPaneel = nullptr;
};
