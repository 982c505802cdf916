/*
 * Turns the movements the CODA screen left in JOBDATA into report rows or into booked payments.
 * Rapporten replaces its own record type and books nothing, so it can run again. Boeken first
 * reads the ticked rows into memory, grouped by paper statement, then hands the groups to
 * Betalingsboeking::Boek and updates pupils' bank accounts last. Its checks on rights, job data
 * and the closed period come before the first write.
 */
#include "billing/Codajobs.h"

#include "billing/Betalingsboeking.h"
#include "billing/Betalingsjobs.h"

#include "Embeddedserver.h"
#include "checks/Bankiban.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace Codajobs {

namespace {

using Betalingsjobs::JobBetalingen;

constexpr auto cDocumentRights = "TfDFinForm";
constexpr auto cLijnenRights = "TfDFinDetForm";
constexpr auto cLeerlingRights = "TLeerlingBrowseForm";

QVariant Waarde(const QSqlQuery& q, const char* kolom)
{
    return q.value(QString::fromLatin1(kolom));
}

// The payment method given to the booked lines: a PAYM entry marked standard wins over the one
// with code '3', and the lowest P_ID decides among equals. Null when neither exists.
QVariant DefaultBetaalwijze(TEmbeddedSession& session)
{
    QSqlQuery q = session.Exec(
        S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'PAYM' AND (P_STANDAARD = '+' OR P_CODE = '3') "
          "ORDER BY CASE WHEN P_STANDAARD = '+' THEN 0 ELSE 1 END, P_ID"));
    return q.next() ? q.value(0) : QVariant();
}

} // namespace

void Rapporten(TEmbeddedSession& session, int jobID, const QVariantList&)
{
    // Earlier report rows of this job go first; otherwise a second run would list the movements
    // twice.
    session.Exec(
        S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :RECORD"),
        {{S("JOBID"), jobID}, {S("JOBTYPE"), JobBetalingen}, {S("RECORD"), RecordRapport}});
    // A subselect instead of a join keeps a movement without a matched document, with a null
    // BANKREKENING. The new rows get job type 206, so this query on job type 1 does not meet them.
    QSqlQuery q =
        session.Exec(S("SELECT J.*, (SELECT DB_BANKACCOUNTFIRM_FK FROM COMMDOC JOIN DETAILBOEK ON DB_ID = "
                       "CD_DETAILBOOK_FK "
                       "WHERE CD_ID = J.J_INTEGER1) AS BANKREKENING "
                       "FROM JOBDATA J WHERE J.J_JOBID = :JOBID AND J.J_JOBTYPE = 1 AND J.J_TYPERECORD = 1 "
                       "ORDER BY J.J_INTEGER5, J.J_ID"),
                     {{S("JOBID"), jobID}});
    while (q.next()) {
        TParamValues velden;
        for (const char* kolom :
             {"J_BOOLEAN1", "J_BOOLEAN2", "J_INTEGER1", "J_INTEGER2", "J_INTEGER5", "J_INTEGER6", "J_DATE1",
              "J_CURRENCY1", "J_CURRENCY3", "J_CURRENCY4", "J_SHORTTEXT2", "J_LONGTEXT2", "J_LONGTEXT4",
              "J_TEXT2", "J_TEXT3", "J_TEXT8", "J_TEXT9"})
            velden << TParamValue{QString::fromLatin1(kolom), Waarde(q, kolom)};
        velden << TParamValue{S("J_INTEGER7"), Waarde(q, "BANKREKENING")};
        // The communication is spread over two columns, joined without a separator and cut: 200
        // and 100 characters give 300, of which 255 stay.
        velden << TParamValue{
            S("J_EXTRALONGTEXT1"),
            (Waarde(q, "J_LONGTEXT1").toString() + Waarde(q, "J_LONGTEXT3").toString()).left(255)};
        session.InsertJobRow(JobBetalingen, jobID, RecordRapport, velden);
    }
}

void Boeken(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    session.RequireRight(S(cDocumentRights), urInsert);
    session.RequireRight(S(cLijnenRights), urInsert);
    const int boek = Builtinjobs::JobInt(data, Betalingsjobs::PosFinancieelBoek, JobBetalingen);
    const int jaar = Builtinjobs::JobInt(data, Betalingsjobs::PosJaar, JobBetalingen);
    const int maand = Builtinjobs::JobInt(data, Betalingsjobs::PosMaand, JobBetalingen);
    int nummer = Builtinjobs::JobInt(data, Betalingsjobs::PosEersteNummer, JobBetalingen);
    const QDate datum = data.at(Betalingsjobs::PosDatum).toDate();
    const QString bestand = data.at(Betalingsjobs::PosBestand).toString();
    const bool aanpassen = data.at(PosAanpassen).toBool();
    // A first number below 1 is refused here; the direct-debit booking picks a number itself in
    // that case.
    if (!datum.isValid() || maand < 1 || maand > 12 || nummer < 1 || bestand.trimmed().isEmpty())
        Builtinjobs::RaiseBadJobData(JobBetalingen);

    QSqlQuery financieel = session.Exec(S("SELECT 1 FROM DETAILBOEK JOIN PARMTAB T ON T.P_ID = DB_TYPE_FKP "
                                          "WHERE DB_ID = :BOEK AND T.P_CODE = '9'"),
                                        {{S("BOEK"), boek}});
    if (!financieel.next())
        Builtinjobs::RaiseBadJobData(JobBetalingen);
    // The client asks first; the server refuses too.
    Betalingsboeking::WeigerAfgeslotenPeriode(session, boek, jaar, maand, S(PeriodeAfgesloten));

    const QVariant betaalwijze = DefaultBetaalwijze(session);
    // Lacking the edit right on pupils is no error: the payments are still booked and the accounts
    // stay as they are.
    const bool leerlingen = aanpassen && (session.UserRights(S(cLeerlingRights)) & urEdit) != 0;
    QSqlQuery q = session.Exec(
        S("SELECT J_INTEGER1, J_INTEGER2, J_SHORTTEXT2, J_INTEGER6, J_CURRENCY1, J_DATE1, J_LONGTEXT1, "
          "J_LONGTEXT3, "
          "J_TEXT2 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = 1 AND J_TYPERECORD = 1 "
          "AND J_BOOLEAN1 = '+' AND J_INTEGER2 IS NOT NULL ORDER BY J_INTEGER6, J_INTEGER5, J_ID"),
        {{S("JOBID"), jobID}});
    struct TStuk
    {
        int Afschrift = 0;
        QList<Betalingsboeking::TBetalingsregel> Regels;
    };
    QList<TStuk> stukken;
    QList<std::pair<int, QString>> rekeningen;
    while (q.next()) {
        const int afschrift = Waarde(q, "J_INTEGER6").toInt();
        // Compares with the last group only, which relies on the query sorting on J_INTEGER6
        // first: statements 12, 12, 13 give two documents, while an unsorted 12, 13, 12 would give
        // three.
        if (stukken.isEmpty() || stukken.last().Afschrift != afschrift)
            stukken.append(TStuk{afschrift, {}});
        Betalingsboeking::TBetalingsregel regel;
        regel.Iden = Waarde(q, "J_INTEGER2").toInt();
        regel.TypeIden = Waarde(q, "J_SHORTTEXT2").toString().trimmed();
        if (regel.TypeIden.isEmpty())
            regel.TypeIden = S("L");
        regel.Factuur = Waarde(q, "J_INTEGER1").isNull() ? QVariant() : Waarde(q, "J_INTEGER1");
        regel.Bedrag = Waarde(q, "J_CURRENCY1").toLongLong();
        regel.Betaalwijze = betaalwijze;
        regel.Omschrijving =
            (Waarde(q, "J_LONGTEXT1").toString() + Waarde(q, "J_LONGTEXT3").toString()).trimmed();
        regel.Valuta = Waarde(q, "J_DATE1").toDate();
        stukken.last().Regels << regel;
        const QString rekening = Bankiban::TrimIban(Waarde(q, "J_TEXT2").toString());
        // An empty answer of TryCheckIban counts as a valid account. With several movements of one
        // pupil, the last one read decides.
        if (leerlingen && regel.TypeIden == QLatin1String("L") && !rekening.isEmpty() &&
            Bankiban::TryCheckIban(rekening).isEmpty())
            rekeningen.append({regel.Iden, rekening});
    }
    for (const TStuk& stuk : stukken) {
        Betalingsboeking::TBetalingsdocument document;
        document.Boek = boek;
        document.Jaar = jaar;
        document.Maand = maand;
        document.Nummer = nummer++;
        document.Datum = datum;
        // With first number 40, statements 12 and 13 become document 40 "(file) afschrift 12" and
        // 41 "(file) afschrift 13". A single group, or a statement number that is 0 or null, gets
        // the bare file name.
        document.Omschrijving = stuk.Afschrift > 0 && stukken.size() > 1
                                    ? bestand + S(" afschrift ") + QString::number(stuk.Afschrift)
                                    : bestand;
        Betalingsboeking::Boek(session, document, stuk.Regels);
    }
    // COALESCE lets a pupil without an account be filled in, since a comparison with null would
    // not match; an unchanged account is not written again.
    for (const auto& [leerling, rekening] : rekeningen)
        session.Exec(S("UPDATE LEERLING SET LL_BANKREKENING = :REKENING WHERE LL_ID = :LL_ID "
                       "AND COALESCE(LL_BANKREKENING, '') <> :REKENING"),
                     {{S("REKENING"), rekening}, {S("LL_ID"), leerling}});
}

} // namespace Codajobs
