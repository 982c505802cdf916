/*
 * Edits the preferences of the enrolment wizard on a settings page. The constructor builds the
 * controls, Load copies the wizard's current values into them, Modified compares the two sides,
 * and Save writes the controls back. The values live in the wizard form and its four frames, and
 * this page keeps no copy of them. The wizard is looked up anew in each of these methods, which do
 * nothing without one. Load has to run before Modified or Save means anything, since until then
 * the controls hold their initial state.
 */
#include "Fraprefsvwoinschrijfwizard.h"

#include "Fravwobetaling.h"
#include "Fravwocursist.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Fravwosamenvatting.h"
#include "Frmvwoinschrijfwizard.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Creates a check box and appends it to the layout, so the order of the calls is the order on
// screen. The name becomes the object name of the widget.
QCheckBox* Vak(QWidget* parent, QLayout* layout, const char* name, const QString& caption)
{
    auto* box = Named<QCheckBox>(S(name), caption, parent);
    layout->addWidget(box);
    return box;
}

// The edit has no rows to choose from yet; Load attaches its lookup dataset.
TQumoLookupEdit* Keuze(QWidget* parent, QFormLayout* layout, const char* name, const QString& caption)
{
    auto* edit = Named<TQumoLookupEdit>(S(name), parent);
    layout->addRow(caption, edit);
    return edit;
}

QSpinBox* Aantal(QWidget* parent, QFormLayout* layout, const char* name, const QString& caption)
{
    auto* spin = Named<QSpinBox>(S(name), parent);
    // QSpinBox clamps what it is given to this range: a stored 150 would show as 100, and Modified
    // would then see a difference.
    spin->setRange(0, 100);
    layout->addRow(caption, spin);
    return spin;
}

} // namespace

TVWOInschrijfwizardPrefsFrame::TVWOInschrijfwizardPrefsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOInschrijfwizardPrefsFrame"));
    auto* layout = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    layout->addLayout(links, 1);
    layout->addLayout(rechts, 1);

    auto* controles = new QGroupBox(S("Controles"), this);
    auto* cl = new QVBoxLayout(controles);
    CBControleRijksregisternr = Vak(controles, cl, "CBControleRijksregisternr", S("&Controle op INSZ nummer"));
    CBGebDatGeslachtUitRR = Vak(controles, cl, "CBGebDatGeslachtUitRR",
                                S("&Automatisch invullen van geboortedatum en geslacht a.h.v. INSZ nummer"));
    cbControleVerblijfsdocument = Vak(controles, cl, "cbControleVerblijfsdocument",
                                      S("Controle op verblijfs&document voor niet Belgische nationaliteit"));
    CBAutoVoorvereisten = Vak(controles, cl, "CBAutoVoorvereisten", S("Controle op &voorvereisten automatisch"));
    CBAutoTariefSuggestie = Vak(controles, cl, "CBAutoTariefSuggestie", S("&Tariefsuggestie automatisch"));
    CBAutoAantalInschrijvingen = Vak(controles, cl, "CBAutoAantalInschrijvingen", S("Controle &4de insch. autom."));
    cbGeenControleDerden = Vak(controles, cl, "cbGeenControleDerden",
                               S("&Geen controle op maximum aantal plaatsen derden uitvoeren"));
    CBControleTebetalenBetaald = Vak(controles, cl, "CBControleTebetalenBetaald",
                                     S("Controle op &te betalen = &betaald doen"));
    CBBetaalwijzeOnbekend = Vak(controles, cl, "CBBetaalwijzeOnbekend", S("Betaalwijze \"?\" niet mogelijk"));
    links->addWidget(controles);

    auto* standaard = new QGroupBox(S("Standaardwaarden nieuwe cursist"), this);
    auto* sl = new QFormLayout(standaard);
    LENAtionaliteit = Keuze(standaard, sl, "LENAtionaliteit", S("Nationa&liteit"));
    LEHoogsteDiploma = Keuze(standaard, sl, "LEHoogsteDiploma", S("Hoogst behaald diploma"));
    SCLandDiploma = Keuze(standaard, sl, "SCLandDiploma", S("Land diploma"));
    LEWerksituatie = Keuze(standaard, sl, "LEWerksituatie", S("Werksituatie"));
    cmbToestemmingPub = new QComboBox(standaard);
    cmbToestemmingPub->setObjectName(S("cmbToestemmingPub"));
    // The index of an item is the stored value, 0 for "Toestemming" and 1 for "Geen toestemming",
    // so the order of these two must not change.
    cmbToestemmingPub->addItems({S("Toestemming"), S("Geen toestemming")});
    cmbToestemmingPub->setToolTip(S("Druk op backspace om keuze leeg te maken."));
    // Routes the combo's events through eventFilter, which makes the Backspace promised in the
    // tooltip work.
    cmbToestemmingPub->installEventFilter(this);
    sl->addRow(S("Publicatie beeldm."), cmbToestemmingPub);
    CBRVAC98 = new QCheckBox(S("RVA C98"), standaard);
    CBRVAC98->setObjectName(S("CBRVAC98"));
    sl->addRow(CBRVAC98);
    SCVestiging = Keuze(standaard, sl, "SCVestiging", S("Betaling standaard in vestiging"));
    SCPaymentTerminal = Keuze(standaard, sl, "SCPaymentTerminal", S("Betaalterminal"));
    links->addWidget(standaard);
    links->addStretch(1);

    auto* afdruk = new QGroupBox(S("Afdrukken"), this);
    auto* al = new QVBoxLayout(afdruk);
    CBPrintExtra = Vak(afdruk, al, "CBPrintExtra", S("De volgende formulieren ook afdrukken bij inschrijvingsbewijs:"));
    LBExtraForms = new QListWidget(afdruk);
    LBExtraForms->setObjectName(S("LBExtraForms"));
    al->addWidget(LBExtraForms);
    CBBEV = Vak(afdruk, al, "CBBEV", S("Betaald educatief verlof"));
    CBBVV = Vak(afdruk, al, "CBBVV", S("Model Vormingsverlof"));
    auto* aantallen = new QFormLayout;
    al->addLayout(aantallen);
    SEAantalInschrijvingsBewijzen = Aantal(afdruk, aantallen, "SEAantalInschrijvingsBewijzen",
                                           S("Standaard aantal inschrijvingsbewijzen afdrukken"));
    SEAantalAanvragenEV = Aantal(afdruk, aantallen, "SEAantalAanvragenEV",
                                 S("Standaard aantal aanvragen educatief verlof afdrukken"));
    CBSkipPrintInvoice = Vak(afdruk, al, "CBSkipPrintInvoice", S("Geen factuur afdrukken bij aanmaak factuur."));
    rechts->addWidget(afdruk);
    BHerladen = new QPushButton(S("Herladen gegevens van server"), this);
    BHerladen->setObjectName(S("BHerladen"));
    rechts->addWidget(BHerladen);
    rechts->addStretch(1);
    // The click goes straight to the wizard, without passing through Save. The wizard is looked up
    // at the moment of the click, and without one nothing happens.
    QObject::connect(BHerladen, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
                         if (TVWOInschrijfWizardForm* wizard = Wizard())
                             wizard->FWizard->ReloadFromServer();
                     }));

    // Only created here. Load opens both datasets, because the connection they need comes from the
    // wizard.
    CDSvestigingen = FData.CreateClientDataSet(S("DSPIWSelectVWOVestigingsplaatsen"), S("CDSvestigingen"));
    CDSPaymentTerminal = FData.CreateClientDataSet(S("DSPPaymentTerminalFW"), S("CDSPaymentTerminal"));
}

QString TVWOInschrijfwizardPrefsFrame::GetTabCaption()
{
    return S("VWO Inschrijvingswizard");
}

// May return null, so callers test the result before using it.
TVWOInschrijfWizardForm* TVWOInschrijfwizardPrefsFrame::Wizard() const
{
    return FormAs<TVWOInschrijfWizardForm>();
}

bool TVWOInschrijfwizardPrefsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only Backspace on this one combo is taken. Index -1 means no choice, and returning true
    // keeps the key press from reaching the combo itself. Other events go on to the base class.
    if (watched == cmbToestemmingPub && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
        cmbToestemmingPub->setCurrentIndex(-1);
        return true;
    }
    return TFormSettingsFrame::eventFilter(watched, event);
}

int TVWOInschrijfwizardPrefsFrame::Beeldmateriaal() const
{
    // Gives -1 when the combo has been cleared, otherwise 0 or 1.
    return cmbToestemmingPub->currentIndex();
}

void TVWOInschrijfwizardPrefsFrame::SetBeeldmateriaal(int value)
{
    // Anything but 0 or 1 clears the combo: a value of 5 ends up as -1, just as -1 itself does.
    cmbToestemmingPub->setCurrentIndex(value == 0 || value == 1 ? value : -1);
}

// Works in three steps: open the page's own lookup datasets, copy the settings into the controls,
// then build the list of extra forms. It can be run again, since the datasets are reopened and the
// list is emptied first.
void TVWOInschrijfwizardPrefsFrame::Load()
{
    TVWOInschrijfWizardForm* wizard = Wizard();
    if (!wizard)
        return;
    TVWOInsCursistFrame* c = wizard->FWizard->InsCursistFrame;
    TVWOCursussenFrame* k = wizard->FWizard->VWOCursussenFrame1;
    TVWOBetalingFrame* b = wizard->FWizard->VWOBetalingFrame1;
    TVWOBevestigingsFrame* v = wizard->FWizard->VWOBevestigingsFrame1;
    // 1.
    FData.SetConnection(wizard->GetConnection());
    // Closed before the parameter changes, so that Open fetches the branches for the current
    // moment even when an earlier Load left the dataset open.
    CDSvestigingen->Close();
    CDSvestigingen->ParamByName(S("Datum"))->SetValue(QDateTime::currentDateTime());
    CDSvestigingen->Open();
    CDSPaymentTerminal->Close();
    CDSPaymentTerminal->Open();
    // Attached before the ids are set further down, so that each edit has its rows when it is
    // given an id to look up.
    SCVestiging->SetLookupDataSet(CDSvestigingen, S("VP_ID"), S("VP_NAAM"));
    SCPaymentTerminal->SetLookupDataSet(CDSPaymentTerminal, S("PT_ID"), S("PT_DESCRIPTION"));
    // 2.
    if (c->CDSSelectNationaliteit())
        LENAtionaliteit->SetLookupDataSet(c->CDSSelectNationaliteit(), S("NA_ID"), S("NA_OMSCHRIJVING"));
    // As with nationality, the dataset is borrowed from the cursist frame. A null one is skipped
    // and the edit keeps whatever lookup it had.
    if (c->CDSHoogsteDiploma())
        LEHoogsteDiploma->SetLookupDataSet(c->CDSHoogsteDiploma(), S("P_ID"), S("P_OMSCHRIJVING"));
    if (c->CDSWerkSituatie())
        LEWerksituatie->SetLookupDataSet(c->CDSWerkSituatie(), S("P_ID"), S("P_OMSCHRIJVING"));
    if (c->CDSDiplomaLand())
        SCLandDiploma->SetLookupDataSet(c->CDSDiplomaLand(), S("LN_ID"), S("LN_NAAM"));
    // From here on each control takes one setting. The same pairs return in Modified and Save, so
    // a new setting must be added in all three: left out of Modified its change goes unnoticed,
    // left out of Save it is lost.
    CBControleRijksregisternr->setChecked(c->DoeControleRR);
    CBGebDatGeslachtUitRR->setChecked(c->GetGebDatGeslachtUitRR);
    cbControleVerblijfsdocument->setChecked(c->DoenControleVerblijfsDocument);
    CBAutoVoorvereisten->setChecked(k->AlwaysCheckVoorvereisten);
    CBAutoTariefSuggestie->setChecked(k->Alwaystariefsuggestie);
    CBAutoAantalInschrijvingen->setChecked(k->AlwaysCheckAantalInschrijvingen);
    cbGeenControleDerden->setChecked(k->GeenControlePlaatsenDerden);
    CBPrintExtra->setChecked(wizard->PrintExtraReports());
    LENAtionaliteit->SetLookupID(c->DefaultNationaliteit);
    LEHoogsteDiploma->SetLookupID(c->DefaultHoogsteDiploma);
    SCLandDiploma->SetLookupID(c->DefaultLandDiploma);
    LEWerksituatie->SetLookupID(c->DefaultWerkSituatie);
    // Goes through the setter so that a stored value other than 0 or 1 shows as no choice.
    SetBeeldmateriaal(c->DefaultBeeldmateriaal);
    CBRVAC98->setChecked(c->DefRVAC98);
    SCVestiging->SetLookupID(b->getDefaultVestigingsID());
    SCPaymentTerminal->SetLookupID(b->getDefaultPaymentTerminalID());
    CBControleTebetalenBetaald->setChecked(b->DoenControleTebetalenBetaald);
    CBBetaalwijzeOnbekend->setChecked(b->DoenBetaalwijzeOnbekend);
    CBBEV->setChecked(v->DefPrintVerlofAanvraag);
    CBBVV->setChecked(v->DefVormingsVerlof);
    SEAantalInschrijvingsBewijzen->setValue(v->NRIB);
    SEAantalAanvragenEV->setValue(v->NREV);
    CBSkipPrintInvoice->setChecked(wizard->SkipPrintInvoice());
    // 3.
    LBExtraForms->clear();
    const QStringList extra = wizard->ExtraReports.ToQStringList();
    // The rows come from the reports the wizard can show, not from the stored names. A stored name
    // that is not among them gets no row here.
    for (const QString& naam : TVWOInschrijfWizardForm::VisibleReports()) {
        auto* item = new QListWidgetItem(naam, LBExtraForms);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Case is ignored, so a stored "verklaring" still ticks a row called "Verklaring".
        // ExtraFormsGewijzigd has to compare in the same way, or a freshly loaded list would
        // already count as changed.
        item->setCheckState(extra.contains(naam, Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
}

// Tells whether a tick differs from the wizard's stored names. The wizard is used without a null
// test, so callers must have made sure that there is one, as Modified and Save do.
bool TVWOInschrijfwizardPrefsFrame::ExtraFormsGewijzigd() const
{
    TVWOInschrijfWizardForm* wizard = Wizard();
    const QStringList extra = wizard->ExtraReports.ToQStringList();
    for (int i = 0; i < LBExtraForms->count(); ++i) {
        const QListWidgetItem* item = LBExtraForms->item(i);
        // A row counts as changed when its tick and its presence in the stored list disagree:
        // ticked but not stored, or stored but not ticked. Stored names without a row are not
        // looked at.
        if ((item->checkState() == Qt::Checked) != extra.contains(item->text(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool TVWOInschrijfwizardPrefsFrame::Modified()
{
    TVWOInschrijfWizardForm* wizard = Wizard();
    // Without a wizard there is nothing to compare with or save to, so the page reports no
    // changes.
    if (!wizard)
        return false;
    TVWOInsCursistFrame* c = wizard->FWizard->InsCursistFrame;
    TVWOCursussenFrame* k = wizard->FWizard->VWOCursussenFrame1;
    TVWOBetalingFrame* b = wizard->FWizard->VWOBetalingFrame1;
    TVWOBevestigingsFrame* v = wizard->FWizard->VWOBevestigingsFrame1;
    // Compares with the wizard's values of this moment, not with a snapshot taken by Load, so a
    // setting changed elsewhere in the meantime counts as well. One difference is enough, and the
    // remaining tests are then skipped. A cleared image permission combo gives -1, which equals
    // only a stored -1.
    return CBControleRijksregisternr->isChecked() != c->DoeControleRR
           || CBGebDatGeslachtUitRR->isChecked() != c->GetGebDatGeslachtUitRR
           || CBAutoVoorvereisten->isChecked() != k->AlwaysCheckVoorvereisten
           || CBAutoTariefSuggestie->isChecked() != k->Alwaystariefsuggestie
           || CBAutoAantalInschrijvingen->isChecked() != k->AlwaysCheckAantalInschrijvingen
           || cbControleVerblijfsdocument->isChecked() != c->DoenControleVerblijfsDocument
           || cbGeenControleDerden->isChecked() != k->GeenControlePlaatsenDerden
           || CBPrintExtra->isChecked() != wizard->PrintExtraReports()
           || LENAtionaliteit->GetLookupID() != c->DefaultNationaliteit
           || LEHoogsteDiploma->GetLookupID() != c->DefaultHoogsteDiploma
           || SCLandDiploma->GetLookupID() != c->DefaultLandDiploma
           || LEWerksituatie->GetLookupID() != c->DefaultWerkSituatie
           || SCVestiging->GetLookupID() != b->getDefaultVestigingsID()
           || SCPaymentTerminal->GetLookupID() != b->getDefaultPaymentTerminalID()
           || CBBEV->isChecked() != v->DefPrintVerlofAanvraag || CBBVV->isChecked() != v->DefVormingsVerlof
           || SEAantalInschrijvingsBewijzen->value() != v->NRIB || SEAantalAanvragenEV->value() != v->NREV
           || CBRVAC98->isChecked() != c->DefRVAC98 || CBSkipPrintInvoice->isChecked() != wizard->SkipPrintInvoice()
           || ExtraFormsGewijzigd() || CBControleTebetalenBetaald->isChecked() != b->DoenControleTebetalenBetaald
           || CBBetaalwijzeOnbekend->isChecked() != b->DoenBetaalwijzeOnbekend
           || Beeldmateriaal() != c->DefaultBeeldmateriaal;
}

// Writes the controls into the wizard's frames and form. The values are written whether or not
// they changed, except for the list of extra forms.
void TVWOInschrijfwizardPrefsFrame::Save()
{
    TVWOInschrijfWizardForm* wizard = Wizard();
    if (!wizard)
        return;
    TVWOInsCursistFrame* c = wizard->FWizard->InsCursistFrame;
    TVWOCursussenFrame* k = wizard->FWizard->VWOCursussenFrame1;
    TVWOBetalingFrame* b = wizard->FWizard->VWOBetalingFrame1;
    TVWOBevestigingsFrame* v = wizard->FWizard->VWOBevestigingsFrame1;
    c->DoeControleRR = CBControleRijksregisternr->isChecked();
    c->GetGebDatGeslachtUitRR = CBGebDatGeslachtUitRR->isChecked();
    c->DoenControleVerblijfsDocument = cbControleVerblijfsdocument->isChecked();
    k->AlwaysCheckVoorvereisten = CBAutoVoorvereisten->isChecked();
    k->Alwaystariefsuggestie = CBAutoTariefSuggestie->isChecked();
    k->AlwaysCheckAantalInschrijvingen = CBAutoAantalInschrijvingen->isChecked();
    k->GeenControlePlaatsenDerden = cbGeenControleDerden->isChecked();
    // Rewritten only when a tick differs, so an untouched list keeps its stored names, spelling
    // and order, including names that have no row on this page.
    if (ExtraFormsGewijzigd()) {
        // Emptied first because the ticked rows are the complete new list. The names are added in
        // row order and with the spelling shown in the row.
        wizard->ExtraReports.Clear();
        for (int i = 0; i < LBExtraForms->count(); ++i)
            if (LBExtraForms->item(i)->checkState() == Qt::Checked)
                wizard->ExtraReports.Add(LBExtraForms->item(i)->text());
    }
    // Saved apart from the names: switching the option off does not remove the ticked forms from
    // the list, so they are still there when it is switched on again.
    wizard->SetPrintExtraReports(CBPrintExtra->isChecked());
    // The edits were filled from these same fields in Load, so an edit the user left alone writes
    // back the id it was given.
    c->DefaultNationaliteit = int(LENAtionaliteit->GetLookupID());
    c->DefaultHoogsteDiploma = int(LEHoogsteDiploma->GetLookupID());
    c->DefaultWerkSituatie = int(LEWerksituatie->GetLookupID());
    c->DefaultLandDiploma = int(SCLandDiploma->GetLookupID());
    v->DefPrintVerlofAanvraag = CBBEV->isChecked();
    v->DefVormingsVerlof = CBBVV->isChecked();
    v->NRIB = SEAantalInschrijvingsBewijzen->value();
    v->NREV = SEAantalAanvragenEV->value();
    c->DefRVAC98 = CBRVAC98->isChecked();
    b->setDefaultVestigingsID(int(SCVestiging->GetLookupID()));
    b->setDefaultPaymentTerminalID(int(SCPaymentTerminal->GetLookupID()));
    wizard->SetSkipPrintInvoice(CBSkipPrintInvoice->isChecked());
    // Stores the combo index as it is, with -1 for a choice cleared by Backspace;
    // SetBeeldmateriaal accepts that value again at the next Load.
    c->DefaultBeeldmateriaal = Beeldmateriaal();
    b->DoenControleTebetalenBetaald = CBControleTebetalenBetaald->isChecked();
    b->DoenBetaalwijzeOnbekend = CBBetaalwijzeOnbekend->isChecked();
}
