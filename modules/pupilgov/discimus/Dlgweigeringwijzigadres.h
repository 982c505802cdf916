#pragma once
// Correcting the official address of a refused pupil
// (TWeigeringWijzigAdresDialog): the pupil's name, national number and
// birth date shown, his address row edited and saved.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <memory>

class QPushButton;
class TCustomQumoConnection;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoLookupEdit;

class TWeigeringWijzigAdresDialog : public TQumoDlg
{
public:
    explicit TWeigeringWijzigAdresDialog(QWidget* parent = nullptr);
    ~TWeigeringWijzigAdresDialog() override;

    // Opens the address row `laID` of pupil `llID`; the pupil's data come
    // from `leerling` (the official address of the screen).
    void InitData(const std::shared_ptr<TCustomQumoConnection>& connection, TDataSource* leerling, int llID,
                  int laID);

    TQumoClientDataSet* CDSAdres() const { return FCDSAdres; }
    QPushButton* BOpslaan() const { return FOpslaan; }
    // "Adres opslaan".
    void Opslaan();

private:
    void UpdateOpslaan();

    TQumoClientDataSet* FCDSAdres = nullptr;
    TQumoClientDataSet* FCDSGemeenten = nullptr;
    TDataSource* FDSAdres = nullptr;
    QPushButton* FOpslaan = nullptr;
    QList<TQumoDBEdit*> FLeerling;
    TQumoLookupEdit* FGemeente = nullptr;
    TQumoLookupEdit* FPostcode = nullptr;
    TScreenData FData{this};
};
