#pragma once
// The groups of certificate combinations with the combinations of the
// current group below them (the official tables' screen), restricted to
// the group of one administrative group where asked.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

class QCloseEvent;
class TQumoClientDataSet;
class TQumoDBgrid;
class TStudiebewijsCombinatieFrame;

class BASESCREENS_EXPORT TStudieBewijsCombinatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TStudieBewijsCombinatiesForm)
public:
    explicit TStudieBewijsCombinatiesForm(QWidget* parent = nullptr);
    ~TStudieBewijsCombinatiesForm() override;

    int AGID() const { return FAGID; }
    int SCGID() const { return FSCGID; }
    // Shows only the combination group of the administrative group.
    void SetAGID(int id);
    // Closing only hides the screen; its caller frees it.
    bool ASDialog() const { return FASDialog; }
    void SetASDialog(bool value) { FASDialog = value; }

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoDBgrid* DBGGroepen() const { return FGrid; }
    TStudiebewijsCombinatieFrame* Frame() const { return FFrame; }

protected:
    void InitDataModule() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void GroupScrolled();

    TQumoClientDataSet* FGroepen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TStudiebewijsCombinatieFrame* FFrame = nullptr;
    int FAGID = -1;
    int FSCGID = -1;
    bool FASDialog = false;
};
