/*
 * Builds one RL document from the user's choices: validity date, type, institution, main
 * structure, staff member, contact person and signatory, plus a details page per type. An id of -1
 * stands for no choice. The institution drives the rest, and a change of it reopens the dependent
 * lists and checks each earlier choice against them. Openers may hand in values before the data is
 * open, in which case the setters only store them; once FOpened is set they reload at once.
 * FLoading marks changes the code itself makes in the lookups, so that the change handlers leave
 * them alone. Create then reserves an id, runs the server job, and previews, prints and signs the
 * result through FShowRL.
 */
#include "Frmrlwizard.h"

#include "Adminprefs.h"
#include "Docsignutils.h"
#include "Dmqumoadmin.h"
#include "Dlgrlpreview.h"
#include "Frarlwizardsettings.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "persona/PersonaUtils.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Currency.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "staff/Dmperschecks.h"
#include "staff/Rljobdata.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Settingsframe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cRLProvider = "DSPRLPerPersoneel";
constexpr auto cReportRL = "RL";
constexpr auto cSection = "Defaults";

// The order must match OfferedTypes, because the combo index is the only link between a text and
// its type number. Index 3, for instance, is "RL 8" here and 8 there.
const QStringList& TypeTexts()
{
    static const QStringList texts{
        S("RL 1 - Melding opdrachtenpakket"),     S("RL 2 - Melding dienstonderbreking"),
        S("RL 4 - Beëindigen opdrachtenpakket"), S("RL 8 - Melding cumul"),
        S("RL 10 - Melding plage uren"),         S("RL 11 - Melding RSZ gebeurtenis"),
        S("RL 13 - Premies"),                    S("RL 16 - Inkomensgarantie uitkering"),
        S("RL 17 - Voordelen alle aard"),        S("RL 18 - Beëindigen voordelen alle aard")};
    return texts;
}

// Reads an id from the current row, so the caller must have put the dataset on the right row
// first.
int IdOf(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsInteger();
}

} // namespace

// The position in this list is the combo index, and that position plus one is the details page.
// Type 10 is at index 4 and therefore on page 5. A type added here also needs a text, a page, a
// check and a job code.
const QList<int>& TRLWizardForm::OfferedTypes()
{
    static const QList<int> types{1, 2, 4, 8, 10, 11, 13, 16, 17, 18};
    return types;
}

// Hands out a reference to one shared date, so a change through it holds for every wizard.
// TypeCheck and Create both compare with it, but the message in Create spells its date out in its
// own text.
QDate& TRLWizardForm::EarliestRL11()
{
    static QDate date(2003, 1, 1);
    return date;
}

TRLWizardForm::TRLWizardForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Zerozu RLWizard"));
    SetTabCaption(S("Nieuwe RL aanmaken"));
    SetHelpContext(900300);
    FInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSInstelling"));
    FInstelling->SetIndexFieldNames(S("IS_CODE"));
    // The lookup edit shows a single field, so the code and the name are joined into a calculated
    // one for it. The main structures and contact persons get the same treatment below.
    FInstelling->AddCalcField(S("IS_OMSCHRIJVING"), TFieldType::ftString, 90);
    FInstelling->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("IS_OMSCHRIJVING"))
            ->SetAsString(S("%1 %2").arg(d.FieldByName(S("IS_CODE"))->AsString(),
                                         d.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()));
    };
    FHoofdStructuur = CreateClientDataSet(S("DSPSelectISHoof"), S("CDSHoofdStructuur"));
    FHoofdStructuur->AddCalcField(S("P_BESCHRIJVING"), TFieldType::ftString, 270);
    FHoofdStructuur->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("P_BESCHRIJVING"))
            ->SetAsString(S("%1 %2").arg(d.FieldByName(S("P_CODE"))->AsString(),
                                         d.FieldByName(S("P_OMSCHRIJVING"))->AsString()));
    };
    FPersoneelsLid = CreateClientDataSet(S("DSPSelectPersoneelInDienst"), S("CDSPersoneelsLid"));
    FPersoneelsLid->SetIndexFieldNames(S("PS_CODE"));
    FPersoneelsLid->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, 120);
    FPersoneelsLid->OnCalcFields = [](TDataSet& ds) {
        const QString text = QStringList{ds.FieldByName(S("PS_CODE"))->AsString(),
                                         ds.FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(),
                                         ds.FieldByName(S("PS_VOORNAAM"))->AsString(),
                                         ds.FieldByName(S("PS_NAAM"))->AsString()}
                                 .join(QLatin1Char(' '));
        // Cut to the 120 characters the calculated field was declared with.
        ds.FieldByName(S("PS_DESCRIPTION"))->SetAsString(text.left(120));
    };
    // Both contact lists use the same provider. What sets them apart is the TypeCP parameter,
    // which their reload methods fill in before opening.
    const auto contact = [this](const char* name) {
        TQumoClientDataSet* ds = CreateClientDataSet(S("DSPSelectInstellingCP"), S(name));
        ds->AddCalcField(S("IC_OMSCHRIJVING"), TFieldType::ftString, 101);
        ds->OnCalcFields = [](TDataSet& d) {
            d.FieldByName(S("IC_OMSCHRIJVING"))
                ->SetAsString(S("%1 %2").arg(d.FieldByName(S("IC_VOORNAAM"))->AsString(),
                                             d.FieldByName(S("IC_NAAM"))->AsString()));
        };
        return ds;
    };
    FContactPersoon = contact("CDSContactPersoon");
    FGevolmachtigde = contact("CDSGevolmachtigde");
    FSelectDO = CreateClientDataSet(S("DSPSelectDOVoorRL"), S("CDSSelectDO"));
    FSelectDO->AddCalcField(S("DO_DESCRIPTION"), TFieldType::ftString, 255);
    FSelectDO->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("DO_DESCRIPTION"))->SetAsString(Dmperschecks::GetDODescription(d));
    };
    FOntslagCode = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ONTS")));
    // Keeps code 05 out of the dismissal codes offered for an RL 4.
    FOntslagCode->AddUserFilter(S("zonder overlijden"), S("P_CODE <> '05'"), true);
    FVAAB = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("VAAB")));
    FHoofCodes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("HOOF")));
    FPlageUren = CreateClientDataSet(S("DSPSelectPlageUren"), S("CDSPlageUren"));
    FLatereRL1s = CreateClientDataSet(S("DSPLatereRL1s"), S("CDSLatereRL1s"));
    FRecentOpdracht = CreateClientDataSet(S("DSPSelectRecentOpdrachtPersperIS"), S("CDSSelectRecentOpdrachtPersperIS"));
    FDOBijOpdracht = CreateClientDataSet(S("DSPDOBijOpdracht"), S("CDSDOBijOpdracht"));
    FShowRL = CreateClientDataSet(S("DSPShowRL"), S("CDSShowRL"));
    FRLDetail = CreateClientDataSet(S("DSPRLDetail"), S("CDSRLDetail"));
    Recordkeys::SetKeyAndStamp(FShowRL, "RL_");
    FShowRL->AfterOpen = [](TDataSet& ds) {
        // What the print without a layout of its type lists.
        const QStringList shown{S("RL_TYPE"), S("DC_OMSCHRIJVING"), S("RL_DATUMGELDIGHEID"), S("RL_GEBEURTENISCODE"),
                                S("IS_CODE"), S("P_CODE"), S("PS_CODE"), S("PS_NAAM"), S("PS_VOORNAAM")};
        // Fields outside the list are hidden rather than removed, so the signing methods can still
        // read them by name.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(shown.contains(ds.Fields(i)->FieldName()));
        ds.SetDisplayLabels({{"RL_TYPE", "Type"}, {"DC_OMSCHRIJVING", "Omschrijving"}, {"RL_DATUMGELDIGHEID", "Geldig"},
                             {"RL_GEBEURTENISCODE", "Gebeurteniscode"}, {"IS_CODE", "Instelling"},
                             {"P_CODE", "Hoofdstructuur"}, {"PS_CODE", "Code"}, {"PS_NAAM", "Naam"},
                             {"PS_VOORNAAM", "Voornaam"}});
    };
    SetMainDataSource(CreateDataSource(FShowRL));
    // The file name given here is not the one printed: GetReportFileName answers for this report
    // with the layout of the chosen type.
    AddReportDef(S(cReportRL), S("rl.arf"));
    // Comes last, because the layout ties its lookup edits to the datasets made above.
    BuildLayout();
}

TRLWizardForm::~TRLWizardForm() = default;

void TRLWizardForm::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* dateRow = new QHBoxLayout;
    FDEGeldigheid = Named<TQumoDBDateEdit>(S("DEGeldigheid"), this);
    dateRow->addWidget(FDEGeldigheid);
    auto* clear = Named<QPushButton>(S("BWisGeldigheid"), S("Wissen"), this);
    auto* today = Named<QPushButton>(S("BVandaag"), S("Vandaag"), this);
    dateRow->addWidget(clear);
    dateRow->addWidget(today);
    auto* dateLabel = new QLabel(S("Datum &geldigheid"), this);
    dateLabel->setBuddy(FDEGeldigheid);
    form->addRow(dateLabel, dateRow);
    // Qt sends editingFinished for typing by the user, not when code sets the date. That is why
    // the two buttons below call GeldigheidChanged themselves after setting it.
    connect(FDEGeldigheid, &QLineEdit::editingFinished, this, Guarded([this] { GeldigheidChanged(); }));
    connect(clear, &QPushButton::clicked, this, Guarded([this] { SetGeldigheid(QDate()); GeldigheidChanged(); }));
    connect(today, &QPushButton::clicked, this,
            Guarded([this] { SetGeldigheid(QDate::currentDate()); GeldigheidChanged(); }));

    FCBTypeRL = Named<QComboBox>(S("CBTypeRL"), this);
    FCBTypeRL->addItems(TypeTexts());
    // Filling an empty combo selects its first text. The selection is taken away again before the
    // signal is connected, so TypeChanged does not run while the pages do not exist yet.
    FCBTypeRL->setCurrentIndex(-1);
    form->addRow(S("&Type RL"), FCBTypeRL);
    connect(FCBTypeRL, &QComboBox::currentIndexChanged, this, Guarded([this] { TypeChanged(); }));

    const auto lookup = [this, form](const char* name, const QString& caption, TDataSet* ds, const char* id,
                                     const char* display) {
        auto* le = Named<TQumoLookupEdit>(S(name), this);
        le->SetLookupDataSet(ds, S(id), S(display));
        form->addRow(caption, le);
        return le;
    };
    FLEInstelling = lookup("LEInstelling", S("&Instelling"), FInstelling, "IS_ID", "IS_OMSCHRIJVING");
    FLEInstelling->OnChange = [this] { InstellingChanged(); };
    FLEHoofdStructuur = lookup("LEHoofdstructuur", S("&Hoofdstructuur"), FHoofdStructuur, "P_ID", "P_BESCHRIJVING");
    FLEHoofdStructuur->OnChange = [this] { HoofdStructuurChanged(); };
    // The edit shows only the code; the full description appears in the label underneath, which
    // ReloadPersoneel and PersoneelChanged keep in step with the choice.
    FLEPersoneel = lookup("LEPersoneelslid", S("&Personeelslid"), FPersoneelsLid, "PS_ID", "PS_CODE");
    FLEPersoneel->SetSearchTitle(S("Kies het personeelslid"));
    FLEPersoneel->SetRecordForm(S("TPersoneelFicheForm"));
    FLEPersoneel->OnChange = [this] { PersoneelChanged(); };
    FLBPersoneel = Named<QLabel>(S("LBPersoneelslid"), this);
    form->addRow(QString(), FLBPersoneel);
    FLEContactPersoon = lookup("LEContactpersoon", S("&Contactpersoon"), FContactPersoon, "IC_ID", "IC_OMSCHRIJVING");
    FLEContactPersoon->OnChange = [this] { ContactPersoonChanged(); };
    FLEGevolmachtigde = lookup("LEGevolmachtigde", S("Handte&kening van"), FGevolmachtigde, "IC_ID", "IC_OMSCHRIJVING");
    FLEGevolmachtigde->OnChange = [this] { GevolmachtigdeChanged(); };
    layout->addLayout(form);

    layout->addWidget(new QLabel(S("Details:"), this));
    FPages = Named<QStackedWidget>(S("PCDetails"), this);
    FPages->addWidget(new QWidget(FPages)); // no type: the empty page
    // The pages follow the order of OfferedTypes behind the empty page, which is what the "+ 1" in
    // TypeChanged counts on.
    for (int type : OfferedTypes())
        FPages->addWidget(BuildPage(type));
    layout->addWidget(FPages, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FBCreate = Named<QPushButton>(S("ACreate"), S("&Voorbereiden"), this);
    connect(FBCreate, &QPushButton::clicked, this, Guarded([this] { Create(); }));
    auto* close = Named<QPushButton>(S("BAfsluiten"), S("A&fsluiten"), this);
    connect(close, &QPushButton::clicked, this, Guarded([this] { CloseForm(); }));
    buttons->addWidget(FBCreate);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Nothing is chosen yet, so the button to create starts out disabled.
    UpdateCreate();
}

// Makes the details page of one type and stores its controls in members that TypeCheck and
// BuildJobData read later. Types 16 and 17 have no choices of their own and get an empty page, so
// that the page numbers still run along with the type list.
QWidget* TRLWizardForm::BuildPage(int typeRL)
{
    auto* page = Named<QWidget>(S("TSRL%1").arg(typeRL), FPages);
    auto* layout = new QVBoxLayout(page);
    const auto radio = [page, layout](const char* name, const QString& text) {
        auto* rb = Named<QRadioButton>(S(name), text, page);
        layout->addWidget(rb);
        return rb;
    };
    const auto check = [page, layout](const char* name, const QString& text) {
        auto* cb = Named<QCheckBox>(S(name), text, page);
        layout->addWidget(cb);
        return cb;
    };
    const auto update = [this] { UpdateCreate(); };
    switch (typeRL) {
    case 1:
        FCBMailen = check("CBAanstellingsdocumentenMailen", S("Aanstellingsdocumenten mailen"));
        FCBMailen->setChecked(true);
        break;
    case 2: {
        layout->addWidget(new QLabel(S("Melding van een"), page));
        FRBNieuweDO = radio("RBNieuweDO", S("nieuwe dienstonderbreking"));
        FRBAanvullingDO = radio("RBAanvullingDO", S("aanvulling van een eerder gemelde dienstonderbreking"));
        // Chosen before the connection below, so ReloadDO does not run while the lookup it resets
        // is still to be made.
        FRBNieuweDO->setChecked(true);
        // The two radio buttons exclude each other, so the toggled signal of this one is enough to
        // notice a switch in either direction.
        connect(FRBAanvullingDO, &QRadioButton::toggled, this, Guarded([this] { ReloadDO(); UpdateCreate(); }));
        layout->addWidget(new QLabel(S("Dienstonderbeking:"), page));
        FLEDO = Schermdelen::Keuze(page, "LEDienstonderbreking", FSelectDO, "DO_ID", "DO_DESCRIPTION");
        FLEDO->OnChange = [this] { DOChanged(); };
        layout->addWidget(FLEDO);
        FLBDO = Named<QLabel>(S("LBDienstonderbreking"), page);
        layout->addWidget(FLBDO);
        break;
    }
    case 4:
        layout->addWidget(new QLabel(S("&Ontslagcode"), page));
        FLEOntslagCode = Schermdelen::Keuze(page, "LEOntslagCode", FOntslagCode, "P_ID", "P_CODE");
        FLEOntslagCode->OnChange = [this] {
            FOntSlagID = int(FLEOntslagCode->GetLookupID());
            UpdateCreate();
        };
        layout->addWidget(FLEOntslagCode);
        FCBOpdrachtenAfbreken = check("CBOpdrachtenAfbreken", S("&Opdrachten afbreken op datum geldigheid RL4"));
        FCBDienstverbandAfbreken = check("CBDienstverbandAfbreken", S("Dienstverband afbreken op datum geldigheid RL4"));
        // Ending the employment includes ending the assignments: the second box is ticked along
        // and locked. Taking the tick away clears and unlocks it again. The clicked signal comes
        // from the user only, so setting a box in code does not set this off.
        connect(FCBDienstverbandAfbreken, &QCheckBox::clicked, this, [this] {
            FCBOpdrachtenAfbreken->setChecked(FCBDienstverbandAfbreken->isChecked());
            FCBOpdrachtenAfbreken->setEnabled(!FCBDienstverbandAfbreken->isChecked());
        });
        break;
    case 8:
        FRBCumul = radio("RBMeldingCumul", S("Melding cumul"));
        FRBStopzettingCumul = radio("RBStopzettingCumul", S("&Melding stopzetting cumul"));
        FRBCumul->setChecked(true);
        break;
    case 10: {
        FRBMeldingPlage = radio("RBMeldingPlage", S("Melding plage uren"));
        FRBAnnulatiePlage = radio("RBAnnulatiePlage", S("Annulatie plage uren"));
        FRBMeldingPlage->setChecked(true);
        layout->addWidget(new QLabel(S("Plage&uren"), page));
        FCBPlageUren = Named<QComboBox>(S("CBPlageUren"), page);
        FCBPlageUren->addItems({S("1"), S("2"), S("3")});
        FCBPlageUren->setCurrentIndex(-1);
        layout->addWidget(FCBPlageUren);
        FBBerekenPlageUren = Named<QPushButton>(S("BBerekenPlageUren"), S("&Bereken plage uren"), page);
        layout->addWidget(FBBerekenPlageUren);
        connect(FBBerekenPlageUren, &QPushButton::clicked, this, Guarded([this] { BerekenPlageUren(); }));
        // A click on a button that is already chosen sends clicked too, so clicking it again puts
        // the hours back to the first entry, 1.
        connect(FRBMeldingPlage, &QRadioButton::clicked, this, Guarded([this] {
            FCBPlageUren->setCurrentIndex(0);
            EnablePlage();
        }));
        connect(FRBAnnulatiePlage, &QRadioButton::clicked, this, Guarded([this] { EnablePlage(); }));
        connect(FCBPlageUren, &QComboBox::currentIndexChanged, this, update);
        break;
    }
    case 11: {
        FRBIndienst = radio("RBMeldingIndiensttreding", S("Melding indiensttreding"));
        FRBAnnulatieIndienst = radio("RBAnnulatieIndiensttreding", S("Annulatie indiensttreding"));
        FRBUitdienst = radio("RBMeldingUitdiensttreding", S("Melding uitdiensttreding"));
        FRBIndienst->setChecked(true);
        layout->addWidget(new QLabel(S("Datum uit dienst"), page));
        FDEUitDienst = Named<TQumoDBDateEdit>(S("DEUitDienst"), page);
        layout->addWidget(FDEUitDienst);
        // The same date edit serves the three choices and its date goes into the job for each of
        // them, so every click empties it and a date typed for one choice does not end up with
        // another.
        for (QRadioButton* rb : {FRBIndienst, FRBAnnulatieIndienst, FRBUitdienst})
            connect(rb, &QRadioButton::clicked, this, Guarded([this] {
                FDEUitDienst->SetDate(QDate());
                FDEUitDienst->setEnabled(!FRBUitdienst->isChecked());
                UpdateCreate();
            }));
        connect(FDEUitDienst, &QLineEdit::editingFinished, this, update);
        break;
    }
    case 13:
        layout->addWidget(new QLabel(S("Bedrag"), page));
        FEDBedrag = Named<QLineEdit>(S("EDBedrag"), page);
        layout->addWidget(FEDBedrag);
        layout->addWidget(new QLabel(S("(Veelvoud van 50)"), page));
        // Follows every keystroke, so the button to create responds as soon as the amount becomes
        // valid or stops being so.
        connect(FEDBedrag, &QLineEdit::textChanged, this, update);
        break;
    case 18:
        FCBVoordelenAfbreken = check("CBVoordelenAfbreken", S("&Voordelen afbreken op datum geldigheid RL18"));
        break;
    default:
        break;
    }
    layout->addStretch(1);
    return page;
}

// --- properties

int TRLWizardForm::TypeRL() const
{
    // Without a selection the index is -1 and so is the type; the rest of the wizard tests for
    // that value.
    const int index = FCBTypeRL->currentIndex();
    return index >= 0 && index < OfferedTypes().size() ? OfferedTypes().at(index) : -1;
}

void TRLWizardForm::SetTypeRL(int value)
{
    // A number that is not offered, such as 5, is not found and gives index -1, which clears the
    // choice. A real change of index runs TypeChanged through the combo's signal, also before the
    // data is open.
    FCBTypeRL->setCurrentIndex(int(OfferedTypes().indexOf(value)));
}

void TRLWizardForm::SetISID(int value)
{
    // An institution handed in is fixed for the user. Before the data is open it is only
    // remembered; OpenInstellingen applies it later and disables the edit.
    FISID = value;
    FDisableIS = true;
    if (FOpened) {
        FLEInstelling->SetLookupID(value);
        FLEInstelling->setEnabled(false);
        ReloadAfterInstelling();
    }
}

void TRLWizardForm::SetPSID(int value)
{
    FPSID = value;
    FDisablePS = true;
    if (FOpened) {
        // Handed in before the screen shows (the openers set their values
        // between making and showing it): the institutions become the
        // member's, as at the start. Later the member must belong to the
        // chosen institution.
        if (!isVisible()) {
            // OpenInstellingen may settle on another institution now that the list is the member's
            // own. In that case the full reload follows, which already includes the staff list,
            // hence the return. With the same institution only the member needs checking below.
            const int former = FISID;
            OpenInstellingen();
            if (FISID != former) {
                ReloadAfterInstelling();
                return;
            }
        }
        ReloadPersoneel();
        if (TypeRL() == 2)
            ReloadDO();
    }
}

void TRLWizardForm::SetHSID(int value)
{
    // Handing in a main structure also locks it, and a locked value that the institution does not
    // know raises an error during the reload. An opener that only wants to suggest a value calls
    // SetDisableHS(false) afterwards.
    FHSID = value;
    FDisableHS = true;
    if (FOpened)
        ReloadHoofdStructuur();
}

void TRLWizardForm::SetCPID(int value)
{
    // Works like SetHSID: the value is locked until SetDisableCP(false) releases it.
    FCPID = value;
    FDisableCP = true;
    if (FOpened)
        ReloadContactPersoon();
}

void TRLWizardForm::SetDisableHS(bool value)
{
    FDisableHS = value;
    if (FOpened)
        ReloadHoofdStructuur();
}

void TRLWizardForm::SetDisableCP(bool value)
{
    FDisableCP = value;
    if (FOpened)
        ReloadContactPersoon();
}

void TRLWizardForm::SetVIID(int value)
{
    // The signatory has no lock; a value that does not occur in the list simply becomes no choice.
    FVIID = value;
    if (FOpened)
        ReloadGevolmachtigde();
}

void TRLWizardForm::SetDisablePrepare(bool value)
{
    // Decides between two ways of creating: directly final, or prepared first and made final after
    // the preview. The button's text tells the user which of the two applies.
    FDP = value;
    FBCreate->setText(value ? S("&Aanmaken") : S("&Voorbereiden"));
}

bool TRLWizardForm::event(QEvent* event)
{
    // Lets an opener fill in the wizard by property name without knowing its class. Qt reports
    // setProperty on an undeclared name with this event, after the value has been stored, so it
    // can be read back here and passed to the matching setter.
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        const QVariant value = property(name.constData());
        RunUserAction([&] {
            if (name == "TypeRL")
                SetTypeRL(value.toInt());
            else if (name == "ISID")
                SetISID(value.toInt());
            else if (name == "PSID")
                SetPSID(value.toInt());
            else if (name == "HSID")
                SetHSID(value.toInt());
            else if (name == "CPID")
                SetCPID(value.toInt());
            else if (name == "VIID")
                SetVIID(value.toInt());
            else if (name == "DatumGeldigHeid") {
                // Kept in FUserDate as well, because DoAfterCreateFormEvent puts the date in the
                // edit when it was handed in before the start.
                FUserDate = value.toDate();
                if (FOpened && FUserDate.isValid()) {
                    SetGeldigheid(FUserDate);
                    GeldigheidChanged();
                }
            }
        });
        return true;
    }
    return TQumoDBForm::event(event);
}

// --- start

void TRLWizardForm::InitDataModule()
{
    // Without the admin data module the mailing box is hidden, as it is for the other customer
    // types.
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FCBMailen->setVisible(dm && dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal);
}

void TRLWizardForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    // The date is set before the lists are opened, so the reloads that follow find it in place.
    FLoading = true;
    SetGeldigheid(FUserDate);
    FLoading = false;
    OpenInstellingen();
    // From here on the setters reload at once. It comes after the institutions have been opened,
    // because the reloads need the institution chosen there.
    FOpened = true;
    ReloadContactPersoon();
    ReloadGevolmachtigde();
    ReloadPersoneel();
    ReloadHoofdStructuur();
    UpdateCreate();
}

// The institutions to choose from (those of the staff member's service
// relations once an opener handed one in) and the choice among them: the
// handed-in institution, else the standard one, else the only one.
void TRLWizardForm::OpenInstellingen()
{
    // Setting the lookup below can call InstellingChanged; the flag makes that handler return, as
    // the callers do the reloading themselves.
    FLoading = true;
    if (FPSID != -1) {
        // With a staff member known, the list switches to the provider that takes the member's id,
        // and it stays on it for the life of this wizard.
        FInstelling->SetProvName(S("DSPSelectISvanPSmetDV"));
        FInstelling->RefreshParam(S("PS_ID"), FPSID);
    }
    if (!FInstelling->Active())
        FInstelling->Open();
    // The order of preference: suppose 12 was handed in and 7 is the standard. With 12 in the list
    // it stays. Without 12 but with 7 it becomes 7. With neither, a list holding one row gives
    // that row, and a longer or empty one gives -1.
    if (FISID != -1 && ContainsID(FInstelling, S("IS_ID"), FISID)) {
    } else if (FDefaultISID != -1 && ContainsID(FInstelling, S("IS_ID"), FDefaultISID)) {
        FISID = FDefaultISID;
    } else if (FInstelling->RecordCount() == 1) {
        FInstelling->First();
        FISID = IdOf(FInstelling, "IS_ID");
    } else {
        FISID = -1;
    }
    FLEInstelling->SetLookupID(FISID);
    FLEInstelling->setEnabled(!FDisableIS);
    FLoading = false;
}

bool TRLWizardForm::ContainsID(TQumoClientDataSet* dataSet, const QString& field, int id) const
{
    // Looks the id up and returns the same field, so an answer with a value means the row exists.
    // The value -1 and a closed dataset both count as not found.
    return id != -1 && dataSet->Active() && dataSet->Lookup(field, id, field).isValid()
           && !dataSet->Lookup(field, id, field).isNull();
}

int TRLWizardForm::ChooseIn(TQumoClientDataSet* dataSet, const QString& field, int chosen, int standard, bool fixed,
                            const QString& error)
{
    if (!dataSet->Active())
        return -1;
    // An earlier choice goes before the standard one. If it is missing from the list it is either
    // an error, when it was fixed, or the result is -1; the standard is not tried in its place.
    // With 5 chosen, 8 as standard and a list of 6 and 8, the result is -1.
    if (chosen != -1) {
        if (ContainsID(dataSet, field, chosen))
            return chosen;
        if (fixed)
            Qumoutils::RaiseClientError(error);
        return -1;
    }
    // Only reached when nothing was chosen yet. A list of exactly one row leaves nothing to
    // choose, so that row is taken.
    if (standard != -1 && ContainsID(dataSet, field, standard))
        return standard;
    if (dataSet->RecordCount() == 1) {
        dataSet->First();
        return dataSet->FieldByName(field)->AsInteger();
    }
    return -1;
}

// --- reloads

void TRLWizardForm::ReloadAfterInstelling()
{
    // The staff list goes before the interruptions, since ReloadPersoneel may drop the member and
    // ReloadDO has to see the outcome.
    ReloadHoofdStructuur();
    ReloadPersoneel();
    if (TypeRL() == 2)
        ReloadDO();
    ReloadContactPersoon();
    ReloadGevolmachtigde();
    UpdateCreate();
}

void TRLWizardForm::InstellingChanged()
{
    if (FLoading)
        return;
    const int id = int(FLEInstelling->GetLookupID());
    // Choosing the same institution again must not reload, because that would throw away the
    // interruption already chosen.
    if (id == FISID)
        return;
    FISID = id;
    // With this setting on, the last choice becomes the standard that the settings save for a next
    // time.
    if (FLSV)
        FDefaultISID = id;
    ReloadAfterInstelling();
}

// Without an institution the dataset stays closed. The callers see that from Active() and then
// disable the edit that goes with it.
static void ReopenOn(TQumoClientDataSet* dataSet, int isID)
{
    dataSet->Close();
    if (isID == -1)
        return;
    dataSet->ParamByName(QStringLiteral("IS_ID"))->SetAsInteger(isID);
    dataSet->Open();
}

// Assignments and the staff file keep their main structure as a row of the
// general code table "HOOF"; the wizard chooses among the institution's own
// rows. Such an id stands for the institution's row of the same code.
int TRLWizardForm::InstellingHoofd(int id) const
{
    // An id that is already the institution's own is returned as it is. Say 40 stands for code
    // "311" in the general table and the institution has "311" under 905: then 40 becomes 905.
    // When either step finds nothing, the id comes back unchanged and it is up to the caller to
    // test it.
    if (id == -1 || !FHoofdStructuur->Active() || ContainsID(FHoofdStructuur, S("P_ID"), id))
        return id;
    const QString code = FHoofCodes->CodeFromID(id);
    if (code.isEmpty())
        return id;
    const QVariant own = FHoofdStructuur->Lookup(S("P_CODE"), code, S("P_ID"));
    return own.isValid() && !own.isNull() ? own.toInt() : id;
}

void TRLWizardForm::ReloadHoofdStructuur()
{
    ReopenOn(FHoofdStructuur, FISID);
    // Translated before ChooseIn tests the value, as a locked id from the general table would
    // otherwise be refused while the institution does have that structure.
    FHSID = InstellingHoofd(FHSID);
    FLEHoofdStructuur->setEnabled(FHoofdStructuur->Active() && !FDisableHS);
    FLoading = true;
    // With the list closed this gives -1, so a main structure does not survive the loss of the
    // institution.
    const int id = ChooseIn(FHoofdStructuur, S("P_ID"), FHSID, FDefaultHSID, FDisableHS,
                            S("Hoofdstructuur komt niet voor in deze instelling."));
    FHSID = id;
    FLEHoofdStructuur->SetLookupID(id);
    FLoading = false;
    UpdateCreate();
}

void TRLWizardForm::ReloadPersoneel()
{
    ReopenOn(FPersoneelsLid, FISID);
    FLEPersoneel->setEnabled(FPersoneelsLid->Active() && !FDisablePS);
    FLoading = true;
    int id = -1;
    if (FPSID != -1 && FPersoneelsLid->Active()) {
        if (ContainsID(FPersoneelsLid, S("PS_ID"), FPSID))
            id = FPSID;
        else if (FDisablePS) {
            // Cleared before the error is raised, because the exception skips the reset further
            // down and the change handlers would go on ignoring the user's choices.
            FLoading = false;
            Qumoutils::RaiseClientError(S("Personeelslid behoort niet tot deze instelling."));
        }
    }
    // While no institution is chosen the member cannot be tested. The id is then kept, though the
    // edit shows nothing, and it is tested at the next reload with an institution.
    FPSID = FPersoneelsLid->Active() ? id : FPSID;
    FLEPersoneel->SetLookupID(id);
    FLBPersoneel->setText(id == -1 ? QString()
                                   : FPersoneelsLid->Lookup(S("PS_ID"), id, S("PS_DESCRIPTION")).toString());
    FLoading = false;
    UpdateCreate();
}

void TRLWizardForm::ReloadContactPersoon()
{
    // Opened by hand rather than through ReopenOn, because this provider also needs the kind of
    // contact person.
    FContactPersoon->Close();
    if (FISID != -1) {
        FContactPersoon->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FContactPersoon->ParamByName(S("TypeCP"))->SetAsString(S("EDIS"));
        FContactPersoon->Open();
    }
    FLEContactPersoon->setEnabled(FContactPersoon->Active() && !FDisableCP);
    FLoading = true;
    // With a handed-in and locked contact person this raises the error when that person is not
    // among the institution's.
    FCPID = ChooseIn(FContactPersoon, S("IC_ID"), FCPID, FDefaultCPID, FDisableCP,
                     S("Contactpersoon behoort niet tot deze instelling."));
    FLEContactPersoon->SetLookupID(FCPID);
    FLoading = false;
    UpdateCreate();
}

void TRLWizardForm::ReloadGevolmachtigde()
{
    FGevolmachtigde->Close();
    if (FISID != -1) {
        FGevolmachtigde->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FGevolmachtigde->ParamByName(S("TypeCP"))->SetAsString(S("VOLMIM"));
        FGevolmachtigde->Open();
    }
    FLEGevolmachtigde->setEnabled(FGevolmachtigde->Active());
    FLoading = true;
    // Never fixed, so no error can come from here and the text may stay empty.
    FVIID = ChooseIn(FGevolmachtigde, S("IC_ID"), FVIID, FDefaultVIID, false, QString());
    FLEGevolmachtigde->SetLookupID(FVIID);
    FLoading = false;
    // Called explicitly once loading is over, because the signatory's staff id and names must also
    // be filled in, or emptied, after a choice the code made itself.
    GevolmachtigdeChanged();
}

void TRLWizardForm::ReloadDO()
{
    if (!FSelectDO)
        return;
    FSelectDO->Close();
    // The former choice goes first: it belonged to another member, date or kind of report, and
    // TypeCheck refuses an RL 2 until a new one is made.
    FDOID = -1;
    FDOCode = -1;
    FDODate = QDate();
    FSelectDO->ParamByName(S("WerkDatum"))->SetValue(FDEGeldigheid->Date());
    FSelectDO->ParamByName(S("PS_ID"))->SetAsInteger(FPSID);
    // A supplement can only be made to an interruption with one of these codes; a new report may
    // use any row, so the filter is taken off for it.
    if (FRBAanvullingDO->isChecked()) {
        FSelectDO->SetFilter(S("P_CODE in ('003','017','018','033','053','055')"));
        FSelectDO->SetFiltered(true);
    } else {
        FSelectDO->SetFiltered(false);
        FSelectDO->SetFilter(QString());
    }
    // The query has no use without a member and a date, and the document needs an institution as
    // well. As long as one of them is missing, the list stays closed and its edit disabled.
    if (FISID != -1 && FPSID != -1 && FDEGeldigheid->Date().isValid())
        FSelectDO->Open();
    FLoading = true;
    FLEDO->SetLookupID(-1);
    FLoading = false;
    FLBDO->clear();
    FLEDO->setEnabled(FSelectDO->Active());
    UpdateCreate();
}

// --- choices

void TRLWizardForm::HoofdStructuurChanged()
{
    if (FLoading)
        return;
    // The user's own choice is taken over directly; it comes from the list itself and needs no
    // test.
    FHSID = int(FLEHoofdStructuur->GetLookupID());
    if (FLSV)
        FDefaultHSID = FHSID;
    UpdateCreate();
}

void TRLWizardForm::ContactPersoonChanged()
{
    if (FLoading)
        return;
    FCPID = int(FLEContactPersoon->GetLookupID());
    if (FLSV)
        FDefaultCPID = FCPID;
    UpdateCreate();
}

void TRLWizardForm::GevolmachtigdeChanged()
{
    // While loading, FVIID already holds the value to use. Otherwise it is read from the edit,
    // also after ReloadGevolmachtigde, which has just put it there.
    if (!FLoading)
        FVIID = int(FLEGevolmachtigde->GetLookupID());
    if (FVIID != -1 && FGevolmachtigde->Active() && FGevolmachtigde->Locate(S("IC_ID"), FVIID)) {
        bool ok = false;
        // A contact person need not be linked to a staff member. An empty field does not convert
        // to a number, and the id then becomes -1.
        const int ps = FGevolmachtigde->FieldByName(S("IC_PERSONEEL_FK"))->AsString().toInt(&ok);
        FVIPSID = ok ? ps : -1;
        FVINaam = FGevolmachtigde->FieldByName(S("IC_NAAM"))->AsString();
        FVIVoornaam = FGevolmachtigde->FieldByName(S("IC_VOORNAAM"))->AsString();
    } else {
        FVIPSID = -1;
        FVINaam.clear();
        FVIVoornaam.clear();
    }
    if (FLSV && !FLoading)
        FDefaultVIID = FVIID;
    UpdateCreate();
}

void TRLWizardForm::PersoneelChanged()
{
    if (FLoading)
        return;
    const int id = int(FLEPersoneel->GetLookupID());
    // The value 0 and the member already chosen are no change. Carrying on would needlessly reload
    // the interruptions and drop the one selected.
    if (id == 0 || id == FPSID)
        return;
    FPSID = id;
    FLBPersoneel->setText(id == -1 ? QString()
                                   : FPersoneelsLid->Lookup(S("PS_ID"), id, S("PS_DESCRIPTION")).toString());
    if (TypeRL() == 2)
        ReloadDO();
    // In a primary school the main structure follows from the member's assignment at this
    // institution, so it is filled in from the first row of the query.
    if (id != -1 && Adminprefs::TypeSchool() == tsBasisSchool && FISID != -1) {
        FRecentOpdracht->Close();
        FRecentOpdracht->ParamByName(S("PS_ID"))->SetAsInteger(id);
        FRecentOpdracht->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FRecentOpdracht->Open();
        if (!FRecentOpdracht->IsEmpty()) {
            FRecentOpdracht->First();
            const int hs = InstellingHoofd(FRecentOpdracht->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->AsInteger());
            // Only a structure the institution has itself is taken over. Otherwise the earlier
            // choice remains in place.
            if (ContainsID(FHoofdStructuur, S("P_ID"), hs)) {
                FHSID = hs;
                FLoading = true;
                FLEHoofdStructuur->SetLookupID(hs);
                FLoading = false;
            }
        }
        FRecentOpdracht->Close();
    }
    UpdateCreate();
}

void TRLWizardForm::DOChanged()
{
    if (FLoading)
        return;
    FDOID = int(FLEDO->GetLookupID());
    FDOCode = -1;
    FDODate = QDate();
    FLBDO->clear();
    if (FDOID != -1 && FSelectDO->Locate(S("DO_ID"), FDOID)) {
        bool ok = false;
        // The code is a text of digits and is used as a number in the job: "017" becomes 17. A
        // text that is not a number gives -1, and TypeCheck then keeps the button disabled.
        const int code = FSelectDO->FieldByName(S("P_CODE"))->AsString().toInt(&ok);
        FDOCode = ok ? code : -1;
        FDODate = FSelectDO->FieldByName(S("DO_BEGINDATUM"))->AsDate();
        FLBDO->setText(FSelectDO->FieldByName(S("DO_DESCRIPTION"))->AsString());
        // The report cannot be valid before the interruption begins, so an earlier date moves up
        // to its first day. This goes through SetGeldigheid without calling GeldigheidChanged,
        // since that would run ReloadDO and wipe out the choice just made.
        if (FDEGeldigheid->Date().isValid() && FDEGeldigheid->Date() < FDODate)
            SetGeldigheid(FDODate);
    }
    UpdateCreate();
}

void TRLWizardForm::TypeChanged()
{
    const int type = TypeRL();
    FPages->setCurrentIndex(type == -1 ? 0 : int(OfferedTypes().indexOf(type)) + 1);
    switch (type) {
    case 4:
        // Opened only once an RL 4 is chosen, as the other types do not use the list.
        FOntslagCode->Open();
        break;
    case 18:
        FVAABID = int(FVAAB->IDFromCode(S("01")));
        break;
    case 2:
        ReloadDO();
        break;
    case 10: {
        // An RL 10 is dated 15 September. The year comes from the date entered, else from the
        // working year, and is never before 2006. A date in March 2010 gives 15/9/2010; one in
        // 2004 gives 2008 when that is the working year, and 2006 when the working year is 2005.
        const QDate date = FDEGeldigheid->Date();
        int year = date.isValid() ? date.year() : Adminprefs::WerkJaar();
        if (year < 2006)
            year = Adminprefs::WerkJaar() > 2005 ? Adminprefs::WerkJaar() : 2006;
        SetGeldigheid(QDate(year, 9, 15));
        EnablePlage();
        break;
    }
    case 13: {
        // An RL 13 starts on the first of a month: 17/5/2012 becomes 1/5/2012, and an empty date
        // becomes the first of the current month.
        const QDate date = FDEGeldigheid->Date().isValid() ? FDEGeldigheid->Date() : QDate::currentDate();
        SetGeldigheid(QDate(date.year(), date.month(), 1));
        break;
    }
    default:
        break;
    }
    UpdateCreate();
}

void TRLWizardForm::SetGeldigheid(const QDate& date)
{
    // The flag tells GeldigheidChanged that a change made during this call is not the user's. It
    // is off again on return, so a caller that does want the consequences calls GeldigheidChanged
    // afterwards.
    FignoreDateChange = true;
    FDEGeldigheid->SetDate(date);
    FignoreDateChange = false;
}

void TRLWizardForm::GeldigheidChanged()
{
    const QDate date = FDEGeldigheid->Date();
    // An empty date skips the reload and the warning but still updates the button, which an
    // invalid date must disable.
    if (date.isValid() && !FignoreDateChange) {
        if (TypeRL() == 2)
            ReloadDO();
        // This only warns. The date stays as typed and TypeCheck refuses it until the day is the
        // first.
        if (TypeRL() == 13 && date.day() != 1)
            Qumodlg::MessageDlg(
                S("Voor een melding premie (RL 13) moet de geldigheidsdatum steeds\r\nde eerste dag van de maand zijn."),
                mtWarning, {mbOK});
    }
    UpdateCreate();
}

void TRLWizardForm::EnablePlage()
{
    const bool melding = FRBMeldingPlage->isChecked();
    FCBPlageUren->setEnabled(melding);
    // A cancellation carries no hours, so the selection is cleared along with disabling the combo.
    if (!melding)
        FCBPlageUren->setCurrentIndex(-1);
    UpdateCreate();
}

QString TRLWizardForm::HoofdStructuurCode() const
{
    // Returns an empty text without a choice or an open list. The callers test the length of the
    // code before they look at its first digit.
    if (FHSID == -1 || !FHoofdStructuur->Active())
        return QString();
    return FHoofdStructuur->Lookup(S("P_ID"), FHSID, S("P_CODE")).toString();
}

void TRLWizardForm::BerekenPlageUren()
{
    FPlageUren->Close();
    FPlageUren->ParamByName(S("PS_ID"))->SetAsInteger(FPSID);
    FPlageUren->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    FPlageUren->ParamByName(S("HSID"))->SetAsInteger(FHSID);
    FPlageUren->ParamByName(S("werkdatum"))->SetValue(FDEGeldigheid->Date());
    FPlageUren->Open();
    // Both the test and the hours are taken before the dataset closes, and the error is raised
    // after that, so it does not stay open when nothing was found.
    const bool empty = FPlageUren->IsEmpty();
    const Currency uren = empty ? Currency() : FPlageUren->FieldByName(S("AANTALUREN"))->AsCurrency();
    FPlageUren->Close();
    if (empty)
        Qumoutils::RaiseClientError(S("Geen gegevens voor plage-uren gevonden."));
    // Rounded to the nearest whole hour, halves to even.
    const int hours = int(std::nearbyint(uren.ToDouble()));
    // The rounding decides here: 0.5 becomes 0 and is refused, while 1.5 and 2.5 both become 2.
    if (hours <= 0)
        Qumoutils::RaiseClientError(S("Aantal plage-uren is 0 (nul)."));
    const QString code = HoofdStructuurCode();
    // Three hours are possible only for a code of three characters that starts with 1 or 2; the
    // limit is two for other codes, also when no code is known.
    const int maximum = code.size() == 3 && (code.startsWith(QLatin1Char('1')) || code.startsWith(QLatin1Char('2'))) ? 3 : 2;
    if (hours > maximum) {
        // The combo index is one below the hours. The maximum is selected before the error is
        // raised, so the message reports something already done: 4 hours with code "311" select 2
        // and report 4 and 2.
        FCBPlageUren->setCurrentIndex(maximum - 1);
        // The text names the maximum actually chosen.
        Qumoutils::RaiseClientError(S("Berekend aantal plage-uren (%d) is te groot, afgerond op %d."), {hours, maximum});
    }
    FCBPlageUren->setCurrentIndex(hours - 1);
}

// --- enabling

bool TRLWizardForm::TypeCheck(int type) const
{
    // Judges only what the type itself asks for. CanCreate has already tested the common choices,
    // so the date is valid when this runs.
    const QDate geldig = FDEGeldigheid->Date();
    switch (type) {
    case 1:
    case 16:
    case 17:
    case 8:
        return true;
    case 2:
        // The code must be a number as well, because the job's event code is calculated from it.
        return FDOID != -1 && FDOCode != -1;
    case 4:
        return FOntSlagID != -1;
    case 10: {
        int uren = 0;
        if (FRBMeldingPlage->isChecked()) {
            // Without a selection the index is -1, which makes 0 hours and is refused. A
            // cancellation skips this and goes on with 0 hours.
            uren = FCBPlageUren->currentIndex() + 1;
            if (uren <= 0)
                return false;
        } else if (!FRBAnnulatiePlage->isChecked()) {
            return false;
        }
        const QString code = HoofdStructuurCode();
        // The limits below depend on the first digit of a three-character code; a code of another
        // length is not held to them.
        if (code.size() != 3)
            return true;
        // For these codes the limit went from two hours to one on 1 September 2011. Two hours
        // dated 31/8/2011 pass, and the same two dated a day later do not.
        if (code.at(0) == QLatin1Char('3'))
            return geldig < QDate(2011, 9, 1) ? uren <= 2 : uren <= 1;
        return code.at(0) == QLatin1Char('1') || code.at(0) == QLatin1Char('2');
    }
    case 11: {
        if (geldig < EarliestRL11())
            return false;
        const QDate uit = FDEUitDienst->Date();
        if (FRBUitdienst->isChecked())
            return true;
        return uit.isValid() && uit > geldig;
    }
    case 13: {
        bool ok = false;
        // Only whole numbers convert; an empty or other text counts as 0 and fails. On the first
        // of a month 150 passes, while 75 fails because it is not a multiple of 50.
        int bedrag = FEDBedrag->text().trimmed().toInt(&ok);
        if (!ok)
            bedrag = 0;
        return bedrag > 0 && bedrag % 50 == 0 && geldig.day() == 1;
    }
    case 18:
        // The job sends the id of this code, so the type cannot be made when the code table does
        // not have it.
        return FVAAB->IDFromCode(S("01")) != -1;
    default:
        Qumoutils::RaiseClientError(S("Interne fout : Ongeldig RL type"));
    }
}

bool TRLWizardForm::CanCreate() const
{
    const int type = TypeRL();
    // The type is tested here before TypeCheck is called, since that raises an error for a type it
    // does not know and this method runs after nearly every change on the screen.
    if (FISID == -1 || FPSID == -1 || FHSID == -1 || type == -1 || !FDEGeldigheid->Date().isValid())
        return false;
    return TypeCheck(type);
}

void TRLWizardForm::UpdateCreate()
{
    // Both buttons are tested for null because handlers may call this while BuildLayout is still
    // making the controls.
    if (FBCreate)
        FBCreate->setEnabled(CanCreate());
    if (FBBerekenPlageUren)
        FBBerekenPlageUren->setEnabled(TypeRL() == 10 && FRBMeldingPlage->isChecked() && FPSID != -1 && FISID != -1
                                       && FHSID != -1 && FDEGeldigheid->Date().isValid());
}

// --- creating

QVariantList TRLWizardForm::BuildJobData(int rlID) const
{
    const int type = TypeRL();
    // The values that each type sends. The cases below add the event code and, from index 15 on,
    // the type's own values; the number given to Rljobdata::Create is how many of those there are,
    // so the two must change together.
    Rljobdata::TRLCommon common;
    common.ISID = FISID;
    common.RLID = rlID;
    common.TypeRL = type;
    common.HSID = FHSID;
    common.PSID = FPSID;
    common.CPID = FCPID;
    common.VIPSID = FVIPSID;
    common.VINaam = FVINaam;
    common.VIVoornaam = FVIVoornaam;
    common.Geldigheid = FDEGeldigheid->Date();
    // Whatever day was typed after the type was chosen, the document gets 15 September of that
    // year: 3/10/2010 is sent as 15/9/2010.
    if (type == 10)
        common.Geldigheid = QDate(common.Geldigheid.year(), 9, 15);
    // The value is 1, or 3 for an RL 1 whose appointment documents are to be mailed.
    common.Flags = 1 + (type == 1 && FCBMailen->isChecked() ? 2 : 0);
    common.Status = FRLStatus;
    QVariantList data;
    switch (type) {
    case 1:
        data = Rljobdata::Create(0);
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(22001));
        break;
    case 2:
        // The event code is the interruption's code on top of a base: for code 17 a new report
        // sends 23017 and a supplement 24017.
        data = Rljobdata::Create(2);
        Rljobdata::SetCommon(data, common,
                             Rljobdata::Int32((FRBAanvullingDO->isChecked() ? 24000 : 23000) + FDOCode));
        data[15] = Rljobdata::Int32(FDOID);
        data[16] = false;
        break;
    case 4: {
        data = Rljobdata::Create(4);
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(22003));
        data[15] = Rljobdata::Int32(FOntSlagID);
        data[16] = FCBOpdrachtenAfbreken->isChecked();
        data[17] = FCBDienstverbandAfbreken->isChecked();
        // Tells the job whether the dismissal code chosen is "04", compared by code because the id
        // differs from the code.
        data[18] = FOntslagCode->CodeFromID(FOntSlagID) == S("04");
        break;
    }
    case 8:
        data = Rljobdata::Create(0);
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(FRBStopzettingCumul->isChecked() ? 21007 : 21006));
        break;
    case 10:
        data = Rljobdata::Create(1);
        if (FRBMeldingPlage->isChecked()) {
            Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21014));
            // The combo starts at 1 hour on index 0, hence the plus one. A cancellation sends 0.
            data[15] = Rljobdata::Int32(FCBPlageUren->currentIndex() + 1);
        } else {
            Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21015));
            data[15] = Rljobdata::UInt8(0);
        }
        break;
    case 11: {
        data = Rljobdata::Create(1);
        const int code = FRBIndienst->isChecked() ? 21016 : FRBAnnulatieIndienst->isChecked() ? 21017 : 21018;
        Rljobdata::SetCommon(data, common, Rljobdata::Int32(code));
        data[15] = Rljobdata::DateOrZero(FDEUitDienst->Date());
        break;
    }
    case 13:
        data = Rljobdata::Create(3);
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21020));
        data[15] = Rljobdata::UInt8(2);
        // The text can be converted without another test, because TypeCheck let through only a
        // positive whole multiple of 50.
        data[16] = Rljobdata::Money(Currency(qint64(FEDBedrag->text().trimmed().toInt())));
        data[17] = Rljobdata::UInt8(3);
        break;
    case 16:
        data = Rljobdata::Create(0);
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21026));
        break;
    case 17:
        data = Rljobdata::Create(0);
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21030));
        break;
    case 18:
        data = Rljobdata::Create(2);
        Rljobdata::SetCommon(data, common, Rljobdata::UInt16(21028));
        data[15] = FCBVoordelenAfbreken->isChecked();
        data[16] = Rljobdata::Int32(FVAABID);
        break;
    default:
        Qumoutils::RaiseClientError(S("Interne fout : Ongeldig RL type"));
    }
    return data;
}

void TRLWizardForm::Create()
{
    // Tested again here, so that a call that does not come from the enabled button cannot make an
    // incomplete document.
    if (!CanCreate())
        return;
    const int type = TypeRL();
    if (TPersonaUtils::DeprecatedRl(type))
        Qumoutils::RaiseClientError(S("Dit RL type kan niet meer aangemaakt worden. Gebruik de Persona module"));
    // The status goes along in the job data: "X" for a document that is final at once, "P" for one
    // that still has to pass the preview.
    FRLStatus = FDP ? S("X") : S("P");
    const QDate geldig = FDEGeldigheid->Date();
    // Ending assignments outside the school year of the working date is unusual enough to ask
    // first. Any answer but yes stops here, before an id is requested or a job is run.
    if (type == 4 && FCBOpdrachtenAfbreken->isChecked()) {
        const QDate werk = Adminprefs::WerkDatum().date();
        const QDate begin(Dbchecks::GetSchooljaarFrom(werk), 9, 1);
        if ((geldig < begin || geldig > Dbchecks::GetSchooljaarEndFrom(werk))
            && Qumodlg::MessageDlg(S("Datum geldigheid valt buiten het schooljaar van de werkdatum. Is dit correct?"),
                                   mtConfirmation, {mbYes, mbNo})
                   != mrYes)
            return;
    }
    // TypeCheck accepts an RL 8 of any date, so the button stays enabled and the user learns the
    // reason from this message.
    if (type == 8 && geldig >= QDate(2009, 9, 1))
        Qumoutils::RaiseClientError(S("Vanaf 1/9/2009 kan geen cumulatie meer worden gemeld."));
    if (type == 11) {
        if (!FRBIndienst->isChecked() && !FRBAnnulatieIndienst->isChecked() && !FRBUitdienst->isChecked())
            Qumoutils::RaiseClientError(S("Gelieve een type RL 11 te kiezen."));
        if (geldig < EarliestRL11())
            Qumoutils::RaiseClientError(S("Een RL 11 kan slechts na 1/1/2003 opgestuurd worden."));
        if (FDEUitDienst->Date().isValid() && FDEUitDienst->Date() < geldig)
            Qumoutils::RaiseClientError(S("Datum uitdiensttreding moet groter zijn dan datum geldigheid"));
    }

    const std::shared_ptr<TCustomQumoConnection> connection = FindConnection();
    if (!connection)
        Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID RL op te vragen?"));
    // The id is requested beforehand and passed to the job, so that the new document can be found
    // under it afterwards for the preview, the print and the signing.
    FRLID = int(connection->GetNewID(S(cRLProvider)));
    ExecuteJob(Rljobdata::JobOfType(type), -1, CreateJobData(BuildJobData(FRLID)));

    if (!FDP) {
        FShowRL->Close();
        FShowRL->ParamByName(S("RL_ID"))->SetAsInteger(FRLID);
        FShowRL->Open();
        TRLPreviewDlg preview(this, S(cReportRL));
        preview.Init();
        const int result = preview.exec();
        // Opened afresh after the dialog, so the deletion or the change of status works on the row
        // as it is now in the database.
        FShowRL->Close();
        FShowRL->ParamByName(S("RL_ID"))->SetAsInteger(FRLID);
        FShowRL->Open();
        // Without the user's approval the prepared document is removed. The return also skips the
        // success message, the print, the signing and the OnNewRL call, so an opener hears nothing
        // of it.
        if (result != mrOk) {
            if (!FShowRL->IsEmpty())
                FShowRL->Delete();
            FShowRL->Close();
            return;
        }
        // Approval makes the prepared document final, with the same status it would have had
        // without the preview.
        FShowRL->Edit();
        FShowRL->FieldByName(S("RL_STATUSVERZENDING"))->SetAsString(S("X"));
        FShowRL->Post();
        FShowRL->Close();
    }
    Qumodlg::MessageDlg(S("De RL %1 werd met succes aangemaakt.").arg(type), mtInformation, {mbOK});
    if (FPAC)
        Print(S(cReportRL));
    if (FSAC) {
        // Signing reads the names and ids of the document from the current row of FShowRL, so that
        // has to be open on the new document first.
        FShowRL->Close();
        FShowRL->ParamByName(S("RL_ID"))->SetAsInteger(FRLID);
        FShowRL->Open();
        // The document already exists at this point, so the outcome of the signing does not change
        // what follows.
        const bool signed_ = [this] {
            bool result = false;
            RunUserAction([&] { result = Docsign::SignReport(this, S(cReportRL)); });
            return result;
        }();
        Q_UNUSED(signed_);
        FShowRL->Close();
    }
    if (type == 1) {
        // From here on the document is finished, and the checks for an RL 1 can only warn; they do
        // not undo anything.
        FLatereRL1s->Close();
        FLatereRL1s->ParamByName(S("RL_DATUMGELDIGHEID"))->SetValue(geldig);
        FLatereRL1s->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FLatereRL1s->ParamByName(S("PS_ID"))->SetAsInteger(FPSID);
        FLatereRL1s->Open();
        if (!FLatereRL1s->IsEmpty())
            Qumodlg::MessageDlg(S("Er bestaan reeds verzonden RL 1-berichten die geldig zijn na %1.\r\nDeze RL 1's "
                                  "moeten mogelijks opnieuw aangemaakt en mee in de zending opgenomen worden.")
                                    .arg(geldig.toString(S("dd/MM/yyyy"))),
                                mtWarning, {mbOK});
        FLatereRL1s->Close();
        FRecentOpdracht->Close();
        FRecentOpdracht->ParamByName(S("PS_ID"))->SetAsInteger(FPSID);
        FRecentOpdracht->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FRecentOpdracht->Open();
        const QString iso = geldig.toString(Qt::ISODate);
        // Leaves the assignments that run on the validity date, with the first and last day
        // included. For 15/3/2012 an assignment from 1/9/2011 to 15/3/2012 still counts.
        FRecentOpdracht->SetFilter(S("OP_BEGINDATUM <= '%1' AND OP_EINDDATUM >= '%1'").arg(iso));
        FRecentOpdracht->SetFiltered(true);
        bool zonderDO = false;
        for (FRecentOpdracht->First(); !FRecentOpdracht->Eof(); FRecentOpdracht->Next()) {
            if (FRecentOpdracht->FieldByName(S("P_CODE"))->AsString() != S("27"))
                continue;
            FDOBijOpdracht->Close();
            FDOBijOpdracht->ParamByName(S("OP_ID"))->SetAsInteger(FRecentOpdracht->FieldByName(S("OP_ID"))->AsInteger());
            FDOBijOpdracht->Open();
            // Stays true once one assignment without an interruption has been found, so the user
            // gets a single warning however many there are.
            zonderDO = zonderDO || FDOBijOpdracht->IsEmpty();
            FDOBijOpdracht->Close();
        }
        // PersoneelChanged uses this dataset too and needs its rows without the date filter.
        FRecentOpdracht->SetFiltered(false);
        FRecentOpdracht->Close();
        if (zonderDO)
            Qumodlg::MessageDlg(S("Er zijn één of meerdere opdrachten met OOM-code 27 opgenomen waar geen "
                                  "dienstonderbreking voor bestaat."),
                                mtWarning, {mbOK});
    }
    // Reached only for a document that was kept, so a list that opened the wizard can show it.
    if (OnNewRL)
        OnNewRL(*this);
}

// --- printing and signing

void TRLWizardForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The base class's parameters stay in front. FRLID is the document made last, so these values
    // belong to a print after creating.
    params << S("RL_ID=%1").arg(FRLID) << S("PS_ID=%1").arg(FPSID) << S("IS_ID=%1").arg(FISID);
    AddSignParams(params);
}

// Each type prints its own layout: the report folder's, else the one the
// module ships.
QString TRLWizardForm::GetReportFileName(const QString& reportName)
{
    if (reportName == S(cReportRL)) {
        // The type chosen on the screen decides the layout: type 11 gives "rl11.arf". Without a
        // print manager the bare file name is returned.
        const QString file = S("rl%1.arf").arg(TypeRL());
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* manager = Printmanager::PrintManager();
        return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

// The new document and what it reports, for the layouts.
QList<TDataSet*> TRLWizardForm::ExtraReportDataSets() const
{
    // No document has been made yet, so there is nothing to offer the layouts.
    if (FRLID == -1)
        return {};
    // A dataset already open on the right document is left alone, because the preview or the
    // signing may be using its current row. The details are reopened on every call.
    if (!FShowRL->Active() || FShowRL->ParamByName(S("RL_ID"))->Value().toInt() != FRLID) {
        FShowRL->Close();
        FShowRL->ParamByName(S("RL_ID"))->SetAsInteger(FRLID);
        FShowRL->Open();
    }
    FRLDetail->Close();
    FRLDetail->ParamByName(S("RL_ID"))->SetAsInteger(FRLID);
    FRLDetail->Open();
    return {FShowRL, FRLDetail};
}

TDataSet* TRLWizardForm::ListReportDataSet(const QString& reportName)
{
    if (reportName == S(cReportRL)) {
        // Opened on the document made last, unless it is already there; the print after creating
        // finds it closed and so relies on this.
        if (!FShowRL->Active() || FShowRL->ParamByName(S("RL_ID"))->Value().toInt() != FRLID) {
            FShowRL->Close();
            FShowRL->ParamByName(S("RL_ID"))->SetAsInteger(FRLID);
            FShowRL->Open();
        }
        return FShowRL;
    }
    return TQumoDBForm::ListReportDataSet(reportName);
}

QString TRLWizardForm::PackageName(const QString&)
{
    // The description comes from the current row, so FShowRL must be open; Create sees to that
    // before it starts signing.
    return TQumoDocsignUtils::RLDescription(FShowRL);
}

QString TRLWizardForm::DocumentName(const QString&)
{
    // The date of the document itself goes first, since an RL 10 is stored under another day than
    // the one typed. The date on the screen stands in while no document is open.
    const QDate date = FShowRL->Active() ? FShowRL->FieldByName(S("RL_DATUMGELDIGHEID"))->AsDate() : FDEGeldigheid->Date();
    return TQumoDocsignUtils::RLDocumentName(QString::number(TypeRL()), date);
}

int TRLWizardForm::GetPersoonID()
{
    // The document's own value is preferred to the choice on the screen, as it is in
    // GetDocumentSourceType.
    return FShowRL->Active() ? FShowRL->FieldByName(S("PS_ID"))->AsInteger() : FPSID;
}

int TRLWizardForm::GetDocumentSourceType()
{
    return FShowRL->Active() ? FShowRL->FieldByName(S("RL_TYPE"))->AsInteger() : TypeRL();
}

TField* TRLWizardForm::GetInstellingIDField()
{
    // There is no field to point to while the dataset is closed, so the caller has to reckon with
    // null.
    return FShowRL->Active() ? FShowRL->FieldByName(S("IS_ID")) : nullptr;
}

// --- settings

TSettingsFrameClass TRLWizardForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TRLWizardSettingsFrame>(S("TRLWizardSettingsFrame"));
}

void TRLWizardForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString s = section + S(".") + S(cSection);
    ini.WriteBool(s, S("UseStandard"), FUSV);
    ini.WriteBool(s, S("PrintAfterCreate"), FPAC);
    ini.WriteBool(s, S("SignAfterCreate"), FSAC);
    ini.WriteBool(s, S("DisablePrepare"), FDP);
    // The standard choices are written only while they are in use.
    if (FUSV) {
        ini.WriteBool(s, S("LastStandard"), FLSV);
        // An institution equal to the general preference is not written, as reading falls back on
        // that preference when no id is stored.
        if (FDefaultISID != Adminprefs::VoorkeurInstelling())
            ini.WriteInteger(s, S("InstellingID"), FDefaultISID);
        ini.WriteInteger(s, S("HoofdstructuurID"), FDefaultHSID);
        ini.WriteInteger(s, S("ContactPersoonID"), FDefaultCPID);
        ini.WriteInteger(s, S("HandtekeningID"), FDefaultVIID);
    }
}

void TRLWizardForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString s = section + S(".") + S(cSection);
    FUSV = ini.ReadBool(s, S("UseStandard"), false);
    FPAC = ini.ReadBool(s, S("PrintAfterCreate"), false);
    FSAC = ini.ReadBool(s, S("SignAfterCreate"), false);
    // Goes through the setter, so that the button's text follows the restored value.
    SetDisablePrepare(ini.ReadBool(s, S("DisablePrepare"), false));
    if (FUSV) {
        // Remembering the last choice is on unless the settings say otherwise, but it only counts
        // when standard values are used at all.
        FLSV = ini.ReadBool(s, S("LastStandard"), true);
        FDefaultISID = ini.ReadInteger(s, S("InstellingID"), -1);
        if (FDefaultISID == -1)
            FDefaultISID = Adminprefs::VoorkeurInstelling();
        FDefaultHSID = ini.ReadInteger(s, S("HoofdstructuurID"), -1);
        FDefaultCPID = ini.ReadInteger(s, S("ContactPersoonID"), -1);
        FDefaultVIID = ini.ReadInteger(s, S("HandtekeningID"), -1);
    }
}

void TRLWizardForm::SilenceData()
{
    // Set before the base class does its part, so a value handed in from then on is only stored
    // and does not reopen a dataset.
    FOpened = false;
    TQumoDBForm::SilenceData();
}
