/*
 * Turns the invoices or credit notes of one book and period into job rows that an accounting
 * export can read. Execute checks the read right and the job data, drops the rows of an earlier
 * run, then walks the documents in order. For each document it gathers the lines in memory, as
 * totals per rubric, one total or separate article lines, and inserts one JOBDATA row per gathered
 * line, repeating the document and customer data on each. The helpers parse numbers, build the
 * customer code and pack a pupil's parent into one text. Clean drops the same rows again.
 */
#include "jobs/Exportfacturenjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <map>

namespace {

using Exportfacturenjobs::JobExportFacturen;

constexpr auto cRights = "TfDDocSCvForm";
constexpr int cWaarden = 13;

// Reads one job data value that may come as text or as a number. Null or blank gives `none`, so
// each caller chooses its own default, while other text that is not a whole number raises the
// bad-job-data error: " 12 " gives 12, "12.5" or "abc" raises.
qint64 Getal(const QVariant& v, qint64 none)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return none;
    bool ok = false;
    const qint64 waarde = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobExportFacturen);
    return waarde;
}

// The customer's code: the record id, the register number of pupils or the
// staff member's code, with the tag before or after it, cut to 10.
QString Klantcode(const QString& code, const QString& kenmerk, bool achter)
{
    // The cut comes after joining, so the end of the joined text is what gets lost. With tag "LL"
    // and code "123456789", a tag in front gives "LL12345678" and a tag behind gives "123456789L".
    // A blank tag leaves just the trimmed code.
    const QString tag = kenmerk.trimmed();
    const QString volledig = tag.isEmpty() ? code.trimmed() : achter ? code.trimmed() + tag : tag + code.trimmed();
    return volledig.left(10);
}

// One row to be written for a document, filled while its detail lines are read. Execute
// initialises it by position, so the order of the fields must stay in step with those initialiser
// lists; several neighbours share a type and a swap would still compile.
struct TLijn
{
    // The revenue account; a negative value means none and is written as null.
    qint64 Rekening = 0;
    // The rubric id, with 0 for no rubric, which is also written as null.
    qint64 Rubriek = 0;
    // The unit price for an article line, but the summed amount for a rubric or document total.
    qint64 Bedrag = 0;
    qint64 Prijs = 0;
    // Quantity and discount are filled for article lines and stay 0 for totals.
    qint64 Aantal = 0;
    qint64 Korting = 0;
    // The line's full amount in every mode; for the two kinds of total it equals Bedrag.
    qint64 Totaal = 0;
    QString RubriekCode;
    QString Omschrijving;
    QString Analytisch;
};

// Shared by Execute and Clean so that both drop the same set of rows. Execute needs it before its
// first insert, since a second run under the same job id would otherwise add its rows to the old
// ones.
void Schoon(TEmbeddedSession& session, int jobID)
{
    Builtinjobs::ClearJobRows(session, JobExportFacturen, jobID);
}

// One item of a comma text: quoted when it holds a blank, a comma or a
// quote (a quote doubled inside).
QString Kommatekstitem(const QString& item)
{
    // The whole name=value item is quoted, not just the value: straat=Dorp stays as it is, and
    // straat=Lange Weg becomes "straat=Lange Weg".
    if (!item.contains(QLatin1Char(' ')) && !item.contains(QLatin1Char(',')) && !item.contains(QLatin1Char('"')))
        return item;
    QString q = item;
    // Inner quotes are doubled before the outer pair is added; the other way round the outer
    // quotes would be doubled too.
    q.replace(S("\""), S("\"\""));
    return S("\"") + q + S("\"");
}

// The parent of a pupil's document for the exports that name one (the
// father, else the mother) as a comma text of name=value items:
// "RRNouders", "naam", the address ("straat", "straatnr", "straatbus",
// "postnummer", "deelgemeente") and its id "adresFK"; a value that is not
// there leaves its name out. Empty without a parent.
QString Ouder(TEmbeddedSession& session, const QSqlQuery& docs)
{
    // The father's surname alone decides. Once it is filled, every value below comes from the
    // father, and a missing one is left out instead of being taken from the mother, so the data of
    // two people is not mixed. `docs` must stand on a record of Execute's document query, because
    // the columns are read by name.
    const bool vader = !docs.value(S("LL_VADERNAAM")).toString().trimmed().isEmpty();
    const QString naam = (docs.value(vader ? S("LL_VADERNAAM") : S("LL_MOEDERNAAM")).toString().trimmed() + S(" ") +
                          docs.value(vader ? S("LL_VADERVOORNAAM") : S("LL_MOEDERVOORNAAM")).toString().trimmed())
                             .trimmed();
    // Reached with an empty name when the father has no surname and the mother has neither surname
    // nor first name.
    if (naam.isEmpty())
        return {};
    QStringList items;
    // Blank values add nothing, so a reader must look items up by name and not by position.
    const auto item = [&items](const char* sleutel, const QString& waarde) {
        if (!waarde.trimmed().isEmpty())
            items << Kommatekstitem(S(sleutel) + S("=") + waarde.trimmed());
    };
    item("RRNouders", docs.value(vader ? S("LL_RIJKSREGISTERNRVADER") : S("LL_RIJKSREGISTERNRMOEDER")).toString());
    item("naam", naam);
    const QVariant adres = docs.value(vader ? S("LL_VADERADRES_FK") : S("LL_MOEDERADRES_FK"));
    if (!adres.isNull()) {
        // The postcode and place of the linked municipality go before those typed in the address
        // itself, which serve when there is no link or the municipality's value is null.
        QSqlQuery a = session.Exec(S("SELECT LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, COALESCE(GM_POSTNUMMER, LA_POSTNUMMER), "
                                     "COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE) FROM LEERLINGADRES "
                                     "LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK WHERE LA_ID = :ID"),
                                   {{S("ID"), adres}});
        // The address id is added along with the address parts, so a reference whose record is not
        // found yields no "adresFK" either.
        if (a.next()) {
            item("straat", a.value(0).toString());
            item("straatnr", a.value(1).toString());
            item("straatbus", a.value(2).toString());
            item("postnummer", a.value(3).toString());
            item("deelgemeente", a.value(4).toString());
            item("adresFK", adres.toString());
        }
    }
    return items.join(QLatin1Char(','));
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // The right is checked before anything is deleted or read.
    session.RequireRight(S(cRights), urRead);
    const QVariantList data = jobData.toList();
    // The exact length is what makes the fixed indexes below valid. It is tested before the old
    // rows are dropped, so a list of the wrong length leaves them in place. Items 4, 9, 10 and 11
    // must be present but are not read here.
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobExportFacturen);
    Schoon(session, jobID);
    const qint64 boek = Getal(data.at(0), -1);
    const qint64 periode = Getal(data.at(1), -1);
    const bool stamboek = Getal(data.at(2), 0) == 1;
    const QString kenmerk = data.at(3).toString();
    // Values 1 and 2 are tested below and everything else, blank included, falls through to one
    // line per rubric.
    const qint64 soort = Getal(data.at(5), 0);
    const qint64 standaard = Getal(data.at(6), -1);
    const QString analytisch = data.at(7).toString();
    // Anything other than "P" is handled as a pupil. This switch picks the customer code and
    // decides on the parent text, while the joins of the query look at the type stored with each
    // document.
    const bool personeel = data.at(8).toString().trimmed() == QLatin1String("P");
    const bool achter = Getal(data.at(12), 0) == 1;

    // The documents with their customer: a pupil (or participant) with his
    // official address, or a staff member with his first address.
    QSqlQuery docs = session.Exec(
        S("SELECT CD_ID, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_OGM, CD_SUMTOTAL, CD_IDEN_FK, "
          "CD_TYPEIDEN, "
          "(SELECT MIN(CDD_DATEDELIVERY) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = CD_ID) AS LEVERING, "
          "COALESCE(LL_NAAM, PS_NAAM, ID_NAME) AS NAAM, COALESCE(LL_VOORNAAM, PS_VOORNAAM, ID_FIRSTNAME) AS VOORNAAM, "
          "COALESCE(LA.LA_STRAAT, PA.PA_STRAAT) AS STRAAT, COALESCE(LA.LA_STRAATNR, PA.PA_STRAATNR) AS NR, "
          "COALESCE(LA.LA_STRAATBUS, PA.PA_STRAATBUS) AS BUS, "
          "COALESCE(GL.GM_POSTNUMMER, LA.LA_POSTNUMMER, GP.GM_POSTNUMMER) AS POSTNR, "
          "COALESCE(GL.GM_DEELGEMEENTE, LA.LA_GEMEENTE, GP.GM_DEELGEMEENTE) AS GEMEENTE, "
          "CASE WHEN COALESCE(GL.GM_ID, GP.GM_ID) IS NULL THEN NULL ELSE 'BE' END AS LAND, "
          "CASE WHEN COALESCE(GL.GM_ID, GP.GM_ID) IS NULL THEN NULL ELSE 'België' END AS LANDNAAM, "
          "COALESCE(NULLIF(LL_RIJKSREGISTERNR, ''), LL_BISNUMMER, PS_RIJKSREGISTERNUMMER) AS INSZ, "
          "(SELECT MAX(IU_STAMBOEKNUMMER) FROM INUIT WHERE IU_LEERLING_FK = LL_ID) AS STAMBOEK, "
          "(SELECT MAX(IU_DOMICILIERING) FROM INUIT WHERE IU_LEERLING_FK = LL_ID) AS DOMICILIERING, "
          "PS_CODE, PS_ID, "
          "(SELECT MAX(KG_CODE) FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID JOIN KLASGROEP ON KG_ID = "
          "LB_KLASGROEP_FK WHERE IU_LEERLING_FK = LL_ID AND LB_VAN <= CD_DATE AND LB_TOT >= CD_DATE) AS KLASGROEP, "
          "COALESCE(LL_BANKREKENING, PS_BANKREKENING) AS IBAN, "
          "COALESCE(NULLIF(LA.LA_EMAIL, ''), NULLIF(PA.PA_EMAIL, ''), PS_EMAIL) AS EMAIL, "
          "CD_DOMICIL, LL_VADERNAAM, LL_VADERVOORNAAM, LL_RIJKSREGISTERNRVADER, LL_VADERADRES_FK, LL_MOEDERNAAM, "
          "LL_MOEDERVOORNAAM, LL_RIJKSREGISTERNRMOEDER, LL_MOEDERADRES_FK "
          "FROM COMMDOC "
          "LEFT JOIN LEERLING ON LL_ID = CD_IDEN_FK AND CD_TYPEIDEN <> 'P' "
          "LEFT JOIN PERSONEEL ON PS_ID = CD_IDEN_FK AND CD_TYPEIDEN = 'P' "
          "LEFT JOIN LEERLINGADRES LA ON LA.LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A WHERE A.LA_LEERLING_FK = "
          "LL_ID AND A.LA_TYPEADRES_FKP = (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O')) "
          "LEFT JOIN GEMEENTE GL ON GL.GM_ID = LA.LA_GEMEENTE_FK "
          "LEFT JOIN PERSONEELADRES PA ON PA.PA_ID = (SELECT MIN(A.PA_ID) FROM PERSONEELADRES A WHERE "
          "A.PA_PERSONEEL_FK = PS_ID) "
          "LEFT JOIN GEMEENTE GP ON GP.GM_ID = PA.PA_GEMEENTE_FK "
          "WHERE CD_DETAILBOOK_FK = :DB_ID AND CD_ACCOUNT_FK = :AC_ID "
          "ORDER BY CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_ID"),
        {{S("DB_ID"), boek}, {S("AC_ID"), periode}});
    // Each document comes back once, because the address joins pick a single address through MIN
    // and the other one-to-many data sits in subqueries. The class group is the one whose career
    // period contains the document date. Columns 0 to 17 are partly read by position below, so a
    // new column belongs at the end of the select list.
    while (docs.next()) {
        const qint64 cdID = docs.value(0).toLongLong();
        // For staff customers the staff code is used whatever item 2 says; the choice between
        // register number and record id counts for the others.
        QString code;
        if (personeel)
            code = docs.value(S("PS_CODE")).toString();
        else if (stamboek)
            code = docs.value(S("STAMBOEK")).toString();
        else
            code = docs.value(8).toString();
        // The lines of the document: per rubric, one for the total, or
        // per article line, in the order of the lines.
        std::vector<TLijn> lijnen;
        // Maps a rubric id to its index in `lijnen`. An index stays valid when the vector grows,
        // where a pointer or reference to an element could dangle.
        std::map<qint64, size_t> perRubriek;
        // The left joins keep detail lines without a rubric or article. Those without a rubric get
        // id 0 and are added up together in the rubric mode.
        QSqlQuery det = session.Exec(
            S("SELECT CDD_AMOUNT, CDD_PRICE, CDD_QTY, CDD_REDUCTION, COALESCE(AG_ID, 0), AG_CODE, AG_DESCRIPTION, "
              "AG_LEDGERSALES, COALESCE(COMMDET.AR_DESCRIPTION, CDT_DESCRIPTION), COALESCE(AR.AR_ANALYTICAL, AG_ANALYTICAL) "
              "FROM COMMDET LEFT JOIN RUBRIEK ON AG_ID = ARTIKELGROEP_ID "
              "LEFT JOIN ARTIKEL AR ON AR.AR_ID = CDD_ARTICLE_FK "
              "WHERE CDD_COMMDOCUMENT_FK = :CD_ID ORDER BY CDD_SERIAL, CDD_ID"),
            {{S("CD_ID"), cdID}});
        while (det.next()) {
            const qint64 bedrag = det.value(0).toLongLong();
            const qint64 rubriek = det.value(4).toLongLong();
            // A rubric whose sales account is null or 0 falls back to the default account of the
            // job. When that is -1 the row ends up without an account.
            const qint64 rekening = det.value(7).isNull() || det.value(7).toLongLong() == 0 ? standaard
                                                                                              : det.value(7).toLongLong();
            // The article's analytic code goes before the rubric's, and the job's default fills in
            // when the result is empty.
            const QString analyse = det.value(9).toString().isEmpty() ? analytisch : det.value(9).toString();
            if (soort == 2) {
                // An article line is copied without adding up: price 250, quantity 3, discount 50
                // and amount 700 give Bedrag 250, Aantal 3, Korting 50 and Totaal 700.
                lijnen.push_back(TLijn{rekening, rubriek, det.value(1).toLongLong(), det.value(1).toLongLong(),
                                       det.value(2).toLongLong(), det.value(3).toLongLong(), bedrag,
                                       det.value(5).toString(), det.value(8).toString(), analyse});
            } else if (soort == 1) {
                // The total line is made at the first detail line, so a document without details
                // gives no row. It takes the default account and analytic code, since its details
                // may belong to different rubrics.
                if (lijnen.empty())
                    lijnen.push_back(TLijn{standaard, 0, 0, 0, 0, 0, 0, QString(), QString(), analytisch});
                lijnen.front().Bedrag += bedrag;
                lijnen.front().Totaal += bedrag;
            } else {
                // Lines of 100 for rubric 7, 50 for rubric 9 and 25 for rubric 7 become two rows,
                // 125 for rubric 7 and then 50 for rubric 9. The rows keep the order in which the
                // rubrics first appear.
                auto it = perRubriek.find(rubriek);
                if (it == perRubriek.end()) {
                    it = perRubriek.emplace(rubriek, lijnen.size()).first;
                    // Account and analytic code come from the first detail line of the rubric;
                    // later lines add their amount and nothing else.
                    lijnen.push_back(TLijn{rekening, rubriek, 0, 0, 0, 0, 0, det.value(5).toString(),
                                           det.value(6).toString(), analyse});
                }
                lijnen[it->second].Bedrag += bedrag;
                lijnen[it->second].Totaal += bedrag;
            }
        }
        // Looked up once per document and repeated on each of its rows. Staff customers get null.
        const QVariant ouder = personeel ? QVariant() : QVariant(Ouder(session, docs));
        for (const TLijn& lijn : lijnen) {
            // Every row takes its own J_ID from the generator at the moment it is inserted, which
            // ties the order of the ids to the order of documents and lines. Texts are cut to a
            // fixed length before they are bound. TOTAAL is the total stored with the document,
            // not a sum of the lines gathered above.
            session.Exec(
                S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, "
                  "J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_DATE1, J_DATE2, J_DATE3, J_TEXT1, "
                  "J_SHORTTEXT1, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3, J_CURRENCY4, J_CURRENCY5, J_TEXT2, J_TEXT7, "
                  "J_TEXT3, J_SHORTTEXT2, J_SHORTTEXT3, J_SHORTTEXT5, J_TEXT4, J_SHORTTEXT4, J_TEXT5, J_TEXT6, "
                  "J_TEXT8, J_TEXT9, J_TEXT10, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4, J_EXTRALONGTEXT1, J_BOOLEAN5, J_MEMO) "
                  "VALUES (:J_ID, "
                  ":JOBID, :JOBTYPE, 1, :JAAR, :MAAND, :DOCUMENT, :REKENING, :CD_ID, :PS_ID, :IDEN, :RUBRIEK, "
                  ":DATUM, :VERVAL, :LEVERING, :OGM, :CODE, :BEDRAG, :TOTAAL, :AANTAL, :KORTING, :LIJNTOTAAL, :NAAM, "
                  ":VOORNAAM, :STRAAT, :NR, :BUS, :POSTNR, :GEMEENTE, :LAND, :LANDNAAM, :RUBRIEKCODE, "
                  ":OMSCHRIJVING, :GROEPERING, :KLASGROEP, :INSZ, :ANALYTISCH, :DOMICILIERING, :IBAN, :EMAIL, :MANDAAT, :OUDER)"),
                {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                 {S("JOBID"), jobID},
                 {S("JOBTYPE"), JobExportFacturen},
                 {S("JAAR"), docs.value(1)},
                 {S("MAAND"), docs.value(2)},
                 {S("DOCUMENT"), docs.value(3)},
                 {S("REKENING"), lijn.Rekening < 0 ? QVariant() : QVariant(lijn.Rekening)},
                 {S("CD_ID"), cdID},
                 {S("PS_ID"), personeel ? docs.value(S("PS_ID")) : QVariant()},
                 {S("IDEN"), docs.value(8)},
                 {S("RUBRIEK"), lijn.Rubriek == 0 ? QVariant() : QVariant(lijn.Rubriek)},
                 {S("DATUM"), docs.value(4)},
                 {S("VERVAL"), docs.value(5)},
                 {S("LEVERING"), docs.value(10)},
                 {S("OGM"), docs.value(6).toString().left(50)},
                 {S("CODE"), Klantcode(code, kenmerk, achter)},
                 {S("BEDRAG"), lijn.Bedrag},
                 {S("TOTAAL"), docs.value(7).toLongLong()},
                 {S("AANTAL"), lijn.Aantal},
                 {S("KORTING"), lijn.Korting},
                 {S("LIJNTOTAAL"), lijn.Totaal},
                 {S("NAAM"), docs.value(11).toString().left(50)},
                 {S("VOORNAAM"), docs.value(12).toString().left(50)},
                 {S("STRAAT"), docs.value(13).toString().left(50)},
                 {S("NR"), docs.value(14).toString().left(10)},
                 {S("BUS"), docs.value(15).toString().left(10)},
                 {S("POSTNR"), docs.value(16).toString().left(10)},
                 {S("GEMEENTE"), docs.value(17).toString().left(50)},
                 {S("LAND"), docs.value(S("LAND"))},
                 {S("LANDNAAM"), docs.value(S("LANDNAAM"))},
                 {S("RUBRIEKCODE"), lijn.RubriekCode.left(50)},
                 {S("OMSCHRIJVING"), lijn.Omschrijving.left(50)},
                 {S("GROEPERING"), lijn.RubriekCode.left(50)},
                 {S("KLASGROEP"), docs.value(S("KLASGROEP")).toString().left(50)},
                 {S("INSZ"), docs.value(S("INSZ")).toString().left(80)},
                 {S("ANALYTISCH"), lijn.Analytisch.left(80)},
                 {S("DOMICILIERING"), docs.value(S("DOMICILIERING")).toString().left(80)},
                 {S("IBAN"), docs.value(S("IBAN")).toString().left(80)},
                 {S("EMAIL"), docs.value(S("EMAIL")).toString().left(255)},
                 {S("MANDAAT"), docs.value(S("CD_DOMICIL")).toString().left(1)},
                 {S("OUDER"), ouder}});
        }
    }
    return TJobResult{};
}

// The job data is ignored, so the rows can be dropped even when that data would be refused by
// Execute.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Schoon(session, jobID);
}

} // namespace

namespace Exportfacturenjobs {

void RegisterExportfacturenJobs(TEmbeddedServer& server)
{
    // There is no Prepare step: Execute builds the rows itself and also checks the right itself.
    server.RegisterJobHandler(JobExportFacturen, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Exportfacturenjobs
