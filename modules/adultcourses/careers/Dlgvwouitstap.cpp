/*
 * Asks for an exit date, an exit reason and the curricula that stop, and enables OK once all three
 * are there. The tick list is built from FCurricula, row i for definition i, so the index taken by
 * GetChecked, SetChecked and IsEnabled is the index in that definition. A finished date edit runs
 * ZetRijen, which enables, clears or ticks the rows and then lets UpdateOK judge the result.
 * Curricula, class and reasons are set before the dialog is shown, because showEvent builds the
 * rows from them.
 */
#include "Dlgvwouitstap.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TVWOUitstapWizardForm::TVWOUitstapWizardForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOUitstapWizardForm"));
    setWindowTitle(S("Uitstap wizard"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FDatum = Basescreens::DateBox(this, S("EDUitstapDatum"));
    FReden = Named<TQumoLookupEdit>(S("LURedenUitstap"), this);
    form->addRow(S("Uitstap datum"), FDatum);
    form->addRow(S("Uitstapreden"), FReden);
    layout->addLayout(form);
    layout->addWidget(new QLabel(S("Selecteer de curricula die gestopt worden:"), this));
    FLijst = Named<QListWidget>(S("CLBCurricula"), this);
    layout->addWidget(FLijst, 1);
    // Rows are judged only when the date edit is finished: a half-typed date is invalid and would
    // clear the ticks. OK does follow each keystroke.
    connect(FDatum, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { ZetRijen(); }); });
    connect(FDatum, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    connect(FLijst, &QListWidget::itemChanged, this, [this] { UpdateOK(); });
    FReden->OnChange = [this] { UpdateOK(); };
    FOK = AddOkButton(S("&OK"), S("BOK"));
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    UpdateOK();
}

void TVWOUitstapWizardForm::Initialize(TDataSet* redenen)
{
    FReden->SetLookupDataSet(redenen, S("P_ID"), S("P_OMSCHRIJVING"));
    FDatum->SetDate(Adminprefs::WerkDatum().date());
}

QDate TVWOUitstapWizardForm::GetDatum() const
{
    return FDatum->Date();
}

void TVWOUitstapWizardForm::SetDatum(const QDate& datum)
{
    FDatum->SetDate(datum);
    ZetRijen();
}

// An ID of 0 or less becomes -1, which UpdateOK takes as no reason chosen.
int TVWOUitstapWizardForm::GetRedenUitstap() const
{
    return FReden->GetLookupID() > 0 ? int(FReden->GetLookupID()) : -1;
}

bool TVWOUitstapWizardForm::GetChecked(int index) const
{
    const QListWidgetItem* item = FLijst->item(index);
    return item && item->checkState() == Qt::Checked;
}

void TVWOUitstapWizardForm::SetChecked(int index, bool on)
{
    if (QListWidgetItem* item = FLijst->item(index))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    UpdateOK();
}

bool TVWOUitstapWizardForm::IsEnabled(int index) const
{
    const QListWidgetItem* item = FLijst->item(index);
    return item && (item->flags() & Qt::ItemIsEnabled);
}

void TVWOUitstapWizardForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    VulLijst();
    ZetRijen();
}

void TVWOUitstapWizardForm::VulLijst()
{
    FLijst->clear();
    for (int i = 0; i < FCurricula.Count(); ++i) {
        auto* item = new QListWidgetItem(FCurricula.GetCurriculum(i).fOmschrijving, FLijst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TVWOUitstapWizardForm::ZetRijen()
{
    // SetDatum may run before the first show, when the list is still empty.
    if (FLijst->count() != FCurricula.Count())
        VulLijst();
    const QDate datum = FDatum->Date();
    for (int i = 0; i < FCurricula.Count(); ++i) {
        const TCurriculumItem& c = FCurricula.GetCurriculum(i);
        QListWidgetItem* item = FLijst->item(i);
        // Both bounds count: with fTot on 30 June, an exit on 30 June is allowed and one on 1 July
        // is not. An invalid date disables every row.
        const bool aan = datum.isValid() && c.fVan <= datum && datum <= c.fTot;
        item->setFlags(aan ? (item->flags() | Qt::ItemIsEnabled) : (item->flags() & ~Qt::ItemIsEnabled));
        // GetChecked and UpdateOK look at the tick alone, so a disabled row may not keep one. An
        // enabled row of another class keeps the tick it had.
        if (!aan)
            item->setCheckState(Qt::Unchecked);
        else if (c.fKlasID == FKlasID)
            item->setCheckState(Qt::Checked);
    }
    UpdateOK();
}

void TVWOUitstapWizardForm::UpdateOK()
{
    // The signals are connected before FOK exists.
    if (!FOK)
        return;
    bool aangevinkt = false;
    for (int i = 0; i < FLijst->count(); ++i)
        aangevinkt = aangevinkt || FLijst->item(i)->checkState() == Qt::Checked;
    FOK->setEnabled(GetRedenUitstap() >= 0 && FDatum->Date().isValid() && aangevinkt);
}
