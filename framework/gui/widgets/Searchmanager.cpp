#include "widgets/Searchmanager.h"

#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

void TSearchManager::RegisterSearchForm(const QStringList& contexts, const QString& caption, const QString& formClass)
{
    TSearchFormDef def{contexts, caption, formClass};
    for (TSearchFormDef& existing : FDefs)
        if (existing.FormClass.compare(formClass, Qt::CaseInsensitive) == 0) {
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
        const bool offered = def.Contexts.isEmpty() || (!context.isEmpty() && def.Contexts.contains(context, Qt::CaseInsensitive));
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

bool RegisterSharedSearchForm(TFormManager& manager, const TQumoFormClass& formClass, const QString& module,
                              const QStringList& contexts, const QString& caption)
{
    // The program's own libraries register the class only to make it
    // creatable by name; the holder is the first plug-in that registered it.
    for (const TQumoFormDef* def : manager.FormDefs()) {
        if (def->ClassName().compare(formClass.ClassName, Qt::CaseInsensitive) != 0)
            continue;
        const TQumoModule* owner = manager.GetModule(*def);
        if (owner && owner->State() == TQumoModuleState::msBuiltIn)
            continue;
        if (def->Module.compare(module, Qt::CaseInsensitive) != 0)
            return false;
        break;
    }
    manager.RegisterModuleForm(formClass, module, QString(), QString());
    SearchManager().RegisterSearchForm(contexts, caption, formClass.ClassName);
    return true;
}

QString ChooseSearchForm(QWidget* parent, const QString& context)
{
    const QList<TSearchFormDef> defs = SearchManager().SearchFormsFor(context);
    if (defs.isEmpty())
        return {};
    if (defs.size() == 1)
        return defs.first().FormClass;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SearchDialog"));
    dialog.setWindowTitle(QStringLiteral("Zoeken"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Waarnaar wil je zoeken?"), &dialog));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("LBZoeken"));
    for (const TSearchFormDef& def : defs) {
        auto* item = new QListWidgetItem(def.Caption, list);
        item->setData(Qt::UserRole, def.FormClass);
    }
    list->setCurrentRow(0);
    layout->addWidget(list);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(Qumodlg::AddOkCancelButtons(&dialog, [&dialog] { dialog.accept(); }));
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return {};
    return list->currentItem()->data(Qt::UserRole).toString();
}

} // namespace Searchmanager
