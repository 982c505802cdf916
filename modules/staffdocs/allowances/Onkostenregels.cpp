/*
 * The functions below turn what is chosen on an allowance screen into the argument list of a
 * server job, and decide which statements and payment actions that choice leaves open. They also
 * word the result kinds, the mails and the file names. They keep no state, so a screen may call
 * them in any order and repeat a call whenever its selection changes.
 */
#include "Onkostenregels.h"

namespace Onkostenregels {

// A work date of 15 January 2024 gives the whole of 2023; 1 February 2024 gives the whole of 2024.
// An invalid date reports month and year 0, and since QDate has no year 0 both bounds then come
// out invalid too.
std::pair<QDate, QDate> StandaardPeriode(const QDate& werkdatum)
{
    const int jaar = werkdatum.month() == 1 ? werkdatum.year() - 1 : werkdatum.year();
    return {QDate(jaar, 1, 1), QDate(jaar, 12, 31)};
}

QVariantList JobData(const TSelectie& selectie, const QDate& betaaldOp, bool betalen)
{
    // The job reads its values by position, so the order is the contract. Slots 9 and 11 stay
    // invalid variants unless filled below, which keeps "not given" apart from a false or an empty
    // date.
    QVariantList data(12);
    data[0] = qint32(selectie.ID);
    data[1] = betalen ? -1 : selectie.Mode;
    data[2] = false;
    data[3] = false;
    data[4] = selectie.Types.join(QLatin1Char(','));
    data[5] = selectie.Begin;
    data[6] = selectie.Eind;
    data[7] = selectie.Opsplitsen;
    data[8] = selectie.AlleenNietBetaald;
    if (betalen)
        data[9] = betaaldOp;
    data[10] = selectie.AlleenBetaald;
    if (selectie.MetPlaffoneren)
        data[11] = selectie.Plaffoneren;
    return data;
}

QString Soort(int typeRecord, bool perPersoneel)
{
    if (perPersoneel)
        return typeRecord == 0 ? QStringLiteral("Vervoerskosten") : QStringLiteral("Fietsvergoeding");
    switch (typeRecord) {
    case 0: return QStringLiteral("Vervoerskosten");
    case 1: return QStringLiteral("Fietsvergoeding");
    case 2: return QStringLiteral("Reiskosten OAH");
    case 3: return QStringLiteral("Kosten eigen aan de werkgever");
    case 4: return QStringLiteral("Dienstverplaatsing auto");
    default: return QString();
    }
}

bool LoonfichesToegestaan(bool mcAanwezig, bool mcAangevinkt, bool opsplitsen)
{
    // Without an MC type in the list its check mark means nothing, so mcAangevinkt is left out of
    // this case.
    if (!mcAanwezig)
        return !opsplitsen;
    return !mcAangevinkt && !opsplitsen;
}

bool IsDienstType(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    return c == QLatin1String("DVA") || c == QLatin1String("DVF") || c == QLatin1String("DVOV") ||
           c == QLatin1String("KEAW");
}

TBetaalrechten Betaalrechten(bool optie, bool rijen, const QStringList& codes, bool boimAanwezig, bool beheerder)
{
    if (!rijen)
        return {};
    if (!optie)
        return {true, true};
    bool dienst = false;
    bool rest = false;
    // A code raises one of the two flags, so a mixed selection ends with both set and an empty
    // list with neither.
    for (const QString& code : codes)
        (IsDienstType(code) ? dienst : rest) = true;
    TBetaalrechten rechten;
    rechten.Betaalopdracht = dienst && !rest;
    // DVA alone grants both rights; DVA with a code outside the service types grants neither. Once
    // rest is false, dienst is false only for an empty code list, and only then do boimAanwezig
    // and beheerder decide.
    rechten.AlsBetaald = !rest && (!boimAanwezig || beheerder || dienst);
    return rechten;
}

QString Bool(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString MailOnderwerp()
{
    return QStringLiteral("Jouw Loonfiche");
}

QString MailTekst(int jaar)
{
    return QStringLiteral("Beste collega,\n\nAls bijlage vind je jouw loonfiche voor %1.\n\n").arg(jaar);
}

QString FicheBestand(int jaar, const QString& instellingsnummer)
{
    return instellingsnummer.isEmpty() ? QStringLiteral("Fiche28110-%1.pdf").arg(jaar)
                                       : QStringLiteral("Fiche28110-%1-%2.pdf").arg(jaar).arg(instellingsnummer);
}

QString ResultaatTitel(int jaar, const QString& instellingsnummer)
{
    QString titel = QStringLiteral("Loonfiches voor betalingsjaar %1").arg(jaar);
    if (!instellingsnummer.isEmpty())
        titel += QStringLiteral(" voor instelling ") + instellingsnummer;
    return titel;
}

} // namespace Onkostenregels
