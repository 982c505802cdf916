#pragma once
// The document list the XML invoice exports with a list of their own
// documents share, whichever export base they stand on: the documents of
// the export job with a tick box each (nothing else in the list edits), the
// buttons "Ophalen", "Leegmaken", "Alles selecteren" and "Niets
// selecteren" above the export button, and the two states of the buttons
// (fetched or not). The list takes the focus when the mouse enters it.
//
//     class TExpFacLijstForm : public TExpFacLijstDeel<TExpFacForm>
//
// Made for TExpFacForm and TExpFacDocumentForm (Expfaclijstdeel.cpp).

#include <QObject>

class QAction;
class QEvent;
class QPushButton;
class TQumoDBgrid;

template<class Basis>
class TExpFacLijstDeel : public Basis
{
public:
    using Basis::Basis;

    void OphalenExecute();
    void LeegmakenExecute();
    void SelecteerAlles(bool aan);
    void ArrangeButtons(bool loaded);
    void ResetFactuurlijsten();

    TQumoDBgrid* QumoDBgridFacturen = nullptr;
    QAction* Ophalen = nullptr;
    QAction* Leegmaken = nullptr;
    QAction* AllesSelecteren = nullptr;
    QPushButton* BOphalen = nullptr;
    QPushButton* BLeegmaken = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;

protected:
    // Makes the list and its buttons and empties the fetched lists when the
    // account period or the school year changes; the screen calls it once,
    // from its constructor.
    void MaakFactuurLijst();
    bool eventFilter(QObject* watched, QEvent* event) override;
};
