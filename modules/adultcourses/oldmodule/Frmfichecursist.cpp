/*
 * Edits a participant as one row, although the address and the adult-education data are kept in
 * rows of their own. When the main data set opens, BindFields hangs titles, checks and change
 * handlers on its fields; these keep birth date, unknown-date mark, national number, account and
 * BIC in step. BeforePost repeats the number check, and once the row is applied AfterApplied
 * writes the two side rows and, for a new participant, refreshes the master list and goes to the
 * new entry. The settings frame at the end switches the number check on and off.
 */
#include "Frmfichecursist.h"

#include "Adminprefs.h"
#include "Cursrapporten.h"
#include "Dlgselectbic.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Vwogeboorteplaats.h"
#include "checks/Bankiban.h"
#include "checks/Insz.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPCursistFiche";
constexpr auto cAdresProvider = "DSPCursistFicheAdres";
constexpr auto cAdresTypeProvider = "DSPCursistFicheAdresType";
constexpr auto cCVOProvider = "DSPCursistFicheCVO";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
constexpr auto cGemeenteProvider = "DSPSelectGemeenteLand";
constexpr auto cCodeProvider = "ParmDropDown";

// Compared as text with NA_NISCODE, so the leading zeros count. It gives a new participant the
// default nationality.
constexpr auto cBelgie = "00150";
// A bit number, not a mask: the test shifts 1 by it, which gives 65536. It has to stay equal to
// the bit of "CBWeigertRR" in the table below.
constexpr int cBitWeigertRR = 16;

// One check box on one bit of LL_FLAGS; Name becomes the object name of the box.
struct TVlag
{
    int Bit;
    const char* Caption;
    const char* Name;
};

// The free-field screen uses bits 1 to 10 of the same LL_FLAGS column for its free flags, so a new
// entry here must stay clear of those.
const TVlag cVlaggen[] = {{11, "Carpooling", "CBCarpooling"},
                          {12, "Mag in mailing", "CBMailing"},
                          {13, "Cursist in intake zending ?", "CBIntakeZending"},
                          {14, "Intake gegevens in zending cursus aanbod ?", "CBIntakeAanbod"},
                          {15, "Ploegensysteem", "CBPloegensysteem"},
                          {16, "Cursist weigert RR mee te delen", "CBWeigertRR"},
                          {18, "RVA C98", "CBRVAC98"},
                          {23, "Toestemming beeldmateriaal", "CBToestemmingBeeldmateriaal"}};

// The editors in the Zerozu colour and in the M@trix colour.
constexpr const char* cZerozuEditors[] = {"EDNaam",     "EDVoornaam",      "EDStraat",          "EDNummer",
                                          "EDBus",      "LENationaliteit", "LENationaliteitCode", "EDGeboortedatum",
                                          "CBGeslacht", "EDRijksregisternr", "EDBisnummer",     "LCSocEcStatuut",
                                          "LCOpleidingsniveau"};
// The names have to match the object names given in BuildControls. A name that is not found is
// passed over without a message, and its editor just stays uncoloured.
constexpr const char* cMatrixEditors[] = {"EDTelefoon", "LEGebPostcode", "LEGebGemeente"};

QString Achtergrond(TColor kleur)
{
    // QColor::name gives the "#rrggbb" form, so pure red becomes "background-color: #ff0000;".
    return S("background-color: %1;").arg(Iscolor::ColorToQColor(kleur).name());
}

bool Leeg(const TField* field)
{
    // Spaces alone count as empty, but a number 0 reads as "0" and counts as filled, so a flag
    // field already at 0 is left alone.
    return field->IsNull() || field->AsString().trimmed().isEmpty();
}

} // namespace

TFicheCursistForm::TFicheCursistForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Curs Cursist Fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseCursInstellingForm"));

    FFiche = CreateClientDataSet(S(cProvider), S("CDSCursistFiche"));
    FFiche->SetIDField(S("LL_ID"));
    FFiche->SetChangedByField(S("LL_VERANDERDDOOR"));
    FFiche->SetChangedOnField(S("LL_VERANDERDOP"));
    FDSFiche = CreateDataSource(FFiche);
    SetMainDataSource(FDSFiche);
    SetMasterKey(FFiche, S("LL_ID"));
    // The handlers live on the fields, so they are set each time the data set has opened.
    FFiche->AfterOpen = [this](TDataSet& dataSet) { BindFields(dataSet); };
    FFiche->AfterInsert = [this](TDataSet& dataSet) { AfterInsert(dataSet); };
    FFiche->BeforePost = [this](TDataSet& dataSet) {
        // Noted before the post, because the data set has left the insert state by the time
        // AfterApplied has to know whether the participant is new.
        FIngevoegd = dataSet.State() == dsInsert;
        BeforePost(dataSet);
    };
    // The side rows carry the participant's key, so they are written after the main row has been
    // applied and not while it is being posted.
    FFiche->AddAppliedNotification([this](TQumoClientDataSet&) { AfterApplied(); });

    FNationaliteiten = CreateClientDataSet(S(cNationaliteitProvider), S("CDSSelectNationaliteit"));
    FNationaliteiten->SetIndexFieldNames(S("NA_OMSCHRIJVING"));
    FGemeenten = CreateClientDataSet(S(cGemeenteProvider), S("CDSSelectGemeenteLand"));
    FDSGemeenten = CreateDataSource(FGemeenten);
    // One data set serves every code table; StandaardCode sets the type and reopens it.
    FCodes = CreateClientDataSet(S(cCodeProvider), S("CDSCode"));
    // The three data sets from here on have no data source and no controls. They are opened
    // briefly in SchrijfAdres and SchrijfCVO to compare and write the side rows.
    FAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    FAdres->SetIDField(S("LA_ID"));
    FAdresType = CreateClientDataSet(S(cAdresTypeProvider), S("CDSAdresType"));
    FCVO = CreateClientDataSet(S(cCVOProvider), S("CDSCVO"));
    FCVO->SetIDField(S("CLL_ID"));

    AddFormLink(S("Beheer ID kaarten"), S("Beheer ID kaarten"), S("TLeerlingCardDefForm"));
    AddReportDef(S("Fiche"), S("OSPCursistenFiche.arf"), true);
    AddReportDef(S("RVA C98"), S("rvac98.arf"));
    SetSaveOnPrint(true);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    SetRecordDescriptionEvent(FFiche, [](TDataSet&) { return S("Cursist fiche"); });
    BuildControls();
}

TSettingsFrameClass TFicheCursistForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TFicheCursistPrefsFrame>(S("TFicheCursistPrefsFrame"));
}

// The local helpers create an editor, name it and bind it to the main data set. The object names
// matter: the colour lists find the editors by them, so colouring comes after all editors are
// made.
void TFicheCursistForm::BuildControls()
{
    auto* bar = Named<QToolBar>(S("TBFiche"), this);
    bar->addActions(RecordActions());

    const auto label = [this](const char* field) {
        auto* l = new TQumoFieldLabel(this);
        l->Bind(FDSFiche, S(field));
        return l;
    };
    const auto edit = [&](QFormLayout* form, const char* field, const char* name) {
        auto* editor = Named<TQumoDBEdit>(S(name), this);
        editor->Bind(FDSFiche, S(field));
        form->addRow(label(field), editor);
        return editor;
    };
    // Unlike edit and code, this helper adds no row to a form, so that the caller can put two
    // lookups side by side under one label.
    const auto lookup = [&](const char* field, const char* name, TDataSet* lijst, const char* id,
                            const char* tekst) {
        auto* editor = Named<TQumoLookupEdit>(S(name), this);
        editor->SetLookupDataSet(lijst, S(id), S(tekst));
        editor->Bind(FDSFiche, S(field));
        return editor;
    };
    const auto code = [&](QFormLayout* form, const char* field, const char* type, const char* name) {
        auto* combo = Named<TQumoParamLookupCombo>(S(name), this);
        combo->SetParamType(S(type));
        combo->Bind(FDSFiche, S(field));
        form->addRow(label(field), combo);
        return combo;
    };
    // Puts an editor and a button in one box, so that both fit in the single field column of the
    // form layout. The click handler is moved into the connection and cannot be used again
    // afterwards.
    const auto metKnop = [&](QFormLayout* form, const char* field, const char* name, const char* knopNaam,
                             const QString& hint, int glyph, std::function<void()> klik) {
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto* editor = Named<TQumoDBEdit>(S(name), box);
        editor->Bind(FDSFiche, S(field));
        auto* knop = Named<QToolButton>(S(knopNaam), box);
        knop->setToolTip(hint);
        knop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(glyph)))));
        connect(knop, &QToolButton::clicked, this, Guarded(std::move(klik)));
        boxLayout->addWidget(editor, 1);
        boxLayout->addWidget(knop);
        form->addRow(label(field), box);
    };

    // Identity and birth.
    auto* identiteit = new QGroupBox(S("Identiteit"), this);
    auto* links = new QFormLayout(identiteit);
    // The key ties the address and adult-education rows to the participant, so it is shown but not
    // edited.
    edit(links, "LL_ID", "EDID")->setReadOnly(true);
    edit(links, "LL_NAAM", "EDNaam");
    edit(links, "LL_VOORNAAM", "EDVoornaam");
    edit(links, "LL_VOORNAAM2", "EDVoornaam2");
    {
        auto* datum = Basescreens::DateBox(this, S("EDGeboortedatum"));
        datum->Bind(FDSFiche, S("LL_GEBOORTEDATUM"));
        links->addRow(label("LL_GEBOORTEDATUM"), datum);
    }
    auto* ongekend = Named<TQumoDBCheckBox>(S("CBGeboortedatumOngekend"), this);
    ongekend->setText(S("Geboortedatum ongekend"));
    // The field holds the texts "+" and "-", and the birth date handlers and the number check
    // compare with "+".
    ongekend->SetValueChecked(S("+"));
    ongekend->SetValueUnchecked(S("-"));
    ongekend->Bind(FDSFiche, S("LL_GEBOORTEDATUMONGEKEND"));
    links->addRow(QString(), ongekend);
    // Both editors are bound to the same key field and read the same list, one by postal code and
    // one by name. A choice in either one therefore sets the municipality for both.
    TQumoLookupEdit* gebPostcode = lookup("LL_GEBOORTEGEMEENTE_FK", "LEGebPostcode", FGemeenten, "GM_ID", "GM_POSTNUMMER");
    TQumoLookupEdit* gebGemeente = lookup("LL_GEBOORTEGEMEENTE_FK", "LEGebGemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    {
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(gebPostcode);
        boxLayout->addWidget(gebGemeente, 1);
        links->addRow(label("LL_GEBOORTEGEMEENTE_FK"), box);
    }
    // Each control is captured by its own pointer, because the search uses the field that this
    // control displays.
    for (TQumoLookupEdit* control : {gebPostcode, gebGemeente})
        control->OnSearch = [this, control](qint64& gekozen) { return ZoekGeboortegemeente(control, gekozen); };
    auto* geslacht = Named<TQumoDBComboBox>(S("CBGeslacht"), this);
    // The first list is what the user sees, the second what is stored, in the same order: "Vrouw"
    // is stored as "V".
    geslacht->SetItems({S("Man"), S("Vrouw")}, {S("M"), S("V")});
    geslacht->Bind(FDSFiche, S("LL_GESLACHT"));
    links->addRow(label("LL_GESLACHT"), geslacht);
    {
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(lookup("LL_NATIONALITEIT_FK", "LENationaliteitCode", FNationaliteiten, "NA_ID", "NA_NISCODE"));
        boxLayout->addWidget(lookup("LL_NATIONALITEIT_FK", "LENationaliteit", FNationaliteiten, "NA_ID", "NA_OMSCHRIJVING"), 1);
        links->addRow(label("LL_NATIONALITEIT_FK"), box);
    }
    edit(links, "LL_RIJKSREGISTERNR", "EDRijksregisternr");
    edit(links, "LL_BISNUMMER", "EDBisnummer");
    code(links, "CLL_OPLEIDINGSNIVEAU_FKP", "OPLN", "LCOpleidingsniveau");
    code(links, "CLL_SOCECSTATUUT_FKP", "SOST", "LCSocEcStatuut");

    // Address and contact.
    auto* contact = new QGroupBox(S("Adres en contact"), this);
    auto* rechts = new QFormLayout(contact);
    edit(rechts, "LA_STRAAT", "EDStraat");
    edit(rechts, "LA_STRAATNR", "EDNummer");
    edit(rechts, "LA_STRAATBUS", "EDBus");
    auto* gemeente = Named<TSelectGemeenteFrame>(S("FraAdresGemeente"), this);
    gemeente->Bind(FDSFiche, S("LA_GEMEENTE_FK"));
    rechts->addRow(gemeente);
    edit(rechts, "LA_TELEFOON", "EDTelefoon");
    edit(rechts, "LL_GSM", "EDGsm");
    edit(rechts, "LL_EMAIL", "EDEmail");
    edit(rechts, "LL_NUMMERPLAAT", "EDNummerplaat");
    metKnop(rechts, "LL_BANKREKENING", "EDBankrekening", "BIBAN", S("Belgisch rekeningnummer omzetten naar IBAN"), 16,
            [this] { IBANFromBBAN(); });
    metKnop(rechts, "LL_BANKREKENINGBIC", "EDBIC", "BBIC", S("BIC selecteren uit een lijst"), 10,
            [this] { SelectBIC(); });

    // The yes/no facts.
    auto* vlaggen = new QGroupBox(S("Vlaggen"), this);
    auto* vlagLayout = new QVBoxLayout(vlaggen);
    // All boxes are bound to the one LL_FLAGS field, each to its own bit, so a click changes the
    // field as a whole and fires its OnChange.
    for (const TVlag& vlag : cVlaggen) {
        auto* box = Named<TQumoDBCheckFlags>(S(vlag.Name), this);
        box->setText(S(vlag.Caption));
        box->Bind(FDSFiche, S("LL_FLAGS"), vlag.Bit);
        vlagLayout->addWidget(box);
    }
    vlagLayout->addStretch();

    // A style sheet is set on the widget found by name, which works only now that the editors
    // exist.
    for (const char* name : cZerozuEditors)
        if (auto* widget = findChild<QWidget*>(S(name)))
            widget->setStyleSheet(Achtergrond(Adminprefs::ZerozuKleur()));
    for (const char* name : cMatrixEditors)
        if (auto* widget = findChild<QWidget*>(S(name)))
            widget->setStyleSheet(Achtergrond(Adminprefs::MatrixKleur()));

    auto* grid = new QGridLayout;
    grid->addWidget(identiteit, 0, 0);
    grid->addWidget(contact, 0, 1);
    grid->addWidget(vlaggen, 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(grid);
    layout->addStretch();
}

// Gives the fields their titles, required marks and rules after each opening. A typed value passes
// OnSetText, then OnValidate, which can refuse it, then OnChange, so the change handlers work with
// values that were accepted.
void TFicheCursistForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_ID", "Leerling ID"},
                              {"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"LL_VOORNAAM2", "Andere voornamen"},
                              {"LL_GEBOORTEDATUM", "Geboortedatum"},
                              {"LL_GEBOORTEDATUMONGEKEND", "Geboortedatum onbekend"},
                              {"LL_GEBOORTEGEMEENTE_FK", "Geboortegemeente"},
                              {"LL_GESLACHT", "Geslacht"},
                              {"LL_NATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                              {"LL_BISNUMMER", "Bisnummer"},
                              {"LL_EMAIL", "Email"},
                              {"LL_GSM", "GSM"},
                              {"LL_NUMMERPLAAT", "Nummerplaat"},
                              {"LL_BANKREKENING", "Bankrekening (IBAN)"},
                              {"LL_BANKREKENINGBIC", "BIC"},
                              {"LL_FLAGS", "Vlaggen"},
                              {"LA_STRAAT", "Straat"},
                              {"LA_STRAATNR", "Nr"},
                              {"LA_STRAATBUS", "Bus"},
                              {"LA_TELEFOON", "Telefoon"},
                              {"LA_GEMEENTE_FK", "Gemeente"},
                              {"CLL_OPLEIDINGSNIVEAU_FKP", "Opleidingsniveau"},
                              {"CLL_SOCECSTATUUT_FKP", "Soc. Econ. Statuut"}});
    dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    for (const char* name : {"LL_NAAM", "LL_VOORNAAM", "LL_GEBOORTEDATUM", "LL_GEBOORTEDATUMONGEKEND",
                             "LL_GEBOORTEGEMEENTE_FK", "LL_GESLACHT", "LL_NATIONALITEIT_FK", "LL_FLAGS"})
        dataSet.FieldByName(S(name))->SetRequired(true);
    // The address and the adult-education data are written through their
    // own rows (AfterApplied): the file edits them here.
    for (const char* name : {"LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS", "LA_GEMEENTE_FK", "LA_TELEFOON",
                             "CLL_OPLEIDINGSNIVEAU_FKP", "CLL_SOCECSTATUUT_FKP"})
        dataSet.FieldByName(S(name))->SetReadOnly(false);

    // These two handlers call each other through the fields they set; FGeboortedatumWijzigt stops
    // the mark from moving a date that is being changed.
    dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->OnChange = [this](TField& f) { GeboortedatumChange(f); };
    dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->OnChange = [this](TField& f) { GeboortedatumOngekendChange(f); };
    // Setting bit 16, mask 65536, wipes the national number, since the participant refuses to give
    // it. The number is touched only when it is filled, which avoids a needless change; the bis
    // number stays.
    dataSet.FieldByName(S("LL_FLAGS"))->OnChange = [](TField& f) {
        if ((f.AsInteger() & (1 << cBitWeigertRR)) == 0)
            return;
        TField* rr = f.DataSet()->FieldByName(S("LL_RIJKSREGISTERNR"));
        if (!rr->AsString().isEmpty())
            rr->SetAsString(QString());
    };
    // Empty numbers are accepted, and so is any number while the check is switched off in the
    // settings. BeforePost checks again, because birth date, sex or the unknown mark may change
    // after the number was typed.
    for (const char* name : {"LL_RIJKSREGISTERNR", "LL_BISNUMMER"})
        dataSet.FieldByName(S(name))->OnValidate = [this](TField& f) {
            if (FDoeControleRR && !f.AsString().trimmed().isEmpty())
                ControleINSZ(f);
        };
    TField* mail = dataSet.FieldByName(S("LL_EMAIL"));
    // An empty address passes. CheckEmail returns the error text, and an empty text means the
    // address is accepted.
    mail->OnValidate = [](TField& field) {
        const QString adres = field.AsString().trimmed();
        if (adres.isEmpty())
            return;
        const QString fout = TQumoEmail::CheckEmail(adres);
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
    // The account shows in groups of four when it is a valid IBAN and is
    // kept compact.
    TField* rekening = dataSet.FieldByName(S("LL_BANKREKENING"));
    // TryCheckIban returns an error text, so empty means valid. An account that is not a valid
    // IBAN is shown just as it is stored.
    rekening->OnGetText = [](TField& field, QString& text, bool) {
        text = field.AsString();
        if (!text.isEmpty() && Bankiban::TryCheckIban(text).isEmpty())
            text = Bankiban::FormatIban(text);
    };
    // Undoes the grouping of OnGetText: "BE68 5390 0754 7034" is stored as "BE68539007547034", so
    // the checks and the BIC lookup get the compact form.
    rekening->OnSetText = [](TField& field, const QString& text) { field.SetAsString(Bankiban::TrimIban(text)); };
    rekening->OnValidate = [](TField& field) {
        if (!field.AsString().isEmpty())
            Bankiban::CheckIban(field.AsString());
    };
    rekening->OnChange = [this](TField& f) { BankrekeningChange(f); };
}

void TFicheCursistForm::InitDataModule()
{
    // The lists come first: AfterInsert needs the nationalities for its default, and SchrijfAdres
    // needs the municipalities for the postal code and name.
    for (TQumoClientDataSet* lijst : {FNationaliteiten, FGemeenten})
        lijst->Open();
    // Without a master browser nothing else chooses a participant, so the data set is opened here.
    // With a master it is left alone at this point.
    if (!FFiche->Active() && MasterBrowserSource() == nullptr)
        FFiche->Open();
}

// --- the master's context

QVariant TFicheCursistForm::MasterWaarde(const QString& field) const
{
    // The chain may have no source with this field, or one that is closed or empty. Each of these
    // cases gives an invalid QVariant, so callers need a single isValid test.
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), field);
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active()
        || source->DataSet()->IsEmpty())
        return QVariant();
    // A null in the field also becomes an invalid QVariant, so it cannot pass for an ID of 0.
    TField* f = source->DataSet()->FindField(field);
    return f == nullptr || f->IsNull() ? QVariant() : f->Value();
}

QVariant TFicheCursistForm::InstellingID() const
{
    return MasterWaarde(S("IS_ID"));
}

QVariant TFicheCursistForm::SchoolID() const
{
    return MasterWaarde(S("SC_ID"));
}

// --- new rows and the field rules

QVariant TFicheCursistForm::StandaardCode(const QString& type)
{
    // Closed before the parameter is set, so that Open reads the table of this type and not the
    // rows of the previous one.
    FCodes->Close();
    FCodes->ParamByName(S("P_TYPE"))->SetAsString(type);
    FCodes->Open();
    // The default entry of a code table is the one with code "?". A table without it yields no
    // usable value, which AfterInsert tests for.
    const QVariant id = FCodes->Lookup(S("P_CODE"), S("?"), S("P_ID"));
    FCodes->Close();
    return id;
}

// Fills in defaults for a new participant, but only in fields that are still empty, so values
// already put in the row are kept.
void TFicheCursistForm::AfterInsert(TDataSet& dataSet)
{
    const auto leeg = [&dataSet](const char* name) { return Leeg(dataSet.FieldByName(S(name))); };
    if (leeg("LL_FLAGS"))
        dataSet.FieldByName(S("LL_FLAGS"))->SetAsInteger(0);
    if (leeg("LL_GESLACHT"))
        dataSet.FieldByName(S("LL_GESLACHT"))->SetAsString(S("M"));
    if (leeg("LL_GEBOORTEDATUMONGEKEND"))
        dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->SetAsString(S("-"));
    // Without an open nationality list, or without the code in it, the field stays empty and the
    // user has to choose, as it is required.
    if (leeg("LL_NATIONALITEIT_FK") && FNationaliteiten->Active()) {
        const QVariant belg = FNationaliteiten->Lookup(S("NA_NISCODE"), S(cBelgie), S("NA_ID"));
        if (belg.isValid() && !belg.isNull())
            dataSet.FieldByName(S("LL_NATIONALITEIT_FK"))->SetValue(belg);
    }
    // The code tables' default entries.
    const std::pair<const char*, const char*> codes[] = {{"CLL_OPLEIDINGSNIVEAU_FKP", "OPLN"},
                                                         {"CLL_SOCECSTATUUT_FKP", "SOST"}};
    // Each type is a separate opening of FCodes, done only when the field still needs a value.
    for (const auto& [veld, type] : codes)
        if (leeg(veld)) {
            const QVariant standaard = StandaardCode(S(type));
            if (standaard.isValid() && !standaard.isNull())
                dataSet.FieldByName(S(veld))->SetValue(standaard);
        }
}

// Keeps the unknown mark in line with a changed date and warns about a young participant. Born on
// 2 June 2012, a participant gets the warning on 1 June 2024, because adding 144 months gives 2
// June 2024; one day later the warning is gone.
void TFicheCursistForm::GeboortedatumChange(TField& field)
{
    TField* ongekend = FFiche->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"));
    const QDate datum = field.AsDate();
    // While this is set, GeboortedatumOngekendChange returns at once. The scope guard clears it on
    // every way out, also when an assignment raises an error.
    FGeboortedatumWijzigt = true;
    const auto klaar = qScopeGuard([this] { FGeboortedatumWijzigt = false; });
    // An unknown date is kept as 1 January of its year. With the mark at "+" and 1 January 1980 in
    // the field, entering 15 March 1980 turns the mark to "-", while 1 January 1981 leaves it at
    // "+".
    if (ongekend->AsString().trimmed().isEmpty())
        ongekend->SetAsString(S("-"));
    else if (ongekend->AsString() == QLatin1String("+") && (datum.month() != 1 || datum.day() != 1))
        ongekend->SetAsString(S("-"));
    // Fewer than 144 whole months: a warning, the date stands.
    if (datum.isValid() && datum.addMonths(144) > QDate::currentDate())
        Qumodlg::MessageDlg(S("De cursist is te jong"), mtWarning, {mbOK});
}

// The other direction: marking the date as unknown brings it to 1 January. Taking the mark away
// leaves the date as it is.
void TFicheCursistForm::GeboortedatumOngekendChange(TField& field)
{
    if (FGeboortedatumWijzigt || field.AsString() != QLatin1String("+"))
        return;
    TField* datum = FFiche->FieldByName(S("LL_GEBOORTEDATUM"));
    // A date that is already 1 January has the right form, so it is not assigned again.
    if (!datum->IsNull() && datum->AsDate().month() == 1 && datum->AsDate().day() == 1)
        return;
    FGeboortedatumWijzigt = true;
    const auto klaar = qScopeGuard([this] { FGeboortedatumWijzigt = false; });
    // The year is kept: 15 March 1980 becomes 1 January 1980. Without a date the year 9999 is
    // filled in, so the required field has a value.
    datum->SetAsDate(datum->IsNull() ? QDate(9999, 1, 1) : QDate(datum->AsDate().year(), 1, 1));
}

// Checks a national or bis number against the birth date, sex and unknown mark of the current row.
// It depends on those fields and not on the number alone, which is why it runs when the number is
// typed and again before the post.
void TFicheCursistForm::ControleINSZ(const TField& field)
{
    const TInszresult result = TINSZ::ControleINSZNummerErr(
        field.AsString().trimmed(), FFiche->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(),
        FFiche->FieldByName(S("LL_GESLACHT"))->AsString(),
        FFiche->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString() == QLatin1String("+"));
    // An empty error code means the number fits. Otherwise the text goes to the user as a client
    // error, and that stops the entry or the post.
    if (!result.Foutcode.isEmpty())
        Qumoutils::RaiseClientError(result.Foutcode.trimmed());
}

// Fills in the BIC that goes with a new account. An emptied account, or a bank for which no BIC is
// found, leaves the BIC field as it was.
void TFicheCursistForm::BankrekeningChange(TField& field)
{
    const QString iban = field.AsString();
    if (iban.isEmpty())
        return;
    // The bank data hang on the administration's data module. In a session with another data
    // module the cast gives nullptr, and the BIC has to be chosen by hand.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    TIBANData* banken = session != nullptr ? session->GetIBanData() : nullptr;
    if (banken == nullptr)
        return;
    const QString bic = banken->BIBANToBIC(iban);
    if (!bic.isEmpty())
        FFiche->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(bic);
}

bool TFicheCursistForm::ZoekGeboortegemeente(TQumoLookupEdit* control, qint64& id)
{
    // The field the control displays is passed along, so a search from the postal code box and one
    // from the name box differ in that field. The chosen key comes back in id.
    return Vwogeboorteplaats::Zoek(window(), FDSGemeenten, FGemeenten, control->DisplayField(),
                                   {S("Selecteer de geboorteplaats")}, id);
}

void TFicheCursistForm::SelectBIC()
{
    TSelectBICForm dialog(this);
    dialog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    // The current BIC goes into the dialog first; it is replaced only when the dialog is closed
    // with OK.
    dialog.SetBIC(FFiche->FieldByName(S("LL_BANKREKENINGBIC"))->AsString());
    if (dialog.ShowModal() != mrOk)
        return;
    // A field can be set only in edit or insert state. A row already being edited or inserted
    // stays in that state.
    if (FFiche->State() == dsBrowse)
        FFiche->Edit();
    FFiche->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(dialog.GetBIC());
}

void TFicheCursistForm::IBANFromBBAN()
{
    // An empty result means there is nothing to fill in, and the row is not put in edit state for
    // it.
    const QString iban = GetIBANFromBBAN(QString());
    if (iban.isEmpty())
        return;
    if (FFiche->State() == dsBrowse)
        FFiche->Edit();
    // The assignment fires the field's own rules, so the new account is checked and its BIC looked
    // up just as when it is typed.
    FFiche->FieldByName(S("LL_BANKREKENING"))->SetAsString(Bankiban::TrimIban(iban));
}

void TFicheCursistForm::BeforePost(TDataSet& dataSet)
{
    if (!FDoeControleRR)
        return;
    // Both numbers are checked against the row as it will be stored. If the birth date was changed
    // after a number was accepted, the mismatch comes out here and the error stops the post.
    for (const char* name : {"LL_RIJKSREGISTERNR", "LL_BISNUMMER"}) {
        const TField* nummer = dataSet.FieldByName(S(name));
        if (!nummer->AsString().trimmed().isEmpty())
            ControleINSZ(*nummer);
    }
}

// --- the rows beside the participant

namespace {

bool Gelijk(const QVariant& a, const QVariant& b)
{
    // Null, invalid and empty text count as the same "nothing", so an untouched empty editor does
    // not look like a change against a null column. Other values are compared as text: a number 12
    // and the text "12" are equal.
    const bool leegA = a.isNull() || !a.isValid() || a.toString().isEmpty();
    const bool leegB = b.isNull() || !b.isValid() || b.toString().isEmpty();
    return (leegA && leegB) || (!leegA && !leegB && a.toString() == b.toString());
}

} // namespace

// Finishes a save: the side rows first, then the list for a new participant. The values come from
// the main data set, which still stands on the saved row.
void TFicheCursistForm::AfterApplied()
{
    if (!FFiche->Active() || FFiche->IsEmpty())
        return;
    const QVariant leerling = FFiche->FieldByName(S("LL_ID"))->Value();
    SchrijfAdres(leerling);
    SchrijfCVO(leerling);
    // A change to an existing participant ends here, so the master list is not read again and
    // keeps its position.
    if (!FIngevoegd)
        return;
    FIngevoegd = false;
    // The new participant goes back to the list.
    FNieuweID = leerling.toLongLong();
    // The master may be missing, be of another kind or have no LL_ID; then there is no list to
    // update and FNieuweID alone keeps the new key.
    TDataSource* master = MasterBrowserSource();
    if (auto* lijst = master ? dynamic_cast<TQumoClientDataSet*>(master->DataSet()) : nullptr;
        lijst != nullptr && lijst->Active() && lijst->FindField(S("LL_ID")) != nullptr) {
        // The list has to be read again before Locate, since the new participant is not in the
        // rows it read earlier.
        lijst->Refresh();
        lijst->Locate(S("LL_ID"), leerling);
    }
}

// Compares the address fields of the main row with the stored address and writes only when they
// differ. The address row is read afresh for this participant, so the comparison is with what is
// stored now.
void TFicheCursistForm::SchrijfAdres(const QVariant& leerling)
{
    const auto waarde = [this](const char* name) { return FFiche->FieldByName(S(name))->Value(); };
    FAdres->Close();
    FAdres->ParamByName(S("LL_ID"))->SetValue(leerling);
    FAdres->Open();
    const char* velden[] = {"LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS", "LA_GEMEENTE_FK", "LA_TELEFOON"};
    bool gewijzigd = false;
    bool gevuld = false;
    for (const char* name : velden) {
        const QVariant nieuw = waarde(name);
        gevuld = gevuld || !Gelijk(nieuw, QVariant());
        // Without an address row only a filled field counts as a change, so a participant for whom
        // no address was entered gets no row. With a row, a cleared field counts too.
        if (FAdres->IsEmpty() ? !Gelijk(nieuw, QVariant()) : !Gelijk(nieuw, FAdres->FieldByName(S(name))->Value()))
            gewijzigd = true;
    }
    // An address that was emptied on the screen is written to the existing row as empty values;
    // the row itself stays.
    if (gewijzigd && (gevuld || !FAdres->IsEmpty())) {
        if (FAdres->IsEmpty()) {
            FAdresType->Close();
            FAdresType->Open();
            // Tested before Append, so that a missing address type does not leave a half-filled
            // new address behind.
            if (FAdresType->IsEmpty())
                Qumoutils::RaiseClientError(S("Het adrestype \"Officieel adres\" ontbreekt."));
            FAdres->Append();
            FAdres->FieldByName(S("LA_LEERLING_FK"))->SetValue(leerling);
            FAdres->FieldByName(S("LA_TYPEADRES_FKP"))->SetValue(FAdresType->FieldByName(S("P_ID"))->Value());
            FAdresType->Close();
        } else {
            FAdres->Edit();
        }
        // All five fields are written, also the ones that did not change, so the row matches the
        // screen as a whole.
        for (const char* name : velden)
            FAdres->FieldByName(S(name))->SetValue(waarde(name));
        // The texts other screens read beside the municipality.
        const QVariant gemeente = waarde("LA_GEMEENTE_FK");
        if (!gemeente.isNull() && FGemeenten->Active()) {
            FAdres->FieldByName(S("LA_POSTNUMMER"))->SetValue(FGemeenten->Lookup(S("GM_ID"), gemeente, S("GM_POSTNUMMER")));
            FAdres->FieldByName(S("LA_GEMEENTE"))->SetValue(FGemeenten->Lookup(S("GM_ID"), gemeente, S("GM_DEELGEMEENTE")));
        }
        FAdres->Post();
    }
    FAdres->Close();
}

void TFicheCursistForm::SchrijfCVO(const QVariant& leerling)
{
    // Closing first makes Open read the row for the new parameter value.
    FCVO->Close();
    FCVO->ParamByName(S("LL_ID"))->SetValue(leerling);
    FCVO->Open();
    const QVariant niveau = FFiche->FieldByName(S("CLL_OPLEIDINGSNIVEAU_FKP"))->Value();
    const QVariant statuut = FFiche->FieldByName(S("CLL_SOCECSTATUUT_FKP"))->Value();
    // The same rule as for the address: no row is made for two empty values, while an existing row
    // is also updated when a value was cleared.
    const bool gewijzigd = FCVO->IsEmpty()
                               ? !Gelijk(niveau, QVariant()) || !Gelijk(statuut, QVariant())
                               : !Gelijk(niveau, FCVO->FieldByName(S("CLL_OPLEIDINGSNIVEAU_FKP"))->Value())
                                     || !Gelijk(statuut, FCVO->FieldByName(S("CLL_SOCECSTATUUT_FKP"))->Value());
    if (gewijzigd) {
        if (FCVO->IsEmpty()) {
            FCVO->Append();
            // A new row gets the participant's key here; an existing one was found by that key and
            // needs no change.
            FCVO->FieldByName(S("CLL_LEERLING_FK"))->SetValue(leerling);
        } else {
            FCVO->Edit();
        }
        FCVO->FieldByName(S("CLL_OPLEIDINGSNIVEAU_FKP"))->SetValue(niveau);
        FCVO->FieldByName(S("CLL_SOCECSTATUUT_FKP"))->SetValue(statuut);
        FCVO->Post();
    }
    FCVO->Close();
}

// --- printing and settings

void TFicheCursistForm::DoOnGetPrintParams(QStringList& params)
{
    // Both IDs come from the master chain. Without an institution there the preferred one is used,
    // and without a school SC_ID is -1, so the list may read "#Copies=1", "IS_ID=12", "SC_ID=-1".
    const QVariant instelling = InstellingID();
    const QVariant school = SchoolID();
    params << S("#Copies=1")
           << S("IS_ID=%1").arg(instelling.isValid() ? instelling.toInt() : Adminprefs::VoorkeurInstelling())
           << S("SC_ID=%1").arg(school.isValid() ? school.toInt() : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TFicheCursistForm::GetReportFileName(const QString& reportName)
{
    return Cursrapporten::Bestand(TQumoDBForm::GetReportFileName(reportName));
}

void TFicheCursistForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Kept in a subsection of the form's own: for section "X" that is "X.Settings". Section and
    // key must be the same as in the restore below.
    ini.WriteBool(section + S(".Settings"), S("ControleRijksregisternummer"), FDoeControleRR);
}

void TFicheCursistForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The check is on when the setting was not stored before.
    FDoeControleRR = ini.ReadBool(section + S(".Settings"), S("ControleRijksregisternummer"), true);
}

// --- the preference frame

TFicheCursistPrefsFrame::TFicheCursistPrefsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    CBControleRR = new QCheckBox(S("&Controle op rijksregisternummer"), this);
    CBControleRR->setObjectName(S("CBControleRR"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBControleRR);
    layout->addStretch();
}

QString TFicheCursistPrefsFrame::GetTabCaption()
{
    return S("CVO Fiche Leerling");
}

void TFicheCursistPrefsFrame::Load()
{
    // FormAs can give nullptr; the box then keeps its state, Modified reports no change and Save
    // does nothing.
    if (auto* fiche = FormAs<TFicheCursistForm>())
        CBControleRR->setChecked(fiche->ControleRijksregisternummer());
}

bool TFicheCursistPrefsFrame::Modified()
{
    auto* fiche = FormAs<TFicheCursistForm>();
    // Compares the box with the form itself, so ticking and unticking it again counts as no
    // change.
    return fiche != nullptr && CBControleRR->isChecked() != fiche->ControleRijksregisternummer();
}

void TFicheCursistPrefsFrame::Save()
{
    // Sets the value in the open form, where it applies to the next check; writing it to the
    // settings is done by DoSaveQumoFormSettings.
    if (auto* fiche = FormAs<TFicheCursistForm>())
        fiche->SetControleRijksregisternummer(CBControleRR->isChecked());
}
