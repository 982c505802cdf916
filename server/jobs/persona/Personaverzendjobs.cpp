#include "persona/Personaverzendjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "persona/PersonaJobdata.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Personaverzendjobs;

TJobResult VerzendMeldingen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    TPersonaSendMeldingenJobDataRequest request;
    try {
        if (data.size() != 1)
            throw EQumoError(QString());
        request.FromJsonString(data.at(0).toString(), false);
    } catch (const Exception&) {
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"),
                                    {JobPersonaMeldingenVerzenden});
    }
    QSqlQuery q = session.Exec(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = :PEM_ID"),
                               {{S("PEM_ID"), request.PEMID()}});
    if (!q.next())
        Qumoutils::RaiseServerError(QStringLiteral("Persona melding %d bestaat niet."), {request.PEMID()});
    // No platform to send to: the notification stays as it was.
    Qumoutils::RaiseServerError(QStringLiteral("Persona melding %d kon niet verzonden worden: het Persona platform "
                                               "is niet bereikbaar vanaf deze server."),
                                {request.PEMID()});
}

} // namespace

namespace Personaverzendjobs {

void RegisterPersonaVerzendJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = &VerzendMeldingen;
    handler.RightsKey = S("TISPersonaConfiguratieForm");
    server.RegisterJobHandler(JobPersonaMeldingenVerzenden, std::move(handler));
}

} // namespace Personaverzendjobs
