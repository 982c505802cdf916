/*
 * Wires the two buttons made by Basescreens to the form's modal result, with the form as context
 * so that the connections end with it.
 */
#include "Modaleknoppen.h"

#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QPushButton>

namespace Modaleknoppen {

QPushButton* AddOkAnnuleren(TQumoForm& form, QBoxLayout* layout)
{
    QPushButton* ok = nullptr;
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(&form, layout, ok, annuleren);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.SetModalResult(mrOk); });
    QObject::connect(annuleren, &QPushButton::clicked, &form, [&form] { form.SetModalResult(mrCancel); });
    return ok;
}

// OK does not set a modal result here: `ok` has to call SetModalResult itself once the screen may
// close. Annuleren still closes it with mrCancel.
QPushButton* AddOkAnnuleren(TQumoForm& form, QBoxLayout* layout, std::function<void()> ok)
{
    QPushButton* okKnop = nullptr;
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(&form, layout, okKnop, annuleren);
    QObject::connect(okKnop, &QPushButton::clicked, &form, TQumoForm::Guarded(std::move(ok)));
    QObject::connect(annuleren, &QPushButton::clicked, &form, [&form] { form.SetModalResult(mrCancel); });
    return okKnop;
}

} // namespace Modaleknoppen
