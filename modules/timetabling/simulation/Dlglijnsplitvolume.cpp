/*
 * Keeps a list of amounts in FVolumes and redraws the grid from it after each edit. An edit
 * travels from itemChanged to GridEdited, which stores the amount, corrects the list so that it
 * sums to FTotaalUren, and calls ShowVolumes. SetTotaalUren starts the list and has to come first,
 * since an edit needs a row to work on.
 */
#include "Dlglijnsplitvolume.h"

#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

TLijnSplitsenPerVolumeForm::TLijnSplitsenPerVolumeForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("LijnSplitsenPerVolumeForm"));
    setWindowTitle(S("Lijn uitsplitsen per volume"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FOrigineel = Named<QLabel>(S("LOrigineleUren"), this);
    form->addRow(S("Originele uren"), FOrigineel);
    FGrid = Named<QTableWidget>(S("SGVolumes"), 0, 1, this);
    FGrid->horizontalHeader()->hide();
    FGrid->horizontalHeader()->setStretchLastSection(true);
    form->addRow(S("Uitsplitsen in "), FGrid);
    layout->addLayout(form);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);

    QObject::connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        RunUserAction([this, item] { GridEdited(item); });
    });
}

void TLijnSplitsenPerVolumeForm::SetTotaalUren(Currency value)
{
    FTotaalUren = value;
    FOrigineel->setText(Sysutils::CurrToStr(value));
    FVolumes = {value};
    ShowVolumes();
}

QList<Currency> TLijnSplitsenPerVolumeForm::GetUren() const
{
    QList<Currency> uren;
    for (Currency volume : FVolumes) {
        // Balancing can leave a zero: with a total of 10 and volumes 4 and 6, typing 10 in the
        // first row makes the last 0, and the result is just 10.
        if (volume > Currency())
            uren.append(volume);
    }
    return uren;
}

void TLijnSplitsenPerVolumeForm::GridEdited(QTableWidgetItem* item)
{
    const int row = item->row();
    Currency value;
    if (row < 0 || row >= FVolumes.size() || !Sysutils::TryStrToCurr(item->text(), value)) {
        // Not an amount: the grid shows what it held.
        ShowVolumes();
        return;
    }
    FVolumes[row] = value;
    Currency som;
    for (Currency volume : FVolumes)
        som += volume;
    // With a total of 10, typing 4 over the single 10 leaves 6 missing at the last row and gives 4
    // and 6. Typing 3 over that 4 leaves 1 missing at an earlier row, so the last row becomes 7.
    if (FTotaalUren > som && row == FVolumes.size() - 1)
        FVolumes.append(FTotaalUren - som);
    else if (FTotaalUren != som)
        FVolumes.last() += FTotaalUren - som;
    ShowVolumes();
}

void TLijnSplitsenPerVolumeForm::ShowVolumes()
{
    // Without this, setText would emit itemChanged and lead back into GridEdited.
    const QSignalBlocker blocker(FGrid);
    // Not a dataset: the volumes the user types.
    FGrid->setRowCount(int(FVolumes.size()));
    // The items stay: the one being edited is the one that signalled.
    for (int row = 0; row < FVolumes.size(); ++row) {
        QTableWidgetItem* item = FGrid->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            FGrid->setItem(row, 0, item);
        }
        item->setText(Sysutils::CurrToStr(FVolumes.at(row)));
    }
}
