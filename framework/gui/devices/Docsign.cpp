#include "devices/Docsign.h"

#include "db/Db.h"
#include "widgets/Qumodlg.h"

IDocSignParent::~IDocSignParent() = default;
IDocSignBatchSigner::~IDocSignBatchSigner() = default;

namespace Docsign {
const char* const NotAvailableText = "Digitaal tekenen is niet beschikbaar op dit platform: "
                                     "de ondertekendienst kan vanuit dit programma niet bereikt worden.";
} // namespace Docsign

TDigitaalTekenenDlg::TDigitaalTekenenDlg(QWidget* owner, TDataSet* loopDataset, const QString& reportDefinition)
    : FOwner(owner)
    , FLoopDataset(loopDataset)
    , FReportDefinition(reportDefinition)
{
}

TDigitaalTekenenDlg::~TDigitaalTekenenDlg() = default;

void TDigitaalTekenenDlg::SetSignerParams(TDataSet&)
{
}

bool TDigitaalTekenenDlg::Execute()
{
    Qumodlg::ShowMessage(QString::fromUtf8(Docsign::NotAvailableText));
    return false;
}

TDocSignBatchSignerDlg::TDocSignBatchSignerDlg(QWidget* owner)
    : FOwner(owner)
{
}

TDocSignBatchSignerDlg::~TDocSignBatchSignerDlg() = default;

void TDocSignBatchSignerDlg::SetSignerParams(TDataSet&)
{
}

bool TDocSignBatchSignerDlg::Execute()
{
    Qumodlg::ShowMessage(QString::fromUtf8(Docsign::NotAvailableText));
    return false;
}
