#pragma once
// The records of a synchronised standard group and of a team, read from a
// row of the group providers. Columns may be missing from a provider (the
// map is tolerant); a missing or null column gives the default.

#include "tenantmodel_export.h"

#include "MSGraphTypes.h"
#include "db/Fieldmap.h"

#include <QDate>
#include <QString>

class TDataSet;
class TField;

class TENANTMODEL_EXPORT TQumoO365GroupFieldMap : public TFieldMap
{
public:
    explicit TQumoO365GroupFieldMap(TDataSet* dataSet);
    ~TQumoO365GroupFieldMap() override;

    void InitFields() override;

    // nullptr for a column the dataset lacks.
    TField* DisplayName() const { return FDisplayName; }
    TField* MailNickName() const { return FMailNickName; }
    TField* ModeratorGUID() const { return FModeratorGUID; }
    TField* Groeptype() const { return FGroeptype; }
    TField* ModeratorStatus() const { return FModeratorStatus; }
    TField* OGRID() const { return FOGRID; }
    TField* Van() const { return FVan; }
    TField* Tot() const { return FTot; }
    TField* IngVakID() const { return FIngVakID; }
    TField* SchooljaarID() const { return FSchooljaarID; }
    TField* OffVakID() const { return FOffVakID; }
    TField* OGRFlags() const { return FOGRFlags; }
    TField* SJGeldigTot() const { return FSJGeldigTot; }
    TField* SJCode() const { return FSJCode; }

private:
    TField* FDisplayName = nullptr;
    TField* FMailNickName = nullptr;
    TField* FModeratorGUID = nullptr;
    TField* FGroeptype = nullptr;
    TField* FModeratorStatus = nullptr;
    TField* FOGRID = nullptr;
    TField* FVan = nullptr;
    TField* FTot = nullptr;
    TField* FIngVakID = nullptr;
    TField* FSchooljaarID = nullptr;
    TField* FOffVakID = nullptr;
    TField* FOGRFlags = nullptr;
    TField* FSJGeldigTot = nullptr;
    TField* FSJCode = nullptr;
};

class TENANTMODEL_EXPORT TQumoO365Group
{
public:
    TQumoO365Group() = default;
    TQumoO365Group(const TQumoO365Group&) = delete;
    TQumoO365Group& operator=(const TQumoO365Group&) = delete;
    virtual ~TQumoO365Group();

    virtual void LoadFromMap(TQumoO365GroupFieldMap& AFM);

    const QString& DisplayName() const { return FDisplayName; }
    const QString& MailNickName() const { return FMailNickName; }
    const QString& ModeratorGUID() const { return FModeratorGUID; }
    TOfficeGroeptype Groeptype() const { return FGroeptype; }
    TOfficeIDStatusObject ModeratorStatus() const { return FModeratorStatus; }
    int OGRID() const { return FOGRID; }
    // Null unless HasVan / HasTot.
    const QDate& Van() const { return FVan; }
    const QDate& Tot() const { return FTot; }
    int IngVakID() const { return FIngVakID; }
    int SchoolJaarID() const { return FSchoolJaarID; }
    bool HasVan() const { return FHasVan; }
    bool HasTot() const { return FHasTot; }
    bool HasIngVak() const { return FHasIngVak; }
    bool HasSchooljaarID() const { return FHasSchooljaarID; }
    int OffVakID() const { return FOffVakID; }
    int OGRFlags() const { return FOGRFlags; }

    bool ArchivedTeam() const { return (FOGRFlags & 0x1) != 0; }
    bool NewTeamsAPi() const { return (FOGRFlags & 0x2) != 0; }
    bool NameChanged() const { return (FOGRFlags & 0x8) != 0; }

protected:
    QString FDisplayName;
    QString FMailNickName;
    QString FModeratorGUID;
    TOfficeGroeptype FGroeptype = TOfficeGroeptype::OGTInvalid;
    TOfficeIDStatusObject FModeratorStatus = TOfficeIDStatusObject::OSONew;
    int FOGRID = -1;
    QDate FVan;
    QDate FTot;
    int FIngVakID = -1;
    int FSchoolJaarID = -1;
    bool FHasVan = false;
    bool FHasTot = false;
    bool FHasIngVak = false;
    bool FHasSchooljaarID = false;
    int FOffVakID = -1;
    int FOGRFlags = 0;
};

class TENANTMODEL_EXPORT TQumoTeam : public TQumoO365Group
{
public:
    TQumoTeam() = default;
    ~TQumoTeam() override;

    void LoadFromMap(TQumoO365GroupFieldMap& AFM) override;

    // The end of the validity of the team's school year; null when unknown.
    const QDate& SchooljaarGeldigTot() const { return FSChooljaarGeldigTot; }
    // The school year's code as a number; -1 when unknown.
    int Schooljaar() const { return FSchooljaar; }

    // The team belongs to a school year before the one of today.
    bool IsOudTeam() const;
    // Both "new teams API" and "make channels" are set.
    bool CreateKanalen() const;

private:
    QDate FSChooljaarGeldigTot;
    int FSchooljaar = -1;
};
