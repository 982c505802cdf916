#pragma once
// The catalogue of function definitions (job profiles) with their
// education levels and print templates, their detail lines, copying a
// definition (job 275) and making an evaluation questionnaire of one (job
// 265) with the options the user chooses.
//
// The catalogue's level filter (a mask of FB_FLAGS bits, 0 for all) is
// kept in the screen's own section.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QList>
#include <QString>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TQumoDBCheckFlags;

// A section of a definition, as the options dialog lists it.
struct TFunctieSectie
{
    qint64 ID = -1;
    QString Code;
    QString Omschrijving;
    bool Geselecteerd = true;
};

class TFunctieDefinitiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TFunctieDefinitiesForm)
public:
    explicit TFunctieDefinitiesForm(QWidget* parent = nullptr);

    void CopieerClick();
    void EvaluatieClick();
    // The level filter (0: every definition).
    int FilterMask() const { return FFilterMask; }
    void SetFilterMask(int mask);

    TQumoClientDataSet* CDSDefinities() const { return FDefinities; }
    QTabWidget* PCPages() const { return FPages; }
    QToolButton* BFilter() const { return FFilterButton; }
    QMenu* FilterMenu() const { return FFilterMenu; }
    // The check box of a level bit (1 to 7); nullptr for the others.
    TQumoDBCheckFlags* CBNiveau(int bit) const;

protected:
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void UpdateActions();
    void ToonFilterMenu();

    TQumoClientDataSet* FDefinities = nullptr;
    TQumoClientDataSet* FSecties = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    TDataSource* FDSDefinities = nullptr;
    QTabWidget* FPages = nullptr;
    QList<TQumoDBCheckFlags*> FNiveauBoxes;
    QAction* FCopieer = nullptr;
    QAction* FEvaluatie = nullptr;
    QToolButton* FFilterButton = nullptr;
    QMenu* FFilterMenu = nullptr;
    int FFilterMask = 0;
};

class TFunctieDefinitieDetailsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TFunctieDefinitieDetailsForm)
public:
    explicit TFunctieDefinitieDetailsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDetails() const { return FDetails; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    qint64 FunctieID() const;

    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FDefinitie = nullptr;
    int FLijnen = 0;
};

class TFunctieDefinitieCopieerDialog : public TQumoDlg
{
public:
    static constexpr int MaxCode = 10;
    static constexpr int MaxTitel = 80;

    explicit TFunctieDefinitieCopieerDialog(QWidget* parent = nullptr);

    QString Code() const;
    QString Titel() const;
    void SetCode(const QString& code);
    void SetTitel(const QString& titel);
    QLineEdit* ECode() const { return FCode; }
    QLineEdit* ETitel() const { return FTitel; }
    QPushButton* BOK() const { return FOK; }

private:
    void OKClick();

    QLineEdit* FCode = nullptr;
    QLineEdit* FTitel = nullptr;
    QPushButton* FOK = nullptr;
};

class TFunctieBeschrijvingToVragenLijstOptionsForm : public TQumoDlg
{
public:
    explicit TFunctieBeschrijvingToVragenLijstOptionsForm(QWidget* parent = nullptr);

    void SetSecties(const QList<TFunctieSectie>& secties);
    const QList<TFunctieSectie>& Secties() const { return FSecties; }
    // The ids of the sections checked, as a TIDList text ("3,17").
    QString GekozenSecties() const;
    int Opties() const;
    void SetOpties(int opties);
    QString Antwoorden() const;
    void SetAntwoorden(const QString& antwoorden);
    QString Vraagstelling() const;
    void SetVraagstelling(const QString& vraag);

    QListWidget* LBSecties() const { return FLijst; }
    // The box of option bit n (0 to 4).
    QCheckBox* CBOptie(int bit) const { return FOpties.value(bit); }
    QPlainTextEdit* MAntwoorden() const { return FAntwoorden; }
    QLineEdit* EVraag() const { return FVraag; }

private:
    void Uitsluiten(int bit);

    QList<TFunctieSectie> FSecties;
    QListWidget* FLijst = nullptr;
    QList<QCheckBox*> FOpties;
    QPlainTextEdit* FAntwoorden = nullptr;
    QLineEdit* FVraag = nullptr;
};
