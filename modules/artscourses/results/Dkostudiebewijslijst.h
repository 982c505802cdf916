#pragma once
// The layout the arts-school certificate screens (printing in a group,
// awarding in a group, printing blank certificates) share below their tool
// bar and choices: the select-all and select-none buttons, then the grid of
// the certificates, sorted by name on a click of a name column.

class QAction;
class QWidget;
class TDataSource;
class TQumoDBgrid;

namespace Dkostudiebewijslijst {

// Lays out `scherm` (a layout of its own): `bar`, `boven`, the buttons of
// `alles` and `niets`, and the grid "GRStudiebewijzen" of `rijen`, which it
// returns.
TQumoDBgrid* Indeling(QWidget* scherm, QWidget* bar, QWidget* boven, QAction* alles, QAction* niets,
                      TDataSource* rijen);

} // namespace Dkostudiebewijslijst
