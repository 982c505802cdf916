/*
 * Runs the identification page of the enrolment wizard, from an empty form to a filled row in the
 * Cursist dataset. InitFrame opens the look-up lists and works out the defaults, LoadData fills
 * the editors from the dataset or from the HVN record, and a search then either picks an existing
 * participant or lets the user enter a new one. FCursistIdentified carries that outcome and gates
 * the Next button and the search button. CheckData stops on the first error by raising, and
 * SaveData writes the editors back and records in FCursistChanged whether personal data differ.
 * Editor reactions keep dependent fields in step: national number with birth date and gender,
 * postcode with municipality, bank account with BIC.
 */
#include "Fravwocursist.h"

#include "Dlgvwocopyuniekpersoon.h"
#include "Adminprefs.h"
#include "Dlgselectbic.h"
#include "Dlgvwosearchcursist.h"
#include "Pickerbasis.h"
#include "Vwogeboorteplaats.h"
#include "checks/Bankiban.h"
#include "checks/Insz.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "Dmqumoadmin.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "devices/Eidcard.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// PrepareCursist passes this job type to the server and SaveData writes it into j_jobtype of a new
// row, so both have to keep using the same value for the row to belong to the prepared job.
constexpr int cJobInschrijfwizard = 347;
// The order is the combo box index that the gender conversions use: 0, 1 and 2. The first letters
// matter too, because GeslachtCode stores just that letter, so renaming or reordering an item
// changes what is written to the row.
const char* const cGeslachten[] = {"Man", "Vrouw", "Onbekend"};

// The shift is done on a 64-bit one because a plain int cannot hold 1 shifted by 31 as a positive
// value. Bit(31) gives 2147483648 here.
qint64 Bit(int bit) { return qint64(1) << bit; }

// Also works when the flags come from a negative 32-bit column: the value -2147483648, widened to
// 64 bits, still has bit 31 set, so HeeftBit(waarde, 31) is true.
bool HeeftBit(qint64 waarde, int bit) { return (waarde & Bit(bit)) != 0; }

// A date as the checks write it: "dd/mm/yyy" writes the year in four digits.
QString Datum(const QDate& date) { return date.toString(S("dd/MM/yyyy")); }

// A municipality control that shows nothing counts as id 0.
qint64 GemeenteID(const TQumoLookupEdit* control)
{
    return control->GetLookupID() > 0 ? control->GetLookupID() : 0;
}

} // namespace

// Builds the four groups first and connects the signals last, so that the reactions find their
// editors in place. It opens no dataset; that waits for InitFrame, and until then the look-up
// editors have no list.
TVWOInsCursistFrame::TVWOInsCursistFrame(QWidget* parent) : TVWOInschrijvingFrame(parent)
{
    setObjectName(S("TVWOInsCursistFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* titel = Named<QLabel>(S("LTitel"), Titel(), this);
    layout->addWidget(titel);

    // A maxLength of 0 leaves the editor at Qt's own limit. Where a length is given, SaveData cuts
    // the text to the same length again, so a changed limit, such as 50 for the names or 15 for
    // the telephone numbers, has to be changed in both places.
    const auto edit = [this](const char* name, int maxLength = 0) {
        auto* e = Named<QLineEdit>(S(name), this);
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    const auto gemeente = [this](const char* name) {
        auto* g = Named<TQumoLookupEdit>(S(name), this);
        return g;
    };
    // A row whose field is a layout: its label's shortcut goes to the editor.
    const auto buddy = [](QFormLayout* form, QLayout* row, QWidget* editor) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(row)))
            label->setBuddy(editor);
    };
    const auto bold = [](QFormLayout* form, QWidget* field) {
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(field))) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
    };

    // Personalia
    GBPersonalia = new QGroupBox(S("Personalia"), this);
    GBPersonalia->setObjectName(S("GBPersonalia"));
    auto* personalia = new QFormLayout(GBPersonalia);
    ERijksregisterNr = edit("ERijksregisterNr");
    CBRRgeweigerd = NewCheckBox("CBRRgeweigerd", "Cursist weigert INSZ mee te delen");
    EGeboortedatum = Basescreens::DateBox(this, S("EGeboortedatum"));
    CBOngekendeGeboortedatum = NewCheckBox("CBOngekendeGeboortedatum", "Ongekend");
    SBCardReader = new QToolButton(this);
    SBCardReader->setObjectName(S("SBCardReader"));
    SBCardReader->setText(S("ID kaart"));
    // Without a card reader the card dialog tells the user so.
    SBCardReader->setToolTip(S("Identiteitskaart lezen"));
    ASearch = new QAction(S("&Zoeken met deze gegevens"), this);
    ASearch->setObjectName(S("ASearch"));
    BSearch = new QPushButton(ASearch->text(), this);
    BSearch->setObjectName(S("BSearch"));
    ACompare = new QAction(S("Vergelijk fiche - uniek persoon"), this);
    ACompare->setObjectName(S("ACompare"));
    bCompare = new QPushButton(ACompare->text(), this);
    bCompare->setObjectName(S("bCompare"));
    personalia->addRow(S("INSZ n&ummer"), ERijksregisterNr);
    personalia->addRow(QString(), CBRRgeweigerd);
    auto* geboorte = new QHBoxLayout;
    geboorte->addWidget(EGeboortedatum);
    geboorte->addWidget(CBOngekendeGeboortedatum);
    personalia->addRow(S("&Geboortedatum"), geboorte);
    buddy(personalia, geboorte, EGeboortedatum);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(SBCardReader);
    knoppen->addWidget(BSearch);
    knoppen->addWidget(bCompare);
    personalia->addRow(knoppen);
    layout->addWidget(GBPersonalia);
    // Row 2 is the birth date, after the number (row 0) and the refusal box (row 1). The index
    // depends on the order of the addRow calls above. A row added with an empty caption gets no
    // label item, so pointing this at row 1 would call widget() on a null pointer.
    if (auto* label = qobject_cast<QLabel*>(personalia->itemAt(2, QFormLayout::LabelRole)->widget())) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }

    // Contactgegevens
    GBContact = new QGroupBox(S("Contactgegevens"), this);
    GBContact->setObjectName(S("GBContact"));
    auto* contact = new QFormLayout(GBContact);
    ENaam = edit("ENaam", 50);
    EVoornaam = edit("EVoornaam", 50);
    EAndereVoornamen = edit("EAndereVoornamen", 50);
    CBGeslacht = new QComboBox(this);
    CBGeslacht->setObjectName(S("CBGeslacht"));
    for (const char* g : cGeslachten)
        CBGeslacht->addItem(S(g));
    // A combo box selects its first item as soon as one is added, so the choice is cleared
    // explicitly. Without this an untouched form would claim "Man"; with no choice GeslachtCode
    // gives "O".
    CBGeslacht->setCurrentIndex(-1);
    EStraat = edit("EStraat");
    ENr = edit("ENr", 5);
    EBus = edit("EBus", 4);
    SCAdresPostCode = gemeente("SCAdresPostCode");
    SCAdresGemeente = gemeente("SCAdresGemeente");
    ETelefoon = edit("ETelefoon", 15);
    EGSM = edit("EGSM", 15);
    EEmail = edit("EEmail");
    ENOODTELEFOON = edit("ENOODTELEFOON");
    LEMoedertaal = gemeente("LEMoedertaal");
    LENoodtelefoonBij = gemeente("LENoodtelefoonBij");
    contact->addRow(S("&Naam"), ENaam);
    contact->addRow(S("Voorn&aam"), EVoornaam);
    contact->addRow(S("Andere Voornamen"), EAndereVoornamen);
    contact->addRow(S("Gesla&cht"), CBGeslacht);
    contact->addRow(S("Moe&dertaal"), LEMoedertaal);
    contact->addRow(S("St&raat"), EStraat);
    auto* nummer = new QHBoxLayout;
    nummer->addWidget(new QLabel(S("Nr"), this));
    nummer->addWidget(ENr);
    auto* bus = new QLabel(S("B&us"), this);
    nummer->addWidget(bus);
    nummer->addWidget(EBus);
    bus->setBuddy(EBus);
    contact->addRow(QString(), nummer);
    contact->addRow(S("&Postcode"), SCAdresPostCode);
    contact->addRow(S("Gemeen&te"), SCAdresGemeente);
    contact->addRow(S("Tele&foon"), ETelefoon);
    contact->addRow(S("G&SM"), EGSM);
    contact->addRow(S("Ema&il"), EEmail);
    auto* nood = new QHBoxLayout;
    nood->addWidget(ENOODTELEFOON);
    nood->addWidget(new QLabel(S("Bij"), this));
    nood->addWidget(LENoodtelefoonBij);
    contact->addRow(S("Nood&telefoon"), nood);
    buddy(contact, nood, ENOODTELEFOON);
    bold(contact, ENaam);
    bold(contact, EVoornaam);
    layout->addWidget(GBContact);

    // Andere
    GBAndere = new QGroupBox(S("Andere"), this);
    GBAndere->setObjectName(S("GBAndere"));
    auto* andere = new QFormLayout(GBAndere);
    SCGebPostcode = gemeente("SCGebPostcode");
    SCGebGemeente = gemeente("SCGebGemeente");
    LENationaliteit = gemeente("LENationaliteit");
    LEVerblijfsdocument = gemeente("LEVerblijfsdocument");
    ENummerplaat = edit("ENummerplaat");
    CBCarpool = NewCheckBox("CBCarpool", "Carpooling");
    CBmailling = NewCheckBox("CBmailling", "In mailling?");
    CBPloegen = NewCheckBox("CBPloegen", "Ploegensysteem");
    CBRVAC98 = NewCheckBox("CBRVAC98", "RVA C98");
    CBTrajectbegeleidingContacteren =
        NewCheckBox("CBTrajectbegeleidingContacteren", "Trajectbegeleiding contacteren");
    CBAlarmInschrijfWizard = NewCheckBox("CBAlarmInschrijfWizard", "Adm. alarm in inschrijfwizard");
    cmbToestemmingPub = new QComboBox(this);
    cmbToestemmingPub->setObjectName(S("cmbToestemmingPub"));
    // The index has a meaning elsewhere: ResetData maps the default onto 0 or 1, and SaveData sets
    // the consent bit for index 0 and clears it for index 1. Keep the two items in this order.
    cmbToestemmingPub->addItem(S("Toestemming"));
    cmbToestemmingPub->addItem(S("Geen toestemming"));
    DEVerblijfGeldigTot = Basescreens::DateBox(this, S("DEVerblijfGeldigTot"));
    EBanknummer = edit("EBanknummer");
    EBIC = edit("EBIC");
    SBBBAN = new QToolButton(this);
    SBBBAN->setObjectName(S("SBBBAN"));
    SBBBAN->setText(S("BBAN"));
    SBBBAN->setToolTip(S("Omzetting Belgisch bankrekeningnummer naar IBAN"));
    SBSelectBIC = new QToolButton(this);
    SBSelectBIC->setObjectName(S("SBSelectBIC"));
    SBSelectBIC->setText(S("..."));
    SBSelectBIC->setToolTip(S("BIC code opzoeken"));
    LEWerkSituatie = gemeente("LEWerkSituatie");
    LEArbeidsStatuut = gemeente("LEArbeidsStatuut");
    LEDiplomaSOStatus = gemeente("LEDiplomaSOStatus");
    LEHoogsteDiploma = gemeente("LEHoogsteDiploma");
    SCLandDiploma = gemeente("SCLandDiploma");
    andere->addRow(S("Nationa&liteit"), LENationaliteit);
    andere->addRow(S("Gebo&ortegemeente"), SCGebPostcode);
    andere->addRow(S("Ge&meente"), SCGebGemeente);
    andere->addRow(S("Nummerplaat"), ENummerplaat);
    for (QCheckBox* c : {CBCarpool, CBmailling, CBPloegen, CBRVAC98, CBTrajectbegeleidingContacteren,
                         CBAlarmInschrijfWizard})
        andere->addRow(QString(), c);
    andere->addRow(S("Publicatie beeldm."), cmbToestemmingPub);
    andere->addRow(S("Verblijfsdocument"), LEVerblijfsdocument);
    andere->addRow(S("Ver&blijf geldig tot"), DEVerblijfGeldigTot);
    andere->addRow(S("Werksituatie"), LEWerkSituatie);
    andere->addRow(S("Arbeidsstatuut"), LEArbeidsStatuut);
    andere->addRow(S("Diploma secundair"), LEDiplomaSOStatus);
    andere->addRow(S("Hoogst behaald diploma"), LEHoogsteDiploma);
    andere->addRow(S("Land diploma"), SCLandDiploma);
    auto* iban = new QHBoxLayout;
    iban->addWidget(EBanknummer);
    iban->addWidget(SBBBAN);
    andere->addRow(S("Bankrekening (IBAN)"), iban);
    auto* bic = new QHBoxLayout;
    bic->addWidget(EBIC);
    bic->addWidget(SBSelectBIC);
    andere->addRow(S("BIC"), bic);
    bold(andere, SCGebPostcode);
    bold(andere, SCGebGemeente);
    bold(andere, LEWerkSituatie);
    bold(andere, LEArbeidsStatuut);
    bold(andere, LEDiplomaSOStatus);
    bold(andere, cmbToestemmingPub);
    layout->addWidget(GBAndere);

    // Inschrijving
    GBInschrijving = new QGroupBox(S("Inschrijving"), this);
    GBInschrijving->setObjectName(S("GBInschrijving"));
    auto* inschrijving = new QFormLayout(GBInschrijving);
    DEInschrijfdatum = Basescreens::DateBox(this, S("DEInschrijfdatum"));
    bVandaag = new QPushButton(S("Vandaag"), this);
    bVandaag->setObjectName(S("bVandaag"));
    auto* datum = new QHBoxLayout;
    datum->addWidget(DEInschrijfdatum);
    datum->addWidget(bVandaag);
    inschrijving->addRow(S("&Inschrijfdatum"), datum);
    buddy(inschrijving, datum, DEInschrijfdatum);
    // Row 0 is the date row added just above. Its field is a layout, so the bold helper, which
    // looks a label up by its field widget, cannot be used for it.
    if (auto* label = qobject_cast<QLabel*>(inschrijving->itemAt(0, QFormLayout::LabelRole)->widget())) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    layout->addWidget(GBInschrijving);
    layout->addStretch();

    // Reactions
    QObject::connect(ASearch, &QAction::triggered, this, [this] { ZoekenUitvoeren(); });
    // The button triggers the action instead of calling the search itself. Triggering a disabled
    // QAction does nothing, so the rule in UpdateSearchAction holds for both ways in.
    QObject::connect(BSearch, &QPushButton::clicked, ASearch, &QAction::trigger);
    QObject::connect(SBCardReader, &QToolButton::clicked, this,
                     [this] { TQumoDlg::RunUserAction([this] { LeesKaart(); }); });
    QObject::connect(ACompare, &QAction::triggered, this, TQumoDlg::Guarded([this] { VergelijkUniekPersoon(); }));
    QObject::connect(bCompare, &QPushButton::clicked, ACompare, &QAction::trigger);
    QObject::connect(ERijksregisterNr, &QLineEdit::editingFinished, this, [this] {
        TQumoDlg::RunUserAction([this] { RijksregisterNrVerlaten(); });
    });
    QObject::connect(EGeboortedatum, &QLineEdit::editingFinished, this, [this] {
        TQumoDlg::RunUserAction([this] { GeboortedatumVerlaten(); });
    });
    QObject::connect(DEVerblijfGeldigTot, &QLineEdit::editingFinished, this, [this] {
        TQumoDlg::RunUserAction([this] { GeboortedatumVerlaten(); });
    });
    // The clicked signal is used and not toggled, because setChecked does not emit clicked.
    // Loading a participant or a national number can therefore tick the box without moving the
    // birth date to 1 January.
    QObject::connect(CBOngekendeGeboortedatum, &QCheckBox::clicked, this, [this] {
        TQumoDlg::RunUserAction([this] { OngekendGeklikt(); });
    });
    for (QCheckBox* c : {CBRRgeweigerd, CBCarpool, CBmailling, CBPloegen})
        QObject::connect(c, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { WeigerGeklikt(); }));
    // The full check waits until the user leaves the editor, since a half-typed account is invalid
    // by nature. The BIC look-up on textChanged runs on every change, also on those made by
    // setText.
    QObject::connect(EBanknummer, &QLineEdit::editingFinished, this, [this] { BanknummerVerlaten(); });
    QObject::connect(EBanknummer, &QLineEdit::textChanged, this, [this] { BICUitBanknummer(); });
    QObject::connect(SBBBAN, &QToolButton::clicked, this,
                     [this] { TQumoDlg::RunUserAction([this] { BBANNaarIBAN(); }); });
    QObject::connect(SBSelectBIC, &QToolButton::clicked, this,
                     [this] { TQumoDlg::RunUserAction([this] { KiesBIC(); }); });
    // Escape clears the consent choice.
    cmbToestemmingPub->installEventFilter(this);
    QObject::connect(bVandaag, &QPushButton::clicked, this,
                     TQumoDlg::Guarded([this] { DEInschrijfdatum->SetDate(QDate::currentDate()); }));
    QObject::connect(cmbToestemmingPub, &QComboBox::activated, this, [this] { UpdateDefault(); });
    // The birth date control needs the cast because the elements of a braced list in a range-for
    // must have one common type. These four editors are the input of UpdateSearchAction, so the
    // search button follows the typing.
    for (QLineEdit* e : {ENaam, EVoornaam, ERijksregisterNr, static_cast<QLineEdit*>(EGeboortedatum)})
        QObject::connect(e, &QLineEdit::textChanged, this, [this] { UpdateSearchAction(); });
    // The two pairs have a flag each, so that a change in the address pair does not block the
    // birth-place pair, or the other way round.
    Koppel(SCAdresPostCode, SCAdresGemeente, FKoppelAdres);
    Koppel(SCGebPostcode, SCGebGemeente, FKoppelGeb);
    LENationaliteit->OnChange = [this] { NationaliteitGewijzigd(); };
    QObject::connect(DEInschrijfdatum, &QLineEdit::textChanged, this, [this] {
        TQumoDlg::RunUserAction([this] { InschrijfdatumGewijzigd(); });
    });
    UpdateSearchAction();
}

// Owns: the private temporary file of the card's picture and the data
// source of the birth-place look-up.
TVWOInsCursistFrame::~TVWOInsCursistFrame()
{
    FGemeentenBron.reset();
    VerwijderFoto();
}

// Returning true swallows the Escape key, so it goes no further than clearing the consent choice
// and does not reach a surrounding dialog, where Qt would take it as cancel. Index -1 makes
// GetNextOK false until a choice is made again.
bool TVWOInsCursistFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmbToestemmingPub && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cmbToestemmingPub->setCurrentIndex(-1);
        UpdateDefault();
        return true;
    }
    return TVWOInschrijvingFrame::eventFilter(watched, event);
}

QString TVWOInsCursistFrame::Titel() { return S("Cursist inschrijven stap 1  -  Identificatie cursist"); }

// The connection goes to two places: FData, which creates the datasets of InitFrame, and
// FConnection, which ZoekCursist hands to the search dialog. Set it before InitFrame, as the lists
// are opened there.
void TVWOInsCursistFrame::SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    FConnection = connection;
    FData.SetConnection(connection);
}

// Links two look-up editors on the same list so that choosing in one selects the same id in the
// other, for instance a postcode and its municipality. Both OnChange handlers are replaced, so a
// handler set earlier on either editor is lost.
void TVWOInsCursistFrame::Koppel(TQumoLookupEdit* een, TQumoLookupEdit* ander, bool& bezig)
{
    // The flag stops the echo: while van writes its id into naar, a change reported by naar
    // returns at once instead of writing back. The flag is captured by reference and is a member
    // of the frame, so it still exists when the handlers run after Koppel has returned.
    const auto volg = [&bezig](TQumoLookupEdit* van, TQumoLookupEdit* naar) {
        if (bezig)
            return;
        bezig = true;
        naar->SetLookupID(van->GetLookupID());
        bezig = false;
    };
    een->OnChange = [volg, een, ander] { volg(een, ander); };
    ander->OnChange = [volg, een, ander] { volg(ander, een); };
}

// --- the page contract

bool TVWOInsCursistFrame::AdresVolledig() const
{
    // An address counts as complete when street and municipality are both given or both absent. An
    // empty address therefore passes, while a street without a municipality, or a municipality
    // without a street, holds back the Next button.
    const bool straat = !EStraat->text().trimmed().isEmpty();
    const bool gemeente = !SCAdresPostCode->Text().isEmpty() && !SCAdresGemeente->Text().isEmpty() &&
                          SCAdresPostCode->GetLookupID() >= 0 && SCAdresGemeente->GetLookupID() >= 0;
    return straat == gemeente;
}

// Decides whether the wizard may go on. GetNextMissing tests the same fields one by one to tell
// the user what is lacking, so a condition added here needs its caption there, or the button stays
// off without an explanation.
bool TVWOInsCursistFrame::GetNextOK()
{
    return FCursistIdentified && AdresVolledig() &&
           (GemeenteID(SCGebPostcode) >= 0 || GemeenteID(SCGebGemeente) >= 0) && DEInschrijfdatum->Date().isValid() &&
           EGeboortedatum->Date().isValid() && FBankNummerOK && LEWerkSituatie->GetLookupID() > 0 &&
           LEArbeidsStatuut->GetLookupID() > 0 && LEDiplomaSOStatus->GetLookupID() > 0 &&
           cmbToestemmingPub->currentIndex() >= 0;
}

// The captions of what GetNextOK still waits for, in the page's order.
QString TVWOInsCursistFrame::GetNextMissing()
{
    // Before the identification the other groups may still be hidden, so the user gets just the
    // advice to search first and no list of fields that cannot be seen.
    if (!FCursistIdentified)
        return S("Zoek eerst de cursist met deze gegevens.");
    QStringList ontbreekt;
    if (!EGeboortedatum->Date().isValid())
        ontbreekt << S("Geboortedatum");
    if (!AdresVolledig())
        ontbreekt << S("Straat, postcode en gemeente samen");
    if (GemeenteID(SCGebPostcode) < 0 && GemeenteID(SCGebGemeente) < 0)
        ontbreekt << S("Geboortegemeente");
    if (LEWerkSituatie->GetLookupID() <= 0)
        ontbreekt << S("Werksituatie");
    if (LEArbeidsStatuut->GetLookupID() <= 0)
        ontbreekt << S("Arbeidsstatuut");
    if (LEDiplomaSOStatus->GetLookupID() <= 0)
        ontbreekt << S("Diploma secundair");
    if (cmbToestemmingPub->currentIndex() < 0)
        ontbreekt << S("Publicatie beeldm.");
    if (!FBankNummerOK)
        ontbreekt << S("Een geldige bankrekening (IBAN)");
    if (!DEInschrijfdatum->Date().isValid())
        ontbreekt << S("Inschrijfdatum");
    return ontbreekt.isEmpty() ? QString() : S("Nog in te vullen: ") + ontbreekt.join(S(", "));
}

bool TVWOInsCursistFrame::GetPreviousOK() { return false; }

QString TVWOInsCursistFrame::GetNextCaption() { return S("Volgende"); }

// Stricter than GetNextOK on some points: the street must be filled, and nationality, highest
// diploma and diploma country must be chosen, although the page can be left without them. It
// decides about the default button and not about whether Next is allowed.
bool TVWOInsCursistFrame::GetNextDefault()
{
    return FCursistIdentified && !EStraat->text().trimmed().isEmpty() && AdresVolledig() &&
           LENationaliteit->GetLookupID() > 0 && LEHoogsteDiploma->GetLookupID() > 0 &&
           SCLandDiploma->GetLookupID() > 0 && LEWerkSituatie->GetLookupID() > 0 &&
           LEArbeidsStatuut->GetLookupID() > 0 && LEDiplomaSOStatus->GetLookupID() > 0;
}

// Keeps the search button from competing for the Enter key: it becomes the default when Next is
// not and no participant has been identified yet.
void TVWOInsCursistFrame::SetNextDefault(bool value)
{
    FNextDefault = value;
    BSearch->setDefault(!value && !FCursistIdentified);
}

// May be called again. The datasets are created on the first call, with FGemeenten as the mark,
// while the flags, the code defaults and the callback are set on every call. A list that fails to
// open is left closed, so that the page stays usable; code reading a list therefore tests Active
// first.
void TVWOInsCursistFrame::InitFrame()
{
    DoeControleRR = true;
    GetGebDatGeslachtUitRR = true;
    SBCardReader->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(17)))));
    FBankNummerOK = true;
    CentrumToontVerblijf = false;
    if (!FGemeenten) {
        FGemeenten = FData.CreateClientDataSet(S("DSPSelectGemeenteLand"), S("CDSSelectGemeente"));
        try {
            FGemeenten->Open();
        } catch (const Exception&) {
            // The municipalities stay empty; the page can still identify.
        }
        SCAdresPostCode->SetLookupDataSet(FGemeenten, S("GM_ID"), S("GM_POSTNUMMER"));
        SCAdresGemeente->SetLookupDataSet(FGemeenten, S("GM_ID"), S("GM_DEELGEMEENTE"));
        SCGebPostcode->SetLookupDataSet(FGemeenten, S("GM_ID"), S("GM_POSTNUMMER"));
        SCGebGemeente->SetLookupDataSet(FGemeenten, S("GM_ID"), S("GM_DEELGEMEENTE"));
        FGemeentenBron = std::make_unique<TDataSource>(FGemeenten);
        // A place of birth is looked up among the countries valid on the
        // birth date that may be one.
        for (TQumoLookupEdit* control : {SCGebPostcode, SCGebGemeente})
            control->OnSearch = [this, control](qint64& id) { return ZoekGeboortegemeente(control, id); };
        FLeerlingEID = FData.CreateClientDataSet(S("DSPIWLeerlingEID"), S("CDSLeerlingEID"));
        FGeboortegemeenten = FData.CreateClientDataSet(S("DSPselectGeboortegemeente"), S("CDSSelectGeboortegemeente"));
        FDeelgemeenten = FData.CreateClientDataSet(S("DSPselectDeelgemeente"), S("CDSSelectDeelgemeente"));
        FSelectUP = FData.CreateClientDataSet(S("DSPIWVWOSelectUP"), S("CDSSelectUP"));
        FLanden = FData.CreateClientDataSet(S("DSPSelectLand"), S("CDSDiplomaLand"));
        FNationaliteiten = FData.CreateClientDataSet(S("DSPSelectNationaliteit"), S("CDSSelectNationaliteit"));
        FNationaliteiten->SetIndexFieldNames(S("NA_OMSCHRIJVING"));
        try {
            FNationaliteiten->Open();
        } catch (const Exception&) {
            // No nationalities: the comparison shows none.
        }
        LENationaliteit->SetLookupDataSet(FNationaliteiten, S("NA_ID"), S("NA_OMSCHRIJVING"));
        FVerblijfsdocumenten =
            FData.CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSVerblijfsdocument"));
        // The type parameter has to be set before Open, as it selects the rows. This list gets no
        // filter here; InschrijfdatumGewijzigd gives it one that leaves out the '?' row and, with
        // a valid enrolment date, the documents not valid on that date.
        FVerblijfsdocumenten->ParamByName(S("P_TYPE"))->SetAsString(S("VWVD"));
        try {
            FVerblijfsdocumenten->Open();
        } catch (const Exception&) {
            // No residence documents: none can be chosen.
        }
        LEVerblijfsdocument->SetLookupDataSet(FVerblijfsdocumenten, S("P_ID"), S("P_OMSCHRIJVING"));
        const QString vwo = S("DSPSelectVWOParamsForCDS");
        const QString parm = S("ParmDropDown");
        FHoogsteDiploma = CodeLijst(vwo, S("VWHD"), S("CDSHoogsteDiploma"), false, LEHoogsteDiploma);
        FWerkSituatie = CodeLijst(vwo, S("VWWS"), S("CDSWerkSituatie"), true, LEWerkSituatie);
        FArbeidsStatuut = CodeLijst(vwo, S("VAST"), S("CDSArbeidsStatuut"), true, LEArbeidsStatuut);
        FDiplomaSOStatus = CodeLijst(vwo, S("VDSO"), S("CDSDiplomaSOStatus"), true, LEDiplomaSOStatus);
        FMoedertaal = CodeLijst(parm, S("MOET"), S("CDSMoedertaal"), false, LEMoedertaal);
        FNoodtelefoonBij = CodeLijst(parm, S("PLAA"), S("CDSNOODTELEFOONBIJ"), false, LENoodtelefoonBij);
        try {
            FLanden->Open();
        } catch (const Exception&) {
            // No countries: no diploma country can be chosen.
        }
        SCLandDiploma->SetLookupDataSet(FLanden, S("LN_ID"), S("LN_NAAM"));
    }
    // CodeID gives -1 when the list is closed or lacks the code, so these defaults can be -1.
    // SaveData turns an id of 0 or less into an empty column, so a missing default is not stored
    // as a number.
    FWerkSituatieDefault = CodeID(FWerkSituatie, S("ONBEKEND"));
    FMoedertaalDefault = CodeID(FMoedertaal, S("?"));
    FNoodtelefoonBijDefault = CodeID(FNoodtelefoonBij, S("?"));
    // Defaults
    FBelgischeNationaliteit = -1;
    if (FNationaliteiten && FNationaliteiten->Active()) {
        const QVariant belg = FNationaliteiten->Lookup(S("NA_NISCODE"), S("00150"), S("NA_ID"));
        if (belg.isValid() && !belg.isNull())
            FBelgischeNationaliteit = belg.toLongLong();
    }
    // A default that the wizard has set to a positive id is kept; the fallbacks apply to 0 and
    // below. As the fallback is stored in the same member, a second InitFrame finds it filled and
    // leaves it alone.
    if (DefaultNationaliteit <= 0)
        DefaultNationaliteit = int(FBelgischeNationaliteit);
    if (DefaultLandDiploma <= 0 && FLanden && FLanden->Active()) {
        const QVariant belgie = FLanden->Lookup(S("LN_NISCODE"), S("00150"), S("LN_ID"));
        DefaultLandDiploma = belgie.isValid() && !belgie.isNull() ? belgie.toInt() : -1;
    }
    if (DefaultHoogsteDiploma <= 0)
        DefaultHoogsteDiploma = int(CodeID(FHoogsteDiploma, S("ONBEKEND")));
    if (DefaultWerkSituatie <= 0)
        DefaultWerkSituatie = int(FWerkSituatieDefault);
    // Locks the identity fields unless the participant is new and the page was not opened from
    // HVN. For an existing participant the name, birth date, number and gender thus stay as they
    // are in the database and cannot be retyped here.
    OnSettingCursistID = [this](bool nieuw) {
        const bool bewerkbaar = nieuw && !CallFromHVN;
        for (QWidget* w : std::initializer_list<QWidget*>{EGeboortedatum, CBOngekendeGeboortedatum, ERijksregisterNr,
                                                          CBRRgeweigerd, ENaam, EVoornaam, CBGeslacht})
            w->setEnabled(bewerkbaar);
    };
}

// Opens one list of codes and hangs it on its editor. With zonderVraagteken the '?' row is
// filtered out, so the user cannot pick it and CodeID, which looks in the same dataset, is meant
// for other codes there. The dataset is returned even when opening failed, and is then inactive
// but not null.
TQumoClientDataSet* TVWOInsCursistFrame::CodeLijst(const QString& provider, const QString& type, const QString& naam,
                                                   bool zonderVraagteken, TQumoLookupEdit* editor)
{
    TQumoClientDataSet* lijst = FData.CreateClientDataSet(provider, naam);
    lijst->ParamByName(S("P_TYPE"))->SetAsString(type);
    if (zonderVraagteken) {
        lijst->SetFilter(S("(P_CODE <> '?')"));
        lijst->SetFiltered(true);
    }
    try {
        lijst->Open();
    } catch (const Exception&) {
        // An empty list: nothing can be chosen.
    }
    editor->SetLookupDataSet(lijst, S("P_ID"), S("P_OMSCHRIJVING"));
    return lijst;
}

// Translates a code into the id of its row, for instance "ONBEKEND" into the P_ID used as default.
// It gives -1 for a list that is null or closed and for a code that is not found, so callers test
// for a value above 0.
qint64 TVWOInsCursistFrame::CodeID(TQumoClientDataSet* lijst, const QString& code) const
{
    if (!lijst || !lijst->Active())
        return -1;
    const QVariant id = lijst->Lookup(S("P_CODE"), code, S("P_ID"));
    return id.isValid() && !id.isNull() ? id.toLongLong() : -1;
}

// Search handler of the two birth-place editors. The birth date goes along so that the choice fits
// the countries of that time; the chosen place comes back through id. Without the list or its data
// source it returns false and leaves id untouched.
bool TVWOInsCursistFrame::ZoekGeboortegemeente(TQumoLookupEdit* control, qint64& id)
{
    if (!FGemeenten || !FGemeentenBron)
        return false;
    return Vwogeboorteplaats::Zoek(window(), FGemeentenBron.get(), FGemeenten, control->DisplayField(),
                                   {QString(), true, EGeboortedatum->Date()}, id);
}

void TVWOInsCursistFrame::ShowGroups(bool visible)
{
    GBContact->setVisible(visible);
    GBAndere->setVisible(visible);
    GBInschrijving->setVisible(visible);
}

// Returns the page to its starting state. The fields are enabled again because an earlier HVN
// enrolment may have locked the date. Defaults for nationality, diploma and work situation are
// filled in for a new participant alone; for a known one ShowCursist brings the stored values.
void TVWOInsCursistFrame::ResetData()
{
    DEInschrijfdatum->SetDate(QDate());
    EGeboortedatum->SetDate(QDate());
    for (QWidget* w : std::initializer_list<QWidget*>{DEInschrijfdatum, bVandaag, LEVerblijfsdocument, LEWerkSituatie,
                                                      LEArbeidsStatuut, LEDiplomaSOStatus})
        w->setEnabled(true);
    ERijksregisterNr->clear();
    ShowGroups(CursistID() > 0);
    // A default of 0 selects "Toestemming", 1 selects "Geen toestemming", and any other value
    // selects nothing. In that last case the user must choose, because GetNextOK requires an index
    // of 0 or more.
    cmbToestemmingPub->setCurrentIndex(DefaultBeeldmateriaal == 0 ? 0 : DefaultBeeldmateriaal == 1 ? 1 : -1);
    CentrumToontVerblijf = false;
    FCursistChanged = false;
    ResetKaart();
    if (CursistID() <= 0) {
        for (TQumoLookupEdit* g : {SCGebPostcode, SCGebGemeente, SCAdresPostCode, SCAdresGemeente})
            g->SetLookupID(0);
        CBRRgeweigerd->setChecked(false);
        CBRVAC98->setChecked(DefRVAC98);
        if (DefaultNationaliteit > 0)
            LENationaliteit->SetLookupID(DefaultNationaliteit);
        if (DefaultLandDiploma > 0)
            SCLandDiploma->SetLookupID(DefaultLandDiploma);
        if (DefaultHoogsteDiploma > 0)
            LEHoogsteDiploma->SetLookupID(DefaultHoogsteDiploma);
        LEWerkSituatie->SetLookupID(DefaultWerkSituatie > 0 ? DefaultWerkSituatie : FWerkSituatieDefault);
        LEVerblijfsdocument->SetLookupID(0);
    }
    UpdateSearchAction();
}

// Fills the page for the current participant. The job id is read from the dataset's own parameter,
// and stays -1 without a dataset or parameter. A known participant is prepared on the server
// first, because ShowCursist reads the rows that this yields. The enrolment date of a class change
// or waiting list is set after everything else, so that it wins.
void TVWOInsCursistFrame::LoadData()
{
    FJobID = -1;
    if (Cursist) {
        if (TParam* p = Cursist->ParamByName(S("jobid")))
            FJobID = p->AsInteger();
    }
    // Allows one Append per load. SaveData clears it after adding the row, so going back and
    // saving again edits that row instead of adding a second one for the same participant.
    FInsertPending = true;
    FCursistIdentified = CursistID() > 0;
    if (FCursistIdentified)
        PrepareCursist();
    if (CallFromHVN) {
        ApplyHVNIdentiteit();
        // With an unknown participant there is nothing stored to show, so the HVN record fills the
        // editors. With a known one the stored data are shown and the record adds its enrolment
        // date, when it is an enrolment, and the fields for which ShowCursist prefers it.
        if (!FCursistIdentified)
            KopieerHVN();
        else {
            if (HVNRecord.IsInschrijving)
                ApplyHVNInschrijfdatum();
            ShowCursist();
        }
    } else
        ShowCursist();
    BSearch->setDefault(!FCursistIdentified);
    if (Klaswissel || WachtlijstVerwerking)
        DEInschrijfdatum->SetDate(Inschrijfdatum);
    if (DEInschrijfdatum->isEnabled() && DEInschrijfdatum->isVisible())
        DEInschrijfdatum->setFocus();
    UpdateSearchAction();
}

void TVWOInsCursistFrame::PrepareCursist()
{
    // 0 the participant's preparation, 3 the amount (a currency), 8 whether
    // the residence document came from an identity card.
    TVWOInschrijvingFrame::PrepareJob(
        cJobInschrijfwizard, FJobID,
        TQumoForm::CreateJobData({0, 0, CursistID(), 0.0, -1, -1, -1, -1, FVerblijfsdocumentUitKaart ? 1 : 0}));
    // The rows are made by the job above, so an already open dataset would still hold the old
    // ones. Closing and reopening fetches the result; the order of job and reopening must stay.
    if (Cursist) {
        Cursist->Close();
        Cursist->Open();
    }
}

// Copies the prepared row into the editors, group by group. A group read from an identity card has
// its own FUitKaart flag and is skipped, so that fresher card data are not overwritten by stored
// data. Without a row nothing changes and the editors keep what they show.
void TVWOInsCursistFrame::ShowCursist()
{
    if (!Cursist || !Cursist->Active() || Cursist->IsEmpty())
        return;
    const auto f = [this](const char* name) { return Cursist->FieldByName(S(name)); };
    const auto tekst = [&f](QLineEdit* e, const char* name) { e->setText(f(name)->AsString()); };
    // The comparison with the card comes before any editor is overwritten with a stored value,
    // while the card's values are still in the editors.
    if (FCursistIdentified && FKaartGelezen)
        VergelijkKaart();
    if (!FUitKaartNamen) {
        tekst(ENaam, "J_TEXT2");
        tekst(EVoornaam, "J_TEXT1");
        tekst(EAndereVoornamen, "J_TEXT3");
    }
    // The birth place has a rule of its own: when the card gave the birth data but no place was
    // matched (an id below 1), the stored place is used after all. It is worked out before the
    // editors change.
    const bool geboortePlaats = !FUitKaartGeboorte || SCGebPostcode->GetLookupID() < 1;
    if (!FUitKaartGeboorte) {
        EGeboortedatum->SetDate(f("J_DATE1")->AsDate());
        CBOngekendeGeboortedatum->setChecked(f("J_SHORTTEXT2")->AsString() == S("+"));
    }
    if (geboortePlaats && !f("J_INTEGER5")->IsNull()) {
        SCGebPostcode->SetLookupID(f("J_INTEGER5")->AsInteger());
        SCGebGemeente->SetLookupID(f("J_INTEGER5")->AsInteger());
    }
    if (!FUitKaartRR) {
        CBRRgeweigerd->setChecked(false);
        // A stored number of another length than 11 is not shown, and the editor then keeps its
        // contents.
        if (f("J_TEXT4")->AsString().size() == 11)
            ERijksregisterNr->setText(f("J_TEXT4")->AsString());
    }
    if (!FUitKaartGeslacht) {
        const int geslacht = Admtypes::GetGeslachtAsInteger(f("J_SHORTTEXT1")->AsString(), 0);
        CBGeslacht->setCurrentIndex(geslacht >= 0 && geslacht <= 2 ? geslacht : 0);
    }
    if (!FUitKaartAdres) {
        tekst(EStraat, "J_LONGTEXT3");
        tekst(ENr, "J_SHORTTEXT4");
        tekst(EBus, "J_SHORTTEXT5");
        if (!f("J_INTEGER10")->IsNull()) {
            SCAdresPostCode->SetLookupID(f("J_INTEGER10")->AsInteger());
            SCAdresGemeente->SetLookupID(f("J_INTEGER10")->AsInteger());
        }
    }
    tekst(ETelefoon, "J_TEXT6");
    tekst(EGSM, "J_TEXT5");
    tekst(ENOODTELEFOON, "J_TEXT9");
    tekst(EEmail, "J_LONGTEXT1");
    tekst(ENummerplaat, "J_SHORTTEXT3");
    // The order of these two lines counts. Setting the account fires textChanged, and
    // BICUitBanknummer may then fill in a BIC of its own; the stored BIC is written afterwards and
    // so has the last word.
    tekst(EBanknummer, "J_TEXT7");
    tekst(EBIC, "J_TEXT8");
    const qint64 vlaggen = f("J_INTEGER9")->AsLargeInt();
    CBCarpool->setChecked(HeeftBit(vlaggen, BitCarpool));
    CBPloegen->setChecked(HeeftBit(vlaggen, BitPloegen));
    CBmailling->setChecked(HeeftBit(vlaggen, BitMailing));
    CBTrajectbegeleidingContacteren->setChecked(HeeftBit(vlaggen, BitTrajectbegeleiding));
    CBAlarmInschrijfWizard->setChecked(HeeftBit(vlaggen, BitAlarm));
    // The refusal is shown from its bit, so that saving does not lose it.
    if (!FUitKaartRR)
        CBRRgeweigerd->setChecked(HeeftBit(vlaggen, BitRRGeweigerd));
    // For a known participant the box follows the stored bit. Without an identification the
    // wizard's default DefRVAC98 applies.
    CBRVAC98->setChecked(FCursistIdentified ? HeeftBit(vlaggen, BitRVAC98) : DefRVAC98);
    if (!FUitKaartNationaliteit && !f("J_INTEGER6")->IsNull())
        LENationaliteit->SetLookupID(f("J_INTEGER6")->AsInteger());
    // An HVN registration brings its own residence document, highest
    // diploma and diploma country.
    const int hvnDocument =
        CallFromHVN && !HVNRecord.AanmeldRecords.isEmpty() ? HVNRecord.AanmeldRecords.first().Verblijfsdocument : 0;
    // The HVN value goes first when it is a positive id, and otherwise the stored column decides.
    // An empty column clears the document, whereas for the two diploma fields below an empty
    // column leaves the editor's present choice, such as the default, in place.
    if (hvnDocument > 0)
        LEVerblijfsdocument->SetLookupID(hvnDocument);
    else
        LEVerblijfsdocument->SetLookupID(f("J_INTEGER13")->IsNull() ? 0 : f("J_INTEGER13")->AsInteger());
    if (CallFromHVN && HVNRecord.HoogstBehaaldDiploma > 0)
        LEHoogsteDiploma->SetLookupID(HVNRecord.HoogstBehaaldDiploma);
    else if (!f("J_INTEGER7")->IsNull())
        LEHoogsteDiploma->SetLookupID(f("J_INTEGER7")->AsInteger());
    if (CallFromHVN && HVNRecord.DiplomaLand > 0)
        SCLandDiploma->SetLookupID(HVNRecord.DiplomaLand);
    else if (!f("J_INTEGER8")->IsNull())
        SCLandDiploma->SetLookupID(f("J_INTEGER8")->AsInteger());
    NationaliteitGewijzigd();
    if (!f("J_DATE2")->IsNull())
        DEVerblijfGeldigTot->SetDate(f("J_DATE2")->AsDate());
    // The HVN record holds a code here and not an id, so it is looked up in the list: a first
    // value of 3 is searched as code "3". When the list does not hold it, CodeID gives -1 and the
    // stored column is used. Further work situations in the record are not looked at.
    const qint64 hvnWerk = CallFromHVN && !HVNRecord.WerkSituaties.isEmpty()
                               ? CodeID(FWerkSituatie, QString::number(HVNRecord.WerkSituaties.first()))
                               : -1;
    if (hvnWerk > 0)
        LEWerkSituatie->SetLookupID(hvnWerk);
    else if (!f("J_INTEGER12")->IsNull())
        LEWerkSituatie->SetLookupID(f("J_INTEGER12")->AsInteger());
    LEMoedertaal->SetLookupID(f("J_INTEGER14")->IsNull() ? FMoedertaalDefault : f("J_INTEGER14")->AsInteger());
    LENoodtelefoonBij->SetLookupID(f("J_INTEGER15")->IsNull() ? FNoodtelefoonBijDefault
                                                              : f("J_INTEGER15")->AsInteger());
    // Both editors are emptied first, so that a choice belonging to a participant shown earlier
    // does not stay behind when the columns are empty. GetNextOK then asks the user to fill them
    // in.
    LEArbeidsStatuut->SetLookupID(-1);
    LEDiplomaSOStatus->SetLookupID(-1);
    if (!f("J_INTEGER16")->IsNull())
        LEArbeidsStatuut->SetLookupID(f("J_INTEGER16")->AsInteger());
    if (!f("J_INTEGER17")->IsNull())
        LEDiplomaSOStatus->SetLookupID(f("J_INTEGER17")->AsInteger());
}

// Gives one value, -1, for no document, whether the editor reports 0 or a negative id.
qint64 TVWOInsCursistFrame::VerblijfsDocumentID() const
{
    return LEVerblijfsdocument->GetLookupID() > 0 ? LEVerblijfsdocument->GetLookupID() : -1;
}

void TVWOInsCursistFrame::KiesKaartVerblijfsdocument()
{
    // The card's document type chooses the row of its code; a type without
    // a code clears the choice.
    qint64 id = 0;
    if (FKaartVerblijfsdocument >= 0 && FVerblijfsdocumenten && FVerblijfsdocumenten->Active()) {
        const QVariant rij =
            FVerblijfsdocumenten->Lookup(S("P_CODE"), QString::number(FKaartVerblijfsdocument), S("P_ID"));
        if (rij.isValid() && !rij.isNull())
            id = rij.toLongLong();
    }
    LEVerblijfsdocument->SetLookupID(id);
}

// Limits residence documents and nationalities to those valid on the enrolment date, and clears a
// choice that no longer fits. A document dropped in this way can make ControleerVerblijfsdocument
// demand a new one for a participant who is not Belgian.
void TVWOInsCursistFrame::InschrijfdatumGewijzigd()
{
    const QDate datum = DEInschrijfdatum->Date();
    // This runs on every text change, and reloading two lists for an unchanged date would be
    // wasted work. The separate flag is needed for the first run: an empty date equals the initial
    // FLijstDatum, and the filters would then not be set at all.
    if (FLijstGefilterd && datum == FLijstDatum)
        return;
    FLijstGefilterd = true;
    FLijstDatum = datum;
    const QString dag = datum.toString(S("yyyy-MM-dd"));
    const auto filter = [](TQumoClientDataSet* lijst, TQumoLookupEdit* editor, const QString& tekst) {
        if (!lijst)
            return;
        // The choice is remembered before the reload, because it has to be tested against the new
        // contents. The filter is switched off while its text changes and the list reloads, and
        // goes on again just when there is a text; with an invalid date the nationalities are thus
        // unfiltered.
        const qint64 keuze = editor->GetLookupID();
        lijst->SetFiltered(false);
        lijst->SetFilter(tekst);
        Reload(lijst);
        lijst->SetFiltered(!tekst.isEmpty());
        // The id is looked up in the filtered list. If the list is closed or no longer holds it,
        // the editor goes to 0, so that no hidden, expired row stays selected and gets saved.
        if (keuze > 0 && (!lijst->Active() || !lijst->Lookup(editor->IDField(), keuze, editor->IDField()).isValid()))
            editor->SetLookupID(0);
    };
    filter(FVerblijfsdocumenten, LEVerblijfsdocument,
           datum.isValid() ? S("(P_CODE <> '?') and ('%1' >= P_AANVANGSDATUM AND '%1' <= P_EINDDATUM)").arg(dag)
                           : S("P_CODE <> '?'"));
    filter(FNationaliteiten, LENationaliteit,
           datum.isValid() ? S("('%1' >= NA_GELDIGVAN AND '%1' <= NA_GELDIGTOT)").arg(dag) : QString());
}

// A Belgian nationality, code "00150", needs no end date of residence: the date is emptied and its
// editor locked. With another nationality, or none, the editor is open. A closed list gives an
// empty code and so counts as not Belgian.
void TVWOInsCursistFrame::NationaliteitGewijzigd()
{
    QString nis;
    if (FNationaliteiten && FNationaliteiten->Active() && LENationaliteit->GetLookupID() > 0)
        nis = FNationaliteiten->Lookup(S("NA_ID"), LENationaliteit->GetLookupID(), S("NA_NISCODE")).toString();
    const bool belg = nis == S("00150");
    if (belg)
        DEVerblijfGeldigTot->SetDate(QDate());
    DEVerblijfGeldigTot->setEnabled(!belg);
}

void TVWOInsCursistFrame::ReloadFromServer()
{
    // A list that InitFrame has not created yet is null and is skipped, so this may be called
    // before the page has been initialised.
    for (TQumoClientDataSet* lijst :
         {FHoogsteDiploma, FGemeenten, FNationaliteiten, FLanden, FWerkSituatie, FArbeidsStatuut, FDiplomaSOStatus,
          FVerblijfsdocumenten})
        if (lijst)
            Reload(lijst);
}

// --- identification

void TVWOInsCursistFrame::UpdateSearchAction()
{
    // Searching needs a valid birth date, a full number of 11 characters, or both names with at
    // least one of them 2 characters long: "A" with "Li" will do, "A" with "B" will not. After the
    // identification the search is off. Comparing requires an HVN call and a participant known on
    // either side.
    const QString naam = ENaam->text().trimmed();
    const QString voornaam = EVoornaam->text().trimmed();
    const bool namen = !naam.isEmpty() && !voornaam.isEmpty() && (naam.size() >= 2 || voornaam.size() >= 2);
    const bool ok = !FCursistIdentified && (EGeboortedatum->Date().isValid() || namen ||
                                            ERijksregisterNr->text().trimmed().size() == 11);
    ASearch->setEnabled(ok);
    BSearch->setEnabled(ok);
    const bool vergelijk = CallFromHVN && (HVNRecord.LeerlingID > 0 || CursistID() > 0);
    ACompare->setEnabled(vergelijk);
    bCompare->setEnabled(vergelijk);
}

void TVWOInsCursistFrame::UpdateDefault() {}

void TVWOInsCursistFrame::ZoekenUitvoeren()
{
    // The number is checked before the search, and an invalid one raises, so that no search is
    // done with it. ShowCursist runs for a found participant alone; for a new one the typed data
    // stay as the start of the new row. A cancelled search leaves FCursistIdentified as it was,
    // and the user can try again.
    TQumoDlg::RunUserAction([this] {
        TINSZ::ControleINSZNummerErr(ERijksregisterNr->text().trimmed());
        const TSearchCursistResult result = ZoekCursist();
        if (result == TSearchCursistResult::scFound)
            ShowCursist();
        if (result != TSearchCursistResult::scCancelled) {
            FCursistIdentified = true;
            BSearch->setDefault(false);
            ShowGroups(true);
            if (CallFromHVN && HVNRecord.IsInschrijving)
                EStraat->setFocus();
            else
                DEInschrijfdatum->setFocus();
        }
        UpdateSearchAction();
    });
}

// Searches with what the page holds and gives found, new or cancelled. A dialog accepted without a
// positive id means that the user wants a new participant despite the matches. When there are no
// matches to show, a question takes the dialog's place and "No" counts as cancelled.
TSearchCursistResult TVWOInsCursistFrame::ZoekCursist()
{
    TVWOSearchCursistForm dialog(this);
    dialog.InitConnection(FConnection);
    dialog.SetVoorNaam(EVoornaam->text().trimmed());
    dialog.SetFamilieNaam(ENaam->text().trimmed());
    dialog.SetGeboorteDatum(EGeboortedatum->Date());
    dialog.SetWeigertRR(CBRRgeweigerd->isChecked());
    const QString rr = ERijksregisterNr->text().trimmed();
    // Eleven characters need not be eleven digits. If the conversion fails, the dialog gets its
    // own value for "no number" instead of the 0 that a failed toLongLong returns.
    bool getal = false;
    const qint64 nummer = rr.size() == 11 ? rr.toLongLong(&getal) : -1;
    dialog.SetRijksRegisterNr(getal ? nummer : TVWOSearchCursistForm::GeenRijksregisterNr);
    if (dialog.DoSearch()) {
        TSearchCursistResult result = TSearchCursistResult::scCancelled;
        if (dialog.ShowModal() == QDialog::Accepted) {
            if (dialog.LeerlingID() <= 0) {
                result = TSearchCursistResult::scNew;
                // The lookup of the person needs the full number and is skipped when the personal
                // data came from the card.
                if (rr.size() == 11 && !FPersonaliaUitKaart)
                    RaadpleegUniekPersoon(rr);
            } else {
                // A different participant gets a new preparation, so that the dataset holds that
                // person's row before ZoekenUitvoeren shows it. If the same one is picked again
                // the row is already there.
                if (dialog.LeerlingID() != CursistID()) {
                    SetCursistID(dialog.LeerlingID());
                    FCursistIdentified = true;
                    PrepareCursist();
                }
                result = TSearchCursistResult::scFound;
            }
        }
        return result;
    }
    if (Qumodlg::MessageDlg(S("Er werd geen cursist met deze gegevens gevonden in de databank.\r\n"
                              "Wenst U de cursist als nieuwe cursist in te voegen ?"),
                            mtWarning, {mbYes, mbNo}) == mrYes) {
        if (FNietBelg)
            Qumodlg::MessageDlg(S("Geen Belgische nationaliteit.\r\nGelieve de nationaliteit manueel aan te passen.\r\n"
                                  "Nationaliteit op id-kaart = %1")
                                    .arg(FNietBelgTekst),
                                mtWarning, {mbOK});
        if (rr.size() == 11 && !FPersonaliaUitKaart)
            RaadpleegUniekPersoon(rr);
        return TSearchCursistResult::scNew;
    }
    return TSearchCursistResult::scCancelled;
}

// --- saving

QString TVWOInsCursistFrame::GeslachtCode() const
{
    // Gives the first letter of the chosen item: "Man" becomes "M", "Vrouw" becomes "V". No choice
    // is stored as "O", the same as "Onbekend".
    const QString item = CBGeslacht->currentText();
    return item.isEmpty() ? S("O") : item.left(1);
}

// Writes the page into the dataset row and notes whether anything that counts as personal data
// differs. The enrolment date goes to the wizard first, so it is passed on even without a dataset.
// A new participant gets a row with the keys of this job once; later saves edit that row.
void TVWOInsCursistFrame::SaveData()
{
    Inschrijfdatum = DEInschrijfdatum->Date();
    if (!Cursist)
        return;
    if (CursistID() <= 0 && FInsertPending) {
        Cursist->Append();
        Cursist->FieldByName(S("j_integer1"))->SetAsInteger(-1);
        Cursist->FieldByName(S("j_integer2"))->SetAsInteger(-1);
        Cursist->FieldByName(S("j_integer3"))->SetAsInteger(-1);
        Cursist->FieldByName(S("j_typerecord"))->SetAsInteger(0);
        Cursist->FieldByName(S("j_jobtype"))->SetAsInteger(cJobInschrijfwizard);
        Cursist->FieldByName(S("j_jobid"))->SetAsInteger(FJobID);
        FInsertPending = false;
    } else
        Cursist->Edit();

    bool changed = false;
    // Writes one column and compares it with the old value as text. Null and an empty string count
    // as the same, so leaving an empty field empty is no change, while emptying "Jan" is one.
    // Empty values are stored as null and not as "".
    const auto zet = [this, &changed](const char* name, const QVariant& waarde) {
        TField* field = Cursist->FieldByName(S(name));
        const QVariant oud = field->Value();
        const bool leeg = !waarde.isValid() || waarde.isNull() ||
                          (waarde.typeId() == QMetaType::QString && waarde.toString().isEmpty());
        const bool oudLeeg = oud.isNull() || !oud.isValid() || oud.toString().isEmpty();
        if (leeg != oudLeeg || (!leeg && oud.toString() != waarde.toString()))
            changed = true;
        if (leeg)
            field->Clear();
        else
            field->SetValue(waarde);
    };
    const auto tekst = [](QLineEdit* e, int lengte = 0) {
        const QString t = e->text();
        return QVariant(lengte > 0 ? t.left(lengte) : t);
    };
    // The look-up editors report 0 or less for no choice. Such an id becomes null, so that the row
    // holds no reference to a record that does not exist.
    const auto id = [](qint64 waarde) { return waarde > 0 ? QVariant(waarde) : QVariant(); };

    zet("J_TEXT2", tekst(ENaam, 50));
    zet("J_TEXT1", tekst(EVoornaam, 50));
    {
        // Not a change of the personal data.
        const bool voor = changed;
        zet("J_TEXT3", tekst(EAndereVoornamen, 50));
        changed = voor;
    }
    const QDate geboorte = EGeboortedatum->Date();
    zet("J_DATE1", geboorte.isValid() ? QVariant(geboorte) : QVariant());
    {
        // The box is written as "+" or "-", so an empty stored column would differ from "-" even
        // when nobody touched the box. Restoring the mark keeps this write from being counted as a
        // change.
        const bool voor = changed;
        zet("J_SHORTTEXT2", CBOngekendeGeboortedatum->isChecked() ? S("+") : S("-"));
        changed = voor;
    }
    zet("J_INTEGER5", id(GemeenteID(SCGebGemeente)));
    const QString rr = ERijksregisterNr->text().trimmed();
    // The birth date may have put just its 6 digits in the editor, such as "850307", as a start
    // for typing. Anything shorter than 7 characters is therefore not a number and is stored as
    // empty.
    zet("J_TEXT4", rr.size() < 7 ? QVariant() : QVariant(rr));
    zet("J_LONGTEXT3", tekst(EStraat));
    zet("J_SHORTTEXT4", tekst(ENr, 5));
    zet("J_SHORTTEXT5", tekst(EBus, 4));
    zet("J_TEXT6", tekst(ETelefoon, 15));
    zet("J_TEXT5", tekst(EGSM, 15));
    zet("J_LONGTEXT1", tekst(EEmail));
    zet("J_SHORTTEXT3", tekst(ENummerplaat));
    zet("J_TEXT7", tekst(EBanknummer));
    zet("J_TEXT8", tekst(EBIC));
    zet("J_TEXT9", tekst(ENOODTELEFOON));
    const QDate verblijf = DEVerblijfGeldigTot->Date();
    zet("J_DATE2", verblijf.isValid() ? QVariant(verblijf) : QVariant());
    zet("J_INTEGER10", id(GemeenteID(SCAdresGemeente)));
    zet("J_INTEGER6", id(LENationaliteit->GetLookupID()));
    zet("J_SHORTTEXT1", GeslachtCode());
    zet("J_INTEGER7", id(LEHoogsteDiploma->GetLookupID()));
    zet("J_INTEGER8", id(SCLandDiploma->GetLookupID()));
    zet("J_INTEGER12", id(LEWerkSituatie->GetLookupID()));
    // The mother tongue and, below it, the emergency contact's place fall back on their '?' rows
    // when nothing is chosen; if that row is missing too, the column becomes empty.
    zet("J_INTEGER14", id(LEMoedertaal->GetLookupID() > 0 ? LEMoedertaal->GetLookupID() : FMoedertaalDefault));
    zet("J_INTEGER15",
        id(LENoodtelefoonBij->GetLookupID() > 0 ? LENoodtelefoonBij->GetLookupID() : FNoodtelefoonBijDefault));
    zet("J_INTEGER16", id(LEArbeidsStatuut->GetLookupID()));
    zet("J_INTEGER17", id(LEDiplomaSOStatus->GetLookupID()));
    {
        const bool voor = changed;
        zet("J_EXTRALONGTEXT1", FFotoBestand);
        changed = voor;
    }

    // Each box writes its bit both ways; the other bits stay as loaded.
    TField* vlagField = Cursist->FieldByName(S("J_INTEGER9"));
    // The old flags are kept beside the new ones: each box is compared with its bit as loaded,
    // while the new value starts as a copy, so that bits without a box on this page survive the
    // save.
    const qint64 oudeVlaggen = vlagField->IsNull() ? 0 : vlagField->AsLargeInt();
    qint64 vlaggen = oudeVlaggen;
    const std::pair<QCheckBox*, int> boxen[] = {
        {CBCarpool, BitCarpool},       {CBmailling, BitMailing}, {CBAlarmInschrijfWizard, BitAlarm},
        {CBPloegen, BitPloegen},       {CBRRgeweigerd, BitRRGeweigerd}, {CBRVAC98, BitRVAC98},
        {CBTrajectbegeleidingContacteren, BitTrajectbegeleiding}};
    for (const auto& [check, bit] : boxen) {
        if (check->isChecked() != HeeftBit(oudeVlaggen, bit))
            changed = true;
        if (check->isChecked())
            vlaggen |= Bit(bit);
        else
            vlaggen &= ~Bit(bit);
    }
    // With no choice, index -1, neither branch runs and the consent bit stays as it was loaded.
    if (cmbToestemmingPub->currentIndex() == 0)
        vlaggen |= Bit(BitToestemmingPub);
    else if (cmbToestemmingPub->currentIndex() == 1)
        vlaggen &= ~Bit(BitToestemmingPub);
    // The column is a 32-bit integer: bit 31 is its sign.
    vlagField->SetValue(QVariant(qint64(qint32(quint32(vlaggen & 0xFFFFFFFF)))));
    Cursist->Post();
    FCursistChanged = changed;
}

// --- checks

void TVWOInsCursistFrame::ControleerRijksregisterNr()
{
    // Checks the number together with birth date, gender and the unknown-date mark, and raises
    // when they do not agree. ZoekenUitvoeren and RijksregisterNrVerlaten check the number by
    // itself, because the other fields may still be empty at that point.
    TINSZ::ControleINSZNummerErr(ERijksregisterNr->text().trimmed(), EGeboortedatum->Date(), GeslachtCode(),
                                 CBOngekendeGeboortedatum->isChecked());
}

// Two separate rules. A document is compulsory for another nationality than the Belgian one if the
// wizard asks for that check. A document that has been chosen must be valid on the enrolment date
// whatever the nationality; the first and last day are included, and an empty limit leaves that
// side open.
void TVWOInsCursistFrame::ControleerVerblijfsdocument()
{
    const qint64 nationaliteit = LENationaliteit->GetLookupID();
    const qint64 document = VerblijfsDocumentID();
    if (DoenControleVerblijfsDocument && nationaliteit != FBelgischeNationaliteit && document <= 0)
        Qumoutils::RaiseClientError(S("Verblijfsdocument is verplicht in te vullen bij een niet Belgische nationaliteit"));
    if (document <= 0 || !FVerblijfsdocumenten || !FVerblijfsdocumenten->Active())
        return;
    const QDate datum = DEInschrijfdatum->Date();
    const QDate van = FVerblijfsdocumenten->Lookup(S("P_ID"), document, S("P_AANVANGSDATUM")).toDate();
    const QDate tot = FVerblijfsdocumenten->Lookup(S("P_ID"), document, S("P_EINDDATUM")).toDate();
    if ((van.isValid() && datum < van) || (tot.isValid() && datum > tot))
        Qumoutils::RaiseClientError(S("Verblijfsdocument is niet (meer) geldig op inschrijfdatum"));
}

// Checks that a foreign country of birth existed on the birth date. A national number that agrees
// with the birth data settles the matter, and the place is then not tested. An unknown place, a
// closed list or Belgium ends the check without an error.
void TVWOInsCursistFrame::ControleerGeboorteland()
{
    const QString rr = ERijksregisterNr->text().trimmed();
    if (!rr.isEmpty()) {
        try {
            TINSZ::ControleINSZNummerErr(rr, EGeboortedatum->Date(), GeslachtCode(),
                                         CBOngekendeGeboortedatum->isChecked());
            return;
        } catch (const Exception&) {
            // Not a valid number: the birth place is checked.
        }
    }
    const qint64 gemeente = GemeenteID(SCGebGemeente) > 0 ? GemeenteID(SCGebGemeente) : GemeenteID(SCGebPostcode);
    if (gemeente <= 0 || !FGemeenten || !FGemeenten->Active())
        return;
    // Looked up without moving the list the controls show.
    const QVariant land = FGemeenten->Lookup(S("GM_ID"), gemeente, S("LN_NISCODE"));
    if (!land.isValid() || land.toString() == S("00150"))
        return;
    // The limits belong to the country and not to the municipality, and both days are included. A
    // country without a start or end date is not limited on that side.
    const QDate geboorte = EGeboortedatum->Date();
    const QDate van = FGemeenten->Lookup(S("GM_ID"), gemeente, S("LN_AANVANGSDATUM")).toDate();
    const QDate tot = FGemeenten->Lookup(S("GM_ID"), gemeente, S("LN_EINDDATUM")).toDate();
    if ((van.isValid() && geboorte < van) || (tot.isValid() && geboorte > tot))
        Qumoutils::RaiseClientError(S("Ongeldige buitenlandse geboortegemeente voor de opgegeven geboortedatum"));
}

// The first check that fails raises and stops the rest, so the user sees one error at a time. The
// plain messages come last, when nothing can fail any more, and do not keep the user on the page.
void TVWOInsCursistFrame::CheckData()
{
    // 1. the national number against birth date and gender
    if (DoeControleRR)
        ControleerRijksregisterNr();
    // 2. the residence document
    ControleerVerblijfsdocument();
    // 3. a foreign birth place against its country's dates
    ControleerGeboorteland();
    // 4. the enrolment date
    const QDate datum = DEInschrijfdatum->Date();
    // The enrolment may fall on the same day as the registration, since just an earlier date is
    // refused. The reservation and allocation dates count for a placement alone, and a date that
    // the HVN record does not have is not tested.
    if (CallFromHVN) {
        if (HVNRecord.HoogsteAanmelddatum.isValid() && datum < HVNRecord.HoogsteAanmelddatum)
            Qumoutils::RaiseClientError(S("De inschrijfdatum mag niet voor de aanmelddatum (%1) vallen")
                                            .arg(Datum(HVNRecord.HoogsteAanmelddatum)));
        if (HVNRecord.IsPlaatsing) {
            if (HVNRecord.HoogsteReservatiedatum.isValid() && datum < HVNRecord.HoogsteReservatiedatum)
                Qumoutils::RaiseClientError(S("De inschrijfdatum mag niet voor de reservatiedatum (%1) vallen")
                                                .arg(Datum(HVNRecord.HoogsteReservatiedatum)));
            if (HVNRecord.HoogsteToewijzingsdatum.isValid() && datum < HVNRecord.HoogsteToewijzingsdatum)
                Qumoutils::RaiseClientError(S("De inschrijfdatum mag niet voor de toewijzingsdatum (%1) vallen")
                                                .arg(Datum(HVNRecord.HoogsteToewijzingsdatum)));
        }
    }
    if (ServerDatum.isValid() && datum > ServerDatum)
        Qumoutils::RaiseClientError(S("De inschrijfdatum moet op of voor vandaag liggen"));
    // 5. to 7. messages only
    if (CentrumToontVerblijf)
        Qumodlg::ShowMessage(S("Het resultaat van de raadpleeg uniek persoon heeft aangegeven dat\r\n"
                               "het wettig verblijf aan te tonen is door het centrum."));
    // The age is taken on the enrolment date and not on today's. The limits themselves pass
    // without a message: 14 is reported as too young, 15 and 105 are not reported, 106 is reported
    // as too old.
    const int leeftijd = Leeftijd(EGeboortedatum->Date(), datum);
    if (leeftijd < 15)
        Qumodlg::ShowMessage(S("Cursist is te jong"));
    else if (leeftijd > 105)
        Qumodlg::ShowMessage(S("Cursist is te oud"));
    // The flags come from the dataset row and not from the boxes, so a box ticked since the last
    // save does not count here yet.
    if (Cursist && Cursist->Active() && !Cursist->IsEmpty()) {
        const qint64 vlaggen = Cursist->FieldByName(S("J_INTEGER9"))->AsLargeInt();
        if (HeeftBit(vlaggen, BitTrajectbegeleiding))
            Qumodlg::ShowMessage(S("Trajectbegeleiding contacteren!"));
        if (HeeftBit(vlaggen, BitAlarm))
            Qumodlg::ShowMessage(S("Administratie/facturatie contacteren!"));
    }
}

// --- editor reactions

void TVWOInsCursistFrame::RijksregisterNrVerlaten()
{
    // Trims first, so that spaces do not spoil the length test, and then checks. An invalid number
    // raises before birth date and gender are derived from it, and these fields keep their
    // contents.
    ERijksregisterNr->setText(ERijksregisterNr->text().trimmed());
    TINSZ::ControleINSZNummerErr(ERijksregisterNr->text());
    VulUitRijksregisterNr();
}

// Derives birth date and gender from a full number. It does nothing when the user refuses to give
// the number or when the setting GetGebDatGeslachtUitRR is off. A gender of 0 to 2 is locked, as
// the number decides it; any other result selects "Onbekend" and leaves the choice to the user.
void TVWOInsCursistFrame::VulUitRijksregisterNr()
{
    const QString rr = ERijksregisterNr->text().trimmed();
    if (rr.size() != 11 || CBRRgeweigerd->isChecked() || !GetGebDatGeslachtUitRR)
        return;
    const TInszresult result = TINSZ::ControleINSZNummer(rr);
    EGeboortedatum->SetDate(result.GeboorteDatum);
    CBOngekendeGeboortedatum->setChecked(result.GeboorteDatumOngekend);
    if (result.IGeslacht >= 0 && result.IGeslacht <= 2) {
        CBGeslacht->setCurrentIndex(result.IGeslacht);
        CBGeslacht->setEnabled(false);
    } else {
        CBGeslacht->setCurrentIndex(2);
        CBGeslacht->setEnabled(true);
    }
}

// Starts the number with the birth date to save typing: year 85, month 03, day 07 gives "850307",
// and with an unknown date "850000". An editor with more than 6 characters is left alone, so that
// a number typed further is not cut back to its beginning.
void TVWOInsCursistFrame::VulRijksregisterNrUitGeboortedatum()
{
    const QDate geboorte = EGeboortedatum->Date();
    if (!geboorte.isValid() || ERijksregisterNr->text().trimmed().size() > 6 || CBRRgeweigerd->isChecked())
        return;
    ERijksregisterNr->setText(CBOngekendeGeboortedatum->isChecked() ? geboorte.toString(S("yy")) + S("0000")
                                                                     : geboorte.toString(S("yyMMdd")));
}

// The start of the number is filled in first. The strict check follows when the number has all 11
// characters, so a start of 6 digits does not produce an error while the user is still working.
void TVWOInsCursistFrame::GeboortedatumVerlaten()
{
    VulRijksregisterNrUitGeboortedatum();
    if (ERijksregisterNr->text().trimmed().size() == 11 && EGeboortedatum->Date().isValid())
        ControleerRijksregisterNr();
    UpdateSearchAction();
}

// An unknown date keeps its year and is moved to 1 January. That happens before the start of the
// number is rebuilt, which then consists of the year and four zeros.
void TVWOInsCursistFrame::OngekendGeklikt()
{
    const QDate geboorte = EGeboortedatum->Date();
    if (CBOngekendeGeboortedatum->isChecked() && geboorte.isValid())
        EGeboortedatum->SetDate(QDate(geboorte.year(), 1, 1));
    VulRijksregisterNrUitGeboortedatum();
}

// A refusal and a number exclude each other, so ticking the refusal empties the number.
// VulRijksregisterNrUitGeboortedatum respects the box and does not fill it again.
void TVWOInsCursistFrame::WeigerGeklikt()
{
    if (CBRRgeweigerd->isChecked())
        ERijksregisterNr->clear();
}

// Sets FBankNummerOK, on which GetNextOK depends. An empty account is allowed. TryCheckIban
// returns the error text, so an empty answer means valid; a rejected account stays in the editor
// for correction and blocks Next until it is corrected or cleared.
void TVWOInsCursistFrame::BanknummerVerlaten()
{
    const QString iban = EBanknummer->text().trimmed();
    if (iban.isEmpty()) {
        FBankNummerOK = true;
        return;
    }
    const QString fout = Bankiban::TryCheckIban(iban);
    if (!fout.isEmpty()) {
        FBankNummerOK = false;
        Qumodlg::MessageDlg(fout, mtError, {mbOK});
        return;
    }
    EBanknummer->setText(Bankiban::FormatIban(iban));
    FBankNummerOK = true;
    BICUitBanknummer();
}

// Fills in the BIC that the bank table gives for the account. Without a session, an account, a
// table or a match the BIC editor is left as it is, so a BIC typed by hand is not wiped for an
// unknown bank.
void TVWOInsCursistFrame::BICUitBanknummer()
{
    auto* sessie = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const QString iban = EBanknummer->text().trimmed();
    if (!sessie || iban.isEmpty())
        return;
    TIBANData* banken = nullptr;
    try {
        banken = sessie->GetIBanData();
    } catch (const Exception&) {
        // Without the bank table the BIC is typed.
        return;
    }
    const QString bic = banken ? banken->BIBANToBIC(iban) : QString();
    if (!bic.isEmpty())
        EBIC->setText(bic);
}

void TVWOInsCursistFrame::BBANNaarIBAN()
{
    const QString iban = GetIBANFromBBAN(QString());
    if (iban.isEmpty())
        return;
    // setText does not emit editingFinished, so the check has to be called here; otherwise
    // FBankNummerOK would still tell about the previous account.
    EBanknummer->setText(iban);
    BanknummerVerlaten();
}

void TVWOInsCursistFrame::KiesBIC()
{
    TSelectBICForm dialog(this);
    // The dialog lives on the stack. If closing it also deleted it, Qt would free memory that is
    // not on the heap, and GetBIC would then read a destroyed object.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    dialog.SetBIC(EBIC->text().trimmed());
    if (dialog.ShowModal() == mrOk)
        EBIC->setText(dialog.GetBIC());
}

// --- HVN

void TVWOInsCursistFrame::ApplyHVNIdentiteit()
{
    // Takes over what the HVN record knows for certain and locks it; what is missing stays open
    // for the user. A birth date is locked if valid, and the number and its refusal box are locked
    // if the number has 11 characters.
    if (HVNRecord.GeboorteDatum.isValid())
        EGeboortedatum->SetDate(HVNRecord.GeboorteDatum);
    EGeboortedatum->setEnabled(!HVNRecord.GeboorteDatum.isValid());
    CBOngekendeGeboortedatum->setChecked(HVNRecord.GeboorteDatumOnGekend);
    CBOngekendeGeboortedatum->setEnabled(false);
    const bool rr = HVNRecord.RRNR.size() == 11;
    if (rr)
        ERijksregisterNr->setText(HVNRecord.RRNR);
    ERijksregisterNr->setEnabled(!rr);
    CBRRgeweigerd->setEnabled(!rr);
}

// An HVN enrolment has its date already, so the editor and the button for today are both locked;
// with the button left on, the date could still be changed. ResetData opens them again.
void TVWOInsCursistFrame::ApplyHVNInschrijfdatum()
{
    DEInschrijfdatum->SetDate(HVNRecord.HoogsteInschrijvingsDatum);
    DEInschrijfdatum->setEnabled(false);
    bVandaag->setEnabled(false);
}

// Fills the editors for a participant who is not in the database yet. Places arrive as text and
// are turned into ids through the municipality list; a place that is not found leaves the editor
// as it is, for the user to choose.
void TVWOInsCursistFrame::KopieerHVN()
{
    ENaam->setText(HVNRecord.Naam);
    EVoornaam->setText(HVNRecord.Voornaam);
    if (HVNRecord.IsInschrijving)
        ApplyHVNInschrijfdatum();
    if (FGemeenten && FGemeenten->Active() && !HVNRecord.GeboortePlaats.isEmpty()) {
        // The name is matched together with the country id, so that a place of the same name in
        // another country is not taken. Case does not matter.
        if (FGemeenten->Locate(S("GM_DEELGEMEENTE;LN_ID"),
                               QVariantList{HVNRecord.GeboortePlaats, HVNRecord.GeboorteLand}, loCaseInsensitive))
            SCGebPostcode->SetLookupID(FGemeenten->FieldByName(S("GM_ID"))->AsLargeInt());
    }
    EStraat->setText(HVNRecord.Straat);
    ENr->setText(HVNRecord.Straatnr);
    EBus->setText(HVNRecord.StraatBus);
    if (FGemeenten && FGemeenten->Active() && !HVNRecord.Postcode.isEmpty()) {
        if (FGemeenten->Locate(S("GM_POSTNUMMER"), HVNRecord.Postcode, loCaseInsensitive))
            SCAdresPostCode->SetLookupID(FGemeenten->FieldByName(S("GM_ID"))->AsLargeInt());
    }
    // The record has one telephone number, which goes to the mobile field if it is a valid mobile
    // number and otherwise to the ordinary one.
    if (TQumoGSM::ValidGSMNummer(HVNRecord.Telefoon))
        EGSM->setText(HVNRecord.Telefoon);
    else
        ETelefoon->setText(HVNRecord.Telefoon);
    EEmail->setText(HVNRecord.Email);
    const int geslacht = Admtypes::GetGeslachtAsInteger(HVNRecord.Geslacht, 2);
    CBGeslacht->setCurrentIndex(geslacht >= 0 && geslacht <= 2 ? geslacht : 2);
    KopieerHVNLijsten();
}

// A value is copied when the record really has one, so the defaults set earlier stay for the rest.
// Most of these are ids that go straight to the editor; the work situation is a code and has to be
// looked up first.
void TVWOInsCursistFrame::KopieerHVNLijsten()
{
    if (HVNRecord.Nationaliteit > 0)
        LENationaliteit->SetLookupID(HVNRecord.Nationaliteit);
    if (HVNRecord.HoogstBehaaldDiploma > 0)
        LEHoogsteDiploma->SetLookupID(HVNRecord.HoogstBehaaldDiploma);
    if (HVNRecord.DiplomaLand > 0)
        SCLandDiploma->SetLookupID(HVNRecord.DiplomaLand);
    if (!HVNRecord.WerkSituaties.isEmpty()) {
        const qint64 werk = CodeID(FWerkSituatie, QString::number(HVNRecord.WerkSituaties.first()));
        if (werk > 0)
            LEWerkSituatie->SetLookupID(werk);
    }
    if (!HVNRecord.AanmeldRecords.isEmpty() && HVNRecord.AanmeldRecords.first().Verblijfsdocument > 0)
        LEVerblijfsdocument->SetLookupID(HVNRecord.AanmeldRecords.first().Verblijfsdocument);
}

// Lets the user copy parts of the HVN record into the page, one tick box per part. Cancelling
// changes nothing. The copies go to the editors alone and reach the dataset with the next
// SaveData.
void TVWOInsCursistFrame::VergelijkUniekPersoon()
{
    TTVWOCopyUniekPersoonDlg dialog(this);
    dialog.Init(HVNRecord, FNationaliteiten, FGemeenten);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const THVNRecord& r = HVNRecord;
    if (dialog.cbCopyNaam->isChecked())
        ENaam->setText(r.Naam);
    if (dialog.CBCopyVoornaam->isChecked())
        EVoornaam->setText(r.Voornaam);
    if (dialog.cbCopyINSZ->isChecked())
        ERijksregisterNr->setText(r.RRNR);
    if (dialog.cbCopyGeslacht->isChecked()) {
        const int geslacht = Admtypes::GetGeslachtAsInteger(r.Geslacht, 2);
        CBGeslacht->setCurrentIndex(geslacht >= 0 && geslacht <= 2 ? geslacht : 2);
    }
    if (dialog.cbCopyGebDat->isChecked()) {
        EGeboortedatum->SetDate(r.GeboorteDatum);
        CBOngekendeGeboortedatum->setChecked(r.GeboorteDatumOnGekend);
    }
    // Street, number and box go together under one tick, so that no address can arise with the
    // street of one source and the number of another.
    if (dialog.cbCopyStraat->isChecked()) {
        EStraat->setText(r.Straat);
        ENr->setText(r.Straatnr);
        EBus->setText(r.StraatBus);
    }
    // The id is asked from the dialog and given to both editors, so that postcode and municipality
    // point to the same row.
    if (dialog.cbCopyGemeente->isChecked()) {
        SCAdresPostCode->SetLookupID(dialog.GemeenteID());
        SCAdresGemeente->SetLookupID(dialog.GemeenteID());
    }
    if (dialog.cbCopyEmail->isChecked())
        EEmail->setText(r.Email);
    if (dialog.cbCopyTelefoon->isChecked()) {
        ETelefoon->setText(r.Telefoon);
        QString cijfers = r.Telefoon;
        cijfers.remove(QRegularExpression(S("[^0-9]")));
        if (cijfers.toLongLong() > 9)
            EGSM->setText(r.Telefoon);
    }
    if (dialog.cbCopyGSM->isChecked())
        EGSM->setText(r.Telefoon);
}
