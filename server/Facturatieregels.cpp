/*
 * Holds the write rules of invoicing in the database itself, as triggers built from shared SQL
 * fragments, so they apply whichever statement does the writing. The fragments are conditions and
 * message texts over NEW, OLD or an alias, and both dialects use the same ones with small
 * adaptations. On SQLite the function has to be registered on a connection before a write there
 * fires one of its temporary triggers. On PostgreSQL the rules are stored functions and triggers
 * that act only while the setting qumo.gebruiker is '1'. They refuse with SQLSTATE codes, which
 * PostgresRefusal turns back into the text for the user.
 */
#include "Facturatieregels.h"

#include "Editguard.h"
#include "comn/Qumoutils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace Facturatieregels {

namespace {

// Each refusal has a state of its own, so the server tells them from other
// errors without reading the database's words.
const QString DossierState = QStringLiteral("QU091");
// PostgreSQL accepts an ERRCODE of five characters, digits and upper-case letters, so a new state
// has to keep that form. It also has to differ from the others here, because PostgresRefusal picks
// the message by comparing the code alone.
const QString HoofdgroepState = QStringLiteral("QU092");
const QString DeeldossierState = QStringLiteral("QU093");
// The detail-book rules refuse with a text of their own (naming a book).
const QString DetailboekState = QStringLiteral("QU094");

// The texts of the detail-book rules, as SQL expressions over NEW and the
// dossier's numbering N ("0" two digits, "1" four, else three); nl is the
// dialect's line break.
QString KengetalDubbelText(const QString& nl)
{
    // The subselect repeats the conditions of KengetalDubbel and the two must stay in step: if it
    // found no book, || with NULL would make the whole message NULL. With several duplicates the
    // lowest DB_CODE is named. The result is an SQL expression, so callers insert it without
    // quotes around it.
    return QStringLiteral(
               "'Het nummer ' || NEW.DB_NUMBER || ' dat deel zal uitmaken van het documentnummer is reeds gebruikt in "
               "detailboek ' || (SELECT D.DB_CODE FROM DETAILBOEK D WHERE D.DB_ID <> NEW.DB_ID AND D.DB_SALESPURCH = "
               "NEW.DB_SALESPURCH AND D.DB_TYPE_FKP = NEW.DB_TYPE_FKP AND D.DB_NUMBER = NEW.DB_NUMBER ORDER BY "
               "D.DB_CODE LIMIT 1) || ', en wordt daarom niet aanvaard.' || %1 || 'Uitleg : OGM-nummers zijn "
               "gebaseerd op documentnummers. ' || %1 || 'Dubbele documentnummers leveren dubbele OGM-nummers op "
               "waardoor een betaling ' || %1 || 'niet aan de juiste factuur kan toegewezen worden.'")
        .arg(nl);
}

// Yields a CASE expression that picks the message when the refusal happens, by the numbering the
// dossier has at that moment. The limits named in the texts are those tested in
// KengetalBuitenBereik; change them together.
QString KengetalBereikText(const QString& numbering, const QString& nl)
{
    return QStringLiteral(
               "CASE %1 WHEN '0' THEN 'Het kengetal documentnummers is in de voorkeuren ' || %2 || 'bepaald op 2 "
               "cijfers en kan dus niet groter zijn dan 99.' WHEN '1' THEN 'Het kengetal documentnummers is in de "
               "voorkeuren ' || %2 || 'bepaald op 4 cijfers en kan slechts een nummer zijn van 1 tot en met 2146' "
               "ELSE 'Het kengetal documentnummers is in de voorkeuren ' || %2 || 'bepaald op 3 cijfers en kan "
               "slechts een nummer zijn van 1 tot en met 213' END")
        .arg(numbering, nl);
}

// True when the number falls outside the range of the numbering. Under '0' 99 passes and 100 is
// refused, under '1' 2146 passes and 2147 is refused, under another value 213 passes and 214 is
// refused. The number 0 is accepted only under '0'.
QString KengetalBuitenBereik(const QString& numbering)
{
    // A NULL number makes the BETWEEN of the matching branch NULL, and NOT NULL is still NULL. A
    // trigger condition that is NULL does not count as true, so a book without a number is not
    // refused here.
    return QStringLiteral("NOT ((%1 = '0' AND NEW.DB_NUMBER BETWEEN 0 AND 99) OR (%1 = '1' AND NEW.DB_NUMBER "
                          "BETWEEN 1 AND 2146) OR (%1 NOT IN ('0', '1') AND NEW.DB_NUMBER BETWEEN 1 AND 213))")
        .arg(numbering);
}

// The dossier with the lowest DS_ID decides. COALESCE covers both a missing dossier and one with
// an empty numbering: both count as '0', the two-digit range.
const QString Nummering = QStringLiteral(
    "COALESCE((SELECT DS_TYPENUMBERINVOICE FROM FACTDOSSIER ORDER BY DS_ID LIMIT 1), '0')");
// Looks at the type the book gets, not the one it had, so a book that becomes an invoice book is
// checked in the same update. A type without a PARMTAB row gives NULL, and the number rules are
// then skipped.
const QString IsFactuurboek =
    QStringLiteral("(SELECT P_CODE FROM PARMTAB WHERE P_ID = NEW.DB_TYPE_FKP) = '5'");
// Leaving out the book's own DB_ID lets an update that keeps the number pass. Books clash only
// within the same DB_SALESPURCH and the same type: number 12 may occur once on each side.
const QString KengetalDubbel = QStringLiteral(
    "NEW.DB_NUMBER <> 0 AND EXISTS (SELECT 1 FROM DETAILBOEK D WHERE D.DB_ID <> NEW.DB_ID AND D.DB_SALESPURCH = "
    "NEW.DB_SALESPURCH AND D.DB_TYPE_FKP = NEW.DB_TYPE_FKP AND D.DB_NUMBER = NEW.DB_NUMBER)");

// A document that keeps its contents: processed, booked, locked (the book
// up to its period, or its account period); `row` names the document's row
// (OLD, NEW or an alias).
QString DocumentVast(const QString& row)
{
    // Year * 12 + month turns a period into one running number, so periods compare across years. A
    // book locked up to 2024/6 has 24294: a document of 2024/5 (24293) is fixed, one of 2024/7
    // (24295) is not. The outer brackets are needed because callers join this OR chain to other
    // conditions with AND.
    return QStringLiteral(
               "(%1.CD_REGISTRATION IS NOT NULL OR %1.CD_NO = -1"
               " OR EXISTS (SELECT 1 FROM VASTGRECHT WHERE VS_ACCOUNT_FK = %1.CD_ACCOUNT_FK AND VS_INTERNNO = %1.CD_NO)"
               " OR EXISTS (SELECT 1 FROM COMMDET V WHERE V.CDD_COMMDOCUMENT2_FK = %1.CD_ID)"
               " OR EXISTS (SELECT 1 FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = %1.CD_DETAILBOOK_FK"
               " AND OS_LASTYEAR * 12 + OS_LASTMONTH >= %1.CD_YEAR * 12 + %1.CD_MONTH)"
               " OR EXISTS (SELECT 1 FROM REKENINGPERIODE WHERE AC_ID = %1.CD_ACCOUNT_FK AND AC_LOCKED = '+'))")
        .arg(row);
}

// The same for the document a line belongs to.
QString LijnDocumentVast(const QString& row)
{
    // Runs the document's own test on the parent row under the alias D, so lines and documents
    // cannot drift apart in what counts as fixed. A line whose document does not exist, or that
    // names none, is not held back by this condition.
    return QStringLiteral("EXISTS (SELECT 1 FROM COMMDOC D WHERE D.CD_ID = %1.CDD_COMMDOCUMENT_FK AND %2)")
        .arg(row, DocumentVast(QStringLiteral("D")));
}

// A change of what the document says (not of its registration or series
// number, which the accounting writes).
const QString DocumentGewijzigd = QStringLiteral(
    "(OLD.CD_DETAILBOOK_FK IS NOT NEW.CD_DETAILBOOK_FK OR OLD.CD_YEAR IS NOT NEW.CD_YEAR OR OLD.CD_MONTH IS NOT "
    "NEW.CD_MONTH OR OLD.CD_DOCUMENT IS NOT NEW.CD_DOCUMENT OR OLD.CD_DATE IS NOT NEW.CD_DATE OR OLD.CD_DUEDATE IS "
    "NOT NEW.CD_DUEDATE OR OLD.CD_SUMTOTAL IS NOT NEW.CD_SUMTOTAL OR OLD.CD_OGM IS NOT NEW.CD_OGM OR OLD.CD_IDEN_FK "
    "IS NOT NEW.CD_IDEN_FK OR OLD.CD_ACCOUNT_FK IS NOT NEW.CD_ACCOUNT_FK OR OLD.CD_STATUS IS NOT NEW.CD_STATUS OR "
    "OLD.CD_MEMO IS NOT NEW.CD_MEMO OR OLD.CD_DELIVERYADDRESS_FK IS NOT NEW.CD_DELIVERYADDRESS_FK)");

// A new document in a locked period or account period.
const QString NieuwVergrendeld = QStringLiteral(
    "(EXISTS (SELECT 1 FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = NEW.CD_DETAILBOOK_FK"
    " AND OS_LASTYEAR * 12 + OS_LASTMONTH >= NEW.CD_YEAR * 12 + NEW.CD_MONTH)"
    " OR EXISTS (SELECT 1 FROM REKENINGPERIODE WHERE AC_ID = NEW.CD_ACCOUNT_FK AND AC_LOCKED = '+'))");

// True when the import line's document has no COMMDOCIMPORT row. A line without a document number
// matches nothing either, so it is refused as well.
const QString ZonderBatch =
    QStringLiteral("NOT EXISTS (SELECT 1 FROM COMMDOCIMPORT WHERE CDDI_COMMDOCUMENT_FK = NEW.CDD_COMMDOCUMENT_FK)");

// A payment document (`row` OLD or NEW) in a period up to which its book is
// locked, and the same for the document of a payment line.
QString BetalingVergrendeld(const QString& row)
{
    // One lock row at or after the document's period is enough. With a lock up to 2023/12 (24288)
    // a payment document of 2023/12 is locked and one of 2024/1 (24289) is free.
    return QStringLiteral("EXISTS (SELECT 1 FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = %1.PD_DETAILBOOK_FK"
                          " AND OS_LASTYEAR * 12 + OS_LASTMONTH >= %1.PD_YEAR * 12 + %1.PD_MONTH)")
        .arg(row);
}

// A payment line has no period of its own in this test: book, year and month come from its PAYMDOC
// row through the join. A line thus follows the lock of the document it points to.
QString BetalingLijnVergrendeld(const QString& row)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM PAYMDOC P JOIN DETAILBOEKSLOT ON OS_DETAILBOOK_FK = P.PD_DETAILBOOK_FK"
                          " WHERE P.PD_ID = %1.PDD_PAYMDOCUMENT_FK"
                          " AND OS_LASTYEAR * 12 + OS_LASTMONTH >= P.PD_YEAR * 12 + P.PD_MONTH)")
        .arg(row);
}

} // namespace

// Registers the SQL function that the SQLite triggers call with their refusal text as its one
// argument. SQLite keeps such functions per connection, so each connection that gets the triggers
// needs this too; without it a write that fires one fails on an unknown function.
void InstallFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "qumo_facturatie_weiger", 1, SQLITE_UTF8, nullptr, &Editguard::RefuseUsersWrite, nullptr, nullptr,
                               nullptr);
}

// The triggers are TEMP: they belong to this connection, leave the database file's schema alone
// and vanish when the connection closes. A connection on which this has not run does not have the
// rules. IF NOT EXISTS makes a second call on the same connection keep the triggers already there.
void InstallTriggers(sqlite3* handle)
{
    // The dossier row can be changed but not added or removed, while in HOOFDGROEP and
    // FACTDEELDOSSIER only the row with id 0 is kept from deletion. The refusal texts go between
    // single quotes as they stand, so they must not contain a single quote themselves.
    const QString sql =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_ds_i BEFORE INSERT ON FACTDOSSIER\n"
                       "BEGIN SELECT qumo_facturatie_weiger('%1'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_ds_d BEFORE DELETE ON FACTDOSSIER\n"
                       "BEGIN SELECT qumo_facturatie_weiger('%1'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_mg_d BEFORE DELETE ON HOOFDGROEP\n"
                       "WHEN OLD.MG_ID = 0 BEGIN SELECT qumo_facturatie_weiger('%2'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_dsa_d BEFORE DELETE ON FACTDEELDOSSIER\n"
                       "WHEN OLD.DSA_ID = 0 BEGIN SELECT qumo_facturatie_weiger('%3'); END;\n")
            .arg(QString::fromUtf8(DossierRefused), QString::fromUtf8(HoofdgroepRefused),
                 QString::fromUtf8(DeeldossierRefused));
    Editguard::ExecTriggerScript(handle, sql,
                                 QStringLiteral("De controle van de facturatievoorkeuren kan niet ingesteld worden: %s"));

    // The detail books: a kengetal of an invoice book within the dossier's
    // numbering and used by no other invoice book of its side (0 excepted),
    // and no change of type or identifications once the book has a
    // document.
    const QString nl = QStringLiteral("char(13) || char(10)");
    // The scripts are run group by group, so that a failure is reported with the message of the
    // group it belongs to.
    QString boeken;
    // A SQLite trigger handles one kind of event, so each number rule is created twice. The
    // PostgreSQL side covers both events with one trigger.
    for (const char* event : {"INSERT", "UPDATE"}) {
        // The first letter of the event keeps the names apart: qumo_db_dubbel_i and
        // qumo_db_dubbel_u. With equal names IF NOT EXISTS would silently skip the second trigger.
        const QString name = QString::fromLatin1(event).left(1).toLower();
        // The text is an SQL expression here and is therefore not quoted, unlike the fixed texts
        // of the other triggers. The arg call with several values fills all markers in one pass,
        // so the inserted SQL is not searched for markers again.
        boeken += QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_db_dubbel_%1 BEFORE %2 ON DETAILBOEK\n"
                                 "WHEN %3 AND %4 BEGIN SELECT qumo_facturatie_weiger(%5); END;\n")
                      .arg(name, QString::fromLatin1(event), IsFactuurboek, KengetalDubbel, KengetalDubbelText(nl));
        boeken += QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_db_bereik_%1 BEFORE %2 ON DETAILBOEK\n"
                                 "WHEN %3 AND %4 BEGIN SELECT qumo_facturatie_weiger(%5); END;\n")
                      .arg(name, QString::fromLatin1(event), IsFactuurboek, KengetalBuitenBereik(Nummering),
                           KengetalBereikText(Nummering, nl));
    }
    // Needed for UPDATE only, since the rule compares the old row with the new one. IS NOT
    // compares NULL as a value: going from NULL to a type is a change, where <> would give NULL
    // and let it pass.
    boeken += QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_db_type_u BEFORE UPDATE ON DETAILBOEK\n"
                             "WHEN (OLD.DB_TYPE_FKP IS NOT NEW.DB_TYPE_FKP OR OLD.DB_TYPEIDEN IS NOT NEW.DB_TYPEIDEN)\n"
                             "AND EXISTS (SELECT 1 FROM COMMDOC WHERE CD_DETAILBOOK_FK = OLD.DB_ID)\n"
                             "BEGIN SELECT qumo_facturatie_weiger('%1'); END;\n")
                  .arg(QString::fromUtf8(DetailboekTypeRefused));
    Editguard::ExecTriggerScript(handle, boeken,
                                 QStringLiteral("De controle van de detailboeken kan niet ingesteld worden: %s"));

    const QString weigerDocument = QString::fromUtf8(DocumentRefused);
    // An insert is judged by the new row's period and account, an update or deletion by the state
    // the document had before. An update is refused only when a column of DocumentGewijzigd
    // differs as well, so writing just CD_REGISTRATION or CD_NO on a fixed document still goes
    // through.
    QString documenten =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_cd_i BEFORE INSERT ON COMMDOC\n"
                       "WHEN %1 BEGIN SELECT qumo_facturatie_weiger('%2'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_cd_u BEFORE UPDATE ON COMMDOC\n"
                       "WHEN %3 AND %4 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_cd_d BEFORE DELETE ON COMMDOC\n"
                       "WHEN %6 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n")
            .arg(NieuwVergrendeld, QString::fromUtf8(PeriodeRefused), DocumentGewijzigd,
                 DocumentVast(QStringLiteral("OLD")), weigerDocument, DocumentVast(QStringLiteral("OLD")));
    // An insert looks at the document the line goes to, a deletion at the one it leaves, and an
    // update at both. Otherwise a line could be taken out of a fixed document, or put into one, by
    // changing its CDD_COMMDOCUMENT_FK.
    documenten += QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_cdd_i BEFORE INSERT ON COMMDET\n"
                                 "WHEN %1 BEGIN SELECT qumo_facturatie_weiger('%3'); END;\n"
                                 "CREATE TEMP TRIGGER IF NOT EXISTS qumo_cdd_u BEFORE UPDATE ON COMMDET\n"
                                 "WHEN %1 OR %2 BEGIN SELECT qumo_facturatie_weiger('%3'); END;\n"
                                 "CREATE TEMP TRIGGER IF NOT EXISTS qumo_cdd_d BEFORE DELETE ON COMMDET\n"
                                 "WHEN %2 BEGIN SELECT qumo_facturatie_weiger('%3'); END;\n")
                      .arg(LijnDocumentVast(QStringLiteral("NEW")), LijnDocumentVast(QStringLiteral("OLD")),
                           weigerDocument);
    // Import lines are checked on insert and update; deleting them is not restricted here.
    documenten += QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_cddi_i BEFORE INSERT ON COMMDETIMPORT\n"
                                 "WHEN %1 BEGIN SELECT qumo_facturatie_weiger('%2'); END;\n"
                                 "CREATE TEMP TRIGGER IF NOT EXISTS qumo_cddi_u BEFORE UPDATE ON COMMDETIMPORT\n"
                                 "WHEN %1 BEGIN SELECT qumo_facturatie_weiger('%2'); END;\n")
                      .arg(ZonderBatch, QString::fromUtf8(BatchRefused));
    Editguard::ExecTriggerScript(handle, documenten,
                                 QStringLiteral("De controle van de documenten kan niet ingesteld worden: %s"));

    // Documents and lines follow the same pattern: NEW for an insert, OLD for a deletion, both for
    // an update. Moving a payment from a locked period to an open one is thus refused just like
    // moving it the other way. All six triggers share one text, %5.
    const QString betalingen =
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS qumo_pd_i BEFORE INSERT ON PAYMDOC\n"
                       "WHEN %1 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_pd_u BEFORE UPDATE ON PAYMDOC\n"
                       "WHEN %1 OR %2 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_pd_d BEFORE DELETE ON PAYMDOC\n"
                       "WHEN %2 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_pdd_i BEFORE INSERT ON PAYMDET\n"
                       "WHEN %3 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_pdd_u BEFORE UPDATE ON PAYMDET\n"
                       "WHEN %3 OR %4 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n"
                       "CREATE TEMP TRIGGER IF NOT EXISTS qumo_pdd_d BEFORE DELETE ON PAYMDET\n"
                       "WHEN %4 BEGIN SELECT qumo_facturatie_weiger('%5'); END;\n")
            .arg(BetalingVergrendeld(QStringLiteral("NEW")), BetalingVergrendeld(QStringLiteral("OLD")),
                 BetalingLijnVergrendeld(QStringLiteral("NEW")), BetalingLijnVergrendeld(QStringLiteral("OLD")),
                 QString::fromUtf8(BetalingPeriodeRefused));
    Editguard::ExecTriggerScript(handle, betalingen,
                                 QStringLiteral("De controle van de betalingen kan niet ingesteld worden: %s"));
}

// Puts the same rules in the database as stored functions and row triggers, which hold for every
// connection to it. CREATE OR REPLACE renews them on each run, so changed conditions and texts
// take effect then. A script that fails raises at once, and the scripts after it are not run.
void InstallPostgres(QSqlDatabase& db)
{
    // With true as its second argument current_setting gives NULL for a setting that was never
    // made, and IS DISTINCT FROM counts that as not '1': such writes pass. For a deletion the
    // function must return OLD, because NEW is NULL there and a BEFORE trigger that returns NULL
    // cancels the row's deletion. Table names are compared in lower case, to which PostgreSQL
    // folds unquoted names. The raised texts are only markers; the user's text follows from the
    // state.
    const QString sql =
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION qumo_facturatie() RETURNS trigger LANGUAGE plpgsql AS $t$ BEGIN\n"
            "  IF current_setting('qumo.gebruiker', true) IS DISTINCT FROM '1' THEN\n"
            "    IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
            "  END IF;\n"
            "  IF TG_TABLE_NAME = 'factdossier' THEN\n"
            "    RAISE EXCEPTION 'qumo_facturatie: dossier' USING ERRCODE = '%1';\n"
            "  ELSIF TG_TABLE_NAME = 'hoofdgroep' THEN\n"
            "    RAISE EXCEPTION 'qumo_facturatie: hoofdgroep 0' USING ERRCODE = '%2';\n"
            "  END IF;\n"
            "  RAISE EXCEPTION 'qumo_facturatie: deeldossier 0' USING ERRCODE = '%3';\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_ds_id BEFORE INSERT OR DELETE ON FACTDOSSIER FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_facturatie();\n"
            "CREATE OR REPLACE TRIGGER qumo_mg_d BEFORE DELETE ON HOOFDGROEP FOR EACH ROW\n"
            "WHEN (OLD.MG_ID = 0) EXECUTE FUNCTION qumo_facturatie();\n"
            "CREATE OR REPLACE TRIGGER qumo_dsa_d BEFORE DELETE ON FACTDEELDOSSIER FOR EACH ROW\n"
            "WHEN (OLD.DSA_ID = 0) EXECUTE FUNCTION qumo_facturatie();\n")
            .arg(DossierState, HoofdgroepState, DeeldossierState);
    QSqlQuery q(db);
    // Within each script the function comes before its triggers, because PostgreSQL refuses a
    // trigger on a function that does not exist yet.
    if (!q.exec(sql))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de facturatievoorkeuren kan niet ingesteld "
                                                   "worden: %s"),
                                    {q.lastError().databaseText()});

    // The same line break as for SQLite, under PostgreSQL's name for the function.
    const QString nl = QStringLiteral("chr(13) || chr(10)");
    // The checks run in a fixed order, type change, duplicate number, range, and the first that
    // applies gives the message. RAISE gets the text as an argument to the format '%', so a
    // percent sign within the text is not taken for a placeholder. The trigger does not fire on
    // deletions, so returning NEW is enough.
    const QString boeken =
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION qumo_detailboek() RETURNS trigger LANGUAGE plpgsql AS $t$\n"
            "DECLARE tekst TEXT;\n"
            "BEGIN\n"
            "  IF current_setting('qumo.gebruiker', true) IS DISTINCT FROM '1' THEN RETURN NEW; END IF;\n"
            "  IF TG_OP = 'UPDATE' AND (OLD.DB_TYPE_FKP IS DISTINCT FROM NEW.DB_TYPE_FKP\n"
            "      OR OLD.DB_TYPEIDEN IS DISTINCT FROM NEW.DB_TYPEIDEN)\n"
            "      AND EXISTS (SELECT 1 FROM COMMDOC WHERE CD_DETAILBOOK_FK = OLD.DB_ID) THEN\n"
            "    RAISE EXCEPTION '%', '%1' USING ERRCODE = '%2';\n"
            "  END IF;\n"
            "  IF %3 THEN\n"
            "    IF %4 THEN\n"
            "      SELECT %5 INTO tekst;\n"
            "      RAISE EXCEPTION '%', tekst USING ERRCODE = '%2';\n"
            "    END IF;\n"
            "    IF %6 THEN\n"
            "      SELECT %7 INTO tekst;\n"
            "      RAISE EXCEPTION '%', tekst USING ERRCODE = '%2';\n"
            "    END IF;\n"
            "  END IF;\n"
            "  RETURN NEW;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_db_regels BEFORE INSERT OR UPDATE ON DETAILBOEK FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_detailboek();\n")
            .arg(QString::fromUtf8(DetailboekTypeRefused), DetailboekState, IsFactuurboek, KengetalDubbel,
                 KengetalDubbelText(nl), KengetalBuitenBereik(Nummering), KengetalBereikText(Nummering, nl));
    if (!q.exec(boeken))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de detailboeken kan niet ingesteld worden: %s"),
                                    {q.lastError().databaseText()});

    // The documents and their lines, with the rule's own text (the state of
    // the detail books).
    QString pgGewijzigd = DocumentGewijzigd;
    // PostgreSQL has no IS NOT between two values and needs IS DISTINCT FROM, which treats NULL
    // the same way. Only this fragment is converted: DocumentVast contains IS NOT NULL, which is
    // valid in both dialects and would be broken by the replacement.
    pgGewijzigd.replace(QLatin1String(" IS NOT "), QLatin1String(" IS DISTINCT FROM "));
    // One function serves three tables with different columns. PL/pgSQL looks up the fields of NEW
    // and OLD when it reaches an expression, so the test on the table name has to stand in an
    // outer IF of its own. COMMDETIMPORT is what remains for the last branch. The first arg call
    // takes nine values and fills %1 to %9; %10 is left for the second call.
    const QString documenten =
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION qumo_document() RETURNS trigger LANGUAGE plpgsql AS $t$\n"
            "BEGIN\n"
            "  IF current_setting('qumo.gebruiker', true) IS DISTINCT FROM '1' THEN\n"
            "    IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
            "  END IF;\n"
            "  IF TG_TABLE_NAME = 'commdoc' THEN\n"
            "    IF TG_OP = 'INSERT' AND %1 THEN RAISE EXCEPTION '%', '%2' USING ERRCODE = '%3'; END IF;\n"
            "    IF TG_OP = 'UPDATE' AND %4 AND %5 THEN RAISE EXCEPTION '%', '%6' USING ERRCODE = '%3'; END IF;\n"
            "    IF TG_OP = 'DELETE' AND %5 THEN RAISE EXCEPTION '%', '%6' USING ERRCODE = '%3'; END IF;\n"
            "  ELSIF TG_TABLE_NAME = 'commdet' THEN\n"
            "    IF TG_OP <> 'DELETE' AND %7 THEN RAISE EXCEPTION '%', '%6' USING ERRCODE = '%3'; END IF;\n"
            "    IF TG_OP <> 'INSERT' AND %8 THEN RAISE EXCEPTION '%', '%6' USING ERRCODE = '%3'; END IF;\n"
            "  ELSIF %9 THEN\n"
            "    RAISE EXCEPTION '%', '%10' USING ERRCODE = '%3';\n"
            "  END IF;\n"
            "  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_cd_regels BEFORE INSERT OR UPDATE OR DELETE ON COMMDOC FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_document();\n"
            "CREATE OR REPLACE TRIGGER qumo_cdd_regels BEFORE INSERT OR UPDATE OR DELETE ON COMMDET FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_document();\n"
            "CREATE OR REPLACE TRIGGER qumo_cddi_regels BEFORE INSERT OR UPDATE ON COMMDETIMPORT FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_document();\n")
            .arg(NieuwVergrendeld, QString::fromUtf8(PeriodeRefused), DetailboekState, pgGewijzigd,
                 DocumentVast(QStringLiteral("OLD")), QString::fromUtf8(DocumentRefused),
                 LijnDocumentVast(QStringLiteral("NEW")), LijnDocumentVast(QStringLiteral("OLD")), ZonderBatch)
            .arg(QString::fromUtf8(BatchRefused));
    if (!q.exec(documenten))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de documenten kan niet ingesteld worden: %s"),
                                    {q.lastError().databaseText()});

    // The outer IF on the table name again keeps PD_ columns away from PAYMDET rows and PDD_
    // columns away from PAYMDOC rows. The refusals use the state of the detail books, because that
    // state makes PostgresRefusal pass on the raised text itself.
    const QString betalingen =
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION qumo_betaling() RETURNS trigger LANGUAGE plpgsql AS $t$\n"
            "BEGIN\n"
            "  IF current_setting('qumo.gebruiker', true) IS DISTINCT FROM '1' THEN\n"
            "    IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
            "  END IF;\n"
            "  IF TG_TABLE_NAME = 'paymdoc' THEN\n"
            "    IF TG_OP <> 'DELETE' AND %1 THEN RAISE EXCEPTION '%', '%5' USING ERRCODE = '%6'; END IF;\n"
            "    IF TG_OP <> 'INSERT' AND %2 THEN RAISE EXCEPTION '%', '%5' USING ERRCODE = '%6'; END IF;\n"
            "  ELSE\n"
            "    IF TG_OP <> 'DELETE' AND %3 THEN RAISE EXCEPTION '%', '%5' USING ERRCODE = '%6'; END IF;\n"
            "    IF TG_OP <> 'INSERT' AND %4 THEN RAISE EXCEPTION '%', '%5' USING ERRCODE = '%6'; END IF;\n"
            "  END IF;\n"
            "  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW;\n"
            "END $t$;\n"
            "CREATE OR REPLACE TRIGGER qumo_pd_regels BEFORE INSERT OR UPDATE OR DELETE ON PAYMDOC FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_betaling();\n"
            "CREATE OR REPLACE TRIGGER qumo_pdd_regels BEFORE INSERT OR UPDATE OR DELETE ON PAYMDET FOR EACH ROW\n"
            "EXECUTE FUNCTION qumo_betaling();\n")
            .arg(BetalingVergrendeld(QStringLiteral("NEW")), BetalingVergrendeld(QStringLiteral("OLD")),
                 BetalingLijnVergrendeld(QStringLiteral("NEW")), BetalingLijnVergrendeld(QStringLiteral("OLD")),
                 QString::fromUtf8(BetalingPeriodeRefused), DetailboekState);
    if (!q.exec(betalingen))
        Qumoutils::RaiseServerError(QStringLiteral("De controle van de betalingen kan niet ingesteld worden: %s"),
                                    {q.lastError().databaseText()});
}

// Translates a failed statement into the text for the user, by the SQLSTATE that the PostgreSQL
// driver gives as the native error code. The first three states stand for one fixed text each; the
// fourth is shared by several rules, so there the text is taken from the error.
QString PostgresRefusal(const QSqlError& error)
{
    if (error.nativeErrorCode() == DossierState)
        return QString::fromUtf8(DossierRefused);
    if (error.nativeErrorCode() == HoofdgroepState)
        return QString::fromUtf8(HoofdgroepRefused);
    if (error.nativeErrorCode() == DeeldossierState)
        return QString::fromUtf8(DeeldossierRefused);
    if (error.nativeErrorCode() == DetailboekState) {
        // The rule's own text, without the words the server puts around it.
        QString text = error.databaseText();
        // The driver gives for example "ERROR:  Het nummer 12 ...", a line break and "CONTEXT:
        // PL/pgSQL function ...". Cutting six characters removes "ERROR:", and the loop below
        // removes the spaces after it.
        if (text.startsWith(QLatin1String("ERROR:")))
            text = text.mid(6);
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        // Cuts at the line that starts with CONTEXT: and not at the first line break, since the
        // texts about numbers contain line breaks of their own that have to reach the user.
        if (const qsizetype context = text.indexOf(QLatin1String("\nCONTEXT:")); context >= 0)
            text.truncate(context);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    }
    // An empty text tells the caller that the error is not one of these refusals.
    return {};
}

} // namespace Facturatieregels
