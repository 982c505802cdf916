/*
 * Turns raw field values of a pupil's records into the texts, image numbers, sort orders and
 * colours that the overview screens show. The characteristics run through one table: Kenmerken()
 * lists the indicators with their field and bit, and AangevinkteKenmerken() tests two bit fields
 * against it in that order. Points of type 0, averages and medians arrive in hundredths and share
 * one formatter. Apart from that table, which is built once, the functions keep no state and can
 * be called in any order.
 */
#include "Llooverzichtregels.h"

#include "Iscolor.h"
#include "rtl/Literal.h"

namespace Llooverzichtregels {

const QList<TKenmerk>& Kenmerken()
{
    static const QList<TKenmerk> kenmerken = [] {
        QList<TKenmerk> lijst{{"LL_GOK", 1, "Algemeen", "Thuislo&os"},
                              {"LL_GOK", 2, "Algemeen", "Trekkende b&evolking"}};
        const char* personen[] = {"Moeder", "Vader", "Broer/Zus", "Vrienden"};
        const char* talen[] = {"Nederlands", "Frans", "Andere", "Ik kan hierop niet antwoorden"};
        // Four bits per person, one for each language, fill bits 0 to 15: Vader (1) with Frans (1)
        // is 1 * 4 + 1 = bit 5. Reordering either array changes what a stored bit means.
        for (int p = 0; p < 4; ++p)
            for (int t = 0; t < 4; ++t)
                lijst.append({"LLK_LEERLINGKENMERKEN", p * 4 + t, personen[p], talen[t]});
        const char* diplomas[] = {"lager onderwijs niet afgewerkt", "lager onderwijs afgewerkt",
                                  "lager secundair onderwijs afgewerkt", "hoger secundair onderwijs afgewerkt",
                                  "hoger onderwijs afgewerkt"};
        // The diplomas follow at bits 16 to 20; AangevinkteKenmerken() relies on 16 as the border
        // between the two groups.
        for (int d = 0; d < 5; ++d)
            lijst.append({"LLK_LEERLINGKENMERKEN", 16 + d, "Moeder hoogst behaalde onderwijsdiploma:", diplomas[d]});
        return lijst;
    }();
    return kenmerken;
}

QStringList AangevinkteKenmerken(qint64 gok, qint64 kenmerken)
{
    QStringList result;
    for (const TKenmerk& k : Kenmerken()) {
        const qint64 waarde = QLatin1String(k.Veld) == QLatin1String("LL_GOK") ? gok : kenmerken;
        if ((waarde & (qint64(1) << k.Bit)) == 0)
            continue;
        QString caption = S(k.Caption).remove(QLatin1Char('&'));
        // The LL_GOK bits 1 and 2 lie below 16 as well, so the field is tested too; they get no
        // prefix.
        if (k.Bit < 16 && QLatin1String(k.Veld) != QLatin1String("LL_GOK"))
            caption = S(k.Groep) + S(": ") + caption;
        else if (k.Bit >= 16)
            caption = S("Moeder: ") + caption;
        result << caption;
    }
    return result;
}

namespace {

QString Honderdsten(qint64 waarde, QChar decimaalTeken)
{
    // The g format drops trailing zeros: 1250 gives 12.5 and 1200 gives 12. The number comes out
    // with a point, whatever the locale, which is then replaced.
    QString tekst = QString::number(double(waarde) / 100.0, 'g', 15);
    tekst.replace(QLatin1Char('.'), decimaalTeken);
    return tekst;
}

} // namespace

QString ResultaatTekst(const QVariant& punt, int typeQuotering, QChar decimaalTeken)
{
    if (punt.isNull() || !punt.isValid())
        return S("---");
    switch (typeQuotering) {
    case 0:
        return Honderdsten(punt.toLongLong(), decimaalTeken);
    case 1:
        return QString(QChar(char16_t(punt.toInt())));
    default:
        return QString();
    }
}

QString GemiddeldeTekst(const QVariant& gemiddelde, const QVariant& mediaan, QChar decimaalTeken)
{
    return Honderdsten(gemiddelde.toLongLong(), decimaalTeken) + S(" / ") + Honderdsten(mediaan.toLongLong(), decimaalTeken);
}

int SymboolImage(const QString& index)
{
    bool ok = false;
    const int waarde = index.toInt(&ok);
    if (!ok || waarde < 0)
        return -1;
    return waarde > 5 ? 0 : waarde;
}

QString ToetsSortering(bool perPeriode)
{
    return perPeriode ? S("PE_VOLGORDE;ILG_VOLGORDE;OLM_CODE;TT_DATUM;TT_TIJD")
                      : S("ILG_VOLGORDE;OLM_CODE;PE_VOLGORDE;TT_DATUM;TT_TIJD");
}

QStringList NiveauHints(bool perPeriode)
{
    const QString periode = S("Lijst openen op niveau periode ");
    const QString leergebied = S("Lijst openen op niveau leergebied/leerdomein ");
    return perPeriode ? QStringList{periode, leergebied} : QStringList{leergebied, periode};
}

bool WordtGevolgd(bool vrijgesteld, const QDateTime& begin, const QDateTime& eind, const QDateTime& nu)
{
    if (vrijgesteld)
        return false;
    // An end that is not valid becomes 30 December 1899, so for a present-day moment the last
    // comparison fails.
    const QDateTime tot = eind.isValid() ? eind : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return begin.isValid() && begin <= nu && nu <= tot;
}

QColor ModuleKleur(bool geslaagd, bool gevolgd, bool vrijgesteld)
{
    if (geslaagd)
        return QColor(0x00, 0xFF, 0x00);
    if (gevolgd)
        return Iscolor::ColorToQColor(33023);
    if (vrijgesteld)
        return QColor(0x00, 0xFF, 0x00);
    return QColor(0xFF, 0x00, 0x00);
}

} // namespace Llooverzichtregels
