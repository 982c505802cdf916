#pragma once
// Picking the pupil of a new refused registration
// (TWeigeringNieuweLeerlingDialog): by national number, or by birth date
// when the pupil has none or refuses to give it; the pupils found are
// confirmed in the pupil search dialog.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>

#include <memory>

class QCheckBox;
class QLineEdit;
class TCustomQumoConnection;
class TQumoClientDataSet;
class TQumoDBDateEdit;

class TWeigeringNieuweLeerlingDialog : public TQumoDlg
{
public:
    explicit TWeigeringNieuweLeerlingDialog(QWidget* parent = nullptr);
    ~TWeigeringNieuweLeerlingDialog() override;

    void InitConnection(const std::shared_ptr<TCustomQumoConnection>& connection);

    // The chosen pupil; -1 while none is chosen.
    int LeerlingID() const { return FLeerlingID; }

    QLineEdit* EDRijksregisternummer() const { return FRijksregisternummer; }
    TQumoDBDateEdit* EDGeboortedatum() const { return FGeboortedatum; }
    QCheckBox* CBGeenRR() const { return FGeenRR; }
    QCheckBox* CBGeboortedatumOngekend() const { return FOngekend; }

    // Leaving the number field: the number is checked and gives the birth
    // date and gender.
    void RijksregisternummerVerlaten();
    // "Gegevens ophalen of aanmaken".
    void GegevensOphalen();

private:
    void OngekendGeklikt();
    void GeenRRGeklikt();
    void Controleer();

    int FLeerlingID = -1;
    QString FGeslacht;
    bool FLaden = false;
    QLineEdit* FRijksregisternummer = nullptr;
    TQumoDBDateEdit* FGeboortedatum = nullptr;
    QCheckBox* FGeenRR = nullptr;
    QCheckBox* FOngekend = nullptr;
    TQumoClientDataSet* FCDSZoek = nullptr;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    TScreenData FData{this};
};
