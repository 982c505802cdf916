/*
 * Builds the account names of one person from name parts and two patterns chosen by the caller.
 * The constructor checks the pattern against the entity type, stores the parts and then takes the
 * first nickname as the user name. From then on the user name stands on its own: UserPrincipalName
 * reads the stored one, while MailNickname and DisplayName work from the parts again at each call.
 */
#include "Office365UserData.h"

#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"

TOfficeUserData::TOfficeUserData(const QString& ANaamSort, const QString& AVoornaamSort, const QString& ANaam,
                                 const QString& AVoornaam, const QString& ARoepnaam, const QString& ADomein,
                                 TOpbouwGebruikersNaam OG, TOpbouwWeergaveNaam OD, TCommunicatieEntiteitType OCEType,
                                 int ALLPSID, const QString& APSCode)
    : FNaamSort(ANaamSort)
    , FVoornaamSort(AVoornaamSort)
    , FNaam(ANaam)
    , FVoornaam(AVoornaam)
    , FPSCode(APSCode)
{
    // The code pattern is checked before anything is computed, so MailNickname can use the code
    // without testing it again.
    if (OG == TOpbouwGebruikersNaam::ognPSCODE) {
        if (APSCode.isEmpty())
            throw Exception(QStringLiteral("Bij opbouw type PS code moet een code opgegeven worden"));
        if (OCEType != TCommunicatieEntiteitType::cetPersoneel)
            throw Exception(QStringLiteral("Opobouw gebruikersnaam met code kan enkel bij entiteit personeel"));
    }
    FID = ALLPSID;
    // Without a call name the first name takes its place in both forms, so the call-name patterns
    // still give a full name.
    if (!ARoepnaam.isEmpty()) {
        FRoepnaamSort = Dbchecks::MakeSortName(ARoepnaam);
        FRoepnaam = ARoepnaam;
    } else {
        FRoepnaamSort = AVoornaamSort;
        FRoepnaam = AVoornaam;
    }
    FDomain = ADomein;
    FOpBouwGebruikersnaam = OG;
    FOpbouwDisplayNaam = OD;
    // MailNickname tests this value for the ID pattern, so it has to be set before the call below.
    FExterneUserType = OCEType == TCommunicatieEntiteitType::cetPersoneel ? 10 : 20;
    // Must stay last: MailNickname reads the pattern, the ID, the user type and the sort form of
    // the call name, which are all set above.
    FUserName = MailNickname();
}

TOfficeUserData::~TOfficeUserData() = default;

QString TOfficeUserData::MailNickname() const
{
    const QString dot = QStringLiteral(".");
    const QString us = QStringLiteral("_");
    // An empty first name gives an empty letter here, not an error.
    const QString eersteLetter = FVoornaamSort.left(1);
    QString result;
    switch (FOpBouwGebruikersnaam) {
    case TOpbouwGebruikersNaam::ognVoornaamPuntAchternaam: result = FVoornaamSort + dot + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognAchternaamPuntVoornaam: result = FNaamSort + dot + FVoornaamSort; break;
    case TOpbouwGebruikersNaam::ognVoornaamUSAchternaam: result = FVoornaamSort + us + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognAchternaamUSvoornaam: result = FNaamSort + us + FVoornaamSort; break;
    case TOpbouwGebruikersNaam::ognRoepnaamPuntAchternaam: result = FRoepnaamSort + dot + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognAchternaamPuntRoepnaam: result = FNaamSort + dot + FRoepnaamSort; break;
    case TOpbouwGebruikersNaam::ognRoepnaamUSAchternaam: result = FRoepnaamSort + us + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognAchternaamUSroepnaam: result = FNaamSort + us + FRoepnaamSort; break;
    case TOpbouwGebruikersNaam::ognVNPuntAchternaam: result = eersteLetter + dot + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognVoornaamAchternaam: result = FVoornaamSort + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognAchternaamVoornaam: result = FNaamSort + FVoornaamSort; break;
    case TOpbouwGebruikersNaam::ognRoepnaamAchternaam: result = FRoepnaamSort + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognAchternaamRoepnaam: result = FNaamSort + FRoepnaamSort; break;
    case TOpbouwGebruikersNaam::ognVNAchternaam: result = eersteLetter + FNaamSort; break;
    case TOpbouwGebruikersNaam::ognID:
        // ID 42 gives PS42 for staff and LL42 for others. The prefix keeps a staff member and a
        // pupil with the same number apart.
        result = (FExterneUserType == 10 ? QStringLiteral("PS") : QStringLiteral("LL")) + QString::number(FID);
        break;
    case TOpbouwGebruikersNaam::ognPSCODE: result = FPSCode; break;
    }
    // An empty name part leaves a separator at an end.
    const auto isSeparator = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('_'); };
    // With an empty first name, the first-name-dot-surname pattern gives ".jansen", which becomes
    // "jansen". At most one separator goes from each end.
    if (!result.isEmpty() && isSeparator(result.front()))
        result.remove(0, 1);
    // Emptiness is tested again because the step above may have removed the last character: two
    // empty parts give ".", then nothing, and back() needs a character.
    if (!result.isEmpty() && isSeparator(result.back()))
        result.chop(1);
    return result;
}

QString TOfficeUserData::DisplayName() const
{
    switch (FOpbouwDisplayNaam) {
    case TOpbouwWeergaveNaam::ownAchternaamKommaVoornaam: return FNaam + QStringLiteral(", ") + FVoornaam;
    case TOpbouwWeergaveNaam::ownAchternaamKommaRoepnaam: return FNaam + QStringLiteral(", ") + FRoepnaam;
    case TOpbouwWeergaveNaam::ownAchternaamVoornaam: return FNaam + QLatin1Char(' ') + FVoornaam;
    case TOpbouwWeergaveNaam::ownAchternaamRoepnaam: return FNaam + QLatin1Char(' ') + FRoepnaam;
    case TOpbouwWeergaveNaam::ownVoornaamAchternaam: return FVoornaam + QLatin1Char(' ') + FNaam;
    case TOpbouwWeergaveNaam::ownRoepnaamAchternaam: return FRoepnaam + QLatin1Char(' ') + FNaam;
    }
    // Reached for a pattern value that none of the cases names.
    return QString();
}

QString TOfficeUserData::UserPrincipalName() const
{
    // Reads the stored user name, so a change made with SetUsername shows here.
    return FUserName + QLatin1Char('@') + FDomain;
}
