/*
 * Builds browse forms over a list of institutions, each with its own set of links to detail
 * screens. The protected constructor does the common work: captions, columns, sorting, filters,
 * report definitions and print handlers. The public constructor and the five derived forms go
 * through it and then add their links, so none of them inherits the links of another. After
 * opening, the list is placed on the preferred institution. For printing, the report name is kept
 * in FReportName first, and the print parameters are then chosen by it.
 */
#include "Frmisoverzicht.h"

#include "Frmbrowseinstelling.h"
#include "Iscolor.h"
#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"


namespace {

constexpr auto cOverzichtProvider = "DSPISOverzichtAlg";
// Used both to add the filter and to switch it on, so both calls must keep using this constant.
constexpr auto cFilterOnbekend = "Geen onbekende instelling";
// This name and the next serve twice: AddReportDef registers the reports under them and
// QumoDBFormGetPrintParams compares FReportName with them. If the two places differed, the staff
// list would be printed without its PS_Actief parameter.
constexpr auto cReportActief = "Lijst Actieve Personeelsleden per Instelling";
constexpr auto cReportNietActief = "Lijst Niet-Actieve Personeelsleden per Instelling";

// FormClass is plain text, so the compiler does not notice a misspelled form class.
struct TLink
{
    const char* Name;
    const char* FormClass;
    bool IsDefault;
};

// Passes the name to AddFormLink twice, so a link has no separate text of its own. The links are
// added in the order of the list, and each list in use here marks exactly one link as the default.
void AddLinks(TQumoDBForm& form, std::initializer_list<TLink> links)
{
    for (const TLink& link : links)
        form.AddFormLink(S(link.Name), S(link.Name), S(link.FormClass), link.IsDefault);
}

// The links of the overviews that open the institution's own screens.
constexpr std::initializer_list<TLink> cInstellingLinks = {
    {"Fiche", "TISFicheForm", true},
    {"Contact personen", "TISContactForm", false},
    {"Vestigingsplaatsen", "TVPFicheForm", false},
    {"Lokalen", "TLokaalForm", false},
};

} // namespace

// --- TISOverzichtForm

TISOverzichtForm::TISOverzichtForm(QWidget* parent)
    : TISOverzichtForm(parent, S(cOverzichtProvider), QString(), S("IS_NAAMGEBRUIKER"))
{
    AddLinks(*this, {{"Fiche", "TISFicheForm", true},
                     {"Contactpersonen", "TISContactForm", false},
                     {"Memo", "TISMemoForm", false},
                     {"Vestigingsplaatsen", "TVPFicheForm", false},
                     {"Lokalen", "TLokaalForm", false},
                     {"Gebouwen", "TBrowseGebouwPerISForm", false},
                     {"Persona configuratie", "TISPersonaConfiguratieForm", false}});
}

// Adds no links itself; a derived constructor does that in its body, once this one has finished.
// The general overview is ordered on IS_NAAMGEBRUIKER, the five variants below on IS_CODE.
TISOverzichtForm::TISOverzichtForm(QWidget* parent, const QString& providerName, const QString& masterParam,
                                   const QString& orderField)
    : TBrowseBasisForm(parent, providerName, S("IS_ID"))
{
    SetCaption(S("Struc Instellingen overzicht"));
    SetTabCaption(S("Overzicht"));
    SetGroup(S("Instellingen"));
    SetColumns({{S("IS_CODE"), S("Code")},
                {S("SC_INSTELLINGSNUMMER"), S("Instellingsnummer")},
                {S("SC_HOOFDSTRUCTUUR"), S("Hoofdstructuur")},
                {S("SC_NAAM"), S("Naam officieel")},
                {S("IS_NAAMGEBRUIKER"), S("Naam gebruiker")}});
    SetSortField(orderField);
    SetFieldsToParams({S("IS_ID")});
    SetSaveOnPrint(true);
    // The variants per IM and per SG name a parameter here. The other constructors below pass an
    // empty string, and no master key is set for them.
    if (!masterParam.isEmpty())
        SetMasterKey(CDSBrowse(), masterParam);

    TQumoClientDataSet* cds = CDSBrowse();
    // Keeps the row with IS_ID 0, the unknown institution, out of the list; it is switched on by
    // name just below. BasisOnly is defined here too, but this constructor does not switch it on.
    cds->AddNamedFilter(S(cFilterOnbekend), S("IS_ID <> 0"), true, 1);
    cds->AddNamedFilter(S("BasisOnly"), S("P_CODE IN ('111','121','211','221')"), true, 0);
    cds->SetNamedFilterActive(S(cFilterOnbekend), true);
    Iscolor::UseISColorScheme(*DBGBrowse());

    AddReportDef(S("Fiche"), S("FInst.arf"), true);
    AddReportDef(S("Lijst Instellingen"), S("OInst.arf"));
    AddReportDef(S("Lijst Cont. pers per Instelling"), S("OInstCp.arf"));
    AddReportDef(S("Lijst Personeelsleden per Instelling"), S("OInstPers.arf"));
    AddReportDef(S(cReportActief), S("OInstAPers.arf"));
    AddReportDef(S(cReportNietActief), S("OInstNAPers.arf"));
    // Has to run before the print parameters are built, as they depend on FReportName. An empty
    // name is replaced by the default report's name, so that the later comparison works on a real
    // one.
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        FReportName = reportName.isEmpty() ? DefaultReportName() : reportName;
        return true;
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) { QumoDBFormGetPrintParams(params); };
}

TISOverzichtForm::~TISOverzichtForm() = default;

void TISOverzichtForm::DoAfterOpen()
{
    QumoDBFormAfterOpenDatasets();
}

void TISOverzichtForm::QumoDBFormAfterOpenDatasets()
{
    Frmbrowseinstelling::LocateVoorkeurInstelling(*CDSBrowse());
}

// With the active staff list and an IM_ID parameter of 12, the list gets "PS_Actief=+" and
// "IM_ID=12". The report "Fiche" on a dataset without that parameter adds nothing, because
// FindParam then yields null.
void TISOverzichtForm::QumoDBFormGetPrintParams(QStringList& params)
{
    // The staff lists of an institution: the active members or the others.
    if (FReportName == S(cReportActief))
        params << S("PS_Actief=+");
    else if (FReportName == S(cReportNietActief))
        params << S("PS_Actief=-");
    // The overview of a governing body prints that body's institutions.
    if (TParam* im = CDSBrowse()->FindParam(S("IM_ID")))
        params << S("IM_ID=%1").arg(im->AsString());
}

// --- the variants

TISOverzichtIMForm::TISOverzichtIMForm(QWidget* parent)
    : TISOverzichtForm(parent, S("DSPISOverzichtIM"), S("IM_ID"), S("IS_CODE"))
{
    SetCaption(S("Struc Inrichtende Macht Overzicht instellingen per IM"));
    // This list needs an IM_ID from a master, hence the overview of the governing bodies as its
    // default browser. The SG variant pairs SG_ID with TSGOverzichtForm in the same way.
    SetDefaultBrowserForm(S("TIMOverzichtForm"));
    AddLinks(*this, cInstellingLinks);
}

TISOverzichtSGForm::TISOverzichtSGForm(QWidget* parent)
    : TISOverzichtForm(parent, S("DSPISOverzichtSG"), S("SG_ID"), S("IS_CODE"))
{
    SetCaption(S("Struc Scholengemeenschappen Overzicht instellingen per SG"));
    SetDefaultBrowserForm(S("TSGOverzichtForm"));
    AddLinks(*this, cInstellingLinks);
}

TISOrganisatieForm::TISOrganisatieForm(QWidget* parent)
    : TISOverzichtForm(parent, S(cOverzichtProvider), QString(), S("IS_CODE"))
{
    SetCaption(S("Struc Organisatie Overzicht instellingen"));
    // The names are also lookup keys: the loop below finds two of these links by name. If one were
    // renamed in this list alone, FindFormLink would no longer find it and the link would stay on
    // offer.
    AddLinks(*this, {{"Klassen", "TKLFicheForm", true},
                     {"Klasgroepen", "TKGFicheForm", false},
                     {"Vakkenpakketten", "TVakkenpakketForm", false},
                     {"Ingerichte vakken", "TIngVakForm", false},
                     {"Vakkengroepen", "TVGOverzichtForm", false},
                     {"Leerplannen", "TleerplanForm", false},
                     {"Leseenheden", "TLesEenheidForm", false},
                     {"Lesgroepen", "TLesGroepForm", false},
                     {"Ingerichte adm. groepen", "TIngerichteAdmGroepForm", false}});
    // Teaching units and lesson groups are not offered from this list.
    for (const char* hidden : {"Leseenheden", "Lesgroepen"})
        if (TQumoFormLink* link = FindFormLink(S(hidden)))
            link->Available = false;
}

// Hides the IS_HEEFTDIDDIT column in this variant. The inherited step runs first, and the test on
// FindField covers a dataset that does not deliver the field.
void TISOrganisatieForm::DoAfterOpen()
{
    TISOverzichtForm::DoAfterOpen();
    if (TField* diddit = CDSBrowse()->FindField(S("IS_HEEFTDIDDIT")))
        diddit->SetVisible(false);
    // The classes' screens open on the preferred institution.
    Frmbrowseinstelling::LocateVoorkeurInstelling(*CDSBrowse());
}

TISKeuzelijstenForm::TISKeuzelijstenForm(QWidget* parent)
    : TISOverzichtForm(parent, S(cOverzichtProvider), QString(), S("IS_CODE"))
{
    SetCaption(S("Struc Keuzelijsten Overzicht instellingen"));
    // The default link leads to TISParamsForm, which in turn names this form as its default
    // browser.
    AddLinks(*this, {{"Parameters", "TISParamsForm", true},
                     {"Studiebewijzen", "TAttestenForm", false},
                     {"Standaard clausuleringen", "TClausuleringDiscimusForm", false},
                     {"Standaard teksten klassenraad", "TKlassenraadTekstenForm", false},
                     {"Competenties modulair", "TCompetentiesModulairForm", false},
                     {"Afwezigheidscodes", "TAFWEZIGHEIDSCODESFORM", false},
                     {"Bedrijven (Leerlingcontracten)", "TLijstBedrijvenForm", false},
                     {"Projecten (Leerlingcontracten)", "TProjectenForm", false},
                     {"Groepen eenheden", "TSchoolEenheidGroepForm", false},
                     {"Kaartlezers", "TCardReaderPerISForm", false},
                     {"Tijdsvensters", "TTijdsvensterform", false},
                     {"Standaard specificaties", "TSpecificatieDiscimusForm", false},
                     {"Omkadering basisonderwijs", "TOmkaderingBasisOnderwijsForm", false},
                     {"Urenpakketten (lesverdeling)", "TInstellingUrenPakketForm", false},
                     {"Urenpakketten basis", "TUrenpakketBasisForm", false}});
}

TISHulpschermenForm::TISHulpschermenForm(QWidget* parent)
    : TISOverzichtForm(parent, S(cOverzichtProvider), QString(), S("IS_CODE"))
{
    SetCaption(S("Struc Hulpschermen Overzicht instellingen"));
    // The contact link is called "Contactpersonen" here, but "Contact personen" in
    // cInstellingLinks. A lookup by name must use the spelling of the form at hand.
    AddLinks(*this, {{"Fiche", "TISFicheForm", true},
                     {"Contactpersonen", "TISContactForm", false},
                     {"Vestigingsplaatsen", "TVPFicheForm", false},
                     {"Lokalen", "TLokaalForm", false},
                     {"Overdracht klassen", "TKlasOverdrachtForm", false},
                     {"Overdracht vakkenpakketten", "TVakkenPakketOverdrachtForm", false}});
}
