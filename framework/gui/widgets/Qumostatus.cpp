/*
 * Keeps a stack of cursors and a stack of texts in one static TStacks and passes each change to
 * the handler in use. Push, pop and update change the stack first and call the handler after, so a
 * handler that asks for the depth or the current text sees the new state. The guards at the end
 * tie a push and its pop to a scope.
 */
#include "Qumostatus.h"

#include "Qumodlg.h"

#include <QBackingStore>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QStatusBar>

Qumostatus::IStatusHandler::~IStatusHandler() = default;

namespace {

class TAppStatusHandler final : public Qumostatus::IStatusHandler
{
public:
    void CursorPushed(Qt::CursorShape cursor) override
    {
        // Without a GUI application no override cursor is set; the stack still records the push,
        // so the depths stay right.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
            QGuiApplication::setOverrideCursor(QCursor(cursor));
    }
    void CursorPopped() override
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
            QGuiApplication::restoreOverrideCursor();
    }
    void StatusChanged(const QString& text) override
    {
        // The panel goes before the bar. Both are QPointers, which turn null when their widget is
        // deleted, so a late pop does not write to a deleted widget.
        if (!FPanel.isNull()) {
            FPanel->setText(text);
            // At once, so the text shows during work that holds the event
            // loop; but not inside a paint of the same window (a grid that
            // reads its rows while it paints moves a screen's status): a
            // paint within a paint leaves the window's painter active.
            QBackingStore* store = FPanel->window() ? FPanel->window()->backingStore() : nullptr;
            if (store && store->paintDevice() && store->paintDevice()->paintingActive())
                FPanel->update();
            else
                FPanel->repaint();
            return;
        }
        if (FStatusBar.isNull())
            return;
        if (text.isEmpty())
            FStatusBar->clearMessage();
        else
            FStatusBar->showMessage(text);
    }

    QPointer<QStatusBar> FStatusBar;
    QPointer<QLabel> FPanel;
};

struct TStacks
{
    QList<Qt::CursorShape> Cursors;
    QStringList Texts;
    Qumostatus::IStatusHandler* Handler = nullptr;
    TAppStatusHandler AppHandler;

    Qumostatus::IStatusHandler& Current() { return Handler != nullptr ? *Handler : AppHandler; }
};

TStacks& Stacks()
{
    static TStacks stacks;
    return stacks;
}

} // namespace

namespace Qumostatus {

IStatusHandler* SetStatusHandler(IStatusHandler* handler)
{
    TStacks& s = Stacks();
    // Null when the program's handler was in use; passing that null back later restores it.
    IStatusHandler* previous = s.Handler;
    IStatusHandler& from = s.Current();
    IStatusHandler& to = handler != nullptr ? *handler : static_cast<IStatusHandler&>(s.AppHandler);
    if (&from != &to) {
        // The old handler must still exist here, as it gets one pop per pushed cursor. With two
        // cursors pushed it sees two pops, then the new handler sees two pushes, outermost first.
        for (qsizetype i = 0; i < s.Cursors.size(); ++i)
            from.CursorPopped();
        for (Qt::CursorShape c : s.Cursors)
            to.CursorPushed(c);
        to.StatusChanged(CurrentStatus());
    }
    s.Handler = handler;
    return previous;
}

void SetStatusPanel(QLabel* panel)
{
    TStacks& s = Stacks();
    s.AppHandler.FPanel = panel;
    // While another handler is installed the panel is only stored; the text reaches it when
    // SetStatusHandler switches back.
    if (s.Handler == nullptr)
        s.AppHandler.StatusChanged(CurrentStatus());
}

void ShowStatus(const QString& text)
{
    Stacks().Current().StatusChanged(text);
}

void SetStatusBar(QStatusBar* statusBar)
{
    TStacks& s = Stacks();
    s.AppHandler.FStatusBar = statusBar;
    if (s.Handler == nullptr)
        s.AppHandler.StatusChanged(CurrentStatus());
}

void PushCursor(Qt::CursorShape cursor)
{
    TStacks& s = Stacks();
    s.Cursors.append(cursor);
    s.Current().CursorPushed(cursor);
}

void PopCursor()
{
    TStacks& s = Stacks();
    QUMO_ASSERT(!s.Cursors.isEmpty(), return);
    s.Cursors.removeLast();
    s.Current().CursorPopped();
}

void PushStatus(const QString& text)
{
    TStacks& s = Stacks();
    s.Texts.append(text);
    s.Current().StatusChanged(text);
}

void PopStatus()
{
    TStacks& s = Stacks();
    QUMO_ASSERT(!s.Texts.isEmpty(), return);
    s.Texts.removeLast();
    s.Current().StatusChanged(CurrentStatus());
}

void UpdateStatus(const QString& text)
{
    TStacks& s = Stacks();
    // A text pushed here needs its own PopStatus, like that of a direct push.
    if (s.Texts.isEmpty()) {
        PushStatus(text);
        return;
    }
    s.Texts.last() = text;
    s.Current().StatusChanged(text);
}

int CursorDepth()
{
    return int(Stacks().Cursors.size());
}

int StatusDepth()
{
    return int(Stacks().Texts.size());
}

QString CurrentStatus()
{
    const TStacks& s = Stacks();
    return s.Texts.isEmpty() ? QString() : s.Texts.last();
}

} // namespace Qumostatus

TCursorGuard::TCursorGuard(Qt::CursorShape cursor)
{
    Qumostatus::PushCursor(cursor);
}

TCursorGuard::~TCursorGuard()
{
    Qumostatus::PopCursor();
}

TStatusGuard::TStatusGuard(const QString& text)
{
    Qumostatus::PushStatus(text);
    // The depth with this text on top, which Update checks: an outer guard at depth 1 is refused
    // while an inner one holds depth 2.
    FDepth = Qumostatus::StatusDepth();
}

TStatusGuard::~TStatusGuard()
{
    // Pops whatever is on top, so guards must end in the reverse order of their creation.
    Qumostatus::PopStatus();
}

void TStatusGuard::Update(const QString& text)
{
    QUMO_ASSERT(Qumostatus::StatusDepth() == FDepth, return);
    Qumostatus::UpdateStatus(text);
}
