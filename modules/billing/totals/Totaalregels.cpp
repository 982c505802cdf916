/*
 * Holds the decisions and texts of the totals prints as plain functions without state, so the same
 * input gives the same result. Actie turns the two choices into a number and Titel turns that
 * number into the heading; the two must be changed together.
 */
#include "totals/Totaalregels.h"

#include "checks/Omrekening.h"
#include "rtl/Literal.h"

namespace Totaalregels {

int Actie(bool facturen, bool rubrieken)
{
    if (rubrieken)
        return facturen ? 3 : 4;
    return facturen ? 1 : 2;
}

QString Titel(int actie)
{
    // Action 4 has no case of its own: it falls under default, as would any unknown number.
    switch (actie) {
    case 1:
        return S("Artikeltotalen facturen van rekening");
    case 2:
        return S("Artikeltotalen leveringen van rekening");
    case 3:
        return S("Rubriektotalen facturen van rekening");
    default:
        return S("Rubriektotalen leveringen van rekening");
    }
}

int RekId(bool openstaande, int gekozen, const QString& schooljaar)
{
    // A chosen period wins on the open-amounts screen too. With nothing chosen there, "2023" gives
    // -1 and "" gives -2; the length is tested, not whether they are digits.
    if (!openstaande || gekozen > 0)
        return gekozen;
    return schooljaar.size() == 4 ? -1 : -2;
}

QString DetailboekParameter(bool facturen, const QString& factuur, const QString& creditnota,
                            const QString& levering, bool alle)
{
    QStringList codes;
    if (facturen) {
        if (!factuur.trimmed().isEmpty())
            codes << Omrekening::MakeReportParam(factuur.trimmed());
        if (!creditnota.trimmed().isEmpty())
            codes << Omrekening::MakeReportParam(creditnota.trimmed());
    } else if (!levering.trimmed().isEmpty()) {
        codes << Omrekening::MakeReportParam(levering.trimmed());
    }
    const QString tekst = S("Detailboek") + S(" : ");
    if (codes.isEmpty() && alle)
        return tekst + S("alle");
    return tekst + codes.join(S(" - "));
}

QString KlasParameter(bool selectieGroepen, const QString& typeIden, const QStringList& codes)
{
    const bool leerlingen = typeIden.trimmed() == QLatin1String("L");
    const QString label = leerlingen ? S("Klas :") : S("Groep :");
    QString tekst;
    if (!selectieGroepen) {
        tekst = label + S(" ") + (leerlingen ? S("alle klassen") : S("alle"));
    } else {
        QStringList delen;
        for (const QString& code : codes) {
            const QString c = code.trimmed();
            // "3A12345" becomes "3A"; a code of five characters or fewer becomes an empty part,
            // because qMax keeps the length from going negative, which left() would take as the
            // whole string.
            delen << (leerlingen ? c.left(qMax(0, int(c.size()) - 5)) : c);
        }
        tekst = delen.isEmpty() ? S(" ") : label + S(" ") + delen.join(S("/"));
    }
    return tekst.left(254);
}

} // namespace Totaalregels
