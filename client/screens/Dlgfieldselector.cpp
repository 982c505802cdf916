/*
 * Lets the user pick one name from a list. The caller fills the names, calls init to copy them
 * into the list widget, runs the dialog and reads the choice with getitem. Names added after init
 * don't reach the list.
 */
#include "Dlgfieldselector.h"

#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFieldSelectorForm::TFieldSelectorForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Selecteer veld"));
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    FList = Named<QListWidget>(QStringLiteral("LBVelden"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FList, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FToevoegen = Basescreens::AddButton(this, buttons, QStringLiteral("&Toevoegen"),
                                        QStringLiteral("BToevoegen"), true);
    layout->addLayout(buttons);
    connect(FToevoegen, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
    resize(300, 400);
    Basescreens::CenterOnScreen(*this);
}

TFieldSelectorForm::~TFieldSelectorForm() = default;

void TFieldSelectorForm::init()
{
    // Appends to what the list already holds, so a second call would show the names twice.
    FList->addItems(FFields);
}

QString TFieldSelectorForm::getitem() const
{
    // Nothing here requires a current row before confirming, so callers can get an empty text even
    // after mrOk.
    const QListWidgetItem* item = FList->currentItem();
    return item ? item->text() : QString();
}
