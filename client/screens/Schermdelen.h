#pragma once
// The controls the screens make the same way, each named as the tests and
// the saved layouts find it: a data grid showing a data source, a look-up
// over a list, a push button whose click runs as a user action, and the
// data-aware editors of a field, a flag bit's check box, and actions; any
// other control: Named.
//
//     GRKlassen = Schermdelen::Grid(this, "GRKlassen", DSKlassen);
//     LEKlas = Schermdelen::Keuze(this, "LEKlas", CDSKlassen, "KL_ID", "KL_CODE");
//     BVerwerken = Schermdelen::Knop(this, S("&Verwerken"), "BVerwerken", [this] { Verwerken(); });
//     EDNaam = Schermdelen::Veld<TQumoDBEdit>(this, "EDNaam", DSLeerling, "LL_NAAM");

#include "basescreens_export.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QString>

#include <functional>

class QAction;
class QPushButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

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

// An editor of the field: TQumoDBEdit, TQumoDBDateEdit, TQumoDBMemo or
// any control bound with Bind(source, field).
template <class TEditor>
TEditor* Veld(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* editor = Named<TEditor>(S(name), parent);
    editor->Bind(source, S(field));
    return editor;
}
// The check box of one bit of an integer flags field.
BASESCREENS_EXPORT TQumoDBCheckFlags* Vlag(QWidget* parent, const char* name, const QString& text,
                                           TDataSource* source, const char* field, int bit);
// The code of a code table (ParmDropDown of `type`) in the field.
BASESCREENS_EXPORT TQumoParamLookupCombo* Codelijst(QWidget* parent, const char* name, const char* type,
                                                    TDataSource* source, const char* field);

// An action of the screen whose trigger runs `trigger` guarded.
BASESCREENS_EXPORT QAction* Actie(QWidget* owner, const QString& text, const char* name,
                                  std::function<void()> trigger);

} // namespace Schermdelen
