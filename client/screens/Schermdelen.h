#pragma once
// The controls the screens make the same way, each named as the tests and
// the saved layouts find it: a data grid showing a data source, a look-up
// over a list, and a push button whose click runs as a user action.
//
//     GRKlassen = Schermdelen::Grid(this, "GRKlassen", DSKlassen);
//     LEKlas = Schermdelen::Keuze(this, "LEKlas", CDSKlassen, "KL_ID", "KL_CODE");
//     BVerwerken = Schermdelen::Knop(this, S("&Verwerken"), "BVerwerken", [this] { Verwerken(); });

#include "basescreens_export.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Schermdelen {

BASESCREENS_EXPORT TQumoDBgrid* Grid(QWidget* parent, const char* name, TDataSource* source);
// The look-up shows the rows of `list` by their field `text` and keeps the
// chosen row's `id`.
BASESCREENS_EXPORT TQumoLookupEdit* Keuze(QWidget* parent, const char* name, TDataSet* list, const char* id,
                                          const char* text);
// A click runs `click` guarded: an error is shown and the screen stays as
// it was.
BASESCREENS_EXPORT QPushButton* Knop(QWidget* parent, const QString& caption, const char* name,
                                     std::function<void()> click);

} // namespace Schermdelen
