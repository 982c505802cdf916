/*
 * Builds the bound editors of the contract screens and applies the shared rules to the contract
 * row. TContractEditors creates each widget on one owner and ties it to one data source, so what
 * the user types lands in the row that the Contractregels functions read and change. Those
 * functions hold no state of their own: the caller passes the datasets, and some calls move the
 * company list's cursor or lift its filter. Some put the row into edit themselves, others leave
 * that to the caller.
 */
#include "Contractregels.h"

#include "Adminprefs.h"
#include "Dlgkopieerstageuurrooster.h"
#include "Iscolor.h"
#include "Frmselbegeleider.h"
#include "Frmselectparam.h"
#include "comn/Contactvalidation.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

namespace {

const char* const cDagCodes[] = {"MA", "DI", "WO", "DO", "VR", "ZA", "ZO"};
const char* const cDagNamen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};
const char* const cDelen[] = {"VAN1", "TOT1", "VAN2", "TOT2"};

// Acts only on a row in browse state; a row already in insert or edit keeps its state and its
// pending values.
void NaarEdit(TDataSet& contract)
{
    if (contract.State() == dsBrowse)
        contract.Edit();
}

// The row stores the ID of a code table entry while the checks compare codes, hence the
// translation. A null field gives an empty string, which CodesFout sees as different from both
// "00000" and "000".
QString GekozenCode(TDataSet& contract, const char* veld, TQumoParamClientDataset& tabel)
{
    const TField* field = contract.FieldByName(S(veld));
    return field->IsNull() ? QString() : tabel.CodeFromID(field->AsLargeInt());
}

} // namespace

TContractTijdEdit::TContractTijdEdit(QWidget* parent) : TQumoDBEdit(parent)
{
    setInputMask(S("99:99;_"));
}

void TContractTijdEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clear();
        // Accepting the key and returning here keeps Escape from travelling on to a parent dialog,
        // which would close on it.
        event->accept();
        return;
    }
    TQumoDBEdit::keyPressEvent(event);
}

// The style text is built once from the colour preference, so editors made later by this object
// keep the colour that applied at construction.
TContractEditors::TContractEditors(QWidget* owner, TDataSource* source, bool buddies)
    : FOwner(owner)
    , FSource(source)
    , FZerozu(S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name()))
    , FBuddies(buddies)
{
}

void TContractEditors::Kleur(QWidget* editor, bool departement) const
{
    if (departement)
        editor->setStyleSheet(FZerozu);
}

void TContractEditors::Rij(QFormLayout* form, const char* field, QWidget* editor) const
{
    auto* label = new TQumoFieldLabel(FOwner);
    label->Bind(FSource, S(field));
    // The row is added with a label widget, for which QFormLayout sets no buddy itself, so a
    // shortcut in the title reaches the editor only through this call.
    if (FBuddies)
        label->setBuddy(editor);
    form->addRow(label, editor);
}

// The template is defined in the source file, so it can be instantiated only here; Edit and Datum
// are its typed entrances.
template <class T>
T* TContractEditors::Veld(QFormLayout* form, const char* field, const char* name, bool departement) const
{
    auto* editor = Named<T>(S(name), FOwner);
    editor->Bind(FSource, S(field));
    Kleur(editor, departement);
    Rij(form, field, editor);
    return editor;
}

TQumoDBEdit* TContractEditors::Edit(QFormLayout* form, const char* field, const char* name, bool departement) const
{
    return Veld<TQumoDBEdit>(form, field, name, departement);
}

TQumoDBDateEdit* TContractEditors::Datum(QFormLayout* form, const char* field, const char* name,
                                         bool departement) const
{
    return Veld<TQumoDBDateEdit>(form, field, name, departement);
}

// Does not go through Veld because the combo also needs its code table, which is set before the
// field is bound.
TQumoParamLookupCombo* TContractEditors::Code(QFormLayout* form, const char* field, const char* type,
                                              const char* name, bool departement) const
{
    auto* combo = Named<TQumoParamLookupCombo>(S(name), FOwner);
    combo->SetParamType(S(type));
    combo->Bind(FSource, S(field));
    Kleur(combo, departement);
    Rij(form, field, combo);
    return combo;
}

// Several boxes can share LC_VLAGGEN, each bound to its own bit number.
TQumoDBCheckFlags* TContractEditors::Vlag(int bit, const char* caption, const char* name) const
{
    auto* box = Named<TQumoDBCheckFlags>(S(name), FOwner);
    box->setText(S(caption));
    box->Bind(FSource, S("LC_VLAGGEN"), bit);
    return box;
}

QWidget* TContractEditors::Pagina(QTabWidget* tabs, const QString& titel)
{
    auto* page = new QWidget(tabs);
    tabs->addTab(page, titel);
    return page;
}

void TContractEditors::Paritair(QFormLayout* stage, const std::function<void()>& lijst, bool buddy) const
{
    auto* paritair = new QHBoxLayout;
    auto* pc = Named<TQumoDBEdit>(S("EDParitairComite"), FOwner);
    pc->Bind(FSource, S("LC_PARITAIRCOMITEE"));
    Kleur(pc, true);
    auto* knop = Named<QPushButton>(S("BLijst"), S("Lijst"), FOwner);
    // FOwner is the context object, so the connection ends when the owner is destroyed and the
    // callback cannot run after that.
    QObject::connect(knop, &QPushButton::clicked, FOwner, lijst);
    paritair->addWidget(pc);
    paritair->addWidget(knop);
    auto* pcLabel = new TQumoFieldLabel(FOwner);
    pcLabel->Bind(FSource, S("LC_PARITAIRCOMITEE"));
    if (buddy)
        pcLabel->setBuddy(pc);
    stage->addRow(pcLabel, paritair);
}

// The title takes column 0, the three editors columns 1 to 3 and the button column 4. Object names
// derive from the fields: LC_MENTOR gives "EDLC_MENTOR" and "BLC_MENTOR".
QToolButton* TContractEditors::Persoon(QGridLayout* grid, int rij, const QString& naam, const QString& tel,
                                       const QString& mail, const QString& titel) const
{
    grid->addWidget(new QLabel(titel, FOwner), rij, 0);
    int kolom = 1;
    for (const QString& veld : {naam, tel, mail}) {
        auto* editor = Named<TQumoDBEdit>(S("ED") + veld, FOwner);
        editor->Bind(FSource, veld);
        grid->addWidget(editor, rij, kolom++);
    }
    auto* knop = Named<QToolButton>(S("B") + naam, FOwner);
    knop->setText(S("..."));
    grid->addWidget(knop, rij, kolom);
    return knop;
}

TQumoLookupEdit* TContractEditors::Personeel(const char* field, const char* name, TDataSet* lijst,
                                             const std::function<void()>& openen) const
{
    auto* look = Named<TQumoLookupEdit>(S(name), FOwner);
    look->SetLookupDataSet(lijst, S("PS_ID"), S("PS_NAAM"));
    look->Bind(FSource, S(field));
    // The callback is captured by value because the handler outlives this call.
    look->OnDropDown = [openen](qint64&) { openen(); };
    return look;
}

namespace Contractregels {

// The day counts from 1 but the part from 0, and neither is checked. Day 3 with part 1 gives
// "LC_ROOSTERWOTOT1".
QString RoosterVeld(int dag, int deel)
{
    return S("LC_ROOSTER") + S(cDagCodes[dag - 1]) + S(cDelen[deel]);
}

QString DagNaam(int dag)
{
    return S(cDagNamen[dag - 1]);
}

QString CodesFout(const QString& nace, const QString& paritair, const QString& rsz)
{
    const QString pc = paritair.trimmed();
    // The committee "999" counts as filled in here: with NACE "47110" it gives this text even when
    // the social-security code is "000".
    if (nace != S("00000") && (!pc.isEmpty() || rsz != S("000")))
        return S("Indien paritair comitée of RSZ kengetal ingevuld is, moet NACE code 00000 zijn");
    // A known committee ends the checks. An empty one or "999" goes on, so "999" with "00000"
    // fails below for "000" but passes for "012".
    if (!pc.isEmpty() && pc != S("999"))
        return {};
    if (rsz == S("000") && nace == S("00000"))
        return S("Indien paritair comitée niet gekend of 999 en RSZ kengetal is 000, mag de NACE code niet 00000 zijn.");
    return {};
}

void CheckCodes(TDataSet& contract, TQumoParamClientDataset& nace, TQumoParamClientDataset& rsz)
{
    const QString fout = CodesFout(GekozenCode(contract, "LC_NACE_FKP", nace),
                                   contract.FieldByName(S("LC_PARITAIRCOMITEE"))->AsString(),
                                   GekozenCode(contract, "LC_RSZKENGETAL_FKP", rsz));
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
}

void KopieerUurrooster(TDataSet& contract, int dag, quint8 dagen)
{
    // Leaves before NaarEdit, so an invalid source day does not put the row into edit.
    if (dag < 1 || dag > 7)
        return;
    NaarEdit(contract);
    for (int doel = 1; doel <= 7; ++doel) {
        // Bit 0 of dagen is unused. With dag 1 and dagen 12 (bits 2 and 3), Monday's times go to
        // Tuesday and Wednesday.
        if (doel == dag || (dagen & (1 << doel)) == 0)
            continue;
        for (int deel = 0; deel < 4; ++deel) {
            const TField* bron = contract.FieldByName(RoosterVeld(dag, deel));
            TField* veld = contract.FieldByName(RoosterVeld(doel, deel));
            if (bron->IsNull() || bron->AsString().isEmpty())
                veld->Clear();
            else
                veld->SetValue(bron->Value());
        }
    }
}

void KopieerUurroosterMetDialoog(QWidget* parent, TDataSet& contract, const std::function<void(QWidget* dialog)>& plaats)
{
    if (!contract.Active() || contract.IsEmpty())
        return;
    TKopieerStageUurroosterForm dialog(parent);
    if (plaats)
        plaats(&dialog);
    if (dialog.ShowModal() != mrOk)
        return;
    KopieerUurrooster(contract, dialog.GetDag(), dialog.GetDagen());
}

// A company that is already current keeps the list's filter. Otherwise the filter is lifted, as it
// could hide the company from Locate, and it is not restored. On false the contract is unchanged.
// NaarEdit is not called, so the row's state is up to the caller.
bool NeemBedrijfCodesOver(TDataSet& contract, TDataSet& bedrijven, qint64 bedrijf)
{
    if (!bedrijven.Active())
        bedrijven.Open();
    if (bedrijven.IsEmpty() || bedrijven.FieldByName(S("BD_ID"))->AsLargeInt() != bedrijf) {
        bedrijven.SetFiltered(false);
        if (!bedrijven.Locate(S("BD_ID"), bedrijf))
            return false;
    }
    contract.FieldByName(S("LC_NACE_FKP"))->SetValue(bedrijven.FieldByName(S("BD_NACE_FKP"))->Value());
    contract.FieldByName(S("LC_PARITAIRCOMITEE"))->SetValue(bedrijven.FieldByName(S("BD_PARITAIRNUMMER"))->Value());
    contract.FieldByName(S("LC_RSZKENGETAL_FKP"))->SetValue(bedrijven.FieldByName(S("BD_RSZKENGETAL_FKP"))->Value());
    return true;
}

QString ProjectFilter(qint64 bedrijf)
{
    return Sysutils::Format(S("(PJ_BEDRIJF_FK=%d)"), {bedrijf});
}

void ZetStandaarden(TDataSet& contract, const std::shared_ptr<TCustomQumoConnection>& connection, bool metCodes)
{
    const struct
    {
        const char* Veld;
        const char* Type;
        const char* Code;
    } standaarden[] = {
        {"LC_SOORTCONTRACT_FKP", "STCT", "00"},
        {"LC_NACE_FKP", "NACE", "00000"},
        {"LC_GEZONDHEIDSTOEZICHT_FKP", "GZHT", "NVT"},
        {"LC_SOORTSTAGE_FKP", "STST", "B"},
        {"LC_PERMANENTEAANWEZIGHEID_FKP", "STPA", "NVT"},
    };
    for (const auto& s : standaarden) {
        TQumoParamClientDataset lijst(S(s.Type), connection);
        qint64 id = lijst.GetDefaultID();
        if (id == -1 && metCodes)
            id = lijst.IDFromCode(S(s.Code));
        // The value -1 means no entry was found; the field then keeps what it had, while
        // LC_VLAGGEN is reset in any case.
        if (id != -1)
            contract.FieldByName(S(s.Veld))->SetAsLargeInt(id);
    }
    contract.FieldByName(S("LC_VLAGGEN"))->SetAsInteger(0);
}

void KiesParitairComite(TDMQumo* session, TDataSet& contract)
{
    // An empty list is refused unless a new row is being inserted, because that row can already
    // take a value.
    if (!contract.Active() || (contract.IsEmpty() && contract.State() != dsInsert))
        return;
    const QString huidig = contract.FieldByName(S("LC_PARITAIRCOMITEE"))->AsString();
    const QString gekozen = SelectParameter(session, S("PCNR"), pfCode, huidig, false);
    // An empty result leaves the field alone, so the committee cannot be cleared this way.
    if (gekozen.isEmpty() || gekozen == huidig)
        return;
    NaarEdit(contract);
    contract.FieldByName(S("LC_PARITAIRCOMITEE"))->SetAsString(gekozen);
}

bool KiesBegeleider(QWidget* parent, TDataSet& contract, TDataSet& bedrijven, const QString& veld)
{
    if (!contract.Active() || contract.FieldByName(S("LC_BEDRIJF_FK"))->IsNull())
        return false;
    const int id = contract.FieldByName(S("LC_BEDRIJF_FK"))->AsInteger();
    if (!bedrijven.Active())
        bedrijven.Open();
    // The filter is lifted so that a hidden company can be found too, and it stays off afterwards,
    // also when the dialog is cancelled.
    bedrijven.SetFiltered(false);
    if (!bedrijven.Locate(S("BD_ID"), id))
        Qumoutils::RaiseClientError(S("Bedrijf met ID %d niet gevonden"), {id});
    TSelectbegeleiderForm dialog(parent);
    const auto waarde = [&bedrijven](const QString& naam) { return bedrijven.FieldByName(naam)->AsString(); };
    for (int n = 1; n <= 5; ++n) {
        dialog.SetBegeleider(n, waarde(S("BD_BEGELEIDER%1").arg(n)));
        dialog.SetBegeleiderTel(n, waarde(S("BD_BEGELEIDERTEL%1").arg(n)));
        dialog.SetBegeleiderEmail(n, waarde(S("BD_BEGELEIDERMAIL%1").arg(n)));
    }
    dialog.SetBegeleider(6, waarde(S("BD_MENTOR")));
    dialog.SetBegeleiderTel(6, waarde(S("BD_MENTORTEL")));
    dialog.SetBegeleiderEmail(6, waarde(S("BD_MENTOREMAIL")));
    dialog.SetSelectedBegeleider(contract.FieldByName(veld)->AsString());
    if (dialog.ShowModal() != mrOk)
        return false;
    NaarEdit(contract);
    QString tel = S("LC_MENTORTEL");
    QString mail = S("LC_MENTORMAIL");
    // The last character of the name field selects its companions: "LC_BEGELEIDER3" gives
    // "LC_BEGELEIDERTEL3" and "LC_BEGELEIDERMAIL3". The mentor's fields carry no number and keep
    // the names set above.
    if (veld != S("LC_MENTOR")) {
        tel = S("LC_BEGELEIDERTEL") + veld.right(1);
        mail = S("LC_BEGELEIDERMAIL") + veld.right(1);
    }
    contract.FieldByName(veld)->SetAsString(dialog.SelectedBegeleider());
    contract.FieldByName(tel)->SetAsString(dialog.SelectedBegeleiderTel());
    contract.FieldByName(mail)->SetAsString(dialog.SelectedBegeleiderEmail());
    return true;
}

QString PersoneelFilter(int bit)
{
    // The shift is done in 64 bits so that high bit numbers do not overflow an int. Bit 27 gives
    // "BITAND(DV_FLAGS, 134217728) <> 0".
    return bit == 0 ? QString() : S("BITAND(DV_FLAGS, %1) <> 0").arg(qint64(1) << bit);
}

QString GroepFilter(TDataSet& contract)
{
    if (!contract.Active())
        return {};
    const QString van = contract.FieldByName(S("LC_VAN"))->AsString();
    const QString tot = contract.FieldByName(S("LC_TOT"))->AsString();
    if (van.isEmpty() || tot.isEmpty())
        return {};
    // Two periods overlap when each starts no later than the other ends; a curriculum that ends on
    // the contract's first day still counts.
    return Sysutils::Format(S("(CU_TOT >= '%s') AND (CU_VAN <= '%s')"), {van, tot});
}

QStringList TelefoonVelden()
{
    QStringList velden{S("LC_MENTORTEL")};
    for (int i = 1; i <= 5; ++i)
        velden << S("LC_BEGELEIDERTEL%1").arg(i);
    return velden;
}

QStringList MailVelden()
{
    QStringList velden{S("LC_MENTORMAIL")};
    for (int i = 1; i <= 5; ++i)
        velden << S("LC_BEGELEIDERMAIL%1").arg(i);
    return velden;
}

void ControleerMailVelden(TDataSet& contract)
{
    // The assignment replaces an OnValidate handler that one of these fields already had.
    for (const QString& veld : MailVelden())
        contract.FieldByName(veld)->OnValidate = [](TField& field) {
            const QString mail = field.AsString();
            if (mail.isEmpty())
                return;
            const QString fout = TQumoEmail::CheckEmail(mail);
            if (!fout.isEmpty())
                Qumoutils::RaiseClientError(fout);
        };
}

void FormatteerTelefoon(TField& field, bool formatteren, bool& bezig)
{
    if (!formatteren || bezig)
        return;
    // The rollback resets bezig on leaving the scope, even by an exception, so a failed write does
    // not block later formatting.
    const QScopedValueRollback<bool> guard(bezig, true);
    const QString formatted = Omrekening::ChangePhoneFormat(field.AsString());
    if (formatted != field.AsString())
        field.SetAsString(formatted);
}

void VernieuwVrijeParams(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    for (const char* type : {"LCVP1", "LCVP2"}) {
        TQumoParamClientDataset lijst(S(type), connection);
        lijst.RefreshCache();
    }
}

// Must have run before ActieveBedrijven filters, since that filter names this field. BD_FLAGS 5
// counts as active, 4 does not.
void MaakActiefVeld(TDataSet& bedrijven)
{
    bedrijven.AddCalcField(S("BD_ACTIEF"), TFieldType::ftBoolean);
    bedrijven.OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("BD_ACTIEF"))->SetAsBoolean((dataSet.FieldByName(S("BD_FLAGS"))->AsInteger() & 1) != 0);
    };
}

// KiesBegeleider, and NeemBedrijfCodesOver when it has to search, switch this filter off; call
// this again to limit the list once more.
void ActieveBedrijven(TDataSet& bedrijven, bool aan)
{
    if (!bedrijven.Active())
        return;
    if (aan) {
        bedrijven.SetFilter(S("BD_ACTIEF"));
        bedrijven.SetFiltered(true);
    } else {
        bedrijven.SetFiltered(false);
    }
}

} // namespace Contractregels
