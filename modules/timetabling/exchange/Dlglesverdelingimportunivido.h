#pragma once
// The dialog that loads a Univido export file into the open teaching-load
// simulation: it checks the file's shape (five fields a line, the staff and
// subject codes 1 to 10 characters), hands the whole text to server job 138
// through the simulation screen and shows the lines the server did not
// import; on request the file is renamed to "<name>_<moment>.done".
//
//     TLesverdelingImportUnividoDlg dlg(form);
//     dlg.SetInitialDir(folder);
//     dlg.SetJobArgs(args);            // the twelve values, value 11 empty
//     if (dlg.exec() == QDialog::Accepted) ... dlg.GetFileName() ...

#include "widgets/Qumodlg.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class TQumoForm;

class TLesverdelingImportUnividoDlg : public TQumoDlg
{
public:
    // `lesverdelingForm` runs the job; it is also the dialog's parent.
    explicit TLesverdelingImportUnividoDlg(TQumoForm* lesverdelingForm);

    // The file picker starts there when the folder exists, else in the
    // program's folder.
    void SetInitialDir(const QString& folder);
    void SetJobArgs(const QVariantList& args) { FJobArgs = args; }
    const QVariantList& JobArgs() const { return FJobArgs; }
    QString GetFileName() const;
    void SetFileName(const QString& fileName);

    // "&Start import".
    void bOKClick();

    // The file's lines checked as the import does: a client error names the
    // first line that fails. One empty field after a final ";" is dropped.
    static void CheckFile(const QStringList& lines);
    // The file's text: UTF-8, or Windows-1252 when it is no valid UTF-8.
    static QString ReadText(const QByteArray& bytes);

    QStackedWidget* Pages() const { return FPages; }

private:
    void KiesBestand();

    TQumoForm* FLesverdelingForm = nullptr;
    QVariantList FJobArgs;
    QString FInitialDir;
    QStackedWidget* FPages = nullptr;
    QLineEdit* EBestand = nullptr;
    QCheckBox* CBHernoemen = nullptr;
    QLabel* LEinde = nullptr;
    QPlainTextEdit* MFouten = nullptr;
};
