/*
 * Walks the caption rows and writes each row's text into the label whose object name matches the
 * row's code.
 */
#include "classes/Vrijevelden.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "comn/Qumoutils.h"

#include <QLabel>

namespace Vrijevelden {

void ZetLabels(TDataSet& captions, const QList<QLabel*>& labels)
{
    for (captions.First(); !captions.Eof(); captions.Next()) {
        const QString naam = captions.FieldByName(S("P_CODE"))->AsString().trimmed();
        QLabel* gevonden = nullptr;
        for (QLabel* label : labels)
            if (label->objectName().compare(naam, Qt::CaseInsensitive) == 0) {
                gevonden = label;
                break;
            }
        // An unknown code ends the walk here: labels of earlier rows already have their new text,
        // and the cursor stays on the failing row.
        if (!gevonden)
            Qumoutils::RaiseClientError(S("Kon label \"%1\" niet vinden.").arg(naam));
        gevonden->setText(captions.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
    captions.First();
}

} // namespace Vrijevelden
