/*
 * Edits the job data of the scheduled import, which here is one boolean: whether the next run is a
 * full one. The base form works through the callbacks set in the constructor, one turning the
 * check box into job data and one turning stored data back into the check box.
 */
#include "Frmofftabelimportdlg.h"

#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TOffTabelImportDlg::TOffTabelImportDlg(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Off. tabel import job configuratie"));
    SetJobNumber(JobImport);
    auto* layout = new QVBoxLayout(this);
    FLHint = Named<QLabel>(S("LHint"), this);
    layout->addWidget(FLHint);
    FCBFullImport = Named<QCheckBox>(S("cbFullImport"),
                                     S("Bij eerstvolgende uitvoering volledige import uitvoeren"), this);
    layout->addWidget(FCBFullImport);
    QPushButton* ok = nullptr;
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(this, layout, ok, annuleren);

    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return CreateJobData({FCBFullImport->isChecked()}); };
    // Null data leaves the box as it stands. The flag is read from position 0, where the callback
    // above puts it; an empty list yields an invalid variant and so clears the box.
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (!data.isNull())
            FCBFullImport->setChecked(data.toList().value(0).toBool());
    };
    OnCanUseDefault = [](TQumoScheduledJobForm&) { return true; };
}

void TOffTabelImportDlg::showEvent(QShowEvent* event)
{
    TQumoScheduledJobForm::showEvent(event);
    FLHint->setText(S("Standaard worden enkel de gepubliceerde wijzigingen geïmporteerd .\r\n"
                      "Wil je een volledige import uitvoeren, activeer dan de keuze hieronder.\r\n"
                      "Na de eerstvolgende import zullen terug enkel wijzigingen geïmporteerd worden"));
}
