#pragma once
// The interventions of one pupil: a dated note of what was done or observed
// (type, motive, status, description, place, third parties, the person
// involved, a remark of any length, ten free flags, private or not), shown
// only within the user's pupil-tracking roles and levels for that pupil.
//
// The frame TLLOInterventieFrame holds the list, the card, the flags, the
// remark overflow, the period filter and the mails; TLLOInterventieForm
// hosts it below the pupil card, TLLOInterventiePerBGForm shows the
// interventions of one guidance case (its master gives BG_ID and
// BG_SCHOOL_FK).
//
// Rights: the server returns only the records the user may read and
// refuses writes above his edit level (server/providers/leerlingvolgsysteem.sql);
// the frame applies the same rules to what it shows and lets edit.

#include "Frainterventiefiche.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TLLOInterventieFrame : public TInterventieFicheFrame
{
public:
    TLLOInterventieFrame(TQumoDBForm* form, QWidget* parent);

    // --- operations
    void DoFilter(int tag, const QDate& datum) override;
    void SendEmailPedagogischeTeam();
    // Setting them also sets the list's parameters.
    void SetUserLevel(int value);
    void SetUserReadLevel(int value);

    // --- data and controls
    TQumoClientDataSet* CDSLLOLeerlingInterventie() const { return FCDS; }
    TDataSource* DSLLOLeerlingInterventie() const { return FDS; }
    TQumoClientDataSet* CDSSelectType() const { return FTypes; }
    TQumoParamClientDataset* CDSMotief() const { return FMotieven; }
    TQumoParamClientDataset* CDSStatus() const { return FStatussen; }
    TQumoClientDataSet* CDSSelectBegeleiding() const { return FBegeleidingen; }
    QPlainTextEdit* MemoOpmerking() const { return FMemo; }
    QAction* AMeer() const { return FMeer; }
    QAction* AMailDerden() const { return FMailDerden; }

    // Hooks of the hosting view: its parameters before every open, its part
    // after the list opened, a new record's defaults.
    std::function<void(TDataSet&)> OnSetParameters;
    std::function<void(TDataSet&)> OnAfterOpen;
    std::function<void(TDataSet&)> OnNewRecord;

private:
    void BeforeOpen(TDataSet& dataSet);
    void AfterScroll();
    void CalcFields(TDataSet& dataSet) override;
    bool FilterRecord(TDataSet& dataSet) const override;
    bool FilterType(TDataSet& dataSet) const;
    bool FilterMotief(TDataSet& dataSet, int soort) const;
    std::optional<int> Combinaties(TQumoClientDataSet* types, const QVariant& id) const;
    bool HeeftCombinatie(int soort, int parent, int child) const;
    void BeforePost(TDataSet& dataSet);
    void AfterPost();
    void MemoGewijzigd();
    void MeerExecute();

    TQumoClientDataSet* FCDS;
    TDataSource* FDS;
    TQumoClientDataSet* FMemoDS;
    TQumoClientDataSet* FTypes;
    TQumoClientDataSet* FBGTypes;
    TQumoClientDataSet* FCombinaties;
    TQumoClientDataSet* FBegeleidingen;
    TQumoParamClientDataset* FMotieven;
    TQumoParamClientDataset* FStatussen;
    TQumoDBgrid* FGrid = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QAction* FMeer = nullptr;
    QAction* FMailDerden = nullptr;
    QWidget* FDatum = nullptr;
    QLabel* FAangemaakt = nullptr;
    QLabel* FVeranderd = nullptr;
    bool FMemoVolledig = false;  // the memo holds the whole remark
    bool FMemoBewerkt = false;   // the user typed in it
    bool FMemoZetten = false;
    bool FTypeFilter = true;
    bool FMotiefFilter = false;
    bool FStatusFilter = false;
};

class TLLOInterventieForm : public TLLOVolgForm
{
    QUMO_FORM_CLASS(TLLOInterventieForm)
public:
    explicit TLLOInterventieForm(QWidget* parent = nullptr);

    virtual void SetParameters(TDataSet& dataSet);
    TLLOInterventieFrame* Frame() const { return FFrame; }

protected:
    // The view of the interventions of one guidance case.
    TLLOInterventieForm(QWidget* parent, bool perBegeleiding);
    void DoOnGetPrintParams(QStringList& params) override;
    virtual void AfterListOpen(TDataSet& dataSet);
    virtual void NewRecord(TDataSet& dataSet);

private:
    TLLOInterventieFrame* FFrame;
};

class TLLOInterventiePerBGForm : public TLLOInterventieForm
{
    QUMO_FORM_CLASS(TLLOInterventiePerBGForm)
public:
    explicit TLLOInterventiePerBGForm(QWidget* parent = nullptr);
    void SetParameters(TDataSet& dataSet) override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    int MasterSchoolID() const override;
    void NewRecord(TDataSet& dataSet) override;

private:
    TField* FMasterBGID = nullptr;
    TField* FMasterBGSchool = nullptr;
};
