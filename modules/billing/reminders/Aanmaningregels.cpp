#include "reminders/Aanmaningregels.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QRegularExpression>

namespace Aanmaningregels {

QString Adres(const QString& straat, const QString& nr, const QString& bus, const QString& postnr,
              const QString& gemeente)
{
    const QString nummer = bus.trimmed().isEmpty() ? nr : nr + S("/") + bus;
    return S("%1 %2 %3 %4").arg(straat, nummer, postnr, gemeente);
}

QVariant Vervaldatum(const QDate& datum)
{
    if (!datum.isValid() || datum.year() <= 1899)
        return {};
    return datum;
}

bool IsFactuurHerinnering(const QString& reportName)
{
    return reportName.startsWith(S(HerinneringFactuur));
}

bool IsCreditHerinnering(const QString& reportName)
{
    return reportName.startsWith(S(HerinneringCredit));
}

bool IsDocumentHerinnering(const QString& reportName)
{
    return IsFactuurHerinnering(reportName) || IsCreditHerinnering(reportName);
}

bool IsPerIdentificatie(const QString& reportName)
{
    return reportName.startsWith(S(PerIdentificatie));
}

QString Overschrijving(const QString& reportName, const QString& code)
{
    if (reportName == S(PerIdentificatie) && code != QLatin1String("4"))
        return S("1");
    return code;
}

int Detaillijnen(const QString& text)
{
    bool ok = false;
    const int waarde = text.trimmed().toInt(&ok);
    return ok ? waarde : 24;
}

QString VulIn(const QString& text, const QString& voornaam, const QString& naam)
{
    QString result = text;
    result.replace(QRegularExpression(S("\\[:Voornaam Iden:\\]"), QRegularExpression::CaseInsensitiveOption),
                   voornaam.trimmed());
    result.replace(QRegularExpression(S("\\[:Naam Iden:\\]"), QRegularExpression::CaseInsensitiveOption),
                   naam.trimmed());
    return result;
}

QString Onderwerp(const QString& titel, const QString& voornaam, const QString& naam)
{
    if (titel.trimmed().isEmpty())
        return S("Aanmaning facturen");
    return VulIn(titel.trimmed(), voornaam, naam);
}

QStringList Inhoud(const QString& inhoud, const QString& voornaam, const QString& naam)
{
    if (!inhoud.trimmed().isEmpty())
        return {VulIn(inhoud.trimmed(), voornaam, naam)};
    return {S("Beste,"),
            QString(),
            S("Bij nazicht van onze boekhouding blijkt dat u onbetaalde facturen heeft, zie details als bijlage."),
            S("Wij verzoeken u dan ook om uw betalingsverplichting te voldoen en onmiddellijk over te gaan tot "
              "storting op onze rekening."),
            S("Indien ons schrijven en uw betaling elkaar gekruist hebben, gelieve deze herinnering als "
              "onbestaande te beschouwen."),
            QString()};
}

QString Bijlage(const QString& document)
{
    return S("Aanmaning-%1.pdf").arg(document);
}

QString Titel(const QStringList& delen)
{
    QString titel = S("Overzicht openstaande facturen");
    for (const QString& deel : delen)
        if (!deel.isEmpty())
            titel += S(" - ") + deel;
    return titel;
}

QString Waarschuwing(bool hoofdgroepen, const QString& hoofdgroep, const QString& lijnen, Currency totaal)
{
    const QString rest = S(" voor een totaal bedrag van %1 EUR. Zie het programma Betalingen-Per betaling-Afdruk "
                           "openstaande betalingen.\r\n\r\n")
                             .arg(Sysutils::CurrToStr(totaal))
                         + S("Gelieve eventueel eerst af te punten.\r\n\r\n");
    const QString begin =
        hoofdgroepen
            ? S("Opgelet : binnen hoofdgroep %1 zijn er nog betalingen die niet verwijzen naar een factuur of "
                "creditnota")
                  .arg(hoofdgroep)
            : S("Opgelet : daar zijn nog betalingen die niet verwijzen naar een factuur of creditnota");
    return begin + rest + lijnen;
}

} // namespace Aanmaningregels

namespace Zoekfactuurregels {

Bedragen BerekenBedragen(Currency bedrag, Currency afwijking)
{
    Bedragen b;
    if (afwijking == Currency()) {
        b.Laag = b.Hoog = bedrag;
    } else {
        b.Hoog = bedrag * (Currency(100) + afwijking) / Currency(100);
        b.Laag = bedrag * (Currency(100) - afwijking) / Currency(100);
        if (b.Hoog < b.Laag)
            std::swap(b.Hoog, b.Laag);
    }
    if (b.Laag == Currency() && b.Hoog == Currency())
        b.Hoog = Currency::FromRaw(100);
    return b;
}

QString BedragenTekst(Currency bedrag, Currency afwijking)
{
    if (bedrag == Currency() && afwijking == Currency())
        return {};
    const Bedragen b = BerekenBedragen(bedrag, afwijking);
    return Sysutils::CurrToStr(b.Laag) + S("    -    ") + Sysutils::CurrToStr(b.Hoog);
}

int Periode(const QString& jaar, const QString& maand)
{
    bool ok = false;
    int j = jaar.trimmed().toInt(&ok);
    if (!ok)
        j = 0;
    int m = maand.trimmed().toInt(&ok);
    if (!ok)
        m = 0;
    const int periode = 12 * j + m;
    return periode == 0 ? -1 : periode;
}

} // namespace Zoekfactuurregels
