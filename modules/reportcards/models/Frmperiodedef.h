#pragma once
// The properties of one period of a period model ("Eigenschappen periode"):
// its kind and the settings of that kind, the pick list of a list period,
// the type and terms of a total and the source of a points-book total; the
// dialog of one term of a total and the read-only weights of a total's terms
// per weighting model. The dialogs work on the in-memory period definitions;
// their caller reads them from the periods dataset and writes them back.

#include "Rapporten.h"

#include "widgets/Qumodlg.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

// Which periods the one period of a single-period total may be.
enum TPeriodesVoor : int
{
    pvLeegmaken,
    pvOpmerking,
    pvBuispunt,
    pvWegingGewicht
};

// One term of a total: its weight and its period.
class TTotaalTermForm : public TQumoDlg
{
public:
    explicit TTotaalTermForm(QWidget* parent = nullptr);

    void SetTerm(TTotaalTerm* term) { FTerm = term; }
    void SetPeriodeDef(TPeriodeDef* periode) { FPeriode = periode; }
    void SetPeriodeDefs(TPeriodeDefs* defs) { FDefs = defs; }
    void SetAlleenPunten(bool value) { FAlleenPunten = value; }

    // Fills the controls from the term (raises for missing inputs).
    void Laad();
    // The checks and the update of "&OK"; false (message shown) when the
    // dialog stays open.
    bool Bevestig();
    // Laad, then shown modally.
    int Uitvoeren();

    QSpinBox* SEWeging() const { return FWeging; }
    QComboBox* CBPeriode() const { return FPeriodeKeuze; }

private:
    TTotaalTerm* FTerm = nullptr;
    TPeriodeDef* FPeriode = nullptr;
    TPeriodeDefs* FDefs = nullptr;
    bool FAlleenPunten = false;
    QSpinBox* FWeging = nullptr;
    QComboBox* FPeriodeKeuze = nullptr;
};

// The weights of the terms of a total per weighting model, read-only.
class TWegingenVoorTotaalDialog : public TQumoDlg
{
public:
    TWegingenVoorTotaalDialog(QWidget* parent, const TTotaalDef& totaal, const TWegingDefs& wegingen,
                              const TPeriodeWegingen& periodeWegingen);
    QTableWidget* Grid() const { return FGrid; }

private:
    QTableWidget* FGrid = nullptr;
};

class TPeriodeDefEditForm : public TQumoDlg
{
public:
    explicit TPeriodeDefEditForm(QWidget* parent = nullptr);
    ~TPeriodeDefEditForm() override;

    void SetPeriodeDef(TPeriodeDef* def) { FDef = def; }
    void SetWegingDefs(const TWegingDefs* defs) { FWegingDefs = defs; }
    void SetPeriodeWegingen(const TPeriodeWegingen* wegingen) { FPeriodeWegingen = wegingen; }
    void SetNieuwePeriode(bool value) { FNieuwePeriode = value; }
    void SetVolledigeEdit(bool value) { FVolledigeEdit = value; }

    // Fills the dialog from the definition.
    void Laad();
    // "&OK": the checks in order, then the update of the definition; false
    // (the message shown) when a check failed.
    bool Bevestig();
    // Laad, then shown modally; Accepted only after Bevestig succeeded.
    int Uitvoeren();

    // The steps of the tools, as the user starts them.
    void WaardeToevoegen();
    void WaardeWijzigen();
    void WaardeVerwijderen();
    void TermToevoegen();
    void TermWijzigen();
    void TermVerwijderen();
    void ToonWegingen();

    QLineEdit* ECode() const { return FCode; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    QComboBox* CBType() const { return FType; }
    QCheckBox* CBIngaveBlokkeren() const { return FIngaveBlokkeren; }
    QSpinBox* SEBreedte() const { return FBreedte; }
    QCheckBox* CBIngaveAttitude() const { return FIngaveAttitude; }
    QCheckBox* CBBeperkteEvaluatie() const { return FBeperkteEvaluatie; }
    QCheckBox* CBNietInPuntenboek() const { return FNietInPuntenboek; }
    QStackedWidget* Paginas() const { return FPaginas; }
    QSpinBox* SESchaal() const { return FSchaal; }
    QCheckBox* CBRelatief() const { return FRelatief; }
    QCheckBox* CBIngaveLetters() const { return FIngaveLetters; }
    QCheckBox* CBPuntRemarks() const { return FPuntRemarks; }
    QCheckBox* CBAlleenLetters() const { return FAlleenLetters; }
    QCheckBox* CBListRemarks() const { return FListRemarks; }
    QTableWidget* GRLijst() const { return FLijst; }
    QAction* AWaardeWijzigen() const { return FAWaardeWijzigen; }
    QAction* AWaardeVerwijderen() const { return FAWaardeVerwijderen; }
    QComboBox* CBTotaalType() const { return FTotaalType; }
    QCheckBox* CBSubformulesHerberekenen() const { return FSubformules; }
    QStackedWidget* TotaalPaginas() const { return FTotaalPaginas; }
    QComboBox* CBOpmerkingPeriode() const { return FOpmerkingPeriode; }
    QTableWidget* GRTermen() const { return FTermen; }
    QSpinBox* SETotaalSchaal() const { return FTotaalSchaal; }
    QCheckBox* CBTotaalRelatief() const { return FTotaalRelatief; }
    QPushButton* BToonWegingen() const { return FToonWegingen; }
    QComboBox* CBPuntenboektotaalUitTotaal() const { return FPBUitTotaal; }
    QSpinBox* SEPBTotaalSchaal() const { return FPBSchaal; }
    QCheckBox* CBPBTotaalRelatief() const { return FPBRelatief; }
    const TStringList& WerkLijst() const { return FPicklist; }
    const TTotaalDef& WerkTotaal() const { return *FTotaal; }

    // The periods a single-period total may take, for the period `eigen`.
    static QList<TPeriodeDef*> PeriodesVoor(TPeriodesVoor soort, const TPeriodeDefs& defs, const TPeriodeDef* eigen);
    static TPeriodesVoor LijstVoor(int totaalType);

private:
    void KiesType(int type);
    void KiesTotaalType(int type);
    void VulTermen();
    void VulLijst();
    void UpdateLijstActies();
    // Asks a value for the pick list; `huidige` the row being changed (-1
    // for a new value). False when the user cancelled.
    bool VraagWaarde(const QString& caption, QString& waarde, int huidige);
    bool BewerkTerm(TTotaalTerm* term);

    TPeriodeDef* FDef = nullptr;
    const TWegingDefs* FWegingDefs = nullptr;
    const TPeriodeWegingen* FPeriodeWegingen = nullptr;
    bool FNieuwePeriode = false;
    bool FVolledigeEdit = false;
    bool FLaden = false;
    TStringList FPicklist;
    std::unique_ptr<TTotaalDef> FTotaal;

    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QComboBox* FType = nullptr;
    QCheckBox* FIngaveBlokkeren = nullptr;
    QSpinBox* FBreedte = nullptr;
    QCheckBox* FIngaveAttitude = nullptr;
    QCheckBox* FBeperkteEvaluatie = nullptr;
    QCheckBox* FNietInPuntenboek = nullptr;
    QStackedWidget* FPaginas = nullptr;
    QSpinBox* FSchaal = nullptr;
    QCheckBox* FRelatief = nullptr;
    QCheckBox* FIngaveLetters = nullptr;
    QCheckBox* FPuntRemarks = nullptr;
    QCheckBox* FAlleenLetters = nullptr;
    QCheckBox* FListRemarks = nullptr;
    QTableWidget* FLijst = nullptr;
    QAction* FAWaardeWijzigen = nullptr;
    QAction* FAWaardeVerwijderen = nullptr;
    QComboBox* FTotaalType = nullptr;
    QCheckBox* FSubformules = nullptr;
    QStackedWidget* FTotaalPaginas = nullptr;
    QComboBox* FOpmerkingPeriode = nullptr;
    QTableWidget* FTermen = nullptr;
    QSpinBox* FTotaalSchaal = nullptr;
    QCheckBox* FTotaalRelatief = nullptr;
    QPushButton* FToonWegingen = nullptr;
    QComboBox* FPBUitTotaal = nullptr;
    QSpinBox* FPBSchaal = nullptr;
    QCheckBox* FPBRelatief = nullptr;
};
