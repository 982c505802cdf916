/*
 * Builds the small form for the log file of the scheduled synchronisation and sets the callbacks
 * through which the base form reads and fills it.
 */
#include "Dlgbingelsyncjob.h"

#include "Modaleknoppen.h"
#include "Pickerbasis.h"
#include "Schoolorgutils.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


TBingelSyncSchedulerDialog::TBingelSyncSchedulerDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Bingel Synchronisatie"));
    FELogbestand = Named<QLineEdit>(S("ELogbestand"), this);
    auto* form = new QFormLayout();
    form->addRow(S("Logbestand"), FELogbestand);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    Modaleknoppen::AddOkAnnuleren(*this, layout);

    OnCanUseDefault = [](TQumoScheduledJobForm&) { return true; };
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return CreateJobData({FELogbestand->text(), -1, false}); };
    OnGetCleanConfig = [](TQumoScheduledJobForm&) { return CreateJobData({QString(), -1, false}); };
    // Index 0 is where OnGetExecuteConfig puts the log file in its list. Null data leaves the
    // field alone, and an empty list clears it, since value(0) then gives an invalid QVariant.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (!data.isNull())
            FELogbestand->setText(data.toList().value(0).toString());
    };
}

TBingelSyncSchedulerDialog::~TBingelSyncSchedulerDialog() = default;
