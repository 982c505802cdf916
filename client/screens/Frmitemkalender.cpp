/*
 * Builds the dialog for one calendar item in its constructor and leaves the controls public, so
 * the caller fills them and reads them back directly. Its own logic is limited to cutting the
 * notes to length and showing or hiding the units.
 */
#include "Frmitemkalender.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int MaxTextLength = 80;
}

TItemKalenderForm::TItemKalenderForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(QStringLiteral("TItemKalenderForm"));
    setWindowTitle(QStringLiteral("Item kalender"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    EOmschrijving = new QLineEdit(this);
    EOmschrijving->setObjectName(QStringLiteral("EOmschrijving"));
    EOmschrijving->setMaxLength(MaxTextLength);
    form->addRow(QStringLiteral("&Omschrijving"), EOmschrijving);
    MOpmerking = new QPlainTextEdit(this);
    MOpmerking->setObjectName(QStringLiteral("MOpmerking"));
    // The memo keeps at most 80 characters, as the column does.
    connect(MOpmerking, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = MOpmerking->toPlainText();
        // QPlainTextEdit has no maximum length of its own, so longer text is cut after the change:
        // 83 characters become the first 80, and the cursor moves to the end. The blocker keeps
        // setPlainText from calling this handler again.
        if (text.size() > MaxTextLength) {
            const QSignalBlocker block(MOpmerking);
            MOpmerking->setPlainText(text.left(MaxTextLength));
            MOpmerking->moveCursor(QTextCursor::End);
        }
    });
    form->addRow(QStringLiteral("O&pmerking"), MOpmerking);
    DEVan = new QDateEdit(this);
    DEVan->setObjectName(QStringLiteral("DEVan"));
    DEVan->setCalendarPopup(true);
    DEVan->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(QStringLiteral("&Datum vanaf"), DEVan);
    DETot = new QDateEdit(this);
    DETot->setObjectName(QStringLiteral("DETot"));
    DETot->setCalendarPopup(true);
    DETot->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(QStringLiteral("&T/m"), DETot);
    SEEenheden = new QSpinBox(this);
    SEEenheden->setObjectName(QStringLiteral("SEEenheden"));
    // The spin box clamps to this range, so a value of 12000 set from code becomes 9999.
    SEEenheden->setRange(0, 9999);
    SEEenheden->setValue(1);
    // The label is made by hand and kept, so it can be hidden with its field; the buddy makes its
    // shortcut work.
    LEenheden = new QLabel(QStringLiteral("&Eenheden"), this);
    LEenheden->setBuddy(SEEenheden);
    form->addRow(LEenheden, SEEenheden);

    BOK = AddOkButton();
    BAnnuleren = AddCancelButton();
    layout->addWidget(ButtonRow());
}

TItemKalenderForm::~TItemKalenderForm() = default;

void TItemKalenderForm::SetUnitsVisible(bool visible)
{
    LEenheden->setVisible(visible);
    SEEenheden->setVisible(visible);
}

bool TItemKalenderForm::UnitsVisible() const
{
    // isVisible would be false until the dialog is on screen; isHidden tells only whether the
    // field was hidden, so the answer holds before showing too.
    return !SEEenheden->isHidden();
}
