/*
 * Turns the field values it is given into a verdict, a filter text or a raised client error, and
 * keeps no state, so the functions can be called in any order. The Controleer functions return
 * quietly when the values pass. The filter builders return text, and apart from DomeinFilter an
 * empty result means no restriction. The training functions treat every id of 0 or less as empty
 * through Leeg and Id, whereas the capacity filter uses exactly -1 for no choice.
 */
#include "Dkoaanbodregels.h"

#include "pupils/Dkocommon.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QStringList>

namespace Dkoaanbodregels {

namespace {

QString Quoted(QString text)
{
    return text.replace(QLatin1Char('\''), S("''"));
}

bool Leeg(qint64 id) { return id <= 0; }

// Folds all empty ids to 0, so that two ids which are both empty compare as equal even when one is
// -1 and the other 0.
qint64 Id(qint64 id) { return id <= 0 ? 0 : id; }

// Equal, or empty on the training.
bool OpenOfGelijk(qint64 opleiding, qint64 rij) { return Leeg(opleiding) || opleiding == rij; }

bool BedragIngevuld(const QVariant& bedrag)
{
    if (bedrag.isNull() || !bedrag.isValid())
        return false;
    bool ok = false;
    const double waarde = bedrag.toDouble(&ok);
    // A value that does not convert to a number counts as filled in; only a real 0 is treated as
    // empty.
    return !ok || waarde != 0.0;
}

} // namespace

void ControleerIngAdmGroep(const QDate& tot)
{
    // 31 August 2018 itself still passes; 1 September 2018 is the first end date that raises.
    if (tot.isValid() && tot > QDate(2018, 8, 31))
        Qumoutils::RaiseClientError(
            S("Ingerichte adm. groepen worden niet meer gebruikt vanaf schooljaar 2018. Zie ingericht studieaanbod."));
}

bool BedragenBewerkbaar(const QString& agCode) { return agCode.startsWith(S("99")); }

QString AdmGroepFilter(const QString& hoofdstructuur, const QString& domein, bool domeinGetoond)
{
    QStringList delen;
    // Both values go into one arg call, which substitutes in a single pass, so a code that
    // contains "%1" is not expanded again.
    if (!hoofdstructuur.isEmpty())
        delen << S("(%1='%2')").arg(S("AG_HOOFDSTRUCTUUR"), Quoted(hoofdstructuur));
    if (domeinGetoond && !domein.isEmpty())
        delen << S("(%1='%2')").arg(S("AG_DKODOMEIN"), Quoted(domein));
    return delen.join(S(" AND "));
}

QString DomeinFilter(const QString& digits)
{
    QStringList codes;
    for (const QChar c : digits)
        codes << S("'%1'").arg(c);
    // An IN list without elements is not valid SQL, so one empty literal keeps the expression well
    // formed.
    if (codes.isEmpty())
        codes << S("''");
    return S("(P_CODE IN (%1))").arg(codes.join(QLatin1Char(',')));
}

QString DomeinVanKnop(const QString& knop)
{
    static const std::pair<const char*, const char*> cKnoppen[] = {
        {"M", "3"}, {"W", "4"}, {"D", "2"}, {"O", "5"}, {"B", "1"}};
    // The match is exact and case-sensitive: "M" gives "3", while "m" falls through to the empty
    // result.
    for (const auto& [naam, code] : cKnoppen)
        if (knop == S(naam))
            return S(code);
    return QString();
}

QString VervolgFilter(const QString& tekst, const QString& domeinCode)
{
    QString filter;
    if (!tekst.isEmpty()) {
        const QString t = Quoted(tekst.toUpper());
        // The single arg call fills all four places, and the per cent signs left around each one
        // are the LIKE wildcards. The text "d'or" becomes '%D''OR%'; the three description columns
        // are upper-cased to match it.
        filter = S("((AG_CODE LIKE '%%1%') or (UPPER(AG_OMSCHRIJVING) LIKE '%%1%') or (UPPER(AG_OPTIEDESCR) LIKE "
                   "'%%1%') or (UPPER(AG_OPTIEONDERVERDELING) LIKE '%%1%'))")
                     .arg(t);
    }
    if (!domeinCode.isEmpty()) {
        if (!filter.isEmpty())
            filter += S(" AND ");
        filter += S("(AG_DOMEINCODE=%1)").arg(Quoted(domeinCode));
    }
    return filter;
}

bool KandidaatPast(TKandidaatLijst lijst, const TCombinatie& o, const TCombinatie& r)
{
    // Option and domain must match even when empty: a training without an option accepts only rows
    // without one.
    if (Id(r.Optie) != Id(o.Optie) || Id(r.Domein) != Id(o.Domein))
        return false;
    const bool lt = OpenOfGelijk(o.Leertraject, r.Leertraject);
    const bool gr = OpenOfGelijk(o.Graad, r.Graad);
    const bool sr = OpenOfGelijk(o.Studierichting, r.Studierichting);
    const bool se = OpenOfGelijk(o.Sectie, r.Sectie);
    // Each list leaves out its own attribute, so the user can still switch to another value of it.
    // With grade 2 on the training, a row of grade 3 passes for Graden if the rest fits, but fails
    // for the other three lists.
    switch (lijst) {
    case TKandidaatLijst::Graden:
        return lt && sr && se;
    case TKandidaatLijst::Studierichtingen:
        return lt && gr && se;
    case TKandidaatLijst::Leertrajecten:
        return sr && gr && se;
    case TKandidaatLijst::Secties:
        return lt && gr && sr;
    }
    return false;
}

bool GroepPast(const TCombinatie& o, const TCombinatie& g)
{
    // Stricter than KandidaatPast: an empty attribute on the training is no wildcard here, so a
    // group with a grade does not fit a training without one.
    return Id(g.Domein) == Id(o.Domein) && Id(g.Optie) == Id(o.Optie) && Id(g.Leertraject) == Id(o.Leertraject)
           && Id(g.Graad) == Id(o.Graad) && Id(g.Studierichting) == Id(o.Studierichting)
           && Id(g.Sectie) == Id(o.Sectie);
}

void ControleerOpleiding(qint64 graad, qint64 studierichting)
{
    if (Leeg(graad) && Leeg(studierichting))
        Qumoutils::RaiseClientError(S("Minstens graad of studierichting is verplicht."));
}

void ControleerExtraBedragen(const QVariant& volledig, const QVariant& reductie, const QVariant& reden)
{
    const bool redenIngevuld = reden.isValid() && !reden.isNull() && reden.toLongLong() > 0;
    // Counts the filled parts, so only 0 or 3 passes. Amounts 25 and 0 with reason 4 count as 2
    // and raise the error.
    const int ingevuld = int(BedragIngevuld(volledig)) + int(BedragIngevuld(reductie)) + int(redenIngevuld);
    if (ingevuld != 0 && ingevuld != 3)
        Qumoutils::RaiseClientError(S("Extra bedrag leerjaar en reden moeten samen ingevuld of samen leeg zijn."));
}

QString LeerjarenTitel(bool beschikbaar, const QString& naam, const QString& graad, const QString& optie)
{
    return S("%1 leerjaren voor studieaanbod %2%3%4")
        .arg(beschikbaar ? S("Beschikbare") : S("Ingerichte"), naam,
             graad.isEmpty() ? QString() : S(", GR ") + graad, optie.isEmpty() ? QString() : S(", optie ") + optie);
}

QString Lestijden(const QString& tekst)
{
    QString t = tekst;
    // QString::replace changes the string in place, hence the copy of the const argument.
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

qint64 Percentage(qint64 aantal, qint64 capaciteit)
{
    // Avoids a division by zero and still lets pupils without places show as overfull: 3 pupils on
    // 0 places give 300.
    if (capaciteit == 0)
        return aantal * 100;
    // Multiplying first keeps the integer division useful: 7 of 9 gives 700 / 9 = 77, where 7 / 9
    // would already be 0.
    return (aantal * 100) / capaciteit;
}

bool Gemarkeerd(qint64 percentage, int drempel) { return drempel != 0 && percentage >= drempel; }

bool CapaciteitOK(const QList<std::pair<qint64, qint64>>& rijen)
{
    for (const auto& [aantal, capaciteit] : rijen)
        if (aantal >= capaciteit)
            return false;
    return true;
}

bool CapaciteitPast(const TCapaciteitFilter& f, const TCapaciteitFilter& c)
{
    // Only the filter side has a wildcard: a chosen id 4 does not match a capacity whose part is
    // -1.
    const auto past = [](qint64 keuze, qint64 waarde) { return keuze == -1 || keuze == waarde; };
    return past(f.Domein, c.Domein) && past(f.Optie, c.Optie) && past(f.Studierichting, c.Studierichting)
           && past(f.Graad, c.Graad) && past(f.Vak, c.Vak);
}

void ControleerAantal(qint64 aantal)
{
    if (aantal < 0)
        Qumoutils::RaiseClientError(S("Aantal mag niet negatief zijn"));
}

QString CapaciteitDatumMelding(const QDate& werkdatum)
{
    // The message is returned, not raised, so the caller decides how to show it; the start date
    // itself already gives the empty text.
    const QDate start = Dkocommon::DatumNieuwDecreet();
    if (werkdatum >= start)
        return QString();
    return S("Voor capaciteiten moet de werkdatum liggen op of na %1").arg(start.toString(S("dd/MM/yyyy")));
}

} // namespace Dkoaanbodregels
