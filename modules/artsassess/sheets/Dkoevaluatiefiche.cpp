/*
 * Pure functions that turn plain values into answers and texts about a sheet; they keep no state
 * and can be called in any order.
 */
#include "Dkoevaluatiefiche.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Dkoevaluatiefiche {

bool PeriodeOpen(const QDateTime& nu, const QDate& van, const QDate& tot)
{
    if (!van.isValid() && !tot.isValid())
        return false;
    const QDateTime begin(van, QTime(0, 0));
    const QDateTime einde(tot, QTime(0, 0));
    // Both ends count as open: with an end date of 15 March, entry is possible at 0:00 that day
    // and closed a minute later.
    return !(nu < begin || nu > einde);
}

double Decimaal(const QString& tekst)
{
    return Sysutils::StrToFloatDef(tekst.trimmed(), 0);
}

QString PuntenFout(const QString& punten, const QString& gewicht)
{
    if (punten.trimmed().isEmpty())
        return {};
    // Equal is allowed: 20 of 20 passes, 21 of 20 gives the error with the weight as typed.
    if (Decimaal(punten) > Decimaal(gewicht))
        return S(MaximumPuntenFout).replace(S("%s"), gewicht);
    return {};
}

QString Punten(const QVariant& totaal, const QVariant& maximum)
{
    const auto tekst = [](const QVariant& waarde) {
        return waarde.isNull() || !waarde.isValid() ? QString() : Sysutils::FloatToStr(waarde.toDouble());
    };
    const QString t = tekst(totaal);
    const QString m = tekst(maximum);
    if (t.isEmpty() && m.isEmpty())
        return {};
    // One missing side stays blank, so no total with a maximum of 50 gives "/50".
    return t + u'/' + m;
}

TDomeinen Domeinen(int flags)
{
    // Flags 80 (64 + 16) set bits 4 and 6: Beeldend and Woord.
    return {(flags & (1 << 4)) != 0, (flags & (1 << 5)) != 0, (flags & (1 << 6)) != 0, (flags & (1 << 7)) != 0};
}

QString DomeinTekst(bool beeldend, bool muziek, bool woord, bool dans)
{
    if (muziek)
        return S("3");
    if (woord)
        return S("4");
    if (dans)
        return S("2");
    if (beeldend)
        return S("1");
    return S("-1");
}

QString LijstFilter(qint64 vak, qint64 klas)
{
    QStringList delen;
    if (vak != -1)
        delen << S("(IV_ID=%1)").arg(vak);
    if (klas != -1)
        delen << S("(KL_ID=%1)").arg(klas);
    return delen.join(S(" AND "));
}

} // namespace Dkoevaluatiefiche
