#pragma once
// The options of the open school database for QUMO Administratie.
//
// The session creates one record at login. The framework's parameter reader
// hands every option row to DoParam (code, value, number; Reset first on a
// reload); then the session hands three fields of the provider
// "DSPNEWDBParams" to it: DBP_SYNCFLAG to GetSynchronisations, DBP_OPTIONS
// to GetDBParamsOptions, and DBP_PERSONAOMGEVING (non-zero: active) to
// SetPersonaActief. Screens read the properties through the session.
//
// A new record holds false, empty texts and 0 everywhere (so Maatwerktype
// is mtVendal) until Reset runs.

#include "schoolcore_export.h"
#include "comn/Qumodbparams.h"
#include "persona/PersonaTypes.h"
#include "types/Admtypes.h" // TMaatwerktype

#include <QString>
#include <QVariant>
#include <QtGlobal>

class TField;

class SCHOOLCORE_EXPORT TQumoadminDBParams : public TQumoDBParams
{
public:
    TQumoadminDBParams();
    ~TQumoadminDBParams() override;

    // Lets the base keep the row, then sets the option of the code (exact,
    // letter case counts). Most flags are set by the row being present;
    // "LVSNIV", "AOP", "PSBAES" and "LLBAES" read the number column.
    void DoParam(const QString& code, const QVariant& value, const QString& extra) override;
    // Turns every option read from the rows off, so that an option removed
    // from the database is off after a reload. The fields of the options
    // row (synchronisations, options, staff platform) are set again by the
    // session after every load and keep their values here.
    void Reset() override;

    // mtVendal for "CLASS" in any letter case, else mtNone.
    static TMaatwerktype SetMaatwerktype(const QString& value);

    // DBP_SYNCFLAG; nothing happens when the field is absent (nullptr).
    void GetSynchronisations(const TField* field);
    // DBP_OPTIONS; nothing happens when the field is absent (nullptr).
    void GetDBParamsOptions(const TField* field);

    // --- options from the parameter rows
    bool LVSUseNiveau() const { return FLVSUseNiveau; }
    bool UseArbeidsOngevalPreventie() const { return FUseAOP; }
    bool LeerlingBewerkAlleenEigenScholen() const { return FLLBAES; }
    bool PersoneelBewerkAlleenEigenScholen() const { return FPSBAES; }
    // The key of the extra-schools filter; "LLISID" / "PSISID" when the
    // row gave none.
    QString LeerlingExtraScholenFilter() const { return GetLLESF(); }
    QString PersoneelExtraScholenFilter() const { return GetPSESF(); }
    QString GetLLESF() const;
    QString GetPSESF() const;

    bool AncienniteitPerPartitie() const { return Fapp; }
    void SetAncienniteitPerPartitie(bool value) { Fapp = value; }
    bool AnalyischeCodeInArtikels() const { return FACA; }
    void SetAnalyischeCodeInArtikels(bool value) { FACA = value; }
    bool AnalytischeCodeInRubriek() const { return FACR; }
    void SetAnalytischeCodeInRubriek(bool value) { FACR = value; }
    bool AltijdVorigeInstelling() const { return FAVI; }
    void SetAltijdVorigeInstelling(bool value) { FAVI = value; }
    bool HideLVBSenHerkomst() const { return FHideLVBSenHerkomst; }
    void SetHideLVBSenHerkomst(bool value) { FHideLVBSenHerkomst = value; }
    bool EnableBetaalopdrBetAanduiden() const { return FEnableBetaalopdrBetAanduiden; }
    void SetEnableBetaalopdrBetAanduiden(bool value) { FEnableBetaalopdrBetAanduiden = value; }
    bool DoExportTallix() const { return FDoExportTallix; }
    void SetDoExportTallix(bool value) { FDoExportTallix = value; }
    bool DoFormatTel() const { return FDoFormatTel; }
    void SetDoFormatTel(bool value) { FDoFormatTel = value; }
    // The maximum of staff pay, as entered.
    QString PersoneelBezoldigingMaximum() const { return FPBZM; }
    void SetPersoneelBezoldigingMaximum(const QString& value) { FPBZM = value; }
    bool PersoneelBezoldigingKomma() const { return FPBZK; }
    void SetPersoneelBezoldigingKomma(bool value) { FPBZK = value; }
    bool VWOBetalingVPVerplicht() const { return FVBVPV; }
    void SetVWOBetalingVPVerplicht(bool value) { FVBVPV = value; }
    bool TestStudiebewijzen() const { return FTestStudiebewijzen; }
    TMaatwerktype Maatwerktype() const { return FMaatwerktype; }

    // --- synchronisations (DBP_SYNCFLAG)
    bool DoDidditSync() const { return FDoDidditSync; }
    bool DoSmartschoolSync() const { return FDoSmartschoolSync; }
    bool DoOfficeSync() const { return FDoOfficeSync; }
    // Bits 6 and 7 of the whole field, read each time.
    bool DoBingelSync() const;
    bool DoLLinkIDSync() const;

    // --- options (DBP_OPTIONS)
    bool ShowRingRingClass() const { return FShowRingRingClass; }
    bool ClearLoginInfoOnlyByAdmin() const { return FClearLoginInfoOnlyByAdmin; }
    bool WebZerozuToProductionURL() const { return FWebZerozuToProductionURL; }
    bool DimonaToProductionURL() const { return FDimonaToProductionURL; }
    bool MAGDAToProductionURL() const { return FMagdaToProductionURL; }

    // --- staff platform
    bool PersonaActief() const { return FpersonaAtief; }
    void SetPersonaActief(bool value);
    // Which staff-platform environment the school uses.
    TEnvironment PersonaUrl() const { return FPersonaUrl; }
    void SetPersonaUrl(TEnvironment value);

private:
    bool FLVSUseNiveau = false;
    bool FUseAOP = false;
    bool FLLBAES = false;
    bool FPSBAES = false;
    QString FLLESF;
    QString FPSESF;
    bool Fapp = false;
    bool FACA = false;
    bool FACR = false;
    bool FAVI = false;
    bool FHideLVBSenHerkomst = false;
    bool FEnableBetaalopdrBetAanduiden = false;
    bool FDoExportTallix = false;
    bool FDoFormatTel = false;
    bool FDoDidditSync = false;
    bool FDoSmartschoolSync = false;
    bool FDoOfficeSync = false;
    bool FShowRingRingClass = false;
    bool FClearLoginInfoOnlyByAdmin = false;
    bool FWebZerozuToProductionURL = false;
    bool FDimonaToProductionURL = false;
    bool FMagdaToProductionURL = false;
    QString FPBZM;
    bool FPBZK = false;
    bool FVBVPV = false;
    bool FTestStudiebewijzen = false;
    TMaatwerktype FMaatwerktype = TMaatwerktype::mtVendal;
    qint32 FSyncFlags = 0;
    TEnvironment FPersonaUrl = TEnvironment::envGeen;
    bool FpersonaAtief = false;
};
