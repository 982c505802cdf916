#include "Frmnieuwegemeente.h"

#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNieuweGemeenteForm::TNieuweGemeenteForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("Nieuwe buitenlandse gemeente"));
    FGemeente = Named<QLineEdit>(QStringLiteral("EGemeente"), this);
    FGemeente->setMaxLength(50);
    FPostNummer = Named<QLineEdit>(QStringLiteral("EPostNummer"), this);
    FPostNummer->setMaxLength(10);
    FLand = Named<QLabel>(QStringLiteral("LLand"), this);
    auto* grid = new QGridLayout();
    const auto row = [this, grid](int line, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, line, 0);
        grid->addWidget(field, line, 1);
    };
    row(0, QStringLiteral("Land"), FLand);
    row(1, QStringLiteral("&Gemeente"), FGemeente);
    row(2, QStringLiteral("&Postnummer"), FPostNummer);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(380, 150);
}

TNieuweGemeenteForm::~TNieuweGemeenteForm() = default;

QString TNieuweGemeenteForm::Gemeente() const
{
    return FGemeente->text();
}

void TNieuweGemeenteForm::SetGemeente(const QString& gemeente)
{
    FGemeente->setText(gemeente);
    FGemeente->setCursorPosition(int(gemeente.size()));
}

QString TNieuweGemeenteForm::PostCode() const
{
    return FPostNummer->text();
}

void TNieuweGemeenteForm::SetPostCode(const QString& postCode)
{
    FPostNummer->setText(postCode);
    FPostNummer->setCursorPosition(int(postCode.size()));
}

QString TNieuweGemeenteForm::Land() const
{
    return FLand->text();
}

void TNieuweGemeenteForm::SetLand(const QString& land)
{
    FLand->setText(land);
}
