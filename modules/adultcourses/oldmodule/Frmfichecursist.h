#pragma once
// "Curs Cursist Fiche" (tab "Fiche"): the participant file of the older
// course-participant module: identity and birth, address, contact, bank
// account, education level and socio-economic status, and the yes/no facts
// of the participant (bits of "LL_FLAGS"). It follows the participant of
// the list it was opened from and edits the row in place.
//
// The participant is written through its provider; the official address
// (LEERLINGADRES) and the education level and status (LEERLINGCVO) are rows
// of their own, written after the server accepted the participant. A
// participant the file inserted is handed back to the list: the list is
// read again and stands on him when it shows him.
//
// Field rules: the national and bis number are checked against the birth
// date, the gender and the unknown-date flag on change and before each
// post, only while the check is on (`ControleRijksregisternummer`, the
// screen's "Settings" section, key "ControleRijksregisternummer", default
// on, edited by TFicheCursistPrefsFrame); ticking "Cursist weigert RR mee
// te delen" (bit 16) empties the national number; a birth date that is no
// 1 January clears the unknown-date flag, and one fewer than 144 whole
// months ago warns "De cursist is te jong" and stays; ticking "Geboortedatum
// ongekend" makes the date 1 January of its year (of 9999 when empty); the
// e-mail address is checked; the account is kept compact, shown in groups
// of four when it is a valid IBAN, checked, and fills the BIC of its bank.

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TFicheCursistForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TFicheCursistForm)
public:
    explicit TFicheCursistForm(QWidget* parent = nullptr);

    TSettingsFrameClass SettingsFrameClass() const override;

    bool ControleRijksregisternummer() const { return FDoeControleRR; }
    void SetControleRijksregisternummer(bool value) { FDoeControleRR = value; }

    TQumoClientDataSet* CDSFiche() const { return FFiche; }
    TDataSource* DSFiche() const { return FDSFiche; }
    TQumoClientDataSet* CDSGemeenten() const { return FGemeenten; }
    // The id of the last participant the file inserted; -1 before.
    qint64 NieuweID() const { return FNieuweID; }

    // The master chain's institution and school; null when absent.
    QVariant InstellingID() const;
    QVariant SchoolID() const;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildControls();
    void BindFields(TDataSet& dataSet);
    void AfterInsert(TDataSet& dataSet);
    void BeforePost(TDataSet& dataSet);
    void AfterApplied();
    void SchrijfAdres(const QVariant& leerling);
    void SchrijfCVO(const QVariant& leerling);
    void GeboortedatumChange(TField& field);
    void GeboortedatumOngekendChange(TField& field);
    void ControleINSZ(const TField& field);
    void BankrekeningChange(TField& field);
    bool ZoekGeboortegemeente(TQumoLookupEdit* control, qint64& id);
    void SelectBIC();
    void IBANFromBBAN();
    QVariant MasterWaarde(const QString& field) const;
    QVariant StandaardCode(const QString& type);

    TQumoClientDataSet* FFiche = nullptr;
    TDataSource* FDSFiche = nullptr;
    TQumoClientDataSet* FNationaliteiten = nullptr;
    TQumoClientDataSet* FGemeenten = nullptr;
    TDataSource* FDSGemeenten = nullptr;
    TQumoClientDataSet* FCodes = nullptr;
    TQumoClientDataSet* FAdres = nullptr;
    TQumoClientDataSet* FAdresType = nullptr;
    TQumoClientDataSet* FCVO = nullptr;

    bool FDoeControleRR = true;
    bool FGeboortedatumWijzigt = false;
    bool FIngevoegd = false;
    qint64 FNieuweID = -1;
};

// The file's page of the preferences ("CVO Fiche Leerling").
class TFicheCursistPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TFicheCursistPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBControleRR = nullptr;
};
