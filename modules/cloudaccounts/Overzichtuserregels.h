#pragma once
// The rules of the users-per-tenant screen, without widgets: which action
// an account allows, the Graph call kind each action's button fires, the
// enabled plans of a licence answer and the check of an alternative user
// name.

#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace Overzichtuserregels {

// What the screen knows of the current account.
struct TAccountStand
{
    bool Account = false;     // a row is current
    int Status = 0;           // OFF_STATUSOBJECT
    int Flags = 0;            // OFF_FLAGS: 1 alternative address, 2 blocked, 4 licence
    bool UserID = false;      // the person has a user id
    bool Rechten = false;     // the user may insert, edit or delete on the screen
    int EntiteitType = 0;     // OCE_TYPE: 0 pupils, 1 staff
    int EntiteitFlags = 0;    // OCE_FLAGS
};

struct TActies
{
    bool Ophalen = false;
    bool Maak = false;
    bool Verwijder = false;
    bool PaswoordReset = false;
    bool Blokkeer = false;
    bool Activeer = false;
    bool ToonGroepen = false;
    bool PlaatsInGroepen = false;
    bool ToonLicenties = false;
    bool KenLicentieToe = false;
    bool NeemLicentieAf = false;
    bool Kopieer = false;
    bool AlternatieveNaam = false;
    bool StandaardPaswoord = false;
};

// The account has an object in the tenant (CreatedStatus).
bool Gemaakt(const TAccountStand& stand);
TActies Acties(const TAccountStand& stand);

// The call kind of an action button ("BShowUser" 23, ...); -1 for another.
int CallVoorKnop(const QString& buttonName);

// The service names of the plans whose capability status is "enabled" (in
// any case) in a JSON array of assigned plans; raises the model's error on
// a value that is no array.
QStringList IngeschakeldePlannen(const QJsonValue& plans);

// The user name, an at sign and the domain make a valid address.
bool GeldigeAlternatieveNaam(const QString& userName, const QString& domain);

} // namespace Overzichtuserregels
