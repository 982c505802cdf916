/*
 * Turns the registrations of one card reader within a time span into delivery lines, or sets them
 * against a planning. For deliveries Prepare checks the job data through Aanmaak, works out person
 * and day per registration and stores what counts as job rows; Execute checks the same data again
 * and builds the lines from those rows, so without an earlier Prepare under the same job id it
 * only writes a summary of zeros. For the comparison Execute hands over to Vergelijking, which
 * reads the registrations itself and relies on the rows job 221 left under that job id. Both
 * routes find the person through PersoonVan.
 */
#include "billing/Kaartleveringjobs.h"
#include "billing/Leveringidentificatiejobs.h"

#include "Embeddedserver.h"
#include "billing/Leveringlijnen.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Jobrijen.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Kaartleveringjobs;
using Leveringlijnen::IdVan;

constexpr int cWaarden = 13;
// The read right belongs to Prepare, the edit right below to the making of the lines in Execute.
constexpr auto cLezenRights = "TfDDocSCvForm";
constexpr auto cLijnenRights = "TfDDetSCvForm";
// As the server stores a date-time.
constexpr auto cMomentFormaat = "yyyy-MM-ddTHH:mm:ss.zzz";

// The checked form of the job data for mode 1, filled by Aanmaak in both Prepare and Execute. Ids
// start at -1, so a value that was not filled in fails the "greater than 0" test there.
struct TAanmaak
{
    qint64 Kaartlezer = -1;
    QDateTime Van, Tot;
    qint64 Artikel = -1;
    qint64 Boek = -1;
    int Jaar = 0;
    int Maand = 0;
    qint64 Rekening = -1;
    // True for job value 0; another number means one line per person.
    bool PerRegistratie = false;
    // Numbered from 1, not a bit mask; 0 or less means that no flag is asked.
    int Activiteit = -1;
    QString Regime;
    // True for job value 0: several registrations of a person on one day then all count.
    bool Dubbels = false;
    // Comes from the delivery book, not from the job data.
    QString TypeIden;
};

// Accepts a real date-time or text, trying day-first notation, then the stored format, then
// general ISO. Text that fits none gives an invalid QDateTime instead of an error, so the caller
// has to test isValid, as Aanmaak and Vergelijking do. Example: "05/03/2024 07:30:00" is 5 March,
// half past seven.
QDateTime MomentVan(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString().trimmed();
    for (const QString& formaat : {S("dd/MM/yyyy HH:mm:ss"), S(cMomentFormaat)}) {
        const QDateTime moment = QDateTime::fromString(text, formaat);
        if (moment.isValid())
            return moment;
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

// Reads the values by position and raises an error on the first thing that does not fit, so a
// caller that gets a result back can rely on positive ids, valid moments, a month from 1 to 12 and
// a book of type "L" or "P".
TAanmaak Aanmaak(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    // The count comes first because the lines below index up to 12 without looking at the size
    // again.
    if (d.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobKaartlezer);
    const int modus = Builtinjobs::JobInt(d, 12, JobKaartlezer);
    // Only mode 1 passes. Mode 2 therefore has to be branched off before this call, which Execute
    // does; Prepare does not, and so refuses it.
    if (modus != ModusLeveringen)
        Qumoutils::RaiseServerError(S("Serverjob %d: modus %d wordt niet ondersteund."), {JobKaartlezer, modus});
    TAanmaak a;
    a.Kaartlezer = IdVan(d.at(0));
    a.Van = MomentVan(d.at(1));
    a.Tot = MomentVan(d.at(2));
    a.Artikel = IdVan(d.at(3));
    a.Boek = IdVan(d.at(4));
    a.Jaar = Builtinjobs::JobInt(d, 5, JobKaartlezer);
    a.Maand = Builtinjobs::JobInt(d, 6, JobKaartlezer);
    a.Rekening = IdVan(d.at(7));
    a.PerRegistratie = Builtinjobs::JobInt(d, 8, JobKaartlezer) == 0;
    // A null flag becomes -1, any activity. The number has no range check here: TBeperking lets
    // everybody through at 0 or less and nobody above 31.
    a.Activiteit = d.at(9).isNull() ? -1 : Builtinjobs::JobInt(d, 9, JobKaartlezer);
    a.Regime = d.at(10).toString().trimmed();
    a.Dubbels = Builtinjobs::JobInt(d, 11, JobKaartlezer) == 0;
    if (a.Kaartlezer <= 0 || !a.Van.isValid() || !a.Tot.isValid() || a.Artikel <= 0 || a.Boek <= 0 || a.Rekening <= 0
        || a.Maand < 1 || a.Maand > 12 || a.Jaar < 1)
        Builtinjobs::RaiseBadJobData(JobKaartlezer);
    // The book's type steers the rest of the job: which source type of registration counts, which
    // tables the activity is looked up in and which column a note names its person in.
    QSqlQuery b = session.Exec(S("SELECT DB_TYPEIDEN FROM DETAILBOEK WHERE DB_ID = :DB_ID"), {{S("DB_ID"), a.Boek}});
    if (!b.next())
        Builtinjobs::RaiseBadJobData(JobKaartlezer);
    a.TypeIden = b.value(0).toString().trimmed();
    if (a.TypeIden != QLatin1String("L") && a.TypeIden != QLatin1String("P"))
        Qumoutils::RaiseServerError(S(EnkelLeerlingenPersoneel));
    return a;
}

// Ties the general row helper to job 219; the record type limits the deletion to one kind of row,
// so the result can be replaced while the prepared rows stay.
void WisRijen(TEmbeddedSession& session, int jobID, int typeRecord)
{
    Jobrijen::WisRijen(session, JobKaartlezer, jobID, typeRecord);
}

void VoegRijToe(TEmbeddedSession& session, int jobID, int typeRecord, const TParamValues& velden)
{
    Jobrijen::VoegRijToe(session, JobKaartlezer, jobID, typeRecord, velden);
}

// Whether the person may take part on the day: the activity flag and, for
// pupils, the regime.
class TBeperking
{
public:
    TBeperking(TEmbeddedSession& session, const TAanmaak& a)
        : FSession(session)
        , FAanmaak(a)
    {
    }

    // Each answer is remembered per person and day, because a person can register many times a day
    // and each new answer may cost two queries. The key for person 12 on 5 March 2024 is
    // "12@2024-03-05".
    bool Toegelaten(qint64 persoon, const QDate& dag)
    {
        const QString sleutel = QString::number(persoon) + QLatin1Char('@') + dag.toString(Qt::ISODate);
        const auto gevonden = FKeuzes.constFind(sleutel);
        if (gevonden != FKeuzes.constEnd())
            return *gevonden;
        const bool toegelaten = Activiteit(persoon, dag) && Regime(persoon, dag);
        FKeuzes.insert(sleutel, toegelaten);
        return toegelaten;
    }

private:
    // Flag n is bit n - 1 of the stored number. For flag 3 the mask is 4: a stored 6 has that bit,
    // a stored 3 does not.
    bool Activiteit(qint64 persoon, const QDate& dag)
    {
        const int vlag = FAanmaak.Activiteit;
        if (vlag <= 0)
            return true;
        // The flags go up to bit 30; a higher number matches nobody and stops before the shift.
        if (vlag > 31)
            return false;
        const qint64 masker = qint64(1) << (vlag - 1);
        const QString dagTekst = dag.toString(Qt::ISODate);
        // An empty begin or end of a staff relation leaves that side open. An enrolment needs both
        // dates, since a comparison with NULL drops the row.
        QSqlQuery q = FAanmaak.TypeIden == QLatin1String("L")
                          ? FSession.Exec(S("SELECT IU_ACTIVITEITEN FROM INUIT WHERE IU_LEERLING_FK = :ID "
                                            "AND IU_DATUMINSCHRIJVING <= :DAG AND IU_DATUMUITSCHRIJVING >= :DAG"),
                                          {{S("ID"), persoon}, {S("DAG"), dagTekst}})
                          : FSession.Exec(S("SELECT DV_ACTIVITEITEN FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = :ID "
                                            "AND (DV_VAN IS NULL OR DV_VAN <= :DAG) AND (DV_TOT IS NULL OR DV_TOT >= :DAG)"),
                                          {{S("ID"), persoon}, {S("DAG"), dagTekst}});
        // Several enrolments or relations can run on one day; one with the bit set is enough.
        while (q.next())
            if ((q.value(0).toLongLong() & masker) != 0)
                return true;
        return false;
    }

    bool Regime(qint64 persoon, const QDate& dag)
    {
        // A regime is only asked of pupils; in a staff book the value has no effect.
        if (FAanmaak.Regime.isEmpty() || FAanmaak.TypeIden != QLatin1String("L"))
            return true;
        QSqlQuery q = FSession.Exec(S("SELECT 1 FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                      "JOIN INSTELLINGPARMTAB ON IP_ID = LB_REGIME_FKP "
                                      "WHERE IU_LEERLING_FK = :ID AND LB_VAN <= :DAG AND LB_TOT >= :DAG "
                                      "AND IP_TYPE = 'REGI' AND IP_CODE = :CODE"),
                                    {{S("ID"), persoon}, {S("DAG"), dag.toString(Qt::ISODate)}, {S("CODE"), FAanmaak.Regime}});
        return q.next();
    }

    TEmbeddedSession& FSession;
    const TAanmaak& FAanmaak;
    QHash<QString, bool> FKeuzes;
};

// The person of a registration: its own, or the owner of the card it read.
qint64 PersoonVan(TEmbeddedSession& session, const QSqlQuery& r, int bronType)
{
    // A registration that names its own person is decided here: with the other source type it is
    // dropped, without trying the card.
    if (!r.value(2).isNull())
        return r.value(1).toInt() == bronType ? r.value(2).toLongLong() : -1;
    const QString kaart = r.value(4).toString().trimmed();
    if (kaart.isEmpty())
        return -1;
    // The card type narrows the search only when the registration has one, as a comparison with
    // NULL would find nothing. If several definitions fit, the one with the lowest CE_ID wins.
    QSqlQuery c = r.value(3).isNull()
                      ? session.Exec(S("SELECT CE_SOURCE_FK FROM CARDDEF WHERE CE_CARDID = :KAART AND CE_SOURCETYPE = :TYPE "
                                       "ORDER BY CE_ID"),
                                     {{S("KAART"), kaart}, {S("TYPE"), bronType}})
                      : session.Exec(S("SELECT CE_SOURCE_FK FROM CARDDEF WHERE CE_CARDID = :KAART AND CE_SOURCETYPE = :TYPE "
                                       "AND CE_CARDTYPE = :SOORT ORDER BY CE_ID"),
                                     {{S("KAART"), kaart}, {S("TYPE"), bronType}, {S("SOORT"), r.value(3)}});
    return c.next() ? c.value(0).toLongLong() : -1;
}

// For moments read from the database, hence only ISO notations, with milliseconds tried first.
// Unreadable text gives an invalid moment, whose date is invalid too, and Prepare then skips the
// registration.
QDateTime Opgeslagen(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString();
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.isValid() ? moment : QDateTime::fromString(text, Qt::ISODate);
}

// Stores the selection as job rows and makes no deliveries. A new run first removes the rows of
// the previous one.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cLezenRights), urRead);
    const TAanmaak a = Aanmaak(session, jobData);
    WisRijen(session, jobID, RecordPersoon);
    WisRijen(session, jobID, RecordRegistratie);
    // An earlier result no longer belongs to the new selection, so it goes as well.
    WisRijen(session, jobID, RecordResultaat);
    QSqlQuery art = session.Exec(S("SELECT COALESCE(AR_PRICE, 0) FROM ARTIKEL WHERE AR_ID = :AR_ID"),
                                 {{S("AR_ID"), a.Artikel}});
    if (!art.next())
        Builtinjobs::RaiseBadJobData(JobKaartlezer);
    const Currency prijs = Currency::FromRaw(art.value(0).toLongLong());
    const int bronType = a.TypeIden == QLatin1String("L") ? 1 : 2;

    // The end is given to the second, so 999 ms are added to include the whole last second:
    // 12:00:00 becomes 12:00:00.999 and a registration at 12:00:00.450 still counts. The order by
    // moment decides which registration is the first of a day.
    QSqlQuery r = session.Exec(S("SELECT CT_ID, CT_SOURCETYPE, CT_SOURCE_FK, CT_CARDTYPE, CT_CARDID, CT_VERANDERDOP "
                                 "FROM CARDDATA WHERE CT_CARDREADER_FK = :RC_ID AND CT_VERANDERDOP >= :VAN "
                                 "AND CT_VERANDERDOP <= :TOT ORDER BY CT_VERANDERDOP, CT_ID"),
                               {{S("RC_ID"), a.Kaartlezer},
                                {S("VAN"), a.Van.toString(S(cMomentFormaat))},
                                {S("TOT"), a.Tot.addMSecs(999).toString(S(cMomentFormaat))}});
    struct TRegistratie
    {
        qint64 Id;
        QDate Dag;
    };
    // Per person in the order of their ids, the registrations that count.
    QMap<qint64, QList<TRegistratie>> personen;
    // Person and day pairs already taken, used when only the first registration of a day counts.
    QSet<QString> dagen;
    TBeperking beperking(session, a);
    while (r.next()) {
        const qint64 persoon = PersoonVan(session, r, bronType);
        const QDate dag = Opgeslagen(r.value(5)).date();
        // These are left out without a note: no person found, no readable day, or not admitted by
        // the activity or regime.
        if (persoon <= 0 || !dag.isValid() || !beperking.Toegelaten(persoon, dag))
            continue;
        const QString sleutel = QString::number(persoon) + QLatin1Char('@') + dag.toString(Qt::ISODate);
        // With registrations at 08:00 and 12:00 on one day, the 08:00 one is kept and the other
        // gets no row, so it is missing from the count and the amount too.
        if (!a.Dubbels && dagen.contains(sleutel))
            continue;
        dagen.insert(sleutel);
        personen[persoon].append({r.value(0).toLongLong(), dag});
    }
    for (auto it = personen.cbegin(); it != personen.cend(); ++it) {
        const int aantal = int(it.value().size());
        // The amount is for display: three registrations at 2.50 give 7.50. Execute does not read
        // this row and takes the article's price anew.
        VoegRijToe(session, jobID, RecordPersoon,
                   {{S("J_INTEGER1"), it.key()},
                    {S("J_INTEGER2"), aantal},
                    {S("J_CURRENCY1"), (prijs * aantal).Raw()},
                    {S("J_SHORTTEXT1"), a.TypeIden}});
        // These are the rows Execute works from; it reads the person and the day.
        for (const TRegistratie& registratie : it.value())
            VoegRijToe(session, jobID, RecordRegistratie,
                       {{S("J_INTEGER1"), it.key()},
                        {S("J_INTEGER2"), registratie.Id},
                        {S("J_DATE1"), registratie.Dag.toString(Qt::ISODate)}});
    }
}

// Mode 2: who was registered at the reader in the span and who was
// planned for the activity in the ticked institutions of job 221.
TJobResult Vergelijking(TEmbeddedSession& session, int jobID, const QVariantList& d)
{
    const qint64 kaartlezer = IdVan(d.at(0));
    const QDateTime van = MomentVan(d.at(1));
    const QDateTime tot = MomentVan(d.at(2));
    // 0 pupils, 1 staff, 2 both.
    const int groep = Builtinjobs::JobInt(d, 8, JobKaartlezer);
    const int vlag = d.at(9).isNull() ? -1 : Builtinjobs::JobInt(d, 9, JobKaartlezer);
    if (kaartlezer <= 0 || !van.isValid() || !tot.isValid() || groep < 0 || groep > 2)
        Builtinjobs::RaiseBadJobData(JobKaartlezer);
    WisRijen(session, jobID, RecordVergelijking);
    QStringList instellingen;
    // The ticks live in rows of job 221 under this same job id, so they must be there before this
    // runs.
    QSqlQuery inst = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = 221 "
                                    "AND J_TYPERECORD = 1 AND J_BOOLEAN1 = '+'"),
                                  {{S("JOBID"), jobID}});
    while (inst.next())
        instellingen << QString::number(inst.value(0).toLongLong());
    // IN () without a value is not valid SQL, so no ticked institution becomes -1. The ids went
    // through toLongLong, so the list put into the SQL text holds numbers only.
    const QString inLijst = instellingen.isEmpty() ? S("-1") : instellingen.join(S(", "));
    // The planning is compared by whole days: a span from 07:00 to 09:00 takes in what runs on
    // that day.
    const QString vanDag = van.date().toString(Qt::ISODate);
    const QString totDag = tot.date().toString(Qt::ISODate);

    struct TPersoon
    {
        QString Code, Naam, Voornaam;
        int Registraties = 0;
        bool Gepland = false;
    };
    // Per kind ("L", "P") and id.
    QMap<std::pair<QString, qint64>, TPersoon> personen;
    // Creates the entry on first use, so calling it is what puts a person in the result. Call it
    // only for someone registered or planned.
    const auto persoon = [&](const QString& soort, qint64 id) -> TPersoon& { return personen[{soort, id}]; };
    // The same bit numbering as in TBeperking. Without a usable flag the mask is 0, the planning
    // is not read and all persons found come out as not planned.
    const qint64 masker = vlag >= 1 && vlag <= 31 ? qint64(1) << (vlag - 1) : 0;
    for (const QString& soort : {S("L"), S("P")}) {
        if ((soort == QLatin1String("L") && groep == 1) || (soort == QLatin1String("P") && groep == 0))
            continue;
        const int bronType = soort == QLatin1String("L") ? 1 : 2;
        // Run once per kind, as PersoonVan resolves a registration for one source type at a time.
        QSqlQuery r = session.Exec(S("SELECT CT_ID, CT_SOURCETYPE, CT_SOURCE_FK, CT_CARDTYPE, CT_CARDID, CT_VERANDERDOP "
                                     "FROM CARDDATA WHERE CT_CARDREADER_FK = :RC_ID AND CT_VERANDERDOP >= :VAN "
                                     "AND CT_VERANDERDOP <= :TOT ORDER BY CT_VERANDERDOP, CT_ID"),
                                   {{S("RC_ID"), kaartlezer},
                                    {S("VAN"), van.toString(S(cMomentFormaat))},
                                    {S("TOT"), tot.addMSecs(999).toString(S(cMomentFormaat))}});
        while (r.next()) {
            const qint64 id = PersoonVan(session, r, bronType);
            if (id > 0)
                ++persoon(soort, id).Registraties;
        }
        if (masker == 0)
            continue;
        // A period counts when it overlaps the span: it starts by the last day and ends on or
        // after the first. A staff relation without an institution counts for the ticked
        // institutions of its school.
        QSqlQuery p = soort == QLatin1String("L")
                          ? session.Exec(S("SELECT DISTINCT IU_LEERLING_FK, IU_ACTIVITEITEN FROM LOOPBAAN "
                                           "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                           "JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE KL_INSTELLING_FK IN (")
                                             + inLijst + S(") AND LB_VAN <= :TOT AND LB_TOT >= :VAN"),
                                         {{S("VAN"), vanDag}, {S("TOT"), totDag}})
                          : session.Exec(S("SELECT DISTINCT DV_PERSONEEL_FK, DV_ACTIVITEITEN FROM DIENSTVERBAND "
                                           "JOIN INSTELLING ON IS_ID IN (")
                                             + inLijst
                                             + S(") WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND "
                                                 "DV_SCHOOL_FK = IS_SCHOOL_FK)) AND (DV_VAN IS NULL OR DV_VAN <= :TOT) "
                                                 "AND (DV_TOT IS NULL OR DV_TOT >= :VAN)"),
                                         {{S("VAN"), vanDag}, {S("TOT"), totDag}});
        // A person can come back with different flags, for example from two enrolments; one match
        // makes them planned and later rows do not undo it.
        while (p.next())
            if ((p.value(1).toLongLong() & masker) != 0)
                persoon(soort, p.value(0).toLongLong()).Gepland = true;
    }
    // The map's order puts pupils before staff, each by id.
    for (auto it = personen.begin(); it != personen.end(); ++it) {
        const bool leerling = it.key().first == QLatin1String("L");
        QSqlQuery n = session.Exec(leerling ? S("SELECT LL_NAAM, LL_VOORNAAM FROM LEERLING WHERE LL_ID = :ID")
                                            : S("SELECT PS_NAAM, PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = :ID"),
                                   {{S("ID"), it.key().second}});
        // An id without a pupil or staff record gets no row.
        if (!n.next())
            continue;
        const TPersoon& p = it.value();
        // An entry exists only through a registration or a planning, so "not planned" implies at
        // least one registration and three texts cover the cases.
        const QString status = p.Gepland ? (p.Registraties > 0 ? S("Gepland en geregistreerd") : S("Gepland, niet geregistreerd"))
                                         : S("Geregistreerd, niet gepland");
        VoegRijToe(session, jobID, RecordVergelijking,
                   {{S("J_INTEGER1"), it.key().second},
                    {S("J_SHORTTEXT1"), it.key().first},
                    {S("J_LONGTEXT1"), n.value(0)},
                    {S("J_LONGTEXT2"), n.value(1)},
                    {S("J_TEXT1"), leerling ? S("Leerling") : S("Personeel")},
                    {S("J_TEXT2"), status},
                    {S("J_INTEGER2"), p.Registraties},
                    {S("J_BOOLEAN1"), p.Gepland ? S("+") : S("-")},
                    {S("J_BOOLEAN2"), p.Registraties > 0 ? S("+") : S("-")}});
    }
    return TJobResult{};
}

// For mode 1 the steps keep this order: check period and article, read the prepared rows, drop
// days already delivered, write the lines, then total the documents and write the result rows.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    // The size is tested before index 12 is read. The comparison must leave here, since Aanmaak
    // refuses its mode and demands values it does not use.
    if (d.size() == cWaarden && Builtinjobs::JobInt(d, 12, JobKaartlezer) == ModusVergelijking)
        return Vergelijking(session, jobID, d);
    session.RequireRight(S(cLijnenRights), urEdit);
    const TAanmaak a = Aanmaak(session, jobData);
    // The booking month is represented by its first day; Aanmaak has checked year and month.
    const QDate boeking(a.Jaar, a.Maand, 1);
    if (Leveringidentificatiejobs::PeriodeVergrendeld(session, a.Boek, a.Rekening, boeking))
        Qumoutils::RaiseServerError(S(PeriodeRefused));
    QSqlQuery art = session.Exec(S("SELECT AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK, COALESCE(AR_PRICE, 0) "
                                   "FROM ARTIKEL WHERE AR_ID = :AR_ID"),
                                 {{S("AR_ID"), a.Artikel}});
    if (!art.next())
        Builtinjobs::RaiseBadJobData(JobKaartlezer);
    // The price of this moment, not the one Prepare used for its amounts.
    const Currency prijs = Currency::FromRaw(art.value(3).toLongLong());
    const Leveringlijnen::TArtikel artikel{art.value(0), art.value(1), art.value(2)};
    QSqlQuery t = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'"));
    // Stays a null value when the line type is not in the table.
    const QVariant lijntype = t.next() ? t.value(0) : QVariant();
    // Only the result rows go; the registration rows are read just below.
    WisRijen(session, jobID, RecordResultaat);

    // The prepared registrations per person, in the order of the persons.
    QMap<qint64, QList<QDate>> personen;
    // The order by day matters: the line per person takes its delivery date from the last element.
    QSqlQuery r = session.Exec(S("SELECT J_INTEGER1, J_DATE1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                 "AND J_TYPERECORD = :TYPE ORDER BY J_INTEGER1, J_DATE1, J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobKaartlezer}, {S("TYPE"), RecordRegistratie}});
    while (r.next())
        personen[r.value(0).toLongLong()].append(Builtinjobs::DateOf(r.value(1)));

    int aantalPersonen = 0, aantalLijnen = 0, aantalGeleverd = 0, aantalOvergeslagen = 0;
    QList<std::pair<qint64, QString>> notities;
    QSet<qint64> documenten;
    // The last serial used per document, so the database is asked only once for each.
    QHash<qint64, int> volgnummers;
    // Adds one line at the end of a document and keeps the counters and the list of documents to
    // total in step; lines made outside it would be missing from both.
    const auto lijn = [&](qint64 document, int aantal, const QDate& dag) {
        if (!volgnummers.contains(document)) {
            QSqlQuery serial = session.Exec(S("SELECT MAX(CDD_SERIAL) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID"),
                                            {{S("CD_ID"), document}});
            volgnummers.insert(document, serial.next() && !serial.value(0).isNull() ? serial.value(0).toInt() : 0);
        }
        // Moves up to the next multiple of 100: an empty document starts at 100, after 100 comes
        // 200, and after 250 comes 300.
        const int volgnummer = (volgnummers.value(document) + 100) / 100 * 100;
        volgnummers.insert(document, volgnummer);
        Leveringlijnen::VoegLeveringToe(session, {document, volgnummer, lijntype, a.Artikel, artikel, Currency(aantal).Raw(),
                                                  prijs.Raw(), (prijs * aantal).Raw(), dag.toString(Qt::ISODate)});
        documenten.insert(document);
        ++aantalLijnen;
        // Counts registrations, not lines: a line of quantity 3 adds 3 here and 1 above.
        aantalGeleverd += aantal;
    };

    for (auto it = personen.cbegin(); it != personen.cend(); ++it) {
        const qint64 persoon = it.key();
        // The days the person already had the article in the book before this run.
        QSet<QDate> geleverd;
        // Looks at all of the person's documents in the book, whatever their month or account
        // period. It must run before this person's lines are written, otherwise two registrations
        // on one day would block each other.
        QSqlQuery g = session.Exec(S("SELECT CDD_DATEDELIVERY FROM COMMDET JOIN COMMDOC ON CD_ID = CDD_COMMDOCUMENT_FK "
                                     "WHERE CD_DETAILBOOK_FK = :DB_ID AND CD_IDEN_FK = :IDEN AND CD_TYPEIDEN = :TYPE "
                                     "AND CDD_ARTICLE_FK = :AR_ID AND CDD_DATEDELIVERY IS NOT NULL"),
                                   {{S("DB_ID"), a.Boek}, {S("IDEN"), persoon}, {S("TYPE"), a.TypeIden},
                                    {S("AR_ID"), a.Artikel}});
        while (g.next())
            geleverd.insert(Builtinjobs::DateOf(g.value(0)));
        QList<QDate> dagen;
        QStringList overgeslagen;
        for (const QDate& dag : it.value()) {
            if (geleverd.contains(dag)) {
                const QString tekst = dag.toString(S("dd/MM/yyyy"));
                // The note names a day once, while the counter below counts each skipped
                // registration.
                if (!overgeslagen.contains(tekst))
                    overgeslagen << tekst;
                ++aantalOvergeslagen;
                continue;
            }
            dagen << dag;
        }
        if (!overgeslagen.isEmpty())
            notities.append({persoon, S("reeds geleverd op ") + overgeslagen.join(S(", "))});
        // Leaves before OpenDocument, which makes a document where there is none, so a person with
        // nothing left to deliver does not get an empty one.
        if (dagen.isEmpty())
            continue;
        ++aantalPersonen;
        const qint64 document =
            Leveringidentificatiejobs::OpenDocument(session, a.Boek, a.Rekening, a.TypeIden, persoon, boeking);
        // Registrations on the 3rd, 4th and 4th give three lines of quantity 1 on their own days,
        // or one line of quantity 3 dated the 4th.
        if (a.PerRegistratie) {
            for (const QDate& dag : std::as_const(dagen))
                lijn(document, 1, dag);
        } else {
            lijn(document, int(dagen.size()), dagen.last());
        }
    }
    // Done after all lines, once per document. The total is summed again from the stored lines, so
    // lines from before this run are included.
    for (qint64 document : std::as_const(documenten))
        session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                       "WHERE CDD_COMMDOCUMENT_FK = :CD_ID), CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                       "WHERE CD_ID = :CD_ID"),
                     {{S("CD_ID"), document}});

    const QList<std::pair<const char*, int>> samenvatting{
        {"Aantal personen", aantalPersonen},
        {"Aantal verwerkte registraties", aantalGeleverd},
        {"Aantal aangemaakte detaillijnen", aantalLijnen},
        {"Aantal registraties reeds geleverd", aantalOvergeslagen},
    };
    for (const auto& [tekst, aantal] : samenvatting)
        VoegRijToe(session, jobID, RecordResultaat, {{S("J_LONGTEXT1"), S(tekst)}, {S("J_INTEGER1"), aantal}});
    // The column tells pupil and staff member apart, as the note itself does not carry the type.
    const QString persoonVeld = a.TypeIden == QLatin1String("L") ? S("J_INTEGER2") : S("J_INTEGER3");
    for (const auto& [persoon, tekst] : std::as_const(notities))
        VoegRijToe(session, jobID, RecordResultaat,
                   {{S("J_LONGTEXT1"), tekst.left(80)}, {S("J_INTEGER1"), -1}, {persoonVeld, persoon}});
    return TJobResult{};
}

} // namespace

namespace Kaartleveringjobs {

// Both modes arrive under the one job number; the mode value in the job data tells them apart, not
// the registration.
void RegisterKaartleveringJobs(TEmbeddedServer& server)
{
    // Each step checks the right it needs itself.
    server.RegisterJobHandler(JobKaartlezer, {.Prepare = &Prepare, .Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Kaartleveringjobs
