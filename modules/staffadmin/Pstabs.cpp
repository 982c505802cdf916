/*
 * Supplies what staff tabs have in common: datasets made on a form, captions filled from code
 * tables, rows of bound editors, a settings page and an institution chooser. TabRows returns a
 * data source of the kind TFieldRows takes, which then binds its labels and editors to that one
 * source. The two caption functions walk the list they are given and close it afterwards, also
 * when the caller had opened it. Database options come from the session's data module, not from
 * the form passed in.
 */
#include "Pstabs.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "Recordkeys.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Widgetsearch.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>

namespace Pstabs {

namespace {

// The form is not used: DMQumo() gives the module. The cast yields null when that is null or
// another type of module, so the callers test it before they read an option.
TQumoAdminDataModule* Session(const TQumoDBForm&)
{
    return dynamic_cast<TQumoAdminDataModule*>(DMQumo());
}

} // namespace

TQumoParamClientDataset* ParamList(TQumoDBForm& form, const QString& type)
{
    // The form takes ownership through the unique_ptr, so the returned pointer must not be
    // deleted. The list is not opened here.
    auto* list = form.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(type));
    list->SetReadOnly(true);
    return list;
}

std::pair<TQumoClientDataSet*, TDataSource*> TabRows(TQumoDBForm& form, const QString& provider,
                                                     const QString& name, const char* prefix,
                                                     const char* masterKey)
{
    TQumoClientDataSet* rows = form.CreateClientDataSet(provider, name);
    Recordkeys::SetKeyAndStamp(rows, prefix);
    TDataSource* source = form.CreateDataSource(rows);
    form.SetMainDataSource(source);
    form.SetMasterKey(rows, S(masterKey));
    return {rows, source};
}

qint64 DefaultParmID(TQumoDBForm& form, const QString& type, const QString& code)
{
    // A list of its own, opened for this call and gone at the return, so no list of the screen is
    // moved; each call opens the table again.
    TQumoParamClientDataset list(type, form.GetConnection());
    list.Open();
    const qint64 id = list.GetDefaultID();
    return id != -1 ? id : list.IDFromCode(code);
}

int CodeNumber(const QString& code)
{
    bool ok = false;
    // "ABCD12" gives 12. "ABCD" leaves an empty text, which toInt refuses, so -1; "ABCD-3" gives
    // -3, which ApplyFlagCaptions skips as well.
    const int number = code.mid(4).trimmed().toInt(&ok);
    return ok ? number : -1;
}

void ApplyLabelCaptions(QWidget* page, TQumoParamClientDataset& list)
{
    if (!list.Active())
        list.Open();
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    for (list.First(); !list.Eof(); list.Next()) {
        // An empty code must be kept from matching, because every name ends with an empty text;
        // such a row ends in the error dialog.
        const QString code = list.FieldByName(S("P_CODE"))->AsString().trimmed();
        QLabel* found = nullptr;
        for (QLabel* label : labels)
            if (!code.isEmpty() && label->objectName().endsWith(code)) {
                found = label;
                break;
            }
        if (found)
            found->setText(list.FieldByName(S("P_OMSCHRIJVING"))->AsString());
        else
            Qumodlg::MessageDlg(S("Kon het label niet vinden voor parameter \"%1\"").arg(code), mtError, mbOK);
    }
    list.Close();
}

void ApplyFlagCaptions(QWidget* page, TQumoParamClientDataset& list, int offset)
{
    if (!list.Active())
        list.Open();
    const QList<TQumoDBCheckFlags*> boxes = Widgetsearch::Children<TQumoDBCheckFlags>(page);
    for (list.First(); !list.Eof(); list.Next()) {
        const int bit = CodeNumber(list.FieldByName(S("P_CODE"))->AsString());
        if (bit < 0)
            continue;
        // The loop has no break, so of several boxes on the bit the last one wins. With offset 8,
        // code "ABCD3" looks for bit 11. Unlike a label, a box that is not found is passed over in
        // silence.
        TQumoDBCheckFlags* last = nullptr;
        for (TQumoDBCheckFlags* box : boxes)
            if (box->Bit() == bit + offset)
                last = box;
        if (last)
            last->setText(list.FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
    list.Close();
}

void PaintZerozu(std::initializer_list<QWidget*> widgets)
{
    const QString style = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());
    for (QWidget* widget : widgets)
        if (widget)
            widget->setStyleSheet(style);
}

bool PersonaActief(const TQumoDBForm& form)
{
    auto* dm = Session(form);
    return dm && dm->AdminDBParams().PersonaActief();
}

bool DoFormatTel(const TQumoDBForm& form)
{
    auto* dm = Session(form);
    return dm && dm->AdminDBParams().DoFormatTel();
}

bool IsVendal(const TQumoDBForm& form)
{
    auto* dm = Session(form);
    return dm && dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal;
}

// The form layout is installed on the page at construction, so the page must not have a layout
// yet.
TFieldRows::TFieldRows(QWidget* page, TDataSource* source)
    : FPage(page)
    , FSource(source)
    , FLayout(new QFormLayout(page))
{
}

void TFieldRows::Add(const char* field, QWidget* editor)
{
    // For field P_CODE the label is named "FLP_CODE". It is bound to the same source and field as
    // the editor beside it.
    auto* label = Named<TQumoFieldLabel>(S("FL") + S(field), FPage);
    label->Bind(FSource, S(field));
    FLayout->addRow(label, editor);
}

TQumoDBEdit* TFieldRows::Edit(const char* field, const char* name)
{
    auto* editor = Named<TQumoDBEdit>(S(name), FPage);
    editor->Bind(FSource, S(field));
    Add(field, editor);
    return editor;
}

TQumoDBDateEdit* TFieldRows::Date(const char* field, const char* name)
{
    auto* editor = Named<TQumoDBDateEdit>(S(name), FPage);
    editor->Bind(FSource, S(field));
    Add(field, editor);
    return editor;
}

TQumoParamLookupCombo* TFieldRows::Param(const char* field, const char* name, const char* type)
{
    auto* editor = Named<TQumoParamLookupCombo>(S(name), FPage);
    editor->SetParamType(S(type));
    editor->Bind(FSource, S(field));
    Add(field, editor);
    return editor;
}

TQumoDBCheckBox* TFieldRows::Check(const char* field, const char* name, const QString& caption)
{
    auto* box = Named<TQumoDBCheckBox>(S(name), FPage);
    box->setText(caption);
    box->SetValueChecked(S("+"));
    box->SetValueUnchecked(S("-"));
    box->Bind(FSource, S(field));
    // The box carries its own caption, so it takes the whole row and gets no field label from Add.
    FLayout->addRow(box);
    return box;
}

TQumoDBCheckFlags* TFieldRows::Flag(const char* field, const char* name, int bit, const QString& caption)
{
    auto* box = Named<TQumoDBCheckFlags>(S(name), FPage);
    box->setText(caption);
    box->Bind(FSource, S(field), bit);
    FLayout->addRow(box);
    return box;
}

TQumoDBMemo* TFieldRows::Memo(const char* field, const char* name)
{
    auto* editor = Named<TQumoDBMemo>(S(name), FPage);
    editor->Bind(FSource, S(field));
    Add(field, editor);
    return editor;
}

TOfferSettingsFrame::TOfferSettingsFrame(QWidget* parent, const QString& tabCaption, const QList<TOffer>& offers)
    : TFormSettingsFrame(parent)
    , FTabCaption(tabCaption)
{
    auto* layout = new QVBoxLayout(this);
    for (const TOffer& offer : offers) {
        auto* box = Named<QCheckBox>(S(offer.Name), offer.Caption, this);
        layout->addWidget(box);
        // The function pointer is kept, not the value: a call gives a reference to the setting
        // itself, which Load and Modified read afresh and Save writes through.
        FBoxes.append({box, offer.Value});
    }
    layout->addStretch();
}

QString TOfferSettingsFrame::GetTabCaption()
{
    return FTabCaption;
}

void TOfferSettingsFrame::Load()
{
    for (const auto& [box, value] : std::as_const(FBoxes))
        box->setChecked(value());
}

bool TOfferSettingsFrame::Modified()
{
    for (const auto& [box, value] : std::as_const(FBoxes))
        if (box->isChecked() != value())
            return true;
    return false;
}

void TOfferSettingsFrame::Save()
{
    for (const auto& [box, value] : std::as_const(FBoxes))
        value() = box->isChecked();
}

bool IsWebLink(const QString& text)
{
    return text.left(5).compare(S("http:"), Qt::CaseInsensitive) == 0
           || text.left(6).compare(S("https:"), Qt::CaseInsensitive) == 0;
}

QString CurrentOnWorkDateFilter(const QString& beginField, const QString& endField)
{
    const QString date = Adminprefs::WerkDatum().date().toString(QStringLiteral("yyyy-MM-dd"));
    // One call of arg fills the three texts in a single pass, so a % sign in a field name is not
    // taken for a place marker.
    return QStringLiteral("(%1 IS NULL OR %1 <= '%3') AND (%2 IS NULL OR %2 >= '%3')").arg(beginField, endField, date);
}

TInstellingKeuze::TInstellingKeuze(QWidget* parent, TDataSet* list, std::function<void()> onChange)
{
    FLookup = Named<TQumoLookupEdit>(QStringLiteral("LEInstelling"), parent);
    FLookup->SetLookupDataSet(list, QStringLiteral("IS_ID"), QStringLiteral("IS_CODE"));
    FLookup->SetSearchTitle(QStringLiteral("Selecteer een instelling"));
    FLookup->OnChange = [onChange = std::move(onChange)] { Qumodlg::RunAction(onChange); };
    FNaam = Named<QLabel>(QStringLiteral("LInstelling"), parent);
    FCaption = new QLabel(QStringLiteral("&Instelling"), parent);
    FCaption->setBuddy(FLookup);
    // Made without a parent: the caller must add the row to a layout, which then owns it.
    FRow = new QHBoxLayout();
    FRow->addWidget(FLookup);
    FRow->addWidget(FNaam, 1);
}

qint64 TInstellingKeuze::ToonNaam(const QStringList& fields)
{
    FNaam->clear();
    const qint64 id = FLookup->GetLookupID();
    TDataSet* list = FLookup->LookupDataSet();
    // A chosen id still comes back when the list is closed; only the name stays blank. Zero and
    // negative ids become -1.
    if (id <= 0 || !list || !list->Active())
        return id > 0 ? id : -1;
    const QVariant found = list->Lookup(QStringLiteral("IS_ID"), id, fields.join(QLatin1Char(';')));
    if (found.isValid() && !found.isNull()) {
        QStringList texts;
        // Lookup gives the bare value for one field and a list for several; wrapping the single
        // value lets one loop serve both.
        for (const QVariant& value : fields.size() == 1 ? QVariantList{found} : found.toList())
            texts << value.toString();
        FNaam->setText(texts.join(QLatin1Char(' ')));
    }
    return id;
}

} // namespace Pstabs
