#pragma once
// Search controls bound to a look-up dataset, and the base of the look-up
// windows they open.
//
//     auto* ce = new TDBSearchControl(frame);
//     ce->SetDataSource(DSGemeente, QStringLiteral("GM_ID"), QStringLiteral("GM_POSTNUMMER"));
//     ce->SetLookupFicheName(QStringLiteral("TGemeentenForm"));
//     ce->SetDialogTitle(QStringLiteral("Selecteer een gemeente"));
//
// The ellipsis button opens a look-up window: the class the alternate-look-up
// event gives, else the screen class registered with the form manager under
// LookupFicheName. That class must derive from TCustomLookupForm; it gets the
// data source, the display and key fields (Init), the current value
// (PositionKeyValue, or ShowEmptyValue when there is none) and is shown
// modally; on OK the key of the dataset's current row is chosen. Without such
// a class the control falls back to the built-in search dialog, titled
// DialogTitle.

#include "qumogui_export.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QKeyEvent;
class QObject;
class QShowEvent;
class TDataSource;
class TQumoDBgrid;

// The base of look-up windows: the slots a search control calls.
class QUMOGUI_EXPORT TCustomLookupForm : public TQumoForm
{
public:
    explicit TCustomLookupForm(QWidget* parent = nullptr);
    ~TCustomLookupForm() override;

    // The free filter the user made in the window (filter expression text).
    virtual QString GetEditFilter();
    virtual void SetEditFilter(const QString& filter);
    // The grid's columns as saved by SaveGridColumns.
    virtual void RestoreGridColumns(const QStringList& columns);
    virtual void SaveGridColumns(QStringList& columns);
    // The caller's data source with its display and key field and the
    // screen that adds a new row (may be empty).
    virtual void Init(TDataSource* source, const QString& displayField, const QString& keyField,
                      const QString& addNewFormName);
    // Puts the caller's dataset on the row whose key is `value`.
    virtual void PositionKeyValue(const QVariant& value);
    // A character typed in the calling control while opening: typed into
    // the window at once when it is visible, else once it shows.
    virtual void PositionKeyPress(QChar key);
    // The calling control holds no value.
    virtual void ShowEmptyValue();
    // The field the window searches on (the display field).
    virtual QString SearchField();

protected:
    TDataSource* Source() const { return FSource; }
    const QString& DisplayField() const { return FDisplayField; }
    const QString& KeyField() const { return FKeyField; }

    // A key that came before the window showed; it is replayed (once) when
    // the window shows.
    void RememberKeyPress(QChar key) { FPendingKey = key; }
    bool HasPendingKey() const { return !FPendingKey.isNull(); }
    // Types the key into the window: the default sends it to the control
    // that has the focus.
    virtual void ReplayKeyPress(QChar key);
    void showEvent(QShowEvent* event) override;

    // F6 reads the caller's rows again (a cached dataset refreshes its
    // cache, another one is closed and opened) with the grid let go of them
    // meanwhile; the window names its grid.
    void SetRefreshGrid(TQumoDBgrid* grid) { FRefreshGrid = grid; }
    void RefreshSource();
    void keyPressEvent(QKeyEvent* event) override;

    // The grid's columns as lines "field,column,width" (the column number
    // as shown), and back: columns of fields the grid does not show are
    // skipped.
    static void SaveGridColumnsOf(const TQumoDBgrid& grid, QStringList& columns);
    static void RestoreGridColumnsOf(TQumoDBgrid& grid, const QStringList& columns);

private:
    TDataSource* FSource = nullptr;
    QString FDisplayField;
    QString FKeyField;
    QString FEditFilter;
    QChar FPendingKey;
    TQumoDBgrid* FRefreshGrid = nullptr;
};

// Gives the look-up window class a control opens (an invalid class: use
// LookupFicheName).
using TAlternateLookupEvent = std::function<void(QObject* sender, TQumoFormClass& formClass)>;

class QUMOGUI_EXPORT TDBSearchControl : public TCustomSearchControl
{
public:
    explicit TDBSearchControl(QWidget* parent = nullptr);
    ~TDBSearchControl() override;

    TDataSource* DataSource() const { return FSource; }
    void SetDataSource(TDataSource* source, const QString& keyField, const QString& displayField);

    const QString& LookupFicheName() const { return FLookupFicheName; }
    void SetLookupFicheName(const QString& name) { FLookupFicheName = name; }
    const QString& DialogTitle() const { return SearchTitle(); }
    void SetDialogTitle(const QString& title) { SetSearchTitle(title); }

    TAlternateLookupEvent OnAlternateLookup;

    // The class the button opens: the alternate event's, else the one
    // registered under LookupFicheName; invalid when neither (the built-in
    // dialog then).
    TQumoFormClass LookupFormClass();

private:
    bool RunLookup(qint64& id);

    TDataSource* FSource = nullptr;
    QString FLookupFicheName;
};
