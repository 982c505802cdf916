#pragma once
// "Onderhoud adressen": one of five bulk conversions of the pupils'
// addresses, run on the server as job 305 (an address type into another,
// the addresses "adres bij" one kind into an address type, or the
// addresses of type "AP", "AM" or "AV" linked to father, mother or
// guardian). The chosen action (its radio button's tag) empties every
// look-up, enables the look-ups and the overwrite box it uses and clears
// the boxes. The job's id is taken anew for every run, the previous one
// cleaned first; the screen's close cleans the last.

#include "widgets/Qumodbform.h"

#include <QList>

class QAction;
class QCheckBox;
class QRadioButton;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TOnderhoudAdresForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOnderhoudAdresForm)
public:
    explicit TOnderhoudAdresForm(QWidget* parent = nullptr);

    int Actie() const { return FActie; }
    int JobID() const { return FJobID; }
    QAction* AUitvoeren() const { return FUitvoeren; }
    TQumoLookupEdit* TypeAdresVan() const { return FVan; }
    TQumoLookupEdit* TypeAdresNaar() const { return FNaar; }
    TQumoLookupEdit* AdresBij() const { return FBij; }
    TQumoLookupEdit* AdresType() const { return FType; }
    QCheckBox* Overschrijven(int actie) const;
    QRadioButton* Keuze(int actie) const { return FKeuzes.value(actie); }

    void KiesActie(int actie);
    void Uitvoeren();

protected:
    void InitDataModule() override;

private:
    void Bijwerken();

    TQumoParamClientDataset* FTypes = nullptr;
    TQumoParamClientDataset* FTypesNaar = nullptr;
    TQumoParamClientDataset* FTypesType = nullptr;
    TQumoParamClientDataset* FBijSoorten = nullptr;
    TQumoLookupEdit* FVan = nullptr;
    TQumoLookupEdit* FNaar = nullptr;
    TQumoLookupEdit* FBij = nullptr;
    TQumoLookupEdit* FType = nullptr;
    QList<QRadioButton*> FKeuzes;
    QList<QCheckBox*> FOverschrijven; // father, mother, guardian
    QAction* FUitvoeren = nullptr;
    int FJobID = -1;
    int FActie = 0;
};
