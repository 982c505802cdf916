/*
 * Fetches the notifications of one institution, kind and span of days into a grid where only the
 * processed mark can be changed. The screen alternates between two states held in FSelectieAan:
 * choosing, with the selection fields enabled, and showing, with them locked so that they keep
 * matching the fetched rows. Ophalen leads from the first state to the second and Leegmaken back
 * again. Changes in the selection end in UpdateKnoppen, whose verdict on the button is also the
 * check that Ophalen relies on.
 */
#include "Frmvwodavincinotificaties.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cNotificatiesProvider = "DSPSelectDavinciNotificaties";
constexpr auto cTypesProvider = "DSPSelectNotificatieTypes";
// Mask of the lowest bit in VDS_FLAGS.
constexpr int cVerwerkt = 1;

} // namespace

TVWODavinciNotificatiesForm::TVWODavinciNotificatiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Davinci: Notificaties"));
    SetTabCaption(S("Davinci Notificaties"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));

    CDSNotificaties = CreateClientDataSet(S(cNotificatiesProvider), S("CDSNotificaties"));
    CDSNotificaties->SetIDField(S("VDS_ID"));
    CDSNotificaties->SetCheckField(S("Verwerkt"));
    // Signals come from the register: none is added or removed here.
    Screenrights::NoInsertOrDelete(*this);
    // Runs after each opening and sets up the fields of that result. It uses FGrid, which the
    // constructor creates further down, so the data set must not be opened before the grid exists.
    CDSNotificaties->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"VDS_ID", "ID"},
                             {"VDS_SIGNAALID", "Signaal ID"},
                             {"VDS_CREATIETIJDSTIP", "Signaal gecreëerd op"},
                             {"VWA_CODE", "Code notificatie"},
                             {"VDS_INSZNUMMER", "INSZ nummer"},
                             {"VDS_EERSTEOPLEIDINGSVARIANT", "Eerste opleidingsvariant"},
                             {"EERSTEVOO", "Eerste opleidingsvariant omschrijving"},
                             {"VDS_TWEEDEOPLEIDINGSVARIANT", "Tweede opleidingsvariant"},
                             {"TWEEDEVOO", "Tweede opleidingsvariant omschrijving"},
                             {"VDS_INSCHRIJVINGSDATUM", "Inschrijvingsdatum"},
                             {"VDS_EINDDATUMLAATSTEMODULE", "Einddatum laatste module"},
                             {"VDS_STUDIEBEWIJSCODE", "Code studiebewijs"},
                             {"VDS_STUDIEBEWIJSOMSCHRIJVING", "Omschrijving studiebewijs"},
                             {"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"LL_GESLACHT", "Geslacht"},
                             {"VDS_FLAGS", "Flags"},
                             {"Verwerkt", "Verwerkt?"}});
        // Serves twice: as the set of visible fields and, at the end of this handler, as the order
        // of the grid columns.
        const QStringList kolommen = {S("LL_VOORNAAM"),
                                      S("LL_NAAM"),
                                      S("VDS_INSZNUMMER"),
                                      S("VDS_EERSTEOPLEIDINGSVARIANT"),
                                      S("EERSTEVOO"),
                                      S("VDS_INSCHRIJVINGSDATUM"),
                                      S("VDS_EINDDATUMLAATSTEMODULE"),
                                      S("VDS_TWEEDEOPLEIDINGSVARIANT"),
                                      S("TWEEDEVOO"),
                                      S("VDS_STUDIEBEWIJSCODE"),
                                      S("VDS_STUDIEBEWIJSOMSCHRIJVING"),
                                      S("VDS_CREATIETIJDSTIP"),
                                      S("VDS_SIGNAALID")};
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* f = ds.Fields(i);
            f->SetVisible(kolommen.contains(f->FieldName()));
            // VDS_FLAGS stays writable beside the tick because the handler below stores the tick
            // in it. Neither field is in kolommen, so both are hidden as ordinary columns; the
            // grid gets Verwerkt separately, as its check field.
            f->SetReadOnly(f->FieldName().compare(QLatin1String("Verwerkt"), Qt::CaseInsensitive) != 0
                           && f->FieldName() != QLatin1String("VDS_FLAGS"));
        }
        // The tick decides the processed bit: set it, or flip it back
        // (exclusive-or), leaving every other bit as it was.
        ds.FieldByName(S("Verwerkt"))->OnChange = [](TField& field) {
            TField* flags = field.DataSet()->FieldByName(S("VDS_FLAGS"));
            const int waarde = flags->AsInteger();
            // With flags 4, ticking gives 4 | 1 = 5 and unticking gives 5 ^ 1 = 4, so the 4
            // survives both.
            flags->SetAsInteger(field.AsString() == QLatin1String("+") ? (waarde | cVerwerkt) : (waarde ^ cVerwerkt));
        };
        FGrid->SetColumnOrder(kolommen);
    };
    FDSNotificaties = CreateDataSource(CDSNotificaties);
    SetMainDataSource(FDSNotificaties);
    CDSTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    CDSTypes->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    auto* selectie = new QGridLayout();
    // The callback is handed over before the buttons exist, which is why UpdateKnoppen tests for a
    // null button.
    FLEInstelling = Vwoinstellingkeuze::Keuze(this, S("SC_ID"), [this] { UpdateKnoppen(); });
    selectie->addWidget(new QLabel(S("Instelling"), this), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    FCBSoort = Named<QComboBox>(S("CBSoort"), this);
    selectie->addWidget(new QLabel(S("Soort notificatie"), this), 1, 0);
    selectie->addWidget(FCBSoort, 1, 1);
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));
    // Each date editor with its clear button and a button for today.
    int rij = 2;
    // Van lands on grid row 2 and Tot on row 3; the check box below has the fixed row 4, so
    // another date here would collide with it.
    for (const auto& [label, edit] : {std::pair{"Van", FDEVan}, std::pair{"Tot", FDETot}}) {
        edit->setClearButtonEnabled(true);
        auto* vandaag = Named<QToolButton>(S("BVandaag") + S(label), this);
        vandaag->setText(S("Vandaag"));
        // The click handler needs a pointer of its own: edit is a structured binding into a
        // temporary list that is gone by the time somebody clicks.
        TQumoDBDateEdit* datum = edit;
        connect(vandaag, &QToolButton::clicked, this, Guarded([datum] { datum->SetDate(QDate::currentDate()); }));
        auto* regel = new QHBoxLayout();
        regel->addWidget(edit, 1);
        regel->addWidget(vandaag);
        selectie->addWidget(new QLabel(S(label), this), rij, 0);
        selectie->addLayout(regel, rij, 1);
        ++rij;
    }
    FCBVerwerkt = Named<QCheckBox>(S("CBVerwerkt"), S("Toon verwerkte signalen"), this);
    selectie->addWidget(FCBVerwerkt, 4, 1);
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("Ophalen"), this);
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("Leegmaken"), this);
    selectie->addWidget(FBOphalen, 0, 2);
    selectie->addWidget(FBLeegmaken, 1, 2);
    // Column 3 holds nothing and takes the spare width, which keeps the fields and buttons
    // together on the left.
    selectie->setColumnStretch(3, 1);
    layout->addLayout(selectie);

    FGrid = Named<TQumoDBgrid>(S("GRNotificaties"), this);
    FGrid->SetDataSource(FDSNotificaties);
    FGrid->SetCheckField(S("Verwerkt"));
    layout->addWidget(FGrid, 1);
    AddFormLink(S("Studiebewijzen"), S("Studiebewijzen"), S("TVWOGetuigschriftForm"));

    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    // Listening to the text catches typing, the clear button and SetDate alike.
    for (TQumoDBDateEdit* edit : {FDEVan, FDETot})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    connect(FCBSoort, &QComboBox::currentIndexChanged, this, [this] { UpdateKnoppen(); });
    FDETot->SetDate(QDate::currentDate());
    // Fourteen days back with both ends included makes a span of 15 days: on 20 March it starts on
    // 6 March.
    FDEVan->SetDate(QDate::currentDate().addDays(-14));
    UpdateKnoppen();
}

// Fills the kinds of notification once the base class has done its own set-up. This cannot be done
// in the constructor's place for the combo box, as the kinds come from a provider.
void TVWODavinciNotificatiesForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSTypes->Open();
    FCBSoort->clear();
    // The item shows code and description, but carries the bare code as its data; that is what
    // Ophalen sends.
    for (CDSTypes->First(); !CDSTypes->Eof(); CDSTypes->Next())
        FCBSoort->addItem(CDSTypes->FieldByName(S("VWA_CODE"))->AsString() + S(" - ")
                              + CDSTypes->FieldByName(S("VWA_OMSCHRIJVING"))->AsString(),
                          CDSTypes->FieldByName(S("VWA_CODE"))->AsString());
    // Without any kinds the index is -1, which keeps "Ophalen" disabled.
    FCBSoort->setCurrentIndex(FCBSoort->count() > 0 ? 0 : -1);
    UpdateKnoppen();
}

// A new master fills in the institution again and puts the dates back to the default span, so
// dates typed earlier are lost.
void TVWODavinciNotificatiesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Vwoinstellingkeuze::ControleerSchool(*this, master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FDETot->SetDate(QDate::currentDate());
    FDEVan->SetDate(QDate::currentDate().addDays(-14));
    UpdateKnoppen();
}

// Folds every lookup value that is not a positive id into -1, so callers need only test for
// greater than zero.
int TVWODavinciNotificatiesForm::SCID() const
{
    const qint64 id = FLEInstelling->GetLookupID();
    return id > 0 ? int(id) : -1;
}

void TVWODavinciNotificatiesForm::Ophalen()
{
    // The method is public and can be called without a click. The button state stands for all
    // conditions at once: an institution, a kind and two valid dates, with the selection still
    // open.
    if (!FBOphalen->isEnabled())
        return;
    // Closed first, so that the parameters below apply to a fresh opening.
    CDSNotificaties->Close();
    CDSNotificaties->ParamByName(S("SC_ID"))->SetAsInteger(SCID());
    CDSNotificaties->ParamByName(S("Code"))->SetAsString(FCBSoort->currentData().toString());
    // The whole of both days.
    CDSNotificaties->ParamByName(S("Van"))->SetValue(QDateTime(FDEVan->Date(), QTime(0, 0)));
    // The end runs to the last millisecond, so the same date in Van and Tot still covers that
    // entire day.
    CDSNotificaties->ParamByName(S("Tot"))->SetValue(QDateTime(FDETot->Date(), QTime(23, 59, 59, 999)));
    CDSNotificaties->ParamByName(S("Verwerkt"))->SetAsString(FCBVerwerkt->isChecked() ? S("+") : S("-"));
    CDSNotificaties->Open();
    // Comes after Open on purpose: if opening throws, this line is not reached and the selection
    // stays editable for another try.
    ZetSelectieAan(false);
}

// Drops the fetched rows and frees the selection. The chosen values stay in their fields, ready to
// be adjusted.
void TVWODavinciNotificatiesForm::Leegmaken()
{
    CDSNotificaties->Close();
    ZetSelectieAan(true);
}

void TVWODavinciNotificatiesForm::ZetSelectieAan(bool aan)
{
    // Must be set before UpdateKnoppen below, which derives both buttons from it.
    FSelectieAan = aan;
    // The casts give the braced list one element type; without them the loop cannot deduce it from
    // the different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FCBSoort),
                       static_cast<QWidget*>(FDEVan), static_cast<QWidget*>(FDETot), static_cast<QWidget*>(FCBVerwerkt)})
        w->setEnabled(aan);
    UpdateKnoppen();
}

// Works out both buttons afresh from the current state, so it may be called at any time and in any
// order.
void TVWODavinciNotificatiesForm::UpdateKnoppen()
{
    if (!FBOphalen)
        return;
    // A cleared date editor gives an invalid date and so blocks fetching.
    FBOphalen->setEnabled(FSelectieAan && SCID() > 0 && FCBSoort->currentIndex() >= 0 && FDEVan->Date().isValid()
                          && FDETot->Date().isValid());
    // Available only while the selection is locked, so the two buttons are never enabled together.
    FBLeegmaken->setEnabled(!FSelectieAan);
}
