#pragma once
// The dialogs around an Excel import: the choice of a worksheet, and the
// export dialog (file name, update flag, date) of a screen that writes its
// recent changes to a file.

#include "widgets/Qumodlg.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace Excelwerkblad {

// The worksheet to import: the proposed one when the workbook has a sheet
// of that name (without regard to case) and asking is not forced, else the
// user's choice in "Selecteer een werkblad" among all sheets in workbook
// order (the proposed one chosen when it exists); "" when the user cancels.
// Raises the workbook's error for a file that is no readable workbook.
QString SelectWorkSheet(QWidget* owner, const QString& fileName, const QString& proposed, bool alwaysAsk);

} // namespace Excelwerkblad

class TExportDialogForm : public TQumoDlg
{
public:
    explicit TExportDialogForm(QWidget* parent = nullptr);
    ~TExportDialogForm() override;

    // "&Update" checked and fixed when alwaysUpdate, else unchecked and free.
    void Init(bool alwaysUpdate);

    QString FileName() const;
    void SetFileName(const QString& name);
    bool Update() const;
    void SetUpdate(bool update);
    QDate Since() const;
    void SetSince(const QDate& date);

    QLineEdit* FEExport = nullptr;
    QPushButton* BBladeren = nullptr;
    QDateEdit* DESince = nullptr;
    QCheckBox* CBupdate = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;
};
