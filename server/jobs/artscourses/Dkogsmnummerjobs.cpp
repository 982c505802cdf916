/*
 * Checks the phone numbers of a school's enrolled pupils and keeps a job row for each pupil with
 * at least one number that fails. The job handler takes one enrolment per pupil, puts each number
 * through Opmerking, which in turn asks IsBelgischGSMNummer, and starts writing only when the
 * whole result has been read. Both helpers work on text alone and need no session.
 */
#include "Dkogsmnummerjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace Dkogsmnummerjobs {

namespace {

constexpr auto cRights = "TDKOCheckLeerlingGSMNummerForm";

// One number of a pupil; an empty Opmerking means that it is in order, not filled in or not
// checked.
struct TNummer
{
    QString Nummer;
    QString Opmerking;
};

TJobResult NakijkenGSMNummers(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        Builtinjobs::RaiseBadJobData(JobNakijkenGSMNummers);
    const int school = Builtinjobs::JobInt(data, 0, JobNakijkenGSMNummers);
    Builtinjobs::JobInt(data, 1, JobNakijkenGSMNummers);
    const bool noodtelefoon = Builtinjobs::JobInt(data, 2, JobNakijkenGSMNummers) == 1;
    const QDate datum = Builtinjobs::DateOf(data.at(3));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobNakijkenGSMNummers);

    Builtinjobs::ClearJobRows(session, JobNakijkenGSMNummers, jobID);
    // One enrolment per pupil: the latest one running on the date.
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, IU_ID, LL_GSM, LL_VADERGSM, LL_MOEDERGSM, LL_NOODTELEFOON FROM INUIT "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM "
          "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :DATUM) "
          "AND IU_ID = (SELECT MAX(I.IU_ID) FROM INUIT I WHERE I.IU_LEERLING_FK = LL_ID AND I.IU_SCHOOL_FK = :SC "
          "AND I.IU_DATUMINSCHRIJVING <= :DATUM "
          "AND (I.IU_DATUMUITSCHRIJVING IS NULL OR I.IU_DATUMUITSCHRIJVING >= :DATUM)) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID"),
        {{S("SC"), school}, {S("DATUM"), datum}});
    struct TRij
    {
        QVariant Leerling;
        QVariant Inschrijving;
        // Index 0 to 3 follows the select list from LL_GSM to LL_NOODTELEFOON and ends up in
        // J_TEXT1 to J_TEXT4, so query, loop and insert must keep the same order.
        TNummer Nummers[4];
    };
    QList<TRij> rijen;
    while (q.next()) {
        TRij rij{q.value(0), q.value(1), {}};
        bool fout = false;
        for (int i = 0; i < 4; ++i) {
            const QString nummer = q.value(2 + i).toString().trimmed();
            rij.Nummers[i].Nummer = nummer;
            // An emergency phone that need not be checked is still stored with the row, but it
            // gets no remark and cannot put the pupil on the list by itself.
            if (i == 3 && !noodtelefoon)
                continue;
            rij.Nummers[i].Opmerking = Opmerking(nummer);
            fout = fout || !rij.Nummers[i].Opmerking.isEmpty();
        }
        if (fout)
            rijen << rij;
    }
    for (const TRij& rij : std::as_const(rijen)) {
        TParamValues waarden{{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                             {S("J_JOBID"), jobID},
                             {S("J_JOBTYPE"), JobNakijkenGSMNummers},
                             {S("J_INTEGER1"), rij.Leerling},
                             {S("J_INTEGER2"), rij.Inschrijving}};
        for (int i = 0; i < 4; ++i) {
            // The number is cut to 50 characters and the remark to 80 before they are bound.
            waarden.append({S("T%1").arg(i + 1), rij.Nummers[i].Nummer.left(50)});
            waarden.append({S("L%1").arg(i + 1), rij.Nummers[i].Opmerking.left(80)});
        }
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_INTEGER1, J_INTEGER2, J_TEXT1, J_TEXT2, "
                       "J_TEXT3, J_TEXT4, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4) VALUES (:J_ID, :J_JOBID, "
                       ":J_JOBTYPE, :J_INTEGER1, :J_INTEGER2, :T1, :T2, :T3, :T4, :L1, :L2, :L3, :L4)"),
                     waarden);
    }
    return {};
}

} // namespace

// The separators go first, so that a prefix is recognised however the number is spaced; both
// prefixes then become a leading 0. "+32 475/12.34.56" turns into "+32475123456" and then
// "0475123456", ten digits in all, which matches.
bool IsBelgischGSMNummer(const QString& nummer)
{
    QString kaal = nummer;
    kaal.remove(QRegularExpression(S("[\\s./()\\-]")));
    if (kaal.startsWith(S("+32")))
        kaal = S("0") + kaal.mid(3);
    else if (kaal.startsWith(S("0032")))
        kaal = S("0") + kaal.mid(4);
    static const QRegularExpression cGSM(S("^04[5-9][0-9]{7}$"));
    return cGSM.match(kaal).hasMatch();
}

QString Opmerking(const QString& nummer)
{
    // A blank number gets no remark, so a pupil is not listed for a phone that was left empty.
    if (nummer.trimmed().isEmpty() || IsBelgischGSMNummer(nummer))
        return QString();
    return S("Geen geldig Belgisch GSM nummer");
}

void RegisterDkogsmnummerJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobNakijkenGSMNummers,
                              {
                                  .Execute = NakijkenGSMNummers,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });
}

} // namespace Dkogsmnummerjobs
