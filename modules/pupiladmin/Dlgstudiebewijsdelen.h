#pragma once
// Parts the certificate dialogs share: their grids, the arrow buttons that
// move rows between a list and the chosen rows, the page of standard texts
// and the yes/no question before a standard replaces the chosen rows.

#include "Adminprefs.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>

class QLabel;
class QLayout;
class QPushButton;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoDBgrid;

namespace Dlgstudiebewijsdelen {

// A grid of the source's rows, whole rows selected.
TQumoDBgrid* Grid(QWidget* parent, const char* name, TDataSource* source);
// A button with the shared glyph that runs the action (an error is shown).
QToolButton* PijlKnop(QWidget* parent, const char* name, const QString& hint, TAdminBitmapType glyph,
                      std::function<void()> actie);
// A double-click on the grid runs the action when the button allows it
// (after `bijwerken` brought the buttons up to date).
void DubbelKlik(TQumoDBgrid* grid, QToolButton* knop, std::function<void()> bijwerken, std::function<void()> actie);
// The list and the chosen rows side by side, each under its title, with the
// add and remove buttons between them.
QWidget* Lijstenpaar(QWidget* parent, QLabel* linksTitel, QWidget* links, QToolButton* toe, QToolButton* weg,
                     const QString& rechtsTitel, QWidget* rechts);
// The page of standard texts: their grid, the full text of the current one
// under its title and the button that chooses it (a double-click on the
// grid too, while the button is enabled).
QWidget* StandaardPagina(QWidget* parent, TDataSource* source, const char* tekstVeld, const QString& tekstTitel,
                         const QString& knopTekst, std::function<void()> kies, QPushButton** knop);
// The row of buttons at the foot of a dialog, to the right; the first is
// the default button. Each runs its action (an error is shown).
QLayout* Knoppenrij(QWidget* parent, std::initializer_list<std::tuple<const char*, QString, std::function<void()>>> knoppen);
// Shows only the fields named, under their titles; hides the others.
void Kolommen(TDataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> zichtbaar);
// Whether a row of one of the datasets is being edited or inserted.
bool InBewerking(std::initializer_list<TDataSet*> dataSets);
// "Ja"/"Nee" with the default answer; true for "Ja".
bool VraagJaNee(const QString& tekst, bool standaardJa);

} // namespace Dlgstudiebewijsdelen
