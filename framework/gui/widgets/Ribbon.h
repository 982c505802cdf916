#pragma once
// A ribbon for the main window: tabs of titled button groups, with a
// quick-access bar above them. Buttons are bound to actions (text, icon,
// tool tip, enabling and checked state follow the action); a button may
// carry a drop-down menu.
//
//     auto* ribbon = new TQumoRibbon(this);
//     TQumoRibbonGroup* login = ribbon->AddGroup("Connectie", "Connectie", "RGLogin", "Login");
//     login->AddButton(ALogin, "LBAanmelden");
//     ribbon->QuickAccessBar()->addAction(APost);
//     ribbon->SetActiveTab("Start");
//
// Basegui::UseRibbon chooses between the ribbon and the classic menu bar
// and toolbars; the main window shows one of the two.

#include "qumogui_export.h"

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QVBoxLayout;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;

class QUMOGUI_EXPORT TQumoRibbonGroup : public QFrame
{
public:
    TQumoRibbonGroup(const QString& caption, QWidget* parent = nullptr);
    ~TQumoRibbonGroup() override;

    QString Caption() const;
    // A button for the action, large (icon above text) or small; with a
    // drop-down the button shows the menu (and runs the action on its
    // main part when there is one). The button shows while its action is
    // visible; the group while one of its buttons shows.
    QToolButton* AddButton(QAction* action, const QString& name, bool large = true, QMenu* dropDown = nullptr);
    // A button of the group by object name; nullptr when none.
    QToolButton* Button(const QString& name) const;

private:
    QHBoxLayout* FButtons = nullptr;
    QVBoxLayout* FSmallColumn = nullptr;
};

class QUMOGUI_EXPORT TQumoRibbon : public QWidget
{
public:
    explicit TQumoRibbon(QWidget* parent = nullptr);
    ~TQumoRibbon() override;

    QToolBar* QuickAccessBar() const { return FQuickAccess; }
    QTabWidget* Tabs() const { return FTabs; }

    // The group of the tab (made when missing, after the tab's other
    // groups; the tab is made when missing, after the others).
    TQumoRibbonGroup* AddGroup(const QString& tabCaption, const QString& groupName, const QString& groupCaption);
    TQumoRibbonGroup* Group(const QString& groupName) const;
    // Caption of the tab shown; empty when there are no tabs.
    QString ActiveTab() const;
    // False when there is no such tab.
    bool SetActiveTab(const QString& tabCaption);
    QStringList TabCaptions() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* Tab(const QString& caption, bool make);
    // Keeps the tab's group captions above its scroll bar.
    static void FitHeight(QWidget* page);

    QToolBar* FQuickAccess = nullptr;
    QTabWidget* FTabs = nullptr;
    // Tabs that gained groups while the ribbon was hidden: their height is
    // fitted when it shows, once, rather than at every group (the main
    // window builds the ribbon hidden when the menu bar is chosen).
    QList<QPointer<QWidget>> FUnfitted;
};

namespace Basegui {

// The main window shows the ribbon (true) or the classic menu bar and
// toolbars (false, the start value).
QUMOGUI_EXPORT bool& UseRibbon();
// Whether the main window offers "Exporteer gegevens..." (the client
// setting "ExportGegevens" of section "Client", true when absent).
QUMOGUI_EXPORT bool& AllowExportData();

} // namespace Basegui
