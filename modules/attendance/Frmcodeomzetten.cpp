/*
 * Collects an institution, a period, an absence code and a choice between deleting and replacing
 * it, then hands these to a server job. The constructor builds the widgets, and their handlers
 * copy the chosen ids into FISID, FVanCode and FNaarCode, where -1 stands for nothing chosen. The
 * change handlers end in UpdateActions, which enables the button only while the choice is
 * complete; Verwerken relies on this and does not check again. Both code look-ups read the same
 * CDSCodes, which InstellingChange loads again for another institution.
 */
#include "Frmcodeomzetten.h"

#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Instellingkeuze.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TCodeOmzettenForm::TCodeOmzettenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden codes omzetten"));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Afwezigheidscodes omzetten"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));

    auto* instellingen = Afwinstelling::Instellingen(*this);
    CDSCodes = Afwinstelling::Codes(*this);
    SetMainDataSource(CreateDataSource(CDSCodes));

    FLEInstelling = Instellingkeuze::Lookup(this, instellingen, S("LEInstelling"));
    FLInstellingNaam = Instellingkeuze::NaamLabel(this);
    FLEInstelling->OnChange = [this] {
        FLInstellingNaam->setText(Instellingkeuze::Naam(*FLEInstelling));
        RunUserAction([this] { InstellingChange(); });
    };
    FDEVan = Basescreens::DateBox(this, S("DEVan"));
    FDETot = Basescreens::DateBox(this, S("DETot"));
    // The dates are not copied into members: a change only re-evaluates the button, and Verwerken
    // reads the fields themselves.
    for (TQumoDBDateEdit* datum : {FDEVan, FDETot})
        connect(datum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    // Builds the look-ups for the source and the target code alike. The references omschrijving
    // and id must be bound to members of the form, because the OnChange handler keeps using id
    // long after this lambda has returned.
    const auto codeLookup = [this](const char* name, QLabel*& omschrijving, int& id) {
        auto* lookup = Named<TQumoCustomLookupEdit>(S(name), this);
        lookup->SetLookupDataSet(CDSCodes, S("AC_ID"), S("AC_CODE"));
        omschrijving = Named<QLabel>(S(name) + S("Omschrijving"), this);
        QLabel* label = omschrijving;
        lookup->OnChange = [this, lookup, label, &id] {
            id = int(lookup->GetLookupID());
            // CDSCodes is closed while no institution is chosen, so the description is looked up
            // only for a real id in an open data set and is blank otherwise.
            label->setText(id == -1 || !CDSCodes->Active()
                               ? QString()
                               : CDSCodes->Lookup(S("AC_ID"), id, S("AC_OMSCHRIJVING")).toString());
            UpdateActions();
        };
        return lookup;
    };
    FLEVanCode = codeLookup("LEVanCode", FLVanOmschrijving, FVanCode);
    FLENaarCode = codeLookup("LENaarCode", FLNaarOmschrijving, FNaarCode);

    FRBVerwijderen = Named<QRadioButton>(S("RBVerwijderen"), S("V&erwijderen"), this);
    FRBOmzetten = Named<QRadioButton>(S("RBOmzetten"), S("&Omzetten in volgende code"), this);
    FRBOmzetten->setChecked(true);
    auto* keuze = new QButtonGroup(this);
    keuze->addButton(FRBVerwijderen, 0);
    keuze->addButton(FRBOmzetten, 1);
    // idClicked reacts to clicks and not to setChecked, so presetting FRBOmzetten above does not
    // run KeuzeChange or move the focus.
    connect(keuze, &QButtonGroup::idClicked, this, [this](int) { KeuzeChange(); });

    FBVerwerken = Named<QPushButton>(S("BVerwerken"), S("Ver&werken"), this);
    connect(FBVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));

    auto* form = new QFormLayout();
    Afwscherm::AddRij(form, this, "T&ussen datum", FDEVan, FDEVan, nullptr);
    Afwscherm::AddRij(form, this, "En da&tum", FDETot, FDETot, nullptr);
    Afwscherm::AddRij(form, this, "De volgende &code", FLEVanCode, FLEVanCode->Editor(), FLVanOmschrijving);
    form->addRow(QString(), FRBVerwijderen);
    auto* omzetten = new QHBoxLayout();
    omzetten->addWidget(FRBOmzetten);
    omzetten->addWidget(FLENaarCode);
    omzetten->addWidget(FLNaarOmschrijving, 1);
    form->addRow(QString(), omzetten);
    Afwscherm::AddRij(form, this, "Voor deze &instelling", FLEInstelling, FLEInstelling, FLInstellingNaam);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(FBVerwerken);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(knoppen);
    resize(560, 300);
    UpdateActions();
}

TCodeOmzettenForm::~TCodeOmzettenForm() = default;

void TCodeOmzettenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    else
        FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    UpdateActions();
}

void TCodeOmzettenForm::UpdateActions()
{
    // The handlers are connected before the button is made, so a call during construction ends
    // here.
    if (!FBVerwerken)
        return;
    // The target code counts only when replacing: with FNaarCode at -1 the button is enabled for
    // deleting but stays disabled for replacing.
    FBVerwerken->setEnabled(FISID != -1 && FDEVan->Date().isValid() && FDETot->Date().isValid() && FVanCode != -1
                            && (FRBVerwijderen->isChecked() || FNaarCode != -1));
}

// Drops both chosen codes before the list changes, since their ids belong to the codes of the
// previous institution.
void TCodeOmzettenForm::InstellingChange()
{
    FISID = int(FLEInstelling->GetLookupID());
    FLEVanCode->SetLookupID(-1);
    FLENaarCode->SetLookupID(-1);
    CDSCodes->Close();
    if (FISID != -1) {
        CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
        CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
        // Comes last, so that the other two parameters already have their values when the
        // institution is applied.
        CDSCodes->RefreshParam(S("IS_ID"), FISID);
    }
    UpdateActions();
}

void TCodeOmzettenForm::KeuzeChange()
{
    // Either choice starts without a target code, so a code picked earlier cannot survive a switch
    // to deleting and back.
    FLENaarCode->SetLookupID(-1);
    FNaarCode = -1;
    FLENaarCode->setEnabled(FRBOmzetten->isChecked());
    if (FRBOmzetten->isChecked())
        FLENaarCode->Editor()->setFocus();
    UpdateActions();
}

void TCodeOmzettenForm::Verwerken()
{
    TCursorGuard wacht;
    // The job data has no separate flag for deleting: -1 as target code means delete, whatever
    // FNaarCode holds.
    const int naar = FRBVerwijderen->isChecked() ? -1 : FNaarCode;
    // The values go by position: institution, first date, last date, source code, target code.
    ExecuteJob(JobOmzettenCodes, -1,
               CreateJobData({FISID, Sysutils::QDateToDateTime(FDEVan->Date()),
                              Sysutils::QDateToDateTime(FDETot->Date()), FVanCode, naar}));
    // Reached only when ExecuteJob returns normally; an exception skips the message.
    Qumodlg::ShowMessage(naar == -1 ? S("De codes werden verwijderd.") : S("De codes werden omgezet."));
}
