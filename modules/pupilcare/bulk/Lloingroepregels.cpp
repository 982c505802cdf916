/*
 * Converts role flags and masks into role numbers and bits, and packs screen values into the
 * positional lists of jobs 294 and 378. Role n is bit n, so bit 0 stays unused, and RolBit is the
 * one place that makes this conversion. The functions keep no state.
 */
#include "Lloingroepregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QLocale>

#include <algorithm>

namespace Lloingroepregels {

namespace {

// Bounds both the flag lists and RolBit; the highest bit, 1 << 16 = 65536, fits in an int.
constexpr int cRollen = 16;
constexpr int cMaxOpmerking = 1024;

} // namespace

QList<TRol> RollenUitVlaggen(const QList<QList<bool>>& rijen)
{
    // Rows {true, false, true} and {false, false, true} give numbers 1 and 3, so bits 2 and 8.
    // Sorting happens on the numbers, because as text "10" would come before "2".
    QList<int> nummers;
    for (const QList<bool>& vlaggen : rijen)
        for (int i = 0; i < std::min<int>(vlaggen.size(), cRollen); ++i)
            if (vlaggen.at(i) && !nummers.contains(i + 1))
                nummers << i + 1;
    std::sort(nummers.begin(), nummers.end());
    QList<TRol> rollen;
    for (int nummer : nummers)
        rollen << TRol{QString::number(nummer), RolBit(nummer)};
    return rollen;
}

QList<int> RollenInMasks(const QList<int>& masks)
{
    QList<int> rollen;
    // Roles form the outer loop, which gives ascending order, and the break keeps a role from
    // being added twice. Masks 10 and 8 give 1 and 3.
    for (int rol = 1; rol <= cRollen; ++rol)
        for (int mask : masks)
            if (mask & RolBit(rol)) {
                rollen << rol;
                break;
            }
    return rollen;
}

// The range test also prevents a shift by a negative count, which C++ leaves undefined.
int RolBit(int rolID) { return rolID >= 1 && rolID <= cRollen ? 1 << rolID : 0; }

int BegrensNiveau(const QString& getypt, int maximum)
{
    bool ok = false;
    const int niveau = getypt.trimmed().toInt(&ok);
    // With maximum 5, " 7 " gives 5 and "abc" gives 0.
    return std::min(ok ? niveau : 0, maximum);
}

QString WaarschuwingBestaand(int aantal)
{
    if (aantal <= 0)
        return {};
    if (aantal == 1)
        return S("Opgelet: er bestaat momenteel al 1 interventie met de gekozen kenmerken.");
    return S("Opgelet: er bestaan momenteel al %1 interventies met de gekozen kenmerken.").arg(aantal);
}

QString BevestigingAanmaken(int aantal)
{
    if (aantal == 1)
        return S("Er zal %1 interventie aangemaakt worden. OK?").arg(aantal);
    return S("Er zullen %1 interventies aangemaakt worden. OK?").arg(aantal);
}

QString TitelOpmerking(const QString& klasCode) { return S("Ingave interventie in groep voor klas %1").arg(klasCode); }

QString GeboorteTekst(const QDate& datum)
{
    return S("Geb. datum ") + (datum.isValid() ? QLocale::system().toString(datum, S("dd MMMM yyyy")) : QString());
}

QDate DatumOfVandaag(const QDate& getypt, const QDate& vandaag) { return getypt.isValid() ? getypt : vandaag; }

QVariantList JobDataOphalen(int userID, int schoolID, int klasID, int rolBit)
{
    // Has the same twelve positions as JobDataUitvoeren; the second value, 0 here and 2 there,
    // tells the steps apart, and -1 fills the characteristics.
    return {userID, 0, schoolID, klasID, rolBit, -1, -1, -1, -1, -1, -1, -1};
}

QVariantList JobDataUitvoeren(int userID, int schoolID, int klasID, int rolBit, const TKenmerken& k)
{
    // Inzage comes last, not next to Niveau as in TKenmerken.
    return {userID, 2, schoolID, klasID, rolBit, k.Niveau, k.Type, k.Motief, k.Status, k.Datum, k.Tijdstip, k.Inzage};
}

QVariantList JobDataInterventies(const TGroepActie& a)
{
    QVariantList data{a.Groepen, a.Aanmaken ? S("+") : S("-"), S("I"), a.Niveau, a.Datum, a.Type,
                      a.Motief,  a.Status,                      a.Omschrijving, a.Inzage, a.Opmerking};
    // The guidance values go behind the eleven fixed ones, so the earlier positions never shift. A
    // type of 0 counts as not given.
    if (a.BegeleidingDatum.isValid() && a.BegeleidingType > 0)
        data << a.BegeleidingDatum << a.BegeleidingType << a.BegeleidingSubtype << QVariant();
    return data;
}

QVariantList JobDataBegeleidingen(const TGroepActie& a)
{
    return {a.Groepen, a.Aanmaken ? S("+") : S("-"), S("B"), a.Niveau, a.Datum, a.Type,
            a.Motief,  a.Status,                      a.Omschrijving, a.Inzage, a.Opmerking};
}

void ControleerOpmerking(const QString& opmerking)
{
    // Exactly 1024 passes. QString::size counts UTF-16 units, so an emoji usually takes two or
    // more. JobDataBegeleidingen does not test the length itself.
    if (opmerking.size() > cMaxOpmerking)
        Qumoutils::RaiseClientError(S("Lengte opmerking begeleiding mag maximaal 1024 tekens bevatten"));
}

} // namespace Lloingroepregels
