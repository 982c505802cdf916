/*
 * Lets the user enter the ordering account, file name, message and, for the European type, the BIC
 * of a payment file. Each change of the account looks up the BIC, and changes of the account, BIC
 * or file name decide again whether Ok is enabled. The caller sets the European flag, then calls
 * InitDialog with the data module, and only then sets the account, since the lookup uses both.
 */
#include "Dlgcodaimextragegevens.h"

#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "checks/Bankiban.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Two letters, two digits, then 3, 7 and 2 digits; the hyphens only show.
constexpr auto cRekeningMasker = "AA99-999-9999999-99;_";
} // namespace

TCodaIMExtraGegevensForm::TCodaIMExtraGegevensForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Selecteer het bankrekeningnummer en geef een bestandsnaam"));
    FRekening = Named<QLineEdit>(S("EDRekening"), this);
    // An "A" takes a letter and a "9" a digit. The hyphens are part of what text() returns, even
    // for an empty edit, so the account is read through Getrekening.
    FRekening->setInputMask(S(cRekeningMasker));
    FBestandsnaam = Named<QLineEdit>(S("EDBestandsnaam"), this);
    FKiesBestand = Named<QToolButton>(S("BKiesBestand"), this);
    FKiesBestand->setText(S("..."));
    FMededeling = Named<QLineEdit>(S("EDMededeling"), this);
    FMededeling->setMaxLength(MaxMededeling);
    FBICLabel = Named<QLabel>(S("LBIC"), S("BIC"), this);
    FBIC = Named<QLineEdit>(S("EDBIC"), this);

    auto* bestand = new QHBoxLayout();
    bestand->addWidget(FBestandsnaam, 1);
    bestand->addWidget(FKiesBestand);
    auto* form = new QFormLayout();
    form->addRow(S("Rekeningnummer"), FRekening);
    form->addRow(S("Bestandsnaam"), bestand);
    form->addRow(S("Mededeling"), FMededeling);
    form->addRow(FBICLabel, FBIC);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FOk = Basescreens::AddButton(this, buttons, S("Ok"), S("BOk"), true);
    FCancel = Basescreens::AddButton(this, buttons, S("Cancel"), S("BCancel"));
    layout->addLayout(buttons);

    connect(FRekening, &QLineEdit::textChanged, this, Guarded([this] { RekeningChanged(); }));
    connect(FBIC, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(FBestandsnaam, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(FKiesBestand, &QToolButton::clicked, this, Guarded([this] {
        const QString name = QFileDialog::getSaveFileName(this, S("Gef bestandsnaam"), FBestandsnaam->text());
        if (!name.isEmpty())
            FBestandsnaam->setText(name);
    }));
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(520, 200);
    Basescreens::CenterOnMainWindow(*this);
    // A first pass without a module: the flag is still false, so the BIC row is hidden and Ok
    // starts disabled.
    InitDialog();
}

// SetEuropees only stores the flag, so this must be called after it to update the BIC row and Ok.
// A null module keeps the one set earlier.
void TCodaIMExtraGegevensForm::InitDialog(TQumoAdminDataModule* dataModule)
{
    if (dataModule)
        FDataModule = dataModule;
    FBICLabel->setVisible(FEuropees);
    FBIC->setVisible(FEuropees);
    UpdateOk();
}

// Overwrites the BIC at each change of the account, also one typed by hand. Without a bank table
// the BIC is emptied, and the user has to enter it.
void TCodaIMExtraGegevensForm::RekeningChanged()
{
    if (FEuropees) {
        TIBANData* banken = FDataModule ? FDataModule->GetIBanData() : nullptr;
        FBIC->setText(banken ? banken->BIBANToBIC(Getrekening()) : QString());
    }
    // Still needed after the setText above, which emits nothing when the BIC stays the same and is
    // skipped for the non-European type.
    UpdateOk();
}

void TCodaIMExtraGegevensForm::UpdateOk()
{
    FOk->setEnabled(!FBestandsnaam->text().isEmpty() && !Getrekening().isEmpty()
                    && (!FEuropees || !FBIC->text().isEmpty()));
}

QString TCodaIMExtraGegevensForm::GetBestandsnaam() const
{
    return FBestandsnaam->text();
}

void TCodaIMExtraGegevensForm::SetBestandsnaam(const QString& value)
{
    FBestandsnaam->setText(value);
}

// "BE68-539-0075470-34" gives "BE68539007547034". An empty edit holds just the hyphens and gives
// an empty text, which UpdateOk tests.
QString TCodaIMExtraGegevensForm::Getrekening() const
{
    return FRekening->text().remove(QLatin1Char('-')).trimmed();
}

void TCodaIMExtraGegevensForm::SetRekening(const QString& value)
{
    // The mask puts the hyphens back into the compact text. A changed text runs RekeningChanged,
    // so a BIC set before this call is replaced for the European type.
    FRekening->setText(Bankiban::TrimIban(value));
}

QString TCodaIMExtraGegevensForm::GetMededeling() const
{
    return FMededeling->text();
}

void TCodaIMExtraGegevensForm::SetMededeling(const QString& value)
{
    FMededeling->setText(value.left(MaxMededeling));
}

QString TCodaIMExtraGegevensForm::GetBIC() const
{
    return FBIC->text();
}

void TCodaIMExtraGegevensForm::SetBIC(const QString& value)
{
    FBIC->setText(value);
}
