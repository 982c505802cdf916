#pragma once
// The module navigator: a window among the screens with one page per module
// of the user's menu (a bar pager), each titled with the module's caption
// (TFormManager::ModuleCaption) and listing that module's screens by their
// menu path. Activating an entry raises OnOpenForm with the entry; the
// page's help button raises OnShowHelp with the module's name.
//
//     auto* modules = new TFModules(mainWindow);
//     modules->OnOpenForm = [this](const TQumoMenuItem& item) { OpenQumoFormFromDef(item); };
//     modules->CreateBarPager(FormManager().UserMenu());
//     mainWindow.DoShowQumoForm(*modules);

#include "qumogui_export.h"
#include "widgets/Qumoform.h"

#include <QList>

#include <functional>

class QToolBox;
struct TQumoMenuItem;

class QUMOGUI_EXPORT TFModules : public TQumoForm
{
    QUMO_FORM_CLASS(TFModules)
public:
    explicit TFModules(QWidget* parent = nullptr);
    ~TFModules() override;

    // The pages from the menu (emptied first): one per module, in the order
    // the modules first appear, entries in menu order.
    void CreateBarPager(const QList<TQumoMenuItem>& menu);
    QToolBox* Pager() const { return FPager; }
    // The module names of the pages, in order.
    QStringList Modules() const;
    // The titles of the pages as the user reads them, in order.
    QStringList Captions() const;
    // The entries of a module's page, by module name ("Leerlingen ›
    // Leerlingen overzicht").
    QStringList Entries(const QString& module) const;
    // Raises OnOpenForm for the entry of that class; false when none.
    bool OpenEntry(const QString& formClass);

    std::function<void(const TQumoMenuItem& item)> OnOpenForm;
    std::function<void(const QString& module)> OnShowHelp;
    // When the navigator goes (its bounds are remembered then).
    std::function<void(TFModules& sender)> OnDestroy;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QToolBox* FPager = nullptr;
    QList<TQumoMenuItem> FItems;
    QStringList FModules;
    bool FDestroyRaised = false;
};
