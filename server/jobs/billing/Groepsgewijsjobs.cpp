/*
 * Bills a group of people in one go: the article lines of a job are combined with the chosen
 * people into result rows in JOBDATA, and those rows become new documents or change or delete
 * existing document lines. Execute reads the job data into a TRun and picks the path from its
 * step. Steps that only build results stop there, so rows can be unticked before a later step of
 * the same job processes them. JOBDATA is thus the state shared between calls, keyed by job
 * number, job type and record type. Kopieer runs as the prepare action and fills article lines
 * from an existing document.
 */
#include "billing/Groepsgewijsjobs.h"

#include "Embeddedserver.h"
#include "billing/Commdocument.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Groepselectiejobs.h"
#include "jobs/Jobrijen.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using namespace Groepsgewijsjobs;

// The job type under which the ticked people are stored. Identificaties reads them under the run's
// own job number, so the selection and the run share one J_JOBID.
constexpr int cGroepSelectie = 202;
// Article lines carry job type 0 instead of JobGroepsgewijs, which keeps them apart from the
// result rows of the same job.
constexpr int cGeenJobType = 0;

// The job data in typed form. Several fields change meaning with the step: Eerste is the first
// number to hand out when documents are created, but the lower bound of a document range when
// existing lines are searched, and Datum is the document date or the start of a date range.
struct TRun
{
    qint64 Boek = 0;
    int Jaar = 0;
    int Maand = 0;
    QDate Datum;
    qint64 Eerste = 0;
    qint64 Laatste = 0;
    int Volgorde = 0;
    int Doelgroep = 0;
    QString TypeIden;
    // True takes the people ticked in the selection rows. False gathers them from TypeIden,
    // Werkdatum, Huidige, Doelgroep and Criterium.
    bool Selectief = true;
    QDate Werkdatum;
    bool Huidige = false;
    // May stay invalid, which means no end date; ResultatenBestaand then searches up to the end of
    // 9999.
    QDate TotDatum;
    int Criterium = -1;
    // Zero or less means no account period: new documents get a null there and the search for
    // existing lines does not filter on it.
    int Rekening = -1;
    QDate Vervaldatum;
    int Stap = 0;
};

// Turns the positional job data into a TRun. The list must have exactly 21 entries, because the
// fields are read by fixed index; entries 1, 13, 17 and 19 are not read here.
TRun Run(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() != 21)
        Builtinjobs::RaiseBadJobData(JobGroepsgewijs);
    auto getal = [&d](int i) { return Builtinjobs::JobInt(d, i, JobGroepsgewijs); };
    // Document numbers are read as 64-bit values, and a value that does not convert is refused
    // rather than taken as 0.
    auto groot = [&d](int i) {
        bool ok = false;
        const qint64 waarde = d.at(i).toLongLong(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(JobGroepsgewijs);
        return waarde;
    };
    TRun r;
    r.Boek = getal(0);
    r.Jaar = d.at(2).toInt();
    r.Maand = d.at(3).toInt();
    r.Datum = Builtinjobs::DateOf(d.at(4));
    r.Eerste = groot(5);
    // Without a last number the range is the single document Eerste: 250 with a null gives 250 to
    // 250.
    r.Laatste = d.at(6).isNull() ? r.Eerste : groot(6);
    r.Volgorde = d.at(7).toInt();
    r.Doelgroep = d.at(8).toInt();
    r.TypeIden = d.at(9).toString().trimmed();
    // Only 0 means selective, and a null converts to 0 as well, so an absent value also uses the
    // ticked people.
    r.Selectief = d.at(10).toInt() == 0;
    r.Werkdatum = Builtinjobs::DateOf(d.at(11));
    r.Huidige = d.at(12).toBool();
    r.TotDatum = Builtinjobs::DateOf(d.at(14));
    r.Criterium = d.at(15).isNull() ? -1 : d.at(15).toInt();
    r.Rekening = d.at(16).isNull() ? -1 : d.at(16).toInt();
    r.Vervaldatum = Builtinjobs::DateOf(d.at(18));
    r.Stap = getal(20);
    // Datum is the one date without a fallback. The working date and the due date take its value
    // when they are not given, so this check has to come before them.
    if (!r.Datum.isValid())
        Builtinjobs::RaiseBadJobData(JobGroepsgewijs);
    if (!r.Werkdatum.isValid())
        r.Werkdatum = r.Datum;
    if (!r.Vervaldatum.isValid())
        r.Vervaldatum = r.Datum;
    return r;
}

// The last month the book is locked up to, as year × 12 + month (0: none).
int Slot(TEmbeddedSession& session, qint64 boek)
{
    // MAX returns a row even for a book without locks, but with a null in it, so both the row and
    // the null are tested.
    QSqlQuery q = session.Exec(S("SELECT MAX(OS_LASTYEAR * 12 + OS_LASTMONTH) FROM DETAILBOEKSLOT "
                               "WHERE OS_DETAILBOOK_FK = :DB_ID"),
                               {{S("DB_ID"), boek}});
    return q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
}

// Refuses a month up to and including the locked one. With a lock up to 6/2024 the slot is 2024 ×
// 12 + 6 = 24294: June 2024 is refused, and July 2024, 24295, passes. The text is added to the
// message to say what the lock prevents.
void WeigerSlot(TEmbeddedSession& session, qint64 boek, int jaar, int maand, const char* tekst)
{
    const int slot = Slot(session, boek);
    if (slot > 0 && slot >= jaar * 12 + maand) {
        // Subtracting 1 first keeps December in its own year. For 12/2024 the slot is 24300: 24299
        // / 12 gives 2024 and 24300 - 24288 gives month 12, whereas 24300 / 12 would give 2025 and
        // month 0.
        const int slotJaar = (slot - 1) / 12;
        const int slotMaand = slot - slotJaar * 12;
        Qumoutils::RaiseServerError(S("Detailboek is vergrendeld t/m %d/%d. %s"), {slotMaand, slotJaar, S(tekst)});
    }
}

// Refuses a locked account period. No chosen period passes, and so does a number that is not
// found, since only a row marked "+" is refused here.
void WeigerRekening(TEmbeddedSession& session, int rekening)
{
    if (rekening <= 0)
        return;
    QSqlQuery a = session.Exec(S("SELECT AC_LOCKED FROM REKENINGPERIODE WHERE AC_ID = :AC_ID"), {{S("AC_ID"), rekening}});
    if (a.next() && a.value(0).toString() == QLatin1String("+"))
        Qumoutils::RaiseServerError(S("De gekozen rekeningperiode is vergrendeld, en kan dus niet worden gebruikt."));
}

// Gives the people of the run, each once, in the order in which their documents will be numbered.
// Both result builders use it, so a preview and the processing follow the same order.
QList<Groepselectiejobs::TIdentificatie> Identificaties(TEmbeddedSession& session, int jobID, const TRun& r)
{
    QList<Groepselectiejobs::TIdentificatie> lijst;
    if (r.Selectief) {
        // The columns are passed on by position when the list is filled below, so their order here
        // has to stay in step with that call.
        QSqlQuery s = session.Exec(
            S("SELECT J_INTEGER1, J_TEXT2, J_INTEGER2, J_TEXT1, J_LONGTEXT1, J_LONGTEXT2, J_INTEGER3, J_LONGTEXT3, "
              "J_LONGTEXT4 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 2 "
              "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
            {{S("JOBID"), jobID}, {S("JOBTYPE"), cGroepSelectie}});
        // Somebody ticked in two groups has two selection rows. Only the one with the lowest J_ID
        // counts, as otherwise the article lines would be charged twice to the same person.
        QSet<qint64> gezien;
        while (s.next()) {
            const qint64 id = s.value(2).toLongLong();
            if (gezien.contains(id))
                continue;
            gezien.insert(id);
            lijst.append({s.value(0).toLongLong(), s.value(1).toString(), id, s.value(3).toString(),
                          s.value(4).toString(), s.value(5).toString(), s.value(6), s.value(7).toString(),
                          s.value(8).toString()});
        }
    } else {
        QSet<qint64> gezien;
        for (const auto& iden : Groepselectiejobs::Identificaties(session, r.TypeIden, r.Werkdatum, r.Huidige,
                                                                  r.Doelgroep, r.Criterium))
            if (!gezien.contains(iden.Id)) {
                gezien.insert(iden.Id);
                lijst << iden;
            }
    }
    // The order of the run.
    std::stable_sort(lijst.begin(), lijst.end(), [&r](const auto& a, const auto& b) {
        auto sleutel = [&r](const Groepselectiejobs::TIdentificatie& i) {
            // Numbers are compared as text, so they are padded on the left: "7" becomes nine
            // spaces and a 7 and sorts before "12", which unpadded would come first. A missing
            // class number becomes ten spaces and sorts before the numbered ones.
            const QString klas = i.Klasnummer.isNull() ? QString(10, QLatin1Char(' '))
                                                       : QString::number(i.Klasnummer.toInt()).rightJustified(10);
            const QString code = i.Code.rightJustified(20);
            const QString naam = i.Sorteernaam + QLatin1Char(' ') + i.Sorteervoornaam;
            switch (r.Volgorde) {
            case 0:
                return QStringList{i.GroepCode, naam};
            case 1:
                return QStringList{i.GroepCode, klas, code};
            case 2:
                return QStringList{naam};
            default:
                return QStringList{klas, code};
            }
        };
        const QStringList ka = sleutel(a), kb = sleutel(b);
        // Both keys come from the same Volgorde and so have the same number of parts. The first
        // part that differs, ignoring case, decides.
        for (int k = 0; k < ka.size(); ++k) {
            const int c = QString::compare(ka.at(k), kb.at(k), Qt::CaseInsensitive);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    return lijst;
}

// One article line of the run.
struct TArtikel
{
    qint64 Id = 0;
    QVariant Type, Artikel, Omschrijving;
};

// Gives the article lines by serial number, with J_ID deciding between equal serials. The result
// rows are created in this order for each person.
QList<TArtikel> Artikellijnen(TEmbeddedSession& session, int jobID)
{
    QList<TArtikel> lijnen;
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER2, J_INTEGER4, J_LONGTEXT1 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                 "AND J_JOBTYPE = :GEEN AND J_TYPERECORD = :TYPE ORDER BY J_INTEGER1, J_ID"),
                               {{S("JOBID"), jobID}, {S("GEEN"), cGeenJobType}, {S("TYPE"), RecordArtikel}});
    while (q.next())
        lijnen.append({q.value(0).toLongLong(), q.value(1), q.value(2), q.value(3)});
    return lijnen;
}

// Both result builders call this before they insert anything, so that a repeated step does not add
// to the rows of the previous one.
void WisResultaten(TEmbeddedSession& session, int jobID)
{
    Jobrijen::WisRijen(session, JobGroepsgewijs, jobID, RecordResultaat);
}

// Looks for rows whether ticked or not. Verwerk depends on that: if everything was unticked,
// nothing must be processed, and the rows must not be built again with their default tick.
bool HeeftResultaten(TEmbeddedSession& session, int jobID)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                 "AND J_TYPERECORD = :TYPE LIMIT 1"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobGroepsgewijs}, {S("TYPE"), RecordResultaat}});
    return q.next();
}

// The values that describe one person in a result row, shared by both builders. Codes are cut to
// 50 and names to 80 characters. The names in this list have to match the placeholders in both
// INSERT statements.
TParamValues IdenWaarden(const Groepselectiejobs::TIdentificatie& iden, int volgorde)
{
    return {{S("GROEP"), iden.Groep},
            {S("ID_CODE"), iden.Code.left(50)},
            {S("ID_NAME"), iden.Naam.left(80)},
            {S("ID_FIRSTNAME"), iden.Voornaam.left(80)},
            {S("IG_CODE"), iden.GroepCode.left(50)},
            {S("KLASNUMMER"), iden.Klasnummer},
            {S("ID_ID"), iden.Id},
            {S("VOLGORDE"), volgorde}};
}

// Step 1: every article line for every identification.
void ResultatenAanmaak(TEmbeddedSession& session, int jobID, const TRun& r)
{
    WisResultaten(session, jobID);
    const QList<TArtikel> artikels = Artikellijnen(session, jobID);
    int volgorde = 0;
    for (const auto& iden : Identificaties(session, jobID, r)) {
        // Counted per person, not per row: the lines of one person share the number, and Aanmaken
        // sorts on it to restore the order of the run. Three people and two article lines give six
        // rows numbered 1, 1, 2, 2, 3, 3.
        ++volgorde;
        for (const TArtikel& artikel : artikels) {
            TParamValues waarden = IdenWaarden(iden, volgorde);
            waarden.append({S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))});
            waarden.append({S("JOBTYPE"), JobGroepsgewijs});
            waarden.append({S("BRON"), artikel.Id});
            waarden.append({S("REKENING"), r.Rekening > 0 ? QVariant(r.Rekening) : QVariant()});
            // Copies the article line and adds the person. The literal 4 has to stay equal to
            // RecordResultaat, by which the rows are read back. Each row starts ticked, so
            // creating documents directly, without a look at the results, takes them all.
            session.Exec(
                S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_INTEGER2, "
                  "J_SHORTTEXT1, J_INTEGER3, J_INTEGER4, J_TEXT3, J_TEXT4, J_LONGTEXT1, J_CURRENCY1, J_CURRENCY2, "
                  "J_CURRENCY3, J_CURRENCY4, J_INTEGER5, J_DATE1, J_TEXT5, J_INTEGER6, J_INTEGER13, J_TEXT6, "
                  "J_LONGTEXT3, J_LONGTEXT4, J_TEXT7, J_INTEGER14, J_INTEGER15, J_INTEGER17) "
                  "SELECT :J_ID, J_JOBID, :JOBTYPE, 4, '+', J_INTEGER1, J_INTEGER2, J_SHORTTEXT1, J_INTEGER3, "
                  "J_INTEGER4, J_TEXT3, J_TEXT4, J_LONGTEXT1, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_CURRENCY4, "
                  "J_INTEGER5, J_DATE1, (SELECT AG_CODE FROM RUBRIEK WHERE AG_ID = J_INTEGER3), :REKENING, :GROEP, "
                  ":ID_CODE, :ID_NAME, :ID_FIRSTNAME, :IG_CODE, :KLASNUMMER, :ID_ID, :VOLGORDE "
                  "FROM JOBDATA WHERE J_ID = :BRON"),
                waarden);
        }
    }
}

// Makes one document per person from the ticked result rows, numbered without gaps from r.Eerste.
// A person whose lines are all unticked gets no document and uses no number.
void Aanmaken(TEmbeddedSession& session, int jobID, const TRun& r)
{
    // The ticked result lines per identification, in the order of the run.
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER15, J_TEXT6, J_LONGTEXT3, J_LONGTEXT4 FROM JOBDATA "
                                 "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :TYPE "
                                 "AND J_BOOLEAN1 = '+' AND J_INTEGER15 IS NOT NULL ORDER BY J_INTEGER17, J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobGroepsgewijs}, {S("TYPE"), RecordResultaat}});
    struct TDoc
    {
        qint64 Iden = 0;
        QString Code, Naam, Voornaam;
        QList<qint64> Lijnen;
    };
    QList<TDoc> docs;
    // Maps a person to an index in docs. The list keeps the order of first appearance, which
    // decides the numbering and which a hash alone would lose.
    QHash<qint64, int> plaats;
    while (q.next()) {
        const qint64 iden = q.value(1).toLongLong();
        if (!plaats.contains(iden)) {
            plaats.insert(iden, int(docs.size()));
            docs.append({iden, q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), {}});
        }
        docs[plaats.value(iden)].Lijnen << q.value(0).toLongLong();
    }
    // Nothing ticked is not an error: the step ends without creating anything.
    if (docs.isEmpty())
        return;
    // The whole range is checked before the first document is made. With first number 500 and
    // three documents the range is 500 to 502; if 501 exists, 500 is not created either. The check
    // covers the book and the year, whatever the month.
    const qint64 laatste = r.Eerste + docs.size() - 1;
    QSqlQuery bezet = session.Exec(S("SELECT MIN(CD_DOCUMENT) FROM COMMDOC WHERE CD_DETAILBOOK_FK = :DB_ID "
                                     "AND CD_YEAR = :JAAR AND CD_DOCUMENT BETWEEN :VAN AND :TOT"),
                                   {{S("DB_ID"), r.Boek}, {S("JAAR"), r.Jaar}, {S("VAN"), r.Eerste}, {S("TOT"), laatste}});
    if (bezet.next() && !bezet.value(0).isNull())
        Qumoutils::RaiseServerError(S("Document %s bestaat al in het detailboek: er worden geen documenten aangemaakt."),
                                    {bezet.value(0).toString()});
    qint64 nummer = r.Eerste;
    for (const TDoc& doc : docs) {
        const qint64 document = Commdocument::MaakDocument(
            session, {r.Boek, r.Jaar, r.Maand, nummer, r.Datum, r.Vervaldatum, doc.Iden, doc.Naam, doc.Code,
                      doc.Voornaam, r.TypeIden, r.Rekening > 0 ? QVariant(r.Rekening) : QVariant()});
        // The contents come from the result row, not from the article line, so changes made to the
        // result row are carried into the document. Empty quantities and amounts become 0, and a
        // line without a delivery date takes the document date.
        for (qint64 lijn : doc.Lijnen)
            session.Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, "
                           "CDD_ARTICLE_FK, AR_CODE, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, "
                           "CDD_REDUCTION, CDD_AMOUNT, CDT_DESCRIPTION, CDD_TEXTINVOICE_FK, CDD_DATEDELIVERY, "
                           "CDD_CHANGEDBY, CDD_CHANGEDON) "
                           "SELECT :NIEUW, :DOC, J_INTEGER1, J_INTEGER2, J_INTEGER4, J_TEXT3, J_TEXT4, J_INTEGER3, "
                           "COALESCE(J_CURRENCY1, 0), COALESCE(J_CURRENCY2, 0), COALESCE(J_CURRENCY3, 0), "
                           "COALESCE(J_CURRENCY4, 0), J_LONGTEXT1, J_INTEGER5, COALESCE(J_DATE1, :DATUM), "
                           ":QUMO_USER, :QUMO_NOW FROM JOBDATA WHERE J_ID = :LIJN"),
                         {{S("NIEUW"), session.NextGeneratorValue(S("GEN_COMMDET"))},
                          {S("DOC"), document},
                          {S("DATUM"), r.Datum},
                          {S("LIJN"), lijn}});
        // The total is summed from the stored lines, so this has to come after the inserts above.
        session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                       "WHERE CDD_COMMDOCUMENT_FK = :CD_ID) WHERE CD_ID = :CD_ID"),
                     {{S("CD_ID"), document}});
        ++nummer;
    }
}

// Steps 4 and 6: the existing lines the article lines match.
void ResultatenBestaand(TEmbeddedSession& session, int jobID, const TRun& r, bool wijzigen)
{
    WisResultaten(session, jobID);
    const QList<TArtikel> artikels = Artikellijnen(session, jobID);
    // Read once for the run. A book without a lock gives 0, which the month of a dated document
    // always exceeds.
    const int slot = Slot(session, r.Boek);
    int volgorde = 0;
    for (const auto& iden : Identificaties(session, jobID, r)) {
        ++volgorde;
        for (const TArtikel& artikel : artikels) {
            // An article line with an article matches on that article. Without one it matches on
            // the description, trimmed and in upper case on both sides, and an empty description
            // matches every line of the same detail type.
            const bool metArtikel = !artikel.Artikel.isNull() && artikel.Artikel.toLongLong() > 0;
            const QString omschrijving = artikel.Omschrijving.toString().trimmed().toUpper();
            // This one list serves both the search and the INSERT further down, so each statement
            // also receives names that its text does not use.
            TParamValues waarden = IdenWaarden(iden, volgorde);
            waarden.append({S("JOBID"), jobID});
            waarden.append({S("JOBTYPE"), JobGroepsgewijs});
            waarden.append({S("DB_ID"), r.Boek});
            waarden.append({S("TYPEIDEN"), r.TypeIden});
            waarden.append({S("VANDATUM"), r.Datum});
            waarden.append({S("TOTDATUM"), r.TotDatum.isValid() ? r.TotDatum : QDate(9999, 12, 31)});
            waarden.append({S("VAN"), r.Eerste});
            waarden.append({S("TOT"), r.Laatste});
            waarden.append({S("SLOT"), slot});
            waarden.append({S("REKENING"), r.Rekening});
            waarden.append({S("TYPE"), artikel.Type});
            waarden.append({S("ARTIKEL"), metArtikel ? artikel.Artikel : QVariant(-1)});
            waarden.append({S("METARTIKEL"), metArtikel ? 1 : 0});
            waarden.append({S("OMSCHRIJVING"), omschrijving});
            waarden.append({S("BRON"), artikel.Id});
            // Besides the range of the run, this leaves out documents that should no longer
            // change: those in a locked month or a locked account period, with a registration,
            // with CD_NO -1, referred to by a line through CDD_COMMDOCUMENT2_FK, or present in
            // COMMDOCIMPORT.
            QSqlQuery lijnen = session.Exec(
                S("SELECT V.CDD_ID, D.CD_DOCUMENT FROM COMMDET V JOIN COMMDOC D ON D.CD_ID = V.CDD_COMMDOCUMENT_FK "
                  "WHERE D.CD_DETAILBOOK_FK = :DB_ID AND D.CD_IDEN_FK = :ID_ID AND COALESCE(D.CD_TYPEIDEN, '') = :TYPEIDEN "
                  "AND D.CD_DATE >= :VANDATUM AND D.CD_DATE <= :TOTDATUM AND D.CD_DOCUMENT BETWEEN :VAN AND :TOT "
                  "AND D.CD_YEAR * 12 + D.CD_MONTH > :SLOT AND (:REKENING <= 0 OR D.CD_ACCOUNT_FK = :REKENING) "
                  "AND D.CD_REGISTRATION IS NULL AND COALESCE(D.CD_NO, 0) <> -1 "
                  "AND NOT EXISTS (SELECT 1 FROM COMMDET N WHERE N.CDD_COMMDOCUMENT2_FK = D.CD_ID) "
                  "AND NOT EXISTS (SELECT 1 FROM REKENINGPERIODE WHERE AC_ID = D.CD_ACCOUNT_FK AND AC_LOCKED = '+') "
                  "AND NOT EXISTS (SELECT 1 FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = D.CD_ID) "
                  "AND V.CDD_DETAILTYPE_FKP = :TYPE "
                  "AND ((:METARTIKEL = 1 AND V.CDD_ARTICLE_FK = :ARTIKEL) OR (:METARTIKEL = 0 AND (:OMSCHRIJVING = '' "
                  "OR UPPER(TRIM(COALESCE(V.CDT_DESCRIPTION, ''))) = :OMSCHRIJVING))) "
                  "ORDER BY D.CD_DATE, D.CD_DOCUMENT, V.CDD_SERIAL, V.CDD_ID"),
                waarden);
            QList<QPair<qint64, QString>> gevonden;
            while (lijnen.next())
                gevonden.append({lijnen.value(0).toLongLong(), lijnen.value(1).toString()});
            for (const auto& [lijn, document] : gevonden) {
                TParamValues rij = waarden;
                rij.append({S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))});
                rij.append({S("LIJN"), lijn});
                rij.append({S("BOODSCHAP"), S("Document %1").arg(document).left(50)});
                // A change shows the article line's new contents from the
                // description on; a deletion the line as it is.
                const QString nieuw = wijzigen ? S("A.") : S("V.");
                // The subquery A gives the article line's columns the names they have in COMMDET,
                // so that switching the prefix is enough to choose the source; arg replaces every
                // %1 at once. J_INTEGER16 keeps the key of the existing line for Verwerk, and
                // J_CURRENCY5 and J_LONGTEXT2 keep its present amount and description beside the
                // new ones.
                session.Exec(
                    S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, J_INTEGER2, "
                      "J_SHORTTEXT1, J_INTEGER3, J_INTEGER4, J_TEXT3, J_TEXT4, J_LONGTEXT1, J_CURRENCY1, J_CURRENCY2, "
                      "J_CURRENCY3, J_CURRENCY4, J_INTEGER5, J_DATE1, J_TEXT5, J_INTEGER6, J_INTEGER13, J_TEXT6, "
                      "J_LONGTEXT3, J_LONGTEXT4, J_TEXT7, J_INTEGER14, J_INTEGER15, J_INTEGER16, J_INTEGER17, J_TEXT1, "
                      "J_CURRENCY5, J_LONGTEXT2, J_TEXT2) "
                      "SELECT :J_ID, :JOBID, :JOBTYPE, 4, '+', V.CDD_SERIAL, V.CDD_DETAILTYPE_FKP, A.J_SHORTTEXT1, "
                      "V.ARTIKELGROEP_ID, V.CDD_ARTICLE_FK, SUBSTR(V.AR_CODE, 1, 17), SUBSTR(V.AR_DESCRIPTION, 1, 50), "
                      "%1CDT_DESCRIPTION, %1CDD_QTY, %1CDD_PRICE, %1CDD_REDUCTION, %1CDD_AMOUNT, %1CDD_TEXTINVOICE_FK, "
                      "V.CDD_DATEDELIVERY, (SELECT AG_CODE FROM RUBRIEK WHERE AG_ID = V.ARTIKELGROEP_ID), "
                      "D.CD_ACCOUNT_FK, :GROEP, :ID_CODE, :ID_NAME, :ID_FIRSTNAME, :IG_CODE, :KLASNUMMER, :ID_ID, "
                      "V.CDD_ID, :VOLGORDE, :BOODSCHAP, V.CDD_AMOUNT, SUBSTR(V.CDT_DESCRIPTION, 1, 80), :BOODSCHAP "
                      "FROM COMMDET V JOIN COMMDOC D ON D.CD_ID = V.CDD_COMMDOCUMENT_FK, "
                      "(SELECT J_SHORTTEXT1, J_LONGTEXT1 AS CDT_DESCRIPTION, J_CURRENCY1 AS CDD_QTY, "
                      "J_CURRENCY2 AS CDD_PRICE, J_CURRENCY3 AS CDD_REDUCTION, J_CURRENCY4 AS CDD_AMOUNT, "
                      "J_INTEGER5 AS CDD_TEXTINVOICE_FK FROM JOBDATA WHERE J_ID = :BRON) A "
                      "WHERE V.CDD_ID = :LIJN")
                        .arg(nieuw),
                    rij);
            }
        }
    }
}

// The documents whose lines the ticked result rows name.
QList<qint64> Documenten(TEmbeddedSession& session, int jobID)
{
    QSqlQuery q = session.Exec(S("SELECT DISTINCT V.CDD_COMMDOCUMENT_FK FROM JOBDATA R JOIN COMMDET V ON V.CDD_ID = "
                                 "R.J_INTEGER16 WHERE R.J_JOBID = :JOBID AND R.J_JOBTYPE = :JOBTYPE AND R.J_TYPERECORD = 4 "
                                 "AND R.J_BOOLEAN1 = '+'"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobGroepsgewijs}});
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

// Recalculates the totals after lines were changed or deleted. A document that has lost its last
// line gets 0 instead of null.
void Totalen(TEmbeddedSession& session, const QList<qint64>& documenten)
{
    for (qint64 document : documenten)
        session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                       "WHERE CDD_COMMDOCUMENT_FK = :CD_ID), CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                       "WHERE CD_ID = :CD_ID"),
                     {{S("CD_ID"), document}});
}

// Changes or deletes the lines named by the ticked result rows. Existing result rows are used as
// they stand, with their ticks; only when there are none are they built first, and then every
// match is processed.
void Verwerk(TEmbeddedSession& session, int jobID, const TRun& r, bool wijzigen)
{
    if (!HeeftResultaten(session, jobID))
        ResultatenBestaand(session, jobID, r, wijzigen);
    // This has to come before the deletion: the documents are found through their lines, and once
    // those are gone there would be no way to tell which totals to recalculate.
    const QList<qint64> documenten = Documenten(session, jobID);
    const TParamValues job{{S("JOBID"), jobID}, {S("JOBTYPE"), JobGroepsgewijs}};
    const QString gekozen = S("SELECT J_INTEGER16 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                              "AND J_TYPERECORD = 4 AND J_BOOLEAN1 = '+'");
    if (wijzigen)
        session.Exec(S("UPDATE COMMDET SET "
                       "CDT_DESCRIPTION = (SELECT R.J_LONGTEXT1 FROM JOBDATA R WHERE R.J_JOBID = :JOBID "
                       "AND R.J_JOBTYPE = :JOBTYPE AND R.J_TYPERECORD = 4 AND R.J_INTEGER16 = COMMDET.CDD_ID), "
                       "CDD_QTY = (SELECT COALESCE(R.J_CURRENCY1, 0) FROM JOBDATA R WHERE R.J_JOBID = :JOBID "
                       "AND R.J_JOBTYPE = :JOBTYPE AND R.J_TYPERECORD = 4 AND R.J_INTEGER16 = COMMDET.CDD_ID), "
                       "CDD_PRICE = (SELECT COALESCE(R.J_CURRENCY2, 0) FROM JOBDATA R WHERE R.J_JOBID = :JOBID "
                       "AND R.J_JOBTYPE = :JOBTYPE AND R.J_TYPERECORD = 4 AND R.J_INTEGER16 = COMMDET.CDD_ID), "
                       "CDD_REDUCTION = (SELECT COALESCE(R.J_CURRENCY3, 0) FROM JOBDATA R WHERE R.J_JOBID = :JOBID "
                       "AND R.J_JOBTYPE = :JOBTYPE AND R.J_TYPERECORD = 4 AND R.J_INTEGER16 = COMMDET.CDD_ID), "
                       "CDD_AMOUNT = (SELECT COALESCE(R.J_CURRENCY4, 0) FROM JOBDATA R WHERE R.J_JOBID = :JOBID "
                       "AND R.J_JOBTYPE = :JOBTYPE AND R.J_TYPERECORD = 4 AND R.J_INTEGER16 = COMMDET.CDD_ID), "
                       "CDD_TEXTINVOICE_FK = (SELECT R.J_INTEGER5 FROM JOBDATA R WHERE R.J_JOBID = :JOBID "
                       "AND R.J_JOBTYPE = :JOBTYPE AND R.J_TYPERECORD = 4 AND R.J_INTEGER16 = COMMDET.CDD_ID), "
                       "CDD_CHANGEDBY = :QUMO_USER, CDD_CHANGEDON = :QUMO_NOW "
                       "WHERE CDD_ID IN (%1)")
                         .arg(gekozen),
                     job);
    else
        session.Exec(S("DELETE FROM COMMDET WHERE CDD_ID IN (%1)").arg(gekozen), job);
    Totalen(session, documenten);
}

// Runs one step. Rights and locks are checked before anything is written, and the right differs by
// step: building results asks for read, creating for insert, and changing or deleting for edit on
// the lines.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TRun r = Run(jobData);
    switch (r.Stap) {
    case StapResultaten:
        session.RequireRight(S(DocumentRights), urRead);
        ResultatenAanmaak(session, jobID, r);
        break;
    case StapAanmaken:
    case StapAanmakenResultaten:
        session.RequireRight(S(DocumentRights), urInsert);
        WeigerSlot(session, r.Boek, r.Jaar, r.Maand,
                   "Er mogen geen nieuwe documenten worden aangemaakt tot en met deze maand.");
        WeigerRekening(session, r.Rekening);
        // StapAanmaken always builds the results anew, which discards earlier ticks.
        // StapAanmakenResultaten skips this and creates from the rows already there.
        if (r.Stap == StapAanmaken)
            ResultatenAanmaak(session, jobID, r);
        Aanmaken(session, jobID, r);
        break;
    case StapVerwijderenResultaten:
    case StapWijzigenResultaten:
        session.RequireRight(S(DocumentRights), urRead);
        ResultatenBestaand(session, jobID, r, r.Stap == StapWijzigenResultaten);
        break;
    case StapVerwijderen:
    case StapWijzigen:
        session.RequireRight(S(LijnenRights), urEdit);
        // The month of the start date is tested here, not Jaar and Maand as for new documents,
        // because these steps search by date. The search itself also tests the month of each
        // document against the lock.
        WeigerSlot(session, r.Boek, r.Datum.year(), r.Datum.month(),
                   r.Stap == StapVerwijderen ? "Detaillijnen tot en met deze periode mogen niet verwijderd worden."
                                             : "Detaillijnen tot en met deze periode mogen niet gewijzigd worden.");
        Verwerk(session, jobID, r, r.Stap == StapWijzigen);
        break;
    default:
        Builtinjobs::RaiseBadJobData(JobGroepsgewijs);
    }
    return TJobResult{};
}

// The lines of another document as new article lines of the run.
void Kopieer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(DocumentRights), urRead);
    const QVariantList d = jobData.toList();
    if (d.size() != 21)
        Builtinjobs::RaiseBadJobData(JobGroepsgewijs);
    const qint64 boek = Builtinjobs::JobInt(d, 0, JobGroepsgewijs);
    // For this action entry 5 is the number of the document to copy, looked up in the given book,
    // year and month.
    QSqlQuery doc = session.Exec(S("SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = :DB_ID AND CD_YEAR = :JAAR "
                                   "AND CD_MONTH = :MAAND AND CD_DOCUMENT = :NUMMER"),
                                 {{S("DB_ID"), boek},
                                  {S("JAAR"), d.at(2).toInt()},
                                  {S("MAAND"), d.at(3).toInt()},
                                  {S("NUMMER"), d.at(5).toLongLong()}});
    if (!doc.next())
        Qumoutils::RaiseServerError(S("Document %s van %d/%d bestaat niet in het detailboek."),
                                    {d.at(5).toString(), d.at(3).toInt(), d.at(2).toInt()});
    const qint64 document = doc.value(0).toLongLong();
    // The copied lines go after the article lines already present, so copying twice adds to the
    // list instead of replacing it.
    QSqlQuery hoogste = session.Exec(S("SELECT MAX(J_INTEGER1) FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = 0 "
                                       "AND J_TYPERECORD = 3"),
                                     {{S("JOBID"), jobID}});
    int serial = hoogste.next() && !hoogste.value(0).isNull() ? hoogste.value(0).toInt() : 0;
    QSqlQuery lijnen = session.Exec(S("SELECT CDD_ID FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID "
                                      "ORDER BY CDD_SERIAL, CDD_ID"),
                                    {{S("CD_ID"), document}});
    QList<qint64> ids;
    while (lijnen.next())
        ids << lijnen.value(0).toLongLong();
    const QDate datum = Builtinjobs::DateOf(d.at(4));
    for (qint64 lijn : ids) {
        // Moves on to the next multiple of 100: 0 gives 100, 100 gives 200 and 250 gives 300. The
        // gaps leave room to put lines in between.
        serial = (serial + 100) / 100 * 100;
        // Job type 0 and record type 3 are what Artikellijnen looks for, so these literals have to
        // stay equal to cGeenJobType and RecordArtikel. The delivery date is that of the run, not
        // of the copied line; without a valid date it stays null and Aanmaken fills in the
        // document date.
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, "
                       "J_SHORTTEXT1, J_INTEGER3, J_INTEGER4, J_TEXT3, J_TEXT4, J_LONGTEXT1, J_CURRENCY1, J_CURRENCY2, "
                       "J_CURRENCY3, J_CURRENCY4, J_INTEGER5, J_DATE1) "
                       "SELECT :J_ID, :JOBID, 0, 3, :SERIAL, CDD_DETAILTYPE_FKP, (SELECT SUBSTR(TRIM(P_CODE), 1, 10) "
                       "FROM PARMTAB WHERE P_ID = CDD_DETAILTYPE_FKP), ARTIKELGROEP_ID, CDD_ARTICLE_FK, "
                       "SUBSTR(AR_CODE, 1, 17), SUBSTR(AR_DESCRIPTION, 1, 50), SUBSTR(CDT_DESCRIPTION, 1, 80), CDD_QTY, "
                       "CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDD_TEXTINVOICE_FK, :DATUM FROM COMMDET WHERE CDD_ID = :LIJN"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("SERIAL"), serial},
                      {S("DATUM"), datum.isValid() ? QVariant(datum) : QVariant()},
                      {S("LIJN"), lijn}});
    }
}

} // namespace

namespace Groepsgewijsjobs {

// Connects the job type to its actions: preparing copies a document's lines into the job, and
// executing runs the step named in the job data. Cleaning does nothing, so this handler leaves the
// article and result rows in JOBDATA.
void RegisterGroepsgewijsJobs(TEmbeddedServer& server)
{
    // The handler checks the rights of each step itself.
    server.RegisterJobHandler(JobGroepsgewijs, {
                                                   .Prepare = &Kopieer,
                                                   .Execute = &Execute,
                                                   .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                   .RightsKey = S("*"),
                                               });
}

} // namespace Groepsgewijsjobs
