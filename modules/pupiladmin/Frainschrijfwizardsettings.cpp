/*
 * Edits the enrolment wizard's preferences on three tabs, directly against the fields of the open
 * wizard form. Load copies the wizard's values into the controls, Modified compares the two, and
 * Save copies them back. These three must cover the same set of values with the same conversions,
 * or a change is lost or reported where there is none. Without a wizard form each of them does
 * nothing, and Modified answers false.
 */
#include "Frainschrijfwizardsettings.h"

#include "Fraiwprintreports.h"
#include "Frmleerlinginschrijfwizard.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

TInschrijfWizardSettingsFrame::TInschrijfWizardSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("InschrijfWizardSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    CBKnoppenBovenaan = new QCheckBox(S("Band met knoppen bovenaan plaatsen"), this);
    CBKnoppenBovenaan->setObjectName(S("CBKnoppenBovenaan"));
    layout->addWidget(CBKnoppenBovenaan);
    auto* tabs = Named<QTabWidget>(S("PCSettings"), this);
    layout->addWidget(tabs, 1);

    auto* standaard = new QWidget;
    auto* fs = new QFormLayout(standaard);
    CBInitieleKeuzeTypeInschrijving = new QComboBox(standaard);
    CBInitieleKeuzeTypeInschrijving->setObjectName(S("CBInitieleKeuzeTypeInschrijving"));
    fs->addRow(S("Type inschrijving"), CBInitieleKeuzeTypeInschrijving);
    CBElektronischeFactuur = new QCheckBox(S("wenst elektronische factuur"), standaard);
    CBElektronischeFactuur->setObjectName(S("CBElektronischeFactuur"));
    fs->addRow(QString(), CBElektronischeFactuur);
    CBVorigeLoopbanen = new QCheckBox(S("Vorige loopbanen"), standaard);
    CBVorigeLoopbanen->setObjectName(S("CBVorigeLoopbanen"));
    fs->addRow(S("Invullen via inschrijfwizard"), CBVorigeLoopbanen);
    EInitieleKeuzeLevensbeschouwing = new TQumoParamLookupCombo(standaard);
    EInitieleKeuzeLevensbeschouwing->setObjectName(S("EInitieleKeuzeLevensbeschouwing"));
    // Limits the look-up to the codes of the table LVBS.
    EInitieleKeuzeLevensbeschouwing->SetParamType(S("LVBS"));
    fs->addRow(S("Levensbeschouwing"), EInitieleKeuzeLevensbeschouwing);
    tabs->addTab(standaard, S("Standaard waarden"));

    auto* acties = new QWidget;
    auto* fa = new QVBoxLayout(acties);
    auto* eid = new QGroupBox(S("Inlezen identiteitskaart"), acties);
    auto* fe = new QVBoxLayout(eid);
    CBNeemPasfoto = new QCheckBox(S("Neem pasfoto over"), eid);
    CBNeemPasfoto->setObjectName(S("CBNeemPasfoto"));
    CBFotoNaarKast = new QCheckBox(S("Foto leerling in kast plaatsen"), eid);
    CBFotoNaarKast->setObjectName(S("CBFotoNaarKast"));
    CBKoppelEID = new QCheckBox(S("Koppel EID aan leerling"), eid);
    CBKoppelEID->setObjectName(S("CBKoppelEID"));
    for (QCheckBox* box : {CBNeemPasfoto, CBFotoNaarKast, CBKoppelEID})
        fe->addWidget(box);
    fa->addWidget(eid);
    fa->addStretch();
    tabs->addTab(acties, S("Acties"));

    fraPrintIWReports = new TIWPrintReportsFrame;
    tabs->addTab(fraPrintIWReports, S("Afdrukken"));
    // The list of extra forms can be used only while its check box is ticked; Load sets the same
    // state by hand.
    connect(fraPrintIWReports->CBExtraFormulieren(), &QCheckBox::toggled, fraPrintIWReports->LBExtraForms(),
            &QWidget::setEnabled);
}

QString TInschrijfWizardSettingsFrame::GetTabCaption()
{
    return S("Inschrijf wizard");
}

TInschrijvingsWizardForm* TInschrijfWizardSettingsFrame::Wizard() const
{
    // The result can be null; Load, Modified and Save test for it before they use any value.
    return FormAs<TInschrijvingsWizardForm>();
}

void TInschrijfWizardSettingsFrame::Load()
{
    TInschrijvingsWizardForm* w = Wizard();
    if (w == nullptr)
        return;
    CBKnoppenBovenaan->setChecked(w->FKnoppenBovenaan);
    CBInitieleKeuzeTypeInschrijving->clear();
    // The choices come from the wizard's own combo, with their item data. That data, not the text
    // or the position, is what is stored and compared.
    for (int i = 0; i < w->CBTypeInschrijving->count(); ++i)
        CBInitieleKeuzeTypeInschrijving->addItem(w->CBTypeInschrijving->itemText(i), w->CBTypeInschrijving->itemData(i));
    // A stored type that is no longer in the list falls back to the first item. The wizard's value
    // is changed along with it, so that Modified does not report a difference the user did not
    // make.
    const int index = CBInitieleKeuzeTypeInschrijving->findData(w->FTypeInschrijving);
    if (index >= 0) {
        CBInitieleKeuzeTypeInschrijving->setCurrentIndex(index);
    } else if (CBInitieleKeuzeTypeInschrijving->count() > 0) {
        CBInitieleKeuzeTypeInschrijving->setCurrentIndex(0);
        w->FTypeInschrijving = CBInitieleKeuzeTypeInschrijving->itemData(0).toInt();
    }
    CBElektronischeFactuur->setChecked(w->FDoElektronischeFactuur);
    CBVorigeLoopbanen->setChecked(w->FDoVorigeLoopbanen);
    // Values below 1 mean no choice and reach the look-up as -1. GekozenLevensbeschouwing turns
    // that back into 0.
    EInitieleKeuzeLevensbeschouwing->SetLookupID(w->FLevensbeschouwing >= 1 ? w->FLevensbeschouwing : -1);
    CBNeemPasfoto->setChecked(w->FDoPasfoto);
    CBFotoNaarKast->setChecked(w->bDoFotoNaarKast);
    CBKoppelEID->setChecked(w->FDoCardIDInstelling);
    // Documents count from 1 and FFormulieren from 0: document 1 is kept at index 0 and document 7
    // at index 6.
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        fraPrintIWReports->CheckBox(document)->setChecked(w->FFormulieren.at(document - 1));
    fraPrintIWReports->CBExtraFormulieren()->setChecked(w->FPrintExtraReports);
    // The toggled signal comes only when the tick changes. If the box already had the right state,
    // the list would keep its old enabled state without this line.
    fraPrintIWReports->LBExtraForms()->setEnabled(w->FPrintExtraReports);
    QListWidget* lijst = fraPrintIWReports->LBExtraForms();
    lijst->clear();
    for (const QString& naam : w->ExtraFormNamen()) {
        auto* item = new QListWidgetItem(naam, lijst);
        // The names are the identity of the extra forms: the tick follows from whether
        // FExtraReports contains the text of the item.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(w->FExtraReports.contains(naam) ? Qt::Checked : Qt::Unchecked);
    }
}

int TInschrijfWizardSettingsFrame::GekozenType() const
{
    // No selection counts as index 0, and an empty list gives 0 instead of the data of an item
    // that does not exist.
    const int index = CBInitieleKeuzeTypeInschrijving->currentIndex() >= 0 ? CBInitieleKeuzeTypeInschrijving->currentIndex() : 0;
    return CBInitieleKeuzeTypeInschrijving->count() > 0 ? CBInitieleKeuzeTypeInschrijving->itemData(index).toInt() : 0;
}

int TInschrijfWizardSettingsFrame::GekozenLevensbeschouwing() const
{
    // Anything not above 0 becomes 0, the same form that Modified gives to the wizard's value
    // before comparing.
    const qint64 id = EInitieleKeuzeLevensbeschouwing->GetLookupID();
    return id > 0 ? int(id) : 0;
}

bool TInschrijfWizardSettingsFrame::ExtraFormsGewijzigd() const
{
    // Uses the wizard without a test; Modified and Save have both returned already when there is
    // none. Only names in the list are compared, so a name in FExtraReports that the list does not
    // show makes no difference here.
    const TInschrijvingsWizardForm* w = Wizard();
    QListWidget* lijst = fraPrintIWReports->LBExtraForms();
    for (int i = 0; i < lijst->count(); ++i)
        if ((lijst->item(i)->checkState() == Qt::Checked) != w->FExtraReports.contains(lijst->item(i)->text()))
            return true;
    return false;
}

bool TInschrijfWizardSettingsFrame::Modified()
{
    const TInschrijvingsWizardForm* w = Wizard();
    if (w == nullptr)
        return false;
    if (CBKnoppenBovenaan->isChecked() != w->FKnoppenBovenaan || CBElektronischeFactuur->isChecked() != w->FDoElektronischeFactuur
        || CBVorigeLoopbanen->isChecked() != w->FDoVorigeLoopbanen || CBNeemPasfoto->isChecked() != w->FDoPasfoto
        || CBFotoNaarKast->isChecked() != w->bDoFotoNaarKast || CBKoppelEID->isChecked() != w->FDoCardIDInstelling
        || fraPrintIWReports->CBExtraFormulieren()->isChecked() != w->FPrintExtraReports)
        return true;
    if (GekozenType() != w->FTypeInschrijving)
        return true;
    // Levels out the ways to write no choice: a wizard value of -1 becomes 0 and equals the 0 of
    // an empty look-up, so the page is not seen as changed.
    const int levensbeschouwing = w->FLevensbeschouwing >= 1 ? w->FLevensbeschouwing : 0;
    if (GekozenLevensbeschouwing() != levensbeschouwing)
        return true;
    if (ExtraFormsGewijzigd())
        return true;
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        if (fraPrintIWReports->CheckBox(document)->isChecked() != w->FFormulieren.at(document - 1))
            return true;
    return false;
}

void TInschrijfWizardSettingsFrame::Save()
{
    TInschrijvingsWizardForm* w = Wizard();
    if (w == nullptr)
        return;
    // Remembers whether a tick differs. If none does, FExtraReports stays as it is, with its order
    // and any names that the list does not show.
    const bool extraGewijzigd = ExtraFormsGewijzigd();
    w->FKnoppenBovenaan = CBKnoppenBovenaan->isChecked();
    w->FTypeInschrijving = GekozenType();
    w->FDoElektronischeFactuur = CBElektronischeFactuur->isChecked();
    w->FDoVorigeLoopbanen = CBVorigeLoopbanen->isChecked();
    w->FLevensbeschouwing = GekozenLevensbeschouwing();
    w->FDoPasfoto = CBNeemPasfoto->isChecked();
    w->bDoFotoNaarKast = CBFotoNaarKast->isChecked();
    w->FDoCardIDInstelling = CBKoppelEID->isChecked();
    for (int document = 1; document < int(CFormulieren.size()); ++document)
        w->FFormulieren[document - 1] = fraPrintIWReports->CheckBox(document)->isChecked();
    w->FPrintExtraReports = fraPrintIWReports->CBExtraFormulieren()->isChecked();
    if (extraGewijzigd) {
        // The rebuilt list holds just the ticked names, in the order of the list widget.
        w->FExtraReports.clear();
        QListWidget* lijst = fraPrintIWReports->LBExtraForms();
        for (int i = 0; i < lijst->count(); ++i)
            if (lijst->item(i)->checkState() == Qt::Checked)
                w->FExtraReports << lijst->item(i)->text();
    }
    // Called last and on every save, after the values of this page are in the wizard.
    w->VulExtraForms();
}
