#pragma once
// Offers study certificates for digital signing: one batch per certificate
// type, one package per certificate, signed by the institution's
// certificate signer. The signing service itself lies outside the
// program: the batches go to the framework's batch dialog.

#include "Frmdocsignbasestudiebewijzen.h"
#include "Qumodocsign.h"
#include "devices/Docsign.h"

#include <QList>

class QButtonGroup;
class QGroupBox;

class TDocsignStudiebewijzenAanbiedenForm : public TDocsignBaseStudiebewijzenForm, public IQumoDocSignBatchSigner
{
    QUMO_FORM_CLASS(TDocsignStudiebewijzenAanbiedenForm)
public:
    explicit TDocsignStudiebewijzenAanbiedenForm(QWidget* parent = nullptr);
    ~TDocsignStudiebewijzenAanbiedenForm() override;

    TQumoClientDataSet* CDSStempels = nullptr;
    TQumoClientDataSet* CDSOndertekenaars = nullptr;

    // The offer choice: 0 not offered yet, 1 offered and not signed, 2 all;
    // -1 none.
    int Aanbieden() const;
    void SetAanbieden(int item);

    // Preselects one certificate (from a career's certificate tab): true
    // when exactly that row is ready to be offered.
    bool PrepareGetuigschrift(int sjID, int gtID, int isID);

    // The batches of the last execution, as handed to the signing dialog.
    const QList<TDocSignBatchDataRequest>& LaatsteAanvragen() const { return FAanvragen; }

    // IQumoDocSignBatchSigner
    QString GetDocSignDialogClass() override;
    int GetDocSignBatchType() override;
    void GetDocumentSourceType(TDataSet& codeTable, int& id, QString& code) override;
    TField* GetInstellingIDField() override;

protected:
    bool Canprepare() override;
    void DoSetSelectieParams() override;
    void DoExecute() override;
    void DoClear() override;

private:
    void StempelControle();
    bool HeeftOndertekenaars();

    QGroupBox* FRGAanbieden = nullptr;
    QButtonGroup* FAanbiedenKeuze = nullptr;
    int FGTID = -1;
    QList<TDocSignBatchDataRequest> FAanvragen;
};
