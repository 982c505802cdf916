/*
 * Looks up the pupils of an institution whose absence codes call for follow-up, from the start of
 * the school year to a given date. Execute reads the request, selects one career line per
 * enrolment and runs the chosen check on each enrolment. Tel counts half days with a code, while
 * HalveDagen feeds ZPeriodes, which groups illness days into runs. Enrolments that pass the check
 * become job rows with their counts; the check on dates writes its own kind of row and ends early.
 */
#include "attendance/Opvolgingcodesjobs.h"

#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using namespace Opvolgingcodesjobs;

// The checks a request can ask for at position 3 of the job data. Execute refuses other numbers,
// so a new check has to be added to its list as well as to the branches.
constexpr int cCheckCode = 0;
constexpr int cCheckTopsport = 2;
constexpr int cCheckZPeriodes = 6;
constexpr int cCheckVierZPeriodes = 7;
constexpr int cCheckDatums = 8;
constexpr int cCheckTelling = 9;
constexpr int cCheckTucht = 10;
// Row types in JOBDATA: 1 for a pupil with counts, 2 for a row with dates only. The columns mean
// different things in the two types.
constexpr int cRij = 1;
constexpr int cDatumRij = 2;
// A parents' note covers at most this many school days of illness, and
// this many notes a school year.
constexpr int cLesdagenPerBriefje = 3;
// Serves two checks with different limits: one reports when there are more runs than notes, the
// other as soon as the last note is used.
constexpr int cBriefjesPerJaar = 4;
// The half days of C a top-sport statute allows, when the server has no
// setting "TopsportCCodes" ("A=130;B=40": statute code = half days).
constexpr auto cTopsportStandaard = "A=130;B=40";

// The column a counting mode compares: 0 the Zerozu code, 1 the
// institution's own code, 2 the Discimus code.
QString Kolom(int telwijze)
{
    switch (telwijze) {
    case 0:
        return S("LAF_CODE");
    case 1:
        return S("LAF_CODEEIGEN");
    case 2:
        return S("LAF_CODEDISCIMUS");
    default:
        Builtinjobs::RaiseBadJobData(JobOpzoekenOpvolgingCodes);
    }
}

// Eigen counts the half days of the enrolment itself, Andere those of the same pupil at other
// schools.
struct TTelling
{
    int Eigen = 0;
    int Andere = 0;
};

// Counts the half days with one code between two dates, both included. The column is trimmed in
// the SQL but the code is not, so the caller passes it trimmed. Half days under another enrolment
// at the same school fall in neither count.
TTelling Tel(TEmbeddedSession& session, const QString& kolom, const QString& code, int iuID, int llID, int scID,
             const QDate& van, const QDate& tot)
{
    TTelling telling;
    const TParamValues params{{S("IU_ID"), iuID}, {S("LL_ID"), llID}, {S("SC_ID"), scID},
                              {S("CODE"), code},  {S("VAN"), van},    {S("TOT"), tot}};
    QSqlQuery eigen = session.Exec(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = :IU_ID "
                                     "AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT AND TRIM(") +
                                       kolom + S(") = :CODE"),
                                   params);
    telling.Eigen = eigen.next() ? eigen.value(0).toInt() : 0;
    // Goes through the pupil instead of the enrolment, and leaves out the own school so that no
    // half day is counted twice.
    QSqlQuery andere = session.Exec(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID JOIN INUIT ON IU_ID = LAF_INUIT_FK "
                                      "WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK <> :SC_ID "
                                      "AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT AND TRIM(") +
                                        kolom + S(") = :CODE"),
                                    params);
    telling.Andere = andere.next() ? andere.value(0).toInt() : 0;
    return telling;
}

// The half days of C each top-sport statute allows.
QHash<QString, int> TopsportLimieten(TEmbeddedSession& session)
{
    // A missing setting and a blank one both lead to the default text.
    QSqlQuery q = session.Exec(S("SELECT SI_WAARDE FROM SERVERINSTELLING WHERE SI_NAAM = 'TopsportCCodes'"));
    QString tekst = q.next() ? q.value(0).toString().trimmed() : QString();
    if (tekst.isEmpty())
        tekst = S(cTopsportStandaard);
    // "A=130;B=40" gives A 130 and B 40. A part whose number cannot be read is skipped, and of two
    // parts with the same statute the last one counts. Keys are in capitals because Execute looks
    // the statute up in capitals.
    QHash<QString, int> limieten;
    for (const QString& deel : tekst.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int aantal = deel.section(QLatin1Char('='), 1).trimmed().toInt(&ok);
        if (ok)
            limieten.insert(deel.section(QLatin1Char('='), 0, 0).trimmed().toUpper(), aantal);
    }
    return limieten;
}

// The dates of an enrolment's half days with the Zerozu code, in order
// (the morning before the afternoon).
QList<QDate> HalveDagen(TEmbeddedSession& session, const QString& code, int iuID, const QDate& van, const QDate& tot)
{
    QSqlQuery q = session.Exec(S("SELECT LAF_DATUM FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = :IU_ID "
                                 "AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT AND TRIM(LAF_CODE) = :CODE "
                                 "ORDER BY LAF_DATUM, CASE WHEN LAF_DAGDEEL = 'V' THEN 0 ELSE 1 END, LAF_ID"),
                               {{S("IU_ID"), iuID}, {S("VAN"), van}, {S("TOT"), tot}, {S("CODE"), code}});
    QList<QDate> datums;
    while (q.next())
        datums << Afwezigheidskalender::AsDate(q.value(0));
    return datums;
}

// Aantal counts all runs, Lang only those of more than cLesdagenPerBriefje days, so Lang is never
// above Aantal.
struct TZPeriodes
{
    int Aantal = 0;
    int Lang = 0; // longer than a note covers
};

// Runs of days with Z: a day follows the one before on the next day, or
// on Monday after a Friday.
TZPeriodes ZPeriodes(const QList<QDate>& halveDagen)
{
    TZPeriodes periodes;
    QDate vorige;
    int dagen = 0;
    // Closes the current run and counts it. With no days yet it does nothing, which covers the
    // first date and an empty list.
    const auto sluit = [&] {
        if (dagen > 0) {
            ++periodes.Aantal;
            if (dagen > cLesdagenPerBriefje)
                ++periodes.Lang;
        }
    };
    for (const QDate& dag : halveDagen) {
        // The afternoon of a day already counted; a run is measured in days, so it must not add to
        // the length.
        if (dag == vorige)
            continue;
        // Only a weekend is bridged. A holiday or a school day without the code between two dates
        // starts a new run.
        const bool volgt = vorige.isValid()
                           && (vorige.daysTo(dag) == 1 || (vorige.dayOfWeek() == Qt::Friday && vorige.daysTo(dag) == 3));
        if (!volgt) {
            sluit();
            dagen = 0;
        }
        ++dagen;
        vorige = dag;
    }
    // The last run has no following date to close it, so it is counted here.
    sluit();
    return periodes;
}

// Handles one request. The job data holds the code, institution, end date and check, then the
// counting mode, threshold, enrolment and a flag to count only the own enrolment; the last four
// are optional.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // Read right on one of three screens is enough. The first two are only tested, and the third
    // is demanded when both are missing.
    if ((session.UserRights(S("TTBrowseBCodeLeerlingForm")) & urRead) == 0
        && (session.UserRights(S("TLLMeldingProbAfwForm")) & urRead) == 0)
        session.RequireRight(S("TOpvolgingCodesForm"), urRead);
    const QVariantList data = jobData.toList();
    const QString code = data.value(0).toString().trimmed();
    const int isID = Builtinjobs::JobInt(data, 1, JobOpzoekenOpvolgingCodes);
    const QDate tot = Afwezigheidskalender::AsDate(data.value(2));
    const int check = Builtinjobs::JobInt(data, 3, JobOpzoekenOpvolgingCodes);
    // Only the discipline check may come without a code, because it counts the fixed codes T and
    // U.
    if (!tot.isValid() || (check != cCheckTucht && code.isEmpty()))
        Builtinjobs::RaiseBadJobData(JobOpzoekenOpvolgingCodes);
    if (check != cCheckCode && check != cCheckTopsport && check != cCheckZPeriodes && check != cCheckVierZPeriodes
        && check != cCheckDatums && check != cCheckTelling && check != cCheckTucht)
        RaiseServerError(S("Serverjob 19: de controle %1 wordt niet ondersteund.").arg(check));
    // One enrolment only (the report of that enrolment asks it).
    const int enkelIU = data.size() > 6 && data.value(6).typeId() != QMetaType::Bool ? data.value(6).toInt() : -1;
    // A counting mode comes as a number; the pupil lists send a flag there
    // and count by the Zerozu code.
    const QVariant modus = data.value(4);
    // Only a real value that is not a flag, in the counting check, switches on the mode, the
    // threshold and the own-enrolment flag. In the other cases the Zerozu code is compared and no
    // threshold applies.
    const bool metTelwijze = check == cCheckTelling && modus.typeId() != QMetaType::Bool && modus.isValid();
    const int telwijze = metTelwijze ? Builtinjobs::JobInt(data, 4, JobOpzoekenOpvolgingCodes) : 0;
    // -1 means no threshold. Once a counting mode is given, a missing threshold reads as 0, which
    // asks for at least one half day.
    const int drempel = metTelwijze ? data.value(5).toInt() : -1;
    const bool enkelEigen = metTelwijze && data.value(7).toBool();
    const QString kolom = Kolom(telwijze);
    const QDate van = Dbchecks::GetSchooljaarStartFrom(tot);

    // Comes after the checks on the request, so a request they refuse does not clear the rows of
    // an earlier run.
    Builtinjobs::ClearJobRows(session, JobOpzoekenOpvolgingCodes, jobID);
    // Makes an unknown institution an error. The main query would just return nothing, which looks
    // the same as no pupils to report.
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), isID}});
    if (!is.next())
        RaiseServerError(S("De instelling %1 bestaat niet.").arg(isID));
    // The subquery picks one career line per enrolment: the latest in this institution that
    // overlaps the period. A pupil who changed class therefore appears once, with the last class
    // up to the date. An enrolment without such a line drops out through the join. A negative :IU
    // turns the filter on a single enrolment off.
    QSqlQuery q = session.Exec(
        S("SELECT IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMUITSCHRIJVING, LL_NAAM, LL_VOORNAAM, LB_KLASNUMMER, "
          "KL_ID, KL_CODE, KG_CODE "
          "FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN INSTELLING ON IS_ID = :IS_ID AND IS_SCHOOL_FK = IU_SCHOOL_FK "
          "JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK "
          "JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK WHERE L.LB_INUIT_FK = IU_ID AND K.KL_INSTELLING_FK = :IS_ID "
          "AND L.LB_VAN <= :TOT AND L.LB_TOT >= :VAN ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1) "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "WHERE IU_DATUMINSCHRIJVING <= :TOT AND IU_DATUMUITSCHRIJVING >= :VAN AND (:IU < 0 OR IU_ID = :IU) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID"),
        {{S("IS_ID"), isID}, {S("VAN"), van}, {S("TOT"), tot}, {S("IU"), enkelIU > 0 ? enkelIU : -1}});
    // Velden collects the columns of the job row to write; the three ids beside it are the same
    // enrolment, pupil and school as plain numbers for the counting queries.
    struct TRij
    {
        TParamValues Velden;
        int IU = 0;
        int LL = 0;
        int SC = 0;
    };
    QList<TRij> rijen;
    while (q.next())
        rijen.append({{{S("J_INTEGER1"), q.value(1)},
                       {S("J_INTEGER2"), q.value(7)},
                       {S("J_INTEGER3"), q.value(6)},
                       {S("J_INTEGER5"), q.value(0)},
                       {S("J_INTEGER6"), q.value(2)},
                       {S("J_TEXT1"), q.value(4)},
                       {S("J_TEXT2"), q.value(5)},
                       {S("J_SHORTTEXT1"), q.value(8)},
                       {S("J_SHORTTEXT2"), q.value(9)},
                       {S("J_DATE1"), Afwezigheidskalender::AsDate(q.value(3))}},
                      q.value(0).toInt(),
                      q.value(1).toInt(),
                      q.value(2).toInt()});
    if (check == cCheckDatums) {
        // The first, tenth and thirtieth half day with the code.
        for (const TRij& rij : std::as_const(rijen)) {
            // Counts from zero, so the tenth half day is at 9 and the thirtieth at 29. An
            // enrolment with 12 half days gets the first two dates and a null third; one with none
            // gets no row.
            const QList<QDate> dagen = HalveDagen(session, code, rij.IU, van, tot);
            if (dagen.isEmpty())
                continue;
            session.InsertJobRow(JobOpzoekenOpvolgingCodes, jobID, cDatumRij,
                                 {{S("J_INTEGER5"), rij.IU},
                                  {S("J_DATE1"), dagen.value(0)},
                                  {S("J_DATE2"), dagen.size() >= 10 ? QVariant(dagen.value(9)) : QVariant()},
                                  {S("J_DATE3"), dagen.size() >= 30 ? QVariant(dagen.value(29)) : QVariant()}});
        }
        return {};
    }
    // Read once before the loop, and only for the check that uses it.
    const QHash<QString, int> limieten = check == cCheckTopsport ? TopsportLimieten(session) : QHash<QString, int>();
    for (TRij& rij : rijen) {
        int totaal = 0;
        // Stays true for the checks without a rule of their own; those are filtered on the total
        // after the branches.
        bool tonen = true;
        if (check == cCheckTopsport) {
            // The statute of the enrolment's last career line up to the date.
            QSqlQuery st = session.Exec(S("SELECT P_CODE FROM LOOPBAAN JOIN PARMTAB ON P_ID = LB_TOPSPORTSTATUUT_FKP "
                                          "WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :TOT "
                                          "ORDER BY LB_VAN DESC, LB_ID DESC LIMIT 1"),
                                        {{S("IU_ID"), rij.IU}, {S("TOT"), tot}});
            const QString statuut = st.next() ? st.value(0).toString().trimmed().toUpper() : QString();
            const TTelling c = Tel(session, S("LAF_CODE"), S("C"), rij.IU, rij.LL, rij.SC, van, tot);
            totaal = c.Eigen + c.Andere;
            // Reaching the limit is still allowed: with A=130, a total of 130 is not shown and 131
            // is. A statute not in the list has limit 0, so one half day of C is enough.
            tonen = totaal > limieten.value(statuut, 0);
            // J_INTEGER9 and J_INTEGER10 carry the separate T and U counts in the discipline
            // check. The other checks write 0 there, so their rows have the same columns.
            rij.Velden.append({S("J_INTEGER9"), 0});
            rij.Velden.append({S("J_INTEGER10"), 0});
            rij.Velden.append({S("J_INTEGER7"), c.Eigen});
            rij.Velden.append({S("J_INTEGER8"), c.Andere});
        } else if (check == cCheckZPeriodes || check == cCheckVierZPeriodes) {
            const TZPeriodes z = ZPeriodes(HalveDagen(session, S("Z"), rij.IU, van, tot));
            // One check reports more than four runs or any run of over three days, with the number
            // of long runs as total. The other reports from the fourth run on, with all runs as
            // total. Four short runs appear only in the second.
            if (check == cCheckZPeriodes) {
                totaal = z.Lang;
                tonen = z.Aantal > cBriefjesPerJaar || z.Lang > 0;
            } else {
                totaal = z.Aantal;
                tonen = z.Aantal >= cBriefjesPerJaar;
            }
            rij.Velden.append({S("J_INTEGER9"), 0});
            rij.Velden.append({S("J_INTEGER10"), 0});
            rij.Velden.append({S("J_INTEGER7"), z.Aantal});
            rij.Velden.append({S("J_INTEGER8"), 0});
        } else if (check == cCheckTucht) {
            const TTelling t = Tel(session, kolom, S("T"), rij.IU, rij.LL, rij.SC, van, tot);
            const TTelling u = Tel(session, kolom, S("U"), rij.IU, rij.LL, rij.SC, van, tot);
            // Only the own enrolment counts towards the total. Half days at other schools are
            // reported in J_INTEGER8 but do not decide whether the row appears.
            totaal = t.Eigen + u.Eigen;
            rij.Velden.append({S("J_INTEGER9"), t.Eigen});
            rij.Velden.append({S("J_INTEGER10"), u.Eigen});
            rij.Velden.append({S("J_INTEGER7"), totaal});
            rij.Velden.append({S("J_INTEGER8"), t.Andere + u.Andere});
        } else {
            const TTelling telling = Tel(session, kolom, code, rij.IU, rij.LL, rij.SC, van, tot);
            // With 6 own half days, 5 elsewhere and a threshold of 10, the total is 11 and the row
            // is shown; counting only the own enrolment gives 6 and it is not.
            totaal = metTelwijze && !enkelEigen ? telling.Eigen + telling.Andere : telling.Eigen;
            rij.Velden.append({S("J_INTEGER9"), 0});
            rij.Velden.append({S("J_INTEGER10"), 0});
            rij.Velden.append({S("J_INTEGER7"), telling.Eigen});
            rij.Velden.append({S("J_INTEGER8"), telling.Andere});
        }
        // The total has to exceed the threshold, so a total equal to it is left out.
        if (!tonen || (drempel >= 0 && totaal <= drempel))
            continue;
        // The pupil lists show the pupils who have the code; a report asks
        // for its own enrolment whatever its count.
        if (drempel < 0 && enkelIU <= 0 && totaal == 0 && (check == cCheckCode || check == cCheckTelling || check == cCheckTucht))
            continue;
        // Added last, once the row is certain to be written, so J_INTEGER4 holds the same total
        // that the filters tested.
        rij.Velden.append({S("J_INTEGER4"), totaal});
        session.InsertJobRow(JobOpzoekenOpvolgingCodes, jobID, cRij, rij.Velden);
    }
    return {};
}

} // namespace

namespace Opvolgingcodesjobs {

// Registers the lookup as a job with only an Execute step; its rows are made in one go and the
// Clean step does nothing.
void RegisterOpvolgingcodesJobs(TEmbeddedServer& server)
{
    // The handler checks the read right of the screens that ask for it.
    server.RegisterJobHandler(
        JobOpzoekenOpvolgingCodes,
        {.Execute = &Execute, .Clean = [](TEmbeddedSession&, int, const QVariant&) {}, .RightsKey = S("*")});
}

} // namespace Opvolgingcodesjobs
