/*
 * Builds the form in code and, on OK, runs its checks in a fixed order: empty entry, unequal
 * entries, then the password rules if they were given. Only an entry that passes goes to the
 * owner's callback, and the dialog closes with mrOk after that call has returned. The checks have
 * no return of their own, so they count on RaiseClientError leaving the method.
 */
#include "widgets/Frmresetuserwachtwoord.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "net/Qumoauthcomn.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TResetUserWachtwoordForm::TResetUserWachtwoordForm(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(S("Wachtwoord opnieuw instellen"));
    FGebruiker = Named<QLabel>(S("LGebruiker"), this);
    FWachtwoord = Named<QLineEdit>(S("EWachtwoord"), this);
    FWachtwoord->setEchoMode(QLineEdit::Password);
    FHerhaling = Named<QLineEdit>(S("EHerhaling"), this);
    FHerhaling->setEchoMode(QLineEdit::Password);
    auto* ok = Named<QPushButton>(S("BOK"), S("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, Guarded([this] { BOKClick(); }));
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* form = new QFormLayout;
    form->addRow(S("Gebruiker:"), FGebruiker);
    form->addRow(S("Nieuw wachtwoord:"), FWachtwoord);
    form->addRow(S("Herhaal wachtwoord:"), FHerhaling);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoppen);
}

TResetUserWachtwoordForm::~TResetUserWachtwoordForm() = default;

void TResetUserWachtwoordForm::SetGebruiker(const QString& naam)
{
    FGebruiker->setText(naam);
}

void TResetUserWachtwoordForm::Init(TDataSet& logins)
{
    // The field is looked up only in an open dataset. A closed or empty one, or one without the
    // field, clears the name instead of leaving the previous user's.
    TField* naam = logins.Active() ? logins.FindField(S("U_NAAM")) : nullptr;
    SetGebruiker(naam && !logins.IsEmpty() ? naam->AsString() : QString());
}

void TResetUserWachtwoordForm::SetPasswordRules(const TQumoPasswordOptions& rules)
{
    FRules = rules;
    // Until this is set, BOKClick skips the rules; no method here resets it.
    FCheckRules = true;
}

void TResetUserWachtwoordForm::CentreOnScreen()
{
    // The size must be final first, because the offset comes from rect(). A 400 x 200 dialog on a
    // free area of 1920 x 1080 at the origin moves to 959 - 199 = 760, 539 - 99 = 440.
    adjustSize();
    if (QScreen* target = screen())
        move(target->availableGeometry().center() - rect().center());
}

void TResetUserWachtwoordForm::BOKClick()
{
    if (FWachtwoord->text().isEmpty())
        Qumoutils::RaiseClientError(S("Het wachtwoord mag niet leeg zijn"));
    if (FWachtwoord->text() != FHerhaling->text())
        Qumoutils::RaiseClientError(S("De twee wachtwoorden zijn niet gelijk"));
    // Zero means that the password meets the rules; another result selects the message.
    if (FCheckRules)
        if (const int result = TQumoAuthComn::CheckPolicy(FWachtwoord->text(), FRules))
            Qumoutils::RaiseClientError(TQumoAuthComn::PolicyMessage(result, FRules));
    // An exception from the callback skips the lines below, so both entries stay filled in and the
    // dialog does not close with mrOk.
    if (OnSetPassword)
        OnSetPassword(FWachtwoord->text());
    FWachtwoord->clear();
    FHerhaling->clear();
    SetModalResult(mrOk);
}
