#include "Frmerrorlist.h"

#include "Pickerbasis.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TErrorListForm::TErrorListForm(QWidget* parent) : TQumoForm(parent)
{
    FMemo = Named<QPlainTextEdit>(QStringLiteral("MemoFouten"), this);
    FMemo->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo, 1);
    auto* buttons = new QHBoxLayout();
    FAfdrukken =
        Basescreens::AddButton(this, buttons, QStringLiteral("&Afdrukken"), QStringLiteral("BAfdrukken"));
    FAfdrukken->setVisible(false);
    buttons->addStretch();
    FSluiten =
        Basescreens::AddButton(this, buttons, QStringLiteral("&Sluiten"), QStringLiteral("BSluiten"), true);
    layout->addLayout(buttons);
    connect(FSluiten, &QPushButton::clicked, this, [this] { close(); });
    resize(600, 400);
}

TErrorListForm::~TErrorListForm() = default;

QStringList TErrorListForm::Lines() const
{
    const QString text = FMemo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TErrorListForm::SetLines(const QStringList& lines)
{
    FMemo->setPlainText(lines.join(QLatin1Char('\n')));
}

void TErrorListForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    TQumoForm::keyPressEvent(event);
}
