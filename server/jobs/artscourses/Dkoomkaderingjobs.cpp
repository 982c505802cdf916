/*
 * Builds the rows of two staffing documents for a school. The first job counts option enrolments
 * per administrative group, nests them by domain, grade and study direction, and turns the counts
 * into hours with a coefficient per grade and a factor from the job data. The second folds the
 * assignments running on a date into one line per person and replaced person, with hours and
 * subject or post names. Both check their data and the read right, gather everything in memory and
 * then insert the job rows, whose record type tells totals, details and transfers apart.
 */
#include "Dkoomkaderingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include <cmath>

namespace Dkoomkaderingjobs {

namespace {

constexpr auto cRightsOmkadering = "TDKOOmkaderingForm";
constexpr auto cRightsUrenpakket = "TDKOBestedingUrenpakketForm";

// The school's option enrolments running on the date, with the group's
// domain, grade and study direction, the fundability, whether a course line
// is exempted and whether the pupil followed the group on the same day a
// year before.
constexpr auto cOpties =
    "SELECT DKV_ID, DKV_TOELATINGSVOORWAARDE_FKP, AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_DKODOMEIN_FKP, AG_DKOGRAAD_FKP, "
    "G.P_CODE, R.P_CODE, R.P_OMSCHRIJVING, F.P_CODE, "
    "(SELECT COUNT(*) FROM DKOLOOPBAAN B JOIN PARMTAB V ON V.P_ID = B.DKB_VRIJSTELLING_FKP "
    " WHERE B.DKB_DKOVERIFICATIE_FK = DKV_ID AND V.P_CODE <> '1'), "
    "(SELECT COUNT(*) FROM DKOVERIFICATIE P JOIN INUIT PI ON PI.IU_ID = P.DKV_INUIT_FK "
    " WHERE PI.IU_LEERLING_FK = I.IU_LEERLING_FK AND P.DKV_ADMGROEP_FK = AG_ID "
    " AND PI.IU_DATUMINSCHRIJVING <= :VORIG AND PI.IU_DATUMUITSCHRIJVING >= :VORIG) "
    "FROM DKOVERIFICATIE "
    "JOIN INUIT I ON I.IU_ID = DKV_INUIT_FK "
    "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
    "LEFT JOIN PARMTAB G ON G.P_ID = AG_DKOGRAAD_FKP "
    "LEFT JOIN PARMTAB R ON R.P_ID = AG_DKOSTUDIERICHTING_FKP "
    "LEFT JOIN PARMTAB F ON F.P_ID = DKV_FINANCIERBAARHEID_FKP "
    "WHERE I.IU_SCHOOL_FK = :SC AND I.IU_DATUMINSCHRIJVING <= :DATUM "
    "AND (I.IU_DATUMUITSCHRIJVING IS NULL OR I.IU_DATUMUITSCHRIJVING >= :DATUM) "
    "AND AG_DKODOMEIN_FKP IS NOT NULL AND AG_DKOGRAAD_FKP IS NOT NULL "
    "ORDER BY AG_DKODOMEIN_FKP, G.P_CODE, R.P_CODE, AG_CODE, AG_ID, DKV_ID";

// The assignments of the school running on the date.
constexpr auto cOpdrachten =
    "SELECT O.OP_PERSONEEL_FK, P.PS_NAAM, P.PS_VOORNAAM, O.OP_VERVANGTPERSONEEL_FK, V.PS_NAAM, V.PS_VOORNAAM, "
    "O.OP_VAK_FK, OV_CODE, AM_OMSCHRIJVING, AM_CODE, GR.P_CODE, O.OP_TAO, O.OP_AANTALUREN, O.OP_DKOOVERDRACHT "
    "FROM OPDRACHT O "
    "JOIN PERSONEEL P ON P.PS_ID = O.OP_PERSONEEL_FK "
    "LEFT JOIN PERSONEEL V ON V.PS_ID = O.OP_VERVANGTPERSONEEL_FK "
    "LEFT JOIN OFFICIEELVAK ON OV_ID = O.OP_VAK_FK "
    "LEFT JOIN AMBT ON AM_ID = O.OP_AMBT_FK "
    "LEFT JOIN PARMTAB GR ON GR.P_ID = O.OP_GRAAD_FKP "
    "WHERE O.OP_SCHOOL_FK = :SC AND O.OP_BEGINDATUM <= :DATUM AND O.OP_EINDDATUM >= :DATUM "
    "ORDER BY P.PS_NAAM, P.PS_VOORNAAM, O.OP_PERSONEEL_FK, O.OP_VERVANGTPERSONEEL_FK, O.OP_ID";

// Codes "02" and "09" count for a whole enrolment in the calculation and "04" for half; Omkadering
// skips a row with another code or none.
bool Financierbaar(const QString& code) { return code == QLatin1String("02") || code == QLatin1String("09"); }
bool Elders(const QString& code) { return code == QLatin1String("04"); }

// Rounds to four decimals, halves away from zero: 0.624975 becomes 0.625.
double Afgerond(double waarde) { return std::round(waarde * 10000.0) / 10000.0; }

// The counters of one administrative group. Fin and Elders exclude each other and together make up
// the group's enrolments; the others count subsets of those, and one enrolment can be in several
// of them.
struct TGroep
{
    int AG = 0;
    QString Omschrijving;
    int Fin = 0;
    int Elders = 0;
    int Vrijgesteld = 0;
    int Toelating = 0;
    int Overzitten = 0;
    int OverzittenVrij = 0;
};

// One study direction within a grade. Its groups stay in query order, which Omkadering relies on
// to recognise a group it has already begun.
struct TDeel
{
    QString Code;
    QString Naam;
    QList<TGroep> Groepen;
};

// domain id -> grade (code, id) -> study direction code -> part
using TDelen = QMap<int, QMap<std::pair<QString, int>, QMap<QString, TDeel>>>;

TJobResult Omkadering(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Builtinjobs::RaiseBadJobData(JobOmkadering);
    const int school = Builtinjobs::JobInt(data, 0, JobOmkadering);
    const int schooljaar = Builtinjobs::JobInt(data, 1, JobOmkadering);
    const QString factorTekst = data.at(2).toString().trimmed();
    const double factor = Vestigingsfactor(factorTekst);
    // Vestigingsfactor answers 0 for a text it does not know, so this test is what rejects an
    // unknown factor.
    if (factor <= 0)
        Builtinjobs::RaiseBadJobData(JobOmkadering);
    session.RequireRight(S(cRightsOmkadering), urRead);
    QSqlQuery sj = session.Exec(S("SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = :SJ"), {{S("SJ"), schooljaar}});
    bool ok = false;
    const int jaar = sj.next() ? sj.value(0).toString().trimmed().toInt(&ok) : 0;
    // ok stays false both when the school year does not exist and when its code is not a plain
    // whole number; a code like "2023-2024" is refused as well.
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobOmkadering);
    // The count is taken on 1 February of the school year's second calendar year: code "2023"
    // gives 2024-02-01, and the repeat check looks at 2023-02-01.
    const QDate datum(jaar + 1, 2, 1);

    TDelen delen;
    QSqlQuery q = session.Exec(S(cOpties), {{S("SC"), school}, {S("DATUM"), datum}, {S("VORIG"), datum.addYears(-1)}});
    while (q.next()) {
        const QString fin = q.value(10).toString();
        if (!Financierbaar(fin) && !Elders(fin))
            continue;
        const QString richting = q.value(8).toString();
        // operator[] creates the missing levels. Enrolments without a study direction share the
        // part with the empty code, which sorts first.
        TDeel& deel = delen[q.value(5).toInt()][{q.value(7).toString(), q.value(6).toInt()}][richting];
        deel.Code = richting;
        deel.Naam = q.value(9).toString();
        const int ag = q.value(2).toInt();
        // Comparing with the last group suffices because the query sorts by AG_CODE and AG_ID
        // within a part, so rows of one group are adjacent. Another sort order would split a group
        // over several entries.
        if (deel.Groepen.isEmpty() || deel.Groepen.last().AG != ag)
            deel.Groepen << TGroep{ag, q.value(4).toString().left(80)};
        TGroep& groep = deel.Groepen.last();
        // The conditional yields the field itself, not a copy, so the increment lands in the
        // chosen counter.
        ++(Financierbaar(fin) ? groep.Fin : groep.Elders);
        const bool vrijgesteld = q.value(11).toInt() > 0;
        groep.Vrijgesteld += vrijgesteld ? 1 : 0;
        groep.Toelating += q.value(1).isNull() ? 0 : 1;
        // A pupil who was in the same group a year earlier goes to one of two counters, by
        // exemption; their sum is the number of repeaters. Vrijgesteld above counts the exempted
        // whether they repeat or not.
        if (q.value(12).toInt() > 0)
            ++(vrijgesteld ? groep.OverzittenVrij : groep.Overzitten);
    }

    for (auto domein = delen.constBegin(); domein != delen.constEnd(); ++domein)
        for (auto graad = domein->constBegin(); graad != domein->constEnd(); ++graad) {
            const double coefficient = Omkaderingscoefficient(graad.key().first);
            // Numbering restarts at 1 in each grade and follows the sorted direction codes. The
            // number goes into J_FLOAT4 of the total and of its details, which ties them together.
            int nummer = 0;
            for (const TDeel& deel : *graad) {
                ++nummer;
                double uren = 0;
                QList<TParamValues> details;
                for (const TGroep& groep : deel.Groepen) {
                    const double aantal = groep.Fin + 0.5 * groep.Elders;
                    // With 10 full and 3 half enrolments in grade "03" the count is 11.5, and 11.5
                    // * 0.05 gives 0.575 hours. Rounding per group makes the part's total the sum
                    // of the hours shown in its details.
                    const double urenGroep = Afgerond(aantal * coefficient);
                    uren += urenGroep;
                    details << TParamValues{{S("J_INTEGER1"), domein.key()},
                                            {S("J_INTEGER2"), graad.key().second},
                                            {S("J_INTEGER3"), groep.Fin},
                                            {S("J_INTEGER4"), groep.Elders},
                                            {S("J_INTEGER5"), groep.Vrijgesteld},
                                            {S("J_INTEGER6"), groep.Toelating},
                                            {S("J_INTEGER7"), deel.Code == QLatin1String("K") ? groep.Fin + groep.Elders : 0},
                                            {S("J_INTEGER8"), groep.OverzittenVrij},
                                            {S("J_INTEGER9"), groep.Overzitten},
                                            {S("J_FLOAT1"), aantal},
                                            {S("J_FLOAT2"), coefficient},
                                            {S("J_FLOAT3"), urenGroep},
                                            {S("J_FLOAT4"), double(nummer)},
                                            {S("J_LONGTEXT1"), groep.Omschrijving},
                                            {S("J_SHORTTEXT1"), deel.Code.left(10)},
                                            {S("J_SHORTTEXT2"), (factorTekst.isEmpty() ? S("1") : factorTekst).left(10)}};
                }
                // The total (record type 2) is written before its details (type 1), which is why
                // these were held back until the sum was known. The factor is applied to the whole
                // part: 0.575 hours at 1.4 gives 0.805 in J_FLOAT5.
                session.InsertJobRow(JobOmkadering, jobID, 2,
                                     {{S("J_INTEGER1"), domein.key()},
                                      {S("J_INTEGER2"), graad.key().second},
                                      {S("J_FLOAT3"), Afgerond(uren)},
                                      {S("J_FLOAT4"), double(nummer)},
                                      {S("J_FLOAT5"), Afgerond(uren * factor)},
                                      {S("J_LONGTEXT1"), deel.Naam.left(80)}});
                for (const TParamValues& detail : std::as_const(details))
                    session.InsertJobRow(JobOmkadering, jobID, 1, detail);
            }
        }
    return {};
}

QString Naam(const QVariant& naam, const QVariant& voornaam)
{
    return (naam.toString() + QLatin1Char(' ') + voornaam.toString()).trimmed();
}

// One line of the hours document. The HS fields hold the subject assignments whose grade code is
// "4"; the remaining names and hours go to Vakken and Uren. Overdracht sums over both.
struct TLijn
{
    QString Titularis;
    QString Vervanger;
    QStringList Vakken;
    QStringList VakkenHS;
    qint64 Uren = 0;
    qint64 UrenHS = 0;
    qint64 Overdracht = 0;
};

// Keeps the names in order of first appearance, without empties or duplicates. The callers add the
// hours separately, so a name skipped here does not lose its hours.
void Voeg(QStringList& lijst, const QString& tekst)
{
    if (!tekst.isEmpty() && !lijst.contains(tekst))
        lijst << tekst;
}

TJobResult MeldingUrenpakket(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Builtinjobs::RaiseBadJobData(JobMeldingUrenpakket);
    const int school = Builtinjobs::JobInt(data, 0, JobMeldingUrenpakket);
    const int type = Builtinjobs::JobInt(data, 1, JobMeldingUrenpakket);
    const QDate datum = Builtinjobs::DateOf(data.at(2));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobMeldingUrenpakket);
    // 3 is refused as a document type because the transfer rows below use it as their record type.
    if (type != 1 && type != 2 && type != 4)
        Qumoutils::RaiseServerError(S("Ongekend document type %1").arg(type));
    session.RequireRight(S(cRightsUrenpakket), urRead);

    // Maps a person and the person replaced to a position in lijnen. The list keeps the name order
    // of the query, which the map's order by ids would lose.
    QMap<std::pair<int, int>, int> index;
    QList<TLijn> lijnen;
    QSqlQuery q = session.Exec(S(cOpdrachten), {{S("SC"), school}, {S("DATUM"), datum}});
    while (q.next()) {
        const bool vak = !q.value(6).isNull();
        const bool tao = q.value(11).toString() == QLatin1String("+");
        // A subject decides first: an assignment with one is type 1 even when marked TAO. Without
        // a subject, TAO makes it 4 and its absence 2, so an assignment belongs to exactly one
        // document.
        const int soort = vak ? 1 : (tao ? 4 : 2);
        if (soort != type)
            continue;
        const bool vervangt = !q.value(3).isNull();
        // Someone's own work and each replacement get separate lines: person 12 has key (12, -1)
        // for own assignments and (12, 7) for those replacing person 7.
        const std::pair<int, int> sleutel{q.value(0).toInt(), vervangt ? q.value(3).toInt() : -1};
        auto it = index.constFind(sleutel);
        if (it == index.constEnd()) {
            TLijn lijn;
            // In a replacement the assignment is held by the substitute, so the names swap: the
            // replaced person becomes the holder and the assigned person the substitute.
            lijn.Titularis = vervangt ? Naam(q.value(4), q.value(5)) : Naam(q.value(1), q.value(2));
            lijn.Vervanger = vervangt ? Naam(q.value(1), q.value(2)) : QString();
            it = index.insert(sleutel, int(lijnen.size()));
            lijnen << lijn;
        }
        // The reference is taken after a possible append, since growing the list may move its
        // elements.
        TLijn& lijn = lijnen[*it];
        const qint64 uren = q.value(12).toLongLong();
        const QString wat = vak ? q.value(7).toString() : q.value(8).toString();
        if (vak && q.value(10).toString() == QLatin1String("4")) {
            Voeg(lijn.VakkenHS, wat);
            lijn.UrenHS += uren;
        } else {
            Voeg(lijn.Vakken, wat);
            lijn.Uren += uren;
        }
        lijn.Overdracht += q.value(13).toLongLong();
    }
    for (const TLijn& lijn : std::as_const(lijnen)) {
        TParamValues velden{{S("J_LONGTEXT1"), lijn.Titularis.left(80)},
                            {S("J_LONGTEXT2"), lijn.Vervanger.left(80)},
                            {S("J_LONGTEXT3"), lijn.Vakken.join(S(", ")).left(80)},
                            {S("J_CURRENCY1"), lijn.Uren}};
        // Type 4 rows leave these two fields out. For type 2 they are written with empty text and
        // 0, as the HS fields are filled for subject assignments alone.
        if (type != 4)
            velden << TParamValues{{S("J_LONGTEXT4"), lijn.VakkenHS.join(S(", ")).left(80)},
                                   {S("J_CURRENCY2"), lijn.UrenHS}};
        session.InsertJobRow(JobMeldingUrenpakket, jobID, type, velden);
        // A transfer gets a row of its own beside the normal one, and none when the sum is zero,
        // which also happens when amounts cancel out.
        if (lijn.Overdracht != 0)
            session.InsertJobRow(JobMeldingUrenpakket, jobID, 3,
                                 {{S("J_LONGTEXT1"), lijn.Titularis.left(80)},
                                  {S("J_LONGTEXT2"), lijn.Vervanger.left(80)},
                                  {S("J_LONGTEXT3"), lijn.Vakken.join(S(", ")).left(80)},
                                  {S("J_CURRENCY1"), lijn.Overdracht}});
    }
    return {};
}

void Register(TEmbeddedServer& server, int jobType, TServerJobHandler::TExecute execute)
{
    // The documents are read: the handler asks the read right of its screen.
    server.RegisterJobHandler(jobType, {
                                           .Execute = std::move(execute),
                                           .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                           .RightsKey = S("*"),
                                       });
}

} // namespace

// A code that is not in the table, or an empty one, gets 0.0625 rather than 0, so enrolments in an
// unknown grade still yield hours.
double Omkaderingscoefficient(const QString& graad)
{
    static const QMap<QString, double> coefficienten = {
        {S("01"), 0.125}, {S("02"), 0.125}, {S("03"), 0.05}, {S("04"), 0.0625}, {S("05"), 0.125},
        {S("06"), 0.125}, {S("08"), 0.0625}, {S("09"), 0.08333}, {S("10"), 0.1}};
    return coefficienten.value(graad.trimmed(), 0.0625);
}

// Accepts a few exact spellings after trimming; empty text means 1. Other notations, such as "1.0"
// or "1,4", give 0, which the caller must treat as a refusal and not use as a factor.
double Vestigingsfactor(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t == QLatin1String("1"))
        return 1.0;
    if (t == QLatin1String("1.05"))
        return 1.05;
    if (t == QLatin1String("1.4"))
        return 1.4;
    return 0;
}

void RegisterDkoomkaderingJobs(TEmbeddedServer& server)
{
    Register(server, JobOmkadering, Omkadering);
    Register(server, JobMeldingUrenpakket, MeldingUrenpakket);
}

} // namespace Dkoomkaderingjobs
