#pragma once
// The dialog "Leerling uitschrijven" that collects the data of a withdrawal
// for the enrolments tab: date, reason and situation, the basic- or
// secondary-education extras, which prints follow, whether later
// enrolments are fetched from the department's register, and a refused
// registration to report to the department.
//
// The tab calls Init, shows the dialog modally and, after OK, reads the
// chosen values from Waarden(). The dialog only collects and checks.
//
// OK asks for a date after the enrolment date (a date equal to it would be
// refused when the enrolment is saved). With "Weigering versturen naar
// Discimus" checked, all refusal values still missing are reported
// together and the dialog stays open.

#include "widgets/Qumoform.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TCustomQumoConnection;
class TQumoClientDataSet;

// What the user chose; ids are -1 when none.
struct TUitschrijvingWaarden
{
    QDate Datum;
    int Reden = -1;
    int SituatieNa = -1;
    QDate Vroege;
    QString RedenUit;
    bool Weigering = false;
    QDate Weigeringsdatum;
    QTime Weigeringstijdstip;
    int WeigeringReden = -1;
    QString WeigeringRedenCode;
    QDate StartUitsluiting;
    int Vestigingsplaats = -1;
    int Capaciteitsoort = -1;
    QString CapaciteitsoortCode;
    QString Capaciteit;
    int Wachtrijsoort = -1;
    QString Wachtrijplaats;
    int PedagogischeEenheid = -1;
};

class TUitschrijvingsform : public TQumoForm
{
    QUMO_FORM_CLASS(TUitschrijvingsform)
public:
    explicit TUitschrijvingsform(QWidget* parent = nullptr);
    ~TUitschrijvingsform() override;

    // Prepares the dialog for one enrolment: its date, the main-structure
    // code and display name of its institution, the institution id and
    // flags (bit 0 a virtual institution).
    void Init(std::shared_ptr<TCustomQumoConnection> connection, const QDate& datumIn, const QString& hoofdstructuur,
              const QString& instelling, int instellingID, int instellingFlags);

    bool Basis() const { return FBasis; }
    bool Virtueel() const { return (FInstellingFlags & 1) != 0; }
    // The date rule and the constraint of the date field.
    QString DatumConstraint() const;
    // Whether OK may be pressed now.
    bool OkToegelaten() const;
    // Checks the refusal data, showing each missing value; true when all
    // are there (or no refusal is sent).
    bool ControleerWeigering();
    // OK: checks, keeps the values and closes with OK.
    void BOKClick();

    TUitschrijvingWaarden Waarden() const { return FWaarden; }
    // The fetch box of the layout in use.
    bool Ophalen() const;

    // The print boxes.
    QCheckBox* CBAttestUit() const { return FCBAttestUit; }
    QCheckBox* CBCAttest() const { return FCBCAttest; }
    QCheckBox* CBRegFiche() const { return FCBRegFiche; }
    QCheckBox* CBRegFicheDeel() const { return FCBRegFicheDeel; }
    QWidget* PSecundair() const { return FPSecundair; }
    QWidget* PBasis() const { return FPBasis; }

    // Sets the withdrawal date as the user types it ("dd/mm/yyyy").
    void SetDatum(const QDate& date);

private:
    void BuildControls();
    void FillCombo(QComboBox* combo, TQumoClientDataSet* dataSet, const QString& filter);
    void DatumChanged();
    void WeigeringChanged();
    void RedenChanged();
    void CapaciteitsoortChanged();
    void ClearWeigering();
    void UpdateOk();
    void Waarschuw(const QString& text, QWidget* editor, bool& ok);
    static QString CodeVan(const QComboBox* combo);
    static int IdVan(const QComboBox* combo);

    std::shared_ptr<TCustomQumoConnection> FConnection;
    int FInstellingID = -1;
    int FInstellingFlags = 0;
    bool FBasis = false;
    QDate FDatumIn;
    TUitschrijvingWaarden FWaarden;
    bool FLaden = false;

    TQumoClientDataSet* FCDSRedenen = nullptr;
    TQumoClientDataSet* FCDSSituaties = nullptr;
    TQumoClientDataSet* FCDSWeigering = nullptr;
    TQumoClientDataSet* FCDSCapaciteit = nullptr;
    TQumoClientDataSet* FCDSWachtrij = nullptr;
    TQumoClientDataSet* FCDSPedEenheid = nullptr;
    TQumoClientDataSet* FCDSVestigingen = nullptr;

    QLineEdit* FEDatum = nullptr;
    QComboBox* FCBReden = nullptr;
    QComboBox* FCBSituatie = nullptr;
    QLabel* FLInstelling = nullptr;
    QWidget* FPBasis = nullptr;
    QLineEdit* FERedenUit = nullptr;
    QCheckBox* FCBOphalenBasis = nullptr;
    QWidget* FPSecundair = nullptr;
    QLineEdit* FEVroege = nullptr;
    QCheckBox* FCBAttestUit = nullptr;
    QCheckBox* FCBCAttest = nullptr;
    QCheckBox* FCBRegFiche = nullptr;
    QCheckBox* FCBRegFicheDeel = nullptr;
    QCheckBox* FCBOphalenSecundair = nullptr;
    QGroupBox* FPWeigering = nullptr;
    QCheckBox* FCBWeigering = nullptr;
    QLineEdit* FEWeigeringsdatum = nullptr;
    QLineEdit* FEWeigeringstijdstip = nullptr;
    QPushButton* FBNu = nullptr;
    QComboBox* FCBWeigeringReden = nullptr;
    QLineEdit* FEStartUitsluiting = nullptr;
    QLabel* FLVestigingsplaats = nullptr;
    QComboBox* FCBVestigingsplaats = nullptr;
    QComboBox* FCBCapaciteitsoort = nullptr;
    QLineEdit* FECapaciteit = nullptr;
    QComboBox* FCBWachtrijsoort = nullptr;
    QLineEdit* FEWachtrijplaats = nullptr;
    QComboBox* FCBPedEenheid = nullptr;
    QPushButton* FBOK = nullptr;
    QPushButton* FBAnnuleren = nullptr;
};
