#include "Dlgfloatinputbox.h"

#include "comn/Qumoutils.h"
#include "widgets/Qumodlg.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TFloatInputBoxDlg::TFloatInputBoxDlg(QWidget* parent) : TQumoForm(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    LMsg = new QLabel(QStringLiteral("Geef een waarde in:"), this);
    LMsg->setObjectName(QStringLiteral("LMsg"));
    CEBedrag = new QLineEdit(this);
    CEBedrag->setObjectName(QStringLiteral("CEBedrag"));
    CEBedrag->setAlignment(Qt::AlignRight);
    auto* validator = new QDoubleValidator(CEBedrag);
    QLocale locale(QLocale::Dutch, QLocale::Belgium);
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(locale);
    CEBedrag->setValidator(validator);
    CEBedrag->installEventFilter(this);
    bOK = new QPushButton(QStringLiteral("&OK"), this);
    bOK->setObjectName(QStringLiteral("bOK"));
    bAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    bAnnuleren->setObjectName(QStringLiteral("bAnnuleren"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LMsg);
    layout->addWidget(CEBedrag);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOK);
    buttons->addWidget(bAnnuleren);
    layout->addLayout(buttons);

    connect(bOK, &QPushButton::clicked, this, Guarded([this] { bOKClick(); }));
    connect(bAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetValue(0);
}

TFloatInputBoxDlg::~TFloatInputBoxDlg() = default;

double TFloatInputBoxDlg::GetValue() const
{
    QString text = CEBedrag->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

void TFloatInputBoxDlg::SetValue(double value)
{
    CEBedrag->setText(QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void TFloatInputBoxDlg::SetTitle(const QString& title)
{
    setWindowTitle(title);
    SetCaption(title);
}

void TFloatInputBoxDlg::SetMessage(const QString& message)
{
    LMsg->setText(message);
}

void TFloatInputBoxDlg::SetColor(const QColor& color)
{
    CEBedrag->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(color.name()));
}

void TFloatInputBoxDlg::bOKClick()
{
    if (CEBedrag->text().isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Bij keuze ok moet een waarde ingevuld zijn."));
    SetModalResult(mrOk);
}

bool TFloatInputBoxDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CEBedrag && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunUserAction([this] { bOKClick(); });
            return true;
        }
    }
    return TQumoForm::eventFilter(watched, event);
}
