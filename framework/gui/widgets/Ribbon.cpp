#include "widgets/Ribbon.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

// --- TQumoRibbonGroup

TQumoRibbonGroup::TQumoRibbonGroup(const QString& caption, QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(1);
    FButtons = new QHBoxLayout;
    FButtons->setSpacing(2);
    layout->addLayout(FButtons, 1);
    auto* label = Named<QLabel>(QStringLiteral("LCaption"), caption, this);
    label->setAlignment(Qt::AlignCenter);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    label->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(label);
}

TQumoRibbonGroup::~TQumoRibbonGroup() = default;

QString TQumoRibbonGroup::Caption() const
{
    const auto* label = findChild<QLabel*>(QStringLiteral("LCaption"));
    return label ? label->text() : QString();
}

QToolButton* TQumoRibbonGroup::AddButton(QAction* action, const QString& name, bool large, QMenu* dropDown)
{
    auto* button = Named<QToolButton>(name, this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    if (large)
        button->setIconSize(QSize(32, 32));
    if (dropDown) {
        button->setMenu(dropDown);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    if (large) {
        FButtons->addWidget(button, 0, Qt::AlignTop);
        FSmallColumn = nullptr;
    } else {
        // Small buttons stand three to a column, as on a ribbon.
        if (!FSmallColumn || FSmallColumn->count() >= 3) {
            FSmallColumn = new QVBoxLayout;
            FSmallColumn->setSpacing(0);
            FButtons->addLayout(FSmallColumn);
        }
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        FSmallColumn->addWidget(button, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    // A hidden action hides its button, and a group without buttons goes.
    const auto follow = [this, button, action] {
        button->setVisible(action->isVisible());
        bool any = false;
        for (QToolButton* other : findChildren<QToolButton*>())
            any = any || !other->isHidden();
        setVisible(any);
    };
    connect(action, &QAction::changed, this, follow);
    follow();
    return button;
}

QToolButton* TQumoRibbonGroup::Button(const QString& name) const
{
    return findChild<QToolButton*>(name);
}

// --- TQumoRibbon

TQumoRibbon::TQumoRibbon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Ribbon"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FQuickAccess = Named<QToolBar>(QStringLiteral("QuickAccessBar"), this);
    FQuickAccess->setIconSize(QSize(16, 16));
    FQuickAccess->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(FQuickAccess);
    FTabs = Named<QTabWidget>(QStringLiteral("RibbonTabs"), this);
    FTabs->setDocumentMode(true);
    FTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(FTabs);
}

TQumoRibbon::~TQumoRibbon() = default;

QWidget* TQumoRibbon::Tab(const QString& caption, bool make)
{
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->tabText(i) == caption)
            return static_cast<QScrollArea*>(FTabs->widget(i))->widget();
    if (!make)
        return nullptr;
    // A tab wider than the window scrolls instead of widening the window.
    auto* scroll = new QScrollArea(FTabs);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* page = Named<QWidget>(QStringLiteral("Tab_") + caption, scroll);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    row->addStretch(1);
    scroll->setWidget(page);
    FTabs->addTab(scroll, caption);
    return page;
}

TQumoRibbonGroup* TQumoRibbon::AddGroup(const QString& tabCaption, const QString& groupName, const QString& groupCaption)
{
    if (TQumoRibbonGroup* group = Group(groupName))
        return group;
    QWidget* page = Tab(tabCaption, true);
    auto* group = Named<TQumoRibbonGroup>(groupName, groupCaption, page);
    auto* row = static_cast<QHBoxLayout*>(page->layout());
    // Before the stretch that keeps the groups to the left.
    row->insertWidget(row->count() - 1, group);
    if (isVisible())
        FitHeight(page);
    else if (!FUnfitted.contains(page))
        FUnfitted.append(page);
    return group;
}

void TQumoRibbon::FitHeight(QWidget* page)
{
    // The groups' captions stay above the scroll bar.
    if (auto* scroll = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget()))
        scroll->setFixedHeight(page->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
}

void TQumoRibbon::showEvent(QShowEvent* event)
{
    const QList<QPointer<QWidget>> pages = std::exchange(FUnfitted, {});
    for (const QPointer<QWidget>& page : pages)
        if (page)
            FitHeight(page);
    QWidget::showEvent(event);
}

TQumoRibbonGroup* TQumoRibbon::Group(const QString& groupName) const
{
    return findChild<TQumoRibbonGroup*>(groupName);
}

QString TQumoRibbon::ActiveTab() const
{
    return FTabs->currentIndex() < 0 ? QString() : FTabs->tabText(FTabs->currentIndex());
}

bool TQumoRibbon::SetActiveTab(const QString& tabCaption)
{
    QWidget* page = Tab(tabCaption, false);
    if (!page)
        return false;
    FTabs->setCurrentWidget(page->parentWidget()->parentWidget());
    return true;
}

QStringList TQumoRibbon::TabCaptions() const
{
    QStringList captions;
    for (int i = 0; i < FTabs->count(); ++i)
        captions.append(FTabs->tabText(i));
    return captions;
}

namespace Basegui {

bool& UseRibbon()
{
    static bool useRibbon = false;
    return useRibbon;
}

bool& AllowExportData()
{
    static bool allow = true;
    return allow;
}

} // namespace Basegui
