/*
 * Checks class and lesson values before a save, raising a client error on a broken rule, and
 * supplies fixed tables and small decisions for the class screens. Nothing is stored between
 * calls.
 */
#include "Dkoklasregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

namespace Dkoklasregels {

namespace {

bool Leeg(const QVariant& waarde)
{
    // Text of only blanks counts as empty as well.
    return waarde.isNull() || !waarde.isValid() || waarde.toString().trimmed().isEmpty();
}

} // namespace

void ControleerKlasND(const QVariant& leeftijdVan, const QVariant& leeftijdTot, const QVariant& maxLeerlingen,
                      const QVariant& maxLeerlingenOIP)
{
    if (!Leeg(leeftijdVan) || !Leeg(leeftijdTot)) {
        // Reached when at least one limit is filled, so one empty limit here means a half-filled
        // pair.
        if (Leeg(leeftijdVan) || Leeg(leeftijdTot))
            Qumoutils::RaiseClientError(S("Leeftijdsgrenzen moeten beide ingevuld of beide leeg."));
        if (leeftijdVan.toInt() <= 5 || leeftijdTot.toInt() <= 5)
            Qumoutils::RaiseClientError(S("Leeftijd van en tot moet minsten 6 jaar zijn."));
    }
    // An empty maximum counts as 0, so an OIP limit of 5 without a maximum raises the error.
    const int max = Leeg(maxLeerlingen) ? 0 : maxLeerlingen.toInt();
    const int oip = Leeg(maxLeerlingenOIP) ? 0 : maxLeerlingenOIP.toInt();
    if (oip > max)
        Qumoutils::RaiseClientError(S("Maximum aantal leerlingen via OIP mag niet hoger zijn dan max leerlingen."));
}

int Max300(int waarde) { return waarde > 300 ? 300 : waarde; }

void ControleerLesmoment(const QTime& van, const QTime& tot)
{
    // A missing start or end skips the check.
    if (van.isValid() && tot.isValid() && tot < van)
        Qumoutils::RaiseClientError(S("<Datum tot> moet na <datum van> liggen."));
}

QStringList DagNamen()
{
    return {S("Maandag"), S("Dinsdag"), S("Woensdag"), S("Donderdag"), S("Vrijdag"), S("Zaterdag"), S("Zondag")};
}

QString DagNaam(int dag)
{
    // The range test keeps the index within the list: day 1 reads index 0, day 7 index 6.
    return dag >= 1 && dag <= 7 ? DagNamen().at(dag - 1) : S("?");
}

bool MagVakToevoegen(bool nieuwDecreet, bool heeftKlassengroep, int aantalVakken)
{
    if (!nieuwDecreet)
        return aantalVakken == 0;
    // Without a class group the number of subjects is unlimited; with one, the first subject is
    // also the last.
    return !heeftKlassengroep || aantalVakken == 0;
}

bool ToonKlassengroep(int aantalVakken) { return aantalVakken < 2; }

bool GeldigeParam(const QDate& geldigTot)
{
    return !geldigTot.isValid() || geldigTot >= QDate(2018, 9, 1);
}

QList<TMatrixRij> MatrixND()
{
    // The bit ranges must join without overlap, each row starting at the previous first bit plus
    // its years: 0-1, 2-5, 6-12, 13-22 and 23-25.
    return {{S("Eerste graad"), 1, 0, 2},
            {S("Tweede graad"), 2, 2, 4},
            {S("Derde graad"), 3, 6, 7},
            {S("Vierde graad"), 4, 13, 10},
            {QString(), 0, 23, 3}};
}

QList<TMatrixRij> MatrixOD()
{
    // The fourth row ends at bit 18 and the fifth starts at 20, which leaves out BitOvergedragen;
    // the last row ends at bit 30.
    return {{S("Lagere graad"), 1, 0, 6},          {S("Middelbare graad"), 2, 6, 6},
            {S("Hogere graad"), 3, 12, 5},         {S("Specialisatie"), 4, 17, 2},
            {S("Domeinoverschrijdend Eerste graad"), 5, 20, 2},
            {S("Hogere graad 4"), 6, 22, 4},       {S("Hogere graad 5"), 7, 26, 5}};
}

QVariantList KlasToCursusJobData(qint64 klas, const QStringList& ids, int opties)
{
    return {klas, ids.join(QLatin1Char(',')), opties, -1, QVariant()};
}

} // namespace Dkoklasregels
