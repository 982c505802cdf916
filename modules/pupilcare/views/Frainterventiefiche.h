#pragma once
// The base of the two intervention cards, a pupil's interventions and a
// new intervention of the quick entry: a follow-up frame on the "LI_"
// fields whose card has the same rows for the date and time, the guidance,
// the description and place, and the third parties with the involved
// person and its choice button.

#include "Frallovolgframe.h"

#include <functional>

class QGridLayout;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoLookupEdit;

class TInterventieFicheFrame : public TLLOVolgFrame
{
protected:
    TInterventieFicheFrame(TQumoDBForm* form, QWidget* parent);

    // The card's rows in `grid` of `fiche` on `source` at row `rij`, each
    // label named "L<field>" when `benoemd`.
    struct TFiche
    {
        QGridLayout* Grid = nullptr;
        QWidget* Fiche = nullptr;
        TDataSource* Bron = nullptr;
        bool Benoemd = false;
    };
    // "EDatum" and "ETijd"; the date editor.
    QWidget* AddDatumRij(const TFiche& fiche, int rij);
    // "LUBegeleiding" of `begeleidingen` in the right half of the row.
    TQumoLookupEdit* AddBegeleiding(const TFiche& fiche, int rij, TDataSet* begeleidingen);
    // "EOmschrijving" and "EPlaats", then on the next row "EDerden" and the
    // involved person ("EBetrokkenPersoon" with "BBetrokkenPersoon", which
    // runs `voorKeuze` and then the person dialog); `rij` ends on the second.
    void AddTekstRijen(const TFiche& fiche, int& rij, std::function<void()> voorKeuze);
};
