#pragma once
// The preview of a new RL document: the wizard's report "RL" as a PDF in the
// framework's viewer, with "Aanmaken" (keep it, modal result OK) and
// "Annuleren" (throw it away). Only those two buttons close it. The PDF holds
// personal data: it is written in a private temporary folder and removed when
// the dialog goes.

#include "widgets/Qumodlg.h"

#include <QString>

#include <memory>

class QTemporaryDir;
class TPDFViewerForm;
class TQumoForm;

class TRLPreviewDlg : public TQumoDlg
{
public:
    TRLPreviewDlg(TQumoForm* owner, const QString& reportName);
    ~TRLPreviewDlg() override;

    // Makes the PDF and shows it; "Interne fout: FReport not assigned"
    // without a report.
    void Init();
    // The PDF shown; empty when the report gave no file.
    const QString& FileName() const { return FFileName; }
    TPDFViewerForm* Viewer() const { return FViewer; }

protected:
    void reject() override;

private:
    void MakePreview();

    TQumoForm* FOwner;
    QString FReportName;
    std::unique_ptr<QTemporaryDir> FFolder;
    QString FFileName;
    TPDFViewerForm* FViewer = nullptr;
    bool FClosing = false;
};
