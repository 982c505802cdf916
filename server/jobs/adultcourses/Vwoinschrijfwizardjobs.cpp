/*
 * Prepares the job rows of the enrolment wizard, checks module prerequisites and hands out numbers
 * from two generators. For the wizard, Prepare rebuilds rows in JOBDATA from the stored
 * participant or from the course rows already there, and Execute passes the work on to
 * Vwoinschrijvingverwerkenjobs. The prerequisite job has two forms, one participant or whole
 * classes, chosen from the job data; both write their findings as job rows whose record type tells
 * the outcome. Positional lists carry the job data, so each path checks the list's length before
 * it relies on later items.
 */
#include "Vwoinschrijfwizardjobs.h"
#include "Vwoinschrijvingverwerkenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// The modes are the wizard steps in item 0 of the job data; the record types tell apart the rows
// of one wizard job. Course rows (1) are input that the code here reads and updates, types 0, 4
// and 5 are rows it makes.
constexpr int cModeCursist = 0;
constexpr int cModeCursussen = 1;
constexpr int cRecordCursist = 0;
constexpr int cRecordCursus = 1;
constexpr int cRecordTeBetalen = 4;
constexpr int cRecordOpleiding = 5;

// The national number as the page edits it: its digits only.
QVariant Cijfers(QString text)
{
    // "12.34-5" becomes "12345"; a text without digits gives null, not an empty text.
    text.remove(QRegularExpression(S("[^0-9]")));
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The participant row of the job from the stored participant.
void PrepareCursist(TEmbeddedSession& session, int jobID, int leerlingID)
{
    using namespace Vwoinschrijfwizardjobs;
    // The old row goes first, so preparing the step again leaves one participant row, not two.
    // This also happens for an id of 0 or less, which then leaves the job without a participant
    // row.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_TYPERECORD = :R"),
                 {{S("J"), jobID}, {S("T"), JobInschrijfwizard}, {S("R"), cRecordCursist}});
    if (leerlingID <= 0)
        return;
    // The left joins keep a participant who has no LEERLINGCVO row or no address. The address
    // municipality is the stored key when there is one, otherwise the lowest GM_ID with the same
    // postal code and, ignoring case, the same name.
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, LL_VOORNAAM, LL_NAAM, LL_VOORNAAM2, LL_RIJKSREGISTERNR, LL_GSM, LL_NOODTELEFOON, "
          "LL_BANKREKENING, LL_BANKREKENINGBIC, LL_GESLACHT, LL_GEBOORTEDATUMONGEKEND, LA_STRAATNR, "
          "LA_STRAATBUS, LA_STRAAT, LA_TELEFOON, LL_EMAIL, LL_GEBOORTEDATUM, LL_VERBLIJFGELDIGTOT, LL_GEBOORTEGEMEENTE_FK, "
          "LL_NATIONALITEIT_FK, LL_MOEDERTAAL_FKP, LL_NOODTELEFOONBIJ_FKP, LL_FLAGS, "
          "COALESCE(LA_GEMEENTE_FK, (SELECT MIN(GM_ID) FROM GEMEENTE WHERE GM_POSTNUMMER = LA_POSTNUMMER "
          " AND UPPER(GM_DEELGEMEENTE) = UPPER(LA_GEMEENTE))) AS ADRESGEMEENTE, "
          "CLL_WERKSITUATIE_FK, CLL_ARBEIDSSTATUUT_FK, CLL_DIPLOMASOSTATUS_FK, CLL_HOOGSTEDIPLOMA_FK, "
          "CLL_DIPLOMALAND_FK, CLL_VERBLIJFSDOCUMENT_FK, CLL_NUMMERPLAAT "
          "FROM LEERLING "
          "LEFT JOIN LEERLINGCVO ON CLL_LEERLING_FK = LL_ID "
          // The first address of the participant is his own.
          "LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = LL_ID) "
          "WHERE LL_ID = :LL"),
        {{S("LL"), leerlingID}});
    // A participant that is not found gives no row and no error.
    if (!q.next())
        return;
    // Values are read by column name, so a column added to the query shifts nothing; the computed
    // municipality needs its alias ADRESGEMEENTE for this.
    const auto v = [&q](const char* name) { return q.value(QString::fromLatin1(name)); };
    // Null and every value other than "+" count as "-", so the job row always holds one of the
    // two.
    const QString ongekend = v("LL_GEBOORTEDATUMONGEKEND").toString() == S("+") ? S("+") : S("-");
    // LL_VOORNAAM and LL_NAAM are cut to 50 characters, LA_STRAATNR and LA_STRAATBUS to 10. The
    // order of the pairs is free, as each value names its own column.
    session.InsertJobRow(JobInschrijfwizard, jobID, cRecordCursist,
                         {{S("J_INTEGER1"), v("LL_ID")},
                          {S("J_INTEGER2"), -1},
                          {S("J_INTEGER3"), -1},
                          {S("J_TEXT1"), v("LL_VOORNAAM").toString().left(50)},
                          {S("J_TEXT2"), v("LL_NAAM").toString().left(50)},
                          {S("J_TEXT3"), v("LL_VOORNAAM2")},
                          {S("J_TEXT4"), Cijfers(v("LL_RIJKSREGISTERNR").toString())},
                          {S("J_TEXT5"), v("LL_GSM")},
                          {S("J_TEXT7"), v("LL_BANKREKENING")},
                          {S("J_TEXT8"), v("LL_BANKREKENINGBIC")},
                          {S("J_TEXT9"), v("LL_NOODTELEFOON")},
                          {S("J_SHORTTEXT1"), v("LL_GESLACHT")},
                          {S("J_SHORTTEXT2"), ongekend},
                          {S("J_SHORTTEXT4"), v("LA_STRAATNR").toString().left(10)},
                          {S("J_SHORTTEXT5"), v("LA_STRAATBUS").toString().left(10)},
                          {S("J_TEXT6"), v("LA_TELEFOON")},
                          {S("J_LONGTEXT1"), v("LL_EMAIL")},
                          {S("J_LONGTEXT3"), v("LA_STRAAT")},
                          {S("J_DATE1"), v("LL_GEBOORTEDATUM")},
                          {S("J_DATE2"), v("LL_VERBLIJFGELDIGTOT")},
                          {S("J_INTEGER5"), v("LL_GEBOORTEGEMEENTE_FK")},
                          {S("J_INTEGER6"), v("LL_NATIONALITEIT_FK")},
                          {S("J_INTEGER9"), v("LL_FLAGS")},
                          {S("J_INTEGER10"), v("ADRESGEMEENTE")},
                          {S("J_INTEGER7"), v("CLL_HOOGSTEDIPLOMA_FK")},
                          {S("J_INTEGER8"), v("CLL_DIPLOMALAND_FK")},
                          {S("J_INTEGER12"), v("CLL_WERKSITUATIE_FK")},
                          {S("J_INTEGER13"), v("CLL_VERBLIJFSDOCUMENT_FK")},
                          {S("J_INTEGER16"), v("CLL_ARBEIDSSTATUUT_FK")},
                          {S("J_INTEGER17"), v("CLL_DIPLOMASOSTATUS_FK")},
                          {S("J_SHORTTEXT3"), v("CLL_NUMMERPLAAT")},
                          {S("J_INTEGER14"), v("LL_MOEDERTAAL_FKP")},
                          {S("J_INTEGER15"), v("LL_NOODTELEFOONBIJ_FKP")}});
}

// The course step: the amounts due of the chosen course rows (record type
// 4, one official enrolment fee per course row not on the waiting list:
// its tariff's amount per lesson period times the module variant's lesson
// periods for the fee) and the organised training variants of the rows
// (record type 5, one per variant), both made anew. In waiting-list
// processing a course row without its waiting-list career gets the one of
// the job data.
void PrepareCursussen(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    using namespace Vwoinschrijfwizardjobs;
    const bool wachtlijst = JobInt(data, 1, JobInschrijfwizard) == 1;
    // Only the two derived record types are removed. The course rows stay, since the rest of the
    // function computes from them.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_TYPERECORD IN (:A, :O)"),
                 {{S("J"), jobID}, {S("T"), JobInschrijfwizard}, {S("A"), cRecordTeBetalen},
                  {S("O"), cRecordOpleiding}});
    // Only empty careers are filled, so a course row that already has its own career keeps it.
    if (wachtlijst && data.size() > 5 && data.at(5).isValid() && !data.at(5).isNull())
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER17 = :L WHERE J_JOBID = :J AND J_JOBTYPE = :T "
                       "AND J_TYPERECORD = :R AND J_INTEGER17 IS NULL"),
                     {{S("L"), data.at(5).toInt()}, {S("J"), jobID}, {S("T"), JobInschrijfwizard},
                      {S("R"), cRecordCursus}});
    // A course row without a module variant or tariff still comes back through the left joins,
    // because its training variant has to be collected too. The columns are read by position
    // below: 5 is the training variant, 6 the tariff, 7 the waiting-list mark, 8 the lesson
    // periods and 9 the tariff amount.
    QSqlQuery q = session.Exec(
        S("SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_BOOLEAN1, "
          "VMV_LESTIJDENINSCHRIJVINGSGELD, VTA_BEDRAGVOORCURSISTEN "
          "FROM JOBDATA "
          "LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = J_INTEGER4 "
          "LEFT JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
          "LEFT JOIN VWOTARIEF ON VTA_ID = J_INTEGER6 "
          "WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_TYPERECORD = :R ORDER BY J_ID"),
        {{S("J"), jobID}, {S("T"), JobInschrijfwizard}, {S("R"), cRecordCursus}});
    QList<int> opleidingen;
    struct TRij
    {
        TParamValues Velden;
    };
    // Gathered first and inserted after the loop, so JOBDATA is not written to while q is still
    // reading from it.
    QList<TRij> rijen;
    while (q.next()) {
        // Taken before the skip below, so a waiting-list row also counts for the training
        // variants; two rows with the same variant give it once.
        const int cio = q.value(5).toInt();
        if (!q.value(5).isNull() && !opleidingen.contains(cio))
            opleidingen << cio;
        // No amount is due for a row on the waiting list or one without a positive tariff id.
        if (q.value(7).toString() == S("+") || q.value(6).isNull() || q.value(6).toInt() <= 0)
            continue;
        // Null lesson periods read as 0: the row is still made, with an amount of 0.
        const int lestijden = q.value(8).toInt();
        // Currencies are kept in units of 1/10000.
        const qint64 eenheid = qRound64(q.value(9).toDouble() * 10000.0);
        // A tariff of 1.5 gives 15000 units; times 60 lesson periods that is 900000, an amount of
        // 90. Rounding to whole units comes before the multiplication, so the total is an exact
        // multiple of the stored unit amount. J_INTEGER6 holds the J_ID of the course row, which
        // ties the amount to its course.
        rijen << TRij{{{S("J_INTEGER1"), q.value(1)},
                       {S("J_INTEGER2"), q.value(2)},
                       {S("J_INTEGER3"), q.value(3)},
                       {S("J_INTEGER4"), 0},
                       {S("J_INTEGER5"), q.value(6)},
                       {S("J_INTEGER6"), q.value(0)},
                       {S("J_INTEGER7"), 0},
                       {S("J_INTEGER8"), q.value(4)},
                       {S("J_INTEGER9"), lestijden},
                       {S("J_INTEGER10"), cio},
                       {S("J_CURRENCY1"), eenheid * lestijden},
                       {S("J_CURRENCY2"), eenheid},
                       {S("J_BOOLEAN1"), S("-")},
                       {S("J_BOOLEAN2"), S("+")}}};
    }
    // The payer's reference of the accounting export (value 7) goes with
    // every amount, so that the payments and the enrolment carry it.
    const int referentie = data.size() > 7 && data.at(7).isValid() && !data.at(7).isNull() ? data.at(7).toInt() : -1;
    // Without a positive reference the column is left out of the insert altogether; the -1 above
    // is never stored.
    for (TRij& rij : rijen)
        if (referentie > 0)
            rij.Velden.append({S("J_INTEGER20"), referentie});
    for (const TRij& rij : std::as_const(rijen))
        session.InsertJobRow(JobInschrijfwizard, jobID, cRecordTeBetalen, rij.Velden);
    // Each training variant gives one row, in the order in which the course rows first named it.
    for (int cio : std::as_const(opleidingen))
        session.InsertJobRow(JobInschrijfwizard, jobID, cRecordOpleiding, {{S("J_INTEGER5"), cio}});
}

// These record types belong to the prerequisite job. Their numbers overlap with the wizard's (1 is
// a course row there, an unmet prerequisite here), so rows must be told apart by job type as well.
constexpr int cRecordNietVoldaan = 1;
constexpr int cRecordZonder = 2;
constexpr int cRecordVoldaan = 3;

// The organised module variant ids of the text "12, 34"; a part that is no
// number refuses the job data.
QList<int> ModuleIDs(const QString& text)
{
    // "12, 34, 12" gives 12 and 34: repeats are dropped, so a module is checked once. Empty parts
    // as in "12,,34" are skipped, but a part of only spaces is no number and is refused. An empty
    // text gives an empty list, and the check then writes no rows.
    QList<int> ids;
    for (const QString& deel : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = deel.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadJobData(Vwoinschrijfwizardjobs::JobVoorvereisten);
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

// The check of one participant: for each organised module variant it finds the module, lists that
// module's prerequisites with a count of passed careers, and writes one row per prerequisite. A
// module with two prerequisites, one passed, gives one row of kind 3 and one of kind 1.
void ControleerVoorvereisten(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    using namespace Vwoinschrijfwizardjobs;
    if (data.size() < 4)
        RaiseBadJobData(JobVoorvereisten);
    const int leerling = JobInt(data, 0, JobVoorvereisten);
    const QList<int> modules = ModuleIDs(data.at(1).toString());
    const int instelling = data.at(2).toInt();
    for (const int imv : modules) {
        QSqlQuery m = session.Exec(S("SELECT VOM_ID, VOM_CODE, VOM_OMSCHRIJVING FROM VWOINGMODULEVARIANT "
                                     "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
                                     "JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK WHERE IMV_ID = :IMV"),
                                   {{S("IMV"), imv}});
        // An unknown variant is passed over without a row.
        if (!m.next())
            continue;
        const int vom = m.value(0).toInt();
        // The code is padded to 8 characters so that the descriptions line up in a fixed-width
        // font; a longer code is not cut.
        const QString tekst = m.value(1).toString().leftJustified(8, QLatin1Char(' ')) + QLatin1Char(' ')
                              + m.value(2).toString();
        // Inside the count, VOM_ID is the required module of the outer row, so a pass in any
        // variant of that module is enough. Only record type 4 is looked at here; the group types
        // are handled in the check of classes. When the institution is not found its school is
        // null, and only prerequisites of school 0 remain.
        QSqlQuery v = session.Exec(
            S("SELECT VOM_ID, VOM_CODE, VOM_OMSCHRIJVING, "
              "(SELECT COUNT(*) FROM VWOLOOPBAAN "
              "   JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
              "   JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
              "   JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
              "   JOIN VWOPARAMS ON VWA_ID = VL_EVALUATIERESULTAAT_FK "
              "  WHERE VWI_LEERLING_FK = :LL AND VMV_VWOMODULE_FK = VOM_ID AND VWA_CODE = 'GESLAAGD') "
              "FROM VWOVOORVEREISTE JOIN VWOMODULE ON VOM_ID = VWV_VEREIST_FK "
              "WHERE VWV_VOOR_FK = :VOM AND VWV_RECORDTYPE = '4' "
              "  AND (VWV_SCHOOL_FK = 0 OR VWV_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS)) "
              "ORDER BY VOM_CODE, VWV_ID"),
            {{S("LL"), leerling}, {S("VOM"), vom}, {S("IS"), instelling}});
        bool vereisten = false;
        while (v.next()) {
            vereisten = true;
            const bool geslaagd = v.value(3).toInt() > 0;
            TParamValues velden{{S("J_INTEGER1"), imv}, {S("J_LONGTEXT1"), tekst}};
            // Only an unmet prerequisite gets the message; a met one leaves J_MEMO out of the row.
            if (!geslaagd)
                velden.append({S("J_MEMO"), S("Module %1 %2 werd niet met succes gevolgd")
                                               .arg(v.value(1).toString(), v.value(2).toString())});
            session.InsertJobRow(JobVoorvereisten, jobID, geslaagd ? cRecordVoldaan : cRecordNietVoldaan, velden);
        }
        // The flag is set by the first prerequisite read, so this row appears only when the query
        // gave none, and never beside rows of kind 1 or 3.
        if (!vereisten)
            session.InsertJobRow(JobVoorvereisten, jobID, cRecordZonder,
                                 {{S("J_INTEGER1"), imv}, {S("J_LONGTEXT1"), tekst}});
    }
}

constexpr int cRecordGeenCursisten = 4;
// The fourth item of the job data: 0 the wizard's participant, 1 classes.
constexpr int cVormKlassen = 1;

// The ids of a text of one id per line; a line that is no number refuses
// the job data.
QList<int> RegelIDs(const QString& text)
{
    // Repeats are kept, unlike in ModuleIDs, because the caller pairs two of these lists by
    // position. Classes 5, 5, 6 belong to variants 10, 11, 12; dropping the second 5 would shift
    // the pairs.
    QList<int> ids;
    for (const QString& regel : text.split(QRegularExpression(S("[\r\n]+")), Qt::SkipEmptyParts)) {
        if (regel.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int id = regel.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadJobData(Vwoinschrijfwizardjobs::JobVoorvereisten);
        ids << id;
    }
    return ids;
}

// An index past the end gives an empty value and so an invalid date, which the caller replaces. A
// text that does not convert directly is tried again on its first ten characters, so "2024-09-01
// 08:30" can still give 1 September 2024.
QDate JobDatum(const QVariantList& data, int index)
{
    const QVariant v = data.value(index);
    QDate d = v.toDate();
    if (!d.isValid())
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d;
}

// One prerequisite of a class's module: a required module ("4" for the
// module, "6" for a group of the module) or a required group ("5", "7").
struct TVereiste
{
    // Groep decides how ID is read: as a module group when true, as a module when false. Tekst is
    // the wording that goes into the result row.
    bool Groep = false;
    int ID = -1;
    QString Tekst;
};

// The check of classes: per ticked class (its organised module variant),
// its participants whose career runs in the range, each against every
// prerequisite of the class's module, stated by the institution's school
// or by none (school 0): for the module itself or for a module group of
// that school the module belongs to. A required module is met by a passed
// career (evaluation result "GESLAAGD") in it, a required group by one in
// any of its modules. A class whose module has no prerequisites gives one
// row of kind 2, one without participants one of kind 4.
void ControleerVoorvereistenInGroep(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    using namespace Vwoinschrijfwizardjobs;
    // The two texts run in parallel: line i of the first is the class, line i of the second its
    // organised module variant. Unequal counts would pair the wrong ones, so they are refused
    // before any row is written.
    const QList<int> klassen = RegelIDs(data.at(0).toString());
    const QList<int> varianten = RegelIDs(data.at(1).toString());
    if (klassen.size() != varianten.size())
        RaiseBadJobData(JobVoorvereisten);
    const int instelling = data.at(2).toInt();
    // A missing or unreadable bound opens that side of the range: the query below always gets two
    // valid dates, at the widest 1900-01-01 to 2999-12-31.
    QDate van = JobDatum(data, 4);
    QDate tot = JobDatum(data, 5);
    if (!van.isValid())
        van = QDate(1900, 1, 1);
    if (!tot.isValid())
        tot = QDate(2999, 12, 31);
    QSqlQuery sq = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), instelling}});
    const int school = sq.next() ? sq.value(0).toInt() : -1;
    // The shared start of the pass count ends in AND on purpose; the loop below completes it with
    // the condition for a module or for a group. Run without that ending it is not valid SQL.
    const QString geslaagdIn =
        S("SELECT COUNT(*) FROM VWOLOOPBAAN "
          "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
          "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
          "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
          "JOIN VWOPARAMS ON VWA_ID = VL_EVALUATIERESULTAAT_FK "
          "WHERE VWI_LEERLING_FK = :LL AND VWA_CODE = 'GESLAAGD' AND ");
    for (int i = 0; i < varianten.size(); ++i) {
        const int imv = varianten.at(i);
        // The variant must also belong to the class on the same line; a pair that does not match
        // is skipped without a row.
        QSqlQuery m = session.Exec(S("SELECT VOM_ID, VOM_CODE, VOM_OMSCHRIJVING FROM VWOINGMODULEVARIANT "
                                     "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
                                     "JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
                                     "WHERE IMV_ID = :IMV AND IMV_VWOKLAS_FK = :VWK"),
                                   {{S("IMV"), imv}, {S("VWK"), klassen.at(i)}});
        if (!m.next())
            continue;
        const int vom = m.value(0).toInt();
        const QString module = (m.value(1).toString() + QLatin1Char(' ') + m.value(2).toString()).left(80);
        QList<TVereiste> vereisten;
        // For types 4 and 5 VWV_VOOR_FK is the module itself, for 6 and 7 a group that contains
        // it. The required side is split the other way: 4 and 6 name a module, 5 and 7 a group. At
        // most one of the two left joins can match, so COALESCE takes the module's text or else
        // the group's.
        QSqlQuery v = session.Exec(
            S("SELECT VWV_RECORDTYPE, VWV_VEREIST_FK, "
              "       COALESCE(VOM_CODE || ' ' || VOM_OMSCHRIJVING, 'groep ' || VMG_CODE || ' ' || VMG_OMSCHRIJVING) "
              "FROM VWOVOORVEREISTE "
              "LEFT JOIN VWOMODULE ON VWV_RECORDTYPE IN ('4', '6') AND VOM_ID = VWV_VEREIST_FK "
              "LEFT JOIN VWOMODULEGROEP ON VWV_RECORDTYPE IN ('5', '7') AND VMG_ID = VWV_VEREIST_FK "
              "WHERE (VWV_SCHOOL_FK = 0 OR VWV_SCHOOL_FK = :SC) "
              "  AND ((VWV_RECORDTYPE IN ('4', '5') AND VWV_VOOR_FK = :VOM) "
              "    OR (VWV_RECORDTYPE IN ('6', '7') AND VWV_VOOR_FK IN "
              "        (SELECT VMD_VWOMODULEGROEP_FK FROM VWOMODULEGROEPDETAIL "
              "         JOIN VWOMODULEGROEP G ON G.VMG_ID = VMD_VWOMODULEGROEP_FK "
              "         WHERE VMD_VWOMODULE_FK = :VOM AND (G.VMG_SCHOOL_FK IS NULL OR G.VMG_SCHOOL_FK = :SC)))) "
              "ORDER BY VWV_RECORDTYPE, VWV_ID"),
            {{S("SC"), school}, {S("VOM"), vom}});
        while (v.next()) {
            const QString soort = v.value(0).toString();
            // Without a text neither a module nor a group could be described, so the prerequisite
            // is dropped. If this drops all of them, the class counts as one without
            // prerequisites.
            if (v.value(2).isNull())
                continue;
            vereisten << TVereiste{soort == S("5") || soort == S("7"), v.value(1).toInt(), v.value(2).toString()};
        }
        // The range test is for overlap, bounds included: a career from 1 September to 31 January
        // counts for a range from 1 January to 30 June. Grouping lists a participant with two such
        // careers once, with the lowest VWI_INUIT_FK.
        QSqlQuery c = session.Exec(
            S("SELECT LL_ID, MIN(VWI_INUIT_FK), LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM FROM VWOLOOPBAAN "
              "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
              "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
              "WHERE VL_INGMODULEVARIANT_FK = :IMV AND VL_VAN <= :TOT AND VL_TOT >= :VAN "
              "GROUP BY LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_NAAMSORT, LL_VOORNAAMSORT "
              "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID"),
            {{S("IMV"), imv}, {S("VAN"), van}, {S("TOT"), tot}});
        // The part common to each row of this class. The variant is in J_INTEGER4 and the module
        // in J_INTEGER1, whereas the check of one participant puts the variant in J_INTEGER1.
        const TParamValues klas{{S("J_INTEGER4"), imv}, {S("J_INTEGER1"), vom}, {S("J_LONGTEXT1"), module}};
        bool cursisten = false;
        bool zonder = false;
        while (c.next()) {
            cursisten = true;
            // With nothing to check, the loop only establishes that there are participants; the
            // single row for the class follows after it.
            if (vereisten.isEmpty()) {
                zonder = true;
                continue;
            }
            const int leerling = c.value(0).toInt();
            const QDate geboren = c.value(4).toDate();
            // The birth date is added only when it is known, and the whole text is cut to 80
            // characters.
            const QString wie = (c.value(2).toString() + QLatin1Char(' ') + c.value(3).toString()
                                 + (geboren.isValid() ? S(" (%1)").arg(geboren.toString(S("dd/MM/yyyy"))) : QString()))
                                    .left(80);
            for (const TVereiste& vereiste : std::as_const(vereisten)) {
                // Both conditions use the same :ID, so one parameter list serves either.
                const QString voorwaarde = vereiste.Groep
                                               ? S("VMV_VWOMODULE_FK IN (SELECT VMD_VWOMODULE_FK FROM VWOMODULEGROEPDETAIL "
                                                   "WHERE VMD_VWOMODULEGROEP_FK = :ID)")
                                               : S("VMV_VWOMODULE_FK = :ID");
                // One count runs per participant and prerequisite: 20 participants and 3
                // prerequisites mean 60 queries and 60 rows. Prerequisites are not combined, so
                // each shows separately who meets it.
                QSqlQuery g = session.Exec(geslaagdIn + voorwaarde, {{S("LL"), leerling}, {S("ID"), vereiste.ID}});
                const bool voldaan = g.next() && g.value(0).toInt() > 0;
                TParamValues velden = klas;
                velden.append({S("J_INTEGER3"), leerling});
                velden.append({S("J_INTEGER2"), c.value(1)});
                velden.append({S("J_LONGTEXT3"), wie});
                velden.append({S("J_MEMO"), vereiste.Tekst});
                session.InsertJobRow(JobVoorvereisten, jobID, voldaan ? cRecordVoldaan : cRecordNietVoldaan, velden);
            }
        }
        // The order matters: a class without participants gives kind 4 even when its module has no
        // prerequisites either, since zonder is only set while reading a participant.
        if (!cursisten)
            session.InsertJobRow(JobVoorvereisten, jobID, cRecordGeenCursisten, klas);
        else if (zonder)
            session.InsertJobRow(JobVoorvereisten, jobID, cRecordZonder, klas);
    }
}

} // namespace

namespace Vwoinschrijfwizardjobs {

// Registers the handlers and the two computed providers with the server. The lambdas capture
// nothing; they get the session, and for jobs the job id and data, on each call.
void RegisterVwoinschrijfwizardJobs(TEmbeddedServer& server)
{
    // A new payment reference of the accounting export ("NEWREF"): the next
    // value of its generator, one row.
    TComputedProvider referentie;
    referentie.Rows = [](TEmbeddedSession& session, const TParamValues&) {
        TDataPacket packet;
        TPacketField veld;
        veld.Name = S("NEWREF");
        veld.DataType = TFieldType::ftLargeint;
        veld.ReadOnly = true;
        packet.Fields = {veld};
        // Each request for the rows draws a new value, so reading the provider twice gives two
        // references. That is why it is registered with Writes set, although it returns data.
        packet.Rows.append(QVariantList{session.NextGeneratorValue(S("GEN_EXPORTTALLIXREF"))});
        return packet;
    };
    referentie.RightsKey = S("*");
    referentie.Writes = true;
    server.RegisterComputedProvider(S("DSPGetExportTallixRefID"), std::move(referentie));
    TServerJobHandler wizard;
    wizard.RightsKey = S("TVWOInschrijfWizardForm");
    wizard.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        const QVariantList data = jobData.toList();
        // The list must hold at least the mode before item 0 can be read, and the mode then
        // decides how many items are needed.
        if (data.isEmpty())
            RaiseBadJobData(JobInschrijfwizard);
        const int mode = JobInt(data, 0, JobInschrijfwizard);
        // The participant step needs nine items and takes the participant's id from item 2. A mode
        // other than these two prepares nothing and raises no error here.
        if (mode == cModeCursist) {
            if (data.size() < 9)
                RaiseBadJobData(JobInschrijfwizard);
            PrepareCursist(session, jobID, JobInt(data, 2, JobInschrijfwizard));
        } else if (mode == cModeCursussen) {
            // The waiting-list screen sends six items, without the
            // payment reference the wizard adds; the class-wise
            // re-enrolment four (mode, 0, 0, work date).
            if (data.size() < 4)
                RaiseBadJobData(JobInschrijfwizard);
            PrepareCursussen(session, jobID, data);
        }
    };
    wizard.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Vwoinschrijvingverwerkenjobs::ExecuteInschrijfwizard(session, jobID, jobData);
        return TJobResult{};
    };
    server.RegisterJobHandler(JobInschrijfwizard, wizard);
    Vwoinschrijvingverwerkenjobs::RegisterFactuurJob(server);

    // Davinci's unique-person register has no public contract: nothing here
    // reaches it. The database name in the job data is never used to choose
    // a database; cleaning removes the job's rows.
    TServerJobHandler uniekPersoon;
    uniekPersoon.RightsKey = S("*");
    uniekPersoon.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        // The job is registered, so a client that starts it gets this message as the outcome; it
        // never returns a result.
        Qumoutils::RaiseServerError(S("De raadpleging uniek persoon van Davinci is niet beschikbaar op de ingebouwde server"));
    };
    uniekPersoon.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    server.RegisterJobHandler(JobRaadpleegUniekPersoon, uniekPersoon);

    // The rows of the prerequisite check are the session's own; cleaning
    // removes them.
    TServerJobHandler voorvereisten;
    // The wizard checks one participant, the check of classes (the fourth
    // item 1) the participants of classes: each needs its own screen's
    // right.
    voorvereisten.RightsKey = S("*");
    voorvereisten.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        const QVariantList data = jobData.toList();
        // The class form needs all six items, since it reads its dates from items 4 and 5. A
        // shorter list, or another fourth item, goes to the check of one participant, which asks
        // for at least four. In both branches the right is asked for before the first query.
        if (data.size() >= 6 && data.at(3).toInt() == cVormKlassen) {
            session.RequireRight(S("TVWOControleVoorvereistenInGroepForm"), urRead);
            ControleerVoorvereistenInGroep(session, jobID, data);
        } else {
            session.RequireRight(S("TVWOInschrijfWizardForm"), urEdit);
            ControleerVoorvereisten(session, jobID, data);
        }
        return TJobResult{};
    };
    voorvereisten.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    server.RegisterJobHandler(JobVoorvereisten, voorvereisten);

    // A fresh number for each card sale: the sale system action identifier
    // the terminal bridge gets.
    TComputedProvider saip;
    saip.RightsKey = S("*");
    saip.Rows = [](TEmbeddedSession& session, const TParamValues&) {
        TDataPacket packet;
        packet.Fields = {TPacketField{S("THEID"), TFieldType::ftInteger}};
        // The value is narrowed to 32 bits to match the ftInteger field, unlike the payment
        // reference above, which is a large integer. Here too each read uses up a number.
        packet.Rows.append({QVariant::fromValue<qint32>(qint32(session.NextGeneratorValue(S("GEN_SAIP"))))});
        return packet;
    };
    server.RegisterComputedProvider(S("DSPGetSAIP"), saip);
}

} // namespace Vwoinschrijfwizardjobs
