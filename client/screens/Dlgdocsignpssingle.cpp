/*
 * Gathers the choices made in the signing dialog and the data of its parent into one request, and
 * returns it as job data. The base class supplies the template, signers, dates and options; the
 * parent supplies the person and the document. The derived class for pupil documents reuses
 * GetJobData unchanged and steers it through GetPersonType and the staff signer switch.
 */
#include "Dlgdocsignpssingle.h"

#include "Qumodocsign.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"

#include <QVariantList>

TDocSignPsSingleDlg::TDocSignPsSingleDlg(QWidget* owner, TDataSet* loopDataset, const QString& reportDefinition)
    : TQumoDigitaalTekenenDlg(owner, loopDataset, reportDefinition)
{
    SetCaption(QStringLiteral("Qumo administratie digitaal tekenen personeel"));
}

TDocSignPsSingleDlg::~TDocSignPsSingleDlg() = default;

QVariant TDocSignPsSingleDlg::GetJobData()
{
    IQumoDocSignParent& parent = Parent();
    TDocSignInitPackageRequest request;
    try {
        // Without a usable connection the request still goes ahead, with -1 as its user.
        request.UserID = AppDataSet().GetConnection()->UserID();
    } catch (const EQumoError&) {
        request.UserID = -1;
    }
    request.DocSignAppID = DocSignAppID();
    request.PackageName = parent.PackageName(ReportDefinition());
    if (TemplateID() < 1)
        Qumoutils::RaiseQumoError(QStringLiteral("Geen geldige signing template voor dit document"));
    request.TemplateID = TemplateID();
    // The two signers are independent; when both are needed, the person precedes the staff member
    // in the list.
    if (NeedPersonSigner())
        request.Signers.append({parent.GetPersoonID(), 2, SignerEmail(), SignerEmailTag()});
    if (NeedStaffSigner())
        request.Signers.append({StafPsID(), 2, StaffEmail(), StaffEmailTag()});
    // A document name of 95 characters keeps its first 80.
    request.Documents.append({parent.GetDocumentSourceType(), parent.GetDocumentSourceId(), GetPersonType(),
                              parent.GetPersoonID(),
                              parent.DocumentName(ReportDefinition()).left(Dlgdocsignpssingle::cMaxDocumentName)});
    request.MailOnCompletion = MailOnCompletion();
    request.SendReminders = SendReminders();
    request.StartDate = StartDate();
    request.ExpiryDate = ExpiryDate();
    return QVariantList{1, Dlgdocsignpssingle::cJobInitPackage, request.ToJsonString()};
}

TDocSignStaffMemberStudentDocDlg::~TDocSignStaffMemberStudentDocDlg() = default;

void TDocSignStaffMemberStudentDocDlg::DoInit()
{
    TDocSignPsSingleDlg::DoInit();
    // Set after the base DoInit, so that this value stands whatever the base chose; GetJobData
    // then adds no staff signer.
    SetNeedStaffSigner(false);
}
