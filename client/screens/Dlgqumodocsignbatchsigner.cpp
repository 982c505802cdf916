/*
 * Adds the owner's institution to the parameters of the framework's batch signing dialog, after
 * the base class has set its own. The constructor picks the provider of the application list.
 */
#include "Dlgqumodocsignbatchsigner.h"

#include "Qumodocsign.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"

#include <QWidget>

namespace {
constexpr auto cAppUserProvider = "DSPSelectDocSignAppUser";
} // namespace

TQumoDocSignBatchSigner::TQumoDocSignBatchSigner(QWidget* owner, const QStringList& batchRequests)
    : TDocSignBatchSignerDlg(owner)
    , FParent(dynamic_cast<IQumoDocSignBatchSigner*>(owner))
    , FBatchRequests(batchRequests)
{
    // The hooks below use FParent without testing it, so an owner without the interface is refused
    // here.
    if (!FParent)
        Qumoutils::RaiseClientError(QStringLiteral(
            "Digitaal tekenen batch kan niet gemaakt worden. Owner implementeert IQumoDocSignBatchSigner niet"));
    SetCaption(QStringLiteral("Qumo digitaal ondertekenen batch aanmaken"));
    AppDataSet().SetProvName(QString::fromLatin1(cAppUserProvider));
}

TQumoDocSignBatchSigner::~TQumoDocSignBatchSigner() = default;

void TQumoDocSignBatchSigner::BeforeOpenApp()
{
    TDocSignBatchSignerDlg::BeforeOpenApp();
    Qumodocsign::SetInstellingParam(AppDataSet(), FParent->GetInstellingIDField());
}

void TQumoDocSignBatchSigner::SetSignerParams(TDataSet& dataset)
{
    TDocSignBatchSignerDlg::SetSignerParams(dataset);
    Qumodocsign::SetInstellingParam(dataset, FParent->GetInstellingIDField());
}
