/*
 * Builds the node texts of a career tree and decides how its nodes open and close, purely from the
 * arguments. Dates, numbers and names arrive as ready text, so formatting and lookups are left to
 * the caller. The institution text is made first and then passed into the enrolment text.
 */
#include "Lloloopbaanregels.h"

#include "rtl/Literal.h"

namespace Lloloopbaanregels {

QString InstellingDeel(bool heeftInstelling, const QString& isCode, const QString& isNaam, const QString& scNaam,
                       const QString& scNummer)
{
    // All values go into one arg call, so a percent sign followed by a digit inside a name isn't
    // taken for a placeholder.
    if (heeftInstelling)
        return S("%1 - %2 (%3)").arg(isCode, isNaam, scNummer);
    return S("%1 (%2)").arg(scNaam, scNummer);
}

QString InschrijvingTekst(const QString& van, const QString& tot, const QString& instelling, const QString& stamboeknr)
{
    if (stamboeknr.isEmpty())
        return S("%1 - %2 : %3").arg(van, tot, instelling);
    return S("%1 - %2 : %3 (Stamboeknr: %4)").arg(van, tot, instelling, stamboeknr);
}

QString LoopbaanTekst(const QString& van, const QString& tot, const QString& klas, const QString& admgroep,
                      const QString& leerjaar, const QString& graad)
{
    return S("%1 - %2 : %3 (%4, leerjaar %5, graad %6)").arg(van, tot, klas, admgroep, leerjaar, graad);
}

namespace {

// The whole number of a percentage as it is shown ("75", "62,5").
long long GeheelDeel(const QString& percentage)
{
    QString tekst = percentage.trimmed();
    tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double waarde = tekst.toDouble(&ok);
    return ok ? static_cast<long long>(waarde) : 0;
}

} // namespace

QString GetuigschriftTekst(const QString& datum, const QString& naam, const QString& percentage,
                           const QString& commentaar)
{
    QString tekst = S("%1 : %2").arg(datum, naam);
    // The test uses the whole part only: "0,5" is left out, while "62,5" passes and is shown with
    // its decimals.
    const bool metPercentage = !percentage.trimmed().isEmpty() && GeheelDeel(percentage) > 0;
    const QString opmerking = commentaar.trimmed();
    if (!metPercentage && opmerking.isEmpty())
        return tekst;
    tekst += S(" (");
    if (metPercentage)
        tekst += S("%1 %").arg(percentage.trimmed());
    if (!opmerking.isEmpty()) {
        // A text still ending in the opening bracket has no percentage before the comment, so no
        // comma is needed.
        if (!tekst.endsWith(QLatin1Char('(')))
            tekst += S(", ");
        tekst += commentaar;
    }
    return tekst + S(")");
}

QString TaakTekst(const QString& datum, const QString& type, const QString& commentaar, bool heeftVak,
                  const QString& vak, bool heeftLeraar, const QString& leraarVoornaam, const QString& leraarNaam)
{
    QStringList suffix;
    if (heeftVak)
        suffix << S("Vak : %1").arg(vak);
    if (heeftLeraar)
        suffix << S("LeraarVak : %1 %2").arg(leraarVoornaam, leraarNaam);
    return S("%1 : (%2) %3 %4").arg(datum, type, commentaar, suffix.join(S(", ")));
}

QString OpmerkingTekst(const QString& datum, const QString& type, const QString& omschrijving)
{
    return S("%1 : (%2) %3").arg(datum, type, omschrijving);
}

QString ClausuleringTekst(const QString& clausulering)
{
    return S("Clausulering voor: %1").arg(clausulering);
}

QStringList Clausuleringen(const QString& atCode, const QStringList& detailRijen)
{
    QStringList result;
    if (atCode != QLatin1String("B"))
        return result;
    for (const QString& rij : detailRijen) {
        // Stops at the first empty row instead of skipping it: "x", "", "y" gives only "x".
        if (rij.isEmpty())
            break;
        result << rij;
    }
    return result;
}

QString GroepTekst(const QString& caption, int aantal)
{
    return S("%1 (%2)").arg(caption).arg(aantal);
}

TNiveauActie NiveauActie(int niveau, int nodeNiveau, bool open)
{
    // Level 1 closes any open node, whatever its depth.
    if (niveau <= 1)
        return open ? TNiveauActie::Sluiten : TNiveauActie::Niets;
    // For level 3, closed nodes at depths 0 and 1 open and open nodes at depth 2 close, which
    // leaves depths 0 to 2 in view. Deeper nodes are left as they are.
    if (!open && nodeNiveau < niveau - 1)
        return TNiveauActie::Openen;
    if (open && nodeNiveau == niveau - 1)
        return TNiveauActie::Sluiten;
    return TNiveauActie::Niets;
}

int OpmerkingHoogte(int regels)
{
    // Three lines give 47 pixels; no lines still give 2.
    return 15 * regels + 2;
}

} // namespace Lloloopbaanregels
