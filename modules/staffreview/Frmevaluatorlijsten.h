#pragma once
// The evaluators' own lists: the evaluators of an institution, the persons
// an evaluator evaluates in one of his institutions (as first and/or second
// evaluator), the same for the signed-in user, and the signed-in user's own
// conversations with their questionnaires to view or fill in and their
// documents. Each list of persons leads to the follow-up of a person.

#include "Frmbrowsebasis.h"
#include "widgets/Qumodbform.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QPushButton;
class QTabWidget;
class TDocumentsFrame;
class TKasten;
class TPersoneelVragenlijstForm;
class TQumoLookupEdit;

class TBrowseEvaluatorenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseEvaluatorenForm)
public:
    explicit TBrowseEvaluatorenForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};

// What both lists of persons to evaluate share: the institution chosen
// among the evaluator's, the two roles and the persons in its school.
class TTeEvaluerenPersonenBasisForm : public TBrowseBasisForm
{
public:
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    QCheckBox* CBEvaluator1() const { return FEvaluator1; }
    QCheckBox* CBEvaluator2() const { return FEvaluator2; }
    // The evaluator whose persons are listed; -1 when none.
    virtual int EvaluatorID() const = 0;
    // Chooses an institution as the user does (-1: none).
    void KiesInstelling(qint64 isID);
    qint64 GekozenInstelling() const { return FGekozenIS; }
    // The persons again for the chosen school and roles; without a role
    // the list stays closed.
    void Herlaad();

protected:
    TTeEvaluerenPersonenBasisForm(QWidget* parent, const QString& instellingenProvider);
    void InitDataModule() override;
    void DoBeforeOpen() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    // The institution list has opened.
    virtual void InstellingenGeopend();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;

private:
    QCheckBox* FEvaluator1 = nullptr;
    QCheckBox* FEvaluator2 = nullptr;
    qint64 FGekozenIS = -1;
    QVariant FGekozenSC;
    bool FMagOpenen = false;
};

class TBrowseTeEvaluerenPersonenForm : public TTeEvaluerenPersonenBasisForm
{
    QUMO_FORM_CLASS(TBrowseTeEvaluerenPersonenForm)
public:
    explicit TBrowseTeEvaluerenPersonenForm(QWidget* parent = nullptr);
    int EvaluatorID() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TDataSource* FMasterPS = nullptr;
};

class TTeEvaluerenPersonenForm : public TTeEvaluerenPersonenBasisForm
{
    QUMO_FORM_CLASS(TTeEvaluerenPersonenForm)
public:
    explicit TTeEvaluerenPersonenForm(QWidget* parent = nullptr);
    int EvaluatorID() const override { return FMijnPersoneelID; }

protected:
    void showEvent(QShowEvent* event) override;
    void InstellingenGeopend() override;

private:
    int FMijnPersoneelID = -1;
    bool FGetoond = false;
};

class TMijnEvaluatieGesprekkenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TMijnEvaluatieGesprekkenForm)
public:
    explicit TMijnEvaluatieGesprekkenForm(QWidget* parent = nullptr);

    enum TTab
    {
        tsGesprekken,
        tsVragenlijsten,
        tsDocumenten
    };

    void BekijkenClick();
    void IngevenClick();
    bool ToonTab(TTab tab);
    bool TabZichtbaar(TTab tab) const;

    TQumoClientDataSet* CDSGesprekken() const { return FGesprekken; }
    TQumoClientDataSet* CDSVragenlijsten() const { return FVragenlijsten; }
    TQumoClientDataSet* CDSPersoon() const { return FPersoon; }
    QPushButton* BBekijken() const { return FBekijken; }
    QPushButton* BIngeven() const { return FIngeven; }
    TDocumentsFrame* Documenten() const { return FDocumenten; }
    TPersoneelVragenlijstForm* VragenlijstVenster() const;

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;

private:
    void TabGewijzigd();
    void OpenVragenlijst(bool invullen);
    void LaadDocumenten();
    void UpdateButtons();

    TQumoClientDataSet* FGesprekken = nullptr;
    TQumoClientDataSet* FVragenlijsten = nullptr;
    TQumoClientDataSet* FPersoon = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FPaginas[3] = {};
    QPushButton* FBekijken = nullptr;
    QPushButton* FIngeven = nullptr;
    TDocumentsFrame* FDocumenten = nullptr;
    std::unique_ptr<TKasten> FKasten;
    QString FLinkVeld;
    bool FDocumentenKlaar = false;
    QPointer<TPersoneelVragenlijstForm> FVragenlijst;
    int FMijnPersoneelID = -1;
};
