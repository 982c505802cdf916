/*
 * Builds a cost tree for a class next to its calendar, with its memos below. The caller hands over
 * two datasets, the title, the calendar text and the memos, then calls ToonDetails, which runs
 * FillDetails and opens the dialog. FillDetails walks the modules and, for each one, reopens the
 * details dataset with that module's id and reads it twice through a filter, once for materials
 * and once for competences. Amounts add up from row to module to root. The memo half works apart
 * from this, with its own dataset and a scroll hook.
 */
#include "Dlgvwoklasmoredetails.h"

#include "Vwoklasmemos.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int cOmschrijvingBreedte = 430;
constexpr int cBedragBreedte = 80;
constexpr int cKalenderBreedte = 230;

// The amounts in the tree all pass through here, so they share one notation.
QString Bedrag(Currency bedrag) { return Sysutils::Format(S("%m"), {bedrag}); }

// The filter of the details dataset is removed whatever happens.
class TDetailFilter
{
public:
    TDetailFilter(TDataSet* dataSet, const QString& filter) : FDataSet(dataSet)
    {
        // The text is set before filtering is switched on, so the dataset is not filtered on a
        // text left from before.
        FDataSet->SetFilter(filter);
        FDataSet->SetFiltered(true);
    }
    // Leaves the dataset unfiltered; a filter that was active before the constructor ran is not
    // put back.
    ~TDetailFilter()
    {
        FDataSet->SetFiltered(false);
        FDataSet->SetFilter(QString());
    }
    TDetailFilter(const TDetailFilter&) = delete;
    TDetailFilter& operator=(const TDetailFilter&) = delete;

private:
    TDataSet* FDataSet;
};

} // namespace

TVWOKlasMoreDetailsForm::TVWOKlasMoreDetailsForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOKlasMoreDetailsForm"));
    setWindowTitle(S("Meer details"));
    FMemos = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FMemos->SetName(S("CDSKlasMemoDetails"));
    Vwoklasmemos::DefinieerVelden(*FMemos);
    // The memo box follows the grid's cursor through this hook. ToonMemo needs MMemo, which is
    // created further down, so the dataset must not scroll until then.
    FMemos->AfterScroll = [this](TDataSet&) { ToonMemo(); };
    FMemoSource = FData.CreateDataSource(FMemos);

    auto* layout = new QVBoxLayout(this);
    LTitel = new QLabel(this);
    LTitel->setObjectName(S("LTitel"));
    QFont vet = LTitel->font();
    vet.setBold(true);
    LTitel->setFont(vet);
    layout->addWidget(LTitel);

    auto* vertikaal = Named<QSplitter>(S("SPMemos"), Qt::Vertical, this);
    SPKalender = new QSplitter(Qt::Horizontal, vertikaal);
    SPKalender->setObjectName(S("SPKalender"));
    TVDetails = new QTreeWidget(SPKalender);
    TVDetails->setObjectName(S("TVDetails"));
    TVDetails->setColumnCount(2);
    TVDetails->setHeaderLabels({S("Omschrijving"), S("Bedrag")});
    TVDetails->setColumnWidth(0, cOmschrijvingBreedte);
    TVDetails->setColumnWidth(1, cBedragBreedte);
    TVDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MKalender = new QPlainTextEdit(SPKalender);
    MKalender->setObjectName(S("MKalender"));
    MKalender->setReadOnly(true);
    // With the calendar fixed, extra width in this splitter goes to the tree.
    MKalender->setFixedWidth(cKalenderBreedte);
    SPKalender->setHandleWidth(10);

    auto* onder = new QWidget(vertikaal);
    auto* memos = new QVBoxLayout(onder);
    memos->setContentsMargins(0, 0, 0, 0);
    memos->addWidget(new QLabel(S("Aan deze klas hangen volgende memo's:"), onder));
    auto* rij = new QSplitter(Qt::Horizontal, onder);
    GRMemos = new TQumoDBgrid(rij);
    GRMemos->setObjectName(S("GRMemos"));
    GRMemos->SetReadOnly(true);
    MMemo = new QPlainTextEdit(rij);
    MMemo->setObjectName(S("MMemo"));
    memos->addWidget(rij, 1);
    layout->addWidget(vertikaal, 1);
    AddOkButton(S("&OK"), S("BOK"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    resize(760, 560);
}

// Only the pointer is kept, here and in SetCDSDetails, so both datasets must stay alive until
// FillDetails is done. Either may be null: without modules the tree is a lone root with a zero
// total, without details each module shows just its fee.
void TVWOKlasMoreDetailsForm::SetCDSModules(TQumoClientDataSet* modules) { FModules = modules; }
void TVWOKlasMoreDetailsForm::SetCDSDetails(TQumoClientDataSet* details) { FDetails = details; }
QString TVWOKlasMoreDetailsForm::KlasTitel() const { return LTitel->text(); }
void TVWOKlasMoreDetailsForm::SetKlasTitel(const QString& titel) { LTitel->setText(titel); }
QString TVWOKlasMoreDetailsForm::KlasKalender() const { return MKalender->toPlainText(); }
void TVWOKlasMoreDetailsForm::SetKlasKalender(const QString& kalender) { MKalender->setPlainText(kalender); }

void TVWOKlasMoreDetailsForm::SetMemos(const QList<std::pair<QString, QString>>& memos)
{
    // Detached during the refill so that the grid does not follow the dataset while its rows are
    // being replaced.
    GRMemos->SetDataSource(nullptr);
    Vwoklasmemos::Vul(*FMemos, memos);
    GRMemos->SetDataSource(FMemoSource);
    ToonMemo();
}

void TVWOKlasMoreDetailsForm::ToonMemo()
{
    MMemo->setPlainText(Vwoklasmemos::Memo(*FMemos));
}

// Adds a node under ouder, or at the top level of the tree when ouder is null.
QTreeWidgetItem* TVWOKlasMoreDetailsForm::Voeg(QTreeWidgetItem* ouder, const QString& tekst)
{
    auto* item = ouder ? new QTreeWidgetItem(ouder) : new QTreeWidgetItem(TVDetails);
    // The first semicolon divides the two columns: "Materiaal;25" gives "Materiaal" and "25",
    // while "Materiaal" alone leaves the amount column empty.
    const int scheiding = tekst.indexOf(QLatin1Char(';'));
    item->setText(0, scheiding < 0 ? tekst : tekst.left(scheiding));
    item->setText(1, scheiding < 0 ? QString() : tekst.mid(scheiding + 1));
    return item;
}

// Puts together what Voeg split; a node without an amount gets no trailing semicolon.
QString TVWOKlasMoreDetailsForm::NodeText(const QTreeWidgetItem* item)
{
    return item->text(1).isEmpty() ? item->text(0) : item->text(0) + S(";") + item->text(1);
}

void TVWOKlasMoreDetailsForm::FillDetails()
{
    // 1.
    TVDetails->clear();
    QTreeWidgetItem* root = Voeg(nullptr, S("Eenheden"));
    Currency totaal;
    // 2.
    if (FModules && FModules->Active()) {
        const auto m = [this](const char* n) { return FModules->FieldByName(S(n)); };
        // This moves the cursor of the caller's own dataset and leaves it at the end.
        for (FModules->First(); !FModules->Eof(); FModules->Next()) {
            // 1. one currency unit per lesson period, plus the extra amount
            const Currency fee = Currency(m("VMV_LESTIJDENINSCHRIJVINGSGELD")->AsInteger())
                                 + m("IMV_EXTRABEDRAG")->AsCurrency();
            // 2.
            QTreeWidgetItem* module = Voeg(root, S("-"));
            // With 60 lesson periods and an extra amount of 12.50 the fee is 72.50. A zero fee
            // gets no line of its own.
            if (fee != Currency())
                Voeg(module, S("Inschrijvingsgeld;") + Bedrag(fee));
            // Declared inside the loop so that each module starts from zero, and outside the
            // details block because the module total needs it even when there is no details
            // dataset.
            Currency materiaal;
            if (FDetails) {
                // Closed first so that the next Open fetches the rows for the new id; the dataset
                // holds the details of one module at a time.
                FDetails->Close();
                FDetails->ParamByName(S("imv_id"))->SetAsInteger(m("IMV_ID")->AsInteger());
                FDetails->Open();
                const auto d = [this](const char* n) { return FDetails->FieldByName(S(n)); };
                // 3.
                {
                    // The filter lasts as long as the enclosing braces. It must be gone before the
                    // competences block sets its own on the same dataset.
                    TDetailFilter filter(FDetails, S("(IMD_RECORDTYPE='M')"));
                    // Tested with the filter on, so a module without material rows gets no empty
                    // heading.
                    if (!FDetails->IsEmpty()) {
                        QTreeWidgetItem* knoop = Voeg(module, S("Materiaal"));
                        for (FDetails->First(); !FDetails->Eof(); FDetails->Next()) {
                            // A price of 12.50 and a number of 2 make 25.00. Each row becomes
                            // Currency before it is added, so the sum is not accumulated in
                            // floating point.
                            const Currency rij =
                                Currency::FromDouble(d("IMD_KOSTPRIJS")->AsFloat() * d("IMD_AANTAL")->AsInteger());
                            Voeg(knoop, d("IMD_OMSCHRIJVING")->AsString() + S(";") + Bedrag(rij));
                            materiaal += rij;
                        }
                        // The heading was added without an amount, because the sum is known only
                        // after the loop.
                        knoop->setText(1, Bedrag(materiaal));
                    }
                }
                // 5.
                {
                    // Reads the same opened rows again, now for the competences, which are listed
                    // without an amount and leave the totals alone.
                    TDetailFilter filter(FDetails, S("(IMD_RECORDTYPE='C')"));
                    if (!FDetails->IsEmpty()) {
                        QTreeWidgetItem* knoop = Voeg(module, S("Vereiste competenties vooraf"));
                        for (FDetails->First(); !FDetails->Eof(); FDetails->Next())
                            Voeg(knoop, d("IMD_OMSCHRIJVING")->AsString());
                    }
                }
            }
            // 4.
            module->setText(0, m("VOM_OMSCHRIJVING")->AsString());
            // The node started with a placeholder text and gets its real caption and amount here,
            // after the materials are summed: 72.50 plus 25.00 shows 97.50.
            module->setText(1, Bedrag(fee + materiaal));
            // 6.
            totaal += fee + materiaal;
        }
    }
    // 3.
    root->setText(0, S("Modules (totaal bedrag)"));
    // Modules of 97.50 and 40.00 give 137.50 here. Without modules the root still appears, with a
    // zero amount.
    root->setText(1, Bedrag(totaal));
    root->setExpanded(true);
    // A calendar of blanks or empty lines counts as none. The choice is made here and not in
    // SetKlasKalender, so the text has to be set before FillDetails runs.
    const bool kalender = !MKalender->toPlainText().trimmed().isEmpty();
    MKalender->setVisible(kalender);
}

int TVWOKlasMoreDetailsForm::ToonDetails()
{
    FillDetails();
    return exec();
}

void TVWOKlasMoreDetailsForm::resizeEvent(QResizeEvent* event)
{
    TQumoDlg::resizeEvent(event);
    // The description column takes what the amount column leaves: a viewport of 520 with an amount
    // column of 80 gives 440. The lower bound of 0 prevents a negative width in a very narrow
    // window, and the null test covers a resize before the tree exists.
    if (TVDetails)
        TVDetails->setColumnWidth(0, std::max(0, TVDetails->viewport()->width() - TVDetails->columnWidth(1)));
}
