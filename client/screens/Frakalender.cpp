#include "Frakalender.h"

#include "Frmitemkalender.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Planner.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKalenderProvider = "DSPKalender";

QDateTime DayStart(const QDate& day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

TKalenderFrame::TKalenderFrame(TQumoDBForm* form, QWidget* parent)
    : QWidget(parent ? parent : form)
{
    setObjectName(QStringLiteral("TKalenderFrame"));
    FCDSKalender = form->CreateClientDataSet(QString::fromLatin1(cKalenderProvider), QStringLiteral("CDSKalender"));
    FCDSKalender->SetIDField(QStringLiteral("KA_ID"));
    FCDSKalender->SetIndexFieldNames(QStringLiteral("KA_VAN;KA_TOT"));
    // Every post allows the dialog again (a move or a resize had stopped it).
    FCDSKalender->AfterPost = [this](TDataSet&) { showdialog = true; };
    FDSKalender = form->CreateDataSource(FCDSKalender);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* nav = new QHBoxLayout;
    auto* previous = Named<QToolButton>(QStringLiteral("BVorigeMaand"), this);
    previous->setText(QStringLiteral("<"));
    auto* next = Named<QToolButton>(QStringLiteral("BVolgendeMaand"), this);
    next->setText(QStringLiteral(">"));
    FMonth = new QLabel(this);
    FMonth->setAlignment(Qt::AlignCenter);
    nav->addWidget(previous);
    nav->addWidget(FMonth, 1);
    nav->addWidget(next);
    layout->addLayout(nav);

    FPlanner = Named<TQumoPlanner>(QStringLiteral("PlannerKalender"), this);
    FPlanner->SetMode(TQumoPlanner::pmMonth);
    FPlanner->SetDataSource(FDSKalender, {QStringLiteral("KA_VAN"), QStringLiteral("KA_TOT"), QStringLiteral("KA_ID"),
                                          QStringLiteral("KA_OPMERKING"), QStringLiteral("KA_OPMERKING2")});
    FPlanner->OnInsertItem = [this](const QDate& day) { PlannerInsertItem(day); };
    FPlanner->OnItemDblClick = [this](TPlannerItem& item) { PlannerEditItem(item); };
    FPlanner->OnItemStartMove = [this](TPlannerItem&) { showdialog = false; };
    FPlanner->OnDatesChanged = [this] {
        ShowMonth();
        if (FCDSKalender->Active())
            CDSReopen();
    };
    layout->addWidget(FPlanner, 1);

    connect(previous, &QToolButton::clicked, this,
            [this] { Qumodlg::RunAction([this] { FPlanner->SetDate(FPlanner->Date().addMonths(-1)); }); });
    connect(next, &QToolButton::clicked, this,
            [this] { Qumodlg::RunAction([this] { FPlanner->SetDate(FPlanner->Date().addMonths(1)); }); });
    ShowMonth();
}

TKalenderFrame::~TKalenderFrame() = default;

void TKalenderFrame::ShowMonth()
{
    FMonth->setText(Sysutils::FormatDateTime(QStringLiteral("mmmm yyyy"), FPlanner->Date()));
}

bool TKalenderFrame::HasUnits() const
{
    if (FTypeKalender.size() < 2)
        return false;
    const QChar second = FTypeKalender.at(1);
    return second == QLatin1Char('A') || second == QLatin1Char('E') || second == QLatin1Char('U');
}

void TKalenderFrame::init()
{
    showdialog = true;
    CDSReopen();
    FPlanner->UnSelectAll();
}

void TKalenderFrame::CDSReopen()
{
    FCDSKalender->Close();
    FCDSKalender->ParamByName(QStringLiteral("TypeID"))->SetAsInteger(FTypeID);
    FCDSKalender->ParamByName(QStringLiteral("SourceID"))->SetAsInteger(FSourceID);
    FCDSKalender->ParamByName(QStringLiteral("BeginDatum"))->SetAsDateTime(DayStart(FPlanner->FirstDate()));
    FCDSKalender->ParamByName(QStringLiteral("EindDatum"))
        ->SetAsDateTime(QDateTime(FPlanner->LastDate(), QTime(23, 59, 59, 999)));
    FCDSKalender->Open();
    FPlanner->Refresh();
}

void TKalenderFrame::StoreDialog(const TItemKalenderForm& dialog)
{
    FCDSKalender->FieldByName(QStringLiteral("KA_EENHEDEN"))->SetAsInteger(dialog.SEEenheden->value());
    FCDSKalender->FieldByName(QStringLiteral("KA_OPMERKING"))->SetAsString(dialog.EOmschrijving->text());
    FCDSKalender->FieldByName(QStringLiteral("KA_OPMERKING2"))->SetAsString(dialog.MOpmerking->toPlainText());
    FCDSKalender->FieldByName(QStringLiteral("KA_VAN"))->SetValue(DayStart(dialog.DEVan->date()));
    FCDSKalender->FieldByName(QStringLiteral("KA_TOT"))->SetValue(DayStart(dialog.DETot->date()));
}

bool TKalenderFrame::CanEditDelete() const
{
    return FPlanner->SelectedItem() != nullptr;
}

void TKalenderFrame::PlannerInsertItem(const QDate& day)
{
    TItemKalenderForm dialog(this);
    dialog.setWindowTitle(QStringLiteral("Item toevoegen kalender"));
    dialog.DEVan->setDate(day);
    dialog.DETot->setDate(day);
    dialog.SetUnitsVisible(HasUnits());
    if (dialog.exec() != QDialog::Accepted) {
        FPlanner->UnSelectAll();
        return;
    }
    FCDSKalender->Append();
    try {
        StoreDialog(dialog);
        FCDSKalender->FieldByName(QStringLiteral("KA_SOURCE_FK"))->SetAsInteger(FSourceID);
        FCDSKalender->FieldByName(QStringLiteral("KA_TYPE_FKP"))->SetAsInteger(FTypeID);
        FCDSKalender->Post();
    } catch (...) {
        if (FCDSKalender->State() == dsInsert)
            FCDSKalender->Cancel();
        FPlanner->UnSelectAll();
        throw;
    }
    FPlanner->Refresh();
}

void TKalenderFrame::PlannerEditItem(TPlannerItem& item)
{
    if (!showdialog || !FCDSKalender->Locate(QStringLiteral("KA_ID"), item.DBKey))
        return;
    const QDate van = item.ItemStart.date();
    const QDate tot = item.ItemEnd.date();
    FCDSKalender->Edit();
    TItemKalenderForm dialog(this);
    dialog.setWindowTitle(QStringLiteral("Item wijzigen kalender"));
    dialog.EOmschrijving->setText(FCDSKalender->FieldByName(QStringLiteral("KA_OPMERKING"))->AsString());
    dialog.MOpmerking->setPlainText(FCDSKalender->FieldByName(QStringLiteral("KA_OPMERKING2"))->AsString());
    dialog.SEEenheden->setValue(FCDSKalender->FieldByName(QStringLiteral("KA_EENHEDEN"))->AsInteger());
    dialog.DEVan->setDate(van);
    dialog.DETot->setDate(tot);
    dialog.SetUnitsVisible(HasUnits());
    if (dialog.exec() != QDialog::Accepted) {
        FCDSKalender->Cancel();
        return;
    }
    try {
        StoreDialog(dialog);
        FCDSKalender->Post();
    } catch (...) {
        if (FCDSKalender->State() == dsEdit)
            FCDSKalender->Cancel();
        throw;
    }
    FPlanner->Refresh();
}
