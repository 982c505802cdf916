/*
 * Finds documents on which more was paid than they ask, and later books the money paid back.
 * Voorbereiden writes one preselected job row per such document under job type 224. Boeken runs as
 * an action of another job but reads those 224 rows under the same job ID, so the preparation has
 * to come first and its rows must still be there. Between the two, the tick in J_BOOLEAN1 and the
 * amount in J_CURRENCY2 decide what is booked. Amounts are whole numbers in units of 1/10000
 * throughout; they become text only for display.
 */
#include "billing/Betaalopdrachtjobs.h"

#include "billing/Betalingsboeking.h"
#include "billing/Betalingsjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QSqlQuery>

namespace Betaalopdrachtjobs {

namespace {

// Positions in the 12 values of job 224. Boeken gets a different list and uses the positions of
// Betalingsjobs.
constexpr int cPosBoek = 0;
constexpr int cPosVanJaar = 1;
constexpr int cPosVanMaand = 2;
constexpr int cPosTotJaar = 3;
constexpr int cPosTotMaand = 4;
constexpr int cPosRekening = 5;
constexpr int cPosBeperken = 10;
constexpr int cPosFinancieel = 11;
constexpr auto cBetalingRights = "TfDFinForm";
constexpr auto cBetalingLijnRights = "TfDFinDetForm";

// Reads a whole number that may arrive as text. Anything unreadable becomes 0, which the callers
// then refuse or take as "not given". The index isn't checked here, so the length of the list must
// be checked before the call.
int Getal(const QVariantList& data, int index)
{
    bool ok = false;
    const int waarde = data.at(index).toString().trimmed().toInt(&ok);
    return ok ? waarde : 0;
}

// Takes a real boolean as well as the texts "-1", "1" and "true" in any case. Every other value,
// an empty one included, counts as not limited.
bool Beperkt(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString tekst = value.toString().trimmed();
    return tekst == QLatin1String("-1") || tekst == QLatin1String("1")
           || tekst.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void Leeg(TEmbeddedSession& session, int jobID)
{
    Builtinjobs::ClearJobRows(session, JobVoorbereiding, jobID);
}

// An amount in units of 1/10000 as the list shows it: 1.234,50.
QString Tekst(qint64 bedrag)
{
    // The locale is fixed, so the text doesn't change with the settings of the server: 15000 gives
    // 1,50.
    return QLocale(QLocale::Dutch, QLocale::Belgium).toString(double(bedrag) / 10000.0, 'f', 2);
}

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // The handler is registered with the key "*", so the right on the screen is asked here.
    session.RequireRight(S(Rights), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() != Waarden)
        Builtinjobs::RaiseBadJobData(JobVoorbereiding);
    const int boek = Getal(data, cPosBoek);
    // Year times 12 plus month puts the periods on one line across the turn of the year: December
    // 2023 is 24288 and January 2024 is 24289. The query compares documents by the same sum, and a
    // first period after the last one simply finds nothing.
    const int van = Getal(data, cPosVanJaar) * 12 + Getal(data, cPosVanMaand);
    const int tot = Getal(data, cPosTotJaar) * 12 + Getal(data, cPosTotMaand);
    const bool beperkt = Beperkt(data.at(cPosBeperken));
    const int financieel = Getal(data, cPosFinancieel);
    // The financial book matters only in the limited case, where it selects the payments that
    // count; otherwise payments of every book are summed.
    if (boek <= 0 || (beperkt && financieel <= 0))
        Builtinjobs::RaiseBadJobData(JobVoorbereiding);
    // Old rows go only after the checks, and they must go before the inserts, or a second
    // preparation would list each document twice.
    Leeg(session, jobID);
    // Limited: the chosen book's documents and the financial book's
    // payments; else every invoice and credit-note book of the chosen
    // book's main group and every payment.
    QSqlQuery q = session.Exec(
        S("SELECT CD_ID, CD_IDEN_FK, CD_TYPEIDEN, CD_SUMTOTAL, "
          "COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET JOIN PAYMDOC ON PD_ID = PDD_PAYMDOCUMENT_FK "
          "          WHERE PDD_INVOICE_FK = CD_ID AND (:BEPERKT = 0 OR PD_DETAILBOOK_FK = :FIN)), 0) AS BETAALD, "
          "ID_NAME, ID_FIRSTNAME, DB_CODE, CD_DOCUMENT, CD_DATE, "
          "CASE WHEN CD_TYPEIDEN = 'P' THEN PS_BANKREKENING ELSE LL_BANKREKENING END, "
          "CASE WHEN CD_TYPEIDEN = 'P' THEN PS_BANKREKENINGBIC ELSE LL_BANKREKENINGBIC END "
          "FROM COMMDOC "
          "JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK "
          "LEFT JOIN PARMTAB T ON T.P_ID = DB_TYPE_FKP "
          "LEFT JOIN LEERLING ON LL_ID = CD_IDEN_FK AND CD_TYPEIDEN <> 'P' "
          "LEFT JOIN PERSONEEL ON PS_ID = CD_IDEN_FK AND CD_TYPEIDEN = 'P' "
          "WHERE ((:BEPERKT = 1 AND CD_DETAILBOOK_FK = :BOEK) "
          "       OR (:BEPERKT = 0 AND DB_MAINGROUP_FK = (SELECT B.DB_MAINGROUP_FK FROM DETAILBOEK B WHERE B.DB_ID = :BOEK) "
          "           AND DB_SALESPURCH = 'C' AND T.P_CODE IN ('5', '6'))) "
          "  AND CD_YEAR * 12 + CD_MONTH BETWEEN :VAN AND :TOT "
          "  AND (:AC = 0 OR CD_ACCOUNT_FK = :AC) "
          "ORDER BY CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_ID"),
        {{S("BEPERKT"), beperkt ? 1 : 0},
         {S("FIN"), financieel},
         {S("BOEK"), boek},
         {S("VAN"), van},
         {S("TOT"), tot},
         {S("AC"), Getal(data, cPosRekening)}});
    while (q.next()) {
        const qint64 totaal = q.value(3).toLongLong();
        const qint64 betaald = q.value(4).toLongLong();
        // Negative when the school owes money. A credit note of -500000 with nothing paid gives
        // -500000, and an invoice of 1000000 paid twice gives 1000000 - 2000000 = -1000000. Once a
        // refund of -500000 is booked on that credit note, the difference is 0 and the document
        // drops out of a next preparation that counts the payment.
        const qint64 verschil = totaal - betaald;
        // Only what the school owes: more paid than the document asks.
        if (verschil >= 0)
            continue;
        const QString typeIden = q.value(2).toString().trimmed();
        const QString naam = q.value(5).toString().trimmed();
        const QString voornaam = q.value(6).toString().trimmed();
        const QDate datum = Builtinjobs::DateOf(q.value(9));
        QString klasgroep;
        if (typeIden != QLatin1String("P")) {
            // Takes the class of the career line that covers the document date. Failing that, the
            // line with the latest end date is used, and a pupil without any line keeps an empty
            // class.
            QSqlQuery k = session.Exec(
                S("SELECT KG_CODE FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID "
                  "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK WHERE IU_LEERLING_FK = :ID "
                  "ORDER BY CASE WHEN LB_VAN <= :D AND LB_TOT >= :D THEN 0 ELSE 1 END, LB_TOT DESC, LB_ID DESC"),
                {{S("ID"), q.value(1)}, {S("D"), datum}});
            if (k.next())
                klasgroep = k.value(0).toString();
        }
        const QString mededeling =
            S("Terugbetaling ") + q.value(7).toString().trimmed() + QLatin1Char(' ') + q.value(8).toString();
        // The row starts ticked. J_CURRENCY2 holds the amount to transfer as a positive number,
        // J_CURRENCY4 starts out equal to it, and J_CURRENCY5 keeps the signed difference. J_TEXT6
        // and J_TEXT4 hold the names in capitals because Boeken sorts on them.
        session.Exec(
            S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_INTEGER2, "
              "J_SHORTTEXT1, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5, J_TEXT6, J_TEXT7, J_TEXT8, J_LONGTEXT1, "
              "J_LONGTEXT3, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_CURRENCY4, J_CURRENCY5) "
              "VALUES (:ID, :JOBID, :JOBTYPE, :RECORD, '+', :DOCUMENT, :IDEN, :TYPEIDEN, :NAAM, :VOORNAAM, '', "
              ":VOORNAAMSORT, :REKENING, :NAAMSORT, :TOTAALTEKST, :BIC, :KLASGROEP, :MEDEDELING, :TOTAAL, "
              ":OVERSCHRIJVEN, :BETAALD, :OPEN, :VERSCHIL)"),
            {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
             {S("JOBID"), jobID},
             {S("JOBTYPE"), JobVoorbereiding},
             {S("RECORD"), RecordBetaling},
             {S("DOCUMENT"), q.value(0)},
             {S("IDEN"), q.value(1)},
             {S("TYPEIDEN"), typeIden.left(1)},
             {S("NAAM"), naam.left(50)},
             {S("VOORNAAM"), voornaam.left(50)},
             {S("VOORNAAMSORT"), voornaam.toUpper().left(50)},
             {S("REKENING"), q.value(10).toString().trimmed().left(50)},
             {S("NAAMSORT"), naam.toUpper().left(50)},
             {S("TOTAALTEKST"), Tekst(totaal)},
             {S("BIC"), q.value(11).toString().trimmed().left(50)},
             {S("KLASGROEP"), klasgroep.left(80)},
             {S("MEDEDELING"), mededeling.left(80)},
             {S("TOTAAL"), totaal},
             {S("OVERSCHRIJVEN"), -verschil},
             {S("BETAALD"), betaald},
             {S("OPEN"), -verschil},
             {S("VERSCHIL"), verschil}});
    }
}

TJobResult Voorbereid(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    Voorbereiden(session, jobID, jobData);
    return {};
}

void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Leeg(session, jobID);
}

} // namespace

void RegisterBetaalopdrachtJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobVoorbereiding,
                              {.Execute = &Voorbereid, .Clean = &Clean, .RightsKey = S("*")});
}

// Books one payment document per ticked row. Rights, job data, the kind of book and the period are
// all checked before the first document is made, so a refusal on these leaves nothing half booked.
// The length of the data is checked by the caller.
TJobResult Boeken(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    session.RequireRight(S(Rights), urEdit);
    session.RequireRight(S(cBetalingRights), urInsert);
    session.RequireRight(S(cBetalingLijnRights), urInsert);
    const int financieel = Getal(data, Betalingsjobs::PosFinancieelBoek);
    const int jaar = Getal(data, Betalingsjobs::PosJaar);
    const int maand = Getal(data, Betalingsjobs::PosMaand);
    const QDate datum = Builtinjobs::DateOf(data.at(Betalingsjobs::PosDatum));
    const QString bestand = data.at(Betalingsjobs::PosBestand).toString().trimmed();
    if (financieel <= 0 || jaar < 1 || maand < 1 || maand > 12 || !datum.isValid())
        Builtinjobs::RaiseBadJobData(Betalingsjobs::JobBetalingen);
    QSqlQuery b = session.Exec(S("SELECT P_CODE FROM DETAILBOEK JOIN PARMTAB ON P_ID = DB_TYPE_FKP WHERE DB_ID = :BOEK"),
                               {{S("BOEK"), financieel}});
    // The book must have type code 9. An unknown book, or one without a type, gives no row and is
    // refused in the same way.
    if (!b.next() || b.value(0).toString().trimmed() != QLatin1String("9"))
        Builtinjobs::RaiseBadJobData(Betalingsjobs::JobBetalingen);
    // One check covers the whole batch, since every document gets the same book, year and month.
    Betalingsboeking::WeigerAfgeslotenPeriode(session, financieel, jaar, maand,
                                                  S(Betalingsboeking::FinancieelAfgesloten));

    // Holds what booking needs of a job row, so that all rows are read before the first insert.
    struct TRij
    {
        qint64 Document;
        int Iden;
        QString TypeIden;
        qint64 Bedrag;
        QString Nummer;
    };
    QList<TRij> rijen;
    // Unticked rows and rows whose amount was brought down to zero or less are passed over. J_ID
    // closes the sort order, so that the numbers are handed out in a fixed sequence.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_SHORTTEXT1, J_CURRENCY2, CD_DOCUMENT FROM JOBDATA "
                                 "LEFT JOIN COMMDOC ON CD_ID = J_INTEGER1 "
                                 "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :RECORD "
                                 "AND J_BOOLEAN1 = '+' AND J_CURRENCY2 > 0 "
                                 "ORDER BY J_TEXT6, J_TEXT4, CD_YEAR, CD_MONTH, CD_DOCUMENT, J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobVoorbereiding}, {S("RECORD"), RecordBetaling}});
    while (q.next())
        rijen.append({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString().trimmed(),
                      q.value(3).toLongLong(), q.value(4).toString()});

    // Without a usable first number, the count goes on after the highest one of the book in that
    // year. With 40 as the highest, three rows become 41, 42 and 43.
    int nummer = Getal(data, Betalingsjobs::PosEersteNummer);
    if (nummer <= 0)
        nummer = Betalingsboeking::LaatsteNummer(session, financieel, jaar) + 1;
    for (const TRij& rij : std::as_const(rijen)) {
        Betalingsboeking::TBetalingsdocument doc;
        doc.Boek = financieel;
        doc.Jaar = jaar;
        doc.Maand = maand;
        doc.Nummer = nummer++;
        doc.Datum = datum;
        doc.Omschrijving = bestand + QLatin1Char(' ') + rij.Nummer;
        Betalingsboeking::TBetalingsregel regel;
        regel.Iden = rij.Iden;
        // A row without a type is booked as a pupil's.
        regel.TypeIden = rij.TypeIden.isEmpty() ? S("L") : rij.TypeIden;
        regel.Factuur = rij.Document;
        // Money going out: the refund settles what was paid too much.
        regel.Bedrag = -rij.Bedrag;
        regel.Omschrijving = bestand;
        regel.Valuta = datum;
        // A document with a single line for each row, so every refund has its own number.
        Betalingsboeking::Boek(session, doc, {regel});
    }
    return {};
}

} // namespace Betaalopdrachtjobs
