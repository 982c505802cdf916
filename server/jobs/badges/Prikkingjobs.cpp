/*
 * Compares card registrations with a time window and turns missing or late ones into absences, in
 * two steps that share the job's rows in JOBDATA. Voorbereiden finds the pupils of the checked
 * classes, takes each one's first registration inside the window and stores a row for those absent
 * or late. Uitvoeren, run later with the same job id, writes the absence code for the ticked rows
 * of one kind and marks them with it. The two steps read differently ordered job data: item 1 is
 * the class list in the first and the kind of rows in the second.
 */
#include "badges/Prikkingjobs.h"

#include "attendance/Afwezigheidsjobs.h"
#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantList>

#include <optional>

using Qumoutils::RaiseServerError;

namespace {

using namespace Prikkingjobs;

constexpr auto cRechten = "TAanwezigPrikkingForm";
constexpr auto cAfwezighedenRechten = "TLeerlingAfwezigForm";

// The times a registration is measured against. With 8:00, 8:25 and 9:15 a card at 8:24 is on
// time, one at 8:25 is late, and one at 9:20 is not seen, so the pupil counts as absent if there
// is no other.
struct TVenster
{
    QTime Vanaf;
    QTime Telaat;
    QTime Einde;

    // A default TVenster has three invalid times and so means "no window"; KlasVenster relies on
    // this.
    bool IsValid() const { return Vanaf.isValid() && Telaat.isValid() && Einde.isValid(); }
};

// Accepts a real date-time or its text, tried as ISO with milliseconds, as ISO without, and with a
// blank between date and time. Null or unreadable text gives an invalid value, which the callers
// test for.
QDateTime AsDateTime(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString();
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, S("yyyy-MM-dd HH:mm:ss"));
    return moment;
}

// Drops the date part of a stored moment. An invalid result makes the whole window invalid.
QTime AsTime(const QVariant& value)
{
    const QDateTime moment = AsDateTime(value);
    return moment.isValid() ? moment.time() : QTime();
}

// An item past the end of the list reads as an empty text instead of failing.
QString JobText(const QVariantList& data, int index)
{
    return index < data.size() ? data.at(index).toString() : QString();
}

// A missing item and an unreadable date both raise the bad-data error, so callers can use the
// result unchecked.
QDate JobDate(const QVariantList& data, int index)
{
    const QDate date = index < data.size() ? Afwezigheidskalender::AsDate(data.at(index)) : QDate();
    if (!date.isValid())
        Builtinjobs::RaiseBadJobData(JobOmzettingPrikkingen);
    return date;
}

// The id of the pupil code of the institution; raises for an unknown code.
int CodeID(TEmbeddedSession& session, int isID, const QString& code)
{
    // Only codes marked for pupils are found, and the lowest id wins when the institution has the
    // code twice.
    QSqlQuery q = session.Exec(S("SELECT AC_ID FROM ABSENTIECODE WHERE AC_INSTELLING_FK = :IS_ID AND AC_CODE = :CODE "
                                 "AND AC_LEERLING = '+' ORDER BY AC_ID"),
                               {{S("IS_ID"), isID}, {S("CODE"), code.trimmed()}});
    if (!q.next())
        RaiseServerError(S("Onbekende afwezigheidscode: %1").arg(code.trimmed()));
    return q.value(0).toInt();
}

// Reads items 3 to 5 and raises at the first that is no time, quoting the text as typed. An end
// equal to the begin is accepted; an earlier one is refused, so a window cannot run past midnight.
TVenster GetypteTijden(const QVariantList& data)
{
    TVenster venster;
    const QString teksten[] = {JobText(data, 3), JobText(data, 4), JobText(data, 5)};
    QTime* tijden[] = {&venster.Vanaf, &venster.Telaat, &venster.Einde};
    for (int i = 0; i < 3; ++i) {
        *tijden[i] = TijdUitTekst(teksten[i]);
        if (!tijden[i]->isValid())
            RaiseServerError(S("Ongeldige tijd: '%1'").arg(teksten[i]));
    }
    if (venster.Einde < venster.Vanaf)
        RaiseServerError(S("Het einde ligt voor het begin van de controle."));
    return venster;
}

// The window of a class on the date's weekday and half day; invalid when
// the class has none or it has no times there.
TVenster KlasVenster(TEmbeddedSession& session, int klasID, const QDate& datum, int dagdeel)
{
    const int dag = datum.dayOfWeek();
    // Only Monday to Friday, days 1 to 5, have window columns.
    if (dag > 5)
        return {};
    // Column names cannot be bound as parameters, so the name is put together from a number and
    // fixed texts: Tuesday afternoon reads TV_D2NMSTARTSCAN, TV_D2NMSTARTLES and TV_D2NMEINDELES.
    const QString prefix = S("TV_D%1%2").arg(dag).arg(dagdeel == 2 ? S("NM") : S("VM"));
    QSqlQuery q = session.Exec(S("SELECT %1STARTSCAN, %1STARTLES, %1EINDELES FROM TIJDSVENSTER "
                                 "JOIN KLAS ON KL_TIJDSVENSTER_FK = TV_ID WHERE KL_ID = :KL_ID")
                                   .arg(prefix),
                               {{S("KL_ID"), klasID}});
    if (!q.next())
        return {};
    return {AsTime(q.value(0)), AsTime(q.value(1)), AsTime(q.value(2))};
}

// The code of a dated absence that covers the half day of the enrolment;
// empty when none.
QString BestaandeCode(TEmbeddedSession& session, int iuID, const QDate& datum, int dagdeel)
{
    // The query narrows by whole days only; the loop below decides on the half day, and the
    // covering absence with the lowest AF_ID gives the code.
    QSqlQuery q = session.Exec(S("SELECT AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AC_CODE FROM AFWEZIGHEID "
                                 "JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP "
                                 "WHERE AF_INUIT_FK = :IU_ID AND AF_VANWEEKDAG = 0 AND AF_VAN <= :DATUM "
                                 "AND AF_TOT >= :DATUM ORDER BY AF_ID"),
                               {{S("IU_ID"), iuID}, {S("DATUM"), datum}});
    // Numbers half days in one running count: twice the day number, plus 1 for an afternoon. Part
    // 0 means the whole day, so it reads as morning at the begin and as afternoon at the end. An
    // absence on day d from part 2 to part 0 runs from 2d + 1 to 2d + 1 and covers just the
    // afternoon.
    const auto half = [](const QDate& d, int uur, bool eind) {
        const int deel = uur == 0 ? (eind ? 2 : 1) : uur;
        return d.toJulianDay() * 2 + (deel == 2 ? 1 : 0);
    };
    const qint64 gevraagd = half(datum, dagdeel, false);
    while (q.next()) {
        const qint64 van = half(Afwezigheidskalender::AsDate(q.value(0)), q.value(1).toInt(), false);
        const qint64 tot = half(Afwezigheidskalender::AsDate(q.value(2)), q.value(3).toInt(), true);
        if (van <= gevraagd && gevraagd <= tot)
            return q.value(4).toString();
    }
    return {};
}

// The first registration of the pupil at a reader of the groups between
// the window's begin and end; none when there is none.
std::optional<QDateTime> EersteRegistratie(TEmbeddedSession& session, int llID, const QDate& datum, int groepen,
                                           const TVenster& venster)
{
    // One shared bit is enough: mask 5 accepts readers of group 0 and of group 2, and mask 0
    // matches no reader. The bounds take in the whole day; the exact times are compared in the
    // loop.
    QSqlQuery q = session.Exec(S("SELECT CT_VERANDERDOP FROM CARDDATA "
                                 "JOIN CARDREADER ON RC_ID = CT_CARDREADER_FK "
                                 "WHERE CT_SOURCETYPE = 1 AND CT_SOURCE_FK = :LL_ID AND (RC_VLAGGEN & :GROEPEN) <> 0 "
                                 "AND CT_VERANDERDOP >= :VAN AND CT_VERANDERDOP < :TOT"),
                               {{S("LL_ID"), llID},
                                {S("GROEPEN"), groepen},
                                {S("VAN"), datum},
                                {S("TOT"), datum.addDays(1)}});
    std::optional<QDateTime> eerste;
    while (q.next()) {
        const QDateTime moment = AsDateTime(q.value(0));
        // Both ends of the window count, to the fraction of a second: with an end of 9:15 a card
        // at 9:15:00 is taken and one at 9:15:01 is not.
        if (!moment.isValid() || moment.date() != datum || moment.time() < venster.Vanaf
            || moment.time() > venster.Einde)
            continue;
        // The query has no order, so the earliest moment is kept here.
        if (!eerste || moment < *eerste)
            eerste = moment;
    }
    return eerste;
}

// Checks all the job data first, then replaces the job's rows class by class. Pupils who were on
// time get no row.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRechten), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() < 10)
        Builtinjobs::RaiseBadJobData(JobOmzettingPrikkingen);
    const int isID = Builtinjobs::JobInt(data, 0, JobOmzettingPrikkingen);
    TIDList klassen;
    klassen.SetAsString(JobText(data, 1));
    const QDate datum = JobDate(data, 2);
    // The id is not used here; the call refuses an unknown code now, before the user has gone
    // through a list that could not be carried out.
    CodeID(session, isID, JobText(data, 6));
    const int soort = Builtinjobs::JobInt(data, 7, JobOmzettingPrikkingen);
    int dagdeel = Builtinjobs::JobInt(data, 8, JobOmzettingPrikkingen);
    const int groepen = Builtinjobs::JobInt(data, 9, JobOmzettingPrikkingen);
    // The half day must be 1 or 2 even with typed times, which replace it below.
    if (isID <= 0 || (soort != 0 && soort != 1) || (dagdeel != 1 && dagdeel != 2))
        Builtinjobs::RaiseBadJobData(JobOmzettingPrikkingen);
    if (klassen.IsEmpty())
        RaiseServerError(S("Geen klas(sen) geselecteerd!"));
    TVenster getypt;
    if (soort == 0) {
        getypt = GetypteTijden(data);
        // The begin time decides: 11:59 gives the morning, 12:00 the afternoon. The half day in
        // the data is then ignored.
        dagdeel = getypt.Vanaf < QTime(12, 0) ? 1 : 2;
    }
    // After the checks, so that refused data leaves the earlier list in place.
    Builtinjobs::ClearJobRows(session, JobOmzettingPrikkingen, jobID);

    for (const int klasID : klassen.IDs()) {
        const TVenster venster = soort == 0 ? getypt : KlasVenster(session, klasID, datum, dagdeel);
        // Skipping the class matters: without a window no registration could match, and its pupils
        // would all be listed as absent.
        if (!venster.IsValid())
            continue;
        // DISTINCT keeps a pupil with two career lines in the class on that date to one row. The
        // rows are made per class, so a pupil in two checked classes gets one for each. A class of
        // another institution yields nobody.
        QSqlQuery q = session.Exec(
            S("SELECT DISTINCT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, KL_CODE FROM KLAS "
              "JOIN KLASGROEP ON KG_KLAS_FK = KL_ID JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID "
              "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "WHERE KL_ID = :KL_ID AND KL_INSTELLING_FK = :IS_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
              "ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID"),
            {{S("KL_ID"), klasID}, {S("IS_ID"), isID}, {S("DATUM"), datum}});
        // Holds a copy of the query's row, so that the query can be finished before the queries
        // and inserts per pupil.
        struct TLeerling
        {
            int LL;
            int IU;
            QString Naam, Voornaam, Stamboek, Klas;
        };
        QList<TLeerling> leerlingen;
        while (q.next())
            leerlingen.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                               q.value(4).toString(), q.value(5).toString()});
        q.finish();
        for (const TLeerling& ll : std::as_const(leerlingen)) {
            const std::optional<QDateTime> eerste = EersteRegistratie(session, ll.LL, datum, groepen, venster);
            // Stays 0 for a pupil who was on time.
            int soortRij = 0;
            if (!eerste)
                soortRij = RecordAfwezig;
            else if (eerste->time() >= venster.Telaat)
                soortRij = RecordTelaat;
            if (soortRij == 0)
                continue;
            // Looked up only for pupils who get a row. A code found here sets J_BOOLEAN1 to "-",
            // so the row starts unticked and the existing absence is not overwritten.
            const QString code = BestaandeCode(session, ll.IU, datum, dagdeel);
            TParamValues velden = {{S("J_INTEGER1"), ll.LL},
                                   {S("J_INTEGER2"), ll.IU},
                                   {S("J_INTEGER3"), dagdeel},
                                   {S("J_INTEGER4"), klasID},
                                   {S("J_TEXT1"), ll.Naam.left(50)},
                                   {S("J_TEXT2"), ll.Voornaam.left(50)},
                                   {S("J_TEXT3"), ll.Stamboek.left(50)},
                                   {S("J_SHORTTEXT1"), ll.Klas.left(10)},
                                   {S("J_SHORTTEXT2"), code.isEmpty() ? QVariant() : QVariant(code.left(10))},
                                   {S("J_BOOLEAN1"), code.isEmpty() ? S("+") : S("-")}};
            // A row for an absent pupil has no moment, so the column is left out.
            if (eerste)
                velden.append({S("J_LONGTEXT1"), eerste->toString(S("yyyy-MM-ddTHH:mm:ss.zzz"))});
            session.InsertJobRow(JobOmzettingPrikkingen, jobID, soortRij, velden);
        }
    }
}

// Works on the rows left by Voorbereiden under the same job id; without them it changes nothing.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRechten), urEdit);
    session.RequireRight(S(cAfwezighedenRechten), urEdit);
    const QVariantList data = jobData.toList();
    // Seven items are needed because the code is item 6; the times in items 3 to 5 are not read
    // here.
    if (data.size() < 7)
        Builtinjobs::RaiseBadJobData(JobOmzettingPrikkingen);
    const int isID = Builtinjobs::JobInt(data, 0, JobOmzettingPrikkingen);
    const int soort = Builtinjobs::JobInt(data, 1, JobOmzettingPrikkingen);
    const QDate datum = JobDate(data, 2);
    if (soort != RecordAfwezig && soort != RecordTelaat)
        Builtinjobs::RaiseBadJobData(JobOmzettingPrikkingen);
    const QString code = JobText(data, 6).trimmed();
    // Resolved before the first row is touched, so an unknown code stops the run with nothing
    // written.
    const int codeID = CodeID(session, isID, code);

    // Both the tick and the empty code are required: a ticked row that already shows a code is
    // passed over.
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER2, J_INTEGER3 FROM JOBDATA "
                                 "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = :SOORT "
                                 "AND J_BOOLEAN1 = '+' AND (J_SHORTTEXT2 IS NULL OR J_SHORTTEXT2 = '') ORDER BY J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobOmzettingPrikkingen}, {S("SOORT"), soort}});
    struct TRij
    {
        int J;
        int IU;
        int Dagdeel;
    };
    QList<TRij> rijen;
    // Any value other than 2 counts as the morning.
    while (q.next())
        rijen.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt() == 2 ? 2 : 1});
    q.finish();
    for (const TRij& rij : std::as_const(rijen)) {
        // The rows hold no date, so the one in this step's data is used; it has to be the date the
        // list was prepared for.
        Afwezigheidsjobs::OverwriteHalf(session, rij.IU, isID, datum, rij.Dagdeel, codeID, QVariant());
        // Storing the code also marks the row as done: a second run no longer selects it.
        session.Exec(S("UPDATE JOBDATA SET J_SHORTTEXT2 = :CODE WHERE J_ID = :J_ID"),
                     {{S("CODE"), code.left(10)}, {S("J_ID"), rij.J}});
    }
    return {};
}

} // namespace

namespace Prikkingjobs {

QTime TijdUitTekst(const QString& text)
{
    // One or two digits on each side, with blanks allowed around them: "8: 5" gives 8:05. The
    // pattern is static, so it is built once.
    static const QRegularExpression patroon(S("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = patroon.match(text);
    if (!match.hasMatch())
        return {};
    // The pattern lets "25:00" through; QTime checks the range and returns an invalid time for it.
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

// Unlike a job that only builds a list, prepare and execute are separate functions here: the first
// proposes rows, the second writes absences.
void RegisterPrikkingJobs(TEmbeddedServer& server)
{
    // The handler checks the screen's rights and those of the absences.
    server.RegisterJobHandler(JobOmzettingPrikkingen,
                              {
                                  .Prepare = &Voorbereiden,
                                  .Execute = &Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Prikkingjobs
