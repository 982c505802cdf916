/*
 * Holds the shared logic of the pupil card: one editable record with its field checks, bank, mail
 * and photo actions, and the functions that build its rows. FFiche is the centre, and its events
 * lead to the field rules on opening and posting and to RecordGetoond when another state of the
 * record must be shown. Derived screens choose which rules and rows to use and call
 * AddFicheActions before anything that looks up those actions. The official address is kept in a
 * separate data set, which SchrijfOfficieelAdres compares with the card and updates when they
 * differ.
 */
#include "Frmleerlingfichebasis.h"

#include "Adminprefs.h"
#include "Dlgselectbic.h"
#include "Dmqumoadmin.h"
#include "Mgrfoto.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "checks/Bankiban.h"
#include "checks/Insz.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QToolButton>

namespace {

constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
constexpr auto cGemeenteProvider = "DSPSelectGemeenteLand";
// The address the file edits.
constexpr const char* cAdresVelden[] = {"LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS", "LA_GEMEENTE_FK", "LA_TELEFOON"};

// Null, invalid and empty text count as the same emptiness, so a cleared editor does not look like
// a change against a null in the database.
bool Leeg(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().isEmpty();
}

// Two filled values are compared as text, so the number 12 and the text "12" are equal although
// their types differ.
bool Gelijk(const QVariant& a, const QVariant& b)
{
    return (Leeg(a) && Leeg(b)) || (!Leeg(a) && !Leeg(b) && a.toString() == b.toString());
}

} // namespace

TLeerlingFicheBasisForm::TLeerlingFicheBasisForm(QWidget* parent, const TFicheDef& def)
    : TQumoDBForm(parent)
    , FDef(def)
{
    FFiche = CreateClientDataSet(S(def.Provider), S(def.DataSetName));
    FFiche->SetIDField(S("LL_ID"));
    FFiche->SetChangedByField(S("LL_VERANDERDDOOR"));
    FFiche->SetChangedOnField(S("LL_VERANDERDOP"));
    FDSFiche = CreateDataSource(FFiche);
    SetMainDataSource(FDSFiche);
    SetMasterKey(FFiche, S("LL_ID"));
    // The handlers sit on the field objects and are attached when the data set opens.
    // DescribeFields comes second, so a derived screen can replace a mail handler set just before
    // it.
    FFiche->AfterOpen = [this](TDataSet& dataSet) {
        BindMailRegel(dataSet);
        DescribeFields(dataSet);
    };
    FFiche->AfterInsert = [this](TDataSet& dataSet) { AfterInsert(dataSet); };
    FFiche->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FFiche->AfterScroll = [this](TDataSet&) { RecordGetoond(); };
    FFiche->AfterRefresh = [this](TDataSet&) { RecordGetoond(); };
    // Cancelling can restore an earlier photo or leave an abandoned new record, so the display is
    // renewed just as after a scroll.
    FFiche->AfterCancel = [this](TDataSet&) { RecordGetoond(); };

    FNationaliteiten = CreateClientDataSet(S(cNationaliteitProvider), S("CDSSelectNationaliteit"));
    FNationaliteiten->SetIndexFieldNames(S("NA_OMSCHRIJVING"));
    FGemeenten = CreateClientDataSet(S(cGemeenteProvider), S("CDSSelectGemeenteLand"));
    FAdres = CreateClientDataSet(S(def.AdresProvider), S("CDSAdres"));
    FAdres->SetIDField(S("LA_ID"));
    FAdresType = CreateClientDataSet(S(def.AdresTypeProvider), S("CDSAdresType"));

    SetSaveOnPrint(true);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});

    // The derived screen names its cabinet (its class name) once it is one.
    FFotoMgr = new TLeerlingFotoManager(this);
    FFotoMgr->SetDataSource(FDSFiche);

    // The picture shown without a photo.
    FPlaceholder = QImage(120, 160, QImage::Format_RGB32);
    FPlaceholder.fill(QColor(0xE0, 0xE0, 0xE0));
}

// Gives nullptr for an unknown name, and the callers here use the result without a test.
// AddFicheActions must therefore have run before UpdateFicheActions, AddMailRij and MaakFotoLabel.
QAction* TLeerlingFicheBasisForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

QAction* TLeerlingFicheBasisForm::AddAction(const char* name, const QString& text, std::function<void()> run)
{
    auto* action = Named<QAction>(S(name), text, this);
    connect(action, &QAction::triggered, this, Guarded(std::move(run)));
    FActions << action;
    return action;
}

void TLeerlingFicheBasisForm::AddFicheActions()
{
    AddAction("AMail", S("Bericht zenden"), [this] { MailTo(); })->setToolTip(S("Bericht zenden"));
    AddAction("ADownloadFoto", S(FDef.DownloadCaption), [this] { DownloadFoto(); });
    AddAction("AUploadFoto", S(FDef.UploadCaption), [this] { UploadFoto(); });
}

bool TLeerlingFicheBasisForm::HeeftRij() const
{
    return FFiche->Active() && !FFiche->IsEmpty();
}

// The row test stands first in both conditions, so no field is read from a closed or empty card. A
// photo action needs a photo name and a successful CheckFotoKast. With kastRechten false that is
// enough; with true the right to download or upload is asked for as well.
void TLeerlingFicheBasisForm::UpdateFicheActions(bool kastRechten)
{
    Action(S("AMail"))->setEnabled(HeeftRij()
                                   && TQumoEmail::ValidEmail(FFiche->FieldByName(S("LL_EMAIL"))->AsString().trimmed()));
    const bool foto = HeeftRij() && !FFiche->FieldByName(S("LL_FOTO"))->AsString().trimmed().isEmpty()
                      && FFotoMgr->CheckFotoKast();
    Action(S("ADownloadFoto"))->setEnabled(foto && (!kastRechten || FFotoMgr->AllowDownload()));
    Action(S("AUploadFoto"))->setEnabled(foto && (!kastRechten || FFotoMgr->AllowUpload()));
}

// --- data module and reports ------------------------------------------------------------

void TLeerlingFicheBasisForm::InitDataModule()
{
    // Gives null when the data module is of another type; phone formatting is then off and the
    // "VT-Statuut" link unavailable.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    if (TQumoFormLink* link = FindFormLink(S("VT-Statuut")))
        link->Available = session != nullptr && session->GetDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
    // The lists are opened before the record is shown, so what is displayed can rely on their
    // texts.
    OpenLijsten();
    FNationaliteiten->Open();
    FGemeenten->Open();
    // Without a master browser the screen opens its own record; under a master the card is left as
    // it is.
    if (!FFiche->Active() && MasterBrowserSource() == nullptr)
        FFiche->Open();
    RecordGetoond();
}

// The layouts shipped with the screen's module while the report folder has
// none of that name.
QString TLeerlingFicheBasisForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Called before the print manager is requested. When there is still no manager, the file name
    // of the base class is returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(FDef.RapportMap)) : fileName;
}

// The two names have different roles: zoekVeld finds the data source in the master's chain, and
// field is then read from that source's current row. No source, a closed or empty data set, an
// unknown field and a null value give the same invalid QVariant, so a caller cannot tell them
// apart.
QVariant TLeerlingFicheBasisForm::MasterWaarde(const QString& field, const QString& zoekVeld) const
{
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), zoekVeld);
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active()
        || source->DataSet()->IsEmpty())
        return QVariant();
    TField* f = source->DataSet()->FindField(field);
    return f == nullptr || f->IsNull() ? QVariant() : f->Value();
}

// --- the field rules --------------------------------------------------------------------

void TLeerlingFicheBasisForm::BeforePost(TDataSet& dataSet)
{
    // One switch for both number checks. They run at posting rather than while typing because the
    // result also depends on birth date and sex, which may be filled in later.
    if (!FControleRR)
        return;
    ControleINSZ(*dataSet.FieldByName(S("LL_RIJKSREGISTERNR")), false);
    ControleINSZ(*dataSet.FieldByName(S("LL_BISNUMMER")), true);
}

void TLeerlingFicheBasisForm::ControleINSZ(const TField& field, bool bisVeld)
{
    const QString nummer = field.AsString().trimmed();
    if (nummer.isEmpty())
        return;
    // The number is tested against the birth date, the sex and the "+" that marks an unknown birth
    // date, read from the card's current values.
    const TInszresult result = TINSZ::ControleINSZNummerErr(
        nummer, FFiche->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(),
        FFiche->FieldByName(S("LL_GESLACHT"))->AsString(),
        FFiche->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString() == QLatin1String("+"));
    if (!result.Foutcode.isEmpty())
        Qumoutils::RaiseClientError(result.Foutcode.trimmed());
    // A number can be valid and still stand in the wrong field. A bis number in LL_RIJKSREGISTERNR
    // is refused here, and an ordinary number in LL_BISNUMMER by the test below. The error code is
    // handled first, so its message takes precedence.
    if (result.ValidINSZNummer && result.IsBis && !bisVeld)
        Qumoutils::RaiseClientError(S("Gelieve het bisnummer niet in het veld rijksregisternummer te bewaren"));
    if (result.ValidINSZNummer && !result.IsBis && bisVeld)
        Qumoutils::RaiseClientError(S("Gelieve rijksregisternummer niet in het veld bisnummer te bewaren"));
}

void TLeerlingFicheBasisForm::BindMailRegel(TDataSet& dataSet)
{
    TField* mail = dataSet.FieldByName(S("LL_EMAIL"));
    mail->OnSetText = [](TField& field, const QString& text) { field.SetAsString(text.trimmed()); };
    // A changed address is checked before it is taken: a refused one
    // leaves the field as it was.
    mail->OnValidate = [](TField& field) {
        const QString adres = field.AsString().trimmed();
        if (adres.isEmpty())
            return;
        const QString fout = TQumoEmail::CheckEmail(adres);
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
    // Whether "AMail" is enabled depends on this address, so the actions are evaluated again when
    // it changes.
    mail->OnChange = [this](TField&) { UpdateActions(); };
}

// Sets OnChange, so a field listed here loses a change handler it was given earlier.
void TLeerlingFicheBasisForm::BindTelefoonRegel(TDataSet& dataSet, std::initializer_list<const char*> fields)
{
    for (const char* name : fields)
        dataSet.FieldByName(S(name))->OnChange = [this](TField& f) { FormatTelefoon(f); };
}

void TLeerlingFicheBasisForm::BindBankRegel(TDataSet& dataSet, bool checkBijTypen)
{
    // The account shows in groups of four when it is a valid IBAN and is
    // kept compact.
    TField* rekening = dataSet.FieldByName(S("LL_BANKREKENING"));
    // Affects the display alone: a stored "BE68539007547034" reads as "BE68 5390 0754 7034". Text
    // that fails the check is shown as stored, so a wrong number stays recognisable.
    rekening->OnGetText = [](TField& field, QString& text, bool) {
        text = field.AsString();
        if (!text.isEmpty() && Bankiban::TryCheckIban(text).isEmpty())
            text = Bankiban::FormatIban(text);
    };
    // Two moments for the same check. With checkBijTypen it belongs to the entry of text, before
    // the field is assigned. Otherwise entry just removes the grouping, and OnValidate tests the
    // compact value that is being assigned. An empty account passes in both.
    if (checkBijTypen) {
        rekening->OnSetText = [](TField& field, const QString& text) {
            const QString compact = Bankiban::TrimIban(text);
            if (!compact.isEmpty())
                Bankiban::CheckIban(compact);
            field.SetAsString(compact);
        };
    } else {
        rekening->OnSetText = [](TField& field, const QString& text) { field.SetAsString(Bankiban::TrimIban(text)); };
        rekening->OnValidate = [](TField& field) {
            if (!field.AsString().isEmpty())
                Bankiban::CheckIban(field.AsString());
        };
    }
    rekening->OnChange = [this](TField& f) { BankrekeningChange(f); };
}

void TLeerlingFicheBasisForm::FormatTelefoon(TField& field)
{
    // Writing the formatted number changes the field and so calls this handler again;
    // FTelefoonFormaat ends that second call at once.
    if (!FFormatTel || FTelefoonFormaat)
        return;
    FTelefoonFormaat = true;
    // Clears the flag on leaving the method, also when the assignment raises; otherwise phone
    // formatting would stay off for the rest of the screen's life.
    const auto klaar = qScopeGuard([this] { FTelefoonFormaat = false; });
    const QString formatted = Omrekening::ChangePhoneFormat(field.AsString());
    // Writes when the text really differs, so a number already in the right form is not assigned
    // again.
    if (formatted != field.AsString())
        field.SetAsString(formatted);
}

void TLeerlingFicheBasisForm::BankrekeningChange(TField& field)
{
    const QString iban = field.AsString();
    if (iban.isEmpty())
        return;
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    TIBANData* banken = session != nullptr ? session->GetIBanData() : nullptr;
    if (banken == nullptr)
        return;
    const QString bic = banken->BIBANToBIC(iban);
    // A bank code that is found replaces the present one. When none is found the field is left
    // alone, so a BIC chosen by hand is not wiped.
    if (!bic.isEmpty())
        FFiche->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(bic);
}

// Reads the address fields of the card's current row, so the card must still be on the pupil
// concerned. It writes nothing when address and card agree.
void TLeerlingFicheBasisForm::SchrijfOfficieelAdres()
{
    if (!HeeftRij())
        return;
    const QVariant leerling = FFiche->FieldByName(S("LL_ID"))->Value();
    const auto waarde = [this](const char* name) { return FFiche->FieldByName(S(name))->Value(); };
    // Closes both data sets on each way out, including the early returns and an error during the
    // post.
    const auto sluiten = qScopeGuard([this] {
        FAdres->Close();
        FAdresType->Close();
    });
    FAdres->Close();
    FAdres->ParamByName(S("LL_ID"))->SetValue(leerling);
    FAdres->Open();
    bool gewijzigd = false;
    bool gevuld = false;
    for (const char* name : cAdresVelden) {
        const QVariant nieuw = waarde(name);
        gevuld = gevuld || !Leeg(nieuw);
        // Without a stored address, any filled field counts as a change. With one, each field is
        // compared: the same street with number 12 becoming 14 is enough to write, while null
        // against empty text is not. Clearing all the fields of an existing address is a change
        // too and empties the stored fields.
        if (FAdres->IsEmpty() ? !Leeg(nieuw) : !Gelijk(nieuw, FAdres->FieldByName(S(name))->Value()))
            gewijzigd = true;
    }
    if (!gewijzigd || (!gevuld && FAdres->IsEmpty()))
        return;
    if (FAdres->IsEmpty()) {
        FAdresType->Close();
        FAdresType->Open();
        // Tested before Append, so a missing address type leaves no half-filled new record behind.
        if (FAdresType->IsEmpty())
            Qumoutils::RaiseClientError(S("Het adrestype \"Officieel adres\" ontbreekt."));
        FAdres->Append();
        FAdres->FieldByName(S("LA_LEERLING_FK"))->SetValue(leerling);
        FAdres->FieldByName(S("LA_TYPEADRES_FKP"))->SetValue(FAdresType->FieldByName(S("P_ID"))->Value());
    } else {
        FAdres->Edit();
    }
    for (const char* name : cAdresVelden)
        FAdres->FieldByName(S(name))->SetValue(waarde(name));
    // The texts other screens read beside the municipality.
    const QVariant gemeente = waarde("LA_GEMEENTE_FK");
    // Needs the municipality list that InitDataModule opens; the postal code and name are looked
    // up there by the chosen key.
    if (!Leeg(gemeente) && FGemeenten->Active()) {
        FAdres->FieldByName(S("LA_POSTNUMMER"))->SetValue(FGemeenten->Lookup(S("GM_ID"), gemeente, S("GM_POSTNUMMER")));
        FAdres->FieldByName(S("LA_GEMEENTE"))->SetValue(FGemeenten->Lookup(S("GM_ID"), gemeente, S("GM_DEELGEMEENTE")));
    }
    FAdres->Post();
}

// --- the actions ------------------------------------------------------------------------

void TLeerlingFicheBasisForm::MailTo()
{
    const QString adres = FFiche->FieldByName(S("LL_EMAIL"))->AsString().trimmed();
    // Only a checked address goes to the desktop, as a "mailto:" link.
    if (!TQumoEmail::ValidEmail(adres))
        return;
    Desktop::OpenMail(adres);
}

// Three outcomes: success, a failure with a text in LastError, and a failure without one, which is
// reported as no photo being available.
void TLeerlingFicheBasisForm::ToonFotoResultaat(bool ok, const QString& succes)
{
    if (ok)
        Qumodlg::ShowMessage(succes);
    else if (!FFotoMgr->LastError().isEmpty())
        Qumodlg::MessageDlg(Sysutils::Format(S("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\n%s"),
                                             {FFotoMgr->LastError()}),
                            mtWarning, {mbOK});
    else
        Qumodlg::ShowMessage(S("Er is geen foto beschikbaar voor deze leerling"));
}

void TLeerlingFicheBasisForm::DownloadFoto()
{
    const bool ok = FFotoMgr->DownloadFromKast();
    ToonFotoResultaat(ok, S("De leerling foto werd met succes uit de kast gekopiëerd"));
    // The copied file may differ from the picture on screen, so a successful download shows the
    // photo again.
    if (ok)
        FotoTonen();
}

void TLeerlingFicheBasisForm::UploadFoto()
{
    ToonFotoResultaat(FFotoMgr->UploadToKast(), S("De leerling foto werd met succes naar de kast gekopiëerd"));
}

void TLeerlingFicheBasisForm::SelectBIC()
{
    TSelectBICForm dialog(this);
    dialog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    dialog.SetBIC(FFiche->FieldByName(S("LL_BANKREKENINGBIC"))->AsString());
    if (dialog.ShowModal() != mrOk)
        return;
    // Starts an edit from browse state only; a record already being edited or inserted continues
    // as it is. This comes after the dialog, so cancelling it leaves the record untouched.
    if (FFiche->State() == dsBrowse)
        FFiche->Edit();
    FFiche->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(dialog.GetBIC());
}

void TLeerlingFicheBasisForm::IBANFromBBAN()
{
    const QString iban = GetIBANFromBBAN(QString());
    if (iban.isEmpty())
        return;
    if (FFiche->State() == dsBrowse)
        FFiche->Edit();
    // Stored without the grouping, the same form that typing an account produces.
    FFiche->FieldByName(S("LL_BANKREKENING"))->SetAsString(Bankiban::TrimIban(iban));
}

// A file of the photo folder, kept by its name relative to that folder.
void TLeerlingFicheBasisForm::KiesFoto()
{
    const QString basis = FFotoBasisMap.isEmpty() ? Adminprefs::FotoMap() : FFotoBasisMap;
    QFileDialog dialog(this, S("Foto kiezen"), basis, S("Afbeeldingen (*.jpg *.jpeg *.png *.bmp)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString gekozen = QDir::cleanPath(dialog.selectedFiles().constFirst());
    const QString map = QDir::cleanPath(basis);
    // The added slash limits the match to the folder itself: with "/data/fotos", the file
    // "/data/fotos2/a.jpg" does not count as inside. Both paths are cleaned first, so differences
    // such as a trailing slash do not matter.
    const bool inMap = gekozen.startsWith(map + QLatin1Char('/'));
    if (!inMap && !FDef.FotoBuitenFotomap)
        Qumoutils::RaiseClientError(S("Kies een foto uit de fotomap %s."), {QDir::toNativeSeparators(map)});
    if (FFiche->State() == dsBrowse)
        FFiche->Edit();
    // From "/data/fotos", the file "/data/fotos/1A/jan.jpg" is kept as "1A/jan.jpg", so the folder
    // can move without changing the records. A file outside it, where the definition allows that,
    // keeps its full path.
    FFiche->FieldByName(S("LL_FOTO"))->SetAsString(inMap ? QDir(map).relativeFilePath(gekozen) : gekozen);
}

// --- photo ------------------------------------------------------------------------------

void TLeerlingFicheBasisForm::ToonPlaceholder()
{
    // Requires the label made by MaakFotoLabel, as does ToonFotoBeeld. Both also set FFotoBron,
    // which therefore describes the picture now on screen.
    FFoto->setPixmap(QPixmap::fromImage(FPlaceholder));
    FFotoBron = S("placeholder");
}

void TLeerlingFicheBasisForm::ToonFotoBeeld(const QImage& foto, const QString& bron)
{
    // Fits the photo inside the label without distortion: 600 by 800 becomes 142 by 190 in the
    // label of 150 by 190. The label's size is fixed, so this does not depend on the layout having
    // run.
    FFoto->setPixmap(QPixmap::fromImage(foto).scaled(FFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FFotoBron = bron;
}

// --- the builders -----------------------------------------------------------------------

TQumoFieldLabel* TLeerlingFicheBasisForm::VeldLabel(const char* field)
{
    auto* label = new TQumoFieldLabel(this);
    label->Bind(FDSFiche, S(field));
    return label;
}

TQumoDBEdit* TLeerlingFicheBasisForm::AddEdit(QFormLayout* form, const char* field, const char* name)
{
    auto* editor = Named<TQumoDBEdit>(S(name), this);
    editor->Bind(FDSFiche, S(field));
    form->addRow(VeldLabel(field), editor);
    return editor;
}

TQumoLookupEdit* TLeerlingFicheBasisForm::AddLookup(QFormLayout* form, const char* field, const char* name,
                                                    TDataSet* lijst, const char* id, const char* tekst)
{
    auto* editor = Named<TQumoLookupEdit>(S(name), this);
    editor->SetLookupDataSet(lijst, S(id), S(tekst));
    editor->Bind(FDSFiche, S(field));
    form->addRow(VeldLabel(field), editor);
    return editor;
}

TQumoDBEdit* TLeerlingFicheBasisForm::AddEditMetKnop(QFormLayout* form, const char* field, const char* name,
                                                      QToolButton* knop)
{
    auto* box = new QWidget(this);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto* editor = Named<TQumoDBEdit>(S(name), box);
    editor->Bind(FDSFiche, S(field));
    // The button is created without a parent; this gives it to the box, which then owns it and
    // deletes it.
    knop->setParent(box);
    boxLayout->addWidget(editor, 1);
    boxLayout->addWidget(knop);
    form->addRow(VeldLabel(field), box);
    return editor;
}

TQumoDBCheckBox* TLeerlingFicheBasisForm::MaakGeboortedatumOngekend()
{
    auto* ongekend = Named<TQumoDBCheckBox>(S("CBGeboortedatumOngekend"), this);
    ongekend->setText(S("Geboortedatum ongekend"));
    // The same "+" that ControleINSZ tests for, so the two must change together.
    ongekend->SetValueChecked(S("+"));
    ongekend->SetValueUnchecked(S("-"));
    ongekend->Bind(FDSFiche, S("LL_GEBOORTEDATUMONGEKEND"));
    return ongekend;
}

void TLeerlingFicheBasisForm::AddMailRij(QFormLayout* form, int mailBitmap)
{
    auto* button = Named<QToolButton>(S("BMail"));
    Action(S("AMail"))->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(mailBitmap)))));
    // Through the default action the button takes over icon, tool tip, enabled state and click, so
    // UpdateFicheActions governs it without knowing the button.
    button->setDefaultAction(Action(S("AMail")));
    AddEditMetKnop(form, "LL_EMAIL", "EDEmail", button);
}

void TLeerlingFicheBasisForm::AddBankRijen(QFormLayout* form)
{
    auto* iban = Named<QToolButton>(S("BIBAN"));
    iban->setToolTip(S("Belgisch rekeningnummer omzetten naar IBAN"));
    iban->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(16)))));
    connect(iban, &QToolButton::clicked, this, Guarded([this] { IBANFromBBAN(); }));
    AddEditMetKnop(form, "LL_BANKREKENING", "EDBankrekening", iban);
    auto* kies = Named<QToolButton>(S("BBIC"));
    kies->setToolTip(S("BIC selecteren uit een lijst"));
    kies->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(10)))));
    connect(kies, &QToolButton::clicked, this, Guarded([this] { SelectBIC(); }));
    AddEditMetKnop(form, "LL_BANKREKENINGBIC", "EDBIC", kies);
}

void TLeerlingFicheBasisForm::AddFotoBestandRij(QFormLayout* form)
{
    auto* kies = Named<QToolButton>(S("BFoto"));
    kies->setText(S("..."));
    kies->setToolTip(S("Foto kiezen"));
    connect(kies, &QToolButton::clicked, this, Guarded([this] { KiesFoto(); }));
    AddEditMetKnop(form, "LL_FOTO", "EDFoto", kies);
}

QLabel* TLeerlingFicheBasisForm::MaakFotoLabel()
{
    FFoto = Named<QLabel>(S("IMFoto"), this);
    FFoto->setFixedSize(150, 190);
    FFoto->setAlignment(Qt::AlignCenter);
    FFoto->setFrameShape(QFrame::StyledPanel);
    // The right-click menu consists of the label's own actions, so both photo entries follow the
    // enabled state set in UpdateFicheActions.
    FFoto->setContextMenuPolicy(Qt::ActionsContextMenu);
    FFoto->addAction(Action(S("ADownloadFoto")));
    FFoto->addAction(Action(S("AUploadFoto")));
    return FFoto;
}

// A name without a widget is skipped, so a screen may pass editors it did not build. The colour is
// written as "#rrggbb", for example "#ffff00" for yellow, and replaces any style sheet the editor
// already had.
void TLeerlingFicheBasisForm::KleurEditors(std::initializer_list<const char*> names, const QColor& kleur)
{
    const QString stijl = S("background-color: %1;").arg(kleur.name());
    for (const char* name : names)
        if (auto* widget = findChild<QWidget*>(S(name)))
            widget->setStyleSheet(stijl);
}
