/*
 * Builds the statistics rows of one school on one date, from two queries: one over the option
 * enrolments and one over the fees. Statistieken clears the job's rows, then goes through the
 * options once, filling a list of administrative groups and a map of pupils together. The groups
 * become record type 1 and the pupils, sorted into the ranges of Leeftijdsgroepen, record type 2.
 * Gelden then runs twice, each time writing a tariff type and the attest type that follows it.
 */
#include "Dkostatistiekjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "jobs/Jobrijen.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlQuery>

namespace Dkostatistiekjobs {

namespace {

// Used as the rights key at registration; the handler itself asks for no right.
constexpr auto cRights = "TDKOStatistiekForm";

// The option enrolments of the school's enrolments running on the date.
constexpr auto cOpties =
    "SELECT DKV_ID, DKV_FLAGS, AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_DKOGRAAD_FKP, G.P_CODE, AG_LEERJAAR_FKP, J.P_CODE, "
    "F.P_CODE, LL_ID, LL_GESLACHT, LL_GEBOORTEDATUM, "
    "(SELECT COUNT(*) FROM DKOLOOPBAAN B JOIN PARMTAB V ON V.P_ID = B.DKB_VRIJSTELLING_FKP "
    " WHERE B.DKB_DKOVERIFICATIE_FK = DKV_ID AND V.P_CODE <> '1') "
    "FROM DKOVERIFICATIE "
    "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
    "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
    "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
    "LEFT JOIN PARMTAB G ON G.P_ID = AG_DKOGRAAD_FKP "
    "LEFT JOIN PARMTAB J ON J.P_ID = AG_LEERJAAR_FKP "
    "LEFT JOIN PARMTAB F ON F.P_ID = DKV_FINANCIERBAARHEID_FKP "
    "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM "
    "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :DATUM) "
    "ORDER BY G.P_CODE, J.P_CODE, AG_CODE, AG_ID, DKV_ID";

// The fees of the kind of those enrolments, with their domain and attest.
constexpr auto cGelden =
    "SELECT DKT_BEDRAG, D.P_CODE, A.P_ID, A.P_CODE, A.P_OMSCHRIJVING "
    "FROM DKOTEBETALEN "
    "JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK "
    "JOIN INUIT ON IU_ID = DIU_INUIT_FK "
    "LEFT JOIN PARMTAB D ON D.P_ID = DKT_SOURCE_FK "
    "LEFT JOIN PARMTAB A ON A.P_ID = DKT_ATTEST_FKP "
    "WHERE IU_SCHOOL_FK = :SC AND DKT_TYPE = :TYPE AND IU_DATUMINSCHRIJVING <= :DATUM "
    "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :DATUM) "
    "ORDER BY DKT_BEDRAG, DKT_ID";

// Collects one administrative group. Grade and year ids stay QVariants, so that a group without
// them writes null instead of 0.
struct TGroep
{
    QVariant AG, Code, Omschrijving, Graad, GraadCode, Leerjaar, LeerjaarCode;
    // An option raises at most one of the three Fin counters and, separately, at most one of the
    // two Reg counters, so the two sets need not add up to the same number.
    int Fin = 0, Fin50 = 0, FinVrij = 0, Reg1 = 0, Reg2 = 0;
};

// Running totals of one fee row. Gelden uses the same type for the rows per tariff and the rows
// per attest.
struct TDomeinen
{
    QString Omschrijving;
    qint64 Tarief = 0;
    qint64 Bedrag = 0;
    int PerDomein[5] = {0, 0, 0, 0, 0}; // visual arts, music, word, dance, cross-domain
    int Attest = 0;
    // Adds one fee. A missing or unlisted domain code still adds to the amount but raises no
    // domain counter, and so does not show in Totaal either.
    void Tel(const QString& domein, qint64 bedrag)
    {
        // The columns do not follow the order of the codes: "2", dance, comes after "4", word.
        static const QHash<QString, int> cKolom{{S("1"), 0}, {S("3"), 1}, {S("4"), 2}, {S("2"), 3}, {S("5"), 4}};
        const auto kolom = cKolom.constFind(domein);
        if (kolom != cKolom.constEnd())
            ++PerDomein[*kolom];
        Bedrag += bedrag;
    }
    int Totaal() const { return PerDomein[0] + PerDomein[1] + PerDomein[2] + PerDomein[3] + PerDomein[4]; }
};

// Bit 1 marks an option that is not official.
bool Regelmatig(int flags) { return (flags & 2) == 0; }
// An empty code, from an enrolment without fundability, is neither fundable nor half fundable.
bool Financierbaar(const QString& code) { return code == QLatin1String("02") || code == QLatin1String("09"); }
bool HalfFinancierbaar(const QString& code) { return code == QLatin1String("04"); }

// Amounts are whole numbers of ten-thousandths, so 1234500 gives "Tarief 123,45". QString::number
// writes a point whatever the locale, which is why the comma is put in by hand.
QString Bedragtekst(qint64 bedrag)
{
    return S("Tarief %1").arg(QString::number(static_cast<double>(bedrag) / 10000.0, 'f', 2).replace(u'.', u','));
}

void Insert(TEmbeddedSession& session, int jobID, int typeRecord, const TParamValues& velden)
{
    Jobrijen::VoegRijToe(session, JobDKOStatistieken, jobID, typeRecord, velden);
}

// Here soort selects DKT_TYPE in the query, while typeTarief is the record type of the tariff
// rows; the attest rows get typeTarief + 1.
void Gelden(TEmbeddedSession& session, int jobID, int school, const QDate& datum, int soort, int typeTarief)
{
    QSqlQuery q = session.Exec(S(cGelden), {{S("SC"), school}, {S("TYPE"), soort}, {S("DATUM"), datum}});
    // Both maps are sorted by key, and that sorting gives the row order: ascending amount here,
    // ascending description for the attests.
    QMap<qint64, TDomeinen> perTarief;
    QMap<QString, TDomeinen> perAttest;
    while (q.next()) {
        const qint64 bedrag = q.value(0).toLongLong();
        const QString domein = q.value(1).toString();
        TDomeinen& tarief = perTarief[bedrag];
        tarief.Tarief = bedrag;
        tarief.Omschrijving = Bedragtekst(bedrag);
        tarief.Tel(domein, bedrag);
        const QString attestCode = q.value(3).toString();
        // A fee without an attest, or with "NVT", counts in its tariff row only.
        if (q.value(2).isNull() || attestCode == QLatin1String("NVT"))
            continue;
        // The description comes first in the key so that the rows sort by it. The id behind the
        // null character keeps two attests with the same description apart.
        TDomeinen& attest = perAttest[q.value(4).toString() + QChar(0) + q.value(2).toString()];
        attest.Omschrijving = q.value(4).toString();
        attest.Attest = q.value(2).toInt();
        // Keeps the lowest tariff met for the attest, with 0 standing for not yet set. Fees of 0,
        // 250000 and 400000 leave 250000.
        attest.Tarief = attest.Tarief == 0 ? bedrag : qMin(attest.Tarief, bedrag);
        attest.Tel(domein, bedrag);
    }
    const auto schrijf = [&](const TDomeinen& rij, int typeRecord, int volgorde) {
        Insert(session, jobID, typeRecord,
               {{S("J_LONGTEXT1"), rij.Omschrijving.left(80)},
                {S("J_CURRENCY1"), rij.Tarief},
                {S("J_CURRENCY2"), rij.Bedrag},
                {S("J_INTEGER1"), rij.PerDomein[0]},
                {S("J_INTEGER2"), rij.PerDomein[1]},
                {S("J_INTEGER3"), rij.PerDomein[2]},
                {S("J_INTEGER4"), rij.PerDomein[3]},
                {S("J_INTEGER8"), rij.PerDomein[4]},
                {S("J_INTEGER5"), rij.Totaal()},
                {S("J_INTEGER6"), volgorde},
                {S("J_INTEGER7"), rij.Attest}});
    };
    int volgorde = 0;
    for (const TDomeinen& rij : std::as_const(perTarief))
        schrijf(rij, typeTarief, ++volgorde);
    // The order number starts again at 1 for the attest rows, as they form a record type of their
    // own.
    volgorde = 0;
    for (const TDomeinen& rij : std::as_const(perAttest))
        schrijf(rij, typeTarief + 1, ++volgorde);
}

TJobResult Statistieken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        Builtinjobs::RaiseBadJobData(JobDKOStatistieken);
    const int school = Builtinjobs::JobInt(data, 0, JobDKOStatistieken);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobDKOStatistieken);
    // Clearing comes after the checks, so a request with bad data stops before the earlier rows
    // are touched.
    Builtinjobs::ClearJobRows(session, JobDKOStatistieken, jobID);

    // The list keeps the order of the query (grade, year, group code) for the output, while
    // groepIndex finds a group's place by its id. It holds positions rather than pointers, because
    // appending may move the elements.
    QList<TGroep> groepen;
    QHash<int, int> groepIndex;
    // Per pupil: regular, fundable, sex and age (each pupil counted once).
    struct TLeerling
    {
        bool Regelmatig = false;
        bool Financierbaar = false;
        bool Man = false;
        int Leeftijd = 0;
    };
    QMap<int, TLeerling> leerlingen;
    QSqlQuery q = session.Exec(S(cOpties), {{S("SC"), school}, {S("DATUM"), datum}});
    while (q.next()) {
        const int ag = q.value(2).toInt();
        auto found = groepIndex.constFind(ag);
        if (found == groepIndex.constEnd()) {
            TGroep groep;
            groep.AG = ag;
            groep.Code = q.value(3).toString().left(10);
            groep.Omschrijving = q.value(4).toString().left(80);
            groep.Graad = q.value(5);
            groep.GraadCode = q.value(6).toString().left(10);
            groep.Leerjaar = q.value(7);
            groep.LeerjaarCode = q.value(8).toString().left(10);
            // The size before the append is the position the new group will get, so this has to
            // come before the append.
            found = groepIndex.insert(ag, groepen.size());
            groepen << groep;
        }
        // This reference is taken after the append, which could have invalidated an earlier one.
        TGroep& groep = groepen[*found];
        const int flags = q.value(1).toInt();
        const QString fin = q.value(9).toString();
        const bool vrijgesteld = q.value(13).toInt() > 0;
        // Flags 0 count as first option and 1 as second; 2 and 3 have the unofficial bit and count
        // in neither.
        if (Regelmatig(flags))
            ++((flags & 1) == 0 ? groep.Reg1 : groep.Reg2);
        // The exemption only splits the fully fundable options; half fundable ones go to Fin50
        // with or without it.
        if (Financierbaar(fin))
            ++(vrijgesteld ? groep.FinVrij : groep.Fin);
        else if (HalfFinancierbaar(fin))
            ++groep.Fin50;
        TLeerling& leerling = leerlingen[q.value(10).toInt()];
        // One qualifying option is enough: a pupil with an official and an unofficial option is
        // regular, whichever comes first.
        leerling.Regelmatig = leerling.Regelmatig || Regelmatig(flags);
        // Half fundable counts as fundable here, although the group rows keep it in a separate
        // column.
        leerling.Financierbaar = leerling.Financierbaar || Financierbaar(fin) || HalfFinancierbaar(fin);
        leerling.Man = q.value(11).toString().trimmed().toUpper() == QLatin1String("M");
        leerling.Leeftijd = LeeftijdOp3112(Builtinjobs::DateOf(q.value(12)), datum);
    }
    for (const TGroep& groep : std::as_const(groepen))
        Insert(session, jobID, 1,
               {{S("J_INTEGER1"), groep.AG},
                {S("J_INTEGER2"), groep.Graad},
                {S("J_SHORTTEXT2"), groep.GraadCode},
                {S("J_INTEGER3"), groep.Leerjaar},
                {S("J_SHORTTEXT3"), groep.LeerjaarCode},
                {S("J_SHORTTEXT1"), groep.Code},
                {S("J_LONGTEXT1"), groep.Omschrijving},
                {S("J_INTEGER4"), groep.Fin},
                {S("J_INTEGER5"), groep.Fin50},
                {S("J_INTEGER8"), groep.FinVrij},
                {S("J_INTEGER6"), groep.Reg1},
                {S("J_INTEGER7"), groep.Reg2}});

    for (const TLeeftijdsgroep& groep : Leeftijdsgroepen()) {
        int tellers[4] = {0, 0, 0, 0}; // fundable man, woman, regular man, woman
        for (const TLeerling& leerling : std::as_const(leerlingen)) {
            // Both limits are inclusive. A pupil whose age is -1, for want of a valid birth date,
            // falls in no range and is left out of these rows.
            if (leerling.Leeftijd < groep.Vanaf || leerling.Leeftijd > groep.Tot)
                continue;
            // The two tests are independent, so a pupil who is both fundable and regular raises
            // two counters.
            if (leerling.Financierbaar)
                ++tellers[leerling.Man ? 0 : 1];
            if (leerling.Regelmatig)
                ++tellers[leerling.Man ? 2 : 3];
        }
        Insert(session, jobID, 2,
               {{S("J_INTEGER1"), groep.Vanaf},
                {S("J_INTEGER2"), groep.Tot},
                {S("J_INTEGER4"), tellers[0]},
                {S("J_INTEGER5"), tellers[1]},
                {S("J_INTEGER6"), tellers[2]},
                {S("J_INTEGER7"), tellers[3]}});
    }

    // The official fees, then the experiment fees of the temporary projects.
    Gelden(session, jobID, school, datum, 0, 3);
    // Fills record types 5 and 6, since the call above has used 3 and also 4 for its attests.
    Gelden(session, jobID, school, datum, 4, 5);
    return {};
}

} // namespace

// For 15 February 2024 the school year started in 2023, so a pupil born in 2010 gets 13; from 1
// September 2024 the same pupil gets 14. The day and month of birth play no part.
int LeeftijdOp3112(const QDate& geboortedatum, const QDate& datum)
{
    if (!geboortedatum.isValid() || !datum.isValid())
        return -1;
    const int schooljaar = datum.month() >= 9 ? datum.year() : datum.year() - 1;
    return schooljaar - geboortedatum.year();
}

// The ranges join without gap or overlap, so an age from 0 to 999 fits exactly one. Statistieken
// relies on this to count a pupil in one group.
QList<TLeeftijdsgroep> Leeftijdsgroepen()
{
    return {{0, 5}, {6, 11}, {12, 17}, {18, 24}, {25, 64}, {65, 999}};
}

void RegisterDkostatistiekJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDKOStatistieken, {
                                                      .Execute = Statistieken,
                                                      .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                      .RightsKey = S(cRights),
                                                  });
}

} // namespace Dkostatistiekjobs
