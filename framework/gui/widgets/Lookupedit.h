#pragma once
// Look-up edits: a text field with a button that choose one row of a
// look-up dataset and keep its id.
//
//     auto* le = new TQumoLookupEdit(parent);
//     le->SetLookupDataSet(&cdsKlasgroepen, QStringLiteral("KG_ID"), QStringLiteral("KG_CODE"));
//     le->Bind(DSLoopbaan, QStringLiteral("LB_KLASGROEP_FK"));  // optional binding
//     qint64 id = le->GetLookupID();                       // -1: nothing chosen
//
// Typing narrows the choice: when the edit is left (or Enter is pressed) the
// first row whose display field starts with the text (case-insensitive) is
// chosen; a text that matches nothing clears the choice, as does an empty
// text. The button opens a search dialog over the look-up dataset with a
// filter edit; OnSearch replaces that dialog (tests, special screens).
// OnChange fires whenever the chosen id changes, whoever changed it.
//
// The look-up dataset's cursor is moved by typing and searching; screens
// give the control a dataset of its own (usually a cached client dataset).
// The control lets go of the look-up dataset when it goes, so either may be
// deleted first.
//
// The handlers (OnChange, OnDropDown, OnSearch) run guarded: an error is
// shown, and a choice whose OnChange failed is undone (the control and a
// bound field show what they held before). While the control's signals are
// blocked (its screen is going, Screendata.h) a change tells nobody.
//
// A look-up edit can name the record screen of its rows (the fiche of the
// chosen code, staff member, company):
//
//     le->SetRecordForm(QStringLiteral("TISParamsForm"), {QStringLiteral("IS_ID")});
//
// The button "Fiche", a double click in the text or Ctrl+Enter open it
// (OpenRecordForm).

#include "qumogui_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QShowEvent;
class QToolButton;
class TDataSet;
class TDataSource;
class TDBControlLink;
class TQumoForm;

class QUMOGUI_EXPORT TQumoCustomLookupEdit : public QWidget
{
public:
    explicit TQumoCustomLookupEdit(QWidget* parent = nullptr);
    ~TQumoCustomLookupEdit() override;

    void SetLookupDataSet(TDataSet* dataSet, const QString& idField, const QString& displayField);
    // nullptr when none was given or it is gone.
    TDataSet* LookupDataSet() const;
    const QString& IDField() const { return FIDField; }
    const QString& DisplayField() const { return FDisplayField; }

    // -1 when nothing is chosen.
    qint64 GetLookupID() const { return FID; }
    // An id not in the look-up dataset chooses nothing (-1).
    void SetLookupID(qint64 id);
    QString Text() const;

    // Chooses by the typed text (see the header); answers whether a row
    // matched.
    bool LookupText(const QString& text);
    // Opens the search (OnSearch when set); true when a row was chosen.
    bool Search();

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    QLineEdit* Editor() const { return FEdit; }
    QToolButton* Button() const { return FButton; }

    std::function<void()> OnChange;
    // Before the search opens: may change the row it starts on (the chosen
    // id, -1 for none), as a drop-down positions its list.
    std::function<void(qint64& id)> OnDropDown;
    // Replaces the search dialog: answers the chosen id, or false.
    std::function<bool(qint64& id)> OnSearch;
    // After the search (dialog or OnSearch) has ended, chosen or not, also
    // when it failed: what OnDropDown set up is undone here.
    std::function<void()> OnCloseUp;

    // The width of the search dialog and of its first visible columns, in
    // pixels (0 or none: as the dialog makes them).
    void SetDropDownWidth(int width) { FDropDownWidth = width; }
    int DropDownWidth() const { return FDropDownWidth; }
    void SetDropDownColumnWidths(const QList<int>& widths) { FDropDownColumnWidths = widths; }
    const QList<int>& DropDownColumnWidths() const { return FDropDownColumnWidths; }

    // The title of the search dialog ("Zoeken" unless set).
    const QString& SearchTitle() const { return FSearchTitle; }
    void SetSearchTitle(const QString& title) { FSearchTitle = title; }

protected:
    // The chosen id changed (after showing it); `previous` is the id before.
    // An exception undoes the choice: the caller shows the error and the
    // control goes back to `previous`.
    virtual void IDChanged(qint64 previous);
    void ShowID();
    // The built-in search dialog over the look-up dataset.
    bool RunSearchDialog(qint64& id);
    // While a failed choice is undone: changes of the id tell nobody.
    bool FUndoing = false;

private:
    void SetID(qint64 id, bool notify);

    QLineEdit* FEdit;
    QToolButton* FButton;
    // The look-up dataset, through a source of its own: the source forgets
    // it when it goes.
    std::unique_ptr<TDataSource> FLookupSource;
    QString FIDField;
    QString FDisplayField;
    QString FSearchTitle = QStringLiteral("Zoeken");
    qint64 FID = -1;
    bool FReadOnly = false;
    bool FLoading = false;
    int FDropDownWidth = 0;
    QList<int> FDropDownColumnWidths;
};

// The look-up edit bound to an id field of a dataset: it shows the id the
// field holds and writes the chosen id (-1 as null).
class QUMOGUI_EXPORT TQumoLookupEdit : public TQumoCustomLookupEdit
{
public:
    explicit TQumoLookupEdit(QWidget* parent = nullptr);
    ~TQumoLookupEdit() override;
    TDBControlLink& Link() { return *FLink; }
    void Bind(TDataSource* source, const QString& field);

    // --- the record screen of the rows
    // The screen class, by the name the form manager knows it under, that
    // shows and edits the look-up's rows. It opens modally from the screen
    // that holds the look-up (on that screen's connection), with the
    // look-up's row of the chosen id as its master row, so a record screen
    // keyed on the id (SetMasterKey) shows that row; a screen that lists the
    // rows is put on it. `params` names fields whose values the record
    // screen's datasets get as the parameters of the same names (the
    // institution a code table belongs to): from the look-up's current row,
    // else from the bound row and its masters, else from the screen's own
    // data; such a dataset that follows no master opens on them. When it closes, the look-up's rows are read again and the chosen
    // row is shown anew, so a text changed there shows at once.
    // A class that no loaded module registered offers nothing: the button
    // stays hidden and OpenRecordForm answers false.
    void SetRecordForm(const QString& className, const QStringList& params = {});
    const QString& RecordFormName() const { return FRecordFormName; }
    const QStringList& RecordFormParams() const { return FRecordFormParams; }
    // A name is set and the form manager knows the class.
    bool HasRecordForm() const;
    // Opens the record screen and returns once it is closed; false when
    // there is none to open. Raises what making or opening the screen
    // raises (the button, the double click and Ctrl+Enter show it).
    bool OpenRecordForm();
    QToolButton* RecordButton() const { return FRecordButton; }
    // The record screen was made and put on the row, before it shows.
    std::function<void(TQumoForm& form)> OnCreateRecordForm;

protected:
    void IDChanged(qint64 previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateRecordButton();
    void RunOpenRecordForm();
    QVariant RecordParamValue(const QString& name) const;

    std::unique_ptr<TDBControlLink> FLink;
    bool FLoadingField = false;
    QString FRecordFormName;
    QStringList FRecordFormParams;
    QToolButton* FRecordButton = nullptr;
    // The look-up's rows as the record screen's master.
    std::unique_ptr<TDataSource> FRecordSource;
};

// A search box of a screen (find a pupil, a staff member): the same API;
// Enter chooses by the text at once.
class QUMOGUI_EXPORT TCustomSearchControl : public TQumoCustomLookupEdit
{
public:
    explicit TCustomSearchControl(QWidget* parent = nullptr);
    ~TCustomSearchControl() override;
};
