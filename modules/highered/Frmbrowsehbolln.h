#pragma once
// The two pupil overviews of the nursing programme per institution
//
// Both list pupils of the institution chosen in "BVPK Overzicht
// instellingen", read only, with the pupil's screens as links (each gets
// the row's LL_ID and IU_ID):
// - TBrowseHBOLLinInstellingForm ("BVPK Steekkaart lln in instelling"):
//   the programme's pupils during a period chosen in the menu above the
//   list (the work date at first), with their enrolment's standard
//   trajectory and processed ISP ticked;
// - TBrowseTrajectLeerlingenForm ("BVPK Steekkaart lln in individueel
//   traject"): the pupils in an individual trajectory on the work date,
//   with the link to their trajectory coordination.
// THBOLeerlingenBrowseForm is their shared base.

#include "Hbotraject.h"
#include "widgets/Qumodbform.h"

class QVBoxLayout;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class THBOPeriodeBalk;

class THBOLeerlingenBrowseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoDBgrid* Grid() const { return FGrid; }

protected:
    THBOLeerlingenBrowseForm(QWidget* parent, const char* caption, const char* tabCaption, const char* provider,
                             bool metTrajectCoordinatie);

    void InitDataModule() override;
    // The fields of the list after it opened (its columns in order).
    virtual void ToonVelden();
    QVBoxLayout* Layout() const { return FLayout; }

private:
    TQumoClientDataSet* FLeerlingen = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QVBoxLayout* FLayout = nullptr;
};

class TBrowseHBOLLinInstellingForm : public THBOLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseHBOLLinInstellingForm)
public:
    explicit TBrowseHBOLLinInstellingForm(QWidget* parent = nullptr);
    ~TBrowseHBOLLinInstellingForm() override;

    THBOPeriodeBalk* PeriodeBalk() const { return FBalk; }
    TLlnPeriode Periode() const { return FPeriode; }
    QDate BeginDatum() const { return FDatums.Begin; }
    QDate EindDatum() const { return FDatums.Einde; }
    // Chooses a period as its menu item does.
    void KiesPeriode(int tag);

protected:
    void ToonVelden() override;

private:
    void ZetDatums();

    THBOPeriodeBalk* FBalk = nullptr;
    TLlnPeriode FPeriode = llHuidig;
    Hbotraject::TPeriode FDatums;
};

class TBrowseTrajectLeerlingenForm : public THBOLeerlingenBrowseForm
{
    QUMO_FORM_CLASS(TBrowseTrajectLeerlingenForm)
public:
    explicit TBrowseTrajectLeerlingenForm(QWidget* parent = nullptr);
    ~TBrowseTrajectLeerlingenForm() override;
};
