#include "Overzichtuserregels.h"

#include "MSGraphAssignedPlan.h"
#include "MSGraphTypes.h"
#include "comn/Contactvalidation.h"
#include "rtl/Literal.h"

#include <array>
#include <utility>

namespace Overzichtuserregels {

namespace {

constexpr int cBitAfwijkend = 1;
constexpr int cBitGeblokkeerd = 2;
constexpr int cBitLicentie = 4;

const std::array<std::pair<const char*, int>, 11> cKnoppen{{
    {"BShowUser", 23},
    {"BSyncUser", 20},
    {"BDeleteUser", 22},
    {"BRestPW", 24},
    {"BDisableAccount", 28},
    {"BEnableAccount", 29},
    {"BShowGroups", 31},
    {"BSyncGroups", 32},
    {"BGetLicenties", 27},
    {"BToekennenLicentie", 25},
    {"BDeleteLicense", 26},
}};

} // namespace

bool Gemaakt(const TAccountStand& stand)
{
    return stand.Account && stand.Status >= 0 && stand.Status < OfficeIDStatusObjectCount
           && MSGraphTypes::CreatedStatus.contains(static_cast<TOfficeIDStatusObject>(stand.Status));
}

TActies Acties(const TAccountStand& stand)
{
    TActies a;
    if (!stand.Account)
        return a;
    const bool gemaakt = Gemaakt(stand);
    const bool rechten = stand.Rechten;
    a.Ophalen = gemaakt;
    a.ToonGroepen = gemaakt;
    a.ToonLicenties = gemaakt;
    a.Kopieer = gemaakt;
    // Accounts are made from here only where the entity makes them itself.
    a.Maak = rechten && ((stand.EntiteitType == 0 && (stand.EntiteitFlags & 1) != 0)
                         || (stand.EntiteitType == 1 && (stand.EntiteitFlags & 2) != 0));
    a.Verwijder = gemaakt && rechten;
    a.PlaatsInGroepen = gemaakt && rechten;
    a.KenLicentieToe = gemaakt && rechten;
    a.PaswoordReset = gemaakt && stand.UserID && rechten;
    a.Blokkeer = gemaakt && (stand.Flags & cBitGeblokkeerd) == 0 && rechten;
    a.Activeer = gemaakt && (stand.Flags & cBitGeblokkeerd) != 0 && rechten;
    a.NeemLicentieAf = gemaakt && (stand.Flags & cBitLicentie) != 0 && rechten;
    a.AlternatieveNaam = gemaakt && (stand.Flags & cBitAfwijkend) == 0 && rechten;
    a.StandaardPaswoord = stand.UserID;
    return a;
}

int CallVoorKnop(const QString& buttonName)
{
    for (const auto& [naam, call] : cKnoppen)
        if (buttonName == QLatin1String(naam))
            return call;
    return -1;
}

QStringList IngeschakeldePlannen(const QJsonValue& plans)
{
    TAssignedPlans lijst;
    lijst.FromJSon(plans);
    QStringList result;
    for (int i = 0; i < lijst.Count(); ++i)
        if (lijst.GetItem(i)->CapabilityStatus().toLower() == QLatin1String("enabled"))
            result << lijst.GetItem(i)->Service();
    return result;
}

bool GeldigeAlternatieveNaam(const QString& userName, const QString& domain)
{
    return TQumoEmail::ValidEmail(userName + QLatin1Char('@') + domain);
}

} // namespace Overzichtuserregels
