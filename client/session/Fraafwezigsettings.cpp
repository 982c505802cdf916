/*
 * Shows the absence preferences in controls, compares them with the stored values and writes them
 * back. The accessors of Adminprefs and Qumocalcolors are read by Load and Modified and assigned
 * to by Save, so there is no second copy of the settings in the page. The font is the exception:
 * it is held by the font button itself, and a flag tells whether the user confirmed another one.
 * The rows of both lists are used directly as enum values, so the order of their texts is part of
 * the stored data.
 */
#include "Fraafwezigsettings.h"

#include "Adminprefs.h"
#include "Colorbutton.h"
#include "Qumocalcolors.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TAfwezigSettingsFrame::TAfwezigSettingsFrame(QWidget* parent)
    : TSettingsFrame(parent)
{
    setObjectName(QStringLiteral("TAfwezigSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Orientatie van dagdelen"), this));
    LBOrientatie = new QListWidget(this);
    LBOrientatie->setObjectName(QStringLiteral("LBOrientatie"));
    // The row number is cast to and from TDayOrientation, so moving or inserting a text changes
    // what a stored preference means. The empty text is row 3, outside the range that Save
    // accepts.
    LBOrientatie->addItems({QStringLiteral("Vertikaal"), QStringLiteral("Horizontaal"), QStringLiteral("Diagonaal"),
                            QString()});
    layout->addWidget(LBOrientatie);

    auto* jaar = new QGroupBox(QStringLiteral("Alleen in jaaroverzicht"), this);
    auto* jaarLayout = new QFormLayout(jaar);
    ButFont = new QPushButton(QStringLiteral("Lettertype"), jaar);
    ButFont->setObjectName(QStringLiteral("ButFont"));
    connect(ButFont, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { ButFontClick(); }));
    jaarLayout->addRow(ButFont);
    EBreedte = new QSpinBox(jaar);
    EBreedte->setObjectName(QStringLiteral("EBreedte"));
    // QSpinBox clamps what Load puts in: a stored width of 1200 would show as 999.
    EBreedte->setRange(1, 999);
    jaarLayout->addRow(QStringLiteral("Breedte"), EBreedte);
    layout->addWidget(jaar);

    auto* scheiding = new QGroupBox(QStringLiteral("Scheidingslijn vm/nm"), this);
    auto* scheidingLayout = new QFormLayout(scheiding);
    LBScheidingType = new QListWidget(scheiding);
    LBScheidingType->setObjectName(QStringLiteral("LBScheidingType"));
    // Same rule as for the orientation: the row is the TPenStyle value, from psSolid for the first
    // text to psClear for "Geen lijn".
    LBScheidingType->addItems({QStringLiteral("Doorlopende lijn"), QStringLiteral("Streep lijn"),
                               QStringLiteral("Punt lijn"), QStringLiteral("Streep-punt lijn"),
                               QStringLiteral("Streep-punt-punt lijn"), QStringLiteral("Geen lijn")});
    scheidingLayout->addRow(QStringLiteral("Type"), LBScheidingType);
    ButScheiding = new TColorButton(QStringLiteral("Kleur"), scheiding);
    ButScheiding->setObjectName(QStringLiteral("ButScheiding"));
    scheidingLayout->addRow(ButScheiding);
    layout->addWidget(scheiding);

    CBOverwrite = new QCheckBox(QStringLiteral("Overschrijf bestaande afwezigheidscodes"), this);
    CBOverwrite->setObjectName(QStringLiteral("CBOverwrite"));
    CBVraag = new QCheckBox(QStringLiteral("Vraag bevestiging met acties bij wijzigingen"), this);
    CBVraag->setObjectName(QStringLiteral("CBVraag"));
    layout->addWidget(CBOverwrite);
    layout->addWidget(CBVraag);
}

TAfwezigSettingsFrame::~TAfwezigSettingsFrame() = default;

QString TAfwezigSettingsFrame::GetTabCaption()
{
    return QStringLiteral("Afwezigheden");
}

void TAfwezigSettingsFrame::Load()
{
    CBOverwrite->setChecked(Adminprefs::AfwOverschrijven());
    CBVraag->setChecked(Adminprefs::AfwVraagVerandering());
    LBOrientatie->setCurrentRow(int(Adminprefs::AfwOrientatie()));
    LBScheidingType->setCurrentRow(int(Qumocalcolors::SeparatorStyle()));
    // The button serves as the holder of the calendar font: the dialog starts from it and Save
    // reads the font and its colour back from it.
    Qumocalcolors::SetKalenderFont(*ButFont);
    EBreedte->setValue(Qumocalcolors::DayPanelWidth());
    ButScheiding->SetColor(Qumocalcolors::SeparatorColor());
    FFontChanged = false;
}

void TAfwezigSettingsFrame::ButFontClick()
{
    // Cancelling leaves both the button and the flag as they were. Confirming raises the flag even
    // when the same font was chosen again.
    QFontDialog dialog(ButFont->font(), this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ButFont->setFont(dialog.selectedFont());
    FFontChanged = true;
}

bool TAfwezigSettingsFrame::Modified()
{
    // The font is judged by the flag and not by its value, so it counts as changed until the next
    // Load or Save.
    return CBOverwrite->isChecked() != Adminprefs::AfwOverschrijven()
        || CBVraag->isChecked() != Adminprefs::AfwVraagVerandering()
        || LBOrientatie->currentRow() != int(Adminprefs::AfwOrientatie())
        || LBScheidingType->currentRow() != int(Qumocalcolors::SeparatorStyle())
        || EBreedte->value() != Qumocalcolors::DayPanelWidth()
        || ButScheiding->Color() != Qumocalcolors::SeparatorColor() || FFontChanged;
}

void TAfwezigSettingsFrame::Save()
{
    Adminprefs::AfwOverschrijven() = CBOverwrite->isChecked();
    Adminprefs::AfwVraagVerandering() = CBVraag->isChecked();
    // The blank fourth line keeps the current orientation.
    const int orientation = LBOrientatie->currentRow();
    // currentRow is -1 when nothing is selected, so the lower bound is needed as well before the
    // cast.
    if (orientation >= int(doVertical) && orientation <= int(doDiagonal))
        Adminprefs::AfwOrientatie() = TDayOrientation(orientation);
    // A QFont carries no colour, which is why the colour is fetched from the button separately.
    Qumocalcolors::KalenderFont() = Qumocalcolors::FromQFont(ButFont->font(), Qumocalcolors::FontColorOf(*ButFont));
    Qumocalcolors::DayPanelWidth() = EBreedte->value();
    const int style = LBScheidingType->currentRow();
    if (style >= int(psSolid) && style <= int(psClear))
        Qumocalcolors::SeparatorStyle() = TPenStyle(style);
    Qumocalcolors::SeparatorColor() = ButScheiding->Color();
    FFontChanged = false;
    FKleurCodesChanged = false;
}
