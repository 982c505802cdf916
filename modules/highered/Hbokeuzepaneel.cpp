/*
 * Shows two titled lists side by side with a column of buttons between them, and adds the marked
 * rows of a grid to a selection. The panel only handles layout: its owner supplies the data
 * sources and connects the buttons. VoegGeselecteerdeToe stands apart from the panel and works on
 * any grid whose selection manager uses the same list.
 */
#include "Hbokeuzepaneel.h"

#include "Hbostructuur.h"
#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "rtl/Named.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

THBOKeuzePaneel::THBOKeuzePaneel(QWidget* parent, int middenBreedte, int teller, int noemer)
    : QWidget(parent), FMiddenBreedte(middenBreedte), FTeller(teller), FNoemer(noemer)
{
    // The grid is passed by reference so that one lambda can fill both FLinks and FRechts while
    // returning the box around it.
    const auto kader = [this](const char* name, TQumoDBgrid*& grid) {
        auto* box = Named<QGroupBox>(QString::fromLatin1(name), this);
        auto* layout = new QVBoxLayout(box);
        grid = new TQumoDBgrid(box);
        layout->addWidget(grid);
        return box;
    };
    FLinksKader = kader("GBBeschikbaar", FLinks);
    FLinks->setObjectName(QStringLiteral("DBGBeschikbaar"));
    FLinks->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FLinks->setSelectionBehavior(QAbstractItemView::SelectRows);
    FRechtsKader = kader("GBGekozen", FRechts);
    FRechts->setObjectName(QStringLiteral("DBGGekozen"));

    FMidden = Named<QWidget>(QStringLiteral("PMidden"), this);
    FMidden->setFixedWidth(FMiddenBreedte);
    FMiddenLayout = new QVBoxLayout(FMidden);
    // This stretch must stay the last item, as AddKnop inserts just before it.
    FMiddenLayout->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FLinksKader);
    layout->addWidget(FMidden);
    // The right side alone has a stretch factor and takes what the fixed widths leave.
    layout->addWidget(FRechtsKader, 1);
}

void THBOKeuzePaneel::SetLijsten(const QString& linksTitel, TDataSource* links, const QString& rechtsTitel,
                                 TDataSource* rechts)
{
    static_cast<QGroupBox*>(FLinksKader)->setTitle(linksTitel);
    static_cast<QGroupBox*>(FRechtsKader)->setTitle(rechtsTitel);
    FLinks->SetDataSource(links);
    FRechts->SetDataSource(rechts);
}

QPushButton* THBOKeuzePaneel::AddKnop(const char* name, const char* hint, TAdminBitmapType glyph)
{
    auto* knop = Named<QPushButton>(QString::fromLatin1(name), FMidden);
    knop->setToolTip(QString::fromUtf8(hint));
    knop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph))));
    // Below what the tab put above the buttons, above the closing stretch.
    FMiddenLayout->insertWidget(FMiddenLayout->count() - 1, knop);
    return knop;
}

void THBOKeuzePaneel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Verdeel();
}

void THBOKeuzePaneel::Verdeel()
{
    // Only the left width is set; the right box follows from the layout, so any rounding ends up
    // there.
    const auto [links, rechts] = Hbostructuur::LijstBreedtes(width(), FMiddenBreedte, FTeller, FNoemer);
    Q_UNUSED(rechts);
    FLinksKader->setFixedWidth(links);
}

namespace Hbokeuzepaneel {

// Returns how many rows were added, 0 when the grid has no open dataset.
int VoegGeselecteerdeToe(TQumoDBgrid& grid, TRecSelectionManager& manager)
{
    TDataSet* lijst = grid.DataSet();
    if (lijst == nullptr || !lijst->Active())
        return 0;
    QList<int> rijen;
    if (grid.selectionModel() != nullptr)
        for (const QModelIndex& index : grid.selectionModel()->selectedRows())
            rijen << index.row();
    // Qt does not promise an order for selectedRows; sorting adds the units in the order shown.
    std::sort(rijen.begin(), rijen.end());

    int toegevoegd = 0;
    const int positie = lijst->RecNo();
    lijst->DisableControls();
    try {
        for (int rij : std::as_const(rijen)) {
            // Grid rows count from 0 and records from 1: marked rows 4 and 1 are visited as
            // records 2 and 5. This relies on the list keeping its rows while units are added.
            lijst->SetRecNo(rij + 1);
            if (manager.GetAllowSelectCurrent() && manager.SelectCurrent())
                ++toegevoegd;
        }
    } catch (...) {
        // On an error the position and the controls are restored before the exception goes on, or
        // the grid would stay frozen.
        lijst->SetRecNo(positie);
        lijst->EnableControls();
        throw;
    }
    lijst->SetRecNo(positie);
    lijst->EnableControls();
    // The record at the restored position is offered as well, so a unit can be added with no row
    // marked.
    if (manager.GetAllowSelectCurrent() && manager.SelectCurrent())
        ++toegevoegd;
    return toegevoegd;
}

} // namespace Hbokeuzepaneel
