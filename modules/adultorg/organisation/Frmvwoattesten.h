#pragma once
// The kinds of study certificate an adult-education institution awards, with
// their name, form, Davinci type, training and options, the links to their
// alternative paths and required modules, and the dialog "Kies attest" that
// takes the requirements over from another kind. The screen is the tab
// "Attesten" of the structure's institution list.
//
// A kind whose code is "ATTEST" or "DEELCERT" (any case) certifies one
// module: it has no paths, its links do not open. "Attest nooit &melden"
// once saved cannot be cleared here; setting it asks to cancel the
// certificates of the kind already reported to Davinci, and those
// cancellations are queued once the kind is stored.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QList>
#include <QStringList>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TDataSource;
class TField;
class TMakeWebservicecallDatamodule;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoLookupEdit;

class TVWOAttestenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOAttestenForm)
public:
    explicit TVWOAttestenForm(QWidget* parent = nullptr);
    // Owns: the web-service-call module of the cancellations.

    TQumoClientDataSet* CDSAttesten() const { return FAttesten; }
    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoClientDataSet* CDSTweedeVarianten() const { return FTweedeVarianten; }
    TQumoClientDataSet* CDSNietInrichtbaar() const { return FNietInrichtbaar; }
    TQumoClientDataSet* CDSStudiebewijsTypes() const { return FTypes; }
    TQumoClientDataSet* CDSScholen() const { return FScholen; }
    TQumoDBCheckFlags* CBNooitMelden() const { return FNooitMelden; }
    TQumoLookupEdit* LUTweedeVariant() const { return FTweedeVariant; }
    QAction* ActVereistenToevoegen() const { return FVereistenToevoegen; }
    TMakeWebservicecallDatamodule* WebserviceCalls() const { return FWSC; }

    // A code of a kind with required modules (neither ATTEST nor DEELCERT,
    // any case).
    static bool HeeftVereisten(const QString& code);
    // The training codes that allow a second training variant.
    static const QList<int>& TweedeVariantOpleidingen();
    bool HuidigHeeftVereisten() const;
    // "Vereisten toevoegen van ...": the merge dialog, then job 332.
    void VereistenToevoegen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BindFields(TDataSet& dataSet);
    void NaScrollen();
    void OpleidingGewijzigd();
    void ZetNietInrichtbaarFilter();
    void AttestBeforePost(TDataSet& dataSet);
    void AttestAfterPost();
    QString OpleidingCode() const;
    QString OpleidingType() const;
    QString StudiebewijsTypeCode() const;

    TQumoClientDataSet* FAttesten = nullptr;
    TDataSource* FDSAttesten = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FTweedeVarianten = nullptr;
    TQumoClientDataSet* FNietInrichtbaar = nullptr;
    TQumoClientDataSet* FVarianten = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FGemeld = nullptr;
    TDataSource* FISDS = nullptr;
    TField* FISID = nullptr;
    TField* FSCID = nullptr;
    TQumoDBCheckFlags* FNooitMelden = nullptr;
    TQumoLookupEdit* FTweedeVariant = nullptr;
    QAction* FVereistenToevoegen = nullptr;
    QList<QAction*> FLinkActies;
    TMakeWebservicecallDatamodule* FWSC = nullptr;
    // The department-id records whose cancellation waits for the post.
    QList<qint64> FTeAnnuleren;
};

// "Kies attest": one kind of certificate of a list, and whether the
// requirements of the chosen one replace the own ones.
class TVWOAttestSamenvoegenForm : public TQumoDlg
{
public:
    explicit TVWOAttestSamenvoegenForm(QWidget* parent = nullptr);

    // One item per kind: its text and id.
    void AddAttest(const QString& text, int id);
    QStringList Items() const;
    // The chosen kind's id; -1 when none.
    int GekozenAttest() const;
    void KiesAttest(int row);
    bool BeginOpnieuw() const;
    void SetBeginOpnieuw(bool value);

    QListWidget* LBAttesten() const { return FLijst; }
    QPushButton* BOK() const { return FOK; }

private:
    QListWidget* FLijst = nullptr;
    QCheckBox* FOpnieuw = nullptr;
    QPushButton* FOK = nullptr;
    QList<int> FIDs;
};
