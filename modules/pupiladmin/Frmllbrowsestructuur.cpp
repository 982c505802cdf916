/*
 * Builds the list screens between the institution list and the lists of pupils, nearly all of it
 * in their constructors. Each constructor sets captions, columns and sorting on the list's
 * dataset, adds links naming the screen classes a row can lead to, and ends by showing the link
 * bar. A master key or parameter narrows some lists to an institution, a work date or a school
 * year, and some print handlers pass those values on, so that a report covers what the list shows.
 * Two helpers, for links and for the institution parameter, keep the screens alike.
 */
#include "Frmllbrowsestructuur.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "exchange/sync/Qumoexternalsync.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"

#include <QToolBar>

namespace {

// The order of the pairs matters: only the first is passed on with true as its last argument. In
// the list of all classes that is "Leerlingen in klas", while the two links after it get false.
// The one name serves for the first two arguments of AddFormLink.
void AddLinks(TQumoDBForm& form, std::initializer_list<std::pair<const char*, const char*>> links)
{
    bool first = true;
    for (const auto& [name, formClass] : links) {
        form.AddFormLink(S(name), S(name), S(formClass), first);
        first = false;
    }
}

// The institution of the list the screen follows, for its reports.
void AddInstellingReportParam(TQumoDBForm& form)
{
    // The source is looked up when a report asks for its parameters, not when the screen is built,
    // so the report gets the institution that is current at that moment. The handler is stored in
    // the form it refers to, so that reference must not be handed to anything that outlives the
    // form.
    form.OnGetPrintParams = [&form](TQumoForm&, QStringList& params) {
        TDataSource* source = form.FindDataSourceWithField(form.MainDataSource(), S("IS_ID"));
        // Without an open source that has IS_ID no parameter is added at all, rather than an empty
        // "IS_ID=". With institution 12 current the line added is "IS_ID=12".
        if (source != nullptr && source->DataSet() != nullptr && source->DataSet()->Active())
            params << S("IS_ID=") + source->DataSet()->FieldByName(S("IS_ID"))->AsString();
    };
}

} // namespace

// --- TLLBrowseVestigingsPlaatsForm

TLLBrowseVestigingsPlaatsForm::TLLBrowseVestigingsPlaatsForm(QWidget* parent) : TBrowseVestigingsPlaatsForm(parent)
{
    SetCaption(S("LL Steekkaart Overzicht vestigingsplaatsen"));
    SetHelpContext(800104);
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    AddLinks(*this, {{"Leerlingen", "TBrowseLeerlingPerVestigingForm"}, {"Klassen", "TLLBrowseKlassenPerVPForm"}});
    SetSaveOnPrint(true);
    ShowLinkBar();
}

// --- TLLBrowseKlassenForm

namespace {

// Shared by the two class lists, which come from different base screens. Showing the link bar is
// left to the constructors, which do so once the links exist.
void KlassenLinks(TBrowseBasisForm& form)
{
    AddLinks(form, {{"Leerlingen", "TLeerlingKlasLijstForm"}, {"Klasgroepen", "TLLBrowseKlasgroepenPerKlasForm"}});
    form.SetFieldsToParams({S("KL_ID")});
    AddInstellingReportParam(form);
    form.SetSaveOnPrint(true);
}

} // namespace

TLLBrowseKlassenForm::TLLBrowseKlassenForm(QWidget* parent) : TBrowseKlassenForm(parent)
{
    SetCaption(S("LL Steekkaart Overzicht klassen"));
    SetHelpContext(800102);
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    KlassenLinks(*this);
    ShowLinkBar();
}

TLLBrowseKlassenPerVPForm::TLLBrowseKlassenPerVPForm(QWidget* parent) : TBrowseKlassenPerVPForm(parent)
{
    SetCaption(S("LL Steekkaart Overzicht klassen per vestigingsplaats"));
    SetHelpContext(800106);
    SetDefaultBrowserForm(S("TLLBrowseVestigingsPlaatsForm"));
    KlassenLinks(*this);
    ShowLinkBar();
}

// --- TLLBrowseKlasgroepenPerKlasForm

TLLBrowseKlasgroepenPerKlasForm::TLLBrowseKlasgroepenPerKlasForm(QWidget* parent)
    : TBrowseKlasgroepenPerKlasForm(parent)
{
    SetCaption(S("LL Steekkaart Overzicht klasgroepen per klas"));
    SetHelpContext(800108);
    SetDefaultBrowserForm(S("TLLBrowseKlassenForm"));
    AddLinks(*this, {{"Leerlingen", "TBrowseLeerlingPerKlasgroepForm"}});
    SetSaveOnPrint(true);
    ShowLinkBar();
}

// --- TLLBrowseVakkenPakketForm

TLLBrowseVakkenPakketForm::TLLBrowseVakkenPakketForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseVakkenPakketten"), S("VK_ID"))
{
    SetCaption(S("LL Steekkaart Overzicht vakkenpakketten"));
    SetTabCaption(S("Vakkenpakketten"));
    SetGroup(S("Leerlingoverzicht"));
    SetHelpContext(800105);
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    // The institution comes in through the dataset parameter IS_ID, which the print handler below
    // reads back.
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    // The date of the list is the work date when the list was made.
    SetParamValue(S("werkdatum"), Adminprefs::WerkDatum().date());
    SetColumns({{S("VK_CODE"), S("Code")},
                {S("VK_OMSCHRIJVING"), S("Omschrijving")},
                {S("AG_CODE"), S("Adm. groep")},
                {S("GRAAD"), S("Graad")},
                {S("LEERJAAR"), S("Leerjaar")}});
    SetSortField(S("VK_CODE"));
    SetStatusFields({S("VK_CODE"), S("VK_OMSCHRIJVING")});
    AddLinks(*this, {{"Leerlingen", "TBrowseLeerlingPerVakkenpakketForm"}});
    SetFieldsToParams({S("VK_ID")});
    // Both values are read from the list's own parameters and not from the preferences, so the
    // report keeps to the date the rows were selected on, even if the work date has changed since.
    // A list made on 1 September 2024 gives "werkdatum=01/09/2024"; the capital MM is needed
    // because Qt reads mm as minutes.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        TQumoClientDataSet* cds = CDSBrowse();
        params << S("IS_ID=") + cds->ParamByName(S("IS_ID"))->AsString()
               << S("werkdatum=") + cds->ParamByName(S("werkdatum"))->AsDate().toString(S("dd/MM/yyyy"));
    };
    SetSaveOnPrint(true);
    ShowLinkBar();
}

// --- TBrowseLeerlingGroepenForm

TBrowseLeerlingGroepenForm::TBrowseLeerlingGroepenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseLeerlingGroepen"), S("LLG_ID"))
{
    SetCaption(S("LL Overzicht Leerlinggroepen"));
    SetTabCaption(S("Overzicht Leerlinggroepen"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    TQumoClientDataSet* cds = CDSBrowse();
    // Groups are edited in the list itself, so the dataset here and the grid further down are both
    // made writable.
    cds->SetReadOnly(false);
    SetMasterKey(cds, S("IS_ID"));
    // A new group is one of the institution of the list.
    cds->OnNewRecord = [cds](TDataSet& dataSet) {
        // The parameter is read at the moment of the insert, so the group follows the institution
        // the list is then showing, not the one at construction.
        dataSet.FieldByName(S("LLG_INSTELLING_FK"))->SetValue(cds->ParamByName(S("IS_ID"))->Value());
    };
    // The capture takes the handler already present before the assignment replaces it, so the work
    // of the earlier one is still done first. The test is needed because there may be no earlier
    // handler to call.
    cds->AfterOpen = [previous = cds->AfterOpen](TDataSet& dataSet) {
        if (previous)
            previous(dataSet);
        // Set again at every opening, when the fields are there to be found.
        dataSet.FieldByName(S("LLG_CODE"))->SetRequired(true);
    };
    SetColumns({{S("LLG_CODE"), S("Code")}, {S("LLG_OMSCHRIJVING"), S("Omschrijving")}});
    SetSortField(S("LLG_CODE"));
    DBGBrowse()->SetSearchField(S("LLG_CODE"));
    DBGBrowse()->SetReadOnly(false);
    AddLinks(*this, {{"Leerlingen", "TBrowseleerlingenInGroepForm"}});
    SetSaveOnPrint(true);
    // The toolbar is found by its object name. If there is none of that name the list still works,
    // but without the four record buttons.
    auto* tools = findChild<QToolBar*>(S("TBBrowse"));
    if (tools != nullptr)
        for (const char* action : {"ANieuw", "AVerwijderen", "ABewaren", "AAnnuleren"})
            tools->addAction(RecordAction(S(action)));
    ShowLinkBar();
}

// --- TLLBrowseInstellingsGroepForm

TLLBrowseInstellingsGroepForm::TLLBrowseInstellingsGroepForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseInstellingGroep"), S("IG_ID"))
{
    SetCaption(S("LL Steekkaart Overzicht Instellingsgroepen"));
    SetTabCaption(S("Instellingsgroepen"));
    SetGroup(S("Leerlingen"));
    SetHelpContext(700060);
    // -1: every type and every school year.
    SetParamValue(S("IG_TYPE"), -1);
    SetParamValue(S("IG_SCHOOLJAAR_FK"), -1);
    TQumoClientDataSet* cds = CDSBrowse();
    // The type's description is worked out here for each row and is not a column of the provider,
    // so the field must be added before the handler can fill it.
    cds->AddCalcField(S("IG_TYPEDESC"), TFieldType::ftString, 40);
    cds->OnCalcFields = [](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("IG_TYPE"))->AsInteger();
        // The type serves as an index into cInstellingGroeptypes and must be checked first. If the
        // table had three entries, 0 to 2 would give a description, while -1 or 3 would give an
        // empty text instead of a read outside the table.
        const bool known = type >= 0 && type < int(cInstellingGroeptypes.size());
        dataSet.FieldByName(S("IG_TYPEDESC"))
            ->SetAsString(known ? S(cInstellingGroeptypes[size_t(type)].Omschrijving) : QString());
    };
    SetColumns({{S("IG_CODE"), S("Code")}, {S("IG_NAAM"), S("Naam")}, {S("IG_TYPEDESC"), S("Type")}});
    SetSortField(S("IG_CODE"));
    DBGBrowse()->SetSearchField(S("IG_CODE"));
    AddLinks(*this, {{"Leerlingen", "TBrowseLeerlingPerInstellingsGroepForm"}});
    SetFieldsToParams({S("SG_ID")});
    SetSaveOnPrint(true);
    ShowLinkBar();
}

// --- TLLBrowseCampusForm

TLLBrowseCampusForm::TLLBrowseCampusForm(QWidget* parent) : TBrowseBasisForm(parent, S("DSPBrowseCampus"), S("CA_ID"))
{
    SetCaption(S("LL Steekkaart Overzicht Campussen"));
    SetTabCaption(S("Campussen"));
    SetGroup(S("Leerlingen"));
    SetHelpContext(700060);
    // This constructor sets no master key or parameter, so nothing here narrows the campuses to a
    // selected row.
    SetColumns({{S("CA_CODE"), S("Code")},
                {S("CA_OMSCHRIJVING"), S("Naam")},
                {S("GM_POSTNUMMER"), S("Postnummer")},
                {S("GM_DEELGEMEENTE"), S("Deelgemeente")}});
    SetSortField(S("CA_CODE"));
    AddLinks(*this, {{"Leerlingen", "TBrowseLeerlingPerCampusForm"}});
    SetFieldsToParams({S("SG_ID")});
    SetSaveOnPrint(true);
    ShowLinkBar();
}

// --- TBrowseAlleKlassenForm

TBrowseAlleKlassenForm::TBrowseAlleKlassenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseAlleKlassen"), S("KL_ID"))
{
    SetCaption(S("LL Steekkaart Overzicht alle klassen"));
    SetTabCaption(S("Alle klassen"));
    SetGroup(S("Leerlingen"));
    SetColumns({{S("KL_CODE"), S("Klas Code")},
                {S("KL_OMSCHRIJVING"), S("Klas")},
                {S("IS_CODE"), S("Code IS")},
                {S("VP_CODE"), S("Code VP")},
                {S("IS_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("VP_NUMMER"), S("Vestigingsplaats nummer")},
                {S("VP_NAAM"), S("Naam vestigingsplaats")}});
    AddLinks(*this, {{"Leerlingen in klas", "TLeerlingKlasLijstForm"},
                     {"Leerlingen in Vestigingsplaats", "TBrowseLeerlingPerVestigingForm"},
                     {"Leerlingen in instelling", "TBrowseLeerlingForm"}});
    // The three links lead to lists on different levels, so the row hands over a key for each: the
    // class, the institution and the location.
    SetFieldsToParams({S("KL_ID"), S("IS_ID"), S("VP_ID")});
    Iscolor::UseISColorScheme(*DBGBrowse());
    SetSaveOnPrint(true);
    ShowLinkBar();
}

// The school year is asked for at every opening, so a list that is opened again follows the work
// date. A negative ID means that none was found and raises the error before the parameter is
// touched; zero and above are accepted.
void TBrowseAlleKlassenForm::DoBeforeOpen()
{
    const int schooljaar = Adminprefs::WerkJaarID();
    if (schooljaar < 0)
        Qumoutils::RaiseClientError(S("Kon ID van huidig schooljaar niet bepalen."));
    CDSBrowse()->ParamByName(S("SJ_ID"))->SetValue(schooljaar);
}
