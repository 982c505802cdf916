#pragma once
// The rows of a record screen's form: a field's label (the field's caption,
// following the data dictionary) beside its editor, and a row of edits for
// a list of fields.
//
//     auto* form = new QFormLayout;
//     Veldrijen::Edits(*form, this, source, {{"GR_CODE", "EDCode"}, {"GR_DESCRIPTION", "EDOmschrijving"}});
//     Veldrijen::Rij(*form, this, source, "GR_TYPE_FKP", combo);

#include "basescreens_export.h"

#include <initializer_list>
#include <utility>

class QFormLayout;
class QLayout;
class QWidget;
class TDataSource;
class TQumoFieldLabel;

namespace Veldrijen {

// The label of `veld` of `bron` and `editor` as a row of `form`.
BASESCREENS_EXPORT TQumoFieldLabel* Rij(QFormLayout& form, QWidget* parent, TDataSource* bron,
                                        const char* veld, QWidget* editor);
// The same with the editor and what goes with it in a layout.
BASESCREENS_EXPORT TQumoFieldLabel* Rij(QFormLayout& form, QWidget* parent, TDataSource* bron,
                                        const char* veld, QLayout* editor);

// An edit per field (bound to it, with the object name beside it), each in
// a row with its label.
BASESCREENS_EXPORT void Edits(QFormLayout& form, QWidget* parent, TDataSource* bron,
                              std::initializer_list<std::pair<const char*, const char*>> velden);

} // namespace Veldrijen
