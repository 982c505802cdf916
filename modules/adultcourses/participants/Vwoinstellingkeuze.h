#pragma once
// The institution choice at the top of the overviews that work per
// institution: a look-up searched by code, bound to the screen master's
// institution list once the screen is linked (Adminprefs::InitInstellingLookup).

#include <QString>

#include <functional>

class QWidget;
class TQumoLookupEdit;

namespace Vwoinstellingkeuze {

// "LEInstelling" on `parent`, keyed by `idField` ("SC_ID" or "IS_ID"), with
// no list yet; `onChange` runs whenever the chosen institution changes.
TQumoLookupEdit* Keuze(QWidget* parent, const QString& idField, std::function<void()> onChange);

} // namespace Vwoinstellingkeuze
