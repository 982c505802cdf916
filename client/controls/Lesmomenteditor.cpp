/*
 * Builds the dialog that lesson-moment editors share, checks its values and copies them to and
 * from a lesson moment. A derived dialog fills the lines, RebuildLines sorts them into the combo,
 * and ReadCommon then selects a line by id, so it has to run after RebuildLines. From then on a
 * change in the times, the hours, the trimester or the choice re-evaluates whether Ok is allowed,
 * and WriteCommon stores the values. The editor class runs the dialog and draws a moment on its
 * planner item.
 */
#include "Lesmomenteditor.h"

#include "pupils/Osplesmoment.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCustomLesMomentDialoog::TCustomLesMomentDialoog(QWidget* parent, const QString& caption, const QString& choiceCaption)
    : TQumoDlg(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    FForm = new QFormLayout;
    layout->addLayout(FForm);

    DEDatum = new QDateEdit(this);
    DEDatum->setObjectName(QStringLiteral("DEDatum"));
    DEDatum->setReadOnly(true);
    DEDatum->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DEDatum->setButtonSymbols(QAbstractSpinBox::NoButtons);
    FForm->addRow(QStringLiteral("&Datum"), DEDatum);

    PKeuze = new QWidget(this);
    PKeuze->setObjectName(QStringLiteral("PKeuze"));
    auto* keuzeLayout = new QFormLayout(PKeuze);
    keuzeLayout->setContentsMargins(0, 0, 0, 0);
    CBKeuze = new QComboBox(PKeuze);
    CBKeuze->setObjectName(QStringLiteral("CBKeuze"));
    keuzeLayout->addRow(choiceCaption, CBKeuze);
    FForm->addRow(PKeuze);

    CBTrimester = new QComboBox(this);
    CBTrimester->setObjectName(QStringLiteral("CBTrimester"));
    CBTrimester->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // Starts without a trimester, which keeps OkAllowed false until one is chosen or read.
    CBTrimester->setCurrentIndex(-1);
    FForm->addRow(QStringLiteral("T&rimester"), CBTrimester);

    MEVan = new QLineEdit(this);
    MEVan->setObjectName(QStringLiteral("MEVan"));
    // The mask requires the first hour digit and permits the others to stay blank. An untouched
    // field reads as ":", which ParseTime rejects.
    MEVan->setInputMask(QStringLiteral("90:00;_"));
    FForm->addRow(QStringLiteral("&Van"), MEVan);
    METot = new QLineEdit(this);
    METot->setObjectName(QStringLiteral("METot"));
    METot->setInputMask(QStringLiteral("90:00;_"));
    FForm->addRow(QStringLiteral("&Tot"), METot);
    EUren = new QLineEdit(this);
    EUren->setObjectName(QStringLiteral("EUren"));
    FilterKeys(EUren);
    FForm->addRow(QStringLiteral("Les&uren"), EUren);

    BOk = AddOkButton(QStringLiteral("Ok"), QStringLiteral("BOk"));
    BCancel = AddCancelButton(QStringLiteral("Cancel"), QStringLiteral("BCancel"));
    layout->addWidget(ButtonRow());

    // Connected last, because AOkUpdate needs BOk and the fields to exist. It also calls the
    // virtual ExtraValid, which would not reach a derived class while this constructor runs.
    for (QLineEdit* edit : {MEVan, METot, EUren})
        connect(edit, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
    for (QComboBox* combo : {CBKeuze, CBTrimester})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { AOkUpdate(); });
}

TCustomLesMomentDialoog::~TCustomLesMomentDialoog() = default;

void TCustomLesMomentDialoog::FilterKeys(QLineEdit* edit)
{
    edit->installEventFilter(this);
}

bool TCustomLesMomentDialoog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // These two keys carry a control character as their text, so the test on typed characters
        // below would drop them. Returning false lets the edit handle the key; true swallows it.
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Escape)
            return false;
        const QString text = key->text();
        if (text.size() == 1 && (text.at(0).isDigit() || text == QLatin1String(",") || text == QLatin1String(".")))
            return false;
        // Keys that type nothing (moving the cursor, tab) pass; other
        // characters are dropped.
        return !text.isEmpty();
    }
    return TQumoDlg::eventFilter(watched, event);
}

// --- choice

void TCustomLesMomentDialoog::AddLine(int id, const QString& description)
{
    FLines.append(QString::number(id) + QLatin1Char('=') + description);
}

void TCustomLesMomentDialoog::ClearLines()
{
    FLines.clear();
}

void TCustomLesMomentDialoog::SetLines(const QStringList& lines)
{
    FLines.clear();
    // A line such as "Module A" is stored as "-1=Module A", so the rest of the class can count on
    // an "=" in it. The combo does not change until RebuildLines runs.
    for (const QString& line : lines)
        FLines.append(line.contains(QLatin1Char('=')) ? line : QStringLiteral("-1=") + line);
}

void TCustomLesMomentDialoog::RebuildLines()
{
    // The combo is filled in the order of FSorted, so a combo index is also an index for GetID;
    // the two must be rebuilt together.
    FSorted = FLines;
    FSorted.sort(Qt::CaseInsensitive);
    const QSignalBlocker block(CBKeuze);
    CBKeuze->clear();
    for (const QString& line : FSorted)
        CBKeuze->addItem(line.mid(line.indexOf(QLatin1Char('=')) + 1));
    // Adding the first item to an empty combo selects it, so the selection is cleared again to
    // make the user choose.
    CBKeuze->setCurrentIndex(-1);
    PKeuze->setVisible(FSorted.size() > 1);
}

int TCustomLesMomentDialoog::GetID(int index) const
{
    if (index < 0 || index >= FSorted.size())
        return -1;
    const QString& line = FSorted.at(index);
    bool ok = false;
    // "12=Module A" has its "=" at position 2, so the text before it gives id 12. -1 stands for an
    // index out of range as well as for an id that does not parse.
    const int id = line.left(line.indexOf(QLatin1Char('='))).trimmed().toInt(&ok);
    return ok ? id : -1;
}

// --- values

bool TCustomLesMomentDialoog::ParseTime(const QString& text, TDateTime& value)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool okHour = false;
    bool okMinute = false;
    // "8:30" gives hour 8 and minute 30. Empty parts fail in toInt, and values outside the clock
    // are left to TryEncodeTime to refuse.
    const int hour = parts[0].trimmed().toInt(&okHour);
    const int minute = parts[1].trimmed().toInt(&okMinute);
    return okHour && okMinute && Sysutils::TryEncodeTime(hour, minute, 0, 0, value);
}

bool TCustomLesMomentDialoog::ParseUren(const QString& text, double& value)
{
    return Sysutils::TryStrToFloat(text.trimmed(), value, DefaultFormatSettings());
}

bool TCustomLesMomentDialoog::OkAllowed() const
{
    if (CBTrimester->currentIndex() < 0)
        return false;
    TDateTime van = 0;
    TDateTime tot = 0;
    // Midnight is 0 as a time and counts as not filled in, so "0:00" keeps Ok disabled. Hours,
    // checked next, may be 0 but not negative.
    if (!ParseTime(MEVan->text(), van) || van == 0 || !ParseTime(METot->text(), tot) || tot == 0)
        return false;
    double uren = 0;
    if (!ParseUren(EUren->text(), uren) || uren < 0)
        return false;
    // A choice is only demanded when there are two lines or more, the same limit at which
    // RebuildLines shows the combo.
    if (FSorted.size() >= 2 && CBKeuze->currentIndex() < 0)
        return false;
    return ExtraValid();
}

void TCustomLesMomentDialoog::AOkUpdate()
{
    BOk->setEnabled(OkAllowed());
}

void TCustomLesMomentDialoog::ReadCommon(const TCustomLesMoment& moment, int choiceID)
{
    DEDatum->setDate(Sysutils::DateTimeToQDate(moment.Lesdag()));
    // A trimester other than 1, 2 or 3 is not found, which gives index -1 and leaves the combo
    // empty.
    CBTrimester->setCurrentIndex(CBTrimester->findText(QString::number(moment.Trimester())));
    MEVan->setText(Sysutils::FormatDateTime(QStringLiteral("hh:nn"), moment.Vanuur()));
    METot->setText(Sysutils::FormatDateTime(QStringLiteral("hh:nn"), moment.TotUur()));
    EUren->setText(Sysutils::FloatToStr(moment.Uren().ToDouble()));
    // An id that matches no line clears the choice; of lines with the same id the first is taken.
    int index = -1;
    if (choiceID != -1) {
        for (int i = 0; i < FSorted.size(); ++i)
            if (GetID(i) == choiceID) {
                index = i;
                break;
            }
    }
    CBKeuze->setCurrentIndex(index);
    // Setting a value a field already has sends no signal, so the state of Ok is worked out
    // explicitly here.
    AOkUpdate();
}

void TCustomLesMomentDialoog::WriteCommon(TCustomLesMoment& moment, int& choiceID) const
{
    moment.SetTrimester(CBTrimester->currentText().toInt());
    TDateTime time = 0;
    // A text that does not parse leaves the moment's own value untouched.
    if (ParseTime(MEVan->text(), time))
        moment.SetVanuur(time);
    if (ParseTime(METot->text(), time))
        moment.SetTotUur(time);
    double uren = 0;
    if (ParseUren(EUren->text(), uren))
        moment.SetUren(Currency::FromDouble(uren));
    // No selection gives -1, and so does a selected line whose id does not parse.
    choiceID = CBKeuze->currentIndex() < 0 ? -1 : GetID(CBKeuze->currentIndex());
}

// --- editor

TCustomLesMomentEditor::~TCustomLesMomentEditor() = default;

bool TCustomLesMomentEditor::QueryEdit(TPlannerItem& /*item*/)
{
    return true;
}

bool TCustomLesMomentEditor::Execute()
{
    // Without a dialog the result is false, the same as for a cancelled edit.
    return FDialog && FDialog->exec() == QDialog::Accepted;
}

QString TCustomLesMomentEditor::TimeText(TDateTime time)
{
    return Sysutils::FormatDateTime(QStringLiteral("hh:nn"), time);
}

void TCustomLesMomentEditor::DrawItem(TPlannerItem& item, const QString& caption, const QStringList& lines,
                                      bool hatched, const TCustomLesMoment& moment)
{
    // The text is built by appending, so it is emptied first; otherwise drawing the same item
    // again would repeat its lines.
    item.Text.clear();
    item.Caption = caption;
    item.Hint = caption;
    for (const QString& line : lines) {
        item.Text.append(QStringLiteral("<p>") + line + QStringLiteral("</p>"));
        item.Hint += QLatin1Char('\n') + line;
    }
    item.Hatched = hatched;
    // A TDateTime counts in days with the time as a fraction, so adding gives the moment on that
    // day: 06:00 adds 0.25.
    item.ItemStart = Sysutils::DateTimeToQDateTime(moment.Lesdag() + moment.Vanuur());
    item.ItemEnd = Sysutils::DateTimeToQDateTime(moment.Lesdag() + moment.TotUur());
}
