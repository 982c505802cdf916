/*
 * Computes the date range of a class action, packs the choices of the class tools into positional
 * job values and checks what was entered. Nothing is kept between calls: the screens pass their
 * choices in and get lists, messages or a yes or no back.
 */
#include "Vwoklasoverdracht.h"

#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "rtl/Literal.h"

namespace Vwoklasoverdracht {

namespace {

QString Datum(const QDate& d)
{
    return d.toString(S("dd/MM/yyyy"));
}

// The calendar year of the January and February that follow the date's
// autumn: the next year for a date after August.
int VoorjaarVan(const QDate& d)
{
    // 15/10/2024 gives 2025 and so does 15/03/2025, as both lie in the same school year.
    return d.month() > 8 ? d.year() + 1 : d.year();
}

} // namespace

QStringList ActiePeriodes()
{
    return {S("Periode"), S("Semester 1"), S("Semester 2"), S("Huidig schooljaar"), S("Huidige werkdatum")};
}

void ActiePeriodeDatums(int periode, const QDate& werkdatum, QDate& van, QDate& tot)
{
    // A period without a case of its own leaves both dates as the caller passed them.
    switch (periode) {
    case apSemester1:
        van = Dbchecks::GetSchooljaarStartFrom(werkdatum);
        // Semester 1 ends the day before semester 2 starts: work date 10/10/2024 gives 31/01/2025
        // here and 01/02/2025 below.
        tot = QDate(VoorjaarVan(werkdatum), 1, 31);
        break;
    case apSemester2:
        van = QDate(VoorjaarVan(werkdatum), 2, 1);
        tot = Dbchecks::GetSchooljaarEndFrom(werkdatum);
        break;
    case apSchooljaar:
        van = Dbchecks::GetSchooljaarStartFrom(werkdatum);
        tot = Dbchecks::GetSchooljaarEndFrom(werkdatum);
        break;
    case apWerkdatum:
        van = werkdatum;
        tot = werkdatum;
        break;
    default:
        break;
    }
}

QStringList Acties()
{
    QStringList acties;
    for (QStringView tekst : Admtypes::StringsActieVWOKlassen)
        acties << tekst.toString();
    return acties;
}

QVariantList KlasActiesData(int is, const QDate& van, const QDate& tot, int actie, int opleiding)
{
    return {is, van, tot, actie, opleiding};
}

QVariantList OverdrachtInstellingenData(int vanSC, int vanIS, int naarSC, int naarIS, int soort, const QString& ids,
                                        bool leegmaken)
{
    return {vanSC, vanIS, naarSC, naarIS, soort, ids, leegmaken};
}

QVariantList KlasOverdrachtData(const TKlasOverdracht& o)
{
    // A date that is not filled in travels as a null value, and its place in the list stays taken
    // so the later values do not shift.
    return {o.IS,
            o.Item,
            o.StartDatum.isValid() ? QVariant(o.StartDatum) : QVariant(),
            o.NieuweStartDatum.isValid() ? QVariant(o.NieuweStartDatum) : QVariant(),
            o.BeginVerschil,
            o.EindVerschil,
            o.VanJaar,
            o.NaarJaar,
            o.Klasmemos,
            o.Lesgever,
            o.Contactpersonen};
}

bool MagOphalen(const TKlasOverdracht& o)
{
    if (o.IS <= 0)
        return false;
    // Item 0 transfers by start dates and item 1 by school years; the default -1 matches neither
    // and is refused.
    if (o.Item == 0)
        return o.StartDatum.isValid() && o.NieuweStartDatum.isValid();
    if (o.Item == 1)
        return o.VanJaar > 0 && o.NaarJaar > 0 && o.VanJaar != o.NaarJaar;
    return false;
}

QVariantList KlasKopierenData(int klas, int nieuweKlas, bool volgendJaar, bool memos, bool lessen, bool contacten)
{
    return {klas, nieuweKlas, volgendJaar ? 1 : 0, memos, lessen, contacten};
}

QString ControleerDatums(const QString& onderwerp, const QDate& begin, const QDate& eind)
{
    // Equal dates pass, and so does a range with an open side. The texts are filled in by one arg
    // call, so a "%2" inside the subject is not replaced in turn.
    if (begin.isValid() && eind.isValid() && begin > eind)
        return S("Foute datums voor %1:\r\n begindatum (%2) moet voor einddatum (%3) liggen.")
            .arg(onderwerp, Datum(begin), Datum(eind));
    return {};
}

QString BestaandeKlasFout(const QString& code, const QDate& van, const QDate& tot)
{
    return S("Er bestaat al een klas met code \"%1\" in de periode %2 - %3").arg(code, Datum(van), Datum(tot));
}

bool AlleOpleidingenIngericht(const QList<int>& klas, const QList<int>& vestiging)
{
    // A class without training variants passes, and duplicates on either side change nothing.
    for (int opleiding : klas)
        if (!vestiging.contains(opleiding))
            return false;
    return true;
}

} // namespace Vwoklasoverdracht
