#pragma once
// What the screens of the department's Document 2 and Document 3B share.
//
// A screen that lets a server job compute the document's rows ("&Ophalen",
// "&Leegmaken"), shows them and writes them into a workbook ("Be&waren")
// named in its file box. The base keeps the file box with its folder in the
// settings (key "InitialDIR" in a section of the screen's own below its
// class), the job id (-1 until the first fetch; the job is cleaned when the
// screen closes), the three actions and the checks and messages of writing
// a file; a screen adds its choices, its rows and what it writes.
//
//     class TVWODocument2Form : public TVWODocumentBaseForm { ... };
//     TVWODocument2Form::TVWODocument2Form(QWidget* parent)
//         : TVWODocumentBaseForm(parent, 329, S("VWODocument2"), S("doc2.xlsx")) { ... }

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QAction;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TXlsxWorkbook;

class TVWODocumentBaseForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSDocument() const { return FDocument; }
    int JobID() const { return FJobID; }
    QString Bestand() const;
    void SetBestand(const QString& fileName);

    void Ophalen();
    void Leegmaken();
    void Bewaren();
    virtual void UpdateActions();

protected:
    // `instellingen`: the section below the class and the former section
    // of the folder; `standaard`: the file box's default name.
    TVWODocumentBaseForm(QWidget* parent, int job, const QString& instellingen, const QString& standaard);

    // The document's rows on the job id, made by the screen.
    void SetDocument(TQumoClientDataSet* document);
    // The school choice "LUInstelling" over `scholen`.
    TQumoLookupEdit* NewInstellingKeuze(TDataSet* scholen, const QString& idField,
                                        const QString& displayField);
    // Below the screen's choices: the rows' grid, then the file box and
    // "Be&waren" (after `voorBestand` when given).
    void PlaatsRaster(QVBoxLayout* layout, QWidget* voorBestand = nullptr);
    // The job data of a fetch; raises when a choice is missing.
    virtual QVariant JobData() const = 0;
    // Whether the choices allow a fetch.
    virtual bool KanOphalen() const = 0;
    // Before the rows open (the provider of the chosen source) and after a
    // fetch or a clear.
    virtual void VoorOpenen() {}
    virtual void NaOphalen() {}
    virtual void NaLeegmaken() {}
    // Whether "Be&waren" may write: by default the rows are open and hold
    // rows, and a file name is given.
    virtual bool KanBewaren() const;
    // The workbook to write into, read from the existing file or new, or
    // nullptr when the user stops; the file name is checked and not empty.
    virtual std::unique_ptr<TXlsxWorkbook> Werkboek(const QString& fileName) = 0;
    virtual void Schrijf(TXlsxWorkbook& book) = 0;

    // Asks to overwrite an existing file; false when the user declines.
    static bool MagOverschrijven(const QString& fileName);

    QAction* AFetch() const { return FAFetch; }
    QAction* AClear() const { return FAClear; }
    QAction* ASave() const { return FASave; }
    // The file box with its button, for the screen's layout.
    QWidget* Bestandsvak() const { return FBestandsvak; }
    QToolButton* BFetch() const { return FBFetch; }
    QToolButton* BClear() const { return FBClear; }
    QToolButton* BSave() const { return FBSave; }
    TQumoDBgrid* Grid() const { return FGrid; }

    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void KiesBestand();

    int FJob;
    QString FInstellingen;
    QString FStandaard;
    QString FInitialDir;
    TQumoClientDataSet* FDocument = nullptr;
    QWidget* FBestandsvak = nullptr;
    QLineEdit* FEBestand = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAClear = nullptr;
    QAction* FASave = nullptr;
    QToolButton* FBFetch = nullptr;
    QToolButton* FBClear = nullptr;
    QToolButton* FBSave = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FJobID = -1;
};
