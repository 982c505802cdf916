/*
 * Moves a dataset's cursor to a row that matches the typed text. A change in the edit runs Search,
 * which first asks the dataset's Locate for a row that begins with the text, then walks the rows
 * itself for one that contains it. Dataset and field names are looked up at each search, so their
 * setters may be called in any order.
 */
#include "widgets/Simplelookupfilter.h"

#include "db/Db.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TSimpleLookupFilterFrame::TSimpleLookupFilterFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TSimpleLookupFilterFrame"));
    FLabel = Named<QLabel>(QStringLiteral("LZoeken"), QStringLiteral("&Zoeken:"), this);
    FEdit = Named<QLineEdit>(QStringLiteral("EZoeken"), this);
    FEdit->setClearButtonEnabled(true);
    FLabel->setBuddy(FEdit);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FLabel);
    layout->addWidget(FEdit, 1);
    connect(FEdit, &QLineEdit::textChanged, this, [this](const QString& text) { Search(text); });
}

void TSimpleLookupFilterFrame::SetCaption(const QString& caption)
{
    FLabel->setText(caption);
}

bool TSimpleLookupFilterFrame::Search(const QString& text)
{
    const QString gezocht = text.trimmed();
    // Clearing the edit ends here, so the cursor stays where the last search left it.
    if (gezocht.isEmpty() || !FDataSet || !FDataSet->Active() || FDataSet->IsEmpty())
        return false;
    // A row that begins with the text goes before one that merely holds it,
    // so that typing a name's start finds that name and not a later one.
    if (!FLocateField.isEmpty() && FDataSet->FindField(FLocateField)
        && FDataSet->Locate(FLocateField, gezocht, TLocateOptions{loCaseInsensitive, loPartialKey}))
        return true;
    // The locate field is tried again because Locate matched beginnings only: "ans" reaches
    // "Jansen" here.
    QStringList velden;
    if (!FLocateField.isEmpty())
        velden << FLocateField;
    velden << FSearchFields;
    // Fields form the outer loop, so a late row matching the first field wins over an early row
    // matching the second.
    for (const QString& veld : velden) {
        const TField* field = FDataSet->FindField(veld);
        if (!field)
            continue;
        const TBookmark begin = FDataSet->GetBookmark();
        FDataSet->DisableControls();
        bool gevonden = false;
        FDataSet->First();
        while (!FDataSet->Eof()) {
            if (FDataSet->FieldByName(veld)->AsString().contains(gezocht, Qt::CaseInsensitive)) {
                gevonden = true;
                break;
            }
            FDataSet->Next();
        }
        // A miss puts the cursor back before the next field is tried.
        if (!gevonden)
            FDataSet->GotoBookmark(begin);
        FDataSet->EnableControls();
        if (gevonden)
            return true;
    }
    return false;
}
