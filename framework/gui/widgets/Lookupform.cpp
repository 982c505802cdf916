/*
 * Builds a modal picker on a dataset that belongs to the caller. A data source of the dialog's own
 * feeds the grid, typing moves the dataset's cursor, and the choice is handed back simply as the
 * dataset's current row. The dataset is held by reference, so it must outlive the dialog.
 */
#include "Lookupform.h"

#include "Dbgrid.h"
#include "db/Db.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLookupForm::TLookupForm(QWidget* parent, TDataSet& dataSet, const QString& searchField, const QString& caption)
    : TQumoDlg(parent), FDataSet(dataSet), FSearchField(searchField),
      FSource(std::make_unique<TDataSource>(&dataSet))
{
    setObjectName(QStringLiteral("LookupForm"));
    setWindowTitle(caption);
    FSearch = Named<QLineEdit>(QStringLiteral("EDZoek"), this);
    FGrid = Named<TQumoDBgrid>(QStringLiteral("GLookup"), this);
    FGrid->SetDataSource(FSource.get());
    FGrid->HideKeyColumns(searchField);
    FOK = AddOkButton();
    FOK->setEnabled(dataSet.Active() && !dataSet.IsEmpty());
    AddCancelButton();
    connect(FSearch, &QLineEdit::textEdited, this, [this](const QString& text) { Search(text); });
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (FDataSet.Active() && !FDataSet.IsEmpty())
            accept();
    });
    auto* zoek = new QFormLayout;
    auto* label = new QLabel(QStringLiteral("&Zoeken"), this);
    label->setBuddy(FSearch);
    zoek->addRow(label, FSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(zoek);
    layout->addWidget(FGrid, 1);
    layout->addWidget(ButtonRow());
    resize(560, 400);
    FSearch->setFocus();
}

TLookupForm::~TLookupForm()
{
    // The data source is a member and goes before the base class deletes the child widgets, so the
    // grid has to let go of it here.
    FGrid->SetDataSource(nullptr);
}

bool TLookupForm::Search(const QString& text)
{
    // Clearing the field keeps the row reached so far.
    if (text.isEmpty() || !FDataSet.Active() || FDataSet.FindField(FSearchField) == nullptr)
        return false;
    return FDataSet.Locate(FSearchField, text, TLocateOptions(loCaseInsensitive | loPartialKey));
}

bool TLookupForm::Execute(QWidget* parent, TDataSet& dataSet, const QString& searchField, const QString& caption)
{
    TLookupForm form(parent, dataSet, searchField, caption);
    // Tested again after exec(): the dataset may have closed or emptied while the dialog was open.
    return form.exec() == QDialog::Accepted && dataSet.Active() && !dataSet.IsEmpty();
}
