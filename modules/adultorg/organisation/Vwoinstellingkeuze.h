#pragma once
// The parts the adult-education helper screens share: the institution
// look-up bound to the screen's master list, the chosen institution and its
// school, and a guarded push button in a row of buttons.

#include <QString>

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;
class TDataSource;
class TQumoLookupEdit;

namespace Vwoinstellingkeuze {

// A look-up of institutions by code; its list comes with Bind.
TQumoLookupEdit* Maak(QWidget* parent, const char* naam, std::function<void()> onChange);
// Binds the look-up to the master's institution list and selects the
// master's institution; `bezig` is set meanwhile so OnChange can hold back.
void Bind(TQumoLookupEdit* lookup, TDataSource* master, bool& bezig);
// The chosen institution, -1 when none.
int GekozenIS(const TQumoLookupEdit* lookup);
// The school (SC_ID) of the institution in the look-up's list, -1 when unknown.
int SchoolVan(const TQumoLookupEdit* lookup, int is);
// A push button added to `rij` whose click runs `actie` guarded.
QPushButton* Knop(QWidget* parent, QBoxLayout* rij, const char* tekst, const char* naam, std::function<void()> actie);

} // namespace Vwoinstellingkeuze
