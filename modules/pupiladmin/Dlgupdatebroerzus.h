#pragma once
// The brothers and sisters in the school of a pupil whose shared data
// changed (job 470 "Update broer/zus van leerling met gewijzigde gegevens"):
// the user ticks those who get the same change. The dialog only shows and
// ticks the job's rows; the caller prepares, executes and cleans the job,
// through UpdateBroerZus, which the card, family and address tabs share.

#include "widgets/Qumodbform.h"

#include <QVariantList>

class QLabel;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBgrid;

class TUpdateBroerZusForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TUpdateBroerZusForm)
public:
    explicit TUpdateBroerZusForm(QWidget* parent = nullptr);
    ~TUpdateBroerZusForm() override;

    // Binds the dialog to the session's connection.
    void SetDataModule(TDMQumo* dataModule);

    // What changed, in lower case ("noodtelefoon"), and the job's id; set
    // before showing.
    QString FAanpassing;
    int FJobId = -1;

    // "%s werd aangepast. ..." with the change.
    static QString Titel(const QString& aanpassing);

    TQumoClientDataSet* CDSBroerZus() const { return FCDSBroerZus; }
    QLabel* LTitel() const { return FLTitel; }
    TQumoDBgrid* GBroerZus() const { return FGBroerZus; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The ticks to the server.
    void ApplyChanges();

    TQumoClientDataSet* FCDSBroerZus = nullptr;
    QLabel* FLTitel = nullptr;
    TQumoDBgrid* FGBroerZus = nullptr;
};

namespace Dlgupdatebroerzus {

inline constexpr int JobUpdateBroerZus = 470;

// The calling protocol: prepares job 470 for the pupil in the institution
// with the changed items (a bit set) and any further data (the address
// type of an address change); when the pupil has brothers or sisters in the
// school, shows the dialog with `aanpassing` and executes the job after OK.
// The job is cleaned whatever happened. True when the job was executed.
bool UpdateBroerZus(TQumoForm& caller, int leerlingID, int instellingID, int items, const QString& aanpassing,
                    const QVariantList& extra = {});

} // namespace Dlgupdatebroerzus
