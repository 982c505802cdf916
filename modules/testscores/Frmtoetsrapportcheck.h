/*
 * Declares two independent database forms built on the same pattern: lookup edits hold the chosen
 * keys, actions stand for the user's commands, and client data sets hold the rows. Both plug into
 * TQumoDBForm through overrides for data set-up, the master browser, print parameters, reports and
 * saved form settings, so the base class decides when those steps run. Each form keeps its own job
 * number and data sets, and the two classes share no state.
 */
#pragma once
// Before a period's test report: TToetsRapportCommentaarForm lets a teacher
// write a report comment per pupil of a class (server job 189) beside a tree
// of that pupil's test results of the period; TToetsenCheckForm runs server
// job 188 for an institution, period and grade and lists the groups without
// tests in a learning area and the tests without results.

#include "widgets/Qumodbform.h"

// The classes below appear only as pointers here, so forward declarations are enough. Code that
// calls through one of the accessors must include the full header of that type itself.
class QAction;
class QCheckBox;
class QComboBox;
class QSplitter;
class QToolButton;
class QTreeWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TToetsRapportCommentaarForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsRapportCommentaarForm)
public:
    explicit TToetsRapportCommentaarForm(QWidget* parent = nullptr);

    // These accessors hand out the form's own pointers, not copies, so a caller works on the same
    // live data set, widget or action as the form. Each pointer is null until it has been
    // assigned.
    TQumoClientDataSet* CDSOpmerkingen() const { return FOpmerkingen; }
    TQumoClientDataSet* CDSResultaten() const { return FResultaten; }
    TQumoCustomLookupEdit* LUKlas() const { return FKlas; }
    TQumoCustomLookupEdit* LUPeriode() const { return FPeriode; }
    QTreeWidget* TVResultaten() const { return FBoom; }
    QCheckBox* CBToonCommentaar() const { return FToonCommentaar; }
    QAction* AOphalen() const { return FOphalen; }
    int JobID() const { return FJobID; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    // Only this form overrides the close query; TToetsenCheckForm keeps the behaviour of the base
    // class.
    TCloseQueryResult CloseQuery() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void KlasGewijzigd();
    void Ophalen();
    void Verwerken();
    void Leegmaken();
    void BouwBoom();
    void Uitklappen();
    void UpdateActies();
    // Const, so putting the job arguments together cannot change the form's keys or its job
    // number.
    QVariantList JobData() const;

    TQumoClientDataSet* FOpmerkingen = nullptr;
    TQumoClientDataSet* FResultaten = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoCustomLookupEdit* FKlas = nullptr;
    TQumoCustomLookupEdit* FPeriode = nullptr;
    QTreeWidget* FBoom = nullptr;
    QCheckBox* FToonCommentaar = nullptr;
    QSplitter* FSplitter = nullptr;
    QWidget* FFiche = nullptr;
    QToolButton* FOphaalKnop = nullptr;
    QAction* FOphalen = nullptr;
    QAction* FVerwerken = nullptr;
    QAction* FLeegmaken = nullptr;
    // Holds -1 until a job number is stored, which JobID() then passes on unchanged.
    int FJobID = -1;
    // iIS_ID and fIS_ID differ by one letter but are separate members: assigning one leaves the
    // other as it was. Check the prefix when using either.
    qint64 iIS_ID = -1;
    qint64 iKL_ID = -1;
    qint64 fIS_ID = -1;
};

class TToetsenCheckForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsenCheckForm)
public:
    explicit TToetsenCheckForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUPeriode() const { return FPeriode; }
    QComboBox* CBLeerjaar() const { return FLeerjaar; }
    // The two result lists are separate data sets, so each can be opened, shown and printed
    // without moving the cursor of the other.
    TQumoClientDataSet* CDSZonderToets() const { return FZonderToets; }
    TQumoClientDataSet* CDSZonderPunten() const { return FZonderPunten; }
    int JobID() const { return FJobID; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingGewijzigd();
    void OphalenPeriodes();
    void Nakijken();
    void Leegmaken();
    void UpdateActies();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FZonderToets = nullptr;
    TQumoClientDataSet* FZonderPunten = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FPeriode = nullptr;
    QComboBox* FLeerjaar = nullptr;
    QSplitter* FSplitter = nullptr;
    QAction* FOphalenPeriodes = nullptr;
    QAction* FNakijken = nullptr;
    QAction* FLeegmaken = nullptr;
    // Independent of the member with the same name in the form above; it too starts at -1.
    int FJobID = -1;
    qint64 iSJ_ID = -1;
};
