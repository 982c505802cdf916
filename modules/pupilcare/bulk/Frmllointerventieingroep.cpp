/*
 * Lets a user create one intervention for the ticked pupils of a class, in three tab pages:
 * selection, general characteristics and a remark per pupil. Ophalen has the job prepare rows
 * under FJobID and loads them into FLeerlingen, the working set behind both the grid and the
 * remark page. PaginaGewijzigd stores what the page being left holds before the next one is shown,
 * and UpdateKnoppen derives buttons and visible tabs from FAangevinkt and the fields. Uitvoeren
 * saves the rows, then executes the job; Reset cleans the job up and returns the form to its
 * starting state.
 */
#include "Frmllointerventieingroep.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Lvsutils.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using Lvsutils::GebruiktNiveaus;

namespace {

constexpr auto cRollenProvider = "DSPLVSRollen";
constexpr auto cUserRolProvider = "DSPSelectUserRol";
constexpr auto cInstellingenProvider = "DSPLLOSelectISUSer";
constexpr auto cKlassenProvider = "DSPLLOSelectKlasUser";
constexpr auto cLeerlingenProvider = "DSPLLOSelectEigenLL";
constexpr auto cTypesProvider = "DSPLVSSelectInterventieType";
constexpr auto cAantalProvider = "DSPLLOSelectAantalInterventies";
// PrepareJob, ExecuteJob and CleanJob must all get this same job type together with the same
// FJobID, since the three calls work on one job.
constexpr int cJobInterventie = 294;
constexpr auto cGeenLeerlingen = "Er zijn geen leerlingen die aan uw selectie voldoen.";
constexpr auto cVraagAnnuleren = "Aangemaakte interventies worden niet bewaard. Bent u zeker?";
constexpr auto cVraagLeegmaken = "Interventies worden niet bewaard. Bent u zeker?";

// Draws the icon in code, so no image resource is needed: a 10 by 10 circle with a 12 by 5 block
// below it, on a 16 by 16 canvas.
QPixmap Icoon(const QColor& kleur)
{
    QImage icoon(16, 16, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the area around the figure would
    // show garbage.
    icoon.fill(Qt::transparent);
    QPainter painter(&icoon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kleur);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(3, 1, 10, 10);
    painter.drawRect(2, 11, 12, 5);
    return QPixmap::fromImage(icoon);
}

// Reads through FindField, so a field that is absent from the data set yields an empty string and
// the display code needs no check of its own.
QString Tekst(TDataSet& dataSet, const char* field)
{
    TField* veld = dataSet.FindField(S(field));
    return veld != nullptr ? veld->AsString() : QString();
}

// Writes pending changes of a data set in two steps: first the row still being edited is posted,
// then the collected changes are applied. Without the Post, what was typed last in the current row
// would be left out. A closed data set is skipped, which lets page changes during Reset pass
// through here without effect.
void Bewaar(TQumoClientDataSet* dataSet)
{
    if (!dataSet->Active())
        return;
    if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
        dataSet->Post();
    dataSet->ApplyUpdates(0);
}

} // namespace

// Builds data sets, pages and connections but opens no data; that waits for InitDataModule.
// Several callbacks set here use controls that are created further down, which works because they
// first run once data is opened or a control is used.
TLLOInterventieInGroep::TLLOInterventieInGroep(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("LLvolg Interventie per klas"));
    SetTabCaption(S("Interventie per klas"));

    FRollenLijst = CreateClientDataSet(S(cRollenProvider), S("CDSRollen"));
    FRollenLijst->SetReadOnly(true);
    FRollenLijst->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const QString id = dataSet.FieldByName(S("LVR_ID"))->AsString();
        // Compares as text, because Nummer in FRollen is a string. FRollen must be filled before
        // this filter is applied, otherwise no role at all is accepted; LeesRollen keeps that
        // order.
        accept = std::any_of(FRollen.cbegin(), FRollen.cend(), [&id](const auto& rol) { return rol.Nummer == id; });
    };
    FUserRollen = CreateClientDataSet(S(cUserRolProvider), S("CDSUserRol"));
    FUserRollen->SetReadOnly(true);
    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->SetIndexFieldNames(S("IS_CODE"));
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FKlassen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const qint64 instelling = LUInstelling->GetLookupID();
        // A negative lookup ID means that nothing is chosen, and then the classes of all
        // institutions stay visible.
        accept = instelling < 0 || dataSet.FieldByName(S("KL_INSTELLING_FK"))->AsInteger() == instelling;
    };
    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    // Ticks and remarks stay in the data set until Bewaar or VerlaatKenmerken applies them.
    FLeerlingen->SetAutoCommit(false);
    FLeerlingen->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    // The rows come from the prepared job, so the user may change them but not add or remove any.
    // EAbort breaks off the insert or delete that the grid would otherwise start.
    FLeerlingen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FLeerlingen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    FLeerlingen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        // One flag switches between two views of the same rows: all pupils while selecting, just
        // those with "+" in J_BOOLEAN1 on the remark page.
        accept = !FAlleenAangevinkt || dataSet.FieldByName(S("J_BOOLEAN1"))->AsString() == S("+");
    };
    // A calculated field, so that ToonLeerling can show the birth text like an ordinary column of
    // the current row.
    FLeerlingen->AddCalcField(S("LL_DATUMOMSCHRIJVING"), TFieldType::ftString, 60);
    FLeerlingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_DATUMOMSCHRIJVING"))
            ->SetAsString(Lloingroepregels::GeboorteTekst(dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate()));
    };
    FLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}, {"KL_CODE", "Klas"}, {"KG_CODE", "Klasgroep"},
                                  {"LB_KLASNUMMER", "Klasnr"}, {"J_LONGTEXT1", "Omschrijving"}, {"J_LONGTEXT2", "Plaats"},
                                  {"J_EXTRALONGTEXT1", "Opmerking"}});
        // Hidden from the grid but still in use: LL_FOTO, LL_GESLACHT and LL_DATUMOMSCHRIJVING
        // feed ToonLeerling and LaadFoto.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                            "J_INTEGER6", "J_INTEGER7", "J_INTEGER8", "J_INTEGER9", "J_DATE1", "LL_ID", "LL_FOTO",
                            "LL_GESLACHT", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LB_VAN", "LB_TOT", "KL_OMSCHRIJVING",
                            "LL_DATUMOMSCHRIJVING"});
        // Keeps a running count, so the rows need not be counted after each click: ticking the
        // first pupil takes FAangevinkt from 0 to 1, unticking takes it back to 0. UpdateKnoppen
        // follows at once because the count decides which tabs are visible.
        dataSet.FieldByName(S("J_BOOLEAN1"))->OnChange = [this](TField& field) {
            FAangevinkt += field.AsString() == S("+") ? 1 : -1;
            UpdateKnoppen();
        };
    };
    // Scrolling refreshes the pupil panel just on the remark page. Elsewhere the panel is out of
    // sight, and browsing the grid would load photos for nothing.
    FLeerlingen->AfterScroll = [this](TDataSet&) {
        if (PCInterventie->currentIndex() == pgOpmerking)
            ToonLeerling();
    };
    DSLeerlingen = CreateDataSource(FLeerlingen);
    FTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    FTypes->SetIndexFieldNames(S("LVT_CODE"));
    // The unique_ptr passes ownership to the form; FMotieven and FStatussen are plain pointers
    // that must not be deleted here.
    FMotieven = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPMI")));
    FStatussen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LIST")));
    FAantal = CreateClientDataSet(S(cAantalProvider), S("CDSAantal"));
    FAantal->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    // The tabs are added below in the order selection, characteristics, remark. That order must
    // match pgSelectie, pgKenmerken and pgOpmerking, because the code compares currentIndex() with
    // these constants.
    PCInterventie = new QTabWidget(this);
    PCInterventie->setObjectName(S("PCInterventie"));

    // --- selection
    auto* selectie = new QWidget(PCInterventie);
    auto* selectieLayout = new QVBoxLayout(selectie);
    auto* keuze = new QFormLayout;
    LURol = new TQumoLookupEdit(selectie);
    LURol->setObjectName(S("LURol"));
    LURol->SetLookupDataSet(FRollenLijst, S("LVR_ID"), S("LVR_OMSCHRIJVING"));
    LURol->OnChange = [this] { UpdateKnoppen(); };
    LUInstelling = new TQumoLookupEdit(selectie);
    LUInstelling->setObjectName(S("LUInstelling"));
    LUInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    LUInstelling->OnChange = [this] { InstellingGekozen(); };
    LUKlas = new TQumoLookupEdit(selectie);
    LUKlas->setObjectName(S("LUKlas"));
    LUKlas->SetLookupDataSet(FKlassen, S("KL_ID"), S("KL_CODE"));
    LUKlas->OnChange = [this] { UpdateKnoppen(); };
    keuze->addRow(S("&Rol"), LURol);
    keuze->addRow(S("I&nstelling"), LUInstelling);
    keuze->addRow(S("&Klas"), LUKlas);
    selectieLayout->addLayout(keuze);
    auto* ophalen = new QHBoxLayout;
    BOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), selectie);
    LAantal = new QLabel(selectie);
    LAantal->setObjectName(S("LAantal"));
    ophalen->addWidget(BOphalen);
    ophalen->addWidget(LAantal, 1);
    selectieLayout->addLayout(ophalen);
    GRLeerlingen = new TQumoDBgrid(selectie);
    GRLeerlingen->setObjectName(S("GRLeerlingen"));
    GRLeerlingen->SetDataSource(DSLeerlingen);
    // Makes J_BOOLEAN1 the tick column, the same field that the count and the filter read.
    GRLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    selectieLayout->addWidget(GRLeerlingen, 1);
    auto* selectieKnoppen = new QHBoxLayout;
    BSelectAlles = Named<QPushButton>(S("BSelectAlles"), S("Selectie &alles"), selectie);
    BSelectNiets = Named<QPushButton>(S("BSelectNiets"), S("Selectie &niets"), selectie);
    BNaarKenmerken = Named<QPushButton>(S("BNaarKenmerken"), S("Naar &kenmerken"), selectie);
    selectieKnoppen->addWidget(BSelectAlles);
    selectieKnoppen->addWidget(BSelectNiets);
    selectieKnoppen->addStretch(1);
    selectieKnoppen->addWidget(BNaarKenmerken);
    selectieLayout->addLayout(selectieKnoppen);
    PCInterventie->addTab(selectie, S("&Selectie"));

    // --- characteristics
    auto* kenmerken = new QWidget(PCInterventie);
    auto* kenmerkenLayout = new QVBoxLayout(kenmerken);
    auto* niveaus = new QFormLayout;
    const auto lijnEdit = [](QWidget* parent, const char* name, int lengte) {
        auto* edit = Named<QLineEdit>(S(name), parent);
        edit->setMaxLength(lengte);
        return edit;
    };
    ENiveau = lijnEdit(kenmerken, "ENiveau", 3);
    EInzage = lijnEdit(kenmerken, "EInzage", 3);
    // These labels are made by hand instead of by addRow, because InitDataModule has to hide them
    // along with their fields. A label passed in as a widget gets no buddy from the layout, hence
    // setBuddy for the Alt shortcut.
    auto* lNiveau = new QLabel(S("N&iveau"), kenmerken);
    lNiveau->setBuddy(ENiveau);
    auto* lInzage = new QLabel(S("Inzage niveau"), kenmerken);
    lInzage->setBuddy(EInzage);
    niveaus->addRow(lNiveau, ENiveau);
    niveaus->addRow(lInzage, EInzage);
    FNiveauControls = {ENiveau, EInzage, lNiveau, lInzage};
    kenmerkenLayout->addLayout(niveaus);
    auto* algemeen = new QGroupBox(S("Algemene kenmerken interventie"), kenmerken);
    auto* algemeenLayout = new QFormLayout(algemeen);
    EDatum = new TQumoDBDateEdit(algemeen);
    EDatum->setObjectName(S("EDatum"));
    LUType = new TQumoLookupEdit(algemeen);
    LUType->setObjectName(S("LUType"));
    LUType->SetLookupDataSet(FTypes, S("LVT_ID"), S("LVT_OMSCHRIJVING"));
    LUMotief = new TQumoLookupEdit(algemeen);
    LUMotief->setObjectName(S("LUMotief"));
    LUMotief->SetLookupDataSet(FMotieven, S("P_ID"), S("P_OMSCHRIJVING"));
    LUStatus = new TQumoLookupEdit(algemeen);
    LUStatus->setObjectName(S("LUStatus"));
    LUStatus->SetLookupDataSet(FStatussen, S("P_ID"), S("P_OMSCHRIJVING"));
    EOmschrijving = lijnEdit(algemeen, "EOmschrijving", 80);
    EPlaats = lijnEdit(algemeen, "EPlaats", 80);
    algemeenLayout->addRow(S("&Datum"), EDatum);
    algemeenLayout->addRow(S("&Type"), LUType);
    algemeenLayout->addRow(S("&Motief"), LUMotief);
    algemeenLayout->addRow(S("S&tatus"), LUStatus);
    algemeenLayout->addRow(S("&Omschrijving"), EOmschrijving);
    algemeenLayout->addRow(S("&Plaats"), EPlaats);
    kenmerkenLayout->addWidget(algemeen);
    BNaarOpmerking = Named<QPushButton>(S("BNaarOpmerking"), S("Naar o&pmerking"), kenmerken);
    kenmerkenLayout->addWidget(BNaarOpmerking, 0, Qt::AlignRight);
    kenmerkenLayout->addStretch(1);
    PCInterventie->addTab(kenmerken, S("&Interventie kenmerken"));

    // --- remark per pupil
    auto* opmerking = new QWidget(PCInterventie);
    auto* opmerkingLayout = new QVBoxLayout(opmerking);
    LTitel = new QLabel(opmerking);
    LTitel->setObjectName(S("LTitel"));
    LWaarden = new QLabel(opmerking);
    LWaarden->setObjectName(S("LWaarden"));
    LNiveauWaarden = new QLabel(opmerking);
    LNiveauWaarden->setObjectName(S("LNiveauWaarden"));
    // Added to the same list, so the levels also vanish from the remark page when they are not in
    // use.
    FNiveauControls << LNiveauWaarden;
    opmerkingLayout->addWidget(LTitel);
    opmerkingLayout->addWidget(LWaarden);
    opmerkingLayout->addWidget(LNiveauWaarden);
    auto* leerling = new QGridLayout;
    ImgMan = new QLabel(opmerking);
    ImgMan->setObjectName(S("ImgMan"));
    ImgMan->setPixmap(Icoon(QColor(0x40, 0x70, 0xC0)));
    ImgVrouw = new QLabel(opmerking);
    ImgVrouw->setObjectName(S("ImgVrouw"));
    ImgVrouw->setPixmap(Icoon(QColor(0xD0, 0x50, 0x90)));
    LNaam = new QLabel(opmerking);
    LNaam->setObjectName(S("LNaam"));
    LGeboorte = new QLabel(opmerking);
    LGeboorte->setObjectName(S("LGeboorte"));
    IMFotoLL = new QLabel(opmerking);
    IMFotoLL->setObjectName(S("IMFotoLL"));
    IMFotoLL->setFixedSize(96, 120);
    auto* namen = new QHBoxLayout;
    namen->addWidget(ImgMan);
    namen->addWidget(ImgVrouw);
    namen->addWidget(LNaam, 1);
    leerling->addLayout(namen, 0, 0);
    leerling->addWidget(LGeboorte, 1, 0);
    leerling->addWidget(IMFotoLL, 0, 1, 3, 1);
    EOmschrijvingLL = new TQumoDBEdit(opmerking);
    EOmschrijvingLL->setObjectName(S("EOmschrijvingLL"));
    // Bound to the current row, so moving to another pupil shows that pupil's text and typing puts
    // the row in edit state. That is why Beweeg posts before it moves.
    EOmschrijvingLL->Bind(DSLeerlingen, S("J_LONGTEXT1"));
    MOpmerking = new TQumoDBMemo(opmerking);
    MOpmerking->setObjectName(S("MOpmerking"));
    MOpmerking->Bind(DSLeerlingen, S("J_EXTRALONGTEXT1"));
    auto* velden = new QFormLayout;
    velden->addRow(S("Om&schrijving"), EOmschrijvingLL);
    velden->addRow(S("Op&merking"), MOpmerking);
    leerling->addLayout(velden, 2, 0);
    opmerkingLayout->addLayout(leerling, 1);
    auto* bladeren = new QHBoxLayout;
    BVorige = Named<QPushButton>(S("BVorige"), S("Vori&ge"), opmerking);
    BVolgende = Named<QPushButton>(S("BVolgende"), S("&Volgende"), opmerking);
    bladeren->addStretch(1);
    bladeren->addWidget(BVorige);
    bladeren->addWidget(BVolgende);
    opmerkingLayout->addLayout(bladeren);
    PCInterventie->addTab(opmerking, S("&Opmerking"));
    layout->addWidget(PCInterventie, 1);

    // Single shot: one delayed attempt to fetch a missing photo per pupil shown. LaadFoto stops
    // and restarts it, so paging quickly through the class starts no fetch for pupils already
    // passed.
    FFotoTimer = new QTimer(this);
    FFotoTimer->setSingleShot(true);
    connect(FFotoTimer, &QTimer::timeout, this, Guarded([this] {
                // The data set may have been closed by Reset while the timer was running, so its
                // state is checked again on expiry. The photo is loaded just when the fetch
                // reports success.
                if (FLeerlingen->Active() && !FLeerlingen->IsEmpty()
                    && Mgrfoto::HaalLeerlingFotoUitKast(this, ClassName(), DSLeerlingen))
                    LaadFotoBestand();
            }));

    auto* knoppen = new QHBoxLayout;
    BUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("&Uitvoeren"), this);
    BAnnuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    knoppen->addStretch(1);
    knoppen->addWidget(BUitvoeren);
    knoppen->addWidget(BAnnuleren);
    layout->addLayout(knoppen);

    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    connect(BSelectAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(BSelectNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    connect(BNaarKenmerken, &QPushButton::clicked, this, Guarded([this] { PCInterventie->setCurrentIndex(pgKenmerken); }));
    connect(BNaarOpmerking, &QPushButton::clicked, this, Guarded([this] { PCInterventie->setCurrentIndex(pgOpmerking); }));
    connect(BVorige, &QPushButton::clicked, this, Guarded([this] { Beweeg(false); }));
    connect(BVolgende, &QPushButton::clicked, this, Guarded([this] { Beweeg(true); }));
    connect(BUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] { AnnulerenClick(); }));
    // The maximum is read when the field is left, not when the connection is made, so it follows
    // the role for which pupils were last fetched.
    connect(ENiveau, &QLineEdit::editingFinished, this, [this] { VerlaatNiveau(ENiveau, FUserNiveau); });
    connect(EInzage, &QLineEdit::editingFinished, this, [this] { VerlaatNiveau(EInzage, FUserInzage); });
    // The cast gives the list a single element type; without it the braces would mix QLineEdit and
    // TQumoDBDateEdit pointers and type deduction would fail.
    for (QLineEdit* edit : {ENiveau, EInzage, static_cast<QLineEdit*>(EDatum)})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    for (TQumoLookupEdit* lookup : {LUType, LUMotief})
        lookup->OnChange = [this] { UpdateKnoppen(); };
    // Connected after the tabs have been added, because QTabWidget already emits currentChanged
    // for the first addTab, when there is no earlier page to leave yet.
    connect(PCInterventie, &QTabWidget::currentChanged, this, [this](int pagina) {
        RunUserAction([this, pagina] { PaginaGewijzigd(pagina); });
    });
}

// Puts the form in its starting state. FUserID must be set before LeesRollen, which uses it as a
// parameter, and the roles must be known before the user can choose one.
void TLLOInterventieInGroep::InitDataModule()
{
    FUserID = GetUID();
    FGebruiktNiveaus = GebruiktNiveaus();
    for (QWidget* control : FNiveauControls)
        control->setVisible(FGebruiktNiveaus);
    // -1 stands for "no job": Ophalen then asks for a new number, while Reset and CanClose have
    // nothing to clean up.
    FJobID = -1;
    FAangevinkt = 0;
    LeesRollen();
    FInstellingen->Open();
    FKlassen->ParamByName(S("UserID"))->SetValue(FUserID);
    FKlassen->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    FKlassen->Open();
    // The filter reads LUInstelling, so it is switched on here, after the constructor has made
    // that control.
    FKlassen->SetFiltered(true);
    PCInterventie->setTabVisible(pgKenmerken, false);
    PCInterventie->setTabVisible(pgOpmerking, false);
    PCInterventie->setCurrentIndex(pgSelectie);
    UpdateKnoppen();
}

// Determines which roles the user may pick. The flags of all rows are gathered first and turned
// into FRollen in one go; after that the role list is opened and filtered on it.
void TLLOInterventieInGroep::LeesRollen()
{
    FUserRollen->ParamByName(S("UserID"))->SetValue(FUserID);
    FUserRollen->Close();
    FUserRollen->Open();
    QList<QList<bool>> rijen;
    for (FUserRollen->First(); !FUserRollen->Eof(); FUserRollen->Next()) {
        QList<bool> vlaggen;
        // The field names count from 1 and the list from 0, so FA_ROL3 ends up at index 2. Each
        // row thus yields exactly 16 flags.
        for (int n = 1; n <= 16; ++n)
            vlaggen << FUserRollen->FieldByName(S("FA_ROL%1").arg(n))->AsBoolean();
        rijen << vlaggen;
    }
    FRollen = Lloingroepregels::RollenUitVlaggen(rijen);
    FRollenLijst->Close();
    FRollenLijst->Open();
    FRollenLijst->SetFiltered(true);
    FRollenLijst->RefreshFilter();
}

void TLLOInterventieInGroep::InstellingGekozen()
{
    // The class chosen earlier may belong to another institution, so it is cleared before the
    // filter narrows the list.
    LUKlas->SetLookupID(-1);
    FKlassen->RefreshFilter();
    UpdateKnoppen();
}

// Translates the chosen role number into the bit that the job and the type list expect. Returns 0
// when no role is chosen or the number is not in FRollen.
int TLLOInterventieInGroep::GekozenRolBit() const
{
    const QString id = QString::number(LURol->GetLookupID());
    for (const Lloingroepregels::TRol& rol : FRollen)
        if (rol.Nummer == id)
            return rol.Bit;
    return 0;
}

int TLLOInterventieInGroep::SchoolID() const
{
    // The user picks an institution, but the job data needs its school, which is looked up in the
    // same data set. toInt() makes it 0 when there is no usable value.
    return FInstellingen->Lookup(S("IS_ID"), LUInstelling->GetLookupID(), S("SC_ID")).toInt();
}

// One button with two functions: FOpgehaald decides whether it fetches or empties, and its caption
// is changed along with that flag in Ophalen and Reset.
void TLLOInterventieInGroep::OphalenClick()
{
    if (FOpgehaald)
        LeegmakenClick();
    else
        Ophalen();
}

// Has the job prepare rows for the chosen role, institution and class, then loads them by job
// number. If no pupil turns up, Reset undoes everything, including the locked choice fields.
void TLLOInterventieInGroep::Ophalen()
{
    if (LURol->GetLookupID() < 0 || LUInstelling->GetLookupID() < 0 || LUKlas->GetLookupID() < 0)
        return;
    // Locked until Reset, because Uitvoeren reads institution and class from these controls again.
    // If they could change meanwhile, the job would be executed with a different selection than
    // the rows were prepared for.
    for (QWidget* control : {static_cast<QWidget*>(LURol), static_cast<QWidget*>(LUInstelling), static_cast<QWidget*>(LUKlas)})
        control->setEnabled(false);
    FRolBit = GekozenRolBit();
    const qint64 rol = LURol->GetLookupID();
    if (FGebruiktNiveaus) {
        // The levels belonging to the chosen role become the upper limits for ENiveau and EInzage.
        FUserNiveau = FRollenLijst->Lookup(S("LVR_ID"), rol, S("LVR_USERNIVEAU")).toInt();
        FUserInzage = FRollenLijst->Lookup(S("LVR_ID"), rol, S("LVR_READONLY")).toInt();
    } else {
        FUserNiveau = 0;
    }
    {
        TCursorGuard wacht;
        // Kept in FJobData so that CleanJob later receives the same data as PrepareJob did.
        FJobData = Lloingroepregels::JobDataOphalen(FUserID, SchoolID(), int(LUKlas->GetLookupID()), FRolBit);
        if (FJobID <= 0)
            FJobID = GetJobID();
        PrepareJob(cJobInterventie, FJobID, CreateJobData(FJobData));
        FAangevinkt = 0;
        // The filter of an earlier remark page must be off before loading, otherwise the new rows,
        // of which none may be ticked yet, could be hidden and the class would seem empty.
        FAlleenAangevinkt = false;
        FLeerlingen->SetFiltered(false);
        FLeerlingen->RefreshParam(S("J_JOBID"), FJobID);
    }
    if (FLeerlingen->IsEmpty()) {
        Qumodlg::ShowMessage(S(cGeenLeerlingen));
        Reset();
        return;
    }
    // The fields start at the maximum itself: a role with level 40 shows 40, and the user can
    // lower it.
    ENiveau->setText(QString::number(FUserNiveau));
    EInzage->setText(QString::number(FUserInzage));
    FTypes->ParamByName(S("RolMask"))->SetValue(FRolBit);
    // Closed and opened again so that the new role mask takes effect; otherwise the types of a
    // previously fetched role would remain in the list.
    FTypes->Close();
    FTypes->Open();
    FMotieven->Open();
    FStatussen->Open();
    FOpgehaald = true;
    BOphalen->setText(S("&Leegmaken"));
    GRLeerlingen->setFocus();
    UpdateKnoppen();
}

void TLLOInterventieInGroep::LeegmakenClick()
{
    // Asks for confirmation just when pupils are ticked; with a count of 0 there is nothing to
    // lose. Any answer but Yes leaves everything as it was.
    if (FAangevinkt > 0 && Qumodlg::MessageDlg(S(cVraagLeegmaken), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
        return;
    Reset();
}

void TLLOInterventieInGroep::AnnulerenClick()
{
    if (Qumodlg::MessageDlg(S(cVraagAnnuleren), mtConfirmation, {mbYes, mbNo}, 0) == mrYes)
        Reset();
}

// Common ending for emptying, cancelling, executing and an empty fetch. After Uitvoeren this means
// that CleanJob follows ExecuteJob for the same job number.
void TLLOInterventieInGroep::Reset()
{
    // Closed first: the page change further down runs PaginaGewijzigd, whose save steps skip a
    // closed data set and so do not write to rows of a job already cleaned up.
    FLeerlingen->Close();
    if (FJobID > 0)
        CleanJob(cJobInterventie, FJobID, CreateJobData(FJobData));
    FJobID = -1;
    FAangevinkt = 0;
    FOpgehaald = false;
    FAlleenAangevinkt = false;
    // Role and institution keep their choice, so the next class of the same institution takes one
    // selection.
    LUKlas->SetLookupID(-1);
    ENiveau->clear();
    EInzage->clear();
    EDatum->SetDate(QDate());
    LUType->SetLookupID(-1);
    LUMotief->SetLookupID(-1);
    LUStatus->SetLookupID(-1);
    EOmschrijving->clear();
    EPlaats->clear();
    // The selection page becomes current before the other tabs are hidden, so the tab widget never
    // has to pick a replacement for a hidden current page.
    PCInterventie->setCurrentIndex(pgSelectie);
    PCInterventie->setTabVisible(pgKenmerken, false);
    PCInterventie->setTabVisible(pgOpmerking, false);
    BOphalen->setText(S("&Ophalen"));
    for (QWidget* control : {static_cast<QWidget*>(LURol), static_cast<QWidget*>(LUInstelling), static_cast<QWidget*>(LUKlas)})
        control->setEnabled(true);
    UpdateKnoppen();
}

void TLLOInterventieInGroep::SelecteerAlles(bool selected)
{
    if (!FLeerlingen->Active())
        return;
    FLeerlingen->SetSelectedField(S("J_BOOLEAN1"), selected);
    // Sets the count outright instead of relying on the OnChange steps: with 24 pupils loaded it
    // becomes 24, or 0 when deselecting, whatever it was before.
    FAangevinkt = selected ? FLeerlingen->RecordCount() : 0;
    UpdateKnoppen();
}

// Handles a page change in a fixed order: first store the page being left, then prepare the new
// one. ToonOpmerking depends on this, since it shows the levels and descriptions that
// VerlaatKenmerken has just set.
void TLLOInterventieInGroep::PaginaGewijzigd(int pagina)
{
    // currentChanged reports just the new page, so the previous one has to be remembered here.
    const int vorige = FVorigePagina;
    FVorigePagina = pagina;
    if (vorige == pgSelectie && pagina != pgSelectie)
        VerlaatSelectie();
    else if (vorige == pgKenmerken && pagina != pgKenmerken)
        VerlaatKenmerken();
    else if (vorige == pgOpmerking && pagina != pgOpmerking)
        BewaarRijen();
    if (pagina == pgSelectie && FLeerlingen->Active()) {
        // Back on the selection page the unticked pupils must reappear, otherwise they could not
        // be ticked any more.
        FAlleenAangevinkt = false;
        FLeerlingen->RefreshFilter();
        FLeerlingen->SetFiltered(false);
    } else if (pagina == pgOpmerking) {
        ToonOpmerking();
    }
    UpdateKnoppen();
}

void TLLOInterventieInGroep::BewaarRijen() { Bewaar(FLeerlingen); }

void TLLOInterventieInGroep::VerlaatSelectie() { BewaarRijen(); }

// Cuts a level off at the maximum: with a maximum of 30, "50" becomes "30" and "20" stays. Empty
// or non-numeric text is left alone, so a half-filled field is not overwritten when the user
// leaves it.
void TLLOInterventieInGroep::VerlaatNiveau(QLineEdit* edit, int maximum)
{
    if (!FGebruiktNiveaus || edit->text().trimmed().isEmpty())
        return;
    bool ok = false;
    const int niveau = edit->text().trimmed().toInt(&ok);
    if (ok && niveau > maximum)
        edit->setText(QString::number(maximum));
}

// Fixes the general characteristics before they are shown or executed. Also called directly by
// Uitvoeren, because the button can be pressed without leaving this page.
void TLLOInterventieInGroep::VerlaatKenmerken()
{
    VerlaatNiveau(ENiveau, FUserNiveau);
    VerlaatNiveau(EInzage, FUserInzage);
    // From here on FUserNiveau and FUserInzage hold the levels that were entered; ToonOpmerking
    // displays them and Uitvoeren puts them in the job data.
    FUserNiveau = Lloingroepregels::BegrensNiveau(ENiveau->text(), FGebruiktNiveaus ? FUserNiveau : 0);
    FUserInzage = Lloingroepregels::BegrensNiveau(EInzage->text(), FUserInzage);
    // A general description replaces the text in the loaded rows. When it is empty the rows are
    // untouched, so descriptions entered per pupil survive.
    if (!EOmschrijving->text().isEmpty() && FLeerlingen->Active()) {
        // An edit still open is posted before the loop starts moving through the rows.
        Bewaar(FLeerlingen);
        const QString omschrijving = EOmschrijving->text();
        const QString plaats = EPlaats->text();
        // The loop ends past the last row; the bookmark brings the user back to the pupil who was
        // current.
        TBookmark plek = FLeerlingen->GetBookmark();
        for (FLeerlingen->First(); !FLeerlingen->Eof(); FLeerlingen->Next()) {
            FLeerlingen->Edit();
            FLeerlingen->FieldByName(S("J_LONGTEXT1"))->SetAsString(omschrijving);
            FLeerlingen->FieldByName(S("J_LONGTEXT2"))->SetAsString(plaats);
            FLeerlingen->Post();
        }
        FLeerlingen->GotoBookmark(plek);
        // Applied once after the loop, so the changes of all rows go out together instead of row
        // by row.
        FLeerlingen->ApplyUpdates(0);
    }
}

// Prepares the remark page: warns about interventions that already exist, fills the headings and
// narrows the rows to the ticked pupils.
void TLLOInterventieInGroep::ToonOpmerking()
{
    if (!FLeerlingen->Active())
        return;
    // The same date expression is used in the heading below and in Uitvoeren, so the warning, the
    // display and the job agree on the date.
    FAantal->ParamByName(S("DatumInterventie"))->SetValue(Lloingroepregels::DatumOfVandaag(EDatum->Date(), QDate::currentDate()));
    FAantal->ParamByName(S("TypeInterventie"))->SetValue(LUType->GetLookupID());
    FAantal->ParamByName(S("Motief"))->SetValue(LUMotief->GetLookupID());
    FAantal->ParamByName(S("KlasID"))->SetValue(LUKlas->GetLookupID());
    FAantal->Close();
    FAantal->Open();
    const QString waarschuwing =
        Lloingroepregels::WaarschuwingBestaand(FAantal->IsEmpty() ? 0 : FAantal->FieldByName(S("AANTALINTERVENTIES"))->AsInteger());
    if (!waarschuwing.isEmpty())
        Qumodlg::MessageDlg(waarschuwing, mtWarning, {mbOK}, 0);
    LTitel->setText(Lloingroepregels::TitelOpmerking(LUKlas->Text()));
    LWaarden->setText(S("Datum: %1   Type: %2   Motief: %3   Status: %4")
                          .arg(Lloingroepregels::DatumOfVandaag(EDatum->Date(), QDate::currentDate()).toString(S("dd/MM/yyyy")),
                               LUType->Text(), LUMotief->Text(), LUStatus->Text()));
    LNiveauWaarden->setText(S("Niveau: %1   Inzage niveau: %2").arg(FUserNiveau).arg(FUserInzage));
    // The flag goes first, because OnFilterRecord reads it as soon as the filter is applied.
    // First() then gives a defined starting row, as the current one may just have been filtered
    // out.
    FAlleenAangevinkt = true;
    FLeerlingen->SetFiltered(true);
    FLeerlingen->RefreshFilter();
    FLeerlingen->First();
    // With a general description filled in, VerlaatKenmerken rewrites this field whenever that
    // page is left, so a text typed here would be lost. It is editable just when the general one
    // is empty.
    EOmschrijvingLL->setReadOnly(!EOmschrijving->text().isEmpty());
    ToonLeerling();
}

void TLLOInterventieInGroep::ToonLeerling()
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty()) {
        LNaam->clear();
        LGeboorte->clear();
        return;
    }
    LNaam->setText(Tekst(*FLeerlingen, "LL_NAAM") + S(" ") + Tekst(*FLeerlingen, "LL_VOORNAAM"));
    LGeboorte->setText(Tekst(*FLeerlingen, "LL_DATUMOMSCHRIJVING"));
    const bool man = Tekst(*FLeerlingen, "LL_GESLACHT") == S("M");
    ImgMan->setVisible(man);
    // Exactly one of the two icons is visible: "M" shows ImgMan, any other value ImgVrouw.
    ImgVrouw->setVisible(!man);
    LaadFoto();
}

void TLLOInterventieInGroep::LaadFoto()
{
    // A fetch still pending for the previous pupil is dropped, since on expiry it would work with
    // the row that is current by then.
    FFotoTimer->stop();
    // The label is reset first, to a grey area or to nothing, so the previous pupil's photo does
    // not remain when this one has none or loading fails.
    if (Adminprefs::LLONoFotoTonen()) {
        QImage geenFoto(IMFotoLL->size(), QImage::Format_RGB32);
        geenFoto.fill(QColor(0xE0, 0xE0, 0xE0));
        IMFotoLL->setPixmap(QPixmap::fromImage(geenFoto));
    } else {
        IMFotoLL->clear();
    }
    if (Tekst(*FLeerlingen, "LL_FOTO").isEmpty())
        return;
    if (!LaadFotoBestand() && Adminprefs::LLOUitKast())
        FFotoTimer->start(Adminprefs::LLOTimerInterval() * 1000);
}

// Returns false without touching the label when the file cannot be read, so the caller can decide
// on a delayed fetch.
bool TLLOInterventieInGroep::LaadFotoBestand()
{
    QImage foto;
    if (!foto.load(Mgrfoto::ToonBestand(Tekst(*FLeerlingen, "LL_FOTO"))))
        return false;
    // Scaled to fit within the 96 by 120 label without distortion: a photo of 600 by 600 becomes
    // 96 by 96.
    IMFotoLL->setPixmap(QPixmap::fromImage(foto).scaled(IMFotoLL->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return true;
}

void TLLOInterventieInGroep::Beweeg(bool vooruit)
{
    if (!FLeerlingen->Active())
        return;
    // Saves the remark just typed in the row before the cursor leaves it. dsInsert needs no check,
    // because BeforeInsert blocks new rows.
    if (FLeerlingen->State() == dsEdit)
        FLeerlingen->Post();
    if (vooruit)
        FLeerlingen->Next();
    else
        FLeerlingen->Prior();
    // Puts the cursor where typing is most likely needed: in the description while that is empty,
    // otherwise in the remark.
    if (Tekst(*FLeerlingen, "J_LONGTEXT1").isEmpty())
        EOmschrijvingLL->setFocus();
    else
        MOpmerking->setFocus();
}

// Confirms, saves and then executes the job. Nothing is changed or saved until the user has
// pressed OK.
void TLLOInterventieInGroep::Uitvoeren()
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    if (Qumodlg::MessageDlg(Lloingroepregels::BevestigingAanmaken(FAangevinkt), mtConfirmation, {mbOK, mbCancel}, 0) != mrOk)
        return;
    if (PCInterventie->currentIndex() == pgKenmerken)
        VerlaatKenmerken();
    // ExecuteJob receives the general characteristics and the job number but no ticks or remarks,
    // so those must be stored in the rows before the call.
    BewaarRijen();
    Lloingroepregels::TKenmerken kenmerken;
    kenmerken.Niveau = FUserNiveau;
    kenmerken.Inzage = FUserInzage;
    kenmerken.Type = int(LUType->GetLookupID());
    kenmerken.Motief = int(LUMotief->GetLookupID());
    // UpdateKnoppen does not require a status, so this can be the negative ID of an empty lookup.
    kenmerken.Status = int(LUStatus->GetLookupID());
    kenmerken.Datum = Lloingroepregels::DatumOfVandaag(EDatum->Date(), QDate::currentDate());
    kenmerken.Tijdstip = QDateTime::currentDateTime();
    ExecuteJob(cJobInterventie, FJobID,
               CreateJobData(Lloingroepregels::JobDataUitvoeren(FUserID, SchoolID(), int(LUKlas->GetLookupID()), FRolBit,
                                                                 kenmerken)));
    Reset();
}

// Closing with ticked pupils needs a confirmation, and anything but Yes keeps the form open. A
// prepared job is cleaned up even when nothing is ticked.
bool TLLOInterventieInGroep::CanClose()
{
    if (FAangevinkt > 0) {
        if (Qumodlg::MessageDlg(S(cVraagLeegmaken), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
            return false;
    }
    if (FJobID > 0) {
        CleanJob(cJobInterventie, FJobID, CreateJobData(FJobData));
        // Marks the job as gone, so a second call does not clean the same number again.
        FJobID = -1;
    }
    return true;
}

// Derives the state of buttons and tabs from the data set, the count and the fields, without
// relying on their previous state. It can therefore be called after any change, in any order.
void TLLOInterventieInGroep::UpdateKnoppen()
{
    const bool rijen = FLeerlingen->Active() && !FLeerlingen->IsEmpty();
    // Stays enabled after fetching even though the choice fields are locked, because the button
    // then serves to empty the list.
    BOphalen->setEnabled(FOpgehaald
                         || (LURol->GetLookupID() >= 0 && LUInstelling->GetLookupID() >= 0 && LUKlas->GetLookupID() >= 0));
    BSelectAlles->setEnabled(rijen);
    BSelectNiets->setEnabled(rijen);
    const bool naarKenmerken = rijen && FAangevinkt != 0;
    BNaarKenmerken->setEnabled(naarKenmerken);
    // The tab appears with the first ticked pupil and disappears when the count returns to 0, but
    // the page on display is kept, since hiding it would throw the user to another page.
    PCInterventie->setTabVisible(pgKenmerken, naarKenmerken || PCInterventie->currentIndex() == pgKenmerken);
    // The level check also passes when levels are not in use: Ophalen fills the hidden fields with
    // a number, so they are not empty.
    const bool naarOpmerking = naarKenmerken && !ENiveau->text().trimmed().isEmpty() && !EInzage->text().trimmed().isEmpty()
                               && !EDatum->text().trimmed().isEmpty() && LUMotief->GetLookupID() >= 0
                               && LUType->GetLookupID() >= 0;
    BNaarOpmerking->setEnabled(naarOpmerking);
    PCInterventie->setTabVisible(pgOpmerking, naarOpmerking || PCInterventie->currentIndex() == pgOpmerking);
    BUitvoeren->setEnabled(rijen);
    BAnnuleren->setEnabled(FAangevinkt > 0);
    LAantal->setText(rijen ? S("%1 leerling(en) aangevinkt").arg(FAangevinkt) : QString());
}
