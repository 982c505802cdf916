#pragma once
// The absences that parents reported through their web environment, for
// the school to check: each gets its absence code here, the pupil's
// absence, contact and attendance screens open from it, and the doctor's
// note a parent uploaded shows in the document viewer.
//
// The absence package derives one screen per institution and one per
// institution group (PerInstellingGroep); the derived screen opens from
// its list of institutions (or of institution groups), which it follows:
//
//     class TAfwIngaveDoorOuderISForm : public TAfwIngaveDoorOuderForm
//     {
//         QUMO_FORM_CLASS(TAfwIngaveDoorOuderISForm)
//     public:
//         using TAfwIngaveDoorOuderForm::TAfwIngaveDoorOuderForm;
//         bool PerInstellingGroep() const override { return false; }
//     };
//
// The list shows the reports of the pupils in a class of the institution
// (or of the group's institutions) on the work date. The filter button
// keeps the reports entered today, this week or in a chosen period; the
// code column offers the codes of the row's institution; the button in
// the "Doktersbriefje" column shows the row's doctor's note.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QShowEvent;
class QTemporaryDir;
class QToolButton;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TAfwIngaveDoorOuderForm : public TQumoDBForm
{
public:
    // What the list is filtered on, for its caption.
    enum TAfwFilter
    {
        afAlles,
        afVandaag,
        afDezeWeek,
        afPeriode
    };

    explicit TAfwIngaveDoorOuderForm(QWidget* parent = nullptr);
    ~TAfwIngaveDoorOuderForm() override;

    // True for the screen of an institution group, false for the screen of
    // one institution.
    virtual bool PerInstellingGroep() const = 0;

    // The list of the master rows and the provider of the reports, by
    // PerInstellingGroep.
    void SetDefaultBrowserAndProvider();
    // Keeps the reports entered on the day, or from the first day up to
    // and including the last (from 00:00 of the first day up to, not
    // including, 00:00 of the day after the last).
    void FilterAfwezigheden(const QDate& date);
    void FilterAfwezigheden(const QDate& from, const QDate& to);
    void DeleteFilterAfwezigheden();
    // The caption above the list for the filter.
    void SetAfwCaption(TAfwFilter kind, const QDate& from = QDate(), const QDate& to = QDate());
    // The absence codes of the institution, for the code column.
    void GetAfwCodes(int isID);
    // Shows the absence's doctor's note (copied into `folder`), or says
    // there is none.
    void GetAndShowDoctorsNote(int afID, TQumoClientDataSet& notes, const QString& folder);

    TQumoClientDataSet* CDSAfwezigheden() const { return FAfwezigheden; }
    TQumoClientDataSet* CDSAfwCodes() const { return FAfwCodes; }
    TQumoClientDataSet* CDSDoktersbriefjes() const { return FDoktersbriefjes; }
    TQumoDBgrid* GRAfwezigheden() const { return FGrid; }
    QToolButton* BFilterAfwezigheden() const { return FFilterButton; }
    QMenu* PMFilterAfwezigheden() const { return FFilterMenu; }
    // The caption above the list.
    QString AfwCaption() const;
    // The institution whose codes the code column offers; -1 before any.
    int CodesInstellingID() const { return FCodesISID; }
    // The folder the doctor's notes are copied to (the screen's own, in
    // the system's temporary folder; removed with the screen).
    QString TempFolder() const;

protected:
    void DoBeforeCreateFormEvent() override;
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildFilterMenu();
    void FilterMenuClick(QAction* item);
    void CalcFields(TDataSet& dataSet);
    void FollowCodes();
    void UpdateStatus();
    void UpdateLinkActions();
    void BDoktersbriefjeClick();

    TQumoClientDataSet* FAfwezigheden = nullptr;
    TQumoClientDataSet* FAfwCodes = nullptr;
    TQumoClientDataSet* FDoktersbriefjes = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FFilterButton = nullptr;
    QMenu* FFilterMenu = nullptr;
    QLabel* FCaption = nullptr;
    QLabel* FStatus = nullptr;
    QList<QAction*> FLinkActions;
    std::unique_ptr<QTemporaryDir> FTempDir;
    int FCodesISID = -1;
};
