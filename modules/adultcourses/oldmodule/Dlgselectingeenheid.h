#pragma once
// "Selecteer een ingerichte eenheid/cursus" of the older module: picks an
// organised unit of the institution (for a unit exemption), narrowed by the
// look-ups "Opleiding" and "Adm. groep" (a group replaces the training's
// filter). The caller may preset the current unit (SetEEID: its training is
// taken) or the training chosen last (SetOOID).
//
//     TSelectIngEenheidForm dialog(this);
//     dialog.InitDataModule(session);
//     dialog.SetISID(isID);
//     dialog.SetEEID(current);
//     dialog.SetOOID(lastTraining);
//     dialog.Openen();                  // raises for a preset unit not listed
//     if (dialog.exec() == QDialog::Accepted) ... dialog.EEID(), dialog.OOID() ...

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QString>

class QShowEvent;
class TDMQumo;
class TQumoCachedClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TSelectIngEenheidForm : public TQumoDlg
{
public:
    explicit TSelectIngEenheidForm(QWidget* parent = nullptr);

    void InitDataModule(TDMQumo& session);
    void SetISID(int id) { FISID = id; }
    void SetEEID(int id) { FEEID = id; }
    void SetOOID(int id) { FOOID = id; }
    void Openen();
    void Ok();

    int OOID() const { return FOOID; }
    int AGID() const { return FAGID; }
    int OEID() const { return FOEID; }
    int EEID() const { return FEEID; }
    const QString& AGCode() const { return FAGCode; }
    const QString& AGOmschrijving() const { return FAGOmschrijving; }
    const QString& EECode() const { return FEECode; }
    const QString& EENaam() const { return FEENaam; }
    const QString& OECode() const { return FOECode; }
    const QString& OENaam() const { return FOENaam; }

    TQumoCachedClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoCachedClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoCachedClientDataSet* CDSEenheden() const { return FEenheden; }
    TQumoLookupEdit* OpleidingLookup() const { return FOpleiding; }
    TQumoLookupEdit* GroepLookup() const { return FGroep; }
    TQumoDBgrid* Grid() const { return FGrid; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Filter();

    int FISID = -1;
    int FOOID = -1;
    int FIOID = -1;
    int FAGID = -1;
    int FEEID = -1;
    int FOEID = -1;
    QString FAGCode;
    QString FAGOmschrijving;
    QString FEECode;
    QString FEENaam;
    QString FOECode;
    QString FOENaam;
    bool FGeopend = false;
    TQumoCachedClientDataSet* FOpleidingen = nullptr;
    TQumoCachedClientDataSet* FGroepen = nullptr;
    TQumoCachedClientDataSet* FGroepenKopie = nullptr;
    TQumoCachedClientDataSet* FEenheden = nullptr;
    TQumoLookupEdit* FOpleiding = nullptr;
    TQumoLookupEdit* FGroep = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TScreenData FData{this};
};
