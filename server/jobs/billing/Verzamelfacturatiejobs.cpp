/*
 * Gathers deliveries that have not been invoiced yet into one new invoice per identification.
 * Execute parses the job data into a TRun, refuses locked periods, lets Identificaties collect the
 * deliveries per identification, sorts them and numbers the invoices consecutively in that order.
 * It then copies the delivery lines into each invoice, with a reference back to their delivery.
 * That reference is also what Identificaties tests, so deliveries whose lines were copied drop out
 * of a next run.
 */
#include "billing/Verzamelfacturatiejobs.h"

#include "Embeddedserver.h"
#include "billing/Commdocument.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using Verzamelfacturatiejobs::JobVoorbereidingFacturen;

// Job type under which the ticked selection is stored in JOBDATA; it is read with the job ID of
// the running job.
constexpr int cGroepSelectie = 202;

// The job data in typed form. Periods are counted in months (year times 12 plus month), Rekening
// -1 stands for all accounts, and Bron and Doel are the books the deliveries come from and the
// invoices go to.
struct TRun
{
    qint64 Bron = 0;
    int VanPeriode = 0;
    int TotPeriode = 0;
    int Rekening = -1;
    qint64 Doel = 0;
    int Jaar = 0;
    int Maand = 0;
    QDate Datum;
    qint64 Eerste = 0;
    int Volgorde = 0;
    QString TypeIden;
    bool Tekst = true, Tussentotaal = true, Leeg = true;
    QDate Werkdatum;
    bool Selectief = true;
    QDate Vervaldatum;
};

// Reads and checks the 24 values; a wrong count, a first number below 1, a month outside 1 to 12
// or an invalid invoice date is refused. Not every position is used here.
TRun Run(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() != 24)
        Builtinjobs::RaiseBadJobData(JobVoorbereidingFacturen);
    auto getal = [&d](int i) { return Builtinjobs::JobInt(d, i, JobVoorbereidingFacturen); };
    TRun r;
    r.Bron = getal(0);
    // One number per month lets a period run across a year end: November 2024 to February 2025
    // becomes 24299 to 24302. The SQL in Identificaties computes the same number from CD_YEAR and
    // CD_MONTH, so both must keep the same formula.
    r.VanPeriode = getal(1) * 12 + getal(2);
    r.TotPeriode = getal(3) * 12 + getal(4);
    r.Rekening = getal(5);
    r.Doel = getal(6);
    r.Jaar = getal(8);
    r.Maand = getal(9);
    r.Datum = Builtinjobs::DateOf(d.at(10));
    bool ok = false;
    r.Eerste = d.at(11).toLongLong(&ok);
    if (!ok || r.Eerste < 1)
        Builtinjobs::RaiseBadJobData(JobVoorbereidingFacturen);
    r.Volgorde = getal(12);
    r.TypeIden = d.at(14).toString().trimmed();
    r.Tekst = d.at(15).toBool();
    r.Tussentotaal = d.at(16).toBool();
    r.Leeg = d.at(17).toBool();
    r.Werkdatum = Builtinjobs::DateOf(d.at(18));
    r.Selectief = getal(20) == 0;
    r.Vervaldatum = Builtinjobs::DateOf(d.at(22));
    if (!r.Datum.isValid() || r.Maand < 1 || r.Maand > 12)
        Builtinjobs::RaiseBadJobData(JobVoorbereidingFacturen);
    // Due date and work date are optional and fall back on the invoice date, which has been
    // validated just above.
    if (!r.Vervaldatum.isValid())
        r.Vervaldatum = r.Datum;
    if (!r.Werkdatum.isValid())
        r.Werkdatum = r.Datum;
    return r;
}

// One identification of the run with its deliveries.
struct TIden
{
    qint64 Id = 0;
    QString Code, Naam, Voornaam, Sorteernaam, Groep;
    QList<qint64> Leveringen;
};

// Raises an error when the target book is locked up to or past the invoice month, or when the
// chosen account period is locked. It has to run before anything is written.
void WeigerVergrendeld(TEmbeddedSession& session, const TRun& r)
{
    QSqlQuery q = session.Exec(S("SELECT MAX(OS_LASTYEAR * 12 + OS_LASTMONTH) FROM DETAILBOEKSLOT "
                                 "WHERE OS_DETAILBOOK_FK = :DB_ID"),
                               {{S("DB_ID"), r.Doel}});
    // A book without lock rows gives a null maximum and passes. With a lock up to March 2025
    // (24303), an invoice in March is refused and one in April (24304) goes through.
    if (q.next() && !q.value(0).isNull() && q.value(0).toInt() >= r.Jaar * 12 + r.Maand)
        Qumoutils::RaiseServerError(S("Deze periode %d/%d is vergrendeld, er mogen geen nieuwe facturen in aangemaakt "
                                      "worden."),
                                    {r.Maand, r.Jaar});
    // Only a specific account is tested; with -1 the accounts come from the deliveries and no lock
    // is looked up for them.
    if (r.Rekening > 0) {
        QSqlQuery a = session.Exec(S("SELECT AC_LOCKED FROM REKENINGPERIODE WHERE AC_ID = :AC_ID"),
                                   {{S("AC_ID"), r.Rekening}});
        if (a.next() && a.value(0).toString() == QLatin1String("+"))
            Qumoutils::RaiseServerError(S("De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden."));
    }
}

// Returns the identifications to invoice, each with at least one delivery. A delivery is left out
// as soon as any document line refers to it through CDD_COMMDOCUMENT2_FK. The group is filled from
// the ticked selection or, without one, from the career on the work date.
QList<TIden> Identificaties(TEmbeddedSession& session, int jobID, const TRun& r)
{
    QSqlQuery q = session.Exec(
        S("SELECT CD_ID, CD_IDEN_FK, ID_CODE, ID_NAME, ID_FIRSTNAME FROM COMMDOC L "
          "WHERE L.CD_DETAILBOOK_FK = :BRON AND L.CD_YEAR * 12 + L.CD_MONTH BETWEEN :VAN AND :TOT "
          "AND (:REKENING = -1 OR L.CD_ACCOUNT_FK = :REKENING) AND COALESCE(L.CD_TYPEIDEN, '') = :TYPEIDEN "
          "AND NOT EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = L.CD_ID) "
          "ORDER BY L.CD_DATE, L.CD_ID"),
        {{S("BRON"), r.Bron},
         {S("VAN"), r.VanPeriode},
         {S("TOT"), r.TotPeriode},
         {S("REKENING"), r.Rekening},
         {S("TYPEIDEN"), r.TypeIden}});
    // The map finds an identification again by ID, while volgorde keeps the order of first
    // appearance. Within an identification the deliveries stay in order of date and CD_ID, which
    // later decides the order of the invoice lines and which delivery supplies the account.
    QMap<qint64, TIden> perId;
    QList<qint64> volgorde;
    while (q.next()) {
        const qint64 id = q.value(1).toLongLong();
        if (!perId.contains(id)) {
            TIden iden;
            iden.Id = id;
            iden.Code = q.value(2).toString();
            iden.Naam = q.value(3).toString();
            iden.Voornaam = q.value(4).toString();
            iden.Sorteernaam = (iden.Naam + QLatin1Char(' ') + iden.Voornaam).toUpper();
            perId.insert(id, iden);
            volgorde << id;
        }
        perId[id].Leveringen << q.value(0).toLongLong();
    }
    // Only the identifications ticked in the selection, with its groups.
    if (r.Selectief) {
        QSqlQuery s = session.Exec(S("SELECT J_INTEGER2, J_TEXT2 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                     "AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 2 AND J_BOOLEAN1 = '+'"),
                                   {{S("JOBID"), jobID}, {S("JOBTYPE"), cGroepSelectie}});
        // An identification ticked more than once keeps the group of the first row read and still
        // gets one invoice. One that is ticked but has no open delivery is not in volgorde and
        // gets none.
        QMap<qint64, QString> gekozen;
        while (s.next())
            if (!gekozen.contains(s.value(0).toLongLong()))
                gekozen.insert(s.value(0).toLongLong(), s.value(1).toString());
        QList<TIden> lijst;
        for (qint64 id : volgorde)
            if (gekozen.contains(id)) {
                TIden iden = perId.value(id);
                iden.Groep = gekozen.value(id);
                lijst << iden;
            }
        return lijst;
    }
    QList<TIden> lijst;
    for (qint64 id : volgorde) {
        TIden iden = perId.value(id);
        // Groups are looked up only for type "L". The query takes the lowest code among the class
        // groups valid on the work date; without any, MIN gives null and the group stays an empty
        // text, which sorts first.
        if (r.TypeIden == QLatin1String("L")) {
            QSqlQuery g = session.Exec(S("SELECT MIN(KG_CODE) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                         "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                         "WHERE IU_LEERLING_FK = :ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM"),
                                       {{S("ID"), id}, {S("DATUM"), r.Werkdatum}});
            if (g.next())
                iden.Groep = g.value(0).toString();
        }
        lijst << iden;
    }
    return lijst;
}

// Orders the list in place, and with it the invoice numbers: 0 by group and name, 1 by group and
// code, 2 by name, any other value by code.
void Sorteer(QList<TIden>& lijst, int volgorde)
{
    std::stable_sort(lijst.begin(), lijst.end(), [volgorde](const TIden& a, const TIden& b) {
        auto sleutel = [volgorde](const TIden& i) {
            // Padding on the left makes numeric codes sort by value although they are compared as
            // text: "9" comes before "10", where unpadded it would follow. Codes longer than 20
            // characters are left whole.
            const QString code = i.Code.rightJustified(20, QLatin1Char(' '));
            switch (volgorde) {
            case 0:
                return QStringList{i.Groep, i.Sorteernaam};
            case 1:
                return QStringList{i.Groep, code};
            case 2:
                return QStringList{i.Sorteernaam};
            default:
                return QStringList{code};
            }
        };
        const QStringList ka = sleutel(a), kb = sleutel(b);
        // Both keys are built with the same volgorde and so have equal length, which makes the
        // index valid for either. The first part that differs decides.
        for (int k = 0; k < ka.size(); ++k) {
            const int c = QString::compare(ka.at(k), kb.at(k), Qt::CaseInsensitive);
            if (c != 0)
                return c < 0;
        }
        // Equal keys fall back on the ID, so that the same set always gets its numbers in the same
        // order.
        return a.Id < b.Id;
    });
}

// Does all its checks before the first document is made. An empty list ends the job without an
// error and without looking at the document numbers.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(Verzamelfacturatiejobs::Rights), urInsert);
    const TRun r = Run(jobData);
    WeigerVergrendeld(session, r);
    QList<TIden> lijst = Identificaties(session, jobID, r);
    Sorteer(lijst, r.Volgorde);
    if (lijst.isEmpty())
        return TJobResult{};
    // The number of the last invoice, one per identification: starting at 100 with three
    // identifications, the run needs 100 to 102. The whole range must be free in the target book
    // for that year, since the loop below hands out numbers without looking again.
    const qint64 laatste = r.Eerste + lijst.size() - 1;
    QSqlQuery bezet = session.Exec(S("SELECT MIN(CD_DOCUMENT) FROM COMMDOC WHERE CD_DETAILBOOK_FK = :DB_ID "
                                     "AND CD_YEAR = :JAAR AND CD_DOCUMENT BETWEEN :VAN AND :TOT"),
                                   {{S("DB_ID"), r.Doel}, {S("JAAR"), r.Jaar}, {S("VAN"), r.Eerste}, {S("TOT"), laatste}});
    if (bezet.next() && !bezet.value(0).isNull())
        Qumoutils::RaiseServerError(S("Document %s bestaat al in het detailboek: er worden geen documenten aangemaakt."),
                                    {bezet.value(0).toString()});
    // Lines of type 3 (text), 4 (subtotal) and 5 (blank) only when asked.
    QStringList weg;
    if (!r.Tekst)
        weg << S("'3'");
    if (!r.Tussentotaal)
        weg << S("'4'");
    if (!r.Leeg)
        weg << S("'5'");
    // Ends up inside the line query below. With text and blank lines switched off the list becomes
    // '3','5'. A line without a detail type finds no row in PARMTAB and is therefore kept; with
    // all switches on there is no filter.
    const QString lijnFilter =
        weg.isEmpty() ? QString()
                      : S(" AND NOT EXISTS (SELECT 1 FROM PARMTAB T WHERE T.P_ID = CDD_DETAILTYPE_FKP "
                          "AND T.P_TYPE = 'DTPE' AND T.P_CODE IN (%1))")
                            .arg(weg.join(QLatin1Char(',')));

    qint64 nummer = r.Eerste;
    for (const TIden& iden : lijst) {
        QSqlQuery rek = session.Exec(S("SELECT CD_ACCOUNT_FK FROM COMMDOC WHERE CD_ID = :CD_ID"),
                                     {{S("CD_ID"), iden.Leveringen.first()}});
        // The account of the run takes precedence; with -1 the invoice gets the account of the
        // identification's first delivery, even when its later deliveries have another.
        const QVariant rekening = r.Rekening > 0 ? QVariant(r.Rekening) : (rek.next() ? rek.value(0) : QVariant());
        const qint64 document =
            Commdocument::MaakDocument(session, {r.Doel, r.Jaar, r.Maand, nummer, r.Datum, r.Vervaldatum, iden.Id,
                                                 iden.Naam, iden.Code, iden.Voornaam, r.TypeIden, rekening});
        // Runs on over all deliveries of the invoice: two deliveries of two lines each give 100,
        // 200, 300 and 400. Starting again per delivery would mix their lines when sorted by
        // CDD_SERIAL.
        int serial = 0;
        for (qint64 levering : iden.Leveringen) {
            QSqlQuery lijnen = session.Exec(S("SELECT CDD_ID FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID%1 "
                                              "ORDER BY CDD_SERIAL, CDD_ID")
                                                .arg(lijnFilter),
                                            {{S("CD_ID"), levering}});
            // The IDs are collected first, so that the inserts into COMMDET don't happen while the
            // query on that same table is still being read.
            QList<qint64> ids;
            while (lijnen.next())
                ids << lijnen.value(0).toLongLong();
            for (qint64 lijn : ids) {
                serial += 100;
                // Copies the line within the database, so prices, amounts and descriptions are
                // taken over as they stand on the delivery and are not recalculated. Only ID,
                // document, serial, delivery reference and change stamp are new. The delivery
                // reference must stay filled: without it the same delivery would be invoiced
                // again.
                session.Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, "
                               "CDD_ARTICLE_FK, AR_CODE, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, "
                               "CDD_REDUCTION, CDD_AMOUNT, CDT_DESCRIPTION, CDD_TEXTINVOICE_FK, CDD_DATEDELIVERY, "
                               "CDD_COMMDOCUMENT2_FK, CDD_CHANGEDBY, CDD_CHANGEDON) "
                               "SELECT :NIEUW, :DOC, :SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, AR_CODE, "
                               "AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, "
                               "CDT_DESCRIPTION, CDD_TEXTINVOICE_FK, CDD_DATEDELIVERY, :LEVERING, :QUMO_USER, :QUMO_NOW "
                               "FROM COMMDET WHERE CDD_ID = :LIJN"),
                             {{S("NIEUW"), session.NextGeneratorValue(S("GEN_COMMDET"))},
                              {S("DOC"), document},
                              {S("SERIAL"), serial},
                              {S("LEVERING"), levering},
                              {S("LIJN"), lijn}});
            }
        }
        // Can only run once all lines are in, because the total is summed from them. COALESCE
        // turns the null sum of an invoice without lines into 0.
        session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                       "WHERE CDD_COMMDOCUMENT_FK = :CD_ID) WHERE CD_ID = :CD_ID"),
                     {{S("CD_ID"), document}});
        ++nummer;
    }
    return TJobResult{};
}

} // namespace

namespace Verzamelfacturatiejobs {

void RegisterVerzamelfacturatieJobs(TEmbeddedServer& server)
{
    // Execute checks the insert right itself, hence the "*" as key. Clean does nothing: the code
    // here only reads JOBDATA, and the rows it reads belong to the selection job.
    server.RegisterJobHandler(
        JobVoorbereidingFacturen,
        {.Execute = &Execute, .Clean = [](TEmbeddedSession&, int, const QVariant&) {}, .RightsKey = S("*")});
}

} // namespace Verzamelfacturatiejobs
