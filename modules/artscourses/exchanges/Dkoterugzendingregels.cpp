/*
 * Stateless rules that clean, classify and format the text fields of a single line; an unreadable
 * number gives a fallback value instead of an error.
 */
#include "Dkoterugzendingregels.h"

#include "rtl/Literal.h"

namespace Dkoterugzendingregels {

QString Stamboeknummer(const QString& nummer)
{
    bool ok = false;
    const qint64 waarde = nummer.trimmed().toLongLong(&ok);
    // An unreadable number becomes "0000000" and " 1234 " becomes "0001234"; more than 7 digits
    // are not cut.
    return QString::number(ok ? waarde : 0).rightJustified(7, u'0');
}

bool IsBisNummer(const QString& nummer)
{
    // The length is tested first because at(2) needs three characters; shorter text counts as no
    // bis number.
    return nummer.size() >= 3 && nummer.at(2) > u'1';
}

bool MagSchrijven(const QString& huidig, bool overschrijven)
{
    return overschrijven || huidig.trimmed().isEmpty();
}

int Instellingsnummer(const QString& nummer)
{
    bool ok = false;
    const int waarde = nummer.trimmed().toInt(&ok);
    return ok ? waarde : -1;
}

QString NietGevonden(const QString& stamboeknummer, const QString& familienaam, const QString& voornaam,
                     const QDate& geboortedatum)
{
    return stamboeknummer + S(";") + familienaam + S(" ") + voornaam + S(";")
           + geboortedatum.toString(S("dd/MM/yyyy"));
}

} // namespace Dkoterugzendingregels
