#pragma once
// The combinations of study certificates of a combination group: the frame
// (a grid of the combinations with their award date, the text of the
// current one, and the group on top) and the screen that lists the groups
// with the frame below them.
//
//     frame->InitFrame(true);     // once; checks where it is placed
//     frame->SetSCGID(groupID);   // or SetAGID(administrative group)
//
// The texts come from the session's study-certificate control data.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QFrame>

class QLabel;
class QPlainTextEdit;
class QWidget;
class TQumoAdminDataModule;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TStudiebewijsCombinatieFrame : public QFrame
{
public:
    explicit TStudiebewijsCombinatieFrame(QWidget* parent = nullptr);
    ~TStudiebewijsCombinatieFrame() override;

    // Checks, once, that the frame sits on a data screen with the school
    // administration's session module and a main data source, then opens
    // the groups and combinations. Shows or hides the top panel.
    void InitFrame(bool showTopPanel);
    bool Initialized() const { return FInitialized; }

    int SCGID() const { return FSCGID; }
    void SetSCGID(int id);
    int AGID() const { return FAGID; }
    void SetAGID(int id);

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSCombinaties() const { return FCombinaties; }
    TQumoDBgrid* DBGCombinaties() const { return FGrid; }
    QPlainTextEdit* MemoDetails() const { return FMemo; }
    QLabel* LGroep() const { return FGroep; }
    QWidget* PTop() const { return FTop; }

private:
    void CombinatieScrolled();

    TQumoAdminDataModule* FDataModule = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FCombinaties = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QLabel* FGroep = nullptr;
    QWidget* FTop = nullptr;
    int FSCGID = -1;
    int FAGID = -1;
    bool FInitialized = false;
};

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

namespace Frmstudiebewijscombinaties {

// The combination group of an administrative group; raises when the
// control data do not know the group, -1 for an id of 0 or less.
BASESCREENS_EXPORT int CombinatieGroepVanAG(TQumoAdminDataModule& dataModule, int agID);

} // namespace Frmstudiebewijscombinaties
