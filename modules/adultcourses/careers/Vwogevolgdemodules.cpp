/*
 * Turns the exemption, follow-up, end date and result of one module into "+" and "-" marks, and
 * those marks into a colour and legend text. Staat fills the marks first, Kleur ranks them, and
 * RijKleur and LegendeTekst translate the outcome. An empty mark means not applicable and never
 * matches "+".
 */
#include "Vwogevolgdemodules.h"

#include "Vwocommonclient.h"

namespace Vwogevolgdemodules {

TStaat Staat(const QString& vrijgesteld, const QString& nietGevolgd, const QDate& lijnTot, const QString& resultaat,
             const QDate& vandaag)
{
    TStaat s;
    s.Vrijgesteld = vrijgesteld;
    s.NietGevolgd = nietGevolgd;
    // Any value other than "-" stops here, an empty one included, and leaves Volgt and Geslaagd
    // empty.
    if (vrijgesteld != QLatin1String("-"))
        return s;
    // The last day still counts as following; a line without an end date does not.
    s.Volgt = lijnTot.isValid() && lijnTot >= vandaag ? QStringLiteral("+") : QStringLiteral("-");
    if (nietGevolgd != QLatin1String("-"))
        return s;
    s.Geslaagd = resultaat == QLatin1String("GESLAAGD") || resultaat == QLatin1String("04") ? QStringLiteral("+")
                                                                                                : QStringLiteral("-");
    return s;
}

TKleur Kleur(const TStaat& staat)
{
    const QLatin1String plus("+");
    // Passed is tested before following, so a module passed while its line still runs is green,
    // not orange.
    if (staat.Geslaagd == plus)
        return TKleur::Geslaagd;
    if (staat.Volgt == plus)
        return TKleur::Volgt;
    if (staat.Vrijgesteld == plus)
        return TKleur::Geslaagd;
    if (staat.NietGevolgd == plus)
        return TKleur::NietGevolgd;
    return TKleur::NietGeslaagd;
}

QColor RijKleur(TKleur kleur)
{
    switch (kleur) {
    case TKleur::Geslaagd:
        return QColor(0, 255, 0);
    case TKleur::Volgt:
        return QColor(255, 128, 0);
    case TKleur::NietGevolgd:
        return QColor(0, 255, 255);
    case TKleur::NietGeslaagd:
        // Shares the red below the switch, which is also the fallback.
        break;
    }
    return QColor(255, 0, 0);
}

bool IsCertificaat(const QString& attestCode)
{
    return !attestCode.isEmpty() && !Vwocommonclient::IsDeelattest(attestCode);
}

QString LegendeTekst(TKleur kleur)
{
    switch (kleur) {
    case TKleur::Geslaagd:
        return QStringLiteral("Geslaagd of vrijgesteld");
    case TKleur::Volgt:
        return QStringLiteral("Aan het volgen");
    case TKleur::NietGeslaagd:
        return QStringLiteral("Niet geslaagd");
    case TKleur::NietGevolgd:
        return QStringLiteral("Nog niet gevolgd");
    }
    return {};
}

} // namespace Vwogevolgdemodules
