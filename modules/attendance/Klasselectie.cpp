/*
 * Builds a list of rows with a tick, shows it in a grid and changes the ticks in bulk. CreateRows
 * prepares the dataset, CreateGrid or CreateBox puts a grid on its source, and Open fills it for
 * one job and record type. The dataset, the grid and the bulk selection meet in the field
 * J_BOOLEAN1, so its name must be the same in each. TabMagWisselen keeps its state in the caller's
 * variables.
 */
#include "Klasselectie.h"

#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"
#include "rtl/Named.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Klasselectie {

TQumoClientDataSet* CreateRows(TQumoDBForm& form)
{
    TQumoClientDataSet* rows = form.CreateClientDataSet(QStringLiteral("DSPKlasSelector"), QStringLiteral("CDSKlassen"));
    rows->SetIDField(QStringLiteral("J_ID"));
    rows->SetCheckField(QStringLiteral("J_BOOLEAN1"));
    // The hook runs after each opening, so the visible columns and the read-only marks are set
    // again whenever Open reloads the rows. Only the tick stays editable.
    rows->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", " "}, {"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    return rows;
}

TQumoDBgrid* CreateGrid(QWidget* owner, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(QStringLiteral("GRKlassen"), owner);
    grid->SetDataSource(source);
    grid->SetCheckField(QStringLiteral("J_BOOLEAN1"));
    return grid;
}

void Open(TQumoClientDataSet& rows, int jobID, int recordType)
{
    // Closed first, so that the new parameters take effect in a fresh opening.
    rows.Close();
    rows.ParamByName(QStringLiteral("J_JOBID"))->SetValue(jobID);
    rows.ParamByName(QStringLiteral("J_TYPERECORD"))->SetValue(recordType);
    rows.Open();
}

void PostPending(TQumoClientDataSet& rows)
{
    // Outside an edit or insert state there is nothing to post, so the call does nothing then or
    // on closed rows.
    if (rows.Active() && (rows.State() == dsEdit || rows.State() == dsInsert))
        rows.Post();
}

bool HasRows(const TQumoClientDataSet& rows)
{
    return rows.Active() && !rows.IsEmpty();
}

void Selecteer(TQumoClientDataSet& rows, bool selected)
{
    if (!rows.Active())
        return;
    PostPending(rows);
    rows.SetSelectedField(QStringLiteral("J_BOOLEAN1"), selected);
}

QHBoxLayout* SelectieKnoppen(QWidget* owner, QAction* alles, const QString& allesNaam, QAction* niets,
                             const QString& nietsNaam)
{
    auto* rij = new QHBoxLayout();
    rij->addWidget(Basescreens::ActionButton(owner, alles, allesNaam));
    rij->addWidget(Basescreens::ActionButton(owner, niets, nietsNaam));
    rij->addStretch(1);
    return rij;
}

TKlassenBox CreateBox(QWidget* owner, TDataSource* source, TQumoClientDataSet* rows, const QString& alles,
                      const QString& allesNaam, const QString& niets, const QString& nietsNaam)
{
    TKlassenBox box;
    box.Box = new QGroupBox(QStringLiteral(" Voor kl&assen "), owner);
    box.Grid = CreateGrid(box.Box, source);
    box.Alles = Named<QPushButton>(allesNaam, alles, box.Box);
    box.Niets = Named<QPushButton>(nietsNaam, niets, box.Box);
    // The button is also the context object, so the connection ends with it; the lambda holds only
    // the pointer `rows`, which must stay valid as long as the button can be clicked.
    QObject::connect(box.Alles, &QPushButton::clicked, box.Alles,
                     TQumoForm::Guarded([rows] { rows->SetSelectedField(QStringLiteral("J_BOOLEAN1"), true); }));
    QObject::connect(box.Niets, &QPushButton::clicked, box.Niets,
                     TQumoForm::Guarded([rows] { rows->SetSelectedField(QStringLiteral("J_BOOLEAN1"), false); }));
    auto* layout = new QVBoxLayout(box.Box);
    layout->addWidget(box.Grid, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(box.Alles);
    knoppen->addWidget(box.Niets);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    return box;
}

bool TabMagWisselen(QTabWidget& tabs, int index, int& vorigeTab, bool& bezig, bool klaar)
{
    constexpr int tabKlassen = 0;
    // Setting the tab back below can signal another tab change and so re-enter this function;
    // `bezig` makes that nested call return at once.
    if (bezig)
        return false;
    // For example, going from tab 0 to 1 with `klaar` false sets tab 0 again and leaves
    // `vorigeTab` at 0.
    if (vorigeTab == tabKlassen && index != tabKlassen && !klaar) {
        bezig = true;
        tabs.setCurrentIndex(tabKlassen);
        bezig = false;
        return false;
    }
    vorigeTab = index;
    return true;
}

} // namespace Klasselectie
