/*
 * Copies family data from one pupil to brothers and sisters, and sets the personal-data status of
 * pupils enrolled in an institution's school. The sibling job has two steps: PrepareBroerZus lists
 * the siblings as unticked rows in JOBDATA, and ExecuteBroerZus updates those ticked since. A
 * number in the job data says, bit by bit, what to copy. The emergency phone and the family
 * columns go to all ticked siblings in one update per group, addresses to one sibling at a time
 * through CopyAdres. The status job is a single update.
 */
#include "Leerlingkaartjobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Leerlingkaartjobs;

// Guarantees the minimum length only. The address type is an optional fourth element, which
// ExecuteBroerZus checks for itself.
QVariantList JobData(const QVariant& jobData, int jobType, int minimum)
{
    const QVariantList data = jobData.toList();
    if (data.size() < minimum)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return data;
}

// Takes the day from the session's server time, so that enrolment is judged by the same clock that
// stamps the changes.
QDate Today(TEmbeddedSession& session)
{
    return session.GetServerDateTime().date();
}

// The pupils enrolled today in the school of the institution.
const char* const cIngeschreven =
    "EXISTS (SELECT 1 FROM INUIT WHERE IU_LEERLING_FK = LL_ID "
    "          AND IU_DATUMINSCHRIJVING <= :VANDAAG AND IU_DATUMUITSCHRIJVING >= :VANDAAG "
    "          AND IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID))";

void PrepareBroerZus(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, JobUpdateBroerZus, 3);
    // The rows are stored under this number and execution finds the ticks by it, so preparing
    // without one is refused.
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobUpdateBroerZus});
    // The family of a pupil is read by those who may read his card.
    session.RequireRight(QStringLiteral("TLeerlingFicheForm"), urRead);
    // Clearing comes first, so that preparing again under the same number replaces the list and
    // does not add to it.
    Builtinjobs::ClearJobRows(session, JobUpdateBroerZus, jobID);
    // Same father or mother: both names given and equal.
    const QString same = QStringLiteral(
        "CASE WHEN COALESCE(B.LL_%1NAAM, '') <> '' AND UPPER(B.LL_%1NAAM) = UPPER(L.LL_%1NAAM) "
        "      AND UPPER(COALESCE(B.LL_%1VOORNAAM, '')) = UPPER(COALESCE(L.LL_%1VOORNAAM, '')) "
        "     THEN '+' ELSE '-' END");
    // A sibling link counts in both directions, whichever pupil it was recorded from. The IN
    // tests, unlike a join on LEERLINGBROERZUS, give a sibling one row even when both directions
    // are recorded. The template is filled in twice, for columns 4 and 5: with VADER, B.LL_%1NAAM
    // becomes B.LL_VADERNAAM.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT B.LL_ID, B.LL_NAAM, B.LL_VOORNAAM, B.LL_GESLACHT, %1, %2 "
                       "FROM LEERLING L JOIN LEERLING B ON B.LL_ID <> L.LL_ID "
                       "  AND (B.LL_ID IN (SELECT BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = L.LL_ID) "
                       "    OR B.LL_ID IN (SELECT BZ_VANLL_FK FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = L.LL_ID)) "
                       "WHERE L.LL_ID = :LL_ID AND EXISTS (SELECT 1 FROM INUIT WHERE IU_LEERLING_FK = B.LL_ID "
                       "  AND IU_DATUMINSCHRIJVING <= :VANDAAG AND IU_DATUMUITSCHRIJVING >= :VANDAAG "
                       "  AND IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)) "
                       "ORDER BY B.LL_NAAMSORT, B.LL_VOORNAAMSORT, B.LL_ID")
            .arg(same.arg(QStringLiteral("VADER")), same.arg(QStringLiteral("MOEDER"))),
        {{QStringLiteral("LL_ID"), data.at(0).toInt()},
         {QStringLiteral("IS_ID"), data.at(1).toInt()},
         {QStringLiteral("VANDAAG"), Today(session)}});
    // The result is read to its end and the query finished before the first insert, so reading and
    // writing do not overlap.
    QList<TParamValues> rows;
    while (q.next())
        rows << TParamValues{{QStringLiteral("J_INTEGER1"), q.value(0).toInt()},
                             {QStringLiteral("J_TEXT2"), q.value(1).toString()},
                             {QStringLiteral("J_TEXT1"), q.value(2).toString()},
                             {QStringLiteral("J_SHORTTEXT1"), q.value(3).toString()},
                             {QStringLiteral("J_BOOLEAN1"), QStringLiteral("-")},
                             {QStringLiteral("J_BOOLEAN2"), q.value(4).toString()},
                             {QStringLiteral("J_BOOLEAN3"), q.value(5).toString()}};
    q.finish();
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobUpdateBroerZus, jobID, 0, row);
}

// The family columns of the items of the family tab, by bit.
struct TGezinItem
{
    int Bit;
    const char* Column;
};
// The column name goes into the SQL as both target and source, and the bit joins the known ones in
// ExecuteBroerZus. A line in this table therefore covers the check as well as the copying of an
// item.
constexpr TGezinItem cGezinItems[] = {
    {BroerZusVaderGSM, "LL_VADERGSM"},
    {BroerZusVaderEmail, "LL_VADEREMAIL"},
    {BroerZusMoederGSM, "LL_MOEDERGSM"},
    {BroerZusMoederEmail, "LL_MOEDEREMAIL"},
    {BroerZusVaderBeroep, "LL_VADERBEROEP_FKP"},
    {BroerZusMoederBeroep, "LL_MOEDERBEROEP_FKP"},
    {BroerZusVaderNationaliteit, "LL_VADERNATIONALITEIT_FK"},
    {BroerZusMoederNationaliteit, "LL_MOEDERNATIONALITEIT_FK"},
    {BroerZusVaderBurgerlijkeStaat, "LL_VADERBURGERLIJKESTAAT_FKP"},
    {BroerZusMoederBurgerlijkeStaat, "LL_MOEDERBURGERLIJKESTAAT_FKP"},
};

// The columns of an address that a brother or sister takes over.
const char* const cAdresKolommen =
    "LA_TYPEADRES_FKP, LA_AANSPREKING_FKP, LA_NAAM, LA_ADRESBIJ_FKP, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, "
    "LA_POSTNUMMER, LA_GEMEENTE, LA_GEMEENTE_FK, LA_TELEFOONBIJ_FKP, LA_TELEFOON, LA_GSM, LA_FAX, LA_EMAIL, LA_MAILING";

// Null means either no row or a NULL in the first column. The MIN queries rely on this: they
// return one row even when nothing matches, and it holds NULL.
QVariant First(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSqlQuery q = session.Exec(sql, params);
    const QVariant value = q.next() ? q.value(0) : QVariant();
    q.finish();
    return value;
}

// Copies the pupil's address of the type (for father or mother the one his
// family row links to, when it is of that type) to every ticked brother
// or sister: into their first address of the type, or a new one; the
// father's and mother's addresses are linked on their family row too.
void CopyAdres(TEmbeddedSession& session, int jobID, int leerling, int items, int typeID)
{
    session.RequireRight(QStringLiteral("TLeerlingAdresForm"), urEdit);
    // One link column is chosen, the father's going before the mother's. For the official address
    // alone it stays empty, and the siblings' family rows are then not touched.
    const QString link = (items & BroerZusAdresVader) != 0    ? QStringLiteral("LL_VADERADRES_FK")
                         : (items & BroerZusAdresMoeder) != 0 ? QStringLiteral("LL_MOEDERADRES_FK")
                                                              : QString();
    QVariant bron;
    if (!link.isEmpty())
        bron = First(session,
                     QStringLiteral("SELECT LA_ID FROM LEERLING JOIN LEERLINGADRES ON LA_ID = %1 "
                                    "WHERE LL_ID = :LL_ID AND LA_TYPEADRES_FKP = :TYPE")
                         .arg(link),
                     {{QStringLiteral("LL_ID"), leerling}, {QStringLiteral("TYPE"), typeID}});
    // Reached when no link column applies, when the link is empty, or when the linked address is
    // of another type.
    if (bron.isNull())
        bron = First(session,
                     QStringLiteral("SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = :LL_ID "
                                    "AND LA_TYPEADRES_FKP = :TYPE"),
                     {{QStringLiteral("LL_ID"), leerling}, {QStringLiteral("TYPE"), typeID}});
    // Having nothing to copy is no error: the job ends normally and the siblings keep the
    // addresses they have.
    if (bron.isNull())
        return;
    // The ids are collected first, and the block closes the query before the loop below starts
    // writing.
    QList<int> broerZussen;
    {
        QSqlQuery q = session.Exec(QStringLiteral("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                                  "AND J_JOBTYPE = :JOBTYPE AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                   {{QStringLiteral("JOBID"), jobID}, {QStringLiteral("JOBTYPE"), JobUpdateBroerZus}});
        while (q.next())
            broerZussen << q.value(0).toInt();
    }
    const QString kolommen = QString::fromLatin1(cAdresKolommen);
    QStringList zet;
    // The split needs exactly a comma and one space between the names in cAdresKolommen. LA_FAX,
    // for one, becomes LA_FAX = (SELECT B.LA_FAX FROM LEERLINGADRES B WHERE B.LA_ID = :BRON).
    for (const QString& kolom : kolommen.split(QStringLiteral(", ")))
        zet << QStringLiteral("%1 = (SELECT B.%1 FROM LEERLINGADRES B WHERE B.LA_ID = :BRON)").arg(kolom);
    const TParamValues stempel{{QStringLiteral("GEBRUIKER"), session.UserName()},
                               {QStringLiteral("NU"), session.GetServerDateTime()}};
    for (const int broerZus : std::as_const(broerZussen)) {
        // The pupil is the source of the copy, so a ticked row with his own id is passed over.
        if (broerZus == leerling)
            continue;
        QVariant doel = First(session,
                              QStringLiteral("SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = :LL_ID "
                                             "AND LA_TYPEADRES_FKP = :TYPE"),
                              {{QStringLiteral("LL_ID"), broerZus}, {QStringLiteral("TYPE"), typeID}});
        TParamValues params = stempel;
        params << TParamValue{QStringLiteral("BRON"), bron};
        // Null here means that the sibling has no address of this type yet. The same column list
        // stands in the INSERT and in its SELECT, so that values and columns pair up by position.
        if (doel.isNull()) {
            doel = session.NextGeneratorValue(QStringLiteral("GEN_LEERLINGADRES"));
            params << TParamValue{QStringLiteral("DOEL"), doel};
            params << TParamValue{QStringLiteral("LL_ID"), broerZus};
            session.Exec(QStringLiteral("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, %1, LA_VERANDERDDOOR, "
                                        "LA_VERANDERDOP) SELECT :DOEL, :LL_ID, %1, :GEBRUIKER, :NU "
                                        "FROM LEERLINGADRES WHERE LA_ID = :BRON")
                             .arg(kolommen),
                         params);
        } else {
            // Overwriting in place keeps the LA_ID, so whatever refers to this address goes on
            // doing so.
            params << TParamValue{QStringLiteral("DOEL"), doel};
            session.Exec(QStringLiteral("UPDATE LEERLINGADRES SET %1, LA_VERANDERDDOOR = :GEBRUIKER, "
                                        "LA_VERANDERDOP = :NU WHERE LA_ID = :DOEL")
                             .arg(zet.join(QStringLiteral(", "))),
                         params);
        }
        // Has to follow both branches, because only then does doel hold the id to link: the
        // existing one or the one just generated.
        if (!link.isEmpty()) {
            TParamValues linkParams = stempel;
            linkParams << TParamValue{QStringLiteral("DOEL"), doel};
            linkParams << TParamValue{QStringLiteral("LL_ID"), broerZus};
            session.Exec(QStringLiteral("UPDATE LEERLING SET %1 = :DOEL, LL_VERANDERDDOOR = :GEBRUIKER, "
                                        "LL_VERANDERDOP = :NU WHERE LL_ID = :LL_ID")
                             .arg(link),
                         linkParams);
        }
    }
}

TJobResult ExecuteBroerZus(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, JobUpdateBroerZus, 3);
    const int items = data.at(2).toInt();
    int bekend = BroerZusNoodtelefoon | BroerZusAdresOfficieel | BroerZusAdresVader | BroerZusAdresMoeder;
    for (const TGezinItem& item : cGezinItems)
        bekend |= item.Bit;
    // Unknown bits are refused before anything is written. If the known bits made up 7, items 9
    // would leave 9 & ~7 = 8, and the message would report that 8.
    if ((items & ~bekend) != 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: onbekende wijziging %d"),
                                    {JobUpdateBroerZus, items & ~bekend});
    const int adres = items & (BroerZusAdresOfficieel | BroerZusAdresVader | BroerZusAdresMoeder);
    // Tested ahead of the updates, so a missing type stops the job before it changes anything. It
    // also makes reading data.at(3) for CopyAdres valid.
    if (adres != 0 && (data.size() < 4 || data.at(3).toInt() <= 0))
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: het adrestype ontbreekt"), {JobUpdateBroerZus});
    const TParamValues params{{QStringLiteral("LL_ID"), data.at(0).toInt()},
                              {QStringLiteral("JOBID"), jobID},
                              {QStringLiteral("JOBTYPE"), JobUpdateBroerZus},
                              {QStringLiteral("GEBRUIKER"), session.UserName()},
                              {QStringLiteral("NU"), session.GetServerDateTime()}};
    // Picks the siblings by their ticks at the moment of the update; without ticked rows the
    // updates that use it change nothing.
    const QString ticked = QStringLiteral("LL_ID IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                          "AND J_JOBTYPE = :JOBTYPE AND J_BOOLEAN1 = '+')");
    if ((items & BroerZusNoodtelefoon) != 0) {
        session.RequireRight(QStringLiteral("TLeerlingFicheForm"), urEdit);
        // The alias P keeps the source pupil's row apart from the row being updated. If his phone
        // is NULL, that of the siblings becomes NULL too.
        session.Exec(QStringLiteral("UPDATE LEERLING SET "
                                    "LL_NOODTELEFOON = (SELECT P.LL_NOODTELEFOON FROM LEERLING P WHERE P.LL_ID = :LL_ID), "
                                    "LL_NOODTELEFOONBIJ_FKP = (SELECT P.LL_NOODTELEFOONBIJ_FKP FROM LEERLING P "
                                    "                           WHERE P.LL_ID = :LL_ID), "
                                    "LL_VERANDERDDOOR = :GEBRUIKER, LL_VERANDERDOP = :NU WHERE ")
                         + ticked,
                     params);
    }
    QStringList gezin;
    for (const TGezinItem& item : cGezinItems)
        if ((items & item.Bit) != 0)
            gezin << QStringLiteral("%1 = (SELECT P.%1 FROM LEERLING P WHERE P.LL_ID = :LL_ID)")
                         .arg(QString::fromLatin1(item.Column));
    // Without a chosen family column there is nothing to set, so the update is skipped and the
    // edit right on the family tab is not asked for.
    if (!gezin.isEmpty()) {
        session.RequireRight(QStringLiteral("TLeerlingGezinForm"), urEdit);
        session.Exec(QStringLiteral("UPDATE LEERLING SET %1, LL_VERANDERDDOOR = :GEBRUIKER, LL_VERANDERDOP = :NU "
                                    "WHERE ")
                             .arg(gezin.join(QStringLiteral(", ")))
                         + ticked,
                     params);
    }
    if (adres != 0)
        CopyAdres(session, jobID, data.at(0).toInt(), adres, data.at(3).toInt());
    return TJobResult{};
}

TJobResult InitStatusPersonalia(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, JobInitStatusPersonalia, 2);
    const int institution = data.at(0).toInt();
    if (institution <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Kies eerst de instelling waarvan de status personalia "
                                                   "geïnitialiseerd moet worden."));
    // Only 1 means all. Another value, including text that is not a number, limits the job to
    // pupils without a status.
    const bool all = data.at(1).toInt() == 1;
    // The condition from cIngeschreven brings :VANDAAG and :IS_ID with it. With all, the NULL test
    // is left out, so statuses already set for enrolled pupils go back to INIT as well.
    session.Exec(
        QStringLiteral("UPDATE LEERLING SET LL_STATUSPERSONALIA = 'INIT', LL_VERANDERDDOOR = :GEBRUIKER, "
                       "LL_VERANDERDOP = :NU WHERE %1 %2")
            .arg(QString::fromLatin1(cIngeschreven),
                 all ? QString() : QStringLiteral("AND LL_STATUSPERSONALIA IS NULL")),
        {{QStringLiteral("IS_ID"), institution},
         {QStringLiteral("VANDAAG"), Today(session)},
         {QStringLiteral("GEBRUIKER"), session.UserName()},
         {QStringLiteral("NU"), session.GetServerDateTime()}});
    return TJobResult{};
}

} // namespace

namespace Leerlingkaartjobs {

void RegisterLeerlingkaartJobs(TEmbeddedServer& server)
{
    // Preparing needs the right to read the card, copying the right of
    // each item.
    server.RegisterJobHandler(
        JobUpdateBroerZus,
        {.Prepare = &PrepareBroerZus, .Execute = &ExecuteBroerZus, .RightsKey = QStringLiteral("*")});

    // There is no Prepare: one call with the institution and the choice does all the work and
    // leaves no job rows.
    server.RegisterJobHandler(
        JobInitStatusPersonalia,
        {.Execute = &InitStatusPersonalia, .RightsKey = QStringLiteral("TLLInitPersonaliaForm")});
}

} // namespace Leerlingkaartjobs
