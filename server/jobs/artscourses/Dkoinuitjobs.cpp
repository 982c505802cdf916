/*
 * Decodes the two jobs' nested lists into update records and applies them through the session's
 * providers, parents before the rows that refer to them. Both handlers share the same path:
 * Wijziging reads a change, Schrijf writes it, and SchrijfDeel adds or changes the arts-school
 * part of an enrolment. New ids are drawn before the insert, so that later rows can point to them.
 * A failure is raised as a server error instead of returned, which is why the handlers end with an
 * empty result.
 */
#include "Dkoinuitjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QSqlQuery>

namespace Dkoinuitjobs {

namespace {

constexpr auto cInschrijvingen = "DSPDKOInuits";
constexpr auto cDeel = "DSPDKOInuitDeel";
constexpr auto cOptie = "DSPDKOVerificatie";
constexpr auto cOptieZoeken = "DSPDKOOptieAndereSchool";
constexpr auto cVakken = "DSPVakkenAndereScholen";
// The IU_CARRIERE value of an enrolment that the course job makes itself.
constexpr int cCarriereDKO = 6;

// Reads the list two by two; a last name without a value is dropped, so [a, 1, b] gives only a =
// 1. A null or empty list gives no values.
TParamValues Waarden(const QVariant& lijst)
{
    const QVariantList v = lijst.toList();
    TParamValues result;
    for (qsizetype i = 0; i + 1 < v.size(); i += 2)
        result << TParamValue{v.at(i).toString(), v.at(i + 1)};
    return result;
}

// The pointer points into the given list and holds only while that list is not changed. Null means
// the field was not sent, which differs from a field sent with a null value.
const TParamValue* Zoek(const TParamValues& waarden, const QString& naam)
{
    for (const TParamValue& v : waarden) {
        if (v.Name.compare(naam, Qt::CaseInsensitive) == 0)
            return &v;
    }
    return nullptr;
}

// A missing field and a field with a null value both come back as null; use Zoek where the
// difference counts.
QVariant Waarde(const TParamValues& waarden, const QString& naam)
{
    const TParamValue* v = Zoek(waarden, naam);
    return v ? v->Value : QVariant();
}

// Replaces the value under an existing name, whatever its case, so that a field does not end up in
// the record twice.
void Zet(TParamValues& waarden, const QString& naam, const QVariant& waarde)
{
    for (TParamValue& v : waarden) {
        if (v.Name.compare(naam, Qt::CaseInsensitive) == 0) {
            v.Value = waarde;
            return;
        }
    }
    waarden << TParamValue{naam, waarde};
}

// A change as the screen sent it; false when there is none.
bool Wijziging(const QVariant& data, TUpdateRecord& record)
{
    const QVariantList v = data.toList();
    const QString soort = v.isEmpty() ? QString() : v.at(0).toString();
    if (soort.isEmpty())
        return false;
    if (soort != QLatin1String("I") && soort != QLatin1String("M"))
        Qumoutils::RaiseServerError(S("Interne fout: onbekende wijziging %s"), {soort});
    record.Kind = soort == QLatin1String("I") ? TUpdateKind::ukInsert : TUpdateKind::ukModify;
    // QVariantList::value gives an invalid variant past the end, so a change without its value
    // lists yields empty values here.
    record.OldValues = Waarden(v.value(1));
    record.NewValues = Waarden(v.value(2));
    return true;
}

// Writes one row through the provider inside the job's transaction; a
// refusal fails the job, and with it every part written before.
void Schrijf(TEmbeddedSession& session, const char* provider, const TParamValues& params, const TUpdateRecord& record)
{
    const TApplyResult result = session.ApplyUpdates(S(provider), params, {record}, 0);
    if (!result.Errors.isEmpty())
        Qumoutils::RaiseServerError(result.Errors.constFirst().Message);
}

// Null both when the query has no row and when the first column of the first row is null.
QVariant Eerste(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSqlQuery q = session.Exec(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

// The arts-school part of the enrolment: made when it has none, else the
// fields that differ from what the screen read.
void SchrijfDeel(TEmbeddedSession& session, const QVariant& inschrijving, const TParamValues& oud,
                 const TParamValues& nieuw)
{
    const TParamValues params{{S("IU_ID"), inschrijving}};
    // MIN always gives one row: null when the enrolment has no part, else the lowest DIU_ID, so
    // with several parts the same one is changed each time.
    const QVariant deel =
        Eerste(session, S("SELECT MIN(DIU_ID) FROM DKOINUIT WHERE DIU_INUIT_FK = :IU"), {{S("IU"), inschrijving}});
    TUpdateRecord record;
    if (deel.isNull()) {
        record.Kind = TUpdateKind::ukInsert;
        record.NewValues = {{S("DIU_INUIT_FK"), inschrijving}, {S("DIU_FLAGS"), 0}};
        // Null fields are left out of the insert, so an empty list still makes a part with only
        // its link and flags.
        for (const TParamValue& v : nieuw) {
            if (!v.Value.isNull())
                record.NewValues << v;
        }
        Schrijf(session, cDeel, params, record);
        return;
    }
    record.Kind = TUpdateKind::ukModify;
    record.OldValues = {{S("DIU_ID"), deel}};
    for (const TParamValue& v : nieuw) {
        const QVariant was = Waarde(oud, v.Name);
        // Two nulls of different types need not compare equal, so that case is tested apart. A
        // field missing from the old values reads as null, so a value sent for it counts as a
        // change.
        if (was == v.Value || (was.isNull() && v.Value.isNull()))
            continue;
        record.OldValues << TParamValue{v.Name, was};
        record.NewValues << v;
    }
    // When no field differs there is no write at all.
    if (!record.NewValues.isEmpty())
        Schrijf(session, cDeel, params, record);
}

TJobResult InschrijvingBewaren(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 3)
        Qumoutils::RaiseServerError(S("Interne fout: onvolledige gegevens om de inschrijving te bewaren."));
    const QVariant leerling = data.at(0);
    TUpdateRecord inschrijving;
    QVariant iu;
    if (Wijziging(data.at(1), inschrijving)) {
        // A new row has its key only among the new values, a changed row only needs it among the
        // old ones.
        iu = Waarde(inschrijving.Kind == TUpdateKind::ukInsert ? inschrijving.NewValues : inschrijving.OldValues,
                    S("IU_ID"));
        if (iu.isNull())
            Qumoutils::RaiseServerError(S("Interne fout: de inschrijving heeft geen IU_ID."));
        // Goes before the part: the ownership check below finds a new enrolment only once its row
        // is written.
        Schrijf(session, cInschrijvingen, {{S("LL_ID"), leerling}, {S("DKO"), 0}}, inschrijving);
    }
    const QVariantList deel = data.at(2).toList();
    const TParamValues oud = Waarden(deel.value(0));
    const TParamValues nieuw = Waarden(deel.value(1));
    // Without a change to the enrolment itself, its id has to come with the old values of the
    // part.
    if (iu.isNull())
        iu = Waarde(oud, S("IU_ID"));
    if (iu.isNull())
        Qumoutils::RaiseServerError(S("Interne fout: de inschrijving heeft geen IU_ID."));
    // Only an enrolment of this pupil gets the part.
    if (Eerste(session, S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = :IU AND IU_LEERLING_FK = :LL"),
               {{S("IU"), iu}, {S("LL"), leerling}})
            .toInt() == 0)
        Qumoutils::RaiseServerError(S("De inschrijving werd niet gevonden."));
    TParamValues velden;
    // Only these three fields pass on to the part; others in the list, such as a key, are ignored.
    // Zoek keeps a field that was not sent out of the update, while one sent as null is cleared.
    for (const char* veld : {"DIU_ANDEREACADEMIE_FK", "DIU_OPMERKING", "DIU_INFO"}) {
        if (const TParamValue* v = Zoek(nieuw, S(veld)))
            velden << *v;
    }
    SchrijfDeel(session, iu, oud, velden);
    return {};
}

// Works down from enrolment to option to course line, making whichever of the first two is
// missing.
TJobResult CursusAndereSchoolBewaren(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 7)
        Qumoutils::RaiseServerError(S("Interne fout: onvolledige gegevens om het vak te bewaren."));
    const QVariant leerling = data.at(0);
    const QVariant lijstSchool = data.at(1);
    const QVariant school = data.at(2);
    const QVariant groep = data.at(3);
    const QDate van = data.at(4).toDate();
    const QVariant aanmelding = data.at(5);
    TUpdateRecord lijn;
    // Leaves before anything is looked up or made, so an unchanged line never creates an enrolment
    // or option.
    if (!Wijziging(data.at(6), lijn))
        return {};
    if (school.isNull() || groep.isNull() || !van.isValid())
        Qumoutils::RaiseServerError(S("Kies de school, de administratieve groep en de datum van het vak."));

    // The pupil's option in that group, in his stay at that school that
    // runs on the start of the line.
    const TDataPacket gevonden = session.GetRecords(
        S(cOptieZoeken), {{S("LL_ID"), leerling}, {S("SC_ID"), school}, {S("AG_ID"), groep}, {S("DATUM"), van}});
    QVariant inschrijving, optie;
    // The first row found counts. Without a row both ids stay null and both records are made; a
    // row with an enrolment but a null option leads to a new option only.
    if (!gevonden.Rows.isEmpty()) {
        inschrijving = gevonden.Rows.constFirst().value(gevonden.FieldIndex(S("IU_ID")));
        optie = gevonden.Rows.constFirst().value(gevonden.FieldIndex(S("DKV_ID")));
    }
    if (inschrijving.isNull()) {
        // The stay in that school, for the school year of the line.
        inschrijving = session.NextGeneratorValue(S("GEN_INUIT"));
        TUpdateRecord nieuw;
        nieuw.Kind = TUpdateKind::ukInsert;
        nieuw.NewValues = {{S("IU_ID"), inschrijving},
                           {S("IU_LEERLING_FK"), leerling},
                           {S("IU_SCHOOL_FK"), school},
                           {S("IU_DATUMINSCHRIJVING"), Dbchecks::GetSchooljaarStartFrom(van)},
                           {S("IU_DATUMUITSCHRIJVING"), Dbchecks::GetSchooljaarEndFrom(van)},
                           {S("IU_DATUMAANMELDING"), aanmelding},
                           {S("IU_CARRIERE"), cCarriereDKO},
                           {S("IU_FLAGS"), 0}};
        Schrijf(session, cInschrijvingen, {{S("LL_ID"), leerling}, {S("DKO"), 0}}, nieuw);
        // Empty field lists suffice: the new enrolment has no part yet, so this inserts a bare
        // one.
        SchrijfDeel(session, inschrijving, {}, {});
    }
    if (optie.isNull()) {
        optie = session.NextGeneratorValue(S("GEN_DKOVERIFICATIE"));
        TUpdateRecord nieuw;
        nieuw.Kind = TUpdateKind::ukInsert;
        nieuw.NewValues = {{S("DKV_ID"), optie},
                           {S("DKV_INUIT_FK"), inschrijving},
                           {S("DKV_ADMGROEP_FK"), groep},
                           {S("DKV_FLAGS"), 0}};
        Schrijf(session, cOptie, {{S("DKV_ID"), optie}}, nieuw);
    }
    // A changed line carries only its changed fields, so the option may be absent. The stored one
    // is then read, both for the comparison below and as the old value that goes with the change.
    if (lijn.Kind == TUpdateKind::ukModify && !Zoek(lijn.OldValues, S("DKB_DKOVERIFICATIE_FK")))
        lijn.OldValues << TParamValue{S("DKB_DKOVERIFICATIE_FK"),
                                      Eerste(session, S("SELECT DKB_DKOVERIFICATIE_FK FROM DKOLOOPBAAN WHERE DKB_ID = :ID"),
                                             {{S("ID"), Waarde(lijn.OldValues, S("DKB_ID"))}})};
    // A new line always gets the option; a changed line only when it moves to another one. With
    // stored option 7 and found option 9 the update sets 9; with 7 and 7 nothing is added.
    if (lijn.Kind == TUpdateKind::ukInsert || Waarde(lijn.OldValues, S("DKB_DKOVERIFICATIE_FK")) != optie)
        Zet(lijn.NewValues, S("DKB_DKOVERIFICATIE_FK"), optie);
    // The provider gets the school of the list, not the school the line belongs to.
    Schrijf(session, cVakken, {{S("SC_ID"), lijstSchool}, {S("LL_ID"), leerling}}, lijn);
    return {};
}

} // namespace

void RegisterDkoinuitJobs(TEmbeddedServer& server)
{
    // Clean does nothing because the handlers keep nothing of their own after they return.
    const auto registreer = [&server](int job, TServerJobHandler::TExecute execute) {
        // The providers the job writes through check the rights.
        server.RegisterJobHandler(job, {
                                           .Execute = std::move(execute),
                                           .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                           .RightsKey = S("*"),
                                           .RunsWithoutJobID = true,
                                       });
    };
    registreer(JobInschrijvingBewaren, &InschrijvingBewaren);
    registreer(JobCursusAndereSchoolBewaren, &CursusAndereSchoolBewaren);
}

} // namespace Dkoinuitjobs
