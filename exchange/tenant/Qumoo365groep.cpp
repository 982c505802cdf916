/*
 * Reads groups and teams from dataset rows. The field map looks up its columns once, and
 * LoadFromMap then takes the values of the current row through small helpers that turn a missing
 * or null column into a default. A team loads the group part first and adds its school year, from
 * which it tells whether it is an old team.
 */
#include "Qumoo365groep.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"

namespace {

// A null pointer stands for a column the dataset lacks, so missing and null are treated alike from
// here on.
bool HasValue(const TField* field)
{
    return field && !field->IsNull();
}

QString TextOf(const TField* field)
{
    return HasValue(field) ? field->AsString() : QString();
}

int IntOf(const TField* field, int defaultValue)
{
    return HasValue(field) ? field->AsInteger() : defaultValue;
}

} // namespace

// --- field map -----------------------------------------------------------------------------

TQumoO365GroupFieldMap::TQumoO365GroupFieldMap(TDataSet* dataSet) : TFieldMap(dataSet)
{
    // A virtual call does not reach an override in a derived class while a constructor runs; the
    // qualified name makes plain that this class's lookup is the one used.
    TQumoO365GroupFieldMap::InitFields();
}

TQumoO365GroupFieldMap::~TQumoO365GroupFieldMap() = default;

void TQumoO365GroupFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FDisplayName = FindField(QStringLiteral("OGR_OMSCHRIJVING"));
    FMailNickName = FindField(QStringLiteral("OGR_NICKNAME"));
    FModeratorGUID = FindField(QStringLiteral("MODERATOR"));
    FGroeptype = FindField(QStringLiteral("OGR_GROEPTYPE"));
    FModeratorStatus = FindField(QStringLiteral("MODERATORSTATUS"));
    FOGRID = FindField(QStringLiteral("OGR_ID"));
    FVan = FindField(QStringLiteral("OGR_GELDIGVAN"));
    FTot = FindField(QStringLiteral("OGR_GELDIGTOT"));
    FIngVakID = FindField(QStringLiteral("OGR_INGVAK_FK"));
    FSchooljaarID = FindField(QStringLiteral("OGR_SCHOOLJAAR_FK"));
    FOffVakID = FindField(QStringLiteral("IV_OFFICIEELVAK_FK"));
    FOGRFlags = FindField(QStringLiteral("OGR_FLAGS"));
    FSJGeldigTot = FindField(QStringLiteral("SJ_GELDIGTOT"));
    FSJCode = FindField(QStringLiteral("SJ_CODE"));
}

// --- group -------------------------------------------------------------------------------------

TQumoO365Group::~TQumoO365Group() = default;

void TQumoO365Group::LoadFromMap(TQumoO365GroupFieldMap& AFM)
{
    FDisplayName = TextOf(AFM.DisplayName());
    FMailNickName = TextOf(AFM.MailNickName());
    FModeratorGUID = TextOf(AFM.ModeratorGUID());
    FOGRID = IntOf(AFM.OGRID(), -1);

    // A kind this program does not know is no standard group it can manage.
    const int groeptype = IntOf(AFM.Groeptype(), int(TOfficeGroeptype::OGTInvalid));
    // The range is checked before the cast, so the enum never holds a number outside its list; a
    // missing column ends up as OGTInvalid too.
    FGroeptype = groeptype >= 0 && groeptype < OfficeGroeptypeCount ? static_cast<TOfficeGroeptype>(groeptype)
                                                                    : TOfficeGroeptype::OGTInvalid;
    const int status = IntOf(AFM.ModeratorStatus(), int(TOfficeIDStatusObject::OSONew));
    // Unlike the group type, an unknown status stops the load. The group ID is read earlier, so
    // the message can name the group.
    if (status < 0 || status >= OfficeIDStatusObjectCount)
        throw Exception(Sysutils::Format(QStringLiteral("Ongeldige moderatorstatus %d bij Office 365-groep %d"),
                                         {status, FOGRID}));
    FModeratorStatus = static_cast<TOfficeIDStatusObject>(status);

    FHasVan = HasValue(AFM.Van());
    // The flag guards the pointer: AsDate is reached only when the column exists and has a value.
    FVan = FHasVan ? AFM.Van()->AsDate() : QDate();
    FHasTot = HasValue(AFM.Tot());
    FTot = FHasTot ? AFM.Tot()->AsDate() : QDate();

    FIngVakID = IntOf(AFM.IngVakID(), -1);
    // Zero and negative keys are all brought back to -1, so "no subject" has one value.
    if (FIngVakID <= 0)
        FIngVakID = -1;
    FHasIngVak = FIngVakID > 0;
    FOffVakID = IntOf(AFM.OffVakID(), -1);
    if (FOffVakID <= 0)
        FOffVakID = -1;
    FSchoolJaarID = IntOf(AFM.SchooljaarID(), -1);
    // The school year ID keeps what the column held, even 0, so ask this flag and don't compare
    // the ID with -1.
    FHasSchooljaarID = FSchoolJaarID > 0;
    FOGRFlags = IntOf(AFM.OGRFlags(), 0);
}

// --- team ----------------------------------------------------------------------------------------

TQumoTeam::~TQumoTeam() = default;

void TQumoTeam::LoadFromMap(TQumoO365GroupFieldMap& AFM)
{
    TQumoO365Group::LoadFromMap(AFM);
    FSchooljaar = IntOf(AFM.SJCode(), -1);
    FSChooljaarGeldigTot = HasValue(AFM.SJGeldigTot()) ? AFM.SJGeldigTot()->AsDate() : QDate();
}

bool TQumoTeam::IsOudTeam() const
{
    // The unknown year -1 is smaller than a real one, so without the first test a team with no
    // year would count as old.
    return FSchooljaar != -1 && FSchooljaar < Dbchecks::GetSchooljaarFrom(QDate::currentDate());
}

bool TQumoTeam::CreateKanalen() const
{
    // Both bits are needed: flags 0x2 or 0x4 alone give false, 0x7 gives true.
    return (FOGRFlags & 0x6) == 0x6;
}
