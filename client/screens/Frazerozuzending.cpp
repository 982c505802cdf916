/*
 * Shows a submission as a tree with the remarks of the selected line in a memo below it. The
 * tree's content and the remarks come from one mediator, made on first use, which the frame's
 * methods reach through GetMediator. SetZending hands it the submission and has it fill the tree.
 * From then on a change of the tree's current item drives the pane: the memo is refilled first,
 * then OnSelectLine is called. The full list of remarks goes to a separate window that may be gone
 * between two uses.
 */
#include "Frazerozuzending.h"

#include "Adminprefs.h"
#include "Frmerrorlist.h"
#include "Medzendingtreeview.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The remarks keep Windows line ends; the memos show plain lines.
QString PlainLines(const QStringList& lines)
{
    // One remark can hold several lines, so the result may have more lines than the list has
    // entries: "a\r\nb" and "c" become three lines.
    return lines.join(QLatin1Char('\n')).replace(S("\r\n"), S("\n"));
}

// Draws a node's state image in front of its text.
class TStateImageDelegate : public QStyledItemDelegate
{
public:
    TStateImageDelegate(QList<QIcon> images, QObject* parent) : QStyledItemDelegate(parent), FImages(std::move(images)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call fills the option from the model first, so a state image set below replaces
        // any icon the item has itself.
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant state = index.data(TZendingTreeMediator::StateIndexRole);
        if (!state.isValid())
            return;
        const int i = state.toInt();
        // With the four images of the frame, states 1 to 3 draw an image; 0, negative numbers and
        // 4 or higher leave the option as the base made it.
        if (i > 0 && i < FImages.size()) {
            option->icon = FImages.at(i);
            // The style reserves room for the icon and draws it only when this feature is set.
            option->features |= QStyleOptionViewItem::HasDecoration;
        }
    }

private:
    QList<QIcon> FImages;
};

QIcon Glyph(TAdminBitmapType glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph)));
}

} // namespace

TZerozuZendingFrame::TZerozuZendingFrame(QWidget* parent) : QWidget(parent)
{
    // Image 0 marks nothing; 1 no remarks, 2 errors, 3 warnings only.
    FILMain = {Glyph(abmInformation), Glyph(abmCheck), Glyph(abmStop), Glyph(abmFlashYellow)};

    FQumoSplitter1 = Named<QSplitter>(S("QumoSplitter1"), Qt::Vertical, this);
    FTVZending = Named<QTreeWidget>(S("TVZending"), FQumoSplitter1);
    FTVZending->setHeaderHidden(true);
    FTVZending->setColumnCount(1);
    FTVZending->setSelectionMode(QAbstractItemView::SingleSelection);
    // The delegate gets its own copy of the list, so FILMain must be filled before this line and
    // later changes to it do not reach the tree.
    FTVZending->setItemDelegate(new TStateImageDelegate(FILMain, FTVZending));
    FTVZending->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The single column is as wide as its longest text instead of the view, so long lines scroll
    // sideways and are not cut off.
    FTVZending->header()->setStretchLastSection(false);

    FPErrors = Named<QWidget>(S("PErrors"), FQumoSplitter1);
    FLErrors = Named<QLabel>(S("LErrors"), S("&Fouten"), FPErrors);
    FMErrors = Named<QPlainTextEdit>(S("MErrors"), FPErrors);
    FMErrors->setReadOnly(true);
    // With the buddy set, the shortcut of "&Fouten" puts the focus in the memo, which a label
    // cannot take itself.
    FLErrors->setBuddy(FMErrors);
    FBNextError = Named<QPushButton>(S("BNextError"), S("V&olgende fout"), FPErrors);
    FBAllErrors = Named<QPushButton>(S("BAllErrors"), S("&Alle fouten"), FPErrors);
    FCBWarnings = Named<QCheckBox>(S("CBWarnings"), S("&Waarschuwingen"), FPErrors);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(FBNextError);
    buttons->addWidget(FBAllErrors);
    buttons->addWidget(FCBWarnings);
    buttons->addStretch();
    auto* memo = new QVBoxLayout();
    memo->addWidget(FLErrors);
    memo->addWidget(FMErrors, 1);
    auto* pane = new QHBoxLayout(FPErrors);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addLayout(memo, 1);
    pane->addLayout(buttons);
    // Extra height goes three parts to the tree and one part to the remarks.
    FQumoSplitter1->setStretchFactor(0, 3);
    FQumoSplitter1->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FQumoSplitter1);

    connect(FTVZending, &QTreeWidget::currentItemChanged, this,
            TQumoForm::Guarded([this] { TVZendingChange(); }));
    connect(FBNextError, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BNextErrorClick(); }));
    connect(FBAllErrors, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BAllErrorsClick(); }));
}

// The error window is a child of the frame and goes with it.
TZerozuZendingFrame::~TZerozuZendingFrame() = default;

TZendingTreeMediator* TZerozuZendingFrame::GetMediator()
{
    // The three indexes are positions in FILMain, so a change in the order of that list must be
    // made here as well.
    if (!FMediator) {
        FMediator = new TZendingTreeMediator(this);
        FMediator->SetTreeView(FTVZending);
        FMediator->SetOKIndex(1);
        FMediator->SetErrorIndex(2);
        FMediator->SetWarningIndex(3);
    }
    return FMediator;
}

void TZerozuZendingFrame::SetZending(TZerozuZending* zending)
{
    // Only the pointer is kept, so the submission has to outlive its use by the frame and the
    // mediator.
    FZending = zending;
    GetMediator()->SetZending(zending);
    GetMediator()->ShowZending();
}

bool TZerozuZendingFrame::ShowErrorPane() const
{
    // This asks for the pane's own setting. isVisible would also be false while the frame itself
    // is not on screen, for instance on a tab that is not in front.
    return !FPErrors->isHidden();
}

void TZerozuZendingFrame::SetShowErrorPane(bool value)
{
    FPErrors->setVisible(value);
}

QStringList TZerozuZendingFrame::Errors() const
{
    const QString text = FMErrors->toPlainText();
    // Splitting an empty text would give one empty line, so that case is answered with an empty
    // list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TZerozuZendingFrame::SetErrors(const QStringList& lines)
{
    FMErrors->setPlainText(PlainLines(lines));
}

void TZerozuZendingFrame::TVZendingChange()
{
    // Without a current line the pane keeps its text and the handler is not called.
    TCustomZerozuLijn* line = GetMediator()->CurrentLine();
    if (!line)
        return;
    ShowErrors();
    if (OnSelectLine)
        OnSelectLine(*this, line);
}

void TZerozuZendingFrame::ShowErrors()
{
    QStringList remarks;
    GetMediator()->GetCurrentErrors(remarks);
    SetErrors(remarks);
}

void TZerozuZendingFrame::CheckErrorForm()
{
    // The pointer is null both before the first use and after the user closed the window, so one
    // test covers both.
    if (!FErrorForm) {
        FErrorForm = Named<TErrorListForm>(S("ErrorForm"), this);
        // Closing the window ends it; the pointer then forgets it.
        FErrorForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Caption and lines are set on every call, so a window that is still open also takes over a
    // changed description.
    FErrorForm->SetCaption(FZendingOMschrijving);
    FErrorForm->SetLines({});
}

void TZerozuZendingFrame::ShowAllErrors()
{
    // This comes first because it guarantees that FErrorForm exists for the lines below.
    CheckErrorForm();
    QStringList remarks;
    GetMediator()->GetAllErrors(remarks, FCBWarnings->isChecked());
    FErrorForm->MemoFouten()->setPlainText(PlainLines(remarks));
    FErrorForm->show();
    // A window that was already open may lie behind others; show alone would not bring it forward.
    FErrorForm->raise();
    FErrorForm->activateWindow();
}

void TZerozuZendingFrame::BNextErrorClick()
{
    // The remarks are not refreshed here; that happens through TVZendingChange when the tree's
    // current item changes.
    GetMediator()->ShowNextError();
}

void TZerozuZendingFrame::BAllErrorsClick()
{
    ShowAllErrors();
}
