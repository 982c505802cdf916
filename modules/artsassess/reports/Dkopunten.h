#pragma once
// The rules of the numeric points overviews: which points rows show, the
// field a column is bound to and the text a point shows as.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Dkopunten {

// "12_345" for period 12 and criterion 345; with a subject (>= 0) its id
// comes between them: "12_7701_345".
QString VeldNaam(qint64 periode, qint64 criterium, qint64 vak = -1);

// "*" when the criterion counts in the teacher total (flag bit 1), then the
// points in the default decimal form ("7,5"), "/" and the whole weight;
// without points only "*/" or "/" and the weight.
QString PuntTekst(const QVariant& punt, const QVariant& gewicht, int flags);

// The client filter of one points row.
struct TPuntenFilter
{
    qint64 Periode = -1;             // -1: every period
    QDate WerkDatum;
    bool ToonUitgeschreven = false;  // courses that ended before the work date
    bool AlleenTotaalLeerkracht = false;
};

// Whether a row of period `periode`, course end `einde` (null counts as
// ended) and criterion flags `flags` passes the filter.
bool Toon(const TPuntenFilter& filter, qint64 periode, const QDate& einde, int flags);

// "-1" for true, "0" for false, as the print parameters carry booleans.
QString Bool(bool value);

} // namespace Dkopunten
