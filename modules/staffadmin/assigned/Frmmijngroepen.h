#pragma once
// "Mijn groepen" of a staff member's login: classes, class groups, lesson
// units, pupil groups and single pupils of an institution, each with the
// roles the teacher holds for its pupils. The frame keeps the list and the
// five pick lists; TMijnGroepenForm shows it for the institution of the
// staff list it was opened from, TMijnGroepenAlleScholenForm for an
// institution chosen on the screen.
//
// A removed row stays hidden in the dataset until the save; a group added
// meanwhile takes over the last removed row (its FA_ID), so the server
// sees a change instead of a delete and an insert.

#include "comn/Idlist.h"
#include "Mijnlijstform.h"

#include <QFrame>

class QAction;
class QLineEdit;
class QTabWidget;
class TDataSource;
class TLVSRollen;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;
class TSelectLVSRollenFrame;
class TSimpleLookupFilterFrame;

namespace Mijngroepen {
enum TGroepType : int { gtKlas = 0, gtKlasgroep = 1, gtLeseenheid = 2, gtLeerlinggroep = 3, gtLeerling = 4 };
}

class TMijnGroepenFrame : public QFrame
{
public:
    explicit TMijnGroepenFrame(TQumoDBForm* owner);
    ~TMijnGroepenFrame() override;

    void InitFrame();
    void DoneFrame();
    void SetDSSCID(TDataSource* source);
    void SetSCID(int scID);
    void SetISID(int isID);
    int ISID() const;
    void CloseDatasets();
    void OpenDatasets();
    void SetRolCaptions(TLVSRollen* rollen);
    void SetRechten(bool insert, bool del);
    void SetGroepCaptions();

    void AddSelected();
    void AddAll();
    void DeleteSelected();
    void DeleteAll();
    void Save();
    void Genereren();
    int Operatie() const { return FOperatie; }
    void SetOperatie(int operatie) { FOperatie = operatie; }
    QVariant JobData(int operatie);

    TQumoClientDataSet* CDSMijnGroepen = nullptr;
    TDataSource* DSMijnGroepen() const { return FDSMijnGroepen; }
    // The pick list of each group type (none for the lesson units).
    TQumoClientDataSet* Lijst(int type) const { return FLijsten.value(type); }
    TQumoDBgrid* Grid(int type) const { return FGrids.value(type); }
    QTabWidget* PCGroepen = nullptr;
    TSelectLVSRollenFrame* FraRollen = nullptr;
    TIDList FTickLijst;
    QList<TIDList*> FTicks;
    const TIDList& Verwijderd() const { return FVerwijderd; }
    QList<QAction*> Actions() const;

private:
    void AddCurrent(int type, int selected);
    void Verwijder();
    void RenewFilter();
    void UpdateActions();
    void ZoekVelden();

    TQumoDBForm* FOwner;
    TDataSource* FDSMijnGroepen = nullptr;
    TDataSource* FDSSchool = nullptr;
    QList<TQumoClientDataSet*> FLijsten;
    TSimpleLookupFilterFrame* FZoek = nullptr;
    QList<TQumoDBgrid*> FGrids;
    QList<TQumoDBCheckFlags*> FRolBoxes;
    QWidget* FPanelRollen = nullptr;
    TQumoDBgrid* FGRMijnGroepen = nullptr;
    Mijnlijstscherm::TPijlen FPijlen;
    TIDList FVerwijderd;
    int FISID = -1;
    int FSCID = -1;
    int FOperatie = 0;
    bool FInsert = true;
    bool FDelete = true;
};

class TMijnGroepenForm : public TMijnlijstForm
{
    QUMO_FORM_CLASS(TMijnGroepenForm)
public:
    explicit TMijnGroepenForm(QWidget* parent = nullptr);
    ~TMijnGroepenForm() override;
    TMijnGroepenFrame* Frame() const { return FFrame; }
    int Operatie() const override { return FFrame->Operatie(); }
    void SetOperatie(int operatie) override { FFrame->SetOperatie(operatie); }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    QSplitter* LijstSplitter() const override;
    // The institution's lists follow the login and show its roles.
    void VolgLogin(TDataSource* master);

    TMijnGroepenFrame* FFrame = nullptr;
};

class TMijnGroepenAlleScholenForm : public TMijnGroepenForm
{
    QUMO_FORM_CLASS(TMijnGroepenAlleScholenForm)
public:
    explicit TMijnGroepenAlleScholenForm(QWidget* parent = nullptr);
    TQumoClientDataSet* CDSInstellingen = nullptr;
    void InstellingGekozen();
    void Ophalen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoLookupEdit* FLEInstelling = nullptr;
    QAction* FAOphalen = nullptr;
    int FKeuzeIS = -1;
    int FKeuzeSC = -1;
};
