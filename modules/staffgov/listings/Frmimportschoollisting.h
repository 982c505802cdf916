#pragma once
// The import of the department's monthly school listing for a year and
// month ("Schoollisting|Import listing"): a salary overview (a CSV file of
// 67 named columns, checked here, zipped in memory and stored by job 451)
// or a payment tape (450-character records, read by TSchoolListing here and
// stored by job 127). The screen makes the listing header first, shows the
// pay lines the job stored, and renames the processed file to "Verwerkt" +
// its name. An import that stored no lines deletes its header again. The
// log tells every step ("I - " information, "E - " error, "F - " failure).

#include "widgets/Qumodbform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TImportSchoolListingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImportSchoolListingForm)
public:
    static constexpr int JobSalarisOverzicht = 451;
    static constexpr int JobBetaaltape = 127;
    static constexpr int AantalVelden = 67;
    static constexpr int RecordLengte = 451;

    explicit TImportSchoolListingForm(QWidget* parent = nullptr);
    ~TImportSchoolListingForm() override;

    // The header check of a salary overview: empty when the first line
    // carries the 67 names (column 1 unchecked, case ignored), otherwise
    // the error text the log shows after "E - ".
    static QString ControleerStructuur(const QString& kopregel);
    // A payment tape whose size is no multiple of 451 as 451-byte records:
    // every non-empty line in Windows-1252, padded with blanks to 450
    // characters, followed by a line feed.
    static QByteArray HerschrijfBetaaltape(const QByteArray& bytes);

    // "Inle&zen".
    void Inlezen();
    void UpdateActions();

    int ListingID() const { return FListingID; }
    int TypeListing() const { return FTypeListing; }

    QLineEdit* EBestand() const { return FEBestand; }
    QLineEdit* EJaar() const { return FEJaar; }
    QLineEdit* EMaand() const { return FEMaand; }
    QLineEdit* EOpmerking() const { return FEOpmerking; }
    TQumoLookupEdit* LETypeBetaling() const { return FLETypeBetaling; }
    QComboBox* CBTypeListing() const { return FCBTypeListing; }
    QCheckBox* CBStopScholen() const { return FCBStopScholen; }
    QCheckBox* CBStopPersoneel() const { return FCBStopPersoneel; }
    QPushButton* BInlezen() const { return FBInlezen; }
    QPlainTextEdit* MLog() const { return FMLog; }
    TQumoClientDataSet* CDSSchoolListingDetails() const { return FCDSDetails; }
    TQumoClientDataSet* CDSSchoolListingFiche() const { return FCDSSchoolListingFiche; }
    TQumoClientDataSet* CDSSalarisOverzichtFiche() const { return FCDSSalarisOverzichtFiche; }
    QString InitialDir() const { return FInitialDir; }

protected:
    QWidget* FindFirstControl() override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void Kies();
    void Log(const QString& line);
    void LeesSalarisOverzicht();
    void LeesBetaaltape();
    void Resultaat();
    void MaakKop(TQumoClientDataSet* fiche, const char* prefix, const char* soort);

    int FListingID = -1;
    int FJobID = -1;
    int FTypeListing = -1;
    int FTypeID = -1;
    QString FLastFileName;
    bool FLastCheck = false;
    bool FShown = false;
    QString FInitialDir;

    QLineEdit* FEBestand = nullptr;
    QToolButton* FSBBestand = nullptr;
    QLineEdit* FEJaar = nullptr;
    QLineEdit* FEMaand = nullptr;
    QLineEdit* FEOpmerking = nullptr;
    TQumoLookupEdit* FLETypeBetaling = nullptr;
    QComboBox* FCBTypeListing = nullptr;
    QCheckBox* FCBStopScholen = nullptr;
    QCheckBox* FCBStopPersoneel = nullptr;
    QPushButton* FBInlezen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPlainTextEdit* FMLog = nullptr;
    TQumoClientDataSet* FCDSTypes = nullptr;
    TQumoClientDataSet* FCDSSchoolListingFiche = nullptr;
    TQumoClientDataSet* FCDSSalarisOverzichtFiche = nullptr;
    TQumoClientDataSet* FCDSDetails = nullptr;
};
