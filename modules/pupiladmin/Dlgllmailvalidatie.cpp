/*
 * Provides two forms for mailing about a validation: one to edit recipient, subject and body, one
 * to pick a recipient from radio buttons. Both only collect input; the caller fills them through
 * the setters, runs them, checks for mrOk and reads the getters. In the first form one action
 * carries the enabled state and the confirmation, and the button follows it.
 */
#include "Dlgllmailvalidatie.h"

#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// --- TLLMailValidatieForm

TLLMailValidatieForm::TLLMailValidatieForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Opmerking validatie"));
    FNaar = Named<QLineEdit>(S("ENaar"), this);
    FOnderwerp = Named<QLineEdit>(S("EOnderwerp"), this);
    FBody = Named<QPlainTextEdit>(S("MMBody"), this);
    FStuur = Named<QAction>(S("AStuurEmail"), S("&Stuur e-mail"), this);
    // The result is set by the action, so the button and a caller that triggers AStuurEmail end
    // the form in the same way.
    connect(FStuur, &QAction::triggered, this, [this] { SetModalResult(mrOk); });
    auto* stuur = Named<QPushButton>(S("BStuurEmail"), S("&Stuur e-mail"), this);
    connect(stuur, &QPushButton::clicked, FStuur, &QAction::trigger);
    // A plain push button does not follow an action by itself, so its enabled state is copied at
    // each change of the action.
    connect(FStuur, &QAction::changed, stuur, [stuur, this] { stuur->setEnabled(FStuur->isEnabled()); });
    connect(FNaar, &QLineEdit::textChanged, this, [this] { UpdateStuur(); });
    connect(FOnderwerp, &QLineEdit::textChanged, this, [this] { UpdateStuur(); });
    connect(FBody, &QPlainTextEdit::textChanged, this, [this] { UpdateStuur(); });

    auto* form = new QFormLayout;
    form->addRow(S("&Naar"), FNaar);
    form->addRow(S("&Onderwerp"), FOnderwerp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FBody, 1);
    layout->addWidget(stuur, 0, Qt::AlignRight);
    resize(480, 360);
    // Empty fields send no textChanged, so the disabled starting state has to be set here.
    UpdateStuur();
}

void TLLMailValidatieForm::setontvanger(const QString& text)
{
    FNaar->setText(text);
}

void TLLMailValidatieForm::setonderwerp(const QString& text)
{
    FOnderwerp->setText(text);
}

void TLLMailValidatieForm::setbody(const QString& text)
{
    FBody->setPlainText(text);
}

QString TLLMailValidatieForm::getontvanger() const
{
    return FNaar->text();
}

QString TLLMailValidatieForm::getonderwerp() const
{
    return FOnderwerp->text();
}

QString TLLMailValidatieForm::getbody() const
{
    return FBody->toPlainText();
}

void TLLMailValidatieForm::UpdateStuur()
{
    // Only emptiness is tested: a single space counts as filled, and the form of the address is
    // not checked.
    FStuur->setEnabled(!FNaar->text().isEmpty() && !FOnderwerp->text().isEmpty() && !FBody->toPlainText().isEmpty());
}

// --- TLLValidatieMailenNaarForm

TLLValidatieMailenNaarForm::TLLValidatieMailenNaarForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("E-mail sturen naar"));
    FOntvangers = Named<QGroupBox>(S("RGOntvangers"), S("Selecteer ontvanger"), this);
    // The group box lays out the radio buttons, while FGroep makes them exclusive and answers
    // which one is checked.
    FRadios = new QVBoxLayout(FOntvangers);
    FGroep = new QButtonGroup(this);
    FGroep->setExclusive(true);
    auto* ok = Named<QPushButton>(S("BOK"), S("&OK"), this);
    connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FOntvangers, 1);
    layout->addLayout(knoppen);
}

void TLLValidatieMailenNaarForm::setontvangers(const QStringList& ontvangers)
{
    // Items are added to those already there, so a second call extends the list. None is checked
    // beforehand, which means OK can be pressed without a choice.
    for (const QString& ontvanger : ontvangers) {
        auto* radio = new QRadioButton(ontvanger, FOntvangers);
        FGroep->addButton(radio);
        FRadios->addWidget(radio);
    }
}

QString TLLValidatieMailenNaarForm::getontvanger() const
{
    QAbstractButton* gekozen = FGroep->checkedButton();
    // The caption doubles as the value, so the caller gets back the text it passed in; an empty
    // result after mrOk means nothing was chosen.
    return gekozen != nullptr ? gekozen->text() : QString();
}
