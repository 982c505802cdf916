#pragma once
// Governing bodies with their Dimona credentials, and the dialog that keeps
// an institution's certificates and private keys. The fiche holds the
// body's identification as an employer and an enterprise.

#include "widgets/Qumodbform.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDataSource;
class TFrameImageDB;
class TQumoClientDataSet;

#include "Frmbrowsebasis.h"

class TIMOverzichtForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TIMOverzichtForm)
public:
    explicit TIMOverzichtForm(QWidget* parent = nullptr);

private:
    QString FReportName;
};

class TIMFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIMFicheForm)
public:
    explicit TIMFicheForm(QWidget* parent = nullptr);
    ~TIMFicheForm() override;

    TQumoClientDataSet* CDSIMFiche = nullptr;
    TQumoClientDataSet* CDSDimonaCredentials = nullptr;
    TQumoClientDataSet* CDSPublicKey = nullptr;

    // The Dimona credentials typed or read in, sent to the server.
    void BUploadenClick();
    void LoadKeyFile(const QString& fileName);
    // Reads the stored state of the body's credentials into the state label.
    void ShowDimonaState();
    QString DimonaState() const;

protected:
    void InitDataModule() override;

private:
    void CDSIMFicheBeforePost(TDataSet& dataSet);
    void GemeenteChanged(bool byPostnummer);
    void UpdateButtons();
    void TabChanged();

    TDataSource* DSIMFiche = nullptr;
    TQumoClientDataSet* CDSGemeenten = nullptr;
    QTabWidget* PCIM = nullptr;
    QWidget* TSLogo = nullptr;
    QWidget* TSStempel = nullptr;
    TFrameImageDB* FLogo = nullptr;
    TFrameImageDB* FStempel = nullptr;
    QLineEdit* EDClientID = nullptr;
    QPlainTextEdit* MPrivateKey = nullptr;
    QLineEdit* EDKeyFile = nullptr;
    QPushButton* BUploaden = nullptr;
    QLabel* LDimonaState = nullptr;
    QLabel* IDimonaState = nullptr;
    QLabel* ILogo = nullptr;
    QPushButton* BWWW = nullptr;
    QPushButton* BMail = nullptr;
    QPushButton* BArbeidsreglement = nullptr;
    QPushButton* BPedagogischProject = nullptr;
    bool FGemeenteBusy = false;
    QString FReportName;
};

// The kinds of certificates the dialog keeps.
enum class TCertificaatDialogType { cdtDiscimus, cdtMAGDA };

class TCertificaatDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCertificaatDialog)
public:
    explicit TCertificaatDialog(QWidget* parent = nullptr);
    TCertificaatDialog(QWidget* owner, TCertificaatDialogType type);
    ~TCertificaatDialog() override;

    TQumoClientDataSet* CDSCertificaat = nullptr;
    TQumoClientDataSet* CDSMAGDAAansluiting = nullptr;
    // The dataset of the dialog's type, which the caller opens.
    TQumoClientDataSet* CertificaatDataSet() const;
    TCertificaatDialogType DialogType() const { return FType; }

    // A file read into the blob of the field (and shown), or the shown text
    // written to a file.
    void Inlezen(const QString& field);
    void NaarSchijf(const QString& field);
    void Bewaren();
    void Sluiten();
    QPlainTextEdit* Memo(const QString& field) const;

private:
    void Build();
    void ShowBlobs();
    QByteArray Key();

    TCertificaatDialogType FType = TCertificaatDialogType::cdtDiscimus;
    QTabWidget* PCCertificaten = nullptr;
    QByteArray FKey;
    QList<std::pair<QString, QPlainTextEdit*>> FMemos;
};

namespace Frminrichtendemacht {
// Opens the certificate dialog of the type for an institution, modally.
void ShowCertificaten(TQumoDBForm& owner, TCertificaatDialogType type, const QVariant& instelling);
} // namespace Frminrichtendemacht
