#pragma once
// The basic data EDT builds its timetable from: the organised subjects,
// classes, staff members and rooms of an institution and school year,
// each list prepared, checked against EDT's code rules and written as the
// semicolon-separated file EDT reads ("EXP_MAT.TXT", "EXP_CLAS.TXT",
// "EXP_PROF.TXT", "EXP_SAL.TXT"; Windows-1252, CR LF, every field followed
// by ";", a sequence number first).

#include "Edtuitwisseling.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TExportEDTForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TExportEDTForm)
public:
    explicit TExportEDTForm(QWidget* parent = nullptr);
    ~TExportEDTForm() override;

    // One page: a list, its file and its buttons.
    struct TPagina
    {
        Edtuitwisseling::TLijst Lijst;
        TQumoClientDataSet* CDS = nullptr;
        TDataSource* DS = nullptr;
        TQumoDBgrid* Grid = nullptr;
        QLineEdit* Bestand = nullptr;
        QPushButton* Alles = nullptr;
        QPushButton* Niets = nullptr;
        QPushButton* Voorbereiden = nullptr;
        QPushButton* Export = nullptr;
        // The error lines of the last check.
        QString Fouten;
    };
    const TPagina& Pagina(Edtuitwisseling::TLijst lijst) const { return FPaginas.at(lijst); }

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QTabWidget* PCSelectDS() const { return FPCSelectDS; }

    // The settings ("&Gelijke mappen", "&Standaardmap").
    bool SyncMap() const { return FSyncMap; }
    const QString& StandaardMap() const { return FStandaardMap; }
    void SetInstellingen(bool syncMap, const QString& standaardMap);
    const QString& HuidigeMap() const { return FHuidigeMap; }

    // Checks the page's ticked records; 0 without errors, 8 with.
    int Controleer(Edtuitwisseling::TLijst lijst);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    TSettingsFrameClass SettingsFrameClass() const override;

private:
    QWidget* MaakPagina(Edtuitwisseling::TLijst lijst, const char* provider, const char* sleutel);
    void KeuzeVeranderd();
    void ResetDatasets();
    void Voorbereiden(Edtuitwisseling::TLijst lijst);
    void Exporteer(Edtuitwisseling::TLijst lijst);
    QStringList Waarden(Edtuitwisseling::TLijst lijst, int volgnummer) const;
    void BestandVerlaten(Edtuitwisseling::TLijst lijst);
    void UpdateKnoppen();

    TQumoClientDataSet* FCDSSelectSJ = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QLabel* FLSchooljaar = nullptr;
    QTabWidget* FPCSelectDS = nullptr;
    std::array<TPagina, 4> FPaginas;

    int FISID = -1;
    int FSJID = -1;
    QString FHuidigeMap;
    bool FSyncMap = true;
    QString FStandaardMap;
};

class TExportEDTSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TExportEDTSettingsFrame(QWidget* parent = nullptr);
    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBGelijkeMappen() const { return FGelijkeMappen; }
    QLineEdit* EStandaardMap() const { return FStandaardMap; }

private:
    QCheckBox* FGelijkeMappen = nullptr;
    QLineEdit* FStandaardMap = nullptr;
};
