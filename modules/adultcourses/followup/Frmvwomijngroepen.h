#pragma once
// "Mijn groepen" of a staff member's login in adult education: the classes
// (kind 0) and the individual participants' career lines (kind 1) of an
// institution whose follow-up he takes part in, each with his roles (role
// n on bit n of VLF_ROLLEN). The frame keeps the list and the two pick
// lists; TVWOMijnGroepenForm shows it for the staff member of the list of
// staff with a login it was opened from.
//
// A removed row stays hidden in the dataset until the save; a group added
// meanwhile takes over the last removed row, so the server sees one change
// instead of a delete and an insert.

#include "comn/Idlist.h"
#include "pupils/Mijnvwoleerlingen.h"
#include "Mijnlijstform.h"

#include <QFrame>
#include <QList>

class QLabel;
class QSplitter;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TSelectVWORollenFrame;
class TSimpleLookupFilterFrame;

class TVWOMijnGroepenFrame : public QFrame
{
public:
    explicit TVWOMijnGroepenFrame(TQumoDBForm* owner);
    ~TVWOMijnGroepenFrame() override;

    void InitFrame();
    void DoneFrame();
    // The master row with SC_ID and IS_ID: the pick lists follow its
    // institution.
    TDataSource* DSSCID() const { return FDSSCID; }
    void SetDSSCID(TDataSource* source);
    // The master row with the login (U_ID) whose groups the list shows
    // (the list follows it through the screen).
    void SetLoginSource(TDataSource* source);
    void SetRechten(bool insert, bool del);
    void SetRolCaptions();
    void OpenDatasets();

    void AddSelected();
    void AddAll();
    void DeleteSelected();
    void DeleteAll();
    void SaveData();
    void GeneratemijnLeerlingen();
    QVariant JobData() const;
    int Operatie() const { return FOperatie; }
    void SetOperatie(int operatie) { FOperatie = operatie; }

    TQumoClientDataSet* CDSMijnGroepen = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSCursisten = nullptr;
    TDataSource* DSMijnGroepen() const { return FDSMijnGroepen; }
    QTabWidget* PCGroepen = nullptr;
    TSelectVWORollenFrame* FraRollen = nullptr;
    QWidget* PanelRollen() const { return FPanelRollen; }
    QSplitter* Splitter() const { return FSplitter; }
    TSimpleLookupFilterFrame* Zoek() const { return FZoek; }
    TVWORollen& Rollen() { return FRollen; }
    // The ticked rows of the assigned list (VLF_ID) and of the pages.
    TIDList FTickLijst;
    TIDList FTickKlassen;
    TIDList FTickCursisten;
    const TIDList& Verwijderd() const { return FVerwijderd; }

private:
    TQumoClientDataSet* PaginaLijst() const;
    TQumoDBgrid* PaginaGrid() const;
    TIDList& PaginaTicks();
    void AddCurrent(int soort);
    void Verwijder();
    void RenewFilter();
    void UpdateActions();
    void ZoekVelden();

    TQumoDBForm* FOwner;
    TDataSource* FDSMijnGroepen = nullptr;
    TDataSource* FDSSCID = nullptr;
    TDataSource* FDSLogin = nullptr;
    TQumoClientDataSet* FCDSRollen = nullptr;
    TVWORollen FRollen;
    TSimpleLookupFilterFrame* FZoek = nullptr;
    TQumoDBgrid* FGRMijnGroepen = nullptr;
    TQumoDBgrid* FGRKlassen = nullptr;
    TQumoDBgrid* FGRCursisten = nullptr;
    QList<TQumoDBCheckFlags*> FRolBoxes;
    QWidget* FPanelRollen = nullptr;
    QLabel* FOmschrijving = nullptr;
    QSplitter* FSplitter = nullptr;
    Mijnlijstscherm::TPijlen FPijlen;
    TIDList FVerwijderd;
    int FOperatie = 0;
    bool FInsert = false;
    bool FDelete = false;
    bool FRollenGeladen = false;
};

class TVWOMijnGroepenForm : public TMijnlijstForm
{
    QUMO_FORM_CLASS(TVWOMijnGroepenForm)
public:
    explicit TVWOMijnGroepenForm(QWidget* parent = nullptr);
    ~TVWOMijnGroepenForm() override;
    TVWOMijnGroepenFrame* FG = nullptr;
    int Operatie() const override { return FG->Operatie(); }
    void SetOperatie(int operatie) override { FG->SetOperatie(operatie); }

protected:
    virtual void SetDateParams() {}
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    QSplitter* LijstSplitter() const override { return FG->Splitter(); }
};
