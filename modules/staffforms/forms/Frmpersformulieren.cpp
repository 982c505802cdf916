/*
 * Builds the entry screens of the PERS forms: a constructor names the type record, lays out bound
 * fields, look-ups and detail grids, and adds the reports to print. Rules on fields are hung on
 * the dataset's AfterOpen through BijOpenen, since the fields do not outlive a close. Where a
 * screen shows state that is not bound to a field, HoofdingGeopend brings it in line with the
 * loaded record, and change handlers keep it so. Sums, filters and message texts come from
 * Persformregels. Forms with the same layout share one constructor, which gets the caption and the
 * number or variant as arguments.
 */
#include "Frmpersformulieren.h"

#include "Adminprefs.h"
#include "Dlgselectbic.h"
#include "Dmqumoadmin.h"
#include "Schermdelen.h"
#include "checks/Bankiban.h"
#include "widgets/Dmqumo.h"
#include "Persformregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Persformregels;

namespace {

QString Tekst(TDataSet* ds, const char* field)
{
    return ds->FieldByName(S(field))->AsString();
}

// A field's OnChange and OnValidate, set each time the dataset opens (its
// fields are made anew).
void BijOpenen(TQumoClientDataSet* ds, std::function<void(TDataSet&)> hook)
{
    // AfterOpen holds one handler, so a second BijOpenen on the same dataset replaces the first.
    // DagenVolgen and CodesBuitenGrid both go through here: a dataset that needs two of these, or
    // one of them and rules of its own, needs one combined hook.
    ds->AfterOpen = [hook = std::move(hook)](TDataSet& d) { hook(d); };
}

// end - begin + 1 into `dagen` whenever both dates are filled.
void DagenVolgen(TQumoClientDataSet* ds, const char* begin, const char* eind, const char* dagen, bool nulAnders)
{
    // The names are copied into QStrings because the handlers run long after this call has
    // returned.
    const QString b = S(begin), e = S(eind), d = S(dagen);
    BijOpenen(ds, [b, e, d, nulAnders](TDataSet& set) {
        // The row is taken from the changed field, so one handler serves both dates. From 1 March
        // to 3 March gives 3. While a date is missing, nulAnders decides: true writes 0, false
        // leaves the count that was there, for instance one typed by hand.
        const auto bereken = [b, e, d, nulAnders](TField& veld) {
            TDataSet* rij = veld.DataSet();
            const QDate van = rij->FieldByName(b)->AsDate();
            const QDate tot = rij->FieldByName(e)->AsDate();
            if (van.isValid() && tot.isValid())
                rij->FieldByName(d)->SetAsInteger(Dagen(van, tot));
            else if (nulAnders)
                rij->FieldByName(d)->SetAsInteger(0);
        };
        set.FieldByName(b)->OnChange = bereken;
        set.FieldByName(e)->OnChange = bereken;
    });
}

// Code ids are chosen in the look-ups below a grid, never typed in it.
void CodesBuitenGrid(TQumoClientDataSet* ds, QStringList velden)
{
    BijOpenen(ds, [velden = std::move(velden)](TDataSet& set) {
        for (const QString& veld : velden)
            set.FieldByName(veld)->SetVisible(false);
    });
}

QVBoxLayout* Kolom(QWidget* page)
{
    // Gives back the column a page already has, so that several parts can be added to one page in
    // turn. The page must have this kind of layout or none at all: Qt does not install a second
    // layout on a widget.
    if (auto* layout = qobject_cast<QVBoxLayout*>(page->layout()))
        return layout;
    return new QVBoxLayout(page);
}

} // namespace

// --- Pers 1

TPers01Form::TPers01Form(QWidget* parent) : TPersLidHoofdingForm(parent, "PS Pers 1 - Dienststaat")
{
    // The account number, the paired counts and the list of birth dates have rules of their own,
    // set when the dataset opens. The two buttons below fill the same fields as the user would, so
    // the same handlers apply to what they write.
    SetTypeRecord("DSPPers01", "PS1_ID");
    QWidget* page = NieuwePagina("Dienststaat", "TSDienststaat");
    QFormLayout* f = Formulier(page);
    Veld(f, DSType, "PS1_GEBOORTEDATUM", "Geboortedatum", 'D');
    Veld(f, DSType, "PS1_ADRES", "Adres");
    Veld(f, DSType, "PS1_PARTNER", "Partner");
    Code(f, DSType, "PS1_BURGERLIJKESTAAT_FKP", "Burgerlijke staat", "BURG");
    Keuze(f, DSType, "PS1_NATIONALITEIT_FK", "Nationaliteit", Nationaliteiten(), "NA_ID", "NA_OMSCHRIJVING");
    Veld(f, DSType, "PS1_KINDERENTENLASTE", "Kinderen ten laste");
    Veld(f, DSType, "PS1_MINDERVALIDEKINDEREN", "Minder-valide kinderen");
    Veld(f, DSType, "PS1_EXTRATENLASTE", "Extra ten laste");
    Veld(f, DSType, "PS1_MINDERVALIDEN", "Minder validen");
    Veld(f, DSType, "PS1_AANTALASCENDENTEN", "Aantal ascendenten");
    Veld(f, DSType, "PS1_MINDERVALIDEASCENDENTEN", "Minder-valide ascendenten");
    // Kept as a member because it is usable only while the number of ascendants is not 0; the
    // change handler and HoofdingGeopend both switch it.
    EDGeboortedatums = Veld(f, DSType, "PS1_EXTRAGEBOORTEDATUMS", "&Geboortedatums");
    Veld(f, DSType, "PS1_BANKREKENING", "Rekeningnummer");
    Veld(f, DSType, "PS1_BANKREKENINGBIC", "BIC");
    const QIcon flits(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmFlashYellow)));
    auto* iban =
        Named<QPushButton>(S("BIban"), flits, S("Belgisch bankrekeningnummer ingeven en omzetten"), this);
    connect(iban, &QPushButton::clicked, this, Guarded([this] {
                // Without an open dataset or without a row there is nothing to fill in, and the
                // button does nothing.
                if (!CDSType->Active() || CDSType->IsEmpty())
                    return;
                const QString nummer = GetIBANFromBBAN(QString());
                if (nummer.isEmpty())
                    return;
                // Edit is called only from the browsing state: a row already being edited or
                // inserted goes on as it is.
                if (CDSType->State() == dsBrowse)
                    CDSType->Edit();
                // Setting the field sets off its OnChange as well, so the BIC of the converted
                // account is looked up without a further step.
                CDSType->FieldByName(S("PS1_BANKREKENING"))->SetAsString(nummer);
            }));
    f->addRow(iban);
    auto* bic = Named<QPushButton>(S("BBIC"), flits, S("Belgische BIC selecteren uit een lijst"), this);
    connect(bic, &QPushButton::clicked, this, Guarded([this] {
                if (!CDSType->Active() || CDSType->IsEmpty())
                    return;
                TSelectBICForm dialoog(this);
                // The dialog lives on the stack and its BIC is read after it closes. With
                // delete-on-close left on, Qt would delete an object that the stack also destroys.
                dialoog.setAttribute(Qt::WA_DeleteOnClose, false);
                dialoog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
                dialoog.SetBIC(CDSType->FieldByName(S("PS1_BANKREKENINGBIC"))->AsString());
                if (dialoog.ShowModal() != mrOk)
                    return;
                if (CDSType->State() == dsBrowse)
                    CDSType->Edit();
                CDSType->FieldByName(S("PS1_BANKREKENINGBIC"))->SetAsString(dialoog.GetBIC());
            }));
    f->addRow(bic);
    // The whole of each pair is never below its part; an empty count is 0.
    BijOpenen(CDSType, [this](TDataSet& set) {
        // The account is kept compact, shown in groups of four when it is
        // a valid IBAN, checked, and brings its bank's BIC.
        TField* rekening = set.FieldByName(S("PS1_BANKREKENING"));
        // Changes only the text shown. TryCheckIban gives an empty text for an account it accepts;
        // any other content is shown as it is stored, so the user can see and correct it.
        rekening->OnGetText = [](TField& veld, QString& tekst, bool) {
            tekst = veld.AsString();
            if (!tekst.isEmpty() && Bankiban::TryCheckIban(tekst).isEmpty())
                tekst = Bankiban::FormatIban(tekst);
        };
        // Typed spaces go out before the value is stored. The value validated, looked up and saved
        // is therefore the compact one, whatever grouping was on the screen.
        rekening->OnSetText = [](TField& veld, const QString& tekst) { veld.SetAsString(Bankiban::TrimIban(tekst)); };
        rekening->OnValidate = [](TField& veld) {
            if (!veld.AsString().isEmpty())
                Bankiban::CheckIban(veld.AsString());
        };
        // The BIC follows the account only when a code is found. With an emptied account, without
        // the bank data or with an unknown bank, the BIC keeps its value, so one chosen by hand is
        // not wiped.
        rekening->OnChange = [](TField& veld) {
            if (veld.AsString().isEmpty())
                return;
            if (auto* sessie = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
                if (TIBANData* banken = sessie->GetIBanData()) {
                    const QString code = banken->BIBANToBIC(veld.AsString());
                    if (!code.isEmpty())
                        veld.DataSet()->FieldByName(S("PS1_BANKREKENINGBIC"))->SetAsString(code);
                }
        };
        const QList<std::pair<const char*, const char*>> paren = {
            {"PS1_KINDERENTENLASTE", "PS1_MINDERVALIDEKINDEREN"},
            {"PS1_EXTRATENLASTE", "PS1_MINDERVALIDEN"},
            {"PS1_AANTALASCENDENTEN", "PS1_MINDERVALIDEASCENDENTEN"}};
        // In each pair the first name is the whole and the second its part. Another count with the
        // same rule needs only a row here.
        for (const auto& [totaal, deel] : paren) {
            const QString t = S(totaal), d = S(deel);
            // The same check sits on both fields, as either edit can break the pair. It reads both
            // values from the row: with 2 children, a part of 3 is refused, and so is lowering the
            // whole to 1 while the part is 2. Starting from 0 and 0, the whole must be entered
            // first.
            const auto controle = [t, d](TField& veld) {
                TDataSet* rij = veld.DataSet();
                if (!TelpaarGeldig(rij->FieldByName(t)->AsInteger(), rij->FieldByName(d)->AsInteger()))
                    Qumoutils::RaiseClientError(FoutieveWaarde());
            };
            for (const QString& naam : {t, d}) {
                TField* veld = set.FieldByName(naam);
                veld->OnValidate = controle;
                // An emptied count is first set to 0 and the handler then goes on, so emptying the
                // number of ascendants also disables the birth dates and clears them. A count of 0
                // and a filled list of dates can thus not be left together by an edit here.
                veld->OnChange = [this](TField& v) {
                    if (v.IsNull())
                        v.SetAsInteger(0);
                    if (v.FieldName() == S("PS1_AANTALASCENDENTEN")) {
                        const bool ascendenten = v.AsInteger() != 0;
                        EDGeboortedatums->setEnabled(ascendenten);
                        if (!ascendenten)
                            v.DataSet()->FieldByName(S("PS1_EXTRAGEBOORTEDATUMS"))->Clear();
                    }
                };
            }
        }
    });
    // Both detail tables hang on the same key of the type record, PS1_ID, each through its own
    // foreign key.
    AddDetail(NieuwePagina("Getuigschriften", "TSGetuigschriften"), "DSPPers01D1", "PS1D1_ID", "PS1D1_PERS01_FK",
              "PS1_ID", true, "GRGetuigschriften");
    AddDetail(NieuwePagina("Diensten", "TSDiensten"), "DSPPers01D2", "PS1D2_ID", "PS1D2_PERS01_FK", "PS1_ID", true,
              "GRDiensten");
    AddRapport("Pers 1 pagina 1", "pers01_1.arf", true);
    AddRapport("Pers 1 pagina 2", "pers01_2.arf");
}

TPers01Form::~TPers01Form() = default;

void TPers01Form::HoofdingGeopend()
{
    // Loading a record is no change of a field, so the change handler has not set this. Without
    // this step the birth dates would keep the state of the record shown before. Without a row the
    // state is left alone.
    if (CDSType->Active() && !CDSType->IsEmpty())
        EDGeboortedatums->setEnabled(CDSType->FieldByName(S("PS1_AANTALASCENDENTEN"))->AsInteger() != 0);
}

// --- Pers 2

TPers02Form::TPers02Form(QWidget* parent) : TPersLidHoofdingForm(parent, "PS Pers 2 - Kennisgeving opdrachten")
{
    SetTypeRecord("DSPPers02", "PS2_ID");
    QFormLayout* f = Formulier(NieuwePagina("Kennisgeving", "TSKennisgeving"));
    Veld(f, DSType, "PS2_DATUMVORIGE", "Datum vorige", 'D');
    Veld(f, DSType, "PS2_WEKEN", "Weken opstelling");
    Veld(f, DSType, "PS2_GEENOPDRACHTLIJN", "Geen opdrachtlijn", 'C');
    // The list must be closed before its parameter changes and opened again after, or it would
    // still show the diplomas of an earlier staff member. The staff member is read from the header
    // at the moment of the call, not when the screen is built. Both diploma buttons use this one
    // list.
    const auto diplomas = [this] {
        TQumoClientDataSet* lijst = Diplomas();
        lijst->Close();
        lijst->ParamByName(S("PS_ID"))->SetValue(CDSHoofding->FieldByName(S("PR_PERSONEEL_FK"))->Value());
        lijst->Open();
        return true;
    };
    QWidget* diploma1 = Veld(f, DSType, "PS2_ADMDIPLOMA1", "Diploma 1");
    KeuzeKnop(f, Diplomas(), "DP_GETUIGSCHRIFT", "Diploma's", CDSType, "PS2_ADMDIPLOMA1", 80, diploma1, diplomas);
    QWidget* diploma2 = Veld(f, DSType, "PS2_ADMDIPLOMA2", "Diploma 2");
    KeuzeKnop(f, Diplomas(), "DP_GETUIGSCHRIFT", "Diploma's", CDSType, "PS2_ADMDIPLOMA2", 80, diploma2, diplomas);
    // Two controls share the one field PS2_VERMELD and are told apart by the digit.
    Veld(f, DSType, "PS2_VERMELD", "Vermeld adm. groep", '0');
    Veld(f, DSType, "PS2_VERMELD", "Vermeld eenheid", '1');
    QWidget* opdrachten = NieuwePagina("Opdrachten", "TSOpdrachten");
    TDetail lijnen = AddDetail(opdrachten, "DSPPers02D", "PS2D_ID", "PS2D_PERS02_FK", "PS2_ID", true, "GROpdrachten");
    // The codes of the current line.
    auto* codes = new QFormLayout;
    Kolom(opdrachten)->addLayout(codes);
    Code(codes, lijnen.Source, "PS2D_ADMTOESTAND_FKP", "Adm. toestand", "ADTS");
    Code(codes, lijnen.Source, "PS2D_ONDERWIJSVORM_FKP", "Onderwijsvorm", "ONDV");
    Code(codes, lijnen.Source, "PS2D_GRAAD_FKP", "Graad", "KGGR");
    Code(codes, lijnen.Source, "PS2D_LEERJAAR_FKP", "Leerjaar", "KGLG");
    // The four codes are edited in the look-ups above, which follow the current line of the same
    // source; the hidden columns stay fields of the dataset and are saved with the line.
    CodesBuitenGrid(lijnen.DataSet, {S("PS2D_ADMTOESTAND_FKP"), S("PS2D_ONDERWIJSVORM_FKP"), S("PS2D_GRAAD_FKP"),
                                     S("PS2D_LEERJAAR_FKP")});
    auto* adm = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ADTS")));
    auto* ondv = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ONDV")));
    // OnNewRecord holds one handler, so the one already set is kept and called first. Dropping it
    // would lose whatever it fills in; calling it last could overwrite the defaults set here.
    TDataSetNotifyEvent eigen = lijnen.DataSet->OnNewRecord;
    lijnen.DataSet->OnNewRecord = [eigen, adm, ondv](TDataSet& ds) {
        if (eigen)
            eigen(ds);
        // The ids are looked up by code when a line is made, because the line stores ids. A code
        // that is not found gives -1, and then the field is left as it was instead of getting an
        // id that points to nothing.
        const qint64 toestand = adm->IDFromCode(S("4"));
        const qint64 vorm = ondv->IDFromCode(S("NVT"));
        if (toestand != -1)
            ds.FieldByName(S("PS2D_ADMTOESTAND_FKP"))->SetAsLargeInt(toestand);
        if (vorm != -1)
            ds.FieldByName(S("PS2D_ONDERWIJSVORM_FKP"))->SetAsLargeInt(vorm);
        ds.FieldByName(S("PS2D_RES1_FK"))->SetAsInteger(1);
    };
    AddRapport("Pers 2", "pers02.arf", true);
    AddRapport("Pers 2 (CVO)", "pers02osp.arf");
}

TPers02Form::~TPers02Form() = default;

bool TPers02Form::DoBeforePrint(const QString& reportName)
{
    // The inherited check goes first, and its refusal ends the matter without a question. After
    // it, only the report named exactly "Pers 2", whatever its case, asks for confirmation, and
    // only when the school type is tsSocialePromotie. The report "Pers 2 (CVO)" prints without a
    // question. Any answer but Yes stops the printing.
    if (!TPersLidHoofdingForm::DoBeforePrint(reportName))
        return false;
    if (reportName.compare(S("Pers 2"), Qt::CaseInsensitive) != 0 || Adminprefs::TypeSchool() != tsSocialePromotie)
        return true;
    return Qumodlg::MessageDlg(S("Uw voorkeurinstellingen staan op type \"school sociale promotie\". \r\nHet document dat U "
                                 "wil afdrukken heeft de lay-out van de Pers 2 voor een gewone school.\r\nBent U zeker "
                                 "dat U dit wil afdrukken ?"),
                               mtWarning, {mbYes, mbNo}, 0)
           == mrYes;
}

// --- Pers 3

TPers03Form::TPers03Form(QWidget* parent)
    : TPersLidHoofdingForm(parent, "PS Pers 03 - Begin/einde dienstonderbreking")
{
    SetTypeRecord("DSPPers03", "PS3_ID");
    QFormLayout* f = Formulier(NieuwePagina("Dienstonderbreking", "TSDienstonderbreking"));
    Veld(f, DSType, "PS3_BEGINDATUM", "Begindatum", 'D');
    Veld(f, DSType, "PS3_EINDDATUM", "Einddatum", 'D');
    Code(f, DSType, "PS3_ADMTOESTAND_FKP", "Adm. toestand", "ADTS");
    // The staff of the institution, as register number, name and first name.
    TQumoClientDataSet* personeel = Personeelslijst(false, [](TDataSet& ds) {
        // This text becomes the description of a staff member, which the look-ups below show under
        // the name Omschrijving.
        return QStringList{Tekst(&ds, "PS_STAMBOEKNUMMER"), Tekst(&ds, "PS_NAAM"), Tekst(&ds, "PS_VOORNAAM")}.join(u' ');
    });
    auto* scholen = CreateClientDataSet(S("DSPSelectSchool"), S("CDSScholen"));
    scholen->SetReadOnly(true);
    OpenBijLezen(scholen);
    QFormLayout* g = Formulier(NieuwePagina("Instellingen / vervanging van", "TSVervanging"));
    // Three equal groups whose field names differ only in the number: round 1 binds
    // PS3_SCHOOL1_FK, PS3_VERVANGEN1_FK and PS3_WEGENS1. The pointer from qPrintable lasts until
    // the end of its statement, so the helpers must not keep it.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        Keuze(g, DSType, qPrintable(S("PS3_SCHOOL") + n + S("_FK")), qPrintable(S("School ") + n), scholen, "SC_ID",
              "SC_NAAM");
        Keuze(g, DSType, qPrintable(S("PS3_VERVANGEN") + n + S("_FK")), qPrintable(S("Vervanging van ") + n), personeel,
              "PS_ID", "Omschrijving");
        Veld(g, DSType, qPrintable(S("PS3_WEGENS") + n), "wegens");
    }
    AddRapport("Pers 3", "Pers03.arf", true);
}

TPers03Form::~TPers03Form() = default;

// --- Pers 4

TPers04Form::TPers04Form(QWidget* parent) : TPersLidHoofdingForm(parent, "PS Pers 4 - Verzamelstaat ziekte")
{
    SetTypeRecord("DSPPers04", "PS4_ID");
    QFormLayout* f = Formulier(NieuwePagina("Periode", "TSPeriode"));
    Veld(f, DSType, "PS4_BEGINPERIODE", "Begin periode", 'D');
    Veld(f, DSType, "PS4_EINDPERIODE", "Eind periode", 'D');
    Veld(f, DSType, "PS4_VORIGEPERIODE", "Vorige periode", 'D');
    Veld(f, DSType, "PS4_TOTAALVORIGE", "Totaal vorige");
    TDetail periodes = AddDetail(NieuwePagina("Ziekteperiodes", "TSZiekteperiodes"), "DSPPErs04D", "PS4D_ID",
                                 "PS4D_PERS04_FK", "PS4_ID", true, "GRPeriodes");
    // With false, a period that lacks a date keeps the number of days already in the line.
    DagenVolgen(periodes.DataSet, "PS4D_BEGINDATUM", "PS4D_EINDDATUM", "PS4D_DAGEN", false);
    AddRapport("Pers 4", "pers04.arf", true);
}

TPers04Form::~TPers04Form() = default;

// --- Pers 5

TPers05Form::TPers05Form(QWidget* parent)
    : TPersLidHoofdingForm(parent, "PS Pers 5 - Kennisgeving opdrachten korte duur")
{
    SetTypeRecord("DSPPers5", "PS5_ID");
    QFormLayout* f = Formulier(NieuwePagina("Kennisgeving", "TSKennisgeving"));
    Veld(f, DSType, "PS5_BEGINDATUM", "Begindatum opdracht", 'D');
    // A plain label and not a bound field: its text is derived from the begin date and is not
    // stored. The dots stand for a month that is not known yet.
    LMaand = new QLabel(S("../...."), this);
    LMaand->setObjectName(S("LMaand"));
    f->addRow(S("Maand"), LMaand);
    auto* vervangers = CreateClientDataSet(S("DSPSelectVervanger"), S("CDSVervangers"));
    vervangers->SetIndexFieldNames(S("PS_NAAM;PS_VOORNAAM"));
    vervangers->SetReadOnly(true);
    // The candidates depend on the institution and the validity date of the header, and both can
    // change while the screen is open. The list is therefore closed, given both values and opened
    // again at each call.
    const auto open = [this, vervangers] {
        vervangers->Close();
        vervangers->ParamByName(S("IS_ID"))->SetValue(CDSHoofding->FieldByName(S("IS_ID"))->Value());
        vervangers->ParamByName(S("WERKDATUM"))->SetValue(CDSHoofding->FieldByName(S("PR_DATUMGELDIGHEID"))->Value());
        vervangers->Open();
        return true;
    };
    // The buttons list the substitutes by PS_NAAM, but this function supplies the text with the
    // first name added, so that two people with the same surname can be told apart.
    const auto naam = [](TDataSet& ds) { return Tekst(&ds, "PS_NAAM") + u' ' + Tekst(&ds, "PS_VOORNAAM"); };
    QWidget* vervanger1 = Veld(f, DSType, "PS5_PERSONEELSLID1", "Vervanger 1");
    KeuzeKnop(f, vervangers, "PS_NAAM", "Vervanger", CDSType, "PS5_PERSONEELSLID1", 101, vervanger1, open, naam);
    QWidget* vervanger2 = Veld(f, DSType, "PS5_PERSONEELSLID2", "Vervanger 2");
    KeuzeKnop(f, vervangers, "PS_NAAM", "Vervanger", CDSType, "PS5_PERSONEELSLID2", 101, vervanger2, open, naam);
    BijOpenen(CDSType, [this](TDataSet& set) {
        // A begin date of 15 March 2024 shows as 03/2024; an empty date brings the dots back.
        const auto maand = [this](TField& veld) {
            const QDate datum = veld.AsDate();
            LMaand->setText(datum.isValid() ? datum.toString(S("MM/yyyy")) : S("../...."));
        };
        set.FieldByName(S("PS5_BEGINDATUM"))->OnChange = maand;
        // Opening sets off no OnChange, so the handler is called once by hand for the loaded row.
        // Without a row the label keeps its text.
        if (!set.IsEmpty())
            maand(*set.FieldByName(S("PS5_BEGINDATUM")));
    });
    Code(f, DSType, "PS5_ADMTOESTAND_FKP", "ATO", "ADTS");
    QWidget* opdrachten = NieuwePagina("Opdrachten", "TSOpdrachten");
    TDetail lijnen = AddDetail(opdrachten, "DSPPers5D", "PS5D_ID", "PS5D_PERS05_FK", "PS5_ID", true, "GROpdrachten");
    auto* codes = new QFormLayout;
    Kolom(opdrachten)->addLayout(codes);
    Code(codes, lijnen.Source, "PS5D_ONDERWIJSVORM_FKP", "Onderwijsvorm", "ONDV");
    Code(codes, lijnen.Source, "PS5D_VEVO_FKP", "Bekwaamheidsbewijs", "VOVE");
    CodesBuitenGrid(lijnen.DataSet, {S("PS5D_ONDERWIJSVORM_FKP"), S("PS5D_VEVO_FKP")});
    AddRapport("Pers 5", "Pers05.arf", true);
}

TPers05Form::~TPers05Form() = default;

// --- Pers 6

TPers06Form::TPers06Form(QWidget* parent) : TPersLidHoofdingForm(parent, "PS Pers 6 - Persoonlijke toestand")
{
    // All fields sit on one page and in the one type record; there are no detail lines and no
    // rules between the fields.
    SetTypeRecord("DSPPers06", "PS6_ID");
    QFormLayout* f = Formulier(NieuwePagina("Persoonlijke toestand", "TSToestand"));
    Veld(f, DSType, "PS6_WOONPLAATS", "Woonplaats");
    Veld(f, DSType, "PS6_VERBLIJFPLAATS", "Verblijfplaats");
    Veld(f, DSType, "PS6_DIPLOMAS", "Diploma(s)");
    Veld(f, DSType, "PS6_REKENINGNUMMER", "Rekeningnummer");
    Veld(f, DSType, "PS6_KINDERENTENLASTE", "Kinderen ten laste");
    Veld(f, DSType, "PS6_OVERLIJDENSDATUM", "Overlijdensdatum", 'D');
    Veld(f, DSType, "PS6_PARTNER", "Partner");
    Code(f, DSType, "PS6_BURGERLIJKESTAAT_FKP", "Burgerlijke staat", "BURG");
    Code(f, DSType, "PS6_ADMTOESTAND_FKP", "Adm. toestand", "ADTS");
    AddRapport("Pers 6", "pers06.arf", true);
}

TPers06Form::~TPers06Form() = default;

// --- Pers 7

TPers07Form::TPers07Form(QWidget* parent)
    : TPersHoofdingForm(parent, "PS Pers 7 - Verzamellijst ps ter beschikking gesteld wegens ontstentenis van betrekking",
                        false)
{
    SetTypeRecord("DSPPers07", "PS7_ID");
    TDetail lijnen = AddDetail(NieuwePagina("Personeelsleden", "TSPersoneel"), "DSPPers07D", "PS7D_ID",
                               "PS7D_PERS07_FK", "PS7_ID", true, "GRPersoneel");
    TDataSetNotifyEvent eigen = lijnen.DataSet->OnNewRecord;
    // Chained like the one of Pers 2: the handler already present runs first, then a new line
    // starts with "+" in PS7D_AANVRAAG.
    lijnen.DataSet->OnNewRecord = [eigen](TDataSet& ds) {
        if (eigen)
            eigen(ds);
        ds.FieldByName(S("PS7D_AANVRAAG"))->SetAsString(S("+"));
    };
    // Declared outside the block because the hook further down copies this pointer. The assignment
    // has to come before that copy; otherwise the hook would hold a null pointer and fail at its
    // first use.
    TQumoClientDataSet* personeel = nullptr;
    {
        QFormLayout* d = Formulier(NieuwePagina("Diploma's", "TSDiplomas"));
        TQumoClientDataSet* rij = lijnen.DataSet;
        personeel = Personeelslijst(true, [](TDataSet& ds) {
            return PersoneelRegel(Tekst(&ds, "PS_CODE"), Tekst(&ds, "PS_NAAM"), Tekst(&ds, "PS_VOORNAAM"),
                                  Tekst(&ds, "PS_STAMBOEKNUMMER"));
        });
        Keuze(d, lijnen.Source, "PS7D_PERSONEEL_FK", "Personeelslid", personeel, "PS_ID", "Omschrijving");
        // The staff member comes from the current line, not from the header as in Pers 2, since
        // each line of this form is about a person of its own.
        const auto diplomas = [this, rij] {
            TQumoClientDataSet* lijst = Diplomas();
            lijst->Close();
            lijst->ParamByName(S("PS_ID"))->SetValue(rij->FieldByName(S("PS7D_PERSONEEL_FK"))->Value());
            lijst->Open();
            return true;
        };
        QWidget* diploma1 = Veld(d, lijnen.Source, "PS7D_DIPLOMA1", "Diploma 1");
        KeuzeKnop(d, Diplomas(), "DP_GETUIGSCHRIFT", "Diploma's", rij, "PS7D_DIPLOMA1", 50, diploma1, diplomas);
        QWidget* diploma2 = Veld(d, lijnen.Source, "PS7D_DIPLOMA2", "Diploma 2");
        KeuzeKnop(d, Diplomas(), "DP_GETUIGSCHRIFT", "Diploma's", rij, "PS7D_DIPLOMA2", 50, diploma2, diplomas);
    }
    BijOpenen(lijnen.DataSet, [personeel](TDataSet& set) {
        set.FieldByName(S("PS7D_VOLGNUMMER"))->OnValidate = [](TField& veld) {
            // An empty number is allowed; 0 and negative numbers are refused.
            if (!veld.IsNull() && veld.AsInteger() <= 0)
                Qumoutils::RaiseClientError(VolgnummerFout());
        };
        // The line keeps the staff member as the list describes him.
        set.FieldByName(S("PS7D_PERSONEEL_FK"))->OnChange = [personeel](TField& veld) {
            // While the list is closed or the choice is emptied, the text already in
            // PS7D_PERSONEEL stays. The same holds for an id the list does not contain, as the
            // look-up then gives null.
            if (!personeel->Active() || veld.IsNull())
                return;
            const QVariant tekst = personeel->Lookup(S("PS_ID"), veld.Value(), S("Omschrijving"));
            if (!tekst.isNull())
                veld.DataSet()->FieldByName(S("PS7D_PERSONEEL"))->SetAsString(tekst.toString());
        };
    });
    AddRapport("Pers 7", "pers07.arf", true);
    AddRapport("Lege Pers 7", "pers07N.arf");
}

TPers07Form::~TPers07Form() = default;

// --- Pers 8

TPers08Form::TPers08Form(QWidget* parent) : TPersLidHoofdingForm(parent, "PS Pers 8 - Reaffectatie/Wedertewerkstelling")
{
    SetTypeRecord("DSPPers08", "PS8_ID");
    QFormLayout* f = Formulier(NieuwePagina("Breuken", "TSBreuken"));
    // arg puts the number in the name: round 2 binds PS8_BREUK2A as numerator and PS8_BREUK2B as
    // denominator. The four here must agree with the loops in the hook below.
    for (int i = 1; i <= 4; ++i) {
        Veld(f, DSType, qPrintable(S("PS8_BREUK%1A").arg(i)), qPrintable(S("Breuk %1 teller").arg(i)));
        Veld(f, DSType, qPrintable(S("PS8_BREUK%1B").arg(i)), qPrintable(S("Breuk %1 noemer").arg(i)));
    }
    Veld(f, DSType, "PS8_TOTAALBREUKEN", "Totaal breuken");
    BijOpenen(CDSType, [](TDataSet& set) {
        // The total is worked out anew from all four fractions after a change in any of them, not
        // adjusted by the difference, so it does not depend on the order of typing. Empty parts
        // are read as integers like the others and passed on to TotaalBreuken.
        const auto totaal = [](TField& veld) {
            TDataSet* rij = veld.DataSet();
            QList<TBreuk> breuken;
            for (int i = 1; i <= 4; ++i)
                breuken << TBreuk{rij->FieldByName(S("PS8_BREUK%1A").arg(i))->AsInteger(),
                                  rij->FieldByName(S("PS8_BREUK%1B").arg(i))->AsInteger()};
            rij->FieldByName(S("PS8_TOTAALBREUKEN"))->SetAsInteger(TotaalBreuken(breuken));
        };
        const auto noemer = [](TField& veld) {
            // An empty denominator passes, so an unused fraction can stay blank; only a typed 0 is
            // refused.
            if (!veld.IsNull() && veld.AsInteger() == 0)
                Qumoutils::RaiseClientError(NoemerFout());
        };
        for (int i = 1; i <= 4; ++i) {
            set.FieldByName(S("PS8_BREUK%1A").arg(i))->OnChange = totaal;
            TField* b = set.FieldByName(S("PS8_BREUK%1B").arg(i));
            b->OnValidate = noemer;
            b->OnChange = totaal;
        }
    });
    QWidget* page = NieuwePagina("Lijnen", "TSLijnen");
    TCLijnen = new QTabWidget(page);
    TCLijnen->setObjectName(S("TCLijnen"));
    // The tab pages are empty. One grid serves all four tabs, and the tab chosen only changes the
    // filter on its rows.
    for (const char* tab : {"Pers 8", "TBS/OB", "Eigen instelling", "Andere instellingen"})
        TCLijnen->addTab(new QWidget(TCLijnen), S(tab));
    Kolom(page)->addWidget(TCLijnen);
    TDetail lijnen = AddDetail(page, "DSPPers08D", "PS8D_ID", "PS8D_PERS08_FK", "PS8_ID", true, "GRLijnen");
    TDataSetNotifyEvent eigen = lijnen.DataSet->OnNewRecord;
    lijnen.DataSet->OnNewRecord = [this, eigen](TDataSet& ds) {
        if (eigen)
            eigen(ds);
        // A new line takes the number of the current tab as its type. A line added on "Andere
        // instellingen", tab 3, gets type 3, the type that the print parameters below select.
        ds.FieldByName(S("PS8D_TYPEDETAIL"))->SetAsInteger(FTab);
    };
    BijOpenen(lijnen.DataSet, [](TDataSet& set) {
        set.FieldByName(S("PS8D_TOTAALUREN"))->OnValidate = [](TField& veld) {
            // PS8D_TOTAALUREN follows the rule of the denominators: empty is allowed, 0 is not.
            if (!veld.IsNull() && veld.AsInteger() == 0)
                Qumoutils::RaiseClientError(NoemerFout());
        };
    });
    // Connected after the tabs and the detail have been added. QTabWidget already signals a change
    // when it gets its first tab, and at that moment TabGewijzigd would find no detail to filter.
    connect(TCLijnen, &QTabWidget::currentChanged, this, [this](int tab) { RunUserAction([this, tab] { TabGewijzigd(tab); }); });
    AddRapport("Pers 8", "pers08.arf", true);
    AddRapport("Lege Pers 8", "pers08N.arf");
}

TPers08Form::~TPers08Form() = default;

void TPers08Form::HoofdingGeopend()
{
    // Applies the filter of the tab that is showing, as opening the record does not change the tab
    // and so sends no signal.
    TabGewijzigd(TCLijnen->currentIndex());
}

void TPers08Form::TabGewijzigd(int tab)
{
    TQumoClientDataSet* lijnen = Details().at(0).DataSet;
    // A line still being edited is saved before the filter changes under it. If Post raises, the
    // lines below do not run, and FTab and the filter stay those of the earlier tab.
    if (lijnen->State() == dsEdit || lijnen->State() == dsInsert)
        lijnen->Post();
    FTab = tab;
    // The first tab shows the lines of every type. The value -1, which Qt gives when there is no
    // current tab, ends here too.
    if (tab <= 0) {
        lijnen->SetFiltered(false);
        return;
    }
    lijnen->SetFilter(Pers8Filter(tab));
    lijnen->SetFiltered(true);
}

void TPers08Form::DoOnGetPrintParams(QStringList& params)
{
    TPersLidHoofdingForm::DoOnGetPrintParams(params);
    TQumoClientDataSet* lijnen = Details().at(0).DataSet;
    if (!lijnen->Active())
        return;
    // The print needs the lines of type 3 whatever tab is showing, and it borrows the dataset of
    // the grid for that. The filter and its switch are both kept, because on the first tab the
    // filter is off while its text may still be that of an earlier tab.
    const QString filter = lijnen->Filter();
    const bool gefilterd = lijnen->Filtered();
    lijnen->SetFilter(S("PS8D_TYPEDETAIL = 3"));
    lijnen->SetFiltered(true);
    QList<TPers8Lijn> rijen;
    // The rows are gathered as texts first and turned into parameters in one go, in the order in
    // which the dataset gives them.
    for (lijnen->First(); !lijnen->Eof(); lijnen->Next())
        rijen << TPers8Lijn{Tekst(lijnen, "PS8D_SCHOOLNAAM"), Tekst(lijnen, "PS8D_SCHOOLADRES"),
                            Tekst(lijnen, "PS8D_SCHOOLTELFAXEMAIL"), Tekst(lijnen, "PS8D_VAK"),
                            Tekst(lijnen, "PS8D_STATUS"), Tekst(lijnen, "PS8D_VERLOFSTELSEL"),
                            Tekst(lijnen, "PS8D_REAWTW"), Tekst(lijnen, "PS8D_EINDDATUM")};
    params << Pers8Parameters(rijen);
    // Puts back both parts, so that the grid shows the rows of the chosen tab again after
    // printing.
    lijnen->SetFilter(filter);
    lijnen->SetFiltered(gefilterd);
}

// --- Pers 9 and Pers 10

TPersVForm::TPersVForm(QWidget* parent) : TPersVForm(parent, "Pers vacatures", "9") {}

TPersVForm::TPersVForm(QWidget* parent, const char* caption, const char* nummer)
    : TPersHoofdingForm(parent, caption, false)
{
    // Pers 9 and Pers 10 use the same tables and fields; only the caption, the number in one label
    // and the reports differ. A change to this layout therefore touches both screens.
    SetTypeRecord("DSPPersV", "PSV_ID");
    QFormLayout* f = Formulier(NieuwePagina("Vacatures", "TSVacatures"));
    Veld(f, DSType, "PSV_DATUMORIGINEEL", qPrintable(S("Datum originele pers %1").arg(S(nummer))), 'D');
    Veld(f, DSType, "PSV_GEENDETAILS", "Geen details", 'C');
    Code(f, DSType, "PSV_CYCLUS_FKP", "Cyclus", "KGCY");
    TDetail lijnen = AddDetail(NieuwePagina("Vacaturelijnen", "TSVacaturelijnen"), "DSPPersVD", "PSVD_ID",
                               "PSVD_PERSV_FK", "PSV_ID", true, "GRVacatures");
    QFormLayout* d = Formulier(NieuwePagina("Diploma's", "TSDiplomas"));
    TQumoClientDataSet* rij = lijnen.DataSet;
    TQumoClientDataSet* personeel = Personeelslijst(false, [](TDataSet& ds) {
        return Tekst(&ds, "PS_VOORNAAM") + u' ' + Tekst(&ds, "PS_NAAM");
    });
    Keuze(d, lijnen.Source, "PSVD_PERSONEEL_FK", "Personeelslid", personeel, "PS_ID", "Omschrijving");
    // As in Pers 7, the diplomas are those of the staff member on the current line, read again
    // each time.
    const auto diplomas = [this, rij] {
        TQumoClientDataSet* lijst = Diplomas();
        lijst->Close();
        lijst->ParamByName(S("PS_ID"))->SetValue(rij->FieldByName(S("PSVD_PERSONEEL_FK"))->Value());
        lijst->Open();
        return true;
    };
    QWidget* diploma1 = Veld(d, lijnen.Source, "PSVD_DIPLOMA1", "Diploma 1");
    KeuzeKnop(d, Diplomas(), "DP_GETUIGSCHRIFT", "Diploma's", rij, "PSVD_DIPLOMA1", 80, diploma1, diplomas);
    QWidget* diploma2 = Veld(d, lijnen.Source, "PSVD_DIPLOMA2", "Diploma 2");
    KeuzeKnop(d, Diplomas(), "DP_GETUIGSCHRIFT", "Diploma's", rij, "PSVD_DIPLOMA2", 80, diploma2, diplomas);
    const QString n = S(nummer);
    // The file name pads the number to two digits and the report name does not: "9" gives "Pers 9"
    // with pers09.arf and pers09N.arf, "10" gives "Pers 10" with pers10.arf and pers10N.arf.
    AddReportDef(S("Pers ") + n, S("pers%1.arf").arg(n.rightJustified(2, u'0')), true);
    AddReportDef(S("Lege Pers ") + n, S("pers%1N.arf").arg(n.rightJustified(2, u'0')));
}

TPersVForm::~TPersVForm() = default;

TPers09Form::TPers09Form(QWidget* parent)
    : TPersVForm(parent, "PS Pers 9 - Vacatures Betrekkingen waarn kan gereaffecteerd of wedertewerkgesteld worden", "9")
{
}

TPers09Form::~TPers09Form() = default;

TPers10Form::TPers10Form(QWidget* parent)
    : TPersVForm(parent, "PS Pers 10 - Vacatures Betrekkingen waarin kan gereaffecteerd of wedertewerkgesteld worden",
                 "10")
{
}

TPers10Form::~TPers10Form() = default;

// --- Pers 11

TPers11form::TPers11form(QWidget* parent) : TPersHoofdingForm(parent, "PS Pers 11 - Aanvraag immatriculatie", false)
{
    SetTypeRecord("DSPPers11", "PS11_ID");
    // The calculated field is added before a control is bound to it below. It exists in this
    // dataset only and holds the description that GeslachtOmschrijving gives for the stored code.
    CDSType->AddCalcField(S("GeslachtOmschrijving"), TFieldType::ftString, 20);
    CDSType->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("GeslachtOmschrijving"))
            ->SetAsString(GeslachtOmschrijving(ds.FieldByName(S("PS11_GESLACHT"))->AsString()));
    };
    QFormLayout* f = Formulier(NieuwePagina("Immatriculatie", "TSImmatriculatie"));
    Veld(f, DSType, "PS11_GESLACHT", "Geslacht");
    Veld(f, DSType, "GeslachtOmschrijving", "Geslacht (tekst)");
    Veld(f, DSType, "PS11_GEBOORTEDATUM", "Geboortedatum", 'D');
    Veld(f, DSType, "PS11_GEBOORTEDATUMONBEKEND", "Geboortedatum onbekend", 'C');
    Veld(f, DSType, "PS11_GEBOORTEPLAATS", "Geboorteplaats");
    Keuze(f, DSType, "PS11_NATIONALITEIT_FK", "Nationaliteit", Nationaliteiten(), "NA_ID", "NA_OMSCHRIJVING");
    Veld(f, DSType, "PS11_RIJKSREGISTERNUMMER", "Rijksregisternummer");
    BijOpenen(CDSType, [this](TDataSet& set) {
        // The date and its "unknown" mark write to each other. FBezig is set while one handler
        // writes, so that the other one does not answer. Without it, ticking the mark would change
        // the date and the handler of the date would then judge a change the user did not make.
        set.FieldByName(S("PS11_GEBOORTEDATUMONBEKEND"))->OnChange = [this](TField& veld) {
            if (FBezig || veld.AsString() != S("+"))
                return;
            FBezig = true;
            // The guard clears FBezig on every way out, also when setting the date raises. A flag
            // left on would silence both handlers from then on.
            const auto klaar = qScopeGuard([this] { FBezig = false; });
            TField* datum = veld.DataSet()->FieldByName(S("PS11_GEBOORTEDATUM"));
            datum->SetAsDate(OnbekendeGeboortedatum(datum->AsDate()));
        };
        set.FieldByName(S("PS11_GEBOORTEDATUM"))->OnChange = [this](TField& veld) {
            if (FBezig)
                return;
            FBezig = true;
            const auto klaar = qScopeGuard([this] { FBezig = false; });
            TField* onbekend = veld.DataSet()->FieldByName(S("PS11_GEBOORTEDATUMONBEKEND"));
            const QDate datum = veld.AsDate();
            // The mark survives only a date on 1 January. With "+" set, 17 May 1980 turns it to
            // "-", while 1 January 1980 leaves it. An emptied date has month 0 and so gives "-"
            // too. A mark that was still empty becomes "-" for any date.
            if (onbekend->AsString().isEmpty()
                || (onbekend->AsString() == S("+") && !(datum.month() == 1 && datum.day() == 1)))
                onbekend->SetAsString(S("-"));
        };
    });
    AddRapport("Pers 11", "Pers11.arf", true);
}

TPers11form::~TPers11form() = default;

// --- Pers 12

TPers12Form::TPers12Form(QWidget* parent) : TPersLidHoofdingForm(parent, "PS Pers 12 - Cumulatieverklaring")
{
    // The type dataset holds one block per section, and the functions and incomes hang on a block.
    // Choosing a section therefore means filtering three datasets, which Filter does in one place.
    SetTypeRecord("DSPPers12Blok", "PS12B_ID");
    // Blocks are the screen's eight sections: none is deleted.
    CDSType->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    QWidget* page = NieuwePagina("Cumulatie", "TSCumulatie");
    TCSecties = new QTabWidget(page);
    TCSecties->setObjectName(S("TCSecties"));
    // The order of the tabs carries meaning: the index goes to Pers12BlokFilter, and Filter shows
    // the functions only for indexes 0 and 1. The text goes through fromUtf8 because of the accent
    // in one of the names.
    for (const char* sectie : {"Onderwijs/PMS", "Universiteit", "Eredienst", "Openbare sector", "Privé sector",
                               "Pensioen", "Zelfstandige", "Andere"})
        TCSecties->addTab(new QWidget(TCSecties), QString::fromUtf8(sectie));
    Kolom(page)->addWidget(TCSecties);
    // Each section's functions and incomes on sub-tabs of their own.
    TCDetails = new QTabWidget(page);
    TCDetails->setObjectName(S("TCDetails"));
    auto* functiePagina = Named<QWidget>(S("TSFuncties"), TCDetails);
    auto* inkomenPagina = Named<QWidget>(S("TSInkomsten"), TCDetails);
    TCDetails->addTab(functiePagina, S("Fun&cties"));
    TCDetails->addTab(inkomenPagina, S("Ink&omsten"));
    Kolom(page)->addWidget(TCDetails, 1);
    // Functions are added first and incomes second; Filter fetches them as details 0 and 1, so
    // this order must stay.
    TDetail functies = AddDetail(functiePagina, "DSPPers12Functie", "PS12D_ID", "PS12D_PERS12BLOK_FK", "PS12B_ID",
                                 false, "GRFuncties");
    TDetail inkomsten = AddDetail(inkomenPagina, "DSPPers12Inkomen", "PS12I_ID", "PS12I_PERS12BLOK_FK", "PS12B_ID",
                                  false, "GRInkomsten");
    // Deleting a row empties its place instead; the row stays.
    const auto leegmaken = [](TQumoClientDataSet* ds, QStringList velden) {
        // Exchanges the deletion for an edit: the listed fields are cleared and saved, and the
        // exception then keeps the dataset from going on to delete. Post must come before the
        // throw, or the cleared fields would stay in an open edit. The keys are not in the lists,
        // so the row remains tied to its block.
        ds->BeforeDelete = [ds, velden](TDataSet&) {
            ds->Edit();
            for (const QString& veld : velden)
                ds->FieldByName(veld)->Clear();
            ds->Post();
            throw EAbort();
        };
    };
    leegmaken(functies.DataSet, {S("PS12D_PLAATS"), S("PS12D_PRESTATIE"), S("PS12D_BEGINDATUM"), S("PS12D_EINDDATUM"),
                                 S("PS12D_VOLTIJDS"), S("PS12D_NIVEAU"), S("PS12D_FUNCTIE")});
    leegmaken(inkomsten.DataSet, {S("PS12I_INKOMSTEN"), S("PS12I_JAAR"), S("PS12I_KOSTEN"), S("PS12I_AAN"),
                                  S("PS12I_FUNCTIES"), S("PS12I_VAN")});
    // Connected when both details exist, because adding the first tab sends a signal of its own
    // and Filter needs the details.
    connect(TCSecties, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { Filter(); }); });
    AddRapport("Pers 12", "pers12.arf", true);
}

TPers12Form::~TPers12Form() = default;

void TPers12Form::HoofdingGeopend()
{
    Filter();
}

void TPers12Form::Filter()
{
    if (!CDSType->Active())
        return;
    // The block is filtered first, as its id is needed for the other two filters. A section
    // without a block gives -1, and the filters of the functions and incomes are then made for
    // that number, not for the block shown before.
    CDSType->SetFilter(Pers12BlokFilter(TCSecties->currentIndex()));
    CDSType->SetFiltered(true);
    const qint64 blok = CDSType->IsEmpty() ? -1 : CDSType->FieldByName(S("PS12B_ID"))->AsLargeInt();
    TQumoClientDataSet* functies = Details().at(0).DataSet;
    TQumoClientDataSet* inkomsten = Details().at(1).DataSet;
    functies->SetFilter(Pers12FunctieFilter(blok));
    functies->SetFiltered(true);
    inkomsten->SetFilter(Pers12InkomenFilter(blok));
    inkomsten->SetFiltered(true);
    // Functions go with the first two sections only.
    const bool metFuncties = TCSecties->currentIndex() < 2;
    TCDetails->setTabVisible(0, metFuncties);
    // With the functions hidden, the incomes are the only sub-tab left, so they are brought to the
    // front. Going back to one of the first two sections shows the functions tab again but does
    // not select it.
    if (!metFuncties)
        TCDetails->setCurrentIndex(1);
}

// --- Pers 13 and Pers 14

TPersVBForm::TPersVBForm(QWidget* parent) : TPersVBForm(parent, "Pers Vaste benoeming - gemeenschappelijk deel") {}

TPersVBForm::TPersVBForm(QWidget* parent, const char* caption) : TPersLidHoofdingForm(parent, caption)
{
    // Pers 13 and Pers 14 share this layout and the tables behind it; they add only their caption
    // and reports.
    SetTypeRecord("DSPPersVB", "PV_ID");
    QFormLayout* f = Formulier(NieuwePagina("Benoeming", "TSBenoeming"));
    // Both controls work on PV_OPTIES, the digit telling them apart.
    Veld(f, DSType, "PV_OPTIES", "Be&noemd in vast verband", '0');
    Veld(f, DSType, "PV_OPTIES", "M&uteert naar de instelling", '1');
    TDetail lijnen = AddDetail(NieuwePagina("Instellingen", "TSInstellingen"), "DSPPersVBDetail", "PVD_ID",
                               "PVD_PERSVB_FK", "PV_ID", true, "GRInstellingen");
    // With true, a line without both dates gets 0 days, where Pers 4 would leave the earlier
    // number. Clearing a date thus takes its days away.
    DagenVolgen(lijnen.DataSet, "PVD_BEGINDATUM", "PVD_EINDDATUM", "PVD_AANTALDAGEN", true);
}

TPersVBForm::~TPersVBForm() = default;

TPers13Form::TPers13Form(QWidget* parent)
    : TPersVBForm(parent, "PS Pers 13 - Mededeling vaste benoeming - aanwijzing - mutatie")
{
    AddRapport("Pers 13", "pers13.arf", true);
}

TPers13Form::~TPers13Form() = default;

TPers14Form::TPers14Form(QWidget* parent)
    : TPersVBForm(parent, "PS Pers 14 - Mededeling van vaste benoeming - affectatie - mutatie")
{
    AddRapport("Pers 14", "pers14.arf", true);
    AddRapport("Lege Pers 14", "Pers14N.arf");
}

TPers14Form::~TPers14Form() = default;

// --- Pers 15

TPers15Form::TPers15Form(QWidget* parent) : TPersLidHoofdingForm(parent, "PS Pers 15 - Pensioenaanvraag")
{
    SetTypeRecord("DSPPers15", "PS15_ID");
    // After the deletion there is nothing left to show, so the screen closes.
    CDSType->AfterDelete = [this](TDataSet&) { CloseForm(); };
    QFormLayout* f = Formulier(NieuwePagina("Pensioen", "TSPensioen"));
    const char* opties[] = {"&Hoofdambt", "&Bijbetrekking", "&Rustpensioen", "Voortijdig &pensioen",
                            "&Uitgesteld rustpensioen", "&Ambtshalve pensionering",
                            "Prestaties voor 19&83 hoger dan gemiddelde ema"};
    // The place of a text in the array is its digit: "Voortijdig &pensioen" is at index 3 and gets
    // '3'. Moving a text would tie it to another option of records already stored, and adding one
    // means raising the limit of 7 as well.
    for (int i = 0; i < 7; ++i)
        Veld(f, DSType, "PS15_OPTIES", opties[i], char('0' + i));
    Veld(f, DSType, "PS15_PENSIOENDATUM", "Pensioendatum", 'D');
    AddRapport("Pers 15", "pers15.arf", true);
}

TPers15Form::~TPers15Form() = default;

// --- Pers 16 and Pers 16bis

TPers16Form::TPers16Form(QWidget* parent) : TPers16Form(parent, "PS Pers 16 - Afwezigheidsattest", false) {}

TPers16Form::TPers16Form(QWidget* parent, const char* caption, bool bis)
    : TPersLidHoofdingForm(parent, caption), FBis(bis)
{
    // One constructor makes both Pers 16 and Pers 16bis. The flag chooses the texts, the report
    // and the wording of the mail; the tables and fields are the same.
    SetTypeRecord("DSPPers16", "PS16_ID");
    CDSType->AfterDelete = [this](TDataSet&) { CloseForm(); };
    // A separate read-only dataset for the address of the staff member, opened by HoofdingGeopend.
    // It is not part of what the screen saves.
    CDSExtra = CreateClientDataSet(S("DSPPers16Extra"), S("CDSExtra"));
    CDSExtra->SetReadOnly(true);
    QFormLayout* f = Formulier(NieuwePagina(bis ? "Medische controle" : "Afwezigheid", "TSAfwezigheid"));
    Veld(f, DSType, "PS16_OPTIES", "Pers 1&6 reeds ontvangen", '0');
    Veld(f, DSType, "PS16_OPTIES", "Eer&ste attest", '1');
    Veld(f, DSType, "PS16_OPTIES", "Mag &woonst verlaten", '2');
    Veld(f, DSType, "PS16_BEGINDATUM", "Van", 'D');
    Veld(f, DSType, "PS16_EINDDATUM", "Tot en met", 'D');
    Veld(f, DSType, "PS16_VERBLIJFADRES", "Verblijfadres");
    // The address lines are plain read-only boxes, because their text is put together from several
    // fields and cannot be written back.
    EDStraat = new QLineEdit(this);
    EDStraat->setObjectName(S("EDStraat"));
    EDStraat->setReadOnly(true);
    f->addRow(S("Straat"), EDStraat);
    EDGemeente = new QLineEdit(this);
    EDGemeente->setObjectName(S("EDGemeente"));
    EDGemeente->setReadOnly(true);
    f->addRow(S("Gemeente"), EDGemeente);
    CBFormulierMailen = new QCheckBox(bis ? S("Pers document 16bis mailen") : S("Afwezigheidsattest mailen"), this);
    CBFormulierMailen->setObjectName(S("CBFormulierMailen"));
    CBCertimedMailen = new QCheckBox(S("Document Certimed mailen"), this);
    CBCertimedMailen->setObjectName(S("CBCertimedMailen"));
    CBTweedeBlad = new QCheckBox(S("Ook 2de blad"), this);
    CBTweedeBlad->setObjectName(S("CBTweedeBlad"));
    BMailen = new QPushButton(S("&Mailen"), this);
    BMailen->setObjectName(S("BMailen"));
    f->addRow(CBFormulierMailen);
    f->addRow(CBCertimedMailen);
    f->addRow(CBTweedeBlad);
    f->addRow(BMailen);
    // Only these two boxes are watched. CBTweedeBlad is left out: UpdateMailen itself changes it,
    // and nothing else depends on it.
    for (QCheckBox* box : {CBFormulierMailen, CBCertimedMailen})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateMailen(); });
    connect(BMailen, &QPushButton::clicked, this, Guarded([this] { Mailen(); }));
    // Sets the starting state: with neither box ticked, the button and the second sheet are off.
    // All four controls must exist by now.
    UpdateMailen();
    // The name is kept because Mailen asks for the attachment by it. It has to be the name under
    // which the report is added on the next line; "Medisch attest" is likewise spelled the same in
    // both places.
    FRapport = bis ? S("Pers 16bis") : S("Pers 16 (Afwezigheidsattest)");
    AddReportDef(FRapport, bis ? S("pers16b.arf") : S("pers16.arf"), true);
    AddReportDef(S("Medisch attest"), S("Pers16T.arf"));
    FMailer = Screenmailer::Create(*this);
}

TPers16Form::~TPers16Form() = default;

void TPers16Form::UpdateMailen()
{
    BMailen->setEnabled(CBFormulierMailen->isChecked() || CBCertimedMailen->isChecked());
    CBTweedeBlad->setEnabled(CBCertimedMailen->isChecked());
    // The second sheet goes with the Certimed document. A tick left behind in a disabled box would
    // still reach the print parameters, so it is taken away.
    if (!CBCertimedMailen->isChecked())
        CBTweedeBlad->setChecked(false);
}

void TPers16Form::HoofdingGeopend()
{
    // Closed, given the staff member of the header and opened again, so that the address belongs
    // to the record now showing.
    CDSExtra->Close();
    CDSExtra->ParamByName(S("PR_PERSONEEL_FK"))->SetValue(CDSHoofding->FieldByName(S("PR_PERSONEEL_FK"))->Value());
    CDSExtra->Open();
    if (CDSExtra->IsEmpty()) {
        // Without an address the boxes are emptied; otherwise they would keep that of the staff
        // member shown before.
        EDStraat->clear();
        EDGemeente->clear();
        return;
    }
    EDStraat->setText(StraatNrBus(Tekst(CDSExtra, "PA_STRAAT"), Tekst(CDSExtra, "PA_STRAATNR"), Tekst(CDSExtra, "PA_STRAATBUS")));
    EDGemeente->setText(GemeentePostcode(Tekst(CDSExtra, "GM_POSTNUMMER"), Tekst(CDSExtra, "GM_DEELGEMEENTE")));
}

void TPers16Form::DoOnGetPrintParams(QStringList& params)
{
    TPersLidHoofdingForm::DoOnGetPrintParams(params);
    // Added to the inherited parameters whichever report is printed, always as true or false, so
    // the choice is passed on explicitly also when the box is off.
    params << S("DrukTweedeBlad=") + (CBTweedeBlad->isChecked() ? S("true") : S("false"));
}

void TPers16Form::Mailen()
{
    const bool formulier = CBFormulierMailen->isChecked();
    const bool certimed = CBCertimedMailen->isChecked();
    // The button is disabled in this case, but the method does not count on that.
    if (!formulier && !certimed)
        return;
    const TMailTekst tekst = Pers16MailTekst(FBis, formulier, certimed);
    TCursorGuard cursor;
    TQumoMassMailer& mailer = *FMailer;
    // Tells the catch block whether a sending has been started. An error in opening the data or
    // loading the settings comes before that, and there is then nothing to stop.
    bool gestart = false;
    try {
        OpenPers();
        // Leaves only rows with an address. When none is left, the method ends before the mailer
        // is started, without a mail and without a message.
        CDSHoofding->SetFilter(S("PS_EMAIL is not null and PS_EMAIL <> ''"));
        CDSHoofding->SetFiltered(true);
        // Lifts the filter on every way out of the try block, also on the early return. After an
        // exception it runs before the handler, so the header is complete again by the time the
        // message shows.
        const auto filterUit = qScopeGuard([this] {
            CDSHoofding->SetFiltered(false);
            CDSHoofding->SetFilter(QString());
        });
        if (CDSHoofding->IsEmpty())
            return;
        mailer.SetSettings(Screenmailer::LoadSettings());
        mailer.StartSending();
        gestart = true;
        const QString naam = Tekst(CDSHoofding, "PS_NAAM");
        const QString voornaam = Tekst(CDSHoofding, "PS_VOORNAAM");
        mailer.Addrecipient(Tekst(CDSHoofding, "PS_EMAIL"), voornaam, naam, true);
        mailer.SetSubject(tekst.Onderwerp + u' ' + naam.trimmed() + u' ' + voornaam.trimmed());
        mailer.SetBody({S("Beste,"), QString(),
                        S("Gelieve in bijlage %1 te vinden voor %2 %3").arg(tekst.Onderwerp, naam.trimmed(), voornaam.trimmed()),
                        QString()});
        // Each ticked box adds its own attachment, so both documents can go in one mail. The file
        // name carries the name of the staff member, which the mailer gets as a finished text.
        if (formulier)
            mailer.CreateAtt(FRapport, S("PDF"), true, S("per"), Pers16Bijlage(FRapport, naam, voornaam));
        if (certimed)
            mailer.CreateAtt(S("Medisch attest"), S("PDF"), true, S("per"), S("Certimed-%1-%2.pdf").arg(naam, voornaam));
        mailer.ShowExample(false, false);
        // The mail goes out only after the user has confirmed the example. The result is shown and
        // the sending is closed in either case, so that a refusal also ends what StartSending
        // began.
        if (mailer.ExampleConfirmed())
            mailer.SendMail();
        mailer.ShowMailResult(S("Documenten_") + tekst.Resultaat);
        mailer.StopSending();
    } catch (const std::exception& e) {
        // Closes a sending that was started before the error is shown. The exception stops here:
        // the user gets its text, and the caller sees a normal return.
        if (gestart)
            mailer.StopSending();
        Qumodlg::MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK}, 0);
    }
}

TPers16bisForm::TPers16bisForm(QWidget* parent)
    : TPers16Form(parent, "PS Pers 16Bis - AAnvraagformulier tot medische controle", true)
{
}

TPers16bisForm::~TPers16bisForm() = default;

// --- Pers 18

TPers18Form::TPers18Form(QWidget* parent) : TPersHoofdingForm(parent, "PS Pers 18 - Verzamelstaat persen 8", false)
{
    SetTypeRecord("DSPPers18", "PS18_ID");
    // Every dataset but the header takes new rows here.
    CDSType->BeforeInsert = nullptr;
    CDSType->AfterDelete = nullptr;
    // The rows of the type dataset are themselves the lines of this form, so the user adds and
    // deletes them freely. The handlers for inserting and deleting are therefore taken off, and
    // each new row is tied to the header by the id from PrID. Without that link a row would belong
    // to no document.
    CDSType->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("PS18_PERS_FK"))->SetValue(PrID());
    };
    QWidget* page = NieuwePagina("Persen 8", "TSPersen8");
    // The grid sits directly on the type source; there is no detail table under it, as there is on
    // most screens with lines.
    auto* grid = Schermdelen::Grid(page, "GRPersen8", DSType);
    Kolom(page)->addWidget(grid);
    AddRapport("Pers 18", "Pers18.arf", true);
}

TPers18Form::~TPers18Form() = default;

// --- Pers 19bis

TPers19BisForm::TPers19BisForm(QWidget* parent) : TPersHoofdingForm(parent, "PS Pers 19 bis document", false)
{
    SetTypeRecord("DSPPers19Bis", "P19B_ID");
    // The type record is single here, unlike in Pers 18, so deleting it closes the screen.
    CDSType->AfterDelete = [this](TDataSet&) { CloseForm(); };
    QFormLayout* f = Formulier(NieuwePagina("Pers 19bis", "TSPers19bis"));
    Veld(f, DSType, "P19B_OPDRACHTENVANAF", "Opdrachten vanaf", 'D');
    QWidget* pagina = NieuwePagina("Personeelsleden", "TSPersoneel");
    TDetail lijnen = AddDetail(pagina, "DSPPers19BisDetails", "P19BD_ID", "P19BD_PERS19BIS_FK", "P19B_ID", true,
                               "GRPersoneel");
    // The lines are sorted by the stored description and not by the id. Choosing another staff
    // member rewrites that field below, so the line can move to another place in the list.
    lijnen.DataSet->SetIndexFieldNames(S("P19BD_PERSONEELDESCRIPTION"));
    TQumoClientDataSet* personeel = Personeelslijst(true, [](TDataSet& ds) {
        return PersoneelRegel(Tekst(&ds, "PS_CODE"), Tekst(&ds, "PS_NAAM"), Tekst(&ds, "PS_VOORNAAM"),
                              Tekst(&ds, "PS_STAMBOEKNUMMER"));
    });
    // The look-up shares the page of the lines: Kolom gives the page's column, and the staff
    // member chosen here goes into the current line.
    QFormLayout* g = new QFormLayout;
    Kolom(pagina)->addLayout(g);
    Keuze(g, lijnen.Source, "P19BD_PERSONEEL_FK", "Personeelslid", personeel, "PS_ID", "Omschrijving");
    BijOpenen(lijnen.DataSet, [personeel](TDataSet& set) {
        set.FieldByName(S("P19BD_PERSONEEL_FK"))->OnChange = [personeel](TField& veld) {
            // The rule of Pers 7 again: no open list, no choice or an unknown id leaves the
            // description as it was. The description is stored with the line, so it is still there
            // when the list no longer holds the person.
            if (!personeel->Active() || veld.IsNull())
                return;
            const QVariant tekst = personeel->Lookup(S("PS_ID"), veld.Value(), S("Omschrijving"));
            if (!tekst.isNull())
                veld.DataSet()->FieldByName(S("P19BD_PERSONEELDESCRIPTION"))->SetAsString(tekst.toString());
        };
    });
    AddRapport("pers19bis", "pers19b.arf", true);
    AddRapport("Lege Pers 19 Bis", "Pers19bN.arf");
}

TPers19BisForm::~TPers19BisForm() = default;
