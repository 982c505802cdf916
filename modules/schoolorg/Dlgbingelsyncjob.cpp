#include "Dlgbingelsyncjob.h"

#include "Schoolorgutils.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Schoolorgutils::S;

TBingelSyncSchedulerDialog::TBingelSyncSchedulerDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Bingel Synchronisatie"));
    FELogbestand = new QLineEdit(this);
    FELogbestand->setObjectName(S("ELogbestand"));
    auto* ok = new QPushButton(S("&OK"), this);
    ok->setObjectName(S("BOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    auto* annuleren = new QPushButton(S("&Annuleren"), this);
    annuleren->setObjectName(S("BAnnuleren"));
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* form = new QFormLayout();
    form->addRow(S("Logbestand"), FELogbestand);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoppen);

    OnCanUseDefault = [](TQumoScheduledJobForm&) { return true; };
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return CreateJobData({FELogbestand->text(), -1, false}); };
    OnGetCleanConfig = [](TQumoScheduledJobForm&) { return CreateJobData({QString(), -1, false}); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (!data.isNull())
            FELogbestand->setText(data.toList().value(0).toString());
    };
}

TBingelSyncSchedulerDialog::~TBingelSyncSchedulerDialog() = default;
