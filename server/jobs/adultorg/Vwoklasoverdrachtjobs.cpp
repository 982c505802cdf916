/*
 * These jobs copy classes to a new period, carry prerequisites and attests over to another
 * institution, and apply one action to many classes at once. Apart from the institution transfer,
 * they run in two steps that meet in JOBDATA: the prepare step writes proposal rows under the job
 * ID, and the execute step reads those rows back as they stand by then. Record type 0 holds the
 * classes; type 1 holds the module variants or the error messages. Both class copying jobs fill a
 * TKopie and leave the writing to MaakKlas, and nearly all copied rows go through Kopieer. Each
 * step checks its own screen right before it touches any data.
 */
#include "Vwoklasoverdrachtjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

namespace {

using namespace Vwoklasoverdrachtjobs;
using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

using TWaarden = QHash<QString, QVariant>;

// Bits of VWK_FLAGS and IMV_FLAGS.
constexpr int cInschrijvenMag = 1 << 11;
// Set on a class, this bit lets action 0 of job 407 open enrolment without the Davinci readiness
// test.
constexpr int cNooitMelden = 1 << 25;
// A class with this bit is still listed by the preparation of job 336, but marked as not to be
// transferred.
constexpr int cAfgelast = 1 << 26;
// Tested and set in IMV_FLAGS only; the three bits above are used on VWK_FLAGS.
constexpr int cOpleidingskompas = 1 << 4;

// Reads the whole result before returning, so callers can insert into the same table while they
// loop over the rows.
QList<QSqlRecord> Rijen(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSqlQuery q = session.Exec(sql, params);
    QList<QSqlRecord> rijen;
    while (q.next())
        rijen << q.record();
    return rijen;
}

// Takes the first column only. A NULL stays in the list as a null QVariant, so the list has as
// many entries as the result has rows.
QList<QVariant> Kolom(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSqlQuery q = session.Exec(sql, params);
    QList<QVariant> waarden;
    while (q.next())
        waarden << q.value(0);
    return waarden;
}

// Inserts a copy of `rij` into `table` with the columns of `anders` set to
// their values there; the change stamps are the copier's.
void Kopieer(TEmbeddedSession& session, const QString& table, const QSqlRecord& rij, const TWaarden& anders)
{
    // The column list comes from the record itself, so with SELECT * a column goes along unless
    // `anders` replaces it. A record with X_ID, X_NAAM and X_VERANDERDOP gives
    // "(X_ID,X_NAAM,X_VERANDERDOP) VALUES (:P0,:P1,:QUMO_NOW)".
    QStringList kolommen;
    QStringList waarden;
    TParamValues params;
    for (int i = 0; i < rij.count(); ++i) {
        // Upper case because the lookup in `anders` is case-sensitive and its keys are written in
        // capitals. A key there that matches no column of the record has no effect.
        const QString naam = rij.fieldName(i).toUpper();
        kolommen << naam;
        // The two stamp columns get a named placeholder without a parameter here, and the source's
        // stamp is dropped even if `anders` were to hold one.
        if (naam.endsWith(QLatin1String("_VERANDERDDOOR"))) {
            waarden << S(":QUMO_USER");
            continue;
        }
        if (naam.endsWith(QLatin1String("_VERANDERDOP"))) {
            waarden << S(":QUMO_NOW");
            continue;
        }
        // Numbered by column position, so the names stay unique; the stamp columns leave gaps in
        // the numbering, which does no harm as binding goes by name.
        const QString param = S("P%1").arg(i);
        waarden << u':' + param;
        params << TParamValue{param, anders.contains(naam) ? anders.value(naam) : rij.value(i)};
    }
    session.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(table, kolommen.join(u','), waarden.join(u',')), params);
}

// An empty or unreadable date becomes NULL instead of a shifted invalid date. With 7 days, 1
// September becomes 8 September; a negative number moves the date back.
QVariant Verschoven(const QVariant& v, int dagen)
{
    const QDate d = DateOf(v);
    return d.isValid() ? QVariant(d.addDays(dagen)) : QVariant();
}

// For dates read back from a job row: a date that was emptied there must reach the table as NULL.
QVariant DatumOfNull(const QVariant& v)
{
    const QDate d = DateOf(v);
    return d.isValid() ? QVariant(d) : QVariant();
}

// Flags arrive either as real booleans or as the text form of the database, where "+" is yes. Of
// the strings only "+" and "true" in any case count, so the text "1" is false while the number 1
// is true. A null value is false.
bool Bool(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString() == QLatin1String("+") || v.toString().compare(S("true"), Qt::CaseInsensitive) == 0;
    return v.toBool();
}

// The order for one class copy, filled by OverdrachtUitvoeren or KopieUitvoeren and carried out by
// MaakKlas.
struct TKopie
{
    // Bron is the VWK_ID copied from, Nieuw the one the copy gets. The caller must supply both, as
    // MaakKlas draws no class ID itself.
    int Bron = -1;
    int Nieuw = -1;
    QString Code;
    QDate Van;
    QDate Tot;
    // Vestiging and Lokaal count only when MetLokaal is set. The separate flag is needed because a
    // null value here is a real choice, namely a class without a place or room.
    QVariant Vestiging;
    QVariant Lokaal;
    bool MetLokaal = false;
    bool Memos = false;
    // Stays false for job 336, which therefore makes classes without lessons.
    bool Lessen = false;
    bool Contacten = false;
    // True by default, so job 350 need not set it; job 336 sets it from its job data. When false,
    // the variants of the copy start without a teacher.
    bool Lesgevers = true;
    // Per organised module variant: the new dates, teacher and lesson place
    // (empty: moved with the class, teacher and place kept).
    QHash<int, TWaarden> Modules;
};

// Makes the class of `k` with its training variants, its organised module
// variants and the chosen copies.
void MaakKlas(TEmbeddedSession& session, const TKopie& k)
{
    // Read in full first, so an unknown source class raises an error before a single row is
    // written.
    const QList<QSqlRecord> klas =
        Rijen(session, S("SELECT * FROM VWOKLAS WHERE VWK_ID = :ID"), {{S("ID"), k.Bron}});
    if (klas.isEmpty())
        Qumoutils::RaiseServerError(S("Klas %d bestaat niet"), {k.Bron});
    // The shift is the distance between the old and the new start, and every date below the class
    // moves by it. From 1 September 2024 to 1 September 2025 it is 365. The new end date is not
    // derived from it but comes from the caller.
    const int dagen = int(DateOf(klas.first().value(S("VWK_VAN"))).daysTo(k.Van));
    TWaarden anders{{S("VWK_ID"), k.Nieuw}, {S("VWK_CODE"), k.Code}, {S("VWK_VAN"), k.Van}, {S("VWK_TOT"), k.Tot}};
    // Without this the copy keeps the place and room of the source class, because Kopieer takes
    // over what `anders` does not name.
    if (k.MetLokaal) {
        anders.insert(S("VWK_VESTIGINGSPLAATS_FK"), k.Vestiging);
        anders.insert(S("VWK_STANDAARDLOKAAL_FK"), k.Lokaal);
    }
    // The class row goes in first, since all rows that follow refer to it through k.Nieuw.
    Kopieer(session, S("VWOKLAS"), klas.first(), anders);
    for (const QSqlRecord& r :
         Rijen(session, S("SELECT * FROM VWOKLASOPLEIDING WHERE VKO_KLAS_FK = :ID ORDER BY VKO_ID"), {{S("ID"), k.Bron}}))
        Kopieer(session, S("VWOKLASOPLEIDING"), r,
                {{S("VKO_ID"), session.NextGeneratorValue(S("GEN_VWOKLASOPLEIDING"))}, {S("VKO_KLAS_FK"), k.Nieuw}});
    // Old IMV_ID to new IMV_ID. The lessons further down need it to point at the copied variants,
    // so the variants must be copied before the lessons.
    QHash<int, qint64> nieuweModules;
    for (const QSqlRecord& r : Rijen(session, S("SELECT * FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = :ID ORDER BY IMV_ID"),
                                     {{S("ID"), k.Bron}})) {
        const int oud = r.value(S("IMV_ID")).toInt();
        const qint64 nieuw = session.NextGeneratorValue(S("GEN_VWOINGMODULEVARIANT"));
        nieuweModules.insert(oud, nieuw);
        // The copy starts with a clean administration: no Davinci ID or ready mark, no
        // registration moment, no cancellation date, and a count of 0 because no careers are
        // copied with the class.
        TWaarden m{{S("IMV_ID"), nieuw},
                   {S("IMV_VWOKLAS_FK"), k.Nieuw},
                   {S("IMV_VAN"), Verschoven(r.value(S("IMV_VAN")), dagen)},
                   {S("IMV_TOT"), Verschoven(r.value(S("IMV_TOT")), dagen)},
                   {S("IMV_LESVAN"), Verschoven(r.value(S("IMV_LESVAN")), dagen)},
                   {S("IMV_LESTOT"), Verschoven(r.value(S("IMV_LESTOT")), dagen)},
                   {S("IMV_DAVINCIID"), QVariant()},
                   {S("IMV_DAVINCIKLAAR"), QVariant()},
                   {S("IMV_REGISTRATIEMOMENT"), QVariant()},
                   {S("IMV_AFGELASTOP"), QVariant()},
                   {S("IMV_AANTALLEERLINGEN"), 0}};
        // Must come before the values of k.Modules are laid over `m`, so that a teacher chosen
        // there replaces this NULL. Inserting an existing key overwrites its value.
        if (!k.Lesgevers)
            m.insert(S("IMV_LESGEVER_FK"), QVariant());
        for (auto it = k.Modules.value(oud).constBegin(); it != k.Modules.value(oud).constEnd(); ++it)
            m.insert(it.key(), it.value());
        Kopieer(session, S("VWOINGMODULEVARIANT"), r, m);
    }
    if (k.Memos)
        for (const QSqlRecord& r :
             Rijen(session, S("SELECT * FROM VWOKLASMEMO WHERE VKM_KLAS_FK = :ID ORDER BY VKM_ID"), {{S("ID"), k.Bron}}))
            Kopieer(session, S("VWOKLASMEMO"), r,
                    {{S("VKM_ID"), session.NextGeneratorValue(S("GEN_VWOKLASMEMO"))}, {S("VKM_KLAS_FK"), k.Nieuw}});
    if (k.Contacten)
        for (const QSqlRecord& r :
             Rijen(session, S("SELECT * FROM VWOKLASCP WHERE VKC_VWOKLAS_FK = :ID ORDER BY VKC_ID"), {{S("ID"), k.Bron}}))
            Kopieer(session, S("VWOKLASCP"), r,
                    {{S("VKC_ID"), session.NextGeneratorValue(S("GEN_VWOKLASCP"))}, {S("VKC_VWOKLAS_FK"), k.Nieuw}});
    // Comes after the variants because it uses nieuweModules.
    if (k.Lessen)
        for (const QSqlRecord& r :
             Rijen(session, S("SELECT * FROM VWOLESMOMENT WHERE VWL_KLAS_FK = :ID ORDER BY VWL_ID"), {{S("ID"), k.Bron}})) {
            const QVariant module = r.value(S("VWL_INGMODULEVARIANT_FK"));
            // A lesson moves by the same number of days as the class, so its weekday holds only
            // for a multiple of 7: Monday 2 September 2024 moves to a Monday with 364 days, but to
            // Tuesday 2 September 2025 with 365. The date is written as the start of that day.
            const QDate datum = DateOf(r.value(S("VWL_DATUM")));
            Kopieer(session, S("VWOLESMOMENT"), r,
                    {{S("VWL_ID"), session.NextGeneratorValue(S("GEN_VWOLESMOMENT"))},
                     {S("VWL_KLAS_FK"), k.Nieuw},
                     {S("VWL_DATUM"), datum.isValid() ? QVariant(datum.addDays(dagen).startOfDay()) : QVariant()},
                     {S("VWL_DAVINCIID"), QVariant()},
                     {S("VWL_INGMODULEVARIANT_FK"),
                      module.isNull() ? QVariant() : QVariant(nieuweModules.value(module.toInt(), -1))}});
        }
}

// Tells whether the institution has a class with this code, ignoring case, whose period shares at
// least one day with van..tot. Both ends count: a class ending on 31 January clashes with one
// starting that day, not with one starting on 1 February. `zonder` leaves out one class by ID; -1
// is passed to leave out none.
bool BestaatCode(TEmbeddedSession& session, int is, const QString& code, const QDate& van, const QDate& tot, int zonder)
{
    QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM VWOKLAS WHERE VWK_INSTELLING_FK = :IS AND UPPER(VWK_CODE) = UPPER(:CODE) "
                                 "AND VWK_ID <> :ZONDER AND VWK_VAN <= :TOT AND VWK_TOT >= :VAN"),
                               {{S("IS"), is}, {S("CODE"), code}, {S("ZONDER"), zonder}, {S("VAN"), van}, {S("TOT"), tot}});
    return q.next() && q.value(0).toInt() > 0;
}

// Called before the proposals are written, so that preparing the same job again replaces the
// earlier rows instead of adding to them.
void WisRijen(TEmbeddedSession& session, int job, int jobID)
{
    Builtinjobs::ClearJobRows(session, job, jobID);
}

// --- 336

struct TOverdracht
{
    // The fields follow the order of the job data list.
    int IS = -1;
    // How the classes are chosen: 0 by an exact start date, with Start and NieuweStart; 1 by
    // school year, with VanJaar, NaarJaar and the two differences in days.
    int Item = -1;
    QDate Start;
    QDate NieuweStart;
    int BeginVerschil = 0;
    int EindVerschil = 0;
    int VanJaar = -1;
    int NaarJaar = -1;
    bool Memos = false;
    bool Lesgever = false;
    bool Contacten = false;
};

// Used by both steps, so preparing and executing accept exactly the same job data.
TOverdracht LeesOverdracht(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() != 11)
        RaiseBadJobData(JobKlasOverdracht);
    TOverdracht o;
    o.IS = JobInt(d, 0, JobKlasOverdracht);
    o.Item = JobInt(d, 1, JobKlasOverdracht);
    o.Start = DateOf(d.at(2));
    o.NieuweStart = DateOf(d.at(3));
    // A null difference reads as 0, which means no extra days.
    o.BeginVerschil = d.at(4).toInt();
    o.EindVerschil = d.at(5).toInt();
    o.VanJaar = d.at(6).isNull() ? -1 : d.at(6).toInt();
    o.NaarJaar = d.at(7).isNull() ? -1 : d.at(7).toInt();
    o.Memos = Bool(d.at(8));
    o.Lesgever = Bool(d.at(9));
    o.Contacten = Bool(d.at(10));
    // The dates are required only when choosing by start date; when choosing by school year they
    // may be empty.
    if (o.Item == 0 && (!o.Start.isValid() || !o.NieuweStart.isValid()))
        RaiseBadJobData(JobKlasOverdracht);
    if (o.Item != 0 && o.Item != 1)
        RaiseBadJobData(JobKlasOverdracht);
    return o;
}

// A school year as the transfer needs it: a number to calculate with and the bounds within which a
// class must start.
struct TJaar
{
    int Code = 0;
    QDate Van;
    QDate Tot;
};

TJaar Jaar(TEmbeddedSession& session, int id)
{
    QSqlQuery q = session.Exec(S("SELECT SJ_CODE, SJ_GELDIGVAN, SJ_GELDIGTOT FROM SCHOOLJAAR WHERE SJ_ID = :ID"), {{S("ID"), id}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Schooljaar %d bestaat niet"), {id});
    // Only the first four characters of the code count, so codes beginning with 2024 and 2026 are
    // two years apart. A code that does not begin with a four-digit number gives 0.
    return {q.value(0).toString().left(4).toInt(), DateOf(q.value(1)), DateOf(q.value(2))};
}

void OverdrachtVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TVWOKlasOverdrachtForm"), urEdit);
    const TOverdracht o = LeesOverdracht(jobData);
    // After the job data have been checked, so that bad data leave the earlier proposals in place.
    WisRijen(session, JobKlasOverdracht, jobID);
    QList<QSqlRecord> klassen;
    int jaren = 0;
    if (o.Item == 0) {
        klassen = Rijen(session, S("SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, VWK_FLAGS FROM VWOKLAS "
                                   "WHERE VWK_INSTELLING_FK = :IS AND VWK_VAN = :START ORDER BY VWK_CODE, VWK_ID"),
                        {{S("IS"), o.IS}, {S("START"), o.Start}});
    } else {
        const TJaar van = Jaar(session, o.VanJaar);
        const TJaar naar = Jaar(session, o.NaarJaar);
        // The number of years the classes move, from 2024 to 2025 this is 1. It is negative when
        // the target year is the earlier one.
        jaren = naar.Code - van.Code;
        // The start date alone decides which year a class belongs to: one that began before the
        // year and still runs in it is not listed, and one that ends after it is.
        klassen = Rijen(session, S("SELECT VWK_ID, VWK_CODE, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT, VWK_FLAGS FROM VWOKLAS "
                                   "WHERE VWK_INSTELLING_FK = :IS AND VWK_VAN >= :VAN AND VWK_VAN <= :TOT "
                                   "ORDER BY VWK_CODE, VWK_ID"),
                        {{S("IS"), o.IS}, {S("VAN"), van.Van}, {S("TOT"), van.Tot}});
    }
    for (const QSqlRecord& k : std::as_const(klassen)) {
        const QDate van = DateOf(k.value(S("VWK_VAN")));
        const QDate tot = DateOf(k.value(S("VWK_TOT")));
        QDate nieuwVan;
        QDate nieuwTot;
        // All classes found here start on the same day, so they all get the new start date, and
        // the end moves by the same number of days. The length of each class is kept.
        if (o.Item == 0) {
            nieuwVan = o.NieuweStart;
            nieuwTot = tot.addDays(van.daysTo(o.NieuweStart));
        } else {
            // First the years, then the days: 2 September 2024 with 1 year and a difference of -1
            // becomes 1 September 2025. The start and end have their own difference, so the length
            // may change. Qt turns 29 February into 28 February when the target year has no such
            // day.
            nieuwVan = van.addYears(jaren).addDays(o.BeginVerschil);
            nieuwTot = tot.addYears(jaren).addDays(o.EindVerschil);
        }
        const QString code = k.value(S("VWK_CODE")).toString();
        QString opmerking;
        // One remark at most, with cancellation first; the code is looked up only for a class that
        // is not cancelled, and against its new period.
        if (k.value(S("VWK_FLAGS")).toInt() & cAfgelast)
            opmerking = S("Klas is afgelast");
        else if (BestaatCode(session, o.IS, code, nieuwVan, nieuwTot, -1))
            opmerking = S("Klascode bestaat al in de nieuwe periode");
        // A row with a remark gets "-" in both columns. The execute step insists on "+" in
        // J_BOOLEAN2, so changing J_BOOLEAN1 alone does not bring such a class back in.
        const QString mag = opmerking.isEmpty() ? S("+") : S("-");
        session.InsertJobRow(JobKlasOverdracht, jobID, 0,
                             {{S("J_BOOLEAN1"), mag},
                              {S("J_BOOLEAN2"), mag},
                              {S("J_INTEGER1"), k.value(S("VWK_ID"))},
                              {S("J_INTEGER3"), o.IS},
                              {S("J_TEXT1"), code},
                              {S("J_EXTRALONGTEXT1"), k.value(S("VWK_OMSCHRIJVING"))},
                              {S("J_LONGTEXT3"), opmerking},
                              {S("J_DATE1"), van},
                              {S("J_DATE2"), tot},
                              {S("J_DATE3"), nieuwVan},
                              {S("J_DATE4"), nieuwTot}});
    }
}

TJobResult OverdrachtUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TVWOKlasOverdrachtForm"), urEdit);
    const TOverdracht o = LeesOverdracht(jobData);
    // J_BOOLEAN1 is the choice, where an empty value counts as yes; J_BOOLEAN2 is the verdict of
    // the preparation. Code and new period come from the row and are not calculated again, so the
    // job data supply only the options for memos, teachers and contacts.
    const QList<QSqlRecord> rijen =
        Rijen(session, S("SELECT J_INTEGER1, J_TEXT1, J_DATE3, J_DATE4 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                         "AND J_TYPERECORD = 0 AND J_BOOLEAN2 = '+' AND COALESCE(J_BOOLEAN1, '+') <> '-' ORDER BY J_ID"),
              {{S("JOB"), jobID}, {S("TYPE"), JobKlasOverdracht}});
    for (const QSqlRecord& r : rijen) {
        TKopie k;
        k.Bron = r.value(0).toInt();
        // Here the ID is drawn per class, while job 350 receives it in its job data.
        k.Nieuw = int(session.NextGeneratorValue(S("GEN_VWOKLAS")));
        k.Code = r.value(1).toString();
        k.Van = DateOf(r.value(2));
        k.Tot = DateOf(r.value(3));
        k.Memos = o.Memos;
        k.Lesgevers = o.Lesgever;
        k.Contacten = o.Contacten;
        MaakKlas(session, k);
    }
    return {};
}

// --- 350

QVariantList LeesKopie(const QVariant& jobData)
{
    // The list is [class, ID of the new class, kind of period, memos, lessons, contacts].
    const QVariantList d = jobData.toList();
    if (d.size() != 6)
        RaiseBadJobData(JobKlasKopieren);
    // The results are dropped: these two calls serve to check the IDs, which the callers read from
    // the list again.
    JobInt(d, 0, JobKlasKopieren);
    JobInt(d, 1, JobKlasKopieren);
    return d;
}

void KopieVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TVWOKlasForm"), urEdit);
    const QVariantList d = LeesKopie(jobData);
    const int klas = d.at(0).toInt();
    // True puts the copy a year later, false puts it directly after the source class.
    const bool volgend = d.at(2).toInt() == 1;
    WisRijen(session, JobKlasKopieren, jobID);
    const QList<QSqlRecord> k = Rijen(session, S("SELECT VWK_CODE, VWK_VAN, VWK_TOT, VWK_VESTIGINGSPLAATS_FK, "
                                                 "VWK_STANDAARDLOKAAL_FK FROM VWOKLAS WHERE VWK_ID = :ID"),
                                      {{S("ID"), klas}});
    if (k.isEmpty())
        Qumoutils::RaiseServerError(S("Klas %d bestaat niet"), {klas});
    // Example for a copy directly after: 1 September 2024 to 31 January 2025 is 152 days apart, so
    // the shift is 153. The copy runs from 1 February to 3 July 2025.
    const QDate van = DateOf(k.first().value(1));
    const QDate tot = DateOf(k.first().value(2));
    // A year on, or right after the class ends for as long as it ran.
    const int dagen = volgend ? int(van.daysTo(van.addYears(1))) : int(van.daysTo(tot)) + 1;
    // A year on, the end moves by a calendar year and not by the day count, which would be off by
    // one around a leap day: for 1 September 2023 to 30 June 2024 the shift is 366, which would
    // turn the end into 1 July 2025 instead of 30 June.
    session.InsertJobRow(JobKlasKopieren, jobID, 0,
                         {{S("J_INTEGER1"), klas},
                          {S("J_TEXT1"), k.first().value(0)},
                          {S("J_DATE1"), van.addDays(dagen)},
                          {S("J_DATE2"), volgend ? tot.addYears(1) : tot.addDays(dagen)},
                          {S("J_INTEGER2"), k.first().value(3)},
                          {S("J_INTEGER3"), k.first().value(4)}});
    // One row of type 1 per variant. J_INTEGER1 keeps the old IMV_ID, by which the execute step
    // ties the row back to its variant.
    for (const QSqlRecord& m : Rijen(session, S("SELECT IMV_ID, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT, IMV_LESGEVER_FK, "
                                                "IMV_LESPLAATS_FK FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = :ID "
                                                "ORDER BY IMV_ID"),
                                     {{S("ID"), klas}}))
        session.InsertJobRow(JobKlasKopieren, jobID, 1,
                             {{S("J_INTEGER1"), m.value(0)},
                              {S("J_DATE1"), Verschoven(m.value(1), dagen)},
                              {S("J_DATE2"), Verschoven(m.value(2), dagen)},
                              {S("J_DATE3"), Verschoven(m.value(3), dagen)},
                              {S("J_DATE4"), Verschoven(m.value(4), dagen)},
                              {S("J_INTEGER2"), m.value(5)},
                              {S("J_INTEGER3"), m.value(6)}});
}

TJobResult KopieUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TVWOKlasForm"), urEdit);
    const QVariantList d = LeesKopie(jobData);
    const QList<QSqlRecord> k =
        Rijen(session, S("SELECT J_TEXT1, J_DATE1, J_DATE2, J_INTEGER2, J_INTEGER3 FROM JOBDATA WHERE J_JOBID = :JOB "
                         "AND J_JOBTYPE = :TYPE AND J_TYPERECORD = 0"),
              {{S("JOB"), jobID}, {S("TYPE"), JobKlasKopieren}});
    // Without a prepared row there is no code or period to work with, so executing requires a
    // preparation under the same job ID.
    if (k.isEmpty())
        RaiseBadJobData(JobKlasKopieren);
    TKopie kopie;
    kopie.Bron = d.at(0).toInt();
    kopie.Nieuw = d.at(1).toInt();
    // Trimmed first, so that a code of only spaces is refused as empty below.
    kopie.Code = k.first().value(0).toString().trimmed();
    kopie.Van = DateOf(k.first().value(1));
    kopie.Tot = DateOf(k.first().value(2));
    if (kopie.Code.isEmpty() || !kopie.Van.isValid() || !kopie.Tot.isValid())
        Qumoutils::RaiseServerError(S("De nieuwe klas heeft geen code of periode"));
    // The place and room of the row are binding, so a value emptied there leaves the copy without
    // one.
    kopie.MetLokaal = true;
    kopie.Vestiging = k.first().value(3);
    kopie.Lokaal = k.first().value(4);
    kopie.Memos = Bool(d.at(3));
    kopie.Lessen = Bool(d.at(4));
    kopie.Contacten = Bool(d.at(5));
    // These values replace the shifted ones in MaakKlas, empty ones included: a cleared date or
    // teacher becomes NULL. A variant without a row here moves along with the class and keeps its
    // teacher and lesson place.
    for (const QSqlRecord& m : Rijen(session, S("SELECT J_INTEGER1, J_DATE1, J_DATE2, J_DATE3, J_DATE4, J_INTEGER2, J_INTEGER3 "
                                                "FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = 1"),
                                     {{S("JOB"), jobID}, {S("TYPE"), JobKlasKopieren}}))
        kopie.Modules.insert(m.value(0).toInt(), {{S("IMV_VAN"), DatumOfNull(m.value(1))},
                                                  {S("IMV_TOT"), DatumOfNull(m.value(2))},
                                                  {S("IMV_LESVAN"), DatumOfNull(m.value(3))},
                                                  {S("IMV_LESTOT"), DatumOfNull(m.value(4))},
                                                  {S("IMV_LESGEVER_FK"), m.value(5)},
                                                  {S("IMV_LESPLAATS_FK"), m.value(6)}});
    MaakKlas(session, kopie);
    return {};
}

// --- 405

QVariant GroepBijDoel(TEmbeddedSession& session, const QVariant& groep, int naarSC)
{
    // Finds the counterpart of a module group in the target school by its code, ignoring case, and
    // makes it with its details when there is none. The result is the ID to refer to, or null when
    // the source group does not exist.
    const QList<QSqlRecord> bron = Rijen(session, S("SELECT * FROM VWOMODULEGROEP WHERE VMG_ID = :ID"), {{S("ID"), groep}});
    if (bron.isEmpty())
        return {};
    const QList<QVariant> bestaand =
        Kolom(session, S("SELECT VMG_ID FROM VWOMODULEGROEP WHERE VMG_SCHOOL_FK = :SC AND UPPER(VMG_CODE) = UPPER(:CODE)"),
              {{S("SC"), naarSC}, {S("CODE"), bron.first().value(S("VMG_CODE"))}});
    // An existing group is used as it is; its details are not compared or completed.
    if (!bestaand.isEmpty())
        return bestaand.first();
    const qint64 nieuw = session.NextGeneratorValue(S("GEN_VWOMODULEGROEP"));
    Kopieer(session, S("VWOMODULEGROEP"), bron.first(), {{S("VMG_ID"), nieuw}, {S("VMG_SCHOOL_FK"), naarSC}});
    for (const QSqlRecord& r :
         Rijen(session, S("SELECT * FROM VWOMODULEGROEPDETAIL WHERE VMD_VWOMODULEGROEP_FK = :ID ORDER BY VMD_ID"), {{S("ID"), groep}}))
        Kopieer(session, S("VWOMODULEGROEPDETAIL"), r,
                {{S("VMD_ID"), session.NextGeneratorValue(S("GEN_VWOMODULEGROEPDETAIL"))}, {S("VMD_VWOMODULEGROEP_FK"), nieuw}});
    return nieuw;
}

// Copies the prerequisites of types 4 and 5 of one module from one school to the other; other
// types are neither removed nor copied.
void KopieerVoorvereisten(TEmbeddedSession& session, int vanSC, int naarSC, int module, bool leeg)
{
    if (leeg)
        session.Exec(S("DELETE FROM VWOVOORVEREISTE WHERE VWV_SCHOOL_FK = :SC AND VWV_VOOR_FK = :MODULE "
                       "AND VWV_RECORDTYPE IN ('4', '5')"),
                     {{S("SC"), naarSC}, {S("MODULE"), module}});
    for (const QSqlRecord& r : Rijen(session, S("SELECT * FROM VWOVOORVEREISTE WHERE VWV_SCHOOL_FK = :SC AND VWV_VOOR_FK = :MODULE "
                                                "AND VWV_RECORDTYPE IN ('4', '5') ORDER BY VWV_ID"),
                                     {{S("SC"), vanSC}, {S("MODULE"), module}})) {
        QVariant vereist = r.value(S("VWV_VEREIST_FK"));
        // Type 5 refers to a module group, and groups belong to a school, so the reference must be
        // translated to the target's own group. Type 4 keeps its reference unchanged.
        if (r.value(S("VWV_RECORDTYPE")).toString() == QLatin1String("5"))
            vereist = GroepBijDoel(session, vereist, naarSC);
        // Reached when the source row refers to nothing or its group no longer exists; there is
        // nothing to require then.
        if (vereist.isNull())
            continue;
        // Skips a prerequisite the target already has, so without `leeg` the copy only adds what
        // is missing. The check uses the translated reference, as that is what the target's rows
        // hold.
        QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM VWOVOORVEREISTE WHERE VWV_SCHOOL_FK = :SC AND VWV_VOOR_FK = :MODULE "
                                     "AND VWV_RECORDTYPE = :TYPE AND VWV_VEREIST_FK = :VEREIST"),
                                   {{S("SC"), naarSC}, {S("MODULE"), module}, {S("TYPE"), r.value(S("VWV_RECORDTYPE"))},
                                    {S("VEREIST"), vereist}});
        if (q.next() && q.value(0).toInt() > 0)
            continue;
        Kopieer(session, S("VWOVOORVEREISTE"), r,
                {{S("VWV_ID"), session.NextGeneratorValue(S("GEN_VWOVOORVEREISTE"))},
                 {S("VWV_SCHOOL_FK"), naarSC},
                 {S("VWV_VEREIST_FK"), vereist}});
    }
}

// Brings an attest with its paths and their details to another institution. The attest is matched
// by code, ignoring case, and an existing one keeps its own fields: only paths are added to it.
void KopieerAttest(TEmbeddedSession& session, int naarIS, int attest, bool leeg)
{
    const QList<QSqlRecord> bron = Rijen(session, S("SELECT * FROM VWOATTEST WHERE VAT_ID = :ID"), {{S("ID"), attest}});
    if (bron.isEmpty())
        return;
    const QList<QVariant> bestaand =
        Kolom(session, S("SELECT VAT_ID FROM VWOATTEST WHERE VAT_INSTELLING_FK = :IS AND UPPER(VAT_CODE) = UPPER(:CODE)"),
              {{S("IS"), naarIS}, {S("CODE"), bron.first().value(S("VAT_CODE"))}});
    QVariant doel;
    if (bestaand.isEmpty()) {
        doel = session.NextGeneratorValue(S("GEN_VWOATTEST"));
        Kopieer(session, S("VWOATTEST"), bron.first(), {{S("VAT_ID"), doel}, {S("VAT_INSTELLING_FK"), naarIS}});
    } else {
        doel = bestaand.first();
        // Only an attest that already existed can have paths to clear. The details go first,
        // because they are found through the paths that the second statement deletes.
        if (leeg) {
            session.Exec(S("DELETE FROM VWOATTESTPADDETAIL WHERE VPD_VWOATTESTPAD_FK IN "
                           "(SELECT VAP_ID FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT)"),
                         {{S("VAT"), doel}});
            session.Exec(S("DELETE FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT"), {{S("VAT"), doel}});
        }
    }
    // Read after the clearing, so that numbering starts from 0 again then. Otherwise the new paths
    // follow the existing ones: with 1 and 2 present, source paths 1 and 3 become 3 and 4.
    QSqlQuery q = session.Exec(S("SELECT COALESCE(MAX(VAP_PAD), 0) FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT"),
                               {{S("VAT"), doel}});
    int nummer = q.next() ? q.value(0).toInt() : 0;
    for (const QSqlRecord& pad :
         Rijen(session, S("SELECT * FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT ORDER BY VAP_PAD, VAP_ID"), {{S("VAT"), attest}})) {
        const qint64 nieuw = session.NextGeneratorValue(S("GEN_VWOATTESTPAD"));
        Kopieer(session, S("VWOATTESTPAD"), pad, {{S("VAP_ID"), nieuw}, {S("VAP_VWOATTEST_FK"), doel}, {S("VAP_PAD"), ++nummer}});
        // The details are looked up by the source path's ID and written under the new one.
        for (const QSqlRecord& m : Rijen(session, S("SELECT * FROM VWOATTESTPADDETAIL WHERE VPD_VWOATTESTPAD_FK = :PAD ORDER BY VPD_ID"),
                                         {{S("PAD"), pad.value(S("VAP_ID"))}}))
            Kopieer(session, S("VWOATTESTPADDETAIL"), m,
                    {{S("VPD_ID"), session.NextGeneratorValue(S("GEN_VWOATTESTPADDETAIL"))}, {S("VPD_VWOATTESTPAD_FK"), nieuw}});
    }
}

TJobResult OverdrachtInstellingen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S("TVWOOverdrachtInstellingenForm"), urEdit);
    // The list is [source school, source institution, target school, target institution, kind,
    // IDs, clear first]. The IDs are modules for kind 0 and attests for kind 1.
    const QVariantList d = jobData.toList();
    if (d.size() != 7)
        RaiseBadJobData(JobOverdrachtInstellingen);
    const int vanSC = JobInt(d, 0, JobOverdrachtInstellingen);
    const int vanIS = JobInt(d, 1, JobOverdrachtInstellingen);
    const int naarSC = JobInt(d, 2, JobOverdrachtInstellingen);
    const int naarIS = JobInt(d, 3, JobOverdrachtInstellingen);
    const int soort = JobInt(d, 4, JobOverdrachtInstellingen);
    const bool leeg = Bool(d.at(6));
    if (vanIS == naarIS)
        Qumoutils::RaiseServerError(S("Kies twee verschillende instellingen"));
    QList<int> ids;
    // The whole list is read before the first copy, so one bad ID stops the job with nothing
    // written. Spaces and empty parts are accepted: "3, 17,,42" gives 3, 17 and 42.
    for (const QString& id : d.at(5).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        ids << id.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadJobData(JobOverdrachtInstellingen);
    }
    for (int id : std::as_const(ids)) {
        if (soort == 0)
            KopieerVoorvereisten(session, vanSC, naarSC, id, leeg);
        else if (soort == 1) {
            // An attest that does not belong to the source institution is passed over without a
            // message.
            QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM VWOATTEST WHERE VAT_ID = :ID AND VAT_INSTELLING_FK = :IS"),
                                       {{S("ID"), id}, {S("IS"), vanIS}});
            if (q.next() && q.value(0).toInt() > 0)
                KopieerAttest(session, naarIS, id, leeg);
        } else
            RaiseBadJobData(JobOverdrachtInstellingen);
    }
    return {};
}

// --- 407

QVariantList LeesActie(const QVariant& jobData)
{
    // The list is [institution, from, to, action, training]. The end date and the training may be
    // empty; the start date may not.
    const QVariantList d = jobData.toList();
    if (d.size() != 5)
        RaiseBadJobData(JobActieKlas);
    JobInt(d, 0, JobActieKlas);
    const int actie = JobInt(d, 3, JobActieKlas);
    if (actie < 0 || actie > 4 || !DateOf(d.at(1)).isValid())
        RaiseBadJobData(JobActieKlas);
    return d;
}

void ActieVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TVWOKlassenActiesForm"), urEdit);
    const QVariantList d = LeesActie(jobData);
    const QDate van = DateOf(d.at(1));
    QDate tot = DateOf(d.at(2));
    // Without an end date the period is the single day of the start date.
    if (!tot.isValid())
        tot = van;
    // -1 switches off the training filter in the query below.
    const int opleiding = d.at(4).isNull() ? -1 : d.at(4).toInt();
    WisRijen(session, JobActieKlas, jobID);
    // Picks the classes that run on at least one day of the period. EXISTS keeps a class to one
    // row even when several of its variants belong to the training. The rows start with "-", so
    // the execute step does nothing until a row is set to "+".
    for (const QVariant& klas :
         Kolom(session, S("SELECT VWK_ID FROM VWOKLAS WHERE VWK_INSTELLING_FK = :IS AND VWK_VAN <= :TOT AND VWK_TOT >= :VAN "
                          "AND (:OPL = -1 OR EXISTS (SELECT 1 FROM VWOKLASOPLEIDING "
                          "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = VKO_INGOPLEIDINGVARIANT_FK "
                          "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
                          "WHERE VKO_KLAS_FK = VWK_ID AND VOO_VWOOPLEIDING_FK = :OPL)) ORDER BY VWK_CODE, VWK_ID"),
               {{S("IS"), d.at(0)}, {S("VAN"), van}, {S("TOT"), tot}, {S("OPL"), opleiding}}))
        session.InsertJobRow(JobActieKlas, jobID, 0, {{S("J_INTEGER1"), klas}, {S("J_BOOLEAN1"), S("-")}});
}

// The codes of the class's training variants that are not ready for Davinci.
QStringList NietKlaar(TEmbeddedSession& session, int klas)
{
    // A variant whose ready mark is NULL counts as not ready. A class without training variants
    // gives an empty list and so passes as ready.
    QStringList codes;
    for (const QVariant& code : Kolom(session, S("SELECT VOO_CODE FROM VWOKLASOPLEIDING "
                                                 "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = VKO_INGOPLEIDINGVARIANT_FK "
                                                 "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
                                                 "WHERE VKO_KLAS_FK = :KLAS AND COALESCE(CIO_DAVINCIKLAAR, '-') <> '+' "
                                                 "ORDER BY VOO_CODE"),
                                      {{S("KLAS"), klas}}))
        codes << code.toString();
    return codes;
}

TJobResult ActieUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TVWOKlassenActiesForm"), urEdit);
    const QVariantList d = LeesActie(jobData);
    const int actie = d.at(3).toInt();
    // Clears the messages of an earlier execution and leaves the type 0 rows, which hold the
    // choice of classes, in place.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = 1"),
                 {{S("JOB"), jobID}, {S("TYPE"), JobActieKlas}});
    // The flags come from VWOKLAS at this moment, not from the preparation. Chosen rows of classes
    // outside the institution in the job data drop out.
    const QList<QSqlRecord> klassen =
        Rijen(session, S("SELECT VWK_ID, VWK_FLAGS FROM JOBDATA JOIN VWOKLAS ON VWK_ID = J_INTEGER1 WHERE J_JOBID = :JOB "
                         "AND J_JOBTYPE = :TYPE AND J_TYPERECORD = 0 AND J_BOOLEAN1 = '+' AND VWK_INSTELLING_FK = :IS "
                         "ORDER BY J_ID"),
              {{S("JOB"), jobID}, {S("TYPE"), JobActieKlas}, {S("IS"), d.at(0)}});
    for (const QSqlRecord& k : klassen) {
        const int klas = k.value(0).toInt();
        const int flags = k.value(1).toInt();
        // Records why a class was left unchanged; the loop then goes on with the next class, so
        // one refusal does not stop the rest.
        const auto fout = [&](const QString& tekst) {
            session.InsertJobRow(JobActieKlas, jobID, 1, {{S("J_INTEGER1"), klas}, {S("J_MEMO"), tekst}});
        };
        // Writes the complete flags value, so callers must build it from `flags` to keep the other
        // bits.
        const auto zetKlas = [&](int nieuw) {
            session.Exec(S("UPDATE VWOKLAS SET VWK_FLAGS = :FLAGS, VWK_VERANDERDDOOR = :QUMO_USER, VWK_VERANDERDOP = :QUMO_NOW "
                           "WHERE VWK_ID = :KLAS"),
                         {{S("FLAGS"), nieuw}, {S("KLAS"), klas}});
        };
        switch (actie) {
        case 0:
            // The readiness test applies only to classes without cNooitMelden. With bit 11 worth
            // 2048, flags 4 become 2052.
            if (!(flags & cNooitMelden) && !NietKlaar(session, klas).isEmpty()) {
                fout(S(OpleidingNietKlaar));
                break;
            }
            zetKlas(flags | cInschrijvenMag);
            break;
        case 1:
            // Closing enrolment needs no readiness test; flags 2052 go back to 4.
            zetKlas(flags & ~cInschrijvenMag);
            break;
        case 2: {
            // Here cNooitMelden gives no exemption, and the message names every training code that
            // holds the class back, such as "A, B".
            const QStringList niet = NietKlaar(session, klas);
            if (!niet.isEmpty()) {
                fout(S("De opleiding %1 is nog niet klaar voor Davinci").arg(niet.join(S(", "))));
                break;
            }
            // Marks all module variants of the class as ready in one go.
            session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_DAVINCIKLAAR = '+', IMV_VERANDERDDOOR = :QUMO_USER, "
                           "IMV_VERANDERDOP = :QUMO_NOW WHERE IMV_VWOKLAS_FK = :KLAS"),
                         {{S("KLAS"), klas}});
            break;
        }
        case 3:
        case 4:
            // The bit is changed inside the statement because each variant has its own flags. With
            // bit 4 worth 16, action 3 turns 3 into 19 and action 4 turns 19 into 3.
            session.Exec(actie == 3 ? S("UPDATE VWOINGMODULEVARIANT SET IMV_FLAGS = IMV_FLAGS | :BIT, "
                                        "IMV_VERANDERDDOOR = :QUMO_USER, IMV_VERANDERDOP = :QUMO_NOW WHERE IMV_VWOKLAS_FK = :KLAS")
                                    : S("UPDATE VWOINGMODULEVARIANT SET IMV_FLAGS = IMV_FLAGS & ~:BIT, "
                                        "IMV_VERANDERDDOOR = :QUMO_USER, IMV_VERANDERDOP = :QUMO_NOW WHERE IMV_VWOKLAS_FK = :KLAS"),
                         {{S("BIT"), cOpleidingskompas}, {S("KLAS"), klas}});
            break;
        // Not reached, as LeesActie accepts only actions 0 to 4.
        default:
            break;
        }
    }
    return {};
}

// All jobs here share the same RightsKey, while the screen whose right is needed differs per job.
// A new prepare or execute function must therefore begin with its own RequireRight, as the
// existing ones do.
void Registreer(TEmbeddedServer& server, int job, TServerJobHandler::TStep prepare, TServerJobHandler::TExecute execute)
{
    server.RegisterJobHandler(
        job, {.Prepare = std::move(prepare), .Execute = std::move(execute), .RightsKey = S("*")});
}

} // namespace

namespace Vwoklasoverdrachtjobs {

// The institution transfer is the one job without a prepare step: it takes everything from its job
// data and keeps no proposal rows.
void RegisterVwoklasoverdrachtJobs(TEmbeddedServer& server)
{
    Registreer(server, JobKlasOverdracht, &OverdrachtVoorbereiden, &OverdrachtUitvoeren);
    Registreer(server, JobKlasKopieren, &KopieVoorbereiden, &KopieUitvoeren);
    Registreer(server, JobOverdrachtInstellingen, nullptr, &OverdrachtInstellingen);
    Registreer(server, JobActieKlas, &ActieVoorbereiden, &ActieUitvoeren);
}

} // namespace Vwoklasoverdrachtjobs
