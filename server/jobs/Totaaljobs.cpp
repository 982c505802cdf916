/*
 * Fills JOBDATA with totals of sales documents for three print jobs: one totalling articles or
 * rubrics over an account period, one listing articles per class and pupil, and one listing what
 * each pupil still has to pay. Each job checks its data list and the read right, clears its
 * earlier rows, loads the documents through Documenten and writes result rows under its own job
 * type and id. The two class jobs share PerKlas, which places documents under the class the pupil
 * was in on the document's date. Groups ticked in job 202 under the same job id narrow the
 * selection, so those rows must exist before a job runs with a group choice. Nothing is kept in
 * memory between runs.
 */
#include "jobs/Totaaljobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include <map>
#include <tuple>

namespace {

using namespace Totaaljobs;

// Reads one optional number from the job data. A position past the end, a null and a value that
// does not convert all give none, so each caller picks the default that suits it: for example, 1
// at the "all groups" flag makes a missing flag mean every group.
int Getal(const QVariantList& data, int index, int none)
{
    if (index >= data.size() || data.at(index).isNull())
        return none;
    bool ok = false;
    const int value = data.at(index).toInt(&ok);
    return ok ? value : none;
}

// Called only after the data and the right have been checked, so a refused run does not reach it.
// It gets the job's own type, not 202, because the ticked groups stored under the same job id are
// still read afterwards.
void Wis(TEmbeddedSession& session, int jobType, int jobID)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
}

// The groups ticked in the screen's job 202 (same job id).
QSet<qint64> GekozenGroepen(TEmbeddedSession& session, int jobID)
{
    // With nothing ticked the set stays empty. Callers ask for it only when the "all groups" flag
    // is off, so an empty set then means that no group matches, not that every group does.
    QSet<qint64> groepen;
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 202 AND J_JOBID = :JOBID "
                                 "AND J_TYPERECORD = 1 AND J_BOOLEAN1 = '+'"),
                               {{S("JOBID"), jobID}});
    while (q.next())
        groepen.insert(q.value(0).toLongLong());
    return groepen;
}

// Iden is read according to TypeIden: with "P" it is matched to staff memberships of PERSGROEPLID,
// otherwise to a pupil's enrolment. Datum decides which class a pupil's document belongs to.
struct TDocument
{
    qint64 Id = 0;
    QString TypeIden;
    qint64 Iden = 0;
    QDate Datum;
    qint64 Totaal = 0;
};

// The documents of the books (ids <= 0 left out), or, with none, of every
// sales book of the types; of the account periods the condition names.
QList<TDocument> Documenten(TEmbeddedSession& session, const QList<qint64>& boeken, const QStringList& types,
                            const QString& rekeningVoorwaarde, const TParamValues& rekeningParams)
{
    // Only positive ids become a filter. Books {12, 0} give "IN (12)", while {0, 0} or {-1, -1}
    // give no book filter at all. The type and sales conditions apply in both cases, so a chosen
    // book of another type yields nothing.
    QStringList ids;
    for (qint64 boek : boeken)
        if (boek > 0)
            ids << QString::number(boek);
    // The types are joined into the text as literals, which fits because callers pass fixed codes
    // from this code and not job data.
    QString sql = S("SELECT D.CD_ID, D.CD_TYPEIDEN, D.CD_IDEN_FK, D.CD_DATE, D.CD_SUMTOTAL FROM COMMDOC D "
                    "JOIN DETAILBOEK B ON B.DB_ID = D.CD_DETAILBOOK_FK JOIN PARMTAB T ON T.P_ID = B.DB_TYPE_FKP "
                    "WHERE B.DB_SALESPURCH = 'C' AND T.P_CODE IN ('")
                  + types.join(S("', '")) + S("') ");
    // The ids are numbers of the job data, never text of the user.
    if (!ids.isEmpty())
        sql += S("AND D.CD_DETAILBOOK_FK IN (") + ids.join(S(", ")) + S(") ");
    // The condition must start with AND, or be empty for no account limit, and rekeningParams must
    // hold exactly the placeholders it names. The order by document id makes the later loops run
    // in a fixed order.
    sql += rekeningVoorwaarde + S(" ORDER BY D.CD_ID");
    QSqlQuery q = session.Exec(sql, rekeningParams);
    QList<TDocument> documenten;
    while (q.next()) {
        TDocument d;
        d.Id = q.value(0).toLongLong();
        d.TypeIden = q.value(1).toString();
        d.Iden = q.value(2).toLongLong();
        d.Datum = Builtinjobs::DateOf(q.value(3));
        d.Totaal = q.value(4).toLongLong();
        documenten << d;
    }
    return documenten;
}

// Klasnummer stays a QVariant so that a missing class number can be told apart from 0. Leerling
// relies on this when it builds the sort key.
struct TKlasgroep
{
    qint64 Id = 0;
    QString Code;
    QVariant Klasnummer;
};

// The class group of the pupil's career that holds the date.
std::optional<TKlasgroep> KlasgroepOp(TEmbeddedSession& session, qint64 leerling, const QDate& datum)
{
    // Both ends of the career line count, so a document dated on the first or last day still finds
    // its class. When lines overlap, the one that started last wins, and with equal starts the
    // highest id. Only the first row is read.
    QSqlQuery q = session.Exec(
        S("SELECT KG_ID, KG_CODE, LB_KLASNUMMER FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK WHERE IU_LEERLING_FK = :ID AND LB_VAN <= :DATUM "
          "AND LB_TOT >= :DATUM ORDER BY LB_VAN DESC, LB_ID DESC"),
        {{S("ID"), leerling}, {S("DATUM"), datum}});
    if (!q.next())
        return std::nullopt;
    return TKlasgroep{q.value(0).toLongLong(), q.value(1).toString(), q.value(2)};
}

// Tells whether the document's person belongs to one of the groups. For staff a single matching
// membership is enough, and the document's date plays no part. Any other type is treated as a
// pupil, who counts only in the class held on the document's date; a pupil without a career line
// on that date does not match.
bool InGroepen(TEmbeddedSession& session, const TDocument& d, const QSet<qint64>& groepen)
{
    if (d.TypeIden == QLatin1String("P")) {
        QSqlQuery q = session.Exec(S("SELECT PGL_PERSGROEP_FK FROM PERSGROEPLID WHERE PGL_PERSONEEL_FK = :ID"),
                                   {{S("ID"), d.Iden}});
        while (q.next())
            if (groepen.contains(q.value(0).toLongLong()))
                return true;
        return false;
    }
    const std::optional<TKlasgroep> groep = KlasgroepOp(session, d.Iden, d.Datum);
    return groep && groepen.contains(groep->Id);
}

// Adds up the payment lines that point to the document. Without any payment COALESCE turns the
// null sum into 0, so the result can go straight into a subtraction.
qint64 Betaald(TEmbeddedSession& session, qint64 document)
{
    QSqlQuery q = session.Exec(S("SELECT COALESCE(SUM(PDD_LOCALAMOUNT), 0) FROM PAYMDET WHERE PDD_INVOICE_FK = :ID"),
                               {{S("ID"), document}});
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Writes a row that carries only an amount. The record type alone tells the reader whether it is
// the paid or the invoiced total.
void Totaalrij(TEmbeddedSession& session, int jobType, int jobID, int recordType, qint64 bedrag)
{
    session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_CURRENCY1) "
                   "VALUES (:J_ID, :JOBID, :JOBTYPE, :RT, :BEDRAG)"),
                 {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                  {S("JOBID"), jobID},
                  {S("JOBTYPE"), jobType},
                  {S("RT"), recordType},
                  {S("BEDRAG"), bedrag}});
}

// Totals the document lines of one account period per article or per rubric, then adds one closing
// amount. The size check comes first because positions such as 5 are read without a further check.
TJobResult TotalenRekening(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 7)
        Builtinjobs::RaiseBadJobData(JobTotalenRekening);
    session.RequireRight(S("TfDDocSCvForm"), urRead);
    // The action combines two choices: 1 is invoices per article, 2 the type "3" books per
    // article, 3 invoices per rubric and 4 the type "3" books per rubric. Any other number is
    // refused before old rows are cleared.
    const int actie = Builtinjobs::JobInt(data, 6, JobTotalenRekening);
    if (actie < 1 || actie > 4)
        Builtinjobs::RaiseBadJobData(JobTotalenRekening);
    const bool facturen = actie == 1 || actie == 3;
    const bool rubrieken = actie == 3 || actie == 4;
    const bool alle = Getal(data, 4, 1) != 0;
    const QString typeIden = data.at(5).toString().trimmed();
    Wis(session, JobTotalenRekening, jobID);

    // The account is always compared here, so this job has no value that stands for every account,
    // unlike the two class jobs.
    QList<TDocument> documenten =
        Documenten(session, {qint64(Getal(data, 0, 0)), qint64(Getal(data, 1, 0))},
                   facturen ? QStringList{S("5"), S("6")} : QStringList{S("3")}, S("AND D.CD_ACCOUNT_FK = :AC_ID"),
                   {{S("AC_ID"), Getal(data, 2, -1)}});
    // The ticked groups are fetched only when the choice is limited. With none ticked every
    // document is skipped, and the job writes just the closing row with 0.
    const QSet<qint64> groepen = alle ? QSet<qint64>() : GekozenGroepen(session, jobID);
    struct TSom
    {
        QString Omschrijving;
        qint64 Aantal = 0;
        qint64 Bedrag = 0;
        int Lijnen = 0;
    };
    // The key is code, separator 0x1F and description, so one code used with two descriptions
    // gives two rows. The map keeps the keys sorted, which sets the order in which the rows are
    // inserted.
    std::map<QString, TSom> sommen;
    qint64 extra = 0;
    for (const TDocument& d : std::as_const(documenten)) {
        if (!typeIden.isEmpty() && d.TypeIden != typeIden)
            continue;
        if (!alle && !InGroepen(session, d, groepen))
            continue;
        // Code and description stored on the line go before those of the article, and the line's
        // own group before the article's group. The left joins keep lines without an article or
        // rubric, which end up under empty texts. Lines where neither quantity nor amount differs
        // from 0 are left out and so do not raise the line count.
        QSqlQuery q = session.Exec(
            S("SELECT COALESCE(L.AR_CODE, A.AR_CODE, ''), COALESCE(L.AR_DESCRIPTION, A.AR_DESCRIPTION, "
              "L.CDT_DESCRIPTION, ''), COALESCE(R.AG_CODE, ''), COALESCE(R.AG_DESCRIPTION, ''), L.CDD_QTY, "
              "L.CDD_AMOUNT FROM COMMDET L LEFT JOIN ARTIKEL A ON A.AR_ID = L.CDD_ARTICLE_FK "
              "LEFT JOIN RUBRIEK R ON R.AG_ID = COALESCE(L.ARTIKELGROEP_ID, A.AR_ARTICLEGROUP_FK) "
              "WHERE L.CDD_COMMDOCUMENT_FK = :ID AND (L.CDD_QTY <> 0 OR L.CDD_AMOUNT <> 0)"),
            {{S("ID"), d.Id}});
        while (q.next()) {
            const QString code = q.value(rubrieken ? 2 : 0).toString();
            const QString omschrijving = q.value(rubrieken ? 3 : 1).toString();
            // A new key starts at zero. Two lines of one article with quantities 2 and 3 and
            // amounts 300 and 450 end as Aantal 5, Bedrag 750 and Lijnen 2.
            TSom& som = sommen[code + QChar(0x1F) + omschrijving];
            som.Omschrijving = omschrijving;
            som.Aantal += q.value(4).toLongLong();
            som.Bedrag += q.value(5).toLongLong();
            ++som.Lijnen;
        }
        // The closing amount is gathered per document that passed the filters, even when it had no
        // countable lines. For invoices it is what was paid; for the other books it is the sum of
        // the lines elsewhere that refer to this document through CDD_COMMDOCUMENT2_FK.
        if (facturen) {
            extra += Betaald(session, d.Id);
        } else {
            QSqlQuery g = session.Exec(
                S("SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET WHERE CDD_COMMDOCUMENT2_FK = :ID"), {{S("ID"), d.Id}});
            extra += g.next() ? g.value(0).toLongLong() : 0;
        }
    }
    // The code is cut back out of the key as the part before the separator. Texts are shortened to
    // 50 and 80 characters only here, after totalling, so long descriptions that differ near the
    // end still have separate sums. J_CURRENCY1 holds the quantity and J_CURRENCY2 the amount.
    for (const auto& [sleutel, som] : sommen)
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_TEXT1, J_LONGTEXT1, "
                       "J_CURRENCY1, J_CURRENCY2, J_INTEGER1) VALUES (:J_ID, :JOBID, :JOBTYPE, :RT, :CODE, "
                       ":OMSCHRIJVING, :AANTAL, :BEDRAG, :LIJNEN)"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("JOBTYPE"), JobTotalenRekening},
                      {S("RT"), RecordTotaal},
                      {S("CODE"), sleutel.section(QChar(0x1F), 0, 0).left(50)},
                      {S("OMSCHRIJVING"), som.Omschrijving.left(80)},
                      {S("AANTAL"), som.Aantal},
                      {S("BEDRAG"), som.Bedrag},
                      {S("LIJNEN"), som.Lijnen}});
    // Written even when there are no sum rows, so a reader finds the closing amount after each
    // completed run.
    Totaalrij(session, JobTotalenRekening, jobID, facturen ? RecordBetaald : RecordGefactureerd, extra);
    return TJobResult{};
}

// A pupil's row of a class print.
struct TLeerling
{
    qint64 Id = 0;
    QString Naam;
    QString Sortering;
};

// Builds the name and a text sort key. Order 1 pads the class number, so 7 becomes "00007" and
// sorts before "00012", and a pupil without a number gets "99999" and comes last. Order 2 pads the
// pupil id to ten digits; any other value uses the name in capitals. A pupil that is not found
// keeps the id with an empty name.
TLeerling Leerling(TEmbeddedSession& session, qint64 id, const QVariant& klasnummer, int volgorde)
{
    QSqlQuery q = session.Exec(S("SELECT LL_NAAM, LL_VOORNAAM FROM LEERLING WHERE LL_ID = :ID"), {{S("ID"), id}});
    TLeerling l;
    l.Id = id;
    if (q.next())
        l.Naam = (q.value(0).toString().trimmed() + QLatin1Char(' ') + q.value(1).toString().trimmed()).trimmed();
    if (volgorde == 1)
        l.Sortering = QString::number(klasnummer.isNull() ? 99999 : klasnummer.toInt()).rightJustified(5, QLatin1Char('0'));
    else if (volgorde == 2)
        l.Sortering = QString::number(id).rightJustified(10, QLatin1Char('0'));
    else
        l.Sortering = l.Naam.toUpper();
    return l;
}

// The pupils enrolled in the class group on the date, with their class numbers.
QList<std::pair<qint64, QVariant>> LedenVan(TEmbeddedSession& session, qint64 klasgroep, const QDate& datum)
{
    // Grouping by pupil gives one entry even when several career lines of the class hold the date,
    // with the lowest class number among them.
    QList<std::pair<qint64, QVariant>> leden;
    QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, MIN(LB_KLASNUMMER) FROM LOOPBAAN JOIN INUIT ON IU_ID = "
                                 "LB_INUIT_FK WHERE LB_KLASGROEP_FK = :KG AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                                 "GROUP BY IU_LEERLING_FK ORDER BY IU_LEERLING_FK"),
                               {{S("KG"), klasgroep}, {S("DATUM"), datum}});
    while (q.next())
        leden.append({q.value(0).toLongLong(), q.value(1)});
    return leden;
}

// Writes one row for both class jobs, with record type 1. Rows are inserted by class code and then
// pupil id; the order asked for is only carried in J_TEXT2, so a reader has to sort on it. The
// second and third value are QVariants so that a job without them can pass an empty one.
void Klasrij(TEmbeddedSession& session, int jobType, int jobID, const TKlasgroep& groep, const TLeerling& leerling,
             bool nieuwePagina, const QString& code, const QString& omschrijving, qint64 waarde1, const QVariant& waarde2,
             const QVariant& waarde3)
{
    session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_LONGTEXT1, J_INTEGER2, "
                   "J_LONGTEXT2, J_TEXT2, J_BOOLEAN1, J_TEXT1, J_LONGTEXT3, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3) "
                   "VALUES (:J_ID, :JOBID, :JOBTYPE, 1, :KG_ID, :KG_CODE, :LL_ID, :NAAM, :SORT, :PAGINA, :CODE, "
                   ":OMSCHRIJVING, :W1, :W2, :W3)"),
                 {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                  {S("JOBID"), jobID},
                  {S("JOBTYPE"), jobType},
                  {S("KG_ID"), groep.Id},
                  {S("KG_CODE"), groep.Code.left(80)},
                  {S("LL_ID"), leerling.Id},
                  {S("NAAM"), leerling.Naam.left(80)},
                  {S("SORT"), leerling.Sortering.left(50)},
                  {S("PAGINA"), nieuwePagina ? S("+") : S("-")},
                  {S("CODE"), code.left(50)},
                  {S("OMSCHRIJVING"), omschrijving.left(80)},
                  {S("W1"), waarde1},
                  {S("W2"), waarde2},
                  {S("W3"), waarde3}});
}

// The choices both class jobs have in common, taken from positions 3 to 7 of their data.
struct TKlasKeuze
{
    QDate Datum;
    bool Alle = true;
    bool NieuwePagina = true;
    bool AlleLeerlingen = true;
    int Volgorde = 0;
};

// The caller must have checked the size, since position 3 is read directly. The flags do not all
// point the same way: at position 4 a nonzero number means all groups, while at 5 and 6 it is 0
// that means a new page and all pupils. An invalid date is refused, as the class membership lookup
// needs it.
TKlasKeuze KlasKeuze(const QVariantList& data, int jobType)
{
    TKlasKeuze k;
    k.Datum = Builtinjobs::DateOf(data.at(3));
    if (!k.Datum.isValid())
        Builtinjobs::RaiseBadJobData(jobType);
    k.Alle = Getal(data, 4, 1) != 0;
    k.NieuwePagina = Getal(data, 5, 0) == 0;
    k.AlleLeerlingen = Getal(data, 6, 0) == 0;
    k.Volgorde = Getal(data, 7, 0);
    return k;
}

// The pupils' documents per class group and pupil (a document outside every
// career left out, and with ticked groups only those of the groups).
using TPerKlas = std::map<std::tuple<QString, qint64, qint64>, QList<TDocument>>;

// Groups documents under class code, class id and pupil. The code comes first to sort by it, and
// the id keeps two classes with the same code apart. A pupil who changed class appears under both,
// each with the documents of that time. Besides the result it fills klasgroepen and klasnummers,
// which the callers need to write the rows; groepTelt lets a job exclude classes.
TPerKlas PerKlas(TEmbeddedSession& session, int jobID, const QList<TDocument>& documenten, const TKlasKeuze& k,
                 QMap<qint64, TKlasgroep>& klasgroepen, QMap<qint64, QVariant>& klasnummers,
                 const std::function<bool(qint64)>& groepTelt)
{
    const QSet<qint64> gekozen = k.Alle ? QSet<qint64>() : GekozenGroepen(session, jobID);
    TPerKlas perKlas;
    for (const TDocument& d : documenten) {
        if (d.TypeIden != QLatin1String("L"))
            continue;
        const std::optional<TKlasgroep> groep = KlasgroepOp(session, d.Iden, d.Datum);
        if (!groep || (!k.Alle && !gekozen.contains(groep->Id)) || !groepTelt(groep->Id))
            continue;
        // Only classes that passed every filter are recorded, so the step that adds members below
        // needs no filter of its own.
        klasgroepen.insert(groep->Id, *groep);
        klasnummers.insert(d.Iden, groep->Klasnummer);
        perKlas[{groep->Code, groep->Id, d.Iden}] << d;
    }
    // Adds the members who have no document. Membership is taken on the chosen date, not on a
    // document date. Only classes that already hold a document are completed; a class without any
    // stays out of the print.
    if (k.AlleLeerlingen) {
        const QList<qint64> ids = klasgroepen.keys();
        for (qint64 groep : ids)
            for (const auto& [leerling, nummer] : LedenVan(session, groep, k.Datum)) {
                const auto key = std::make_tuple(klasgroepen.value(groep).Code, groep, leerling);
                if (perKlas.find(key) == perKlas.end()) {
                    // The bare index creates the entry with an empty document list, which the jobs
                    // later turn into a row with zero values.
                    perKlas[key];
                    klasnummers.insert(leerling, nummer);
                }
            }
    }
    return perKlas;
}

// Lists per class and pupil either the quantity or the amount of each article, depending on
// position 8. Position 9 chooses between invoices and the type "3" books, with invoices as the
// default.
TJobResult TotalenKlas(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 10)
        Builtinjobs::RaiseBadJobData(JobTotalenKlas);
    session.RequireRight(S("TfDDocSCvForm"), urRead);
    const TKlasKeuze k = KlasKeuze(data, JobTotalenKlas);
    const bool bedragen = Getal(data, 8, 0) == 1;
    const bool facturen = Getal(data, 9, 2) == 2;
    Wis(session, JobTotalenKlas, jobID);
    const int rekening = Getal(data, 2, -1);
    // Missing books become -1, which Documenten drops, so all books of the type are used. An
    // account of 0 or less makes the first half of the condition true and switches the account
    // limit off.
    const QList<TDocument> documenten =
        Documenten(session, {qint64(Getal(data, 0, -1)), qint64(Getal(data, 1, -1))},
                   facturen ? QStringList{S("5"), S("6")} : QStringList{S("3")},
                   S("AND (:AC_ID <= 0 OR D.CD_ACCOUNT_FK = :AC_ID)"), {{S("AC_ID"), rekening}});
    QMap<qint64, TKlasgroep> klasgroepen;
    QMap<qint64, QVariant> klasnummers;
    const TPerKlas perKlas = PerKlas(session, jobID, documenten, k, klasgroepen, klasnummers, [](qint64) { return true; });
    for (const auto& [key, docs] : perKlas) {
        const TKlasgroep groep = klasgroepen.value(std::get<1>(key));
        const TLeerling leerling = Leerling(session, std::get<2>(key), klasnummers.value(std::get<2>(key)), k.Volgorde);
        // Totals are kept per pupil over all documents in that class. An article with 2 pieces on
        // one document and 3 on another gives one row with 5, or with the two amounts added when
        // amounts were asked for.
        std::map<std::pair<QString, QString>, qint64> artikels;
        for (const TDocument& d : docs) {
            QSqlQuery q = session.Exec(
                S("SELECT COALESCE(L.AR_CODE, A.AR_CODE, ''), COALESCE(L.AR_DESCRIPTION, A.AR_DESCRIPTION, "
                  "L.CDT_DESCRIPTION, ''), L.CDD_QTY, L.CDD_AMOUNT FROM COMMDET L LEFT JOIN ARTIKEL A ON A.AR_ID = "
                  "L.CDD_ARTICLE_FK WHERE L.CDD_COMMDOCUMENT_FK = :ID AND (L.CDD_QTY <> 0 OR L.CDD_AMOUNT <> 0)"),
                {{S("ID"), d.Id}});
            while (q.next())
                artikels[{q.value(0).toString(), q.value(1).toString()}] += q.value(bedragen ? 3 : 2).toLongLong();
        }
        // A pupil without countable lines still gets one row, with an empty article and 0, so that
        // the name appears in the class list.
        if (artikels.empty())
            Klasrij(session, JobTotalenKlas, jobID, groep, leerling, k.NieuwePagina, QString(), QString(), 0, QVariant(),
                    QVariant());
        for (const auto& [artikel, waarde] : artikels)
            Klasrij(session, JobTotalenKlas, jobID, groep, leerling, k.NieuwePagina, artikel.first, artikel.second,
                    waarde, QVariant(), QVariant());
    }
    return TJobResult{};
}

// Sets the invoiced total against the payments per class and pupil. It uses the document totals
// and not the lines, and always works on book types "5" and "6".
TJobResult OpenstaandeKlas(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 11)
        Builtinjobs::RaiseBadJobData(JobOpenstaandeKlas);
    session.RequireRight(S("TfDDocSCvForm"), urRead);
    const TKlasKeuze k = KlasKeuze(data, JobOpenstaandeKlas);
    const int rekening = Getal(data, 2, -2);
    const int doelgroep = Getal(data, 8, -1);
    Wis(session, JobOpenstaandeKlas, jobID);
    // An account period, those of the school year (-1), or every one (-2).
    QString voorwaarde;
    // The parameters are filled together with the condition that names them. With -2, and with any
    // other value that is neither positive nor -1, both stay empty and documents of all account
    // periods are taken.
    TParamValues params;
    if (rekening > 0) {
        voorwaarde = S("AND D.CD_ACCOUNT_FK = :AC_ID");
        params = {{S("AC_ID"), rekening}};
    } else if (rekening == -1) {
        voorwaarde = S("AND D.CD_ACCOUNT_FK IN (SELECT AC_ID FROM REKENINGPERIODE WHERE AC_YEAR = :JAAR)");
        params = {{S("JAAR"), Getal(data, 10, 0)}};
    }
    const QList<TDocument> documenten = Documenten(
        session, {qint64(Getal(data, 0, -1)), qint64(Getal(data, 1, -1))}, {S("5"), S("6")}, voorwaarde, params);
    // A target group of 0 or less sets no limit. A positive one without linked classes leaves this
    // set empty, and then the test passed to PerKlas rejects every class.
    QSet<qint64> doelgroepKlassen;
    if (doelgroep > 0) {
        QSqlQuery q = session.Exec(S("SELECT GRI_IDENGROUP_FK FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = :GR"),
                                   {{S("GR"), doelgroep}});
        while (q.next())
            doelgroepKlassen.insert(q.value(0).toLongLong());
    }
    QMap<qint64, TKlasgroep> klasgroepen;
    QMap<qint64, QVariant> klasnummers;
    const TPerKlas perKlas =
        PerKlas(session, jobID, documenten, k, klasgroepen, klasnummers,
                [&](qint64 groep) { return doelgroep <= 0 || doelgroepKlassen.contains(groep); });
    // Invoices of 5000 and 2000 with 5000 paid give the values 7000, 5000 and 2000. The test
    // further on is for exactly zero, so a pupil who paid too much is kept as well, with a
    // negative open amount.
    for (const auto& [key, docs] : perKlas) {
        qint64 totaal = 0;
        qint64 betaald = 0;
        for (const TDocument& d : docs) {
            totaal += d.Totaal;
            betaald += Betaald(session, d.Id);
        }
        // Without every pupil of the class only those with something open.
        if (!k.AlleLeerlingen && totaal - betaald == 0)
            continue;
        // Looked up after the test on the open amount, so no name query is spent on pupils who are
        // skipped.
        const TKlasgroep groep = klasgroepen.value(std::get<1>(key));
        const TLeerling leerling = Leerling(session, std::get<2>(key), klasnummers.value(std::get<2>(key)), k.Volgorde);
        Klasrij(session, JobOpenstaandeKlas, jobID, groep, leerling, k.NieuwePagina, QString(), QString(), totaal,
                betaald, totaal - betaald);
    }
    return TJobResult{};
}

// The clean step does nothing: a job's rows stay for the reader, and each job clears its own
// earlier rows when it starts. The right on "TfDDocSCvForm" is required inside the jobs
// themselves, so a new job registered this way must make that check too.
void Registreer(TEmbeddedServer& server, int job, TServerJobHandler::TExecute execute)
{
    server.RegisterJobHandler(job, {
                                       .Execute = std::move(execute),
                                       .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                       .RightsKey = S("*"),
                                   });
}

} // namespace

namespace Totaaljobs {

// Must be called once the server object exists and before one of these jobs is requested. The
// handlers are plain functions that get the session on each call, so nothing has to outlive the
// registration.
void RegisterTotaalJobs(TEmbeddedServer& server)
{
    Registreer(server, JobTotalenRekening, &TotalenRekening);
    Registreer(server, JobTotalenKlas, &TotalenKlas);
    Registreer(server, JobOpenstaandeKlas, &OpenstaandeKlas);
}

} // namespace Totaaljobs
