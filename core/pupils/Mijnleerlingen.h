#pragma once
// The current user's own pupils and groups in pupil tracking, with the roles
// the user holds for each pupil, and the security that turns those roles into
// decisions: which guidance and intervention types the user may pick, and
// which records the user may edit or read.
//
// Role masks: role n (0-based position in the role collection) is bit n + 1;
// the mask of all sixteen roles is 131070.
//
// The adult-education twin (Mijnvwoleerlingen.h) is the same code on other
// field names; the classes here take the names they read as a parameter.
//
// Missing rights are never widened: a pupil outside the user's list gets no
// roles (only a session administrator keeps all roles), a role filter of 0
// lets no type record through, and an empty union of roles means no roles.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "comn/Idlist.h"
#include "db/Fieldmap.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"
#include "types/Admtypescodes.h"

#include <QList>
#include <QString>

class TDataSet;
class TField;

// ---------------------------------------------------------------------------
// Field names of the links dataset (pupil or adult-education version)

struct SCHOOLCORE_EXPORT TMijnLeerlingVelden
{
    QString SourceField;   // enrolment id / group id
    QString Source2Field;  // pupil id / institution id
    QString Source3Field;  // career id / kind of group
    QString DataField;     // extra data, the role mask
    QString IDField;       // link id

    static TMijnLeerlingVelden Leerlingen();
    static TMijnLeerlingVelden VWOLeerlingen();
    // The adult-education names when the dataset has them and lacks the
    // pupil names; the pupil names otherwise.
    static TMijnLeerlingVelden VoorDataset(const TDataSet* dataSet);
};

// ---------------------------------------------------------------------------
// TMijnleerlingenInfo

enum class TMijnLeerlingStatus { lsNew, lsLoaded, lsModified, lsDeleted };
enum class TMijnLeerlingKey { lkID, lkLLID, lkIUID, lkLBID };

struct TMijnLeerlingInfo
{
    int LLID = 0;
    int LBID = 0;
    int IUID = 0;
    int Rollen = 0;
    void* Data = nullptr;  // not owned
};

class SCHOOLCORE_EXPORT EMijnLeerlingInfo : public Exception
{
public:
    using Exception::Exception;
    ~EMijnLeerlingInfo() override;
};

class TMijnLeerlingFieldMap;

class SCHOOLCORE_EXPORT TMijnleerlingenInfo
{
public:
    TMijnleerlingenInfo();
    TMijnleerlingenInfo(const TMijnleerlingenInfo&) = delete;
    TMijnleerlingenInfo& operator=(const TMijnleerlingenInfo&) = delete;
    virtual ~TMijnleerlingenInfo();

    void Clear();
    void LoadFromDataset(TDataSet* dataSet);
    void LoadFromMap(TMijnLeerlingFieldMap* map);
    int AddInfo(int LLID, int IUID, int LBID, int Rollen);
    int IndexOfLL(int LLID) const;
    bool LeerlingHeeftRollen(int LLID, int Roles) const;
    void GetLeerlingenWithRoles(TIDList* List, int Roles, bool AllRoles) const;
    int AlleRollen();
    QString InfoAsString(int index) const;
    void Sort();

    int Count() const { return FCount; }
    int Capacity() const { return static_cast<int>(FItems.size()); }
    void SetCapacity(int value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }

    int LeerlingID(int index) const { return GetLL(index).LLID; }
    void SetLeerlingID(int index, int value);
    int LoopbaanID(int index) const { return GetLL(index).LBID; }
    void SetLoopbaanID(int index, int value);
    int InuitID(int index) const { return GetLL(index).IUID; }
    void SetInuitID(int index, int value);
    int Rollen(int index) const { return GetLL(index).Rollen; }
    void SetRollen(int index, int value);
    void* Data(int index) const { return GetLL(index).Data; }
    void SetData(int index, void* value);
    const TMijnLeerlingInfo& GetLL(int index) const;
    void SetLL(int index, const TMijnLeerlingInfo& value);

protected:
    virtual TMijnLeerlingVelden Velden(const TDataSet* dataSet) const;
    [[noreturn]] virtual void Error(const QString& message) const;

private:
    void CheckIndex(int index) const;
    // True when found; index is the first match or the insert position.
    bool Find(int LLID, int& index) const;
    void Grow();

    QList<TMijnLeerlingInfo> FItems;  // its size is the capacity
    int FCount = 0;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    int FAlleRollen = -1;  // -1: not known
};

// ---------------------------------------------------------------------------
// Links as objects

class SCHOOLCORE_EXPORT TMijnLeerlingFieldMap : public TFieldMap
{
public:
    explicit TMijnLeerlingFieldMap(TDataSet* dataSet);
    TMijnLeerlingFieldMap(TDataSet* dataSet, const TMijnLeerlingVelden& velden);
    void InitFields() override;

    const TMijnLeerlingVelden& Velden() const { return FVelden; }
    TField* IDField() const { return FIDField; }
    TField* LLIDField() const { return FLLIDField; }
    TField* IUIDField() const { return FIUIDField; }
    TField* LBIDField() const { return FLBIDField; }
    TField* DataField() const { return FDataField; }

private:
    TMijnLeerlingVelden FVelden;
    TField* FIDField = nullptr;
    TField* FLLIDField = nullptr;
    TField* FIUIDField = nullptr;
    TField* FLBIDField = nullptr;
    TField* FDataField = nullptr;
};

class SCHOOLCORE_EXPORT TMijnLeerling
{
public:
    TMijnLeerling() = default;
    virtual ~TMijnLeerling();

    void LoadFromMap(TMijnLeerlingFieldMap* map);
    void UpdateData(int AIUID, int ALBID, int AExtra);
    int GetKey(TMijnLeerlingKey AKey) const;

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    int LLID() const { return FLLID; }
    void SetLLID(int value) { FLLID = value; }
    int IUID() const { return FIUID; }
    void SetIUID(int value) { FIUID = value; }
    int LBID() const { return FLBID; }
    void SetLBID(int value) { FLBID = value; }
    int ExtraData() const { return FExtraData; }
    void SetExtraData(int value) { FExtraData = value; }
    TMijnLeerlingStatus Status() const { return FStatus; }
    void SetStatus(TMijnLeerlingStatus value) { FStatus = value; }

private:
    int FID = 0;
    int FLLID = 0;
    int FIUID = 0;
    int FLBID = 0;
    int FExtraData = 0;
    TMijnLeerlingStatus FStatus = TMijnLeerlingStatus::lsNew;
};

// The list owns its objects unless they were shared in by CloneWithKey.
class SCHOOLCORE_EXPORT TMijnLeerlingen : public TIDList
{
public:
    TMijnLeerlingen();
    ~TMijnLeerlingen() override;
    void Clear() override;

    void LoadFromDataset(TDataSet* ADataset, TMijnLeerlingKey AKey);
    void LoadFromMap(TMijnLeerlingFieldMap* map, TMijnLeerlingKey AKey);
    void CloneWithKey(TMijnLeerlingen* Source, TMijnLeerlingKey AKey);
    TMijnLeerling* FindByKey(int key) const;
    TMijnLeerling* GetLLFromIndex(int index) const;
    TMijnLeerling* Leerlingen(int index) const { return GetLLFromIndex(index); }
    TMijnLeerlingKey Key() const { return FKey; }

protected:
    virtual TMijnLeerling* NewLeerling() const;
    virtual TMijnLeerlingVelden Velden(const TDataSet* dataSet) const;

private:
    TMijnLeerlingKey FKey = TMijnLeerlingKey::lkID;
    bool FOwnsObjects = true;
};

class SCHOOLCORE_EXPORT TMijnGroepFieldMap : public TFieldMap
{
public:
    // The field names follow the dataset (pupil or adult-education links).
    explicit TMijnGroepFieldMap(TDataSet* dataSet);
    TMijnGroepFieldMap(TDataSet* dataSet, const TMijnLeerlingVelden& velden);
    void InitFields() override;

    const TMijnLeerlingVelden& Velden() const { return FVelden; }
    TField* IDField() const { return FIDField; }
    TField* GroepIDField() const { return FGroepIDField; }
    TField* TypeField() const { return FTypeField; }
    TField* ISIDField() const { return FISIDField; }
    TField* DataField() const { return FDataField; }

private:
    TMijnLeerlingVelden FVelden;
    TField* FIDField = nullptr;
    TField* FGroepIDField = nullptr;
    TField* FTypeField = nullptr;
    TField* FISIDField = nullptr;
    TField* FDataField = nullptr;
};

class SCHOOLCORE_EXPORT TMijnGroep
{
public:
    void LoadFromMap(TMijnGroepFieldMap* map);

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    int GroepID() const { return FGroepID; }
    void SetGroepID(int value) { FGroepID = value; }
    int ISID() const { return FISID; }
    void SetISID(int value) { FISID = value; }
    int ExtraData() const { return FExtraData; }
    void SetExtraData(int value) { FExtraData = value; }
    TMijnGroepType GroepType() const { return FGroepType; }
    void SetGroepType(TMijnGroepType value) { FGroepType = value; }
    TMijnLeerlingStatus Status() const { return FStatus; }
    void SetStatus(TMijnLeerlingStatus value) { FStatus = value; }

private:
    int FID = 0;
    int FGroepID = 0;
    int FISID = 0;
    int FExtraData = 0;
    TMijnGroepType FGroepType = TMijnGroepType::mgtKlas;
    TMijnLeerlingStatus FStatus = TMijnLeerlingStatus::lsNew;
};

class SCHOOLCORE_EXPORT TMijnGroepen : public TIDList
{
public:
    TMijnGroepen();
    ~TMijnGroepen() override;
    void Clear() override;

    void LoadFromDataset(TDataSet* ADataset);
    void LoadFromMap(TMijnGroepFieldMap* map);
    TMijnGroep* FindGroep(int id, TMijnGroepType type) const;
    TMijnGroep* GetG(int index) const;
    TMijnGroep* Groepen(int index) const { return GetG(index); }
};

// ---------------------------------------------------------------------------
// Roles and security

// Field names of the roles and type datasets.
struct SCHOOLCORE_EXPORT TLVSVelden
{
    QString RolID, RolCode, RolOmschrijving, RolUserNiveau, RolReadOnly;
    QString TypeID, TypeRollen;

    static TLVSVelden Leerlingen();
    static TLVSVelden VWO();
};

class SCHOOLCORE_EXPORT TLVSRol : public TCollectionItem
{
    QUMO_CLASS(TLVSRol)
public:
    int LVRID() const { return FLVRID; }
    void SetLVRID(int value) { FLVRID = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    int SecurityLevel() const { return FSecurityLevel; }
    void SetSecurityLevel(int value) { FSecurityLevel = value; }
    int SecurityReadLevel() const { return FSecurityReadLevel; }
    void SetSecurityReadLevel(int value) { FSecurityReadLevel = value; }

private:
    int FLVRID = 0;
    QString FCode;
    QString FDescription;
    int FSecurityLevel = 0;
    int FSecurityReadLevel = 0;
};

class SCHOOLCORE_EXPORT TLVSRolFieldMap : public TFieldMap
{
public:
    explicit TLVSRolFieldMap(TDataSet* dataSet);
    TLVSRolFieldMap(TDataSet* dataSet, const TLVSVelden& velden);
    void InitFields() override;

    TField* LVRIDField() const { return FID; }
    TField* CodeField() const { return FCode; }
    TField* DescriptionField() const { return FDescription; }
    TField* SecurityLevelField() const { return FLevel; }
    TField* SecurityReadLevelField() const { return FReadLevel; }

private:
    TLVSVelden FVelden;
    TField* FID = nullptr;
    TField* FCode = nullptr;
    TField* FDescription = nullptr;
    TField* FLevel = nullptr;
    TField* FReadLevel = nullptr;
};

class SCHOOLCORE_EXPORT TLVSRollen : public TCollection
{
    QUMO_CLASS(TLVSRollen)
public:
    TLVSRollen();

    TLVSRol* AddRol();
    void LoadFromDataset(TDataSet* dataSet);
    // Roles of bits 1 to 16 of the mask; a bit without a loaded role counts
    // for nothing.
    int GetMaxSecurity(int mask) const;
    int GetMaxReadSecurity(int mask) const;

    TLVSRol* GetR(int index) const;
    void SetR(int index, TLVSRol* value);
    // 1-based.
    TLVSRol* GetRI(int index) const;
    void SetRI(int index, TLVSRol* value);

protected:
    explicit TLVSRollen(const TClassInfo& itemClass);
    virtual TLVSVelden Velden() const { return TLVSVelden::Leerlingen(); }
};

class SCHOOLCORE_EXPORT TLVSSecurity : public TComponent
{
    QUMO_CLASS(TLVSSecurity)
public:
    static constexpr int AlleRollenMasker = 131070;

    explicit TLVSSecurity(TComponent* owner = nullptr);
    ~TLVSSecurity() override;

    TLVSRollen* LVSRollen() const { return FRollen; }
    void SetLVSRollen(TLVSRollen* value) { FRollen = value; }
    TMijnleerlingenInfo* MijnLeerlingenInfo() const { return FMijnLeerlingen; }
    void SetMijnLeerlingenInfo(TMijnleerlingenInfo* value) { FMijnLeerlingen = value; }

    TDataSet* BGTypeDataset() const { return FBGTypeDataset; }
    void SetBGTypeDataset(TDataSet* value);
    TDataSet* BGSubTypeDataset() const { return FBGSubTypeDataset; }
    void SetBGSubTypeDataset(TDataSet* value);
    TDataSet* LITypeDataset() const { return FLITypeDataset; }
    void SetLITypeDataset(TDataSet* value);

    TIDList* BGTypeIDS() const { return FBGTypeIDS; }
    TIDList* BGTypeReadIDS() const { return FBGTypeReadIDS; }
    TIDList* BGSubTypeIDS() const { return FBGSubTypeIDS; }
    TIDList* BGSubTypeReadIDS() const { return FBGSubTypeReadIDS; }
    TIDList* LITypeIDS() const { return FLITypeIDS; }
    TIDList* LITypeReadIDS() const { return FLITypeReadIDS; }
    // The level stored with the id at this index of one of the lists.
    static int LevelAt(const TIDList* list, int index);

    int RolFilter() const { return FRolFilter; }
    void SetRolFilter(int value);
    int UserLevel() const { return FUseNiveau ? FUserLevel : 0; }
    int UserReadLevel() const { return FUseNiveau ? FUserReadLevel : 0; }
    bool UseNiveau() const { return FUseNiveau; }
    void SetUseNiveau(bool value) { FUseNiveau = value; }

    void Initialize();
    void ReloadBGTypes();
    void ReloadBGSubTypes();
    void ReloadLITypes();
    void ReloadReadBGTypes();
    void ReloadReadBGSubTypes();
    void ReloadReadLITypes();

    int SetRolFromDataset(TDataSet* dataSet);

    bool AcceptBG(int level, int type, int subtype) const;
    bool AcceptReadBG(int level, int type, int subtype) const;
    bool AcceptLI(int level, int type) const;
    bool AcceptReadLI(int level, int type) const;

    bool AcceptBGRecord(TDataSet* dataSet) const;
    bool AcceptReadBGRecord(TDataSet* dataSet) const;
    bool AcceptLIRecord(TDataSet* dataSet) const;
    bool AcceptReadLIRecord(TDataSet* dataSet) const;

    bool AcceptBGTypeRecord(TDataSet* dataSet) const;
    bool AcceptReadBGTypeRecord(TDataSet* dataSet) const;
    bool AcceptBGSubTypeRecord(TDataSet* dataSet) const;
    bool AcceptReadBGSubTypeRecord(TDataSet* dataSet) const;
    bool AcceptLITypeRecord(TDataSet* dataSet) const;
    bool AcceptReadLITypeRecord(TDataSet* dataSet) const;

protected:
    virtual TLVSVelden Velden() const { return TLVSVelden::Leerlingen(); }
    // Whether the signed-in user administers the session (the default
    // connection's administrator flag).
    virtual bool IsSessionAdministrator() const;
    // The roles of a pupil outside the user's list: all roles for a
    // session administrator, none otherwise. A caller whose records the
    // server guards itself may widen it.
    virtual int RollenBuitenLijst() const;

private:
    void LoadList(TIDList* list, TDataSet* dataSet, bool readLevels);
    bool AcceptBGOn(const TIDList* types, const TIDList* subtypes, int level, int type, int subtype) const;
    bool AcceptLIOn(const TIDList* types, int level, int type) const;
    bool AcceptTypeRecord(TDataSet* dataSet) const;

    TLVSRollen* FRollen = nullptr;
    TMijnleerlingenInfo* FMijnLeerlingen = nullptr;
    TDataSet* FBGTypeDataset = nullptr;
    TDataSet* FBGSubTypeDataset = nullptr;
    TDataSet* FLITypeDataset = nullptr;
    TIDList* FBGTypeIDS;
    TIDList* FBGTypeReadIDS;
    TIDList* FBGSubTypeIDS;
    TIDList* FBGSubTypeReadIDS;
    TIDList* FLITypeIDS;
    TIDList* FLITypeReadIDS;
    int FRolFilter = 0;
    int FUserLevel = 0;
    int FUserReadLevel = 0;
    bool FUseNiveau = true;
};
