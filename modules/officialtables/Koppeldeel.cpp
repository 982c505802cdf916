#include "Koppeldeel.h"

#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace Koppeldeel {

TKoppelDeel Maak(QWidget* parent, TDataSource* selectie, std::function<void()> toevoegen,
                 std::function<void()> verwijderen)
{
    TKoppelDeel deel;
    auto* midden = new QToolBar(parent);
    midden->setOrientation(Qt::Vertical);
    deel.Toevoegen = midden->addAction(S(">"));
    deel.Toevoegen->setObjectName(S("AToevoegen"));
    deel.Toevoegen->setToolTip(S("Toevoegen"));
    QObject::connect(deel.Toevoegen, &QAction::triggered, parent, TQumoForm::Guarded(std::move(toevoegen)));
    deel.Verwijderen = midden->addAction(S("<"));
    deel.Verwijderen->setObjectName(S("AVerwijderen"));
    deel.Verwijderen->setToolTip(S("Verwijderen"));
    const std::function<void()> verwijder = TQumoForm::Guarded(std::move(verwijderen));
    QObject::connect(deel.Verwijderen, &QAction::triggered, parent, verwijder);

    auto* rechts = new QWidget(parent);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    deel.Titel = Named<QLabel>(S("LTitel"), rechts);
    rv->addWidget(deel.Titel);
    deel.Selectie = Named<TQumoDBgrid>(S("DBGSelectie"), rechts);
    deel.Selectie->SetDataSource(selectie);
    deel.Selectie->OnDblClick = verwijder;
    rv->addWidget(deel.Selectie, 1);

    deel.Deel = new QWidget(parent);
    auto* h = new QHBoxLayout(deel.Deel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(midden);
    h->addWidget(rechts, 1);
    return deel;
}

} // namespace Koppeldeel
