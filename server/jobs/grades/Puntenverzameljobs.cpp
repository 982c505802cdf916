/*
 * Stores each class's grades as one serialised matrix in KLASPUNTEN and reports which classes need
 * a new one. PrepareVerzamelen lists the classes of a school year with the reasons why their
 * matrix is out of date; PrepareKlassen lists them without reasons. ExecuteVerzamelen rebuilds the
 * matrix of one class from LEERLINGPUNT and saves it with the moment of the newest grade change.
 * The next PrepareVerzamelen compares against that moment, so both must obtain it in the same way,
 * through LaatsteBronwijziging.
 */
#include "grades/Puntenverzameljobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Rapporten.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include <optional>
#include <utility>

using Qumoutils::RaiseServerError;

namespace {

using namespace Puntenverzameljobs;

// The screens that prepare or run these jobs; a user needs the right on one.
const char* const cSchermen[] = {"TPuntenVerzamelenForm", "TAfdrukRapportenForm", "TAfdrukRapportenPerKlasgroepForm"};

// RequireRight reports a refusal by throwing, so each screen is tried in turn and the first
// success ends the search. If none succeeds, the user sees the message of the first refusal.
void RequireSchermRight(TEmbeddedSession& session, int right)
{
    QString fout;
    for (const char* scherm : cSchermen) {
        try {
            session.RequireRight(S(scherm), right);
            return;
        } catch (const Exception& e) {
            if (fout.isEmpty())
                fout = e.Message();
        }
    }
    RaiseServerError(fout);
}

// A stored moment: a date-time, or its ISO text (with "T" or a blank).
QDateTime Moment(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    // Callers get an invalid moment for null or unreadable input and must test isValid, because an
    // invalid value has no place in a comparison.
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    // A bare date counts as the start of that day, so a moment later on the same day is seen as
    // newer.
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().startOfDay();
    // Text is tried from the most to the least precise form: with milliseconds, without them, and
    // at last only the first ten characters as a date.
    QString text = value.toString().trimmed();
    text.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime result = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!result.isValid())
        result = QDateTime::fromString(text, Qt::ISODate);
    if (!result.isValid())
        result = QDate::fromString(text.left(10), Qt::ISODate).startOfDay();
    return result;
}

// An invalid moment becomes a null of the date-time type, so the column is emptied instead of
// receiving a meaningless value.
QVariant AlsDatum(const QDateTime& moment)
{
    return moment.isValid() ? QVariant(moment) : QVariant(QMetaType(QMetaType::QDateTime));
}

// Takes the latest over the result rows, since the UNION queries below return one row per table.
// MAX over no rows yields null, which turns into an invalid moment and is skipped; with nothing
// valid the result is invalid too.
QDateTime Laatste(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QDateTime result;
    QSqlQuery q = session.Exec(sql, params);
    while (q.next()) {
        const QDateTime m = Moment(q.value(0));
        if (m.isValid() && (!result.isValid() || m > result))
            result = m;
    }
    return result;
}

// Looks at the whole class, including rows of pupils who have left or of subject parts no longer
// in the model.
QDateTime LaatsteBronwijziging(TEmbeddedSession& session, int klID)
{
    return Laatste(session, S("SELECT MAX(LP_VERANDERDOP) FROM LEERLINGPUNT WHERE LP_KLAS_FK = :KL"),
                   {{S("KL"), klID}});
}

// A change to one of the periods counts as a change to the model. Without a model the result is
// invalid, which Later reads as "not changed".
QDateTime PeriodemodelGewijzigd(TEmbeddedSession& session, const QVariant& mpID)
{
    if (mpID.isNull())
        return {};
    return Laatste(session,
                   S("SELECT MP_VERANDERDOP FROM PERIODEMODEL WHERE MP_ID = :MP "
                     "UNION ALL SELECT MAX(PE_VERANDERDOP) FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = :MP"),
                   {{S("MP"), mpID}});
}

// Covers the four levels of the model: the model itself, its blocks, their subjects and the
// subject parts. An edit at any level can alter the columns of the matrix.
QDateTime VakkenmodelGewijzigd(TEmbeddedSession& session, const QVariant& mvID)
{
    if (mvID.isNull())
        return {};
    return Laatste(session,
                   S("SELECT MV_VERANDERDOP FROM VAKKENMODEL WHERE MV_ID = :MV "
                     "UNION ALL SELECT MAX(MB_VERANDERDOP) FROM VAKKENBLOK WHERE MB_VAKKENMODEL_FK = :MV "
                     "UNION ALL SELECT MAX(MA_VERANDERDOP) FROM VAKKENMODELVAK "
                     "JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK WHERE MB_VAKKENMODEL_FK = :MV "
                     "UNION ALL SELECT MAX(MN_VERANDERDOP) FROM VAKONDERDEEL "
                     "JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK "
                     "JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK WHERE MB_VAKKENMODEL_FK = :MV"),
                   {{S("MV"), mvID}});
}

// An unknown change never counts. A known change counts when the collection moment is unknown or
// strictly earlier; equal moments do not.
bool Later(const QDateTime& wijziging, const QDateTime& verzameld)
{
    return wijziging.isValid() && (!verzameld.isValid() || wijziging > verzameld);
}

// Builds the class rows of both jobs; `masker` null: job 91 (no reasons).
void MaakKlasRijen(TEmbeddedSession& session, int jobType, int jobID, int isID, int sjID, bool perKlasgroep,
                   std::optional<int> masker)
{
    // The loop reads these columns by position, 0 to 12. The three class-group columns follow as
    // 13 to 15 and exist only with perKlasgroep, so new columns must not be put in between.
    QString sql = S("SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, MU_ID, MU_CODE, MU_OMSCHRIJVING, MU_PERIODEMODEL_FK, "
                    "MU_VAKKENMODEL_FK, MU_VERANDERDOP, KP_ID, KP_VERANDERDOP, KP_PUNTENMODEL_FK, KP_BRONDATUM");
    if (perKlasgroep)
        sql += S(", KG_ID, KG_CODE, KG_OMSCHRIJVING");
    // The inner join leaves out classes without a points model. The left join keeps classes that
    // were never collected, with a null KP_ID. Taking the highest KP_ID gives one row per class
    // and picks the same row that ExecuteVerzamelen updates.
    sql += S(" FROM KLAS JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK "
             "LEFT JOIN KLASPUNTEN ON KP_ID = (SELECT MAX(KP_ID) FROM KLASPUNTEN WHERE KP_KLAS_FK = KL_ID) ");
    if (perKlasgroep)
        sql += S("JOIN KLASGROEP ON KG_KLAS_FK = KL_ID ");
    sql += S("WHERE KL_INSTELLING_FK = :IS AND KL_SCHOOLJAAR_FK = :SJ ORDER BY KL_CODE, KL_ID");
    if (perKlasgroep)
        sql += S(", KG_CODE, KG_ID");
    QSqlQuery q = session.Exec(sql, {{S("IS"), isID}, {S("SJ"), sjID}});
    while (q.next()) {
        const int klID = q.value(0).toInt();
        const QDateTime verzameld = Moment(q.value(10));
        // Also needed without a mask, because J_DATE2 is filled for both jobs.
        const QDateTime bron = LaatsteBronwijziging(session, klID);
        int reden = 0;
        if (masker) {
            // Without a stored matrix there is nothing to compare, so this reason stands alone.
            if (q.value(9).isNull()) {
                reden = RedenNietVerzameld;
            } else {
                // Grades are compared with the source moment saved at collection, not with the
                // time of collecting. If the newest grade was from 10:00 and collecting ran at
                // 10:05, a change at 10:07 gives a reason, while the one from 10:00 does not.
                const QDateTime brondatum = Moment(q.value(12));
                if (bron.isValid() && (!brondatum.isValid() || bron > brondatum))
                    reden |= RedenNieuwePunten;
                if (Later(PeriodemodelGewijzigd(session, q.value(6)), verzameld))
                    reden |= RedenPeriodemodel;
                if (Later(VakkenmodelGewijzigd(session, q.value(7)), verzameld))
                    reden |= RedenVakkenmodel;
                // Two cases: the points model was edited after collecting, or the class has since
                // been given a different model than the one saved with the matrix.
                if (Later(Moment(q.value(8)), verzameld) ||
                    (!q.value(11).isNull() && q.value(11).toInt() != q.value(3).toInt()))
                    reden |= RedenPuntenmodel;
            }
            // Reasons the caller did not ask for are dropped. A class whose only reason is a new
            // grade thus ends with 0 when the mask holds just the period model.
            reden &= *masker;
        }
        // The mark is "+" when a reason is left, and for each class when no mask was given.
        // Missing ids are passed as -1, and the texts are cut to 10 and 80 characters.
        TParamValues rij{{S("J_BOOLEAN1"), S(!masker || reden != 0 ? "+" : "-")},
                         {S("J_INTEGER1"), klID},
                         {S("J_SHORTTEXT1"), q.value(1).toString().left(10)},
                         {S("J_LONGTEXT1"), q.value(2).toString().left(80)},
                         {S("J_INTEGER2"), reden},
                         {S("J_INTEGER3"), q.value(3).toInt()},
                         {S("J_SHORTTEXT2"), q.value(4).toString().left(10)},
                         {S("J_LONGTEXT2"), q.value(5).toString().left(80)},
                         {S("J_INTEGER4"), q.value(9).isNull() ? -1 : q.value(9).toInt()},
                         {S("J_INTEGER5"), q.value(6).isNull() ? -1 : q.value(6).toInt()},
                         {S("J_INTEGER6"), q.value(7).isNull() ? -1 : q.value(7).toInt()},
                         {S("J_DATE1"), AlsDatum(verzameld)},
                         {S("J_DATE2"), AlsDatum(bron)}};
        if (perKlasgroep) {
            rij.append({S("J_INTEGER8"), q.value(13).toInt()});
            rij.append({S("J_SHORTTEXT4"), q.value(14).toString().left(10)});
            rij.append({S("J_LONGTEXT4"), q.value(15).toString().left(80)});
        } else {
            // Tells a row for the whole class from a row for one class group.
            rij.append({S("J_INTEGER8"), -1});
        }
        session.InsertJobRow(jobType, jobID, 0, rij);
    }
}

void PrepareVerzamelen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireSchermRight(session, urRead);
    const QVariantList data = jobData.toList();
    const int isID = Builtinjobs::JobInt(data, 0, JobPuntenVerzamelen);
    const int sjID = Builtinjobs::JobInt(data, 1, JobPuntenVerzamelen);
    const int masker = Builtinjobs::JobInt(data, 2, JobPuntenVerzamelen);
    // The fourth element may be absent; the rows are then per class.
    const bool perKlasgroep = data.size() > 3 && data.at(3).toInt() == 1;
    MaakKlasRijen(session, JobPuntenVerzamelen, jobID, isID, sjID, perKlasgroep, masker);
}

void PrepareKlassen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireSchermRight(session, urRead);
    const QVariantList data = jobData.toList();
    // These ids are at positions 1 and 2 here, whereas the collecting job has them at 0 and 1.
    const int isID = Builtinjobs::JobInt(data, 1, JobRapportKlassen);
    const int sjID = Builtinjobs::JobInt(data, 2, JobRapportKlassen);
    const bool perKlasgroep = data.size() > 3 && data.at(3).toInt() == 1;
    // No mask means no reason is worked out: J_INTEGER2 is 0 and each row is marked "+".
    MaakKlasRijen(session, JobRapportKlassen, jobID, isID, sjID, perKlasgroep, std::nullopt);
}

// Copies by position, so the query's columns must be in the order of the data set's fields. The
// first `velden` columns are taken, and a typed null is replaced by a plain empty value.
void VoegToe(TDataSet& ds, const QSqlQuery& q, int velden)
{
    ds.Append();
    for (int i = 0; i < velden; ++i) {
        const QVariant v = q.value(i);
        ds.Fields(i)->SetValue(v.isNull() ? QVariant() : v);
    }
    ds.Post();
}

// The class's grade matrix from its entered grades.
QByteArray BouwKlasPunten(TEmbeddedSession& session, int klID, const QVariant& mpID, const QVariant& mvID,
                          const QDate& datum, const QString& klasCode)
{
    // The three maps of periods, subject parts and pupils are filled first. They set the size of
    // the matrix, so allocating comes after them and loading the grades comes last.
    TKlasPunten punten;
    // The grade entry stores a period's grades in the column its model
    // gives it: the matrix reads them from that same column.
    QSqlQuery p = session.Exec(S("SELECT PE_ID, PE_CODE, PE_OMSCHRIJVING, PE_KOLOM FROM PERIODEMODELPERIODE "
                                 "WHERE PE_PERIODEMODEL_FK = :MP AND PE_KOLOM >= 0 ORDER BY PE_VOLGORDE, PE_ID"),
                               {{S("MP"), mpID}});
    while (p.next())
        punten.AddPeriode(p.value(2).toString(), p.value(1).toString(), p.value(0).toInt(), p.value(3).toInt());
    // Reached when the model has no periods, or only periods without a column of 0 or higher.
    if (punten.PeriodeMap().isEmpty())
        RaiseServerError(S("Het periodemodel van deze klas heeft geen periodes met punten."));

    // Remembers the ids placed in the matrix, so that grade rows of other subject parts can be
    // left out below.
    QSet<int> vakken;
    QSqlQuery v = session.Exec(S("SELECT MN_ID, MN_CODE, MN_OMSCHRIJVING FROM VAKONDERDEEL "
                                 "JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK "
                                 "JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK "
                                 "WHERE MB_VAKKENMODEL_FK = :MV "
                                 "ORDER BY MB_VOLGORDE, MB_ID, MA_VOLGORDE, MA_ID, MN_VOLGORDE, MN_ID"),
                               {{S("MV"), mvID}});
    while (v.next()) {
        punten.AddVak(v.value(2).toString(), v.value(1).toString(), v.value(0).toInt());
        vakken.insert(v.value(0).toInt());
    }
    if (vakken.isEmpty())
        RaiseServerError(S("Het vakkenmodel van deze klas heeft geen vakonderdelen."));

    QSet<int> leerlingen;
    QSqlQuery l = session.Exec(S("SELECT LB_ID, IU_ID, LL_ID FROM LOOPBAAN "
                                 "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                 "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                 "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                 "WHERE KG_KLAS_FK = :KL AND LB_VAN <= :D AND LB_TOT >= :D "
                                 "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID"),
                               {{S("KL"), klID}, {S("D"), datum}});
    while (l.next()) {
        // A pupil twice in the class (two careers) has one line of grades.
        if (leerlingen.contains(l.value(2).toInt()))
            continue;
        punten.AddLeerling(l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt());
        leerlingen.insert(l.value(2).toInt());
    }
    if (leerlingen.isEmpty())
        RaiseServerError(QStringLiteral("Klas %1 heeft geen leerlingen op %2.")
                             .arg(klasCode, datum.toString(QStringLiteral("dd/MM/yyyy"))));

    // LoadPuntenFromDataset takes a data set, so the query result is copied into one in memory.
    // The fields must be defined in the order of the select list below; the pupil key
    // LP_LEERLING_FK arrives there under the name LL_ID.
    TDataSet rijen;
    rijen.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    rijen.FieldDefs().Add(S("LP_VAKONDERDEEL_FK"), TFieldType::ftInteger);
    rijen.FieldDefs().Add(S("LP_BLOK"), TFieldType::ftInteger);
    QString kolommen;
    for (int i = 0; i < Rapporten::PuntenPerBlok; ++i) {
        rijen.FieldDefs().Add(QStringLiteral("LP_PUNT%1").arg(i), TFieldType::ftInteger);
        kolommen += QStringLiteral(", LP_PUNT%1").arg(i);
    }
    rijen.FieldDefs().Add(S("LP_OPMERKING"), TFieldType::ftMemo);
    rijen.CreateDataSet();
    QSqlQuery r = session.Exec(S("SELECT LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK") + kolommen +
                                   S(", LP_OPMERKING FROM LEERLINGPUNT WHERE LP_KLAS_FK = :KL "
                                     "ORDER BY LP_LEERLING_FK, LP_VAKONDERDEEL_FK, LP_BLOK"),
                               {{S("KL"), klID}});
    while (r.next()) {
        // Grades of pupils who left the class or of subject parts the model
        // no longer has are not the class's report.
        if (!leerlingen.contains(r.value(0).toInt()) || !vakken.contains(r.value(1).toInt()))
            continue;
        // The 4 stands for the three keys in front of the grades plus the remark behind them.
        VoegToe(rijen, r, Rapporten::PuntenPerBlok + 4);
    }
    punten.AllocatePuntenFromMaps();
    rijen.First();
    // A class without any entered grades is no error: loading is skipped and the matrix is saved
    // with its periods, subject parts and pupils.
    if (!rijen.Eof())
        punten.LoadPuntenFromDataset(rijen, false);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    punten.SaveToStream(buffer);
    buffer.close();
    return bytes;
}

// Collecting writes, so it asks for the edit right where the Prepare steps ask only to read. Its
// data holds the class at position 1 and the work date at 2, unlike the data of PrepareVerzamelen.
TJobResult ExecuteVerzamelen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    RequireSchermRight(session, urEdit);
    const QVariantList data = jobData.toList();
    const int isID = Builtinjobs::JobInt(data, 0, JobPuntenVerzamelen);
    const int klID = Builtinjobs::JobInt(data, 1, JobPuntenVerzamelen);
    if (data.size() < 3)
        Builtinjobs::RaiseBadJobData(JobPuntenVerzamelen);
    QDate datum = Builtinjobs::DateOf(data.at(2));
    // The date decides which careers belong to the class, so without a usable one today's pupils
    // are taken.
    if (!datum.isValid())
        datum = QDate::currentDate();

    // The left join lets a class without a points model through, so that it gets its own message
    // below. Filtering on the institution means that a class of another institution is reported as
    // an invalid id.
    QSqlQuery k = session.Exec(S("SELECT KL_CODE, KL_PUNTENMODEL_FK, MU_PERIODEMODEL_FK, MU_VAKKENMODEL_FK "
                                 "FROM KLAS LEFT JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK "
                                 "WHERE KL_ID = :KL AND KL_INSTELLING_FK = :IS"),
                               {{S("KL"), klID}, {S("IS"), isID}});
    if (!k.next())
        RaiseServerError(QStringLiteral("%1 is geen geldig klas ID.").arg(klID));
    const QString klasCode = k.value(0).toString();
    if (k.value(1).isNull())
        RaiseServerError(S("Aan deze klas werd geen puntenmodel toegekend."));
    if (k.value(2).isNull())
        RaiseServerError(S("Het puntenmodel van deze klas heeft geen periodemodel."));
    if (k.value(3).isNull())
        RaiseServerError(S("Het puntenmodel van deze klas heeft geen vakkenmodel."));
    const int muID = k.value(1).toInt();
    const QByteArray blob = BouwKlasPunten(session, klID, k.value(2), k.value(3), datum, klasCode);
    // Saved as KP_BRONDATUM, the value MaakKlasRijen later compares with the newest grade. A class
    // without grades saves null, so its first grade gives a reason to collect again.
    const QDateTime bron = LaatsteBronwijziging(session, klID);

    TParamValues values{{S("KL"), klID},
                        {S("B"), blob},
                        {S("MU"), muID},
                        {S("BRON"), AlsDatum(bron)}};
    // A class that was collected before has its newest row overwritten; only the first collection
    // adds one.
    QSqlQuery bestaand = session.Exec(S("SELECT MAX(KP_ID) FROM KLASPUNTEN WHERE KP_KLAS_FK = :KL"), {{S("KL"), klID}});
    if (bestaand.next() && !bestaand.value(0).isNull()) {
        values.append({S("KP"), bestaand.value(0).toInt()});
        // KP_VERANDERDOP doubles as the moment of collecting, against which changes to the models
        // are measured. Setting it here is what clears those reasons.
        session.Exec(S("UPDATE KLASPUNTEN SET KP_PUNTEN = :B, KP_PUNTENMODEL_FK = :MU, KP_BRONDATUM = :BRON, "
                       "KP_VERANDERDDOOR = :QUMO_USER, KP_VERANDERDOP = :QUMO_NOW WHERE KP_ID = :KP"),
                     values);
    } else {
        values.append({S("KP"), session.NextGeneratorValue(S("GEN_KLASPUNTEN"))});
        session.Exec(S("INSERT INTO KLASPUNTEN (KP_ID, KP_KLAS_FK, KP_PUNTEN, KP_PUNTENMODEL_FK, KP_BRONDATUM, "
                       "KP_VERANDERDDOOR, KP_VERANDERDOP) VALUES (:KP, :KL, :B, :MU, :BRON, :QUMO_USER, :QUMO_NOW)"),
                     values);
    }
    return {};
}

} // namespace

namespace Puntenverzameljobs {

void RegisterPuntenverzamelJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobPuntenVerzamelen,
                              {
                                  .Prepare = &PrepareVerzamelen,
                                  .Execute = &ExecuteVerzamelen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });

    // The rows made by PrepareKlassen are the whole result of this job, so its Execute returns an
    // empty result and changes nothing.
    server.RegisterJobHandler(JobRapportKlassen, {
                                                     .Prepare = &PrepareKlassen,
                                                     .Execute = [](TEmbeddedSession&, int,
                                                                   const QVariant&) { return TJobResult{}; },
                                                     .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                     .RightsKey = S("*"),
                                                 });
}

} // namespace Puntenverzameljobs
