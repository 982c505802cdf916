/*
 * Supplies the base behaviour of preference pages, the access of a screen's page to its own ini
 * section, and the ordered registry of application-wide pages. A host drives a page through its
 * virtual methods and calls StartWatching after Load, from which point changes in the controls set
 * the flag that Modified returns. Form pages find their section anew at each read or write, from
 * the name set on them or from their screen. The registry is one list shared by the whole program,
 * keyed by class name without regard to case and kept sorted as entries are added.
 */
#include "Settingsframe.h"

#include "Qumodlg.h"
#include "Qumoform.h"
#include "rtl/Inifiles.h"
#include "db/Connection.h"
#include "rtl/Named.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QSpinBox>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>

TSettingsFrame::TSettingsFrame(QWidget* parent) : QWidget(parent) {}

TSettingsFrame::~TSettingsFrame() = default;

QString TSettingsFrame::GetTabCaption()
{
    return windowTitle();
}

void TSettingsFrame::Init() {}

void TSettingsFrame::Final() {}

void TSettingsFrame::Load() {}

void TSettingsFrame::Save() {}

bool TSettingsFrame::Modified()
{
    return FModified;
}

void TSettingsFrame::ShowFrame() {}

// Each call clears the flag, but the signals are connected only once, so it can be called again
// after another Load. Only controls that exist at the first call are watched; those added later
// must call SetModified themselves. The flag records that something changed, not that it differs:
// typing a letter and deleting it still marks the page.
void TSettingsFrame::StartWatching()
{
    FModified = false;
    if (FWatching)
        return;
    FWatching = true;
    auto mark = [this] { FModified = true; };
    // Spin boxes and editable combos report through their own signals; their
    // inner line edits are found below as well, which does no harm.
    for (QLineEdit* w : findChildren<QLineEdit*>())
        connect(w, &QLineEdit::textChanged, this, mark);
    // Check boxes and radio buttons are checkable; plain push buttons are passed over, so pressing
    // one does not mark the page.
    for (QAbstractButton* w : findChildren<QAbstractButton*>())
        if (w->isCheckable())
            connect(w, &QAbstractButton::toggled, this, mark);
    for (QComboBox* w : findChildren<QComboBox*>())
        connect(w, &QComboBox::currentIndexChanged, this, mark);
    for (QSpinBox* w : findChildren<QSpinBox*>())
        connect(w, &QSpinBox::valueChanged, this, mark);
    for (QDoubleSpinBox* w : findChildren<QDoubleSpinBox*>())
        connect(w, &QDoubleSpinBox::valueChanged, this, mark);
    // Finds date edits and time edits too, as both derive from QDateTimeEdit.
    for (QDateTimeEdit* w : findChildren<QDateTimeEdit*>())
        connect(w, &QDateTimeEdit::dateTimeChanged, this, mark);
    for (QPlainTextEdit* w : findChildren<QPlainTextEdit*>())
        connect(w, &QPlainTextEdit::textChanged, this, mark);
    for (QTextEdit* w : findChildren<QTextEdit*>())
        connect(w, &QTextEdit::textChanged, this, mark);
}

TFormSettingsFrame::TFormSettingsFrame(QWidget* parent) : TSettingsFrame(parent) {}

TFormSettingsFrame::~TFormSettingsFrame() = default;

QString TFormSettingsFrame::Section() const
{
    if (!FSection.isEmpty())
        return FSection;
    // The pointer clears itself when the screen is destroyed; the empty section then makes reads
    // return their default and writes do nothing.
    if (FForm.isNull())
        return QString();
    if (const auto* screen = dynamic_cast<const TQumoForm*>(FForm.data()))
        return screen->SettingsSection();
    const QVariant section = FForm->property("SettingsSection");
    // An empty property counts as not set, so the object name is used. If that is empty as well,
    // there is no section to read or write.
    if (section.isValid() && !section.toString().isEmpty())
        return section.toString();
    return FForm->objectName();
}

QString TFormSettingsFrame::ReadString(const QString& ident, const QString& defaultValue) const
{
    TCustomIniFile* ini = IniFile();
    // The second argument runs when the condition fails, so this is the way out for a page without
    // an ini file or section; the other read and write methods do the same.
    QUMO_ASSERT(ini != nullptr && !Section().isEmpty(), return defaultValue);
    return ini->ReadString(Section(), ident, defaultValue);
}

int TFormSettingsFrame::ReadInteger(const QString& ident, int defaultValue) const
{
    TCustomIniFile* ini = IniFile();
    QUMO_ASSERT(ini != nullptr && !Section().isEmpty(), return defaultValue);
    return ini->ReadInteger(Section(), ident, defaultValue);
}

bool TFormSettingsFrame::ReadBool(const QString& ident, bool defaultValue) const
{
    TCustomIniFile* ini = IniFile();
    QUMO_ASSERT(ini != nullptr && !Section().isEmpty(), return defaultValue);
    return ini->ReadBool(Section(), ident, defaultValue);
}

// Only hands the value to the ini object. This class neither calls UpdateFile nor deletes the
// object, so both are left to whoever set it.
void TFormSettingsFrame::WriteString(const QString& ident, const QString& value)
{
    TCustomIniFile* ini = IniFile();
    QUMO_ASSERT(ini != nullptr && !Section().isEmpty(), return);
    ini->WriteString(Section(), ident, value);
}

void TFormSettingsFrame::WriteInteger(const QString& ident, int value)
{
    TCustomIniFile* ini = IniFile();
    QUMO_ASSERT(ini != nullptr && !Section().isEmpty(), return);
    ini->WriteInteger(Section(), ident, value);
}

void TFormSettingsFrame::WriteBool(const QString& ident, bool value)
{
    TCustomIniFile* ini = IniFile();
    QUMO_ASSERT(ini != nullptr && !Section().isEmpty(), return);
    ini->WriteBool(Section(), ident, value);
}

namespace {

struct TRegistration
{
    TSettingsFrameClass Class;
    int Order = 0;
};

// The list is built on first use, so a registration made while other static objects are being
// constructed finds it ready.
QList<TRegistration>& Registry()
{
    static QList<TRegistration> registry;
    return registry;
}

} // namespace

void RegisterSettings(const TSettingsFrameClass& frameClass, int order)
{
    // The name is the key for finding duplicates and for removal, so a class built from a creating
    // function alone, which has no name, is refused.
    QUMO_ASSERT(!frameClass.IsNull() && !frameClass.ClassName.isEmpty(), return);
    QList<TRegistration>& registry = Registry();
    for (const TRegistration& r : registry)
        if (r.Class.ClassName.compare(frameClass.ClassName, Qt::CaseInsensitive) == 0)
            return;
    // After every entry of the same or a lower order: stable within an order.
    auto at = std::find_if(registry.begin(), registry.end(), [&](const TRegistration& r) { return r.Order > order; });
    // With orders 0, 0 and 10 in the list, a new page of order 0 goes in before the 10, as the
    // third entry. When no order is higher, the position is the end of the list.
    registry.insert(at, TRegistration{frameClass, order});
}

bool UnRegisterSettings(const QString& className)
{
    return Registry().removeIf([&](const TRegistration& r) {
        return r.Class.ClassName.compare(className, Qt::CaseInsensitive) == 0;
    }) > 0;
}

// Returns a copy, so a caller can go through it while pages are registered or dropped.
QList<TSettingsFrameClass> RegisteredSettings()
{
    QList<TSettingsFrameClass> classes;
    for (const TRegistration& r : Registry())
        classes << r.Class;
    return classes;
}

// --- TBaseUserPrefsFrame

TBaseUserPrefsFrame::TBaseUserPrefsFrame(QWidget* parent)
    : TSettingsFrame(parent)
{
}

TBaseUserPrefsFrame::~TBaseUserPrefsFrame() = default;

QString TBaseUserPrefsFrame::GetTabCaption()
{
    return QStringLiteral("Gebruiker");
}

// Creates the body widget, so a derived page calls this first in its own Init; before that, Body
// returns null. The body gets no layout here, which leaves that to the derived page.
void TBaseUserPrefsFrame::Init()
{
    auto* layout = new QVBoxLayout(this);
    const auto connection = Connection::Default();
    // Without a default connection the label is still made, with an empty name.
    auto* user = Named<QLabel>(
        QStringLiteral("LGebruiker"),
        QStringLiteral("Aangemeld als: %1").arg(connection ? connection->UserName() : QString()), this);
    layout->addWidget(user);
    FBody = Named<QWidget>(QStringLiteral("PNBody"), this);
    layout->addWidget(FBody);
    layout->addStretch(1);
}

// Returns a reference to the one shared object, so the program sets its page by assigning to the
// result. Until then it is null, which a caller can test with IsNull.
TSettingsFrameClass& TBaseUserPrefsFrame::UserPrefsFrameClass()
{
    static TSettingsFrameClass frameClass;
    return frameClass;
}
