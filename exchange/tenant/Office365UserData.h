#pragma once
// The account names of one pupil or staff member: the mail nickname by the
// entity's user-name pattern (from the sort forms of the names, so only the
// letters a to z), the display name by its display-name pattern (from the
// written forms, accents and spaces kept) and the user principal name.

#include "tenantmodel_export.h"

#include "MSGraphTypes.h"

#include <QString>

class TENANTMODEL_EXPORT TOfficeUserData
{
public:
    // Raises Exception for pattern ognPSCODE without a staff code or for
    // another entity type than staff.
    TOfficeUserData(const QString& ANaamSort, const QString& AVoornaamSort, const QString& ANaam,
                    const QString& AVoornaam, const QString& ARoepnaam, const QString& ADomein,
                    TOpbouwGebruikersNaam OG, TOpbouwWeergaveNaam OD, TCommunicatieEntiteitType OCEType,
                    int ALLPSID, const QString& APSCode);
    TOfficeUserData(const TOfficeUserData&) = delete;
    TOfficeUserData& operator=(const TOfficeUserData&) = delete;
    virtual ~TOfficeUserData();

    // Computed on every read.
    QString MailNickname() const;
    QString DisplayName() const;
    // Username, "@", Domain.
    QString UserPrincipalName() const;

    const QString& Domain() const { return FDomain; }
    void SetDomain(const QString& value) { FDomain = value; }
    // The mail nickname when made; the caller may change it (a name taken).
    const QString& Username() const { return FUserName; }
    void SetUsername(const QString& value) { FUserName = value; }

    // 20 for pupils, 10 for staff.
    int ExterneUserType() const { return FExterneUserType; }
    int ID() const { return FID; }

private:
    QString FUserName;
    QString FDomain;
    QString FNaamSort;
    QString FVoornaamSort;
    QString FNaam;
    QString FVoornaam;
    QString FRoepnaamSort;
    QString FRoepnaam;
    QString FPSCode;
    int FID = 0;
    TOpbouwGebruikersNaam FOpBouwGebruikersnaam = TOpbouwGebruikersNaam::ognVoornaamPuntAchternaam;
    TOpbouwWeergaveNaam FOpbouwDisplayNaam = TOpbouwWeergaveNaam::ownAchternaamKommaVoornaam;
    int FExterneUserType = 20;
};
