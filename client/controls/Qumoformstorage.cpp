/*
 * Saves and restores a window's geometry and listed properties as entries in one ini section. Both
 * directions run their work through MetIni, which opens the file, passes it on with the section
 * name and frees it again. Properties are reached by name through Qt's meta-object system and
 * travel as text. The form is held by a QPointer, so once the widget is destroyed both operations
 * do nothing.
 */
#include "Qumoformstorage.h"

#include "comn/Cliconf.h"
#include "widgets/Qumoform.h"
#include "rtl/Inifiles.h"

#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QVariant>

EStorageError::~EStorageError() = default;

namespace {

// A screen in the MDI area is placed through the sub-window around it.
QWidget* PlacedWidget(QWidget* form)
{
    // Inside a sub-window the form's own position is relative to that sub-window, so it would not
    // tell where the screen stands in the MDI area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}

// The object and property a stored name stands for: "Control.property" or
// "property" of the screen itself.
bool ResolveProp(QWidget* form, const QString& name, QObject*& object, QMetaProperty& prop)
{
    // Splitting at the last dot lets object names contain dots: "a.b.text" is property "text" of
    // the object named "a.b".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    object = form;
    QString propName = name;
    if (dot >= 0) {
        object = form->findChild<QObject*>(name.left(dot));
        propName = name.mid(dot + 1);
    }
    if (!object || propName.isEmpty())
        return false;
    const int index = object->metaObject()->indexOfProperty(propName.toLatin1().constData());
    if (index < 0)
        return false;
    prop = object->metaObject()->property(index);
    // Requiring both keeps save and restore to the same set of names.
    return prop.isReadable() && prop.isWritable();
}

} // namespace

TQumoFormStorage::TQumoFormStorage(QWidget* form)
    : FForm(form)
{
}

// Defined here because destroying the unique_ptr needs the full TMemIniFile type, which the header
// only declares.
TQumoFormStorage::~TQumoFormStorage() = default;

QString TQumoFormStorage::SectionName() const
{
    if (!FIniSection.isEmpty())
        return FIniSection;
    if (auto* form = dynamic_cast<TQumoForm*>(FForm.data()))
        return form->ClassName();
    if (FForm)
        return QString::fromLatin1(FForm->metaObject()->className());
    return QString();
}

void TQumoFormStorage::IniNeeded()
{
    FIniFile = Cliconf::CreateIniFile(FIniFileName, false);
}

void TQumoFormStorage::IniFree()
{
    FIniFile.reset();
}

TCustomIniFile* TQumoFormStorage::GetIniFile() const
{
    return FIniFile.get();
}

void TQumoFormStorage::MetIni(const std::function<void(TCustomIniFile& ini, const QString& section)>& work)
{
    // Stands outside the try, so an override that throws here gets no IniFree call. After it
    // returns, GetIniFile must not give null, as the result is dereferenced.
    IniNeeded();
    try {
        work(*GetIniFile(), SectionName());
    } catch (...) {
        IniFree();
        throw;
    }
    IniFree();
}

void TQumoFormStorage::SaveFormPlacement()
{
    if (!FForm)
        return;
    MetIni([this](TCustomIniFile& ini, const QString& section) {
        if (FStorePlacement) {
            const QWidget* placed = PlacedWidget(FForm);
            ini.WriteInteger(section, QStringLiteral("Left"), placed->x());
            ini.WriteInteger(section, QStringLiteral("Top"), placed->y());
            ini.WriteInteger(section, QStringLiteral("Width"), placed->width());
            ini.WriteInteger(section, QStringLiteral("Height"), placed->height());
        }
        for (const QString& name : FStoredProps) {
            QObject* object = nullptr;
            QMetaProperty prop;
            if (ResolveProp(FForm, name, object, prop))
                ini.WriteString(section, name, prop.read(object).toString());
        }
        // Must come before MetIni frees the file object; if a write above throws, this is not
        // reached.
        ini.UpdateFile();
    });
}

void TQumoFormStorage::RestoreFormPlacement()
{
    if (!FForm)
        return;
    MetIni([this](TCustomIniFile& ini, const QString& section) {
        if (FStorePlacement) {
            QWidget* placed = PlacedWidget(FForm);
            const QRect now = placed->geometry();
            placed->move(ini.ReadInteger(section, QStringLiteral("Left"), now.x()),
                         ini.ReadInteger(section, QStringLiteral("Top"), now.y()));
            placed->resize(ini.ReadInteger(section, QStringLiteral("Width"), now.width()),
                           ini.ReadInteger(section, QStringLiteral("Height"), now.height()));
        }
        // Properties are written in list order, so one that depends on another belongs after it.
        for (const QString& name : FStoredProps) {
            QObject* object = nullptr;
            QMetaProperty prop;
            // Without the ValueExists test an absent key would read as empty text and could clear
            // the property.
            if (!ResolveProp(FForm, name, object, prop) || !ini.ValueExists(section, name))
                continue;
            QVariant value(ini.ReadString(section, name, QString()));
            // Text that does not convert to the property's type, such as "12x" for an int, leaves
            // the property unchanged.
            if (value.convert(prop.metaType()))
                prop.write(object, value);
        }
    });
}
