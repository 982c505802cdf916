#pragma once
// The rules every contract screen applies to a contract row (table
// LEERLINGCONTRACT): the pupil's contracts, the adult-education
// participant's and those of the older module's participant share them.
//
//     FCDS->BeforePost = [this](TDataSet& d) { Contractregels::CheckCodes(d, *FNace, *FRsz); };
//     Contractregels::KopieerUurrooster(*FCDS, dialog.GetDag(), dialog.GetDagen());
//
//   - the two checks of the department's codes, in this order: a NACE code
//     other than "00000" with a joint committee or a social-security code
//     other than "000" filled in; then, unless a joint committee other than
//     "999" is filled in, social-security code "000" with NACE "00000";
//   - the timetable copy: every target day other than the source gets the
//     source day's four times, an empty source time empties the target;
//   - a chosen company gives the contract its NACE code, joint committee
//     and social-security code, over what was typed;
//   - the joint committee picked from code table "PCNR" ("Lijst") and the
//     company's supervisors offered for a supervisor or the mentor;
//   - the staff limits (bit 27 of DV_FLAGS coordinators, bit 28 supervisors)
//     and the administrative groups whose curriculum overlaps the period;
//   - the e-mail check of the supervisors' and the mentor's addresses, the
//     telephone format of their numbers and the active companies' filter;
//   - the time boxes of the timetable (TContractTijdEdit).

#include "basescreens_export.h"
#include "widgets/Dbcontrols.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFormLayout;
class QGridLayout;
class QKeyEvent;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSource;
class TQumoLookupEdit;
class TCustomQumoConnection;
class TDMQumo;
class TDataSet;
class TField;
class TQumoParamClientDataset;

// A time of the timetable or of reporting in: the mask "99:99", Escape
// empties it.
class BASESCREENS_EXPORT TContractTijdEdit : public TQumoDBEdit
{
public:
    explicit TContractTijdEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The editors of a contract screen's tabs, made on `owner` and bound to the
// contract's source: in a form row beside their field's title (a
// TQumoFieldLabel; with `buddies` its buddy is the editor), with the colour
// of the department's data where asked.
//
//     FVelden = TContractEditors(this, FDS, true);
//     FVelden.Code(stage, "LC_NACE_FKP", "NACE", "LCNace", true);
class BASESCREENS_EXPORT TContractEditors
{
public:
    TContractEditors() = default;
    TContractEditors(QWidget* owner, TDataSource* source, bool buddies);

    void Kleur(QWidget* editor, bool departement) const;
    void Rij(QFormLayout* form, const char* field, QWidget* editor) const;
    TQumoDBEdit* Edit(QFormLayout* form, const char* field, const char* name, bool departement = false) const;
    TQumoDBDateEdit* Datum(QFormLayout* form, const char* field, const char* name, bool departement) const;
    TQumoParamLookupCombo* Code(QFormLayout* form, const char* field, const char* type, const char* name,
                                bool departement) const;
    // A bit of LC_VLAGGEN, not yet placed.
    TQumoDBCheckFlags* Vlag(int bit, const char* caption, const char* name) const;
    // A new tab of `tabs`.
    static QWidget* Pagina(QTabWidget* tabs, const QString& titel);
    // The joint committee (coloured) beside the button "Lijst" that runs
    // `lijst`, the field's title before them (its buddy the editor with
    // `buddy`).
    void Paritair(QFormLayout* stage, const std::function<void()>& lijst, bool buddy) const;
    // Row `rij` of `grid`: the title, a person's name, telephone and e-mail
    // field and the button "..." ("B" + the name field) it returns.
    QToolButton* Persoon(QGridLayout* grid, int rij, const QString& naam, const QString& tel, const QString& mail,
                         const QString& titel) const;
    // A staff member of the school from `lijst`; opening the list runs
    // `openen` first.
    TQumoLookupEdit* Personeel(const char* field, const char* name, TDataSet* lijst,
                               const std::function<void()>& openen) const;

private:
    // An editor of class T bound to `field`, coloured and in its row.
    template <class T>
    T* Veld(QFormLayout* form, const char* field, const char* name, bool departement) const;

    QWidget* FOwner = nullptr;
    TDataSource* FSource = nullptr;
    QString FZerozu;
    bool FBuddies = false;
};

namespace Contractregels {

constexpr int cBitCoordinator = 27;
constexpr int cBitBegeleider = 28;

// "LC_ROOSTER" + the day's code ("MA" .. "ZO" for day 1 to 7) + the part
// (0 "VAN1", 1 "TOT1", 2 "VAN2", 3 "TOT2").
BASESCREENS_EXPORT QString RoosterVeld(int dag, int deel);
// "Maandag" .. "Zondag" for day 1 to 7.
BASESCREENS_EXPORT QString DagNaam(int dag);

// The text of the first code check that fails, empty when both pass; the
// codes are those of the chosen entries (empty when none), the joint
// committee as typed.
BASESCREENS_EXPORT QString CodesFout(const QString& nace, const QString& paritair, const QString& rsz);
// Raises CodesFout of the contract row as a client error.
BASESCREENS_EXPORT void CheckCodes(TDataSet& contract, TQumoParamClientDataset& nace, TQumoParamClientDataset& rsz);

// Copies the four times of day `dag` (1 to 7) to every day of `dagen` (bit
// d for day d) other than itself; the row goes into edit.
BASESCREENS_EXPORT void KopieerUurrooster(TDataSet& contract, int dag, quint8 dagen);
// "Kopiëren": the source day and the target days asked in the dialog (on
// `parent`, placed by `plaats` when given), then copied; nothing on an
// empty contract list or when the dialog is cancelled.
BASESCREENS_EXPORT void KopieerUurroosterMetDialoog(QWidget* parent, TDataSet& contract,
                                                    const std::function<void(QWidget* dialog)>& plaats = {});

// Puts `bedrijven` on the company (lifting its filter when the company is
// not the current row) and copies its NACE code, joint committee and
// social-security code into the contract; false when the company is not in
// the list.
BASESCREENS_EXPORT bool NeemBedrijfCodesOver(TDataSet& contract, TDataSet& bedrijven, qint64 bedrijf);

// The project list's filter on a company: "(PJ_BEDRIJF_FK=%d)".
BASESCREENS_EXPORT QString ProjectFilter(qint64 bedrijf);

// The default entries of the contract's code tables for a new row (kind
// of contract, NACE code, health surveillance, kind of internship,
// permanent presence) and LC_VLAGGEN 0. With `metCodes`, a table without a
// default entry gives the entry of its usual code ("00", "00000", "NVT",
// "B", "NVT").
BASESCREENS_EXPORT void ZetStandaarden(TDataSet& contract, const std::shared_ptr<TCustomQumoConnection>& connection,
                                       bool metCodes);

// "Lijst": the joint committee picked from code table "PCNR"; a code that
// differs from the current one is written (the row goes into edit).
BASESCREENS_EXPORT void KiesParitairComite(TDMQumo* session, TDataSet& contract);

// The company's supervisors 1 to 5 and its mentor as entry 6 offered for
// the field `veld` ("LC_BEGELEIDER1" .. "LC_BEGELEIDER5" or "LC_MENTOR"),
// the current name preselected; on OK the name, telephone and e-mail go
// into the row. Nothing without a company; a company not in `bedrijven`:
// client error "Bedrijf met ID %d niet gevonden". True when chosen.
BASESCREENS_EXPORT bool KiesBegeleider(QWidget* parent, TDataSet& contract, TDataSet& bedrijven, const QString& veld);

// The staff list's filter for bit 27 or 28 of DV_FLAGS; empty for 0.
BASESCREENS_EXPORT QString PersoneelFilter(int bit);

// The administrative groups whose curriculum overlaps the contract's period
// "(CU_TOT >= 'van') AND (CU_VAN <= 'tot')"; empty unless both dates are
// filled in.
BASESCREENS_EXPORT QString GroepFilter(TDataSet& contract);

// The mentor's and the five supervisors' telephone and e-mail fields.
BASESCREENS_EXPORT QStringList TelefoonVelden();
BASESCREENS_EXPORT QStringList MailVelden();
// Gives the e-mail fields the framework's e-mail check: a non-empty value
// it refuses raises its text as a client error.
BASESCREENS_EXPORT void ControleerMailVelden(TDataSet& contract);

// Writes the number of a telephone field in the program's telephone format
// when `formatteren` is on; `bezig` keeps that write from formatting again
// (the field's OnChange calls this).
BASESCREENS_EXPORT void FormatteerTelefoon(TField& field, bool formatteren, bool& bezig);

// Reads the code tables of the two free parameters ("LCVP1", "LCVP2") again.
BASESCREENS_EXPORT void VernieuwVrijeParams(const std::shared_ptr<TCustomQumoConnection>& connection);

// The company list's calculated field BD_ACTIEF (bit 0 of BD_FLAGS), and
// the list limited to it (`aan`) or not; nothing while the list is closed.
BASESCREENS_EXPORT void MaakActiefVeld(TDataSet& bedrijven);
BASESCREENS_EXPORT void ActieveBedrijven(TDataSet& bedrijven, bool aan);

} // namespace Contractregels
