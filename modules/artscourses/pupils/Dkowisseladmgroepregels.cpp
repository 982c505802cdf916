/*
 * Small functions that decide what a group change allows and build its texts and dataset filters.
 * They keep no state of their own.
 */
#include "Dkowisseladmgroepregels.h"

#include "rtl/Literal.h"
#include "types/Dbchecks.h"

namespace Dkowisseladmgroepregels {

bool WisseldatumGeldig(const QDate& datum, int werkjaar, bool oktoberVerificatie)
{
    if (!datum.isValid())
        return false;
    const QDate begin = oktoberVerificatie ? QDate(werkjaar, 10, 2) : QDate(werkjaar, 9, 1);
    return begin <= datum && datum <= QDate(werkjaar, 12, 31);
}

QString LeerlingTekst(const QString& naam, const QString& voornaam, const QDate& geboortedatum, const QDate& werkdatum)
{
    // Counts in years and ignores the birthday: school year 2022 and birth year 2010 give 12. An
    // invalid birth date gives 0.
    const int leeftijd = geboortedatum.isValid() ? Dbchecks::GetSchooljaarFrom(werkdatum) - geboortedatum.year() : 0;
    return naam + S(" ") + voornaam + S(" (") + QString::number(leeftijd) + S(" jaar)");
}

QString StapTitel(int stap)
{
    static const char* const namen[] = {"Oude groep", "Nieuwe groep", "Loopbanen"};
    // qBound keeps the index inside the three names: step 0 takes "Oude groep" and step 5
    // "Loopbanen", while the number shown stays the one passed in.
    return S("Wissel administratieve groep stap %1 - %2").arg(stap).arg(S(namen[qBound(1, stap, 3) - 1]));
}

QString Groep(int aantal, const QString& omschrijving) { return aantal > 1 ? omschrijving : QString(); }

bool OpnemenAlleenLezen(int minVakken) { return minVakken > 0; }

// Null, 0 and a negative id all count as no subject group.
bool VakBewerkbaar(const QVariant& vakkengroep) { return !vakkengroep.isNull() && vakkengroep.toLongLong() > 0; }

bool KlasBewerkbaar(const QVariant& vakkengroep, const QVariant& vestiging)
{
    return VakBewerkbaar(vakkengroep) && !vestiging.isNull() && vestiging.toLongLong() > 0;
}

// A null id converts to 0 and gives "(DVG_ID = 0)", not an empty filter.
QString VakFilter(const QVariant& vakkengroep) { return S("(DVG_ID = %1)").arg(vakkengroep.toLongLong()); }

QString KlasFilter(const QVariant& vestiging) { return S("(KL_VESTIGINGSPLAATS_FK = %1)").arg(vestiging.toLongLong()); }

QString LeerkrachtFilter(int klasLeerkracht, bool inLijst)
{
    return klasLeerkracht > 0 && inLijst ? S("(PS_ID = %1)").arg(klasLeerkracht) : QString();
}

} // namespace Dkowisseladmgroepregels
