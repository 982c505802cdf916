/*
 * Builds a complete screen for one official table from a short definition: a toolbar, a grid and
 * below it a form of bound editors. A derived constructor adds editors and columns, which collects
 * their labels and links; InitDataModule then opens the table, and Opened uses the labels to title
 * and show the grid columns. From then on each scroll or state change goes through Volg, which
 * locks or frees the editors by the rights on the current row and calls the hooks of the derived
 * form. The definition's strings are tested by their first character, so an absent one must be "",
 * not null.
 */
#include "Frmofftabel.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TOffTabelForm::TOffTabelForm(QWidget* parent, const TOffTabelDef& def) : TQumoDBForm(parent), FDef(def)
{
    SetGroup(S("Officiële Tabellen"));
    FTabel = CreateClientDataSet(S(def.Provider), S("CDSTabel"));
    FTabel->SetIDField(S(def.IDField));
    // FNieuw is read when a row is made, not here, so values that a derived constructor sets later
    // still count.
    FTabel->OnNewRecord = [this](TDataSet& dataSet) {
        for (const auto& [veld, waarde] : std::as_const(FNieuw))
            dataSet.FieldByName(S(veld))->SetValue(waarde);
    };
    FTabel->AfterOpen = [this](TDataSet& dataSet) { Opened(dataSet); };
    FTabel->AfterScroll = [this](TDataSet&) { Volg(); };
    FBron = CreateDataSource(FTabel);
    FBron->OnStateChange = [this](TDataSource&) { Volg(); };
    SetMainDataSource(FBron);
    // Editing and deleting share one rule per row. Inserting is blocked only for a read-only
    // table, whose dataset is locked as well.
    OnCanEdit = [this](TQumoDBForm&) { return MagHuidigeWijzigen(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagHuidigeWijzigen(); };
    if (def.Regel == Offtabelregels::TRechtenRegel::rrAlleenLezen) {
        FTabel->SetReadOnly(true);
        OnCanInsert = [](TQumoDBForm&) { return false; };
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBRecord")));
    FKop = new QVBoxLayout;
    layout->addLayout(FKop);
    FSplitter = Named<QSplitter>(S("SPTabel"), Qt::Vertical, this);
    FGrid = Named<TQumoDBgrid>(S("DBGTabel"), FSplitter);
    FGrid->SetDataSource(FBron);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* scroll = new QScrollArea(FSplitter);
    scroll->setWidgetResizable(true);
    FPaneel = Named<QWidget>(S("PEdit"), scroll);
    FFormulier = new QFormLayout(FPaneel);
    scroll->setWidget(FPaneel);
    // Spare height is shared 3 to 2 between grid and editors.
    FSplitter->setStretchFactor(0, 3);
    FSplitter->setStretchFactor(1, 2);
    layout->addWidget(FSplitter, 1);
}

// Without a stored row there is no type to judge, so only the read-only rule refuses. Otherwise
// the rule weighs the row's type, the user and the administrator flag.
bool TOffTabelForm::MagHuidigeWijzigen() const
{
    if (!FTabel->Active() || FTabel->IsEmpty() || FTabel->State() == dsInsert)
        return FDef.Regel != Offtabelregels::TRechtenRegel::rrAlleenLezen;
    return Offtabelregels::MagWijzigen(FDef.Regel, RecordType(), GetUID(), FBeheerder);
}

QString TOffTabelForm::RecordType() const
{
    if (!*FDef.RecordTypeField || !FTabel->Active() || FTabel->IsEmpty())
        return {};
    TField* field = FTabel->FindField(S(FDef.RecordTypeField));
    return field ? field->AsString() : QString();
}

// Starts a new tab and points FFormulier at it, so editors added afterwards land there. The order
// of calls in a derived constructor therefore decides which tab holds an editor.
QWidget* TOffTabelForm::Pagina(const char* caption, const char* naam)
{
    if (!FPaginas) {
        // The single page becomes the panel of tabs; what it holds already
        // is the first tab.
        QWidget* enige = FSplitter->widget(1);
        FPaginas = Named<QTabWidget>(S("PCPaginas"));
        FSplitter->replaceWidget(1, FPaginas);
        // A form that asks for a page before adding an editor gets no "Algemeen" tab; its empty
        // first panel is dropped.
        if (FFormulier->rowCount() > 0) {
            enige->setParent(FPaginas);
            FPaginas->addTab(enige, S("Algemeen"));
        } else {
            enige->deleteLater();
        }
        FPaneel = nullptr;
    }
    auto* scroll = new QScrollArea(FPaginas);
    scroll->setWidgetResizable(true);
    // Without a given name, the caption "Geldig van" yields the object name "TSGeldigvan".
    auto* pagina = Named<QWidget>(naam ? S(naam) : S("TS") + S(caption).remove(QLatin1Char(' ')), scroll);
    FFormulier = new QFormLayout(pagina);
    scroll->setWidget(pagina);
    FPaginas->addTab(scroll, S(caption));
    return pagina;
}

// The label is used twice: in FLabels as the later column title, and in a title widget bound to
// the same field.
void TOffTabelForm::Rij(const char* veld, const char* label, QWidget* editor)
{
    FLabels.append({S(veld), S(label)});
    auto* titel = new TQumoFieldLabel(editor->parentWidget());
    titel->Bind(FBron, S(veld));
    FFormulier->addRow(titel, editor);
}

TQumoDBEdit* TOffTabelForm::Tekst(const char* veld, const char* label)
{
    auto* edit = Named<TQumoDBEdit>(S("DBE") + S(veld), FFormulier->parentWidget());
    edit->Bind(FBron, S(veld));
    Bewaak(edit->Link());
    Rij(veld, label, edit);
    return edit;
}

TQumoDBDateEdit* TOffTabelForm::Datum(const char* veld, const char* label)
{
    auto* edit = Named<TQumoDBDateEdit>(S("DBD") + S(veld), FFormulier->parentWidget());
    edit->Bind(FBron, S(veld));
    Bewaak(edit->Link());
    Rij(veld, label, edit);
    return edit;
}

TQumoParamLookupCombo* TOffTabelForm::Code(const char* veld, const char* label, const char* type)
{
    auto* combo = Named<TQumoParamLookupCombo>(S("PLC") + S(veld), FFormulier->parentWidget());
    combo->SetParamType(S(type));
    combo->Bind(FBron, S(veld));
    Bewaak(combo->Link());
    Rij(veld, label, combo);
    return combo;
}

// The box carries its own caption, so the label column stays empty; the entry in FLabels still
// gives the field a grid column.
TQumoDBCheckBox* TOffTabelForm::Vink(const char* veld, const char* label)
{
    auto* vink = Named<TQumoDBCheckBox>(S("DBC") + S(veld), FFormulier->parentWidget());
    vink->setText(S(label));
    vink->Bind(FBron, S(veld));
    Bewaak(vink->Link());
    FLabels.append({S(veld), S(label)});
    FFormulier->addRow(QString(), vink);
    return vink;
}

// Several boxes can share one field, so the bit is part of the name: LN_FLAGS gives DBFLN_FLAGS0
// and DBFLN_FLAGS1. Nothing goes into FLabels, so the flags alone make no grid column.
TQumoDBCheckFlags* TOffTabelForm::Vlag(const char* veld, int bit, const char* caption)
{
    auto* vlag =
        Named<TQumoDBCheckFlags>(S("DBF") + S(veld) + QString::number(bit), FFormulier->parentWidget());
    vlag->setText(S(caption));
    vlag->Bind(FBron, S(veld), bit);
    Bewaak(vlag->Link());
    FFormulier->addRow(QString(), vlag);
    return vlag;
}

TQumoLookupEdit* TOffTabelForm::Keuze(const char* veld, const char* label, TDataSet* lijst, const char* id,
                                      const char* tekst)
{
    auto* keuze = Named<TQumoLookupEdit>(S("LU") + S(veld), FFormulier->parentWidget());
    keuze->SetLookupDataSet(lijst, S(id), S(tekst));
    keuze->Bind(FBron, S(veld));
    Bewaak(keuze->Link());
    Rij(veld, label, keuze);
    return keuze;
}

// Copies the master's id from the table's parameter into a new row. A null or -1 counts as no
// master and leaves the field alone.
void TOffTabelForm::Meester(TDataSet& dataSet, const char* veld, const char* param)
{
    TParam* waarde = FTabel->ParamByName(S(param));
    if (waarde && !waarde->IsNull() && waarde->AsInteger() != -1)
        dataSet.FieldByName(S(veld))->SetValue(waarde->Value());
}

TQumoParamClientDataset* TOffTabelForm::CodeLijst(const char* type)
{
    auto* lijst = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(type)));
    lijst->SetReadOnly(true);
    return lijst;
}

// The list opens at the first lookup, and Locate moves its current row. A null or unknown id gives
// "".
QString TOffTabelForm::CodeVan(TQumoParamClientDataset* lijst, const QVariant& id)
{
    if (id.isNull() || !id.isValid())
        return {};
    if (!lijst->Active())
        lijst->Open();
    return lijst->Locate(S("P_ID"), id) ? lijst->FieldByName(S("P_CODE"))->AsString() : QString();
}

// Adds a grid column without an editor, for fields the user may see but not change here.
void TOffTabelForm::Kolom(const char* veld, const char* label)
{
    FLabels.append({S(veld), S(label)});
}

// Only the address is kept and Volg uses it later, so the editor must live as long as the form.
void TOffTabelForm::Bewaak(TDBControlLink& link)
{
    FBewaakt.append(&link);
}

// The administrator flag is read before the table opens, because opening runs Volg, which already
// needs it. Without a logged-in connection it is false.
void TOffTabelForm::InitDataModule()
{
    const auto connection = GetConnection();
    FBeheerder = connection && connection->LoggedIn() && connection->IsAdministrator();
    if (FOpenBijStart)
        FTabel->Open();
}

void TOffTabelForm::Opened(TDataSet& dataSet)
{
    if (*FDef.Order)
        dataSet.SetIndexFieldNames(S(FDef.Order));
    QStringList getoond;
    for (const auto& [veld, label] : std::as_const(FLabels)) {
        if (TField* field = dataSet.FindField(veld)) {
            field->SetDisplayLabel(label);
            getoond << veld.toUpper();
        }
    }
    // A field without a label is hidden. Both names are put in upper case, so a difference in case
    // does not hide a column.
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        field->SetVisible(getoond.contains(field->FieldName().toUpper()));
    }
    // The hook runs before Volg, so handlers that a derived form puts on the fields are in place
    // at the first update.
    TabelGeopend();
    Volg();
}

void TOffTabelForm::Volg()
{
    // A row being inserted is open whatever its type; the type rules apply to stored rows.
    const bool vrij = FTabel->State() == dsInsert || MagHuidigeWijzigen();
    for (TDBControlLink* link : std::as_const(FBewaakt))
        link->SetReadOnly(!vrij);
    UpdateRecordActions();
    // TabelGescrold is held back during an edit or insert, while TabelStaat runs each time and
    // must look at the state itself.
    if (FTabel->State() == dsBrowse)
        TabelGescrold();
    TabelStaat();
}

void TOffTabelForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    if (FSplitter->sizes().size() == 2)
        ini.WriteInteger(section + S(".Layout"), S("Top"), FSplitter->sizes().at(0));
}

void TOffTabelForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    QList<int> maten = FSplitter->sizes();
    const int boven = ini.ReadInteger(section + S(".Layout"), S("Top"), -1);
    // Without a stored height, or with one of 0 or less, the split stays as it is.
    if (boven <= 0 || maten.size() != 2)
        return;
    const int totaal = maten.at(0) + maten.at(1);
    maten[0] = boven;
    // The total is kept: panes of 300 and 200 with a stored 350 become 350 and 150. A stored 600
    // exceeds the total, and the lower pane then asks for 1, not for a negative size.
    maten[1] = qMax(totaal - boven, 1);
    FSplitter->setSizes(maten);
}
