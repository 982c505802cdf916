#pragma once
// The preference page "Opdrachten" of an assignments screen: the list
// period of that screen, the RL 1 offer, the type of a new assignment and
// the main structures whose offices and subjects the choice lists show
// (shared by every assignments screen), and a reload of the cached office
// rules.
//
// Save takes the structures ticked when Modified last ran; when Modified
// did not run before it, Save gathers them itself, so a save never empties
// the preferred structures by mistake.

#include "Periodekeuze.h"
#include "widgets/Settingsframe.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TDataSource;
class TIDList;
class TPersoneelOpdrachtenForm;
class TQumoDBgrid;

class TOpdrachtenSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TOpdrachtenSettingsFrame(QWidget* parent = nullptr);
    ~TOpdrachtenSettingsFrame() override;

    QString GetTabCaption() override;
    void Init() override;
    void Final() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    void BRefreshCacheClick();

private:
    TPersoneelOpdrachtenForm* Screen() const;
    int NieuweOpdrachtIndex() const;
    void GatherChecked();

    std::unique_ptr<TPeriodeKeuze> FPeriode;
    std::unique_ptr<TIDList> idlOld;
    std::unique_ptr<TIDList> idlNew;
    bool FGathered = false;
    QCheckBox* FOfferRL1 = nullptr;
    QPushButton* FRefreshCache = nullptr;
    QList<QRadioButton*> FNieuweOpdracht;
    TQumoDBgrid* FGrid = nullptr;
    TDataSource* FSource = nullptr;
};
