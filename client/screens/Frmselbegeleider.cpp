#include "Frmselbegeleider.h"

#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum TKolom
{
    kNaam = 0,
    kTelefoon = 1,
    kEmail = 2
};

} // namespace

TSelectbegeleiderForm::TSelectbegeleiderForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Selecteer een begeleider"));
    FGrid = Named<QTableWidget>(QStringLiteral("SGBegeleider"), LastRow + 1, 3, this);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setColumnWidth(kNaam, 200);
    FGrid->setColumnWidth(kTelefoon, 120);
    for (int row = 0; row <= LastRow; ++row)
        for (int column = kNaam; column <= kEmail; ++column)
            FGrid->setItem(row, column, new QTableWidgetItem());
    // Row 0 is the header row: it cannot be chosen.
    for (int column = kNaam; column <= kEmail; ++column)
        FGrid->item(0, column)->setFlags(Qt::ItemIsEnabled);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (row >= FirstRow)
            SetModalResult(mrOk);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FGereed = Basescreens::AddButton(this, buttons, QStringLiteral("&Gereed"), QStringLiteral("BGereed"), true);
    FAnnuleren = Basescreens::AddButton(this, buttons, QStringLiteral("&Annuleren"), QStringLiteral("BAnnuleren"));
    layout->addLayout(buttons);
    connect(FGereed, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(520, 260);
}

TSelectbegeleiderForm::~TSelectbegeleiderForm() = default;

void TSelectbegeleiderForm::showEvent(QShowEvent* event)
{
    SetCell(0, kNaam, QStringLiteral("Naam begeleider"));
    SetCell(0, kTelefoon, QStringLiteral("Telefoon"));
    SetCell(0, kEmail, QStringLiteral("Email"));
    TQumoForm::showEvent(event);
}

QString TSelectbegeleiderForm::Cell(int row, int column) const
{
    if (row < FirstRow || row > LastRow)
        return QString();
    return FGrid->item(row, column)->text();
}

void TSelectbegeleiderForm::SetCell(int row, int column, const QString& text)
{
    if (row >= 0 && row <= LastRow)
        FGrid->item(row, column)->setText(text);
}

QString TSelectbegeleiderForm::GetBegeleider(int row) const
{
    return Cell(row, kNaam);
}

void TSelectbegeleiderForm::SetBegeleider(int row, const QString& naam)
{
    if (row >= FirstRow)
        SetCell(row, kNaam, naam);
}

QString TSelectbegeleiderForm::GetBegeleidertel(int row) const
{
    return Cell(row, kTelefoon);
}

void TSelectbegeleiderForm::SetBegeleiderTel(int row, const QString& telefoon)
{
    if (row >= FirstRow)
        SetCell(row, kTelefoon, telefoon);
}

QString TSelectbegeleiderForm::GetBegeleiderEmail(int row) const
{
    return Cell(row, kEmail);
}

void TSelectbegeleiderForm::SetBegeleiderEmail(int row, const QString& email)
{
    if (row >= FirstRow)
        SetCell(row, kEmail, email);
}

int TSelectbegeleiderForm::SelectedRow() const
{
    return FGrid->currentRow();
}

QString TSelectbegeleiderForm::GetSelectedbegeleider() const
{
    return GetBegeleider(SelectedRow());
}

QString TSelectbegeleiderForm::SelectedBegeleiderTel() const
{
    return GetBegeleidertel(SelectedRow());
}

QString TSelectbegeleiderForm::SelectedBegeleiderEmail() const
{
    return GetBegeleiderEmail(SelectedRow());
}

void TSelectbegeleiderForm::SetSelectedBegeleider(const QString& naam)
{
    for (int row = FirstRow; row <= LastRow; ++row) {
        if (GetBegeleider(row).compare(naam, Qt::CaseInsensitive) == 0) {
            FGrid->setCurrentCell(row, kNaam);
            return;
        }
    }
}
