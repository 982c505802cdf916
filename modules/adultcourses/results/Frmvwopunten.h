#pragma once
// The points entry of the participants of one adult-education class, the
// base of the class screen (TVWOPuntenPerKlasForm) and of the teacher
// screen (TVWOPuntenPerLeerkachtForm). Per career line of the class the
// user enters a score and a second-sitting score on a percentage, a
// lesson-period or an own scale ("Schaling"; stored as a percentage), the
// score text and the evaluation result follow the effective score, and
// "Verwer&ken" sends all changes to the server in one call. The teacher
// screen differs in a few overrides: its classes, its score texts, its
// closing question.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOPuntenPerKlasForm"));

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariant>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;
class TVWOParamsClientDataset;

namespace Vwopunten {
// The scales of "Schaling".
inline constexpr int SchaalProcent = 0;
inline constexpr int SchaalLestijden = 1;
inline constexpr int SchaalAangepast = 2;
// Any index other than 1 or 2 counts as the percentage scale.
int Schaal(int index);
// The maximum of a row: 100 on the percentage scale, the organised lesson
// periods on scale 1, the whole number of "Maximum" (100 when it is none)
// on scale 2.
double Maximum(int schaal, int lestijden, const QString& maximumTekst);
// A stored percentage as shown on the scale with 0 to 2 decimals: "##0",
// "##0.0", "##0.00" on the class screen, "###", "###.#", "###.##" (zero
// shown empty) on the teacher screen; empty for no value.
QString ToonScore(const QVariant& opgeslagen, int schaal, double maximum, int decimalen, bool leerkracht);
// The percentage a typed score stands for: null for an empty text; raises
// the client error "Waarde is groter dan de max. toegelaten waarde." for a
// value above the maximum.
QVariant ScoreUitTekst(const QString& tekst, int schaal, double maximum);
// The evaluation codes of an effective score: "?" without one,
// "NT_GESLAAGD" below 50, "GESLAAGD" from 50 on.
QString EvaluatieCode(const QVariant& score);
// The evaluation date of a line: today, or the end of its module variant
// when that lies before today.
QDate EvaluatieDatum(const QDate& vandaag, const QDate& einde);
} // namespace Vwopunten

class TVWOPuntenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOPuntenForm)
public:
    // The points come from `puntenProvider`, the classes from
    // `klassenProvider`.
    TVWOPuntenForm(QWidget* parent, const char* klassenProvider, const char* puntenProvider);

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSModVars() const { return FModVars; }
    TQumoClientDataSet* CDSPunten() const { return FPunten; }
    TVWOParamsClientDataset* CDSEvaluaties() const { return FEvaluaties; }
    TQumoDBgrid* Grid() const { return FGrid; }
    TQumoLookupEdit* LUKlas() const { return FLUKlas; }
    TQumoLookupEdit* LUModVar() const { return FLUModVar; }
    QComboBox* CBSchaling() const { return FCBSchaling; }
    QLineEdit* EDMaximum() const { return FEDMaximum; }
    QSpinBox* SEDecimalen() const { return FSEDecimalen; }
    QCheckBox* CBUitgeschreven() const { return FCBUitgeschreven; }
    QAction* AProcess() const { return FAProcess; }
    int PuntScale() const { return FPuntScale; }
    int KlasID() const { return FKlasID; }
    int IMVID() const { return FIMVID; }
    // The ids of "GESLAAGD", "NT_GESLAAGD", "?" and "NT_DEELGENOMEN".
    int GeslaagdID() const { return FGeslaagd; }
    int NietGeslaagdID() const { return FNietGeslaagd; }
    int OnbekendID() const { return FOnbekend; }
    int NietDeelgenomenID() const { return FNietDeelgenomen; }
    // Whether the points have changes the server does not have yet.
    bool HeeftWijzigingen() const;
    // The answer of the question on unknown results, once asked (0 before).
    int VerwerkAntwoord() const { return FVerwerkAntwoord; }

    // "Verwer&ken": with `vraag` the unknown results may be asked about.
    void Verwerken(bool vraag = true);
    // The filter of the points for the check box and the module variant.
    QString PuntenFilter() const;

protected:
    void InitDataModule() override;
    void NotifyEvent(TQumoNotifyEvent& event) override;
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // --- what the teacher screen does otherwise
    virtual bool Leerkracht() const { return false; }
    // The question on closing (and on a class change) with unapplied changes.
    virtual QString SluitVraag() const;
    // The score text of an effective score after a change.
    virtual QString ScoreTekst(const QVariant& score) const;
    // The class list's parameters besides its master link.
    virtual void ZetKlasParams() = 0;
    // The institution of the class list.
    virtual int InstellingID() const = 0;

    // The layout rows above the grid the screens add to.
    QVBoxLayout* Boven() const { return FBoven; }
    // Reopens the class list, the class choice kept when it is still there.
    void OpenKlassen();
    // The class chosen (through the course search, as the user chooses it).
    void KiesKlas(qint64 klas);
    // The maximum of the current row (VL_MAX).
    double RijMaximum(TDataSet& ds) const;

private:
    void KlasGewijzigd();
    void ModVarGewijzigd();
    void SchaalGewijzigd();
    void ZetKolomVolgorde();
    void HerberekenMaximum();
    void PasFilterToe();
    void OpenPunten();
    void ScoreGewijzigd(TDataSet& ds);
    void VoorPost(TDataSet& ds);
    void PuntenGeopend(TDataSet& ds);
    void UpdateActions();
    int ZoekCode(const char* code);

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModVars = nullptr;
    TQumoClientDataSet* FPunten = nullptr;
    TVWOParamsClientDataset* FEvaluaties = nullptr;
    TDataSource* FDSPunten = nullptr;
    QVBoxLayout* FBoven = nullptr;
    TQumoLookupEdit* FLUKlas = nullptr;
    TQumoLookupEdit* FLUModVar = nullptr;
    QComboBox* FCBSchaling = nullptr;
    QLineEdit* FEDMaximum = nullptr;
    QSpinBox* FSEDecimalen = nullptr;
    QCheckBox* FCBUitgeschreven = nullptr;
    QAction* FAProcess = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBCheckFlags* FCFTweedeZit = nullptr;
    TQumoDBCheckFlags* FCFGedelibereerd = nullptr;

    int FKlasID = -1;
    int FIMVID = -1;
    int FSJID = -1;
    int FPuntScale = Vwopunten::SchaalProcent;
    int FGeslaagd = -1;
    int FNietGeslaagd = -1;
    int FOnbekend = -1;
    int FNietDeelgenomen = -1;
    int FVerwerkAntwoord = 0;
    bool FScoreBezig = false;
    bool FKlasTerug = false;
};
