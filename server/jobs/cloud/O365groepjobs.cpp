#include "O365groepjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace {

using namespace O365groepjobs;

// The detail kind of each id list of the job data, in the order of the data.
constexpr std::array<int, 8> cDetailSoorten{5, 0, 1, 2, 6, 4, 3, 7};

// The screens whose edit right lets a user change a group's members.
const QStringList& Ledenschermen()
{
    static const QStringList schermen{S("TO365GroepenPerInstellingForm"), S("TO365GroepenPerTenantForm"),
                                      S("TO365TeamsPerInstellingForm"), S("TO365TeamsPerTenantForm"),
                                      S("TO365IndividuToevoegenForm")};
    return schermen;
}

void CheckLedenRecht(TEmbeddedSession& session)
{
    for (const QString& scherm : Ledenschermen())
        if ((session.UserRights(scherm) & urEdit) != 0)
            return;
    Qumoutils::RaiseServerError(S("Geen rechten om de leden van Office 365 groepen te wijzigen"));
}

TJobResult UpdateGroupMembers(TEmbeddedSession& session, int, const QVariant& jobData)
{
    CheckLedenRecht(session);
    const QVariantList data = jobData.toList();
    if (data.size() != 10)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 10 waarden"), {JobUpdateGroupMembers});
    const int methode = data.at(0).toInt();
    if (methode != 0 && methode != 1)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende vergelijkingsmethode %d"),
                                    {JobUpdateGroupMembers, methode});
    const QList<qint64> groepen = IdsUitTekst(data.at(1).toString());
    QSet<qint64> gewijzigd;
    for (const qint64 groep : groepen) {
        QSqlQuery bestaat = session.Exec(S("SELECT OGR_ID FROM OFFICEGROEP WHERE OGR_ID = :OGR_ID"), {{S("OGR_ID"), groep}});
        if (!bestaat.next())
            Qumoutils::RaiseServerError(S("Office 365 groep %d niet gevonden"), {int(groep)});
        for (int i = 0; i < int(cDetailSoorten.size()); ++i) {
            const int soort = cDetailSoorten[i];
            for (const qint64 id : IdsUitTekst(data.at(i + 2).toString())) {
                const TParamValues sleutel{{S("GROEP"), groep}, {S("SOORT"), soort}, {S("BRON"), id}};
                QSqlQuery q = session.Exec(S("SELECT OGRD_ID FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :GROEP "
                                             "AND OGRD_DETAILTYPE = :SOORT AND OGRD_SOURCE_FK = :BRON"),
                                           sleutel);
                const bool aanwezig = q.next();
                if (methode == 0 && !aanwezig) {
                    TParamValues waarden = sleutel;
                    waarden << TParamValue{S("OGRD_ID"), session.NextGeneratorValue(S("GEN_OFFICEGROEPDET"))};
                    session.Exec(S("INSERT INTO OFFICEGROEPDET (OGRD_ID, OGRD_OFFICEGROEP_FK, OGRD_DETAILTYPE, "
                                   "OGRD_SOURCE_FK, OGRD_VERANDERDDOOR, OGRD_VERANDERDOP) VALUES (:OGRD_ID, :GROEP, "
                                   ":SOORT, :BRON, :QUMO_USER, :QUMO_NOW)"),
                                 waarden);
                    gewijzigd.insert(groep);
                } else if (methode == 1 && aanwezig) {
                    session.Exec(S("DELETE FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :GROEP "
                                   "AND OGRD_DETAILTYPE = :SOORT AND OGRD_SOURCE_FK = :BRON"),
                                 sleutel);
                    gewijzigd.insert(groep);
                }
            }
        }
    }
    for (const qint64 groep : groepen) {
        if (!gewijzigd.contains(groep))
            continue;
        QSqlQuery open = session.Exec(S("SELECT OGS_ID FROM OFFICEGROEPSYNC WHERE OGS_OFFICEGROEP_FK = :GROEP "
                                        "AND OGS_VERWERKTOP IS NULL"),
                                      {{S("GROEP"), groep}});
        if (open.next())
            continue;
        session.Exec(S("INSERT INTO OFFICEGROEPSYNC (OGS_ID, OGS_OFFICEGROEP_FK, OGS_AANGEMAAKTOP, OGS_VERANDERDDOOR, "
                       "OGS_VERANDERDOP) VALUES (:OGS_ID, :GROEP, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                     {{S("OGS_ID"), session.NextGeneratorValue(S("GEN_OFFICEGROEPSYNC"))}, {S("GROEP"), groep}});
    }
    return TJobResult{};
}

} // namespace

namespace O365groepjobs {

QList<qint64> IdsUitTekst(const QString& text)
{
    QList<qint64> ids;
    for (const QString& deel : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = deel.trimmed().toLongLong(&ok);
        if (!ok)
            Qumoutils::RaiseServerError(S("Serverjob %d: '%s' is geen lijst van id's"), {JobUpdateGroupMembers, text.left(40)});
        ids << id;
    }
    return ids;
}

void RegisterO365groepJobs(TEmbeddedServer& server)
{
    TServerJobHandler leden;
    leden.Execute = &UpdateGroupMembers;
    // The handler checks the edit right of the screens that change members.
    leden.RightsKey = S("*");
    server.RegisterJobHandler(JobUpdateGroupMembers, std::move(leden));
}

} // namespace O365groepjobs
