#pragma once
// The readable return shipments of the department (TTerugzendingTonenForm):
// the text files of an institution's folder of readable returns from a date
// on, each opened in a viewer (TShowZendingDialog) that shows and prints
// it; and the test screen of the submission tree
// (TTestZerozuTreeViewMediator), which shows an empty line of every pupil
// line type.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <vector>

class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TPreparedReport;
class TZendingLijn;
class TZerozuZending;

class TShowZendingDialog : public TQumoDlg
{
public:
    explicit TShowZendingDialog(QWidget* parent = nullptr);
    ~TShowZendingDialog() override;

    // Loads the file's lines; the caption names the file.
    void LoadFile(const QString& fileName);
    QStringList Lines() const;
    QPlainTextEdit* MZending() const { return FMemo; }

    // The print of the lines: A4 landscape, 10 mm margins, one row a line.
    TPreparedReport PrepareAfdruk() const;
    // "&Afdrukken": the print preview.
    void Afdrukken();

private:
    QPlainTextEdit* FMemo = nullptr;
};

class TTerugzendingTonenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTerugzendingTonenForm)
public:
    explicit TTerugzendingTonenForm(QWidget* parent = nullptr);
    ~TTerugzendingTonenForm() override;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QLineEdit* EDMap() const { return FEDMap; }
    QDateEdit* EDRecenterDan() const { return FEDRecent; }
    QListWidget* LBBestanden() const { return FLBBestanden; }
    // The moment from which files are listed; invalid: all.
    QDateTime RecenterDan() const;
    void SetRecenterDan(const QDate& datum);

    void Ophalen();
    // Opens a new viewer on the chosen file; nullptr when none is chosen.
    TShowZendingDialog* Toon();

    // The list item of a file: "[yyyy-mm-dd hh:nn:ss] name".
    static QString Item(const QDateTime& moment, const QString& name);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;

private:
    void InstellingChange();

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSMappen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLineEdit* FEDMap = nullptr;
    QDateEdit* FEDRecent = nullptr;
    QListWidget* FLBBestanden = nullptr;
};

class TTestZerozuTreeViewMediator : public TQumoForm
{
    QUMO_FORM_CLASS(TTestZerozuTreeViewMediator)
public:
    explicit TTestZerozuTreeViewMediator(QWidget* parent = nullptr);
    ~TTestZerozuTreeViewMediator() override;

    QTreeWidget* TVZending() const { return FTree; }
    // "&Show".
    void Show();

private:
    QTreeWidget* FTree = nullptr;
    std::unique_ptr<TZerozuZending> FZending;
    std::vector<std::unique_ptr<TZendingLijn>> FLijnen;
};
