/*
 * Shows the bus rides in a grid with an edit panel below it, and lets the user pick a ride's guide
 * in a modal dialog. The dialog opens the staff of the chosen institution at the work date and
 * hands back an id with three name fields. The ride form writes these four together into the
 * current row, because the guide's text is built from the name fields and not from the key. Both
 * the grid column and the read-only edit get that text from the same function. The company list
 * has to be open before the rides, since a calculated column looks names up in it.
 */
#include "Frmbusritfiche.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Modaleknoppen.h"
#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>


namespace {

constexpr auto cBusritProvider = "DSPFicheBusrit";
constexpr auto cExternAdresProvider = "DSPSelectExternAdresType";
constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cPersoneelProvider = "DSPBrowseHuidigPersoneelInDienst";
// Both codes go to the same provider as parameter CODE, so one query serves two separate lists.
constexpr auto cVervoersbedrijf = "BUSM";
constexpr auto cChauffeur = "BUSC";
// Serves as the size of the calculated field and as the cut for its text, so the text always fits.
// Change both uses together.
constexpr int cBegeleiderSize = 50;
constexpr int cPersoneelSize = 80;

} // namespace

namespace Busritten {

// Builds the text from left to right and cuts last, so a long name costs the register first.
// Peeters, Jan, 123 gives "Peeters Jan - 123" at size 50 and "Peeters Ja" at size 10. With no
// first name the result is just "Peeters", even when a register is passed.
QString BegeleiderTekst(const QString& naam, const QString& voornaam, const QString& stamboek, int size)
{
    if (naam.isEmpty())
        return QString();
    QString tekst = naam;
    if (!voornaam.isEmpty()) {
        tekst += S(" ") + voornaam;
        if (!stamboek.isEmpty())
            tekst += S(" - ") + stamboek;
    }
    return tekst.left(size);
}

} // namespace Busritten

// --- the guide selection

TBusritFicheSelectPSForm::TBusritFicheSelectPSForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Selecteer begeleider busrit"));
    SetTabCaption(S("Begeleider busrit"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    CDSInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSInstelling"));
    CDSInstelling->SetReadOnly(true);
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    CDSPersoneel->AddCalcField(S("PS_OMSCHRIJVING"), TFieldType::ftString, cPersoneelSize);
    // Unlike BegeleiderTekst, this keeps the separators when a part is empty.
    CDSPersoneel->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_OMSCHRIJVING"))
            ->SetAsString((dataSet.FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                           + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString() + S(" - ")
                           + dataSet.FieldByName(S("PS_STAMBOEKNUMMER"))->AsString())
                              .left(cPersoneelSize));
    };
    // Runs at each opening, so also after a change of institution. FPTR still holds the id given
    // through SetPTR then, not a choice made in the dialog meanwhile. With FPTR 42 and staff 10,
    // 42, 57 the cursor lands on 42; with FPTR 99 or -1 it lands on 10.
    CDSPersoneel->AfterOpen = [this](TDataSet& dataSet) {
        // The ride's guide when the list holds him, else the first one.
        if (FPTR <= 0 || !dataSet.Locate(S("PS_ID"), QVariant(FPTR)))
            dataSet.First();
        // The lookup is created after this handler is assigned, hence the null test. An empty list
        // sets it to -1, meaning no choice.
        if (LEBegeleider)
            LEBegeleider->SetLookupID(dataSet.IsEmpty() ? -1 : dataSet.FieldByName(S("PS_ID"))->AsLargeInt());
    };

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    LEInstelling = Schermdelen::Keuze(this, "LEInstelling", CDSInstelling, "IS_ID", "IS_CODE");
    LEInstelling->OnChange = Guarded([this] { InstellingChanged(); });
    form->addRow(S("&Instelling"), LEInstelling);
    LEBegeleider = Schermdelen::Keuze(this, "LEBegeleider", CDSPersoneel, "PS_ID", "PS_CODE");
    LEBegeleider->SetSearchTitle(S("Selecteer begeleider busrit"));
    LEBegeleider->SetRecordForm(S("TPersoneelFicheForm"));
    // Keeps the dataset cursor on the chosen guide, as the results are read from the cursor's row
    // and not from the lookup.
    LEBegeleider->OnChange = [this] {
        if (LEBegeleider->GetLookupID() > 0 && CDSPersoneel->Active())
            CDSPersoneel->Locate(S("PS_ID"), QVariant(LEBegeleider->GetLookupID()));
    };
    form->addRow(S("B&usbegeleider"), LEBegeleider);
    layout->addLayout(form);
    BOK = Modaleknoppen::AddOkAnnuleren(*this, layout);
}

TBusritFicheSelectPSForm::~TBusritFicheSelectPSForm() = default;

// Setting the lookup is what leads to InstellingChanged and the opening of the staff, so SetPTR
// has to be called earlier. An institution that is not in the list leaves the lookup untouched,
// and the user then has to choose one.
void TBusritFicheSelectPSForm::Initialize(qint64 instelling)
{
    CDSInstelling->Close();
    CDSInstelling->Open();
    if (CDSInstelling->Locate(S("IS_ID"), QVariant(instelling)))
        LEInstelling->SetLookupID(instelling);
}

// Closes the staff first, so that no guide of the previous institution can be returned when there
// is no new choice; PTR then gives -1 and the names are empty.
void TBusritFicheSelectPSForm::InstellingChanged()
{
    CDSPersoneel->Close();
    if (LEInstelling->GetLookupID() < 0) {
        LEBegeleider->SetLookupID(-1);
        return;
    }
    // Both parameters have to be filled before Open, which runs the query with them. Only the date
    // part of the work date is passed.
    CDSPersoneel->ParamByName(S("IS_ID"))->SetAsLargeInt(LEInstelling->GetLookupID());
    CDSPersoneel->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSPersoneel->Open();
}

// Though const, this moves the dataset cursor to the guide in the lookup before reading. The id
// and the names therefore come from the same row, whatever the order in which the caller asks for
// them.
QString TBusritFicheSelectPSForm::Current(const char* field) const
{
    if (!CDSPersoneel->Active() || CDSPersoneel->IsEmpty())
        return QString();
    if (LEBegeleider->GetLookupID() > 0)
        CDSPersoneel->Locate(S("PS_ID"), QVariant(LEBegeleider->GetLookupID()));
    return CDSPersoneel->FieldByName(S(field))->AsString();
}

// Gives -1 for a closed or empty staff list; the caller takes any value of 0 or less as no guide.
qint64 TBusritFicheSelectPSForm::PTR() const
{
    if (!CDSPersoneel->Active() || CDSPersoneel->IsEmpty())
        return -1;
    if (LEBegeleider->GetLookupID() > 0)
        CDSPersoneel->Locate(S("PS_ID"), QVariant(LEBegeleider->GetLookupID()));
    return CDSPersoneel->FieldByName(S("PS_ID"))->AsLargeInt();
}

QString TBusritFicheSelectPSForm::Naam() const
{
    return Current("PS_NAAM");
}

QString TBusritFicheSelectPSForm::Voornaam() const
{
    return Current("PS_VOORNAAM");
}

QString TBusritFicheSelectPSForm::Stamboek() const
{
    return Current("PS_STAMBOEKNUMMER");
}

// --- the bus rides

TBusritFicheForm::TBusritFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Beheer busritten"));
    SetTabCaption(S("Busritten"));
    SetGroup(S("Schoolstructuur"));

    CDSVervoersbedrijven = CreateClientDataSet(S(cExternAdresProvider), S("CDSVervoersbedrijven"));
    CDSVervoersbedrijven->SetReadOnly(true);
    // Set in BeforeOpen rather than once, so every reopening carries the code as well.
    CDSVervoersbedrijven->BeforeOpen = [this](TDataSet&) {
        CDSVervoersbedrijven->ParamByName(S("CODE"))->SetAsString(S(cVervoersbedrijf));
    };
    CDSChauffeurs = CreateClientDataSet(S(cExternAdresProvider), S("CDSChauffeurs"));
    CDSChauffeurs->SetReadOnly(true);
    CDSChauffeurs->BeforeOpen = [this](TDataSet&) { CDSChauffeurs->ParamByName(S("CODE"))->SetAsString(S(cChauffeur)); };

    CDSBusrit = CreateClientDataSet(S(cBusritProvider), S("CDSBusrit"));
    CDSBusrit->SetIDField(S("BR_ID"));
    CDSBusrit->AddCalcField(S("PS_NaamVoornaam"), TFieldType::ftString, cBegeleiderSize);
    CDSBusrit->AddCalcField(S("BR_Vervoersbedrijf"), TFieldType::ftString, 80);
    // Recomputes both display texts from the row. The company name stays empty when the ride has
    // no company or the company list is closed.
    CDSBusrit->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_NaamVoornaam"))
            ->SetAsString(Busritten::BegeleiderTekst(dataSet.FieldByName(S("PS_NAAM"))->AsString(),
                                                     dataSet.FieldByName(S("PS_VOORNAAM"))->AsString(),
                                                     dataSet.FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(),
                                                     cBegeleiderSize));
        QString bedrijf;
        TField* fk = dataSet.FieldByName(S("BR_BEDRIJF_FK"));
        if (!fk->IsNull() && CDSVervoersbedrijven->Active()) {
            const QVariant naam = CDSVervoersbedrijven->Lookup(S("EA_ID"), fk->Value(), S("EA_NAAM"));
            bedrijf = naam.toString();
        }
        dataSet.FieldByName(S("BR_Vervoersbedrijf"))->SetAsString(bedrijf);
    };
    CDSBusrit->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BR_CODE", "Code"},
                                  {"BR_OMSCHRIJVING", "Omschrijving"},
                                  {"PS_NaamVoornaam", "Begeleider"},
                                  {"BR_AANTALPLAATSEN", "Aantal plaatsen"},
                                  {"BR_NUMMERPLAAT", "Nummerplaat"},
                                  {"BR_Vervoersbedrijf", "Vervoersbedrijf"}});
        // Hides everything first, so keys and the separate PS_ fields stay out of the grid. A
        // field added to the provider later remains hidden until it is named in the list below.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name :
             {"BR_CODE", "BR_OMSCHRIJVING", "PS_NaamVoornaam", "BR_AANTALPLAATSEN", "BR_NUMMERPLAAT", "BR_Vervoersbedrijf"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"BR_CODE", "BR_OMSCHRIJVING"});
    };
    DSBusrit = CreateDataSource(CDSBusrit);
    SetMainDataSource(DSBusrit);
    SetFieldsToParams({S("BR_ID")});
    AddReportDef(S("Overzicht busritten"), S("obusrit.arf"), true);

    auto* tools = CreateRecordToolBar(S("TBBusrit"));
    auto* grid = Schermdelen::Grid(this, "GBusrit", DSBusrit);

    auto* fiche = new QWidget(this);
    auto* layout = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(layout, fiche, "EDCode", DSBusrit, "BR_CODE", "&Code");
    Schoolorgutils::AddEdit(layout, fiche, "EDOmschrijving", DSBusrit, "BR_OMSCHRIJVING", "Om&schrijving");
    Schoolorgutils::AddEdit(layout, fiche, "EDAantalPlaatsen", DSBusrit, "BR_AANTALPLAATSEN", "Aa&ntal plaatsen");
    Schoolorgutils::AddEdit(layout, fiche, "EDNummerplaat", DSBusrit, "BR_NUMMERPLAAT", "N&ummerplaat");
    auto* traject = Schermdelen::Veld<TQumoDBMemo>(fiche, "MTraject", DSBusrit, "BR_TRAJECT");
    layout->addRow(S("&Traject"), traject);
    auto* bedrijf = Schermdelen::Keuze(fiche, "LEBedrijf", CDSVervoersbedrijven, "EA_ID", "EA_NAAM");
    bedrijf->Bind(DSBusrit, S("BR_BEDRIJF_FK"));
    layout->addRow(S("Be&drijf"), bedrijf);
    auto* chauffeur = Schermdelen::Keuze(fiche, "LEChauffeur", CDSChauffeurs, "EA_ID", "EA_NAAM");
    chauffeur->Bind(DSBusrit, S("BR_CHAUFFEUR_FK"));
    layout->addRow(S("Ch&auffeur"), chauffeur);
    auto* begeleider = new QHBoxLayout;
    // Shown from the guide's fields as they stand, also while editing.
    auto* edBegeleider = Named<QLineEdit>(S("EDBegeleider"), fiche);
    edBegeleider->setReadOnly(true);
    // Follows moves to another ride as well as changes to a field, so the edit needs no data
    // binding of its own.
    DSBusrit->OnDataChange = [this](TDataSource&, TField*) { ShowBegeleider(); };
    // The guide is chosen, never typed: Escape removes him.
    edBegeleider->installEventFilter(this);
    EDBegeleider = edBegeleider;
    auto* bBegeleider = Named<QToolButton>(S("BBegeleider"), fiche);
    bBegeleider->setText(S("..."));
    connect(bBegeleider, &QToolButton::clicked, this, Guarded([this] { BBegeleiderClick(); }));
    begeleider->addWidget(edBegeleider, 1);
    begeleider->addWidget(bBegeleider);
    layout->addRow(S("Be&geleider"), begeleider);

    Schoolorgutils::StackLayout(this, {tools, grid, fiche});
}

TBusritFicheForm::~TBusritFicheForm() = default;

// May be called before the constructor has assigned EDBegeleider, because the data source handler
// is attached earlier; it then does nothing. With no current ride the edit is emptied, so the
// previous guide does not linger.
void TBusritFicheForm::ShowBegeleider()
{
    if (!EDBegeleider)
        return;
    if (!CDSBusrit->Active() || CDSBusrit->IsEmpty()) {
        EDBegeleider->clear();
        return;
    }
    EDBegeleider->setText(Busritten::BegeleiderTekst(CDSBusrit->FieldByName(S("PS_NAAM"))->AsString(),
                                                     CDSBusrit->FieldByName(S("PS_VOORNAAM"))->AsString(),
                                                     CDSBusrit->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString(),
                                                     cBegeleiderSize));
}

// The company list opens ahead of the rides because their calculated fields search it; in the
// reverse order the company column would be computed as empty.
void TBusritFicheForm::InitDataModule()
{
    CDSVervoersbedrijven->Open();
    CDSChauffeurs->Open();
    CDSBusrit->Open();
    ShowBegeleider();
}

// Handles only key presses in the guide edit. Escape is consumed here, so it does not travel on to
// the form. Keys without printable text, such as Tab and the arrows, go on to the base class,
// which keeps keyboard navigation working.
bool TBusritFicheForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EDBegeleider && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            RunUserAction([this] { ClearBegeleider(); });
            return true;
        }
        // Every other character is discarded.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Empties the key and the three name fields together; clearing only the key would leave the old
// name on screen. The row is left in edit state, as nothing is posted here.
void TBusritFicheForm::ClearBegeleider()
{
    if (!CDSBusrit->Active() || CDSBusrit->IsEmpty())
        return;
    // A ride already being edited or inserted keeps its state.
    if (CDSBusrit->State() == dsBrowse)
        CDSBusrit->Edit();
    for (const char* name : {"BR_BEGELEIDER_FK", "PS_NAAM", "PS_VOORNAAM", "PS_STAMBOEKNUMMER"})
        CDSBusrit->FieldByName(S(name))->Clear();
    ShowBegeleider();
}

void TBusritFicheForm::BBegeleiderClick()
{
    if (!CDSBusrit->Active() || CDSBusrit->IsEmpty())
        return;
    auto dialog = std::make_unique<TBusritFicheSelectPSForm>(this);
    // The unique_ptr owns the dialog and its results are read after it closes. Deletion on close
    // would make those reads invalid and destroy it twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetConnection(GetConnection());
    TField* huidig = CDSBusrit->FieldByName(S("BR_BEGELEIDER_FK"));
    // Has to precede Initialize, which opens the staff and thereby reads this id. A ride without a
    // guide passes -1, which starts the list on its first row.
    dialog->SetPTR(huidig->IsNull() ? -1 : huidig->AsLargeInt());
    dialog->Initialize(Adminprefs::VoorkeurInstelling());
    // The second test covers OK pressed with no staff loaded; the ride then keeps its present
    // guide.
    if (dialog->ShowModal() != mrOk || dialog->PTR() <= 0)
        return;
    ApplyBegeleider(dialog->PTR(), dialog->Naam(), dialog->Voornaam(), dialog->Stamboek());
}

// Copies the names along with the key, so the new guide shows at once without reading the ride
// again. As in ClearBegeleider, the change stays pending in the row.
void TBusritFicheForm::ApplyBegeleider(qint64 id, const QString& naam, const QString& voornaam,
                                       const QString& stamboek)
{
    if (CDSBusrit->State() == dsBrowse)
        CDSBusrit->Edit();
    CDSBusrit->FieldByName(S("BR_BEGELEIDER_FK"))->SetAsLargeInt(id);
    CDSBusrit->FieldByName(S("PS_NAAM"))->SetAsString(naam);
    CDSBusrit->FieldByName(S("PS_VOORNAAM"))->SetAsString(voornaam);
    CDSBusrit->FieldByName(S("PS_STAMBOEKNUMMER"))->SetAsString(stamboek);
    ShowBegeleider();
}
