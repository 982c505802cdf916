#pragma once
// "DKO leerling selectie": the option enrolments job 229 selects, with the
// course lines of the current pupil below them (this school year, this and
// the previous one, or all; one domain), coloured by school year, and the
// twelve detail screens of a pupil as links. The settings page
// TLeerlingSelectieSettingsFrame edits the two colours.

#include "Adminprefs.h"
#include "Frmdkoleerlingselectiebase.h"
#include "widgets/Settingsframe.h"

#include <QHash>

class QAction;
class QCheckBox;
class QToolButton;
class TColorButton;
class TQumoDBgrid;

class TDKOLeerlingSelectieForm : public TDKOLeerlingSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingSelectieForm)
public:
    explicit TDKOLeerlingSelectieForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoDBgrid* GRLoopbanen() const { return FGRLoopbanen; }
    QCheckBox* ShowVakken() const { return FCBShowVakken; }
    QToolButton* SBMuziek() const { return FSBMuziek; }
    QToolButton* SBWoord() const { return FSBWoord; }
    QToolButton* SBDans() const { return FSBDans; }
    QToolButton* SBBeeldendeKunst() const { return FSBBeeldendeKunst; }
    QAction* AFilterYears() const { return FAFilterYears; }
    int LoopbaanFilter() const { return FLoopbaanFilter; }
    void SetLoopbaanFilter(int filter);
    TColor Kleur1() const { return FKleur1; }
    TColor Kleur2() const { return FKleur2; }
    void SetKleuren(TColor kleur1, TColor kleur2);
    // The colour a course row is painted in (by its DKB_ID).
    QColor LoopbaanKleur(int dkbID) const;
    // 1 with "Leerlingen slechts 1 maal toevoegen aan lijst" ticked, else 2.
    int GetUniek() override;

protected:
    QDate GetGeboorteDatum() override;
    int GetAGID() override;
    void SetupForm() override;
    void RegisterFormLinks() override;
    void Opendata() override;
    void CloseData() override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void CalcLoopbaan(TDataSet& dataSet);
    void FilterJaren();
    void DomeinFilter();
    void ToonVakken();
    void BerekenKleuren();
    void VolgUniek();

    TQumoClientDataSet* FLoopbanen = nullptr;
    TDataSource* FDSLoopbanen = nullptr;
    TQumoDBgrid* FGRLoopbanen = nullptr;
    QWidget* FPLoopbanen = nullptr;
    QCheckBox* FCBShowVakken = nullptr;
    QToolButton* FSBMuziek = nullptr;
    QToolButton* FSBWoord = nullptr;
    QToolButton* FSBDans = nullptr;
    QToolButton* FSBBeeldendeKunst = nullptr;
    QAction* FAFilterYears = nullptr;
    QList<QAction*> FFilterActies;
    int FLoopbaanFilter = 1;
    TColor FKleur1 = Adminprefs::clWindow;
    TColor FKleur2 = 0x00FFFF;
    QHash<int, int> FJaarkleur;
};

// The settings page of the selection screen: its two row colours.
class TLeerlingSelectieSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TLeerlingSelectieSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    TColorButton* BKleur1 = nullptr;
    TColorButton* BKleur2 = nullptr;
};
