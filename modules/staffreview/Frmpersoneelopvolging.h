#pragma once
// The follow-up conversations of one staff member in one institution: when
// each is planned and held, the period it covers, its evaluators, type,
// subject, result and assessment, ten free flags, its questionnaires, the
// evaluation of the competences of the staff member's function, its
// documents (cabinet "PEVAL") and its report. From a conversation the
// function description is evaluated and the invitation is mailed to the
// staff member and the evaluators with a calendar entry.
//
// The screen opens from a staff list (link "Opvolging"); its master row
// carries IS_ID, PS_ID and DV_ID. The evaluator source and the heights of
// its panels are kept in the screen's own section.

#include "Opvolgingmail.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"

#include <QList>
#include <QPointer>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class TDocumentsFrame;
class TFunctieBeschrijvingEvaluatieForm;
class TKasten;
class TPersoneelVragenlijstForm;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

enum class TEvaluatorFrom
{
    efDVInstelling = 0,
    efDVInrichtendeMacht = 1,
    efThisInstelling = 2,
    // The Fendri variant only.
    efAlleInstellingen = 3
};

class TPersoneelOpvolgingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelOpvolgingForm)
public:
    explicit TPersoneelOpvolgingForm(QWidget* parent = nullptr);

    // Tabs of the page control, in order.
    enum TTab
    {
        tsEvaluatie,
        tsVlaggen,
        tsTesten,
        tsCompetenties,
        tsDocumenten,
        tsVerslag
    };

    TEvaluatorFrom EvaluatorFrom() const { return FEvaluatorFrom; }
    void SetEvaluatorFrom(TEvaluatorFrom source);
    int EvaluatorIS() const { return FEvaluatorIS; }
    void SetEvaluatorIS(int isID);
    int DefaultEvaluator1() const { return FDefaultEvaluator1; }
    int DefaultEvaluator2() const { return FDefaultEvaluator2; }

    // The actions, as the user runs them.
    void TestClick();
    void KopierenClick();
    void EvaluerenFunctieClick();
    void SendInvitationEmail();
    void VlagBenamingenClick();
    // The template of "Lege Functiebeschrijving" (personalised: of
    // "Gepersonaliseerde functiebeschrijving") of the conversation's function.
    QString FunctieFormulier(bool gepersonaliseerd);

    TQumoClientDataSet* CDSGesprekken() const { return FGesprekken; }
    TQumoClientDataSet* CDSTesten() const { return FTesten; }
    TQumoClientDataSet* CDSDefinities() const { return FDefinities; }
    TQumoClientDataSet* CDSEvaluatoren() const { return FEvaluatoren; }
    TQumoClientDataSet* CDSCompetenties() const { return FCompetentieGrid; }
    TQumoClientDataSet* CDSCompetentieEvaluaties() const { return FCompetentieEvaluaties; }
    TQumoClientDataSet* CDSIndicatoren() const { return FIndicatoren; }
    QTabWidget* PCOpvolging() const { return FTabs; }
    QAction* ATest() const { return FTest; }
    QAction* AKopieren() const { return FKopieren; }
    QAction* AEvaluerenFunctie() const { return FEvaluerenFunctie; }
    QAction* AMail() const { return FMail; }
    TQumoDBCheckFlags* CBVlag(int bit) const { return FVlaggen.value(bit - 1); }
    QLabel* LExtra1() const { return FLabelExtra1; }
    QLabel* LExtra2() const { return FLabelExtra2; }
    TQumoDBMemo* MExtra1() const { return FExtra1; }
    TQumoDBMemo* MExtra2() const { return FExtra2; }
    TDocumentsFrame* Documenten() const { return FDocumenten; }
    TPersoneelVragenlijstForm* VragenlijstVenster() const;
    TFunctieBeschrijvingEvaluatieForm* EvaluatieVenster() const;
    bool TabZichtbaar(TTab tab) const;
    // Shows a tab as the user picks it; false when it cannot be changed now.
    bool ToonTab(TTab tab);
    // Whether the conversations' own tabs can be changed now.
    bool TabsWisselbaar() const;

protected:
    // The Fendri variant: its own conversation and evaluator providers,
    // the extra columns, evaluators of all institutions, no mail.
    TPersoneelOpvolgingForm(QWidget* parent, bool fendri);
    bool Fendri() const { return FFendri; }
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void showEvent(QShowEvent* event) override;

private:
    void GesprekkenBeforeOpen();
    void GesprekkenAfterOpen();
    void GesprekkenAfterClose();
    void GesprekNieuw(TDataSet& dataSet);
    void EvaluatorGewijzigd(int nummer);
    void ToonVlagCaptions();
    void TabGewijzigd(int index);
    void ToonVerslag();
    void ToonCompetentieTab();
    void LaadCompetenties();
    void BouwCompetentieGrid();
    void CompetentieRijBewaard(TDataSet& dataSet);
    void FilterIndicatoren();
    void LaadDocumenten();
    void UpdateActions();
    QString TypeExtra() const;
    QVariant MasterWaarde(const char* veld) const;
    int EvaluatorInstelling() const;
    Opvolgingmail::TGesprek GesprekData();

    TQumoClientDataSet* FGesprekken = nullptr;
    TQumoClientDataSet* FTesten = nullptr;
    TQumoClientDataSet* FDefinities = nullptr;
    TQumoClientDataSet* FFuncties = nullptr;
    TQumoClientDataSet* FVorigeGesprekken = nullptr;
    TQumoClientDataSet* FEvaluatoren = nullptr;
    TQumoClientDataSet* FEvaluatorenIS = nullptr;
    TQumoClientDataSet* FEvaluatorenIM = nullptr;
    TQumoClientDataSet* FEvaluatorenAlle = nullptr;
    TQumoLookupEdit* FEvaluatorLookups[2] = {};
    TQumoClientDataSet* FStandaardEvaluatoren = nullptr;
    TQumoClientDataSet* FFunctieCompetenties = nullptr;
    TQumoClientDataSet* FIndicatoren = nullptr;
    TQumoClientDataSet* FCompetentieEvaluaties = nullptr;
    TQumoClientDataSet* FCompetentieGrid = nullptr;
    TQumoClientDataSet* FRapporten = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FResultaten = nullptr;
    TQumoClientDataSet* FVlagNamen = nullptr;
    TQumoClientDataSet* FPersoonData = nullptr;
    TQumoClientDataSet* FFunctieLijnen = nullptr;
    TQumoClientDataSet* FVerslag = nullptr;
    TDataSource* FDSGesprekken = nullptr;
    TDataSource* FDSTesten = nullptr;
    TDataSource* FDSCompetentieGrid = nullptr;
    TDataSource* FMasterIS = nullptr;
    TDataSource* FMasterPS = nullptr;
    TDataSource* FMasterDV = nullptr;
    QTabWidget* FTabs = nullptr;
    QTabWidget* FCompetentieTabs = nullptr;
    QWidget* FPaginas[6] = {};
    QString FPaginaTitels[6];
    QAction* FTest = nullptr;
    QAction* FKopieren = nullptr;
    QAction* FEvaluerenFunctie = nullptr;
    QAction* FMail = nullptr;
    QPushButton* FTestKnop = nullptr;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QLabel* FLabelExtra1 = nullptr;
    QLabel* FLabelExtra2 = nullptr;
    TQumoDBMemo* FExtra1 = nullptr;
    TQumoDBMemo* FExtra2 = nullptr;
    TDocumentsFrame* FDocumenten = nullptr;
    std::unique_ptr<TKasten> FKasten;
    QString FLinkVeld;
    bool FDocumentenKlaar = false;
    QSplitter* FSplitters[4] = {};
    QPointer<TPersoneelVragenlijstForm> FVragenlijst;
    QPointer<TFunctieBeschrijvingEvaluatieForm> FEvaluatie;
    QPointer<TQumoForm> FPersonalisatie;
    TEvaluatorFrom FEvaluatorFrom = TEvaluatorFrom::efDVInstelling;
    int FEvaluatorIS = -1;
    int FDefaultEvaluator1 = -1;
    int FDefaultEvaluator2 = -1;
    int FMijnPersoneelID = -1;
    qint64 FCompetentieDU = -2;
    qint64 FCompetentieEV = -2;
    bool FGridBouwen = false;
    QVariant FAfdrukGesprek;
    bool FFendri = false;
};

// The page "Evaluatoren in groep" of the screen's settings: where the
// evaluators are searched.
class TPersoneelOpvolgingSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TPersoneelOpvolgingSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override { return QStringLiteral("Evaluatoren in groep"); }
    void Init() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QRadioButton* RBBron(TEvaluatorFrom bron) const { return FBronnen[int(bron)]; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    virtual TEvaluatorFrom GekozenBron() const;

protected:
    // `alle`: with the fourth choice, evaluators of all institutions.
    TPersoneelOpvolgingSettingsFrame(QWidget* parent, bool alle);

private:
    void UpdateInstelling();

    QRadioButton* FBronnen[4] = {};
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TScreenData FData{this};
};

// The Fendri variant of the follow-up: the same conversations with the
// fields of that document product, whether the evaluator and the staff
// department marked each in order, and evaluators of all institutions. It
// mails nothing.
class TPersoneelOpvolgingFendriForm : public TPersoneelOpvolgingForm
{
    QUMO_FORM_CLASS(TPersoneelOpvolgingFendriForm)
public:
    explicit TPersoneelOpvolgingFendriForm(QWidget* parent = nullptr);

protected:
    TSettingsFrameClass SettingsFrameClass() const override;
};

class TPersoneelOpvolgingSettingsFendriFrame : public TPersoneelOpvolgingSettingsFrame
{
public:
    explicit TPersoneelOpvolgingSettingsFendriFrame(QWidget* parent = nullptr);
    // The all-institutions button is read first.
    TEvaluatorFrom GekozenBron() const override;
};

// "Mail opvolging/evaluatiegesprek": to whom the invitation goes, its
// subject and text, and whether the personalised function description goes
// with it.
class TOpvolgingMailForm : public TQumoDlg
{
public:
    explicit TOpvolgingMailForm(QWidget* parent = nullptr);

    void SetPersonen(const TPersoonDatas& personen);
    QStringList Lijnen() const;
    void SetLijnen(const QStringList& lijnen);
    QString Onderwerp() const;
    void SetOnderwerp(const QString& onderwerp);
    bool PDF() const;
    void SetPDF(bool aan);
    // The addressee of that type is to be mailed: its box enabled and checked.
    bool Mailen(TPersoonType type) const;

    QCheckBox* CBPersoon(TPersoonType type) const { return FPersonen[int(type)]; }
    QLineEdit* EDOnderwerp() const { return FOnderwerp; }
    QPlainTextEdit* MTekst() const { return FTekst; }
    QCheckBox* CBPDF() const { return FPDF; }

private:
    QCheckBox* FPersonen[4] = {};
    QLineEdit* FOnderwerp = nullptr;
    QPlainTextEdit* FTekst = nullptr;
    QCheckBox* FPDF = nullptr;
};
