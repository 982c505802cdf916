#pragma once
// The bulk assignments of the billing master data: a server job that lists
// candidates ticked for the present members ("Haal op": clean, prepare,
// reopen), lets the user tick rows ("Selectie &alles", "Selectie &niets",
// or one by one; nothing is inserted or deleted) and makes the ticked ones
// the members ("Verwerk": post, execute, clean). Choosing another value of
// a choice, or another row in the master (the record whose members are
// set), after "Haal op" cleans the job and empties the grid; so does
// closing, after cancelling a tick half made. The grid's job id is 0 until
// the first "Haal op"; the buttons that act on rows are enabled only when
// there are rows.

#include "widgets/Qumodbform.h"

#include <QVariant>

#include <memory>

class QPushButton;
class QShowEvent;
class QVBoxLayout;
class TDataSourceWatch;
class TQumoClientDataSet;
class TQumoDBgrid;

class TToewijzingBasisForm : public TQumoDBForm
{
public:
    TToewijzingBasisForm(QWidget* parent, int jobType, const QString& rowsProvider);
    ~TToewijzingBasisForm() override;

    TQumoClientDataSet* CDSToewijzing = nullptr;
    TQumoDBgrid* GRToewijzing = nullptr;
    QPushButton* BHaalOp = nullptr;
    QPushButton* BSelectieAlles = nullptr;
    QPushButton* BSelectieNiets = nullptr;
    QPushButton* BVerwerk = nullptr;

    int JobType() const { return FJobType; }
    int JobID() const { return FJobID; }
    bool Prepared() const { return FPrepared; }
    void HaalOp();
    void Verwerk();

protected:
    // The job's data; raises a client error when a choice is missing.
    virtual QVariantList JobValues() const = 0;
    // Whether "Haal op" can run (every choice made).
    virtual bool CanFetch() const = 0;
    // The key of the master row the members belong to ("GR_ID").
    virtual QString MasterKeyField() const = 0;

    // The id of the master row; -1 without one.
    int MasterID() const;
    // A choice changed: after "Haal op" the job is cleaned.
    void ChoiceChanged();
    // The layout the subclass puts its choices in, above the buttons.
    QVBoxLayout* ChoiceLayout() const { return FChoices; }
    void UpdateButtons();

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    TCloseQueryResult CloseQuery() override;

private:
    void Opkuisen();
    void CancelEdit();

    int FJobType;
    int FJobID = 0;
    bool FPrepared = false;
    int FPreparedMaster = -1;
    QVBoxLayout* FChoices = nullptr;
    std::unique_ptr<TDataSourceWatch> FMasterWatch;
};
