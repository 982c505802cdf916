#pragma once
// The rows of the applicant screens' forms: a field's label (its caption,
// with the editor as its buddy) beside the editor, and the edits and date
// boxes bound to one field of the row's source, named as given.

class QFormLayout;
class QWidget;
class TDataSource;
class TQumoDBDateEdit;
class TQumoDBEdit;

namespace Sollicitantvelden {

// The label of `veld` and `editor` as a row of `form`.
void Rij(QFormLayout* form, QWidget* owner, TDataSource* bron, const char* veld, QWidget* editor);
// An edit of `veld`, named `naam`, in its row.
TQumoDBEdit* Edit(QFormLayout* form, QWidget* owner, TDataSource* bron, const char* veld, const char* naam);
// A date box of `veld`, named `naam`, in its row.
TQumoDBDateEdit* Datum(QFormLayout* form, QWidget* owner, TDataSource* bron, const char* veld, const char* naam);

} // namespace Sollicitantvelden
