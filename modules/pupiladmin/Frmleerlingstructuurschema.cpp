/*
 * Draws a schema picture with a coloured frame per element and keeps both in step with the chosen
 * schema. OpenSchemas lists the schemas of an element; a choice in the lookup runs OpenOpleiding,
 * which loads the picture and the elements. LoadKaders then builds the frames and calls
 * KleurKaders of the derived screen. The pupil's screen colours from the module rows first and
 * from the programme rows after that, so the later colour wins on a shared frame.
 */
#include "Frmleerlingstructuurschema.h"

#include "Imagehandling.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The screens of the original stored colours as blue-green-red.
QColor Kleur(int bgr)
{
    // The lowest byte is red, the next green, the third blue: 33023 is 0x0080FF and gives red 255,
    // green 128, blue 0.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The opacity of the inverting overlay, of 255.
constexpr int cOpacity = 50;

// A field that is missing or null counts as false, so rows without one of the flags can still be
// read.
bool Waar(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FindField(S(field));
    return f && !f->IsNull() && f->AsBoolean();
}

} // namespace

void TLeerlingKader::Update(int left, int top, int width, int height)
{
    // The same resolution as the constructor gives the editor with SetPixelsPerInch. The two must
    // agree, or the frames would be scaled differently from the picture.
    const int ppi = 96;
    Left = Qumohotspots::ToUnits(left, ppi);
    Top = Qumohotspots::ToUnits(top, ppi);
    Width = Qumohotspots::ToUnits(width, ppi);
    Height = Qumohotspots::ToUnits(height, ppi);
}

TLeerlingKader* TLeerlingKaders::AddKader(int left, int top, int width, int height, int id, const QString& caption, int moduleId)
{
    auto kader = std::make_unique<TLeerlingKader>();
    kader->FID = id;
    kader->FCaption = caption;
    kader->FMOID = moduleId;
    kader->FColor = TStructuurschemaKaderForm::clRed;
    kader->Update(left, top, width, height);
    // The list takes ownership; the caller gets a plain pointer for access.
    return static_cast<TLeerlingKader*>(Add(std::move(kader)));
}

TLeerlingKader* TLeerlingKaders::GetKader(int index) const
{
    // The cast holds because AddKader puts TLeerlingKader objects in the list. An item of another
    // class added through the base class would break it.
    return static_cast<TLeerlingKader*>(Item(index));
}

TStructuurschemaKaderForm::TStructuurschemaKaderForm(QWidget* parent) : TQumoDBForm(parent)
{
    CDSSchemas = CreateClientDataSet(S("DSPSelectSSVoorElement"), S("CDSSchemas"));
    CDSSchemas->SetReadOnly(true);
    // The old choice is dropped first. A single schema is then chosen at once; with none or
    // several rows the choice stays at -1 and is left to the user.
    CDSSchemas->AfterOpen = [this](TDataSet& dataSet) {
        EStructuurschema->SetLookupID(-1);
        if (dataSet.RecordCount() == 1) {
            dataSet.First();
            EStructuurschema->SetLookupID(dataSet.FieldByName(S("SS_ID"))->AsLargeInt());
        }
    };
    CDSSchemaInfo = CreateClientDataSet(S("DSPGetStructuurSchema"), S("CDSSchemaInfo"));
    CDSSchemaInfo->SetReadOnly(true);
    CDSElementen = CreateClientDataSet(S("DSPStructuurSchemaElement"), S("CDSElementen"));
    CDSElementen->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSSchemas));

    auto* keuze = new QWidget(this);
    EStructuurschema = new TQumoLookupEdit(keuze);
    EStructuurschema->setObjectName(S("EStructuurschema"));
    EStructuurschema->SetLookupDataSet(CDSSchemas, S("SS_ID"), S("SS_CODE"));
    EStructuurschema->SetSearchTitle(S("Selecteer een structuurschema"));
    EStructuurschema->OnChange = [this] { RunUserAction([this] { EStructuurschemaPropertiesChange(); }); };
    auto* form = new QFormLayout(keuze);
    form->addRow(S("Structuurschema"), EStructuurschema);

    FScroll = Named<QScrollArea>(S("SBSchema"), this);
    FEditor = Named<THotSpotEditor>(S("HSESchema"));
    FEditor->SetPixelsPerInch(96);
    // The editor works on the form's own list, so LoadKaders changes FKaders directly and then
    // asks for a repaint.
    FEditor->SetHotSpots(&FKaders);
    FEditor->OnDrawHotSpot = [this](QPainter& painter, THotSpotItem& item, const QRect& pixels) {
        DrawKader(painter, item, pixels);
    };
    FScroll->setWidget(FEditor);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addWidget(FScroll, 1);
    resize(800, 600);
}

TStructuurschemaKaderForm::~TStructuurschemaKaderForm() = default;

void TStructuurschemaKaderForm::InitDataModule()
{
    // Opens the list for an element that was set earlier. A list that is already open is left
    // alone, so that a choice made in it is kept.
    if (FElement > 0 && !CDSSchemas->Active())
        OpenSchemas(FElement);
}

void TStructuurschemaKaderForm::OpenSchemas(int element)
{
    FElement = element;
    // Closed before the parameters change, so that the Open below fetches the rows of the new
    // element and runs AfterOpen, which resets the choice.
    CDSSchemas->Close();
    CDSSchemas->ParamByName(S("Data"))->SetValue(element);
    CDSSchemas->ParamByName(S("DataType"))->SetValue(1);
    CDSSchemas->Open();
}

void TStructuurschemaKaderForm::EStructuurschemaPropertiesChange()
{
    // AfterOpen uses -1 for no choice. Frames and editor are both cleared, so that nothing of the
    // previous schema stays on screen.
    if (EStructuurschema->GetLookupID() <= 0) {
        FKaders.Clear();
        FEditor->Clear();
        return;
    }
    OpenOpleiding();
}

void TStructuurschemaKaderForm::OpenOpleiding()
{
    const qint64 schema = EStructuurschema->GetLookupID();
    CDSSchemaInfo->Close();
    CDSSchemaInfo->ParamByName(S("SS_ID"))->SetValue(schema);
    CDSSchemaInfo->Open();
    // A picture needs exactly one row with a filled image field. Otherwise the editor is cleared,
    // but the elements are loaded all the same.
    if (CDSSchemaInfo->RecordCount() == 1 && !CDSSchemaInfo->FieldByName(S("SS_SCHEMA"))->IsNull()
        && !CDSSchemaInfo->FieldByName(S("SS_SCHEMA"))->AsBytes().isEmpty()) {
        // An unknown format stops here, before the frames are rebuilt.
        std::unique_ptr<QImage> picture = Imagehandling::CreatePictureFromBlob(
            CDSSchemaInfo->FieldByName(S("SS_SOORTIMAGE")), CDSSchemaInfo->FieldByName(S("SS_SCHEMA")));
        FEditor->SetPicture(*picture);
    } else {
        FEditor->Clear();
    }
    CDSElementen->Close();
    CDSElementen->ParamByName(S("SS_ID"))->SetValue(schema);
    CDSElementen->Open();
    LoadKaders();
}

void TStructuurschemaKaderForm::LoadKaders()
{
    FKaders.Clear();
    if (CDSElementen->Active())
        for (CDSElementen->First(); !CDSElementen->Eof(); CDSElementen->Next()) {
            TDataSet& e = *CDSElementen;
            // SSI_DATA_FK becomes FMOID, the key by which KleurKader finds a frame; SSI_ID is kept
            // as the frame's own id.
            FKaders.AddKader(e.FieldByName(S("SSI_X"))->AsInteger(), e.FieldByName(S("SSI_Y"))->AsInteger(),
                             e.FieldByName(S("SSI_BREEDTE"))->AsInteger(), e.FieldByName(S("SSI_HOOGTE"))->AsInteger(),
                             e.FieldByName(S("SSI_ID"))->AsInteger(), QString(), e.FieldByName(S("SSI_DATA_FK"))->AsInteger());
        }
    // Colouring waits until the whole list is built, because KleurKader searches the frames that
    // exist at that moment.
    KleurKaders();
    FEditor->update();
}

void TStructuurschemaKaderForm::KleurKader(int element, int color)
{
    // The search runs backwards and stops at the first hit: if frames 0 and 3 carry the same
    // element, frame 3 takes the colour and frame 0 keeps its own. An element without a frame
    // changes nothing.
    for (int i = FKaders.Count() - 1; i >= 0; --i)
        if (FKaders.GetKader(i)->FMOID == element) {
            FKaders.GetKader(i)->FColor = color;
            return;
        }
}

void TStructuurschemaKaderForm::LeesOpleidingen(TDataSet* dataSet, const char* codeVeld, const char* idVeld)
{
    FOpleidingen.clear();
    if (!dataSet || !dataSet->Active()) {
        SetElement(-1);
        return;
    }
    // Read before the walk below moves the cursor, so it is the id of the row the caller stood on.
    // An empty list gives -1.
    const int element = dataSet->IsEmpty() ? -1 : dataSet->FieldByName(S(idVeld))->AsInteger();
    ElkeRij(*dataSet, [this, codeVeld, idVeld](TDataSet& opl) {
        FOpleidingen.append({opl.FieldByName(S(codeVeld))->AsString(), opl.FieldByName(S(idVeld))->AsInteger()});
    });
    // Comes after the rows are copied: opening the schemas can choose one at once, and the
    // colouring that follows reads the copied rows.
    OpenSchemas(element);
}

void TStructuurschemaKaderForm::ElkeRij(TDataSet& dataSet, const std::function<void(TDataSet&)>& doe)
{
    const TBookmark bookmark = dataSet.GetBookmark();
    dataSet.DisableControls();
    // The callback gets the very data set that is being walked, so it must leave the cursor where
    // it is, or rows would be skipped or visited twice.
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        doe(dataSet);
    // The position is restored only while the bookmark still points to a row.
    if (dataSet.BookmarkValid(bookmark))
        dataSet.GotoBookmark(bookmark);
    dataSet.EnableControls();
}

void TStructuurschemaKaderForm::DrawKader(QPainter& painter, THotSpotItem& item, const QRect& pixels)
{
    const auto& kader = static_cast<TLeerlingKader&>(item);
    if (pixels.isEmpty())
        return;
    // The frame inverts what lies under it in its colour, half seen through.
    QImage onder(pixels.size(), QImage::Format_ARGB32);
    // White is the ground where there is no picture.
    onder.fill(Qt::white);
    if (!FEditor->Picture().isNull()) {
        // The inner block ends this painter before the next one opens on the same image, since a
        // paint device takes one painter at a time.
        QPainter kopie(&onder);
        kopie.drawImage(QPoint(0, 0), FEditor->Picture(), pixels);
    }
    QPainter xorPainter(&onder);
    xorPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // With red (255, 0, 0) a white pixel turns into (0, 255, 255) and a black one into red, so a
    // frame stands out on light and dark parts alike.
    xorPainter.fillRect(onder.rect(), Kleur(kader.FColor));
    xorPainter.end();
    // 50 of 255 is an opacity of about 0.2, so the picture below stays readable.
    painter.setOpacity(cOpacity / 255.0);
    painter.drawImage(pixels.topLeft(), onder);
}

// --- a pupil's

TLeerlingStructuurschemaForm::TLeerlingStructuurschemaForm(QWidget* parent) : TStructuurschemaKaderForm(parent)
{
    SetCaption(S("LL Steekkaart structuurschemas"));
    SetTabCaption(S("Structuurschemas"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLeerlingModulesForm"));
}

TLeerlingStructuurschemaForm::~TLeerlingStructuurschemaForm() = default;

void TLeerlingStructuurschemaForm::SetCDSMod(TDataSet* dataSet)
{
    // The rows are neither owned nor copied and nothing is recoloured here. The data set must
    // therefore stay alive as long as the frames can be rebuilt.
    FCDSMod = dataSet;
}

void TLeerlingStructuurschemaForm::SetCDSOpl(TDataSet* dataSet)
{
    // This can open a schema and colour its frames at once, so SetCDSMod has to come first for the
    // module rows to count in that colouring.
    LeesOpleidingen(dataSet, "AT_CODE", "MO_ID");
}

void TLeerlingStructuurschemaForm::KleurKaders()
{
    if (FCDSMod && FCDSMod->Active())
        ElkeRij(*FCDSMod, [this](TDataSet& mod) {
            // Passed or exempted is tested before followed, so a row with both LD_Geslaagd and
            // LD_Volgt is green.
            int color = clRed;
            if (Waar(mod, "LD_Geslaagd") || Waar(mod, "LD_Vrijgesteld"))
                color = clGroen;
            else if (Waar(mod, "LD_Volgt"))
                color = clOranje;
            // A row without a flag is skipped, so it does not turn a frame red again that an
            // earlier row has coloured.
            if (color != clRed)
                KleurKader(mod.FieldByName(S("LD_Module_FK"))->AsInteger(), color);
        });
    // Runs after the module rows, so an element with a code becomes green even if it was orange. A
    // code of spaces alone does not count.
    for (const TOpleidingRij& opl : Opleidingen())
        if (!opl.Code.trimmed().isEmpty())
            KleurKader(opl.ID, clGroen);
}
