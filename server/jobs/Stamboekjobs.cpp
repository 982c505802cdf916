/*
 * Gives register numbers to enrolments that have none and lists the enrolments whose number looks
 * wrong. Numbers belong to a school, so both jobs first turn the institution of the job data into
 * its school. Assigning takes two steps: Prepare lists the enrolments without a number, and
 * Execute handles the rows still ticked, writing number and remark back to them. The check is a
 * single step that compares the school's numbered enrolments with each other and stores the
 * suspect ones as job rows.
 */
#include "Stamboekjobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace {

using namespace Stamboekjobs;

// The institution's school; raises for an unknown institution.
int SchoolVan(TEmbeddedSession& session, int jobType, const QVariant& instelling)
{
    QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"),
                               {{S("IS_ID"), instelling.toInt()}});
    // An institution without a school is refused as well, since there would be no set of
    // enrolments to number.
    if (!q.next() || q.value(0).isNull())
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende instelling %d"), {jobType, instelling.toInt()});
    return q.value(0).toInt();
}

// Accepts a bare value as a list of one, so the check job can be started with just the institution
// id. The minimum must be at least 1, because the first value is read as soon as the size test
// passes.
QVariantList Gegevens(const QVariant& jobData, int jobType, int minimum)
{
    QVariantList data = jobData.typeId() == QMetaType::QVariantList ? jobData.toList() : QVariantList{jobData};
    if (data.size() < minimum || data.at(0).isNull())
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return data;
}

// Exactly seven digits, leading zeros included: "0000123" passes, "123" and an empty text do not.
// The expression is static so that it is built once and not for each enrolment.
bool ZevenCijfers(const QString& nummer)
{
    static const QRegularExpression cijfers(S("^[0-9]{7}$"));
    return cijfers.match(nummer).hasMatch();
}

// Uses the date given by the session's server clock, so that all clients draw the line between
// started and future enrolments on the same day.
QDate Vandaag(TEmbeddedSession& session)
{
    return session.GetServerDateTime().date();
}

void DeleteRows(TEmbeddedSession& session, int jobType, int jobID)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
}

// Value 1 of the job data chooses the list: 1 gives the enrolments that began today or earlier,
// another value those still to begin. An enrolment without a start date satisfies neither
// comparison and is not listed. Only the fixed date condition is put in the SQL text; the values
// are bound.
void PrepareToekennen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, JobStamboekToekennen, 2);
    const int school = SchoolVan(session, JobStamboekToekennen, data.at(0));
    const bool verstreken = data.at(1).toInt() == 1;
    DeleteRows(session, JobStamboekToekennen, jobID);
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_DATUMAANMELDING, IU_DATUMINSCHRIJVING, "
          "IU_DATUMUITSCHRIJVING FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE IU_SCHOOL_FK = :SC_ID AND (IU_STAMBOEKNUMMER IS NULL OR IU_STAMBOEKNUMMER = '') AND %1 "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_DATUMINSCHRIJVING, IU_ID")
            .arg(verstreken ? S("IU_DATUMINSCHRIJVING <= :VANDAAG") : S("IU_DATUMINSCHRIJVING > :VANDAAG")),
        {{S("SC_ID"), school}, {S("VANDAAG"), Vandaag(session)}});
    QList<TParamValues> rows;
    while (q.next()) {
        const QDateTime aanmelding = q.value(5).toDateTime();
        // Rows start ticked, so the user removes ticks rather than setting them. J_INTEGER1 and
        // J_INTEGER4 carry the pupil and enrolment ids that Execute reads back, and J_SHORTTEXT2
        // stays empty until Execute fills in the number.
        rows << TParamValues{{S("J_BOOLEAN1"), S("+")},
                             {S("J_LONGTEXT1"), q.value(2).toString()},
                             {S("J_LONGTEXT2"), q.value(3).toString()},
                             {S("J_DATE1"), q.value(4)},
                             {S("J_DATE4"), aanmelding.isValid() ? QVariant(aanmelding.date()) : q.value(5)},
                             {S("J_DATE2"), q.value(6)},
                             {S("J_DATE3"), q.value(7)},
                             {S("J_SHORTTEXT2"), QString()},
                             {S("J_INTEGER1"), q.value(0).toInt()},
                             {S("J_INTEGER4"), q.value(1).toInt()}};
    }
    // Closes the select before the inserts start on the same session.
    q.finish();
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobStamboekToekennen, jobID, 0, row);
}

// The highest seven-digit number of the school's enrolments (0 when none).
qint64 HoogsteNummer(TEmbeddedSession& session, int school)
{
    // The numbers are text, so they are filtered and compared here as integers. Others than
    // seven-digit ones are passed over: of "0000412" and "12345678" the result is 412, and one
    // stray long number does not push the series up.
    QSqlQuery q = session.Exec(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID "
                                 "AND IU_STAMBOEKNUMMER IS NOT NULL"),
                               {{S("SC_ID"), school}});
    qint64 hoogste = 0;
    while (q.next()) {
        const QString nummer = q.value(0).toString().trimmed();
        if (ZevenCijfers(nummer))
            hoogste = std::max(hoogste, nummer.toLongLong());
    }
    return hoogste;
}

// Gives each ticked row one of four outcomes: enrolment not found, number already present, number
// taken over from an earlier enrolment, or a new number. Only the last two change the enrolment,
// but the job row gets its remark in all four.
TJobResult ExecuteToekennen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, JobStamboekToekennen, 2);
    const int school = SchoolVan(session, JobStamboekToekennen, data.at(0));
    struct TRij
    {
        qint64 JID;
        int Leerling;
        int Inschrijving;
    };
    // The block around the select destroys the query before the updates begin. Its order by name
    // makes new numbers follow the alphabet within one run.
    QList<TRij> rijen;
    {
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER4 FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE "
                                     "AND J_JOBID = :JOBID AND J_BOOLEAN1 = '+' ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID"),
                                   {{S("JOBTYPE"), JobStamboekToekennen}, {S("JOBID"), jobID}});
        while (q.next())
            rijen << TRij{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt()};
    }
    // The maximum is read once; from here the counter alone keeps new numbers apart. It advances
    // only when a number is handed out, so the other outcomes leave no gaps. A school without
    // numbers starts at 1.
    qint64 volgende = HoogsteNummer(session, school) + 1;
    for (const TRij& rij : std::as_const(rijen)) {
        // Looks at the enrolment again, because it may have been changed or given a number since
        // Prepare. The school condition refuses a row of another school.
        QSqlQuery huidig = session.Exec(S("SELECT IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING FROM INUIT "
                                          "WHERE IU_ID = :IU_ID AND IU_SCHOOL_FK = :SC_ID"),
                                        {{S("IU_ID"), rij.Inschrijving}, {S("SC_ID"), school}});
        QString nummer;
        QString actie;
        if (!huidig.next()) {
            actie = S("Inschrijving niet gevonden in deze instelling");
        } else if (!huidig.value(0).toString().trimmed().isEmpty()) {
            nummer = huidig.value(0).toString().trimmed();
            actie = S("Had al stamboeknummer %1").arg(nummer);
        } else {
            // The date is copied before finish() releases the result, as the next query needs it.
            const QVariant inschrijfdatum = huidig.value(1);
            huidig.finish();
            // A pupil who returns to the school keeps his number: the latest other enrolment that
            // began no later than this one supplies it. Numbers assigned earlier in this loop
            // count too, so two ticked enrolments of one pupil share a number when the older one
            // is handled first.
            QSqlQuery eerder = session.Exec(
                S("SELECT IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_LEERLING_FK = :LL_ID "
                  "AND IU_SCHOOL_FK = :SC_ID AND IU_ID <> :IU_ID AND IU_DATUMINSCHRIJVING <= :DATUM "
                  "AND IU_STAMBOEKNUMMER IS NOT NULL AND IU_STAMBOEKNUMMER <> '' "
                  "ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID DESC"),
                {{S("LL_ID"), rij.Leerling}, {S("SC_ID"), school}, {S("IU_ID"), rij.Inschrijving},
                 {S("DATUM"), inschrijfdatum}});
            if (eerder.next()) {
                nummer = eerder.value(0).toString().trimmed();
                actie = S("Stamboeknummer %1 overgenomen van de inschrijving van %2")
                            .arg(nummer, eerder.value(1).toDate().toString(S("dd/MM/yyyy")));
            } else {
                // Seven digits end at 9999999. The test comes before formatting, because the width
                // of 7 below is a minimum and would let an eighth digit through.
                if (volgende > 9999999)
                    Qumoutils::RaiseServerError(S("Er zijn geen vrije stamboeknummers meer in deze instelling"));
                // Pads with zeros to the form ZevenCijfers accepts: 413 becomes "0000413". The
                // counter moves on after its value is used.
                nummer = S("%1").arg(volgende++, 7, 10, QLatin1Char('0'));
                actie = S("Nieuw stamboeknummer %1 toegekend").arg(nummer);
            }
            eerder.finish();
            session.Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = :NUMMER, IU_VERANDERDDOOR = :QUMO_USER, "
                           "IU_VERANDERDOP = :QUMO_NOW WHERE IU_ID = :IU_ID"),
                         {{S("NUMMER"), nummer}, {S("IU_ID"), rij.Inschrijving}});
        }
        // When the enrolment was not found the number is still empty, and only the remark tells
        // what happened. The remark is cut to 255 characters.
        session.Exec(S("UPDATE JOBDATA SET J_SHORTTEXT2 = :NUMMER, J_EXTRALONGTEXT1 = :ACTIE WHERE J_ID = :J_ID"),
                     {{S("NUMMER"), nummer}, {S("ACTIE"), actie.left(255)}, {S("J_ID"), rij.JID}});
    }
    return TJobResult{};
}

// Marks an enrolment for any of three reasons: its number is not seven digits, another pupil has
// the same number, or the same pupil has a different number elsewhere in the school. Enrolments
// without a number are left out by the select.
TJobResult ExecuteControle(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, JobStamboekControle, 1);
    const int instelling = data.at(0).toInt();
    const int school = SchoolVan(session, JobStamboekControle, data.at(0));
    // This job has no Prepare, so it clears its own earlier rows; running it again gives a fresh
    // list.
    DeleteRows(session, JobStamboekControle, jobID);
    struct TInschrijving
    {
        int ID;
        int Leerling;
        QString Nummer;
    };
    QList<TInschrijving> alle;
    QSqlQuery q = session.Exec(S("SELECT IU_ID, IU_LEERLING_FK, IU_STAMBOEKNUMMER FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID "
                                 "AND IU_STAMBOEKNUMMER IS NOT NULL AND IU_STAMBOEKNUMMER <> '' ORDER BY IU_ID"),
                               {{S("SC_ID"), school}});
    while (q.next())
        alle << TInschrijving{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString().trimmed()};
    q.finish();
    // A set, because one enrolment can be found suspect several times but should give one row.
    QSet<int> verdacht;
    for (const TInschrijving& a : std::as_const(alle)) {
        if (!ZevenCijfers(a.Nummer))
            verdacht.insert(a.ID);
        // Each pair is met twice, once from either side, so marking only a.ID still marks both. If
        // pupils 1 and 2 both have "0000100", both enrolments are listed; one pupil with "0000100"
        // on two enrolments is not. The work grows with the square of the number of enrolments.
        for (const TInschrijving& b : std::as_const(alle)) {
            if (a.ID == b.ID)
                continue;
            if (a.Nummer == b.Nummer && a.Leerling != b.Leerling)
                verdacht.insert(a.ID);
            if (a.Leerling == b.Leerling && a.Nummer != b.Nummer)
                verdacht.insert(a.ID);
        }
    }
    // Walks the list and not the set, since a QSet has no fixed order; the rows thus come out by
    // enrolment id.
    for (const TInschrijving& a : std::as_const(alle))
        if (verdacht.contains(a.ID))
            session.InsertJobRow(JobStamboekControle, jobID, 0,
                                 {{S("J_INTEGER1"), instelling}, {S("J_INTEGER2"), a.ID}});
    return TJobResult{};
}

} // namespace

namespace Stamboekjobs {

void RegisterStamboekJobs(TEmbeddedServer& server)
{
    // No Clean is given for either job. Rows of an earlier run are removed when Prepare, or the
    // Execute of the check, starts again with the same job id.
    server.RegisterJobHandler(JobStamboekToekennen, {
                                                        .Prepare = &PrepareToekennen,
                                                        .Execute = &ExecuteToekennen,
                                                        .RightsKey = S("TStamboekToekennenForm"),
                                                    });

    server.RegisterJobHandler(JobStamboekControle,
                              {.Execute = &ExecuteControle, .RightsKey = S("TStamboekControleForm")});
}

} // namespace Stamboekjobs
