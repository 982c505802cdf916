#pragma once
// A screen's preference tab "Mail editor": the named mail templates of one
// institution and memo type (code table "ISMM"), kept in the database, whose
// merge fields "[:FIELD:]" are the fields of the screen's main dataset, with
// a preview on the screen's current row. A feature package derives the
// frame of its screen and answers the memo type and the institution:
//
//     class TFamilieMailFrame : public TMailEditorSettingsFrame {
//         QString getmemotype() override { return QStringLiteral("DFAM"); }
//         int getisid() override { return FormAs<TFamilieForm>()->InstellingID(); }
//     };
//
// A template is stored in IE_MEMO as the comma text of "subject=..." and
// "body=..." (MemoText / ReadMemo).

#include "basescreens_export.h"
#include "widgets/Settingsframe.h"

#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TMailEditorSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TMailEditorSettingsFrame(QWidget* parent = nullptr);
    ~TMailEditorSettingsFrame() override;

    QString GetTabCaption() override;
    void Init() override;
    void Final() override;
    void Save() override;

    // The data source whose fields can be merged: the screen's main one.
    virtual TDataSource* getcdsfields();
    // The code of the memo type; the base answers "".
    virtual QString getmemotype();
    // The institution whose templates are shown; the base answers -1.
    virtual int getisid();

    // IE_MEMO of a subject and a message (lines joined by CR LF), and back.
    static QString MemoText(const QString& subject, const QString& body);
    static void ReadMemo(const QString& memo, QString& subject, QString& body);
    // The text with every "[:NAME:]" replaced by that field's value in the
    // current row of `dataSet`; raises "Veld niet gevonden (%s)." for a name
    // the dataset lacks.
    static QString FillMergeFields(const QString& text, const TDataSet& dataSet);

    int MemoTypeID() const { return FMemoTypeID; }
    const QStringList& FieldNames() const { return FFieldNames; }
    TQumoClientDataSet* CDSMemo() const { return FCDSMemo.get(); }
    TQumoDBgrid* GRMemo() const { return FGrid; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    QLineEdit* EOnderwerp() const { return FOnderwerp; }
    QPlainTextEdit* MBericht() const { return FBericht; }
    QAction* AToevoegen() const { return FToevoegen; }
    QAction* AWijzigen() const { return FWijzigen; }
    QAction* AVerwijderen() const { return FVerwijderen; }
    QAction* ABewaren() const { return FBewaren; }
    QPushButton* BVeldOnderwerp() const { return FVeldOnderwerp; }
    QPushButton* BVeldBericht() const { return FVeldBericht; }
    QPushButton* BVoorbeeldOnderwerp() const { return FVoorbeeldOnderwerp; }
    QPushButton* BVoorbeeldBericht() const { return FVoorbeeldBericht; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRow();
    void UpdateActions();
    void CDSMemoBeforePost(TDataSet& dataSet);
    QString SelectField();
    void Preview(const QString& caption, const QString& text);

    int FMemoTypeID = -1;
    bool FShowing = false;
    QStringList FFieldNames;
    std::unique_ptr<TQumoClientDataSet> FCDSMemoType;
    std::unique_ptr<TQumoClientDataSet> FCDSMemo;
    std::unique_ptr<TDataSource> FDSMemo;
    TQumoDBgrid* FGrid = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QLineEdit* FOnderwerp = nullptr;
    QPlainTextEdit* FBericht = nullptr;
    QAction* FToevoegen = nullptr;
    QAction* FWijzigen = nullptr;
    QAction* FVerwijderen = nullptr;
    QAction* FBewaren = nullptr;
    QPushButton* FVeldOnderwerp = nullptr;
    QPushButton* FVeldBericht = nullptr;
    QPushButton* FVoorbeeldOnderwerp = nullptr;
    QPushButton* FVoorbeeldBericht = nullptr;
};
