#pragma once
// The department objects of an institution that are to be cancelled in
// the pupil register, per step (job 412), and putting the chosen ones in
// the queue again. TDiscimusSyncVerwijderBaseForm holds the list and its
// actions; the screen that derives from it supplies the steps.

#include "widgets/Qumodbform.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDiscimusSyncVerwijderBaseForm : public TQumoDBForm
{
public:
    explicit TDiscimusSyncVerwijderBaseForm(QWidget* parent = nullptr);

    // The chosen step; -1 when none is chosen.
    virtual int GetSyncTYpe() { return -1; }

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BAlles() const { return FBAlles; }
    QPushButton* BNiets() const { return FBNiets; }
    QPushButton* BOpnieuw() const { return FBOpnieuw; }
    QPlainTextEdit* MMemo() const { return FMMemo; }
    TQumoClientDataSet* CDSRijen() const { return FCDSRijen; }
    int JobID() const { return FJobID; }
    int SchoolID() const { return FSCID; }

    void Ophalen();
    void Leegmaken();
    void OpnieuwVersturen();
    void UpdateKnoppen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    // The panel the derived screen puts its steps on.
    QWidget* KeuzePaneel() const { return FPNKeuze; }

private:
    void Wis();
    void ZetKeuzeAan(bool aan);

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSRijen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QWidget* FPNKeuze = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QPushButton* FBOpnieuw = nullptr;
    QPlainTextEdit* FMMemo = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FJobID = 0;
    int FSCID = -1;
    bool FGetoond = false;
};

class TDiscimusSyncVerwijderForm : public TDiscimusSyncVerwijderBaseForm
{
    QUMO_FORM_CLASS(TDiscimusSyncVerwijderForm)
public:
    explicit TDiscimusSyncVerwijderForm(QWidget* parent = nullptr);

    int GetSyncTYpe() override;
    QRadioButton* RBStap(int index) const { return FRBStappen.value(index); }

private:
    QList<QRadioButton*> FRBStappen;
};
