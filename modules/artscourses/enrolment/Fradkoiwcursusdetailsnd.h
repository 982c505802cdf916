#pragma once
// "Leerling inschrijven stap 5  -  Details gevolgde cursussen" of the
// new-decree wizard: the career lines of the page base's current option
// (TDKOCursusDetailsPaneel). No page list of the wizard holds it yet; it
// is complete for a wizard that places it.

#include "Fradkoinschrijving.h"

class TDKOCursusDetailsPaneel;

class TDKOCursusDetailsND : public TDKOInschrijvingNDFrame
{
public:
    explicit TDKOCursusDetailsND(QWidget* parent = nullptr);
    ~TDKOCursusDetailsND() override;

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
