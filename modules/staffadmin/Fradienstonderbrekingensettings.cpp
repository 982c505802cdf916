#include "Fradienstonderbrekingensettings.h"

#include "Frmpersoneeldo.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "widgets/Dbcontrols.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Frmpersoneeldo;

TDienstOnderbrekingenSettingsFrame::TDienstOnderbrekingenSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TDienstOnderbrekingenSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* periode = Named<QGroupBox>(S("GBPeriode"), S("Periode"), this);
    auto* rows = new QVBoxLayout(periode);
    const struct
    {
        const char* Name;
        const char* Caption;
    } buttons[] = {{"RBAlle", "Alle DienstOnderbrekingen"},
                   {"RBBeginSchooljaar", "DienstOnderbrekingen tussen de start van het schooljaar en de werkdatum"},
                   {"RBHuidigSchooljaar", "Alle DienstOnderbrekingen in dit schooljaar"},
                   {"RBHuidig", "Alle DienstOnderbrekingen op werkdatum"},
                   {"RBCustom", "DienstOnderbrekingen gedurende deze periode:"}};
    for (int i = 0; i < 5; ++i) {
        FRB[i] = Named<QRadioButton>(S(buttons[i].Name), S(buttons[i].Caption), periode);
        rows->addWidget(FRB[i]);
        connect(FRB[i], &QRadioButton::toggled, this, [this] { EnableDates(); });
    }
    auto* dates = new QFormLayout;
    FCustomBegin = Named<TQumoDBDateEdit>(S("DECustomBegin"), periode);
    FCustomEind = Named<TQumoDBDateEdit>(S("DECustomEind"), periode);
    dates->addRow(S("&Van"), FCustomBegin);
    dates->addRow(S("&Tot"), FCustomEind);
    rows->addLayout(dates);
    layout->addWidget(periode);
    FOfferRL2 = Named<QCheckBox>(S("CBOfferRL2"),
                                 S("Aanbieden RL&2 na wijzigingen officiële dienstonderbreking"), this);
    FOfferAllInst = Named<QCheckBox>(
        S("CBOfferAllInst"),
        S("Aanbieden aanmaken RL2 voor alle instellingen waarin personeelslid actief is"), this);
    layout->addWidget(FOfferRL2);
    layout->addWidget(FOfferAllInst);
    layout->addStretch(1);
    EnableDates();
}

TDienstOnderbrekingenSettingsFrame::~TDienstOnderbrekingenSettingsFrame() = default;

QString TDienstOnderbrekingenSettingsFrame::GetTabCaption()
{
    return S("DienstOnderbrekingen");
}

TPersoneelDOForm* TDienstOnderbrekingenSettingsFrame::Screen() const
{
    return FormAs<TPersoneelDOForm>();
}

void TDienstOnderbrekingenSettingsFrame::Init() {}

void TDienstOnderbrekingenSettingsFrame::Final() {}

void TDienstOnderbrekingenSettingsFrame::EnableDates()
{
    const bool custom = FRB[opCustom]->isChecked();
    FCustomBegin->setEnabled(custom);
    FCustomEind->setEnabled(custom);
}

int TDienstOnderbrekingenSettingsFrame::CheckedPeriode() const
{
    int checked = -1;
    for (int i = 0; i < int(FRB.size()); ++i)
        if (FRB[i]->isChecked())
            checked = i;
    return checked;
}

void TDienstOnderbrekingenSettingsFrame::Load()
{
    if (TPersoneelDOForm* screen = Screen()) {
        FRB[screen->DOPeriode()]->setChecked(true);
        if (screen->DOPeriode() == opCustom) {
            FCustomBegin->SetDate(screen->CustomBeginDatum());
            FCustomEind->SetDate(screen->CustomEindDatum());
        }
    }
    FOfferRL2->setChecked(OfferRL2());
    FOfferAllInst->setChecked(OfferAllInst());
    EnableDates();
}

bool TDienstOnderbrekingenSettingsFrame::Modified()
{
    bool modified = FOfferRL2->isChecked() != OfferRL2() || FOfferAllInst->isChecked() != OfferAllInst();
    if (TPersoneelDOForm* screen = Screen()) {
        modified = modified || CheckedPeriode() != int(screen->DOPeriode());
        modified = modified
                   || (FRB[opCustom]->isChecked()
                       && (FCustomBegin->Date() != screen->CustomBeginDatum()
                           || FCustomEind->Date() != screen->CustomEindDatum()));
    }
    return modified;
}

void TDienstOnderbrekingenSettingsFrame::Save()
{
    if (TPersoneelDOForm* screen = Screen()) {
        if (FRB[opCustom]->isChecked())
            screen->SetCustomDatums(FCustomBegin->Date(), FCustomEind->Date());
        const int periode = CheckedPeriode();
        if (periode >= 0)
            screen->SetDOPeriode(TLoopbaanPeriode(periode));
    }
    OfferRL2() = FOfferRL2->isChecked();
    OfferAllInst() = FOfferAllInst->isChecked();
}
