#pragma once
// Controls bound to one field of a dataset through a data source.
//
// Every bound control keeps a TDBControlLink, the one contract they share,
// and is bound one way, with Bind (a null source unbinds):
//
//     auto* ed = new TQumoDBEdit(parent);
//     ed->setObjectName(QStringLiteral("EDNaam"));
//     ed->Bind(DSLeerling, QStringLiteral("LL_NAAM"));
//
// The link listens to the data source: a scroll, a record change or a change
// of its own field makes the control show the field again; a state change
// re-evaluates read-only. When the user edits the control, the link puts the
// dataset in the edit state (when the source, the dataset and the field allow
// it), and the control writes its value to the field: at once for check
// boxes, combos and the like, when the edit is left (or the record is about
// to be posted) for texts. A field name the dataset does not have is no
// error: the control shows an invalid state (red frame, tooltip) and the
// link logs it once, so a screen with a misspelt field still opens.
//
// Lifetime: the link follows its source through a TDataSourceWatch, so a
// control and its data source (or dataset) may go in either order; a
// control whose source went shows nothing and edits nothing.
//
// What a field looks like (its title, format, width, read-only) is the
// field's: controls and grids read it and never change it.
//
// Null vs empty: an empty text clears the field (the dataset stores "" as
// null); a null field shows as an empty text, an unchecked box, no date.

#include "qumogui_export.h"
#include "db/Db.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;
class TDataSet;
class TCustomQumoConnection;
class TField;
class TQumoParamClientDataset;

class QUMOGUI_EXPORT TDBControlLink
{
public:
    explicit TDBControlLink(QWidget* control);
    TDBControlLink(const TDBControlLink&) = delete;
    TDBControlLink& operator=(const TDBControlLink&) = delete;
    ~TDBControlLink();

    TDataSource* DataSource() const { return FWatch.Source(); }
    const QString& DataField() const { return FFieldName; }
    // Binds the control to the field of the source's dataset; a null source
    // unbinds.
    void Bind(TDataSource* source, const QString& fieldName);

    // nullptr without a source, an active dataset or a known field.
    TField* Field() const;
    TDataSet* DataSet() const;
    // A field name is set, the dataset is open and does not have it.
    bool FieldInvalid() const { return FInvalid; }

    // The field's value (null without a field) and its value as read.
    QVariant Value() const;
    QVariant OriginalValue() const;
    bool IsNull() const;

    // The control's own read-only switch.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // The control may change the field now or after Edit: a field, not
    // read-only here, in the field or the dataset, and a source that edits.
    bool CanModify() const;
    // Puts the dataset in the edit state when it browses; true when the
    // field may be written now.
    bool Edit();
    // Writes the value (a null QVariant clears) after Edit; false when the
    // field cannot be written. Conversion errors propagate.
    bool WriteValue(const QVariant& value);
    bool WriteText(const QString& text);

    // The control's value differs from the field's (texts being typed).
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    // Writes a pending edit now (editing finished, or the record posts).
    void UpdateRecord();

    // Show the field again (the control reads Field()/Value()).
    std::function<void()> OnDataChange;
    // Write the control's pending value to the field.
    std::function<void()> OnUpdateData;
    // Read-only (or enabled) changed; the control adjusts its look.
    std::function<void(bool readOnly)> OnReadOnlyChange;

    // Re-reads field, read-only and value (after binding changes).
    void Refresh();

private:
    void Event(int event, TField* field);
    void ShowInvalid();

    QWidget* FControl;
    TDataSourceWatch FWatch;
    QString FFieldName;
    mutable TField* FField = nullptr;
    bool FInvalid = false;
    bool FLoggedInvalid = false;
    bool FReadOnly = false;
    bool FModified = false;
    bool FWriting = false;
    bool FLastReadOnly = false;
};

// A one-line text editor on a field; writes when left or before a post.
// It shows the field's display text (its DisplayFormat) while the user is
// elsewhere and its edit text while the user types in it; the field's
// title is its placeholder and accessible name.
class QUMOGUI_EXPORT TQumoDBEdit : public QLineEdit
{
public:
    explicit TQumoDBEdit(QWidget* parent = nullptr);
    ~TQumoDBEdit() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<TDBControlLink> FLink;
    bool FLoading = false;
};

// The caption of a field on a record screen: the field's title ("Naam:"),
// so the title is written once, on the field.
class QUMOGUI_EXPORT TQumoFieldLabel : public QLabel
{
public:
    explicit TQumoFieldLabel(QWidget* parent = nullptr);
    ~TQumoFieldLabel() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);

private:
    std::unique_ptr<TDBControlLink> FLink;
};

class QUMOGUI_EXPORT TQumoDBMemo : public QPlainTextEdit
{
public:
    explicit TQumoDBMemo(QWidget* parent = nullptr);
    ~TQumoDBMemo() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<TDBControlLink> FLink;
    bool FLoading = false;
};

// A check box on a field holding ValueChecked or ValueUnchecked. Defaults:
// "True"/"False" for Boolean fields, "+"/"-" for one-character texts. A value
// that is neither (null included) shows unchecked.
class QUMOGUI_EXPORT TQumoDBCheckBox : public QCheckBox
{
public:
    explicit TQumoDBCheckBox(QWidget* parent = nullptr);
    ~TQumoDBCheckBox() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);

    // Empty: the default for the field's type.
    QString ValueChecked() const;
    void SetValueChecked(const QString& value) { FValueChecked = value; }
    QString ValueUnchecked() const;
    void SetValueUnchecked(const QString& value) { FValueUnchecked = value; }

private:
    std::unique_ptr<TDBControlLink> FLink;
    QString FValueChecked;
    QString FValueUnchecked;
    bool FLoading = false;
};

// A check box on bit Bit (0-based) of an integer field: checking sets that
// bit, unchecking clears it, the other bits stay.
class QUMOGUI_EXPORT TQumoDBCheckFlags : public QCheckBox
{
public:
    explicit TQumoDBCheckFlags(QWidget* parent = nullptr);
    ~TQumoDBCheckFlags() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field, int bit);
    int Bit() const { return FBit; }
    void SetBit(int bit);

private:
    std::unique_ptr<TDBControlLink> FLink;
    int FBit = 0;
    bool FLoading = false;
};

// A combo of Items. StoreIndex: the field holds the item's index (-1 =
// null); with Values (one per item) the item's value; otherwise the item's
// text. Editable combos store what is typed.
class QUMOGUI_EXPORT TQumoDBComboBox : public QComboBox
{
public:
    explicit TQumoDBComboBox(QWidget* parent = nullptr);
    ~TQumoDBComboBox() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);
    void SetItems(const QStringList& items);
    // Items shown as `items`, each storing its entry of `values` (a fixed
    // list: "Z (Ziekte)" stores "Z").
    void SetItems(const QStringList& items, const QStringList& values);
    bool StoreIndex() const { return FStoreIndex; }
    void SetStoreIndex(bool value);

private:
    void Load();
    std::unique_ptr<TDBControlLink> FLink;
    QStringList FValues;
    bool FStoreIndex = false;
    bool FLoading = false;
};

// A code table (provider "ParmDropDown", one P_TYPE) as a pick list: shows
// the descriptions (or codes), stores the chosen P_ID in the bound field; an
// id not in the table shows empty. The first entry is empty: choosing it
// clears the field.
class QUMOGUI_EXPORT TQumoParamLookupCombo : public QComboBox
{
public:
    explicit TQumoParamLookupCombo(QWidget* parent = nullptr);
    ~TQumoParamLookupCombo() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);

    // Opens its own code-table dataset on the type, on the connection of
    // the bound dataset (else the default one).
    void SetParamType(const QString& type);
    QString ParamType() const { return FParamType; }
    // Show P_CODE instead of P_OMSCHRIJVING.
    void SetShowCode(bool value);
    // Codes of the table the list leaves out.
    void SetExcludedCodes(const QStringList& codes);
    // Only the rows of this record type (P_RECORDTYPE, e.g. "O" for the
    // official codes); empty lists every row.
    void SetRecordType(const QString& recordType);
    QString RecordType() const { return FRecordType; }
    // The chosen P_ID, -1 for none.
    qint64 GetLookupID() const;
    void SetLookupID(qint64 id);
    // Reads the table again.
    void ReloadItems();

private:
    void Load();
    std::shared_ptr<TCustomQumoConnection> TableConnection() const;
    std::unique_ptr<TDBControlLink> FLink;
    std::unique_ptr<TQumoParamClientDataset> FTable;
    QString FParamType;
    QStringList FExcludedCodes;
    QString FRecordType;
    bool FShowCode = false;
    bool FLoading = false;
};

// A date editor "dd/mm/yyyy"; an empty text is null. A text that is no date
// is refused when left: the field keeps its value and the text returns.
// Unbound (a date of the screen's own), a date typed another way reads as
// dd/mm/yyyy when left, and a text that is no date is refused with a
// message and stays for the user to mend (Date() is null meanwhile).
class QUMOGUI_EXPORT TQumoDBDateEdit : public QLineEdit
{
public:
    explicit TQumoDBDateEdit(QWidget* parent = nullptr);
    ~TQumoDBDateEdit() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);
    // Null QDate when empty or not a date.
    QDate Date() const;
    void SetDate(const QDate& date);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<TDBControlLink> FLink;
    bool FLoading = false;
};

// A picture kept in a blob field; SetPicture writes new image bytes.
class QUMOGUI_EXPORT TQumoDBImage : public QLabel
{
public:
    explicit TQumoDBImage(QWidget* parent = nullptr);
    ~TQumoDBImage() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);
    // True when the bytes were a picture Qt reads.
    bool HasPicture() const { return FHasPicture; }
    // Writes the bytes (PNG, JPEG, ...); empty clears.
    void SetPicture(const QByteArray& bytes);

private:
    void Load();
    std::unique_ptr<TDBControlLink> FLink;
    bool FHasPicture = false;
};

// A plain container panel (the screens' layout panels).
class QUMOGUI_EXPORT TQumoPanel : public QFrame
{
public:
    explicit TQumoPanel(QWidget* parent = nullptr);
    ~TQumoPanel() override;
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FCaption;
};

// A flat tool button, as the screens' small action buttons.
class QUMOGUI_EXPORT TQumoSpeedButton : public QToolButton
{
public:
    explicit TQumoSpeedButton(QWidget* parent = nullptr);
    ~TQumoSpeedButton() override;
    // Down: shown pressed (a checkable button).
    bool Down() const { return isChecked(); }
    void SetDown(bool value);
    std::function<void()> OnClick;
};
