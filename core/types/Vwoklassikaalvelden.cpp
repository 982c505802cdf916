/*
 * Decides which fields of four participant tables are offered, and which code type or parameter
 * type goes with them. VeldAangeboden brings the checks together: the table gives a field prefix,
 * a fixed list excludes fields, and reference fields need a source for their values. The lookups
 * here compare field names trimmed and in upper case. The lists are built once, on first use, and
 * then shared.
 */
#include "types/Vwoklassikaalvelden.h"

#include "rtl/Literal.h"
#include "types/Klassikaalvelden.h"

#include <QHash>
#include <QSet>

namespace Vwoklassikaalvelden {

namespace {

const QSet<QString>& NietAangeboden()
{
    // Entries must be in upper case, because NooitAangeboden upper-cases the field before the
    // lookup; a lower-case entry would never match.
    static const QSet<QString> velden = [] {
        QSet<QString> result;
        for (const char* veld :
             {"LL_ID", "LL_VERANDERDDOOR", "LL_VERANDERDOP", "LL_NAAM", "LL_NAAMSORT", "LL_SOUNDEXNAAM", "LL_VOORNAAM",
              "LL_VOORNAAMSORT", "LL_SOUNDEXVOORNAAM", "LL_OUDERVERENIGING_FKP", "LB_ID", "LB_VERANDERDDOOR",
              "LB_VERANDERDOP", "VL_ID", "VL_VAN", "VL_TOT", "VL_DERDEBETALERREGELINGEN", "VL_PLAATSINGSSTATUS_FK",
              "IU_ID", "IU_VERANDERDOP", "IU_VERANDERDDOOR", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING",
              "IU_CARRIERE"})
            result.insert(S(veld));
        return result;
    }();
    return velden;
}

} // namespace

const QList<std::pair<QString, QString>>& Tabellen()
{
    static const QList<std::pair<QString, QString>> tabellen = {{S("Cursist fiche"), S("leerling")},
                                                                {S("Bezochte scholen"), S("Inuit")},
                                                                {S("VWO Loopbaan"), S("VWOLOOPBAAN")},
                                                                {S("Inschrijvingsmoment"), S("OSPInschrijving")}};
    return tabellen;
}

QString TabelNaam(const QString& table)
{
    return Klassikaalvelden::TabelNaamIn(Tabellen(), table);
}

QString VeldPrefix(const QString& table)
{
    // The table list mixes cases, as in "Inuit" and "leerling", so the comparisons below work on
    // upper case.
    const QString naam = TabelNaam(table).toUpper();
    if (naam == QLatin1String("LEERLING"))
        return S("LL_");
    if (naam == QLatin1String("INUIT"))
        return S("IU_");
    if (naam == QLatin1String("VWOLOOPBAAN"))
        return S("VL_");
    if (naam == QLatin1String("OSPINSCHRIJVING"))
        return S("OI_");
    // Every text starts with an empty prefix, so VeldAangeboden has to test for this result
    // separately.
    return {};
}

bool NooitAangeboden(const QString& field)
{
    return NietAangeboden().contains(field.trimmed().toUpper());
}

// The participant's reference fields are those of the pupils' change.
QString ForeignKeyEntry(const QString& field)
{
    return Klassikaalvelden::ForeignKeyEntry(field);
}

QString CodeType(const QString& field)
{
    static const QHash<QString, QString> types = {
        {S("VL_TOELATINGSVOORWAARDE_FK"), S("VWTV")}, {S("VL_EVALUATIERESULTAAT_FK"), S("VWER")},
        {S("VL_SOORTNT2AANMELDING_FK"), S("VWSA")},   {S("VL_WERKRITME_FK"), S("VWWR")},
        {S("VL_PLAFONDOVERSCHREDEN_FK"), S("VWPO")},  {S("VL_VERBLIJFSDOCUMENT_FK"), S("VWVD")},
        {S("VL_STOPZETTINGSMOTIVATIE_FK"), S("VWSM")}, {S("VL_WERKSITUATIE1_FK"), S("VWWS")},
        {S("VL_WERKSITUATIE2_FK"), S("VWWS")},        {S("VL_DIPLOMASOSTATUS_FK"), S("VDSO")},
        {S("VL_ARBEIDSSTATUUT_FK"), S("VAST")}};
    // A field without an entry gives an empty string, which VeldAangeboden takes as having no code
    // type.
    return types.value(field.trimmed().toUpper());
}

bool VeldAangeboden(const QString& table, const QString& field, const QString& paramType)
{
    const QString veld = field.trimmed().toUpper();
    const QString prefix = VeldPrefix(table);
    if (prefix.isEmpty() || !veld.startsWith(prefix) || NooitAangeboden(veld))
        return false;
    // VL_WERKRITME_FK of table VWOLOOPBAAN passes here through its code type "VWWR".
    if (veld.endsWith(QLatin1String("_FK")))
        return !ForeignKeyEntry(veld).isEmpty() || !CodeType(veld).isEmpty();
    // The _FK test does not catch this suffix; such a field needs a non-blank parameter type from
    // the caller.
    if (veld.endsWith(QLatin1String("_FKP")))
        return !paramType.trimmed().isEmpty();
    return true;
}

// Only the first character of hoofdstructuur counts: with "FINB", "311" gives "FINS" while "211"
// or an empty text keeps "FINB".
QString ParmType(const QString& paramType, const QString& hoofdstructuur)
{
    if (paramType.compare(QLatin1String("FINB"), Qt::CaseInsensitive) == 0 && !hoofdstructuur.isEmpty()
        && hoofdstructuur.at(0) > QLatin1Char('2'))
        return S("FINS");
    return paramType;
}

} // namespace Vwoklassikaalvelden
