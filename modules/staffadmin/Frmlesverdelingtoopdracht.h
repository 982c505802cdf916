#pragma once
// Compares a staff member's assignments with a lesson distribution of one
// of his institutions: the hours of the distribution he teaches, the hours
// that are not taught, and the replacements in it. Read only. Opened from
// the assignments tab ("Uit lesverdeling"), which keeps it beside itself
// and tells it the institution of each assignment the user moves to.
//
// Settings, section "Prefs": "Actieve" (only active distributions),
// "Instelling" and "Lesverdeling" (the last choices; kept when the
// institution is that of the current assignment).

#include "widgets/Qumodbform.h"

class QAction;
class QCheckBox;
class QLabel;
class QToolButton;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

class TLesVerdelingNaarOpdrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLesVerdelingNaarOpdrachtForm)
public:
    explicit TLesVerdelingNaarOpdrachtForm(QWidget* parent = nullptr);
    ~TLesVerdelingNaarOpdrachtForm() override;

    // The assignments tab's working copy (not owned).
    void SetOpdrachten(TQumoClientDataSet* opdrachten);
    void CopyPSID();
    void RefreshForm(int instellingID);
    void RefreshLesVerdelingen(int instellingID);
    void RefreshPersoneelLesVerdeling(int lesverdelingID);
    bool GetS() const;
    void SetS(bool active);

    int Instelling() const { return FInstelling; }
    int Lesverdeling() const { return FLesverdeling; }
    QString LesverdelingCaption() const;
    TQumoCustomLookupEdit* LESelectInstelling() const { return FSelectInstelling; }
    TQumoCustomLookupEdit* LESelectLesVerdeling() const { return FSelectLesVerdeling; }
    TQumoClientDataSet* CDSSelectDienstVerband() const { return FDienstVerband; }
    TQumoClientDataSet* CDSSelectLesVerdeling() const { return FLesVerdeling; }
    TQumoClientDataSet* CDSPersoneelLesverdelingGepresteerd() const { return FGepresteerd; }
    TQumoClientDataSet* CDSPersoneelLesverdelingNietGepresteerd() const { return FNietGepresteerd; }
    TQumoClientDataSet* CDSPersoneelLesverdelingVervangingen() const { return FVervangingen; }

protected:
    void InitDataModule() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void changeEvent(QEvent* event) override;

private:
    int CurrentOpdrachtInstelling() const;
    void ChooseInstelling(int instellingID);
    void ChooseLesverdeling(int lesverdelingID);
    void FormActivate();
    TQumoDBgrid* AddGrid(QWidget* parent, const char* name, const QString& title, TQumoClientDataSet* dataSet);

    TQumoClientDataSet* FOpdrachten = nullptr;
    int FInstelling = -1;
    int FLesverdeling = -1;
    TQumoClientDataSet* FDienstVerband = nullptr;
    TQumoClientDataSet* FLesVerdeling = nullptr;
    TQumoClientDataSet* FGepresteerd = nullptr;
    TQumoClientDataSet* FNietGepresteerd = nullptr;
    TQumoClientDataSet* FVervangingen = nullptr;
    QWidget* FTop = nullptr;
    TQumoCustomLookupEdit* FSelectInstelling = nullptr;
    TQumoCustomLookupEdit* FSelectLesVerdeling = nullptr;
    QLabel* FLinstelling = nullptr;
    QLabel* FLLesverdeling = nullptr;
    QCheckBox* FAlleenActieve = nullptr;
    QToolButton* FFind = nullptr;
    QAction* FASelect = nullptr;
    QAction* FAHideSelect = nullptr;
};
