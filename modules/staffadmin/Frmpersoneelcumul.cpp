/*
 * Shows and edits the side-job rows of one staff member, in a grid above a detail panel, and can
 * start an RL message from them. The constructor wires the dataset events: defaults on insert,
 * checks before posting, a change mark after posting and a question before closing. That mark,
 * FModified, lives from one opening of the rows to their closing, and the question depends on it.
 * The Melding button and the question both end in OpenRL. Whether the question is put at all is a
 * setting shared by every instance of the form.
 */
#include "Frmpersoneelcumul.h"

#include "Adminprefs.h"
#include "Fraselectgemeente.h"
#include "Pstabs.h"
#include "Rllink.h"
#include "Schermdelen.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr auto cCumulProvider = "DSPPersoneelCumul";
constexpr auto cRLWizard = "TRLWIZARDFORM";
constexpr int cBitPensioenlast = 12;

} // namespace

namespace Frmpersoneelcumul {
// Returns a reference to one static value, so loading the settings, saving them, the settings
// frame and BeforeClose all work on the same flag. It is true until settings are read.
bool& OfferRL8()
{
    static bool value = true;
    return value;
}
} // namespace Frmpersoneelcumul

using namespace Frmpersoneelcumul;

TPersoneelCumulForm::TPersoneelCumulForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Cumul"));
    SetTabCaption(S("Cumul"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    // Must come first: the event handlers, the grid and the field rows below all use FCumul or
    // FSource.
    std::tie(FCumul, FSource) = Pstabs::TabRows(*this, S(cCumulProvider), S("CDSPersoneelCumul"), "PC_");
    // Runs at each opening, because labels, formats and field handlers are set on the fields of
    // the opened dataset. Clearing FModified here makes the closing question cover only changes
    // posted since this opening.
    FCumul->AfterOpen = [this](TDataSet& dataSet) {
        FModified = false;
        dataSet.SetDisplayLabels({{"PC_VAN", "Van"},
                                  {"PC_TOT", "Tot"},
                                  {"PC_INRL", "In RL"},
                                  {"PC_INPERS", "In pers"},
                                  {"PC_VAKINPERS12", "Vak"},
                                  {"PC_VAKPERS12_FKP", "Vak voor pers 12"},
                                  {"PC_GRENSBEDRAG", "Grensbedrag"},
                                  {"PC_VOLLEDIGEPRESTATIE", "Volledige prestatie"},
                                  {"PC_FUNCTIE", "Functie"},
                                  {"PC_NAAMBEDRIJF", "Naam bedrijf"},
                                  {"PC_STRAAT", "Straat"},
                                  {"PC_STRAATNR", "Nr"},
                                  {"PC_STRAATBUS", "Bus"},
                                  {"PC_TELEFOON", "Telefoon"},
                                  {"PC_FAX", "Fax"},
                                  {"PC_OPMERKING", "Opmerking"}});
        dataSet.HideFields({"PC_ID", "PC_PERSONEEL_FK", "PC_GEMEENTE_FK", "PC_VAKPERS12_FKP", "PC_FLAGS",
                            "PC_VERANDERDDOOR", "PC_VERANDERDOP"});
        for (const char* name : {"PC_VAN", "PC_TOT"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const char* name : {"PC_TELEFOON", "PC_FAX"})
            dataSet.FieldByName(S(name))->OnChange = [this](TField& field) {
                // Writing the formatted number changes the field again and so calls this handler a
                // second time. FFormatting makes that inner call do nothing; without it the
                // handler would keep calling itself. A cleared field is left null.
                if (Pstabs::DoFormatTel(*this) && !FFormatting && !field.IsNull()) {
                    FFormatting = true;
                    field.SetAsString(Omrekening::ChangePhoneFormat(field.AsString()));
                    FFormatting = false;
                }
            };
    };
    FCumul->AfterInsert = [this](TDataSet& dataSet) {
        // The new row gets its owner from the PS_ID parameter that selected the rows, so it
        // belongs to the staff member on screen.
        dataSet.FieldByName(S("PC_PERSONEEL_FK"))->SetValue(FCumul->ParamByName(S("PS_ID"))->Value());
        // These fields hold "+" or "-" as text. Starting at "-" means a new row is in neither RL
        // nor pers until the user ticks it, so the pers 12 checks in BeforePost do not apply yet.
        for (const char* name : {"PC_VOLLEDIGEPRESTATIE", "PC_GRENSBEDRAG", "PC_INRL", "PC_INPERS"})
            dataSet.FieldByName(S(name))->SetAsString(S("-"));
        dataSet.FieldByName(S("PC_FLAGS"))->SetAsInteger(0);
    };
    FCumul->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    // Set after the post, so an edit that is cancelled or refused by BeforePost does not count. A
    // row posted with PC_INRL at "-" leaves the mark as it was.
    FCumul->AfterPost = [this](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("PC_INRL"))->AsString() == S("+"))
            FModified = true;
    };
    FCumul->BeforeClose = [this](TDataSet&) { BeforeClose(); };

    auto* tools = CreateRecordToolBar(S("TBCumul"));
    tools->addSeparator();
    FAMelding = tools->addAction(S("Melding"));
    FAMelding->setObjectName(S("AMelding"));
    FAMelding->setToolTip(S("Zerozu melding aanmaken"));
    connect(FAMelding, &QAction::triggered, this, Guarded([this] { AMeldingExecute(); }));
    auto* grid = Schermdelen::Grid(this, "GRCumul", FSource);
    auto* detail = new QWidget(this);
    Pstabs::TFieldRows rows(detail, FSource);
    rows.Date("PC_VAN", "EDVan");
    rows.Date("PC_TOT", "EDTot");
    rows.Check("PC_VOLLEDIGEPRESTATIE", "CBVolledigePrestatie", S("Volledige prestatie"));
    rows.Check("PC_GRENSBEDRAG", "CBGrensbedrag", S("Grensbedrag"));
    rows.Edit("PC_NAAMBEDRIJF", "EDNaamBedrijf");
    rows.Edit("PC_STRAAT", "EDStraat");
    rows.Edit("PC_STRAATNR", "EDStraatNr");
    rows.Edit("PC_STRAATBUS", "EDStraatBus");
    // InitDataModule finds this frame by the name FRGemeente to open its dataset, so the two names
    // must stay equal.
    auto* gemeente = Named<TSelectGemeenteFrame>(S("FRGemeente"), detail);
    gemeente->Bind(FSource, S("PC_GEMEENTE_FK"));
    rows.Layout()->addRow(gemeente);
    rows.Edit("PC_TELEFOON", "EDTelefoon");
    rows.Edit("PC_FAX", "EDFax");
    rows.Edit("PC_OPMERKING", "EDOpmerking");
    rows.Check("PC_INRL", "CBInRL", S("In RL opnemen"));
    rows.Check("PC_INPERS", "CBInPers", S("In pers opnemen"));
    rows.Param("PC_VAKPERS12_FKP", "LUVakPers12", "TPCM");
    rows.Edit("PC_FUNCTIE", "EDFunctie");
    // Bound to one bit of PC_FLAGS but hidden, so the user cannot change it on this screen.
    rows.Flag("PC_FLAGS", "CBPensioenlastverdeling", cBitPensioenlast,
              S("Komt in aanmerking voor pensioenlastverdeling"))
        ->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(detail, 2);
    AddReportDef(S("Fiche"), S("pfiche.arf"));
    AddReportDef(S("Overzicht alle cumuls"), S("pcumul.arf"));
    AddReportDef(S("Overzicht huidige cumuls"), S("phcumul.arf"), true);
    // Keeps the button in step with the dataset: it goes off while a row is being edited or
    // inserted and comes back on return to browsing.
    FSource->OnStateChange = [this](TDataSource&) { FAMelding->setEnabled(MeldingEnabled()); };
    resize(860, 760);
}

TPersoneelCumulForm::~TPersoneelCumulForm() = default;

TSettingsFrameClass TPersoneelCumulForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TPersoneelcumulSettings(parent); }));
}

void TPersoneelCumulForm::InitDataModule()
{
    if (auto* gemeente = findChild<TSelectGemeenteFrame*>(S("FRGemeente")))
        gemeente->DataSet()->Open();
    // Rows are opened only once a staff member is set, and an open dataset is left alone, so a
    // repeated call does not reload it.
    if (!FCumul->Active() && !FCumul->ParamByName(S("PS_ID"))->IsNull())
        FCumul->Open();
}

void TPersoneelCumulForm::BeforePost(TDataSet& dataSet)
{
    // An empty date is open: only two filled dates can be in the wrong
    // order.
    TField* van = dataSet.FieldByName(S("PC_VAN"));
    TField* tot = dataSet.FieldByName(S("PC_TOT"));
    // The comparison is strict: from the 10th to the 9th is refused, while the 10th in both fields
    // passes as a one-day period.
    if (!van->IsNull() && !tot->IsNull() && van->AsDate() > tot->AsDate())
        Qumoutils::RaiseClientError(S("Datum van moet voor datum tot liggen"));
    // Subject and function are required only for rows marked for pers; with "-" both may stay
    // empty.
    if (dataSet.FieldByName(S("PC_INPERS"))->AsString() == S("+")) {
        if (dataSet.FieldByName(S("PC_VAKPERS12_FKP"))->IsNull())
            Qumoutils::RaiseClientError(
                S("\"Vak pers 12\" moet ingevuld worden indien cumul wordt opgenomen in pers 12."));
        if (dataSet.FieldByName(S("PC_FUNCTIE"))->AsString().isEmpty())
            Qumoutils::RaiseClientError(S("Functie moet ingevuld worden indien cumul wordt opgenomen in pers 12."));
    }
}

void TPersoneelCumulForm::BeforeClose()
{
    // The answer is worked out before FModified is cleared on the next line. Clearing it ahead of
    // the dialog means one set of changes leads to at most one question, whatever the user
    // answers. The rows are still open here, so OpenRL can hand over FSource.
    const bool ask = FRLAllowed && OfferRL8() && FModified && !Adminprefs::DimonaVersie();
    FModified = false;
    if (ask && Qumodlg::QumoQuestion(S("De Cumul situatie is veranderd.\r\nWenst U een RL8 Zerozu bericht aan te maken ?"))
                   == mrYes)
        OpenRL();
}

// Needs the right to the RL wizard, at least one row and no pending edit. The button state and
// AMeldingExecute both use this test, so a trigger that arrives in the wrong state does nothing.
bool TPersoneelCumulForm::MeldingEnabled() const
{
    return FRLAllowed && FCumul->Active() && !FCumul->IsEmpty() && FCumul->State() == dsBrowse
           && !Adminprefs::DimonaVersie();
}

void TPersoneelCumulForm::AMeldingExecute()
{
    if (MeldingEnabled())
        OpenRL();
}

void TPersoneelCumulForm::OpenRL()
{
    Rllink::ShowRLForm(8, FCumul->ParamByName(S("PS_ID"))->Value().toInt(), FSource, Adminprefs::WerkDatum().date());
}

void TPersoneelCumulForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    const TDMQumo* session = DMQumo();
    // The right is read again at each showing, and without a session it counts as granted. It must
    // be set before the button is updated, since MeldingEnabled reads it.
    FRLAllowed = !session || session->MayOpen(S(cRLWizard));
    FAMelding->setEnabled(MeldingEnabled());
    Pstabs::PaintZerozu({findChild<QWidget*>(S("CBVolledigePrestatie")), findChild<QWidget*>(S("CBGrensbedrag"))});
}

void TPersoneelCumulForm::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the form may close. Only an accepted close closes the
    // dataset, which in turn runs BeforeClose and its question; after a refusal the rows stay
    // open.
    TQumoDBForm::closeEvent(event);
    if (event->isAccepted())
        FCumul->Close();
}

void TPersoneelCumulForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Stored under the form's own section name, not the section passed in, and must match the key
    // written on saving. A missing key gives true, so the question is on by default.
    OfferRL8() = ini.ReadBool(S(SettingsSectionName), S("OfferRL8"), true);
}

void TPersoneelCumulForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(S(SettingsSectionName), S("OfferRL8"), OfferRL8());
}

QString TPersoneelCumulForm::ListReportFilter(const QString& reportName) const
{
    // Without a layout the current report lists the rows running on the
    // work date only.
    const QString name = reportName.isEmpty() ? DefaultReportName() : reportName;
    // The report is recognised by its caption, which must stay equal to the one registered in the
    // constructor. Other reports get an empty filter.
    return name == S("Overzicht huidige cumuls") ? Pstabs::CurrentOnWorkDateFilter(S("PC_VAN"), S("PC_TOT")) : QString();
}

void TPersoneelCumulForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("PS_ID=%1").arg(FCumul->ParamByName(S("PS_ID"))->Value().toInt());
    params << S("Werkdatum=%1").arg(Adminprefs::WerkdatumAsString());
    // The screen's own parameters first: the print event sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- TPersoneelcumulSettings

TPersoneelcumulSettings::TPersoneelcumulSettings(QWidget* parent)
    : Pstabs::TOfferSettingsFrame(parent, S("Personeel cumul"),
                                  {{"CBOfferRL8", S("Bij wijzigen cumul, aanmaak RL 8 aanbieden."), &OfferRL8}})
{
}
