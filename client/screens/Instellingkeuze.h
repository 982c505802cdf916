#pragma once
// The choice of an institution that many screens open with: a look-up of
// the institutions by code, searched as "Selecteer een instelling", with
// the chosen institution's name beside it ("LInstellingNaam").
//
//     FLEInstelling = Instellingkeuze::Lookup(this, instellingen, S("LEInstelling"));
//     FLInstellingNaam = Instellingkeuze::NaamLabel(this);
//     FLEInstelling->OnChange = [this] { FLInstellingNaam->setText(Instellingkeuze::Naam(*FLEInstelling)); };

#include "basescreens_export.h"

#include <QString>

class QLabel;
class QWidget;
class TDataSet;
class TQumoLookupEdit;

namespace Instellingkeuze {

// The look-up of `instellingen` (`idField` shown by IS_CODE) named
// `objectName`; the list may come later (null).
BASESCREENS_EXPORT TQumoLookupEdit* Lookup(QWidget* parent, TDataSet* instellingen, const QString& objectName,
                                           const QString& idField = QStringLiteral("IS_ID"));
// "LInstellingNaam", empty until an institution is chosen.
BASESCREENS_EXPORT QLabel* NaamLabel(QWidget* parent);
// The user's name of the institution the look-up shows: empty without one,
// or while its list is closed or has no names.
BASESCREENS_EXPORT QString Naam(const TQumoLookupEdit& lookup);

} // namespace Instellingkeuze
