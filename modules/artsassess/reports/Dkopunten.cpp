/*
 * Holds the naming, text and filter rules of the points overviews as functions without state, so a
 * grid and a print run can share them.
 */
#include "Dkopunten.h"

#include "Dkoevaluatieregels.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Dkopunten {

QString VeldNaam(qint64 periode, qint64 criterium, qint64 vak)
{
    if (vak >= 0)
        return S("%1_%2_%3").arg(periode).arg(vak).arg(criterium);
    return S("%1_%2").arg(periode).arg(criterium);
}

// A null weight reads as 0 and shows as "/0"; a weight of 2.5 is rounded to 3.
QString PuntTekst(const QVariant& punt, const QVariant& gewicht, int flags)
{
    QString tekst = (flags & (1 << Dkoevaluatieregels::BitTotaalLeerkracht)) ? S("*") : QString();
    if (!punt.isNull())
        tekst += Sysutils::FloatToStr(punt.toDouble());
    return tekst + S("/") + QString::number(qRound64(gewicht.toDouble()));
}

bool Toon(const TPuntenFilter& filter, qint64 periode, const QDate& einde, int flags)
{
    if (filter.Periode != -1 && periode != filter.Periode)
        return false;
    // The comparison is strict: a course that ends on the work date itself still counts as
    // running.
    const bool beeindigd = !einde.isValid() || einde < filter.WerkDatum;
    if (beeindigd && !filter.ToonUitgeschreven)
        return false;
    if (filter.AlleenTotaalLeerkracht && (flags & (1 << Dkoevaluatieregels::BitTotaalLeerkracht)) == 0)
        return false;
    return true;
}

QString Bool(bool value)
{
    return value ? S("-1") : S("0");
}

} // namespace Dkopunten
