/*
 * Lets the user pick a school and a start date, and keeps the OK button in step with both. The
 * look-up's change callback, the date signal and the setters lead to UpdateOk, which judges the
 * current contents of the controls, so no separate state is kept. A caller runs Initialize first
 * and reads GetInstelling and GetDatum afterwards.
 */
#include "Dlgsollicitantdienstverband.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSollicitantNieuwDienstverbandForm::TSollicitantNieuwDienstverbandForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TSollicitantNieuwDienstverbandForm"));
    setWindowTitle(S("PS Selectiebestand In dienst neming"));
    FPersoon = Named<QLabel>(S("LPersoon"), S("Persoon"), this);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FInstelling->OnChange = [this] { UpdateOk(); };
    FVanaf = Named<QDateEdit>(S("DEVanaf"), this);
    FVanaf->setCalendarPopup(true);
    FVanaf->setDisplayFormat(S("dd/MM/yyyy"));
    connect(FVanaf, &QDateEdit::dateChanged, this, [this] { UpdateOk(); });

    auto* form = new QFormLayout();
    form->addRow(FPersoon);
    form->addRow(S("Voor instelling"), FInstelling);
    form->addRow(S("Vanaf datum"), FVanaf);
    FOk = AddOkButton(S("&Ok"), S("BOk"));
    AddCancelButton(S("Cancel"), S("BCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateOk();
    resize(520, 160);
}

void TSollicitantNieuwDienstverbandForm::Initialize(const QString& persoon, TDataSource* scholen, const QDate& datum)
{
    setWindowTitle(S("In dienst neming"));
    FPersoon->setText(persoon);
    FInstelling->SetLookupDataSet(scholen ? scholen->DataSet() : nullptr, S("SC_ID"), S("IS_CODE"));
    SetDatum(datum);
    UpdateOk();
}

QDate TSollicitantNieuwDienstverbandForm::GetDatum() const { return FVanaf->date(); }

void TSollicitantNieuwDienstverbandForm::SetDatum(const QDate& datum)
{
    // QDateEdit emits dateChanged only when the date really differs and ignores an invalid one,
    // hence the direct UpdateOk call below.
    FVanaf->setDate(datum);
    UpdateOk();
}

int TSollicitantNieuwDienstverbandForm::GetInstelling() const
{
    // Folds every negative look-up id into -1, so callers and UpdateOk can test for one value; id
    // 0 counts as a choice.
    return FInstelling->GetLookupID() >= 0 ? int(FInstelling->GetLookupID()) : -1;
}

void TSollicitantNieuwDienstverbandForm::SetInstelling(int scID)
{
    FInstelling->SetLookupID(scID);
    UpdateOk();
}

void TSollicitantNieuwDienstverbandForm::UpdateOk()
{
    // The handlers are connected before the constructor creates the button, so FOk can still be
    // null here.
    if (FOk)
        FOk->setEnabled(GetInstelling() >= 0 && FVanaf->date().isValid());
}
