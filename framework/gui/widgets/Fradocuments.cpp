/*
 * Shows the documents of one record in a table and lets the user add a file or remove the current
 * row. Open reads the documents into FDocumenten and Fill copies them to the grid in the same
 * order, so a grid row number is also the index into FDocumenten. Adding and deleting go through
 * DocumentManager, then Open reads the list again before OnChanged runs. The cabinet and record id
 * must be set by the time OnBeforeOpen returns, or the list stays empty.
 */
#include "widgets/Fradocuments.h"

#include "docs/Mgrdocument.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TDocumentsFrame::TDocumentsFrame(QWidget* parent)
    : QWidget(parent)
    , FDocumenten(std::make_unique<TDocumenten>())
{
    setObjectName(S("DocumentsFrame"));
    FGrid = Named<QTableWidget>(S("GRDocumenten"), this);
    FGrid->setColumnCount(3);
    FGrid->setHorizontalHeaderLabels({S("Omschrijving"), S("Referentie 1"), S("Referentie 2")});
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FToevoegen = Named<QPushButton>(S("BToevoegen"), S("Toevoegen"), this);
    FToevoegen->setVisible(false);
    connect(FToevoegen, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Toevoegen(); }));
    FVerwijderen = Named<QPushButton>(S("BVerwijderen"), S("Verwijderen"), this);
    FVerwijderen->setVisible(false);
    connect(FVerwijderen, &QPushButton::clicked, this,
            TQumoForm::Guarded([this] { DeleteDocument(FGrid->currentRow()); }));
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FToevoegen);
    buttons->addWidget(FVerwijderen);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

// Defaulted here because unique_ptr needs the full TDocumenten to delete it, and the header only
// forward declares that type.
TDocumentsFrame::~TDocumentsFrame() = default;

void TDocumentsFrame::SetAllowAdd(bool value)
{
    FAllowAdd = value;
    FToevoegen->setVisible(value);
    UpdateButtons();
}

void TDocumentsFrame::SetAllowDelete(bool value)
{
    FAllowDelete = value;
    FVerwijderen->setVisible(value);
    UpdateButtons();
}

void TDocumentsFrame::UpdateButtons()
{
    // OnCanAdd is asked only once a cabinet and a record are set; without a handler adding is
    // allowed. The initial FSourceID of -1 fails the check just as 0 does.
    FToevoegen->setEnabled(FAllowAdd && FKast != nullptr && FSourceID > 0 && (!OnCanAdd || OnCanAdd()));
    FVerwijderen->setEnabled(FAllowDelete && Document(FGrid->currentRow()) != nullptr);
}

void TDocumentsFrame::DeleteDocument(int row)
{
    // With no current cell the grid passes row -1, for which Document gives nullptr. The pointer
    // comes out of FDocumenten, which Open clears, so do not use it after that call.
    const TDocument* document = Document(row);
    if (!FAllowDelete || document == nullptr)
        return;
    DocumentManager().DeleteDocument(*document, true);
    Open();
    if (OnChanged)
        OnChanged();
}

void TDocumentsFrame::Open()
{
    if (OnBeforeOpen)
        OnBeforeOpen();
    FDocumenten->Clear();
    if (FKast != nullptr && FSourceID > 0)
        DocumentManager().GetDocumentenForSource(*FKast, FSourceID, *FDocumenten);
    // Set even when there was no cabinet or record to read: Active tells that Open ran, not that
    // there are documents.
    FActive = true;
    Fill();
}

void TDocumentsFrame::Close()
{
    FDocumenten->Clear();
    FActive = false;
    Fill();
}

int TDocumentsFrame::Count() const
{
    return FDocumenten->Count();
}

const TDocument* TDocumentsFrame::Document(int row) const
{
    return row >= 0 && row < FDocumenten->Count() ? FDocumenten->GetDocument(row) : nullptr;
}

void TDocumentsFrame::Fill()
{
    FGrid->setRowCount(FDocumenten->Count());
    for (int row = 0; row < FDocumenten->Count(); ++row) {
        const TDocument* document = FDocumenten->GetDocument(row);
        FGrid->setItem(row, 0, new QTableWidgetItem(document->GetOmschrijving()));
        FGrid->setItem(row, 1, new QTableWidgetItem(document->GetReferentie1()));
        FGrid->setItem(row, 2, new QTableWidgetItem(document->GetReferentie2()));
    }
    // A row that is still current is kept; otherwise the first one is chosen. UpdateButtons is
    // called in either case, because a kept row raises no currentCellChanged although another
    // document may now be behind it.
    if (FGrid->currentRow() < 0 && FGrid->rowCount() > 0)
        FGrid->setCurrentCell(0, 0);
    UpdateButtons();
}

void TDocumentsFrame::AddFile(const QString& fileName, const QString& omschrijving)
{
    if (FKast == nullptr || FSourceID <= 0)
        return;
    if (OnProgress)
        OnProgress(TDocumentsProgress::dpStart, 1);
    TDocument document(FKast);
    document.SetSourceID(FSourceID);
    // Only the last part of the path is stored: "/tmp/in/offer.v2.pdf" becomes "offer.v2.pdf". The
    // full path is still needed for the copy below.
    document.SetFileName(QFileInfo(fileName).fileName());
    document.SetNaam(QFileInfo(fileName).fileName());
    document.SetOmschrijving(omschrijving);
    if (OnGetExtraParam) {
        document.SetReferentie1(OnGetExtraParam(S("D_REFERENTIE1")).toString());
        document.SetReferentie2(OnGetExtraParam(S("D_REFERENTIE2")).toString());
    }
    try {
        // The file is copied before the document is saved, so a copy that throws leaves no saved
        // document without its file.
        DocumentManager().CopyDocumentToKast(fileName, document);
        DocumentManager().SaveDocument(document);
    } catch (...) {
        if (OnProgress)
            OnProgress(TDocumentsProgress::dpEnd, 0);
        throw;
    }
    if (OnProgress) {
        OnProgress(TDocumentsProgress::dpStep, 1);
        OnProgress(TDocumentsProgress::dpEnd, 0);
    }
    Open();
    if (OnChanged)
        OnChanged();
}

void TDocumentsFrame::Toevoegen()
{
    const QString file = QFileDialog::getOpenFileName(this, S("Document toevoegen"));
    // A cancelled dialog gives an empty name. The description drops only the last suffix:
    // "offer.v2.pdf" gives "offer.v2".
    if (!file.isEmpty())
        AddFile(file, QFileInfo(file).completeBaseName());
}
