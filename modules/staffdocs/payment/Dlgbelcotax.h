#pragma once
// The Belcotax file of the 281.10 fiches of the expense allowances: the
// caller hands over the declaring body's row, the fiche rows of its server
// job and the job id; the dialog asks the sender data the rows lack (the
// contact person, the enterprise and department numbers, the name, the
// e-mail and the file), checks them and lets the Belcotax writer make the
// file. The fiches the writer refused are shown on the errors page and can
// be saved as a text file; the dialog then stays open. Its result is OK
// only when the file was written without errors.

#include "widgets/Qumodlg.h"

#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TDataSet;
class TQumoClientDataSet;
struct TAangifteBeginRecord;
struct TVerzendingBeginRecord;

class TBelcoTaxForm : public TQumoDlg
{
public:
    enum TPagina { pgBelcotax = 0, pgErrors = 1 };

    explicit TBelcoTaxForm(QWidget* parent = nullptr);

    // The body's row (ONDERNEMINGSNUMMER, BEDRIJFNAAM, STRAAT, STRAATNR,
    // STRAATBUS, POSTNUMMER, GEMEENTE, TELEFOON, EMAIL, AFDELING); the
    // dialog opens it itself.
    TDataSet* FBedrijfDataset = nullptr;
    // The fiche rows the writer reads (parameter JobID).
    TQumoClientDataSet* FFicheDataset = nullptr;
    int FJobID = 0;

    int GetJaar() const;
    // The dialog shows last year whatever the caller set.
    void SetJaar(int value);

    // The default name for the year: unchanged when the file part does not
    // begin with "onkostenvergoeding", else "onkostenvergoeding-<year>.xml"
    // in the current name's folder (the export folder when it has none).
    static QString DefaultBestandsnaam(const QString& current, int jaar, const QString& exportFolder);

    // The records the writer gets, from the edits and the body's row.
    TVerzendingBeginRecord VerzendingRecord() const;
    TAangifteBeginRecord AangifteRecord() const;
    const QStringList& ErrorList() const { return FErrorList; }

    QTabWidget* PCMain = nullptr;
    QSpinBox* SEJaar = nullptr;
    QLineEdit* EOndernemingsnummer = nullptr;
    QLineEdit* ENaam = nullptr;
    QLineEdit* EAfdeling = nullptr;
    QLineEdit* EContactpersoon = nullptr;
    QLineEdit* EEmail = nullptr;
    QLineEdit* EBestandsnaam = nullptr;
    QToolButton* BKiesBestand = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;
    QListWidget* LBErrors = nullptr;
    QLineEdit* EErrorBestand = nullptr;
    QToolButton* BKiesErrorBestand = nullptr;
    QPushButton* BBewaar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void BOKClick();
    void BBewaarClick();
    void SetDefaultBestandsnaam();
    QString ExportMap() const;
    // The edit's text when filled in, else the body's field.
    QString EditOfVeld(const QLineEdit* edit, const char* field) const;
    QString Veld(const char* field) const;
    void OpenBedrijf() const;

    QStringList FErrorList;
    bool FGetoond = false;
};
