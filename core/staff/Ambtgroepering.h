#pragma once
// A staff member's loaded assignments grouped per function (TAmbtList) or per
// adult-education training (TOpleidingList), so that seniority can be counted
// per group, and the weightings per school community (TPonderaties).
//
// The function groups follow the official rules that merge some function
// codes into one group (the support functions 305 to 307 under 25, say) and
// keep others apart: a negated function record id is a separate group of the
// same function (function 4 and 6 in main structure 321, function 5 in form 2
// when forms 2 and 3 are not counted together).
//
//     TAmbtList ambten;
//     ambten.SetAmbtId(ac7, ambt7ID);    // ... and the other merged functions
//     Ambtgroepering::SplitOpdrPerAmbt(opdrachten, ambten);
//     ambten.AddDienstonderbrekingen(onderbrekingen);
//
// Groups refer to the assignment and interruption periods; the loaders' lists
// own them and must outlive the groups.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "comn/Idlist.h"
#include "db/Fieldmap.h"
#include "rtl/Currency.h"
#include "rtl/Stringlist.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class TDataSet;
class TField;
class TPeriodeDienstOnderbreking;
class TPeriodeOpdracht;
class TQumoPeriode;
class TQumoPeriodeList;

enum TSplits : quint8 { SplitGeen, SplitVakken, SplitInrichtMacht };

enum TAmbtCodes : quint8 { ac4, ac7, ac98, ac236, ac242, ac251, ac253, ac272, ac25, ac164 };

// The function record id of each function that other codes are merged into.
using TAmbtIDList = std::array<int, 10>;

// Period lists per second key (a subject description, a governing body or a
// module), looked up without regard to case. Owns the lists; the lists do not
// own their periods.
class SCHOOLCORE_EXPORT TSecondList : public TStringList
{
public:
    TSecondList();
    ~TSecondList() override;
    TSecondList(const TSecondList&) = delete;
    TSecondList& operator=(const TSecondList&) = delete;

    // The list of the key, created when missing.
    TQumoPeriodeList* GetOpdrachtenForSecond(const QString& ID);
    void AddOpdracht(TQumoPeriode* Opdr, const QString& ID);
    TQumoPeriodeList* GetOpdrachten(int index) const;
    TQumoPeriodeList* Opdrachten(int index) const { return GetOpdrachten(index); }
};

// One function group.
class SCHOOLCORE_EXPORT TAmbtInfo
{
public:
    explicit TAmbtInfo(bool metSecondList);
    ~TAmbtInfo();
    TAmbtInfo(const TAmbtInfo&) = delete;
    TAmbtInfo& operator=(const TAmbtInfo&) = delete;

    // The function code of the group; 0 until set.
    int AmbtCode() const { return FAmbtCode; }
    void SetAmbtCode(int value) { FAmbtCode = value; }
    // The group's assignments and interruptions.
    TQumoPeriodeList* Opdrachten() const { return FOpdrachten.get(); }
    // Null unless the group splits on a second key.
    TSecondList* Secondlist() const { return FSecondlist.get(); }

private:
    int FAmbtCode = 0;
    std::unique_ptr<TQumoPeriodeList> FOpdrachten;
    std::unique_ptr<TSecondList> FSecondlist;
};

// Function groups keyed by function record id (negated for a separate group
// of the same function). Owns its infos.
class SCHOOLCORE_EXPORT TAmbtList : public TIDList
{
public:
    TAmbtList();
    ~TAmbtList() override;
    void Clear() override;

    TAmbtInfo* GetInfoForAmbt(int anID);
    // Null when the assignment belongs to no group (function 5 outside
    // education forms 2 and 3).
    TAmbtInfo* GetInfoForOpdracht(const TPeriodeOpdracht& op);
    void AddOpdracht(TPeriodeOpdracht& op);
    void AddDienstonderbreking(TPeriodeDienstOnderbreking& DO);
    // Every period must be an interruption (EQumoError otherwise).
    void AddDienstonderbrekingen(const TQumoPeriodeList& DOList);
    QString GetSecondID(const TPeriodeOpdracht& op) const;
    // The functions whose record id is -1 (not found), as "98,164"; empty
    // when all are known.
    QString CheckAmbtIds() const;

    TAmbtInfo* Info(int index) const { return static_cast<TAmbtInfo*>(GetObject(index)); }
    int GetAmbtCode(int index) const;
    TQumoPeriodeList* GetOpdracht(int index) const;
    TSecondList* GetSecondList(int index) const;
    int AmbtCode(int index) const { return GetAmbtCode(index); }
    TQumoPeriodeList* Opdrachten(int index) const { return GetOpdracht(index); }
    TSecondList* SecondList(int index) const { return GetSecondList(index); }

    int GetAmbtId(TAmbtCodes code) const { return FAmbtIds[code]; }
    void SetAmbtId(TAmbtCodes code, int value) { FAmbtIds[code] = value; }
    int AmbtId(TAmbtCodes code) const { return GetAmbtId(code); }

    bool GodsdOokAlsLeraar() const { return FGodsdOokAlsLeraar; }
    void SetGodsdOokAlsLeraar(bool value) { FGodsdOokAlsLeraar = value; }
    TSplits SplitsInSecond() const { return FSplitsInSecond; }
    void SetSplitsInSecond(TSplits value) { FSplitsInSecond = value; }
    bool OndersteunendPerHS() const { return FOndersteunendPerHS; }
    void SetOndersteunendPerHS(bool value) { FOndersteunendPerHS = value; }
    bool Gebruik4Voor7NCZ() const { return FGebruik4Voor7NCZ; }
    void SetGebruik4Voor7NCZ(bool value) { FGebruik4Voor7NCZ = value; }
    bool Ambt5OV2en3() const { return FAmbt5OV2en3; }
    void SetAmbt5OV2en3(bool value) { FAmbt5OV2en3 = value; }
    bool Ambt5Samen() const { return FAmbt5Samen; }
    void SetAmbt5Samen(bool value) { FAmbt5Samen = value; }

private:
    void FreeObjects();

    // Religion taught under a governing body of type 2 also counts as teacher.
    bool FGodsdOokAlsLeraar = true;
    TSplits FSplitsInSecond = SplitGeen;
    TAmbtIDList FAmbtIds{};
    bool FOndersteunendPerHS = false;
    bool FGebruik4Voor7NCZ = false;
    bool FAmbt5OV2en3 = false;
    bool FAmbt5Samen = false;
};

// One training group, with a list per module.
class SCHOOLCORE_EXPORT TOpleidingInfo
{
public:
    TOpleidingInfo();
    ~TOpleidingInfo();
    TOpleidingInfo(const TOpleidingInfo&) = delete;
    TOpleidingInfo& operator=(const TOpleidingInfo&) = delete;

    // Nothing sets it: 0 for every group.
    int OpleidingCode() const { return FOpleidingCode; }
    TQumoPeriodeList* Opdrachten() const { return FOpdrachten.get(); }
    // Keyed by the module id as text.
    TSecondList* Modulelist() const { return FModulelist.get(); }

private:
    int FOpleidingCode = 0;
    std::unique_ptr<TQumoPeriodeList> FOpdrachten;
    std::unique_ptr<TSecondList> FModulelist;
};

// Training groups keyed by training id. Owns its infos.
class SCHOOLCORE_EXPORT TOpleidingList : public TIDList
{
public:
    TOpleidingList();
    ~TOpleidingList() override;
    void Clear() override;

    TOpleidingInfo* GetInfoForOpleiding(int anID);
    TOpleidingInfo* GetInfoForOpdracht(const TPeriodeOpdracht& op);
    void AddOpdracht(TPeriodeOpdracht& op);
    void AddDienstonderbreking(TPeriodeDienstOnderbreking& DO);
    void AddDienstonderbrekingen(const TQumoPeriodeList& DOList);

    TOpleidingInfo* Info(int index) const { return static_cast<TOpleidingInfo*>(GetObject(index)); }
    TSecondList* GetModuleList(int index) const;
    TQumoPeriodeList* GetOpdracht(int index) const;
    int GetOpleidingCode(int index) const;
    TSecondList* ModuleList(int index) const { return GetModuleList(index); }
    TQumoPeriodeList* Opdrachten(int index) const { return GetOpdracht(index); }
    int OpleidingCode(int index) const { return GetOpleidingCode(index); }

private:
    void FreeObjects();
};

// A weighting of one school community.
class SCHOOLCORE_EXPORT TPonderatieItem : public TCollectionItem
{
    QUMO_CLASS(TPonderatieItem)
public:
    TPonderatieItem();
    ~TPonderatieItem() override;

    Currency Ponderatie() const { return FPonderatie; }
    void SetPonderatie(Currency value) { FPonderatie = value; }
    int SGID() const { return FSGID; }
    void SetSGID(int value) { FSGID = value; }
    // -1 until read from a record.
    int RecordID() const { return FRecordID; }
    void SetRecordID(int value) { FRecordID = value; }

private:
    Currency FPonderatie;
    int FSGID = 0;
    int FRecordID = -1;
};

class TPonderatieFieldMap;

class SCHOOLCORE_EXPORT TPonderaties : public TCollectionOf<TPonderatieItem>
{
public:
    TPonderaties();
    ~TPonderaties() override;

    TPonderatieItem* Ponderatie(int index) const { return Items(index); }
    TPonderatieItem* AddPG(int ASGID, Currency APonderatie);
    // The last item of the school community, -1 when none.
    int IndexOfSG(int ASG) const;
    TPonderatieItem* FindBySG(int ASG) const;
    // From the dataset's current record to its end; the collection is not
    // cleared first.
    void LoadFromFieldMap(TPonderatieFieldMap& Map);
    void LoadFromDataset(TDataSet& DS);
};

// The weighting columns; all three are required.
class SCHOOLCORE_EXPORT TPonderatieFieldMap : public TFieldMap
{
public:
    explicit TPonderatieFieldMap(TDataSet* dataSet);
    ~TPonderatieFieldMap() override;
    void InitFields() override;

    TField* IDField() const { return FIDField; }
    TField* PonderatieField() const { return FPField; }
    TField* SGField() const { return FSGField; }

private:
    TField* FIDField = nullptr;
    TField* FPField = nullptr;
    TField* FSGField = nullptr;
};

namespace Ambtgroepering {

// Sets the list's function-5 flags from the assignments, then adds every
// assignment in list order.
SCHOOLCORE_EXPORT void SplitOpdrPerAmbt(const TQumoPeriodeList& list, TAmbtList& ambtList);
// Adds every assignment of a training (Opleiding > 0), in list order.
SCHOOLCORE_EXPORT void SplitOpdrPerOpleiding(const TQumoPeriodeList& list, TOpleidingList& opleidingList);

} // namespace Ambtgroepering
