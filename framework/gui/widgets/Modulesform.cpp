#include "widgets/Modulesform.h"

#include "widgets/Formmanager.h"
#include "rtl/Named.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolBox>
#include <QVBoxLayout>

TFModules::TFModules(QWidget* parent)
    : TQumoForm(parent)
{
    setObjectName(QStringLiteral("FModules"));
    SetCaption(QStringLiteral("Modules"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    FPager = Named<QToolBox>(QStringLiteral("BarPager"), this);
    layout->addWidget(FPager);
    resize(260, 420);
}

TFModules::~TFModules()
{
    if (OnDestroy && !FDestroyRaised) {
        FDestroyRaised = true;
        OnDestroy(*this);
    }
}

void TFModules::closeEvent(QCloseEvent* event)
{
    TQumoForm::closeEvent(event);
    if (event->isAccepted() && OnDestroy && !FDestroyRaised) {
        FDestroyRaised = true;
        OnDestroy(*this);
    }
}

void TFModules::CreateBarPager(const QList<TQumoMenuItem>& menu)
{
    while (FPager->count() > 0) {
        QWidget* page = FPager->widget(0);
        FPager->removeItem(0);
        delete page;
    }
    FItems.clear();
    FModules.clear();
    QStringList& modules = FModules;
    for (const TQumoMenuItem& item : menu)
        if (!item.MenuPath.isEmpty() && !item.FormClassName.isEmpty()) {
            FItems.append(item);
            const QString module = item.Module.isEmpty() ? QStringLiteral("Algemeen") : item.Module;
            if (!modules.contains(module))
                modules.append(module);
        }
    for (const QString& module : modules) {
        auto* page = Named<QWidget>(QStringLiteral("Page_") + module, FPager);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* list = Named<QListWidget>(QStringLiteral("List_") + module, page);
        for (const TQumoMenuItem& item : std::as_const(FItems)) {
            if ((item.Module.isEmpty() ? QStringLiteral("Algemeen") : item.Module) != module)
                continue;
            // "Zerozu|WebZerozu Zendingen" reads as the menus do: one
            // level after the other.
            QString path = item.MenuPath;
            path.remove(QLatin1Char('&'));
            path.replace(QLatin1Char('|'), QStringLiteral(" \u203A "));
            auto* entry = new QListWidgetItem(path, list);
            entry->setData(Qt::UserRole, item.FormClassName);
            entry->setToolTip(item.Caption);
        }
        connect(list, &QListWidget::itemActivated, this, [this](QListWidgetItem* entry) {
            RunUserAction([this, entry] { OpenEntry(entry->data(Qt::UserRole).toString()); });
        });
        layout->addWidget(list);
        auto* help = Named<QPushButton>(QStringLiteral("BHelp_") + module, QStringLiteral("Help"), page);
        connect(help, &QPushButton::clicked, this, [this, module] {
            RunUserAction([this, module] {
                if (OnShowHelp)
                    OnShowHelp(module);
            });
        });
        layout->addWidget(help);
        FPager->addItem(page, FormManager().ModuleCaption(module));
    }
}

QStringList TFModules::Modules() const
{
    return FModules;
}

QStringList TFModules::Captions() const
{
    QStringList captions;
    for (int i = 0; i < FPager->count(); ++i)
        captions.append(FPager->itemText(i));
    return captions;
}

QStringList TFModules::Entries(const QString& module) const
{
    QStringList entries;
    for (int i = 0; i < FPager->count() && i < FModules.size(); ++i) {
        if (FModules[i] != module)
            continue;
        if (auto* list = FPager->widget(i)->findChild<QListWidget*>())
            for (int row = 0; row < list->count(); ++row)
                entries.append(list->item(row)->text());
    }
    return entries;
}

bool TFModules::OpenEntry(const QString& formClass)
{
    for (const TQumoMenuItem& item : std::as_const(FItems))
        if (item.FormClassName.compare(formClass, Qt::CaseInsensitive) == 0) {
            if (OnOpenForm)
                OnOpenForm(item);
            return true;
        }
    return false;
}
