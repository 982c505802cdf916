/*
 * Awards study certificates in two steps that meet in the JOBDATA rows of one job id: Bereid fills
 * them with candidates, the ticks in J_BOOLEAN1 are set between the steps, and VoerUit turns the
 * ticked rows into VWOGETUIGSCHRIFT records. Both steps decode the same six job values through
 * Lees and then check the screen's right and the teacher's class before touching data. VoerUit
 * trusts what Bereid stored in a row and does not work out again who may receive what, so the
 * columns written by the one and read by the other have to change together. The registration at
 * the end binds both steps, and a cleaning step that checks rights, to the job type.
 */
#include "Vwogetuiginggroepjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwogetuiginggroepjobs;

constexpr auto cRights = "TVWOGetuigschriftInGroepForm";
constexpr auto cRechtenPerOpleiding = "TVWOGetuigschriftPerOpleidingForm";
constexpr auto cRechtenPerLeerkracht = "TVWOStudiebewijzenToekennenPerLeerkrachtForm";
// Bits of VGT_FLAGS. The SQL in Bereid and VoerUit writes bits 1 and 2 as plain numbers, so a
// change here has to be made in those texts too.
constexpr int cVoorlopig = 1;
constexpr int cGeannuleerd = 2;
constexpr int cAfgedrukt = 8;

// The career lines of the class that are not stopped, with what a row of
// the award shows.
constexpr auto cLoopbanen =
    "SELECT VL_ID, VWI_LEERLING_FK, VWI_INUIT_FK, VMV_VWOMODULE_FK, VOO_VWOOPLEIDING_FK, VL_SCORE, "
    "       VL_SCORETWEEDEZIT, ER.VWA_CODE AS ER_CODE, ER.VWA_OMSCHRIJVING AS ER_OMSCHRIJVING, "
    "       LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_EMAIL, IU_STAMBOEKNUMMER "
    "FROM VWOLOOPBAAN "
    "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
    "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
    "JOIN INUIT ON IU_ID = VWI_INUIT_FK "
    "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
    "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
    "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
    "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
    "LEFT JOIN VWOPARAMS ER ON ER.VWA_ID = VL_EVALUATIERESULTAAT_FK "
    "WHERE IMV_VWOKLAS_FK = :VWK_ID AND (:IMV_ID <= 0 OR IMV_ID = :IMV_ID) "
    "  AND VWI_INSTELLING_FK = :IS_ID AND VL_STOPZETTINGSDATUM IS NULL "
    "  AND (:FINANCIERBAAR = 0 OR (VL_FLAGS & 8) <> 0) "
    "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VL_ID";

// The kinds of certificate of the institution with their Davinci type.
constexpr auto cSoorten =
    "SELECT VAT_ID, VAT_CODE, COALESCE(VAT_NAAMAFDRUK, VAT_NAAMOFFICIEEL) AS NAAM, VAT_FORMULIER, "
    "       VAT_VWOOPLEIDING_FK, VAT_LESTIJDEN, ST.VWA_CODE AS SB_CODE "
    "FROM VWOATTEST "
    "LEFT JOIN VWOPARAMS ST ON ST.VWA_ID = VAT_STUDIEBEWIJSTYPE_FKP "
    "WHERE VAT_INSTELLING_FK = :IS_ID "
    "ORDER BY VAT_CODE, VAT_ID";

// A path of the kind valid on the date that holds the module and whose
// every module the participant passed in the institution.
constexpr auto cPadVoltooid =
    "SELECT 1 FROM VWOATTESTPAD P "
    "WHERE P.VAP_VWOATTEST_FK = :VAT_ID "
    "  AND (P.VAP_VAN IS NULL OR P.VAP_VAN <= :DATUM) AND (P.VAP_TOT IS NULL OR P.VAP_TOT >= :DATUM) "
    "  AND EXISTS (SELECT 1 FROM VWOATTESTPADDETAIL D WHERE D.VPD_VWOATTESTPAD_FK = P.VAP_ID "
    "                 AND D.VPD_VWOMODULE_FK = :VOM_ID) "
    "  AND NOT EXISTS (SELECT 1 FROM VWOATTESTPADDETAIL D WHERE D.VPD_VWOATTESTPAD_FK = P.VAP_ID "
    "                     AND NOT EXISTS (SELECT 1 FROM VWOLOOPBAAN L "
    "                        JOIN VWOINSCHRIJVING I ON I.VWI_ID = L.VL_VWOINSCHRIJVING_FK "
    "                        JOIN VWOINGMODULEVARIANT M ON M.IMV_ID = L.VL_INGMODULEVARIANT_FK "
    "                        JOIN VWOMODULEVARIANT V ON V.VMV_ID = M.IMV_VWOMODULEVARIANT_FK "
    "                        JOIN VWOPARAMS E ON E.VWA_ID = L.VL_EVALUATIERESULTAAT_FK "
    "                       WHERE I.VWI_LEERLING_FK = :LL_ID AND I.VWI_INSTELLING_FK = :IS_ID "
    "                         AND V.VMV_VWOMODULE_FK = D.VPD_VWOMODULE_FK AND E.VWA_CODE = 'GESLAAGD')) "
    "LIMIT 1";

// One row of cSoorten. Bereid loads them all once and tests every career line against each of
// them.
struct TSoort
{
    qint64 ID = 0;
    QString Code;
    QString Naam;
    QString Formulier;
    // Kept as a variant because null has a meaning: the kind belongs to no training and fits a
    // line of any training.
    QVariant Opleiding;
    int Lestijden = 0;
    QString DavinciType;
    bool Deel = false;
};

// Bereid applies this to the full code, VoerUit to the copy in J_SHORTTEXT1 that was cut to 10
// characters. Both agree because the longest code tested has 8 characters, so a longer one that
// was cut still matches neither. A longer partial code added here would need a wider column.
bool IsDeel(const QString& code)
{
    return code.compare(S("ATTEST"), Qt::CaseInsensitive) == 0 || code.compare(S("DEELCERT"), Qt::CaseInsensitive) == 0;
}

// The decoded job values, the same for both steps.
struct TGegevens
{
    int ISID = -1;
    // The class, or the classes of a training variant (per training).
    QList<int> Klassen;
    bool PerOpleiding = false;
    // Zero or less stands for all module variants of the class in cLoopbanen, and makes VoerUit
    // leave out the approval of career lines.
    int IMVID = -1;
    QDate Datum;
    int Opties = 0;
    bool PerLeerkracht = false;
};

// Turns the raw job values into TGegevens and refuses bad ones, so that the steps can use the
// result without further checks on its form.
TGegevens Lees(int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // A null value or one that is no list converts to an empty list and is refused here, which
    // keeps the at() calls below within range.
    if (data.size() != AantalWaarden || jobID <= 0)
        RaiseBadJobData(JobGetuigschriftenInGroep);
    TGegevens g;
    g.ISID = JobInt(data, 0, JobGetuigschriftenInGroep);
    // The type of the value picks the mode, not its content: the number 12 means one class, the
    // text "12" means per training with one class. An empty text leaves Klassen empty.
    if (data.at(1).typeId() == QMetaType::QString) {
        // Per training: the ids of the classes, comma-separated (empty when
        // executing, the rows say what to award).
        g.PerOpleiding = true;
        // Only truly empty parts are skipped: "12,,15" and "12, 15," give 12 and 15, while "12,
        // ,15" is refused because the blank part trims to nothing and is no number.
        for (const QString& deel : data.at(1).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int klas = deel.trimmed().toInt(&ok);
            if (!ok || klas <= 0)
                RaiseBadJobData(JobGetuigschriftenInGroep);
            g.Klassen << klas;
        }
    } else {
        g.Klassen << JobInt(data, 1, JobGetuigschriftenInGroep);
    }
    g.IMVID = JobInt(data, 2, JobGetuigschriftenInGroep);
    g.Datum = DateOf(data.at(3));
    g.Opties = JobInt(data, 4, JobGetuigschriftenInGroep);
    g.PerLeerkracht = data.at(5).toBool();
    // Per training and per teacher exclude each other: ControleerLeerkracht looks at the first
    // class only, and RechtenVan would choose the screen per training.
    if (!g.Datum.isValid() || g.Datum.year() < 1900 || (g.PerOpleiding && g.PerLeerkracht))
        RaiseBadJobData(JobGetuigschriftenInGroep);
    return g;
}

// The screen whose right to change a step needs.
QString RechtenVan(const TGegevens& g)
{
    if (g.PerOpleiding)
        return S(cRechtenPerOpleiding);
    return S(g.PerLeerkracht ? cRechtenPerLeerkracht : cRights);
}

// A teacher awards for the classes he teaches only.
void ControleerLeerkracht(TEmbeddedSession& session, const TGegevens& g)
{
    // Teaching counts either through a lesson moment of the class or as teacher of one of its
    // module variants. The values passed hold no QUMO_USERID; the query relies on the session to
    // supply it.
    if (!g.PerLeerkracht)
        return;
    QSqlQuery q = session.Exec(
        S("SELECT 1 FROM VWOKLAS WHERE VWK_ID = :VWK_ID "
          "  AND (EXISTS (SELECT 1 FROM VWOLESMOMENT JOIN PERSONEEL ON PS_ID = VWL_LESGEVER_FK "
          "               WHERE VWL_KLAS_FK = VWK_ID AND PS_USER_FK = :QUMO_USERID) "
          "       OR EXISTS (SELECT 1 FROM VWOINGMODULEVARIANT JOIN PERSONEEL ON PS_ID = IMV_LESGEVER_FK "
          "                  WHERE IMV_VWOKLAS_FK = VWK_ID AND PS_USER_FK = :QUMO_USERID))"),
        {{S("VWK_ID"), g.Klassen.value(0, -1)}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Je geeft geen les in deze klas"));
}

// Cleaning gets no data from the screens per training and per teacher:
// the right of any of the three award screens will do.
void RechtOpEenScherm(TEmbeddedSession& session)
{
    // A refusal of the first two screens is swallowed so that the next can be tried. The last one
    // is asked for outside the try, so its exception reaches the caller when the user has none of
    // the three rights.
    for (const char* key : {cRights, cRechtenPerOpleiding}) {
        try {
            session.RequireRight(S(key), urEdit);
            return;
        } catch (const Exception&) {
        }
    }
    session.RequireRight(S(cRechtenPerLeerkracht), urEdit);
}

// JOBDATA keeps booleans as "+" and "-"; VoerUit compares with exactly these texts.
QString Plus(bool value)
{
    return value ? S("+") : S("-");
}

// Builds the candidate list: per class, per career line, per kind of certificate, at most one row.
// Nothing outside JOBDATA is changed.
void Bereid(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGegevens g = Lees(jobID, jobData);
    session.RequireRight(RechtenVan(g), urEdit);
    ControleerLeerkracht(session, g);
    const TParamValues job{{S("J"), jobID}, {S("T"), JobGetuigschriftenInGroep}};
    // Comes before the test of the options, so preparing again replaces the former rows, and
    // preparing with neither kind of certificate asked for leaves an empty list.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T"), job);
    if ((g.Opties & (OptieDeelcertificaten | OptieAndere)) == 0)
        return;

    QList<TSoort> soorten;
    QSqlQuery s = session.Exec(S(cSoorten), {{S("IS_ID"), g.ISID}});
    while (s.next()) {
        TSoort soort;
        soort.ID = s.value(0).toLongLong();
        soort.Code = s.value(1).toString();
        soort.Naam = s.value(2).toString();
        soort.Formulier = s.value(3).toString();
        soort.Opleiding = s.value(4);
        // Whole-number division drops the remainder: a stored 1200000 becomes 120, and so does
        // 1205000.
        soort.Lestijden = int(s.value(5).toLongLong() / 10000);
        soort.DavinciType = s.value(6).toString();
        soort.Deel = IsDeel(soort.Code);
        soorten << soort;
    }

    const QString datum = g.Datum.toString(Qt::ISODate);
    // Declared outside the loop over the classes, so a participant with lines in two chosen
    // classes still gets a full kind once. Partial kinds are not recorded here, as each passed
    // line can earn its own.
    QSet<QString> gezien;
    for (const int klas : g.Klassen) {
    // The 8 tested in the query is a bit of VL_FLAGS. It equals OptieFinancierbaar by value only,
    // which is why the option is passed as 0 or 1 and not as the bit itself.
    QSqlQuery q = session.Exec(S(cLoopbanen), {{S("VWK_ID"), klas},
                                               {S("IMV_ID"), g.IMVID},
                                               {S("IS_ID"), g.ISID},
                                               {S("FINANCIERBAAR"), (g.Opties & OptieFinancierbaar) ? 1 : 0}});
    while (q.next()) {
        const qint64 loopbaan = q.value(0).toLongLong();
        const qint64 leerling = q.value(1).toLongLong();
        const qint64 inuit = q.value(2).toLongLong();
        const qint64 module = q.value(3).toLongLong();
        const QVariant opleiding = q.value(4);
        // A line without an evaluation result has a null code from the left join, which reads as
        // an empty text and so counts as not passed.
        const bool geslaagd = q.value(7).toString() == QLatin1String("GESLAAGD");
        const QString email = q.value(12).toString().trimmed();
        for (const TSoort& soort : std::as_const(soorten)) {
            if (soort.Deel) {
                if (!(g.Opties & OptieDeelcertificaten) || !geslaagd)
                    continue;
                if (!soort.Opleiding.isNull() && soort.Opleiding.toLongLong() != opleiding.toLongLong())
                    continue;
            } else {
                if (!(g.Opties & OptieAndere))
                    continue;
                // The slash keeps the pairs apart: participant 1 with kind 23 gives "1/23",
                // participant 12 with kind 3 gives "12/3".
                const QString sleutel = S("%1/%2").arg(leerling).arg(soort.ID);
                if (gezien.contains(sleutel))
                    continue;
                // The line's own result is not tested for a full kind. The path query demands a
                // pass for each module of the path, this line's module included, but that pass may
                // come from another line of the participant in the institution.
                QSqlQuery pad = session.Exec(S(cPadVoltooid), {{S("VAT_ID"), soort.ID},
                                                               {S("DATUM"), datum},
                                                               {S("VOM_ID"), module},
                                                               {S("LL_ID"), leerling},
                                                               {S("IS_ID"), g.ISID}});
                if (!pad.next())
                    continue;
                // Recorded only once a path is found. If kind 4 has a path with module B alone,
                // the participant's line for module A finds nothing, and the later line for B must
                // still get its chance.
                gezien.insert(sleutel);
            }
            // What the stay has of this kind already (a partial one of this line).
            QSqlQuery bestaand = session.Exec(
                S("SELECT VGT_ID, VGT_DATUM, VGT_FLAGS FROM VWOGETUIGSCHRIFT "
                  "WHERE VGT_INUIT_FK = :IU AND VGT_VWOATTEST_FK = :VAT AND (VGT_FLAGS & 2) = 0 "
                  "  AND (:DEEL = 0 OR VGT_VWOLOOPBAAN_FK = :VL) ORDER BY VGT_DATUM DESC, VGT_ID DESC"),
                {{S("IU"), inuit}, {S("VAT"), soort.ID}, {S("DEEL"), soort.Deel ? 1 : 0}, {S("VL"), loopbaan}});
            // The newest certificate comes first and is the only one looked at. For a full kind
            // DEEL is 0, so any career line of the stay will do; a partial kind must hang on this
            // very line.
            const bool toegekend = bestaand.next();
            const int vlaggen = toegekend ? bestaand.value(2).toInt() : 0;
            // J_INTEGER2 to J_INTEGER6 and J_SHORTTEXT1 are what VoerUit later builds the
            // certificate from. Without an existing certificate J_INTEGER5 is -1 and J_DATE1 shows
            // the award date. Texts are cut to a fixed length before they are stored.
            TParamValues rij{{S("J_BOOLEAN1"), S("-")},
                             {S("J_BOOLEAN2"), Plus(toegekend)},
                             {S("J_BOOLEAN3"), Plus(toegekend && (vlaggen & cVoorlopig))},
                             {S("J_BOOLEAN4"), Plus(!email.isEmpty())},
                             {S("J_BOOLEAN5"), Plus(toegekend && (vlaggen & cAfgedrukt))},
                             {S("J_INTEGER1"), leerling},
                             {S("J_INTEGER2"), inuit},
                             {S("J_INTEGER3"), loopbaan},
                             {S("J_INTEGER4"), soort.ID},
                             {S("J_INTEGER5"), toegekend ? bestaand.value(0) : QVariant(-1)},
                             {S("J_INTEGER6"), soort.Lestijden},
                             {S("J_LONGTEXT2"), (q.value(9).toString() + QLatin1Char(' ') + q.value(10).toString()).left(80)},
                             {S("J_SHORTTEXT2"), q.value(13).toString().left(10)},
                             {S("J_DATE2"), q.value(11)},
                             {S("J_SHORTTEXT1"), soort.Code.left(10)},
                             {S("J_LONGTEXT1"), soort.Naam.left(80)},
                             {S("J_DATE1"), toegekend ? bestaand.value(1) : QVariant(datum)},
                             {S("J_FLOAT1"), q.value(5)},
                             {S("J_FLOAT2"), q.value(6)},
                             {S("J_TEXT4"), q.value(8).toString().left(50)},
                             {S("J_TEXT1"), soort.Formulier.left(50)},
                             {S("J_TEXT2"), soort.DavinciType.left(50)},
                             {S("J_EXTRALONGTEXT1"), email.left(255)}};
            session.InsertJobRow(JobGetuigschriftenInGroep, jobID, RecordRij, rij);
        }
    }
    }
}

// Awards the ticked rows and then approves career lines. Of the options only the provisional bit
// counts here. The approval at the end depends on IMVID alone: it covers the variant's passed
// lines that are not stopped, even when no row was ticked, and its bitwise OR keeps the other
// flags.
TJobResult VoerUit(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGegevens g = Lees(jobID, jobData);
    session.RequireRight(RechtenVan(g), urEdit);
    ControleerLeerkracht(session, g);
    const bool voorlopig = (g.Opties & OptieVoorlopig) != 0;
    const QString datum = g.Datum.toString(Qt::ISODate);
    QSqlQuery q = session.Exec(
        S("SELECT J_ID, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_SHORTTEXT1, J_BOOLEAN2, J_BOOLEAN3 "
          "FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_TYPERECORD = :R AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
        {{S("J"), jobID}, {S("T"), JobGetuigschriftenInGroep}, {S("R"), RecordRij}});
    struct TRij
    {
        qint64 JID, Inuit, Loopbaan, Soort, Getuigschrift;
        int Lestijden;
        bool Deel, Toegekend, Voorlopig;
    };
    // All ticked rows are read into memory before the first write, because the loop below updates
    // JOBDATA, the table this query reads from.
    QList<TRij> rijen;
    while (q.next())
        rijen << TRij{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                      q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toInt(), IsDeel(q.value(6).toString()),
                      q.value(7).toString() == QLatin1String("+"), q.value(8).toString() == QLatin1String("+")};
    for (const TRij& r : std::as_const(rijen)) {
        // A row that may not be ticked (awarded and final, or any awarded
        // one while awarding provisionally) changes nothing.
        if (r.Toegekend && (voorlopig || !r.Voorlopig))
            continue;
        // Two cases get this far: a row not awarded yet, or a provisional certificate during a
        // final award. The first normally carries -1 as id, the second the id of the certificate
        // to confirm.
        qint64 id = r.Getuigschrift;
        // Confirming keeps the record and its id, takes over the new award date and clears the
        // provisional bit only: flags 9 (provisional and printed) become 8.
        if (r.Toegekend && id > 0) {
            session.Exec(S("UPDATE VWOGETUIGSCHRIFT SET VGT_DATUM = :D, VGT_FLAGS = VGT_FLAGS & ~1, "
                           "VGT_VERANDERDDOOR = :QUMO_USER, VGT_VERANDERDOP = :QUMO_NOW WHERE VGT_ID = :ID"),
                         {{S("D"), datum}, {S("ID"), id}});
        } else {
            // The id is drawn beforehand because it is also written back to the job row below.
            // VGT_VWOLOOPBAAN_FK is filled for partial kinds only, which is the column Bereid
            // matches them on; VGT_DAVINCIVWOLOOPBAAN_FK gets the line in both cases, for a full
            // kind the one whose module led to the path.
            id = session.NextGeneratorValue(S("GEN_VWOGETUIGSCHRIFT"));
            session.Exec(S("INSERT INTO VWOGETUIGSCHRIFT (VGT_ID, VGT_INUIT_FK, VGT_DATUM, VGT_VWOATTEST_FK, "
                           "VGT_VWOLOOPBAAN_FK, VGT_DAVINCIVWOLOOPBAAN_FK, VGT_LESTIJDEN, VGT_FLAGS, VGT_VERANDERDDOOR, "
                           "VGT_VERANDERDOP) VALUES (:ID, :IU, :D, :VAT, :VL, :DVL, :LT, :F, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), id},
                          {S("IU"), r.Inuit},
                          {S("D"), datum},
                          {S("VAT"), r.Soort},
                          {S("VL"), r.Deel ? QVariant(r.Loopbaan) : QVariant()},
                          {S("DVL"), r.Loopbaan},
                          {S("LT"), r.Lestijden},
                          {S("F"), voorlopig ? cVoorlopig : 0}});
        }
        // Gives the row the id and date of its certificate, so the list shows the outcome without
        // being prepared again.
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER5 = :ID, J_DATE1 = :D WHERE J_ID = :JID"),
                     {{S("ID"), id}, {S("D"), datum}, {S("JID"), r.JID}});
    }
    // The examination board's approval of the chosen module variant's
    // passed lines.
    if (g.IMVID > 0)
        session.Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = VL_FLAGS | :B, VL_VERANDERDDOOR = :QUMO_USER, "
                       "VL_VERANDERDOP = :QUMO_NOW "
                       "WHERE VL_INGMODULEVARIANT_FK = :IMV AND VL_STOPZETTINGSDATUM IS NULL "
                       "  AND VL_EVALUATIERESULTAAT_FK IN (SELECT VWA_ID FROM VWOPARAMS WHERE VWA_CODE = 'GESLAAGD')"),
                     {{S("B"), LoopbaanGoedgekeurd}, {S("IMV"), g.IMVID}});
    // The result itself stays empty; the outcome is in the job rows.
    return {};
}

} // namespace

namespace Vwogetuiginggroepjobs {

// Ties the steps to the job type. The handlers capture nothing, so whatever passes from one step
// to the next goes through JOBDATA or the job values.
void RegisterVwogetuiginggroepJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Bereid(session, jobID, jobData);
    };
    handler.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        return VoerUit(session, jobID, jobData);
    };
    // Checks rights only and deletes nothing itself. It does not use Lees, which would refuse the
    // null value that cleaning may be called with.
    handler.Clean = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        const QVariantList data = jobData.toList();
        // The size is tested first, so at(1) and at(5) are not reached for a null or short list;
        // such a value falls through to the check on any of the three screens.
        if (data.size() == AantalWaarden && data.at(1).typeId() != QMetaType::QString && !data.at(5).toBool())
            session.RequireRight(S(cRights), urEdit);
        else
            RechtOpEenScherm(session);
    };
    // Each step checks the right of the screen its data comes from.
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobGetuigschriftenInGroep, handler);
}

} // namespace Vwogetuiginggroepjobs
