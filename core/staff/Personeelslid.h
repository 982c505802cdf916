#pragma once
// One staff member's identity, address and entry into service as a plain
// record, streamable through its published properties, and the field maps
// that copy a staff record and a staff address record into it. The staff
// screens use it to carry a new staff member's data from the dialog that
// creates one to the staff file.
//
//     TPersoneelsLidFieldMap map(&personeel);   // every column must exist
//     TPersoneelAdresFieldMap adres(&adressen);
//     TPersoneelsLid lid;
//     lid.LoadFromFieldMap(map);                // the current record
//     lid.LoadAdresFromFieldMap(adres);
//
// The entry into service (Indienst) is set by the record's user, who owns
// it: the record neither creates nor frees it.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "db/Fieldmap.h"

#include <QChar>
#include <QDate>
#include <QString>

class TDataSet;
class TField;

// Entry into service.
class SCHOOLCORE_EXPORT TIndienst : public TPersistent
{
    QUMO_CLASS(TIndienst)
public:
    TIndienst();
    ~TIndienst() override;

    // School record id.
    int SCID() const { return FSCID; }
    void SetSCID(int value) { FSCID = value; }
    // Establishment record id.
    int ISID() const { return FISID; }
    void SetISID(int value) { FISID = value; }
    const QDate& Tot() const { return FTot; }
    void SetTot(const QDate& value) { FTot = value; }
    const QDate& Van() const { return FVan; }
    void SetVan(const QDate& value) { FVan = value; }

private:
    int FSCID = 0;
    int FISID = 0;
    QDate FTot;
    QDate FVan;
};

// The staff record's columns; all of them are required.
class SCHOOLCORE_EXPORT TPersoneelsLidFieldMap : public TFieldMap
{
public:
    explicit TPersoneelsLidFieldMap(TDataSet* dataSet);
    ~TPersoneelsLidFieldMap() override;

    void InitFields() override;

    TField* AndereNamenField() const { return FAN; }
    void SetAndereNamenField(TField* value) { FAN = value; }
    TField* IDField() const { return FID; }
    void SetIDField(TField* value) { FID = value; }
    TField* RijksregisterNrField() const { return FRR; }
    void SetRijksregisterNrField(TField* value) { FRR = value; }
    TField* NaamField() const { return FNaam; }
    void SetNaamField(TField* value) { FNaam = value; }
    TField* VoorNaamField() const { return FVoorNaam; }
    void SetVoorNaamField(TField* value) { FVoorNaam = value; }
    TField* GeboorteDatumField() const { return FGD; }
    void SetGeboorteDatumField(TField* value) { FGD = value; }
    TField* GeboortedatumOngekendField() const { return FGO; }
    void SetGeboortedatumOngekendField(TField* value) { FGO = value; }
    TField* BurgerlijkestaatField() const { return FBurg; }
    void SetBurgerlijkestaatField(TField* value) { FBurg = value; }
    TField* GeslachtField() const { return FGeslacht; }
    void SetGeslachtField(TField* value) { FGeslacht = value; }
    TField* StamboekNummerField() const { return FSN; }
    void SetStamboekNummerField(TField* value) { FSN = value; }
    TField* CodeField() const { return FCode; }
    void SetCodeField(TField* value) { FCode = value; }
    TField* GeboorteGemeenteField() const { return FGg; }
    void SetGeboorteGemeenteField(TField* value) { FGg = value; }
    TField* GSMField() const { return FGSM; }
    void SetGSMField(TField* value) { FGSM = value; }
    TField* EmailField() const { return FEmail; }
    void SetEmailField(TField* value) { FEmail = value; }

private:
    TField* FGSM = nullptr;
    TField* FEmail = nullptr;
    TField* FGD = nullptr;
    TField* FCode = nullptr;
    TField* FSN = nullptr;
    TField* FID = nullptr;
    TField* FGeslacht = nullptr;
    TField* FVoorNaam = nullptr;
    TField* FGg = nullptr;
    TField* FRR = nullptr;
    TField* FGO = nullptr;
    TField* FNaam = nullptr;
    TField* FBurg = nullptr;
    TField* FAN = nullptr;
};

// The staff address record's columns; all of them are required.
class SCHOOLCORE_EXPORT TPersoneelAdresFieldMap : public TFieldMap
{
public:
    explicit TPersoneelAdresFieldMap(TDataSet* dataSet);
    ~TPersoneelAdresFieldMap() override;

    void InitFields() override;

    TField* AdresIDField() const { return FAdresID; }
    TField* StraatField() const { return FStraat; }
    TField* StraatNRField() const { return FStraatNR; }
    TField* StraatBusField() const { return FStraatBus; }
    TField* GemeenteField() const { return FGemeente; }
    TField* TelefoonField() const { return FTelefoon; }

private:
    TField* FStraat = nullptr;
    TField* FAdresID = nullptr;
    TField* FGemeente = nullptr;
    TField* FTelefoon = nullptr;
    TField* FStraatNR = nullptr;
    TField* FStraatBus = nullptr;
};

// A staff member.
class SCHOOLCORE_EXPORT TPersoneelsLid : public TPersistent
{
    QUMO_CLASS(TPersoneelsLid)
public:
    TPersoneelsLid();
    ~TPersoneelsLid() override;

    // The current record: gender "M" when empty, the birth date unknown only
    // for "+". The address, Indienst and FotoFile stay as they are.
    void LoadFromFieldMap(const TPersoneelsLidFieldMap& m);
    // The current address record.
    void LoadAdresFromFieldMap(const TPersoneelAdresFieldMap& m);

    bool GeboortedatumOngekend() const { return FGO; }
    void SetGeboortedatumOngekend(bool value) { FGO = value; }
    QChar Geslacht() const { return FGeslacht; }
    void SetGeslacht(QChar value) { FGeslacht = value; }
    // Municipality of the address.
    int Gemeente() const { return FGemeente; }
    void SetGemeente(int value) { FGemeente = value; }
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    int AdresID() const { return FAdresID; }
    void SetAdresID(int value) { FAdresID = value; }
    int GeboorteGemeente() const { return FGg; }
    void SetGeboorteGemeente(int value) { FGg = value; }
    const QString& StraatNR() const { return FStraatNR; }
    void SetStraatNR(const QString& value) { FStraatNR = value; }
    const QString& VoorNaam() const { return FVoorNaam; }
    void SetVoorNaam(const QString& value) { FVoorNaam = value; }
    // National register number.
    const QString& RijksregisterNr() const { return FRR; }
    void SetRijksregisterNr(const QString& value) { FRR = value; }
    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& value) { FNaam = value; }
    const QString& Straat() const { return FStraat; }
    void SetStraat(const QString& value) { FStraat = value; }
    const QString& StraatBus() const { return FStraatBus; }
    void SetStraatBus(const QString& value) { FStraatBus = value; }
    const QString& GSM() const { return FGSM; }
    void SetGSM(const QString& value) { FGSM = value; }
    const QString& Email() const { return FEmail; }
    void SetEmail(const QString& value) { FEmail = value; }
    // Staff register number.
    const QString& StamboekNummer() const { return FSN; }
    void SetStamboekNummer(const QString& value) { FSN = value; }
    const QString& Telefoon() const { return FTelefoon; }
    void SetTelefoon(const QString& value) { FTelefoon = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QDate& GeboorteDatum() const { return FGD; }
    void SetGeboorteDatum(const QDate& value) { FGD = value; }
    // Civil status code.
    int Burgerlijkestaat() const { return FBurg; }
    void SetBurgerlijkestaat(int value) { FBurg = value; }
    const QString& AndereVoorNamen() const { return FAN; }
    void SetAndereVoorNamen(const QString& value) { FAN = value; }
    // Not owned; nullptr until the record's user sets one.
    TIndienst* Indienst() const { return FInDienst; }
    void SetIndienst(TIndienst* value) { FInDienst = value; }
    const QString& FotoFile() const { return FFotoFile; }
    void SetFotoFile(const QString& value) { FFotoFile = value; }

private:
    bool FGO = false;
    QChar FGeslacht;
    int FGemeente = 0;
    int FID = 0;
    int FAdresID = 0;
    int FGg = 0;
    QString FStraatNR;
    QString FVoorNaam;
    QString FRR;
    QString FNaam;
    QString FStraat;
    QString FStraatBus;
    QString FGSM;
    QString FEmail;
    QString FSN;
    QString FTelefoon;
    QString FCode;
    QDate FGD;
    int FBurg = 0;
    QString FAN;
    TIndienst* FInDienst = nullptr;
    QString FFotoFile;
};
