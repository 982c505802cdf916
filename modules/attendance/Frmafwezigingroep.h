#pragma once
// One absence code for every pupil of chosen classes on one date (a school
// trip, a strike day): the server lists the classes of the institution for
// the date (job 14), the user ticks some, and the server puts the code on
// the chosen part of the day of their pupils (job 65). The list stays while
// the date stays in the same school year, so the user can assign again.

#include "widgets/Qumodbform.h"

class QAction;
class QButtonGroup;
class QLabel;
class QToolButton;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TAfwezigInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfwezigInGroepForm)
public:
    static constexpr int JobIngaveInGroep = 65;

    explicit TAfwezigInGroepForm(QWidget* parent = nullptr);
    ~TAfwezigInGroepForm() override;

    int KlasJobID() const { return FKlasJobID; }
    int LLJobID() const { return FLLjobID; }

    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void InstellingChange();
    void DatumChange();
    void Voorbereiden();
    void Toekennen();
    void DropKlassen();
    void Selecteer(bool selected);
    void UpdateActions();
    QVariant JobData14() const;

    int FISID = -1;
    int FCodeID = -1;
    int FKlasJobID = -1;
    int FLLjobID = -1;
    int FlastJaar = 0;
    bool FGesloten = false;
    TDataSource* FDSKlassen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    TQumoCustomLookupEdit* FLECode = nullptr;
    QLabel* FLCodeOmschrijving = nullptr;
    QButtonGroup* FRGDeel = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAToekennen = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
};
