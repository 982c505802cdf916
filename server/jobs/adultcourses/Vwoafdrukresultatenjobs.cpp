/*
 * Prepares and executes one print job on adult-education results, working through rows of the
 * JOBDATA table. Preparing reads the job data, looks up the organised training variant and lists
 * the participants with a matching career line. Executing reads the job data afresh, keeps the
 * listed participants whose IDs were chosen and writes one report row for each career line found.
 * Both steps share the same line query and second-sit test, and they tell their rows apart by
 * record type. Executing depends on the rows of an earlier prepare for the same job number, since
 * names and order come from there.
 */
#include "Vwoafdrukresultatenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwoafdrukresultatenjobs;

constexpr auto cRights = "TVWOAfdrukResultatenForm";
constexpr int cWachtlijst = 1;
// Bit masks within VL_FLAGS, which can occur together: a value of 192 is 128 + 64, so such a line
// counts as second sit and as deliberated.
constexpr int cTweedeZit = 64;
constexpr int cGedelibereerd = 128;

// The job data in typed form. Lees fills it from a positional list, so its positions and these
// fields must change together.
struct TGegevens
{
    int CIOID = -1;
    // Zero or a negative number means no class filter when participants are listed. The career
    // lines fetched per participant are not filtered on class.
    int VWKID = 0;
    // Read by the execute step only; preparing lists participants whatever is in here.
    QList<int> IDs;
    QDate Van;
    QDate Tot;
    bool EnkelVariant = true;
    // Works on single lines, whereas EnkelTweedeZit keeps or drops a participant as a whole.
    bool VerbergNietGeslaagd = false;
    bool EnkelTweedeZit = false;
};

// A Boolean of the job data as a client may send it: a Boolean, a number,
// "+"/"-" or "True"/"False".
bool Waar(const QVariant& value)
{
    // The type decides the reading. Text counts as true for "+", "1" or "true" in any case after
    // trimming; other text, such as "-" or an empty one, is false. Anything that is neither
    // Boolean nor text is true when its number is not zero, so a missing value gives false.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        return text == QLatin1String("+") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
               || text == QLatin1String("1");
    }
    return value.toLongLong() != 0;
}

// Both job steps read their data through here, so they accept and refuse the same input. The
// length is checked before any position is read, because the code below indexes the list directly.
TGegevens Lees(int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != AantalWaarden || jobID <= 0)
        RaiseBadJobData(JobAfdrukResultaten);
    TGegevens g;
    g.CIOID = JobInt(data, 0, JobAfdrukResultaten);
    g.VWKID = JobInt(data, 1, JobAfdrukResultaten);
    g.IDs = LeesIDs(data.at(2).toString());
    g.Van = DateOf(data.at(3));
    g.Tot = DateOf(data.at(4));
    // This choice is read more strictly than the two Booleans after it: a value other than "+" or
    // "-" is refused, since it decides which career lines belong to the result and a silent
    // default would print another selection.
    const QString keuze = data.at(5).toString().trimmed();
    if (keuze != QLatin1String("+") && keuze != QLatin1String("-"))
        RaiseBadJobData(JobAfdrukResultaten);
    g.EnkelVariant = keuze == QLatin1String("+");
    g.VerbergNietGeslaagd = Waar(data.at(6));
    g.EnkelTweedeZit = Waar(data.at(7));
    if (!g.Van.isValid() || !g.Tot.isValid() || g.CIOID <= 0)
        RaiseBadJobData(JobAfdrukResultaten);
    return g;
}

// The organised variant of the job with its training and institution. The participant rows take
// their training columns from here, and Lijnen uses Instelling and VOID to widen the selection to
// the whole training.
struct TVariant
{
    qint64 Instelling = 0;
    // Kept as a QVariant because the training is left-joined: a variant without one has a null
    // here, which a plain integer would turn into 0.
    QVariant VOID;
    QString VOCode;
    QString VOOmschrijving;
    qint64 VOOID = 0;
    QString VOOCode;
    QString VOOOmschrijving;
    // The school's name, or the institution's own name when no school is linked to it.
    QString Naam;
};

// Looks the variant up by its key, so at most one row is expected. An unknown ID ends the job with
// a message, which lets the callers use the result without testing it.
TVariant LeesVariant(TEmbeddedSession& session, int cioID)
{
    QSqlQuery q = session.Exec(
        S("SELECT CIO_INSTELLING_FK, VO_ID, VO_CODE, VO_OMSCHRIJVING, VOO_ID, VOO_CODE, VOO_OMSCHRIJVING, "
          "       COALESCE(SC_NAAM, IS_NAAMGEBRUIKER) "
          "FROM VWOINGOPLEIDINGSVARIANT "
          "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
          "LEFT JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK "
          "JOIN INSTELLING ON IS_ID = CIO_INSTELLING_FK "
          "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
          "WHERE CIO_ID = :CIO"),
        {{S("CIO"), cioID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("De ingerichte opleidingsvariant %1 bestaat niet.").arg(cioID));
    TVariant v;
    v.Instelling = q.value(0).toLongLong();
    v.VOID = q.value(1);
    v.VOCode = q.value(2).toString();
    v.VOOmschrijving = q.value(3).toString();
    v.VOOID = q.value(4).toLongLong();
    v.VOOCode = q.value(5).toString();
    v.VOOOmschrijving = q.value(6).toString();
    v.Naam = q.value(7).toString();
    return v;
}

// The career lines a participant's results show: of the training variant,
// or of every organised variant of its training in the institution; never
// a line on the waiting list.
constexpr auto cResultaatLijnen =
    "SELECT VL_ID, VL_VAN, VL_TOT, VL_STOPZETTINGSDATUM, VL_FLAGS, VL_SCORE, VL_SCORETWEEDEZIT, VL_SCORETEKST, "
    "       ER.VWA_CODE, ER.VWA_OMSCHRIJVING, VOM_CODE, VOM_OMSCHRIJVING, VWK_CODE, VOO_CODE, VOO_OMSCHRIJVING, "
    "       VO_CODE, VO_OMSCHRIJVING "
    "FROM VWOLOOPBAAN "
    "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
    "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
    "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
    "LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
    "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
    "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
    "LEFT JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK "
    "LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
    "LEFT JOIN VWOPARAMS ER ON ER.VWA_ID = VL_EVALUATIERESULTAAT_FK "
    "WHERE VWI_LEERLING_FK = :LL_ID AND (VL_FLAGS & 1) = 0 "
    "  AND ((:VARIANT = 1 AND IMV_INGOPLEIDINGSVARIANT_FK = :CIO) "
    "    OR (:VARIANT = 0 AND VOO_VWOOPLEIDING_FK = :VO AND CIO_INSTELLING_FK = :IS_ID)) "
    "ORDER BY VL_VAN, VOM_CODE, VL_ID";

// One career line as it is printed. Dates and scores stay QVariant so that an empty database value
// remains distinguishable from a zero.
struct TLijn
{
    qint64 VLID = 0;
    QVariant Van, Tot, Stop;
    int Flags = 0;
    QVariant Score, Tweede;
    QString ScoreTekst, ResultaatCode, Resultaat, ModuleCode, Module, Klas, VOOCode, VOO, VOCode, VO;

    // Tests the code of the evaluation result, not the score. A line without an evaluation result
    // has an empty code and so does not count as passed.
    bool Geslaagd() const { return ResultaatCode == QLatin1String("GESLAAGD"); }
    // Either sign is enough: flag 64, or a second score that is filled in. A second score of 0
    // therefore counts as well, because only null means there was none.
    bool TweedeZit() const { return (Flags & cTweedeZit) != 0 || !Tweede.isNull(); }
};

// Fetches the lines of one participant. The job's period and class play no part here: they decide
// who is listed, after which the lines outside that period or class are returned too.
QList<TLijn> Lijnen(TEmbeddedSession& session, const TGegevens& g, const TVariant& v, qint64 leerling)
{
    // VARIANT picks one of the two branches in the query. For organised variant 12 of training 5,
    // the value 1 gives the lines of variant 12 alone, and 0 gives those of each organised variant
    // of training 5 in the same institution. All parameters are bound in both cases.
    QSqlQuery q = session.Exec(S(cResultaatLijnen), {{S("LL_ID"), leerling},
                                                     {S("VARIANT"), g.EnkelVariant ? 1 : 0},
                                                     {S("CIO"), g.CIOID},
                                                     {S("VO"), v.VOID},
                                                     {S("IS_ID"), v.Instelling}});
    QList<TLijn> lijnen;
    while (q.next()) {
        // The values are read by position, so the column order of cResultaatLijnen and these
        // indexes must stay in step.
        TLijn l;
        l.VLID = q.value(0).toLongLong();
        l.Van = q.value(1);
        l.Tot = q.value(2);
        l.Stop = q.value(3);
        l.Flags = q.value(4).toInt();
        l.Score = q.value(5);
        l.Tweede = q.value(6);
        l.ScoreTekst = q.value(7).toString();
        l.ResultaatCode = q.value(8).toString();
        l.Resultaat = q.value(9).toString();
        l.ModuleCode = q.value(10).toString();
        l.Module = q.value(11).toString();
        l.Klas = q.value(12).toString();
        l.VOOCode = q.value(13).toString();
        l.VOO = q.value(14).toString();
        l.VOCode = q.value(15).toString();
        l.VO = q.value(16).toString();
        // Lines that were not passed drop out here, before any caller tests for a second sit. With
        // both options on, a participant whose only second-sit line was not passed is therefore
        // left out entirely.
        if (g.VerbergNietGeslaagd && !l.Geslaagd())
            continue;
        lijnen << l;
    }
    return lijnen;
}

// An empty list gives false, so a participant without remaining lines does not pass the second-sit
// filter.
bool HeeftTweedeZit(const QList<TLijn>& lijnen)
{
    return std::any_of(lijnen.begin(), lijnen.end(), [](const TLijn& l) { return l.TweedeZit(); });
}

// Two decimals with a point, so 7.5 becomes "7.50". A null score gives an empty text, which keeps
// a missing score apart from "0.00".
QString Score(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', 2);
}

QString Plus(bool value)
{
    return value ? S("+") : S("-");
}

// The participants of the variant (and class) with a career line in the
// period, one row per participant and class.
constexpr auto cCursisten =
    "SELECT DISTINCT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GEBOORTEDATUM, "
    "       VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT "
    "FROM VWOLOOPBAAN "
    "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
    "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
    "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
    "LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
    "WHERE IMV_INGOPLEIDINGSVARIANT_FK = :CIO AND (:VWK <= 0 OR IMV_VWOKLAS_FK = :VWK) "
    "  AND VL_VAN <= :TOT AND VL_TOT >= :VAN AND (VL_FLAGS & 1) = 0 "
    "ORDER BY VWK_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID";

// The prepare step: fills the list from which the participants are chosen. The old rows are
// cleared after the job data and the variant have been read, so refused input does not reach the
// clearing.
void Bereid(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGegevens g = Lees(jobID, jobData);
    const TVariant v = LeesVariant(session, g.CIOID);
    Builtinjobs::ClearJobRows(session, JobAfdrukResultaten, jobID);
    // A line matches when it overlaps the period, with both end dates included. For a period from
    // 1 September to 31 January, a line that starts on 31 January still counts, and one that ended
    // on 31 August does not.
    QSqlQuery q = session.Exec(S(cCursisten), {{S("CIO"), g.CIOID},
                                               {S("VWK"), g.VWKID},
                                               {S("VAN"), g.Van.toString(Qt::ISODate)},
                                               {S("TOT"), g.Tot.toString(Qt::ISODate)}});
    // Remembers the answer per participant. Someone in two classes comes by twice in this query,
    // and the lines, which do not depend on the class, then need to be fetched only once.
    QHash<qint64, bool> tweedeZit;
    while (q.next()) {
        const qint64 leerling = q.value(0).toLongLong();
        if (g.EnkelTweedeZit) {
            auto it = tweedeZit.find(leerling);
            if (it == tweedeZit.end())
                it = tweedeZit.insert(leerling, HeeftTweedeZit(Lijnen(session, g, v, leerling)));
            if (!it.value())
                continue;
        }
        // The texts are cut to 50, 80 or 255 characters according to the kind of column.
        // J_INTEGER3, the name columns and J_DATE3 are read back by VoerUit, so moving a value
        // here means changing its query too.
        session.InsertJobRow(JobAfdrukResultaten, jobID, RecordCursist,
                             {{S("J_BOOLEAN1"), S("-")},
                              {S("J_INTEGER1"), g.CIOID},
                              {S("J_INTEGER2"), q.value(6)},
                              {S("J_TEXT1"), q.value(7).toString().left(50)},
                              {S("J_EXTRALONGTEXT1"), q.value(8).toString().left(255)},
                              {S("J_DATE1"), q.value(9)},
                              {S("J_DATE2"), q.value(10)},
                              {S("J_INTEGER3"), leerling},
                              {S("J_LONGTEXT1"), q.value(1).toString().left(80)},
                              {S("J_LONGTEXT2"), q.value(2).toString().left(80)},
                              {S("J_LONGTEXT3"), q.value(3).toString().left(80)},
                              {S("J_LONGTEXT4"), q.value(4).toString().left(80)},
                              {S("J_DATE3"), q.value(5)},
                              {S("J_INTEGER4"), v.VOID},
                              {S("J_TEXT2"), v.VOCode.left(50)},
                              {S("J_EXTRALONGTEXT2"), v.VOOmschrijving.left(255)},
                              {S("J_INTEGER5"), v.VOOID},
                              {S("J_TEXT3"), v.VOOCode.left(50)},
                              {S("J_EXTRALONGTEXT3"), v.VOOOmschrijving.left(255)}});
    }
}

// The execute step: turns the chosen participants into report rows. It returns an empty result;
// the output is the rows themselves.
TJobResult VoerUit(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGegevens g = Lees(jobID, jobData);
    const TVariant v = LeesVariant(session, g.CIOID);
    // Removes the report rows alone, so that a second execution replaces its output instead of
    // doubling it. The participant rows must survive, as they are read below. This comes before
    // the test for an empty choice, so choosing nobody also leaves no earlier report behind.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_TYPERECORD = :R"),
                 {{S("J"), jobID}, {S("T"), JobAfdrukResultaten}, {S("R"), RecordRapport}});
    if (g.IDs.isEmpty())
        return {};
    // The ticked participants once each, in name order.
    const QSet<int> gekozen(g.IDs.begin(), g.IDs.end());
    struct TCursist
    {
        qint64 ID;
        QString Naam, Voornaam, Stamboek;
        QVariant Geboren;
    };
    // Collected completely before the report rows are written, so the reading of JOBDATA is
    // finished when the inserts into it begin.
    QList<TCursist> cursisten;
    // Only participants the job listed are printed, in the list's name order.
    QSqlQuery c = session.Exec(
        S("SELECT J_INTEGER3, MIN(J_LONGTEXT1), MIN(J_LONGTEXT2), MIN(J_DATE3), "
          "       (SELECT MAX(IU_STAMBOEKNUMMER) FROM INUIT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
          "         WHERE IU_LEERLING_FK = J_INTEGER3 AND IS_ID = :IS_ID) "
          "FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_TYPERECORD = :R "
          "GROUP BY J_INTEGER3 ORDER BY MIN(J_LONGTEXT3), MIN(J_LONGTEXT4), J_INTEGER3"),
        {{S("IS_ID"), v.Instelling}, {S("J"), jobID}, {S("T"), JobAfdrukResultaten}, {S("R"), RecordCursist}});
    while (c.next()) {
        const qint64 id = c.value(0).toLongLong();
        if (gekozen.contains(int(id)))
            cursisten << TCursist{id, c.value(1).toString(), c.value(2).toString(), c.value(4).toString(), c.value(3)};
    }
    int volgnr = 0;
    for (const TCursist& cursist : std::as_const(cursisten)) {
        const QList<TLijn> lijnen = Lijnen(session, g, v, cursist.ID);
        // Tested again because the options come from the job data of this call, which need not
        // equal what the list was prepared with.
        if (g.EnkelTweedeZit && !HeeftTweedeZit(lijnen))
            continue;
        // Numbers the participants and not the lines: all lines of the first participant get 1,
        // those of the next 2, which keeps the name order recoverable from the rows.
        ++volgnr;
        for (const TLijn& l : lijnen) {
            // The same columns mean something else than in the participant rows: here J_INTEGER1
            // is the participant and J_INTEGER3 the sequence number. Queries on these rows must
            // therefore filter on the record type.
            session.InsertJobRow(JobAfdrukResultaten, jobID, RecordRapport,
                                 {{S("J_INTEGER1"), cursist.ID},
                                  {S("J_INTEGER2"), l.VLID},
                                  {S("J_INTEGER3"), volgnr},
                                  {S("J_LONGTEXT1"), cursist.Naam.left(80)},
                                  {S("J_LONGTEXT2"), cursist.Voornaam.left(80)},
                                  {S("J_DATE1"), cursist.Geboren},
                                  {S("J_SHORTTEXT3"), cursist.Stamboek.left(10)},
                                  {S("J_LONGTEXT4"), v.Naam.left(80)},
                                  {S("J_TEXT2"), l.VOCode.left(50)},
                                  {S("J_EXTRALONGTEXT1"), l.VO.left(255)},
                                  {S("J_TEXT3"), l.VOOCode.left(50)},
                                  {S("J_EXTRALONGTEXT2"), l.VOO.left(255)},
                                  {S("J_TEXT4"), l.ModuleCode.left(50)},
                                  {S("J_EXTRALONGTEXT3"), l.Module.left(255)},
                                  {S("J_TEXT5"), l.Klas.left(50)},
                                  {S("J_DATE2"), l.Van},
                                  {S("J_DATE3"), l.Tot},
                                  {S("J_DATE4"), l.Stop},
                                  {S("J_SHORTTEXT1"), Score(l.Score)},
                                  {S("J_SHORTTEXT2"), Score(l.Tweede)},
                                  {S("J_TEXT6"), l.ScoreTekst.left(50)},
                                  {S("J_TEXT7"), l.ResultaatCode.left(50)},
                                  {S("J_LONGTEXT3"), l.Resultaat.left(80)},
                                  {S("J_BOOLEAN1"), Plus(l.TweedeZit())},
                                  {S("J_BOOLEAN2"), Plus((l.Flags & cGedelibereerd) != 0)}});
        }
    }
    return {};
}

} // namespace

namespace Vwoafdrukresultatenjobs {

// Splits a comma-separated text into IDs, keeping order and duplicates. Empty parts are skipped,
// so "12, 15,,7" gives 12, 15 and 7, and an empty text gives an empty list. A part that is not a
// number or does not fit an int refuses the whole job instead of silently dropping a participant.
QList<int> LeesIDs(const QString& text)
{
    QList<int> ids;
    for (const QString& deel : text.split(QLatin1Char(','))) {
        const QString id = deel.trimmed();
        if (id.isEmpty())
            continue;
        bool ok = false;
        const int waarde = id.toInt(&ok);
        if (!ok)
            RaiseBadJobData(JobAfdrukResultaten);
        ids << waarde;
    }
    return ids;
}

// Connects the two steps to the job number. It has to run on the server before a job of this type
// can be handled.
void RegisterVwoafdrukresultatenJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Bereid(session, jobID, jobData);
    };
    handler.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        return VoerUit(session, jobID, jobData);
    };
    // Does nothing by itself: the rows of this job are removed by Bereid and VoerUit when they run
    // again.
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = S(cRights);
    server.RegisterJobHandler(JobAfdrukResultaten, handler);
}

} // namespace Vwoafdrukresultatenjobs
