#pragma once
// The choices a teacher makes before typing grades: which subject parts and
// periods, remark columns, where Enter goes, how many decimals and the
// order of the pupils. The entry screens fill the two definition lists
// (Vakken, Periodes) and call LoadFrame; "&Ingave Punten" runs OnOK.
//
// Subject parts whose entry is blocked are not offered; periods that are
// totals or whose entry is blocked neither. The subject parts start ticked,
// the periods unticked. The settings live in section "Prefs".

#include "entry/Rapportingave.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TCustomIniFile;
class TPeriodeDef;
class TPeriodeDefs;
class TVakOnderdeelDef;
class TVakonderdeelDefs;

class TIngaveOptionsFrame : public QWidget
{
public:
    explicit TIngaveOptionsFrame(QWidget* parent = nullptr);
    ~TIngaveOptionsFrame() override;

    // Creates the two definition lists; DoneFrame frees them.
    void InitFrame();
    void DoneFrame();
    TPeriodeDefs& Periodes() { return *FPeriodes; }
    TVakonderdeelDefs& Vakken() { return *FVakken; }

    // Refills both lists from the definitions.
    void LoadFrame();
    // Appends the definitions of the ticked items in list order.
    void GetSelectedVakken(QList<TVakOnderdeelDef*>& list) const;
    void GetSelectedPeriodes(QList<TPeriodeDef*>& list) const;

    int AantalDecimalen() const;
    void SetAantalDecimalen(int value);
    TEnterKeyDirection EnterKeyDirection() const;
    void SetEnterKeyDirection(TEnterKeyDirection value);
    bool EnterSkipsRemark() const;
    void SetEnterSkipsRemark(bool value);
    bool Remarks() const;
    void SetRemarks(bool value);
    TLeerlingSort LeerlingSort() const;
    void SetLeerlingSort(TLeerlingSort value);
    bool ShowLeerlingSort() const { return FShowLeerlingSort; }
    void SetShowLeerlingSort(bool value);
    bool AllowRemarks() const;
    // False also unticks "&Opmerkingen".
    void SetAllowRemarks(bool value);

    // In the screen's section for them ("<screen>.Prefs"): "Sort",
    // "Decimals", "Topdown", "SkipRemark", "Remarks" (the
    // last two written only while remarks are allowed); reading keeps the
    // current values as defaults.
    void LoadPrefs(TCustomIniFile& ini, const QString& section);
    void SavePrefs(TCustomIniFile& ini, const QString& section);

    // "&Ingave Punten".
    std::function<void()> OnOK;

    QListWidget* LBVakonderdelen = nullptr;
    QListWidget* LBPeriodes = nullptr;
    QPushButton* BVakken = nullptr;
    QPushButton* BVakkenG = nullptr;
    QCheckBox* CBOpmerking = nullptr;
    QGroupBox* GBIngave = nullptr;
    QRadioButton* RBTopDown = nullptr;
    QRadioButton* RBLeftRight = nullptr;
    QCheckBox* CBOpmerkingOver = nullptr;
    QGroupBox* RGDecimalen = nullptr;
    QComboBox* CBSort = nullptr;
    QLabel* LCBSort = nullptr;
    QAction* APrepare = nullptr;
    QPushButton* BVoorbereiden = nullptr;

private:
    void TickAllVakken(bool tick);
    void UpdateControls();

    std::unique_ptr<TPeriodeDefs> FPeriodes;
    std::unique_ptr<TVakonderdeelDefs> FVakken;
    QList<QRadioButton*> FDecimalen;
    bool FShowLeerlingSort = true;
};
