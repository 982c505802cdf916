/*
 * Loads the detail lines of one identification from COMMDET into JOBDATA rows and writes the
 * edited rows back. Execute reads the job data into a TRun, whose step picks Laden or Bewaren.
 * Laden replaces the rows with a fresh copy; Bewaren compares the rows with the lines as they
 * stand at that moment and writes only the differences, then recalculates the totals of the
 * documents it touched. Both use the same SQL fragments for invoiced and closed, so the marks in
 * the rows and the refusals follow one definition. The functions at the end offer the same helpers
 * to other jobs.
 */
#include "billing/Leveringidentificatiejobs.h"

#include "Embeddedserver.h"
#include "billing/Commdocument.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Jobrijen.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Leveringidentificatiejobs;

constexpr int cJobTypeRijen = 0;

// The keys in here fix which lines the run covers: book, identification and account period
// together. Werkdatum only serves new lines without a delivery date.
struct TRun
{
    qint64 Iden = 0;
    QString TypeIden;
    qint64 Boek = 0;
    qint64 Rekening = 0;
    QDate Werkdatum;
    int Stap = 0;
};

// The values are read by position, so the count is checked before anything else. The kind of
// identification stays text and is trimmed, because Document compares it with "P" exactly.
TRun Run(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() != 6)
        Builtinjobs::RaiseBadJobData(JobLeveringenIdentificatie);
    TRun r;
    r.Iden = Builtinjobs::JobInt(d, 0, JobLeveringenIdentificatie);
    r.TypeIden = d.at(1).toString().trimmed();
    r.Boek = Builtinjobs::JobInt(d, 2, JobLeveringenIdentificatie);
    r.Rekening = Builtinjobs::JobInt(d, 3, JobLeveringenIdentificatie);
    r.Werkdatum = Builtinjobs::DateOf(d.at(4));
    r.Stap = Builtinjobs::JobInt(d, 5, JobLeveringenIdentificatie);
    // Bewaren dates a new row without a delivery date with this value, so it has to be a real date
    // by then.
    if (!r.Werkdatum.isValid())
        r.Werkdatum = QDate::currentDate();
    return r;
}

// The conditions on a document D (and its account period) that make its
// lines unchangeable.
constexpr auto cGefactureerd = "EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = D.CD_ID)";
// Needs the alias D in the query it is put into. Counting months as year * 12 + month makes them
// comparable across years: a book locked up to 2023/12 gives 24288, a document of 2024/1 gives
// 24289 and so is not closed by that lock.
constexpr auto cAfgesloten =
    "(D.CD_REGISTRATION IS NOT NULL OR COALESCE(D.CD_NO, 0) = -1 "
    "OR EXISTS (SELECT 1 FROM VASTGRECHT WHERE VS_ACCOUNT_FK = D.CD_ACCOUNT_FK AND VS_INTERNNO = D.CD_NO) "
    "OR EXISTS (SELECT 1 FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = D.CD_DETAILBOOK_FK "
    "AND OS_LASTYEAR * 12 + OS_LASTMONTH >= D.CD_YEAR * 12 + D.CD_MONTH) "
    "OR EXISTS (SELECT 1 FROM REKENINGPERIODE WHERE AC_ID = D.CD_ACCOUNT_FK AND AC_LOCKED = '+'))";

// Binds the three names that the document selections here share. Whoever needs more, such as the
// month in Document, appends to the returned list.
TParamValues RunWaarden(const TRun& r)
{
    return {{S("IDEN"), r.Iden}, {S("DB_ID"), r.Boek}, {S("AC_ID"), r.Rekening}};
}

// Begins at FROM and ends inside the WHERE, so a caller puts its own column list in front and can
// add further conditions with AND. The alias D is the one the invoiced and closed conditions
// expect.
constexpr auto cDocumenten = "FROM COMMDOC D WHERE D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_IDEN_FK = :IDEN "
                             "AND D.CD_ACCOUNT_FK = :AC_ID";

// Shared by Laden, which starts with it, and by the clean handler, so both remove the same set of
// rows.
void WisRijen(TEmbeddedSession& session, int jobID)
{
    Jobrijen::WisRijen(session, cJobTypeRijen, jobID, RecordLijn);
}

// Works in two passes: first the line ids in the order of delivery date and document, then one
// INSERT ... SELECT per id. The J_ID values are therefore drawn in that order, and Bewaren reads
// the rows back by J_ID.
void Laden(TEmbeddedSession& session, int jobID, const TRun& r)
{
    // Without this a second load of the same job would add the lines again next to the earlier
    // rows.
    WisRijen(session, jobID);
    QSqlQuery q = session.Exec(
        S("SELECT L.CDD_ID FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
          "WHERE D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_IDEN_FK = :IDEN AND D.CD_ACCOUNT_FK = :AC_ID "
          "ORDER BY L.CDD_DATEDELIVERY, D.CD_YEAR, D.CD_MONTH, D.CD_DOCUMENT, L.CDD_SERIAL, L.CDD_ID"),
        RunWaarden(r));
    QList<qint64> lijnen;
    while (q.next())
        lijnen << q.value(0).toLongLong();
    // J_INTEGER1 receives the line id, the key by which Bewaren later finds the line of a row. The
    // marks in J_BOOLEAN1 and J_BOOLEAN3 tell the state at loading time; Bewaren does not read
    // them but asks the database again.
    for (qint64 lijn : lijnen)
        session.Exec(
            S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, "
              "J_SHORTTEXT1, J_INTEGER6, J_INTEGER4, J_TEXT3, J_TEXT4, J_CURRENCY4, J_CURRENCY2, J_CURRENCY3, "
              "J_CURRENCY1, J_DATE1, J_INTEGER5, J_LONGTEXT1, J_INTEGER17, J_BOOLEAN1, J_BOOLEAN3) "
              "SELECT :J_ID, :JOBID, :JOBTYPE, :TYPE, L.CDD_ID, L.CDD_COMMDOCUMENT_FK, L.CDD_DETAILTYPE_FKP, "
              "(SELECT SUBSTR(TRIM(P_CODE), 1, 10) FROM PARMTAB WHERE P_ID = L.CDD_DETAILTYPE_FKP), "
              "L.ARTIKELGROEP_ID, L.CDD_ARTICLE_FK, SUBSTR(L.AR_CODE, 1, 17), SUBSTR(L.AR_DESCRIPTION, 1, 50), "
              "L.CDD_QTY, L.CDD_PRICE, L.CDD_REDUCTION, L.CDD_AMOUNT, L.CDD_DATEDELIVERY, L.CDD_TEXTINVOICE_FK, "
              "SUBSTR(L.CDT_DESCRIPTION, 1, 80), NULL, "
              "CASE WHEN %1 THEN '+' ELSE '-' END, CASE WHEN %2 THEN '+' ELSE '-' END "
              "FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK WHERE L.CDD_ID = :LIJN")
                .arg(S(cGefactureerd), S(cAfgesloten)),
            {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
             {S("JOBID"), jobID},
             {S("JOBTYPE"), cJobTypeRijen},
             {S("TYPE"), RecordLijn},
             {S("LIJN"), lijn}});
}

// One line as the rows and the lines both carry it.
struct TLijn
{
    // Zero for a row that has no line yet; LijnVan turns a null id into it.
    qint64 Lijn = 0;
    // Kept as variants so that a null reference stays apart from 0 and can be written back as
    // null.
    QVariant Type, Rubriek, Artikel, Code, Naam, Aantal, Prijs, Korting, Bedrag, Datum, Tekst, Omschrijving;
    // Set only for lines read from COMMDET; on job rows it keeps its default.
    bool Vast = false;

    // Compares the content only, not Lijn or Vast. Null equals 0 for numbers, null equals empty
    // for texts, and surrounding blanks do not count. A stored reduction of null against a row
    // with 0 is thus no change, which spares an update and, for a fixed line, a refusal.
    bool operator==(const TLijn& o) const
    {
        auto tekst = [](const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); };
        auto getal = [](const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); };
        return getal(Type) == getal(o.Type) && getal(Rubriek) == getal(o.Rubriek) && getal(Artikel) == getal(o.Artikel)
               && tekst(Code) == tekst(o.Code) && tekst(Naam) == tekst(o.Naam) && getal(Aantal) == getal(o.Aantal)
               && getal(Prijs) == getal(o.Prijs) && getal(Korting) == getal(o.Korting)
               && getal(Bedrag) == getal(o.Bedrag) && Builtinjobs::DateOf(Datum) == Builtinjobs::DateOf(o.Datum)
               && getal(Tekst) == getal(o.Tekst) && tekst(Omschrijving) == tekst(o.Omschrijving);
    }
};

// Reads by position, so both selects in Bewaren must deliver the id first and then these twelve
// columns in this order. A column added to one of them has to be added to the other and here.
// Positions 13 and 14 of the line query are read by Bewaren itself.
TLijn LijnVan(const QSqlQuery& q)
{
    TLijn l;
    l.Lijn = q.value(0).isNull() ? 0 : q.value(0).toLongLong();
    l.Type = q.value(1);
    l.Rubriek = q.value(2);
    l.Artikel = q.value(3);
    l.Code = q.value(4);
    l.Naam = q.value(5);
    l.Aantal = q.value(6);
    l.Prijs = q.value(7);
    l.Korting = q.value(8);
    l.Bedrag = q.value(9);
    l.Datum = q.value(10);
    l.Tekst = q.value(11);
    l.Omschrijving = q.value(12);
    return l;
}

// The names match the placeholders of both the UPDATE and the INSERT in Bewaren. Quantity, price,
// reduction and amount become 0 when null, while references and texts stay null. The keys are left
// for the caller to append.
TParamValues LijnWaarden(const TLijn& l)
{
    auto geld = [](const QVariant& v) { return v.isNull() ? QVariant(0) : v; };
    return {{S("TYPE"), l.Type},
            {S("RUBRIEK"), l.Rubriek},
            {S("ARTIKEL"), l.Artikel},
            {S("CODE"), l.Code},
            {S("NAAM"), l.Naam},
            {S("AANTAL"), geld(l.Aantal)},
            {S("PRIJS"), geld(l.Prijs)},
            {S("KORTING"), geld(l.Korting)},
            {S("BEDRAG"), geld(l.Bedrag)},
            {S("DATUM"), Builtinjobs::DateOf(l.Datum)},
            {S("TEKST"), l.Tekst},
            {S("OMSCHRIJVING"), l.Omschrijving}};
}

// The month is locked for the book, or the account period is.
bool PeriodeVast(TEmbeddedSession& session, const TRun& r, const QDate& datum)
{
    // The SELECT has no table, so it gives one row when a lock applies and none otherwise. For
    // March 2024 MAAND is 24291: a book locked up to February (24290) leaves it open, one locked
    // up to April (24292) does not. No document is needed, so this can be asked before one exists.
    QSqlQuery q = session.Exec(
        S("SELECT 1 WHERE EXISTS (SELECT 1 FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = :DB_ID "
          "AND OS_LASTYEAR * 12 + OS_LASTMONTH >= :MAAND) "
          "OR EXISTS (SELECT 1 FROM REKENINGPERIODE WHERE AC_ID = :AC_ID AND AC_LOCKED = '+')"),
        {{S("DB_ID"), r.Boek}, {S("AC_ID"), r.Rekening}, {S("MAAND"), datum.year() * 12 + datum.month()}});
    return q.next();
}

// The identification's open document of the month, made when there is none.
qint64 Document(TEmbeddedSession& session, const TRun& r, const QDate& datum, QHash<int, qint64>& gemaakt)
{
    // One number per month, used as key of the cache, so that several new rows of the same month
    // share one lookup and one document.
    const int maand = datum.year() * 12 + datum.month();
    if (gemaakt.contains(maand))
        return gemaakt.value(maand);
    TParamValues waarden = RunWaarden(r);
    waarden.append({S("JAAR"), datum.year()});
    waarden.append({S("MAAND"), datum.month()});
    // Invoiced and closed documents are passed over, so a month in which all of them are fixed
    // gets a further document. When several are open, the lowest number is taken.
    QSqlQuery open = session.Exec(S("SELECT D.CD_ID %1 AND D.CD_YEAR = :JAAR AND D.CD_MONTH = :MAAND AND NOT %2 "
                                    "AND NOT %3 ORDER BY D.CD_DOCUMENT LIMIT 1")
                                      .arg(S(cDocumenten), S(cGefactureerd), S(cAfgesloten)),
                                  waarden);
    if (open.next()) {
        gemaakt.insert(maand, open.value(0).toLongLong());
        return gemaakt.value(maand);
    }
    QString naam, voornaam, code;
    // Any kind other than "P", also an empty one, is looked up among the pupils. Both queries give
    // name and first name in the same order, so the reading below serves either.
    const QString persoon = r.TypeIden == QLatin1String("P")
                                ? S("SELECT PS_NAAM, PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = :IDEN")
                                : S("SELECT LL_NAAM, LL_VOORNAAM FROM LEERLING WHERE LL_ID = :IDEN");
    QSqlQuery iden = session.Exec(persoon, {{S("IDEN"), r.Iden}});
    // Tested before a number or an id is taken, so an unknown identification leaves no document
    // behind.
    if (!iden.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: identificatie %d bestaat niet"),
                                    {JobLeveringenIdentificatie, r.Iden});
    naam = iden.value(0).toString().left(50);
    voornaam = iden.value(1).toString().left(30);
    code = QString::number(r.Iden);
    // Numbers run per book and year, over all identifications and months. With 41 as the highest
    // the new document gets 42; in a year without documents MAX is null and the first one gets 1.
    QSqlQuery hoogste = session.Exec(S("SELECT MAX(CD_DOCUMENT) FROM COMMDOC WHERE CD_DETAILBOOK_FK = :DB_ID "
                                       "AND CD_YEAR = :JAAR"),
                                     {{S("DB_ID"), r.Boek}, {S("JAAR"), datum.year()}});
    const qint64 nummer = (hoogste.next() && !hoogste.value(0).isNull() ? hoogste.value(0).toLongLong() : 0) + 1;
    // For a date of 10 February 2024 this is 29 February 2024. It is bound to both the document
    // date and the due date.
    const QDate einde(datum.year(), datum.month(), datum.daysInMonth());
    const qint64 document = session.NextGeneratorValue(S("GEN_COMMDOC"));
    // Selecting from DETAILBOEK takes the identification type and the domiciliation mark from the
    // book, with 'L' and '-' where the book has none. The total starts at 0 and is left to the
    // caller, who sets it once the lines are in.
    session.Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
                   "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_ACCOUNT_FK, "
                   "CD_STATUS, CD_DOMICIL, CD_CHANGEDBY, CD_CHANGEDON) "
                   "SELECT :CD_ID, :DB_ID, :JAAR, :MAAND, :NUMMER, :DATUM, :DATUM, 0, :OGM, :IDEN, :IDEN, :NAAM, :CODE, "
                   ":VOORNAAM, COALESCE(DB_TYPEIDEN, 'L'), :AC_ID, '1', COALESCE(DB_DOMICIL, '-'), :QUMO_USER, "
                   ":QUMO_NOW FROM DETAILBOEK WHERE DB_ID = :DB_ID"),
                 {{S("CD_ID"), document},
                  {S("DB_ID"), r.Boek},
                  {S("JAAR"), datum.year()},
                  {S("MAAND"), datum.month()},
                  {S("NUMMER"), nummer},
                  {S("DATUM"), einde},
                  {S("OGM"), Commdocument::Ogm(nummer)},
                  {S("IDEN"), r.Iden},
                  {S("NAAM"), naam},
                  {S("CODE"), code},
                  {S("VOORNAAM"), voornaam},
                  {S("AC_ID"), r.Rekening}});
    gemaakt.insert(maand, document);
    return document;
}

// Runs in a fixed order: read both sides, update, remove, add, total. A refusal can come after
// earlier statements were already executed, so the surrounding transaction has to undo them.
void Bewaren(TEmbeddedSession& session, int jobID, const TRun& r)
{
    session.RequireRight(S(LijnenRights), urEdit);
    // Used for reading and for inserting. The order has to agree with LijnVan as well as with the
    // VALUES list of the INSERT below.
    constexpr auto cKolommen = "CDD_DETAILTYPE_FKP, ARTIKELGROEP_ID, CDD_ARTICLE_FK, AR_CODE, AR_DESCRIPTION, CDD_QTY, "
                               "CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDD_DATEDELIVERY, CDD_TEXTINVOICE_FK, "
                               "CDT_DESCRIPTION";
    // The lines as they are now, with whether they may still change.
    QHash<qint64, TLijn> bestaand;
    // Remembers the document of each line, which is still needed for the totals after the line
    // itself has been deleted.
    QHash<qint64, qint64> documentVan;
    QSqlQuery q = session.Exec(S("SELECT L.CDD_ID, %1, CASE WHEN %2 OR %3 THEN 1 ELSE 0 END, D.CD_ID "
                                 "FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
                                 "WHERE D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_IDEN_FK = :IDEN AND D.CD_ACCOUNT_FK = :AC_ID")
                                   .arg(S(cKolommen), S(cGefactureerd), S(cAfgesloten)),
                               RunWaarden(r));
    while (q.next()) {
        TLijn l = LijnVan(q);
        // Worked out now and not taken from the rows, so a line invoiced or closed after it was
        // loaded is refused as well.
        l.Vast = q.value(13).toInt() == 1;
        bestaand.insert(l.Lijn, l);
        documentVan.insert(l.Lijn, q.value(14).toLongLong());
    }
    QList<TLijn> rijen;
    QSqlQuery rq = session.Exec(S("SELECT J_INTEGER1, J_INTEGER3, J_INTEGER6, J_INTEGER4, J_TEXT3, J_TEXT4, J_CURRENCY4, "
                                  "J_CURRENCY2, J_CURRENCY3, J_CURRENCY1, J_DATE1, J_INTEGER5, J_LONGTEXT1 FROM JOBDATA "
                                  "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :TYPE ORDER BY J_ID"),
                                {{S("JOBID"), jobID}, {S("JOBTYPE"), cJobTypeRijen}, {S("TYPE"), RecordLijn}});
    while (rq.next())
        rijen << LijnVan(rq);

    // A set, so each document is totalled once however many of its lines changed.
    QSet<qint64> documenten;
    // The existing lines that still have a row; the others are removed further on.
    QSet<qint64> behouden;
    QList<TLijn> nieuw;
    for (const TLijn& rij : rijen) {
        const auto it = bestaand.constFind(rij.Lijn);
        // A row also counts as new when its line is no longer among those of this book,
        // identification and account period, for example because it was deleted after loading.
        if (rij.Lijn <= 0 || it == bestaand.constEnd()) {
            nieuw << rij;
            continue;
        }
        // Noted before the comparison, since an unchanged line must survive the removal loop too.
        behouden.insert(rij.Lijn);
        // Comes before the test on Vast, so that fixed lines may be among the rows as long as
        // nobody changed them.
        if (rij == *it)
            continue;
        if (it->Vast)
            Qumoutils::RaiseServerError(S(LijnVastRefused));
        TParamValues waarden = LijnWaarden(rij);
        waarden.append({S("CDD_ID"), rij.Lijn});
        // The document and the serial are not in the list, so a changed line keeps its place, also
        // when its delivery date changes.
        session.Exec(S("UPDATE COMMDET SET CDD_DETAILTYPE_FKP = :TYPE, ARTIKELGROEP_ID = :RUBRIEK, "
                       "CDD_ARTICLE_FK = :ARTIKEL, AR_CODE = :CODE, AR_DESCRIPTION = :NAAM, CDD_QTY = :AANTAL, "
                       "CDD_PRICE = :PRIJS, CDD_REDUCTION = :KORTING, CDD_AMOUNT = :BEDRAG, CDD_DATEDELIVERY = :DATUM, "
                       "CDD_TEXTINVOICE_FK = :TEKST, CDT_DESCRIPTION = :OMSCHRIJVING, CDD_CHANGEDBY = :QUMO_USER, "
                       "CDD_CHANGEDON = :QUMO_NOW WHERE CDD_ID = :CDD_ID"),
                     waarden);
        documenten.insert(documentVan.value(rij.Lijn));
    }
    // Without any rows this removes all lines of the selection, unless one of them is fixed, which
    // refuses the write.
    for (auto it = bestaand.constBegin(); it != bestaand.constEnd(); ++it) {
        if (behouden.contains(it.key()))
            continue;
        if (it->Vast)
            Qumoutils::RaiseServerError(S(LijnVastRefused));
        session.Exec(S("DELETE FROM COMMDET WHERE CDD_ID = :CDD_ID"), {{S("CDD_ID"), it.key()}});
        documenten.insert(documentVan.value(it.key()));
    }
    QHash<int, qint64> gemaakt;
    // Taken by value because the delivery date may be filled in below.
    for (TLijn rij : nieuw) {
        QDate datum = Builtinjobs::DateOf(rij.Datum);
        if (!datum.isValid())
            datum = r.Werkdatum;
        rij.Datum = datum;
        // Asked before Document is called, which could otherwise make a document in a locked
        // month.
        if (PeriodeVast(session, r, datum))
            Qumoutils::RaiseServerError(S(PeriodeRefused));
        const qint64 document = Document(session, r, datum, gemaakt);
        QSqlQuery serial = session.Exec(S("SELECT MAX(CDD_SERIAL) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID"),
                                        {{S("CD_ID"), document}});
        // Read again for each row, so that a line just added to the same document counts.
        const int hoogste = serial.next() && !serial.value(0).isNull() ? serial.value(0).toInt() : 0;
        TParamValues waarden = LijnWaarden(rij);
        waarden.append({S("CDD_ID"), session.NextGeneratorValue(S("GEN_COMMDET"))});
        waarden.append({S("CD_ID"), document});
        // Rounds down after adding 100, which gives the next whole hundred: 0 becomes 100, 200
        // becomes 300 and 250 becomes 300 as well.
        waarden.append({S("SERIAL"), (hoogste + 100) / 100 * 100});
        session.Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, %1, CDD_CHANGEDBY, CDD_CHANGEDON) "
                       "VALUES (:CDD_ID, :CD_ID, :SERIAL, :TYPE, :RUBRIEK, :ARTIKEL, :CODE, :NAAM, :AANTAL, :PRIJS, "
                       ":KORTING, :BEDRAG, :DATUM, :TEKST, :OMSCHRIJVING, :QUMO_USER, :QUMO_NOW)")
                         .arg(S(cKolommen)),
                     waarden);
        documenten.insert(document);
    }
    // Has to follow all updates, deletions and insertions, because the sum is read from the table.
    // A document that lost its last line stays and gets total 0.
    for (qint64 document : documenten)
        session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                       "WHERE CDD_COMMDOCUMENT_FK = :CD_ID), CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                       "WHERE CD_ID = :CD_ID"),
                     {{S("CD_ID"), document}});
}

// A step other than the two known ones is bad job data. The edit right is asked inside Bewaren, so
// loading goes without it.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TRun r = Run(jobData);
    switch (r.Stap) {
    case StapLaden:
        Laden(session, jobID, r);
        break;
    case StapBewaren:
        Bewaren(session, jobID, r);
        break;
    default:
        Builtinjobs::RaiseBadJobData(JobLeveringenIdentificatie);
    }
    return TJobResult{};
}

} // namespace

namespace Leveringidentificatiejobs {

// The clean handler ignores the job data, so it removes the rows whichever step the job ran last.
void RegisterLeveringidentificatieJobs(TEmbeddedServer& server)
{
    // The rows have no job type of their own: cleaning removes them here.
    // Loading reads, writing checks the right of the detail lines itself.
    server.RegisterJobHandler(
        JobLeveringenIdentificatie,
        {
            .Execute = &Execute,
            .Clean = [](TEmbeddedSession& session, int jobID, const QVariant&) { WisRijen(session, jobID); },
            .RightsKey = S("*"),
        });
}

namespace {

// Werkdatum and Stap keep their defaults: Document and PeriodeVast get their date as an argument
// and do not look at the step.
TRun RunVan(qint64 boek, qint64 rekening, const QString& typeIden, qint64 iden)
{
    TRun r;
    r.Boek = boek;
    r.Rekening = rekening;
    r.TypeIden = typeIden.trimmed();
    r.Iden = iden;
    return r;
}

} // namespace

// The cache lives for this call only, so every call queries again; a caller with many lines had
// better keep the id, as TOpenDocumenten does. Locks are not tested first, that is up to the
// caller with PeriodeVergrendeld, and so is the total.
qint64 OpenDocument(TEmbeddedSession& session, qint64 boek, qint64 rekening, const QString& typeIden, qint64 iden,
                    const QDate& datum)
{
    QHash<int, qint64> gemaakt;
    return Document(session, RunVan(boek, rekening, typeIden, iden), datum, gemaakt);
}

// A lock concerns the book and the account period only, so the identification is left empty.
bool PeriodeVergrendeld(TEmbeddedSession& session, qint64 boek, qint64 rekening, const QDate& datum)
{
    return PeriodeVast(session, RunVan(boek, rekening, QString(), 0), datum);
}

// Also false for a line that does not exist, since the query then gives no row.
bool LijnVast(TEmbeddedSession& session, qint64 lijn)
{
    QSqlQuery q = session.Exec(S("SELECT CASE WHEN %1 OR %2 THEN 1 ELSE 0 END FROM COMMDET L "
                                 "JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK WHERE L.CDD_ID = :LIJN")
                                   .arg(S(cGefactureerd), S(cAfgesloten)),
                               {{S("LIJN"), lijn}});
    return q.next() && q.value(0).toInt() == 1;
}

} // namespace Leveringidentificatiejobs
