#pragma once
// The batch signing dialog for users without an account of their own at the
// signing service: it lists the signing applications of the institution.

#include "basescreens_export.h"
#include "Dlgqumodocsignbatchsigner.h"

class BASESCREENS_EXPORT TQumoDocSignBatchSignerNoDsUserDlg : public TQumoDocSignBatchSigner
{
public:
    TQumoDocSignBatchSignerNoDsUserDlg(QWidget* owner, const QStringList& batchRequests = {});
    ~TQumoDocSignBatchSignerNoDsUserDlg() override;
};
