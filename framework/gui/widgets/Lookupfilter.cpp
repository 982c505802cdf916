/*
 * Narrows the rows of a dataset to those whose named field contains the typed text, ignoring case.
 * SetDataSource installs a filter handler that shares FState with the frame, so typing only
 * changes the text and lets Apply filter again. The frame takes over the dataset's OnFilterRecord:
 * a handler set earlier is replaced, and Release clears it when the source changes or the frame
 * goes.
 */
#include "widgets/Lookupfilter.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TLookupFilterFrame::TLookupFilterFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TLookupFilterFrame"));
    FLabel = Named<QLabel>(QStringLiteral("LFilter"), QStringLiteral("&Zoeken"), this);
    FEdit = Named<QLineEdit>(QStringLiteral("EFilter"), this);
    FEdit->setClearButtonEnabled(true);
    FLabel->setBuddy(FEdit);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FLabel);
    layout->addWidget(FEdit, 1);
    connect(FEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        FState->Text = text.trimmed();
        Apply();
    });
}

TLookupFilterFrame::~TLookupFilterFrame()
{
    Release();
}

void TLookupFilterFrame::Release()
{
    if (TDataSet* dataSet = FWatch.DataSet())
        dataSet->OnFilterRecord = nullptr;
}

void TLookupFilterFrame::SetDataSource(TDataSource* source, const QString& fieldName)
{
    Release();
    FWatch.SetSource(source);
    FState->FieldName = fieldName;
    if (TDataSet* dataSet = FWatch.DataSet())
        dataSet->OnFilterRecord = [state = FState](TDataSet& ds, bool& accept) {
            // An empty text or an unknown field name accepts every row. With "an" typed, "Jansen"
            // and "ANNA" stay and "Peter" goes.
            const TField* field = state->Text.isEmpty() ? nullptr : ds.FindField(state->FieldName);
            accept = !field || field->AsString().contains(state->Text, Qt::CaseInsensitive);
        };
    Apply();
}

QString TLookupFilterFrame::FieldName() const
{
    return FState->FieldName;
}

QString TLookupFilterFrame::FilterText() const
{
    // The text as typed, spaces included; the filter itself uses the trimmed one.
    return FEdit->text();
}

void TLookupFilterFrame::SetFilterText(const QString& text)
{
    FEdit->setText(text);
}

void TLookupFilterFrame::Apply()
{
    TDataSet* dataSet = FWatch.DataSet();
    if (!dataSet)
        return;
    if (!dataSet->Filtered())
        dataSet->SetFiltered(true);
    else
        dataSet->RefreshFilter();
}
