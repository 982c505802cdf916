/*
 * Collects one extra amount due with its reason, which the caller reads through the two getters
 * after exec. SetSource has to supply the reasons first, since OK needs a chosen one. Edits in
 * either control and each show event run AOkUpdate; AOkExecute repeats the test before closing.
 */
#include "Dlgdkoiwtebetalenandere.h"

#include "Dlgdkoiwbetaling.h"
#include "Newparts.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TDKOIWTeBetalenAndereDialog::TDKOIWTeBetalenAndereDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Toevoegen 'Andere' te betalen bedragen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Toevoegen bedrag 'Andere'"), this));
    auto* form = new QFormLayout;
    LEReden = new TQumoLookupEdit(this);
    LEReden->setObjectName(S("LEReden"));
    LEReden->OnChange = [this] { AOkUpdate(); };
    form->addRow(S("Reden"), LEReden);
    EBedrag = Named<QLineEdit>(S("EBedrag"), this);
    form->addRow(S("Bedrag"), EBedrag);
    layout->addLayout(form);
    AOk = new QAction(S("Ok"), this);
    AOk->setObjectName(S("AOk"));
    ButOK = AddOkButton(S("Ok"), S("ButOK"), [this] { AOkExecute(); });
    ButCancel = AddCancelButton(S("Annuleren"), S("ButCancel"));
    QObject::connect(AOk, &QAction::triggered, this, Guarded([this] { AOkExecute(); }));
    layout->addWidget(ButtonRow());
    QObject::connect(EBedrag, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
    SetPlacement(TDialogPlacement::MainWindow);
    AOkUpdate();
}

TDKOIWTeBetalenAndereDialog::~TDKOIWTeBetalenAndereDialog() = default;

void TDKOIWTeBetalenAndereDialog::SetSource(TDataSource* source)
{
    FSource = source;
    LEReden->SetLookupDataSet(source ? source->DataSet() : nullptr, S("P_ID"), S("P_OMSCHRIJVING"));
    AOkUpdate();
}

Currency TDKOIWTeBetalenAndereDialog::GetBedragTBAndere() const
{
    // Unreadable text and a typed 0 both give 0, so the result has a clear meaning only after the
    // dialog was accepted.
    return Dlgdkoiwbetaling::Bedrag(EBedrag->text());
}

int TDKOIWTeBetalenAndereDialog::GetBedragTBAndereReden() const
{
    return static_cast<int>(LEReden->GetLookupID());
}

bool TDKOIWTeBetalenAndereDialog::CheckDialogOk()
{
    Currency bedrag;
    // LeesBedrag rejects an empty box; the test for an ID above 0 excludes the -1 of no choice.
    return Dlgdkoiwbetaling::LeesBedrag(EBedrag->text(), bedrag) && LEReden->GetLookupID() > 0;
}

void TDKOIWTeBetalenAndereDialog::AOkUpdate()
{
    AOk->setEnabled(CheckDialogOk());
    // No signal links the action to the button here, so a change of AOk's state has to be passed
    // on by hand.
    ButOK->setEnabled(AOk->isEnabled());
}

void TDKOIWTeBetalenAndereDialog::AOkExecute()
{
    // Enter can arrive while the button is off, so the state of the button is not relied on.
    if (!CheckDialogOk())
        return;
    accept();
}

void TDKOIWTeBetalenAndereDialog::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    AOkUpdate();
}
