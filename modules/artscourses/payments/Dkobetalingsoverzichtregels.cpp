/*
 * Checks the period of the cash report, turns its order into a name and that name into sort
 * fields, and packs job data, all without state. SorteringNaam and SorteringVelden have to agree
 * on the word "naam", because any other name gets the date order.
 */
#include "Dkobetalingsoverzichtregels.h"

#include "rtl/Literal.h"

namespace Dkobetalingsoverzichtregels {

bool KanOphalen(bool instellingGekozen, const QDate& begin, const QDate& eind)
{
    return instellingGekozen && begin.isValid() && eind.isValid();
}

QString PeriodeFout(const QDate& begin, const QDate& eind)
{
    // A missing date also gives the empty text; KanOphalen is the function that rejects it.
    if (begin.isValid() && eind.isValid() && eind < begin)
        return S("Einddatum dient minstens even groot te zijn dan begindatum");
    return QString();
}

QString SorteringNaam(TKasSortering sortering)
{
    return sortering == TKasSortering::NaamDatum ? S("naam") : S("datum");
}

QString SorteringVelden(const QString& naam)
{
    if (naam.compare(S("naam"), Qt::CaseInsensitive) == 0)
        return S("OIP DESC;U_NAAMVOLLEDIG;DIB_BETAALDOP");
    return S("OIP DESC;DIB_BETAALDOP;U_NAAMVOLLEDIG");
}

QVariantList VerschuldigdeBedragenData(int scID, const QDate& werkdatum)
{
    return {scID, werkdatum};
}

QVariantList OpleidingschequesData(int isID, int scID, const QString& schooljaarCode, const QDate& werkdatum)
{
    bool ok = false;
    // "2023" gives 2023; "2023-2024" fails the conversion and gives 0.
    const int jaar = schooljaarCode.trimmed().toInt(&ok);
    return {isID, scID, ok ? jaar : 0, werkdatum};
}

} // namespace Dkobetalingsoverzichtregels
