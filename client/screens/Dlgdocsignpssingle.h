#pragma once
// Signing one document of one person: a staff member's document (person
// type 2) or a pupil's document that a staff member handles (person type 4,
// without a staff co-signer). GetJobData gives the data of server job 502,
// which starts the signing package.

#include "basescreens_export.h"
#include "Dlgqumodigitaaltekenen.h"

class BASESCREENS_EXPORT TDocSignPsSingleDlg : public TQumoDigitaalTekenenDlg
{
public:
    TDocSignPsSingleDlg(QWidget* owner, TDataSet* loopDataset, const QString& reportDefinition);
    ~TDocSignPsSingleDlg() override;

    int GetPersonType() override { return 2; }
    // {1, 502, the JSON of the init-package request}; raises "Geen geldige
    // signing template voor dit document" without a template.
    QVariant GetJobData() override;
};

class BASESCREENS_EXPORT TDocSignStaffMemberStudentDocDlg : public TDocSignPsSingleDlg
{
public:
    using TDocSignPsSingleDlg::TDocSignPsSingleDlg;
    ~TDocSignStaffMemberStudentDocDlg() override;

    void DoInit() override;
    int GetPersonType() override { return 4; }
};

namespace Dlgdocsignpssingle {
inline constexpr int cJobInitPackage = 502;
// The most characters of a document name the signing service takes.
inline constexpr int cMaxDocumentName = 80;
} // namespace Dlgdocsignpssingle
