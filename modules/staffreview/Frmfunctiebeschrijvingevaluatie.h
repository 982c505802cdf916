#pragma once
// The evaluation of a staff member's personalised function description
// during a follow-up conversation: the items section by section in a tree,
// for each an assessment of the scale "FBER" and an explanation; the
// assessments wait until "Be&waren" (or the closing question) applies them.
// "Snel invullen..." gives one assessment to every item of chosen sections.
//
// The follow-up screen creates it directly and sets the institution, the
// service-relation function (DU_ID) and the conversation (EV_ID) before it
// shows it; showing reads the scale, the items and the assessments.

#include "Opvolgingregels.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QList>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQumoClientDataSet;

class TFunctieBeschrijvingEvaluatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TFunctieBeschrijvingEvaluatieForm)
public:
    static constexpr auto ReportName = "Resultaat";

    explicit TFunctieBeschrijvingEvaluatieForm(QWidget* parent = nullptr);

    // --- set by the opener before showing
    int iInstellingID = -1;
    int iDUID = -1;
    int iEVID = -1;

    TQumoClientDataSet* CDSSchaal() const { return FSchaal; }
    TQumoClientDataSet* CDSVragen() const { return FVragen; }
    TQumoClientDataSet* CDSEvaluaties() const { return FEvaluaties; }
    QTreeWidget* TVVragen() const { return FTree; }
    QListWidget* LBAntwoorden() const { return FKeuzes; }
    QPlainTextEdit* MDuiding() const { return FDuiding; }
    QLabel* LSectie() const { return FSectie; }
    QLabel* LCode() const { return FCode; }
    QLabel* LOmschrijving() const { return FOmschrijving; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    QPushButton* BVorige() const { return FVorige; }
    QPushButton* BVolgende() const { return FVolgende; }
    QPushButton* BBewaren() const { return FBewaren; }
    QPushButton* BSnelInvullen() const { return FSnel; }
    QToolButton* BAfdruk() const { return FAfdruk; }
    const Opvolgingregels::TSchaal& Schaal() const { return FKeuzeLijst; }

    // The node of an item (nullptr when the tree has none) and the image a
    // node shows.
    QTreeWidgetItem* NodeOfItem(int dudID) const;
    static int ImageIndex(const QTreeWidgetItem* node);
    // Checks choice `index` as the user does (-1: unchecks all).
    void KiesAntwoord(int index);
    // The choice that is checked; -1 when none.
    int GekozenAntwoord() const;
    // Gives every item of the sections (their texts) the assessment of
    // choice `keuze`: what the quick-fill dialog does after "&OK".
    void SnelInvullen(int keuze, const QStringList& secties);

protected:
    void showEvent(QShowEvent* event) override;
    TCloseQueryResult CloseQuery() override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    void FormShow();
    void BouwBoom();
    void ToonItem(QTreeWidgetItem* node, bool selecteer);
    void BewaarItem();
    void GaNaar(int stap);
    void BewarenClick();
    void SnelInvullenClick();
    void BoomGekozen();
    void ZetImage(QTreeWidgetItem* node, int image);
    int ImageVan(int evaluatieID) const;
    bool Open() const;
    void UpdateButtons();

    TQumoClientDataSet* FSchaal = nullptr;
    TQumoClientDataSet* FVragen = nullptr;
    TQumoClientDataSet* FEvaluaties = nullptr;
    TQumoClientDataSet* FResultaat = nullptr;
    QTreeWidget* FTree = nullptr;
    QListWidget* FKeuzes = nullptr;
    QPlainTextEdit* FDuiding = nullptr;
    QLabel* FSectie = nullptr;
    QLabel* FCode = nullptr;
    QLabel* FOmschrijving = nullptr;
    QPushButton* FAnnuleren = nullptr;
    QPushButton* FVorige = nullptr;
    QPushButton* FVolgende = nullptr;
    QPushButton* FBewaren = nullptr;
    QPushButton* FSnel = nullptr;
    QToolButton* FAfdruk = nullptr;
    QList<QTreeWidgetItem*> FItems;
    QTreeWidgetItem* FHuidig = nullptr;
    Opvolgingregels::TSchaal FKeuzeLijst;
    QList<Opvolgingregels::TSchaalCode> FCodes;
    bool FShown = false;
    bool FLaden = false;
    bool FGewijzigd = false;
    bool FSluitenZonderVraag = false;
};

// "Snel invullen evaluatie functiebeschrijving": one choice of the scale
// for every item of the checked sections.
class TFunctieEvalSnelInvullenDialog : public TQumoDlg
{
public:
    TFunctieEvalSnelInvullenDialog(const QStringList& keuzes, const QStringList& secties, QWidget* parent = nullptr);

    QListWidget* LBSecties() const { return FSecties; }
    int Keuze() const;
    void SetKeuze(int index);
    QStringList GekozenSecties() const;
    void Alles(bool aan);

private:
    class QComboBox* FAntwoord = nullptr;
    QListWidget* FSecties = nullptr;
};
