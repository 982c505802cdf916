#pragma once
// Report cards printed to PDF elsewhere, one file per pupil in one folder,
// filed in the pupils' report cabinet "LLRAP". The frame matches each file
// of a folder to a pupil by its name (TGetRapportDirDialog asks the folder,
// the way the names are made and their prefix), lets the user correct the
// links by hand and uploads every linked file, replacing the pupil's
// document of the same print model, year and description.
// TRapportInKastPerKlasForm hosts the frame over the pupils of a class.

#include "widgets/Qumodbform.h"

#include "widgets/Qumodlg.h"
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QButtonGroup;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TDataSourceWatch;
class TDocumenten;
class TKast;
class TKasten;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

enum class TRapportNameFormat : int
{
    rnfID,
    rnfStamboeknr,
    rnfNaamVoornaam,
    rnfKlasNaamVoornaam
};

namespace Frmrapportinkast {

// The file name a pupil's report card has in the format, after the prefix.
QString VerwachteNaam(TRapportNameFormat formaat, const QString& prefix, int llID, const QString& stamboeknr,
                      const QString& klas, const QString& naam, const QString& voornaam);
// Whether file names of the format may carry leading zeros after the prefix.
bool Voorloopnullen(TRapportNameFormat formaat);
// The name with the zeros that directly follow the prefix removed (never
// the last character).
QString ZonderVoorloopnullen(const QString& naam, int prefixLengte);

} // namespace Frmrapportinkast

struct TLeerling
{
    int FLL_ID = -1;
    int FIU_ID = -1;
    QString FFilename;
    QString FExpected;
    QString FNaam;
    QString FVoornaam;
    QString FStamboeknr;
    QString FKlas;
    QString DisplayName() const { return FNaam + QLatin1Char(' ') + FVoornaam; }
};

class TLeerlingen
{
public:
    int Count() const { return int(FItems.size()); }
    TLeerling& Items(int index) { return FItems[index]; }
    const TLeerling& Items(int index) const { return FItems[index]; }
    TLeerling& Add() { return FItems.emplace_back(); }
    void Clear() { FItems.clear(); }
    void BerekenVerwacht(TRapportNameFormat formaat, const QString& prefix);
    // Links the pdf files of the folder (in name order) to the pupils;
    // answers the linked and the unmatched counts.
    std::pair<int, int> KoppelMap(const QString& map);
    TRapportNameFormat Formaat() const { return FFormaat; }
    int FirstChar() const { return FFirstChar; }

private:
    QList<TLeerling> FItems;
    TRapportNameFormat FFormaat = TRapportNameFormat::rnfID;
    int FFirstChar = 1;
};

// "Rapporten koppelen aan leerlingen".
class TGetRapportDirDialog : public TQumoDlg
{
public:
    explicit TGetRapportDirDialog(QWidget* parent = nullptr);

    QString Directory() const;
    void SetDirectory(const QString& value);
    TRapportNameFormat Formaat() const;
    void SetFormaat(TRapportNameFormat value);
    QString Prefix() const;
    void SetPrefix(const QString& value);

    QLineEdit* EDirectory = nullptr;
    QButtonGroup* RGBestandsnaam = nullptr;
    QLineEdit* EPrefix = nullptr;
};

class TRapportInKastFrame : public QWidget
{
public:
    explicit TRapportInKastFrame(QWidget* parent = nullptr);
    ~TRapportInKastFrame() override;

    TDataSet* CDSLeerlingen() const { return FLeerlingenDS; }
    void SetCDSLeerlingen(TDataSet* value) { FLeerlingenDS = value; }
    TDataSet* CDSAfdrukModel() const { return FAfdrukModelDS; }
    void SetCDSAfdrukModel(TDataSet* value);
    QString AfdrukModel() const;
    void SetAfdrukModel(const QString& value);
    QString Omschrijving() const;
    void SetOmschrijving(const QString& value);
    void SetKlas(const QString& value) { FKlas = value; }
    int AfdrukModelID() const { return FAfdrukModelID; }

    // Looks up the pupil fields of the pupil data set and sets up the
    // cabinet for the owning screen.
    void Bind(const QString& schermNaam);
    void LoadLeerlingen();
    TLeerlingen& Leerlingen() { return FLeerlingen; }
    // Reads a folder as "Map inlezen" does after its dialog.
    void LeesMap(const QString& map, TRapportNameFormat formaat, const QString& prefix);
    void Koppel(int index, const QString& file);
    void UpdateActions();

    QString LastDirectory() const { return FLastDirectory; }
    TRapportNameFormat LastNameFormat() const { return FLastNameFormat; }
    QString LastPrefix() const { return FLastPrefix; }
    void SetLast(const QString& map, TRapportNameFormat formaat, const QString& prefix);

    QTableWidget* GLeerlingen = nullptr;
    QLineEdit* EAfdrukmodel = nullptr;
    QLineEdit* EOmschrijving = nullptr;
    QToolButton* BKiesAfdrukmodel = nullptr;
    QAction* AUitMap = nullptr;
    QAction* AClear = nullptr;
    QAction* AGetAfdrukModel = nullptr;
    QAction* AExecute = nullptr;

private:
    void ToonLeerlingen();
    void AUitMapExecute();
    void AClearExecute();
    void AGetAfdrukModelExecute();
    void AExecuteExecute();
    void KiesBestand(int row);

    TDataSet* FLeerlingenDS = nullptr;
    TDataSet* FAfdrukModelDS = nullptr;
    TLeerlingen FLeerlingen;
    int FCurrentLeerling = -1;
    int FAfdrukModelID = -1;
    QString FKlas;
    QString FLastDirectory;
    TRapportNameFormat FLastNameFormat = TRapportNameFormat::rnfID;
    QString FLastPrefix;
    QString FReferenceJaar;
    QString FReferenceModel;
    TKast* FKast = nullptr;
    std::unique_ptr<TKasten> FKasten;
    std::unique_ptr<TDocumenten> FDocumenten;
    bool FLoading = false;
};

class TRapportInKastPerKlasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TRapportInKastPerKlasForm)
public:
    explicit TRapportInKastPerKlasForm(QWidget* parent = nullptr);
    ~TRapportInKastPerKlasForm() override;

    TRapportInKastFrame* RapportInKast = nullptr;
    TQumoClientDataSet* CDSKlasLijst = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSSelectAfdrukModel = nullptr;
    TQumoCustomLookupEdit* LEKlas = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingChanged(int isID);
    void KlasChanged();
    void APrepareExecute();

    // The master list's institution; the watch lets go when that list goes first.
    std::unique_ptr<TDataSourceWatch> FMasterInstelling;
    QLineEdit* FEInstelling = nullptr;
    QAction* FAPrepare = nullptr;
    int FISID = -1;
    int FKLID = -1;
};
