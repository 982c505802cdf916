#pragma once
// What the attitude screens share besides their bases: making the
// quotation texts of the signed-in database current before a screen shows
// or lists them, the quotation combo, and the id of a list's current row.

#include <QtGlobal>

class TDataSet;
class TQumoDBComboBox;

namespace Attitudeschermen {

// The session module reads the school's quotation texts (once per
// database); nothing happens without a session module.
void CheckAttitudes();
// The four quotations in the school's words (made current first), each
// storing its value.
void VulQuoteringen(TQumoDBComboBox* combo);
// The field of the current row; -1 for a closed or empty list or a null.
qint64 ID(const TDataSet* dataSet, const char* field);

} // namespace Attitudeschermen
