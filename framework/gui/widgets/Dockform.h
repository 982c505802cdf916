#pragma once
// The window that hosts screens of one module as tabs, and the class the
// program chooses for it (Mgrdock::DockFormClass).
//
//     Mgrdock::DockFormClass() = [](QWidget* parent) { return new TMyDockForm(parent); };
//     TQumoDockForm* dock = Mgrdock::NewDockForm(mainWindow);
//     dock->AddForm(*screen);                  // the screen becomes a tab

#include "qumogui_export.h"

#include <QList>
#include <QWidget>

#include <functional>

class QTabWidget;
class TQumoForm;

class QUMOGUI_EXPORT TQumoDockForm : public QWidget
{
public:
    explicit TQumoDockForm(QWidget* parent = nullptr);
    ~TQumoDockForm() override;

    // The screen becomes a tab (captioned with its caption) and the current
    // one; a screen already hosted is only brought to the front.
    void AddForm(TQumoForm& form);
    QList<TQumoForm*> Forms() const;
    TQumoForm* CurrentForm() const;
    QTabWidget* Tabs() const { return FTabs; }

private:
    QTabWidget* FTabs = nullptr;
};

namespace Mgrdock {

using TDockFormClass = std::function<TQumoDockForm*(QWidget* parent)>;
// The class of dock window the framework makes; TQumoDockForm when none.
QUMOGUI_EXPORT TDockFormClass& DockFormClass();
QUMOGUI_EXPORT TQumoDockForm* NewDockForm(QWidget* parent);

} // namespace Mgrdock

namespace Frmmdidock {
// The tabs of a dock window show (true at start; [General] ShowDockTabs).
QUMOGUI_EXPORT bool& ShowDockTabs();
// Where the screens a screen opens go: 0 as windows of their own (the
// start value), 1 as tabs of the opening screen's dock ([General]
// PlaceSubModules).
QUMOGUI_EXPORT int& PlaceSubModules();
} // namespace Frmmdidock
