/*
 * Drives the wizard screen that makes new PERS documents: the user picks an institution, a staff
 * member, a type and a validity date, fills in the page of that type, and the form turns it into a
 * server job. Each change in a control ends in UpdateAanmaken, which gathers the choices through
 * Details and decides whether the make button is enabled. The chosen keys live in FISID, FPSID and
 * FCPID, with -1 for none, and the Reload methods keep the lookups in step with them. A caller may
 * fix keys before InitDataModule runs; they are then stored and applied once the datasets open.
 * Type 16tris takes its own road: one document per selected staff member under a shared job,
 * followed by optional printing and mailing.
 */
#include "Frmperswizard.h"

#include "Adminprefs.h"
#include "Perswizard.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Perswizard;

namespace {

// The names of the server providers behind the datasets; the constructor ties each to one client
// dataset.
constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cPersoneelProvider = "DSPSelectPersoneelIndienst";
constexpr auto cGemandateerdeProvider = "DSPSelectInstellingCP";
constexpr auto cHoofdstructuurProvider = "DSPSelectISHoof";
constexpr auto cVervangerProvider = "DSPSelectVervanger";
constexpr auto cAmbtProvider = "DSPSelectAmbt";
constexpr auto cOffVakProvider = "DSPSelectOffVak";
constexpr auto cPers16TrisProvider = "DSPSelectPers16Tris";
constexpr auto cPersIDProvider = "DSPPersID";
constexpr auto cPers16TrisAfdrukProvider = "DSPPers16TrisAfdruk";
constexpr auto cTypeGemandateerde = "VOLMIM";
constexpr auto cAdmToestand = "ADTS";
constexpr auto cCyclus = "KGCY";
// The settings section the form used to write to; DoRestoreQumoFormSettings carries its value over
// to the current section.
constexpr auto cOudeSectie = "PersWizard";
constexpr auto cShowDocs = "ShowDocs";
// These two report names are registered in the constructor, printed by MaakPers16tris and
// recognised by IsPers16trisRapport, so the three places have to agree on them.
constexpr auto cRapportPers16 = "pers16tris";
constexpr auto cRapportCertimed = "CERTIMED";
// An address can be missing as null or as an empty text; both tests are needed to keep such staff
// out of the mailing.
constexpr auto cMailFilter = "PS_EMAIL is not null and PS_EMAIL <> ''";

// Lets only the digits 0 to 9 through: every other key that types a
// character (backspace too) is dropped; keys that type nothing (the
// arrows) still move the cursor.
class TCijferFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // A key that delivers more than one character at once is dropped whole, even when they
            // are digits: "7" passes, "12" fails the size test. Returning true stops the event
            // before the edit sees it.
            if (!text.isEmpty() && !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Sets the parameters while the dataset is closed, so that the Open that follows runs with the new
// values. With an empty list it simply reads the data again, as TypeChanged does for the posts and
// subjects.
void Reopen(TQumoClientDataSet* dataSet, const QList<QPair<const char*, QVariant>>& params)
{
    dataSet->Close();
    for (const auto& [name, value] : params)
        dataSet->ParamByName(S(name))->SetValue(value);
    dataSet->Open();
}

QString Tekst(TDataSet* dataSet, const char* field)
{
    return dataSet->FieldByName(S(field))->AsString();
}

// Takes the plain index of the type box, so that -1 for "no type chosen" can be compared without
// first being cast to a TPersType it does not stand for.
bool IsType(int ordinal, TPersType type)
{
    return ordinal == int(type);
}

} // namespace

// Builds the form in dependency order: the datasets come first because the lookups are bound to
// them, then the top panel, the pages per type and the buttons. No dataset is opened here; that
// waits for InitDataModule and for the choice of a type.
TPersWizardForm::TPersWizardForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Pers Wizard"));
    SetTabCaption(S("Nieuwe Pers aanmaken"));
    SetGroup(S("Pers afdrukken"));

    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSInstellingen->SetIndexFieldNames(S("IS_CODE"));
    // Leaves the record with IS_ID 0 out of the list, so it can't be chosen as the institution of
    // a document.
    CDSInstellingen->AddNamedFilter(S("Geen onbekende instelling"), S("IS_ID <> 0"), true, 0, true);
    DSInstellingen = CreateDataSource(CDSInstellingen);
    SetMainDataSource(DSInstellingen);
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    CDSPersoneel->SetIndexFieldNames(S("PS_CODE"));
    // A field worked out on the client from code, register number and names; LUPersoneel shows it
    // as the text of a staff member, so it has to exist before that lookup is bound.
    CDSPersoneel->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, 120);
    CDSPersoneel->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("PS_DESCRIPTION"))
            ->SetAsString(PersoneelOmschrijving(Tekst(&ds, "PS_CODE"), Tekst(&ds, "PS_STAMBOEKNUMMER"),
                                                Tekst(&ds, "PS_VOORNAAM"), Tekst(&ds, "PS_NAAM")));
    };
    CDSGemandateerde = CreateClientDataSet(S(cGemandateerdeProvider), S("CDSGemandateerde"));
    CDSGemandateerde->SetReadOnly(true);
    CDSGemandateerde->SetIndexFieldNames(S("IC_NAAM;IC_VOORNAAM"));
    CDSHoofdstructuur = CreateClientDataSet(S(cHoofdstructuurProvider), S("CDSHoofdstructuur"));
    CDSHoofdstructuur->SetReadOnly(true);
    // This one dataset feeds three lookups, on the pages of types 3, 5 and 6. It is opened by the
    // first of them that needs it and then stays open, hence the Active tests before each Open.
    CDSAdmToestand = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cAdmToestand)));
    CDSCyclus = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cCyclus)));
    CDSVervanger = CreateClientDataSet(S(cVervangerProvider), S("CDSVervanger"));
    CDSVervanger->SetReadOnly(true);
    CDSAmbt = CreateClientDataSet(S(cAmbtProvider), S("CDSAmbt"));
    CDSAmbt->SetReadOnly(true);
    CDSOffVak = CreateClientDataSet(S(cOffVakProvider), S("CDSOffVak"));
    CDSOffVak->SetReadOnly(true);
    CDSSelectPers16Tris = CreateClientDataSet(S(cPers16TrisProvider), S("CDSSelectPers16Tris"));
    CDSSelectPers16Tris->SetReadOnly(true);
    CDSPersID = CreateClientDataSet(S(cPersIDProvider), S("CDSPersID"));
    CDSPersID->SetReadOnly(true);
    DSPersID = CreateDataSource(CDSPersID);
    CDSPers16Tris = CreateClientDataSet(S(cPers16TrisAfdrukProvider), S("CDSPers16Tris"));
    CDSPers16Tris->SetReadOnly(true);

    // The two reports are printed from code and have to be known by name before MaakPers16tris or
    // the mailer asks for them.
    AddUnlistedReportDef(S(cRapportPers16), S("pers16tris.arf"));
    AddUnlistedReportDef(S(cRapportCertimed), S("Pers16Tris_MedAttest.arf"));
    FMailer = Screenmailer::Create(*this);

    // The top panel.
    auto* top = new QFormLayout;
    LUInstelling = Schermdelen::Keuze(this, "LUInstelling", CDSInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    LUInstelling->SetDropDownColumnWidths({60, 300});
    LUInstelling->OnChange = [this] { RunUserAction([this] { InstellingChanged(); }); };
    auto* lInstelling = new QLabel(S("&Instelling"), this);
    lInstelling->setBuddy(LUInstelling);
    top->addRow(lInstelling, LUInstelling);
    LUPersoneel = Schermdelen::Keuze(this, "LUPersoneel", CDSPersoneel, "PS_ID", "PS_DESCRIPTION");
    LUPersoneel->OnChange = [this] { PersoneelChanged(); };
    LPersoneel = new QLabel(S("&Personeelslid"), this);
    LPersoneel->setObjectName(S("LPersoneel"));
    LPersoneel->setBuddy(LUPersoneel);
    top->addRow(LPersoneel, LUPersoneel);
    LUGemandateerde = Schermdelen::Keuze(this, "LUGemandateerde", CDSGemandateerde, "IC_ID", "IC_NAAM");
    LUGemandateerde->SetRecordForm(S("TISContactForm"), {S("IS_ID")});
    LUGemandateerde->OnChange = [this] { GemandateerdeChanged(); };
    auto* lGemandateerde = new QLabel(S("Ge&mandateerde"), this);
    lGemandateerde->setBuddy(LUGemandateerde);
    top->addRow(lGemandateerde, LUGemandateerde);
    CBType = new QComboBox(this);
    CBType->setObjectName(S("CBType"));
    CBType->addItems(TypeCaptions());
    CBType->setMaxVisibleItems(10);
    // Filling an empty combo box selects its first item; this puts it back to no choice. It
    // happens before the signal is connected, so TypeChanged does not run during construction.
    CBType->setCurrentIndex(-1);
    connect(CBType, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { TypeChanged(); }); });
    auto* lType = new QLabel(S("&Type Pers"), this);
    lType->setBuddy(CBType);
    top->addRow(lType, CBType);
    EDGeldigheid = new TQumoDBDateEdit(this);
    EDGeldigheid->setObjectName(S("EDGeldigheid"));
    // Fires on each edit of the text, so GeldigheidChanged also sees half-typed dates; the code
    // behind it tests whether the date is valid.
    connect(EDGeldigheid, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { GeldigheidChanged(); }); });
    auto* lGeldigheid = new QLabel(S("Datum &geldigheid"), this);
    lGeldigheid->setBuddy(EDGeldigheid);
    top->addRow(lGeldigheid, EDGeldigheid);

    PCTypes = new QStackedWidget(this);
    PCTypes->setObjectName(S("PCTypes"));
    BuildPages();

    BAfsluiten = new QPushButton(S("A&fsluiten"), this);
    BAfsluiten->setObjectName(S("BAfsluiten"));
    connect(BAfsluiten, &QPushButton::clicked, this, [this] { close(); });
    BAanmaken = new QPushButton(S("&Aanmaken"), this);
    BAanmaken->setObjectName(S("BAanmaken"));
    // Stays disabled until UpdateAanmaken finds the input complete.
    BAanmaken->setEnabled(false);
    connect(BAanmaken, &QPushButton::clicked, this, Guarded([this] { BAanmakenClick(); }));
    CBShowDocs = new QCheckBox(S("Aangemaakt document dadelijk openen"), this);
    CBShowDocs->setObjectName(S("CBShowDocs"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(CBShowDocs);
    knoppen->addStretch();
    knoppen->addWidget(BAanmaken);
    knoppen->addWidget(BAfsluiten);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PCTypes, 1);
    layout->addLayout(knoppen);

    // Has to come before Reset, which cleans up the job in FJobID unless it is -1; here no job has
    // been taken yet.
    FJobID = -1;
    Reset();
}

TPersWizardForm::~TPersWizardForm() = default;

// Puts the page at the index of its type, which TypeChanged relies on when it shows a page by
// ordinal. Call it in ascending order from 0: a stacked widget appends a page whose index lies
// beyond its end, and the numbering would then shift.
QWidget* TPersWizardForm::NewPage(int ordinal)
{
    auto* page = Named<QWidget>(S("TSPers%1").arg(ordinal), PCTypes);
    PCTypes->insertWidget(ordinal, page);
    return page;
}

// Makes the pages and their controls with a few local helpers that name the control, hook it to
// UpdateAanmaken and return it. A control made outside these helpers has to be hooked up by hand,
// or the make button won't follow it.
void TPersWizardForm::BuildPages()
{
    const auto changed = [this] { UpdateAanmaken(); };
    // One filter object serves all the number fields; the form owns it, so it lives as long as
    // they do.
    auto* cijfers = new TCijferFilter(this);
    const auto date = [this, changed](const char* name) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), this);
        connect(edit, &QLineEdit::textChanged, this, changed);
        return edit;
    };
    const auto digits = [this, changed, cijfers](const char* name) {
        auto* edit = Named<QLineEdit>(S(name), this);
        edit->installEventFilter(cijfers);
        connect(edit, &QLineEdit::textChanged, this, changed);
        return edit;
    };
    // Gives the lookup a default OnChange. That is a single handler, not a list: a page that
    // assigns its own replaces this one and must see to it that UpdateAanmaken still runs.
    const auto lookup = [this, changed](const char* name, TDataSet* dataSet, const char* key,
                                        const char* display) {
        auto* edit = Named<TQumoLookupEdit>(S(name), this);
        edit->SetLookupDataSet(dataSet, S(key), S(display));
        edit->OnChange = changed;
        return edit;
    };
    const auto check = [this, changed](const char* name, const char* text) {
        auto* box = Named<QCheckBox>(S(name), S(text), this);
        connect(box, &QCheckBox::toggled, this, changed);
        return box;
    };
    // Every type has its page, in type order; most have no controls.
    QList<QWidget*> pages;
    // Types without controls get an empty page too, so that page index and type ordinal stay
    // equal.
    for (int i = 0; i < PersTypeCount; ++i)
        pages << NewPage(i);
    // Installs a new layout on the page of the type. Call it once per type, because a widget holds
    // a single layout.
    const auto form = [&pages](TPersType type) { return new QFormLayout(pages.at(int(type))); };
    using enum TPersType;

    {
        QFormLayout* f = form(ptPers2);
        EDDatumVorige = date("EDDatumVorige");
        f->addRow(S("&Datum vorige"), EDDatumVorige);
        EDWeken = digits("EDWeken");
        f->addRow(S("&Weken opstelling"), EDWeken);
        CBGeenOpdrachtlijn = check("CBGeenOpdrachtlijn", "&Geen opdrachtlijn");
        f->addRow(CBGeenOpdrachtlijn);
        LUHoofdstructuur2 = lookup("LUHoofdstructuur2", CDSHoofdstructuur, "P_ID", "P_CODE");
        f->addRow(S("&Hoofdstructuur"), LUHoofdstructuur2);
        CBVermeldAdmGroep2 = check("CBVermeldAdmGroep2", "Vermeld adm. groep");
        CBVermeldEenheid2 = check("CBVermeldEenheid2", "Vermeld eenheid");
        // Both boxes wait for a main structure whose code allows them; HoofdstructuurChanged
        // enables them.
        CBVermeldAdmGroep2->setEnabled(false);
        CBVermeldEenheid2->setEnabled(false);
        f->addRow(CBVermeldAdmGroep2);
        f->addRow(CBVermeldEenheid2);
        // Replaces the default handler of the lookup helper; HoofdstructuurChanged calls
        // UpdateAanmaken itself at its end.
        LUHoofdstructuur2->OnChange = [this] {
            HoofdstructuurChanged(LUHoofdstructuur2, CBVermeldAdmGroep2, CBVermeldEenheid2);
        };
    }
    {
        QFormLayout* f = form(ptPers3);
        EDEinddatum = date("EDEinddatum");
        f->addRow(S("&Einddatum"), EDEinddatum);
        LUAdmToestand3 = lookup("LUAdmToestand3", CDSAdmToestand, "P_ID", "P_CODE");
        f->addRow(S("&Adm. toestand"), LUAdmToestand3);
    }
    {
        QFormLayout* f = form(ptPers4);
        EDBeginPeriode4 = date("EDBeginPeriode4");
        f->addRow(S("&Begin periode"), EDBeginPeriode4);
        EDEindPeriode4 = date("EDEindPeriode4");
        f->addRow(S("&Eind periode"), EDEindPeriode4);
        EDVorigePeriode = date("EDVorigePeriode");
        f->addRow(S("&Vorige periode"), EDVorigePeriode);
        EDTotaalVorige = digits("EDTotaalVorige");
        f->addRow(S("T&otaal vorige"), EDTotaalVorige);
        CBGeenDetail4 = check("CBGeenDetail4", "Geen detail m&aken");
        f->addRow(CBGeenDetail4);
    }
    {
        QFormLayout* f = form(ptPers5);
        LUVervanging1 = lookup("LUVervanging1", CDSVervanger, "PS_ID", "PS_NAAM");
        f->addRow(S("Vervanging 1"), LUVervanging1);
        LUVervanging2 = lookup("LUVervanging2", CDSVervanger, "PS_ID", "PS_NAAM");
        // There is no second replacement without a first one, so this lookup opens up when
        // LUVervanging1 gets a choice.
        LUVervanging2->setEnabled(false);
        f->addRow(S("Vervanging 2"), LUVervanging2);
        LUVervanging1->OnChange = [this] {
            // -1 means nothing is chosen. The test on the skip box keeps the second lookup closed
            // while details are skipped, whatever sets the first one.
            if (LUVervanging1->GetLookupID() != -1 && !CBDetailsOverslaan->isChecked())
                LUVervanging2->setEnabled(true);
            UpdateAanmaken();
        };
        CBDetailsOverslaan = check("CBDetailsOverslaan", "Details overslaan");
        // A second slot on the same signal, next to the one from the helper. Qt runs them in the
        // order they were connected, so the button is worked out once before the replacements are
        // cleared and again, at the end of DetailsOverslaanChanged, on the final values.
        connect(CBDetailsOverslaan, &QCheckBox::toggled, this, [this] { DetailsOverslaanChanged(); });
        f->addRow(CBDetailsOverslaan);
        LUATO = lookup("LUATO", CDSAdmToestand, "P_ID", "P_CODE");
        f->addRow(S("ATO"), LUATO);
        LUHoofdstructuur5 = lookup("LUHoofdstructuur5", CDSHoofdstructuur, "P_ID", "P_CODE");
        f->addRow(S("&Hoofdstructuur"), LUHoofdstructuur5);
        CBVermeldAdmGroep5 = check("CBVermeldAdmGroep5", "Vermeld adm. groep");
        CBVermeldEenheid5 = check("CBVermeldEenheid5", "Vermeld eenheid");
        CBVermeldAdmGroep5->setEnabled(false);
        CBVermeldEenheid5->setEnabled(false);
        f->addRow(CBVermeldAdmGroep5);
        f->addRow(CBVermeldEenheid5);
        LUHoofdstructuur5->OnChange = [this] {
            HoofdstructuurChanged(LUHoofdstructuur5, CBVermeldAdmGroep5, CBVermeldEenheid5);
        };
    }
    {
        QFormLayout* f = form(ptPers6);
        auto* groep = new QGroupBox(S("Te melden wijzigingen"), pages.at(int(ptPers6)));
        auto* g = new QVBoxLayout(groep);
        int i = 0;
        // The boxes are stored in the order of the table, and Details matches box i with row i.
        // The object names count from 1, so the box at index 0 is CBWijziging1.
        for (const TWijziging& wijziging : Wijzigingen()) {
            QCheckBox* box = check(qPrintable(S("CBWijziging%1").arg(++i)), wijziging.Caption);
            g->addWidget(box);
            CBWijzigingen << box;
        }
        f->addRow(groep);
        LUAdmToestand6 = lookup("LUAdmToestand6", CDSAdmToestand, "P_ID", "P_CODE");
        LUAdmToestand6->setEnabled(false);
        f->addRow(S("Adm. toestand"), LUAdmToestand6);
        // The first change in the table is the one that goes with an administrative state.
        // TypeChanged does not open CDSAdmToestand for type 6, so ticking this box does it on
        // first use.
        connect(CBWijzigingen.constFirst(), &QCheckBox::toggled, this, [this](bool on) {
            LUAdmToestand6->setEnabled(on);
            if (on && !CDSAdmToestand->Active())
                CDSAdmToestand->Open();
        });
    }
    {
        QFormLayout* f = form(ptPers7);
        CBGeenDetails7 = check("CBGeenDetails7", "Geen &details maken");
        f->addRow(CBGeenDetails7);
        auto* noot = new QLabel(S("Voor PERS 7:\r\nGelieve als personeelslid de DIRECTEUR van de betrokken instelling te "
                                  "kiezen."),
                                pages.at(int(ptPers7)));
        noot->setObjectName(S("LPers7"));
        f->addRow(noot);
    }
    CBGeenDetails8 = check("CBGeenDetails8", "Geen &details maken");
    form(ptPers8)->addRow(CBGeenDetails8);
    CBGeenDetails12 = check("CBGeenDetails12", "Geen details");
    form(ptPers12)->addRow(CBGeenDetails12);
    {
        QFormLayout* f = form(ptPers9);
        CBGeenDetails9 = check("CBGeenDetails9", "Geen &details maken");
        f->addRow(CBGeenDetails9);
        EDOrigineel9 = date("EDOrigineel9");
        f->addRow(S("Datum &originele pers 9"), EDOrigineel9);
        LUAmbt9 = lookup("LUAmbt9", CDSAmbt, "AM_ID", "AM_CODE");
        f->addRow(S("&Ambt"), LUAmbt9);
        LUVak9 = lookup("LUVak9", CDSOffVak, "OV_ID", "OV_CODE");
        f->addRow(S("Specialiteit/&Vak"), LUVak9);
    }
    {
        QFormLayout* f = form(ptPers10);
        CBGeenDetails10 = check("CBGeenDetails10", "Geen &details maken");
        f->addRow(CBGeenDetails10);
        EDOrigineel10 = date("EDOrigineel10");
        f->addRow(S("Datum &originele pers 10"), EDOrigineel10);
        LUAmbt10 = lookup("LUAmbt10", CDSAmbt, "AM_ID", "AM_CODE");
        f->addRow(S("&Ambt"), LUAmbt10);
        LUVak10 = lookup("LUVak10", CDSOffVak, "OV_ID", "OV_CODE");
        f->addRow(S("Specialiteit/&Vak"), LUVak10);
    }
    {
        QFormLayout* f = form(ptPers13);
        CBGeenDetails13 = check("CBGeenDetails13", "&Geen details");
        f->addRow(CBGeenDetails13);
        LUAmbt13 = lookup("LUAmbt13", CDSAmbt, "AM_ID", "AM_CODE");
        f->addRow(S("&Ambt"), LUAmbt13);
    }
    {
        QFormLayout* f = form(ptPers14);
        CBGeenDetails14 = check("CBGeenDetails14", "&Geen details");
        f->addRow(CBGeenDetails14);
        LUAmbt14 = lookup("LUAmbt14", CDSAmbt, "AM_ID", "AM_CODE");
        f->addRow(S("&Ambt"), LUAmbt14);
    }
    {
        QWidget* page = pages.at(int(ptPers16tris));
        QFormLayout* f = form(ptPers16tris);
        LAantalPers16 = new QLabel(S("Aantal pers 16 documenten:"), page);
        LAantalPers16->setObjectName(S("LAantalPers16"));
        LTeller = new QLabel(page);
        LTeller->setObjectName(S("LTeller"));
        // The counter appears when MaakPers16tris starts making documents.
        LAantalPers16->setVisible(false);
        LTeller->setVisible(false);
        f->addRow(LAantalPers16, LTeller);
        CBPers16Afdrukken = check("CBPers16Afdrukken", "Pers 16 afdrukken");
        CBPers16Afdrukken->setChecked(true);
        f->addRow(CBPers16Afdrukken);
        CBCertimedAfdrukken = check("CBCertimedAfdrukken", "Document Certimed afdrukken");
        f->addRow(CBCertimedAfdrukken);
        CBTweedeBlad = check("CBTweedeBlad", "Ook 2de blad");
        f->addRow(CBTweedeBlad);
        CBPers16Mailen = check("CBPers16Mailen", "Pers 16 mailen");
        f->addRow(CBPers16Mailen);
        CBCertimedMailen = check("CBCertimedMailen", "Document Certimed mailen");
        f->addRow(CBCertimedMailen);
        LVersturen = new QLabel(S("Versturen documenten"), page);
        LVersturen->setObjectName(S("LVersturen"));
        // The progress of the mailing is shown by Mailen while it sends, and hidden again
        // afterwards.
        LVersturen->setVisible(false);
        PBVersturen = new QProgressBar(page);
        PBVersturen->setObjectName(S("PBVersturen"));
        PBVersturen->setVisible(false);
        f->addRow(LVersturen, PBVersturen);
    }
    {
        QFormLayout* f = form(ptPers18);
        EDBeginPeriode18 = date("EDBeginPeriode18");
        f->addRow(S("&Begin periode"), EDBeginPeriode18);
        CBGeenDetail18 = check("CBGeenDetail18", "Geen detail m&aken");
        // Runs after the helper's own slot, so the button is worked out again once the date has
        // been cleared or enabled.
        connect(CBGeenDetail18, &QCheckBox::toggled, this, [this] { GeenDetail18Changed(); });
        f->addRow(CBGeenDetail18);
    }
    {
        QFormLayout* f = form(ptPers19bis);
        CBGeenDetails19bis = check("CBGeenDetails19bis", "Geen details");
        f->addRow(CBGeenDetails19bis);
        EDOpdrachtenVanaf = date("EDOpdrachtenVanaf");
        // Never shown to the user on this page, yet in use: TypeChanged fills it with the start of
        // the school year and Details hands it on as Startdatum.
        EDOpdrachtenVanaf->setVisible(false);
        f->addRow(EDOpdrachtenVanaf);
    }
}

// --- state

void TPersWizardForm::Reset()
{
    // -1 is the value for "none" in these keys, the same one the lookups give when nothing is
    // chosen.
    FISID = -1;
    FPSID = -1;
    FCPID = -1;
    FDOID = -1;
    FDOCode = -1;
    FOntSlagID = -1;
    FHoofdStructuur = -1;
    {
        // Without the blocker the change to -1 would run TypeChanged while the form is being
        // reset.
        const QSignalBlocker blocker(CBType);
        CBType->setCurrentIndex(-1);
    }
    // The rows of an earlier 16tris run still sit under this job; they are cleaned up before the
    // number is let go, because afterwards nothing in the form knows it any more.
    if (FJobID != -1) {
        CleanJob(JobPers16tris, FJobID);
        FJobID = -1;
    }
}

// Fixes the institution from outside and locks its lookup. While FOpening is set the key is just
// kept, and InitDataModule does the loading; after that the dependent lists are reloaded at once.
void TPersWizardForm::SetISID(qint64 id)
{
    FISID = id;
    FDisableIS = true;
    LUInstelling->setEnabled(false);
    if (!FOpening) {
        LocateInstelling();
        ReloadGemandateerde();
        ReloadPersoneel();
        UpdateAanmaken();
    }
}

// Fixes the staff member. The institution may follow later: as long as FISID is -1,
// ReloadPersoneel keeps the key without checking it. Once both are known, a staff member of
// another institution raises an error.
void TPersWizardForm::SetPSID(qint64 id)
{
    FPSID = id;
    FDisablePS = true;
    if (!FOpening) {
        ReloadPersoneel();
        UpdateAanmaken();
    }
}

// Fixes the mandated person, under the same rule as the staff member: checked against the
// institution as soon as there is one.
void TPersWizardForm::SetCPID(qint64 id)
{
    FCPID = id;
    FDisableCP = true;
    if (!FOpening)
        ReloadGemandateerde();
}

void TPersWizardForm::SetDOID(qint64 id)
{
    FDOID = id;
    FDisableDO = true;
}

// The index in the box doubles as the ordinal of TPersType, so the captions have to stay in type
// order. Gives -1 when no type is chosen.
int TPersWizardForm::TypePers() const
{
    return CBType->currentIndex();
}

// Goes through the combo box, so TypeChanged loads what the page needs. Setting the index it
// already has gives no signal and loads nothing.
void TPersWizardForm::SetTypePers(int ordinal)
{
    CBType->setCurrentIndex(ordinal);
}

void TPersWizardForm::InitDataModule()
{
    // Has to be open before LocateInstelling, which does nothing on a closed dataset.
    CDSInstellingen->Open();
    // Cleared before the date is set, so that GeldigheidChanged no longer returns early and the
    // setters load directly from now on.
    FOpening = false;
    EDGeldigheid->SetDate(QDate::currentDate());
    LocateInstelling();
    ReloadGemandateerde();
    ReloadPersoneel();
    UpdateAanmaken();
}

void TPersWizardForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S(cShowDocs), CBShowDocs->isChecked());
}

void TPersWizardForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Comes before the read below, so that a value still kept in the old section is found in the
    // current one on the first start.
    MoveOldSettings(ini, S(cOudeSectie), section, {S(cShowDocs)});
    CBShowDocs->setChecked(ini.ReadBool(section, S(cShowDocs), false));
}

void TPersWizardForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The master may be taken away again with null; there is then nothing to set the lookup up
    // from.
    if (master)
        Adminprefs::InitInstellingLookup(LUInstelling, master);
}

void TPersWizardForm::LocateInstelling()
{
    SetReadOnly(FDisableIS);
    // Without a key there is nothing to find. A closed dataset means the form is still opening,
    // and InitDataModule calls this again.
    if (FISID == -1 || !CDSInstellingen->Active())
        return;
    if (CDSInstellingen->Locate(S("IS_ID"), FISID)) {
        const qint64 id = FISID;
        LUInstelling->SetLookupID(id);
    }
}

// Takes over the chosen institution and reloads what hangs on it. The new key is stored first,
// because the Reload methods read FISID rather than take it as an argument.
void TPersWizardForm::InstellingChanged()
{
    const qint64 id = LUInstelling->GetLookupID();
    // Nothing to reload when the key is already the current one, as when LocateInstelling puts
    // FISID itself into the lookup.
    if (id == FISID) {
        UpdateAanmaken();
        return;
    }
    FISID = id;
    ReloadPersoneel();
    ReloadGemandateerde();
    ReloadVervangers();
    const int type = TypePers();
    // These two types have a main structure on their page; for the others the query is left until
    // TypeChanged needs it.
    if (IsType(type, TPersType::ptPers2) || IsType(type, TPersType::ptPers5))
        ReloadHoofdstructuur();
    UpdateAanmaken();
}

void TPersWizardForm::PersoneelChanged()
{
    FPSID = LUPersoneel->GetLookupID();
    UpdateAanmaken();
}

void TPersWizardForm::GemandateerdeChanged()
{
    // The mandated person is not among the values passed to KanAanmaken, so the state of the
    // button need not be worked out again.
    FCPID = LUGemandateerde->GetLookupID();
}

void TPersWizardForm::GeldigheidChanged()
{
    // While the form is opening the lists are not loaded yet; InitDataModule brings everything up
    // to date in one go.
    if (FOpening)
        return;
    ReloadVervangers();
    UpdateAanmaken();
}

// Reads the staff of the institution and then tries to keep the current choice. Found: it is put
// back in the lookup. Not found and fixed by the caller: an error once an institution is known.
// Not found and free: the choice is dropped, so a staff member of the previous institution can't
// stay behind.
void TPersWizardForm::ReloadPersoneel()
{
    LUPersoneel->setEnabled(FISID != -1 && !FDisablePS);
    SetReadOnly(FDisablePS);
    Reopen(CDSPersoneel, {{"IS_ID", FISID}});
    if (FPSID == -1)
        return;
    if (FISID != -1 && CDSPersoneel->Locate(S("PS_ID"), FPSID)) {
        // Passed as a copy, since PersoneelChanged, the handler of this lookup, writes FPSID
        // itself.
        const qint64 id = FPSID;
        LUPersoneel->SetLookupID(id);
        return;
    }
    if (FDisablePS && FISID != -1)
        Qumoutils::RaiseClientError(S("Personeelslid behoort niet tot deze instelling."));
    if (!FDisablePS) {
        FPSID = -1;
        LUPersoneel->SetLookupID(-1);
    }
}

// Works like ReloadPersoneel for the contacts of type cTypeGemandateerde, with one step more: if
// the institution has exactly one, that one is selected.
void TPersWizardForm::ReloadGemandateerde()
{
    LUGemandateerde->setEnabled(FISID != -1 && !FDisableCP);
    SetReadOnly(FDisableCP);
    Reopen(CDSGemandateerde, {{"IS_ID", FISID}, {"TypeCP", S(cTypeGemandateerde)}});
    if (FCPID != -1) {
        if (FISID != -1 && CDSGemandateerde->Locate(S("IC_ID"), FCPID)) {
            const qint64 id = FCPID;
            LUGemandateerde->SetLookupID(id);
            return;
        }
        if (FDisableCP && FISID != -1)
            Qumoutils::RaiseClientError(S("Contactpersoon behoort niet tot deze instelling."));
        // A fixed person while no institution is known yet: keep the key, it is checked when the
        // institution comes in.
        if (FDisableCP)
            return;
        // Deliberately goes on after clearing. If the user switches from one institution to
        // another that has a single mandated person, the old choice goes and the new one is filled
        // in below.
        FCPID = -1;
        LUGemandateerde->SetLookupID(-1);
    }
    // The one mandated person of an institution is chosen for the user.
    if (FISID != -1 && CDSGemandateerde->RecordCount() == 1) {
        // The Locate above may have moved the cursor; First makes sure the one record is the
        // current one before its key is read.
        CDSGemandateerde->First();
        LUGemandateerde->SetLookupID(CDSGemandateerde->FieldByName(S("IC_ID"))->AsLargeInt());
    }
}

// Always closes the list, but opens it again just for type 5 with an institution and a valid date.
// While a date is being typed the list is thus closed, and it comes back at the keystroke that
// completes the date.
void TPersWizardForm::ReloadVervangers()
{
    CDSVervanger->Close();
    CDSVervanger->ParamByName(S("WERKDATUM"))->SetValue(EDGeldigheid->Date());
    CDSVervanger->ParamByName(S("IS_ID"))->SetValue(FISID);
    if (EDGeldigheid->Date().isValid() && FISID != -1 && IsType(TypePers(), TPersType::ptPers5))
        CDSVervanger->Open();
}

void TPersWizardForm::ReloadHoofdstructuur()
{
    Reopen(CDSHoofdstructuur, {{"IS_ID", FISID}});
}

// Shows the page of the chosen type and opens the datasets its controls need, so that data is not
// fetched for types nobody picks. A type with a lookup on its page needs its case here, unless the
// page opens the data itself as type 6 does.
void TPersWizardForm::TypeChanged()
{
    const int type = TypePers();
    // With no type there is no page to show and no valid TPersType to cast to; just the button is
    // updated.
    if (type < 0) {
        UpdateAanmaken();
        return;
    }
    PCTypes->setCurrentIndex(type);
    const auto persType = TPersType(type);
    LPersoneel->setText(PersoneelLabel(persType));
    using enum TPersType;
    switch (persType) {
    case ptPers2:
        ReloadHoofdstructuur();
        break;
    case ptPers3:
        if (!CDSAdmToestand->Active())
            CDSAdmToestand->Open();
        break;
    case ptPers5:
        if (!CDSAdmToestand->Active())
            CDSAdmToestand->Open();
        ReloadVervangers();
        ReloadHoofdstructuur();
        break;
    case ptPers9:
    case ptPers10:
        // Read afresh at each choice of the type, unlike the parameter datasets, which are opened
        // once.
        Reopen(CDSAmbt, {});
        Reopen(CDSOffVak, {});
        if (!CDSCyclus->Active())
            CDSCyclus->Open();
        break;
    case ptPers13:
    case ptPers14:
        Reopen(CDSAmbt, {});
        break;
    case ptPers18:
        // Proposes the start of the school year in which the validity date falls. With "no
        // details" ticked the date has to stay empty, as GeenDetail18Changed leaves it.
        if (EDGeldigheid->Date().isValid() && !CBGeenDetail18->isChecked())
            EDBeginPeriode18->SetDate(Dbchecks::GetSchooljaarStartFrom(EDGeldigheid->Date()));
        break;
    case ptPers19bis:
        if (EDGeldigheid->Date().isValid())
            EDOpdrachtenVanaf->SetDate(Dbchecks::GetSchooljaarStartFrom(EDGeldigheid->Date()));
        break;
    case ptPers7: {
        const QDate datum = EDGeldigheid->Date();
        // Type 7 works with a validity date derived from the one entered. An invalid date is left
        // alone, and so is one that is already right. Setting the date runs GeldigheidChanged,
        // which does not come back here, so there is no loop.
        const QDate eerste = Pers7Geldigheid(datum);
        if (datum.isValid() && datum != eerste)
            EDGeldigheid->SetDate(eerste);
        break;
    }
    default:
        break;
    }
    UpdateAanmaken();
}

// Shared by the pages of types 2 and 5, each passing its own lookup and boxes. Both write the one
// field FHoofdStructuur, which Details reads for either type.
void TPersWizardForm::HoofdstructuurChanged(TQumoLookupEdit* lookup, QCheckBox* admGroep, QCheckBox* eenheid)
{
    const qint64 id = lookup->GetLookupID();
    FHoofdStructuur = id;
    QString code;
    if (id != -1 && CDSHoofdstructuur->Active()) {
        // Finds the code that goes with the key without moving the cursor. With no choice or a
        // closed dataset the code stays empty.
        const QVariant found = CDSHoofdstructuur->Lookup(S("P_ID"), id, S("P_CODE"));
        code = found.toString();
    }
    const bool mogelijk = VermeldMogelijk(code);
    for (QCheckBox* box : {admGroep, eenheid}) {
        // The tick is taken away before the box is disabled; otherwise Details would still pass on
        // a mention the user can no longer undo.
        if (!mogelijk)
            box->setChecked(false);
        box->setEnabled(mogelijk);
    }
    UpdateAanmaken();
}

void TPersWizardForm::DetailsOverslaanChanged()
{
    if (CBDetailsOverslaan->isChecked()) {
        // Cleared first and disabled afterwards, so that whatever the change handler of the first
        // lookup does, both end up closed.
        LUVervanging1->SetLookupID(-1);
        LUVervanging2->SetLookupID(-1);
        LUVervanging1->setEnabled(false);
        LUVervanging2->setEnabled(false);
    } else {
        // The second lookup stays closed until a first replacement is chosen again.
        LUVervanging1->setEnabled(true);
    }
    UpdateAanmaken();
}

void TPersWizardForm::GeenDetail18Changed()
{
    // Without details there is no period to start, so the date is emptied and locked. Unticking
    // just unlocks the field.
    if (CBGeenDetail18->isChecked())
        EDBeginPeriode18->SetDate(QDate());
    EDBeginPeriode18->setEnabled(!CBGeenDetail18->isChecked());
    UpdateAanmaken();
}

// Collects the input of the page that belongs to the chosen type. The other members keep the
// defaults of TDetails, so something filled in on a page the user left again does not end up in
// the document. A new control has to be added here under its type, or its value is lost.
Perswizard::TDetails TPersWizardForm::Details() const
{
    TDetails d;
    using enum TPersType;
    // No choice gives -1, which is no TPersType; it is read as 0 here. UpdateAanmaken passes the
    // real -1 to KanAanmaken separately, so the difference is not lost.
    switch (TPersType(std::max(TypePers(), 0))) {
    case ptPers2:
        d.DatumVorige = EDDatumVorige->Date();
        // An empty field gives 0, as does a number too large for an int.
        d.Weken = EDWeken->text().toInt();
        d.GeenOpdrachtlijn = CBGeenOpdrachtlijn->isChecked();
        d.Hoofdstructuur = FHoofdStructuur;
        d.VermeldAdmGroep = CBVermeldAdmGroep2->isChecked();
        d.VermeldEenheid = CBVermeldEenheid2->isChecked();
        break;
    case ptPers3:
        d.Einddatum = EDEinddatum->Date();
        d.AdmToestand = LUAdmToestand3->GetLookupID();
        break;
    case ptPers4:
        d.BeginPeriode = EDBeginPeriode4->Date();
        d.EindPeriode = EDEindPeriode4->Date();
        d.VorigePeriode = EDVorigePeriode->Date();
        d.TotaalVorige = EDTotaalVorige->text().toInt();
        d.GeenDetails = CBGeenDetail4->isChecked();
        break;
    case ptPers5:
        d.DetailsOverslaan = CBDetailsOverslaan->isChecked();
        d.Vervanging1 = LUVervanging1->GetLookupID();
        d.Vervanging2 = LUVervanging2->GetLookupID();
        d.AdmToestand = LUATO->GetLookupID();
        d.Hoofdstructuur = FHoofdStructuur;
        d.VermeldAdmGroep = CBVermeldAdmGroep5->isChecked();
        d.VermeldEenheid = CBVermeldEenheid5->isChecked();
        break;
    case ptPers6:
        // Adds the value of each ticked box; the index is good for both lists because BuildPages
        // made one box per row.
        for (int i = 0; i < CBWijzigingen.size(); ++i)
            if (CBWijzigingen.at(i)->isChecked())
                d.Wijzigingen += Wijzigingen().at(i).Waarde;
        // The lookup keeps its choice when it is disabled. Once the first change is unticked that
        // choice no longer counts, so -1 is passed instead.
        d.AdmToestand = CBWijzigingen.constFirst()->isChecked() ? LUAdmToestand6->GetLookupID() : -1;
        break;
    case ptPers7:
        d.GeenDetails = CBGeenDetails7->isChecked();
        break;
    case ptPers8:
        d.GeenDetails = CBGeenDetails8->isChecked();
        break;
    case ptPers12:
        d.GeenDetails = CBGeenDetails12->isChecked();
        break;
    case ptPers9:
        d.GeenDetails = CBGeenDetails9->isChecked();
        d.DatumOrigineel = EDOrigineel9->Date();
        d.Ambt = LUAmbt9->GetLookupID();
        d.Vak = LUVak9->GetLookupID();
        break;
    case ptPers10:
        d.GeenDetails = CBGeenDetails10->isChecked();
        d.DatumOrigineel = EDOrigineel10->Date();
        d.Ambt = LUAmbt10->GetLookupID();
        d.Vak = LUVak10->GetLookupID();
        break;
    case ptPers13:
        d.GeenDetails = CBGeenDetails13->isChecked();
        d.Ambt = LUAmbt13->GetLookupID();
        break;
    case ptPers14:
        d.GeenDetails = CBGeenDetails14->isChecked();
        d.Ambt = LUAmbt14->GetLookupID();
        break;
    case ptPers18:
        d.GeenDetails = CBGeenDetail18->isChecked();
        d.Startdatum = EDBeginPeriode18->Date();
        break;
    case ptPers19bis:
        d.GeenDetails = CBGeenDetails19bis->isChecked();
        d.Startdatum = EDOpdrachtenVanaf->Date();
        break;
    default:
        break;
    }
    return d;
}

// The one place that decides whether a document can be made. It returns the answer as well, so
// that BAanmakenClick can test it again at the click itself.
bool TPersWizardForm::UpdateAanmaken()
{
    // The pages are built before the button exists, and ticking a box there, as for
    // CBPers16Afdrukken, already ends up here.
    if (!BAanmaken)
        return false;
    const bool ok = KanAanmaken(TypePers(), FISID != -1, FPSID != -1, EDGeldigheid->Date(), Details());
    BAanmaken->setEnabled(ok);
    return ok;
}

// --- making forms

qint64 TPersWizardForm::NieuwPersID()
{
    // Held in a local shared pointer, so the connection stays alive during the request for the
    // number.
    const std::shared_ptr<TCustomQumoConnection> connection = FindConnection();
    if (!connection)
        Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID Pers op te vragen?"));
    return connection->GetNewID(S(PersGenerator));
}

// Gathers the part that is the same for each type. PersID is left to the caller: BAanmakenClick
// fills it in, and MaakPers16tris passes a number per staff member to Pers16trisData.
Perswizard::TKop TPersWizardForm::Kop()
{
    TKop kop;
    kop.ISID = FISID;
    kop.Type = TPersType(TypePers());
    kop.PSID = FPSID;
    kop.Geldigheid = EDGeldigheid->Date();
    // The name comes from the current record, so the cursor has to be on the chosen person first.
    // If no person is chosen or found, the field keeps its default.
    if (FCPID != -1 && CDSGemandateerde->Active() && CDSGemandateerde->Locate(S("IC_ID"), FCPID))
        kop.Gemandateerde = GemandateerdeNaam(kop.Type, Tekst(CDSGemandateerde, "IC_NAAM"),
                                              Tekst(CDSGemandateerde, "IC_VOORNAAM"));
    return kop;
}

// Makes the document and then either opens it or reports success. An error raised on the way
// leaves the method at once, so neither the message nor OnNewPers follows for a document that was
// not made.
void TPersWizardForm::BAanmakenClick()
{
    if (!UpdateAanmaken())
        return;
    const int type = TypePers();
    const auto persType = TPersType(type);
    if (persType == TPersType::ptPers16tris) {
        MaakPers16tris();
    } else {
        const int job = JobVanType(persType);
        // JobVanType gives 0 for a type that has no job of its own.
        if (job == 0)
            Qumoutils::RaiseClientError(S("Interne fout : Ongeldig Pers type"));
        TKop kop = Kop();
        // The number is taken before the job runs and remembered in FPersID, which is how OpenPers
        // finds the new document without searching for it.
        kop.PersID = NieuwPersID();
        FPersID = kop.PersID;
        FArg = JobData(kop, Details());
        // These documents stand alone, hence -1 for the job number; 16tris passes FJobID to keep
        // its documents together.
        ExecuteJob(job, -1, CreateJobData(FArg));
    }
    // A 16tris run can make many documents or none, so there is no single one to open; it gets the
    // message, whatever the box says.
    if (CBShowDocs->isChecked() && persType != TPersType::ptPers16tris)
        OpenPers();
    else
        Qumodlg::MessageDlg(S("Een %1 werd met succes aangemaakt.").arg(Admtypes::PersTypeToString(persType)),
                            mtInformation, {mbOK}, 0);
    if (OnNewPers)
        OnNewPers(*this);
}

// Makes a document for each selected staff member, then prints and mails as ticked. Printing and
// mailing come last because they read back the rows stored under FJobID.
void TPersWizardForm::MaakPers16tris()
{
    // The first run takes a job number; later runs reuse it after removing the earlier rows.
    // Without that cleaning a second run would print the documents of the first one as well.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobPers16tris, FJobID);
    // Institution, date and mandated person are the same for the whole run, so the head is made
    // once; the staff member comes from the row.
    const TKop kop = Kop();
    Reopen(CDSSelectPers16Tris, {{"IS_ID", FISID}, {"WerkDatum", kop.Geldigheid}});
    LAantalPers16->setVisible(true);
    LTeller->setVisible(true);
    int aantal = 0;
    try {
        for (CDSSelectPers16Tris->First(); !CDSSelectPers16Tris->Eof(); CDSSelectPers16Tris->Next()) {
            // With three rows the label counts 1, 2, 3 and ends as "3 (voltooid)."; with none it
            // ends as "0 (voltooid).".
            LTeller->setText(QString::number(++aantal));
            const qint64 persID = NieuwPersID();
            FPersID = persID;
            FArg = Pers16trisData(kop, persID, CDSSelectPers16Tris->FieldByName(S("DV_PERSONEEL_FK"))->AsLargeInt());
            ExecuteJob(JobPers16tris, FJobID, CreateJobData(FArg));
        }
    } catch (...) {
        // Closes the selection and passes the error on. Documents made before the error stay under
        // FJobID until the next run or Reset cleans the job.
        CDSSelectPers16Tris->Close();
        throw;
    }
    CDSSelectPers16Tris->Close();
    LTeller->setText(QString::number(aantal) + S(" (voltooid)."));
    // The prints below are for the whole job and not for one staff member; Mailen sets this to a
    // real key for each mail.
    FMailPSID = -1;
    if (CBPers16Afdrukken->isChecked())
        Print(S(cRapportPers16));
    if (CBCertimedAfdrukken->isChecked())
        Print(S(cRapportCertimed));
    if (CBPers16Mailen->isChecked() || CBCertimedMailen->isChecked())
        Mailen();
}

// Sends each selected staff member with an address a mail with the ticked documents attached. The
// documents exist by now, so an error here is shown and not passed on, and BAanmakenClick carries
// on as usual.
void TPersWizardForm::Mailen()
{
    const bool per = CBPers16Mailen->isChecked();
    const bool med = CBCertimedMailen->isChecked();
    const TMailTekst tekst = MailTekst(per, med);
    TCursorGuard cursor;
    TQumoMassMailer& mailer = *FMailer;
    // Tells the clean-up whether there is a session to stop; an error in the query or the settings
    // comes before one is started.
    bool gestart = false;
    // The clean-up after an error. The normal end does the same steps itself, because the result
    // has to be shown before the session is stopped.
    const auto opruimen = [&] {
        FMailPSID = -1;
        CDSSelectPers16Tris->SetFiltered(false);
        CDSSelectPers16Tris->SetFilter(QString());
        PBVersturen->setVisible(false);
        LVersturen->setVisible(false);
        if (gestart)
            mailer.StopSending();
    };
    try {
        Reopen(CDSSelectPers16Tris, {{"IS_ID", FISID}, {"WerkDatum", EDGeldigheid->Date()}});
        // Nobody selected: leave before a session is started or the progress bar appears.
        if (CDSSelectPers16Tris->IsEmpty())
            return;
        mailer.SetSettings(Screenmailer::LoadSettings());
        mailer.StartSending();
        gestart = true;
        // The filter goes on before the maximum is taken, so that the bar counts mails to be sent
        // and not staff without an address.
        CDSSelectPers16Tris->SetFilter(S(cMailFilter));
        CDSSelectPers16Tris->SetFiltered(true);
        PBVersturen->setMaximum(CDSSelectPers16Tris->RecordCount());
        PBVersturen->setValue(0);
        PBVersturen->setVisible(true);
        LVersturen->setVisible(true);
        for (CDSSelectPers16Tris->First(); !CDSSelectPers16Tris->Eof(); CDSSelectPers16Tris->Next()) {
            const QString naam = Tekst(CDSSelectPers16Tris, "PS_NAAM");
            const QString voornaam = Tekst(CDSSelectPers16Tris, "PS_VOORNAAM");
            // Has to be set before the attachments are made: DoBeforePrint and DoOnGetPrintParams
            // use it to narrow the report to this one person.
            FMailPSID = CDSSelectPers16Tris->FieldByName(S("DV_PERSONEEL_FK"))->AsLargeInt();
            mailer.Addrecipient(Tekst(CDSSelectPers16Tris, "PS_EMAIL"), voornaam, naam, true);
            mailer.SetSubject(MailOnderwerp(tekst.Onderwerp, naam, voornaam));
            mailer.SetBody(MailBody(tekst.Onderwerp, naam, voornaam));
            if (per)
                mailer.CreateAtt(S(cRapportPers16), S("PDF"), true, S("per"), Pers16Bijlage(naam, voornaam));
            if (med)
                mailer.CreateAtt(S("certimed"), S("PDF"), true, S("med"), CertimedBijlage(naam, voornaam));
            // The first mail serves as the example. Once the user confirms it, the test passes for
            // the following rows and they go out without a question.
            if (!mailer.ExampleConfirmed())
                mailer.ShowExample(false, false);
            // Tested again after the example was shown. A refusal stops the loop before SendMail,
            // so this mail is not sent, and the normal ending below still tidies up.
            if (!mailer.ExampleConfirmed())
                break;
            mailer.SendMail();
            PBVersturen->setValue(PBVersturen->value() + 1);
            // Lets the progress bar repaint between two mails, as the loop itself keeps the event
            // loop waiting.
            QApplication::processEvents();
        }
        FMailPSID = -1;
        CDSSelectPers16Tris->SetFiltered(false);
        CDSSelectPers16Tris->SetFilter(QString());
        PBVersturen->setVisible(false);
        LVersturen->setVisible(false);
        mailer.ShowMailResult(S("Documenten_") + tekst.Resultaat);
        mailer.StopSending();
    } catch (const std::exception& e) {
        opruimen();
        Qumodlg::MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK}, 0);
    }
}

// Opens the document just made in the screen of its type. CDSPersID reads its keys by FPersID and
// serves the new screen both as the source of its parameters and as its master.
void TPersWizardForm::OpenPers()
{
    Reopen(CDSPersID, {{"PR_ID", FPersID}});
    const QString className = Admtypes::PersTypeToFormName(TPersType(TypePers()));
    // A type whose screen no loaded module registers opens nothing.
    if (!FormManager().FindFormDef(className))
        return;
    TQumoForm* form = Mgrdock::NewQumoForm(this, className);
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form)) {
        // The parameters of its main dataset come from the form's keys.
        if (auto* main = dynamic_cast<TQumoClientDataSet*>(dbForm->MainDataSet()))
            for (int i = 0; i < CDSPersID->FieldCount(); ++i) {
                TField* field = CDSPersID->Fields(i);
                // Matched by name: a key field for which the screen's dataset has no parameter is
                // skipped.
                if (TParam* param = main->FindParam(field->FieldName()))
                    param->SetValue(field->Value());
            }
        // Comes after the parameters are filled in, so the screen has its keys by the time it gets
        // its master.
        dbForm->SetMasterBrowser(DSPersID);
    }
    if (form)
        Mgrdock::ShowQumoForm(*form);
}

// --- printing

bool TPersWizardForm::IsPers16trisRapport(const QString& reportName) const
{
    // Compared without regard to case, so a caller's spelling of the report name does not decide
    // whether the data is loaded.
    return reportName.compare(S(cRapportPers16), Qt::CaseInsensitive) == 0
           || reportName.compare(S(cRapportCertimed), Qt::CaseInsensitive) == 0;
}

// Loads the rows for the two 16tris reports just before they print, by job and staff member, so
// that one dataset serves both the print of a whole run and the attachment for one person. Other
// reports leave it alone.
bool TPersWizardForm::DoBeforePrint(const QString& reportName)
{
    // The base class may refuse the print; in that case no data is fetched.
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (IsPers16trisRapport(reportName))
        Reopen(CDSPers16Tris, {{"J_JOBID", FJobID}, {"PS_ID", FMailPSID}});
    return true;
}

void TPersWizardForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    params << S("JobID=") + QString::number(FJobID);
    // Written out as a word, since the parameters travel as "name=value" texts.
    params << S("DrukTweedeBlad=") + (CBTweedeBlad->isChecked() ? S("true") : S("false"));
    // The prints take the staff member as a number, never as query text.
    params << S("PS_ID=") + QString::number(FMailPSID);
}

QString TPersWizardForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // Has to come before the print manager is asked for, so that it has had the chance to be set
    // up.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // The manager gets the file name with the folder of reports built into the module. Without a
    // manager the name from the base class is used as it is.
    return manager ? manager->ReportFileOrShipped(file, S(":/staffforms/reports")) : file;
}

// Offers the 16tris rows to the reports next to the form's own data; DoBeforePrint is what fills
// them.
QList<TDataSet*> TPersWizardForm::ExtraReportDataSets() const
{
    return {CDSPers16Tris};
}
