#pragma once
// The report forms of an institution: the band-report template a report card
// prints on, with the ordered list of what each data column shows (a point
// or a remark). Also the dialogs the web reports reuse: the start of a new
// form from a standard form or an own file, and the column descriptions
// (their single-column dialog and its offered types are virtual so that a
// subclass can offer more).
//
// Sample data for the designer's preview has the layout the print exporter
// writes under the data name "punten": LL_ID, LB_ID, IU_ID, LIJNTYPE,
// VOLGORDE, then the pupil fields (overview list) or the line fields
// (individual form), then KOLOMn/STIJLn per form column.

#include "Rapportformulier.h"

#include "widgets/Qumodbform.h"

#include "widgets/Qumodlg.h"
#include <QRandomGenerator>
#include <QStringList>

#include <memory>
#include <set>

class QAction;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TStandardRapportFormulieren;

namespace Rapportformulieren {

// RF_TYPE of a report form.
inline constexpr int rfIndividueel = 0;
inline constexpr int rfOverzicht = 1;
inline constexpr int rfAttitude = 2;

// The fields of the sample data of a form of that kind with those columns.
// The web reports' sample keeps remarks and attitudes in 2550 characters
// (`web`); the report cards' in 255, without attitude columns.
void DefinieerVelden(TDataSet& dataSet, int rfType, const TKolombeschrijvingen& kolommen, bool web = false);
// Appends the sample rows (13 for an overview list, 31 per pupil for an
// individual form) with points and remarks drawn from `random`.
void VulVoorbeeld(TDataSet& dataSet, int rfType, const TKolombeschrijvingen& kolommen, QRandomGenerator& random);

// The name a stored template is written under in the local report folder:
// only the file-name part of the stored name (a name from the database must
// not reach outside that folder), or "Rapport-" + code + ".arf" when that
// leaves nothing.
QString WerkBestandsnaam(const QString& bewaardeNaam, const QString& code);

// The type of a name ("Punt", or "ktPunt" in any case); raises EClientError
// "Invalid input (%s) for GetKolomTypeFromString" for any other text.
TKolomType GetKolomTypeFromString(const QString& text);

} // namespace Rapportformulieren

// ------------------------------------------------------------------ start dialog

class TStartRapportFormulierForm : public TQumoDlg
{
public:
    explicit TStartRapportFormulierForm(QWidget* parent = nullptr);
    ~TStartRapportFormulierForm() override;

    bool ShowWebRaps() const { return FShowWebRaps; }
    void SetShowWebRaps(bool value) { FShowWebRaps = value; }
    // Where the program's own standard-form list and forms are, used while
    // the report folder has no list (empty: none).
    void SetShippedFolder(const QString& folder) { FShippedFolder = folder; }
    // Reads the standard-form list of the central report folder and fills
    // the combo (done on show).
    void LaadStandaardFormulieren();
    // The template chosen: the standard form's path or the own file; empty
    // when nothing is selected.
    QString GetFileName() const;

    QComboBox* CBForm() const { return FForm; }
    QLabel* LDescr() const { return FDescr; }
    QLineEdit* FECustom() const { return FCustom; }
    QRadioButton* RBStandaard() const { return FStandaard; }
    QRadioButton* RBEigen() const { return FEigen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ToonKeuze();
    void ToonOmschrijving();

    bool FShowWebRaps = false;
    QString FShippedFolder;
    std::unique_ptr<TStandardRapportFormulieren> FStdReps;
    QComboBox* FForm = nullptr;
    QLabel* FDescr = nullptr;
    QLineEdit* FCustom = nullptr;
    QPushButton* FBladeren = nullptr;
    QRadioButton* FStandaard = nullptr;
    QRadioButton* FEigen = nullptr;
};

// ------------------------------------------------------------------ column dialogs

class TKolomBeschrijvingForm : public TQumoDlg
{
public:
    explicit TKolomBeschrijvingForm(QWidget* parent = nullptr);
    ~TKolomBeschrijvingForm() override;

    // Fills the type combo; a subclass's AllowedKolomTypes applies from here.
    void Init();
    // The types offered: point and remark.
    virtual std::set<TKolomType> AllowedKolomTypes() const;

    TKolombeschrijving* Kolom() const { return FKolom; }
    // `positie`: the column's 1-based place in its list, for the caption.
    void SetKolom(TKolombeschrijving* kolom, int positie);
    // "&OK": the type of the combo text into the column.
    void Bevestig();

    QComboBox* CBtype() const { return FType; }
    QLabel* LType() const { return FLabel; }

private:
    TKolombeschrijving* FKolom = nullptr;
    QComboBox* FType = nullptr;
    QLabel* FLabel = nullptr;
};

class TKolomBeschrijvingenForm;
using TKolomBeschrijvingFormClass = std::function<std::unique_ptr<TKolomBeschrijvingForm>(QWidget* parent)>;

class TKolomBeschrijvingenForm : public TQumoDlg
{
public:
    explicit TKolomBeschrijvingenForm(QWidget* parent = nullptr);
    ~TKolomBeschrijvingenForm() override;

    TKolombeschrijvingen* Kolommen() const { return FData; }
    // The caller's list; the dialog works on a copy, written back on OK.
    void SetKolommen(TKolombeschrijvingen* kolommen);
    // How the single-column dialog is made.
    virtual TKolomBeschrijvingFormClass KolomBeschrijvingFormClass() const;

    void Toevoegen();
    void Wijzigen();
    void Verwijderen();
    // Moves a description as a dragged grid column moves.
    void Verplaats(int van, int naar);
    const TKolombeschrijvingen& Werkkopie() const { return *FKolommen; }

    QTableWidget* GKolommen() const { return FGrid; }
    QAction* AToevoegen() const { return FAToevoegen; }
    QAction* AWijzigen() const { return FAWijzigen; }
    QAction* AVerwijderen() const { return FAVerwijderen; }

private:
    void Toon();
    void UpdateActies();
    bool BewerkKolom(int index);

    TKolombeschrijvingen* FData = nullptr;
    std::unique_ptr<TKolombeschrijvingen> FKolommen;
    QTableWidget* FGrid = nullptr;
    QAction* FAToevoegen = nullptr;
    QAction* FAWijzigen = nullptr;
    QAction* FAVerwijderen = nullptr;
    bool FToont = false;
};

// The copy dialog: old columns mapped onto new ones ("old id=new id"). No
// screen opens it; it is kept for the web reports.
class TMapReportColsForm : public TQumoDlg
{
public:
    explicit TMapReportColsForm(QWidget* parent = nullptr);
    ~TMapReportColsForm() override;

    // Column names with their ids.
    void SetCols(const QStringList& namen, const QList<int>& ids);
    void SetMap(const QStringList& map);
    const QStringList& Map() const { return FMap; }
    // Chooses a column name for a map line: "old=%.3d"; an unknown name
    // changes nothing.
    void KiesNieuweKolom(int regel, const QString& naam);

    QTableWidget* DGMap() const { return FGrid; }
    QLineEdit* ECode() const { return FCode; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    QPushButton* BOK() const { return FOK; }

private:
    QString NaamVan(const QString& deel) const;
    void Toon();
    void UpdateOK();

    QStringList FColNamen;
    QList<int> FColIDs;
    QStringList FMap;
    QTableWidget* FGrid = nullptr;
    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QPushButton* FOK = nullptr;
};

// ------------------------------------------------------------------ the screen

// What sets a variant of the report-form screen apart: where its forms come
// from and whose they are, and whether it is the web reports' (standard
// forms of "stdwebraps.ini", only individual forms stored, the sample data
// as "Data" + code + ".cds").
struct TRapportFormulierenVariant
{
    const char* Provider;
    const char* MasterVeld;
    const char* EigenaarVeld;
    const char* Caption;
    const char* Group;
    const char* TabCaption;
    const char* Browser;
    bool Web;
    // The program's own standard forms (a resource folder), or nullptr.
    const char* Shipped = nullptr;
};

class TRapportFormulierenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TRapportFormulierenForm)
public:
    explicit TRapportFormulierenForm(QWidget* parent = nullptr);
    ~TRapportFormulierenForm() override;

    TQumoClientDataSet* CDSRapportFormulieren() const { return FFormulieren; }
    QAction* AKolommen() const { return FAKolommen; }
    QAction* AFormulier() const { return FAFormulier; }
    QAction* AGenData() const { return FAGenData; }
    QAction* AClear() const { return FAClear; }

    // The source of sample points and remarks; tests seed it.
    QRandomGenerator& Random() { return FRandom; }

    // The framework's data-file request: for "punten" (any case) the sample
    // data is written to the file (or the default name) and its name
    // returned; other names are left alone.
    void GetReportDataFile(const QString& dataName, QString& fileName);
    // The sample data of the current form to a file (empty: the default
    // name in the print manager's data folder); the name written.
    QString SchrijfVoorbeeld(const QString& fileName);

    // The steps of the actions.
    void EditKolommen();
    void EditFormulier();
    void GenData();
    void ClearFormulier();
    // The new-form steps: the file to design, empty when none.
    QString NewFormulier();

    // The designer run on the working copy; tests replace it (the default
    // opens the report designer through the report object).
    std::function<void(const QString& fileName)> OnDesign;

protected:
    TRapportFormulierenForm(QWidget* parent, const TRapportFormulierenVariant& variant);
    void DoSetMasterBrowser(TDataSource* master) override;
    // The column-description dialog "&Kolommen..." opens.
    virtual std::unique_ptr<TKolomBeschrijvingenForm> MaakKolomBeschrijvingen();
    // The default name of the sample data of form `code`.
    QString VoorbeeldNaam(const QString& code) const;

private:
    void NewRecord(TDataSet& dataSet);
    void UpdateActies();
    bool HeeftRecord() const;
    int FormType() const;
    void Ontwerp(const QString& fileName);

    TQumoClientDataSet* FFormulieren = nullptr;
    TDataSource* FDSFormulieren = nullptr;
    QAction* FAKolommen = nullptr;
    QAction* FAFormulier = nullptr;
    QAction* FAGenData = nullptr;
    QAction* FAClear = nullptr;
    QRandomGenerator FRandom;
    TRapportFormulierenVariant FVariant;
};
