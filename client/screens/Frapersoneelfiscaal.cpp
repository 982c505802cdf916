#include "Frapersoneelfiscaal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

struct TTelling
{
    const char* Name;
    const char* Caption;
    qint32 TPersoneelGezinFiscaal::*Count;
};

constexpr TTelling cTellingen[] = {
    {"edAantalKinderen", "Totaal kinderen", &TPersoneelGezinFiscaal::AantalKinderen},
    {"edAantalValideKinderenTenlaste", "Valide kinderen ten laste", &TPersoneelGezinFiscaal::AantalValideKinderenTenlaste},
    {"edAantalMinderValideKinderenTenLaste", "Mindervalide kinderen ten laste",
     &TPersoneelGezinFiscaal::AantalMinderValideKinderenTenLaste},
    {"edAantalAndereTenlaste", "Andere personen ten laste", &TPersoneelGezinFiscaal::AantalAndereTenlaste},
    {"edAantalAndereValiden", "Validen", &TPersoneelGezinFiscaal::AantalAndereValiden},
    {"edAantalAndereMinderValiden", "Mindervaliden", &TPersoneelGezinFiscaal::AantalAndereMinderValiden},
    {"edAantal65", "Ascendenten/zijverwanten 65+", &TPersoneelGezinFiscaal::Aantal65},
    {"edAantal65Valide", "Valide ascendenten/zijverwanten 65+", &TPersoneelGezinFiscaal::Aantal65Valide},
    {"edAantal65Mindervalide", "Mindervalide ascendenten/zijverwanten 65+",
     &TPersoneelGezinFiscaal::Aantal65Mindervalide},
    {"edTotaalValidenTenLaste", "Totaal validen ten laste", &TPersoneelGezinFiscaal::TotaalValidenTenLaste},
    {"edTotaalMinderValidenTenlaste", "Totaal mindervaliden ten laste",
     &TPersoneelGezinFiscaal::TotaalMinderValidenTenlaste},
    {"edZorgbehoevendTenLaste", "Zorgbehoevenden ten laste", &TPersoneelGezinFiscaal::ZorgbehoevendTenLaste},
};

} // namespace

TPersoneelFiscaalFrame::TPersoneelFiscaalFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPersoneelFiscaalFrame"));
    auto* layout = new QFormLayout(this);
    for (const TTelling& telling : cTellingen) {
        auto* edit = Named<QLineEdit>(QString::fromLatin1(telling.Name), this);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(60);
        auto* label = new QLabel(QString::fromUtf8(telling.Caption), this);
        label->setBuddy(edit);
        layout->addRow(label, edit);
        FEdits.append(edit);
    }
    ShowCounts();
}

TPersoneelFiscaalFrame::~TPersoneelFiscaalFrame() = default;

void TPersoneelFiscaalFrame::Calculate(TDataSet* aDataSet, const QDate& aSysteemDatum)
{
    FFiscaal = TPersonaUtils::CalculateFiscaal(aDataSet, aSysteemDatum);
    ShowCounts();
}

void TPersoneelFiscaalFrame::ShowCounts()
{
    for (int i = 0; i < FEdits.size(); ++i)
        FEdits.at(i)->setText(QString::number(FFiscaal.*cTellingen[i].Count));
}
