/*
 * Turns a payment file into one booked document per month of receipt. Execute checks rights, job
 * data and both books, has the file parsed, then matches each payment line to an invoice through
 * ZoekFactuur and groups the resulting lines in a map keyed by month. Booking starts only after
 * every line has found its invoice and every month has passed the lock check, so an error found up
 * to then stops the job before its first booking.
 */
#include "billing/Remmicomjobs.h"

#include "billing/Betalingsboeking.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "formats/Betaling.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QDate>
#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

namespace {

using Remmicomjobs::JobImportBetalingen;

constexpr int cWaarden = 4;
constexpr auto cDocumentRights = "TfDFinForm";
constexpr auto cLijnenRights = "TfDFinDetForm";
constexpr auto cPeriodeAfgesloten = "Met betrekking tot het financieel detailboek is er een periode gekozen die reeds "
                                    "is afgesloten";

// True when the book exists and its type row in PARMTAB carries this code. The inner join also
// makes it false for an unknown book and for a book without a type.
bool BoekVanType(TEmbeddedSession& session, int boek, const char* type)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM DETAILBOEK JOIN PARMTAB T ON T.P_ID = DB_TYPE_FKP "
                                 "WHERE DB_ID = :BOEK AND T.P_CODE = :TYPE"),
                               {{S("BOEK"), boek}, {S("TYPE"), S(type)}});
    return q.next();
}

// The payment method given to all lines of the run: the row marked standard goes first, else the
// one with code '3', with the lowest P_ID deciding between equals. When neither exists the result
// is a null QVariant and the lines carry no method.
QVariant DefaultBetaalwijze(TEmbeddedSession& session)
{
    QSqlQuery q = session.Exec(
        S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'PAYM' AND (P_STANDAARD = '+' OR P_CODE = '3') "
          "ORDER BY CASE WHEN P_STANDAARD = '+' THEN 0 ELSE 1 END, P_ID"));
    return q.next() ? q.value(0) : QVariant();
}

// Reduces a structured message to its digits, so that two notations of one message compare equal:
// "+++123/4567/89012+++" and "123456789012" both give the latter.
QString Cijfers(const QString& tekst)
{
    QString cijfers;
    for (const QChar c : tekst)
        if (c.isDigit())
            cijfers += c;
    return cijfers;
}

// What a booking line needs from the invoice found: its CD_ID, the customer and the customer's
// type. ZoekFactuur fills it only when it returns true.
struct TFactuur
{
    qint64 Id = 0;
    int Iden = 0;
    QString TypeIden;
};

// The invoice of the book a record names: its document number, else its
// structured message.
bool ZoekFactuur(TEmbeddedSession& session, int boek, const TBetalingLijn& lijn, TFactuur& factuur)
{
    const QString nummer = lijn.DocumentNummer().trimmed();
    bool ok = false;
    // The comparison is numeric, so leading zeros don't matter: "000123" looks for document 123.
    // An empty or non-numeric text leaves ok false and goes straight to the structured message.
    const qint64 document = nummer.toLongLong(&ok);
    if (ok) {
        QSqlQuery q = session.Exec(S("SELECT CD_ID, CD_IDEN_FK, CD_TYPEIDEN FROM COMMDOC WHERE CD_DETAILBOOK_FK = :BOEK "
                                     "AND CD_DOCUMENT = :DOCUMENT ORDER BY CD_ID"),
                                   {{S("BOEK"), boek}, {S("DOCUMENT"), document}});
        if (q.next()) {
            factuur = TFactuur{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString().trimmed()};
            return true;
        }
    }
    const QString ogm = Cijfers(lijn.GestructureerdNummer());
    // A message without digits, or with zeros only, counts as absent; otherwise it could match an
    // invoice whose stored message is just as empty of meaning.
    if (ogm.isEmpty() || ogm.count(QLatin1Char('0')) == ogm.size())
        return false;
    QSqlQuery q = session.Exec(S("SELECT CD_ID, CD_IDEN_FK, CD_TYPEIDEN, CD_OGM FROM COMMDOC WHERE CD_DETAILBOOK_FK = "
                                 ":BOEK AND CD_OGM IS NOT NULL ORDER BY CD_ID"),
                               {{S("BOEK"), boek}});
    // Stored messages may hold punctuation, so they are compared here in digits and not in the
    // SQL. The first match by CD_ID wins.
    while (q.next()) {
        if (Cijfers(q.value(3).toString()) == ogm) {
            factuur = TFactuur{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString().trimmed()};
            return true;
        }
    }
    return false;
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S(cDocumentRights), urInsert);
    session.RequireRight(S(cLijnenRights), urInsert);
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobImportBetalingen);
    const int betaalboek = Builtinjobs::JobInt(data, 0, JobImportBetalingen);
    const QString bestand = data.at(1).toString().trimmed();
    const int factuurboek = Builtinjobs::JobInt(data, 3, JobImportBetalingen);
    // Both books are checked before the file is unpacked: payments may only go to a book of type
    // "9" and invoices are only sought in one of type "5".
    if (!BoekVanType(session, betaalboek, "9") || !BoekVanType(session, factuurboek, "5"))
        Builtinjobs::RaiseBadJobData(JobImportBetalingen);

    QByteArray bytes = Betalingsbestand::Uitpakken(data.at(2).toString());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TBetaling betaling;
    betaling.LoadFromStream(buffer);
    if (betaling.GetErrorCount() > 0)
        Qumoutils::RaiseServerError(S(Remmicomjobs::FoutiefBestand));

    const QVariant betaalwijze = DefaultBetaalwijze(session);
    // The payments of one calendar month: Datum grows to the latest day of receipt and later
    // supplies the document's year, month and date.
    struct TMaand
    {
        QDate Datum;
        QList<Betalingsboeking::TBetalingsregel> Regels;
    };
    QMap<int, TMaand> maanden;
    for (int b = 0; b < betaling.GetBerichtCount(); ++b) {
        TBericht* bericht = betaling.GetBericht(b);
        for (int i = 0; i < bericht->GetLineCount(); ++i) {
            auto* lijn = dynamic_cast<TBetalingLijn*>(bericht->GetLine(i));
            // Lines of a message that are not payment lines are passed over without an error.
            if (!lijn)
                continue;
            if (!lijn->DatumOntvangst().isValid())
                Qumoutils::RaiseServerError(S(Remmicomjobs::FoutiefBestand));
            TFactuur factuur;
            if (!ZoekFactuur(session, factuurboek, *lijn, factuur))
                Qumoutils::RaiseServerError(S(Remmicomjobs::GeenFactuur),
                                            {lijn->DocumentNummer().trimmed(), lijn->GestructureerdNummer().trimmed()});
            const QDate dag = lijn->DatumOntvangst();
            // Year times 12 plus month gives each month its own key in calendar order: December
            // 2024 is 24300, January 2025 is 24301. The map therefore books the months from old to
            // new.
            TMaand& maand = maanden[dag.year() * 12 + dag.month()];
            if (!maand.Datum.isValid() || dag > maand.Datum)
                maand.Datum = dag;
            Betalingsboeking::TBetalingsregel regel;
            regel.Iden = factuur.Iden;
            regel.TypeIden = factuur.TypeIden.isEmpty() ? S("L") : factuur.TypeIden;
            regel.Factuur = factuur.Id;
            // Amounts are kept as whole ten-thousandths: 12.34 becomes 123400. Rounding is needed
            // because the product of a double can land just below the whole number, which a plain
            // cast would cut off.
            const qint64 bedrag = qint64(std::llround(lijn->BedragOntvangen() * 10000.0));
            regel.Bedrag = lijn->TekenBedrag() == QLatin1Char('-') ? -bedrag : bedrag;
            regel.Betaalwijze = betaalwijze;
            regel.Omschrijving = S("Remmicom ") + bestand;
            regel.Valuta = dag;
            maand.Regels << regel;
        }
    }
    // Every month first, so that a locked one books nothing.
    for (auto it = maanden.cbegin(); it != maanden.cend(); ++it)
        Betalingsboeking::WeigerAfgeslotenPeriode(session, betaalboek, it.value().Datum.year(),
                                                  it.value().Datum.month(), S(cPeriodeAfgesloten));
    for (auto it = maanden.cbegin(); it != maanden.cend(); ++it) {
        Betalingsboeking::TBetalingsdocument document;
        document.Boek = betaalboek;
        document.Jaar = it.value().Datum.year();
        document.Maand = it.value().Datum.month();
        // Read inside the loop, after the previous month has been booked, so that two months of
        // the same year don't start from the same last number.
        document.Nummer = Betalingsboeking::LaatsteNummer(session, betaalboek, document.Jaar) + 1;
        document.Datum = it.value().Datum;
        document.Omschrijving = S("Remmicom ") + bestand;
        Betalingsboeking::Boek(session, document, it.value().Regels);
    }
    return TJobResult{};
}

} // namespace

namespace Remmicomjobs {

void RegisterRemmicomJobs(TEmbeddedServer& server)
{
    // The job checks the rights of the payment documents itself.
    server.RegisterJobHandler(JobImportBetalingen, {.Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Remmicomjobs
