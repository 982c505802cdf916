/*
 * Builds a preference page and moves its values between the widgets and two stores: the period
 * lives in the screen found through Screen(), the two offers behind the references that OfferRL2()
 * and OfferAllInst() return. Load fills the widgets, Modified compares them with the stores, and
 * Save writes them back. Without a screen the period is skipped, while the check boxes still work.
 */
#include "Fradienstonderbrekingensettings.h"

#include "Frmpersoneeldo.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Frmpersoneeldo;

TDienstOnderbrekingenSettingsFrame::TDienstOnderbrekingenSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TDienstOnderbrekingenSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    FPeriode = std::make_unique<TPeriodeKeuze>(
        this,
        std::array<TPeriodeKeuze::TKnop, 5>{
            {{"RBAlle", "Alle DienstOnderbrekingen"},
             {"RBBeginSchooljaar", "DienstOnderbrekingen tussen de start van het schooljaar en de werkdatum"},
             {"RBHuidigSchooljaar", "Alle DienstOnderbrekingen in dit schooljaar"},
             {"RBHuidig", "Alle DienstOnderbrekingen op werkdatum"},
             {"RBCustom", "DienstOnderbrekingen gedurende deze periode:"}}});
    layout->addWidget(FPeriode->Box());
    // The ampersand turns the 2 into the keyboard shortcut; the label itself reads RL2.
    FOfferRL2 = Named<QCheckBox>(S("CBOfferRL2"),
                                 S("Aanbieden RL&2 na wijzigingen officiële dienstonderbreking"), this);
    FOfferAllInst = Named<QCheckBox>(
        S("CBOfferAllInst"),
        S("Aanbieden aanmaken RL2 voor alle instellingen waarin personeelslid actief is"), this);
    layout->addWidget(FOfferRL2);
    layout->addWidget(FOfferAllInst);
    layout->addStretch(1);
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

void TDienstOnderbrekingenSettingsFrame::Load()
{
    // Without a screen the period buttons stay as they were; the offers below do not depend on it.
    if (TPersoneelDOForm* screen = Screen())
        FPeriode->Load(screen->DOPeriode(), screen->CustomBeginDatum(), screen->CustomEindDatum());
    FOfferRL2->setChecked(OfferRL2());
    FOfferAllInst->setChecked(OfferAllInst());
}

bool TDienstOnderbrekingenSettingsFrame::Modified()
{
    // One differing box is enough: the || further down then skips the period comparison.
    bool modified = FOfferRL2->isChecked() != OfferRL2() || FOfferAllInst->isChecked() != OfferAllInst();
    if (TPersoneelDOForm* screen = Screen())
        modified = modified || FPeriode->Modified(screen->DOPeriode(), screen->CustomBeginDatum(),
                                                  screen->CustomEindDatum());
    return modified;
}

void TDienstOnderbrekingenSettingsFrame::Save()
{
    // The period goes back through the screen's own setter, passed as a member pointer, whereas
    // the offers are assigned directly.
    if (TPersoneelDOForm* screen = Screen())
        FPeriode->Save(*screen, &TPersoneelDOForm::SetDOPeriode);
    OfferRL2() = FOfferRL2->isChecked();
    OfferAllInst() = FOfferAllInst->isChecked();
}
