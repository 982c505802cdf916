/*
 * Lets the user edit a filter text in a modal dialog and lets through only text that fits the
 * given dataset. Execute loads the stored text into a dialog and takes it back after acceptance.
 * Double clicks on the field list and clicks on the operator buttons both go through InsertText,
 * while the user can also type freely. OK runs the accept override, which calls the static Check
 * with the dialog's dataset, so Execute receives text that passed the parser and the field lookup.
 * The dialog keeps a reference to the dataset, which must therefore outlive it.
 */
#include "widgets/Editfilter.h"

#include "widgets/Qumodlg.h"
#include "db/Db.h"
#include "db/Filterexpr.h"
#include "rtl/Named.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// A field name as the language reads it: bare when it can be, else in
// brackets.
QString FieldToken(const QString& name)
{
    // The pattern allows ASCII letters, digits and underscores, with no digit in front. A name
    // with a space, an accent or a leading digit gets brackets.
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (bare.match(name).hasMatch())
        return name;
    QString escaped = name;
    // A closing bracket inside the name is doubled so that it does not end the token early: a]b
    // becomes [a]]b].
    escaped.replace(QLatin1String("]"), QLatin1String("]]"));
    return QLatin1Char('[') + escaped + QLatin1Char(']');
}

} // namespace

// --- TEditFilter -----------------------------------------------------------------------

bool TEditFilter::Execute(QWidget* parent, TDataSet& dataSet)
{
    TEditFilterDialog dialog(parent, dataSet);
    dialog.SetFilterText(FText);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after acceptance, so a cancelled dialog leaves FText untouched. The text comes
    // back trimmed, and is empty when the user cleared the filter.
    FText = dialog.FilterText();
    return true;
}

// Works in two steps: Parse looks at the syntax alone, then Prepare ties the names to the dataset
// through the two callbacks. The expression is dropped at the end; only the absence of an
// exception counts.
void TEditFilter::Check(const QString& text, const TDataSet& dataSet)
{
    if (text.trimmed().isEmpty())
        return;
    const std::unique_ptr<TFilterExpression> expression = TFilterExpression::Parse(text);
    expression->Prepare(
        [&dataSet](const QString& name) {
            const TField* field = dataSet.FindField(name);
            // An unknown name is reported as index -1 instead of dereferencing the null field.
            return field ? field->Index() : -1;
        },
        [&dataSet](int index) { return dataSet.Fields(index)->DataType(); });
}

// --- TEditFilterDialog -----------------------------------------------------------------

TEditFilterDialog::TEditFilterDialog(QWidget* parent, TDataSet& dataSet)
    : TQumoDlg(parent)
    , FDataSet(dataSet)
{
    setObjectName(QStringLiteral("TEditFilterDialog"));
    setWindowTitle(QStringLiteral("Filter"));

    FVelden = Named<QListWidget>(QStringLiteral("LBVelden"), this);
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField* field = dataSet.Fields(i);
        auto* item = new QListWidgetItem(field->DisplayLabel() == field->FieldName()
                                             ? field->FieldName()
                                             : field->DisplayLabel() + QStringLiteral(" (") + field->FieldName()
                                                   + QLatin1Char(')'),
                                         FVelden);
        // The shown text may be a label followed by the name in parentheses, so the bare field
        // name is kept apart for the double click to read.
        item->setData(Qt::UserRole, field->FieldName());
    }
    connect(FVelden, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        InsertText(FieldToken(item->data(Qt::UserRole).toString()));
    });
    auto* veldenLabel = new QLabel(QStringLiteral("&Velden"), this);
    veldenLabel->setBuddy(FVelden);

    FFilter = Named<QPlainTextEdit>(QStringLiteral("MFilter"), this);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter"), this);
    filterLabel->setBuddy(FFilter);

    auto* operators = new QHBoxLayout();
    for (const char* op : {"=", "<>", "<", ">", "<=", ">=", "LIKE", "IS NULL", "AND", "OR", "NOT", "(", ")"}) {
        auto* button = new QPushButton(QString::fromLatin1(op), this);
        // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter
        // could press an operator instead of OK.
        button->setAutoDefault(false);
        // The pointer is captured by value and refers to a string literal, so it stays valid after
        // the loop has ended.
        connect(button, &QPushButton::clicked, this, [this, op] { InsertText(QString::fromLatin1(op)); });
        operators->addWidget(button);
    }

    FWissen = Named<QPushButton>(QStringLiteral("BWissen"), QStringLiteral("&Wissen"), this);
    FWissen->setAutoDefault(false);
    connect(FWissen, &QPushButton::clicked, this, [this] { FFilter->clear(); });

    auto* grid = new QGridLayout();
    grid->addWidget(veldenLabel, 0, 0);
    grid->addWidget(filterLabel, 0, 1);
    grid->addWidget(FVelden, 1, 0);
    grid->addWidget(FFilter, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(operators);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(FWissen);
    bottom->addStretch();
    bottom->addWidget(Qumodlg::AddOkCancelButtons(this, [this] { accept(); }, &FOK));
    layout->addLayout(bottom);
    resize(640, 360);
}

TEditFilterDialog::~TEditFilterDialog() = default;

QString TEditFilterDialog::FilterText() const
{
    return FFilter->toPlainText().trimmed();
}

void TEditFilterDialog::SetFilterText(const QString& text)
{
    FFilter->setPlainText(text);
}

// Adds a space in front unless the cursor is at the start or follows a space or an opening
// parenthesis. With the cursor after "Naam", inserting "=" gives "Naam ="; after "(" the text
// follows directly. No space is added behind it, as the next insertion brings its own.
void TEditFilterDialog::InsertText(const QString& text)
{
    QTextCursor cursor = FFilter->textCursor();
    const QString before = FFilter->toPlainText().left(cursor.position());
    const bool space = !before.isEmpty() && !before.endsWith(QLatin1Char(' ')) && !before.endsWith(QLatin1Char('('));
    cursor.insertText((space ? QStringLiteral(" ") : QString()) + text);
    // textCursor() returns a copy, so the moved cursor is set back to place the next insertion
    // after this one.
    FFilter->setTextCursor(cursor);
    FFilter->setFocus();
}

// The base accept, which closes the dialog, runs only when Check did not throw. On EFilterError
// the message is shown and the typed text stays for correction.
void TEditFilterDialog::accept()
{
    try {
        TEditFilter::Check(FilterText(), FDataSet);
    } catch (const EFilterError& error) {
        Qumodlg::MessageDlg(QStringLiteral("Ongeldige filter: ") + error.Message(), mtError, mbOK);
        FFilter->setFocus();
        return;
    }
    TQumoDlg::accept();
}
