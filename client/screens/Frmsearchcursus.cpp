#include "Frmsearchcursus.h"

#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSearchCursusNrForm::TSearchCursusNrForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Cursus zoeken op cursusnummer"));
    FPType = Named<QWidget>(QStringLiteral("PType"), this);
    FRGSearch = Named<QGroupBox>(QStringLiteral("RGSearch"), QStringLiteral("Zoeken naar"), FPType);
    FSearchButtons = new QButtonGroup(this);
    auto* groupLayout = new QVBoxLayout(FRGSearch);
    const char* captions[] = {"&Zerozu cursusnummer", "&M@trix cursusnummer"};
    for (int i = 0; i < 2; ++i) {
        auto* button = Named<QRadioButton>(QStringLiteral("RBSearch%1").arg(i),
                                           QString::fromUtf8(captions[i]), FRGSearch);
        FSearchButtons->addButton(button, i);
        groupLayout->addWidget(button);
    }
    FSearchButtons->button(stZerozu)->setChecked(true);
    auto* typeLayout = new QVBoxLayout(FPType);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    typeLayout->addWidget(FRGSearch);

    FNr = Named<QLineEdit>(QStringLiteral("ENr"), this);
    FNr->setMaxLength(10);
    FNr->installEventFilter(this);
    auto* nrLabel = new QLabel(QStringLiteral("&Cursusnummer"), this);
    nrLabel->setBuddy(FNr);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPType);
    auto* nrRow = new QHBoxLayout();
    nrRow->addWidget(nrLabel);
    nrRow->addWidget(FNr, 1);
    layout->addLayout(nrRow);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(360, 200);
}

TSearchCursusNrForm::~TSearchCursusNrForm() = default;

QString TSearchCursusNrForm::NR() const
{
    return FNr->text();
}

void TSearchCursusNrForm::SetNR(const QString& nr)
{
    FNr->setText(nr);
}

TSearchType TSearchCursusNrForm::ST() const
{
    if (FUseVWO)
        return stDavinci;
    return FSearchButtons->checkedId() == stMatrix ? stMatrix : stZerozu;
}

void TSearchCursusNrForm::SetST(TSearchType type)
{
    if (QAbstractButton* button = FSearchButtons->button(type))
        button->setChecked(true);
}

void TSearchCursusNrForm::SetUseVWO(bool value)
{
    FUseVWO = value;
    FPType->setVisible(!value);
}

bool TSearchCursusNrForm::AcceptNrChar(QChar& c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'f') {
        c = c.toUpper();
        return true;
    }
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || u == u'\t' || u == u'\n' || u == u'\r'
        || u == 0 || u == 127;
}

bool TSearchCursusNrForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FNr && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1) {
            QChar c = text.at(0);
            if (!AcceptNrChar(c))
                return true;
            if (c != text.at(0) && !(key->modifiers() & ~Qt::ShiftModifier)) {
                FNr->insert(QString(c));
                return true;
            }
        }
    }
    return TQumoForm::eventFilter(watched, event);
}
