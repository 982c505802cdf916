#pragma once
// The import of a file of collected payments (TImpBetRemmicomForm,
// "Extra|Import andere|Remmicom|Betalingen"): the base TImpBetForm opens under the main-group selection and
// offers the financial book the payments go in, the invoice book whose
// invoices they pay (both of the main group, cleared when the books are read
// again) and the file; TImpBetRemmicomForm checks the file of 40-character
// records (rebuilt in memory when its size is no multiple of 41), hands its
// bytes to job 463 and renames it with "Verwerkt" in front.

#include "widgets/Qumodbform.h"

#include <QByteArray>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TImpBetForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImpBetForm)
public:
    explicit TImpBetForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBetaalboeken = nullptr;
    TQumoClientDataSet* CDSFactuurboeken = nullptr;
    TQumoClientDataSet* CDSDossier = nullptr;

    TQumoLookupEdit* SEBetalingen = nullptr;
    QLabel* LBBetalingen = nullptr;
    TQumoLookupEdit* SEFacturen = nullptr;
    QLabel* LBFacturen = nullptr;
    QLineEdit* EBestand = nullptr;
    QPushButton* BBestand = nullptr;
    QAction* AImport = nullptr;
    QPushButton* BImport = nullptr;

    qint64 BetaalboekId() const { return FBetaalboekId; }
    qint64 FactuurboekId() const { return FFactuurboekId; }
    int JobId() const { return FJobId; }
    bool Verwerkt() const { return FVerwerkt; }

    // "Import": both books and a file.
    void AImportUpdate();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    virtual void Importeer() {}
    // Books of differing target groups: asked, true to go on.
    bool DoelgroepenAanvaard();
    void NieuweJob();
    void SetVerwerkt(bool verwerkt) { FVerwerkt = verwerkt; }
    void ZetStartmap(const QString& map) { FStartmap = map; }

private:
    void KiesBestand();
    void BoekGekozen(TQumoLookupEdit* keuze, TQumoClientDataSet* boeken, QLabel* label, qint64& id);

    qint64 FBetaalboekId = -1;
    qint64 FFactuurboekId = -1;
    int FJobId = -1;
    bool FVerwerkt = false;
    bool FGetoond = false;
    QString FStartmap;
};

namespace Impbetaling {

// The file as the reader takes it: as it is when its size is a multiple of
// 41, else its non-empty lines in Windows-1252, each padded with blanks to
// 40 and ended by LF.
QByteArray Herbouw(const QByteArray& bytes);

} // namespace Impbetaling

class TImpBetRemmicomForm : public TImpBetForm
{
    QUMO_FORM_CLASS(TImpBetRemmicomForm)
public:
    explicit TImpBetRemmicomForm(QWidget* parent = nullptr);

protected:
    void Importeer() override;
};
