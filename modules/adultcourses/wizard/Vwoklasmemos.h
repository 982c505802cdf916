#pragma once
// The memos of a class as the enrolment wizard's dialogs list them: a local
// list of "VKM_OMSCHRIJVING" (the description, the only column shown) and
// "VKM_MEMO" (the text, shown beside the list for the current row).

#include <QList>
#include <QString>

#include <utility>

class TDataSet;
class TQumoClientDataSet;

namespace Vwoklasmemos {

// Defines the two fields on a new list.
void DefinieerVelden(TQumoClientDataSet& lijst);
// Fills the list anew with (description, text) pairs, the description read
// only, and makes the first row current.
void Vul(TQumoClientDataSet& lijst, const QList<std::pair<QString, QString>>& memos);
// The text of the current row; "" on a closed or empty list.
QString Memo(TDataSet& lijst);

} // namespace Vwoklasmemos
