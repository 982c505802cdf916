/*
 * Derives thin classes from the pupil versions and changes only names, item types and the
 * exception thrown. Loading, searching and role decisions stay in the base classes, which reach
 * the adult-education names through the Velden overrides. The typed accessors hide non-virtual
 * base methods and cast their results without a check. They therefore hold only while lists,
 * collections and security objects are filled with the adult-education classes.
 */
#pragma once
// The adult-education twin of the my-pupils lists and the pupil-tracking
// security: the same behaviour on the adult-education field names (links
// VLF_..., roles VLR_..., types VLT_...). The group classes (TMijnGroep,
// TMijnGroepen, TMijnGroepFieldMap) are shared with the pupil unit; their
// field map reads whichever set of names the dataset has.

#include "schoolcore_export.h"
#include "pupils/Mijnleerlingen.h"

using TMijnVWOLeerlingStatus = TMijnLeerlingStatus;
using TMijnVWOLeerlingKey = TMijnLeerlingKey;
using TMijnVWOLeerlingInfo = TMijnLeerlingInfo;

// Derives directly from Exception, so a handler for EMijnLeerlingInfo does not catch it.
class SCHOOLCORE_EXPORT EMijnVWOLeerlingInfo : public Exception
{
public:
    using Exception::Exception;
    ~EMijnVWOLeerlingInfo() override;
};

class SCHOOLCORE_EXPORT TMijnVWOLeerlingFieldMap : public TMijnLeerlingFieldMap
{
public:
    explicit TMijnVWOLeerlingFieldMap(TDataSet* dataSet);
};

class SCHOOLCORE_EXPORT TMijnVWOLeerlingenInfo : public TMijnleerlingenInfo
{
protected:
    TMijnLeerlingVelden Velden(const TDataSet* dataSet) const override;
    [[noreturn]] void Error(const QString& message) const override;
};

class SCHOOLCORE_EXPORT TMijnVWOLeerling : public TMijnLeerling
{
};

class SCHOOLCORE_EXPORT TMijnVWOLeerlingen : public TMijnLeerlingen
{
public:
    // The static_cast leaves a null pointer null. Objects put in by other routes, such as
    // CloneWithKey from another list, must also be TMijnVWOLeerling.
    TMijnVWOLeerling* FindByKey(int key) const { return static_cast<TMijnVWOLeerling*>(TMijnLeerlingen::FindByKey(key)); }
    TMijnVWOLeerling* GetLLFromIndex(int index) const
    {
        return static_cast<TMijnVWOLeerling*>(TMijnLeerlingen::GetLLFromIndex(index));
    }
    TMijnVWOLeerling* Leerlingen(int index) const { return GetLLFromIndex(index); }

protected:
    TMijnLeerling* NewLeerling() const override;
    TMijnLeerlingVelden Velden(const TDataSet* dataSet) const override;
};

class SCHOOLCORE_EXPORT TVWORol : public TLVSRol
{
    QUMO_CLASS(TVWORol)
public:
    // Another name for LVRID with the same storage, so base code that reads LVRID sees a value set
    // through SetROLID.
    int ROLID() const { return LVRID(); }
    void SetROLID(int value) { SetLVRID(value); }
};

class SCHOOLCORE_EXPORT TVWORolFieldMap : public TLVSRolFieldMap
{
public:
    explicit TVWORolFieldMap(TDataSet* dataSet);
};

class SCHOOLCORE_EXPORT TVWORollen : public TLVSRollen
{
    QUMO_CLASS(TVWORollen)
public:
    TVWORollen();

    TVWORol* AddRol() { return static_cast<TVWORol*>(TLVSRollen::AddRol()); }
    TVWORol* GetR(int index) const { return static_cast<TVWORol*>(TLVSRollen::GetR(index)); }
    // Counts from 1 where GetR counts from 0: GetRI(1) and GetR(0) mean the same role.
    TVWORol* GetRI(int index) const { return static_cast<TVWORol*>(TLVSRollen::GetRI(index)); }

protected:
    TLVSVelden Velden() const override { return TLVSVelden::VWO(); }
};

class SCHOOLCORE_EXPORT TVWOSecurity : public TLVSSecurity
{
    QUMO_CLASS(TVWOSecurity)
public:
    explicit TVWOSecurity(TComponent* owner = nullptr);

    // The inherited SetLVSRollen accepts any TLVSRollen, but this cast requires the stored
    // collection to be a TVWORollen. The same rule binds SetMijnLeerlingenInfo and
    // MijnVWOLeerlingenInfo.
    TVWORollen* VWORollen() const { return static_cast<TVWORollen*>(LVSRollen()); }
    void SetVWORollen(TVWORollen* value) { SetLVSRollen(value); }
    TMijnVWOLeerlingenInfo* MijnVWOLeerlingenInfo() const
    {
        return static_cast<TMijnVWOLeerlingenInfo*>(MijnLeerlingenInfo());
    }
    void SetMijnVWOLeerlingenInfo(TMijnVWOLeerlingenInfo* value) { SetMijnLeerlingenInfo(value); }

protected:
    TLVSVelden Velden() const override { return TLVSVelden::VWO(); }
};
