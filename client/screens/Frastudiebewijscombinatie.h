#pragma once
// The combinations of study certificates of a combination group: a grid of
// the combinations with their award date, the text of the current one
// (from the session's study-certificate control data) and the group on top.
//
//     frame->InitFrame(true);     // once; checks where it is placed
//     frame->SetSCGID(groupID);   // or SetAGID(administrative group)

#include "basescreens_export.h"

#include <QFrame>

class QLabel;
class QPlainTextEdit;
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

namespace Frastudiebewijscombinatie {

// The combination group of an administrative group; raises when the
// control data do not know the group, -1 for an id of 0 or less.
BASESCREENS_EXPORT int CombinatieGroepVanAG(TQumoAdminDataModule& dataModule, int agID);

} // namespace Frastudiebewijscombinatie
