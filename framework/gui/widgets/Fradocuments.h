#pragma once
// The documents of one record in one cabinet, as a list a screen places on
// a page. The owner says which cabinet and record (SetKast, SetSourceID,
// or OnBeforeOpen just before the list is read), answers the extra
// parameters a cabinet action asks for by name (OnGetExtraParam) and shows
// the progress of transfers (OnProgress). With AllowAdd the user may add a
// file to the cabinet for the record; with AllowDelete remove the chosen
// document. OnCanAdd narrows when adding is offered (one document per
// record, ...); OnChanged runs after a document was added or removed.
//
//     auto* frame = new TDocumentsFrame(page);
//     frame->OnBeforeOpen = [&] { frame->SetKast(kast); frame->SetSourceID(contractID); };
//     frame->Open();

#include "qumogui_export.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class QTableWidget;
class TDocument;
class TDocumenten;
class TKast;

enum class TDocumentsProgress : quint8 { dpStart, dpStep, dpEnd };

class QUMOGUI_EXPORT TDocumentsFrame : public QWidget
{
public:
    explicit TDocumentsFrame(QWidget* parent = nullptr);
    ~TDocumentsFrame() override;

    TKast* Kast() const { return FKast; }
    void SetKast(TKast* kast) { FKast = kast; }
    qint64 SourceID() const { return FSourceID; }
    void SetSourceID(qint64 id) { FSourceID = id; }
    bool AllowAdd() const { return FAllowAdd; }
    void SetAllowAdd(bool value);
    bool AllowDelete() const { return FAllowDelete; }
    void SetAllowDelete(bool value);

    // Reads the documents of the record (none without a cabinet or record).
    void Open();
    void Close();
    bool Active() const { return FActive; }
    int Count() const;
    const TDocument* Document(int row) const;
    QTableWidget* Grid() const { return FGrid; }

    // Puts the file in the cabinet as a new document of the record and
    // reads the list again.
    void AddFile(const QString& fileName, const QString& omschrijving);
    // Removes the document of the row from the cabinet (its file too) and
    // reads the list again.
    void DeleteDocument(int row);
    // Enables the buttons again (after OnCanAdd's answer changed).
    void UpdateButtons();
    QPushButton* AddButton() const { return FToevoegen; }
    QPushButton* DeleteButton() const { return FVerwijderen; }

    std::function<void()> OnBeforeOpen;
    std::function<QVariant(const QString& name)> OnGetExtraParam;
    // Start (value: the total, 0 when unknown), step (value: the position,
    // -1 for one step), end.
    std::function<void(TDocumentsProgress kind, int value)> OnProgress;
    std::function<bool()> OnCanAdd;
    std::function<void()> OnChanged;

private:
    void Fill();
    void Toevoegen();

    TKast* FKast = nullptr;
    qint64 FSourceID = -1;
    bool FAllowAdd = false;
    bool FAllowDelete = false;
    bool FActive = false;
    std::unique_ptr<TDocumenten> FDocumenten;
    QTableWidget* FGrid = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
};
