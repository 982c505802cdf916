#pragma once
// The "&OK" and "&Annuleren" row of a screen shown modally (a scheduled
// job's options, a pick list), whose buttons close it with mrOk and
// mrCancel.
//
//     auto* layout = new QVBoxLayout(this);
//     layout->addLayout(opties);
//     Modaleknoppen::AddOkAnnuleren(*this, layout);

#include "basescreens_export.h"

#include <functional>

class QBoxLayout;
class QPushButton;
class TQumoForm;

namespace Modaleknoppen {

// Adds the row (Basescreens::AddOkAnnuleren: "&OK" the default) to the
// layout and returns the OK button, for a screen that enables it.
BASESCREENS_EXPORT QPushButton* AddOkAnnuleren(TQumoForm& form, QBoxLayout* layout);
// The same row whose OK runs `ok` as a user action (an error is shown and
// the screen stays open) instead of closing.
BASESCREENS_EXPORT QPushButton* AddOkAnnuleren(TQumoForm& form, QBoxLayout* layout, std::function<void()> ok);

} // namespace Modaleknoppen
