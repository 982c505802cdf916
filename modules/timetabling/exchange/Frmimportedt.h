#pragma once
// The timetable EDT built, read from its course file ("EXP_CRS.TXT": per
// course the day, start, duration, classes with their groups, teacher,
// subject and room) and turned into the lesson activities of an
// institution and school year. The action button leads through three
// steps: "&Ophalen" reads the file, "C&ontrole" checks every record against
// the lesson hours, subjects, classes, staff and rooms (a log line per
// record with problems), "Imp&ort" replaces the activities, making missing
// lesson units of known classes on the way. The replacement is one apply:
// a failure leaves the activities as they were.

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QList>
#include <QTime>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCSVDataset;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TImportEDTForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImportEDTForm)
public:
    explicit TImportEDTForm(QWidget* parent = nullptr);
    ~TImportEDTForm() override;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QLineEdit* EFilenameOpdracht() const { return FEFilename; }
    QPushButton* BAction() const { return FBAction; }
    QPlainTextEdit* MErrorLog() const { return FMErrorLog; }
    TCSVDataset* CSVData() const { return FCSV.get(); }

    const QString& StandaardMap() const { return FStandaardMap; }
    void SetStandaardMap(const QString& map) { FStandaardMap = map; }

    // The steps; each answers 0, or 8 when a record had an error.
    void Ophalen();
    int Controle();
    int Import();

protected:
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    TSettingsFrameClass SettingsFrameClass() const override;

private:
    // One record's problems and the lesson hours of its course.
    struct TRecord
    {
        QString Markers;
        int Niveau = 0;
        QList<int> Lesuren;
        int VakID = -1;
        int PersoneelID = -1;
        int LokaalID = -1;
    };
    TRecord LeesRecord();
    void Markeer(TRecord& record, const char* marker, int niveau);

    void Log(const QString& lijn);
    void KeuzeVeranderd();
    void ResetDatasets();
    void BestandVerlaten();
    void ActionClick();
    void OpenDatasets();
    // The institution's partition of the lesson units the import makes.
    int ImportPartitie();
    bool ReferentiesOpen() const;
    int GetVakID(const QString& code) const;
    int GetPersoneelID(const QString& edtCode) const;
    int GetLokaalID(const QString& code) const;
    int GetKlasID(const QString& code) const;
    int GetLesEenheidID(const QString& code, const QString& klas) const;
    int GetLesuurID(int dag, const QTime& start, int& uur) const;
    int GetVolgendLesuurID(int dag, int vorigUur, int& uur) const;
    QString Veld(const char* kolom) const;

    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoClientDataSet* FCDSSelectSJ = nullptr;
    TQumoClientDataSet* FCDSSelectLesuur = nullptr;
    TQumoClientDataSet* FCDSSelectIngVak = nullptr;
    TQumoClientDataSet* FCDSSelectIngKlas = nullptr;
    TQumoClientDataSet* FCDSSelectIngPersoneel = nullptr;
    TQumoClientDataSet* FCDSSelectIngLokaal = nullptr;
    TQumoClientDataSet* FCDSSelectLeseenheidKlas = nullptr;
    TQumoClientDataSet* FCDSLesActiviteit = nullptr;
    TQumoClientDataSet* FCDSLesEenheden = nullptr;
    TQumoClientDataSet* FCDSPartitie = nullptr;
    std::unique_ptr<TCSVDataset> FCSV;
    TDataSource* FDSCSV = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QLineEdit* FEFilename = nullptr;
    QPushButton* FBAction = nullptr;
    TQumoDBgrid* FGRData = nullptr;
    QPlainTextEdit* FMErrorLog = nullptr;

    int FISID = -1;
    int FSJID = -1;
    QString FHuidigeMap;
    QString FStandaardMap;
    QString FGeladen;
};

class TImportEDTSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TImportEDTSettingsFrame(QWidget* parent = nullptr);
    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QLineEdit* EStandaardMap() const { return FStandaardMap; }

private:
    QLineEdit* FStandaardMap = nullptr;
};
