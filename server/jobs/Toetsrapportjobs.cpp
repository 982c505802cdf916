/*
 * Builds the rows behind three printed test lists: a per-pupil report of one period's tests, a
 * year overview with a column per period, and a class list with a column per learning area. Each
 * handler unpacks its job data, removes what an earlier run left under the job id, queries pupils
 * and results, and stores finished rows. The report writes ordinary job rows; the other two share
 * the PUNTENLIJST table, where PuntenlijstRij inserts text cells and WisPuntenlijst deletes them.
 * Points stay scaled integers until Tekst formats them, so rounding for display comes last.
 */
#include "jobs/Toetsrapportjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <functional>

namespace {

using namespace Toetsrapportjobs;

// Bits of the options number in the job data, tested independently in ToetsenRapport: 37 (1 + 4 +
// 32) asks for the appreciation, the average and the report comment.
constexpr int cOpmerkingen = 1;
constexpr int cKlasnummer = 2;
constexpr int cGemiddelde = 4;
constexpr int cMediaan = 8;
constexpr int cVakresultaat = 16;
constexpr int cRapportOpmerking = 32;

// The average (halves away from zero) or the median of the points; the
// median of an even count is the mean of the middle two.
qint64 Statistiek(QList<qint64> punten, bool mediaan)
{
    // Guards the division below and the index n / 2 - 1. The callers test for an empty list
    // themselves, so this 0 never reaches a report as if it were a result.
    if (punten.isEmpty())
        return 0;
    // Adding half the count before the integer division does the rounding, which holds for sums
    // from 0 up: 10 and 15 give (25 + 1) / 2 = 13 for a mean of 12.5.
    if (!mediaan) {
        qint64 som = 0;
        for (const qint64 p : std::as_const(punten))
            som += p;
        return (som + punten.size() / 2) / punten.size();
    }
    // The list came in by value, so sorting leaves the caller's order alone.
    std::sort(punten.begin(), punten.end());
    const qsizetype n = punten.size();
    // Four sorted values 10, 20, 35, 40 take indexes 1 and 2: (20 + 35 + 1) / 2 = 28 for 27.5.
    // With three values the index is 1, the middle one.
    return n % 2 ? punten.at(n / 2) : (punten.at(n / 2 - 1) + punten.at(n / 2) + 1) / 2;
}

// Writes one type 1 row per pupil and test, or a single type 2 row for a pupil without tests.
// Optional fields are added only when their bit is set, so a reader finds them absent rather than
// zero.
TJobResult ToetsenRapport(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    Builtinjobs::JobInt(data, 0, JobToetsenRapport);
    const int klas = Builtinjobs::JobInt(data, 1, JobToetsenRapport);
    const int periode = Builtinjobs::JobInt(data, 2, JobToetsenRapport);
    const int opties = Builtinjobs::JobInt(data, 3, JobToetsenRapport);
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobToetsenRapport);
    Builtinjobs::ClearJobRows(session, JobToetsenRapport, jobID);

    struct TLeerling
    {
        QVariant LL, LB, IU;
    };
    QList<TLeerling> leerlingen;
    QSqlQuery ll = session.Exec(
        S("SELECT LL_ID, LB_ID, LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE KG_KLAS_FK = :KL_ID AND LB_ID = (SELECT MIN(L2.LB_ID) FROM LOOPBAAN L2 JOIN KLASGROEP K2 "
          "ON K2.KG_ID = L2.LB_KLASGROEP_FK WHERE L2.LB_INUIT_FK = LOOPBAAN.LB_INUIT_FK AND K2.KG_KLAS_FK = :KL_ID) ")
            + ((opties & cKlasnummer) ? S("ORDER BY LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LL_ID")
                                      : S("ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID")),
        {{S("KL_ID"), klas}});
    while (ll.next())
        leerlingen.append({ll.value(0), ll.value(1), ll.value(2)});

    // The tests of the period in the groups of the class's pupils, with the
    // points every member got (for the class average and median).
    QHash<qint64, QList<qint64>> puntenPerToets;
    // Filters on the period alone, not on the class, so a test's statistics cover everyone with
    // points for it, including group members from other classes. Missing and negative points stay
    // out. Loading all of it once avoids a query per test and pupil.
    QSqlQuery alle = session.Exec(S("SELECT TR_TOETS_FK, TR_PUNTEN FROM TOETSRESULTAAT JOIN TOETS ON TT_ID = TR_TOETS_FK "
                                    "WHERE TT_PERIODE_FK = :PE_ID AND TR_PUNTEN IS NOT NULL AND TR_PUNTEN >= 0"),
                                  {{S("PE_ID"), periode}});
    while (alle.next())
        puntenPerToets[alle.value(0).toLongLong()].append(alle.value(1).toLongLong());

    QList<std::pair<int, TParamValues>> rijen;
    // Numbers the pupils from 1 in list order; pupils without tests take a number too.
    int volgnummer = 0;
    for (const TLeerling& l : std::as_const(leerlingen)) {
        ++volgnummer;
        QVariant commentaar;
        // Fetched once per pupil and then repeated on each of that pupil's rows.
        if (opties & cRapportOpmerking) {
            QSqlQuery c = session.Exec(S("SELECT TO_OPMERKING FROM TOETSRAPPORTOPMERKING WHERE TO_INUIT_FK = :IU_ID "
                                         "AND TO_PERIODE_FK = :PE_ID"),
                                       {{S("IU_ID"), l.IU}, {S("PE_ID"), periode}});
            if (c.next())
                commentaar = c.value(0);
        }
        // Tests are found through group membership and results are left-joined, so a test the
        // pupil has no result for still gives a row with empty points. The area comes from the
        // test itself or else from its domain; it selects the stored area result and leads the
        // sort order.
        QSqlQuery t = session.Exec(
            S("SELECT TT_ID, TT_INGLEERDOMEIN_FK, TR_PUNTEN, TR_LETTER, TR_APPRECIATIE, TV_PUNTEN FROM TOETS "
              "JOIN TOETSLEERLINGGROEPDETAIL ON TLD_TOETSLEERLINGGROEP_FK = TT_LEERLINGGROEP_FK "
              "AND TLD_INUIT_FK = :IU_ID "
              "LEFT JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK "
              "LEFT JOIN INGLEERGEBIED ON ILG_ID = COALESCE(TT_INGLEERGEBIED_FK, ILM_INGLEERGEBIED_FK) "
              "LEFT JOIN TOETSRESULTAAT ON TR_TOETS_FK = TT_ID AND TR_INUIT_FK = :IU_ID "
              "LEFT JOIN TOETSVAKRESULTAAT ON TV_INUIT_FK = :IU_ID AND TV_PERIODE_FK = :PE_ID "
              "AND TV_INGLEERGEBIED_FK = ILG_ID "
              "WHERE TT_PERIODE_FK = :PE_ID ORDER BY ILG_VOLGORDE, ILG_ID, ILM_VOLGORDE, ILM_ID, TT_DATUM, TT_ID"),
            {{S("IU_ID"), l.IU}, {S("PE_ID"), periode}});
        bool toetsen = false;
        while (t.next()) {
            toetsen = true;
            TParamValues rij = {{S("J_INTEGER1"), l.LL}, {S("J_INTEGER2"), l.LB}, {S("J_INTEGER3"), l.IU},
                                {S("J_INTEGER4"), t.value(0)}, {S("J_INTEGER5"), t.value(1)},
                                {S("J_INTEGER6"), volgnummer}, {S("J_INTEGER7"), periode},
                                {S("J_CURRENCY1"), t.value(2)}, {S("J_SHORTTEXT1"), t.value(3)}};
            if (opties & cOpmerkingen)
                rij.append({S("J_EXTRALONGTEXT1"), t.value(4)});
            // Average and median share J_CURRENCY2; when both bits are set the median wins.
            if (opties & (cGemiddelde | cMediaan)) {
                // A test nobody has points for yields an empty list here, and the row then carries
                // no J_CURRENCY2 at all.
                const QList<qint64> punten = puntenPerToets.value(t.value(0).toLongLong());
                if (!punten.isEmpty())
                    rij.append({S("J_CURRENCY2"), Statistiek(punten, (opties & cMediaan) != 0)});
            }
            // The stored result belongs to the whole area, so the same value returns on each test
            // row of that area.
            if (opties & cVakresultaat)
                rij.append({S("J_CURRENCY3"), t.value(5)});
            if (opties & cRapportOpmerking)
                rij.append({S("J_MEMO"), commentaar});
            rijen.append({1, rij});
        }
        // Keeps a pupil without tests on the report; the comment is null here unless its option
        // was set.
        if (!toetsen)
            rijen.append({2, {{S("J_INTEGER1"), l.LL}, {S("J_INTEGER2"), l.LB}, {S("J_INTEGER3"), l.IU},
                              {S("J_INTEGER6"), volgnummer}, {S("J_INTEGER7"), periode}, {S("J_MEMO"), commentaar}}});
    }
    // Written in the order gathered: by pupil, then by area, domain and test date.
    for (const auto& [type, rij] : std::as_const(rijen))
        session.InsertJobRow(JobToetsenRapport, jobID, type, rij);
    return TJobResult{};
}

// Number of cell columns in a PUNTENLIJST row. The handlers stop reading periods or areas at this
// count, and PuntenlijstRij ignores cells beyond it.
constexpr int cKolommen = 40;
// Points are stored as integers with four implied decimals: 725000 stands for 72.5.
constexpr qint64 cEenheid = 10000;

// Column numbers are padded to two digits: 7 gives PL_KOLOM07.
QString Kolom(int i) { return S("PL_KOLOM%1").arg(i, 2, 10, QLatin1Char('0')); }

// A result on 100 as the list shows it: "65", "72,5".
QString Tekst(double waarde)
{
    // Rounds to one decimal first, then drops a zero decimal: 72.46 becomes "72,5" and 65.04
    // becomes "65".
    QString t = QString::number(qRound(waarde * 10) / 10.0, 'f', 1);
    if (t.endsWith(S(".0")))
        t.chop(2);
    return t.replace(u'.', u',');
}

// Inserts one list row under a fresh generator id. What the type number means depends on the
// calling job, and the three pointers may be null for heading and summary rows.
void PuntenlijstRij(TEmbeddedSession& session, int jobID, int klas, int type, int volgorde, const QVariant& loopbaan,
                    const QVariant& gebied, const QVariant& domein, const QStringList& kolommen)
{
    QString velden = S("PL_ID, PL_JOBID, PL_KLAS_FK, PL_TYPE, PL_VOLGORDE, PL_POINTER1_FK, PL_POINTER2_FK, PL_POINTER3_FK");
    QString namen = S(":ID, :JOB, :KL, :TYPE, :VOLGORDE, :P1, :P2, :P3");
    TParamValues waarden{{S("ID"), session.NextGeneratorValue(S("GEN_PUNTENLIJST"))},
                         {S("JOB"), jobID},
                         {S("KL"), klas},
                         {S("TYPE"), type},
                         {S("VOLGORDE"), volgorde},
                         {S("P1"), loopbaan},
                         {S("P2"), gebied},
                         {S("P3"), domein}};
    // Only columns that have a cell are named in the statement; column names come from the loop
    // index, while the texts are bound as parameters.
    for (int i = 0; i < kolommen.size() && i < cKolommen; ++i) {
        velden += S(", ") + Kolom(i + 1);
        namen += S(", :K%1").arg(i + 1);
        // Cells are cut to 10 characters, which matters for the period and area codes rather than
        // for the short numbers.
        waarden.append({S("K%1").arg(i + 1), kolommen.at(i).left(10)});
    }
    session.Exec(S("INSERT INTO PUNTENLIJST (") + velden + S(") VALUES (") + namen + S(")"), waarden);
}

struct TKlasLeerling
{
    QVariant LB, IU;
};

// One entry per enrolment in the class, by name, using the same lowest-career-line rule as
// ToetsenRapport but without the class number order.
QList<TKlasLeerling> KlasLeerlingen(TEmbeddedSession& session, int klas)
{
    QList<TKlasLeerling> leerlingen;
    QSqlQuery q = session.Exec(
        S("SELECT LB_ID, LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE KG_KLAS_FK = :KL_ID AND LB_ID = (SELECT MIN(L2.LB_ID) FROM LOOPBAAN L2 JOIN KLASGROEP K2 "
          "ON K2.KG_ID = L2.LB_KLASGROEP_FK WHERE L2.LB_INUIT_FK = LOOPBAAN.LB_INUIT_FK AND K2.KG_KLAS_FK = :KL_ID) "
          "ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID"),
        {{S("KL_ID"), klas}});
    while (q.next())
        leerlingen.append({q.value(0), q.value(1)});
    return leerlingen;
}

// Serves both as the first step of the two list jobs, so a rerun under the same id replaces its
// rows, and as their Clean handler. The unused parameter is there for the handler signature.
void WisPuntenlijst(TEmbeddedSession& session, int jobID, const QVariant&)
{
    session.Exec(S("DELETE FROM PUNTENLIJST WHERE PL_JOBID = :J"), {{S("J"), jobID}});
}

// Row types: 0 the heading with period codes, 1 an area of a pupil, 2 a domain of a pupil or that
// pupil's overall average. Cell n of each row belongs to period n of the heading.
TJobResult ToetsOverzicht(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int instelling = Builtinjobs::JobInt(data, 0, JobToetsOverzicht);
    const int klas = Builtinjobs::JobInt(data, 1, JobToetsOverzicht);
    const int modus = Builtinjobs::JobInt(data, 2, JobToetsOverzicht);
    // The size test must come before data.at(3), which may not be called out of range.
    if (jobID <= 0 || data.size() < 4)
        Builtinjobs::RaiseBadJobData(JobToetsOverzicht);
    const QDate werkdatum = data.at(3).toDateTime().date();
    WisPuntenlijst(session, jobID, {});

    // The periods of the test model of the work date's school year.
    QList<QVariant> periodes;
    QStringList codes;
    // The model is matched by code, a T followed by the trimmed school year code; both end dates
    // of the school year count as inside it.
    QSqlQuery p = session.Exec(
        S("SELECT PE_ID, PE_CODE FROM PERIODEMODELPERIODE JOIN PERIODEMODEL ON MP_ID = PE_PERIODEMODEL_FK "
          "JOIN SCHOOLJAAR ON MP_CODE = 'T' || TRIM(SJ_CODE) "
          "WHERE MP_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGEXT >= :DATUM "
          "ORDER BY PE_VOLGORDE, PE_ID"),
        {{S("IS_ID"), instelling}, {S("DATUM"), werkdatum}});
    while (p.next() && periodes.size() < cKolommen) {
        periodes << p.value(0);
        codes << p.value(1).toString().trimmed();
    }
    // The old rows are already gone at this point, so without periods the list ends up empty.
    if (periodes.isEmpty())
        return TJobResult{};
    PuntenlijstRij(session, jobID, klas, 0, 0, {}, {}, {}, codes);

    // Runs on across all pupils, so the order number alone sorts the whole list.
    int volgorde = 0;
    for (const TKlasLeerling& l : KlasLeerlingen(session, klas)) {
        // The pupil's points tests of the year: area, domain, period, result on 100.
        struct TToets
        {
            QVariant Gebied, Domein, Periode;
            double Op100;
        };
        QList<TToets> toetsen;
        // Requiring a maximum above 0 keeps the conversion to a scale of 100 from dividing by
        // zero.
        QSqlQuery t = session.Exec(
            S("SELECT COALESCE(TT_INGLEERGEBIED_FK, ILM_INGLEERGEBIED_FK), TT_INGLEERDOMEIN_FK, TT_PERIODE_FK, "
              "TR_PUNTEN, TT_INGAVEMAX FROM TOETSRESULTAAT JOIN TOETS ON TT_ID = TR_TOETS_FK "
              "LEFT JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK "
              "WHERE TR_INUIT_FK = :IU_ID AND TR_PUNTEN IS NOT NULL AND TR_PUNTEN >= 0 AND TT_INGAVEMAX > 0"),
            {{S("IU_ID"), l.IU}});
        while (t.next())
            if (periodes.contains(t.value(2)))
                toetsen.append({t.value(0), t.value(1), t.value(2),
                                t.value(3).toDouble() / cEenheid * 100.0 / t.value(4).toDouble()});
        // Makes one cell per period from the tests the predicate accepts. Every test weighs the
        // same whatever its maximum: 15 out of 20 and 40 out of 50 give (75 + 80) / 2, shown as
        // "77,5". A period without matching tests gets an empty cell, not 0.
        const auto gemiddelde = [&](const std::function<bool(const TToets&)>& welke) {
            QStringList kolommen;
            for (const QVariant& periode : std::as_const(periodes)) {
                double som = 0;
                int n = 0;
                for (const TToets& x : std::as_const(toetsen))
                    if (x.Periode == periode && welke(x)) {
                        som += x.Op100;
                        ++n;
                    }
                kolommen << (n ? Tekst(som / n) : QString());
            }
            return kolommen;
        };
        // The mode is a pair of bits: 1 adds the area rows, 2 the domain rows, 3 both. Area rows
        // show the stored area results; domain rows are calculated from the tests.
        if (modus & 1) {
            // An area qualifies through a test of one of the pupil's groups or through a stored
            // result, in whatever period, so a row can have only empty cells.
            QSqlQuery g = session.Exec(
                S("SELECT ILG_ID FROM INGLEERGEBIED WHERE ILG_ID IN (SELECT COALESCE(TT_INGLEERGEBIED_FK, "
                  "ILM_INGLEERGEBIED_FK) FROM TOETS JOIN TOETSLEERLINGGROEPDETAIL ON TLD_TOETSLEERLINGGROEP_FK = "
                  "TT_LEERLINGGROEP_FK LEFT JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK WHERE TLD_INUIT_FK = "
                  ":IU_ID) OR ILG_ID IN (SELECT TV_INGLEERGEBIED_FK FROM TOETSVAKRESULTAAT WHERE TV_INUIT_FK = :IU_ID) "
                  "ORDER BY ILG_VOLGORDE, ILG_ID"),
                {{S("IU_ID"), l.IU}});
            QList<QVariant> gebieden;
            while (g.next())
                gebieden << g.value(0);
            for (const QVariant& gebied : std::as_const(gebieden)) {
                QStringList kolommen;
                for (const QVariant& periode : std::as_const(periodes)) {
                    QSqlQuery v = session.Exec(S("SELECT TV_PUNTEN FROM TOETSVAKRESULTAAT WHERE TV_INUIT_FK = :IU_ID "
                                                 "AND TV_PERIODE_FK = :PE_ID AND TV_INGLEERGEBIED_FK = :ILG_ID"),
                                               {{S("IU_ID"), l.IU}, {S("PE_ID"), periode}, {S("ILG_ID"), gebied}});
                    kolommen << (v.next() && !v.value(0).isNull() ? Tekst(v.value(0).toDouble() / cEenheid) : QString());
                }
                PuntenlijstRij(session, jobID, klas, 1, ++volgorde, l.LB, gebied, {}, kolommen);
            }
        }
        if (modus & 2) {
            QSqlQuery d = session.Exec(
                S("SELECT ILM_ID, ILM_INGLEERGEBIED_FK FROM INGLEERDOMEIN WHERE ILM_ID IN (SELECT TT_INGLEERDOMEIN_FK "
                  "FROM TOETS JOIN TOETSLEERLINGGROEPDETAIL ON TLD_TOETSLEERLINGGROEP_FK = TT_LEERLINGGROEP_FK "
                  "WHERE TLD_INUIT_FK = :IU_ID) ORDER BY ILM_VOLGORDE, ILM_ID"),
                {{S("IU_ID"), l.IU}});
            QList<std::pair<QVariant, QVariant>> domeinen;
            while (d.next())
                domeinen.append({d.value(0), d.value(1)});
            for (const auto& [domein, gebied] : std::as_const(domeinen))
                PuntenlijstRij(session, jobID, klas, 2, ++volgorde, l.LB, gebied, domein,
                               gemiddelde([&](const TToets& x) { return x.Domein == domein; }));
            // Closes the pupil's domain rows with the average over all tests, including those
            // without a domain, which no row above covers. It is told apart by its empty area and
            // domain pointers.
            PuntenlijstRij(session, jobID, klas, 2, ++volgorde, l.LB, {}, {},
                           gemiddelde([](const TToets&) { return true; }));
        }
    }
    return TJobResult{};
}

// Row types differ from ToetsOverzicht: 1 the heading with area codes, 2 a pupil, 3 the median, 4
// the average. Without any area these rows are still written, with no cells.
TJobResult ResultatenPerLeergebied(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int klas = Builtinjobs::JobInt(data, 0, JobResultatenPerLeergebied);
    const int periode = Builtinjobs::JobInt(data, 1, JobResultatenPerLeergebied);
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobResultatenPerLeergebied);
    WisPuntenlijst(session, jobID, {});
    const QList<TKlasLeerling> leerlingen = KlasLeerlingen(session, klas);
    // The areas with a result of a pupil of the class in the period.
    QList<QVariant> gebieden;
    QStringList codes;
    QSqlQuery g = session.Exec(
        S("SELECT ILG_ID, OLG_CODE FROM INGLEERGEBIED JOIN OFFLEERGEBIED ON OLG_ID = ILG_OFFLEERGEBIED_FK "
          "WHERE ILG_ID IN (SELECT TV_INGLEERGEBIED_FK FROM TOETSVAKRESULTAAT JOIN LOOPBAAN ON LB_INUIT_FK = TV_INUIT_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK WHERE KG_KLAS_FK = :KL_ID AND TV_PERIODE_FK = :PE_ID) "
          "ORDER BY ILG_VOLGORDE, ILG_ID"),
        {{S("KL_ID"), klas}, {S("PE_ID"), periode}});
    while (g.next() && gebieden.size() < cKolommen) {
        gebieden << g.value(0);
        codes << g.value(1).toString().trimmed();
    }
    PuntenlijstRij(session, jobID, klas, 1, 0, {}, {}, {}, codes);
    // Shares its index with gebieden and therefore with the cells of each row.
    QList<QList<qint64>> perGebied(gebieden.size());
    int volgorde = 0;
    for (const TKlasLeerling& l : leerlingen) {
        QStringList kolommen;
        for (qsizetype i = 0; i < gebieden.size(); ++i) {
            QSqlQuery v = session.Exec(S("SELECT TV_PUNTEN FROM TOETSVAKRESULTAAT WHERE TV_INUIT_FK = :IU_ID "
                                         "AND TV_PERIODE_FK = :PE_ID AND TV_INGLEERGEBIED_FK = :ILG_ID"),
                                       {{S("IU_ID"), l.IU}, {S("PE_ID"), periode}, {S("ILG_ID"), gebieden.at(i)}});
            // A missing or null result leaves an empty cell, which keeps later areas in their own
            // column, and stays out of the median and average.
            if (v.next() && !v.value(0).isNull()) {
                perGebied[i] << v.value(0).toLongLong();
                kolommen << Tekst(v.value(0).toDouble() / cEenheid);
            } else {
                kolommen << QString();
            }
        }
        PuntenlijstRij(session, jobID, klas, 2, ++volgorde, l.LB, {}, {}, kolommen);
    }
    QStringList mediaan, gemiddelde;
    // Works on the stored integers: 650000, 700000 and 800000 give a median of 700000, shown as
    // "70", and an average of 716667, shown as "71,7".
    for (const QList<qint64>& punten : std::as_const(perGebied)) {
        mediaan << (punten.isEmpty() ? QString() : Tekst(double(Statistiek(punten, true)) / cEenheid));
        gemiddelde << (punten.isEmpty() ? QString() : Tekst(double(Statistiek(punten, false)) / cEenheid));
    }
    PuntenlijstRij(session, jobID, klas, 3, ++volgorde, {}, {}, {}, mediaan);
    PuntenlijstRij(session, jobID, klas, 4, ++volgorde, {}, {}, {}, gemiddelde);
    return TJobResult{};
}

} // namespace

namespace Toetsrapportjobs {

// Binds each job number to its handler. The two list jobs also get a Clean, as their rows live in
// PUNTENLIJST.
void RegisterToetsrapportJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobToetsenRapport, {.Execute = &ToetsenRapport, .RightsKey = S("*")});

    // Both pairs must have the same type for this braced list to compile, so the two handlers need
    // identical signatures.
    for (const auto& [job, execute] :
         {std::pair{JobToetsOverzicht, &ToetsOverzicht}, std::pair{JobResultatenPerLeergebied, &ResultatenPerLeergebied}}) {
        server.RegisterJobHandler(job, {.Execute = execute, .Clean = &WisPuntenlijst, .RightsKey = S("*")});
    }
}

} // namespace Toetsrapportjobs
