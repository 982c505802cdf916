/*
 * Supplies small builders for buttons, actions and field rows, and a tracker for the order in
 * which grid rows are selected. The builders name each control and leave it with the owner they
 * are given; handlers pass through TQumoForm::Guarded before they are connected. TGridSelection
 * listens to the grid's selection model and merges every change into its own row list, because Qt
 * reports which rows are selected but not in what order they were picked.
 */
#include "Pickerbasis.h"

#include "Adminprefs.h"

#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QSet>

namespace Basescreens {

void InitDataModule(TQumoForm& form, TDMQumo* dataModule)
{
    // The connection has to be set before InitializeForm, which opens the datasets. Without a
    // module or connection the form keeps the one it has.
    if (dataModule)
        if (auto connection = dataModule->GetConnection())
            form.SetConnection(connection);
    form.InitializeForm();
}

QPushButton* AddButton(QWidget* owner, QBoxLayout* layout, const QString& caption, const QString& objectName,
                       bool isDefault)
{
    auto* button = Named<QPushButton>(objectName, caption, owner);
    // In a dialog a push button is auto-default unless told otherwise, and would then take over
    // Enter when it has the focus. Switching it off leaves Enter to the real default button.
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    layout->addWidget(button);
    return button;
}

QAction* NewAction(QWidget* owner, const QString& caption, const QString& objectName, std::function<void()> handler)
{
    auto* action = Named<QAction>(objectName, caption, owner);
    // Buttons that show the action keep its accelerator ("&Ophalen").
    action->setIconText(caption);
    // `owner` is the context object, so the handler is no longer called once the owner is gone.
    QObject::connect(action, &QAction::triggered, owner, TQumoForm::Guarded(std::move(handler)));
    return action;
}

QToolButton* ActionButton(QWidget* owner, QAction* action, const QString& objectName)
{
    auto* button = Named<QToolButton>(objectName, owner);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setDefaultAction(action);
    return button;
}

void SwitchAction(QToolButton* button, QAction* action)
{
    QAction* former = button->defaultAction();
    // Leaving early also keeps the action from being removed and added again when nothing changes.
    if (former == action)
        return;
    // A tool button with more than one action would offer them as a menu.
    if (former)
        button->removeAction(former);
    button->setDefaultAction(action);
}

QIcon AdminIcon(TAdminBitmapType glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph)));
}

TQumoDBDateEdit* DateBox(QWidget* owner, const QString& objectName)
{
    auto* box = Named<TQumoDBDateEdit>(objectName, owner);
    return box;
}

void AddOkAnnuleren(QWidget* owner, QBoxLayout* layout, QPushButton*& ok, QPushButton*& annuleren)
{
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    ok = AddButton(owner, buttons, QStringLiteral("&OK"), QStringLiteral("BOK"), true);
    annuleren = AddButton(owner, buttons, QStringLiteral("&Annuleren"), QStringLiteral("BAnnuleren"));
    layout->addLayout(buttons);
}

namespace {

const char* const cTagProperty = "tag";

} // namespace

void CenterOnScreen(QWidget& window)
{
    Qumodlg::CenterOnScreen(window);
}

void CenterOnMainWindow(QWidget& window)
{
    Qumodlg::CenterOnMainWindow(window);
}

void SetTag(QWidget& control, int tag)
{
    control.setProperty(cTagProperty, tag);
}

// A control that never got a tag reads as 0, the same as one tagged 0, so BoxWithTag with 0 also
// finds an untagged box.
int Tag(const QWidget& control)
{
    return control.property(cTagProperty).toInt();
}

// The first match in list order wins when two boxes share a tag.
QCheckBox* BoxWithTag(const QList<QCheckBox*>& boxes, int tag)
{
    for (QCheckBox* box : boxes)
        if (Tag(*box) == tag)
            return box;
    return nullptr;
}

void FieldRow(QFormLayout* form, QWidget* owner, TDataSource* source, const char* field, QWidget* editor)
{
    auto* label = new TQumoFieldLabel(owner);
    label->Bind(source, QString::fromLatin1(field));
    // The buddy lets an accelerator in the field's title move the focus to the editor.
    label->setBuddy(editor);
    form->addRow(label, editor);
}

TQumoDBEdit* FieldEdit(QFormLayout* form, QWidget* owner, TDataSource* source, const char* field,
                       const char* objectName)
{
    auto* edit = Named<TQumoDBEdit>(QString::fromLatin1(objectName), owner);
    edit->Bind(source, QString::fromLatin1(field));
    FieldRow(form, owner, source, field, edit);
    return edit;
}

// Since -1 stands for "no row", callers can test a single value instead of checking the dataset,
// the field and null themselves.
qint64 CurrentID(const TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return -1;
    const TField* f = dataSet->FindField(QString::fromLatin1(field));
    return f && !f->IsNull() ? f->AsLargeInt() : -1;
}

QString ReportFileOrShipped(const QString& fileName)
{
    // Printing is set up first, as the next line already asks for the print manager.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(fileName, QStringLiteral(":/basescreens/reports"));
}

} // namespace Basescreens

// The grid is the parent and so deletes this object. Whole-row selection matters because
// selectedRows, used in Changed, returns only rows selected in every column.
TGridSelection::TGridSelection(TQumoDBgrid* grid) : QObject(grid), FGrid(grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Changed(); });
    // A model reset empties the selection without selectionChanged, so the old row numbers would
    // otherwise stay behind.
    connect(grid->model(), &QAbstractItemModel::modelReset, this, [this] { FRows.clear(); });
}

TGridSelection::~TGridSelection() = default;

void TGridSelection::Select(int row)
{
    const QModelIndex index = FGrid->model()->index(row, 0);
    // Without a Clear flag the earlier rows stay selected. FRows is updated through the signal,
    // and a row already selected keeps its place.
    FGrid->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TGridSelection::Clear()
{
    FGrid->selectionModel()->clearSelection();
    FRows.clear();
}

// Rows [7] followed by a Shift range 4 to 7 gives kept [7] and added [4, 5, 6], so [7, 4, 5, 6].
// Deselecting 5 then leaves [7, 4, 6], and selecting it again puts it last.
void TGridSelection::Changed()
{
    QSet<int> now;
    for (const QModelIndex& index : FGrid->selectionModel()->selectedRows())
        now.insert(index.row());
    // Rows no longer selected go; new ones come last, lowest first when
    // several came at once (a Shift range).
    QList<int> kept;
    // Walking FRows rather than the set preserves the picking order; a QSet has no order of its
    // own, which is also why `added` is sorted.
    for (int row : std::as_const(FRows))
        if (now.contains(row))
            kept.append(row);
    QList<int> added;
    for (int row : std::as_const(now))
        if (!kept.contains(row))
            added.append(row);
    std::sort(added.begin(), added.end());
    FRows = kept + added;
}
