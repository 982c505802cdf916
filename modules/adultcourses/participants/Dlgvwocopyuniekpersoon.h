#pragma once
// The person as the unique-person register knows it ("Uniek persoon"),
// with a tick box per group of fields that the participant page may take
// over. A box is enabled only for what can be copied: a nationality the
// look-up holds, a phone number or an e-mail address that is there, an
// address whose post code, municipality and country match a municipality
// row (ignoring case; its id is GemeenteID). All boxes start unticked.
//
//     TTVWOCopyUniekPersoonDlg dialog(this);
//     dialog.Init(record, nationaliteiten, gemeenten);
//     if (dialog.exec() == QDialog::Accepted)     // "&Kopiëren"
//         ... copy the ticked groups ...
//
// Nothing is written; "&Sluiten" closes without a result.

#include "types/Admtypescodes.h"
#include "widgets/Qumodlg.h"

class QCheckBox;
class QLabel;
class TDataSet;

class TTVWOCopyUniekPersoonDlg : public TQumoDlg
{
public:
    explicit TTVWOCopyUniekPersoonDlg(QWidget* parent = nullptr);

    // nationaliteitDS: fields "NA_ID", "NA_OMSCHRIJVING"; gemeenteDS: "GM_ID",
    // "GM_POSTNUMMER", "GM_DEELGEMEENTE", "LN_ID".
    void Init(const THVNRecord& HVNRecord, TDataSet* NationaliteitDS, TDataSet* GemeenteDS);

    const THVNRecord& HVNRecord() const { return FHVNRecord; }
    // The matching municipality row; 0 when none.
    int GemeenteID() const { return FGemeenteID; }

    QCheckBox* cbCopyNaam = nullptr;
    QCheckBox* CBCopyVoornaam = nullptr;
    QCheckBox* cbCopyINSZ = nullptr;
    QCheckBox* cbCopyGeslacht = nullptr;
    QCheckBox* cbCopyGebDat = nullptr;
    QCheckBox* CBCopyNationaliteit = nullptr;
    QCheckBox* cbCopyStraat = nullptr;
    QCheckBox* cbCopyGemeente = nullptr;
    QCheckBox* cbCopyEmail = nullptr;
    QCheckBox* cbCopyTelefoon = nullptr;
    QCheckBox* cbCopyGSM = nullptr;

private:
    QLabel* Waarde(const char* objectName);

    THVNRecord FHVNRecord;
    int FGemeenteID = 0;
    QCheckBox* CBOnbekend = nullptr;
    QLabel* LBNaam = nullptr;
    QLabel* LBVoornaam = nullptr;
    QLabel* LBINSZ = nullptr;
    QLabel* LBGeslacht = nullptr;
    QLabel* LBGeboortedatum = nullptr;
    QLabel* LBGeboorteplaats = nullptr;
    QLabel* LBNationaliteit = nullptr;
    QLabel* LBStraat = nullptr;
    QLabel* LBNr = nullptr;
    QLabel* LBBus = nullptr;
    QLabel* LBPostcode = nullptr;
    QLabel* LBGemeente = nullptr;
    QLabel* LBEmail = nullptr;
    QLabel* LBTelefoon = nullptr;
};
