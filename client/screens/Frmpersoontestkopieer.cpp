#include "Frmpersoontestkopieer.h"

#include "Pickerbasis.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPersoonTestKopieerForm::TPersoonTestKopieerForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(QStringLiteral("PS Evaluatieformulieren Nieuwe evaluatie maken dmv bestaande fiche"));
    FCode = new QLineEdit(this);
    FCode->setObjectName(QStringLiteral("ECode"));
    FCode->setMaxLength(MaxCode);
    FOmschrijving = new QLineEdit(this);
    FOmschrijving->setObjectName(QStringLiteral("EOmschrijving"));
    FOmschrijving->setMaxLength(MaxOmschrijving);
    auto* fields = new QFormLayout();
    fields->addRow(QStringLiteral("&Code"), FCode);
    fields->addRow(QStringLiteral("&Omschrijving"), FOmschrijving);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TPersoonTestKopieerForm::~TPersoonTestKopieerForm() = default;

QString TPersoonTestKopieerForm::Code() const
{
    return FCode->text();
}

void TPersoonTestKopieerForm::SetCode(const QString& code)
{
    FCode->setText(code);
}

QString TPersoonTestKopieerForm::Omschrijving() const
{
    return FOmschrijving->text();
}

void TPersoonTestKopieerForm::SetOmschrijving(const QString& omschrijving)
{
    FOmschrijving->setText(omschrijving);
}
