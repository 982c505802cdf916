#pragma once
// The courses page of the old-decree enrolment wizard, step 5: one row per
// subject line of every option, with per option the second-option flag,
// the fundability and the admission condition, and per line the admission
// period, the exemption and its reason (an academy chosen through the
// school button for exemption "3", which also turns fundability "02" into
// "04"); the remark and the consent to publish pictures. Every edit goes
// into the enrolment model at once.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDKOLoopbaan;
class TQumoCachedClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOCursussenFrame : public TDKOInschrijvingFrame, public TDKOIWCursussenRol
{
public:
    explicit TDKOCursussenFrame(QWidget* parent = nullptr);
    ~TDKOCursussenFrame() override;

    // --- the page base's operations
    bool GetNextOK() override;
    void GetNextCaption(QString& text) override;
    void GetPreviousCaption(QString& text) override;
    bool GetPreviousOK() override;
    void GetSpecialCaption(QString& text) override;
    bool GetSpecialOK() override;
    bool GetSpecialVisible() override;
    void InitFrame() override;
    void LoadData() override;
    void SaveData() override;

    // --- the courses role
    bool BeeldToestemming() const override;
    void SetBeeldToestemming(bool value) override;
    TDKOOptie* GekozenOptie() const override;

    // --- own operations
    void FillLoopbaanDefaults(TDKOLoopbaan* lijn);
    void ShowOptie();
    void ShowVak();
    void CheckReden();
    void CopyRedenFromSchool();
    // The selected line; nullptr without a selection.
    TDKOLoopbaan* GekozenLoopbaan() const;

    bool DoSave = false;
    int FinCode02 = -1;
    int FinCode03 = -1;
    int FinCode04 = -1;

    // --- controls
    QTreeWidget* LVLoopbanen = nullptr;
    QGroupBox* GBOptie = nullptr;
    QCheckBox* CBTweedeOptie = nullptr;
    TQumoLookupEdit* LEFin = nullptr;
    TQumoLookupEdit* LEToelatingsvoorwaarde = nullptr;
    QGroupBox* GBVak = nullptr;
    QLineEdit* LEKlas = nullptr;
    QLineEdit* LELeraar = nullptr;
    QCheckBox* CBToelatingsperiode = nullptr;
    TQumoLookupEdit* LEVrijstelling = nullptr;
    QLineEdit* EREDEN = nullptr;
    QPushButton* BSchool = nullptr;
    QAction* ADelete = nullptr;
    QAction* ADetails = nullptr;
    QPlainTextEdit* MOpmerking = nullptr;
    QCheckBox* CBPublicatieBeeldmateriaal = nullptr;

    // --- datasets
    TQumoParamClientDataset* CDSSelectFIND = nullptr;
    TQumoParamClientDataset* CDSToelatingsvw = nullptr;
    TQumoParamClientDataset* CDSSelectVrijstelling = nullptr;
    TQumoCachedClientDataSet* CDSSelectSchool = nullptr;

private:
    void Bouw();
    void VulLijst();
    void VulRij(QTreeWidgetItem* item, TDKOLoopbaan* lijn);
    void WerkRijenBij(const TDKOOptie* optie);
    void RijGekozen();
    void CBTweedeOptieClick();
    void LEFinChange();
    void LEToelatingsvoorwaardeChange();
    void CBToelatingsperiodeClick();
    void LEVrijstellingChange();
    void ADeleteExecute();
    void UpdateActions();

    bool FTonen = false;
    TScreenData FData{this};
};
