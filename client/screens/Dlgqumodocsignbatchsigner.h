#pragma once
// The batch signing dialog of the school administration: the framework's,
// with the institution of the caller in every "IS_ID" parameter. The
// owner must implement IQumoDocSignBatchSigner.
// It lists the signing applications of the user.

#include "basescreens_export.h"
#include "devices/Docsign.h"

#include <QStringList>

class IQumoDocSignBatchSigner;

class BASESCREENS_EXPORT TQumoDocSignBatchSigner : public TDocSignBatchSignerDlg
{
public:
    TQumoDocSignBatchSigner(QWidget* owner, const QStringList& batchRequests = {});
    ~TQumoDocSignBatchSigner() override;

    void SetSignerParams(TDataSet& dataset) override;
    const QStringList& BatchRequests() const { return FBatchRequests; }

protected:
    void BeforeOpenApp() override;
    IQumoDocSignBatchSigner& Parent() const { return *FParent; }

private:
    IQumoDocSignBatchSigner* FParent = nullptr;
    QStringList FBatchRequests;
};
