/*
 * Puts the staff lists on one common base. The shared constructor sets the columns, the calculated
 * flag fields and the full set of links; each derived constructor then adds its provider, its
 * master key and its own changes to links and reports. The buttons are made only in
 * InitDataModule, from the links as they stand then, so links must be renamed, retargeted or
 * dropped earlier. DoBeforeOpen fills the query parameters from the work date and the option
 * controls, and Reopen applies changed values. The print hooks pass the scope to the reports and,
 * for the TAC reports, run a server job first.
 */
#include "Frmpsbrowsealle.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmpsbrowsemasters.h"
#include "comn/Qumoutils.h"
#include "types/Qumoadmindbparams.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <QVariant>

namespace {

constexpr auto cOverzichtProvider = "DSPPersoneelOverzicht";
constexpr auto cPerInstellingProvider = "DSPBrowseHuidigPersoneelInDienst";
constexpr auto cOoitProvider = "DSPBrowsePersoneelInDienst";
constexpr auto cHoofdISProvider = "DSPBrowsePersoneelInHoofdIS";
constexpr auto cIMProvider = "DSPBrowsePersoneelIM";
constexpr auto cSGProvider = "DSPBrowsePersoneelSG";
constexpr auto cPartitieProvider = "DSPBrowsePersoneelPartitie";
constexpr auto cIGProvider = "DSPBrowsePersoneelInstellingGroep";
constexpr auto cPersonaClass = "TPersonaPersoneelForm";
constexpr auto cPersonaLink = "Persona";
constexpr auto cPersonaStatus = "PERSONASTATUS";
constexpr int cJobTAC = 128;

// The bit columns of PS_FLAGS the lists carry (hidden in the grid).
struct TFlagColumn
{
    // Names the calculated field; the shared constructor creates it under this name and
    // OnCalcFields writes to it by the same name.
    const char* Name;
    // A bit position counted from 0, not a mask: 11 tests the value 1 << 11 = 2048.
    int Bit;
    const char* Label;
};
// Worked example: PS_FLAGS = 6144 is 2048 + 4096, so bits 11 and 12 are set; PS_SOLLICITANT and
// PS_GESUBSIDIEERD become true, the other two false.
constexpr TFlagColumn cFlagColumns[] = {
    {"PS_SOLLICITANT", 11, "Sollicitant"},
    {"PS_GESUBSIDIEERD", 12, "Gesubsidieerd"},
    {"PS_NIETGESUBSIDIEERD", 13, "N. Gesubsidieerd"},
    {"PS_GEPENSIONEERD", 14, "Gepensioneerd"},
};

// The links of every staff list, in this order.
struct TLink
{
    // Serves as lookup key and as caption. RenameLink, RemoveLink and RetargetLink find a link by
    // this text, so a change here must be made in the derived constructors too.
    const char* Name;
    // The class name looked up in the form manager; when it is not found there, InitDataModule
    // makes no button.
    const char* FormClass;
};
// The order here is the order of the buttons; links that a derived constructor adds come after
// these. The text "Fiche" is compared literally in the constructor and in the button handler, so
// it cannot be renamed on its own.
constexpr TLink cLinks[] = {
    {"Fiche", "TPersoneelFicheForm"},
    {"Alle Adressen", "TPersoneelAdresForm"},
    {"Gezin", "TPersoneelGezinForm"},
    {"Persona", "TPersonaPersoneelForm"},
    {"Vrije velden", "TPersoneelVrijveldForm"},
    {"Memos", "TPersoneelMemoForm"},
    {"Diploma", "TPersoneelDiplomaForm"},
    {"Cumul", "TPersoneelCumulForm"},
    {"Dienstverband", "TDienstVerbandForm"},
    {"Opdrachten", "TPersoneelOpdrachtenForm"},
    {"Dienstonderbrekingen", "TPersoneelDOForm"},
    {"Zerozu RL berichten", "TRLPerPersoneelForm"},
    {"PERS documenten", "TPersPerPersoneelForm"},
    {"Andere documenten", "TDocPerPersoneelForm"},
    {"VTO Beleid", "TPersoneelVormingenForm"},
    {"Login informatie", "TPersoneelLoginForm"},
    {"Ancienniteiten", "TPersoneelAncienniteitForm"},
    {"TADD Beoordeling", "TPersoneelTADDBeoordelingForm"},
    {"Betalingen", "TPersoneelBetalingInMaandForm"},
    {"Bezoldigingen", "TPersoneelBezoldigingAlleScholenForm"},
    {"Documenten in kasten", "TPersoneelKastDocumentenForm"},
    {"DKO Lesverplaatsingen", "TDKOLesverplaatsingenForm"},
    {"Externe documenten", "TPSExternDocumentForm"},
    {"Voordelen alle aard", "TPSVoordeelAlleAardForm"},
    {"Fietslease", "TPSFietsLeaseForm"},
};

// One picture per staff-platform state (0 to 3).
QIcon PersonaStatusIcon(int status)
{
    // Indexed by the status itself, so the order of the colours is the meaning: status 2, for
    // example, gives the orange (255, 165, 0).
    static const QColor colours[] = {QColor(Qt::lightGray), QColor(Qt::darkGreen), QColor(255, 165, 0),
                                     QColor(Qt::darkRed)};
    // Keeps the index inside the four colours; another value, such as 4 or -1, gives an empty icon
    // instead of a read past the array.
    if (status < 0 || status > 3)
        return {};
    QPixmap pixmap(12, 12);
    pixmap.fill(colours[status]);
    return QIcon(pixmap);
}

QString WerkdatumTekst()
{
    // Day and month are padded to two digits: 5 March 2024 becomes "05/03/2024".
    return Adminprefs::WerkDatum().date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// --- TPersoneelOverzichtForm

TPersoneelOverzichtForm::TPersoneelOverzichtForm(QWidget* parent)
    : TPersoneelOverzichtForm(parent, S(cOverzichtProvider), S("PS_ID"))
{
    // The delegated constructor has already done the full set-up here; only the texts of this
    // particular list remain.
    SetCaption(S("PS Steekkaart Overzicht alle personeelsleden"));
    SetTabCaption(S("Overzicht"));
}

// The common set-up of every staff list. Derived constructors run after it, so they find the
// links, the grid and both toolbars in place and can alter them.
TPersoneelOverzichtForm::TPersoneelOverzichtForm(QWidget* parent, const QString& providerName, const QString& keyField)
    : TBrowseBasisForm(parent, providerName, keyField)
{
    SetGroup(S("Personeel"));
    SetColumns({{S("PS_CODE"), S("Code")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_NAAM"), S("Naam")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("PS_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("PS_GESLACHT"), S("Geslacht")},
                {S(cPersonaStatus), S("Persona status")}});
    SetSortField(S("PS_CODE"));
    TQumoClientDataSet* cds = CDSBrowse();
    // The fields must exist before the handler below looks them up by name.
    for (const TFlagColumn& column : cFlagColumns)
        cds->AddCalcField(S(column.Name), TFieldType::ftBoolean);
    // Works out the four booleans of a row from its PS_FLAGS, which the provider therefore has to
    // deliver even though it is not among the grid's columns.
    cds->OnCalcFields = [](TDataSet& dataSet) {
        const qint64 flags = dataSet.FieldByName(S("PS_FLAGS"))->AsLargeInt();
        // The 1 is widened to 64 bits before the shift, to match the 64-bit flags value, so a bit
        // above 31 could be added to the table as well.
        for (const TFlagColumn& column : cFlagColumns)
            dataSet.FieldByName(S(column.Name))->SetAsBoolean((flags & (qint64(1) << column.Bit)) != 0);
    };
    // The last argument is true for "Fiche" alone, which makes it the default link that a double
    // click opens.
    for (const TLink& link : cLinks)
        AddFormLink(S(link.Name), S(link.Name), S(link.FormClass), QLatin1String(link.Name) == QLatin1String("Fiche"));
    Build();
}

TPersoneelOverzichtForm::~TPersoneelOverzichtForm() = default;

// Creates the toolbars and connects the grid. The link bar stays empty here, because derived
// constructors may still change the links.
void TPersoneelOverzichtForm::Build()
{
    FOptionsBar = Named<QToolBar>(S("TBOpties"), this);
    // Hidden until a derived list puts controls on it and shows it; lists without options keep it
    // out of sight.
    FOptionsBar->setVisible(false);
    FLinkBar = Named<QToolBar>(S("TBKoppelingen"), this);
    MainLayout()->insertWidget(0, FOptionsBar);
    MainLayout()->addWidget(FLinkBar);
    TQumoDBgrid* grid = DBGBrowse();
    // A double click opens the staff member's fiche.
    grid->OnDblClick = Guarded([this] {
        // When the default link is missing or its screen is not registered, the double click does
        // nothing.
        if (const TQumoFormLink* link = DefaultFormLink(); link && link->Available)
            Mgrdock::ShowQumoForm(*OpenFormLink(link->Name));
    });
    // Returns a picture for the "Persona status" column only; an empty QVariant means no
    // decoration. A null status gets none either, which keeps it apart from status 0, drawn in
    // light grey.
    grid->Model().OnGetCellDecoration = [](const TGridRow&, const TField& field) -> QVariant {
        if (field.FieldName().compare(S(cPersonaStatus), Qt::CaseInsensitive) != 0 || field.IsNull())
            return {};
        return PersonaStatusIcon(field.AsInteger());
    };
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The column is looked up by name at each click rather than remembered, so the test does
        // not depend on a fixed position in the grid.
        if (index.column() == DBGBrowse()->ColumnByName(S(cPersonaStatus)))
            RunUserAction([this] { PersonaStatusClick(); });
    });
}

TPersonaStatusVoor TPersoneelOverzichtForm::PersonaStatusVoor() const
{
    return TPersonaStatusVoor::svAlles;
}

QString TPersoneelOverzichtForm::PersonaStatusIDFieldName() const
{
    return QString();
}

// Takes a link out of the list for good. Clearing Available is not enough, since InitDataModule
// sets that flag again from the form manager; the "~" put before the name is what makes it skip
// the link. "Bezoldigingen", for instance, becomes "~Bezoldigingen" and is no longer found under
// its old name.
void TPersoneelOverzichtForm::RemoveLink(const QString& linkName)
{
    if (TQumoFormLink* link = FindFormLink(linkName))
        link->Available = false;
    // A removed link is no link of this list at all.
    QList<TQumoFormLink> links = FormLinks();
    // Walks over a copy, so the names compared stay the same while the real links are renamed.
    // Each matching entry leads to one rename, which also covers a name that occurs twice.
    for (qsizetype i = 0; i < links.size(); ++i)
        if (links.at(i).Name.compare(linkName, Qt::CaseInsensitive) == 0)
            if (TQumoFormLink* link = FindFormLink(linkName))
                link->Name = QStringLiteral("~") + link->Name;
}

void TPersoneelOverzichtForm::RenameLink(const QString& linkName, const QString& newName)
{
    // Name and caption change together, so later calls, LinkAction included, must use the new
    // name. An unknown link name is ignored.
    if (TQumoFormLink* link = FindFormLink(linkName)) {
        link->Name = newName;
        link->Caption = newName;
    }
}

void TPersoneelOverzichtForm::RetargetLink(const QString& linkName, const QString& formClassName)
{
    // Only the target changes; the name, caption and place in the order stay. It must happen
    // before InitDataModule, which checks whether the target class is registered.
    if (TQumoFormLink* link = FindFormLink(linkName))
        link->FormClassName = formClassName;
}

void TPersoneelOverzichtForm::InitDataModule()
{
    // Links to screens that no loaded module registered are hidden; the
    // others get a button, in the order of the links.
    for (const TQumoFormLink& link : FormLinks()) {
        // The loop variable is const, so the link is fetched again by name to have an entry that
        // can be changed.
        TQumoFormLink* own = FindFormLink(link.Name);
        // The "~" marks a link dropped by RemoveLink or by a derived InitDataModule; without this
        // test the next lines could make it available again.
        if (link.Name.startsWith(QLatin1Char('~'))) {
            own->Available = false;
            continue;
        }
        own->Available = FormManager().FindFormDef(link.FormClassName) != nullptr;
        if (!own->Available)
            continue;
        QAction* action = FLinkBar->addAction(link.Caption);
        // LinkAction finds the button by this object name, so the prefix must be the same in both
        // places.
        action->setObjectName(S("ALink_") + link.Name);
        // A copy of the name for the handler, which runs long after the loop variable is gone.
        const QString name = link.Name;
        connect(action, &QAction::triggered, this, Guarded([this, name] {
                    // "Fiche" may open on a closed or empty list; every other link needs a current
                    // staff member. The link is looked up again at the click, so one renamed since
                    // then does nothing.
                    if (FindFormLink(name) && (name == S("Fiche") || (CDSBrowse()->Active() && !CDSBrowse()->IsEmpty())))
                        Mgrdock::ShowQumoForm(*OpenFormLink(name));
                }));
    }
    TBrowseBasisForm::InitDataModule();
}

QAction* TPersoneelOverzichtForm::LinkAction(const QString& linkName) const
{
    // The toolbar is the parent of the actions it adds, so a search among its children is enough.
    // Hidden links never got an action and give nullptr.
    return FLinkBar->findChild<QAction*>(S("ALink_") + linkName);
}

// Lists whose query takes other parameters override this without calling it, and then set the work
// date themselves.
void TPersoneelOverzichtForm::DoBeforeOpen()
{
    SetWerkdatumParam();
}

void TPersoneelOverzichtForm::Reopen()
{
    TQumoClientDataSet* cds = CDSBrowse();
    // A list that is not open yet stays closed; it gets the current parameter values when it is
    // opened.
    if (cds->Active()) {
        cds->Close();
        cds->Open();
    }
}

void TPersoneelOverzichtForm::PersonaStatusClick()
{
    const TQumoFormLink* link = FormLinkByName(S(cPersonaLink));
    const TDMQumo* session = DMQumo();
    // The click needs bit 0 of the user's rights on the Persona screen, besides an available link
    // and a row to show.
    const bool mayOpen = session ? (session->GetRights(S(cPersonaClass)) & 1) != 0 : true;
    if (link && link->Available && mayOpen && CDSBrowse()->Active() && !CDSBrowse()->IsEmpty())
        Mgrdock::ShowQumoForm(*OpenFormLink(S(cPersonaLink)));
}

void TPersoneelOverzichtForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The base does its own set-up first; the properties below are then added for the Persona
    // screen only, and other screens return early.
    TBrowseBasisForm::DoCreateLinkForm(form, link);
    if (form.ClassName().compare(S(cPersonaClass), Qt::CaseInsensitive) != 0)
        return;
    // The staff-platform screen shows the status of this list's scope.
    form.setProperty("StatusVoorType", PersonaTypes::EnumName(PersonaStatusVoor()));
    // Starts empty, and is filled only if the list names a field and a data source with that field
    // is found. The list of all staff names none, so it stays empty there.
    form.setProperty("StatusVoorIDField", QString());
    const QString idField = PersonaStatusIDFieldName();
    if (!idField.isEmpty())
        if (FindDataSourceWithField(DSBrowse(), idField))
            form.setProperty("StatusVoorIDField", idField);
}

// --- TPersoneelPerInstellingForm

TPersoneelPerInstellingForm::TPersoneelPerInstellingForm(QWidget* parent)
    : TPersoneelOverzichtForm(parent, S(cPerInstellingProvider), S("PS_ID"))
{
    SetCaption(S("PS Steekkaart Overzicht ps in dienst"));
    SetTabCaption(S("Personeel nu in dienst"));
    SetDefaultBrowserForm(TPSBrowseInstellingenForm::StaticClassName());
    // The list follows the institution chosen in the master browser through this key, and IS_ID is
    // read back as a parameter for the TAC job and the reports.
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    DBGBrowse()->SetSearchField(S("PS_NAAM"));
    // From here on this link is known as "Adressen"; a lookup under the old name finds nothing.
    RenameLink(S("Alle Adressen"), S("Adressen"));
    RetargetLink(S("Bezoldigingen"), S("TPersoneelBezoldigingPerSchoolForm"));
    AddFormLink(S("Concordanties"), S("Concordanties"), S("TIndividueleConcordantiesForm"));
    AddFormLink(S("Office 365"), S("Office 365"), S("TPSOffice365Form"));
    AddFormLink(S("Contactpersoon voor klassen"), S("Contactpersoon voor klassen"),
                S("TPersoneelKlasContactPersoonForm"));
    AddFormLink(S("Contactpersoon voor VWO klassen"), S("Contactpersoon voor VWO klassen"),
                S("TPersoneelVWOKlasContactPersoonForm"));
    const struct
    {
        const char* Name;
        const char* File;
    } reports[] = {
        {"Lijst actieven", "ps_ac.arf"},
        {"Adressenlijst actieven", "ps_acad.arf"},
        {"TAC 1", "TAC1.arf"},
        {"TAC 2", "TAC2.arf"},
        {"Aanstiplijst", "PS_aanstip.arf"},
        {"Aftekenlijst", "PS_aftekenlijst.arf"},
        {"Fiche actieven", "pfiche_is.arf"},
        {"VKA-opdrachten", "Opdrachten_vka.arf"},
        {"Vacatures", "ps_vac.arf"},
        {"Vacatures basisonderwijs", "ps_vacbao.arf"},
        {"Vacatures CVO", "ps_vac_cvo.arf"},
        {"Vacatures per graad, onderwijsvorm", "ps_vac_crosstab.arf"},
        {"Vacatures per graad, onderwijsvorm (detail)", "ps_vac_crosstab_detail.arf"},
        {"Vacatures per opleidingsvorm (BUSO)", "ps_vac_crosstab_BUSO.arf"},
        {"Samengestelde lijst PS in dienst", "SamengesteldPS.arf"},
        {"Vacatures einde loopbaan per graad, onderwijsvorm", "ps_vac_crosstab_eindeloopbaan.arf"},
        {"Vacatures einde loopbaan per graad, onderwijsvorm (detail)", "ps_vac_crosstab_eindeloopbaan_detail.arf"},
        {"Vacatures VVP, AVP, Pol. en synd. verlof", "ps_vac_crosstab_vvp_avp_pol_synd.arf"},
        {"Vacatures VVP, AVP, Pol. en synd. verlof (detail)", "ps_vac_crosstab_vvp_avp_pol_synd_detail.arf"},
        {"Overzicht opdrachten per instelling", "PS_opdrachten_perIS.arf"},
    };
    // Wrapping the name in QLatin1String compares the characters; a bare == on the two pointers
    // would compare addresses. The names also matter to DoBeforePrint, which starts the job for
    // those beginning with "TAC".
    for (const auto& report : reports)
        AddReportDef(S(report.Name), S(report.File), QLatin1String(report.Name) == QLatin1String("Lijst actieven"));
}

// Owns: the TAC job's rows on the server.
TPersoneelPerInstellingForm::~TPersoneelPerInstellingForm()
{
    // The rows of the TAC job go with the screen.
    if (FTACJobID > 0) {
        // An exception that left a destructor would end the program, so a failing clean-up is
        // swallowed here.
        try {
            CleanJob(cJobTAC, FTACJobID, CreateJobData({}));
        } catch (const std::exception&) {
            // The connection may be gone; the server cleans old job rows.
        }
    }
}

void TPersoneelPerInstellingForm::InitDataModule()
{
    // "Office 365" only with the synchronisation on; the administrator's
    // screen for a user who may open it.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    // Also false when the data module is of another type or absent, so the MayOpen call below is
    // reached only with a valid session.
    const bool officeSync = session && session->AdminDBParams().DoOfficeSync();
    if (TQumoFormLink* link = FindFormLink(S("Office 365"))) {
        // This must precede the base call at the end, which turns the remaining links into
        // buttons.
        if (!officeSync)
            link->Name = S("~Office 365");
        else if (session->MayOpen(S("TPSOffice365BeheerForm")))
            link->FormClassName = S("TPSOffice365BeheerForm");
    }
    TPersoneelOverzichtForm::InitDataModule();
}

void TPersoneelPerInstellingForm::DoBeforeOpen()
{
    // Replaces the base version instead of extending it, and sets the parameter under the name
    // "WerkDatum".
    CDSBrowse()->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
}

void TPersoneelPerInstellingForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base takes over the new master first; the reopening then runs DoBeforeOpen with the
    // present work date.
    TPersoneelOverzichtForm::DoSetMasterBrowser(master);
    // The work date may have changed since the list opened.
    Reopen();
}

bool TPersoneelPerInstellingForm::DoBeforePrint(const QString& reportName)
{
    // When the base refuses the print, no job id is taken and no job is run.
    if (!TPersoneelOverzichtForm::DoBeforePrint(reportName))
        return false;
    if (reportName.startsWith(S("TAC"))) {
        // The id is requested once and reused for later TAC prints, so DoAfterPrint and the
        // destructor clean the same job.
        if (FTACJobID <= 0) {
            FTACJobID = GetJobID();
            setProperty("TACJobID", FTACJobID);
        }
        const int isID = CDSBrowse()->ParamByName(S("IS_ID"))->AsInteger();
        // The job data go by position: first the institution, then the school year of the work
        // date plus 1. If GetSchooljaarFrom gives 2023, the job receives 2024.
        ExecuteJob(cJobTAC, FTACJobID,
                   CreateJobData({isID, Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()) + 1}));
    }
    return true;
}

void TPersoneelPerInstellingForm::DoAfterPrint(const QString& reportName)
{
    TPersoneelOverzichtForm::DoAfterPrint(reportName);
    // Removes the rows but keeps the id, so the next TAC print fills the same job again. The test
    // is on the id, so after a first TAC print this also runs following other reports.
    if (FTACJobID > 0)
        CleanJob(cJobTAC, FTACJobID, CreateJobData({}));
}

void TPersoneelPerInstellingForm::DoOnGetPrintParams(QStringList& params)
{
    TPersoneelOverzichtForm::DoOnGetPrintParams(params);
    params << S("Schooljaar=%1").arg(Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()))
           << S("jobid=%1").arg(FTACJobID)
           << S("IS_ID=%1").arg(CDSBrowse()->ParamByName(S("IS_ID"))->AsInteger())
           << S("werkdatum=%1").arg(WerkdatumTekst());
}

// --- TPersoneelOoitIndienstForm

TPersoneelOoitIndienstForm::TPersoneelOoitIndienstForm(QWidget* parent)
    : TPersoneelOverzichtForm(parent, S(cOoitProvider), S("PS_ID"))
{
    SetCaption(S("PS Steekkaart Overzicht ps ooit in dienst"));
    SetTabCaption(S("Personeel ooit in dienst"));
    SetDefaultBrowserForm(TPSBrowseInstellingenForm::StaticClassName());
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    RenameLink(S("Alle Adressen"), S("Adressen"));
    RetargetLink(S("Bezoldigingen"), S("TPersoneelBezoldigingPerSchoolForm"));
    // Done in the constructor, so that no button is made for it later.
    RemoveLink(S("DKO Lesverplaatsingen"));
    AddReportDef(S("Vacatures"), S("ps_vac.arf"), true);
}

void TPersoneelOoitIndienstForm::DoOnGetPrintParams(QStringList& params)
{
    TPersoneelOverzichtForm::DoOnGetPrintParams(params);
    params << S("Schooljaar=%1").arg(Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()))
           << S("IS_ID=%1").arg(CDSBrowse()->ParamByName(S("IS_ID"))->AsInteger());
}

// --- TPersoneelPerHoofdInstellingForm

TPersoneelPerHoofdInstellingForm::TPersoneelPerHoofdInstellingForm(QWidget* parent)
    : TPersoneelOverzichtForm(parent, S(cHoofdISProvider), S("PS_ID"))
{
    SetCaption(S("PS Steekkaart Overzicht ps per hoofdinstelling"));
    SetTabCaption(S("Personeel per hoofdinstelling"));
    SetDefaultBrowserForm(TPSBrowseInstellingenForm::StaticClassName());
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetFieldsToParams({S("PS_ID"), S("DV_ID")});
    RenameLink(S("Alle Adressen"), S("Adressen"));
    RemoveLink(S("Bezoldigingen"));
    RemoveLink(S("Documenten in kasten"));
    RemoveLink(S("DKO Lesverplaatsingen"));
    AddFormLink(S("Lesactiviteiten"), S("Lesactiviteiten"), S("TLesActiviteitPerPersForm"));
}

// --- per governing body and per school community

TPersoneelIndienstInGroepForm::TPersoneelIndienstInGroepForm(QWidget* parent, const QString& providerName,
                                                             const QString& groepField)
    : TPersoneelOverzichtForm(parent, providerName, S("PS_ID")), FGroepField(groepField)
{
    // The same field name serves as master key, query parameter and report parameter, such as
    // IM_ID or SG_ID.
    SetMasterKey(CDSBrowse(), groepField);
    AddFormLink(S("Concordanties"), S("Concordanties"), S("TIndividueleConcordantiesForm"));
    FAlleenActief = Named<QCheckBox>(S("CBAlleenActief"), S("Alleen actieve personeelsleden"), this);
    OptionsBar()->addWidget(FAlleenActief);
    OptionsBar()->setVisible(true);
    // The clicked signal comes from the user only; code that calls setChecked has to reopen the
    // list itself.
    connect(FAlleenActief, &QCheckBox::clicked, this, Guarded([this] { Reopen(); }));
}

void TPersoneelIndienstInGroepForm::DoBeforeOpen()
{
    // FAlleenActief is read here, so the list may be opened only after this class's constructor
    // has created the check box.
    CDSBrowse()->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSBrowse()->ParamByName(S("Actief"))->SetValue(FAlleenActief->isChecked() ? S("-") : S("+"));
}

void TPersoneelIndienstInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    TPersoneelOverzichtForm::DoOnGetPrintParams(params);
    // The field name becomes the parameter name: with IM_ID equal to 7 the report gets "IM_ID=7".
    // Actief is derived from the check box exactly as in DoBeforeOpen, so report and list receive
    // the same value.
    params << S("%1=%2").arg(FGroepField).arg(CDSBrowse()->ParamByName(FGroepField)->AsInteger())
           << S("Actief=%1").arg(FAlleenActief->isChecked() ? S("-") : S("+"));
}

TPersoneelIndienstInIMForm::TPersoneelIndienstInIMForm(QWidget* parent)
    : TPersoneelIndienstInGroepForm(parent, S(cIMProvider), S("IM_ID"))
{
    SetCaption(S("PS Steekkaart Overzicht ps in dienst in inrichtende macht"));
    SetTabCaption(S("Personeel in dienst"));
    SetDefaultBrowserForm(TPersoneelBrowseIMForm::StaticClassName());
    AddReportDef(S("Overzicht personeelsleden"), S("ps_ac_IM.arf"), true);
}

TPersoneelIndienstInSGForm::TPersoneelIndienstInSGForm(QWidget* parent)
    : TPersoneelIndienstInGroepForm(parent, S(cSGProvider), S("SG_ID"))
{
    SetCaption(S("Pers Personeel in dienst van scholengemeenschap"));
    SetTabCaption(S("Personeel in dienst"));
    SetDefaultBrowserForm(TPersoneelBrowseSGForm::StaticClassName());
    AddReportDef(S("Korte vervangingen per Persoon/School"), S("SG_KV_Per_IS_PS.arf"));
    AddReportDef(S("Korte vervanginen per school/persoon"), S("SG_KV_Per_PS_IS.arf"));
    AddReportDef(S("TADD kandidaten"), S("TADDKAND.arf"));
    AddReportDef(S("TADD kandidaten met aanstelling"), S("TADDKAND_met_aanstelling.arf"));
    AddReportDef(S("Overzicht personeel scholengemeenschap"), S("ps_ac_SG.arf"), true);
    AddReportDef(S("Overzicht personeel scholengemeenschap met beoordeling ifv TADD"), S("ps_ac_SG_Beoordeling.arf"));
    AddReportDef(S("Fiches personeel scholengemeenschap"), S("pfiche_SG.arf"));
}

// --- per partition and per institution group

TPersoneelIndienstOpDatumForm::TPersoneelIndienstOpDatumForm(QWidget* parent, const QString& providerName)
    : TPersoneelOverzichtForm(parent, providerName, S("PS_ID"))
{
    FOpWerkdatum = Named<QRadioButton>(S("RBOpWerkdatum"), S("In dienst op werkdatum"), this);
    // One button is checked from the start, so the first opening has a defined choice: in service
    // on the work date.
    FOpWerkdatum->setChecked(true);
    FOoit = Named<QRadioButton>(S("RBOoit"), S("Ooit in dienst"), this);
    // Both buttons end up under the same toolbar, and Qt makes radio buttons with one parent
    // exclude each other.
    OptionsBar()->addWidget(FOpWerkdatum);
    OptionsBar()->addWidget(FOoit);
    OptionsBar()->setVisible(true);
    for (QRadioButton* button : {FOpWerkdatum, FOoit})
        connect(button, &QRadioButton::clicked, this, Guarded([this] { Reopen(); }));
}

void TPersoneelIndienstOpDatumForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    // 0 limits the list to staff in service on the work date, 1 asks for everyone ever in service.
    CDSBrowse()->ParamByName(S("Alles"))->SetValue(FOpWerkdatum->isChecked() ? 0 : 1);
}

TPersoneelIndienstInPartitieForm::TPersoneelIndienstInPartitieForm(QWidget* parent)
    : TPersoneelIndienstOpDatumForm(parent, S(cPartitieProvider))
{
    SetCaption(S("Pers Personeel in dienst binnen partitie"));
    SetTabCaption(S("Personeel in dienst"));
    SetDefaultBrowserForm(TPersoneelBrowsePartitieForm::StaticClassName());
    SetMasterKey(CDSBrowse(), S("P_ID"));
}

TPersoneelIndienstInInstellingsgroepForm::TPersoneelIndienstInInstellingsgroepForm(QWidget* parent)
    : TPersoneelIndienstOpDatumForm(parent, S(cIGProvider))
{
    SetCaption(S("PS Steekkaarten Personeel in dienst in instellingsgroep"));
    SetTabCaption(S("Personeel in dienst"));
    SetDefaultBrowserForm(TPersoneelBrowseInstellingsGroepForm::StaticClassName());
    SetMasterKey(CDSBrowse(), S("IG_ID"));
    SetFieldsToParams({S("PS_ID"), S("IG_ID")});
    // Several report files are shared with the school community list, which is why the print
    // parameters below include an SG_ID.
    AddReportDef(S("Korte vervangingen per Persoon/School"), S("SG_KV_Per_IS_PS.arf"));
    AddReportDef(S("Korte vervanginen per school/persoon"), S("SG_KV_Per_PS_IS.arf"));
    AddReportDef(S("TADD Kandidaten"), S("TADDKAND.arf"));
    AddReportDef(S("Overzicht personeel scholengemeenschap"), S("ps_ac_SG.arf"));
    AddReportDef(S("Overzicht opdrachten per IG"), S("PS_opdrachten_perIG.arf"));
    AddReportDef(S("Adressenlijst actieve personeelsleden"), S("ps_acad_perIG.arf"));
    AddReportDef(S("Lijst actieve personeelsleden"), S("ps_ac_perIG.arf"), true);
}

void TPersoneelIndienstInInstellingsgroepForm::DoOnGetPrintParams(QStringList& params)
{
    TPersoneelIndienstOpDatumForm::DoOnGetPrintParams(params);
    // SG_ID is not this list's own key, so it is looked up from the list's data source; -1 is sent
    // when no source has the field or its data set is closed.
    const TDataSource* sg = FindDataSourceWithField(DSBrowse(), S("SG_ID"));
    params << S("Actief=%1").arg(RBOpWerkdatum()->isChecked() ? S("+") : S("-"))
           << S("SG_ID=%1").arg(sg && sg->DataSet() && sg->DataSet()->Active()
                                    ? sg->DataSet()->FieldByName(S("SG_ID"))->AsInteger()
                                    : -1);
}
