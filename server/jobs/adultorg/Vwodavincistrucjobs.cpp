/*
 * Prepares and queues calls to Davinci for training variants, module variants and lessons, and
 * cancels objects already known there. The synchronisation has two phases that share the JOBDATA
 * rows: preparing writes one unmarked row per record in scope, and executing queues a call for the
 * rows marked "+" since. The step number links the phases and picks the object kind and call
 * numbers. A cancellation is one phase: it checks the DISCIMUSID record, queues the call, sets the
 * status and then either keeps or deletes the local data.
 */
#include "Vwodavincistrucjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "adultcourses/Vwodavincijobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Departementconst.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;
using namespace Vwodavincistrucjobs;
using Vwodavincijobs::TObject;

// The synchronisation asks for the read right to prepare and the edit right to execute; both
// cancellation keys are tested for the delete right.
constexpr auto cSyncRights = "TVWOStrucDavinciSynchronisatieForm";
constexpr auto cAnnulatieRights = "TVWOIngModuleVariantForm";
constexpr auto cGetuigschriftAnnulatieRights = "TVWOAnnulatieStudiebewijzenForm";

// The values are the first field of the job data, the J_TYPERECORD of the rows and the index into
// the three arrays below. A new step needs an entry in each array at the same position.
enum TStap { stOpleiding, stModuleVar, stLes };

// Per step: the kind of object, its registration and its change call.
constexpr int cIdType[] = {IdTypeIngOpleidingsvariant, IdTypeIngModulevariant, IdTypeLes};
constexpr int cRegistreer[] = {1001, 1004, 1008};
constexpr int cWijzig[] = {1002, 1005, 1009};

// Decides between a change and a registration in SyncUitvoeren: only an object with this status
// gets the change call.
constexpr int cStatusOK = 3;
constexpr int cStatusTeVerwijderen = 4;
// Bit 25 of VWK_FLAGS: the class is never reported.
constexpr int cKlasNooitMelden = 1 << 25;
// Bit 11 of VWK_FLAGS: "Inschrijven mag".
constexpr int cKlasInschrijvenMag = 1 << 11;

// The -1 in Klas means every class of the institution. LeesRecords relies on that value in its
// SQL, so it must not become an ordinary class id.
struct TSyncData
{
    int Stap = -1;
    QDate Begin;
    QDate Eind;
    int Klas = -1;
    bool EnkelFouten = false;
    int IS = -1;
};

// A null counts as a valid "not given" and becomes -1. A value that is not a number sets ok to
// false, which the caller turns into bad job data.
int Geheel(const QVariant& v, bool* ok)
{
    if (v.isNull()) {
        *ok = true;
        return -1;
    }
    return v.toInt(ok);
}

// The dates are converted but not judged here: only preparing selects by period, and it tests them
// itself. Executing works from the rows already made.
TSyncData LeesSync(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() < 6)
        RaiseBadJobData(JobStructuurSync);
    TSyncData s;
    bool ok[3] = {false, false, false};
    s.Stap = d.at(0).toInt(&ok[0]);
    s.Begin = DateOf(d.at(1));
    s.Eind = DateOf(d.at(2));
    s.Klas = Geheel(d.at(3), &ok[1]);
    s.EnkelFouten = d.at(4).toBool();
    s.IS = Geheel(d.at(5), &ok[2]);
    // The range test on the step also guards the arrays, which are indexed with it without further
    // checks.
    if (!ok[0] || !ok[1] || !ok[2] || s.Stap < stOpleiding || s.Stap > stLes)
        RaiseBadJobData(JobStructuurSync);
    return s;
}

// Cuts the text to the given number of characters and keeps a null as null, so an absent value
// does not turn into an empty text.
QVariant Kort(const QVariant& v, int lengte)
{
    return v.isNull() ? QVariant() : QVariant(v.toString().left(lengte));
}

// A record without an object gets no text at all, so it can be told apart from an object that has
// a status.
QVariant StatusTekst(const TObject& o)
{
    return o.ID.isValid() ? QVariant(Departementconst::GetDiscimusIDStatusdescription(o.Status)) : QVariant();
}

// The fields every row has: the object and its last call.
void SchrijfObject(TParamValues& rij, const TObject& o, const char* boodschapVeld)
{
    // Rows start unmarked. SyncUitvoeren takes only those with "+", so a row that nobody marks
    // queues nothing.
    rij.append({S("J_BOOLEAN1"), S("-")});
    rij.append({S("J_BIGINT1"), o.ID});
    rij.append({S("J_SHORTTEXT3"), o.CallStatus});
    rij.append({S("J_SHORTTEXT2"), o.Foutcode});
    // The field for the message differs per step because the training variants already use
    // J_EXTRALONGTEXT2 for the location's geography.
    rij.append({S(boodschapVeld), Kort(o.Boodschap, 255)});
    rij.append({S("J_MEMO"), o.Memo});
}

// The records of the step in scope, each as its values in query order.
QList<QVariantList> LeesRecords(TEmbeddedSession& session, const TSyncData& s, int kolommen)
{
    QString sql;
    switch (s.Stap) {
    case stOpleiding:
        // Selects on overlap, not on containment: for a period from 1 September to 30 June, a
        // variant running from 1 January to 31 December is in scope. The left joins keep variants
        // without a training variant or location.
        sql = S("SELECT CIO_ID, VOO_CODE, VOO_OMSCHRIJVING, CIO_VAN, CIO_TOT, VVP_CODE, VVP_GEOGRAFIE "
                "FROM VWOINGOPLEIDINGSVARIANT "
                "LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
                "LEFT JOIN VWOVESTIGINGSPLAATS ON VVP_ID = CIO_VWOVESTIGINGSPLAATS_FK "
                "WHERE CIO_INSTELLING_FK = :IS AND CIO_VAN <= :EIND AND CIO_TOT >= :BEGIN "
                "ORDER BY VOO_CODE, CIO_VAN, CIO_ID");
        break;
    case stModuleVar:
        // The bit test leaves out classes that are never reported, and the same overlap rule
        // applies to the period. A class id narrows the list further but does not lift the period,
        // unlike for the lessons.
        sql = S("SELECT IMV_ID, VWK_CODE, VWK_OMSCHRIJVING, IMV_AFKORTING, IMV_OMSCHRIJVING, VLP_OMSCHRIJVING, "
                "IMV_VAN, IMV_TOT, IMV_REGISTRATIEMOMENT "
                "FROM VWOINGMODULEVARIANT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
                "LEFT JOIN VWOLESPLAATS ON VLP_ID = IMV_LESPLAATS_FK "
                "WHERE VWK_INSTELLING_FK = :IS AND (VWK_FLAGS & :NOOIT) = 0 "
                "AND IMV_VAN <= :EIND AND IMV_TOT >= :BEGIN AND (:KLAS = -1 OR VWK_ID = :KLAS) "
                "ORDER BY VWK_CODE, IMV_AFKORTING, IMV_ID");
        break;
    default:
        // A class's lessons are all of them; without one the period counts.
        sql = S("SELECT VWL_ID FROM VWOLESMOMENT JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK "
                "WHERE VWK_INSTELLING_FK = :IS AND (VWK_FLAGS & :NOOIT) = 0 "
                "AND (:KLAS = -1 OR VWK_ID = :KLAS) "
                "AND (:KLAS <> -1 OR (VWL_DATUM >= :BEGIN AND VWL_DATUM < :NAEIND)) "
                "ORDER BY VWK_CODE, VWL_DATUM, VWL_VANUUR, VWL_ID");
        break;
    }
    // One value list serves the three queries, and each uses only the names it needs. NAEIND is
    // the day after the end, compared with "less than": with an end of 30 June, a lesson stored as
    // 30 June 14:00 still counts.
    QSqlQuery q = session.Exec(sql, {{S("IS"), s.IS},
                                     {S("BEGIN"), s.Begin},
                                     {S("EIND"), s.Eind},
                                     {S("NAEIND"), s.Eind.addDays(1)},
                                     {S("KLAS"), s.Klas},
                                     {S("NOOIT"), cKlasNooitMelden}});
    // Read them first: one query at a time on the connection.
    QList<QVariantList> records;
    while (q.next()) {
        QVariantList r;
        // The columns are taken by position, so the count passed in must fit the select list of
        // the step.
        for (int i = 0; i < kolommen; ++i)
            r << q.value(i);
        records << r;
    }
    return records;
}

// Checks the right, the data and the school before the old rows are cleared, so a refused request
// leaves an earlier list of this job in place.
void SyncVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cSyncRights), urRead);
    const TSyncData s = LeesSync(jobData);
    if (!s.Begin.isValid() || !s.Eind.isValid())
        RaiseBadJobData(JobStructuurSync);
    const int sc = Vwodavincijobs::SchoolVan(session, s.IS);
    Builtinjobs::ClearJobRows(session, JobStructuurSync, jobID);
    // These counts match the select lists in LeesRecords: 7 columns for training variants, 9 for
    // module variants and 1 for lessons. A column added there must be counted here, and r.at()
    // below reads by the same positions.
    const int kolommen = s.Stap == stOpleiding ? 7 : s.Stap == stModuleVar ? 9 : 1;
    for (const QVariantList& r : LeesRecords(session, s, kolommen)) {
        const TObject o = Vwodavincijobs::LeesObject(session, sc, cIdType[s.Stap], r.at(0));
        // The object has to be read before this filter, as the error state comes from it and not
        // from the record's own table.
        if (s.EnkelFouten && !Vwodavincijobs::Fout(o))
            continue;
        // J_INTEGER1 carries the record's key. It is the only thing SyncUitvoeren reads back from
        // the row; the other fields are for display.
        TParamValues rij{{S("J_INTEGER1"), r.at(0)}};
        switch (s.Stap) {
        case stOpleiding:
            rij << TParamValue{S("J_SHORTTEXT1"), Kort(r.at(1), 50)} << TParamValue{S("J_EXTRALONGTEXT1"), Kort(r.at(2), 255)}
                << TParamValue{S("J_DATE1"), r.at(3)} << TParamValue{S("J_DATE2"), r.at(4)}
                << TParamValue{S("J_SHORTTEXT4"), Kort(r.at(5), 50)}
                << TParamValue{S("J_EXTRALONGTEXT2"), Kort(r.at(6), 255)} << TParamValue{S("J_TEXT1"), StatusTekst(o)};
            SchrijfObject(rij, o, "J_EXTRALONGTEXT3");
            break;
        case stModuleVar:
            rij << TParamValue{S("J_TEXT3"), Kort(r.at(1), 50)} << TParamValue{S("J_EXTRALONGTEXT1"), Kort(r.at(2), 255)}
                << TParamValue{S("J_SHORTTEXT1"), Kort(r.at(3), 50)} << TParamValue{S("J_TEXT2"), Kort(r.at(4), 50)}
                << TParamValue{S("J_LONGTEXT1"), Kort(r.at(5), 100)} << TParamValue{S("J_DATE1"), r.at(6)}
                << TParamValue{S("J_DATE2"), r.at(7)} << TParamValue{S("J_DATE3"), r.at(8)}
                << TParamValue{S("J_TEXT1"), StatusTekst(o)};
            SchrijfObject(rij, o, "J_EXTRALONGTEXT2");
            break;
        default:
            // Lessons get the status as a number, where the other two steps store its description.
            // It stays null without an object.
            rij << TParamValue{S("J_INTEGER2"), o.ID.isValid() ? QVariant(o.Status) : QVariant()};
            SchrijfObject(rij, o, "J_EXTRALONGTEXT3");
            break;
        }
        session.InsertJobRow(JobStructuurSync, jobID, s.Stap, rij);
    }
}

// Takes the marked rows of this job and this step, in the order they were made, and queues one
// call for each. The job data must therefore name the same step as when the rows were prepared.
TJobResult SyncUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cSyncRights), urEdit);
    const TSyncData s = LeesSync(jobData);
    const int sc = Vwodavincijobs::SchoolVan(session, s.IS);
    const QVariant contact = Vwodavincijobs::Contactpersoon(session, s.IS);
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                                 "AND J_TYPERECORD = :STAP AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobStructuurSync}, {S("STAP"), s.Stap}});
    // The keys are read out first, because the loop below runs queries and inserts of its own on
    // the session.
    QList<QVariant> records;
    while (q.next())
        records << q.value(0);
    for (const QVariant& record : std::as_const(records)) {
        if (record.isNull())
            continue;
        // The object as it is now, not as it was when the rows were made.
        const TObject o = Vwodavincijobs::LeesObject(session, sc, cIdType[s.Stap], record);
        // A record that has no object yet gets one here, since the queued call must refer to an
        // object id.
        QVariant object = o.ID;
        if (!object.isValid())
            object = Vwodavincijobs::NieuwObject(session, sc, cIdType[s.Stap], record, QVariant());
        // Looks at the object as read, not at the one just made, so a new object is registered.
        // For a module variant, status 3 gives call 1005; any other status, or no object, gives
        // 1004.
        const int call = o.ID.isValid() && o.Status == cStatusOK ? cWijzig[s.Stap] : cRegistreer[s.Stap];
        // The staff member already on the object goes before the institution's contact person, who
        // only fills in when there is none.
        Vwodavincijobs::ZetInWachtrij(session, call, object, sc, o.Personeel.isNull() ? contact : o.Personeel);
    }
    return {};
}

// --- cancelling an organised module variant (393)

// The call that cancels each kind of department-id record.
int AnnuleerCall(int idType)
{
    switch (idType) {
    case 1011:
        return 1034;
    case 1006:
        return 1027;
    case 1010:
    case 1005:
        return 1023;
    case IdTypeLes:
        return 1010;
    case IdTypeIngModulevariant:
        return 1006;
    default:
        return 0;
    }
}

// ID is the key in DISCIMUSID; Data is the key of the local row that record stands for, in the
// table that goes with IdType. Behouden starts as true, so the default keeps the data.
struct TAnnulatie
{
    int IS = -1;
    int CallType = 0;
    qint64 ID = -1;
    qint64 Data = -1;
    int IdType = 0;
    bool Behouden = true;
};

// The call type comes with the job data but must equal the one that AnnuleerCall gives for the
// kind: kind 1006 is accepted with call 1027 and not with 1023. Both flags must be exactly "+" or
// "-".
TAnnulatie LeesAnnulatie(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() < 8)
        RaiseBadJobData(JobAnnulatieCalls);
    TAnnulatie a;
    bool ok[5] = {false, false, false, false, false};
    a.IS = d.at(0).toInt(&ok[0]);
    a.CallType = d.at(1).toInt(&ok[1]);
    // 2: the client's database name, not used.
    a.ID = d.at(3).toLongLong(&ok[2]);
    a.Data = d.at(4).toLongLong(&ok[3]);
    a.IdType = d.at(5).toInt(&ok[4]);
    const QString eerste = d.at(6).toString();
    const QString behouden = d.at(7).toString();
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4] || AnnuleerCall(a.IdType) != a.CallType
        || (eerste != S("+") && eerste != S("-")) || (behouden != S("+") && behouden != S("-")))
        RaiseBadJobData(JobAnnulatieCalls);
    a.Behouden = behouden == S("+");
    return a;
}

// Withdraws a module variant from reporting without deleting it. Other kinds have no such marks,
// so for them keeping means that the local row is left as it is.
void Behouden(TEmbeddedSession& session, const TAnnulatie& a)
{
    if (a.IdType != IdTypeIngModulevariant)
        return;
    session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_DAVINCIKLAAR = '-', IMV_VERANDERDDOOR = :QUMO_USER, "
                   "IMV_VERANDERDOP = :QUMO_NOW WHERE IMV_ID = :ID"),
                 {{S("ID"), a.Data}});
    // Subtracting the masked value clears the bit and is harmless when it is already clear: with
    // bit 2048, flags 2049 become 1 and flags 1 stay 1. Subtracting the bit itself would damage
    // the other flags in the second case.
    session.Exec(S("UPDATE VWOKLAS SET VWK_FLAGS = VWK_FLAGS - (VWK_FLAGS & :BIT), VWK_VERANDERDDOOR = :QUMO_USER, "
                   "VWK_VERANDERDOP = :QUMO_NOW "
                   "WHERE VWK_ID = (SELECT IMV_VWOKLAS_FK FROM VWOINGMODULEVARIANT WHERE IMV_ID = :ID)"),
                 {{S("ID"), a.Data}, {S("BIT"), cKlasInschrijvenMag}});
}

// The query must return a single count and name its one parameter :ID, whichever table it is
// about.
qint64 Aantal(TEmbeddedSession& session, const QString& sql, const QVariant& id)
{
    QSqlQuery q = session.Exec(sql, {{S("ID"), id}});
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Deletes the local row behind the cancelled record, in the table that belongs to its kind.
// Careers with amounts due and module variants with careers are refused, so neither are left
// without their parent.
void Verwijderen(TEmbeddedSession& session, const TAnnulatie& a)
{
    const TParamValues id{{S("ID"), a.Data}};
    switch (a.IdType) {
    case 1011:
        session.Exec(S("DELETE FROM VWOGETUIGSCHRIFT WHERE VGT_ID = :ID"), id);
        break;
    case 1006:
        session.Exec(S("DELETE FROM VWOPARTICIPATIE WHERE VWP_ID = :ID"), id);
        break;
    case 1005:
    case 1010:
        // Counts every amount still linked to the career in VWOTEBETALEN; a single one is enough
        // to refuse.
        if (Aantal(session, S("SELECT COUNT(*) FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK = :ID"), a.Data) > 0)
            Qumoutils::RaiseServerError(S("De loopbaan %d heeft nog te betalen bedragen en kan niet verwijderd worden"),
                                        {a.Data});
        session.Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_ID = :ID"), id);
        break;
    case IdTypeLes:
        session.Exec(S("DELETE FROM VWOLESMOMENT WHERE VWL_ID = :ID"), id);
        break;
    default:
        if (Aantal(session, S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = :ID"), a.Data) > 0)
            Qumoutils::RaiseServerError(
                S("De ingerichte modulevariant heeft nog loopbanen en kan niet verwijderd worden"));
        // The lessons and detail rows refer to the module variant, so they are removed before it.
        session.Exec(S("DELETE FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = :ID"), id);
        session.Exec(S("DELETE FROM VWOINGMODULEVARIANTDETAIL WHERE IMD_INGMODULEVARIANT_FK = :ID"), id);
        // Registrations outlive the module variant: they only lose their link to it, and must do
        // so before the row disappears.
        session.Exec(S("UPDATE HVNAANMELDING SET HA_VWOINGMODULEVARIANT_FK = NULL WHERE HA_VWOINGMODULEVARIANT_FK = :ID"),
                     id);
        session.Exec(S("DELETE FROM VWOINGMODULEVARIANT WHERE IMV_ID = :ID"), id);
        break;
    }
}

// Reads the job data before it tests the right, because the kind of object decides which right is
// needed.
TJobResult AnnulatieUitvoeren(TEmbeddedSession& session, const QVariant& jobData)
{
    const TAnnulatie a = LeesAnnulatie(jobData);
    // Certificates are cancelled from their own screen, the structure's
    // objects from the module variant's.
    session.RequireRight(S(a.IdType == IdTypeGetuigschrift ? cGetuigschriftAnnulatieRights : cAnnulatieRights),
                         urDelete);
    const int sc = Vwodavincijobs::SchoolVan(session, a.IS);
    QSqlQuery q = session.Exec(S("SELECT ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK FROM DISCIMUSID WHERE ID_ID = :ID"),
                               {{S("ID"), a.ID}});
    // The record must belong to the institution's school and have the same kind and local key as
    // the job data. Without this, a mismatched request could cancel one object and delete the data
    // of another. next() comes first because the values can only be read from a row.
    if (!q.next() || q.value(0).toInt() != sc || q.value(1).toInt() != a.IdType || q.value(2).toLongLong() != a.Data)
        Qumoutils::RaiseServerError(S("Het Davinci-record %d hoort niet bij deze instelling"), {a.ID});
    q.finish();
    // A certificate whose report to Davinci still waits stays as it is.
    if (a.IdType == IdTypeGetuigschrift
        && Aantal(session,
                  S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = :ID AND WC_CALLSTATUS = 'X'"),
                  a.ID)
               > 0)
        return {S("Studiebewijs %1 staat klaar om te melden bij Davinci en werd niet verwijderd").arg(a.Data), 0};
    // The call and the new status are written before the local data is touched. The call refers to
    // the DISCIMUSID record, which Verwijderen leaves in place.
    Vwodavincijobs::ZetInWachtrij(session, a.CallType, a.ID, sc, Vwodavincijobs::Contactpersoon(session, a.IS));
    session.Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = :GEPLAND, ID_VERANDERDDOOR = :QUMO_USER, "
                   "ID_VERANDERDOP = :QUMO_NOW WHERE ID_ID = :ID"),
                 {{S("GEPLAND"), cStatusTeVerwijderen}, {S("ID"), a.ID}});
    // Both ways queue the same call; the choice only concerns the local data.
    if (a.Behouden)
        Behouden(session, a);
    else
        Verwijderen(session, a);
    return {};
}

} // namespace

namespace Vwodavincistrucjobs {

void RegisterVwodavincistrucJobs(TEmbeddedServer& server)
{
    // Preparing and executing are registered together under one job number, as the second works on
    // the rows of the first.
    server.RegisterJobHandler(JobStructuurSync,
                              {.Prepare = &SyncVoorbereiden, .Execute = &SyncUitvoeren, .RightsKey = S("*")});

    TServerJobHandler annulatie;
    // This job makes no rows to choose from, so it has no prepare phase and ignores the job id.
    // The right is tested inside AnnulatieUitvoeren, as it depends on the data.
    annulatie.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return AnnulatieUitvoeren(session, jobData);
    };
    annulatie.RightsKey = S("*");
    server.RegisterJobHandler(JobAnnulatieCalls, std::move(annulatie));
}

} // namespace Vwodavincistrucjobs
