/*
 * Adds one municipality to GEMEENTE under a country that accepts them. The registered handler
 * passes the job data to AddGemeente, which settles the id, checks the fields, the country and the
 * postcode, and inserts last, so a refusal leaves no row behind. What the user can correct comes
 * back as an "F" text through Refused; malformed data or an id in use goes through
 * RaiseServerError instead.
 */
#include "jobs/Gemeentejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

// Compared as text with LN_NISCODE, so the leading zeros count.
constexpr auto cBelgie = "00150";
// Bit mask on LN_FLAGS: the values 1 and 3 have the bit set and refuse the country, 2 does not.
constexpr int cLnNietAlsGeboorteplaats = 1;

// A refusal the user reads: "F" and the reason.
TJobResult Refused(const QString& reason)
{
    TJobResult result;
    result.Text = QStringLiteral("F") + reason;
    return result;
}

TJobResult AddGemeente(TEmbeddedSession& session, const QVariant& jobData)
{
    using Gemeentejobs::JobBuitenlandseGemeenteToevoegen;
    const QVariantList data = jobData.toList();
    bool idOk = false;
    bool landOk = false;
    // The wizard's form has a fifth item (the country's NIS code), may ask
    // for a new id (-1) and may have no postcode (a birth municipality).
    const bool wizard = data.size() == 5;
    // Another number of items leaves idOk false, so the raise below comes before items 1 and 2 are
    // read by index.
    qint64 id = data.size() == 4 || wizard ? data.at(0).toLongLong(&idOk) : 0;
    const int landID = data.size() == 4 || wizard ? data.at(3).toInt(&landOk) : 0;
    // Just the five-item form may draw an id: -1 in the four-item form stays -1 and fails the id
    // <= 0 test.
    if (wizard && idOk && id == -1)
        id = session.NextGeneratorValue(QStringLiteral("GEN_GEMEENTE"));
    if (!idOk || !landOk || id <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"),
                                    {JobBuitenlandseGemeenteToevoegen});
    const QString naam = data.at(1).toString().trimmed();
    const QString postcode = data.at(2).toString().trimmed();
    if (naam.isEmpty())
        return Refused(QStringLiteral("De naam van de gemeente is verplicht."));
    if (postcode.isEmpty() && !wizard)
        return Refused(QStringLiteral("De postcode van de gemeente is verplicht."));

    QSqlQuery land = session.Exec(
        QStringLiteral("SELECT LN_NAAM, LN_NISCODE, LN_RECORDTYPE, LN_FLAGS FROM LANDEN WHERE LN_ID = :LN_ID"),
        {{QStringLiteral("LN_ID"), landID}});
    if (!land.next())
        return Refused(Sysutils::Format(QStringLiteral("Het land met ID %d bestaat niet."), {landID}));
    const QString landNaam = land.value(0).toString();
    const QString nisCode = land.value(1).toString();
    // The country must pass three tests: a NIS code other than cBelgie, record type O and the flag
    // bit clear.
    if (nisCode == QLatin1String(cBelgie) || land.value(2).toString() != QLatin1String("O")
        || (land.value(3).toInt() & cLnNietAlsGeboorteplaats) != 0)
        return Refused(Sysutils::Format(QStringLiteral("Aan het land %s kunnen geen gemeentes toegevoegd worden."),
                                        {landNaam}));

    // Postcodes are compared without regard to case and within one country: 12ab clashes with 12AB
    // there, not with the same code in another country. An empty one, possible in the wizard's
    // form, skips the test, so several municipalities without a postcode can share a country.
    QSqlQuery dubbel = session.Exec(
        QStringLiteral("SELECT COUNT(*) FROM GEMEENTE WHERE GM_LAND_FK = :LN_ID AND UPPER(GM_POSTNUMMER) = UPPER(:POSTCODE)"),
        {{QStringLiteral("LN_ID"), landID}, {QStringLiteral("POSTCODE"), postcode}});
    if (!postcode.isEmpty() && dubbel.next() && dubbel.value(0).toInt() > 0)
        return Refused(Sysutils::Format(QStringLiteral("De postcode %s bestaat reeds in %s."), {postcode, landNaam}));

    QSqlQuery bestaat = session.Exec(QStringLiteral("SELECT COUNT(*) FROM GEMEENTE WHERE GM_ID = :GM_ID"),
                                     {{QStringLiteral("GM_ID"), id}});
    if (bestaat.next() && bestaat.value(0).toInt() > 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de gemeente met ID %d bestaat reeds"),
                                    {JobBuitenlandseGemeenteToevoegen, id});
    // The one name fills three columns and the postcode two. QUMO_USER and QUMO_NOW are not in the
    // list bound here.
    session.Exec(QStringLiteral("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_POSTCODE, GM_DEELGEMEENTE, "
                                "GM_HOOFDGEMEENTE, GM_FUSIEGEMEENTE, GM_NISCODE, GM_LAND_FK, GM_RECORDTYPE, "
                                "GM_VERANDERDDOOR, GM_VERANDERDOP) "
                                "VALUES (:GM_ID, :POSTCODE, :POSTCODE, :NAAM, :NAAM, :NAAM, :NISCODE, :LN_ID, 'E', "
                                ":QUMO_USER, :QUMO_NOW)"),
                 {{QStringLiteral("GM_ID"), id},
                  {QStringLiteral("POSTCODE"), postcode},
                  {QStringLiteral("NAAM"), naam},
                  {QStringLiteral("NISCODE"), nisCode},
                  {QStringLiteral("LN_ID"), landID}});
    return TJobResult{};
}

} // namespace

namespace Gemeentejobs {

void RegisterGemeenteJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return AddGemeente(session, jobData);
    };
    // AddGemeente writes no job rows, so there is nothing to clean.
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = QStringLiteral("TGemeentenForm");
    server.RegisterJobHandler(JobBuitenlandseGemeenteToevoegen, std::move(handler));
}

} // namespace Gemeentejobs
