#include "widgets/Notifyevents.h"

#include "widgets/Qumoform.h"

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// One listener: lives as a child of its widget, so it goes with it.
class TNotifyListener final : public QObject
{
public:
    TNotifyListener(QWidget* receiver, std::function<void(const TNotifyEventInfo&)> handler)
        : QObject(receiver)
        , FHandler(std::move(handler))
    {
        setObjectName(QStringLiteral("QumoNotifyListener"));
    }

    void Deliver(const TNotifyEventInfo& event) const
    {
        if (FHandler)
            FHandler(event);
    }

private:
    std::function<void(const TNotifyEventInfo&)> FHandler;
};

} // namespace

bool TNotifyEventInfo::Matches(const TNotifyEventInfo& other) const
{
    return Type == other.Type && Sender.compare(other.Sender, Qt::CaseInsensitive) == 0
        && Key.compare(other.Key, Qt::CaseInsensitive) == 0;
}

namespace Notifyevents {

const TNotifyEventInfo& WerkDatum()
{
    static const TNotifyEventInfo event{3, QStringLiteral("MainForm"), QStringLiteral("WerkDatum")};
    return event;
}

bool SendNotifyEvent(int type, const QString& sender, const QString& key)
{
    return SendNotifyEvent(TNotifyEventInfo{type, sender, key});
}

bool SendNotifyEvent(const TNotifyEventInfo& info)
{
    // The receivers as they are now, collected first: a receiver may open or
    // close screens, and one that goes meanwhile is skipped.
    QList<QPointer<TQumoForm>> forms;
    QList<QPointer<TNotifyListener>> listeners;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* form = dynamic_cast<TQumoForm*>(widget))
            forms.append(form);
        for (QObject* child : widget->children())
            if (auto* listener = dynamic_cast<TNotifyListener*>(child))
                listeners.append(listener);
    }
    std::sort(forms.begin(), forms.end(), [](const QPointer<TQumoForm>& a, const QPointer<TQumoForm>& b) {
        return a->CreationNumber() < b->CreationNumber();
    });
    bool handled = false;
    for (const QPointer<TQumoForm>& form : forms) {
        if (!form)
            continue;
        TQumoNotifyEvent event;
        static_cast<TNotifyEventInfo&>(event) = info;
        TQumoForm::RunUserAction([&] { form->NotifyEvent(event); });
        handled = handled || event.Handled;
    }
    for (const QPointer<TNotifyListener>& listener : listeners)
        if (listener)
            TQumoForm::RunUserAction([&] { listener->Deliver(info); });
    return handled;
}

void Listen(QWidget* receiver, std::function<void(const TNotifyEventInfo& event)> handler)
{
    if (receiver)
        new TNotifyListener(receiver, std::move(handler));
}

} // namespace Notifyevents
