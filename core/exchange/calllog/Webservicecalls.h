#pragma once
// The department call log as the call-history screens show it: one display
// object per call (chosen by call type through the manager's registrations),
// its attempts, and whether the call still counts on a date.

#include "schoolcore_export.h"

#include "exchange/calllog/Webservicecallfieldmaps.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <memory>
#include <vector>

class TDataSet;
class TWebServiceCallDetails;

// One attempt of a call.
class SCHOOLCORE_EXPORT TWebserviceCallDetail
{
public:
    qint64 DetailID() const { return FDetailID; }
    void SetDetailID(qint64 value) { FDetailID = value; }
    int FoutCode() const { return FFoutCode; }
    void SetFoutCode(int value) { FFoutCode = value; }
    QString FoutKort() const { return FFoutKort; }
    void SetFoutKort(const QString& value) { FFoutKort = value; }
    QString FoutOmschrijving() const { return FFoutOmschrijving; }
    void SetFoutOmschrijving(const QString& value) { FFoutOmschrijving = value; }
    int Count() const { return FCount; }
    void SetCount(int value) { FCount = value; }
    QDateTime LaatsteDatum() const { return FLaatsteDatum; }
    void SetLaatsteDatum(const QDateTime& value) { FLaatsteDatum = value; }

    // "moment: <Fout n> long text"; the error part only for a non-zero code.
    QString GetOmschrijving() const;
    QString Omschrijving() const { return GetOmschrijving(); }

    void LoadfromDataset(const TWebserviceCallDetailFieldmap& fieldmap);

private:
    qint64 FDetailID = 0;
    int FFoutCode = 0;
    QString FFoutKort;
    QString FFoutOmschrijving;
    int FCount = 0;
    QDateTime FLaatsteDatum;
};

// The attempts of one call, in data-set order; owns them.
class SCHOOLCORE_EXPORT TWebServiceCallDetails
{
public:
    TWebServiceCallDetails();
    ~TWebServiceCallDetails();
    TWebServiceCallDetails(const TWebServiceCallDetails&) = delete;
    TWebServiceCallDetails& operator=(const TWebServiceCallDetails&) = delete;

    TWebserviceCallDetail* Add();
    // Raises EQumoError for an index out of range.
    TWebserviceCallDetail* GetItem(int index) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

    // Adds one attempt per row. Without a map one is made on the data set for
    // the load; a map given stays the caller's.
    void LoadFromDataset(TDataSet* dataset, const TWebserviceCallDetailFieldmap* fieldmap = nullptr);

private:
    std::vector<std::unique_ptr<TWebserviceCallDetail>> FItems;
};

class TWebserviceCallDisplay;
// Class reference: the virtual constructor of a display class.
using TWebserviceCallDisplayClass = TWebserviceCallDisplay* (*)();

template <class C>
TWebserviceCallDisplay* CreateWebserviceCallDisplay()
{
    return new C;
}

// One call of the log.
class SCHOOLCORE_EXPORT TWebserviceCallDisplay
{
public:
    TWebserviceCallDisplay();
    virtual ~TWebserviceCallDisplay();
    TWebserviceCallDisplay(const TWebserviceCallDisplay&) = delete;
    TWebserviceCallDisplay& operator=(const TWebserviceCallDisplay&) = delete;

    virtual QString GetOmschrijving() const;
    virtual void SetOmschrijving(const QString& value);
    virtual QString GetCallOmschrijving() const = 0;
    virtual QString GetRecordOmschrijving() const = 0;
    // Fills the call's own properties; a family loader calls it first.
    virtual void LoadFromDataset(TWebServiceCallFieldMap* fieldMap);
    // Whether the call still counts on the date; a call counts always unless
    // its family says otherwise.
    virtual bool RelevantOnDate(const QDate& aDate) const;

    QString Omschrijving() const { return GetOmschrijving(); }
    QString CallOmschrijving() const { return GetCallOmschrijving(); }
    QString RecordOmschrijving() const { return GetRecordOmschrijving(); }

    qint64 ID() const { return FID; }
    void SetID(qint64 value) { FID = value; }
    qint64 DepartementID() const { return FDepartementID; }
    void SetDepartementID(qint64 value) { FDepartementID = value; }
    int CallType() const { return FCallType; }
    void SetCallType(int value) { FCallType = value; }
    QChar CallStatus() const { return FCallStatus; }
    void SetCallStatus(QChar value) { FCallStatus = value; }
    QChar CallFoutcode() const { return FCallFoutcode; }
    void SetCallFoutcode(QChar value) { FCallFoutcode = value; }
    QDateTime Eerste() const { return FEerste; }
    void SetEerste(const QDateTime& value) { FEerste = value; }
    QDateTime Laatste() const { return FLaatste; }
    void SetLaatste(const QDateTime& value) { FLaatste = value; }
    QString GestuurdDoor() const { return FGestuurdDoor; }
    void SetGestuurdDoor(const QString& value) { FGestuurdDoor = value; }
    int GestuurdDoorID() const { return FGestuurdDoorID; }
    void SetGestuurdDoorID(int value) { FGestuurdDoorID = value; }
    int SchoolID() const { return FSchoolID; }
    void SetSchoolID(int value) { FSchoolID = value; }
    int Flags() const { return FFlags; }
    void SetFlags(int value) { FFlags = value; }
    int StatusObject() const { return FStatusObject; }
    void SetStatusObject(int value) { FStatusObject = value; }
    bool IsHvnCall() const { return FIsHvnCall; }
    void SetIsHvnCall(bool value) { FIsHvnCall = value; }
    TWebServiceCallDetails& Details() const { return *FDetails; }

    // Appends an attempt and makes its moment the call's last one; the
    // attempt's own moment stays unset.
    TWebserviceCallDetail* AddDetail(int anID, int aFoutCode, int aCount, const QDateTime& aDatum,
                                     const QString& aKorteOmschr, const QString& aLangeOmschr);
    // The latest attempt (the first listed of equal moments); nullptr without attempts.
    TWebserviceCallDetail* GetLastDetail() const;
    // The latest attempt with an error code (the first listed of equal
    // moments); nullptr when no attempt has an error.
    TWebserviceCallDetail* GetLastError() const;

private:
    qint64 FID = 0;
    qint64 FDepartementID = 0;
    int FCallType = 0;
    QChar FCallStatus;
    QChar FCallFoutcode;
    QDateTime FEerste;
    QDateTime FLaatste;
    QString FGestuurdDoor;
    int FGestuurdDoorID = 0;
    int FSchoolID = 0;
    int FFlags = 0;
    int FStatusObject = 0;
    bool FIsHvnCall = false;
    std::unique_ptr<TWebServiceCallDetails> FDetails;
    QString FOmschrijving;
};

// --- family bases

// The department's own id of the record a pupil-register call is about.
template <class Basis> class TMetDiscimusId : public Basis
{
public:
    qint64 DiscimusId() const { return this->DepartementID(); }
    void SetDiscimusId(qint64 value) { this->SetDepartementID(value); }
};

class SCHOOLCORE_EXPORT TDiscimusWebserviceCallDisplay : public TMetDiscimusId<TWebserviceCallDisplay>
{
};

class SCHOOLCORE_EXPORT TDiscimusLeerlingCallDisplay : public TDiscimusWebserviceCallDisplay
{
};

class SCHOOLCORE_EXPORT TDavinciStrucCallDisplay : public TDiscimusWebserviceCallDisplay
{
};

class SCHOOLCORE_EXPORT TDiscimusDKOWebserviceCallDisplay : public TMetDiscimusId<TWebserviceCallDisplay>
{
};

class SCHOOLCORE_EXPORT TDiscimusDKOLeerlingCallDisplay : public TDiscimusDKOWebserviceCallDisplay
{
};

class SCHOOLCORE_EXPORT TDavinciWebserviceCallDisplay : public TWebserviceCallDisplay
{
};

class SCHOOLCORE_EXPORT TKBIWebserviceCallDisplay : public TWebserviceCallDisplay
{
};

// What several families keep of their record.
struct TWscPeriode
{
    QDate Van;
    QDate Tot;
};

struct TWscSchooljaar
{
    int Schooljaar = 0;
};

struct TWscAanmelding
{
    QDate VLVAN;
    QDate VLTOT;
    QDate VWIINSCHRIJVINGOP;
    QString VOOOMSCHRIJVING;
    QString IMVOMSCHRIJVING;
    QString IMVAFKORTING;
};

// --- the registered display classes

// A family that counts on every date declares no RelevantOnDate.
#define QUMO_WSC_DISPLAY_ALTIJD(Cls, Parent, ...)                               \
    class SCHOOLCORE_EXPORT Cls : public Parent __VA_OPT__(, public __VA_ARGS__) \
    {                                                                           \
    public:                                                                     \
        QString GetCallOmschrijving() const override;                           \
        QString GetRecordOmschrijving() const override;                         \
        void LoadFromDataset(TWebServiceCallFieldMap* fieldMap) override;
#define QUMO_WSC_DISPLAY(Cls, Parent, ...)                                      \
    QUMO_WSC_DISPLAY_ALTIJD(Cls, Parent __VA_OPT__(, __VA_ARGS__))              \
        bool RelevantOnDate(const QDate& aDate) const override;

QUMO_WSC_DISPLAY(TDSGeregistreerdPersoon, TDiscimusLeerlingCallDisplay)
};

QUMO_WSC_DISPLAY(TDSInschrijving, TDiscimusLeerlingCallDisplay, TWscPeriode)
};

QUMO_WSC_DISPLAY(TDSHBOInschrijvingAdm, TDiscimusLeerlingCallDisplay, TWscPeriode)
};

QUMO_WSC_DISPLAY(TDSInschrijvingAdm, TDiscimusLeerlingCallDisplay, TWscPeriode)
};

QUMO_WSC_DISPLAY_ALTIJD(TDSDumpInstelling, TDiscimusWebserviceCallDisplay)
};

QUMO_WSC_DISPLAY_ALTIJD(TDSAanwezigheid, TDiscimusLeerlingCallDisplay)
    QDate Datum;
    QString Code;
    QString Dagdeel;
};

QUMO_WSC_DISPLAY(TDSLLKenmerk, TDiscimusLeerlingCallDisplay)
    QDate FormulierDatum;
};

QUMO_WSC_DISPLAY(TDSTuchtmelding, TDiscimusLeerlingCallDisplay)
};

QUMO_WSC_DISPLAY(TDSLLOndersteuning, TDiscimusLeerlingCallDisplay, TWscSchooljaar)
};

QUMO_WSC_DISPLAY(TDSInschrijvingenInternaat, TDiscimusLeerlingCallDisplay, TWscSchooljaar)
};

QUMO_WSC_DISPLAY(TDSInschrijvingenSchoolloopbaan, TDiscimusLeerlingCallDisplay)
};

QUMO_WSC_DISPLAY(TDSStudieBewijzen, TDiscimusLeerlingCallDisplay)
};

QUMO_WSC_DISPLAY(TDSCLB, TDiscimusLeerlingCallDisplay)
};

QUMO_WSC_DISPLAY(TDSWeigering, TDiscimusLeerlingCallDisplay)
    QDateTime Tijdstip;
};

QUMO_WSC_DISPLAY_ALTIJD(TDVIngerichteOpleidingsVariant, TDavinciWebserviceCallDisplay, TWscPeriode)
    int CIOID = 0;
};

QUMO_WSC_DISPLAY_ALTIJD(TDVIngerichteModuleVariant, TDavinciWebserviceCallDisplay, TWscPeriode)
    int IMVID = 0;
};

QUMO_WSC_DISPLAY(TDVLes, TDavinciWebserviceCallDisplay)
    int VWLID = 0;
    QDate Datum;
    QTime Lesvan;
    QTime LesTot;
};

QUMO_WSC_DISPLAY(TDVGeregistreerdPersoon, TDavinciWebserviceCallDisplay)
};

QUMO_WSC_DISPLAY(TDVAanmelding, TDavinciWebserviceCallDisplay, TWscAanmelding)
};

QUMO_WSC_DISPLAY(TDVPlaatsing, TDavinciWebserviceCallDisplay, TWscAanmelding)
};

QUMO_WSC_DISPLAY(TDVParticipatie, TDavinciWebserviceCallDisplay)
    QString VWPCode;
    QDate VWPDATUm;
    QString IMVAfkorting;
    QString Cursist;
};

QUMO_WSC_DISPLAY_ALTIJD(TDVStudieBewijs, TDavinciWebserviceCallDisplay)
};

QUMO_WSC_DISPLAY(TDVRaadpleegStudiebewijs, TDavinciWebserviceCallDisplay)
};

QUMO_WSC_DISPLAY_ALTIJD(TKBIDossier, TKBIWebserviceCallDisplay)
};

QUMO_WSC_DISPLAY_ALTIJD(TKBITestResultaat, TKBIWebserviceCallDisplay)
};

QUMO_WSC_DISPLAY(TDSDKOGeregistreerdPersoon, TDiscimusDKOLeerlingCallDisplay)
};

QUMO_WSC_DISPLAY(TDSDKOInschrijving, TDiscimusDKOLeerlingCallDisplay)
    QString SJOmschr;
};

QUMO_WSC_DISPLAY_ALTIJD(TDVOverdracht, TDavinciWebserviceCallDisplay)
};

QUMO_WSC_DISPLAY_ALTIJD(TDVVrijstelling, TDavinciWebserviceCallDisplay)
};

#undef QUMO_WSC_DISPLAY
#undef QUMO_WSC_DISPLAY_ALTIJD

// --- list

class SCHOOLCORE_EXPORT TWebserviceCallDisplays
{
public:
    TWebserviceCallDisplays();
    ~TWebserviceCallDisplays();
    TWebserviceCallDisplays(const TWebserviceCallDisplays&) = delete;
    TWebserviceCallDisplays& operator=(const TWebserviceCallDisplays&) = delete;

    // Takes ownership; an object already listed is left as it is.
    void Add(TWebserviceCallDisplay* WSC);
    void Clear();
    int GetCount() const { return FList.count(); }
    int Count() const { return GetCount(); }
    // Raises EQumoError for an index out of range.
    TWebserviceCallDisplay* GetWSC(int index) const;
    // Replaces the list by one object per row of a registered call type.
    void LoadFromDataset(TDataSet* dataset);

private:
    QList<TWebserviceCallDisplay*> FList;
};

// --- registry

class SCHOOLCORE_EXPORT TWSCDRegistratie
{
public:
    int TheType() const { return FTheType; }
    void SetTheType(int value) { FTheType = value; }
    TWebserviceCallDisplayClass TheClass() const { return FTheClass; }
    void SetTheClass(TWebserviceCallDisplayClass value) { FTheClass = value; }
    TWebserviceCallFieldmapClass TheFieldMap() const { return FTheFieldMap; }
    void SetTheFieldMap(TWebserviceCallFieldmapClass value) { FTheFieldMap = value; }

private:
    int FTheType = 0;
    TWebserviceCallDisplayClass FTheClass = nullptr;
    TWebserviceCallFieldmapClass FTheFieldMap = nullptr;
};

class SCHOOLCORE_EXPORT TWSCDRegistraties
{
public:
    TWSCDRegistratie* AddRegistratie(int aType, TWebserviceCallDisplayClass aClass,
                                     TWebserviceCallFieldmapClass aFieldMap);
    // Raises EQumoError for an index out of range.
    TWSCDRegistratie* Getregistratie(int index) const;
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<std::unique_ptr<TWSCDRegistratie>> FItems;
};

class SCHOOLCORE_EXPORT TWebserviceCallDisplayManager
{
public:
    void RegisterWebserviceCallDisplay(int aType, TWebserviceCallDisplayClass aClass,
                                       TWebserviceCallFieldmapClass aFieldmap);
    void RegisterWebserviceCallDisplay(std::initializer_list<int> TypeList, TWebserviceCallDisplayClass aClass,
                                       TWebserviceCallFieldmapClass aFieldmap);
    // The last registration of the type wins; nullptr when there is none.
    TWebserviceCallDisplayClass GetClassForType(int aType) const;
    TWebserviceCallFieldmapClass GetFieldMapForType(int aType) const;
    const TWSCDRegistraties& Registraties() const { return FRegistraties; }

private:
    const TWSCDRegistratie* Find(int aType) const;

    TWSCDRegistraties FRegistraties;
};

namespace Webservicecalls {

// The process's manager, with every display class registered; made on first use.
SCHOOLCORE_EXPORT TWebserviceCallDisplayManager& WebServiceCallDisplayManager();

SCHOOLCORE_EXPORT QString KBICallTypeToString(int callType);
SCHOOLCORE_EXPORT QString DiscimusDKOCallTypeToString(int callType);

} // namespace Webservicecalls
