#pragma once
// "DKO leerling documenten verificatie": the documents kept for the pupil
// of the verification row in the cabinets configured for this screen, one
// page per cabinet. The documents of each cabinet are read by the server's
// query of a cabinet and a record (both bound), with the record id of the
// cabinet's link field in the verification row.

#include "widgets/Qumodbform.h"

#include <QList>
#include <memory>

class QProgressBar;
class QTabWidget;
class TDocumentsFrame;
class TKasten;

class TDKOLeerlingKastDocVerificatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLeerlingKastDocVerificatieForm)
public:
    explicit TDKOLeerlingKastDocVerificatieForm(QWidget* parent = nullptr);
    ~TDKOLeerlingKastDocVerificatieForm() override;

    // One frame per cabinet, in the cabinets' order.
    const QList<TDocumentsFrame*>& Frames() const { return FFrames; }
    QProgressBar* Voortgang() const { return FVoortgang; }
    bool MagToevoegen() const { return FMagToevoegen; }
    // The value of a field for a cabinet action: the master row's, else
    // that of an open data source of the screen holding a row.
    QVariant ExtraParameter(const QString& veld) const;
    void Voortgangsstap(int soort, int waarde);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void Opbouwen();

    TDataSource* FMaster = nullptr;
    std::unique_ptr<TKasten> FKasten;
    QList<TDocumentsFrame*> FFrames;
    QTabWidget* FPagina = nullptr;
    QProgressBar* FVoortgang = nullptr;
    bool FMagToevoegen = false;
};
