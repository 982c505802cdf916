/*
 * Shows a pupil's certificates read-only: a grid over one dataset, with the fields of the current
 * row below it. Opening that dataset first opens the lookups that its calculated fields read, and
 * scrolling it runs Scrolled, which recomputes the labels, the supplement text and which panels
 * show. Initialize ties the dataset to the host's pupil source and must run before the report and
 * print methods have a row to work on. Those methods and the button read the same current row or
 * the pupil parameter of its query. Rules on signing status are shared with the editing frame
 * through Getuigschriftregels.
 */
#include "Fralloverzichtgetuigschriften.h"

#include "Adminprefs.h"
#include "Dlgllvreemdestudiebewijzen.h"
#include "Fichevelden.h"
#include "Fraleerlinggetuigschrift.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Inclusive lower bound for the issue date in Scrolled: a certificate of 1 September 2019 follows
// the later rules, one of 31 August 2019 does not.
const QDate cSept2019(2019, 9, 1);

// The object name is "E" plus the field name, so GT_REEKS gives "EGT_REEKS"; binding the same
// field twice in this frame would give two widgets with one name.
TQumoDBEdit* Veld(QWidget* parent, TDataSource* bron, const char* naam)
{
    auto* edit = Named<TQumoDBEdit>(S("E") + S(naam), parent);
    edit->Bind(bron, S(naam));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// Datasets, calculated fields and handlers are set up before any widget exists, and nothing is
// opened here. Scrolled uses the widgets without null checks, so the certificate set must not be
// opened before the constructor has finished.
TLLOverzichtGetuigschriftenFrame::TLLOverzichtGetuigschriftenFrame(TQumoDBForm* owner, QWidget* parent)
    : QFrame(parent), FOwner(owner)
{
    setObjectName(S("FraLLOverzichtGetuigschriften"));
    FCDSLeerlingGetuigschrift = owner->CreateClientDataSet(S("DSPLLAlleGetuigschriften"), S("CDSLeerlingGetuigschrift"));
    FCDSLeerlingGetuigschrift->SetIDField(S("GT_ID"));
    FDSLeerlingGetuigschrift = owner->CreateDataSource(FCDSLeerlingGetuigschrift);
    FCDSAttestLocate = owner->CreateClientDataSet(S("DSPSelAlleAttesten"), S("CDSAttestLocate"));
    FCDSSelectAdmGroep = owner->CreateClientDataSet(S("DSPSelectAdmGroep"), S("CDSSelectAdmGroep"));
    FCDSAdmGroep1A1B = owner->CreateClientDataSet(S("DSPSelectAdmGroep1A1B"), S("CDSAdmGroep1A1B"));
    FCDSKwalificaties = owner->CreateClientDataSet(S("DSPSelKwalificatieForAG"), S("CDSKwalificaties"));
    FCDSSpecificatiesMemo = owner->CreateClientDataSet(S("DSPSpecificatiesMemo"), S("CDSSpecificatiesMemo"));
    FCDSLLMemo = owner->CreateClientDataSet(S("DSPLLMemoSB"), S("CDSLLMemo"));

    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    gt.AddCalcField(S("School"), TFieldType::ftString, 120);
    gt.AddCalcField(S("Instelling"), TFieldType::ftString, 160);
    gt.AddCalcField(S("LB_ID"), TFieldType::ftInteger);
    gt.AddCalcField(S("GT_SIGNSTATUS"), TFieldType::ftInteger);
    gt.AddCalcField(S("DigitaalStudiebewijs"), TFieldType::ftString, 60);
    gt.AddCalcField(S("GT_DIGISIGNEDSENDTOSIGNERS"), TFieldType::ftBoolean);
    gt.AddCalcField(S("GT_DIGISIGNEDSENDTOSTAKEHOLDERS"), TFieldType::ftBoolean);
    gt.AddCalcField(S("AdmGroepCode"), TFieldType::ftString, 10);
    gt.AddCalcField(S("AdmGroepOmschrijving"), TFieldType::ftString, 200);
    gt.OnCalcFields = [this](TDataSet& ds) {
        // An IS_ID of 1 or more takes code and name from the IS_ fields; otherwise the name comes
        // from SC_NAAM and there is no code. The number is SC_INSTELLINGSNUMMER in both cases.
        const bool eigen = ds.FieldByName(S("IS_ID"))->AsInteger() >= 1;
        const QString nummer = ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString();
        ds.FieldByName(S("School"))
            ->SetAsString(eigen ? ds.FieldByName(S("IS_CODE"))->AsString() + S("   ") + nummer + S("   ") +
                                      ds.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()
                                : nummer + S(" ") + ds.FieldByName(S("SC_NAAM"))->AsString());
        ds.FieldByName(S("Instelling"))
            ->SetAsString(eigen ? ds.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString() : ds.FieldByName(S("SC_NAAM"))->AsString());
        ds.FieldByName(S("LB_ID"))->SetValue(ds.FieldByName(S("GT_LOOPBAAN_FK"))->Value());
        // GT_DSD_FLAGS feeds both the signing status and the two send marks. Bit 4 marks the
        // signers and bit 8 the stakeholders: a value of 12 sets both, 4 only the first, and null
        // leaves both false.
        const QVariant flags = ds.FieldByName(S("GT_DSD_FLAGS"))->Value();
        const int status = Getuigschriftregels::SignStatus(flags, ds.FieldByName(S("GT_DIGISIGNED"))->Value());
        ds.FieldByName(S("GT_SIGNSTATUS"))->SetAsInteger(status);
        ds.FieldByName(S("DigitaalStudiebewijs"))->SetAsString(Getuigschriftregels::SignStatusHint(status));
        ds.FieldByName(S("GT_DIGISIGNEDSENDTOSIGNERS"))->SetValue(!flags.isNull() && (flags.toLongLong() & 4) != 0);
        ds.FieldByName(S("GT_DIGISIGNEDSENDTOSTAKEHOLDERS"))->SetValue(!flags.isNull() && (flags.toLongLong() & 8) != 0);
        // Locate moves the cursor of the group list, and the two assignments below read from the
        // row it lands on. With the list closed or the group not found, code and description
        // become null instead of showing another group's values.
        const bool groep = FCDSSelectAdmGroep->Active() &&
                           FCDSSelectAdmGroep->Locate(S("AG_ID"), ds.FieldByName(S("LB_ADMGROEP_FK"))->Value());
        ds.FieldByName(S("AdmGroepCode"))->SetValue(groep ? FCDSSelectAdmGroep->FieldByName(S("AG_CODE"))->Value() : QVariant());
        ds.FieldByName(S("AdmGroepOmschrijving"))
            ->SetValue(groep ? FCDSSelectAdmGroep->FieldByName(S("AG_OMSCHRIJVING"))->Value() : QVariant());
    };
    // The group list has to be open before the first row is calculated, otherwise the group
    // columns would come out null. The Active checks keep a reopen of the certificates from
    // opening the lookups again.
    gt.BeforeOpen = [this](TDataSet&) {
        if (!FCDSAttestLocate->Active())
            FCDSAttestLocate->Open();
        if (!FCDSSelectAdmGroep->Active())
            FCDSSelectAdmGroep->Open();
    };
    // Runs at every open, so the date format and the choice and order of grid columns are set
    // again after Initialize has switched provider.
    gt.AfterOpen = [](TDataSet& ds) {
        ds.FieldByName(S("GT_DATUMUITGEREIKT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.ShowOnlyFields({{"AT_CODE", "Studiebewijs"},
                             {"AT_NAAMOFFICIEEL", "Omschrijving"},
                             {"GT_DATUMUITGEREIKT", "Uitgereikt op"},
                             {"AdmGroepCode", "Code Adm. groep"},
                             {"AdmGroepOmschrijving", "Adm. groep"},
                             {"SC_INSTELLINGSNUMMER", "Instellingsnr"},
                             {"Instelling", "Instelling"},
                             {"AT_HOOFDATTEST", "Hoofdattest"},
                             {"GT_REEKS", "Reeks"},
                             {"GT_BEHAALDPERCENTAGE", "Behaald %"},
                             {"DigitaalStudiebewijs", "Digitaal studiebewijs"}});
    };
    gt.AfterScroll = [this](TDataSet&) { Scrolled(); };

    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GRGetuigschriften"), this);
    FGrid->SetDataSource(FDSLeerlingGetuigschrift);
    layout->addWidget(FGrid, 1);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(S("&Studiebewijs"), this), Veld(this, FDSLeerlingGetuigschrift, "AT_NAAMOFFICIEEL"));
    form->addRow(new QLabel(S("School"), this), Veld(this, FDSLeerlingGetuigschrift, "School"));
    form->addRow(new QLabel(S("Adm. groep"), this), Veld(this, FDSLeerlingGetuigschrift, "AdmGroepOmschrijving"));
    form->addRow(new QLabel(S("&Uitgereikt op"), this), Veld(this, FDSLeerlingGetuigschrift, "GT_DATUMUITGEREIKT"));
    auto* reeks = new QHBoxLayout;
    reeks->addWidget(Veld(this, FDSLeerlingGetuigschrift, "GT_REEKS"));
    FLBeroepscommissie = Named<QLabel>(S("LBeroepscommissie"), S("Beroepscommissie"), this);
    // Starts hidden; Scrolled shows it next to the series when GT_REEKS is 3.
    FLBeroepscommissie->setVisible(false);
    reeks->addWidget(FLBeroepscommissie);
    form->addRow(new QLabel(S("&Reeks"), this), reeks);
    form->addRow(new QLabel(S("&Behaald %"), this), Veld(this, FDSLeerlingGetuigschrift, "GT_BEHAALDPERCENTAGE"));
    form->addRow(new QLabel(S("&Type aanvulling"), this),
                 Fichevelden::TypeAanvulling(this, FDSLeerlingGetuigschrift));
    FLClausulering = Named<QLabel>(S("LClausulering"), S("Aanvulling"), this);
    // Not bound to a field, because the text has two sources: GT_CLAUSULERING of the row or a
    // separately fetched memo. Scrolled fills it.
    FMClausulering = Named<QPlainTextEdit>(S("MClausulering"), this);
    FMClausulering->setReadOnly(true);
    form->addRow(FLClausulering, FMClausulering);
    form->addRow(new QLabel(S("Com&mentaar"), this), Veld(this, FDSLeerlingGetuigschrift, "GT_COMMENTAAR"));
    FCBGunstigAdvies = Named<TQumoDBCheckFlags>(S("CBGunstigAdvies"), this);
    FCBGunstigAdvies->setText(S("Gunstig advies overzitten"));
    FCBGunstigAdvies->Bind(FDSLeerlingGetuigschrift, S("GT_FLAGS"), 0);
    FCBGunstigAdvies->setEnabled(false);
    FCBGunstigAdvies->setVisible(false);
    form->addRow(FCBGunstigAdvies);
    FPKwalificatie = Named<QWidget>(S("PKwalificatie"), this);
    auto* kw = new QHBoxLayout(FPKwalificatie);
    FLKwalificatie = Named<QLabel>(S("LKwalificatie"), FPKwalificatie);
    kw->addWidget(FLKwalificatie);
    FPKwalificatie->setVisible(false);
    form->addRow(FPKwalificatie);
    layout->addLayout(form);
    auto* vreemd = Named<QPushButton>(S("BVreemdeSB"), S("Studiebewijzen uit Discimus"), this);
    connect(vreemd, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { VreemdeSB(); }); });
    layout->addWidget(vreemd);
}

TLLOverzichtGetuigschriftenFrame::~TLLOverzichtGetuigschriftenFrame() = default;

// With `alle` false the list is limited by provider and work date; with true the provider from the
// constructor stays. The 1A1B groups are opened first because opening the certificates can already
// run Scrolled, and Is1A1B answers false while that list is closed.
void TLLOverzichtGetuigschriftenFrame::Initialize(TDataSource* master, TDMQumo*, bool alle)
{
    FCDSAdmGroep1A1B->Open();
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    // The order matters: the set is closed before its provider changes, and FetchParams gets the
    // new provider's parameters before DATUM is filled in.
    if (!alle) {
        gt.Close();
        gt.SetProvName(S("DSPLLVorigeGetuigschriften"));
        gt.FetchParams();
        gt.ParamByName(S("DATUM"))->SetValue(Adminprefs::WerkDatum().date());
    }
    // The pupil may sit further up than the given master, so the source that carries LL_ID is
    // looked up along the chain.
    gt.SetMasterdataSource(TQumoDBForm::FindDataSourceInChain(master, S("LL_ID")), S("LL_ID"));
    if (!gt.Active())
        gt.Open();
    // Needed when the set was already active, since no open then takes place to trigger a scroll;
    // it also puts the panels right for a pupil without certificates.
    Scrolled();
}

// Returns 0 when the set is closed or empty; the report and print methods test for more than 0
// before they read a field of the row.
int TLLOverzichtGetuigschriftenFrame::GT_ID() const
{
    return FCDSLeerlingGetuigschrift->Active() && !FCDSLeerlingGetuigschrift->IsEmpty()
               ? FCDSLeerlingGetuigschrift->FieldByName(S("GT_ID"))->AsInteger()
               : 0;
}

// Opens the list on first use and leaves its cursor on the row found; GetReportFileName relies on
// that position.
bool TLLOverzichtGetuigschriftenFrame::LocateAT_ID(int atID)
{
    if (!FCDSAttestLocate->Active())
        FCDSAttestLocate->Open();
    return FCDSAttestLocate->Locate(S("AT_ID"), atID);
}

QString TLLOverzichtGetuigschriftenFrame::Code() const
{
    return FCDSLeerlingGetuigschrift->Active() && !FCDSLeerlingGetuigschrift->IsEmpty()
               ? FCDSLeerlingGetuigschrift->FieldByName(S("OSB_CODE"))->AsString()
               : QString();
}

// A row without a group counts as not 1A1B. The field is read without checking for a row, so
// callers check first, as Scrolled does.
bool TLLOverzichtGetuigschriftenFrame::Is1A1B() const
{
    const QVariant ag = FCDSLeerlingGetuigschrift->FieldByName(S("LB_ADMGROEP_FK"))->Value();
    return !ag.isNull() && FCDSAdmGroep1A1B->Active() && FCDSAdmGroep1A1B->Locate(S("AG_ID"), ag);
}

QString TLLOverzichtGetuigschriftenFrame::SupplementLabel() const
{
    return FLClausulering->text();
}

QString TLLOverzichtGetuigschriftenFrame::SupplementTekst() const
{
    return FMClausulering->toPlainText();
}

// Asks for the widget's own hidden flag. Qt's isVisible would also be false while a parent is not
// shown, so the answer would depend on the tab or window.
bool TLLOverzichtGetuigschriftenFrame::AdviesZichtbaar() const
{
    return !FCBGunstigAdvies->isHidden();
}

bool TLLOverzichtGetuigschriftenFrame::KwalificatieZichtbaar() const
{
    return !FPKwalificatie->isHidden();
}

// Derives everything that depends on the current row's official code, issue date, group and
// supplement kind. It must set both outcomes of each choice, because the widgets still hold the
// state of the previous row.
void TLLOverzichtGetuigschriftenFrame::Scrolled()
{
    TQumoClientDataSet& gt = *FCDSLeerlingGetuigschrift;
    if (!gt.Active() || gt.IsEmpty()) {
        FMClausulering->clear();
        FCBGunstigAdvies->setVisible(false);
        FPKwalificatie->setVisible(false);
        return;
    }
    FLBeroepscommissie->setVisible(gt.FieldByName(S("GT_REEKS"))->AsInteger() == 3);
    const QString code = Code();
    const QDate datum = gt.FieldByName(S("GT_DATUMUITGEREIKT"))->AsDate();
    const bool vanaf2019 = datum.isValid() && datum >= cSept2019;
    const bool eersteJaar = Is1A1B();
    // Null becomes -1, which matches neither kind 2 nor kind 3, so the label falls back to
    // "Aanvulling".
    const int soort = gt.FieldByName(S("GT_TYPECLAUSULERING"))->IsNull() ? -1
                                                                          : gt.FieldByName(S("GT_TYPECLAUSULERING"))->AsInteger();
    // All three conditions must hold: a 471 issued on 31 August 2019, or for a group outside 1A1B,
    // shows GT_CLAUSULERING instead of the memo.
    const bool specificaties = code == S("471") && vanaf2019 && eersteJaar;
    if (specificaties) {
        FLClausulering->setText(S("Specificaties/Remediëring"));
        // Closed and reopened so that the memo is fetched for this certificate; without it the
        // text of the previous row would remain. No record gives an empty text.
        FCDSSpecificatiesMemo->Close();
        FCDSSpecificatiesMemo->ParamByName(S("GT_ID"))->SetValue(GT_ID());
        FCDSSpecificatiesMemo->Open();
        FMClausulering->setPlainText(
            FCDSSpecificatiesMemo->IsEmpty() ? QString() : FCDSSpecificatiesMemo->FieldByName(S("SPECIFICATIES"))->AsString());
    } else {
        // The code is tested before the kind: a 472 with kind 3 is labelled "Clausulering", while
        // another code with kind 3 is labelled "Modules".
        FLClausulering->setText(code == S("472") ? S("Clausulering")
                                : soort == 3     ? S("Modules")
                                : soort == 2     ? S("Competenties")
                                                 : S("Aanvulling"));
        FMClausulering->setPlainText(gt.FieldByName(S("GT_CLAUSULERING"))->AsString());
    }
    // From the 2019 bound on, a 472 shows the advice in any group; a 471 also needs a 1A1B group
    // and an AT_REEKSPV of 2.
    FCBGunstigAdvies->setVisible((code == S("472") && vanaf2019) ||
                                 (code == S("471") && vanaf2019 && eersteJaar &&
                                  gt.FieldByName(S("AT_REEKSPV"))->AsInteger() == 2));
    const bool kwalificatie = code == S("953") || code == S("952");
    FPKwalificatie->setVisible(kwalificatie);
    if (kwalificatie) {
        // The qualifications are fetched again for the group of this row, and the filter is set
        // each time because the code can change from row to row: 953 keeps kind 0, 952 keeps kind
        // 1.
        FCDSKwalificaties->Close();
        FCDSKwalificaties->ParamByName(S("AG_ID"))->SetValue(gt.FieldByName(S("LB_ADMGROEP_FK"))->Value());
        FCDSKwalificaties->Open();
        FCDSKwalificaties->SetFilter(code == S("953") ? S("(KW_SOORTKWALIFICATIE = 0)") : S("(KW_SOORTKWALIFICATIE = 1)"));
        FCDSKwalificaties->SetFiltered(true);
        // The prompt text stays when the certificate's qualification is null or not found among
        // the filtered rows.
        QString naam = code == S("953") ? S("Selecteer een beroepskwalificatie") : S("Selecteer een deelkwalificatie");
        if (FCDSKwalificaties->Locate(S("KW_ID"), gt.FieldByName(S("GT_KWALIFICATIE_FK"))->Value()))
            naam = FCDSKwalificaties->FieldByName(S("KW_OMSCHRIJVING"))->AsString();
        FLKwalificatie->setText(naam);
    }
}

// The pupil comes from the query parameter and not from a row, so this also works for a pupil
// without certificates. The memo is only displayed; nothing is written back after the dialog
// closes.
void TLLOverzichtGetuigschriftenFrame::VreemdeSB()
{
    FCDSLLMemo->Close();
    FCDSLLMemo->ParamByName(S("LLID"))->SetValue(FCDSLeerlingGetuigschrift->ParamByName(S("LL_ID"))->Value());
    FCDSLLMemo->Open();
    TLLVreemdeSBDialog dlg(nullptr);
    dlg.MVreemdeSB()->setPlainText(FCDSLLMemo->IsEmpty() ? QString() : FCDSLLMemo->FieldByName(S("LM_MEMO"))->AsString());
    dlg.ShowModal();
}

void TLLOverzichtGetuigschriftenFrame::GetReportFileName(const QString& reportName, QString& fileName)
{
    if (reportName != S("Getuigschrift") && reportName != S("Getuigschrift (Duplicaat)"))
        return;
    // GT_ID is tested first so that GT_ATTEST_FK is read only when there is a row. If the type is
    // not found, `fileName` keeps the caller's value.
    if (GT_ID() > 0 && LocateAT_ID(FCDSLeerlingGetuigschrift->FieldByName(S("GT_ATTEST_FK"))->AsInteger()))
        fileName = FCDSAttestLocate->FieldByName(S("AT_FORMULIER"))->AsString();
}

bool TLLOverzichtGetuigschriftenFrame::GetPrintParams(const QString& reportName, QStringList& params)
{
    // Only the plain report asks; the duplicate goes straight on, even with status 3. Any answer
    // other than mrYes returns false before `params` is touched.
    if (reportName == S("Getuigschrift") && GT_ID() > 0 &&
        FCDSLeerlingGetuigschrift->FieldByName(S("GT_SIGNSTATUS"))->AsInteger() == 3) {
        const TModalResult keuze = Qumodlg::QuestionDlg(
            S("Digitaal document gevonden..."),
            S("Er is een digitaal ondertekend document in de kast.\r\nWil je het digitaal document afdrukken of het "
              "studiebewijs zonder digitale handtekening?\r\nDigitaal ondertekende studiebewijzen kunnen afgedrukt "
              "worden vanuit\r\nLeerlingen - Hulpschermen - Evaluatie - Studiebewijzen - Beheer digitaal ondertekende"),
            mtConfirmation, {{mrCancel, S("Sluiten")}, {mrYes, S("Studiebewijs zonder digitale handtekening")}});
        if (keuze != mrYes)
            return false;
    }
    // Appended to whatever the caller already put in the list; for a pupil with id 57 the first
    // entry is "LL_ID=57".
    params << S("LL_ID=") + FCDSLeerlingGetuigschrift->ParamByName(S("LL_ID"))->Value().toString() << S("DSD_ID=-1")
           << S("DAT_ID=-1");
    return true;
}
