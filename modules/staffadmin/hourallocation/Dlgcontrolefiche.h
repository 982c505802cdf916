#pragma once
// The records the last control of an hour allocation fiche found deviating
// (the fiche's check result, a JSON object), shown as a tree. The
// allocation screen makes it once and shows it again for each request;
// closing it only hides it.

#include "widgets/Qumoform.h"

#include <memory>

class TCustomQumoConnection;
class TJsonViewerFrame;
class TQumoClientDataSet;

class TControleFicheDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TControleFicheDialog)
public:
    explicit TControleFicheDialog(QWidget* parent = nullptr);
    ~TControleFicheDialog() override;

    // Reads the fiche's check result on the connection and shows it.
    void Init(std::shared_ptr<TCustomQumoConnection> connection, qint64 ufID);

    qint64 UFID() const { return FUFID; }
    TJsonViewerFrame* JsonViewer() const { return FJson; }
    TQumoClientDataSet* CDSFiche() const { return FFiche.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<TQumoClientDataSet> FFiche;
    TJsonViewerFrame* FJson = nullptr;
    qint64 FUFID = -1;
};
