#pragma once
// What the free-field tabs of a participant share, in the older module and
// in adult education: the participant's one row of "DSPLeerlingVrijvelden"
// (ten free texts, five free codes of the code tables "LLVP1" to "LLVP5",
// ten free flags in "LL_FLAGS", the vehicle registration and a web
// address), never inserted or deleted, the database-wide caption tables
// "LLVVC" (texts and codes, by label name) and "LLFVC" (flags, by bit
// number), the report "Fiche" and the pieces both lay out. The derived
// screen places them and says when the captions apply.

#include "widgets/Qumodbform.h"

#include <QList>

class QFormLayout;
class QGridLayout;
class QLabel;
class QShowEvent;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBEdit;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

class TCursistVrijveldBasisForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSVrijvelden() const { return FCDS; }
    TQumoParamClientDataset* VeldCaptions() const { return FVeldCaptions; }
    TQumoParamClientDataset* VlagCaptions() const { return FVlagCaptions; }

    virtual void SetCaptions() = 0;
    virtual void VernieuwBenamingen() = 0;

protected:
    // `caption`: the screen's; `browser`: its default browser; `fiche`: the
    // layout of its report "Fiche".
    TCursistVrijveldBasisForm(QWidget* parent, const char* caption, const char* browser, const char* fiche);

    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

    // Free text `nummer` ("EDVRIJVELDn" on "LL_VRIJVELDn").
    TQumoDBEdit* VrijVeld(QWidget* parent, int nummer);
    // Free code `nummer` ("LCVRIJPARAMn" on "LL_VRIJPARAMn_FKP", code
    // table "LLVPn").
    TQumoParamLookupCombo* VrijeParameter(QWidget* parent, int nummer);
    // An editor of `veld` with the field's own label, as a row of `rijen`.
    void VeldRij(QWidget* parent, QFormLayout* rijen, const char* veld, const char* naam, int lengte);
    // Free flag `bit` ("CBVLAGn" on bit n of "LL_FLAGS").
    TQumoDBCheckFlags* Vlag(QWidget* parent, int bit);
    // The page "TSVrijeVelden": the ten free texts, each with its label
    // "Vrij veld n" (object name `labelNaam` with n for "%1"; `buddy`: the
    // label names its editor).
    QWidget* VrijeVeldenPagina(QWidget* parent, const char* labelNaam, bool buddy);
    // The ten free flags in two columns of five.
    void VlaggenRooster(QWidget* parent, QGridLayout* rooster);
    // "BVernieuwBenamingen": reads the captions again.
    QToolButton* VernieuwKnop(QWidget* parent);

    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;

private:
    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
};
