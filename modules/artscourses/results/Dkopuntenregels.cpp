/*
 * Converts points between a typed text, a common scale and the stored value, and builds and checks
 * the filter and sort texts of the points screens. Typed points pass through LeesGetal and end in
 * OpTweeDecimalen, with UitSchaal rescaling in between; ToonOpSchaal goes the other way for
 * display. IsVeiligFilter and IsVeiligeSortering recognise the shapes that RijFilter and OrderBy
 * produce, so a change to a builder needs the same change in its checker.
 */
#include "Dkopuntenregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QRegularExpression>

namespace Dkopuntenregels {

namespace {

struct TVertaling
{
    const char* Van;
    const char* Naar;
    bool Leerkracht; // also on the teacher screen
};

// Applied one after another to the same text, so a Van that also occurs in an earlier Naar would
// be translated twice. IsVeiligeSortering takes its allowed names from the Naar columns, so a new
// row widens that list too.
const TVertaling cVertalingen[] = {
    {"j_leerlingsort", "ll_naamsort,ll_voornaamsort", true},
    {"j_klas", "kl_code", true},
    {"j_leerkracht", "ps_naamsort,ps_voornaamsort", false},
    {"ag_dkograad", "pgraad.p_code", true},
    {"ag_leerjaar", "pleerjaar.p_code", true},
    {"ag_dkooptie", "poptie.p_extra", true},
    {"ag_dkoDOMEIN", "pDOMEIN.p_omschrijving", false},
    {"dkb_vestigingsplaats", "vp_naam", true},
};

Currency AlsCurrency(const QVariant& value)
{
    // Null turns into 0, which is why ToonOpSchaal tests for null points before it converts and
    // for a zero maximum before it divides.
    return value.isNull() ? Currency() : Currency::FromDouble(value.toDouble());
}

// The number of a typed text, in the program's decimal separator or with a
// point; a client error for a text that is no number.
Currency LeesGetal(const QString& kaal)
{
    double waarde = 0;
    // The program's own separator goes first; only when that fails is a comma read as a point, so
    // "12,5" is accepted under either setting.
    bool ok = Sysutils::TryStrToFloat(kaal, waarde);
    if (!ok) {
        QString punt = kaal;
        waarde = punt.replace(u',', u'.').toDouble(&ok);
    }
    if (!ok)
        Qumoutils::RaiseClientError(S("'%s' is geen geldig getal."), {kaal});
    return Currency::FromDouble(waarde);
}

} // namespace

int MaxActie(TModus modus, bool alleenLeeg)
{
    // alleenLeeg has no effect outside this mode, so its default of true in TJobWaarden still
    // yields 0 there.
    if (modus != TModus::mdControleMaximum)
        return 0;
    return alleenLeeg ? 3 : 1;
}

QVariantList JobData(const TJobWaarden& waarden)
{
    return {waarden.Leerkracht ? 1 : 0,
            waarden.Sleutel,
            waarden.Jury ? 1 : 0,
            waarden.Instelling,
            waarden.School,
            waarden.Werkdatum,
            MaxActie(waarden.Modus, waarden.AlleenLeeg),
            waarden.Max,
            waarden.Modus == TModus::mdGeslaagd ? 1 : 0};
}

QString DomeinFilter(int isFlags)
{
    QStringList codes;
    // 0x10 overrules the three bits of the else branch: 0x30 gives code 1 alone, while 0xA0 gives
    // codes 2 and 3.
    if ((isFlags & 0x10) != 0) {
        codes << S("(P_CODE='1')");
    } else {
        if ((isFlags & 0x80) != 0)
            codes << S("(P_CODE='2')");
        if ((isFlags & 0x20) != 0)
            codes << S("(P_CODE='3')");
        if ((isFlags & 0x40) != 0)
            codes << S("(P_CODE='4')");
    }
    if ((isFlags & 0x200000) != 0)
        codes << S("(P_CODE='5')");
    return codes.join(S(" or "));
}

QString RijFilter(const QList<TFilterTerm>& termen)
{
    QString filter;
    for (const TFilterTerm& term : termen) {
        // An id of 0 is a real choice: ids 5, -1 and 0 for fields A, B and C give "(A=5) AND
        // (C=0)".
        if (term.ID < 0)
            continue;
        const QString deel = S("(%1=%2)").arg(term.Veld).arg(term.ID);
        filter = filter.isEmpty() ? deel : S("%1 AND %2").arg(filter, deel);
    }
    return filter;
}

QString ToonOpSchaal(const QVariant& punten, const QVariant& rijMax, int ingaveMax)
{
    if (punten.isNull())
        return {};
    const Currency maximum = AlsCurrency(rijMax);
    if (maximum == Currency() || ingaveMax == 0)
        return S("0");
    // Multiplying before dividing keeps the precision: 7 out of 30 on a scale of 60 is 420 / 30 =
    // 14, while 7 / 30 first would be held as 0.2333 and end at 13.998.
    const Currency getoond = AlsCurrency(punten) * ingaveMax / maximum;
    return Sysutils::FloatToStr(getoond.ToDouble());
}

std::optional<Currency> UitSchaal(const QString& tekst, const QVariant& rijMax, int ingaveMax)
{
    const QString kaal = tekst.trimmed();
    // Tested before the maximum, so a cell can be cleared even while the given maximum is 0.
    if (kaal.isEmpty())
        return {};
    if (ingaveMax == 0)
        Qumoutils::RaiseClientError(
            S("Het opgegeven maximum is 0: geef een maximum groter dan 0 op om punten in te geven."));
    const Currency getypt = LeesGetal(kaal);
    // The inverse of ToonOpSchaal: 75 typed on a scale of 100 with a row maximum of 20 is stored
    // as 20 × 75 / 100 = 15.
    const Currency opgeslagen = AlsCurrency(rijMax) * getypt / ingaveMax;
    return OpTweeDecimalen(opgeslagen);
}

std::optional<Currency> LeesPunten(const QString& tekst)
{
    const QString kaal = tekst.trimmed();
    if (kaal.isEmpty())
        return std::nullopt;
    return OpTweeDecimalen(LeesGetal(kaal));
}

Currency OpTweeDecimalen(Currency waarde)
{
    // A half goes to the even neighbour: 12.345 becomes 12.34 and 12.355 becomes 12.36.
    return CurrencyRounding::RoundHalfEven(waarde, 2);
}

QString RapportSortering(const QString& sortering, bool leerkracht)
{
    QString resultaat = sortering;
    for (const TVertaling& vertaling : cVertalingen) {
        if (leerkracht && !vertaling.Leerkracht)
            continue;
        const QString van = S(vertaling.Van);
        const int plaats = resultaat.indexOf(van, 0, Qt::CaseInsensitive);
        if (plaats >= 0)
            resultaat.replace(plaats, van.length(), S(vertaling.Naar));
    }
    // With both steps done, "j_klas;ag_leerjaar DESC" has become "kl_code,pleerjaar.p_code DESC".
    resultaat.replace(u';', u',');
    return resultaat;
}

QString OrderBy(const QString& sortering, bool leerkracht)
{
    const QString sort = RapportSortering(sortering, leerkracht).trimmed();
    return sort.isEmpty() ? S("ORDER BY 1") : S("ORDER BY ") + sort;
}

bool IsVeiligFilter(const QString& filter, const QStringList& velden)
{
    if (filter == S("(1=1)"))
        return true;
    // RijFilter returns an empty text when no look-up is set, and that is refused here; "(1=1)" is
    // the accepted form for no restriction.
    if (filter.isEmpty())
        return false;
    // The value must be a whole number and the operator "=", so a quoted text, a comparison or an
    // OR fails the match. The split below needs " AND " in capitals with single spaces, as
    // RijFilter writes it.
    static const QRegularExpression cTerm(S("^\\(([A-Za-z_][A-Za-z0-9_]*)=(-?[0-9]+)\\)$"));
    for (const QString& deel : filter.split(S(" AND "))) {
        const QRegularExpressionMatch match = cTerm.match(deel);
        if (!match.hasMatch())
            return false;
        bool bekend = false;
        for (const QString& veld : velden)
            bekend = bekend || veld.compare(match.captured(1), Qt::CaseInsensitive) == 0;
        if (!bekend)
            return false;
    }
    return true;
}

bool IsVeiligeSortering(const QString& orderBy, const QStringList& velden)
{
    if (orderBy == S("ORDER BY 1"))
        return true;
    if (!orderBy.startsWith(S("ORDER BY ")))
        return false;
    // The columns of all translations are added, including those RapportSortering skips for the
    // teacher screen, so the check does not depend on the screen.
    QStringList namen = velden;
    for (const TVertaling& vertaling : cVertalingen)
        namen << S(vertaling.Naar).split(u',');
    // The dot admits qualified columns such as pgraad.p_code, and the direction may be in either
    // case.
    static const QRegularExpression cNaam(S("^([A-Za-z_][A-Za-z0-9_.]*)( (DESC|ASC))?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // 9 is the length of "ORDER BY ". Empty pieces are kept and fail the match, so a trailing
    // comma or a missing name is refused.
    const QStringList delen = orderBy.mid(9).split(u',');
    for (const QString& deel : delen) {
        const QRegularExpressionMatch match = cNaam.match(deel.trimmed());
        if (!match.hasMatch())
            return false;
        bool bekend = false;
        for (const QString& naam : std::as_const(namen))
            bekend = bekend || naam.compare(match.captured(1), Qt::CaseInsensitive) == 0;
        if (!bekend)
            return false;
    }
    return true;
}

QStringList FilterVeldenVak()
{
    // Both checkers compare names without regard to case, so the mixed spelling in these lists
    // makes no difference to them.
    return {S("AG_DKOGRAAD_FKP"),         S("AG_LEERJAAR_FKP"), S("AG_DKOSECTIE_FKP"), S("AG_DKOOPTIE_FKP"),
            S("AG_DKODOMEIN_FKP"),        S("DKB_Vestigingsplaats_FK"), S("J_INTEGER2"),
            S("AG_DKOSTUDIERICHTING_FKP")};
}

QStringList FilterVeldenLeerkracht()
{
    return {S("J_Integer4"),         S("AG_DKOGRAAD_FKP"),          S("AG_LEERJAAR_FKP"),
            S("AG_DKOSECTIE_FKP"),   S("AG_DKOOPTIE_FKP"),          S("AG_DKOSTUDIERICHTING_FKP"),
            S("AG_DKODomein_FKP"),   S("DKB_Vestigingsplaats_FK"),  S("J_Integer2")};
}

} // namespace Dkopuntenregels
