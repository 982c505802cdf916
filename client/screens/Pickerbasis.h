#pragma once
// What the pickers and dialogs of the screens library share: binding a
// dialog to the session before its datasets open, the order in which the
// user selected rows of a grid, and the dialogs' buttons.
//
//     auto* dlg = new TSelectISTekstForm(nullptr);
//     Basescreens::InitDataModule(*dlg, dm);       // the session's connection
//
//     TGridSelection order(grid);                   // rows as the user picked them
//     for (int row : order.Rows()) ...

#include "basescreens_export.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

enum TAdminBitmapType : quint8;

class QAction;
class QBoxLayout;
class QFormLayout;
class QCheckBox;
class QIcon;
class QToolButton;
class QPushButton;
class QWidget;
class TDataSet;
class TDataSource;
class TDMQumo;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoForm;

namespace Basescreens {

// Makes the dialog work on the session module's connection (the default
// connection without a module) and runs its creation sequence, which opens
// what the dialog reads.
BASESCREENS_EXPORT void InitDataModule(TQumoForm& form, TDMQumo* dataModule);

// A push button with the caption and object name, added to the layout; a
// default button is pressed by Enter.
BASESCREENS_EXPORT QPushButton* AddButton(QWidget* owner, QBoxLayout* layout, const QString& caption,
                                          const QString& objectName, bool isDefault = false);

// A date box (empty allowed) with the object name.
BASESCREENS_EXPORT TQumoDBDateEdit* DateBox(QWidget* owner, const QString& objectName);

// An action of the screen with the caption and object name; triggering it
// runs the handler as a user action (an error is shown).
BASESCREENS_EXPORT QAction* NewAction(QWidget* owner, const QString& caption, const QString& objectName,
                                      std::function<void()> handler);
// A button that shows an action (caption, glyph, enabled) and triggers it.
BASESCREENS_EXPORT QToolButton* ActionButton(QWidget* owner, QAction* action, const QString& objectName);
// Gives the button another action, as a button that carries two actions in
// turn ("Voorbereiden", then "Uitvoeren").
BASESCREENS_EXPORT void SwitchAction(QToolButton* button, QAction* action);
// One of the shared glyphs (Adminprefs::GetAdminBitmap) as an icon.
BASESCREENS_EXPORT QIcon AdminIcon(TAdminBitmapType glyph);

// A row with "&OK" (the default) and "&Annuleren" at the right, added to
// the layout.
BASESCREENS_EXPORT void AddOkAnnuleren(QWidget* owner, QBoxLayout* layout, QPushButton*& ok,
                                       QPushButton*& annuleren);

// Centres the window on the screen, or on the program's main window (the
// screen when there is none).
BASESCREENS_EXPORT void CenterOnScreen(QWidget& window);
BASESCREENS_EXPORT void CenterOnMainWindow(QWidget& window);

// The number a control stands for (a day, a role), kept on the control.
BASESCREENS_EXPORT void SetTag(QWidget& control, int tag);
BASESCREENS_EXPORT int Tag(const QWidget& control);
// The box with the tag; nullptr when none has it.
BASESCREENS_EXPORT QCheckBox* BoxWithTag(const QList<QCheckBox*>& boxes, int tag);

// A field's editor on a row of a record panel, with the field's title as
// its label; FieldEdit makes the editor (a text editor with the object
// name) and adds its row.
BASESCREENS_EXPORT void FieldRow(QFormLayout* form, QWidget* owner, TDataSource* source, const char* field,
                                 QWidget* editor);
BASESCREENS_EXPORT TQumoDBEdit* FieldEdit(QFormLayout* form, QWidget* owner, TDataSource* source, const char* field,
                                          const char* objectName);
// The field of a list's current row; -1 for a missing, closed or empty list,
// a field it lacks or a null.
BASESCREENS_EXPORT qint64 CurrentID(const TDataSet* dataSet, const char* field);

// The report file to print: the school's own layout of that name in the
// report folder, else the layout this library ships under that name, else
// the name as it is (the print manager then reports it missing).
BASESCREENS_EXPORT QString ReportFileOrShipped(const QString& fileName);

} // namespace Basescreens

// Lets the user select several rows of the grid (Ctrl and Shift) and keeps
// the rows (0-based, in the dataset's visible order) in the order they were
// selected.
class BASESCREENS_EXPORT TGridSelection : public QObject
{
public:
    explicit TGridSelection(TQumoDBgrid* grid);
    ~TGridSelection() override;

    const QList<int>& Rows() const { return FRows; }
    int Count() const { return int(FRows.size()); }
    // Selects one more row (as a Ctrl+click does).
    void Select(int row);
    void Clear();

private:
    void Changed();

    TQumoDBgrid* FGrid;
    QList<int> FRows;
};
