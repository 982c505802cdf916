/*
 * Turns report definitions into a checkable list and reads the ticks back from it. Load builds the
 * rows from what the caller put in the public fields, and CheckedNames asks the widget itself, so
 * ExtraReportsChecked stays as the caller set it.
 */
#include "Dlgvwoiwextraformulieren.h"

#include "rtl/Literal.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TVWOIWExtraFormulierenDlg::TVWOIWExtraFormulierenDlg(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOIWExtraFormulierenDlg"));
    setWindowTitle(S("Extra formulieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Kies de af te drukken formulieren:"), this));
    CLBFormulieren = new QListWidget(this);
    CLBFormulieren->setObjectName(S("CLBFormulieren"));
    layout->addWidget(CLBFormulieren, 1);
    AddOkButton(S("OK"), S("BOK"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}

void TVWOIWExtraFormulierenDlg::Load()
{
    // Emptied first so that a second Load does not double the rows; ticks made since then give way
    // to ExtraReportsChecked.
    CLBFormulieren->clear();
    for (const TVWOIWExtraReportDef& def : std::as_const(ExtraReportDefs)) {
        if (!def.Visible)
            continue;
        auto* item = new QListWidgetItem(def.DisplayName, CLBFormulieren);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The comparison is case-sensitive.
        item->setCheckState(ExtraReportsChecked.contains(def.DisplayName) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList TVWOIWExtraFormulierenDlg::CheckedNames() const
{
    QStringList names;
    for (int i = 0; i < CLBFormulieren->count(); ++i)
        if (CLBFormulieren->item(i)->checkState() == Qt::Checked)
            names << CLBFormulieren->item(i)->text();
    return names;
}
