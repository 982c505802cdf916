/*
 * Runs the two accounting jobs: 214 totals sales or payments, 220 lists what is still open on
 * invoices and credit notes. Action 1 of job 214 writes the book list with every book unticked;
 * the other actions and job 220 then read the ticked books back under the same job id, so that
 * list must exist and be ticked first. Each run reads its job data into a small struct, adds up
 * amounts in sorted maps in memory and writes the result as JOBDATA rows at the end. Amounts stay
 * raw 64-bit integers throughout, and an amount spread over document lines is split so that the
 * shares add up to it exactly.
 */
#include "jobs/Boekhoudjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <tuple>

namespace {

using namespace Boekhoudjobs;

constexpr int cAlleBoeken = 99;
constexpr auto cAlleDetailboeken = "Alle detailboeken";
constexpr auto cExtra = "Extra";
constexpr auto cZonderRubriek = "Zonder rubriek";

// Removes the rows of a single record type, so the totals of job 214 can be replaced while the
// book list and its ticks under the same job id stay.
void Wis(TEmbeddedSession& session, int jobType, int jobID, int recordType)
{
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :T AND J_JOBID = :JOBID AND J_TYPERECORD = :R"),
                 {{S("T"), jobType}, {S("JOBID"), jobID}, {S("R"), recordType}});
}

// The share of `bedrag` that `deel` is of `geheel` (both raw amounts), rounded
// half away from zero.
qint64 Aandeel(qint64 bedrag, qint64 deel, qint64 geheel)
{
    // Parts can cancel each other out, such as 500 and -500. Returning 0 avoids a division by
    // zero, and Verdeel then puts the whole amount on the last part.
    if (geheel == 0)
        return 0;
    // The product of two 64-bit amounts may not fit in 64 bits, so it is formed in 128 bits.
    const __int128 teller = static_cast<__int128>(bedrag) * deel;
    __int128 q = teller / geheel;
    const __int128 rest = teller % geheel;
    const bool negatief = (teller < 0) != (geheel < 0);
    const __int128 absRest = rest < 0 ? -rest : rest;
    const __int128 absGeheel = geheel < 0 ? -static_cast<__int128>(geheel) : geheel;
    // Integer division cuts toward zero, so a remainder of half the divisor or more moves the
    // result one step away from zero. With 5 * 1 / 2 the quotient is 2 and the remainder 1, which
    // gives 3; with -5 it goes from -2 to -3.
    if (absRest * 2 >= absGeheel)
        q += negatief ? -1 : 1;
    return static_cast<qint64>(q);
}

// Spreads `bedrag` over the parts by their size; what rounding leaves goes to
// the last part, so the shares add up to the amount exactly.
QList<qint64> Verdeel(qint64 bedrag, const QList<qint64>& delen)
{
    QList<qint64> uit;
    qint64 geheel = 0;
    for (const qint64 d : delen)
        geheel += d;
    qint64 verdeeld = 0;
    for (int i = 0; i < delen.size(); ++i) {
        // The last part takes the amount less everything already handed out: 100 over three equal
        // parts gives 33, 33 and 34. An empty list of parts gives an empty result and the amount
        // would be lost, so both callers deal with a document without lines beforehand.
        const qint64 a = i + 1 == delen.size() ? bedrag - verdeeld : Aandeel(bedrag, delen.at(i), geheel);
        uit << a;
        verdeeld += a;
    }
    return uit;
}

// The books ticked in the book list of job 214 under the job id.
struct TBoek
{
    qint64 Id = 0;
    QString Code, Omschrijving, Type;
};

// Reads the rows of job 214 even when job 220 calls it, which is why the two jobs must run under
// one job id. The type is trimmed because Ids compares it exactly.
QList<TBoek> GetickteBoeken(TEmbeddedSession& session, int jobID)
{
    QList<TBoek> boeken;
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_TEXT1, J_LONGTEXT1, J_TEXT3 FROM JOBDATA WHERE J_JOBTYPE = :T "
                                 "AND J_JOBID = :JOBID AND J_TYPERECORD = :R AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("T"), JobBoekhoudTotalen}, {S("JOBID"), jobID}, {S("R"), RecordBoek}});
    while (q.next())
        boeken << TBoek{q.value(0).toLongLong(), q.value(1).toString().trimmed(), q.value(2).toString(),
                        q.value(3).toString().trimmed()};
    return boeken;
}

// Builds the text for an SQL IN list from the books of the given types. With no such book it gives
// -1, because an empty list between the brackets is not valid SQL.
QString Ids(const QList<TBoek>& boeken, const QStringList& types)
{
    QStringList ids;
    for (const TBoek& b : boeken)
        if (types.contains(b.Type))
            ids << QString::number(b.Id);
    // Numbers the job wrote itself, never text of the user.
    return ids.isEmpty() ? S("-1") : ids.join(S(", "));
}

// The rubric of a detail line (the copy on the line, else the article's).
constexpr auto cLijnRubriek =
    "SELECT L.CDD_AMOUNT, R.AG_CODE, R.AG_DESCRIPTION, R.AG_LEDGERSALES FROM COMMDET L "
    "LEFT JOIN ARTIKEL A ON A.AR_ID = L.CDD_ARTICLE_FK "
    "LEFT JOIN RUBRIEK R ON R.AG_ID = COALESCE(L.ARTIKELGROEP_ID, A.AR_ARTICLEGROUP_FK) "
    "WHERE L.CDD_COMMDOCUMENT_FK = :CD ORDER BY L.CDD_SERIAL, L.CDD_ID";

// One detail line with its rubric and the ledger account of that rubric. The rubric fields are
// empty when neither the line nor its article leads to a rubric, since the query uses left joins.
struct TLijn
{
    qint64 Bedrag = 0;
    QString Rubriek, RubriekOmschrijving;
    QVariant Grootboek;
};

// Runs one query per document. The fixed order by serial and id matters: Verdeel gives the
// rounding difference to the last line, so another order could move it to another rubric.
QList<TLijn> Lijnen(TEmbeddedSession& session, qint64 document)
{
    QList<TLijn> lijnen;
    QSqlQuery q = session.Exec(S(cLijnRubriek), {{S("CD"), document}});
    while (q.next())
        lijnen << TLijn{q.value(0).toLongLong(), q.value(1).toString().trimmed(), q.value(2).toString(), q.value(3)};
    return lijnen;
}

// --- job 214

struct TTotalenKeuze
{
    qint64 Hoofdgroep = 0;
    int VanJaar = 0, TotJaar = 0;
    QString VanCode, TotCode;
    int Posities = 0;
    bool PerRubriek = false;
    QString Diversen;
    bool MetSociaal = true, MetDubieus = true;
    int Actie = 0;
};

// Checks the number of values first, so the reads by index further on stay within the list. The
// action is read before the rest because it decides which other values count.
TTotalenKeuze LeesTotalen(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != WaardenTotalen)
        Builtinjobs::RaiseBadJobData(JobBoekhoudTotalen);
    TTotalenKeuze k;
    k.Actie = Builtinjobs::JobInt(data, 10, JobBoekhoudTotalen);
    if (k.Actie < ActieBoeken || k.Actie > 5)
        Builtinjobs::RaiseBadJobData(JobBoekhoudTotalen);
    k.Hoofdgroep = Builtinjobs::JobInt(data, 0, JobBoekhoudTotalen);
    // The book list needs only the main group; the period values are not looked at and keep their
    // defaults.
    if (k.Actie == ActieBoeken)
        return k;
    k.VanJaar = Builtinjobs::JobInt(data, 1, JobBoekhoudTotalen);
    k.VanCode = data.at(2).toString().trimmed();
    k.TotJaar = Builtinjobs::JobInt(data, 3, JobBoekhoudTotalen);
    k.TotCode = data.at(4).toString().trimmed();
    // A null stands for 0, every book apart. It is caught here because JobInt raises an error for
    // a value that does not convert to a number.
    k.Posities = data.at(5).isNull() ? 0 : Builtinjobs::JobInt(data, 5, JobBoekhoudTotalen);
    k.PerRubriek = data.at(6).toInt() == 1;
    k.Diversen = data.at(7).toString();
    // The job data says what to leave out and the fields say what to include, so 0 becomes true.
    k.MetSociaal = data.at(8).toInt() == 0;
    k.MetDubieus = data.at(9).toInt() == 0;
    return k;
}

// Starts afresh: the totals and the ticks of earlier runs under this job id go as well. The type
// code lands in J_TEXT3, where GetickteBoeken reads it to tell the books for sales (5 and 6) from
// those for payments (9).
void Boekenlijst(TEmbeddedSession& session, int jobID, qint64 hoofdgroep)
{
    Builtinjobs::ClearJobRows(session, JobBoekhoudTotalen, jobID);
    QSqlQuery q = session.Exec(
        S("SELECT DB_ID, DB_CODE, DB_DESCRIPTION, DB_SALESPURCH, P_CODE FROM DETAILBOEK "
          "JOIN PARMTAB ON P_ID = DB_TYPE_FKP WHERE DB_MAINGROUP_FK = :MG AND P_CODE IN ('5', '6', '9') "
          "ORDER BY P_CODE, DB_CODE, DB_ID"),
        {{S("MG"), hoofdgroep}});
    while (q.next())
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_TEXT1, "
                       "J_LONGTEXT1, J_TEXT2, J_TEXT3) VALUES (:ID, :JOBID, :T, :R, '-', :DB, :CODE, :OMS, :SP, :TYPE)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("T"), JobBoekhoudTotalen},
                      {S("R"), RecordBoek},
                      {S("DB"), q.value(0)},
                      {S("CODE"), q.value(1)},
                      {S("OMS"), q.value(2)},
                      {S("SP"), q.value(3)},
                      {S("TYPE"), q.value(4)}});
}

// The account periods from the first to the last: by year, then by code.
QMap<qint64, std::pair<int, QString>> Rekeningperiodes(TEmbeddedSession& session, const TTotalenKeuze& k)
{
    QMap<qint64, std::pair<int, QString>> periodes;
    // The limit to the main group holds only if some FACTDOSSIER row has DS_USEMAINGROUP set to
    // '+'. Without one, the periods of every main group take part.
    QSqlQuery q = session.Exec(S("SELECT AC_ID, AC_YEAR, AC_CODE FROM REKENINGPERIODE WHERE AC_MAINGROUP_FK = :MG "
                                 "OR NOT EXISTS (SELECT 1 FROM FACTDOSSIER WHERE DS_USEMAINGROUP = '+')"),
                               {{S("MG"), k.Hoofdgroep}});
    while (q.next()) {
        const int jaar = q.value(1).toInt();
        const QString code = q.value(2).toString().trimmed();
        // The code counts only in the first and last year. From 2023 "09" to 2024 "03", period
        // 2023 "10" is in, and 2024 "04" is out. Codes are compared as text, so their order is
        // that of the characters.
        const bool naVan = jaar > k.VanJaar || (jaar == k.VanJaar && code.compare(k.VanCode) >= 0);
        const bool voorTot = jaar < k.TotJaar || (jaar == k.TotJaar && code.compare(k.TotCode) <= 0);
        if (naVan && voorTot)
            periodes.insert(q.value(0).toLongLong(), {jaar, code});
    }
    return periodes;
}

// The key under which amounts are added up. The field order in the comparison is also the order in
// which Totalen writes its rows; a field left out of it would merge totals that differ only in
// that field.
struct TSleutel
{
    QString Groep;
    int Jaar = 0, Maand = 0;
    QString Periode, Code;
    bool operator<(const TSleutel& o) const
    {
        return std::tie(Groep, Jaar, Maand, Periode, Code) < std::tie(o.Groep, o.Jaar, o.Maand, o.Periode, o.Code);
    }
};

struct TSom
{
    QString Omschrijving;
    qint64 Bedrag = 0;
};

// The text that books share to be totalled together. With 2 positions, "VK01" and "VK02" both fall
// under "VK"; 0 keeps the full code. Actions 4 and 5 ignore the number of positions.
QString Boekgroep(const TTotalenKeuze& k, const QString& code)
{
    if (k.Actie >= 4 || k.Posities == cAlleBoeken)
        return S(cAlleDetailboeken);
    return k.Posities > 0 ? code.left(k.Posities) : code;
}

// The ledger account or rubric a line counts under, with its description.
std::pair<QString, QString> Groepering(const TTotalenKeuze& k, const TLijn& lijn)
{
    // Lines without a rubric or ledger account go under the caption from the job data, so their
    // amounts still show in the totals. Only grouping by rubric yields a description.
    if (k.PerRubriek)
        return lijn.Rubriek.isEmpty() ? std::pair{k.Diversen, QString()} : std::pair{lijn.Rubriek, lijn.RubriekOmschrijving};
    if (lijn.Grootboek.isNull() || lijn.Grootboek.toString().trimmed().isEmpty())
        return {k.Diversen, QString()};
    return {lijn.Grootboek.toString().trimmed(), QString()};
}

// A key seen for the first time starts at zero. The first description that is not empty is kept,
// also when later lines carry another one.
void Tel(QMap<TSleutel, TSom>& sommen, const TSleutel& sleutel, const QString& omschrijving, qint64 bedrag)
{
    TSom& som = sommen[sleutel];
    if (som.Omschrijving.isEmpty())
        som.Omschrijving = omschrijving;
    som.Bedrag += bedrag;
}

// Adds up the detail lines of the ticked invoice and credit-note books. The account period on the
// document decides whether it counts and which year and period it falls under; the month stays 0.
// A document without lines adds nothing.
void Verkopen(TEmbeddedSession& session, const TTotalenKeuze& k, const QList<TBoek>& boeken,
              const QMap<qint64, std::pair<int, QString>>& periodes, QMap<TSleutel, TSom>& sommen)
{
    QSqlQuery q = session.Exec(S("SELECT D.CD_ID, D.CD_ACCOUNT_FK, B.DB_CODE FROM COMMDOC D "
                                 "JOIN DETAILBOEK B ON B.DB_ID = D.CD_DETAILBOOK_FK WHERE D.CD_DETAILBOOK_FK IN (")
                               + Ids(boeken, {S("5"), S("6")}) + S(") ORDER BY D.CD_ID"));
    while (q.next()) {
        const auto periode = periodes.constFind(q.value(1).toLongLong());
        // A null account period would read as 0, so it is ruled out explicitly instead of being
        // looked up as an id.
        if (q.value(1).isNull() || periode == periodes.constEnd())
            continue;
        const QString groep = Boekgroep(k, q.value(2).toString().trimmed());
        for (const TLijn& lijn : Lijnen(session, q.value(0).toLongLong())) {
            const auto [code, omschrijving] = Groepering(k, lijn);
            Tel(sommen, TSleutel{groep, periode->first, 0, periode->second, code}, omschrijving, lijn.Bedrag);
        }
    }
}

// Two periods are at work: the account period of the invoice decides whether a payment line
// counts, while the year and month of the payment decide where it is totalled. The inner join on
// COMMDOC drops payment lines not allocated to a document.
void Betalingen(TEmbeddedSession& session, const TTotalenKeuze& k, const QList<TBoek>& boeken,
                const QMap<qint64, std::pair<int, QString>>& periodes, QMap<TSleutel, TSom>& sommen)
{
    QSqlQuery q = session.Exec(
        S("SELECT L.PDD_LOCALAMOUNT, L.PDD_INVOICE_FK, D.CD_ACCOUNT_FK, P.PD_YEAR, P.PD_MONTH, B.DB_CODE, W.P_CODE "
          "FROM PAYMDET L JOIN PAYMDOC P ON P.PD_ID = L.PDD_PAYMDOCUMENT_FK "
          "JOIN DETAILBOEK B ON B.DB_ID = P.PD_DETAILBOOK_FK JOIN COMMDOC D ON D.CD_ID = L.PDD_INVOICE_FK "
          "LEFT JOIN PARMTAB W ON W.P_ID = L.PDD_PAYMENT_FKP WHERE P.PD_DETAILBOOK_FK IN (")
        + Ids(boeken, {S("9")}) + S(") ORDER BY P.PD_YEAR, P.PD_MONTH, L.PDD_ID"));
    while (q.next()) {
        if (q.value(2).isNull() || !periodes.contains(q.value(2).toLongLong()))
            continue;
        const QString soort = q.value(6).toString().trimmed();
        if ((soort == QLatin1String("SOC") && !k.MetSociaal) || (soort == QLatin1String("DUB") && !k.MetDubieus))
            continue;
        const int jaar = q.value(3).toInt();
        const int maand = q.value(4).toInt();
        // Padded with zeros so that the text also sorts by time: year 2024 and month 3 give
        // "2024-03".
        const QString periode = S("%1-%2").arg(jaar, 4, 10, QLatin1Char('0')).arg(maand, 2, 10, QLatin1Char('0'));
        const QString groep = Boekgroep(k, q.value(5).toString().trimmed());
        const QList<TLijn> lijnen = Lijnen(session, q.value(1).toLongLong());
        const qint64 bedrag = q.value(0).toLongLong();
        // Without lines there is nothing to spread over, so the full payment goes under the
        // caption for lines without an account or rubric.
        if (lijnen.isEmpty()) {
            Tel(sommen, TSleutel{groep, jaar, maand, periode, k.Diversen}, QString(), bedrag);
            continue;
        }
        QList<qint64> delen;
        for (const TLijn& lijn : lijnen)
            delen << lijn.Bedrag;
        // A payment of 5000 on lines of 6000 and 4000 gives shares of 3000 and 2000, each counted
        // under the account or rubric of its own line.
        const QList<qint64> aandelen = Verdeel(bedrag, delen);
        for (int i = 0; i < lijnen.size(); ++i) {
            const auto [code, omschrijving] = Groepering(k, lijnen.at(i));
            Tel(sommen, TSleutel{groep, jaar, maand, periode, code}, omschrijving, aandelen.at(i));
        }
    }
}

TJobResult Totalen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TTotalenKeuze k = LeesTotalen(jobData);
    if (k.Actie == ActieBoeken) {
        Boekenlijst(session, jobID, k.Hoofdgroep);
        return {};
    }
    // Only the totals are cleared. Clearing every row of the job here would also remove the ticks
    // that the next statement reads.
    Wis(session, JobBoekhoudTotalen, jobID, RecordTotaal);
    const QList<TBoek> boeken = GetickteBoeken(session, jobID);
    const auto periodes = Rekeningperiodes(session, k);
    QMap<TSleutel, TSom> sommen;
    // LeesTotalen lets through only 1 to 5, and 1 has returned above, so the other branch handles
    // 3 and 5.
    if (k.Actie == 2 || k.Actie == 4)
        Verkopen(session, k, boeken, periodes, sommen);
    else
        Betalingen(session, k, boeken, periodes, sommen);
    for (auto it = sommen.cbegin(); it != sommen.cend(); ++it)
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_TEXT1, J_INTEGER1, J_INTEGER2, "
                       "J_TEXT2, J_TEXT3, J_LONGTEXT1, J_CURRENCY1) VALUES (:ID, :JOBID, :T, :R, :GROEP, :JAAR, "
                       ":MAAND, :PERIODE, :CODE, :OMS, :BEDRAG)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("T"), JobBoekhoudTotalen},
                      {S("R"), RecordTotaal},
                      {S("GROEP"), it.key().Groep.left(50)},
                      {S("JAAR"), it.key().Jaar},
                      {S("MAAND"), it.key().Maand},
                      {S("PERIODE"), it.key().Periode.left(50)},
                      {S("CODE"), it.key().Code.left(50)},
                      {S("OMS"), it.value().Omschrijving.left(80)},
                      {S("BEDRAG"), it.value().Bedrag}});
    return {};
}

// --- job 220

struct TOpenKeuze
{
    // Months counted as year * 12 + month, the same sum the queries make, so a range across years
    // is a plain BETWEEN.
    int Van = 0, Tot = 0;
    qint64 Rekeningperiode = -1;
    bool BetalingenInPeriode = false;
    qint64 Hoofdgroep = 0;
    int Rapport = 0;
};

TOpenKeuze LeesOpenstaande(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != WaardenOpenstaande)
        Builtinjobs::RaiseBadJobData(JobOpenstaande);
    const auto getal = [&data](int i) { return Builtinjobs::JobInt(data, i, JobOpenstaande); };
    TOpenKeuze k;
    const int vanMaand = getal(1);
    const int totMaand = getal(3);
    // A month outside 1 to 12 would pass for one of another year: month 13 of 2023 gives 24289,
    // just as month 1 of 2024 does.
    if (vanMaand < 1 || vanMaand > 12 || totMaand < 1 || totMaand > 12)
        Builtinjobs::RaiseBadJobData(JobOpenstaande);
    k.Van = getal(0) * 12 + vanMaand;
    k.Tot = getal(2) * 12 + totMaand;
    k.Rekeningperiode = data.at(4).toLongLong();
    k.BetalingenInPeriode = data.at(5).toBool();
    k.Hoofdgroep = data.at(6).toLongLong();
    k.Rapport = getal(7);
    return k;
}

// Serves as a single document, as a running sum per book or rubric, and as a warning. Fields that
// do not apply keep their defaults, so a sum has no date and no document number.
struct TOpenRij
{
    QString Boek, Omschrijving, Rubriek, RubriekOmschrijving;
    int Jaar = 0, Maand = 0;
    qint64 Document = 0;
    QDate Datum;
    qint64 Totaal = 0, Betaald = 0, Open = 0;
};

void Schrijf(TEmbeddedSession& session, int jobID, int recordType, const TOpenRij& r)
{
    session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_TEXT1, J_LONGTEXT1, J_TEXT2, "
                   "J_LONGTEXT2, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_DATE1, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3) "
                   "VALUES (:ID, :JOBID, :T, :R, :BOEK, :OMS, :RUB, :RUBOMS, :JAAR, :MAAND, :DOC, :DATUM, :TOTAAL, "
                   ":BETAALD, :OPEN)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                  {S("JOBID"), jobID},
                  {S("T"), JobOpenstaande},
                  {S("R"), recordType},
                  {S("BOEK"), r.Boek.left(50)},
                  {S("OMS"), r.Omschrijving.left(80)},
                  {S("RUB"), r.Rubriek.left(50)},
                  {S("RUBOMS"), r.RubriekOmschrijving.left(80)},
                  {S("JAAR"), r.Jaar},
                  {S("MAAND"), r.Maand},
                  {S("DOC"), r.Document},
                  {S("DATUM"), r.Datum.isValid() ? QVariant(r.Datum) : QVariant()},
                  {S("TOTAAL"), r.Totaal},
                  {S("BETAALD"), r.Betaald},
                  {S("OPEN"), r.Open}});
}

// Adds the three amounts only; the caller fills in the book and its description.
void Tel(TOpenRij& som, const TOpenRij& r)
{
    som.Totaal += r.Totaal;
    som.Betaald += r.Betaald;
    som.Open += r.Open;
}

TJobResult Openstaande(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TOpenKeuze k = LeesOpenstaande(jobData);
    // Clears the rows of job 220 only. The ticked books are stored under job 214 and remain for
    // the next statement.
    Builtinjobs::ClearJobRows(session, JobOpenstaande, jobID);
    const QList<TBoek> boeken = GetickteBoeken(session, jobID);
    // Keyed by book code, like the sums further on. Books with the same code therefore share one
    // total, with the description of the last one read.
    QMap<QString, QString> omschrijvingen;
    for (const TBoek& b : boeken)
        omschrijvingen.insert(b.Code, b.Omschrijving);
    QString sql = S("SELECT D.CD_ID, B.DB_CODE, D.CD_YEAR, D.CD_MONTH, D.CD_DOCUMENT, D.CD_DATE, D.CD_SUMTOTAL, "
                    "D.ID_NAME, D.ID_FIRSTNAME FROM COMMDOC D JOIN DETAILBOEK B ON B.DB_ID = D.CD_DETAILBOOK_FK "
                    "WHERE D.CD_DETAILBOOK_FK IN (")
                  + Ids(boeken, {S("5"), S("6")})
                  + S(") AND D.CD_YEAR * 12 + D.CD_MONTH BETWEEN :VAN AND :TOT");
    TParamValues params{{S("VAN"), k.Van}, {S("TOT"), k.Tot}};
    // The condition and its parameter are added together, so the statement never has a placeholder
    // without a value.
    if (k.Rekeningperiode != -1) {
        sql += S(" AND D.CD_ACCOUNT_FK = :AC");
        params.append({S("AC"), k.Rekeningperiode});
    }
    sql += S(" ORDER BY B.DB_CODE, D.CD_YEAR, D.CD_MONTH, D.CD_DOCUMENT, D.CD_ID");
    QSqlQuery q = session.Exec(sql, params);
    const bool perRubriek = k.Rapport == 3 || k.Rapport == 4;
    QMap<QString, TOpenRij> perBoek;
    QMap<std::pair<QString, QString>, TOpenRij> rubrieken;
    QList<TOpenRij> documenten;
    QList<std::pair<int, TOpenRij>> waarschuwingen;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        QString betaaldSql = S("SELECT COALESCE(SUM(L.PDD_LOCALAMOUNT), 0) FROM PAYMDET L "
                               "JOIN PAYMDOC P ON P.PD_ID = L.PDD_PAYMDOCUMENT_FK WHERE L.PDD_INVOICE_FK = :CD");
        TParamValues betaaldParams{{S("CD"), id}};
        // Counts only payments made in the same range of months as the documents. Otherwise later
        // payments also lower the open amount.
        if (k.BetalingenInPeriode) {
            betaaldSql += S(" AND P.PD_YEAR * 12 + P.PD_MONTH BETWEEN :VAN AND :TOT");
            betaaldParams.append({S("VAN"), k.Van});
            betaaldParams.append({S("TOT"), k.Tot});
        }
        QSqlQuery b = session.Exec(betaaldSql, betaaldParams);
        TOpenRij doc;
        doc.Boek = q.value(1).toString().trimmed();
        doc.Jaar = q.value(2).toInt();
        doc.Maand = q.value(3).toInt();
        doc.Document = q.value(4).toLongLong();
        doc.Datum = Builtinjobs::DateOf(q.value(5));
        doc.Totaal = q.value(6).toLongLong();
        doc.Betaald = b.next() ? b.value(0).toLongLong() : 0;
        doc.Open = doc.Totaal - doc.Betaald;
        doc.Omschrijving = (q.value(7).toString().trimmed() + S(" ") + q.value(8).toString().trimmed()).trimmed();
        // Leaves out a settled document before anything is added up, so the totals and paid
        // amounts per book cover only documents with something open, and a settled document gives
        // no warning either. One paid beyond its total has an open amount other than 0 and stays
        // in.
        if (doc.Open == 0)
            continue;
        TOpenRij& boek = perBoek[doc.Boek];
        boek.Boek = doc.Boek;
        boek.Omschrijving = omschrijvingen.value(doc.Boek);
        Tel(boek, doc);
        documenten << doc;
        // The reports per book and per document need no detail lines, which saves a query for each
        // document.
        if (!perRubriek)
            continue;
        const QList<TLijn> lijnen = Lijnen(session, id);
        qint64 lijnTotaal = 0;
        for (const TLijn& l : lijnen)
            lijnTotaal += l.Bedrag;
        // The warning carries the difference in its total, and the document is still processed
        // below.
        if (lijnTotaal != doc.Totaal) {
            TOpenRij w = doc;
            w.Totaal = doc.Totaal - lijnTotaal;
            w.Betaald = w.Open = 0;
            waarschuwingen << std::pair{RecordSomVerschil, w};
        }
        // Report 4 uses an empty book in the key, so equal rubric codes of different books come
        // together in one row.
        const QString boekSleutel = k.Rapport == 3 ? doc.Boek : QString();
        // Adds to the row of one rubric. The paid amount is derived as total less open, so the
        // three sums agree whatever the rounding of the shares.
        const auto tel = [&](const QString& code, const QString& omschrijving, qint64 totaal, qint64 open) {
            TOpenRij& r = rubrieken[{boekSleutel, code}];
            r.Boek = boekSleutel;
            r.Omschrijving = omschrijvingen.value(boekSleutel);
            r.Rubriek = code;
            r.RubriekOmschrijving = omschrijving;
            r.Totaal += totaal;
            r.Betaald += totaal - open;
            r.Open += open;
        };
        // Paid beyond the total: the lines are paid, the rest is extra.
        const bool teVeel = (doc.Totaal >= 0 && doc.Betaald > doc.Totaal) || (doc.Totaal < 0 && doc.Betaald < doc.Totaal);
        // With a total of 10000 and 12000 paid, the warning shows 2000, and the rubric "Extra"
        // gets total 0, paid 2000 and open -2000. The lines of such a document are not counted
        // under their own rubrics.
        if (teVeel) {
            TOpenRij w = doc;
            w.Totaal = doc.Betaald - doc.Totaal;
            w.Betaald = w.Open = 0;
            waarschuwingen << std::pair{RecordExtraBetaald, w};
            tel(S(cExtra), S(cExtra), 0, doc.Open);
            continue;
        }
        // Lines that add up to 0 give no proportion to share by, so the document goes as a whole
        // to the group without a rubric.
        if (lijnen.isEmpty() || lijnTotaal == 0) {
            tel(QString(), S(cZonderRubriek), doc.Totaal, doc.Open);
            continue;
        }
        QList<qint64> delen;
        for (const TLijn& l : lijnen)
            delen << l.Bedrag;
        // With a total of 10000, 5000 open and lines of 7500 and 2500, the open shares are 3750
        // and 1250. The total is spread too, instead of using the line amounts themselves, so the
        // rubrics add up to the document total even when the lines do not.
        const QList<qint64> open = Verdeel(doc.Open, delen);
        const QList<qint64> totaal = Verdeel(doc.Totaal, delen);
        for (int i = 0; i < lijnen.size(); ++i) {
            const TLijn& l = lijnen.at(i);
            tel(l.Rubriek, l.Rubriek.isEmpty() ? S(cZonderRubriek) : l.RubriekOmschrijving, totaal.at(i), open.at(i));
        }
    }
    if (k.Rapport == 2) {
        for (const TOpenRij& r : std::as_const(documenten))
            Schrijf(session, jobID, RecordTotaal, r);
    } else if (perRubriek) {
        // The map sorts by book and then rubric code. The warnings follow under their own record
        // types, which keeps them apart from the totals.
        for (const TOpenRij& r : std::as_const(rubrieken))
            Schrijf(session, jobID, RecordTotaal, r);
        for (const auto& [soort, r] : std::as_const(waarschuwingen))
            Schrijf(session, jobID, soort, r);
    } else {
        // Reached by report 1 and by any number other than 2, 3 and 4, since the report number is
        // not checked when it is read.
        for (const TOpenRij& r : std::as_const(perBoek))
            Schrijf(session, jobID, RecordTotaal, r);
    }
    return {};
}

} // namespace

namespace Boekhoudjobs {

// Called by RegisterBuiltinJobs. Job 220 depends on job 214 being registered too, as its ticked
// books come from the list that job makes.
void RegisterBoekhoudJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobBoekhoudTotalen,
        {.Execute = &Totalen, .Clean = [](TEmbeddedSession&, int, const QVariant&) {}, .RightsKey = S("*")});
    server.RegisterJobHandler(JobOpenstaande, {
                                                  .Execute = &Openstaande,
                                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                  .RightsKey = S("*"),
                                              });
}

} // namespace Boekhoudjobs
