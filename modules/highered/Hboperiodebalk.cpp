/*
 * Builds a label and a drop-down button with one checkable action per period, and reloads a
 * dataset for new dates. Choosing an action hands its tag to the caller's `kies`. The bar stores
 * no current period of its own: it asks `huidige` whenever the menu is about to show and moves the
 * tick to that tag, so the screen's own state decides what is ticked.
 */
#include "Hboperiodebalk.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

THBOPeriodeBalk::THBOPeriodeBalk(QWidget* parent, const QString& caption, const QList<THBOPeriodeItem>& items,
                                 std::function<void(int)> kies, std::function<int()> huidige)
    : QWidget(parent)
{
    setObjectName(S("PNPeriode"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FLabel = Named<QLabel>(S("LPeriode"), caption, this);
    layout->addWidget(FLabel);

    FKnop = Named<QToolButton>(S("SBPeriode"), this);
    FKnop->setText(S("Periode"));
    FKnop->setPopupMode(QToolButton::InstantPopup);
    FMenu = Named<QMenu>(S("PMPeriode"), FKnop);
    auto* groep = new QActionGroup(FMenu);
    for (const THBOPeriodeItem& item : items) {
        QAction* action = FMenu->addAction(S(item.Caption));
        action->setObjectName(S(item.Name));
        action->setCheckable(true);
        action->setData(item.Tag);
        groep->addAction(action);
        // The lambda keeps its own copy of the tag, because `item` refers into the caller's list,
        // which need not outlive the constructor.
        const int tag = item.Tag;
        connect(action, &QAction::triggered, FMenu, TQumoForm::Guarded([kies, tag] { kies(tag); }));
        FItems << action;
    }
    connect(FMenu, &QMenu::aboutToShow, this, [this, huidige] { Vink(huidige()); });
    FKnop->setMenu(FMenu);
    layout->addWidget(FKnop);
    layout->addStretch(1);
}

QAction* THBOPeriodeBalk::Item(int tag) const
{
    for (QAction* action : FItems)
        if (action->data().toInt() == tag)
            return action;
    return nullptr;
}

void THBOPeriodeBalk::Vink(int tag)
{
    // setChecked does not emit triggered, so ticking an item here never runs `kies`. A tag that no
    // item has leaves the whole menu unticked.
    for (QAction* action : std::as_const(FItems))
        action->setChecked(action->data().toInt() == tag);
}

namespace Hboperiodebalk {

void ZetPeriode(TQumoClientDataSet& lijst, const QDate& begin, const QDate& einde)
{
    // Read before Close, since afterwards an open list could no longer be told from a closed one.
    const bool open = lijst.Active();
    lijst.Close();
    lijst.ParamByName(S("BEGINDATUM"))->SetValue(begin);
    lijst.ParamByName(S("EINDDATUM"))->SetValue(einde);
    if (open)
        lijst.Open();
}

} // namespace Hboperiodebalk
