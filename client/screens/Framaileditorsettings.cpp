#include "Framaileditorsettings.h"

#include "Dlgfieldselector.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Stringlist.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cMemoProvider = "DSPInstellingMemo";
constexpr auto cMemoTypeProvider = "ParmDropDown";
constexpr auto cMemoCodeType = "ISMM";

} // namespace

TMailEditorSettingsFrame::TMailEditorSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("MailEditorSettingsFrame"));
    FGrid = Named<TQumoDBgrid>(S("GRMemo"), this);

    const auto box = [this](const char* name) {
        auto* e = Named<QLineEdit>(S(name), this);
        e->installEventFilter(this);
        return e;
    };
    FOmschrijving = box("EOmschrijving");
    FOmschrijving->setMaxLength(50);
    FOnderwerp = box("EOnderwerp");
    FBericht = Named<QPlainTextEdit>(S("MBericht"), this);
    FBericht->installEventFilter(this);

    auto* tools = new QToolBar(this);
    const auto action = [this, tools](const char* caption, const char* name) {
        auto* a = tools->addAction(S(caption));
        a->setObjectName(S(name));
        return a;
    };
    FToevoegen = action("Toevoegen", "AToevoegen");
    FWijzigen = action("Wijzigen", "AWijzigen");
    FVerwijderen = action("Verwijderen", "AVerwijderen");
    FBewaren = action("Bewaren", "ABewaren");

    const auto button = [this](const char* caption, const char* name) {
        auto* b = Named<QPushButton>(S(name), S(caption), this);
        return b;
    };
    FVeldOnderwerp = button("Veld toevoegen onderwerp", "BVeldOnderwerp");
    FVeldBericht = button("Veld toevoegen bericht", "BVeldBericht");
    FVoorbeeldOnderwerp = button("Voorbeeld onderwerp", "BVoorbeeldOnderwerp");
    FVoorbeeldBericht = button("Voorbeeld bericht", "BVoorbeeldBericht");

    auto* form = new QGridLayout;
    const auto label = [this](const char* caption, QWidget* buddy) {
        auto* l = new QLabel(S(caption), this);
        l->setBuddy(buddy);
        return l;
    };
    form->addWidget(label("&Omschrijving", FOmschrijving), 0, 0);
    form->addWidget(FOmschrijving, 0, 1, 1, 3);
    form->addWidget(label("&Onderwerp", FOnderwerp), 1, 0);
    form->addWidget(FOnderwerp, 1, 1);
    form->addWidget(FVeldOnderwerp, 1, 2);
    form->addWidget(FVoorbeeldOnderwerp, 1, 3);
    form->addWidget(label("&Bericht", FBericht), 2, 0, Qt::AlignTop);
    form->addWidget(FBericht, 2, 1, 3, 1);
    form->addWidget(FVeldBericht, 2, 2);
    form->addWidget(FVoorbeeldBericht, 2, 3);
    form->setRowStretch(4, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(FGrid, 1);
    body->addLayout(form, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(body, 1);

    connect(FToevoegen, &QAction::triggered, this, TQumoForm::Guarded([this] { FCDSMemo->Insert(); }));
    connect(FWijzigen, &QAction::triggered, this, TQumoForm::Guarded([this] { FCDSMemo->Edit(); }));
    connect(FVerwijderen, &QAction::triggered, this, TQumoForm::Guarded([this] { FCDSMemo->Delete(); }));
    connect(FBewaren, &QAction::triggered, this, TQumoForm::Guarded([this] {
                if (FCDSMemo && (FCDSMemo->State() == dsInsert || FCDSMemo->State() == dsEdit))
                    FCDSMemo->Post();
            }));
    connect(FVeldOnderwerp, &QPushButton::clicked, this,
            TQumoForm::Guarded([this] { FOnderwerp->insert(SelectField()); }));
    connect(FVeldBericht, &QPushButton::clicked, this,
            TQumoForm::Guarded([this] { FBericht->insertPlainText(SelectField()); }));
    connect(FVoorbeeldOnderwerp, &QPushButton::clicked, this,
            TQumoForm::Guarded([this] { Preview(S("Voorbeeld onderwerp"), FOnderwerp->text()); }));
    connect(FVoorbeeldBericht, &QPushButton::clicked, this,
            TQumoForm::Guarded([this] { Preview(S("Voorbeeld bericht"), FBericht->toPlainText()); }));
    UpdateActions();
}

TMailEditorSettingsFrame::~TMailEditorSettingsFrame() = default;

QString TMailEditorSettingsFrame::GetTabCaption()
{
    return S("Mail editor");
}

TDataSource* TMailEditorSettingsFrame::getcdsfields()
{
    auto* form = FormAs<TQumoDBForm>();
    return form ? form->MainDataSource() : nullptr;
}

QString TMailEditorSettingsFrame::getmemotype()
{
    return QString();
}

int TMailEditorSettingsFrame::getisid()
{
    return -1;
}

void TMailEditorSettingsFrame::Init()
{
    TFormSettingsFrame::Init();
    auto* form = FormAs<TQumoForm>();
    std::shared_ptr<TCustomQumoConnection> connection = form ? form->GetConnection() : Connection::Default();

    FCDSMemoType = std::make_unique<TQumoClientDataSet>(S(cMemoTypeProvider), connection);
    FCDSMemoType->SetName(S("CDSMemoType"));
    FCDSMemoType->ParamByName(S("P_TYPE"))->SetAsString(S(cMemoCodeType));
    FCDSMemoType->Open();
    const QString memoType = getmemotype();
    FMemoTypeID = -1;
    bool found = false;
    for (FCDSMemoType->First(); !FCDSMemoType->Eof(); FCDSMemoType->Next())
        if (FCDSMemoType->FieldByName(S("P_CODE"))->AsString() == memoType) {
            FMemoTypeID = FCDSMemoType->FieldByName(S("P_ID"))->AsInteger();
            found = true;
            break;
        }
    if (!found)
        Qumoutils::RaiseClientError(S("Memotype (%s) niet gevonden."), {memoType});

    FCDSMemo = std::make_unique<TQumoClientDataSet>(S(cMemoProvider), connection);
    FCDSMemo->SetName(S("CDSMemo"));
    FCDSMemo->SetIDField(S("IE_ID"));
    FCDSMemo->SetChangedByField(S("IE_VERANDERDDOOR"));
    FCDSMemo->SetChangedOnField(S("IE_VERANDERDOP"));
    FCDSMemo->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("IE_TYPE_FKP"))->AsInteger() == FMemoTypeID;
    };
    FCDSMemo->SetFiltered(true);
    FCDSMemo->BeforeInsert = [this](TDataSet&) {
        FOmschrijving->clear();
        FOnderwerp->clear();
        FBericht->clear();
        FOmschrijving->setFocus();
    };
    FCDSMemo->BeforeEdit = [this](TDataSet&) { FOmschrijving->setFocus(); };
    FCDSMemo->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IE_TYPE_FKP"))->SetAsInteger(FMemoTypeID);
        dataSet.FieldByName(S("IE_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("IE_INSTELLING_FK"))->SetAsInteger(FCDSMemo->ParamByName(S("IS_ID"))->AsInteger());
    };
    FCDSMemo->BeforePost = [this](TDataSet& dataSet) { CDSMemoBeforePost(dataSet); };
    FCDSMemo->AfterScroll = [this](TDataSet&) { ShowRow(); };
    FCDSMemo->AfterCancel = [this](TDataSet&) { ShowRow(); };
    FCDSMemo->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IE_OMSCHRIJVING", "Omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i)->FieldName().compare(S("IE_OMSCHRIJVING"), Qt::CaseInsensitive) != 0)
                dataSet.Fields(i)->SetVisible(false);
    };
    FDSMemo = std::make_unique<TDataSource>(FCDSMemo.get());
    FDSMemo->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSMemo->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FGrid->SetDataSource(FDSMemo.get());
    FCDSMemo->ParamByName(S("IS_ID"))->SetAsInteger(getisid());
    FCDSMemo->Open();
    ShowRow();

    FFieldNames.clear();
    if (TDataSource* source = getcdsfields(); source && source->DataSet())
        for (int i = 0; i < source->DataSet()->FieldCount(); ++i)
            FFieldNames << source->DataSet()->Fields(i)->FieldName();
    UpdateActions();
}

void TMailEditorSettingsFrame::Final()
{
    FFieldNames.clear();
    TFormSettingsFrame::Final();
}

void TMailEditorSettingsFrame::Save()
{
    if (FCDSMemo && (FCDSMemo->State() == dsInsert || FCDSMemo->State() == dsEdit))
        FCDSMemo->Post();
    TFormSettingsFrame::Save();
}

QString TMailEditorSettingsFrame::MemoText(const QString& subject, const QString& body)
{
    TStringList list;
    // Added as items, not through SetValues, which would drop an empty value.
    list.Add(S("subject=") + subject);
    QString lines = body;
    lines.replace(S("\r\n"), S("\n")).replace(QLatin1Char('\n'), S("\r\n"));
    list.Add(S("body=") + lines);
    return list.CommaText();
}

void TMailEditorSettingsFrame::ReadMemo(const QString& memo, QString& subject, QString& body)
{
    TStringList list;
    list.SetCommaText(memo);
    subject = list.Values(S("subject"));
    body = list.Values(S("body"));
}

QString TMailEditorSettingsFrame::FillMergeFields(const QString& text, const TDataSet& dataSet)
{
    // One pass from left to right: a value that itself holds "[:" is not
    // read again, and a "[:" without a closing ":]" stays as it is.
    QString result;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(S("[:"), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(S(":]"), open + 2);
        if (close < 0) {
            result += text.mid(from);
            return result;
        }
        const QString name = text.mid(open + 2, close - open - 2);
        const TField* field = dataSet.FindField(name);
        if (!field)
            Qumoutils::RaiseClientError(S("Veld niet gevonden (%s)."), {name});
        result += text.mid(from, open - from) + field->AsString();
        from = close + 2;
    }
}

bool TMailEditorSettingsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && FCDSMemo && FCDSMemo->State() == dsBrowse
        && (watched == FOmschrijving || watched == FOnderwerp || watched == FBericht))
        TQumoForm::Guarded([this] { FCDSMemo->Edit(); })();
    return TFormSettingsFrame::eventFilter(watched, event);
}

void TMailEditorSettingsFrame::ShowRow()
{
    if (!FCDSMemo || !FCDSMemo->Active())
        return;
    QString subject, body;
    ReadMemo(FCDSMemo->FieldByName(S("IE_MEMO"))->AsString(), subject, body);
    FOmschrijving->setText(FCDSMemo->FieldByName(S("IE_OMSCHRIJVING"))->AsString());
    FOnderwerp->setText(subject);
    FBericht->setPlainText(body.replace(S("\r\n"), S("\n")));
}

void TMailEditorSettingsFrame::UpdateActions()
{
    const bool open = FCDSMemo && FCDSMemo->Active();
    FToevoegen->setEnabled(open);
    FWijzigen->setEnabled(open && !FCDSMemo->IsEmpty());
    FVerwijderen->setEnabled(open && !FCDSMemo->IsEmpty());
    FBewaren->setEnabled(true);
}

void TMailEditorSettingsFrame::CDSMemoBeforePost(TDataSet& dataSet)
{
    if (FOmschrijving->text().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Geef een omschrijving in."));
    dataSet.FieldByName(S("IE_OMSCHRIJVING"))->SetAsString(FOmschrijving->text());
    dataSet.FieldByName(S("IE_MEMO"))->SetAsString(MemoText(FOnderwerp->text(), FBericht->toPlainText()));
}

QString TMailEditorSettingsFrame::SelectField()
{
    TFieldSelectorForm selector;
    selector.Fields() = FFieldNames;
    selector.init();
    if (selector.ShowModal() != mrOk)
        return QString();
    return S(" [:") + selector.getitem() + S(":] ");
}

void TMailEditorSettingsFrame::Preview(const QString& caption, const QString& text)
{
    if (text.isEmpty())
        return;
    TDataSource* source = getcdsfields();
    if (!source || !source->DataSet())
        Qumoutils::RaiseClientError(S("Interne fout: geen dataset om velden uit te nemen"));
    Qumodlg::MessageDlg(caption, FillMergeFields(text, *source->DataSet()), mtInformation, mbOK);
}
