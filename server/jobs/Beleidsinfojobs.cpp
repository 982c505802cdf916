#include "jobs/Beleidsinfojobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

#include <array>

namespace {

using Beleidsinfojobs::JobBeleidsinformatie;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// The interruption codes whose hours the lists show, in column order.
constexpr std::array<const char*, 5> cDOCodes{"062", "063", "067", "107", "108"};
constexpr auto cDO19 = "019";

constexpr std::array<const char*, 6> cRights{"TBeleidsInformatieBOForm",       "TBeleidsInformatieSOForm",
                                             "TBeleidsInformatieLCForm",       "TBeleidsInformatieInternatenForm",
                                             "TBeleidsInformatieSGForm",       "TBeleidsInformatieVWOForm"};

void RequireReadRight(TEmbeddedSession& session)
{
    for (const char* key : cRights)
        if (session.UserRights(S(key)) & urRead)
            return;
    session.RequireRight(S(cRights[0]), urRead);
}

// Currency values travel in raw units (ten-thousandths).
constexpr qint64 cRaw = 10000;

struct TOpdracht
{
    int Kind = 0;
    QVariant AMID, PSID, TituID, OVID, OOMID;
    QString AMCode, OOMCode, ATO, PSCode, TituCode, OVCode, PSNaam, PSVoornaam, TituNaam, TituVoornaam, MeldingRW,
        Rubricering, AMOmschrijving, OOMOmschrijving, OVOmschrijving, Opleiding, Module, Studiegebied;
    qint64 Uren = 0;      // raw
    qint64 Volledig = 0;  // raw
    qint64 TBSOB = 0;     // raw
    bool TAO = false;
    std::array<qint64, 5> DO{}; // raw
    qint64 DO19 = 0;
};

struct TTotaal
{
    QVariant AMID, OOMID;
    QString AMCode, OOMCode, AMOmschrijving, OOMOmschrijving, Vak;
    qint64 Uren = 0, TBSOB = 0, TAO = 0, DO19 = 0, EOSG = 0;
    std::array<qint64, 5> DO{};
};

struct TVTE
{
    QVariant AMID;
    QString AMCode, AMOmschrijving;
    double Aangesteld = 0, Effectief = 0, PondAangesteld = 0, PondEffectief = 0;
};

double Hours(qint64 raw)
{
    return double(raw) / cRaw;
}

// Which list an assignment belongs to on each level (10 + 10 x kind).
int Kind(int level, const TOpdracht& op)
{
    const bool ato24 = op.ATO == S("2") || op.ATO == S("4");
    if (level == 0 && op.TAO)
        return 5;
    if (level == 1 && op.TAO)
        return 2;
    if (level == 1 && !op.OOMCode.isEmpty() && op.OOMCode != S("00"))
        return 3;
    return ato24 ? 1 : 0;
}

TJobResult ExecuteBeleidsinfo(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireReadRight(session);
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        RaiseBadJobData(JobBeleidsinformatie);
    const int scope = JobInt(data, 0, JobBeleidsinformatie);
    QDate datum = data.at(1).toDate();
    if (!datum.isValid())
        datum = QDate::fromString(data.at(1).toString().left(10), Qt::ISODate);
    const int level = JobInt(data, 2, JobBeleidsinformatie);
    if (!datum.isValid() || level < 0 || level > 3)
        RaiseBadJobData(JobBeleidsinformatie);
    const QString iso = datum.toString(Qt::ISODate);

    Builtinjobs::ClearJobRows(session, JobBeleidsinformatie, jobID);

    const QString scopeFilter =
        level == 2 ? S("DV_INSTELLING_FK IN (SELECT IS_ID FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                       "WHERE SC_SCHOLENGEMEENSCHAP_FK = :SCOPE)")
                   : S("DV_INSTELLING_FK = :SCOPE");
    QSqlQuery q = session.Exec(
        S("SELECT OP_ID, OP_AMBT_FK, OP_PERSONEEL_FK, OP_VERVANGTPERSONEEL_FK, OP_VAK_FK, OP_TIVOLI_FKP, "
          "       AM_CODE, OOM.P_CODE, ATO.P_CODE, PS.PS_CODE, TI.PS_CODE, OV_CODE, PS.PS_NAAM, PS.PS_VOORNAAM, "
          "       TI.PS_NAAM, TI.PS_VOORNAAM, RW.P_CODE, RU.P_CODE, AM_OMSCHRIJVING, OOM.P_OMSCHRIJVING, "
          "       OV_OMSCHRIJVING, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_TBSOB, OP_TAO "
          "FROM OPDRACHT "
          "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
          "JOIN PERSONEEL PS ON PS.PS_ID = OP_PERSONEEL_FK "
          "LEFT JOIN PERSONEEL TI ON TI.PS_ID = OP_VERVANGTPERSONEEL_FK "
          "LEFT JOIN AMBT ON AM_ID = OP_AMBT_FK "
          "LEFT JOIN OFFICIEELVAK ON OV_ID = OP_VAK_FK "
          "LEFT JOIN PARMTAB OOM ON OOM.P_ID = OP_TIVOLI_FKP "
          "LEFT JOIN PARMTAB ATO ON ATO.P_ID = OP_ADMTOESTAND_FKP "
          "LEFT JOIN PARMTAB RW ON RW.P_ID = OP_MELDINGRW_FKP "
          "LEFT JOIN PARMTAB RU ON RU.P_ID = OV_RUBRICERING_FKP "
          "WHERE ")
            + scopeFilter
            + S(" AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :DATUM) "
                "  AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :DATUM) "
                "ORDER BY AM_CODE, PS.PS_NAAM, PS.PS_VOORNAAM, OP_ID"),
        {{S("SCOPE"), scope}, {S("DATUM"), iso}});
    QList<TOpdracht> opdrachten;
    while (q.next()) {
        TOpdracht op;
        op.AMID = q.value(1);
        op.PSID = q.value(2);
        op.TituID = q.value(3);
        op.OVID = q.value(4);
        op.OOMID = q.value(5);
        op.AMCode = q.value(6).toString();
        op.OOMCode = q.value(7).toString();
        op.ATO = q.value(8).toString();
        op.PSCode = q.value(9).toString();
        op.TituCode = q.value(10).toString();
        op.OVCode = q.value(11).toString();
        op.PSNaam = q.value(12).toString();
        op.PSVoornaam = q.value(13).toString();
        op.TituNaam = q.value(14).toString();
        op.TituVoornaam = q.value(15).toString();
        op.MeldingRW = q.value(16).toString();
        op.Rubricering = q.value(17).toString();
        op.AMOmschrijving = q.value(18).toString();
        op.OOMOmschrijving = q.value(19).toString();
        op.OVOmschrijving = q.value(20).toString();
        op.Uren = q.value(21).toLongLong();
        op.Volledig = q.value(22).toLongLong();
        op.TBSOB = q.value(23).toLongLong();
        op.TAO = q.value(24).toString() == S("+");
        opdrachten.append(op);
    }

    // The counted interruptions of every member on the date.
    QHash<int, QStringList> codes;
    QSqlQuery d = session.Exec(S("SELECT DO_PERSONEEL_FK, TP.P_CODE FROM DIENSTONDERBREKING "
                                 "JOIN PARMTAB TP ON TP.P_ID = DO_CODE_FKP "
                                 "WHERE DO_BEGINDATUM <= :DATUM AND DO_EINDDATUM >= :DATUM"),
                               {{S("DATUM"), iso}});
    while (d.next())
        codes[d.value(0).toInt()].append(d.value(1).toString().trimmed());

    const int vteType = level == 0 ? 4 : level == 1 ? 6 : level == 2 ? 5 : 7;
    QMap<std::pair<int, QString>, TTotaal> totalen; // (type record, office and framework)
    QMap<QString, TVTE> vtes;                       // office code
    for (TOpdracht& op : opdrachten) {
        const QStringList& own = codes.value(op.PSID.toInt());
        for (size_t i = 0; i < cDOCodes.size(); ++i)
            if (own.contains(S(cDOCodes[i])))
                op.DO[i] = op.Uren;
        if (own.contains(S(cDO19)))
            op.DO19 = op.Uren;
        op.Kind = Kind(level, op);
        const int type = 10 + 10 * op.Kind;
        const qint64 tao = op.TAO ? op.Uren : 0;
        const qint64 eosg = (!op.OOMCode.isEmpty() && op.OOMCode != S("00")) ? op.Uren : 0;
        TParamValues row{{S("J_INTEGER1"), op.AMID},
                         {S("J_INTEGER2"), op.PSID},
                         {S("J_INTEGER3"), op.TituID},
                         {S("J_INTEGER4"), op.OVID},
                         {S("J_INTEGER5"), op.OOMID},
                         {S("J_SHORTTEXT1"), op.AMCode.left(10)},
                         {S("J_SHORTTEXT2"), op.OOMCode.left(10)},
                         {S("J_SHORTTEXT3"), op.ATO.left(10)},
                         {S("J_SHORTTEXT4"), op.PSCode.left(10)},
                         {S("J_SHORTTEXT5"), op.TituCode.left(10)},
                         {S("J_TEXT1"), op.OVCode.left(50)},
                         {S("J_TEXT2"), op.PSNaam.left(50)},
                         {S("J_TEXT3"), op.PSVoornaam.left(50)},
                         {S("J_TEXT4"), op.TituNaam.left(50)},
                         {S("J_TEXT5"), op.TituVoornaam.left(50)},
                         {S("J_TEXT6"), op.MeldingRW.left(50)},
                         {S("J_TEXT7"), op.Rubricering.left(50)},
                         {S("J_LONGTEXT1"), op.AMOmschrijving.left(80)},
                         {S("J_LONGTEXT2"), op.OOMOmschrijving.left(80)},
                         {S("J_LONGTEXT3"), op.OVOmschrijving.left(80)},
                         {S("J_FLOAT1"), Hours(op.Uren)},
                         {S("J_BIGINT1"), qint64(op.Volledig / cRaw)},
                         {S("J_FLOAT2"), Hours(op.TBSOB)},
                         {S("J_FLOAT3"), Hours(tao)},
                         {S("J_FLOAT4"), Hours(op.DO19)},
                         {S("J_FLOAT5"), Hours(eosg)}};
        for (size_t i = 0; i < op.DO.size(); ++i)
            row.append({S("J_CURRENCY%1").arg(i + 1), op.DO[i]});
        session.InsertJobRow(JobBeleidsinformatie, jobID, type, row);

        TTotaal& t = totalen[{type + 1, op.AMCode + QChar(0x1f) + op.OOMCode}];
        t.AMID = op.AMID;
        t.OOMID = op.OOMID;
        t.AMCode = op.AMCode;
        t.OOMCode = op.OOMCode;
        t.AMOmschrijving = op.AMOmschrijving;
        t.OOMOmschrijving = op.OOMOmschrijving;
        if (t.Vak.isEmpty())
            t.Vak = op.OVOmschrijving;
        t.Uren += op.Uren;
        t.TBSOB += op.TBSOB;
        t.TAO += tao;
        t.DO19 += op.DO19;
        t.EOSG += eosg;
        qint64 onderbroken = 0;
        for (size_t i = 0; i < op.DO.size(); ++i) {
            t.DO[i] += op.DO[i];
            onderbroken += op.DO[i];
        }

        TVTE& v = vtes[op.AMCode];
        v.AMID = op.AMID;
        v.AMCode = op.AMCode;
        v.AMOmschrijving = op.AMOmschrijving;
        if (op.Volledig > 0) {
            const double aangesteld = double(op.Uren) / double(op.Volledig);
            const double effectief = double(std::max<qint64>(0, op.Uren - onderbroken)) / double(op.Volledig);
            const double gewicht = Hours(op.Volledig) / 20.0;
            v.Aangesteld += aangesteld;
            v.Effectief += effectief;
            v.PondAangesteld += aangesteld * gewicht;
            v.PondEffectief += effectief * gewicht;
        }
    }
    for (auto it = totalen.cbegin(); it != totalen.cend(); ++it) {
        const TTotaal& t = it.value();
        TParamValues row{{S("J_INTEGER1"), t.AMID},
                         {S("J_INTEGER5"), t.OOMID},
                         {S("J_SHORTTEXT1"), t.AMCode.left(10)},
                         {S("J_SHORTTEXT2"), t.OOMCode.left(10)},
                         {S("J_LONGTEXT1"), t.AMOmschrijving.left(80)},
                         {S("J_LONGTEXT2"), t.OOMOmschrijving.left(80)},
                         {S("J_LONGTEXT3"), t.Vak.left(80)},
                         {S("J_FLOAT1"), Hours(t.Uren)},
                         {S("J_FLOAT2"), Hours(t.TBSOB)},
                         {S("J_FLOAT3"), Hours(t.TAO)},
                         {S("J_FLOAT4"), Hours(t.DO19)},
                         {S("J_FLOAT5"), Hours(t.EOSG)}};
        for (size_t i = 0; i < t.DO.size(); ++i)
            row.append({S("J_CURRENCY%1").arg(i + 1), t.DO[i]});
        session.InsertJobRow(JobBeleidsinformatie, jobID, it.key().first, row);
    }
    for (const TVTE& v : std::as_const(vtes))
        session.InsertJobRow(JobBeleidsinformatie, jobID, vteType,
                             {{S("J_INTEGER1"), v.AMID},
                              {S("J_SHORTTEXT1"), v.AMCode.left(10)},
                              {S("J_LONGTEXT1"), v.AMOmschrijving.left(80)},
                              {S("J_FLOAT1"), v.Aangesteld},
                              {S("J_FLOAT2"), v.Effectief},
                              {S("J_FLOAT3"), v.PondAangesteld},
                              {S("J_FLOAT4"), v.PondEffectief}});
    return TJobResult{};
}

} // namespace

namespace Beleidsinfojobs {

void RegisterBeleidsinfoJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobBeleidsinformatie,
                              {
                                  .Execute = &ExecuteBeleidsinfo,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Beleidsinfojobs
