/*
 * Adds mail, web and phone handling to the table form and builds the school and external address
 * screens on it. TOffContactForm gets the names of the contact fields, makes the two actions and
 * lets Volg enable them after each data change or scroll. When the table has opened it attaches
 * the mail check and the phone rewrite to the fields. Both derived screens open their look-up
 * lists before the main dataset and fill P_CODE from a code list just before a row is posted.
 */
#include "Frmscholen.h"

#include "Dmqumoadmin.h"
#include "types/Qumoadmindbparams.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QToolBar>
#include <QUrl>
#include <QVariant>

using Offtabelregels::TRechtenRegel;

// --- e-mail, web address and phone numbers

TOffContactForm::TOffContactForm(QWidget* parent, const TOffTabelDef& def, const char* emailVeld,
                                 const char* wwwVeld, QStringList telefoonVelden)
    : TOffTabelForm(parent, def), FEmailVeld(S(emailVeld)), FWwwVeld(S(wwwVeld)),
      FTelefoonVelden(std::move(telefoonVelden))
{
    FMail = Named<QAction>(S("AMail"), S("Mail"), this);
    FMail->setToolTip(S("Bericht zenden"));
    FMail->setEnabled(false);
    connect(FMail, &QAction::triggered, this, Guarded([this] {
                const QString adres = CDSTabel()->FieldByName(FEmailVeld)->AsString();
                // The address is tested again at the moment of use, so an unusable one opens no
                // message.
                if (TQumoEmail::ValidEmail(adres))
                    Desktop::OpenMail(adres);
            }));
    FWeb = Named<QAction>(S("AWeb"), S("Web"), this);
    FWeb->setToolTip(S("Openen in webbrowser"));
    FWeb->setEnabled(false);
    connect(FWeb, &QAction::triggered, this, Guarded([this] {
                const QString url = WebUrl();
                if (!url.isEmpty())
                    Desktop::OpenLink(url);
            }));
    // The base has a private, non-virtual Volg too; the one called here is this class's own and
    // does not replace it. Through this event the actions follow typing in the row, not just
    // scrolling.
    DSTabel()->OnDataChange = [this](TDataSource&, TField*) { Volg(); };
}

void TOffContactForm::VoegActiesToe()
{
    // The toolbar is found by its object name. Without a bar of that name the actions still exist
    // but get no button.
    if (auto* bar = findChild<QToolBar*>(S("TBRecord"))) {
        bar->addAction(FMail);
        bar->addAction(FWeb);
    }
}

QString TOffContactForm::WebUrl() const
{
    // A closed or empty dataset has no row to read, so the answer is the empty string, on which
    // the web action does nothing.
    if (!CDSTabel()->Active() || CDSTabel()->IsEmpty())
        return {};
    return Offtabelregels::WebAdres(CDSTabel()->FieldByName(FWwwVeld)->AsString());
}

void TOffContactForm::InitDataModule()
{
    // When the session's data module is of another class, or there is none, the cast gives null
    // and phone numbers stay as typed. The setting is read before the base opens the table.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    TOffTabelForm::InitDataModule();
}

void TOffContactForm::TabelGeopend()
{
    CDSTabel()->FieldByName(FEmailVeld)->OnValidate = [](TField& field) {
        // The check answers with the error text itself; an empty answer means the address is
        // accepted.
        const QString fout = TQumoEmail::CheckEmail(field.AsString());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
    for (const QString& veld : std::as_const(FTelefoonVelden)) {
        CDSTabel()->FieldByName(veld)->OnChange = [this](TField& field) {
            // The rewrite changes the field again: the flag keeps it from
            // rewriting itself.
            if (!FDoFormatTel || FFormatteren)
                return;
            FFormatteren = true;
            try {
                const QString nummer = Omrekening::ChangePhoneFormat(field.AsString());
                // A number that already has the right form is not written again, which spares the
                // row a needless change.
                if (nummer != field.AsString())
                    field.SetAsString(nummer);
            } catch (...) {
                // One flag serves all phone fields of the form. If it stayed set after an
                // exception, no number would be rewritten any more.
                FFormatteren = false;
                throw;
            }
            FFormatteren = false;
        };
    }
}

void TOffContactForm::TabelGescrold()
{
    Volg();
}

void TOffContactForm::Volg()
{
    // Tested first in both conditions below, so no field is read from a closed or empty dataset.
    const bool rij = CDSTabel()->Active() && !CDSTabel()->IsEmpty();
    FMail->setEnabled(rij && TQumoEmail::ValidEmail(CDSTabel()->FieldByName(FEmailVeld)->AsString()));
    // The two actions differ in strictness: mail needs a valid address, web only some text. A
    // field with nothing but spaces leaves web disabled.
    FWeb->setEnabled(rij && !CDSTabel()->FieldByName(FWwwVeld)->AsString().trimmed().isEmpty());
}

// --- schools

TScholenForm::TScholenForm(QWidget* parent)
    : TOffContactForm(parent, {"DSPSchool", "SC_ID", "SC_NAAM", "", TRechtenRegel::rrStandaard}, "SC_EMAIL", "SC_WWW",
                      {S("SC_TELEFOON"), S("SC_FAX")})
{
    SetCaption(S("Scholen"));
    SetTabCaption(S("Scholen"));
    SetNieuw({{"SC_FLAGS", 0}});
    VoegActiesToe();
    FGemeenten = CreateClientDataSet(S("DSPGemeente"), S("CDSGemeenten"));
    FGemeenten->SetReadOnly(true);
    FGemeenschappen = CreateClientDataSet(S("DSPSelectScholenGemeenschap"), S("CDSScholenGemeenschap"));
    FGemeenschappen->SetReadOnly(true);
    FInrichtendeMachten = CreateClientDataSet(S("DSPSelectIM"), S("CDSInrichtendeMacht"));
    FInrichtendeMachten->SetReadOnly(true);
    // The editor for the main structure works by type code; this separate list lets BeforePost
    // turn the chosen id into its code.
    FHoofdstructuren = CodeLijst("HOOF");

    Tekst("SC_INSTELLINGSNUMMER", "Instellingsnummer");
    Tekst("SC_NAAM", "Naam");
    Code("SC_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur", "HOOF");
    Tekst("SC_STRAAT", "Straat");
    Tekst("SC_STRAATNR", "Nummer");
    Tekst("SC_STRAATBUS", "Bus");
    Keuze("SC_GEMEENTE_FK", "Gemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    Tekst("SC_TELEFOON", "Telefoon");
    Tekst("SC_FAX", "Fax");
    Tekst("SC_EMAIL", "E-mail");
    Tekst("SC_WWW", "Website");
    Keuze("SC_SCHOLENGEMEENSCHAP_FK", "Scholengemeenschap", FGemeenschappen, "SG_ID", "SG_NAAM");
    Keuze("SC_INRICHTENDEMACHT_FK", "Inrichtende macht", FInrichtendeMachten, "IM_ID", "IM_NAAMOFFICIEEL");
    Datum("SC_DATUMOPRICHTING", "Datum oprichting");
    Datum("SC_DATUMOPHEFFING", "Datum opheffing");
    CDSTabel()->BeforePost = [this](TDataSet& dataSet) {
        // Comes before the assignment below: a refused number raises, and P_CODE is then left
        // untouched.
        if (!Offtabelregels::IsInstellingsnummer(dataSet.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString()))
            Qumoutils::RaiseClientError(S("Instellingsnummer moet bestaan uit 6 alfanumerieke tekens"));
        // P_CODE follows the chosen main structure at each post, so it cannot lag behind a changed
        // choice. Without a matching code CodeVan gives an empty string.
        dataSet.FieldByName(S("P_CODE"))
            ->SetAsString(CodeVan(FHoofdstructuren, dataSet.FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))->Value()));
    };
    AddReportDef(S("Fiche"), S("FSchool.arf"), true);
    AddReportDef(S("Overzicht"), S("OSchool.arf"));
    AddReportDef(S("Adressen"), S("OSchoolAdr.arf"));
}

void TScholenForm::InitDataModule()
{
    // The look-up lists open ahead of the schools, so the town, community and governing body of
    // the first row can be shown at once.
    FGemeenten->Open();
    FGemeenschappen->Open();
    FInrichtendeMachten->Open();
    TOffContactForm::InitDataModule();
}

// --- external addresses

TExterneAdressenForm::TExterneAdressenForm(QWidget* parent)
    : TOffContactForm(parent, {"DSPExternAdres", "EA_ID", "EA_NAAM", "", TRechtenRegel::rrStandaard}, "EA_EMAIL",
                      "EA_WWW", {S("EA_TELEFOON"), S("EA_FAX"), S("EA_GSM")})
{
    SetCaption(S("Externe Adressen"));
    SetTabCaption(S("Externe Adressen"));
    SetGroup(S("Systeemgegevens"));
    SetNieuw({{"EA_FLAGS", 0}});
    VoegActiesToe();
    FGemeenten = CreateClientDataSet(S("DSPGemeente"), S("CDSGemeenten"));
    FGemeenten->SetReadOnly(true);
    FTypes = CodeLijst("TPAD");
    FCaptions = CodeLijst("EAVVC");

    Code("EA_TPAD_FKP", "Type adres", "TPAD");
    Code("EA_AANSPREKING_FKP", "Aanspreking", "AANS");
    Tekst("EA_NAAM", "Naam");
    Tekst("EA_STRAAT", "Straat");
    Tekst("EA_STRAATNR", "Nummer");
    Tekst("EA_STRAATBUS", "Bus");
    Keuze("EA_GEMEENTE_FK", "Gemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    Tekst("EA_TELEFOON", "Telefoon");
    Tekst("EA_FAX", "Fax");
    Tekst("EA_GSM", "GSM");
    Tekst("EA_EMAIL", "E-mail");
    Tekst("EA_WWW", "Website");

    // The free fields and parameters: their captions come from "EAVVC".
    FVrijVeldLabel = Pagina("Vrije velden", "PVrijVeldLabel");
    // These rows are made by hand because their labels must be found again later. For n = 2 the
    // label is LVrijVeld2 with tag 2 and the edit is bound to EA_VRIJVELD2.
    for (int n = 1; n <= 3; ++n) {
        auto* label = Named<QLabel>(S("LVrijVeld%1").arg(n), S("Vrij veld %1:").arg(n), FVrijVeldLabel);
        label->setProperty("tag", n);
        // The byte array must outlive the constData() calls below, which point into it.
        const QByteArray veld = S("EA_VRIJVELD%1").arg(n).toLatin1();
        auto* edit = Named<TQumoDBEdit>(S("DBE") + S(veld.constData()), FVrijVeldLabel);
        edit->Bind(DSTabel(), S(veld.constData()));
        // This edit does not come from Tekst, so it is handed over here to stay read only on
        // protected rows.
        Bewaak(edit->Link());
        Formulier()->addRow(label, edit);
    }
    for (int n = 1; n <= 3; ++n) {
        auto* label =
            Named<QLabel>(S("LVrijeParam%1").arg(n), S("Vrije parameter %1:").arg(n), FVrijVeldLabel);
        // The sign keeps both kinds apart within one search: the fields have tags 1 to 3, the
        // parameters -1 to -3. Parameter 2 has tag -2, code type EAVP2 and field
        // EA_VRIJEPARAM2_FKP.
        label->setProperty("tag", -n);
        auto* combo = Named<TQumoParamLookupCombo>(S("PLCVrijeParam%1").arg(n), FVrijVeldLabel);
        combo->SetParamType(S("EAVP%1").arg(n));
        combo->Bind(DSTabel(), S("EA_VRIJEPARAM%1_FKP").arg(n));
        Bewaak(combo->Link());
        Formulier()->addRow(label, combo);
    }
    CDSTabel()->BeforePost = [this](TDataSet& dataSet) {
        // The code of the address type is copied into the row at each post; an id that is not in
        // the list gives an empty P_CODE.
        dataSet.FieldByName(S("P_CODE"))->SetAsString(CodeVan(FTypes, dataSet.FieldByName(S("EA_TPAD_FKP"))->Value()));
    };
}

void TExterneAdressenForm::InitDataModule()
{
    FGemeenten->Open();
    TOffContactForm::InitDataModule();
    // The captions are in place before the screen shows.
    ToonVrijeLabels();
}

QLabel* TExterneAdressenForm::VrijLabel(int tag) const
{
    // A label without a tag has an invalid property that would convert to 0. The isValid test
    // keeps such a label from being returned when 0 is asked for.
    for (QLabel* label : FVrijVeldLabel->findChildren<QLabel*>())
        if (label->property("tag").isValid() && label->property("tag").toInt() == tag)
            return label;
    return nullptr;
}

void TExterneAdressenForm::ToonVrijeLabels()
{
    TQumoParamClientDataset& captions = *FCaptions;
    captions.Open();
    // Codes without a matching label are passed over, and a label without a code keeps its default
    // such as "Vrij veld 1:". The description is shown as stored, with no colon added; if two rows
    // lead to the same label, the later one stays.
    for (captions.First(); !captions.Eof(); captions.Next()) {
        const QString code = captions.FieldByName(S("P_CODE"))->AsString();
        if (QLabel* label = VrijLabel(Offtabelregels::VrijVeldTag(code)))
            label->setText(captions.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}
