#pragma once
// The data a staff screen gives the application server's notification jobs:
// make one notification (job 507), send notifications (508), list them (509).
// Each object is filled by the screen, checked, and passed as the job's text
// argument in JSON with the property names as keys (these classes have no
// short keys, so both forms of ToJsonString give that text). Date-times are
// written in ISO 8601 with the local offset; a date-time not set is null.

#include "schoolcore_export.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaTypes.h"

#include <QDateTime>
#include <QString>

// Data of the make-notification job.
class SCHOOLCORE_EXPORT TPersonaMeldingJobdataRequest : public TPersonaBase
{
    QUMO_CLASS(TPersonaMeldingJobdataRequest)
public:
    TPersonaMeldingJobdataRequest() = default;
    ~TPersonaMeldingJobdataRequest() override;

    TPersonaMeldingTypes MeldingType() const { return FMeldingType; }
    void SetMeldingType(TPersonaMeldingTypes value) { FMeldingType = value; }
    // The staff member.
    qint32 PSID() const { return FPSID; }
    void SetPSID(qint32 value) { FPSID = value; }
    // The institution.
    qint32 ISID() const { return FISID; }
    void SetISID(qint32 value) { FISID = value; }
    const QDateTime& BeginDatum() const { return FBeginDatum; }
    void SetBeginDatum(const QDateTime& value) { FBeginDatum = value; }
    // The staff member who signs or acts as proxy.
    qint32 HandtekeningVanPSID() const { return FHandtekeningVanPSID; }
    void SetHandtekeningVanPSID(qint32 value) { FHandtekeningVanPSID = value; }
    bool DirectSend() const { return FDirectSend; }
    void SetDirectSend(bool value) { FDirectSend = value; }
    // The key of the record the notification is about; -1 until set.
    qint64 DataFk() const { return FDataFk; }
    void SetDataFk(qint64 value) { FDataFk = value; }
    TPersonaIDType PersonaIDType() const { return FPersonaIDType; }
    void SetPersonaIDType(TPersonaIDType value) { FPersonaIDType = value; }
    const QString& DatabaseRegName() const { return FDatabaseRegName; }
    void SetDatabaseRegName(const QString& value) { FDatabaseRegName = value; }
    THTTPMethod Method() const { return FMethod; }
    void SetMethod(THTTPMethod value) { FMethod = value; }
    // A consultation rather than a notification.
    bool Raadpleging() const { return FRaadpleging; }
    void SetRaadpleging(bool value) { FRaadpleging = value; }

    // An unknown id kind gives the line ("", "Type personID moet gezet worden
    // in de request", ""); then the attribute checks run. Raises an internal
    // error without a result object.
    void Validate(TQumoCheckVraagResult* aCheckResult);

private:
    TPersonaMeldingTypes FMeldingType = TPersonaMeldingTypes::GetPersoon;
    qint32 FPSID = 0;
    qint32 FISID = 0;
    QDateTime FBeginDatum;
    qint32 FHandtekeningVanPSID = 0;
    bool FDirectSend = false;
    qint64 FDataFk = -1;
    TPersonaIDType FPersonaIDType = TPersonaIDType::Onbekend;
    QString FDatabaseRegName;
    THTTPMethod FMethod = THTTPMethod::mtPOST;
    bool FRaadpleging = false;
};

// The organisational level a list of notifications is about.
class SCHOOLCORE_EXPORT TPersonaMeldingenJobDataRequest : public TPersonaBase
{
    QUMO_CLASS(TPersonaMeldingenJobDataRequest)
public:
    using TMeldingenVan = ::TMeldingenVan;

    TPersonaMeldingenJobDataRequest() = default;
    ~TPersonaMeldingenJobDataRequest() override;

    TMeldingenVan MeldingenVan() const { return FMeldingenVan; }
    void SetMeldingenVan(TMeldingenVan value) { FMeldingenVan = value; }
    // -1: none.
    qint32 MeldingenVanID() const { return FMeldingenVanID; }
    void SetMeldingenVanID(qint32 value) { FMeldingenVanID = value; }

private:
    TMeldingenVan FMeldingenVan = TMeldingenVan::mvInstelling;
    qint32 FMeldingenVanID = -1;
};

// Data of the overview job, passed when the job is prepared. Every integer
// filter is -1 ("any") until set; a date-time not set does not filter.
class SCHOOLCORE_EXPORT TPersonaOverzichtMeldingenJObdataRequest : public TPersonaMeldingenJobDataRequest
{
    QUMO_CLASS(TPersonaOverzichtMeldingenJObdataRequest)
public:
    TPersonaOverzichtMeldingenJObdataRequest() = default;
    ~TPersonaOverzichtMeldingenJObdataRequest() override;

    const QDateTime& VerzondenVan() const { return FVerzondenVan; }
    void SetVerzondenVan(const QDateTime& value) { FVerzondenVan = value; }
    const QDateTime& VerzondenTot() const { return FVerzondenTot; }
    void SetVerzondenTot(const QDateTime& value) { FVerzondenTot = value; }
    const QDateTime& AangemaaktVan() const { return FAangemaaktVan; }
    void SetAangemaaktVan(const QDateTime& value) { FAangemaaktVan = value; }
    const QDateTime& AangemaaktTot() const { return FAangemaaktTot; }
    void SetAangemaaktTot(const QDateTime& value) { FAangemaaktTot = value; }
    qint32 AangemaaktDoor() const { return FAangemaaktDoor; }
    void SetAangemaaktDoor(qint32 value) { FAangemaaktDoor = value; }
    qint32 VerzondenDoor() const { return FVerzondenDoor; }
    void SetVerzondenDoor(qint32 value) { FVerzondenDoor = value; }
    qint32 PSID() const { return FPSID; }
    void SetPSID(qint32 value) { FPSID = value; }
    qint32 TypeMelding() const { return FTypeMelding; }
    void SetTypeMelding(qint32 value) { FTypeMelding = value; }
    qint32 MeldingStatus() const { return FMeldingStatus; }
    void SetMeldingStatus(qint32 value) { FMeldingStatus = value; }
    qint32 BatchID() const { return FBatchID; }
    void SetBatchID(qint32 value) { FBatchID = value; }

private:
    QDateTime FVerzondenVan;
    QDateTime FVerzondenTot;
    QDateTime FAangemaaktVan;
    QDateTime FAangemaaktTot;
    qint32 FAangemaaktDoor = -1;
    qint32 FVerzondenDoor = -1;
    qint32 FPSID = -1;
    qint32 FTypeMelding = -1;
    qint32 FMeldingStatus = -1;
    qint32 FBatchID = -1;
};

// Data of the send job.
class SCHOOLCORE_EXPORT TPersonaSendMeldingenJobDataRequest : public TPersonaMeldingenJobDataRequest
{
    QUMO_CLASS(TPersonaSendMeldingenJobDataRequest)
public:
    TPersonaSendMeldingenJobDataRequest() = default;
    ~TPersonaSendMeldingenJobDataRequest() override;

    qint32 TypeMelding() const { return FTypeMelding; }
    void SetTypeMelding(qint32 value) { FTypeMelding = value; }
    qint32 JID() const { return FJID; }
    void SetJID(qint32 value) { FJID = value; }
    qint32 PEMID() const { return FPEMID; }
    void SetPEMID(qint32 value) { FPEMID = value; }
    bool NeedBatch() const { return FNeedBatch; }
    void SetNeedBatch(bool value) { FNeedBatch = value; }
    const QString& DatabaseRegName() const { return FDatabaseRegName; }
    void SetDatabaseRegName(const QString& value) { FDatabaseRegName = value; }

private:
    qint32 FTypeMelding = 0;
    qint32 FJID = 0;
    qint32 FPEMID = 0;
    bool FNeedBatch = false;
    QString FDatabaseRegName;
};
