#pragma once
// The import of deliveries from a ";"-separated file ("Extra|Import
// leveringen uit CSV bestand"), opened through the link "Import" of the
// delivery books ToDBkV3SCimportForm: the controls of the delivery import
// (Frmimplevadm.h), a progress log of every step and a grid of the file's
// rows. The rows go to the server in job 402; the file is renamed with
// "Verwerkt" in front, and the rows the server refused are written to
// "NietVerwerkt" + the file's name (UTF-16LE without byte-order mark, CR LF
// between lines), each "Fout: ", the reason, ";" and the row's four values.

#include "deliveries/Frmimplevadm.h"

#include <memory>

class QPlainTextEdit;
class TCSVDataset;
class TQumoDBgrid;

namespace Frmimplevcsv {

// The refused-rows file's text: one line per refusal, CR LF between lines.
QByteArray NietVerwerktBestand(const QList<QStringList>& rijen);

} // namespace Frmimplevcsv

class TImpLevCSVForm : public TImpLevAdmForm
{
    QUMO_FORM_CLASS(TImpLevCSVForm)
public:
    explicit TImpLevCSVForm(QWidget* parent = nullptr);
    // Out of line: the CSV dataset's class is only declared here.
    ~TImpLevCSVForm() override;

    void Importeer() override;
    TCSVDataset* CSV() const { return FCSV.get(); }
    // The log lines of the last import.
    QStringList Log() const { return FLog; }

    TQumoClientDataSet* CDSNietVerwerkt = nullptr;
    QPlainTextEdit* MMLog = nullptr;
    TQumoDBgrid* GRRijen = nullptr;

private:
    void Meld(const QString& regel);
    bool Structuur(const QString& bestand);
    void Verwerk(const QFileInfo& info);

    std::unique_ptr<TCSVDataset> FCSV;
    TDataSource* FDSRijen = nullptr;
    QStringList FLog;
};
