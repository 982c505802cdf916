#include "Dkovakkenregels.h"

#include "rtl/Literal.h"

#include <QStringList>

namespace Dkovakkenregels {

bool ToonRij(int keuze, int flags)
{
    switch (keuze) {
    case teActieve:
        return (flags & 1) == 0;
    case teNietActieve:
        return (flags & 1) != 0;
    default:
        return true;
    }
}

QString OffVakFilter(const QString& tekst, const QString& huidig)
{
    if (tekst.isEmpty())
        return QString();
    if (tekst.length() <= 2)
        return huidig;
    QString veilig = tekst;
    veilig.replace(S("'"), S("''"));
    return S("(OV_CODE LIKE '%%1%')").arg(veilig) + S(" OR (OV_OMSCHRIJVING LIKE '%%1%')").arg(veilig);
}

bool TekstIn(const QString& tekst, const QStringList& waarden)
{
    if (tekst.isEmpty())
        return true;
    for (const QString& waarde : waarden)
        if (waarde.contains(tekst, Qt::CaseInsensitive))
            return true;
    return false;
}

bool KandidaatND(const QDate& begin, const QDate& einde, const QDate& geldigVan, int flags, const QString& tekst,
                 const QString& code, const QString& naam)
{
    // An empty begin reads as the zero date, always before. An empty end
    // is an official subject still running: read as the zero date it would
    // never be offered at all.
    if (begin.isValid() && begin > geldigVan)
        return false;
    if (einde.isValid() && einde < geldigVan)
        return false;
    if ((flags & 1) != 0)
        return false;
    return TekstIn(tekst.trimmed(), {code, naam});
}

} // namespace Dkovakkenregels
