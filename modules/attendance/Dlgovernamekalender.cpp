/*
 * Asks for the code, description and institution of a calendar copy and holds the answers for the
 * caller; the copying itself is not done here. Each change of a field leads to UpdateOk, which
 * decides whether the dialog can be confirmed. The chosen institution lives in FISID, which can be
 * set before the list of institutions is open and is shown once it is.
 */
#include "Dlgovernamekalender.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "rtl/Literal.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";

} // namespace

TOvernameKalenderForm::TOvernameKalenderForm(TQumoDBForm* owner) : TQumoDlg(owner)
{
    setObjectName(S("TOvernameKalenderForm"));
    setWindowTitle(S("Overnemen kalender"));
    // Uses the owner's connection, so `owner` may not be null.
    CDSInstellingen = std::make_unique<TQumoCachedClientDataSet>(S(cInstellingenProvider), owner->GetConnection());
    CDSInstellingen->AfterOpen = [this](TDataSet&) {
        // The choice shows when the list opens.
        SetISID(FISID);
    };

    LText = new QLabel(this);
    LText->setObjectName(S("LText"));
    LText->setWordWrap(true);
    EDCode = new QLineEdit(this);
    EDCode->setObjectName(S("EDCode"));
    // The limit also holds for text set from code: SetCode with 12 characters keeps the first 10.
    EDCode->setMaxLength(10);
    EDOmschrijving = new QLineEdit(this);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    EDOmschrijving->setMaxLength(50);
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstellingen.get(), S("IS_ID"), S("IS_CODE"));
    LInstelling = new QLabel(this);
    LInstelling->setObjectName(S("LInstelling"));
    BOk = AddOkButton(S("&Ok"), S("BOk"));
    BAnnuleren = AddCancelButton();

    auto* form = new QFormLayout;
    const auto row = [&](const char* caption, QWidget* control) {
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(control);
        form->addRow(label, control);
    };
    row("&Code", EDCode);
    row("&Omschrijving", EDOmschrijving);
    auto* instelling = new QWidget(this);
    auto* instellingLayout = new QHBoxLayout(instelling);
    instellingLayout->setContentsMargins(0, 0, 0, 0);
    instellingLayout->addWidget(LEInstelling);
    instellingLayout->addWidget(LInstelling, 1);
    row("&Instelling", instelling);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LText);
    layout->addLayout(form);
    layout->addWidget(ButtonRow());

    connect(EDCode, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    connect(EDOmschrijving, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    // Attached before the list opens, so that a change raised during opening also reaches
    // InstellingChange.
    LEInstelling->OnChange = [this] { InstellingChange(); };
    // Opened only now because the after-open handler uses LEInstelling, which has to exist by
    // then.
    CDSInstellingen->Open();
    // Gives the button its first state: with both edits still empty it starts disabled.
    UpdateOk();
    resize(520, 200);
}

TOvernameKalenderForm::~TOvernameKalenderForm() = default;

void TOvernameKalenderForm::SetOudeKalender(const QString& oudeKalender)
{
    FOudeKalender = oudeKalender;
    LText->setText(S("U maakt een kopie van de kalender \"%1\".\r\nGeef de gegevens van de nieuwe kalender.")
                       .arg(FOudeKalender));
}

QString TOvernameKalenderForm::Code() const
{
    return EDCode->text();
}

void TOvernameKalenderForm::SetCode(const QString& value)
{
    EDCode->setText(value);
}

QString TOvernameKalenderForm::Omschrijving() const
{
    return EDOmschrijving->text();
}

void TOvernameKalenderForm::SetOmschrijving(const QString& value)
{
    EDOmschrijving->setText(value);
}

// The value is kept even while the list is closed; the after-open handler then calls this method
// again with it to show the choice.
void TOvernameKalenderForm::SetISID(int value)
{
    FISID = value;
    if (CDSInstellingen->Active())
        LEInstelling->SetLookupID(value);
}

// Takes the choice over from the control into FISID, where -1 stands for no institution. The name
// beside it is then emptied; otherwise it is looked up by id in the open list.
void TOvernameKalenderForm::InstellingChange()
{
    FISID = int(LEInstelling->GetLookupID());
    LInstelling->setText(FISID == -1 ? QString()
                                     : CDSInstellingen->Lookup(S("IS_ID"), FISID, S("IS_NAAMGEBRUIKER")).toString());
    UpdateOk();
}

// Looks at the controls themselves and not at FISID, so the button follows what the dialog shows.
// With a code and a description but look-up id -1 it stays disabled.
void TOvernameKalenderForm::UpdateOk()
{
    BOk->setEnabled(!EDCode->text().isEmpty() && !EDOmschrijving->text().isEmpty()
                    && LEInstelling->GetLookupID() != -1);
}
