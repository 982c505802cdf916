/*
 * Collects open invoices by direct debit in two steps that share the job's rows in JOBDATA.
 * Voorbereiden fills them with candidate invoices, all ticked, together with the mandate, address
 * and amounts found for them. Verwerken reads the rows that are still ticked, records them as a
 * batch, books a payment per invoice when asked to, and then updates the mandates used. The
 * invoices in a batch are left out of the next preparation unless the job data asks for them.
 */
#include "billing/Domicilieringjobs.h"

#include "billing/Betalingsboeking.h"
#include "billing/Betalingsjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QSqlQuery>

namespace Domicilieringjobs {

namespace {

using Betalingsjobs::JobBetalingen;

constexpr int cPosFactuurboek = 0;
constexpr int cPosVanJaar = 1;
constexpr int cPosVanMaand = 2;
constexpr int cPosTotJaar = 3;
constexpr int cPosTotMaand = 4;
// Zero, or a value that is not a number, means no filter on account period.
constexpr int cPosRekening = 5;
// When true, invoices that are already in a batch are offered again.
constexpr int cPosVerwerkt = 12;
constexpr int cPosSchuldeiser = 17;

// Reads a number leniently: " 12 " gives 12, while empty or unreadable text gives 0 instead of an
// error. Callers have to test for 0 where a value is required.
int Getal(const QVariantList& data, int index)
{
    bool ok = false;
    const int waarde = data.at(index).toString().trimmed().toInt(&ok);
    return ok ? waarde : 0;
}

// Accepts a real boolean as well as the texts "+", "1" and "true" in any case; everything else,
// such as "-", "0" or empty, is false.
bool Waar(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString tekst = value.toString().trimmed();
    return tekst == QLatin1String("+") || tekst == QLatin1String("1")
           || tekst.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The class group of a pupil on a day: the career line of that day, else the
// latest one.
QString Klasgroep(TEmbeddedSession& session, const QVariant& leerling, const QDate& datum)
{
    // Lines that cover the day rank 0 and the others 1; within a rank the latest end date wins,
    // then the highest id. The LEFT JOIN keeps a career line without a class group, so such a line
    // gives an empty code instead of falling back to an older group.
    QSqlQuery q = session.Exec(
        S("SELECT KG_CODE FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "WHERE IU_LEERLING_FK = :ID ORDER BY CASE WHEN LB_VAN <= :D AND LB_TOT >= :D THEN 0 ELSE 1 END, LB_TOT DESC, "
          "LB_ID DESC"),
        {{S("ID"), leerling}, {S("D"), datum}});
    return q.next() ? q.value(0).toString() : QString();
}

// The debtor's address: the mandate's own, else the official one, else
// the first; null when he has none.
QVariant Adres(TEmbeddedSession& session, const QString& typeIden, const QVariant& iden, const QVariant& mandaatAdres)
{
    const bool personeel = typeIden == QLatin1String("P");
    // The wanted address ranks 0, one of type 'O' 1 and the rest 2, with the lowest id first
    // within a rank. The search stays within the debtor's own addresses, so a mandate address that
    // is not his is passed over for the next choice.
    QSqlQuery q = session.Exec(
        personeel ? S("SELECT PA_ID FROM PERSONEELADRES WHERE PA_PERSONEEL_FK = :IDEN ORDER BY CASE WHEN PA_ID = :ADRES "
                      "THEN 0 WHEN PA_TYPEADRES_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O') "
                      "THEN 1 ELSE 2 END, PA_ID")
                  : S("SELECT LA_ID FROM LEERLINGADRES WHERE LA_LEERLING_FK = :IDEN ORDER BY CASE WHEN LA_ID = :ADRES "
                      "THEN 0 WHEN LA_TYPEADRES_FKP IN (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O') "
                      "THEN 1 ELSE 2 END, LA_ID"),
        {{S("IDEN"), iden}, {S("ADRES"), mandaatAdres.isNull() ? QVariant(-1) : mandaatAdres}});
    return q.next() ? q.value(0) : QVariant();
}

// One ticked invoice on its way to the batch. Factuur is the invoice's id, Document the number
// people see, and Open the amount to collect, above 0 in the list that Geselecteerd returns.
struct TRij
{
    qint64 Factuur = 0;
    int Document = 0;
    qint64 Mandaat = 0;
    qint64 Iden = 0;
    QString TypeIden;
    qint64 Open = 0;
};

// The selected rows of the batch with an open amount, in their order.
QList<TRij> Geselecteerd(TEmbeddedSession& session, int jobID)
{
    // J_INTEGER4 stands before J_INTEGER3 on purpose: the columns follow the field order of TRij,
    // mandate before identification, because the rows are filled by position.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER4, J_INTEGER3, J_SHORTTEXT1, "
                                 "COALESCE(J_CURRENCY1, 0) - COALESCE(J_CURRENCY2, 0) FROM JOBDATA "
                                 "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :RECORD "
                                 "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobBetalingen}, {S("RECORD"), RecordKandidaat}});
    QList<TRij> rijen;
    while (q.next()) {
        TRij rij{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                 q.value(4).toString().trimmed(), q.value(5).toLongLong()};
        // Open is the amount minus what was paid according to the job row: 50 with 20 paid
        // collects 30, and 50 with 50 paid drops out.
        if (rij.Open > 0)
            rijen.append(rij);
    }
    return rijen;
}

// The mandate after its collection: a following one, nothing left to
// report, and under the creditor's current identifier and name.
void WerkMandaatBij(TEmbeddedSession& session, qint64 mandaat, const QDate& datum)
{
    // Adds the creditor's present identifier and name to SCHULDEISERNAAM unless that pair is
    // already there, so repeated runs do not pile up copies. A null name is stored and compared as
    // an empty text, since null would not equal null. The generator value is drawn beforehand and
    // stays unused when nothing is inserted.
    session.Exec(S("INSERT INTO SCHULDEISERNAAM (SHN_ID, SHN_SCHULDEISER_FK, SHN_IDENTIFICATIE, SHN_NAAM, "
                   "SHN_VERANDERDDOOR, SHN_VERANDERDOP) "
                   "SELECT CAST(:SHN_ID AS INTEGER), SH_ID, SH_IDENTIFICATIE, COALESCE(SH_NAAM, ''), :QUMO_USER, :QUMO_NOW "
                   "FROM MANDAAT JOIN SCHULDEISER ON SH_ID = MD_SCHULDEISER_FK WHERE MD_ID = :MD_ID "
                   "AND NOT EXISTS (SELECT 1 FROM SCHULDEISERNAAM WHERE SHN_SCHULDEISER_FK = SH_ID "
                   "AND SHN_IDENTIFICATIE = SH_IDENTIFICATIE AND SHN_NAAM = COALESCE(SH_NAAM, ''))"),
                 {{S("SHN_ID"), session.NextGeneratorValue(S("GEN_SCHULDEISERNAAM"))}, {S("MD_ID"), mandaat}});
    // Has to follow the insert above, because the subselect looks up the name row that may just
    // have been made; when it finds none, the old reference stays. The first collection date is
    // set once and then kept, while the last one moves along: collections in March and April leave
    // March as first and April as last.
    session.Exec(S("UPDATE MANDAAT SET MD_EERSTE = '-', MD_EERSTEINTERN = '-', MD_WIJZIGIDENTIFICATIE = '-', "
                   "MD_WIJZIGIDENTIFICATIEINTERN = '-', MD_WIJZIGBANKREKENING = '-', MD_WIJZIGBANKREKENINGINTERN = '-', "
                   "MD_MIGRATIEDOM80 = '-', MD_MIGRATIEDOM80INTERN = '-', "
                   "MD_EERSTEINVORDERING = COALESCE(MD_EERSTEINVORDERING, :DATUM), MD_LAATSTEINVORDERING = :DATUM, "
                   "MD_SCHULDEISERNAAM_FK = COALESCE((SELECT MIN(SHN_ID) FROM SCHULDEISERNAAM "
                   "JOIN SCHULDEISER ON SH_ID = SHN_SCHULDEISER_FK WHERE SHN_SCHULDEISER_FK = MD_SCHULDEISER_FK "
                   "AND SHN_IDENTIFICATIE = SH_IDENTIFICATIE AND SHN_NAAM = COALESCE(SH_NAAM, '')), "
                   "MD_SCHULDEISERNAAM_FK), MD_VERANDERDDOOR = :QUMO_USER, MD_VERANDERDOP = :QUMO_NOW "
                   "WHERE MD_ID = :MD_ID"),
                 {{S("DATUM"), datum}, {S("MD_ID"), mandaat}});
}

} // namespace

// Fills the job with the candidate invoices of a book and period and answers no data of its own;
// the result is read from the job rows. An invoice without a usable mandate drops out through the
// JOIN, and a paid one in the loop.
TJobResult Voorbereiden(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    session.RequireRight(S(Rights), urRead);
    const int boek = Getal(data, cPosFactuurboek);
    const int schuldeiser = Getal(data, cPosSchuldeiser);
    // Counting months as year * 12 + month lets a range cross the turn of the year: 2023/11 to
    // 2024/2 becomes 24287 to 24290, four months.
    const int van = Getal(data, cPosVanJaar) * 12 + Getal(data, cPosVanMaand);
    const int tot = Getal(data, cPosTotJaar) * 12 + Getal(data, cPosTotMaand);
    const QDate uitvoering = Builtinjobs::DateOf(data.at(Betalingsjobs::PosDatum));
    if (boek <= 0 || schuldeiser <= 0)
        Builtinjobs::RaiseBadJobData(JobBetalingen);
    // Rows of an earlier preparation go first, so preparing again does not offer an invoice twice.
    // Job data that is refused above leaves them in place.
    Builtinjobs::ClearJobRows(session, JobBetalingen, jobID);
    // The debtor's latest active mandate of the creditor that has not ended
    // by the execution date.
    QSqlQuery q = session.Exec(
        S("SELECT CD_ID, CD_DOCUMENT, CD_DATE, CD_SUMTOTAL, "
          "COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = CD_ID), 0) AS BETAALD, "
          "CD_OGM, CD_IDEN_FK, CD_TYPEIDEN, ID_NAME, ID_FIRSTNAME, MD_ID, MD_IDENTIFICATIE, MD_ADRES_FK "
          "FROM COMMDOC "
          "JOIN MANDAAT ON MD_ID = (SELECT MAX(M.MD_ID) FROM MANDAAT M WHERE M.MD_SCHULDEISER_FK = :SH "
          "    AND M.MD_TYPEIDEN = CD_TYPEIDEN AND M.MD_IDEN_FK = CD_IDEN_FK AND M.MD_ACTIVE = '+' "
          "    AND (M.MD_STOPZETTING IS NULL OR M.MD_STOPZETTING > :DATUM)) "
          "WHERE CD_DETAILBOOK_FK = :BOEK AND CD_YEAR * 12 + CD_MONTH BETWEEN :VAN AND :TOT "
          "  AND (:AC = 0 OR CD_ACCOUNT_FK = :AC) "
          "  AND (:VERWERKT = 1 OR NOT EXISTS (SELECT 1 FROM DOMICILBATCHFACTUUR WHERE DBF_INVOICE_FK = CD_ID)) "
          "ORDER BY CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_ID"),
        {{S("SH"), schuldeiser},
         {S("DATUM"), uitvoering.isValid() ? uitvoering : QDate::currentDate()},
         {S("BOEK"), boek},
         {S("VAN"), van},
         {S("TOT"), tot},
         {S("AC"), Getal(data, cPosRekening)},
         {S("VERWERKT"), Waar(data.at(cPosVerwerkt)) ? 1 : 0}});
    while (q.next()) {
        const qint64 bedrag = q.value(3).toLongLong();
        const qint64 betaald = q.value(4).toLongLong();
        // Skips what is fully paid or overpaid, and also documents with a negative total and no
        // payments: 100 with 100 paid leaves 0 and is not offered.
        if (bedrag - betaald <= 0)
            continue;
        const QString typeIden = q.value(7).toString().trimmed();
        const QDate datum = Builtinjobs::DateOf(q.value(2));
        // The outer trim removes the space left over when either the name or the first name is
        // empty.
        const QString naam = (q.value(8).toString().trimmed() + QLatin1Char(' ') + q.value(9).toString().trimmed())
                                 .trimmed();
        // J_BOOLEAN1 starts as '+', so a row takes part in Verwerken unless it is unticked in
        // between. The columns must match what Geselecteerd reads: invoice, number, identification
        // and mandate in J_INTEGER1 to J_INTEGER4, amount and paid in J_CURRENCY1 and J_CURRENCY2.
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, "
                       "J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_SHORTTEXT1, J_DATE1, J_CURRENCY1, "
                       "J_CURRENCY2, J_TEXT1, J_LONGTEXT1, J_TEXT2, J_TEXT3) VALUES (:ID, :JOBID, :JOBTYPE, :RECORD, '+', "
                       ":FACTUUR, :DOCUMENT, :IDEN, :MANDAAT, :BOEK, :ADRES, :TYPEIDEN, :DATUM, :BEDRAG, :BETAALD, "
                       ":KLASGROEP, :NAAM, :DOMNR, :OGM)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("JOBTYPE"), JobBetalingen},
                      {S("RECORD"), RecordKandidaat},
                      {S("FACTUUR"), q.value(0)},
                      {S("DOCUMENT"), q.value(1)},
                      {S("IDEN"), q.value(6)},
                      {S("MANDAAT"), q.value(10)},
                      {S("BOEK"), boek},
                      {S("ADRES"), Adres(session, typeIden, q.value(6), q.value(12))},
                      {S("TYPEIDEN"), typeIden},
                      {S("DATUM"), datum},
                      {S("BEDRAG"), bedrag},
                      {S("BETAALD"), betaald},
                      {S("KLASGROEP"), typeIden == QLatin1String("L")
                                           ? Klasgroep(session, q.value(6), datum).left(50)
                                           : QString()},
                      {S("NAAM"), naam.left(80)},
                      {S("DOMNR"), q.value(11).toString().left(50)},
                      {S("OGM"), q.value(5).toString().left(50)}});
    }
    return {};
}

// Records the ticked invoices as a direct-debit batch; boeken decides whether payments are booked
// too. Booking asks for two extra insert rights, a financial book with type code '9' and an open
// period. These are tested before the first write.
TJobResult Verwerken(TEmbeddedSession& session, int jobID, const QVariantList& data, bool boeken)
{
    session.RequireRight(S(Rights), urEdit);
    if (boeken) {
        session.RequireRight(S(BetalingRights), urInsert);
        session.RequireRight(S(BetalingLijnRights), urInsert);
    }
    const int factuurboek = Getal(data, cPosFactuurboek);
    const int financieel = Getal(data, Betalingsjobs::PosFinancieelBoek);
    const int jaar = Getal(data, Betalingsjobs::PosJaar);
    const int maand = Getal(data, Betalingsjobs::PosMaand);
    const QDate datum = Builtinjobs::DateOf(data.at(Betalingsjobs::PosDatum));
    const QString bestand = data.at(Betalingsjobs::PosBestand).toString().trimmed();
    if (factuurboek <= 0 || !datum.isValid())
        Builtinjobs::RaiseBadJobData(JobBetalingen);
    if (boeken) {
        if (financieel <= 0 || jaar < 1 || maand < 1 || maand > 12)
            Builtinjobs::RaiseBadJobData(JobBetalingen);
        QSqlQuery b = session.Exec(S("SELECT P_CODE FROM DETAILBOEK JOIN PARMTAB ON P_ID = DB_TYPE_FKP "
                                     "WHERE DB_ID = :BOEK"),
                                   {{S("BOEK"), financieel}});
        if (!b.next() || b.value(0).toString().trimmed() != QLatin1String("9"))
            Builtinjobs::RaiseBadJobData(JobBetalingen);
        Betalingsboeking::WeigerAfgeslotenPeriode(session, financieel, jaar, maand,
                                                  S(Betalingsboeking::FinancieelAfgesloten));
    }
    const QList<TRij> rijen = Geselecteerd(session, jobID);
    // Leaves before the batch is inserted, so a run without ticked open invoices does not create
    // an empty batch.
    if (rijen.isEmpty())
        return {};

    const qint64 batch = session.NextGeneratorValue(S("GEN_DOMICILBATCH"));
    // Financial book, year and month are stored as null for a batch that is not booked, even when
    // the job data holds values for them.
    session.Exec(S("INSERT INTO DOMICILBATCH (DBA_ID, DBA_DETAILBOOK_FK, DBA_FINANCIAL_FK, DBA_YEAR, DBA_MONTH, "
                   "DBA_FILE, DBA_EXECUTION, DBA_BOOKED, DBA_CHANGEDBY, DBA_CHANGEDON) VALUES (:ID, :BOEK, :FIN, :JAAR, "
                   ":MAAND, :BESTAND, :DATUM, :GEBOEKT, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), batch},
                  {S("BOEK"), factuurboek},
                  {S("FIN"), boeken ? QVariant(financieel) : QVariant()},
                  {S("JAAR"), boeken ? QVariant(jaar) : QVariant()},
                  {S("MAAND"), boeken ? QVariant(maand) : QVariant()},
                  {S("BESTAND"), bestand.left(255)},
                  {S("DATUM"), datum},
                  {S("GEBOEKT"), boeken ? S("+") : S("-")}});

    int nummer = Getal(data, Betalingsjobs::PosEersteNummer);
    // Without a first number the numbering goes on after the book's last one in that year: when
    // LaatsteNummer answers 57, the first invoice gets 58 and the second 59.
    if (boeken && nummer <= 0)
        nummer = Betalingsboeking::LaatsteNummer(session, financieel, jaar) + 1;
    // The set tells whether a mandate was already met and the list keeps the order in which they
    // came, which a QSet does not preserve.
    QSet<qint64> mandaten;
    QList<qint64> volgorde;
    for (const TRij& rij : rijen) {
        // Stays null when nothing is booked, and DBF_PAYMDOC_FK with it; otherwise it takes the
        // answer of Boek, linking the batch line to its payment.
        QVariant document;
        if (boeken) {
            // Each invoice gets a payment document of its own with one line for the full open
            // amount, unlike the bank statement, where a document gathers several lines.
            Betalingsboeking::TBetalingsdocument doc;
            doc.Boek = financieel;
            doc.Jaar = jaar;
            doc.Maand = maand;
            doc.Nummer = nummer++;
            doc.Datum = datum;
            doc.Omschrijving = bestand + QLatin1Char(' ') + QString::number(rij.Document);
            Betalingsboeking::TBetalingsregel regel;
            regel.Iden = int(rij.Iden);
            regel.TypeIden = rij.TypeIden;
            regel.Factuur = rij.Factuur;
            regel.Bedrag = rij.Open;
            regel.Omschrijving = bestand;
            regel.Valuta = datum;
            document = Betalingsboeking::Boek(session, doc, {regel});
        }
        // This row is also what Voorbereiden looks for when it leaves out invoices that were
        // processed before, so it is written with and without booking.
        session.Exec(S("INSERT INTO DOMICILBATCHFACTUUR (DBF_ID, DBF_BATCH_FK, DBF_INVOICE_FK, DBF_MANDAAT_FK, "
                       "DBF_AMOUNT, DBF_PAYMDOC_FK) VALUES (:ID, :BATCH, :FACTUUR, :MANDAAT, :BEDRAG, :DOCUMENT)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_DOMICILBATCHFACTUUR"))},
                      {S("BATCH"), batch},
                      {S("FACTUUR"), rij.Factuur},
                      {S("MANDAAT"), rij.Mandaat},
                      {S("BEDRAG"), rij.Open},
                      {S("DOCUMENT"), document}});
        if (!mandaten.contains(rij.Mandaat)) {
            mandaten.insert(rij.Mandaat);
            volgorde.append(rij.Mandaat);
        }
    }
    // Runs after the loop and once per mandate: three invoices under one mandate make three batch
    // lines but one update.
    for (qint64 mandaat : std::as_const(volgorde))
        WerkMandaatBij(session, mandaat, datum);
    return {};
}

} // namespace Domicilieringjobs
