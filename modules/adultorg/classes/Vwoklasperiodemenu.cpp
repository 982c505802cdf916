/*
 * Builds the filter button and its popup menu from the table of periods. Each action carries its
 * period as data, which ItemPeriode reads back when the action is triggered and passes to the
 * callback.
 */
#include "Vwoklasperiodemenu.h"

#include "Vwoklasperiode.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

namespace Vwoklasperiodemenu {

QList<QAction*> AddItems(QMenu* menu)
{
    QList<QAction*> items;
    // An action group is exclusive by default, so ticking one period unticks the former one.
    // Nothing is ticked yet when the items are returned.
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

QToolButton* FilterKnop(QWidget* parent, QMenu*& menu, QList<QAction*>& items,
                        std::function<void(TKlasPeriode)> kies)
{
    auto* button = Named<QToolButton>(S("SBFilter"), parent);
    button->setText(S("Zet filter..."));
    button->setPopupMode(QToolButton::InstantPopup);
    menu = Named<QMenu>(S("PMPeriode"), button);
    items = AddItems(menu);
    // The triggered signal does not fire on setChecked, so a screen can tick an item without
    // running `kies`.
    for (QAction* item : std::as_const(items))
        QObject::connect(item, &QAction::triggered, parent,
                         TQumoForm::Guarded([kies, item] { kies(ItemPeriode(item)); }));
    button->setMenu(menu);
    return button;
}

} // namespace Vwoklasperiodemenu
