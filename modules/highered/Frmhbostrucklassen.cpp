/*
 * Keeps the classes of one institution within a chosen period, with their details, memo, free
 * fields and free parameters on tabs that follow the current row of FKlassen. The master browser
 * supplies the institution for all lists, and ZetDatums puts the same period on the classes and on
 * the course units they can be linked to. Choosing a unit fills in the lesson dates, which are
 * held against the unit's dates again before posting. The look-up lists are opened before the
 * classes, as opening the classes applies the location filter. Labels on the free tabs are renamed
 * per institution by matching their object names.
 */
#include "Frmhbostrucklassen.h"

#include "Adminprefs.h"
#include "Frmdaterange.h"
#include "Frmhbostrucinstellingen.h"
#include "Hboperiodebalk.h"
#include "Iscolor.h"
#include "rtl/Inifiles.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cKlassenProvider = "DSPHBOKlas";
constexpr auto cOnderdelenProvider = "DSPSelectHBOIngOpleidingsOnderdeel";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cLokalenProvider = "DSPSelectLokaalPerIS";
constexpr auto cLabelType = "HBVVC";
constexpr auto cDatumFormaat = "dd/mm/yyyy";

// The third value of an entry is the tag that comes back in KiesPeriode, where it is cast to
// TKlasPeriode. The ampersand marks the shortcut letter; the seven letters J, S, D, H, P, V and O
// all differ, so a new entry needs another one.
const QList<THBOPeriodeItem> cPeriodes = {{"miSchooljaar", "School&jaar", kpSchooljaar},
                                          {"mi1steSemester", "1&ste semester", kp1steSemester},
                                          {"mi2deSemester", "2&de semester", kp2deSemester},
                                          {"miHuidig", "&Huidig", kpHuidig},
                                          {"miPeriode", "&Periode", kpCustom},
                                          {"miVolgend", "&Volgend schooljaar", kpVolgend},
                                          {"miVorig", "V&orig schooljaar", kpVorig}};

// A list of the institution to choose from, read only.
void Keuzelijst(TQumoClientDataSet* dataSet)
{
    dataSet->SetReadOnly(true);
}

} // namespace

THBOStrucKlassenForm::THBOStrucKlassenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc BVPK Klassen"));
    SetTabCaption(S("Klassen"));
    SetDefaultBrowserForm(S(Frmhbostrucinstellingen::StructuurBrowser));
    SetStatusFields({S("HBK_CODE"), S("HBK_OMSCHRIJVING")});

    // --- the classes of the period
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetIDField(S("HBK_ID"));
    FKlassen->SetChangedByField(S("HBK_VERANDERDDOOR"));
    FKlassen->SetChangedOnField(S("HBK_VERANDERDOP"));
    FKlassen->Sort(S("HBK_CODE"));
    FKlassen->AfterOpen = [this](TDataSet&) { KlassenAfterOpen(); };
    // The institution comes from the parameter the list was read with, so a new class belongs to
    // the institution on screen.
    FKlassen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("HBK_INSTELLING_FK"))->SetValue(FKlassen->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("HBK_FLAGS"))->SetAsInteger(0);
    };
    // The code editor is on the first tab. That tab is brought forward first, as a new class may
    // be started from the memo or a free tab, where the focus would go to an editor nobody sees.
    // FPages and FCode are made further down, which is fine because the handler reads them only
    // when a class is inserted.
    FKlassen->AfterInsert = [this](TDataSet&) {
        FPages->setCurrentIndex(0);
        FCode->setFocus();
    };
    FKlassen->BeforePost = [this](TDataSet& dataSet) { KlasBeforePost(dataSet); };
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);
    SetMasterKey(FKlassen, S("IS_ID"));
    SetRecordDescriptionEvent(FKlassen, [](TDataSet& dataSet) {
        return dataSet.FieldByName(S("HBK_CODE"))->AsString();
    });

    // --- the lists of the institution
    FOnderdelen = CreateClientDataSet(S(cOnderdelenProvider), S("CDSOnderdelen"));
    Keuzelijst(FOnderdelen);
    FOnderdelen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HIO_CODE", "Code"},
                                {"HIO_BESCHRIJVING", "Omschrijving"},
                                {"HIO_STARTDATUM", "Begindatum"},
                                {"HIO_EINDDATUM", "Einddatum"}});
    };
    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    Keuzelijst(FVestigingen);
    // Has no provider of its own: its rows come from the packet of FVestigingen each time that
    // list opens, so it follows the institution without a query or a master of its own.
    FFilterVestigingen = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FFilterVestigingen->SetName(S("CDSFilterVestigingen"));
    FVestigingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VP_CODE", "Code"}, {"VP_NAAM", "Naam"}});
        // The filter's list is a copy, so that choosing a filter moves no
        // row of the class's own look-up.
        FFilterVestigingen->Close();
        FFilterVestigingen->LoadFromPacket(FVestigingen->ToPacket());
        FFilterVestigingen->ShowOnlyFields({{"VP_CODE", "Code"}, {"VP_NAAM", "Naam"}});
    };
    FLokalen = CreateClientDataSet(S(cLokalenProvider), S("CDSLokalen"));
    Keuzelijst(FLokalen);
    FLokalen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LK_CODE", "Code"}, {"LK_OMSCHRIJVING", "Omschrijving"}, {"VP_CODE", "Vestiging"}});
    };
    // The number ties the pieces together: for i = 2 the list is CDSVrijParam2, it reads type
    // HBVP2, and it lands at index 1 of FParams, where BuildVrijeParameters fetches it for
    // HBK_VRIJPARAM2_FKP. The lists must therefore exist before that tab is built.
    for (int i = 1; i <= 5; ++i) {
        auto* lijst = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
        lijst->SetName(S("CDSVrijParam%1").arg(i));
        lijst->ParamByName(S("P_Type"))->SetValue(S("HBVP%1").arg(i));
        lijst->AfterOpen = [](TDataSet& dataSet) {
            dataSet.ShowOnlyFields({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        };
        FParams << lijst;
    }
    FLabels = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FLabels->SetName(S("CDSLabels"));
    FLabels->ParamByName(S("P_Type"))->SetValue(S(cLabelType));
    // Runs at each opening, so the labels are set anew whenever the list is read for an
    // institution. The labels themselves are made later in this constructor, and FLabels is first
    // opened from DoSetMasterBrowser.
    FLabels->AfterOpen = [this](TDataSet&) { RunUserAction([this] { PasLabelsToe(); }); };

    // --- controls
    FBalk = new THBOPeriodeBalk(this, S("Klassen op/in/gedurende"), cPeriodes, [this](int tag) { KiesPeriode(tag); },
                                [this] { return int(FPeriode); });
    FFilterVestiging = Named<TQumoCustomLookupEdit>(S("LUFilterVestiging"), this);
    // Bound to the copied list and to no field of the class, so that a choice here only filters
    // and never changes a record.
    FFilterVestiging->SetLookupDataSet(FFilterVestigingen, S("VP_ID"), S("VP_CODE"));
    FFilterVestiging->OnChange = [this] { FilterOpVestiging(); };
    auto* boven = new QHBoxLayout();
    boven->addWidget(FBalk, 1);
    auto* filterLabel = new QLabel(S("Filter klassen op vestiging: "), this);
    filterLabel->setBuddy(FFilterVestiging->Editor());
    boven->addWidget(filterLabel);
    boven->addWidget(FFilterVestiging);

    auto* tools = CreateRecordToolBar(S("TBKlassen"));
    FKopieren = Named<QAction>(S("AKlasKopieren"), S("Klas Kopieren"), this);
    FKopieren->setToolTip(S("Klas kopiëren"));
    FKopieren->setVisible(false);
    FKopieren->setEnabled(false);
    // Copying a class is not offered yet: the action is there, hidden, and
    // does nothing.
    connect(FKopieren, &QAction::triggered, this, [] {});
    tools->addAction(FKopieren);
    // The handler uses FKopieren, so it is attached after the action is made. The test on Active
    // comes first because an empty check only makes sense on an open dataset.
    FDSKlassen->OnDataChange = [this](TDataSource&, TField*) {
        FKopieren->setEnabled(FKlassen->Active() && !FKlassen->IsEmpty());
    };

    auto* grid = Named<TQumoDBgrid>(S("DBGKlassen"), this);
    grid->SetDataSource(FDSKlassen);

    // The fiche has to stay the first tab, as AfterInsert goes to index 0 to reach the code
    // editor.
    FPages = Named<QTabWidget>(S("PCKlassen"), this);
    FPages->addTab(BuildFiche(), S("&Fiche"));
    auto* memo = Named<TQumoDBMemo>(S("MEMemo"), this);
    memo->Bind(FDSKlassen, S("HBK_MEMO"));
    FPages->addTab(memo, S("Memo"));
    FPages->addTab(BuildVrijeVelden(), S("Vrije velden"));
    FPages->addTab(BuildVrijeParameters(), S("Vrije parameters"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(FPages);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boven);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(900, 640);

    // The default period until the settings say otherwise.
    ZetDatums();
}

THBOStrucKlassenForm::~THBOStrucKlassenForm() = default;

QWidget* THBOStrucKlassenForm::BuildFiche()
{
    auto* fiche = Named<QWidget>(S("TSFiche"), this);
    auto* form = new QFormLayout(fiche);
    // The three helpers below make an editor, bind it to a field of the current class and hand it
    // back, so that the rows of the form differ only in name and field.
    const auto edit = [this, fiche](const char* name, const char* field) {
        auto* editor = Named<TQumoDBEdit>(S(name), fiche);
        editor->Bind(FDSKlassen, S(field));
        return editor;
    };
    const auto datum = [this, fiche](const char* name, const char* field) {
        auto* editor = Named<TQumoDBDateEdit>(S(name), fiche);
        editor->Bind(FDSKlassen, S(field));
        return editor;
    };
    // The first field name is the key that is stored in the class's field, the second the text
    // shown for it: a class holds an HIO_ID, and the user sees the HIO_CODE.
    const auto lookup = [this, fiche](const char* name, TDataSet* lijst, const char* id, const char* tekst,
                                      const char* field) {
        auto* editor = Named<TQumoLookupEdit>(S(name), fiche);
        editor->SetLookupDataSet(lijst, S(id), S(tekst));
        editor->Bind(FDSKlassen, S(field));
        return editor;
    };
    // Kept in a member, unlike the other editors, because AfterInsert puts the focus on it.
    FCode = edit("EDCode", "HBK_CODE");
    form->addRow(S("&Code"), FCode);
    form->addRow(S("&Omschrijving"), edit("EDOmschrijving", "HBK_OMSCHRIJVING"));
    form->addRow(S("M&ax. leerlingen"), edit("EDMaxLeerlingen", "HBK_MAXLEERLINGEN"));
    form->addRow(S("Les van"), datum("DEVan", "HBK_VAN"));
    form->addRow(S("Les tot"), datum("DETot", "HBK_TOT"));
    form->addRow(S("Opleidingsonderdeel"),
                 lookup("LUOpleidingsonderdeel", FOnderdelen, "HIO_ID", "HIO_CODE", "HBK_HBOINGOPLONDERDEEL_FK"));
    auto* vestiging = lookup("LUVestigingsplaats", FVestigingen, "VP_ID", "VP_CODE", "HBK_VESTIGINGSPLAATS_FK");
    vestiging->SetRecordForm(S("TVPFicheForm"), {S("IS_ID")});
    form->addRow(S("Vestigings&plaats"), vestiging);
    auto* lokaal = lookup("LULokaal", FLokalen, "LK_ID", "LK_CODE", "HBK_STANDAARDLOKAAL_FK");
    lokaal->SetRecordForm(S("TLokaalForm"), {S("IS_ID")});
    form->addRow(S("&Lokaal"), lokaal);
    return fiche;
}

QWidget* THBOStrucKlassenForm::BuildVrijeVelden()
{
    auto* paneel = Named<QWidget>(S("TSVrijeVelden"), this);
    auto* grid = new QGridLayout(paneel);
    // The object name and the first text are the same. PasLabelsToe relies on that name to match a
    // label and to put the first text back, so renaming one of these labels breaks its link with
    // the label list. The order in which they are added to FVeldLabels counts as well.
    const auto label = [this, paneel](const QString& name) {
        auto* l = Named<QLabel>(name, name, paneel);
        FVeldLabels << l;
        return l;
    };
    // Editor, label and field share the number, while the grid counts from 0: for i = 3,
    // EDVrijVeld3 edits HBK_VRIJVELD3 and stands in row 2 beside the label VELD3.
    for (int i = 1; i <= 5; ++i) {
        auto* editor = Named<TQumoDBEdit>(S("EDVrijVeld%1").arg(i), paneel);
        editor->Bind(FDSKlassen, S("HBK_VRIJVELD%1").arg(i));
        grid->addWidget(label(S("VELD%1").arg(i)), i - 1, 0);
        grid->addWidget(editor, i - 1, 1);
    }
    // There are four dates against five texts, so the last row of the two right columns stays
    // empty.
    for (int i = 1; i <= 4; ++i) {
        auto* editor = Named<TQumoDBDateEdit>(S("DEVrijDatum%1").arg(i), paneel);
        editor->Bind(FDSKlassen, S("HBK_VRIJDATUM%1").arg(i));
        grid->addWidget(label(S("DAT%1").arg(i)), i - 1, 2);
        grid->addWidget(editor, i - 1, 3);
    }
    // The editors take rows 0 to 4. The empty row 5 gets all spare height, which keeps them
    // together at the top.
    grid->setRowStretch(5, 1);
    return paneel;
}

QWidget* THBOStrucKlassenForm::BuildVrijeParameters()
{
    auto* paneel = Named<QWidget>(S("TSVrijeParameters"), this);
    auto* grid = new QGridLayout(paneel);
    for (int i = 1; i <= 5; ++i) {
        auto* l = Named<QLabel>(S("PARM%1").arg(i), S("PARM%1").arg(i), paneel);
        // Kept apart from FVeldLabels; PasLabelsToe joins the two lists, with these five at the
        // end.
        FParamLabels << l;
        auto* editor = Named<TQumoLookupEdit>(S("LUVrijParam%1").arg(i), paneel);
        editor->SetLookupDataSet(FParams.at(i - 1), S("P_ID"), S("P_CODE"));
        editor->Bind(FDSKlassen, S("HBK_VRIJPARAM%1_FKP").arg(i));
        editor->SetRecordForm(S("TISParamsForm"), {S("IS_ID")});
        auto* omschrijving = Named<TQumoFieldLabel>(S("LVrijParam%1Omschrijving").arg(i), paneel);
        TDataSet* lijst = FParams.at(i - 1);
        // The pointers are captured by value, since the loop's variables are gone by the time the
        // handler runs. The description is emptied when nothing is chosen or the list is closed,
        // so the text of the previous class does not linger. The cast is needed because the
        // look-up takes a TDataSet while Lookup is called on the client dataset.
        editor->OnChange = [editor, omschrijving, lijst] {
            const qint64 id = editor->GetLookupID();
            omschrijving->setText(id > 0 && lijst->Active()
                                      ? dynamic_cast<TQumoClientDataSet*>(lijst)
                                            ->Lookup(S("P_ID"), id, S("P_OMSCHRIJVING"))
                                            .toString()
                                      : QString());
        };
        grid->addWidget(l, i - 1, 0);
        grid->addWidget(editor, i - 1, 1);
        grid->addWidget(omschrijving, i - 1, 2);
    }
    grid->setRowStretch(5, 1);
    return paneel;
}

void THBOStrucKlassenForm::InitDataModule()
{
    // The locations go first and the classes last: opening the locations fills the list behind the
    // location filter, and KlassenAfterOpen reads that filter. The free parameters and the labels
    // are not opened here but in DoSetMasterBrowser.
    FVestigingen->Open();
    FLokalen->Open();
    FOnderdelen->Open();
    FKlassen->Open();
}

void THBOStrucKlassenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The master may offer several data sources; the one that has IS_ID is needed, because each
    // list below is read by institution. With no master or no such field the screen cannot work,
    // and the user gets the message.
    TDataSource* instelling = master != nullptr ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (instelling == nullptr)
        Qumoutils::RaiseClientError(S("Instelling niet gevonden"));
    // FKlassen is not in this list, as the constructor already gave it IS_ID as its master key. A
    // new list that depends on the institution has to be linked here, before the base class takes
    // over the master.
    for (TQumoClientDataSet* lijst : {FLokalen, FVestigingen, FOnderdelen})
        lijst->SetMasterdataSource(instelling, S("IS_ID"));
    for (TInstellingParamClientDataset* lijst : std::as_const(FParams))
        lijst->SetMasterdataSource(instelling, S("IS_ID"));
    FLabels->SetMasterdataSource(instelling, S("IS_ID"));
    TQumoDBForm::DoSetMasterBrowser(master);
    // Opened only after the master is set, since their rows depend on the institution. A list that
    // is active by now is left alone, so it is not opened twice.
    for (TInstellingParamClientDataset* lijst : std::as_const(FParams))
        if (!lijst->Active())
            lijst->Open();
    if (!FLabels->Active())
        FLabels->Open();
}

void THBOStrucKlassenForm::KiesPeriode(int tag)
{
    const auto periode = TKlasPeriode(tag);
    // Only the custom period asks for dates. The dialog starts from the dates now in use,
    // whichever period they came from, so a user on the school year can narrow that year instead
    // of typing both dates.
    if (periode == kpCustom) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Klassen in periode"));
        dialog.SetDatum(0, FDatums.Begin);
        dialog.SetDatum(1, FDatums.Einde);
        if (dialog.ShowModal() != mrOk) {
            // Cancelling leaves FPeriode, FCustom and the lists as they were. The tick is set back
            // to the old period, because the bar may already show the item that was clicked.
            FBalk->Vink(FPeriode);
            return;
        }
        FCustom = {dialog.GetDatum(0), dialog.GetDatum(1)};
    }
    FPeriode = periode;
    ZetDatums();
}

void THBOStrucKlassenForm::ZetDatums()
{
    // FCustom is passed for each kind of period, so the last range entered is kept while another
    // period is in use. FDatums is the one place that holds the resulting dates, for the lists,
    // the caption and the dialog.
    FDatums = Hbotraject::KlasPeriode(FPeriode, Adminprefs::WerkDatum().date(), Adminprefs::WerkJaar(), FCustom);
    // The units get the same dates as the classes, so the look-up offers units of the period on
    // screen. This also runs at the end of the constructor, and therefore needs both datasets and
    // FBalk to exist by then.
    for (TQumoClientDataSet* dataSet : {FKlassen, FOnderdelen})
        Hboperiodebalk::ZetPeriode(*dataSet, FDatums.Begin, FDatums.Einde);
    FBalk->Label()->setText(Hbotraject::PeriodeCaption(S("Klassen"), FDatums));
    FBalk->Vink(FPeriode);
}

void THBOStrucKlassenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The custom range is written whatever period is active, so it is still there after the screen
    // is reopened on another period.
    Admtypes::SavePeriode(ini, section, FPeriode, FCustom.Begin, FCustom.Einde);
}

void THBOStrucKlassenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Settings kept under the older section are moved first, because RestorePeriode reads only
    // this form's own section.
    MoveOldSettings(ini, Admtypes::OldPeriodeSection(), section, Admtypes::PeriodeKeys());
    // The values are restored into copies that start from the current ones, so that they can be
    // compared. ZetDatums then runs only if the period or one of the custom dates differs.
    TKlasPeriode periode = FPeriode;
    Hbotraject::TPeriode custom = FCustom;
    Admtypes::RestorePeriode(ini, section, periode, custom.Begin, custom.Einde);
    if (periode != FPeriode || custom.Begin != FCustom.Begin || custom.Einde != FCustom.Einde) {
        FPeriode = periode;
        FCustom = custom;
        ZetDatums();
    }
    // The classes are read again after the settings are in place, so the rows belong to the
    // restored period and not to the default one of the constructor.
    FKlassen->Close();
    FKlassen->Open();
}

void THBOStrucKlassenForm::KlassenAfterOpen()
{
    FKlassen->ShowOnlyFields({{"HBK_CODE", "Code"},
                              {"HBK_OMSCHRIJVING", "Omschrijving"},
                              {"HBK_MAXLEERLINGEN", "Max. lln"},
                              {"HBK_VAN", "Les van"},
                              {"HBK_TOT", "Les tot"},
                              {"HIO_CODE", "Opleidingsonderdeel"}});
    // The free dates are not among the columns shown above, but they are still fields of the
    // dataset and get the same format.
    for (const char* datum : {"HBK_VAN", "HBK_TOT", "HBK_VRIJDATUM1", "HBK_VRIJDATUM2", "HBK_VRIJDATUM3",
                              "HBK_VRIJDATUM4"})
        FKlassen->FieldByName(S(datum))->SetDisplayFormat(S(cDatumFormaat));
    // Picking another unit in the look-up changes this field, and OnderdeelGewijzigd then fills in
    // the lesson dates at once, before the class is posted.
    FKlassen->FieldByName(S("HBK_HBOINGOPLONDERDEEL_FK"))->OnChange = [this](TField&) { OnderdeelGewijzigd(); };
    // Applied again after each opening, so that a location chosen earlier keeps counting for the
    // classes of a new period.
    FilterOpVestiging();
    FKopieren->setEnabled(!FKlassen->IsEmpty());
}

void THBOStrucKlassenForm::FilterOpVestiging()
{
    // The filter is switched off while its text changes and switched on once at the end. Location
    // 12 gives "HBK_VESTIGINGSPLAATS_FK=12"; with nothing chosen the text stays empty and all
    // classes of the period are listed.
    FKlassen->SetFiltered(false);
    FKlassen->SetFilter(QString());
    const qint64 vestiging = FFilterVestiging->GetLookupID();
    if (vestiging > 0)
        FKlassen->SetFilter(S("HBK_VESTIGINGSPLAATS_FK=%1").arg(vestiging));
    FKlassen->SetFiltered(true);
}

void THBOStrucKlassenForm::OnderdeelGewijzigd()
{
    // The field's change event can also come while the class is merely being shown. Writing the
    // dates is only possible in an edit or insert state, so other states are left alone.
    if (FKlassen->State() != dsEdit && FKlassen->State() != dsInsert)
        return;
    TField* onderdeel = FKlassen->FieldByName(S("HBK_HBOINGOPLONDERDEEL_FK"));
    TField* van = FKlassen->FieldByName(S("HBK_VAN"));
    TField* tot = FKlassen->FieldByName(S("HBK_TOT"));
    // Null and an ID of 0 or less both count as no unit. The dates came with the unit and go with
    // it, including a date the user changed by hand.
    if (onderdeel->IsNull() || onderdeel->AsLargeInt() <= 0) {
        van->Clear();
        tot->Clear();
        return;
    }
    // Both dates are overwritten with those of the unit. For a unit from 1 September to 31 January
    // the class gets that whole range, which the user can then shorten, for example to 15 January;
    // KlasBeforePost looks at the result.
    van->SetValue(FOnderdelen->Lookup(S("HIO_ID"), onderdeel->Value(), S("HIO_STARTDATUM")));
    tot->SetValue(FOnderdelen->Lookup(S("HIO_ID"), onderdeel->Value(), S("HIO_EINDDATUM")));
}

void THBOStrucKlassenForm::KlasBeforePost(TDataSet& dataSet)
{
    TField* onderdeel = dataSet.FieldByName(S("HBK_HBOINGOPLONDERDEEL_FK"));
    // A class without a unit has no range to be held against, so its dates are posted as entered.
    // Its HIO_CODE is emptied so that the list does not go on showing the code of a unit that was
    // removed.
    if (onderdeel->IsNull() || onderdeel->AsLargeInt() <= 0) {
        dataSet.FieldByName(S("HIO_CODE"))->Clear();
        return;
    }
    const QVariant id = onderdeel->Value();
    // The unit's dates are looked up again here, because the user may have changed the lesson
    // dates after OnderdeelGewijzigd filled them in.
    Hbotraject::CheckLesPeriode(dataSet.FieldByName(S("HBK_VAN"))->AsDate(), dataSet.FieldByName(S("HBK_TOT"))->AsDate(),
                                FOnderdelen->Lookup(S("HIO_ID"), id, S("HIO_STARTDATUM")).toDate(),
                                FOnderdelen->Lookup(S("HIO_ID"), id, S("HIO_EINDDATUM")).toDate());
    // The class stores only the unit's ID. The code is a column of the list and is set by hand, so
    // that the row shows the new unit without being read again.
    dataSet.FieldByName(S("HIO_CODE"))->SetValue(FOnderdelen->Lookup(S("HIO_ID"), id, S("HIO_CODE")));
}

void THBOStrucKlassenForm::PasLabelsToe()
{
    QStringList namen;
    // The names are collected in the order of the labels, so one index serves both lists: VELD1 to
    // VELD5 take 0 to 4, DAT1 to DAT4 take 5 to 8 and PARM1 to PARM5 take 9 to 13. A row that
    // resolves to 6 thus renames DAT2.
    QList<QLabel*> labels = FVeldLabels;
    labels << FParamLabels;
    // Each label starts from its own name: another institution may name
    // fewer of them.
    for (QLabel* label : std::as_const(labels)) {
        namen << label->objectName();
        label->setText(label->objectName());
    }
    // The loop walks the dataset itself, so its position is remembered and put back afterwards.
    // The controls are disabled meanwhile to keep anything bound to it from following each step.
    const TBookmark positie = FLabels->GetBookmark();
    FLabels->DisableControls();
    try {
        for (FLabels->First(); !FLabels->Eof(); FLabels->Next()) {
            const int index = Hbotraject::LabelIndex(FLabels->FieldByName(S("P_CODE"))->AsString(), namen);
            labels.at(index)->setText(FLabels->FieldByName(S("P_OMSCHRIJVING"))->AsString());
        }
    } catch (...) {
        // Disabling has to be matched by enabling on this way out too, or the controls would stay
        // frozen after an error. The error itself is passed on to the caller.
        FLabels->EnableControls();
        throw;
    }
    // The old row is only returned to if there was one and it still exists. This happens before
    // the controls are enabled, so they see just the final position.
    if (positie != 0 && FLabels->BookmarkValid(positie))
        FLabels->GotoBookmark(positie);
    FLabels->EnableControls();
}
