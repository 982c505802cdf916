/*
 * Edits models that hold a code, a period model, a threshold, option bits and two lists of ticked
 * periods, packed into the binary field TM_DETAILS. LaadPeriodes fills both tick lists for the
 * record's period model and ToonVinkjes sets the ticks; BewaarVinkjes packs them again when a
 * period page is left and before a post. FPeriodeIDs runs parallel to the rows of both lists.
 * FGeladen tells whether the lists belong to the current record, and FVult keeps ticks set by code
 * from starting an edit. Code that changes the record or its period model must clear FGeladen
 * before it touches the pages.
 */
#include "models/Frmtekortenmodel.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "models/Modelfiche.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QBuffer>
#include <QDataStream>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Row i of the list belongs to ids[i]. With ids 11, 12 and 15 and the first and last rows ticked,
// the result is 11 and 15, in list order. The shorter of the two ends the loop.
QList<int> Aangevinkt(const QListWidget* lijst, const QList<int>& ids)
{
    QList<int> uit;
    for (int i = 0; i < lijst->count() && i < ids.size(); ++i)
        if (lijst->item(i)->checkState() == Qt::Checked)
            uit.append(ids.at(i));
    return uit;
}

} // namespace

namespace Tekortenmodel {

// Writes 32-bit numbers: the version 1, then for each list its size and its ids. Selection 7, 9
// and result 7 give 1, 2, 7, 9, 1, 7, which is 24 bytes; two empty lists give 12.
QByteArray Details(const QList<int>& selectie, const QList<int>& resultaat)
{
    QByteArray blob;
    QDataStream uit(&blob, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, so writer and reader both have to set this order.
    uit.setByteOrder(QDataStream::LittleEndian);
    uit << qint32(1);
    for (const QList<int>* lijst : {&selectie, &resultaat}) {
        uit << qint32(lijst->size());
        for (int id : *lijst)
            uit << qint32(id);
    }
    return blob;
}

// Reads what Details writes. An empty blob is valid and means nothing ticked; false means the
// content cannot be read, and both lists are then empty.
bool LeesDetails(const QByteArray& blob, QList<int>& selectie, QList<int>& resultaat)
{
    selectie.clear();
    resultaat.clear();
    if (blob.isEmpty())
        return true;
    QDataStream in(blob);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 versie = 0;
    in >> versie;
    if (in.status() != QDataStream::Ok || versie != 1)
        return false;
    // The ids go into local lists first, so a blob that breaks off halfway leaves no half-filled
    // result with the caller.
    QList<int> gelezen[2];
    for (QList<int>& lijst : gelezen) {
        qint32 aantal = 0;
        in >> aantal;
        // Each id takes 4 bytes, so a blob of 24 bytes can never hold more than 6. This stops a
        // wrong count from causing a huge loop; a count that is only slightly too high shows up in
        // the status check after the loop.
        if (in.status() != QDataStream::Ok || aantal < 0 || aantal > blob.size() / 4)
            return false;
        for (int i = 0; i < aantal; ++i) {
            qint32 id = 0;
            in >> id;
            lijst.append(id);
        }
        // Reading past the end does not throw but sets the status, so one check after the loop
        // covers all ids of the list.
        if (in.status() != QDataStream::Ok)
            return false;
    }
    selectie = gelezen[0];
    resultaat = gelezen[1];
    return true;
}

} // namespace Tekortenmodel

TTekortenModelForm::TTekortenModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapporten Tekortenmodel"));
    SetGroup(S("Rapporten"));
    SetTabCaption(S("Tekorten model"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    FPeriodeModellen = CreateClientDataSet(S("DSPSelectPeriodeModel"));
    FPeriodeModellen->SetIDField(S("MP_ID"));
    FPeriodeModellen->SetReadOnly(true);
    FPeriodeModellen->Sort(S("MP_CODE;MP_ID"));
    SetMasterKey(FPeriodeModellen, S("IS_ID"));
    // This dataset gets no master key: LaadPeriodes sets MP_ID itself, and opens and closes it
    // each time.
    FPeriodes = CreateClientDataSet(S("DSPGenPeriodeModel"));
    FPeriodes->SetReadOnly(true);

    FModellen = CreateClientDataSet(S("DSPTekortenModellen"));
    FModellen->SetIDField(S("TM_ID"));
    FModellen->SetChangedByField(S("TM_VERANDERDDOOR"));
    FModellen->SetChangedOnField(S("TM_VERANDERDOP"));
    FModellen->Sort(S("TM_CODE"));
    FModellen->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // Covers a post made while a period page is still open, when the ticks have not been stored by
    // a page change.
    FModellen->BeforePost = [this](TDataSet&) { BewaarVinkjes(); };
    // The lists still show the previous record, so they are marked as not loaded first. During an
    // insert the pages are left alone, because NewRecord hides them until a period model is
    // chosen. An open period page is reloaded at once.
    FModellen->AfterScroll = [this](TDataSet&) {
        FGeladen = false;
        if (FModellen->State() != dsInsert)
            ToonPeriodePaginas(true);
        if (PeriodePaginaActief())
            RunUserAction([this] { LaadPeriodes(); });
    };
    FModellen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TM_CODE", "Code"},
                                  {"TM_OMSCHRIJVING", "Omschrijving"},
                                  {"TM_PERIODEMODEL_FK", "Periodemodel ID"},
                                  {"TM_PERIODEMODEL", "Periodemodel"},
                                  {"TM_MINIMUM", "Drempelwaarde"},
                                  {"TM_OPTIES", "Opties"},
                                  {"TM_DETAILS", "Details"}});
        // Fields outside this list are hidden, including the period model's id, for which the grid
        // shows TM_PERIODEMODEL instead.
        const QStringList zichtbaar{S("TM_CODE"), S("TM_OMSCHRIJVING"), S("TM_PERIODEMODEL"), S("TM_MINIMUM")};
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(zichtbaar.contains(dataSet.Fields(i)->FieldName()));
        for (const char* veld : {"TM_CODE", "TM_OMSCHRIJVING", "TM_PERIODEMODEL_FK", "TM_MINIMUM", "TM_OPTIES"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    FDSModellen = CreateDataSource(FModellen);
    SetMainDataSource(FDSModellen);
    SetMasterKey(FModellen, S("IS_ID"));
    SetStatusFields({S("TM_CODE"), S("TM_OMSCHRIJVING")});

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* grid = Schermdelen::Grid(this, "GRTekortenModellen", FDSModellen);
    grid->SetReadOnly(true);

    FPages = Named<QTabWidget>(S("PCTekorten"), this);
    FFiche = new QWidget(FPages);
    auto* form = new QFormLayout(FFiche);
    auto* code = new TQumoDBEdit(FFiche);
    code->setMaxLength(5);
    code->Bind(FDSModellen, S("TM_CODE"));
    Modelfiche::AddRow(form, FFiche, "&Code", "ETM_CODE", code);
    auto* omschrijving = new TQumoDBEdit(FFiche);
    omschrijving->setMaxLength(50);
    omschrijving->Bind(FDSModellen, S("TM_OMSCHRIJVING"));
    Modelfiche::AddRow(form, FFiche, "&Omschrijving", "ETM_OMSCHRIJVING", omschrijving);
    auto* box = new QWidget(FFiche);
    auto* rij = new QHBoxLayout(box);
    rij->setContentsMargins(0, 0, 0, 0);
    auto* periodemodel = Schermdelen::Keuze(box, "LETM_PERIODEMODEL_FK", FPeriodeModellen, "MP_ID", "MP_CODE");
    periodemodel->SetSearchTitle(S("Selecteer een periodemodel"));
    periodemodel->Bind(FDSModellen, S("TM_PERIODEMODEL_FK"));
    auto* label = Named<QLabel>(S("LMP_OMSCHRIJVING"), box);
    rij->addWidget(periodemodel);
    rij->addWidget(label, 1);
    // Assigning OnChange replaces the handler that is there, so the earlier one is kept and called
    // first.
    const auto vorige = periodemodel->OnChange;
    periodemodel->OnChange = [this, vorige, periodemodel, label] {
        if (vorige)
            vorige();
        const qint64 id = periodemodel->GetLookupID();
        // An id below 0 means no choice and empties the label. The description comes from the open
        // lookup dataset, without a new request.
        label->setText(id < 0 || !FPeriodeModellen->Active()
                           ? QString()
                           : FPeriodeModellen->Lookup(S("MP_ID"), QVariant(id), S("MP_OMSCHRIJVING")).toString());
    };
    Modelfiche::AddRow(form, FFiche, "&Periodemodel", "PTM_PERIODEMODEL_FK", box);
    auto* drempel = new TQumoDBEdit(FFiche);
    drempel->Bind(FDSModellen, S("TM_MINIMUM"));
    Modelfiche::AddRow(form, FFiche, "&Drempelwaarde", "ETM_MINIMUM", drempel);
    FPages->addTab(FFiche, S("&Fiche"));

    // The bit number serves both as the position in TM_OPTIES and as the end of the object name,
    // so bit 3 gives CBOptie3. Renumbering would change the meaning of stored records.
    const auto vlag = [this](QWidget* pagina, QVBoxLayout* layout, const char* tekst, int bit) {
        auto* box = new TQumoDBCheckFlags(pagina);
        box->setText(S(tekst));
        box->setObjectName(S("CBOptie%1").arg(bit));
        box->Bind(FDSModellen, S("TM_OPTIES"), bit);
        layout->addWidget(box);
    };
    const auto lijst = [this](QWidget* pagina, QVBoxLayout* layout, const char* naam) {
        auto* lijstLabel = new QLabel(S("&Periodes/Totalen:"), pagina);
        auto* widget = Named<QListWidget>(S(naam), pagina);
        lijstLabel->setBuddy(widget);
        layout->addWidget(lijstLabel);
        layout->addWidget(widget, 1);
        // itemChanged also fires when code fills the lists or sets a tick, hence the test on
        // FVult. A tick by the user is not bound to a field, so it has to put the record in edit
        // state itself; otherwise there would be nothing to post.
        connect(widget, &QListWidget::itemChanged, this, [this] {
            if (FVult)
                return;
            RunUserAction([this] {
                if (FModellen->State() != dsInsert && FModellen->State() != dsEdit)
                    FModellen->Edit();
            });
        });
        return widget;
    };
    FPaginaSelectie = new QWidget(FPages);
    auto* sl = new QVBoxLayout(FPaginaSelectie);
    FSelectie = lijst(FPaginaSelectie, sl, "LBSelectie");
    vlag(FPaginaSelectie, sl, "Vak&onderdelen controleren", 0);
    vlag(FPaginaSelectie, sl, "Va&kken controleren", 1);
    FPages->addTab(FPaginaSelectie, S("Selectie &leerlingen"));
    FPaginaResultaat = new QWidget(FPages);
    auto* rl = new QVBoxLayout(FPaginaResultaat);
    FResultaat = lijst(FPaginaResultaat, rl, "LBResultaat");
    rl->addWidget(new QLabel(S("Bij tekort in vakonderdeel, toon bijkomend:"), FPaginaResultaat));
    vlag(FPaginaResultaat, rl, "Va&k en alle vakonderdelen", 2);
    vlag(FPaginaResultaat, rl, "Va&k", 3);
    rl->addWidget(new QLabel(S("Bij tekort in vak, toon bijkomend"), FPaginaResultaat));
    vlag(FPaginaResultaat, rl, "A&lle vakonderdelen", 4);
    FPages->addTab(FPaginaResultaat, S("In &resultaat tonen"));
    // Connected after the pages are added, because adding the first tab already makes QTabWidget
    // emit currentChanged.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { PaginaGewisseld(index); });

    FDSModellen->OnDataChange = [this](TDataSource&, TField* field) {
        // Only the period model matters here. TM_PERIODEMODEL, set further down, has another name
        // and fails this test, so the handler does not repeat itself.
        if (field && field->FieldName() == S("TM_PERIODEMODEL_FK")) {
            // The ticks belong to the periods of the former model and must not be stored for the
            // new one.
            FGeladen = false;
            ToonPeriodePaginas(!field->IsNull());
            // The grid shows the chosen model's code at once.
            if (!field->IsNull() && FPeriodeModellen->Active()
                && FPeriodeModellen->Locate(S("MP_ID"), QVariant(field->AsInteger())))
                FModellen->FieldByName(S("TM_PERIODEMODEL"))->SetValue(FPeriodeModellen->FieldByName(S("MP_CODE"))->Value());
        }
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(FPages);
}

TTekortenModelForm::~TTekortenModelForm() = default;

void TTekortenModelForm::DoSetMasterBrowser(TDataSource* master)
{
    // The parameter is filled before the base class takes the master, so that the period models
    // are not requested without it.
    FPeriodeModellen->ParamByName(S("StartOfWerkJaar"))->SetAsDate(Adminprefs::StartOfWerkJaar());
    TQumoDBForm::DoSetMasterBrowser(master);
    // The browser takes over the group of this screen, as the model lists also do with theirs.
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

void TTekortenModelForm::NewRecord(TDataSet& dataSet)
{
    if (TParam* instelling = FModellen->FindParam(S("IS_ID")))
        dataSet.FieldByName(S("TM_INSTELLING_FK"))->SetValue(instelling->Value());
    dataSet.FieldByName(S("TM_MINIMUM"))->SetAsFloat(50);
    // 31 is 1 + 2 + 4 + 8 + 16, so bits 0 to 4 are set and a new model starts with all five check
    // boxes ticked.
    dataSet.FieldByName(S("TM_OPTIES"))->SetAsInteger(31);
    // Stores a complete blob with two empty lists.
    dataSet.FieldByName(S("TM_DETAILS"))->SetAsBytes(Tekortenmodel::Details({}, {}));
    FGeladen = false;
    // A new record has no period model yet; OnDataChange shows the pages once one is chosen.
    ToonPeriodePaginas(false);
}

bool TTekortenModelForm::PeriodePaginasZichtbaar() const
{
    // ToonPeriodePaginas shows or hides both pages together, so one of them alone does not count
    // as visible.
    return FPages->isTabVisible(FPages->indexOf(FPaginaSelectie))
           && FPages->isTabVisible(FPages->indexOf(FPaginaResultaat));
}

void TTekortenModelForm::ToonPeriodePaginas(bool zichtbaar)
{
    // The fiche is selected before the pages are hidden, or Qt would pick another tab itself. The
    // switch runs PaginaGewisseld, which stores ticks during an edit; callers that hide the pages
    // clear FGeladen first, so ticks of the former model are not written.
    if (!zichtbaar && PeriodePaginaActief())
        FPages->setCurrentWidget(FFiche);
    FPages->setTabVisible(FPages->indexOf(FPaginaSelectie), zichtbaar);
    FPages->setTabVisible(FPages->indexOf(FPaginaResultaat), zichtbaar);
}

bool TTekortenModelForm::PeriodePaginaActief() const
{
    return FPages->currentWidget() == FPaginaSelectie || FPages->currentWidget() == FPaginaResultaat;
}

void TTekortenModelForm::PaginaGewisseld(int index)
{
    // The signal gives the new index only, so the previous one is kept in FVorigePagina to know
    // which page was left.
    const QWidget* vorige = FPages->widget(FVorigePagina);
    FVorigePagina = index;
    const bool wasPeriode = vorige == FPaginaSelectie || vorige == FPaginaResultaat;
    // Storing has to come before the load below. Going from one period page to the other rebuilds
    // both lists from TM_DETAILS, and ticks not stored yet would be lost.
    if (wasPeriode && (FModellen->State() == dsEdit || FModellen->State() == dsInsert))
        RunUserAction([this] { BewaarVinkjes(); });
    if (PeriodePaginaActief())
        RunUserAction([this] { LaadPeriodes(); });
}

void TTekortenModelForm::LaadPeriodes()
{
    // An empty table still counts when a first record is being inserted.
    if (!FModellen->Active() || (FModellen->IsEmpty() && FModellen->State() != dsInsert))
        return;
    const int model = FModellen->FieldByName(S("TM_PERIODEMODEL_FK"))->AsInteger();
    FPeriodeIDs.clear();
    {
        const QSignalBlocker stil1(FSelectie);
        const QSignalBlocker stil2(FResultaat);
        FSelectie->clear();
        FResultaat->clear();
    }
    // Stays false until the lists are complete. If an error ends the method in between,
    // BewaarVinkjes does not take the empty lists for the user's choice.
    FGeladen = false;
    bool gelezen = true;
    // A server error gets the same message as a model without periods; other exceptions pass
    // through.
    try {
        FPeriodes->Close();
        FPeriodes->ParamByName(S("MP_ID"))->SetAsInteger(model);
        FPeriodes->Open();
    } catch (const EServerError&) {
        gelezen = false;
    }
    // Closes the dataset on every way out, also when an error is raised below.
    struct TSluiten
    {
        TQumoClientDataSet* DataSet;
        ~TSluiten() { DataSet->Close(); }
    } sluiten{FPeriodes};
    if (!gelezen || FPeriodes->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen data voor periode met ID %d."), {model});
    // Setting a check state on a new item emits itemChanged, which would otherwise put the record
    // in edit state just by opening the page.
    FVult = true;
    for (FPeriodes->First(); !FPeriodes->Eof(); FPeriodes->Next()) {
        // The id and the two items are added in the same pass, so row i means the same period in
        // FPeriodeIDs and in both lists.
        FPeriodeIDs.append(FPeriodes->FieldByName(S("PE_ID"))->AsInteger());
        const QString tekst = FPeriodes->FieldByName(S("PE_CODE"))->AsString() + S(" ")
                              + FPeriodes->FieldByName(S("PE_OMSCHRIJVING"))->AsString();
        for (QListWidget* lijst : {FSelectie, FResultaat}) {
            auto* item = new QListWidgetItem(tekst, lijst);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    FVult = false;
    FGeladen = true;
    ToonVinkjes();
}

void TTekortenModelForm::ToonVinkjes()
{
    QList<int> selectie;
    QList<int> resultaat;
    // Details that cannot be read raise an error before any tick is changed.
    if (!Tekortenmodel::LeesDetails(FModellen->FieldByName(S("TM_DETAILS"))->AsBytes(), selectie, resultaat))
        Qumoutils::RaiseClientError(S("Fout in interne opslag tekorten."));
    FVult = true;
    // Periods no longer in the model are skipped.
    for (int i = 0; i < FPeriodeIDs.size(); ++i) {
        // A stored id without a row here shows nowhere. It also drops out of TM_DETAILS at the
        // next save, which writes only the rows in the lists.
        FSelectie->item(i)->setCheckState(selectie.contains(FPeriodeIDs.at(i)) ? Qt::Checked : Qt::Unchecked);
        FResultaat->item(i)->setCheckState(resultaat.contains(FPeriodeIDs.at(i)) ? Qt::Checked : Qt::Unchecked);
    }
    FVult = false;
}

void TTekortenModelForm::BewaarVinkjes()
{
    // Only lists that show this record's periods say what is ticked.
    if (!FGeladen)
        return;
    const QList<int> selectie = Aangevinkt(FSelectie, FPeriodeIDs);
    const QList<int> resultaat = Aangevinkt(FResultaat, FPeriodeIDs);
    // The limit holds for each list by itself and is checked before the record is touched. Raised
    // from BeforePost, the error also stops the post. The number 40 is fixed in the message, so it
    // has to change along with MaxKolommen.
    if (selectie.size() > Tekortenmodel::MaxKolommen || resultaat.size() > Tekortenmodel::MaxKolommen)
        Qumoutils::RaiseClientError(S("Er kunnen maximaal 40 kolommen getoond worden."));
    const QByteArray blob = Tekortenmodel::Details(selectie, resultaat);
    // Equal bytes mean the same ticks in the same order, so a mere visit to the page does not
    // change the record.
    if (FModellen->FieldByName(S("TM_DETAILS"))->AsBytes() == blob)
        return;
    // The field can only be written in edit or insert state, so an edit is started when none is
    // going on.
    if (FModellen->State() != dsInsert && FModellen->State() != dsEdit)
        FModellen->Edit();
    FModellen->FieldByName(S("TM_DETAILS"))->SetAsBytes(blob);
}
