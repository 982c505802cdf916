#pragma once
// The newer adult-education tables' lesson moments, absences and absence
// codes ("VWL_" fields). The model is the one of Osplesmoment.h; what differs:
//   - the lapse is bit value 2 of the integer "VWL_FLAGS" (a Boolean here;
//     saving keeps the other bits of the field);
//   - a moment belongs to an organised module variant (IngModuleVarID,
//     the optional "VWL_INGMODULEVARIANT_FK") instead of a class unit;
//   - moments have no lesson number.

#include "schoolcore_export.h"
#include "pupils/Osplesmoment.h"

class TVWOLEsMomenten;

class SCHOOLCORE_EXPORT TVWOLesMomentFieldmap : public TCustomLesMomentFieldmap
{
public:
    explicit TVWOLesMomentFieldmap(TDataSet* dataSet);
    ~TVWOLesMomentFieldmap() override;

    TField* IngModuleVarField() const { return UnitField(); }

    static const TLesMomentTable& TableNames();
};

class SCHOOLCORE_EXPORT TVWOLesMoment : public TCustomLesMoment
{
    QUMO_CLASS(TVWOLesMoment)
public:
    TVWOLesMoment();
    ~TVWOLesMoment() override;

    bool Vervalt() const { return FVervaltFlag; }
    void SetVervalt(bool value) { FVervaltFlag = value; }
    // The organised module variant; -1 for none.
    int IngModuleVarID() const { return FUnitID; }
    void SetIngModuleVarID(int value) { FUnitID = value; }
    // The description of IngModuleVarID.
    QString KlasEenheid() const { return GetKlasEenheidOmschrijving(); }
    QString GetKlasEenheidOmschrijving() const { return UnitOmschrijving(); }

    TVWOLEsMomenten* LesMomenten() const;
};

class SCHOOLCORE_EXPORT TVWOLEsMomenten : public TCustomLesMomenten
{
public:
    TVWOLEsMomenten();
    // Items of another class derived from TVWOLesMoment.
    explicit TVWOLEsMomenten(const TClassInfo& itemClass);
    ~TVWOLEsMomenten() override;

    TVWOLesMoment* Add() { return static_cast<TVWOLesMoment*>(TCollection::Add()); }
    TVWOLesMoment* GetLesMoment(int index) const { return static_cast<TVWOLesMoment*>(Items(index)); }

    TGetOmschrijvingEvent OnGetIngModuleVarOmschrijving;

protected:
    const TGetOmschrijvingEvent& UnitOmschrijvingEvent() const override { return OnGetIngModuleVarOmschrijving; }
};

// The absence and absence-code classes are those of the older tables.

class SCHOOLCORE_EXPORT TVWOAfwezigheid : public TOSPAfwezigheid
{
    QUMO_CLASS(TVWOAfwezigheid)
public:
    TVWOAfwezigheid() = default;
    ~TVWOAfwezigheid() override;
};

class SCHOOLCORE_EXPORT TVWOAfwezigheden : public TOSPAfwezigheden
{
public:
    TVWOAfwezigheden();
    ~TVWOAfwezigheden() override;

    TVWOAfwezigheid* AddAfwezigheid(int anID, int nr, int aLesmoment, QChar aCode)
    {
        return static_cast<TVWOAfwezigheid*>(TOSPAfwezigheden::AddAfwezigheid(anID, nr, aLesmoment, aCode));
    }
    TVWOAfwezigheid* AddAfwezigheid(int anID, int nr, TField* lesMomentField, TField* codeField)
    {
        return static_cast<TVWOAfwezigheid*>(TOSPAfwezigheden::AddAfwezigheid(anID, nr, lesMomentField, codeField));
    }
    TVWOAfwezigheid* getAfwezigheid(int index) const
    {
        return static_cast<TVWOAfwezigheid*>(TOSPAfwezigheden::getAfwezigheid(index));
    }
    TVWOAfwezigheid* GetAfwezigheidLesmoment(int lesmoment) const
    {
        return static_cast<TVWOAfwezigheid*>(TOSPAfwezigheden::GetAfwezigheidLesmoment(lesmoment));
    }
};

class SCHOOLCORE_EXPORT TVWOIngaveAfwezigheidLesmoment : public TVWOLesMoment
{
    QUMO_CLASS(TVWOIngaveAfwezigheidLesmoment)
public:
    TVWOIngaveAfwezigheidLesmoment() = default;
    ~TVWOIngaveAfwezigheidLesmoment() override;

    TVWOAfwezigheid* Afwezigheid() const { return FAfwezigheid; }
    void SetAfwezigheid(TVWOAfwezigheid* value) { FAfwezigheid = value; }

private:
    TVWOAfwezigheid* FAfwezigheid = nullptr;
};

class SCHOOLCORE_EXPORT TVWOIngaveAfwezigheden : public TVWOLEsMomenten
{
public:
    TVWOIngaveAfwezigheden();
    ~TVWOIngaveAfwezigheden() override;

    TVWOIngaveAfwezigheidLesmoment* GetAfwezigLesmoment(int index) const
    {
        return static_cast<TVWOIngaveAfwezigheidLesmoment*>(Items(index));
    }
};

class SCHOOLCORE_EXPORT TVWOAfwezigheidsCodeFieldMap : public TOSPAfwezigheidsCodeFieldMap
{
public:
    using TOSPAfwezigheidsCodeFieldMap::TOSPAfwezigheidsCodeFieldMap;
    ~TVWOAfwezigheidsCodeFieldMap() override;
};

class SCHOOLCORE_EXPORT TVWOAfwezigheidsCode : public TOSPAfwezigheidsCode
{
    QUMO_CLASS(TVWOAfwezigheidsCode)
public:
    TVWOAfwezigheidsCode() = default;
    ~TVWOAfwezigheidsCode() override;
};

class SCHOOLCORE_EXPORT TVWOAfwezigheidsCodeList : public TOSPAfwezigheidsCodeList
{
public:
    TVWOAfwezigheidsCodeList();
    ~TVWOAfwezigheidsCodeList() override;

    TVWOAfwezigheidsCode* GetC(int index) const { return static_cast<TVWOAfwezigheidsCode*>(Items(index)); }
    TVWOAfwezigheidsCode* AddCode() { return static_cast<TVWOAfwezigheidsCode*>(TOSPAfwezigheidsCodeList::AddCode()); }
    TVWOAfwezigheidsCode* FindCode(QChar aCode)
    {
        return static_cast<TVWOAfwezigheidsCode*>(TOSPAfwezigheidsCodeList::FindCode(aCode));
    }
};
