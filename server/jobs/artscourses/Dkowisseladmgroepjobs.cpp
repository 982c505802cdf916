/*
 * Moves an option enrolment to another group in two steps that meet in JOBDATA. Voorbereiden
 * proposes the new course lines as job rows; Uitvoeren reads back the rows ticked in J_BOOLEAN2
 * and writes them as DKOLOOPBAAN records under a new DKOVERIFICATIE record. Both start with Lees,
 * so the job data is checked again at execution. J_INTEGER8 ties a row to the old line it
 * continues, and Uitvoeren takes the end date and further details from that line rather than from
 * the job row. The old lines must therefore keep their end dates until the new ones are written.
 */
#include "Dkowisseladmgroepjobs.h"

#include "Embeddedserver.h"
#include "artscourses/Dkojobdatum.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

namespace Dkowisseladmgroepjobs {

namespace {

using Dkojobdatum::Datum;

constexpr auto cRights = "TDKOWisselAdmgroepForm";

// The job data in typed form, as Lees returns it once its checks have passed. The -1 defaults do
// not outlive Lees, which turns an element absent from the list into 0.
struct TWissel
{
    QDate Datum;
    qint64 DKV = -1;
    qint64 AG = -1;
    qint64 IS = -1;
};

// Reads the list by position and raises an error for an invalid date, an unknown option enrolment,
// a group equal to the current one, or a group that is not set up in the institution. It writes
// nothing, so both job steps can call it first. The code after each check relies on
// RaiseServerError not returning.
TWissel Lees(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    TWissel w;
    w.Datum = Datum(data.value(0));
    w.DKV = data.value(1).toLongLong();
    w.AG = data.value(2).toLongLong();
    w.IS = data.value(3).toLongLong();
    if (!w.Datum.isValid())
        Qumoutils::RaiseServerError(S("De datum van de wissel ontbreekt."));
    QSqlQuery optie = session.Exec(S("SELECT DKV_ADMGROEP_FK FROM DKOVERIFICATIE WHERE DKV_ID = :DKV"), {{S("DKV"), w.DKV}});
    if (!optie.next())
        Qumoutils::RaiseServerError(S("Inschrijving in optie %1 niet gevonden.").arg(w.DKV));
    if (optie.value(0).toLongLong() == w.AG)
        Qumoutils::RaiseServerError(S("De leerling is al ingeschreven in deze administratieve groep."));
    QSqlQuery groep = session.Exec(
        S("SELECT IAG_ID FROM INGADMGROEP WHERE IAG_INSTELLING_FK = :IS AND IAG_ADMGROEP_FK = :AG"),
        {{S("IS"), w.IS}, {S("AG"), w.AG}});
    if (!groep.next())
        Qumoutils::RaiseServerError(S("De administratieve groep %1 is niet ingericht in deze instelling.").arg(w.AG));
    return w;
}

// QSqlQuery returns an SQL NULL as a null that still carries a type; this replaces it by a plain
// empty QVariant and passes other values on unchanged.
QVariant OfNull(const QVariant& value)
{
    return value.isNull() ? QVariant() : value;
}

// Works in two passes: first the old option's lines that run on the date, then the required
// subjects those lines lack. The first pass collects the subjects and the location that the second
// one needs, so the order matters.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TWissel w = Lees(session, jobData);
    // Subquery text with the subject column still open, filled in for both queries below. MIN
    // reduces a subject that belongs to several groups to one value, and gives NULL for a subject
    // in none.
    const QString groepVan = S("(SELECT MIN(DVD_DKOVAKKENGROEP_FK) FROM DKOVAKKENGROEPDETAIL WHERE DVD_OFFICIEELVAK_FK = %1)");
    QSqlQuery oud = session.Exec(
        S("SELECT DKB_ID, DKB_INGERICHTVAK_FK, DKB_VESTIGINGSPLAATS_FK, DKB_KLAS_FK, DKB_LEERKRACHT_FK, "
          "VV.P_CODE, ") + groepVan.arg(S("DKB_OFFICIEELVAK_FK")) +
            S(" FROM DKOLOOPBAAN LEFT JOIN PARMTAB VV ON VV.P_ID = DKB_VRIJSTELLING_FKP "
              "WHERE DKB_DKOVERIFICATIE_FK = :DKV AND DKB_VAN <= :D AND DKB_TOT >= :D ORDER BY DKB_VAN, DKB_ID"),
        {{S("DKV"), w.DKV}, {S("D"), w.Datum}});
    // Organised subjects that already have a job row; a line without a subject adds nothing here.
    QSet<qint64> vakken;
    QVariant vestiging;
    while (oud.next()) {
        if (!oud.value(1).isNull())
            vakken.insert(oud.value(1).toLongLong());
        // The first location found, in order of start date and then ID, serves the added subjects.
        // With lines at no location, 12 and 15, it becomes 12; if no line has one, it stays empty.
        if (vestiging.isNull())
            vestiging = OfNull(oud.value(2));
        // Trimmed because the code is compared as text. An empty code or "1" gives "-" in
        // J_BOOLEAN1; another code, such as "2", gives "+".
        const QString code = oud.value(5).toString().trimmed();
        session.InsertJobRow(JobDKOWisselAdmgroep, jobID, 0,
                             {{S("J_INTEGER1"), w.AG},
                              {S("J_INTEGER2"), OfNull(oud.value(6))},
                              {S("J_INTEGER3"), OfNull(oud.value(1))},
                              {S("J_INTEGER4"), OfNull(oud.value(2))},
                              {S("J_INTEGER5"), OfNull(oud.value(3))},
                              {S("J_INTEGER6"), OfNull(oud.value(4))},
                              {S("J_INTEGER7"), 0},
                              {S("J_INTEGER8"), oud.value(0)},
                              {S("J_BOOLEAN1"), code.isEmpty() || code == QLatin1String("1") ? S("-") : S("+")},
                              {S("J_BOOLEAN2"), S("+")}});
    }
    // The subjects the new group's organised year requires.
    QSqlQuery vereist = session.Exec(
        S("SELECT DISTINCT DOD_INGVAK_FK, ") + groepVan.arg(S("IV_OFFICIEELVAK_FK")) +
            S(" FROM DKOINGOPLEIDINGSAANBODAGDET "
              "JOIN DKOINGOPLEIDINGSAANBODAG ON DOA_ID = DOD_DKOINGOPLEIDINGSAANBODAG_FK "
              "JOIN DKOINGOPLEIDINGSAANBOD ON DIS_ID = DOA_DKOINGOPLEIDINGSAANBOD_FK "
              "JOIN INGERICHTVAK ON IV_ID = DOD_INGVAK_FK "
              "WHERE DOA_ADMGROEP_FK = :AG AND DIS_INSTELLING_FK = :IS ORDER BY DOD_INGVAK_FK"),
        {{S("AG"), w.AG}, {S("IS"), w.IS}});
    while (vereist.next()) {
        // With old lines for subjects 5 and 8 and required subjects 5, 8 and 9, only 9 gets a row
        // here.
        if (vakken.contains(vereist.value(0).toLongLong()))
            continue;
        vakken.insert(vereist.value(0).toLongLong());
        // J_INTEGER8 is left out on purpose of the link: without it Uitvoeren treats the row as a
        // new course and uses the general end date. Class and teacher stay empty too.
        session.InsertJobRow(JobDKOWisselAdmgroep, jobID, 0,
                             {{S("J_INTEGER1"), w.AG},
                              {S("J_INTEGER2"), OfNull(vereist.value(1))},
                              {S("J_INTEGER3"), vereist.value(0)},
                              {S("J_INTEGER4"), vestiging},
                              {S("J_INTEGER7"), 1},
                              {S("J_BOOLEAN1"), S("-")},
                              {S("J_BOOLEAN2"), S("+")}});
    }
}

// Looks up the ID of an exemption code. An aggregate without GROUP BY gives one row even if
// nothing matches, so an unknown code comes back as a null value.
QVariant Vrijstelling(TEmbeddedSession& session, const QString& code)
{
    QSqlQuery q = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DKVV' AND P_CODE = :C"), {{S("C"), code}});
    return q.next() ? q.value(0) : QVariant();
}

// Writes the new option first, because its lines refer to its ID, then the lines, and shortens the
// old lines last. For a change on 1 February, an old line from 1 September to 30 June ends on 31
// January and its continuation runs from 1 February to 30 June.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TWissel w = Lees(session, jobData);
    const TParamValues oudeOptie{{S("DKV"), w.DKV}, {S("D"), w.Datum}};
    // The end of the option's lines (else of the school year).
    QSqlQuery eindQ = session.Exec(
        S("SELECT MAX(DKB_TOT) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = :DKV AND DKB_TOT >= :D"), oudeOptie);
    // MAX gives a NULL row when no line reaches the date, so the validity of the date decides, not
    // the presence of a row.
    QDate eind = eindQ.next() ? Datum(eindQ.value(0)) : QDate();
    if (!eind.isValid())
        eind = Dbchecks::GetSchooljaarEndFrom(w.Datum);

    // The new option enrolment, in the offer that organises the new group.
    QSqlQuery aanbod = session.Exec(
        S("SELECT DOA_DKOINGOPLEIDINGSAANBOD_FK FROM DKOINGOPLEIDINGSAANBODAG "
          "JOIN DKOINGOPLEIDINGSAANBOD ON DIS_ID = DOA_DKOINGOPLEIDINGSAANBOD_FK "
          "WHERE DOA_ADMGROEP_FK = :AG AND DIS_INSTELLING_FK = :IS ORDER BY DOA_ID"),
        {{S("AG"), w.AG}, {S("IS"), w.IS}});
    // The offer with the lowest DOA_ID wins if several organise the group; without one the new
    // enrolment gets no offer.
    const QVariant opleidingsaanbod = aanbod.next() ? aanbod.value(0) : QVariant();
    // Taken beforehand because each new line below needs it as its foreign key.
    const qint64 dkv = session.NextGeneratorValue(S("GEN_DKOVERIFICATIE"));
    // The database copies the old record itself. With integer division, DKV_FLAGS - (DKV_FLAGS /
    // 8) * 8 keeps the remainder by 8, so only the three lowest bits: 13 becomes 13 - 1 * 8 = 5.
    session.Exec(S("INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP, "
                   "DKV_TOELATINGSVOORWAARDE_FKP, DKV_ONDERWIJSBEHOEFTEN_FKP, DKV_DKOINGOPLEIDINGSAANBOD_FK, DKV_FLAGS, "
                   "DKV_VERANDERDDOOR, DKV_VERANDERDOP) "
                   "SELECT :ID, DKV_INUIT_FK, :AG, DKV_FINANCIERBAARHEID_FKP, DKV_TOELATINGSVOORWAARDE_FKP, "
                   "DKV_ONDERWIJSBEHOEFTEN_FKP, :DIS, DKV_FLAGS - (DKV_FLAGS / 8) * 8, :QUMO_USER, :QUMO_NOW "
                   "FROM DKOVERIFICATIE WHERE DKV_ID = :DKV"),
                 {{S("ID"), dkv}, {S("AG"), w.AG}, {S("DIS"), opleidingsaanbod}, {S("DKV"), w.DKV}});

    const QVariant geen = Vrijstelling(session, S("1"));
    const QVariant vrijgesteld = Vrijstelling(session, S("2"));
    // One ticked job row. Bron is the ID of the old line it continues, null for an added subject.
    // The fields are filled by position, so their order must follow the append below.
    struct TLijn
    {
        QVariant Vak, Vestiging, Klas, Leerkracht, Bron;
        bool Vrij = false;
    };
    QList<TLijn> lijnen;
    // Unticked rows are left out here, so their old line ends without a continuation.
    QSqlQuery rijen = session.Exec(
        S("SELECT J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER8, J_BOOLEAN1 FROM JOBDATA "
          "WHERE J_JOBID = :J AND J_JOBTYPE = :T AND J_BOOLEAN2 = '+' ORDER BY J_ID"),
        {{S("J"), jobID}, {S("T"), JobDKOWisselAdmgroep}});
    while (rijen.next())
        lijnen.append({OfNull(rijen.value(0)), OfNull(rijen.value(1)), OfNull(rijen.value(2)), OfNull(rijen.value(3)),
                       OfNull(rijen.value(4)), rijen.value(5).toString() == QLatin1String("+")});
    for (const TLijn& lijn : std::as_const(lijnen)) {
        // Voorbereiden passes on an old line without an organised subject as it is; such a row
        // stops the job here if it is still ticked.
        if (lijn.Vak.isNull())
            Qumoutils::RaiseServerError(S("Een nieuwe cursus heeft geen vak."));
        QDate tot = eind;
        QVariant vrijstelling = lijn.Vrij ? vrijgesteld : geen;
        QVariant frequentie, lestijden, maxLeraar, maxJury;
        int flags = 0;
        // The old line is read while it still has its original end. Were the old option shortened
        // first, this would find the day before the change and the check on tot below would
        // replace it by the end of the school year.
        if (!lijn.Bron.isNull()) {
            QSqlQuery bron = session.Exec(
                S("SELECT DKB_TOT, DKB_VRIJSTELLING_FKP, VV.P_CODE, DKB_FREQUENTIE_FKP, DKB_LESTIJDEN, DKB_MAXLERAAR, "
                  "DKB_MAXJURY, DKB_FLAGS FROM DKOLOOPBAAN LEFT JOIN PARMTAB VV ON VV.P_ID = DKB_VRIJSTELLING_FKP "
                  "WHERE DKB_ID = :DKB"),
                {{S("DKB"), lijn.Bron}});
            if (bron.next()) {
                tot = Datum(bron.value(0));
                const QString code = bron.value(2).toString().trimmed();
                // A row marked exempted keeps the old line's own exemption if it had a real one.
                // An old code "3" stays "3", while an old "1" or empty code becomes "2". An
                // unmarked row has code "1" whatever the old line had.
                if (lijn.Vrij && !code.isEmpty() && code != QLatin1String("1"))
                    vrijstelling = bron.value(1);
                frequentie = OfNull(bron.value(3));
                lestijden = OfNull(bron.value(4));
                maxLeraar = OfNull(bron.value(5));
                maxJury = OfNull(bron.value(6));
                // The establishment of the main enrolment stays.
                flags = bron.value(7).toInt() & 0x10;
            }
        }
        // Keeps a line from ending before it starts. An invalid QDate sorts before valid ones, so
        // an old line without a usable end date also gets the end of the school year.
        if (tot < w.Datum)
            tot = Dbchecks::GetSchooljaarEndFrom(w.Datum);
        // The official subject follows from the organised subject at this moment; J_INTEGER2 of
        // the job row holds a subject group and is not used for it.
        QSqlQuery officieel = session.Exec(S("SELECT IV_OFFICIEELVAK_FK FROM INGERICHTVAK WHERE IV_ID = :IV"),
                                           {{S("IV"), lijn.Vak}});
        const QVariant ov = officieel.next() ? OfNull(officieel.value(0)) : QVariant();
        session.Exec(
            S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_KLAS_FK, DKB_OFFICIEELVAK_FK, "
              "DKB_INGERICHTVAK_FK, DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP, DKB_FREQUENTIE_FKP, "
              "DKB_LESTIJDEN, DKB_MAXLERAAR, DKB_MAXJURY, DKB_FLAGS, DKB_VERANDERDDOOR, DKB_VERANDERDOP) VALUES "
              "(:ID, :DKV, :VAN, :TOT, :KL, :OV, :IV, :PS, :VP, :VV, :FR, :LT, :ML, :MJ, :FL, :QUMO_USER, :QUMO_NOW)"),
            {{S("ID"), session.NextGeneratorValue(S("GEN_DKOLOOPBAAN"))}, {S("DKV"), dkv}, {S("VAN"), w.Datum},
             {S("TOT"), tot}, {S("KL"), lijn.Klas}, {S("OV"), ov}, {S("IV"), lijn.Vak}, {S("PS"), lijn.Leerkracht},
             {S("VP"), lijn.Vestiging}, {S("VV"), vrijstelling}, {S("FR"), frequentie}, {S("LT"), lestijden},
             {S("ML"), maxLeraar}, {S("MJ"), maxJury}, {S("FL"), flags}});
    }
    // The old option ends the day before.
    session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_TOT = :E, DKB_VERANDERDDOOR = :QUMO_USER, DKB_VERANDERDOP = :QUMO_NOW "
                   "WHERE DKB_DKOVERIFICATIE_FK = :DKV AND DKB_VAN < :D AND DKB_TOT >= :D"),
                 {{S("E"), w.Datum.addDays(-1)}, {S("DKV"), w.DKV}, {S("D"), w.Datum}});
    return {};
}

} // namespace

void RegisterDkowisseladmgroepJobs(TEmbeddedServer& server)
{
    // Both steps run under the same rights key. Clean is an empty function, so this handler itself
    // removes nothing.
    server.RegisterJobHandler(JobDKOWisselAdmgroep,
                              {
                                  .Prepare = Voorbereiden,
                                  .Execute = Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });
}

} // namespace Dkowisseladmgroepjobs
