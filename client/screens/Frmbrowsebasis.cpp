/*
 * Gives list screens a read-only data set with a grid, a toolbar and a filter bar. A screen first
 * lays down its columns, parameter values, named filters and, if wanted, the link bar;
 * InitDataModule then puts these to use and opens the data. Each opening writes the stored
 * parameter values beforehand and applies the columns afterwards. The link bar and the filters are
 * read in InitDataModule, so they have to be there before it runs.
 */
#include "Frmbrowsebasis.h"

#include "Adminprefs.h"
#include "types/Dbchecks.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Filterbar.h"
#include "rtl/Named.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

TBrowseBasisForm::TBrowseBasisForm(QWidget* parent, const QString& providerName, const QString& keyField)
    : TQumoDBForm(parent)
{
    FBrowse = CreateClientDataSet(providerName, QStringLiteral("CDSBrowse"));
    if (!keyField.isEmpty())
        FBrowse->SetIDField(keyField);
    FBrowse->SetReadOnly(true);
    FSource = CreateDataSource(FBrowse);
    SetMainDataSource(FSource);
    // The stored values are written at every opening, so a value changed in between counts from
    // the next one. DoBeforeOpen comes after them and can still replace a value.
    FBrowse->BeforeOpen = [this](TDataSet&) {
        for (const auto& [name, value] : FParamValues)
            FBrowse->ParamByName(name)->SetValue(value);
        DoBeforeOpen();
    };
    // The columns are applied before DoAfterOpen, so a screen can adjust the fields there without
    // having its changes overwritten.
    FBrowse->AfterOpen = [this](TDataSet&) {
        ApplyColumns();
        DoAfterOpen();
    };

    auto* tools = Named<QToolBar>(QStringLiteral("TBBrowse"), this);
    tools->addAction(RecordAction(QStringLiteral("AVernieuwen")));
    tools->addAction(RecordAction(QStringLiteral("AAfdrukken")));
    FFilterBar = new TQumoFilterBar(this);
    FGrid = Named<TQumoDBgrid>(QStringLiteral("DBGBrowse"), this);
    FGrid->SetDataSource(FSource);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    auto* bars = new QHBoxLayout();
    bars->addWidget(tools);
    bars->addWidget(FFilterBar, 1);
    FLayout->addLayout(bars);
    FLayout->addWidget(FGrid, 1);
    resize(760, 480);
}

TBrowseBasisForm::~TBrowseBasisForm() = default;

void TBrowseBasisForm::SetColumns(const QList<std::pair<QString, QString>>& columns)
{
    FColumns = columns;
    // An open data set takes the new columns at once; otherwise AfterOpen applies them later.
    if (FBrowse->Active())
        ApplyColumns();
}

void TBrowseBasisForm::SetParamValue(const QString& name, const QVariant& value)
{
    // Names are compared without regard to case, so a value for "is_id" replaces one stored as
    // "IS_ID" and does not add a second entry. The data set itself is not touched until it opens.
    for (auto& entry : FParamValues)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    FParamValues.append({name, value});
}

void TBrowseBasisForm::SetNamedFilter(const QString& name, bool active)
{
    FBrowse->SetNamedFilterActive(name, active);
}

void TBrowseBasisForm::SetWerkdatumParam()
{
    // A provider without this parameter is left alone. The date goes straight to the data set and
    // not into the stored values, so a value stored under the same name replaces it at opening.
    if (TParam* param = FBrowse->FindParam(QStringLiteral("WerkDatum")))
        param->SetValue(Adminprefs::WerkDatum().date());
}

void TBrowseBasisForm::ShowLinkBar()
{
    // A second call must not add a second bar.
    if (FLinkBar)
        return;
    FLinkBar = Named<QToolBar>(QStringLiteral("TBKoppelingen"), this);
    // Added last to the layout, the bar stands below the grid.
    FLayout->addWidget(FLinkBar);
}

void TBrowseBasisForm::InitDataModule()
{
    if (FLinkBar)
        for (const TQumoFormLink* link : OfferedFormLinks()) {
            QAction* action = FLinkBar->addAction(link->Caption);
            action->setObjectName(QStringLiteral("ALink_") + link->Name);
            // Whether there is a row is checked at the click, because the list may have changed
            // since the bar was filled. LinkWithoutRecords lets through the links that need no
            // row. The name is copied into the handler, so it does not depend on the link object.
            connect(action, &QAction::triggered, this, Guarded([this, name = link->Name] {
                        if (FBrowse->Active() && (!FBrowse->IsEmpty() || LinkWithoutRecords(name)))
                            OpenFormLink(name);
                    }));
        }
    // The filter bar shows the filters the screen defined by now.
    FFilterBar->SetDataSet(FBrowse);
    // A bar without filters is hidden, so it takes no room beside the toolbar.
    FFilterBar->setVisible(!FFilterBar->actions().isEmpty());
    if (!FSortField.isEmpty())
        FBrowse->Sort(FSortField);
    // Opening comes last, with the sort order and filters already in place.
    FBrowse->Open();
}

void TBrowseBasisForm::ApplyColumns()
{
    // Without a column list the fields keep the visibility and labels they already have.
    if (FColumns.isEmpty())
        return;
    // All fields are hidden first, so a field that is not in the list stays out of the grid, also
    // when the list is replaced by a shorter one.
    for (int i = 0; i < FBrowse->FieldCount(); ++i)
        FBrowse->Fields(i)->SetVisible(false);
    for (const auto& [name, label] : FColumns) {
        // A name that the data set does not have is skipped, so one column list can serve
        // providers with different fields.
        if (TField* field = FBrowse->FindField(name)) {
            field->SetVisible(true);
            // An empty label leaves the title the field already has.
            if (!label.isEmpty())
                field->SetDisplayLabel(label);
            // "Datum uitschrijving" of a pupil still enrolled, the end of
            // an assignment still running: empty, not 30/06/2999.
            if ((field->DataType() == TFieldType::ftDate || field->DataType() == TFieldType::ftDateTime)
                && !field->OnGetText)
                Dbchecks::ShowOpenEndEmpty(*field);
            // Names show whole up to a reasonable width; codes as long as
            // they are (or as their title).
            if (field->DisplayWidth() == 0 && field->Size() > 0)
                field->SetDisplayWidth(
                    std::clamp(int(field->Size()), int(field->DisplayLabel().size()) + 2, 32));
        }
    }
    // The grid shows the columns in the order given.
    QStringList order;
    for (const auto& column : FColumns)
        order.append(column.first);
    FGrid->SetColumnOrder(order);
}
