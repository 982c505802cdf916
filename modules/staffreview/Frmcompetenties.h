#pragma once
// Competences: the catalogue with its clusters and ordered indicators (with
// their quick entry), and the competences a function definition and a staff
// member's function require, picked from the catalogue.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QHash>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TQumoDBgrid;
class TQumoParamLookupCombo;
class TRecSelectionManager;

class TCompetentiesFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCompetentiesFicheForm)
public:
    explicit TCompetentiesFicheForm(QWidget* parent = nullptr);

    // Appends the lines as indicators of the current competence, each saved
    // at once.
    void MaakIndicatoren(const QStringList& lijnen);
    void SnelAanmakenClick();

    TQumoClientDataSet* CDSCompetenties() const { return FCompetenties; }
    TQumoClientDataSet* CDSIndicatoren() const { return FIndicatoren; }
    QTabWidget* PCCompetentie() const { return FPages; }
    QAction* ASnelAanmaken() const { return FSnel; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FCompetenties = nullptr;
    TQumoClientDataSet* FIndicatoren = nullptr;
    QTabWidget* FPages = nullptr;
    QAction* FSnel = nullptr;
};

class TIndicatorenSnelleAanmaakForm : public TQumoDlg
{
public:
    explicit TIndicatorenSnelleAanmaakForm(QWidget* parent = nullptr);

    QStringList Lijnen() const;
    void SetLijnen(const QStringList& lijnen);
    QPlainTextEdit* MLijnen() const { return FMemo; }
    QPushButton* BOK() const { return FOK; }

private:
    QPlainTextEdit* FMemo = nullptr;
    QPushButton* FOK = nullptr;
};

// The competence picker: the catalogue filtered by cluster and name.
class TSelectCompetentieFrame : public QWidget
{
public:
    TSelectCompetentieFrame(TQumoForm& form, QWidget* parent);

    TQumoClientDataSet* CDSCompetenties() const { return FLijst; }
    TDataSource* DSCompetenties() const { return FDSLijst; }
    TQumoDBgrid* DBGCompetenties() const { return FGrid; }
    TQumoParamLookupCombo* CBCluster() const { return FCluster; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    // The name of a competence of the catalogue (the local copy).
    QString Naam(qint64 id) const { return FNamen.value(id); }

private:
    void Filter();

    TQumoClientDataSet* FLijst = nullptr;
    TDataSource* FDSLijst = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoParamLookupCombo* FCluster = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QHash<qint64, QString> FNamen;
};

// What the competences of a function and of a staff function share: the
// picker on the left, the required competences on the right.
class TCompetentieKeuzeForm : public TQumoDBForm
{
public:
    ~TCompetentieKeuzeForm() override;

    bool Toevoegen();
    bool Verwijderen();
    TSelectCompetentieFrame* Picker() const { return FPicker; }
    TQumoClientDataSet* CDSRijen() const { return FRijen; }
    TQumoDBgrid* DBGRijen() const { return FGrid; }
    QPushButton* BToevoegen() const { return FToevoegen; }
    QPushButton* BVerwijderen() const { return FVerwijderen; }

protected:
    // prefix "FBC" or "PSC", master the key and its foreign key.
    TCompetentieKeuzeForm(QWidget* parent, const QString& provider, const QString& prefix, const QString& masterKey,
                          const QString& masterVeld, const QString& titel);
    QString Veld(const char* naam) const { return FPrefix + QStringLiteral("_") + QString::fromLatin1(naam); }
    QWidget* DetailPanel() const { return FDetail; }
    TDataSource* Bron() const { return FBron; }

private:
    void UpdateButtons();

    QString FPrefix;
    TSelectCompetentieFrame* FPicker = nullptr;
    TQumoClientDataSet* FRijen = nullptr;
    TDataSource* FBron = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QWidget* FDetail = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;
};

class TFunctieCompetentiesForm : public TCompetentieKeuzeForm
{
    QUMO_FORM_CLASS(TFunctieCompetentiesForm)
public:
    explicit TFunctieCompetentiesForm(QWidget* parent = nullptr);
};

class TPersoneelCompetentiesForm : public TCompetentieKeuzeForm
{
    QUMO_FORM_CLASS(TPersoneelCompetentiesForm)
public:
    explicit TPersoneelCompetentiesForm(QWidget* parent = nullptr);
};
