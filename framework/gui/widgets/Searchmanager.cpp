/*
 * Keeps the list of screens that can be searched and lets the user choose one for a given context.
 * Modules add entries through RegisterSharedSearchForm, which also registers the class with the
 * form manager. ChooseSearchForm asks SearchFormsFor for the entries that fit and returns a form
 * class name, not a window. Class names identify the entries and are compared without regard to
 * case.
 */
#include "widgets/Searchmanager.h"

#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// A copy with its own data: a module's literals go when its library is
// unloaded, the entries of the search manager stay.
QString Owned(const QString& text)
{
    // Built from characters and length to force a real copy; copying the QString itself would only
    // share its data.
    return QString(text.constData(), text.size());
}

} // namespace

void TSearchManager::RegisterSearchForm(const QStringList& contexts, const QString& caption, const QString& formClass)
{
    QStringList ownContexts;
    for (const QString& context : contexts)
        ownContexts << Owned(context);
    TSearchFormDef def{ownContexts, Owned(caption), Owned(formClass)};
    for (TSearchFormDef& existing : FDefs)
        if (existing.FormClass.compare(formClass, Qt::CaseInsensitive) == 0) {
            // Replaced in place, so the entry keeps its position in the list: "TKlasForm" followed
            // by "tklasform" leaves one entry, with the second caption.
            existing = def;
            return;
        }
    FDefs.append(def);
}

bool TSearchManager::UnregisterSearchForm(const QString& formClass)
{
    for (qsizetype i = 0; i < FDefs.size(); ++i)
        if (FDefs[i].FormClass.compare(formClass, Qt::CaseInsensitive) == 0) {
            FDefs.removeAt(i);
            return true;
        }
    return false;
}

QList<TSearchFormDef> TSearchManager::SearchFormsFor(const QString& context) const
{
    QList<TSearchFormDef> result;
    for (const TSearchFormDef& def : FDefs) {
        // An entry without contexts is offered everywhere. An empty context matches only those
        // entries, not the ones that name contexts.
        const bool offered = def.Contexts.isEmpty() || (!context.isEmpty() && def.Contexts.contains(context, Qt::CaseInsensitive));
        // An entry whose class the form manager does not know now is left out but kept, so it is
        // offered again once the class is registered.
        if (offered && FormManager().FindFormByName(def.FormClass) != -1)
            result.append(def);
    }
    return result;
}

TSearchManager& SearchManager()
{
    static TSearchManager manager;
    return manager;
}

namespace Searchmanager {

QString ChooseSearchForm(QWidget* parent, const QString& context)
{
    const QList<TSearchFormDef> defs = SearchManager().SearchFormsFor(context);
    if (defs.isEmpty())
        return {};
    // With a single candidate there is nothing to ask, so no dialog appears.
    if (defs.size() == 1)
        return defs.first().FormClass;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SearchDialog"));
    dialog.setWindowTitle(QStringLiteral("Zoeken"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Waarnaar wil je zoeken?"), &dialog));
    auto* list = Named<QListWidget>(QStringLiteral("LBZoeken"), &dialog);
    for (const TSearchFormDef& def : defs) {
        // Passing the list as parent also adds the item to it; the class name travels along as
        // user data behind the caption.
        auto* item = new QListWidgetItem(def.Caption, list);
        item->setData(Qt::UserRole, def.FormClass);
    }
    list->setCurrentRow(0);
    layout->addWidget(list);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(Qumodlg::AddOkCancelButtons(&dialog, [&dialog] { dialog.accept(); }));
    // OK without a selected row counts as a cancel: both return an empty name.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return {};
    return list->currentItem()->data(Qt::UserRole).toString();
}

} // namespace Searchmanager

namespace Searchmanager {

bool HeldByOtherModule(const TFormManager& manager, const QString& className, const QString& module)
{
    for (const TQumoFormDef* def : manager.FormDefs()) {
        // Entries of the module itself do not count, so a module can register its own class again.
        if (def->ClassName().compare(className, Qt::CaseInsensitive) != 0
            || def->Module.compare(module, Qt::CaseInsensitive) == 0)
            continue;
        const TQumoModule* owner = manager.GetModule(*def);
        // A class held by a module that is not loaded is free to be taken over.
        if (owner != nullptr && owner->IsLoaded())
            return true;
    }
    return false;
}

bool RegisterSharedSearchForm(TFormManager& manager, const TQumoFormClass& formClass, const QString& module,
                              const QString& topMenu, const QString& contexts, const QString& caption)
{
    // Checked before either registration, so a refusal leaves both the form manager and the search
    // list as they were.
    if (HeldByOtherModule(manager, formClass.ClassName, module))
        return false;
    manager.RegisterModuleForm(formClass, module, QString(), topMenu);
    // "klas;;leerling" gives two contexts; an empty text gives none, which makes the form
    // available in every context.
    SearchManager().RegisterSearchForm(contexts.split(QLatin1Char(';'), Qt::SkipEmptyParts), caption,
                                       formClass.ClassName);
    return true;
}

} // namespace Searchmanager
