#pragma once
// What the guidance and the intervention views of one pupil share: the
// pupil-tracking security of the user for the master's pupil, the levels a
// record may carry (capped at the user's, hidden when the database does not
// use levels), the creator and change lines from the session's users, the
// captions of the free flags, the period filter menu ("Alles", "Dit
// schooljaar", "Vorig schooljaar"), the involved-person dialog and the mail
// to the pupil's pedagogical team.

#include "Frallobase.h"
#include "pupils/Mijnleerlingen.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QGridLayout;
class TQumoDBEdit;
class TQumoFieldLabel;
class QMenu;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoParamClientDataset;

// The security of the follow-up views: a pupil outside the user's own
// pupils is shown with every role, as the server reads it; a screen that
// gives such a pupil no role (the quick entry) switches that off.
class TLLOSecurity : public TLVSSecurity
{
public:
    using TLVSSecurity::TLVSSecurity;

    void SetAlleRollenBuitenLijst(bool value) { FAlleRollenBuitenLijst = value; }

protected:
    int RollenBuitenLijst() const override { return FAlleRollenBuitenLijst ? AlleRollenMasker : 0; }

private:
    bool FAlleRollenBuitenLijst = true;
};

class TLLOVolgFrame : public TLLOBaseFrame
{
public:
    // `prefix`: "BG_" or "LI_", the prefix of the record's fields.
    TLLOVolgFrame(TQumoDBForm* form, QWidget* parent, const QString& prefix, const QString& vlagCodes);

    // Levels 0, the security's lists reloaded.
    void InitFrame();
    // The roles, "my pupils" and the use of levels of the session.
    void SetDatamodule(TQumoAdminDataModule* dataModule) override;
    // Shows or hides the level columns and editors.
    void CheckUseNiveau();
    void SetFlagCaptions();
    // Checks the period item of the tag ("Alles" for 0).
    void Zetfilter(int tag);
    virtual void DoFilter(int tag, const QDate& datum) = 0;

    int UserLevel() const { return FSecurity->UserLevel(); }
    int UserReadLevel() const { return FSecurity->UserReadLevel(); }
    int UserID() const;
    int RolFilter() const { return FSecurity->RolFilter(); }
    void SetRolFilter(int value);
    TLLOSecurity* Security() const { return FSecurity; }
    int Periode() const { return FPeriode; }
    // Whether the user's level lets him change the current record.
    bool MagWijzigen() const;

    const QString& LLNaam() const { return FLLNaam; }
    void SetLLNaam(const QString& value) { FLLNaam = value; }
    const QString& LLVoornaam() const { return FLLVoornaam; }
    void SetLLVoornaam(const QString& value) { FLLVoornaam = value; }
    const QString& Klascode() const { return FKlascode; }
    void SetKlascode(const QString& value) { FKlascode = value; }
    // The pupil card's enrolment, for the pedagogical team.
    void SetInuitID(int value) { FInuitID = value; }

    // The master dataset the roles are taken from (the list's pupil).
    void SetMasterDataSet(TDataSet* master) { FMaster = master; }
    TQumoClientDataSet* CDSPedagogischTeam() const { return FTeam; }

protected:
    // Roles and levels from the master's pupil; the levels as parameters.
    void SecurityBeforeOpen(TQumoClientDataSet& dataSet);
    // The creator and change lines into the two calculated fields.
    void CalcNaamRegels(TDataSet& dataSet, const QString& makerVeld, const QString& veranderdVeld);
    // Caps a level field at the user's level (levels in use only).
    void BegrensNiveau(TField& field, int level);
    // The levels of a new record, the user's (0 without levels).
    void ZetNieuweNiveaus(TDataSet& dataSet);
    // The "Zet filter..." button with its three items.
    QToolButton* MaakPeriodeKnop(QWidget* parent);
    // The flag boxes 1 to 10 of the flags field, and the private box (bit 0).
    QWidget* MaakVlaggenPagina(QWidget* parent, TDataSource* source);
    // Registers a level editor (and its label) hidden without levels.
    void AddNiveauControl(QWidget* control) { FNiveauControls << control; }
    // The person dialog for the record's involved person: type, id, name.
    void KiesPersoon(const QString& typeVeld, const QString& idVeld, const QString& naamVeld);
    // Emptying the name clears the id and the type.
    void KoppelPersoonNaam(TDataSet& dataSet, const QString& typeVeld, const QString& idVeld, const QString& naamVeld);
    // The mail of the record to the pupil's pedagogical team.
    void MailPedagogischTeam(const QString& prefix, const QString& typeOmschrijving, const QStringList& tekst,
                             bool metRollen);

    TQumoClientDataSet* Records() const { return FRecords; }
    // The record the level rules and the person dialog work on, for a view
    // that keeps no list (CreateRecords sets it otherwise).
    void SetRecords(TQumoClientDataSet* records) { FRecords = records; }
    // The view's records on the provider, with their look-up texts (10
    // characters each), the creator and change lines and LL_ID calculated,
    // filtered by FilterRecord; no change above the user's level (new ones
    // may still be added).
    TQumoClientDataSet* CreateRecords(const QString& provider, const QString& name, const QStringList& codeVelden,
                                      const QString& makerVeld, const QString& veranderdVeld);
    virtual void CalcFields(TDataSet& dataSet) = 0;
    virtual bool FilterRecord(TDataSet& dataSet) const = 0;
    // The two level editors with their labels in the grid row (hidden
    // without levels), each at most 3 digits.
    void AddNiveauEditors(QGridLayout* grid, int row, TDataSource* source);
    // A row of a card's grid: the field's label (with `benoemd` named
    // "L<field>") at `kolom` and the editor beside it.
    static TQumoFieldLabel* VeldRij(QGridLayout* grid, QWidget* fiche, TDataSource* source, int rij,
                                    const char* field, QWidget* editor, int kolom = 0, bool benoemd = false);
    // An edit of the field, named `name`.
    static TQumoDBEdit* VeldEdit(QWidget* fiche, TDataSource* source, const char* field, const char* name);
    // The signed-in user (-1 without a session).
    static int HuidigeGebruiker();
    TQumoClientDataSet* Users() const { return FUsers; }

private:
    TLLOSecurity* FSecurity;
    QString FPrefix;
    TDataSet* FMaster = nullptr;
    TQumoClientDataSet* FRecords = nullptr;
    TQumoClientDataSet* FUsers;
    TQumoClientDataSet* FTeam;
    TQumoParamClientDataset* FVlagCaptions;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QList<QAction*> FPeriodeItems;
    QList<QWidget*> FNiveauControls;
    QString FLLNaam, FLLVoornaam, FKlascode;
    int FInuitID = -1;
    int FPeriode = 0;
};

// The screen of a guidance or intervention view: the frame below the pupil
// card, bound to the list's pupil, with the published switches that the
// opening list sets (CheckAangemaaktDoor: only the user's own records;
// CheckSchoolID: only those of the master's school) and the period kept in
// the screen's settings.
class TLLOVolgForm : public TLLOBaseForm
{
public:
    explicit TLLOVolgForm(QWidget* parent = nullptr);

    void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum) override;

    bool CheckAangemaaktDoor() const { return FCheckAangemaaktDoor; }
    void SetCheckAangemaaktDoor(bool value) { FCheckAangemaaktDoor = value; }
    bool CheckSchoolID() const { return FCheckSchoolID; }
    void SetCheckSchoolID(bool value) { FCheckSchoolID = value; }
    // The lists set both switches by their names, as properties of the
    // screen they open ("CheckAangemaaktDoor", "CheckSchoolID").
    bool event(QEvent* event) override;

protected:
    // The frame, hosted below the card; its records follow the master's pupil.
    void SetFrame(TLLOVolgFrame* frame, TQumoClientDataSet* records);
    // The school the view's records belong to (master SC_ID, -1 when none).
    virtual int MasterSchoolID() const { return IDOf(FMasterSCID); }
    // The AangemaaktDoor parameter: the user, or -1.
    int AangemaaktDoorParam() const { return FCheckAangemaaktDoor ? GetUID() : -1; }
    // The card shows the pupil; the frame takes his name, class and enrolment.
    void ToonKaart(int leerlingID, int schoolID);
    // LL_ID, SC_ID, WerkDatum and AangemaaktDoor of the prints.
    void AddPrintParams(QStringList& params, TQumoClientDataSet& records) const;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void showEvent(QShowEvent* event) override;

    TField* FMasterSCID = nullptr;

private:
    TLLOVolgFrame* FVolgFrame = nullptr;
    bool FCheckAangemaaktDoor = false;
    bool FCheckSchoolID = false;
};
