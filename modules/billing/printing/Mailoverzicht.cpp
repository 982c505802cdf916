/*
 * Builds the tab page with the grid of prepared rows and the buttons under it, and returns
 * pointers to the widgets the caller has to work with. The page is a child of the tab widget and
 * owns the grid, buttons and bar, so the pointers are valid only as long as that page exists.
 */
#include "printing/Mailoverzicht.h"

#include "criteria/Velden.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QColor>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Mailoverzicht {

TTabblad Maak(QTabWidget* tabs, TDataSource* rijen, TIDList* gekozen, const QString& sleutel, const QString& ongeldig)
{
    TTabblad t;
    auto* overzicht = new QWidget(tabs);
    auto* overzichtLayout = new QVBoxLayout(overzicht);
    t.Grid = Named<TQumoDBgrid>(S("GROverzicht"), overzicht);
    t.Grid->SetDataSource(rijen);
    t.Grid->SetCheckList(gekozen, sleutel);
    // The colour function runs long after Maak has returned, so it holds its own copy of the field
    // name; a reference would dangle.
    t.Grid->Model().OnGetRowColor = [ongeldig](const TGridRow& row) {
        return row.Value(ongeldig).toInt() != 0 ? QColor(Qt::red) : QColor();
    };
    overzichtLayout->addWidget(t.Grid, 1);
    auto* knoppen = new QHBoxLayout;
    t.Verzenden = Velden::Knop(overzicht, "BTVerzenden", "Verzenden");
    t.Alles = Velden::Knop(overzicht, "BTAlles", "Selectie &alles");
    t.Niets = Velden::Knop(overzicht, "BTNiets", "Selectie &niets");
    t.Voortgang = Named<QProgressBar>(S("PBVerzenden"), overzicht);
    // The bar takes no room in the row while hidden; the caller shows it when sending starts.
    t.Voortgang->setVisible(false);
    t.Annuleren = Velden::Knop(overzicht, "BTAnnuleren", "Annuleren");
    knoppen->addWidget(t.Verzenden);
    knoppen->addWidget(t.Alles);
    knoppen->addWidget(t.Niets);
    knoppen->addWidget(t.Voortgang, 1);
    knoppen->addWidget(t.Annuleren);
    overzichtLayout->addLayout(knoppen);
    tabs->addTab(overzicht, S("Overzicht"));
    return t;
}

} // namespace Mailoverzicht
