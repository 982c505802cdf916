#include "attendance/Opvolgingcodesjobs.h"

#include "attendance/Afwezigheidskalender.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"

#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using namespace Opvolgingcodesjobs;

constexpr int cCheckCode = 0;
constexpr int cCheckTelling = 9;
constexpr int cCheckTucht = 10;
constexpr int cRij = 1;

QString S(const char* text)
{
    return QString::fromLatin1(text);
}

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

struct TTelling
{
    int Eigen = 0;
    int Andere = 0;
};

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
    QSqlQuery andere = session.Exec(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID JOIN INUIT ON IU_ID = LAF_INUIT_FK "
                                      "WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK <> :SC_ID "
                                      "AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT AND TRIM(") +
                                        kolom + S(") = :CODE"),
                                    params);
    telling.Andere = andere.next() ? andere.value(0).toInt() : 0;
    return telling;
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if ((session.UserRights(S("TTBrowseBCodeLeerlingForm")) & urRead) == 0)
        session.RequireRight(S("TOpvolgingCodesForm"), urRead);
    const QVariantList data = jobData.toList();
    const QString code = data.value(0).toString().trimmed();
    const int isID = Builtinjobs::JobInt(data, 1, JobOpzoekenOpvolgingCodes);
    const QDate tot = Afwezigheidskalender::AsDate(data.value(2));
    const int check = Builtinjobs::JobInt(data, 3, JobOpzoekenOpvolgingCodes);
    if (!tot.isValid() || (check != cCheckTucht && code.isEmpty()))
        Builtinjobs::RaiseBadJobData(JobOpzoekenOpvolgingCodes);
    if (check != cCheckCode && check != cCheckTelling && check != cCheckTucht)
        RaiseServerError(S("Serverjob 19: de controle %1 wordt niet ondersteund.").arg(check));
    // A counting mode comes as a number; the pupil lists send a flag there
    // and count by the Zerozu code.
    const QVariant modus = data.value(4);
    const bool metTelwijze = check == cCheckTelling && modus.typeId() != QMetaType::Bool && modus.isValid();
    const int telwijze = metTelwijze ? Builtinjobs::JobInt(data, 4, JobOpzoekenOpvolgingCodes) : 0;
    const int drempel = metTelwijze ? data.value(5).toInt() : -1;
    const bool enkelEigen = metTelwijze && data.value(7).toBool();
    const QString kolom = Kolom(telwijze);
    const QDate van = Dbchecks::GetSchooljaarStartFrom(tot);

    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE"),
                 {{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobOpzoekenOpvolgingCodes}});
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), isID}});
    if (!is.next())
        RaiseServerError(S("De instelling %1 bestaat niet.").arg(isID));
    QSqlQuery q = session.Exec(
        S("SELECT IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMUITSCHRIJVING, LL_NAAM, LL_VOORNAAM, LB_KLASNUMMER, "
          "KL_ID, KL_CODE, KG_CODE "
          "FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN INSTELLING ON IS_ID = :IS_ID AND IS_SCHOOL_FK = IU_SCHOOL_FK "
          "JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK "
          "JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK WHERE L.LB_INUIT_FK = IU_ID AND K.KL_INSTELLING_FK = :IS_ID "
          "AND L.LB_VAN <= :TOT AND L.LB_TOT >= :VAN ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1) "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "WHERE IU_DATUMINSCHRIJVING <= :TOT AND IU_DATUMUITSCHRIJVING >= :VAN "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID"),
        {{S("IS_ID"), isID}, {S("VAN"), van}, {S("TOT"), tot}});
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
    for (TRij& rij : rijen) {
        int totaal = 0;
        if (check == cCheckTucht) {
            const TTelling t = Tel(session, kolom, S("T"), rij.IU, rij.LL, rij.SC, van, tot);
            const TTelling u = Tel(session, kolom, S("U"), rij.IU, rij.LL, rij.SC, van, tot);
            totaal = t.Eigen + u.Eigen;
            rij.Velden.append({S("J_INTEGER9"), t.Eigen});
            rij.Velden.append({S("J_INTEGER10"), u.Eigen});
            rij.Velden.append({S("J_INTEGER7"), totaal});
            rij.Velden.append({S("J_INTEGER8"), t.Andere + u.Andere});
        } else {
            const TTelling telling = Tel(session, kolom, code, rij.IU, rij.LL, rij.SC, van, tot);
            totaal = metTelwijze && !enkelEigen ? telling.Eigen + telling.Andere : telling.Eigen;
            rij.Velden.append({S("J_INTEGER9"), 0});
            rij.Velden.append({S("J_INTEGER10"), 0});
            rij.Velden.append({S("J_INTEGER7"), telling.Eigen});
            rij.Velden.append({S("J_INTEGER8"), telling.Andere});
        }
        if (drempel >= 0 && totaal <= drempel)
            continue;
        rij.Velden.append({S("J_INTEGER4"), totaal});
        session.InsertJobRow(JobOpzoekenOpvolgingCodes, jobID, cRij, rij.Velden);
    }
    return {};
}

} // namespace

namespace Opvolgingcodesjobs {

void RegisterOpvolgingcodesJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = &Execute;
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handler checks the read right of the screens that ask for it.
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobOpzoekenOpvolgingCodes, std::move(handler));
}

} // namespace Opvolgingcodesjobs
