#include "Frapersonaversturensettings.h"

#include "Frmpersonaversturen.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QVBoxLayout>

TPersonaVersturenMeldingenSettingsFrame::TPersonaVersturenMeldingenSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TPersonaVersturenMeldingenSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    FCBShowPrintDialog = new QCheckBox(S("Printdialoog tonen voor afdrukken"), this);
    FCBShowPrintDialog->setObjectName(S("CBShowPrintDialog"));
    layout->addWidget(FCBShowPrintDialog);
    layout->addStretch(1);
}

TPersonaVersturenMeldingenSettingsFrame::~TPersonaVersturenMeldingenSettingsFrame() = default;

QString TPersonaVersturenMeldingenSettingsFrame::GetTabCaption()
{
    return S("Persona versturen meldingen");
}

void TPersonaVersturenMeldingenSettingsFrame::Load()
{
    TFormSettingsFrame::Load();
    if (auto* form = FormAs<TPersonaVersturenMeldingenBaseForm>())
        FCBShowPrintDialog->setChecked(form->ShowPrintDialog());
}

void TPersonaVersturenMeldingenSettingsFrame::Save()
{
    TFormSettingsFrame::Save();
    if (auto* form = FormAs<TPersonaVersturenMeldingenBaseForm>())
        form->SetShowPrintDialog(FCBShowPrintDialog->isChecked());
}

bool TPersonaVersturenMeldingenSettingsFrame::Modified()
{
    auto* form = FormAs<TPersonaVersturenMeldingenBaseForm>();
    return form && FCBShowPrintDialog->isChecked() != form->ShowPrintDialog();
}
