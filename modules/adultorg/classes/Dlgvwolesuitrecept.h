#pragma once
// The weekly recipe of lessons: the recipe dialog (TVWOLesUitReceptDialoog,
// "Geef het recept:") in which the user composes the lines and chooses the
// generation options, and the editor of one line (TVWOEditReceptForm,
// "Recept voor lesmomenten").
//
// The dialog's caller gives the screen the job runs through, the rooms,
// teachers and lesson places to choose from (each may be absent: the line
// then takes those of the class or the module variant), the class, the two
// dates and the default teacher, room and lesson place. "&OK" runs server
// job 313 with job id 0 and [class, module variants, option bits, start
// date, end date, recipe text] unless generation is skipped (the caller
// takes the recipe itself, ReceptTekst and GetOpties).
//
// Option bits: 1 adjust the end date, 2 the start date, 4 every other week,
// 8 do not skip school holidays, 16 when the institution's holidays are not
// used (always: that box stays hidden), 32 adjust the registration moment,
// 64 when the existing lessons without attendance are NOT deleted.

#include "types/Admtypes.h"
#include "widgets/Qumodlg.h"

#include <QDate>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;
class TDataSet;
class TLesRecept;
class TLesReceptItem;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoForm;

class TVWOEditReceptForm : public TQumoDlg
{
public:
    explicit TVWOEditReceptForm(QWidget* parent = nullptr);
    ~TVWOEditReceptForm() override;

    void SetLesGevers(TDataSet* dataSet);
    void SetLokalen(TDataSet* dataSet);
    void SetLesplaatsen(TDataSet* dataSet);
    void SetLokaalLesplaatsVerplicht(bool value) { FVerplicht = value; }
    // Fills the form from the line; OK writes it back there.
    void SetRecept(TLesReceptItem* item);

    QComboBox* CBDag() const { return FDag; }
    QTimeEdit* TEVan() const { return FVan; }
    QTimeEdit* TETot() const { return FTot; }
    QLineEdit* EDPauze() const { return FPauze; }
    QLineEdit* EDLestijden() const { return FLestijden; }
    TQumoCustomLookupEdit* LULesgever() const { return FLesgever; }
    TQumoCustomLookupEdit* LULokaal() const { return FLokaal; }
    TQumoCustomLookupEdit* LULesplaats() const { return FLesplaats; }
    QCheckBox* CBAfstand() const { return FAfstand; }
    QPushButton* BOK() const { return FOK; }

private:
    void Herbereken();
    void BOKClick();
    void ZetLookup(TQumoCustomLookupEdit* lookup, QLabel* label, QLabel* uitleg, TDataSet* dataSet);
    QString Tekst(TQumoCustomLookupEdit* lookup, const char* eerste, const char* tweede) const;

    TLesReceptItem* FItem = nullptr;
    bool FVerplicht = true;
    bool FVullen = false;
    QComboBox* FDag = nullptr;
    QTimeEdit* FVan = nullptr;
    QTimeEdit* FTot = nullptr;
    QLineEdit* FPauze = nullptr;
    QLineEdit* FLestijden = nullptr;
    TQumoCustomLookupEdit* FLesgever = nullptr;
    TQumoCustomLookupEdit* FLokaal = nullptr;
    TQumoCustomLookupEdit* FLesplaats = nullptr;
    QLabel* FLesgeverLabel = nullptr;
    QLabel* FLokaalLabel = nullptr;
    QLabel* FLesplaatsLabel = nullptr;
    QLabel* FLesgeverUitleg = nullptr;
    QLabel* FLokaalUitleg = nullptr;
    QLabel* FLesplaatsUitleg = nullptr;
    QCheckBox* FAfstand = nullptr;
    QPushButton* FOK = nullptr;
};

class TVWOLesUitReceptDialoog : public TQumoDlg
{
public:
    explicit TVWOLesUitReceptDialoog(QWidget* parent = nullptr);
    ~TVWOLesUitReceptDialoog() override;

    void SetBronScherm(TQumoForm* form) { FBron = form; }
    void SetLokalen(TDataSet* dataSet);
    void SetLesGevers(TDataSet* dataSet) { FLesgevers = dataSet; }
    void SetLesplaatsen(TDataSet* dataSet) { FLesplaatsen = dataSet; }
    void SetKlasID(int id) { FKlasID = id; }
    // The organised module variants job 313 makes lessons for ("" all).
    void SetModuleVarianten(const QString& ids) { FModuleVarianten = ids; }
    // 1: "Aanmaken vanaf", 2: "Tot".
    void SetDatum(int index, const QDate& date);
    QDate GetDatum(int index) const;
    void SetStandaard(int lesgever, int lokaal, int lesplaats);
    void SetGeenGeneratie(bool value) { FGeenGeneratie = value; }
    void SetLokaalLesplaatsVerplicht(bool value) { FVerplicht = value; }
    int GetOpties() const;

    const TLesRecept& Recept() const { return *FRecept; }
    QString ReceptTekst() const;

    QTableWidget* GRecept() const { return FGrid; }
    QPushButton* BNieuw() const { return FNieuw; }
    QPushButton* BBewerk() const { return FBewerk; }
    QPushButton* BVerwijder() const { return FVerwijder; }
    QPushButton* BOK() const { return FOK; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }

private:
    void NieuwClick();
    void BewerkClick();
    void VerwijderClick();
    void BOKClick();
    bool Bewerk(TLesReceptItem* item);
    void ToonRecept(int huidig);
    void UpdateKnoppen();
    QString Tekst(TDataSet* dataSet, const char* idField, int id, const char* eerste, const char* tweede) const;

    std::unique_ptr<TLesRecept> FRecept;
    TQumoForm* FBron = nullptr;
    TDataSet* FLokalen = nullptr;
    TDataSet* FLesgevers = nullptr;
    TDataSet* FLesplaatsen = nullptr;
    int FKlasID = -1;
    QString FModuleVarianten;
    int FStandaardLesgever = -1;
    int FStandaardLokaal = -1;
    int FStandaardLesplaats = -1;
    bool FGeenGeneratie = false;
    bool FVerplicht = true;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QCheckBox* FEinddatum = nullptr;
    QCheckBox* FBegindatum = nullptr;
    QCheckBox* FTweewekelijks = nullptr;
    QCheckBox* FVakanties = nullptr;
    QCheckBox* FInstellingsVakanties = nullptr;
    QCheckBox* FRegistratiemoment = nullptr;
    QCheckBox* FVerwijderen = nullptr;
    QTableWidget* FGrid = nullptr;
    QPushButton* FNieuw = nullptr;
    QPushButton* FBewerk = nullptr;
    QPushButton* FVerwijder = nullptr;
    QPushButton* FOK = nullptr;
};
