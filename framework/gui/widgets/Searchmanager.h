#pragma once
// The search screens behind the main window's "&Zoeken": modules register
// the screens that find pupils, staff members or other records, each for
// the contexts (screen class names, or names the screens give) in which it
// is offered. The search dialog lists the search screens of the current
// screen's context (TQumoForm::SearchContext) and those registered for
// every context; the chosen one is opened by class name.
//
//     // in a module's registration, after registering the screen itself:
//     SearchManager().RegisterSearchForm({QStringLiteral("TLeerlingBrowseForm")},
//                                        QStringLiteral("Leerlingen zoeken"),
//                                        QStringLiteral("TSearchLeerlingForm"));
//     // offered everywhere:
//     SearchManager().RegisterSearchForm({}, QStringLiteral("Personeel zoeken"),
//                                        QStringLiteral("TSearchPersoneelForm"));
//
// Contexts and class names compare without regard to case. Registering a
// class again replaces its entry; UnregisterModule drops the entries of the
// classes a module registered (the form manager knows the module).

#include "qumogui_export.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TSearchFormDef
{
    // Empty: offered in every context.
    QStringList Contexts;
    QString Caption;
    QString FormClass;
};

class QUMOGUI_EXPORT TSearchManager
{
public:
    void RegisterSearchForm(const QStringList& contexts, const QString& caption, const QString& formClass);
    // False when the class had no entry.
    bool UnregisterSearchForm(const QString& formClass);
    void Clear() { FDefs.clear(); }
    const QList<TSearchFormDef>& SearchForms() const { return FDefs; }
    // The entries offered in the context (empty: those for every context),
    // in registration order, leaving out classes the form manager does not
    // know (their module is not loaded).
    QList<TSearchFormDef> SearchFormsFor(const QString& context) const;
    bool HaveSearch(const QString& context) const { return !SearchFormsFor(context).isEmpty(); }

private:
    QList<TSearchFormDef> FDefs;
};

// The program's one search manager.
QUMOGUI_EXPORT TSearchManager& SearchManager();

class QWidget;
class TFormManager;
struct TQumoFormClass;
namespace Searchmanager {
// A search screen that several modules offer (the shared pupil search):
// `module` registers the screen (no menu) and its search entry, unless
// another plug-in registered the class first (the program's own libraries,
// which register it only to make it creatable by name, do not count);
// module names compare without regard to case, so a module loaded again
// keeps what it holds. True when `module` holds the screen afterwards.
QUMOGUI_EXPORT bool RegisterSharedSearchForm(TFormManager& manager, const TQumoFormClass& formClass,
                                             const QString& module, const QStringList& contexts,
                                             const QString& caption);
// The search dialog "Zoeken" (object name "SearchDialog"): the entries for
// the context in a list; OK (or a double click) gives the chosen class.
// Empty when cancelled; with one entry it is chosen without asking.
QUMOGUI_EXPORT QString ChooseSearchForm(QWidget* parent, const QString& context);
} // namespace Searchmanager
