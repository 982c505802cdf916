#pragma once
// "Selecteer reden vrijstelling inschrijvingsgeld" of the older module: the
// enrolment-fee exemption of an enrolment moment. OK (or a double click)
// gives every curriculum of the moment the chosen exemption and the Zerozu
// amount that follows from it (the unit's added amount + its enrolment-fee
// periods x the exemption's participant amount), in one apply.
//
//     TSelectVrijstellingIGForm dialog(this);
//     dialog.InitDataModule(session);
//     dialog.SetOIID(oiID);
//     if (dialog.exec() == QDialog::Accepted && dialog.HasCorrection())
//         ... the fees had been adjusted for the maximum invoice ...
//
// HasCorrection tells whether a curriculum carried bit 14 of CU_FLAGS
// ("Aangepast omwille van maximumfactuur"). With SkipCorrection OK only
// closes. A refused apply keeps the dialog open.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include "rtl/Currency.h"

class TDMQumo;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;

class TSelectVrijstellingIGForm : public TQumoDlg
{
public:
    explicit TSelectVrijstellingIGForm(QWidget* parent = nullptr);

    // Binds both lists to the session's connection and opens the exemptions.
    void InitDataModule(TDMQumo& session);

    int OIID() const { return FOIID; }
    void SetOIID(int oiID);
    // Goes to the exemption; -1 when no row is current.
    int SelectedID() const;
    void SetSelectedID(int id);
    // The participant amount per period of the current exemption.
    Currency SelectedAmount() const;
    bool SkipCorrection() const { return FSkipCorrection; }
    void SetSkipCorrection(bool skip) { FSkipCorrection = skip; }
    bool HasCorrection() const { return FHasCorrection; }

    TQumoCachedClientDataSet* CDSVrijstellingen() const { return FVrijstellingen; }
    TQumoClientDataSet* CDSCurricula() const { return FCurricula; }
    TQumoDBgrid* Grid() const { return FGrid; }

    // Bit 14 of CU_FLAGS.
    static constexpr int VlagMaximumfactuur = 1 << 14;

private:
    void Kies();
    void PasCurriculaAan();

    TQumoCachedClientDataSet* FVrijstellingen = nullptr;
    TQumoClientDataSet* FCurricula = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FOIID = -1;
    bool FSkipCorrection = false;
    bool FHasCorrection = false;
    TScreenData FData{this};
};
