#pragma once
// Withdrawing a registration of the registration register
// (TIRUitschrijvingDialog, "Geef datum en tijd van uitschrijven"): the
// moment, the reason (the nine ways a registration is not realised or the
// school's own decision), the report date for reason 0, the start of the
// exclusion for reason 4 and, for a campus, the site.

#include "widgets/Qumodlg.h"

#include <QDateTime>

#include <memory>

class QButtonGroup;
class QComboBox;
class QRadioButton;
class QTimeEdit;
class TCustomQumoConnection;
class TQumoClientDataSet;
class TQumoDBDateEdit;

class TIRUitschrijvingDialog : public TQumoDlg
{
public:
    // The reasons in the order of the choices; EigenBeslissing is the default.
    enum TReden
    {
        OntbindendeVoorwaarden = 0,
        Toelatingsvoorwaarden = 1,
        Afwisselend = 2,
        Capaciteit = 3,
        Tuchtmaatregel = 4,
        EldersTuchtmaatregel = 5,
        GewijzigdeNood = 6,
        Afwezigheid = 7,
        Screening = 8,
        EigenBeslissing = 9
    };

    explicit TIRUitschrijvingDialog(QWidget* parent = nullptr);
    ~TIRUitschrijvingDialog() override;

    // Presets the dialog: the reason follows the registration's reason flag,
    // with the stored dates for reasons 4 and 0; the sites are those of the
    // institution (chosen only for a campus).
    void Init(std::shared_ptr<TCustomQumoConnection> connection, int isID, int vlaggen, int isFlags,
              int vestigingsplaats, const QDateTime& moment, const QDate& verslagdatum,
              const QDate& startUitsluiting);

    // The choice for a registration's reason flags (the own decision when
    // none is set).
    static int RedenVoorVlaggen(int vlaggen);

    int Reden() const;
    void SetReden(int reden);
    QDateTime GetTijdstip() const;
    // The chosen site for a campus with a reason other than the own
    // decision; -1 otherwise.
    int GetVestigingsplaats() const;
    QDate Verslagdatum() const;
    QDate StartUitsluiting() const;

    TQumoDBDateEdit* EDDatum() const { return FDatum; }
    QTimeEdit* EDTijd() const { return FTijd; }
    TQumoDBDateEdit* EDDatumVerslag() const { return FDatumVerslag; }
    TQumoDBDateEdit* EDStartUitsluiting() const { return FStartUitsluiting; }
    QComboBox* CBVestigingsplaats() const { return FVestigingsplaats; }
    QRadioButton* RBReden(int reden) const;
    QPushButton* BOK() const { return FOK; }

    // Enables the fields and OK for what is chosen.
    void UpdateControls();

private:
    void Bevestig();

    bool FCampus = false;
    std::unique_ptr<TQumoClientDataSet> FSites;
    TQumoDBDateEdit* FDatum = nullptr;
    QTimeEdit* FTijd = nullptr;
    QButtonGroup* FRedenen = nullptr;
    TQumoDBDateEdit* FDatumVerslag = nullptr;
    TQumoDBDateEdit* FStartUitsluiting = nullptr;
    QComboBox* FVestigingsplaats = nullptr;
    QPushButton* FOK = nullptr;
};
