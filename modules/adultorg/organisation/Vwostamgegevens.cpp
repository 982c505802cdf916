/*
 * Prepares the data a lesson place takes over from its official counterpart, checks the link
 * between the two and supplies the standard absence codes. Overname and CheckLesplaats both
 * compare numbers through LesplaatsNummer, so they agree on what counts as equal. Refusals are
 * raised as client errors.
 */
#include "Vwostamgegevens.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

namespace Vwostamgegevens {

int LesplaatsNummer(const QString& code)
{
    bool ok = false;
    // Spaces around and leading zeros do not matter: " 0123 " gives 123, while "12A" and an empty
    // text give -1.
    const int nummer = code.trimmed().toInt(&ok);
    return ok ? nummer : -1;
}

TOvername Overname(const QVariant& huidigNummer, const TOfficieleLesplaats& officieel)
{
    const int nummer = LesplaatsNummer(officieel.Code);
    // The comparison comes before anything is copied, so a mismatch hands back no partial result.
    if (!huidigNummer.isNull() && huidigNummer.toInt() != nummer)
        Qumoutils::RaiseClientError(S("Huidige lesplaatsnummer is verschillend van officiële lesplaatsnummer"));
    TOvername overname;
    if (!officieel.CrabHuisnummer.isEmpty())
        overname.CrabCode = officieel.CrabHuisnummer;
    overname.Gemeente = officieel.Gemeente;
    if (!officieel.Naam.isEmpty())
        overname.Omschrijving = officieel.Naam.left(80);
    // Unlike the name and the CRAB code above, an empty street, box or house number is passed on
    // as empty text.
    overname.Straat = officieel.Straat.left(50);
    overname.Bus = officieel.Busnummer;
    overname.Huisnummer = officieel.Huisnummer.left(5);
    overname.Nummer = nummer;
    return overname;
}

void CheckLesplaats(const QVariant& officieel, const QVariant& nummer, const QString& officieleCode)
{
    if (officieel.isNull())
        Qumoutils::RaiseClientError(
            S("De officiële lesplaats moet ingevuld zijn.\r\nIndien de verwachte lesplaats niet in de lijst met "
              "officiële lesplaatsen staat\r\nmoet de taxonomie vernieuwd worden."));
    const int eigen = nummer.isNull() ? -1 : LesplaatsNummer(nummer.toString());
    if (eigen != LesplaatsNummer(officieleCode))
        Qumoutils::RaiseClientError(S("Lesplaatsnummer moet gelijk zijn aan lesplaatsnummer officiële lesplaats"));
}

QList<TStandaardCode> StandaardCodes(qint64 vensterKleur)
{
    // Late still counts as present in the status. In 00BBGGRR order 0x00FFFF is yellow and
    // 0x0000FF red.
    return {{S("X"), S("Aanwezig"), vensterKleur, S("AANWEZIG")},
            {S("L"), S("Te laat"), 0x00FFFF, S("AANWEZIG")},
            {S("A"), S("Afwezig"), 0x0000FF, S("AFWEZIG")},
            {S("V"), S("Verwittigd afwezig"), 0x4080FF, S("VERANTW_AFWEZIG")}};
}

QString VraagStandaardCodes()
{
    return S("Er zijn nog geen afwezigheidscodes gedefinieerd.\r\nWilt U de standaard codes laten genereren ?");
}

} // namespace Vwostamgegevens
