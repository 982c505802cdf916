#pragma once
// The registration-file import: the expected columns of the file with their
// positions once the header line is read, and the pupils read from it.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "rtl/Datetime.h"

#include <QString>

class SCHOOLCORE_EXPORT TMeldJeAanItem : public TCollectionItem
{
    QUMO_CLASS(TMeldJeAanItem)
public:
    TMeldJeAanItem();
    ~TMeldJeAanItem() override;
    void Assign(const TPersistent& source) override;

    // The column header expected in the file.
    const QString& CSVName() const { return FCSVName; }
    void SetCSVName(const QString& value) { FCSVName = value; }
    // The column's index in the file; -1 while unknown.
    int CSVPosition() const { return FCSVPosition; }
    void SetCSVPosition(int value) { FCSVPosition = value; }

private:
    QString FCSVName;
    int FCSVPosition = -1;
};

class SCHOOLCORE_EXPORT TMeldJeAanBestand : public TCollectionOf<TMeldJeAanItem>
{
    QUMO_CLASS(TMeldJeAanBestand)
public:
    TMeldJeAanBestand();
    ~TMeldJeAanBestand() override;

    using TCollectionOf<TMeldJeAanItem>::Add;
    TMeldJeAanItem* Add(const QString& aCSVName, int aCSVPosition);
    // Position -1: not found in the file yet.
    TMeldJeAanItem* Add(const QString& aCSVName);

    // The first item whose name is exactly aCSVName (letter case included);
    // nullptr when none is.
    TMeldJeAanItem* GetMeldJeAanItemByCSVName(const QString& aCSVName) const;

    TMeldJeAanItem* GetMeldJeAanItem(int index) const;
    // Copies item into the item at index.
    void SetMeldJeAanItem(int index, const TMeldJeAanItem& item);
};

struct SCHOOLCORE_EXPORT TMeldJeAanAdres
{
    QString Straat;
    QString Nummer;
    QString Bus;
    QString Telefoon;
    int GemeenteID = 0;
};

struct SCHOOLCORE_EXPORT TMeldJeAanOuder
{
    QString Naam;
    QString Voornaam;
    QString GSM;
    QString Email;
};

class SCHOOLCORE_EXPORT TMeldJeAanLeerling : public TCollectionItem
{
    QUMO_CLASS(TMeldJeAanLeerling)
public:
    TMeldJeAanLeerling();
    ~TMeldJeAanLeerling() override;
    void Assign(const TPersistent& source) override;

    const QString& Naam() const { return FNaam; }
    void SetNaam(const QString& v) { FNaam = v; }
    const QString& Voornaam() const { return FVoornaam; }
    void SetVoornaam(const QString& v) { FVoornaam = v; }
    const QString& Geboorteplaats() const { return FGeboorteplaats; }
    void SetGeboorteplaats(const QString& v) { FGeboorteplaats = v; }
    const QString& Rijksregisternummer() const { return FRijksregisternummer; }
    void SetRijksregisternummer(const QString& v) { FRijksregisternummer = v; }
    const QString& Geslacht() const { return FGeslacht; }
    void SetGeslacht(const QString& v) { FGeslacht = v; }
    TDateTime GebDat() const { return FGebDat; }
    void SetGebDat(TDateTime v) { FGebDat = v; }
    const TMeldJeAanAdres& OffAdres() const { return FOffAdres; }
    void SetOffAdres(const TMeldJeAanAdres& v) { FOffAdres = v; }
    const TMeldJeAanOuder& Vader() const { return FVader; }
    void SetVader(const TMeldJeAanOuder& v) { FVader = v; }
    const TMeldJeAanOuder& Moeder() const { return FMoeder; }
    void SetMoeder(const TMeldJeAanOuder& v) { FMoeder = v; }
    const QString& Opmerking() const { return FOpmerking; }
    void SetOpmerking(const QString& v) { FOpmerking = v; }
    // The matching pupil in the database.
    int DBID() const { return FDBID; }
    void SetDBID(int v) { FDBID = v; }

private:
    QString FNaam;
    QString FVoornaam;
    QString FGeboorteplaats;
    QString FRijksregisternummer;
    QString FGeslacht;
    TDateTime FGebDat = 0;
    TMeldJeAanAdres FOffAdres;
    TMeldJeAanOuder FVader;
    TMeldJeAanOuder FMoeder;
    QString FOpmerking;
    int FDBID = 0;
};

class SCHOOLCORE_EXPORT TMeldJeAanLeerlingen : public TCollectionOf<TMeldJeAanLeerling>
{
    QUMO_CLASS(TMeldJeAanLeerlingen)
public:
    TMeldJeAanLeerlingen();
    ~TMeldJeAanLeerlingen() override;

    TMeldJeAanLeerling* GetMeldJeAanLeerling(int index) const;
    void SetMeldJeAanLeerling(int index, const TMeldJeAanLeerling& leerling);
};
