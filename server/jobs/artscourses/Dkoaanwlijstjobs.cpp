/*
 * Makes attendance lists of arts-school courses, per class or per teacher as the stored model
 * says. Voorbereiden writes the possible owners (classes or teachers) as rows of record type 1.
 * Uitvoeren reads the chosen owners back under the same job id, sorts their course lines and
 * writes them as rows of record type 2 with page and sequence numbers. Waarde turns a field name
 * from the model into text, in one form for printing and another for sorting. The type 1 rows
 * survive Uitvoeren, so it can run again with other ticks.
 */
#include "Dkoaanwlijstjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "pupils/Dkoaanwlijst.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QSet>
#include <QTime>

#include <algorithm>

namespace Dkoaanwlijstjobs {

namespace {

constexpr auto cRights = "TDKOModellenAanwezigheidslijstenForm|TDKOAanwezigheidslijstenForm";

struct TJob
{
    int Instelling = -1;
    int Model = -1;
    bool Voorbeeld = false;
    QDate Datum;
};

// Needs exactly four values and a valid date; without that date the course lines could not be
// limited to those running.
TJob LeesJob(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        Builtinjobs::RaiseBadJobData(JobAanwezigheidslijsten);
    TJob job;
    job.Instelling = Builtinjobs::JobInt(data, 0, JobAanwezigheidslijsten);
    job.Model = Builtinjobs::JobInt(data, 1, JobAanwezigheidslijsten);
    // Only the number 1 asks for a preview; other numbers give the normal run on ticked owners.
    job.Voorbeeld = Builtinjobs::JobInt(data, 2, JobAanwezigheidslijsten) == 1;
    job.Datum = Builtinjobs::DateOf(data.at(3));
    if (!job.Datum.isValid())
        Builtinjobs::RaiseBadJobData(JobAanwezigheidslijsten);
    return job;
}

// Searches on model and institution together, so a model of another institution gives the same
// error as one that does not exist. Both handlers call this before they delete rows, so a failed
// lookup leaves the earlier list in place.
void LeesModel(TEmbeddedSession& session, const TJob& job, TDKOAanwezigheidsLijstModel& model)
{
    QSqlQuery q = session.Exec(S("SELECT IE_MEMO FROM INSTELLINGMEMO WHERE IE_ID = :IE AND IE_INSTELLING_FK = :IS"),
                               {{S("IE"), job.Model}, {S("IS"), job.Instelling}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Could not find model %1").arg(job.Model));
    TStringList lines;
    lines.SetText(q.value(0).toString());
    model.LoadFromStrings(lines);
}

// The course lines running on the date in a class of the institution, or
// without a class in an enrolment at the institution's school.
const char* const cLijnen =
    "FROM DKOLOOPBAAN "
    "LEFT JOIN KLAS ON KL_ID = DKB_KLAS_FK "
    "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
    "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
    "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
    "WHERE (KL_INSTELLING_FK = :IS OR (DKB_KLAS_FK IS NULL AND IU_SCHOOL_FK = "
    "(SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS))) AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM ";

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJob job = LeesJob(jobData);
    TDKOAanwezigheidsLijstModel model;
    LeesModel(session, job, model);
    // Removes both record types, because results made from an earlier choice of owners no longer
    // belong to the new one.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezigheidslijsten}});
    // The model type decides what J_INTEGER1 of the rows means: a class id or a teacher id.
    // Uitvoeren must read it with the same model type. The column name is one of two constants, so
    // it can be put in the SQL text.
    const QString eigenaar = model.ModelType() == mtKlas ? S("DKB_KLAS_FK") : S("DKB_LEERKRACHT_FK");
    QSqlQuery q = session.Exec(S("SELECT DISTINCT %1 ").arg(eigenaar) + QString::fromLatin1(cLijnen) +
                                   S("AND %1 IS NOT NULL ORDER BY %1").arg(eigenaar),
                               {{S("IS"), job.Instelling}, {S("DATUM"), job.Datum}});
    QList<QVariant> ids;
    while (q.next())
        ids << q.value(0);
    // The tick starts at '-', so a normal run selects nobody until owners are ticked.
    for (const QVariant& id : std::as_const(ids))
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, "
                       "J_BOOLEAN1) VALUES (:J_ID, :J_JOBID, :J_JOBTYPE, 1, :ID, :IE, '-')"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("J_JOBID"), jobID},
                      {S("J_JOBTYPE"), JobAanwezigheidslijsten},
                      {S("ID"), id},
                      {S("IE"), job.Model}});
}

// Day 1 is Monday and 7 is Sunday. A course without a lesson moment arrives as 0 and gives an
// empty text.
QString Dagnaam(int dag)
{
    static const QStringList namen{S("maandag"), S("dinsdag"), S("woensdag"), S("donderdag"),
                                   S("vrijdag"), S("zaterdag"), S("zondag")};
    return dag >= 1 && dag <= 7 ? namen.at(dag - 1) : QString();
}

// "1899-12-30T14:30:00" gives "14:30", and a plain "14:30:00" does too. An empty text stays empty.
QString Uur(const QString& tijd)
{
    // Times of day are stored as a date-time on 30 December 1899.
    const int t = tijd.indexOf(QLatin1Char('T'));
    return (t >= 0 ? tijd.mid(t + 1) : tijd).left(5);
}

// One course line, with its texts worked out in advance so that sorting and writing need no
// further queries. Groep and Extra must hold at least five entries, as the writing loop reads
// indexes 0 to 4 of both.
struct TRij
{
    int Eigenaar = 0;
    int Leerling = 0;
    QString EigenaarTekst;
    QString Naam, Voornaam;
    QStringList Groep;      // the 5 interruption values
    QStringList Sleutel;    // what the rows sort on
    QStringList Extra;      // the 5 extra fields
};

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJob job = LeesJob(jobData);
    TDKOAanwezigheidsLijstModel model;
    LeesModel(session, job, model);
    const bool klas = model.ModelType() == mtKlas;
    // Only the results go; deleting type 1 as well would lose the owners and their ticks that the
    // next query reads.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 2"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezigheidslijsten}});
    // A preview takes all prepared owners, ticked or not.
    QSqlQuery gekozen = session.Exec(
        S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 1") +
            (job.Voorbeeld ? QString() : S(" AND J_BOOLEAN1 = '+'")),
        {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezigheidslijsten}});
    QSet<int> eigenaars;
    while (gekozen.next())
        eigenaars.insert(gekozen.value(0).toInt());

    // The order of the columns matters: 0 to 5 describe the owner and are read by index, 6 to 22
    // are read through cNamen. The MIN subqueries keep one row per course line when it has several
    // lesson moments, where a join would repeat the pupil.
    QSqlQuery q = session.Exec(
        S("SELECT DKB_KLAS_FK, DKB_LEERKRACHT_FK, KL_CODE, KL_OMSCHRIJVING, PS_NAAM, PS_VOORNAAM, VP_CODE, VP_NAAM, "
          "IV_NAAMGEBRUIKER, OP.P_OMSCHRIJVING, GR.P_CODE, LJ.P_CODE, "
          "(SELECT MIN(DLL_DAG) FROM DKOLOOPBAANLESMOMENT WHERE DLL_DKOLOOPBAAN_FK = DKB_ID), "
          "(SELECT MIN(DLL_VAN) FROM DKOLOOPBAANLESMOMENT WHERE DLL_DKOLOOPBAAN_FK = DKB_ID), "
          "LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, FI.P_CODE, DKV_FLAGS, SE.P_CODE ") +
            S("FROM DKOLOOPBAAN "
              "LEFT JOIN KLAS ON KL_ID = DKB_KLAS_FK "
              "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
              "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "LEFT JOIN PERSONEEL ON PS_ID = DKB_LEERKRACHT_FK "
              "LEFT JOIN VESTIGINGSPLAATS ON VP_ID = DKB_VESTIGINGSPLAATS_FK "
              "LEFT JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK "
              "LEFT JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
              "LEFT JOIN PARMTAB OP ON OP.P_ID = AG_DKOOPTIE_FKP "
              "LEFT JOIN PARMTAB GR ON GR.P_ID = AG_DKOGRAAD_FKP "
              "LEFT JOIN PARMTAB LJ ON LJ.P_ID = AG_LEERJAAR_FKP "
              "LEFT JOIN PARMTAB SE ON SE.P_ID = AG_DKOSECTIE_FKP "
              "LEFT JOIN PARMTAB FI ON FI.P_ID = DKV_FINANCIERBAARHEID_FKP "
              "WHERE (KL_INSTELLING_FK = :IS OR (DKB_KLAS_FK IS NULL AND IU_SCHOOL_FK = "
              "(SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS))) AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM "
              "ORDER BY DKB_ID"),
        {{S("IS"), job.Instelling}, {S("DATUM"), job.Datum}});
    // Name i belongs to column 6 + i of the query: i = 3 is column 9, the option's description,
    // stored as "OPTIE". A column added to or removed from that range must change this list and
    // the 17 of the loop too.
    static const char* const cNamen[] = {"VP_CODE", "VP_NAAM", "IV_NAAMGEBRUIKER", "OPTIE", "GRAAD", "LEERJAAR",
                                         "DLL_DAG", "DLL_VAN", "LL_ID", "LL_NAAM", "LL_VOORNAAM", "LL_NAAMSORT",
                                         "LL_VOORNAAMSORT", "LL_GESLACHT", "FIN", "DKV_FLAGS", "SECTIE"};
    QList<TRij> rijen;
    while (q.next()) {
        // A teacher's list may leave out the pupils he teaches in a class.
        if (!klas && model.LeerlingKlasNegeren() && !q.value(0).isNull())
            continue;
        // A line without a class cannot appear on a class list, nor one without a teacher on a
        // teacher's list.
        if (q.value(klas ? 0 : 1).isNull())
            continue;
        const int eigenaar = q.value(klas ? 0 : 1).toInt();
        if (!eigenaars.contains(eigenaar))
            continue;
        QHash<QString, QString> velden;
        for (int i = 0; i < 17; ++i) {
            const QVariant waarde = q.value(6 + i);
            // A time of day read as a date-time (PostgreSQL) keeps the
            // text form SQLite gives.
            velden.insert(QString::fromLatin1(cNamen[i]),
                          waarde.typeId() == QMetaType::QDateTime
                              ? waarde.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                              : waarde.toString());
        }
        TRij rij;
        rij.Eigenaar = eigenaar;
        rij.Leerling = q.value(14).toInt();
        rij.EigenaarTekst = klas ? (q.value(2).toString() + S(" ") + q.value(3).toString()).trimmed()
                                 : (q.value(4).toString() + S(" ") + q.value(5).toString()).trimmed();
        rij.Naam = q.value(15).toString();
        rij.Voornaam = q.value(16).toString();
        // The id after the text keeps two owners with the same name apart, so their rows do not
        // mingle. It is padded because the keys compare as text: "10" would come before "9", but
        // "0000000009" comes before "0000000010".
        rij.Sleutel << rij.EigenaarTekst << QString::number(eigenaar).rightJustified(10, QLatin1Char('0'));
        // Each interruption is kept twice: the readable form for the titles and the sorting form
        // for the key. Printed day names would put "dinsdag" before "maandag".
        for (int i = 1; i <= TDKOAanwezigheidsLijstModel::MaxOnderbrekingen; ++i) {
            rij.Groep << Waarde(model.GetO(i), velden, false);
            rij.Sleutel << Waarde(model.GetO(i), velden, true);
        }
        for (int i = 1; i <= TDKOAanwezigheidsLijstModel::MaxSorteringen; ++i)
            rij.Sleutel << Waarde(model.GetS(i), velden, true);
        // The pupil's sort names and id come last, so they only decide between rows equal on
        // everything the model asks for.
        rij.Sleutel << velden.value(S("LL_NAAMSORT")) << velden.value(S("LL_VOORNAAMSORT"))
                    << QString::number(rij.Leerling).rightJustified(10, QLatin1Char('0'));
        for (int i = 1; i <= TDKOAanwezigheidsLijstModel::MaxExtraVelden; ++i)
            rij.Extra << Waarde(model.GetE(i), velden, false);
        rijen << rij;
    }
    // The first differing key part decides. Rows equal in all parts, such as two lines of one
    // pupil in the same group, keep the DKB_ID order of the query because the sort is stable.
    std::stable_sort(rijen.begin(), rijen.end(), [](const TRij& a, const TRij& b) {
        for (int i = 0; i < a.Sleutel.size() && i < b.Sleutel.size(); ++i) {
            const int c = QString::localeAwareCompare(a.Sleutel.at(i), b.Sleutel.at(i));
            if (c != 0)
                return c < 0;
        }
        return false;
    });

    // The place and page count on over the whole result; only the number starts again within it.
    int plaats = 0;
    int pagina = 0;
    int nummer = 0;
    const TRij* vorige = nullptr;
    for (const TRij& rij : std::as_const(rijen)) {
        // The test on a null vorige comes first and makes nieuweEigenaar true for the first row,
        // which keeps the next tests from reading through the null pointer. The pointer stays
        // valid because rijen does not change in this loop.
        const bool nieuweEigenaar = !vorige || vorige->Eigenaar != rij.Eigenaar;
        const bool nieuweGroep = nieuweEigenaar || vorige->Groep != rij.Groep;
        bool nieuwePagina = nieuweEigenaar;
        // BladSprong is the number of leading interruptions that start a page when they change.
        // With 2, a change in the first or second does and one in the third does not; with 0 only
        // a new owner does.
        for (int i = 0; !nieuwePagina && i < model.BladSprong() && i < rij.Groep.size(); ++i)
            nieuwePagina = vorige->Groep.at(i) != rij.Groep.at(i);
        if (nieuwePagina)
            ++pagina;
        // For one owner with two pupils in group A and one in B the numbers are 1, 2, 1, or 1, 2,
        // 3 when the model numbers on through the titles.
        if (nieuweEigenaar || (nieuweGroep && !model.NummeringDoorTussentitel()))
            nummer = 0;
        ++nummer;
        QStringList titel;
        // Empty levels are left out so that no loose separators appear: "Piano", "" and "2/1"
        // become "Piano - 2/1".
        for (const QString& waarde : rij.Groep)
            if (!waarde.isEmpty())
                titel << waarde;
        // J_BOOLEAN2 marks the first row of a group, and only when the model wants titles in
        // between.
        TParamValues waarden{{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                             {S("J_JOBID"), jobID},
                             {S("J_JOBTYPE"), JobAanwezigheidslijsten},
                             {S("I1"), rij.Eigenaar},
                             {S("I2"), rij.Leerling},
                             {S("I3"), ++plaats},
                             {S("I4"), pagina},
                             {S("I5"), nummer},
                             {S("B2"), nieuweGroep && model.TussenTitel() ? S("+") : S("-")},
                             {S("T1"), rij.EigenaarTekst.left(50)},
                             {S("T7"), rij.Naam.left(50)},
                             {S("T8"), rij.Voornaam.left(50)},
                             {S("T9"), titel.join(S(" - ")).left(50)}};
        // The offsets differ because T1 already holds the owner: i = 0 fills T2 with the first
        // interruption and L1 with the first extra field.
        for (int i = 0; i < 5; ++i) {
            waarden.append({S("T%1").arg(i + 2), rij.Groep.at(i).left(50)});
            waarden.append({S("L%1").arg(i + 1), rij.Extra.at(i).left(80)});
        }
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, "
                       "J_INTEGER3, J_INTEGER4, J_INTEGER5, J_BOOLEAN2, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, "
                       "J_TEXT6, J_TEXT7, J_TEXT8, J_TEXT9, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4, "
                       "J_LONGTEXT5) VALUES (:J_ID, :J_JOBID, :J_JOBTYPE, 2, :I1, :I2, :I3, :I4, :I5, :B2, :T1, :T2, "
                       ":T3, :T4, :T5, :T6, :T7, :T8, :T9, :L1, :L2, :L3, :L4, :L5)"),
                     waarden);
        vorige = &rij;
    }
    return {};
}

} // namespace

// The names in soort must match exactly, including capitals. An unknown or empty one gives an
// empty text, so an unused slot of the model prints nothing and has no effect on the order. A
// field missing from velden also reads as empty.
QString Waarde(const QString& soort, const QHash<QString, QString>& velden, bool sorteren)
{
    const auto v = [&velden](const char* naam) { return velden.value(QString::fromLatin1(naam)); };
    const int dag = v("DLL_DAG").toInt();
    // For sorting the day stays a digit, which puts the days in week order.
    const QString dagTekst = sorteren ? v("DLL_DAG") : Dagnaam(dag);
    const QString uur = Uur(v("DLL_VAN"));
    if (soort == S("Vestiging"))
        return v("VP_CODE");
    if (soort == S("Vestiging omschrijving"))
        return v("VP_NAAM");
    if (soort == S("Vak"))
        return v("IV_NAAMGEBRUIKER");
    if (soort == S("Optie"))
        return v("OPTIE");
    // The slash stays when one of the two is filled: grade 3 without a year gives "3/".
    if (soort == S("Graad/leerjaar"))
        return v("GRAAD").isEmpty() && v("LEERJAAR").isEmpty() ? QString() : v("GRAAD") + S("/") + v("LEERJAAR");
    // Day 1 at 14:30 prints as "maandag 14:30" and sorts as "1 14:30". Without a day the result is
    // empty, even when there is a time.
    if (soort == S("Dag/lesmoment"))
        return dagTekst.isEmpty() ? QString() : (dagTekst + S(" ") + uur).trimmed();
    if (soort == S("Dag"))
        return dagTekst;
    if (soort == S("Lesmoment"))
        return uur;
    if (soort == S("Naam/voornaam"))
        return sorteren ? v("LL_NAAMSORT") + S("|") + v("LL_VOORNAAMSORT") : v("LL_NAAM") + S(" ") + v("LL_VOORNAAM");
    if (soort == S("Geslacht"))
        return v("LL_GESLACHT");
    if (soort == S("Financierbaarheid"))
        return v("FIN");
    // Only the lowest bit of the flags counts: 3 gives "Ja", 2 gives an empty text.
    if (soort == S("Tweede optie"))
        return (v("DKV_FLAGS").toInt() & 1) ? S("Ja") : QString();
    if (soort == S("Sectie"))
        return v("SECTIE");
    return QString();
}

// Clean leaves the rows in place; they go when Voorbereiden runs again for the same job id.
void RegisterDkoaanwlijstJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = Voorbereiden;
    handler.Execute = Uitvoeren;
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = S(cRights);
    server.RegisterJobHandler(JobAanwezigheidslijsten, std::move(handler));
}

} // namespace Dkoaanwlijstjobs
