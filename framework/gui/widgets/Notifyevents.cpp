#include "widgets/Notifyevents.h"

#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <exception>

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

int SendNotifyEvent(int type, const QString& sender, const QString& key)
{
    return SendNotifyEvent(TNotifyEventInfo{type, sender, key});
}

int SendNotifyEvent(const TNotifyEventInfo& event)
{
    // Collected first: a listener may open or close screens.
    QList<QPointer<TNotifyListener>> listeners;
    for (QWidget* widget : QApplication::allWidgets())
        for (QObject* child : widget->children())
            if (auto* listener = dynamic_cast<TNotifyListener*>(child))
                listeners.append(listener);
    for (const QPointer<TNotifyListener>& listener : listeners) {
        if (!listener)
            continue;
        try {
            listener->Deliver(event);
        } catch (const std::exception& e) {
            Qumodlg::ShowException(e);
        }
    }
    return int(listeners.size());
}

void Listen(QWidget* receiver, std::function<void(const TNotifyEventInfo& event)> handler)
{
    if (receiver)
        new TNotifyListener(receiver, std::move(handler));
}

} // namespace Notifyevents
