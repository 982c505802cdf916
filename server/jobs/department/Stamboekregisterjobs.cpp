/*
 * Builds the register straight from the enrolments, without job rows, so there is no prepare step.
 * The run checks its input, lists the school years that head the columns, drops the previous
 * document of this type with its lines, and then writes one line per enrolment with a class looked
 * up for each listed year. The list of years is made once and shared by the lines, so a column
 * means the same year throughout the register.
 */
#include "department/Stamboekregisterjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Stamboekregisterjobs;

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;

constexpr int cKolommen = 20;

// The register keeps its dates as text. A missing or invalid date becomes an empty string.
QString Datum(const QVariant& value)
{
    const QDate datum = DateOf(value);
    return datum.isValid() ? datum.toString(S("dd/MM/yyyy")) : QString();
}

struct TSchooljaar
{
    QDate Van;
    QDate Tot;
};

// The checks come before the deletes, so bad data, an unknown type or an unknown institution
// leaves the existing register in place.
TJobResult Aanmaken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        RaiseBadJobData(JobStamboekRegister);
    bool ok1 = false;
    bool ok2 = false;
    const int instelling = data.at(0).toInt(&ok1);
    const int docType = data.at(1).toInt(&ok2);
    const QDate datum = DateOf(data.at(2));
    if (!ok1 || !ok2 || !datum.isValid())
        RaiseBadJobData(JobStamboekRegister);
    // The P_TYPE condition matters because the id decides which documents are deleted below: an id
    // of another kind of parameter is refused here.
    QSqlQuery type = session.Exec(S("SELECT P_CODE FROM PARMTAB WHERE P_ID = :P_ID AND P_TYPE = 'DOCT'"),
                                  {{S("P_ID"), docType}});
    if (!type.next())
        Qumoutils::RaiseServerError(S("Het documenttype %d bestaat niet."), {docType});
    const QString code = type.value(0).toString().trimmed();
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), instelling}});
    if (!is.next())
        Qumoutils::RaiseServerError(S("De instelling %d bestaat niet."), {instelling});
    // Enrolments hang on the school, not on the institution, so institutions that share a school
    // get the same enrolments in their registers.
    const QVariant school = is.value(0);
    const bool dubbel = code.startsWith(S("SBBBO"));

    // The school years walked back from the one the date lies in.
    QList<TSchooljaar> jaren;
    // The comparison is strict: with a year that starts on 1 September, a register dated 1
    // September begins its columns at the year before, and one dated 2 September at the new year.
    // Descending order makes the most recent year the first column.
    QSqlQuery sj = session.Exec(S("SELECT SJ_GELDIGVAN, SJ_GELDIGEXT FROM SCHOOLJAAR WHERE SJ_GELDIGVAN < :DATUM "
                                  "ORDER BY SJ_GELDIGVAN DESC"),
                                {{S("DATUM"), datum}});
    // The limit counts columns, not years: 20 years at one column each, or 10 years at two. It
    // keeps the column number made below at 19 or less. With fewer school years on record, the
    // remaining columns are not filled.
    while (sj.next() && jaren.size() * (dubbel ? 2 : 1) < cKolommen)
        jaren.append({DateOf(sj.value(0)), DateOf(sj.value(1))});

    // The register replaces the earlier one of its type.
    const TParamValues sleutel{{S("IS_ID"), instelling}, {S("TYPE"), docType}};
    // The lines must go first, as they are found through the document rows that the next statement
    // deletes.
    session.Exec(S("DELETE FROM STAMBOEKREGISTER WHERE SR_DOCUMENT_FK IN (SELECT DC_ID FROM INSTELLINGDOCUMENT "
                   "WHERE DC_INSTELLING_FK = :IS_ID AND DC_TYPE_FKP = :TYPE)"),
                 sleutel);
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE DC_INSTELLING_FK = :IS_ID AND DC_TYPE_FKP = :TYPE"), sleutel);
    const qint64 docID = session.NextGeneratorValue(S("GEN_DOCUMENT"));
    session.Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
                   "DC_MAGBEWERKT, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, :IS_ID, :DATUM, :TYPE, "
                   ":OMSCHRIJVING, '-', :QUMO_USER, :QUMO_NOW)"),
                 {{S("DC_ID"), docID},
                  {S("IS_ID"), instelling},
                  {S("DATUM"), datum},
                  {S("TYPE"), docType},
                  {S("OMSCHRIJVING"), S("Stamboekregister %1").arg(code)}});

    // The selection looks at the enrolment date alone, so pupils who have left since stay in the
    // register. IU_ID as the last sort key settles ties, which gives the same numbering when the
    // register is made again from the same data.
    QSqlQuery q = session.Exec(
        S("SELECT IU_ID, LL_ID, IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, NA_OMSCHRIJVING, LL_GESLACHT, "
          "       LL_GEBOORTEDATUM, GM_DEELGEMEENTE, LL_RIJKSREGISTERNR, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
          "       R.P_OMSCHRIJVING "
          "FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "LEFT JOIN NATIONALITEIT ON NA_ID = LL_NATIONALITEIT_FK "
          "LEFT JOIN GEMEENTE ON GM_ID = LL_GEBOORTEGEMEENTE_FK "
          "LEFT JOIN PARMTAB R ON R.P_ID = IU_REDENUITSCHRIJVING_FKP "
          "WHERE IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING <= :DATUM "
          "ORDER BY IU_DATUMINSCHRIJVING, IU_STAMBOEKNUMMER, LL_NAAM, LL_VOORNAAM, IU_ID"),
        {{S("SC_ID"), school}, {S("DATUM"), datum}});
    int lijn = 0;
    while (q.next()) {
        ++lijn;
        // A withdrawal after the register's date had not happened yet on that date, so both the
        // date and its reason stay empty. For a register of 30 June, a pupil who left on 31 August
        // is shown as still enrolled.
        const QDate uit = DateOf(q.value(11));
        TParamValues velden{{S("SR_ID"), session.NextGeneratorValue(S("GEN_STAMBOEKREGISTER"))},
                            {S("SR_DOCUMENT_FK"), docID},
                            {S("SR_LEERLING_FK"), q.value(1)},
                            {S("SR_LIJNNUMMER"), lijn},
                            {S("SR_PAGINANR"), (lijn - 1) / LijnenPerPagina + 1},
                            {S("SR_VOLGNUMMER"), lijn},
                            {S("SR_STAMBOEKNUMMER"), q.value(2)},
                            {S("SR_NAAM"), q.value(3)},
                            {S("SR_VOORNAAM"), q.value(4)},
                            {S("SR_NATIONALITEIT"), q.value(5)},
                            {S("SR_GESLACHT"), q.value(6).toString().left(1)},
                            {S("SR_GEBOORTEDATUM"), Datum(q.value(7))},
                            {S("SR_GEBOORTEPLAATS"), q.value(8)},
                            {S("SR_RIJKSREGISTERNR"), q.value(9)},
                            {S("SR_DATUMIN"), Datum(q.value(10))},
                            {S("SR_DATUMUIT"), uit.isValid() && uit <= datum ? Datum(q.value(11)) : QString()},
                            {S("SR_REDEN"), uit.isValid() && uit <= datum ? q.value(12) : QVariant()}};
        for (int j = 0; j < jaren.size(); ++j) {
            // Takes the career lines that overlap the school year, even by a single day, and keeps
            // the latest. A pupil who changed class during the year thus shows the last class of
            // that year. This runs for each enrolment and year, up to 20 times a line.
            QSqlQuery klas = session.Exec(S("SELECT KL_CODE FROM LOOPBAAN "
                                            "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                            "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                            "WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :TOT AND LB_TOT >= :VAN "
                                            "ORDER BY LB_VAN DESC, LB_ID DESC"),
                                          {{S("IU_ID"), q.value(0)}, {S("VAN"), jaren.at(j).Van}, {S("TOT"), jaren.at(j).Tot}});
            // No career line in the year, or one without a class, leaves the column empty.
            const QString waarde = klas.next() ? klas.value(0).toString().left(25) : QString();
            // With two columns a year the class takes the even one: the fourth year, j = 3, goes
            // to SR_KOLOM06, and SR_KOLOM07 is left out of the insert.
            const int kolom = dubbel ? 2 * j : j;
            velden.append({S("SR_KOLOM%1").arg(kolom, 2, 10, QLatin1Char('0')), waarde});
        }
        // The number of year columns varies, so the statement is put together from the names in
        // velden, each serving as both column and placeholder. A new column needs just an entry
        // there, and a name may occur once.
        QStringList namen;
        QStringList waarden;
        for (const auto& veld : std::as_const(velden)) {
            namen << veld.Name;
            waarden << S(":") + veld.Name;
        }
        session.Exec(S("INSERT INTO STAMBOEKREGISTER (%1, SR_VERANDERDDOOR, SR_VERANDERDOP) VALUES (%2, :QUMO_USER, "
                       ":QUMO_NOW)")
                         .arg(namen.join(S(", ")), waarden.join(S(", "))),
                     velden);
    }
    return {};
}

} // namespace

namespace Stamboekregisterjobs {

void RegisterStamboekregisterJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobStamboekRegister, {.Execute = &Aanmaken, .RightsKey = S("TStamboekForm")});
}

} // namespace Stamboekregisterjobs
