/*
 * Turns the ticked article and identification rows of two other jobs into a grid of quantities,
 * stored as one stream row, and later writes the changed cells of that grid back as delivery
 * lines. Kolommen ties the two halves together: the stream holds no article or date per quantity,
 * so Prepare and Execute both derive the columns from the job data and the article count, and a
 * quantity's position is its column. Each cell carries its line id and old quantity, from which
 * Execute chooses between update, delete, insert and nothing. Prepare must therefore have run
 * under the same job id and with the same job data before Execute.
 */
#include "billing/Horizontaleleveringjobs.h"
#include "billing/Leveringidentificatiejobs.h"

#include "Embeddedserver.h"
#include "billing/Leveringlijnen.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "formats/Bleveringen.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Jobrijen.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Horizontaleleveringjobs;
using Leveringlijnen::IdVan;

// Job type and record type together select rows in JOBDATA. The rows of jobs 202 and 217 share the
// J_JOBID of this job and are only read here; the row this code clears and inserts is its own
// RecordStroom row.
constexpr int cJobSelectie = 202;
constexpr int cRecordIdentificatie = 2;
constexpr int cJobArtikelen = 217;
constexpr int cRecordArtikel = 5;
constexpr auto cLezenRights = "TfDDocSCvForm";
constexpr auto cLijnenRights = "TfDDetSCvForm";

// The job data values both steps work with. Prepare and Execute parse them through the same
// Ingave, so they agree on period, book and column order.
struct TIngave
{
    qint64 Boek = -1;
    qint64 Rekening = -1;
    QDate Van, Tot;
    int Sortering = 0;
    // 1 runs through all dates of one article before the next article; any other value runs
    // through all articles of one date first.
    int Volgorde = 0;
    // "L" makes Prepare look up absence codes. Execute passes the type on when it asks for an open
    // document.
    QString TypeIden;
};

// Parses by position and refuses a list that does not hold exactly 9 values, an invalid date or a
// book id of 0 or less. Values 1 and 8 are not read. A last date before the first is accepted here
// and leads to an empty column list in Kolommen.
TIngave Ingave(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() != 9)
        Builtinjobs::RaiseBadJobData(JobHorizontaleIngave);
    TIngave k;
    k.Boek = IdVan(d.at(0));
    k.Rekening = IdVan(d.at(2));
    k.Van = Builtinjobs::DateOf(d.at(3));
    k.Tot = Builtinjobs::DateOf(d.at(4));
    k.Sortering = d.at(5).toInt();
    k.Volgorde = d.at(6).toInt();
    k.TypeIden = d.at(7).toString().trimmed();
    if (!k.Van.isValid() || !k.Tot.isValid() || k.Boek <= 0)
        Builtinjobs::RaiseBadJobData(JobHorizontaleIngave);
    return k;
}

// The article and the date of each column, in the order the screen shows
// them.
struct TKolom
{
    // Position in the delivery's article list, counted from 0, not an article id.
    int Artikel = 0;
    QDate Datum;
};

// Lays the grid out flat. With 2 articles and 3 days there are 6 columns. Index 4 is article 1 on
// the second day when Volgorde is 1 (4 / 3 = 1, 4 % 3 = 1), and otherwise article 0 on the third
// day (4 % 2 = 0, 4 / 2 = 2). A change to this order shifts the meaning of quantities in streams
// already stored.
QList<TKolom> Kolommen(const TIngave& k, int artikelen)
{
    QList<TKolom> kolommen;
    // Both end dates count, so equal dates give 1 day. A reversed period gives 0 or less and
    // returns no columns, which also keeps the divisions below away from a zero divisor.
    const qint64 dagen = k.Van.daysTo(k.Tot) + 1;
    if (dagen <= 0 || artikelen <= 0)
        return kolommen;
    const qint64 aantal = dagen * artikelen;
    for (qint64 i = 0; i < aantal; ++i) {
        if (k.Volgorde == 1)
            kolommen.append({int(i / dagen), k.Van.addDays(i % dagen)});
        else
            kolommen.append({int(i % artikelen), k.Van.addDays(i / artikelen)});
    }
    return kolommen;
}

// The fixed orders of the identification rows, chosen by index.
QString Sortering(int index)
{
    switch (index) {
    case 1:
        return S("J_TEXT2, J_INTEGER3, J_LONGTEXT3, J_LONGTEXT4, J_ID");
    case 2:
        return S("J_LONGTEXT3, J_LONGTEXT4, J_ID");
    default:
        return S("J_TEXT2, J_LONGTEXT3, J_LONGTEXT4, J_ID");
    }
}

// Joins article and date into one lookup key, such as "12@" followed by the ISO date. Lines are
// stored and looked up through this same function, so both sides always match in format.
QString Sleutel(qint64 artikel, const QDate& datum)
{
    return QString::number(artikel) + QLatin1Char('@') + datum.toString(Qt::ISODate);
}

// Removes the stream rows of this job id only; the selection rows of jobs 202 and 217 have other
// job types and stay.
void WisStroom(TEmbeddedSession& session, int jobID)
{
    Jobrijen::WisRijen(session, JobHorizontaleIngave, jobID, RecordStroom);
}

// Builds the grid in four steps: clear the old stream, load the ticked articles, load the ticked
// identifications in order, then fill one quantity per column for each identification. Lines and
// absence codes are fetched once per identification into hashes, so filling the cells needs no
// further queries.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cLezenRights), urRead);
    const TIngave k = Ingave(jobData);
    WisStroom(session, jobID);

    Bleveringen::TLeveringen leveringen;
    Bleveringen::TLevering* levering = leveringen.Add();
    QList<qint64> artikelIds;
    // The left join keeps a ticked row whose article is not found, with price 0. The sort order
    // fixes the article positions that the columns refer to.
    QSqlQuery a = session.Exec(S("SELECT J.J_ID, J.J_INTEGER1, COALESCE(A.AR_PRICE, 0) FROM JOBDATA J "
                                 "LEFT JOIN ARTIKEL A ON A.AR_ID = J.J_INTEGER1 "
                                 "WHERE J.J_JOBID = :JOBID AND J.J_JOBTYPE = :JOBTYPE AND J.J_TYPERECORD = :TYPE "
                                 "AND J.J_BOOLEAN1 = '+' ORDER BY J.J_TEXT1, J.J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), cJobArtikelen}, {S("TYPE"), cRecordArtikel}});
    while (a.next()) {
        Bleveringen::TArtikel* artikel = levering->Artikelen()->Add();
        artikel->SetJ_ID(a.value(0).toInt());
        artikel->SetAR_ID(a.value(1).toInt());
        artikel->SetPrijs(Currency::FromRaw(a.value(2).toLongLong()));
        // Kept parallel to the delivery's article list: the same index must give the same article
        // in both, as TKolom::Artikel indexes both.
        artikelIds << a.value(1).toLongLong();
    }
    const QList<TKolom> kolommen = Kolommen(k, int(artikelIds.size()));

    struct TIden
    {
        // JId is the JOBDATA row and Id the identification itself. Both go into the stream, and
        // Execute checks them as a pair.
        int JId = 0;
        qint64 Id = 0;
    };
    QList<TIden> idens;
    QSqlQuery i = session.Exec(S("SELECT J_ID, J_INTEGER2 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                 "AND J_TYPERECORD = :TYPE AND J_BOOLEAN1 = '+' ORDER BY %1")
                                   .arg(Sortering(k.Sortering)),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), cJobSelectie}, {S("TYPE"), cRecordIdentificatie}});
    while (i.next())
        idens.append({i.value(0).toInt(), i.value(1).toLongLong()});

    const bool leerlingen = k.TypeIden == QLatin1String("L");
    for (const TIden& iden : std::as_const(idens)) {
        Bleveringen::TIdentificatie* item = levering->Identificaties()->Add();
        item->SetJ_ID(iden.JId);
        item->SetID_ID(int(iden.Id));
        // The lines of the period, the first of each article and date.
        QHash<QString, std::pair<qint64, qint64>> lijnen;
        QSqlQuery l = session.Exec(
            S("SELECT L.CDD_ID, L.CDD_ARTICLE_FK, L.CDD_DATEDELIVERY, L.CDD_QTY FROM COMMDET L "
              "JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
              "WHERE D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_IDEN_FK = :IDEN AND D.CD_ACCOUNT_FK = :AC_ID "
              "AND L.CDD_DATEDELIVERY >= :VAN AND L.CDD_DATEDELIVERY <= :TOT AND L.CDD_ARTICLE_FK IS NOT NULL "
              "ORDER BY L.CDD_ID"),
            {{S("DB_ID"), k.Boek}, {S("IDEN"), iden.Id}, {S("AC_ID"), k.Rekening}, {S("VAN"), k.Van}, {S("TOT"), k.Tot}});
        while (l.next()) {
            const QString sleutel = Sleutel(l.value(1).toLongLong(), Builtinjobs::DateOf(l.value(2)));
            if (!lijnen.contains(sleutel))
                lijnen.insert(sleutel, {l.value(0).toLongLong(), l.value(3).toLongLong()});
        }
        QHash<QString, QString> codes;
        if (leerlingen) {
            // A filled LAF_CODEEIGEN goes before LAF_CODE; a blank one counts as missing. The hash
            // key is the ISO date followed by the part of the day in capitals. Unlike the lines
            // above, a later LAF_ID replaces an earlier one for the same key.
            QSqlQuery c = session.Exec(
                S("SELECT LAF_DATUM, LAF_DAGDEEL, COALESCE(NULLIF(TRIM(LAF_CODEEIGEN), ''), LAF_CODE) "
                  "FROM LEERLINGAFWEZIGHEID WHERE LAF_LEERLING_FK = :LL_ID AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT "
                  "ORDER BY LAF_ID"),
                {{S("LL_ID"), iden.Id}, {S("VAN"), k.Van}, {S("TOT"), k.Tot}});
            while (c.next())
                codes.insert(Builtinjobs::DateOf(c.value(0)).toString(Qt::ISODate) + c.value(1).toString().trimmed().toUpper(),
                             c.value(2).toString().trimmed());
        }
        for (const TKolom& kolom : kolommen) {
            Bleveringen::TArtikelAantal* aantal = item->ArtikelAantallen()->Add();
            // A cell without a line gets id 0 and quantity 0. Execute relies on that id to tell an
            // insert from a change. Old and new quantity start equal, so an untouched cell is
            // skipped there.
            const auto lijn = lijnen.value(Sleutel(artikelIds.at(kolom.Artikel), kolom.Datum), {0, 0});
            aantal->SetCDD_ID(int(lijn.first));
            aantal->SetOudAantal(Currency::FromRaw(lijn.second));
            aantal->SetNieuwAantal(Currency::FromRaw(lijn.second));
            const QString dag = kolom.Datum.toString(Qt::ISODate);
            aantal->SetAfwVM(codes.value(dag + QLatin1Char('V')));
            aantal->SetAfwNM(codes.value(dag + QLatin1Char('N')));
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    leveringen.SaveToStream(buffer);
    // Base64 is plain ASCII, so the conversion to and from Latin-1 loses nothing of the binary
    // stream.
    session.InsertJobRow(JobHorizontaleIngave, jobID, RecordStroom,
                         {{S("J_MEMO"), QString::fromLatin1(buffer.data().toBase64())}});
}

// Recomputes the total from the lines instead of adding a difference. COALESCE gives 0 when the
// last line of the document was removed.
void Documenttotaal(TEmbeddedSession& session, qint64 document)
{
    session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                   "WHERE CDD_COMMDOCUMENT_FK = :CD_ID), CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                   "WHERE CD_ID = :CD_ID"),
                 {{S("CD_ID"), document}});
}

// Checks the stream against the job's own rows, then walks the modified identifications cell by
// cell and recalculates the touched documents at the end. A mismatch raises an error instead of
// skipping the cell.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cLijnenRights), urEdit);
    const TIngave k = Ingave(jobData);
    QSqlQuery s = session.Exec(S("SELECT J_MEMO FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                 "AND J_TYPERECORD = :TYPE ORDER BY J_ID DESC"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobHorizontaleIngave}, {S("TYPE"), RecordStroom}});
    if (!s.next())
        Qumoutils::RaiseServerError(S(StroomRefused));
    // The buffer reads straight from this array without copying it, so the array has to outlive
    // the buffer.
    QByteArray bytes = QByteArray::fromBase64(s.value(0).toString().toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Bleveringen::TLeveringen leveringen;
    leveringen.LoadFromStream(buffer);
    if (leveringen.Count() == 0)
        return TJobResult{};
    const Bleveringen::TLevering* levering = leveringen.Items(0);
    const QList<TKolom> kolommen = Kolommen(k, levering->Artikelen()->Count());

    // Only the identifications and articles the job prepared.
    QHash<int, qint64> gekozen;
    // Maps the JOBDATA row id to the identification. The tick is not part of this query, so a row
    // unticked after Prepare still matches.
    QSqlQuery g = session.Exec(S("SELECT J_ID, J_INTEGER2 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                 "AND J_TYPERECORD = :TYPE"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), cJobSelectie}, {S("TYPE"), cRecordIdentificatie}});
    while (g.next())
        gekozen.insert(g.value(0).toInt(), g.value(1).toLongLong());
    QHash<int, qint64> artikelen;
    QSqlQuery ar = session.Exec(S("SELECT J_ID, J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                  "AND J_TYPERECORD = :TYPE"),
                                {{S("JOBID"), jobID}, {S("JOBTYPE"), cJobArtikelen}, {S("TYPE"), cRecordArtikel}});
    while (ar.next())
        artikelen.insert(ar.value(0).toInt(), ar.value(1).toLongLong());
    for (int a = 0; a < levering->Artikelen()->Count(); ++a) {
        const Bleveringen::TArtikel* artikel = levering->Artikelen()->Items(a);
        // All articles are checked before the first write, also those without a changed quantity.
        // The -1 stands for a row id the job does not have.
        if (artikelen.value(artikel->J_ID(), -1) != artikel->AR_ID())
            Qumoutils::RaiseServerError(S(StroomRefused));
    }
    QSqlQuery t = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'"));
    const QVariant lijntype = t.next() ? t.value(0) : QVariant();

    // Collects each touched document once, however many of its lines change, so that its total is
    // computed a single time after the last line.
    QSet<qint64> documenten;
    for (int n = 0; n < levering->Identificaties()->Count(); ++n) {
        const Bleveringen::TIdentificatie* iden = levering->Identificaties()->Items(n);
        if (!iden->Modified())
            continue;
        // The number of quantities must equal the number of columns, for example 6 for 2 articles
        // and 3 days, because kolommen.at(i) below is read with the quantity's index.
        if (gekozen.value(iden->J_ID(), -1) != iden->ID_ID()
            || iden->ArtikelAantallen()->Count() != kolommen.size())
            Qumoutils::RaiseServerError(S(StroomRefused));
        for (int i = 0; i < iden->ArtikelAantallen()->Count(); ++i) {
            const Bleveringen::TArtikelAantal* aantal = iden->ArtikelAantallen()->Items(i);
            const Currency nieuw = aantal->NieuwAantal();
            // Compares the two quantities inside the stream; the old one is what Prepare read from
            // the line.
            if (nieuw == aantal->OudAantal())
                continue;
            const TKolom& kolom = kolommen.at(i);
            const Bleveringen::TArtikel* artikel = levering->Artikelen()->Items(kolom.Artikel);
            if (aantal->CDD_ID() > 0) {
                // The line id comes from the stream, so it is looked up again within the book,
                // identification and account period. An id outside them, or a line deleted since
                // Prepare, refuses the write.
                QSqlQuery l = session.Exec(
                    S("SELECT L.CDD_PRICE, L.CDD_REDUCTION, L.CDD_COMMDOCUMENT_FK FROM COMMDET L "
                      "JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK WHERE L.CDD_ID = :LIJN "
                      "AND D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_IDEN_FK = :IDEN AND D.CD_ACCOUNT_FK = :AC_ID"),
                    {{S("LIJN"), aantal->CDD_ID()}, {S("DB_ID"), k.Boek}, {S("IDEN"), iden->ID_ID()},
                     {S("AC_ID"), k.Rekening}});
                if (!l.next())
                    Qumoutils::RaiseServerError(S(StroomRefused));
                // Stands before the split between delete and update, so both are covered.
                if (Leveringidentificatiejobs::LijnVast(session, aantal->CDD_ID()))
                    Qumoutils::RaiseServerError(S(LijnVastRefused));
                const qint64 document = l.value(2).toLongLong();
                if (nieuw == Currency(0)) {
                    session.Exec(S("DELETE FROM COMMDET WHERE CDD_ID = :LIJN"), {{S("LIJN"), aantal->CDD_ID()}});
                } else {
                    const Currency prijs = Currency::FromRaw(l.value(0).toLongLong());
                    const Currency korting = Currency::FromRaw(l.value(1).toLongLong());
                    // The line keeps its own price and its reduction, a percentage, rather than
                    // taking the article's current ones. Quantity 3 at 2.50 with 10 reduction
                    // gives 3 * 2.50 * 0.90 = 6.75.
                    const Currency bedrag = Omrekening::Afronding(nieuw * prijs * (Currency(1) - korting / 100), 2);
                    session.Exec(S("UPDATE COMMDET SET CDD_QTY = :AANTAL, CDD_AMOUNT = :BEDRAG, CDD_CHANGEDBY = :QUMO_USER, "
                                   "CDD_CHANGEDON = :QUMO_NOW WHERE CDD_ID = :LIJN"),
                                 {{S("AANTAL"), nieuw.Raw()}, {S("BEDRAG"), bedrag.Raw()}, {S("LIJN"), aantal->CDD_ID()}});
                }
                documenten.insert(document);
                continue;
            }
            if (nieuw == Currency(0))
                continue;
            // Must come before OpenDocument, which may create a document for this date.
            if (Leveringidentificatiejobs::PeriodeVergrendeld(session, k.Boek, k.Rekening, kolom.Datum))
                Qumoutils::RaiseServerError(S(PeriodeRefused));
            const qint64 document =
                Leveringidentificatiejobs::OpenDocument(session, k.Boek, k.Rekening, k.TypeIden, iden->ID_ID(), kolom.Datum);
            // Price, code and description are read afresh from the article. The price in the
            // stream is not used for the new line.
            QSqlQuery art = session.Exec(S("SELECT AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK, AR_PRICE FROM ARTIKEL "
                                           "WHERE AR_ID = :AR_ID"),
                                         {{S("AR_ID"), artikel->AR_ID()}});
            if (!art.next())
                Qumoutils::RaiseServerError(S(StroomRefused));
            const Currency prijs = Currency::FromRaw(art.value(3).toLongLong());
            const Currency bedrag = Omrekening::Afronding(nieuw * prijs, 2);
            // MAX over a document without lines still returns one row, holding null, which counts
            // as 0. The new serial is the next multiple of 100 above the highest: 0 gives 100, 200
            // gives 300 and 250 also gives 300. A second new line in the same document sees the
            // first one and goes after it.
            QSqlQuery serial = session.Exec(S("SELECT MAX(CDD_SERIAL) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID"),
                                            {{S("CD_ID"), document}});
            const int hoogste = serial.next() && !serial.value(0).isNull() ? serial.value(0).toInt() : 0;
            session.Exec(
                S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, "
                  "AR_CODE, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, "
                  "CDD_DATEDELIVERY, CDD_CHANGEDBY, CDD_CHANGEDON) "
                  "VALUES (:CDD_ID, :CD_ID, :SERIAL, :TYPE, :ARTIKEL, :CODE, :NAAM, :RUBRIEK, :AANTAL, :PRIJS, 0, "
                  ":BEDRAG, :DATUM, :QUMO_USER, :QUMO_NOW)"),
                {{S("CDD_ID"), session.NextGeneratorValue(S("GEN_COMMDET"))},
                 {S("CD_ID"), document},
                 {S("SERIAL"), (hoogste + 100) / 100 * 100},
                 {S("TYPE"), lijntype},
                 {S("ARTIKEL"), artikel->AR_ID()},
                 {S("CODE"), art.value(0)},
                 {S("NAAM"), art.value(1)},
                 {S("RUBRIEK"), art.value(2)},
                 {S("AANTAL"), nieuw.Raw()},
                 {S("PRIJS"), prijs.Raw()},
                 {S("BEDRAG"), bedrag.Raw()},
                 {S("DATUM"), kolom.Datum}});
            documenten.insert(document);
        }
    }
    for (qint64 document : std::as_const(documenten))
        Documenttotaal(session, document);
    return TJobResult{};
}

} // namespace

namespace Horizontaleleveringjobs {

void RegisterHorizontaleleveringJobs(TEmbeddedServer& server)
{
    // Each step checks the right it needs itself.
    server.RegisterJobHandler(JobHorizontaleIngave,
                              {.Prepare = &Prepare, .Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Horizontaleleveringjobs
