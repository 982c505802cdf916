#pragma once
// "Mijn leerlingen" of a staff member's login: the pupils the teacher
// follows in pupil tracking, each with the roles he holds for that pupil
// (FA_EXTRADATA, bit k for the role with LVR_ID k). The pupils enrolled in
// the school are on the right; adding and removing wait in the list until
// it is saved (on closing, and before the server fills the list).
//
// A removed row stays in the dataset, hidden by a filter, until the save
// deletes it: adding the same pupil again before that brings the row back.

#include "comn/Idlist.h"
#include "Mijnlijstform.h"

class QCheckBox;
class QLabel;
class QSplitter;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TSelectLVSRollenFrame;
class TSimpleLookupFilterFrame;
class TLVSRollen;

class TMijnLeerlingenForm : public TMijnlijstForm
{
    QUMO_FORM_CLASS(TMijnLeerlingenForm)
public:
    explicit TMijnLeerlingenForm(QWidget* parent = nullptr);
    ~TMijnLeerlingenForm() override;

    TQumoClientDataSet* CDSMijnLeerlingen = nullptr;
    TQumoClientDataSet* CDSLLPerInstelling = nullptr;
    TSelectLVSRollenFrame* FraRollen = nullptr;
    // The ticked rows of both grids (IU_ID, FA_ID).
    TIDList FTickLeerlingen;
    TSimpleLookupFilterFrame* FZoek = nullptr;
    TIDList FTickLijst;

    // The pupils in the list and those removed but not yet saved (LL_ID).
    const TIDList& IDs() const { return FIDs; }
    const TIDList& Verwijderd() const { return FVerwijderd; }
    int Operatie() const override { return FOperatie; }
    void SetOperatie(int operatie) override { FOperatie = operatie; }

    void AddSelected();
    void AddAll();
    void DeleteSelected();
    void DeleteAll();
    void Save();
    void SetRolCaptions(TLVSRollen* rollen);
    // The ten values of the fill job for this login.
    QVariant JobData(int operatie, const QString& rolMap);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    QSplitter* LijstSplitter() const override { return FSplitter; }

private:
    void UpdateActions();
    void RenewFilter();
    void Verwijder();
    // Adds the current enrolled pupil; false when it could not be added.
    void AddCurrent(int selected, QStringList& fouten);
    void CopyEnrolment();
    void Genereren();
    TDataSource* SchoolSource() const;
    int SchoolValue(const char* field) const;

    TDataSource* FDSMijnLeerlingen = nullptr;
    TDataSource* FDSLLPerInstelling = nullptr;
    TDataSource* FDSSchool = nullptr;
    TQumoDBgrid* FGRMijnLeerlingen = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QWidget* FPanelRollen = nullptr;
    QList<TQumoDBCheckFlags*> FRolBoxes;
    QSplitter* FSplitter = nullptr;
    Mijnlijstscherm::TPijlen FPijlen;
    TIDList FIDs;
    TIDList FVerwijderd;
    int FOperatie = 0;
    bool FAdding = false;
};
