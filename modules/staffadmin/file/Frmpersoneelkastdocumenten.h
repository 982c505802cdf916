#pragma once
// The page "Kastdocumenten" of the staff file: the documents of the staff
// member in the cabinets configured for this screen and the documents
// signed for him (cabinet "DOCSI"), with adding, opening, downloading and
// deleting. The server resolves which cabinets and records belong to the
// staff member; the screen sends only his PS_ID.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QVariant>

#include <memory>

class QAction;
class QLineEdit;
class QProgressBar;
class TDataSource;
class TKasten;
class TQumoClientDataSet;

enum class TDocumentsProgress : quint8;

class TPersoneelKastDocumentenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelKastDocumentenForm)
public:
    explicit TPersoneelKastDocumentenForm(QWidget* parent = nullptr);
    ~TPersoneelKastDocumentenForm() override;

    TQumoClientDataSet* CDSDocumenten() const { return FDocumenten; }
    const TKasten& Kasten() const { return *FKasten; }
    bool AllowAdd() const { return FAllowAdd; }
    QProgressBar* PBUpdown() const { return FPBUpdown; }

    // A parameter a cabinet action asks for by name: the staff record's
    // field, else the field of a data source linked to the master when its
    // dataset is open and not empty; otherwise value stays as it was.
    void GetExtraParams(const QString& name, QVariant& value);
    // The transfer's progress on the bar: start (total, 0 when unknown),
    // step (position, -1 for one step), end.
    void DoProgress(TDocumentsProgress kind, int value);

    // Puts the file in the first cabinet that allows adding, as a document
    // of the staff member, and reads the list again.
    void AddFile(const QString& fileName);
    // Copies the current document into the folder; the file written.
    QString Download(const QString& folder);
    void DeleteCurrent();
    // Stores the texts of the detail panel on the current document.
    void SaveCurrent();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void OpenList();
    void UpdateActions();
    void ToonDetails();

    TDataSource* FMaster = nullptr;
    TDataSource* FPSSource = nullptr;
    std::unique_ptr<TKasten> FKasten;
    bool FAllowAdd = false;
    TQumoClientDataSet* FDocumenten = nullptr;
    TDataSource* FDSDocumenten = nullptr;
    QProgressBar* FPBUpdown = nullptr;
    QAction* FANieuw = nullptr;
    QAction* FAVerwijderen = nullptr;
    QAction* FAOpenen = nullptr;
    QAction* FADownloaden = nullptr;
    QAction* FAWijzigen = nullptr;
    QList<QLineEdit*> FDetails;
};
