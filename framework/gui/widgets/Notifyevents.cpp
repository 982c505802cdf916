#include "widgets/Notifyevents.h"

#include "widgets/Qumoform.h"

#include <QApplication>
#include <QPointer>

bool TQumoNotifyEvent::Is(const QString& type, const QString& sender) const
{
    return Type.compare(type, Qt::CaseInsensitive) == 0 &&
           (sender.isEmpty() || Sender.compare(sender, Qt::CaseInsensitive) == 0);
}

namespace Notifyevents {

bool SendNotifyEvent(const QString& type, const QString& sender, const QVariant& key)
{
    // The screens as they are now; one that goes while another handles the
    // event is skipped.
    QList<QPointer<TQumoForm>> forms;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = dynamic_cast<TQumoForm*>(widget))
            forms.append(form);
    std::sort(forms.begin(), forms.end(), [](const QPointer<TQumoForm>& a, const QPointer<TQumoForm>& b) {
        return a->CreationNumber() < b->CreationNumber();
    });
    TQumoNotifyEvent event{type, sender, key, false};
    bool handled = false;
    for (const QPointer<TQumoForm>& form : forms) {
        if (!form)
            continue;
        event.Handled = false;
        TQumoForm::RunUserAction([&] { form->NotifyEvent(event); });
        handled = handled || event.Handled;
    }
    return handled;
}

} // namespace Notifyevents
