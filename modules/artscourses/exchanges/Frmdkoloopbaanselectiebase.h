#pragma once
// The base of the arts-school pupil selections that show, below the option
// enrolments job 229 selects, the course lines of the current pupil
// ("DSPDKOVerificatieLoopbanen"): this school year, this and the previous
// one, or all ("AFilterYears" and its menu); one domain (the buttons M, W,
// D and B, as the institution offers them); each line coloured by its
// school year in the screen's two colours, which its settings page edits.
// The verification and the pupil selection stand on it; each names the
// columns it shows and what follows a change of the list.

#include "Adminprefs.h"
#include "Fradkojaarkleuren.h"
#include "Frmdkoleerlingselectiebase.h"

#include <QHash>
#include <QList>

class QAction;
class QCheckBox;
class QToolButton;
class TQumoDBgrid;

struct TDKOLoopbaanLijstDef
{
    bool AlleenLezen = true;       // the course lines are only shown
    bool EenDomein = false;        // at most one domain button down
    bool DoorAlsGeenGebruiker = false; // "verified by": the stored name when the user is unknown
};

class TDKOLoopbaanSelectieBaseForm : public TDKOLeerlingSelectieBaseForm, public TDKOJaarKleuren
{
public:
    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoDBgrid* GRLoopbanen() const { return FGRLoopbanen; }
    QCheckBox* ShowVakken() const { return FCBShowVakken; }
    QToolButton* SBMuziek() const { return FSBMuziek; }
    QToolButton* SBWoord() const { return FSBWoord; }
    QToolButton* SBDans() const { return FSBDans; }
    QToolButton* SBBeeldendeKunst() const { return FSBBeeldendeKunst; }
    QAction* AFilterYears() const { return FAFilterYears; }
    // 0 this school year, 1 this and the previous one, 2 all.
    int LoopbaanFilter() const { return FLoopbaanFilter; }
    void SetLoopbaanFilter(int filter);
    TColor Kleur1() const override { return FKleur1; }
    TColor Kleur2() const override { return FKleur2; }
    void SetKleuren(TColor kleur1, TColor kleur2) override;
    // The colour a course row is painted in (by its DKB_ID).
    QColor LoopbaanKleur(int dkbID) const;

protected:
    TDKOLoopbaanSelectieBaseForm(QWidget* parent, TDKOLoopbaanLijstDef def);

    // The columns the screen shows, set each time the list opens.
    virtual void LoopbaanKolommen(TDataSet& dataSet) = 0;
    // After the list opened or closed.
    virtual void LoopbanenGewijzigd() {}

    // The list follows the selection's job and row; opened when shown.
    void OpenLoopbanen();
    // The domain buttons the institution's flags offer.
    void ZetDomeinen(int isFlags);

    void CloseData() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void CalcLoopbaan(TDataSet& dataSet);
    void FilterJaren();
    void ToonVakken();
    void DomeinFilter();
    void BerekenKleuren();

    TDKOLoopbaanLijstDef FDef;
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
