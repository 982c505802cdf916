#pragma once
// The time registrations of card readers: four browses of one design (the
// pupils' and the staff's registrations at the readers of an institution,
// and those of one pupil or staff member) and the management screen that
// counts and deletes old registrations.
//
// A browse fetches ("&Ophalen") the registrations of a period, at all
// readers of the institution (the "ByIS" provider) or one (the "ByCard"
// one); a per-institution browse asks before a long period and offers in
// its context menu to narrow the list to the current reader, or, with one
// reader, to open the current person's registrations.

#include "Kaartregels.h"

#include "db/Appserver.h"
#include "widgets/Qumodbform.h"

#include <QList>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;

struct TRegistratieSoort
{
    const char* ClassName;
    const char* ProviderByIS;
    const char* ProviderByCard;
    // LL_ID or PS_ID, with the person's name fields.
    const char* PersoonVeld;
    const char* NaamVeld;
    const char* VoornaamVeld;
    bool PerPersoon;
    const char* Rapport;
    // The context menu's caption with one reader (per-institution browses).
    const char* PersoonActie;
};

class TTijdsregistratieBrowseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSData() const;
    TQumoClientDataSet* CDSReaders() const { return FLezers; }
    TQumoDBDateEdit* DEBegin() const { return FBegin; }
    TQumoDBDateEdit* DEEinde() const { return FEinde; }
    QLineEdit* ETijdBegin() const { return FTijdBegin; }
    QLineEdit* ETijdEinde() const { return FTijdEinde; }
    TQumoCustomLookupEdit* LUKaartlezer() const { return FLezer; }
    QPushButton* BOphalen() const { return FOphalen; }
    QAction* AAlleenDit() const { return FAlleenDit; }
    // All readers of the institution (no reader chosen).
    bool ByIS() const { return FByIS; }

    void Ophalen();
    void AlleenDit();

protected:
    TTijdsregistratieBrowseForm(QWidget* parent, const TRegistratieSoort& soort);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    void PeriodeGewijzigd();
    void UpdateActions();
    void VeldenOpened(TDataSet& dataSet);
    int Instelling() const;

    TRegistratieSoort FSoort;
    TQumoClientDataSet* FByISData = nullptr;
    TQumoClientDataSet* FByCardData = nullptr;
    TQumoClientDataSet* FLezers = nullptr;
    TDataSource* FBron = nullptr;
    TDataSource* FInstelling = nullptr;
    TDataSource* FPersoon = nullptr;
    TQumoDBDateEdit* FBegin = nullptr;
    TQumoDBDateEdit* FEinde = nullptr;
    QLineEdit* FTijdBegin = nullptr;
    QLineEdit* FTijdEinde = nullptr;
    TQumoCustomLookupEdit* FLezer = nullptr;
    QPushButton* FOphalen = nullptr;
    QAction* FAlleenDit = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    bool FByIS = true;
    bool FGetoond = false;
};

class TBrowseLeerlingCardReaderDataForm : public TTijdsregistratieBrowseForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingCardReaderDataForm)
public:
    explicit TBrowseLeerlingCardReaderDataForm(QWidget* parent = nullptr);
};

class TBrowsePersCardReaderDataForm : public TTijdsregistratieBrowseForm
{
    QUMO_FORM_CLASS(TBrowsePersCardReaderDataForm)
public:
    explicit TBrowsePersCardReaderDataForm(QWidget* parent = nullptr);
};

class TBrowseLeerlingTimeDataForm : public TTijdsregistratieBrowseForm
{
    QUMO_FORM_CLASS(TBrowseLeerlingTimeDataForm)
public:
    explicit TBrowseLeerlingTimeDataForm(QWidget* parent = nullptr);
};

class TBrowsePersTimeDataForm : public TTijdsregistratieBrowseForm
{
    QUMO_FORM_CLASS(TBrowsePersTimeDataForm)
public:
    explicit TBrowsePersTimeDataForm(QWidget* parent = nullptr);
};

// Counts the registrations of a period (of a reader, a kind of card, or
// the pupils unenrolled from an institution) and deletes them after the
// user's yes.
class TBeheerCarddataForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBeheerCarddataForm)
public:
    explicit TBeheerCarddataForm(QWidget* parent = nullptr);

    TQumoDBDateEdit* DEVan() const { return FVan; }
    TQumoDBDateEdit* DETot() const { return FTot; }
    TQumoCustomLookupEdit* LUKaartlezer() const { return FLezer; }
    QComboBox* CBType() const { return FType; }
    TQumoCustomLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoDBDateEdit* DEInstVan() const { return FInstVan; }
    TQumoDBDateEdit* DEInstTot() const { return FInstTot; }
    QPushButton* BUitvoeren() const { return FUitvoeren; }

    // The number of registrations the choices give.
    int Aantal();
    void Uitvoeren();

protected:
    void InitDataModule() override;

private:
    TParamValues Parameters() const;
    void TypeGekozen();
    void InstellingGekozen();
    void UpdateActions();

    TQumoClientDataSet* FLezers = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FTelling = nullptr;
    TQumoClientDataSet* FTellingLL = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    TQumoCustomLookupEdit* FLezer = nullptr;
    QComboBox* FType = nullptr;
    TQumoCustomLookupEdit* FInstelling = nullptr;
    TQumoDBDateEdit* FInstVan = nullptr;
    TQumoDBDateEdit* FInstTot = nullptr;
    QPushButton* FUitvoeren = nullptr;
};
