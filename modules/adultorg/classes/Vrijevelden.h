#pragma once
// The captions of the free fields of the adult-education structure screens.

#include <QList>

class QLabel;
class TDataSet;

namespace Vrijevelden {

// Each label named by a caption row's code (P_CODE, in any case) takes the
// row's text (P_OMSCHRIJVING); a code no label has raises "Kon label "<code>"
// niet vinden.". The rows' cursor ends on the first row.
void ZetLabels(TDataSet& captions, const QList<QLabel*>& labels);

} // namespace Vrijevelden
