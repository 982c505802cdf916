/*
 * Turns the ticked menu values into a filter expression, a readable label and a school-year
 * choice; every function works from its arguments alone and keeps no state.
 */
#include "Vwoparticipatiefilter.h"

#include "rtl/Literal.h"

namespace Vwoparticipatiefilter {

QStringList Velden()
{
    return {S("VWP_SCHOOLJAAR"), S("VWL_TRIMESTER"), S("VWP_MAAND"), S("VWK_CODE"), S("VOM_OMSCHRIJVING"),
            S("VWA_CODE"), S("VAC_CODE")};
}

QString Filter(const QList<TGroep>& groepen)
{
    QStringList delen;
    for (const TGroep& groep : groepen) {
        QStringList waarden;
        // Both arguments are filled in one call, so a "%1" inside a value stays as typed.
        for (const QString& waarde : groep.Aangevinkt)
            waarden << S("(%1='%2')").arg(groep.FieldName, QString(waarde).replace(u'\'', S("''")));
        if (!waarden.isEmpty())
            delen << S("(") + waarden.join(S(" OR ")) + S(")");
    }
    // Groups without ticks add no part, so with nothing ticked the filter is empty.
    return delen.join(S(" AND "));
}

QString Label(const QList<TGroep>& groepen)
{
    QStringList delen;
    for (const TGroep& groep : groepen)
        if (!groep.Aangevinkt.isEmpty())
            delen << groep.Caption + S(": ") + groep.Aangevinkt.join(S(", "));
    return delen.join(S(", "));
}

int GekozenSchooljaar(const TGroep& schooljaren)
{
    if (schooljaren.Aangevinkt.size() != 1)
        return -1;
    bool ok = false;
    const int jaar = schooljaren.Aangevinkt.first().toInt(&ok);
    // One ticked value that is not a whole number, such as "2023-2024", also gives -1.
    return ok ? jaar : -1;
}

QString SchooljaarActie(int schooljaar)
{
    if (schooljaar < 0)
        return S("Davinci communicatie schooljaar: niet beschikbaar");
    return S("Davinci communicatie schooljaar %1").arg(schooljaar);
}

} // namespace Vwoparticipatiefilter
