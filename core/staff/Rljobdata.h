#pragma once
// The RL job data: the ordered values a screen hands to the server job
// that makes an RL document of a staff member (jobs 31 to 493), each of the
// variant type the job's contract names. Items 0 to 14 are common; the
// type's own items follow from 15.
//
//     Rljobdata::TRLCommon common;                  // ids -1, texts empty
//     common.ISID = isID; common.RLID = rlID; ...
//     QVariantList data = Rljobdata::Create(4);       // 19 unassigned values
//     Rljobdata::SetCommon(data, common, Rljobdata::UInt16(22003));
//     data[15] = Rljobdata::Int32(ontslagID); ...
//     ExecuteJob(Rljobdata::JobOfType(4), -1, CreateJobData(data));

#include "schoolcore_export.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace Rljobdata {

// The common items of every RL job.
struct TRLCommon
{
    int ISID = -1;       // 0
    int RLID = -1;       // 2: the new document's id
    int TypeRL = -1;     // 3
    int HSID = -1;       // 5
    int PSID = -1;       // 6
    int CPID = -1;       // 7
    int VIPSID = -1;     // 8
    QString VINaam;      // 9
    QString VIVoornaam;  // 10
    QDate Geldigheid;    // 11
    int Flags = 1;       // 13
    QString Status;      // 14: "P" or "X"
};

// The variant types of the elements.
SCHOOLCORE_EXPORT QVariant Int8(int value);
SCHOOLCORE_EXPORT QVariant UInt8(int value);
SCHOOLCORE_EXPORT QVariant UInt16(int value);
SCHOOLCORE_EXPORT QVariant Int32(qint64 value);
SCHOOLCORE_EXPORT QVariant Money(const Currency& value);
// An out-of-service date of an RL 11: the date, or date 0 (30 December
// 1899) when empty.
SCHOOLCORE_EXPORT QVariant DateOrZero(const QDate& date);

// The array 0 .. 14 + n, every element unassigned.
SCHOOLCORE_EXPORT QVariantList Create(int n);
// Items 0 to 11, 13 and 14 (1 is -1, 12 stays unassigned) and the event code
// (item 4), typed as given.
SCHOOLCORE_EXPORT void SetCommon(QVariantList& data, const TRLCommon& common, const QVariant& eventCode);

// The server job that makes an RL of the type (31 for an RL 1, ...); -1 for a
// type no job makes.
SCHOOLCORE_EXPORT int JobOfType(int typeRL);

} // namespace Rljobdata
