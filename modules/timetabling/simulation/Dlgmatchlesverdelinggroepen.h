#pragma once
// The dialog in which the user matches the classes, class groups and lesson units of a simulation copied from another school year with those of this one.
//
//     TOverzettenGroepenDialoog* dialog = ...;        // through the form manager
//     dialog->Init(&session, jobID, dm);              // the copy job's rows
//     const bool verder = dialog->ShowModal() == mrOk;
//     // the caller posts and applies dm->CDSCopyKlas() ... whatever the answer

#include "widgets/Qumoform.h"
#include "widgets/Screendata.h"

class QTabWidget;
class TDMQumo;
class TdmLesVerdeling;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TOverzettenGroepenDialoog : public TQumoForm
{
    QUMO_FORM_CLASS(TOverzettenGroepenDialoog)
public:
    explicit TOverzettenGroepenDialoog(QWidget* parent = nullptr);

    // Shows the rows of copy job aJobID in the module's three copy-group
    // datasets, the new groups chosen from the look-ups of lesverdelingData.
    void Init(TDMQumo* aDM, int aJobID, TdmLesVerdeling* lesverdelingData);

    QTabWidget* Pages() const { return FPages; }
    // Per page (classes, class groups, lesson units) its grid and the
    // control that chooses the new group of the grid's row.
    TQumoDBgrid* Grid(int page) const { return FGrids[page]; }
    TQumoLookupEdit* NieuweGroep(int page) const { return FNieuw[page]; }

private:
    TDMQumo* FDM = nullptr;
    TdmLesVerdeling* FModule = nullptr;
    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGrids[3] = {};
    TQumoLookupEdit* FNieuw[3] = {};
    // The simulation's classes, class groups and lesson units (copies).
    TQumoClientDataSet* FLijsten[3] = {};

    // Fills the texts of the copy row being edited from the chosen group.
    void NieuweKeuze(int page);
    TScreenData FData{this};
};
