#pragma once
// The wizard that merges two records of one pupil ("Onderhoud dubbele
// leerlingen") in four steps: the record to keep, the record to remove,
// which items of either survive (two trees), and the server's preview of
// the merge before job 299 carries it out.

#include "widgets/Qumodbform.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QAction;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TRemapLLSelectionFrame;
class TRemapLLTitleFrame;

// The search of a pupil (pages 1 and 2).
class TRemapLLSearchFrame : public QWidget
{
public:
    void Zoeken();
    void Leegmaken();
    bool ResultatenOpen() const;
    bool ZoekenMogelijk() const;
    // The id of the current row of the results; -1 when none.
    int GekozenLLID() const;

    TRemapLLTitleFrame* Title = nullptr;
    QGroupBox* GBPersonalia = nullptr;
    QLineEdit* EVoornaam = nullptr;
    QLineEdit* ENaam = nullptr;
    TQumoDBDateEdit* EGeboortedatum = nullptr;
    QLineEdit* ERijksregisternummer = nullptr;
    QLineEdit* ELeerlingID = nullptr;
    QAction* AZoeken = nullptr;
    QAction* ALeegmaken = nullptr;
    QToolButton* BZoeken = nullptr;
    TQumoDBgrid* GRLeerlingen = nullptr;
    TQumoClientDataSet* CDSZoekID = nullptr;
    TQumoClientDataSet* CDSZoekLike = nullptr;
    TQumoClientDataSet* CDSZoekExact = nullptr;
    // The dataset of the last search; nullptr before one.
    TQumoClientDataSet* Resultaat() const { return FResultaat; }

    // The values of the last search.
    QString FNaam;
    QString FVoornaam;
    QDate FGeboortedatum;
    QString FRijksRegNrText;
    qint64 FRijksRegNr = 0;
    int FLLID = -1;

    // The results or the state of the search changed.
    std::function<void()> OnChanged;

protected:
    explicit TRemapLLSearchFrame(QWidget* parent);
    // The chosen pupil to keep, in the frame of the pupil to remove; -1.
    virtual int TargetLLID() const { return -1; }

private:
    void UpdateActions();
    void SetEditsEnabled(bool enabled);

    TQumoClientDataSet* FResultaat = nullptr;
    TDataSource* DSLeerlingen = nullptr;
    TScreenData FData{this};
};

class TRemapLLTargetFrame : public TRemapLLSearchFrame
{
public:
    explicit TRemapLLTargetFrame(QWidget* parent = nullptr);
};

class TRemapLLSourceFrame : public TRemapLLSearchFrame
{
public:
    explicit TRemapLLSourceFrame(QWidget* parent = nullptr);
    int FTargetLLSelected = -1;

protected:
    int TargetLLID() const override { return FTargetLLSelected; }
};

// Page 4: the log of the merge job.
class TRemapLLSamenvattingFrame : public QWidget
{
public:
    explicit TRemapLLSamenvattingFrame(QWidget* parent = nullptr);
    void OpenLog(int jobID);
    void CloseLog();

    TRemapLLTitleFrame* Title = nullptr;
    QPlainTextEdit* MLog = nullptr;
    TQumoClientDataSet* CDSLog = nullptr;

private:
    TScreenData FData{this};
};

class TRemapLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TRemapLeerlingForm)
public:
    explicit TRemapLeerlingForm(QWidget* parent = nullptr);

    void VolgendeExecute();
    void PreviewExecute();
    void UitvoerenExecute();
    void VorigeExecute();
    void ResetExecute();
    int Pagina() const;
    int JobID() const { return fJobID; }

    QTabWidget* PCPages = nullptr;
    TRemapLLTargetFrame* TargetFrame = nullptr;
    TRemapLLSourceFrame* SourceFrame = nullptr;
    TRemapLLSelectionFrame* SelectionFrame = nullptr;
    TRemapLLSamenvattingFrame* SamenvattingFrame = nullptr;
    QAction* AVolgende = nullptr;
    QAction* APreview = nullptr;
    QAction* AUitvoeren = nullptr;
    QAction* AVorige = nullptr;
    QAction* AReset = nullptr;
    QToolButton* BNext = nullptr;
    TQumoClientDataSet* CDSCheckRegistratie = nullptr;
    TQumoClientDataSet* CDSeID = nullptr;

protected:
    void InitDataModule() override;

private:
    void ToonPagina(int pagina);
    void UpdateActions();
    void ControleerRegistratie();
    void BouwEnVoerUit(int flag);
    void SchoonJob();

    int fJobID = -1;
    bool fExecuteJob = false;
};
