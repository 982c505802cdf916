/*
 * Keeps one check box in step with the sending form's print dialog setting. Load copies the form's
 * value into the box, Save writes it back and Modified compares the two. The form stays the holder
 * of the value, so a tick has no effect on it until Save runs.
 */
#include "Frapersonaversturensettings.h"

#include "Frmpersonaversturen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QVBoxLayout>

TPersonaVersturenMeldingenSettingsFrame::TPersonaVersturenMeldingenSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TPersonaVersturenMeldingenSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    FCBShowPrintDialog =
        Named<QCheckBox>(S("CBShowPrintDialog"), S("Printdialoog tonen voor afdrukken"), this);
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
    // FormAs gives null when the owning form is of another type; the tick is then not stored.
    if (auto* form = FormAs<TPersonaVersturenMeldingenBaseForm>())
        form->SetShowPrintDialog(FCBShowPrintDialog->isChecked());
}

bool TPersonaVersturenMeldingenSettingsFrame::Modified()
{
    auto* form = FormAs<TPersonaVersturenMeldingenBaseForm>();
    // Without such a form there is nothing to compare, so the page counts as unchanged.
    return form && FCBShowPrintDialog->isChecked() != form->ShowPrintDialog();
}
