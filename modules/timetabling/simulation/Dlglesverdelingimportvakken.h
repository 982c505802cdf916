#pragma once
// The dialog that asks how lines are imported into a teaching-load simulation from its classes and their subjects: all classes or the ticked ones, whether the simulation is emptied first and which kind of hour the lines get.
//
//     TLesverdelingImportKlassenForm dialog(this);
//     dialog.InitDataModule(&dm);
//     dialog.SetLesVerdelingID(ltID);
//     dialog.SetEmptyLesverdeling(lijnen.Count() == 0);
//     if (dialog.exec() == QDialog::Accepted) ... dialog.GetKlassen(ids) ...

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <memory>

class QCheckBox;
class QRadioButton;
class TDMQumo;
class TIDList;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLesverdelingImportKlassenForm : public TQumoDlg
{
public:
    explicit TLesverdelingImportKlassenForm(QWidget* parent = nullptr);

    // The datasets work on the session's connection; the kinds of hour open.
    void InitDataModule(TDMQumo* DM);
    // The simulation whose classes are listed.
    void SetLesVerdelingID(int id);
    int LesVerdelingID() const { return FLesVerdelingID; }
    // Set by the caller when the simulation has no lines: nothing to lose.
    void SetEmptyLesverdeling(bool value) { FEmptyLesverdeling = value; }
    bool EmptyLesverdeling() const { return FEmptyLesverdeling; }

    // "Alle klassen/vakken importeren" is chosen.
    bool AlleKlassen() const;
    bool ClearVerdeling() const;
    bool SetSoortUur() const;
    // The chosen kind of hour; -1 when none.
    int SoortUur() const;
    // Adds the ticked classes when not all classes are chosen.
    void GetKlassen(TIDList& ids) const;

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSSoortUur() const { return FSoortUur; }

private:
    void KeuzeGewijzigd();
    void Bevestig();

    QRadioButton* FRBAlle = nullptr;
    QRadioButton* FRBGekozen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QCheckBox* FCBLeegmaken = nullptr;
    QCheckBox* FCBSoortUur = nullptr;
    TQumoLookupEdit* FLESoortUur = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FSoortUur = nullptr;
    const std::unique_ptr<TIDList> FGekozen;
    int FLesVerdelingID = -1;
    bool FEmptyLesverdeling = false;
    TScreenData FData{this};
};
