/*
 * Runs a modal choice from a list of lines and hands the chosen row back by number. The
 * constructor builds the controls and ties the OK button to the list's current row; SetItems then
 * fills the list, and SelectItem wraps the whole exchange for callers. The row lives in the list
 * widget alone, so ItemIndex reads it from there after the dialog closes.
 */
#include "widgets/Selectitemform.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSelectItemForm::TSelectItemForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(QStringLiteral("SelectItemForm"));
    auto* layout = new QVBoxLayout(this);
    FPrompt = Named<QLabel>(QStringLiteral("LPrompt"), this);
    FPrompt->setWordWrap(true);
    layout->addWidget(FPrompt);
    FItems = Named<QListWidget>(QStringLiteral("LBItems"), this);
    layout->addWidget(FItems, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    FOK = Named<QPushButton>(QStringLiteral("BOK"), QStringLiteral("OK"), this);
    FOK->setDefault(true);
    FCancel = Named<QPushButton>(QStringLiteral("BCancel"), QStringLiteral("Annuleren"), this);
    knoppen->addWidget(FOK);
    knoppen->addWidget(FCancel);
    layout->addLayout(knoppen);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FItems, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(FItems, &QListWidget::currentRowChanged, this, [this](int row) { FOK->setEnabled(row >= 0); });
    FOK->setEnabled(false);
}

TSelectItemForm::~TSelectItemForm() = default;

void TSelectItemForm::SetPrompt(const QString& prompt)
{
    FPrompt->setText(prompt);
}

void TSelectItemForm::SetItems(const QStringList& items, int index)
{
    FItems->clear();
    FItems->addItems(items);
    // An index outside the list is skipped: with three lines, 2 selects the last one, while 3 or
    // -1 selects nothing here.
    if (index >= 0 && index < items.size())
        FItems->setCurrentRow(index);
    FOK->setEnabled(FItems->currentRow() >= 0);
}

int TSelectItemForm::ItemIndex() const
{
    return FItems->currentRow();
}

namespace Basegui {

bool SelectItem(QWidget* owner, const QString& caption, const QString& prompt, const QStringList& items, int& index)
{
    TSelectItemForm dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.SetPrompt(prompt);
    dialog.SetItems(items, index);
    // A double click reaches accept without passing the OK button, so the row is tested again; on
    // false the caller's index keeps its old value.
    if (dialog.exec() != QDialog::Accepted || dialog.ItemIndex() < 0)
        return false;
    index = dialog.ItemIndex();
    return true;
}

} // namespace Basegui
