#include "Vwoklasperiodemenu.h"

#include "Vwoklasperiode.h"

#include "rtl/Literal.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace Vwoklasperiodemenu {

QList<QAction*> AddItems(QMenu* menu, const std::function<std::function<void()>(TKlasPeriode)>& action)
{
    QList<QAction*> items;
    auto* group = new QActionGroup(menu);
    for (const auto& item : Vwoklasperiode::Items()) {
        QAction* entry = menu->addAction(S(item.Caption));
        entry->setObjectName(S(item.Name));
        entry->setCheckable(true);
        group->addAction(entry);
        QObject::connect(entry, &QAction::triggered, menu, action(item.Periode));
        items << entry;
    }
    return items;
}

} // namespace Vwoklasperiodemenu
