#pragma once
// The institution choice at the top of the overviews that work per
// institution: the look-up of Instellingkeuze, bound to the screen master's
// institution list once the screen is linked (Adminprefs::InitInstellingLookup).

#include <QString>

#include <functional>

class QWidget;
class TDataSet;
class TDataSource;
class TQumoDBForm;
class TQumoLookupEdit;

namespace Vwoinstellingkeuze {

// "LEInstelling" on `parent`, keyed by `idField` ("SC_ID" or "IS_ID"), with
// no list yet; `onChange` runs whenever the chosen institution changes.
TQumoLookupEdit* Keuze(QWidget* parent, const QString& idField, std::function<void()> onChange);

// Refuses a master of `form` that leads to no school (client error "Veld
// school ID niet gevonden") or to a school without its institution ("Veld
// instelling ID niet gevonden"); no master passes.
void ControleerSchool(const TQumoDBForm& form, TDataSource* master);
// Opens the screen's institution list when closed and binds the choice to
// the institutions of `master` (Adminprefs::InitInstellingLookup); without
// a master both stay as they are.
void Koppel(TQumoLookupEdit* keuze, TDataSet& instellingen, TDataSource* master);

} // namespace Vwoinstellingkeuze
