#pragma once
// The courses page of the new-decree enrolment wizard, step 4: every
// option of the enrolment with the characteristics the department needs
// (fundability, admission condition, learning needs, second option) and the
// subjects of the current option with their admission period; the remark of
// the enrolment and the consent to publish pictures. Every edit goes into
// the enrolment model at once. From 1 September 2021 each option needs its
// learning needs. The rules are Dkoiwklasregels.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

class QCheckBox;
class QLabel;
class TDKOLoopbaan;
class TQumoCachedClientDataSet;
class TQumoDBCheckBox;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class QPlainTextEdit;

class TDKOCursussenNDFrame : public TDKOInschrijvingNDFrame, public TDKOIWCursussenRol
{
public:
    explicit TDKOCursussenNDFrame(QWidget* parent = nullptr);
    ~TDKOCursussenNDFrame() override;

    // --- the page base's operations
    bool GetNextOK() override;
    void GetNextCaption(QString& text) override;
    void GetPreviousCaption(QString& text) override;
    bool GetPreviousOK() override;
    void GetSpecialCaption(QString& text) override;
    bool GetSpecialOK() override;
    bool GetSpecialVisible() override;
    void InitFrame() override;
    void ResetData() override;
    void LoadData() override;
    void CheckData() override;
    void SaveData() override;
    void DebugLog() override;

    // --- the courses role
    bool BeeldToestemming() const override { return GetToestemmingBeeldmateriaal(); }
    void SetBeeldToestemming(bool value) override { SetToestemmingBeeldmateriaal(value); }
    bool GetToestemmingBeeldmateriaal() const;
    void SetToestemmingBeeldmateriaal(bool value);
    void SetDetailsInschrijvingFrameActive(bool value) override;

    // --- own operations
    void OptiesToCDSOpties();
    void FilterFinancierbaarheid();
    void FilterOnderwijsbehoeften();

    bool FDetailsInschrijvingFrameActive = false;
    TDKOLoopbaan* FCurrentLoopbaan = nullptr;
    int FinCode02 = -1;
    int FinCode03 = -1;
    int FinCode04 = -1;

    // --- controls
    TQumoDBgrid* DBGOpties = nullptr;
    TQumoLookupEdit* LEFinancierbaarheid = nullptr;
    TQumoLookupEdit* LEToelatingsVoorwaarde = nullptr;
    TQumoLookupEdit* LEOnderwijsbehoeften = nullptr;
    TQumoDBCheckBox* dbcTweedeOptie = nullptr;
    QLabel* lVakkentitel = nullptr;
    TQumoDBgrid* DBGLoopbanen = nullptr;
    TQumoDBCheckBox* dbcToelatingsperiode = nullptr;
    QPlainTextEdit* MOpmerking = nullptr;
    QCheckBox* CBPublicatieBeeldmateriaal = nullptr;

    // --- datasets
    TQumoClientDataSet* cdsOpties = nullptr;
    TDataSource* DSOpties = nullptr;
    TQumoClientDataSet* cdsVakken = nullptr;
    TDataSource* DSVakken = nullptr;
    TQumoParamClientDataset* CDSSelectFIND = nullptr;
    TQumoParamClientDataset* CDSToelatingsvw = nullptr;
    TQumoParamClientDataset* CDSOnderwijsbehoeften = nullptr;
    TQumoCachedClientDataSet* CDSSelectSchool = nullptr;

private:
    void Bouw();
    void cdsOptiesAfterScroll();
    void cdsVakkenAfterScroll();
    // The option of the current option row; nullptr without one.
    TDKOOptie* RijOptie() const;
    void OpenCodes();
    void ZetRef(TQumoParamClientDataset* codes, const char* idVeld, const char* codeVeld, TReference* ref);

    bool FVullen = false;
    TScreenData FData{this};
};
