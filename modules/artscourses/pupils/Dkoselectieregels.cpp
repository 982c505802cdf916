/*
 * Holds the decisions behind the pupil selection screens as functions without shared state. For
 * the attest mails, the age rule decides who qualifies, the flags pick the addresses, and the
 * stored setting yields a subject and body whose merge fields VulVelden fills through a callback.
 * The remaining functions turn ids, button states and flag bits into the values the screens work
 * with.
 */
#include "Dkoselectieregels.h"

#include "types/Dbchecks.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"

#include <cmath>

namespace Dkoselectieregels {

int LeeftijdFiscaalAttest(const QDate& geboortedatum, const QDate& werkdatum)
{
    // Age 0 lies under the limit of 14, so KrijgtFiscaalAttest answers true when either date is
    // invalid.
    if (!geboortedatum.isValid() || !werkdatum.isValid())
        return 0;
    const QDate peildatum(Dbchecks::GetSchooljaarFrom(werkdatum), 9, 1);
    // Born 1 September 2010 and measured at 1 September 2024: 5114 days / 365.25 = 14.001,
    // truncated to 14.
    return int(std::trunc(double(geboortedatum.daysTo(peildatum)) / 365.25));
}

bool KrijgtFiscaalAttest(const QDate& geboortedatum, const QDate& werkdatum)
{
    return LeeftijdFiscaalAttest(geboortedatum, werkdatum) < 14;
}

QStringList Ontvangers(qint64 flags, const QString& leerling, const QString& vader, const QString& moeder)
{
    QStringList adressen;
    const std::pair<qint64, const QString*> keuzes[] = {
        {cMailLeerling, &leerling}, {cMailVader, &vader}, {cMailMoeder, &moeder}};
    for (const auto& [bit, adres] : keuzes)
        if ((flags & bit) != 0 && !adres->trimmed().isEmpty())
            adressen << adres->trimmed();
    return adressen;
}

TMailTekst LeesMailSetting(const QString& memo)
{
    TStringList lijst;
    lijst.SetCommaText(memo);
    return {lijst.Values(S("Subject")), lijst.Values(S("Body"))};
}

QString VulVelden(const QString& tekst, const std::function<bool(const QString& naam, QString& waarde)>& veld)
{
    // From left to right: a value holding "[:" is not read again, and a "[:"
    // without its ":]" stays as it is.
    QString result;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = tekst.indexOf(S("[:"), from);
        const qsizetype close = open < 0 ? -1 : tekst.indexOf(S(":]"), open + 2);
        if (close < 0)
            return result + tekst.mid(from);
        const QString naam = tekst.mid(open + 2, close - open - 2);
        QString waarde;
        if (!veld(naam, waarde))
            Qumoutils::RaiseClientError(S("Veld mail niet gevonden (%1).").arg(naam));
        // In "Beste [:naam:]!" open is 6 and close 12; with the value "An" the result becomes
        // "Beste An" and reading resumes at 14, the "!".
        result += tekst.mid(from, open - from) + waarde;
        from = close + 2;
    }
}

QString IDLijst(const QList<int>& ids)
{
    if (ids.isEmpty())
        return S("-1");
    QStringList teksten;
    for (int id : ids)
        teksten << QString::number(id);
    return teksten.join(S(", "));
}

int ZoekProfiel(const QStringList& namen, const QString& naam)
{
    // With duplicate names the first index wins.
    for (int i = 0; i < namen.size(); ++i)
        if (namen.at(i).compare(naam, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Domeinfilter(bool muziek, bool woord, bool dans, bool beeldend)
{
    if (muziek)
        return S("3");
    if (woord)
        return S("4");
    if (dans)
        return S("2");
    if (beeldend)
        return S("1");
    return QString();
}

TDomeinen Domeinen(int isFlags)
{
    // The values fill TDomeinen by position, so their order must match its fields; that is why
    // 0x10 comes last.
    return {(isFlags & 0x20) != 0, (isFlags & 0x40) != 0, (isFlags & 0x80) != 0, (isFlags & 0x10) != 0};
}

int GoedgekeurdeVlaggen(int flags, const QString& agCode)
{
    // Flags 35 (32 + 2 + 1) become 3 for a code beginning with "99" and 1 for another code.
    if (!agCode.startsWith(S("99")))
        flags &= ~2;
    return flags & ~32;
}

} // namespace Dkoselectieregels
