#include "jobs/Structuurbeheerjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using namespace Structuurbeheerjobs;

using Builtinjobs::RaiseBadJobData;

using Builtinjobs::DateOf;

// The ids of an id-list text; raises for anything else.
QList<int> IdsOf(const QString& text, int jobType)
{
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadJobData(jobType);
        ids << id;
    }
    return ids;
}

TJobResult OnderhoudTellingen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobOnderhoudTellingen);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    if (!ok || !datum.isValid())
        RaiseBadJobData(JobOnderhoudTellingen);
    const QList<int> types = IdsOf(data.at(2).toString(), JobOnderhoudTellingen);
    const QString flag = data.at(3).toString();
    if (flag != S("+") && flag != S("-"))
        RaiseBadJobData(JobOnderhoudTellingen);
    if (types.isEmpty())
        return {};
    const bool alleenFoutief = flag == S("+");
    // The ids are bound one by one; the list is never part of the text.
    QStringList names;
    TParamValues params{{S("IS_ID"), instelling}, {S("DATUM"), datum}};
    for (int i = 0; i < types.size(); ++i) {
        names << S(":T%1").arg(i);
        params.append({S("T%1").arg(i), types.at(i)});
    }
    const QString where = S("DC_INSTELLING_FK = :IS_ID AND DC_DATUM = :DATUM AND DC_TYPE_FKP IN (%1)%2")
                              .arg(names.join(QLatin1Char(',')),
                                   alleenFoutief ? S(" AND DC_MAGBEWERKT = '+'") : QString());
    session.Exec(S("DELETE FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK IN (SELECT DC_ID FROM INSTELLINGDOCUMENT "
                   "WHERE %1)")
                     .arg(where),
                 params);
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE %1").arg(where), params);
    return {};
}

TJobResult AgendaNazicht(TEmbeddedSession&, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 6 || data.at(0).toInt() != AgendaNazichtNamen)
        RaiseBadJobData(JobAgendaNazicht);
    bool ok = false;
    const int mask = data.at(5).toInt(&ok);
    // Only the five kinds that have a name composition can be marked.
    if (!ok || mask <= 0 || (mask & ~62) != 0)
        RaiseBadJobData(JobAgendaNazicht);
    return {};
}

} // namespace

namespace Structuurbeheerjobs {

void RegisterStructuurbeheerJobs(TEmbeddedServer& server)
{
    TServerJobHandler tellingen;
    tellingen.Execute = &OnderhoudTellingen;
    tellingen.RightsKey = S("TOnderhoudTellingenForm");
    server.RegisterJobHandler(JobOnderhoudTellingen, std::move(tellingen));

    TServerJobHandler agenda;
    agenda.Execute = &AgendaNazicht;
    agenda.RightsKey = S("TDatabankParametersForm");
    server.RegisterJobHandler(JobAgendaNazicht, std::move(agenda));
}

} // namespace Structuurbeheerjobs
