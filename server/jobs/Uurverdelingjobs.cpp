/*
 * Fills an hour-allocation fiche with lines taken from staff assignments, and turns those lines
 * into JOBDATA rows for an envelope control or a printout. RegisterUurverdelingJobs binds
 * ExecuteImport and ExecuteBereken to their job numbers, and ExecuteBereken picks Controle or
 * Afdruk by the kind in the job data. Both of these load the lines through Regels, first drop
 * their own earlier rows with Wis and then insert new ones under the same job id. Hours travel as
 * whole currency units and are rounded only when a row is written, so the order of summing and
 * rounding decides the printed figures.
 */
#include "jobs/Uurverdelingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <cmath>

namespace {

using Uurverdelingjobs::JobBerekenOmkadering;
using Uurverdelingjobs::JobImportUurverdeling;

// Both jobs test this one key: the import asks urInsert on it, the calculation urRead.
constexpr auto cRights = "TUurverdelingBasisonderwijsForm";
// The printout's record types lie outside 0 to 2, which Controle uses, so clearing one result
// leaves the other in place.
constexpr int cRecordAfdruk = 10;
constexpr int cRecordTotaal = 11;
// Sums in these units stay exact integers; 125000 units are twelve and a half hours.
constexpr qint64 cUur = 10000; // currency units of one hour

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// What the jobs need to know of a fiche before they touch its lines.
struct TFiche
{
    int ISID = -1;
    // The year in which the school year starts: 2023 makes ExecuteImport work from 1 September
    // 2023 to 30 June 2024.
    int SJ = 0;
};

// Raises an error when the fiche is not found, so a returned value belongs to an existing fiche.
// The join is an inner one, so a fiche without a school year row counts as not found too.
TFiche Fiche(TEmbeddedSession& session, int ufID)
{
    QSqlQuery q = session.Exec(S("SELECT UF_INSTELLING_FK, SJ_CODE FROM UURVERDELINGFICHE "
                                 "JOIN SCHOOLJAAR ON SJ_ID = UF_SCHOOLJAAR_FK WHERE UF_ID = :UF_ID"),
                               {{S("UF_ID"), ufID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Uurverdelingsfiche %d bestaat niet."), {ufID});
    return {q.value(0).toInt(), q.value(1).toString().trimmed().toInt()};
}

QVariant CodeID(TEmbeddedSession& session, const char* type, const QString& code)
{
    // MIN without grouping yields one row even when nothing matches, with NULL in it, hence the
    // null test besides next(). With duplicate codes the lowest id wins. The result is 0 and never
    // null when the code is unknown.
    QSqlQuery q = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = :TYPE AND P_CODE = :CODE"),
                               {{S("TYPE"), S(type)}, {S("CODE"), code}});
    return q.next() && !q.value(0).isNull() ? q.value(0) : QVariant(0);
}

// The code table's default row, else the row of the code; 0 when neither.
QVariant DefaultID(TEmbeddedSession& session, const char* type, const char* code)
{
    // '+' marks a default row; should a type have several, the lowest id is taken.
    QSqlQuery q = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = :TYPE AND P_STANDAARD = '+'"),
                               {{S("TYPE"), S(type)}});
    if (q.next() && !q.value(0).isNull())
        return q.value(0);
    return CodeID(session, type, S(code));
}

// --- 499

TJobResult ExecuteImport(TEmbeddedSession& session, int, const QVariant& jobData)
{
    // The right is tested before the job data is read, so a user without it gets that error first.
    session.RequireRight(S(cRights), urInsert);
    const QVariantList data = jobData.toList();
    // The count must be exactly two, although the second value is not used further on.
    if (data.size() != 2)
        RaiseBadJobData(JobImportUurverdeling);
    const int ufID = JobInt(data, 0, JobImportUurverdeling);
    const TFiche fiche = Fiche(session, ufID);
    // The two dates bound the lines that are written: an assignment of 2023-01-01 to 2024-08-31
    // becomes, for school year 2023, a line of 2023-09-01 to 2024-06-30.
    const QDate begin(fiche.SJ, 9, 1);
    const QDate einde(fiche.SJ + 1, 6, 30);
    // These three stand in for empty fields of an assignment. They are looked up once, before the
    // loop, because they are the same for the whole import.
    const QVariant tadd = DefaultID(session, "TADD", "00");
    const QVariant kgov = DefaultID(session, "KGOV", "0");
    const QVariant r1rw = DefaultID(session, "R1RW", "NVT");
    // The envelope a new line starts with depends only on its kind: SKBO code 15 for Lager, 6 for
    // Kleuter. An unknown code gives 0 here.
    const QVariant lager = CodeID(session, "SKBO", S("15"));
    const QVariant kleuter = CodeID(session, "SKBO", S("6"));

    // A contract counts when it names the fiche's institution, or when it names none but belongs
    // to the same school. The inner join on A does the selection on state 4, while H is a left
    // join so that assignments without main structure remain. The loop below reads the columns by
    // position, so a change in the select list must be followed there.
    QSqlQuery q = session.Exec(
        S("SELECT OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_AMBT_FK, OP_ADMTOESTAND_FKP, OP_AANTALUREN, "
          "       OP_VOLLEDIGEUREN, OP_BEGINDATUM, OP_EINDDATUM, OP_HOOFDSTRUCTUUR_FKP, H.P_CODE, OP_TADD_FKP, "
          "       OP_OPLEIDINGSVORM_FKP, OP_MELDINGRW_FKP, OP_TIVOLI_FKP, OP_VAK_FK, OP_TBSOB, OP_TAO "
          "FROM OPDRACHT "
          "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
          "JOIN INSTELLING ON IS_ID = :IS_ID "
          "JOIN PARMTAB A ON A.P_ID = OP_ADMTOESTAND_FKP AND A.P_CODE = '4' "
          "LEFT JOIN PARMTAB H ON H.P_ID = OP_HOOFDSTRUCTUUR_FKP "
          "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
          "  AND OP_AMBT_FK IS NOT NULL AND OP_BEGINDATUM <= :EINDE AND OP_EINDDATUM >= :BEGIN "
          "ORDER BY OP_PERSONEEL_FK, OP_BEGINDATUM, OP_ID"),
        {{S("IS_ID"), fiche.ISID},
         {S("BEGIN"), begin.toString(Qt::ISODate)},
         {S("EINDE"), QDate(fiche.SJ + 1, 8, 31).toString(Qt::ISODate)}});
    // The lines are collected first and inserted in a second loop, so the assignments are read out
    // before other statements run on the session.
    QList<TParamValues> regels;
    while (q.next()) {
        // Without a main structure the code is an empty string, which makes it a Lager line.
        const bool isKleuter = q.value(9).toString().trimmed() == S("111");
        const QDate opBegin = QDate::fromString(q.value(6).toString().left(10), Qt::ISODate);
        const QDate opEinde = QDate::fromString(q.value(7).toString().left(10), Qt::ISODate);
        // Replaces a null by whatever value is passed as second argument, which is not always
        // zero.
        const auto orZero = [](const QVariant& value, const QVariant& otherwise) {
            return value.isNull() ? otherwise : value;
        };
        // The order of the first six entries matters: the duplicate check below picks them by
        // index 0 to 5. Put new parameters after VOLLEDIG, never before it.
        regels.append({{S("FICHE"), ufID},
                       {S("SOORT"), isKleuter ? 1 : 0},
                       {S("PS"), q.value(0)},
                       {S("DV"), q.value(1)},
                       {S("AMBT"), q.value(2)},
                       {S("ATO"), q.value(3)},
                       {S("UREN"), q.value(4)},
                       {S("VOLLEDIG"), q.value(5)},
                       {S("BEGIN"), std::max(opBegin, begin).toString(Qt::ISODate)},
                       {S("EINDE"), (opEinde.isValid() ? std::min(opEinde, einde) : einde).toString(Qt::ISODate)},
                       {S("OMK"), isKleuter ? kleuter : lager},
                       {S("HOOF"), orZero(q.value(8), 0)},
                       {S("TADD"), orZero(q.value(10), tadd)},
                       {S("KGOV"), orZero(q.value(11), kgov)},
                       {S("R1RW"), orZero(q.value(12), r1rw)},
                       {S("TIVL"), q.value(13)},
                       {S("VAK"), q.value(14)},
                       {S("TBSOB"), q.value(15)},
                       {S("TAO"), orZero(q.value(16), S("-"))}});
    }
    // Loops over copies, because UV_ID is appended to the line before its insert.
    for (TParamValues regel : std::as_const(regels)) {
        // Asked again for each line just before its insert, so lines added earlier in this run
        // count as well. Of two assignments alike in these six fields the one that begins first is
        // stored, since the query sorts on OP_BEGINDATUM within a staff member. It also makes a
        // second import of the same data add nothing.
        QSqlQuery bestaat = session.Exec(
            S("SELECT 1 FROM UURVERDELING WHERE UV_FICHE_FK = :FICHE AND UV_AMBTSOORT = :SOORT AND UV_PERSONEEL_FK = :PS "
              "AND UV_DIENSTVERBAND_FK = :DV AND UV_AMBT_FK = :AMBT AND UV_ADMTOESTAND_FKP = :ATO"),
            {regel.at(0), regel.at(1), regel.at(2), regel.at(3), regel.at(4), regel.at(5)});
        if (bestaat.next())
            continue;
        // An id is drawn only after the check, so skipped lines use up no generator values.
        regel.append({S("UV_ID"), session.NextGeneratorValue(S("GEN_UURVERDELING"))});
        // UV_FLAGS starts at 0, so bit 0 is clear and the control does not list a fresh line as
        // one to be checked. QUMO_USER and QUMO_NOW are not among the values of the line; they are
        // left to session.Exec.
        session.Exec(S("INSERT INTO UURVERDELING (UV_ID, UV_FICHE_FK, UV_AMBTSOORT, UV_PERSONEEL_FK, UV_DIENSTVERBAND_FK, "
                       "UV_AMBT_FK, UV_ADMTOESTAND_FKP, UV_AANTALUREN, UV_VOLLEDIGEUREN, UV_BEGINDATUM, UV_EINDDATUM, "
                       "UV_OMKADERING_FKP, UV_HOOFDSTRUCTUUR_FKP, UV_TADD_FKP, UV_OPLEIDINGSVORM_FKP, UV_MELDINGRW_FKP, "
                       "UV_TIVOLI_FKP, UV_OFFVAK_FK, UV_TBSOB, UV_TAO, UV_FLAGS, UV_VERANDERDDOOR, UV_VERANDERDOP) "
                       "VALUES (:UV_ID, :FICHE, :SOORT, :PS, :DV, :AMBT, :ATO, :UREN, :VOLLEDIG, :BEGIN, :EINDE, :OMK, "
                       ":HOOF, :TADD, :KGOV, :R1RW, :TIVL, :VAK, :TBSOB, :TAO, 0, :QUMO_USER, :QUMO_NOW)"),
                     regel);
    }
    // The OR sets bit 0 and keeps the other flags: 4 becomes 5 and 5 stays 5. It runs also when no
    // line was added.
    session.Exec(S("UPDATE UURVERDELINGFICHE SET UF_FLAGS = UF_FLAGS | 1, UF_VERANDERDDOOR = :QUMO_USER, "
                   "UF_VERANDERDOP = :QUMO_NOW WHERE UF_ID = :UF_ID"),
                 {{S("UF_ID"), ufID}});
    return TJobResult{};
}

// --- 500

const QStringList& Godsdienst()
{
    // Built once, at the first call. Categorie compares whole codes with this list, so a code with
    // a suffix does not match.
    static const QStringList codes{S("22"),  S("23"),  S("24"),  S("25"),  S("26"),  S("27"),  S("28"),  S("29"),
                                   S("716"), S("717"), S("718"), S("719"), S("720"), S("721"), S("722"), S("723")};
    return codes;
}

// Whole hours of a currency, as the printout shows them ("12" or "12,5").
QString Uren(qint64 units)
{
    // Zero gives an empty text, which leaves the cell blank instead of showing a 0.
    if (units == 0)
        return QString();
    // 120000 units divide evenly and give "12".
    if (units % cUur == 0)
        return QString::number(units / cUur);
    // Other values get two decimals and a comma: 125000 / 10000 = 12.5 is written as "12,50".
    return QString::number(double(units) / cUur, 'f', 2).replace(u'.', u',');
}

// Rounds to the nearest whole hour, halves away from zero: 124000 gives 12 and 125000 gives 13.
// Sum first and round afterwards where the total must be right: two lines of 12.5 hours are 25,
// while rounding them apart would give 26.
int Heel(qint64 units)
{
    return int(std::llround(double(units) / cUur));
}

// One line of the fiche with the texts of its linked records already looked up. The hour fields
// are in currency units, not in hours.
struct TRegel
{
    qint64 UVID = 0;
    qint64 PSID = 0;
    QString Naam;
    QString Ambt;
    // The code of the administrative state, which decides the column and the total row that the
    // hours of a line go to in Afdruk.
    QString ATO;
    QString VakCode;
    qint64 Uren = 0;
    qint64 TBSOB = 0;
    // Code and description of the UV_TIVOLI_FKP row, joined into one text.
    QString OOM;
    QString TAO;
    // Key for grouping in Controle and for choosing the column in Categorie; empty when the line
    // has no envelope.
    QString OmkCode;
    QString Omkadering;
    qint64 OmkID = 0;
    // Bit 0 of UV_FLAGS.
    bool NaTeKijken = false;
};

// Returns the lines of one kind with the lines of a staff member next to each other, as the sort
// includes the staff id after the names. Afdruk depends on that: it sees a new person where the id
// changes, so two persons of the same name still stay apart.
QList<TRegel> Regels(TEmbeddedSession& session, int ufID, int soort)
{
    // Only PERSONEEL is an inner join. A line whose post, subject, state or envelope is missing is
    // kept, with empty texts.
    QSqlQuery q = session.Exec(
        S("SELECT UV_ID, UV_PERSONEEL_FK, PS_NAAM || ' ' || PS_VOORNAAM, AM_OMSCHRIJVING, A.P_CODE, OV_CODE, "
          "       UV_AANTALUREN, UV_TBSOB, T.P_CODE, T.P_OMSCHRIJVING, UV_TAO, O.P_CODE, O.P_OMSCHRIJVING, "
          "       UV_OMKADERING_FKP, UV_FLAGS "
          "FROM UURVERDELING "
          "JOIN PERSONEEL ON PS_ID = UV_PERSONEEL_FK "
          "LEFT JOIN AMBT ON AM_ID = UV_AMBT_FK "
          "LEFT JOIN OFFICIEELVAK ON OV_ID = UV_OFFVAK_FK "
          "LEFT JOIN PARMTAB A ON A.P_ID = UV_ADMTOESTAND_FKP "
          "LEFT JOIN PARMTAB T ON T.P_ID = UV_TIVOLI_FKP "
          "LEFT JOIN PARMTAB O ON O.P_ID = UV_OMKADERING_FKP "
          "WHERE UV_FICHE_FK = :UF_ID AND UV_AMBTSOORT = :SOORT "
          "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, UV_PERSONEEL_FK, UV_BEGINDATUM, UV_ID"),
        {{S("UF_ID"), ufID}, {S("SOORT"), soort}});
    QList<TRegel> regels;
    while (q.next()) {
        TRegel r;
        r.UVID = q.value(0).toLongLong();
        r.PSID = q.value(1).toLongLong();
        r.Naam = q.value(2).toString();
        r.Ambt = q.value(3).toString();
        r.ATO = q.value(4).toString().trimmed();
        r.VakCode = q.value(5).toString();
        r.Uren = q.value(6).toLongLong();
        r.TBSOB = q.value(7).toLongLong();
        // The outer trim removes the joining space when code or description is empty, so a line
        // without either gets an empty text.
        r.OOM = (q.value(8).toString().trimmed() + u' ' + q.value(9).toString()).trimmed();
        r.TAO = q.value(10).toString() == S("+") ? S("TAO") : QString();
        r.OmkCode = q.value(11).toString().trimmed();
        r.Omkadering = q.value(12).toString();
        r.OmkID = q.value(13).toLongLong();
        r.NaTeKijken = (q.value(14).toLongLong() & 1) != 0;
        regels.append(r);
    }
    return regels;
}

// The record types are pasted into the SQL text, not bound, so pass only fixed lists such as "10,
// 11" and never outside input.
void Wis(TEmbeddedSession& session, int jobID, const QString& records)
{
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD IN (%1)")
                     .arg(records),
                 {{S("JOBTYPE"), JobBerekenOmkadering}, {S("JOBID"), jobID}});
}

// Adds up the hours per envelope for the three kinds in turn, writes a row for each envelope and
// stores the deviations on the fiche.
void Controle(TEmbeddedSession& session, int jobID, int ufID)
{
    // Clears the three kinds at once, so a kind that has no lines any more keeps no old rows
    // either.
    Wis(session, jobID, S("0, 1, 2"));
    // The index is the kind, which is also the record type and the UV_AMBTSOORT of the lines; the
    // names become the keys in the JSON.
    static const char* const soorten[] = {"Lager", "Kleuter", "Punten"};
    QJsonObject afwijkingen;
    for (int soort = 0; soort < 3; ++soort) {
        // Per envelope in the order of its code.
        QMap<QString, std::pair<QString, qint64>> perOmkadering;
        QJsonArray naTeKijken;
        for (const TRegel& r : Regels(session, ufID, soort)) {
            // The map creates an empty entry at the first line of an envelope, and the references
            // let the next two statements change it in place. Lines without an envelope share the
            // entry with the empty code.
            auto& [naam, uren] = perOmkadering[r.OmkCode];
            naam = (r.OmkCode + u' ' + r.Omkadering).trimmed().left(80);
            uren += r.Uren;
            if (r.NaTeKijken)
                naTeKijken.append(QJsonObject{{S("UV_ID"), r.UVID}, {S("Personeelslid"), r.Naam}, {S("Uren"), Uren(r.Uren)}});
        }
        QJsonArray overschreden;
        int volgorde = 0;
        // The map runs in text order of the codes, so "15" comes before "6"; volgorde keeps that
        // order for the reader and restarts at 1 for each kind.
        for (auto it = perOmkadering.cbegin(); it != perOmkadering.cend(); ++it) {
            // Rounded after summing, so the half hours of separate lines add up before they are
            // rounded.
            const int toegewezen = Heel(it.value().second);
            const int teVerdelen = 0;
            const int beschikbaar = teVerdelen - toegewezen;
            session.InsertJobRow(JobBerekenOmkadering, jobID, soort,
                                 {{S("J_LONGTEXT1"), it.value().first},
                                  {S("J_INTEGER1"), ++volgorde},
                                  {S("J_INTEGER2"), teVerdelen},
                                  {S("J_INTEGER3"), toegewezen},
                                  {S("J_INTEGER4"), beschikbaar},
                                  {S("J_INTEGER5"), toegewezen}});
            if (beschikbaar < 0)
                overschreden.append(QJsonObject{{S("Omkadering"), it.value().first},
                                                {S("Te verdelen"), teVerdelen},
                                                {S("Toegewezen"), toegewezen}});
        }
        QJsonObject deze;
        if (!overschreden.isEmpty())
            deze.insert(S("Omkadering overschreden"), overschreden);
        if (!naTeKijken.isEmpty())
            deze.insert(S("Na te kijken"), naTeKijken);
        // A kind without deviations gets no key, so an empty object means that there is nothing to
        // report.
        if (!deze.isEmpty())
            afwijkingen.insert(S(soorten[soort]), deze);
    }
    // Runs also without deviations; the null then overwrites the result of an earlier control.
    session.Exec(S("UPDATE UURVERDELINGFICHE SET UF_CHECKRESULT = :RESULT WHERE UF_ID = :UF_ID"),
                 {{S("RESULT"), afwijkingen.isEmpty()
                                    ? QVariant()
                                    : QVariant(QString::fromUtf8(QJsonDocument(afwijkingen).toJson(QJsonDocument::Compact)))},
                  {S("UF_ID"), ufID}});
}

// Which column of the totals an envelope code counts in.
QString Categorie(int soort, const QString& code)
{
    // For Punten only the whole code counts, and any code other than these three, an empty one
    // included, lands in CODI.
    if (soort == 2) {
        if (code == S("711"))
            return S("ADMIN");
        if (code == S("712"))
            return S("ICT");
        if (code == S("713"))
            return S("ZORG");
        return S("CODI");
    }
    // Tested on the whole code, before the suffix is cut off below.
    if (Godsdienst().contains(code))
        return S("GOD");
    // Keeps the part before the first underscore, so "914_2" counts as "914" and goes to ABG. A
    // code without underscore is unchanged.
    const QString basis = code.section(u'_', 0, 0);
    if (basis == S("914"))
        return S("ABG");
    if (basis == S("952"))
        return S("KERNTAAK");
    if (basis == S("953"))
        return S("SSM");
    if (basis == S("54") || basis == S("215"))
        return S("AN");
    if (basis == S("025"))
        return S("LPF");
    if (basis == S("037"))
        return S("OEKR");
    if (basis == S("0016"))
        return S("GEKOCHT");
    // Only for Kleuter lines and only for the bare code; a Lager line with 770 falls through to
    // SCHALEN, the column for whatever matched nothing above.
    if (soort == 1 && code == S("770"))
        return S("KV");
    return S("SCHALEN");
}

// Writes the detail rows of one kind, a closing row per staff member, and then five rows of totals
// by envelope column.
void Afdruk(TEmbeddedSession& session, int jobID, int ufID, int soort)
{
    // Not limited to a kind, so a job id holds the printout of one kind at a time.
    Wis(session, jobID, S("10, 11"));
    const QList<TRegel> regels = Regels(session, ufID, soort);
    // What the planned interruptions take of each line, and who replaces it.
    QHash<qint64, std::pair<qint64, QString>> afwezig;
    // Covers the lines of every kind of the fiche; entries for other kinds are not looked up
    // below.
    QSqlQuery q = session.Exec(S("SELECT UD_UURVERDELING_FK, UD_UREN, P_OMSCHRIJVING FROM UURVERDELINGBIJDO "
                                 "JOIN UURVERDELING ON UV_ID = UD_UURVERDELING_FK "
                                 "JOIN DOSIMULATIE ON DOS_ID = UD_DOSIMULATIE_FK "
                                 "LEFT JOIN PARMTAB ON P_ID = DOS_CODE_FKP "
                                 "WHERE UV_FICHE_FK = :UF_ID ORDER BY UD_ID"),
                               {{S("UF_ID"), ufID}});
    while (q.next()) {
        // Several interruptions of a line add up their hours, and their reasons are joined with a
        // comma.
        auto& [uren, reden] = afwezig[q.value(0).toLongLong()];
        uren += q.value(1).toLongLong();
        reden = reden.isEmpty() ? q.value(2).toString() : reden + S(", ") + q.value(2).toString();
    }
    QHash<qint64, std::pair<QString, QString>> vervangers;
    q = session.Exec(S("SELECT UV_VERVANGTUURVERDELING_FK, PS_NAAM || ' ' || PS_VOORNAAM, UV_TAO FROM UURVERDELING "
                       "JOIN PERSONEEL ON PS_ID = UV_PERSONEEL_FK "
                       "WHERE UV_VERVANGTUURVERDELING_FK IS NOT NULL AND UV_FICHE_FK = :UF_ID ORDER BY UV_ID"),
                     {{S("UF_ID"), ufID}});
    while (q.next())
        vervangers.insert(q.value(0).toLongLong(),
                          {q.value(1).toString(), q.value(2).toString() == S("+") ? S("TAO") : QString()});

    // Sums per column for, in this order, state 4, state 1, other states, everything together, and
    // the absence. The titles further down follow the same order.
    QMap<QString, qint64> totaal[5];
    int persoon = 0;
    for (int i = 0; i < regels.size(); ++i) {
        const TRegel& r = regels.at(i);
        // Numbers the staff members from 1 in the order of the printout.
        if (i == 0 || regels.at(i - 1).PSID != r.PSID)
            ++persoon;
        // value() gives zero hours and empty texts for a line without interruption or replacement.
        const auto [afwUren, reden] = afwezig.value(r.UVID);
        const auto [vervanger, taoVV] = vervangers.value(r.UVID);
        const QString uren = Uren(r.Uren);
        // The state decides where the hours appear: 12 hours with state 1 leave J_SHORTTEXT1 and 3
        // blank and put 12 in J_INTEGER6, while J_SHORTTEXT5 shows them whatever the state.
        // J_INTEGER2 is 1 for a line and 3 for a closing row. The texts are cut to a fixed length
        // before they are stored.
        TParamValues rij{{S("J_INTEGER1"), persoon},
                         {S("J_INTEGER2"), 1},
                         {S("J_INTEGER3"), i + 1},
                         {S("J_INTEGER4"), soort},
                         {S("J_EXTRALONGTEXT1"), r.Naam.left(101)},
                         {S("J_LONGTEXT1"), r.Ambt.left(80)},
                         {S("J_SHORTTEXT1"), r.ATO == S("4") ? uren : QString()},
                         {S("J_SHORTTEXT2"), r.VakCode.left(10)},
                         {S("J_SHORTTEXT3"), r.ATO != S("4") && r.ATO != S("1") ? uren : QString()},
                         {S("J_SHORTTEXT4"), Uren(r.TBSOB)},
                         {S("J_TEXT1"), r.OOM.left(21)},
                         {S("J_TEXT2"), r.TAO},
                         {S("J_SHORTTEXT5"), uren},
                         {S("J_INTEGER5"), Heel(afwUren)},
                         {S("J_EXTRALONGTEXT2"), reden.left(255)},
                         {S("J_INTEGER6"), r.ATO == S("1") ? Heel(r.Uren) : 0},
                         {S("J_EXTRALONGTEXT3"), vervanger.left(101)},
                         {S("J_TEXT3"), taoVV}};
        if (soort == 2)
            rij.append({S("J_TEXT4"), uren});
        session.InsertJobRow(JobBerekenOmkadering, jobID, cRecordAfdruk, rij);
        // A line without a state falls in group 2, the other states.
        const int groep = r.ATO == S("4") ? 0 : (r.ATO == S("1") ? 1 : 2);
        // A line counts twice, in its own group and in the overall sum, so index 3 equals 0, 1 and
        // 2 together.
        totaal[groep][Categorie(soort, r.OmkCode)] += r.Uren;
        totaal[3][Categorie(soort, r.OmkCode)] += r.Uren;
        totaal[4][Categorie(soort, r.OmkCode)] += afwUren;
        // A total row closes each staff member's lines.
        if (i + 1 == regels.size() || regels.at(i + 1).PSID != r.PSID) {
            qint64 som = 0;
            // Walks back from the person's last line to the first, which works because those lines
            // are adjacent. It adds unrounded units, so the total matches the hours of the lines.
            for (int j = i; j >= 0 && regels.at(j).PSID == r.PSID; --j)
                som += regels.at(j).Uren;
            // Shares J_INTEGER3 with the person's last line; the 3 in J_INTEGER2 tells them apart.
            session.InsertJobRow(JobBerekenOmkadering, jobID, cRecordAfdruk,
                                 {{S("J_INTEGER1"), persoon},
                                  {S("J_INTEGER2"), 3},
                                  {S("J_INTEGER3"), i + 1},
                                  {S("J_INTEGER4"), soort},
                                  {S("J_EXTRALONGTEXT1"), S("Totaal %1").arg(r.Naam).left(101)},
                                  {S("J_SHORTTEXT5"), Uren(som)}});
        }
    }
    static const char* const titels[] = {"ATO 4", "ATO 1", "Andere ATO", "Totaal", "Afwezig"};
    // The five rows are written even when the fiche has no lines of this kind; the figures are
    // then 0.
    for (int v = 0; v < 5; ++v) {
        const QMap<QString, qint64>& t = totaal[v];
        // Rounds the sum of one column; a column that no line used gives 0.
        const auto h = [&t](const char* name) { return Heel(t.value(S(name))); };
        if (soort == 2) {
            TParamValues rij{{S("J_INTEGER1"), v + 1}, {S("J_SHORTTEXT1"), S(titels[v])}};
            // Each group takes four number columns and one text column: ADMIN uses J_INTEGER2 to
            // 5, ICT 6 to 9, ZORG 10 to 13 and CODI 14 to 17, with the names in J_SHORTTEXT2 to 5.
            int kolom = 2;
            int tekst = 2;
            for (const char* groep : {"ADMIN", "ICT", "ZORG", "CODI"}) {
                rij.append({S("J_SHORTTEXT%1").arg(tekst++), QString::fromLatin1(groep).left(groep[0] == 'A' ? 5 : 4)});
                rij.append({S("J_INTEGER%1").arg(kolom++), h(groep)});
                rij.append({S("J_INTEGER%1").arg(kolom++), 0});
                rij.append({S("J_INTEGER%1").arg(kolom++), 0});
                rij.append({S("J_INTEGER%1").arg(kolom++), h(groep)});
            }
            session.InsertJobRow(JobBerekenOmkadering, jobID, cRecordTotaal, rij);
            continue;
        }
        // Adds the rounded columns, so the printed row adds up: 12.5 and 1.5 hours show as 13 and
        // 2 with subtotal 15.
        const int tussen = h("SCHALEN") + h("GOD");
        int alles = tussen;
        // KV can be included for Lager too, because Categorie gives that column to Kleuter lines
        // only and it is 0 otherwise.
        for (const char* name : {"ABG", "KERNTAAK", "SSM", "AN", "LPF", "OEKR", "GEKOCHT", "KV"})
            alles += h(name);
        TParamValues rij{{S("J_INTEGER1"), v + 1},
                         {S("J_TEXT1"), S(titels[v])},
                         {S("J_SHORTTEXT1"), QString::number(h("SCHALEN"))},
                         {S("J_SHORTTEXT2"), QString::number(h("GOD"))},
                         {S("J_SHORTTEXT3"), S("0")},
                         {S("J_SHORTTEXT4"), S("0")},
                         {S("J_INTEGER2"), tussen},
                         {S("J_INTEGER3"), h("ABG")},
                         {S("J_INTEGER4"), h("KERNTAAK")},
                         {S("J_INTEGER5"), h("SSM")},
                         {S("J_INTEGER6"), h("AN")},
                         {S("J_INTEGER7"), h("LPF")},
                         {S("J_INTEGER8"), h("OEKR")},
                         {S("J_INTEGER9"), h("GEKOCHT")},
                         {S("J_INTEGER10"), alles}};
        if (soort == 1)
            rij.append({S("J_INTEGER11"), h("KV")});
        session.InsertJobRow(JobBerekenOmkadering, jobID, cRecordTotaal, rij);
    }
}

// Tests the job data and the fiche first and only then hands over, so a wrong kind raises an error
// before any row is deleted.
TJobResult ExecuteBereken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRights), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        RaiseBadJobData(JobBerekenOmkadering);
    const int ufID = JobInt(data, 0, JobBerekenOmkadering);
    const int soort = JobInt(data, 1, JobBerekenOmkadering);
    // The third value is read but its result is dropped; only the first two steer the calculation.
    JobInt(data, 2, JobBerekenOmkadering);
    // Called only for the error it raises when the fiche does not exist.
    Fiche(session, ufID);
    if (soort == 3)
        Controle(session, jobID, ufID);
    else if (soort >= 0 && soort <= 2)
        Afdruk(session, jobID, ufID, soort);
    else
        RaiseBadJobData(JobBerekenOmkadering);
    return TJobResult{};
}

} // namespace

namespace Uurverdelingjobs {

// Clean does nothing for either job. The rows of the calculation therefore stay until a next run
// with the same job id clears them, and the import writes none. The rights are tested inside the
// Execute functions.
void RegisterUurverdelingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobImportUurverdeling,
                              {
                                  .Execute = &ExecuteImport,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
    server.RegisterJobHandler(JobBerekenOmkadering,
                              {
                                  .Execute = &ExecuteBereken,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Uurverdelingjobs
