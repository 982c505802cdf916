/*
 * Lets the user choose an institution and a group of pupils, and starts a job with that choice.
 * InitDataModule fills the combo from the institution data set and selects the preferred one; the
 * button then reads the combo and the radio buttons at the moment of the click.
 */
#include "Frmllinitpersonalia.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPSelectIS";
constexpr int cJobInitStatusPersonalia = 381;

} // namespace

TLLInitPersonaliaForm::TLLInitPersonaliaForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Extra Status personalia website ouders initialiseren"));
    FCDSSelectIS = CreateClientDataSet(S(cProvider), S("CDSSelectIS"));
    FInstelling = Named<QComboBox>(S("CBInstelling"), this);
    auto* keuze = Named<QGroupBox>(S("RGInitialiseren"), S("Initialiseren"), this);
    FNieuwe = Named<QRadioButton>(S("RBNieuwe"), S("Enkel &nieuwe leerlingen"), keuze);
    // Both buttons share the group box as parent, which makes them exclude each other, so the
    // click handler needs to look at FAlle only.
    FNieuwe->setChecked(true);
    FAlle = Named<QRadioButton>(S("RBAlle"), S("&Alle leerlingen"), keuze);
    auto* keuzeLayout = new QVBoxLayout(keuze);
    keuzeLayout->addWidget(FNieuwe);
    keuzeLayout->addWidget(FAlle);
    auto* initialiseren = Named<QPushButton>(S("BInitialiseren"), S("&Initialiseren"), this);
    connect(initialiseren, &QPushButton::clicked, this, Guarded([this] { BInitialiserenClick(); }));
    auto* fields = new QFormLayout;
    fields->addRow(S("Instelling"), FInstelling);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(keuze);
    layout->addWidget(initialiseren);
    layout->addStretch();
    resize(460, 220);
}

TLLInitPersonaliaForm::~TLLInitPersonaliaForm() = default;

// Clears the combo before filling it, so a second call does not double the entries. Each entry
// shows code and name and carries IS_ID as its data, which InstellingID returns later.
void TLLInitPersonaliaForm::InitDataModule()
{
    FCDSSelectIS->Open();
    FInstelling->clear();
    for (FCDSSelectIS->First(); !FCDSSelectIS->Eof(); FCDSSelectIS->Next())
        FInstelling->addItem(FCDSSelectIS->FieldByName(S("IS_CODE"))->AsString() + S(" - ")
                                 + FCDSSelectIS->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString(),
                             FCDSSelectIS->FieldByName(S("IS_ID"))->AsInteger());
    // The preferred institution, else none.
    FInstelling->setCurrentIndex(FInstelling->findData(Adminprefs::VoorkeurInstelling()));
}

// The index is -1 when the list is empty or when findData did not find the preferred institution.
int TLLInitPersonaliaForm::InstellingID() const
{
    return FInstelling->currentIndex() < 0 ? -1 : FInstelling->currentData().toInt();
}

void TLLInitPersonaliaForm::BInitialiserenClick()
{
    const TCursorGuard cursor;
    // The order of the values matters: institution first, then 1 for all pupils or 0 for the new
    // ones. Institution 12 with "Alle leerlingen" gives 12 and 1.
    ExecuteJob(cJobInitStatusPersonalia, -1, CreateJobData({InstellingID(), FAlle->isChecked() ? 1 : 0}));
}
