/*
 * Checks and derives values for the class-wise screens without touching widgets or stored data.
 * Today's date and the limits come in as arguments, so the outcome depends only on what the caller
 * passes. The two text checks return an empty string when nothing stands in the way, whereas
 * LabelVan reports an unknown code as a client error.
 */
#include "Vwoklashulpregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

namespace Vwoklashulpregels {

QString TePlaatsenTekst(int teVerplaatsen, int maximum, int aantal)
{
    if (maximum <= 0)
        return {};
    // Becomes negative when the class is already over its maximum: 10 minus 12 gives -2, and the
    // question shows that number.
    const int vrij = maximum - aantal;
    if (vrij >= teVerplaatsen)
        return {};
    return S("Er zijn niet voldoende vrije plaatsen in de doelklas.\r\nTe verplaatsen cursisten %1, maximum voor deze "
             "klas: %2, vrije plaatsen voor deze klas: %3.\r\nToch overboeken?")
        .arg(teVerplaatsen)
        .arg(maximum)
        .arg(vrij);
}

std::pair<QDate, QDate> InschrijvingsPeriode(int schooljaar)
{
    // Ends on 30 June, unlike the school year of PeriodeDatums, which runs to 31 August.
    return {QDate(schooljaar, 9, 1), QDate(schooljaar + 1, 6, 30)};
}

bool InschrijvenMag(bool lijnen, int klas, int moduleVariant, const QDate& datum, const QDate& moduleTot)
{
    // Validity is tested before the comparison because Qt orders an invalid date before every
    // valid one.
    return lijnen && klas > 0 && moduleVariant > 0 && datum.isValid() && moduleTot.isValid() && datum <= moduleTot;
}

QString Insz(const QString& rijksregisternummer, const QString& bisnummer)
{
    // Length alone decides, and the national number takes precedence when both have 11 characters.
    if (rijksregisternummer.length() == 11)
        return rijksregisternummer;
    if (bisnummer.length() == 11)
        return bisnummer;
    return {};
}

QString DavinciVrijstellingFout(bool opleidingsvariant, bool moduleVariant, const QDate& datum, bool grond,
                                const QDate& vandaag, const QDate& cioVan, const QDate& cioTot)
{
    // The checks run in order and the first failure supplies the message; the later comparisons
    // rely on the date being valid.
    if (!opleidingsvariant || !moduleVariant || !datum.isValid() || !grond)
        return S("Zowel opleidingsvariant, module, datum en vrijstellingsgrond dienen ingevuld te zijn om een "
                 "vrijstelling aan davinci te melden");
    if (datum > vandaag)
        return S("De toekenningsdatum mag niet in de toekomst liggen.");
    // Both limits are inclusive, and a missing limit does not restrict that side.
    if ((cioVan.isValid() && datum < cioVan) || (cioTot.isValid() && datum > cioTot))
        return S("De toekenningsdatum moet tussen Aanvangsdatum en Einddatum van de Ingerichte Opleidingsvariant "
                 "liggen.");
    return {};
}

TLabel LabelVan(const QString& code)
{
    const QString c = code.trimmed();
    TLabel label;
    bool ok = false;
    if (c.startsWith(QLatin1String("VELD"))) {
        label.Veld = true;
        // Skips the four-letter prefix: "VELD3" gives Veld true and Nummer 3, while a bare "VELD"
        // leaves ok false.
        label.Nummer = c.mid(4).toInt(&ok);
    } else if (c.startsWith(QLatin1String("PARM"))) {
        label.Nummer = c.mid(4).toInt(&ok);
    }
    // Covers both an unknown prefix and a prefix without a valid number.
    if (!ok)
        Qumoutils::RaiseClientError(S("Ongekende label parameter \"%1\" gekregen.").arg(c));
    return label;
}

} // namespace Vwoklashulpregels
