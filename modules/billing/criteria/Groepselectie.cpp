#include "criteria/Groepselectie.h"

#include "criteria/Velden.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumostatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Groepselectie {

void ZetAlles(TDataSet& rijen, bool aan)
{
    if (!rijen.Active())
        return;
    TCursorGuard cursor;
    const QString waarde = aan ? S("+") : S("-");
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        if (rijen.FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
            continue;
        rijen.Edit();
        rijen.FieldByName(S("J_BOOLEAN1"))->SetValue(waarde);
        rijen.Post();
    }
    rijen.First();
}

TGroepenPagina MaakGroepenPagina(QWidget* parent, TDataSource* bron)
{
    TGroepenPagina p;
    p.Pagina = new QWidget(parent);
    auto* layout = new QVBoxLayout(p.Pagina);
    p.Aantal = new QLabel(p.Pagina);
    p.Aantal->setObjectName(S("LBAantalGroepen"));
    auto* kop = new QHBoxLayout;
    kop->addWidget(new QLabel(S("Groepen"), p.Pagina));
    kop->addWidget(p.Aantal, 1);
    layout->addLayout(kop);
    p.Grid = new TQumoDBgrid(p.Pagina);
    p.Grid->setObjectName(S("GRGroepen"));
    p.Grid->SetDataSource(bron);
    p.Grid->SetCheckField(S("J_BOOLEAN1"));
    layout->addWidget(p.Grid, 1);
    p.Knoppen = new QHBoxLayout;
    p.Alles = Velden::Knop(p.Pagina, "BTGroepenAlles", "Selectie &alles");
    p.Niets = Velden::Knop(p.Pagina, "BTGroepenNiets", "Selectie &niets");
    p.Knoppen->addWidget(p.Alles);
    p.Knoppen->addWidget(p.Niets);
    p.Knoppen->addStretch(1);
    layout->addLayout(p.Knoppen);
    return p;
}

} // namespace Groepselectie
