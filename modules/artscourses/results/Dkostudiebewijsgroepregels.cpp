/*
 * Assembles the job values, the reprint filter and the blank-form file name for group
 * certificates. AfdrukFilter uses RijFilter for both the look-ups and the grade, so a negative id
 * drops out of either. The functions keep no state; LeegBestand alone reaches outside, through the
 * callback it is given.
 */
#include "Dkostudiebewijsgroepregels.h"

#include "rtl/Literal.h"

#include <QFileInfo>

#include <cmath>

namespace Dkostudiebewijsgroepregels {

namespace {

QString JaNee(bool value)
{
    return value ? S("+") : S("-");
}

} // namespace

QVariantList GroepJobData(int school, int jaar, bool voorlopig, bool opPunten, bool opGeslaagd)
{
    return {school,       QDate(jaar, 9, 1), QDate(jaar + 1, 6, 30), JaNee(voorlopig), -1, -1, -1,
            JaNee(opPunten), JaNee(opGeslaagd)};
}

double Score100(double percentage)
{
    // Truncated before dividing, so 67.9 gives 0.67 and not 0.68.
    return std::trunc(percentage) / 100.0;
}

QString VoorlopigTerm(bool definitief, bool voorlopig)
{
    // Equal flags give no term, so choosing neither kind filters the same as choosing both.
    if (voorlopig && !definitief)
        return S("DKS_VOORLOPIG = '+'");
    if (definitief && !voorlopig)
        return S("DKS_VOORLOPIG = '-'");
    return {};
}

QString AfdrukFilter(const QList<Dkopuntenregels::TFilterTerm>& termen, bool definitief, bool voorlopig,
                     const Dkopuntenregels::TFilterTerm& graad)
{
    QStringList delen;
    const QString look = Dkopuntenregels::RijFilter(termen);
    if (!look.isEmpty())
        delen << look;
    const QString voorl = VoorlopigTerm(definitief, voorlopig);
    if (!voorl.isEmpty())
        delen << voorl;
    const QString gr = Dkopuntenregels::RijFilter({graad});
    if (!gr.isEmpty())
        delen << gr;
    return delen.join(S(" AND "));
}

QVariantList LeegJobData(int school, const QDate& datum, bool lagere, bool middelbare, bool hogere,
                         bool specialisatie, bool laatsteJaar)
{
    return {school, datum, lagere, middelbare, hogere, specialisatie, laatsteJaar};
}

QString LeegFormulier(const QString& formulier)
{
    return formulier + S("_leeg");
}

QString LeegBestand(const QString& formulier, const std::function<bool(const QString&)>& bestaat)
{
    const QString opgeslagen = LeegFormulier(formulier);
    // An empty std::function tests false, so without a callback the stored name is not looked for.
    if (bestaat && bestaat(opgeslagen))
        return opgeslagen;
    const QFileInfo info(formulier);
    if (info.suffix().isEmpty())
        return opgeslagen;
    // Only the last extension is split off, with 1 for its dot: "diploma.v2.arf" becomes
    // "diploma.v2_leeg.arf".
    const QString basis = formulier.left(formulier.size() - info.suffix().size() - 1);
    return basis + S("_leeg.") + info.suffix();
}

} // namespace Dkostudiebewijsgroepregels
