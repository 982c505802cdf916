/*
 * Builds the display texts, filter conditions, print parameters and small sums of the PERS forms
 * from plain values. The functions are free and keep no state, so the order of calls does not
 * matter and no screen or database is needed. Unfilled input mostly gets a neutral result, such as
 * 0 days, an empty text or a single blank, instead of an error.
 */
#include "Persformregels.h"

#include "rtl/Literal.h"

#include <algorithm>
#include <cmath>

namespace Persformregels {

QString NietGevonden() { return S("Het gevraagde document werd niet gevonden in de database"); }
QString FoutieveWaarde() { return S("Foutieve waarde ingevuld"); }
QString VolgnummerFout() { return S("Volgnummer moet groter zijn dan nul."); }
QString NoemerFout() { return S("De waarde 0 (nul) is niet toegestaan in de noemer van een breuk"); }

QString InstellingOmschrijving(const QString& code, const QString& nummer, const QString& naam)
{
    return code + S(" - ") + nummer + S(" - ") + naam;
}

QString PersoneelDescription(const QString& code, const QString& stamboeknummer, const QString& voornaam,
                             const QString& naam)
{
    // The code is right-aligned in five positions, so "AB" gets three blanks in front; a longer
    // code is not cut. The other three values go in with one call, so a percent sign in a name is
    // not taken for a place marker.
    return S("%1 - %2 - %3 %4").arg(code, 5).arg(stamboeknummer, voornaam, naam);
}

bool TelpaarGeldig(int totaal, int waarvan)
{
    return totaal >= waarvan;
}

int Dagen(const QDate& begin, const QDate& eind)
{
    // daysTo counts the steps between the dates, hence the + 1: 1 to 31 January is 30 + 1 = 31,
    // and a single day is 1.
    return begin.isValid() && eind.isValid() ? int(begin.daysTo(eind)) + 1 : 0;
}

int TotaalBreuken(const QList<TBreuk>& breuken)
{
    double som = 0;
    for (const TBreuk& b : breuken)
        if (b.Teller != 0 && b.Noemer != 0)
            som += double(b.Teller) / double(b.Noemer) * 10000.0;
    // Rounded once, on the sum: three times 1/3 gives 10000, where rounding per fraction would
    // give 3 x 3333 = 9999.
    return int(std::lround(som));
}

QString GeslachtOmschrijving(const QString& geslacht)
{
    const QString g = geslacht.trimmed().toUpper();
    if (g.isEmpty())
        return QString();
    if (g.startsWith(u'M'))
        return S("Mannelijk");
    if (g.startsWith(u'V'))
        return S("Vrouwelijk");
    return S("Onbekend");
}

QDate OnbekendeGeboortedatum(const QDate& geboortedatum)
{
    return geboortedatum.isValid() ? QDate(geboortedatum.year(), 1, 1) : QDate(9999, 1, 1);
}

QString PersoneelRegel(const QString& code, const QString& naam, const QString& voornaam,
                       const QString& stamboeknummer)
{
    return (QStringList{code, naam, voornaam}.join(u' ') + S(" (") + stamboeknummer + u')').left(120);
}

QString Pers8Filter(int tab) { return S("PS8D_TYPEDETAIL=%1").arg(tab); }
// The tabs count from 0 and the sections from 1, so tab 0 filters on section 1. Pers8Filter uses
// its tab number unchanged.
QString Pers12BlokFilter(int tab) { return S("PS12B_SECTIE=%1").arg(tab + 1); }
QString Pers12FunctieFilter(qint64 blok) { return S("PS12D_PERS12BLOK_FK=%1").arg(blok); }
QString Pers12InkomenFilter(qint64 blok) { return S("PS12I_PERS12BLOK_FK=%1").arg(blok); }

QString StraatNrBus(const QString& straat, const QString& nummer, const QString& bus)
{
    QString tekst = straat + u' ' + nummer;
    if (!bus.trimmed().isEmpty())
        tekst += u'/' + bus;
    return tekst;
}

QString GemeentePostcode(const QString& postcode, const QString& gemeente)
{
    return postcode + u' ' + gemeente;
}

TMailTekst Pers16MailTekst(bool bis, bool formulier, bool certimed)
{
    const QString naam = bis ? S("Pers 16bis") : S("Pers 16");
    const QString kort = bis ? S("Pers16bis") : S("Pers16");
    // The form's own text is the fallback, also when neither flag is set. With certimed alone, bis
    // has no influence.
    if (formulier && certimed)
        return {naam + S(" en Certimed formulier"), kort + S("_Certimed")};
    if (certimed)
        return {S("Certimed formulier"), S("Certimed")};
    return {naam, kort};
}

QString Pers16Bijlage(const QString& rapport, const QString& naam, const QString& voornaam)
{
    const QString bis = rapport.contains(S("BIS"), Qt::CaseInsensitive) ? S("bis") : QString();
    return S("Pers16%1-%2-%3.pdf").arg(bis, naam, voornaam);
}

QStringList Pers8Parameters(const QList<TPers8Lijn>& lijnen)
{
    const auto blanco = [](const QString& waarde) { return waarde.isEmpty() ? S(" ") : waarde; };
    QStringList params;
    // At least two sets of eight parameters: an empty list gives 16, three lines give 24. A set
    // without a line takes a default TPers8Lijn, whose empty fields blanco turns into single
    // blanks.
    const int sets = std::max<int>(2, int(lijnen.size()));
    for (int i = 0; i < sets; ++i) {
        const TPers8Lijn lijn = i < lijnen.size() ? lijnen.at(i) : TPers8Lijn{};
        const QString n = QString::number(i + 1);
        params << S("naam") + n + u'=' + blanco(lijn.Naam) << S("adres") + n + u'=' + blanco(lijn.Adres)
               << S("telefoon") + n + u'=' + blanco(lijn.Telefoon) << S("Opdracht") + n + u'=' + blanco(lijn.Opdracht)
               << S("Status") + n + u'=' + blanco(lijn.Status)
               << S("Verlofstelsel") + n + u'=' + blanco(lijn.Verlofstelsel)
               << S("REAWTW") + n + u'=' + blanco(lijn.Reawtw) << S("Einddatum") + n + u'=' + blanco(lijn.Einddatum);
    }
    return params;
}

} // namespace Persformregels
