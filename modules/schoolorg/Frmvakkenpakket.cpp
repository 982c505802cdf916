/*
 * Maintains the subject packages of an institution, the subjects and modules inside one package,
 * and the copying of subjects into a package from chosen subject groups. On the package screen the
 * administrative group drives the rest: choosing one fills grade, year and education form, and
 * from these follow the register abbreviation, the enabled controls and the option package lists.
 * The two detail screens are keyed on the package's VK_ID and read further package fields through
 * the master data source. The copy dialog runs one job per ticked group, after which the subjects
 * screen reloads its rows.
 */
#include "Frmvakkenpakket.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

using Schoolorgutils::Keuze;

constexpr auto cParmProvider = "ParmDropDown";
constexpr int cJobVakkenUitVakkenGroep = 121;
constexpr auto cGroep014906 = "014906";
// Both values are keys (P_ID), not level codes: AdmGroepGewijzigd compares AG_LEERJAAR_FKP with
// the first and writes the second to VK_LEERJAAR_FKP. They hold only as long as the parameter
// table keeps these ids.
constexpr qint64 cLeerjaar96 = 96;
constexpr qint64 cLeerjaar188 = 188;
// IS_FLAGS bit 20: deliberation may wait until the end of the grade.
constexpr int cUitstelDeliberatie = 1 << 20;
// These two are bit positions inside VK_VLAGGEN, unlike the constant above, which is a ready mask.
// Position 1 is tested as 1 << 1, so stored values 2 and 3 both have the postponement set.
constexpr int cVlagGetuigschrift = 0;
constexpr int cVlagUitstel = 1;

// True while the current row is being edited or inserted, the states in which a field can be
// assigned without calling Edit first.
bool Bezig(TDataSet* dataSet)
{
    return dataSet->State() == dsEdit || dataSet->State() == dsInsert;
}

} // namespace

// --- TVakkenpakketForm

TVakkenpakketForm::TVakkenpakketForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Vakkenpakketten"));
    SetTabCaption(S("Vakkenpakketten"));
    SetGroup(S("Organisatie"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));
    AddReportDef(S("Fiche vakkenpakket met vakken"), S("FVK.arf"), true);
    AddReportDef(S("Overzicht vakkenpakketten"), S("OVP.arf"));
    AddReportDef(S("lijst afkortingen"), S("ovkafk.arf"));
    // The institution comes from the query parameter, so it can be passed even without a row. The
    // package and its school year are read from the current row and are therefore left out when
    // the data set is closed or empty.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IS_ID=") + CDSVakkenpakket->ParamByName(S("IS_ID"))->AsString();
        if (CDSVakkenpakket->Active() && !CDSVakkenpakket->IsEmpty()) {
            params << S("VK_ID=") + CDSVakkenpakket->FieldByName(S("VK_ID"))->AsString();
            params << S("SJ_ID=") + CDSVakkenpakket->FieldByName(S("VK_SCHOOLJAAR_FK"))->AsString();
        }
    };

    // The parameter lists share one provider and differ only in P_Type. They are created closed;
    // DoSetMasterBrowser opens them, and until then lookups through StandaardID and Code give
    // nothing.
    const auto parm = [this](const char* type, const char* name) {
        TQumoClientDataSet* lijst = CreateClientDataSet(S(cParmProvider), S(name));
        lijst->SetReadOnly(true);
        lijst->ParamByName(S("P_Type"))->SetValue(S(type));
        lijst->SetIndexFieldNames(S("P_CODE"));
        return lijst;
    };
    CDSOnderwijsvorm = parm("ONDV", "CDSOnderwijsvorm");
    CDSGraad = parm("KGGR", "CDSGraad");
    CDSLeerjaar = parm("KGLJ", "CDSLeerjaar");
    CDSLeerjaarInGraad = parm("KGLG", "CDSLeerjaarInGraad");
    CDSTweedeTaal = parm("TWTL", "CDSTweedeTaal");
    CDSVreemdeTaal = parm("VTVK", "CDSVreemdeTaal");
    CDSSenseDuur = parm("VPSD", "CDSSenseDuur");
    CDSSchooljaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSSchooljaar->SetIndexFieldNames(S("SJ_CODE"));
    // New packages take their school year from this list by the code of the working year. A list
    // without that year is refused on opening, before a package could be made with an empty year.
    CDSSchooljaar->AfterOpen = [this](TDataSet& dataSet) {
        if (dataSet.Lookup(S("SJ_CODE"), QVariant(QString::number(Adminprefs::WerkJaar())), S("SJ_ID")).isNull())
            Qumoutils::RaiseClientError(S("Kon ID van schooljaar %s niet vinden."), {QString::number(Adminprefs::WerkJaar())});
    };
    CDSAdmGroep = CreateClientDataSet(S("DSPSelectISAdmGroep"), S("CDSAdmGroep"));
    CDSAdmGroep->SetReadOnly(true);
    CDSAdmGroep->SetIndexFieldNames(S("AG_CODE"));
    CDSCluster = CreateClientDataSet(S("DSPADMGroepCluster"), S("CDSCluster"));
    CDSCluster->SetReadOnly(true);
    for (int i = 0; i < 3; ++i) {
        CDSPakket[i] = CreateClientDataSet(S("DSPPakkettenBijBasisoptie"), S("CDSPakket%1").arg(i + 1));
        CDSPakket[i]->SetReadOnly(true);
        // Offers a package when it is tied to no group or to the group of the current row: with
        // group 12 chosen, rows with a null or 12 pass and a row with 13 is hidden. The outcome
        // depends on another data set, so a change of group does not refilter by itself;
        // PakketLijsten does that.
        CDSPakket[i]->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
            TField* groep = dataSet.FieldByName(S("AGB_ADMGROEP_FK"));
            accept = groep->IsNull()
                || (CDSVakkenpakket->Active()
                    && groep->AsLargeInt() == CDSVakkenpakket->FieldByName(S("VK_ADMGROEP_FK"))->AsLargeInt());
        };
        CDSPakket[i]->SetFiltered(true);
    }
    CDSVKVVC = Schoolorgutils::CreateISParam(*this, "VKVVC", "CDSVKVVC");

    CDSVakkenpakket = CreateClientDataSet(S("DSPVakkenpakket"), S("CDSVakkenpakket"));
    CDSVakkenpakket->SetIDField(S("VK_ID"));
    CDSVakkenpakket->SetIndexFieldNames(S("VK_CODE"));
    // The group list is refilled before the packages open, because the AfterOpen handler at once
    // looks up the group of the first row in it. The institution is taken from the open master row
    // and otherwise from the IS_ID parameter already set.
    CDSVakkenpakket->BeforeOpen = [this](TDataSet&) {
        CDSAdmGroep->Close();
        QVariant instelling = CDSVakkenpakket->ParamByName(S("IS_ID"))->Value();
        if (FInstelling && FInstelling->DataSet() && FInstelling->DataSet()->Active())
            instelling = FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value();
        CDSAdmGroep->ParamByName(S("IS_ID"))->SetValue(instelling);
        const QDate werk = Adminprefs::WerkDatum().date();
        CDSAdmGroep->ParamByName(S("van"))->SetValue(Adminprefs::StartOfWerkJaar());
        CDSAdmGroep->ParamByName(S("tot"))->SetValue(Adminprefs::EndOfWerkJaar());
        CDSAdmGroep->Open();
        // This list takes no institution or dates here, so opening it once is enough, while the
        // group list above is closed and reopened with new parameters.
        if (!CDSCluster->Active())
            CDSCluster->Open();
        // An invalid working date is replaced by today, so the query always gets a usable date.
        CDSVakkenpakket->ParamByName(S("WERKDATUM"))->SetValue(werk.isValid() ? werk : QDate::currentDate());
    };
    CDSVakkenpakket->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VK_CODE", "Code"},
                                {"VK_OMSCHRIJVING", "Omschrijving"},
                                {"SchooljaarCode", "Schooljaar"},
                                {"AdmGroepCode", "Adm. groep"},
                                {"VK_AFKORTINGSTAMBOEK", "Afk. stamboek"}});
        Schoolorgutils::SetRequired(dataSet, {"VK_SCHOOLJAAR_FK", "VK_CODE", "VK_NAAMOFFICIEEL", "VK_ADMGROEP_FK"});
        // The OnChange handlers hang on the fields of the opened data set, so they are attached
        // here, on each opening.
        dataSet.FieldByName(S("VK_ADMGROEP_FK"))->OnChange = [this](TField&) {
            RunUserAction([this] { AdmGroepGewijzigd(); });
        };
        // While AdmGroepGewijzigd or OnNewRecord fills several fields in a row, the flag holds
        // these handlers back. Without it the abbreviation would be worked out from a mix of old
        // and new values.
        for (const char* veld : {"VK_ONDERWIJSVORM_FKP", "VK_GRAAD_FKP"}) {
            dataSet.FieldByName(S(veld))->OnChange = [this](TField&) {
                if (FGroepWijzigt)
                    return;
                CalcAfkortingStamboek();
                SeNSeRegel(true);
            };
        }
        for (const char* veld : {"VK_LEERJAAR_FKP", "VK_AFKORTING"}) {
            dataSet.FieldByName(S(veld))->OnChange = [this](TField&) {
                // A level was chosen: the list is whole again.
                CDSLeerjaar->SetFiltered(false);
                if (!FGroepWijzigt)
                    CalcAfkortingStamboek();
            };
        }
        // The index is captured by value, so each of the three handlers keeps its own package
        // number after the loop has ended.
        for (int i = 0; i < 3; ++i)
            dataSet.FieldByName(S("VK_PAKKETBIJBASISOPTIE%1_FK").arg(i + 1))->OnChange = [this, i](TField&) {
                PakketGekozen(i);
            };
        // Brings the labels, lists and buttons in line with the row shown right after opening.
        RijGewijzigd();
    };
    CDSVakkenpakket->AfterScroll = [this](TDataSet&) { RijGewijzigd(); };
    CDSVakkenpakket->AfterPost = [this](TDataSet&) { RijGewijzigd(); };
    // Fills the defaults of a new package. A default whose list is closed or lacks the code comes
    // out as null, leaving that field empty.
    CDSVakkenpakket->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VK_INSTELLING_FK"))->SetValue(CDSVakkenpakket->ParamByName(S("IS_ID"))->Value());
        if (CDSSchooljaar->Active())
            dataSet.FieldByName(S("VK_SCHOOLJAAR_FK"))
                ->SetValue(CDSSchooljaar->Lookup(S("SJ_CODE"), QVariant(QString::number(Adminprefs::WerkJaar())), S("SJ_ID")));
        // The foreign language list marks "none chosen" with code "0", where the lists below use
        // "NVT".
        for (int i = 1; i <= 5; ++i)
            dataSet.FieldByName(S("VK_VREEMDETAAL%1_FKP").arg(i))->SetValue(StandaardID(CDSVreemdeTaal, S("0")));
        // Setting grade and education form would otherwise trigger the abbreviation and the
        // Se-n-Se rule for a row that is only half filled.
        FGroepWijzigt = true;
        dataSet.FieldByName(S("VK_TWTL_FKP"))->SetValue(StandaardID(CDSTweedeTaal, S("NVT")));
        dataSet.FieldByName(S("VK_SENSEDUUR_FKP"))->SetValue(StandaardID(CDSSenseDuur, S("NVT")));
        dataSet.FieldByName(S("VK_ONDERWIJSVORM_FKP"))->SetValue(StandaardID(CDSOnderwijsvorm, S("NVT")));
        dataSet.FieldByName(S("VK_GRAAD_FKP"))->SetValue(StandaardID(CDSGraad, S("NVT")));
        dataSet.FieldByName(S("VK_LEERJAAR_FKP"))->SetValue(StandaardID(CDSLeerjaar, S("NVT")));
        dataSet.FieldByName(S("VK_LEERJAARINGRAAD_FKP"))->SetValue(StandaardID(CDSLeerjaarInGraad, S("NVT")));
        FGroepWijzigt = false;
        dataSet.FieldByName(S("VK_VLAGGEN"))->SetAsInteger(0);
        // A new row has no earlier group. RijGewijzigd leaves this value alone until the row is
        // back in browse state, and BeforePost compares it only for an existing row being edited.
        FGetoondeGroep = QVariant();
    };
    CDSVakkenpakket->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    DSVakkenpakket = CreateDataSource(CDSVakkenpakket);
    // Recalculating is allowed only during an edit or insert, so the action has to follow each
    // change of state.
    DSVakkenpakket->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(DSVakkenpakket);
    SetMasterKey(CDSVakkenpakket, S("IS_ID"));
    SetFieldsToParams({S("VK_ID")});
    AddFormLink(S("Vakken"), S("Vakken"), S("TVakkenPakketVakkenForm"), true);
    AddFormLink(S("Modules"), S("Modules"), S("TVKModulesForm"));
    if (TQumoFormLink* link = FindFormLink(S("Modules")))
        link->Available = Adminprefs::ModulairOnderwijs();

    AHerberekenen = Basescreens::NewAction(this, S("Herberekene&n"), S("AHerberekenen"), [this] { Herberekenen(); });

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBVakkenpakket"));
    auto* grid = Schermdelen::Grid(this, "GRVakkenpakket", DSVakkenpakket);
    PCVakkenpakket = new QTabWidget(this);
    PCVakkenpakket->setObjectName(S("PCVakkenpakket"));

    auto* fiche = Named<QWidget>(S("TSFiche"), PCVakkenpakket);
    auto* ficheVorm = new QFormLayout(fiche);
    ficheVorm->addRow(S("Schooljaar"), Keuze(fiche, "LESchooljaar", CDSSchooljaar, "SJ_ID", "SJ_CODE", DSVakkenpakket,
                                            "VK_SCHOOLJAAR_FK"));
    auto* groep = Keuze(fiche, "LEAdmGroep", CDSAdmGroep, "AG_ID", "AG_CODE", DSVakkenpakket, "VK_ADMGROEP_FK");
    groep->SetSearchTitle(S("Selecteer de administratieve groep"));
    LAdmGroep = new QLabel(fiche);
    LAdmGroep->setObjectName(S("LAdmGroep"));
    auto* groepRij = new QHBoxLayout();
    groepRij->addWidget(groep);
    groepRij->addWidget(LAdmGroep, 1);
    ficheVorm->addRow(S("Adm. groep"), groepRij);
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDCode", DSVakkenpakket, "VK_CODE", "&Code");
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDOmschrijving", DSVakkenpakket, "VK_OMSCHRIJVING", "&Omschrijving");
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDNaamOfficieel", DSVakkenpakket, "VK_NAAMOFFICIEEL", "Off&iciële tekst");
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDAfkorting", DSVakkenpakket, "VK_AFKORTING", "&Afkorting");
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDAfkortingStamboek", DSVakkenpakket, "VK_AFKORTINGSTAMBOEK",
                            "Afk. &stamboek");
    Schoolorgutils::AddEdit(ficheVorm, fiche, "EDMaxLeerlingen", DSVakkenpakket, "VK_MAXLEERLINGEN", "Max. leerlingen");
    auto* tweedeTaal = Keuze(fiche, "LETweedeTaal", CDSTweedeTaal, "P_ID", "P_CODE", DSVakkenpakket, "VK_TWTL_FKP");
    ficheVorm->addRow(S("Tweede taal"), tweedeTaal);
    LESenseDuur = Keuze(fiche, "LESenseDuur", CDSSenseDuur, "P_ID", "P_CODE", DSVakkenpakket, "VK_SENSEDUUR_FKP");
    ficheVorm->addRow(S("Opl.duur Se-n-Se"), LESenseDuur);
    // This check box and the next share the field VK_VLAGGEN, each with its own bit: the first
    // alone stores 1, the second alone 2, both together 3. The second one is shown only when the
    // institution allows it, see DoSetMasterBrowser.
    auto* getuigschrift = Schermdelen::Vlag(fiche, "CBGetuigschrift", S("Leidt tot een getuigschrift"),
                                            DSVakkenpakket, "VK_VLAGGEN", cVlagGetuigschrift);
    CBGetuigschrift = getuigschrift;
    ficheVorm->addRow(QString(), getuigschrift);
    auto* uitstel = Schermdelen::Vlag(fiche, "CBUitstel", S("Uitstel deliberatie tot einde van de graad"),
                                      DSVakkenpakket, "VK_VLAGGEN", cVlagUitstel);
    CBUitstel = uitstel;
    ficheVorm->addRow(QString(), uitstel);
    ficheVorm->addRow(QString(), Basescreens::ActionButton(fiche, AHerberekenen, S("BHerberekenen")));
    PCVakkenpakket->addTab(fiche, S("&Fiche"));

    auto* details = Named<QWidget>(S("TSDetails"), PCVakkenpakket);
    auto* detailsVorm = new QFormLayout(details);
    LEOnderwijsvorm = Keuze(details, "LEOnderwijsvorm", CDSOnderwijsvorm, "P_ID", "P_CODE", DSVakkenpakket,
                            "VK_ONDERWIJSVORM_FKP");
    detailsVorm->addRow(S("Onderwijsvorm"), LEOnderwijsvorm);
    LEGraad = Keuze(details, "LEGraad", CDSGraad, "P_ID", "P_CODE", DSVakkenpakket, "VK_GRAAD_FKP");
    detailsVorm->addRow(S("Graad"), LEGraad);
    LELeerjaar = Keuze(details, "LELeerjaar", CDSLeerjaar, "P_ID", "P_CODE", DSVakkenpakket, "VK_LEERJAAR_FKP");
    detailsVorm->addRow(S("Leerjaar"), LELeerjaar);
    // For the nursery group 014906 a primary school chooses among levels 0 to 4.
    CDSLeerjaar->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        // Codes that are not a whole number fail the conversion and are hidden as well, so "NVT"
        // disappears along with "5", while "0" and "4" stay. Setting this handler does not yet
        // filter; that waits for SetFiltered.
        bool ok = false;
        const int code = dataSet.FieldByName(S("P_CODE"))->AsString().trimmed().toInt(&ok);
        accept = ok && code >= 0 && code <= 4;
    };
    // The filter goes on only when the list drops down for that one group in a primary school.
    // RijGewijzigd and a new choice of level switch it off again, so that other packages get the
    // complete list.
    LELeerjaar->OnDropDown = [this](qint64&) {
        if (Adminprefs::TypeSchool() == tsBasisSchool && GroepVeld("AG_CODE") == S(cGroep014906))
            CDSLeerjaar->SetFiltered(true);
    };
    LELeerjaarInGraad = Keuze(details, "LELeerjaarInGraad", CDSLeerjaarInGraad, "P_ID", "P_CODE", DSVakkenpakket,
                              "VK_LEERJAARINGRAAD_FKP");
    detailsVorm->addRow(S("Leerjaar in graad"), LELeerjaarInGraad);
    auto* tellingen = Named<QLabel>(S("LTellingTypes"), details);
    LTellingTypes = tellingen;
    detailsVorm->addRow(S("Telling"), tellingen);
    PCVakkenpakket->addTab(details, S("Adm. Groep details"));

    auto* extra = Named<QWidget>(S("TSExtra"), PCVakkenpakket);
    auto* extraVorm = new QFormLayout(extra);
    // The byte arrays behind constData() are temporaries that live until the end of this
    // statement. They last for the call to Keuze, but a pointer to them must not be kept for
    // later.
    for (int i = 1; i <= 5; ++i)
        extraVorm->addRow(S("Vreemde taal %1").arg(i),
                          Keuze(extra, S("LEVreemdeTaal%1").arg(i).toUtf8().constData(), CDSVreemdeTaal, "P_ID",
                                "P_CODE", DSVakkenpakket, S("VK_VREEMDETAAL%1_FKP").arg(i).toUtf8().constData()));
    // The title starts as not applicable; PakketLijsten replaces it as soon as the cluster of the
    // group is known.
    GBPakketten = new QGroupBox(S("Pakketten (niet van toepassing)"), extra);
    GBPakketten->setObjectName(S("GBPakketten"));
    auto* pakketVorm = new QFormLayout(GBPakketten);
    for (int i = 0; i < 3; ++i) {
        LEPakket[i] = Keuze(GBPakketten, S("LEPakket%1").arg(i + 1).toUtf8().constData(), CDSPakket[i], "PBO_ID",
                            "PBO_OMSCHRIJVING", DSVakkenpakket,
                            S("VK_PAKKETBIJBASISOPTIE%1_FK").arg(i + 1).toUtf8().constData());
        pakketVorm->addRow(S("Pakket %1").arg(i + 1), LEPakket[i]);
    }
    extraVorm->addRow(GBPakketten);
    PCVakkenpakket->addTab(extra, S("&Extra"));

    auto* modulair = Named<QWidget>(S("TSModulair"), PCVakkenpakket);
    auto* modVorm = new QFormLayout(modulair);
    Schoolorgutils::AddEdit(modVorm, modulair, "EDGeldigVan", DSVakkenpakket, "VK_GELDIGVAN", "Begindatum");
    Schoolorgutils::AddEdit(modVorm, modulair, "EDGeldigTot", DSVakkenpakket, "VK_GELDIGTOT", "Einddatum");
    PCVakkenpakket->addTab(modulair, S("Modulair"));

    auto* vrij = Named<QWidget>(S("TSVrijeVelden"), PCVakkenpakket);
    auto* vrijLayout = new QGridLayout(vrij);
    for (int i = 1; i <= 3; ++i)
        Schoolorgutils::AddFreeField(vrijLayout, i - 1, S("LEVRIJVELD%1").arg(i), S("Veld%1").arg(i), DSVakkenpakket,
                                     S("VK_VRIJVELD%1").arg(i));
    PCVakkenpakket->addTab(vrij, S("Vri&je velden"));

    // The values the department receives.
    const QString zerozu =
        S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());
    for (QWidget* w : std::initializer_list<QWidget*>{LEPakket[0], LEPakket[1], LEPakket[2], groep})
        w->setStyleSheet(zerozu);
    for (int i = 1; i <= 5; ++i)
        if (auto* w = extra->findChild<QWidget*>(S("LEVreemdeTaal%1").arg(i)))
            w->setStyleSheet(zerozu);
    if (Adminprefs::StartOfWerkJaar().year() <= 2018)
        tweedeTaal->setStyleSheet(zerozu);

    Schoolorgutils::StackLayout(this, {tools, grid, PCVakkenpakket});
    UpdateActions();
}

TVakkenpakketForm::~TVakkenpakketForm() = default;

void TVakkenpakketForm::DoSetMasterBrowser(TDataSource* master)
{
    // Set before the base call, so that the BeforeOpen handler of the packages can already read
    // the institution if that call opens them. It is determined once more afterwards.
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    // Lists that are already open are left as they are, so a change of master does not reload
    // them. CDSSchooljaar stands last because its AfterOpen can raise an error, which ends this
    // method.
    for (TQumoClientDataSet* lijst : {CDSOnderwijsvorm, CDSGraad, CDSLeerjaar, CDSLeerjaarInGraad, CDSTweedeTaal,
                                      CDSVreemdeTaal, CDSSenseDuur, CDSSchooljaar})
        if (!lijst->Active())
            lijst->Open();
    for (TQumoClientDataSet* lijst : CDSPakket)
        if (!lijst->Active())
            lijst->Open();
    Schoolorgutils::FollowInstelling(FInstelling, {CDSVKVVC});
    // The postponement box stays hidden unless bit 20 of IS_FLAGS is set, that is, unless the
    // value contains 1048576. FindField is used because a source without that field simply counts
    // as "not allowed".
    bool uitstel = false;
    if (FInstelling && FInstelling->DataSet())
        if (TField* flags = FInstelling->DataSet()->FindField(S("IS_FLAGS")))
            uitstel = (flags->AsInteger() & cUitstelDeliberatie) != 0;
    CBUitstel->setVisible(uitstel);
}

void TVakkenpakketForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (CDSVKVVC->Active()) {
        // Each caption names a label of the free fields.
        for (CDSVKVVC->First(); !CDSVKVVC->Eof(); CDSVKVVC->Next()) {
            // The code is matched with the end of a label's object name, ignoring case: a code
            // VELD2 would fit a label named LVeld2. The empty code is excluded because every name
            // ends with an empty string. If several labels fit, the last one found gets the
            // caption.
            const QString code = CDSVKVVC->FieldByName(S("P_CODE"))->AsString().trimmed();
            QLabel* label = nullptr;
            for (QLabel* kandidaat : PCVakkenpakket->findChildren<QLabel*>())
                if (!code.isEmpty() && kandidaat->objectName().endsWith(code, Qt::CaseInsensitive))
                    label = kandidaat;
            // A code without a label is reported, and the loop goes on with the remaining
            // captions.
            if (label)
                label->setText(CDSVKVVC->FieldByName(S("P_OMSCHRIJVING"))->AsString());
            else
                Qumodlg::QumoError(S("Kon label %1 niet vinden.").arg(code));
        }
    }
    const TTypeSchool type = Adminprefs::TypeSchool();
    // The pages are found by object name, so renaming a page in the constructor means renaming it
    // here too; a name that is not found is skipped without a message.
    const auto toon = [this](const char* naam, bool zichtbaar) {
        if (QWidget* tab = PCVakkenpakket->findChild<QWidget*>(S(naam)))
            PCVakkenpakket->setTabVisible(PCVakkenpakket->indexOf(tab), zichtbaar);
    };
    // Group details and extras apply to secondary schools only. The modular page needs modular
    // education and is shown for school types other than primary.
    toon("TSDetails", type == tsSecundaireSchool);
    toon("TSExtra", type == tsSecundaireSchool);
    toon("TSModulair", type != tsBasisSchool && Adminprefs::ModulairOnderwijs());
}

// Translates a parameter code such as "NVT" into its P_ID, the value the package fields store. The
// result is null when the list is closed or the code is unknown.
QVariant TVakkenpakketForm::StandaardID(TQumoClientDataSet* lijst, const QString& code) const
{
    if (!lijst->Active())
        return QVariant();
    return lijst->Lookup(S("P_CODE"), QVariant(code), S("P_ID"));
}

// The reverse of StandaardID: takes the key in the given field of the current package and returns
// its P_CODE. Rules can thus compare with readable codes instead of ids. A null key or a closed
// list gives an empty string, which matches none of the codes the rules test for.
QString TVakkenpakketForm::Code(TQumoClientDataSet* lijst, const char* veld) const
{
    const QVariant id = CDSVakkenpakket->FieldByName(S(veld))->Value();
    if (id.isNull() || !lijst->Active())
        return QString();
    return lijst->Lookup(S("P_ID"), id, S("P_CODE")).toString().trimmed();
}

// Although const, this moves the cursor of CDSAdmGroep. After true, callers read the fields of the
// found group straight from that data set; after false, the cursor must not be relied on.
bool TVakkenpakketForm::ZoekGroep(const QVariant& groep) const
{
    return !groep.isNull() && CDSAdmGroep->Active() && CDSAdmGroep->Locate(S("AG_ID"), groep);
}

// Reads a field of the group chosen in the current package, trimmed. Without an open data set or a
// known group the result is an empty string, so comparisons with a code fail and number
// conversions report failure. Each call locates the group again and so puts the cursor on it.
QString TVakkenpakketForm::GroepVeld(const char* veld) const
{
    if (!CDSVakkenpakket->Active() || !ZoekGroep(CDSVakkenpakket->FieldByName(S("VK_ADMGROEP_FK"))->Value()))
        return QString();
    return CDSAdmGroep->FieldByName(S(veld))->AsString().trimmed();
}

// Runs when the user picks another group. It copies the group's values into the package first and
// only then refreshes what is derived from them, because the later steps read the package fields
// back.
void TVakkenpakketForm::AdmGroepGewijzigd()
{
    const QVariant groep = CDSVakkenpakket->FieldByName(S("VK_ADMGROEP_FK"))->Value();
    const bool gevonden = ZoekGroep(groep);
    // These defaults remain when the group was cleared or is not in the list, so the four fields
    // then go back to "NVT".
    QVariant graad = StandaardID(CDSGraad, S("NVT"));
    QVariant leerjaar = StandaardID(CDSLeerjaar, S("NVT"));
    QVariant inGraad = StandaardID(CDSLeerjaarInGraad, S("NVT"));
    QVariant vorm = StandaardID(CDSOnderwijsvorm, S("NVT"));
    QString omschrijving;
    if (gevonden) {
        graad = CDSAdmGroep->FieldByName(S("AG_GRAAD_FKP"))->Value();
        leerjaar = CDSAdmGroep->FieldByName(S("AG_LEERJAAR_FKP"))->Value();
        inGraad = CDSAdmGroep->FieldByName(S("AG_LEERJAARINGRAAD_FKP"))->Value();
        vorm = CDSAdmGroep->FieldByName(S("AG_ONDERWIJSVORM_FKP"))->Value();
        omschrijving = CDSAdmGroep->FieldByName(S("AG_OMSCHRIJVING"))->AsString();
        // Only for this group is level id 96 exchanged for 188; any other group keeps the id it
        // carries.
        if (CDSAdmGroep->FieldByName(S("AG_CODE"))->AsString().trimmed() == S(cGroep014906)
            && leerjaar.toLongLong() == cLeerjaar96)
            leerjaar = cLeerjaar188;
    }
    // Both names are cut to 80 characters. A group without a description leaves the names the user
    // typed in place.
    if (!omschrijving.isEmpty()) {
        CDSVakkenpakket->FieldByName(S("VK_NAAMOFFICIEEL"))->SetValue(omschrijving.left(80));
        CDSVakkenpakket->FieldByName(S("VK_OMSCHRIJVING"))->SetValue(omschrijving.left(80));
    }
    // The four fields are set as one step: their handlers see the flag and skip the recalculation,
    // which is done once at the end of this method.
    FGroepWijzigt = true;
    try {
        CDSVakkenpakket->FieldByName(S("VK_GRAAD_FKP"))->SetValue(graad);
        CDSVakkenpakket->FieldByName(S("VK_LEERJAAR_FKP"))->SetValue(leerjaar);
        CDSVakkenpakket->FieldByName(S("VK_LEERJAARINGRAAD_FKP"))->SetValue(inGraad);
        CDSVakkenpakket->FieldByName(S("VK_ONDERWIJSVORM_FKP"))->SetValue(vorm);
    } catch (...) {
        // The flag has to be lowered on failure too. If it stayed up, later changes of grade or
        // education form would no longer update the abbreviation.
        FGroepWijzigt = false;
        throw;
    }
    FGroepWijzigt = false;
    // A choice the group leaves open ("NVT") stays free.
    const auto open = [this, gevonden](TQumoClientDataSet* lijst, const char* veld) {
        // Compares with the group's own value, not with the package field, which the user may
        // change afterwards. It relies on the group cursor still standing where ZoekGroep left it.
        // Without a group everything may be chosen.
        return !gevonden || CDSAdmGroep->FieldByName(S(veld))->Value() == StandaardID(lijst, S("NVT"));
    };
    LEGraad->setEnabled(open(CDSGraad, "AG_GRAAD_FKP"));
    LELeerjaar->setEnabled(open(CDSLeerjaar, "AG_LEERJAAR_FKP"));
    LELeerjaarInGraad->setEnabled(open(CDSLeerjaarInGraad, "AG_LEERJAARINGRAAD_FKP"));
    LEOnderwijsvorm->setEnabled(open(CDSOnderwijsvorm, "AG_ONDERWIJSVORM_FKP"));
    LAdmGroep->setText(omschrijving);
    TellingTypes();
    CalcAfkortingStamboek();
    SeNSeRegel(true);
    PakketLijsten();
}

// Builds the register abbreviation as form/grade/year/abbreviation. With codes ASO, 2, 1 and
// abbreviation LAT the result is ASO/2/1/LAT; grade 1 with group 6246 and no abbreviation gives
// -/1/1A/?.
void TVakkenpakketForm::CalcAfkortingStamboek()
{
    // Only groups with main structure 311 get a calculated value; for others the field keeps what
    // it holds.
    if (!CDSVakkenpakket->Active() || GroepVeld("P_CODE") != S("311"))
        return;
    const QString graad = Code(CDSGraad, "VK_GRAAD_FKP");
    QString vorm = Code(CDSOnderwijsvorm, "VK_ONDERWIJSVORM_FKP");
    // In grade 1 the education form is replaced by a dash, whatever the package holds.
    if (graad == S("1"))
        vorm = S("-");
    QString inGraad = Code(CDSLeerjaarInGraad, "VK_LEERJAARINGRAAD_FKP");
    bool ok = false;
    // Kinds 3 and 5 add a suffix to the year, so year 3 becomes 3SP or 3VB; kind 13 replaces the
    // year altogether.
    const int soort = GroepVeld("AG_SOORTLEERJAAR").toInt(&ok);
    if (ok && soort == 3)
        inGraad += S("SP");
    else if (ok && soort == 5)
        inGraad += S("VB");
    else if (ok && soort == 13)
        inGraad = S("BVL");
    // Comes after the kind of year on purpose: for these two groups the result overrides a suffix
    // added above. The comparison is numeric, so leading zeros in the code do not matter.
    const int groepCode = GroepVeld("AG_CODE").toInt(&ok);
    if (ok && groepCode == 6246)
        inGraad = S("1A");
    else if (ok && groepCode == 6247)
        inGraad = S("1B");
    QString afkorting = CDSVakkenpakket->FieldByName(S("VK_AFKORTING"))->AsString().trimmed();
    if (afkorting.isEmpty())
        afkorting = S("?");
    const QString waarde = S("%1/%2/%3/%4").arg(vorm, graad, inGraad, afkorting);
    // An unchanged value ends here, so that a row being browsed is not put into edit state for
    // nothing.
    if (CDSVakkenpakket->FieldByName(S("VK_AFKORTINGSTAMBOEK"))->AsString() == waarde)
        return;
    if (!Bezig(CDSVakkenpakket))
        CDSVakkenpakket->Edit();
    CDSVakkenpakket->FieldByName(S("VK_AFKORTINGSTAMBOEK"))->SetAsString(waarde);
}

// Decides whether the Se-n-Se duration and the certificate can be filled in. With reset the
// duration may also be changed, which is meant for edits by the user; RijGewijzigd passes false,
// so that browsing through packages alters no data.
void TVakkenpakketForm::SeNSeRegel(bool reset)
{
    if (!CDSVakkenpakket->Active() || !ZoekGroep(CDSVakkenpakket->FieldByName(S("VK_ADMGROEP_FK"))->Value())) {
        LESenseDuur->setEnabled(false);
        CBGetuigschrift->setEnabled(false);
        return;
    }
    // Reads the group directly, because ZoekGroep in the check above has just put the cursor on
    // it.
    const bool sense = CDSAdmGroep->FieldByName(S("AG_SOORTLEERJAAR"))->AsString().trimmed() == S("15");
    LESenseDuur->setEnabled(sense);
    // Outside a Se-n-Se group the duration returns to "NVT". A field that is empty or already
    // "NVT" is not written again.
    if (reset && !sense && Bezig(CDSVakkenpakket)) {
        TField* duur = CDSVakkenpakket->FieldByName(S("VK_SENSEDUUR_FKP"));
        const QVariant nvt = StandaardID(CDSSenseDuur, S("NVT"));
        if (!duur->IsNull() && duur->Value() != nvt)
            duur->SetValue(nvt);
    }
    // The certificate has two ways in: a Se-n-Se group, or grade H combined with education form
    // HBO. This only enables the box; a tick already stored is left as it is.
    CBGetuigschrift->setEnabled(sense
                                || (Code(CDSGraad, "VK_GRAAD_FKP") == S("H")
                                    && Code(CDSOnderwijsvorm, "VK_ONDERWIJSVORM_FKP") == S("HBO")));
}

void TVakkenpakketForm::PakketLijsten()
{
    // The filter of these lists looks at the group of the package row, which they do not watch
    // themselves, so it has to be evaluated anew here.
    for (TQumoClientDataSet* lijst : CDSPakket)
        if (lijst->Active())
            lijst->RefreshFilter();
    QString cluster;
    const QVariant groep = CDSVakkenpakket->Active() ? CDSVakkenpakket->FieldByName(S("VK_ADMGROEP_FK"))->Value() : QVariant();
    if (!groep.isNull() && CDSCluster->Active())
        cluster = CDSCluster->Lookup(S("AGB_ADMGROEP_FK"), groep, S("BO_ADMGRCLUSTER")).toString().trimmed();
    // Cluster 2A allows one option package, 2B allows three, and any other or unknown cluster
    // allows none.
    const bool tweeA = cluster == S("2A");
    const bool tweeB = cluster == S("2B");
    GBPakketten->setTitle(tweeA || tweeB ? S("Pakketten") : S("Pakketten (niet van toepassing)"));
    LEPakket[0]->setEnabled(tweeA || tweeB);
    LEPakket[1]->setEnabled(tweeB);
    LEPakket[2]->setEnabled(tweeB);
}

// Refuses a package that is already chosen in one of the other two places and puts back the
// previous choice. FPakketFocus holds the last accepted value for each place.
void TVakkenpakketForm::PakketGekozen(int index)
{
    // Putting back the old value changes the field and so calls this handler again; the flag ends
    // that second call at once.
    if (FPakketBezig)
        return;
    // Choices are compared by description, since each place has its own list: two different ids
    // with the same description count as the same package. An empty place gives an empty text and
    // never clashes.
    const auto tekst = [this](int i) {
        const QVariant id = CDSVakkenpakket->FieldByName(S("VK_PAKKETBIJBASISOPTIE%1_FK").arg(i + 1))->Value();
        return id.isNull() ? QString() : CDSPakket[i]->Lookup(S("PBO_ID"), id, S("PBO_OMSCHRIJVING")).toString();
    };
    const QString gekozen = tekst(index);
    for (int j = 0; j < 3; ++j) {
        if (j == index || gekozen.isEmpty() || tekst(j) != gekozen)
            continue;
        // Example: place 2 held id 7 and the user picks id 9, whose description equals that of
        // place 1. The field goes back to 7 and the message names package 1. The value is restored
        // before the error is raised, because nothing after the raise is executed.
        FPakketBezig = true;
        CDSVakkenpakket->FieldByName(S("VK_PAKKETBIJBASISOPTIE%1_FK").arg(index + 1))->SetValue(FPakketFocus[index]);
        FPakketBezig = false;
        Qumoutils::RaiseClientError(S("Pakket %s is al geselecteerd als pakket %s"), {tekst(j), QString::number(j + 1)});
    }
    // Reached only when there was no clash, so this value becomes the one to fall back on next
    // time.
    FPakketFocus[index] = CDSVakkenpakket->FieldByName(S("VK_PAKKETBIJBASISOPTIE%1_FK").arg(index + 1))->Value();
}

// Brings the screen in line with the current row after opening, scrolling and posting.
void TVakkenpakketForm::RijGewijzigd()
{
    if (!CDSVakkenpakket->Active())
        return;
    // The shortened level list may still be active from the previous row.
    CDSLeerjaar->SetFiltered(false);
    // The group and packages are remembered only in browse state, when they are the stored values.
    // Taking them during an edit would overwrite the old group that BeforePost needs to notice a
    // change.
    if (CDSVakkenpakket->State() == dsBrowse) {
        FGetoondeGroep = CDSVakkenpakket->FieldByName(S("VK_ADMGROEP_FK"))->Value();
        for (int i = 0; i < 3; ++i)
            FPakketFocus[i] = CDSVakkenpakket->FieldByName(S("VK_PAKKETBIJBASISOPTIE%1_FK").arg(i + 1))->Value();
    }
    LAdmGroep->setText(GroepVeld("AG_OMSCHRIJVING"));
    TellingTypes();
    SeNSeRegel(false);
    PakketLijsten();
    UpdateActions();
}

// Checks the rules that combine several fields before a package is stored. A raised error stops
// the post, so the clearing of option packages at the end happens only after the checks have
// passed.
void TVakkenpakketForm::BeforePost(TDataSet& dataSet)
{
    const QString hoofd = GroepVeld("P_CODE");
    // A group with main structure 211, say, is refused while the second language is "NVT"; with
    // 311 it is accepted. An empty second language gives an empty code and does not trigger this
    // rule.
    if (Code(CDSTweedeTaal, "VK_TWTL_FKP") == S("NVT") && (hoofd.startsWith(QLatin1Char('1')) || hoofd.startsWith(QLatin1Char('2'))))
        Qumoutils::RaiseClientError(
            S("Tweede taal NVT enkel  mogelijk bij adm. groepen van hoofdstructuur <> 1xx en 2xx."));
    if ((dataSet.FieldByName(S("VK_VLAGGEN"))->AsInteger() & (1 << cVlagUitstel)) != 0) {
        const QString graad = Code(CDSGraad, "VK_GRAAD_FKP");
        // Postponement is accepted for the first year of grade 1, 2 or 3 in main structure 311.
        // Anything else passes only with education form code "4": year 2 of grade 2 with another
        // form is refused.
        const bool eersteJaar = hoofd == S("311") && Code(CDSLeerjaarInGraad, "VK_LEERJAARINGRAAD_FKP") == S("1")
            && (graad == S("1") || graad == S("2") || graad == S("3"));
        if (!eersteJaar && Code(CDSOnderwijsvorm, "VK_ONDERWIJSVORM_FKP") != S("4"))
            Qumoutils::RaiseClientError(S("Voor deze adm. groep is geen uitstel deliberatie mogelijk"));
    }
    // The shortened drop-down list is only a help and works in primary schools alone; this check
    // applies whatever the school type. A missing or non-numeric level is refused as well.
    if (GroepVeld("AG_CODE") == S(cGroep014906)) {
        bool ok = false;
        const int leerjaar = Code(CDSLeerjaar, "VK_LEERJAAR_FKP").toInt(&ok);
        if (!ok || leerjaar < 0 || leerjaar > 4)
            Qumoutils::RaiseClientError(S("Leerjaar moet liggen tussen 0-4"));
    }
    // Another group: the option packages of the old one no longer apply.
    if (dataSet.State() == dsEdit && dataSet.FieldByName(S("VK_ADMGROEP_FK"))->Value() != FGetoondeGroep) {
        // Clearing a field fires its OnChange; the flag keeps PakketGekozen from comparing
        // packages that are about to disappear. A new row is not touched here, as it has no
        // earlier group.
        FPakketBezig = true;
        for (int i = 1; i <= 3; ++i)
            dataSet.FieldByName(S("VK_PAKKETBIJBASISOPTIE%1_FK").arg(i))->Clear();
        FPakketBezig = false;
    }
}

void TVakkenpakketForm::TellingTypes()
{
    // The count kinds of the group, read only.
    const int types = GroepVeld("AG_TELLINGTYPES").toInt();
    // An empty or non-numeric value was converted to 0 above, which leaves the label empty.
    QStringList namen;
    // The numbers are bit positions: 4224 is 4096 + 128, so bits 12 and 7 are set and the label
    // reads "Modulair, Doorstroom". Names follow the order of this table, and other bits are
    // ignored.
    const std::pair<int, const char*> bits[] = {
        {7, "Modulair"}, {11, "Duaal leren"}, {12, "Doorstroom"}, {13, "Dubbel"}, {14, "Arbeidsmarkt"}};
    for (const auto& [bit, naam] : bits)
        if ((types & (1 << bit)) != 0)
            namen << S(naam);
    LTellingTypes->setText(namen.join(S(", ")));
}

void TVakkenpakketForm::Herberekenen()
{
    CalcAfkortingStamboek();
}

void TVakkenpakketForm::UpdateActions()
{
    // The state handler is attached in the constructor before this action is created, so a call
    // may come too early.
    if (!AHerberekenen)
        return;
    // Asks for the same main structure 311 as CalcAfkortingStamboek, which would do nothing for
    // other groups, and adds that the row is being edited and the school is not a primary school.
    AHerberekenen->setEnabled(CDSVakkenpakket->Active() && Bezig(CDSVakkenpakket)
                              && Adminprefs::TypeSchool() != tsBasisSchool && GroepVeld("P_CODE") == S("311"));
}

// --- subjects of a package

TVakkenPakketVakkenForm::TVakkenPakketVakkenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Vakken in vakkenpakket"));
    SetTabCaption(S("Vakken"));
    SetGroup(S("Organisatie"));
    SetDefaultBrowserForm(S("TVakkenpakketForm"));
    AddReportDef(S("Fiche vakkenpakket met vakken"), S("FVK.arf"), true);
    CDSSelectIngVak = CreateClientDataSet(S("DSPSelectIngVak"), S("CDSSelectIngVak"));
    CDSSelectIngVak->SetReadOnly(true);
    CDSPartitie = CreateClientDataSet(S("DSPSelectKlasPartitie"), S("CDSPartitie"));
    CDSPartitie->SetReadOnly(true);
    CDSVakken = CreateClientDataSet(S("DSPVakkenPakketVakken"), S("CDSVakken"));
    CDSVakken->SetIDField(S("VV_ID"));
    // The package key comes from the query parameter, so a new subject also gets the right package
    // when the list is still empty. The basic subject field stores its mark as the text "+", so
    // new subjects start out ticked.
    CDSVakken->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VV_VAKKENPAKKET_FK"))->SetValue(CDSVakken->ParamByName(S("VK_ID"))->Value());
        dataSet.FieldByName(S("VV_BASISVAK"))->SetAsString(S("+"));
    };
    CDSVakken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields(
            {{"VV_BASISVAK", "Basisvak"}, {"VV_UREN", "Uren"}, {"VV_VAK", "Vak"}, {"VV_PARTITIE", "Partitie"}});
        // The partition is not in this list: a subject may be stored without one.
        Schoolorgutils::SetRequired(dataSet, {"VV_INGERICHTVAK_FK", "VV_BASISVAK", "VV_UREN"});
    };
    // The subjects are keyed on the package alone, so the institution for the report is taken from
    // the parameter of the subject list, which DoSetMasterBrowser fills.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("VK_ID=") + CDSVakken->ParamByName(S("VK_ID"))->AsString();
        params << S("IS_ID=") + CDSSelectIngVak->ParamByName(S("IS_ID"))->AsString();
    };
    auto* ds = CreateDataSource(CDSVakken);
    SetMainDataSource(ds);
    SetMasterKey(CDSVakken, S("VK_ID"));
    auto* tools = CreateRecordToolBar(S("TBVakken"));
    auto* uit = Schermdelen::Knop(this, S("&Uit vakkengroepen"), "BUitVakkengroepen", [this] { UitVakkengroepen(); });
    auto* grid = Schermdelen::Grid(this, "GRVakken", ds);
    auto* fiche = new QWidget(this);
    auto* vorm = new QFormLayout(fiche);
    auto* vak = Keuze(fiche, "LEVak", CDSSelectIngVak, "IV_ID", "IV_NAAMGEBRUIKER", ds, "VV_INGERICHTVAK_FK");
    vorm->addRow(S("Va&k"), vak);
    auto* uren = Schermdelen::Veld<TQumoDBEdit>(fiche, "EDUren", ds, "VV_UREN");
    // Limits typing to 0 up to 999 hours with at most three decimals. The edit is the parent of
    // the validator and deletes it.
    uren->setValidator(new QDoubleValidator(0, 999, 3, uren));
    vorm->addRow(S("&Uren"), uren);
    auto* basis = Named<TQumoDBCheckBox>(S("CBBasisvak"), fiche);
    basis->setText(S("Basi&svak"));
    basis->Bind(ds, S("VV_BASISVAK"));
    vorm->addRow(QString(), basis);
    vorm->addRow(S("Gebruik partitie"),
                 Keuze(fiche, "LEPartitie", CDSPartitie, "KR_ID", "KR_CODE", ds, "VV_PARTITIE_FK"));
    vorm->addRow(QString(), uit);
    Schoolorgutils::StackLayout(this, {tools, grid, fiche});
}

void TVakkenPakketVakkenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // This source is the one holding the package row, recognised by its institution field. Without
    // it the lists below cannot be limited to an institution, so the screen refuses to go on.
    FInstelling = FindDataSourceWithField(master, S("VK_INSTELLING_FK"));
    if (!FInstelling || !FInstelling->DataSet())
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen !"));
    const QVariant is = FInstelling->DataSet()->FieldByName(S("VK_INSTELLING_FK"))->Value();
    // A parameter counts only when the query is opened, so each list is closed first and reopened
    // for the institution of this package.
    for (TQumoClientDataSet* lijst : {CDSSelectIngVak, CDSPartitie}) {
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(is);
        lijst->Open();
    }
}

void TVakkenPakketVakkenForm::UitVakkengroepen()
{
    if (!FInstelling || !FInstelling->DataSet())
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen !"));
    // The dialog gets the connection of this screen before Init, because Init already opens the
    // list of groups.
    TSelectVakkenGroepForm dialog;
    dialog.SetConnection(GetConnection());
    dialog.Init(FInstelling->DataSet()->FieldByName(S("VK_INSTELLING_FK"))->Value(),
                CDSVakken->ParamByName(S("VK_ID"))->Value());
    // The job adds the subjects outside this data set, so they become visible only after
    // reopening. Cancelling leaves the current rows loaded.
    if (dialog.ShowModal() == mrOk) {
        CDSVakken->Close();
        CDSVakken->Open();
    }
}

// --- modules of a package

TVKModulesForm::TVKModulesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Modules van Vakkenpakketten"));
    SetTabCaption(S("Std modules"));
    SetGroup(S("Organisatie"));
    SetDefaultBrowserForm(S("TVakkenpakketForm"));
    CDSModule = CreateClientDataSet(S("DSPSelectModule"), S("CDSModule"));
    CDSModule->SetReadOnly(true);
    CDSModule->AddCalcField(S("MOInOpleiding"), TFieldType::ftBoolean);
    CDSOpleidingModules = CreateClientDataSet(S("DSPSelectOpleidingmodules"), S("CDSOpleidingModules"));
    CDSOpleidingModules->SetReadOnly(true);
    // Keeps only the modules linked to the training of the current package. Without a training
    // nothing passes, so the list is empty rather than complete.
    CDSOpleidingModules->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const QVariant opleiding = Opleiding();
        accept = !opleiding.isNull()
            && dataSet.FieldByName(S("OMO_OPLEIDING_FK"))->AsLargeInt() == opleiding.toLongLong();
    };
    CDSOpleidingModules->SetFiltered(true);
    // Marks a module as part of the training when it occurs in the filtered list above. The answer
    // is only right if that list is open and filtered before the modules are calculated;
    // BeforeOpen takes care of this.
    CDSModule->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("MOInOpleiding"))
            ->SetAsBoolean(CDSOpleidingModules->Active()
                           && !CDSOpleidingModules->Lookup(S("OMO_MODULE_FK"), dataSet.FieldByName(S("MO_ID"))->Value(),
                                                           S("OMO_ID"))
                                   .isNull());
    };
    CDSDatums = CreateClientDataSet(S("DSPSelectVKDatums"), S("CDSDatums"));
    CDSDatums->SetReadOnly(true);
    CDSModules = CreateClientDataSet(S("DSPModulesVK"), S("CDSModules"));
    CDSModules->SetIDField(S("VM_ID"));
    CDSModules->AddLookupField(S("VM_Module"), TFieldType::ftString, 63, S("VM_MODULE_FK"), CDSModule, S("MO_ID"),
                               S("MO_AFKORTING"));
    // The order matters: first the training's modules are opened and filtered, then the module
    // list is reopened so that its calculated field uses the new filter. The dates come last and
    // supply the defaults for new rows.
    CDSModules->BeforeOpen = [this](TDataSet&) {
        if (!CDSOpleidingModules->Active())
            CDSOpleidingModules->Open();
        CDSOpleidingModules->RefreshFilter();
        CDSModule->Close();
        CDSModule->Open();
        CDSDatums->Close();
        CDSDatums->ParamByName(S("VK_ID"))->SetValue(CDSModules->ParamByName(S("VK_ID"))->Value());
        CDSDatums->Open();
    };
    CDSModules->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VM_Module", "Module"}, {"VM_BEGINDATUM", "Begin datum"}, {"VM_EINDDATUM", "Eind datum"}});
        Schoolorgutils::SetRequired(dataSet, {"VM_MODULE_FK", "VM_BEGINDATUM", "VM_EINDDATUM"});
        UpdateActions();
    };
    // Fetching is allowed only while the package has no modules, so the first row added or the
    // last one deleted changes the state of the button.
    CDSModules->AfterPost = [this](TDataSet&) { UpdateActions(); };
    CDSModules->AfterDelete = [this](TDataSet&) { UpdateActions(); };
    // Also runs for each row HaalOp appends, which is why that method sets nothing but the module.
    CDSModules->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VM_VAKKENPAKKET_FK"))->SetValue(CDSModules->ParamByName(S("VK_ID"))->Value());
        dataSet.FieldByName(S("VM_BEGINDATUM"))->SetValue(Begin());
        dataSet.FieldByName(S("VM_EINDDATUM"))->SetValue(Einde());
    };
    // Refuses an end date before the begin date; a module that begins and ends on the same day is
    // accepted.
    CDSModules->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("VM_EINDDATUM"))->AsDate() < dataSet.FieldByName(S("VM_BEGINDATUM"))->AsDate())
            Qumoutils::RaiseClientError(S("Opgelet, de einddatum van de module mag niet voor de begindatum liggen."));
    };
    auto* ds = CreateDataSource(CDSModules);
    SetMainDataSource(ds);
    SetMasterKey(CDSModules, S("VK_ID"));
    AHaalOp = Basescreens::NewAction(this, S("&Haal op"), S("AHaalOp"), [this] { HaalOp(); });
    AHaalOp->setToolTip(S("Haal de modules op van de opleiding"));
    auto* tools = CreateRecordToolBar(S("TBModules"));
    auto* grid = Schermdelen::Grid(this, "GRModules", ds);
    auto* fiche = new QWidget(this);
    auto* vorm = new QFormLayout(fiche);
    auto* module = Keuze(fiche, "LEModule", CDSModule, "MO_ID", "MO_AFKORTING", ds, "VM_MODULE_FK");
    vorm->addRow(S("Module"), module);
    Schoolorgutils::AddEdit(vorm, fiche, "EDBegin", ds, "VM_BEGINDATUM", "Begin datum");
    Schoolorgutils::AddEdit(vorm, fiche, "EDEinde", ds, "VM_EINDDATUM", "Eind datum");
    vorm->addRow(QString(), Basescreens::ActionButton(fiche, AHaalOp, S("BHaalOp")));
    Schoolorgutils::StackLayout(this, {tools, grid, fiche});
}

void TVKModulesForm::DoSetMasterBrowser(TDataSource* master)
{
    // Has to come before the base call: if that call opens the modules, BeforeOpen filters on the
    // training, which is read through FPakket.
    FPakket = FindDataSourceWithField(master, S("VK_OPLID"));
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

// The training of the package in the master row, or null when there is no open master. The filter
// on the training's modules takes null as "show nothing".
QVariant TVKModulesForm::Opleiding() const
{
    if (!FPakket || !FPakket->DataSet() || !FPakket->DataSet()->Active())
        return QVariant();
    return FPakket->DataSet()->FieldByName(S("VK_OPLID"))->Value();
}

// Begin and Einde each fall back on their own: a package valid from 1 October without an end date
// gives 1 October and the end of the working year.
QDate TVKModulesForm::Begin() const
{
    if (CDSDatums->Active() && !CDSDatums->IsEmpty() && !CDSDatums->FieldByName(S("VK_GELDIGVAN"))->IsNull())
        return CDSDatums->FieldByName(S("VK_GELDIGVAN"))->AsDate();
    return Adminprefs::StartOfWerkJaar();
}

QDate TVKModulesForm::Einde() const
{
    if (CDSDatums->Active() && !CDSDatums->IsEmpty() && !CDSDatums->FieldByName(S("VK_GELDIGTOT"))->IsNull())
        return CDSDatums->FieldByName(S("VK_GELDIGTOT"))->AsDate();
    return Adminprefs::EndOfWerkJaar();
}

void TVKModulesForm::UpdateActions()
{
    if (!AHaalOp)
        return;
    // Fetching is offered only for an empty list, so a second click cannot add the same modules
    // again.
    AHaalOp->setEnabled(CDSModules->Active() && CDSModules->IsEmpty() && CDSOpleidingModules->Active());
}

// Copies the modules of the training into the empty package as one batch, each with the default
// dates of a new row.
void TVKModulesForm::HaalOp()
{
    // Repeats the condition of the button, so the rule also holds when the action's state is out
    // of date.
    if (!CDSModules->Active() || !CDSModules->IsEmpty())
        return;
    // The filter is evaluated again, because the training in the package row may have changed
    // since the modules were opened.
    CDSOpleidingModules->RefreshFilter();
    if (CDSOpleidingModules->IsEmpty()) {
        Qumodlg::ShowMessage(S("Er zijn geen gekoppelde modules binnen deze opleiding."));
        return;
    }
    // With automatic commit off, the posted rows wait until ApplyUpdates sends them together. The
    // previous setting is remembered and put back on both the normal and the failing path.
    const bool commit = CDSModules->AutoCommit();
    CDSModules->SetAutoCommit(false);
    try {
        for (CDSOpleidingModules->First(); !CDSOpleidingModules->Eof(); CDSOpleidingModules->Next()) {
            // Append calls OnNewRecord, which fills the package and both dates; Post then checks
            // the dates like any row entered by hand.
            CDSModules->Append();
            CDSModules->FieldByName(S("VM_MODULE_FK"))->SetValue(CDSOpleidingModules->FieldByName(S("OMO_MODULE_FK"))->Value());
            CDSModules->Post();
        }
        CDSModules->ApplyUpdates(0);
    } catch (...) {
        // Drops the rows still waiting, so that a failed fetch does not leave half a list on the
        // screen, and passes the error on after restoring the setting.
        CDSModules->CancelUpdates();
        CDSModules->SetAutoCommit(commit);
        throw;
    }
    CDSModules->SetAutoCommit(commit);
    CDSModules->Close();
    CDSModules->Open();
}

// --- copy from subject groups

TSelectVakkenGroepForm::TSelectVakkenGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Vakken voor vakkenpakket kopieren uit vakkengroep"));
    CDSGroepen = CreateClientDataSet(S("DSPSelectMultiVakkenGroep"), S("CDSGroepen"));
    // The ticks are written to VG_SELECTED but serve only as a choice inside this dialog; nothing
    // here applies them, so automatic commit is switched off.
    CDSGroepen->SetAutoCommit(false);
    CDSGroepen->SetCheckField(S("VG_SELECTED"));
    CDSGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VG_SELECTED", " "}, {"VG_CODE", "Code"}, {"VG_NAAM", "Naam"}});
    };
    auto* ds = CreateDataSource(CDSGroepen);
    auto* prompt = new QLabel(S("Selecteer de vakkengroepen waaruit U de vakken wil kopiëren"), this);
    auto* grid = Schermdelen::Grid(this, "GRGroepen", ds);
    grid->SetCheckField(S("VG_SELECTED"));
    BAlles = Schermdelen::Knop(this, S("A&lles"), "BAlles", [this] { Alles(true); });
    BNiets = Schermdelen::Knop(this, S("&Niets"), "BNiets", [this] { Alles(false); });
    auto* ok = Schermdelen::Knop(this, S("OK"), "BOK", [this] { OK(); });
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    PBKopie = new QProgressBar(this);
    PBKopie->setObjectName(S("PBKopie"));
    PBKopie->setVisible(false);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(BAlles);
    knoppen->addWidget(BNiets);
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(grid, 1);
    layout->addWidget(PBKopie);
    layout->addLayout(knoppen);
    resize(460, 380);
}

// Must be called before the dialog is shown: it remembers the target package and loads the groups
// of the institution. With no groups the two selection buttons are disabled.
void TSelectVakkenGroepForm::Init(const QVariant& instelling, const QVariant& pakket)
{
    FPakket = pakket;
    CDSGroepen->Close();
    CDSGroepen->ParamByName(S("IS_ID"))->SetValue(instelling);
    CDSGroepen->Open();
    BAlles->setEnabled(!CDSGroepen->IsEmpty());
    BNiets->setEnabled(!CDSGroepen->IsEmpty());
}

void TSelectVakkenGroepForm::Alles(bool aan)
{
    if (!CDSGroepen->Active() || CDSGroepen->IsEmpty())
        return;
    CDSGroepen->SetSelectedField(S("VG_SELECTED"), aan);
}

void TSelectVakkenGroepForm::OK()
{
    // The tick in the current row may still be in an open edit. Posting it first lets both the
    // count and the loop below see it.
    if (CDSGroepen->State() == dsEdit)
        CDSGroepen->Post();
    const int aantal = CDSGroepen->GetCheckedCount();
    PBKopie->setRange(0, aantal);
    PBKopie->setValue(0);
    PBKopie->setVisible(true);
    // The loop walks through the whole data set; without this the grid would follow every step.
    CDSGroepen->DisableControls();
    for (CDSGroepen->First(); !CDSGroepen->Eof(); CDSGroepen->Next()) {
        if (CDSGroepen->FieldByName(S("VG_SELECTED"))->AsString() != S("+"))
            continue;
        // Each group is copied by its own job with its own error handling, so one failing group
        // does not keep the following ones from being copied.
        try {
            ExecuteJob(cJobVakkenUitVakkenGroep, -1,
                       CreateJobData({CDSGroepen->FieldByName(S("VG_ID"))->Value(), FPakket}));
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            // The message names the group that failed, after which the loop continues. An abort is
            // caught above and passes without a message.
            Qumodlg::QumoError(S("Er is een fout opgetreden bij het kopiëren van vakken uit vakkengroep \"%1\" : %2")
                                   .arg(CDSGroepen->FieldByName(S("VG_CODE"))->AsString(), e.Message()));
        }
        // Failed groups count as well, so the bar ends at the number of ticked groups.
        PBKopie->setValue(PBKopie->value() + 1);
        // Lets the window repaint between two jobs; otherwise the bar would not move until the
        // loop is finished.
        QApplication::processEvents();
    }
    CDSGroepen->EnableControls();
    // Returned even when some groups failed, because the caller has to reload the subjects that
    // were copied.
    SetModalResult(mrOk);
}
