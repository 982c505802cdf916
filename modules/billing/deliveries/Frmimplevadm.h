#pragma once
// The import of deliveries from an outside system's file ("Extra|Import
// andere|Isos"): the base TImpLevAdmForm keeps the delivery book, the date,
// the booking month, the account period, the article and the file; its
// Isos screen reads the file's 22-byte records (Isosbestand.h) in memory,
// sends them in job 226 (kind 2), and only then renames the file with
// "Verwerkt" in front. The delivery books come from the selection browse
// ToDetailboekSelIsosForm.

#include "books/Frmodetailboek.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

class QDateEdit;
class QFileInfo;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TQumoClientDataSet;
class TQumoLookupEdit;

// The delivery books of the Isos import.
class ToDetailboekSelIsosForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelIsosForm)
public:
    explicit ToDetailboekSelIsosForm(QWidget* parent = nullptr);
};

class TImpLevAdmForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImpLevAdmForm)
public:
    explicit TImpLevAdmForm(QWidget* parent = nullptr);

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    QString TypeIden() const { return FTypeIden; }

    // "Im&port" as its button runs it.
    virtual void Importeer();

    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSArtikelenDoelgroep = nullptr;
    TQumoClientDataSet* CDSArtikelenAlle = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;

    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    QDateEdit* DEDatum = nullptr;
    QLineEdit* EDJaar = nullptr;
    QLineEdit* EDMaand = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QLabel* LBRekeningperiode = nullptr;
    TQumoLookupEdit* LUArtikel = nullptr;
    QLabel* LBArtikel = nullptr;
    QLabel* LBBestand = nullptr;
    QLineEdit* EDBestand = nullptr;
    QPushButton* BTBestand = nullptr;
    QPushButton* BTImport = nullptr;

protected:
    // Book, booking year and month, account period, article and file filled.
    bool Ingevuld() const;
    // The booking month is the book's last closed month or earlier.
    bool Afgesloten();
    // Renames the file with "Verwerkt" in front, an older one of that name
    // replaced; a failure is told, the rest of the import stands.
    static void Hernoem(const QFileInfo& info);
    void ZetExportPath(const QFileInfo& info);
    // Fills positions 0 and 2 to 10 of the job data for the kind and last value.
    void VulJobData(int soort, int laatste);

    QVBoxLayout* FPaginaLayout = nullptr;
    QString FBestandFilter;
    qint64 FBoekId = -1;
    QString FTypeIden;
    int FBoekNummer = 0;
    int FJobId = -1;
    QVariantList FJobData;

    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BoekenGeopend(TDataSet& dataSet);
    void DetailboekGekozen();
    void LaadArtikelen();
    void RekeningGekozen();
    void KiesBestand();
    TQumoClientDataSet* Artikelen() const;

    qint64 FDoelgroepA = -1;
    qint64 FBewaardBoek = -1, FBewaardArtikel = -1, FBewaardRekening = -1;
    QString FExportPath;
    bool FGetoond = false;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
};

class TImpLevAdmIsosForm : public TImpLevAdmForm
{
    QUMO_FORM_CLASS(TImpLevAdmIsosForm)
public:
    explicit TImpLevAdmIsosForm(QWidget* parent = nullptr);
};
