#pragma once
// The screen "Controle Stamboeknummers" that lists the enrolments of one
// institution whose register number looks wrong and says how many it found.
// Server job 85 finds them: not seven digits, shared with another pupil, or
// differing from another number of the same pupil. Each run cleans the job of the run before; closing
// the list or the screen cleans it too.

#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TStamboekControleForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStamboekControleForm)
public:
    static constexpr int JobStamboekControle = 85;

    explicit TStamboekControleForm(QWidget* parent = nullptr);
    ~TStamboekControleForm() override;

    // The suspicious enrolments ("DSPStamboekControle").
    TQumoClientDataSet* CDSStamboekControle = nullptr;

    int JobID() const { return FJobID; }
    int InstellingID() const { return FISID; }
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void OphalenClick();
    void InstellingChange();
    // Cleans job 85 of the held id (Null data) when one is held.
    void CleanHeldJob();

    int FJobID = -1;
    int FISID = -1;
    bool FJobGedraaid = false;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAOphalen = nullptr;
};
