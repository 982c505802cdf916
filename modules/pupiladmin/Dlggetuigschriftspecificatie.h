#pragma once
// What an A attest with exclusions excludes (the basic options and
// packages the pupil may not take next year) and the text of mandatory
// remediation. The certificate frame initialises the dialog with Init and
// shows it modally; after OK it stores FRemediering,
// FRemedieringIsVerplicht and FRechtOpOverzitten on the certificate. The
// exclusion rows are stored on the server as they are chosen; a standard
// exclusion list is copied onto the certificate by job 490.

#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDMQumo;
class TDataSet;
class TQumoClientDataSet;
class TRecSelectionManager;

class TGetuigschriftSpecificatieDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGetuigschriftSpecificatieDialog)
public:
    explicit TGetuigschriftSpecificatieDialog(QWidget* parent = nullptr);
    ~TGetuigschriftSpecificatieDialog() override;

    void Init(TDMQumo* dataModule, const QString& titel, int gtID, int isID, bool remedieringIsVerplicht,
              bool specificatiesZijnMogelijk, const QString& remediering);

    // Results after OK.
    QString FRemediering;
    bool FRemedieringIsVerplicht = false;
    bool FRechtOpOverzitten = false;
    // The summary texts of the last rebuild.
    QString FOverzichtGeselecteerdeBasisopties;
    QString FOverzichtGeselecteerdePakketten;

    // The user's actions (refusals raise).
    void VoegBasisoptieToe();
    void VerwijderBasisoptie();
    void VoegPakketToe();
    void VerwijderPakket();
    void SelecteerStandaard();
    void BOKClick();

    TQumoClientDataSet* CDSGetuigschriftBasisoptie() const { return FCDSGetuigschriftBasisoptie; }
    TQumoClientDataSet* CDSGetuigschriftPakket() const { return FCDSGetuigschriftPakket; }
    TQumoClientDataSet* CDSBasisOpties() const { return FCDSBasisOpties; }
    TQumoClientDataSet* CDSPakkettenBijBasisoptie() const { return FCDSPakkettenBijBasisoptie; }
    TQumoClientDataSet* CDSStandaardSpecificatie() const { return FCDSStandaardSpecificatie; }

private:
    void Laden();
    void Herlees();
    void BouwOverzicht();
    void UpdateKnoppen();
    void RemedieringGewijzigd();
    void BepaalRechtOpOverzitten();

    int FGT_ID = -1;
    int FIS_ID = -1;
    bool FSpecificatiesZijnMogelijk = false;
    bool FGeladen = false;
    bool FKnoppenBijwerken = false;
    std::unique_ptr<TRecSelectionManager> FRSBasisoptie;
    std::unique_ptr<TRecSelectionManager> FRSPakketBijBasisoptie;

    TQumoClientDataSet* FCDSGetuigschriftBasisoptie = nullptr;
    TQumoClientDataSet* FCDSGetuigschriftPakket = nullptr;
    TQumoClientDataSet* FCDSBasisOpties = nullptr;
    TQumoClientDataSet* FCDSLookupBasisoptie = nullptr;
    TQumoClientDataSet* FCDSPakkettenBijBasisoptie = nullptr;
    TQumoClientDataSet* FCDSLookupPakket = nullptr;
    TQumoClientDataSet* FCDSStandaardSpecificatie = nullptr;

    QLabel* FLTitel = nullptr;
    QTabWidget* FPagina = nullptr;
    QWidget* FTSStandaard = nullptr;
    QWidget* FTSSpecificaties = nullptr;
    QWidget* FTSRemediering = nullptr;
    QPushButton* FBSelecteerStandaard = nullptr;
    QToolButton* FBVoegBasisoptieToe = nullptr;
    QToolButton* FBVerwijderBasisoptie = nullptr;
    QToolButton* FBVoegPakketToe = nullptr;
    QToolButton* FBVerwijderPakket = nullptr;
    QCheckBox* FCBVerplichteRemediering = nullptr;
    QPlainTextEdit* FMRemediering = nullptr;
    QWidget* FOverzicht = nullptr;
    QPlainTextEdit* FMOverzicht = nullptr;
    QPushButton* FBOK = nullptr;
};
