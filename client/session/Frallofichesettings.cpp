/*
 * Edits three photo preferences: whether to fetch, the waiting time and the "no photo" picture.
 * Load, Modified and Save go through the same Adminprefs accessors, and the waiting time can be
 * edited only while fetching is checked.
 */
#include "Frallofichesettings.h"

#include "Adminprefs.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TLLOLeerlingFicheSettingsFrame::TLLOLeerlingFicheSettingsFrame(QWidget* parent)
    : TSettingsFrame(parent)
{
    setObjectName(QStringLiteral("TLLOLeerlingFicheSettingsFrame"));
    setToolTip(QStringLiteral("Leerling opvolging: voorkeuren fotos uit kast halen"));
    auto* layout = new QVBoxLayout(this);
    CBUitKastHalen = new QCheckBox(QStringLiteral("Foto leerling uit kast halen"), this);
    CBUitKastHalen->setObjectName(QStringLiteral("CBUitKastHalen"));
    layout->addWidget(CBUitKastHalen);
    layout->addWidget(new QLabel(QStringLiteral("Wachttijd alvorens foto uit kast wordt gehaald (in seconden)"), this));
    SETimerInterval = new QSpinBox(this);
    SETimerInterval->setObjectName(QStringLiteral("SETimerInterval"));
    SETimerInterval->setToolTip(QStringLiteral("Wachttijd, waarde tussen 1 en 600 seconden."));
    SETimerInterval->setRange(1, 600);
    SETimerInterval->setValue(5);
    layout->addWidget(SETimerInterval);
    CBNoFotoTomen = new QCheckBox(QStringLiteral("Foto 'Foto niet beschikbaar' tonen."), this);
    CBNoFotoTomen->setObjectName(QStringLiteral("CBNoFotoTomen"));
    layout->addWidget(CBNoFotoTomen);
    layout->addStretch();
    // Keeps the waiting time in step with the check box when the user clicks it. The signal
    // reports changes only, so the starting state is set separately on the next line.
    connect(CBUitKastHalen, &QCheckBox::toggled, SETimerInterval, &QWidget::setEnabled);
    SETimerInterval->setEnabled(CBUitKastHalen->isChecked());
}

TLLOLeerlingFicheSettingsFrame::~TLLOLeerlingFicheSettingsFrame() = default;

QString TLLOLeerlingFicheSettingsFrame::GetTabCaption()
{
    return QStringLiteral("Foto's uit kast halen");
}

void TLLOLeerlingFicheSettingsFrame::Load()
{
    CBUitKastHalen->setChecked(Adminprefs::LLOUitKast());
    SETimerInterval->setValue(Adminprefs::LLOTimerInterval());
    CBNoFotoTomen->setChecked(Adminprefs::LLONoFotoTonen());
    // setChecked emits toggled only when the state really changes, so the enabled state is set
    // here whatever the box showed before.
    SETimerInterval->setEnabled(CBUitKastHalen->isChecked());
}

bool TLLOLeerlingFicheSettingsFrame::Modified()
{
    return CBUitKastHalen->isChecked() != Adminprefs::LLOUitKast()
        || SETimerInterval->value() != Adminprefs::LLOTimerInterval()
        || CBNoFotoTomen->isChecked() != Adminprefs::LLONoFotoTonen();
}

void TLLOLeerlingFicheSettingsFrame::Save()
{
    Adminprefs::LLOUitKast() = CBUitKastHalen->isChecked();
    // The waiting time is saved even when fetching is off, so it is still there when the user
    // turns fetching on again.
    Adminprefs::LLOTimerInterval() = SETimerInterval->value();
    Adminprefs::LLONoFotoTonen() = CBNoFotoTomen->isChecked();
}
