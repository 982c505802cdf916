#include "pupils/Inschrijvingsregisterjobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <iterator>

namespace {

using namespace Inschrijvingsregisterjobs;

// The flags of a refused registration: the seven motivation lines.
constexpr int cWeigeringVlaggen = 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x40000;
constexpr int cIndicatorVlag = 0x4;
// Enrolled over capacity: a full capacity does not refuse the record.
constexpr int cOvercapaciteitVlag = 0x10;
// The status a withdrawal gives, by its reason (0 to 8 the ways a
// registration is not realised, 9 the school's own decision).
constexpr const char* cUitschrijfStatus[] = {"No", "Nv", "Nafw", "Ncap", "Ndu", "Neu", "Nohi", "Npaw", "Nscr", "U"};
// The reason flags of a registration with the text of each, as the notice
// of non-realisation lists them.
struct TReden
{
    int Vlag;
    const char* Tekst;
};
constexpr TReden cRedenen[] = {
    {0x20, "Voldoet niet aan toelatings-, overgangs-, instapvoorwaarden"},
    {0x40, "Capaciteit overschreden of volzet verklaard"},
    {0x80, "Definitief uitgeschreven t.g.v. tuchtmaatregel"},
    {0x100, "Ontbindende voorwaarde kan niet voldaan worden"},
    {0x200, "Afwisselend naar verschillende scholen"},
    {0x400, "Elders uitgeschreven t.g.v. tuchtmaatregel"},
    {0x8000, "Ontbinding huidige inschrijving vanwege gewijzigde nood"},
    {0x10000, "Problematische afwezigheid tijdends werkcomponent"},
    {0x40000, "Negatieve screening bij duaal leren"},
};

int Int(const QVariant& value, int leeg = -1)
{
    bool ok = false;
    const int i = value.toInt(&ok);
    return value.isNull() || !ok ? leeg : i;
}

QDate DatumVan(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    const QDateTime dt = value.toDateTime();
    return dt.isValid() ? dt.date() : value.toDate();
}

struct TTelling
{
    int Alle = 0;
    int Indicator = 0;
};

// One capacity the pupil counts against, with what it already holds.
struct TCapaciteit
{
    int ID = -1;
    QString Omschrijving;
    int Aantal = 0;
    int AantalIndicator = 0;
    TTelling Zittend;
    TTelling Ingeschreven;
    int Vlaggen = 0;
    QVariant DatumVolzet;
    QVariant DatumOpheffing;
};

struct TTellingen
{
    int Schooljaar = -1;
    QList<TCapaciteit> Capaciteiten;
};

// The capacities of the institution in the register's school year of the
// moment that the pupil of the group and location counts against, each
// with the records it holds besides the pupil's own.
TTellingen Tel(TEmbeddedSession& session, int instelling, const QDate& moment, const QDate& inschrijfdatum,
               const QDate& geboorte, int eigenRecord, int vestigingsplaats, int klasgroep, int admgroep)
{
    TTellingen result;
    // The register's school year, counted as the register counts a toddler
    // born late in the year.
    const QDate datum = Dbchecks::GetIRDatumInSchooljaarFrom(geboorte, moment, inschrijfdatum);
    if (!datum.isValid())
        return result;
    int schooljaar = -1;
    {
        QSqlQuery q = session.Exec(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGEXT >= :DATUM "
                                     "ORDER BY SJ_GELDIGVAN DESC"),
                                   {{S("DATUM"), datum}});
        if (q.next())
            schooljaar = q.value(0).toInt();
    }
    if (schooljaar <= 0)
        return result;
    result.Schooljaar = schooljaar;
    if (vestigingsplaats <= 0 && klasgroep > 0) {
        QSqlQuery q = session.Exec(S("SELECT KL_VESTIGINGSPLAATS_FK FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                     "WHERE KG_ID = :KG_ID"),
                                   {{S("KG_ID"), klasgroep}});
        if (q.next())
            vestigingsplaats = Int(q.value(0));
    }

    // The latest status of each record.
    QHash<int, QString> status;
    {
        QSqlQuery q = session.Exec(
            S("SELECT IRS_INSCHRIJVING_FK, P_CODE FROM IRSTATUS JOIN IRINSCHRIJVING ON IRI_ID = IRS_INSCHRIJVING_FK "
              "LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP "
              "WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID ORDER BY IRS_TIJDSTIP, IRS_ID"),
            {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
        while (q.next())
            status.insert(q.value(0).toInt(), q.value(1).toString().trimmed());
    }
    struct TRecord
    {
        int Admgroep;
        int Vestigingsplaats;
        bool Zittend;
        bool Indicator;
    };
    QList<TRecord> records;
    {
        QSqlQuery q = session.Exec(S("SELECT IRI_ID, IRI_ADMGROEP_FK, IRI_VESTIGINGSPLAATS_FK, IRI_VOORRANGSGROEP, "
                                     "IRI_VLAGGEN FROM IRINSCHRIJVING "
                                     "WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID"),
                                   {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
        while (q.next()) {
            const int id = q.value(0).toInt();
            const int vlaggen = Int(q.value(4), 0);
            const QString code = status.value(id);
            if (id == eigenRecord || (vlaggen & cWeigeringVlaggen) != 0 || code == QLatin1String("N")
                || code == QLatin1String("A"))
                continue;
            records << TRecord{Int(q.value(1)), Int(q.value(2)), Int(q.value(3)) == 0,
                               (vlaggen & cIndicatorVlag) != 0};
        }
    }

    QSqlQuery q = session.Exec(
        S("SELECT IRC_ID, IRC_OMSCHRIJVING, IRC_AANTAL, IRC_AANTALINDICATOR, IRC_VLAGGEN, IRC_DATUMVOLZET, "
          "IRC_DATUMOPHEFFING, IRC_ADMGROEP_FK, IRC_VESTIGINGSPLAATS_FK FROM IRCAPACITEIT "
          "WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID ORDER BY IRC_ID"),
        {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
    while (q.next()) {
        const int capAdmgroep = Int(q.value(7));
        const int capVestigingsplaats = Int(q.value(8));
        // A capacity of another group or location is not the pupil's; while
        // the location is still unknown, no location's capacity is.
        if (capAdmgroep > 0 && capAdmgroep != admgroep)
            continue;
        if (capVestigingsplaats > 0 && capVestigingsplaats != vestigingsplaats)
            continue;
        TCapaciteit cap;
        for (const TRecord& r : std::as_const(records)) {
            if (capAdmgroep > 0 && r.Admgroep != capAdmgroep)
                continue;
            if (capVestigingsplaats > 0 && r.Vestigingsplaats != capVestigingsplaats)
                continue;
            TTelling& t = r.Zittend ? cap.Zittend : cap.Ingeschreven;
            ++t.Alle;
            if (r.Indicator)
                ++t.Indicator;
        }
        cap.ID = q.value(0).toInt();
        cap.Omschrijving = q.value(1).toString().left(255);
        cap.Aantal = Int(q.value(2), 0);
        cap.AantalIndicator = Int(q.value(3), 0);
        cap.Vlaggen = Int(q.value(4), 0);
        cap.DatumVolzet = q.value(5);
        cap.DatumOpheffing = q.value(6);
        result.Capaciteiten << cap;
    }
    return result;
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 13 || Int(data.at(0)) <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobInschrijvingsregister});
    QDate moment = DatumVan(data.at(1));
    if (!moment.isValid())
        moment = session.GetServerDateTime().date();

    Builtinjobs::ClearJobRows(session, JobInschrijvingsregister, jobID);

    const TTellingen tellingen = Tel(session, Int(data.at(0)), moment, DatumVan(data.at(2)), DatumVan(data.at(12)),
                                     Int(data.at(4)), Int(data.at(5)), Int(data.at(6)), Int(data.at(7)));
    for (const TCapaciteit& cap : tellingen.Capaciteiten)
        session.InsertJobRow(JobInschrijvingsregister, jobID, 0,
                             TParamValues{{S("J_INTEGER1"), cap.ID},
                                          {S("J_EXTRALONGTEXT1"), cap.Omschrijving},
                                          {S("J_INTEGER2"), cap.Aantal},
                                          {S("J_INTEGER3"), cap.AantalIndicator},
                                          {S("J_INTEGER4"), cap.Aantal - cap.AantalIndicator},
                                          {S("J_INTEGER5"), cap.Zittend.Alle},
                                          {S("J_INTEGER6"), cap.Zittend.Indicator},
                                          {S("J_INTEGER7"), cap.Zittend.Alle - cap.Zittend.Indicator},
                                          {S("J_INTEGER8"), cap.Ingeschreven.Alle},
                                          {S("J_INTEGER9"), cap.Ingeschreven.Indicator},
                                          {S("J_INTEGER10"), cap.Ingeschreven.Alle - cap.Ingeschreven.Indicator},
                                          {S("J_INTEGER11"), cap.Vlaggen},
                                          {S("J_DATE1"), cap.DatumVolzet},
                                          {S("J_DATE2"), cap.DatumOpheffing},
                                          {S("J_INTEGER12"), tellingen.Schooljaar}});
}

// Whether the capacity has no place left for the pupil: declared full and
// not lifted since, or as many records as places (those of his kind when
// the capacity splits indicator pupils).
bool Volzet(const TCapaciteit& cap, bool indicator)
{
    const QDate verklaard = DatumVan(cap.DatumVolzet);
    const QDate opgeheven = DatumVan(cap.DatumOpheffing);
    if (verklaard.isValid() && (!opgeheven.isValid() || opgeheven <= verklaard))
        return true;
    if (cap.AantalIndicator > 0) {
        if (indicator)
            return cap.Zittend.Indicator + cap.Ingeschreven.Indicator >= cap.AantalIndicator;
        const int anderen = cap.Zittend.Alle - cap.Zittend.Indicator + cap.Ingeschreven.Alle - cap.Ingeschreven.Indicator;
        return anderen >= cap.Aantal - cap.AantalIndicator;
    }
    return cap.Aantal > 0 && cap.Zittend.Alle + cap.Ingeschreven.Alle >= cap.Aantal;
}

int StatusID(TEmbeddedSession& session, const char* code)
{
    QSqlQuery q = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'IRST' AND P_CODE = :CODE"),
                               {{S("CODE"), S(code)}});
    if (!q.next() || q.value(0).isNull())
        Qumoutils::RaiseServerError(S("Serverjob %d: de status \"%s\" van het inschrijvingsregister bestaat niet."),
                                    {JobInschrijvingsregister, S(code)});
    return q.value(0).toInt();
}

void NieuweStatus(TEmbeddedSession& session, int iriID, const char* code, const QDateTime& tijdstip)
{
    const int status = StatusID(session, code);
    session.Exec(S("INSERT INTO IRSTATUS (IRS_ID, IRS_INSCHRIJVING_FK, IRS_STATUS_FKP, IRS_TIJDSTIP) "
                   "VALUES (:ID, :IRI_ID, :STATUS, :TIJDSTIP)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_IRSTATUS"))},
                  {S("IRI_ID"), iriID},
                  {S("STATUS"), status},
                  {S("TIJDSTIP"), tijdstip}});
}

// Execute. The register page's data with its new record at [4]: the record
// gets its first status, realised ("G") unless a motivation line refuses
// it or a capacity it counts against is full (and it is not enrolled over
// capacity), else not realised ("N"). The eight-value form [0 institution,
// 1 moment, 2 -, 3 1, 4 record, 5 13, 6 -, 7 location] makes the record
// realised from now on.
TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() == 7) {
        // The end of a priority period: the record gets the status at [5]
        // (a TIRStatus) from the moment at [1] on.
        const int iriID = Int(data.at(4));
        const int status = Int(data.at(5));
        const QString code = status >= 0 && status < IRStatusCount
            ? Admtypes::IRStatusToString(static_cast<TIRStatus>(status))
            : QString();
        QSqlQuery q = session.Exec(S("SELECT IRI_ID FROM IRINSCHRIJVING WHERE IRI_ID = :IRI_ID AND IRI_INSTELLING_FK = :IS_ID"),
                                   {{S("IRI_ID"), iriID}, {S("IS_ID"), Int(data.at(0))}});
        if (Int(data.at(3)) != 1 || code.isEmpty() || !q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobInschrijvingsregister});
        q.finish();
        QDateTime moment = data.at(1).toDateTime();
        if (!moment.isValid())
            moment = session.GetServerDateTime();
        NieuweStatus(session, iriID, code.toLatin1().constData(), moment);
        return {};
    }
    if (data.size() == 8) {
        const int iriID = Int(data.at(4));
        const int reden = Int(data.at(5));
        QSqlQuery q = session.Exec(S("SELECT IRI_ID FROM IRINSCHRIJVING WHERE IRI_ID = :IRI_ID AND IRI_INSTELLING_FK = :IS_ID"),
                                   {{S("IRI_ID"), iriID}, {S("IS_ID"), Int(data.at(0))}});
        const bool withdrawal = reden >= 0 && reden < int(std::size(cUitschrijfStatus));
        if (Int(data.at(3)) != 1 || (reden != 13 && !withdrawal) || !q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobInschrijvingsregister});
        q.finish();
        if (!withdrawal) {
            NieuweStatus(session, iriID, "G", session.GetServerDateTime());
            return {};
        }
        // A withdrawal: the status of its reason from the moment given on,
        // at the site chosen for it.
        QDateTime moment = data.at(1).toDateTime();
        if (!moment.isValid())
            moment = session.GetServerDateTime();
        const int vestigingsplaats = Int(data.at(7));
        if (vestigingsplaats > 0)
            session.Exec(S("UPDATE IRINSCHRIJVING SET IRI_VESTIGINGSPLAATS_FK = :VP_ID WHERE IRI_ID = :IRI_ID"),
                         {{S("VP_ID"), vestigingsplaats}, {S("IRI_ID"), iriID}});
        NieuweStatus(session, iriID, cUitschrijfStatus[reden], moment);
        return {};
    }
    if (data.size() < 13 || Int(data.at(0)) <= 0 || Int(data.at(4)) <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobInschrijvingsregister});
    const int iriID = Int(data.at(4));
    int vlaggen = 0;
    QDateTime tijdstip;
    int admgroep = -1, vestigingsplaats = -1, instelling = -1;
    {
        QSqlQuery q = session.Exec(S("SELECT IRI_VLAGGEN, IRI_INSCHRIJVINGSTIJDSTIP, IRI_ADMGROEP_FK, "
                                     "IRI_VESTIGINGSPLAATS_FK, IRI_INSTELLING_FK FROM IRINSCHRIJVING WHERE IRI_ID = :IRI_ID"),
                                   {{S("IRI_ID"), iriID}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: inschrijving %d bestaat niet in het inschrijvingsregister."),
                                        {JobInschrijvingsregister, iriID});
        vlaggen = Int(q.value(0), 0);
        tijdstip = q.value(1).toDateTime();
        admgroep = Int(q.value(2));
        vestigingsplaats = Int(q.value(3));
        instelling = Int(q.value(4));
    }
    {
        QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM IRSTATUS WHERE IRS_INSCHRIJVING_FK = :IRI_ID"),
                                   {{S("IRI_ID"), iriID}});
        if (q.next() && q.value(0).toInt() > 0)
            return {};
    }
    if (!tijdstip.isValid())
        tijdstip = session.GetServerDateTime();
    QDate moment = DatumVan(data.at(1));
    if (!moment.isValid())
        moment = tijdstip.date();
    if (admgroep <= 0)
        admgroep = Int(data.at(7));
    if (vestigingsplaats <= 0)
        vestigingsplaats = Int(data.at(5));
    bool gerealiseerd = (vlaggen & cWeigeringVlaggen) == 0;
    if (gerealiseerd && (vlaggen & cOvercapaciteitVlag) == 0) {
        const TTellingen tellingen = Tel(session, instelling, moment, DatumVan(data.at(2)), DatumVan(data.at(12)),
                                         iriID, vestigingsplaats, Int(data.at(6)), admgroep);
        for (const TCapaciteit& cap : tellingen.Capaciteiten)
            if (Volzet(cap, (vlaggen & cIndicatorVlag) != 0))
                gerealiseerd = false;
    }
    NieuweStatus(session, iriID, gerealiseerd ? "G" : "N", tijdstip);
    return {};
}

// Job 371. With a registration id: one row for the notice that the
// registration was not realised (see DSPIRMededelingNG). With 0: the job's
// rows are cleaned.
TJobResult ExecuteMededeling(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    Builtinjobs::ClearJobRows(session, JobMededelingNietGerealiseerd, jobID);
    const int iriID = Int(jobData);
    if (iriID <= 0)
        return {};
    QSqlQuery q = session.Exec(
        S("SELECT IRI_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, "
          "COALESCE(GM_POSTNUMMER, LA_POSTNUMMER), COALESCE(GM_DEELGEMEENTE, LA_GEMEENTE), IS_NAAMGEBRUIKER, "
          "IRI_INSCHRIJVINGSTIJDSTIP, IRI_VLAGGEN FROM IRINSCHRIJVING "
          "JOIN INSTELLING ON IS_ID = IRI_INSTELLING_FK "
          "LEFT JOIN LEERLING ON LL_ID = IRI_LEERLING_FK "
          "LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A JOIN PARMTAB T "
          "ON T.P_ID = A.LA_TYPEADRES_FKP WHERE A.LA_LEERLING_FK = IRI_LEERLING_FK AND T.P_TYPE = 'TPAD' "
          "AND T.P_CODE = 'O') "
          "LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK WHERE IRI_ID = :IRI_ID"),
        {{S("IRI_ID"), iriID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: inschrijving %d bestaat niet in het inschrijvingsregister."),
                                    {JobMededelingNietGerealiseerd, iriID});
    QString adres;
    const QString straat = q.value(4).toString().trimmed();
    if (!straat.isEmpty()) {
        const QString bus = q.value(6).toString().trimmed();
        adres = (straat + S(" ") + q.value(5).toString().trimmed() + (bus.isEmpty() ? QString() : S(" bus ") + bus)
                 + S(", ") + q.value(7).toString().trimmed() + S(" ") + q.value(8).toString().trimmed())
                    .left(255);
    }
    const int vlaggen = Int(q.value(11), 0);
    QStringList redenen;
    for (const TReden& reden : cRedenen)
        if ((vlaggen & reden.Vlag) != 0)
            redenen << S(reden.Tekst);
    TParamValues rij{{S("J_INTEGER1"), iriID},
                     {S("J_TEXT1"), q.value(1).toString().left(50)},
                     {S("J_TEXT2"), q.value(2).toString().left(50)},
                     {S("J_DATE1"), DatumVan(q.value(3))},
                     {S("J_EXTRALONGTEXT1"), adres},
                     {S("J_EXTRALONGTEXT2"), q.value(9).toString().left(255)},
                     {S("J_DATE2"), DatumVan(q.value(10))},
                     {S("J_MEMO"), redenen.join(QLatin1Char('\n'))}};
    q.finish();
    QSqlQuery status = session.Exec(S("SELECT P_CODE, P_OMSCHRIJVING FROM IRSTATUS LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP "
                                      "WHERE IRS_INSCHRIJVING_FK = :IRI_ID ORDER BY IRS_TIJDSTIP DESC, IRS_ID DESC"),
                                    {{S("IRI_ID"), iriID}});
    if (status.next()) {
        rij.push_back(TParamValue{S("J_TEXT3"), status.value(0).toString().trimmed().left(50)});
        rij.push_back(TParamValue{S("J_EXTRALONGTEXT3"), status.value(1).toString().left(255)});
    }
    status.finish();
    session.InsertJobRow(JobMededelingNietGerealiseerd, jobID, 0, rij);
    return {};
}

// Job 359. With [0 institution, 1 school year]: the register of every
// capacity of the institution in that year is numbered again, 1 upwards,
// in order of priority group (none last), registration moment and
// registration.
TJobResult ExecuteHermaak(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 2 || Int(data.at(0)) <= 0 || Int(data.at(1)) <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobHermaakRegisters});
    QList<std::pair<int, int>> nummers; // number row, new sequence number
    {
        QSqlQuery q = session.Exec(
            S("SELECT IRN_ID, IRN_CAPACITEIT_FK FROM IRINSCHRIJVINGSNUMMER "
              "JOIN IRCAPACITEIT ON IRC_ID = IRN_CAPACITEIT_FK "
              "JOIN IRINSCHRIJVING ON IRI_ID = IRN_INSCHRIJVING_FK "
              "WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID "
              "ORDER BY IRN_CAPACITEIT_FK, CASE WHEN IRI_VOORRANGSGROEP IS NULL THEN 1 ELSE 0 END, "
              "IRI_VOORRANGSGROEP, IRI_INSCHRIJVINGSTIJDSTIP, IRI_ID, IRN_ID"),
            {{S("IS_ID"), Int(data.at(0))}, {S("SJ_ID"), Int(data.at(1))}});
        int capaciteit = -1;
        int volgnummer = 0;
        while (q.next()) {
            const int cap = q.value(1).toInt();
            if (cap != capaciteit) {
                capaciteit = cap;
                volgnummer = 0;
            }
            nummers.push_back({q.value(0).toInt(), ++volgnummer});
        }
    }
    for (const auto& [irn, volgnummer] : std::as_const(nummers))
        session.Exec(S("UPDATE IRINSCHRIJVINGSNUMMER SET IRN_VOLGNUMMER = :NR WHERE IRN_ID = :IRN_ID "
                       "AND (IRN_VOLGNUMMER IS NULL OR IRN_VOLGNUMMER <> :NR)"),
                     {{S("NR"), volgnummer}, {S("IRN_ID"), irn}});
    return {};
}

// Job 370. Prepare: the registrations of the priority period with the
// status each gets at its end. Execute with 0: the rows are cleaned.
void PrepareEindePeriode(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 3 || Int(data.at(0)) <= 0 || Int(data.at(1)) <= 0 || Int(data.at(2)) <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobEindeVoorrangsperiode});
    const int instelling = Int(data.at(0));
    const int schooljaar = Int(data.at(1));
    Builtinjobs::ClearJobRows(session, JobEindeVoorrangsperiode, jobID);
    int type = -1;
    QDate van, tot;
    QVariant capaciteit;
    {
        QSqlQuery q = session.Exec(S("SELECT IRP_TYPE, IRP_VAN, IRP_TOT, IRP_CAPACITEIT_FK FROM IRVOORRANGSPERIODE "
                                     "WHERE IRP_ID = :IRP_ID AND IRP_INSTELLING_FK = :IS_ID AND IRP_SCHOOLJAAR_FK = :SJ_ID"),
                                   {{S("IRP_ID"), Int(data.at(2))}, {S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: voorrangsperiode %d bestaat niet."),
                                        {JobEindeVoorrangsperiode, Int(data.at(2))});
        type = q.value(0).toInt();
        van = DatumVan(q.value(1));
        tot = DatumVan(q.value(2));
        capaciteit = q.value(3);
    }
    // The places each capacity has left: its places less its staying pupils
    // and the registrations already realised in it.
    QHash<int, int> vrij;
    {
        QSqlQuery q = session.Exec(
            S("SELECT IRC_ID, COALESCE(IRC_AANTAL, 0) - COALESCE(IRC_AANTALZITTEND, 0) - "
              "(SELECT COUNT(*) FROM IRINSCHRIJVINGSNUMMER N JOIN IRSTATUS S ON S.IRS_ID = "
              "(SELECT S2.IRS_ID FROM IRSTATUS S2 WHERE S2.IRS_INSCHRIJVING_FK = N.IRN_INSCHRIJVING_FK "
              "ORDER BY S2.IRS_TIJDSTIP DESC, S2.IRS_ID DESC LIMIT 1) "
              "JOIN PARMTAB P ON P.P_ID = S.IRS_STATUS_FKP WHERE N.IRN_CAPACITEIT_FK = IRC_ID AND P.P_CODE = 'G') "
              "FROM IRCAPACITEIT WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID "
              "AND (IRC_FLAGS & 1) <> 0"),
            {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}});
        while (q.next())
            vrij.insert(q.value(0).toInt(), q.value(1).toInt());
    }
    struct TKandidaat
    {
        int IRI = -1;
        int LL = -1;
        QString Naam, Voornaam;
        int Vlaggen = 0;
    };
    QList<TKandidaat> kandidaten;
    {
        QSqlQuery q = session.Exec(
            S("SELECT IRI_ID, IRI_LEERLING_FK, LL_NAAM, LL_VOORNAAM, IRI_VLAGGEN FROM IRINSCHRIJVING "
              "LEFT JOIN LEERLING ON LL_ID = IRI_LEERLING_FK "
              "LEFT JOIN IRSTATUS ON IRS_ID = (SELECT S.IRS_ID FROM IRSTATUS S WHERE S.IRS_INSCHRIJVING_FK = IRI_ID "
              "ORDER BY S.IRS_TIJDSTIP DESC, S.IRS_ID DESC LIMIT 1) "
              "LEFT JOIN PARMTAB ON P_ID = IRS_STATUS_FKP "
              "WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID AND IRI_VOORRANGSGROEP = :TYPE "
              "AND P_CODE = 'I' "
              "ORDER BY (SELECT MIN(IRN_VOLGNUMMER) FROM IRINSCHRIJVINGSNUMMER WHERE IRN_INSCHRIJVING_FK = IRI_ID), "
              "IRI_INSCHRIJVINGSTIJDSTIP, IRI_ID"),
            {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}, {S("TYPE"), type}});
        while (q.next()) {
            kandidaten << TKandidaat{q.value(0).toInt(), Int(q.value(1)), q.value(2).toString(), q.value(3).toString(),
                                     Int(q.value(4), 0)};
        }
    }
    for (const TKandidaat& k : std::as_const(kandidaten)) {
        // Registered within the period's days, for its capacity when it has one.
        QDate moment;
        QList<int> capaciteiten;
        {
            QSqlQuery q = session.Exec(S("SELECT IRI_INSCHRIJVINGSTIJDSTIP FROM IRINSCHRIJVING WHERE IRI_ID = :IRI_ID"),
                                       {{S("IRI_ID"), k.IRI}});
            if (q.next())
                moment = DatumVan(q.value(0));
        }
        {
            QSqlQuery q = session.Exec(S("SELECT IRN_CAPACITEIT_FK FROM IRINSCHRIJVINGSNUMMER WHERE IRN_INSCHRIJVING_FK = :IRI_ID"),
                                       {{S("IRI_ID"), k.IRI}});
            while (q.next())
                capaciteiten << q.value(0).toInt();
        }
        if (!moment.isValid() || moment < van || moment > tot)
            continue;
        if (!capaciteit.isNull() && !capaciteiten.contains(capaciteit.toInt()))
            continue;
        bool gerealiseerd = (k.Vlaggen & cWeigeringVlaggen) == 0;
        if (gerealiseerd && (k.Vlaggen & cOvercapaciteitVlag) == 0)
            for (const int c : std::as_const(capaciteiten))
                if (vrij.contains(c) && vrij.value(c) <= 0)
                    gerealiseerd = false;
        if (gerealiseerd)
            for (const int c : std::as_const(capaciteiten))
                if (vrij.contains(c))
                    vrij[c] -= 1;
        session.InsertJobRow(JobEindeVoorrangsperiode, jobID, 0,
                             TParamValues{{S("J_TEXT1"), k.Naam.left(50)},
                                          {S("J_TEXT2"), k.Voornaam.left(50)},
                                          {S("J_SHORTTEXT1"), gerealiseerd ? S("G") : S("N")},
                                          {S("J_INTEGER1"), k.IRI},
                                          {S("J_INTEGER2"), k.LL},
                                          {S("J_BOOLEAN1"), gerealiseerd ? S("+") : S("-")}});
    }
}

// Executed with 0 (or anything): the job's rows are cleaned.
TJobResult CleanRows(TEmbeddedSession& session, int jobType, int jobID)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
    return {};
}

// The texts of the register update's findings, by task.
constexpr const char* cBijwerkRedenen[] = {
    "Capaciteit %s: %d vrije plaatsen",
    "Niet gerealiseerd in een capaciteit met vrije plaatsen",
    "Gerealiseerd, maar geen inschrijving in de school",
    "Niet gerealiseerd of uitgeschreven, maar ingeschreven in de school",
    "Meerdere gerealiseerde inschrijvingen",
    "Gerealiseerd met een verslag",
    "Gerealiseerd met een gemotiveerd verslag",
};

// Job 372. Prepare: the findings of one task of the register update.
void PrepareBijwerken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 3 || Int(data.at(0)) <= 0 || Int(data.at(1)) <= 0 || Int(data.at(2)) < 0 || Int(data.at(2)) > 6)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobBijwerkenRegisters});
    const int instelling = Int(data.at(0));
    const int schooljaar = Int(data.at(1));
    const int taak = Int(data.at(2));
    QDateTime moment = data.size() > 3 ? data.at(3).toDateTime() : QDateTime();
    if (!moment.isValid())
        moment = session.GetServerDateTime();
    Builtinjobs::ClearJobRows(session, JobBijwerkenRegisters, jobID);
    const TParamValues sleutels{{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}};
    const auto rij = [&](const QVariant& ll, const QString& naam, const QString& voornaam, const QVariant& iu,
                         const QVariant& iri, const QString& reden) {
        session.InsertJobRow(JobBijwerkenRegisters, jobID, 0,
                             TParamValues{{S("J_INTEGER1"), ll},
                                          {S("J_TEXT1"), naam.left(50)},
                                          {S("J_TEXT2"), voornaam.left(50)},
                                          {S("J_INTEGER2"), iu},
                                          {S("J_INTEGER3"), iri},
                                          {S("J_EXTRALONGTEXT1"), reden.left(80)}});
    };
    // The latest status of a registration, and its enrolment in the
    // institution's school during the school year.
    const QString status = S("(SELECT P.P_CODE FROM IRSTATUS S JOIN PARMTAB P ON P.P_ID = S.IRS_STATUS_FKP "
                             "WHERE S.IRS_INSCHRIJVING_FK = IRI_ID ORDER BY S.IRS_TIJDSTIP DESC, S.IRS_ID DESC LIMIT 1)");
    const QString inuit = S("(SELECT MIN(IU_ID) FROM INUIT JOIN INSTELLING I ON I.IS_SCHOOL_FK = IU_SCHOOL_FK "
                            "JOIN SCHOOLJAAR J ON J.SJ_ID = IRI_SCHOOLJAAR_FK "
                            "WHERE I.IS_ID = IRI_INSTELLING_FK AND IU_LEERLING_FK = IRI_LEERLING_FK "
                            "AND IU_DATUMINSCHRIJVING <= J.SJ_GELDIGTOT AND IU_DATUMUITSCHRIJVING >= J.SJ_GELDIGVAN)");
    const QString basis = S("SELECT IRI_ID, IRI_LEERLING_FK, LL_NAAM, LL_VOORNAAM, %1 AS IU, %2 AS STATUS, IRI_VLAGGEN "
                            "FROM IRINSCHRIJVING LEFT JOIN LEERLING ON LL_ID = IRI_LEERLING_FK "
                            "WHERE IRI_INSTELLING_FK = :IS_ID AND IRI_SCHOOLJAAR_FK = :SJ_ID "
                            "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IRI_ID")
                              .arg(inuit, status);
    if (taak == 0) {
        QSqlQuery q = session.Exec(
            S("SELECT IRC_ID, COALESCE(IRC_AANTAL, 0) - COALESCE(IRC_AANTALZITTEND, 0) - "
              "(SELECT COUNT(*) FROM IRINSCHRIJVINGSNUMMER WHERE IRN_CAPACITEIT_FK = IRC_ID) "
              "FROM IRCAPACITEIT WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID "
              "AND (IRC_FLAGS & 1) <> 0 ORDER BY IRC_ID"),
            sleutels);
        while (q.next())
            rij(QVariant(), QString(), QString(), QVariant(), QVariant(),
                S(cBijwerkRedenen[0]).replace(S("%s"), q.value(0).toString()).replace(S("%d"), q.value(1).toString()));
        return;
    }
    if (taak == 1) {
        // Capacities with free places at the moment: its places less its
        // staying pupils and the registrations realised by then.
        QList<int> metVrij;
        QSqlQuery c = session.Exec(
            S("SELECT IRC_ID, COALESCE(IRC_AANTAL, 0) - COALESCE(IRC_AANTALZITTEND, 0) - "
              "(SELECT COUNT(*) FROM IRINSCHRIJVINGSNUMMER N WHERE N.IRN_CAPACITEIT_FK = IRC_ID AND "
              "(SELECT P.P_CODE FROM IRSTATUS S JOIN PARMTAB P ON P.P_ID = S.IRS_STATUS_FKP "
              "WHERE S.IRS_INSCHRIJVING_FK = N.IRN_INSCHRIJVING_FK AND S.IRS_TIJDSTIP <= :MOMENT "
              "ORDER BY S.IRS_TIJDSTIP DESC, S.IRS_ID DESC LIMIT 1) = 'G') "
              "FROM IRCAPACITEIT WHERE IRC_INSTELLING_FK = :IS_ID AND IRC_SCHOOLJAAR_FK = :SJ_ID "
              "AND (IRC_FLAGS & 1) <> 0"),
            {{S("IS_ID"), instelling}, {S("SJ_ID"), schooljaar}, {S("MOMENT"), moment}});
        while (c.next())
            if (c.value(1).toInt() > 0)
                metVrij << c.value(0).toInt();
        c.finish();
        struct TGevonden
        {
            QVariant LL, IU, IRI;
            QString Naam, Voornaam;
        };
        QList<TGevonden> gevonden;
        QSqlQuery q = session.Exec(basis, sleutels);
        while (q.next()) {
            const QString code = q.value(5).toString().trimmed();
            if (!code.startsWith(QLatin1Char('N')))
                continue;
            gevonden << TGevonden{q.value(1), q.value(4), q.value(0), q.value(2).toString(), q.value(3).toString()};
        }
        q.finish();
        for (const TGevonden& g : std::as_const(gevonden)) {
            QSqlQuery n = session.Exec(S("SELECT IRN_CAPACITEIT_FK FROM IRINSCHRIJVINGSNUMMER WHERE IRN_INSCHRIJVING_FK = :IRI_ID"),
                                       {{S("IRI_ID"), g.IRI}});
            bool vrij = false;
            while (n.next())
                vrij = vrij || metVrij.contains(n.value(0).toInt());
            n.finish();
            if (vrij)
                rij(g.LL, g.Naam, g.Voornaam, g.IU, g.IRI, S(cBijwerkRedenen[1]));
        }
        return;
    }
    QHash<int, int> gerealiseerdPerLeerling;
    if (taak == 4) {
        QSqlQuery q = session.Exec(basis, sleutels);
        while (q.next())
            if (q.value(5).toString().trimmed() == QLatin1String("G"))
                ++gerealiseerdPerLeerling[Int(q.value(1))];
    }
    struct TRij
    {
        QVariant LL, IU, IRI;
        QString Naam, Voornaam;
    };
    QList<TRij> rijen;
    QSqlQuery q = session.Exec(basis, sleutels);
    while (q.next()) {
        const QString code = q.value(5).toString().trimmed();
        const bool gerealiseerd = code == QLatin1String("G");
        const bool heeftInuit = !q.value(4).isNull();
        const int vlaggen = Int(q.value(6), 0);
        bool vind = false;
        switch (taak) {
        case 2:
            vind = gerealiseerd && !heeftInuit;
            break;
        case 3:
            vind = (code.startsWith(QLatin1Char('N')) || code == QLatin1String("U")) && heeftInuit;
            break;
        case 4:
            vind = gerealiseerd && gerealiseerdPerLeerling.value(Int(q.value(1))) > 1;
            break;
        case 5:
            vind = gerealiseerd && (vlaggen & 0x1000) != 0; // a report
            break;
        case 6:
            vind = gerealiseerd && (vlaggen & 0x800) != 0; // a motivated report
            break;
        default:
            break;
        }
        if (vind)
            rijen << TRij{q.value(1), q.value(4), q.value(0), q.value(2).toString(), q.value(3).toString()};
    }
    q.finish();
    for (const TRij& r : std::as_const(rijen))
        rij(r.LL, r.Naam, r.Voornaam, r.IU, r.IRI, S(cBijwerkRedenen[taak]));
}

// Job 373. The capacities on the path of a staying-pupil change and their
// change rows, all in the job's transaction.
TJobResult ExecuteWijzigZittenden(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4 || Int(data.at(0)) <= 0 || Int(data.at(1)) <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobWijzigZittenden});
    QDateTime moment = data.at(2).toDateTime();
    if (!moment.isValid())
        moment = session.GetServerDateTime();
    const QVariantList capaciteiten = data.at(3).toList();
    for (const QVariant& item : capaciteiten) {
        const QVariantList c = item.toList();
        if (c.size() < 8)
            Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobWijzigZittenden});
        const int id = Int(c.at(0));
        QSqlQuery q = session.Exec(S("SELECT IRC_ID FROM IRCAPACITEIT WHERE IRC_ID = :IRC_ID AND IRC_INSTELLING_FK = :IS_ID "
                                     "AND IRC_SCHOOLJAAR_FK = :SJ_ID"),
                                   {{S("IRC_ID"), id}, {S("IS_ID"), Int(data.at(0))}, {S("SJ_ID"), Int(data.at(1))}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Capaciteit met ID %d niet gevonden"), {id});
        q.finish();
        if (Int(c.at(1), 0) < 0 || (!c.at(2).isNull() && Int(c.at(2), 0) < 0))
            Qumoutils::RaiseServerError(
                S("Er zijn niet zoveel zittenden ingegeven in de capaciteit of een bovenliggende capaciteit."));
        if (c.at(2).isNull())
            session.Exec(S("UPDATE IRCAPACITEIT SET IRC_AANTALZITTEND = :ZITTEND WHERE IRC_ID = :IRC_ID"),
                         {{S("ZITTEND"), Int(c.at(1), 0)}, {S("IRC_ID"), id}});
        else
            session.Exec(S("UPDATE IRCAPACITEIT SET IRC_AANTALZITTEND = :ZITTEND, IRC_AANTALZITTENDINDICATOR = :IND "
                           "WHERE IRC_ID = :IRC_ID"),
                         {{S("ZITTEND"), Int(c.at(1), 0)}, {S("IND"), Int(c.at(2), 0)}, {S("IRC_ID"), id}});
        if (Int(c.at(3), 0) != 1)
            continue;
        session.Exec(S("INSERT INTO IRCAPACITEITSVERANDERING (IRV_ID, IRV_CAPACITEIT_FK, IRV_DATUM, IRV_VORIGE, "
                       "IRV_VORIGEINDICATOR, IRV_VORIGEZITTEND, IRV_VORIGEZITTENDINDICATOR) "
                       "VALUES (:ID, :IRC_ID, :DATUM, :VORIGE, :VORIGEIND, :VORIGEZITTEND, :VORIGEZITTENDIND)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_IRCAPACITEITSVERANDERING"))},
                      {S("IRC_ID"), id},
                      {S("DATUM"), moment},
                      {S("VORIGE"), c.at(4)},
                      {S("VORIGEIND"), c.at(5)},
                      {S("VORIGEZITTEND"), c.at(6)},
                      {S("VORIGEZITTENDIND"), c.at(7)}});
    }
    return {};
}

} // namespace

namespace Inschrijvingsregisterjobs {

void RegisterInschrijvingsregisterJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobInschrijvingsregister,
        {.Prepare = &Prepare, .Execute = &Execute, .RightsKey = S("TInschrijvingsWizardForm")});

    server.RegisterJobHandler(JobMededelingNietGerealiseerd,
                              {.Execute = &ExecuteMededeling, .RightsKey = S("TIRLeerlingFicheForm")});

    server.RegisterJobHandler(JobHermaakRegisters,
                              {.Execute = &ExecuteHermaak, .RightsKey = S("TIRInschrijvingsregisterForm")});

    TServerJobHandler einde;
    einde.Prepare = &PrepareEindePeriode;
    einde.Execute = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        return CleanRows(session, JobEindeVoorrangsperiode, jobID);
    };
    einde.RightsKey = S("TIREindeVoorrangsperiode");
    server.RegisterJobHandler(JobEindeVoorrangsperiode, std::move(einde));

    TServerJobHandler bijwerken;
    bijwerken.Prepare = &PrepareBijwerken;
    bijwerken.Execute = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        return CleanRows(session, JobBijwerkenRegisters, jobID);
    };
    bijwerken.RightsKey = S("TIRBijwerkenRegistersForm");
    server.RegisterJobHandler(JobBijwerkenRegisters, std::move(bijwerken));

    server.RegisterJobHandler(JobWijzigZittenden, {.Execute = &ExecuteWijzigZittenden,
                                                   .RightsKey = S("TIRInschrijvingsregisterForm")});
}

} // namespace Inschrijvingsregisterjobs
