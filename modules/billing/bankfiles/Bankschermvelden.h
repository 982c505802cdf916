#pragma once
// Small readings the bank-file screens (direct debits, payment orders)
// share: a book list's fields, a number typed in an edit, a file name
// without its folder and a folder with its separator.

#include <QString>

class QLineEdit;
class TDataSet;

namespace Bankschermvelden {

// The trimmed text of the field; empty when the dataset has no such field.
QString Tekst(const TDataSet& dataSet, const char* veld);
// The field as an id; -1 when it is missing, empty or no number.
qint64 IdVan(const TDataSet& dataSet, const char* veld);
// The book's "TYPEDETAILBOEK" as a number; 0 when it is none.
int TypeVan(const TDataSet& dataSet);
// The edit's trimmed text as a number (0 when it is none).
int Getal(const QLineEdit* edit);
// The text after the last folder separator.
QString ZonderMap(const QString& pad);
// The folder with a separator at its end (an empty folder stays empty).
QString MetScheiding(const QString& map);

} // namespace Bankschermvelden
