/*
 * Builds a settings page with one group of three exclusive radio buttons, the first of them
 * checked. The public constructor hands its fixed object name and caption to the protected one,
 * which does the building, so a derived page gets the same controls under its own name.
 */
#include "Fralesverdelingdetailssettings.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TLesverdelingDetailsSettingsFrame::TLesverdelingDetailsSettingsFrame(QWidget* parent)
    : TLesverdelingDetailsSettingsFrame(parent, S("LesverdelingDetailsSettingsFrame"), S("Leerkrachtenverdeling"))
{
}

TLesverdelingDetailsSettingsFrame::TLesverdelingDetailsSettingsFrame(QWidget* parent, const QString& objectName,
                                                                     const QString& caption)
    : TFormSettingsFrame(parent), FCaption(caption)
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    auto* groep = Named<QGroupBox>(S("RGNiveau"), S("Selectie leerlinggroepen standaard op niveau"), this);
    auto* keuzes = new QVBoxLayout(groep);
    // Makes the three buttons exclusive; the box owns the group, so it goes when the page goes.
    auto* knoppen = new QButtonGroup(groep);
    // Captures by reference, which holds because it is called only within this constructor.
    const auto keuze = [&](const char* tekst, const char* naam) {
        auto* knop = Named<QRadioButton>(S(naam), S(tekst), groep);
        knoppen->addButton(knop);
        keuzes->addWidget(knop);
        return knop;
    };
    FRBKlas = keuze("Klas", "RBKlas");
    FRBKlasgroepen = keuze("Klasgroepen", "RBKlasgroepen");
    FRBLeseenheden = keuze("Leseenheden", "RBLeseenheden");
    // Without this no level would be chosen at first, as an exclusive group does not check a
    // button by itself.
    FRBKlas->setChecked(true);
    layout->addWidget(groep);
    layout->addStretch();
}

TLesverdelingDetailsSettingsFrame::~TLesverdelingDetailsSettingsFrame() = default;

QString TLesverdelingDetailsSettingsFrame::GetTabCaption()
{
    return FCaption;
}

void TLesverdelingDetailsSettingsFrame::Load()
{
    // The level is not kept between sessions.
}

void TLesverdelingDetailsSettingsFrame::Save()
{
    // The level is not kept between sessions.
}
