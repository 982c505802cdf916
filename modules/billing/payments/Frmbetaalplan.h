#pragma once
// A pupil's payment plans and reduced tariffs, opened from the pupils of an
// invoice book (ToLLDBForm): the plans of the book's scope (TfBetaalplanForm)
// with their generation through job 216 from the creation dialog
// (TfBetaalplanCreForm) and their prints, the instalments of a plan
// (TfBetaalplanDetailForm) with "Bereken restbedrag", and the reduced
// tariffs on articles (TfKortingForm).
//
// Plans and instalments made in another book of the scope are read-only
// here, and the server refuses to write them; reduced tariffs of every book
// of the scope can be changed.

#include "payments/Betaalplanregels.h"
#include "payments/Frmspreiding.h"

#include "db/Db.h"

#include <QDate>
#include <QVariantList>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoParamLookupCombo;

// What the plans screen hands to its instalments.
struct TBetaalplanBronnen
{
    TDataSource* Boeken = nullptr;
    TDataSource* Leerlingen = nullptr;
    TDataSource* Plannen = nullptr;
};

class TfBetaalplanForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfBetaalplanForm)
public:
    explicit TfBetaalplanForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBetaalplan = nullptr;
    TQumoClientDataSet* CDSPartij = nullptr;
    TQumoDBgrid* GRBetaalplan = nullptr;
    TQumoLookupEdit* LUPartij = nullptr;
    QLabel* LScope = nullptr;
    QPushButton* BGenereer = nullptr;

    void ZetBronnen(const TSpreidingBronnen& bronnen);
    // "&Genereer": the plan's instalments from the creation dialog.
    void Genereer();
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    // The creditor's print parameters from the book's rows of
    // "DSPBetaalplanAdres": "NaamBegunstigde", "StraatBegunstigde" and
    // "GemeenteBegunstigde" of the first row and "Opschrift1" to at least
    // "Opschrift12", each value followed by a blank.
    static QStringList Afdrukparameters(TDataSet& adres);

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void ZetParameters(TQumoClientDataSet& dataSet);
    void NieuwRecord(TDataSet& dataSet);
    bool AnderBoek() const;
    void WerkKnoppenBij();
    QString Boekwaarde(const char* field) const;
    qint64 Leerling() const;
    void NeemJob();
    void SchoonJob();

    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSOpen = nullptr;
    TQumoClientDataSet* CDSAfgepunt = nullptr;
    TQumoClientDataSet* CDSAdres = nullptr;
    TQumoClientDataSet* CDSAfdruk = nullptr;
    TSpreidingBronnen FBronnen;
    QStringList FAdresParams;
    int FJobId = -1;
    QVariantList FJobData;
    bool FBezig = false;
};

// The creation dialog of a plan's instalments, shown modally.
class TfBetaalplanCreForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfBetaalplanCreForm)
public:
    explicit TfBetaalplanCreForm(QWidget* parent = nullptr);

    TQumoDBDateEdit* EBegindatum = nullptr;
    QLineEdit* EDagen = nullptr;
    QLineEdit* EMaanden = nullptr;
    QLineEdit* EUitsplitsingen = nullptr;
    QLineEdit* EStartbedrag = nullptr;
    QPushButton* BVerder = nullptr;
    QPushButton* BAnnuleren = nullptr;

    QDate Begindatum() const;
    int Dagen() const;
    int Maanden() const;
    int Uitsplitsingen() const;
    Currency Startbedrag() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter confirms when "&Verder" is enabled; Escape cancels.
    void keyPressEvent(QKeyEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void WerkVerderBij();
};

class TfBetaalplanDetailForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfBetaalplanDetailForm)
public:
    explicit TfBetaalplanDetailForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDetail = nullptr;
    TQumoDBgrid* GRDetail = nullptr;
    QPushButton* BRestbedrag = nullptr;

    void ZetBronnen(const TBetaalplanBronnen& bronnen);
    // "Bereken restbedrag".
    void BerekenRestbedrag();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    bool AnderBoek() const;
    QString Planwaarde(const char* field) const;
    QString Boekwaarde(const char* field) const;

    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSOpen = nullptr;
    TBetaalplanBronnen FBronnen;
    // The plans read anew (after a generation): so are the instalments.
    TDataSetEventHook FPlannenOpen{&TDataSet::AfterOpen};
};

class TfKortingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfKortingForm)
public:
    explicit TfKortingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKorting = nullptr;
    TQumoDBgrid* GRKorting = nullptr;
    TQumoDBEdit* EKenmerk = nullptr;
    TQumoParamLookupCombo* CBKorting1 = nullptr;
    TQumoParamLookupCombo* CBKorting2 = nullptr;
    QLabel* LUitleg = nullptr;
    QLabel* LTotaal = nullptr;
    QLabel* LOpmerking = nullptr;
    QLabel* LScope = nullptr;

    void ZetBronnen(const TSpreidingBronnen& bronnen);

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void ZetParameters(TQumoClientDataSet& dataSet);
    void NieuwRecord(TDataSet& dataSet);
    void WerkLabelsBij();
    QString Boekwaarde(const char* field) const;

    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSKrt1 = nullptr;
    TQumoClientDataSet* CDSKrt2 = nullptr;
    TSpreidingBronnen FBronnen;
    QString FKenmerk;
};
