#pragma once
// Reading a return shipment of national register numbers of an arts school
// (the institution from the Zerozu institution list): the file is checked
// against the chosen institution, its lines are stored as a document of
// the institution (found again by the file's name, else made by server job
// 69), each pupil line is matched with a pupil enrolled in the school year
// of the date (on the register number, optionally on names and birth date)
// and gives the pupil's national register or bis number; "Gegevens
// &aanpassen" stores the changed pupils.

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TDataSource;
class TLeerlingTerugzending;
class TLeerlingTerugzendingLijn;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TLeerlingTerugzendingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingTerugzendingForm)
public:
    explicit TLeerlingTerugzendingForm(QWidget* parent = nullptr);
    ~TLeerlingTerugzendingForm() override;

    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoDBDateEdit* DEDatum() const { return FDEDatum; }
    QLineEdit* FElisting() const { return FBestand; }
    QCheckBox* CBCheckPerson() const { return FCBCheckPerson; }
    QCheckBox* cbZoekOpNaam() const { return FCBZoekOpNaam; }
    QTabWidget* Pages() const { return FPages; }
    QPlainTextEdit* mmNietGevonden() const { return FNietGevonden; }
    int DocID() const { return FDocID; }

    // "&Inlezen" and "Gegevens &aanpassen".
    void Inlezen();
    void Aanpassen();
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingGekozen();
    bool CheckFileName();
    void Getleerlingen();
    int SearchDocument(const QString& bestand);
    void SchrijfLijn(const QString& lijn);
    void VerwerkZending(const QString& bestand);
    void GetLeerlingGegevens(const TLeerlingTerugzendingLijn& lijn);
    void ShowStatus();

    std::unique_ptr<TLeerlingTerugzending> FZending;
    bool FZendingMetRR = false;
    int FSCID = -1;
    int FISID = -1;
    int FInstNr = -1;
    int FDocID = -1;
    int FLineCount = -1;
    QString FLastFileName;
    bool FLastCheck = false;

    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FGetTerugzendingsID = nullptr;
    TQumoClientDataSet* FTerugZending = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QLineEdit* FBestand = nullptr;
    QCheckBox* FCBCheckPerson = nullptr;
    QCheckBox* FCBZoekOpNaam = nullptr;
    QAction* FARead = nullptr;
    QAction* FAAanpassen = nullptr;
    QTabWidget* FPages = nullptr;
    QPlainTextEdit* FNietGevonden = nullptr;
};
