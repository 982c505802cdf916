#pragma once
// "Mijn Cursisten" of a staff member's login in adult education: the
// enrolled participants of the school whose follow-up he takes part in,
// each with his roles (VLF_ROLLEN, role n on bit n). The enrolled
// participants of the institution are on the right; adding and removing
// wait in the list until it is saved (on closing, and before the server
// fills the list).
//
// Adding a listed participant only adds roles; a removed one added again
// before the save gets his row back with exactly the roles chosen now.

#include "comn/Idlist.h"
#include "pupils/Mijnvwoleerlingen.h"
#include "Mijnlijstform.h"

#include <QList>

class QLabel;
class QSplitter;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TSelectVWORollenFrame;
class TSimpleLookupFilterFrame;

class TVWOMijnCursistenForm : public TMijnlijstForm
{
    QUMO_FORM_CLASS(TVWOMijnCursistenForm)
public:
    explicit TVWOMijnCursistenForm(QWidget* parent = nullptr);
    ~TVWOMijnCursistenForm() override;

    TQumoClientDataSet* CDSMijnCursisten = nullptr;
    TQumoClientDataSet* CDSLLPerInstelling = nullptr;
    TSelectVWORollenFrame* FraRollen = nullptr;
    TSimpleLookupFilterFrame* Zoek() const { return FZoek; }
    QWidget* PanelRollen() const { return FPanelRollen; }
    // The ticked rows of the enrolled list (VL_ID) and of the list (VLF_ID).
    TIDList FTickLeerlingen;
    TIDList FTickLijst;
    // The participants in the list and those removed but not saved (LL_ID).
    const TIDList& IDs() const { return FIDs; }
    const TIDList& Verwijderd() const { return FVerwijderd; }
    int Operatie() const override { return FOperatie; }
    void SetOperatie(int operatie) override { FOperatie = operatie; }

    void AddCurrent();
    void AddSelected();
    void AddAll();
    void Deletecurrent();
    void DeleteSelected();
    void DeleteAll();
    void SaveData();
    void CopyCursistenFields();
    void SetRolCaptions();
    void GenerateVWOMijnCursisten();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    QSplitter* LijstSplitter() const override { return FSplitter; }

private:
    void Verwijder();
    void RenewFilter();
    void UpdateActions();
    TDataSource* InstellingSource() const;

    TDataSource* FDSMijnCursisten = nullptr;
    TDataSource* FDSLLPerInstelling = nullptr;
    TDataSource* FDSSCID = nullptr;
    TQumoClientDataSet* FCDSRollen = nullptr;
    TVWORollen FRollen;
    TSimpleLookupFilterFrame* FZoek = nullptr;
    TQumoDBgrid* FGRMijnCursisten = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QWidget* FPanelRollen = nullptr;
    QLabel* FOmschrijving = nullptr;
    QList<TQumoDBCheckFlags*> FRolBoxes;
    QSplitter* FSplitter = nullptr;
    Mijnlijstscherm::TPijlen FPijlen;
    TIDList FIDs;
    TIDList FVerwijderd;
    int FOperatie = 0;
    bool FAdding = false;
    bool FRollenGeladen = false;
};
