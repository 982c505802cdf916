/*
 * Replaces the provider of the application list; this must follow the base constructor, which sets
 * a different one, and the rest of the batch dialog is inherited.
 */
#include "Dlgqumodocsignbatchsignernodsuser.h"

#include "db/Qumoclientdataset.h"

namespace {
constexpr auto cAppISProvider = "DSPSelectDocSignAppIS";
} // namespace

TQumoDocSignBatchSignerNoDsUserDlg::TQumoDocSignBatchSignerNoDsUserDlg(QWidget* owner,
                                                                       const QStringList& batchRequests)
    : TQumoDocSignBatchSigner(owner, batchRequests)
{
    AppDataSet().SetProvName(QString::fromLatin1(cAppISProvider));
}

TQumoDocSignBatchSignerNoDsUserDlg::~TQumoDocSignBatchSignerNoDsUserDlg() = default;
