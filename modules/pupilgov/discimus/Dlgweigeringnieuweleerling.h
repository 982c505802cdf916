#pragma once
// Picking the pupil of a new refused registration
// (TWeigeringNieuweLeerlingDialog): by national number, or by birth date
// when the pupil has none or refuses to give it; the pupils found are
// confirmed in the pupil search dialog. A pupil who is not found is entered
// here and made with his official address.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCustomQumoConnection;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Weigeringleerling {

// A user's default values, "FIELD=value" lines: "-<NONE>-" leaves the field
// alone, "-<NULL>-" clears it, any other value is set as text; fields the
// dataset does not have are skipped.
void ApplyUserDefaults(TDataSet& dataSet, const QStringList& defaults);

} // namespace Weigeringleerling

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

    // The entry part of a new pupil.
    QGroupBox* PNNieuweLeerling() const { return FNieuw; }
    QLineEdit* EDNaam() const { return FNaam; }
    QLineEdit* EDVoornaam() const { return FVoornaam; }
    QComboBox* CBGeslacht() const { return FGeslachtKeuze; }
    TQumoLookupEdit* LENationaliteit() const { return FNationaliteit; }
    QLineEdit* EDStraat() const { return FStraat; }
    QLineEdit* EDHuisnummer() const { return FHuisnummer; }
    QLineEdit* EDBus() const { return FBus; }
    TQumoLookupEdit* LEGemeente() const { return FGemeente; }
    TQumoLookupEdit* LEPostcode() const { return FPostcode; }
    QLineEdit* EDLandcode() const { return FLandcode; }
    QLabel* LBLand() const { return FLand; }
    QLineEdit* EDTelefoon() const { return FTelefoon; }
    QPushButton* BLeerlingToevoegen() const { return FToevoegen; }

    // Leaving the number field: the number is checked and gives the birth
    // date and gender.
    void RijksregisternummerVerlaten();
    // "Gegevens ophalen of aanmaken".
    void GegevensOphalen();
    // "Leerling toevoegen": the entry part checked, the pupil and his
    // official address made.
    void LeerlingToevoegen();

    // Closing cancels the rows the dialog was writing.
    void reject() override;

private:
    void OngekendGeklikt();
    void GeenRRGeklikt();
    void Controleer();
    void NieuweLeerling();
    void GemeenteGekozen(qint64 gmID);
    QStringList UserDefaults(const QString& formName);
    qint64 CodeID(const char* type, const char* code);
    int MaakLeerling();
    void MaakAdres(int llID);

    int FLeerlingID = -1;
    QString FGeslacht;
    bool FLaden = false;
    QLineEdit* FRijksregisternummer = nullptr;
    TQumoDBDateEdit* FGeboortedatum = nullptr;
    QCheckBox* FGeenRR = nullptr;
    QCheckBox* FOngekend = nullptr;
    QGroupBox* FNieuw = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    QComboBox* FGeslachtKeuze = nullptr;
    TQumoLookupEdit* FNationaliteit = nullptr;
    QLineEdit* FStraat = nullptr;
    QLineEdit* FHuisnummer = nullptr;
    QLineEdit* FBus = nullptr;
    TQumoLookupEdit* FGemeente = nullptr;
    TQumoLookupEdit* FPostcode = nullptr;
    QLineEdit* FLandcode = nullptr;
    QLabel* FLand = nullptr;
    QLineEdit* FTelefoon = nullptr;
    QPushButton* FToevoegen = nullptr;
    TQumoClientDataSet* FCDSZoek = nullptr;
    TQumoClientDataSet* FCDSLanden = nullptr;
    TQumoClientDataSet* FCDSGemeenten = nullptr;
    TQumoClientDataSet* FCDSNationaliteiten = nullptr;
    TQumoClientDataSet* FCDSDefaultValues = nullptr;
    TQumoClientDataSet* FCDSLeerling = nullptr;
    TQumoClientDataSet* FCDSAdressen = nullptr;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    TScreenData FData{this};
};
