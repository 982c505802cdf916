/*
 * Asks for a Belgian account number to convert to an IBAN, and runs a form to pick a bank. In the
 * form, Rebuild fills FLijst and the grid in the same order, so a grid position is also an index
 * in FLijst; Choose and SetBIC depend on that. The bank table has to be set before SetBIC can find
 * anything. The form keeps pointers to the table's records, so the table must live as long as they
 * are used.
 */
#include "Dlgselectbic.h"

#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "checks/Bankiban.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

QString GetIBANFromBBAN(const QString& bban)
{
    // Only a valid number is offered as the first input; otherwise the box starts empty. The user
    // is asked in both cases.
    QString value = Dbchecks::TryCheckAccountNumber(bban) ? bban : QString();
    while (true) {
        if (!Qumodlg::InputQuery(QStringLiteral("Omzetting Belgisch bankrekening (BBAN) nummer naar IBAN"),
                                 QStringLiteral("Geef een geldig Belgisch bankrekeningnummer:"), value))
            return QString();
        QString digits;
        // Keeps the digits 0 to 9 and drops separators: 123-4567890-02 becomes 123456789002.
        // QChar::isDigit would also let digits of other scripts through.
        for (const QChar c : std::as_const(value))
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        try {
            Dbchecks::CheckAccountNumber(digits);
        } catch (const Exception& e) {
            // Shows the text as typed, not the digits taken from it. That text stays in value, so
            // the next round offers it for correction; the loop ends only with a valid number or a
            // cancel.
            Qumodlg::ShowMessage(QStringLiteral("\"%1\" is geen geldig bankrekeningnummer: \"%2\"\n"
                                                "Gelieve een correct bankrekeningnummer in te geven")
                                     .arg(value, e.Message()));
            continue;
        }
        return Bankiban::BBankToIBAN(digits);
    }
}

TSelectBICForm::TSelectBICForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("BIC code opzoeken"));
    FZoek = Named<QLineEdit>(QStringLiteral("EDZoek"), this);
    FGrid = Named<QTableWidget>(QStringLiteral("GRBanken"), this);
    FGrid->setColumnCount(2);
    FGrid->setHorizontalHeaderLabels({QStringLiteral("BIC"), QStringLiteral("Bank")});
    FGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FGrid->setColumnWidth(0, 64);
    FGrid->setColumnWidth(1, 338);
    FGrid->verticalHeader()->setVisible(false);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Makes the scroll bar count rows instead of pixels, which SetBIC needs to scroll to a row
    // number.
    FGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("&Zoek bank"), FZoek);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FGrid, 1);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FZoek, &QLineEdit::textChanged, this, [this](const QString& text) { Rebuild(text); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { Choose(); });
    connect(FOK, &QPushButton::clicked, this, Guarded([this] { Choose(); }));
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(460, 420);
    Basescreens::CenterOnMainWindow(*this);
    FZoek->setFocus();
    // There is no bank table yet, so this leaves one empty row.
    Rebuild(QString());
}

TSelectBICForm::~TSelectBICForm() = default;

void TSelectBICForm::SetQumoAdmin(TQumoAdminDataModule* dataModule)
{
    // A null module clears the table and so empties the list.
    SetBankData(dataModule ? dataModule->GetIBanData() : nullptr);
}

void TSelectBICForm::SetBankData(TIBANData* data)
{
    FData = data;
    Rebuild(QString());
}

void TSelectBICForm::Rebuild(const QString& filter)
{
    const QString wanted = filter.toLower();
    QList<std::pair<QString, TBankTrio*>> entries;
    if (FData)
        for (int i = 0; i < FData->BICCount(); ++i) {
            TBankTrio* trio = FData->BICData(i);
            const QString key = trio->Bank().toLower();
            if (wanted.isEmpty() || key.contains(wanted))
                entries.append({key, trio});
        }
    // Sorts on the lower-case name, so capitals do not affect the order. Banks with equal names
    // keep the order of the table.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    FLijst.clear();
    for (const auto& entry : entries)
        FLijst.append(entry.second);
    // One row per bank, or one empty row when none matched.
    FGrid->clearContents();
    FGrid->setRowCount(std::max<int>(FLijst.size(), 1));
    for (int i = 0; i < FLijst.size(); ++i) {
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(column == 0 ? FLijst.at(i)->Bic() : FLijst.at(i)->Bank());
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            FGrid->setItem(i, column, item);
        }
    }
    // The first match becomes current, so OK takes it without a click.
    FGrid->setCurrentCell(0, 0);
    FTopRow = 1;
}

int TSelectBICForm::RowCount() const
{
    // Adds the header row: three banks give 4, and an empty list gives 2 because of its blank row.
    return FGrid->rowCount() + 1;
}

int TSelectBICForm::Row() const
{
    // Qt answers -1 when no cell is current, which becomes 0, the header.
    return FGrid->currentRow() + 1;
}

void TSelectBICForm::SetRow(int row)
{
    FGrid->setCurrentCell(row - 1, 0);
}

void TSelectBICForm::Choose()
{
    const int index = Row() - 1;
    // Refuses the header and the blank row: with no banks listed, row 1 gives index 0, which is
    // not below the size 0.
    if (index < 0 || index >= FLijst.size())
        return;
    // The only place that sets the selection, so GetBIC and GetBank stay empty until a bank is
    // chosen, even after SetBIC.
    FSelectie = FLijst.at(index);
    SetModalResult(mrOk);
}

QString TSelectBICForm::GetBIC() const
{
    return FSelectie ? FSelectie->Bic() : QString();
}

QString TSelectBICForm::GetBank() const
{
    return FSelectie ? FSelectie->Bank() : QString();
}

void TSelectBICForm::SetBIC(const QString& bic)
{
    if (bic.isEmpty() || !FData)
        return;
    TBankTrio* trio = FData->FindByBic(bic);
    if (!trio)
        return;
    // Compares pointers, not codes. A bank that the filter has left out gives -1, and the current
    // row then stays.
    const int index = FLijst.indexOf(trio);
    if (index < 0)
        return;
    SetRow(index + 1);
    // One of the first six banks becomes the top row itself; a later one gets five rows above it.
    // Index 5 gives top row 6, index 10 also gives 6 with the bank on row 11. The scroll bar
    // counts from 0, hence the 1 taken off. Scrolling comes after SetRow, because making a cell
    // current can scroll the grid too.
    FTopRow = index < 6 ? index + 1 : index - 4;
    FGrid->verticalScrollBar()->setValue(FTopRow - 1);
}
