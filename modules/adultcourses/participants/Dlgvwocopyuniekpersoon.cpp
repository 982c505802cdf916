#include "Dlgvwocopyuniekpersoon.h"

#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TTVWOCopyUniekPersoonDlg::TTVWOCopyUniekPersoonDlg(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("TVWOCopyUniekPersoonDlg"));
    setWindowTitle(S("Uniek persoon"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    const auto box = [this](const char* objectName, const QString& caption = QString()) {
        auto* check = Named<QCheckBox>(S(objectName), caption, this);
        return check;
    };
    // A row: the caption, the value (or values) and the box.
    const auto addRow = [&](const char* caption, QList<QLabel*> values, QCheckBox* check) {
        grid->addWidget(new QLabel(S(caption), this), row, 0);
        int column = 1;
        for (QLabel* value : values)
            grid->addWidget(value, row, column++);
        if (check)
            grid->addWidget(check, row, 4);
        ++row;
    };
    LBNaam = Waarde("LBNaam");
    LBVoornaam = Waarde("LBVoornaam");
    LBINSZ = Waarde("LBINSZ");
    LBGeslacht = Waarde("LBGeslacht");
    LBGeboortedatum = Waarde("LBGeboortedatum");
    LBGeboorteplaats = Waarde("LBGeboorteplaats");
    LBNationaliteit = Waarde("LBNationaliteit");
    LBStraat = Waarde("LBStraat");
    LBNr = Waarde("LBNr");
    LBBus = Waarde("LBBus");
    LBPostcode = Waarde("LBPostcode");
    LBGemeente = Waarde("LBGemeente");
    LBEmail = Waarde("LBEmail");
    LBTelefoon = Waarde("LBTelefoon");

    cbCopyNaam = box("cbCopyNaam");
    CBCopyVoornaam = box("CBCopyVoornaam");
    cbCopyINSZ = box("cbCopyINSZ");
    cbCopyGeslacht = box("cbCopyGeslacht");
    cbCopyGebDat = box("cbCopyGebDat");
    CBCopyNationaliteit = box("CBCopyNationaliteit");
    cbCopyStraat = box("cbCopyStraat");
    cbCopyGemeente = box("cbCopyGemeente");
    cbCopyEmail = box("cbCopyEmail");
    cbCopyTelefoon = box("cbCopyTelefoon", S("Telefoon"));
    cbCopyGSM = box("cbCopyGSM", S("GSM"));
    CBOnbekend = box("CBOnbekend", S("Onbekend"));
    // Shown only: the register says whether the birth date is known.
    CBOnbekend->setAttribute(Qt::WA_TransparentForMouseEvents);
    CBOnbekend->setFocusPolicy(Qt::NoFocus);

    addRow("Naam:", {LBNaam}, cbCopyNaam);
    addRow("Voornaam:", {LBVoornaam}, CBCopyVoornaam);
    addRow("INSZ:", {LBINSZ}, cbCopyINSZ);
    addRow("Geslacht:", {LBGeslacht}, cbCopyGeslacht);
    grid->addWidget(new QLabel(S("Geboortedatum:"), this), row, 0);
    grid->addWidget(LBGeboortedatum, row, 1);
    grid->addWidget(CBOnbekend, row, 2);
    grid->addWidget(cbCopyGebDat, row, 4);
    ++row;
    addRow("Geboorteplaats:", {LBGeboorteplaats}, nullptr);
    addRow("Nationaliteit:", {LBNationaliteit}, CBCopyNationaliteit);
    grid->addWidget(new QLabel(S("Straat:"), this), row, 0);
    grid->addWidget(LBStraat, row, 1);
    auto* nummers = new QHBoxLayout;
    nummers->addWidget(new QLabel(S("Nr:"), this));
    nummers->addWidget(LBNr);
    nummers->addWidget(new QLabel(S("Bus:"), this));
    nummers->addWidget(LBBus);
    grid->addLayout(nummers, row, 2, 1, 2);
    grid->addWidget(cbCopyStraat, row, 4);
    ++row;
    grid->addWidget(new QLabel(S("Postcode:"), this), row, 0);
    grid->addWidget(LBPostcode, row, 1);
    grid->addWidget(new QLabel(S("Gemeente:"), this), row, 2);
    grid->addWidget(LBGemeente, row, 3);
    grid->addWidget(cbCopyGemeente, row, 4);
    ++row;
    addRow("Email:", {LBEmail}, cbCopyEmail);
    grid->addWidget(new QLabel(S("Telefoon:"), this), row, 0);
    grid->addWidget(LBTelefoon, row, 1);
    auto* telefoon = new QHBoxLayout;
    telefoon->addWidget(cbCopyTelefoon);
    telefoon->addWidget(cbCopyGSM);
    grid->addLayout(telefoon, row, 4);

    AddOkButton(S("&Kopiëren"), S("BKopieren"));
    AddCancelButton(S("&Sluiten"), S("BSluiten"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

QLabel* TTVWOCopyUniekPersoonDlg::Waarde(const char* objectName)
{
    auto* label = Named<QLabel>(S(objectName), this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void TTVWOCopyUniekPersoonDlg::Init(const THVNRecord& HVNRecord, TDataSet* NationaliteitDS, TDataSet* GemeenteDS)
{
    FHVNRecord = HVNRecord;
    const THVNRecord& r = FHVNRecord;
    LBNaam->setText(r.Naam);
    LBVoornaam->setText(r.Voornaam);
    LBINSZ->setText(r.RRNR);
    LBGeslacht->setText(r.Geslacht);
    LBGeboortedatum->setText(r.GeboorteDatum.isValid() ? Sysutils::FormatDateTime(S("dd/mm/yyyy"), r.GeboorteDatum)
                                                       : QString());
    CBOnbekend->setChecked(r.GeboorteDatumOnGekend);
    LBGeboorteplaats->setText(r.GeboortePlaats);

    const bool nationaliteit = NationaliteitDS && NationaliteitDS->Active()
                               && NationaliteitDS->Locate(S("NA_ID"), r.Nationaliteit);
    LBNationaliteit->setText(nationaliteit ? NationaliteitDS->FieldByName(S("NA_OMSCHRIJVING"))->AsString()
                                           : QString());
    CBCopyNationaliteit->setEnabled(nationaliteit);

    LBTelefoon->setText(r.Telefoon);
    LBEmail->setText(r.Email);
    cbCopyTelefoon->setEnabled(!r.Telefoon.isEmpty());
    cbCopyGSM->setEnabled(!r.Telefoon.isEmpty());
    cbCopyEmail->setEnabled(!r.Email.isEmpty());

    LBStraat->setText(r.Straat);
    LBNr->setText(r.Straatnr);
    LBBus->setText(r.StraatBus);

    cbCopyGemeente->setEnabled(false);
    FGemeenteID = 0;
    if (GemeenteDS && GemeenteDS->Active()
        && GemeenteDS->Locate(S("GM_POSTNUMMER;GM_DEELGEMEENTE;LN_ID"),
                              QVariantList{r.Postcode, r.AdresGemeente, r.AdresLandID}, loCaseInsensitive)) {
        FGemeenteID = GemeenteDS->FieldByName(S("GM_ID"))->AsInteger();
        cbCopyGemeente->setEnabled(true);
    }
    LBPostcode->setText(r.Postcode);
    LBGemeente->setText(r.AdresGemeente);
}
