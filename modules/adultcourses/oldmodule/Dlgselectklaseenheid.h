#pragma once
// "Selecteer een klaseenheid/cursus" of the older module: picks the class
// unit (a unit organised in a class, with its lesson dates) of a curriculum
// from the class units of the institution in a school year, narrowed by the
// look-ups "Opleiding", "Adm. groep", "Eenheid" and "Klas" (the grid follows
// the most specific one; a group replaces the training's filter of the
// units).
//
//     TSelectKlaseenheidForm dialog(this);
//     dialog.InitDataModule(session);
//     dialog.SetSJID(sjID);
//     dialog.SetISID(isID);
//     dialog.SetSCID(scID);
//     dialog.SetCopyDates(copy);
//     dialog.SetKHID(current);          // optional: the class unit to show
//     if (dialog.exec() == QDialog::Accepted) ... dialog.KHID() ...
//
// A preset class unit that is not in the year's list raises "Klaseenheid
// met ID %d niet gevonden in de lijst!" when the dialog opens.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QShowEvent;
class TDMQumo;
class TDataSet;
class TQumoCachedClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TSelectKlaseenheidForm : public TQumoDlg
{
public:
    explicit TSelectKlaseenheidForm(QWidget* parent = nullptr);

    // Binds the lists to the session's connection.
    void InitDataModule(TDMQumo& session);
    void SetSJID(int id) { FSJID = id; }
    void SetISID(int id) { FISID = id; }
    void SetSCID(int id) { FSCID = id; }
    void SetKHID(int id) { FKHID = id; }
    bool CopyDates() const;
    void SetCopyDates(bool value);
    // Opens the lists and goes to the preset class unit (done when shown).
    void Openen();
    // OK as the button does: raises without a visible class unit.
    void Ok();

    // The results after OK.
    int KHID() const { return FKHID; }
    int AGID() const { return FAGID; }
    int OEID() const { return FOEID; }
    int EEID() const { return FEEID; }
    int KLID() const { return FKLID; }
    const QString& TrajectCode() const { return FTrajectCode; }
    const QString& KlasCode() const { return FKlasCode; }
    const QString& KlasOmschrijving() const { return FKlasOmschrijving; }
    const QString& AGCode() const { return FAGCode; }
    const QString& AGOmschrijving() const { return FAGOmschrijving; }
    const QString& EECode() const { return FEECode; }
    const QString& EENaam() const { return FEENaam; }
    const QString& OECode() const { return FOECode; }
    const QString& OENaam() const { return FOENaam; }
    const QDate& KHVan() const { return FKH_VAN; }
    const QDate& KHTot() const { return FKH_TOT; }

    TQumoCachedClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoCachedClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoCachedClientDataSet* CDSEenheden() const { return FEenheden; }
    TQumoCachedClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoCachedClientDataSet* CDSKlasEenheden() const { return FKlasEenheden; }
    TQumoLookupEdit* OpleidingLookup() const { return FOpleiding; }
    TQumoLookupEdit* GroepLookup() const { return FGroep; }
    TQumoLookupEdit* EenheidLookup() const { return FEenheid; }
    TQumoLookupEdit* KlasLookup() const { return FKlas; }
    QCheckBox* CopyDatesBox() const { return FCopyDates; }
    TQumoDBgrid* Grid() const { return FGrid; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Filter();

    int FSJID = -1;
    int FISID = -1;
    int FSCID = -1;
    int FOOID = -1;
    int FIOID = -1;
    int FAGID = -1;
    int FEEID = -1;
    int FKLID = -1;
    int FKHID = -1;
    int FOEID = -1;
    QString FTrajectCode;
    QString FKlasCode;
    QString FKlasOmschrijving;
    QString FAGCode;
    QString FAGOmschrijving;
    QString FEECode;
    QString FEENaam;
    QString FOECode;
    QString FOENaam;
    QDate FKH_VAN;
    QDate FKH_TOT;
    bool FGeopend = false;
    TQumoCachedClientDataSet* FOpleidingen = nullptr;
    TQumoCachedClientDataSet* FGroepen = nullptr;
    TQumoCachedClientDataSet* FEenheden = nullptr;
    TQumoCachedClientDataSet* FKlassen = nullptr;
    TQumoCachedClientDataSet* FKlasEenheden = nullptr;
    TQumoLookupEdit* FOpleiding = nullptr;
    TQumoLookupEdit* FGroep = nullptr;
    TQumoLookupEdit* FEenheid = nullptr;
    TQumoLookupEdit* FKlas = nullptr;
    QCheckBox* FCopyDates = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TScreenData FData{this};
};

namespace Dlgselectklaseenheid {
// "(FIELD=%d)", empty for -1.
QString IDFilter(const char* field, int id);
// Filters the dataset; an empty filter switches filtering off.
void ZetFilter(TDataSet& dataSet, const QString& filter);
// The official unit's code and name from the units list (DSPSelectIngEenheid)
// filtered on "(OE_ID=%d)"; empty texts when none. The list's filter is put
// back.
void OfficieleEenheid(TDataSet& eenheden, int oeID, QString& code, QString& naam);
} // namespace Dlgselectklaseenheid
