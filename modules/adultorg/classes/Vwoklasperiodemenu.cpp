#include "Vwoklasperiodemenu.h"

#include "Vwoklasperiode.h"

#include "rtl/Literal.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace Vwoklasperiodemenu {

QList<QAction*> AddItems(QMenu* menu)
{
    QList<QAction*> items;
    auto* group = new QActionGroup(menu);
    for (const auto& item : Vwoklasperiode::Items()) {
        QAction* entry = menu->addAction(S(item.Caption));
        entry->setObjectName(S(item.Name));
        entry->setCheckable(true);
        entry->setData(int(item.Periode));
        group->addAction(entry);
        items << entry;
    }
    return items;
}

TKlasPeriode ItemPeriode(const QAction* item)
{
    return TKlasPeriode(item->data().toInt());
}

} // namespace Vwoklasperiodemenu
