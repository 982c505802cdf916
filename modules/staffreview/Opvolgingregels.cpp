/*
 * Small decision functions that work only on their arguments. Getal is the common base for reading
 * numbers out of code texts, with -1 as the mark for no number. BouwSchaal supplies the LeegID
 * that Opslag needs to recognise an empty assessment.
 */
#include "Opvolgingregels.h"

namespace Opvolgingregels {

int Getal(const QString& tekst)
{
    bool ok = false;
    const int waarde = tekst.trimmed().toInt(&ok);
    return ok ? waarde : -1;
}

int VlagBit(const QString& code)
{
    // A code of four characters or fewer leaves an empty text, hence -1; "ABCD07" gives 7.
    return Getal(code.mid(4));
}

TVerslag Verslag(int typeExtra)
{
    TVerslag verslag;
    // Any other number than 1, 2 or 3 still shows the tab, but with both captions empty.
    verslag.Zichtbaar = typeExtra != -1;
    switch (typeExtra) {
    case 1:
        verslag.Extra1 = QStringLiteral("Globaal eindverslag/motivering");
        verslag.Extra2 = QStringLiteral("Persoonlijke ontwikkeling- en actieplan");
        break;
    case 2:
        verslag.Extra1 = QStringLiteral("Bespreekpunten en afspraken");
        break;
    case 3:
        verslag.Extra1 = QStringLiteral("Bespreking functioneren");
        verslag.Extra2 = QStringLiteral("Afspraken en actiepunten");
        break;
    default:
        break;
    }
    return verslag;
}

bool VragenlijstInvulbaar(int definitieFlags, int geevalueerde, int mijnPersoneelID)
{
    // The check above 0 keeps two unset ids of -1 from counting as the same person.
    return (definitieFlags & 8) == 0 || (geevalueerde > 0 && geevalueerde == mijnPersoneelID);
}

TSchaal BouwSchaal(const QList<TSchaalCode>& codes)
{
    TSchaal schaal;
    for (const TSchaalCode& code : codes) {
        const QString hoofd = code.Code.trimmed().toUpper();
        if (hoofd == QLatin1String("LEEG")) {
            schaal.LeegID = code.ID;
        } else if (hoofd == QLatin1String("NVT")) {
            // Overwrites the preset first entry instead of appending, so NVT stays at index 0
            // wherever its row comes.
            schaal.Keuzes[0] = code.Omschrijving;
            schaal.IDs[0] = code.ID;
            schaal.NvtGevonden = true;
        } else {
            schaal.Keuzes << code.Omschrijving;
            schaal.IDs << code.ID;
        }
    }
    return schaal;
}

int AfbeeldingVan(const QList<TSchaalCode>& codes, int evaluatieID)
{
    for (const TSchaalCode& code : codes)
        if (code.ID == evaluatieID) {
            const int extra = Getal(code.Extra);
            if (extra < 0)
                return 0;
            // P_EXTRA 5 gives image 15, the last one; 6 gives 16, which is outside the list, so 0.
            const int image = extra + ImageBeoordeeld;
            return image < ImageCount ? image : 0;
        }
    return 0;
}

TOpslag Opslag(bool bewaard, int bewaardeEvaluatie, const QString& bewaardeDuiding, int evaluatie,
               const QString& duiding, int leegID)
{
    // An explanation of only spaces counts as empty here, while the comparison with the stored
    // text below is exact.
    const bool leeg = evaluatie == leegID && duiding.trimmed().isEmpty();
    if (!bewaard)
        return leeg ? TOpslag::Niets : TOpslag::Toevoegen;
    if (leeg)
        return TOpslag::Verwijderen;
    if (evaluatie == bewaardeEvaluatie && duiding == bewaardeDuiding)
        return TOpslag::Niets;
    return TOpslag::Bewaren;
}

bool CompetentieIngevuld(const QVariant& niveau, const QString& beoordeling, const QString& aandachtspunten)
{
    // A level of 0 counts as filled, since its text is "0"; null and an empty text do not.
    return (!niveau.isNull() && niveau.toString() != QString()) || !beoordeling.trimmed().isEmpty()
           || !aandachtspunten.trimmed().isEmpty();
}

} // namespace Opvolgingregels
