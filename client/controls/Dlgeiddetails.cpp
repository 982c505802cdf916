/*
 * Builds a read-only dialog over one client dataset and fills it for one pupil. The constructor
 * only creates the controls and binds them to the data source; nothing is loaded until
 * SetDataModule, which opens the query with fllid, arranges the grid columns and shows the photo.
 * The grid and the detail edits share the data source, and the photo, which is no bound control,
 * is redrawn by the AfterScroll handler. Set fllid before calling SetDataModule, since it is read
 * there once.
 */
#include "Dlgeiddetails.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
constexpr auto cEIDProvider = "DSPIWGetLeerlingEID";

struct TGridColumn
{
    const char* Field;
    const char* Title;
    int Width;
};

// The order of this table is the order of the grid's columns. Fields of the dataset that are not
// listed here are hidden in the grid but can still be bound to a detail edit.
const TGridColumn cReadColumns[] = {{"LLE_KAARTNUMMER", "Kaartnummer", 150}, {"LLE_GELDIGVAN", "Geldig van", 80},
                                    {"LLE_GELDIGTOT", "Geldig tot", 80},     {"LLE_NAAM", "Naam", 250},
                                    {"LLE_VOORNAAM1", "Voornaam", 230},      {"LLE_CHIPNUMMER", "Chipnummer", 250},
                                    {"LLE_UITGEREIKTDOOR", "Uitgereikt door", 250},
                                    {"LLE_VERANDERDOP", "Veranderd op", 100}};
} // namespace

TEIDDetailsForm::TEIDDetailsForm(QWidget* parent) : TQumoForm(parent)
{
    setWindowFlags(Qt::Dialog);
    SetCaption(S("Details EID"));
    CDSLLEID = FData.CreateClientDataSet(S(cEIDProvider));
    CDSLLEID->SetIDField(S("LLE_ID"));
    CDSLLEID->SetChangedByField(S("LLE_VERANDERDDOOR"));
    CDSLLEID->SetChangedOnField(S("LLE_VERANDERDOP"));
    // The handler uses IFoto, which is created further down; that holds because the dataset is not
    // opened in this constructor.
    CDSLLEID->AfterScroll = [this](TDataSet& dataSet) { CDSLLEIDAfterScroll(dataSet); };
    DSLLEID = FData.CreateDataSource(CDSLLEID);

    PTop = new QWidget(this);
    PTop->setObjectName(S("PTop"));
    auto* notice = new QLabel(S("Er zijn meerdere ingelezen eID kaarten."), PTop);
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    GReads = new TQumoDBgrid(PTop);
    GReads->setObjectName(S("GReads"));
    GReads->SetReadOnly(true);
    GReads->SetDataSource(DSLLEID);
    auto* top = new QVBoxLayout(PTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(notice);
    top->addWidget(GReads);

    auto* details = new QFormLayout;
    // The details are read-only texts in italics.
    auto detailEdit = [this](const char* field) {
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(field), this);
        edit->setReadOnly(true);
        edit->Link().SetReadOnly(true);
        QFont italic = edit->font();
        italic.setItalic(true);
        edit->setFont(italic);
        edit->Bind(DSLLEID, S(field));
        return edit;
    };
    auto addDetail = [this, details, &detailEdit](const char* caption, std::initializer_list<const char*> fields,
                                                  const char* between = nullptr) {
        auto* row = new QHBoxLayout;
        for (const char* field : fields) {
            // The separator text goes before every field but the first: the validity row becomes
            // edit, "tot", edit. Without a separator the edits simply stand side by side, as for
            // the municipality.
            if (between && row->count() > 0)
                row->addWidget(new QLabel(S(between), this));
            row->addWidget(detailEdit(field));
        }
        details->addRow(S(caption), row);
    };
    addDetail("Gelezen op:", {"LLE_VERANDERDOP"});
    addDetail("Kaartnummer:", {"LLE_KAARTNUMMER"});
    addDetail("Chipnummer:", {"LLE_CHIPNUMMER"});
    addDetail("Geldig van:", {"LLE_GELDIGVAN", "LLE_GELDIGTOT"}, "tot");
    addDetail("Plaat van afgifte:", {"LLE_UITGEREIKTDOOR"});
    addDetail("Documenttype:", {"LLE_DOCUMENTTYPE"});
    addDetail("Rijksregisternummer:", {"LLE_NATIONAALNUMMER"});
    addDetail("Naam:", {"LLE_NAAM"});
    addDetail("Voornamen:", {"LLE_VOORNAMEN"});
    addDetail("Nationaliteit:", {"LLE_NATIONALITEIT"});
    addDetail("Geboorteplaats:", {"LLE_GEBOORTEPLAATS"});
    addDetail("Geboortedatum:", {"LLE_GEBOORTEDATUM"});
    addDetail("Geslacht", {"LLE_GESLACHT"});
    addDetail("Adres:", {"LLE_ADRES"});
    addDetail("Gemeente:", {"LLE_GEMEENTE", "LLE_NAAMGEMEENTE"});

    IFoto = new QLabel(this);
    IFoto->setObjectName(S("IFoto"));
    IFoto->setFixedSize(140, 200);
    IFoto->setAlignment(Qt::AlignTop | Qt::AlignRight);

    auto* body = new QHBoxLayout;
    body->addLayout(details, 1);
    body->addWidget(IFoto, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PTop);
    layout->addLayout(body, 1);
    resize(900, 640);
}

TEIDDetailsForm::~TEIDDetailsForm() = default;

void TEIDDetailsForm::SetDataModule(TDMQumo* dataModule)
{
    FDataModule = dataModule;
    // Without a data module the connection comes from FindConnection.
    CDSLLEID->SetConnection(FDataModule ? FDataModule->GetConnection() : FindConnection());
    // Closing first lets a second call load another pupil with a new parameter value.
    CDSLLEID->Close();
    CDSLLEID->ParamByName(S("LLE_LEERLING_FK"))->SetValue(fllid);
    CDSLLEID->Open();
    CDSLLEID->Last();
    CDSLLEID->First();
    // Everything below counts on at least one read; for a pupil without any the call ends here
    // with an error.
    if (CDSLLEID->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen eerder ingelezen gegevens eID-kaart(en) beschikbaar."));
    // Titles and which fields are columns are the fields'; set first, as a
    // change of them lays the grid out anew.
    CDSLLEID->DisableControls();
    for (int i = 0; i < CDSLLEID->FieldCount(); ++i) {
        TField* field = CDSLLEID->Fields(i);
        // Stays false for a field that is not in cReadColumns, which hides it.
        bool shown = false;
        for (const TGridColumn& column : cReadColumns)
            if (field->FieldName() == S(column.Field)) {
                field->SetDisplayLabel(S(column.Title));
                field->SetDisplayPixels(column.Width);
                shown = true;
            }
        field->SetVisible(shown);
    }
    CDSLLEID->EnableControls();
    // The reads' columns in the order above, whatever the order of the fields.
    QHeaderView* header = GReads->horizontalHeader();
    int place = 0;
    for (const TGridColumn& column : cReadColumns) {
        // ColumnByName gives a logical index while moveSection wants visual positions, and each
        // move shifts those, so the position is looked up anew every time. A column that is not
        // found uses up no place: if the second is missing, the third lands on position 1.
        const int logical = GReads->ColumnByName(S(column.Field));
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), place++);
    }
    // With a single read there is nothing to choose, so the notice and the grid stay hidden.
    PTop->setVisible(CDSLLEID->RecordCount() > 1);
    showfoto();
}

void TEIDDetailsForm::showfoto()
{
    QImage photo;
    // Without a current row, or with bytes that do not decode as JPEG, the image stays null.
    if (CDSLLEID->Active() && !CDSLLEID->IsEmpty())
        photo.loadFromData(CDSLLEID->FieldByName(S("LLE_FOTO"))->AsBytes(), "JPEG");
    // Clearing the label keeps the previous card's photo from staying beside another card's
    // details. A photo is scaled to fit the 140 by 200 label in its own proportions: 280 by 300
    // becomes 140 by 150.
    if (photo.isNull())
        IFoto->clear();
    else
        IFoto->setPixmap(QPixmap::fromImage(photo.scaled(IFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TEIDDetailsForm::CDSLLEIDAfterScroll(TDataSet&)
{
    showfoto();
}
