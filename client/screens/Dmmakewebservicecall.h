#pragma once
// Records a call to the department's registers: a screen that wants a
// record sent inserts a call row with status "X"; the server sends it. The
// module finds the record's department-id record and the institution's
// contact person for the pupil register ("CDISC") and writes the row.
//
//     FWSC = new TMakeWebservicecallDatamodule(this);       // once, owned by the screen
//     FWSC->initDatamodule(&dm, CDSLoopbaan->FieldByName("IS_ID"), CDSLoopbaan->FieldByName("SC_ID"));
//     FWSC->InsertWebserviceCall(10, 3, schoolID, loopbaanID, 0);

#include "basescreens_export.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class TCustomQumoConnection;
class TDMQumo;
class TField;
class TQumoClientDataSet;

class BASESCREENS_EXPORT TMakeWebservicecallDatamodule : public QObject
{
public:
    explicit TMakeWebservicecallDatamodule(QObject* owner = nullptr);
    ~TMakeWebservicecallDatamodule() override;

    // Institution and school from two fields of the owner screen, read at
    // each insert; the session's connection and user.
    void initDatamodule(TDMQumo* dataModule, TField* ISIDField, TField* SCIDField);
    // Fixed institution and school on a bare connection (the rows record
    // user 0).
    void initDatamodule(std::shared_ptr<TCustomQumoConnection> connection, int ISID, int SCID);

    // A call of iCalltype for the data record's department-id record.
    void InsertWebserviceCall(int iCalltype, int iDiscimusIDType, int SchoolID, qint64 IDDATAFK, int OPties);
    void InsertWebserviceCall(int iType, qint64 IDID, int Opties);
    void InsertWebserviceCall(int iType, qint64 IDID) { InsertWebserviceCall(iType, IDID, 0); }

    TQumoClientDataSet* CDSWebserviceCall() const { return FWebserviceCall.get(); }
    TQumoClientDataSet* CDSDiscimusCP() const { return FDiscimusCP.get(); }
    TQumoClientDataSet* CDSDiscPersoneelFK() const { return FDiscPersoneelFK.get(); }
    TQumoClientDataSet* CDSGetIDID() const { return FGetIDID.get(); }

    // The clock the rows take their day from; the system's unless set.
    std::function<QDateTime()> OnGetNow;

private:
    void BindAll(const std::shared_ptr<TCustomQumoConnection>& connection);
    int InstellingID() const;
    int SchoolID() const;

    std::unique_ptr<TQumoClientDataSet> FWebserviceCall;
    std::unique_ptr<TQumoClientDataSet> FDiscimusCP;
    std::unique_ptr<TQumoClientDataSet> FDiscPersoneelFK;
    std::unique_ptr<TQumoClientDataSet> FGetIDID;

    TField* FIS_ID = nullptr;
    TField* FSC_ID = nullptr;
    TDMQumo* FDM = nullptr;
    int FISID = -1;
    int FSCID = -1;
    std::shared_ptr<TCustomQumoConnection> FConn;
};
