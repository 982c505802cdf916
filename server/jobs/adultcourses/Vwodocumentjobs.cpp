/*
 * Fills the job rows of two adult-education reports: one row per organised module variant with its
 * participants counted by work situation, and one row per teacher line with whole hours on a given
 * date. Registration ties each job to an execute function that first reads and checks its job
 * data, then clears the job's earlier rows, and only then queries and inserts. The teacher lines
 * come straight from assignments, or from the module variants by one of three sources, and both
 * routes end in the same line writer. Nothing is remembered between runs; the session and the job
 * id are passed down through the calls.
 */
#include "Vwodocumentjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <cmath>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwodocumentjobs;

// Rights keys, handed to the server with the handler of each job.
constexpr auto cRechtenDocument2 = "TVWODocument2Form";
constexpr auto cRechtenDocument3B = "TVWODocument3BForm";
// A lesson that lapses (bit 1 of VWL_FLAGS) is not taught.
constexpr int cLesVervalt = 2;
// An organised lesson period lasts 50 minutes.
constexpr int cMinutenPerLestijd = 50;

// --- job 329

struct TDocument2Gegevens
{
    // The -1 defaults can't pass for real ids: the reader refuses an institution of zero or less,
    // and looks up the main structure only when it is positive.
    int Instelling = -1;
    QDate SchooljaarVan, SchooljaarTot, MaandVan, MaandTot;
    int Hoofdstructuur = -1;
};

// Gives back only data that passed every check, so Document2 can bind the values without testing
// them again. This relies on RaiseBadJobData not returning.
TDocument2Gegevens LeesDocument2(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The count is tested before any element is read, because data.at() needs an index within the
    // list.
    if (data.size() != AantalWaardenDocument2 || jobID <= 0)
        RaiseBadJobData(JobDocument2);
    TDocument2Gegevens g;
    g.Instelling = JobInt(data, 0, JobDocument2);
    g.SchooljaarVan = DateOf(data.at(1));
    g.SchooljaarTot = DateOf(data.at(2));
    g.MaandVan = DateOf(data.at(3));
    g.MaandTot = DateOf(data.at(4));
    g.Hoofdstructuur = JobInt(data, 5, JobDocument2);
    // An end equal to its begin is accepted, so a period of one day is valid. The month isn't
    // compared with the school year here; the variants query applies the two periods separately.
    if (g.Instelling <= 0 || !g.SchooljaarVan.isValid() || !g.SchooljaarTot.isValid() || !g.MaandVan.isValid()
        || !g.MaandTot.isValid() || g.MaandTot < g.MaandVan || g.SchooljaarTot < g.SchooljaarVan)
        RaiseBadJobData(JobDocument2);
    // A main structure must be a HOOF parameter of this same institution. With zero or a negative
    // number the lookup is skipped and the job goes on.
    if (g.Hoofdstructuur > 0) {
        QSqlQuery q = session.Exec(S("SELECT 1 FROM INSTELLINGPARMTAB WHERE IP_ID = :ID AND IP_INSTELLING_FK = :IS_ID "
                                     "AND IP_TYPE = 'HOOF'"),
                                   {{S("ID"), g.Hoofdstructuur}, {S("IS_ID"), g.Instelling}});
        if (!q.next())
            Qumoutils::RaiseServerError(
                S("De hoofdstructuur %1 hoort niet bij de instelling %2.").arg(g.Hoofdstructuur).arg(g.Instelling));
    }
    return g;
}

// The organised module variants of the institution whose lessons (or else
// whose period) overlap the month, within the school year.
constexpr auto cDocument2Varianten =
    "SELECT IMV_ID, IMV_AFKORTING, VLP_NUMMER, "
    "       (SELECT MIN(VSG_OMSCHRIJVING) FROM VWOMODULESTUDIEGEBIED "
    "          JOIN VWOSTUDIEGEBIED ON VSG_ID = VMS_VWOSTUDIEGEBIED_FK WHERE VMS_VWOMODULE_FK = VOM_ID), "
    "       VO_OMSCHRIJVING, VOO_CODE, VOO_OMSCHRIJVING, VOM_OMSCHRIJVING, IMV_LESVAN, IMV_LESTOT, "
    "       VMV_LESTIJDENORGANISATIE, IMV_REGISTRATIEMOMENT "
    "FROM VWOINGMODULEVARIANT "
    "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
    "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
    "LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
    "LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
    "LEFT JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK "
    "LEFT JOIN VWOLESPLAATS ON VLP_ID = IMV_LESPLAATS_FK "
    "WHERE CIO_INSTELLING_FK = :IS_ID "
    "  AND COALESCE(IMV_LESVAN, IMV_VAN) <= :MAANDTOT AND COALESCE(IMV_LESTOT, IMV_TOT) >= :MAANDVAN "
    "  AND IMV_VAN <= :SJTOT AND IMV_TOT >= :SJVAN "
    "ORDER BY IMV_AFKORTING, IMV_ID";

// The participants of a variant over the month with the code of their
// line's first work situation (one row per participant, the lowest code).
constexpr auto cDocument2Cursisten =
    "SELECT VWI_LEERLING_FK, MIN(WS.VWA_CODE) "
    "FROM VWOLOOPBAAN "
    "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
    "LEFT JOIN VWOPARAMS WS ON WS.VWA_ID = VL_WERKSITUATIE1_FK "
    "WHERE VL_INGMODULEVARIANT_FK = :IMV AND (VL_FLAGS & 1) = 0 "
    "  AND VL_VAN <= :MAANDTOT AND VL_TOT >= :MAANDVAN "
    "  AND (VL_STOPZETTINGSDATUM IS NULL OR VL_STOPZETTINGSDATUM >= :MAANDVAN) "
    "GROUP BY VWI_LEERLING_FK";

// Dates are bound as ISO text, such as 2024-03-05. An invalid date would become an empty text, so
// callers pass only dates that the readers have checked.
QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// Runs the participants query once per variant found, and writes that variant's row before it
// moves on to the next.
TJobResult Document2(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TDocument2Gegevens g = LeesDocument2(session, jobID, jobData);
    Builtinjobs::ClearJobRows(session, JobDocument2, jobID);
    QSqlQuery v = session.Exec(S(cDocument2Varianten), {{S("IS_ID"), g.Instelling},
                                                        {S("MAANDVAN"), Iso(g.MaandVan)},
                                                        {S("MAANDTOT"), Iso(g.MaandTot)},
                                                        {S("SJVAN"), Iso(g.SchooljaarVan)},
                                                        {S("SJTOT"), Iso(g.SchooljaarTot)}});
    while (v.next()) {
        // The index is the number of the J_INTEGER field the count ends up in: 2 is the total, 3
        // to 6 are the work situation columns. Indices 0 and 1 stay unused, as J_INTEGER1 holds
        // the variant id. The array starts at zero for each variant, so one without participants
        // still gets a row, with zeros.
        int aantallen[7] = {};
        QSqlQuery c = session.Exec(S(cDocument2Cursisten), {{S("IMV"), v.value(0)},
                                                            {S("MAANDVAN"), Iso(g.MaandVan)},
                                                            {S("MAANDTOT"), Iso(g.MaandTot)}});
        // The query groups by participant, so someone with several career lines in the variant
        // counts once.
        while (c.next()) {
            // The total also takes in participants whose code has no column, so it can exceed the
            // sum of the columns. Codes 5, 12, 24 and 99 give a total of 4, with 2 in column 3, 1
            // in column 4 and none for 99.
            ++aantallen[2];
            const int kolom = Werksituatiekolom(c.value(1).toString());
            if (kolom > 0)
                ++aantallen[kolom];
        }
        // Texts are cut to 50 or 255 characters and a null text becomes an empty one. Dates and
        // numbers are passed on as the query gave them, so a null there stays null.
        session.InsertJobRow(JobDocument2, jobID, RecordDocument2,
                             {{S("J_INTEGER1"), v.value(0)},
                              {S("J_TEXT1"), v.value(1).toString().left(50)},
                              {S("J_INTEGER7"), v.value(2)},
                              {S("J_EXTRALONGTEXT1"), v.value(3).toString().left(255)},
                              {S("J_EXTRALONGTEXT2"), v.value(4).toString().left(255)},
                              {S("J_TEXT2"), v.value(5).toString().left(50)},
                              {S("J_EXTRALONGTEXT3"), v.value(6).toString().left(255)},
                              {S("J_EXTRALONGTEXT4"), v.value(7).toString().left(255)},
                              {S("J_DATE1"), v.value(8)},
                              {S("J_DATE2"), v.value(9)},
                              {S("J_INTEGER8"), v.value(10)},
                              {S("J_DATE3"), v.value(11)},
                              {S("J_INTEGER2"), aantallen[2]},
                              {S("J_INTEGER3"), aantallen[3]},
                              {S("J_INTEGER4"), aantallen[4]},
                              {S("J_INTEGER5"), aantallen[5]},
                              {S("J_INTEGER6"), aantallen[6]}});
    }
    return {};
}

// --- job 330

struct TDocument3BGegevens
{
    // School is what the assignments are selected by, Instelling what the structure is selected
    // by; a run uses one of the two, depending on Bron.
    int School = -1;
    int Instelling = -1;
    QDate Datum;
    int Bron = 0;
    // Divisor that turns minutes into hours, so it must stay above zero. The job data always
    // replaces the default of 60.
    int MinutenPerUur = 60;
};

// Does for Document 3B what LeesDocument2 does for the other job: either it raises, or the result
// can be used without further tests.
TDocument3BGegevens LeesDocument3B(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != AantalWaardenDocument3B || jobID <= 0)
        RaiseBadJobData(JobDocument3B);
    TDocument3BGegevens g;
    g.School = JobInt(data, 0, JobDocument3B);
    g.Instelling = JobInt(data, 1, JobDocument3B);
    g.Datum = DateOf(data.at(2));
    g.Bron = JobInt(data, 3, JobDocument3B);
    g.MinutenPerUur = JobInt(data, 4, JobDocument3B);
    // An unknown source must be stopped here, since UitStructuur treats whatever isn't one of its
    // first two sources as BronDoc3B.
    const QSet<int> bronnen{BronOpdrachten, BronLesgeverModulevariant, BronLesgeverLessen, BronDoc3B};
    if (g.School <= 0 || g.Instelling <= 0 || !g.Datum.isValid() || !bronnen.contains(g.Bron) || g.MinutenPerUur <= 0)
        RaiseBadJobData(JobDocument3B);
    // The assignments look only at the school and the structure only at the institution, so this
    // is the one place where the two are held against each other.
    QSqlQuery q = session.Exec(S("SELECT 1 FROM INSTELLING WHERE IS_ID = :IS_ID AND IS_SCHOOL_FK = :SC_ID"),
                               {{S("IS_ID"), g.Instelling}, {S("SC_ID"), g.School}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("De instelling %1 hoort niet bij de school %2.").arg(g.Instelling).arg(g.School));
    return g;
}

// What one teacher line of Document 3B says.
struct TLesgeverLijn
{
    // A source fills in just the fields it knows. What stays null matches nothing in the lookups
    // of SchrijfLijn and comes out as an empty text.
    QVariant Personeel;
    QVariant Module;
    QVariant AdmGroep;
    QVariant Opleiding;
    QVariant Studiegebied;
    QVariant Vak;
    // Whole hours, already rounded by HeleUren.
    int Uren = 0;
    // Set for lines from the structure; null for lines from assignments.
    QVariant Modulevariant;
};

// The fields of the teacher, module, administrative group, training, study
// area and official subject of a line.
constexpr auto cLijnVelden =
    "SELECT PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, "
    "       (SELECT VOM_CODE FROM VWOMODULE WHERE VOM_ID = :VOM), "
    "       (SELECT VOM_OMSCHRIJVING FROM VWOMODULE WHERE VOM_ID = :VOM), "
    "       (SELECT AG_CODE FROM ADMGROEP WHERE AG_ID = :AG), "
    "       (SELECT AG_OMSCHRIJVING FROM ADMGROEP WHERE AG_ID = :AG), "
    "       (SELECT P_CODE FROM ADMGROEP JOIN PARMTAB ON P_ID = AG_LEERJAAR_FKP WHERE AG_ID = :AG), "
    "       (SELECT OO_CODE FROM OSPOFFOPLEIDING WHERE OO_ID = :OO), "
    "       (SELECT OO_OMSCHRIJVING FROM OSPOFFOPLEIDING WHERE OO_ID = :OO), "
    "       (SELECT VSG_CODE FROM VWOSTUDIEGEBIED WHERE VSG_ID = :VSG), "
    "       (SELECT VSG_OMSCHRIJVING FROM VWOSTUDIEGEBIED WHERE VSG_ID = :VSG), "
    "       (SELECT OV_OMSCHRIJVING FROM OFFICIEELVAK WHERE OV_ID = :OV), "
    "       (SELECT P_CODE FROM OFFICIEELVAK JOIN PARMTAB ON P_ID = OV_RUBRICERING_FKP WHERE OV_ID = :OV), "
    "       (SELECT OV_CODE FROM OFFICIEELVAK WHERE OV_ID = :OV) "
    "FROM PERSONEEL WHERE PS_ID = :PS";

// Looks up the descriptions belonging to the ids of one line and inserts its row. Both routes come
// through here with their own record type, which keeps the field layout the same for the two.
void SchrijfLijn(TEmbeddedSession& session, int jobID, int record, const TLesgeverLijn& lijn)
{
    QSqlQuery q = session.Exec(S(cLijnVelden), {{S("PS"), lijn.Personeel},
                                                {S("VOM"), lijn.Module},
                                                {S("AG"), lijn.AdmGroep},
                                                {S("OO"), lijn.Opleiding},
                                                {S("VSG"), lijn.Studiegebied},
                                                {S("OV"), lijn.Vak}});
    // The query selects from PERSONEEL and fetches the rest through subselects. An unknown or null
    // teacher therefore drops the line, while an unknown module or subject only leaves its text
    // empty.
    if (!q.next())
        return;
    // Trims before cutting, so that padding spaces don't use up the permitted length. It reads the
    // current row of q, so q must not move while the row is being built.
    const auto tekst = [&q](int i, int lengte) { return q.value(i).toString().trimmed().left(lengte); };
    session.InsertJobRow(JobDocument3B, jobID, record,
                         {{S("J_INTEGER1"), lijn.Uren},
                          {S("J_INTEGER2"), lijn.Personeel},
                          {S("J_INTEGER3"), lijn.Modulevariant},
                          {S("J_TEXT1"), tekst(0, 11)},
                          {S("J_LONGTEXT1"), tekst(1, 80)},
                          {S("J_LONGTEXT2"), tekst(2, 80)},
                          {S("J_TEXT2"), tekst(3, 50)},
                          {S("J_EXTRALONGTEXT1"), tekst(4, 255)},
                          {S("J_TEXT3"), tekst(5, 50)},
                          {S("J_EXTRALONGTEXT2"), tekst(6, 255)},
                          {S("J_TEXT4"), tekst(7, 50)},
                          {S("J_TEXT5"), tekst(8, 50)},
                          {S("J_EXTRALONGTEXT3"), tekst(9, 255)},
                          {S("J_TEXT6"), tekst(10, 50)},
                          {S("J_EXTRALONGTEXT4"), tekst(11, 255)},
                          {S("J_EXTRALONGTEXT5"), tekst(12, 255)},
                          {S("J_TEXT7"), tekst(13, 50)},
                          {S("J_TEXT8"), tekst(14, 50)}});
}

// The amounts arrive as whole numbers scaled by 10000: 125000 is 12.5 hours. Null counts as zero
// hours.
double Uren(const QVariant& currency)
{
    return currency.isNull() ? 0.0 : double(currency.toLongLong()) / 10000.0;
}

// The assignments of the school on the date that name a module or an
// administrative group.
void UitOpdrachten(TEmbeddedSession& session, int jobID, const TDocument3BGegevens& g)
{
    // Both the begin and the end date of an assignment count as days on which it runs. The query
    // already sorts by teacher name, so the lines can be written as they are read, without
    // TLijnen.
    QSqlQuery q = session.Exec(
        S("SELECT OP_PERSONEEL_FK, OP_VWOMODULE_FK, OP_ADMGROEP_FK, OP_OFFOSPOPLEIDING_FK, OP_VWOSTUDIEGEBIED_FK, "
          "       OP_VAK_FK, OP_AANTALUREN "
          "FROM OPDRACHT JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK "
          "WHERE OP_SCHOOL_FK = :SC_ID AND OP_BEGINDATUM <= :DATUM AND OP_EINDDATUM >= :DATUM "
          "  AND (OP_VWOMODULE_FK IS NOT NULL OR OP_ADMGROEP_FK IS NOT NULL) "
          "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID, OP_BEGINDATUM, OP_ID"),
        {{S("SC_ID"), g.School}, {S("DATUM"), Iso(g.Datum)}});
    while (q.next()) {
        TLesgeverLijn lijn;
        lijn.Personeel = q.value(0);
        lijn.Module = q.value(1);
        lijn.AdmGroep = q.value(2);
        lijn.Opleiding = q.value(3);
        lijn.Studiegebied = q.value(4);
        lijn.Vak = q.value(5);
        // Each assignment is rounded by itself: two of 1.5 hours give two lines of 2 hours, not
        // lines that add up to 3.
        lijn.Uren = HeleUren(Uren(q.value(6)));
        SchrijfLijn(session, jobID, RecordOpdrachten, lijn);
    }
}

// The organised module variants of the institution running on the date,
// with their module, official training and first study area.
constexpr auto cStructuurVarianten =
    "SELECT IMV_ID, VOM_ID, VO_OSPOFFOPLEIDING_FK, "
    "       (SELECT MIN(VMS_VWOSTUDIEGEBIED_FK) FROM VWOMODULESTUDIEGEBIED WHERE VMS_VWOMODULE_FK = VOM_ID), "
    "       COALESCE(IMV_LESGEVER_FK, IMV_PERSONEEL_FK), VMV_LESTIJDENORGANISATIE "
    "FROM VWOINGMODULEVARIANT "
    "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
    "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
    "LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
    "LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
    "LEFT JOIN VWOOPLEIDING ON VO_ID = VOO_VWOOPLEIDING_FK "
    "WHERE CIO_INSTELLING_FK = :IS_ID AND IMV_VAN <= :DATUM AND IMV_TOT >= :DATUM "
    "ORDER BY IMV_AFKORTING, IMV_ID";

// Takes a moment as a real date-time or as text. Text with a space, such as "2024-03-05 09:00:00",
// gets a T in its place to become ISO form. Text that can't be read gives an invalid QDateTime,
// which the caller must test for.
QDateTime Tijdstip(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    QString text = value.toString().trimmed();
    text.replace(u' ', u'T');
    return QDateTime::fromString(text, Qt::ISODate);
}

// The teacher lines of the structure, written teacher by teacher in name
// order, each teacher's lines in the variants' order.
struct TLijnen
{
    // Filled in the order of the variants; Schrijf refers to the lines by their index in this
    // list.
    QList<TLesgeverLijn> Lijnen;
    // Sorts through the keys of a QMap, which is walked in ascending order. The values are lists
    // of indices in order of arrival, so a teacher's lines keep the order of the variants.
    void Schrijf(TEmbeddedSession& session, int jobID)
    {
        QMap<QString, QList<int>> perNaam;
        for (int i = 0; i < Lijnen.size(); ++i) {
            QSqlQuery n = session.Exec(S("SELECT PS_NAAMSORT, PS_VOORNAAMSORT FROM PERSONEEL WHERE PS_ID = :PS"),
                                       {{S("PS"), Lijnen.at(i).Personeel}});
            // The separator \x01 sorts before printable characters, so the surname "Jan" comes
            // before "Jansen" whatever first names follow. A teacher who isn't found gets an empty
            // name here, and SchrijfLijn later leaves the line out.
            const QString sleutel = n.next() ? n.value(0).toString() + u'\x01' + n.value(1).toString() : QString();
            // The id in the key keeps teachers with the same name apart. It is padded with zeros
            // to 12 digits because keys compare as text: without that, 10 would come before 9.
            perNaam[sleutel + u'\x01' + QString::number(Lijnen.at(i).Personeel.toLongLong()).rightJustified(12, u'0')]
                << i;
        }
        for (const QList<int>& lijnen : std::as_const(perNaam))
            for (int i : lijnen)
                SchrijfLijn(session, jobID, RecordStructuur, Lijnen.at(i));
    }
};

// Collects the lines of all variants first and writes them at the end, since a teacher's lines may
// be spread over several variants. Exactly one of the three branches handles the variants of a
// run.
void UitStructuur(TEmbeddedSession& session, int jobID, const TDocument3BGegevens& g)
{
    QSqlQuery v = session.Exec(S(cStructuurVarianten), {{S("IS_ID"), g.Instelling}, {S("DATUM"), Iso(g.Datum)}});
    TLijnen lijnen;
    while (v.next()) {
        TLesgeverLijn basis;
        basis.Modulevariant = v.value(0);
        basis.Module = v.value(1);
        basis.Opleiding = v.value(2);
        basis.Studiegebied = v.value(3);
        // One line for the variant's own teacher, from the planned lesson periods. A variant
        // without a teacher gives no line.
        if (g.Bron == BronLesgeverModulevariant) {
            if (v.value(4).isNull())
                continue;
            basis.Personeel = v.value(4);
            // Lesson periods become minutes and then hours: 40 periods are 2000 minutes, which
            // gives 33 hours at 60 minutes per hour and 40 hours at 50.
            basis.Uren = HeleUren(v.value(5).toDouble() * cMinutenPerLestijd / g.MinutenPerUur);
            lijnen.Lijnen << basis;
        } else if (g.Bron == BronLesgeverLessen) {
            // The minutes of the lessons that are taught, per teacher of the
            // lesson (or of the variant when the lesson names none).
            QSqlQuery l = session.Exec(
                S("SELECT COALESCE(VWL_LESGEVER_FK, :TITULARIS), VWL_VANUUR, VWL_TOTUUR FROM VWOLESMOMENT "
                  "WHERE VWL_INGMODULEVARIANT_FK = :IMV AND (VWL_FLAGS & :VERVALT) = 0 ORDER BY VWL_DATUM, VWL_ID"),
                {{S("IMV"), basis.Modulevariant}, {S("TITULARIS"), v.value(4)}, {S("VERVALT"), cLesVervalt}});
            // The minutes are added up per teacher. A QMap is walked by id, so volgorde separately
            // keeps the teachers in the order of their first lesson.
            QMap<qint64, qint64> minuten;
            QList<qint64> volgorde;
            while (l.next()) {
                // Still null when neither the lesson nor the variant names a teacher; such a
                // lesson counts for nobody.
                if (l.value(0).isNull())
                    continue;
                const qint64 ps = l.value(0).toLongLong();
                const QDateTime van = Tijdstip(l.value(1));
                const QDateTime tot = Tijdstip(l.value(2));
                if (!minuten.contains(ps))
                    volgorde << ps;
                // A lesson from 09:00 to 10:40 adds 100 minutes, and leftover seconds are dropped
                // per lesson. A missing, unreadable or reversed time adds 0, but the teacher is
                // kept and can end up with a line of 0 hours.
                minuten[ps] += van.isValid() && tot.isValid() && tot > van ? van.secsTo(tot) / 60 : 0;
            }
            for (qint64 ps : std::as_const(volgorde)) {
                TLesgeverLijn lijn = basis;
                lijn.Personeel = ps;
                // Rounded once, after adding up: two lessons of 100 minutes are 200 minutes, or
                // 3.33 hours, and give 3. The cast to double keeps the division from dropping the
                // fraction before HeleUren sees it.
                lijn.Uren = HeleUren(double(minuten.value(ps)) / g.MinutenPerUur);
                lijnen.Lijnen << lijn;
            }
        } else {
            // One line per record, so a teacher can appear more than once for a variant, for
            // instance with different subjects. This is the only structure source that fills in
            // the subject.
            QSqlQuery d = session.Exec(S("SELECT VD3_LESGEVER_FK, VD3_OFFICIEELVAK_FK, VD3_UREN FROM VWOINGMODULEVARDOC3B "
                                         "WHERE VD3_VWOINGMODULEVARIANT_FK = :IMV ORDER BY VD3_ID"),
                                       {{S("IMV"), basis.Modulevariant}});
            while (d.next()) {
                TLesgeverLijn lijn = basis;
                lijn.Personeel = d.value(0);
                lijn.Vak = d.value(1);
                // These amounts are hours already, so MinutenPerUur plays no part here.
                lijn.Uren = HeleUren(Uren(d.value(2)));
                lijnen.Lijnen << lijn;
            }
        }
    }
    lijnen.Schrijf(session, jobID);
}

// The reader runs before the clearing, so refused job data raises while the earlier rows are still
// untouched.
TJobResult Document3B(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TDocument3BGegevens g = LeesDocument3B(session, jobID, jobData);
    Builtinjobs::ClearJobRows(session, JobDocument3B, jobID);
    if (g.Bron == BronOpdrachten)
        UitOpdrachten(session, jobID, g);
    else
        UitStructuur(session, jobID, g);
    return {};
}

// Builds the handler for a job that has only an execute step: preparing it raises the bad data
// error, and cleaning it does nothing. The job number is captured by value because the handler is
// used after this function has returned.
void Registreer(TEmbeddedServer& server, int job, const char* rechten, TServerJobHandler::TExecute execute)
{
    TServerJobHandler handler;
    handler.Prepare = [job](TEmbeddedSession&, int, const QVariant&) { RaiseBadJobData(job); };
    handler.Execute = std::move(execute);
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = S(rechten);
    server.RegisterJobHandler(job, handler);
}

} // namespace

namespace Vwodocumentjobs {

// Gives the index in the counts of Document2, 3 to 6, or 0 for a code without a column. The groups
// don't overlap, so the order of the tests doesn't affect the result.
int Werksituatiekolom(const QString& code)
{
    bool ok = false;
    // The code is compared as a number, so "05" and " 5 " both count as 5. An empty code, or one
    // with letters in it, gives 0.
    const int getal = code.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    if (getal == 5 || (getal >= 10 && getal <= 20))
        return 3;
    // 23 is left out of this group on purpose of the next test, which gives it a column of its
    // own.
    if (getal == 3 || getal == 21 || getal == 22 || getal == 24 || getal == 25)
        return 4;
    if (getal == 23)
        return 5;
    if (getal >= 81 && getal <= 83)
        return 6;
    return 0;
}

// Rounds halves up: 2.5 becomes 3, 2.49 becomes 2 and 0.4 becomes 0. Zero, negative and non-finite
// input gives 0, so a line never shows negative hours.
int HeleUren(double uren)
{
    if (!std::isfinite(uren) || uren <= 0)
        return 0;
    return int(std::floor(uren + 0.5));
}

// Hooks both jobs up to the server, each under its own rights key and with its own execute
// function.
void RegisterVwodocumentJobs(TEmbeddedServer& server)
{
    Registreer(server, JobDocument2, cRechtenDocument2, [](TEmbeddedSession& session, int jobID, const QVariant& data) {
        return Document2(session, jobID, data);
    });
    Registreer(server, JobDocument3B, cRechtenDocument3B,
               [](TEmbeddedSession& session, int jobID, const QVariant& data) { return Document3B(session, jobID, data); });
}

} // namespace Vwodocumentjobs
