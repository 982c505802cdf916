/*
 * Turns a voucher face value and a count into FBedrag. The radio buttons and the spin box both
 * report to Herbereken, which recomputes the amount from the current widgets, enables or disables
 * OK and then calls the BedragGewijzigd hook. The voucher number is plain text that plays no part
 * in the amount.
 */
#include "Dlgvwoopleidingscheques.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int cMinAantal = 1;
constexpr int cMaxAantal = 100;

} // namespace

TVWOOpleidingsChequesForm::TVWOOpleidingsChequesForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("VWOOpleidingsChequesForm"));
    setWindowTitle(S("Bedrag in opleidingscheques"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FForm = form;
    layout->addLayout(form);

    // No face value is chosen at the start: the buttons are not exclusive
    // until one is clicked, so none is checked.
    auto* waarden = new QHBoxLayout;
    auto* groep = new QButtonGroup(this);
    const auto radio = [&](const char* caption, const char* objectName) {
        auto* button = Named<QRadioButton>(S(objectName), S(caption), this);
        groep->addButton(button);
        waarden->addWidget(button);
        // Switching from one value to another toggles two buttons and so runs Herbereken twice;
        // that does no harm, as it keeps no running total.
        connect(button, &QRadioButton::toggled, this, [this] { Herbereken(); });
        return button;
    };
    RB5 = radio("&5 €", "RB5");
    RB10 = radio("&10 €", "RB10");
    RB25 = radio("&25 €", "RB25");
    form->addRow(S("Bedrag cheque:"), waarden);

    SEAantal = new QSpinBox(this);
    SEAantal->setObjectName(S("SEAantal"));
    SEAantal->setRange(cMinAantal, cMaxAantal);
    // Set before the signal is connected: Herbereken uses BOK, which is still null at this point.
    SEAantal->setValue(cMinAantal);
    connect(SEAantal, &QSpinBox::valueChanged, this, [this] { Herbereken(); });
    form->addRow(S("Aantal cheques"), SEAantal);

    EDNummer = new QLineEdit(this);
    EDNummer->setObjectName(S("EDNummer"));
    form->addRow(S("Nummer cheques"), EDNummer);

    BOK = AddOkButton(S("&OK"), S("BOK"), [this] {
        if (FBedrag > 0)
            accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    // Gives OK its disabled start state. A virtual call from a constructor does not reach a
    // derived class, so an override of BedragGewijzigd misses this first call.
    Herbereken();
}

void TVWOOpleidingsChequesForm::Herbereken()
{
    int waarde = 0;
    if (RB5->isChecked())
        waarde = 5;
    else if (RB10->isChecked())
        waarde = 10;
    else if (RB25->isChecked())
        waarde = 25;
    // Three vouchers of 10 give 30, and the largest amount is 25 x 100 = 2500. Without a face
    // value the product is 0, which disables OK.
    FBedrag = waarde * SEAantal->value();
    BOK->setEnabled(FBedrag > 0);
    BedragGewijzigd();
}

void TVWOOpleidingsChequesForm::SetAantal(int aantal)
{
    // The spin box clamps to its range, so 250 becomes 100.
    if (aantal > 0)
        SEAantal->setValue(aantal);
}

int TVWOOpleidingsChequesForm::GetAantal() const
{
    return SEAantal->value();
}

void TVWOOpleidingsChequesForm::SetNummer(const QString& nummer)
{
    EDNummer->setText(nummer);
}

QString TVWOOpleidingsChequesForm::GetNummer() const
{
    return EDNummer->text();
}
