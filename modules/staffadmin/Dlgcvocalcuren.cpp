/*
 * Turns course hours and a period into hours per week while the user types. Each text change in
 * one of the three edits leads to Bereken, which reads the hours with ReadUren, leaves the sum to
 * Opdrachtregels and puts the outcome in both FUren and the result label. The two are set
 * together, so "(onbekend)" on screen goes with 0 in Uren().
 */
#include "Dlgcvocalcuren.h"
#include "Opdrachtregels.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The hours text as a fixed-point number with 4 decimals; a comma counts as
// the decimal point. Nothing for a text that is no number.
std::optional<Currency> ReadUren(const QString& text)
{
    // "12,5" becomes 12.5. "1.234,5" turns into "1.234.5", which is no number, so thousands
    // separators are not accepted.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        return std::nullopt;
    return Currency::FromDouble(value);
}
} // namespace

TCVOCalcUrenForm::TCVOCalcUrenForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("CVOCalcUrenForm"));
    setWindowTitle(S("Bereken aantal uren opdracht"));
    auto* form = new QFormLayout;
    FEDUren = Named<QLineEdit>(S("EDUren"), this);
    auto* urenLabel = new QLabel(S("Aantal &uren cursus"), this);
    urenLabel->setBuddy(FEDUren);
    form->addRow(urenLabel, FEDUren);
    FVan = Named<TQumoDBDateEdit>(S("EDVan"), this);
    auto* vanLabel = new QLabel(S("&Van"), this);
    vanLabel->setBuddy(FVan);
    form->addRow(vanLabel, FVan);
    FTot = Named<TQumoDBDateEdit>(S("EDTot"), this);
    auto* totLabel = new QLabel(S("&Tot"), this);
    totLabel->setBuddy(FTot);
    form->addRow(totLabel, FTot);
    FResultaat = Named<QLabel>(S("LResultaat"), S("(onbekend)"), this);
    form->addRow(new QLabel(S("Resultaat"), this), FResultaat);
    AddOkButton();
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ButtonRow());
    for (QLineEdit* edit : {FEDUren, static_cast<QLineEdit*>(FVan), static_cast<QLineEdit*>(FTot)})
        connect(edit, &QLineEdit::textChanged, this, [this] { Bereken(); });
}

TCVOCalcUrenForm::~TCVOCalcUrenForm() = default;

void TCVOCalcUrenForm::SetAto4(bool on)
{
    // Disabling stops typing only; SetDatums still fills the dates in this mode.
    FAto4 = on;
    FVan->setEnabled(!on);
    FTot->setEnabled(!on);
}

void TCVOCalcUrenForm::SetDatums(const QDate& van, const QDate& tot)
{
    FVan->SetDate(van);
    FTot->SetDate(tot);
    // Setting the dates one by one may compute with a new start and an old end. This last call
    // settles the result with both in place.
    Bereken();
}

QDate TCVOCalcUrenForm::Van() const
{
    return FVan->Date();
}

QDate TCVOCalcUrenForm::Tot() const
{
    return FTot->Date();
}

void TCVOCalcUrenForm::Bereken()
{
    // Reset first, so the early return below cannot leave an earlier result behind.
    FUren = Currency();
    const std::optional<Currency> uren = ReadUren(FEDUren->text());
    std::optional<Currency> result;
    if (uren)
        result = Opdrachtregels::CursusUrenPerWeek(*uren, Van(), Tot());
    if (!result) {
        FResultaat->setText(S("(onbekend)"));
        return;
    }
    FUren = *result;
    // The label shows three decimals, padded to six characters: 2.5 hours gives " 2.500". Uren()
    // keeps the fourth decimal.
    FResultaat->setText(Sysutils::Format(S("%6.3f"), {double(FUren.Raw()) / double(Currency::Scale)}));
}
