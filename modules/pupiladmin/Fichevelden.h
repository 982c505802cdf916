#pragma once
// Small helpers of the pupil's record tabs (enrolments, school careers,
// certificates): a date as the tabs write it, one bit of a flags field and
// a labelled row of a form.

class QDate;
class QFormLayout;
class QString;
class QWidget;
class TField;

namespace Fichevelden {

// The date as dd/MM/yyyy.
QString Datum(const QDate& date);

// Whether bit `bit` of the integer field is set; false without a field or
// for a null.
bool Bit(const TField* field, int bit);

// Adds the editor to the form behind a label of `parent` with the text;
// returns the editor.
QWidget* Rij(QFormLayout* form, QWidget* parent, const QString& label, QWidget* editor);

} // namespace Fichevelden
