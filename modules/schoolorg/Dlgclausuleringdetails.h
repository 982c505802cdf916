/*
 * Edits one clause through a set of client data sets, with an adding and a removing method for
 * each kind of row: ONDV, exception, subdivision and FINA. The constructor takes just a parent, so
 * the data module, the title, the clause id and the school year come in through Init. The user's
 * choices and the state of the dialog live in private fields; a caller can read FinaliteitModus
 * but not set it.
 */
#pragma once
// Composes one standard clause of an institution: the education forms,
// subdivisions (study directions) and finalities of the next level a pupil
// is not admitted to, with exceptions. The details are stored as they are
// chosen; the clause's sentence and flags wait for OK. Result mrOk: the
// clause was saved with content; mrCancel: the caller deletes it.

#include "widgets/Qumodbform.h"

#include <QSet>

// Forward declarations are enough here because the class holds just pointers to these types; a
// source file that calls their members has to include their headers.
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBMemo;
class QComboBox;

class TClausuleringDetailsDialog : public TQumoDBForm
{
    QUMO_FORM_CLASS(TClausuleringDetailsDialog)
public:
    explicit TClausuleringDetailsDialog(QWidget* parent = nullptr);
    ~TClausuleringDetailsDialog() override;

    void Init(TDMQumo* dataModule, bool unused, const QString& titel, qint64 tcID, int leerjaar);

    bool FinaliteitModus() const { return FFinaliteitModus; }

    void VoegONDVToe();
    void VerwijderONDV();
    void VoegUitzonderingToe();
    void VerwijderUitzondering();
    void VoegOnderverdelingToe();
    void VerwijderOnderverdeling();
    void VoegFINAToe();
    void VerwijderFINA();
    void BOKClick();
    void WriteClausuleringTekst(bool apply);

    // These pointers are public and start null, so code outside the class must not use them before
    // they have been assigned.
    TQumoClientDataSet* CDSClausulering = nullptr;
    TQumoClientDataSet* CDSClausuleringONDV = nullptr;
    TQumoClientDataSet* CDSUitzonderingen = nullptr;
    TQumoClientDataSet* CDSOnderverdelingen = nullptr;
    TQumoClientDataSet* CDSClausuleringFINA = nullptr;
    TQumoClientDataSet* CDSONDV = nullptr;
    TQumoClientDataSet* CDSONDVLookup = nullptr;
    TQumoClientDataSet* CDSONDVFilter = nullptr;
    TQumoClientDataSet* CDSKGLJ = nullptr;
    TQumoClientDataSet* CDSFINA = nullptr;
    TQumoClientDataSet* CDSFINALookup = nullptr;
    TQumoClientDataSet* CDSSelectAdmGroep = nullptr;
    TQumoClientDataSet* CDSSelectAGOnderverdeling = nullptr;
    TQumoClientDataSet* CDSAGLookup = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;

private:
    void GetData();
    void ShowFout(const QString& text);
    void OnderwijsvormGewijzigd(bool tekst);
    void FinaliteitGewijzigd();
    void Herfilter();
    bool Geldig(TDataSet& groep) const;
    bool ZoekOK(TDataSet& groep, const QString& zoek) const;
    void SetOmschrijvingCaption();

    // The ids start at -1 and the year at 0, which marks them as not filled in yet.
    qint64 FTC_ID = -1;
    int FVolgendLeerjaar = 0;
    qint64 FVolgendLeerjaarID = -1;
    qint64 FHuidigLeerjaarID = -1;
    qint64 FNVT = -1;
    bool FInit = false;
    bool FFout = false;
    bool FOKGedrukt = false;
    bool FFinaliteitModus = false;
    QString FFoutTekst;
    // A QSet keeps an id once however often it is inserted, and has no fixed iteration order; text
    // built from it needs an order from elsewhere.
    QSet<qint64> FVormen;
    QSet<qint64> FFinaliteiten;

    QLabel* LTitel = nullptr;
    QLabel* LOmschrijving = nullptr;
    QTabWidget* PCDetails = nullptr;
    QWidget* TSOnderverdeling = nullptr;
    QWidget* TSFinaliteit = nullptr;
    QLabel* LOnderverdelingRechts = nullptr;
    QLabel* LKeuzelijstOnderverdeling = nullptr;
    QLineEdit* ESearchGroep = nullptr;
    QLineEdit* EAGOnderverdelignSearch = nullptr;
    QCheckBox* CBGeldigGroep = nullptr;
    QCheckBox* CBGeldigOnderverdeling = nullptr;
    QComboBox* LEONDVorm = nullptr;
    QPushButton* BOK = nullptr;
};
